/*
 * Connects the sets-of-angles model with the instrument and the measuring job: it prepares the
 * instrument for the next target, computes the aim at a known point, checks differences against
 * the tolerances and stores results. All stored results hang below one application record,
 * m_oApplRef, so CreateApplRecord has to succeed before anything can be stored or deleted. The
 * store methods first delete the earlier records of the same types and then write the reduced
 * values, both in one QAF::WriteToJob transaction. A callback that returns false undoes what it
 * has written, and the nested deletions rely on that.
 */
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Survey.hpp"
#include "Measure/QAF_SurveyRecords.hpp"
#include "ODM_Result.hpp"
#include "ODM_Survey.hpp"
#include "SOA_Model.hpp"
#include "SOA_ResultAccessors.hpp"
#include "SOA_Texts.hpp"
#include "SOA_Util.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SOA {
namespace {

constexpr const char* APPLICATION_RECORD = "ApplSets";
constexpr int MSG_ToleranceExceeded = 5907;
constexpr int MSG_PointExists = 9999;
constexpr int ANGLE_DECIMALS = 4;

/// The record flag of a result that the reduction did not use.
constexpr std::uint32_t RF_NotUsed = 2;

/// The factor by which a distance on the grid is longer than the one that the instrument measures: its projection,
/// height reduction and individual corrections.
double GetDistanceScale(const SDI::CorrectionDataC& oCorrection)
{
    // The three corrections are summed in parts per million. With -30, -10 and 50 ppm the sum is
    // 10 ppm and the scale 1.00001, so AimAtKnownPoint turns a grid distance of 1000 m into
    // 999.990 m.
    return 1.0 + (oCorrection.dProjectionPpm + oCorrection.dHeightReductionPpm + oCorrection.dIndividualPpm) * 1e-6;
}

/// The set-up that the instrument works under, as the job holds it; added if the job lacks it.
ODM::SetupRefC FindOrAddCurrentSetup(const ODM::DbDatabaseC& oJob)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // Only the last set-up in the job is compared. When the instrument returns to an earlier
    // set-up after another one was stored, the earlier one is added again rather than searched
    // for.
    if (const ODM::SetupRefC oLast = oJob.SelectAll<ODM::SetupRefC>().GetLast(); oLast && oLast.Get().oData == oSetup)
        return oLast;
    return QAF::AddSetup(oJob, oSetup);
}

/// The point of target and set in the job, or null.
ODM::PointRefC FindPoint(const ODM::DbDatabaseC& oJob, std::uint32_t ulUniqueId)
{
    // An id of 0 means that no point is stored, and it gives a null reference without a search in
    // the job. Callers have to test the reference before they use it.
    return ulUniqueId == 0 ? ODM::PointRefC() : oJob.Find<ODM::PointRefC>(ulUniqueId);
}

// Adds one result below the application record that refers to a point. The name comes from
// GetResultCode, which DeleteResult compares with as well, so a record added under another name
// would survive when results are replaced. The values themselves are filled in by the accessor
// that the caller puts around the returned reference.
ODM::ResultRefC AddResult(const ODM::DbDatabaseC& oJob, const ODM::ApplicationRefC& oAppl, const ODM::PointRefC& oPoint,
                          int nResultType, std::uint32_t nFlags = 0)
{
    return oJob.Add(ODM::DbResultC{.oParent = oAppl,
                                   .oPoint = oPoint,
                                   .strName = GetResultCode(nResultType),
                                   .nKind = nResultType,
                                   .nFlags = nFlags,
                                   .dTime = UTL::ClockC::Now()});
}

/// What one observation's results are stored as.
struct ObservationTablesC {
    int nResult, nAverage, nResidual;
};

// Chooses the three result types for one kind of observation. Distances are answered after the
// switch, so each path returns a value.
ObservationTablesC GetTables(ObservationT eKind)
{
    switch (eKind) {
    case OBS_HorizAngle: return {RT_HzSetResult, RT_HzSetMean, RT_HzSetResidual};
    case OBS_VertAngle: return {RT_VSetResult, RT_VSetMean, RT_VSetResidual};
    case OBS_SlopeDist: break;
    }
    return {RT_DistSetResult, RT_DistSetMean, RT_DistSetResidual};
}

