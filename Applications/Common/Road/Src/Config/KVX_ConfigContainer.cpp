/*
 * Holds the configurations and answers what is active now. The container owns each ConfigI and
 * keeps two ids, one for the active configuration and one for job management. The getters for the
 * setout method, its info page and its setout model follow the chain down from the active
 * configuration and give null where a link is missing, so they can be called before anything is
 * set up. The models themselves live in ModelManagerC; a configuration is asked only for their
 * ids.
 */
#include "Config/KVX_ConfigContainer.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Controller.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr std::size_t MOST_CONFIGS = 5;

ConfigContainerC* g_poInstance = nullptr;

} // namespace

ConfigI::~ConfigI() = default;

std::unique_ptr<GUI::ControllerC> ConfigI::CreateDefineController()
{
    return nullptr;
}

std::unique_ptr<GUI::ControllerC> ConfigI::CreateExtraController()
{
    return nullptr;
}

ConfigContainerC* ConfigContainerC::Instance()
{
    if (!g_poInstance)
        g_poInstance = new ConfigContainerC;
    return g_poInstance;
}

// The pointer is cleared before the destructor runs. A later Instance call builds a new container,
// and pointers taken from the old one are dead.
void ConfigContainerC::DestroyInstance()
{
    delete std::exchange(g_poInstance, nullptr);
}

// Takes ownership in any case: a refused configuration is destroyed with the parameter. Refused
// are null, an id already held and a sixth configuration, as 5 < 5 fails. The one added last
// becomes active.
bool ConfigContainerC::AddConfig(std::unique_ptr<ConfigI> poConfig)
{
    if (!poConfig || GetConfig(poConfig->GetConfigId()) || !VERIFY(GetConfigCount() < MOST_CONFIGS))
        return false;
    // Read before the move, which leaves poConfig null.
    m_nActiveId = poConfig->GetConfigId();
    m_apoConfigs.push_back(std::move(poConfig));
    return true;
}

// Ownership goes back to the caller. The pointer is moved out first because erase would destroy
// the configuration with its slot.
std::unique_ptr<ConfigI> ConfigContainerC::RemoveConfig(int nConfigId)
{
    const auto itConfig = std::ranges::find(m_apoConfigs, nConfigId, &ConfigI::GetConfigId);
    if (itConfig == m_apoConfigs.end())
        return nullptr;
    std::unique_ptr<ConfigI> poConfig = std::move(*itConfig);
    m_apoConfigs.erase(itConfig);
    return poConfig;
}

ConfigI* ConfigContainerC::GetConfigByIndex(std::size_t nIndex) const
{
    return nIndex < GetConfigCount() ? m_apoConfigs[nIndex].get() : nullptr;
}

ConfigI* ConfigContainerC::GetConfig(int nConfigId) const
{
    const auto itConfig = std::ranges::find(m_apoConfigs, nConfigId, &ConfigI::GetConfigId);
    return itConfig == m_apoConfigs.end() ? nullptr : itConfig->get();
}

bool ConfigContainerC::SetActiveConfig(int nConfigId)
{
    if (!GetConfig(nConfigId))
        return false;
    m_nActiveId = nConfigId;
    return true;
}

bool ConfigContainerC::SetActiveJobMgmtConfig(int nConfigId)
{
    if (!GetConfig(nConfigId))
        return false;
    m_nJobMgmtId = nConfigId;
    return true;
}

// The job management configuration steps in only when no configuration is active.
template <class ModelT>
ModelT* ConfigContainerC::GetActiveModel(ConfigI::ModelKindT eKind) const
{
    const ConfigI* poConfig = GetActiveConfig() ? GetActiveConfig() : GetActiveJobMgmtConfig();
    return poConfig ? ModelManagerC::Instance()->GetModelAs<ModelT>(poConfig->GetModelId(eKind)) : nullptr;
}

RoadConfigModelC* ConfigContainerC::GetActiveRoadConfigModel() const
{
    return GetActiveModel<RoadConfigModelC>(ConfigI::MODELKIND_Settings);
}

ObjectWizardModelC* ConfigContainerC::GetActiveObjectWizardModel() const
{
    return GetActiveModel<ObjectWizardModelC>(ConfigI::MODELKIND_ObjectWizard);
}

SetoutMethodI* ConfigContainerC::GetActiveSetoutMethod() const
{
    ConfigI* poConfig = GetActiveConfig();
    const SetoutMethodContainerC* poMethods = poConfig ? poConfig->GetSetoutMethodContainer() : nullptr;
    return poMethods ? poMethods->GetActiveSetoutMethod() : nullptr;
}

int ConfigContainerC::GetActiveSetoutMethodId() const
{
    const SetoutMethodI* poMethod = GetActiveSetoutMethod();
    return poMethod ? poMethod->GetMethodId() : SO_None;
}

InfoPageConfigC* ConfigContainerC::GetActiveInfoPageConfig() const
{
    const SetoutMethodI* poMethod = GetActiveSetoutMethod();
    return poMethod ? poMethod->GetInfoPageConfig() : nullptr;
}

SetoutModelC* ConfigContainerC::GetActiveSetoutModel() const
{
    const SetoutMethodI* poMethod = GetActiveSetoutMethod();
    return poMethod ? poMethod->GetSetoutModel() : nullptr;
}

} // namespace KVX
