#include "Start/QAF_Start.hpp"

#include <list>

namespace QAF {

namespace {

std::list<int>& GetStartNumbers()
{
    static std::list<int> s_anNumbers;
    return s_anNumbers;
}

/// Lists a start number for as long as its application exists.
class StartMarkC : public GUI::ActivateListenerI {
public:
    explicit StartMarkC(int nNumber) : m_itNumber(GetStartNumbers().insert(GetStartNumbers().end(), nNumber)) {}
    ~StartMarkC() override { GetStartNumbers().erase(m_itNumber); }

    void OnOwnerActivated() override {}
    void OnOwnerDeactivated() override {}

private:
    std::list<int>::iterator m_itNumber;
};

} // namespace

bool RunApplication(const ApplicationMakerT& fnMake, ExecuteTesterI& oTester, int nNumber)
{
    oTester.SetCommandId(nNumber);
    if (!oTester.CanExecute())
        return false;

    auto poMark = std::make_unique<StartMarkC>(nNumber);
    std::unique_ptr<GUI::ApplicationC> poApplication = fnMake();
    poApplication->AddActivateListener(std::move(poMark));
    if (poApplication->GetApplicationNumber() == 0)
        poApplication->SetApplicationNumber(nNumber);
    return GUI::StartApplication(std::move(poApplication));
}

bool IsRunningOverApplication()
{
    return GetStartNumbers().size() > 1;
}

} // namespace QAF
