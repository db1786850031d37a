/*
 * Stakes and checks the surface of a road layer by finding the section edge at an offset and
 * reading heights off the line through its two nodes. ComputeDesignPoint computes a section of its
 * own at the chainage to stake, whereas ComputeMeasuredPoint works with the model's current
 * section. If an offset is given, that is the place to stake; if not, LetDesignPointFollow moves
 * the design point along with the pole.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "Methods/KVX_SetoutSurfaces.hpp"

namespace KVX {
namespace {

/// One edge of a layer's surface; without one, all of it is empty.
struct SurfaceEdgeC {
    ElementIdentityC oLeftLine;
    ElementIdentityC oRightLine;
    SectionPointC oLeft;
    SectionPointC oRight;

    // Only the offset of the third point matters here, so its height is left empty.
    ValueC GetHeightAt(const ValueC& oOffset) const { return LineThrough(oLeft, oRight, {oOffset}).GetLineHeight(); }
};

/// Beyond the surface it is the outermost edge, if that may be extended.
SurfaceEdgeC FindSurfaceEdge(const CrossSectionC* poSection, const SectionPointC& oPlace, bool bExtended)
{
    const std::optional<std::size_t> iEdge =
        poSection ? poSection->FindEdge(oPlace.oOffset, oPlace.oHeight) : std::nullopt;
    if (!iEdge)
        return {};
    auto spLeft = GMP::DynamicCast<CrossSectionNodeC>(poSection->GetEdge(*iEdge)->GetLeftNode());
    auto spRight = GMP::DynamicCast<CrossSectionNodeC>(poSection->GetEdge(*iEdge)->GetRightNode());
    // The edge may hold its nodes in either order. The range test below and the callers rely on
    // the left one having the smaller offset.
    if (spLeft->GetOffset() > spRight->GetOffset())
        std::swap(spLeft, spRight);
    // On a surface from -5.00 to 5.00 a place at 5.20 finds nothing unless the surface may be
    // extended.
    if (!bExtended && (oPlace.oOffset < spLeft->GetOffset() || oPlace.oOffset > spRight->GetOffset()))
        return {};
    return {spLeft->GetIdentity(), spRight->GetIdentity(), SectionPointC::Of(spLeft.get()),
            SectionPointC::Of(spRight.get())};
}

} // namespace

LayerSetoutMethodC::LayerSetoutMethodC(int nMethodId) : RoadSetoutMethodI(nMethodId, new LayerModelC) {}

ResultT LayerSetoutMethodC::ComputeDesignPoint(bool bNewChainage)
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    if (!spLayer || !spLayer->GetCentreline())
        return KVX_Missing;
    const std::optional<StakeLineC> oStakeLine = LayStakeLine(bNewChainage, SL_Square);
    // Both cases clear the design point, but only the missing stake line is an error. Without an
    // offset the point is filled in later, when the pole is measured.
    if (!oStakeLine || !IsOffsetGiven()) {
        ClearDesignPoint();
        return oStakeLine ? KVX_OK : KVX_ChainageOffCentreline;
    }

    ShiftStakeLine(*oStakeLine);
    CrossSectionC oSection;
    spLayer->ComputeSection(*oStakeLine, GetSetoutModel()->GetChainage(MVI_DefSta), oSection);
    const ValueC oOffset = Get(MVI_DefHosStkRef);
    // Looked up at the offset before the horizontal shift, because the section is unshifted; the
    // shifts are added to the result. The outermost edge may be extended here whatever the
    // wizard's setting.
    const ValueC oHeight = FindSurfaceEdge(&oSection, {oOffset, 0.0}, true).GetHeightAt(oOffset);
    SetDesignPoint(oStakeLine->At(Get(MVI_DefShfHos) + oOffset), oHeight + Get(MVI_DefShfVos) + Get(MVI_DefVosStkRef));
    return KVX_OK;
}

void LayerSetoutMethodC::ComputeMeasuredPoint()
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    const CrossSectionPtrC spSection = GetSetoutModel()->GetCurrentCrossSection();
    const SurfaceEdgeC oEdge = FindSurfaceEdge(spSection.get(), GetMeasured(), oWizard.GetExpandEndSlope());
    // With no edge found, the identities are empty and so replace the lines selected for an
    // earlier point.
    oWizard.SetSelectedLine(oEdge.oLeftLine, LINE_LftSlope);
    oWizard.SetSelectedLine(oEdge.oRightLine, LINE_RgtSlope);

    const ValueC oRaise = Get(MVI_DefShfVos);
    const ShiftedLineC oSurface = LineThrough(oEdge.oLeft.Raised(oRaise), oEdge.oRight.Raised(oRaise), GetMeasured());
    // The vertical shift moves both ends alike and leaves the angle unchanged, so the unraised
    // line will do.
    Set(MVI_ActRatXsl, GetSignedAngle(LineThrough(oEdge.oLeft, oEdge.oRight)));
    Set(MVI_ActRatSlp, Get(MVI_ActRatXsl));
    Set(MVI_ActWidXsl, oEdge.oRight.oOffset - oEdge.oLeft.oOffset);
    Set(MVI_DesVosStlRef, oEdge.oLeft.oHeight - Get(MVI_ActHgtCtl));
    SetDifferences(MVI_ActHosPntStlLft, MVI_ActVosPntStlLft, oEdge.oLeft.Raised(oRaise));
    SetDifferences(MVI_ActHosPntStlRht, MVI_ActVosPntStlRht, oEdge.oRight.Raised(oRaise));
    Set(MVI_ActSosPnt, oSurface.GetPerpendicularDistance());
    Set(MVI_XslActHosPntXsl, oSurface.GetOffsetDifference());
    Set(MVI_XslActVosPntXsl, oSurface.GetHeightDifference());
    Set(MVI_ActHosPntLay, oSurface.GetOffsetDifference());
    Set(MVI_ActVosPntLay, -oSurface.GetHeightDifference());
    SetDesignAtPole(oSurface.GetLineHeight());

    ValueC oHeight = oSurface.GetLineHeight();
    if (IsOffsetGiven()) {
        const ValueC oOffset = Get(MVI_DefHosStkRef);
        SetStakeOffset(Get(MVI_DefShfHos) + oOffset);
        // The height is that at the offset to stake, not under the pole: with a gradient of
        // -0.025, an offset 1.00 further out lies 0.025 lower.
        oHeight =
            FindSurfaceEdge(spSection.get(), {oOffset, 0.0}, oWizard.GetExpandEndSlope()).GetHeightAt(oOffset) + oRaise;
    } else {
        Set(MVI_DesHosPntCtl, Get(MVI_ActHosPntCtl));
        // Without an offset any place across the road will do, so there is no way to go sideways.
        Set(MVI_DelHosPntStk, {});
        LetDesignPointFollow(oHeight);
    }
    Set(MVI_DesHgtStlRef, IsOn(MVI_DefUseManualHeight) ? Get(MVI_DefManualHeight) + oRaise : oHeight);
    SetStakeHeight(oHeight);
}

// Uses the pole's offset at the chainage to stake. oSurfaceHeight already includes the vertical
// shift. MVI_ActWidXsl must have been written for this measurement, since an empty width is the
// sign that no surface was found and clears the place.
void LayerSetoutMethodC::LetDesignPointFollow(const ValueC& oSurfaceHeight) const
{
    const ChainageC oChainage = GetSetoutModel()->GetChainage(MVI_DefSta);
    if (IsChecking() || !oChainage.IsChainageValid())
        return;
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const KSN::ProjectionPtrC spPlace =
        spCentreline->Evaluate(spCentreline->GetDistance(oChainage), Get(MVI_ActHosPntCtl));
    // SetDesignPoint leaves the height alone in this case, so it is written here: 100.00 by hand,
    // 0.10 shift and 0.50 stake offset give 100.60.
    if (IsOn(MVI_DefUseManualHeight))
        Set(MVI_DefHgt, Get(MVI_DefManualHeight) + Get(MVI_DefShfVos) + Get(MVI_DefVosStkRef));
    SetDesignPoint(spPlace && Get(MVI_ActWidXsl).IsValid() ? spPlace->GetPoint() : GMP::Point3DC(),
                   oSurfaceHeight + Get(MVI_DefVosStkRef));
}

void LayerSetoutMethodC::AddDtmSectionEdges()
{
    RoadSetoutMethodI::AddDtmSectionEdges();
    const SectionPointC oLeft = GetPlace(MVI_ActHosPntStlLft, MVI_ActVosPntStlLft);
    const SectionPointC oRight = GetPlace(MVI_ActHosPntStlRht, MVI_ActVosPntStlRht);
    const SectionPointC oUnderPole{Get(MVI_ActHosPntCtl), Get(MVI_DesHgt)};
    DrawEdge(oLeft, oRight);
    // A pole beside the surface gets a guide from the nearer end to the extended surface below it.
    if (oUnderPole.oOffset < oLeft.oOffset)
        DrawGuide(oLeft, oUnderPole);
    else if (oUnderPole.oOffset > oRight.oOffset)
        DrawGuide(oRight, oUnderPole);
}

} // namespace KVX
