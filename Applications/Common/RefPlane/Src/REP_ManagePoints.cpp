/*
 * Runs the dialogs in which a plane's definition points are listed, switched on or off, deleted,
 * marked as origin, picked from the job or measured. The controllers share one
 * DefineReferencePlaneModelC: keys and child controllers change the points through it, and the
 * list and the general page read the results back from it. A list row and a point of the model's
 * multipoint have the same index, and moving in the list moves the model's point iterator along.
 * The tabbed controller holds the pages and closes with F1 once the model has accepted the plane.
 */
#include "REP_ManagePoints.hpp"

#include "REP_MapView.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "REP_Config.hpp"
#include "REP_Texts.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REP {

namespace {

using MI = DefineReferencePlaneModelC;

// Guards the lookups by row: it rejects a missing multipoint, a negative index and an index past
// the end, such as 4 when four points are left (0 to 3).
bool IsIndex(const GMP::MultipointC* poPoints, int nIndex)
{
    return poPoints && nIndex >= 0 && nIndex < poPoints->GetPointCount();
}

// The multipoint holds job point ids, so a row leads to its job point by way of that id. A bad
// index gives an empty reference, which callers test before they use it.
ODM::PointRefC PointAt(const DefineReferencePlaneModelC& oModel, int nIndex)
{
    const GMP::MultipointC* poPoints = oModel.GetMultipoint();
    if (!IsIndex(poPoints, nIndex))
        return {};
    return ODM::PointRefC(oModel.GetJob(), poPoints->GetJobPointId(nIndex));
}

} // namespace

int PlanePointListIteratorC::GetItemCount() const
{
    return m_oModel.GetMultipoint() ? m_oModel.GetMultipoint()->GetPointCount() : 0;
}

StringC PlanePointListIteratorC::GetElementStr() const
{
    StringC strName;
    QAF::ReadFromJob([&] {
        if (const ODM::PointRefC oPoint = PointAt(m_oModel, GetIndex()))
            strName = oPoint.GetName();
    });
    return strName;
}

// The row is identified by the job point id rather than by the name it displays; an invalid row
// gives an empty string.
StringC PlanePointListIteratorC::GetUniqueStr() const
{
    return IsIndex(m_oModel.GetMultipoint(), GetIndex())
               ? StringC(std::to_string(m_oModel.GetMultipoint()->GetJobPointId(GetIndex())))
               : StringC();
}

// Brings the model's point iterator to the list's row, because the key actions work on the model's
// current point. It starts again from the first point each time: for row 2 it calls First and then
// Next twice. The walk ends early if the iterator runs out, and it relies on iterator and
// multipoint having the same order.
void PlanePointListIteratorC::OnMoved()
{
    QAF::GeometryPointIteratorC* poIterator = m_oModel.GetPointIterator();
    if (!poIterator)
        return;
    bool bMore = poIterator->First();
    for (int i = 0; bMore && i < GetIndex(); ++i)
        bMore = poIterator->Next();
}

PlanePointListCtrlC::PlanePointListCtrlC(DefineReferencePlaneModelC& oModel)
    : ListDynCtrlC(UTL::RefPtrC<GUI::ListIteratorC>(new PlanePointListIteratorC(oModel))), m_oModel(oModel)
{
    AddCol(P_POINT_ID, colPointId, GUI::AL_LEFT, 3);
    AddCol(V_EXCLAMATION_MARK, colErrorFlag);
    AddCol(UTL::Format(P_DELTA_DIST_COLUMN, UTL::GetUnitText(UTL::Q_Distance)), colDeltaDist, GUI::AL_LEFT, 3);
    AddCol(P_USE, colUse, GUI::AL_LEFT, 2);
    AddCol(StringC(), colOrigin, GUI::AL_LEFT, 2);
    m_oPointsObserver.Attach(oModel.GetPointsSubject());
    Refit();
}

// The plane is kept in m_oPlane so that FillRow can measure every row against it without a new
// fit. A failed CreatePlane must leave it empty, hence the second reset: FillRow then shows dashes
// instead of distances to a half-built plane.
void PlanePointListCtrlC::Refit()
{
    m_oPlane = REP_PlaneC();
    if (!m_oModel.CreatePlane(m_oPlane, false))
        m_oPlane = REP_PlaneC();
    Refresh();
}

void PlanePointListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const int nIndex = oIterator.GetIndex();
    const GMP::MultipointC* poPoints = m_oModel.GetMultipoint();
    if (!IsIndex(poPoints, nIndex))
        return;
    oRow.SetItemText(colPointId, oIterator.GetElementStr());
    const ODM::PointRefC oPoint = PointAt(m_oModel, nIndex);
    // An empty reference is tested first, so a point that cannot be found is not marked as origin
    // even if the model has no origin either.
    oRow.SetItemText(colOrigin, oPoint && oPoint == m_oModel.GetOriginPointRef() ? StringC(V_ORIGIN_MARK) : StringC());
    const GMP::Point3DC& oGmpPt = poPoints->GetPoint(nIndex);
    double dDeltaDist = 0.0;
    // The distance needs a point with coordinates and a plane, and it is worked out for points
    // that are switched off too, so the user sees how far they lie from the plane.
    if (oGmpPt.IsEmpty() || m_oPlane.IsEmpty() ||
        m_oPlane.GetClosestDistance(oGmpPt, dDeltaDist, GMP::PlaneC::e3D) != GMP::GMP_OK) {
        oRow.SetItemText(colDeltaDist, StringC("-----"));
    } else {
        oRow.SetItemValue(colDeltaDist, UTL::Q_Distance, dDeltaDist);
        const ConfigModelC* poConfig = GetLastUsedConfigModel();
        // The distance shown keeps its sign, but the limit applies to its size: with a limit of
        // 0.05, both 0.06 and -0.06 get the mark, while 0.05 itself does not.
        if (VERIFY(poConfig) && std::fabs(dDeltaDist) > poConfig->m_dPlaneDefDist)
            oRow.SetItemText(colErrorFlag, V_EXCLAMATION_MARK);
    }
    oRow.SetItemText(colUse, poPoints->IsEnabled(nIndex) ? QAF::V_YES_TOK : QAF::V_NO_TOK);
}

ManagePoints_PointsPageControllerC::ManagePoints_PointsPageControllerC(DefineReferencePlaneModelC& oModel)
    : m_oModel(oModel)
{
    auto& oTable = MakeDialog<GUI::TableDialogC>(DLG_PlaneNewEditTable);
    oTable.SetHelpId(HLP_Points);
    m_poList = oTable.SetListCtrl(std::make_unique<PlanePointListCtrlC>(oModel));
    SetKey(FK_F3, K_SWITCH_USE, [this] {
        m_oModel.ToggleCurrentPoint();
        Redraw();
    });
    SetKey(FK_F4, QAF::K_REMOV_TOK, [this] {
        m_oModel.DeleteCurrentPoint();
        Redraw();
    });
    SetKey(FK_ShiftF4, K_SET_ORIGIN, [this] {
        m_oModel.SetCurrentPointAsOrigin();
        Redraw();
    });
}

// Refreshes the rows and puts the selection back by index. If the last of five rows was deleted,
// index 4 is no longer below the row count of 4 and nothing is selected again.
void ManagePoints_PointsPageControllerC::Redraw()
{
    const int nSelected = m_poList->GetSelectedIndex();
    m_poList->Refresh();
    if (nSelected != GUI::NO_ID && nSelected < m_poList->GetRowCount())
        m_poList->SetSelectedIndex(nSelected);
}

// Can be called again with other settings: a source that is not offered has its key removed, so no
// earlier assignment stays behind.
void ManagePoints_PointsPageControllerC::SetSourceKeys(bool bSelectFromJob, bool bMeasure)
{
    if (bSelectFromJob)
        SetKey(FK_F2, K_FROM_JOB, [this] {
            auto poPicker = std::make_unique<QAF::DataManagementControllerC>(m_oModel.GetJob());
            poPicker->SetTitle(QAF::T_SELECT_POINT_TOK);
            RunController(CTL_SelectPoints, std::move(poPicker));
        });
    else
        RemoveKey(FK_F2);
    if (bMeasure)
        SetKey(FK_F5, K_MEASURE_POINTS, [this] {
            // The survey controller is made at the first key press and used again as long as it
            // stays registered under this id.
            if (!GetController(CTL_Survey))
                AddController(CTL_Survey, std::make_unique<DefineRefPlaneSurveyControllerC>(m_oModel));
            SetActiveController(CTL_Survey);
        });
    else
        RemoveKey(FK_F5);
}

