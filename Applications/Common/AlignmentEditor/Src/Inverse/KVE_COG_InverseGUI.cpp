/*
 * Runs two screens: one computes and stores the inverse between two selected points, the other
 * lists stored inverses to take over, view or delete. In the first, a changed point line, a
 * measured point or F1 leads through Compute, which carries the selected ids into the model, and
 * then to ShowResults. The application entry is made when the screen is activated, and F1 needs it
 * to store. The second screen fills its model in Reload, and the list rows and key handlers reach
 * the entries through the shared iterator. Both screens use the same result lines, filled by
 * ShowValues.
 */
#include "Inverse/KVE_COG_InverseGUI.hpp"

#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVE_RowSearch.hpp"
#include "KVE_Texts.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE_COG {
namespace {

// These are the indexes of the vector that AddResultLines returns, so a new line also needs a
// larger vector there.
enum ResultLineE { RL_Bearing, RL_HorizDist, RL_DiffHeight, RL_SlopeDist, RL_Grade, RL_DiffEast, RL_DiffNorth };
enum ColumnE { COL_From, COL_To, COL_Bearing, COL_Distance, COL_Date, COL_Time };

constexpr const char* NO_VALUE = "-----";

/// Lines of the results, the differences of position in the surveyor's coordinate order.
std::vector<GUI::ComboLineCtrlC*> AddResultLines(GUI::DialogC& oDialog)
{
    // Each control is put at its enumerator, not in order of display, so the two position
    // differences can swap places on the screen while ShowValues still finds them.
    std::vector<GUI::ComboLineCtrlC*> apoLines(7);
    oDialog.AddSeparator();
    apoLines[RL_Bearing] = &oDialog.AddOutput(GUI::IC_Direction, P_BEARING);
    apoLines[RL_HorizDist] = &oDialog.AddOutput(GUI::IC_Distance, P_HORIZ_DIST);
    apoLines[RL_DiffHeight] = &oDialog.AddOutput(GUI::IC_Distance, P_DIFF_HEIGHT);
    apoLines[RL_SlopeDist] = &oDialog.AddOutput(GUI::IC_Distance, P_SLOPE_DIST);
    apoLines[RL_Grade] = &oDialog.AddOutput(GUI::IC_Grade, P_GRADE);
    oDialog.AddSeparator();
    const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
    for (const int nLine :
         bNorthFirst ? std::vector<int>{RL_DiffNorth, RL_DiffEast} : std::vector<int>{RL_DiffEast, RL_DiffNorth})
        apoLines[static_cast<std::size_t>(nLine)] =
            &oDialog.AddOutput(GUI::IC_Distance, nLine == RL_DiffNorth ? P_DIFF_NORTH : P_DIFF_EAST);
    return apoLines;
}

/// A column of values gives their unit in its title, as the cells give none.
StringC ColumnTitle(const UTL::TextC& oTitle, UTL::QuantityT eQuantity)
{
    const StringC strUnit = UTL::GetUnitText(eQuantity);
    return strUnit.IsEmpty() ? StringC(oTitle) : StringC(oTitle) + " [" + strUnit + "]";
}

/// The grade line takes the angle from the upward vertical.
double ToZenith(double dElevation)
{
    // Undoes the conversion in ComputeInverse: a zenith angle of 1.50 is kept as a grade of 0.07
    // and shown as 1.50 again. A vertical inverse, kept as PI / 2, comes out as 0.
    return std::numbers::pi / 2 - dElevation;
}

// Blanks all lines first, so that nothing of the previous pair remains where the new one has no
// value. With bHoriz alone, height difference, slope distance and grade stay empty; with bHeight
// alone, only the height difference is filled. dGrade is the elevation angle.
void ShowValues(const std::vector<GUI::ComboLineCtrlC*>& apoLines, bool bHoriz, bool bHeight, bool bVertical,
                double dBearing, double dHorizDist, double dDiffHeight, double dSlopeDist, double dGrade, double dEast,
                double dNorth)
{
    for (GUI::ComboLineCtrlC* poLine : apoLines)
        poLine->SetEmpty();
    if (bHoriz) {
        if (!bVertical)
            apoLines[RL_Bearing]->SetValue(dBearing);
        apoLines[RL_HorizDist]->SetValue(dHorizDist);
        apoLines[RL_DiffEast]->SetValue(dEast);
        apoLines[RL_DiffNorth]->SetValue(dNorth);
    }
    if (bHeight) {
        apoLines[RL_DiffHeight]->SetValue(dDiffHeight);
        if (bHoriz) {
            apoLines[RL_SlopeDist]->SetValue(dSlopeDist);
            apoLines[RL_Grade]->SetValue(ToZenith(dGrade));
        }
    }
}

} // namespace

