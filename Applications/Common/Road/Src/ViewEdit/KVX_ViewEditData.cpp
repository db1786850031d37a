/*
 * Lets the user choose a layer, a chainage and an increment in a job, and starts viewing or
 * editing from there. The dialog passes entries to ViewEditDataModelC and redraws itself from it;
 * the controller checks the model before it opens viewing or editing and takes the outcome back
 * when that closes. The model holds chainages and the increment without the scale factor, which is
 * applied and removed at the dialog. A change of layer or a reload has to go through SetChainage,
 * which keeps the chainage on the centreline.
 */
#include "ViewEdit/KVX_ViewEditData.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_Routines.hpp"
#include "QAF_Texts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "ViewEdit/KVX_EditData.hpp"
#include "ViewEdit/KVX_ViewData.hpp"

namespace KVX {
namespace {

constexpr int CTL_ID_EDIT_DATA = 2022;
constexpr int MSG_NO_DATA = 6704;
constexpr int MSG_JOB_UNREADABLE = 9962;
constexpr double FIRST_INCREMENT = 10.0;

/// Every entry goes to the model at once.
class ViewEditDataDialogC : public GUI::DialogC {
public:
    explicit ViewEditDataDialogC(ViewEditDataModelC& oData)
        : DialogC(GetPanelInfoTitle(DLG_ViewEditData)), m_oData(oData)
    {
        SetModel(&oData);
    }

protected:
    void CreateCtrls() override
    {
        AddOutput(IC_String, P_KVX_VD_JOB).SetString(m_oData.GetJobName());
        AddSpacer();
        AddChoice(ID_Layer, P_KVX_VD_LAYER);
        AddOutput(ID_LineCount, IC_Integer, GetViewEditPanelInfo().GetStringlineCountTitle());
        AddOutput(ID_Centreline, IC_String, GetViewEditPanelInfo().GetLayerText(nullptr));
        AddSpacer();
        AddLine(ID_Chainage, IC_Chainage, P_KVX_VD_CHAINAGE);
        AddLine(ID_Increment, IC_Distance, P_KVX_VD_INCREMENT);
    }

    void UpdateFromModel() override
    {
        ShowLayers();
        const RoadStringlinePtrC spCentreline = m_oData.GetCentreline();
        const KSN::ChainageInfoC oInfo = m_oData.GetChainageInfo();
        GetLine(ID_Centreline)->SetLabel(GetViewEditPanelInfo().GetLayerText(m_oData.GetSelectedLayer().get()));
        GetLine(ID_Centreline)->SetString(spCentreline ? spCentreline->GetName() : StringC(V_KVX_ED_NO_LINE));
        if (spCentreline)
            GetLine(ID_Chainage)->Range(m_oData.ToShown(oInfo.oMinimum), m_oData.ToShown(oInfo.oMaximum));
        GetLine(ID_Chainage)->ReadOnly(!spCentreline).SetValue(m_oData.ToShown(m_oData.GetChainage()));
        GetLine(ID_Increment)
            ->ReadOnly(!spCentreline)
            .SetValue(spCentreline ? ApplyScaleFactor(m_oData.GetIncrement()).GetDbl() : UNDEFINED);
    }

    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (!GUI::IsValueChange(nEvent))
            return;
        const GUI::ComboLineCtrlC& oLine = *GetLine(nCtrlId);
        // SelectLayer also resets the chainage, and the Refresh at the end brings the new
        // chainage, limits and line count to the screen.
        if (nCtrlId == ID_Layer)
            m_oData.SelectLayer(oLine.GetSelectedIndex());
        else if (nCtrlId == ID_Chainage)
            m_oData.SetChainage(m_oData.FromShown(oLine.GetValue()));
        else
            m_oData.SetIncrement(RemoveScaleFactor(oLine.GetValue()));
        Refresh();
    }

private:
    enum : int { ID_Layer = 2, ID_LineCount, ID_Centreline, ID_Chainage, ID_Increment };