void ManagePoints_PointsPageControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The job's list also edits and deletes points, and the definition holds copies.
    if (nId == CTL_SelectPoints && m_oModel.GetMultipoint()) {
        m_oModel.UpdatePoints(false, true);
        m_oModel.NotifyPointsChanged();
    }
    // Only a point picker left with the continue key goes on to add a point. Other endings, the
    // survey's included, just redraw the list, and a quit is passed on by closing this page too.
    if (nId != CTL_SelectPoints || nExitCode != EC_KEY_CONT) {
        if (nExitCode == EC_KEY_QUIT)
            Close(EC_KEY_QUIT);
        Redraw();
        return;
    }
    // The selection has to be read before RemoveController, since the picker that holds it is
    // given up there.
    const ODM::PointRefC oPoint = GetController<QAF::DataManagementControllerC>(nId)->GetSelectedPointRef();
    RemoveController(CTL_SelectPoints);
    if (oPoint)
        m_oModel.AddPoint(oPoint);
    Redraw();
    // Selects the last row, also when the picker returned no point.
    if (m_poList->GetRowCount() > 0)
        m_poList->SetSelectedIndex(m_poList->GetRowCount() - 1);
}

ManagePointsGeneralPageDialogC::ManagePointsGeneralPageDialogC(DefineReferencePlaneModelC& oModel,
                                                               bool bPlaneIdEditable)
    : m_oModel(oModel)
{
    // Both variants use the same item id, so UpdateFromModel can fill the field without knowing
    // whether it is editable.
    if (bPlaneIdEditable)
        AddLine(MI::MI_PLANE_ID, IC_String, P_PLANE_ID).MaxChars(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE);
    else
        AddOutput(MI::MI_PLANE_ID, IC_String, P_PLANE_ID);
    AddSpacer();
    AddOutput(MI::MI_NO_POINTS, IC_Integer, P_NO_POINTS);
    AddOutput(MI::MI_DEF_PNTS_STD_DEV, IC_Distance, P_STD_DEV);
    AddOutput(MI::MI_DELTA_DIST_MAX, IC_Distance, P_DELTA_DIST_MAX);
    m_oPointsObserver.Attach(oModel.GetPointsSubject());
}

void ManagePointsGeneralPageDialogC::UpdateFromModel()
{
    REP_PlaneC oPlane;
    // The plane itself is not used here. The fit comes before UpdateItems, and the items are read
    // last, so that the figures shown belong to the current points.
    m_oModel.CreatePlane(oPlane, false);
    m_oModel.UpdateItems();
    for (const int nItem : {MI::MI_PLANE_ID, MI::MI_NO_POINTS, MI::MI_DEF_PNTS_STD_DEV, MI::MI_DELTA_DIST_MAX})
        if (GUI::BaseCtrlC* poCtrl = FindCtrl(nItem))
            poCtrl->SetItemValue(m_oModel.GetItem(nItem));
}

void ManagePointsGeneralPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (nCtrlId == MI::MI_PLANE_ID && GUI::IsValueChange(nEvent))
        VERIFY(m_oModel.SetItemVal(MI::MI_PLANE_ID, FindCtrl(nCtrlId)->GetItemValue()));
}

