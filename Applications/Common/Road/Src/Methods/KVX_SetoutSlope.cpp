/*
 * Stakes and checks slopes that run from a hinge, either between two design lines or set by hand
 * from one line and ratios for cut and fill. The place to stake depends on the pole, so
 * ComputeDesignPoint merely proves the lines usable, and each ComputeMeasuredPoint finds the
 * slope, chooses a peg, writes the values and then empties those that do not hold on the pole's
 * side. The hinge and slope point members carry the current slope from step to step and into the
 * drawing, so the slope must be found first. Two flags keep the warnings from repeating, and Reset
 * clears them.
 */
#include "Methods/KVX_SetoutSlope.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MethodTexts.hpp"
#include "KVX_Routines.hpp"
#include "Methods/KVX_MethodModels.hpp"

namespace KVX {
namespace {

SlopeTypeT GetSlopeType(bool bCut, bool bRight)
{
    if (bCut)
        return bRight ? SLOPETYPE_CutRight : SLOPETYPE_CutLeft;
    return bRight ? SLOPETYPE_FillRight : SLOPETYPE_FillLeft;
}

constexpr int MSG_FILL_EXPECTED = 6620;
constexpr int MSG_CUT_EXPECTED = 6621;
constexpr int MSG_BEHIND_HINGE = 6623;

/// Any rise gives a manual slope its line. This one also stands in while the pole has no height.
constexpr double NOMINAL_RISE = 2.0;
/// A slope whose angle from the vertical has a smaller sine is a wall.
constexpr double WALL = 1e-10;

/// The side to which a slope runs from its hinge.
int GetDirection(const ValueC& oHinge, const ValueC& oSlope)
{
    // Equal offsets, as on a wall, count as left.
    return oHinge < oSlope ? DIRECTION_RIGHT : DIRECTION_LEFT;
}

int GetSlopeExtension()
{
    return ActiveSettings().GetItemInt(RoadConfigModelC::MI_nExtendSlopesType);
}

/// How high above a slope something lies that is so far from it at right angles.
double ToPlumb(double dSquare, const ShiftedLineC& oSlope)
{
    // The angle is taken from the vertical. On a slope of 1:1 the sine is 0.7071, so 1.00 at right
    // angles is 1.414 plumb; on level ground both are the same. On a wall the division would run
    // away, so the distance is returned as it is.
    const double dSine = std::abs(std::sin(oSlope.GetLineAngle().GetDbl()));
    return dSine > WALL ? dSquare / dSine : dSquare;
}

} // namespace

/// What is to be marked, before the stake offsets.
struct SlopeSetoutMethodC::PegC {
    ValueC oOffset;
    ValueC oHeight;
    // Zero for a plain peg. Empty means that no height above the slope applies, which empties
    // MVI_ActVosPntSlpRai as well.
    ValueC oAboveSlope = 0.0; ///< Of the rail or the traveller.
};

SlopeSetoutMethodC::SlopeSetoutMethodC(int nMethodId) : RoadSetoutMethodI(nMethodId, new SlopeModelC) {}

void SlopeSetoutMethodC::Reset()
{
    m_oHinge = {};
    m_oSlopePoint = {};
    m_bOutsideSlopeWarned = false;
    m_bCutFillWarned = false;
    m_oDesignDirection.reset();
    RoadSetoutMethodI::Reset();
}

bool SlopeSetoutMethodC::IsManual() const
{
    return GetModelAs<SlopeModelC>()->IsManual();
}

// Only a manual slope can have a defined hinge; otherwise the hinge stays on its line.
HingeHeightT SlopeSetoutMethodC::GetHingeType() const
{
    return IsManual() && IsOn(MVI_ApplyDefHng) ? static_cast<HingeHeightT>(GetSetoutModel()->GetLong(MVI_SlpHngTyp))
                                               : SLOPEHT_HOLDHINGE;
}

ResultT SlopeSetoutMethodC::ComputeDesignPoint(bool bNewChainage)
{
    const ObjectWizardModelC& oWizard = ActiveWizard();
    // The order matters: the hinge line comes first and, for a design slope, the second line next.
    // The direction below is taken from these two places.
    std::vector aspLines{oWizard.GetMethodLine()};
    if (!IsManual())
        aspLines.push_back(oWizard.GetMethodSecondLine());
    if (GetHingeType() == SLOPEHT_RELATIVE_SELECTED_SLOPE)
        aspLines.insert(aspLines.end(),
                        {oWizard.GetSelectedLine(LINE_LftXSlope), oWizard.GetSelectedLine(LINE_RgtXSlope)});
    if (std::ranges::count(aspLines, nullptr) != 0)
        return KVX_Missing;

    const std::optional<StakeLineC> oStakeLine = LayStakeLine(bNewChainage, SL_AsDefined);
    if (!oStakeLine)
        return KVX_NoResult;
    ShiftStakeLine(*oStakeLine);

    ResultT eResult = KVX_OK;
    // These two types take the hinge height from elsewhere, so a line without a height will do for
    // them.
    const bool bWithHeight = GetHingeType() != SLOPEHT_ABSOLUTE && GetHingeType() != SLOPEHT_RELATIVE_TO_DTM;
    std::vector<std::optional<SectionPointC>> aoPlaces;
    // Goes on after a failure, so that each unusable line is named in its own item.
    for (int n = 0; n < std::ssize(aspLines); ++n)
        if (!aoPlaces.emplace_back(Cut(*aspLines[n], *oStakeLine, MVI_ErrNamLin1 + n, bWithHeight)))
            eResult = KVX_LineNotUsable;
    m_oDesignDirection.reset();
    if (!IsManual() && aoPlaces[0] && aoPlaces[1])
        m_oDesignDirection = GetDirection(aoPlaces[0]->oOffset, aoPlaces[1]->oOffset);
    // Success leaves the design point empty until a pole is measured, so no point from an earlier
    // chainage remains.
    if (eResult == KVX_OK)
        ClearDesignPoint();
    return eResult;
}

void SlopeSetoutMethodC::CheckNamedItems()
{
    if (IsManual())
        CheckLines({});
    else
        CheckLines({ActiveWizard().GetMethodLine(), ActiveWizard().GetMethodSecondLine()});
}

void SlopeSetoutMethodC::ComputeMeasuredPoint()
{
    const ShiftedLineC oSlope = IsManual() ? FindManualSlope() : FindDesignSlope();
    // Has to come before ComputePeg, which replaces this offset with that of the post when rails
    // are used.
    Set(MVI_DesHosStlRef, m_oHinge.oOffset);
    Set(MVI_DesVosStlRef, m_oHinge.oHeight - Get(MVI_ActHgtCtl));

    const PegC oPeg = ComputePeg(oSlope);
    const ValueC oStakeOffset = oPeg.oOffset + Get(MVI_DefHosStkRef);
    const GMP::Point3DC oPlace = ComputeStakePosition(oStakeOffset);
    Set(MVI_DefEst, oPlace.GetX());
    Set(MVI_DefNor, oPlace.GetY());
    Set(MVI_DefHgt, oPeg.oHeight + Get(MVI_DefVosStkRef));
    Set(MVI_DelHosPntStk, oStakeOffset - Get(MVI_ActHosPntCtl));
    GetSetoutModel()->SetHeightToGo(Get(MVI_DefHgt) - Get(MVI_ActHgt));
    // Measured from the rail or traveller instead of the slope: a pole 1.50 above the slope with a
    // rail 1.00 above it gives 0.50.
    Set(MVI_ActVosPntSlpRai, -oSlope.GetHeightDifference() - oPeg.oAboveSlope);
    WriteSlopeValues(oSlope);

    SetoutModelC& oModel = *GetSetoutModel();
    // The checks come after WriteSlopeValues because they empty items it has filled.
    if (CheckCutFillSide() != KVX_OK)
        oModel.SetItemsEmpty({MVI_DelHosPntStk, MVI_ActHosPntSlp, MVI_ActHosPntCth});
    if (CheckSlopeSide() != KVX_OK) {
        oModel.SetHeightToGo({});
        oModel.SetItemsEmpty({MVI_ActVosPntSlp, MVI_ActVosPntSlpRai, MVI_ActSlpDstPntHng});
        if (m_bCutFillWarned)
            oModel.SetItemEmpty(MVI_ActSosPnt);
    } else if (m_bOutsideSlopeWarned) {
        // On an accepted extension behind the hinge the distance, stored without a sign, becomes
        // negative: 2.00 turns into -2.00.
        Set(MVI_ActSlpDstPntHng, -Get(MVI_ActSlpDstPntHng));
    }
}

// Both points get the design shifts before the reference shift, which may move the hinge again.
// The line is laid last, through the final hinge.
ShiftedLineC SlopeSetoutMethodC::FindDesignSlope()
{
    const auto FindShifted = [&](const RoadStringlinePtrC& spLine) {
        const SectionPointC oPlace = SectionPointC::Of(FindNode(spLine).get());
        return SectionPointC{oPlace.oOffset + Get(MVI_DefShfHos), oPlace.oHeight + Get(MVI_DefShfVos)};
    };
    m_oHinge = FindShifted(ActiveWizard().GetMethodLine());
    m_oSlopePoint = FindShifted(ActiveWizard().GetMethodSecondLine());
    ApplyReferenceShift(m_oHinge, m_oSlopePoint);
    const ShiftedLineC oSlope = LineThrough(m_oHinge, m_oSlopePoint, GetMeasured());

    // A manual slope in place of this one starts from these.
    m_oDesignDirection = GetDirection(m_oHinge.oOffset, m_oSlopePoint.oOffset);
    GetSetoutModel()->SetLong(MVI_DefSlpDir, *m_oDesignDirection);
    // The stored slope type is the design's: a cut rises from the hinge, a fill falls from it.
    const bool bCut = (m_oSlopePoint.oHeight - m_oHinge.oHeight).GetOr(0.0) > 0.0;
    GetSetoutModel()->SetLong(MVI_ActSlpTyp, GetSlopeType(bCut, RunsRight()));
    Set(MVI_DesRatSlp, oSlope.GetLineAngle());
    Set(MVI_DefHosHng, 0.0);
    Set(MVI_DefHgtHng, m_oHinge.oHeight);
    Set(MVI_DefVosHng, 0.0);
    Set(MVI_DesHgtStlRef, m_oHinge.oHeight);
    return oSlope;
}

// Gives the hinge before the design shifts, which FindManualSlope adds. If the line has no usable
// node the hinge is empty.
SectionPointC SlopeSetoutMethodC::FindManualHinge() const
{
    const RoadStringlinePtrC spLine = ActiveWizard().GetMethodLine();
    const CrossSectionNodePtrC spNode = FindNode(spLine);
    const HingeHeightT eType = GetHingeType();
    const bool bWithHeight = eType == SLOPEHT_HOLDHINGE || eType == SLOPEHT_RELATIVE_TO_LINE;
    if (!spNode || !IsNodeUsable(spNode.get(), *spLine, bWithHeight))
        return {};

    const ValueC oOffset = spNode->GetOffset() + Get(MVI_DefHosHng);
    switch (eType) {
    case SLOPEHT_ABSOLUTE: return {oOffset, Get(MVI_DefHgtHng)};
    case SLOPEHT_RELATIVE_TO_LINE: return {oOffset, spNode->GetHeight() + Get(MVI_DefVosHng)};
    case SLOPEHT_RELATIVE_TO_DTM: return {oOffset, QueryTerrain(spNode->GetBasePt()).oHeight + Get(MVI_DefVosHng)};
    case SLOPEHT_RELATIVE_SELECTED_SLOPE:
        // The height comes from the selected slope, extended if need be: with lines at 0.00/100.00
        // and 5.00/99.90, a hinge at 7.00 gets 99.86 before its own vertical offset.
        return {oOffset, LineThrough(FindPlace(LINE_LftXSlope), FindPlace(LINE_RgtXSlope), {oOffset}).GetLineHeight() +
                             Get(MVI_DefVosHng)};
    // A held hinge lies on the line itself and ignores the offsets for a defined one.
    default: return {spNode->GetOffset(), spNode->GetHeight()};
    }
}

ShiftedLineC SlopeSetoutMethodC::FindManualSlope()
{
    const SectionPointC oUnshifted = FindManualHinge();
    m_oHinge = {oUnshifted.oOffset + Get(MVI_DefShfHos), oUnshifted.oHeight + Get(MVI_DefShfVos)};

    // Behind the hinge, it is the extension of a fill that lies above it.
    const double dRise = (Get(MVI_ActHgt) - m_oHinge.oHeight).GetOr(NOMINAL_RISE);
    const bool bOnExtension = IsPointOppositeSlope() && GetSlopeExtension() != SLOPEEXP_No;
    // With both ratios switched on, a pole above the hinge means cut and one below it fill, the
    // other way round on the extension. With only one on, that one is used wherever the pole is;
    // with neither, it is a cut.
    const bool bCut = ((dRise >= 0.0) != bOnExtension && IsOn(MVI_ApplyRatCut)) || !IsOn(MVI_ApplyRatFil);
    GetSetoutModel()->SetLong(MVI_ActSlpTyp, GetSlopeType(bCut, RunsRight()));

    // The ratio is an angle from the vertical, so its tangent is the run for each unit of rise,
    // and the sign brings in the direction. A 1:2 fill to the right has -2: at a rise of -1.5 it
    // lies 3.00 to the right of the hinge.
    const double dRunPerRise =
        std::tan(Get(bCut ? MVI_DefRatCut : MVI_DefRatFil).GetDbl()) * (bCut == RunsRight() ? 1 : -1);
    const auto AtRise = [&](double dBy) {
        return SectionPointC{m_oHinge.oOffset + dBy * dRunPerRise, m_oHinge.oHeight + dBy};
    };
    m_oSlopePoint = AtRise(dRise);
    // Laid through the nominal rise and not through m_oSlopePoint, which coincides with the hinge
    // when the pole is at hinge height and would give the line no direction.
    return LineThrough(m_oHinge, AtRise(NOMINAL_RISE), GetMeasured());
}

// Chooses the place to mark: a stored peg, a rail post, a place at a set rise from the hinge, or
// the catch point, where the slope has the height of the pole. Only the catch point writes
// MVI_ActHosPntCth.
SlopeSetoutMethodC::PegC SlopeSetoutMethodC::ComputePeg(const ShiftedLineC& oSlope) const
{
    const SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    const auto CatchPoint = [&](const ValueC& oAboveSlope = 0.0) {
        Set(MVI_ActHosPntCth, Get(MVI_ActHosPntCtl) + oSlope.GetOffsetDifference());
        return PegC{Get(MVI_ActHosPntCth), oSlope.GetLineHeight(), oAboveSlope};
    };

    // Emptied first, as only rails and travellers set it and an earlier height would otherwise
    // remain.
    Set(MVI_DefHgtTrv, {});
    if (!oOptions.m_bApplyAdvSlope)
        return CatchPoint();

    switch (oOptions.m_nSlopeMethod) {
    case SLOPEMETHOD_RailsPlumb:
    case SLOPEMETHOD_RailsSquare: return ComputeRailPeg(oSlope);
    case SLOPEMETHOD_TravellerPlumb:
    case SLOPEMETHOD_TravellerSquare: {
        const bool bSquare = oOptions.m_nSlopeMethod == SLOPEMETHOD_TravellerSquare;
        const double dTraveller = bSquare ? ToPlumb(oOptions.m_dTravellerHeight, oSlope) : oOptions.m_dTravellerHeight;
        Set(MVI_DefHgtTrv, dTraveller);
        return IsOn(MVI_ApplyPeg) ? PegC{Get(MVI_DefHosPeg), oSlope.GetLineHeight() + dTraveller, dTraveller}
                                  : CatchPoint(ValueC());
    }
    case SLOPEMETHOD_SurfacePeg: {
        if (!IsOn(MVI_ApplySrfPeg))
            return CatchPoint();
        const ValueC oRise = Get(MVI_DefSrfPeg);
        // With the hinge at 5.00/100.00, a rise of 1.50 and two across for one up, the peg comes
        // to 8.00/101.50. A rise of zero is kept out of the product, so that on a level slope the
        // peg is at the hinge.
        const ValueC oPeg = m_oHinge.oOffset + (oRise == 0.0 ? 0.0 : oRise * oSlope.GetInverseGradient());
        // A level slope never comes to a height above or below its hinge: there is no peg to place.
        if (!oPeg.IsFinite())
            return {{}, {}};
        return {oPeg, m_oHinge.oHeight + oRise};
    }
    default: return IsOn(MVI_ApplyPeg) ? PegC{Get(MVI_DefHosPeg), Get(MVI_DefHgtPeg)} : CatchPoint();
    }
}

/// The post stands where a rail that runs so high above the slope is so high above the ground.
SlopeSetoutMethodC::PegC SlopeSetoutMethodC::ComputeRailPeg(const ShiftedLineC& oSlope) const
{
    const SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    // The slope point decides between the cut and the fill settings for the rail.
    const bool bCut = m_oHinge.oHeight < m_oSlopePoint.oHeight;
    const double dOverGround = bCut ? oOptions.m_dRailOvGrndCut : oOptions.m_dRailOvGrndFill;
    double dOverSlope = bCut ? oOptions.m_dRailOvBattCut : oOptions.m_dRailOvBattFill;
    if (oOptions.m_nSlopeMethod == SLOPEMETHOD_RailsSquare)
        dOverSlope = ToPlumb(dOverSlope, oSlope);

    // The pole gives the ground height. With ground at 102.00, the rail 1.00 above it and 0.50
    // above the slope, the slope at the post is at 102.50. Over a hinge at 5.00/100.00 that is a
    // rise of 2.50, so at two across for one up the post stands at 10.00.
    const ValueC oRise = Get(MVI_ActHgt) + dOverGround - dOverSlope - m_oHinge.oHeight;
    Set(MVI_DefHgtTrv, dOverSlope);
    // Above a level slope the rail never comes to its height above the ground: there is no post to place.
    const ValueC oPost = m_oHinge.oOffset + oRise * oSlope.GetInverseGradient();
    if (!oPost.IsFinite()) {
        Set(MVI_DesHosStlRef, {});
        // The rail's height above the slope is still known and is kept for the pole's difference
        // to it.
        return {{}, {}, dOverSlope};
    }
    Set(MVI_DesHosStlRef, oPost);
    return {oPost, oSlope.GetLineHeight() + dOverSlope, dOverSlope};
}

/// At the chainage to stake or, without one, at that of the pole.
GMP::Point3DC SlopeSetoutMethodC::ComputeStakePosition(const ValueC& oOffset) const
{
    const SetoutModelC& oModel = *GetSetoutModel();
    const ChainageC oChainage =
        oModel.GetChainage(oModel.GetChainage(MVI_DefSta).IsChainageValid() ? MVI_DefSta : MVI_ActSta);
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const KSN::ProjectionPtrC spPlace = spCentreline->Evaluate(spCentreline->GetDistance(oChainage), oOffset);
    // An offset that is not finite, or a chainage beyond the centreline, gives an empty place.
    if (!oOffset.IsFinite() || !spPlace || spPlace->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return {};

    // Only staking a single line uses the skew direction. LayStakeLine has left it in MVI_OffDir.
    const bool bSkew = IsSkew() && IsRoadStakeMethod(GetMethodId()) && IsSingleLineMethod(GetMethodId());
    return bSkew ? KSN::GetPointAt(spPlace->GetBasePt(), Get(MVI_OffDir), oOffset) : spPlace->GetPoint();
}

// Needs the hinge and slope point of this measurement, and must run after ComputePeg because the
// reference offset read below may be that of a rail post.
void SlopeSetoutMethodC::WriteSlopeValues(const ShiftedLineC& oSlope) const
{
    const auto Signed = [&](const ValueC& oValue) {
        return ApplySlopeSignConvention(oValue, Get(MVI_ActHosPntCtl), false);
    };
    Set(MVI_ActRatSlp, GetSignedAngle(oSlope));
    Set(MVI_ActRatXsl, GetSignedAngle(oSlope));
    Set(MVI_ActRatSlpDeg, Signed(oSlope.GetSlopeAngleDeg()));
    Set(MVI_ActRatSlpGon, Signed(oSlope.GetSlopeAngleGon()));
    Set(MVI_ActRatSlpPct, Signed(oSlope.GetGradientPercent()));
    Set(MVI_ActRatSlpPntHng, GetSignedAngle(LineThrough(m_oHinge, GetMeasured())));

    // Negated to give pole minus slope, like the differences to the hinge.
    Set(MVI_ActHosPntSlp, -oSlope.GetOffsetDifference());
    Set(MVI_ActVosPntSlp, -oSlope.GetHeightDifference());
    Set(MVI_ActSosPnt, oSlope.GetPerpendicularDistance());
    Set(MVI_ActSquSlopeDist, oSlope.GetAlongDistance());
    Set(MVI_ActSlpDstPntHng, oSlope.GetSlopeDistance().Abs());
    Set(MVI_ActWidXsl, (m_oHinge.oOffset - m_oSlopePoint.oOffset).Abs());
    SetDifferences(MVI_ActHosPntHng, MVI_ActVosPntHng, m_oHinge);
    // A manual slope has no second line, so an empty place clears these differences.
    SetDifferences(MVI_ActHosPnt2nd, MVI_ActVosPnt2nd, IsManual() ? SectionPointC() : m_oSlopePoint);
    SetDifferences(MVI_XslActHosPntRef, MVI_XslActVosPntRef, {Get(MVI_DesHosStlRef), m_oHinge.oHeight});
    SetDesignAtPole(oSlope.GetLineHeight());
}

// For a slope to the right from a hinge at 5.00, a pole at 4.20 is on the opposite side.
bool SlopeSetoutMethodC::IsPointOppositeSlope() const
{
    const ValueC oFromHinge = Get(MVI_ActHosPntCtl) - m_oHinge.oOffset;
    // Right over the hinge the pole is at the slope's start, on neither side of it.
    return oFromHinge.IsValid() && oFromHinge != 0.0 && RunsRight() != (oFromHinge > 0.0);
}

// Tells whether the pole is above the hinge where a cut is expected, or not above it where a fill
// is. With both manual ratios on neither is unexpected, and without the heights nothing is judged.
ResultT SlopeSetoutMethodC::CheckCutFillSide()
{
    const bool bFromDesign = GetMethodKind(GetMethodId()) != KIND_ManualSlope;
    const ValueC oAboveHinge = Get(MVI_ActHgt) - m_oHinge.oHeight;
    if (GetSlopeExtension() == SLOPEEXP_Yes || !oAboveHinge.IsValid() || !m_oSlopePoint.oHeight.IsValid() ||
        (!bFromDesign && IsOn(MVI_ApplyRatCut) && IsOn(MVI_ApplyRatFil)))
        return KVX_OK;

    const bool bCutExpected =
        bFromDesign ? m_oSlopePoint.oHeight > m_oHinge.oHeight : IsOn(MVI_ApplyRatCut) || !IsOn(MVI_ApplyRatFil);
    if (bCutExpected == (oAboveHinge > 0.0)) {
        // Back on the expected side, the next change warns again.
        m_bCutFillWarned = false;
        return KVX_OK;
    }
    // Without extension the result itself reports the case, and no message is shown.
    if (GetSlopeExtension() == SLOPEEXP_No)
        return bCutExpected ? KVX_UnexpectedFill : KVX_UnexpectedCut;
    // Sets the flag and yields its old value, so the warning appears once for each stay on the
    // wrong side.
    if (!std::exchange(m_bCutFillWarned, true))
        GUI::ShowWarning(bCutExpected ? M_KVX_CUT_EXPECTED_TOK : M_KVX_FILL_EXPECTED_TOK,
                         bCutExpected ? MSG_CUT_EXPECTED : MSG_FILL_EXPECTED);
    return KVX_OK;
}

ResultT SlopeSetoutMethodC::CheckSlopeSide()
{
    if (GetSlopeExtension() == SLOPEEXP_Yes || !m_oSlopePoint.oOffset.IsValid() || !IsPointOppositeSlope()) {
        m_bOutsideSlopeWarned = false;
        return KVX_OK;
    }
    if (GetSlopeExtension() == SLOPEEXP_No)
        return KVX_BehindHinge;
    // The flag is set even if nothing is shown, since ComputeMeasuredPoint reads it as the sign
    // that the pole is behind the hinge. While streaming, the warning comes once; single
    // measurements repeat it.
    if (!std::exchange(m_bOutsideSlopeWarned, true) || !IsStreaming())
        GUI::ShowWarning(M_KVX_BEHIND_HINGE_TOK, MSG_BEHIND_HINGE);
    return KVX_OK;
}

// Takes the line from the hinge to the pole as the slope to set by hand, so it needs the hinge of
// an earlier measurement.
void SlopeSetoutMethodC::TakeCurrentSlope()
{
    const ValueC oAngle = LineThrough(m_oHinge, GetMeasured()).GetLineAngle();
    GetSetoutModel()->SetLong(MVI_DefSlpDir,
                              m_oHinge.oOffset < Get(MVI_ActHosPntCtl) ? DIRECTION_RIGHT : DIRECTION_LEFT);
    Set(MVI_DesRatSlp, oAngle);
    // A pole 3.00 out and 1.50 above the hinge sets the cut ratio to the angle whose tangent is 2.
    // The angle is made acute because FindManualSlope adds the signs for side and for cut or fill
    // itself.
    Set(m_oHinge.oHeight < Get(MVI_ActHgt) ? MVI_DefRatCut : MVI_DefRatFil, ReduceToAcuteAngle(oAngle));
}

std::optional<int> SlopeSetoutMethodC::GetDesignDirection() const
{
    if (IsManual())
        return std::nullopt;
    return m_oDesignDirection;
}

void SlopeSetoutMethodC::AddDtmSectionEdges()
{
    DrawEdge(m_oHinge, m_oSlopePoint);
    // True when the pole is beyond the slope point on the side the slope runs to: at 12.00 past
    // 10.00, or at -12.00 past -10.00. The guide ends on the extended slope at the pole's offset.
    if (RunsRight() == (Get(MVI_ActHosPntCtl) > m_oSlopePoint.oOffset))
        DrawGuide(m_oSlopePoint, {Get(MVI_ActHosPntCtl), Get(MVI_ActHgt) - Get(MVI_ActVosPntSlp)});
    RoadSetoutMethodI::AddDtmSectionEdges();
}

void ManualSlopeSetoutMethodC::CheckNamedItems()
{
    // The height of the line matters only if the defined hinge is taken relative to it.
    CheckLines({ActiveCentreline()},
               IsOn(MVI_ApplyDefHng) && GetSetoutModel()->GetLong(MVI_SlpHngTyp) == SLOPEHT_RELATIVE_TO_LINE);
}

void ManualSlopeSetoutMethodC::AddDtmSectionEdges()
{
    RoadSetoutMethodI::AddDtmSectionEdges();
    // The far end of a manual slope comes from the pole's height. Without one it would be the
    // nominal rise, which is not worth drawing.
    if (GetMeasured().IsValid())
        DrawEdge(m_oHinge, m_oSlopePoint);
}

} // namespace KVX
