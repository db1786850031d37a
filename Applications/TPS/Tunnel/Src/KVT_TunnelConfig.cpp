/*
 * Connects the tunnel application to the shared KVX framework. TunnelConfiguratorC registers the
 * configuration and its models when it is built and removes them when it is destroyed. In between,
 * TunnelConfigC creates the controllers, choosing those for measuring and extras by the active
 * method. The menus offer the same method ids, and the panel classes supply matching titles and
 * counts.
 */
#include "KVT_TunnelConfig.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "KVT_AngularLimitsGUI.hpp"
#include "KVT_Define.hpp"
#include "KVT_Ids.hpp"
#include "KVT_MeasController.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Scan.hpp"
#include "KVT_ScanModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfigController.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVT_TunnelLayer.hpp"
#include "KVX_Active.hpp"
#include "RSC_Pictures.hpp"
#include "Shell/KVX_JobComboLine.hpp"
#include "UTL_Verify.hpp"

namespace KVT {

std::unique_ptr<GUI::ComboLineCtrlC> TunnelJobConfig::CreateJobComboLine() const
{
    return std::make_unique<KVX::JobComboLineC>(KVT_DbAppl, P_KVT_TUNNEL_JOB_TOK);
}

// The ids offered here are the ones that GetTitle and CreateMeasController switch on. A new entry
// needs a case in both, or it gets a general title and no measuring controller.
StakeMenuConfigC::StakeMenuConfigC()
    : MenuConfigC({{SO_StakeFace, L_KVT_STAKE_FACE_TOK, L_KVT_STAKE_FACE_DESC, RSC::PIC_TunnelStake},
                   {SO_StakeProfile, L_KVT_STAKE_PROFILE_TOK, L_KVT_STAKE_PROFILE_DESC, RSC::PIC_TunnelStake}})
{
}

CheckMenuConfigC::CheckMenuConfigC()
    : MenuConfigC({{SO_CheckProfile, L_KVT_CHECK_PROFILE_TOK, L_KVT_CHECK_PROFILE_DESC, RSC::PIC_TunnelCheck},
                   {SO_ScanProfile, L_KVT_SCAN_PROFILE_TOK, L_KVT_SCAN_PROFILE_DESC, RSC::PIC_TunnelCheck}})
{
}

StringC PanelInfoC::GetTitle(int nPanel) const
{
    // This relies on the configuration panel ids lying in one unbroken range. A panel id placed
    // between these two takes this title.
    if (nPanel >= KVX::DLG_RC_Tabbed && nPanel <= KVX::DLG_RC_Extension)
        return TT_KVT_TUNNEL_CONFIG_TOK;
    switch (nPanel) {
    case KVX::DLG_MeasTabbed:
    case KVX::DLG_MeasGeneral:
    case KVX::DLG_MeasStake:
    case KVX::DLG_MeasInfo:
    case KVX::DLG_MeasMap:
    case KVX::DLG_MeasDisplayMask:
    case KVX::DLG_Define:
        switch (KVX::ActiveMethodId()) {
        case SO_StakeFace: return L_KVT_STAKE_FACE_TOK;
        case SO_StakeProfile: return L_KVT_STAKE_PROFILE_TOK;
        case SO_CheckProfile: return L_KVT_CHECK_PROFILE_TOK;
        case SO_ScanProfile: return L_KVT_SCAN_PROFILE_TOK;
        // With no known method active, the title depends only on whether the user is checking or
        // staking.
        default: return KVX::IsChecking() ? TT_KVT_CHECK_TUNNEL_TOK : TT_KVT_STAKE_TUNNEL_TOK;
        }
    case KVX::DLG_JobSelection: return KVX::IsChecking() ? TT_KVT_CHECK_TUNNEL_TOK : TT_KVT_STAKE_TUNNEL_TOK;
    case KVX::DLG_TaskMgmt: return TT_KVT_TUNNEL_TASKS_TOK;
    case KVX::DLG_JobMgmtPcCard:
    case KVX::DLG_JobMgmtLocalMem:
    case KVX::DLG_JobMgmtSDCard:
    case KVX::DLG_JobMgmtUSB: return TT_KVT_TUNNEL_JOBS_TOK;
    case KVX::DLG_ExtraMenu:
        switch (KVX::ActiveMethodId()) {
        case SO_StakeFace: return TT_KVT_EXTRAS_FACE_TOK;
        case SO_StakeProfile: return TT_KVT_EXTRAS_PROFILE_TOK;
        // Covers whatever is not one of the two stakeout methods, not just SO_ScanProfile.
        default: return TT_KVT_EXTRAS_SCAN_TOK;
        }
    default: return KVX::PanelInfoC::GetTitle(nPanel);
    }
}

StringC TunnelPanelInfoViewEditC::GetStringlineCountTitle() const
{
    return P_KVT_PROFILE_COUNT_TOK;
}

// Reports one less than the base class counts, so 4 becomes 3. Zero is handled apart because the
// unsigned subtraction would wrap to a huge number.
std::size_t TunnelPanelInfoViewEditC::GetElementCount(const KSN::LayerC* poLayer) const
{
    const std::size_t nLines = KVX::PanelInfoViewEditC::GetElementCount(poLayer);
    return nLines > 0 ? nLines - 1 : 0;
}

TunnelConfigC::TunnelConfigC()
    : m_poMethods(std::make_unique<TunnelSetoutMethodContainerC>()), m_poLoader(std::make_unique<TunnelLoaderC>())
{
}

// Defined here, where the method container and the loader are complete types, as deleting them
// requires.
TunnelConfigC::~TunnelConfigC() = default;

int TunnelConfigC::GetConfigId() const
{
    return KVT_DbAppl;
}

// The ids returned must be ones that TunnelConfiguratorC registers. Other kinds go to VERIFY and
// yield 0.
int TunnelConfigC::GetModelId(ModelKindT eKind) const
{
    switch (eKind) {
    case MODELKIND_Settings: return MODEL_TunnelConfiguration;
    case MODELKIND_ObjectWizard: return MODEL_TunnelObjectWizard;
    default: VERIFY(false); return 0;
    }
}

// Staking and checking share one controller, and scanning has its own. An unknown method gives
// null, which the caller has to expect.
std::unique_ptr<GUI::ControllerC> TunnelConfigC::CreateMeasController()
{
    switch (KVX::ActiveMethodId()) {
    case SO_StakeFace:
    case SO_StakeProfile:
    case SO_CheckProfile: return std::make_unique<TunnelMeasControllerC>();
    case SO_ScanProfile: return std::make_unique<ScanMeasCtrlC>();
    default: VERIFY(false); return nullptr;
    }
}

// Null means that there is no extra page. One exists only while scanning with scan task 1, and
// only if both the tunnel wizard and the scan model are there; the model is not used before that
// test.
std::unique_ptr<GUI::ControllerC> TunnelConfigC::CreateExtraController()
{
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    ScanModelC* poModel = ActiveScanModel();
    if (KVX::ActiveMethodId() != SO_ScanProfile || !poWizard || poWizard->GetScanTask() != 1 || !poModel)
        return nullptr;
    return std::make_unique<AngularLimitisCtrlC>(poModel->GetAngularLimitsModel());
}

std::unique_ptr<GUI::ControllerC> TunnelConfigC::CreateConfigurationController()
{
    return std::make_unique<TunnelConfigControllerC>();
}

std::unique_ptr<GUI::ControllerC> TunnelConfigC::CreateDefineController()
{
    return std::make_unique<TunnelDefineControllerC>();
}

// The calls stand inside VERIFY, so it must evaluate its argument in every build. No pointer to
// the models is kept here, and the destructor finds them by id, so each model added needs its own
// removal there.
TunnelConfiguratorC::TunnelConfiguratorC()
{
    VERIFY(KVX::ConfigContainerC::Instance()->AddConfig(std::make_unique<TunnelConfigC>()));
    KVX::ModelManagerC& oModels = *KVX::ModelManagerC::Instance();
    VERIFY(oModels.AddModel(new TunnelConfigModelC, MODEL_TunnelConfiguration));
    VERIFY(oModels.AddModel(new TunnelObjectWizardModelC, MODEL_TunnelObjectWizard));
    VERIFY(oModels.AddModel(new ScanModelC, MODEL_TunnelScan));
    VERIFY(oModels.AddModel(new CheckModelC, MODEL_TunnelCheck));
    VERIFY(oModels.AddModel(new StakeModelC, MODEL_TunnelStakeout));
}

TunnelConfiguratorC::~TunnelConfiguratorC()
{
    // Takes everything down in the reverse order of the constructor, so the configuration goes
    // last, after the models whose ids it hands out.
    KVX::ModelManagerC& oModels = *KVX::ModelManagerC::Instance();
    VERIFY(oModels.RemoveModel(MODEL_TunnelStakeout));
    VERIFY(oModels.RemoveModel(MODEL_TunnelCheck));
    VERIFY(oModels.RemoveModel(MODEL_TunnelScan));
    VERIFY(oModels.RemoveModel(MODEL_TunnelObjectWizard));
    VERIFY(oModels.RemoveModel(MODEL_TunnelConfiguration));
    VERIFY(KVX::ConfigContainerC::Instance()->DestroyConfig(KVT_DbAppl));
}

} // namespace KVT
