/*
 * Keeps a list of target points, stores it in the job and exchanges it with the sets model. A
 * stored list is an application record with a header and one link result per point. Points come in
 * through LoadList, AddPoints or TakeOverTargets, are put in order by SortPoints, and leave
 * through SaveList or ApplyToSetsModel. m_ulCurrent marks the selected entry and has to stay
 * inside m_vecPoints, so operations that shorten or reorder the list set it again. Changes to the
 * job run in QAF::WriteToJob transactions, some of them nested.
 */
#include "SOA_PointListModel.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "MAT_Survey.hpp"
#include "Measure/QAF_SurveyRecords.hpp"
#include "ODM_Result.hpp"
#include "ODM_Survey.hpp"
#include "SOA_Model.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace SOA {
namespace {

constexpr const char* LIST_RECORD = "ApplSetsList";
constexpr const char* LINK_RECORD = "SetList";
/// Closer than this to the station a point has no direction from it, in metres.
constexpr double SAME_PLACE = 0.001;

bool IsAllAuto(SurveyModeT eMode)
{
    return eMode == SM_LearnedAllAuto || eMode == SM_AllAuto;
}

/// What a link stores as the point's own flag.
bool GetStoredAutoSurvey(SurveyModeT eMode, const PointsListEntryC& oEntry)
{
    // The learned modes keep the flag of each point, while the other two override it for the whole
    // list: SM_AllAuto stores true and SM_AllManual false, whatever the entry holds.
    switch (eMode) {
    case SM_LearnedAllAuto:
    case SM_LearnedMixed: return oEntry.m_bAutoSurvey;
    case SM_AllAuto: return true;
    case SM_AllManual: break;
    }
    return false;
}

ODM::SetupRefC FindOrAddSetup(const ODM::DbDatabaseC& oJob)
{
    // Reuses the last set-up of the job if it equals the instrument's, and adds a new one
    // otherwise. Earlier set-ups are not searched.
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    if (const ODM::SetupRefC oLast = oJob.SelectAll<ODM::SetupRefC>().GetLast(); oLast && oLast.Get().oData == oSetup)
        return oLast;
    return QAF::AddSetup(oJob, oSetup);
}

void WriteHeader(const ODM::ApplicationRefC& refApp, const PointsListInfoC& oInfo, std::size_t ulPoints,
                 bool bAutoSurvey)
{
    DbPointsListsAccessor oHeader(refApp);
    // The count is held in 16 bits and is capped, so 70000 points are stored as 65535 and not as a
    // small wrapped number. LoadList only reserves memory by it and takes the entries from the
    // links.
    oHeader.SetPts(static_cast<std::uint16_t>(std::min<std::size_t>(ulPoints, UINT16_MAX)));
    oHeader.SetAutoSort(oInfo.m_bAutoSort);
    oHeader.SetAutoSurvey(bAutoSurvey);
    oHeader.SetName(oInfo.m_strName);
}

} // namespace

PointsListsModelC::PointsListsModelC(SetsModelC* pSetModel) : m_pSetModel(pSetModel)
{
    VERIFY(0 != pSetModel);
}

void PointsListsModelC::SetCurrentIndex(std::size_t ulIndex)
{
    // An index past the end becomes the last entry, and an empty list gives 0. With 0 in an empty
    // list, m_ulCurrent is not a usable index, so callers have to check for entries first.
    m_ulCurrent = m_vecPoints.empty() ? 0 : std::min(ulIndex, m_vecPoints.size() - 1);
}

bool PointsListsModelC::DeleteCurrent()
{
    if (m_vecPoints.empty())
        return false;
    m_vecPoints.erase(m_vecPoints.begin() + static_cast<std::ptrdiff_t>(m_ulCurrent));
    // The selection moves to the entry before the deleted one: after deleting index 3 it is 2.
    // After deleting index 0 it stays 0, which is then the former second entry.
    SetCurrentIndex(m_ulCurrent == 0 ? 0 : m_ulCurrent - 1);
    return true;
}

