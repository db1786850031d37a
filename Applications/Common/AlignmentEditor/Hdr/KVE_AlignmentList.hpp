#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "KVE_MapView.hpp"
#include "KVE_SegmentList.hpp"

namespace KVE {

class AlignmentControllerC;

/// The list of elements: start, elements and end, each with its chainage.
class ElementsPageDialogC : public GUI::TableDialogC {
public:
    ElementsPageDialogC(KVEditorModelC& oModel, AlignmentControllerC& oController);
    ~ElementsPageDialogC() override;

    SegmentListCtrlC* GetListCtrl() const { return m_poList; }
    SegmentListIteratorC* GetIterator() const { return m_poIterator.get(); }

protected:
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    KVEditorModelC& m_oModel;
    AlignmentControllerC& m_oController;
    UTL::RefPtrC<SegmentListIteratorC> m_poIterator;
    SegmentListCtrlC* m_poList = nullptr;
};

/// The element list with the map of the alignment.
class AlignmentDialogC : public GUI::TabbedDialogC {
public:
    enum PageE { PG_Elements = 1, PG_Map = 2 };

    AlignmentDialogC(KVEditorModelC& oModel, AlignmentControllerC& oController,
                     std::unique_ptr<MapViewDialogC> poMapPage);

    /// Reads the rows anew with bRebuild, keeping the selected row.
    void RefreshList(bool bRebuild);
    ElementsPageDialogC* GetElementsPage() const { return m_poElementsPage; }
    MapViewDialogC* GetMapPage() const { return m_poMapPage; }

protected:
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    AlignmentControllerC& m_oController;
    ElementsPageDialogC* m_poElementsPage = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
};

/// The editor of one alignment, element by element: the horizontal one, or the profile. An element is edited on the
/// model's copy in a child editor and applied when that closes with OK; the design file is written after every change.
/// Children: 1 the start point, 2 the element editor, 3 the choice of kind and method.
class AlignmentControllerC : public MapViewControllerC {
public:
    enum ChildE { CTL_StartPoint = 1, CTL_ElementEditor = 2, CTL_ElementSelection = 3 };

    explicit AlignmentControllerC(KVEditorModelC& oModel);
    ~AlignmentControllerC() override;

    MapViewDialogC* GetMapDialog() override;
    AlignmentDialogC* GetAlignmentDialog() const { return m_poDialog; }
    /// Whether a change of the element at the current row is to be applied, asking whether the next element is to be
    /// adjusted to it. False when the surveyor cancels, or nothing needs applying.
    bool CheckContinuity(bool bForce);
    bool IsAdjustNext() const { return m_bAdjustNext; }
    void SetupFunctionKeys(int nPage);
    /// Greys the keys that do nothing on the selected row.
    void UpdateRowKeys();
    void DeleteElement();
    /// Gaps of 0.001 and more, then kinks above the tolerance, each leading to its element on request.
    virtual void CheckAlignment();
    /// Writes the design; a failure is shown and leaves the old file.
    bool SaveDesign();

protected:
    /// Opens the choice of kind and method for a new element after the selected row.
    void InsertElement();
    /// Opens the start point, or the choice of method for a copy of the selected element.
    void EditElement();
    /// For an insert, after the kind was chosen.
    void CreateNewElement();
    /// For an edit of the copy, after the kind and method were chosen.
    void OpenElementEditor();

    /// What the plan and the profile do each in their own way: the kinds that have an editor, the editors, the empty
    /// element of a kind, the choice of kind and method, the start point's editor.
    virtual bool HasEditor(int nKind) const = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateEditor(int nKind) = 0;
    virtual GMP::SegmentPtrC CreateEmptyElement(int nKind) const = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateElementSelection() = 0;
    virtual std::unique_ptr<GUI::ControllerC> CreateStartPoint() = 0;
    /// The alignment under edit, made when there is none.
    virtual QPX::QpxReference2DC* GetEditedAlignment() = 0;
    /// Where the first element begins: the alignment's start, or the start point's while it is empty.
    virtual GMP::Point3DC GetFirstElementStart() = 0;
    /// After the first element was written into an empty alignment.
    virtual void OnFirstElement() {}

    /// The tolerance of the kink check, and whether it is asked for.
    virtual bool IsTangencyChecked() const;
    virtual double GetTangencyTolerance() const;

    void OnActivate() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    /// An element still under edit is dropped, as the editor closes unasked.
    void OnLeave(int nExitCode) override;
    void OnListCommand(int nCode, int nValue);
    void ShowInfo(const StringC& strText);

    AlignmentDialogC* m_poDialog = nullptr;
    bool m_bAdjustNext = false;

private:
    /// Appends, inserts or replaces; the copy is the model's, and the alignment keeps a copy of it.
    bool ApplyElement();
    /// Asks at a gap or kink: go there, look further, or stop. True when he went there or stopped.
    bool AskAtFault(int nNumber, const StringC& strText);

    OBS::ObserverC m_oConfigObserver{this, &AlignmentControllerC::OnListCommand};
};

} // namespace KVE
