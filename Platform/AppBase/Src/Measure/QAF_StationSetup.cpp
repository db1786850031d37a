/*
 * Puts the total station on a typed or known station and orients it by its old orientation, a
 * typed bearing or a sight to a known point. F1 gives the sensor a provisional set-up and starts
 * the measurement. Store then works out the orientation, writes the records to the measurement job
 * and gives the sensor the final set-up. When the measurement is done, OnTargetPointMeasFinished
 * closes the dialog and announces the new station. Throughout, m_oSetup holds the set-up in the
 * making and m_oPrevious the one found at the start.
 */
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_KnownPoint.hpp"
#include "Measure/QAF_SurveyRecords.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "ODM_JobRange.hpp"
#include "QAF_SurveyTexts.hpp"
#include "SDI_Survey.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Events.hpp"
#include "Start/QAF_Platform.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

namespace QAF {

using namespace SurveyTexts;
using SDI::SetupDataC;

namespace {

constexpr int CTL_MeasStart = 0;
constexpr int DLG_Station = 0;
constexpr const char* APPLICATION_RECORD = "ApplSetup";
constexpr double MAX_INSTRUMENT_HEIGHT = 999.0;
/// A backsight whose distance misses its coordinates by more than this may be the wrong point.
constexpr double BACKSIGHT_TOLERANCE = 0.05;

/// Puts the total station on a point and orients it. The instrument keeps its old set-up unless all goes well.
class StationSetupControllerC : public GUI::ControllerC, private QTF::MeasurementC {
public:
    // This controller checks for a measurement job and an available instrument, both of which the
    // code below uses without asking again.
    StationSetupControllerC() { AddGuardController(CTL_MeasStart, CreateMeasStartController()); }

protected:
    void OnInitialize() override;
    void OnEnter() override { ActivateMeasurement(); }
    void OnLeave(int nExitCode) override;
    void OnF1Pressed() override;

    void SetMeasKeys(int nState) override;
    bool Store() override;
    void OnTargetPointMeasFinished(MeasStatusT eStatus) override;

private:
    enum LineT { ID_Station, ID_East, ID_North, ID_Height, ID_Method, ID_Bearing, ID_Backsight, ID_Reflector };

    // Needs an active dialog that holds the line, as both pointers are used unchecked.
    GUI::ComboLineCtrlC& Line(LineT eLine) const { return *GetActiveDialog()->GetLine(eLine); }
    void TakeKnownStation();
    void ShowMethodLines();
    bool FindBacksight();
    bool OrientToBacksight();
    void WriteRecords() const;
    void WriteBacksight(const ODM::ApplicationRefC& oApplication, const ODM::PointRefC& oBacksight) const;
    void Restore() const;

    // Read at construction, before anything here changes the sensor. It must stay declared ahead
    // of m_oSetup, which is initialised from it.
    const SetupDataC m_oPrevious = TPI::Sensor()->GetSetup();
    SetupDataC m_oSetup = m_oPrevious;
    // SM_None means here that the orientation is kept; the set-up itself gets another method in
    // OnF1Pressed.
    SetupDataC::MethodT m_eMethod = SetupDataC::SM_None;
    KnownPointC m_oBacksight;
    // From the station to the backsight by coordinates. FindBacksight fills it; the orientation
    // and the residuals are computed from it.
    MAT::InverseC m_oToBacksight;
    bool m_bStored = false;
};

void StationSetupControllerC::OnInitialize()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Station, T_STATION);
    const auto fnCoordinate = [&](LineT eLine, const UTL::TextC& oLabel, double& dValue) {
        oDialog.AddLine(eLine, IC_Distance, oLabel).Range(-ODM::JOB_RANGE, ODM::JOB_RANGE).Required().Bind(dValue);
    };
    oDialog.AddLine(ID_Station, IC_String, P_STATION_ID)
        .MaxChars(ODM::DbPointC::MAX_ID_SIZE)
        .Required()
        .Bind(m_oSetup.strStationId)
        .OnChange([this] { TakeKnownStation(); });
    fnCoordinate(ID_East, P_EASTING, m_oSetup.oStation.dEast);
    fnCoordinate(ID_North, P_NORTHING, m_oSetup.oStation.dNorth);
    fnCoordinate(ID_Height, P_HEIGHT, m_oSetup.oStation.dHeight);
    oDialog.AddLine(IC_Distance, P_INSTRUMENT_HEIGHT)
        .Range(-MAX_INSTRUMENT_HEIGHT, MAX_INSTRUMENT_HEIGHT)
        .Bind(m_oSetup.dInstrumentHeight);
    oDialog
        .AddChoice(ID_Method, P_ORIENTATION,
                   {{V_KEEP_ORIENTATION, SetupDataC::SM_None},
                    {V_KNOWN_BEARING, SetupDataC::SM_KnownAzimuth},
                    {V_KNOWN_BACKSIGHT, SetupDataC::SM_KnownBacksight}})
        .Bind(m_eMethod)
        .OnChange([this] { ShowMethodLines(); });
    oDialog.AddLine(ID_Bearing, IC_Direction, P_BEARING).Required();
    oDialog.AddLine(ID_Backsight, IC_String, P_BACKSIGHT_ID).MaxChars(ODM::DbPointC::MAX_ID_SIZE).Required();
    // This line works on the survey model and not on m_oSetup: the reflector height belongs to the
    // sight, not to the station.
    AddStockLine(oDialog, SMC_TYP_ReflectorHeight, GetSurveyModel(), ID_Reflector);
    // Later calls come only from a change of the method, so the first state has to be set here.
    ShowMethodLines();
}

