#include "KVT_StakeIteration.hpp"

#include "GUI_Gui.hpp"
#include "GUI_Message.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_PositionTps.hpp"
#include "KVX_Routines.hpp"
#include "KVX_TpsRoadModel.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "QAF_MeasureKeys.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

constexpr int MSG_GO_ON = 6610;

KVX::SetoutModelC& Model()
{
    return *KVX::ActiveSetoutModel();
}

bool IsPlaceOnProfile()
{
    const int nMode = Model().GetLong(MVI_DefPointMode);
    return nMode != OT_Height_Offset && nMode != OT_FromJob;
}

} // namespace

void MeasureToTheSpot(TPI::MeasConfigC& oConfig)
{
    oConfig.dReflectorHeight = 0.0;
    oConfig.eReflectorHeightKind = SDI::TargetSettingsC::RH_Computed;
}

StakeIterationControllerC::StakeIterationControllerC(bool bAutomatic) : m_bAutomatic(bAutomatic)
{
    VERIFY(AddGuardController(KVX::CTL_ID_MEAS_START, CreateMeasStartController()));
    GUI::DialogC& oDialog =
        MakeDialog(KVX::DLG_AutoPosition, bAutomatic ? TT_KVT_STAKE_FACE_AUTO_TOK : K_KVT_STAKE_ON_ROCK_TITLE);
    if (bAutomatic)
        oDialog.AddOutput(IC_String, P_KVT_JOB_POINT_TOK).Bind([] {
            const auto* poModel = dynamic_cast<const StakeModelC*>(KVX::ActiveSetoutModel());
            const ShotDiagramPointPtrC spPoint =
                poModel ? poModel->GetShotDiagram()->GetSelectedPoint() : ShotDiagramPointPtrC();
            return spPoint ? spPoint->m_strPointId : StringC();
        });
    oDialog.AddOutput(IC_Integer, KVX::P_KVX_AUTOPOS_RUNS).Bind([this] { return m_nRuns; });
    if (!bAutomatic) {
        SetKey(FK_F1, QAF::K_STOP_MEASURING, [this] { Close(EC_KEY_ESC); });
        return;
    }
    SetKey(FK_F1, K_KVT_SCAN_STOP_TOK, [this] { Close(EC_AUTO_STOP); });
    SetKey(FK_F2, K_KVT_AUTO_PAUSE_TOK, [this] { Close(EC_AUTO_PAUSE); });
    SetKey(FK_F4, K_KVT_PREVIOUS_POINT_TOK, [this] { Close(EC_AUTO_PREVIOUS); });
    SetKey(FK_F5, K_KVT_NEXT_POINT_TOK, [this] { Close(EC_AUTO_NEXT); });
}

StakeIterationControllerC::~StakeIterationControllerC()
{
    UTL::EventQueueC::Cancel(this);
}

bool StakeIterationControllerC::CanClose(bool bAsked)
{
    const bool bQuit = GetClosingExitCode() == EC_KEY_QUIT;
    if (!bAsked || (!m_bAutomatic && !bQuit))
        return true;
    // Closed from the loop, so that a quit ends here: a search stops as back stops it, and the measuring screen stays;
    // the run's own question comes first.
    const int nExitCode = !m_bAutomatic ? int(EC_KEY_ESC) : bQuit ? int(EC_AUTO_STOP) : int(EC_AUTO_PAUSE);
    UTL::EventQueueC::Post([this, nExitCode] { Close(nExitCode); }, this);
    return false;
}

void StakeIterationControllerC::OnEnter()
{
    m_nRuns = 0;
    m_oSavedChainage = Model().GetChainage(KVX::MVI_DefSta);
    m_oSavedProfileOffset = Model().GetDouble(MVI_DefProfileOffset);
    m_oSavedHorizOffset = Model().GetDouble(KVX::MVI_DefHosStkRef);
    // The jumbo's angles are those of the point once it is found.
    if (KVX::ActiveMethodId() == SO_StakeFace) {
        Model().SetItemsEmpty({MVI_GuidanceJumboAlpha, MVI_GuidanceJumboBeta});
        Model().GetNotifier().Notify(MVI_GuidanceJumboAlpha);
        Model().GetNotifier().Notify(MVI_GuidanceJumboBeta);
    }

    VERIFY(m_oMeasConfigBackup.Get());
    TPI::MeasConfigC oMeasConfig = m_oMeasConfigBackup;
    VERIFY(oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL));
    VERIFY(oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard));
    MeasureToTheSpot(oMeasConfig);
    VERIFY(oMeasConfig.Activate());
    // Always on, the laser shows the spot while the telescope turns; else it waits for the point.
    if (KVX::GetAutoPositInfo().m_nLaser == KVX::LASER_AlwaysOn && TPI::Sensor()->IsLaserPointerAvailable())
        TPI::Sensor()->ActivateLaserPointer();
    else
        TPI::Sensor()->DeactivateLaserPointer();
    ActivateMeasurement();
    Aim();
}

