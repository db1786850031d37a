/*
 * Computes bearing, distances, height difference and grade between two points of a job, stores
 * them as a record and reads such records back. ComputeInverse looks up both ids, works out which
 * coordinates each point has, and leaves its values in the model with flags that say which of them
 * count. CreateFeature has to add an application entry before StoreInverse can hang a result on
 * it, and StoreInverse takes points, values and flags from the last computation.
 * ReadStoredInverses finds the records by the same application type and role name, so writer and
 * reader must change together.
 */
#include "Inverse/KVE_COG_Inverse.hpp"

#include "MAT_Angle.hpp"
#include "MAT_Survey.hpp"
#include "ODM_Result.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace KVE_COG {
namespace {

constexpr double PI = std::numbers::pi;
constexpr const char* ROLE_TO = "PointTo";
constexpr int STATE_EMPTY = 1;

// A blank id gives a null reference without a search, which ComputeInverse reports as IC_NoFrom or
// IC_NoTo.
ODM::PointRefC FindById(const ODM::DbDatabaseC& oJob, const StringC& strId)
{
    if (strId.Trimmed().IsEmpty())
        return {};
    return ODM::FindPoint(oJob, strId.Trimmed());
}

} // namespace

// Bearings are radians, and a boundary belongs to the next quarter: exactly PI / 2 gives SE. A
// bearing of 3.5 is past PI (3.14) but below 3 * PI / 2 (4.71), so it gives SW. A bearing that is
// not finite gives an empty string.
StringC GetQuadrant(double dBearing)
{
    if (!std::isfinite(dBearing))
        return {};
    // The tests below have no lower bound and need a wrapped angle: -0.5 as it stands would pass
    // the first one and come out as NE.
    const double dAngle = MAT::WrapAngle(dBearing);
    if (dAngle < PI / 2)
        return "NE";
    if (dAngle < PI)
        return "SE";
    if (dAngle < 3 * PI / 2)
        return "SW";
    return "NW";
}

int InverseModelC::ComputeInverse(const ODM::DbDatabaseC& oJob)
{
    // Cleared before the first return, so that a failed computation leaves no values of the
    // previous pair marked as valid. m_bFromNotConverted is set only once both points are found,
    // so it has a meaning only together with IC_Conversion.
    m_bHeightValid = false;
    m_bHorizValid = false;
    m_bVertical = false;
    m_refTpFrom = FindById(oJob, m_strFromId);
    if (!m_refTpFrom)
        return IC_NoFrom;
    m_refTpTo = FindById(oJob, m_strToId);
    if (!m_refTpTo)
        return IC_NoTo;
    const SDI::PositionC oFrom = m_refTpFrom.GetGridPosition();
    const SDI::PositionC oTo = m_refTpTo.GetGridPosition();
    // A point that has a position, but none in the job's grid, is one that cannot be converted.
    m_bFromNotConverted = oFrom.IsEmpty() && !m_refTpFrom.GetPosition().IsEmpty();
    if (m_bFromNotConverted || (oTo.IsEmpty() && !m_refTpTo.GetPosition().IsEmpty()))
        return IC_Conversion;
    const bool bFromPlan = oFrom.HasPlan();
    const bool bToPlan = oTo.HasPlan();
    const bool bFromHeight = !IsUndefined(oFrom.GetHeight());
    const bool bToHeight = !IsUndefined(oTo.GetHeight());
    // One point has only a plan position and the other only a height, so they share nothing to
    // compare. This has its own code, apart from a point that has neither.
    if ((bFromPlan && !bFromHeight && !bToPlan && bToHeight) || (!bFromPlan && bFromHeight && bToPlan && !bToHeight))
        return IC_PlanAgainstHeight;
    if ((!bFromPlan && !bFromHeight) || (!bToPlan && !bToHeight))
        return IC_HeightKinds;
    // Both heights exist here although only the plan is tested: a point without plan must have a
    // height to get past the check above, and a partner with plan but no height has already left
    // as IC_PlanAgainstHeight.
    if (!bFromPlan || !bToPlan) {
        m_bHeightValid = true;
        m_dDiffHeight = oTo.GetHeight() - oFrom.GetHeight();
        return IC_Done;
    }
    m_bHorizValid = true;
    m_bHeightValid = bFromHeight && bToHeight;
    // Heights go in as a pair or not at all; if one is undefined, both are passed as null and the
    // inverse is one in plan.
    const MAT::InverseC oInverse =
        MAT::ComputeInverse({oFrom.dNorth, oFrom.dEast, bFromHeight && bToHeight ? oFrom.GetHeight() : GetNullValue()},
                            {oTo.dNorth, oTo.dEast, bFromHeight && bToHeight ? oTo.GetHeight() : GetNullValue()});
    switch (oInverse.eResult) {
    case MAT::MAT_PlanOnly: m_bHeightValid = false; break;
    case MAT::MAT_PlanAndHeight: break;
    case MAT::MAT_SamePosition: m_bVertical = true; break;
    default:
        // Nothing that the inverse could give is valid.
        m_bHorizValid = false;
        m_bHeightValid = false;
        return IC_HeightKinds;
    }
    // These are copied whatever the flags say. Without valid heights the height difference, slope
    // distance and grade mean nothing, and users must test m_bHeightValid first.
    m_dBearing = oInverse.dBearing;
    m_dHorizDist = oInverse.dHorizontalDistance;
    m_dDiffHeight = oInverse.dHeightDifference;
    m_dSlopeDist = oInverse.dSlopeDistance;
    // The grade is the elevation angle, from the horizontal.
    m_dGrade = m_bVertical ? PI / 2 : PI / 2 - oInverse.dZenithAngle;
    m_dDiffEasting = oTo.dEast - oFrom.dEast;
    m_dDiffNorthing = oTo.dNorth - oFrom.dNorth;
    // For points at the same plan position the distance is set to exactly zero and the height
    // difference is taken straight from the two heights. It counts only if m_bHeightValid is still
    // set.
    if (m_bVertical) {
        m_dHorizDist = 0.0;
        m_dDiffHeight = oTo.GetHeight() - oFrom.GetHeight();
    }
    return IC_Done;
}

