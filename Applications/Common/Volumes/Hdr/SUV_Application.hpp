#pragma once

#include "GUI_Application.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// Surfaces and volumes. Two menus are its hubs: the welcome dialog, and the tasks on one surface.
class SurVolApplicationC : public GUI::ApplicationC, private ModelUserC {
public:
    SurVolApplicationC();

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ControllerT {
        CTL_Configuration = 1,
        CTL_SurveyPoints,
        CTL_Triangulate,
        CTL_ComputeVolume,
        CTL_Boundary,
        CTL_SurfaceTasks,
        CTL_ChooseSurface,
        CTL_Results,
        CTL_SurfaceScan,
    };
    static constexpr int DLG_WelcomeTasks = 1;

    template <class ScreenT>
    void Open(ControllerT eId)
    {
        RunController(eId, std::make_unique<ScreenT>(GetSuvModel()));
    }
    void OpenScan();
    /// Without a task the menu proposes its own.
    void OpenSurfaceTasks(std::optional<SurfaceTaskT> oProposed = {});
    void OpenConfiguration();
    void ShowWelcome();

    void OnSurfaceChosen();
    void OnSurfaceTaskChosen();
    /// After one of the screens that add points.
    void OnPointsAdded(bool bDone);
};

} // namespace SUV
