/*
 * Runs a scan point by point: it aims at the grid's current point, measures a distance, stores or
 * skips the point and goes on until the grid has no more. Each shot leaves its result in
 * m_eOutcome, and OnMeasurementEnded reads it to repeat, skip, stop or advance. State changes go
 * through SetScanState, which prepares the instrument and the job when the run starts or resumes
 * and undoes that when it pauses or ends. A progress page and a map follow the run through its
 * notifications and read their figures from it. On leaving, counts, spacings and corners are
 * written to the run's application record.
 */
#include "REP_TPS_FaceScan.hpp"

#include "CPI_NamedSetting.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Application.hpp"
#include "ODM_JobProperty.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_Texts.hpp"
#include "REP_Config.hpp"
#include "REP_MapView.hpp"
#include "REP_Tables.hpp"
#include "REP_Texts.hpp"
#include "UTL_Clock.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REP::TPS {

namespace {

constexpr int APPLICATION_RECORD = 10037;
// The job property that SetScanState sets to LOW while the scan runs and restores at each pause or
// end.
const StringC SECURITY_LEVEL{"SecurityLevel"};
const StringC LOW_SECURITY{"LOW"};
// Repeats after the first failed shot, so a grid point gets three attempts before it is skipped.
constexpr int MAX_RETRIES = 2;

// Applies the single step as often as the increment says, so an increment of 5 makes five steps.
// An empty id ends the loop early and is returned; an increment of 0 returns the id unchanged.
StringC IncrementBy(StringC strId, std::uint32_t ulIncrement)
{
    for (std::uint32_t i = 0; i < ulIncrement && !strId.IsEmpty(); ++i)
        strId = QAF::IncrementId(strId);
    return strId;
}

/// The progress of the run: its state, the counts, the part done, the time left and the id of the next point.
class FaceScanDialogC : public GUI::DialogC {
public:
    explicit FaceScanDialogC(const FaceScanTabbedControllerC& oRun, RepTpsRefPlaneModelC& oModel)
        : m_oRun(oRun), m_oModel(oModel)
    {
        SetHelpId(HLP_Scanning);
        // Two subjects are watched, since the point id can change in the survey model without a
        // notification from the run.
        m_oObserver.Attach(oModel.GetSubject());
        m_oIdObserver.Attach(oModel.GetTpsSurveyModel().GetIdSubject());
    }

protected:
    void CreateCtrls() override
    {
        m_poState = &AddOutput(IC_String, P_SCAN_STATE);
        m_poScanned = &AddOutput(IC_Integer, P_SCANNED);
        m_poSkipped = &AddOutput(IC_Integer, P_SKIPPED);
        m_poLeft = &AddOutput(IC_Integer, P_POINTS_LEFT);
        m_poCompleted = &AddOutput(IC_String, P_COMPLETED);
        m_poTimeLeft = &AddOutput(IC_String, P_TIME_LEFT);
        m_poPointId = &AddOutput(IC_String, P_NEXT_POINT_ID);
    }

    // Reads everything afresh from the run, so it can be called for a notification, a timer tick
    // or a refresh alike.
    void UpdateFromModel() override
    {
        // Before CreateCtrls has run there are no lines to fill.
        if (!m_poState)
            return;
        // Indexed by the scan state, so the entries have to keep the order of ScanStateT. Two
        // states share the text for a pause.
        static constexpr UTL::TextC STATES[] = {V_PAUSED, V_RUNNING, V_PAUSED, V_FINISHED, V_STOPPED};
        const FaceScanTabbedControllerC::ScanStateT eState = m_oRun.GetScanState();
        m_poState->SetString(StringC(STATES[eState]));
        m_poScanned->SetValue(m_oRun.GetScannedCount());
        m_poSkipped->SetValue(m_oRun.GetSkippedCount());
        const unsigned nDone = m_oRun.GetScannedCount() + m_oRun.GetSkippedCount();
        const unsigned nTotal = m_oRun.GetTotalCount();
        // Beyond the point limit there is no total to count down from.
        const bool bTotal = nTotal > 0 && nTotal < ScanPlanePointsManagerC::POINT_LIMIT;
        if (eState == FaceScanTabbedControllerC::SST_Finished)
            m_bComplete = true;
        else if (bTotal && nDone >= nTotal)
            m_bComplete = true;
        // With 30 of 120 points done this is 0.25, shown as "25.0 %". Without a usable total it
        // stays undefined and the line is left blank.
        const double dPart = m_bComplete ? 1.0 : bTotal ? static_cast<double>(nDone) / nTotal : UNDEFINED;
        m_poCompleted->SetString(IsUndefined(dPart) ? StringC() : UTL::Format("%.1f %%", dPart * 100.0));
        // The counts are unsigned, so the comparison prevents a wrap to a huge number should more
        // be done than the total.
        m_poLeft->SetValue(bTotal ? static_cast<double>(nTotal > nDone ? nTotal - nDone : 0) : UNDEFINED);
        const std::optional<double> oLeft = bTotal ? m_oRun.GetTimeLeft() : std::nullopt;
        m_poTimeLeft->SetString(oLeft ? FormatTimeLeft(*oLeft) : StringC());
        m_poPointId->SetString(m_oModel.GetTpsSurveyModel().GetPointId());
        // A run that has ended has nothing left, in points, time or ids.
        const bool bEnded =
            eState == FaceScanTabbedControllerC::SST_Finished || eState == FaceScanTabbedControllerC::SST_Stopped;
        for (GUI::ComboLineCtrlC* poLine : {m_poLeft, m_poTimeLeft, m_poPointId})
            poLine->SetVisible(!bEnded);
        // Ticks are needed while the time left is moving, that is when running with a first point
        // done. The timer's own tick ends up here too, hence the test that it is not started again
        // while it runs.
        if (eState == FaceScanTabbedControllerC::SST_Running && nDone > 0) {
            if (!m_oTimer.IsRunning())
                m_oTimer.Start(1000, 1000);
        } else {
            m_oTimer.Stop();
        }
    }

private:
    // A page that is not shown is left as it is.
    void OnChange()
    {
        if (IsShown())
            UpdateFromModel();
    }

