/*
 * Shows a reference geometry as tabbed pages and lets its chainages, name and elements be changed,
 * once for the plan and once for the profile. Both views work on one shared model, and its design
 * state says which of the two is active, so the state has to be switched back when the profile
 * closes. An element edit arrives as a copy held in the model; it is checked, may raise a question
 * about the following elements, and only then goes into the alignment. Each successful change
 * rebuilds the element list and the map. The job itself is written when F1 accepts.
 */
#include "QPX_ReferenceController.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "QPX_DataManager.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_ReferencesList.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace QPX {
namespace {

/// Name, start chainage, length and end chainage; a changed chainage moves the other, the length stays.
class QpxGeneralPageDialogC : public GUI::DialogC {
public:
    // Both arguments are kept as references, so the model and the controller must outlive the
    // page.
    QpxGeneralPageDialogC(QpxModelC& oModel, QpxReferenceControllerC& oController)
        : m_oModel(oModel), m_oController(oController)
    {
    }

protected:
    void CreateCtrls() override
    {
        AddLine(QpxReferenceControllerC::LN_Name, IC_String, C_NAME).MaxChars(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE);
        AddLine(QpxReferenceControllerC::LN_StartChainage, IC_Chainage, P_START_CHAINAGE);
        // The length is an output field because this page never changes it: either chainage can be
        // entered and the other one follows from the length.
        AddOutput(QpxReferenceControllerC::LN_Length, IC_Distance, P_LENGTH);
        AddLine(QpxReferenceControllerC::LN_EndChainage, IC_Chainage, P_END_CHAINAGE);
    }

    void UpdateFromModel() override
    {
        const QpxReferenceGeometryC* poReference = m_oModel.GetReferenceGeometry();
        if (!VERIFY(poReference != nullptr))
            return;
        GetLine(QpxReferenceControllerC::LN_Name)->SetString(poReference->GetReferenceName());
        GetLine(QpxReferenceControllerC::LN_StartChainage)->SetValue(poReference->GetStartChainage());
        GetLine(QpxReferenceControllerC::LN_Length)->SetValue(poReference->GetLength());
        GetLine(QpxReferenceControllerC::LN_EndChainage)->SetValue(poReference->GetEndChainage());
    }

    // Reacts to entered values only. A name is handled on its own and returns early, while both
    // chainage cases fall through to the common refresh at the end.
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        QpxReferenceGeometryC* poReference = m_oModel.GetReferenceGeometry();
        if (nEvent != GUI::CE_ValueEntered || !VERIFY(poReference != nullptr))
            return;
        // Taken before the switch, since the setters overwrite it and the last test needs the old
        // start to tell whether the elements have moved.
        const double dBefore = poReference->GetStartChainage();
        switch (nCtrlId) {
        case QpxReferenceControllerC::LN_Name: {
            const StringC strName = GetLine(nCtrlId)->GetString();
            if (strName == poReference->GetReferenceName())
                return;
            // Names are looked for in the reference's own job, where it will be stored.
            if (strName.IsEmpty() || QpxModelC::FindFeatureByName(strName, m_oModel.GetDatabase())) {
                if (strName.IsEmpty())
                    GUI::ShowNameEmpty(C_NAME);
                else
                    GUI::ShowNameExists(strName);
                // Puts the last accepted name back into the field, so that it doesn't go on
                // showing a name the reference doesn't have.
                GetLine(nCtrlId)->SetString(poReference->GetReferenceName());
                return;
            }
            poReference->SetReferenceName(strName);
            return;
        }
        case QpxReferenceControllerC::LN_StartChainage: {
            const double dStart = GetLine(nCtrlId)->GetValue();
            if (IsFinite(dStart))
                poReference->SetStartChainage(dStart);
            break;
        }
        // The reference stores the shift through its start, so an entered end is turned into one.
        // With a length of 250, an end of 1250 gives a start of 1000.
        case QpxReferenceControllerC::LN_EndChainage: {
            const double dEnd = GetLine(nCtrlId)->GetValue();
            if (IsFinite(dEnd))
                poReference->SetStartChainage(dEnd - poReference->GetLength());
            break;
        }
        default: return;
        }
        // Rewrites all fields from the reference. This brings the other chainage into line, and
        // replaces a value that was not finite and therefore not taken over.
        UpdateFromModel();
        // The list shows chainages counted from the start, so it is rebuilt only if the start
        // really moved. Entering the same value again leaves list and map alone.
        if (CTT::IsGreaterEqual(std::abs(poReference->GetStartChainage() - dBefore), TOLERANCE))
            m_oController.RefreshElements();
    }

private:
    QpxModelC& m_oModel;
    QpxReferenceControllerC& m_oController;
};

