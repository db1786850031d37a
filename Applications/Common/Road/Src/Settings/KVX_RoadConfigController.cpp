/*
 * Runs the road settings: it builds the pages over one shared model, shows or hides lines to suit
 * the model's values, and notifies the model's observers of what changed. OnInitialize registers
 * the model first, since the other methods fetch it from the model manager and use it without a
 * null check. User input arrives in StoreItemValue, which lets the base class write the model,
 * adjusts dependent items and lines, and runs inside Announcing so that observers hear of the
 * combined result. On leaving, the display mask and the confirmation are reported separately,
 * because they are not among the announced items.
 */
#include "Settings/KVX_RoadConfigController.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "GUI_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_SettingsTexts.hpp"
#include "QAF_Texts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Settings/KVX_EditMaskDialog.hpp"
#include "Settings/KVX_RoadConfigDialogs.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using ModelT = RoadConfigModelC;

// Pairs a model item with the event sent when it changes. Items may share an event, and one step
// that changes two of them sends it twice, as with the orientation type and the known point.
constexpr std::pair<int, int> ANNOUNCED_ITEMS[] = {
    {ModelT::MI_nTPSOrientateType, EV_Orientation},
    {ModelT::MI_nGPSOrientateType, EV_Orientation},
    {ModelT::MI_strKnowPoint, EV_Orientation},
    {ModelT::MI_nStakeModeType, EV_StakeMode},
    {ModelT::MI_bBeepFaster, EV_Beep},
    {ModelT::MI_nBeepFasterDistType, EV_Beep},
    {ModelT::MI_dBeepStartDistance, EV_Beep},
    {ModelT::MI_dWorkingCorridor, EV_WorkingCorridor},
    {ModelT::MI_bExtendLine, EV_ExtendLines},
    {ModelT::MI_bApplyScaleFactor, EV_ScaleFactor},
    {ModelT::MI_dScaleFactor, EV_ScaleFactor},
    {ModelT::MI_bAutoPosition, EV_AutoPosition},
};

constexpr std::pair<int, UTL::TextC> PAGES[] = {
    {DLG_RC_Graphics, TT_KVX_ROAD_CONFIG_GRAPHICS_TOK},
    {DLG_RC_Design, TT_KVX_ROAD_CONFIG_DESIGN_TOK},
    {DLG_RC_QualityControl, TT_KVX_ROAD_CONFIG_QUALITY_TOK},
    {DLG_RC_Info, TT_KVX_ROAD_CONFIG_INFO_TOK},
    {DLG_RC_TPS, TT_KVX_ROAD_CONFIG_TPS_TOK},
    {DLG_RC_Log, QAF::TT_LOG_TOK},
};

// The content of this page comes from the active setout method. Without a configuration or an
// active method the result is null, and CreatePages then leaves the page out.
std::unique_ptr<GUI::DialogC> CreateInfoPage(RoadConfigModelC& oModel)
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetConfig(oModel.GetApplicationId());
    const SetoutMethodI* poMethod = poConfig ? poConfig->GetSetoutMethodContainer()->GetActiveSetoutMethod() : nullptr;
    return poMethod ? std::make_unique<EditMaskDialogC>(oModel, *poMethod->GetInfoPageConfig()) : nullptr;
}

} // namespace

RoadConfigControllerC::RoadConfigControllerC()
{
    SetTitle(TT_KVX_ROAD_CONFIG_TOK);
    // The settings are a dialog that keeps what is on it and closes.
    SetKey(FK_F1, GUI::K_OK_TOK);
}

int RoadConfigControllerC::GetModelId() const
{
    return MODEL_RoadConfig;
}

RoadConfigModelC* RoadConfigControllerC::GetRoadConfigModel() const
{
    return ModelManagerC::Instance()->GetModelAs<RoadConfigModelC>(GetModelId());
}

// OnLeave reads the changed mark to decide whether settings were confirmed, so it is cleared here
// together with loading.
bool RoadConfigControllerC::LoadConfigData()
{
    GetRoadConfigModel()->SetChanged(false);
    return GetRoadConfigModel()->LoadConfigData();
}

// A model that is already registered is reused. The pages come last because the info page is built
// from the model, which must be registered by then.
void RoadConfigControllerC::OnInitialize()
{
    if (!GetRoadConfigModel())
        VERIFY(ModelManagerC::Instance()->AddModel(CreateModel(), GetModelId()));
    SetModel(GetRoadConfigModel());
    LoadOnce();
    CreatePages();
}