    const FaceScanTabbedControllerC& m_oRun;
    RepTpsRefPlaneModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poState = nullptr;
    GUI::ComboLineCtrlC* m_poScanned = nullptr;
    GUI::ComboLineCtrlC* m_poSkipped = nullptr;
    GUI::ComboLineCtrlC* m_poLeft = nullptr;
    GUI::ComboLineCtrlC* m_poCompleted = nullptr;
    GUI::ComboLineCtrlC* m_poTimeLeft = nullptr;
    GUI::ComboLineCtrlC* m_poPointId = nullptr;
    /// Once all is done the part done stays at 100 %.
    bool m_bComplete = false;
    // Relies on the order of the codes: the counts code and those above it refresh the page, lower
    // ones are ignored.
    OBS::ObserverC m_oObserver{[this](int nCode, int) {
        if (nCode >= FaceScanTabbedControllerC::SEV_CountsChanged)
            OnChange();
    }};
    OBS::ObserverC m_oIdObserver{[this](int, int) { OnChange(); }};
    /// The time left counts down between the shots.
    UTL::TimerC m_oTimer{[this] { OnChange(); }};
};

/// The plot of the run: the points that it has stored, none of the job's others, and on a plane scan a fit to the
/// scan's area.
class FaceScanMapControllerC : public SurveyMapControllerC {
public:
    FaceScanMapControllerC(const FaceScanTabbedControllerC& oRun, RepTpsRefPlaneModelC& oModel)
        : SurveyMapControllerC(oModel, oModel.GetTpsSurveyModel(), LK_TRACK | LK_PLANE_POINTS | LK_LINES_AREAS),
          m_oRun(oRun), m_oModel(oModel)
    {
    }

protected:
    // Limits the plane points on the map to the ids that this run has collected while storing.
    std::vector<ODM::UniqueIdT> GetPlanePointIds() const override { return m_oRun.GetStoredPointIds(); }

    // The fit command is chosen at each showing, before the base class shows the map. The refresh
    // at the end brings in points that were stored while the map was closed.
    void OnShow() override
    {
        // A surface scan's area lies in angles: its map keeps the plain fit to what it shows.
        if (m_oModel.IsPlaneTask())
            GetToolbar().SetCommand(QAF::MTB_Fit, QAF::MakeCommand([this] { FitToScanArea(); }));
        else
            GetToolbar().SetCommand(QAF::MTB_Fit, QAF::CommandPtrC());
        SurveyMapControllerC::OnShow();
        m_oCountsObserver.Attach(m_oModel.GetSubject());
        RefreshPlaneView();
    }

    void OnClose(int nExitCode) override
    {
        // From here on stored points no longer refresh the map, until OnShow attaches the observer
        // again.
        m_oCountsObserver.DetachAll();
        SurveyMapControllerC::OnClose(nExitCode);
    }

private:
    /// The rectangle of the scan on the plane, its four corners in plan or in plane view; nothing changes while the
    /// run has no area laid out.
    void FitToScanArea()
    {
        GMP::Point3DC oLimit1, oLimit2;
        REP_PlaneC oPlane;
        if (!m_oModel.GetScanGrid().GetLimitCorners(oLimit1, oLimit2) || !GetPlane(oPlane))
            return;
        GMP::ExtentC oArea;
        // Combines both X with both Z values: limits (0, 0) and (4, 3) give the corners (0, 0),
        // (0, 3), (4, 0) and (4, 3). All four are needed, as a plane turned in plan can reach its
        // outermost coordinates at either diagonal.
        for (const double dX : {oLimit1.GetX(), oLimit2.GetX()})
            for (const double dZ : {oLimit1.GetZ(), oLimit2.GetZ()}) {
                // Y is 0 for a point on the plane itself. TransformToJob changes the point in
                // place, so each corner gets its own object; one that cannot be transformed is
                // left out of the extent.
                GMP::Point3DC oCorner(dX, 0.0, dZ);
                if (IsPlaneView())
                    oArea.Add(GMP::CoordC{dX, dZ, 0.0});
                else if (oPlane.TransformToJob(oCorner))
                    oArea.Add(oCorner.GetCoord());
            }
        VERIFY(FitTo(oArea));
    }