void PointsListsModelC::DeleteAllPoints()
{
    m_vecPoints.clear();
    m_ulCurrent = 0;
}

// Gives the face-one direction, vertical angle and distance from the present set-up to a point. A
// value of -1 marks a vertical angle or distance that cannot be computed, while a point with
// angles only gets distance 0. The result is true in each case, so a caller that needs to know
// whether a direction was found has to preset r_dHz, as the entries do with -1.
bool PointsListsModelC::GetAnglesToPoint(double& r_dHz, double& r_dVt, double& r_dDist,
                                         const ODM::PointRefC& refTechPt) const
{
    if (refTechPt.GetClass() == ODM::PC_AnglesOnly && m_pSetModel) {
        VERIFY(m_pSetModel->GetAnglesForAngleOnlyPoint(r_dHz, r_dVt, refTechPt));
        r_dDist = 0.0;
        return true;
    }
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The target height uses the reflector height set on the instrument at present, not one stored
    // with the point.
    TPI::MeasConfigC oConfig;
    VERIFY(oConfig.Get());
    const SDI::PositionC oTo = refTechPt.GetGridPosition();
    const MAT::InverseC oInverse = MAT::ComputeInverse(
        {oSetup.oStation.dNorth, oSetup.oStation.dEast, oSetup.oStation.dHeight + oSetup.dInstrumentHeight},
        {oTo.dNorth, oTo.dEast, oTo.dHeight + oConfig.dReflectorHeight});
    // A direction below the orientation is a direction all the same, not a missing one.
    const double dHz = MAT::WrapAngle(oInverse.dBearing - oSetup.dOrientation);
    if (oInverse.eResult == MAT::MAT_PlanAndHeight) {
        r_dHz = dHz;
        r_dVt = oInverse.dZenithAngle;
        r_dDist = oInverse.dSlopeDistance;
    } else if (oInverse.eResult == MAT::MAT_PlanOnly) {
        r_dHz = dHz;
        r_dVt = -1.0;
        r_dDist = -1.0;
    }
    // A point at the station, or one without a position in plan, has no direction: the values stay.
    return true;
}

void PointsListsModelC::Clear()
{
    // The reference to the stored list is dropped along with the points, so the model no longer
    // belongs to any record in the job.
    m_oListInfo = {};
    m_refApp.Reset();
    DeleteAllPoints();
}

void PointsListsModelC::LoadList(const ODM::ApplicationRefC& refApp)
{
    // Replaces the whole content of the model by a stored list. The reference is remembered
    // because SaveList later updates that same record.
    if (!VERIFY(!refApp.IsNull()))
        return;
    m_refApp = refApp;
    QAF::ReadFromJob([&] {
        const DbPointsListsAccessor oHeader(refApp);
        m_oListInfo.m_strName = oHeader.GetName();
        m_oListInfo.m_bAutoSort = oHeader.GetAutoSort();
        // The header holds a single yes or no, so a list comes back as all automatic or all manual
        // even if it was stored in a learned mode. The flags of the single points are read from
        // their links below.
        m_oListInfo.m_eSurveyMode = oHeader.GetAutoSurvey() ? SM_AllAuto : SM_AllManual;
        m_oListInfo.m_unPoints = oHeader.GetPts();
        DeleteAllPoints();
        m_vecPoints.reserve(m_oListInfo.m_unPoints);
        for (const ODM::ResultRefC oLink : ODM::SelectResults(refApp)) {
            if (!oLink)
                continue;
            const ODM::DbResultC oRecord = oLink.Get();
            // Other results may hang below the same record, and a point may have been deleted
            // since the list was stored. Such links are passed over, so the list can come back
            // shorter than the count in its header.
            if (oRecord.strName != LINK_RECORD || !oRecord.oPoint || !oRecord.oPoint.IsInDB() ||
                oRecord.oPoint.IsDeleted())
                continue;
            const DbPointAccessor oSettings(oLink);
            PointsListEntryC oEntry{.m_strName = oRecord.oPoint.GetName(), .m_refTechPt = oRecord.oPoint};
            oEntry.m_bAutoSurvey = oSettings.GetAutoSurvy();
            // Whether a setting was stored is kept apart from its value, because 0 is a valid
            // value. ApplyToSetsModel replaces the instrument's setting only where one was stored.
            oEntry.m_bLowVisModeSet = oSettings.Has(DbPointAccessor::LowVisMode);
            oEntry.m_bTargetViewModeSet = oSettings.Has(DbPointAccessor::TargetViewMode);
            oEntry.m_unLowVisMode = oSettings.GetLowVisMode();
            oEntry.m_bTargetViewMode = oSettings.GetTargetViewMode() != 0;
            m_vecPoints.push_back(std::move(oEntry));
        }
    });
    m_ulCurrent = 0;
}

