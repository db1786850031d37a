/*
 * Shows the tracking state on screen and lets F1 start or stop tracking. Dialog and controller
 * each observe the application's change notifications: the dialog refreshes its lines, the
 * controller relabels the key. Neither keeps a state of its own, so changes made by commands from
 * the machine computer appear in the same way as those from the key.
 */
#include "PLK_MainTrack.hpp"

#include "PLK_Application.hpp"
#include "PLK_Texts.hpp"
#include "UTL_Format.hpp"

namespace PLK {
namespace {

constexpr int DLG_Main = 1;

// States without a case of their own, ST_NotStarted among them, read as ready.
StringC DescribeState(int nState)
{
    switch (nState) {
    case ST_Tracking: return V_TRACKING;
    case ST_Busy: return V_BUSY;
    case ST_TiepointCheck: return V_CHECKING;
    case ST_Dialog: return V_DIALOG;
    default: return V_READY;
    }
}

} // namespace

MainTrackDialogC::MainTrackDialogC(PellockApplC& oApplication) : m_oApplication(oApplication)
{
    m_oChangeObserver.Attach(oApplication.GetChanges());
}

void MainTrackDialogC::UpdateFromModel()
{
    // The lines are built anew with their values at each update, so the old ones have to go first
    // or they would double.
    DeleteAllCtrls();
    const MachinePcC* poLink = MachinePcC::Instance();
    const CPI::SerialDeviceC* poDevice = poLink ? poLink->GetActiveDevice() : nullptr;
    AddOutput(GUI::IC_String, P_LINK)
        .Value(poDevice ? UTL::Format(V_CONNECTED, poDevice->GetName()) : StringC(V_WAITING));
    // The distance limit takes precedence: while it is exceeded, the state itself is not shown.
    AddOutput(GUI::IC_String, P_STATE)
        .Value(m_oApplication.IsBeyondDistanceLimit() ? StringC(V_BEYOND_LIMIT)
                                                      : DescribeState(m_oApplication.GetState()));
    const double dRate = m_oApplication.GetMeasurementRate();
    AddOutput(GUI::IC_String, P_RATE).Value(dRate > 0.0 ? UTL::Format("%.1f Hz", dRate) : StringC("-----"));
    const std::optional<SDI::TPSMeasDataC>& oMeas = m_oApplication.GetLastMeasurement();
    const SDI::PositionC& oPoint = m_oApplication.GetLastPoint();
    // Until a measurement has been passed on, angles, distance and coordinates are all given as
    // UNDEFINED, since the last point means nothing without one.
    AddOutput(GUI::IC_AngleHz, P_HZ).Value(oMeas ? oMeas->dHz : UNDEFINED);
    AddOutput(GUI::IC_AngleV, P_V).Value(oMeas ? oMeas->dV : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_SLOPE_DISTANCE).Value(oMeas ? oMeas->dSlopeDist : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_EAST).Value(oMeas ? oPoint.dEast : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_NORTH).Value(oMeas ? oPoint.dNorth : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_HEIGHT).Value(oMeas ? oPoint.dHeight : UNDEFINED);
}

MainTrackControllerC::MainTrackControllerC(PellockApplC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_MACHINE_GUIDANCE);
    AddDialog(DLG_Main, std::make_unique<MainTrackDialogC>(oApplication), true);
    m_oChangeObserver.Attach(oApplication.GetChanges());
}

void MainTrackControllerC::OnActivate()
{
    SetActiveDialog(DLG_Main);
    SetKeys();
}

// Runs at activation and after each change, so the label matches what a press will do.
void MainTrackControllerC::SetKeys()
{
    SetKey(GUI::FK_F1, m_oApplication.IsTracking() ? V_STOP : V_TRACK, [this] { ToggleTracking(); });
}

void MainTrackControllerC::ToggleTracking()
{
    // Stopping is possible whenever tracking runs, starting only from ST_Ready. In another state,
    // such as ST_Busy, the key does nothing.
    if (m_oApplication.IsTracking())
        m_oApplication.StopTracking();
    else if (m_oApplication.GetState() == ST_Ready)
        m_oApplication.StartTracking();
}

} // namespace PLK
