/*
 * Does for the vertical profile what the horizontal controller does for the centre line: it opens
 * the selection, start point and element editors and writes the finished element back. The profile
 * hangs on the centre line, and its points hold the distance from the alignment's start as X and
 * the height as Y. The element under work waits in the model's m_pSegmentCopy until the editor
 * closes with EC_KEY_CONT and ApplyElement moves it into the profile. Chainages in the model
 * include the alignment's start chainage, so they are converted on the way in and out.
 */
#include "KVE_VtAlignment.hpp"
#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Parabola2.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

// Creates the segment without geometry, for the editor to fill. It covers the same three kinds as
// HasVerticalEditor, which CreateNewElement asks first, so the null result is not reached from
// there.
GMP::SegmentPtrC CreateEmptyElement(int nKind)
{
    switch (nKind) {
    case GT::GT_LineSegment: return new GMP::LineC;
    case GT::GT_CircularArcSegment: return new GMP::CircularArcC;
    case GT::GT_Parabola2Segment: return new GMP::Parabola2C;
    default: VERIFY(false); return {};
    }
}

// Guards the calls to CreateEditor. A kind admitted here but absent there would hand a null editor
// to RunController, so the two have to be extended together.
bool HasVerticalEditor(int nKind)
{
    return nKind == GT::GT_LineSegment || nKind == GT::GT_CircularArcSegment || nKind == GT::GT_Parabola2Segment;
}

} // namespace

std::unique_ptr<GUI::ControllerC> VtAlignmentControllerC::CreateEditor(int nKind)
{
    KVEditorModelC& oModel = *GetKVEModel();
    switch (nKind) {
    case GT::GT_LineSegment: return std::make_unique<VtStraightControllerC>(oModel);
    case GT::GT_CircularArcSegment: return std::make_unique<VtCurveControllerC>(oModel);
    case GT::GT_Parabola2Segment: return std::make_unique<VtParabolaControllerC>(oModel);
    default: VERIFY(false); return {};
    }
}

void VtAlignmentControllerC::InsertElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (oModel.m_poSegmentListIter == nullptr)
        return;
    if (oModel.m_poSegmentListIter->IsEndRow()) {
        ShowInfo(M_NO_INSERT_END);
        return;
    }
    // The selection is meant for a new element, so a copy from an earlier edit must not linger;
    // CreateNewElement would also return at once if it found one.
    oModel.m_pSegmentCopy = nullptr;
    RunController(CTL_ElementSelection, std::make_unique<VtElementSelectionControllerC>(oModel));
}

void VtAlignmentControllerC::EditElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    if (poList == nullptr)
        return;
    // The start row stands for the point where the profile begins and not for a segment, so it has
    // an editor of its own and needs no copy.
    if (poList->IsStartRow()) {
        RunController(CTL_StartPoint, std::make_unique<VtStartPointControllerC>(oModel));
        return;
    }
    if (poList->IsEndRow()) {
        ShowInfo(M_NO_EDIT_END);
        return;
    }
    oModel.m_bCopyComputed = false;
    // Returning to the selection while an edit is under way keeps the present copy. Otherwise the
    // selected segment is cloned, and a kind without a vertical editor only has its type shown.
    if (GetController(CTL_ElementEditor) == nullptr && !oModel.m_pSegmentCopy) {
        const GMP::SegmentC* poSegment = poList->GetCurrentSegment();
        if (!VERIFY(poSegment != nullptr))
            return;
        if (!HasVerticalEditor(poSegment->GetGeometryType())) {
            ShowInfo(GetSegmentTypeText(*poSegment, true));
            return;
        }
        oModel.m_pSegmentCopy = poSegment->Clone();
    }
    RunController(CTL_ElementSelection, std::make_unique<VtElementSelectionControllerC>(oModel));
}

