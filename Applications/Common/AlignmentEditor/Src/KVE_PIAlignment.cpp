/*
 * Runs the editor for the PIs of an alignment: a list page and a map page under one controller,
 * for a plan or a profile alike. Edits change the rows of the list and raise m_bComputePending;
 * Compute then turns the rows into the model's working alignment, StoreAlignment copies that into
 * the centre line, and OnCalcOrContinue has the design written. A single PI is edited in a child
 * controller on a copy of its row, which TakeEntry brings back. For the map, the last row may be
 * computed as a plain end point while m_pSavedEndRow holds its real content until the list page
 * returns.
 */
#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "KVE_PIEditor.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr int DLG_PIAlignment = 1;
// Separates a real move from rounding in two places: an edited first point of a plan, and a
// changed start chainage when the plan is stored. A difference of 0.01 counts as a move, one of
// 0.000001 does not.
constexpr double MOVE_TOLERANCE = 0.0001;
constexpr int ID_LENGTH = 1;

// The result is null both when no copy is held and when the copy is of another row type, so
// callers test it before use.
PIRowDataC* GetRowCopy(const KVEditorModelC& oModel)
{
    return dynamic_cast<PIRowDataC*>(oModel.m_pPICopy.get());
}

} // namespace

// The model holds one list iterator at a time. If one is registered already, or there is no
// working alignment, the constructor stops before it builds the list and the length line, which is
// why other methods test these pointers for null.
PIAlignmentPageDialogC::PIAlignmentPageDialogC(KVEditorModelC& oModel, PIAlignmentControllerC& oController)
    : m_oModel(oModel), m_oController(oController)
{
    SetHelpId(oModel.m_eDesignState == KVEditorModelC::DES_Vertical ? HLP_PVIList : HLP_PIList);
    if (!VERIFY(oModel.m_poPIListIter == nullptr) || !VERIFY(oModel.m_pAlignmentCopy != nullptr))
        return;
    m_poIterator = new PIListIteratorC(&oModel);
    // The model gets a plain pointer while the page keeps ownership. The entry page reads it to
    // learn whether the list is empty or stands at its first row.
    oModel.m_poPIListIter = m_poIterator.get();
    m_poIterator->SetMethodQuestion(AskPIMethod);
    m_poList = SetListCtrl(std::make_unique<PIListCtrlC>(m_poIterator, *oModel.GetConfigModel()));
    m_poLength = &AddOutput(ID_LENGTH, GUI::IC_Distance, P_PI_ALIGNMENT_LENGTH);
}

PIAlignmentPageDialogC::~PIAlignmentPageDialogC()
{
    // The pointer is withdrawn only if it is this page's own. A page whose constructor gave up
    // early must not clear the registration of another one.
    if (m_oModel.m_poPIListIter == m_poIterator.get())
        m_oModel.m_poPIListIter = nullptr;
}

void PIAlignmentPageDialogC::UpdateFromModel()
{
    ShowLength();
}

// The length comes from the working alignment, not from the rows, so after an edit it still shows
// the last computation until Compute succeeds again. An empty or absent alignment leaves the line
// empty instead of showing 0.
void PIAlignmentPageDialogC::ShowLength()
{
    if (m_poLength == nullptr)
        return;
    const QPX::QpxReference2DC* poCopy = m_oModel.m_pAlignmentCopy.get();
    if (poCopy == nullptr || poCopy->IsEmpty())
        m_poLength->SetEmpty();
    else
        m_poLength->SetValue(poCopy->GetLength());
}

// Computes silently, so success brings no message, and refuses with the list as the control at
// fault if the rows give no alignment. With nothing pending, Compute returns true at once and the
// check costs nothing.
GUI::CheckResultC PIAlignmentPageDialogC::CheckCtrls()
{
    if (!m_oController.Compute(true))
        return {GUI::CHECK_Refused, m_poList};
    return {};
}