bool PointsListsModelC::AddPoint(const ODM::PointRefC& refTP)
{
    if (!VERIFY(!refTP.IsNull()))
        return false;
    // A target is known by its point id: two records of one id are one target.
    const StringC strName = refTP.GetName();
    if (std::ranges::any_of(m_vecPoints, [&](const PointsListEntryC& oEntry) {
            return oEntry.m_refTechPt == refTP || oEntry.m_strName.EqualsNoCase(strName);
        }))
        return false;
    // A new entry takes its automatic flag from the mode of the list. False from this method means
    // a null point or a duplicate, and the list is unchanged in both cases.
    m_vecPoints.push_back(PointsListEntryC{
        .m_strName = strName, .m_refTechPt = refTP, .m_bAutoSurvey = m_oListInfo.m_eSurveyMode == SM_AllAuto});
    return true;
}

// Returns 0 if the point can serve as a target, or else the number of the message that tells why
// not. The cheap tests on the point itself come before the one that needs grid coordinates.
int CheckTargetPoint(const ODM::PointRefC& oPoint)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    if (!oPoint.GetPosition().HasPlan())
        return MSG_TargetWithoutPosition;
    // The station is recognised by its id as well as by its place, so a point with the station's
    // name is refused even if its coordinates differ.
    if (oPoint.GetName().EqualsNoCase(oSetup.strStationId))
        return MSG_TargetIsStation;
    // A point can have a position and still have none in the grid, which is why the plan position
    // is tested a second time after the conversion.
    const SDI::PositionC oGrid = oPoint.GetGridPosition();
    if (!oGrid.HasPlan())
        return MSG_TargetNotInGrid;
    // Only the plan distance counts, so a point straight above or below the station is refused
    // too. 0.6 mm east and 0.7 mm north make 0.92 mm, which is below the limit of 1 mm.
    if (oSetup.oStation.HasPlan() &&
        std::hypot(oGrid.dEast - oSetup.oStation.dEast, oGrid.dNorth - oSetup.oStation.dNorth) < SAME_PLACE)
        return MSG_TargetIsStation;
    return 0;
}

// Makes sure that the entry refers to a point of the measuring job. A point from another job is
// replaced by the one of the same id in the measuring job, if there is one, and is copied only
// otherwise. As it may write to the job, AddPoints calls it inside a transaction.
bool PointsListsModelC::ImportPoint(const ODM::PointRefC& refTP)
{
    const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob();
    if (!oMeasJob || !refTP)
        return false;
    if (refTP.GetDatabase() == oMeasJob)
        return AddPoint(refTP);
    const StringC strId = refTP.GetName();
    if (const ODM::PointRefC oFound = ODM::FindPoint(oMeasJob, strId))
        return AddPoint(oFound);
    return AddPoint(ODM::CopyTechPoint(refTP, oMeasJob, strId));
}

bool PointsListsModelC::AddPoints(const std::vector<ODM::PointRefC>& aoPoints)
{
    if (aoPoints.empty())
        return false;
    // Entries are added while the transaction is still open, so the list is copied beforehand and
    // can be put back if the job undoes the points.
    const std::vector<PointsListEntryC> vecBefore = m_vecPoints;
    const bool bDone = QAF::WriteToJob(
        [&] {
            // Of many points, those that cannot be targets are passed over.
            for (const ODM::PointRefC& oPoint : aoPoints)
                if (aoPoints.size() == 1 || CheckTargetPoint(oPoint) == 0)
                    ImportPoint(oPoint);
        },
        QAF::MSG_DatabaseError);
    if (!bDone) {
        // The copies of points that the entries would refer to were undone.
        m_vecPoints = vecBefore;
        SetCurrentIndex(m_ulCurrent);
        return false;
    }
    // Sorting waits until the transaction has succeeded, and it moves the selection to the first
    // entry.
    SortPoints();
    return true;
}

