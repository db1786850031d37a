#pragma once

#include "PLK_Prediction.hpp"
#include "UTL_EventQueue.hpp"

#include <functional>

namespace PLK {

/// One tracking measurement: its time stamp in days, the circle reading and zenith angle in radians, the slope and
/// horizontal distances in metres.
struct TrackingSampleC {
    double dTime = 0.0;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlope = 0.0;
    double dHorizontal = 0.0;
};

/// Watches the measurements of a tracking: it passes each whole one on, keeps the measurement rate, raises the alarm
/// of the distance limit every 10 s while it holds, and bridges a gap in the distances of up to one second with
/// distances predicted from the latest ones and the angles that still come.
class TrackingSupervisionC {
public:
    struct SettingsC {
        bool bPredictionUse = true;
        int nPredictionSize = 20;
        int nPredictionDegree = 2;
        double dMaxDistance = 250.0;
        /// Only every second measurement is passed on.
        bool bRateReduction = false;
    };
    /// A measurement to send on; a predicted one has its distances from the prediction.
    using PassT = std::function<void(const TrackingSampleC& oSample, bool bPredicted)>;
    using AlarmT = std::function<void()>;

    TrackingSupervisionC(PassT fnPass, AlarmT fnMaxDistance);

    void Start(const SettingsC& oSettings);
    void Stop();
    /// A measurement from the instrument; without a distance it only brings angles for a prediction, and ends the
    /// alarm of the distance limit.
    void OnMeasurement(const TrackingSampleC& oSample, bool bWithDistance);
    /// Measurements with a distance per second, over the last ten intervals; 0 until there are ten.
    double GetRate() const { return m_dRate; }
    bool IsMaxDistanceExceeded() const { return m_bMaxDistance; }

private:
    void UpdateStatistics(const TrackingSampleC& oSample);
    void SetMaxDistanceExceeded(bool bExceeded);
    void OnPredictionTimer();

    PassT m_fnPass;
    AlarmT m_fnMaxDistance;
    SettingsC m_oSettings;
    PredictionC m_oPrediction;
    /// The latest angles, whole measurement or not.
    std::optional<TrackingSampleC> m_oLatest;
    double m_dLastTime = 0.0;
    double m_dIntervalSum = 0.0;
    int m_nIntervals = 0;
    double m_dRate = 0.0;
    unsigned m_uReduction = 0;
    bool m_bMaxDistance = false;
    UTL::TimerC m_oPredictionTimer{[this] { OnPredictionTimer(); }};
    UTL::TimerC m_oMaxDistanceTimer{[this] { m_fnMaxDistance(); }};
};

} // namespace PLK

#include "SDI_TpsData.hpp"

namespace PLK {

/// A measurement that is not whole goes into the protocol log, with what it lacks.
void TraceInvalidMeasurement(const SDI::TPSMeasDataC& oMeas);
/// Whether a tracked measurement has both angles, without which it is of no use to tracking. One that lacks them goes
/// into the protocol log as `TraceInvalidMeasurement` has it.
bool HasTrackingAngles(const SDI::TPSMeasDataC& oMeas);
/// The angles and distances of a tracked measurement; the horizontal distance follows from the slope distance.
TrackingSampleC ToTrackingSample(const SDI::TPSMeasDataC& oMeas);
/// What goes to the peer for a sample: the latest measurement, with the distance and time of a predicted sample, whose
/// horizontal distance and height difference (from the station's mark, with the instrument height given) follow.
SDI::TPSMeasDataC FromTrackingSample(const SDI::TPSMeasDataC& oLatest, const TrackingSampleC& oSample, bool bPredicted,
                                     double dInstrumentHeight);

} // namespace PLK
