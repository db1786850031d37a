#pragma once

#include "OBS_Observer.hpp"
#include "SDI_Instrument.hpp"
#include "SDI_TpsData.hpp"

#include <optional>
#include <vector>

namespace TPI {

using MeasDataC = SDI::TPSMeasDataC;

/// Names a measurement that the instrument keeps; 0 is none.
using MeasHandleT = int;

enum CapabilityT : unsigned {
    CAP_Distance = 2,
    CAP_Reflectorless = 4,
    CAP_Motorised = 8,
    CAP_AutoAim = 16,
    CAP_Lock = 32,   ///< Follows a prism once it has found it.
    CAP_Search = 64, ///< Searches for a prism in a window and all round.
    CAP_SubPixel = 128
};

/// Why an operation failed.
enum ErrorT {
    ERR_None = 0,
    ERR_NoSignal = 4,
    ERR_Motor = 14,
    ERR_NoPrism = 18,          ///< No prism where the telescope points, or none in a search window.
    ERR_NoPrismWideRange = 19, ///< The search all round found no prism.
    ERR_LockLost = 21,         ///< The locked prism moved out of reach, or out of sight.
    ERR_Busy = 26,             ///< Refused: the instrument is not ready for it (see `GetAutomationState`).
    ERR_Off = 27               ///< The instrument is switched off.
};

/// What the motors and the target recognition are doing.
enum AutomationStateT { AS_Ready = 1, AS_Locked = 2, AS_Turning = 5, AS_Searching = 6 };

/// A window of instrument directions, in radians: its centre and its full widths.
struct SearchWindowC {
    double dCentreHz = 0.0;
    double dCentreV = 0.0;
    double dRangeHz = 0.0;
    double dRangeV = 0.0;
};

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
        EV_PointStored,     ///< Sent inside `SignalPointStored`.
        EV_SearchDone,      ///< A search found a prism and points at it; the value is the handle of its angles.
        EV_Compensator,     ///< New inclinations, or a new state; the value is the `SDI::InclinationC::StatusT`.
        EV_PowerChanged     ///< Switched on or off; the value is the new power state. Sent inside the call.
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
    /// Refuses values that are not finite.
    virtual bool SetCorrection(const SDI::CorrectionDataC& oCorrection) = 0;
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
    /// An undefined V turns horizontally only. With the target recognition on, the telescope ends on a prism that it
    /// then sees within a gon of where it was sent.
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

    // Prism search and lock. With the target recognition on (`AM_On`, `AM_Lock`), a distance takes a prism only within
    // a gon of where the telescope points; without it, the prism nearest the line of sight. With `AM_Lock`, a distance,
    // a tracking or a search that finds a prism locks onto it: the telescope then follows it, and tracking fails with
    // `ERR_LockLost` when it loses it.

    virtual const SDI::PrismSearchSettingsC& GetPrismSearchConfig() const = 0;
    /// Refuses angles that are not finite and ranges that are not positive.
    virtual bool SetPrismSearchConfig(const SDI::PrismSearchSettingsC& oConfig) = 0;
    /// The fixed window round where the telescope points, or the configuration's window when it says so.
    virtual SearchWindowC GetSearchWindow() const = 0;
    /// Looks for the prism nearest the window's centre. `EV_SearchDone` when it points at one, else `EV_Failed` with
    /// `ERR_NoPrism`.
    virtual bool StartSearch(const SearchWindowC& oWindow) = 0;
    /// All round, in the configuration's V range about the telescope's tilt. `EV_SearchDone`, or `EV_Failed` with
    /// `ERR_NoPrismWideRange`.
    virtual bool StartSearch360() = 0;
    virtual bool IsLocked() const = 0;
    /// Releases the lock; the telescope stays where it points.
    virtual void ReleaseLock() = 0;
    /// A prism is in the small field of view of the target recognition, whether locked or not.
    virtual bool IsPrismInView() const = 0;
    virtual AutomationStateT GetAutomationState() const = 0;
    /// `ERR_Busy` unless the automation state is `AS_Ready`.
    virtual ErrorT SetSubPixel(bool bOn) = 0;
    virtual bool IsSubPixelOn() const = 0;
    /// Positions with fast increments only while the motors follow a prism.
    virtual ErrorT SetAutoModeOnlyFastInc(bool bOn) = 0;

    /// The reflector table, in its order. The configuration's reflector need not be in it.
    virtual std::vector<SDI::ReflectorC> GetReflectorList() const = 0;
    /// Refuses an empty table, an entry without a name and a constant that is not finite.
    virtual bool SetReflectorList(const std::vector<SDI::ReflectorC>& aoReflectors) = 0;

    /// The instrument's own clock, in the days of `UTL::ClockC`: a peer may set it, and the controller's is untouched.
    virtual double GetClock() const = 0;
    virtual bool SetClock(double dDays) = 0;

    /// 1 while it is on and can be switched off from here; 0 when it is off.
    virtual int GetPowerState() const = 0;
    /// Ends whatever runs. Every operation then fails, and `IsAvailable` is false.
    virtual bool SwitchOff() = 0;

    /// Empty while the compensator gives no values.
    virtual std::optional<SDI::InclinationC> GetInclination() const = 0;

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
    bool Activate() const;

    /// Both refuse what the instrument cannot do.
    bool SetEDMKind(EdmKindT eKind);
    bool SetEDMMode(EdmModeT eMode);
    /// The target recognition: off, aiming, or aiming and locking. Refuses what the instrument cannot do.
    bool SetAimMode(AimModeT eMode);
    /// Takes name and constant from the reflector table; false for a name that it lacks.
    bool SetReflector(const StringC& strName);

    /// The instrument's table as `Get` found it; `Activate` writes it back unless it is empty.
    std::vector<SDI::ReflectorC> aoReflectors;
};

/// A copy of the instrument's prism search configuration: `Get` it, change it, `Activate` it.
struct PrismSearchConfigC : SDI::PrismSearchSettingsC {
    bool Get();
    bool Activate() const { return Sensor()->SetPrismSearchConfig(*this); }
};

} // namespace TPI