// Builds the list from the targets of the sets model, in the order of their numbers. The old list
// is cleared first, so a null model leaves an empty one.
void PointsListsModelC::TakeOverTargets(const SetsModelC* pSetModel)
{
    Clear();
    if (!pSetModel)
        return;
    QAF::ReadFromJob([&] {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        for (std::uint16_t unTarget = 1; unTarget <= pSetModel->GetTargetCount(); ++unTarget) {
            const TargetC& oTarget = *pSetModel->GetTarget(unTarget);
            // Targets count from 1, and each is represented by its point in set 1. A target
            // without a stored point is left out, as a link could not refer to it.
            const std::uint32_t ulId = pSetModel->GetUniqueId(unTarget, 1);
            const ODM::PointRefC oPoint = ulId == 0 ? ODM::PointRefC() : oJob.Find<ODM::PointRefC>(ulId);
            if (!oPoint)
                continue;
            m_vecPoints.push_back(PointsListEntryC{
                .m_strName = oPoint.GetName(),
                .m_refTechPt = oPoint,
                .m_bAutoSurvey = oTarget.m_bAutoMeasure,
                .m_bLowVisModeSet = true,
                .m_bTargetViewModeSet = true,
                .m_unLowVisMode = static_cast<std::uint16_t>(std::max(oTarget.m_oConfig.oMeasConfig.nLowVisMode, 0)),
                .m_bTargetViewMode = oTarget.m_oConfig.oPrismSearch.bTargetView});
        }
    });
    m_ulCurrent = 0;
}

// Orders by name, or by direction if automatic sorting is on. Both sorts are stable, so equal
// entries keep their order. The selection returns to the first entry, because the old index would
// now point at some other one.
void PointsListsModelC::SortPoints()
{
    if (m_vecPoints.size() < 2)
        return;
    if (!m_oListInfo.m_bAutoSort) {
        std::ranges::stable_sort(m_vecPoints, [](const PointsListEntryC& oA, const PointsListEntryC& oB) {
            return oA.m_strName.CompareNoCase(oB.m_strName) < 0;
        });
    } else {
        SortByDirection();
    }
    m_ulCurrent = 0;
}

void PointsListsModelC::SortByDirection()
{
    QAF::ReadFromJob([&] {
        for (PointsListEntryC& oEntry : m_vecPoints) {
            double dV = 0.0;
            double dDist = 0.0;
            // A direction of -1 means that none has been computed yet. Directions found earlier
            // are used again, so only new entries cost a look into the job.
            if (oEntry.m_dHz == -1.0 && oEntry.m_refTechPt)
                GetAnglesToPoint(oEntry.m_dHz, dV, dDist, oEntry.m_refTechPt);
        }
    });
    // Entries without a point come last.
    std::ranges::stable_sort(m_vecPoints, [](const PointsListEntryC& oA, const PointsListEntryC& oB) {
        if (oA.m_refTechPt.IsNull() != oB.m_refTechPt.IsNull())
            return oB.m_refTechPt.IsNull();
        return oA.m_dHz < oB.m_dHz;
    });
    // The run starts after the widest empty sector and turns clockwise; of equal sectors the first one counts.
    double dMaxGap = -1.0;
    std::size_t ulStart = 0;
    for (std::size_t ulIndex = 0; ulIndex < m_vecPoints.size(); ++ulIndex) {
        // The last entry is followed by the first, which closes the circle. Its gap comes out
        // negative and is made positive by a full turn.
        const std::size_t ulNext = (ulIndex + 1) % m_vecPoints.size();
        double dGap = m_vecPoints[ulNext].m_dHz - m_vecPoints[ulIndex].m_dHz;
        if (dGap < 0.0)
            dGap += MAT::TWO_PI;
        // The strict comparison keeps the first of equal gaps, and starting from -1 lets even a
        // gap of 0 count.
        if (dGap > dMaxGap) {
            dMaxGap = dGap;
            ulStart = ulNext;
        }
    }
    std::ranges::rotate(m_vecPoints, m_vecPoints.begin() + static_cast<std::ptrdiff_t>(ulStart));
}