void StationSetupControllerC::OnLeave(int /*nExitCode*/)
{
    DeactivateMeasurement();
    Restore();
}

void StationSetupControllerC::SetMeasKeys(int /*nState*/)
{
    SetKey(FK_F1, K_SET_STATION);
    // No second measurement can be started with the key while one is running.
    EnableKey(FK_F1, !IsBusy());
}

void StationSetupControllerC::TakeKnownStation()
{
    const std::optional<KnownPointC> oKnown = FindKnownPoint(Line(ID_Station).GetString());
    // An id that is not known is no error: it names a new station, and the coordinates in the
    // lines stay.
    if (!oKnown)
        return;
    Line(ID_East).SetValue(oKnown->oGridPosition.dEast);
    Line(ID_North).SetValue(oKnown->oGridPosition.dNorth);
    Line(ID_Height).SetValue(oKnown->oGridPosition.GetHeight());
}

void StationSetupControllerC::ShowMethodLines()
{
    const int nMethod = Line(ID_Method).GetSelectedId();
    Line(ID_Bearing).SetVisible(nMethod == SetupDataC::SM_KnownAzimuth);
    Line(ID_Backsight).SetVisible(nMethod == SetupDataC::SM_KnownBacksight);
    Line(ID_Reflector).SetVisible(nMethod == SetupDataC::SM_KnownBacksight);
    GetActiveDialog()->SetInfoText(nMethod == SetupDataC::SM_None           ? StringC()
                                   : nMethod == SetupDataC::SM_KnownAzimuth ? StringC(M_AIM_AT_BEARING)
                                                                            : StringC(M_AIM_AT_BACKSIGHT));
}

void StationSetupControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    const SDI::PositionC& oTyped = m_oSetup.oStation;
    // m_oSetup began as a copy of the previous set-up, so the position is made anew from the three
    // numbers and keeps nothing else of the old station.
    m_oSetup.oStation = SDI::PositionC::FromEastNorth(oTyped.dEast, oTyped.dNorth, oTyped.dHeight);
    // A repeated F1 starts from the instrument's old orientation again, not from one that an
    // earlier attempt computed.
    m_oSetup.dOrientation = m_oPrevious.dOrientation;
    // A kept orientation is filed as a known azimuth. Store looks at m_eMethod instead, which is
    // still SM_None, and so leaves the orientation alone.
    m_oSetup.eMethod = m_eMethod == SetupDataC::SM_None ? SetupDataC::SM_KnownAzimuth : m_eMethod;
    m_oSetup.dTime = UTL::ClockC::Now();
    // Typed or oriented here, the station has no accuracy of a computation.
    m_oSetup.dPlanAccuracy = 0.0;
    m_oSetup.dHeightAccuracy = 0.0;

    const bool bBacksight = m_eMethod == SetupDataC::SM_KnownBacksight;
    // The backsight is looked up first, so the sensor is not touched when it is missing. The
    // sensor needs the new station before the measurement that follows.
    if ((bBacksight && !FindBacksight()) || !TPI::Sensor()->SetSetup(m_oSetup))
        return;
    // A backsight needs a full measurement with a distance. The other methods need none and go
    // straight to the store step.
    if (bBacksight)
        MeasureAndStore();
    else
        MeasTargetPoint({STEP_Store});
}

bool StationSetupControllerC::FindBacksight()
{
    const std::optional<KnownPointC> oKnown = RequireKnownPoint(Line(ID_Backsight).GetString());
    if (!oKnown)
        return false;
    m_oBacksight = *oKnown;
    // Uses the station in m_oSetup, which must be complete by now. Two points at the same plan
    // position have no bearing between them and cannot orient the instrument.
    m_oToBacksight = SDI::ComputeInverse(m_oSetup.oStation, m_oBacksight.oGridPosition);
    if (!m_oToBacksight.HasBearing())
        GUI::ShowError(M_BACKSIGHT_ON_STATION);
    return m_oToBacksight.HasBearing();
}

bool StationSetupControllerC::OrientToBacksight()
{
    // The bearing may only be compared with a reading of face 1, as a reading in the other face is
    // half a circle away.
    const SDI::TPSMeasDataC oMeas = GetSurveyModel()->GetMeasurement().InFace1();
    m_oSetup.dOrientation = MAT::WrapAngle(m_oToBacksight.dBearing - oMeas.dHz);
    const double dMisfit = std::abs(m_oToBacksight.dHorizontalDistance - oMeas.dHorizDist);
    // With 100.00 by coordinates and 100.03 measured, the misfit of 0.03 passes without a
    // question. At 100.08 the user decides, and a refusal ends Store before anything is written.
    return dMisfit <= BACKSIGHT_TOLERANCE ||
           GUI::Ask(UTL::Format(M_BACKSIGHT_MISFIT, Line(ID_Backsight).GetString(), UTL::FormatDistance(dMisfit)));
}

