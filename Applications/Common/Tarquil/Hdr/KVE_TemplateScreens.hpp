#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_TemplateView.hpp"

#include <functional>
#include <map>

namespace KVE {

/// Saves the design after a change of templates or assignments; a failure is shown and the old file kept.
bool SaveTemplateDesign();

/// The frame of a template screen, which tells its controller when another page is shown.
class TemplatePagesDialogC : public GUI::TabbedDialogC {
public:
    TemplatePagesDialogC(const StringC& strTitle, std::function<void(int)> fnPageShown);

protected:
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    std::function<void(int)> m_fnPageShown;
};

/// A list page whose chosen row runs an action.
class TemplateTablePageC : public GUI::TableDialogC {
public:
    explicit TemplateTablePageC(std::function<void()> fnRowChosen, std::function<void()> fnColumnsSwitched = {});

protected:
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    std::function<void()> m_fnRowChosen;
    std::function<void()> m_fnColumnsSwitched;
};

/// The catalogue of templates: new, edit, delete and copy, with the selected template drawn on the map page. A new
/// or changed template is edited on the model's copy and stored when its editor closes with OK; every change is
/// saved at once. With a single layer per template the layer editor edits the template's one layer, "Layer 1".
/// Children: 1 the template editor, 2 the layer editor.
class TemplatesControllerC : public TemplateViewControllerC {
public:
    enum PageE { PG_List = 1, PG_Map = 2 };
    enum ChildE { CTL_Template = 1, CTL_Layer = 2 };

    explicit TemplatesControllerC(KVEditorModelC& oModel);
    ~TemplatesControllerC() override;

    MapViewDialogC* GetMapDialog() override;
    void RefreshList(bool bReload) override;
    void SetPageKeys(int nPageId);
    TemplateListIteratorC* GetIterator() const { return m_poIterator.get(); }

    void NewTemplate();
    void EditTemplate();
    void DeleteTemplate();
    void CopyTemplate();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool IsListEmpty() const { return !m_poIterator || m_poIterator->IsEmpty(); }
    bool IsMapShown() const;
    void StoreTemplate(bool bLayerEditor);

    UTL::RefPtrC<TemplateListIteratorC> m_poIterator;
    TemplatePagesDialogC* m_pTemplatesDialog = nullptr;
    TemplateTablePageC* m_poListPage = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
    unsigned m_nLayerIndex = 0;
};

/// One template on the model's copy: its name, its reference height, and its layers, which the layer editor edits
/// on a copy of its own. Child 1 the layer editor.
class TemplateControllerC : public TemplateViewControllerC {
public:
    enum PageE { PG_General = 1, PG_Layers = 2, PG_Map = 3 };
    enum ChildE { CTL_Layer = 1 };

    explicit TemplateControllerC(KVEditorModelC& oModel);
    ~TemplateControllerC() override;

    MapViewDialogC* GetMapDialog() override;
    void RefreshList(bool bReload) override { RefreshLayerList(bReload); }
    void RefreshLayerList(bool bRebuild);
    void SetPageKeys(int nPageId);
    bool IsChanged() const { return m_bChanged; }

    void OnOk();
    void NewLayer();
    void EditLayer();
    void DeleteLayer();
    void CopyLayer();

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnNameChanged();
    void OnUseRefHeightChanged();
    void OnRefHeightChanged();
    /// The name must be given and no other template's.
    bool ApplyGeneralPage();
    void OpenLayerEditor();
    bool IsMapShown() const;

    UTL::RefPtrC<LayerListIteratorC> m_poIterator;
    TemplatePagesDialogC* m_poDialog = nullptr;
    GUI::DialogC* m_poGeneral = nullptr;
    TemplateTablePageC* m_poLayersPage = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
    GUI::ComboLineCtrlC* m_poName = nullptr;
    GUI::CheckBoxCtrlC* m_poUseRefHeight = nullptr;
    GUI::ComboLineCtrlC* m_poRefHeight = nullptr;
    bool m_bChanged = false;
};

/// One layer on the model's copy: its name and its vertices, which the vertex editor places. Inserting, changing
/// and deleting a vertex between others asks whether the vertices further out move with it. Child 1 the vertex
/// editor.
class LayerControllerC : public TemplateViewControllerC {
public:
    enum PageE { PG_General = 1, PG_Vertices = 2, PG_Map = 3 };
    enum ChildE { CTL_Vertex = 1 };
    enum MoveAnswerE { MA_All = 0, MA_ThisOnly = 3, MA_Cancel = 5 };

    explicit LayerControllerC(KVEditorModelC& oModel);
    ~LayerControllerC() override;

    MapViewDialogC* GetMapDialog() override;
    void RefreshList(bool bReload) override { RefreshVertexList(bReload); }
    void RefreshVertexList(bool bRebuild);
    void SetPageKeys(int nPageId);
    bool IsChanged() const { return m_bChanged; }
    VertexListIteratorC* GetIterator() const { return m_poIterator.get(); }

    void OnOk();
    void InsertVertex();
    void EditVertex();
    void DeleteVertex();
    void MirrorVertices();

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnNameChanged();
    bool ApplyGeneralPage();
    void ApplyVertex();
    /// All, this only or cancel.
    int AskMoveOuter() const;
    bool IsMapShown() const;

