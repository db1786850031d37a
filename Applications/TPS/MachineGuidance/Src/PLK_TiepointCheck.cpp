/*
 * Checks the station by measuring a known tie point and comparing the result with its stored
 * coordinates. Start turns the telescope to the computed direction; the sensor events then lead
 * through aiming, measuring and returning, and Finish restores the settings and calls m_fnDone.
 * The outcome is stored in the configuration object, where Start clears the previous one first.
 * DeriveTiePointFromSetup finds a suitable point from the newest set-up on the station, and
 * CompareTiepoint does the arithmetic without touching the instrument.
 */
#include "PLK_TiepointCheck.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "ODM_Point.hpp"
#include "ODM_Survey.hpp"
#include "PLK_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"

#include <cmath>

namespace PLK {

TiepointInfoC DeriveTiePointFromSetup(const ODM::DbDatabaseC& oMeasJob, const SDI::SetupDataC& oSetup)
{
    using MethodT = SDI::SetupDataC::MethodT;
    const MethodT eMethod = oSetup.eMethod;
    // A known backsight names its target in the set-up record; for these methods the target comes
    // from the first slot of the set-up's result. Other methods give no tie point.
    const bool bFromTarget = eMethod == MethodT::SM_Resection || eMethod == MethodT::SM_ResectionHelmert ||
                             eMethod == MethodT::SM_HeightTransfer || eMethod == MethodT::SM_LocalResection;
    if (!oMeasJob.IsOpen() || (eMethod != MethodT::SM_KnownBacksight && !bFromTarget))
        return {};
    TiepointInfoC oTiepoint;
    // The result leaves the lambda through the captured oTiepoint. A return inside ends only the
    // search, and the function then hands back whatever was found, possibly an empty tie point.
    QAF::ReadFromJob([&] {
        const ODM::SelectionC<ODM::ApplicationRefC> aoSetups = ODM::SelectSetupApplications(oMeasJob);
        // Counts down from the last entry: three set-ups are visited as 2, 1, 0, and with none the
        // body never runs. The test comes before the decrement takes effect, so the unsigned index
        // is not used after wrapping.
        for (std::size_t ulIndex = aoSetups.GetCount(); ulIndex-- > 0;) {
            const ODM::ApplicationRefC oApplication = aoSetups[ulIndex];
            const ODM::SetupRefC oSetupRef = oApplication.Get().oSetup;
            if (oSetupRef.IsNull())
                continue;
            const ODM::DbSetupC oRecord = oSetupRef.Get();
            if (oRecord.oStation.IsNull() || !oRecord.oStation.GetName().EqualsNoCase(oSetup.strStationId))
                continue;
            // Only the newest set-up on the station counts.
            ODM::PointRefC oTarget = oRecord.oBacksight;
            if (bFromTarget) {
                const ODM::SetupResultRefC oResult = ODM::FindSetupResult(oApplication);
                oTarget = oResult.IsNull() ? ODM::PointRefC() : oResult.Get().aoSlots[0].oBacksight;
            }
            if (oTarget.IsNull() || !oTarget.IsInDB())
                return;
            // Limits the sights to this set-up, since the same point may have been measured in
            // others with another reflector.
            ODM::PointFilterC oSights;
            oSights.strName = oTarget.GetName();
            oSights.oApplication = oApplication;
            for (const ODM::PointRefC& oSight : ODM::SelectPoints(oMeasJob, oSights))
                for (const ODM::MeasurementRefC& oMeasurement : ODM::SelectMeasurements(oSight)) {
                    const SDI::TPSMeasDataC oData = oMeasurement.Get().oData;
                    // The first measurement found supplies the reflector's height and constant. If
                    // the target has none, the tie point stays empty and older set-ups are not
                    // tried.
                    oTiepoint = {.nMode = TiepointInfoC::TM_FromSetup,
                                 .strPointId = oTarget.GetName(),
                                 .dReflectorHeight = oData.dReflectorHeight,
                                 .dReflectorConstant = oData.dReflectorConstant};
                    return;
                }
            return;
        }
    });
    return oTiepoint;
}

using TPI::Sensor;
using TPI::SensorC;

// The differences are measured minus known. With 0.03 east and 0.04 north the plan distance is
// 0.05, which still passes a tolerance of 0.05 because the limit itself is included.
TiepointCheckResultC CompareTiepoint(const SDI::PositionC& oMeasured, const SDI::PositionC& oKnown,
                                     std::optional<double> oComputedAzimuth, double dMeasuredAzimuth,
                                     double dPosTolerance, double dHgtTolerance, double dOriTolerance)
{
    TiepointCheckResultC oResult;
    const bool bComparable = oMeasured.HasPlan() && oKnown.HasPlan() && oMeasured.HasHeight() && oKnown.HasHeight();
    if (bComparable) {
        oResult.dEast = oMeasured.dEast - oKnown.dEast;
        oResult.dNorth = oMeasured.dNorth - oKnown.dNorth;
        oResult.dHeight = oMeasured.dHeight - oKnown.dHeight;
        const bool bWithin =
            std::hypot(oResult.dEast, oResult.dNorth) <= dPosTolerance && std::abs(oResult.dHeight) <= dHgtTolerance;
        oResult.nStatus = bWithin ? TiepointCheckResultC::TS_WithinTolerance : TiepointCheckResultC::TS_OutOfTolerance;
    }
    // Without a usable direction the status is TS_None, though differences already computed stay
    // in the result.
    if (!oComputedAzimuth || !std::isfinite(*oComputedAzimuth) || !std::isfinite(dMeasuredAzimuth)) {
        oResult.nStatus = TiepointCheckResultC::TS_None;
        return oResult;
    }
    oResult.dOrientation = MAT::AngleDifference(*oComputedAzimuth, dMeasuredAzimuth);
    // The orientation can only turn a pass into a failure; a good one never mends a position out
    // of tolerance.
    if (oResult.nStatus == TiepointCheckResultC::TS_WithinTolerance && std::abs(oResult.dOrientation) > dOriTolerance)
        oResult.nStatus = TiepointCheckResultC::TS_OutOfTolerance;
    return oResult;
}

TiepointCheckC::TiepointCheckC(ConfigModelC& oConfig, DoneT fnDone) : m_oConfig(oConfig), m_fnDone(std::move(fnDone)) {}

// Puts the settings back if a check is still under way, without calling m_fnDone.
TiepointCheckC::~TiepointCheckC()
{
    if (m_oSavedConfig)
        Sensor()->SetMeasConfig(*m_oSavedConfig);
}

void TiepointCheckC::SetTolerances(double dPosition, double dHeight, double dOrientation)
{
    m_dPosTolerance = dPosition;
    m_dHgtTolerance = dHeight;
    m_dOriTolerance = dOrientation;
}

// Reads the point from the data job on each call. Plan coordinates are required, while a missing
// height is left for the callers to handle.
std::optional<SDI::PositionC> TiepointCheckC::LoadTiepoint() const
{
    const TiepointInfoC& oTiepoint = m_oConfig.GetTiepoint();
    if (oTiepoint.nMode == TiepointInfoC::TM_None || oTiepoint.strPointId.IsEmpty())
        return std::nullopt;
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DataJob);
    if (!oJob.IsOpen())
        return std::nullopt;
    const ODM::PointRefC oPoint = ODM::FindPoint(oJob, oTiepoint.strPointId);
    if (!oPoint)
        return std::nullopt;
    const SDI::PositionC oPosition = oPoint.GetGridPosition();
    if (!oPosition.HasPlan())
        return std::nullopt;
    return oPosition;
}

