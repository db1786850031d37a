#pragma once

#include "Config/KVX_InfoPageConfig.hpp"
#include "KVT_MeasController.hpp"
#include "KVT_ScanModel.hpp"
#include "KVT_SetoutMethod.hpp"
#include "Measure/KVX_GeneralMeasDialog.hpp"

namespace KVT {

/// The lines that the info page of the scan offers, and those it shows at first.
class ScanProfileInfoLineConfigC : public KVX::InfoPageConfigC {
public:
    ScanProfileInfoLineConfigC();
};

/// Scans profiles of the tunnel with the total station, unattended: first across the tunnel at the station, then
/// profile by profile between a back and a forward chainage.
class ScanProfileMethodC : public TunnelSetoutMethodI {
public:
    ScanProfileMethodC();

    /// The station's chainage, its place in the profile plane and the plane's direction, when the definition is
    /// left. Without them no scan can start.
    bool SetUpScanStation();
    /// The measured point as the back or the forward limit of the scan, by its distance from the station.
    bool CalculateBackOrForwardDistance();

protected:
    void ComputeMeasuredPoint() override;
    void AddDtmSectionEdges() override;
};

/// The first page of the scan: the back and forward limits, each as a chainage or as a distance from the station,
/// and the interval between profiles on either side. The boxes choose which limit the next measurement sets.
class ScanGeneralMeasDialogC : public KVX::GeneralMeasDialogC {
public:
    enum : int {
        LID_BackSta = LID_ManualHeight + 1,
        LID_BackDist,
        LID_BackInterval,
        LID_ForwardSta,
        LID_ForwardDist,
        LID_ForwardInterval,
        LID_MeasureBack,
        LID_MeasureForward,
    };
    static constexpr int HELP_ID = 763;

    ScanGeneralMeasDialogC() { SetHelpId(HELP_ID); }

    /// Whether the next measurement can take a limit.
    bool IsBackForwardAvailable();
    bool IsMeasureBackChecked();
    bool IsMeasureForwardChecked();

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnCtrlsCreated() override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    void OnScanEvent(int nCode, int nValue);
    void ShowLimits();
    /// The chainage and the distance of one side follow each other across equations.
    void OnChainageTyped(int nChainageId, int nDistanceId);
    void OnDistanceTyped(int nChainageId, int nDistanceId);

    OBS::ObserverC m_oScanObserver{this, &ScanGeneralMeasDialogC::OnScanEvent};
};

/// The measuring screen of the scan. A run is a chain of requests to the instrument, each started when the one before
/// it has ended: in the angular phase across the profile plane at the station, where every point is stored as it
/// comes; then in the target phase on the points of a profile, each aimed at again until it lies on the profile's
/// chainage, and only then stored.
class ScanMeasCtrlC : public TunnelMeasControllerC {
public:
    /// The controllers that it runs.
    enum : int { KVT_CTRL_POSIT_VERTICAL = 2103, KVT_CTRL_SCAN_INTERVAL = 2104 };

    ScanMeasCtrlC();
    ~ScanMeasCtrlC() override;

    /// From the general page's key: the next distance gives the limits whose boxes are checked.
    void MeasureBackForwardDistance();
    /// The keys follow the state of the scan, and the boxes and limits of the general page.
    void UpdateScanKeys();

    // The directions of the angular phase, in instrument readings; an undefined V is none.
    static double ComputeAngleStep(double dDistance, double dInterval);
    double GetScanIntervalAt(double dV) const;
    /// The sector that holds V, or the next one below that is scanned ("jumped").
    bool FindAngularSector(double dV, AngularSectorC& oSector, bool& bJumped) const;
    /// Whether the line from the station to a point of the profile plane lies outside the sectors.
    bool IsTargetDirectionBlocked(const GMP::Point3DC& oPoint, const GMP::Point3DC& oStation, double& dV) const;
    bool SeesTheProfile(const GMP::Point3DC& oPoint, const GMP::Point3DC& oStation);
    bool SkipZenithZone(double& dV) const;
    bool IsInsidePhysicalLimits(double dV) const;
    bool CheckScanDirection(double dV, double& dHzOut, double& dVOut);
    bool ComputeStartDirection(double& dHz, double& dV);
    bool ComputeNextVerticalAngle(double dV, const AngularSectorC& oSector, double& dVNext) const;

    // The targets of the profiles
    bool CheckScanChainages();
    bool IsAngularPhaseNeeded();
    bool CreateStationProfileFromXSection();
    bool WalkProfileByInterval(double dInterval, const ScanPointC& oPrevious, GMP::Point3DC& oPoint);
    bool ComputeNextProfileChainage(ChainageC& oChainage);
    bool StepToNextProfile();

protected:
    PageInfoC GetPageInfo(int nIndex) const override;
    std::unique_ptr<GUI::DialogC> CreatePage(int nPageId) override;
    void SetFunctionKeys() override;
    void OnActivate() override;
    void OnEnter() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnConfigEvent(int nEvent, int nValue) override;

    bool Store() override;
    bool MayMeasureDistance() override;
    void OnMeasurementEvent(MeasEventT eEvent) override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;
    void OnMeasurementEnded() override;

    void SetMeasKeys(int nState) override;

private:
    void OnKeyF1();
    void OnKeyF2();
    void OnKeyF3();
    void OnKeyF4();
    void OnKeyF5();
    void OnKeyShiftF4();
    void LockMeasureKeys(bool bLock);

    void StartScan();
    void SetScanEdmMode();
    void ScanNextPoint(bool bFromCurrent);
    void PositionAndMeasure(double dHz, double dV);
    bool NextProfileTarget(double& dHz, double& dV);
    bool CheckAutoPosition();
    bool ComputeDirectionFromInstrument(double& dHz, double& dV);
    bool ComputeNextDirection(double& dHz, double& dV);
    bool DirectionToDesignPoint(double& dHz, double& dV);
    bool StartVerticalPositioning(double dHz, double dV);
    /// Instrument's Hz for the profile plane.
    double GetProfileHz() const;

    void OnScanStateChanged(int nCode, int nValue);
    void OnScanEvent(int nCode, int nValue);

    ScanModelC& GetScanModel() const;

    ScanPointC m_oCurrentTarget;
    bool m_bTargetFromInterval = false;
    bool m_bRepeatPositioning = false;
    bool m_bTrackingCapable = false;
    int m_nPositionIterations = 0;
    bool m_bRequestFailed = false;
    bool m_bMeasuring = false;
    double m_dLastV = UNDEFINED;

    OBS::ObserverC m_oStateObserver{this, &ScanMeasCtrlC::OnScanStateChanged};
    OBS::ObserverC m_oScanObserver{this, &ScanMeasCtrlC::OnScanEvent};
};

/// Turns a temporary interval between the scan's points on or off, and takes its value.
class ScanTemporaryIntervalControllerC : public GUI::ControllerC {
public:
    ScanTemporaryIntervalControllerC();
};

} // namespace KVT
