/*
 * Translates between the window and the simulated instruments: status and site go out as plain
 * values, while pole, fault and sensor choices come in. Nothing is kept here; each call reads or
 * changes the shared site and system state. Faults cross this border as positions in FAULTS, which
 * GetSite hands out and SetFault takes back.
 */
#include "HOST_Surroundings.hpp"

#include "GUI_Message.hpp"
#include "HOST_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

namespace HOST {
namespace {

using SiteC = SDI::SimulatedSiteC;

// The order here is the order of the list in the window, and it ties each fault to its name.
// Position 2, for example, is FT_NoFix with "No GNSS fix".
constexpr std::pair<SiteC::FaultT, UTL::TextC> FAULTS[] = {
    {SiteC::FT_None, V_NO_FAULT},        {SiteC::FT_NoPrism, V_NO_PRISM},
    {SiteC::FT_NoFix, V_NO_FIX},         {SiteC::FT_Conversion, V_CONVERSION_FAILS},
    {SiteC::FT_NoHeight, V_NO_HEIGHT},   {SiteC::FT_Motor, V_MOTOR_BLOCKED},
    {SiteC::FT_Slow, V_SLOW_INSTRUMENT}, {SiteC::FT_NoDistance, V_NO_DISTANCE}};

GridPointC ToGridPoint(const SiteC::PointC& oPoint)
{
    return {oPoint.dEast, oPoint.dNorth, oPoint.dHeight};
}

StringC GetJobName()
{
    // A job that cannot be had leaves its name empty, so the rest of the status still comes
    // through.
    try {
        return QAF::GetMeasJob().GetName();
    } catch (const std::runtime_error&) {
        return {}; // Whatever uses the job will say what is wrong with it.
    }
}

} // namespace

StatusC SurroundingsC::GetStatus() const
{
    const auto oNow = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now());
    const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
    // The values follow the order of StatusC's fields. The fix state is asked for only with GNSS
    // active and stays empty otherwise; "RTK fixed" appears as "RTK FIXED".
    return {GetJobName().Utf8(), UTL::Format("%02d:%02d", oNow.nHour, oNow.nMinute).Utf8(), bGnss,
            !TPI::Sensor()->IsAvailable(),
            bGnss ? StringC(V_FIX_STATES[SDI::Receiver()->GetFixState()].GetWording()).ToUpper().Utf8()
                  : std::string()};
}

SiteViewC SurroundingsC::GetSite() const
{
    const SiteC& oSite = SiteC::Instance();
    SiteViewC oView{ToGridPoint(oSite.GetStation()), ToGridPoint(oSite.GetPole()), oSite.GetTelescopeBearing()};
    for (const SiteC::PrismC& oPrism : oSite.GetPrisms())
        oView.oPrisms.push_back({oPrism.strName.Utf8(), ToGridPoint(oPrism.oPoint), oPrism.bBlocked});
    for (const auto& [eFault, oName] : FAULTS) {
        // Compared before the name is added, so the size is the position that this fault is about
        // to take. For FT_NoFix two names are already in the list, which gives 2.
        if (eFault == oSite.GetFault())
            oView.nFault = static_cast<int>(oView.oFaults.size());
        oView.oFaults.emplace_back(StringC(oName).Utf8());
    }
    return oView;
}

void SurroundingsC::MovePole(const GridPointC& oTip)
{
    SiteC::Instance().SetPole(oTip.dEast, oTip.dNorth, oTip.dHeight);
}

void SurroundingsC::SetFault(int nFault)
{
    // nFault has to be a position from GetSite's list, that is 0 to 7.
    SiteC::Instance().SetFault(FAULTS[nFault].first);
}

void SurroundingsC::ChooseSensor(bool bGnss)
{
    // The change can be refused, and then the sensor stays as it was and the user gets a status
    // line.
    if (!SDI::SystemStateC::Instance().SetActiveMeasSys(bGnss ? SDI::MS_Gnss : SDI::MS_Tps))
        GUI::ShowStatus(M_SENSOR_LOCKED);
}

} // namespace HOST