// Bundles the accessor classes of one kind of observation into a single template argument, so that
// WriteRecords is written once for directions, vertical angles and distances. The order is result,
// average, residual.
template <class ResultT, class AverageT, class ResidualT>
struct AccessorsC {
    using ResultAccessorT = ResultT;
    using AverageAccessorT = AverageT;
    using ResidualAccessorT = ResidualT;
};

// Writes three groups of records: deviations, target averages and residuals. It expects to run
// inside a QAF::WriteToJob callback, as its callers arrange, so that a failure cannot leave only
// some of the groups. A record whose point is not found is passed over and does not count as a
// failure.
template <class AccessorsT>
void WriteRecords(const SetsModelC& oModel, ObservationT eKind, const ODM::DbDatabaseC& oJob,
                  const ODM::ApplicationRefC& oAppl)
{
    const ObservationTablesC oTables = GetTables(eKind);
    const bool bDistance = eKind == OBS_SlopeDist;
    const bool bSingleFace = oModel.GetMeasMethod() == MM_A1B1C1D1;
    const std::uint16_t unTargets = oModel.GetTargetCount();
    const std::uint16_t unSets = oModel.GetSetCount();
    // Angles and distances are switched on and off separately, so the counts of used targets and
    // sets depend on the kind of observation.
    const std::uint16_t unActivePoints = oModel.GetTargetCount(bDistance ? TK_DistUsed : TK_AngleUsed);
    const std::uint16_t unActiveSets = oModel.GetSetCount(bDistance ? SK_DistUsed : SK_AngleUsed);
    const auto fnUsed = [&](ListT eList, std::uint16_t unNumber) {
        return bDistance ? oModel.IsDistUsed(eList, unNumber) : oModel.IsAngleUsed(eList, unNumber);
    };

    // The deviations: one record for all targets, or in the single-face method one per target.
    for (std::uint16_t unTarget = 1; unTarget <= (bSingleFace ? unTargets : 1); ++unTarget) {
        // A result needs a point to refer to. Outside the single-face method that is the point of
        // target 1 in set 1, although the deviations hold for all targets.
        const ODM::PointRefC oPoint = FindPoint(oJob, oModel.GetUniqueId(unTarget, 1));
        if (!oPoint)
            continue;
        typename AccessorsT::ResultAccessorT oRecord(AddResult(oJob, oAppl, oPoint, oTables.nResult));
        double dValue = 0.0;
        // A deviation that the model cannot give is left unset, and the record is still written
        // with its counts. The last argument of GetStdDev selects the single error (false) or the
        // mean error (true); the single-face method stores no mean error.
        if (bSingleFace ? oModel.GetTargetStdDev(dValue, eKind, unTarget) : oModel.GetStdDev(dValue, eKind, false))
            oRecord.SetSingleError(dValue);
        if (!bSingleFace && oModel.GetStdDev(dValue, eKind, true))
            oRecord.SetMeanError(dValue);
        oRecord.SetActivePoints(unActivePoints);
        oRecord.SetActiveSets(unActiveSets);
    }

    for (std::uint16_t unTarget = 1; unTarget <= unTargets; ++unTarget) {
        double dAverage = 0.0;
        // A target that is switched off gets no average, whereas its residuals below are kept and
        // flagged.
        if (!fnUsed(LIST_Target, unTarget) || !oModel.GetAvg(dAverage, eKind, unTarget))
            continue;
        const ODM::PointRefC oPoint = FindPoint(oJob, oModel.GetUniqueId(unTarget, 1));
        if (oPoint)
            typename AccessorsT::AverageAccessorT(AddResult(oJob, oAppl, oPoint, oTables.nAverage))
                .SetAverage(dAverage);
    }

    if (bSingleFace)
        return;
    // Unused targets and sets get their residuals too, marked as not used.
    for (std::uint16_t unTarget = 1; unTarget <= unTargets; ++unTarget) {
        const TargetC& oTarget = *oModel.GetTarget(unTarget);
        // A target can hold fewer measurements than there are sets, so both limits are needed
        // before the vector is indexed: with 3 sets and 2 measurements the loop ends after set 2.
        // Sets count from 1, the vector from 0.
        for (std::uint16_t unSet = 1; unSet <= unSets && unSet <= oTarget.m_vecMeasurements.size(); ++unSet) {
            // A residual refers to the point of its own set, unlike the average, which refers to
            // the point of set 1.
            const ODM::PointRefC oPoint = FindPoint(oJob, oTarget.m_vecMeasurements[unSet - 1].m_ulUniqueId);
            double dObservation = 0.0;
            double dResidual = 0.0;
            if (!oPoint || !oModel.GetResidual(dObservation, dResidual, eKind, unTarget, unSet))
                continue;
            // One side switched off is enough: a used target in an unused set still gets
            // RF_NotUsed.
            const bool bUsed = fnUsed(LIST_Target, unTarget) && fnUsed(LIST_Set, unSet);
            typename AccessorsT::ResidualAccessorT oRecord(
                AddResult(oJob, oAppl, oPoint, oTables.nResidual, bUsed ? 0 : RF_NotUsed));
            oRecord.SetCurrentSet(unSet);
            oRecord.SetMeanObs(dObservation);
            oRecord.SetResidual(dResidual);
        }
    }
}

} // namespace