void RoadConfigControllerC::CreatePages()
{
    for (const auto& [nPageId, oTitle] : PAGES)
        if (std::unique_ptr<GUI::DialogC> poPage = CreateDlg(nPageId))
            VERIFY(AddPage(std::move(poPage), oTitle, nPageId));
}

std::unique_ptr<GUI::DialogC> RoadConfigControllerC::CreateDlg(int nPageId)
{
    switch (nPageId) {
    case DLG_RC_Graphics: return std::make_unique<GraphicsPageDialogC>();
    case DLG_RC_Design: return std::make_unique<DesignPageDialogC>();
    case DLG_RC_QualityControl: return std::make_unique<QualityPageDialogC>();
    case DLG_RC_Info: return CreateInfoPage(*GetRoadConfigModel());
    case DLG_RC_TPS: return IsGnssActive() ? nullptr : std::make_unique<TpsPageDialogC>();
    case DLG_RC_Log: return std::make_unique<QAF::AppConfigLogPageC>(GetRoadConfigModel());
    default: return nullptr;
    }
}

// Combines the switch and the mask name so that a single comparison in OnLeave notices a change in
// either. Without a mask the name is empty.
std::pair<bool, StringC> RoadConfigControllerC::GetMaskChoice() const
{
    const ModelT& oModel = *GetRoadConfigModel();
    return {oModel.GetItemBool(ModelT::MI_bShowDisplayMask), oModel.HasDspMask() ? oModel.GetDspMaskName() : StringC()};
}

void RoadConfigControllerC::OnActivate()
{
    m_oMaskChoiceAtStart = GetMaskChoice();
}

void RoadConfigControllerC::OnLeave(int nExitCode)
{
    const ModelT& oModel = *GetRoadConfigModel();
    // Taken before the base class runs, so nothing it does to the changed mark can alter the
    // answer. Leaving with another exit code, or without a change, does not count as confirmed.
    const bool bConfirmed = nExitCode == EC_KEY_CONT && oModel.IsChanged();
    // Items that the base class alters on leaving are announced like user input.
    Announcing([&] { AppConfigControllerC::OnLeave(nExitCode); });
    // Compared after the base class is done, so the choice that finally stands is what counts.
    if (GetMaskChoice() != m_oMaskChoiceAtStart)
        oModel.GetSubject().Notify(EV_DisplayMask);
    if (bConfirmed)
        oModel.GetSubject().Notify(EV_SettingsConfirmed);
}

void RoadConfigControllerC::OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/)
{
    if (GetActivePageId() == DLG_RC_Info)
        SetKey(FK_F3, QAF::K_EDIT_TOK);
    else
        RemoveKey(FK_F3);
}

void RoadConfigControllerC::OnF5Pressed()
{
    Announcing([this] { AppConfigControllerC::OnF5Pressed(); });
}

void RoadConfigControllerC::OnDialogRefresh(GUI::DialogC& oDialog)
{
    AppConfigControllerC::OnDialogRefresh(oDialog);
    UpdatePageControls();
}

void RoadConfigControllerC::StoreItemValue(int nEvent, int nCtrlId)
{
    // The update belongs inside the call because it can itself change the stake mode and the known
    // point in the model. Outside, those follow-up changes would go unannounced.
    Announcing([&] {
        AppConfigControllerC::StoreItemValue(nEvent, nCtrlId);
        UpdatePageControls();
    });
}

// Copies the listed items, runs fnChange, then notifies for those whose value differs, so an item
// that is set to its old value stays silent. The second argument matters for EV_ExtendLines only:
// switching the item on sends 1, switching it off sends 0, and other events carry 0.
void RoadConfigControllerC::Announcing(const std::function<void()>& fnChange)
{
    const ModelT& oModel = *GetRoadConfigModel();
    std::map<int, GUI::ItemValueC> oBefore;
    for (const auto& [nItem, nEvent] : ANNOUNCED_ITEMS)
        oBefore[nItem] = oModel.GetItem(nItem);
    fnChange();
    for (const auto& [nItem, nEvent] : ANNOUNCED_ITEMS)
        if (oModel.GetItem(nItem) != oBefore[nItem])
            oModel.GetSubject().Notify(nEvent, nEvent == EV_ExtendLines && oModel.GetItemBool(nItem) ? 1 : 0);
}

// A control that is not found is passed over, so callers can name items without knowing whether a
// page holds them.
void RoadConfigControllerC::ShowCtrl(int nId, bool bShown)
{
    if (GUI::BaseCtrlC* poCtrl = GetCtrl(nId))
        poCtrl->SetVisible(bShown);
}

