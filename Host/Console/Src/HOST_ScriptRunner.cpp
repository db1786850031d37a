/*
 * Plays a script as the user of the application: the application shows its screens through Present
 * and asks NextInput for input, which runs script lines until one sets a wait or ends the run. A
 * queued input is handed over at once, and its wait is spent over the following calls, before the
 * next line runs. Errors from commands, and those kept from a Call, meet in NextInput, which
 * passes them to Fail to be forgiven, reported or turned into a failing exit.
 */
#include "HOST_ScriptRunner.hpp"

#include "CPI_File.hpp"
#include "HOST_Commands.hpp"
#include "HOST_ScreenText.hpp"
#include "UTL_Format.hpp"

#include <chrono>
#include <iostream>
#include <thread>

namespace HOST {
namespace {

constexpr std::int64_t INPUT_DURATION_MS = 500;

} // namespace

ScriptRunnerC::ScriptRunnerC(ScriptHostI& oHost, std::unique_ptr<LineSourceI> poSource)
    : m_oHost(oHost), m_oReader(std::move(poSource))
{
    // NextInput moves this clock on by hand, so a wait costs no real time unless m_bRealWait is
    // set.
    UTL::ClockC::MakeVirtual();
}

void ScriptRunnerC::Present(GUI::ScreenC oScreen)
{
    if (oScreen.oProgress) {
        const StringC strProgress = oScreen.oProgress->strTitle + ": " + oScreen.oProgress->strText + "\n";
        // A progress text shown twice in a row is kept once.
        if (!m_strProgressSeen.EndsWith(strProgress))
            m_strProgressSeen += strProgress;
    }
    m_oScreen = std::move(oScreen);
}

GUI::InputC ScriptRunnerC::NextInput(int nTimeoutMs)
{
    // A wait of 500 ms with a timeout of 200 is spent as 200, 200 and 100, each with an empty
    // input, so that the caller gets its turn in between.
    if (m_lWaitMs > 0) {
        const std::int64_t lStep =
            nTimeoutMs == WAIT_FOR_EVER ? m_lWaitMs : std::min<std::int64_t>(m_lWaitMs, nTimeoutMs);
        if (m_bRealWait)
            std::this_thread::sleep_for(std::chrono::milliseconds(lStep));
        UTL::ClockC::Advance(lStep);
        m_lWaitMs -= lStep;
        return {};
    }
    while (!m_bQuitting && m_lWaitMs == 0) {
        try {
            RunNext();
        } catch (const std::runtime_error& oError) {
            Fail(oError.what(), true);
        }
    }
    // The screen's functions lead into a library that this input may close.
    m_oScreen = {};
    if (m_bQuitting)
        return {GUI::InputC::IK_Quit};
    // Taken out, so that an input is delivered once; a plain wait leaves none and gives an empty
    // one.
    return std::exchange(m_oInput, std::nullopt).value_or(GUI::InputC());
}

void ScriptRunnerC::RunNext()
{
    if (const std::optional<StringC> strRefusal = std::exchange(m_strRefusal, std::nullopt))
        throw ScriptErrorC(*strRefusal);
    // Cleared before it runs, since a step may set the next one, as WaitWhile does.
    if (const StepT fnStep = std::exchange(m_fnNextStep, nullptr))
        return fnStep();
    // Forgiveness covers the later steps of a command too, and ends only here, before the next
    // line.
    m_bForgiving = false;
    CheckAssertions();
    if (std::optional<WordsC> oWords = m_oReader.Next(m_oScreen))
        return Execute(*oWords);
    Quit(ES_Success);
}

void ScriptRunnerC::Execute(WordsC& oWords)
{
    const StringC strName = oWords.Take();
    for (const std::span<const CommandC> aCommands :
         {GetInputCommands(), GetSiteCommands(), GetInstrumentCommands(), GetScriptCommands()}) {
        for (const CommandC& oCommand : aCommands) {
            if (strName == oCommand.szName) {
                oCommand.fnRun(*this, oWords);
                return oWords.Finish();
            }
        }
    }
    throw ScriptErrorC(UTL::Format("there is no command \"%s\"; \"help\" lists them", strName));
}

void ScriptRunnerC::Send(GUI::InputC oInput)
{
    // The wait below ends the loop in NextInput, which then returns this input.
    m_oInput = std::move(oInput);
    m_strProgressSeen.Clear();
    Wait(INPUT_DURATION_MS);
}

void ScriptRunnerC::Call(StepT fnAction)
{
    // The action runs inside the application's loop, which a script error must not unwind; Refuse
    // keeps it for RunNext to throw.
    Send({.eKind = GUI::InputC::IK_Call, .fnCall = [this, fnAction = std::move(fnAction)] {
              try {
                  fnAction();
              } catch (const std::runtime_error& oError) {
                  Refuse(oError.what());
              }
          }});
}

bool ScriptRunnerC::PollCancel()
{
    // With a count of 3, the third poll cancels, and later ones do not.
    return m_nPollsUntilCancel > 0 && --m_nPollsUntilCancel == 0;
}

void ScriptRunnerC::ReadExpectedAssertions(const StringC& strPath)
{
    const std::optional<std::string> strContent = CPI::ReadFile(strPath);
    if (!strContent)
        throw ScriptErrorC(UTL::Format("cannot read %s", strPath));
    for (const StringC& strLine : StringC(*strContent).Split('\n'))
        if (!strLine.Trimmed().IsEmpty() && !strLine.StartsWith("#"))
            ExpectAssertion(strLine.Trimmed());
    // A file without entries still turns the check on.
    if (!m_oAssertions)
        m_oAssertions.emplace();
}

void ScriptRunnerC::CheckAssertions()
{
    if (!m_oAssertions)
        return;
    // A set, so that an assertion repeated in a loop is reported once.
    std::set<StringC> oUnexpected;
    for (const UTL::AssertionC& oAssertion : m_oAssertions->Take()) {
        const StringC strText = oAssertion.strFile + ": " + oAssertion.strExpression;
        if (std::ranges::none_of(m_aExpectedAssertions,
                                 [&](const StringC& strPart) { return strText.Contains(strPart); }))
            oUnexpected.insert(UTL::Format("\n  %s (line %d)", strText, oAssertion.nLine));
    }
    if (!oUnexpected.empty())
        throw ScriptErrorC("unexpected assertion" + UTL::Join({oUnexpected.begin(), oUnexpected.end()}, ""));
}

void ScriptRunnerC::Fail(const StringC& strReason, bool bShowScreen)
{
    m_oInput.reset();
    m_fnNextStep = nullptr;
    m_lWaitMs = 0;
    if (std::exchange(m_bForgiving, false))
        return;
    // Read before Recover, which may move the reader.
    const StringC strPlace = m_oReader.GetPlace();
    std::cout.flush();
    if (m_oReader.Recover()) {
        std::cerr << strReason << "\n";
        return;
    }
    std::cerr << strPlace << ": " << strReason << "\n" << (bShowScreen ? DescribeScreen(m_oScreen) : StringC());
    Quit(ES_Failure);
}

void ScriptRunnerC::Quit(ExitStatusT eStatus)
{
    LeaveAsFound();
    m_eStatus = eStatus;
    m_bQuitting = true;
    // An end overrides a pending restart, so ResumeAfterRestart returns false.
    m_bRestarting = false;
}

bool ScriptRunnerC::ResumeAfterRestart()
{
    m_bQuitting = !m_bRestarting;
    return std::exchange(m_bRestarting, false);
}

ExitStatusT ScriptRunnerC::Finish()
{
    try {
        // A run that has failed keeps its first report.
        if (m_eStatus == ES_Success)
            CheckAssertions();
    } catch (const ScriptErrorC& oError) {
        Fail(StringC("while closing: ") + oError.what(), false);
    }
    return m_eStatus;
}

} // namespace HOST