// Writes the record and header of a new list, but none of its points; StorePoints adds those. The
// name must not be blank or taken by another list, compared without regard to case. r_refApp is
// set only on SR_Done.
int PointsListsModelC::CreateList(ODM::ApplicationRefC& r_refApp)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (m_oListInfo.m_strName.Trimmed().IsEmpty())
        return SR_NameEmpty;
    if (!oJob)
        return SR_DbError;
    bool bExists = false;
    if (!QAF::ReadFromJob([&] { bExists = PointsListExists(oJob, m_oListInfo.m_strName); }))
        return SR_DbError;
    if (bExists)
        return SR_NameExists;
    ODM::ApplicationRefC oRecord;
    const bool bDone = QAF::WriteToJob(
        [&] {
            const double dNow = UTL::ClockC::Now();
            oRecord = oJob.Add(ODM::DbApplicationC{.strName = LIST_RECORD,
                                                   .eKind = ODM::DbApplicationC::AK_Measuring,
                                                   .nNumber = POINT_LIST_APPLICATION,
                                                   .eSensor = SDI::SENSOR_Tps,
                                                   .nConfigId = m_pSetModel && m_pSetModel->GetConfigModel()
                                                                    ? m_pSetModel->GetConfigModel()->GetConfigId()
                                                                    : 0,
                                                   .dCreationTime = dNow,
                                                   .dChangeTime = dNow,
                                                   .oSetup = FindOrAddSetup(oJob)});
            WriteHeader(oRecord, m_oListInfo, m_vecPoints.size(), IsAllAuto(m_oListInfo.m_eSurveyMode));
        },
        QAF::MSG_DatabaseError);
    if (!bDone)
        return SR_DbError;
    if (m_pSetModel)
        m_pSetModel->SetPointListName(m_oListInfo.m_strName);
    r_refApp = oRecord;
    return SR_Done;
}

// Adds one link for each entry that has a point. Links already below the record are not looked at,
// so UpdateList has to delete them first, or they would appear twice. It opens no transaction and
// counts on the caller's.
bool PointsListsModelC::WriteEntries(const ODM::ApplicationRefC& refApp)
{
    const ODM::DbDatabaseC oJob = refApp.GetDatabase();
    for (const PointsListEntryC& oEntry : m_vecPoints) {
        if (!oEntry.m_refTechPt)
            continue;
        const ODM::ResultRefC oLink = oJob.Add(ODM::DbResultC{.oParent = refApp,
                                                              .oPoint = oEntry.m_refTechPt,
                                                              .strName = LINK_RECORD,
                                                              .nKind = POINT_LIST_APPLICATION,
                                                              .dTime = UTL::ClockC::Now()});
        DbPointAccessor oSettings(oLink);
        oSettings.SetAutoSurvy(GetStoredAutoSurvey(m_oListInfo.m_eSurveyMode, oEntry));
        // A setting that was never made is not written, so that LoadList can tell it from a stored
        // 0.
        if (oEntry.m_bLowVisModeSet)
            oSettings.SetLowVisMode(oEntry.m_unLowVisMode);
        if (oEntry.m_bTargetViewModeSet)
            oSettings.SetTargetViewMode(oEntry.m_bTargetViewMode ? 1 : 0);
    }
    refApp.Touch();
    return true;
}

