/*
 * Edits the current horizontal or vertical alignment as a list of elements, with an optional map
 * page beside it. The elements page owns the list iterator and publishes it through the model,
 * where the controller reads the selected row. Insert and edit run two child controllers in turn,
 * the element selection and the element editor, which share a segment copy held in the model.
 * OnControllerClosed takes their results, and ApplyElement writes the copy into the alignment once
 * CheckContinuity has settled what happens to the following element. Row 0 is the start, and row n
 * stands for the segment with index n - 1.
 */
#include "KVE_AlignmentList.hpp"

#include "CTT_Compare.hpp"
#include "GMP_TransitionCurve.hpp"
#include "GUI_Message.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

constexpr double CHANGE_TOLERANCE = 0.0001;
constexpr int DLG_Alignment = 1;

// A null segment gives false, because dynamic_cast of a null pointer yields null.
bool IsTransition(const GMP::SegmentC* poSegment)
{
    return dynamic_cast<const GMP::TransitionCurveC*>(poSegment) != nullptr;
}

} // namespace

ElementsPageDialogC::ElementsPageDialogC(KVEditorModelC& oModel, AlignmentControllerC& oController)
    : m_oModel(oModel), m_oController(oController)
{
    const bool bHorizontal = oModel.m_eDesignState == KVEditorModelC::DES_Horizontal;
    SetHelpId(bHorizontal ? HLP_HorizontalList : HLP_VerticalList);
    const QPX::QpxReference2DC* poAlignment = oModel.GetCurrentAlignment();
    // The model has room for one list iterator, so a second page must not replace one still
    // registered. On this early return the page has neither iterator nor list, which is why users
    // of GetIterator test it for null.
    if (!VERIFY(oModel.m_poSegmentListIter == nullptr) || !VERIFY(poAlignment != nullptr))
        return;
    m_poIterator = new SegmentListIteratorC(*poAlignment, oModel);
    oModel.m_poSegmentListIter = m_poIterator.get();
    m_poList = SetListCtrl(std::make_unique<SegmentListCtrlC>(m_poIterator));
}

ElementsPageDialogC::~ElementsPageDialogC()
{
    // The pointer is withdrawn only if it is this page's own. A page whose constructor gave up
    // holds null and must leave the iterator of another page registered.
    if (m_oModel.m_poSegmentListIter == m_poIterator.get())
        m_oModel.m_poSegmentListIter = nullptr;
}

void ElementsPageDialogC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    // Confirming a row goes the way of the F3 key, so both lead to the same edit action. Merely
    // selecting one just adapts the keys to the new row.
    if (nEvent == GUI::CE_RowConfirmed)
        m_oController.OnKeyPressed(GUI::FK_F3);
    else if (nEvent == GUI::CE_RowSelected)
        m_oController.UpdateRowKeys();
}

AlignmentDialogC::AlignmentDialogC(KVEditorModelC& oModel, AlignmentControllerC& oController,
                                   std::unique_ptr<MapViewDialogC> poMapPage)
    : m_oController(oController)
{
    const bool bHorizontal = oModel.m_eDesignState == KVEditorModelC::DES_Horizontal;
    if (!bHorizontal)
        VERIFY(KVEditorModelC::DES_Vertical == oModel.m_eDesignState);
    SetTitle(bHorizontal ? T_HORIZONTAL : T_VERTICAL);
    m_poElementsPage = AddPage(std::make_unique<ElementsPageDialogC>(oModel, oController), T_ELEMENTS, PG_Elements);
    if (poMapPage)
        m_poMapPage = AddPage(std::move(poMapPage), bHorizontal ? T_MAP : T_PROFILE, PG_Map);
}

void AlignmentDialogC::RefreshList(bool bRebuild)
{
    // The iterator is missing when the constructor of the elements page returned early.
    if (m_poElementsPage == nullptr || m_poElementsPage->GetIterator() == nullptr)
        return;
    m_poElementsPage->GetIterator()->Rebuild(bRebuild);
    // The rebuilt list may have another row selected or another row at its end, so the keys are
    // matched to it again.
    m_oController.UpdateRowKeys();
}

void AlignmentDialogC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    const int nPage = GetPageId(nNewIndex);
    m_oController.SetupFunctionKeys(nPage);
    // An old index of NO_ID means that no page was shown before, so there is no earlier list
    // content to bring up to date.
    if (nPage == PG_Elements && nOldIndex != GUI::NO_ID)
        RefreshList(false);
}

