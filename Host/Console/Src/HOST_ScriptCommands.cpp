/*
 * Holds the script commands that print, set variables, steer the flow of a script or change the
 * surroundings it runs in. Each function takes its arguments off the front of the words in the
 * order they are written, and the table at the end ties it to its name and help text. Commands
 * that bring in more lines do not run them: they hand them to the script reader, which delivers
 * them once the command has returned. Variables also live in the reader, so a value set by one
 * command is there for the lines read after it.
 */
#include "HOST_Commands.hpp"

#include "CPI_File.hpp"
#include "GUI_Screen.hpp"
#include "HOST_ScreenText.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <iostream>

namespace HOST {
namespace {

void Screen(ScriptRunnerC& oRunner, WordsC&)
{
    std::cout << DescribeScreen(oRunner.GetScreen()) << std::flush;
}

// The path is taken in a statement of its own, because Accept must see the word behind it and C++
// leaves open in which order the arguments of a call are evaluated.
void Shot(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strPath = oWords.Take();
    oRunner.GetHost().SaveShot(oRunner.GetScreen(), oWords.Accept("site"), strPath);
}

// An empty value is printed as "----", so that the line still shows that something was looked up.
// The optional second word replaces the label in the output.
void Print(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const ScreenQueryC::LineC oLine = oRunner.Query().FindLine(oWords.Take());
    const StringC strValue = oLine.strValue.IsEmpty() ? StringC("----") : oLine.strValue;
    std::cout << EscapeForTerminal(oWords.TakeOr(oLine.strLabel) + ": " + strValue) << std::endl;
}

// The words are joined by single blanks, so wider gaps survive only inside quotation marks.
void Echo(ScriptRunnerC&, WordsC& oWords)
{
    std::cout << UTL::Join(oWords.TakeAll(), " ") << std::endl;
}

void If(ScriptRunnerC& oRunner, WordsC& oWords)
{
    // Takes the "then" away as well. Without one, all the words end up in the condition, so the
    // test below catches a missing "then" and a missing command alike.
    WordsC oCondition = oWords.TakeUntil("then");
    if (oWords.IsEmpty())
        throw ScriptErrorC("\"then\" and a command must follow the check");
    // Moves the command out and leaves oWords empty, so no words remain there even when the check
    // fails and the command is not run.
    WordsC oCommand = std::exchange(oWords, {});
    try {
        Check(oRunner, oCondition);
    } catch (const MismatchC&) {
        return;
    } catch (const CoveredC&) {
        return;
    }
    // Stands outside the try block, so that a mismatch thrown by the command itself is not
    // mistaken for a failed check.
    oRunner.Execute(oCommand);
}

// Forgive has to come first, since nothing after Execute would run if the command throws.
void Try(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Forgive();
    oRunner.Execute(oWords);
}

// The variables are set before the script is opened and are not taken back when it ends, so the
// including script sees them afterwards too.
void Include(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    for (const StringC& strAssignment : oWords.TakeAll())
        oRunner.GetReader().Assign(strAssignment);
    oRunner.GetReader().Include(strName);
}

// Writes a loop out as plain lines: `foreach N "A; B;" COMMAND` gives a let with "A", the command,
// a let with "B" and the command again. Blanks around a value are cut off and empty values
// skipped. A script that the command includes can read the current value as a variable.
void ForEach(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    const StringC strValues = oWords.Take();
    std::vector<StringC> aCommand;
    // The line will be split into words once more, so each word is quoted to stay one word with
    // the same text.
    for (const StringC& strWord : oWords.TakeAll())
        aCommand.push_back(ScriptReaderC::Quote(strWord));
    if (aCommand.empty())
        throw ScriptErrorC("a command must follow the values");
    const StringC strCommand = UTL::Join(aCommand, " ");
    std::vector<StringC> aLines;
    for (const StringC& strValue : strValues.Split(';')) {
        if (strValue.Trimmed().IsEmpty())
            continue;
        aLines.push_back(UTL::Format("let %s %s", strName, ScriptReaderC::Quote(strValue.Trimmed())));
        aLines.push_back(strCommand);
    }
    oRunner.GetReader().IncludeLines(std::move(aLines));
}

// Without any value the variable is set to an empty text.
void Let(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    oRunner.GetReader().SetVariable(strName, UTL::Join(oWords.TakeAll(), " "));
}

// Keeps the value without its unit.
void Remember(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strName = oWords.Take();
    oRunner.GetReader().SetVariable(strName, oRunner.Query().FindLine(oWords.Take()).strValue);
}

// Tries the stem itself, then the stem with 2, 3 and so on: if "Site" and "Site2" have job files,
// the variable becomes "Site3".
void JobName(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strVariable = oWords.Take();
    const StringC strStem = oWords.Take();
    StringC strName = strStem;
    for (int nNumber = 2; SeekJobFile(strName); ++nNumber)
        strName = UTL::Format("%s%d", strStem, nNumber);
    oRunner.GetReader().SetVariable(strVariable, strName);
}

/// `filename NAME Local/Data/XML/copy`: the first of copy, copy2, copy3... that names no file of that folder, whatever
/// its extension and case, so that a script that writes files there can be repeated and leave what is there alone.
void FileName(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strVariable = oWords.Take();
    const StringC strPath = ToDataPath(oWords.Take());
    const StringC strFolder = CPI::GetFolder(strPath);
    const StringC strStem = CPI::GetFileName(strPath);
    // Needs two patterns, as the first finds a file without an extension and the second one with
    // any extension. A file copy2.xml does not make the name copy taken.
    const auto IsTaken = [&](const StringC& strName) {
        return !CPI::FileIteratorC(strFolder, strName).IsEmpty() ||
               !CPI::FileIteratorC(strFolder, strName + ".*").IsEmpty();
    };
    StringC strName = strStem;
    for (int nNumber = 2; IsTaken(strName); ++nNumber)
        strName = UTL::Format("%s%d", strStem, nNumber);
    oRunner.GetReader().SetVariable(strVariable, strName);
}

// Both words must parse before the clock is touched, so a bad time does not leave it with only the
// date changed.
void Clock(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strDate = oWords.Take();
    const StringC strTime = oWords.Take();
    const std::optional<double> oDate = UTL::ParseValue(UTL::Q_Date, strDate);
    const std::optional<double> oTime = UTL::ParseValue(UTL::Q_Time, strTime);
    if (!oDate || !oTime)
        throw ScriptErrorC(
            UTL::Format("the clock is set to a date YYYY-MM-DD and a time HH:MM[:SS], not %s %s", strDate, strTime));
    UTL::ClockC::SetVirtualNow(*oDate + *oTime);
}

// Either a file or a folder of that name will do. If there is neither, the run ends as skipped,
// not as failed.
void Require(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strPath = oWords.Take();
    if (CPI::FileExists(strPath) || CPI::FolderExists(strPath))
        return;
    // The same words as a unit test's skip, with the place of the script that asked.
    std::cerr << "Needs " << strPath << " (" << oRunner.GetReader().GetPlace() << ")\n";
    oRunner.Quit(ES_Skipped);
}

// Other words are refused first, so whatever is not portrait at the call must be landscape.
void Display(ScriptRunnerC&, WordsC& oWords)
{
    const StringC strWay = oWords.Take();
    if (!strWay.EqualsNoCase("portrait") && !strWay.EqualsNoCase("landscape"))
        throw ScriptErrorC(UTL::Format("the display stands landscape or portrait, not %s", strWay));
    GUI::SetPortrait(strWay.EqualsNoCase("portrait"));
}

void Help(ScriptRunnerC&, WordsC&)
{
    for (const std::span<const CommandC> aCommands :
         {GetInputCommands(), GetSiteCommands(), GetInstrumentCommands(), GetScriptCommands()})
        for (const CommandC& oCommand : aCommands)
            std::cout << oCommand.szName << " " << oCommand.szArguments << "\n";
    std::cout << "A CHECK is LINE [VALUE] [within TOLERANCE], or one of:\n";
    for (const CommandC& oCheck : GetChecks())
        std::cout << "  " << oCheck.szName << " " << oCheck.szArguments << "\n";
}

// The help prints these entries in this order, the argument column just as it is written here. The
// commands `expect` and `if` both rest on Check.
constexpr CommandC COMMANDS[] = {
    {"screen", "", Screen},
    {"shot", "FILE.png [site]", Shot},
    {"display", "landscape|portrait", Display},
    {"print", "LINE [NAME]", Print},
    {"echo", "TEXT...", Echo},
    {"expect", "[not] CHECK", Check},
    {"if", "[not] CHECK then COMMAND", If},
    {"try", "COMMAND", Try},
    {"include", "FILE [NAME=VALUE]...", Include},
    {"let", "NAME VALUE...", Let},
    {"foreach", "NAME \"A;B;...\" COMMAND", ForEach},
    {"remember", "NAME LINE", Remember},
    {"jobname", "NAME STEM", JobName},
    {"filename", "NAME FOLDER/STEM", FileName},
    {"clock", "YYYY-MM-DD HH:MM[:SS]", Clock},
    {"require", "FILE", Require},
    {"assertion", "TEXT", [](ScriptRunnerC& oRunner, WordsC& oWords) { oRunner.ExpectAssertion(oWords.Take()); }},
    {"restart", "", [](ScriptRunnerC& oRunner, WordsC&) { oRunner.Restart(); }},
    {"quit", "", [](ScriptRunnerC& oRunner, WordsC&) { oRunner.Quit(ES_Success); }},
    {"help", "", Help},
};

} // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const CommandC> GetScriptCommands()
{
    return COMMANDS;
}

} // namespace HOST
