#pragma once

#include "GUI_Tabs.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "QPX_Model.hpp"
#include "QPX_SegmentList.hpp"

namespace QPX {

/// One reference of the model: its name and chainages, a list of the elements of the alignment under edit, and a map
/// of it, in plan or, for the profile, chainage against height. F1 stores name and chainages with the feature of the
/// references list's current row, and closes with OK once they are in the job; a failed store is shown, and the
/// screen stays. The profile is shown by a controller of its own, on top.
///
/// Edits change the model's reference only; the caller decides what becomes of its geometry. So the elements page
/// offers no key that changes an element: only name and chainages are stored. The deletion (`OnF4Pressed`) and the
/// element editor's hand-back stay for a caller that stores the geometry itself.
class QpxReferenceControllerC : public GUI::TabbedControllerC {
public:
    enum PageE { PG_General = 1, PG_Elements = 2, PG_Map = 3 };
    enum LineE { LN_Name = 1, LN_StartChainage = 2, LN_Length = 3, LN_EndChainage = 4 };
    /// The element editor, which fills the model's m_pSegmentCopy, and the profile.
    enum ChildE { CTL_Element = 2, CTL_Vertical = 3 };

    QpxReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel, bool bVertical);
    ~QpxReferenceControllerC() override;

    QpxModelC& GetQpxModel() const { return *m_poModel; }
    QpxSegmentListIteratorC* GetSegments() const { return m_poSegments.get(); }

    void OnF1Pressed() override;
    void OnF4Pressed() override;
    /// Re-reads the element list and the map, keeping the list's row.
    void RefreshElements();
    /// Whether to go on with a change of the current row's element, asking how the following elements are to follow
    /// where that matters; the answer is kept for the change.
    bool AskAdjustNextElement(bool bDeletion);
    /// Marks the model's next element as a new one, after the current row, where there is an element to follow.
    bool PrepareNewElement();
    /// What the element editor hands back on closing: with OK, its segment copy is inserted after the current row,
    /// appended, or replaces the current row's element. The copy is gone afterwards in every case.
    void ApplyElement(int nExitCode);

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    /// The kinds of element that the alignment takes from the editor.
    bool IsElementKindAllowed(const GMP::SegmentC& oSegment) const;
    void ShowMessageLine(const StringC& strText);

    bool m_bVertical;

private:
    void FillMap();

    UTL::RefPtrC<QpxModelC> m_poModel;
    UTL::RefPtrC<QpxSegmentListIteratorC> m_poSegments;
    QpxSegmentListCtrlC* m_poSegmentList = nullptr;
    QAF::MapDialogC* m_poMap = nullptr;
    /// The surveyor's last answer: true moves all following elements with the changed one, false re-makes the next.
    bool m_bAdjustAll = false;
};

/// The plan of the reference. F5 on the general page shows its profile, where it has one.
class QpxHzReferenceControllerC : public QpxReferenceControllerC {
public:
    explicit QpxHzReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel);

    void OnF5Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
};

/// The profile of a three-dimensional reference: its elements and a map of chainage against height. The model is in
/// the vertical state while it lives.
class QpxVertReferenceControllerC : public QpxReferenceControllerC {
public:
    explicit QpxVertReferenceControllerC(UTL::RefPtrC<QpxModelC> poModel);
    ~QpxVertReferenceControllerC() override;
};

} // namespace QPX
