/*
 * Produces the commands of a random run one at a time, as the script runner asks for them through
 * ReadLine. When its queue is empty, Decide looks at the current screen and queues checks for
 * broken numbers and one next step, which comes from Act during a run and from FindWayOut when the
 * run should end. All choices are drawn from one seeded generator through Below and OneOf, so
 * adding or reordering a draw changes every run that follows it. Each line is written to the
 * script before it is handed over.
 */
#include "RandomSurveyor.hpp"

#include "CPI_File.hpp"
#include "HOST_ScreenText.hpp"
#include "SDI_SimulatedSite.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <regex>
#include <unistd.h>

namespace TST {
namespace {

using ControlC = GUI::ScreenControlC;
using UTL::Format;

// A run gets 250 random inputs and then 200 tries to reach the home menu, so it fails at input 451
// if it is still not there.
constexpr int LONGEST_RUN = 250;
constexpr int TRIES_TO_GET_OUT = 200;
constexpr unsigned HANG_SECONDS = 60;

StringC Quote(const StringC& strText)
{
    return HOST::ScriptReaderC::Quote(strText);
}

/// Any position, counted from 1, as scripts name it.
StringC Nth(int nIndex)
{
    return Format("\"#%d\"", nIndex + 1);
}

} // namespace

RandomSurveyorC::RandomSurveyorC(const HOST::ScriptHostI& oHost, PlanC oPlan)
    : m_oHost(oHost), m_oPlan(std::move(oPlan)), m_oRandom(m_oPlan.nSeed), m_oScript(m_oPlan.strScript.Utf8())
{
    m_aQueued = {"let PROJECT " + Quote(GetProjectPath("")), Format("sensor %s", m_oPlan.szSensor)};
    // An application may have commands of its own to run first, in a file named by its number;
    // without such a file the run starts at once.
    const StringC strPrelude = GetProjectPath(Format("Tests/Robustness/RandomInput/%d.inc", m_oPlan.nApplication));
    if (CPI::FileExists(strPrelude))
        m_aQueued.push_back("include " + Quote(strPrelude));
}

std::optional<StringC> RandomSurveyorC::ReadLine(const GUI::ScreenC& oScreen)
{
    // Each request sets the alarm anew. If the program takes 60 seconds without asking for another
    // line, SIGALRM ends the process, unless something handles it.
    alarm(HANG_SECONDS);
    if (m_aQueued.empty())
        Decide(oScreen);
    // Decide adds nothing once the inputs are used up at the home menu, and an empty queue then
    // ends the script.
    if (m_aQueued.empty())
        return std::nullopt;
    StringC strLine = std::move(m_aQueued.front());
    m_aQueued.pop_front();
    // std::endl flushes the line before the command is carried out, so the file still holds the
    // command that brings the program down.
    m_oScript << strLine << std::endl;
    return strLine;
}

// A check states that the bad text is not there, so it fails on the very screen that shows it and
// leaves a line in the script that names it.
void RandomSurveyorC::Decide(const GUI::ScreenC& oScreen)
{
    for (const ControlC& oControl : oScreen.oControls)
        if (!oScreen.oMessage && (oControl.strValue.ends_with("nan") || oControl.strValue.ends_with("inf")))
            m_aQueued.push_back("expect not " + Quote(oControl.strLabel) + " " + Quote(oControl.strValue));
    // Nor anywhere else: in a list, a message, the status line or a bull's-eye.
    static const std::regex s_oNoNumber(R"((^|[^A-Za-z])-?(nan|inf)([^A-Za-z]|$))");
    for (const StringC& strLine : HOST::DescribeScreen(oScreen).Split('\n'))
        if (std::regex_search(strLine.Utf8(), s_oNoNumber))
            m_aQueued.push_back("expect not text " + Quote(strLine.Trimmed()));

    // Counts decisions, not lines: with 1000 inputs planned, the 1001st decision is the first to
    // look for the end.
    const bool bEnough = ++m_nInputs > m_oPlan.nInputs;
    if (m_oHost.IsAtHome() && !oScreen.oMessage) {
        m_nInputsInRun = 0;
        // The last run may have left a fault switched on or changed the sensor, so both are set
        // back before the application starts again.
        if (!bEnough)
            m_aQueued = {"fault none", Format("sensor %s", m_oPlan.szSensor), Format("start %d", m_oPlan.nApplication)};
    } else if (++m_nInputsInRun > LONGEST_RUN + TRIES_TO_GET_OUT) {
        m_aQueued.emplace_back("expect home # there is no way out");
    } else {
        // After 250 inputs in this run, or once the planned number is used up, only ways out are
        // tried.
        m_aQueued.push_back("try " + (m_nInputsInRun > LONGEST_RUN || bEnough ? FindWayOut(oScreen) : Act(oScreen)));
    }
}

// ESC stands three times in the list of seven, so it is chosen three times in seven. Past input
// 350 of a run, halfway through the tries, questions are no longer answered at random.
StringC RandomSurveyorC::FindWayOut(const GUI::ScreenC& oScreen)
{
    // A screen may ask a question for each thing left undone before it lets the surveyor go, and "Yes" may lead to
    // more work: late in the tries, a question gets its last answer, which is the one that lets go.
    if (oScreen.oMessage && m_nInputsInRun > LONGEST_RUN + TRIES_TO_GET_OUT / 2)
        return PressLastKey(oScreen);
    // An occupation with the receiver refuses to be left until it has been stopped.
    return oScreen.oMessage
               ? PressAnyKey(oScreen)
               : OneOf({"key ESC", "key ESC", "key ESC", "key SHIFT+F6", "press Stop", "fault none", "wait 11"});
}

StringC RandomSurveyorC::PressLastKey(const GUI::ScreenC& oScreen)
{
    // Not the quit key, the last of all.
    for (int nKey = GUI::FUNCTION_KEYS - 2; nKey >= 0; --nKey)
        if (oScreen.oKeys[nKey].bEnabled)
            return "key " + HOST::GetKeyName(nKey);
    // Reached when no function key but perhaps the quit key is enabled.
    return "key ENTER";
}

// One throw from 0 to 99 is compared with rising limits, so each share is the gap between two of
// them: 12 in 100 change the site, 4 press ESC, 24 press some function key. What no branch takes
// goes to the controls: a throw of 60 turns a page, but works a control on a screen without tabs.
// While a message is open, every throw from 16 up answers it.
StringC RandomSurveyorC::Act(const GUI::ScreenC& oScreen)
{
    const int nDice = Below(100);
    // An open context menu comes before all else: four times in five an entry is chosen, otherwise
    // the menu is closed.
    if (!oScreen.oContextMenu.empty())
        return nDice < 80 ? "context " + Nth(Below(oScreen.oContextMenu.size())) : "key ESC";
    if (nDice < 12)
        return ChangeSite();
    if (nDice < 16)
        return "key ESC";
    if (nDice < 40 || oScreen.oMessage)
        return PressAnyKey(oScreen);
    if (nDice < 50)
        return "key F1";
    if (nDice < 56)
        return Format("key %s", OneOf({"ENTER", "UP", "DOWN", "LEFT", "RIGHT"}));
    if (nDice < 64 && !oScreen.oTabs.empty())
        return "page " + Nth(Below(oScreen.oTabs.size()));
    return WorkControl(oScreen);
}

StringC RandomSurveyorC::PressAnyKey(const GUI::ScreenC& oScreen)
{
    // The quit key would end most runs before they got anywhere.
    std::vector<int> aEnabled;
    // The last function key is the quit key. It joins the choice only one time in eight when it is
    // enabled.
    for (int nKey = 0; nKey < GUI::FUNCTION_KEYS; ++nKey)
        if (oScreen.oKeys[nKey].bEnabled && (nKey + 1 < GUI::FUNCTION_KEYS || Below(8) == 0))
            aEnabled.push_back(nKey);
    return "key " + (aEnabled.empty() ? "ENTER" : HOST::GetKeyName(aEnabled[Below(aEnabled.size())]));
}

StringC RandomSurveyorC::WorkControl(const GUI::ScreenC& oScreen)
{
    std::vector<const ControlC*> aLive;
    // A map can be tapped and zoomed even when it is not editable, so it counts as live too.
    for (const ControlC& oControl : oScreen.oControls)
        if (oControl.eAccess == ControlC::CA_Editable || oControl.oDrawing.bMap)
            aLive.push_back(&oControl);
    if (aLive.empty())
        return PressAnyKey(oScreen);

    const ControlC& oControl = *aLive[Below(aLive.size())];
    const StringC strLine = Quote(oControl.strLabel);
    switch (oControl.eKind) {
    case ControlC::CK_Edit: return Format("set %s %s", strLine, Quote(MakeValue(oControl.bNumeric)));
    case ControlC::CK_Choice:
    case ControlC::CK_Radio: return Format("set %s %s", strLine, Nth(Below(oControl.oChoices.size())));
    case ControlC::CK_CheckBox: return Format("set %s %s", strLine, oControl.bChecked ? "off" : "on");
    case ControlC::CK_Lookup: return "open " + strLine;
    case ControlC::CK_Drawing: return WorkMap(oControl.oDrawing);
    // What remains is treated as a list: one time in three a row is confirmed, otherwise it is
    // only chosen.
    default: return (Below(3) == 0 ? "confirm " : "choose ") + Nth(Below(oControl.oList.nCount));
    }
}

StringC RandomSurveyorC::WorkMap(const GUI::ScreenDrawingC& oMap)
{
    // Five of the seven numbers have a case of their own, so an item is picked two times in seven.
    // A map without fnFetchItems still gets a pick, of "#1".
    switch (Below(7)) {
    case 0: return "tap " + MakePlace();
    case 1: return Format("zoom %s", OneOf({"0.001", "0.5", "2", "1000"}));
    case 2: return Format("pan %s", OneOf({"300 0", "-300 50", "0 -200"}));
    case 3: return "tool " + Nth(Below(oMap.oTools.size()));
    case 4: return "key MENU";
    default: return "pick " + Nth(Below(oMap.fnFetchItems ? oMap.fnFetchItems().size() : 0));
    }
}

StringC RandomSurveyorC::ChangeSite()
{
    const SDI::SimulatedSiteC::PointC oStation = SDI::SimulatedSiteC::Instance().GetStation();
    // Faults are cleared by two numbers of twelve and set by one, so the program also gets to work
    // without them. The five numbers from 7 to 11 move the pole.
    switch (Below(12)) {
    case 0:
        return Format("fault %s", OneOf({"no-prism", "no-fix", "conversion", "no-height", "motor", "slow", "write",
                                         "write 1 after 2"}));
    case 1:
    case 2: return "fault none";
    case 3: return Format("reading %s", OneOf({"0 0 0", "399.9999 200 1", "50 300 25", "100 100 100000"}));
    case 4: return Format("sensor %s", OneOf({"tps", "gnss"}));
    case 5: return OneOf({"wait 3", "cancel 2"});
    // Puts the pole exactly on the station, where the distance is zero and a direction has no
    // meaning.
    case 6: return Format("pole %.3f %.3f %.3f", oStation.dEast, oStation.dNorth, oStation.dHeight);
    default: {
        const StringC strPlace = MakePlace();
        // The height differs from the station's by -2.000 to +1.999, in steps of 0.001.
        return Format("pole %s %.3f", strPlace, oStation.dHeight + Below(4000) / 1000.0 - 2.0);
    }
    }
}

/// Near the station, or nearer still to the pole.
StringC RandomSurveyorC::MakePlace()
{
    const SDI::SimulatedSiteC& oSite = SDI::SimulatedSiteC::Instance();
    const bool bStep = Below(2) == 0;
    const SDI::SimulatedSiteC::PointC oFrom = bStep ? oSite.GetPole() : oSite.GetStation();
    const double dReach = bStep ? 1.0 : 60.0;
    // Below(2001) gives 0 to 2000, which becomes -1 to +1 and is then scaled: with a reach of 60,
    // a draw of 500 gives -30. Steps of at most 1 from the pole let it wander away from the
    // station bit by bit.
    const double dEast = oFrom.dEast + dReach * (Below(2001) / 1000.0 - 1.0);
    const double dNorth = oFrom.dNorth + dReach * (Below(2001) / 1000.0 - 1.0);
    return Format("%.3f %.3f", dEast, dNorth);
}

StringC RandomSurveyorC::MakeValue(bool bNumeric)
{
    // One value in ten is odd whatever the field expects, so a numeric field also gets empty text,
    // numbers near the limit of a double, and plain words.
    if (Below(10) == 0)
        return OneOf({"", " ", "-", "1e308", "-1e308", "99999999999999999999", "../a", "%s%n", "'; --",
                      "Überführung №7 am Fluß entlang"});
    if (!bNumeric)
        return Format("%s%d", Below(2) == 0 ? "P" : "", m_nInputs % 23);
    return OneOf({"0", "1", "-1", "0.001", "0.5", "2.5", "3", "10", "50", "100", "-7.25", "400", "1000", "2000"});
}

} // namespace TST
