#pragma once

#include "GUI_Application.hpp"

namespace QAF {

/// Decides whether a command or an application may run now.
class ExecuteTesterI {
public:
    virtual ~ExecuteTesterI() = default;

    /// Must not act: it is asked whenever the command is offered.
    virtual bool CanExecute() const = 0;

    int GetCommandId() const { return m_nCommandId; }
    void SetCommandId(int nId) { m_nCommandId = nId; }

private:
    int m_nCommandId = 0;
};

/// Lets everything run.
class DefaultExecuteTesterC : public ExecuteTesterI {
public:
    bool CanExecute() const override { return true; }
};

using ApplicationMakerT = std::function<std::unique_ptr<GUI::ApplicationC>()>;

/// Asks the tester, makes the application and starts it on top of the others, without waiting for its end. An
/// application that has no number of its own gets this one.
bool RunApplication(const ApplicationMakerT& fnMake, ExecuteTesterI& oTester, int nNumber);

/// Names the settings whose stored values could not be used and took their defaults (`CPI::ConfigSetArchiveC::
/// ReadChecked`) since it was last called. Each start does so over the application's first screen.
void SayResetSettings();

/// Forgets the settings noted since the start was said; an application's end does so.
void ForgetLateResets();

/// The whole of a start function, which answers 1 if the application was started and else 0:
///
///     extern "C" int Start10160(int, int) { return QAF::RunApplication<THP::THPApplicationC>(10160); }
template <class ApplicationT, class TesterT = DefaultExecuteTesterC>
int RunApplication(int nNumber)
{
    TesterT oTester;
    return RunApplication([] { return std::make_unique<ApplicationT>(); }, oTester, nNumber) ? 1 : 0;
}

/// Whether the newest application runs on top of another one. The home menu and its entries do not count.
bool IsRunningOverApplication();

} // namespace QAF