// ---- The instrument

bool SetsModelC::RestoreMeasurementParameter()
{
    // Brings the instrument back to what is stored for the next target. The point id is set for a
    // new target too, but the method then ends and leaves the instrument's present settings alone.
    if (!m_vNextTarget.m_bValid)
        return false;
    SetPointId(m_vNextTarget.m_strPointId, false);
    if (m_vNextTarget.m_bNewTarget)
        return true;
    // The present configuration is read first and only the fields below are replaced, so that
    // settings not listed here stay as they are when it is activated. The prism search further
    // down is treated the same way: only its target view is replaced.
    TPI::MeasConfigC oCurrent;
    if (!VERIFY(oCurrent.Get()))
        return false;
    const SDI::TargetSettingsC& oStored = m_vNextTarget.m_oConfig.oMeasConfig;
    oCurrent.eAimMode = oStored.eAimMode;
    VERIFY(oCurrent.SetEDMKind(oStored.eEdmKind));
    oCurrent.SetEDMMode(oStored.eEdmMode);
    oCurrent.strReflector = oStored.strReflector;
    oCurrent.dReflectorConstant = oStored.dReflectorConstant;
    oCurrent.dReflectorHeight = oStored.dReflectorHeight;
    oCurrent.eReflectorHeightKind = oStored.eReflectorHeightKind;
    oCurrent.nLowVisMode = oStored.nLowVisMode;
    if (!VERIFY(oCurrent.Activate()))
        return false;
    TPI::PrismSearchConfigC oSearch;
    if (!VERIFY(oSearch.Get()))
        return false;
    oSearch.bTargetView = m_vNextTarget.m_oConfig.oPrismSearch.bTargetView;
    return VERIFY(oSearch.Activate());
}

// The instrument gets the settings in every case. They are remembered only if the caller asks for
// it while a valid new target is being learned, so a target that is already known keeps the
// settings that RestoreMeasurementParameter brings back.
void SetsModelC::SetMeasConfig(const SDI::TargetSettingsC& oConfig, bool bKeep)
{
    TPI::Sensor()->SetMeasConfig(oConfig);
    if (bKeep && m_bLearning && m_vNextTarget.m_bNewTarget && m_vNextTarget.m_bValid) {
        m_vNextTarget.m_oConfig.oMeasConfig = oConfig;
        // The settings are stored before the direction is refreshed, so that the refresh works
        // with the new reflector height.
        UpdateNextTargetDirection();
    }
}

void SetsModelC::SetNextTargetLowVisMode(int nMode)
{
    if (!m_vNextTarget.m_bValid)
        return;
    m_vNextTarget.m_oConfig.oMeasConfig.nLowVisMode = nMode;
    // The whole configuration is copied and not the mode alone, so that record and next target
    // agree afterwards. If the target has no record yet, only m_vNextTarget changes.
    if (TargetC* poTarget = FindTargetRecord(m_vNextTarget.m_unTargetNumber))
        poTarget->m_oConfig = m_vNextTarget.m_oConfig;
}

