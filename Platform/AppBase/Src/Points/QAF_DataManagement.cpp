/*
 * Runs the dialog in which a job's points, lines and areas are listed, edited, filtered and
 * deleted, and the input lines with which other dialogs pick a point or a line. The point list,
 * the map and the combo box that opened them work on one shared iterator, so a selection moved in
 * one is moved for the others. Child controllers are started from keys and report back through
 * OnControllerClosed, which renews the list. The combo box asks the closing dialog whether its
 * list changed, and fires its own events for the owner afterwards.
 */
#include "Points/QAF_DataManagement.hpp"

#include "GMP_Polycurve.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Points/QAF_DMFilterController.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "Points/QAF_PointMapPage.hpp"
#include "QAF_PointTexts.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "Start/QAF_Platform.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace QAF {

namespace {

/// The home menu's list, where there is nothing to pick.
class JobPointsControllerC : public DataManagementControllerC {
public:
    JobPointsControllerC() : DataManagementControllerC(GetMeasJob())
    {
        SetTitle(UTL::Format(T_JOB_POINTS, AppSystemInfoC::Instance()->GetJobInfo(AppSystemInfoC::JM_MeasJob).strName));
        // Set after the base constructor has chosen its own confirmation, so that confirming a row
        // here goes to F3, which edits the point.
        GetDialog<GUI::TableDialogC>(PAGE_Points)->GetListCtrl()->ConfirmWithKey(FK_F3);
    }

protected:
    // Accepts even a null reference, so OK closes the dialog with an empty list, where the base
    // class would show a message and stay open.
    bool AcceptPoint(const ODM::PointRefC& /*oPoint*/) override { return true; }
};

// Holds a factory instead of a controller, because the controller's constructor asks for the
// measurement job, which must not happen during static initialisation.
HomeEntryC s_oHomeEntry{CMD_POINTS, T_POINTS, RSC::PIC_Points,
                        []() -> std::unique_ptr<GUI::ControllerC> { return std::make_unique<JobPointsControllerC>(); }};

/// A job's lines or areas: name, length or area, and code.
class FeatureListCtrlC : public GUI::ListDynCtrlC {
public:
    enum ColumnT { COL_Name, COL_Size, COL_Code };

    // The base class is initialised first and gets its own reference, so moving the parameter into
    // the member afterwards takes nothing from it.
    FeatureListCtrlC(UTL::RefPtrC<FeatureListIteratorC> poFeatures, bool bAreas)
        : ListDynCtrlC(poFeatures), m_poFeatures(std::move(poFeatures)), m_bAreas(bAreas)
    {
        AddCol(bAreas ? P_AREA_ID : P_LINE_ID, COL_Name);
        AddCol(bAreas ? P_AREA_SIZE : P_LINE_LENGTH, COL_Size, GUI::AL_RIGHT);
        AddCol(P_POINT_CODE_TOK, COL_Code);
    }

protected:
    void FillRow(GUI::ListIteratorC& /*oIterator*/, GUI::RowC& oRow) override
    {
        // A read that fails leaves the feature as constructed; the row is still filled, with an
        // undefined size and no message.
        ODM::DbFeatureC oFeature;
        ReadFromJob([&] { oFeature = m_poFeatures->GetCurrentFeatureRef().Get(); }, MSG_Silent);
        double dSize = UNDEFINED;
        // The size stays undefined when the geometry does not fit the page, such as one on the
        // area page that is not an Area2DC.
        if (const auto spArea = GMP::DynamicCast<GMP::Area2DC>(oFeature.spGeometry); m_bAreas && spArea)
            dSize = spArea->GetArea();
        else if (const auto spCurve = GMP::DynamicCast<GMP::CurveC>(oFeature.spGeometry); !m_bAreas && spCurve)
            dSize = spCurve->GetLength();
        oRow.SetItemText(COL_Name, oFeature.strName);
        oRow.SetItemValue(COL_Size, m_bAreas ? UTL::Q_Area : UTL::Q_Distance, dSize);
        // A feature can carry several codes; the first one is shown.
        oRow.SetItemText(COL_Code, oFeature.aoCodes.empty() ? StringC() : oFeature.aoCodes.front().oCode.strName);
    }

private:
    UTL::RefPtrC<FeatureListIteratorC> m_poFeatures;
    bool m_bAreas;
};

} // namespace

