/*
 * Searches for a prism in a window of horizontal and vertical limits. The procedure picks the kind
 * of search from its mode and the sensor's settings, computes the limits and hands them to its
 * host; further ComputeWindow calls move one horizontal edge to the direction given. The
 * controller turns limits into centre and range, lends them to the sensor as the user window while
 * it runs, and puts the previous window back when it leaves.
 */
#include "PLK_PrismAreaSearch.hpp"

#include "MAT_Angle.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace PLK {
namespace {

constexpr double GON = MAT::PI / 200.0;
constexpr double LEFT_REACH = 50.0 * GON;
/// One gon more than to the left, so that a narrowed search keeps the left edge.
constexpr double RIGHT_REACH = 51.0 * GON;
constexpr double VERTICAL_REACH = 20.0 * GON;
// Twice VERTICAL_REACH, so a configured window is no higher than the one around the telescope.
constexpr double MOST_RANGE_V = 40.0 * GON;

} // namespace

// Makes the next window a first one. Only one earlier mode is remembered: a second call before
// RestoreMode overwrites it.
void PrismAreaSearchProcedureC::SetMode(int nMode, bool bUseSearchOptions)
{
    m_bSavedFirst = m_bFirst;
    m_nSavedMode = m_nMode;
    m_bFirst = true;
    m_nMode = nMode;
    m_bUseSearchOptions = bUseSearchOptions;
}

// Brings back the mode and the first-window flag only; limits and start direction stay as the last
// search left them.
void PrismAreaSearchProcedureC::RestoreMode()
{
    m_bFirst = m_bSavedFirst;
    m_nMode = m_nSavedMode;
}

void PrismAreaSearchProcedureC::GetStartDirection(double& dHz, double& dV) const
{
    dHz = m_dStartHz;
    dV = m_dStartV;
}

// Only a scan gets a computed window. Around the telescope, a sensor set to another kind either
// starts the window search or reports that no prism was found, and the method ends there.
void PrismAreaSearchProcedureC::Start()
{
    m_oHost.StopMeasurement();
    if (m_nMode == SM_AroundTelescope) {
        const SDI::PrismSearchSettingsC& oConfig = TPI::Sensor()->GetPrismSearchConfig();
        if (oConfig.eSearchKind == SDI::PrismSearchSettingsC::SK_Scan) {
            // The change outlasts this call: ComputeWindow reads the mode, and so does the next
            // Start.
            if (m_bUseSearchOptions && oConfig.bUserWindow)
                m_nMode = SM_Configured;
        } else {
            if (oConfig.eSearchKind == SDI::PrismSearchSettingsC::SK_Window && m_bUseSearchOptions) {
                RememberStartDirection();
                m_oHost.SendSearchEvent(AreaSearchHostI::SE_Window);
                m_oHost.StartWindowSearch();
            } else {
                m_oHost.SendPrismNotFound();
            }
            return;
        }
    }
    m_oHost.SendSearchEvent(AreaSearchHostI::SE_Scan);
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (!VERIFY(oAngles.HasAngles()))
        return;
    ComputeWindow(oAngles.dHz, oAngles.dV);
}

void PrismAreaSearchProcedureC::RememberStartDirection()
{
    // A search that computes no window turns back to where the telescope pointed as it began.
    if (const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles(); oAngles.HasAngles()) {
        // Without angles the earlier start direction stays.
        m_dStartHz = MAT::WrapAngle(oAngles.dHz);
        m_dStartV = MAT::WrapAngle(oAngles.dV);
    }
}

