#pragma once

#include "GUI_FrontEnd.hpp"
#include "HOST_ScreenQuery.hpp"
#include "UTL_Verify.hpp"

#include <deque>

namespace HOST {

enum ExitStatusT { ES_Success = 0, ES_Failure = 1, ES_BadUsage = 2, ES_Skipped = 77 };

/// What scripts need of the program around them. Whatever cannot be done throws a std::runtime_error.
class ScriptHostI {
public:
    virtual ~ScriptHostI() = default;

    virtual void StartApplication(int nNumber) = 0;
    virtual bool IsAtHome() const = 0;
    virtual bool IsLibraryOpen(const StringC& strName) const = 0;
    virtual StringC GetMeasurementJobPath() const = 0;
    virtual void SaveShot(const GUI::ScreenC& oScreen, bool bWithSite, const StringC& strPath) = 0;
};

/// The front end of scripts and of the console. It runs commands until one gives an input, and then lets half a second
/// pass on the virtual clock before it looks at the screen again.
class ScriptRunnerC : public GUI::FrontEndI {
public:
    using StepT = std::function<void()>;

    ScriptRunnerC(ScriptHostI& oHost, std::unique_ptr<LineSourceI> poSource);

    bool IsWatching() const override { return m_lWaitMs == 0 && !m_bQuitting; }
    void Present(GUI::ScreenC oScreen) override;
    GUI::InputC NextInput(int nTimeoutMs) override;
    bool PollCancel() override;
    void Refuse(const std::string& strReason) override { m_strRefusal = strReason; }

    /// From now on an assertion fails the script, unless its "file: expression" contains a line of this file.
    void ReadExpectedAssertions(const StringC& strPath);
    void ExpectAssertion(const StringC& strPart) { m_aExpectedAssertions.push_back(strPart); }
    /// After the event loop has ended: whether the program is to start again and go on with the script.
    bool ResumeAfterRestart();
    ExitStatusT Finish();

    // For the commands.
    ScriptHostI& GetHost() { return m_oHost; }
    ScriptReaderC& GetReader() { return m_oReader; }
    const GUI::ScreenC& GetScreen() const { return m_oScreen; }
    ScreenQueryC Query() const { return ScreenQueryC(m_oScreen); }
    void Execute(WordsC& oWords);
    void Send(GUI::InputC oInput);
    /// Runs an action from the event loop, as an input.
    void Call(StepT fnAction);
    /// Runs a further step of this command on the screen that follows.
    void Then(StepT fnStep) { m_fnNextStep = std::move(fnStep); }
    /// In real time too, if so asked: a live peer on a serial device then has the time to talk.
    void Wait(std::int64_t lMilliseconds, bool bReal = false)
    {
        m_lWaitMs = lMilliseconds;
        m_bRealWait = bReal;
    }
    void CancelProgress(int nAtPoll) { m_nPollsUntilCancel = nAtPoll; }
    /// The titles and texts of the progress shown since the last input.
    const StringC& GetProgressSeen() const { return m_strProgressSeen; }
    /// Lets the script go on if this command fails.
    void Forgive() { m_bForgiving = true; }
    void Quit(ExitStatusT eStatus);
    void Restart() { m_bQuitting = m_bRestarting = true; }

private:
    void RunNext();
    void CheckAssertions();
    void Fail(const StringC& strReason, bool bShowScreen);

    ScriptHostI& m_oHost;
    ScriptReaderC m_oReader;
    GUI::ScreenC m_oScreen;
    std::optional<GUI::InputC> m_oInput;
    StepT m_fnNextStep;
    std::int64_t m_lWaitMs = 0;
    std::optional<StringC> m_strRefusal;
    int m_nPollsUntilCancel = 0;
    StringC m_strProgressSeen;
    std::optional<UTL::AssertionCaptureC> m_oAssertions;
    std::vector<StringC> m_aExpectedAssertions;
    ExitStatusT m_eStatus = ES_Success;
    bool m_bRealWait = false;
    bool m_bForgiving = false;
    bool m_bQuitting = false;
    bool m_bRestarting = false;
};

} // namespace HOST