    const FaceScanTabbedControllerC& m_oRun;
    RepTpsRefPlaneModelC& m_oModel;
    // New counts are what can add a point to the plot, so changes of state alone do not redraw it.
    OBS::ObserverC m_oCountsObserver{[this](int nCode, int) {
        if (nCode == FaceScanTabbedControllerC::SEV_CountsChanged)
            RefreshPlaneView();
    }};
};

} // namespace

// Rounds to whole seconds and splits them: 3725.4 becomes 3725 and gives "1:02:05". Negative
// values and NaN give "0:00:00", and the hours are not limited to a day.
StringC FormatTimeLeft(double dSeconds)
{
    const long long lSeconds = dSeconds > 0.0 ? std::llround(dSeconds) : 0;
    return UTL::Format("%lld:%02lld:%02lld", lSeconds / 3600, lSeconds / 60 % 60, lSeconds % 60);
}

// The progress page has to be added first, because SetKeys refreshes it as page 0.
FaceScanTabbedControllerC::FaceScanTabbedControllerC(RepTpsRefPlaneModelC& oModel)
    : MeasurementC(&oModel.GetTpsSurveyModel()), m_oModel(oModel)
{
    SetTitle(TT_SCAN);
    SetModel(&oModel.GetTpsSurveyModel());
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    AddPage(std::make_unique<FaceScanDialogC>(*this, oModel), TT_SCANNING);
    AddPage(std::make_unique<FaceScanMapControllerC>(*this, oModel), TT_PLOT)->SetHelpId(HLP_Scanning);
}

std::optional<double> FaceScanTabbedControllerC::GetTimeLeft() const
{
    // From the second grid point on: the duration that the points so far give the whole scan, less the time since
    // the first point, pauses left out; while paused it stands still.
    const unsigned nDone = m_nScanned + m_nRejected;
    if (nDone < 2 || m_nTotal < 2 || (m_eScanState != SST_Running && m_eScanState != SST_Paused))
        return std::nullopt;
    // While paused the clock is replaced by the moment the pause began. That pause is not yet part
    // of m_dPausedTime, which grows when the run resumes.
    const double dNow = m_eScanState == SST_Paused ? m_dPauseStart : UTL::ClockC::Now();
    // The clock counts in days, and 86400 turns them into seconds.
    const double dElapsed = (dNow - m_dStartTime - m_dPausedTime) * 86400.0;
    // A scan that takes longer than estimated shows 0 rather than a negative time.
    return std::max(0.0, m_dEstimatedDuration - dElapsed);
}

// Has to be called after each stored or skipped point, with the count already raised. The estimate
// uses intervals, not points: 11 of 101 points done after 50 seconds are 10 of 100 intervals,
// which makes 500 seconds for the whole scan and 450 left.
void FaceScanTabbedControllerC::CountsChanged()
{
    const unsigned nDone = m_nScanned + m_nRejected;
    const double dNow = UTL::ClockC::Now();
    // Time runs from the first finished point, so the way to that point and pauses before it do
    // not enter the estimate.
    if (nDone == 1) {
        m_dStartTime = dNow;
        m_dPausedTime = 0.0;
    } else if (nDone >= 2 && m_nTotal >= 2) {
        m_dEstimatedDuration = (dNow - m_dStartTime - m_dPausedTime) * 86400.0 /
                               (static_cast<double>(nDone - 1) / static_cast<double>(m_nTotal - 1));
    }
    Notify(SEV_CountsChanged);
}

