/*
 * Computes a PI alignment in two independent ways that share only the clothoid series.
 * ComputePIAlignment works with unit vectors and one transition for all PIs, and checks nothing.
 * ComputeAndReadPIAlignment works with bearings: AppendGroup lays out each inner PI's transitions
 * and arc, handing the current point and bearing on to the next, and ReadRows then walks the
 * finished elements to recover the PIs, chainages and texts. A failed check anywhere on that
 * second path gives an empty result, not a partial one.
 */
#include "PIFloor.hpp"

#include <charconv>
#include <cmath>
#include <iterator>

namespace BEN {
namespace {

struct PlanVectorC {
    double dX;
    double dY;
};

// The points must be apart, since their distance is the divisor.
PlanVectorC UnitBetween(const PlanPointC& oFrom, const PlanPointC& oTo)
{
    const double dLength = std::hypot(oTo.dX - oFrom.dX, oTo.dY - oFrom.dY);
    return {(oTo.dX - oFrom.dX) / dLength, (oTo.dY - oFrom.dY) / dLength};
}

/// The end of a clothoid from the straight, along its start tangent and across to the side it turns, by the series
/// of the Fresnel integrals in its end turn: x = L Σ (−1)ⁿ θ²ⁿ / ((4n + 1)(2n)!), y = L Σ (−1)ⁿ θ²ⁿ⁺¹ / ((4n + 3)(2n +
/// 1)!).
PlanVectorC ClothoidEnd(double dLength, double dTurn)
{
    double dX = 0.0;
    double dY = 0.0;
    double dPower = 1.0; // θᵏ / k!
    // Even powers build the part along the tangent, odd ones the part across, with signs in pairs:
    // plus for k = 0 and 1, minus for 2 and 3. For a length of 60 and a turn of 0.1 the end lies
    // 59.940 along and 1.9986 across.
    for (int k = 0; k < 24; ++k) {
        const double dTerm = dPower / (2.0 * k + 1.0);
        const int nSign = (k / 2) % 2 == 0 ? 1 : -1;
        if (k % 2 == 0)
            dX += nSign * dTerm;
        else
            dY += nSign * dTerm;
        dPower *= dTurn / (k + 1.0);
    }
    return {dLength * dX, dLength * dY};
}

} // namespace

// Needs at least one PI. With one or two the loop is skipped and a single straight remains; with
// 10 it gives 4 * 8 + 1 = 33 segments.
std::vector<FloorSegmentC> ComputePIAlignment(const std::vector<PlanPointC>& aoPIs, double dRadius, double dTransition)
{
    std::vector<FloorSegmentC> aoSegments;
    aoSegments.reserve(4 * aoPIs.size());
    const double dTurn = dTransition / (2.0 * dRadius);
    const PlanVectorC oEnd = ClothoidEnd(dTransition, dTurn);
    // How far the transition moves the arc inwards from the tangent, and below how far along the
    // tangent the arc's centre lies from the transition's start. Radius 300 and length 60 give
    // 0.4998 and 29.990.
    const double dShift = oEnd.dY - dRadius * (1.0 - std::cos(dTurn));
    const double dAhead = oEnd.dX - dRadius * std::sin(dTurn);
    PlanPointC oFrom = aoPIs.front();
    for (std::size_t i = 1; i + 1 < aoPIs.size(); ++i) {
        const PlanVectorC oIn = UnitBetween(aoPIs[i - 1], aoPIs[i]);
        const PlanVectorC oOut = UnitBetween(aoPIs[i], aoPIs[i + 1]);
        const double dCross = oIn.dX * oOut.dY - oIn.dY * oOut.dX;
        const double dDeflection = std::atan2(std::abs(dCross), oIn.dX * oOut.dX + oIn.dY * oOut.dY);
        // With x east and y north a positive cross product is a turn to the left, so dSide is 1
        // for left here, the opposite of AppendGroup.
        const double dSide = dCross > 0.0 ? 1.0 : -1.0;
        // For PIs at (0, 0), (300, 800) and (0, 1600) the deflection is 0.7175 and the tangent
        // 300.4998 * 0.375 + 29.990 = 142.677.
        const double dTangent = (dRadius + dShift) * std::tan(dDeflection / 2.0) + dAhead;
        const PlanPointC& oPI = aoPIs[i];
        const PlanPointC oStart{oPI.dX - dTangent * oIn.dX, oPI.dY - dTangent * oIn.dY};
        const PlanPointC oEndOfEntry{oStart.dX + oEnd.dX * oIn.dX - dSide * oEnd.dY * oIn.dY,
                                     oStart.dY + oEnd.dX * oIn.dY + dSide * oEnd.dY * oIn.dX};
        const PlanPointC oFinish{oPI.dX + dTangent * oOut.dX, oPI.dY + dTangent * oOut.dY};
        // The exit mirrors the entry, so the same end is laid off backwards from the finish,
        // towards the same side.
        const PlanPointC oStartOfExit{oFinish.dX - oEnd.dX * oOut.dX - dSide * oEnd.dY * oOut.dY,
                                      oFinish.dY - oEnd.dX * oOut.dY + dSide * oEnd.dY * oOut.dX};
        aoSegments.push_back({oFrom, oStart, std::hypot(oStart.dX - oFrom.dX, oStart.dY - oFrom.dY)});
        aoSegments.push_back({oStart, oEndOfEntry, dTransition});
        // Each transition takes dTurn out of the deflection; the arc turns through the rest, here
        // 300 * (0.7175 - 0.2) = 155.26.
        aoSegments.push_back({oEndOfEntry, oStartOfExit, dRadius * (dDeflection - 2.0 * dTurn)});
        aoSegments.push_back({oStartOfExit, oFinish, dTransition});
        oFrom = oFinish;
    }
    const PlanPointC& oLast = aoPIs.back();
    aoSegments.push_back({oFrom, oLast, std::hypot(oLast.dX - oFrom.dX, oLast.dY - oFrom.dY)});
    return aoSegments;
}

} // namespace BEN