/// The measurement job's lines and areas give the plan its surroundings; the reference's elements are drawn over
/// them. The job's points are left out, so that the elements stay readable.
enum LayerE { LID_DbLine = 2, LID_DbArea = 3, LID_Graphics = 4, LID_Track = 5, LID_Cad = 6 };

// Adds the layers in both views, but hides the job's own drawings in the profile. The graphics
// layer must exist before FillMap runs, because FillMap looks it up by its id.
void MakeMapLayers(QAF::MapDialogC& oMap, bool bVertical)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    oMap.SetDatabase(oJob);
    // The job's drawings are grid coordinates, which a profile has no place for; in the plan they are only seen.
    const auto fnSurroundings = [bVertical](QAF::LayerC& oLayer) {
        oLayer.SetVisible(!bVertical);
        oLayer.SetSelectable(false);
        // Keeps FitView on the reference's elements. Otherwise a large job would shrink them to a
        // small part of the map.
        oLayer.SetCountsForFit(false);
    };
    fnSurroundings(oMap.MakeLayer<QAF::DbLineLayerC>(LID_DbLine, oJob));
    fnSurroundings(oMap.MakeLayer<QAF::DbAreaLayerC>(LID_DbArea, oJob));
    oMap.MakeLayer<QAF::GraphicsLayerC>(LID_Graphics);
    oMap.MakeLayer<QAF::TrackLayerC>(LID_Track).SetCountsForFit(false);
    fnSurroundings(oMap.MakeLayer<QAF::CadLayerC>(LID_Cad, oJob));
    if (!bVertical)
        return;
    oMap.SetViewMode(QAF::MapDialogC::VM_Local);
    // The map's settings are those of the plan.
    oMap.MaskKey(GUI::FK_ShiftF2);
}

// Accepts null and answers false for it, so callers can pass the result of a segment lookup
// directly.
bool IsTransition(const GMP::SegmentC* poSegment)
{
    return poSegment != nullptr && (poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_ClothoidSegment ||
                                    poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_Parabola3Segment);
}

} // namespace

