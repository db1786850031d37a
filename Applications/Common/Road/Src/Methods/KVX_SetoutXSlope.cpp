/*
 * Stakes out points on the crossfall between a left and a right stringline, one of which is the
 * reference. ComputeDesignPoint cuts both lines at the stake line and moves from one of them along
 * their common gradient. ComputeMeasuredPoint places the measured point against the same surface
 * and stores its distances to both lines and to the slope between them. While the offset follows
 * the pole, it also settles which line is staked. AddDtmSectionEdges draws the slope from the
 * distances stored there.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "Methods/KVX_SetoutSurfaces.hpp"

namespace KVX {

XSlopeSetoutMethodC::XSlopeSetoutMethodC(int nMethodId) : RoadSetoutMethodI(nMethodId, new XSlopeModelC) {}

ResultT XSlopeSetoutMethodC::ComputeDesignPoint(bool bNewChainage)
{
    const RoadStringlinePtrC spLeft = ActiveWizard().GetSelectedLine(LINE_LftXSlope);
    const RoadStringlinePtrC spRight = ActiveWizard().GetSelectedLine(LINE_RgtXSlope);
    if (!spLeft || !spRight)
        return KVX_Missing;
    const std::optional<StakeLineC> oStakeLine = LayStakeLine(bNewChainage, SL_Square);
    if (!oStakeLine)
        return KVX_NoResult;
    const std::optional<SectionPointC> oLeft = Cut(*spLeft, *oStakeLine, MVI_ErrNamLin1);
    const std::optional<SectionPointC> oRight = Cut(*spRight, *oStakeLine, MVI_ErrNamLin2);
    if (!oLeft || !oRight)
        return KVX_LineNotUsable;

    ShiftStakeLine(*oStakeLine);
    const bool bReferenceRight = ActiveWizard().GetRefHingeLine() == RHL_Right;
    const bool bRight = IsFollowingSide() ? IsOn(MVI_ActSidPntRef) : bReferenceRight;
    // The offset changes sign at the line that is not the reference. With the right line as
    // reference at 5.00, the left at -5.00 and an offset of 0.50, the point lies at 5.50 or at
    // -5.50, before any shift.
    const ValueC oAside = bRight == bReferenceRight ? Get(MVI_DefHosStkRef) : -Get(MVI_DefHosStkRef);
    // Both cuts are needed even though one line is staked, since the gradient comes from the pair.
    const SectionPointC oPeg =
        (bRight ? oRight : oLeft)->Slid(Get(MVI_DefShfHos) + oAside, LineThrough(*oLeft, *oRight).GetGradient());
    SetDesignPoint(oStakeLine->At(oPeg.oOffset), oPeg.oHeight + Get(MVI_DefShfVos) + Get(MVI_DefVosStkRef));
    return KVX_OK;
}

void XSlopeSetoutMethodC::CheckNamedItems()
{
    CheckLines({ActiveWizard().GetMethodLine(), ActiveWizard().GetMethodSecondLine()});
}

void XSlopeSetoutMethodC::ComputeMeasuredPoint()
{
    const bool bReferenceRight = ActiveWizard().GetRefHingeLine() == RHL_Right;
    SectionPointC oLeft = FindPlace(LINE_LftXSlope).Raised(Get(MVI_DefShfVos));
    SectionPointC oRight = FindPlace(LINE_RgtXSlope).Raised(Get(MVI_DefShfVos));
    // An alias, not a copy: what is assigned to it below changes oLeft or oRight, and the widths
    // and differences that follow use the changed place.
    SectionPointC& oReference = bReferenceRight ? oRight : oLeft;
    const SectionPointC& oOther = bReferenceRight ? oLeft : oRight;

    // Taken before the horizontal shift and ApplyReferenceShift, so the slope ratio and height
    // difference describe the lines as designed. Raising both by the same amount does not alter
    // them.
    const ShiftedLineC oDesign = LineThrough(oLeft, oRight);
    Set(MVI_ActRatXsl, GetSignedAngle(oDesign));
    Set(MVI_ActXlsHgtDif, oReference.oHeight - oOther.oHeight);
    const SectionPointC oShiftedReference = oReference.Slid(Get(MVI_DefShfHos), oDesign.GetGradient());
    // The copy in oShiftedReference keeps the place from before ApplyReferenceShift, because the
    // staked line is reported without that further shift.
    oReference = oShiftedReference;
    ApplyReferenceShift(oReference, oOther);

    Set(MVI_ActWidXsl, (oLeft.oOffset - oRight.oOffset).Abs());
    SetDifferences(MVI_ActHosPntStlLft, MVI_ActVosPntStlLft, oLeft);
    SetDifferences(MVI_ActHosPntStlRht, MVI_ActVosPntStlRht, oRight);
    const ShiftedLineC oSurface = LineThrough(oReference, oOther, GetMeasured());
    Set(MVI_ActSosPnt, oSurface.GetPerpendicularDistance());
    Set(MVI_ActSquSlopeDist, oSurface.GetAlongDistance());
    Set(MVI_XslActHosPntXsl, -oSurface.GetOffsetDifference());
    Set(MVI_XslActVosPntXsl, -oSurface.GetHeightDifference());

    // Positive when the right line is nearer: distances of 3.0 to the left and 1.0 to the right
    // give 2.0. A tie goes to the right. The distances come from the SetDifferences calls above,
    // and the side has to be settled before bAtOther reads it.
    const ValueC oNearerRight = Get(MVI_ActHosPntStlLft).Abs() - Get(MVI_ActHosPntStlRht).Abs();
    if (IsFollowingSide() && oNearerRight.IsValid())
        FollowSide(oNearerRight >= 0.0);
    // While the offset follows the pole, the line staked is the one that the point is measured from, as it is named.
    const bool bAtOther = IsFollowingSide() && IsOn(MVI_ActSidPntRef) != bReferenceRight;
    const SectionPointC oStaked = bAtOther ? oOther.Slid(Get(MVI_DefShfHos), oDesign.GetGradient()) : oShiftedReference;
    Set(MVI_DesHosStlRef, oStaked.oOffset);
    Set(MVI_DesVosStlRef, oStaked.oHeight - Get(MVI_ActHgtCtl));
    SetDifferences(MVI_XslActHosPntRef, MVI_XslActVosPntRef, oStaked);
    // At the other line the offset is subtracted, matching the mirrored sign in
    // ComputeDesignPoint.
    SetStakeOffset(bAtOther ? oStaked.oOffset - Get(MVI_DefHosStkRef) : oReference.oOffset + Get(MVI_DefHosStkRef));

    const ValueC oHeight = oSurface.GetLineHeight();
    Set(MVI_DesHgtStlRef, oHeight);
    Set(MVI_DesVosPntCtl, oHeight + Get(MVI_DefVosStkRef) - Get(MVI_ActHgtCtl));
    // A manual height replaces the design height at the pole, while the stake height stays that of
    // the surface.
    SetDesignAtPole(IsOn(MVI_DefUseManualHeight) ? Get(MVI_DefManualHeight) : oHeight);
    SetStakeHeight(oHeight);
}

void XSlopeSetoutMethodC::AddDtmSectionEdges()
{
    RoadSetoutMethodI::AddDtmSectionEdges();
    // Needs the distances that ComputeMeasuredPoint stored.
    DrawEdge(GetPlace(MVI_ActHosPntStlLft, MVI_ActVosPntStlLft), GetPlace(MVI_ActHosPntStlRht, MVI_ActVosPntStlRht));
}

} // namespace KVX