AlignmentControllerC::AlignmentControllerC(KVEditorModelC& oModel) : MapViewControllerC(oModel)
{
    if (ConfigModelC* poConfig = oModel.GetConfigModel())
        m_oConfigObserver.Attach(poConfig->GetChangeSubject());
}

AlignmentControllerC::~AlignmentControllerC()
{
    // The working copy belongs to a running edit. OnLeave drops it, so one that is still here
    // shows that the controller was destroyed without being left properly.
    if (KVEditorModelC* poModel = GetKVEModel())
        VERIFY(!poModel->m_pSegmentCopy);
}

MapViewDialogC* AlignmentControllerC::GetMapDialog()
{
    return m_poDialog ? m_poDialog->GetMapPage() : nullptr;
}

void AlignmentControllerC::OnActivate()
{
    KVEditorModelC& oModel = *GetKVEModel();
    oModel.EnsureCenterLine();
    // The dialog is built on the first activation and reused afterwards, which keeps the iterator
    // registered in the model between activations.
    if (m_poDialog == nullptr) {
        auto poMap = std::make_unique<MapViewDialogC>(false, *this, oModel);
        m_poDialog =
            AddDialog(DLG_Alignment, std::make_unique<AlignmentDialogC>(oModel, *this, std::move(poMap)), true);
        m_poDialog->SetKey(FK_F1, K_CONT, [this] { Close(EC_KEY_CONT); });
        // This has to follow the assignment of m_poDialog: while the dialog is still under
        // construction, SetupFunctionKeys finds a null pointer and returns without setting a key.
        SetupFunctionKeys(AlignmentDialogC::PG_Elements);
    }
    SetActiveDialog(DLG_Alignment);
    MapViewControllerC::OnActivate();
}

void AlignmentControllerC::OnEnter()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // Back from the conversion, which found a fault here: lead the surveyor to it.
    if (oModel.m_bRecheck && oModel.m_vCheckError.bCheckFailed) {
        // Cleared before the check, so that entering again does not repeat it for the same fault.
        oModel.m_vCheckError.bCheckFailed = false;
        CheckAlignment();
    }
}

// Ends any element edit that is still pending, so the next editor starts without a copy or flags
// from this one.
void AlignmentControllerC::OnLeave(int /*nExitCode*/)
{
    KVEditorModelC& oModel = *GetKVEModel();
    oModel.m_pSegmentCopy = nullptr;
    oModel.m_bNewSegment = false;
    oModel.m_bCopyComputed = false;
}

bool AlignmentControllerC::IsTangencyChecked() const
{
    const ConfigModelC* poConfig = GetKVEModel()->GetConfigModel();
    const bool bHorizontal = GetKVEModel()->m_eDesignState == KVEditorModelC::DES_Horizontal;
    return poConfig != nullptr && (bHorizontal ? poConfig->HorizontalCheck() : poConfig->VerticalCheck());
}

// Call it only after IsTangencyChecked has returned true: that method covers a missing
// configuration, while this one dereferences it directly.
double AlignmentControllerC::GetTangencyTolerance() const
{
    const ConfigModelC* poConfig = GetKVEModel()->GetConfigModel();
    const bool bHorizontal = GetKVEModel()->m_eDesignState == KVEditorModelC::DES_Horizontal;
    return bHorizontal ? poConfig->m_dHzTangentTol : poConfig->m_dVtTangentTol;
}

void AlignmentControllerC::SetupFunctionKeys(int nPage)
{
    if (m_poDialog == nullptr || m_poDialog->GetElementsPage() == nullptr)
        return;
    ElementsPageDialogC& oPage = *m_poDialog->GetElementsPage();
    // The map page gets a fresh map and no keys from here; the keys below belong to the elements
    // page.
    if (nPage == AlignmentDialogC::PG_Map) {
        UpdateMap();
        return;
    }
    if (!VERIFY(nPage == AlignmentDialogC::PG_Elements))
        return;
    oPage.SetKey(FK_F2, K_INSERT, [this] { InsertElement(); });
    oPage.SetKey(FK_F3, K_EDIT_ELEMENT, [this] { EditElement(); });
    oPage.SetKey(FK_F4, K_DELETE, [this] { DeleteElement(); });
    // The key may be left from an earlier call, so it is removed explicitly when the tangency
    // check is switched off.
    if (IsTangencyChecked())
        oPage.SetKey(FK_F5, K_CHECK, [this] { CheckAlignment(); });
    else
        oPage.RemoveKey(FK_F5);
    UpdateRowKeys();
}

