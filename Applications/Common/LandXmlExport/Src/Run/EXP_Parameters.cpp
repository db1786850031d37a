/*
 * Turns coordinate transformations, projections and measurement corrections into ordered lists of
 * named values, which AddAttributes writes onto a tag. Each value carries either ready text or a
 * number with its kind, so that units and decimals are settled only when it is written.
 * Transformations go through one List overload per type; projections go through the table in
 * FindForm, which says for each kind how it is named and which values it has, in LandXML and in
 * the maker's block. Attribute names are literal file content, so changing one changes the format.
 */
#include "Run/EXP_Parameters.hpp"

#include "Run/EXP_Text.hpp"

namespace EXP {
namespace {

using namespace CVT;

ParameterC Describe(HeightKindE eKind)
{
    return {"heightKind", GetHeightKindName(eKind)};
}

// A model without an entry in the list is written as "undefined" rather than left out.
ParameterC Describe(TransformationModelE eModel)
{
    return {"transformationModel",
            FindName(eModel, {{TM_BursaWolf, "bursaWolf"}, {TM_Molodensky, "molodensky"}}, "undefined")};
}

// Overload for a transformation that holds no parameter set; it adds no attributes.
ParametersT List(std::monostate)
{
    return {};
}

// The scale is NK_Fine, for which UnitsC uses 15 decimals: 1.0000012345678 keeps all its digits,
// where the 6 decimals of a length would leave 1.000001.
ParametersT List(const Helmert3dC& o)
{
    return {{"rotationX", o.dRotationX, NK_Angle},
            {"rotationY", o.dRotationY, NK_Angle},
            {"rotationZ", o.dRotationZ, NK_Angle},
            {"rotationOriginalX", o.dOriginX, NK_Length},
            {"rotationOriginalY", o.dOriginY, NK_Length},
            {"rotationOriginalZ", o.dOriginZ, NK_Length},
            {"shiftdX", o.dShiftX, NK_Length},
            {"shiftdY", o.dShiftY, NK_Length},
            {"shiftdZ", o.dShiftZ, NK_Length},
            {"scale", o.dScale, NK_Fine},
            Describe(o.eHeightKind),
            Describe(o.eModel)};
}

ParametersT List(const Helmert2dC& o)
{
    return {{"rotation", o.dRotation, NK_Angle},
            {"rotationOriginalX", o.dOriginX, NK_Length},
            {"rotationOriginalY", o.dOriginY, NK_Length},
            {"shiftdX", o.dShiftX, NK_Length},
            {"shiftdY", o.dShiftY, NK_Length},
            {"scale", o.dScale, NK_Fine},
            Describe(o.eModel)};
}

// A0 to B2 are coefficients and stay unconverted; only X0 and Y0 are lengths and follow the unit
// chosen for the export.
ParametersT List(const Affine2dC& o)
{
    return {{"A0", o.dA0, NK_Plain}, {"A1", o.dA1, NK_Plain}, {"A2", o.dA2, NK_Plain},  {"B0", o.dB0, NK_Plain},
            {"B1", o.dB1, NK_Plain}, {"B2", o.dB2, NK_Plain}, {"X0", o.dX0, NK_Length}, {"Y0", o.dY0, NK_Length}};
}

ParametersT List(const Approx1dC& o)
{
    return {{"parA", o.dParA, NK_Plain}, {"parB", o.dParB, NK_Plain}, {"parC", o.dParC, NK_Plain},
            {"X0", o.dX0, NK_Length},    {"Y0", o.dY0, NK_Length},    Describe(o.eHeightKind)};
}

ParametersT List(const Hybrid3dC& o)
{
    return {Describe(o.eHeightKind)};
}

// The two counts go out as text through std::to_string, so 12 observations read "12" and get
// neither a unit nor decimals.
ParametersT List(const AffineCol3dC& o)
{
    return {{"A11", o.dA11, NK_Plain},
            {"A12", o.dA12, NK_Plain},
            {"A21", o.dA21, NK_Plain},
            {"A22", o.dA22, NK_Plain},
            {"A31", o.dA31, NK_Plain},
            {"A32", o.dA32, NK_Plain},
            {"lambda0", o.dLambda0, NK_Angle},
            {"phi0", o.dPhi0, NK_Angle},
            {"X0", o.dX0, NK_Length},
            {"Y0", o.dY0, NK_Length},
            {"Z0", o.dZ0, NK_Length},
            {"characteristicDistance", o.dCharacteristicDistance, NK_Length},
            {"sigmaXY", o.dSigmaXY, NK_Length},
            {"sigmaZ", o.dSigmaZ, NK_Length},
            {"observations", std::to_string(o.nObservations)},
            {"positions", std::to_string(o.nPositions)},
            Describe(o.eHeightKind)};
}

// The building blocks of a projection's form. Each stands for the attributes that List returns for
// it, from none up to three.
enum ProjectionValueT {
    PV_Origin, ///< false easting and northing, and the central meridian
    PV_Phi0,
    PV_Parallels,
    PV_Phi, ///< the one standard parallel, which only the maker's block has
    PV_ZoneWidth,
    PV_ObliqueAngle,
    PV_SkewAngle,
    PV_AngleChoice,
    PV_Scale, ///< "scale0" in the maker's block all the same
    PV_Scale0,
    PV_Rectify,
    PV_UtmZone,
    PV_CustomizedKind
};

// One row per projection kind: its name in either flavour and its values, whose order is the order
// of the attributes in the file. aeValues serves both flavours; List leaves out what belongs to
// the maker's block alone.
struct ProjectionFormC {
    ProjectionKindE eKind;
    const char* szLandXml;
    const char* szMaker;
    std::vector<ProjectionValueT> aeValues;
};

// Looks the kind up in a static table that is built once, so the pointer stays valid after the
// call. The result is null for a kind without a row, and both callers test for that.
const ProjectionFormC* FindForm(ProjectionKindE eKind)
{
    // clang-format off
    static const ProjectionFormC FORMS[] = {
        {PK_TransverseMercator, "transverseMercator", "TransverseMercatorProjection",
         {PV_Origin, PV_Phi0, PV_ZoneWidth, PV_Scale0}},
        {PK_Utm, "UTM", "UTMProjection", {PV_UtmZone}},
        {PK_Lambert, "lambertConformalConic", "LambertConformalConicProjection", {PV_Origin, PV_Phi0, PV_Scale, PV_Phi}},
        {PK_Customized, "customizedMapProjection", "CustomizedProjection", {PV_CustomizedKind}},
        {PK_ObliqueMercator, "obliqueMercator", "ObliqueMercator",
         {PV_Origin, PV_Phi0, PV_ObliqueAngle, PV_AngleChoice, PV_Scale}},
        {PK_CassiniSoldner, "cassini-Soldner", "Cassini-SoldnerProjection", {PV_Origin, PV_Phi0}},
        {PK_Mercator, "mercator", "MercatorProjection", {PV_Origin}},
        {PK_Lambert2, "lambertProjectionWithoutScale", "LambertProjectionWithoutScale",
         {PV_Origin, PV_Phi0, PV_Parallels}},
        {PK_PolarStereographic, "polarStereographic", "PolarStereographicProjection", {PV_Origin, PV_Phi0, PV_Scale0}},
        {PK_RectifiedSkewedOrtho, "rectifiedSkewedOrthometric", "RectifiedSkewedOrthometricProjection",
         {PV_Origin, PV_Phi0, PV_SkewAngle, PV_AngleChoice, PV_Scale0, PV_Rectify}},
        {PK_DoubleStereographic, "doubleStereographic", "DoubleStereographicProjection", {PV_Origin, PV_Phi0, PV_Scale}},
    };
    // clang-format on
    const auto itForm = std::ranges::find(FORMS, eKind, &ProjectionFormC::eKind);
    return itForm == std::end(FORMS) ? nullptr : itForm;
}

/// Readers of the maker's block match these words, "Finish" too.
const char* GetCustomizedName(CustomizedKindE eKind)
{
    // clang-format off
    return FindName(eKind, {
        {CK_Swiss, "Swiss"}, {CK_NewZealand, "New Zealand"}, {CK_MalayanRso, "Malayan RSO"},
        {CK_Hungarian, "Hungarian"}, {CK_Dutch, "Dutch"}, {CK_FinnishKkj, "Finish KKJ"}, {CK_Swiss95, "Swiss 95"},
        {CK_DkBornholm, "DK Bornholm"}, {CK_DkJylland, "DK Jylland"}, {CK_DkSjelland, "DK Sjelland"},
        {CK_SkKrovak, "SK Krovak"}, {CK_RomaniaSt70, "Romania ST70"}, {CK_DkS34Bornholm, "DK S34 Bornholm"},
        {CK_DkS34Jylland, "DK S34 Jylland"}, {CK_DkS34Sjelland, "DK S34 Sjelland"}, {CK_CzechSJtsk, "Czech S-JTSK"}},
        "Unknown");
    // clang-format on
}

// Gives the attributes for one value of a form. The maker's block differs from LandXML in three
// ways: latitudes, longitudes and the oblique angle are NK_LatLong, PV_Scale has another name, and
// PV_Phi and PV_CustomizedKind appear there only.
ParametersT List(const ProjectionC& o, ProjectionValueT eValue, bool bMaker)
{
    // UnitsC converts NK_LatLong by eLatLong and NK_Angle by eAngle, so the same longitude may
    // read differently in the two flavours.
    const NumberKindT eLatLong = bMaker ? NK_LatLong : NK_Angle;
    // Yields an empty list outside the maker's block, so that the attribute is missing there
    // rather than empty.
    const auto IfMaker = [bMaker](const ParameterC& oValue) { return bMaker ? ParametersT{oValue} : ParametersT(); };
    switch (eValue) {
    case PV_Origin:
        return {{"falseE", o.dFalseEast, NK_Length},
                {"falseN", o.dFalseNorth, NK_Length},
                {"lambda0", o.dLambda0, eLatLong}};
    case PV_Phi0: return {{"phi0", o.dPhi0, eLatLong}};
    case PV_Parallels: return {{"phi1", o.dPhi1, eLatLong}, {"phi2", o.dPhi2, eLatLong}};
    // Taken from dPhi1, the field that also feeds "phi1" of PV_Parallels; the form decides which
    // of the two names is used.
    case PV_Phi: return IfMaker({"phi", o.dPhi1, eLatLong});
    case PV_ZoneWidth: return {{"zoneWidth", o.dZoneWidth, NK_Angle}};
    case PV_ObliqueAngle: return {{"angle", o.dAngle, eLatLong}};
    // Unlike PV_ObliqueAngle this keeps NK_Angle in both flavours, so the two cases cannot be
    // merged.
    case PV_SkewAngle: return {{"angle", o.dAngle, NK_Angle}};
    // Whatever is not AC_Gamma is written as "alpha".
    case PV_AngleChoice: return {ParameterC("angleChoice", o.eAngleChoice == AC_Gamma ? "gamma" : "alpha")};
    case PV_Scale: return {{bMaker ? "scale0" : "scale", o.dScale, NK_Fine}};
    // The same field as in PV_Scale, but here the name does not depend on the flavour.
    case PV_Scale0: return {{"scale0", o.dScale, NK_Fine}};
    case PV_Rectify: return {ParameterC("rectify", o.bRectify ? "true" : "false")};
    // Zone 32 in the north gives hemisphere "north" and zoneNumber "32"; a hemisphere other than
    // HS_South counts as north.
    case PV_UtmZone:
        return {{"hemisphere", o.eHemisphere == HS_South ? "south" : "north"}, {"zoneNumber", std::to_string(o.nZone)}};
    // The blank before the "=" belongs to the format.
    case PV_CustomizedKind: return IfMaker({"customizedProjectionKind ", GetCustomizedName(o.eCustomized)});
    }
    return {};
}

} // namespace

// Adds the values in list order and returns the same tag, so that calls can be chained. Text takes
// precedence: dValue and eKind are read only when strText holds nothing.
TagC& AddAttributes(TagC& oTag, const ParametersT& aoParameters)
{
    for (const ParameterC& o : aoParameters) {
        if (o.strText)
            oTag.Text(o.szName, *o.strText);
        else
            oTag.Number(o.szName, o.dValue, o.eKind);
    }
    return oTag;
}

// std::visit picks the List overload for the type held, so a new alternative in the variant needs
// an overload before this compiles.
ParametersT GetParameters(const TransformationC::ParametersT& oParameters)
{
    return std::visit([](const auto& oValues) { return List(oValues); }, oParameters);
}

// Joins the lists of the form's values. PK_Utm has only PV_UtmZone and gives two attributes in
// either flavour, while PK_Lambert gives six in the maker's block and five in LandXML, where
// PV_Phi yields nothing. A kind without a form gives an empty list.
ParametersT GetParameters(const ProjectionC& oProjection, FlavourT eFlavour)
{
    ParametersT aoParameters;
    if (const ProjectionFormC* poForm = FindForm(oProjection.eKind)) {
        for (const ProjectionValueT eValue : poForm->aeValues)
            std::ranges::move(List(oProjection, eValue, eFlavour == FL_Maker), std::back_inserter(aoParameters));
    }
    return aoParameters;
}

// referenceRadius has a kind of its own because UnitsC writes a radius that is not finite as
// "INF", where other numbers become "NaN".
ParametersT GetParameters(const SDI::CorrectionDataC& o)
{
    return {{"referenceRadius", o.dReferenceRadius, NK_Radius},
            {"offsetCentralMeridian", o.dOffsetCentralMeridian, NK_Length},
            {"scaleFactorCentralMeridian", o.dScaleCentralMeridian, NK_Plain},
            {"dryTemperature", o.dDryTemperature, NK_Temperature},
            {"wetTemperature", o.dWetTemperature, NK_Temperature},
            {"pressure", o.dPressure, NK_Pressure},
            {"refractionCoefficient", o.dRefractionCoefficient, NK_Plain},
            {"atmosphericPPM", o.dAtmosphericPpm, NK_Plain},
            {"projectionPPM", o.dProjectionPpm, NK_Plain},
            {"heightReductionPPM", o.dHeightReductionPpm, NK_Plain},
            {"individualPPM", o.dIndividualPpm, NK_Plain}};
}

// Null means that the kind has no row in the table, so a caller has to test the result before
// using it as text.
const char* GetProjectionName(ProjectionKindE eKind, FlavourT eFlavour)
{
    const ProjectionFormC* poForm = FindForm(eKind);
    return !poForm ? nullptr : eFlavour == FL_Maker ? poForm->szMaker : poForm->szLandXml;
}

const char* GetHeightKindName(HeightKindE eKind)
{
    return FindName(eKind, {{HK_Ellipsoidal, "ellipsoidal"}, {HK_Orthometric, "orthometric"}}, "undefined");
}

const char* GetSystemKindName(SystemKindE eKind)
{
    return FindName(
        eKind,
        {{SK_Cartesian, "cartesian"}, {SK_Ellipsoidal, "ellipsoidal"}, {SK_Grid, "grid"}, {SK_Vertical, "vertical"}},
        "undefined");
}

} // namespace EXP