bool StationSetupControllerC::Store()
{
    // The instrument must be aimed along the bearing at this moment. A bearing of 100 degrees at a
    // circle reading of 30 gives an orientation of 70; a reading of 130 gives -30, which is then
    // wrapped.
    if (m_eMethod == SetupDataC::SM_KnownAzimuth)
        m_oSetup.dOrientation = MAT::WrapAngle(Line(ID_Bearing).GetValue() - TPI::Sensor()->GetAngles().InFace1().dHz);
    if (m_eMethod == SetupDataC::SM_KnownBacksight && !OrientToBacksight())
        return false;
    // The sensor gets the final set-up only after the records are written.
    m_bStored = WriteToJob([this] { WriteRecords(); }) && TPI::Sensor()->SetSetup(m_oSetup);
    return m_bStored;
}

void StationSetupControllerC::WriteRecords() const
{
    const ODM::DbDatabaseC oJob = GetMeasJob();
    ODM::PointRefC oBacksight;
    if (m_eMethod == SetupDataC::SM_KnownBacksight) {
        const ODM::PointRefC& oKnown = m_oBacksight.oPoint;
        // A point found in another job is copied, so that the records refer to a point of their
        // own job.
        oBacksight = oKnown.IsInDB(oJob) ? oKnown : ODM::CopyTechPoint(oKnown, oJob, oKnown.GetName());
    }
    // Without a backsight the record is of the azimuth kind, for a typed bearing and a kept
    // orientation alike.
    const ODM::ApplicationRefC oApplication = oJob.Add(ODM::DbApplicationC{
        .strName = APPLICATION_RECORD,
        .nNumber = oBacksight ? ODM::DbApplicationC::AT_SetupKnownBacksight : ODM::DbApplicationC::AT_SetupAzimuth,
        .eSensor = SDI::SENSOR_Tps,
        .oSetup = AddSetup(oJob, m_oSetup, oBacksight)});
    if (oBacksight)
        WriteBacksight(oApplication, oBacksight);
}

/// The sight is kept as a record without coordinates, which does not compete with the known point.
void StationSetupControllerC::WriteBacksight(const ODM::ApplicationRefC& oApplication,
                                             const ODM::PointRefC& oBacksight) const
{
    const ODM::DbDatabaseC oJob = oApplication.GetDatabase();
    const SDI::TPSMeasDataC& oMeas = GetSurveyModel()->GetMeasurement();
    ODM::DbPointC oSight;
    oSight.strName = oBacksight.GetName();
    oSight.eClass = ODM::PC_AnglesOnly;
    oSight.eSource = ODM::PS_SetupFirst;
    oSight.oApplication = oApplication;
    AddMeasuredPoint(oJob, oSight, m_oSetup, oMeas);

    ODM::DbSetupResultC oResult;
    oResult.oApplication = oApplication;
    oResult.aoSlots[0] = {oBacksight, oBacksight};
    oResult.nBacksightCount = 1;
    oJob.Add(oResult);

    ODM::DbBacksightResultAccessorC oResiduals(oJob.Add(ODM::DbResultC{.oParent = oApplication, .oPoint = oBacksight}));
    // The orientation was computed from this very sight, so no direction residual is left.
    oResiduals.SetDeltaHz(0.0);
    // The residuals are coordinates minus measurement: 50.00 computed and 49.98 measured give
    // 0.02.
    oResiduals.SetDeltaHzDist(m_oToBacksight.dHorizontalDistance - oMeas.dHorizDist);
    oResiduals.SetDeltaHeight(m_oToBacksight.dHeightDifference - oMeas.dHeightDiff);
    oResiduals.SetUseKind("2d");
}

void StationSetupControllerC::OnTargetPointMeasFinished(MeasStatusT eStatus)
{
    if (eStatus != MEAS_Done)
        return Restore();
    Close(EC_KEY_CONT);
    GUI::ShowStatus(UTL::Format(M_STATION_SET, m_oSetup.strStationId));
    GetApplicationEvents().Notify(AE_ApplicationDone, STATION_SETUP_APPLICATION);
}

void StationSetupControllerC::Restore() const
{
    if (!m_bStored && TPI::Sensor()->GetSetup() == m_oSetup)
        TPI::Sensor()->SetSetup(m_oPrevious);
}

// The entry makes a new controller each time it is called, so that m_oPrevious is read from the
// sensor afresh.
HomeEntryC g_oStationEntry(CMD_STATION, T_STATION, RSC::PIC_TotalStation, []() -> std::unique_ptr<GUI::ControllerC> {
    return std::make_unique<StationSetupControllerC>();
});

} // namespace

} // namespace QAF