void AlignmentControllerC::UpdateRowKeys()
{
    const SegmentListIteratorC* poList = GetKVEModel()->m_poSegmentListIter;
    if (m_poDialog == nullptr || m_poDialog->GetElementsPage() == nullptr || poList == nullptr)
        return;
    // The start and the end are no elements: nothing follows the end, and neither can be deleted.
    ElementsPageDialogC& oPage = *m_poDialog->GetElementsPage();
    oPage.EnableKey(FK_F2, !poList->IsEndRow());
    // F3 stays available on the start row, where EditElement opens the start point instead of an
    // element.
    oPage.EnableKey(FK_F3, !poList->IsEndRow());
    oPage.EnableKey(FK_F4, !poList->IsStartRow() && !poList->IsEndRow());
}

void AlignmentControllerC::OnListCommand(int /*nCode*/, int /*nValue*/)
{
    if (m_poDialog == nullptr)
        return;
    m_poDialog->RefreshList(true);
    // The keys are set up again, not just enabled, because IsTangencyChecked may now answer
    // differently and F5 has to come or go with it.
    if (m_poDialog->GetActivePageId() == AlignmentDialogC::PG_Elements)
        SetupFunctionKeys(AlignmentDialogC::PG_Elements);
}

void AlignmentControllerC::ShowInfo(const StringC& strText)
{
    GUI::ShowStatus(strText);
}

bool AlignmentControllerC::SaveDesign()
{
    XMLManagerC& oManager = *XMLManagerC::Instance();
    if (oManager.SaveDesign())
        return true;
    GUI::ShowError(UTL::Format(M_NOT_WRITTEN, oManager.GetFileName()), MSG_NotWritten);
    return false;
}

// Decides whether a change may go ahead and, through m_bAdjustNext, whether the following element
// is adjusted or kept. False means that the alignment must stay as it is, either because the user
// aborted or because the edited element has not changed. The caller must still have the segment
// copy and its flags in the model, since they are read here.
bool AlignmentControllerC::CheckContinuity(bool bForce)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const QPX::QpxReference2DC* poAlignment = oModel.GetCurrentAlignment();
    if (!VERIFY(oModel.m_poSegmentListIter != nullptr) || poAlignment == nullptr)
        return false;
    const int nRow = oModel.m_poSegmentListIter->GetSelectedId();
    const int nCount = poAlignment->GetSegmentCount();
    // With 4 segments, row 4 is the last element. Nothing follows it, so no question is needed and
    // the change may proceed. An empty alignment with row 0 selected counts as last too.
    const bool bLast = nRow == nCount;
    bool bAsk = false;
    // In these cases the question is put without comparing any coordinates, unless the row is the
    // last one. DeleteElement forces it, as it has no copy to compare.
    if (oModel.m_bNewSegment || oModel.m_bCopyComputed || nRow == 0 || bForce || bLast) {
        bAsk = !bLast;
    } else if (const GMP::SegmentC* poOld = poAlignment->GetSegment(static_cast<std::uint16_t>(nRow - 1));
               poOld != nullptr && oModel.m_pSegmentCopy) {
        const GMP::Point3DC& oNew = oModel.m_pSegmentCopy->GetToPoint();
        const GMP::Point3DC& oEnd = poOld->GetToPoint();
        // One difference above the tolerance is enough to ask, since a moved end point or another
        // length affects the element that follows.
        bAsk = !CTT::IsLessEqual(std::fabs(oNew.GetX() - oEnd.GetX()), CHANGE_TOLERANCE) ||
               !CTT::IsLessEqual(std::fabs(oNew.GetY() - oEnd.GetY()), CHANGE_TOLERANCE) ||
               !CTT::IsLessEqual(std::fabs(oModel.m_pSegmentCopy->GetLength() - poOld->GetLength()), CHANGE_TOLERANCE);
    }
    // For the last row this returns true. Otherwise it is reached when the comparison found no
    // change, and false tells ApplyElement to leave the alignment alone.
    if (!bAsk)
        return bLast;
    m_bAdjustNext = false;
    const bool bHorizontal = oModel.m_eDesignState == KVEditorModelC::DES_Horizontal;
    // The row number is also the index of the following segment: row 2 is segment 1, and segment 2
    // comes after it.
    const GMP::SegmentC* poNext = poAlignment->GetSegment(static_cast<std::uint16_t>(nRow));
    const bool bTransition = bHorizontal && IsTransition(poNext);
    GUI::MessageDialogC oQuestion(GUI::MK_Question, bTransition ? MSG_ContinuityTransition : MSG_Continuity,
                                  bTransition ? StringC(M_CONTINUITY_TRANSITION) : StringC(M_CONTINUITY));
    oQuestion.SetKey(FK_F1, K_ADJUST);
    // A following transition curve in a horizontal alignment cannot be kept as it is, so the user
    // may only adjust it or abort.
    if (!bTransition)
        oQuestion.SetKey(FK_F4, K_KEEP);
    oQuestion.SetKey(FK_F6, K_ABORT);
    switch (oQuestion.Run()) {
    case FK_F1: m_bAdjustNext = true; return true;
    case FK_F4: m_bAdjustNext = false; return true;
    case FK_F6: return false;
    default: VERIFY(false); return false;
    }
}

