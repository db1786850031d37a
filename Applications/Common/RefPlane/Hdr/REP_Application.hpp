#pragma once

#include "GUI_Application.hpp"
#include "REP_Model.hpp"

namespace REP {

/// The exit code of a wizard or a choice that asks for the plane to be edited.
constexpr int EC_KEY_EDIT = 1004;
/// The exit code of the survey's key back to the plane.
constexpr int EC_KEY_PLANE = 1001;

/// The application of both builds. Its screens do not know each other: each closes with a code, and this class picks
/// the next from the screen, the code and the chosen task. A sensor build hands it its model and its own screens.
class RefPlaneApplC : public GUI::ApplicationC {
public:
    enum ControllerT {
        CTL_SELECT_REFPLANE_TASK = 1,
        CTL_DEFINE_REFERENCE_PLANE = 2,
        CTL_EDIT_REFERENCE_PLANE = 3,
        CTL_SELECT_MEAS_ON_PLANE_TASK = 4,
        CTL_MEAS_ON_PLANE_SURVEY = 5,
        CTL_SCAN_SETTINGS = 6,
        CTL_SCAN = 7,
        CTL_SELECT_SCAN_ON_PLANE_TASK = 8,
    };

    explicit RefPlaneApplC(RefPlaneModelC* poModel);

    RefPlaneModelC& GetRefPlaneModel() const { return *m_poModel; }

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    virtual std::unique_ptr<GUI::ControllerC> CreateSurveyController() = 0;
    /// Null in a build that cannot scan.
    virtual std::unique_ptr<GUI::ControllerC> CreateScanSettingsController() = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateScanController() = 0;

    /// Creates the controller unless it is held, and starts it. The survey and the scan are made anew each time.
    bool RunController(int nId);

private:
    std::unique_ptr<GUI::ControllerC> Create(int nId);
    /// The choice that follows a ready plane: measuring or scanning.
    void RunPlaneTaskChoice();
    // What follows when each screen closes with an exit code.
    void AfterTaskChosen(int nExitCode);
    void AfterPlaneDefined(int nExitCode);
    void AfterPlaneEdited(int nExitCode);
    void AfterPlaneTaskChosen(int nId, int nExitCode);
    void AfterScanSettings(int nExitCode);

    UTL::RefPtrC<RefPlaneModelC> m_poModel;
    bool m_bEditFromDefine = false;
};

} // namespace REP
