/*
 * Declares a simulated total station and a simulated receiver behind the interfaces that the real
 * instruments share, each reached through its `Instance`. Both work from timers: a shared
 * `StreamC` feeds the periodic data, and a second timer ends whatever takes time, so results come
 * from ticks and not from the call that asked. In the total station, one operation field and one
 * operation timer serve distances, tracking, turns and searches alike, while the angle stream runs
 * beside them.
 */
#pragma once

#include "SDI_Receiver.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_EventQueue.hpp"

#include <deque>

namespace SDI {

/// A timer that runs while anyone has asked for it.
class StreamC {
public:
    // 200 ms gives the five updates a second that `TPI::SensorC` promises for its angle stream.
    static constexpr int PERIOD_MS = 200;

    explicit StreamC(std::function<void()> fnTick) : m_oTimer(std::move(fnTick)) {}

    // Only the first user starts the timer; later ones join it without disturbing its rhythm. Each
    // call needs its own `Stop`.
    void Start()
    {
        if (m_nUsers++ == 0)
            m_oTimer.Start(0, PERIOD_MS);
    }

    void Stop()
    {
        // The count cannot fall below zero, so a `Stop` with no users does nothing. With users
        // left, though, a surplus `Stop` takes away someone else's request: after one `Start`, any
        // `Stop` ends the stream for all.
        if (m_nUsers > 0 && --m_nUsers == 0)
            m_oTimer.Stop();
    }

private:
    UTL::TimerC m_oTimer;
    // The timer is meant to run exactly while this is above 0.
    int m_nUsers = 0;
};

/// A motorised total station without errors of its own, with target recognition, lock and search, standing on the
/// simulated site.
class SimulatedTotalStationC : public TPI::SensorC {
public:
    static SimulatedTotalStationC& Instance();
    void Reset();

    InstrumentInfoC GetInstrumentInfo() const override;
    // All axis errors are zero, so there is nothing for a caller to correct.
    CalibrationDataC GetCalibration() const override { return {}; }
    CorrectionDataC GetCorrection() const override { return m_oCorrection; }
    bool SetCorrection(const CorrectionDataC& oCorrection) override;
    unsigned GetCapabilities() const override;
    bool IsAvailable() const override { return m_bOn; }
    bool CanTrack() const override;
    bool CanMeasureFast() const override { return true; }

    // The reference is to the live set-up and shows later changes. Whoever wants to restore the
    // set-up must copy it first, as `TPI::InstrumentSetupC` does.
    const SetupDataC& GetSetup() const override { return m_oSetup; }
    bool SetSetup(const SetupDataC& oSetup) override;
    const TargetSettingsC& GetMeasConfig() const override { return m_oConfig; }
    bool SetMeasConfig(const TargetSettingsC& oConfig) override;

    bool IsLaserPointerAvailable() const override { return true; }
    bool IsLaserPointerOn() const override { return m_bLaserOn; }
    void ActivateLaserPointer() override { m_bLaserOn = true; }
    void DeactivateLaserPointer() override { m_bLaserOn = false; }

    // Counted separately from the operations: the stream has its own timer and does not touch
    // `m_eOperation`.
    void StartAngleStream() override { m_oStream.Start(); }
    void StopAngleStream() override { m_oStream.Stop(); }
    TPSMeasDataC GetAngles() const override;

    bool StartDistance() override;
    bool StartTracking() override;
    bool StartTurn(double dHz, double dV) override;
    void Stop() override;
    void EndAveraging() override;
    AveragingC GetAveraging() const override;

    TPI::MeasHandleT GetMeasHandleLast() const override;
    std::optional<TPSMeasDataC> GetMeasurement(TPI::MeasHandleT nHandle) const override;
    PositionC GetPoint(const TPSMeasDataC& oMeas) const override;
    // Clears only the handle. The measurement itself stays among the kept ones and can still be
    // fetched by its handle while it is there.
    void EndMeasurement() override { m_nDistanceHandle = 0; }

    const PrismSearchSettingsC& GetPrismSearchConfig() const override { return m_oSearchConfig; }
    bool SetPrismSearchConfig(const PrismSearchSettingsC& oConfig) override;
    TPI::SearchWindowC GetSearchWindow() const override;
    bool StartSearch(const TPI::SearchWindowC& oWindow) override;
    bool StartSearch360() override;
    bool IsLocked() const override;
    void ReleaseLock() override;
    bool IsPrismInView() const override;
    TPI::AutomationStateT GetAutomationState() const override;
    TPI::ErrorT SetSubPixel(bool bOn) override;
    bool IsSubPixelOn() const override { return m_bSubPixel; }
    TPI::ErrorT SetAutoModeOnlyFastInc(bool bOn) override;

    std::vector<ReflectorC> GetReflectorList() const override { return m_aoReflectors; }
    bool SetReflectorList(const std::vector<ReflectorC>& aoReflectors) override;

