#pragma once

#include "OBS_Observer.hpp"
#include "SDI_Instrument.hpp"
#include "SDI_TpsData.hpp"

#include <optional>

namespace TPI {

using MeasDataC = SDI::TPSMeasDataC;

/// Names a measurement that the instrument keeps; 0 is none.
using MeasHandleT = int;

enum CapabilityT : unsigned { CAP_Distance = 2, CAP_Reflectorless = 4, CAP_Motorised = 8, CAP_AutoAim = 16 };

/// Why an operation failed.
enum ErrorT { ERR_None = 0, ERR_NoSignal = 4, ERR_Motor = 14, ERR_NoPrism = 18 };

/// The total station. Every result arrives as an event from the loop, never inside the call that asked for it.
/// Applications measure through `QTF::MeasurementC` and come here for the instrument's state.
class SensorC {
public:
    enum EventT {
        EV_Angles = 1,      ///< A streamed angle-only measurement; the value is its handle.
        EV_Distance,        ///< A tracked distance, or the mean so far of an averaged one; the value is its handle.
        EV_DistanceDone,    ///< A single or averaged distance is complete; the value is its handle.
        EV_TurnDone,        ///< The value is the handle of the angles reached.
        EV_Failed,          ///< The running operation has ended; the value is an `ErrorT`.
        EV_SettingsChanged, ///< Set-up or measurement configuration. Sent inside the call that changed them.
        EV_PointStored      ///< Sent inside `SignalPointStored`.
    };

    /// How far an averaged distance has come.
    struct AveragingC {
        int nDone = 0;
        int nWanted = 0;
        double dMean = UNDEFINED;
        double dStdDev = UNDEFINED;
    };

    static SensorC* Instance();
    virtual ~SensorC() = default;

    OBS::SubjectC& GetSubject() { return m_oSubject; }

    virtual SDI::InstrumentInfoC GetInstrumentInfo() const = 0;
    virtual SDI::CalibrationDataC GetCalibration() const = 0;
    virtual SDI::CorrectionDataC GetCorrection() const = 0;
    /// `CapabilityT` bits.
    virtual unsigned GetCapabilities() const = 0;
    bool HasCapability(CapabilityT eCapability) const { return (GetCapabilities() & eCapability) != 0; }
    virtual bool IsAvailable() const = 0;
    virtual bool CanTrack() const = 0;
    virtual bool CanMeasureFast() const = 0;
    MeasDataC::FaceT GetFace() const { return GetAngles().eFace; }

    virtual const SDI::SetupDataC& GetSetup() const = 0;
    virtual bool SetSetup(const SDI::SetupDataC& oSetup) = 0;
    virtual const SDI::TargetSettingsC& GetMeasConfig() const = 0;
    virtual bool SetMeasConfig(const SDI::TargetSettingsC& oConfig) = 0;

    virtual bool IsLaserPointerAvailable() const = 0;
    virtual bool IsLaserPointerOn() const = 0;
    virtual void ActivateLaserPointer() = 0;
    virtual void DeactivateLaserPointer() = 0;

    /// Angles stream five times a second while anyone has asked for them; the calls nest.
    virtual void StartAngleStream() = 0;
    virtual void StopAngleStream() = 0;
    /// What the circles read now.
    virtual MeasDataC GetAngles() const = 0;

    // One operation runs at a time: starting one drops the one before, whose result never comes.

    /// One distance, averaged if the configuration says so.
    virtual bool StartDistance() = 0;
    virtual bool StartTracking() = 0;
    /// An undefined V turns horizontally only.
    virtual bool StartTurn(double dHz, double dV) = 0;
    virtual void Stop() = 0;
    /// Completes an averaged distance with what has been measured so far.
    virtual void EndAveraging() = 0;
    virtual AveragingC GetAveraging() const = 0;

    /// The last measurement with a distance until `EndMeasurement`; after that the last angles.
    virtual MeasHandleT GetMeasHandleLast() const = 0;
    /// Empty for a measurement that is too old to be kept.
    virtual std::optional<MeasDataC> GetMeasurement(MeasHandleT nHandle) const = 0;
    std::optional<MeasDataC> GetLastMeasurement() const { return GetMeasurement(GetMeasHandleLast()); }
    /// The point of a measurement under the current set-up; empty without a distance.
    virtual SDI::PositionC GetPoint(const MeasDataC& oMeas) const = 0;
    SDI::PositionC GetLastPoint() const { return GetPoint(GetLastMeasurement().value_or(MeasDataC{})); }
    /// The last distance has been used up.
    virtual void EndMeasurement() = 0;
    void SignalPointStored() { m_oSubject.Notify(EV_PointStored, 0); }

private:
    OBS::SubjectC m_oSubject;
};

inline SensorC* Sensor()
{
    return SensorC::Instance();
}

/// A copy of the instrument's set-up: `Get` it, change it, `Activate` it.
struct InstrumentSetupC : SDI::SetupDataC {
    bool Get();
    bool Activate() const { return Sensor()->SetSetup(*this); }

    const SDI::PositionC& GetStationPosition() const { return oStation; }
};

/// A copy of the instrument's measurement configuration: `Get` it, change it, `Activate` it, and activate an earlier
/// copy to restore it.
struct MeasConfigC : SDI::TargetSettingsC {
    bool Get();
    bool Activate() const { return Sensor()->SetMeasConfig(*this); }

    /// Both refuse what the instrument cannot do.
    bool SetEDMKind(EdmKindT eKind);
    bool SetEDMMode(EdmModeT eMode);
};

} // namespace TPI
