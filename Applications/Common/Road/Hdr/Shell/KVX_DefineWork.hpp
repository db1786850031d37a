#pragma once

#include "Config/KVX_MenuConfig.hpp"
#include "GUI_Controller.hpp"
#include "GUI_MenuDialog.hpp"

namespace KVX {

/// The stake or the check menu of the active configuration.
const MenuConfigC& GetMethodMenu();

/// The method menu. The method on show is the active one, so the settings that it opens are that method's.
class DefineWorkControllerC : public GUI::ControllerC {
public:
    DefineWorkControllerC();

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;

private:
    /// Stays on its method if that is still offered; else it takes the active one, or the first.
    void RefreshMethodList();
    bool ActiveSetoutMethod() const;
    bool LoadCfgSetData();
    bool StoreCfgSetData() const;

    GUI::BitmapTextSelectDialogC& m_oDialog;
    int m_nMethodId = 0;
};

} // namespace KVX