// Builds the page before it reads the job, as the proposed ids are put into the finished point
// lines at the end. Both lines share one reaction: compute again, and clear the results unless the
// code is IC_Done.
InverseControllerC::InverseControllerC() : m_poModel(new InverseModelC)
{
    SetModel(m_poModel.get());
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    auto poPage = std::make_unique<GUI::DialogC>(StringC(T_INVERSE));
    poPage->SetHelpId(HLP_Inverse);
    m_poFrom = &poPage->Add<QAF::DataManagementPointCtrlC>(100, oJob, StringC(P_FROM));
    m_poTo = &poPage->Add<QAF::DataManagementPointCtrlC>(101, oJob, StringC(P_TO));
    m_apoResults = AddResultLines(*poPage);
    m_poFrom->OnChange([this] { ShowResults(Compute() != IC_Done); });
    m_poTo->OnChange([this] { ShowResults(Compute() != IC_Done); });
    m_poPage = AddPage(std::move(poPage), T_INVERSE_PAGE);
    GetTabbedDialog()->SetTitle(T_INVERSE);
    // The first two points of the job are proposed.
    QAF::ReadFromJob([&] {
        // Takes the first two different names: points A, A, B propose A and B. With fewer than
        // two, nothing is proposed and the ids of the model stay as they are.
        std::vector<StringC> astrIds;
        for (const ODM::PointRefC& oPoint : ODM::SelectPoints(oJob))
            if (astrIds.size() < 2 && (astrIds.empty() || astrIds.front() != oPoint.GetName()))
                astrIds.push_back(oPoint.GetName());
        if (astrIds.size() == 2) {
            m_poModel->m_strFromId = astrIds[0];
            m_poModel->m_strToId = astrIds[1];
        }
    });
    m_poFrom->SelectPointId(m_poModel->m_strFromId);
    m_poTo->SelectPointId(m_poModel->m_strToId);
}

// Each activation drops the old entry and makes a new one for the inverse that may be stored.
void InverseControllerC::OnActivate()
{
    SetKey(FK_F1, K_STORE);
    SetKey(FK_F5, KVE::K_MEASURE);
    MaskKey(FK_ShiftF2);
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    // Cleared first, so that with no job open the reference stays null and F1 reports that nothing
    // was stored, instead of using the entry of an earlier activation.
    m_poModel->m_oInverseFeature = {};
    if (oJob.IsOpen())
        QAF::WriteToJob([&] { m_poModel->CreateFeature(oJob); });
    ShowResults(Compute() != IC_Done);
}

// Takes the ids from the two lines each time, so the lines decide and not what the model held
// before. The result is an IC_ code, and the values are in the model.
int InverseControllerC::Compute()
{
    m_poModel->m_strFromId = m_poFrom->GetSelectedPointId();
    m_poModel->m_strToId = m_poTo->GetSelectedPointId();
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    // With no job open the computation is skipped, and this start value makes callers treat it as
    // not done.
    int nCode = IC_NoFrom;
    if (oJob.IsOpen())
        QAF::ReadFromJob([&] { nCode = m_poModel->ComputeInverse(oJob); });
    return nCode;
}

// Fills the lines from the last computation. Callers pass true for any code but IC_Done, since the
// numbers in the model may then still be those of an earlier pair.
void InverseControllerC::ShowResults(bool bClear)
{
    const InverseModelC& oModel = *m_poModel;
    if (bClear) {
        for (GUI::ComboLineCtrlC* poLine : m_apoResults)
            poLine->SetEmpty();
        return;
    }
    ShowValues(m_apoResults, oModel.m_bHorizValid, oModel.m_bHeightValid, oModel.m_bVertical, oModel.m_dBearing,
               oModel.m_dHorizDist, oModel.m_dDiffHeight, oModel.m_dSlopeDist, oModel.m_dGrade, oModel.m_dDiffEasting,
               oModel.m_dDiffNorthing);
}