void PIAlignmentPageDialogC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (nEvent == GUI::CE_RowConfirmed)
        m_oController.OnEditPI();
}

PIAlignmentDialogC::PIAlignmentDialogC(KVEditorModelC& oModel, PIAlignmentControllerC& oController,
                                       std::unique_ptr<MapViewDialogC> poMap)
    : m_oController(oController)
{
    // Without a working alignment no pages are added; RefreshList and SetPageKeys therefore test
    // the list page for null.
    if (!VERIFY(oModel.m_pAlignmentCopy != nullptr))
        return;
    const bool bVertical = oModel.m_pAlignmentCopy->IsVerticalAlignment();
    SetTitle(bVertical ? T_PI_VERTICAL : T_PI_HORIZONTAL);
    m_poListPage = AddPage(std::make_unique<PIAlignmentPageDialogC>(oModel, oController),
                           bVertical ? T_PVI_LIST : T_PI_LIST, PG_List);
    m_poMapPage = AddPage(std::move(poMap), bVertical ? T_PI_PROFILE : T_PI_MAP, PG_Map);
}

// Refreshes the rows and puts the selection back where it was, as long as that index still exists.
// With 4 rows after the refresh, a former index 2 is restored, while a former index 4 is dropped
// and the iterator's own position stands.
void PIAlignmentDialogC::RefreshList(bool bReload)
{
    PIListIteratorC* poList = m_poListPage ? m_poListPage->GetIterator() : nullptr;
    if (poList == nullptr)
        return;
    const int nSelected = poList->GetIndex();
    poList->Refresh(bReload);
    if (poList->GetIndex() != nSelected && nSelected < poList->GetItemCount())
        poList->MoveTo(nSelected);
    m_poListPage->ShowLength();
}

void PIAlignmentDialogC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    const int nPage = GetPageId(nNewIndex);
    // Comes before the refresh because switching to the list may put the saved end row back, and
    // the refresh has to show that row.
    m_oController.SetPageKeys(nPage);
    if (nPage == PG_List && nOldIndex != GUI::NO_ID)
        RefreshList(false);
}

PIAlignmentControllerC::PIAlignmentControllerC(KVEditorModelC& oModel) : MapViewControllerC(oModel)
{
    if (ConfigModelC* poConfig = oModel.GetConfigModel())
        m_oConfigObserver.Attach(poConfig->GetChangeSubject());
}

PIAlignmentControllerC::~PIAlignmentControllerC() = default;

MapViewDialogC* PIAlignmentControllerC::GetMapDialog()
{
    return m_poDialog ? m_poDialog->GetMapPage() : nullptr;
}

// A missing model or working alignment also gives false, so false alone does not prove that a plan
// is loaded.
bool PIAlignmentControllerC::IsVertical() const
{
    const KVEditorModelC* poModel = GetKVEModel();
    return poModel != nullptr && poModel->m_pAlignmentCopy && poModel->m_pAlignmentCopy->IsVerticalAlignment();
}

void PIAlignmentControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // The dialog is built on the first activation and reused on later ones, which keeps the list
    // and its pending edits.
    if (m_poDialog == nullptr) {
        auto poMap = std::make_unique<MapViewDialogC>(false, *this, oModel);
        m_poDialog =
            AddDialog(DLG_PIAlignment, std::make_unique<PIAlignmentDialogC>(oModel, *this, std::move(poMap)), true);
        // SetPageKeys does nothing while m_poDialog is null, so the first keys can be set only
        // after the assignment above is complete.
        SetPageKeys(PIAlignmentDialogC::PG_List);
    }
    SetActiveDialog(DLG_PIAlignment);
    MapViewControllerC::OnActivate();
}

void PIAlignmentControllerC::OnEnter()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // Back from the conversion, which found a fault here: lead the surveyor to it.
    if (oModel.m_bRecheck && oModel.m_vCheckError.bCheckFailed) {
        // Cleared before the check runs, so that entering again does not repeat the check for the
        // same fault.
        oModel.m_vCheckError.bCheckFailed = false;
        CheckAlignment();
    }
}

