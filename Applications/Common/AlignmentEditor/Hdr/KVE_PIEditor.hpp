#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_MapView.hpp"
#include "KVE_PIList.hpp"
#include "KVE_PointMeasurement.hpp"

namespace KVE {

/// The list of PIs or PVIs: coordinates and curve values of each PI, or chainage, height and curve values of each
/// PVI, in switchable sets of columns. A value that a row does not define shows "----".
class PIListCtrlC : public GUI::ListDynCtrlC {
public:
    enum ColumnE {
        COL_Station = 0,
        COL_Height = 1,
        COL_ParabolaLength = 2,
        COL_KValue = 3,
        COL_Radius = 4,
        COL_CurveLength = 5,
        COL_East = 6,
        COL_North = 7,
        COL_LengthIn = 8,
        COL_LengthOut = 9,
        COL_ParamIn = 10,
        COL_ParamOut = 11,
        COL_StartRadius = 12,
        COL_EndRadius = 13
    };

    PIListCtrlC(UTL::RefPtrC<PIListIteratorC> poIterator, const ConfigModelC& oConfig);

    /// The set of columns that shows the methods of a profile's parabolas and arcs.
    static int GetPVIConfig(int nParabolaMethod, int nCurveMethod);
    /// The set that shows the method of the clothoid, arc and clothoid.
    static int GetPIConfig(int nClothoidCurveClothoidMethod);
    /// The cells of a row. dKFactor is 0.01 where K values show per per cent of grade change, else 1.
    static void FillCells(const PIRowDataC& oRow, bool bVertical, double dKFactor, GUI::RowC& oCells);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    UTL::RefPtrC<PIListIteratorC> m_poIterator;
    const ConfigModelC& m_oConfig;
};

/// Asks which value of a curve or parabola to keep after a neighbour moved: 1 to 4 as the list expects, 5 cancel.
int AskPIMethod(const PIRowDataC& oRow, bool bParabola);

class PIAlignmentControllerC;

/// The list page of the PI editor, with the length of the alignment as computed last.
class PIAlignmentPageDialogC : public GUI::TableDialogC {
public:
    PIAlignmentPageDialogC(KVEditorModelC& oModel, PIAlignmentControllerC& oController);
    ~PIAlignmentPageDialogC() override;

    PIListIteratorC* GetIterator() const { return m_poIterator.get(); }
    PIListCtrlC* GetList() const { return m_poList; }
    void ShowLength();

protected:
    void UpdateFromModel() override;
    /// Leaving for the map computes the list silently; a failure keeps the page.
    GUI::CheckResultC CheckCtrls() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    KVEditorModelC& m_oModel;
    PIAlignmentControllerC& m_oController;
    UTL::RefPtrC<PIListIteratorC> m_poIterator;
    PIListCtrlC* m_poList = nullptr;
    GUI::ComboLineCtrlC* m_poLength = nullptr;
};

/// The list of PIs or PVIs and the map.
class PIAlignmentDialogC : public GUI::TabbedDialogC {
public:
    enum PageE { PG_List = 1, PG_Map = 2 };

    PIAlignmentDialogC(KVEditorModelC& oModel, PIAlignmentControllerC& oController,
                       std::unique_ptr<MapViewDialogC> poMap);

    /// Reads the rows anew from the alignment copy with bReload; the selected row stays selected.
    void RefreshList(bool bReload);
    PIAlignmentPageDialogC* GetListPage() const { return m_poListPage; }
    MapViewDialogC* GetMapPage() const { return m_poMapPage; }

protected:
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    PIAlignmentControllerC& m_oController;
    PIAlignmentPageDialogC* m_poListPage = nullptr;
    MapViewDialogC* m_poMapPage = nullptr;
};

/// The editor of an alignment by its points of intersection: the plan by PIs, or the profile by PVIs. Rows are
/// entered on the model's row copy in child 1; the first F1 computes the list into the alignment copy, the second
/// stores the copy into the centre line, saves the design and closes.
class PIAlignmentControllerC : public MapViewControllerC {
public:
    enum ChildE { CTL_Entry = 1 };

