#pragma once

#include "GUI_Tabs.hpp"
#include "KVE_AlignmentList.hpp"
#include "KVE_ElementPage.hpp"
#include "KVE_ElementSelection.hpp"
#include "KVE_PointMeasurement.hpp"
#include "KVE_StartPoint.hpp"

#include <map>

namespace KVE {

/// The profile's element methods, as the choice of element and the editors know them.
enum VtMethodE {
    VM_LengthHeight = 1,
    VM_ChainageHeight = 2,
    VM_LengthGrade = 3,
    VM_ChainageGrade = 4,
    VM_KLengthHeight = 5,
    VM_Intersection = 6,
    VM_RadiusLength = 7,
    VM_RadiusChainage = 8,
    VM_RadiusGrades = 9
};
/// Method 3 and 4 of arcs and parabolas are by length and grades, and by end chainage and grades.
constexpr int VM_LengthGrades = VM_LengthGrade;
constexpr int VM_ChainageGrades = VM_ChainageGrade;

/// The curve sense of a vertical arc or parabola as the lines show it.
enum VtSenseE { VS_Crest = 3, VS_Sag = 4 };

/// What a vertical element's method gives, in the profile's plane: x the chainage from the centre line's start, y
/// the height. Grades are angles from the upward vertical, π/2 level. The ways of the editors, apart from the
/// screens, so that they can be tried alone.
struct VtInputC {
    int nMethod = 0;
    double dStartX = 0.0; ///< x of the start
    double dStartHeight = 0.0;
    double dLength = 0.0; ///< horizontal
    double dEndX = 0.0;
    double dEndHeight = 0.0;
    double dGrade = 0.0; ///< of a straight, or in
    double dGradeOut = 0.0;
    double dRadius = 0.0;
    bool bCrest = false;
    double dKValue = 0.0; ///< positive, as typed in the first form
    double dPIX = 0.0;
    double dPIHeight = 0.0;
};

struct VtResultC {
    enum CodeE { VR_Ok, VR_NotBeyondStart, VR_EqualGrades };
    CodeE eCode = VR_Ok;
    GMP::Point3DC oEnd;
    double dRadius = 0.0;
    bool bCrest = false;
    double dK = 0.0; ///< signed: negative on a crest
    bool bByIntersection = false;
    GMP::Point3DC oPI;
};

VtResultC ComputeVtStraight(const VtInputC& oInput);
VtResultC ComputeVtCurve(const VtInputC& oInput);
VtResultC ComputeVtParabola(const VtInputC& oInput);

/// The profile element by element: inserts after the selected row, edits the selected element or the start, and
/// writes what an element editor computed into the profile, asking how the elements after it follow.
class VtAlignmentControllerC : public AlignmentControllerC {
public:
    explicit VtAlignmentControllerC(KVEditorModelC& oModel) : AlignmentControllerC(oModel) {}

protected:
    bool HasEditor(int nKind) const override;
    std::unique_ptr<GUI::ControllerC> CreateEditor(int nKind) override;
    GMP::SegmentPtrC CreateEmptyElement(int nKind) const override;
    std::unique_ptr<GUI::ControllerC> CreateElementSelection() override;
    std::unique_ptr<GUI::ControllerC> CreateStartPoint() override;
    QPX::QpxReference2DC* GetEditedAlignment() override;
    GMP::Point3DC GetFirstElementStart() override;
    /// The first element fixes the chainage at which the profile begins.
    void OnFirstElement() override;
};

/// Chooses the kind of a new vertical element, and the method of every one, with a picture of what it asks for.
class VtElementSelectionControllerC : public ElementSelectionControllerC {
public:
    explicit VtElementSelectionControllerC(KVEditorModelC& oModel);

protected:
    std::vector<GUI::ChoiceC> GetKinds() const override;
    StringC GetKindName(int nKind) const override;
    std::vector<GUI::ChoiceC> GetMethods(int nKind) const override;
    int& GetMemory(int nKind) override;
    MethodPictureC& AddPicture(GUI::DialogC& oDialog) override;
};

/// Where the profile begins: its chainage and height. With elements, a moved start moves them all, or only the
/// start of the first one, as the surveyor chooses.
class VtStartPointControllerC : public StartPointControllerC {
public:
    explicit VtStartPointControllerC(KVEditorModelC& oModel) : StartPointControllerC(oModel) {}

protected:
    void OnActivate() override;
    bool Apply() override;
    void RestoreSaved() override;
    /// Only the height takes a point.
    bool TakesPoint() const override;
    bool TakesHeight() const override { return true; }
    bool TakePosition(const GMP::Point3DC& oPosition) override;

private:
    double GetStartHeight() const;

    GUI::ComboLineCtrlC* m_poHeight = nullptr;
    double m_dSavedHeight = 0.0;
};

class VtElementControllerC;

/// A page of a vertical element editor: the lines it knows, by id, placed as its method or kind needs them.
class VtElementPageC : public ElementPageAbstractC {
public:
    enum LineE {
        LN_Method = 100,
        LN_StartChainage,
        LN_StartHeight,
        LN_Length,
        LN_Grade,
        LN_GradeIn,
        LN_GradeOut,
        LN_Sense,
        LN_Radius,
        LN_KValue,
        LN_EndChainage,
        LN_EndHeight,
        LN_PIChainage,
        LN_PIHeight
    };

    VtElementPageC(KVEditorModelC& oModel, VtElementControllerC& oController, bool bInput);

