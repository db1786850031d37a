/*
 * Runs the desktop in tests without a real front end: the fixture itself takes that part, records
 * the screens presented and hands out queued inputs. The probes override the hooks of dialogs,
 * controllers and applications, write them to one shared log and then run the action that a test
 * has stored under the hook's name. The helpers deliver an input, let the loop settle and return
 * the log, which empties it. Inputs for a message must be queued before the call that opens it,
 * since that call does not return until the message is answered.
 */
#pragma once

#include "GUI_Desktop.hpp"
#include "GUI_Gui.hpp"
#include "TST_Folders.hpp"
#include "UTL_EventQueue.hpp"

#include <deque>
#include <gtest/gtest.h>

/// The hooks that have run, as "Name.Hook" with any numbers behind it, separated by blanks.
class HookLogC {
public:
    static void Add(const std::string& strEntry) { s_strEntries += (s_strEntries.empty() ? "" : " ") + strEntry; }
    // Leaves the log empty, so each entry is given out once.
    static std::string Take() { return std::exchange(s_strEntries, {}); }

private:
    // Shared by all probes and outlives a single test; the Settle in the fixture's constructor
    // drops what the test before left, such as its ~App.
    static inline std::string s_strEntries;
};

/// Logs its hooks, and runs in each what a test has put there.
class ProbeC {
public:
    explicit ProbeC(std::string strName) : m_strName(std::move(strName)) {}
    // ProbeC is the last base of the probes and so is destroyed first: the entry is written before
    // the destructor of the dialog or controller base runs.
    ~ProbeC() { HookLogC::Add("~" + m_strName); }

    // Keyed by the hook's name without its owner, for example Closed rather than App.Closed.
    std::map<std::string, GUI::ActionT> m_oActions;
    bool m_bMayClose = true;

protected:
    // Child 1 of App closing with code 2 gives App.Closed:1:2. The entry is written before the
    // action runs, so whatever the action logs comes behind it.
    void Hook(const std::string& strHook, std::initializer_list<int> anNumbers = {})
    {
        std::string strEntry = m_strName + "." + strHook;
        for (const int nNumber : anNumbers)
            strEntry += ":" + std::to_string(nNumber);
        HookLogC::Add(strEntry);
        // The action is copied first, so it may change m_oActions while it runs. Looking up a hook
        // without an action adds an empty one, which is skipped.
        if (const GUI::ActionT fnAction = m_oActions[strHook])
            fnAction();
    }

private:
    std::string m_strName;
};

class ProbeDialogC : public GUI::DialogC, public ProbeC {
public:
    explicit ProbeDialogC(const std::string& strName) : DialogC(strName), ProbeC(strName) {}

protected:
    void CreateCtrls() override { Hook("Create"); }
    void OnShow() override { Hook("Show"); }
    void UpdateFromModel() override { Hook("Fill"); }
    void UpdateModel() override { Hook("Store"); }
    void OnClose(int nExitCode) override { Hook("Close", {nExitCode}); }
};

// The overrides do not call those of BaseT, so a probe does nothing in its hooks but log and run
// its action.
template <class BaseT>
class ProbeControllerBaseC : public BaseT, public ProbeC {
public:
    explicit ProbeControllerBaseC(const std::string& strName) : ProbeC(strName) { this->SetTitle(strName); }

protected:
    void OnInitialize() override { Hook("Init"); }
    void OnActivate() override { Hook("Activate"); }
    void OnEnter() override { Hook("Enter"); }
    void OnResume() override { Hook("Resume"); }
    void OnSuspend() override { Hook("Suspend"); }
    void OnLeave(int nExitCode) override { Hook("Leave", {nExitCode}); }
    void OnControllerClosed(int nId, int nExitCode) override { Hook("Closed", {nId, nExitCode}); }
    void OnDialogClosed(int nId, int nExitCode) override { Hook("DialogClosed", {nId, nExitCode}); }
    bool CanClose(bool bAsked) override
    {
        // The hook runs before the answer is read, so its action may still set m_bMayClose, for
        // instance from a question to the user.
        Hook("Ask", {bAsked});
        return m_bMayClose;
    }
};

using ProbeControllerC = ProbeControllerBaseC<GUI::ControllerC>;
using ProbeTabbedC = ProbeControllerBaseC<GUI::TabbedControllerC>;
using ProbeApplicationC = ProbeControllerBaseC<GUI::ApplicationC>;