namespace BEN {
namespace {

constexpr double PI = 3.14159265358979323846;
// In radians, compared with differences of bearings; the tolerances below are compared with radii,
// coordinates and lengths.
constexpr double DIRECTION_TOL = 4.848e-06;
constexpr double VALUE_TOL = 0.0001;
constexpr double CLOSURE_TOL = 0.001;
constexpr double SHORTEST = 0.001;

/// Into [0, 2π).
double Wrap(double dAngle)
{
    if (dAngle >= 0.0 && dAngle < 2.0 * PI)
        return dAngle;
    // fmod keeps the sign of its first argument, so a negative rest needs one more full turn: -0.1
    // becomes 6.1832.
    const double dRest = std::fmod(dAngle, 2.0 * PI);
    return dRest < 0.0 ? dRest + 2.0 * PI : dRest;
}

/// Into [−π, π].
double Difference(double dFirst, double dSecond)
{
    const double dDifference = dFirst - dSecond;
    // Bearings on either side of north come out close together: 0.1 and 6.2 differ by 0.1832, not
    // by -6.1.
    return std::abs(dDifference) <= PI ? dDifference : std::remainder(dDifference, 2.0 * PI);
}

// Sense matters: a bearing and its reverse are not along each other.
bool Along(double dBearing, double dOther)
{
    return std::abs(Difference(dBearing, dOther)) < DIRECTION_TOL;
}

double BearingBetween(const PlanPointC& oFrom, const PlanPointC& oTo)
{
    // East goes first into atan2, which turns the angle into one clockwise from north: due east
    // gives π/2.
    return Wrap(std::atan2(oTo.dX - oFrom.dX, oTo.dY - oFrom.dY));
}

double Distance(const PlanPointC& oFrom, const PlanPointC& oTo)
{
    return std::hypot(oTo.dX - oFrom.dX, oTo.dY - oFrom.dY);
}

/// dAlong on the bearing from oFrom, and dRight square to it.
PlanPointC Offset(const PlanPointC& oFrom, double dBearing, double dAlong, double dRight)
{
    // Ahead is (sin, cos) and right is (cos, -sin). Negative distances go back or to the left,
    // which the callers use for tangents and left turns.
    const double dSin = std::sin(dBearing);
    const double dCos = std::cos(dBearing);
    return {oFrom.dX + dAlong * dSin + dRight * dCos, oFrom.dY + dAlong * dCos - dRight * dSin};
}

/// The list's own tangent lengths of a group, from the approximate shifts of its transitions.
PlanVectorC TangentLengths(double dR, double dL1, double dL2, double dDelta)
{
    const double dTau1 = dL1 / (2.0 * dR);
    const double dTau2 = dL2 / (2.0 * dR);
    const double dDeg1 = dTau1 * 180.0 / PI;
    const double dDeg2 = dTau2 * 180.0 / PI;
    // Keep these approximations apart from ClothoidEnd: for radius 300 and length 60 this gives
    // 1.99858 where the series gives 1.99857, and the results are compared with the list's to
    // 1e-7.
    const double dY1 = (dL1 / 100.0) * (0.58178 * dDeg1 - 1.2659e-05 * dDeg1 * dDeg1 * dDeg1);
    const double dY2 = (dL2 / 100.0) * (0.58178 * dDeg2 - 1.2659e-05 * dDeg2 * dDeg2 * dDeg2);
    const double dP1 = dY1 - dR * (1.0 - std::cos(dTau1));
    const double dP2 = dY2 - dR * (1.0 - std::cos(dTau2));
    const double dK1Rate = 20000.0 * dDeg1 / (dL1 * dL1);
    const double dK2Rate = 20000.0 * dDeg2 / (dL2 * dL2);
    const double dK1 = 0.5 * dL1 - 0.000127 * dK1Rate * dK1Rate * std::pow(dL1 / 100.0, 5);
    const double dK2 = 0.5 * dL2 - 0.000127 * dK2Rate * dK2Rate * std::pow(dL2 / 100.0, 5);
    // Each tangent takes the other side's shift over the sine and its own over the tangent. With
    // equal transitions this comes down to (dR + dP1) * tan(dDelta / 2) + dK1, the form in
    // ComputePIAlignment.
    return {(dR + dP2) / std::sin(dDelta) - (dR + dP1) / std::tan(dDelta) + dK1,
            (dR + dP1) / std::sin(dDelta) - (dR + dP2) / std::tan(dDelta) + dK2};
}

/// The transitions and arc of an inner PI, appended after a straight from the current point. False if the group
/// cannot be made or does not close at the PI's other tangent.
bool AppendGroup(std::vector<FloorElementC>& aoElements, PlanPointC& oCurrent, double& dGroupEnd,
                 const FloorPIC& oBefore, const FloorPIC& oPI, const FloorPIC& oAfter)
{
    const double dIn = BearingBetween(oBefore.oAt, oPI.oAt);
    const double dOut = BearingBetween(oPI.oAt, oAfter.oAt);
    const double dTurn = Difference(dOut, dIn);
    const bool bClockwise = dTurn > 0.0;
    const double dSide = bClockwise ? 1.0 : -1.0;
    const double dDelta = std::abs(dTurn);
    const double dR = oPI.dRadius;
    const double dL1 = oPI.dLengthIn;
    const double dL2 = oPI.dLengthOut;
    // Written as negated comparisons so that NaN fails as well. An inner PI in line with its
    // neighbours has no deflection and fails here.
    if (!(dR > 0.0) || !(dL1 > 0.0) || !(dL2 > 0.0) || !(dDelta > 0.0))
        return false;
    const double dTau1 = dL1 / (2.0 * dR);
    const double dTau2 = dL2 / (2.0 * dR);
    // The transitions may not use up the whole deflection: 0.15 with two turns of 0.1 leaves -0.05
    // and fails.
    const double dArc = dDelta - dTau1 - dTau2;
    if (!(dArc > 0.0))
        return false;
    const PlanVectorC oTangents = TangentLengths(dR, dL1, dL2, dDelta);
    const PlanPointC oStart = Offset(oPI.oAt, dIn, -oTangents.dX, 0.0);
    const PlanVectorC oEntry = ClothoidEnd(dL1, dTau1);
    const PlanPointC oEntryEnd = Offset(oStart, dIn, oEntry.dX, dSide * oEntry.dY);
    const double dArcStart = Wrap(dIn + dSide * dTau1);
    // Crosses the arc by its chord, which runs on the bearing halfway through the turn: an arc of
    // 155.26 at radius 300 has a chord of 153.54.
    const PlanPointC oArcEnd =
        Offset(oEntryEnd, Wrap(dArcStart + dSide * dArc / 2.0), 2.0 * dR * std::sin(dArc / 2.0), 0.0);
    const double dExitStart = Wrap(dArcStart + dSide * dArc);
    const double dExitEnd = Wrap(dExitStart + dSide * dTau2);
    const PlanVectorC oExit = ClothoidEnd(dL2, dTau2);
    // The series starts at the straight, but the exit is run from the arc, so the offset across
    // changes sign and is taken from the bearing at its end.
    const PlanPointC oExitEnd = Offset(oArcEnd, dExitEnd, oExit.dX, -dSide * oExit.dY);
    const PlanPointC oClosure = Offset(oPI.oAt, dOut, oTangents.dY, 0.0);
    // The layout started from the entry tangent alone; meeting the exit tangent's end shows that
    // the approximate tangents and the series agree.
    if (!(std::abs(oExitEnd.dX - oClosure.dX) < CLOSURE_TOL) || !(std::abs(oExitEnd.dY - oClosure.dY) < CLOSURE_TOL))
        return false;
    // The straight into the group runs along its tangent, and out of the group before it.
    const double dStraight = Distance(oCurrent, oStart);
    // Groups may touch: a gap below SHORTEST gets no straight. Where groups overlap by more, the
    // bearing to oStart points backwards and Along refuses it.
    if (dStraight >= SHORTEST) {
        const double dBearing = BearingBetween(oCurrent, oStart);
        if (!Along(dBearing, dIn) || (dGroupEnd >= 0.0 && !Along(dBearing, dGroupEnd)))
            return false;
        aoElements.push_back({FloorElementC::FE_Straight, oCurrent, oStart, dBearing, dBearing, dStraight, 0.0, false});
    }
    aoElements.push_back({FloorElementC::FE_Entry, oStart, oEntryEnd, dIn, dArcStart, dL1, dR, bClockwise});
    aoElements.push_back({FloorElementC::FE_Arc, oEntryEnd, oArcEnd, dArcStart, dExitStart, dR * dArc, dR, bClockwise});
    aoElements.push_back({FloorElementC::FE_Exit, oArcEnd, oExitEnd, dExitStart, dExitEnd, dL2, dR, bClockwise});
    // The next group starts from the end reached by the series, not from the closure point, so the
    // elements join without a gap.
    oCurrent = oExitEnd;
    dGroupEnd = dExitEnd;
    return true;
}

std::string AsText(double dValue)
{
    char acText[32];
    const auto oEnd = std::to_chars(std::begin(acText), std::end(acText), dValue, std::chars_format::fixed, 3);
    // to_chars writes no terminating zero, so the string is taken from the two pointers; 1234.5
    // becomes "1234.500".
    return {std::begin(acText), oEnd.ptr};
}

FloorRowC PlainRow(const PlanPointC& oAt, double dChainage)
{
    return {false, oAt, 0.0, 0.0, 0.0, 0.0, 0.0, dChainage, AsText(dChainage), {}};
}

/// The row of a transition, arc and transition, checked as the list checks them; bCurve false if they are not one.
FloorRowC GroupRow(const FloorElementC& oEntry, const FloorElementC& oArc, const FloorElementC& oExit, double dChainage)
{
    // Starts as a refused row, so that each early return reports failure through bCurve.
    FloorRowC oRow{false, {}, 0.0, 0.0, 0.0, 0.0, 0.0, dChainage, AsText(dChainage), {}};
    const bool bKinds = oEntry.eKind == FloorElementC::FE_Entry && oArc.eKind == FloorElementC::FE_Arc &&
                        oExit.eKind == FloorElementC::FE_Exit;
    const double dR = oArc.dRadius;
    if (!bKinds || !(dR > 0.0) || !(oEntry.dLength > 0.0) || !(oExit.dLength > 0.0) ||
        std::abs(oEntry.dRadius - oExit.dRadius) >= VALUE_TOL || std::abs(oEntry.dRadius - dR) >= VALUE_TOL ||
        oEntry.bClockwise != oExit.bClockwise || oEntry.bClockwise != oArc.bClockwise ||
        !Along(oEntry.dEndBearing, oArc.dStartBearing) || !Along(oArc.dEndBearing, oExit.dStartBearing))
        return oRow;
    // The deflection comes back from the lengths alone: 60 / 600 + 155.26 / 300 + 60 / 600 =
    // 0.7175.
    const double dDelta = oEntry.dLength / (2.0 * dR) + oArc.dLength / dR + oExit.dLength / (2.0 * dR);
    const PlanVectorC oTangents = TangentLengths(dR, oEntry.dLength, oExit.dLength, dDelta);
    // The PI is found forwards from the entry's start and backwards from the exit's end; the two
    // must meet, and the first is kept.
    const PlanPointC oFromEntry = Offset(oEntry.oFrom, oEntry.dStartBearing, oTangents.dX, 0.0);
    const PlanPointC oFromExit = Offset(oExit.oTo, Wrap(oExit.dEndBearing + PI), oTangents.dY, 0.0);
    if (!(std::abs(oFromEntry.dX - oFromExit.dX) < CLOSURE_TOL) ||
        !(std::abs(oFromEntry.dY - oFromExit.dY) < CLOSURE_TOL))
        return oRow;
    oRow.bCurve = true;
    oRow.oPI = oFromEntry;
    oRow.dRadius = dR;
    oRow.dLengthIn = oEntry.dLength;
    oRow.dLengthOut = oExit.dLength;
    // The clothoid parameter: a length of 60 at radius 300 gives 134.164.
    oRow.dParamIn = std::sqrt(oEntry.dLength * dR);
    oRow.dParamOut = std::sqrt(oExit.dLength * dR);
    return oRow;
}

/// The rows read back: a plain one at the start, one for each group of transition, arc and transition, a plain one
/// at each corner where the alignment is not tangential, and one at the end. False if a group is not one.
bool ReadRows(const std::vector<FloorElementC>& aoElements, double dStartChainage, std::vector<FloorRowC>& aoRows)
{
    double dChainage = dStartChainage;
    aoRows.push_back(PlainRow(aoElements.front().oFrom, dChainage));
    for (std::size_t i = 0; i < aoElements.size();) {
        const FloorElementC& oElement = aoElements[i];
        // A break in bearing gets its own row at the current chainage; the element after it is
        // then handled as usual.
        if (i > 0 && !Along(aoElements[i - 1].dEndBearing, oElement.dStartBearing))
            aoRows.push_back(PlainRow(oElement.oFrom, dChainage));
        if (oElement.eKind == FloorElementC::FE_Straight) {
            dChainage += oElement.dLength;
            ++i;
            continue;
        }
        // A group takes three elements, so i + 2 must still be a valid index before they are read.
        if (i + 2 >= aoElements.size())
            return false;
        aoRows.push_back(GroupRow(oElement, aoElements[i + 1], aoElements[i + 2], dChainage));
        if (!aoRows.back().bCurve)
            return false;
        dChainage += oElement.dLength + aoElements[i + 1].dLength + aoElements[i + 2].dLength;
        i += 3;
    }
    aoRows.push_back(PlainRow(aoElements.back().oTo, dChainage));
    // Runs from PI to PI and starts at zero whatever the start chainage. In the example above the
    // second row has PI station 854.400 but chainage 711.723, where its entry begins.
    double dDistance = 0.0;
    for (std::size_t i = 0; i < aoRows.size(); ++i) {
        if (i > 0)
            dDistance += Distance(aoRows[i - 1].oPI, aoRows[i].oPI);
        aoRows[i].strPIStation = AsText(dDistance);
    }
    return true;
}

} // namespace

FloorAlignmentC ComputeAndReadPIAlignment(const std::vector<FloorPIC>& aoPIs, double dStartChainage)
{
    FloorAlignmentC oAlignment;
    if (aoPIs.size() < 2)
        return {};
    oAlignment.aoElements.reserve(4 * aoPIs.size());
    oAlignment.aoRows.reserve(aoPIs.size());
    PlanPointC oCurrent = aoPIs.front().oAt;
    // Negative means that no group has been laid yet; wrapped bearings are never negative.
    double dGroupEnd = -1.0;
    for (std::size_t i = 1; i + 1 < aoPIs.size(); ++i)
        if (!AppendGroup(oAlignment.aoElements, oCurrent, dGroupEnd, aoPIs[i - 1], aoPIs[i], aoPIs[i + 1]))
            return {};
    const PlanPointC& oLast = aoPIs.back().oAt;
    const double dStraight = Distance(oCurrent, oLast);
    // With only two PIs this is the whole alignment, read back as two plain rows.
    if (dStraight >= SHORTEST) {
        const double dBearing = BearingBetween(oCurrent, oLast);
        if (dGroupEnd >= 0.0 && !Along(dBearing, dGroupEnd))
            return {};
        oAlignment.aoElements.push_back(
            {FloorElementC::FE_Straight, oCurrent, oLast, dBearing, dBearing, dStraight, 0.0, false});
    }
    // Two PIs at the same place leave no elements, and ReadRows needs at least one for its first
    // and last rows.
    if (oAlignment.aoElements.empty() || !ReadRows(oAlignment.aoElements, dStartChainage, oAlignment.aoRows))
        return {};
    return oAlignment;
}

} // namespace BEN