    explicit PIAlignmentControllerC(KVEditorModelC& oModel);
    ~PIAlignmentControllerC() override;

    MapViewDialogC* GetMapDialog() override;
    PIAlignmentDialogC* GetPIDialog() const { return m_poDialog; }
    bool IsVertical() const;
    bool IsComputePending() const { return m_bComputePending; }

    void SetPageKeys(int nPage);
    void OnCalcOrContinue();
    void OnNewPI() { OpenEntry(true); }
    void OnEditPI() { OpenEntry(false); }
    void OnDeletePI();
    void ReloadList();
    /// True when the page may change. Silently the last PI counts as a plain end point.
    bool Compute(bool bSilent);
    void CheckAlignment();

protected:
    void OnActivate() override;
    void OnEnter() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;

private:
    void OpenEntry(bool bNew);
    void TakeEntry();
    /// Puts the computed alignment into the centre line; false, with the reason shown, when it cannot.
    bool StoreAlignment();
    /// Asks at a gap or kink; true when the check ends there.
    bool AskAtFault(int nNumber, const StringC& strText, std::uint16_t usElement);
    void OnConfigChanged(int nCode, int nValue);

    PIAlignmentDialogC* m_poDialog = nullptr;
    bool m_bComputePending = false;
    std::unique_ptr<PIRowDataC> m_pSavedEndRow;
    OBS::ObserverC m_oConfigObserver{this, &PIAlignmentControllerC::OnConfigChanged};
};

/// What the PI and PVI entries share: their keys, the inverse, a job point, and the quit question.
class PIEntryControllerC : public GUI::ControllerC {
public:
    enum ChildE { CTL_DataManagement = 1, CTL_GnssSurvey = 2, CTL_TpsSurvey = 3, CTL_Inverse = 4, CTL_LastInverse = 5 };

    explicit PIEntryControllerC(KVEditorModelC& oModel);

    KVEditorModelC* GetKVEModel() const { return GetModelAs<KVEditorModelC>(); }
    void SetChanged(bool bChanged = true) { m_bChanged = bChanged; }
    bool IsChanged() const { return m_bChanged; }

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    /// The position of a measured point, into the same lines as a job point.
    void OnF5Pressed() override;

protected:
    virtual ElementPageAbstractC* GetPage() const = 0;
    /// Applies the page to the row copy; false keeps the entry open.
    virtual bool ApplyPage() = 0;
    /// Whether a job point may go into the focused line.
    virtual bool TakesPoint() const = 0;
    /// Whether a point is taken for its height, which it must then have.
    virtual bool TakesHeight() const { return false; }
    virtual void TakePoint(const GMP::Point3DC& oPosition) = 0;
    virtual void ResetValues() = 0;

    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void SetFunctionKeys();

private:
    void TakePointRef(const ODM::PointRefC& oPoint);

    bool m_bChanged = false;
    PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
};

/// One PI: its position and the curve that rounds it.
class PIDialogC : public ElementPageAbstractC {
public:
    enum LineE {
        LN_Chainage = 1,
        LN_Easting,
        LN_Northing,
        LN_Kind,
        LN_Transition,
        LN_Side,
        LN_Method,
        LN_Radius,
        LN_LengthIn,
        LN_LengthOut,
        LN_ParamIn,
        LN_ParamOut,
        LN_PartialLength,
        LN_StartRadius,
        LN_EndRadius,
        LN_Partial
    };

    PIDialogC(KVEditorModelC& oModel, PIEntryControllerC& oController);
    ~PIDialogC() override;

    /// Writes the lines into the row copy; false, with the reason shown, when they make no row.
    bool OnOk();
    void ResetValues();
    void TakePosition(const GMP::Point3DC& oPosition);
    bool IsCoordinateFocus() const;