// Builds the pages in a fixed order: the design state first, then the general page for the plan
// only, the element table, and last the map, which is filled once its layers exist.
QpxReferenceControllerC::QpxReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel, bool bVertical)
    : m_bVertical(bVertical), m_poModel(std::move(poModel))
{
    // The body uses the member throughout, because the parameter has already been moved from. The
    // state is set before the current alignment is requested from the model further down.
    m_poModel->m_eDesignState = bVertical ? DES_Vertical : DES_Horizontal;
    SetTitle(bVertical ? T_PROFILE : T_REFERENCE);
    if (!bVertical) {
        auto* poGeneral = AddPage(std::make_unique<QpxGeneralPageDialogC>(*m_poModel, *this), T_GENERAL, PG_General);
        const QpxReferenceGeometryC* poReference = m_poModel->GetReferenceGeometry();
        // Only these two kinds get the F5 key enabled, which leads to the profile. A missing
        // reference counts as having none.
        const bool bHasProfile =
            poReference != nullptr && (poReference->GetKind() == RK_Polyline3D || poReference->GetKind() == RK_Area3D);
        poGeneral->SetKey(GUI::FK_F5, K_PROFILE, *this);
        poGeneral->EnableKey(GUI::FK_F5, bHasProfile);
    }
    auto* poElements =
        AddPage(std::make_unique<GUI::TableDialogC>(), bVertical ? T_PROFILE_ELEMENTS : T_ELEMENTS, PG_Elements);
    // Without an alignment the iterator and the list stay unset. The other methods therefore test
    // them for null before use.
    if (const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment()) {
        m_poSegments = new QpxSegmentListIteratorC(*poAlignment, poAlignment->GetStartChainage());
        m_poSegmentList = poElements->SetListCtrl(std::make_unique<QpxSegmentListCtrlC>(m_poSegments));
    }
    // No key deletes an element here: what the editor changes is not stored with the line, so a deletion would be
    // shown and then lost. Editing a line's elements is the alignment editor's work.
    m_poMap = AddPage(std::make_unique<QAF::MapDialogC>(), bVertical ? T_PROFILE : T_MAP, PG_Map);
    MakeMapLayers(*m_poMap, bVertical);
    FillMap();
    SetKey(GUI::FK_F1, K_ACCEPT);
}

QpxReferenceControllerC::~QpxReferenceControllerC()
{
    // An edited element must not be left behind in the shared model. ApplyElement takes the copy
    // out whatever the editor's exit code was.
    VERIFY(!m_poModel->m_pSegmentCopy);
}

// Redraws all elements from the current alignment and fits the view to them. Without an alignment
// it returns before clearing, so the layer stays as it was.
void QpxReferenceControllerC::FillMap()
{
    auto* poLayer = m_poMap->GetLayer<QAF::GraphicsLayerC>(LID_Graphics);
    const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (!VERIFY(poLayer != nullptr) || poAlignment == nullptr)
        return;
    poLayer->Clear();
    // Curve ids start at 1, which makes them equal to the row numbers in the element list, where
    // row 0 is the start.
    for (std::uint16_t usIndex = 0; usIndex < poAlignment->GetSegmentCount(); ++usIndex)
        poLayer->AddCurve(usIndex + 1, QAF::MC_Fix, *poAlignment->GetSegment(usIndex),
                          {.oColour = GUI::COLOUR_RED, .nWidth = 2});
    m_poMap->FitView();
}

// Replaces the iterator rather than updating it, since it was built with the former start
// chainage. The list must be given the new iterator before it is refreshed, or it would still work
// with the old one.
void QpxReferenceControllerC::RefreshElements()
{
    const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (m_poSegmentList == nullptr || poAlignment == nullptr)
        return;
    const int nRow = m_poSegments->GetSelectedId();
    m_poSegments = new QpxSegmentListIteratorC(*poAlignment, poAlignment->GetStartChainage());
    // Keeps the selection, limited to the rows that are left. With row 5 selected out of six and
    // one element removed, five rows remain and row 4 is chosen.
    m_poSegments->SetSelectedId(std::min(nRow, m_poSegments->GetItemCount() - 1));
    m_poSegmentList->SetIterator(m_poSegments);
    m_poSegmentList->Refresh();
    FillMap();
}

void QpxReferenceControllerC::ShowMessageLine(const StringC& strText)
{
    GUI::ShowStatus(strText);
}

