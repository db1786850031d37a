/*
 * Answers questions about a line in plan and height: chainage to distance and back, the place at a
 * distance, the feet of a point and the crossings with a cut. SetGeometry builds the plan, the
 * profile and then the chainage scopes, and the queries read these. A query finds places on the
 * plan, drops those on extensions unless they are in use, and has ResultBuilderC look up the
 * height and fill a result. Distances run along the plan from 0 and are the common key of plan,
 * profile and scopes.
 */
#include "KSN_Stringline.hpp"

#include "KSN_Plan.hpp"
#include "MAT_Angle.hpp"

#include <algorithm>
#include <cmath>

namespace KSN {
namespace {

/// Equations are stored to a tenth of a millimetre.
constexpr double SCOPE_TOLERANCE = 1e-4;

/// Turns places on the plan into results.
class ResultBuilderC {
public:
    // Keeps references, so a builder must not outlive the line or the alignment.
    ResultBuilderC(const StringlineC& oLine, const AlignmentC& oAlignment) : m_oLine(oLine), m_oAlignment(oAlignment) {}

    /// Fills both positions alike, without offsets. Gives the place on the profile.
    PlaceC Fill(Project3DResultC& oResult, const PlaceC& oPlace, const ElementC* poPreferred = nullptr) const
    {
        // The index of the plan piece serves as a guess for the profile, whose pieces often match
        // those of the plan one to one when it is made from the vertices.
        const PlaceC oHeight = LocateHeight(oPlace.dDistance, poPreferred, oPlace.ulElement);
        oResult.SetName(m_oLine.GetName());
        oResult.SetInfo(GMP::MakeCounted<Polyline3DInfoI>(m_oAlignment.oPlan.Describe(oPlace),
                                                          m_oAlignment.oProfile.Describe(oHeight)));
        // The info must be set by now, since the types and starts of the elements are read from
        // it.
        Fill(oResult.GetPosition(BAS_Plumb), oPlace, oHeight, *oResult.GetInfo());
        oResult.GetPosition(BAS_Perp) = oResult.GetPosition(BAS_Plumb);
        return oHeight;
    }

    /// Moves the second position to where the profile is square to a point of that height, from the place first
    /// filled in and its place on the profile, as Fill gave them without a preferred element.
    void FillSquareToGrade(Project3DResultC& oResult, double dHeight, const PlaceC& oFilled,
                           const PlaceC& oFilledHeight) const
    {
        const double dDistance = oResult.GetDistance2D().GetDbl();
        // At an unchanged distance the height already found is used again, which saves a search.
        const bool bSameDistance = dDistance == oFilled.dDistance;
        const PlaceC oStart = bSameDistance ? oFilledHeight : LocateHeight(dDistance, nullptr, oFilled.ulElement);
        const PlaceC oFoot = FindProfileFoot(dDistance, dHeight, oStart);
        // If the foot has no height, the second position stays at the distance it started from.
        const PlaceC oPlace = m_oAlignment.oPlan.Locate(IsUndefined(oFoot.oPose.dY) ? dDistance : oFoot.dDistance,
                                                        nullptr, oFilled.ulElement);
        PositionC& oPosition = oResult.GetPosition(BAS_Perp);
        Fill(oPosition, oPlace, oFoot, {m_oAlignment.oPlan.Describe(oPlace), m_oAlignment.oProfile.Describe(oFoot)});
        const double dAbove = dHeight - oFoot.oPose.dY;
        // The offset is the straight distance to the foot, signed by the height: a foot 3 away
        // along the line and 4 below the point gives 5, one 4 above it gives -5.
        oPosition.aoValues[ALN_Vertical].oOffset =
            std::copysign(std::hypot(dDistance - oFoot.dDistance, dAbove), dAbove);
    }

