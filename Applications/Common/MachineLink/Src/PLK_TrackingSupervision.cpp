#include "PLK_TrackingSupervision.hpp"

#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"

#include <cmath>
#include <numbers>

namespace PLK {
namespace {

constexpr double MS_PER_DAY = 86400000.0;
constexpr int MAX_DISTANCE_REPEAT_MS = 10000;
constexpr int RATE_INTERVALS = 10;
/// The longest gap that a prediction bridges.
constexpr double LONGEST_GAP_S = 1.0;

} // namespace

TrackingSupervisionC::TrackingSupervisionC(PassT fnPass, AlarmT fnMaxDistance)
    : m_fnPass(std::move(fnPass)), m_fnMaxDistance(std::move(fnMaxDistance))
{
}

void TrackingSupervisionC::Start(const SettingsC& oSettings)
{
    m_oSettings = oSettings;
    m_oPrediction.SetSize(oSettings.nPredictionSize);
    m_oPrediction.Reset();
    m_oLatest.reset();
    m_dLastTime = 0.0;
    m_dRate = 0.0;
}

void TrackingSupervisionC::Stop()
{
    m_oPredictionTimer.Stop();
    SetMaxDistanceExceeded(false);
    m_dRate = 0.0;
    m_dLastTime = 0.0;
}

void TrackingSupervisionC::OnMeasurement(const TrackingSampleC& oSample, bool bWithDistance)
{
    m_oLatest = oSample;
    if (!bWithDistance || !std::isfinite(oSample.dHorizontal) || !std::isfinite(oSample.dSlope)) {
        // Without a distance nothing says that the prism is still beyond the limit. The prediction timer goes on.
        if (m_bMaxDistance)
            SetMaxDistanceExceeded(false);
        return;
    }
    if (m_oSettings.bPredictionUse)
        m_oPredictionTimer.Stop();
    if (m_oSettings.bRateReduction && (m_uReduction++ % 2) != 0)
        return;
    if (m_oSettings.bPredictionUse) {
        m_oPrediction.AddValue(oSample.dHorizontal, oSample.dTime);
        if (const std::optional<int> nInterval = m_oPrediction.GetMeanInterval(); nInterval && *nInterval > 0)
            m_oPredictionTimer.Start(2 * *nInterval, 2 * *nInterval);
    }
    UpdateStatistics(oSample);
    m_fnPass(oSample, false);
}

void TrackingSupervisionC::UpdateStatistics(const TrackingSampleC& oSample)
{
    bool bDistance = true;
    if (m_dLastTime > 1e-10) {
        const double dInterval = (oSample.dTime - m_dLastTime) * 86400.0;
        if (dInterval > 1e-10) {
            m_dIntervalSum += dInterval;
            if (++m_nIntervals == RATE_INTERVALS) {
                m_dRate = RATE_INTERVALS / m_dIntervalSum;
                m_dIntervalSum = 0.0;
                m_nIntervals = 0;
            }
        } else {
            bDistance = false;
        }
    } else {
        m_dRate = 0.0;
        m_dIntervalSum = 0.0;
        m_nIntervals = 0;
    }
    if (bDistance)
        m_dLastTime = oSample.dTime;
    const bool bExceeded = bDistance && oSample.dHorizontal >= m_oSettings.dMaxDistance;
    if (bExceeded != m_bMaxDistance)
        SetMaxDistanceExceeded(bExceeded);
}

void TrackingSupervisionC::SetMaxDistanceExceeded(bool bExceeded)
{
    m_bMaxDistance = bExceeded;
    if (!bExceeded) {
        m_oMaxDistanceTimer.Stop();
        return;
    }
    m_fnMaxDistance();
    m_oMaxDistanceTimer.Start(MAX_DISTANCE_REPEAT_MS, MAX_DISTANCE_REPEAT_MS);
}

void TrackingSupervisionC::OnPredictionTimer()
{
    const std::optional<double> dLast = m_oPrediction.GetLastTime();
    const std::optional<int> nInterval = m_oPrediction.GetMeanInterval();
    if (!m_oLatest || !dLast || !nInterval)
        return;
    const double dNow = UTL::ClockC::Now();
    if (dNow < *dLast + 1.5 * *nInterval / MS_PER_DAY || (dNow - *dLast) * 86400.0 > LONGEST_GAP_S + 1e-6)
        return;
    const std::optional<double> dHorizontal = m_oPrediction.Predict(dNow, m_oSettings.nPredictionDegree + 1);
    if (!dHorizontal)
        return;
    TrackingSampleC oPredicted = *m_oLatest;
    oPredicted.dTime = dNow;
    oPredicted.dHorizontal = *dHorizontal;
    const double dSine = std::sin(oPredicted.dV);
    // Looking straight up or down, a horizontal distance gives no slope distance: the last one stands.
    if (std::abs(dSine) > 1e-12)
        oPredicted.dSlope = std::abs(*dHorizontal / dSine);
    m_fnPass(oPredicted, true);
}

} // namespace PLK

namespace PLK {

void TraceInvalidMeasurement(const SDI::TPSMeasDataC& oMeas)
{
    const auto Has = [&](unsigned uFlag) { return (oMeas.uFlags & uFlag) != 0 ? 1 : 0; };
    TRACE_DETAIL("Meas Data invalid: (RetCode=%d isAngleAvailable=%d)\n", oMeas.nReturnCode, oMeas.HasAngles() ? 1 : 0);
    TRACE_DETAIL("Meas Data invalid: (IsHorizontalDistValid=%d IsSlopeDistValid=%d IsHorizontalAngleValid=%d "
                 "MS_IsVerticalAngleValid=%d)\n",
                 Has(SDI::TPSMeasDataC::MF_HorizDist), Has(SDI::TPSMeasDataC::MF_SlopeDist),
                 Has(SDI::TPSMeasDataC::MF_Hz), Has(SDI::TPSMeasDataC::MF_V));
}

bool HasTrackingAngles(const SDI::TPSMeasDataC& oMeas)
{
    if (oMeas.HasAngles())
        return true;
    TraceInvalidMeasurement(oMeas);
    return false;
}

TrackingSampleC ToTrackingSample(const SDI::TPSMeasDataC& oMeas)
{
    return {oMeas.dTime, oMeas.dHz, oMeas.dV, oMeas.dSlopeDist, std::abs(oMeas.dSlopeDist * std::sin(oMeas.dV))};
}

SDI::TPSMeasDataC FromTrackingSample(const SDI::TPSMeasDataC& oLatest, const TrackingSampleC& oSample, bool bPredicted,
                                     double dInstrumentHeight)
{
    SDI::TPSMeasDataC oMeas = oLatest;
    if (bPredicted) {
        // The horizontal distance and the height difference follow from the predicted slope distance, as they would
        // from a measured one.
        oMeas.SetDistance(oSample.dSlope, dInstrumentHeight);
        oMeas.dTime = oSample.dTime;
    }
    return oMeas;
}

} // namespace PLK
