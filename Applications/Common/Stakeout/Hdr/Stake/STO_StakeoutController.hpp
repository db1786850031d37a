#pragma once

#include "Config/STO_ConfigController.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_MeasurementBase.hpp"
#include "Model/STO_ApproachBeep.hpp"
#include "Stake/STO_DiffCheck.hpp"
#include "Stake/STO_MapViewController.hpp"
#include "Stake/STO_StakePage.hpp"
#include "Stake/STO_StakeoutDialog.hpp"
#include "UTL_EventQueue.hpp"

#include <set>

namespace STO {

/// What a stakeout controller makes for itself. In place of a part that is off it uses whatever has been added under
/// that part's id before the first start. It can do without settings and without the check, but not without a dialog.
struct StakeoutOptionsC {
    bool bStakeoutDialog = true; ///< The frame, a `StakeoutDialogC`; the controller puts its pages into it.
    bool bConfiguration = true;
    bool bDiffCheck = true;
};

/// Stakes out: chooses the target, guides to it, checks and stores the point, and goes on to the next. A sensor derives
/// from it and from its measurement object. A calling application presets the model before the first start.
class StakeoutControllerC : public MapViewControllerC, public QAF::MeasSysControllerI {
public:
    enum ControllerT {
        CTL_CONFIG,
        CTL_MANUAL_ENTRY,
        CTL_DIFF_CHECK,
        CTL_INITIALISATION,
        CTL_SURVEY,
        CTL_TELESCOPE,
        CTL_AVERAGE,
        CTL_MEAS_START,
    };
    enum DialogT { DLG_STAKEOUT, DLG_DIST_AVG };

    /// False on a bare terrain and for a target that was keyed in.
    bool IsStakingFromList() const;
    /// Makes a point of the data job the target, as the surveyor's choice. False if the list does not have it.
    bool SelectPoint(const ODM::PointRefC& oPoint);
    /// False on a bare terrain, where the target is wherever the pole is.
    bool TakesPointTargets() const;
    /// Undefined takes the target's height away.
    void EnterDesignHeight(double dHeight);

    /// Brings the differences and the pages up to date.
    void UpdateStakeout();
    /// Reads again the points and the line that the guidance may be oriented to.
    void RefreshReferenceData();
    /// Before the first start: the map's menu will offer to stake CAD entities.
    void AddCadCommands() { m_bCadCommands = true; }

    void OnMeasSysChange(GUI::ControllerC& oOther) override;

protected:
    StakeoutControllerC(StakeoutModelC& oModel, const StakeoutOptionsC& oOptions)
        : MapViewControllerC(oModel), m_oOptions(oOptions)
    {
    }

    // What a sensor supplies.
    virtual QAF::MeasurementBaseC& GetMeasurement() = 0;
    virtual std::unique_ptr<StakePageDialogC> CreateStakePage() = 0;
    virtual std::unique_ptr<ConfigControllerC> CreateConfigController() const = 0;
    virtual DiffCheckControllerC::PolarLinesC GetPolarLines() const = 0;
    virtual void LayOutKeys() = 0;
    /// The Enter key, where it opens no line.
    virtual void OnTrigger() = 0;
    /// Gives the bull's-eye what only this sensor knows, before the differences are read from it.
    virtual void FeedBullsEye() = 0;
    virtual double GetMeasAzimuth() const { return UNDEFINED; }
    virtual bool IsRefreshDue() = 0;
    virtual bool IsBeepWanted() const { return true; }
    virtual void OnBeepStateChanged(bool /*bSilent*/) {}
    /// There is another target, by the surveyor's choice or after a point was stored or skipped.
    virtual void OnTargetChanged() {}
    virtual bool IsResultStoreWanted() const { return true; }
    /// Whether a keyed target is stored as a design point of the measurement job.
    virtual bool IsManualStoreWanted() const { return false; }
    /// Whether the calling application has left any key that stores.
    virtual bool CanStoreAtAll() const { return true; }
    /// A controller built on this one that gives every target itself: there is no list, and a stored point leaves
    /// the target as it is, for that controller to move on.
    virtual bool HasOwnTargets() const { return false; }
    /// Inside the transaction of a stored point, after the stakeout's result: the records that a controller built on
    /// this one keeps of the point. False, or a database error, undoes the whole store.
    virtual bool StoreOwnResults(const ODM::PointRefC& /*oStored*/) { return true; }
    /// Whether the differences ask for the check before a point is stored: by the stakeout's own limits.
    virtual bool IsCheckDue();
    /// The record under which the points of this start are stored, with its settings; null if it cannot be made.
    virtual ODM::ApplicationRefC CreateApplicationRecord();
    /// Whether a line that the guidance is oriented to is given by a controller built on this one, so that the
    /// stakeout neither looks it up nor misses it.
    virtual bool HasOwnOrientationLine() const { return false; }
    /// After the bull's-eye has taken the settings and the two positions, before its differences are read.
    virtual void AdjustBullsEye(QAF::BullsEyeDrawCtrlC& /*oBullsEye*/) {}
    /// After the differences, the stake page and the map have been brought up to date.
    virtual void OnStakeoutUpdated() {}

