/*
 * Runs the tracking screen: its rate line, its function keys, the timed automatic start and the
 * procedures opened from the keys. Tracking itself belongs to the application object; the screen
 * asks it for the state and rebuilds the keys on every change notice. With automatic tracking
 * configured, the timer is armed on activation and again when a procedure closes or tracking ends.
 * It is stopped before a procedure opens or the surveyor starts by key. A prism search runs as a
 * temporary controller whose exit code goes back to the application.
 */
#include "PLK_MainTrack.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "PLK_Application.hpp"
#include "PLK_ConfigGui.hpp"
#include "PLK_ControlMeas.hpp"
#include "PLK_PrismSelect.hpp"
#include "PLK_Texts.hpp"
#include "QAF_SurveyTexts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

namespace PLK {
namespace {

// These ids must stay distinct, because closed controllers are told apart by them and a running
// search is looked up by its own.
constexpr int CTL_PrismSelection = 0;
constexpr int CTL_ControlMeas = 1;
constexpr int CTL_PrismSearch = 4;
constexpr int CTL_Config = 6;
constexpr int CTL_MeasStart = 5;
constexpr int AUTO_START_MS = 7000;

/// Lets machine guidance start only with a measurement job and an instrument that answers.
class MeasStartControllerC : public GUI::ControllerC {
protected:
    // With job and instrument both missing, the message names the job, because the instrument text
    // is picked only when a job is there.
    void OnActivate() override
    {
        const bool bJob =
            static_cast<bool>(QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_MeasJob));
        const bool bInstrument = TPI::Sensor()->IsAvailable();
        if (!bJob || !bInstrument)
            GUI::ShowError(bJob ? QAF::SurveyTexts::M_NO_INSTRUMENT : QAF::SurveyTexts::M_NO_JOB);
        Close(bJob && bInstrument ? GUI::EC_KEY_CONT : GUI::EC_KEY_ESC);
    }
};

} // namespace

MainTrackDialogC::MainTrackDialogC(PellockApplC& oApplication)
    : TrackingDialogC(oApplication, P_LINK, {.bHorizontalDistance = true, .bCoordinateOrder = true}),
      m_oApplication(oApplication)
{
    SetHelpId(HELP_Tracking);
}

void MainTrackDialogC::AddStatusLines()
{
    const double dRate = m_oApplication.GetMeasurementRate();
    StringC strRate = "-----";
    // A rate of zero or less keeps the dashes. Otherwise m_bShowRate chooses between the figure,
    // such as "12.3 Hz" for 12.34, and the plain word.
    if (dRate > 0.0)
        strRate = m_bShowRate ? UTL::Format("%.1f Hz", dRate) : StringC(V_MEASURING);
    AddOutput(GUI::IC_String, P_RATE).Value(strRate);
}

MainTrackControllerC::MainTrackControllerC(PellockApplC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_MACHINE_GUIDANCE);
    m_poDialog = AddDialog(DLG_Main, std::make_unique<MainTrackDialogC>(oApplication), true);
    m_oChangeObserver.Attach(oApplication.GetChanges());
    AddGuardController(CTL_MeasStart, std::make_unique<MeasStartControllerC>());
}

void MainTrackControllerC::OnInitialize()
{
    AddController(CTL_PrismSelection, std::make_unique<PrismSelectControllerC>(m_oApplication));
    AddController(CTL_ControlMeas, std::make_unique<ControlMeasControllerC>(m_oApplication));
    AddController(CTL_Config,
                  std::make_unique<ConfigControllerC>(m_oApplication.GetConfig(), m_oApplication.GetPorts()));
}

void MainTrackControllerC::OnActivate()
{
    SetActiveDialog(DLG_Main);
    // Gives OnApplicationChanged its starting value, so that the first notice after activation is
    // not mistaken for a change of tracking.
    m_bLastTracking = m_oApplication.IsTracking();
    SetKeys();
    EnableAutoStart(m_oApplication.GetConfig().m_bAutoTracking);
    GUI::ShowStatus(M_READY_FOR_COMMANDS);
}

void MainTrackControllerC::OnLeave(int /*nExitCode*/)
{
    EnableAutoStart(false);
}

// During tracking, a close request with bAsked set only stops the tracking and keeps the screen
// open; once tracking has ended, the next request closes it.
bool MainTrackControllerC::CanClose(bool bAsked)
{
    if (!bAsked || !m_oApplication.IsTracking())
        return true;
    m_oApplication.StopTracking();
    return false;
}

void MainTrackControllerC::EnableAutoStart(bool bOn)
{
    if (bOn)
        m_oAutoStart.Start(AUTO_START_MS, AUTO_START_MS);
    else
        m_oAutoStart.Stop();
}

