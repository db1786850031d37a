/*
 * Factories enter one shared list as they are constructed and leave it as they are destroyed.
 * Creating a controller searches that list by number, newest first, and asks the host to load what
 * is missing.
 */
#include "Start/QAF_ControllerFactory.hpp"

#include "Start/QAF_Platform.hpp"
#include "Start/QAF_Registry.hpp"

namespace QAF {

namespace {

std::vector<ControllerFactoryI*>& GetFactories()
{
    // Built at the first call, so a factory that is a static object in another source file can
    // register whatever the order of static initialisation.
    static std::vector<ControllerFactoryI*> s_apoFactories;
    return s_apoFactories;
}

const ControllerFactoryI* FindFactory(int nId)
{
    return FindNewest(GetFactories(), [nId](const ControllerFactoryI& oFactory) { return oFactory.GetId() == nId; });
}

} // namespace

ControllerFactoryI::ControllerFactoryI(int nId) : m_nId(nId)
{
    GetFactories().push_back(this);
}

ControllerFactoryI::~ControllerFactoryI()
{
    std::erase(GetFactories(), this);
}

std::unique_ptr<GUI::ControllerC> CreateController(int nId)
{
    // The search runs again after the load because loading may have registered the factory; with
    // no match even then, the result is null.
    if (ApplicationHostI* poHost = PlatformC::GetHost(); poHost && !FindFactory(nId))
        poHost->LoadController(nId);
    const ControllerFactoryI* poFactory = FindFactory(nId);
    return poFactory ? poFactory->Create() : nullptr;
}

} // namespace QAF
