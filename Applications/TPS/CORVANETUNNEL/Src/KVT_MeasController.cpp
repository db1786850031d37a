/*
 * Extends the road measuring screen to tunnels. The offsets page lets the user describe the point
 * to stake in several ways; a change lands in the setout model, whose notification recomputes the
 * design point and shows the lines that belong to the chosen mode. The controller picks its pages
 * by whether it stakes or checks, and its application number by the active method. SHIFT F3 runs
 * the stake iteration as a child, and the last measurement is taken over when the child closes
 * with success.
 */
#include "KVT_MeasController.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVT_Ids.hpp"
#include "KVT_Lines.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_StakeIteration.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Lines/KVX_RoadComboLine.hpp"
#include "MAT_Angle.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

constexpr int CTL_ID_STAKE_ITERATION = 2106;

/// The guidance to the point of the face or the profile: the chainage, the offset, and the height to go.
class TunnelStakeMeasDialogC : public KVX::StakeMeasDialogC {
protected:
    int GetLineId(int nPosition) const override
    {
        return PickLine({LID_Chainage, LID_Gap, LID_Offset, LID_Gap, LID_Gap, LID_Gap}, nPosition);
    }
};

} // namespace

// The lines of all point modes are listed here, and UpdateCtrlStates then shows those of the
// current one.
int TunnelOffsetsMeasDialogC::GetLineId(int nPosition) const
{
    return PickLine({LID_PointMode, LID_JobPoint, LID_Gap, LID_Apply, LID_Offset, LID_HeightOffset, LID_Along,
                     LID_Element, LID_Percent, LID_FromTop, LID_OffProfile, LID_JumboHzAngle, LID_JumboVtAngle},
                    nPosition);
}

std::unique_ptr<GUI::BaseCtrlC> TunnelOffsetsMeasDialogC::CreateLineCtrl(int nLineId)
{
    // Lines that depend on the point mode are indented; the jumbo angles are not, since their
    // display follows the guidance settings instead.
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
    case LID_JobPoint: {
        auto poLine = std::make_unique<QAF::DataManagementPointCtrlC>(
            KVX::JobSelectionInfoC::Instance()->GetJobOfKnownPoints(), P_KVT_JOB_POINT_TOK);
        // Choosing another point writes its offsets to the model at once, without waiting for a
        // change of mode.
        poLine->OnChange([this] { TakeJobPoint(); });
        return Indented(std::move(poLine));
    }
    case LID_JumboHzAngle:
    case LID_JumboVtAngle: {
        auto poLine = std::make_unique<KVX::AngleInComboLineC>(
            nLineId == LID_JumboHzAngle ? P_KVT_JUMBO_HZ_ANGLE_TOK : P_KVT_JUMBO_VT_ANGLE_TOK,
            nLineId == LID_JumboHzAngle ? MVI_DefJumboHzAngle : MVI_DefJumboVtAngle);
        // The limits are in radians, a quarter turn to either side.
        poLine->Range(-MAT::HALF_PI, MAT::HALF_PI);
        return poLine;
    }
    default: return OffsetsMeasDialogC::CreateLineCtrl(nLineId);
    }
}

void TunnelOffsetsMeasDialogC::OnSetoutModelChanged(int nCode, int nValue)
{
    // When the mode turns to a job point, the chosen point has to be read again, since the offsets
    // may still hold what was entered in another mode. TakeJobPoint expects its line to exist, so
    // the line is looked up before the call.
    OffsetsMeasDialogC::OnSetoutModelChanged(nCode, nValue);
    // The drill point that the line shows is the one to stake.
    if (nCode == MVI_DefPointMode && GetSetoutModel().GetLong(MVI_DefPointMode) == OT_FromJob && FindCtrl(LID_JobPoint))
        TakeJobPoint();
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
            // The design point comes first, because the method's values are then recomputed
            // against it. Without an active method nothing is computed, but the lines are still
            // updated below.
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
    // A job point ends up as offsets too, so both modes share the offset lines, and the offset
    // from the profile belongs to the other modes. With OT_ElementAndPercent the element, percent
    // and profile offset lines show, while the apply, offset, height, along, top and job point
    // lines are hidden.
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
    if (GUI::BaseCtrlC* poLine = FindCtrl(LID_JobPoint))
        poLine->SetVisible(nMode == OT_FromJob);
    // The jumbo's own angles count only where it is guided by the drilling pattern.
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    // A cast gives null when the settings or the wizard are of another type. The pattern then
    // counts as not in use, and both angle lines are hidden.
    const bool bPattern =
        KVX::ActiveMethodId() == SO_StakeFace && poSettings && poWizard && poWizard->IsJumboGuidanceApplied() &&
        poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) == TunnelConfigModelC::JQ_DrillingPattern;
    for (const int nLineId : {LID_JumboHzAngle, LID_JumboVtAngle})
        if (GUI::BaseCtrlC* poLine = FindCtrl(nLineId))
            poLine->SetVisible(bPattern);
}