    double GetClock() const override;
    bool SetClock(double dDays) override;

    int GetPowerState() const override { return m_bOn ? 1 : 0; }
    bool SwitchOff() override;
    /// Only on the site: a real one is switched on by hand.
    void SwitchOn();

    std::optional<InclinationC> GetInclination() const override;
    /// The site's compensator has news.
    void OnCompensator(InclinationC::StatusT eStatus);

    /// The fixed window of a search, full widths.
    static constexpr double FIXED_WINDOW_HZ = 0.3141592653589793; ///< 20 gon.
    // Full width: a search reaches half of it, about 0.0785 rad or 5 gon, above and below the
    // centre.
    static constexpr double FIXED_WINDOW_V = 0.15707963267948966; ///< 10 gon.

private:
    // The operation timer's callback has no argument, so the current value in `m_eOperation` is
    // what tells a tick which operation it belongs to. `OP_None` means that nothing runs.
    enum OperationT { OP_None, OP_Distance, OP_Tracking, OP_Turn, OP_Search, OP_Search360 };

    SimulatedTotalStationC();

    void Begin(OperationT eOperation, int nDurationMs);
    void OnStreamTick();
    void OnOperationTick();
    void CompleteTurn();
    void CompleteSearch();
    void TakeDistance();
    void Fail(TPI::ErrorT eError);
    TPI::MeasHandleT Keep(const TPSMeasDataC& oMeas);
    /// False, having failed the tracking, when the lock has just been lost.
    bool KeepLock();

    SetupDataC m_oSetup;
    TargetSettingsC m_oConfig;
    CorrectionDataC m_oCorrection;
    PrismSearchSettingsC m_oSearchConfig;
    std::vector<ReflectorC> m_aoReflectors;
    bool m_bLaserOn = false;
    bool m_bSubPixel = false;
    bool m_bFastIncrementsOnly = false;
    bool m_bOn = true;
    double m_dClockOffset = 0.0; ///< Days that the instrument's clock is ahead of the controller's.

    OperationT m_eOperation = OP_None;
    double m_dTurnHz = 0.0;
    double m_dTurnV = 0.0;
    TPI::SearchWindowC m_oSearchWindow;
    std::vector<double> m_adDistances;
    int m_nDistancesWanted = 0;

    // A measurement does not carry its handle, so an entry is identified by its place counted from
    // the back. Adding one and advancing `m_nLastHandle` therefore belong together.
    std::deque<TPSMeasDataC> m_aoKept; ///< The newest is last and has the handle `m_nLastHandle`.
    TPI::MeasHandleT m_nLastHandle = 0;
    // 0 while no distance is waiting to be used, which matches the interface's handle for none.
    TPI::MeasHandleT m_nDistanceHandle = 0;
    TPSMeasDataC m_oLastDistance;

    // The callbacks capture `this`, so the object must stay where it is. The timers are declared
    // last: they are built after the state that their ticks use and destroyed before it.
    StreamC m_oStream{[this] { OnStreamTick(); }};
    UTL::TimerC m_oOperationTimer{[this] { OnOperationTick(); }};
};

/// A real-time rover without errors on the pole of the simulated site; its base stands on the station.
class SimulatedReceiverC : public ReceiverI {
public:
    static SimulatedReceiverC& Instance();
    void Reset();

    InstrumentInfoC GetInstrumentInfo() const override;
    AntennaHeightC GetAntenna() const override { return m_oAntenna; }
    void SetAntenna(const AntennaHeightC& oAntenna) override;

    bool AreCorrectionsOn() const override { return m_bCorrectionsOn; }
    void SetCorrectionsOn(bool bOn) override;

    void StartStream() override { m_oStream.Start(); }
    void StopStream() override { m_oStream.Stop(); }
    // Refers to the stored fix, whose contents change as the receiver works; copy it to keep one
    // epoch.
    const GnssFixC& GetFix() const override { return m_oFix; }
    FixStateT GetFixState() const override;

    void StartInitialisation(InitKindT eKind, const PositionC& oKnownPoint) override;

    int GetReferenceId() const override;
    std::optional<ReferenceStationC> GetReferenceStation(int nId) const override;

private:
    // The body runs after the member initialisers, so `Reset` finds both timers already built.
    SimulatedReceiverC() { Reset(); }

    GnssFixC Solve() const;
    void OnStreamTick();
    void OnInitialised();

    AntennaHeightC m_oAntenna;
    bool m_bCorrectionsOn = true;
    GnssFixC m_oFix;
    // Kept as a member because `OnInitialised` runs later, from the timer, and receives no
    // arguments.
    std::optional<PositionC> m_oKnownPoint;

    StreamC m_oStream{[this] { OnStreamTick(); }};
    UTL::TimerC m_oInitTimer{[this] { OnInitialised(); }};
};

} // namespace SDI