void AlignmentControllerC::InsertElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (oModel.m_poSegmentListIter == nullptr)
        return;
    if (oModel.m_poSegmentListIter->IsEndRow()) {
        ShowInfo(M_NO_INSERT_END);
        return;
    }
    // An empty copy is what marks the insertion: when the selection closes, OnControllerClosed
    // finds none and calls CreateNewElement.
    oModel.m_pSegmentCopy = nullptr;
    RunController(CTL_ElementSelection, CreateElementSelection());
}

void AlignmentControllerC::EditElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    if (poList == nullptr)
        return;
    if (poList->IsStartRow()) {
        RunController(CTL_StartPoint, CreateStartPoint());
        return;
    }
    if (poList->IsEndRow()) {
        ShowInfo(M_NO_EDIT_END);
        return;
    }
    oModel.m_bCopyComputed = false;
    // A copy that already exists belongs to an edit in progress and is not overwritten by a fresh
    // clone.
    if (GetController(CTL_ElementEditor) == nullptr && !oModel.m_pSegmentCopy) {
        const GMP::SegmentC* poSegment = poList->GetCurrentSegment();
        if (!VERIFY(poSegment != nullptr))
            return;
        // Elements without an editor are not opened; the status shows their type instead.
        if (!HasEditor(poSegment->GetGeometryType())) {
            ShowInfo(GetSegmentTypeText(*poSegment));
            return;
        }
        // The editor works on a clone, so the alignment stays untouched until ApplyElement
        // replaces the segment.
        oModel.m_pSegmentCopy = poSegment->Clone();
    }
    RunController(CTL_ElementSelection, CreateElementSelection());
}

void AlignmentControllerC::CreateNewElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    // An open editor or an existing copy means that an element is already being edited, and a
    // second one would overwrite its state.
    if (GetController(CTL_ElementEditor) != nullptr || oModel.m_pSegmentCopy)
        return;
    // A new element goes on from the element of the selected row.
    GMP::Point3DC oStart = GetFirstElementStart();
    // Just x and y of the end point are taken over. If the row has no segment, the start from
    // GetFirstElementStart stays in force.
    if (const GMP::SegmentC* poCurrent = oModel.m_poSegmentListIter->GetCurrentSegment())
        oStart = GMP::Point3DC(poCurrent->GetToPoint().GetX(), poCurrent->GetToPoint().GetY());
    const int nKind = oModel.m_nNewElementKind;
    if (!HasEditor(nKind))
        return;
    // The editor is created before the model is changed, so a failure here leaves no half-prepared
    // new element behind.
    std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(nKind);
    if (!poEditor)
        return;
    oModel.m_pSegmentCopy = CreateEmptyElement(nKind);
    oModel.m_oCopyStart = oStart;
    oModel.m_bNewSegment = true;
    oModel.m_bCopyComputed = false;
    RunController(CTL_ElementEditor, std::move(poEditor));
}

void AlignmentControllerC::OpenElementEditor()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(oModel.m_pSegmentCopy) || !HasEditor(oModel.m_pSegmentCopy->GetGeometryType()))
        return;
    if (std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(oModel.m_pSegmentCopy->GetGeometryType()))
        RunController(CTL_ElementEditor, std::move(poEditor));
}