ManagePointsTabbedControllerC::ManagePointsTabbedControllerC(DefineReferencePlaneModelC& oModel) : m_oModel(oModel)
{
    SetTitle(oModel.GetPlaneRef() ? TT_EDIT_PLANE : TT_NEW_PLANE);
    AddPage(std::make_unique<ManagePointsGeneralPageDialogC>(oModel, false), TT_GENERAL)->SetHelpId(HLP_Points);
    // Added second, which makes this page number 1; the SetActivePage(1) calls below depend on
    // that order.
    m_poPointsPage = AddPage(std::make_unique<ManagePoints_PointsPageControllerC>(oModel), TT_POINTS);
    AddPage(std::make_unique<ManagePointsMapControllerC>(oModel), TT_PLOT)->SetHelpId(HLP_Plot);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void ManagePointsTabbedControllerC::OnResume()
{
    if (m_oModel.GetItemInt(MI::MI_METHOD) == 1)
        SetActivePage(1);
    else if (m_oModel.GetMultipoint() && m_oModel.GetMultipoint()->GetPointCount() == 0)
        GUI::ShowStatus(M_ADD_POINTS);
}

// The checks run in order, and the first one that fails keeps the dialog open. A refused two-point
// plane or an exceeded distance limit leads to the points page. A plane that cannot be created
// does so only with status ST_Unusable, which is then reset so that it does not affect the next
// attempt.
void ManagePointsTabbedControllerC::OnF1Pressed()
{
    if (!m_oModel.ConfirmTwoPointPlane()) {
        SetActivePage(1);
        return;
    }
    if (!m_oModel.CheckPlaneCreatable()) {
        if (m_oModel.GetStatus() == MI::ST_Unusable) {
            SetActivePage(1);
            m_oModel.SetStatus(MI::ST_None);
        }
        return;
    }
    if (m_oModel.CheckDeltaDistLimit())
        Close(EC_KEY_CONT);
    else
        SetActivePage(1);
}

// Measuring definition points

DefineRefPlaneSurveyControllerC::DefineRefPlaneSurveyControllerC(DefineReferencePlaneModelC& oModel) : m_oModel(oModel)
{
}

void DefineRefPlaneSurveyControllerC::OnActivate()
{
    // The child controllers are set up once, at the first activation. The test looks for the TPS
    // controller because it is the second to be added.
    if (!GetController(CTL_TpsSurvey)) {
        GUI::ControllerC* poGnss = AddController(CTL_GpsSurvey, QAF::CreateController(QAF::CTL_GnssSurvey));
        GUI::ControllerC* poTps = AddController(CTL_TpsSurvey, QAF::CreateController(QAF::CTL_TpsSurvey));
        if (!VERIFY(poGnss && poTps))
            return;
        VERIFY(QAF::MeasSysUtilC::SetupMeasSysChange(poGnss, poTps));
        for (GUI::ControllerC* poSurvey : {poGnss, poTps})
            poSurvey->SetTitle(TT_MEASURE_PLANE_POINTS);
        m_poSurveyModel = poTps->GetModelAs<QAF::SurveyModelC>();
        if (!VERIFY(m_poSurveyModel))
            return;
        m_poSurveyModel->SetExtraKey(0, K_DONE, EC_KEY_CONT);
        // Clears this one option bit and leaves the model's other options as they were.
        m_poSurveyModel->SetOptions(m_poSurveyModel->GetOptions() & ~QAF::SurveyModelC::OPT_Initialisation);
        m_oSurveyObserver.Attach(m_poSurveyModel->GetSurveySubject());
    }
    SetActiveController(m_oControllerSelector.GetGnssTpsCtrl());
}

void DefineRefPlaneSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // A change of measuring system also arrives as a closed child. It must be caught first, since
    // it swaps the child, whereas other endings close this controller with the child's exit code.
    if (m_oControllerSelector.IsMeasSysChange(nId, nExitCode)) {
        SetActiveController(m_oControllerSelector.GetCtrlMeasSysNew());
        return;
    }
    Close(nExitCode);
}

void DefineRefPlaneSurveyControllerC::OnSurveyEvent(int nCode, int /*nValue*/)
{
    // A point joins the definition as soon as it is stored, while the survey stays open, so the
    // way the survey is left does not matter for points already measured.
    if (nCode == QAF::SurveyModelC::EV_PointStored && m_poSurveyModel)
        m_oModel.AddPoint(m_poSurveyModel->GetLastStoredPoint());
}

} // namespace REP
