/*
 * Edits the points of a surface and the order of its boundary, and triangulates once the boundary
 * is confirmed. Two tabbed controllers share a base class with the point table, the map and the
 * job's point picker. A pick runs from RunPicker to TakePickedPoints, which first brings the
 * surface's copies up to date if the job has changed and then calls AddOnePoint or AddAllPoints of
 * the derived class. Keys that need a point are updated after each step that may have changed the
 * list.
 */
#include "Screens/SUV_EditSurface.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "SUV_Texts.hpp"
#include "Screens/SUV_ChooseSurface.hpp"
#include "Screens/SUV_Map.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"

namespace SUV {

namespace {

// General page with the name and the summary. The name is bound to a string of the controller, so
// the surface itself is renamed only when Continue is pressed there, and that string must outlive
// the page.
class TriSurfGeneralDialogC : public GUI::DialogC {
public:
    TriSurfGeneralDialogC(const SurfaceManagerC& oSurfaces, StringC& strName)
        : m_oSurfaces(oSurfaces), m_oName(AddLine(IC_String, P_SURFACE_NAME).FileName().Bind(strName))
    {
        AddSurfaceSummary(*this, oSurfaces);
    }

protected:
    GUI::CheckResultC CheckCtrls() override
    {
        // The surface's own index is passed along, so that an unchanged name is not refused as
        // already taken.
        if (CheckSurfaceName(m_oName.GetString().Trimmed(), m_oSurfaces, m_oSurfaces.GetCurrentSurfaceIndex()))
            return {};
        return {CHECK_Refused, &m_oName};
    }

private:
    const SurfaceManagerC& m_oSurfaces;
    GUI::ComboLineCtrlC& m_oName;
};

/// Closes with OK on the row that was chosen.
class ExtraMenuC : public GUI::MenuDialogC {
public:
    ExtraMenuC() : MenuDialogC(TT_EXTRAS)
    {
        MaskKeys(FK_F2, FK_ShiftF5);
        SetHelpId(375);
    }

protected:
    void OnMenuChoice(int) override { Close(EC_KEY_CONT); }
};

} // namespace

// bBoundaryOnly limits the shared list to boundary points: the boundary screen passes true and the
// surface editor false.
PointEditorControllerC::PointEditorControllerC(SurVolModelC& oModel, bool bBoundaryOnly)
    : ModelUserC(oModel), m_poList(new PointListIteratorC(oModel, bBoundaryOnly))
{
}

GUI::DialogC& PointEditorControllerC::AddPointPages()
{
    auto* poPage = AddPage(std::make_unique<GUI::TableDialogC>(), TT_SUV_POINTS_TOK);
    poPage->MakeList<PointListCtrlC>(m_poList);
    // The map gets the same iterator as the table, so both pages work on one list.
    AddPage(std::make_unique<SuvMapDialogC>(GetSuvModel(), m_poList), TT_SUV_MAP_TOK);
    m_poPointsPage = poPage;
    return *poPage;
}

// Registers a key that makes sense only while the list holds points. AddPointPages must have run
// before, because it sets m_poPointsPage. The keys are updated after the action as well, since it
// may have removed the last point.
void PointEditorControllerC::SetPointKey(int nKey, const UTL::TextC& oLabel, GUI::ActionT fnAction)
{
    m_anPointKeys.push_back(nKey);
    m_poPointsPage->SetKey(nKey, oLabel, [this, fnAction = std::move(fnAction)] {
        fnAction();
        UpdatePointKeys();
    });
    UpdatePointKeys();
}

// Keys set directly on the page, such as those that add points, are not in m_anPointKeys and stay
// usable while the list is empty.
void PointEditorControllerC::UpdatePointKeys()
{
    for (const int nKey : m_anPointKeys)
        m_poPointsPage->EnableKey(nKey, !m_poList->IsEmpty());
}

void PointEditorControllerC::OnResume()
{
    // The map and the job's point list may have changed the points meanwhile.
    UpdatePointKeys();
}

void PointEditorControllerC::ChooseOnePoint()
{
    RunPicker(CTL_AddOnePoint, M_CHOOSE_ONE);
}

void PointEditorControllerC::ChooseAllPoints()
{
    RunPicker(CTL_AddAllPoints, M_CHOOSE_MANY);
}

void PointEditorControllerC::RunPicker(ChildT eId, const UTL::TextC& oHint)
{
    // The revision is noted before the picker starts, so that changes made inside it show up as a
    // difference in TakePickedPoints.
    m_ulRevisionAtPick = GetSurfaces().GetJob().GetRevision(ODM::DbDatabaseC::EV_PointsChanged);
    auto poPicker = std::make_unique<QAF::DataManagementControllerC>(GetSurfaces().GetJob());
    poPicker->SetTitle(eId == CTL_AddOnePoint ? QAF::T_SELECT_POINT_TOK : TT_ADD_ALL);
    RunController(eId, std::move(poPicker));
    GUI::ShowStatus(oHint);
}

void PointEditorControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // TakePickedPoints returns early in several cases, so the keys are updated here, where every
    // one of them passes.
    TakePickedPoints(nId, nExitCode);
    UpdatePointKeys();
}

