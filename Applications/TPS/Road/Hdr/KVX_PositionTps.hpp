#pragma once

#include "Config/KVX_RoadConfigModel.hpp"
#include "GMP_Geometry.hpp"
#include "GUI_Controller.hpp"
#include "GUI_MenuDialog.hpp"
#include "Measure/QTF_Measurement.hpp"

namespace KVX {

/// Turns the telescope to the point to stake, and closes with EC_KEY_CONT once it is there.
///
/// AUTOPOS_2DMeas and AUTOPOS_Height measure without a reflector after each turn, and turn again until the point hit
/// is within the limit. They put the instrument's settings back afterwards.
class PositTelescopeControllerC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    struct AnglesC {
        double dHz = UNDEFINED;
        double dV = UNDEFINED; ///< Undefined leaves the telescope's tilt as it is.
    };

    explicit PositTelescopeControllerC(AutoPositionT eMode);

    /// To the reflector on a point. Nothing for a point without a plan position, or at the station.
    static std::optional<AnglesC> ComputeTargetAngles(const GMP::Point3DC& oTarget);

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnMeasurementEvent(MeasEventT eEvent) override;

    bool IsIterative() const { return m_eMode == AUTOPOS_2DMeas || m_eMode == AUTOPOS_Height; }
    void SwitchToReflectorless();
    void Measure();
    void StepInPlan();
    void StepInHeight();
    void StartRun(const GMP::Point3DC& oTarget);
    bool MayGoOn();
    /// Makes the last distance that of the measuring screen, and computes for it.
    static void HandOverMeasurement();

    AutoPositionT m_eMode;
    int m_nRuns = 0;
    TPI::MeasConfigC m_oMeasConfigBackup;
};

class AutoposAdvancedMenuDlgC : public GUI::MenuDialogC {
public:
    /// The ids of its rows are the modes.
    AutoposAdvancedMenuDlgC();
};

/// Lets the surveyor choose the mode, runs it, and closes as it does.
class AutoposAdvancedMenuControllerC : public GUI::ControllerC {
public:
    AutoposAdvancedMenuControllerC();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnMenuChoice(int nEvent, int nRowId);

    OBS::ObserverC m_oMenuObserver{this, &AutoposAdvancedMenuControllerC::OnMenuChoice};
};

} // namespace KVX
