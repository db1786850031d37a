#pragma once

#include "Measure/QAF_ApproachBeep.hpp"
#include "Measure/QAF_MeasurementBase.hpp"
#include "Shell/KVX_SelectScope.hpp"

namespace KVX {

class RoadModelC;

/// The measuring screen, as far as it is the same for both sensors: pages, the chainage to stake, settings and extras,
/// the orientation point, the approach beep and the stake record. The sensor's class adds a measurement object.
///
/// The pages are built at every start. An override of a hook calls this class's.
class BaseMeasControllerC : public SelectScopeTabbedControllerC {
public:
    struct PageInfoC {
        int nPageId = 0; ///< 0 ends the list.
        StringC strTitle{};
    };

    ~BaseMeasControllerC() override;

    /// Takes only the road model, and gives that the survey model.
    bool SetModel(GUI::ModelC* poModel) override;
    /// Null if there is no such page.
    GUI::DialogC* GetPage(int nPageId) const { return GetTabbedDialog()->GetDialogForId(nPageId); }
    /// -1 without an active method.
    static int GetActiveDisplayDtmIndex();

    // Each notes its point's name in the settings and, if the orientation is on that point, its coordinates in the
    // setout model. They tell whether there is such a point.
    static bool UpdateLastPointOrientation();
    static bool UpdateKnownPointOrientation();

protected:
    virtual QAF::SurveyModelC* GetSurveyModel() const = 0;
    virtual QAF::MeasurementBaseC& GetMeasurement() = 0;
    /// What the trigger does.
    virtual void MeasureOrStore() = 0;
    /// The sensor's own signal gives way to the approach beep.
    virtual void SetSensorSignal(bool /*bOn*/) {}

    /// Pages count from 1. The map and the display mask follow the last.
    virtual PageInfoC GetPageInfo(int nIndex) const;
    virtual std::unique_ptr<GUI::DialogC> CreatePage(int nPageId);
    /// Null leaves the map out.
    virtual std::unique_ptr<GUI::ControllerC> CreateMapController();
    virtual void SetFunctionKeys();
    /// The number under which the active method's points are stored.
    virtual int GetApplicationCode() const;
    /// Gives the coming points a record of their own, unless the present one has none yet.
    virtual void SetApplicationRecord();

    /// An EV_ code of the settings.
    virtual void OnConfigEvent(int nEvent, int nValue);
    /// An item's id, or EV_ValuesComputed.
    virtual void OnSetoutModelEvent(int nEvent, int nValue);
    virtual void OnSurveyEvent(int nEvent, int nValue);
    virtual void OnTabbedDialogEvent(int nEvent, int nValue);

    /// A forced update restarts the beep, however little its interval has changed.
    virtual void UpdateBeep(bool bForce);
    /// How much of the beep's start distance has been covered; nothing outside it.
    virtual std::optional<int> GetApproachPercent() const;
    /// Nothing switches it off. A restart sounds the percent even if the interval has hardly changed.
    virtual void SetBeep(std::optional<int> oPercent, bool bRestart = false);

    /// Says how the point just stored was averaged, and opens the average if it exceeds its limits.
    virtual void ShowAveragingResult();
    virtual void OpenPointAveraging();
    /// The settings key shows the average instead while the last point has one.
    void UpdateSettingsKey();
    /// Previous and Next step only from a chainage to stake, by an increment that is not zero.
    void UpdateStepKeys();

    /// Writes the survey model's point and the method's records, all or none.
    bool WritePoint();
    /// What follows a good WritePoint: orientation, point id and averaging.
    void FinishPoint();
    /// The stake values stand still while it runs.
    void RunWhilePaused(int nId, std::unique_ptr<GUI::ControllerC> poController);
    RoadModelC& GetRoadModel() const;

    void OnInitialize() override;
    void OnActivate() override;
    void OnEnter() override;
    void OnResume() override;
    /// Back first leaves the placing of a reference peg.
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnScopeSelected(const ChainageC& oChainage) override;
    /// The Previous and Next keys.
    virtual void StepChainage(bool bForward);

private:
    void CreatePages();
    void RebuildDisplayMaskPage();
    void OnSettingsKey();
    void OnApplicationEvent(int nEvent, int nValue);
    void OnExtrasClosed(int nExitCode);
    void ShowPegMode();

    void OnChainageTyped(ChainageC oChainage);
    void CheckDefinedChainage();

    QAF::ApproachBeepC m_oBeep;
    bool m_bRecordHasPoints = false;
    bool m_bCheckingChainage = false;

    OBS::ObserverC m_oConfigObserver{this, &BaseMeasControllerC::OnConfigEvent};
    OBS::ObserverC m_oSetoutObserver{this, &BaseMeasControllerC::OnSetoutModelEvent};
    OBS::ObserverC m_oSurveyObserver{this, &BaseMeasControllerC::OnSurveyEvent};
    OBS::ObserverC m_oFrameObserver{this, &BaseMeasControllerC::OnTabbedDialogEvent};
    OBS::ObserverC m_oApplicationObserver{this, &BaseMeasControllerC::OnApplicationEvent};
};

} // namespace KVX