void VtAlignmentControllerC::CreateNewElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (GetController(CTL_ElementEditor) != nullptr || oModel.m_pSegmentCopy)
        return;
    const QPX::QpxReference2DC* poProfile = oModel.EnsureCenterLine().GetVerticalAlignment();
    // An empty profile begins at its start row; a new element goes on from the element of the selected row.
    GMP::Point3DC oStart(oModel.m_dVtStartChainage - oModel.m_dHzStartChainage, oModel.m_dStartHeight);
    if (const GMP::Point3DC* poFirst = poProfile != nullptr ? poProfile->GetStartPoint() : nullptr)
        oStart = GMP::Point3DC(poFirst->GetX(), poFirst->GetY());
    if (const GMP::SegmentC* poCurrent = oModel.m_poSegmentListIter->GetCurrentSegment())
        oStart = GMP::Point3DC(poCurrent->GetToPoint().GetX(), poCurrent->GetToPoint().GetY());
    const int nKind = oModel.m_nNewElementKind;
    if (!HasVerticalEditor(nKind))
        return;
    std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(nKind);
    // The kind has been checked and the editor built by now, so an early return above leaves the
    // model as it was.
    oModel.m_pSegmentCopy = CreateEmptyElement(nKind);
    oModel.m_oCopyStart = oStart;
    oModel.m_bNewSegment = true;
    oModel.m_bCopyComputed = false;
    RunController(CTL_ElementEditor, std::move(poEditor));
}

void VtAlignmentControllerC::OpenElementEditor()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(oModel.m_pSegmentCopy) || !HasVerticalEditor(oModel.m_pSegmentCopy->GetGeometryType()))
        return;
    RunController(CTL_ElementEditor, CreateEditor(oModel.m_pSegmentCopy->GetGeometryType()));
}

bool VtAlignmentControllerC::ApplyElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    QPX::QpxReference2DC* poProfile = oModel.EnsureCenterLine().GetVerticalAlignment();
    // Both checks come before the copy is taken out, so a return here leaves it in the model; the
    // returns further down come after it has been dropped.
    if (!VERIFY(poProfile != nullptr) || !VERIFY(!poList->IsEndRow()))
        return false;
    const bool bApply = CheckContinuity(false);
    const GMP::SegmentPtrC spCopy = oModel.m_pSegmentCopy;
    oModel.m_pSegmentCopy = nullptr;
    oModel.m_bCopyComputed = false;
    if (!bApply || !spCopy)
        return false;
    // Has to be read before the change, because once the first element is appended the profile is
    // no longer empty.
    const bool bWasEmpty = poProfile->IsEmpty();
    const auto eFollowing = m_bAdjustNext ? QPX::QpxReference2DC::FOL_Adjust : QPX::QpxReference2DC::FOL_Keep;
    const int nRow = poList->GetSelectedId();
    int nResult = 0;
    if (oModel.m_bNewSegment) {
        // The selected row counts elements from one, while the profile counts segments from zero.
        // With three segments, row 3 appends and row 1 inserts at index 1, behind the first;
        // replacing the element of row 1 uses index 0. The following elements are adjusted or kept
        // as m_bAdjustNext says, except when appending, where none follow.
        nResult = nRow == poProfile->GetSegmentCount()
                      ? poProfile->AppendSegment(spCopy.get())
                      : poProfile->InsertSegment(spCopy.get(), static_cast<std::uint16_t>(nRow), eFollowing);
    } else if (VERIFY(nRow > 0)) {
        nResult = poProfile->ReplaceSegment(static_cast<std::uint16_t>(nRow - 1), spCopy.get(), eFollowing);
    }
    if (nResult != 0) {
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return false;
    }
    // The first element fixes where the profile begins.
    if (bWasEmpty)
        if (const GMP::Point3DC* poStart = poProfile->GetStartPoint())
            oModel.m_dVtStartChainage = poStart->GetX() + oModel.m_dHzStartChainage;
    // The new element lies one row below the selected one. The row is set before the refresh and
    // again after it, so the selection does not depend on what the rebuild leaves behind.
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    m_poDialog->RefreshList(true);
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    RequestRedraw();
    return true;
}

void VtAlignmentControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The result of ApplyElement is not passed on: the base class gets the same exit code whether
    // or not the profile accepted the element.
    if (nId == CTL_ElementEditor && nExitCode == EC_KEY_CONT)
        ApplyElement();
    AlignmentControllerC::OnControllerClosed(nId, nExitCode);
}

} // namespace KVE