void PointEditorControllerC::TakePickedPoints(int nId, int nExitCode)
{
    const auto* poPicker = GetController<QAF::DataManagementControllerC>(nId);
    RemoveController(nId);
    // Quit is passed up at once, with nothing reloaded or added.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    // The job's list also edits and deletes, and the surface holds copies.
    if (GetSurfaces().GetJob().GetRevision(ODM::DbDatabaseC::EV_PointsChanged) != m_ulRevisionAtPick &&
        !GetSurface().LoadPoints())
        return;
    // This test comes after the reload, because a picker that was cancelled may still have changed
    // points in the job.
    if (nExitCode != EC_KEY_CONT)
        return;
    // A point picked singly is passed on even if it is a station; the filter below applies only to
    // adding many.
    if (nId == CTL_AddOnePoint)
        return AddOnePoint(poPicker->GetSelectedPointRef());

    // An instrument's station is seldom on the ground that is measured: it is left out, and said to be.
    std::vector<ODM::PointRefC> aoPoints;
    int nStations = 0;
    QAF::ReadFromJob([&] {
        for (const ODM::PointRefC& oPoint : poPicker->GetPoints()) {
            const ODM::PointSourceT eSource = oPoint.GetSummary().eSource;
            // The test relies on the sources of station points being numbered without a gap from
            // PS_SetupFirst to PS_SetupLast.
            if (eSource >= ODM::PS_SetupFirst && eSource <= ODM::PS_SetupLast)
                ++nStations;
            else
                aoPoints.push_back(oPoint);
        }
    });
    // The busy guard ends with this lambda, before the messages about the result are shown.
    const SurfaceC::BatchResultC oResult = [&] {
        const GUI::BusyGuardC oBusy;
        return AddAllPoints(aoPoints);
    }();
    ShowBatchResult(oResult, nStations);
}

TriSurfTabbedControllerC::TriSurfTabbedControllerC(SurVolModelC& oModel)
    : PointEditorControllerC(oModel, false), m_strName(GetSurface().GetName())
{
    SetTitle(TT_EDIT_SURFACE);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    AddPage(std::make_unique<TriSurfGeneralDialogC>(GetSurfaces(), m_strName), TT_SUV_GENERAL_TOK);

    GUI::DialogC& oPoints = AddPointPages();
    oPoints.SetHelpId(371);
    oPoints.SetKey(FK_F2, K_ADD_ALL, [this] { ChooseAllPoints(); });
    oPoints.SetKey(FK_F3, K_ADD_ONE, [this] { ChooseOnePoint(); });
    // The two keys that add points are set on the page itself, while these three need an existing
    // point and go through SetPointKey.
    SetPointKey(FK_F4, K_SWITCH_USE, [this] { GetList().SwitchUse(); });
    SetPointKey(FK_ShiftF4, K_REMOVE_ONE, [this] { GetList().Delete(); });
    SetPointKey(FK_ShiftF5, K_REMOVE_ALL, [this] {
        if (GUI::Ask(M_ASK_REMOVE_ALL, MSG_AskRemoveAll))
            GetSurface().DeleteAllPoints();
    });
    // When points are to come from the job, the editor opens on the page where they are added.
    // Later visits start on the general page, because the welcome task has become WT_Hub by then.
    SetActivePage(oModel.m_eWelcomeTask == WT_FromJob ? PAGE_Points : PAGE_General);
}

void TriSurfTabbedControllerC::OnF1Pressed()
{
    // Commit brings the typed name into m_strName, so it has to precede SetName. If either fails
    // the editor stays open.
    if (!Commit() || !GetSurface().SetName(m_strName.Trimmed()))
        return;
    // The stored name follows the renaming; otherwise the next start would look for a surface
    // under its old name.
    GetSurfaces().SetLastSurfaceName(GetSurface().GetName());
    if (GetSurface().EnsurePointsLoaded())
        Close(EC_KEY_CONT);
}

