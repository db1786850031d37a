/*
 * Leads the user through defining, selecting or editing a reference plane and hands the result to
 * the plane model of the application. The pages edit a shared definition model, with control ids
 * that equal the model's item ids, so one base dialog moves most values both ways. The wizard
 * shows one panel at a time: F1 checks and closes the panel, OnPanelClosed takes the exit code,
 * and NextPanel picks the neighbour in either direction. The editor shows the same kinds of page
 * as tabs and checks everything on F1. In both, a new or changed plane is stored in the job first
 * and then loaded back into the plane model.
 */
#include "REP_DefineRefPlane.hpp"

#include "REP_MapView.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "REP_Application.hpp"
#include "REP_Config.hpp"
#include "REP_ManagePoints.hpp"
#include "REP_Model.hpp"
#include "REP_PlaneManage.hpp"
#include "REP_Texts.hpp"
#include "UTL_Verify.hpp"

namespace REP {

namespace {

using MI = DefineReferencePlaneModelC;

// Bounds the local origin coordinates and the offset, with either sign.
constexpr double MAX_COORDINATE = 999999.999;
constexpr int MAX_PLANE_ID = 16;

} // namespace

// The pages

DefinitionDialogC::DefinitionDialogC(DefineReferencePlaneModelC& oModel, const StringC& strTitle)
    : DialogC(strTitle), m_oModel(oModel)
{
}

void DefinitionDialogC::UpdateFromModel()
{
    m_oModel.UpdateItems();
    // Controls whose id is no model item are passed over. The plane and the two points are left
    // out because they are chosen by reference and not by an item value.
    for (GUI::BaseCtrlC* poCtrl : GetCtrls())
        if (m_oModel.HasItem(poCtrl->GetId()) && poCtrl->GetId() != MI::MI_SELECTED_PLANE &&
            poCtrl->GetId() != MI::MI_POSITIVE_POINT && poCtrl->GetId() != MI::MI_OFFSET_POINT)
            poCtrl->SetItemValue(m_oModel.GetItem(poCtrl->GetId()));
    // The selector is emptied only when the model has no offset point. If the model has one that
    // the selector cannot find, the selector is left as it is.
    if (auto* poOffsetPoint = GetCtrl<QAF::DataManagementPointCtrlC>(MI::MI_OFFSET_POINT))
        if (!poOffsetPoint->SelectedPointRef(m_oModel.GetOffsetPointRef()) && !m_oModel.GetOffsetPointRef())
            poOffsetPoint->SetEmpty();
    UpdateCtrlStates();
}

void DefinitionDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    const GUI::BaseCtrlC* poCtrl = FindCtrl(nCtrlId);
    if (!poCtrl)
        return;
    if (nCtrlId == MI::MI_POSITIVE_POINT) {
        m_oModel.SetPositiveSidePointRef(
            static_cast<const QAF::DataManagementPointCtrlC*>(poCtrl)->GetSelectedPointRef());
        // Once the user picks a point, the positive side is no longer the default one.
        m_oModel.UseDefaultPositiveSide(false);
    } else if (nCtrlId == MI::MI_OFFSET_POINT) {
        m_oModel.SetOffsetPointRef(static_cast<const QAF::DataManagementPointCtrlC*>(poCtrl)->GetSelectedPointRef());
    } else if (m_oModel.HasItem(nCtrlId)) {
        VERIFY(m_oModel.SetItemVal(nCtrlId, poCtrl->GetItemValue()));
    }
    // The model holds an offset point only while the offset is in use and defined by a point.
    // Switching to a distance, or clearing the tick, sets a null reference; switching back takes
    // the point that the selector still shows.
    if (nCtrlId == MI::MI_USE_OFFSET || nCtrlId == MI::MI_OFFSET_KIND) {
        const bool bByPoint =
            m_oModel.GetItemBool(MI::MI_USE_OFFSET) && m_oModel.GetItemInt(MI::MI_OFFSET_KIND) == OD_ByPoint;
        const auto* poOffsetPoint = GetCtrl<QAF::DataManagementPointCtrlC>(MI::MI_OFFSET_POINT);
        m_oModel.SetOffsetPointRef(bByPoint && poOffsetPoint ? poOffsetPoint->GetSelectedPointRef() : ODM::PointRefC());
    }
    // The offset is read back after each change, so the line shows what the model now holds, also
    // when another control was changed.
    if (auto* poOffset = GetLine(MI::MI_OFFSET))
        poOffset->SetItemValue(m_oModel.GetItem(MI::MI_OFFSET));
    UpdateCtrlStates();
}