void MainTrackControllerC::OnApplicationChanged()
{
    const bool bTracking = m_oApplication.IsTracking();
    // The exchange stores the new state and yields the old one, so the block runs once per change:
    // true to false arms the timer, a further notice with false skips it.
    if (bTracking != std::exchange(m_bLastTracking, bTracking)) {
        // Every end of tracking arms the automatic start again.
        if (!bTracking && m_oApplication.GetConfig().m_bAutoTracking)
            EnableAutoStart(true);
    }
    SetKeys();
}

void MainTrackControllerC::OnAutoStartTimer()
{
    // An early return leaves the timer as it is, so a busy moment does not cancel the automatic
    // start.
    if (m_oApplication.IsTracking() || IsSearching() || m_oApplication.GetState() != ST_Ready)
        return;
    // An instrument switched off neither tracks nor searches; the timer tries again once it is on.
    if (!TPI::Sensor()->IsAvailable())
        return;
    if (TPI::Sensor()->IsLocked() || TPI::Sensor()->IsPrismInView())
        m_oApplication.StartTracking();
    else
        m_oApplication.StartAutomaticSearch();
}

bool MainTrackControllerC::RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch)
{
    // Only one search can run at a time. A refused controller is destroyed here, since the pointer
    // was handed over by value.
    if (IsSearching())
        return false;
    return RunController(CTL_PrismSearch, std::move(poSearch));
}

bool MainTrackControllerC::IsSearching() const
{
    const GUI::ControllerC* poSearch = GetController(CTL_PrismSearch);
    return poSearch && poSearch->IsRunning();
}

void MainTrackControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_PrismSearch) {
        // The finished search goes before the application hears of it, so that its id is free if
        // the application asks for another search.
        RemoveController(CTL_PrismSearch);
        m_oApplication.OnSearchClosed(nExitCode);
    } else if (m_oApplication.GetConfig().m_bAutoTracking) {
        // Makes up for OpenProcedure, which stopped the timer.
        EnableAutoStart(true);
    }
    SetKeys();
}

void MainTrackControllerC::SetKeys()
{
    const bool bTracking = m_oApplication.IsTracking();
    const ConfigModelC& oConfig = m_oApplication.GetConfig();
    // Each key below is either set or removed on every call, so none survives from the previous
    // state. F1 and Shift+F2 stay and change only their labels.
    SetKey(GUI::FK_F1, bTracking ? LinkTexts::V_STOP : LinkTexts::V_TRACK, [this] { ToggleTracking(); });
    if (!bTracking && oConfig.m_bFncKeyPrismSel)
        SetKey(GUI::FK_F2, V_PRISM, [this] { OpenProcedure(CTL_PrismSelection); });
    else
        RemoveKey(GUI::FK_F2);
    if (!bTracking)
        SetKey(GUI::FK_F3, GUI::K_CONF_TOK, [this] { OpenProcedure(CTL_Config); });
    else
        RemoveKey(GUI::FK_F3);
    if (!bTracking && oConfig.m_bFncKeyContr)
        SetKey(GUI::FK_F4, V_CONTROL, [this] { OpenProcedure(CTL_ControlMeas); });
    else
        RemoveKey(GUI::FK_F4);
    SetKey(GUI::FK_ShiftF2, bTracking ? V_RATE : V_TEST_LINK, [this] { TestOrToggle(); });
}

bool MainTrackControllerC::ConfirmStop() const
{
    return GUI::Ask(M_STOP_TRACKING, MSG_StopTracking);
}

void MainTrackControllerC::ToggleTracking()
{
    if (m_oApplication.IsTracking()) {
        if (ConfirmStop())
            m_oApplication.StopTracking();
        return;
    }
    EnableAutoStart(false);
    if (m_oApplication.GetState() == ST_Ready && !m_oApplication.StartTracking())
        GUI::ShowError(M_TRACKING_FAILED, MSG_TrackingFailed);
}

void MainTrackControllerC::OpenProcedure(int nId)
{
    if (m_oApplication.IsTracking() || IsSearching())
        return;
    // Without this the timer could start tracking or a search while the procedure is open.
    EnableAutoStart(false);
    QTF::LockOut();
    SetActiveController(nId);
}

void MainTrackControllerC::TestOrToggle()
{
    if (m_oApplication.IsTracking()) {
        m_poDialog->ToggleRate();
        return;
    }
    MachinePcC* poLink = MachinePcC::Instance();
    // No link object counts as no answer.
    const bool bAnswered = poLink && poLink->SendTestMPC();
    GUI::ShowInformation(bAnswered ? M_LINK_OK : M_LINK_SILENT, MSG_LinkTest);
}

} // namespace PLK
