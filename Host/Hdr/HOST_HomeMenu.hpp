#pragma once

#include "GUI_MenuDialog.hpp"
#include "HOST_Loader.hpp"

namespace HOST {

/// The application beneath all others: the platform's screens and the applications, by group. Its end is the program's.
class HomeMenuC : public GUI::ApplicationC {
public:
    explicit HomeMenuC(LoaderC& oLoader);

protected:
    bool CanClose(bool bAsked) override;

private:
    void Fill();
    void AddGroup(MenuGroupT eGroup, const StringC& strGroup);

    LoaderC& m_oLoader;
    GUI::MenuDialogC& m_oMenu;
    OBS::ObserverC m_oSensorObserver{this, &HomeMenuC::Fill};
};

/// The screen for units and display settings.

} // namespace HOST
