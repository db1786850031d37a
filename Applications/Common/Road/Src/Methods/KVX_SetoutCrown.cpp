/*
 * Stakes and checks a crown, two cross slopes that meet in a middle line. ComputeDesignPoint
 * places the stake at one outer line for the chainage; ComputeMeasuredPoint compares the pole with
 * both halves through ComputeSide and then reports the half under the pole. The staked side is the
 * reference side or, when following, the pole's side, and crossing the middle then makes
 * FollowSide run ComputeDesignPoint again. The drawing uses the differences stored by the last
 * measurement.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Texts.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "Methods/KVX_SetoutSurfaces.hpp"

namespace KVX {
namespace {

// The model items that ComputeSide fills for one half. The two constants below are filled by
// position, so the order of the members matters.
struct SideItemsC {
    LineTypeT eLine;
    int nOffset, nHeight, nAngle, nWidth, nAbove, nToGo;
};

constexpr SideItemsC LEFT_ITEMS{LINE_LftCrown,    MVI_ActHosPntStlLft, MVI_ActVosPntStlLft, MVI_ActRatXslCrnLft,
                                MVI_ActWidXslLft, MVI_ActVosPntXslLft, MVI_DelVosPntXslLft};
constexpr SideItemsC RIGHT_ITEMS{LINE_RgtCrown,    MVI_ActHosPntStlRht, MVI_ActVosPntStlRht, MVI_ActRatXslCrnRht,
                                 MVI_ActWidXslRht, MVI_ActVosPntXslRht, MVI_DelVosPntXslRht};

// A reference hinge other than RHL_Right counts as left.
bool IsReference(bool bRight)
{
    return bRight == (ActiveWizard().GetRefHingeLine() == RHL_Right);
}

} // namespace

/// One half of the crown against the pole, with the design shifts.
struct CrownSetoutMethodC::SideC {
    // Raised by the vertical shift and, on the reference side, also slid along the slope.
    SectionPointC oOuter;
    // Laid through the points before the slide, which follows the gradient and so does not leave
    // this line.
    ShiftedLineC oSurface;
    ValueC oAngle;
    // Measured after the slide, without a sign.
    ValueC oWidth;
};

CrownSetoutMethodC::CrownSetoutMethodC(int nMethodId) : RoadSetoutMethodI(nMethodId, new CrownModelC) {}

ResultT CrownSetoutMethodC::ComputeDesignPoint(bool bNewChainage)
{
    const bool bRight = IsFollowingSide() ? IsOn(MVI_ActSidPntRef) : IsReference(true);
    const RoadStringlinePtrC spMiddle = ActiveWizard().GetSelectedLine(LINE_MidCrown);
    const RoadStringlinePtrC spOuter = ActiveWizard().GetSelectedLine(bRight ? LINE_RgtCrown : LINE_LftCrown);
    if (!spMiddle || !spOuter)
        return KVX_Missing;
    const std::optional<StakeLineC> oStakeLine = LayStakeLine(bNewChainage, SL_Square);
    if (!oStakeLine)
        return KVX_NoResult;
    const std::optional<SectionPointC> oMiddle = Cut(*spMiddle, *oStakeLine, MVI_ErrNamLin1);
    // Cut even if the middle line failed, so that both unusable lines get named.
    std::optional<SectionPointC> oOuter = Cut(*spOuter, *oStakeLine, MVI_ErrNamLin2);
    if (!oMiddle || !oOuter)
        return KVX_LineNotUsable;

    ShiftStakeLine(*oStakeLine);
    // The horizontal shift belongs to the reference side alone. It is read here because
    // ShiftStakeLine has just computed it.
    if (IsReference(bRight))
        oOuter = oOuter->Slid(Get(MVI_DefShfHos), LineThrough(*oMiddle, *oOuter).GetGradient());
    // Mirrored on the other side, so that outwards stays outwards: with the right as reference,
    // 0.50 moves a stake from 5.00 to 5.50, and on the left from -5.00 to -5.50.
    const ValueC oAside = IsReference(bRight) ? Get(MVI_DefHosStkRef) : -Get(MVI_DefHosStkRef);
    SetDesignPoint(oStakeLine->At(oOuter->oOffset + oAside),
                   oOuter->oHeight + Get(MVI_DefShfVos) + Get(MVI_DefVosStkRef));
    return KVX_OK;
}

void CrownSetoutMethodC::CheckNamedItems()
{
    const ObjectWizardModelC& oWizard = ActiveWizard();
    CheckLines({oWizard.GetMethodLine(), oWizard.GetMethodSecondLine(), oWizard.GetSelectedLine(LINE_MidCrown)});
}

CrownSetoutMethodC::SideC CrownSetoutMethodC::ComputeSide(bool bRight) const
{
    const SideItemsC& oItems = bRight ? RIGHT_ITEMS : LEFT_ITEMS;
    const SectionPointC oMiddle = FindPlace(LINE_MidCrown).Raised(Get(MVI_DefShfVos));
    SectionPointC oOuter = FindPlace(oItems.eLine).Raised(Get(MVI_DefShfVos));
    const ShiftedLineC oSurface = LineThrough(oMiddle, oOuter, GetMeasured());
    if (IsReference(bRight))
        oOuter = oOuter.Slid(Get(MVI_DefShfHos), oSurface.GetGradient());

    const SideC oSide{oOuter, oSurface, GetSignedAngle(oSurface), (oOuter.oOffset - oMiddle.oOffset).Abs()};
    SetDifferences(oItems.nOffset, oItems.nHeight, oOuter);
    Set(oItems.nAngle, oSide.oAngle);
    Set(oItems.nWidth, oSide.oWidth);
    // The line's difference is surface minus pole. A pole 0.10 above the surface has -0.10, which
    // gives 0.10 here and, before the stake offset, -0.10 to go.
    Set(oItems.nAbove, -oSurface.GetHeightDifference());
    Set(oItems.nToGo, oSurface.GetHeightDifference() + Get(MVI_DefVosStkRef));
    return oSide;
}

void CrownSetoutMethodC::ComputeMeasuredPoint()
{
    const SideC oLeft = ComputeSide(false);
    const SideC oRight = ComputeSide(true);
    SetDifferences(MVI_ActHosPntCrnStlMid, MVI_ActVosPntCrnStlMid, FindPlace(LINE_MidCrown).Raised(Get(MVI_DefShfVos)));

    const bool bHasSide = Get(MVI_ActHosPntCrnStlMid).IsValid();
    // A pole exactly over the middle counts as right.
    const bool bRight = Get(MVI_ActHosPntCrnStlMid) >= 0.0;
    // Without an offset from the middle line an empty side is used, which empties the values below
    // instead of leaving old ones.
    const SideC oUnderPole = !bHasSide ? SideC() : bRight ? oRight : oLeft;
    GetSetoutModel()->SetStr(MVI_ActLirPntCrn, !bHasSide ? UTL::TextC() : bRight ? P_KVX_RIGHT_TOK : P_KVX_LEFT_TOK);
    Set(MVI_ActRatXslCrn, oUnderPole.oAngle);
    Set(MVI_ActWidXsl, oUnderPole.oWidth);
    Set(MVI_ActVosPntCrn, -oUnderPole.oSurface.GetHeightDifference());
    Set(MVI_XslActHosPntXsl, -oUnderPole.oSurface.GetOffsetDifference());
    Set(MVI_ActSosPnt, oUnderPole.oSurface.GetPerpendicularDistance());
    SetDesignAtPole(oUnderPole.oSurface.GetLineHeight());
    // Reads MVI_DesHgt, which SetDesignAtPole has just written.
    Set(MVI_DesVosPntCtl, Get(MVI_DesHgt) + Get(MVI_DefVosStkRef) - Get(MVI_ActHgtCtl));

    if (IsFollowingSide() && bHasSide)
        FollowSide(bRight);
    const SideC& oStaked = IsFollowingSide() ? oUnderPole : IsReference(true) ? oRight : oLeft;
    // Must agree with the sign chosen in ComputeDesignPoint, or the offset to go would lead to
    // another place than the design point.
    const bool bMirrored = IsFollowingSide() && !IsReference(bRight);
    Set(MVI_DesHosStlRef, oStaked.oOuter.oOffset);
    Set(MVI_DesVosStlRef, oStaked.oOuter.oHeight - Get(MVI_ActHgtCtl));
    Set(MVI_DesHgtStlRef, oStaked.oSurface.GetLineHeight());
    SetDifferences(MVI_XslActHosPntRef, MVI_XslActVosPntRef, oStaked.oOuter);
    SetStakeOffset(oStaked.oOuter.oOffset + (bMirrored ? -Get(MVI_DefHosStkRef) : Get(MVI_DefHosStkRef)));
    SetStakeHeight(oStaked.oSurface.GetLineHeight());
}

void CrownSetoutMethodC::AddDtmSectionEdges()
{
    RoadSetoutMethodI::AddDtmSectionEdges();
    const SectionPointC oMiddle = GetPlace(MVI_ActHosPntCrnStlMid, MVI_ActVosPntCrnStlMid);
    DrawEdge(GetPlace(MVI_ActHosPntStlLft, MVI_ActVosPntStlLft), oMiddle);
    DrawEdge(oMiddle, GetPlace(MVI_ActHosPntStlRht, MVI_ActVosPntStlRht));
}

} // namespace KVX
