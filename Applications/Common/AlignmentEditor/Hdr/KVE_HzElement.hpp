#pragma once

#include "GUI_Tabs.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_ElementSelection.hpp"
#include "KVE_MapView.hpp"
#include "KVE_PointMeasurement.hpp"

namespace KVE {

class HzElementControllerC;

/// What the surveyor gives of an element: the method's lines, below the start that the element before fixes.
class HzElementInputPageC : public ElementPageAbstractC {
public:
    HzElementInputPageC(KVEditorModelC& oModel, HzElementControllerC& oController);

    ChainageComboLineC& GetStartChainage() const { return *m_poStartChainage; }
    GUI::ComboLineCtrlC* GetMethodLine() const { return m_poMethod; }
    /// The line of an id that the method placed; null if it has none.
    GUI::ComboLineCtrlC* GetValueLine(int nId) const;
    /// A line of the element's own, placed now and kept until the method changes.
    GUI::ComboLineCtrlC& AddValueLine(int nId, GUI::InputKindT eKind, const StringC& strLabel);
    ChainageComboLineC& AddChainageLine(int nId, const StringC& strLabel);
    GUI::ComboLineCtrlC& AddChoiceLine(int nId, const StringC& strLabel, const std::vector<GUI::ChoiceC>& aItems);
    /// Places the lines of the method anew.
    void Rebuild();

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    /// Leaving the page, or OK, computes what the lines give.
    GUI::CheckResultC CheckCtrls() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    /// A point of the job can go only into a pair of point lines.
    void OnFocusChanged(int nCtrlId) override;

private:
    HzElementControllerC& m_oController;
    ChainageComboLineC* m_poStartChainage = nullptr;
    GUI::ComboLineCtrlC* m_poStartFirst = nullptr;
    GUI::ComboLineCtrlC* m_poStartSecond = nullptr;
    GUI::ComboLineCtrlC* m_poMethod = nullptr;
    std::vector<GUI::BaseCtrlC*> m_apoMethodCtrls;
};

/// The element as computed: start, directions, radii, length and end.
class HzElementDetailsPageC : public ElementPageAbstractC {
public:
    explicit HzElementDetailsPageC(KVEditorModelC& oModel);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;

private:
    enum LineE {
        DL_StartChainage,
        DL_StartFirst,
        DL_StartSecond,
        DL_StartDirection,
        DL_Turn,
        DL_SpiralType,
        DL_StartRadius,
        DL_Length,
        DL_EndRadius,
        DL_Deflection,
        DL_Parameter,
        DL_CentreFirst,
        DL_CentreSecond,
        DL_EndDirection,
        DL_EndChainage,
        DL_EndFirst,
        DL_EndSecond
    };

    /// The sense of a curve, the kind of a transition and the parameter of a full clothoid; hidden where they mean
    /// nothing.
    void ShowCurveLines(const GMP::SegmentC& oCopy);
    /// The deflection angle and the centre of an arc; hidden for every other element.
    void ShowArcLines(const GMP::SegmentC& oCopy);

    std::vector<GUI::ComboLineCtrlC*> m_apoLines;
};

/// The frame of an element editor: input, details and map.
class HzElementDialogC : public GUI::TabbedDialogC {
public:
    enum PageE { PG_Input = 1, PG_Details = 2, PG_Map = 3 };

    HzElementDialogC(KVEditorModelC& oModel, HzElementControllerC& oController, const StringC& strTitle);

    HzElementInputPageC* GetInputPage() const { return m_poInput; }
    MapViewDialogC* GetMapPage() const { return m_poMap; }

protected:
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    HzElementControllerC& m_oController;
    HzElementInputPageC* m_poInput;
    MapViewDialogC* m_poMap;
};

/// The editor of one horizontal element on the model's copy, which it computes from the lines of the chosen method.
/// It closes with OK once the copy holds a complete element; the element list applies it.
class HzElementControllerC : public MapViewControllerC {
public:
    HzElementControllerC(KVEditorModelC& oModel, const StringC& strTitle, int nHelpId);