// Sets the counts, ids and times back, lays the grid out from the stored settings and starts with
// the first point. The steps that can end the run early come after this, so the pages then show a
// consistent empty run.
void FaceScanTabbedControllerC::OnEnter()
{
    SetTitle(m_oModel.GetScanGrid().IsSurface() ? TT_SURFACE_SCAN : TT_SCAN);
    ActivateMeasurement();
    // The reference to an earlier record is dropped before the new one is made. OnF1Pressed and
    // OnLeave later tell by this reference whether there was a run to keep.
    GetMeasResult().SetApplication({});
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    const ODM::ApplicationRefC oRecord =
        CreateApplicationRecord(StringC("ApplRefPlane"), APPLICATION_RECORD, poConfig ? poConfig->GetConfigId() : 0);
    GetMeasResult().SetApplication(oRecord);
    m_nRetryCount = 0;
    m_nScanned = m_nRejected = 0;
    m_anStoredIds.clear();
    ScanPlanePointsManagerC& oGrid = m_oModel.GetScanGrid();
    const ScanArchiveDataC& oSettings = m_oModel.GetScanSettings();
    // Set before Init, as the border is part of the layout and so of the count taken below.
    oGrid.SetBorder(oSettings.bScanBoundary);
    if (oGrid.IsSurface())
        oGrid.Init(m_oModel.GetPlane(), TPI::Sensor()->GetSetup(), oSettings.dSurfaceSpacing1,
                   oSettings.dSurfaceSpacing2);
    else
        oGrid.Init(m_oModel.GetPlane(), TPI::Sensor()->GetSetup(), oSettings.dPlaneSpacing1, oSettings.dPlaneSpacing2);
    m_nTotal = oGrid.GetPointCount();
    m_poIntTestHelper.reset();
    if (!oGrid.IsSurface() && IntegrationTestHelperC::IsIntegrationTestMode())
        m_poIntTestHelper = std::make_unique<IntegrationTestHelperC>(
            oSettings.dPlaneSpacing1, oSettings.dPlaneSpacing2, m_oModel.GetPlane(),
            CPI::FindNamedSetting(IntegrationTestHelperC::SETTING));
    // Two ids are carried along: the survey model holds the one for the next stored point, and
    // m_strIncrementerId the one that the run has counted up to. They start out equal.
    m_strIncrementerId = m_oModel.GetStartPtId();
    m_oModel.GetTpsSurveyModel().SetPointId(m_strIncrementerId);
    m_dStartTime = m_dPauseStart = m_dPausedTime = m_dEstimatedDuration = 0.0;
    // Without a record for the run there is nothing that points could belong to, so it stops
    // before the first shot.
    if (!oRecord) {
        StopScan();
        return;
    }
    // An area without points ends at once: no direction is aimed at, and nothing is stored.
    if (!oGrid.Start()) {
        SetScanState(SST_Finished);
        GUI::ShowStatus(M_SCAN_FINISHED);
        SetKeys();
        return;
    }
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
    // The state has to be Running before the first shot, because OnMeasurementEnded ignores shots
    // in other states.
    SetScanState(SST_Running);
    SetKeys();
    // The run is paused from the running state, so that it can be resumed at the first point once
    // the instrument is there.
    if (!TPI::Sensor()->IsAvailable()) {
        PauseForInstrument();
        return;
    }
    MeasureCurrentPoint();
}

// The sensor observer goes first, so that an instrument switched off during the clean-up does not
// pause the run. Setting the state then undoes the instrument and job settings, if the run was
// still active, before the measurement is deactivated.
void FaceScanTabbedControllerC::OnLeave(int /*nExitCode*/)
{
    m_oSensorObserver.DetachAll();
    if (m_eScanState == SST_Running || m_eScanState == SST_Paused)
        StopMeasurement();
    SetScanState(SST_Finished);
    DeactivateMeasurement();
    // The summary is written if the run has a record and its settings could be created in the job.
    if (const ODM::ApplicationRefC& oRecord = GetMeasResult().GetApplication();
        oRecord && m_oModel.CreateDbApplSettings(oRecord))
        StoreScanningInfo(oRecord);
    // The next scan goes on with the ids.
    m_oModel.SetStartPtId(m_strIncrementerId);
}

// The first request to close an active run ends the scan and keeps the pages open with the result.
// The next request closes them. A close that is not asked for by the user is let through at once.
bool FaceScanTabbedControllerC::CanClose(bool bAsked)
{
    if (bAsked && (m_eScanState == SST_Running || m_eScanState == SST_Paused)) {
        StopScan();
        return false;
    }
    return true;
}

// Derives the keys from the present state, so it has to be called after the state has changed. F1
// is stop or close, and F3 is there for as long as the run can be paused or resumed.
void FaceScanTabbedControllerC::SetKeys()
{
    const bool bActive = m_eScanState == SST_Running || m_eScanState == SST_Paused;
    SetKey(FK_F1, bActive ? K_STOP : K_CLOSE);
    if (bActive)
        SetKey(FK_F3, m_eScanState == SST_Paused ? K_RESUME : K_PAUSE, [this] { TogglePause(); });
    else
        RemoveKey(FK_F3);
    for (const int nKey : {FK_F2, FK_F4, FK_F5})
        RemoveKey(nKey);
    // The page is refreshed by hand to show the new state together with the new keys.
    if (GUI::DialogC* poPage = GetTabbedDialog()->GetPage(0); poPage && poPage->IsShown())
        poPage->Refresh();
}

// The same key stops an active run and closes an ended one, matching the label that SetKeys gives
// it.
void FaceScanTabbedControllerC::OnF1Pressed()
{
    if (m_eScanState == SST_Running || m_eScanState == SST_Paused)
        StopScan();
    else
        // Without the run's record nothing was scanned.
        Close(GetMeasResult().GetApplication() ? EC_KEY_CONT : EC_KEY_ESC);
}

