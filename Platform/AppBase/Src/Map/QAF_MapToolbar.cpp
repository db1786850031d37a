/*
 * Connects the map's buttons and its menu with commands. A toolbar button runs the command set for
 * it or else its default, and observers hear of it afterwards. The menu keeps a list of entries
 * and takes a snapshot of it on opening, while running an entry goes back to the list itself.
 */
#include "Map/QAF_MapToolbar.hpp"

#include "GUI_Codes.hpp"
#include "QAF_MapTexts.hpp"

#include <algorithm>

namespace QAF {

namespace {

class FunctionsCommandC : public UTL::CommandI {
public:
    FunctionsCommandC(std::function<void()> fnExecute, std::function<bool()> fnIsEnabled)
        : m_fnExecute(std::move(fnExecute)), m_fnIsEnabled(std::move(fnIsEnabled))
    {
    }

    void Execute() override { m_fnExecute(); }
    // An empty function means that the command can be used at any time.
    bool IsEnabled() const override { return !m_fnIsEnabled || m_fnIsEnabled(); }

private:
    std::function<void()> m_fnExecute;
    std::function<bool()> m_fnIsEnabled;
};

// The tools appear on screen in the order of this table, not in that of the enumeration.
constexpr struct {
    MapButtonT eButton;
    UTL::TextC oLabel;
    RSC::PictureT ePicture;
} BUTTONS[] = {
    {MTB_Fit, MapTexts::K_FIT, RSC::PIC_Fit},
    {MTB_ZoomIn, MapTexts::K_ZOOM_IN, RSC::PIC_ZoomIn},
    {MTB_ZoomOut, MapTexts::K_ZOOM_OUT, RSC::PIC_ZoomOut},
    {MTB_Centre, MapTexts::K_CENTRE, RSC::PIC_Centre},
    {MTB_SelectAll, MapTexts::K_SELECT_ALL, RSC::PIC_Layers},
    {MTB_Previous, MapTexts::K_PREVIOUS, RSC::PIC_Previous},
    {MTB_Next, MapTexts::K_NEXT, RSC::PIC_Next},
    {MTB_SwitchView, MapTexts::K_SWITCH_VIEW, RSC::PIC_SwitchView},
    {MTB_Menu, MapTexts::K_MENU, RSC::PIC_More},
};

} // namespace

CommandPtrC MakeCommand(std::function<void()> fnExecute, std::function<bool()> fnIsEnabled)
{
    return std::make_shared<FunctionsCommandC>(std::move(fnExecute), std::move(fnIsEnabled));
}

void MapToolbarC::SetCommand(MapButtonT eButton, std::function<void()> fnExecute)
{
    SetCommand(eButton, MakeCommand(std::move(fnExecute)));
}

void MapToolbarC::SetDefaultCommand(MapButtonT eButton, CommandPtrC spCommand)
{
    m_oButtons[eButton].spDefault = std::move(spCommand);
}

CommandPtrC MapToolbarC::FindCommand(MapButtonT eButton) const
{
    const auto itButton = m_oButtons.find(eButton);
    // A button that was never set up and one that is disabled look the same to callers: no
    // command.
    if (itButton == m_oButtons.end() || !itButton->second.bEnabled)
        return nullptr;
    return itButton->second.spCommand ? itButton->second.spCommand : itButton->second.spDefault;
}

bool MapToolbarC::Trigger(MapButtonT eButton)
{
    // Held here, because a command may replace itself.
    const CommandPtrC spCommand = FindCommand(eButton);
    if (!spCommand || !spCommand->IsEnabled())
        return false;
    spCommand->Execute();
    // Observers are told only of commands that really ran, and after their effect.
    m_oSubject.Notify(eButton);
    return true;
}

std::vector<GUI::ScreenCommandC> MapToolbarC::Describe() const
{
    std::vector<GUI::ScreenCommandC> aoTools;
    for (const auto& [eButton, oLabel, ePicture] : BUTTONS) {
        // Buttons without a command are left out, while those whose command is not enabled are
        // listed as such. A command found proves that the button has an entry, so at() cannot
        // throw.
        if (const CommandPtrC spCommand = FindCommand(eButton))
            aoTools.push_back(
                {eButton, oLabel.GetWording(), ePicture, spCommand->IsEnabled(), m_oButtons.at(eButton).bSelected});
    }
    return aoTools;
}

// A null command adds a separator. A command with an id already present replaces that entry in its
// place. A separator is taken only behind a command, so that none comes first or twice in a row:
// separator, A, separator, separator, B gives A, separator, B.
void MapMenuC::Add(CommandPtrC spCommand, const StringC& strText, int nId)
{
    EntryC oEntry{spCommand, strText, spCommand ? nId : GUI::NO_ID};
    const auto itOld = std::ranges::find(m_aoEntries, nId, &EntryC::nId);
    if (spCommand && itOld != m_aoEntries.end())
        *itOld = std::move(oEntry);
    else if (spCommand || (!m_aoEntries.empty() && m_aoEntries.back().spCommand))
        m_aoEntries.push_back(std::move(oEntry));
}

bool MapMenuC::HasCommands() const
{
    return !m_aoEntries.empty();
}

void MapMenuC::Open()
{
    Close();
    for (const auto& [spCommand, strText, nId] : m_aoEntries)
        m_aoOpen.push_back({nId, spCommand ? strText.Utf8() : "", RSC::PIC_None, spCommand && spCommand->IsEnabled()});
    // Drops a separator at the end from the snapshot only. It stays among the entries, where a
    // command added later may still follow it.
    if (HasCommands() && !m_aoEntries.back().spCommand)
        m_aoOpen.pop_back();
}

bool MapMenuC::Run(int nId)
{
    Close();
    const auto itEntry = std::ranges::find(m_aoEntries, nId, &EntryC::nId);
    // Copying the pointer keeps the command alive even if it rebuilds the menu while running. Its
    // state is asked again below, as it may have changed since the menu opened.
    const CommandPtrC spCommand = itEntry == m_aoEntries.end() ? nullptr : itEntry->spCommand;
    if (!spCommand || !spCommand->IsEnabled())
        return false;
    spCommand->Execute();
    return true;
}

} // namespace QAF
