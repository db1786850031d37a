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

/// What the template and layer editors share: a General page with the name, a list page and a map page; OK takes the
/// General page and, after an edit of one that exists, marks the assignments changed; leaving with changes asks.
class NamedPartControllerC : public TemplateViewControllerC {
public:
    using TemplateViewControllerC::TemplateViewControllerC;

    MapViewDialogC* GetMapDialog() override { return m_poMapPage; }
    bool IsChanged() const { return m_bChanged; }
    void OnOk();

protected:
    /// The General and map pages' ids, the same in both editors.
    static constexpr int PG_GENERAL = 1;
    static constexpr int PG_MAP = 3;

    bool CanClose(bool bAsked) override;
    bool IsMapShown() const;
    /// The trimmed name of the General page, once the page is good and the name is given (oWhat names it then) and
    /// is no other row's: fnNameOf gives the name of each of nRows rows, of which nSelected is this one unless bNew.
    /// Else false, with the name line in focus.
    bool TakeName(const UTL::TextC& oWhat, int nRows, int nSelected, bool bNew,
                  const std::function<StringC(int)>& fnNameOf, StringC& strName);
    /// Checks the General page and takes it into the copy.
    virtual bool ApplyGeneralPage() = 0;
    /// Whether the copy is new rather than one that exists.
    virtual bool IsNew() const = 0;

    TemplatePagesDialogC* m_poDialog = nullptr;
    GUI::DialogC* m_poGeneral = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
    GUI::ComboLineCtrlC* m_poName = nullptr;
    bool m_bChanged = false;

private:
    bool Refuse();
};

/// One template on the model's copy: its name, its reference height, and its layers, which the layer editor edits
/// on a copy of its own. Child 1 the layer editor.
class TemplateControllerC : public NamedPartControllerC {
public:
    enum PageE { PG_General = 1, PG_Layers = 2, PG_Map = 3 };
    enum ChildE { CTL_Layer = 1 };

    explicit TemplateControllerC(KVEditorModelC& oModel);
    ~TemplateControllerC() override;

    void RefreshList(bool bReload) override { RefreshLayerList(bReload); }
    void RefreshLayerList(bool bRebuild);
    void SetPageKeys(int nPageId);

    void NewLayer();
    void EditLayer();
    void DeleteLayer();
    void CopyLayer();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnNameChanged();
    void OnUseRefHeightChanged();
    void OnRefHeightChanged();
    /// The name must be given and no other template's.
    bool ApplyGeneralPage() override;
    bool IsNew() const override;
    void OpenLayerEditor();

    UTL::RefPtrC<LayerListIteratorC> m_poIterator;
    TemplateTablePageC* m_poLayersPage = nullptr;
    GUI::CheckBoxCtrlC* m_poUseRefHeight = nullptr;
    GUI::ComboLineCtrlC* m_poRefHeight = nullptr;
};

/// One layer on the model's copy: its name and its vertices, which the vertex editor places. Inserting, changing
/// and deleting a vertex between others asks whether the vertices further out move with it. Child 1 the vertex
/// editor.
class LayerControllerC : public NamedPartControllerC {
public:
    enum PageE { PG_General = 1, PG_Vertices = 2, PG_Map = 3 };
    enum ChildE { CTL_Vertex = 1 };
    enum MoveAnswerE { MA_All = 0, MA_ThisOnly = 3, MA_Cancel = 5 };

    explicit LayerControllerC(KVEditorModelC& oModel);
    ~LayerControllerC() override;

    void RefreshList(bool bReload) override { RefreshVertexList(bReload); }
    void RefreshVertexList(bool bRebuild);
    void SetPageKeys(int nPageId);
    VertexListIteratorC* GetIterator() const { return m_poIterator.get(); }

    void InsertVertex();
    void EditVertex();
    void DeleteVertex();
    void MirrorVertices();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void OnNameChanged();
    bool ApplyGeneralPage() override;
    bool IsNew() const override;
    void ApplyVertex();
    /// All, this only or cancel.
    int AskMoveOuter() const;

    UTL::RefPtrC<VertexListIteratorC> m_poIterator;
    TemplateTablePageC* m_poVerticesPage = nullptr;
    VertexListCtrlC* m_poList = nullptr;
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
    /// The method line with the methods that the vertex offers, the one of the settings chosen.
    void AddMethodLine();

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
