/*
 * Turns the telescope to the point to stake and, in iterative modes, measures and turns again
 * until the hit lies within tolerance. StartRun computes the angles and runs the turning
 * controller; its closing leads through OnControllerClosed to Measure, whose completion event
 * reaches StepInPlan or StepInHeight, and these either close or call StartRun again. m_nRuns
 * counts the turns across this loop. OnEnter saves the measuring configuration that OnLeave
 * activates again.
 */
#include "KVX_PositionTps.hpp"

#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "KVX_TpsInformation.hpp"
#include "KVX_TpsRoadModel.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "QAF_MeasureKeys.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int CTL_Turn = 1;
constexpr int MSG_GO_ON = 6610;
constexpr int MENU_MEMORY_KEY = 1;

GMP::Point3DC GetPointToStake()
{
    return ActiveSetoutModel()->GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt);
}

GMP::Point3DC WithHeight(const GMP::Point3DC& oPoint, double dHeight)
{
    return {oPoint.GetX(), oPoint.GetY(), dHeight};
}

} // namespace

PositTelescopeControllerC::PositTelescopeControllerC(AutoPositionT eMode) : m_eMode(eMode)
{
    VERIFY(AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()));
    MakeDialog(DLG_AutoPosition, GetPanelInfoTitle(DLG_AutoPosition))
        .AddOutput(IC_Integer, P_KVX_AUTOPOS_RUNS)
        .Bind([this] { return m_nRuns; });
    SetKey(FK_F1, QAF::K_STOP_MEASURING, [this] { Close(EC_KEY_ESC); });
}

std::optional<PositTelescopeControllerC::AnglesC>
PositTelescopeControllerC::ComputeTargetAngles(const GMP::Point3DC& oTarget)
{
    // Both ends are raised by their heights: with target 100.00 and reflector 1.50 the aim is
    // 101.50, and from station 99.00 with instrument 1.60 the rise is 0.90 before any correction.
    GMP::Point3DC oAim = WithHeight(oTarget, oTarget.GetZ() + TpsInformationC::GetReflectorHeight());
    if (GMP::CoordC oCorrection; oAim.HasPlanPosition() && ActiveMethod()->CorrectPosition(oAim, oCorrection))
        oAim.Set(oAim.GetX() - oCorrection.dX, oAim.GetY() - oCorrection.dY, oAim.GetZ() - oCorrection.dZ);

    const GMP::Point3DC oStation = TpsInformationC::GetStationPosition();
    const double dDistance = oStation.GetClosestDistance(oAim);
    // The negated test also rejects a NaN distance; at zero the aim lies straight above or below
    // the station, where no horizontal direction exists.
    if (!(dDistance > 0.0))
        return std::nullopt;
    const double dRise = oAim.GetZ() - (oStation.GetZ() + TpsInformationC::GetInstrumentHeight());
    // V counts from the zenith: 20 m away and level gives π/2, 20 m away and 20 m lower gives
    // atan2(20, −20) = 3π/4.
    return AnglesC{ToInstrumentDirection(MAT::ConvertAngle(oStation.GetDirectionTo(oAim))),
                   std::atan2(dDistance, dRise)};
}

void PositTelescopeControllerC::OnEnter()
{
    m_nRuns = 0;
    // Must precede SwitchToReflectorless, which starts from a copy of this backup.
    VERIFY(m_oMeasConfigBackup.Get());
    if (IsIterative()) {
        SwitchToReflectorless();
        ActivateMeasurement();
    }

    switch (m_eMode) {
    // Plan modes start without a height; StepInPlan later supplies the one actually hit. Height
    // mode measures first, because its aim keeps the plan position of a hit.
    case AUTOPOS_2D:
    case AUTOPOS_2DMeas: return StartRun(WithHeight(GetPointToStake(), UNDEFINED));
    case AUTOPOS_3D: return StartRun(GetPointToStake());
    case AUTOPOS_Height: return Measure();
    default: VERIFY(false); Close(EC_KEY_ESC);
    }
}

void PositTelescopeControllerC::SwitchToReflectorless()
{
    TPI::MeasConfigC oMeasConfig = m_oMeasConfigBackup;
    VERIFY(oMeasConfig.SetEDMKind(TPI::MeasDataC::EK_RL));
    VERIFY(oMeasConfig.SetEDMMode(TPI::MeasDataC::EM_Standard));
    VERIFY(oMeasConfig.Activate());
    // LASER_OnAtPoint also takes the else branch here; OnLeave lights the laser for it once the
    // point is reached.
    if (GetAutoPositInfo().m_nLaser == LASER_AlwaysOn)
        TPI::Sensor()->ActivateLaserPointer();
    else
        TPI::Sensor()->DeactivateLaserPointer();
}

void PositTelescopeControllerC::Measure()
{
    GetDialog(DLG_AutoPosition)->Refresh();
    if (!StartDist())
        Close(EC_KEY_ESC);
}

void PositTelescopeControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent == ME_Failed)
        Close(EC_KEY_ESC);
    else if (eEvent == ME_Completed && m_eMode == AUTOPOS_Height)
        StepInHeight();
    else if (eEvent == ME_Completed)
        StepInPlan();
}

