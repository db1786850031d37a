#include "SOA_PointListScreens.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Point.hpp"
#include "Points/QAF_PointListCtrl.hpp"
#include "QAF_Texts.hpp"
#include "SOA_Help.hpp"
#include "SOA_Model.hpp"
#include "SOA_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int DLG_ManagePointList = 1;
constexpr int MSG_OnePointOnly = 5919;
constexpr int MSG_AskDelete = 9999;
constexpr int MAX_NAME_CHARS = 16;

enum ListColumnT { COL_Name, COL_Points, COL_Date, COL_Time };
enum PointColumnT { PCOL_Id, PCOL_Code, PCOL_Date, PCOL_Time, PCOL_Quality, PCOL_Class };

void FillPointRow(const PointsListsModelC& oModel, std::size_t ulIndex, GUI::RowC& oRow)
{
    if (ulIndex >= oModel.GetPoints().size())
        return;
    const PointsListEntryC& oEntry = oModel.GetPoints()[ulIndex];
    oRow.SetItemText(PCOL_Id, oEntry.m_strName);
    oRow.SetItemText(PCOL_Code, V_NO_CODE);
    QAF::ReadFromJob(
        [&] {
            if (!oEntry.m_refTechPt.IsInDB())
                return;
            const ODM::PointSummaryC oPoint = oEntry.m_refTechPt.GetSummary();
            if (!oPoint.strCode.IsEmpty())
                oRow.SetItemText(PCOL_Code, oPoint.strCode);
            oRow.SetItemValue(PCOL_Date, UTL::Q_Date, oPoint.dTime);
            oRow.SetItemValue(PCOL_Time, UTL::Q_Time, oPoint.dTime);
            const double dQuality = oEntry.m_refTechPt.GetPosition().oQuality.Get3D();
            if (dQuality > 0.0)
                oRow.SetItemValue(PCOL_Quality, UTL::Q_Distance, dQuality);
            else
                oRow.SetItemText(PCOL_Quality, V_NO_QUALITY);
            oRow.SetItemText(PCOL_Class, QAF::GetClassText(oPoint.eClass));
        },
        QAF::MSG_DatabaseError);
}

/// The entries of the list in hand, with what the job says of their points.
class PointListDynCtrlC : public GUI::ListDynCtrlC {
public:
    explicit PointListDynCtrlC(PointsListsModelC& oModel)
        : ListDynCtrlC(GUI::ListIteratorPtrC(new PointListIteratorC(oModel))), m_oModel(oModel)
    {
    }

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override
    {
        FillPointRow(m_oModel, static_cast<std::size_t>(oIterator.GetIndex()), oRow);
    }

private:
    PointsListsModelC& m_oModel;
};

} // namespace

// ---- The entries as a list

PointListIteratorC::PointListIteratorC(PointsListsModelC& oModel) : m_oModel(oModel)
{
    MoveTo(static_cast<int>(oModel.GetCurrentIndex()));
}

StringC PointListIteratorC::GetElementStr() const
{
    const auto& vecPoints = m_oModel.GetPoints();
    return vecPoints.empty() ? StringC() : vecPoints[static_cast<std::size_t>(GetIndex())].m_strName;
}

StringC PointListIteratorC::GetUniqueStr() const
{
    const auto& vecPoints = m_oModel.GetPoints();
    return vecPoints.empty() ? StringC() : vecPoints[static_cast<std::size_t>(GetIndex())].m_refTechPt.ToText();
}

bool PointListIteratorC::DeleteCurrent()
{
    m_oModel.SetCurrentIndex(static_cast<std::size_t>(GetIndex()));
    const bool bDeleted = m_oModel.DeleteCurrent();
    MoveTo(static_cast<int>(m_oModel.GetCurrentIndex()));
    return bDeleted;
}

bool PointListIteratorC::Refresh()
{
    MoveTo(static_cast<int>(m_oModel.GetCurrentIndex()));
    return true;
}