    GUI::ComboLineCtrlC* GetValueLine(int nId) const;
    bool IsInput() const { return m_bInput; }
    /// Places the lines of the method anew.
    void Rebuild();
    /// The lines from the copy, or from the element before while the copy is empty.
    void ShowValues();
    /// Label and form of the K value line from the settings.
    void RefreshKValueLine();
    /// Grades show as a ratio or in per cent, as the settings say; a grade is held as its angle.
    void ApplyGradeFormat();
    double GetGrade(int nId) const;
    void SetGrade(int nId, double dGrade);
    int GetKValueMode() const { return m_nKValueMode; }

protected:
    void CreateCtrls() override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    void OnFocusChanged(int nCtrlId) override;
    void OnConfigChanged() override;
    /// Leaving the input page computes it; a refusal keeps the page.
    GUI::CheckResultC CheckCtrls() override;

private:
    VtElementControllerC& m_oController;
    bool m_bInput;
    std::map<int, GUI::ComboLineCtrlC*> m_oLines;
    int m_nKValueMode = 1;
    int m_nGradeFormat = 0;
};

/// The frame of a vertical element editor: input, details and the profile.
class VtElementDialogC : public GUI::TabbedDialogC {
public:
    enum PageE { PG_Input = 1, PG_Details = 2, PG_Map = 3 };

    VtElementDialogC(KVEditorModelC& oModel, VtElementControllerC& oController, const StringC& strTitle);

    VtElementPageC* GetInputPage() const { return m_poInput; }
    VtElementPageC* GetDetailsPage() const { return m_poDetails; }
    MapViewDialogC* GetMapPage() const { return m_poMap; }

protected:
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    VtElementControllerC& m_oController;
    VtElementPageC* m_poInput;
    VtElementPageC* m_poDetails;
    MapViewDialogC* m_poMap;
};

/// The editor of one vertical element on the model's copy: a straight, an arc or a parabola, which it computes from
/// the lines of the chosen method. It closes with OK once the copy holds the element; the list writes it.
class VtElementControllerC : public MapViewControllerC {
public:
    enum ChildE { CTL_DataManagement = 1, CTL_Inverse = 2, CTL_LastInverse = 3, CTL_GnssSurvey = 4, CTL_TpsSurvey = 5 };

    VtElementControllerC(KVEditorModelC& oModel, const StringC& strTitle, int nHelpId);

    MapViewDialogC* GetMapDialog() override;
    VtElementPageC* GetInputPage() const { return m_poDialog ? m_poDialog->GetInputPage() : nullptr; }
    int GetHelpId() const { return m_nHelpId; }

    virtual std::vector<GUI::ChoiceC> GetMethods() const = 0;
    virtual int& GetMethodMemory() = 0;
    virtual std::vector<int> GetInputLines(int nMethod) const = 0;
    virtual std::vector<int> GetDetailLines() const = 0;
    /// Makes the copy from the result of the method's computation; a non-zero code when the geometry refuses it.
    virtual int Build(const VtResultC& oResult) = 0;
    virtual VtResultC Compute(const VtInputC& oInput) const = 0;
    /// The text for a refused element, as the model shows read errors.
    virtual StringC GetErrorText() const = 0;
    /// What is wrong with the values typed, said with the focus on the line to change; false.
    bool RefuseInput(VtElementPageC& oPage, int eCode) const;
    /// The line that a height from a job point goes into, by the line that has the focus.
    virtual int GetHeightLine(int nFocusId) const;

    /// The copy from the input page by its method, or by the one given; false, with the reason shown and the focus
    /// on its line, when refused.
    bool ComputeElement(int nMethod = 0);
    /// What the method's lines give; empty lines count as 0.
    VtInputC ReadInput(VtElementPageC& oPage, int nMethod) const;
    /// The continuous chainage of the start, and the start in the profile's plane.
    double GetStartChainage() const;
    GMP::Point3DC GetStartPoint() const;
    /// The grade at the end of the element before; level at the start.
    double GetPreviousGrade() const;
    void SetModified() { m_bModified = true; }
    void SetupKeys(int nPage);
    /// Ratio, then per cent, then ratio again.
    void ToggleGradeFormat();

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;
    void OnF5Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void Reset();

private:
    void TakeHeight(const ODM::PointRefC& oPoint);

    PointMeasurementC m_oMeasurement{*this, CTL_GnssSurvey, CTL_TpsSurvey};
    StringC m_strTitle;
    int m_nHelpId;
    VtElementDialogC* m_poDialog = nullptr;
    bool m_bModified = false;
};

class VtStraightControllerC : public VtElementControllerC {
public:
    explicit VtStraightControllerC(KVEditorModelC& oModel);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    std::vector<int> GetInputLines(int nMethod) const override;
    std::vector<int> GetDetailLines() const override;
    int Build(const VtResultC& oResult) override;
    VtResultC Compute(const VtInputC& oInput) const override { return ComputeVtStraight(oInput); }
    StringC GetErrorText() const override;
};

class VtCurveControllerC : public VtElementControllerC {
public:
    explicit VtCurveControllerC(KVEditorModelC& oModel);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    std::vector<int> GetInputLines(int nMethod) const override;
    std::vector<int> GetDetailLines() const override;
    int Build(const VtResultC& oResult) override;
    VtResultC Compute(const VtInputC& oInput) const override { return ComputeVtCurve(oInput); }
    StringC GetErrorText() const override;
};

class VtParabolaControllerC : public VtElementControllerC {
public:
    explicit VtParabolaControllerC(KVEditorModelC& oModel);

    std::vector<GUI::ChoiceC> GetMethods() const override;
    int& GetMethodMemory() override;
    std::vector<int> GetInputLines(int nMethod) const override;
    std::vector<int> GetDetailLines() const override;
    int Build(const VtResultC& oResult) override;
    VtResultC Compute(const VtInputC& oInput) const override { return ComputeVtParabola(oInput); }
    StringC GetErrorText() const override;
    int GetHeightLine(int nFocusId) const override;
};

} // namespace KVE
