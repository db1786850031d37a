/*
 * Puts the road configuration together and registers it with the models it works on. RoadConfigC
 * builds its menus, methods, panel infos and loader once, and creates controllers on request.
 * RoadConfiguratorC frames the lifetime: its constructor adds the models, AddConfig hands over the
 * configuration, and its destructor takes everything down again.
 */
#include "Shell/KVX_RoadConfig.hpp"

#include "Config/KVX_MenuConfig.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "Define/KVX_RoadDefineController.hpp"
#include "KVX_Active.hpp"
#include "KVX_Texts.hpp"
#include "Methods/KVX_RoadMenuConfig.hpp"
#include "Methods/KVX_RoadSetoutMethodContainer.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Settings/KVX_RoadConfigController.hpp"
#include "Shell/KVX_JobComboLine.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

std::unique_ptr<GUI::ComboLineCtrlC> RoadJobConfigC::CreateJobComboLine() const
{
    return std::make_unique<JobComboLineC>(ODM::DbApplicationC::AT_Corvane, P_KVX_ROAD_JOB_TOK);
}

RoadConfigC::RoadConfigC()
    : m_poStakeMenu(std::make_unique<RoadStakeMenuConfigC>()), m_poCheckMenu(std::make_unique<RoadCheckMenuConfigC>()),
      m_poMethods(std::make_unique<RoadSetoutMethodContainerC>()), m_poPanelInfo(std::make_unique<PanelInfoC>()),
      m_poPanelInfoViewEdit(std::make_unique<PanelInfoViewEditC>()), m_poLoader(std::make_unique<RoadLoaderC>())
{
}

RoadConfigC::~RoadConfigC() = default;

int RoadConfigC::GetConfigId() const
{
    return ODM::DbApplicationC::AT_Corvane;
}

// Any kind other than settings leads to the object wizard model. Both ids are the ones under which
// RoadConfiguratorC registers its models.
int RoadConfigC::GetModelId(ModelKindT eKind) const
{
    return eKind == MODELKIND_Settings ? MODEL_RoadConfig : MODEL_ObjectWizard;
}

std::unique_ptr<GUI::ControllerC> RoadConfigC::CreateConfigurationController()
{
    return std::make_unique<RoadConfigControllerC>();
}

// The method is read at the time of the call, so it must be active before the controller is
// requested.
std::unique_ptr<GUI::ControllerC> RoadConfigC::CreateDefineController()
{
    if (IsSingleLineMethod(ActiveMethodId()))
        return std::make_unique<RoadDefineTabbedControllerC>();
    return std::make_unique<RoadDefineControllerC>();
}

RoadConfiguratorC::RoadConfiguratorC()
{
    VERIFY(ModelManagerC::Instance()->AddModel(new RoadConfigModelC, MODEL_RoadConfig));
    VERIFY(ModelManagerC::Instance()->AddModel(new ObjectWizardModelC, MODEL_ObjectWizard));
}

// Models go in the reverse order of their registration. The two singletons are destroyed last
// because the calls before that still go through them.
RoadConfiguratorC::~RoadConfiguratorC()
{
    VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_ObjectWizard));
    VERIFY(ModelManagerC::Instance()->RemoveModel(MODEL_RoadConfig));
    VERIFY(ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane));
    ModelManagerC::DestroyInstance();
    ConfigContainerC::DestroyInstance();
}

// Ownership passes to the container. The destructor later destroys the configuration by
// AT_Corvane, the id that GetConfigId returns.
void RoadConfiguratorC::AddConfig(std::unique_ptr<RoadConfigC> poConfig)
{
    VERIFY(ConfigContainerC::Instance()->AddConfig(std::move(poConfig)));
}

} // namespace KVX