// Writes the segment copy into the alignment and returns true if it was changed. The copy leaves
// the model on each path after the continuity question, including an abort and an error. Saving is
// left to OnControllerClosed.
bool AlignmentControllerC::ApplyElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    QPX::QpxReference2DC* poAlignment = GetEditedAlignment();
    if (!VERIFY(poAlignment != nullptr) || !VERIFY(!poList->IsEndRow()))
        return false;
    // Must come first, because the comparison needs the copy and the m_bCopyComputed flag that are
    // cleared just below.
    const bool bApply = CheckContinuity(false);
    const GMP::SegmentPtrC spCopy = oModel.m_pSegmentCopy;
    oModel.m_pSegmentCopy = nullptr;
    oModel.m_bCopyComputed = false;
    if (!bApply || !spCopy)
        return false;
    // Read before the segment goes in, since afterwards the alignment is no longer empty and the
    // first element could not be recognised.
    const bool bWasEmpty = poAlignment->IsEmpty();
    const auto eFollowing = m_bAdjustNext ? QPX::QpxReference2DC::FOL_Adjust : QPX::QpxReference2DC::FOL_Keep;
    const int nRow = poList->GetSelectedId();
    int nResult = 0;
    if (oModel.m_bNewSegment) {
        // A new element goes behind the selected row. With 4 segments, row 2 inserts at index 2,
        // between segments 1 and 2, while row 4 appends. An edited element on row 2 replaces index
        // 1.
        nResult = nRow == poAlignment->GetSegmentCount()
                      ? poAlignment->AppendSegment(spCopy.get())
                      : poAlignment->InsertSegment(spCopy.get(), static_cast<std::uint16_t>(nRow), eFollowing);
    } else if (VERIFY(nRow > 0)) {
        nResult = poAlignment->ReplaceSegment(static_cast<std::uint16_t>(nRow - 1), spCopy.get(), eFollowing);
    }
    if (nResult != 0) {
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return false;
    }
    if (bWasEmpty)
        OnFirstElement();
    // The new element has index nRow and so row nRow + 1. It is selected before the refresh, which
    // sets the keys by the selected row, and again afterwards, in case the rebuild moved the
    // selection.
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    m_poDialog->RefreshList(true);
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    RequestRedraw();
    return true;
}

void AlignmentControllerC::DeleteElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    QPX::QpxReference2DC* poAlignment = oModel.GetCurrentAlignment();
    if (poList == nullptr || poAlignment == nullptr)
        return;
    if (poList->IsStartRow() || poList->IsEndRow()) {
        ShowInfo(M_NOT_ON_ENDS);
        return;
    }
    const SegmentRowDataC* poRow = poList->GetRowData();
    if (GUI::ShowMessage(GUI::MK_Question, MSG_DeleteElement,
                         UTL::Format(M_DELETE_ELEMENT, poRow->m_strType, poRow->m_strChainage),
                         GUI::MB_YesNo) != GUI::MB_Yes)
        return;
    // The forced call asks what to do with the following element, even though no segment copy
    // exists. On the last element it returns true without a question.
    if (!CheckContinuity(true))
        return;
    const auto usIndex = static_cast<std::uint16_t>(poList->GetSelectedId() - 1);
    const int nResult = poAlignment->RemoveSegment(usIndex, m_bAdjustNext ? QPX::QpxReference2DC::FOL_Adjust
                                                                          : QPX::QpxReference2DC::FOL_Keep);
    if (nResult != 0) {
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return;
    }
    m_poDialog->RefreshList(true);
    RequestRedraw();
    SaveDesign();
}

// Returns false to go on to the next fault and true to end the search, with F1 also leading to the
// faulty element.
bool AlignmentControllerC::AskAtFault(int nNumber, const StringC& strText)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const int nAnswer = GUI::MessageDialogC(GUI::MK_Warning, nNumber, strText)
                            .SetKey(FK_F1, K_EDIT_ELEMENT)
                            .SetKey(FK_F4, K_NEXT)
                            .SetKey(FK_F6, K_ABORT)
                            .Run();
    if (nAnswer == FK_F4)
        return false;
    oModel.m_vCheckError.bCheckFailed = false;
    if (nAnswer == FK_F1 && oModel.m_poSegmentListIter != nullptr) {
        m_poDialog->RefreshList(true);
        // The index counts segments from 0 and row 0 is the start, so a fault at index 3 selects
        // row 4. The selection follows the refresh, which could otherwise undo it.
        oModel.m_poSegmentListIter->SetSelectedId(oModel.m_vCheckError.nIndex + 1);
        m_poDialog->SetActivePage(m_poDialog->GetPageIndex(AlignmentDialogC::PG_Elements));
    }
    return true;
}

