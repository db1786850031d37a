/*
 * Keeps the settings of the application: it reads and writes them as a config set and edits them
 * on a parameters page. The controller creates the model and loads it at once, and the model
 * registers itself as the last used one, which the rest of the application can ask for.
 * ReadConfigSet and WriteConfigSet must handle the same fields in the same order.
 */
#include "REP_Config.hpp"

#include "GUI_Dialog.hpp"
#include "QAF_Texts.hpp"
#include "REP_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Settings/QAF_DisplayMask.hpp"

namespace REP {

namespace {

constexpr int CONFIG_SET = 0;
constexpr std::uint32_t CONFIG_VERSION = 2;
constexpr double MAX_LIMIT = 100.0;
/// What a first run starts with.
constexpr double DEFAULT_LIMIT = 0.3;

// The static pointer shares ownership of the model, which is why the settings outlive the
// controller that loaded them. It is null until a first model is made or set.
UTL::RefPtrC<ConfigModelC>& LastUsed()
{
    static UTL::RefPtrC<ConfigModelC> s_poModel;
    return s_poModel;
}

} // namespace

ConfigModelC::ConfigModelC() : AppConfigModelC(APPLICATION, CONFIG_SET, CONFIG_VERSION, T_REFERENCE_PLANE)
{
    // Each new model takes the place of the last used one, so opening the settings again also
    // changes what GetLastUsedConfigModel returns.
    SetLastUsedConfigModel(this);
}

ConfigModelC* GetLastUsedConfigModel()
{
    return LastUsed().get();
}

void SetLastUsedConfigModel(ConfigModelC* poModel)
{
    LastUsed() = UTL::RefPtrC<ConfigModelC>(poModel);
}

ConfigControllerC::ConfigControllerC() : AppConfigControllerC(new ConfigModelC)
{
    SetTitle(TT_SETTINGS);
    LoadConfigData();
}

void ConfigControllerC::OnInitialize()
{
    AddPage(std::make_unique<ParamsDialogC>(*GetModel()), TT_PARAMETERS)->SetHelpId(HLP_Settings);
    AddPage(std::make_unique<QAF::AppConfigLogPageC>(GetModel()), QAF::TT_LOG_TOK);
    AppConfigControllerC::OnInitialize();
}

void ConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    AppConfigControllerC::ReadConfigSet(nSet, poArchive);
    ConfigModelC& oConfig = *GetModel();
    // Without an archive there is nothing stored yet, and each field gets its default here.
    if (!poArchive) {
        oConfig.m_bRedLaser = false;
        oConfig.m_dPlaneDefDist = DEFAULT_LIMIT;
        oConfig.m_dFaceScanDist = DEFAULT_LIMIT;
        oConfig.m_dReservedDist = DEFAULT_LIMIT;
        oConfig.m_bUseLocalCoordSys = false;
        return;
    }
    oConfig.m_bRedLaser = poArchive->ReadBool();
    // What the page takes; a stored limit beyond takes its default, and the start names it.
    const CPI::ConfigSetArchiveC::AllowedC oLimit{.dLeast = 0.0, .dMost = MAX_LIMIT};
    oConfig.m_dPlaneDefDist = poArchive->ReadChecked(DEFAULT_LIMIT, oLimit, P_PLANE_DEF_LIMIT);
    oConfig.m_dFaceScanDist = poArchive->ReadChecked(DEFAULT_LIMIT, oLimit, P_FACE_SCAN_LIMIT);
    // The value is dropped, but it has to be read: WriteConfigSet puts a long at this place, and
    // skipping it would shift the fields that follow.
    poArchive->ReadLong();
    oConfig.m_dReservedDist = poArchive->ReadDouble(DEFAULT_LIMIT);
    // The version is tested first, so the flag is read only from an archive of the current version
    // 2. An archive of version 1 gives false and no read is tried.
    oConfig.m_bUseLocalCoordSys = poArchive->GetVersionNumber() == CONFIG_VERSION && poArchive->ReadBool();
}

void ConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive)
{
    AppConfigControllerC::WriteConfigSet(nSet, oArchive);
    const ConfigModelC& oConfig = *GetModel();
    oArchive.WriteBool(oConfig.m_bRedLaser);
    oArchive.WriteDouble(oConfig.m_dPlaneDefDist);
    oArchive.WriteDouble(oConfig.m_dFaceScanDist);
    // Fills the place that ReadConfigSet reads and drops.
    oArchive.WriteLong(0);
    oArchive.WriteDouble(oConfig.m_dReservedDist);
    oArchive.WriteBool(oConfig.m_bUseLocalCoordSys);
}

void ParamsDialogC::CreateCtrls()
{
    m_poUseMask = &AddCheckBox(L_USE_DISPLAY_MASK);
    m_poDisplayMaskCtrl = &Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &m_oConfig);
    AddSpacer();
    m_poPlaneDefCtrl = &AddLine(IC_Distance, P_PLANE_DEF_LIMIT).Range(0.0, MAX_LIMIT).Required();
    // Without an active total station the line is not made. UpdateFromModel and UpdateModel
    // therefore test the pointer, and the stored limit stays as it is.
    if (SDI::SystemStateC::Instance().IsActive(SDI::MS_Tps))
        m_poFaceScanCtrl = &AddLine(IC_Distance, P_FACE_SCAN_LIMIT).Range(0.0, MAX_LIMIT).Required();
    AddSpacer();
    m_poLocalCoords = &AddCheckBox(L_LOCAL_COORDS_FOR_NEW);
}

void ParamsDialogC::UpdateFromModel()
{
    m_poUseMask->SetChecked(m_oConfig.HasDspMask());
    m_poDisplayMaskCtrl->SetSelectedName(m_oConfig.GetDspMaskName());
    m_poDisplayMaskCtrl->SetVisible(m_poUseMask->IsChecked());
    m_poPlaneDefCtrl->SetValue(m_oConfig.m_dPlaneDefDist);
    if (m_poFaceScanCtrl)
        m_poFaceScanCtrl->SetValue(m_oConfig.m_dFaceScanDist);
    m_poLocalCoords->SetChecked(m_oConfig.m_bUseLocalCoordSys);
}

void ParamsDialogC::UpdateModel()
{
    // Clearing the tick also drops the mask name, so the choice is not remembered for the next
    // time the box is ticked.
    m_oConfig.SetDspMaskName(m_poUseMask->IsChecked() ? m_poDisplayMaskCtrl->GetSelectedName() : StringC());
    m_oConfig.m_dPlaneDefDist = m_poPlaneDefCtrl->GetValue();
    if (m_poFaceScanCtrl)
        m_oConfig.m_dFaceScanDist = m_poFaceScanCtrl->GetValue();
    m_oConfig.m_bUseLocalCoordSys = m_poLocalCoords->IsChecked();
    m_oConfig.SetChanged();
}

void ParamsDialogC::OnCtrlEvent(int /*nEvent*/, int /*nCtrlId*/)
{
    // Runs on every event of the page, whichever control it came from; setting the same visibility
    // again changes nothing.
    m_poDisplayMaskCtrl->SetVisible(m_poUseMask->IsChecked());
}

} // namespace REP
