/*
 * Runs stakeout with a total station by joining the general stakeout flow to the measuring base
 * class. Keys and the trigger start, stop or store measurements, and their updates come back
 * through OnMeasUpdate and OnTargetPointMeasFinished. A new target passes through OnTargetChanged,
 * which may turn the telescope in a controller of its own; tracking is stopped for that time and
 * resumed when it closes. m_bDistanceOfTarget tells whether the last distance belongs to the
 * current target, and the message line relies on it.
 */
#include "STO_TpsStakeoutController.hpp"

#include "GUI_Gui.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "QAF_BullsEyeTexts.hpp"
#include "SDI_Survey.hpp"
#include "STO_TpsManualEntry.hpp"
#include "STO_TpsTexts.hpp"
#include "UTL_Verify.hpp"

namespace STO::TPS {
namespace {

constexpr int MSG_NoDirection = 471;
constexpr int MESSAGE_LINE_DELAY = 500;
constexpr double ON_STATION_TOLERANCE = 0.0001;

} // namespace

// With a null poConfig the temporary configuration controller makes the model itself. The
// temporary lives until the delegated constructor has returned.
TpsStakeoutControllerC::TpsStakeoutControllerC(TpsConfigModelC* poConfig, const StakeoutOptionsC& oOptions)
    : TpsStakeoutControllerC(*new TpsStakeoutModelC(TpsConfigControllerC(poConfig).GetStakeConfig()), oOptions)
{
}

// StakeoutControllerC is the first base and so is built first; GetModelAs can therefore already
// supply the survey model that MeasurementC needs. Swapping the bases would break this.
TpsStakeoutControllerC::TpsStakeoutControllerC(TpsStakeoutModelC& oModel, const StakeoutOptionsC& oOptions)
    : StakeoutControllerC(oModel, oOptions), MeasurementC(GetModelAs<QTF::SurveyModelC>())
{
    AddDialog(DLG_DIST_AVG, std::make_unique<QTF::DistAvgDlgC>(GetSurveyModel()));
    AddGuardController(CTL_MEAS_START, CreateMeasStartController());
}

TpsConfigModelC& TpsStakeoutControllerC::GetTpsConfigModel() const
{
    // The cast is unchecked: the stake model must have been made with a TpsConfigModelC.
    return static_cast<TpsConfigModelC&>(GetStakeModel().GetConfigModel());
}

std::unique_ptr<StakePageDialogC> TpsStakeoutControllerC::CreateStakePage()
{
    return std::make_unique<StakePageDialogC>(*this, std::make_unique<QTF::BullsEyeDrawCtrlC>(),
                                              QAF::SMC_TYP_ReflectorHeight, P_SO_REFLECTOR_HEIGHT);
}

std::unique_ptr<ConfigControllerC> TpsStakeoutControllerC::CreateConfigController() const
{
    return std::make_unique<TpsConfigControllerC>(&GetTpsConfigModel());
}

DiffCheckControllerC::PolarLinesC TpsStakeoutControllerC::GetPolarLines() const
{
    using namespace QAF::BullsEyeTexts;
    return {IC_Angle, L_TURN_RIGHT, L_TURN_LEFT, L_FURTHER, L_NEARER};
}

bool TpsStakeoutControllerC::IsManualStoreWanted() const
{
    // A missing value counts as yes; only an explicit false turns storing by hand off.
    return GetStakeModel().GetValue<bool>(Keys::MANUAL_STORE).value_or(true);
}

bool TpsStakeoutControllerC::CanStoreAtAll() const
{
    const StakeoutModelC& oModel = GetStakeModel();
    const auto fnIsHidden = [&](const char* szNumber) { return oModel.IsSet(std::string(Keys::HIDE_KEY) + szNumber); };
    // Storing is possible with the F3 key, or with F1 as long as it is visible and still measures.
    // With "3" hidden and F1_CONTINUES set the result is false; with only "3" hidden it is true.
    return !fnIsHidden("3") || !(oModel.IsSet(Keys::F1_CONTINUES) || fnIsHidden("1"));
}

void TpsStakeoutControllerC::ApplyPresets()
{
    StakeoutControllerC::ApplyPresets();
    // Both presets are changed in a copy and set together, so listeners get at most one
    // ITEM_AutoPos notice.
    TpsSettingsC oSettings = GetTpsSettings();
    GetStakeModel().GetValue(Keys::AUTO_POS_USE, oSettings.bAutoPos);
    GetStakeModel().GetValue(Keys::AUTO_POS_TYPE, oSettings.eAutoPos);
    GetTpsConfigModel().SetTpsSettings(oSettings);
}

void TpsStakeoutControllerC::OnInitialize()
{
    StakeoutControllerC::OnInitialize();
    GetMapDialog().AddStockCommands({QAF::CMD_SEPARATOR, QAF::CMD_TURN_TO_HERE});
    // In this same case SetIdleKeys gives Shift-F4 to the 3D turn.
    if (!GetStakeModel().IsDtmOnly())
        GetMapDialog().RemoveKey(FK_ShiftF4);
}

void TpsStakeoutControllerC::OnEnter()
{
    SetUpdateOnlyWithDistance(GetTpsSettings().bDistMode);
    m_oMessageTimer.Start(MESSAGE_LINE_DELAY);
    StakeoutControllerC::OnEnter();
}

void TpsStakeoutControllerC::OnConfigChanged(int nItem, int nValue)
{
    SetUpdateOnlyWithDistance(GetTpsSettings().bDistMode);
    StakeoutControllerC::OnConfigChanged(nItem, nValue);
}

bool TpsStakeoutControllerC::CanClose(bool bAsked)
{
    // The base class is asked first; if it refuses, the measurement is not touched.
    return StakeoutControllerC::CanClose(bAsked) && StopBeforeClosing(bAsked);
}

void TpsStakeoutControllerC::OnLeave(int nExitCode)
{
    // The timer's callback uses this controller and its model, so it must not fire once the
    // stakeout is left.
    m_oMessageTimer.Stop();
    StakeoutControllerC::OnLeave(nExitCode);
}

void TpsStakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_MANUAL_ENTRY) {
        // Leaving the entry with any other code also clears the manual stake flag.
        SetManualStake(nExitCode == EC_KEY_CONT);
        if (nExitCode == EC_KEY_CONT)
            OnTargetChanged();
    } else if (nId == CTL_TELESCOPE) {
        // The exchange clears the flag as it reads it, so tracking resumes once, and only if
        // PositionTelescope interrupted it.
        if (std::exchange(m_bTrackingInterrupted, false))
            StartContinuous();
        m_oMessageTimer.Start(MESSAGE_LINE_DELAY);
    } else if (nId == CTL_AVERAGE) {
        // OnTargetChanged holds the message line back while the average is open, so it is shown
        // now.
        ShowMessageLine();
    }
    StakeoutControllerC::OnControllerClosed(nId, nExitCode);
}

void TpsStakeoutControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_DIST_AVG && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void TpsStakeoutControllerC::SetMeasKeys(int /*nState*/)
{
    LayOutKeys();
    UpdateDistAvgDialog(*this, DLG_DIST_AVG);
}

void TpsStakeoutControllerC::LayOutKeys()
{
    // Masking comes first, so keys that the present state does not assign do not linger from the
    // last one. While averaging, for instance, F1 stops, F2 ends the averaging and F3 is not
    // assigned.
    MaskKeys(FK_F1, FK_F4);
    MaskKeys(FK_ShiftF3, FK_ShiftF5);
    SetSideKeys(!IsBusy(), true);
    if (IsBusy())
        SetFunctionKey(FK_F1, K_SO_STOP, [this] { OnMeasureKey(); });
    else
        SetIdleKeys();
    if (GetMeasState() == MS_Averaging)
        SetFunctionKey(FK_F2, K_SO_END_AVERAGING, [this] { EndAveraging(); });
    else
        SetFunctionKey(FK_F3, K_SO_RECORD, [this] { OnStoreKey(); });
}

void TpsStakeoutControllerC::SetIdleKeys()
{
    if (TPI::Sensor()->HasCapability(TPI::CAP_Distance)) {
        SetFunctionKey(FK_F1, K_SO_DISTANCE, [this] { OnMeasureKey(); });
        SetFunctionKey(FK_F2, K_SO_TRACK, [this] { StartContinuous(); });
    }
    if (GetStakeModel().IsSet(Keys::F4_TURNS_3D))
        SetFunctionKey(FK_F4, K_SO_TURN_3D, [this] { PositionTelescope(true); });
    if (!GetStakeModel().IsDtmOnly()) {
        SetFunctionKey(FK_ShiftF3, K_SO_TURN_2D, [this] { PositionTelescope(false); });
        SetFunctionKey(FK_ShiftF4, K_SO_TURN_3D, [this] { PositionTelescope(true); });
    }
    if (!IsStakingFromList()) {
        SetIdKey();
        return;
    }
    SetFunctionKey(FK_ShiftF5, K_SO_MANUAL, [this] {
        RunController(CTL_MANUAL_ENTRY, std::make_unique<ManualEntryControllerC>(GetStakeModel(), GetStation()));
    });
}