/// A running application "App" with an empty dialog, and a surveyor who gives messages the inputs queued for them.
class ScreenFixtureC : public testing::Test, private GUI::FrontEndI {
protected:
    ScreenFixtureC()
    {
        // The front end has to be in place before the application starts and may present a screen.
        Desktop().SetFrontEnd(this);
        auto poApplication = std::make_unique<ProbeApplicationC>("App");
        // The application is handed over below, so the plain pointers are taken while it is still
        // at hand.
        m_poApp = poApplication.get();
        m_poPage = &m_poApp->MakeDialog(0);
        GUI::StartApplication(std::move(poApplication));
        // Takes the start hooks of App out of the log, so a test begins with an empty one.
        Settle();
    }

    ~ScreenFixtureC() override
    {
        // The applications go while the fixture and its members still exist; after that the
        // desktop must let go of the pointer to the fixture.
        Desktop().Shutdown();
        Desktop().SetFrontEnd(nullptr);
        // An input left over means that a message the test expected never asked for it.
        EXPECT_TRUE(m_aInputs.empty());
        // Taken after the shutdown, so that assertions failing during it are reported as well.
        for (const UTL::AssertionC& oFailed : m_oAssertions.Take())
            ADD_FAILURE() << oFailed.strFile << ':' << oFailed.nLine << ": " << oFailed.strExpression;
    }

    static GUI::DesktopC& Desktop() { return GUI::DesktopC::Instance(); }
    static GUI::ScreenC Screen() { return Desktop().BuildScreen(); }

    /// Each of these returns to the loop, and gives the hooks that ran since the last.
    static std::string Settle()
    {
        Desktop().Settle();
        return HookLogC::Take();
    }
    static std::string Send(const GUI::InputC& oInput)
    {
        // An input that is not accepted fails the test; a key that is expected to do nothing goes
        // to PressKey of the desktop instead.
        EXPECT_TRUE(Desktop().Deliver(oInput));
        return Settle();
    }
    static std::string Press(int nPosition) { return Send(Key(nPosition)); }
    static std::string Back() { return Send({GUI::InputC::IK_Back}); }
    static std::string Type(int nHandle, const char* szText)
    {
        return Send({.eKind = GUI::InputC::IK_SetValue, .nHandle = nHandle, .strText = szText});
    }

    static GUI::InputC Key(int nPosition) { return {.eKind = GUI::InputC::IK_FunctionKey, .nIndex = nPosition}; }

    /// With an empty main dialog.
    static ProbeControllerC& AddChild(GUI::ControllerC& oParent, int nId, const std::string& strName)
    {
        // The id must not belong to a running child, as AddController then returns null.
        ProbeControllerC& oChild = *oParent.AddController(nId, std::make_unique<ProbeControllerC>(strName));
        oChild.MakeDialog(0);
        return oChild;
    }
    static ProbeControllerC& RunChild(GUI::ControllerC& oParent, int nId, const std::string& strName)
    {
        ProbeControllerC& oChild = AddChild(oParent, nId, strName);
        oParent.SetActiveController(nId);
        // Drops the start hooks, so the log begins with what the test does to the running child.
        Settle();
        return oChild;
    }

    TST::DataDirectoryC m_oData;
    UTL::AssertionCaptureC m_oAssertions;
    // Owned by the desktop, and no longer valid once a test has ended the application.
    ProbeApplicationC* m_poApp;
    GUI::DialogC* m_poPage;
    // Answers for messages, taken from the front; inputs sent through Send do not pass through
    // here.
    std::deque<GUI::InputC> m_aInputs;
    std::vector<GUI::ScreenC> m_aPresented;
    bool m_bCancelPressed = false;

private:
    void Present(GUI::ScreenC oScreen) override { m_aPresented.push_back(std::move(oScreen)); }
    bool PollCancel() override { return m_bCancelPressed; }

    // Ignores the timeout and answers at once, so no test waits for real time to pass.
    GUI::InputC NextInput(int /*nTimeoutMs*/) override
    {
        if (m_aInputs.empty()) {
            ADD_FAILURE() << "the loop waits for an input that the test does not give";
            // A quit gives the waiting loop a way to end; without an answer the test would hang
            // instead of failing.
            return {GUI::InputC::IK_Quit};
        }
        GUI::InputC oInput = std::move(m_aInputs.front());
        m_aInputs.pop_front();
        return oInput;
    }
};
