#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_ListIterator.hpp"
#include "GUI_Tabs.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "REP_DefineRefPlaneModel.hpp"

namespace QAF {
class SurveyModelC;
}

namespace REP {

/// The definition points of a plane, in their order; moving on it moves the model's current point.
class PlanePointListIteratorC : public GUI::ListIteratorC {
public:
    explicit PlanePointListIteratorC(DefineReferencePlaneModelC& oModel) : m_oModel(oModel) {}

    int GetItemCount() const override;
    StringC GetElementStr() const override;
    StringC GetUniqueStr() const override;

protected:
    void OnMoved() override;

private:
    DefineReferencePlaneModelC& m_oModel;
};

/// The definition points with their deviation from the plane fitted to the points in use, the origin mark and the use.
/// A deviation beyond the limit of the settings is flagged.
class PlanePointListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit PlanePointListCtrlC(DefineReferencePlaneModelC& oModel);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    enum ColumnT { colErrorFlag, colPointId, colOrigin, colDeltaDist, colUse };

    void Refit();

    DefineReferencePlaneModelC& m_oModel;
    REP_PlaneC m_oPlane;
    OBS::ObserverC m_oPointsObserver{[this](int, int) { Refit(); }};
};

/// The points page: the list, and the keys that add, switch, remove and make the origin. Where points come from
/// depends on the method.
class ManagePoints_PointsPageControllerC : public GUI::ControllerC {
public:
    explicit ManagePoints_PointsPageControllerC(DefineReferencePlaneModelC& oModel);

    /// Shows or removes the key that selects job points (F2) and the one that measures them (F5).
    void SetSourceKeys(bool bSelectFromJob, bool bMeasure);

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum { DLG_PlaneNewEditTable = 2, CTL_SelectPoints = 1, CTL_Survey = 2 };

    void Redraw();

    DefineReferencePlaneModelC& m_oModel;
    PlanePointListCtrlC* m_poList = nullptr;
};

/// Plane id and the figures of the fit.
class ManagePointsGeneralPageDialogC : public GUI::DialogC {
public:
    ManagePointsGeneralPageDialogC(DefineReferencePlaneModelC& oModel, bool bPlaneIdEditable);

protected:
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    DefineReferencePlaneModelC& m_oModel;
    OBS::ObserverC m_oPointsObserver{[this](int, int) {
        if (IsShown())
            Refresh();
    }};
};

/// The points of a new plane: general page and points page. F1 checks the points and the fit and closes with OK;
/// a failed check opens the points page, where the flagged rows show why.
class ManagePointsTabbedControllerC : public GUI::TabbedControllerC {
public:
    explicit ManagePointsTabbedControllerC(DefineReferencePlaneModelC& oModel);

    ManagePoints_PointsPageControllerC* GetPointsPage() const { return m_poPointsPage; }
    void OnF1Pressed() override;

protected:
    void OnResume() override;

private:
    DefineReferencePlaneModelC& m_oModel;
    ManagePoints_PointsPageControllerC* m_poPointsPage = nullptr;
};

/// Measures definition points with the sensor that is active, on the platform's survey screens, and adds each point
/// that is stored to the definition. It closes with the code of the survey: OK from Done, back from ESC.
class DefineRefPlaneSurveyControllerC : public GUI::ControllerC {
public:
    explicit DefineRefPlaneSurveyControllerC(DefineReferencePlaneModelC& oModel);

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum { CTL_GpsSurvey = 1, CTL_TpsSurvey = 2 };
    void OnSurveyEvent(int nCode, int nValue);

    DefineReferencePlaneModelC& m_oModel;
    QAF::MeasSysUtilC m_oControllerSelector{CTL_GpsSurvey, CTL_TpsSurvey};
    QAF::SurveyModelC* m_poSurveyModel = nullptr;
    OBS::ObserverC m_oSurveyObserver{this, &DefineRefPlaneSurveyControllerC::OnSurveyEvent};
};

} // namespace REP