void TunnelOffsetsMeasDialogC::TakeJobPoint()
{
    const auto* poLine = GetCtrl<QAF::DataManagementPointCtrlC>(LID_JobPoint);
    if (!VERIFY(poLine))
        return;
    const ODM::PointRefC oPoint = poLine->GetSelectedPointRef();
    SDI::PositionC oPosition;
    // A failed read leaves the offsets as they were. With no point chosen nothing is read, and the
    // default position goes through the limit below.
    if (oPoint && !QAF::ReadFromJob([&] { oPosition = oPoint.GetGridPosition(); }))
        return;
    // Each coordinate is judged on its own: an easting of 12.5 with a northing of 4500 gives 12.5
    // and 0, while exactly 1000 is kept. NaN and infinity also become 0.
    const auto Offset = [](double dValue) {
        return UTL::IsFinite(dValue) && std::abs(dValue) <= 1000.0 ? dValue : 0.0;
    };
    KVX::SetoutModelC& oModel = GetSetoutModel();
    oModel.SetDouble(KVX::MVI_DefHosStkRef, Offset(oPosition.dEast));
    oModel.SetDouble(KVX::MVI_DefVosStkRef, Offset(oPosition.dNorth));
    // Both values are in the model before these notifications go out, so a listener that
    // recomputes sees the new pair. This page answers both codes with a new design point.
    oModel.GetNotifier().Notify(KVX::MVI_DefHosStkRef);
    oModel.GetNotifier().Notify(KVX::MVI_DefVosStkRef);
}

KVX::BaseMeasControllerC::PageInfoC TunnelMeasControllerC::GetPageInfo(int nIndex) const
{
    std::vector<PageInfoC> aoPages{{KVX::DLG_MeasGeneral, KVX::TT_KVX_GENERAL_TOK}};
    if (!KVX::IsChecking())
        aoPages.insert(aoPages.end(), {{KVX::DLG_MeasOffsets, KVX::TT_KVX_OFFSETS_TOK},
                                       {KVX::DLG_MeasStake, KVX::TT_KVX_STAKE_STRINGLINE_TOK}});
    aoPages.push_back({KVX::DLG_MeasInfo, KVX::TT_KVX_INFO_TOK});
    // Page numbers start at 1. When staking, index 2 is the offsets page and index 4 the info
    // page; when checking, index 2 is already the info page. Index 0 or one past the end gives an
    // empty PageInfoC.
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

void TunnelMeasControllerC::SetFunctionKeys()
{
    MeasControllerC::SetFunctionKeys();
    if (!KVX::IsChecking())
        SetKey(GUI::FK_ShiftF3, K_KVT_STAKE_ON_ROCK_TOK, [this] { OnFindKey(); });
}

void TunnelMeasControllerC::OnFindKey()
{
    // The iteration aims at the design point, so without a valid design chainage the key only
    // shows a warning.
    if (!KVX::ActiveSetoutModel()->GetChainage(KVX::MVI_DefSta).IsChainageValid()) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_KVT_NO_CHAINAGE, M_KVT_NO_CHAINAGE_TOK);
        return;
    }
    VERIFY(RunController(CTL_ID_STAKE_ITERATION, std::make_unique<StakeIterationControllerC>()));
}

void TunnelMeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    MeasControllerC::OnControllerClosed(nId, nExitCode);
    if (nId != CTL_ID_STAKE_ITERATION || nExitCode != EC_KEY_CONT)
        return;
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    // Angles alone give no point, so the survey model keeps the measurement that it has.
    if (!oMeas || !oMeas->HasDistance())
        return;
    // The measurement has to be in the survey model before the command runs, since the command
    // takes the current position.
    GetSurveyModel()->SetMeasurement(*oMeas, TPI::Sensor()->GetPoint(*oMeas));
    KVX::ActiveMethod()->ExecuteCommand(KVX::SMC_TakeCurrentPosition);
}

void TunnelMeasControllerC::OnActivate()
{
    MeasControllerC::OnActivate();
    // The cast is null for methods other than staking the face. For that one the station's
    // chainage is brought up to date whenever the screen becomes active.
    if (auto* poMethod = dynamic_cast<StakeFaceMethodC*>(KVX::ActiveMethod()))
        poMethod->UpdateStationChainage();
}

void TunnelMeasControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nHandle);
    // A measurement without a distance leaves the flag as it is.
    if (oMeas && oMeas->HasDistance() && KVX::ActiveMethodId() == SO_StakeFace)
        if (auto* poModel = dynamic_cast<StakeModelC*>(KVX::ActiveSetoutModel()))
            poModel->m_bMeasurementTaken = true;
    MeasControllerC::OnMeasUpdate(nHandle);
}

void TunnelMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    MeasControllerC::OnConfigEvent(nEvent, nValue);
    // This follows the call of the base class, so whatever that does to the key for this event
    // does not last.
    if (nEvent == KVX::EV_AutoPosition && !KVX::IsChecking())
        EnableKey(GUI::FK_ShiftF3, true);
    // Another type of profile can move the design point, so the point is computed first and the
    // method's values after it.
    if (nEvent == EV_TunnelProfileType)
        if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod()) {
            poMethod->ComputeDesignPoint(false);
            KVX::RecomputeActiveMethod();
        }
}

} // namespace KVT