void PrismAreaSearchProcedureC::ComputeWindow(double dHz, double dV)
{
    dHz = MAT::WrapAngle(dHz);
    dV = MAT::WrapAngle(dV);
    if (m_bFirst) {
        m_dStartHz = dHz;
        m_dStartV = dV;
        m_bFirst = false;
        if (m_nMode == SM_AroundTelescope) {
            // Vertical angles grow downwards, so the upper limit is the smaller one. From 100 gon
            // the horizontal limits are 50 and 151.
            m_oLimits = {dHz - LEFT_REACH, dHz + RIGHT_REACH, dV - VERTICAL_REACH, dV + VERTICAL_REACH};
        } else if (m_nMode == SM_Configured) {
            const SDI::PrismSearchSettingsC& oConfig = TPI::Sensor()->GetPrismSearchConfig();
            // A configured range of 60 gon is cut to 40, which is 20 to each side of the centre.
            const double dRangeV = std::min(oConfig.dRangeV, MOST_RANGE_V);
            m_oLimits = {oConfig.dCentreHz - oConfig.dRangeHz / 2.0, oConfig.dCentreHz + oConfig.dRangeHz / 2.0,
                         oConfig.dCentreV - dRangeV / 2.0, oConfig.dCentreV + dRangeV / 2.0};
        }
        m_oLimits = {MAT::WrapAngle(m_oLimits.dHzLeft), MAT::WrapAngle(m_oLimits.dHzRight),
                     MAT::WrapAngle(m_oLimits.dVUpper), MAT::WrapAngle(m_oLimits.dVLower)};
        // The edge nearer to the telescope is the one that later calls move; equal distances
        // choose the right one. Around the telescope it is the left, 50 gon away against 51: after
        // a window from 50 to 151, a call with 80 gon gives 80 to 151.
        m_bLeftEdgeFollows = std::abs(MAT::AngleDifference(m_oLimits.dHzLeft, dHz)) <
                             std::abs(MAT::AngleDifference(m_oLimits.dHzRight, dHz));
    } else if (m_bLeftEdgeFollows) {
        m_oLimits.dHzLeft = dHz;
    } else {
        m_oLimits.dHzRight = dHz;
    }
    TRACE_DETAIL("Search Window: dHzLeft=%f dHzRight=%f dVUpper=%f dVLower=%f\n", m_oLimits.dHzLeft, m_oLimits.dHzRight,
                 m_oLimits.dVUpper, m_oLimits.dVLower);
    m_oHost.StartAreaSearch(m_oLimits);
}

TPI::SearchWindowC PrismAreaSearchControllerC::ToWindow(const SearchLimitsC& oLimits)
{
    // Wrapping the difference lets a window span the zero direction: from 370 to 71 gon it is
    // -299, which becomes 101, and the centre 370 + 50.5 becomes 20.5.
    const double dRangeHz = MAT::WrapAngle(oLimits.dHzRight - oLimits.dHzLeft);
    const double dRangeV = MAT::WrapAngle(oLimits.dVLower - oLimits.dVUpper);
    return {MAT::WrapAngle(oLimits.dHzLeft + dRangeHz / 2.0), MAT::WrapAngle(oLimits.dVUpper + dRangeV / 2.0), dRangeHz,
            dRangeV};
}

void PrismAreaSearchControllerC::OnEnter()
{
    // Saved before anything is changed, as OnLeave restores the window from it.
    m_oSaved = TPI::Sensor()->GetPrismSearchConfig();
    const TPI::SearchWindowC oWindow = ToWindow(m_oLimits);
    TRACE_DETAIL("Temp VL Window: dCenterHz=%f dCenterV=%f dRangeHz=%f dRangeV=%f\n", oWindow.dCentreHz,
                 oWindow.dCentreV, oWindow.dRangeHz, oWindow.dRangeV);
    SDI::PrismSearchSettingsC oConfig = *m_oSaved;
    oConfig.bUserWindow = true;
    oConfig.dCentreHz = oWindow.dCentreHz;
    oConfig.dCentreV = oWindow.dCentreV;
    oConfig.dRangeHz = oWindow.dRangeHz;
    oConfig.dRangeV = oWindow.dRangeV;
    // An instrument that refuses the window fails the search, which reports it.
    TPI::Sensor()->SetPrismSearchConfig(oConfig);
    // Comes last, so that the base class enters with the window already passed to the sensor.
    PrismSearchControllerC::OnEnter();
}

void PrismAreaSearchControllerC::OnLeave(int nExitCode)
{
    PrismSearchControllerC::OnLeave(nExitCode);
    if (!m_oSaved)
        return;
    // Starts from the present settings and puts back the window fields alone, so other settings
    // changed during the search survive.
    SDI::PrismSearchSettingsC oConfig = TPI::Sensor()->GetPrismSearchConfig();
    oConfig.bUserWindow = m_oSaved->bUserWindow;
    oConfig.dCentreHz = m_oSaved->dCentreHz;
    oConfig.dCentreV = m_oSaved->dCentreV;
    oConfig.dRangeHz = m_oSaved->dRangeHz;
    oConfig.dRangeV = m_oSaved->dRangeV;
    TPI::Sensor()->SetPrismSearchConfig(oConfig);
    // Makes a second OnLeave without a new OnEnter restore nothing.
    m_oSaved.reset();
}

void PrismAreaSearchControllerC::OnSearchResult(int nResult)
{
    // The result is looked at first: a prism found closes as found even if another search was
    // asked for.
    Close(nResult == 1 ? EC_PRISM_FOUND : IsSearchAgain() ? EC_SEARCH_AGAIN : EC_NOT_FOUND);
}

} // namespace PLK