// An early false leaves the instrument alone and does not call m_fnDone. If the turn cannot start,
// Finish runs first, so m_fnDone has been called by the time false is returned.
bool TiepointCheckC::Start(bool bUseGivenTolerances)
{
    if (IsRunning())
        return false;
    m_bUseGivenTolerances = bUseGivenTolerances;
    m_oConfig.SetTiepointCheckResult({});
    const std::optional<SDI::PositionC> oTiepoint = LoadTiepoint();
    const SDI::SetupDataC& oSetup = Sensor()->GetSetup();
    if (!oTiepoint || !oSetup.oStation.HasPlan())
        return false;

    m_oSavedConfig = Sensor()->GetMeasConfig();
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eEdmMode = SDI::TargetSettingsC::EM_Standard;
    const TiepointInfoC& oInfo = m_oConfig.GetTiepoint();
    // Only a tie point taken from the set-up brings its own reflector; otherwise the instrument's
    // current reflector values apply.
    if (oInfo.nMode == TiepointInfoC::TM_FromSetup) {
        oConfig.dReflectorHeight = oInfo.dReflectorHeight;
        oConfig.dReflectorConstant = oInfo.dReflectorConstant;
    }
    Sensor()->SetMeasConfig(oConfig);

    const SDI::TPSMeasDataC oAngles = Sensor()->GetAngles();
    if (oAngles.HasAngles()) {
        // ReturnToOrigin turns the telescope back to these angles.
        m_dAngleHzOrigin = oAngles.dHz;
        m_dAngleVOrigin = oAngles.dV;
    }
    // From the trunnion axis to the prism on the tie point.
    const double dToEast = oTiepoint->dEast - oSetup.oStation.dEast;
    const double dToNorth = oTiepoint->dNorth - oSetup.oStation.dNorth;
    const double dStationHeight = oSetup.oStation.HasHeight() ? oSetup.oStation.dHeight + oSetup.dInstrumentHeight : 0;
    // The reflector height is read after the settings were changed above, so it is the one used
    // for this check. A tie point without height gets the station's value, which makes the sight
    // horizontal.
    const double dTargetHeight =
        oTiepoint->HasHeight() ? oTiepoint->dHeight + Sensor()->GetMeasConfig().dReflectorHeight : dStationHeight;
    const double dHorizontal = std::hypot(dToEast, dToNorth);
    m_oSensorObserver.Attach(Sensor()->GetSubject());
    // The step is set before the turn starts, so that its end event meets CS_Aiming and not
    // CS_Idle.
    m_eStep = CS_Aiming;
    m_oBusy.emplace();
    // East before north gives the azimuth clockwise from north: 10 east and 0 north is a quarter
    // circle. The second angle is counted from the zenith: 50 away and level gives 90 degrees, 50
    // away and 50 higher gives 45. A distance of zero has no direction, and the negated test also
    // catches a value that is not a number.
    if (!(dHorizontal > 0.0) || !Sensor()->StartTurn(oSetup.ToHz(std::atan2(dToEast, dToNorth)),
                                                     std::atan2(dHorizontal, dTargetHeight - dStationHeight))) {
        Finish();
        return false;
    }
    return true;
}

