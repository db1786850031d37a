/*
 * Shifts, turns and re-anchors a segment by working on a separate state record, not on the segment
 * itself. After the input checks, that record is copied with GetData or built anew from the wanted
 * ends, then handed to Reshape, which commits it through Restore or puts the old state back.
 * Angles are radians counter-clockwise from the X axis, whereas a positive rotation turns
 * clockwise.
 */
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Numerics.hpp"
#include "GMP_Parabola2.hpp"
#include "MAT_Angle.hpp"

#include <cmath>

namespace GMP {
namespace {

/// A copy of the point at another plan position; it no longer stands on a job point.
Point3DC Moved(const Point3DC& oPoint, double dX, double dY)
{
    Point3DC oMoved = oPoint;
    oMoved.Set(dX, dY, oPoint.GetZ());
    oMoved.SetJobPointId(0);
    return oMoved;
}

/// Applies a plan mapping of local differences to every position a segment's state holds.
template <class MapT>
void MapPositions(SegmentDataC& oData, const MapT& fnMap)
{
    // Unset positions are skipped, so a third point that was never given stays that way.
    const auto fnPoint = [&](Point3DC& oPoint) {
        if (oPoint.HasPlanPosition())
            oPoint = fnMap(oPoint);
    };
    fnPoint(oData.oFrom);
    fnPoint(oData.oTo);
    fnPoint(oData.oThird);
    for (Point3DC& oInner : oData.aoInner)
        fnPoint(oInner);
}

/// The arc that leaves the start in the direction and reaches the end.
StatusE MakeTangentArc(const Point3DC& oStart, const Point3DC& oEnd, double dDirection, SegmentDataC& oData)
{
    const VectorC oChord = VectorC::Between(oStart.GetCoord(), oEnd.GetCoord());
    const double dChord = oChord.GetLength();
    // Counter-clockwise from the tangent to the chord, so a positive turn is a left-hand arc.
    const double dTurn = MAT::AngleDifference(oChord.GetDirection(), dDirection);
    // The turn is half the angle the arc sweeps, hence the factors of two below. From (0, 0) to
    // (10, 10) with direction 0 the chord is 14.14 and the turn 45 degrees, giving radius 10,
    // length 15.71 and a start radius of -10, negative for a left-hand arc.
    const double dSine = std::sin(dTurn);
    // Chord times sine is the end's offset from the tangent line. It vanishes when the end lies
    // straight ahead or straight behind, where no finite radius fits.
    if (!(dChord > POSITION_TOLERANCE) || std::abs(dChord * dSine) <= POSITION_TOLERANCE * POSITION_TOLERANCE)
        return GMP_NoArc;
    const double dRadius = dChord / (2.0 * std::abs(dSine));
    oData = {};
    oData.eType = GeometryBaseC::GT_CircularArcSegment;
    oData.oFrom = oStart;
    oData.oTo = oEnd;
    oData.dDirection = MAT::WrapAngle(dDirection);
    oData.dLength = 2.0 * std::abs(dTurn) * dRadius;
    oData.dStartRadius = dTurn < 0.0 ? dRadius : -dRadius;
    oData.eArcDefinition = AD_Radius;
    return GMP_OK;
}

/// The grade of a direction in a profile; undefined where it does not run forward.
double ToGrade(double dDirection)
{
    return std::cos(dDirection) > 0.0 ? std::tan(dDirection) : UNDEFINED;
}

} // namespace

bool SegmentC::Reshape(const SegmentDataC& oData)
{
    const SegmentDataC oOld = GetData();
    // The ends are replaced first, so Restore runs with the new ones in place. A changed type
    // skips that attempt and goes straight to the rollback.
    m_oFrom = oData.oFrom;
    m_oTo = oData.oTo;
    if (oData.eType == oOld.eType && Restore(oData))
        return true;
    m_oFrom = oOld.oFrom;
    m_oTo = oOld.oTo;
    Restore(oOld);
    return false;
}

StatusE SegmentC::Move(double dX, double dY)
{
    if (IsEmpty())
        return GMP_Empty;
    if (!IsFinite(dX) || !IsFinite(dY))
        return GMP_InvalidArgument;
    if (m_oFrom.IsGeographic())
        return GMP_BadSpatialReference;
    // A shift changes no direction, length, radius or grade, so mapping the positions is enough.
    SegmentDataC oData = GetData();
    MapPositions(oData, [&](const Point3DC& oPoint) { return Moved(oPoint, oPoint.GetX() + dX, oPoint.GetY() + dY); });
    return Reshape(oData) ? GMP_OK : GMP_InvalidArgument;
}

StatusE SegmentC::Rotate(const Point3DC& oPivot, double dAngle)
{
    if (IsEmpty())
        return GMP_Empty;
    if (!oPivot.HasPlanPosition() || !IsFinite(dAngle))
        return GMP_InvalidArgument;
    if (m_oFrom.IsGeographic())
        return GMP_BadSpatialReference;
    const double dCos = std::cos(dAngle);
    const double dSin = std::sin(dAngle);
    SegmentDataC oData = GetData();
    MapPositions(oData, [&](const Point3DC& oPoint) {
        const double dX = oPoint.GetX() - oPivot.GetX();
        const double dY = oPoint.GetY() - oPivot.GetY();
        // For a quarter turn, a point 1 to the right of the pivot lands 1 below it.
        return Moved(oPoint, oPivot.GetX() + dX * dCos + dY * dSin, oPivot.GetY() - dX * dSin + dY * dCos);
    });
    if (!IsUndefined(oData.dDirection))
        oData.dDirection = MAT::WrapAngle(oData.dDirection - dAngle);
    // Grades turn as angles: at 45 degrees, grades 0 and 1 become -1 and 0, a change of 1. The
    // parabola is rebuilt from the turned ends and that change. If either end would run backwards,
    // its grade is undefined and the rotation is refused.
    if (oData.eType == GT_Parabola2Segment) {
        const double dStart = ToGrade(std::atan(oData.dStartGrade) - dAngle);
        const double dEnd = ToGrade(std::atan(oData.dEndGrade) - dAngle);
        if (!IsFinite(dStart) || !IsFinite(dEnd))
            return GMP_InvalidArgument;
        Parabola2C oTurned;
        if (const StatusE eStatus = oTurned.Create(oData.oFrom, oData.oTo, 0.0, dEnd - dStart); eStatus != GMP_OK)
            return eStatus;
        oData = oTurned.GetData();
    }
    return Reshape(oData) ? GMP_OK : GMP_InvalidArgument;
}

// Rebuilds the segment from a new start to its present end, keeping the type. A line needs the
// direction only to be finite, an arc leaves along it, and a parabola takes its start grade from
// it.
StatusE SegmentC::StartAt(const Point3DC& oStart, double dDirection)
{
    if (IsEmpty())
        return GMP_Empty;
    if (!oStart.HasPlanPosition() || !IsFinite(dDirection))
        return GMP_InvalidArgument;
    if (m_oFrom.IsGeographic() || oStart.IsGeographic())
        return GMP_BadSpatialReference;
    SegmentDataC oData;
    switch (GetGeometryType()) {
    case GT_LineSegment: {
        LineC oLine;
        if (const StatusE eStatus = oLine.Create(oStart, m_oTo); eStatus != GMP_OK)
            return eStatus;
        oData = oLine.GetData();
        break;
    }
    case GT_CircularArcSegment:
        if (const StatusE eStatus = MakeTangentArc(oStart, m_oTo, dDirection, oData); eStatus != GMP_OK)
            return eStatus;
        break;
    case GT_Parabola2Segment: {
        const double dStartGrade = ToGrade(dDirection);
        const double dEndGrade = GetData().dEndGrade;
        if (!IsFinite(dStartGrade) || m_oTo.GetX() - oStart.GetX() <= POSITION_TOLERANCE)
            return GMP_InvalidArgument;
        // Nearly equal grades would leave almost nothing to divide by. A run of 100 from grade
        // 0.02 to -0.03 gives 100 / -0.05 = -2000.
        if (std::abs(dEndGrade - dStartGrade) <= 1e-12)
            return GMP_Misfit;
        Parabola2C oParabola;
        const double dK = (m_oTo.GetX() - oStart.GetX()) / (dEndGrade - dStartGrade);
        if (const StatusE eStatus = oParabola.Create(oStart, m_oTo, dK); eStatus != GMP_OK)
            return eStatus;
        oData = oParabola.GetData();
        break;
    }
    default: return GMP_InvalidArgument;
    }
    return Reshape(oData) ? GMP_OK : GMP_InvalidArgument;
}

} // namespace GMP