void DefinitionDialogC::UpdateCtrlStates()
{
    GUI::CheckBoxCtrlC* poUseOffset = GetCheckBox(MI::MI_USE_OFFSET);
    GUI::ComboLineCtrlC* poKind = GetLine(MI::MI_OFFSET_KIND);
    GUI::ComboLineCtrlC* poOffset = GetLine(MI::MI_OFFSET);
    GUI::BaseCtrlC* poOffsetPoint = FindCtrl(MI::MI_OFFSET_POINT);
    // Only a page that has all four controls is the offset page; on the others this block does
    // nothing. With the offset used by point, all three dependent controls are visible and the
    // distance is read-only. By distance, the point is hidden and the distance can be edited. With
    // no offset, all three are hidden.
    if (poUseOffset && poKind && poOffset && poOffsetPoint) {
        const bool bUse = poUseOffset->IsChecked();
        const bool bByPoint = poKind->GetSelectedId() == OD_ByPoint;
        poKind->SetVisible(bUse);
        poOffset->SetVisible(bUse);
        poOffset->ReadOnly(bByPoint);
        poOffsetPoint->SetVisible(bUse && bByPoint);
    }
    // The box exists only on the origin page of the editor. Clearing it hides the other controls
    // that have an id, while those with NO_ID stay.
    if (GUI::CheckBoxCtrlC* poUseLocal = GetCheckBox(MI::MI_USE_LOCAL_PLANE_COORD_SYS))
        for (GUI::BaseCtrlC* poCtrl : GetCtrls())
            if (poCtrl != poUseLocal && poCtrl->GetId() != GUI::NO_ID)
                poCtrl->SetVisible(poUseLocal->IsChecked());
}

CreateOrSelectPlaneDialogC::CreateOrSelectPlaneDialogC(DefineReferencePlaneModelC& oModel)
    : DefinitionDialogC(oModel, TT_CREATE_OR_SELECT)
{
    SetHelpId(HLP_Tasks);
    AddText(P_CREATE_OR_SELECT);
    m_poMethod = &AddRadioGroup(MI::MI_METHOD,
                                {{L_CREATE_PLANE_MEAS_POINTS, DefineRefPlaneWizzardControllerC::MT_Measure},
                                 {L_CREATE_PLANE_EXISTING_POINTS, DefineRefPlaneWizzardControllerC::MT_JobPoints}});
}

void CreateOrSelectPlaneDialogC::OnShow()
{
    const bool bPlanes = GetDefinition().HasStoredPlanes();
    // The entry is taken out first and added again only if the job has planes, so showing the page
    // repeatedly neither doubles it nor leaves it behind after the last plane is deleted.
    m_poMethod->RemoveItem(DefineRefPlaneWizzardControllerC::MT_Select);
    if (bPlanes)
        m_poMethod->AddItem(L_SELECT_PLANE, DefineRefPlaneWizzardControllerC::MT_Select);
    else if (GetDefinition().GetItemInt(MI::MI_METHOD) == DefineRefPlaneWizzardControllerC::MT_Select)
        VERIFY(GetDefinition().SetItemVal(MI::MI_METHOD,
                                          static_cast<short>(DefineRefPlaneWizzardControllerC::MT_Measure)));
    // A definition without a method starts with measuring, so that OnPanelClosed finds a valid
    // one.
    if (GetDefinition().GetItem(MI::MI_METHOD).IsEmpty())
        VERIFY(GetDefinition().SetItemVal(MI::MI_METHOD,
                                          static_cast<short>(DefineRefPlaneWizzardControllerC::MT_Measure)));
}

EditPlaneIdDialogC::EditPlaneIdDialogC(DefineReferencePlaneModelC& oModel) : DefinitionDialogC(oModel, TT_NEW_PLANE)
{
    SetHelpId(HLP_PlaneId);
    AddLine(MI::MI_PLANE_ID, IC_String, P_PLANE_ID).MaxChars(MAX_PLANE_ID);
}

