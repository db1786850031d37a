#pragma once

#include "GUI_Screen.hpp"
#include "OBS_Observer.hpp"
#include "UTL_Command.hpp"
#include "UTL_String.hpp"

#include <map>
#include <memory>

namespace QAF {

using CommandPtrC = std::shared_ptr<UTL::CommandI>;

/// A command from functions; without the second it is always enabled.
CommandPtrC MakeCommand(std::function<void()> fnExecute, std::function<bool()> fnIsEnabled = {});

enum MapButtonT : int {
    MTB_Fit = 100,
    MTB_ZoomIn = 101,
    MTB_ZoomOut = 102,
    MTB_SelectAll = 104, ///< All that is in view; only on a map with multiple selection.
    MTB_Centre = 200,    ///< On the measured position, or else on the selection.
    MTB_Menu = 201,      ///< Opens the context menu.
    MTB_Previous = 202,
    MTB_Next = 203,
    MTB_SwitchView = 204,
};

/// The buttons beside a map. A button is shown while it has a command and is not switched off.
class MapToolbarC {
public:
    /// Null brings back the map's own command, if the button has one.
    void SetCommand(MapButtonT eButton, CommandPtrC spCommand) { m_oButtons[eButton].spCommand = std::move(spCommand); }
    void SetCommand(MapButtonT eButton, std::function<void()> fnExecute);
    void SetDefaultCommand(MapButtonT eButton, CommandPtrC spCommand);
    void EnableButton(MapButtonT eButton, bool bEnabled = true) { m_oButtons[eButton].bEnabled = bEnabled; }
    /// As if the surveyor had pressed it. False if it is not on offer.
    bool Trigger(MapButtonT eButton);

    /// Notifies (button, 0) after a button's command, and `MTB_Fit` also when the map settings have changed.
    const OBS::SubjectC& GetSubject() const { return m_oSubject; }
    std::vector<GUI::ScreenCommandC> Describe() const;

private:
    struct ButtonC {
        CommandPtrC spCommand;
        CommandPtrC spDefault;
        bool bEnabled = true;
        bool bSelected = false;
    };

    CommandPtrC FindCommand(MapButtonT eButton) const;

    std::map<MapButtonT, ButtonC> m_oButtons;
    OBS::SubjectC m_oSubject;
};

/// The entries of a map's context menu, and whether it is open.
class MapMenuC {
public:
    /// A null command is a separator. An entry takes the place of an earlier one with its id.
    void Add(CommandPtrC spCommand, const StringC& strText, int nId);
    bool HasCommands() const;

    /// Asks each command whether it is enabled.
    void Open();
    void Close() { m_aoOpen.clear(); }
    const std::vector<GUI::ScreenCommandC>& GetOpenEntries() const { return m_aoOpen; }
    /// Closes the menu and runs a command. False if there is none with that id, or it is not enabled.
    bool Run(int nId);

private:
    struct EntryC {
        CommandPtrC spCommand;
        StringC strText;
        int nId;
    };

    std::vector<EntryC> m_aoEntries;
    std::vector<GUI::ScreenCommandC> m_aoOpen;
};

} // namespace QAF
