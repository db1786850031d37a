#pragma once

#include "GMP_Segment.hpp"
#include "KSN_Collection.hpp"
#include "KSN_Value.hpp"
#include "UTL_String.hpp"

#include <array>

namespace KSN {

enum AlignmentE { ALN_Horizontal = 0, ALN_Vertical = 1 };

/// Where a point is dropped onto the profile: along the plumb line, or square to the grade.
enum BasisE { BAS_Plumb = 0, BAS_Perp = 1 };

enum ExtStatusE {
    EXT_Invalid = 0, ///< no result; for the vertical alignment also: the line has no heights
    EXT_None = 1,    ///< on the design
    EXT_Start = 2,   ///< on the extension before the start
    EXT_Gap = 3,     ///< between two paths, or off a profile that is not extended
    EXT_End = 4      ///< on the extension past the end
};

/// Stored with staked points.
enum ElementTypeE {
    ET_Unknown = 0,
    ET_Straight = 1,
    ET_Arc = 2,
    ET_ClothoidIn = 3,
    ET_ClothoidOut = 4,
    ET_PartialClothoidIn = 5,
    ET_PartialClothoidOut = 6,
    ET_CubicIn = 7,
    ET_CubicOut = 8,
    ET_PartialCubicIn = 9,
    ET_PartialCubicOut = 10,
    ET_Multipoint = 11,
    ET_Parabola = 12,
    ET_BlossIn = 13,
    ET_BlossOut = 14,
    ET_PartialBlossIn = 15,
    ET_PartialBlossOut = 16,
    ET_None = 1000, ///< gaps and extensions
    ET_Complex = 1001
};

ElementTypeE GetElementType(const GMP::SegmentC& oSegment);

/// One stretch of an alignment: a segment, a gap between paths, or what lies beyond an end. The last has length 0 and
/// starts at that end. Starts and lengths are plan distances along the line, in the vertical alignment too.
struct ElementC {
    std::size_t ulIndex = 0;     ///< in StringlineC::GetElements; beyond an end, that of the outermost element
    std::size_t ulPathIndex = 0; ///< a gap counts with the path before it
    double dStart = UNDEFINED;
    double dLength = UNDEFINED;
    ExtStatusE eStatus = EXT_Invalid;
    ElementTypeE eType = ET_None;
    bool bHasPredecessor = false;
    bool bHasSuccessor = false;
    GMP::CoordC oFrom; ///< in the vertical alignment x is the distance and y the height
    GMP::CoordC oTo;
    GMP::RefCountPtrC<const GMP::SegmentC> spSegment; ///< null unless the status is EXT_None

    double GetEnd() const { return dStart + dLength; }
};

/// The horizontal and the vertical element at one place of a line.
class Polyline3DInfoI : public GMP::RefCountC {
public:
    Polyline3DInfoI() = default;
    Polyline3DInfoI(ElementC oHorizontal, ElementC oVertical)
        : m_aoElements{std::move(oHorizontal), std::move(oVertical)}
    {
    }

