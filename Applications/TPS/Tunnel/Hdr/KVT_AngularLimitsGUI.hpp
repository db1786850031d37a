#pragma once

#include "GUI_Controller.hpp"
#include "GUI_ListCtrl.hpp"
#include "KVT_AngularLimits.hpp"
#include "Measure/QTF_Measurement.hpp"

namespace KVT {

/// The sectors of the tunnel job, before a scan in sectors: new ones, keyed in or measured, editing, switching one
/// on and off, deleting one or all. It continues only with a sector that is switched on.
class AngularLimitisCtrlC : public GUI::ControllerC {
public:
    enum : int { DLG_Table = 529, CTRL_NewLimit = 1, CTRL_EditLimit = 2 };

    explicit AngularLimitisCtrlC(AngularLimitsModelC& oModel);

    /// Whether the scan has a sector to go into; otherwise the surveyor is told.
    bool CheckContinue();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnNewLimit();
    void OnEditLimit();
    void OnDeleteLimit();
    void OnToggleMeasStatus();
    void OnDeleteAllLimits();
    void UpdateFunctionKeys();
    GUI::ListDynCtrlC* GetList() const;
    /// The row that the list has selected, if there is one.
    std::optional<std::size_t> GetSelectedRow() const;

    AngularLimitsModelC& m_oModel;
};

/// One sector: its id, its two zenith angles, keyed in or measured, whether it is scanned, and its point spacing.
/// F4 turns the telescope into the profile plane at the angle of the focused line; F2 measures there without a
/// reflector and takes the measured zenith angle.
class MeasLimitsCtrlC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    MeasLimitsCtrlC(AngularLimitsModelC& oModel, const StringC& strTitle);

    /// The checks of the dialog, before the sector is kept.
    bool CheckInput();

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;

private:
    void SetMeasKeys(int nState) override;
    void OnMeasurementEvent(MeasEventT eEvent) override;

    void OnContinue();
    void OnMeasure();
    void OnPosition(bool bWithAngle);
    void SetEdmReflectorless();
    void UpdateAngleKeys();

    AngularLimitsModelC& m_oModel;
    TPI::MeasConfigC m_oMeasConfigBackup;
    bool m_bConfigSaved = false;
};

} // namespace KVT