// Meant for a record that CreateList has just made, since it adds links without deleting any. An
// empty list is a success and leaves only the header.
int PointsListsModelC::StorePoints(const ODM::ApplicationRefC& refApp)
{
    if (refApp.IsNull())
        return SR_DbError;
    if (m_oListInfo.m_strName.Trimmed().IsEmpty())
        return SR_NameEmpty;
    if (m_vecPoints.empty())
        return SR_Done;
    SortPoints();
    return QAF::WriteToJob([&] { return WriteEntries(refApp); }, QAF::MSG_DatabaseError) ? SR_Done : SR_DbError;
}

bool PointsListsModelC::UpdateList(const ODM::ApplicationRefC& refApp)
{
    if (refApp.IsNull())
        return false;
    SortPoints();
    // Header and links are one transaction: a failure leaves the stored list as it was.
    return QAF::WriteToJob(
        [&] {
            // The links are deleted before WriteEntries adds the present ones, so removed points
            // disappear and the stored order follows the sorted list.
            for (const ODM::ResultRefC oLink : ODM::SelectResults(refApp))
                oLink.Delete();
            WriteHeader(refApp, m_oListInfo, m_vecPoints.size(), m_oListInfo.m_eSurveyMode == SM_AllAuto);
            return WriteEntries(refApp);
        },
        QAF::MSG_DatabaseError);
}

// Stores the list either over the record it was loaded from or as a new one. The result is one of
// the SR_ codes, which tells the caller whether a name or the job is the reason for a failure.
int PointsListsModelC::SaveList(bool bLoaded)
{
    if (bLoaded) {
        // A list renamed to the name of another would make two lists that no one could tell apart.
        if (!m_refApp.IsNull()) {
            ODM::ApplicationRefC oNamed;
            if (!QAF::ReadFromJob(
                    [&] { oNamed = FindPointsListByName(m_refApp.GetDatabase(), m_oListInfo.m_strName); }))
                return SR_DbError;
            // The list may find itself under its own name, which is no conflict. Only another
            // record with that name stops the saving.
            if (oNamed && oNamed != m_refApp)
                return SR_NameExists;
        }
        // If no list was loaded, m_refApp is null; UpdateList refuses it and the result is
        // SR_DbError.
        return UpdateList(m_refApp) ? SR_Done : SR_DbError;
    }
    // A new list is written whole or not at all.
    int nResult = SR_Done;
    QAF::WriteToJob(
        [&] {
            ODM::ApplicationRefC oNew;
            nResult = CreateList(oNew);
            // The code is kept outside the callback, because the transaction itself knows only
            // true and false. Any code but SR_Done returns false, which also undoes the record
            // that CreateList made if its points cannot be stored.
            if (nResult == SR_Done)
                nResult = StorePoints(oNew);
            return nResult == SR_Done;
        },
        QAF::MSG_DatabaseError);
    return nResult;
}

void PointsListsModelC::ReduceTargets(SetsModelC* pSetModel) const
{
    if (!pSetModel)
        return;
    // Runs from the last target to the first, since deleting a target moves the numbers of those
    // after it. The loop ends when the unsigned number reaches 0, before it could wrap.
    for (std::uint16_t unTarget = pSetModel->GetTargetCount(); unTarget >= 1; --unTarget) {
        const StringC& strId = pSetModel->GetTargetId(unTarget);
        if (std::ranges::none_of(m_vecPoints,
                                 [&](const PointsListEntryC& oEntry) { return oEntry.m_strName.EqualsNoCase(strId); }))
            VERIFY(pSetModel->Delete(LIST_Target, unTarget));
    }
}

