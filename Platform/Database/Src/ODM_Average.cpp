/*
 * Keeps the averaged point of a name in step with the measured points of that name.
 * `UpdateAverage` creates or deletes the average and stores its mode and limits, then leaves the
 * position to `RenewAverage`; `GetAveragingSet` reads the outcome back with the deviation of each
 * member. Membership is not stored but found anew by name each time, so the functions share
 * nothing except the job.
 */
#include "ODM_Average.hpp"

#include "ODM_Records.hpp"

#include <algorithm>
#include <cmath>

namespace ODM {

namespace {

using MembersT = std::vector<PointSummaryC>;

bool IsUsed(const PointSummaryC& oMember)
{
    return (oMember.nFlags & PF_NotAveraged) == 0;
}

MembersT ReadMembers(const DbDatabaseC& oJob, const StringC& strName)
{
    MembersT aoMembers =
        ReadPoints(oJob, {.strName = strName, .nClassMask = ToMask(PC_Measured), .nExcludedFlags = PF_Deleted});
    // A point with a height but no plan position, or the reverse, stays a member and contributes
    // what it has.
    std::erase_if(aoMembers,
                  [](const PointSummaryC& oPoint) { return IsUndefined(oPoint.dEast) && IsUndefined(oPoint.dHeight); });
    return aoMembers;
}

/// Renaming can bring two averages under one name; the older comes first.
SelectionC<PointRefC> SelectAverages(JobFileC& oFile, const StringC& strName)
{
    // The join leaves out an averaged point that has no row in `averages`, so a point counts as an
    // average here only once its settings are stored.
    return oFile.Select<PointRefC>("SELECT id FROM point_records JOIN averages ON point_id = id "
                                   "WHERE name_key = ? AND class = ? AND flags & ? = 0 ORDER BY id",
                                   MakeNameKey(strName), PC_Averaged, PF_Deleted);
}

/// Undefined if no member has the coordinate. Summed as differences, which keeps the digits of large coordinates.
double GetMean(const MembersT& aoMembers, double PointSummaryC::*pdCoordinate)
{
    double dMean = UNDEFINED;
    int nCount = 0;
    for (const PointSummaryC& oMember : aoMembers) {
        const double dValue = oMember.*pdCoordinate;
        // Only defined values raise the count, so each coordinate has its own divisor. The first
        // value is taken as it is, because `dMean` is still undefined. For 500000.10, 500000.30
        // and 500000.50 the mean runs 500000.10, then + 0.20 / 2 = 500000.20, then + 0.30 / 3 =
        // 500000.30.
        if (!IsUndefined(dValue))
            dMean = ++nCount == 1 ? dValue : dMean + (dValue - dMean) / nCount;
    }
    return dMean;
}

/// With every member left out there would be no point at all, so then they all count.
SDI::PositionC GetMeanPosition(MembersT aoMembers)
{
    // The members were passed by value, so erasing here leaves the caller's list whole.
    if (std::ranges::any_of(aoMembers, IsUsed))
        std::erase_if(aoMembers, std::not_fn(IsUsed));
    return SDI::PositionC::FromEastNorth(GetMean(aoMembers, &PointSummaryC::dEast),
                                         GetMean(aoMembers, &PointSummaryC::dNorth),
                                         GetMean(aoMembers, &PointSummaryC::dHeight));
}

double GetPlanDistance(const PointSummaryC& oA, const PointSummaryC& oB)
{
    return std::hypot(oA.dEast - oB.dEast, oA.dNorth - oB.dNorth);
}

bool AreTooFarApart(const PointSummaryC& oA, const PointSummaryC& oB, const AveragingSettingsC& oSettings)
{
    // A difference equal to its limit still passes; exceeding either limit is enough.
    return GetPlanDistance(oA, oB) > oSettings.dPlanLimit || std::abs(oA.dHeight - oB.dHeight) > oSettings.dHeightLimit;
}

bool ExceedsLimits(const PointSummaryC& oMember, const MembersT& aoMembers, const PointSummaryC& oMean,
                   const AveragingSettingsC& oSettings)
{
    // Averaging judges a member by its distance from the mean, any other mode by its distance from
    // each used member. With a plan limit of 0.05 and eastings of 0.00, 0.04 and 0.08, none is
    // further than 0.04 from the mean and all pass; compared in pairs, the outer two are 0.08
    // apart and both exceed, while the middle one passes.
    if (oSettings.eMode == AM_Average)
        return AreTooFarApart(oMember, oMean, oSettings);
    return std::ranges::any_of(aoMembers, [&](const PointSummaryC& oOther) {
        return IsUsed(oOther) && AreTooFarApart(oMember, oOther, oSettings);
    });
}

} // namespace

int AveragingSetC::GetUsedCount() const
{
    return static_cast<int>(std::ranges::count_if(aoMembers, &MemberC::bUsed));
}

bool AveragingSetC::ExceedsLimits() const
{
    // A member that is left out may exceed the limits without affecting the set.
    return std::ranges::any_of(aoMembers,
                               [](const MemberC& oMember) { return oMember.bUsed && oMember.bExceedsLimits; });
}

void RenewAverage(JobFileC& oFile, const StringC& strName)
{
    const SelectionC<PointRefC> oAverages = SelectAverages(oFile, strName);
    // A name without an average ends here, before any members are read; this function never
    // creates one.
    if (oAverages.IsEmpty())
        return;

    const MembersT aoMembers = ReadMembers(oAverages.GetFirst().GetDatabase(), strName);
    for (const PointRefC& oAverage : oAverages) {
        // An average needs two members, so with fewer all averages of the name go. Otherwise the
        // oldest is kept and recomputed and its duplicates are deleted. The selection is a
        // snapshot, so deleting inside the loop does not disturb it.
        if (aoMembers.size() < 2 || oAverage != oAverages.GetFirst())
            oAverage.Delete();
        else
            oAverage.Modify([&](DbPointC& oPoint) { oPoint.oPosition = GetMeanPosition(aoMembers); });
    }
}

AveragingSetC UpdateAverage(const PointRefC& oPoint, const AveragingSettingsC& oSettings)
{
    JobFileC& oFile = FileOf(oPoint);
    // Copied before anything is deleted: `oPoint` may itself be the average that goes, and its
    // name is still needed afterwards.
    const DbPointC oData = oPoint.Get();
    Transact([&] {
        PointRefC oAverage = SelectAverages(oFile, oData.strName).GetFirst();
        // An average left standing would outrank the new measurement.
        if (oSettings.eMode == AM_Off)
            return oAverage.Delete();
        if (ReadMembers(oPoint.GetDatabase(), oData.strName).size() < 2)
            return;

        // The new point takes its codes and information from `oPoint` but has no position yet;
        // `RenewAverage` supplies it below.
        if (!oAverage)
            oAverage = oPoint.GetDatabase().Add(DbPointC{.strName = oData.strName,
                                                         .eClass = PC_Averaged,
                                                         .eSource = PS_Computed,
                                                         .strInformation = oData.strInformation,
                                                         .aoCodes = oData.aoCodes});
        // This row must be stored before `RenewAverage` runs, whose selection joins on this table
        // and would miss an average just added. Replacing it also brings new limits to an existing
        // average.
        oFile.Execute("REPLACE INTO averages VALUES (?, ?, ?, ?)", oAverage, oSettings.eMode, oSettings.dPlanLimit,
                      oSettings.dHeightLimit);
        RenewAverage(oFile, oData.strName);
    });
    // If `oPoint` was the average and has been deleted, the set is read through another point of
    // the same name.
    return GetAveragingSet(oPoint.IsInDB() ? oPoint : FindPoint(oPoint.GetDatabase(), oData.strName));
}

AveragingSetC GetAveragingSet(const PointRefC& oPoint)
{
    JobFileC& oFile = FileOf(oPoint);
    const StringC strName = oPoint.GetName();
    AveragingSetC oSet;
    oSet.oAverage = SelectAverages(oFile, strName).GetFirst();
    // Without an average no row matches, and the settings keep their initial values.
    if (auto oRow =
            oFile.Query("SELECT mode, plan_limit, height_limit FROM averages WHERE point_id = ?", oSet.oAverage);
        oRow.Step())
        oRow.Read(oSet.oSettings.eMode, oSet.oSettings.dPlanLimit, oSet.oSettings.dHeightLimit);

    const PointSummaryC oMean = oSet.oAverage ? oSet.oAverage.GetSummary() : PointSummaryC();
    const MembersT aoMembers = ReadMembers(oPoint.GetDatabase(), strName);
    // Members left out of the mean are listed too, marked as unused. The height deviation is
    // member minus mean, so it is positive above the mean, while the plan deviation is a distance
    // without sign. Limits are judged only when there is an average.
    for (const PointSummaryC& oMember : aoMembers)
        oSet.aoMembers.push_back({PointRefC(oPoint.GetFile(), oMember.nId), IsUsed(oMember),
                                  GetPlanDistance(oMember, oMean), oMember.dHeight - oMean.dHeight,
                                  oSet.oAverage && ExceedsLimits(oMember, aoMembers, oMean, oSet.oSettings)});
    return oSet;
}

} // namespace ODM