void StakeIterationControllerC::Aim()
{
    KVX::SetoutMethodI* poMethod = KVX::ActiveMethod();
    if (!VERIFY(poMethod) || poMethod->ComputeDesignPoint(true) != KVX::KVX_OK) {
        Close(m_bAutomatic ? int(EC_AUTO_NOT_AIMED) : int(EC_KEY_ESC));
        return;
    }
    const auto oAngles = KVX::PositTelescopeControllerC::ComputeTargetAngles(
        Model().GetCoordinates(KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt));
    // The telescope cannot look steeper than this, which also keeps it off the tripod.
    constexpr double STEEPEST = 160.0 * MAT::PI / 200.0;
    if (!oAngles || !(oAngles->dV <= STEEPEST)) {
        // The automatic run goes on with the next point, and says so itself when none can be aimed at.
        if (m_bAutomatic) {
            GUI::ShowStatus(M_KVT_CANNOT_AIM_TOK);
            Close(EC_AUTO_NOT_AIMED);
        } else {
            GUI::ShowError(M_KVT_CANNOT_AIM_TOK, MSG_KVT_CANNOT_AIM);
            Close(EC_KEY_ESC);
        }
        return;
    }
    if (!MayGoOn()) {
        Close(EC_KEY_ESC);
        return;
    }
    ++m_nRuns;
    GetDialog(KVX::DLG_AutoPosition)->Refresh();
    // Turned in the face that it is in, and measured there; this screen keeps its keys meanwhile.
    const bool bFace2 = TPI::Sensor()->GetFace() == SDI::TPSMeasDataC::FK_Face2;
    if (!MeasTargetPoint({bFace2 ? STEP_TurnFace2 : STEP_TurnFace1, STEP_Distance}, oAngles->dHz, oAngles->dV))
        Close(m_bAutomatic ? int(EC_AUTO_FAILED) : int(EC_KEY_ESC));
}

bool StakeIterationControllerC::MayGoOn()
{
    if (m_nRuns < KVX::GetAutoPositInfo().m_nIterationsMax + KVX::ITERATIONS_BIAS)
        return true;
    if (m_bAutomatic)
        return false;
    const StringC strQuestion = UTL::Format(KVX::M_KVX_AUTOPOS_GO_ON, std::exchange(m_nRuns, 0));
    return GUI::ShowMessage(GUI::MK_Warning, MSG_GO_ON, strQuestion, GUI::MB_ContinueCancel) == GUI::MB_Continue;
}

void StakeIterationControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent == ME_Failed)
        Close(m_bAutomatic ? int(EC_AUTO_FAILED) : int(EC_KEY_ESC));
    else if (eEvent == ME_Completed)
        Step();
}

void StakeIterationControllerC::Step()
{
    HandOverMeasurement();
    const GMP::Point3DC oDesign = Model().GetCoordinates(KVX::MVI_DefEst, KVX::MVI_DefNor, KVX::MVI_DefHgt);
    const GMP::Point3DC oHit = SDI::ToGeoPoint(TPI::Sensor()->GetLastPoint());
    if (!oDesign.HasPlanPosition() || !oHit.HasPlanPosition()) {
        Close(EC_KEY_ESC);
        return;
    }
    const double dDistance =
        std::hypot(oHit.GetX() - oDesign.GetX(), oHit.GetY() - oDesign.GetY(), oHit.GetZ() - oDesign.GetZ());
    if (dDistance < KVX::GetAutoPositInfo().m_dPositTol) {
        ShowJumboGuidance();
        Close(EC_KEY_CONT);
        return;
    }

    // The design point moves onto the surface that was hit.
    if (KVX::ActiveMethodId() == SO_StakeFace) {
        // The drilling pattern may keep the design point at the chainage to stake.
        const bool bKept = IsChainageKept();
        const ChainageC oMeasured = Model().GetChainage(KVX::MVI_ActSta);
        if (!bKept && !oMeasured.IsChainageValid()) {
            Close(EC_KEY_ESC);
            return;
        }
        if (!bKept)
            Model().SetChainage(KVX::MVI_DefSta, oMeasured);
    } else if (IsPlaceOnProfile()) {
        const ValueC oOffset = Model().GetDouble(MVI_ActProfileOffset);
        if (!oOffset.IsValid()) {
            Close(EC_KEY_ESC);
            return;
        }
        Model().SetDouble(MVI_DefProfileOffset, oOffset);
    } else {
        Model().SetDouble(KVX::MVI_DefHosStkRef, Model().GetDouble(KVX::MVI_ActHosPntCtl));
    }
    Aim();
}

