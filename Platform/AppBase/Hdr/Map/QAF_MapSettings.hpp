#pragma once

#include "GUI_Help.hpp"
#include "OBS_Observer.hpp"

namespace QAF {

/// What all maps show. The names are a display setting (`GUI::ConfigC`); the rest is kept in the settings archive.
struct MapSettingsC {
    bool bShowNames = true;
    bool bShowCodes = false;
    bool bShowHeights = false;
    /// The road works on every layer of its job, not on the chosen one alone.
    bool bAllLayers = false;

    static MapSettingsC Load();
    /// Notifies the subject.
    void Store() const;
    static const OBS::SubjectC& GetSubject();
    /// Opens the screen of these settings on top of whatever is running.
    static void Edit();
    /// The help number of that screen, which a guide's section on its maps carries.
    static constexpr int HELP_MAP_SETUP = GUI::HelpC::FIRST_SHARED_HELP + 1;
};

} // namespace QAF