DataManagementControllerC::DataManagementControllerC(UTL::RefPtrC<PointListIteratorC> poPoints)
    : DataManagementControllerC(std::move(poPoints), nullptr, nullptr)
{
}

// The other constructors end here. A page for lines or areas is made when its list is given, and
// the title then changes from picking a point to managing data.
DataManagementControllerC::DataManagementControllerC(UTL::RefPtrC<PointListIteratorC> poPoints,
                                                     UTL::RefPtrC<FeatureListIteratorC> poLines,
                                                     UTL::RefPtrC<FeatureListIteratorC> poAreas)
    : m_poPoints(std::move(poPoints)), m_poLines(std::move(poLines)), m_poAreas(std::move(poAreas)),
      m_poListPage(AddPage(std::make_unique<GUI::TableDialogC>(), T_POINTS, PAGE_Points))
{
    SetTitle(T_SELECT_POINT_TOK);
    SetKey(FK_F1, GUI::K_OK_TOK);
    m_poListPage->MakeList<PointListCtrlC>(m_poPoints).ConfirmWithKey();
    m_poListPage->SetKey(FK_F2, K_NEW_TOK, [this] { NewPoint(); });
    m_poListPage->SetKey(FK_F3, K_EDIT_TOK, [this] { EditPoint(); });
    m_poListPage->SetKey(FK_F4, K_DELETE_TOK, [this] { DeletePoint(); });
    m_poListPage->SetKey(FK_ShiftF5, K_FILT_TOK, [this] { EditFilter(); });
    if (m_poLines)
        m_poLinePage = AddFeaturePage(m_poLines, false, PAGE_Lines);
    if (m_poAreas)
        m_poAreaPage = AddFeaturePage(m_poAreas, true, PAGE_Areas);
    if (m_poLines || m_poAreas)
        SetTitle(T_DATA_MANAGEMENT);
    AddPage(std::make_unique<PointMapPageC>(m_poPoints), TT_MAP_TOK, PAGE_Map);
}

DataManagementControllerC::DataManagementControllerC(const ODM::DbDatabaseC& oJob, const DMSettingsC& oSettings)
    : DataManagementControllerC(new PointListIteratorC(oJob, oSettings))
{
}

UTL::RefPtrC<FeatureListIteratorC> DataManagementControllerC::MakeLineList(const ODM::DbDatabaseC& oJob)
{
    return new FeatureListIteratorC(oJob, false, {.nShapeMask = ODM::SHAPES_LINES, .nExcludedFlags = ODM::FF_Deleted});
}

UTL::RefPtrC<FeatureListIteratorC> DataManagementControllerC::MakeAreaList(const ODM::DbDatabaseC& oJob)
{
    return new FeatureListIteratorC(oJob, false, {.nShapeMask = ODM::SHAPES_AREAS, .nExcludedFlags = ODM::FF_Deleted});
}

// The delete key's handler holds a plain pointer to the list. It stays valid because the
// controller's members share ownership of that list, so a list passed in here has to be one of
// them.
GUI::TableDialogC* DataManagementControllerC::AddFeaturePage(const UTL::RefPtrC<FeatureListIteratorC>& poFeatures,
                                                             bool bAreas, int nPage)
{
    GUI::TableDialogC* poPage = AddPage(std::make_unique<GUI::TableDialogC>(), bAreas ? T_AREAS : T_LINES, nPage);
    poPage->MakeList<FeatureListCtrlC>(poFeatures, bAreas).ConfirmWithKey();
    FeatureListIteratorC* poList = poFeatures.get();
    poPage->SetKey(FK_F4, K_DELETE_TOK, [this, poList] { DeleteFeature(*poList); });
    return poPage;
}

MapDialogC& DataManagementControllerC::GetMapDialog() const
{
    return *GetDialog<MapDialogC>(PAGE_Map);
}

