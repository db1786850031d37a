/*
 * Turns the actions on a horizontal alignment's element list into dialogs and into changes to the
 * centre line. The methods share the editor model: m_pSegmentCopy is the element being worked on,
 * and an absent copy means that a new element is to be chosen. When the element editor closes with
 * EC_KEY_CONT, ApplyElement takes the copy out of the model and appends, inserts or replaces it.
 * The selected row decides both where a new element starts and which segment index is changed.
 */
#include "KVE_HzAlignment.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_TransitionCurve.hpp"
#include "KVE_HzCurves.hpp"
#include "KVE_HzElement.hpp"
#include "KVE_HzStartPoint.hpp"
#include "KVE_HzStraight.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

// Makes a segment of the class that belongs to the kind, still without geometry. An unknown kind
// trips VERIFY and yields a null pointer, which CreateNewElement stores without a test, so the
// kinds here have to match those of CreateEditor.
GMP::SegmentPtrC CreateEmptyElement(int nKind)
{
    switch (nKind) {
    case GT::GT_LineSegment: return new GMP::LineC;
    case GT::GT_CircularArcSegment: return new GMP::CircularArcC;
    case GT::GT_ClothoidSegment: return new GMP::ClothoidC;
    case GT::GT_Parabola3Segment: return new GMP::Parabola3C;
    case GT::GT_BlossSegment: return new GMP::BlossC;
    default: VERIFY(false); return {};
    }
}

} // namespace

// Stays outside the unnamed namespace because the element selection calls it too, to filter the
// kinds it offers.
bool HasHorizontalEditor(int nKind)
{
    return nKind == GT::GT_LineSegment || nKind == GT::GT_CircularArcSegment || nKind == GT::GT_ClothoidSegment ||
           nKind == GT::GT_Parabola3Segment || nKind == GT::GT_BlossSegment;
}

std::unique_ptr<GUI::ControllerC> HzAlignmentControllerC::CreateEditor(int nKind)
{
    KVEditorModelC& oModel = *GetKVEModel();
    switch (nKind) {
    case GT::GT_LineSegment: return std::make_unique<HzStraightControllerC>(oModel);
    case GT::GT_CircularArcSegment: return std::make_unique<HzCurveControllerC>(oModel);
    case GT::GT_ClothoidSegment:
    case GT::GT_Parabola3Segment: return std::make_unique<HzTransitionControllerC>(oModel, nKind, false);
    case GT::GT_BlossSegment: {
        // A bloss between two radii has an editor of its own.
        const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(oModel.m_pSegmentCopy.get());
        // A filled spiral decides by its own subtype: whatever is neither a full entry nor a full
        // exit counts as between radii. A null or empty copy has no subtype to go by, so the
        // remembered bloss method decides. CreateNewElement takes that second path, as it calls
        // this before it sets the copy.
        const bool bBetweenRadii =
            poSpiral != nullptr && !poSpiral->IsEmpty()
                ? poSpiral->GetSpiralSubType() != GMP::TransitionCurveC::ST_FullEntry &&
                      poSpiral->GetSpiralSubType() != GMP::TransitionCurveC::ST_FullExit
                : oModel.GetConfigModel()->m_nHzBlossMethod == HzTransitionControllerC::MTH_BetweenRadii;
        return std::make_unique<HzTransitionControllerC>(oModel, nKind, bBetweenRadii);
    }
    default: VERIFY(false); return {};
    }
}

void HzAlignmentControllerC::InsertElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (oModel.m_poSegmentListIter == nullptr)
        return;
    if (oModel.m_poSegmentListIter->IsEndRow()) {
        ShowInfo(M_NO_INSERT_END);
        return;
    }
    // Without a copy the selection offers the methods of a new element; one left over from an
    // earlier edit would make it offer those of an existing element.
    oModel.m_pSegmentCopy = nullptr;
    RunController(CTL_ElementSelection, std::make_unique<HzElementSelectionControllerC>(oModel));
}

void HzAlignmentControllerC::EditElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    if (poList == nullptr)
        return;
    if (poList->IsStartRow()) {
        RunController(CTL_StartPoint, std::make_unique<HzStartPointControllerC>(oModel));
        return;
    }
    if (poList->IsEndRow()) {
        ShowInfo(M_NO_EDIT_END);
        return;
    }
    oModel.m_bCopyComputed = false;
    // The segment is cloned only when no editor is open and no copy is held, so returning to the
    // selection in the middle of an edit keeps the copy as it stands. Working on a clone leaves
    // the segment in the list unchanged until ApplyElement replaces it.
    if (GetController(CTL_ElementEditor) == nullptr && !oModel.m_pSegmentCopy) {
        const GMP::SegmentC* poSegment = poList->GetCurrentSegment();
        if (!VERIFY(poSegment != nullptr))
            return;
        if (!HasHorizontalEditor(poSegment->GetGeometryType())) {
            ShowInfo(GetSegmentTypeText(*poSegment, false));
            return;
        }
        oModel.m_pSegmentCopy = poSegment->Clone();
    }
    RunController(CTL_ElementSelection, std::make_unique<HzElementSelectionControllerC>(oModel));
}