    /// `ulGuess`, a piece of the profile that may hold the distance, only speeds the search.
    PlaceC LocateHeight(double dDistance, const ElementC* poPreferred = nullptr,
                        std::size_t ulGuess = CourseC::NO_GUESS) const
    {
        PlaceC oPlace = m_oAlignment.oProfile.Locate(dDistance, END_TOLERANCE, poPreferred, ulGuess);
        // A profile may be shorter than the plan, so its ends are checked apart from those of the
        // line. With extensions off, a place past them becomes a gap that keeps the distance and
        // element but not the pose.
        if (m_oLine.AreExtensionsUsed() || (oPlace.eStatus != EXT_Start && oPlace.eStatus != EXT_End))
            return oPlace;
        return {.dDistance = dDistance, .ulElement = oPlace.ulElement, .eStatus = EXT_Gap};
    }

private:
    static AlignmentValuesC Describe(const PlaceC& oPlace, const ElementC& oElement, double dDirection)
    {
        // A straight has no radius rather than an infinite one; a curvature of 0.002 gives 500.
        double dRadius = oPlace.oPose.dCurvature == 0.0 ? UNDEFINED : 1.0 / oPlace.oPose.dCurvature;
        // An arc's radius is taken from the segment itself, not from the reciprocal of the
        // curvature.
        if (oElement.eType == ET_Arc)
            dRadius = oElement.spSegment->GetStartRadius();
        return {dDirection, {}, oPlace.dDistance - oElement.dStart, dRadius, oElement.eType, oPlace.eStatus};
    }

    void Fill(PositionC& oPosition, const PlaceC& oPlace, const PlaceC& oHeight, const Polyline3DInfoI& oInfo) const
    {
        oPosition.oBasePt.Set(oPlace.oPose.dX, oPlace.oPose.dY, oHeight.oPose.dY);
        oPosition.oBasePt.SetSpatialReference(m_oLine.GetGeometry()->GetSpatialReference());
        oPosition.oDistance = oPlace.dDistance;
        // The plan direction is wrapped as an angle; the grade is passed on as it is. The offsets
        // stay empty here, so they must be set after each Fill.
        oPosition.aoValues = {
            Describe(oPlace, oInfo.GetElement(ALN_Horizontal), MAT::WrapAngle(oPlace.oPose.dDirection)),
            Describe(oHeight, oInfo.GetElement(ALN_Vertical), oHeight.oPose.dDirection)};
    }

    /// Slides along the tangents from the profile's place at the distance. Over a break of grade that would go to and
    /// fro, so the steps halve once they turn.
    PlaceC FindProfileFoot(double dDistance, double dHeight, PlaceC oFoot) const
    {
        constexpr int MOST_STEPS = 80;
        double dLastStep = 0.0;
        for (int nStep = 0; nStep < MOST_STEPS; ++nStep) {
            const double dCos = std::cos(oFoot.oPose.dDirection);
            const double dSin = std::sin(oFoot.oPose.dDirection);
            // The bracket is the way along the tangent, and the last factor turns it into distance
            // along the line. On a 45 degree grade, a point 2 above the profile gives 2 * 0.7071 *
            // 0.7071 = 1. One further on, the profile has risen by 1, the next step is 0, and the
            // offset is 1.414.
            double dStep = ((dDistance - oFoot.dDistance) * dCos + (dHeight - oFoot.oPose.dY) * dSin) * dCos;
            // A step above three quarters of the last is cut to that, whichever way it goes: after
            // 1.0, a step of -0.9 becomes -0.75. So the steps must shrink, and the whole slide
            // covers at most four times the first.
            if (nStep > 0 && std::abs(dStep) > 0.75 * std::abs(dLastStep))
                dStep = std::copysign(0.75 * dLastStep, dStep);
            // Written as a negation so that an undefined step, as over a gap in the profile, ends
            // the loop too.
            if (!(std::abs(dStep) > GMP::POSITION_TOLERANCE))
                break;
            oFoot = LocateHeight(oFoot.dDistance + dStep, nullptr, oFoot.ulElement);
            dLastStep = dStep;
        }
        return oFoot;
    }