void PIAlignmentControllerC::OnLeave(int /*nExitCode*/)
{
    KVEditorModelC& oModel = *GetKVEModel();
    // OpenEntry insists that no row copy is held, so a copy left behind here would block the next
    // entry.
    oModel.m_pPICopy.reset();
    oModel.m_bNewPI = false;
}

void PIAlignmentControllerC::OnConfigChanged(int /*nCode*/, int /*nValue*/)
{
    if (m_poDialog == nullptr)
        return;
    m_poDialog->RefreshList(false);
    RequestRedraw();
    if (m_poDialog->GetActivePageId() == PIAlignmentDialogC::PG_Map)
        UpdateMap();
}

// Sets the function keys to suit the page and the state of the list. It does more than that on the
// list page, where it also restores the saved end row, so it must not be called there while the
// silent computation for the map is still needed.
void PIAlignmentControllerC::SetPageKeys(int nPage)
{
    if (m_poDialog == nullptr || m_poDialog->GetListPage() == nullptr)
        return;
    PIAlignmentPageDialogC& oPage = *m_poDialog->GetListPage();
    PIListIteratorC* poList = oPage.GetIterator();
    if (nPage == PIAlignmentDialogC::PG_List) {
        // Undoes what Compute(true) did to the last row. If that row was a PIE_Curve, it was
        // computed as PIE_None for the map; here the curve returns, and since the working
        // alignment lacks it, a computation is pending again. This has to precede the F1 key
        // below, whose label depends on the flag.
        if (m_pSavedEndRow && poList != nullptr && poList->GetItemCount() > 0) {
            *poList->GetRowDataAt(poList->GetItemCount() - 1) = *m_pSavedEndRow;
            m_pSavedEndRow.reset();
            m_bComputePending = true;
            m_poDialog->RefreshList(false);
        }
        oPage.SetKey(FK_F1, m_bComputePending ? K_PI_CALC : K_PI_CONT, [this] { OnCalcOrContinue(); });
        oPage.SetKey(FK_F2, K_PI_NEW, [this] { OnNewPI(); });
        // A list without an iterator is treated as empty: edit and delete have no row to work on,
        // so their keys go, while the key for a new PI stays.
        const bool bEmpty = poList == nullptr || poList->IsEmpty();
        // An empty list has no columns to switch between.
        if (PIListCtrlC* poCtrl = oPage.GetList())
            poCtrl->ShowKey(FK_F5, !bEmpty);
        if (bEmpty) {
            oPage.RemoveKey(FK_F3);
            oPage.RemoveKey(FK_F4);
        } else {
            oPage.SetKey(FK_F3, K_PI_EDIT, [this] { OnEditPI(); });
            oPage.SetKey(FK_F4, K_PI_DELETE, [this] { OnDeletePI(); });
        }
        oPage.SetKey(FK_ShiftF4, K_PI_RELOAD, [this] { ReloadList(); });
        oPage.SetKey(FK_ShiftF5, K_PI_CHECK, [this] { CheckAlignment(); });
        oPage.ShowLength();
        return;
    }
    if (!VERIFY(nPage == PIAlignmentDialogC::PG_Map))
        return;
    if (MapViewDialogC* poMap = m_poDialog->GetMapPage()) {
        // The map shows the list computed with its last PI as the end point; storing waits for the list.
        if (m_pSavedEndRow)
            poMap->RemoveKey(FK_F1);
        else
            poMap->SetKey(FK_F1, m_bComputePending ? K_PI_CALC : K_PI_CONT, [this] { OnCalcOrContinue(); });
    }
    RequestRedraw();
    UpdateMap();
}