    MapViewDialogC* GetMapDialog() override;
    HzElementInputPageC* GetInputPage() const { return m_poDialog ? m_poDialog->GetInputPage() : nullptr; }
    int GetHelpId() const { return m_nHelpId; }
    /// The methods that this kind offers, and the one remembered.
    virtual std::vector<GUI::ChoiceC> GetMethods() const = 0;
    virtual int& GetMethodMemory() = 0;
    /// Places the lines of a method on the page and fills them from the copy, or from the element before.
    virtual void AddMethodLines(HzElementInputPageC& oPage, int nMethod) = 0;
    /// Makes the copy from the lines. False, with the reason shown and the focus on its line, when refused.
    virtual bool ComputeElement(HzElementInputPageC& oPage, int nMethod) = 0;
    /// Where the element begins, and its start direction as a bearing.
    GMP::Point3DC GetStartPoint() const;
    double GetStartBearing() const;
    /// The continuous chainage of the start.
    double GetStartChainage() const;
    void SetModified() { m_bModified = true; }
    /// Computes the copy when a line changed since the last computation; an unchanged element stays the copy that it
    /// was. False, with the reason shown, when refused. With bQuiet an input that is not complete yet computes
    /// nothing and is no refusal. The lines are read by the method given, or else by the one chosen.
    bool ApplyInput(bool bQuiet, int nMethod = 0);
    /// The pair of lines that a point of the job goes into, when the line with the focus is one of them.
    virtual bool GetPointLines(int /*nFocusId*/, int& /*nNorth*/, int& /*nEast*/) const { return false; }

    void OnF1Pressed() override;
    /// The inverse, and the stored inverses, for the focused line.
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    /// A point of the measurement job into the focused pair of point lines.
    void OnF4Pressed() override;
    /// A point measured with the active sensor into the focused pair of point lines.
    void OnF5Pressed() override;

    enum ChildE { CTL_DataManagement = 1, CTL_Inverse = 2, CTL_LastInverse = 3, CTL_GnssSurvey = 4, CTL_TpsSurvey = 5 };

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void Reset();
    void SetupKeys(int nPage);
    /// The title of the editor's screens, which the kind of element may change while it is edited.
    void SetEditorTitle(const StringC& strTitle);
    /// A line that is required but empty: the platform's message, and the focus on it.
    bool CheckFilled(HzElementInputPageC& oPage, const std::vector<int>& anIds);
    /// The length from the start to the end chainage on line nEndLine; false, with the refusal shown and the focus on
    /// the line, when the end lies less than the shortest element that a design file keeps beyond the start.
    bool ReadLengthToEnd(HzElementInputPageC& oPage, int nEndLine, double& dLength) const;
    /// Whether a length is one that a design file keeps; else the refusal, and the focus on line nLine if there is one.
    bool CheckLength(HzElementInputPageC& oPage, double dLength, int nLine = 0) const;

private:
    friend class HzElementDialogC;

    StringC m_strTitle;
    int m_nHelpId;
    /// The grid position of a picked or measured point into the focused pair of point lines.
    void TakePoint(const ODM::PointRefC& oPoint);

    HzElementDialogC* m_poDialog = nullptr;
    bool m_bModified = false;
    /// An empty required line is passed over without a word, and noted.
    bool m_bQuiet = false;
    bool m_bIncomplete = false;
    PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
};

/// Chooses the kind of a new element, and the method of every element.
class HzElementSelectionControllerC : public ElementSelectionControllerC {
public:
    explicit HzElementSelectionControllerC(KVEditorModelC& oModel);

protected:
    std::vector<GUI::ChoiceC> GetKinds() const override;
    StringC GetKindName(int nKind) const override;
    std::vector<GUI::ChoiceC> GetMethods(int nKind) const override;
    /// A partial transition keeps a method of its own.
    int& GetMemory(int nKind) override;
    MethodPictureC& AddPicture(GUI::DialogC& oDialog) override;
    /// A new bloss remembers its method for both of its editors.
    void OnMethodChosen(int nKind, int nMethod) override;
};

} // namespace KVE