// ---- The job point picker

bool SOADataManagementControllerC::AcceptPoint(const ODM::PointRefC& oPoint)
{
    if (!QAF::DataManagementControllerC::AcceptPoint(oPoint))
        return false;
    int nRefusal = 0;
    QAF::ReadFromJob([&] { nRefusal = CheckTargetPoint(oPoint); }, QAF::MSG_WriteFailed);
    switch (nRefusal) {
    case MSG_TargetWithoutPosition: GUI::ShowError(M_TARGET_HAS_NO_POSITION, nRefusal); return false;
    case MSG_TargetIsStation: GUI::ShowError(M_TARGET_IS_STATION, nRefusal); return false;
    case MSG_TargetNotInGrid: GUI::ShowError(M_TARGET_NOT_IN_GRID, nRefusal); return false;
    default: return true;
    }
}

// ---- The list editor

PointListTabbedControllerC::PointListTabbedControllerC(PointsListsModelC& oModel, TypeT eType)
    : m_oModel(oModel), m_eType(eType)
{
    SetTitle(eType == T_Edit ? T_EDIT_POINT_LIST : T_NEW_POINT_LIST);
    m_poGeneral = AddPage(std::make_unique<GUI::DialogC>(), TT_GENERAL);
    m_poGeneral->SetHelpId(HELP_PointListGeneral);
    m_poGeneral->AddSpacer();
    m_poGeneral->AddLine(GUI::IC_String, P_LIST_NAME).MaxChars(MAX_NAME_CHARS).MayBeEmpty().Bind(m_strName);
    m_poGeneral->AddSpacer();
    m_poAutoSurvey = &m_poGeneral->AddCheckBox(P_AUTO_MEASURE);
    m_poAutoSurvey->Bind(m_bAutoSurvey);
    m_poGeneral->AddSpacer();
    m_poGeneral->AddCheckBox(P_SORT_BY_DIRECTION).Bind(m_bAutoSort);

    m_poPoints = AddPage(std::make_unique<GUI::TableDialogC>(), TT_POINTS);
    m_poPoints->SetHelpId(HELP_PointListPoints);
    m_poPointList = &m_poPoints->MakeList<PointListDynCtrlC>(oModel);
    m_poPointList->AddCol(QAF::P_POINT_ID_TOK, PCOL_Id);
    m_poPointList->AddCol(QAF::P_POINT_CODE_TOK, PCOL_Code);
    m_poPointList->AddCol(QAF::P_DATE_TOK, PCOL_Date);
    m_poPointList->AddCol(QAF::P_TIME_TOK, PCOL_Time);
    m_poPointList->AddCol(QAF::P_DM_3D_CQ_TOK, PCOL_Quality, GUI::AL_RIGHT);
    m_poPointList->AddCol(QAF::P_DM_CLASS_TOK, PCOL_Class);
    for (const std::vector<int>& anSet : std::vector<std::vector<int>>{
             {PCOL_Id, PCOL_Code}, {PCOL_Id, PCOL_Date}, {PCOL_Id, PCOL_Time}, {PCOL_Id, PCOL_Quality, PCOL_Class}})
        m_poPointList->AddConfig(anSet);
    SetKey(GUI::FK_F1, K_STORE_LIST);
}

void PointListTabbedControllerC::OnActivate()
{
    PointsListInfoC oInfo = m_oModel.GetListInfo();
    if (m_eType != T_Edit)
        ProposeName(oInfo);
    if (m_eType == T_Learned) {
        const bool bAllAuto = std::ranges::all_of(m_oModel.GetPoints(),
                                                  [](const PointsListEntryC& oEntry) { return oEntry.m_bAutoSurvey; });
        oInfo.m_eSurveyMode = bAllAuto ? SM_LearnedAllAuto : SM_LearnedMixed;
    }
    m_oModel.SetListInfo(oInfo);
    // The first visit of the points page sorts them.
    m_bAutoSortApplied = !oInfo.m_bAutoSort;
    m_strName = oInfo.m_strName;
    m_bAutoSort = oInfo.m_bAutoSort;
    m_bAutoSurvey = oInfo.m_eSurveyMode == SM_LearnedAllAuto || oInfo.m_eSurveyMode == SM_AllAuto;
    // The learned targets keep each their own way of being measured.
    const bool bLearned = oInfo.m_eSurveyMode == SM_LearnedAllAuto || oInfo.m_eSurveyMode == SM_LearnedMixed;
    m_poAutoSurvey->SetCtrlState(bLearned ? GUI::CS_Disabled : GUI::CS_ReadWrite);
    SetActivePage(PAGE_General);
}

