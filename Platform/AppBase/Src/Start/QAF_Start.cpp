#include "Start/QAF_Start.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Message.hpp"
#include "QAF_SettingsTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

int& GetRunningCount()
{
    static int s_nRunning = 0;
    return s_nRunning;
}

/// Counts an application for as long as it exists.
class StartMarkC : public GUI::ActivateListenerI {
public:
    StartMarkC() { ++GetRunningCount(); }
    ~StartMarkC() override
    {
        --GetRunningCount();
        ForgetLateResets();
    }

    void OnOwnerActivated() override {}
    void OnOwnerDeactivated() override {}
};

} // namespace

void ForgetLateResets()
{
    // What an application's readers noted after its start was said is no news at the next start: it reads what it
    // needs anew, and its settings page has stored what it showed.
    CPI::ConfigSetArchiveC::TakeReset();
}

bool RunApplication(const ApplicationMakerT& fnMake, ExecuteTesterI& oTester, int nNumber)
{
    oTester.SetCommandId(nNumber);
    if (!oTester.CanExecute())
        return false;

    auto poMark = std::make_unique<StartMarkC>();
    std::unique_ptr<GUI::ApplicationC> poApplication = fnMake();
    poApplication->AddActivateListener(std::move(poMark));
    if (poApplication->GetApplicationNumber() == 0)
        poApplication->SetApplicationNumber(nNumber);
    if (!GUI::StartApplication(std::move(poApplication)))
        return false;
    SayResetSettings();
    return true;
}

void SayResetSettings()
{
    // Over the first screen, once: the settings read since the last start, in their library's load or the start.
    const std::vector<StringC> astrReset = CPI::ConfigSetArchiveC::TakeReset();
    if (!astrReset.empty())
        GUI::ShowWarning(UTL::Format(M_SETTINGS_RESET, UTL::Join(astrReset, ", ")));
}

bool IsRunningOverApplication()
{
    return GetRunningCount() > 1;
}

} // namespace QAF