// Stores the reference in its job and closes the dialog. If Commit or the writing fails it returns
// early, so the dialog stays open and the list row keeps its old name.
void QpxReferenceControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    const QpxReferenceGeometryC* poReference = m_poModel->GetReferenceGeometry();
    QpxReferencesListIteratorC* poList = m_poModel->m_poReferencesListIter;
    QpxReferenceRowDataC* poRow = poList != nullptr ? poList->GetRowData() : nullptr;
    if (!VERIFY(poReference != nullptr) || !VERIFY(poRow != nullptr))
        return;
    const ODM::FeatureRefC oFeature = poRow->m_oFeature;
    double dShift = 0.0;
    const bool bStored = QAF::WriteToJob([&] {
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oFeature);
        // Must be read before the new start is written two lines down, as it needs the stored
        // value. A stored start of 100 and a new one of 150 give a shift of 50; a record without a
        // start counts as 0.
        dShift = poReference->GetStartChainage() - oRecord.Find(QpxFeatureAccessorC::StartChainage).value_or(0.0);
        oRecord.SetStartChainage(poReference->GetStartChainage());
        oRecord.SetLength(poReference->GetLength());
        oRecord.SetEndChainage(poReference->GetEndChainage());
        oRecord.SetArea3D(poReference->GetKind() == RK_Area3D);
        oFeature.SetName(poReference->GetReferenceName());
    });
    if (!bStored)
        return;
    // Set before the notification, so that whoever receives it finds the new shift in the model.
    m_poModel->m_dChainageShift = dShift;
    if (CTT::IsGreaterEqual(std::abs(dShift), TOLERANCE))
        m_poModel->GetSubject().Notify(QpxModelC::NI_ChainageShifted, 0);
    poRow->m_strName = poReference->GetReferenceName();
    Close(GUI::EC_KEY_CONT);
}

// Asks twice, first for the deletion and then about the following elements. The alignment isn't
// touched until both are answered.
void QpxReferenceControllerC::OnF4Pressed()
{
    if (m_poSegments == nullptr || m_poSegments->IsStartRow() || m_poSegments->IsEndRow()) {
        ShowMessageLine(M_NO_ELEMENT_CHOSEN);
        return;
    }
    const QpxSegmentRowDataC* poRow = m_poSegments->GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    const StringC strText =
        UTL::Format(M_DELETE_ELEMENT, poRow->m_strKind, UTL::FormatValue(UTL::Q_Chainage, poRow->m_dChainage));
    if (GUI::MessageDialogC(GUI::MK_Question, MSG_DeleteElement, strText, GUI::MB_YesNo).Run() != GUI::MB_Yes)
        return;
    if (!AskAdjustNextElement(true))
        return;
    QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (!VERIFY(poAlignment != nullptr))
        return;
    // Row 0 is the start, so the element in row 3 is segment 2.
    const int nResult =
        poAlignment->RemoveSegment(static_cast<std::uint16_t>(m_poSegments->GetIndex() - 1), m_bAdjustAll);
    if (nResult != 0)
        GUI::MessageDialogC(GUI::MK_Error, MSG_AdjustFailed, M_ADJUST_FAILED).Run();
    else
        RefreshElements();
    VERIFY(QpxDataManagerC::Instance().NotifyModelChanged(m_poModel.get()));
}

// Tells whether the change may go ahead. The user's choice between all following elements and just
// the next one is left in m_bAdjustAll, which the callers hand on to the alignment.
bool QpxReferenceControllerC::AskAdjustNextElement(bool bDeletion)
{
    const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (!VERIFY(poAlignment != nullptr) || !VERIFY(m_poSegments != nullptr))
        return false;
    const int nRow = m_poSegments->GetIndex();
    // The rows are the start, the elements and the end. Three elements make five rows, and the
    // last element is in row 3, which is 5 - 2.
    const bool bLast = nRow == m_poSegments->GetItemCount() - 2;
    bool bDue = false;
    if (m_poModel->m_bNewElement || nRow == 0 || bDeletion) {
        bDue = !bLast;
    } else if (const GMP::SegmentC* poEdited = poAlignment->GetSegment(static_cast<std::uint16_t>(nRow - 1));
               poEdited != nullptr && m_poModel->m_pSegmentCopy) {
        // The copy holds the edited element while the alignment still has the former one.
        // Comparing end point and length shows whether the edit affects what follows.
        const GMP::SegmentC& oCopy = *m_poModel->m_pSegmentCopy;
        bDue = CTT::IsGreaterEqual(std::abs(poEdited->GetToPoint().GetX() - oCopy.GetToPoint().GetX()), TOLERANCE) ||
               CTT::IsGreaterEqual(std::abs(poEdited->GetToPoint().GetY() - oCopy.GetToPoint().GetY()), TOLERANCE) ||
               CTT::IsGreaterEqual(std::abs(poEdited->GetLength() - oCopy.GetLength()), TOLERANCE);
    }
    if (!bDue)
        return bLast;
    m_bAdjustAll = false;
    GUI::MessageDialogC oQuestion(GUI::MK_Question, MSG_AdjustFollowing, M_ADJUST_FOLLOWING);
    oQuestion.SetKey(GUI::FK_F1, K_ALL);
    // A transition curve in plan cannot be re-made on its own: it has to move with the rest.
    if (m_bVertical || !IsTransition(poAlignment->GetSegment(static_cast<std::uint16_t>(nRow))))
        oQuestion.SetKey(GUI::FK_F4, K_NEXT_ONLY);
    oQuestion.SetKey(GUI::FK_F6, K_ABORT);
    switch (oQuestion.Run()) {
    case GUI::FK_F1: m_bAdjustAll = true; return true;
    case GUI::FK_F4: m_bAdjustAll = false; return true;
    case GUI::FK_F6: return false;
    default: VERIFY(false); return true;
    }
}