// Acts on a running or a paused scan; in other states it just sets the keys again. Resuming needs
// an available instrument, otherwise the scan stays paused and the user can try again.
void FaceScanTabbedControllerC::TogglePause()
{
    if (m_eScanState == SST_Running) {
        StopMeasurement();
        SetScanState(SST_Paused);
        GUI::ShowStatus(M_SCAN_PAUSED);
    } else if (m_eScanState == SST_Paused) {
        if (!TPI::Sensor()->IsAvailable()) {
            GUI::ShowError(M_SCAN_INSTRUMENT_OFF, MSG_InstrumentOff);
            return;
        }
        // Running has to be set before the shot: it activates the scan's measuring configuration.
        SetScanState(SST_Running);
        // The shot that the pause interrupted is taken again, under the same id.
        MeasureCurrentPoint();
    }
    SetKeys();
}

// Handles a missing instrument like a pause by the user. The grid stays at its point and no count
// changes, so resuming measures that point again.
void FaceScanTabbedControllerC::PauseForInstrument()
{
    StopMeasurement();
    SetScanState(SST_Paused);
    SetKeys();
    GUI::ShowError(M_SCAN_INSTRUMENT_OFF, MSG_InstrumentOff);
}

// Watches for the power going off while the scan runs. In other states there is no shot to wait
// for.
void FaceScanTabbedControllerC::OnSensorEvent(int nCode, int nValue)
{
    // The instrument reports nothing more of a shot that it was switched off in.
    if (nCode == TPI::SensorC::EV_PowerChanged && nValue == 0 && m_eScanState == SST_Running)
        PauseForInstrument();
}

// Ends the run for good, at the user's request or after an error that a further shot would not
// cure. TogglePause does not leave the stopped state again.
void FaceScanTabbedControllerC::StopScan()
{
    StopMeasurement();
    SetScanState(SST_Stopped);
    GUI::ShowStatus(M_SCAN_STOPPED);
    SetKeys();
}

// Aims at the grid's current point and starts turning, measuring and storing in this order. It
// does not advance the grid, which makes it fit for first shots, repeats and resumed shots alike.
void FaceScanTabbedControllerC::MeasureCurrentPoint()
{
    ScanPointC oPoint;
    // Cleared before each shot, so that the end of this one is not judged by the result of the
    // last.
    m_eOutcome = OUT_None;
    // Without a point or without a started shot no end of measurement would follow to carry the
    // run on, so it is stopped here.
    if (!m_oModel.GetScanGrid().GetCurrentPoint(oPoint) ||
        !MeasTargetPoint({STEP_TurnFace1, STEP_Distance, STEP_Store}, oPoint.dHz, oPoint.dV))
        StopScan();
}

bool FaceScanTabbedControllerC::CheckMeasurement()
{
    if (!MeasurementC::CheckMeasurement())
        return false;
    // A surface has no plane to be off.
    if (m_oModel.GetScanGrid().IsSurface()) {
        m_eOutcome = OUT_Accepted;
        return true;
    }
    // The deltas are brought up to date with this shot first, because GetDelta reads the current
    // ones.
    m_oModel.UpdateCurrentDeltas(m_oModel.GetTpsSurveyModel().GetPosition());
    const std::optional<double> oDistance = m_oModel.GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current);
    const ConfigModelC* poConfig = GetLastUsedConfigModel();
    // Without a configuration the limit is 0, so just points exactly on the plane pass.
    const double dLimit = poConfig ? poConfig->m_dFaceScanDist : 0.0;
    // A shot that meets something before or behind the plane is no point of it; the limit itself is still one.
    if (!oDistance || std::fabs(*oDistance) > dLimit) {
        m_eOutcome = OUT_Rejected;
        return false;
    }
    m_eOutcome = OUT_Accepted;
    return true;
}