// The entry starts out flagged as empty; StoreInverse takes the flag away once a result hangs on
// it. The caller provides the write access to the job.
bool InverseModelC::CreateFeature(const ODM::DbDatabaseC& oJob)
{
    m_oInverseFeature = oJob.Add(ODM::DbApplicationC{.strName = APPLICATION_NAME,
                                                     .eKind = ODM::DbApplicationC::AK_Tasks,
                                                     .nNumber = APPLICATION_TYPE,
                                                     .strVersion = "1",
                                                     .nFlags = STATE_EMPTY});
    DbCogoInverseApplSettingsAccessorC oSettings;
    oSettings.Attach(m_oInverseFeature);
    oSettings.SetTask("Inverse");
    return true;
}

// Needs the entry of CreateFeature and a ComputeInverse that found both points and at least one
// valid part. False means that nothing was added.
bool InverseModelC::StoreInverse()
{
    if (!VERIFY(m_oInverseFeature) || !VERIFY(m_refTpTo) || !VERIFY(m_refTpFrom) || (!m_bHorizValid && !m_bHeightValid))
        return false;
    const ODM::DbDatabaseC oJob(m_oInverseFeature.GetFile());
    // The result itself refers to the To point, while the From point goes into the record as point
    // 1. ReadStoredInverses takes the two names from the same places.
    const ODM::ResultRefC oResult =
        oJob.Add(ODM::DbResultC{.oParent = m_oInverseFeature, .oPoint = m_refTpTo, .strName = ROLE_TO});
    DbCogoInversePointResultAccessorC oRecord;
    oRecord.Attach(oResult);
    oRecord.SetPoint1(m_refTpFrom);
    if (m_bHorizValid) {
        // Points above one another have no direction, so bearing and quadrant stay unset, while
        // the distance of 0 is still stored.
        if (!m_bVertical) {
            oRecord.SetBearing(m_dBearing);
            oRecord.SetQuadrant(GetQuadrant(m_dBearing));
        }
        oRecord.SetHorizDist(m_dHorizDist);
        oRecord.SetDiffEasting(m_dDiffEasting);
        oRecord.SetDiffNorthing(m_dDiffNorthing);
    }
    if (m_bHeightValid) {
        oRecord.SetDiffHeight(m_dDiffHeight);
        // Slope distance and grade need plan and height together; an inverse in height alone
        // stores just the height difference.
        if (m_bHorizValid) {
            oRecord.SetSlopeDist(m_dSlopeDist);
            oRecord.SetGrade(m_bVertical ? PI / 2 : m_dGrade);
        }
    }
    oRecord.SetCreationTime(UTL::ClockC::Now());
    // The entry is read, changed and written back whole, so that its other fields keep their
    // values.
    ODM::DbApplicationC oFeature = m_oInverseFeature.Get();
    oFeature.nFlags = 0;
    m_oInverseFeature.Set(oFeature);
    m_oInverseFeature.Touch();
    return true;
}

std::vector<StoredInverseC> ReadStoredInverses(const ODM::DbDatabaseC& oJob)
{
    std::vector<StoredInverseC> aoInverses;
    for (const ODM::ApplicationRefC& oFeature : ODM::SelectApplications(oJob, {APPLICATION_TYPE}))
        for (const ODM::ResultRefC& oResult : ODM::SelectResults(oFeature)) {
            const ODM::DbResultC oData = oResult.Get();
            // An inverse to a point that has gone, or is marked deleted, is not listed.
            if (oData.strName != ROLE_TO || !oData.oPoint || oData.oPoint.IsDeleted())
                continue;
            DbCogoInversePointResultAccessorC oRecord;
            oRecord.Attach(oResult);
            StoredInverseC oInverse{.oResult = oResult};
            const ODM::PointRefC oFrom = oRecord.GetPoint1();
            // A missing From point leaves its name empty and the inverse in the list, unlike a
            // missing To point, which drops it.
            oInverse.strFrom = oFrom ? oFrom.GetName() : StringC();
            oInverse.strTo = oData.oPoint.GetName();
            // The values below are read without regard to these flags, so whoever shows or takes
            // them has to ask bHoriz, bHeight and bVertical first.
            oInverse.bHoriz = oRecord.HasHorizDist();
            oInverse.bHeight = oRecord.HasDiffHeight();
            oInverse.bVertical = oRecord.IsVertical();
            oInverse.dBearing = oRecord.GetBearing();
            oInverse.dHorizDist = oRecord.GetHorizDist();
            oInverse.dSlopeDist = oRecord.GetSlopeDist();
            oInverse.dGrade = oInverse.bVertical ? PI / 2 : oRecord.GetGrade();
            oInverse.dDiffHeight = oRecord.GetDiffHeight();
            oInverse.dDiffEasting = oRecord.GetDiffEasting();
            oInverse.dDiffNorthing = oRecord.GetDiffNorthing();
            oInverse.dCreationTime = oRecord.GetCreationTime();
            aoInverses.push_back(oInverse);
        }
    return aoInverses;
}

} // namespace KVE_COG
