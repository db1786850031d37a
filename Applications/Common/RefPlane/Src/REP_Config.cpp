#include "REP_Config.hpp"

namespace REP {

namespace {

UTL::RefPtrC<ConfigModelC>& LastUsed()
{
    static UTL::RefPtrC<ConfigModelC> s_poModel;
    return s_poModel;
}

} // namespace

ConfigModelC* GetLastUsedConfigModel()
{
    return LastUsed().get();
}

void SetLastUsedConfigModel(ConfigModelC* poModel)
{
    LastUsed() = UTL::RefPtrC<ConfigModelC>(poModel);
}

} // namespace REP
