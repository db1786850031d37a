#pragma once

#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "SOA_MeasError.hpp"
#include "SOA_Model.hpp"
#include "UTL_EventQueue.hpp"

namespace SOA {

class SurveyDialogC;

/// Measures the targets one after the other as the sets model's sequence asks: turns to each one that has been
/// measured before, measures it by itself where the target allows, checks it against the tolerances, stores it as a
/// point and registers it. The set survey and the learning survey derive from it.
class CommonSurveyControllerC : public GUI::TabbedControllerC, protected QTF::MeasurementC {
public:
    explicit CommonSurveyControllerC(SetsModelC& oModel);

    SetsModelC& GetSetsModel() const { return *m_poModel; }
    /// The step of the run: aims at the next target, or hands the end of the pass to `CompleteSet`.
    void MeasureNextTarget();

protected:
    enum PageT { PAGE_Survey = 2 };

    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void OnDialogClosed(int nId, int nExitCode) override;

    /// The start of a pass, after each showing.
    virtual void OnActivateSurvey();
    /// The next target is not valid any more.
    virtual void CompleteSet() {}
    virtual void PrepareNextTarget() {}
    virtual bool IsAbortSetAllowed() { return true; }
    /// The survey page's characters have chosen a code of the job.
    virtual void OnValidQuickCode();

    void SetMeasKeys(int nState) override;
    /// The keys of the derived controller beside those of measuring, while nothing is measured.
    virtual void SetOwnKeys() {}
    bool CheckMeasurement() override;
    bool Store() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    void OnMeasurementEvent(MeasEventT eEvent) override;

    /// Measures the next target where the telescope points, in the face that the sequence asks for: with a new
    /// distance, or with the angles and whatever distance is held (none after a turn).
    void MeasureHere(bool bDistance);
    /// Measures a distance to the next target and holds it, unstored: the store key then keeps it with the angles.
    void MeasureDistance();
    /// The store key while a distance is on its way: the point is stored once it arrives, or at once while tracking.
    bool CanStoreNow() const;
    /// While the telescope turns it only says that it waits: a quick code stays for the target's measurement.
    void StoreWhenDistanceArrives();
    /// Turns to the next target, and measures it if it may be measured by itself.
    void TurnToNextTarget(bool bMeasure);
    /// The turn key: aims at the next target, where its direction is known, and measures nothing.
    void TurnOnly();
    void RefreshSurveyPage();

private:
    bool CheckTargetDeviation();
    bool IsMeasuredAlready() const;

    UTL::RefPtrC<SetsModelC> m_poModel;
    SurveyDialogC* m_poSurveyDialog = nullptr;
    OBS::ObserverC m_oQuickCodeObserver{this, &CommonSurveyControllerC::OnValidQuickCode};
    bool m_bCheckingTarget = false;
    bool m_bDistanceOnItsWay = false;
};

/// Measures the sets: adds one at each showing, and goes on until the number of sets is reached.
class SetsSurveyControllerC : public CommonSurveyControllerC {
public:
    using CommonSurveyControllerC::CommonSurveyControllerC;

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnActivateSurvey() override;
    void CompleteSet() override;
    void PrepareNextTarget() override;
    bool IsAbortSetAllowed() override;
    void SetOwnKeys() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Finish();
    void Skip();
    /// Waits for the monitoring run of that set, due then, looking at the clock at that period; the answer is
    /// `GUI::MB_Cancel` when the surveyor ends the wait.
    int WaitForMonitTimer(std::uint16_t unSet, double dDue, std::int32_t lPeriod);
    void OnTimer();
    /// With the monitoring timer, waits at the end of a set for the next run; false when the sets end.
    bool WaitForNextRun();
    /// Asks about each target that misses a measurement, and removes it or measures it again; true when nothing is
    /// missing any more, or the surveyor leaves.
    bool ResolveMissing(bool bLeaving);

    SoaMeasErrorHandlerC m_oErrorHandler;
    UTL::TimerC m_oMonitTimer{[this] { OnTimer(); }};
    bool m_bWaitForMonitTimer = false;
    double m_dMonitDue = 0.0;
    GUI::MessageDialogC* m_poMsg5928Dlg = nullptr;
};

/// Measures a target that is being learned, and the faces that learning leaves to measure.
class PointSurveyControllerC : public CommonSurveyControllerC {
public:
    explicit PointSurveyControllerC(SetsModelC& oModel);

protected:
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    void OnActivateSurvey() override;
    void CompleteSet() override;
    bool IsAbortSetAllowed() override;
    void SetOwnKeys() override;

private:
    /// Turns the telescope through to the face that the new target begins in, if it is in the other one.
    void TurnToTargetFace();
};

} // namespace SOA