// Stores the shot under the survey model's id and then hands the model the next one. If ids count
// up by one from P1, the first point is P1 and the model gets P2; a skipped point then moves the
// run's id to P3 while the model keeps P2. The next point is stored as P2, and after it the model
// holds P4.
bool FaceScanTabbedControllerC::Store()
{
    // Skipped points count as well, so after 10 stored and 2 skipped points this one is number 13.
    const unsigned nCounter = m_nScanned + m_nRejected + 1;
    const SDI::PositionC oPosition = m_oModel.GetTpsSurveyModel().GetPosition();
    const RefPlaneModelC::DeltasC oDeltas = m_oModel.ComputeDeltasOf(oPosition);
    // The ids move on with every grid point that is left behind; the point takes the one in hand.
    m_strIncrementerId = IncrementBy(m_strIncrementerId, m_oModel.GetScanSettings().ulPtIdInc);
    const bool bSurface = m_oModel.GetScanGrid().IsSurface();
    // Kept for the test helper, as the model already holds the next id when the helper is called.
    const StringC strPointId = m_oModel.GetTpsSurveyModel().GetPointId();
    // Storing resets the measurement.
    const SDI::TPSMeasDataC oMeas = m_oModel.GetTpsSurveyModel().GetMeasurement();
    ScanPointC oGridPoint;
    const bool bHasGridPoint = m_oModel.GetScanGrid().GetCurrentPoint(oGridPoint);
    ODM::UniqueIdT nStoredId = 0;
    // The callback works on the point being stored. On a surface it notes just the id; on a plane
    // it also writes the counter and those deltas that could be computed, leaving the other fields
    // unset.
    const bool bStored = StorePoint([&](const ODM::PointRefC& oPoint) {
        nStoredId = oPoint.GetUniqueId();
        if (bSurface)
            return true;
        ScanningPntsResultAccessorC oRecord(oPoint);
        oRecord.SetCounter(nCounter);
        if (oDeltas.oDistance)
            oRecord.SetDeltaDFromPlane(*oDeltas.oDistance);
        if (oDeltas.oHeight)
            oRecord.SetDeltaHtFromPlane(*oDeltas.oHeight);
        if (oDeltas.oLocal) {
            oRecord.SetXCoordinate(oDeltas.oLocal->GetX());
            oRecord.SetYCoordinate(oDeltas.oLocal->GetY());
            oRecord.SetZCoordinate(oDeltas.oLocal->GetZ());
        }
        return true;
    });
    // Has to follow the storing, or the point would be stored under its successor's id. It is done
    // after a failed store too.
    m_oModel.GetTpsSurveyModel().SetPointId(m_strIncrementerId);
    m_eOutcome = bStored ? OUT_Stored : OUT_StoreFailed;
    if (bStored) {
        ++m_nScanned;
        m_anStoredIds.push_back(nStoredId);
        if (m_poIntTestHelper && bHasGridPoint)
            m_poIntTestHelper->ProcessScanPoint(strPointId, oMeas, oPosition, oGridPoint.nColumn, oGridPoint.nRow);
        CountsChanged();
    }
    return bStored;
}

// A failure counts if nothing else has been decided. A shot that CheckMeasurement rejected, or one
// that could not be stored, keeps its own outcome and is not repeated as a failed one.
void FaceScanTabbedControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent == ME_Failed && m_eOutcome == OUT_None)
        m_eOutcome = OUT_Failed;
}

// Decides how the run goes on after each shot. While paused or stopped it does nothing, so the end
// of an interrupted shot neither counts nor starts another.
void FaceScanTabbedControllerC::OnMeasurementEnded()
{
    if (m_eScanState != SST_Running)
        return;
    switch (m_eOutcome) {
    // The repeats are counted per grid point, so a stored point gives the next one its full number
    // again.
    case OUT_Stored: m_nRetryCount = 0; break;
    case OUT_StoreFailed: StopScan(); return;
    case OUT_Failed:
        // A shot that failed for want of an instrument is no skipped point.
        if (!TPI::Sensor()->IsAvailable()) {
            PauseForInstrument();
            return;
        }
        // The first failure raises the count to 1 and the second to 2, each with another shot; the
        // third one skips the point.
        if (m_nRetryCount < MAX_RETRIES) {
            ++m_nRetryCount;
            MeasureCurrentPoint();
            return;
        }
        m_nRetryCount = 0;
        [[fallthrough]];
    // A rejected shot did measure something, so it is skipped at once without a repeat.
    case OUT_Rejected:
        ++m_nRejected;
        CountsChanged();
        // A skipped point moves the ids on too, but the next point is stored under the id in hand.
        m_strIncrementerId = IncrementBy(m_strIncrementerId, m_oModel.GetScanSettings().ulPtIdInc);
        break;
    // The shot ended without being stored, rejected or failed, so the same grid point is measured
    // again.
    default: MeasureCurrentPoint(); return;
    }
    if (AdvanceToNextPoint())
        MeasureCurrentPoint();
}