void TriSurfTabbedControllerC::AddOnePoint(const ODM::PointRefC& oPoint)
{
    const SurfaceC::AddResultT eResult = GetSurface().AddPoint(oPoint, PU_Surface);
    // A point that was not added leaves the selection alone and only gets its message.
    if (eResult != SurfaceC::AR_Added)
        return ShowAddResult(eResult);
    GetList().Select(oPoint.GetUniqueId());
    GUI::ShowStatus(M_POINT_ADDED);
}

SurfaceC::BatchResultC TriSurfTabbedControllerC::AddAllPoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    return GetSurface().AddSurfacePoints(aoPoints);
}

TriBoundTabbedControllerC::TriBoundTabbedControllerC(SurVolModelC& oModel) : PointEditorControllerC(oModel, true)
{
    SetTitle(TT_BOUNDARY);
    SetKey(FK_F1, GUI::K_CONT_TOK);

    GUI::DialogC& oPoints = AddPointPages();
    oPoints.SetHelpId(474);
    oPoints.SetKey(FK_F2, K_ADD_ONE, [this] { ChooseOnePoint(); });
    SetPointKey(FK_F3, K_UP, [this] { MovePoint(-1); });
    SetPointKey(FK_F4, K_DOWN, [this] { MovePoint(1); });
    oPoints.SetKey(FK_F5, K_EXTRAS, [this] { SetActiveDialog(DLG_Extras); });
    SetPointKey(FK_ShiftF4, K_REMOVE_ONE, [this] { GetList().AskAndRemove(); });

    auto* poMenu = AddDialog(DLG_Extras, std::make_unique<ExtraMenuC>());
    poMenu->AddItem(L_ADD_MANY, EX_AddMany);
    poMenu->AddItem(L_CLEAR_BOUNDARY, EX_Clear);
    poMenu->AddItem(L_ORDER_BY_TIME, EX_OrderByTime);
    poMenu->AddItem(L_ORDER_BY_DISTANCE, EX_OrderByDistance);
    poMenu->AddItem(L_CONVEX_HULL, EX_ConvexHull);
    poMenu->RememberPosition(APPLICATION, DLG_Extras);
}

// A step of -1 moves the point up and 1 moves it down. It is selected again by its id, so pressing
// the key repeatedly carries the same point along.
void TriBoundTabbedControllerC::MovePoint(int nStep)
{
    const SurfaceC::PointIdT nPoint = GetList().GetPointId();
    if (GetSurface().MoveBoundaryPoint(nPoint, nStep))
        GetList().Select(nPoint);
}

// A point that the surface already uses as a surface point changes its use instead of being added
// a second time. Points that are new or already in the boundary go to AddPoint, whose refusal is
// shown. Both calls get the id of the selected point, which ties the new boundary point to the
// current place in the list.
void TriBoundTabbedControllerC::AddOnePoint(const ODM::PointRefC& oPoint)
{
    const SurfaceC::PointIdT nPoint = oPoint.GetUniqueId();
    const SuvPointC* poKnown = GetSurface().FindPointByUniqueId(nPoint);
    if (poKnown && poKnown->eUse == PU_Surface) {
        if (!GetSurface().ChangePointUse(nPoint, PU_Boundary, GetList().GetPointId()))
            return;
        GUI::ShowStatus(M_NOW_BOUNDARY_POINT);
    } else {
        const SurfaceC::AddResultT eResult = GetSurface().AddPoint(oPoint, PU_Boundary, GetList().GetPointId());
        if (eResult != SurfaceC::AR_Added)
            return ShowAddResult(eResult);
        GUI::ShowStatus(M_POINT_ADDED);
    }
    GetList().Select(nPoint);
}

// The selected point's id is passed here too, so a batch is placed relative to the same row as a
// single point.
SurfaceC::BatchResultC TriBoundTabbedControllerC::AddAllPoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    return GetSurface().AddBoundaryPoints(aoPoints, GetList().GetPointId());
}

// The menu only reports which row was chosen, and the work starts here once it has closed. If that
// opens the picker, its points arrive later and OnControllerClosed updates the keys again.
void TriBoundTabbedControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_Extras && nExitCode == EC_KEY_CONT)
        RunExtra(GetDialog<ExtraMenuC>(DLG_Extras)->GetSelectedId());
    UpdatePointKeys();
}