void SetsModelC::ApplyTargetOffsets(const TargetOffsetC& oOffset)
{
    SDI::TPSMeasDataC oMeas = GetMeasurement();
    // Without a distance there is no position to shift, and offsets that the measurement already
    // carries are not replaced, so a second call changes nothing.
    if (oOffset.IsZero() || !oMeas.HasDistance() || oMeas.HasOffsets())
        return;
    // The stored point lies where the target's offsets put it; the sets reduce the directions as measured.
    oMeas.dOffsetLength = oOffset.dLength;
    oMeas.dOffsetRight = oOffset.dRight;
    oMeas.dOffsetUp = oOffset.dUp;
    oMeas.uFlags |= SDI::TPSMeasDataC::MF_Offsets;
    // The point is computed from the changed copy, so this has to come after the offsets and their
    // flag are set.
    SetMeasurement(oMeas, TPI::Sensor()->GetPoint(oMeas));
}

void SetsModelC::UpdateNextTargetDirection()
{
    UpdateNextTargetDirection(FindTargetRecord(m_vNextTarget.m_unTargetNumber));
}

// Works out where the instrument should point for the next target, from the coordinates or the
// stored angles of the target's point. Everything is computed in face one and turned at the end if
// the next reading is in face two. Values that cannot be computed keep what m_vMeasInfo held
// before.
void SetsModelC::AimAtKnownPoint(const TargetC& oTarget)
{
    NextTargetC& oNext = m_vNextTarget;
    const bool bFaceTwo = oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2;
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (!oJob || !oSetup.oStation.HasPlan())
        return;
    try {
        const ODM::PointRefC oPoint = FindPoint(oJob, oTarget.m_ulUniqueId);
        if (!oPoint)
            return;
        if (oPoint.GetClass() == ODM::PC_AnglesOnly) {
            // The stored angles arrive in face one and are turned here if needed. The distance
            // becomes 0 even if no angles are found, because such a point has no distance to
            // expect.
            double dHz = 0.0;
            double dV = 0.0;
            if (VERIFY(GetAnglesForAngleOnlyPoint(dHz, dV, oPoint))) {
                MAT::PolarC oAim{dHz, dV};
                if (bFaceTwo)
                    oAim = MAT::ChangeFace(oAim);
                oNext.m_vMeasInfo.m_dHorizAngle = oAim.dHz;
                oNext.m_vMeasInfo.m_dVertAngle = oAim.dV;
            }
            oNext.m_vMeasInfo.m_dSlopeDist = 0.0;
            return;
        }
        const SDI::PositionC oTo = oPoint.GetGridPosition();
        const double dReflectorHeight = oNext.m_oConfig.oMeasConfig.dReflectorHeight;
        // Both ends are raised to the line of sight. A station at 100.0 m with an instrument
        // height of 1.6 m and a point at 102.0 m with a reflector height of 1.5 m give 101.6 m and
        // 103.5 m, a rise of 1.9 m.
        const MAT::InverseC oInverse = MAT::ComputeInverse(
            {oSetup.oStation.dNorth, oSetup.oStation.dEast, oSetup.oStation.dHeight + oSetup.dInstrumentHeight},
            {oTo.dNorth, oTo.dEast, oTo.dHeight + dReflectorHeight});
        // A direction that comes out below the orientation is a direction all the same.
        const double dHz = MAT::WrapAngle(oInverse.dBearing - oSetup.dOrientation);
        // Without heights only the horizontal direction is set, and the vertical angle and
        // distance keep their earlier values. Face two adds half a turn, so 40° becomes 220°.
        if (oInverse.eResult == MAT::MAT_PlanOnly) {
            oNext.m_vMeasInfo.m_dHorizAngle = bFaceTwo ? MAT::WrapAngle(dHz + MAT::PI) : dHz;
        } else if (oInverse.eResult == MAT::MAT_PlanAndHeight) {
            MAT::PolarC oAim{dHz, oInverse.dZenithAngle};
            if (bFaceTwo)
                oAim = MAT::ChangeFace(oAim);
            oNext.m_vMeasInfo.m_dHorizAngle = oAim.dHz;
            oNext.m_vMeasInfo.m_dVertAngle = oAim.dV;
            // The inverse runs between grid coordinates, so the scale is divided out to get the
            // distance that the instrument itself should measure.
            oNext.m_vMeasInfo.m_dSlopeDist = oInverse.dSlopeDistance / GetDistanceScale(TPI::Sensor()->GetCorrection());
        }
        // A point on the station itself gives no direction, and the surveyor aims.
    } catch (const ODM::DbErrorC& oError) {
        // A database error ends the search for a direction but does not reach the caller.
        VERIFY(false);
        QAF::ShowDbError(oError, QAF::MSG_Silent);
    }
}