// Marks the next element edit as a new one. Where a row other than the start is selected, the flag
// is set only after that row is found to have a segment.
bool QpxReferenceControllerC::PrepareNewElement()
{
    if (GetController(CTL_Element) != nullptr || m_poModel->m_pSegmentCopy || m_poSegments == nullptr ||
        m_poSegments->GetIndex() == 0) {
        m_poModel->m_bNewElement = true;
        return true;
    }
    const QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (!VERIFY(poAlignment != nullptr))
        return false;
    VERIFY(poAlignment->IsVerticalAlignment() == m_bVertical);
    if (!VERIFY(poAlignment->GetSegment(static_cast<std::uint16_t>(m_poSegments->GetIndex() - 1)) != nullptr))
        return false;
    m_poModel->m_bNewElement = true;
    return true;
}

// Lines and circular arcs fit both views, the transition kinds only the plan, and
// GT_Parabola2Segment only the profile. ApplyElement reports any other kind as a failed adjustment
// and leaves the alignment unchanged.
bool QpxReferenceControllerC::IsElementKindAllowed(const GMP::SegmentC& oSegment) const
{
    switch (oSegment.GetGeometryType()) {
    case GMP::GeometryBaseC::GT_LineSegment:
    case GMP::GeometryBaseC::GT_CircularArcSegment: return true;
    case GMP::GeometryBaseC::GT_ClothoidSegment:
    case GMP::GeometryBaseC::GT_Parabola3Segment: return !m_bVertical;
    case GMP::GeometryBaseC::GT_Parabola2Segment: return m_bVertical;
    default: return false;
    }
}