    const StringlineC& m_oLine;
    const AlignmentC& m_oAlignment;
};

void SetOffset(Project3DResultC& oResult, AlignmentE eAlignment, ValueC oOffset)
{
    // Both positions get the same offset, so a value meant for BAS_Perp alone has to be written
    // after this.
    oResult.GetValues(eAlignment, BAS_Plumb).oOffset = oOffset;
    oResult.GetValues(eAlignment, BAS_Perp).oOffset = oOffset;
}

/// A point as (ahead, right) of a pose.
std::pair<double, double> SeenFrom(const GMP::PoseC& oPose, double dX, double dY)
{
    const double dCos = std::cos(oPose.dDirection);
    const double dSin = std::sin(oPose.dDirection);
    // The second figure is positive to the right: from the origin, heading along X, the point (3,
    // 2) is seen as (3, -2).
    return {(dX - oPose.dX) * dCos + (dY - oPose.dY) * dSin, (dX - oPose.dX) * dSin - (dY - oPose.dY) * dCos};
}

bool IsOnExtension(const PlaceC& oPlace)
{
    return oPlace.eStatus == EXT_Start || oPlace.eStatus == EXT_End;
}

/// The result of a foot, as ProjectPointToCurve gives it.
ProjectionPtrC Project(const ResultBuilderC& oBuilder, const PlaceC& oPlace, const GMP::Point3DC& oPoint)
{
    const auto spResult = GMP::MakeCounted<Project3DResultC>();
    const PlaceC oHeight = oBuilder.Fill(*spResult, oPlace);
    const ValueC oAbove = oPoint.GetZ() - spResult->GetBasePt().GetZ();
    // Must come before FillSquareToGrade, whose own vertical offset for BAS_Perp it would
    // otherwise overwrite.
    SetOffset(*spResult, ALN_Vertical, oAbove);
    // If the point or the profile has no height, both positions stay alike.
    if (oAbove.IsValid())
        oBuilder.FillSquareToGrade(*spResult, oPoint.GetZ(), oPlace, oHeight);
    // Must come after FillSquareToGrade, which replaces all values of the second position and
    // would empty this offset again.
    SetOffset(*spResult, ALN_Horizontal, SeenFrom(oPlace.oPose, oPoint.GetX(), oPoint.GetY()).second);
    return spResult;
}

/// Of the places that count, the first of those whose horizontal offset from the point is least, with that offset;
/// null if none counts.
const PlaceC* FindNearest(const std::vector<PlaceC>& aoPlaces, double dX, double dY, bool bExtended, double& dOffset)
{
    const PlaceC* poNearest = nullptr;
    for (const PlaceC& oPlace : aoPlaces) {
        if (IsOnExtension(oPlace) && !bExtended)
            continue;
        const double dAcross = SeenFrom(oPlace.oPose, dX, dY).second;
        // The old offset is compared only once a place has been found, so its value on entry does
        // not matter.
        if (!IsUndefined(dAcross) && (!poNearest || std::abs(dAcross) < std::abs(dOffset))) {
            poNearest = &oPlace;
            dOffset = dAcross;
        }
    }
    return poNearest;
}

/// The place that the nearest of ProjectPointToCurve's feet comes from, and its horizontal offset.
std::optional<std::pair<PlaceC, double>> FindNearestFoot(const PlanC& oPlan, double dX, double dY, bool bExtended)
{
    double dOffset = UNDEFINED;
    // The pointer from FindNearest points into this vector, so the vector needs a name here and
    // the place is copied out before it goes.
    const std::vector<PlaceC> aoPlaces = oPlan.FindFeet(dX, dY);
    const PlaceC* poNearest = FindNearest(aoPlaces, dX, dY, bExtended, dOffset);
    if (!poNearest)
        return std::nullopt;
    return std::pair(*poNearest, dOffset);
}

double ToDistance(const ScopeC& oScope, double dChainage)
{
    // In a scope that starts at distance 250 with chainage 1300, chainage 1320 lies at 270. The
    // bounds of the scope are not checked here.
    return oScope.dStartDistance + (dChainage - oScope.oStart.GetDbl());
}

} // namespace

StringlineC::StringlineC() = default;
StringlineC::~StringlineC() = default;
// Copies share one alignment, which costs little and is sound because it does not change once
// built.
StringlineC::StringlineC(const StringlineC&) = default;
StringlineC& StringlineC::operator=(const StringlineC&) = default;

// Replaces the geometry and all that is derived from it. False means the curve is missing or not
// valid, and the line is then empty. A valid curve whose plan has no pieces gives true, yet
// IsEmpty holds, so callers can't rely on the return value alone.
bool StringlineC::SetGeometry(const GMP::RefCountPtrC<GMP::PolycurveC>& spCurve, const StationingC& oStationing)
{
    m_spCurve = spCurve;
    m_spAlignment.reset();
    m_aoScopes.clear();
    if (!m_spCurve || !m_spCurve->IsValid()) {
        m_spCurve.reset();
        return false;
    }

    StationingC oCounting = oStationing;
    // Part stations count only if there is one for each path and all are finite; the first then
    // replaces the given start. Otherwise they are dropped as a whole, not one by one.
    if (oCounting.adPartStations.size() == m_spCurve->GetPathCount() &&
        std::ranges::all_of(oCounting.adPartStations, UTL::IsFinite))
        oCounting.dStart = oCounting.adPartStations.front();
    else
        oCounting.adPartStations.clear();

    PlanC oPlan(*m_spCurve, oCounting.adPartStations);
    if (oPlan.IsEmpty())
        return true;
    const auto spLine = GMP::DynamicCast<GMP::Polyline3DC>(m_spCurve);
    // A curve with its own vertical alignment uses that, others get straights through their
    // vertices. The profile has to be made before oPlan is moved from on the next line.
    ProfileC oProfile = spLine ? ProfileC(spLine->GetVerticalAlignment()) : ProfileC(oPlan.GetVertexProfile());
    m_spAlignment = std::make_shared<AlignmentC>(AlignmentC{std::move(oPlan), std::move(oProfile)});
    // Reads the jumps and the length from the alignment, so this must follow its creation.
    BuildScopes(oCounting);
    return true;
}

// Cuts the line into scopes within which chainage rises evenly with distance. With start 1000, no
// shift, length 200 and equations 1100 to 1300 and 1350 to 1400, the jumps lie at 100 and 150. The
// scopes run from 1000 to 1100, from 1300 to 1350 and from 1400 to 1450.
void StringlineC::BuildScopes(const StationingC& oStationing)
{
    std::vector<PlanC::JumpC> aoJumps = m_spAlignment->oPlan.GetJumps();
    double dJumped = 0.0;
    for (const StationEquationC& oEquation : oStationing.aoEquations) {
        if (!IsFinite(oEquation.dAhead - oEquation.dBack))
            continue;
        // The changes of the earlier equations are taken off to get a distance: 1350 - 200 - 1000
        // = 150 for the second one above. So equations must come in order along the line.
        aoJumps.push_back({oEquation.dBack - dJumped - oStationing.dStart, oEquation.dAhead - oEquation.dBack});
        dJumped += aoJumps.back().dChange;
    }
    // The sort is stable, so at equal distances the jump between paths comes before the equation.
    std::ranges::stable_sort(aoJumps, {}, &PlanC::JumpC::dDistance);

    // The chainage that distance 0 would have if the current scope reached back to it. The shift
    // changes the chainages shown, not where the jumps lie.
    double dAtZero = oStationing.dStart + oStationing.dShift;
    m_aoScopes = {{.unId = 0, .oStart = ChainageC(dAtZero, 0)}};
    for (const PlanC::JumpC& oJump : aoJumps) {
        // As the jumps are sorted, the rest lie past the end too. The second test keeps NO_SCOPE
        // from being given out as an id.
        if (oJump.dDistance > GetLength() + SCOPE_TOLERANCE || m_aoScopes.size() == NO_SCOPE)
            break;
        const ChainageC oBack(dAtZero + oJump.dDistance, m_aoScopes.back().unId);
        dAtZero += oJump.dChange;
        // A jump at or before the start opens no scope, as that would be empty, but moves the
        // chainage of the first. No other scope exists yet at this point, because of the sorting.
        if (oJump.dDistance <= SCOPE_TOLERANCE) {
            m_aoScopes.front().oStart.SetDbl(dAtZero);
            continue;
        }
        const auto unId = static_cast<ScopeIdT>(m_aoScopes.size());
        const ChainageC oAhead(dAtZero + oJump.dDistance, unId);
        m_aoScopes.back().oEnd = oBack;
        m_aoScopes.push_back({unId, oAhead, {}, oBack, oAhead, oJump.dDistance});
    }
    m_aoScopes.back().oEnd = ChainageC(dAtZero + GetLength(), m_aoScopes.back().unId);
}

bool StringlineC::IsEmpty() const
{
    return !m_spAlignment;
}

void StringlineC::Clear()
{
    // Assigning a default line also resets what SetGeometry leaves alone, such as the use of
    // extensions.
    StringlineC::operator=({});
}

double StringlineC::GetLength() const
{
    return m_spAlignment ? m_spAlignment->oPlan.GetEnd() : 0.0;
}

bool StringlineC::HasVerticalAlignment() const
{
    return m_spAlignment && !m_spAlignment->oProfile.IsEmpty();
}

const std::vector<ElementC>& StringlineC::GetElements(AlignmentE eAlignment) const
{
    // Returned by reference, so the empty list must outlive the call.
    static const std::vector<ElementC> aoNone;
    if (!m_spAlignment)
        return aoNone;
    return eAlignment == ALN_Horizontal ? m_spAlignment->oPlan.GetElements() : m_spAlignment->oProfile.GetElements();
}

bool StringlineC::Reaches(ValueC oDistance) const
{
    return m_spAlignment && oDistance.IsFinite() &&
           (m_bExtended || (oDistance >= -END_TOLERANCE && oDistance <= GetLength() + END_TOLERANCE));
}

ChainageC StringlineC::GetChainage(ValueC oDistance) const
{
    if (!Reaches(oDistance))
        return {};
    // Finds the last scope that starts at or before the distance. The search skips the first
    // scope, so there is one to step back to even for a distance before the line. A joint belongs
    // to the scope after it: in the example at BuildScopes, distance 100 gives 1300, not 1100, and
    // 120 gives 1320.
    const auto itAfter = std::ranges::upper_bound(m_aoScopes.begin() + 1, m_aoScopes.end(),
                                                  oDistance.GetDbl() + JOINT_TOLERANCE, {}, &ScopeC::dStartDistance);
    const ScopeC& oScope = *(itAfter - 1);
    return ChainageC(oScope.oStart.GetValue() + (oDistance - oScope.dStartDistance), oScope.unId);
}

ValueC StringlineC::GetDistance(const ChainageC& oChainage) const
{
    if (!m_spAlignment || !oChainage.GetValue().IsFinite())
        return {};
    // With a scope the chainage has one place at most. Without one, it must lead to a single
    // distance in whatever scopes hold it.
    if (oChainage.IsValid()) {
        if (oChainage.GetScopeId() >= m_aoScopes.size())
            return {};
        const ScopeC& oScope = m_aoScopes[oChainage.GetScopeId()];
        const double dDistance = ToDistance(oScope, oChainage.GetDbl());
        // The first scope is open backwards and the last one forwards, so that chainages on the
        // extensions can be found; Reaches then decides whether those count.
        const bool bBefore = oScope.unId > 0 && oChainage.GetDbl() < oScope.oStart.GetDbl() - SCOPE_TOLERANCE;
        const bool bBeyond =
            &oScope != &m_aoScopes.back() && oChainage.GetDbl() > oScope.oEnd.GetDbl() + SCOPE_TOLERANCE;
        return !bBefore && !bBeyond && Reaches(dDistance) ? dDistance : UNDEFINED;
    }

    ValueC oFound;
    // GetScopes calls back into this method, but with a scope id, so the call ends in the branch
    // above.
    for (const ScopeC& oScope : GetScopes(oChainage.GetValue())) {
        const double dDistance = ToDistance(oScope, oChainage.GetDbl());
        // The first distance passes because oFound is still undefined. If an equation sets 1100
        // back to 1050 at distance 100, chainage 1070 lies at both 70 and 120, and the answer is
        // empty.
        if ((oFound - dDistance).Abs() > SCOPE_TOLERANCE)
            return {};
        oFound = dDistance;
    }
    return oFound;
}

std::optional<ChainageInfoC> StringlineC::GetChainageInfo() const
{
    if (m_aoScopes.empty())
        return std::nullopt;
    const ChainageC oBegin = m_aoScopes.front().oStart;
    ChainageInfoC oInfo{oBegin, oBegin, oBegin, oBegin, oBegin};
    // For a tunnel profile, all figures stay at the first chainage.
    if (m_oProperties.bTunnelProfile)
        return oInfo;
    oInfo.oEnd = m_aoScopes.back().oEnd;
    // The extremes need not be at the ends of the line. If 1100 becomes 500 halfway along a line
    // of length 200 that starts at 1000, it ends at 600, with 500 as minimum and 1100 as maximum.
    for (const ScopeC& oScope : m_aoScopes) {
        if (oScope.oStart.GetValue() < oInfo.oMinimum.GetValue())
            oInfo.oMinimum = oScope.oStart;
        if (oScope.oEnd.GetValue() > oInfo.oMaximum.GetValue())
            oInfo.oMaximum = oScope.oEnd;
    }
    return oInfo;
}

CollectionC<ScopeC> StringlineC::GetScopes(ValueC oChainage) const
{
    CollectionC<ScopeC> aoOnLine;
    CollectionC<ScopeC> aoOnExtension;
    for (const ScopeC& oScope : m_aoScopes) {
        const ValueC oDistance = GetDistance(ChainageC(oChainage, oScope.unId));
        // An undefined distance fails both comparisons and is then left out by the validity check.
        if (oDistance >= -END_TOLERANCE && oDistance <= GetLength() + END_TOLERANCE)
            aoOnLine.AddItem(oScope);
        else if (oDistance.IsValid())
            aoOnExtension.AddItem(oScope);
    }
    // Scopes that hold the chainage on the extensions count only if none holds it on the line
    // itself, so a chainage on the line does not become ambiguous through an extension.
    return aoOnLine.IsEmpty() ? aoOnExtension : aoOnLine;
}

ProjectionPtrC StringlineC::Evaluate(ValueC oDistance, ValueC oOffset, ValueC oHeightOffset) const
{
    const ProjectionPtrC spResult = Evaluate(oDistance, InfoPtrC());
    if (spResult) {
        // The offsets are only recorded; the base point stays on the line, and GetPoint of the
        // result applies them.
        SetOffset(*spResult, ALN_Horizontal, oOffset);
        SetOffset(*spResult, ALN_Vertical, oHeightOffset);
    }
    return spResult;
}

ProjectionPtrC StringlineC::Evaluate(ValueC oDistance, const InfoPtrC& spPreferred) const
{
    if (!Reaches(oDistance))
        return {};
    const auto fnPreferred = [&](AlignmentE eAlignment) {
        // Without an info there is no preferred element. The pointer leads into the info, which
        // the caller keeps alive during the call.
        return spPreferred ? &spPreferred->GetElement(eAlignment) : nullptr;
    };
    const auto spResult = GMP::MakeCounted<Project3DResultC>();
    ResultBuilderC(*this, *m_spAlignment)
        .Fill(*spResult, m_spAlignment->oPlan.Locate(oDistance.GetDbl(), fnPreferred(ALN_Horizontal)),
              fnPreferred(ALN_Vertical));
    // The offsets are 0, not empty, as the point is on the line.
    SetOffset(*spResult, ALN_Horizontal, 0.0);
    SetOffset(*spResult, ALN_Vertical, 0.0);
    return spResult;
}

ElementC StringlineC::GetVerticalElement(ValueC oDistance) const
{
    if (!m_spAlignment)
        return {};
    // Asks the profile directly, without Reaches, so the use of extensions makes no difference
    // here.
    return m_spAlignment->oProfile.Describe(m_spAlignment->oProfile.Locate(oDistance.GetDbl(), JOINT_TOLERANCE));
}

ProjectionCollectionC StringlineC::ProjectPointToCurve(const GMP::Point3DC& oPoint) const
{
    ProjectionCollectionC aspResults;
    if (!IsSearchable() || !oPoint.HasPlanPosition())
        return aspResults;
    const ResultBuilderC oBuilder(*this, *m_spAlignment);
    // The results keep the order of the feet along the line, not that of their offsets.
    for (const PlaceC& oPlace : m_spAlignment->oPlan.FindFeet(oPoint.GetX(), oPoint.GetY()))
        if (!IsOnExtension(oPlace) || m_bExtended)
            aspResults.AddItem(Project(oBuilder, oPlace, oPoint));
    return aspResults;
}

ProjectionPtrC StringlineC::ProjectPointToNearest(const GMP::Point3DC& oPoint) const
{
    if (!IsSearchable() || !oPoint.HasPlanPosition())
        return nullptr;
    const auto oFound = FindNearestFoot(m_spAlignment->oPlan, oPoint.GetX(), oPoint.GetY(), m_bExtended);
    // Only the foot that wins is turned into a result, which spares the profile search for the
    // others.
    return oFound ? Project(ResultBuilderC(*this, *m_spAlignment), oFound->first, oPoint) : nullptr;
}

std::optional<StringlineC::PlanFootC> StringlineC::ProjectToNearestInPlan(double dX, double dY) const
{
    if (!IsSearchable() || !std::isfinite(dX) || !std::isfinite(dY))
        return std::nullopt;
    const auto oFound = FindNearestFoot(m_spAlignment->oPlan, dX, dY, m_bExtended);
    if (!oFound)
        return std::nullopt;
    const PlaceC& oPlace = oFound->first;
    // The height is looked up without building a result, so the foot carries the base point and
    // the horizontal offset, positive to the right, but no elements.
    const PlaceC oHeight =
        ResultBuilderC(*this, *m_spAlignment).LocateHeight(oPlace.dDistance, nullptr, oPlace.ulElement);
    PlanFootC oFoot{.dDistance = oPlace.dDistance, .dOffset = oFound->second};
    oFoot.oBasePt.Set(oPlace.oPose.dX, oPlace.oPose.dY, oHeight.oPose.dY);
    return oFoot;
}

IntersectionCollectionC StringlineC::Intersect(const GMP::LineC& oCut) const
{
    IntersectionCollectionC aspResults;
    if (!IsSearchable() || !oCut.IsValid() || !IsFinite(oCut.GetDirection()))
        return aspResults;
    const GMP::Point3DC& oFrom = oCut.GetFromPoint();
    const GMP::PoseC oAxis{oFrom.GetX(), oFrom.GetY(), oCut.GetDirection()};
    // The cut acts as an endless straight: crossings behind its start or past its end are reported
    // too, the former with a negative cut distance.
    for (const PlaceC& oPlace : m_spAlignment->oPlan.FindCrossings(oAxis.dX, oAxis.dY, oAxis.dDirection)) {
        if (IsOnExtension(oPlace) && !m_bExtended)
            continue;
        const auto spResult = GMP::MakeCounted<Intersect3DResultC>();
        ResultBuilderC(*this, *m_spAlignment).Fill(*spResult, oPlace);
        // A cut that starts on the line meets it at exactly 0, which callers test for.
        double dAlong = SeenFrom(oAxis, oPlace.oPose.dX, oPlace.oPose.dY).first;
        dAlong = std::abs(dAlong) <= GMP::POSITION_TOLERANCE ? 0.0 : dAlong;
        spResult->SetCutDistance(dAlong);
        // The size is the way along the cut, the sign tells on which side of the line the cut
        // starts, positive on the right. So a cut distance of -5 can give an offset of 5. Adding
        // 0.0 turns a negative zero into a plain one.
        SetOffset(*spResult, ALN_Horizontal,
                  std::copysign(dAlong, SeenFrom(oPlace.oPose, oAxis.dX, oAxis.dY).second) + 0.0);
        SetOffset(*spResult, ALN_Vertical, oFrom.GetZ() - spResult->GetBasePt().GetZ());
        aspResults.AddItem(spResult);
    }
    return aspResults;
}

IntersectionPtrC StringlineC::IntersectNearest(const GMP::LineC& oCut) const
{
    const IntersectionCollectionC aspResults = Intersect(oCut);
    // At equal distances, a crossing on the line comes before one on an extension, since false
    // sorts before true. Further ties go to the first along the line.
    const auto itNearest = std::ranges::min_element(aspResults, {}, [](const IntersectionPtrC& spResult) {
        return std::pair(std::abs(spResult->GetCutDistance().GetDbl()),
                         spResult->GetExtStatus(ALN_Horizontal) != EXT_None);
    });
    return itNearest == aspResults.end() ? nullptr : *itNearest;
}

} // namespace KSN