// Takes the angles from the point's first measurement and returns them in face one, whichever face
// was read. If there is no measurement it returns false and leaves both angles untouched.
// PointsListsModelC uses it as well, to sort points by direction.
bool SetsModelC::GetAnglesForAngleOnlyPoint(double& dHz, double& dV, const ODM::PointRefC& oPoint) const
{
    const ODM::MeasurementRefC oFirst = ODM::SelectMeasurements(oPoint).GetFirst();
    if (!oFirst)
        return false;
    // The reading may have been taken in either face.
    const SDI::TPSMeasDataC oMeas = oFirst.Get().oData;
    const MAT::PolarC oFaceOne = MAT::ToFaceOne({oMeas.dHz, oMeas.dV});
    dHz = oFaceOne.dHz;
    dV = oFaceOne.dV;
    return true;
}

// Returns true if every difference is within its tolerance or the surveyor accepts it. The kinds
// are asked in turn, and the first refusal ends the chain, so that no further question appears for
// a reading that is already refused.
bool SetsModelC::CheckTolerance(double dDeltaHz, double dDeltaV, double dDeltaDist) const
{
    if (!IsToleranceCheckOn())
        return true;
    dDeltaHz = MAT::AngleDifference(dDeltaHz, 0.0);
    dDeltaV = MAT::AngleDifference(dDeltaV, 0.0);
    const auto fnAccepted = [&](ObservationT eKind, const UTL::TextC& oLabel, double dDelta) {
        const double dTolerance = GetTolerance(eKind);
        // The sign does not matter, and a difference equal to the tolerance passes without a
        // message. Beyond it, any answer other than MB_Yes refuses the reading.
        if (std::abs(dDelta) <= dTolerance)
            return true;
        const auto fnFormat = [&](double dValue) {
            return eKind == OBS_SlopeDist ? UTL::FormatDistance(dValue)
                                          : UTL::FormatWithUnit(UTL::Q_Angle, dValue, ANGLE_DECIMALS);
        };
        const StringC strText =
            UTL::Format(M_TOLERANCE_EXCEEDED, oLabel, fnFormat(std::abs(dDelta)), fnFormat(dTolerance));
        return ShowTimedMessage(*this, TMK_Tolerance, GUI::MK_Warning, MSG_ToleranceExceeded, strText, GUI::MB_YesNo,
                                GUI::MB_Yes) == GUI::MB_Yes;
    };
    return fnAccepted(OBS_HorizAngle, P_TOL_HZ, dDeltaHz) && fnAccepted(OBS_VertAngle, P_TOL_V, dDeltaV) &&
           fnAccepted(OBS_SlopeDist, P_TOL_DIST, dDeltaDist);
}

// ---- The job

bool SetsModelC::CreateApplRecord()
{
    // The new record stays in a local variable until the transaction has succeeded, so a failed
    // write leaves m_oApplRef as it was. The set-up is found or added in the same transaction.
    ODM::ApplicationRefC oRecord;
    const bool bDone = QAF::WriteToJob([&] {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        const double dNow = UTL::ClockC::Now();
        oRecord = oJob.Add(ODM::DbApplicationC{.strName = APPLICATION_RECORD,
                                               .eKind = ODM::DbApplicationC::AK_Measuring,
                                               .nNumber = ODM::DbApplicationC::AT_Orvensk,
                                               .eSensor = SDI::SENSOR_Tps,
                                               .nConfigId = m_poConfigModel->GetConfigId(),
                                               .dCreationTime = dNow,
                                               .dChangeTime = dNow,
                                               .oSetup = FindOrAddCurrentSetup(oJob)});
    });
    if (bDone)
        m_oApplRef = oRecord;
    return bDone;
}

