#pragma once

#include "SDI_Receiver.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_EventQueue.hpp"

#include <deque>

namespace SDI {

/// A timer that runs while anyone has asked for it.
class StreamC {
public:
    static constexpr int PERIOD_MS = 200;

    explicit StreamC(std::function<void()> fnTick) : m_oTimer(std::move(fnTick)) {}

    void Start()
    {
        if (m_nUsers++ == 0)
            m_oTimer.Start(0, PERIOD_MS);
    }

    void Stop()
    {
        if (m_nUsers > 0 && --m_nUsers == 0)
            m_oTimer.Stop();
    }

private:
    UTL::TimerC m_oTimer;
    int m_nUsers = 0;
};

/// A motorised total station without errors, standing on the simulated site.
class SimulatedTotalStationC : public TPI::SensorC {
public:
    static SimulatedTotalStationC& Instance();
    void Reset();

    InstrumentInfoC GetInstrumentInfo() const override;
    CalibrationDataC GetCalibration() const override { return {}; }
    CorrectionDataC GetCorrection() const override { return {}; }
    unsigned GetCapabilities() const override;
    bool IsAvailable() const override { return true; }
    bool CanTrack() const override { return true; }
    bool CanMeasureFast() const override { return true; }

    const SetupDataC& GetSetup() const override { return m_oSetup; }
    bool SetSetup(const SetupDataC& oSetup) override;
    const TargetSettingsC& GetMeasConfig() const override { return m_oConfig; }
    bool SetMeasConfig(const TargetSettingsC& oConfig) override;

    bool IsLaserPointerAvailable() const override { return true; }
    bool IsLaserPointerOn() const override { return m_bLaserOn; }
    void ActivateLaserPointer() override { m_bLaserOn = true; }
    void DeactivateLaserPointer() override { m_bLaserOn = false; }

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
    void EndMeasurement() override { m_nDistanceHandle = 0; }

private:
    enum OperationT { OP_None, OP_Distance, OP_Tracking, OP_Turn };

    SimulatedTotalStationC();

    void Begin(OperationT eOperation, int nDurationMs);
    void OnStreamTick();
    void OnOperationTick();
    void CompleteTurn();
    void TakeDistance();
    void Fail(TPI::ErrorT eError);
    TPI::MeasHandleT Keep(const TPSMeasDataC& oMeas);

    SetupDataC m_oSetup;
    TargetSettingsC m_oConfig;
    bool m_bLaserOn = false;

    OperationT m_eOperation = OP_None;
    double m_dTurnHz = 0.0;
    double m_dTurnV = 0.0;
    std::vector<double> m_adDistances;
    int m_nDistancesWanted = 0;

    std::deque<TPSMeasDataC> m_aoKept; ///< The newest is last and has the handle `m_nLastHandle`.
    TPI::MeasHandleT m_nLastHandle = 0;
    TPI::MeasHandleT m_nDistanceHandle = 0;
    TPSMeasDataC m_oLastDistance;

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
    const GnssFixC& GetFix() const override { return m_oFix; }

    void StartInitialisation(InitKindT eKind, const PositionC& oKnownPoint) override;

    int GetReferenceId() const override;
    std::optional<ReferenceStationC> GetReferenceStation(int nId) const override;

private:
    SimulatedReceiverC() { Reset(); }

    GnssFixC Solve() const;
    void OnStreamTick();
    void OnInitialised();

    AntennaHeightC m_oAntenna;
    bool m_bCorrectionsOn = true;
    GnssFixC m_oFix;
    std::optional<PositionC> m_oKnownPoint;

    StreamC m_oStream{[this] { OnStreamTick(); }};
    UTL::TimerC m_oInitTimer{[this] { OnInitialised(); }};
};

} // namespace SDI