    UTL::RefPtrC<VertexListIteratorC> m_poIterator;
    TemplatePagesDialogC* m_poDialog = nullptr;
    GUI::DialogC* m_poGeneral = nullptr;
    TemplateTablePageC* m_poVerticesPage = nullptr;
    VertexListCtrlC* m_poList = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
    GUI::ComboLineCtrlC* m_poName = nullptr;
    bool m_bChanged = false;
    /// Units, decimals and grades shown anew.
    OBS::ObserverC m_oDisplayObserver{[this](int, int) { RefreshVertexList(true); }};
};

class VertexControllerC;

/// The values of the vertex under edit, and on the input page the lines of the chosen method.
class VertexPageC : public ElementPageAbstractC {
public:
    enum LineE {
        LN_Template = 1,
        LN_Layer,
        LN_Method,
        LN_HOffset,
        LN_VOffset,
        LN_Slope,
        LN_Length,
        LN_CLHOffset,
        LN_CLVOffset,
        LN_Height
    };
    enum MethodE {
        MTH_OffsetSlope = 1,
        MTH_OffsetRise,
        MTH_Centre,
        MTH_LengthSlope,
        MTH_OffsetHeight,
        MTH_CentreHeight
    };

    VertexPageC(KVEditorModelC& oModel, VertexControllerC& oController, bool bInput);

    void ShowValues();
    /// From the lines of the method into the copy; false when the vertex would cross the centre line.
    bool Compute();
    int GetMethod() const { return m_nMethod; }
    void SwitchMethod(int nMethod);
    /// The slope line in the grade format of the settings.
    void ShowGradeFormat();
    static GUI::InputKindT GetSlopeKind(const KVEditorModelC& oModel);
    bool IsInputChanged() const { return m_bInputChanged; }

protected:
    void CreateCtrls() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    /// Also the lines that the method has taken off the page.
    GUI::ComboLineCtrlC* Line(int nId) const;
    std::vector<int> GetMethodLines(int nMethod) const;
    void PlaceMethodLines();
    bool HasHeights() const;

    VertexControllerC& m_oController;
    std::map<int, GUI::ComboLineCtrlC*> m_apoLines;
    bool m_bInput;
    int m_nMethod = MTH_OffsetSlope;
    bool m_bInputChanged = false;
};

/// One vertex on the model's copy, placed by one of six methods; the layer editor takes the copy on OK.
/// Children: 1 the inverse, 2 the stored inverses.
class VertexControllerC : public TemplateViewControllerC {
public:
    enum PageE { PG_Input = 1, PG_Details = 2, PG_Map = 3 };
    enum ChildE { CTL_Inverse = 1, CTL_LastInverse = 2 };

    explicit VertexControllerC(KVEditorModelC& oModel);

    MapViewDialogC* GetMapDialog() override;
    void SetPageKeys(int nPageId);
    bool IsVertexChanged() const { return m_bVertexChanged; }
    void SetVertexChanged(bool bChanged) { m_bVertexChanged = bChanged; }

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    /// Grades by the unit of the display, or in per cent.
    void ToggleGradeFormat();
    void ResetVertex();

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool AcceptInputPage();
    void UpdateTitle();
    void SetGradeKey(GUI::DialogC& oPage, bool bEnabled);

    TemplatePagesDialogC* m_poDialog = nullptr;
    VertexPageC* m_poInput = nullptr;
    VertexPageC* m_poDetails = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
    bool m_bVertexChanged = false;
    /// What the layer editor handed over, for the reset of a new vertex.
    VertexRowDataC m_oInitialCopy;
};

/// The templates along the alignment: new, edit and delete an assignment, and the check of range and layers. Every
/// change is saved at once. Child 1 the assignment editor.
class XSectionsControllerC : public MapViewControllerC {
public:
    enum ChildE { CTL_Assignment = 1 };

    explicit XSectionsControllerC(KVEditorModelC& oModel);
    ~XSectionsControllerC() override;

    MapViewDialogC* GetMapDialog() override { return nullptr; }
    XSectionListIteratorC* GetIterator() const { return m_poIterator.get(); }
    void RefreshAssignments(bool bRebuild);
    void SetPageKeys();

    void NewAssignment();
    void EditAssignment();
    void RemoveAssignment();
    void CheckAssignments();

protected:
    void OnActivate() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    /// Shows the finding until the surveyor goes to it or leaves it; false when there was none.
    bool ShowFinding(int nNumber, const StringC& strText);

    UTL::RefPtrC<XSectionListIteratorC> m_poIterator;
    UTL::RefPtrC<TemplateListIteratorC> m_poTemplates;
    TemplateTablePageC* m_poPage = nullptr;
};

/// One assignment: the chainage from which a template applies, and the template.
class XSectionControllerC : public GUI::ControllerC {
public:
    explicit XSectionControllerC(KVEditorModelC& oModel);

    void OnF1Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

protected:
    void OnActivate() override;

private:
    bool Validate();
    void Apply();

    friend class XSectionPageC;
    void OnFocusMoved(int nCtrlId);

    KVEditorModelC& m_oModel;
    GUI::DialogC* m_poPage = nullptr;
    ChainageComboLineC* m_pStartChainage = nullptr;
    GUI::ComboLineCtrlC* m_poTemplate = nullptr;
    bool m_bChainageChanged = false;
};

} // namespace KVE