    void ShowLayers()
    {
        GUI::ComboLineCtrlC& oLayers = *GetLine(ID_Layer);
        // The list is rebuilt on each update because LoadLayers may have replaced the layers, so
        // the selection has to be set again afterwards.
        oLayers.RemoveAllItems();
        for (const RoadLayerPtrC& spLayer : m_oData.GetLayers())
            oLayers.AddItem(spLayer->GetName());
        oLayers.ReadOnly(m_oData.GetLayers().size() < 2);
        oLayers.SetSelectedIndex(static_cast<int>(m_oData.GetSelectedLayerIndex()));
        GetLine(ID_LineCount)->Value(GetViewEditPanelInfo().GetElementCount(m_oData.GetSelectedLayer().get()));
    }

    ViewEditDataModelC& m_oData;
};

} // namespace

const PanelInfoViewEditC& GetViewEditPanelInfo()
{
    const ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveJobMgmtConfig();
    return *(poConfig ? *poConfig : ActiveConfig()).GetPanelInfoViewEdit();
}

// The first increment is meant as the value shown, with the scale factor in it. Removing the
// factor here lets the dialog, which applies it again, start at 10.
ViewEditDataModelC::ViewEditDataModelC(const ODM::DbDatabaseInfoC& oInfo)
    : m_strJobName(oInfo.strName), m_oIncrement(RemoveScaleFactor(FIRST_INCREMENT))
{
    // If the job cannot be opened, the list of layers stays empty, and CheckData reports that once
    // the user wants to view or edit.
    if (QAF::ReadFromJob([&] { m_oJob.Open(oInfo); }, MSG_JOB_UNREADABLE))
        LoadLayers();
}

void ViewEditDataModelC::LoadLayers()
{
    const GUI::BusyGuardC oBusy;
    m_aspLayers.clear();
    QAF::ReadFromJob([this] {
        // Layers of another kind give null in the cast and are dropped, so the selected index
        // counts road layers only.
        for (const KSN::LayerPtrC& spLayer : ActiveConfig().GetLoader()->LoadLayers(m_oJob))
            if (const RoadLayerPtrC spRoadLayer = GMP::DynamicCast<RoadLayerC>(spLayer))
                m_aspLayers.AddItem(spRoadLayer);
    });
    // The chainage from before the load is tested against the newly loaded centreline and kept if
    // it is still in range.
    SetChainage(m_oChainage);
}

void ViewEditDataModelC::SelectLayer(std::size_t iIndex)
{
    m_iSelectedLayer = iIndex;
    SetChainage({});
}

RoadStringlinePtrC ViewEditDataModelC::GetCentreline() const
{
    const RoadStringlinePtrC spCentreline = GetSelectedLayer() ? GetSelectedLayer()->GetChainageLine() : nullptr;
    // A line without content counts as no centreline, so callers need to test for null only.
    return spCentreline && !spCentreline->IsEmpty() ? spCentreline : nullptr;
}

KSN::ChainageInfoC ViewEditDataModelC::GetChainageInfo() const
{
    return (GetCentreline() ? GetCentreline()->GetChainageInfo() : std::nullopt).value_or(KSN::ChainageInfoC());
}

void ViewEditDataModelC::SetChainage(const ChainageC& oChainage)
{
    const KSN::ChainageInfoC oInfo = GetChainageInfo();
    // The tolerance keeps a value that rounding has put just past an end. With a maximum of 500,
    // 500 plus half the tolerance is kept as it is, while 500 plus twice the tolerance becomes
    // oBegin, not the nearer end.
    const bool bInRange = oChainage.GetValue() >= oInfo.oMinimum.GetValue() - KSN::END_TOLERANCE &&
                          oChainage.GetValue() <= oInfo.oMaximum.GetValue() + KSN::END_TOLERANCE;
    m_oChainage = bInRange ? oChainage : oInfo.oBegin;
}

double ViewEditDataModelC::ToShown(const ChainageC& oStored) const
{
    // Scaling is about the beginning of the centreline, so a beginning of 1000 is shown as 1000
    // whatever the factor. FromShown has to use the same origin to lead back to the stored value.
    return ApplyScaleFactorAbout(oStored.GetValue(), GetChainageInfo().oBegin.GetValue()).GetDbl();
}