    /// The kind that a base kind of the Kind line and a transition family store, and back.
    static PIElementTypeE GetStoredKind(PIElementTypeE eBase, int nTransition);
    static PIElementTypeE GetBaseKind(PIElementTypeE eStored, int& nTransition);

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    void OnFocusChanged(int nCtrlId) override;
    void OnCoordinateOrderChanged() override;

private:
    /// The curve lines of a base kind into the row; false for a kind that the Kind line does not offer.
    bool TakeCurveLines(PIRowDataC& oRow, PIElementTypeE eBase, PIMethodE eMethod);
    /// A transition's length or parameter on the way in or out, as the method takes it.
    void TakeTransition(PIRowDataC& oRow, bool bIn, PIMethodE eMethod);
    void SetupLines();
    void ShowValues();
    void TakeAllOff();
    void Place(int nId);
    /// Method, side and value lines for the current kind and transition.
    void LayOutMethod(bool bKeepMethod);
    void LayOutValues();
    std::vector<GUI::ChoiceC> GetMethodItems(PIElementTypeE eBase, int nTransition, bool bPartial) const;
    bool IsPartial() const;
    bool IsEntry() const;
    int& DefaultMethod(PIElementTypeE eStored) const;
    GUI::ComboLineCtrlC& Line(int nId) const { return *m_apoLines.at(static_cast<std::size_t>(nId)); }

    PIEntryControllerC& m_oController;
    std::vector<GUI::ComboLineCtrlC*> m_apoLines;
    GUI::CheckBoxCtrlC* m_poPartial = nullptr;
    ChainageComboLineC* m_poChainage = nullptr;
    PIRowDataC m_oSaved;
    bool m_bStartPoint = false;
    bool m_bNorthFirst = false;
    bool m_bLaying = false;
};

class PIControllerC : public PIEntryControllerC {
public:
    explicit PIControllerC(KVEditorModelC& oModel);

protected:
    ElementPageAbstractC* GetPage() const override { return m_poPage; }
    bool ApplyPage() override { return m_poPage->OnOk(); }
    bool TakesPoint() const override { return m_poPage->IsCoordinateFocus(); }
    void TakePoint(const GMP::Point3DC& oPosition) override { m_poPage->TakePosition(oPosition); }
    void ResetValues() override { m_poPage->ResetValues(); }

private:
    PIDialogC* m_poPage;
};

/// One PVI: chainage, height and the vertical curve that rounds it.
class PVIDialogC : public ElementPageAbstractC {
public:
    enum LineE { LN_Chainage = 1, LN_Height, LN_Kind, LN_Method, LN_KValue, LN_Radius, LN_Length };

    PVIDialogC(KVEditorModelC& oModel, PIEntryControllerC& oController);
    ~PVIDialogC() override;

    bool OnOk();
    void ResetValues();
    void TakeHeight(double dHeight);
    bool IsHeightFocus() const { return GetFocusId() == LN_Height; }
    /// The K value line follows the configured form of K values.
    void RefreshKValueLine();

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    void OnFocusChanged(int nCtrlId) override;
    void OnConfigChanged() override;

private:
    void SetupLines();
    void ShowValues();
    void OnKindChanged();
    void OnMethodChanged();
    int GetValueLineOf(int nMethod) const;
    GUI::ComboLineCtrlC& Line(int nId) const { return *m_apoLines.at(static_cast<std::size_t>(nId)); }

    PIEntryControllerC& m_oController;
    std::vector<GUI::ComboLineCtrlC*> m_apoLines;
    ChainageComboLineC* m_poChainage = nullptr;
    PIRowDataC m_oSaved;
    int m_nMethodKind = 1; ///< 1 none, 2 parabola, 3 arc
    int m_nValueLine = 0;
    int m_nKValueMode = 1;
};

class PVIControllerC : public PIEntryControllerC {
public:
    explicit PVIControllerC(KVEditorModelC& oModel);

protected:
    ElementPageAbstractC* GetPage() const override { return m_poPage; }
    bool ApplyPage() override { return m_poPage->OnOk(); }
    bool TakesPoint() const override { return m_poPage->IsHeightFocus(); }
    bool TakesHeight() const override { return true; }
    void TakePoint(const GMP::Point3DC& oPosition) override { m_poPage->TakeHeight(oPosition.GetZ()); }
    void ResetValues() override { m_poPage->ResetValues(); }

private:
    PVIDialogC* m_poPage;
};

} // namespace KVE