void TiepointCheckC::OnSensorEvent(int nCode, int nValue)
{
    // The same event means different things in different steps: EV_TurnDone starts the distance
    // while aiming, but ends the check while returning.
    switch (m_eStep) {
    case CS_Aiming:
        if (nCode == SensorC::EV_TurnDone) {
            m_eStep = CS_Measuring;
            if (!Sensor()->StartDistance())
                ReturnToOrigin();
        } else if (nCode == SensorC::EV_Failed) {
            ReportFailure(nValue);
        }
        return;
    case CS_Measuring:
        if (nCode == SensorC::EV_DistanceDone) {
            // The telescope goes back whether or not a result could be stored.
            ComputeResult(nValue);
            ReturnToOrigin();
        } else if (nCode == SensorC::EV_Failed) {
            ReportFailure(nValue);
        }
        return;
    case CS_Returning:
        // A failed return turn ends the check too; otherwise it would wait in this step for good.
        if (nCode == SensorC::EV_TurnDone || nCode == SensorC::EV_Failed)
            Finish();
        return;
    case CS_Idle: return;
    }
}

void TiepointCheckC::ReportFailure(int nError)
{
    TRACE_DETAIL("Tie-point check failed with instrument error %d\n", nError);
    // The telescope turns back first, so that the surveyor reads the message with the instrument where it was.
    ReturnToOrigin();
    if (!m_bShowMessages)
        return;
    if (nError == TPI::ERR_NoPrism)
        GUI::ShowError(M_NO_TIEPOINT_PRISM, MSG_NoTiepointPrism);
    else
        QTF::MeasErrorHandlerC().HandleError(nError, QTF::MeasErrorHandlerC::EK_Error, 0);
}

void TiepointCheckC::ComputeResult(int nHandle)
{
    const std::optional<SDI::TPSMeasDataC> oMeas = Sensor()->GetMeasurement(nHandle);
    const std::optional<SDI::PositionC> oTiepoint = LoadTiepoint();
    // Returning here keeps the empty result that Start stored. The horizontal angle is tested by
    // its own flag, as the orientation depends on it.
    if (!oMeas || !oTiepoint || !oMeas->HasDistance() || (oMeas->uFlags & SDI::TPSMeasDataC::MF_Hz) == 0)
        return;
    const SDI::SetupDataC& oSetup = Sensor()->GetSetup();
    const SDI::PositionC oMeasured = Sensor()->GetPoint(*oMeas);
    std::optional<double> oAzimuth;
    const double dToEast = oTiepoint->dEast - oSetup.oStation.dEast;
    const double dToNorth = oTiepoint->dNorth - oSetup.oStation.dNorth;
    // If station and tie point coincide, the azimuth stays empty and CompareTiepoint answers
    // TS_None. West of north atan2 is negative, such as minus 90 degrees due west, hence the
    // wrapping.
    if (std::hypot(dToEast, dToNorth) > 0.0)
        oAzimuth = MAT::WrapAngle(std::atan2(dToEast, dToNorth));
    const bool bGiven = m_bUseGivenTolerances;
    m_oConfig.SetTiepointCheckResult(CompareTiepoint(oMeasured, *oTiepoint, oAzimuth, oSetup.ToBearing(oMeas->dHz),
                                                     bGiven ? m_dPosTolerance : m_oConfig.m_dTiepointPosTolerance,
                                                     bGiven ? m_dHgtTolerance : m_oConfig.m_dTiepointHgtTolerance,
                                                     bGiven ? m_dOriTolerance : m_oConfig.m_dTiepointOriTolerance));
}

void TiepointCheckC::ReturnToOrigin()
{
    // A second call while returning or idle must not start another turn or finish twice.
    if (m_eStep == CS_Returning || m_eStep == CS_Idle)
        return;
    Sensor()->Stop();
    m_eStep = CS_Returning;
    if (!Sensor()->StartTurn(m_dAngleHzOrigin, m_dAngleVOrigin))
        Finish();
}

void TiepointCheckC::Finish()
{
    // The callback comes last, so that it finds the check idle, the observer detached and the
    // surveyor's settings back in the instrument.
    m_oSensorObserver.DetachAll();
    m_eStep = CS_Idle;
    m_oBusy.reset();
    if (m_oSavedConfig)
        Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    if (m_fnDone)
        m_fnDone();
}

} // namespace PLK
