#pragma once

#include "CNV_JobProperties.hpp"
#include "GMP_CircularArc.hpp"
#include "Model/CNV_AlignmentElm.hpp"

namespace CNV {

/// Where an element of the plan begins.
struct HzTangent {
    GMP::GeometryBaseC::GeometryTypeE eType =
        GMP::GeometryBaseC::GT_Unknown; ///< line, arc or clothoid; none at the end
    GMP::Point3DC oPoint;
    double dChainage = 0.0;
    double dRadius = 0.0; ///< positive clockwise; straight up to STRAIGHT_RADIUS
};

constexpr double STRAIGHT_RADIUS = 0.001;

/// Builds the plan of an alignment from its tangent points, given in the file's unit. It logs where a length is more
/// than 10 mm off its chainages. An element that cannot be built is logged and leaves a gap, after which the chainages
/// stay true.
class HorizontalAlignmentBuilderC {
public:
    HorizontalAlignmentBuilderC(AlignmentElmC& oAlignment, UTL::FileLengthUnitT eUnit);

    /// Begins a path.
    void AddFirstTangent(const HzTangent& oTangent);
    /// Builds the element from the last point to this one. A point at the same chainage replaces the last.
    bool AddTangent(const HzTangent& oTangent);
    /// Lets another element begin at the last point.
    void ChangeLastTangent(GMP::GeometryBaseC::GeometryTypeE eType, double dRadius);

private:
    HzTangent ToMetres(const HzTangent& oTangent) const;
    bool AddElement(const HzTangent& oEnd);
    bool AddArc(const HzTangent& oEnd, double dLength);
    bool AddClothoid(const HzTangent& oEnd, double dLength);
    bool AddReverseClothoids(const HzTangent& oEnd, double dLength);
    bool Append(const GMP::SegmentC& oSegment);
    void CheckSegmentLength(const GMP::SegmentC& oSegment, double dLength) const;

    AlignmentElmC& m_oAlignment;
    double m_dFactor;
    HzTangent m_oLast;
    /// Null until the path has its first element.
    GMP::PathC* m_poPath = nullptr;
};

/// The first part of an arc, or all of it, in equal pieces of less than 190 gon.
std::vector<GMP::CircularArcC> SplitArc(const GMP::CircularArcC& oArc, double dLength);

} // namespace CNV
