#pragma once

#include "GUI_Controller.hpp"
#include "SDI_SystemState.hpp"

namespace QAF {

/// Keeps the active measuring system as it is while its owner runs:
/// `AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>())`.
class LockActiveMeasSysC : public GUI::ActivateListenerI {
public:
    ~LockActiveMeasSysC() override { SetLocked(false); }

    void OnOwnerActivated() override { SetLocked(true); }
    void OnOwnerDeactivated() override { SetLocked(false); }

private:
    void SetLocked(bool bLocked);

    bool m_bLocked = false;
};

/// A mix-in of a controller that has a counterpart for the other sensor.
class MeasSysControllerI {
public:
    virtual ~MeasSysControllerI() = default;

    /// The two have been linked.
    virtual void OnMeasSysLinked(GUI::ControllerC& /*oOther*/) {}
    /// This controller is about to run in place of the other, which is still open: take over its state.
    virtual void OnMeasSysChange(GUI::ControllerC& oOther) = 0;
};

/// Knows under which ids a parent keeps the controllers of the two sensors.
///
///     if (m_oSelector.IsMeasSysChange(nId, nExitCode))
///         SetActiveController(m_oSelector.GetCtrlMeasSysNew());
class MeasSysUtilC {
public:
    MeasSysUtilC(int nGnssId, int nTpsId) : m_nGnssId(nGnssId), m_nTpsId(nTpsId) {}

    /// From now on a change of the measuring system closes whichever of the two runs, with `EC_KEY_CONT`; if that
    /// refuses, the system changes back. False unless both are a `MeasSysControllerI`.
    static bool SetupMeasSysChange(GUI::ControllerC* poGnss, GUI::ControllerC* poTps);

    /// The id for the active measuring system.
    int GetGnssTpsCtrl() const;
    int GetCtrlMeasSysNew() const { return GetGnssTpsCtrl(); }
    /// Whether a child has closed because the measuring system changed.
    bool IsMeasSysChange(int nClosedId, int nExitCode) const;

private:
    int m_nGnssId;
    int m_nTpsId;
};

} // namespace QAF