bool SetsModelC::DeleteResult(int nResultType)
{
    // Deletes the results whose name is the code of this type. Finding none is no failure, which
    // is what lets the first storing pass through the same path as a later one.
    const char* szCode = GetResultCode(nResultType);
    if (!VERIFY(!m_oApplRef.IsNull()) || !VERIFY(szCode))
        return false;
    return QAF::WriteToJob([&] {
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(m_oApplRef))
            if (oResult.Get().strName == szCode)
                oResult.Delete();
    });
}

bool SetsModelC::DeleteResults(std::initializer_list<int> anResultTypes)
{
    // All kinds go, or none: the first that fails ends the deletion and undoes the kinds before it.
    return QAF::WriteToJob([&] {
        for (const int nType : anResultTypes)
            if (!DeleteResult(nType))
                return false;
        return true;
    });
}

bool SetsModelC::DeleteAngleResult()
{
    // Both angle kinds go together because StoreAngleResult writes both.
    return DeleteResults({RT_HzSetResult, RT_HzSetMean, RT_HzSetResidual, RT_VSetResult, RT_VSetMean, RT_VSetResidual});
}

bool SetsModelC::DeleteDistResult()
{
    return DeleteResults({RT_DistSetResult, RT_DistSetMean, RT_DistSetResidual});
}

bool SetsModelC::DeleteComputePointsResult()
{
    // Only the results that link targets to computed points are deleted; the computed points
    // themselves stay in the job.
    return DeleteResult(RT_ComputePoint);
}

bool SetsModelC::StoreAngleResult()
{
    if (!VERIFY(!m_oApplRef.IsNull()))
        return false;
    // The earlier results go only if the new ones are stored.
    return QAF::WriteToJob([&] {
        if (!DeleteAngleResult())
            return false;
        const ODM::DbDatabaseC oJob = m_oApplRef.GetDatabase();
        WriteRecords<AccessorsC<SetsHzResultAccessorC, SetsHzAverageAccessorC, SetsHzResidualAccessorC>>(
            *this, OBS_HorizAngle, oJob, m_oApplRef);
        WriteRecords<AccessorsC<SetsVResultAccessorC, SetsVAverageAccessorC, SetsVResidualAccessorC>>(
            *this, OBS_VertAngle, oJob, m_oApplRef);
        return true;
    });
}

bool SetsModelC::StoreDistResult()
{
    if (!VERIFY(!m_oApplRef.IsNull()))
        return false;
    // Deletion and writing share one transaction, as for the angles. The angle results are not
    // touched, so the two can be stored independently.
    return QAF::WriteToJob([&] {
        if (!DeleteDistResult())
            return false;
        WriteRecords<AccessorsC<SetsDistResultAccessorC, SetsDistAverageAccessorC, SetsDistResidualAccessorC>>(
            *this, OBS_SlopeDist, m_oApplRef.GetDatabase(), m_oApplRef);
        return true;
    });
}

// Joins the target id and the prefix or suffix, and shortens the target id from the front until
// the whole fits into MAX_ID_SIZE. The end of an id, which often holds the number, is thus kept:
// with the suffix "_C" and one character too many, "AB12" becomes "B12_C". The test for an empty
// id ends the loop when nothing is left to drop.
StringC SetsModelC::MakeComputedPointId(const StringC& strTargetId) const
{
    StringC strId = strTargetId;
    const auto fnBuild = [&] { return m_bPrefix ? m_strPrefixSuffix + strId : strId + m_strPrefixSuffix; };
    while (fnBuild().GetLength() > ODM::DbPointC::MAX_ID_SIZE && !strId.IsEmpty())
        strId = strId.Mid(1).Trimmed();
    return fnBuild();
}