void DataManagementControllerC::OnF1Pressed()
{
    const int nPage = GetActivePageId();
    if (nPage == PAGE_Lines || nPage == PAGE_Areas) {
        // There, OK takes the line or area chosen; the point's selection stays as it was.
        if (!(nPage == PAGE_Lines ? GetSelectedLineRef() : GetSelectedAreaRef()))
            GUI::ShowInformation(nPage == PAGE_Lines ? M_NO_LINE_LISTED : M_NO_AREA_LISTED);
        else
            Close(EC_KEY_CONT);
        return;
    }
    if (AcceptPoint(GetSelectedPointRef()))
        Close(EC_KEY_CONT);
}

// Refuses a null reference with a message, and OnF1Pressed then leaves the dialog open. Derived
// controllers can apply their own condition.
bool DataManagementControllerC::AcceptPoint(const ODM::PointRefC& oPoint)
{
    if (!oPoint)
        GUI::ShowInformation(M_NO_POINT_LISTED);
    return !oPoint.IsNull();
}

// Starts a new visit: the changed flag is cleared first, so that it tells of changes made since
// the dialog became active.
void DataManagementControllerC::OnActivate()
{
    m_bListChanged = false;
    m_poPoints->Refresh();
    // Goes over pointers to the members, since an initializer list of the smart pointers
    // themselves would copy them. Either list may be absent.
    for (const auto* ppoFeatures : {&m_poLines, &m_poAreas})
        if (*ppoFeatures)
            (*ppoFeatures)->Refresh();
    ShowListState();
}

// An accepted filter renews the list in any case; after any other child the list is renewed if the
// job's points have changed. A child closed with the quit key closes this dialog with the same
// code.
void DataManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Filter && nExitCode == EC_KEY_CONT) {
        // Stored before SetSettings, because that call refreshes the list, and the refreshed list
        // loads the current filter from the configuration set.
        DMPointFilterSettingC::SetCurrent(m_oFilter);
        DMSettingsC oSettings = m_poPoints->GetSettings();
        oSettings.bUseSurveyorFilter = true;
        m_poPoints->SetSettings(oSettings);
        OnListChanged();
    } else if (m_poPoints->RefreshIfStale())
        OnListChanged();

    // Selected after the renewal above, so that the new record can be found among the rows.
    if (nId == CTL_New && nExitCode == EC_KEY_CONT)
        m_poPoints->SelectRef(GetController<DMPointNewControllerC>(CTL_New)->GetStoredPoint());
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

void DataManagementControllerC::NewPoint()
{
    RunController(CTL_New, std::make_unique<DMPointNewControllerC>(m_poPoints->GetDatabase()));
}

void DataManagementControllerC::EditPoint()
{
    RunController(CTL_Edit, std::make_unique<DMPointEditControllerC>(GetSelectedPointRef()));
}

void DataManagementControllerC::DeletePoint()
{
    // Refreshing a point list returns true, so the change is announced whenever the deletion went
    // through.
    if (DBCommonFunctionsC::AskAndDeletePoint(GetSelectedPointRef()) && m_poPoints->Refresh())
        OnListChanged();
}

// One reference serves the question and the deletion, so both concern the same record even if the
// selection moves meanwhile. An empty list, a failed read, a refusal or a failed write ends the
// method with the list as it was.
void DataManagementControllerC::DeleteFeature(FeatureListIteratorC& oFeatures)
{
    const ODM::FeatureRefC oFeature = oFeatures.GetCurrentFeatureRef();
    StringC strName;
    if (!oFeature || !ReadFromJob([&] { strName = oFeature.GetName(); }))
        return;
    if (!GUI::AskDelete(strName) || !WriteToJob([&] { oFeature.Delete(); }))
        return;
    oFeatures.Refresh();
    OnListChanged();
}

void DataManagementControllerC::EditFilter()
{
    // Loaded again at each opening, so that nothing left in the member by a cancelled dialog
    // reappears.
    m_oFilter = DMPointFilterSettingC::GetCurrent();
    RunController(CTL_Filter, std::make_unique<DMFilterControllerC>(m_oFilter, m_poPoints->GetDatabase()));
}

void DataManagementControllerC::OnListChanged()
{
    m_bListChanged = true;
    ShowListState();
}

