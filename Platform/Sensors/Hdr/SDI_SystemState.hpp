#pragma once

#include "OBS_Observer.hpp"
#include "SDI_Instrument.hpp"

namespace SDI {

/// Which sensors there are and which of them is in use. It may be asked while a library loads.
class SystemStateC {
public:
    /// The value of the event is the new `MeasSysT`.
    enum EventT { EV_MeasSysChanged = 1 };

    static SystemStateC& Instance();

    MeasSysT GetActiveMeasSys() const { return m_eActive; }
    bool IsActive(MeasSysT eMeasSys) const { return eMeasSys == m_eActive; }
    bool IsPresent(MeasSysT eMeasSys) const { return eMeasSys == MS_Gnss || eMeasSys == MS_Tps; }

    /// False, and nothing changes, while the other system is active and locked.
    bool SetActiveMeasSys(MeasSysT eMeasSys);

    /// Locks nest.
    void Lock() { ++m_nLocks; }
    void Unlock() { --m_nLocks; }
    bool IsLocked() const { return m_nLocks > 0; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    SystemStateC() = default;

    MeasSysT m_eActive = MS_Tps;
    int m_nLocks = 0;
    OBS::SubjectC m_oSubject;
};

} // namespace SDI