// The checks run from the cheapest to the write: both ids present, positions in the grid, a result
// to keep, then the storing. Each failure shows its message and leaves the screen open; only a
// stored inverse closes it.
void InverseControllerC::OnF1Pressed()
{
    if (m_poFrom->GetSelectedPointId().IsEmpty() || m_poTo->GetSelectedPointId().IsEmpty()) {
        GUI::ShowError(StringC(M_NO_POINT_ID), MSG_NoPointId);
        m_poPage->SetFocus(m_poFrom->GetSelectedPointId().IsEmpty() ? m_poFrom : m_poTo);
        return;
    }
    // Computed once more, so that what is stored belongs to the points now in the lines and their
    // present coordinates.
    const int nCode = Compute();
    ShowResults(nCode != IC_Done);
    if (nCode == IC_Conversion) {
        // The model names the From point if that one could not be converted, even when both could
        // not; the message and the focus then go to the same line.
        QAF::DataManagementPointCtrlC* poLine = m_poModel->m_bFromNotConverted ? m_poFrom : m_poTo;
        GUI::ShowError(UTL::Format(M_NOT_IN_GRID, poLine->GetSelectedPointId()), MSG_NotInGrid);
        m_poPage->SetFocus(poLine);
        return;
    }
    // An inverse without any result is nothing to store or to hand on.
    if (nCode != IC_Done || (!m_poModel->m_bHorizValid && !m_poModel->m_bHeightValid)) {
        GUI::ShowError(StringC(M_NO_INVERSE), MSG_NoInverse);
        return;
    }
    // A null entry ends the test before a write begins. StoreInverse reports refusal by its
    // result, which the lambda does not hand on, so the exception carries it out to WriteToJob.
    if (!m_poModel->m_oInverseFeature || !QAF::WriteToJob([&] {
            if (!m_poModel->StoreInverse())
                throw ODM::DbErrorC(ODM::DbErrorC::DE_Failed, "inverse not stored");
        })) {
        GUI::ShowError(StringC(M_NOT_STORED), MSG_NotStored);
        return;
    }
    GUI::ShowStatus(M_STORED);
    Close(EC_KEY_CONT);
}

void InverseControllerC::OnF5Pressed()
{
    m_oMeasurement.Start();
}

// Closings that the measurement does not take as its own, and measurements that gave no point,
// leave the page unchanged.
void InverseControllerC::OnControllerClosed(int nId, int nExitCode)
{
    ODM::PointRefC oMeasured;
    if (!m_oMeasurement.OnControllerClosed(nId, nExitCode, oMeasured) || oMeasured.IsNull())
        return;
    // The point goes where the surveyor stands in the page: the From line, or else the To line.
    QAF::DataManagementPointCtrlC* poLine = m_poPage->GetFocus() == m_poFrom ? m_poFrom : m_poTo;
    StringC strName;
    // The name is read from the job inside ReadFromJob, while the line is changed only after that
    // read has ended.
    QAF::ReadFromJob([&] { strName = oMeasured.GetName(); });
    poLine->SelectPointId(strName);
    ShowResults(Compute() != IC_Done);
}

StringC PointResultIteratorC::GetElementStr() const
{
    const StoredInverseC* poEntry = GetEntry();
    return poEntry != nullptr ? poEntry->strFrom : StringC();
}

bool PointResultIteratorC::Search(const StringC& strText, bool bNearest)
{
    return KVE::SearchRowByName(*this, strText, bNearest);
}

// The pointer leads into the model's vector and is good only until Reload fills it anew. An empty
// list gives null, which callers must test; otherwise the iterator's index has to be within the
// entries.
const StoredInverseC* PointResultIteratorC::GetEntry() const
{
    if (m_oModel.m_aoEntries.empty())
        return nullptr;
    return &m_oModel.m_aoEntries[static_cast<std::size_t>(GetIndex())];
}

// List control and row callback work on the same iterator, so it has to live as long as the list
// does.
LastInverseControllerC::LastInverseControllerC() : m_poModel(new LastInverseModelC)
{
    SetModel(m_poModel.get());
    m_poIterator = new PointResultIteratorC(*m_poModel);
    m_poTable = &MakeDialog<GUI::TableDialogC>(DLG_Main, StringC(T_LAST_INVERSES));
    m_poTable->SetHelpId(HLP_LastInverses);
    m_poList = m_poTable->SetListCtrl(std::make_unique<GUI::ListDynCtrlC>(m_poIterator, [this](GUI::RowC& oRow) {
        const StoredInverseC* poEntry = m_poIterator->GetEntry();
        if (poEntry == nullptr)
            return;
        oRow.SetItemText(COL_From, poEntry->strFrom);
        oRow.SetItemText(COL_To, poEntry->strTo);
        // A vertical inverse shows a distance but no bearing; one in height alone shows dashes for
        // both.
        if (poEntry->bHoriz && !poEntry->bVertical)
            oRow.SetItemValue(COL_Bearing, UTL::Q_Direction, poEntry->dBearing);
        else
            oRow.SetItemText(COL_Bearing, NO_VALUE);
        if (poEntry->bHoriz)
            oRow.SetItemValue(COL_Distance, UTL::Q_Distance, poEntry->dHorizDist);
        else
            oRow.SetItemText(COL_Distance, NO_VALUE);
        oRow.SetItemValue(COL_Date, UTL::Q_Date, poEntry->dCreationTime);
        oRow.SetItemValue(COL_Time, UTL::Q_Time, poEntry->dCreationTime);
    }));
    m_poList->AddCol(C_FROM, COL_From);
    m_poList->AddCol(C_TO, COL_To);
    m_poList->AddCol(ColumnTitle(P_BEARING, UTL::Q_Direction), COL_Bearing, GUI::AL_RIGHT);
    m_poList->AddCol(ColumnTitle(P_HORIZ_DIST, UTL::Q_Distance), COL_Distance, GUI::AL_RIGHT);
    m_poList->AddCol(C_DATE, COL_Date);
    m_poList->AddCol(C_TIME, COL_Time);
    // The order of these calls matters: ShowDistanceColumn selects by position, 0 for the bearing
    // and 1 for the distance.
    m_poList->AddConfig({COL_From, COL_To, COL_Bearing});
    m_poList->AddConfig({COL_From, COL_To, COL_Distance});
    m_poList->AddConfig({COL_From, COL_To, COL_Date});
    m_poList->AddConfig({COL_From, COL_To, COL_Time});
    m_poList->ConfirmWithKey(FK_F1);
}

