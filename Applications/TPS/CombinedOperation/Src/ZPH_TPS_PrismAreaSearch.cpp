/*
 * Starts a prism search and works out the window it covers. SetMode comes first, then
 * SetScanDirection360 if a direction is wanted, then Start, which either hands over to the host's
 * window search or passes the present angles to ComputeWindow. The result reaches the host as four
 * wrapped limits, or as a call for the instrument's own 360 search. The direction in which the
 * search began is kept for GetStartDirection.
 */
#include "ZPH_TPS_PrismAreaSearch.hpp"

#include "MAT_Angle.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"

namespace ZPH::TPS {
namespace {

constexpr double GON = MAT::PI / 200.0;

} // namespace

bool AreaSearchC::SetMode(int nMode, bool bUseSearchOptions)
{
    // An unknown mode is turned down before anything is stored, so the previous mode stays in
    // force.
    if (nMode != SM_AroundTelescope && nMode != SM_Configured && (nMode < SM_RoundRight || nMode > SM_Instrument360))
        return false;
    m_nMode = nMode;
    m_bUseSearchOptions = bUseSearchOptions;
    m_bTurnRight = nMode != SM_RoundLeft;
    // A negative direction means that none was given. SetMode resets both this and the sense of
    // the turn, so SetScanDirection360 has an effect only when called after it.
    m_dScanHz = -1.0;
    return true;
}

void AreaSearchC::SetScanDirection360(bool bTurnRight, double dHz)
{
    m_bTurnRight = bTurnRight;
    m_dScanHz = MAT::WrapAngle(dHz);
}

void AreaSearchC::GetStartDirection(double& dHz, double& dV) const
{
    dHz = m_dStartHz;
    dV = m_dStartV;
}

void AreaSearchC::Start()
{
    m_oHost.StopMeasurement();
    if (m_bUseSearchOptions) {
        const SDI::PrismSearchSettingsC& oConfig = TPI::Sensor()->GetPrismSearchConfig();
        if (oConfig.eSearchKind == SDI::PrismSearchSettingsC::SK_Window) {
            // It computes no window: the telescope turns back to where it pointed as it began.
            if (const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles(); oAngles.HasAngles()) {
                m_dStartHz = MAT::WrapAngle(oAngles.dHz);
                m_dStartV = MAT::WrapAngle(oAngles.dV);
            }
            m_oHost.SendSearchEvent(PLK::AreaSearchHostI::SE_Window);
            m_oHost.StartWindowSearch();
            return;
        }
        // With the search options in use, any kind other than window or scan ends here as prism
        // not found. Without them the configured kind is not looked at and the scan always
        // follows.
        if (oConfig.eSearchKind != SDI::PrismSearchSettingsC::SK_Scan) {
            m_oHost.SendPrismNotFound();
            return;
        }
    }
    m_oHost.SendSearchEvent(PLK::AreaSearchHostI::SE_Scan);
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (!oAngles.HasAngles()) {
        m_oHost.SendPrismNotFound();
        return;
    }
    ComputeWindow(oAngles.dHz, oAngles.dV);
}

void AreaSearchC::ComputeWindow(double dHz, double dV)
{
    m_dStartHz = MAT::WrapAngle(dHz);
    m_dStartV = MAT::WrapAngle(dV);
    PLK::SearchLimitsC oLimits;
    switch (m_nMode) {
    // No limits are needed here, but the start direction has already been stored above.
    case SM_Instrument360: m_oHost.Start360Search(); return;
    case SM_Configured: {
        const SDI::PrismSearchSettingsC& oConfig = TPI::Sensor()->GetPrismSearchConfig();
        // Half the range goes to either side: a centre of 1.0 with a range of 0.4 gives 0.8 to
        // 1.2.
        oLimits = {oConfig.dCentreHz - oConfig.dRangeHz / 2.0, oConfig.dCentreHz + oConfig.dRangeHz / 2.0,
                   oConfig.dCentreV - oConfig.dRangeV / 2.0, oConfig.dCentreV + oConfig.dRangeV / 2.0};
        break;
    }
    case SM_RoundRight:
    case SM_RoundRight2:
    case SM_RoundLeft: {
        const double dFrom = m_dScanHz < 0.0 ? m_dStartHz : m_dScanHz;
        // All round but a hundredth of a gon, beginning a little behind the direction in the sense of the turn.
        oLimits = m_bTurnRight ? PLK::SearchLimitsC{dFrom - 1.51 * GON, dFrom - 1.52 * GON, 0.0, 0.0}
                               : PLK::SearchLimitsC{dFrom + 1.52 * GON, dFrom + 1.51 * GON, 0.0, 0.0};
        oLimits.dVUpper = m_dStartV - 20.0 * GON;
        oLimits.dVLower = m_dStartV + 15.0 * GON;
        break;
    }
    default:
        oLimits = {m_dStartHz - 50.0 * GON, m_dStartHz + 51.0 * GON, m_dStartV - 20.0 * GON, m_dStartV + 20.0 * GON};
        break;
    }
    // Wrapping comes last because the sums may leave the circle. From 10 gon the default window
    // runs from -40 to 61 gon, and its left limit becomes 360; left may thus be greater than
    // right.
    oLimits = {MAT::WrapAngle(oLimits.dHzLeft), MAT::WrapAngle(oLimits.dHzRight), MAT::WrapAngle(oLimits.dVUpper),
               MAT::WrapAngle(oLimits.dVLower)};
    TRACE_DETAIL("Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", oLimits.dHzLeft, oLimits.dHzRight,
                 oLimits.dVUpper, oLimits.dVLower);
    m_oHost.StartAreaSearch(oLimits);
}

} // namespace ZPH::TPS