namespace {

// Brings a direction into the range from 0 up to a full circle. The two full circles added keep
// the argument of fmod positive for angles above -4 pi, as fmod keeps the sign: -0.5 becomes about
// 5.783.
double WrapHz(double dHz)
{
    return std::fmod(dHz + 4 * std::numbers::pi, 2 * std::numbers::pi);
}

/// The two corners of a rectangle on the plane: in the plane, in the job, and as seen from the instrument.
void WritePlaneRectangle(ScanningInfoAccessorC& oInfo, const std::vector<GMP::Point3DC>& aoCorners,
                         const REP_PlaneC& oPlane, const SDI::SetupDataC& oSetup)
{
    // Takes two corners at most, matching the two sets of perimeter fields.
    for (std::size_t i = 0; i < aoCorners.size() && i < 2; ++i) {
        GMP::Point3DC oJob = aoCorners[i];
        ScanPointC oDirection;
        // If one of the conversions fails, the fields of this corner stay unset as a whole, and
        // the other corner is still written.
        if (!oPlane.TransformToJob(oJob) || !PlaneCoordsToHzV(aoCorners[i], oPlane, oSetup, oDirection))
            continue;
        // The order ties the indexes to the setters below: 0 to 2 in the plane, 3 to 5 in the job,
        // 6 and 7 the direction.
        const double adValues[] = {aoCorners[i].GetX(), aoCorners[i].GetY(), aoCorners[i].GetZ(), oJob.GetX(),
                                   oJob.GetY(),         oJob.GetZ(),         oDirection.dHz,      oDirection.dV};
        if (i == 0) {
            oInfo.SetPerimeter1X(adValues[0]);
            oInfo.SetPerimeter1Y(adValues[1]);
            oInfo.SetPerimeter1Z(adValues[2]);
            oInfo.SetPerimeter1E(adValues[3]);
            oInfo.SetPerimeter1N(adValues[4]);
            oInfo.SetPerimeter1H(adValues[5]);
            oInfo.SetPerimeter1HzAngle(adValues[6]);
            oInfo.SetPerimeter1VAngle(adValues[7]);
        } else {
            oInfo.SetPerimeter2X(adValues[0]);
            oInfo.SetPerimeter2Y(adValues[1]);
            oInfo.SetPerimeter2Z(adValues[2]);
            oInfo.SetPerimeter2E(adValues[3]);
            oInfo.SetPerimeter2N(adValues[4]);
            oInfo.SetPerimeter2H(adValues[5]);
            oInfo.SetPerimeter2HzAngle(adValues[6]);
            oInfo.SetPerimeter2VAngle(adValues[7]);
        }
    }
}

/// Each corner of a polygon on a record "Polygon point" of the run, numbered from 1 in the order of the area.
void WritePolygonCorners(const ODM::ApplicationRefC& oRecord, const std::vector<GMP::Point3DC>& aoCorners,
                         const REP_PlaneC* poPlane)
{
    // Each corner gets a record of its own, owned by the run's record, since the number of corners
    // is open.
    for (std::size_t i = 0; i < aoCorners.size(); ++i) {
        ODM::DbFreeRecordC oData;
        oData.oOwner = oRecord;
        oData.strCode = "Polygon point";
        PolygonPerimeterPntAccessorC oCorner(oRecord.GetDatabase().Add(oData));
        oCorner.SetPerimeterPntCounter(static_cast<std::uint32_t>(i + 1));
        // No plane means a surface scan, whose corners carry the horizontal angle in X and the
        // vertical angle in Z.
        if (!poPlane) {
            oCorner.SetPerimeterHzAngle(WrapHz(aoCorners[i].GetX()));
            oCorner.SetPerimeterVAngle(aoCorners[i].GetZ());
            continue;
        }
        oCorner.SetPerimeterX(aoCorners[i].GetX());
        oCorner.SetPerimeterY(aoCorners[i].GetY());
        oCorner.SetPerimeterZ(aoCorners[i].GetZ());
        // VERIFY passes the result on, so the job coordinates are written after a successful
        // transformation; the plane coordinates above stay in either case.
        if (GMP::Point3DC oJob = aoCorners[i]; VERIFY(poPlane->TransformToJob(oJob))) {
            oCorner.SetPerimeterE(oJob.GetX());
            oCorner.SetPerimeterN(oJob.GetY());
            oCorner.SetPerimeterH(oJob.GetZ());
        }
    }
}

} // namespace

// Writes the summary of the run in a single write to the job. It runs from OnLeave, after the last
// point, so the counts are final.
void FaceScanTabbedControllerC::StoreScanningInfo(const ODM::ApplicationRefC& oRecord) const
{
    const REP_PlaneC& oPlane = m_oModel.GetPlane();
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const ScanArchiveDataC& oSettings = m_oModel.GetScanSettings();
    const std::vector<GMP::Point3DC>& aoCorners = m_oModel.GetScanGrid().GetCorners();
    const bool bSurface = m_oModel.GetScanGrid().IsSurface();
    // Two corners mean a rectangle, as a polygon cannot be ended with fewer than three.
    const bool bRectangle = aoCorners.size() == 2;
    QAF::WriteToJob([&] {
        ScanningInfoAccessorC oInfo(oRecord);
        oInfo.SetScannedPntsCount(m_nScanned);
        oInfo.SetSkippedPntsCount(m_nRejected);
        if (!bRectangle)
            WritePolygonCorners(oRecord, aoCorners, bSurface ? nullptr : &oPlane);
        if (bSurface) {
            // The spacings as angles, and as the distances that they span at the range.
            oInfo.SetSpacingHzAngle(oSettings.dSurfaceSpacing1);
            oInfo.SetSpacingVAngle(oSettings.dSurfaceSpacing2);
            oInfo.SetSpacingDistRange(oSettings.dDistBasedRange);
            // The same formula as in the set-up dialogue: 0.01 rad at a range of 50 spans about
            // 0.5.
            oInfo.SetSpacingDistHz(std::tan(oSettings.dSurfaceSpacing1 / 2.0) * oSettings.dDistBasedRange * 2.0);
            oInfo.SetSpacingDistV(std::tan(oSettings.dSurfaceSpacing2 / 2.0) * oSettings.dDistBasedRange * 2.0);
            if (bRectangle) {
                oInfo.SetPerimeter1HzAngle(WrapHz(aoCorners[0].GetX()));
                oInfo.SetPerimeter1VAngle(aoCorners[0].GetZ());
                oInfo.SetPerimeter2HzAngle(WrapHz(aoCorners[1].GetX()));
                oInfo.SetPerimeter2VAngle(aoCorners[1].GetZ());
            }
            // Leaves the lambda, not the method; the plane fields below do not apply to a surface.
            return;
        }
        oInfo.SetGridHzX(oSettings.dPlaneSpacing1);
        oInfo.SetGridUpZ(oSettings.dPlaneSpacing2);
        if (bRectangle)
            WritePlaneRectangle(oInfo, aoCorners, oPlane, oSetup);
    });
}

