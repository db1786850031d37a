/*
 * Stakes out points with the receiver. F1 drives the occupation through OnTrigger, which first
 * checks the target, and the measurement calls back into Store for the point. IsRefreshDue limits
 * how often the display is renewed, and FeedBullsEye sets up a missing grid and orients the
 * drawing. The keys are laid out anew when the measuring state changes, since several of them are
 * blocked while the controller is busy.
 */
#include "STO_GpsStakeoutController.hpp"

#include "GUI_Gui.hpp"
#include "QAF_SurveyTexts.hpp"
#include "STO_GpsTexts.hpp"
#include "UTL_Clock.hpp"

namespace STO::GPS {
namespace {

constexpr int MSG_NoPosition = 5201;
/// Just under a fifth of a second, so that a receiver that sends five positions a second loses none.
constexpr int REFRESH_MILLISECONDS = 198;

/// Kept for as long as the library stays loaded.
bool g_bReverseView = false;

} // namespace

// The model made here passes to the constructor below, which holds it by count.
GpsStakeoutControllerC::GpsStakeoutControllerC(StoGpsConfigModelC* poConfig, const StakeoutOptionsC& oOptions)
    : GpsStakeoutControllerC(*new StoGpsStakeoutModelC(GpsConfigControllerC(poConfig).GetStakeConfig()), oOptions)
{
}

// The stakeout base class is built first, so its model is already there when the measurement base
// asks for the survey model.
GpsStakeoutControllerC::GpsStakeoutControllerC(StoGpsStakeoutModelC& oModel, const StakeoutOptionsC& oOptions)
    : StakeoutControllerC(oModel, oOptions), MeasurementC(GetModelAs<QGF::SurveyModelC>())
{
    AddGuardController(CTL_MEAS_START, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

std::unique_ptr<StakePageDialogC> GpsStakeoutControllerC::CreateStakePage()
{
    return std::make_unique<StakePageDialogC>(*this, std::make_unique<QGF::BullsEyeDrawCtrlC>(),
                                              QAF::SMC_TYP_AntennaHeight, P_SO_ANTENNA_HEIGHT);
}

std::unique_ptr<ConfigControllerC> GpsStakeoutControllerC::CreateConfigController() const
{
    // The running configuration model is passed in, so the controller edits that one instead of
    // making its own.
    return std::make_unique<GpsConfigControllerC>(static_cast<StoGpsConfigModelC*>(&GetStakeModel().GetConfigModel()));
}

DiffCheckControllerC::PolarLinesC GpsStakeoutControllerC::GetPolarLines() const
{
    return {IC_AngleHz, P_SO_DIFF_DIRECTION, {}, P_SO_DIFF_DISTANCE, {}};
}

void GpsStakeoutControllerC::LayOutKeys()
{
    SetFunctionKey(FK_F1, GetOccupationKeyText(GetMeasState()), [this] { OnTrigger(); });
    SetSideKeys(true, !IsBusy());
    SetFunctionKey(
        FK_ShiftF4, QAF::SurveyTexts::K_INITIALISE, [this] { RunInitialisation(); }, !IsBusy());
    // With only a DTM the layout ends with the id key, without the keys for the nearest point and
    // the reversed view.
    if (GetStakeModel().IsDtmOnly()) {
        SetIdKey();
        return;
    }
    // The arrow orientation cannot be reversed. FeedBullsEye keeps to the same rule, so a flag set
    // earlier has no effect there.
    const bool bReversible = GetSettings().eOrientation != ORI_Arrow && IsPageActive(StakeoutDialogC::PAGE_Stake);
    SetFunctionKey(
        FK_F2, K_SO_NEAREST, [this] { SelectNearestPoint(); }, !IsBusy());
    SetFunctionKey(FK_F3, bReversible ? K_SO_REVERSE : UTL::TextC(), [this] { ToggleReverseView(); });
}

void GpsStakeoutControllerC::OnTrigger()
{
    if (CheckTarget())
        AdvanceOccupation();
}

void GpsStakeoutControllerC::SelectNearestPoint()
{
    const SDI::PositionC& oPosition = GetSurveyModel()->GetPosition();
    if (oPosition.HasPlan())
        SelectPoint(FindNearestPoint(oPosition, false));
    else
        GUI::ShowWarning(M_SO_NO_POSITION, MSG_NoPosition);
}

void GpsStakeoutControllerC::ToggleReverseView()
{
    g_bReverseView = !g_bReverseView;
    UpdateStakeout();
}

void GpsStakeoutControllerC::RunInitialisation()
{
    RunController(CTL_INITIALISATION, std::make_unique<QGF::InitMenuPanelControllerC>());
}

void GpsStakeoutControllerC::FeedBullsEye()
{
    // In a job without a grid, the first position gives one.
    const SDI::PositionC& oPosition = GetSurveyModel()->GetPosition();
    SDI::GridConverterC& oConverter = GetStakeModel().GetData().oGridConverter;
    // The grid is set up once, from a position with plan coordinates. The reference data is
    // refreshed only after that succeeds, because it depends on the grid.
    if (oPosition.HasPlan() && !oConverter.IsSetUp() && oConverter.SetUp(oPosition))
        RefreshReferenceData();

    QAF::BullsEyeDrawCtrlC& oBullsEye = GetStakePage().GetBullsEyeCtrl();
    oBullsEye.SetReverseView(g_bReverseView && GetSettings().eOrientation != ORI_Arrow);
    if (GetSettings().eOrientation == ORI_Sun && oPosition.HasPlan())
        oBullsEye.SetSunPosition(oPosition);
}

bool GpsStakeoutControllerC::IsRefreshDue()
{
    const std::int64_t lNow = UTL::ClockC::GetTicks();
    // A call 150 ms after the last refresh is turned down, and one after 200 ms goes through.
    // While the receiver has no plan position each call counts as due, so the loss of the position
    // shows without delay.
    if (lNow - m_lLastRefresh < REFRESH_MILLISECONDS && GetSurveyModel()->GetPosition().HasPlan())
        return false;
    m_lLastRefresh = lNow;
    return true;
}

bool GpsStakeoutControllerC::Store()
{
    if (!StoreStakedPoint())
        return false;
    // Closing comes after the point is written, and the result stays true because the point is
    // stored either way.
    if (IsDone())
        Close(DiffCheckControllerC::EC_Store);
    return true;
}

void GpsStakeoutControllerC::ReportAveraging()
{
    if (ShowAveragingStatus())
        ShowAverage();
}

bool GpsStakeoutControllerC::CanClose(bool bAsked)
{
    return StakeoutControllerC::CanClose(bAsked) && CanCloseMeasurement(bAsked);
}

void GpsStakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The panel is read before the base class handles the closing, as it may be removed there.
    if (nId == CTL_INITIALISATION && nExitCode == EC_KEY_CONT)
        StartInitialisation(*GetController<QGF::InitMenuPanelControllerC>(nId));
    StakeoutControllerC::OnControllerClosed(nId, nExitCode);
    // A difference check that is left without storing also ends the occupation whose point it was
    // judging.
    if (nId == CTL_DIFF_CHECK && nExitCode != DiffCheckControllerC::EC_Store)
        CancelOccupation();
}

} // namespace STO::GPS