SelectPlaneDialogC::SelectPlaneDialogC(DefineReferencePlaneModelC& oModel) : DefinitionDialogC(oModel, TT_SELECT_PLANE)
{
    SetHelpId(HLP_SelectPlane);
    m_poPlanes = &Add<PlaneComboLineCtrlC>(MI::MI_SELECTED_PLANE, oModel.GetJob());
    AddOutput(MI::MI_NO_POINTS, IC_Integer, P_NO_POINTS);
    AddOutput(MI::MI_LAST_STORED_POINT_ID, IC_String, P_LAST_STORED_POINT);
    AddOutput(MI::MI_DATE, IC_Date, QAF::P_DATE_TOK);
    AddOutput(MI::MI_TIME, IC_Time, QAF::P_TIME_TOK);
}

void SelectPlaneDialogC::ApplySelectedPlane()
{
    // Planes can be deleted in the management list, so the list is read again before the selection
    // is used.
    m_poPlanes->Reload();
    DefineReferencePlaneModelC& oModel = GetDefinition();
    const ODM::FeatureRefC oPlane = m_poPlanes->GetSelectedPlaneRef();
    if (!oPlane) {
        // With no plane selected the details are emptied, and the plane reference in the plane
        // model is not touched.
        for (const int nItem : {MI::MI_NO_POINTS, MI::MI_LAST_STORED_POINT_ID, MI::MI_TIME, MI::MI_DATE})
            VERIFY(oModel.SetItemEmpty(nItem));
        return;
    }
    // The result is not tested here, so a plane that cannot be used may still be looked at.
    // SelectStoredPlane tests it on OK.
    oModel.LoadPlane(oPlane);
    oModel.UpdateItems();
    oModel.GetRefPlaneModel()->SetPlaneRef(oPlane);
    Refresh();
}

ODM::FeatureRefC SelectPlaneDialogC::GetSelectedPlaneRef() const
{
    m_poPlanes->Reload();
    return m_poPlanes->GetSelectedPlaneRef();
}

void SelectPlaneDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    // The base handler is not called: the choice of the plane is the only input on this page, and
    // it loads a whole definition instead of setting one item.
    if (nCtrlId == MI::MI_SELECTED_PLANE && GUI::IsValueChange(nEvent))
        ApplySelectedPlane();
}

OriginPageDialog::OriginPageDialog(DefineReferencePlaneModelC& oModel, bool bTabPage)
    : DefinitionDialogC(oModel, TT_ORIGIN_PAGE)
{
    SetHelpId(HLP_Origin);
    const int nIndent = bTabPage ? GUI::INDENT : 0;
    // In the wizard this page is reached only when local coordinates are in use, so the box is
    // needed only on the tab of the editor. There the controls below it are indented as its
    // dependents.
    if (bTabPage)
        AddCheckBox(MI::MI_USE_LOCAL_PLANE_COORD_SYS, L_LOCAL_COORDS_FOR_NEW);
    AddOutput(MI::MI_SELECTED_ORIGIN_POINT_ID, IC_String, P_ORIGIN_POINT).Indent(nIndent);
    AddSpacer();
    AddText(L_ENTER_LOCAL_COORDS, 20).SetIndent(nIndent);
    AddLine(MI::MI_ORIGIN_LOCAL_COORD_X, IC_Distance, P_ORIGIN_X)
        .Range(-MAX_COORDINATE, MAX_COORDINATE)
        .Indent(nIndent);
    AddLine(MI::MI_ORIGIN_LOCAL_COORD_Z, IC_Distance, P_ORIGIN_Z)
        .Range(-MAX_COORDINATE, MAX_COORDINATE)
        .Indent(nIndent);
    AddSpacer();
    AddText(L_POSITIVE_SIDE, 21).SetIndent(nIndent);
    Add<QAF::DataManagementPointCtrlC>(MI::MI_POSITIVE_POINT, oModel.GetJob(), StringC(P_POSITIVE_POINT))
        .Indent(nIndent);
}

void OriginPageDialog::OnShow()
{
    RefreshPositivePoint();
    // After a failed check of the positive side the focus goes to the point to correct. The status
    // is cleared so that the next showing does not move the focus again.
    if (GetDefinition().GetStatus() == MI::ST_PositiveSideFailed) {
        SetFocus(MI::MI_POSITIVE_POINT);
        GetDefinition().SetStatus(MI::ST_None);
    }
}

