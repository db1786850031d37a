/*
 * Loads, edits and stores a configuration set held in a model that the controller and its pages
 * share. Loading takes the values from an archive if its version is accepted, and defaults
 * otherwise. Control events copy single values into the model and mark it as changed. Leaving a
 * changed set with the continue key stores it; other exits, apart from a page change, load the
 * stored values again and so drop the edits.
 */
#include "Settings/QAF_AppConfigController.hpp"

#include "GUI_Application.hpp"
#include "GUI_Message.hpp"
#include "QAF_SettingsTexts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "UTL_Verify.hpp"

namespace QAF {

namespace {

// Goes from the front controller to its active dialog, and from a tabbed frame on to the page
// being shown, then returns the first mask control there. The result is null if there is no
// controller, no dialog or no such control.
const DisplayMaskCtrlC* FindMaskCtrlInFront()
{
    const GUI::ControllerC* poFront = GUI::GetFrontController();
    GUI::DialogC* poDialog = poFront ? poFront->GetActiveDialog() : nullptr;
    if (const auto* poFrame = dynamic_cast<GUI::TabbedDialogC*>(poDialog))
        poDialog = poFrame->GetPage(poFrame->GetActivePage());
    if (!poDialog)
        return nullptr;

    for (const GUI::BaseCtrlC* poCtrl : poDialog->GetCtrls())
        if (const auto* poMaskCtrl = dynamic_cast<const DisplayMaskCtrlC*>(poCtrl))
            return poMaskCtrl;
    return nullptr;
}

} // namespace

AppConfigControllerC::AppConfigControllerC(AppConfigModelC* poModel)
{
    if (poModel)
        SetModel(poModel);
    SetTitle(T_CONFIGURATION);
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F5, K_DEFAULT_TOK);
}

bool AppConfigControllerC::LoadConfigData()
{
    AppConfigModelC* poModel = GetConfigModel();
    if (!VERIFY(poModel))
        return false;

    CPI::ConfigSetArchiveC oArchive(poModel->GetApplicationId(), poModel->GetSetNumber());
    // A failed load gives no version, so a set that cannot be loaded and one with an unaccepted
    // version both lead to a null archive and thus to defaults.
    const std::optional<std::uint32_t> oVersion = oArchive.Load() ? oArchive.GetVersionNumber() : std::nullopt;
    const bool bUsable = oVersion && (*oVersion == poModel->GetVersionNumber() || IsVersionAccepted(*oVersion));
    // The counter belongs to the archive class, not to this archive, so its value means nothing
    // alone; only the difference across the read tells whether a value was reset.
    const unsigned nResetBefore = CPI::ConfigSetArchiveC::GetResetCount();
    ReadConfigSet(poModel->GetSetNumber(), bUsable ? &oArchive : nullptr);
    poModel->SetLoaded();
    // Values that took their defaults count as a change, so that OK stores the sound ones.
    poModel->SetChanged(CPI::ConfigSetArchiveC::GetResetCount() != nResetBefore);
    return true;
}

bool AppConfigControllerC::LoadOnce()
{
    // Without a model this falls through to LoadConfigData, which then returns false.
    return (GetConfigModel() && GetConfigModel()->IsLoaded()) || LoadConfigData();
}

bool AppConfigControllerC::StoreConfigData()
{
    AppConfigModelC* poModel = GetConfigModel();
    if (!VERIFY(poModel))
        return false;

    CPI::ConfigSetArchiveC oArchive(poModel->GetApplicationId(), poModel->GetSetNumber(), poModel->GetVersionNumber());
    WriteConfigSet(poModel->GetSetNumber(), oArchive);
    if (!oArchive.Store()) {
        GUI::ShowError(M_SETTINGS_NOT_STORED);
        return false;
    }
    // Reached only after a successful store. After a failure the changed flag and the noted
    // renames both remain, so the user can try again.
    poModel->SetChanged(false);
    poModel->ForgetRenamedDspMasks();
    return true;
}