void PointListTabbedControllerC::ProposeName(PointsListInfoC& oInfo) const
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (!oJob)
        return;
    const StringC strJobName = oJob.GetName();
    StringC strName = strJobName;
    for (int nSuffix = 1; PointsListExists(oJob, strName) && nSuffix < 10000; ++nSuffix)
        strName = UTL::Format("%s_%i", strJobName, nSuffix);
    oInfo.m_strName = strName;
}

void PointListTabbedControllerC::ApplyGeneralPage()
{
    PointsListInfoC oInfo = m_oModel.GetListInfo();
    oInfo.m_strName = m_strName.Trimmed();
    oInfo.m_bAutoSort = m_bAutoSort;
    if (oInfo.m_eSurveyMode != SM_LearnedAllAuto && oInfo.m_eSurveyMode != SM_LearnedMixed)
        oInfo.m_eSurveyMode = m_bAutoSurvey ? SM_AllAuto : SM_AllManual;
    m_oModel.SetListInfo(oInfo);
}

void PointListTabbedControllerC::SetPointsKeys(bool bShow)
{
    if (!bShow) {
        for (const int nKey : {GUI::FK_F2, GUI::FK_F3, GUI::FK_F4, GUI::FK_ShiftF4})
            m_poPoints->RemoveKey(nKey);
        return;
    }
    m_poPoints->SetKey(GUI::FK_F2, K_ADD_ALL, [this] { OpenPointPicker(true); });
    m_poPoints->SetKey(GUI::FK_F3, K_ADD_POINT, [this] { OpenPointPicker(false); });
    m_poPoints->SetKey(GUI::FK_F4, QAF::K_DELETE_TOK, [this] {
        if (m_poPointList->GetIterator() && m_poPointList->GetIterator()->DeleteCurrent())
            RefreshPoints();
    });
    m_poPoints->SetKey(GUI::FK_ShiftF4, K_CLEAR_LIST, [this] {
        m_oModel.DeleteAllPoints();
        RefreshPoints();
    });
}

void PointListTabbedControllerC::RefreshPoints()
{
    m_poPointList->Refresh();
    m_poPointList->SetSelectedIndex(static_cast<int>(m_oModel.GetCurrentIndex()));
    m_poPoints->Refresh();
}

void PointListTabbedControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    if (nOldIndex == PAGE_General)
        ApplyGeneralPage();
    if (nNewIndex == PAGE_General) {
        SetPointsKeys(false);
        SetTitle(m_eType == T_Edit ? T_EDIT_POINT_LIST : T_NEW_POINT_LIST);
        return;
    }
    SetPointsKeys(m_eType != T_Learned);
    if (m_bAutoSortApplied != m_oModel.GetListInfo().m_bAutoSort) {
        m_oModel.SortPoints();
        m_bAutoSortApplied = m_oModel.GetListInfo().m_bAutoSort;
    }
    SetTitle(T_POINTS_OF_LIST);
    RefreshPoints();
}

void PointListTabbedControllerC::OpenPointPicker(bool bAddAll)
{
    const ODM::DbDatabaseC oDataJob = QAF::GetDataJob();
    if (!oDataJob)
        return;
    m_bAddAll = bAddAll;
    RunController(CTL_DataManagement, std::make_unique<SOADataManagementControllerC>(oDataJob));
}