ChainageC ViewEditDataModelC::FromShown(double dShown) const
{
    return ChainageC(RemoveScaleFactorAbout(dShown, GetChainageInfo().oBegin.GetValue()));
}

ViewEditDataControllerC::ViewEditDataControllerC(const ODM::DbDatabaseInfoC& oInfo)
{
    SetModel(new ViewEditDataModelC(oInfo));
    // Also the help of the screens of viewing and editing that it opens.
    SetHelpId(DLG_ViewEditData);
    MakeDialog<ViewEditDataDialogC>(DLG_ViewEditData, GetData());
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditData(); });
    SetKey(FK_F4, K_KVX_VD_VIEW, [this] { OnViewData(); });
    SetKey(FK_ShiftF2, GUI::K_CONF_TOK,
           [this] { VERIFY(RunController(CTL_ID_CONFIGURATION, ActiveConfig().CreateConfigurationController())); });
}

bool ViewEditDataControllerC::SetLayer(const StringC& strName)
{
    const auto& aspLayers = GetData().GetLayers();
    const auto itLayer = std::ranges::find(aspLayers, strName, &RoadLayerC::GetName);
    if (itLayer == aspLayers.end())
        return false;
    // The difference of the iterators is the index: a match at the third layer gives 2. If names
    // repeat, the first match counts.
    GetData().SelectLayer(itLayer - aspLayers.begin());
    return true;
}

void ViewEditDataControllerC::SetPosition(const GMP::Point3DC& oPoint)
{
    // The foot of the point on the centreline gives the chainage; without a centreline the
    // chainage is left alone.
    if (const RoadStringlinePtrC spCentreline = GetCentreline())
        GetData().SetChainage(spCentreline->GetChainage(spCentreline->Project(oPoint)->GetDistance2D()));
}

bool ViewEditDataControllerC::CheckData(bool bNeedsCentreline) const
{
    const bool bHasLayer = GetData().GetSelectedLayer() != nullptr;
    if (bHasLayer && (!bNeedsCentreline || GetCentreline()))
        return true;
    GUI::ShowInformation(bHasLayer ? M_KVX_VD_NO_CENTRELINE : M_KVX_VD_NO_LAYERS, MSG_NO_DATA);
    return false;
}

void ViewEditDataControllerC::OnEditData()
{
    // No centreline is asked for, since editing is where the user can choose one.
    if (CheckData(false))
        VERIFY(RunController(CTL_ID_EDIT_DATA,
                             std::make_unique<EditDataControllerC>(GetData().GetJob(), *GetData().GetSelectedLayer())));
}

void ViewEditDataControllerC::OnViewData()
{
    // A copy goes through the checks, so the model changes only in OnScopeSelected. CheckData runs
    // first, so that a missing layer or centreline is reported before the scope is looked at.
    ChainageC oChainage = GetData().GetChainage();
    if (CheckData(true) && CheckChainageScope(oChainage) && oChainage.IsValid())
        OnScopeSelected(oChainage);
}

void ViewEditDataControllerC::OnScopeSelected(const ChainageC& oChainage)
{
    // Set before the controller is made, since a ViewDataModelC takes its first chainage from this
    // model.
    GetData().SetChainage(oChainage);
    VERIFY(RunController(CTL_ID_VIEW_DATA, std::make_unique<ViewDataTabbedControllerC>(GetData(), m_ulFirstLine)));
}

void ViewEditDataControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_CONT && nId == CTL_ID_VIEW_DATA)
        GetData().SetChainage(GetController<ViewDataTabbedControllerC>(nId)->GetView().GetChainage());
    if (nExitCode == EC_KEY_CONT && nId == CTL_ID_EDIT_DATA) {
        GetData().LoadLayers();
        // LoadLayers has kept the old chainage if it is in range, but after a change of chainages
        // that value may denote another place, so it is dropped.
        if (GetController<EditDataControllerC>(nId)->GetEdits().AreChainagesChanged())
            GetData().SetChainage({});
    }
    // Comes last, as the code above still reads results from the controller.
    RemoveController(nId);
    GetDialog(DLG_ViewEditData)->Refresh();
}

} // namespace KVX