    // An override calls these.
    virtual void ApplyPresets();
    virtual void OnConfigChanged(int nItem, int nValue);
    void OnInitialize() override;
    void OnEnter() override;
    void OnResume() override;
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnPointPicked(const ODM::PointRefC& oPoint) override { SelectPoint(oPoint); }

    StakePageDialogC& GetStakePage() const { return *m_poStakePage; }
    bool IsPageActive(StakeoutDialogC::PageT ePage) const { return m_poDialog->GetActivePageId() == ePage; }

    /// Sets a key, unless the calling application has hidden or relabelled it. No label means no key.
    void SetFunctionKey(int nPosition, UTL::TextC oLabel, GUI::ActionT fnAction = {}, bool bEnabled = true);
    /// The survey, the settings or the average, and quit.
    void SetSideKeys(bool bVisible, bool bEnabled);
    void SetIdKey();

    /// False, after a message, while there is nothing to stake.
    bool CheckTarget() const;
    /// Ending it goes back to the point of the list.
    void SetManualStake(bool bManual);
    /// Null if there is none. As the next target, it is none that has been staked, measured or just skipped.
    ODM::PointRefC FindNearestPoint(const SDI::PositionC& oFrom, bool bAsNextTarget) const;

    /// Stores the measured point with its result and goes on to the next target; or opens the difference check, and
    /// answers false. With "StoreClose" it stays on the target, and `IsDone` holds.
    bool StoreStakedPoint();
    bool IsDone() const { return m_bDone; }
    void ShowAverage();
    /// Acts on the code that a quick code chose: a point or line code is the next point's, and the key at F1 measures
    /// it; a free code is recorded by the platform's command of its kind, and the quick code is done with.
    void CheckMeasuredRecord();

private:
    void OnDialogEvent(int nEvent, int nValue);
    void OnDiffCheckClosed(int nExitCode);
    void ShowPage(StakeoutDialogC::PageT ePage);
    void RunSurvey();
    void RunConfiguration();
    void AddMapCommands();

    // Guidance.
    void OnPositionUpdate();
    SDI::PositionC FindDesignPoint(const SDI::PositionC& oPosition);
    void ComputeDtmHeightAt(SDI::PositionC& oPoint);
    static void OnDtmTimeout();
    void SetUpBullsEye();
    void UpdateBeep();

    // The target and the reference data.
    void PresetTarget();
    void ResumeTarget();
    bool SelectInList(const ODM::PointRefC& oPoint) const;
    void TakeListedPoint();
    void GoToNextPoint();
    ODM::PointRefC SeekNextTarget(const SDI::PositionC& oFrom) const;
    void GoToNextTarget(const ODM::PointRefC& oNearest);
    void LoadDtm();
    void RetrieveLastPoint();
    void RetrieveOrientRefPt();
    void RetrieveOriLine();

    // Storing.
    void PrepareMeasurementRecord();
    bool CheckManualPointId() const;
    bool RunDiffCheck();
    bool WriteToJobs();
    // These three run inside its transaction, and throw.
    ODM::PointRefC StoreManualPoint();
    void StoreStakeResult(const ODM::PointRefC& oStored, ODM::PointRefC oDesignPoint) const;
    static ODM::PointRefC FindStakedPointOfId(const ODM::DbDatabaseC& oJob, const StringC& strId);
    void MarkPointStaked() const;

    StakeoutOptionsC m_oOptions;
    StakeoutDialogC* m_poDialog = nullptr;
    StakePageDialogC* m_poStakePage = nullptr;
    SDI::PositionC m_oOriRefPoint;
    /// The design point as it was when it became the target.
    SDI::PositionC m_oListedPosition;
    std::set<ODM::UniqueIdT> m_oSkipped;
    bool m_bCadCommands = false;
    bool m_bCheckBypassed = false;
    bool m_bDtmUnavailable = false;
    bool m_bDone = false;
    ApproachBeepC m_oBeep;
    UTL::TimerC m_oDtmTimer{&StakeoutControllerC::OnDtmTimeout};
    OBS::ObserverC m_oDialogObserver{this, &StakeoutControllerC::OnDialogEvent};
    OBS::ObserverC m_oConfigObserver{this, &StakeoutControllerC::OnConfigChanged};
    OBS::ObserverC m_oPositionObserver{this, &StakeoutControllerC::OnPositionUpdate};
};

} // namespace STO
