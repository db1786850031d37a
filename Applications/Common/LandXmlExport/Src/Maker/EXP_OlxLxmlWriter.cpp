/*
 * Writes points, lines, areas and their codes in the maker's own format. WriteTagPoint nests the
 * coordinates, the first code, images and annotations of a point; WriteTagPlanFeatureOrParcel does
 * the same for the codes and images of a feature. Coordinates are given in every form that the
 * converter can reach, in WGS84 and in the local datum, and forms or heights that cannot be
 * computed are left out. The helpers at the top turn enumerators into the words of the format,
 * with a fallback word for values they do not list.
 */
#include "Maker/EXP_OlxLxmlWriter.hpp"

#include "Run/EXP_Parameters.hpp"
#include "SDI_Conversion.hpp"
#include "XML_Constants.hpp"

namespace EXP {
namespace {

/// The longest value that an attribute of a point code may have, in bytes before it is escaped.
constexpr std::size_t POINT_ATTRIBUTE_SIZE = 16;

const char* GetClassName(ODM::PointClassT eClass)
{
    using enum ODM::PointClassT;
    // clang-format off
    return FindName(eClass, {
        {PC_Control, "control"}, {PC_Adjusted, "adjusted"}, {PC_Reference, "reference"}, {PC_Averaged, "averaged"},
        {PC_Measured, "measured"}, {PC_Navigated, "navigated"}, {PC_Estimated, "estimated"}}, "indefinite");
    // clang-format on
}

const char* GetSubclassName(SDI::SubclassT eSubclass)
{
    using enum SDI::SubclassT;
    // clang-format off
    return FindName(eSubclass, {
        {SC_Tps, "TPS"}, {SC_GnssCode, "GPS code"}, {SC_GnssFloat, "GPS float"}, {SC_GnssPhase, "GPS phase"},
        {SC_Level, "level"}, {SC_GnssHiddenPoint, "GPS hidden point"}, {SC_Cogo, "coordGeom"},
        {SC_HeightOnly, "heightOnly"}, {SC_PositionOnly, "positionOnly"}, {SC_PositionAndHeight, "positionAndHeight"},
        {SC_GnssPhaseBridged, "GPS phase Dravik"}}, "none");
    // clang-format on
}

const char* GetOriginalSystemName(SDI::SystemKindT eSystem)
{
    using enum SDI::SystemKindT;
    return FindName(
        eSystem,
        {{SK_Cartesian, "Cartesian"}, {SK_Geodetic, "Ellipsoidal"}, {SK_Grid, "Grid"}, {SK_Vertical, "Vertical"}},
        "Undefined");
}

/// Cuts between two characters.
StringC Shorten(const StringC& strText, std::size_t nMostBytes)
{
    // Also the way out for std::string::npos, which stands for no limit: the cast to int below
    // never sees it.
    if (strText.Utf8().size() <= nMostBytes)
        return strText;
    // A character takes at least one byte, so no more than nMostBytes characters can fit, and the
    // loop drops the rest. With a limit of 16, twenty characters of two bytes are first cut to 16
    // characters or 32 bytes, then one by one to 8 characters.
    StringC strShort = strText.Left(static_cast<int>(nMostBytes));
    while (strShort.Utf8().size() > nMostBytes)
        strShort = strShort.Left(strShort.GetLength() - 1);
    return strShort;
}

/// Undefined where it would take a geoid that the system lacks, or that does not reach there.
double GetHeight(const SDI::PositionC& oPosition, CVT::HeightKindE eKind, const CVT::ConverterC& oConverter)
{
    // ConvertHeight changes the position it is given, so it works on a copy. It is not called if
    // the height is already of the wanted kind.
    CVT::PositionC oCopy = SDI::ToConverterPosition(oPosition);
    try {
        const bool bKnown = oCopy.HasHeight() && (oCopy.eHeightKind == eKind || oConverter.ConvertHeight(oCopy, eKind));
        return bKnown ? oCopy.dHeight : UNDEFINED;
    } catch (const CVT::ErrorC&) {
        // A conversion error counts as an unknown height, so one point outside the geoid does not
        // end the export.
        return UNDEFINED;
    }
}

const char* GetCodeElement(const ODM::DbFeatureC& oFeature)
{
    return oFeature.GetShape() == ODM::SH_Area2D ? "AreaCode" : "LineCode";
}

// Returns the same tag, so that the caller can go on adding attributes or end the element.
TagC& AddDisplay(TagC& oTag, const ODM::DbDisplayC& oDisplay)
{
    constexpr int COLOUR_DIGITS = 8;
    return oTag.Text("color", FormatColour(oDisplay.nColour, COLOUR_DIGITS))
        .Text("style", GetLineStyleName(oDisplay.eStyle));
}

} // namespace

// Stays open for the caller to close. It also binds the landxml prefix, which the DocFileRef
// elements further down rely on.
void OlxLxmlWriterC::WriteTagOlvaneLandXML() const
{
    Tag(XML::MAKER_ROOT)
        .Text("xmlns", XML::MAKER_SCHEMA.szNamespace)
        .Text("xsi:schemaLocation", XML::MAKER_SCHEMA.szLocation)
        .Text("xmlns:landxml", XML::LANDXML_1_2.szNamespace)
        .Open();
}

void OlxLxmlWriterC::WriteTagPoint(const ODM::PointRefC& oRef) const
{
    const ODM::DbPointC oPoint = m_oRun.GetPoint(oRef);
    // Must come before the tag is begun: a point without a position leaves no trace in the output.
    if (oPoint.oPosition.IsEmpty())
        return;
    ODM::DbGenericResultC oRecords = m_oRun.GetGenericResult(oRef);
    const ODM::DbTechnicalPointGenResultAccessorC oNotes(oRecords);

    TagC oTag = Tag("Point");
    oTag.Text("uniqueID", m_oRun.GetPointName(oRef.GetUniqueId(), oPoint.strName))
        .Text("class", GetClassName(oPoint.eClass))
        .Text("subclass", GetSubclassName(oPoint.oPosition.eSubclass));
    // The flag is an attribute here, so it has to be added before Open.
    if (const std::optional<StringC> strFlag = oNotes.Find(oNotes.LineworkFlag))
        oTag.Text("lineworkFlag", *strFlag);
    oTag.Open();
    WriteTagCoordinates(oPoint.oPosition);
    // Further codes of the point are not written.
    if (!oPoint.aoCodes.empty())
        WriteTagPointCode(oPoint.aoCodes.front());
    WriteTagOnboardImages(oRef);
    WriteTagAnnotations(oNotes);
    Close();
}

// The attributes describe the position as it is stored, the children what it converts to. A
// position with only a height keeps the attributes and has no children.
void OlxLxmlWriterC::WriteTagCoordinates(const SDI::PositionC& oPosition) const
{
    Tag("Coordinates")
        .Text("originalCoordSysKind", GetOriginalSystemName(oPosition.eSystem))
        .Text("originalGeodeticDatumKind", oPosition.eDatum == SDI::DT_Wgs84 ? "WGS84" : "Local")
        .Text("originalHeightKind", GetHeightKindName(SDI::ToConverterPosition(oPosition).eHeightKind))
        .Open();
    if (oPosition.HasPlan()) {
        WriteDatum("WGS84", oPosition, {CVT::TG_Wgs84Cartesian, CVT::TG_Wgs84Geodetic});
        WriteDatum("Local", oPosition, {CVT::TG_LocalCartesian, CVT::TG_LocalGeodetic, CVT::TG_Grid});
    }
    Close();
}

/// The forms that the position can be converted to. Without a height it has no Cartesian one.
void OlxLxmlWriterC::WriteDatum(const char* szElement, const SDI::PositionC& oPosition,
                                std::initializer_list<CVT::TargetE> aeForms) const
{
    // The element is begun only when a first form is ready, so a datum that no form can be reached
    // in does not leave an empty element.
    LazyElementC oElement(m_oRun.GetOutput(), [&] { Tag(szElement).Open(); });
    for (const CVT::TargetE eForm : aeForms) {
        const std::optional<SDI::PositionC> oForm = m_oRun.TryConvert(oPosition, eForm);
        // The test looks at the height of the stored position, because a converted Cartesian one
        // has a z in any case and would hide that the height was missing.
        if (!oForm || (oForm->eSystem == SDI::SK_Cartesian && !oPosition.HasHeight()))
            continue;
        oElement.Open();
        WritePosition(*oForm);
    }
    oElement.Close();
}

// Cartesian coordinates are complete by themselves and return early. Grid and geodetic ones get up
// to two heights, each computed on its own: an ellipsoidal height with no usable geoid yields
// hghtE alone.
void OlxLxmlWriterC::WritePosition(const SDI::PositionC& oPosition) const
{
    if (oPosition.eSystem == SDI::SK_Cartesian)
        return Tag("Cartesian")
            .Length("x", oPosition.GetX())
            .Length("y", oPosition.GetY())
            .Length("z", oPosition.GetZ())
            .Empty();

    const bool bGrid = oPosition.eSystem == SDI::SK_Grid;
    TagC oTag = Tag(bGrid ? "Grid" : "Geodetic");
    if (bGrid)
        oTag.Length("e", oPosition.dEast).Length("n", oPosition.dNorth);
    else
        oTag.Number("lat", oPosition.GetLatitude(), NK_LatLong).Number("lon", oPosition.GetLongitude(), NK_LatLong);
    // Readers know the second name in this spelling.
    for (const auto& [szName, eKind] : {std::pair("hghtE", CVT::HK_Ellipsoidal), {"hghthO", CVT::HK_Orthometric}})
        if (const double dHeight = GetHeight(oPosition, eKind, m_oRun.GetConverter()); !IsUndefined(dHeight))
            oTag.Length(szName, dHeight);
    oTag.Empty();
}

void OlxLxmlWriterC::WriteTagPointCode(const ODM::DbCodeInstanceC& oInstance) const
{
    using enum ODM::DbCodeC::LineworkT;
    const ODM::DbCodeC& oCode = oInstance.oCode;
    Tag("PointCode")
        .TextIfAny("code", oCode.strName)
        .TextIfAny("codeDesc", oCode.strDescription)
        .TextIfAny("codeGroup", oCode.strGroup)
        .Text("codeLinework", FindName(oCode.eLinework, {{LW_Line, "open line"}, {LW_Area, "open area"}}, "none"))
        .Open();
    // The size limit applies to point codes only; codes of features and free codes are written in
    // full.
    WriteTagAttributes(oInstance, POINT_ATTRIBUTE_SIZE);
    Close();
}

void OlxLxmlWriterC::WriteTagAttributes(const ODM::DbCodeInstanceC& oInstance, std::size_t nMostBytes) const
{
    // An attribute whose value has no text form is dropped together with its name.
    for (const ODM::DbAttributeC& oAttribute : oInstance.aoAttributes)
        if (const std::optional<StringC> strValue = FormatDbValue(oAttribute.oValue))
            Tag("Attribute").Text("name", oAttribute.strName).Text("value", Shorten(*strValue, nMostBytes)).Empty();
}

void OlxLxmlWriterC::WriteTagAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes) const
{
    const NamedTextsT aAnnotations = ListAnnotations(oNotes);
    if (aAnnotations.empty())
        return;
    // Each annotation becomes an attribute named after it, so the names must be distinct and valid
    // as XML attribute names.
    TagC oTag = Tag("Annotations");
    for (const auto& [strName, strText] : aAnnotations)
        oTag.Text(strName.Utf8(), strText);
    oTag.Empty();
}

