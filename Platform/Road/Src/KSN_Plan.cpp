/*
 * Lays the paths of a curve end to end over one distance and answers where a point has its feet,
 * where a straight cut crosses and what the pose is at a distance. The constructor adds the
 * pieces, bridges gaps between them, and then builds a tree of circles and direction fans over all
 * of them. FindFeet and FindCrossings walk that tree, skip runs that cannot contribute, and
 * collect candidates from pieces, joints and the extensions beyond both ends. Tidy then orders
 * them and removes doubles. Starts, ends and reaches are held in step with the pieces, by the same
 * index.
 */
#include "KSN_Plan.hpp"

#include "MAT_Angle.hpp"

#include <algorithm>

namespace KSN {
namespace {

// Compared with the sine of the angle between two directions.
constexpr double PARALLEL = 1e-12;
/// A run of no more pieces than this has no node of its own: its pieces lie side by side, tested one by one.
constexpr std::size_t FEW_PIECES = 4;

// Distance and position must both agree: a gap may take up no distance and yet lead to another
// point, so the distance alone would merge its two sides.
bool AreSame(const PlaceC& oFirst, const PlaceC& oSecond)
{
    // Beside the end of a path, its own solution and that of the gap's bridge are one.
    const bool bMixed = (oFirst.eStatus == EXT_Gap) != (oSecond.eStatus == EXT_Gap);
    const double dTolerance = bMixed ? 2.0 * END_TOLERANCE : 2.0 * JOINT_TOLERANCE;
    return std::abs(oFirst.dDistance - oSecond.dDistance) <= dTolerance &&
           std::hypot(oFirst.oPose.dX - oSecond.oPose.dX, oFirst.oPose.dY - oSecond.oPose.dY) <=
               (bMixed ? dTolerance : GMP::JOIN_TOLERANCE);
}

/// Orders the places and keeps one of those that two pieces found at their joint: the later, unless it is a gap's.
std::vector<PlaceC> Tidy(std::vector<PlaceC> aoPlaces)
{
    if (aoPlaces.size() < 2)
        return aoPlaces;
    std::ranges::stable_sort(aoPlaces, {},
                             [](const PlaceC& oPlace) { return std::pair(oPlace.ulElement, oPlace.dDistance); });
    std::size_t ulKept = 0;
    // Compacts in place, each place being compared with the last one kept. A foot found at 50 by
    // two elements that meet there ends up once, on the later element.
    for (const PlaceC& oPlace : aoPlaces) {
        if (ulKept == 0 || !AreSame(aoPlaces[ulKept - 1], oPlace))
            aoPlaces[ulKept++] = oPlace;
        else if (oPlace.eStatus != EXT_Gap)
            aoPlaces[ulKept - 1] = oPlace;
    }
    aoPlaces.resize(ulKept);
    return aoPlaces;
}

} // namespace

// Cosine and sine are worked out once here, since the searches use them for every joint they
// visit.
PlanC::EndC::EndC(const GMP::PoseC& oAt) : oPose(oAt), dCos(std::cos(oAt.dDirection)), dSin(std::sin(oAt.dDirection)) {}

// How far along its tangent this end meets the straight, negative if behind. An end 3 to the left
// of a straight heading east, itself heading north, has a sine of 1 and gives -3. Parallel
// directions give the undefined double, which fails the callers' comparisons.
double PlanC::EndC::GetAheadTo(const EndC& oStraight) const
{
    const double dSine = oStraight.dCos * dSin - oStraight.dSin * dCos;
    return std::abs(dSine) > PARALLEL ? -oStraight.GetLeft(oPose.dX, oPose.dY) / dSine : UNDEFINED;
}

// The smallest circle round both circles, and the fan that spans both fans. Where one circle lies
// within the other, the larger is kept as it is.
PlanC::NodeC PlanC::NodeC::Join(const NodeC& oFirst, const NodeC& oSecond)
{
    const ReachC& oOne = oFirst.oReach;
    const ReachC& oOther = oSecond.oReach;
    NodeC oNode = oOne.dRadius > oOther.dRadius ? oFirst : oSecond;
    const double dApart = std::hypot(oOther.dX - oOne.dX, oOther.dY - oOne.dY);
    if (dApart > std::abs(oOne.dRadius - oOther.dRadius)) {
        // Radii of 2 and 3 with centres 7 apart give a radius of 6 and a share of 4/7, so the
        // centre lies 4 from the first. The distance is not 0 here, as it exceeds a difference of
        // radii.
        oNode.oReach.dRadius = (dApart + oOne.dRadius + oOther.dRadius) / 2.0;
        const double dShare = (oNode.oReach.dRadius - oOne.dRadius) / dApart;
        oNode.oReach.dX = std::lerp(oOne.dX, oOther.dX, dShare);
        oNode.oReach.dY = std::lerp(oOne.dY, oOther.dY, dShare);
    }
    oNode.dLowDirection = std::min(oFirst.dLowDirection, oSecond.dLowDirection);
    oNode.dHighDirection = std::max(oFirst.dHighDirection, oSecond.dHighDirection);
    return oNode;
}

void PlanC::NodeC::SpreadFan()
{
    const double dMiddle = (dLowDirection + dHighDirection) / 2.0;
    // From a quarter turn on, some tangent in the fan is square to any point. The cap keeps the
    // cosine from turning negative, and MayHoldFoot then lets every point pass.
    const double dHalfFan = std::min(dHighDirection - dMiddle, MAT::HALF_PI);
    oReach.dMiddleCos = std::cos(dMiddle);
    oReach.dMiddleSin = std::sin(dMiddle);
    oReach.dHalfFanCos = std::cos(dHalfFan);
    oReach.dHalfFanSin = std::sin(dHalfFan);
}

// Takes the least component the point can have along a tangent of the fan. With radius 5 and no
// fan, a point 8 along is ruled out; with a half fan of 30 degrees and the point also 10 across,
// 6.93 - 5 = 1.93 lets it pass. A pass only means that the pieces have to be asked.
bool PlanC::ReachC::MayHoldFoot(double dPointX, double dPointY) const
{
    // Along the tangent at a foot, the point is no farther from the circle's centre than the radius.
    const double dAlong = std::abs((dPointX - dX) * dMiddleCos + (dPointY - dY) * dMiddleSin);
    const double dAcross = std::abs((dPointY - dY) * dMiddleCos - (dPointX - dX) * dMiddleSin);
    return dAlong * dHalfFanCos - dAcross * dHalfFanSin <= dRadius;
}

PlanC::PlanC(const GMP::PolycurveC& oCurve, const std::vector<double>& adPartStations)
{
    double dJumped = 0.0;
    for (std::size_t ulPath = 0; ulPath < oCurve.GetPathCount(); ++ulPath) {
        const double dReached = IsEmpty() ? 0.0 : m_aoPieces.back().dEnd;
        // How far the path's station lies beyond the distance reached, counted from the first
        // station and without earlier jumps. Stations 1000 and 1150 with a first path 100 long
        // give 50, a gap; with 1080 instead of 1150 the result is -20, a jump.
        const double dGap =
            adPartStations.empty() ? 0.0 : adPartStations[ulPath] - adPartStations[0] - dJumped - dReached;
        // Distance never runs backwards, so stations that do are recorded as a jump and the path
        // follows on directly. So is a lead before the first piece, where there is nothing to
        // bridge from.
        if (dGap < -END_TOLERANCE || (IsEmpty() && dGap > 0.0)) {
            m_aoJumps.push_back({dReached, dGap});
            dJumped += dGap;
        }
        AddPath(*oCurve.GetPath(ulPath), ulPath, dReached + (dGap > END_TOLERANCE && !IsEmpty() ? dGap : 0.0));
    }
    // Gaps get their ends as well, so that one index serves pieces, starts and ends.
    for (const PieceC& oPiece : m_aoPieces) {
        m_aoStarts.emplace_back(oPiece.spSegment->GetPose(0.0));
        m_aoEnds.emplace_back(oPiece.spSegment->GetPose(oPiece.spSegment->GetLength()));
    }
    IndexPieces();
    if (IsEmpty())
        return;
    // JoinRun writes the reaches by index, so they need their full size before the tree is built.
    m_aoReaches.resize(m_aoPieces.size());
    m_oRoot = BuildTree(MakeLeaves(), 0, m_aoPieces.size()).oReach;
}

// Puts a bridge before a piece that is apart from the last one in position, in distance or in
// both. A bridge in position alone starts and ends at the same distance, though it has a length.
void PlanC::AddPath(const GMP::PathC& oPath, std::size_t ulPath, double dStart)
{
    for (const GMP::SegmentPtrC& spSegment : oPath.GetSegments())
        for (const GMP::SegmentPtrC& spPiece : Split(spSegment)) {
            if (!IsEmpty()) {
                const PieceC& oLast = m_aoPieces.back();
                const GMP::Point3DC& oEnd = oLast.spSegment->GetToPoint();
                const auto spBridge = GMP::MakeCounted<GMP::LineC>(oEnd, spPiece->GetFromPoint());
                const bool bApart = spBridge->GetLength() > GMP::JOIN_TOLERANCE;
                // The ends coincide and only the distance jumps. A line between them would have no
                // direction, so the bridge takes the one in which the last piece ends.
                if (!bApart && dStart > oLast.dEnd)
                    spBridge->Create(oEnd, oLast.spSegment->GetEndDirection(), 0.0);
                if (bApart || dStart > oLast.dEnd)
                    AddPiece(spBridge, oLast.dEnd, dStart, nullptr, m_aoElements.back().ulPathIndex);
            }
            AddPiece(spPiece, dStart, dStart + spPiece->GetLength(), spSegment, ulPath);
            dStart = m_aoPieces.back().dEnd;
        }
}

// Joins the heights at the ends of each piece by a straight grade over its distance. Gaps and
// pieces without extent are left out.
GMP::Polyline2DC PlanC::GetVertexProfile() const
{
    GMP::Polyline2DC oProfile;
    for (std::size_t i = 0; i < m_aoPieces.size(); ++i) {
        const PieceC& oPiece = m_aoPieces[i];
        const GMP::LineC oGrade(GMP::Point3DC(oPiece.dStart, oPiece.spSegment->GetFromPoint().GetZ()),
                                GMP::Point3DC(oPiece.dEnd, oPiece.spSegment->GetToPoint().GetZ()));
        if (!IsGap(i) && !oGrade.IsEmpty())
            oProfile.AddSegment(oGrade);
    }
    return oProfile;
}

// A circle about the middle of a piece with half its length as radius holds all of it, however it
// bends. The margin adds the cracks at joints and the tolerance at path ends, so that the tree
// does not skip a piece whose joint has a solution.
std::vector<PlanC::NodeC> PlanC::MakeLeaves() const
{
    constexpr double MARGIN = 2.0 * GMP::JOIN_TOLERANCE + END_TOLERANCE;
    std::vector<NodeC> aoLeaves;
    double dBefore = m_aoStarts.front().oPose.dDirection;
    for (std::size_t i = 0; i < m_aoPieces.size(); ++i) {
        const double dHalf = m_aoPieces[i].spSegment->GetLength() / 2.0;
        const GMP::PoseC oMiddle = m_aoPieces[i].spSegment->GetPose(dHalf);
        // Directions run on without wrapping, so that the fan of a run of pieces is one interval.
        const double dStart = dBefore + MAT::AngleDifference(m_aoStarts[i].oPose.dDirection, dBefore);
        // The turn within a piece is the plain difference, so it relies on GetPose letting the
        // direction run on. AngleDifference could not tell a turn of 270 degrees from one of -90.
        const double dEnd = dStart + m_aoEnds[i].oPose.dDirection - m_aoStarts[i].oPose.dDirection;
        // The direction before the piece belongs to its fan, since the corner at its start is
        // searched together with it.
        aoLeaves.push_back({{.dX = oMiddle.dX, .dY = oMiddle.dY, .dRadius = dHalf + MARGIN},
                            std::min({dBefore, dStart, dEnd}),
                            std::max({dBefore, dStart, dEnd})});
        dBefore = dEnd;
    }
    return aoLeaves;
}

// Joins a short run without storing a node for it. Only the reaches of the single pieces are
// written, for SearchWithin to test one by one.
PlanC::NodeC PlanC::JoinRun(const std::vector<NodeC>& aoLeaves, std::size_t ulFirst, std::size_t ulCount)
{
    if (ulCount == 1) {
        NodeC oLeaf = aoLeaves[ulFirst];
        oLeaf.SpreadFan();
        m_aoReaches[ulFirst] = oLeaf.oReach;
        return oLeaf;
    }
    const std::size_t ulHalf = ulCount / 2;
    NodeC oNode =
        NodeC::Join(JoinRun(aoLeaves, ulFirst, ulHalf), JoinRun(aoLeaves, ulFirst + ulHalf, ulCount - ulHalf));
    oNode.SpreadFan();
    return oNode;
}

// Nodes are numbered in the order of the descent, so the first half's node follows its parent and
// only the second's has to be stored. Ten pieces give node 0 with node 1 for the first five and
// node 2 for the rest.
PlanC::NodeC PlanC::BuildTree(const std::vector<NodeC>& aoLeaves, std::size_t ulFirst, std::size_t ulCount)
{
    if (ulCount <= FEW_PIECES)
        return JoinRun(aoLeaves, ulFirst, ulCount);
    const std::size_t ulHalf = ulCount / 2;
    // An index and not a reference, because the calls below append to the vector and may move it.
    const std::size_t ulNode = m_aoHalves.size();
    m_aoHalves.emplace_back();
    const NodeC oFirst = BuildTree(aoLeaves, ulFirst, ulHalf);
    m_aoHalves[ulNode].ulSecond = m_aoHalves.size();
    const NodeC oSecond = BuildTree(aoLeaves, ulFirst + ulHalf, ulCount - ulHalf);
    m_aoHalves[ulNode].oFirst = oFirst.oReach;
    m_aoHalves[ulNode].oSecond = oSecond.oReach;
    NodeC oNode = NodeC::Join(oFirst, oSecond);
    oNode.SpreadFan();
    return oNode;
}

// Calls the visitor, in ascending order, for each piece whose own reach and those of all runs
// above it pass the test.
template <class TestT, class VisitT>
void PlanC::Search(const TestT& fnTest, const VisitT& fnVisit) const
{
    if (!m_aoPieces.empty() && fnTest(m_oRoot))
        SearchWithin(0, 0, m_aoPieces.size(), fnTest, fnVisit);
}

// Only a hint to the processor, without effect on what is found.
void PlanC::Prefetch(std::size_t ulNode, std::size_t ulFirst, std::size_t ulCount) const
{
    if (ulCount > FEW_PIECES) {
        __builtin_prefetch(&m_aoHalves[ulNode]);
        return;
    }
    for (std::size_t ulPiece = ulFirst; ulPiece < ulFirst + ulCount; ulPiece += 2)
        __builtin_prefetch(&m_aoReaches[ulPiece]);
}

template <class TestT, class VisitT>
void PlanC::SearchWithin(std::size_t ulNode, std::size_t ulFirst, std::size_t ulCount, const TestT& fnTest,
                         const VisitT& fnVisit) const
{
    if (ulCount <= FEW_PIECES) {
        for (std::size_t ulPiece = ulFirst; ulPiece < ulFirst + ulCount; ++ulPiece)
            if (fnTest(m_aoReaches[ulPiece]))
                fnVisit(ulPiece);
        return;
    }
    const HalvesC& oHalves = m_aoHalves[ulNode];
    // The runs are not stored in the nodes, so the halving here must match that of BuildTree
    // exactly.
    const std::size_t ulHalf = ulCount / 2;
    const bool bSecond = fnTest(oHalves.oSecond);
    // The second half's reaches lie far from here: they are fetched while the first half is searched.
    if (bSecond)
        Prefetch(oHalves.ulSecond, ulFirst + ulHalf, ulCount - ulHalf);
    if (fnTest(oHalves.oFirst))
        SearchWithin(ulNode + 1, ulFirst, ulHalf, fnTest, fnVisit);
    if (bSecond)
        SearchWithin(oHalves.ulSecond, ulFirst + ulHalf, ulCount - ulHalf, fnTest, fnVisit);
}

PlaceC PlanC::OnPiece(std::size_t ulPiece, double dAlong) const
{
    const PieceC& oPiece = m_aoPieces[ulPiece];
    const GMP::PoseC oPose = oPiece.spSegment->GetPose(dAlong);
    if (!IsGap(ulPiece))
        return {oPiece.dStart + dAlong, oPose, oPiece.ulElement, EXT_None};
    // A gap's distance is not tied to the bridge's length: 1 m along a bridge of 4 m between 100
    // and 150 is 112.5. At 0 the division is avoided, as the bridge may have no length.
    const double dShare = dAlong > 0.0 ? dAlong / oPiece.spSegment->GetLength() : 0.0;
    return {std::lerp(oPiece.dStart, oPiece.dEnd, dShare), oPose, oPiece.ulElement, EXT_Gap};
}

PlaceC PlanC::OnPieceEnd(std::size_t ulPiece, bool bAtEnd) const
{
    return OnPiece(ulPiece, bAtEnd ? m_aoPieces[ulPiece].spSegment->GetLength() : 0.0);
}

// Follows the tangent from the nearer end. Within the end tolerance the status is still that of
// the line, and so the curvature is kept. Piece 0 will do for the status, since the first piece is
// never a gap.
PlaceC PlanC::OnExtension(double dDistance) const
{
    const bool bBefore = dDistance < 0.0;
    const EndC& oEnd = bBefore ? m_aoStarts.front() : m_aoEnds.back();
    const double dAhead = bBefore ? dDistance : dDistance - GetEnd();
    const ExtStatusE eStatus = GetStatus(0, dDistance, END_TOLERANCE);
    return {dDistance,
            {oEnd.oPose.dX + dAhead * oEnd.dCos, oEnd.oPose.dY + dAhead * oEnd.dSin, oEnd.oPose.dDirection,
             eStatus == EXT_None ? oEnd.oPose.dCurvature : 0.0},
            bBefore ? 0 : m_aoElements.size() - 1,
            eStatus};
}

PlaceC PlanC::Locate(double dDistance, const ElementC* poPreferred, std::size_t ulGuess) const
{
    if (dDistance < 0.0 || dDistance > GetEnd())
        return OnExtension(dDistance);
    const std::size_t ulPiece = FindPiece(dDistance, JOINT_TOLERANCE, poPreferred, ulGuess);
    const PieceC& oPiece = m_aoPieces[ulPiece];
    const double dLength = oPiece.spSegment->GetLength();
    double dAlong = dDistance - oPiece.dStart;
    // The reverse of the scaling in OnPiece: 112.5 in a gap from 100 to 150 with a bridge of 4 m
    // is 1 m along. A gap that takes up no distance gives its beginning.
    if (IsGap(ulPiece))
        dAlong = oPiece.dEnd > oPiece.dStart ? dAlong * dLength / (oPiece.dEnd - oPiece.dStart) : 0.0;
    else if (dDistance >= oPiece.dEnd - 1e-10)
        dAlong = dLength; // exactly, so that a transition ends straight
    // FindPiece may return a piece that misses the distance by a tolerance, hence the clamp. The
    // place still reports the distance asked for.
    PlaceC oPlace = OnPiece(ulPiece, std::clamp(dAlong, 0.0, dLength));
    oPlace.dDistance = dDistance;
    return oPlace;
}

template <class AheadT>
void PlanC::SearchExtensions(const AheadT& fnAhead, std::vector<PlaceC>& aoPlaces) const
{
    // The line starts at distance 0, so what lies behind the start is already the distance. An
    // undefined result fails both tests and adds nothing.
    if (const double dAhead = fnAhead(m_aoStarts.front()); dAhead < 0.0)
        aoPlaces.push_back(OnExtension(dAhead));
    if (const double dAhead = fnAhead(m_aoEnds.back()); dAhead > 0.0)
        aoPlaces.push_back(OnExtension(GetEnd() + dAhead));
}

// Where a path meets a gap, a solution just past the path's end counts as that end, so that the
// design and not the bridge gets it. Needs a piece before this one.
template <class AheadT>
bool PlanC::SearchPathEnd(std::size_t ulPiece, const AheadT& fnAhead, std::vector<PlaceC>& aoPlaces) const
{
    const bool bPathEnds = IsGap(ulPiece);
    if (!bPathEnds && !IsGap(ulPiece - 1))
        return false;
    // Beyond a path's end is ahead of it, but beyond a path's beginning is behind it, hence the
    // sign.
    const double dBeyond = bPathEnds ? fnAhead(m_aoEnds[ulPiece - 1]) : -fnAhead(m_aoStarts[ulPiece]);
    if (!(dBeyond > 0.0 && dBeyond <= END_TOLERANCE))
        return false;
    aoPlaces.push_back(OnPieceEnd(bPathEnds ? ulPiece - 1 : ulPiece, bPathEnds));
    return true;
}

void PlanC::SearchCorner(std::size_t ulPiece, double dX, double dY, std::vector<PlaceC>& aoPlaces) const
{
    const EndC& oBefore = m_aoEnds[ulPiece - 1];
    const EndC& oAfter = m_aoStarts[ulPiece];
    const double dBeyond = oBefore.GetAhead(dX, dY);
    const double dShort = -oAfter.GetAhead(dX, dY);
    // Only a point past the end of one piece and short of the next has no foot on either beside
    // this corner.
    if (dBeyond <= 0.0 || dShort <= 0.0)
        return;

    // The tangent swings round the corner until it is square to the point, so that foot and offset lead back to it.
    const bool bLeavesGap = IsGap(ulPiece - 1);
    // At the edge of a gap the corner is placed on the gap, elsewhere on the later piece.
    PlaceC oPlace = OnPieceEnd(bLeavesGap ? ulPiece - 1 : ulPiece, bLeavesGap);
    const double dTurn = MAT::AngleDifference(oBefore.oPose.dDirection, oAfter.oPose.dDirection);
    // The swing is counted back from the later direction. For a corner at the origin from east to
    // north and a point at (3, -4), it is atan2(4, 3) = 53.13 degrees, and the direction 90 -
    // 53.13 = 36.87 is square to the point. A swing larger than the turn is dropped, leaving the
    // later direction.
    const double dSwing = std::atan2(dShort, std::copysign(1.0, dTurn) * oAfter.GetLeft(dX, dY));
    oPlace.oPose.dDirection =
        oAfter.oPose.dDirection + std::copysign(dSwing <= std::abs(dTurn) + 1e-9 ? dSwing : 0.0, dTurn);
    aoPlaces.push_back(oPlace);
}

std::vector<PlaceC> PlanC::FindFeet(double dX, double dY) const
{
    std::vector<PlaceC> aoPlaces;
    std::vector<double> adFound;
    const auto fnAhead = [&](const EndC& oEnd) { return oEnd.GetAhead(dX, dY); };
    const auto fnVisit = [&](std::size_t ulPiece) {
        // The corner is only tried where the path end gave no foot, so that one joint does not
        // give two.
        if (ulPiece > 0 && !SearchPathEnd(ulPiece, fnAhead, aoPlaces))
            SearchCorner(ulPiece, dX, dY, aoPlaces);
        adFound.clear();
        m_aoPieces[ulPiece].spSegment->FindFeet(dX, dY, adFound);
        for (const double dAlong : adFound)
            aoPlaces.push_back(OnPiece(ulPiece, dAlong));
    };
    Search([&](const ReachC& oReach) { return oReach.MayHoldFoot(dX, dY); }, fnVisit);
    SearchExtensions(fnAhead, aoPlaces);
    // The centre of a first arc is square to all of it, and so to its start.
    if (aoPlaces.empty() && std::abs(fnAhead(m_aoStarts.front())) <= GMP::POSITION_TOLERANCE)
        aoPlaces.push_back(OnPieceEnd(0, false));
    return Tidy(std::move(aoPlaces));
}

std::vector<PlaceC> PlanC::FindCrossings(double dX, double dY, double dDirection) const
{
    std::vector<PlaceC> aoPlaces;
    std::vector<double> adFound;
    // The cut is held as an end, so that its side and the distance to it come from the same
    // methods as for the pieces.
    const EndC oCut({dX, dY, dDirection});
    const auto fnAhead = [&](const EndC& oEnd) { return oEnd.GetAheadTo(oCut); };
    const auto fnLeft = [&](const EndC& oEnd) { return oCut.GetLeft(oEnd.oPose.dX, oEnd.oPose.dY); };
    const auto fnVisit = [&](std::size_t ulPiece) {
        // Rounded designs leave cracks at their joints.
        if (ulPiece > 0 && !SearchPathEnd(ulPiece, fnAhead, aoPlaces) &&
            fnLeft(m_aoEnds[ulPiece - 1]) * fnLeft(m_aoStarts[ulPiece]) < 0.0)
            aoPlaces.push_back(OnPieceEnd(ulPiece, false));
        adFound.clear();
        m_aoPieces[ulPiece].spSegment->FindCrossings(dX, dY, dDirection, adFound);
        for (const double dAlong : adFound)
            aoPlaces.push_back(OnPiece(ulPiece, dAlong));
    };
    // The cut has no ends, so a circle matters if its centre is no farther from the line than its
    // radius. The fans play no part here.
    const auto fnTouches = [&](const ReachC& oReach) {
        return std::abs(oCut.GetLeft(oReach.dX, oReach.dY)) <= oReach.dRadius;
    };
    Search(fnTouches, fnVisit);
    SearchExtensions(fnAhead, aoPlaces);
    return Tidy(std::move(aoPlaces));
}

} // namespace KSN