void DataManagementControllerC::ShowListState()
{
    // The filtered wording needs both: the list has to use the surveyor's filter, and that filter
    // has to restrict something.
    const bool bFiltered =
        m_poPoints->GetSettings().bUseSurveyorFilter && DMPointFilterSettingC::GetCurrent().IsRestricting();
    m_poListPage->SetInfoText(
        UTL::Format(bFiltered ? I_FILTERED_POINT_COUNT : I_POINT_COUNT, m_poPoints->GetItemCount()));
    m_poListPage->EnableKey(FK_F2, m_poPoints->GetDatabase().IsOpen());
    m_poListPage->EnableKey(FK_F3, !m_poPoints->IsEmpty());
    m_poListPage->EnableKey(FK_F4, !m_poPoints->IsEmpty());
    // A page exists exactly when its list was given, so testing the page also guards the list
    // pointer used below.
    const auto fnShowFeatures = [](GUI::TableDialogC* poPage, FeatureListIteratorC* poFeatures,
                                   const UTL::TextC& oCount) {
        if (!poPage)
            return;
        poPage->SetInfoText(UTL::Format(oCount, poFeatures->GetItemCount()));
        poPage->EnableKey(FK_F4, !poFeatures->IsEmpty());
    };
    fnShowFeatures(m_poLinePage, m_poLines.get(), I_LINE_COUNT);
    fnShowFeatures(m_poAreaPage, m_poAreas.get(), I_AREA_COUNT);
}

class DataManagementPointCtrlC::BoxC : public GUI::ComboBoxDynCtrlC {
public:
    BoxC(const ODM::DbDatabaseC& oJob, const DMSettingsC& oSettings)
        : ComboBoxDynCtrlC(new PointListIteratorC(oJob, oSettings))
    {
    }

    PointListIteratorC& GetPoints() const { return *GetIteratorAs<PointListIteratorC>(); }

    // Tries the record itself first. When it is not listed, for instance because the list holds
    // another record of that name, a listed record is looked up by name. A null reference or one
    // from another job is refused.
    bool Select(const ODM::PointRefC& oPoint) const
    {
        PointListIteratorC& oPoints = GetPoints();
        if (!oPoint || !(oPoint.GetDatabase() == oPoints.GetDatabase()))
            return false;
        return oPoints.SelectRef(oPoint) || ReadFromJob([&] { return oPoints.Search(oPoint.GetName()); }, MSG_Silent);
    }

    // Notes the job's last point before the survey starts, so that OnControllerClosed can tell
    // whether one was added: if the last point was A and is B afterwards, B is selected; if it is
    // still A, the selection stays.
    void Measure()
    {
        const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
        std::unique_ptr<GUI::ControllerC> poSurvey = CreateController(bGnss ? CTL_GnssSurvey : CTL_TpsSurvey);
        m_oPointBefore = FindLastPoint();
        VERIFY(poSurvey && RunController(CTL_Survey, std::move(poSurvey)));
    }

protected:
    // The list dialog moves this box's own iterator, so the current point is noted here to be
    // restored if the list is left without OK.
    void OpenList() override
    {
        m_oPointBefore = GetPoints().GetCurrentPoint();
        RunController(CTL_List, std::make_unique<DataManagementControllerC>(&GetPoints()));
    }

    // The exit code matters for the list alone: after a survey, a new last point is selected
    // however the survey was closed.
    void OnControllerClosed(int nId, int nExitCode) override
    {
        m_bMeasured = nId == CTL_Survey;
        if (m_bMeasured) {
            m_bListChanged = GetPoints().RefreshIfStale();
            if (const ODM::PointRefC oLast = FindLastPoint(); oLast != m_oPointBefore)
                Select(oLast);
            return;
        }
        m_bListChanged = GetController<DataManagementControllerC>(CTL_List)->HasListChanged();
        if (nExitCode != EC_KEY_CONT)
            GetPoints().SelectRef(m_oPointBefore);
    }

    // Fires the events that OnControllerClosed has noted. Each flag is cleared before its event
    // goes out, so a handler that leads back here does not fire it twice. A changed list is
    // announced before the base class finishes, the end of measuring after it.
    void OnGuestClosed(int nExitCode) override
    {
        if (std::exchange(m_bListChanged, false))
            Fire(EV_ListChanged);
        ComboBoxDynCtrlC::OnGuestClosed(nExitCode);
        if (std::exchange(m_bMeasured, false))
            Fire(EV_MeasuringEnded);
    }

private:
    enum ChildT { CTL_List, CTL_Survey };

