/*
 * Provides the tracking screen, its keys and the controllers that can open above it. The ports
 * controller is created once and stays, whereas a prism search is handed in for each run and
 * removed when it closes. The application holds the state of tracking, and the controller asks it
 * both when labelling the keys and when one is pressed. After a sub-controller closes, the keys
 * are set again, since tracking may have changed meanwhile.
 */
#include "ZPH_TPS_Tracking.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "PLK_LinkTexts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "ZPH_TPS_Application.hpp"
#include "ZPH_TPS_Texts.hpp"

namespace ZPH::TPS {
namespace {

constexpr int CTL_Ports = 1;
constexpr int CTL_PrismSearch = 4;

/// The serial ports of the link, as a setting; OK stores them and binds them at once.
class PortsControllerC : public GUI::ControllerC {
public:
    explicit PortsControllerC(PLK::SerialPortsC& oPorts) : m_oPorts(oPorts)
    {
        SetTitle(T_PORTS);
        AddDialog(0, std::make_unique<PLK::SerialPortsPageC>(oPorts, HELP_Ports), true);
        // Each step depends on the one before: values the page does not accept are not stored, and
        // ports that could not be stored are not bound. In both cases the page stays open.
        SetKey(GUI::FK_F1, GUI::K_OK_TOK, [this] {
            if (!GetDialog(0)->Commit())
                return;
            if (!m_oPorts.Store())
                return GUI::ShowError(M_PORTS_NOT_STORED);
            m_oPorts.Apply();
            Close(GUI::EC_KEY_CONT);
        });
    }

protected:
    // Loading on each activation replaces values left over from an earlier visit that were never
    // stored.
    void OnActivate() override { m_oPorts.Load(); }

private:
    PLK::SerialPortsC& m_oPorts;
};

} // namespace

TrackingDialogC::TrackingDialogC(ApplicationC& oApplication)
    : PLK::TrackingDialogC(oApplication, P_LINK), m_oApplication(oApplication)
{
    SetHelpId(HELP_Tracking);
}

void TrackingDialogC::AddStatusLines()
{
    const SettingsC& oSettings = m_oApplication.GetSettings();
    // Whole metres on the link; in the display's unit of length on the screen.
    const auto Limit = [](std::uint16_t unMetres) { return UTL::FormatValue(UTL::Q_Distance, unMetres, 0); };
    AddOutput(GUI::IC_String, P_RANGE)
        .Value(UTL::JoinUnit(UTL::Format(V_RANGE, Limit(oSettings.unMinimumRange), Limit(oSettings.unMaximumRange)),
                             UTL::GetUnitText(UTL::Q_Distance)));
}

void TrackingDialogC::AddTrailingLines()
{
    // The station is read from the sensor's setup and not from the application's settings.
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    AddOutput(GUI::IC_Distance, P_STATION_EAST).Value(oSetup.oStation.dEast);
    AddOutput(GUI::IC_Distance, P_STATION_NORTH).Value(oSetup.oStation.dNorth);
    AddOutput(GUI::IC_Distance, P_STATION_HEIGHT).Value(oSetup.oStation.dHeight);
}

TrackingControllerC::TrackingControllerC(ApplicationC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_COMBINED);
    AddDialog(DLG_Main, std::make_unique<TrackingDialogC>(oApplication), true);
    AddController(CTL_Ports, std::make_unique<PortsControllerC>(oApplication.GetPorts()));
    m_oChangeObserver.Attach(oApplication.GetChanges());
}

void TrackingControllerC::OnActivate()
{
    SetActiveDialog(DLG_Main);
    SetKeys();
}

// Takes ownership of the search in any case. If one is already running, the new one is destroyed
// on return and the caller gets false.
bool TrackingControllerC::RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch)
{
    if (IsSearching())
        return false;
    return RunController(CTL_PrismSearch, std::move(poSearch));
}

bool TrackingControllerC::IsSearching() const
{
    const GUI::ControllerC* poSearch = GetController(CTL_PrismSearch);
    // There is no controller under this id between searches, so the pointer is tested first.
    return poSearch && poSearch->IsRunning();
}

void TrackingControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_PrismSearch) {
        // Removed before the application is told, so the finished search is no longer registered
        // when OnSearchClosed acts on the exit code.
        RemoveController(CTL_PrismSearch);
        m_oApplication.OnSearchClosed(nExitCode);
    }
    SetKeys();
}

void TrackingControllerC::SetKeys()
{
    // The label is fixed when the key is set, but the state is asked again at the press, so the
    // action follows the present state even if the label is old.
    SetKey(GUI::FK_F1, m_oApplication.IsTracking() ? PLK::LinkTexts::V_STOP : PLK::LinkTexts::V_TRACK, [this] {
        if (m_oApplication.IsTracking()) {
            // Automatic tracking is switched off first, so it is no longer in force when
            // StopTracking runs.
            m_oApplication.SetAutoTracking(false);
            // The order of the tests below matters: tracking starts only from ST_Ready, and the
            // event is sent only once the start has succeeded and a link exists.
            m_oApplication.StopTracking();
        } else if (m_oApplication.GetState() == ST_Ready && m_oApplication.StartTracking() && m_oApplication.GetLink())
            m_oApplication.GetLink()->SendEvent(MID_TPS_V_TrackingStarted);
    });
    // The ports can be opened only while not tracking, since OK there rebinds them at once.
    if (m_oApplication.IsTracking())
        RemoveKey(GUI::FK_F3);
    else
        SetKey(GUI::FK_F3, PLK::LinkTexts::TT_PORTS, [this] { SetActiveController(CTL_Ports); });
}

} // namespace ZPH::TPS
