/*
 * Assembles the settings pages of a stakeout and carries shared settings from one sensor's model
 * to another's. The pages work on one model; F1 commits them, and closes only if an orientation
 * that needs a reference has one. A merger observes its source model, and copies the shared part
 * into the target controller's model, which that controller then stores.
 */
#include "Config/STO_ConfigController.hpp"

#include "GUI_Gui.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"

namespace STO {
namespace {

constexpr int MSG_OrientationMissing = 5205;
// Counts from 0 in the order of the `AddPage` calls: general 0, checks 1, heights 2, this one 3.
// It must change if a page is put in before it.
constexpr int PAGE_VisualAudio = 3;

} // namespace

ConfigControllerC::ConfigControllerC(ConfigModelC* poModel) : AppConfigControllerC(poModel)
{
    LoadOnce();
}

void ConfigControllerC::OnInitialize()
{
    ConfigModelC& oConfig = GetStakeConfig();
    AddPage(CreateGeneralPage(), TT_SO_GENERAL);
    AddPage(std::make_unique<ChecksPageDialogC>(oConfig), TT_SO_CHECKS);
    AddPage(std::make_unique<HeightsPageDialogC>(oConfig), TT_SO_HEIGHTS);
    m_poVisualAudioPage =
        AddPage(std::make_unique<VisualAudioPageDialogC>(oConfig, GetOrientations()), TT_SO_VISUAL_AUDIO);
    AddPage(std::make_unique<QAF::AppConfigLogPageC>(&oConfig), TT_SO_LOG);
}

std::unique_ptr<GeneralPageDialogC> ConfigControllerC::CreateGeneralPage() const
{
    return std::make_unique<GeneralPageDialogC>(GetStakeConfig());
}

std::vector<GUI::ChoiceC> ConfigControllerC::GetJobOrientations()
{
    return {{V_SO_TO_LAST_POINT, ORI_LastPoint},
            {V_SO_TO_STAKE_POINT, ORI_StakePoint},
            {V_SO_TO_STORE_POINT, ORI_StorePoint},
            {V_SO_TO_STAKE_LINE, ORI_StakeLine},
            {V_SO_TO_STORE_LINE, ORI_StoreLine}};
}

void ConfigControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    // Read after `Commit`, so that the test sees what was just entered. An orientation without a
    // reference member passes at once; one with a member passes only if its reference is not
    // empty.
    const SettingsC& oSettings = GetStakeConfig().GetSettings();
    if (!SettingsC::GetReferenceMember(oSettings.eOrientation) || !oSettings.GetOrientationReference().IsEmpty()) {
        Close(EC_KEY_CONT);
        return;
    }
    ShowOrientationMissing(oSettings);
    if (SetActivePage(PAGE_VisualAudio))
        m_poVisualAudioPage->FocusReference();
}

void ShowOrientationMissing(const SettingsC& oSettings)
{
    const UTL::TextC& oMissing = oSettings.IsOrientedToLine() ? V_SO_REFERENCE_LINE : V_SO_KNOWN_POINT;
    GUI::ShowWarning(UTL::Format(M_SO_NO_ORIENTATION, oMissing), MSG_OrientationMissing);
}

ConfigMergerC::ConfigMergerC(const ConfigModelC& oSource, ConfigControllerC& oTarget)
    : m_oSource(oSource), m_oTarget(oTarget)
{
    m_oSourceObserver.Attach(oSource.GetSubject());
}

void ConfigMergerC::Merge()
{
    ConfigModelC& oTarget = m_oTarget.GetStakeConfig();
    SettingsC oMerged = oTarget.GetSettings();
    oMerged.TakeShared(m_oSource.GetSettings());
    // Equal settings are neither set nor stored. With a merger in each direction, this also ends
    // the exchange once both sides agree.
    if (oMerged == oTarget.GetSettings())
        return;
    oTarget.SetSettings(oMerged);
    m_oTarget.StoreConfigData();
}

} // namespace STO