void TpsStakeoutControllerC::OnTrigger()
{
    // One trigger serves both steps: pressed when idle it measures, pressed again during the
    // measurement it stores.
    if (IsBusy())
        OnStoreKey();
    else
        OnMeasureKey();
}

void TpsStakeoutControllerC::OnMeasureKey()
{
    // This test precedes the others, so with F1_CONTINUES the key closes even during a
    // measurement. The target is checked only before a start, so stopping works without one.
    if (GetStakeModel().IsSet(Keys::F1_CONTINUES))
        Close(EC_KEY_CONT);
    else if (IsBusy())
        StopMeasurement();
    else if (CheckTarget())
        StartDist();
}

void TpsStakeoutControllerC::OnStoreKey()
{
    if (!CheckTarget())
        return;
    // Tracking that already has a distance can store at once; any other running measurement has to
    // deliver its point first. When idle without a distance, bAutoDist decides between measuring
    // first and going straight to RunStore. Only this last path closes here.
    if (IsBusy() && !(IsTracking() && HasDistance()))
        MeasTargetPoint({STEP_Store});
    else if (!HasDistance() && GetTpsSettings().bAutoDist)
        MeasureAndStore();
    else if (RunStore() && IsDone())
        Close(EC_StoredOnKey);
}

void TpsStakeoutControllerC::OnTargetPointMeasFinished(MeasStatusT /*eStatus*/)
{
    // The status is not looked at: IsDone alone decides between closing and going on.
    if (IsDone())
        Close(EC_StoredOnDistance);
    else
        UpdateStakeout();
}

/// The point under check stays as it was measured.
void TpsStakeoutControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    if (GetActiveControllerId() == CTL_DIFF_CHECK)
        return;
    // An update of the angles keeps the last distance, which may have been measured for another point.
    if (const auto oMeas = TPI::Sensor()->GetMeasurement(nHandle); oMeas && oMeas->HasDistance())
        m_bDistanceOfTarget = true;
    // The flag is set before the base class handles the update, so code run from there already
    // sees it.
    MeasurementC::OnMeasUpdate(nHandle);
}

void TpsStakeoutControllerC::ReportAveraging()
{
    if (ShowAveragingStatus())
        ShowAverage();
}

SDI::PositionC TpsStakeoutControllerC::GetStation() const
{
    const StakeoutModelC& oModel = GetStakeModel();
    const auto oEast = oModel.GetValue<double>(Keys::STATION_POS_EAST);
    const auto oNorth = oModel.GetValue<double>(Keys::STATION_POS_NORTH);
    const auto oHeight = oModel.GetValue<double>(Keys::STATION_POS_HEIGHT);
    // The preset station counts only as a whole: with east and north given but no height, the
    // station of the setup is used.
    if (oModel.IsSet(Keys::STATION_POS) && oEast && oNorth && oHeight)
        return SDI::PositionC::FromEastNorth(*oEast, *oNorth, *oHeight);
    return GetSurveyModel()->GetSetup().oStation;
}

