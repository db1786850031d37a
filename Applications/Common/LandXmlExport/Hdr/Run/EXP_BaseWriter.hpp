#pragma once

#include "Run/EXP_Run.hpp"
#include "Run/EXP_Text.hpp"

namespace EXP {

/// What every writer of elements needs: the tags, the names of points, and LandXML's features and properties.
class BaseWriterC {
public:
    explicit BaseWriterC(RunC& oRun) : m_oRun(oRun) {}

protected:
    const SettingsC& GetSettings() const { return m_oRun.GetSettings(); }
    const UnitsC& GetUnits() const { return GetSettings().oUnits; }

    TagC Tag(std::string strElement) const { return m_oRun.GetOutput().Tag(std::move(strElement)); }
    void Close() const { m_oRun.GetOutput().Close(); }

    StringC GetPointName(const ODM::PointSummaryC& oPoint) const;
    /// Empty for the null reference.
    StringC GetPointName(const ODM::PointRefC& oPoint) const;

    /// Two lengths, such as a chainage and a height.
    StringC FormatPair(double dFirst, double dSecond) const;
    /// Northing, easting and, if there is one and the settings want it, height. Empty if all three are undefined.
    StringC FormatPoint(double dEast, double dNorth, double dHeight) const;

    /// `TargetPoint` and its like: the point's two names and its place in the grid, if it has one.
    void WritePointReference(const char* szElement, const ODM::PointSummaryC& oPoint) const;

    /// False where the maker's block takes their place: the four calls below then write nothing.
    bool HasFeatures() const { return !GetSettings().HasMakerBlock(); }
    /// Only LandXML 1.2 can name a feature.
    void WriteTagFeature(const char* szCode, const StringC& strName = {}) const;
    void WriteProperty(const StringC& strLabel, const StringC& strValue) const;
    void WriteTagFeatureClose() const;
    /// A whole feature, from the labels and values of its properties.
    void WriteFeature(const char* szCode, const NamedTextsT& aProperties, const StringC& strName = {}) const;

    RunC& m_oRun;
};

} // namespace EXP
