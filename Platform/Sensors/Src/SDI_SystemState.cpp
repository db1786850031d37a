/*
 * Keeps the one active measuring system: choosing it again succeeds even when locked, and only a
 * real change notifies observers.
 */
#include "SDI_SystemState.hpp"

namespace SDI {

SystemStateC& SystemStateC::Instance()
{
    static SystemStateC oInstance;
    return oInstance;
}

bool SystemStateC::SetActiveMeasSys(MeasSysT eMeasSys)
{
    if (IsActive(eMeasSys))
        return true;
    if (IsLocked())
        return false;
    m_eActive = eMeasSys;
    m_oSubject.Notify(EV_MeasSysChanged, eMeasSys);
    return true;
}

} // namespace SDI
