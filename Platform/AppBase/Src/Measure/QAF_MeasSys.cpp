/*
 * Couples a GNSS and a total station controller, so that a change of the active measuring system
 * closes the one that runs. SetupMeasSysChange gives each controller a link, which observes the
 * system state only while its owner is active. The caller then asks IsMeasSysChange whether the
 * close was such a change, and GetGnssTpsCtrl which controller comes next.
 */
#include "Measure/QAF_MeasSys.hpp"

namespace QAF {

using SDI::SystemStateC;

namespace {

/// Watches the measuring system while its owner runs. The two of a pair know each other until either is destroyed.
class MeasSysLinkC : public GUI::ActivateListenerI {
public:
    MeasSysLinkC(GUI::ControllerC& oOwner, SDI::MeasSysT eMeasSys) : m_oOwner(oOwner), m_eMeasSys(eMeasSys) {}

    ~MeasSysLinkC() override
    {
        if (m_poOther)
            m_poOther->m_poOther = nullptr;
    }

    void PairWith(MeasSysLinkC& oOther)
    {
        m_poOther = &oOther;
        dynamic_cast<MeasSysControllerI&>(m_oOwner).OnMeasSysLinked(oOther.m_oOwner);
    }

    void OnOwnerActivated() override { m_oObserver.Attach(SystemStateC::Instance().GetSubject()); }
    void OnOwnerDeactivated() override { m_oObserver.DetachAll(); }

private:
    void OnMeasSysChanged()
    {
        // A notification that leaves the owner's own system active needs no change of controller.
        if (!m_poOther || SystemStateC::Instance().IsActive(m_eMeasSys))
            return;
        // The partner hears of the change while this owner is still open. If the owner then
        // refuses to close, its own system is made active again.
        dynamic_cast<MeasSysControllerI&>(m_poOther->m_oOwner).OnMeasSysChange(m_oOwner);
        if (!m_oOwner.Close(GUI::EC_KEY_CONT))
            SystemStateC::Instance().SetActiveMeasSys(m_eMeasSys);
    }

    GUI::ControllerC& m_oOwner;
    SDI::MeasSysT m_eMeasSys;
    MeasSysLinkC* m_poOther = nullptr;
    OBS::ObserverC m_oObserver{this, &MeasSysLinkC::OnMeasSysChanged};
};

} // namespace

void LockActiveMeasSysC::SetLocked(bool bLocked)
{
    // A repeated call with the same value does nothing, so this object's calls of Lock and Unlock
    // alternate.
    if (std::exchange(m_bLocked, bLocked) == bLocked)
        return;
    if (bLocked)
        SystemStateC::Instance().Lock();
    else
        SystemStateC::Instance().Unlock();
}

bool MeasSysUtilC::SetupMeasSysChange(GUI::ControllerC* poGnss, GUI::ControllerC* poTps)
{
    // A null pointer fails the cast too. PairWith casts by reference and would throw, so both are
    // checked here.
    if (!dynamic_cast<MeasSysControllerI*>(poGnss) || !dynamic_cast<MeasSysControllerI*>(poTps))
        return false;

    auto poGnssLink = std::make_unique<MeasSysLinkC>(*poGnss, SDI::MS_Gnss);
    auto poTpsLink = std::make_unique<MeasSysLinkC>(*poTps, SDI::MS_Tps);
    // Pairing has to come before the moves below, which leave both pointers empty.
    poGnssLink->PairWith(*poTpsLink);
    poTpsLink->PairWith(*poGnssLink);
    poGnss->AddActivateListener(std::move(poGnssLink));
    poTps->AddActivateListener(std::move(poTpsLink));
    return true;
}

int MeasSysUtilC::GetGnssTpsCtrl() const
{
    return SystemStateC::Instance().IsActive(SDI::MS_Gnss) ? m_nGnssId : m_nTpsId;
}

bool MeasSysUtilC::IsMeasSysChange(int nClosedId, int nExitCode) const
{
    // If the GNSS controller closes with EC_KEY_CONT while the total station is active, the ids
    // differ and this is a change. If GNSS is still active, it is an ordinary continue.
    return nExitCode == GUI::EC_KEY_CONT && (nClosedId == m_nGnssId || nClosedId == m_nTpsId) &&
           nClosedId != GetGnssTpsCtrl();
}

} // namespace QAF
