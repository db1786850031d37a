/*
 * Describes the job's coordinate system as one CoordinateSystem element: names as attributes, and
 * inside it nested features for the transformations, projection, ellipsoid, geoid and correction
 * model. Parts that the system lacks are left out. Definitions are written by recursion, because a
 * hybrid transformation is made of further transformations. The methods share no state but the
 * open elements, so where a feature is closed decides what is nested in what.
 */
#include "LandXml/EXP_LxmlCoordSystemWriter.hpp"

namespace EXP {

using namespace CVT;

void LxmlCoordSystemWriterC::WriteTagCoordinateSystem() const
{
    const CoordinateSystemC& oSystem = m_oRun.GetConverter().GetSystem();
    TagC oTag = Tag("CoordinateSystem");
    // Without a system the element is still written, but it is named "None" and has no contents.
    if (oSystem.eKind == CSK_None)
        return oTag.Text("name", "None")
            .Text("horizontalDatum", "")
            .Text("verticalDatum", "")
            .Text("fileLocation", "")
            .Empty();

    oTag.Text("name", oSystem.strName).Text("horizontalDatum", "Local").Text("verticalDatum", "Local");
    // The names of ellipsoid and projection are attributes only if the system has those parts;
    // their values follow as features.
    if (oSystem.oEllipsoid)
        oTag.Text("ellipsoidName", oSystem.oEllipsoid->strName);
    if (oSystem.oProjection)
        oTag.Text("projectedCoordinateSystemName", oSystem.oProjection->strName);
    oTag.Text("fileLocation", "").Open();
    WriteTransformations(oSystem);
    WriteModels(oSystem);
    Close();
}

/// The projection follows the datum transformation, or is part of the projected one.
void LxmlCoordSystemWriterC::WriteTransformations(const CoordinateSystemC& oSystem) const
{
    if (oSystem.oDatumTransformation) {
        BeginTransformation("datumTransformation", *oSystem.oDatumTransformation);
        // Closed before the projection is written, which makes the two neighbours. If there is a
        // projected transformation as well, the projection is left to the branch below and does
        // not appear twice.
        WriteTagFeatureClose();
        if (oSystem.oProjection && !oSystem.oProjectedTransformation)
            WriteTagVendarProjection(*oSystem.oProjection, true);
    }
    if (oSystem.oProjectedTransformation) {
        BeginTransformation("projectedTransformation", *oSystem.oProjectedTransformation);
        // Here the projection comes before the close and so lies inside the transformation. Its
        // name is given for a two-step system only; a one-step system gets just type and
        // parameters.
        if (oSystem.oProjection && (oSystem.eKind == CSK_OneStep || oSystem.eKind == CSK_TwoStep))
            WriteTagVendarProjection(*oSystem.oProjection, oSystem.eKind == CSK_TwoStep);
        WriteTagFeatureClose();
    }
    if (oSystem.oLocalTransformation) {
        BeginTransformation("localTransformation", *oSystem.oLocalTransformation);
        WriteTagFeatureClose();
    }
}

void LxmlCoordSystemWriterC::WriteModels(const CoordinateSystemC& oSystem) const
{
    if (const auto& oEllipsoid = oSystem.oEllipsoid) {
        WriteTagFeature("ellipsoid");
        // The axis is a length and follows the file's unit, while the flattening is a plain ratio,
        // written inverted: 0.0033528 gives about 298.26.
        WriteProperties({{"name", oEllipsoid->strName},
                         {"semiMajorAxis", oEllipsoid->dSemiMajorAxis, NK_Length},
                         {"1/flattening", 1.0 / oEllipsoid->dFlattening, NK_Plain}});
        WriteTagFeatureClose();
    }
    if (const auto& oGeoid = oSystem.oGeoidModel) {
        // A datum outside the list is written as "undefined".
        const char* szDatum =
            FindName(oGeoid->eDatum, {{DK_Wgs84, "WGS84"}, {DK_Local, "local"}, {DK_Local2, "local2"}}, "undefined");
        WriteFeature("geoidModel", {{"name", oGeoid->strName},
                                    {"fileName", oGeoid->strFileName},
                                    {"geodeticDatumKind", szDatum},
                                    {"coordinateSystemKind", GetSystemKindName(oGeoid->eSystem)}});
    }
    if (const auto& oModel = oSystem.oCorrectionModel) {
        const char* szKind = FindName(
            oModel->eKind, {{CM_Cartesian, "cartesian"}, {CM_Geodetic, "geodetic"}, {CM_Grid, "grid"}}, "undefined");
        WriteFeature("CorrectionModel",
                     {{"name", oModel->strName}, {"fileName", oModel->strFileName}, {"CorrectionModelKind", szKind}});
    }
}

// Leaves the feature open, so that the caller can nest a projection in it; each call needs its own
// WriteTagFeatureClose.
void LxmlCoordSystemWriterC::BeginTransformation(const char* szCode, const TransformationC& oTransformation) const
{
    WriteTagFeature(szCode);
    WriteProperty("name", oTransformation.strName);
    WriteDefinition(oTransformation.oParameters);
}

void LxmlCoordSystemWriterC::WriteDefinition(const TransformationC::ParametersT& oParameters) const
{
    // The variant's index picks the name, so the names must stand in the order of the variant's
    // types. The assertion below checks only their number: two types that change places would
    // compile and be written under each other's name.
    static constexpr std::array TYPES{
        "undefined", "helmert3D", "helmert2D", "affine2D", "affine1D", "hybrid3D", "affine3DWithIsotropCollocation"};
    static_assert(TYPES.size() == std::variant_size_v<TransformationC::ParametersT>);
    WriteProperty("type", TYPES[oParameters.index()]);
    WriteProperties(GetParameters(oParameters));

    // Goes back into WriteDefinition, so that a part gets its type and parameters in a feature of
    // its own within the hybrid's. A part that is not set writes nothing, and the recursion ends
    // at a part that is no hybrid.
    const auto WritePart = [this](const char* szCode, const auto& oPart) {
        if (!oPart)
            return;
        WriteTagFeature(szCode);
        WriteDefinition(*oPart);
        WriteTagFeatureClose();
    };
    if (const auto* poHybrid = std::get_if<Hybrid3dC>(&oParameters)) {
        WritePart("locationTransformation", poHybrid->oLocation);
        WritePart("heightTransformation", poHybrid->oHeight);
    }
}

void LxmlCoordSystemWriterC::WriteTagVendarProjection(const ProjectionC& oProjection, bool bWriteProjName) const
{
    // The name can be null for a projection that has none in LandXML; the type is then
    // "undefined", and the parameters are written all the same.
    const char* szType = GetProjectionName(oProjection.eKind, FL_LandXml);
    WriteTagFeature("projection");
    if (bWriteProjName)
        WriteProperty("name", oProjection.strName);
    WriteProperty("type", szType ? szType : "undefined");
    WriteProperties(GetParameters(oProjection, FL_LandXml));
    WriteTagFeatureClose();
}

void LxmlCoordSystemWriterC::WriteProperties(const ParametersT& aoParameters) const
{
    // The many decimals are for small values: a rotation of 0.0000012 would vanish if it were
    // rounded to five places.
    constexpr int DECIMALS = 15;
    // A parameter with a text is written as that text; only the others are formatted as numbers of
    // their kind.
    for (const ParameterC& o : aoParameters)
        WriteProperty(o.szName, o.strText ? *o.strText : GetUnits().FormatNumber(o.dValue, o.eKind, DECIMALS));
}

} // namespace EXP