bool StakeIterationControllerC::IsChainageKept()
{
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (!VERIFY(poWizard && poSettings) || !poWizard->IsJumboGuidanceApplied())
        return false;
    const int nType = poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType);
    return nType != TunnelConfigModelC::JQ_ParalellToAlign &&
           (nType != TunnelConfigModelC::JQ_DrillingPattern || poWizard->GetJumboChoice());
}

void StakeIterationControllerC::ShowJumboGuidance()
{
    auto* poMethod = dynamic_cast<StakeFaceMethodC*>(KVX::ActiveMethod());
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const auto* poSettings = dynamic_cast<const TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (poMethod && poWizard && poSettings && poWizard->IsJumboGuidanceApplied() &&
        poSettings->GetItemInt(TunnelConfigModelC::MI_nJumboGuidanceType) == TunnelConfigModelC::JQ_ParalellToAlign)
        poMethod->CalcGuidanceJumboValues(!poWizard->GetTunnelData().m_bCheckJumboPosition,
                                          TunnelConfigModelC::JQ_ParalellToAlign);
}

void StakeIterationControllerC::OnLeave(int nExitCode)
{
    DeactivateMeasurement();
    // The distance meter goes back to what it was, but the reflector height stays 0 on leaving: the last distance was
    // to the rock, and a reflector height put back would lower the point that was found, as shown and as stored.
    TPI::MeasConfigC oRestored = m_oMeasConfigBackup;
    MeasureToTheSpot(oRestored);
    VERIFY(oRestored.Activate());
    if (KVX::GetAutoPositInfo().m_nLaser == KVX::LASER_OnAtPoint && TPI::Sensor()->IsLaserPointerAvailable() &&
        !TPI::Sensor()->IsLaserPointerOn())
        TPI::Sensor()->ActivateLaserPointer();
    // The offsets that the surveyor entered come back. A face point that was reached keeps the chainage of the face
    // as found, which the next point of that face starts from; one that was missed gets the chainage typed.
    if (nExitCode != EC_KEY_CONT)
        Model().SetChainage(KVX::MVI_DefSta, m_oSavedChainage);
    Model().SetDouble(MVI_DefProfileOffset, m_oSavedProfileOffset);
    Model().SetDouble(KVX::MVI_DefHosStkRef, m_oSavedHorizOffset);
    if (KVX::SetoutMethodI* poMethod = KVX::ActiveMethod())
        poMethod->ComputeDesignPoint(true);
    for (const int nId : {int(KVX::MVI_DefSta), int(MVI_DefProfileOffset), int(KVX::MVI_DefHosStkRef)})
        Model().GetNotifier().Notify(nId);
    KVX::RecomputeActiveMethod();
    if (nExitCode == EC_KEY_CONT)
        GUI::ShowStatus(M_KVT_ON_THE_ROCK_TOK);
}

void StakeIterationControllerC::HandOverMeasurement()
{
    const auto* poRoadModel = dynamic_cast<KVX::TpsRoadModelC*>(KVX::ActiveRoadModel());
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    if (!VERIFY(poRoadModel && poRoadModel->GetTpsSurveyModel()) || !oMeas || !oMeas->HasDistance())
        return;
    poRoadModel->GetTpsSurveyModel()->SetMeasurement(*oMeas, TPI::Sensor()->GetPoint(*oMeas));
    KVX::ActiveMethod()->ExecuteCommand(KVX::SMC_TakeCurrentPosition);
}

} // namespace KVT