// Takes the editor's result into the alignment. Any exit code other than EC_KEY_CONT discards the
// copy.
void QpxReferenceControllerC::ApplyElement(int nExitCode)
{
    // Copy and flag are emptied at once, so that none of the early returns leaves them in the
    // model for the next edit.
    const GMP::SegmentPtrC spCopy = std::exchange(m_poModel->m_pSegmentCopy, {});
    const bool bNew = std::exchange(m_poModel->m_bNewElement, false);
    QpxReference2DC* poAlignment = m_poModel->GetCurrentAlignment();
    if (!VERIFY(poAlignment != nullptr) || !VERIFY(m_poSegments != nullptr) || !VERIFY(!m_poSegments->IsEndRow()) ||
        !spCopy)
        return;
    VERIFY(poAlignment->IsVerticalAlignment() == m_bVertical);
    if (nExitCode == GUI::EC_KEY_CONT) {
        // The question needs the copy and the flag as the editor left them.
        m_poModel->m_pSegmentCopy = spCopy;
        m_poModel->m_bNewElement = bNew;
        if (!AskAdjustNextElement(false))
            nExitCode = GUI::EC_KEY_ESC;
        // Cleared again after the question, whatever the answer was, because they were put back
        // only for it.
        m_poModel->m_pSegmentCopy = {};
        m_poModel->m_bNewElement = false;
    }
    if (nExitCode != GUI::EC_KEY_CONT)
        return;
    const auto usRow = static_cast<std::uint16_t>(m_poSegments->GetIndex());
    // Zero means success. Starting from 1 makes the remaining case, an edit with the start row
    // selected, end in the error message.
    int nResult = 1;
    if (!IsElementKindAllowed(*spCopy))
        nResult = 1;
    else if (bNew && usRow + 2 == m_poSegments->GetItemCount())
        nResult = poAlignment->AddSegment(spCopy.get());
    else if (bNew)
        nResult = poAlignment->InsertSegment(spCopy.get(), usRow, m_bAdjustAll);
    else if (VERIFY(usRow > 0))
        nResult = poAlignment->UpdateSegment(static_cast<std::uint16_t>(usRow - 1), spCopy.get(), m_bAdjustAll);
    if (nResult != 0) {
        GUI::MessageDialogC(GUI::MK_Error, MSG_AdjustFailed, M_ADJUST_FAILED).Run();
        return;
    }
    // Selects the new element's row. This has to come before the refresh, which carries the
    // selected row over to the new iterator.
    if (bNew)
        m_poSegments->SetSelectedId(usRow + 1);
    RefreshElements();
    VERIFY(QpxDataManagerC::Instance().NotifyModelChanged(m_poModel.get()));
}

void QpxReferenceControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Element)
        ApplyElement(nExitCode);
}

void QpxReferenceControllerC::OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId)
{
    // Choosing the end row says that it has no element.
    if (nEvent == GUI::CE_RowConfirmed && oDialog.GetDialogId() == PG_Elements && m_poSegments != nullptr &&
        m_poSegments->IsEndRow())
        ShowMessageLine(M_END_HAS_NO_ELEMENT);
    GUI::TabbedControllerC::OnCtrlEvent(oDialog, nEvent, nCtrlId);
}

QpxHzReferenceControllerC::QpxHzReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel)
    : QpxReferenceControllerC(std::move(poModel), false)
{
}

void QpxHzReferenceControllerC::OnF5Pressed()
{
    // Only a QpxReference3DC with a vertical alignment has a profile to open; for anything else, a
    // null reference included, the key does nothing.
    const auto* poReference = dynamic_cast<QpxReference3DC*>(GetQpxModel().GetReferenceGeometry());
    if (poReference == nullptr || poReference->GetVerticalAlignment() == nullptr)
        return;
    // The profile controller shares this model, and its constructor switches the design state to
    // vertical.
    RunController(CTL_Vertical, std::make_unique<QpxVertReferenceControllerC>(UTL::RefPtrC<QpxModelC>(&GetQpxModel())));
}

void QpxHzReferenceControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Vertical) {
        // Set back to the plan before RefreshElements asks the model for its current alignment.
        // The refresh runs for every exit code, the notification only after an accepted profile.
        GetQpxModel().m_eDesignState = DES_Horizontal;
        if (nExitCode == GUI::EC_KEY_CONT)
            VERIFY(QpxDataManagerC::Instance().NotifyModelChanged(&GetQpxModel()));
        RefreshElements();
        return;
    }
    QpxReferenceControllerC::OnControllerClosed(nId, nExitCode);
}

QpxVertReferenceControllerC::QpxVertReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel)
    : QpxReferenceControllerC(std::move(poModel), true)
{
}

QpxVertReferenceControllerC::~QpxVertReferenceControllerC()
{
    // Also covers a profile controller destroyed without its closing having been handled. If the
    // state was already set back, nothing happens here.
    if (GetQpxModel().m_eDesignState == DES_Vertical)
        GetQpxModel().m_eDesignState = DES_Horizontal;
}

} // namespace QPX