void TriBoundTabbedControllerC::RunExtra(int nExtra)
{
    SurfaceC& oSurface = GetSurface();
    const bool bTooFew = oSurface.GetNoBoundaryPoints() < 3;
    switch (nExtra) {
    case EX_AddMany: return ChooseAllPoints();
    case EX_Clear: return ClearBoundary();
    case EX_ConvexHull:
        return Reorder(M_ASK_CONVEX_HULL, MSG_AskConvexHull,
                       [&] { return TriangulationEngineC::SetBoundaryFromHull(oSurface); });
    }
    // The cases above have returned for the other rows, so what is left is one of the two orders,
    // and a choice that is not by time is by distance.
    const bool bByTime = nExtra == EX_OrderByTime;
    Reorder(bByTime ? M_ASK_ORDER_BY_TIME : M_ASK_ORDER_BY_DISTANCE,
            bByTime ? MSG_AskOrderByTime : MSG_AskOrderByDistance, [&] {
                if (bTooFew)
                    GUI::ShowError(M_CANNOT_ORDER, MSG_CannotOrder);
                return bByTime ? oSurface.OrderByTimeAdded() : oSurface.OrderByNearestNeighbour();
            });
}

// An answer other than the two tested here leaves the boundary as it is. Keeping the points turns
// them into surface points, while removing them deletes the boundary.
void TriBoundTabbedControllerC::ClearBoundary()
{
    const RemovalT eRemoval = AskRemoval(M_ASK_CLEAR_BOUNDARY, MSG_AskRemoveAll);
    if (eRemoval == RM_KeepAsSurfacePoint)
        GetSurface().MakeAllBoundaryPtsSurface();
    else if (eRemoval == RM_Remove)
        GetSurface().DeleteBoundary();
}

// The question is asked before fnReorder runs, because that call changes the boundary. If the user
// declines or it returns false, neither the list position nor the success message follows.
void TriBoundTabbedControllerC::Reorder(const UTL::TextC& oQuestion, int nMessage,
                                        const std::function<bool()>& fnReorder)
{
    if (!GUI::Ask(oQuestion, nMessage) || !fnReorder())
        return;
    // The points have new places now, so the list goes back to its start.
    GetList().MoveToBegin();
    GUI::ShowInformation(M_BOUNDARY_ORDERED, MSG_BoundaryOrdered);
}

// Boundaries of 1 or 2 points are reported as too short. All other counts, 0 included, are judged
// by IsSimplePolygon.
bool TriBoundTabbedControllerC::CheckBoundary() const
{
    const BoundaryC& oBoundary = GetSurface().GetBoundary();
    if (oBoundary.GetNoPoints() == 1 || oBoundary.GetNoPoints() == 2)
        GUI::ShowWarning(M_BOUNDARY_TOO_SHORT, MSG_BoundaryTooShort);
    else if (!oBoundary.IsSimplePolygon())
        GUI::ShowError(M_BOUNDARY_CROSSES, MSG_BoundaryCrosses);
    else
        return true;
    return false;
}

void TriBoundTabbedControllerC::OnF1Pressed()
{
    // Both tests come before the triangulation, so a boundary refused by CheckBoundary is not
    // passed to the engine from here.
    if (!GetSurface().EnsurePointsLoaded() || !CheckBoundary())
        return;
    const auto oLeftOut = GetEngine().TriangulateSurface(GetSurface());
    // No result means that the surface was not triangulated, and the screen stays open. Points
    // that were rejected or lie outside only cause warnings, and the screen still closes with
    // Continue.
    if (!oLeftOut)
        return;
    if (oLeftOut->nRejected != 0)
        GUI::ShowWarning(UTL::Format(M_POINTS_REJECTED, oLeftOut->nRejected), MSG_PointsRejected);
    if (oLeftOut->nOutside != 0)
        GUI::ShowWarning(UTL::Format(M_POINTS_OUTSIDE, oLeftOut->nOutside), MSG_PointsOutside);
    GetSurface().ShowUnusablePoints();
    // The record is taken after the triangulation, and the configuration is logged to it before
    // the application opens the results.
    QAF::LogConfiguration(GetSuvModel().GetConfigModel(), GetSurface().GetRecord());
    Close(EC_KEY_CONT);
}

} // namespace SUV