// Each new run keeps the plan position and takes over the height just hit, since a sight aimed at
// a wrong height meets the surface in front of or behind the target.
void PositTelescopeControllerC::StepInPlan()
{
    const GMP::Point3DC oTarget = GetPointToStake();
    const GMP::Point3DC oHit = SDI::ToGeoPoint(TPI::Sensor()->GetLastPoint());
    if (!oTarget.HasPlanPosition() || oHit.GetClosestDistance(oTarget) < GetAutoPositInfo().m_dPositTol)
        Close(EC_KEY_CONT);
    else
        StartRun(WithHeight(oTarget, oHit.GetZ()));
}

void PositTelescopeControllerC::StepInHeight()
{
    // Must run first: the active point and the height to stake are read from the setout model
    // afterwards.
    HandOverMeasurement();
    const GMP::Point3DC oHit = ActiveSetoutModel()->GetPoint(MVI_ActPnt);
    const double dHeight = GetPointToStake().GetZ();
    // A hit at 101.30 against a height of 100.00 with tolerance 0.01 differs by 1.30, so the next
    // aim keeps the hit's plan position and takes 100.00.
    if (std::abs(oHit.GetZ() - dHeight) < GetAutoPositInfo().m_dHeightTol)
        Close(EC_KEY_CONT);
    else
        StartRun(IsUndefined(dHeight) ? GMP::Point3DC() : WithHeight(oHit, dHeight));
}

void PositTelescopeControllerC::StartRun(const GMP::Point3DC& oTarget)
{
    const std::optional<AnglesC> oAngles = ComputeTargetAngles(oTarget);
    if (!oAngles)
        GUI::ShowError(M_KVX_AUTOPOS_NO_TARGET);
    if (!oAngles || !MayGoOn()) {
        Close(EC_KEY_ESC);
        return;
    }

    ++m_nRuns;
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    poTurn->SetTarget(oAngles->dHz, oAngles->dV);
    VERIFY(RunController(CTL_Turn, std::move(poTurn)));
}

bool PositTelescopeControllerC::MayGoOn()
{
    if (m_nRuns < GetAutoPositInfo().m_nIterationsMax + ITERATIONS_BIAS)
        return true;
    // The exchange passes the old count to the text and resets it, so consent grants a full new
    // batch: with a limit sum of 5, the question comes before runs 6 and 11 and names 5 each time.
    const StringC strQuestion = UTL::Format(M_KVX_AUTOPOS_GO_ON, std::exchange(m_nRuns, 0));
    return GUI::ShowMessage(GUI::MK_Warning, MSG_GO_ON, strQuestion, GUI::MB_ContinueCancel) == GUI::MB_Continue;
}

void PositTelescopeControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    if (IsIterative() && nExitCode == EC_KEY_CONT)
        Measure();
    else
        Close(nExitCode);
}

void PositTelescopeControllerC::OnLeave(int nExitCode)
{
    DeactivateMeasurement();
    if (nExitCode == EC_KEY_CONT)
        GUI::ShowStatus(M_KVX_AUTOPOS_DONE);
    if (!IsIterative())
        return;

    VERIFY(m_oMeasConfigBackup.Activate());
    if (nExitCode == EC_KEY_CONT && GetAutoPositInfo().m_nLaser == LASER_OnAtPoint)
        TPI::Sensor()->ActivateLaserPointer();
    if (m_eMode == AUTOPOS_2DMeas)
        HandOverMeasurement();
}

void PositTelescopeControllerC::HandOverMeasurement()
{
    const auto* poRoadModel = dynamic_cast<TpsRoadModelC*>(ActiveRoadModel());
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetLastMeasurement();
    if (!VERIFY(poRoadModel && poRoadModel->GetTpsSurveyModel()) || !oMeas || !oMeas->HasDistance())
        return;
    // The survey model must hold the measurement before the method is told to take the current
    // position.
    poRoadModel->GetTpsSurveyModel()->SetMeasurement(*oMeas, TPI::Sensor()->GetPoint(*oMeas));
    ActiveMethod()->ExecuteCommand(SMC_TakeCurrentPosition);
}

// Row ids are AutoPositionT values, which OnMenuChoice casts back; a row with another id would end
// in the default branch of OnEnter.
AutoposAdvancedMenuDlgC::AutoposAdvancedMenuDlgC() : MenuDialogC(GetPanelInfoTitle(DLG_AutoPosAdvanced))
{
    AddItem(L_KVX_AUTOPOS_2D_TOK, AUTOPOS_2D);
    AddItem(L_KVX_AUTOPOS_3D_TOK, AUTOPOS_3D);
    AddItem(L_KVX_AUTOPOS_2D_MEAS_TOK, AUTOPOS_2DMeas);
    AddItem(L_KVX_AUTOPOS_HEIGHT_TOK, AUTOPOS_Height);
    RememberPosition(ROAD_TEXTS, MENU_MEMORY_KEY);
}

AutoposAdvancedMenuControllerC::AutoposAdvancedMenuControllerC()
{
    m_oMenuObserver.Attach(MakeDialog<AutoposAdvancedMenuDlgC>(CTL_ID_AUTOPOS_ADVANCED).GetSubject());
}

void AutoposAdvancedMenuControllerC::OnMenuChoice(int nEvent, int nRowId)
{
    if (nEvent == CE_MenuRow)
        VERIFY(RunController(CTL_ID_POS_TELESCOPE,
                             std::make_unique<PositTelescopeControllerC>(static_cast<AutoPositionT>(nRowId))));
}

void AutoposAdvancedMenuControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    VERIFY(Close(nExitCode));
}

} // namespace KVX
