#include "KVT_MeasController.hpp"

#include "KVT_Ids.hpp"
#include "KVT_Lines.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVT {
namespace {

/// The guidance to the point of the face or the profile: the chainage, the offset, and the height to go.
class TunnelStakeMeasDialogC : public KVX::StakeMeasDialogC {
protected:
    int GetLineId(int nPosition) const override
    {
        return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_Gap, LID_Gap, LID_Gap}, nPosition);
    }
};

} // namespace

int TunnelOffsetsMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_PointMode, LID_Gap, LID_Apply, LID_Offset, LID_HeightOffset, LID_Along, LID_Element,
                     LID_Percent, LID_FromTop, LID_OffProfile},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> TunnelOffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    const auto Indented = [](std::unique_ptr<GUI::ComboLineCtrlC> poLine) -> std::unique_ptr<GUI::BaseCtrlC> {
        poLine->SetIndent(GUI::INDENT);
        return poLine;
    };
    switch (nLineId) {
    case LID_PointMode: return CreateTunnelLine(MVI_DefPointMode);
    case LID_Along: return Indented(CreateTunnelLine(MVI_DefDistAlongProfile));
    case LID_Element: return Indented(CreateTunnelLine(MVI_DefTunnelElement));
    case LID_Percent: return Indented(CreateTunnelLine(MVI_DefPercentAlongElement));
    case LID_FromTop: return Indented(CreateTunnelLine(MVI_DefDistFromTop));
    case LID_OffProfile: return Indented(CreateTunnelLine(MVI_DefProfileOffset));
    default: return OffsetsMeasDialogC::CreateLineCtrl(nLineId);
    }
}

void TunnelOffsetsMeasDialogC::OnSetoutModelChanged(int nCode, int nValue)
{
    OffsetsMeasDialogC::OnSetoutModelChanged(nCode, nValue);
    switch (nCode) {
    case MVI_DefPointMode:
    case MVI_DefDistAlongProfile:
    case MVI_DefTunnelElement:
    case MVI_DefPercentAlongElement:
    case MVI_DefDistFromTop:
    case MVI_DefProfileOffset:
    case KVX::MVI_DefHosStkRef:
    case KVX::MVI_DefVosStkRef:
        if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
            poMethod->ComputeDesignPoint(true);
            KVX::RecomputeActiveMethod();
        }
        UpdateCtrlStates();
        break;
    default: break;
    }
}

void TunnelOffsetsMeasDialogC::UpdateCtrlStates()
{
    OffsetsMeasDialogC::UpdateCtrlStates();
    const int nMode = GetSetoutModel().GetLong(MVI_DefPointMode);
    const bool bOffsets = nMode == OT_Height_Offset || nMode == OT_FromJob;
    for (const int nLineId : {LID_Apply, LID_Offset, LID_HeightOffset})
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bOffsets);
    const std::pair<int, bool> SHOWN[] = {{LID_Along, nMode == OT_DistAlongProfile},
                                          {LID_Element, nMode == OT_ElementAndPercent},
                                          {LID_Percent, nMode == OT_ElementAndPercent},
                                          {LID_FromTop, nMode == OT_DistFromTop},
                                          {LID_OffProfile, !bOffsets}};
    for (const auto& [nLineId, bShown] : SHOWN)
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bShown);
}

KVX::BaseMeasControllerC::PageInfoC TunnelMeasControllerC::GetPageInfo(int nIndex) const
{
    std::vector<PageInfoC> aoPages{{KVX::DLG_MeasGeneral, KVX::TT_KVX_GENERAL_TOK}};
    if (!KVX::IsChecking())
        aoPages.insert(aoPages.end(), {{KVX::DLG_MeasOffsets, KVX::TT_KVX_OFFSETS_TOK},
                                       {KVX::DLG_MeasStake, KVX::TT_KVX_STAKE_STRINGLINE_TOK}});
    aoPages.push_back({KVX::DLG_MeasInfo, KVX::TT_KVX_INFO_TOK});
    return nIndex >= 1 && nIndex <= std::ssize(aoPages) ? aoPages[nIndex - 1] : PageInfoC();
}

std::unique_ptr<GUI::DialogC> TunnelMeasControllerC::CreatePage(int nPageId)
{
    if (nPageId == KVX::DLG_MeasOffsets)
        return std::make_unique<TunnelOffsetsMeasDialogC>();
    if (nPageId == KVX::DLG_MeasStake)
        return std::make_unique<TunnelStakeMeasDialogC>();
    return MeasControllerC::CreatePage(nPageId);
}

int TunnelMeasControllerC::GetApplicationCode() const
{
    switch (KVX::ActiveMethodId()) {
    case SO_StakeFace: return APPL_TunnelFace;
    case SO_StakeProfile: return APPL_TunnelProfile;
    case SO_CheckProfile: return APPL_TunnelCheck;
    case SO_ScanProfile: return APPL_TunnelScan;
    default: return MeasControllerC::GetApplicationCode();
    }
}

void TunnelMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    MeasControllerC::OnConfigEvent(nEvent, nValue);
    if (nEvent == EV_TunnelProfileType)
        if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
            poMethod->ComputeDesignPoint(false);
            KVX::RecomputeActiveMethod();
        }
}

} // namespace KVT