void AlignmentControllerC::CheckAlignment()
{
    KVEditorModelC& oModel = *GetKVEModel();
    const QPX::QpxReference2DC* poAlignment = oModel.GetCurrentAlignment();
    if (poAlignment == nullptr || oModel.m_poSegmentListIter == nullptr)
        return;
    // Turns a segment index into its row to fetch the chainage; a row without data gives an empty
    // text.
    const auto fnChainage = [&](std::uint16_t usIndex) {
        const SegmentRowDataC* poRow = oModel.m_poSegmentListIter->GetRowData(usIndex + 1);
        return poRow != nullptr ? poRow->m_strChainage : StringC();
    };
    const bool bVertical = poAlignment->IsVerticalAlignment();
    const auto fnAnswer = [&](bool bKink, const QPX::QpxGapInfo& oFault) {
        // The width of a fault is a distance for a gap but an angle for a kink, so each gets its
        // own unit and message.
        if (!bKink)
            return AskAtFault(MSG_ElementGap, UTL::Format(M_GAP, UTL::FormatWithUnit(UTL::Q_Distance, oFault.dWidth),
                                                          fnChainage(oFault.usSegmentIndex)));
        return AskAtFault(bVertical ? static_cast<int>(MSG_PIVtBreak) : static_cast<int>(MSG_Break),
                          UTL::Format(bVertical ? M_PI_VT_BREAK : M_BREAK,
                                      UTL::FormatWithUnit(UTL::Q_Angle, oFault.dWidth),
                                      fnChainage(oFault.usSegmentIndex)));
    };
    // Without a tolerance the model is told not to test tangency. The condition also guards
    // GetTangencyTolerance, which needs a configuration.
    const std::optional<double> oTolerance = IsTangencyChecked() ? std::optional(GetTangencyTolerance()) : std::nullopt;
    if (oModel.CheckGapsAndKinks(*poAlignment, oTolerance, fnAnswer, M_CHECK_PASSED, MSG_CheckPassed))
        Close(EC_KEY_CONT);
}

void AlignmentControllerC::OnControllerClosed(int nId, int nExitCode)
{
    KVEditorModelC& oModel = *GetKVEModel();
    // Runs ahead of the switch because it needs m_bNewSegment, which the editor case resets at its
    // end.
    if (nId == CTL_ElementEditor && nExitCode == EC_KEY_CONT)
        ApplyElement();
    switch (nId) {
    case CTL_StartPoint:
        if (nExitCode == EC_KEY_CONT) {
            SaveDesign();
            RequestRedraw();
            m_poDialog->RefreshList(true);
        }
        break;
    case CTL_ElementEditor:
        if (nExitCode == EC_KEY_CONT) {
            if (oModel.m_bEmptyDesign && oModel.m_pCenterLine && !oModel.m_pCenterLine->IsDesignEmpty(false))
                oModel.m_bEmptyDesign = false;
            SaveDesign();
            RequestRedraw();
            RemoveController(CTL_ElementSelection);
        } else {
            // A new element is discarded, while the copy of an existing one is reset and kept, so
            // that going back to the selection can open the editor on it again.
            if (oModel.m_pSegmentCopy) {
                if (oModel.m_bNewSegment) {
                    oModel.m_pSegmentCopy = nullptr;
                    oModel.m_bCopyComputed = false;
                } else {
                    oModel.ResetSegmentCopy();
                }
            }
            // Quit goes on outwards and ends the editor; back returns to the choice of the element.
            if (nExitCode == EC_KEY_QUIT) {
                oModel.m_pSegmentCopy = nullptr;
                oModel.m_bCopyComputed = false;
                RemoveController(CTL_ElementSelection);
            } else {
                SetActiveController(CTL_ElementSelection);
            }
        }
        oModel.m_bNewSegment = false;
        // Removal is needed on each way out: EditElement makes no clone and CreateNewElement does
        // nothing while an element editor exists.
        RemoveController(CTL_ElementEditor);
        break;
    case CTL_ElementSelection:
        if (nExitCode == EC_KEY_CONT) {
            // A copy means that EditElement prepared an existing element; without one the
            // selection was opened for an insertion.
            if (oModel.m_pSegmentCopy)
                OpenElementEditor();
            else
                CreateNewElement();
        } else {
            oModel.m_pSegmentCopy = nullptr;
            oModel.m_bCopyComputed = false;
            RemoveController(CTL_ElementSelection);
        }
        break;
    default: break;
    }
}

} // namespace KVE