// Runs after a reload has brought back the stored mask name. If that mask was renamed in the
// meantime, the stored name is out of date although the edits were dropped, so the present name is
// fetched by index and stored at once.
void AppConfigControllerC::FollowRenamedMask()
{
    AppConfigModelC& oModel = *GetConfigModel();
    const std::optional<int> oIndex = oModel.FindRenamedDspMask(oModel.GetDspMaskName());
    if (!oIndex)
        return;
    oModel.SetDspMaskName(DisplayMaskSetC(oModel).Get(*oIndex).strName);
    StoreConfigData();
}

void AppConfigControllerC::OnF3Pressed()
{
    const DisplayMaskCtrlC* poCtrl = FindMaskCtrlInFront();
    AppConfigModelC* poModel = GetConfigModel();
    // A mask control in front decides by its own selection, even if that leads to no editor. The
    // mask named in the model is used only when there is no such control.
    const bool bEditing =
        poCtrl ? poCtrl->EditSelectedMask() : poModel && EditDisplayMask(*poModel, poModel->GetDspMaskName());
    if (!bEditing)
        GUI::ShowStatus(M_CHOOSE_MASK_TO_EDIT);
}

void AppConfigControllerC::OnF5Pressed()
{
    AppConfigModelC* poModel = GetConfigModel();
    if (!VERIFY(poModel))
        return;
    // A null archive stands for defaults. They go into the model only; OnLeave decides whether
    // they are stored.
    ReadConfigSet(poModel->GetSetNumber(), nullptr);
    poModel->SetChanged();
    GetTabbedDialog()->Refresh();
}

void AppConfigControllerC::ReadConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC* poArchive)
{
    AppConfigModelC& oModel = *GetConfigModel();
    // The archive is read as a plain sequence, so the fields must come in the same order as in
    // WriteConfigSet. Without an archive the strings are emptied and logging goes off first, then
    // SetDefaultValues has the last word.
    oModel.SetDspMaskName(poArchive ? poArchive->ReadString() : StringC());
    oModel.SetLogOn(poArchive && poArchive->ReadBool());
    oModel.SetLogFile(poArchive ? poArchive->ReadString() : StringC());
    oModel.SetFormatFile(poArchive ? poArchive->ReadString() : StringC());
    if (!poArchive)
        oModel.SetDefaultValues();
}

void AppConfigControllerC::WriteConfigSet(int /*nSet*/, CPI::ConfigSetArchiveC& oArchive)
{
    const AppConfigModelC& oModel = *GetConfigModel();
    oArchive.WriteString(oModel.GetDspMaskName());
    oArchive.WriteBool(oModel.IsLogOn());
    oArchive.WriteString(oModel.GetLogFile());
    oArchive.WriteString(oModel.GetFormatFile());
}

void AppConfigControllerC::StoreItemValue(int /*nEvent*/, int nCtrlId)
{
    AppConfigModelC* poModel = GetConfigModel();
    const GUI::BaseCtrlC* poCtrl = GetCtrl(nCtrlId);
    // Controls whose id is no item of the model are passed over.
    if (poModel && poCtrl && poModel->HasItem(nCtrlId))
        VERIFY(poModel->SetItemVal(nCtrlId, poCtrl->GetItemValue()));
}

void AppConfigControllerC::OnLeave(int nExitCode)
{
    const AppConfigModelC* poModel = GetConfigModel();
    // Turning to another page neither stores nor reloads, so pending edits stay in the model until
    // the dialog is really left.
    if (!poModel || !poModel->IsChanged() || nExitCode == EC_PAGE_LEFT)
        return;
    if (nExitCode == EC_KEY_CONT)
        StoreConfigData();
    else if (LoadConfigData())
        FollowRenamedMask();
}

void AppConfigControllerC::OnDialogRefresh(GUI::DialogC& oDialog)
{
    const AppConfigModelC* poModel = GetConfigModel();
    if (!poModel)
        return;
    for (GUI::BaseCtrlC* poCtrl : oDialog.GetCtrls())
        if (poModel->HasItem(poCtrl->GetId()))
            poCtrl->SetItemValue(poModel->GetItem(poCtrl->GetId()));
}

void AppConfigControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent) || !GetConfigModel())
        return;
    // Marked before the id is looked at, so a change without a control id still makes OnLeave act.
    GetConfigModel()->SetChanged();
    if (nCtrlId != GUI::NO_ID)
        StoreItemValue(nEvent, nCtrlId);
}

} // namespace QAF