    const ElementC& GetElement(AlignmentE eAlignment) const { return m_aoElements[eAlignment]; }
    ExtStatusE GetExtStatus(AlignmentE eAlignment) const { return GetElement(eAlignment).eStatus; }
    ValueC GetStartDistance(AlignmentE eAlignment) const { return GetElement(eAlignment).dStart; }
    ValueC GetLength(AlignmentE eAlignment) const { return GetElement(eAlignment).dLength; }

private:
    std::array<ElementC, 2> m_aoElements;
};

using InfoPtrC = GMP::RefCountPtrC<Polyline3DInfoI>;

/// What a result says about one alignment.
struct AlignmentValuesC {
    ValueC oDirection;       ///< horizontal: in [0, 2π); vertical: the angle above the horizontal, negative downhill
    ValueC oOffset;          ///< of the point that was asked about: to the right, or upwards
    ValueC oElementDistance; ///< from the start of the element
    ValueC oRadius;          ///< signed, in the profile positive on a crest; empty where straight
    ElementTypeE eType = ET_None;
    ExtStatusE eStatus = EXT_Invalid;
};

/// A place on a line.
struct PositionC {
    GMP::Point3DC oBasePt; ///< with the height of the profile, where there is one
    ValueC oDistance;      ///< in plan from the line's start; negative before it
    std::array<AlignmentValuesC, 2> aoValues;
};

/// The answer to a projection or an evaluation; a new one is empty throughout. Its BAS_Perp position differs from the
/// plumb one only for a projected point with a height, and then has the vertical offset square to the grade.
class Project3DResultC : public GMP::RefCountC {
public:
    const PositionC& GetPosition(BasisE eBasis = BAS_Plumb) const { return m_aoPositions[eBasis]; }
    PositionC& GetPosition(BasisE eBasis = BAS_Plumb) { return m_aoPositions[eBasis]; }
    const AlignmentValuesC& GetValues(AlignmentE eAlignment, BasisE eBasis = BAS_Plumb) const
    {
        return GetPosition(eBasis).aoValues[eAlignment];
    }
    /// For setting: `oResult.GetValues(ALN_Horizontal).oOffset = 2.0`.
    AlignmentValuesC& GetValues(AlignmentE eAlignment, BasisE eBasis = BAS_Plumb)
    {
        return GetPosition(eBasis).aoValues[eAlignment];
    }

    const GMP::Point3DC& GetBasePt(BasisE eBasis = BAS_Plumb) const { return GetPosition(eBasis).oBasePt; }
    ValueC GetDistance2D(BasisE eBasis = BAS_Plumb) const { return GetPosition(eBasis).oDistance; }
    ValueC GetDirection(AlignmentE eAlignment) const { return GetValues(eAlignment).oDirection; }
    ValueC GetOffset(AlignmentE eAlignment, BasisE eBasis = BAS_Plumb) const
    {
        return GetValues(eAlignment, eBasis).oOffset;
    }
    ValueC GetElementDistance(AlignmentE eAlignment) const { return GetValues(eAlignment).oElementDistance; }
    ValueC GetRadius(AlignmentE eAlignment) const { return GetValues(eAlignment).oRadius; }
    ElementTypeE GetElementType(AlignmentE eAlignment) const { return GetValues(eAlignment).eType; }
    ExtStatusE GetExtStatus(AlignmentE eAlignment, BasisE eBasis = BAS_Plumb) const
    {
        return GetValues(eAlignment, eBasis).eStatus;
    }
    /// The base point moved by the plumb offsets; an empty offset counts as 0.
    GMP::Point3DC GetPoint() const;

    /// The line's name.
    const StringC& GetName() const { return m_strName; }
    void SetName(const StringC& strName) { m_strName = strName; }
    /// The elements at the plumb position; null in a result that no line gave.
    const InfoPtrC& GetInfo() const { return m_spInfo; }
    void SetInfo(const InfoPtrC& spInfo) { m_spInfo = spInfo; }

    /// Empties what comes from one alignment, its coordinates of the base point included. The status stays.
    void DropValues(AlignmentE eAlignment, BasisE eBasis = BAS_Plumb);

private:
    std::array<PositionC, 2> m_aoPositions;
    StringC m_strName;
    InfoPtrC m_spInfo;
};

/// Where a straight cuts a line. As a projection it describes the straight's start point, its horizontal offset being
/// measured along the straight.
class Intersect3DResultC : public Project3DResultC {
public:
    /// Signed, along the cutting straight from its start: in a cross section, the offset.
    ValueC GetCutDistance() const { return m_oCutDistance; }
    void SetCutDistance(ValueC oDistance) { m_oCutDistance = oDistance; }

private:
    ValueC m_oCutDistance;
};

using ProjectionPtrC = GMP::RefCountPtrC<Project3DResultC>;
using ProjectionCollectionC = CollectionC<ProjectionPtrC>;
using IntersectionPtrC = GMP::RefCountPtrC<Intersect3DResultC>;
using IntersectionCollectionC = CollectionC<IntersectionPtrC>;

} // namespace KSN
