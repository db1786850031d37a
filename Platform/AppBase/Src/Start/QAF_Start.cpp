#include "Start/QAF_Start.hpp"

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
    ~StartMarkC() override { --GetRunningCount(); }

    void OnOwnerActivated() override {}
    void OnOwnerDeactivated() override {}
};

} // namespace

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
    return GUI::StartApplication(std::move(poApplication));
}

bool IsRunningOverApplication()
{
    return GetRunningCount() > 1;
}

} // namespace QAF