void TpsStakeoutControllerC::FeedBullsEye()
{
    // A page of a calling controller has a total station's bull's-eye too.
    auto* poBullsEye = dynamic_cast<QTF::BullsEyeDrawCtrlC*>(&GetStakePage().GetBullsEyeCtrl());
    if (!VERIFY(poBullsEye != nullptr))
        return;
    poBullsEye->SetStation(GetStation());
    poBullsEye->SetMeasurement(GetSurveyModel()->GetMeasurement());
}

double TpsStakeoutControllerC::GetMeasAzimuth() const
{
    // The reading is brought to face 1 first, since a face 2 circle reading is half a circle off
    // and would give the opposite bearing.
    return GetSurveyModel()->GetSetup().ToBearing(GetSurveyModel()->GetMeasurement().InFace1().dHz);
}

MAT::InverseC TpsStakeoutControllerC::ComputeTelescopeTarget() const
{
    // The line of sight runs between raised ends. With a target height of 1.500 and an offset in
    // use of 0.200, the telescope aims 1.700 above the target point.
    return SDI::ComputeInverse(GetStation(), GetStakeModel().ToGrid(GetStakeModel().GetStakePt()),
                               GetSurveyModel()->GetSetup().dInstrumentHeight,
                               GetSurveyModel()->GetTargetHeight() + GetSettings().GetHeightOffsetInUse());
}

void TpsStakeoutControllerC::PositionTelescope(bool bVerticallyToo)
{
    if (!TPI::Sensor()->HasCapability(TPI::CAP_Motorised) || !CheckTarget())
        return;
    const MAT::InverseC oSight = ComputeTelescopeTarget();
    if (!oSight.HasBearing()) {
        GUI::ShowWarning(M_SO_NO_DIRECTION, MSG_NoDirection);
        return;
    }
    // Must be noted before StopMeasurement, which ends the tracking it asks about.
    m_bTrackingInterrupted = IsTracking();
    StopMeasurement();
    ResetMeasurement();
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    // The bearing is converted to the instrument's own circle. An undefined zenith angle stands
    // for a turn in direction only.
    poTurn->SetTarget(ToInstrumentDirection(oSight.dBearing), bVerticallyToo ? oSight.dZenithAngle : UNDEFINED);
    RunController(CTL_TELESCOPE, std::move(poTurn));
}

void TpsStakeoutControllerC::OnTargetChanged()
{
    // After a distance to A, choosing B clears the flag though HasDistance may still be true; the
    // message line then shows the computed distance to B until a new one is measured.
    m_bDistanceOfTarget = false;
    if (GetStakeModel().IsDtmOnly())
        return;
    // Comes before turning, as so short a line gives no usable direction: 0.00005 only shows the
    // status, while 0.0002 may turn the telescope.
    if (ComputeTelescopeTarget().dHorizontalDistance <= ON_STATION_TOLERANCE)
        GUI::ShowStatus(I_SO_TARGET_ON_STATION);
    else if (GetTpsSettings().bAutoPos)
        PositionTelescope(GetTpsSettings().eAutoPos == TpsSettingsC::AP_3D);
    else if (GetActiveControllerId() != CTL_AVERAGE)
        ShowMessageLine();
}

void TpsStakeoutControllerC::ShowMessageLine()
{
    const StakeoutModelC& oModel = GetStakeModel();
    if (!GetTpsSettings().bMsgLine || oModel.IsDtmOnly())
        return;
    const MAT::InverseC oSight = ComputeTelescopeTarget();
    const double dDirection =
        GetTpsSettings().eMsgLineInfo == TpsSettingsC::ML_FromStation
            ? oSight.dBearing
            : ComputeAzimuth(oModel.ToGrid(oModel.GetStakePt()), oModel.ToGrid(oModel.GetData().oLastPt));
    // A distance measured while staking another point is no guide to this one: then the distance to it is shown.
    const double dDistance = m_bDistanceOfTarget && HasDistance() ? GetSurveyModel()->GetMeasurement().dHorizDist
                                                                  : oSight.dHorizontalDistance;
    GUI::ShowStatus(UTL::Format("%s=%s %s=%s", P_SO_LINE_DIRECTION, UTL::FormatAngle(dDirection), P_SO_LINE_DISTANCE,
                                UTL::FormatDistance(std::abs(dDistance))));
}

} // namespace STO::TPS
