#pragma once

#include "KVX_MeasController.hpp"
#include "Measure/KVX_GeneralMeasDialog.hpp"
#include "Measure/KVX_OffsetsMeasDialog.hpp"
#include "UTL_EventQueue.hpp"

#include <optional>

namespace KVT {

class StakeModelC;

/// The General page of stake face, stake profile and check profile. Staking is without a reflector and at the design
/// height, so these pages have no reflector height and no manual height; the face steps no chainage. Check profile
/// has the reflector height, and the radius of the task's reflector while the task allows for it.
class TunnelGeneralMeasDialogC : public KVX::GeneralMeasDialogC {
public:
    enum : int { LID_ReflRadius = LID_ManualHeight + 1 };

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateFromModel() override;
    void UpdateCtrlStates() override;

private:
    void TakeReflRadius();
};

/// The offsets page of the stake methods: the point to stake as offsets from the axis, or as a place on the profile:
/// by distance along it, by element and position, or by distance from its top, each with an offset from the profile.
class TunnelOffsetsMeasDialogC : public KVX::OffsetsMeasDialogC {
public:
    enum : int {
        LID_PointMode = LID_2ndLineHeightOffset + 1,
        LID_Along,
        LID_Element,
        LID_Percent,
        LID_FromTop,
        LID_OffProfile,
        LID_Increment,
        LID_JobPoint,
        LID_JumboHzAngle,
        LID_JumboVtAngle,
    };
    static constexpr int HELP_ID = 761;

    TunnelOffsetsMeasDialogC() { SetHelpId(HELP_ID); }

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;

private:
    /// The offsets of a drill point are its easting and northing; beyond ±1000 they are 0.
    void TakeJobPoint();
};

/// The offsets page of the checks: a design point at offsets from the axis, against which the measured point's
/// differences are shown.
class TunnelOffsetsCheckMeasDialogC : public KVX::OffsetsMeasDialogC {
public:
    TunnelOffsetsCheckMeasDialogC() { SetHelpId(TunnelOffsetsMeasDialogC::HELP_ID); }

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;
};

/// The measuring screen of stake face, stake profile and check profile. Points are stored under the method's own
/// application number.
///
/// At the face it also runs the automatic stakeout that its extra prepares: the selected drill points one after the
/// other, clockwise from the top and round again until stopped, each found on the rock, stored if asked and waited
/// after if asked, and the orientation checked on its check point at its interval. A failed check ends the run.
class TunnelMeasControllerC : public KVX::MeasControllerC {
public:
    enum PositionT { IP_Begin, IP_Next, IP_Previous, IP_Current };

    ~TunnelMeasControllerC() override;

    /// Stakes the selected drill point at or beyond the position; resumes a paused run, or checks the orientation
    /// first where that has fallen due. False when the run cannot go on, which then ends it.
    bool StartStakeFaceAuto(PositionT ePosition);
    /// Pauses or ends the run, after a question if asked; false when the surveyor declines or no run is active.
    bool StopStakeFaceAuto(bool bSuspend, bool bConfirm);

protected:
    PageInfoC GetPageInfo(int nIndex) const override;
    std::unique_ptr<GUI::DialogC> CreatePage(int nPageId) override;
    std::unique_ptr<GUI::ControllerC> CreateMapController() override;
    int GetApplicationCode() const override;
    void OnConfigEvent(int nEvent, int nValue) override;
    void OnSetoutModelEvent(int nEvent, int nValue) override;
    /// Where the point is given by a distance along the profile or from its top, F4 steps that distance.
    void SetFunctionKeys() override;
    /// The point that the search for the rock has reached is the measured one.
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnActivate() override;
    /// At the face a distance arms the jumbo check, before the values are computed for it.
    void OnMeasUpdate(TPI::MeasHandleT nHandle) override;
    void SetMeasKeys(int nState) override;
    /// A running automatic stakeout is stopped first, after a question; a jumbo check that waits is given up first.
    bool CanClose(bool bAsked) override;
    void OnLeave(int nExitCode) override;
    /// A reflector height that a search for the rock took away comes back before the next distance.
    bool MayMeasureDistance() override;

private:
    /// SHIFT F3 of the stake methods.
    void OnFindKey();
    /// The surveyor's reflector height, once the point found on the rock is no longer the one measured: with the next
    /// distance on this screen, or when it is left. A height that the surveyor has set since stays.
    void PutBackReflectorHeight();
    /// Whether the point to stake is given by a distance along the profile or from its top, which F4 then steps.
    bool IsDistanceStepped() const;
    void UpdateDistanceStepKey();
    /// On by the step of the offsets page; says so when the point moved by all of it.
    void StepDistance();

    bool IsAutoActive() const;
    bool IsAutoSuspended() const;
    void UpdateFunctionKeys();
    /// The automatic stakeout's title while it runs.
    void SetRunTitle(bool bRunning);
    /// The screen of a stopped run, and nothing left that would go on with it.
    void EndRun(StakeModelC& oModel);
    void OnIterationClosed(int nExitCode);
    void OnOrientationClosed(int nExitCode);
    void OnExtrasClosed(int nExitCode);
    void OnNextPointTimer();
    void OnOrientationTimer();
    void OpenOrientationCheck();
    /// Whether the surveyor stops the run. A timer that falls due meanwhile waits for the answer, and takes effect
    /// after a no as though nothing had been asked.
    bool ConfirmStop();
    void TakeWhatFellDue();
    /// From the loop, so that one point's end never calls the next point's start.
    void PostStart(PositionT ePosition);
    void HandOverMeasurement();

    UTL::TimerC m_oNextPointTimer{[this] { OnNextPointTimer(); }};
    UTL::TimerC m_oOrientationTimer{[this] { OnOrientationTimer(); }};
    bool m_bIterating = false;
    bool m_bAsking = false;
    bool m_bNextPointDue = false;
    /// The current drill point was staked: a run that goes on at it after a pause or a check takes the next one.
    bool m_bPointDone = false;
    /// The screen shows a run: its title and keys.
    bool m_bRunShown = false;
    bool m_bOrientationDue = false;
    bool m_bOrientationOpen = false;
    /// Points passed over in a row because they could not be aimed at.
    std::size_t m_nUnaimed = 0;
    /// What the reflector height was before the first search for the rock since the last distance on this screen.
    std::optional<SDI::TargetSettingsC> m_oReflectorBefore;
};

} // namespace KVT