// Brings the selector and the model to the same point. If the model's point can still be selected,
// nothing else happens. Otherwise the list is reloaded, its first point is taken, and the model
// gets whatever the selector then has. The default positive side is not switched off here, as it
// is when the user picks a point.
void OriginPageDialog::RefreshPositivePoint()
{
    auto* poSelector = GetCtrl<QAF::DataManagementPointCtrlC>(MI::MI_POSITIVE_POINT);
    if (!VERIFY(poSelector))
        return;
    DefineReferencePlaneModelC& oModel = GetDefinition();
    if (poSelector->SelectedPointRef(oModel.GetPositiveSidePointRef()))
        return;
    poSelector->Reload();
    if (!poSelector->GetIterator().IsEmpty())
        poSelector->GetIterator().MoveToBegin();
    oModel.SetPositiveSidePointRef(poSelector->GetSelectedPointRef());
}

OffsetPageDialogC::OffsetPageDialogC(DefineReferencePlaneModelC& oModel) : DefinitionDialogC(oModel, TT_OFFSET_PAGE)
{
    SetHelpId(HLP_Offset);
    AddCheckBox(MI::MI_USE_OFFSET, L_USE_OFFSET);
    AddChoice(MI::MI_OFFSET_KIND, P_OFFSET_KIND,
              {{V_OFFSET_BY_DISTANCE, OD_ByDistance}, {V_OFFSET_BY_POINT, OD_ByPoint}})
        .Indent();
    Add<QAF::DataManagementPointCtrlC>(MI::MI_OFFSET_POINT, oModel.GetJob(), StringC(P_OFFSET_POINT)).Indent();
    AddLine(MI::MI_OFFSET, IC_Distance, P_OFFSET).Range(-MAX_COORDINATE, MAX_COORDINATE).Indent();
}

bool CheckDefinition(DefineReferencePlaneModelC& oModel, bool bWithPlaneId)
{
    // The checks run from left to right and stop at the first that fails, so the later ones can
    // rely on the earlier ones having passed.
    return (!bWithPlaneId || oModel.CheckPlaneId()) && oModel.ConfirmTwoPointPlane() && oModel.CheckDeltaDistLimit() &&
           oModel.CheckPlaneCreatable() && oModel.CheckPositiveSide();
}

// The wizard

