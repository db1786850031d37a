/*
 * Plugs rail into the road library. RailConfiguratorC adds the configuration and the two rail
 * models to the library's containers and takes them out again when it is destroyed. RailConfigC
 * then hands out the menus, methods, loader and controllers that make the road screens work on a
 * track, and GetModelId leads to the models by the ids they were added under. The panel info
 * classes replace road titles and labels by rail ones and leave the rest to their base classes.
 */
#include "KVL_Configurator.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "KVL_Define.hpp"
#include "KVL_Layer.hpp"
#include "KVL_RailConfigController.hpp"
#include "KVL_RailConfigModel.hpp"
#include "KVL_SetoutMethod.hpp"
#include "KVL_TaskObjectWizardModel.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "Shell/KVX_JobComboLine.hpp"
#include "UTL_Verify.hpp"

namespace KVL {

std::unique_ptr<GUI::ComboLineCtrlC> RailJobConfig::CreateJobComboLine() const
{
    return std::make_unique<KVX::JobComboLineC>(ODM::DbApplicationC::AT_Rail, P_KVL_RAIL_JOB_TOK);
}

// The first test relies on the order of the panel ids: whatever lies from DLG_RC_Tabbed to
// DLG_RC_Extension gets the settings title, so an unrelated id placed between them would get it as
// well. Panels not named here keep the road's title.
StringC RailPanelInfoC::GetTitle(int nPanel) const
{
    // The settings and each of their pages are rail's, not the road's.
    if (nPanel >= KVX::DLG_RC_Tabbed && nPanel <= KVX::DLG_RC_Extension)
        return TT_KVL_RAIL_CONFIG_TOK;
    switch (nPanel) {
    case KVX::DLG_MeasTabbed:
        return KVX::ActiveMethodId() == SO_CheckTrack ? TT_KVL_CHECK_TRACK_TOK : TT_KVL_STAKE_TRACK_TOK;
    // The pages show the frame's title, which the measurement of a second rail head changes.
    case KVX::DLG_MeasGeneral:
    case KVX::DLG_MeasStake:
    case KVX::DLG_MeasInfo:
    case KVX::DLG_MeasMap:
    case KVX::DLG_MeasDisplayMask: return {};
    case KVX::DLG_ExtraMenu: return TT_KVL_EXTRAS_TOK;
    case KVX::DLG_TaskMgmt: return TT_KVL_TASKS_TOK;
    case KVX::DLG_JobMgmtPcCard:
    case KVX::DLG_JobMgmtLocalMem:
    case KVX::DLG_JobMgmtSDCard:
    case KVX::DLG_JobMgmtUSB: return TT_KVL_RAIL_JOBS_TOK;
    // The same panel serves both applications, so the title follows whether checking or staking is
    // running.
    case KVX::DLG_JobSelection: return KVX::IsChecking() ? TT_KVL_CHECK_JOBS_TOK : TT_KVL_STAKE_JOBS_TOK;
    default: return PanelInfoC::GetTitle(nPanel);
    }
}

namespace {

// The layer viewed or edited, which need not be the one that staking works on.
bool CountsAlongChainageLine(const KSN::LayerC* poLayer)
{
    // The cast gives null for a null layer as well as for one that is not a rail layer; both count
    // as having no chainage line, and the callers then use the road's text.
    const auto* poRail = dynamic_cast<const RailLayerC*>(poLayer);
    return poRail && poRail->HasState(RailLayerC::STATE_ChainageLine);
}

} // namespace

StringC RailPanelInfoViewEditC::GetLayerText(const KSN::LayerC* poLayer) const
{
    return CountsAlongChainageLine(poLayer) ? StringC(P_KVL_CHAINAGE_CL_TOK)
                                            : PanelInfoViewEditC::GetLayerText(poLayer);
}

StringC RailPanelInfoViewEditC::GetChainagePageTitle(const KSN::LayerC* poLayer) const
{
    return CountsAlongChainageLine(poLayer) ? StringC(TT_KVL_CHAINAGE_LINE_PAGE_TOK)
                                            : PanelInfoViewEditC::GetChainagePageTitle(poLayer);
}

RailConfigC::RailConfigC()
    : m_poStakeMenu(std::make_unique<StakeMenuConfigC>()), m_poCheckMenu(std::make_unique<CheckMenuConfigC>()),
      m_poMethods(std::make_unique<RailSetoutMethodContainerC>()), m_poLoader(std::make_unique<RailLoaderC>())
{
}

RailConfigC::~RailConfigC() = default;

int RailConfigC::GetConfigId() const
{
    return ODM::DbApplicationC::AT_Rail;
}

// These ids must match those under which RailConfiguratorC adds the models. A kind without a rail
// model trips the check and gives 0.
int RailConfigC::GetModelId(ModelKindT eKind) const
{
    switch (eKind) {
    case MODELKIND_Settings: return MODEL_RailConfiguration;
    case MODELKIND_ObjectWizard: return MODEL_RailObjectWizard;
    default: VERIFY(false); return 0;
    }
}

// The configuration keeps ownership here and in the getters below, so the pointers are good only
// as long as it lives.
KVX::RoadLoaderC* RailConfigC::GetLoader()
{
    return m_poLoader.get();
}

KVX::SetoutMethodContainerC* RailConfigC::GetSetoutMethodContainer()
{
    return m_poMethods.get();
}

const KVX::MenuConfigC* RailConfigC::GetStakeMenuConfig() const
{
    return m_poStakeMenu.get();
}

const KVX::MenuConfigC* RailConfigC::GetCheckMenuConfig() const
{
    return m_poCheckMenu.get();
}

std::unique_ptr<GUI::ControllerC> RailConfigC::CreateConfigurationController()
{
    return std::make_unique<RailConfigControllerC>();
}

std::unique_ptr<GUI::ControllerC> RailConfigC::CreateDefineController()
{
    return std::make_unique<RailDefineControllerC>();
}

// The calls that do the work stand inside VERIFY, so it must evaluate its argument in every build;
// with a check that compiles away, nothing would be registered. No pointer to the new models is
// kept here: they are reached through the manager by id.
RailConfiguratorC::RailConfiguratorC(std::unique_ptr<RailConfigC> poConfig)
{
    VERIFY(KVX::ConfigContainerC::Instance()->AddConfig(std::move(poConfig)));
    VERIFY(KVX::ModelManagerC::Instance()->AddModel(new RailConfigModelC, MODEL_RailConfiguration));
    VERIFY(KVX::ModelManagerC::Instance()->AddModel(new TaskObjectWizardModelC, MODEL_RailObjectWizard));
}

// Takes things down in the reverse order of the constructor, so the configuration outlasts the
// models that were added after it.
RailConfiguratorC::~RailConfiguratorC()
{
    VERIFY(KVX::ModelManagerC::Instance()->RemoveModel(MODEL_RailObjectWizard));
    VERIFY(KVX::ModelManagerC::Instance()->RemoveModel(MODEL_RailConfiguration));
    VERIFY(KVX::ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Rail));
}

} // namespace KVL