void HzAlignmentControllerC::CreateNewElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (GetController(CTL_ElementEditor) != nullptr || oModel.m_pSegmentCopy)
        return;
    const QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
    // The first element's start is the alignment's; the model's start point only serves an empty alignment.
    GMP::Point3DC oStart(oModel.m_dStartEasting, oModel.m_dStartNorthing);
    if (const GMP::Point3DC* poFirst = oCenterLine.GetStartPoint())
        oStart = GMP::Point3DC(poFirst->GetX(), poFirst->GetY());
    // The last source that exists wins: the end of the selected element, else the start of the
    // alignment, else the start point in the model. With the second element selected, the new one
    // starts where the second ends.
    if (const GMP::SegmentC* poCurrent = oModel.m_poSegmentListIter->GetCurrentSegment())
        oStart = GMP::Point3DC(poCurrent->GetToPoint().GetX(), poCurrent->GetToPoint().GetY());
    const int nKind = oModel.m_nNewElementKind;
    // The editor comes first, so that a kind without one returns here with the copy and the flags
    // of the model still unchanged.
    std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(nKind);
    if (!poEditor)
        return;
    oModel.m_pSegmentCopy = CreateEmptyElement(nKind);
    oModel.m_oCopyStart = oStart;
    oModel.m_bNewSegment = true;
    oModel.m_bCopyComputed = false;
    RunController(CTL_ElementEditor, std::move(poEditor));
}

void HzAlignmentControllerC::OpenElementEditor()
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (!VERIFY(oModel.m_pSegmentCopy))
        return;
    if (std::unique_ptr<GUI::ControllerC> poEditor = CreateEditor(oModel.m_pSegmentCopy->GetGeometryType()))
        RunController(CTL_ElementEditor, std::move(poEditor));
}

bool HzAlignmentControllerC::ApplyElement()
{
    KVEditorModelC& oModel = *GetKVEModel();
    SegmentListIteratorC* poList = oModel.m_poSegmentListIter;
    QPX::QpxReference3DC& oCenterLine = oModel.EnsureCenterLine();
    VERIFY(!poList->IsEndRow());
    const bool bApply = CheckContinuity(false);
    // The local pointer keeps the element alive while the model lets go of it. The model is
    // cleared before the result is tested, so a refused or failed change also drops the copy, and
    // the next EditElement clones afresh.
    const GMP::SegmentPtrC spCopy = oModel.m_pSegmentCopy;
    oModel.m_pSegmentCopy = nullptr;
    oModel.m_bCopyComputed = false;
    if (!bApply || !spCopy)
        return false;
    const auto eFollowing = m_bAdjustNext ? QPX::QpxReference2DC::FOL_Adjust : QPX::QpxReference2DC::FOL_Keep;
    const int nRow = poList->GetSelectedId();
    int nResult = 0;
    if (oModel.m_bNewSegment) {
        // Row n stands for the nth element, whose index is n - 1. With five segments and row 2
        // selected, a new element is inserted at index 2, right behind the second; with row 5 it
        // is appended; an edit of row 2 replaces index 1. Row 0 has no element to replace, hence
        // the check below.
        nResult = nRow == oCenterLine.GetSegmentCount()
                      ? oCenterLine.AppendSegment(spCopy.get())
                      : oCenterLine.InsertSegment(spCopy.get(), static_cast<std::uint16_t>(nRow), eFollowing);
    } else if (VERIFY(nRow > 0)) {
        nResult = oCenterLine.ReplaceSegment(static_cast<std::uint16_t>(nRow - 1), spCopy.get(), eFollowing);
    }
    if (nResult != 0) {
        oModel.HandleReadError(nResult, READ_ERROR::ADJUSTMENT_FAILED);
        return false;
    }
    // The row is set on both sides of RefreshList: the rebuild already finds the new element
    // selected, and the selection holds afterwards whatever the rebuild did to it.
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    m_poDialog->RefreshList(true);
    if (oModel.m_bNewSegment)
        poList->SetSelectedId(nRow + 1);
    RequestRedraw();
    return true;
}

void HzAlignmentControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The element is applied before the base class handles the closing. Any other exit code leaves
    // the centre line alone here.
    if (nId == CTL_ElementEditor && nExitCode == EC_KEY_CONT)
        ApplyElement();
    AlignmentControllerC::OnControllerClosed(nId, nExitCode);
}

} // namespace KVE
