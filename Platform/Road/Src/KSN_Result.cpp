/*
 * Maps curve geometry to the element types of an alignment's pieces, and turns a result's base
 * point and offsets into a point or blanks the half of them that belongs to one alignment.
 */
#include "KSN_Result.hpp"

#include "GMP_TransitionCurve.hpp"

namespace KSN {

ElementTypeE GetElementType(const GMP::SegmentC& oSegment)
{
    // The four types of each transition stand in the order of the sub-types.
    const auto fnTransition = [&](ElementTypeE eFullEntry) {
        // The cast holds because the switch below calls this for the three transition geometries
        // alone.
        const auto eSubType = static_cast<const GMP::TransitionCurveC&>(oSegment).GetSpiralSubType();
        if (eSubType == GMP::TransitionCurveC::ST_None)
            return ET_Unknown;
        return static_cast<ElementTypeE>(eFullEntry + (eSubType - GMP::TransitionCurveC::ST_FullEntry));
    };
    switch (oSegment.GetGeometryType()) {
    case GMP::GeometryBaseC::GT_LineSegment: return ET_Straight;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return ET_Arc;
    case GMP::GeometryBaseC::GT_ClothoidSegment: return fnTransition(ET_ClothoidIn);
    case GMP::GeometryBaseC::GT_Parabola3Segment: return fnTransition(ET_CubicIn);
    case GMP::GeometryBaseC::GT_BlossSegment: return fnTransition(ET_BlossIn);
    case GMP::GeometryBaseC::GT_MultipointCurveSegment: return ET_Multipoint;
    case GMP::GeometryBaseC::GT_Parabola2Segment: return ET_Parabola;
    default: return ET_Unknown;
    }
}

GMP::Point3DC Project3DResultC::GetPoint() const
{
    // An offset that is not set counts as 0, so the point stays on the base point in that
    // direction.
    GMP::Point3DC oPoint =
        GetPointAt(GetBasePt(), GetDirection(ALN_Horizontal), 0.0, GetOffset(ALN_Horizontal).GetOr(0.0));
    oPoint.SetZ(oPoint.GetZ() + GetOffset(ALN_Vertical).GetOr(0.0));
    return oPoint;
}

void Project3DResultC::DropValues(AlignmentE eAlignment, BasisE eBasis)
{
    // The status is carried over from the old values; the rest returns to its defaults.
    GetValues(eAlignment, eBasis) = {.eStatus = GetExtStatus(eAlignment, eBasis)};
    PositionC& oPosition = GetPosition(eBasis);
    if (eAlignment == ALN_Vertical) {
        oPosition.oBasePt.SetZ(UNDEFINED);
        return;
    }
    // The height belongs to the vertical alignment and is put back unchanged, while the distance
    // goes with the plan position.
    oPosition.oBasePt.Set(UNDEFINED, UNDEFINED, oPosition.oBasePt.GetZ());
    oPosition.oDistance.SetEmpty();
}

} // namespace KSN