// Moves the grid on and tells whether there is a point to measure. At the end it finishes the run,
// and the caller must not start another shot.
bool FaceScanTabbedControllerC::AdvanceToNextPoint()
{
    if (m_oModel.GetScanGrid().Next())
        return true;
    SetScanState(SST_Finished);
    GUI::ShowStatus(M_SCAN_FINISHED);
    SetKeys();
    if (m_poIntTestHelper)
        GUI::ShowMessage(GUI::MK_Information, 0, m_poIntTestHelper->TraceStatistics(), GUI::MB_Ok);
    return false;
}

// Prepares instrument and job on entering the running state and undoes it on leaving that state,
// whichever state follows. Both halves hang on the change itself, so a call with the present state
// must do nothing, or the backups would be overwritten with the scan's own settings.
void FaceScanTabbedControllerC::SetScanState(ScanStateT eState)
{
    if (eState == m_eScanState)
        return;
    const ScanStateT eOld = m_eScanState;
    m_eScanState = eState;
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (eState == SST_Running) {
        m_oErrorHandler.SwitchOn();
        if (oJob) {
            // Read before it is overwritten, and again at each resume, so a level changed during a
            // pause is the one restored later.
            QAF::ReadFromJob([&] { m_strSecurityLevel = ODM::GetJobProperty(oJob, SECURITY_LEVEL); });
            QAF::WriteToJob([&] { ODM::SetJobProperty(oJob, SECURITY_LEVEL, LOW_SECURITY); });
        }
        // The backup is taken first, and the changes are made on a copy of it, so that the
        // configuration in use before the run can be activated again.
        VERIFY(m_oMeasConfigBackup.Get());
        TPI::MeasConfigC oConfig = m_oMeasConfigBackup;
        VERIFY(oConfig.SetEDMKind(SDI::TargetSettingsC::EK_RL));
        VERIFY(oConfig.SetEDMMode(m_oModel.GetScanSettings().eScanMeasMode == 1 ? SDI::TargetSettingsC::EM_Tracking
                                                                                : SDI::TargetSettingsC::EM_Standard));
        VERIFY(oConfig.Activate());
        // Remembered so that the pointer is switched on again afterwards just if it was on before.
        m_bLaserPointerWasOn = oSensor.IsLaserPointerOn();
        if (m_bLaserPointerWasOn)
            oSensor.DeactivateLaserPointer();
        if (eOld == SST_Paused) {
            // A pause before the first finished point lies ahead of the start time, so it must not
            // be taken off the elapsed time.
            if (m_nScanned + m_nRejected > 0)
                m_dPausedTime += UTL::ClockC::Now() - m_dPauseStart;
            Notify(SEV_Resumed);
        }
        return;
    }
    // From a pause to the stopped or finished state there is nothing to undo, because the pause
    // has already done it.
    if (eOld == SST_Running) {
        m_oErrorHandler.SwitchOff();
        if (oJob)
            QAF::WriteToJob([&] { ODM::RestoreJobProperty(oJob, SECURITY_LEVEL, m_strSecurityLevel); });
        VERIFY(m_oMeasConfigBackup.Activate());
        if (m_bLaserPointerWasOn)
            oSensor.ActivateLaserPointer();
    }
    // GetTimeLeft stands still at this moment, and the length of the pause is measured from it on
    // resuming.
    if (eState == SST_Paused)
        m_dPauseStart = UTL::ClockC::Now();
    // Sent last, so that observers find the new state and the restored settings.
    Notify(eState == SST_Paused ? SEV_Paused : eState == SST_Finished ? SEV_Finished : SEV_Stopped);
}

} // namespace REP::TPS
