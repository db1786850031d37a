/*
 * Writes the coordinate system of the run's converter as one CoordinateSystem element with a child
 * for each part that the system has. WriteTagCoordinateSystem picks the kind and calls the writers
 * of the parts in a fixed order between its Open and Close. A kind without a name here is written
 * as "None" instead. Transformations and projections end up in WriteParameters, which turns a
 * parameter list into attributes, while geoid and correction models refer to a file by name.
 */
#include "Maker/EXP_OlxCoordSystemWriter.hpp"

namespace EXP {

using namespace CVT;

void OlxCoordSystemWriterC::WriteTagCoordinateSystem() const
{
    const CoordinateSystemC& oSystem = m_oRun.GetConverter().GetSystem();
    // The null default marks kinds that cannot be described here; they take the "None" path before
    // anything has been written.
    const char* szType =
        FindName(oSystem.eKind, {{CSK_Classic, "classic"}, {CSK_OneStep, "1step"}, {CSK_TwoStep, "2step"}}, nullptr);
    if (!szType)
        return WriteTagCoordinateSystemNone();

    const char* szDistribution = FindName(oSystem.eResidualDistribution,
                                          {{RD_None, "no distribution"},
                                           {RD_Distance, "distribution with 1/distance"},
                                           {RD_DistanceSquared, "distribution with 1/distance^2"},
                                           {RD_DistanceThreeHalves, "distribution with 1/distance^(3/2)"},
                                           {RD_MultiQuadratic, "multi quadratic distribution"}},
                                          "unknown");
    Tag("CoordinateSystem")
        .Text("name", oSystem.strName)
        .Text("type", szType)
        .Text("residualDistributionKind", szDistribution)
        .Open();
    // The system stores the flattening but the format wants its reciprocal: 0.0033528 becomes
    // about 298.26.
    if (const auto& oEllipsoid = oSystem.oEllipsoid)
        WriteTagVendarEllipsoid(oEllipsoid->strName, oEllipsoid->dSemiMajorAxis, 1.0 / oEllipsoid->dFlattening);
    if (oSystem.oDatumTransformation)
        WriteTagDatumTransformation(*oSystem.oDatumTransformation);
    // An internal projection is left out as if the system had none.
    if (oSystem.oProjection && oSystem.oProjection->eKind != PK_Internal)
        WriteTagProjection(*oSystem.oProjection);
    if (oSystem.oProjectedTransformation)
        WriteTagProjectedTransformation(*oSystem.oProjectedTransformation);
    if (oSystem.oGeoidModel)
        WriteTagVendarGeoidModel(*oSystem.oGeoidModel);
    if (oSystem.oCorrectionModel)
        WriteTagVendarCorrectionModel(*oSystem.oCorrectionModel);
    Close();
}

/// Even "None" has an ellipsoid in this format, always the same one.
void OlxCoordSystemWriterC::WriteTagCoordinateSystemNone() const
{
    // Already a reciprocal, so it is passed on without the division that a real ellipsoid needs.
    constexpr double RECIPROCAL_FLATTENING = 270.0;
    Tag("CoordinateSystem").Text("name", "None").Open();
    WriteTagVendarEllipsoid("None", 0.0, RECIPROCAL_FLATTENING);
    Close();
}

// Expects the reciprocal, not the flattening itself. The axis goes through Length as a distance,
// the reciprocal through Number as a plain ratio.
void OlxCoordSystemWriterC::WriteTagVendarEllipsoid(const StringC& strName, double dSemiMajorAxis,
                                                    double dReciprocalFlattening) const
{
    Tag("Ellipsoid")
        .Text("name", strName)
        .Length("SemiMajorAxis", dSemiMajorAxis)
        .Number("ReciprocFlattening", dReciprocalFlattening)
        .Empty();
}

void OlxCoordSystemWriterC::WriteTagDatumTransformation(const TransformationC& oTransformation) const
{
    Tag("DatumTransformation").Text("name", oTransformation.strName).Open();
    // Any other kind leaves an element that has just the name.
    if (oTransformation.GetKind() == TK_Helmert3d)
        WriteParameters("Helmert3DTransformation", GetParameters(oTransformation.oParameters));
    Close();
}

void OlxCoordSystemWriterC::WriteTagProjection(const ProjectionC& oProjection) const
{
    Tag("Projection").Text("name", oProjection.strName).Open();
    // The name and the parameters must be asked for with the same flavour, FL_Maker, so that they
    // fit each other. Without a name for the kind, only the Projection element with its own name
    // remains.
    if (const char* szElement = GetProjectionName(oProjection.eKind, FL_Maker))
        WriteParameters(szElement, GetParameters(oProjection, FL_Maker));
    Close();
}

void OlxCoordSystemWriterC::WriteTagProjectedTransformation(const TransformationC& oTransformation) const
{
    Tag("ProjectedTransformation").Text("name", oTransformation.strName).Open();
    // Get returns null if the transformation is of another type; the outer element then stays
    // without children.
    if (const auto* poHybrid = oTransformation.Get<Hybrid3dC>()) {
        Tag("Hybrid3DTransformation").Open();
        // The two parts are independent. A transformation with only a height part, for instance,
        // gives a Hybrid3DTransformation that holds just an Approx1DTransformation.
        if (poHybrid->oLocation)
            WriteParameters("Helmert2DTransformation", GetParameters(*poHybrid->oLocation));
        if (poHybrid->oHeight)
            WriteParameters("Approx1DTransformation", GetParameters(*poHybrid->oHeight));
        Close();
    }
    Close();
}

void OlxCoordSystemWriterC::WriteTagVendarGeoidModel(const GeoidModelC& oModel) const
{
    // A datum outside the table is written as "unknown", so the attribute is present in every
    // case.
    Tag("GeoidModel")
        .Text("name", oModel.strName)
        .Text("geodeticDatumKind", FindName(oModel.eDatum, {{DK_Wgs84, "WGS84"}, {DK_Local, "Local"}}, "unknown"))
        .Text("coordinateSystemKind", GetSystemKindName(oModel.eSystem))
        .Open();
    WriteFileReference(oModel.strFileName);
    Close();
}

void OlxCoordSystemWriterC::WriteTagVendarCorrectionModel(const CorrectionModelC& oModel) const
{
    const char* szKind = FindName(
        oModel.eKind,
        {{CM_Cartesian, "cartesian"}, {CM_Geodetic, "geodetic"}, {CM_Grid, "grid"}, {CM_Ellipsoidal, "ellipsoidal"}},
        "unknown");
    Tag("CorrectionModel").Text("name", oModel.strName).Text("correctionModelKind", szKind).Open();
    WriteFileReference(oModel.strFileName);
    Close();
}

// Writes one childless element with the whole list as attributes. The caller picks the element
// name to match the parameters.
void OlxCoordSystemWriterC::WriteParameters(const char* szElement, const ParametersT& aoParameters) const
{
    TagC oTag = Tag(szElement);
    AddAttributes(oTag, aoParameters).Empty();
}

void OlxCoordSystemWriterC::WriteFileReference(const StringC& strFileName) const
{
    // Only the file name is known here, so the location is a fixed dash. The landxml prefix must
    // be bound by an enclosing element, which WriteTagOlvaneLandXML does at the root.
    Tag("landxml:DocFileRef").Text("name", strFileName).Text("location", "-").Empty();
}

} // namespace EXP
