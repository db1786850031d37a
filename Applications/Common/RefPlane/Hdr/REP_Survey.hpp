#pragma once

#include "GUI_Tabs.hpp"
#include "REP_Model.hpp"

namespace QAF {
class DataManagementPointCtrlC;
class MeasurementBaseC;
class SurveyModelC;
} // namespace QAF

namespace REP {

/// Shows the differences of a position to the plane and its coordinates: grid ones for a plane without local
/// coordinates, plane ones otherwise. The survey's page follows the sensor, the offset page the chosen job point.
class DeltasDialogC : public GUI::DialogC {
public:
    DeltasDialogC(RefPlaneModelC& oModel, RefPlaneModelC::DeltaSourceT eSource);

protected:
    /// With bWhose a line below the coordinates says whose they are: the point measured, or the sight's on the plane.
    void CreateDeltaLines(bool bWhose = false);
    void UpdateFromModel() override { ShowDeltas(); }
    RefPlaneModelC& GetRefPlaneModel() const { return m_oModel; }

private:
    void ShowDeltas();
    void ArrangeCoordinateLines();

    RefPlaneModelC& m_oModel;
    RefPlaneModelC::DeltaSourceT m_eSource;
    GUI::ComboLineCtrlC* m_poDeltaDistCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poDeltaHeightCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEastingOrXCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poNorthingOrYCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poHeightOrZCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poCoordinatesOfCtrl = nullptr;
    OBS::ObserverC m_oModelObserver{[this](int nCode, int) {
        if (nCode == (m_eSource == RefPlaneModelC::DS_Current ? RefPlaneModelC::NT_CurrentDeltasChanged
                                                              : RefPlaneModelC::NT_SelectedPointChanged))
            ShowDeltas();
    }};
    OBS::ObserverC m_oOrderObserver{[this](int, int) { ArrangeCoordinateLines(); }};
};

/// The first page of the survey: point id, target height, the differences and the coordinates.
class ReferenceDialogC : public DeltasDialogC {
public:
    ReferenceDialogC(RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey);

protected:
    void CreateCtrls() override;

private:
    QAF::SurveyModelC& m_oSurvey;
};

/// The pages of the survey against the plane: the plane's page, the display mask if one is chosen, and the map.
void AddSurveyPages(GUI::TabbedControllerC& oController, RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey);
/// Brings the page that was in front when a survey was last left to the front again, and keeps it on leaving.
void RestoreSurveyPage(GUI::TabbedControllerC& oController);
void KeepSurveyPage(const GUI::TabbedControllerC& oController);
/// SHIFT F2 shows the average of the point stored last, once that point has two measurements or more; without one the
/// key is not there.
void SetAverageKey(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId,
                   bool bEnabled);
/// After a point is stored: the status of its average, and the average itself where the point is beyond its limits.
void ReportAverage(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId);
/// The average has closed: its point may have lost measurements.
void OnAverageClosed(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nControllerId);

/// Makes the application record of the run unless it has one, with the run's settings and definition points. False
/// after a message. The record names the sensor of the measurement component that makes it.
bool CreateApplSettings(QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel);

/// The children of both sensors' surveys.
enum SurveyChildT { CTL_CalcOffset = 0, CTL_PointAverage = 3 };
/// A survey starts afresh: no application record yet, the next free id.
void EnterSurvey(QAF::MeasurementBaseC& oMeasurement);
/// A child of the survey has closed: the offset of a job point goes, the average is read again; quit ends the survey.
void OnSurveyChildClosed(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, int nId, int nExitCode);
/// F4 the offset of a job point to the plane, F5 back to the plane.
void SetPlaneKeys(GUI::ControllerC& oController, QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel);
/// Stores the surveyed point with its differences to the plane, under the run's application record.
bool StoreSurveyPoint(QAF::MeasurementBaseC& oMeasurement, RefPlaneModelC& oModel, const QAF::SurveyModelC& oSurvey);

/// The offset of a job point to the plane. F1 stores it as a compare point of the run; F5 goes back to measuring.
class CalcOffsetTabbedControllerC : public GUI::TabbedControllerC {
public:
    CalcOffsetTabbedControllerC(RefPlaneModelC& oModel, const ODM::ApplicationRefC& oApplication);

    void OnF1Pressed() override;

private:
    RefPlaneModelC& m_oModel;
    ODM::ApplicationRefC m_oApplication;
};

/// The result page of the offset: the job point and its differences.
class CalcOffsetResultDialogC : public DeltasDialogC {
public:
    explicit CalcOffsetResultDialogC(RefPlaneModelC& oModel);

protected:
    void CreateCtrls() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    QAF::DataManagementPointCtrlC* m_poDMPointCtrl = nullptr;
};

} // namespace REP
