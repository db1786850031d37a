#pragma once

#include "OBS_Observer.hpp"
#include "SDI_GnssData.hpp"
#include "SDI_Instrument.hpp"

namespace SDI {

/// One solution of a GNSS receiver.
struct GnssFixC {
    PositionC oPosition; ///< WGS84, reduced to the ground by the observation's antenna height; empty without a fix.
    GnssObservationC oObservation;
};

/// The GNSS receiver. Applications measure through `QGF::MeasurementC` and come here for the receiver's state.
class ReceiverI {
public:
    enum EventT {
        EV_Position = 1,    ///< A new solution, or the lack of one.
        EV_Initialised,     ///< The value is 1 when the initialisation succeeded.
        EV_SettingsChanged, ///< Antenna or corrections. Sent inside the call that changed it.
    };

    enum InitKindT { INIT_Moving = 1, INIT_Static = 2, INIT_KnownPoint = 3 };
    /// What the receiver could deliver now: no position, one of code quality, or one of fixed phase.
    enum FixStateT { FS_None, FS_Code, FS_Phase };

    virtual ~ReceiverI() = default;

    OBS::SubjectC& GetSubject() { return m_oSubject; }

    virtual InstrumentInfoC GetInstrumentInfo() const = 0;
    virtual AntennaHeightC GetAntenna() const = 0;
    virtual void SetAntenna(const AntennaHeightC& oAntenna) = 0;

    /// Without real-time corrections its positions are of code quality.
    virtual bool AreCorrectionsOn() const = 0;
    virtual void SetCorrectionsOn(bool bOn) = 0;

    /// Solutions stream five times a second while anyone has asked for them; the calls nest.
    virtual void StartStream() = 0;
    virtual void StopStream() = 0;
    /// The solution that the last `EV_Position` announced.
    virtual const GnssFixC& GetFix() const = 0;
    /// As it stands now, whether solutions stream or not: for the header, which needs no stream to say it.
    virtual FixStateT GetFixState() const = 0;

    /// Resolves the ambiguities anew. On a known point it fails unless the pole stands on that point.
    virtual void StartInitialisation(InitKindT eKind, const PositionC& oKnownPoint) = 0;

    /// The base station in use; 0 is none.
    virtual int GetReferenceId() const = 0;
    virtual std::optional<ReferenceStationC> GetReferenceStation(int nId) const = 0;

private:
    OBS::SubjectC m_oSubject;
};

ReceiverI* Receiver();

} // namespace SDI