// Replaces the targets of the sets model by the points of the list. An empty list returns before
// the reset, so the model then keeps what it has.
void PointsListsModelC::ApplyToSetsModel(SetsModelC* pSetModel) const
{
    if (!pSetModel || m_vecPoints.empty())
        return;
    // The reset comes first, because the settings and the application record that follow belong to
    // the new round of sets.
    pSetModel->Reset();
    pSetModel->SetLearning(false);
    pSetModel->CreateApplRecord();
    pSetModel->SetPointListLoaded(true);
    pSetModel->SetPointListName(m_oListInfo.m_strName);
    QAF::ReadFromJob([&] {
        for (const PointsListEntryC& oEntry : m_vecPoints) {
            if (!VERIFY(!oEntry.m_refTechPt.IsNull()))
                continue;
            TargetC oTarget;
            oTarget.m_ulUniqueId = static_cast<std::uint32_t>(oEntry.m_refTechPt.GetUniqueId());
            oTarget.m_strPointId = oEntry.m_strName;
            oTarget.m_bAutoMeasure = oEntry.m_bAutoSurvey;
            oTarget.m_bKnownPoint = true;
            // A point known by its directions alone has no distance to measure: its faces are taken with angles.
            const bool bDistance = oEntry.m_refTechPt.GetClass() != ODM::PC_AnglesOnly;
            oTarget.m_bDistUsed = bDistance;
            oTarget.m_bHasDistance = bDistance;
            oTarget.m_bNewTarget = false;
            TPI::MeasConfigC oCurrent;
            // The present settings are the base for each target. The fields below are then
            // replaced one by one, and what is not listed, such as the low-visibility mode, stays
            // as the instrument has it unless the entry sets it.
            VERIFY(oCurrent.Get());
            SDI::TargetSettingsC& oConfig = oTarget.m_oConfig.oMeasConfig;
            oConfig = oCurrent;
            // The point's first measurement tells the reflector, the way of aiming and of measuring the distance, and
            // the offsets; without one the instrument's present settings stand.
            const SDI::TargetSettingsC* poFrom = &oCurrent;
            // Declared outside the condition because poFrom may point to it after the block has
            // ended.
            SDI::TPSMeasDataC oMeas;
            if (const ODM::MeasurementRefC oFirst = ODM::SelectMeasurements(oEntry.m_refTechPt).GetFirst()) {
                oMeas = oFirst.Get().oData;
                poFrom = &oMeas;
                oTarget.m_oConfig.oOffset = {oMeas.dOffsetLength, oMeas.dOffsetRight, oMeas.dOffsetUp};
            }
            oConfig.strReflector = poFrom->strReflector;
            oConfig.dReflectorConstant = poFrom->dReflectorConstant;
            oConfig.dReflectorHeight = poFrom->dReflectorHeight;
            oConfig.eReflectorHeightKind = poFrom->eReflectorHeightKind;
            oConfig.eAimMode = poFrom->eAimMode;
            oConfig.eEdmKind = poFrom->eEdmKind;
            oConfig.eEdmMode = poFrom->eEdmMode;
            if (oEntry.m_bLowVisModeSet)
                oConfig.nLowVisMode = oEntry.m_unLowVisMode;
            TPI::PrismSearchConfigC oSearch;
            // The instrument's search settings come first and the entry's target view second; in
            // the other order the stored view would be overwritten.
            if (oSearch.Get())
                oTarget.m_oConfig.oPrismSearch = oSearch;
            if (oEntry.m_bTargetViewModeSet)
                oTarget.m_oConfig.oPrismSearch.bTargetView = oEntry.m_bTargetViewMode;
            // A list longer than the sets can take is cut.
            pSetModel->AppendLoadedTarget(oTarget);
        }
    });
}

ODM::SelectionC<ODM::ApplicationRefC> SelectPointsLists(const ODM::DbDatabaseC& oJob)
{
    return ODM::SelectApplications(oJob, {POINT_LIST_APPLICATION});
}

// Returns the first list whose name matches without regard to case, or a null reference. An empty
// name finds nothing, so a list stored without a name cannot be found this way. SaveList and
// CreateList rest on this comparison, so "North" and "NORTH" count as the same list.
ODM::ApplicationRefC FindPointsListByName(const ODM::DbDatabaseC& oJob, const StringC& strName)
{
    if (strName.IsEmpty() || !oJob)
        return {};
    for (const ODM::ApplicationRefC oList : SelectPointsLists(oJob))
        if (oList && DbPointsListsAccessor(oList).GetName().EqualsNoCase(strName))
            return oList;
    return {};
}

bool PointsListExists(const ODM::DbDatabaseC& oJob, const StringC& strName)
{
    return !FindPointsListByName(oJob, strName).IsNull();
}

} // namespace SOA