    // A failed read gives a null reference and no message.
    ODM::PointRefC FindLastPoint() const
    {
        ODM::PointRefC oLast;
        ReadFromJob([&] { oLast = ODM::FindLastPoint(GetPoints().GetDatabase()); }, MSG_Silent);
        return oLast;
    }

    // Has two uses, one at a time: the job's last point while a survey runs, and the selected
    // point while the list is open.
    ODM::PointRefC m_oPointBefore;
    bool m_bListChanged = false;
    bool m_bMeasured = false;
};

DataManagementPointCtrlC::DataManagementPointCtrlC(const ODM::DbDatabaseC& oJob, const StringC& strLabel,
                                                   const DMSettingsC& oSettings)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel.IsEmpty() ? P_POINT_ID_TOK : strLabel),
      m_poBox(SetInputCtrl(std::make_unique<BoxC>(oJob, oSettings)))
{
}

PointListIteratorC& DataManagementPointCtrlC::GetIterator() const
{
    return m_poBox->GetPoints();
}

// With bUniqueId the text is taken as a record number, otherwise as a point name. The list is
// renewed first, so that a point stored since the last read can be found; an empty text selects
// nothing.
bool DataManagementPointCtrlC::SelectPointId(const StringC& strId, bool bUniqueId)
{
    GetIterator().RefreshIfStale();
    return !strId.IsEmpty() && (bUniqueId ? GetIterator().SearchUnique(strId) : GetIterator().Search(strId));
}

bool DataManagementPointCtrlC::SelectedPointRef(const ODM::PointRefC& oPoint)
{
    GetIterator().RefreshIfStale();
    return m_poBox->Select(oPoint);
}

// Renewing keeps the selected record, not its row number, so the step is taken from where that
// point stands now.
bool DataManagementPointCtrlC::SelectNext()
{
    GetIterator().RefreshIfStale();
    return GetIterator().Advance();
}

bool DataManagementPointCtrlC::SelectPrevious()
{
    GetIterator().RefreshIfStale();
    return GetIterator().MoveBack();
}

void DataManagementPointCtrlC::EnableMeasureKey(int nPosition)
{
    SetKey(nPosition, K_MEASURE_POINT, [this] { MeasurePoint(); });
}

void DataManagementPointCtrlC::MeasurePoint()
{
    m_poBox->Measure();
}

// Renewed before the base class shows the line, so that its text belongs to the job's present
// points.
void DataManagementPointCtrlC::OnShown()
{
    GetIterator().RefreshIfStale();
    ComboLineCtrlC::OnShown();
}

// The control and its box share the iterator, so a line selected through the methods below is also
// the one in the box.
DataManagementLineCtrlC::DataManagementLineCtrlC(const ODM::DbDatabaseC& oJob, const StringC& strLabel,
                                                 const ODM::FeatureFilterC& oFilter)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel.IsEmpty() ? StringC(P_LINE_ID) : strLabel),
      m_poLines(new FeatureListIteratorC(oJob, false, oFilter))
{
    SetInputCtrl(std::make_unique<GUI::ComboBoxDynCtrlC>(m_poLines));
}

// A line list that has been read is dropped here without comparing revisions, unlike the point
// list.
bool DataManagementLineCtrlC::SelectLineId(const StringC& strName)
{
    m_poLines->Refresh();
    return !strName.IsEmpty() && m_poLines->Search(strName);
}

// Null is tested first, because the iterator's SelectRef lets a null reference past its own job
// check.
bool DataManagementLineCtrlC::SelectedLineRef(const ODM::FeatureRefC& oLine)
{
    m_poLines->Refresh();
    return oLine && oLine.GetDatabase() == m_poLines->GetDatabase() && m_poLines->SelectRef(oLine);
}

void DataManagementLineCtrlC::OnShown()
{
    m_poLines->Refresh();
    ComboLineCtrlC::OnShown();
}

} // namespace QAF
