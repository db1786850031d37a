#pragma once

#include "GMP_Types.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "LandXmlToKbz_Element.hpp"
#include "LandXmlToKbz_Log.hpp"

#include <array>
#include <functional>
#include <map>
#include <span>
#include <unordered_map>
#include <unordered_set>

namespace LandXmlToKbz {

/// A surface as the file has it, without an object for each of its many elements.
struct SourceSurfaceC {
    StringC strName;
    std::vector<GMP::CoordC> aoPoints; ///< in the file's unit; undefined where a face names a point that is not there
    std::vector<std::array<std::size_t, 3>> aaulFaces;
    int nBadFaces = 0;
    /// Points whose values are numbers too large for a job.
    std::unordered_set<std::size_t> oBeyondRange;
    /// Definitions of an id that was defined before, which are left out; the first few of those ids.
    int nRepeatedIds = 0;
    std::vector<StringC> astrRepeatedIds;
    /// What the surface holds and a terrain model does not use (its Breaklines, DataPoints), and elements where no
    /// surface has them, such as a misspelt face ("f in Faces"), each by name with its count. Both keep a few names
    /// and count the rest.
    std::map<std::string, int> oNotConverted;
    std::map<std::string, int> oUnknown;
    int nFurtherUnknown = 0;
};

/// What one kind of conversion needs of a file. It is gathered first and converted afterwards, since units and the
/// points that others refer to may stand anywhere. Points are the exception, since a file may hold millions: they are
/// read again from the file, one at a time, each time they are wanted, and only the places of those that something
/// refers to are kept.
class SourceC {
public:
    using KeptT = std::vector<XML::DocObjectRefT>;
    /// Given each point element in the order of the file; gives false to stop.
    using PointVisitorT = std::function<bool(const ElementC&)>;

    /// Throws std::runtime_error for a file that is no sound XML or has an unknown unit of length.
    SourceC(const StringC& strPath, ConverterI::KindE eKind, LogC& oLog);

    /// Reads the file again and gives each point element, which is gone once the visitor returns. False if the visitor
    /// stopped it. Throws std::runtime_error if the file can no longer be read.
    bool ForEachPoint(const PointVisitorT& fnVisit) const;
    /// Lets go of the elements below, once the design is built; the points can still be read.
    void ReleaseElements();

    double GetMetresPerUnit() const { return m_dMetresPerUnit; }
    /// These give metres and radians, or undefined.
    double GetLength(const ElementC& oElement, std::string_view strAttribute) const;
    std::vector<double> GetLengths(const ElementC& oElement) const;
    /// The first of those, as many as fit; gives how many there were.
    std::size_t GetFirstLengths(const ElementC& oElement, std::span<double> adValues) const;
    double GetAngle(const ElementC& oElement, std::string_view strAttribute) const;
    double GetLatitudeOrLongitude(const ElementC& oElement, std::string_view strAttribute) const;

    /// From the text "northing easting [height]" or, where there is none, from the point that "pntRef" names.
    GMP::CoordC GetPoint(const ElementC& oElement) const;
    GMP::CoordC FindPoint(const StringC& strName) const;

    KeptT arLines;
    KeptT arAreas;
    KeptT arAlignments;
    KeptT arMakerAlignments; ///< those of the maker's block, which add to the others of the same name
    KeptT arLayers;          ///< in either form
    std::vector<SourceSurfaceC> aoSurfaces;

private:
    /// What an element is to the reading.
    enum PartE { PT_Point, PT_Kept, PT_Unit, PT_Surface, PT_Container, PT_Skipped };

    PartE Classify(const ElementC& oChild, const ElementC& oParent, bool bInMakerBlock) const;
    /// Gathers all but the points.
    void Walk(const ElementC& oParent, bool bInMakerBlock);
    /// Gives the points alone; false when the visitor stopped it.
    bool WalkPoints(const ElementC& oParent, bool bInMakerBlock, const PointVisitorT& fnVisit) const;
    using PlaceT = KeptT SourceC::*;
    PlaceT FindPlaceFor(const ElementC& oElement, bool bInMakerBlock) const;
    /// Counts an element that the collection it stands in holds none of, such as a misspelt CgPoint.
    void NoteStranger(const ElementC& oChild, const ElementC& oParent);
    void NameStrangers(LogC& oLog) const;
    void ReadUnits(const ElementC& oUnits);
    /// Notes the names of points that the element or those within it refer to.
    void NoteReferences(const ElementC& oElement);
    void ReadReferencedPoints();
    GMP::CoordC GetOwnPoint(const ElementC& oElement) const;

    StringC m_strPath;
    ConverterI::KindE m_eKind;
    double m_dMetresPerUnit = UNDEFINED;
    StringC m_strAngleUnit = "radians";
    StringC m_strLatitudeUnit = "decimal degrees";
    bool m_bHasPoints = false;
    /// By the collection and the element's name; a few kept, the rest counted.
    std::map<std::pair<std::string, std::string>, int> m_oStrangers;
    int m_nFurtherStrangers = 0;
    std::unordered_set<StringC> m_oReferenced;
    /// The own place of the first point of each name that is referred to: most files with many points refer to none.
    std::unordered_map<StringC, GMP::CoordC> m_oPointsByName;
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
