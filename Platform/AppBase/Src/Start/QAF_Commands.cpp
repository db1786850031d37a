/*
 * Registers commands and runs them by id. A factory joins the shared container when it is
 * constructed and leaves it when destroyed; running a command first asks whether it is available
 * and executable.
 */
#include "Start/QAF_Commands.hpp"

#include "Start/QAF_Platform.hpp"
#include "Start/QAF_Registry.hpp"
#include "Start/QAF_Start.hpp"

namespace QAF {

CommandFactoryI::CommandFactoryI(int nId, const UTL::TextC& oMenuText, RSC::PictureT ePicture)
    : m_nId(nId), m_oMenuText(oMenuText), m_ePicture(ePicture)
{
    // Instance creates the container on first use, so the order in which static factories are
    // constructed does not matter. The container is then complete before such a factory is, and so
    // outlives it for the removal in the destructor.
    CommandFactoryContainerC::Instance()->m_apoFactories.push_back(this);
}

CommandFactoryI::~CommandFactoryI()
{
    std::erase(CommandFactoryContainerC::Instance()->m_apoFactories, this);
}

bool CommandFactoryI::Execute()
{
    // The checks run from left to right, so Run is not reached if either of them fails.
    return IsAvailable() && IsExecutable() && Run();
}

std::unique_ptr<ExecuteTesterI> CommandFactoryI::CreateExecuteTester() const
{
    return std::make_unique<DefaultExecuteTesterC>();
}

bool CommandFactoryI::RunController(std::unique_ptr<GUI::ControllerC> poController) const
{
    if (!poController ||
        !GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController), m_nId)))
        return false;
    // Reached only if the application could be started.
    SayResetSettings();
    return true;
}

bool CommandFactoryI::Test() const
{
    const std::unique_ptr<ExecuteTesterI> poTester = CreateExecuteTester();
    // The tester is used without a null check, so an override of CreateExecuteTester has to return
    // one. It must know the command id before it is asked.
    poTester->SetCommandId(m_nId);
    return poTester->CanExecute();
}

CommandFactoryContainerC* CommandFactoryContainerC::Instance()
{
    static CommandFactoryContainerC s_oInstance;
    return &s_oInstance;
}

CommandFactoryI* CommandFactoryContainerC::GetFactory(int nId) const
{
    return FindNewest(m_apoFactories, [nId](const CommandFactoryI& oFactory) { return oFactory.GetId() == nId; });
}

bool CommandFactoryContainerC::ExecuteCommand(int nId) const
{
    // A registered factory has the final say, even when it refuses. The host is asked only about
    // ids that have no factory, and without a host the result is false.
    if (CommandFactoryI* poFactory = GetFactory(nId))
        return poFactory->Execute();
    ApplicationHostI* poHost = PlatformC::GetHost();
    return poHost && poHost->StartApplication(nId);
}

} // namespace QAF
