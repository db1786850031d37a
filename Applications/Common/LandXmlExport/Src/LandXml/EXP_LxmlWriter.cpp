/*
 * Writes LandXML elements: the root, units, application, points, and plan features or parcels,
 * with the Feature blocks that carry codes, annotations and images. Each element is built from Tag
 * with its attributes first, then ended by Empty or by Open, and every Open needs a Close once the
 * children are out. Data is read through m_oRun and goes straight to the output, so the order of
 * calls is the order in the document. The settings decide which attributes the chosen LandXML
 * version gets and which details are added.
 */
#include "LandXml/EXP_LxmlWriter.hpp"

#include "LandXml/EXP_CoordGeomWriter.hpp"
#include "Settings/QAF_AppConfigModel.hpp"
#include "UTL_Format.hpp"
#include "XML_Constants.hpp"

namespace EXP {
namespace {

// Classes outside the table give an empty text, which WritePointElement hands to TextIfAny so that
// such points carry no role.
const char* GetRole(ODM::PointClassT eClass)
{
    return FindName(eClass,
                    {{ODM::PC_Control, "control point"},
                     {ODM::PC_Adjusted, "calculated"},
                     {ODM::PC_Measured, "measured"},
                     {ODM::PC_AnglesOnly, "measured"}},
                    "");
}

// A null feature counts as a line, so a code that is neither free nor a point code becomes a
// lineCode when no feature is given.
const char* GetFeatureCode(const ODM::DbFeatureC* poFeature)
{
    return poFeature && poFeature->GetShape() == ODM::SH_Area2D ? "areaCode" : "lineCode";
}

} // namespace

// Leaves the root element open: the caller writes the content and then closes it.
void LxmlWriterC::WriteTagLandXML(UTL::TimeStampT dNow) const
{
    // The version is used as an index, so the schemas must stand in the order of the enumerators,
    // and a new version needs its entry here.
    const XML::SchemaC oSchema =
        std::array{XML::LANDXML_1_0, XML::LANDXML_1_1, XML::LANDXML_1_2}[GetSettings().eVersion];
    Tag("LandXML")
        .Text("xmlns", oSchema.szNamespace)
        .Text("xmlns:xsi", XML::SCHEMA_INSTANCE_NAMESPACE)
        .Text("xsi:schemaLocation", oSchema.szLocation)
        .Text("version", oSchema.szVersion)
        .Text("date", FormatDate(dNow))
        .Text("time", FormatTime(dNow))
        .Flag("readOnly", false)
        .Text("language", "English")
        .Open();
}

void LxmlWriterC::WriteTagUnits() const
{
    const UnitsC& oUnits = GetUnits();
    const DistanceUnitNamesC oNames = oUnits.GetDistanceUnitNames();
    Tag("Units").Open();
    // The unit system is the name of the element itself, not an attribute.
    Tag(oNames.szSystem)
        .Text("linearUnit", oNames.szLinear)
        .Text("areaUnit", oNames.szArea)
        .Text("volumeUnit", oNames.szVolume)
        .Text("angularUnit", GetAngleUnitName(oUnits.eAngle))
        .TextIfAny("latLongAngularUnit", GetSettings().eVersion == LV_1_0 ? "" : GetAngleUnitName(oUnits.eLatLong))
        .Text("temperatureUnit", oUnits.GetTemperatureUnitName())
        .Text("pressureUnit", oUnits.GetPressureUnitName())
        .Empty();
    Close();
}

void LxmlWriterC::WriteTagApplication(UTL::TimeStampT dNow) const
{
    const QAF::AppVersionC oVersion;
    Tag("Application")
        .Text("name", "LandXML Export")
        .Text("manufacturer", XML::MAKER_NAME)
        .Text("version", UTL::Format("%d.%d", oVersion.nMajor, oVersion.nMinor))
        .Text("manufacturerURL", XML::MAKER_URL)
        .Open();
    Tag("Author")
        .Text("company", XML::MAKER_NAME)
        .Text("companyURL", XML::MAKER_URL)
        .Text("timeStamp", FormatDateTime(dNow))
        .Empty();
    Close();
}

// Returns whether the point went out under its stored name. GetPointName may give another one; the
// record is then written without codes, annotations or images, and the result is false.
bool LxmlWriterC::WriteTagCgPoint(const ODM::PointRefC& oRef) const
{
    const ODM::DbPointC oPoint = m_oRun.GetPoint(oRef);
    const StringC strName = m_oRun.GetPointName(oRef.GetUniqueId(), oPoint.strName);
    // Codes, annotations and images go with the record that keeps the plain name.
    const bool bDescribed = HasFeatures() && strName == oPoint.strName;
    const std::vector<StringC> astrImages = bDescribed ? m_oRun.CollectImages(oRef) : std::vector<StringC>();
    // A bare CgPoint is enough when there is nothing to put beside it. Two images on a plainly
    // named point, for example, force a CgPoints group around it even if points are not grouped
    // otherwise.
    if (!IsEachPointAGroup() && astrImages.empty()) {
        WritePointElement(oRef, oPoint, strName);
        return strName == oPoint.strName;
    }

    // The stored records are fetched only if each point is a group. A group that exists just for
    // its images works on default-constructed records instead.
    ODM::DbGenericResultC oRecords = IsEachPointAGroup() ? m_oRun.GetGenericResult(oRef) : ODM::DbGenericResultC();
    const ODM::DbTechnicalPointGenResultAccessorC oNotes(oRecords);
    Tag("CgPoints").Open();
    WritePointElement(oRef, oPoint, strName);
    if (bDescribed && IsEachPointAGroup()) {
        WriteFeatureCodes(oPoint.aoCodes, strName);
        WriteFeatureAnnotations(oNotes, strName);
    }
    WriteFeatureOnboardImages(astrImages);
    if (const std::optional<StringC> strFlag = oNotes.Find(oNotes.LineworkFlag))
        WriteFeature("lineWork", {{"lineWorkFlag", *strFlag}}, strName);
    Close();
    return strName == oPoint.strName;
}

void LxmlWriterC::WritePointElement(const ODM::PointRefC& oRef, const ODM::DbPointC& oPoint,
                                    const StringC& strName) const
{
    // The tag stays a named variable because several attributes depend on the data; Content comes
    // last, after all attributes have been added.
    TagC oTag = Tag("CgPoint");
    oTag.Text("name", strName).Text("oID", oPoint.strName);
    // Only the first code fits into the attributes. The check also protects front(), which must
    // not be called on an empty container.
    if (!oPoint.aoCodes.empty()) {
        const ODM::DbCodeC& oCode = oPoint.aoCodes.front().oCode;
        oTag.TextIfAny("code", oCode.strName).TextIfAny("desc", oCode.strDescription);
    }
    oTag.TextIfAny("role", GetRole(oPoint.eClass));
    if (GetSettings().eVersion != LV_1_0)
        AddGeodeticPosition(oTag, oPoint.oPosition);

    // The content is always in grid coordinates: a stored grid position is used as it is,
    // otherwise the reference supplies one.
    const SDI::PositionC oGrid = oPoint.oPosition.IsGrid() ? oPoint.oPosition : oRef.GetGridPosition();
    oTag.Text("timeStamp", FormatDateTime(oPoint.dTime))
        .Content(FormatPoint(oGrid.dEast, oGrid.dNorth, oGrid.GetHeight()));
}

/// Only for a position that is stored in WGS84.
void LxmlWriterC::AddGeodeticPosition(TagC& oTag, const SDI::PositionC& oPosition) const
{
    const bool bGlobal = oPosition.eSystem == SDI::SK_Geodetic || oPosition.eSystem == SDI::SK_Cartesian;
    if (oPosition.eDatum != SDI::DT_Wgs84 || !bGlobal || !oPosition.HasPlan())
        return;
    // A failed conversion costs the point only these attributes; the rest of the element is still
    // written.
    const std::optional<SDI::PositionC> oGeodetic = m_oRun.TryConvert(oPosition, CVT::TG_Wgs84Geodetic);
    if (!oGeodetic)
        return;
    oTag.Number("latitude", oGeodetic->GetLatitude(), NK_LatLong)
        .Number("longitude", oGeodetic->GetLongitude(), NK_LatLong);
    // Other kinds of height are left out, since both attribute names promise an ellipsoidal one.
    // LandXML 1.1 gets ellipsoidElev and 1.2 gets ellipsoidHeight; 1.0 does not come here, as
    // WritePointElement skips the call.
    if (GetSettings().bHeights && oGeodetic->HasHeight() && oGeodetic->eHeightKind == SDI::HK_Ellipsoidal)
        oTag.Length(GetSettings().eVersion == LV_1_1 ? "ellipsoidElev" : "ellipsoidHeight", oGeodetic->dHeight);
}

void LxmlWriterC::WriteTagPlanFeatureOrParcel(const ODM::FeatureRefC& oRef, const GMP::PolycurveC& oCurve) const
{
    const StringC strName = oRef.GetName();
    // The cast yields null for a curve that is not an area. Either branch leaves one element open,
    // which the single Close at the end matches.
    if (const auto* poArea = dynamic_cast<const GMP::Area2DC*>(&oCurve))
        Tag("Parcel").Text("name", strName).Number("area", poArea->GetArea(), NK_Area).Open();
    else
        Tag("PlanFeature").Text("name", strName).Open();
    CoordGeomWriterC(m_oRun).WriteTagCoordGeom(oCurve);

    if (HasFeatures()) {
        // Codes need their own data kind, but images depend on HasFeatures alone. The feature is
        // read only when its codes are wanted.
        if (GetSettings().HasDataKinds(DK_FeatureCodes)) {
            const ODM::DbFeatureC oFeature = oRef.Get();
            WriteFeatureCodes(oFeature.aoCodes, strName, &oFeature);
        }
        WriteFeatureOnboardImages(m_oRun.CollectImages(oRef));
    }
    Close();
}

void LxmlWriterC::WriteFeatureCodes(const ODM::CodeSetT& aoCodes, const StringC& strName,
                                    const ODM::DbFeatureC* poFeature) const
{
    // A line or area without codes still gets one Feature, because its colour and style would
    // otherwise be lost. Points pass no feature and write nothing here.
    if (poFeature && aoCodes.empty()) {
        WriteTagFeature(GetFeatureCode(poFeature), strName);
        WriteDisplayProperties(poFeature->oDisplay);
        WriteTagFeatureClose();
    }
    for (const ODM::DbCodeInstanceC& oInstance : aoCodes)
        WriteFeatureCode(oInstance, strName, poFeature);
}

void LxmlWriterC::WriteFeatureCode(const ODM::DbCodeInstanceC& oInstance, const StringC& strName,
                                   const ODM::DbFeatureC* poFeature) const
{
    using CodeC = ODM::DbCodeC;
    const CodeC& oCode = oInstance.oCode;
    // A free code is identified by its time and gets no name of a point or feature.
    if (oCode.eType == CodeC::CT_Free) {
        WriteTagFeature("freeCode");
        WriteProperty("timeStamp", FormatDateTime(oInstance.dTime));
    } else {
        WriteTagFeature(oCode.eType == CodeC::CT_Point ? "pointCode" : GetFeatureCode(poFeature), strName);
    }

    WriteProperty("code", oCode.strName);
    WriteProperty("codeDesc", oCode.strDescription);
    // The display belongs to the feature, not to the code, so each line or area code of one
    // feature repeats the same colour and style.
    if (oCode.eType == CodeC::CT_LineOrArea && poFeature)
        WriteDisplayProperties(poFeature->oDisplay);
    if (!oCode.strGroup.IsEmpty())
        WriteProperty("codeGroup", oCode.strGroup);
    if (oCode.eType == CodeC::CT_Point && oCode.eLinework != CodeC::LW_None)
        WriteProperty("codeLineWork", oCode.eLinework == CodeC::LW_Line ? "Line" : "Area");
    // Attributes whose value has no text form are skipped, not written as empty properties.
    for (const ODM::DbAttributeC& oAttribute : oInstance.aoAttributes)
        if (const std::optional<StringC> strValue = FormatDbValue(oAttribute.oValue))
            WriteProperty(oAttribute.strName, *strValue);
    WriteTagFeatureClose();
}

void LxmlWriterC::WriteDisplayProperties(const ODM::DbDisplayC& oDisplay) const
{
    WriteProperty("color", FormatColour(oDisplay.nColour));
    WriteProperty("style", GetLineStyleName(oDisplay.eStyle));
}

void LxmlWriterC::WriteFeatureAnnotations(const ODM::DbTechnicalPointGenResultAccessorC& oNotes,
                                          const StringC& strName) const
{
    if (const NamedTextsT aAnnotations = ListAnnotations(oNotes); !aAnnotations.empty())
        WriteFeature("annotations", aAnnotations, strName);
}

void LxmlWriterC::WriteFeatureOnboardImages(const std::vector<StringC>& astrPaths) const
{
    // Callers may pass an empty list; no empty Feature is written for it.
    if (astrPaths.empty())
        return;
    WriteTagFeature("onboardImages");
    for (const StringC& strPath : astrPaths)
        Tag("DocFileRef").Text("name", CPI::GetBaseName(strPath)).Text("location", strPath).Empty();
    WriteTagFeatureClose();
}

} // namespace EXP
