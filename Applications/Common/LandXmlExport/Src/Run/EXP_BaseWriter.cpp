/*
 * Holds what the writers share: names for points, texts for coordinates, and feature elements with
 * their properties. Coordinates pass through the run's units before they become text, and the
 * settings decide whether heights and features are written at all.
 */
#include "Run/EXP_BaseWriter.hpp"

namespace EXP {

StringC BaseWriterC::GetPointName(const ODM::PointSummaryC& oPoint) const
{
    return m_oRun.GetPointName(oPoint.nId, oPoint.strName);
}

StringC BaseWriterC::GetPointName(const ODM::PointRefC& oPoint) const
{
    // A null reference gives an empty text, which callers can pass to `TextIfAny` to leave the
    // attribute out.
    return oPoint ? GetPointName(oPoint.GetSummary()) : StringC();
}

StringC BaseWriterC::FormatPair(double dFirst, double dSecond) const
{
    return GetUnits().FormatNumber(dFirst, NK_Length) + " " + GetUnits().FormatNumber(dSecond, NK_Length);
}

StringC BaseWriterC::FormatPoint(double dEast, double dNorth, double dHeight) const
{
    // The parameters come east first, but the text has north first: east 10, north 20 and height 5
    // come out in the order 20, 10, 5. The height is added only if the settings ask for it and it
    // is finite.
    if (GetSettings().bHeights && IsFinite(dHeight))
        return FormatPair(dNorth, dEast) + " " + GetUnits().FormatNumber(dHeight, NK_Length);
    return IsFinite(dEast) || IsFinite(dNorth) ? FormatPair(dNorth, dEast) : StringC();
}

void BaseWriterC::WritePointReference(const char* szElement, const ODM::PointSummaryC& oPoint) const
{
    Tag(szElement)
        .Text("name", oPoint.strName)
        .Text("pntRef", GetPointName(oPoint))
        .Content(FormatPoint(oPoint.dEast, oPoint.dNorth, oPoint.dHeight));
}

void BaseWriterC::WriteTagFeature(const char* szCode, const StringC& strName) const
{
    // The opening, the properties and the closing all depend on the same `HasFeatures`, which
    // keeps tags balanced when features are off. Callers can therefore use the three without
    // asking. The name is written for version 1.2 only.
    if (HasFeatures())
        Tag("Feature").TextIfAny("name", GetSettings().eVersion == LV_1_2 ? strName : "").Text("code", szCode).Open();
}

void BaseWriterC::WriteProperty(const StringC& strLabel, const StringC& strValue) const
{
    if (HasFeatures())
        Tag("Property").Text("label", strLabel).Text("value", strValue).Empty();
}

void BaseWriterC::WriteTagFeatureClose() const
{
    if (HasFeatures())
        Close();
}

void BaseWriterC::WriteFeature(const char* szCode, const NamedTextsT& aProperties, const StringC& strName) const
{
    WriteTagFeature(szCode, strName);
    for (const auto& [strLabel, strValue] : aProperties)
        WriteProperty(strLabel, strValue);
    WriteTagFeatureClose();
}

} // namespace EXP