DefineRefPlaneWizzardControllerC::DefineRefPlaneWizzardControllerC(RefPlaneModelC& oModel)
    : m_oModel(oModel), m_poDefinition(new DefineReferencePlaneModelC(oModel.GetDatabase(), &oModel))
{
    SetModel(m_poDefinition.get());
    SetTitle(TT_CREATE_OR_SELECT);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void DefineRefPlaneWizzardControllerC::OnActivate()
{
    // The first panel is run only once. When the wizard is activated again, for example after a
    // cancelled edit, it keeps its panels and the definition.
    if (!GetDialog(PNL_CREATE_OR_SELECT_PLANE))
        VERIFY(RunPanel(PNL_CREATE_OR_SELECT_PLANE));
}

bool DefineRefPlaneWizzardControllerC::CanClose(bool bAsked)
{
    // Back steps back a panel; quit leaves the application from any panel.
    const int nPanel = GetActivePanel();
    // The wizard itself closes when it is not asked, on quit, with no panel active, from the first
    // panel or while a child controller is active. In any other case the close is refused and a
    // step back is made: on the offset panel with local coordinates the origin panel appears and
    // the wizard stays open.
    if (!bAsked || GetClosingExitCode() == EC_KEY_QUIT || nPanel == GUI::NO_ID ||
        nPanel == PNL_CREATE_OR_SELECT_PLANE || GetActiveControllerId() != GUI::NO_ID)
        return true;
    NextPanel(nPanel, false);
    return false;
}

// Dialogs and child controllers share one range of panel ids, and an active controller goes before
// a dialog.
int DefineRefPlaneWizzardControllerC::GetActivePanel() const
{
    if (const int nId = GetActiveControllerId(); nId != GUI::NO_ID)
        return nId;
    const GUI::DialogC* poDialog = GetActiveDialog();
    return poDialog ? poDialog->GetDialogId() : GUI::NO_ID;
}

// Shows a panel, making it only if it does not exist yet. A panel used before comes back with its
// contents, which is why OnPanelClosed removes those that belong to an earlier definition.
bool DefineRefPlaneWizzardControllerC::RunPanel(int nPanelId)
{
    if (GetController(nPanelId))
        return SetActiveController(nPanelId);
    if (GetDialog(nPanelId)) {
        // The points may have changed since the origin panel was last shown, so its positive point
        // is matched again before it appears.
        if (nPanelId == PNL_ORIGIN)
            GetDialog<OriginPageDialog>(nPanelId)->RefreshPositivePoint();
        return SetActiveDialog(nPanelId);
    }
    DefineReferencePlaneModelC& oDefinition = *m_poDefinition;
    std::unique_ptr<GUI::DialogC> poDialog;
    std::unique_ptr<GUI::ControllerC> poController;
    switch (nPanelId) {
    case PNL_CREATE_OR_SELECT_PLANE: poDialog = std::make_unique<CreateOrSelectPlaneDialogC>(oDefinition); break;
    case PNL_SELECT_PLANE: poDialog = std::make_unique<SelectPlaneDialogC>(oDefinition); break;
    case PNL_EDIT_PLANE_ID: poDialog = std::make_unique<EditPlaneIdDialogC>(oDefinition); break;
    case PNL_ORIGIN: poDialog = std::make_unique<OriginPageDialog>(oDefinition, false); break;
    case PNL_OFFSET: poDialog = std::make_unique<OffsetPageDialogC>(oDefinition); break;
    case PNL_MANAGE_POINTS: poController = std::make_unique<ManagePointsTabbedControllerC>(oDefinition); break;
    case PNL_CONFIG: poController = std::make_unique<ConfigControllerC>(); break;
    case PNL_SURVEY: poController = std::make_unique<DefineRefPlaneSurveyControllerC>(oDefinition); break;
    default: VERIFY(false); return false;
    }
    if (poDialog) {
        // This goes by the order of the panel ids: those up to PNL_EDIT_PLANE_ID get the settings
        // key. A new panel id has to be placed with this in mind.
        if (nPanelId <= PNL_EDIT_PLANE_ID)
            poDialog->SetKey(FK_ShiftF2, GUI::K_CONF_TOK, [this] { VERIFY(RunPanel(PNL_CONFIG)); });
        AddDialog(nPanelId, std::move(poDialog), true);
        return SetActiveDialog(nPanelId);
    }
    // The plain pointer is taken before the move, because ownership then passes to AddController
    // and poController is empty.
    auto* poPoints = dynamic_cast<ManagePointsTabbedControllerC*>(poController.get());
    AddController(nPanelId, std::move(poController));
    if (poPoints) {
        const int nMethod = oDefinition.GetItemInt(MI::MI_METHOD);
        // Only the source that fits the method gets its key: job points give true and false,
        // measuring gives false and true.
        poPoints->GetPointsPage()->SetSourceKeys(nMethod == MT_JobPoints, nMethod == MT_Measure);
    }
    return SetActiveController(nPanelId);
}

void DefineRefPlaneWizzardControllerC::OnF1Pressed()
{
    const int nPanel = GetActivePanel();
    GUI::DialogC* poDialog = GetActiveDialog();
    // Entries are committed before anything is checked; if the dialog refuses, the panel stays.
    if (poDialog && !poDialog->Commit())
        return;
    if (nPanel == PNL_SELECT_PLANE) {
        SelectStoredPlane();
        return;
    }
    if (nPanel == PNL_EDIT_PLANE_ID && !m_poDefinition->CheckPlaneId())
        return;
    if (nPanel == PNL_ORIGIN && !m_poDefinition->CheckPositiveSide())
        return;
    if (nPanel == PNL_OFFSET) {
        // The plane is stored only if it can be built: a wizard that ends without one leaves nothing to measure to.
        if (CreateAndStorePlane())
            Close(EC_KEY_CONT);
        return;
    }
    // Closing the active child or dialog with OK leads to OnPanelClosed, which moves on to the
    // next panel.
    if (GetActiveControllerId() != GUI::NO_ID)
        GetActiveController()->Close(EC_KEY_CONT);
    else if (poDialog)
        poDialog->Close(EC_KEY_CONT);
}

void DefineRefPlaneWizzardControllerC::SelectStoredPlane()
{
    const auto* poSelect = GetDialog<SelectPlaneDialogC>(PNL_SELECT_PLANE);
    const ODM::FeatureRefC oPlane = poSelect ? poSelect->GetSelectedPlaneRef() : ODM::FeatureRefC();
    if (!oPlane) {
        RunPanel(PNL_CREATE_OR_SELECT_PLANE);
        return;
    }
    // The reference is set before the plane is loaded. If loading fails, the wizard closes for
    // editing, and the editor finds the plane to load through this reference.
    m_oModel.SetPlaneRef(oPlane);
    if (m_oModel.LoadPlane(oPlane)) {
        Close(EC_KEY_CONT);
        return;
    }
    GUI::ShowMessage(GUI::MK_Error, MSG_SelectedPlaneUnusable, StringC(M_SELECTED_PLANE_UNUSABLE));
    Close(EC_KEY_EDIT);
}

bool DefineRefPlaneWizzardControllerC::CreateAndStorePlane()
{
    REP_PlaneC oPlane;
    // The checks are repeated here because the offset, entered last, belongs to the plane as well,
    // and the user may have gone back and changed earlier panels.
    if (!m_poDefinition->CheckPlaneCreatable() || !m_poDefinition->CheckPositiveSide())
        return false;
    if (!m_poDefinition->CreatePlane(oPlane, true)) {
        GUI::ShowError(M_PLANE_NOT_CREATED, MSG_PlaneNotCreated);
        return false;
    }
    if (!m_poDefinition->StorePlane())
        return false;
    // The reference is read only after storing and the plane is then loaded from the job, so the
    // run works with the plane as it was stored.
    const ODM::FeatureRefC oStored = m_poDefinition->GetPlaneRef();
    m_oModel.SetPlaneRef(oStored);
    return VERIFY(m_oModel.LoadPlane(oStored));
}

void DefineRefPlaneWizzardControllerC::OnPanelClosed(int nPanelId, int nExitCode)
{
    // The settings are no step of the definition. However they are closed, the panel below stays
    // current.
    if (nPanelId == PNL_CONFIG)
        return;
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    if (nPanelId == PNL_CREATE_OR_SELECT_PLANE && nExitCode == EC_KEY_CONT) {
        // Leaving the first panel with OK begins a new definition. Reset comes before the local
        // coordinate system is initialised, as it would otherwise undo it. The method is read
        // after Reset and so has to survive it.
        m_poDefinition->Reset();
        m_poDefinition->InitLocalPlaneCoordSys();
        const int nMethod = m_poDefinition->GetItemInt(MI::MI_METHOD);
        if (VERIFY(nMethod >= MT_Measure && nMethod <= MT_Select))
            m_oModel.SetStoredPlane(nMethod == MT_Select);
        // Panels made for an earlier definition show its values: they are made anew.
        for (const int nPanel : {PNL_ORIGIN, PNL_OFFSET})
            RemoveDialog(nPanel);
        for (const int nPanel : {PNL_MANAGE_POINTS, PNL_SURVEY})
            RemoveController(nPanel);
    }
    // Every exit code other than ESC counts as a step forward.
    NextPanel(nPanelId, nExitCode != EC_KEY_ESC);
}

// Holds the order of the panels for both directions. Measuring with local coordinates goes from
// the plane id to the survey, the points, the origin and the offset. Using job points without
// local coordinates goes from the plane id to the points and the offset. Back takes the same path
// in reverse, so a change to one direction needs the matching change in the other.
void DefineRefPlaneWizzardControllerC::NextPanel(int nPanelId, bool bForward)
{
    const int nMethod = m_poDefinition->GetItemInt(MI::MI_METHOD);
    const bool bLocal = m_poDefinition->IsLocalPlaneCoordSysUsed();
    int nNext = GUI::NO_ID;
    switch (nPanelId) {
    case PNL_CREATE_OR_SELECT_PLANE:
        if (!bForward) {
            Close(EC_KEY_ESC);
            return;
        }
        nNext = nMethod == MT_Select ? PNL_SELECT_PLANE : PNL_EDIT_PLANE_ID;
        break;
    // Both directions lead to the first panel, because OK on this panel is handled by
    // SelectStoredPlane and does not come through here.
    case PNL_SELECT_PLANE: nNext = PNL_CREATE_OR_SELECT_PLANE; break;
    case PNL_EDIT_PLANE_ID:
        nNext = !bForward ? PNL_CREATE_OR_SELECT_PLANE : nMethod == MT_Measure ? PNL_SURVEY : PNL_MANAGE_POINTS;
        break;
    case PNL_SURVEY: nNext = bForward ? PNL_MANAGE_POINTS : PNL_EDIT_PLANE_ID; break;
    case PNL_MANAGE_POINTS:
        if (bForward)
            nNext = bLocal ? PNL_ORIGIN : PNL_OFFSET;
        else
            nNext = nMethod == MT_Measure ? PNL_SURVEY : PNL_EDIT_PLANE_ID;
        break;
    case PNL_ORIGIN: nNext = bForward ? PNL_OFFSET : PNL_MANAGE_POINTS; break;
    case PNL_OFFSET:
        // Nothing follows the offset: OK there stores the plane and closes the wizard in
        // OnF1Pressed.
        if (bForward)
            return;
        nNext = bLocal ? PNL_ORIGIN : PNL_MANAGE_POINTS;
        break;
    default: VERIFY(false); return;
    }
    VERIFY(RunPanel(nNext));
}

// Editing

EditRefPlaneTabbedControllerC::EditRefPlaneTabbedControllerC(RefPlaneModelC& oModel)
    : m_oModel(oModel), m_poDefinition(new DefineReferencePlaneModelC(oModel.GetDatabase(), &oModel))
{
    SetModel(m_poDefinition.get());
    SetTitle(TT_EDIT_PLANE);
    // The plane is loaded before the pages are made, since they are built on this definition.
    // Without a plane reference the editor starts with an empty definition.
    if (oModel.GetPlaneRef()) {
        m_poDefinition->LoadPlane(oModel.GetPlaneRef());
        m_poDefinition->UpdatePoints(false, true);
        if (m_poDefinition->GetPointIterator())
            m_poDefinition->GetPointIterator()->First();
    }
    auto* poGeneral = AddPage(std::make_unique<ManagePointsGeneralPageDialogC>(*m_poDefinition, true), TT_GENERAL);
    poGeneral->SetHelpId(HLP_Points);
    // Unlike in the wizard, points from both sources can be added here, whatever method the plane
    // was first defined with.
    AddPage(std::make_unique<ManagePoints_PointsPageControllerC>(*m_poDefinition), TT_POINTS)
        ->SetSourceKeys(true, true);
    m_poOrigin = AddPage(std::make_unique<OriginPageDialog>(*m_poDefinition, true), TT_ORIGIN);
    AddPage(std::make_unique<OffsetPageDialogC>(*m_poDefinition), TT_OFFSET);
    AddPage(std::make_unique<ManagePointsMapControllerC>(*m_poDefinition), TT_PLOT)->SetHelpId(HLP_Plot);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void EditRefPlaneTabbedControllerC::OnResume()
{
    // Points may have been changed while another controller was in front, so the positive point is
    // matched again.
    m_poOrigin->RefreshPositivePoint();
}

// Commits, checks, builds and stores in this order, and any failure returns with the editor still
// open. The plane model gets its new reference only after storing has succeeded, so until then the
// run keeps the plane it had.
void EditRefPlaneTabbedControllerC::OnF1Pressed()
{
    if (!GetTabbedDialog()->Commit())
        return;
    if (!CheckDefinition(*m_poDefinition, true))
        return;
    REP_PlaneC oPlane;
    if (!m_poDefinition->CreatePlane(oPlane, true)) {
        GUI::ShowError(M_PLANE_NOT_CREATED, MSG_PlaneNotCreated);
        return;
    }
    if (!m_poDefinition->StorePlane())
        return;
    const ODM::FeatureRefC oStored = m_poDefinition->GetPlaneRef();
    m_oModel.SetPlaneRef(oStored);
    VERIFY(m_oModel.LoadPlane(oStored));
    Close(EC_KEY_CONT);
}

} // namespace REP