// Orientation along the road forces STAKE_ChainOffset and hides the mode line. Once another
// orientation is chosen, the model still holds that value, which the line does not offer, so the
// mode shown in the line replaces it. For example, Alignment to North turns STAKE_ChainOffset into
// STAKE_Polar if the line shows polar, while a mode that is already STAKE_Orthogonal stays as it
// is.
void RoadConfigControllerC::UpdateOrientationControls()
{
    ModelT& oModel = *GetRoadConfigModel();
    const bool bAlongRoad = oModel.GetOrientation() == ORIENTATE_Alignment;
    if (const GUI::BaseCtrlC* poMode = GetCtrl(ModelT::MI_nStakeModeType))
        if (bAlongRoad || oModel.GetItemInt(ModelT::MI_nStakeModeType) == STAKE_ChainOffset)
            oModel.SetItemVal(ModelT::MI_nStakeModeType, bAlongRoad ? STAKE_ChainOffset : poMode->GetItemValue());
    ShowCtrl(ModelT::MI_nStakeModeType, !bAlongRoad);

    // The point that the line shows counts, also if the surveyor has not touched the line.
    const bool bKnownPoint = oModel.GetOrientation() == ORIENTATE_KnownPoint;
    if (auto* poPoint = GetCtrl<GUI::ComboLineCtrlC>(ModelT::MI_strKnowPoint); poPoint && bKnownPoint) {
        // The line first gets the stored name, then the model takes back the text that the line
        // shows for it.
        poPoint->SetItemValue(oModel.GetItem(ModelT::MI_strKnowPoint));
        oModel.SetItemVal(ModelT::MI_strKnowPoint, poPoint->GetString());
    }
    ShowCtrl(ModelT::MI_strKnowPoint, bKnownPoint);
}

void RoadConfigControllerC::UpdatePageControls()
{
    // Goes first because it may change the model that the rest reads.
    UpdateOrientationControls();
    const ModelT& oModel = *GetRoadConfigModel();
    const auto fnShow = [this](std::initializer_list<int> anIds, bool bShown) {
        for (const int nId : anIds)
            ShowCtrl(nId, bShown);
    };
    fnShow({ModelT::MI_nBeepFasterDistType, ModelT::MI_dBeepStartDistance}, oModel.GetItemBool(ModelT::MI_bBeepFaster));
    fnShow({ModelT::MI_nTangetsType}, oModel.GetItemBool(ModelT::MI_bShowTangetPoint));
    fnShow({ModelT::MI_dScaleFactor}, oModel.GetItemBool(ModelT::MI_bApplyScaleFactor));

    const bool bCheck = oModel.GetItemBool(ModelT::MI_bQualityCheck);
    const int nCheck = oModel.GetItemInt(ModelT::MI_nQualityCheckType);
    // The check type decides which limits apply. QUAL_ChOffHt shows chainage, offset and both
    // height limits, whereas QUAL_Pos shows the position limit alone. With the check switched off,
    // the type and all limits are hidden.
    fnShow({ModelT::MI_nQualityCheckType}, bCheck);
    fnShow({ModelT::MI_dChainageLimit, ModelT::MI_dOffsetLimit},
           bCheck && (nCheck == QUAL_ChOffHt || nCheck == QUAL_ChOff));
    fnShow({ModelT::MI_dPositionLimit}, bCheck && (nCheck == QUAL_PosHt || nCheck == QUAL_Pos));
    fnShow({ModelT::MI_dHeightLimitUp, ModelT::MI_dHeightLimitDown},
           bCheck && (nCheck == QUAL_ChOffHt || nCheck == QUAL_PosHt || nCheck == QUAL_Ht));

    const bool bTurn = oModel.GetItemBool(ModelT::MI_bAutoPosition);
    const int nTurn = oModel.GetItemInt(ModelT::MI_nAutoPositionType);
    fnShow({ModelT::MI_nAutoPositionType}, bTurn);
    // The list in RoadConfigTpsControls has no chainage or offset limit, so with it ShowCtrl finds
    // no control for these two and skips them.
    fnShow({ModelT::MI_dAutoPositLimit, ModelT::MI_dAutoPositChainLimit, ModelT::MI_dAutoPositOffsetLimit,
            ModelT::MI_nAutoPositLayerOn, ModelT::MI_nAutoPositIterationsMax},
           bTurn && (nTurn == AUTOPOS_2DMeas || nTurn == AUTOPOS_Advanced));
    fnShow({ModelT::MI_dAutoPositHgtLimit}, bTurn && nTurn != AUTOPOS_Advanced);
}

} // namespace KVX