void LastInverseControllerC::ShowDistanceColumn(bool bDistance)
{
    m_poModel->m_bDistanceRequest = bDistance;
    m_poList->SetConfig(bDistance ? 1 : 0);
}

// Empties the entries before reading, so that a closed job shows an empty list and no rows of
// another job. Pointers from GetEntry are invalid afterwards.
void LastInverseControllerC::Reload()
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    m_poModel->m_aoEntries.clear();
    if (oJob.IsOpen())
        QAF::ReadFromJob([&] { m_poModel->m_aoEntries = ReadStoredInverses(oJob); });
    const bool bRows = !m_poModel->m_aoEntries.empty();
    SetKey(FK_F1, K_TAKE);
    SetKey(FK_F3, K_VIEW);
    SetKey(FK_F4, KVE::K_DELETE);
    // Take, view and delete all need a row, so they are disabled together when the list is empty.
    EnableKey(FK_F1, bRows);
    EnableKey(FK_F3, bRows);
    EnableKey(FK_F4, bRows);
}

void LastInverseControllerC::OnActivate()
{
    MaskKey(FK_ShiftF2);
    Reload();
}

// Hands the selected entry over through the model, which the caller reads after the close.
void LastInverseControllerC::OnF1Pressed()
{
    const StoredInverseC* poEntry = m_poIterator->GetEntry();
    if (poEntry == nullptr)
        return;
    // The numbers below are copied in any case, and these two flags tell which may be used. A
    // vertical inverse offers its distance of 0 but no bearing, one in height alone offers
    // neither.
    m_poModel->m_bHasBearing = poEntry->bHoriz && !poEntry->bVertical;
    m_poModel->m_bHasDistance = poEntry->bHoriz;
    m_poModel->m_dBearing = poEntry->dBearing;
    m_poModel->m_dHorizDist = poEntry->dHorizDist;
    m_poModel->m_dGrade = poEntry->dGrade;
    Close(EC_KEY_CONT);
}

// The view gets its values as copies in its own lines, so it needs the entry no longer once it is
// filled.
void LastInverseControllerC::OnF3Pressed()
{
    const StoredInverseC* poEntry = m_poIterator->GetEntry();
    if (poEntry == nullptr)
        return;
    auto poView = std::make_unique<GUI::ControllerC>();
    GUI::DialogC& oDialog = poView->MakeDialog(DLG_Main, StringC(T_STORED_INVERSE));
    oDialog.AddOutput(GUI::IC_String, P_FROM).SetString(poEntry->strFrom);
    oDialog.AddOutput(GUI::IC_String, P_TO).SetString(poEntry->strTo);
    ShowValues(AddResultLines(oDialog), poEntry->bHoriz, poEntry->bHeight, poEntry->bVertical, poEntry->dBearing,
               poEntry->dHorizDist, poEntry->dDiffHeight, poEntry->dSlopeDist, poEntry->dGrade, poEntry->dDiffEasting,
               poEntry->dDiffNorthing);
    poView->SetKey(FK_F1, KVE::K_CONT);
    RunController(CTL_View, std::move(poView));
}

void LastInverseControllerC::OnF4Pressed()
{
    const StoredInverseC* poEntry = m_poIterator->GetEntry();
    if (poEntry == nullptr)
        return;
    if (GUI::ShowMessage(GUI::MK_Question, MSG_DeleteInverse,
                         UTL::Format(M_DELETE_INVERSE, poEntry->strFrom, poEntry->strTo), GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    // Reference and row index are copied out before the delete, because Reload replaces the
    // entries that poEntry points into.
    const ODM::ResultRefC oResult = poEntry->oResult;
    const int nIndex = m_poList->GetSelectedIndex();
    // The row goes only once the record has gone; the one before it is selected then.
    if (!QAF::WriteToJob([&] { oResult.Delete(); }))
        return;
    Reload();
    // Deleting row 3 selects row 2; deleting row 0 keeps 0, which is then the row that followed
    // it.
    m_poList->SetSelectedIndex(nIndex > 0 ? nIndex - 1 : 0);
}

} // namespace KVE_COG
