#pragma once

#include "GUI_Tabs.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Measure/QAF_QuickCode.hpp"
#include "Measure/QAF_SurveyMap.hpp"
#include "REF_Application.hpp"
#include "REF_Survey.hpp"
#include "UTL_EventQueue.hpp"

namespace GUI {
class MultiTextValueCtrlC;
}

namespace QAF {
class GraphicsLayerC;
class MeasurementBaseC;
} // namespace QAF

namespace REF {

class SurveyControllerC;

/// The reference line's part of the measuring model of measuring to the line: the line's model, which holds what
/// each measurement gives against the line. A sensor build's survey model derives from that sensor's survey model and
/// from this one, so that one object is both.
class SurveyModelC {
public:
    /// Adds the items that measuring fills to the line's model.
    explicit SurveyModelC(RefLineModelC* poRefLineModel);
    virtual ~SurveyModelC() = default;

    RefLineModelC* GetRefLineModel() const { return m_poRefLineModel; }
    /// The same object seen as the sensor's survey model; null for one that is none.
    QAF::SurveyModelC* GetSensorSurveyModel();

private:
    RefLineModelC* m_poRefLineModel;
};

/// The survey page of measuring to the line: point id and reflector or antenna height, then the chainage or the
/// distance along, the offset and the height difference of the last measurement, and with an entered design height
/// that height, which the surveyor can change there. It is laid out anew when the settings change what it shows.
class SurveyPageDialogC : public GUI::DialogC {
public:
    SurveyPageDialogC(SurveyControllerC& oController, SurveyModelC& oSurvey);

    /// Repeats the message that the pole is outside the terrain model every 20 s while it is on.
    void SetOutsideTerrainWarning(bool bOn);
    bool IsOutsideTerrainWarningOn() const { return m_oWarningTimer.IsRunning(); }

protected:
    enum { ID_DesignHeight = 100 };

    void CreateCtrls() override;
    void OnShow() override;
    void OnClose(int nExitCode) override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    void OnFocusChanged(int nCtrlId) override;
    /// The trigger measures, as F1 does; typing chooses a code of the job by its quick code.
    bool OnKey(const GUI::InputC& oInput) override;

    /// The reflector or antenna line.
    virtual int GetAddHtCtrlType() const = 0;

    SurveyControllerC& GetSurveyController() const { return m_oController; }
    SurveyModelC& GetSurveyModel() const { return m_oSurvey; }

private:
    void LayoutPage();
    void OnConfigChanged(int nItem);
    bool OnTyped(const StringC& strTyped);

    SurveyControllerC& m_oController;
    SurveyModelC& m_oSurvey;
    QAF::QuickCodeProcessorC m_oQuickCode;
    bool m_bEditingHeight = false;
    UTL::TimerC m_oWarningTimer;
    OBS::ObserverC m_oConfigObserver{[this](int nItem, int) { OnConfigChanged(nItem); }};
};

/// The map page of measuring to the line: the job's points and lines, the line in use (or the segment) with its
/// direction, and the measured pole with its normal to the line; below the map the chainage, the offset and the cut
/// or fill.
class SurveyMapDialogC : public QAF::SurveyMapC {
public:
    SurveyMapDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey);

    /// Shows the last values and the normal.
    void UpdateMeasured();

protected:
    void CreateCtrls() override;
    void OnShow() override;

private:
    enum {
        LID_Line = 20,
        LID_Normal = 21,
        LID_JobPoints = 22,
        LID_JobLines = 23,
        LID_JobAreas = 24,
        LID_Cad = 25,
        LID_Terrain = 26,
        LID_MeasLines = 27,
        LID_MeasAreas = 28
    };
    enum { ITEM_Chainage = 1, ITEM_Offset = 2, ITEM_CutFill = 3 };

    void DrawLine();

    RefLineModelC& m_oModel;
    QAF::GraphicsLayerC* m_poLineLayer = nullptr;
    QAF::GraphicsLayerC* m_poNormalLayer = nullptr;
    GUI::MultiTextValueCtrlC* m_poDistCut = nullptr;
};

/// Measuring to the line, whatever the sensor: the survey, information and map pages, the reduction of every
/// measurement against the line, the result of a stored point, the warning outside the terrain model, and the
/// settings behind SHIFT F2. A sensor build adds its measurement, its keys and its survey page.
class SurveyControllerC : public GUI::TabbedControllerC {
public:
    enum PageIdE { PG_Survey = 1, PG_Info = 3, PG_Map = 4, PG_Mask = 5 };
    /// Sub-controllers: the settings, and the average of a point measured again.
    enum { CTL_CONFIG = 20, CTL_AVERAGE = 21 };

    SurveyControllerC(RefLineModelC& oModel, SurveyModelC& oSurvey);

    RefLineModelC& GetRefLineModel() const { return m_oModel; }
    SurveyModelC& GetModel() const { return m_oSurvey; }
    SurveyComputationC& GetComputation() { return m_oComputation; }

    /// Set by the survey page: no comparison while the design height is edited, then against the entry.
    void SetHeightMode(int eMode) { m_oComputation.SetHeightMode(eMode); }
    /// The sensor's latest position, reduced again, and the pages shown anew.
    virtual void RefreshMeasurement() = 0;
    /// What F1 does: the trigger key of the survey page does the same.
    virtual void OnTrigger() = 0;
    /// A quick code was typed: a point or line code measures the next point, which gets it; a free code is recorded.
    void OnQuickCode();

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

    virtual std::unique_ptr<SurveyPageDialogC> CreateSurveyPage() = 0;
    /// The settings screen of the sensor build.
    virtual std::unique_ptr<GUI::ControllerC> CreateConfigController() = 0;

    /// A measured position, or none; then the pages, and the warning outside the terrain model as it changes.
    void ComputeMeasuredValues(const GMP::Point3DC* poMeasured);
    /// The survey page and the map anew, with the last values.
    void UpdateDisplay();
    /// The reference line's result of the point just stored; false after the message.
    bool StoreResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured);
    /// With no measurement running, the settings; else nothing.
    void OpenConfig();
    /// The survey page; null before the pages exist.
    SurveyPageDialogC* GetSurveyPage() const { return m_poSurveyPage; }

    /// The average of the point last stored behind SHIFT F2, or the settings while there is none.
    void SetAverageKey(QAF::MeasurementBaseC& oMeasurement, bool bEnabled);
    /// After a stored point that has an average: the message, and the average itself when its limits are exceeded.
    void ReportAverage(QAF::MeasurementBaseC& oMeasurement);

private:
    void UpdateInfoPage();
    /// The display mask's page, where the settings ask for one; replaced after the settings change.
    void UpdateDisplayMaskPage();

    RefLineModelC& m_oModel;
    SurveyModelC& m_oSurvey;
    SurveyComputationC m_oComputation;
    SurveyPageDialogC* m_poSurveyPage = nullptr;
    InfoDialogC* m_poInfoPage = nullptr;
    SurveyMapDialogC* m_poMapPage = nullptr;
    bool m_bOutsideTerrain = false;
    QAF::MeasurementBaseC* m_poAveraging = nullptr;
};

} // namespace REF
