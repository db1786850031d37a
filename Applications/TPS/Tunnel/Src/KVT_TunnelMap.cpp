/*
 * Adapts the road's map for measuring to the tunnel: which values stand beside the plot, and where
 * the point to stake is drawn. CreatePlotInfoCtrl picks the tunnel's value control only where a
 * design profile can be compared with, and that control refreshes itself from the setout model
 * whenever values have been computed. CreateDesignPoint leaves the plan view to the road and works
 * out the point itself in the cross section.
 */
#include "KVT_TunnelMap.hpp"

#include "KVT_Ids.hpp"
#include "KVT_MeasController.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "Measure/KVX_PlotDeltaValueCtrl.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVT {

TunnelPlotDeltaValueCtrlC::TunnelPlotDeltaValueCtrlC() : SetoutItemHandlerC(MVI_ActProfileOffset)
{
    AddItem(VALUE_Along, IC_Distance);
    AddItem(VALUE_ToProfile, IC_Distance);
}

void TunnelPlotDeltaValueCtrlC::OnModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == KVX::EV_ValuesComputed)
        Refresh();
}

// The first line has two meanings, so its text is set along with its value: the distance still to
// go when staking with a known difference, otherwise the current chainage.
void TunnelPlotDeltaValueCtrlC::Refresh()
{
    const KVX::SetoutModelC& oModel = GetSetoutModel();
    const ValueC oToGo = oModel.GetDouble(KVX::MVI_DelSta);
    if (!KVX::IsChecking() && oToGo.IsValid()) {
        SetText(VALUE_Along, KVX::P_KVX_GO_CHAINAGE);
        SetValue(VALUE_Along, KVX::ApplyScaleFactor(oToGo).GetDbl());
    } else {
        SetText(VALUE_Along, KVX::P_KVX_SHORT_CHAINAGE);
        SetValue(VALUE_Along, KVX::ToShownChainage(oModel.GetChainage(KVX::MVI_ActSta).GetValue()));
    }
    SetText(VALUE_ToProfile, P_KVT_OFF_PROFILE_SHORT_TOK);
    SetValue(VALUE_ToProfile, oModel.GetDouble(MVI_ActProfileOffset).GetDbl());
}

TunnelMapMeasControllerC::TunnelMapMeasControllerC()
{
    // A scan has no point to stake.
    if (KVX::ActiveMethodId() == SO_ScanProfile)
        SetShowDesignPeg(false);
    GetMap().SetHelpId(TunnelOffsetsMeasDialogC::HELP_ID);
}

std::unique_ptr<GUI::BaseCtrlC> TunnelMapMeasControllerC::CreatePlotInfoCtrl()
{
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    // Staking the face, or a layer without profiles, has no offset to a profile to show, so the
    // road's control is used.
    if (KVX::ActiveMethodId() == SO_StakeFace || !poWizard || !poWizard->IsTunnelLayerWithProfiles())
        return std::make_unique<KVX::PlotDeltaValueCtrlC>();
    return std::make_unique<TunnelPlotDeltaValueCtrlC>();
}

void TunnelMapMeasControllerC::CreateInfoCtrls()
{
    GetMap().AddCtrl(CreatePlotInfoCtrl());
}

// An empty point means there is no design point to draw. That covers other views and methods, a
// missing chainage to stake, and an offset or height that is not valid.
GMP::Point3DC TunnelMapMeasControllerC::CreateDesignPoint() const
{
    if (GetPlotViewType() == PV_Plan)
        return RoadMapMeasControllerC::CreateDesignPoint();
    const int nMethod = KVX::ActiveMethodId();
    const KVX::SetoutModelC& oModel = GetSetoutModel();
    if (GetPlotViewType() != PV_CrossSection || (nMethod != SO_StakeFace && nMethod != SO_StakeProfile) ||
        !oModel.GetChainage(KVX::MVI_DefSta).IsChainageValid())
        return {};
    // The jumbo's own point, where the drilling pattern guides it to the chainage to stake.
    ValueC oAcross = oModel.GetDouble(KVX::MVI_DefHosStkRef);
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    // All conditions must hold for the jumbo's offset to replace the staked one; otherwise oAcross
    // keeps the value read above.
    if (nMethod == SO_StakeFace && poWizard && poSettings && poWizard->IsJumboGuidanceApplied() &&
        poWizard->GetTunnelData().m_bJumboChoice &&
        poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) == TunnelConfigModelC::JQ_DrillingPattern &&
        oModel.GetDouble(MVI_DefJumboOffset).IsValid())
        oAcross = oModel.GetDouble(MVI_DefJumboOffset);
    // The shift is added in both cases. A shift of 0.5 with an offset of 2.0 draws the point at
    // 2.5; a jumbo offset of 2.3 in its place draws it at 2.8.
    const ValueC oOffset = oModel.GetDouble(KVX::MVI_DefShfHos) + oAcross;
    const ValueC oHeight = oModel.GetDouble(KVX::MVI_DefHgt);
    if (!oOffset.IsValid() || !oHeight.IsValid())
        return {};
    return {oOffset.GetDbl(), oHeight.GetDbl()};
}

} // namespace KVT