// Computes a control point for each target with complete averages and links it to the target by an
// RT_ComputePoint result. At least one target and two sets are required. If the callback returns
// false, the new points, the links and the deletion of the earlier links are all undone.
bool SetsModelC::StoreComputePoints()
{
    const ODM::ApplicationRefC oAppl = m_oApplRef;
    if (!VERIFY(!oAppl.IsNull()))
        return false;
    if (m_vecTargets.empty() || m_vecSets.size() < 2)
        return false;
    return QAF::WriteToJob([&] {
        const ODM::DbDatabaseC oJob = oAppl.GetDatabase();
        if (!DeleteComputePointsResult())
            return false;
        // The station comes from the set-up stored with the application record and not from the
        // instrument, which may have been set up elsewhere since. Its height is required as well
        // as its plan position, because the points are stored with heights.
        const ODM::SetupRefC oSetupRef = oAppl.Get().oSetup;
        const SDI::SetupDataC oSetup = oSetupRef ? oSetupRef.Get().oData : SDI::SetupDataC{};
        if (!VERIFY(oSetupRef && oSetup.oStation.HasPlan() && oSetup.oStation.HasHeight()))
            return false;
        for (std::uint16_t unTarget = 1; unTarget <= m_vecTargets.size(); ++unTarget) {
            const TargetC& oTarget = m_vecTargets[unTarget - 1];
            // A target that lacks one of the averages is passed over, and the others still get
            // their points.
            if (!IsAvailable(oTarget.m_dAvgSlopeDist) || !IsAvailable(oTarget.m_dAvgHzAngleNoRed) ||
                !IsAvailable(oTarget.m_dAvgVertAngle))
                continue;
            const StringC strId = MakeComputedPointId(oTarget.m_strPointId);
            const double dSlope = oTarget.m_dAvgSlopeDist;
            const double dV = oTarget.m_dAvgVertAngle;
            // The vertical angle counts from the zenith, so the sine gives the horizontal distance
            // and the cosine the height part. 100 m at 60° gives 86.603 m and 50 m; with an
            // instrument height of 1.6 m and a reflector height of 1.5 m the height difference is
            // 50.1 m. The station height is passed without the instrument height, which is already
            // in that difference.
            const MAT::PositionC oComputed = MAT::ComputePolarPoint(
                {oSetup.oStation.dNorth, oSetup.oStation.dEast, oSetup.oStation.dHeight},
                oSetup.ToBearing(oTarget.m_dAvgHzAngleNoRed), dSlope * std::sin(dV),
                dSlope * std::cos(dV) + oSetup.dInstrumentHeight - oTarget.m_oConfig.oMeasConfig.dReflectorHeight);
            if (!oComputed.HasPlanPosition() || !oComputed.HasHeight())
                continue;
            if (const ODM::PointRefC oExisting = ODM::FindPoint(oJob, strId)) {
                const StringC strText = UTL::Format(M_POINT_ALREADY_EXISTS, strId);
                // No keeps the points computed so far and computes no more; Yes puts the new point in the old one's
                // place, which stays in the job marked as deleted.
                if (GUI::ShowMessage(GUI::MK_Question, MSG_PointExists, strText, GUI::MB_YesNo) == GUI::MB_No)
                    return true;
                oExisting.SetFlags(ODM::PF_Deleted);
            }
            const ODM::PointRefC oNewPoint = oJob.Add(ODM::DbPointC{
                .strName = strId,
                .oPosition = SDI::PositionC::FromEastNorth(oComputed.dEast, oComputed.dNorth, oComputed.dHeight),
                .eClass = ODM::PC_Control,
                .eSource = ODM::PS_Computed,
                .oApplication = oAppl});
            // The link refers to the target's point in set 1 and carries the id of the computed
            // point. If the target's point is missing, everything is undone, so that no computed
            // point stays behind without its link.
            const ODM::PointRefC oTargetPoint = FindPoint(oJob, GetUniqueId(unTarget, 1));
            if (!VERIFY(oTargetPoint))
                return false;
            SetsComputedPointAccessorC(AddResult(oJob, oAppl, oTargetPoint, RT_ComputePoint, RF_NotUsed))
                .SetCompPointId(static_cast<std::uint32_t>(oNewPoint.GetUniqueId()));
        }
        return true;
    });
}

} // namespace SOA