void PointListTabbedControllerC::OnControllerClosed(int nId, int nExitCode)
{
    auto* poPicker = GetController<SOADataManagementControllerC>(nId);
    if (nId != CTL_DataManagement || !poPicker)
        return;
    if (nExitCode == GUI::EC_KEY_CONT) {
        std::vector<ODM::PointRefC> aoPoints;
        if (m_bAddAll) {
            for (const ODM::PointRefC oPoint : poPicker->GetPoints())
                aoPoints.push_back(oPoint);
        } else if (const ODM::PointRefC oPoint = poPicker->GetSelectedPointRef()) {
            aoPoints.push_back(oPoint);
        }
        m_oModel.AddPoints(aoPoints);
        // A sort the points page made stays in force for what was added.
        m_bAutoSortApplied = m_oModel.GetListInfo().m_bAutoSort;
        RefreshPoints();
    }
    RemoveController(nId);
}

void PointListTabbedControllerC::OnF1Pressed()
{
    GUI::BusyGuardC oBusy;
    if (GetActivePage() == PAGE_General) {
        m_poGeneral->Store();
        ApplyGeneralPage();
    }
    if (m_oModel.GetListInfo().m_strName.IsEmpty()) {
        SetActivePage(PAGE_General);
        return;
    }
    const int nResult = m_oModel.SaveList(m_eType == T_Edit);
    if (nResult == SR_NameExists) {
        GUI::ShowNameExists(m_oModel.GetListInfo().m_strName);
        return;
    }
    // A failed write has been shown; the edits stay on the screen.
    if (nResult != SR_Done)
        return;
    if (m_eType == T_Learned)
        m_oModel.ReduceTargets(m_oModel.GetSetModel());
    VERIFY(Close(GUI::EC_KEY_CONT));
    GUI::ShowStatus(UTL::Format(M_LIST_STORED, m_oModel.GetListInfo().m_strName));
}

// ---- The stored lists

ManagePointListControllerC::ManagePointListControllerC(PointsListsModelC& oModel) : m_oModel(oModel)
{
    SetTitle(T_STORED_POINT_LISTS);
    auto& oPage = MakeDialog<GUI::TableDialogC>(DLG_ManagePointList, T_STORED_POINT_LISTS);
    oPage.SetHelpId(HELP_StoredPointLists);
    m_poList = &oPage.MakeList<GUI::ListMultiColCtrlC>();
    m_poList->AddCol(C_LIST_NAME, COL_Name);
    m_poList->AddCol(C_LIST_POINTS, COL_Points, GUI::AL_RIGHT);
    m_poList->AddCol(QAF::P_DATE_TOK, COL_Date);
    m_poList->AddCol(QAF::P_TIME_TOK, COL_Time);
    m_poList->AddConfig({COL_Name, COL_Points});
    m_poList->AddConfig({COL_Name, COL_Date});
    m_poList->AddConfig({COL_Name, COL_Time});
    m_poList->ConfirmWithKey();
    SetKey(GUI::FK_F1, K_CONTINUE);
    SetKey(GUI::FK_F2, QAF::K_NEW_TOK, [this] {
        m_oModel.Clear();
        OpenEditor(CTRL_New);
    });
    SetKey(GUI::FK_F3, QAF::K_EDIT_TOK, [this] {
        GUI::BusyGuardC oBusy;
        if (const ODM::ApplicationRefC oList = GetSelected()) {
            m_oModel.LoadList(oList);
            OpenEditor(CTRL_Edit);
        }
    });
    SetKey(GUI::FK_F4, QAF::K_DELETE_TOK, [this] { DeleteSelected(); });
}

void ManagePointListControllerC::OnActivate()
{
    FillList(m_oModel.GetListInfo().m_strName);
}

