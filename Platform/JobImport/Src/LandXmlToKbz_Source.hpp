#pragma once

#include "GMP_Types.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "LandXmlToKbz_Element.hpp"
#include "LandXmlToKbz_Log.hpp"

#include <array>
#include <unordered_map>

namespace LandXmlToKbz {

/// A surface as the file has it, without an object for each of its many elements.
struct SourceSurfaceC {
    StringC strName;
    std::vector<GMP::CoordC> aoPoints; ///< in the file's unit; undefined where a face names a point that is not there
    std::vector<std::array<std::size_t, 3>> aaulFaces;
    int nBadFaces = 0;
};

/// What one kind of conversion needs of a file. It is gathered first and converted afterwards, since units and the
/// points that others refer to may stand anywhere.
class SourceC {
public:
    using KeptT = std::vector<XML::DocObjectRefT>;

    /// Throws std::runtime_error for a file that is no sound XML or has an unknown unit of length.
    SourceC(const StringC& strPath, ConverterI::KindE eKind, LogC& oLog);

    double GetMetresPerUnit() const { return m_dMetresPerUnit; }
    /// These give metres and radians, or undefined.
    double GetLength(const ElementC& oElement, std::string_view strAttribute) const;
    std::vector<double> GetLengths(const ElementC& oElement) const;
    double GetAngle(const ElementC& oElement, std::string_view strAttribute) const;
    double GetLatitudeOrLongitude(const ElementC& oElement, std::string_view strAttribute) const;

    /// From the text "northing easting [height]" or, where there is none, from the point that "pntRef" names.
    GMP::CoordC GetPoint(const ElementC& oElement) const;
    GMP::CoordC FindPoint(const StringC& strName) const;

    KeptT arPoints;
    KeptT arLines;
    KeptT arAreas;
    KeptT arAlignments;
    KeptT arMakerAlignments; ///< those of the maker's block, which add to the others of the same name
    KeptT arLayers;          ///< in either form
    std::vector<SourceSurfaceC> aoSurfaces;

private:
    void Walk(const ElementC& oParent, bool bInMakerBlock);
    KeptT* FindPlaceFor(const ElementC& oElement, bool bInMakerBlock);
    void ReadUnits(const ElementC& oUnits);
    GMP::CoordC GetOwnPoint(const ElementC& oElement) const;

    ConverterI::KindE m_eKind;
    double m_dMetresPerUnit = UNDEFINED;
    StringC m_strAngleUnit = "radians";
    StringC m_strLatitudeUnit = "decimal degrees";
    /// Made at the first reference: most files with many points refer to none of them.
    mutable std::unordered_map<StringC, const ElementC*> m_oPointsByName;
};

/// What every step of building the design works with.
struct ContextC {
    const SourceC& oSource;
    LogC& oLog;
    ConverterI::KindE eKind;
    double dPlanTolerance;
    double dProfileTolerance;
};

} // namespace LandXmlToKbz
