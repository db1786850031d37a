/*
 * Turns the commands for keys, lines, lists and the map into GUI::InputC values. A command finds
 * its target on the current screen through ScreenQueryC, by the name that the script uses, and
 * passes handles, indexes or ids to ScriptRunnerC::Send. What the screen does not offer is refused
 * with an error before anything is sent. Three commands differ: `start` hands over an action with
 * Call, `context` may need a second step on the following screen, and `cancel` only sets a
 * counter.
 */
#include "HOST_Commands.hpp"

#include "UTL_Format.hpp"

namespace HOST {
namespace {

using GUI::InputC;
using ControlC = GUI::ScreenControlC;

// Refuses with a plain ScriptErrorC and not a MismatchC, so that it is not taken for a failed
// check. The control belongs to the current screen, so the reference must not be kept for a later
// step.
const ControlC& FindEditable(const ScriptRunnerC& oRunner, const StringC& strLabel)
{
    const ControlC& oControl = *oRunner.Query().FindLine(strLabel).poControl;
    // FindLine also finds things that only show values, such as strips and drawings, hence the
    // second condition.
    if (oControl.eAccess != ControlC::CA_Editable || !oControl.oValues.empty())
        throw ScriptErrorC(UTL::Format("the line \"%s\" cannot be changed", strLabel));
    return oControl;
}

void Start(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Query().RequireUncovered();
    // The number is taken while the lambda is made, not when it runs from the event loop. The
    // lambda thus does not need the words, and an ill-formed number fails the command itself.
    oRunner.Call([&oRunner, nNumber = oWords.TakeInteger()] { oRunner.GetHost().StartApplication(nNumber); });
}

void OpenContextMenu(ScriptRunnerC& oRunner)
{
    oRunner.Send({InputC::IK_ContextMenu, oRunner.Query().GetMap().nHandle});
}

void Key(ScriptRunnerC& oRunner, WordsC& oWords)
{
    constexpr std::pair<const char*, InputC::KindT> KEYS[] = {
        {"ESC", InputC::IK_Back},  {"ENTER", InputC::IK_Enter}, {"UP", InputC::IK_Up},    {"DOWN", InputC::IK_Down},
        {"LEFT", InputC::IK_Left}, {"RIGHT", InputC::IK_Right}, {"HELP", InputC::IK_Help}};
    const StringC strName = oWords.Take();
    if (const std::optional<int> nPosition = ParseKeyName(strName)) {
        // A position can be named whether or not its key does anything, so it is checked here.
        // Press needs no such check, since FindKey finds enabled keys only.
        if (!oRunner.GetScreen().oKeys[*nPosition].bEnabled)
            throw ScriptErrorC(UTL::Format("%s does nothing on this screen", strName));
        return oRunner.Send({.eKind = InputC::IK_FunctionKey, .nIndex = *nPosition});
    }
    // Not in the table above, because this input needs the handle of the map while those go out
    // with their kind alone.
    if (strName.EqualsNoCase("MENU"))
        return OpenContextMenu(oRunner);
    for (const auto& [szName, eKind] : KEYS)
        if (strName.EqualsNoCase(szName))
            return oRunner.Send({eKind});
    throw ScriptErrorC(UTL::Format("there is no key %s", strName));
}

void Press(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Send({.eKind = InputC::IK_FunctionKey, .nIndex = oRunner.Query().FindKey(oWords.Take())});
}

void Page(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const int nTab = oRunner.Query().FindTab(oWords.Take());
    // For the page already on show an empty input goes out instead, so that the command still
    // counts as an input and the script proceeds as after a real change.
    oRunner.Send({.eKind = nTab == oRunner.GetScreen().nActiveTab ? InputC::IK_None : InputC::IK_Page, .nIndex = nTab});
}

void SetChoice(ScriptRunnerC& oRunner, const ControlC& oControl, const StringC& strChoice)
{
    // What is sent is the index, so the order matters: 0 is off and 1 is on. FindName then treats
    // a check box like any other list of choices.
    const std::vector<StringC> aChoices =
        oControl.eKind == ControlC::CK_CheckBox
            ? std::vector<StringC>{"off", "on"}
            : std::vector<StringC>(oControl.oChoices.begin(), oControl.oChoices.end());
    oRunner.Send({InputC::IK_SetChoice, oControl.nHandle, FindName(aChoices, strChoice, "choice")});
}

void SendToRow(ScriptRunnerC& oRunner, InputC::KindT eKind, const StringC& strName)
{
    const ScreenQueryC::RowC oRow = oRunner.Query().FindRow(strName);
    // FindRow also returns rows that cannot be chosen, so they are sorted out here.
    if (!oRow.bEnabled)
        throw ScriptErrorC(UTL::Format("the row \"%s\" is not available", strName));
    oRunner.Send({eKind, oRunner.Query().GetList().nHandle, oRow.nIndex});
}

void Choose(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ScreenQueryC oQuery = oRunner.Query();
    const ControlC* poRadio =
        oQuery.FindControl([](const ControlC& oControl) { return oControl.eKind == ControlC::CK_Radio; });
    // Radio buttons are meant only if the screen has no list; otherwise the name is that of a row.
    if (poRadio && !oQuery.HasList())
        return SetChoice(oRunner, *poRadio, oWords.Take());
    // A plain list gets its row selected, any other kind of list gets it confirmed at once. To
    // confirm in a plain list there is `confirm`.
    SendToRow(oRunner, oQuery.GetList().eKind == ControlC::CK_List ? InputC::IK_SelectRow : InputC::IK_ConfirmRow,
              oWords.Take());
}

void Confirm(ScriptRunnerC& oRunner, WordsC& oWords)
{
    SendToRow(oRunner, InputC::IK_ConfirmRow, oWords.Take());
}

void Search(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Send({InputC::IK_Search, oRunner.Query().GetList().nHandle, 0, oWords.Take().Utf8()});
}

void Type(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strText = oWords.Take();
    if (strText.IsEmpty())
        throw ScriptErrorC("there is nothing to type");
    // Goes out with the handle -1, as the script names no line here, unlike with `set`.
    oRunner.Send({InputC::IK_Type, -1, 0, strText.Utf8()});
}

void Set(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ControlC& oControl = FindEditable(oRunner, oWords.Take());
    const StringC strValue = oWords.Take();
    // Edit and lookup controls take the text as it is. The others need the index of one of their
    // choices.
    if (oControl.eKind != ControlC::CK_Edit && oControl.eKind != ControlC::CK_Lookup)
        return SetChoice(oRunner, oControl, strValue);
    // All of it, so that a text too long is refused with a word, and not cut without one.
    oRunner.Send({InputC::IK_SetValue, oControl.nHandle, 0, strValue.Utf8()});
}

// The kind is a template parameter so that each instance is a plain function that fits
// CommandC::fnRun.
template <InputC::KindT eKind>
void SendToLine(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Send({eKind, FindEditable(oRunner, oWords.Take()).nHandle});
}

template <InputC::KindT eKind>
void SendPlace(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Members in braces are evaluated in order, so the first word becomes the first coordinate and
    // the second word the second.
    oRunner.Send({.eKind = eKind,
                  .nHandle = oRunner.Query().GetMap().nHandle,
                  .oPixel = {oWords.TakeNumber(), oWords.TakeNumber()}});
}

void Pick(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Send({InputC::IK_PickItem, oRunner.Query().GetMap().nHandle, oRunner.Query().FindItem(oWords.Take())});
}

void Zoom(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ControlC& oMap = oRunner.Query().GetMap();
    const double dFactor = oWords.TakeNumber();
    if (dFactor <= 0.0)
        throw ScriptErrorC("the factor must be above 0");
    // The middle of the canvas is the fixed place of the zoom, as the script gives only a factor.
    oRunner.Send({.eKind = InputC::IK_Zoom,
                  .nHandle = oMap.nHandle,
                  .oPixel = oMap.oDrawing.oCanvas.GetRect().GetCentre(),
                  .dFactor = dFactor});
}

void Tool(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Send({InputC::IK_Tool, oRunner.Query().GetMap().nHandle, oRunner.Query().FindTool(oWords.Take()).nId});
}

void Context(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Holds a copy of the label, because it may run after this command has returned. The search
    // for the entry is inside it, since the entries are there only once the menu is open.
    const auto Run = [&oRunner, strLabel = oWords.Take()] {
        oRunner.Send(
            {InputC::IK_Command, oRunner.Query().GetMap().nHandle, oRunner.Query().FindContextCommand(strLabel).nId});
    };
    if (!oRunner.GetScreen().oContextMenu.empty())
        return Run();
    OpenContextMenu(oRunner);
    // Opening the menu is an input of its own, so the choice has to wait for the screen that
    // follows.
    oRunner.Then(Run);
}

void Cancel(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Gives no input, so the script goes straight on to the next command. It therefore belongs
    // before the command whose progress it is to cancel; without a number it means the first poll.
    oRunner.CancelProgress(oWords.IsEmpty() ? 1 : oWords.TakeInteger());
}

// The text after each name describes the arguments; the functions themselves decide what they
// take.
constexpr CommandC COMMANDS[] = {
    {"start", "NUMBER", Start},
    {"key", "F1..F6|SHIFT+F1..F6|ESC|ENTER|UP|DOWN|LEFT|RIGHT|MENU", Key},
    {"press", "LABEL", Press},
    {"page", "TAB", Page},
    {"choose", "ROW", Choose},
    {"confirm", "ROW", Confirm},
    {"search", "TEXT", Search},
    {"type", "TEXT", Type},
    {"set", "LINE VALUE", Set},
    {"open", "LINE", SendToLine<InputC::IK_Open>},
    {"focus", "LINE", SendToLine<InputC::IK_Focus>},
    {"tap", "E N", SendPlace<InputC::IK_TapMap>},
    {"pick", "ITEM", Pick},
    {"pan", "RIGHT DOWN", SendPlace<InputC::IK_Pan>},
    {"zoom", "FACTOR", Zoom},
    {"tool", "LABEL", Tool},
    {"context", "LABEL", Context},
    {"cancel", "[CHANCE]", Cancel},
};

} // namespace

std::span<const CommandC> GetInputCommands()
{
    return COMMANDS;
}

} // namespace HOST