void ManagePointListControllerC::FillList(const StringC& strSelect)
{
    m_aoLists.clear();
    m_poList->RemoveAllRows();
    int nSelect = 0;
    QAF::ReadFromJob(
        [&] {
            const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
            if (!oJob)
                return;
            for (const ODM::ApplicationRefC oList : SelectPointsLists(oJob)) {
                const DbPointsListsAccessor oHeader(oList);
                const double dTime = oList.Get().dChangeTime;
                const int nId = static_cast<int>(m_aoLists.size());
                m_poList->AddRow(nId, {oHeader.GetName(), UTL::Format("%d", oHeader.GetPts()),
                                       UTL::FormatValue(UTL::Q_Date, dTime), UTL::FormatValue(UTL::Q_Time, dTime)});
                if (!strSelect.IsEmpty() && oHeader.GetName().EqualsNoCase(strSelect))
                    nSelect = nId;
                m_aoLists.push_back(oList);
            }
        },
        QAF::MSG_DatabaseError);
    m_poList->SetSelectedId(nSelect);
    SetListKeys();
}

void ManagePointListControllerC::SetListKeys()
{
    const bool bAny = !m_aoLists.empty();
    ShowKey(GUI::FK_F3, bAny);
    ShowKey(GUI::FK_F4, bAny);
}

ODM::ApplicationRefC ManagePointListControllerC::GetSelected() const
{
    const int nId = m_poList->GetSelectedId();
    return nId >= 0 && static_cast<std::size_t>(nId) < m_aoLists.size() ? m_aoLists[static_cast<std::size_t>(nId)]
                                                                        : ODM::ApplicationRefC();
}

void ManagePointListControllerC::OpenEditor(ChildT eChild)
{
    const auto eType = eChild == CTRL_New ? PointListTabbedControllerC::T_New : PointListTabbedControllerC::T_Edit;
    VERIFY(RunController(eChild, std::make_unique<PointListTabbedControllerC>(m_oModel, eType)));
}

void ManagePointListControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if ((nId != CTRL_New && nId != CTRL_Edit) || (nExitCode != GUI::EC_KEY_CONT && nExitCode != GUI::EC_KEY_ESC))
        return;
    RemoveController(nId);
    FillList(m_oModel.GetListInfo().m_strName);
}

void ManagePointListControllerC::OnF1Pressed()
{
    GUI::BusyGuardC oBusy;
    if (const ODM::ApplicationRefC oList = GetSelected()) {
        m_oModel.LoadList(oList);
        // Points deleted from the job since the list was stored are not counted.
        if (m_oModel.GetPoints().size() < 2) {
            if (GUI::ShowMessage(GUI::MK_Question, MSG_OnePointOnly, M_LIST_TOO_SHORT, GUI::MB_YesNo) == GUI::MB_Yes) {
                OpenEditor(CTRL_Edit);
                return;
            }
        } else {
            m_oModel.ApplyToSetsModel(m_oModel.GetSetModel());
        }
    }
    VERIFY(Close(GUI::EC_KEY_CONT));
}

void ManagePointListControllerC::DeleteSelected()
{
    const ODM::ApplicationRefC oList = GetSelected();
    if (!oList)
        return;
    const int nIndex = m_poList->GetSelectedId();
    const StringC strName = m_poList->GetSelectedRow().GetItemText(COL_Name);
    if (GUI::ShowMessage(GUI::MK_Question, MSG_AskDelete, UTL::Format(M_DELETE_POINT_LIST, strName), GUI::MB_YesNo) !=
        GUI::MB_Yes)
        return;
    GUI::BusyGuardC oBusy;
    // The links go with the record; the points stay.
    // A failed delete has been shown; the list stays.
    QAF::WriteToJob([&] { oList.Delete(); }, QAF::MSG_DatabaseError);
    FillList({});
    // The list before the deleted one is selected.
    if (!m_aoLists.empty())
        m_poList->SetSelectedId(std::min(std::max(nIndex - 1, 0), static_cast<int>(m_aoLists.size()) - 1));
}

} // namespace SOA
