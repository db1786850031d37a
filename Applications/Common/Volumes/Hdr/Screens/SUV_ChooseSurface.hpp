#pragma once

#include "GUI_Controller.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// Names a new surface, or opens or deletes one of the job's, as the welcome task asks. After OK that surface is the
/// current one, and its points are loaded.
class ChooseTaskSurfaceControllerC : public GUI::ControllerC, private ModelUserC {
public:
    explicit ChooseTaskSurfaceControllerC(SurVolModelC& oModel);

private:
    void CreateSurface();
    void OpenSurface();
    void DeleteSurface();
    void ListSurfaces();
    void OnSurfaceSelected();

    GUI::DialogC* m_poDialog;
    GUI::ComboLineCtrlC* m_poName;
};

/// Adds the lines that sum up whichever surface is current when the dialog is refreshed.
void AddSurfaceSummary(GUI::DialogC& oDialog, const SurfaceManagerC& oSurfaces);

/// Whether a surface may have the name; says why not. The surface that is being renamed may keep its own.
bool CheckSurfaceName(const StringC& strName, const SurfaceManagerC& oSurfaces,
                      int nRenamed = SurfaceManagerC::NO_SURFACE);

} // namespace SUV