// Opens the entry of one PI on a copy: a blank row for a new PI, a duplicate of the current row
// for an edit. The list itself changes only in TakeEntry, so leaving the entry by another way
// costs nothing. An edit needs a current row, a new PI does not.
void PIAlignmentControllerC::OpenEntry(bool bNew)
{
    KVEditorModelC& oModel = *GetKVEModel();
    PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    if (poList == nullptr || (!bNew && poList->GetRowData() == nullptr))
        return;
    // One entry at a time, as there is one row copy in the model. If an entry is open already, it
    // is brought to the front instead of having its copy replaced.
    if (!VERIFY(GetController(CTL_Entry) == nullptr && !oModel.m_pPICopy)) {
        SetActiveController(CTL_Entry);
        return;
    }
    // The flag and the copy are in place before the entry controller is built, because its page
    // reads both to choose title, kind and values.
    oModel.m_bNewPI = bNew;
    oModel.m_pPICopy = bNew ? std::make_unique<PIRowDataC>() : std::make_unique<PIRowDataC>(*poList->GetRowData());
    std::unique_ptr<GUI::ControllerC> poEntry;
    if (IsVertical())
        poEntry = std::make_unique<PVIControllerC>(oModel);
    else
        poEntry = std::make_unique<PIControllerC>(oModel);
    RunController(CTL_Entry, std::move(poEntry));
}

// Brings the confirmed copy into the list, either as an inserted row or over the current one. It
// must run while the model still holds the copy and m_bNewPI.
void PIAlignmentControllerC::TakeEntry()
{
    KVEditorModelC& oModel = *GetKVEModel();
    PIRowDataC* poCopy = GetRowCopy(oModel);
    PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    if (!VERIFY(poCopy != nullptr) || poList == nullptr)
        return;
    if (oModel.m_bNewPI) {
        oModel.m_bNewPI = false;
        poList->InsertRow(std::make_unique<PIRowDataC>(*poCopy));
        m_bComputePending = true;
    } else {
        PIRowDataC* poRow = poList->GetRowData();
        if (!VERIFY(poRow != nullptr))
            return;
        // An entry confirmed without a change leaves the row and the pending flag alone, so no new
        // computation is asked for on its account.
        if (!(*poCopy == *poRow)) {
            const bool bVertical = IsVertical();
            // The differences are taken before the row is overwritten. They are chainage and
            // height in a profile, east and north in a plan.
            const double dFirst =
                bVertical ? poCopy->m_dChainage - poRow->m_dChainage : poCopy->m_dEast - poRow->m_dEast;
            const double dSecond =
                bVertical ? poCopy->m_dHeight - poRow->m_dHeight : poCopy->m_dNorth - poRow->m_dNorth;
            const bool bMoved = bVertical || CTT::IsGreaterEqual(std::fabs(dFirst), MOVE_TOLERANCE) ||
                                CTT::IsGreaterEqual(std::fabs(dSecond), MOVE_TOLERANCE);
            // Moving the first point may carry the whole alignment along. With east going from 100
            // to 110 and north unchanged, a yes calls ShiftRows(10, 0). The copy is assigned after
            // the shift, so the first row ends with the entered values whatever the shift did to
            // it.
            if (poList->IsAtBegin() && bMoved &&
                GUI::ShowMessage(GUI::MK_Question, MSG_PIMoveAll, StringC(M_PI_MOVE_ALL), GUI::MB_YesNo) == GUI::MB_Yes)
                poList->ShiftRows(dFirst, dSecond);
            *poRow = *poCopy;
            poList->SetModified(true);
            m_bComputePending = true;
        }
    }
    // The curves next to a changed point may have to give up one of their values.
    const int nIndex = poList->GetIndex();
    // For index 3 this looks at rows 2 and 4 and skips plain points, which have no curve to adapt.
    // At either end of the list one of the two indices lies outside, which the null test is there
    // to catch.
    for (const int nNeighbour : {nIndex - 1, nIndex + 1})
        if (PIRowDataC* poNeighbour = poList->GetRowDataAt(nNeighbour); poNeighbour && poNeighbour->m_eType != PIE_None)
            poNeighbour->m_bNeighbourChanged = true;
    m_poDialog->RefreshList(false);
    // The keys depend on the new state: F1 may change from continue to calculate, and edit and
    // delete appear with the first row.
    SetPageKeys(m_poDialog->GetActivePageId());
}

void PIAlignmentControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId != CTL_Entry)
        return;
    KVEditorModelC& oModel = *GetKVEModel();
    // Only the continue key takes the entry over; with other exit codes the copy is dropped.
    // TakeEntry comes before the reset because it reads the copy, and the controller is removed so
    // that OpenEntry finds its place free.
    if (nExitCode == EC_KEY_CONT)
        TakeEntry();
    oModel.m_pPICopy.reset();
    oModel.m_bNewPI = false;
    RemoveController(CTL_Entry);
    RequestRedraw();
}

// Removes the current row after a question. In a plan the first point is refused, so a plan cannot
// be emptied here, whereas a profile can lose all its rows.
void PIAlignmentControllerC::OnDeletePI()
{
    PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    const PIRowDataC* poRow = poList ? poList->GetRowData() : nullptr;
    if (poRow == nullptr)
        return;
    StringC strQuestion;
    int nNumber = 0;
    if (IsVertical()) {
        strQuestion = UTL::Format(M_PI_DELETE_PVI, UTL::FormatValue(UTL::Q_Chainage, poRow->m_dStation));
        nNumber = MSG_PIDeletePVI;
    } else {
        if (poList->IsAtBegin()) {
            GUI::ShowWarning(StringC(M_PI_NO_DELETE_FIRST), MSG_PINoDeleteFirst);
            return;
        }
        strQuestion = UTL::Format(M_PI_DELETE_PI, UTL::FormatValue(UTL::Q_Distance, poRow->m_dEast),
                                  UTL::FormatValue(UTL::Q_Distance, poRow->m_dNorth));
        nNumber = MSG_PIDeletePI;
    }
    if (GUI::ShowMessage(GUI::MK_Question, nNumber, strQuestion, GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    if (!poList->RemoveCurrentRow())
        return;
    m_poDialog->RefreshList(false);
    // Remaining rows need a new computation. An empty list has nothing to compute, so F1 goes
    // straight to storing.
    m_bComputePending = !poList->IsEmpty();
    // An emptied list stands for an empty alignment, which F1 then stores.
    if (poList->IsEmpty())
        GetKVEModel()->m_pAlignmentCopy->Clear();
    m_poDialog->GetListPage()->ShowLength();
    RequestRedraw();
    SetPageKeys(m_poDialog->GetActivePageId());
}

// Gives up the edits: the list is refreshed with its reload flag, and the modified mark and the
// pending computation are dropped, which leaves CanClose no reason to ask.
void PIAlignmentControllerC::ReloadList()
{
    if (m_poDialog == nullptr)
        return;
    m_poDialog->RefreshList(true);
    if (PIListIteratorC* poList = m_poDialog->GetListPage()->GetIterator())
        poList->SetModified(false);
    m_bComputePending = false;
    RequestRedraw();
    SetPageKeys(m_poDialog->GetActivePageId());
}

namespace {

/// What the surveyor is told of a computation of the list: nothing when he cancelled, or when it went well silently.
void ReportComputation(std::int32_t eResult, bool bSilent)
{
    struct ReportC {
        int nNumber;
        const UTL::TextC* poText;
        GUI::MessageKindT eKind;
    };
    // Stays empty where nothing is to be shown. Several results share one message;
    // PCR_ClothoidFamily, PCR_CubicFamily and PCR_BlossFamily, for example, all lead to
    // MSG_PITransition.
    std::optional<ReportC> oReport;
    switch (eResult) {
    case PIComputeResult::PCR_Ok:
        if (!bSilent)
            oReport = ReportC{MSG_PIComputed, &M_PI_COMPUTED, GUI::MK_Information};
        break;
    case PIComputeResult::PCR_Failed: oReport = ReportC{MSG_PIFailed, &M_PI_FAILED, GUI::MK_Error}; break;
    case PIComputeResult::PCR_Cancelled: break;
    case PIComputeResult::PCR_SingleRow: oReport = ReportC{MSG_PIOneRow, &M_PI_ONE_ROW, GUI::MK_Warning}; break;
    case PIComputeResult::PCR_FirstNotPlain:
    case PIComputeResult::PCR_LastNotPlain: oReport = ReportC{MSG_PIEndCurve, &M_PI_END_CURVE, GUI::MK_Warning}; break;
    case PIComputeResult::PCR_ChainageNotRising:
        oReport = ReportC{MSG_PINotRising, &M_PI_NOT_RISING, GUI::MK_Warning};
        break;
    case PIComputeResult::PCR_Curve: oReport = ReportC{MSG_PICurve, &M_PI_CURVE, GUI::MK_Error}; break;
    case PIComputeResult::PCR_Parabola: oReport = ReportC{MSG_PIParabola, &M_PI_PARABOLA, GUI::MK_Error}; break;
    case PIComputeResult::PCR_ClothoidFamily:
    case PIComputeResult::PCR_CubicFamily:
    case PIComputeResult::PCR_BlossFamily: oReport = ReportC{MSG_PITransition, &M_PI_TRANSITION, GUI::MK_Error}; break;
    case PIComputeResult::PCR_Behind: oReport = ReportC{MSG_PIBehind, &M_PI_BEHIND, GUI::MK_Warning}; break;
    case PIComputeResult::PCR_Deflection: oReport = ReportC{MSG_PIDeflection, &M_PI_DEFLECTION, GUI::MK_Warning}; break;
    default: VERIFY(false); break;
    }
    if (oReport)
        GUI::ShowMessage(oReport->eKind, oReport->nNumber, StringC(*oReport->poText));
}

} // namespace

// Returns true when the working alignment matches the rows, be it freshly computed or with nothing
// pending, and false when it could not be computed. In silent mode a last row with a curve is
// replaced by a plain point for the computation.
bool PIAlignmentControllerC::Compute(bool bSilent)
{
    KVEditorModelC* poModel = GetKVEModel();
    PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    if (!VERIFY(poModel != nullptr) || poList == nullptr)
        return false;
    if (!m_bComputePending)
        return true;
    RequestRedraw();
    bool bTookLast = false;
    if (bSilent && poList->GetItemCount() > 1) {
        PIRowDataC* poLast = poList->GetRowDataAt(poList->GetItemCount() - 1);
        // A saved end row still held here would be overwritten by the next one and its curve lost,
        // hence the check.
        if (!VERIFY(poLast != nullptr && !m_pSavedEndRow))
            return false;
        if (poLast->m_eType != PIE_None) {
            // The whole row is kept, though only its type is changed for the computation. A
            // computation asked for with F1 leaves the last row as entered.
            m_pSavedEndRow = std::make_unique<PIRowDataC>(*poLast);
            poLast->m_eType = PIE_None;
            bTookLast = true;
        }
    }
    const PIComputeResult oResult = poList->ComputeAlignment();
    ReportComputation(oResult.m_eResult, bSilent);
    if (oResult.m_eResult == PIComputeResult::PCR_Ok) {
        // Cleared before the keys are set, since F1 takes its label from it.
        m_bComputePending = false;
        m_poDialog->RefreshList(true);
        // In silent mode the keys are left alone. With the list page still active, SetPageKeys
        // would put the saved end row back at once and mark the fresh computation as pending
        // again.
        if (!bSilent)
            SetPageKeys(m_poDialog->GetActivePageId());
        return true;
    }
    // After a failure the row gets its curve back, so the list shows what was entered. The
    // computation stays pending.
    if (bTookLast && m_pSavedEndRow) {
        *poList->GetRowDataAt(poList->GetItemCount() - 1) = *m_pSavedEndRow;
        m_pSavedEndRow.reset();
    }
    // The faulty row is selected before the refresh, because RefreshList keeps the index it finds.
    poList->MoveTo(oResult.m_nRowIndex);
    m_poDialog->RefreshList(false);
    return false;
}

// Copies the working alignment into the centre line, as its profile or as its plan, and returns
// false at the first step that fails. It expects an existing dialog and no pending computation,
// which OnCalcOrContinue sees to.
bool PIAlignmentControllerC::StoreAlignment()
{
    KVEditorModelC& oModel = *GetKVEModel();
    QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
    PIListIteratorC* poList = m_poDialog->GetListPage()->GetIterator();
    const QPX::QpxReference2DC* poCopy = oModel.m_pAlignmentCopy.get();
    if (!VERIFY(poCopy != nullptr) || !VERIFY(poList != nullptr))
        return false;
    if (IsVertical()) {
        QPX::QpxReference2DC* poProfile = oCenterLine.GetVerticalAlignment();
        if (!VERIFY(poProfile != nullptr) || !VERIFY(poProfile->CopyReference(poCopy, true) == 0))
            return false;
        // An empty profile has no first row to give a start, so the former start chainage is kept.
        oModel.m_dVtStartChainage = poList->IsEmpty() ? oModel.m_dVtStartChainage : poList->GetStartChainage();
    } else {
        const double dOld = oModel.m_dHzStartChainage;
        const double dNew = poList->GetStartChainage();
        if (!VERIFY(oCenterLine.CopyReference(poCopy, false) == 0))
            return false;
        oModel.m_dHzStartChainage = dNew;
        oCenterLine.SetStartChainage(dNew);
        // The profile keeps its chainages when the plan starts elsewhere.
        QPX::QpxReference2DC* poProfile = oCenterLine.GetVerticalAlignment();
        // When the start goes from 100 to 150, the segments are moved by -50: what lay 80 after
        // the old start lies 30 after the new one, at chainage 180 both times.
        if (CTT::IsGreaterEqual(std::fabs(dOld - dNew), MOVE_TOLERANCE) && poProfile != nullptr &&
            !poProfile->IsEmpty()) {
            if (!VERIFY(poProfile->MoveSegments(dOld - dNew, 0.0, 0) == 0))
                return false;
            oCenterLine.SetStartChainage(dNew);
        }
    }
    if (oModel.m_bEmptyDesign && !oCenterLine.IsDesignEmpty(false))
        oModel.m_bEmptyDesign = false;
    return true;
}

// F1 works in two steps. While a computation is pending, it only computes, even if that succeeds;
// the next press stores the alignment, writes the design and closes.
void PIAlignmentControllerC::OnCalcOrContinue()
{
    if (m_bComputePending) {
        Compute(false);
        return;
    }
    if (!StoreAlignment())
        return;
    XMLManagerC& oManager = *XMLManagerC::Instance();
    // A design that was not written must not look stored: say so, and stay.
    if (!oManager.SaveDesign()) {
        GUI::ShowError(UTL::Format(M_PI_NOT_STORED, oManager.GetFileName()), MSG_PIFailed);
        return;
    }
    // The mark falls only after the design was written, so after a failed write CanClose still
    // asks.
    if (PIListIteratorC* poList = m_poDialog->GetListPage()->GetIterator())
        poList->SetModified(false);
    Close(EC_KEY_CONT);
}

// Asks only if the caller wants a question and there is something to lose, that is, a pending
// computation or a modified list.
bool PIAlignmentControllerC::CanClose(bool bAsked)
{
    if (!bAsked)
        return true;
    const PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    if (!m_bComputePending && (poList == nullptr || !poList->IsModified()))
        return true;
    return GetKVEModel()->AskYesNo();
}

// Shows one fault and returns whether the check should stop: false for F4, which ignores the
// fault, true for every other answer. F1 also selects the row that belongs to the element and
// turns to the list page.
bool PIAlignmentControllerC::AskAtFault(int nNumber, const StringC& strText, std::uint16_t usElement)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const int nAnswer = GUI::MessageDialogC(GUI::MK_Warning, nNumber, strText)
                            .SetKey(FK_F1, StringC(K_PI_EDIT))
                            .SetKey(FK_F4, StringC(K_PI_IGNORE))
                            .SetKey(FK_F6, StringC(K_PI_ABORT))
                            .Run();
    if (nAnswer == FK_F4)
        return false;
    // A stopped check must not leave the flag set, or OnEnter could start the check again.
    oModel.m_vCheckError.bCheckFailed = false;
    if (nAnswer == FK_F1) {
        PIListIteratorC* poList = m_poDialog->GetListPage()->GetIterator();
        poList->MoveTo(poList->FindRowIndexById(usElement));
        m_poDialog->RefreshList(false);
        m_poDialog->SetActivePage(m_poDialog->GetPageIndex(PIAlignmentDialogC::PG_List));
    }
    return true;
}

// Checks the model's centre line, not the working alignment; the list supplies only the rows and
// station texts for the messages. Each fault goes to AskAtFault, and a passed check closes the
// controller just as F1 does after storing.
void PIAlignmentControllerC::CheckAlignment()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const ConfigModelC& oConfig = *oModel.GetConfigModel();
    QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
    const bool bVertical = IsVertical();
    const QPX::QpxReference2DC* poAlignment =
        bVertical ? oCenterLine.GetVerticalAlignment() : static_cast<const QPX::QpxReference2DC*>(&oCenterLine);
    PIListIteratorC* poList = m_poDialog ? m_poDialog->GetListPage()->GetIterator() : nullptr;
    if (poAlignment == nullptr || poList == nullptr)
        return;
    // If no row belongs to the element, the text is empty and the message is shown without a
    // station.
    const auto fnStation = [&](std::uint16_t usElement) {
        const PIRowDataC* poRow = poList->GetRowDataAt(poList->FindRowIndexById(usElement));
        return poRow != nullptr ? poRow->GetStationText() : StringC();
    };
    const bool bTangency = bVertical ? oConfig.VerticalCheck() : oConfig.HorizontalCheck();
    // A switched-off tangency check is passed on as no tolerance at all, which keeps it distinct
    // from a tolerance of 0.
    const std::optional<double> oTolerance =
        bTangency ? std::optional(bVertical ? oConfig.m_dVtTangentTol : oConfig.m_dHzTangentTol) : std::nullopt;
    // The width of a fault is a distance for a gap and an angle for a kink, so each is formatted
    // with its own quantity.
    const auto fnAnswer = [&](bool bKink, const QPX::QpxGapInfo& oFault) {
        if (!bKink)
            return AskAtFault(MSG_PIGap,
                              UTL::Format(M_PI_GAP, UTL::FormatWithUnit(UTL::Q_Distance, oFault.dWidth),
                                          fnStation(oFault.usSegmentIndex)),
                              oFault.usSegmentIndex);
        return AskAtFault(bVertical ? MSG_PIVtBreak : MSG_PIHzBreak,
                          UTL::Format(bVertical ? M_PI_VT_BREAK : M_PI_HZ_BREAK,
                                      UTL::FormatWithUnit(UTL::Q_Angle, oFault.dWidth),
                                      fnStation(oFault.usSegmentIndex)),
                          oFault.usSegmentIndex);
    };
    if (oModel.CheckGapsAndKinks(*poAlignment, oTolerance, fnAnswer, M_PI_PASSED, MSG_PIPassed))
        Close(EC_KEY_CONT);
}

} // namespace KVE