void OlxLxmlWriterC::WriteTagOnboardImages(const ODM::DbRefC& oOwner) const
{
    const std::vector<StringC> astrPaths = m_oRun.CollectImages(oOwner);
    if (astrPaths.empty())
        return;
    Tag("OnboardImages").Open();
    // The prefix is needed because DocFileRef belongs to LandXML, not to the default namespace of
    // the root.
    for (const StringC& strPath : astrPaths)
        Tag("landxml:DocFileRef").Text("name", CPI::GetFileName(strPath)).Text("location", strPath).Empty();
    Close();
}

void OlxLxmlWriterC::WriteTagPlanFeatureOrParcel(const ODM::FeatureRefC& oRef) const
{
    const ODM::DbFeatureC oFeature = oRef.Get();
    Tag(oFeature.GetShape() == ODM::SH_Area2D ? "Parcel" : "PlanFeature").Text("name", oFeature.strName).Open();
    // Without codes, one element with an empty code still carries the colour and style; the loop
    // below then has nothing to do.
    if (oFeature.aoCodes.empty())
        AddDisplay(Tag(GetCodeElement(oFeature)).Text("code", ""), oFeature.oDisplay).Empty();
    for (const ODM::DbCodeInstanceC& oInstance : oFeature.aoCodes)
        WriteTagFeatureCode(oInstance, &oFeature);
    WriteTagOnboardImages(oRef);
    Close();
}

void OlxLxmlWriterC::WriteTagFeatureCode(const ODM::DbCodeInstanceC& oInstance, const ODM::DbFeatureC* poFeature) const
{
    const ODM::DbCodeC& oCode = oInstance.oCode;
    // Covers both a code that stands alone and a free code attached to a feature. It also guards
    // the pointer, which is dereferenced only where bFree is false.
    const bool bFree = !poFeature || oCode.eType == ODM::DbCodeC::CT_Free;
    TagC oTag = Tag(bFree ? "FreeCode" : GetCodeElement(*poFeature));
    if (bFree)
        oTag.Text("timeStamp", FormatDateTime(oInstance.dTime));
    oTag.Text("code", oCode.strName).Text("codeDesc", oCode.strDescription);
    if (!bFree)
        AddDisplay(oTag, poFeature->oDisplay);
    oTag.TextIfAny("codeGroup", oCode.strGroup);
    // Without attributes the element ends here. Otherwise it has to be opened, since attributes of
    // a code are child elements.
    if (oInstance.aoAttributes.empty())
        return oTag.Empty();
    oTag.Open();
    WriteTagAttributes(oInstance, std::string::npos);
    Close();
}

} // namespace EXP
