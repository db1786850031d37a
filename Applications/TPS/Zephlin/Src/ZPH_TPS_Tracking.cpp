/*
 * Shows the state of the total station on one page and starts or stops tracking from F1. The
 * dialog keeps no values of its own: an update clears the page and builds it again from the
 * application, the receiver link and the sensor's setup. Dialog and controller each attach an
 * observer to the application's changes.
 */
#include "ZPH_TPS_Tracking.hpp"

#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "ZPH_TPS_Application.hpp"
#include "ZPH_TPS_Texts.hpp"

namespace ZPH::TPS {
namespace {

constexpr int DLG_Main = 1;

// A range alarm outranks the state: an alarm of -1 while tracking gives V_TOO_NEAR, not
// V_TRACKING.
StringC DescribeState(const ApplicationC& oApplication)
{
    if (oApplication.GetRangeAlarm() != 0)
        return oApplication.GetRangeAlarm() < 0 ? V_TOO_NEAR : V_TOO_FAR;
    switch (oApplication.GetState()) {
    case ST_Tracking: return V_TRACKING;
    case ST_Busy: return V_BUSY;
    case ST_Ready: return V_READY;
    default: return V_NOT_READY;
    }
}

} // namespace

TrackingDialogC::TrackingDialogC(ApplicationC& oApplication) : m_oApplication(oApplication)
{
    m_oChangeObserver.Attach(oApplication.GetChanges());
}

void TrackingDialogC::UpdateFromModel()
{
    // AddOutput appends, so without this an update would put a second set of rows under the first.
    DeleteAllCtrls();
    const ComInterfaceC* poLink = m_oApplication.GetLink();
    // Either the link or its active device may be null; both cases read as V_WAITING.
    const CPI::SerialDeviceC* poDevice = poLink ? poLink->GetActiveDevice() : nullptr;
    AddOutput(GUI::IC_String, P_LINK)
        .Value(poDevice ? UTL::Format(V_CONNECTED, poDevice->GetName()) : StringC(V_WAITING));
    AddOutput(GUI::IC_String, P_STATE).Value(DescribeState(m_oApplication));
    const SettingsC& oSettings = m_oApplication.GetSettings();
    AddOutput(GUI::IC_String, P_RANGE)
        .Value(UTL::Format("Range[%d-%d]", oSettings.unMinimumRange, oSettings.unMaximumRange));
    const std::optional<SDI::TPSMeasDataC>& oMeas = m_oApplication.GetLastMeasurement();
    const SDI::PositionC& oPoint = m_oApplication.GetLastPoint();
    // The point has no empty state of its own, so the measurement decides for angles, distance and
    // coordinates alike whether UNDEFINED is shown.
    AddOutput(GUI::IC_AngleHz, P_HZ).Value(oMeas ? oMeas->dHz : UNDEFINED);
    AddOutput(GUI::IC_AngleV, P_V).Value(oMeas ? oMeas->dV : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_SLOPE_DISTANCE).Value(oMeas ? oMeas->dSlopeDist : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_EAST).Value(oMeas ? oPoint.dEast : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_NORTH).Value(oMeas ? oPoint.dNorth : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_HEIGHT).Value(oMeas ? oPoint.dHeight : UNDEFINED);
    // The station as a resection or a benching height of the GNSS side leaves it.
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    AddOutput(GUI::IC_Distance, P_STATION_EAST).Value(oSetup.oStation.dEast);
    AddOutput(GUI::IC_Distance, P_STATION_NORTH).Value(oSetup.oStation.dNorth);
    AddOutput(GUI::IC_Distance, P_STATION_HEIGHT).Value(oSetup.oStation.dHeight);
}

TrackingControllerC::TrackingControllerC(ApplicationC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_COMBINED);
    AddDialog(DLG_Main, std::make_unique<TrackingDialogC>(oApplication), true);
    m_oChangeObserver.Attach(oApplication.GetChanges());
}

void TrackingControllerC::OnActivate()
{
    SetActiveDialog(DLG_Main);
    SetKeys();
}

void TrackingControllerC::SetKeys()
{
    // The label is chosen when SetKeys runs, but the handler asks again when pressed, so it
    // follows the state at that moment. Tracking starts without a link too; only the event needs
    // one.
    SetKey(GUI::FK_F1, m_oApplication.IsTracking() ? V_STOP : V_TRACK, [this] {
        if (m_oApplication.IsTracking())
            m_oApplication.StopTracking();
        else if (m_oApplication.GetState() == ST_Ready && m_oApplication.StartTracking() && m_oApplication.GetLink())
            m_oApplication.GetLink()->SendEvent(MID_TPS_V_TrackingStarted);
    });
}

} // namespace ZPH::TPS
