#pragma once

// The point jobs of a real site's size that the benchmarks of lists and of the start share: imported once from LandXML
// and kept (`BEN_KeptJobs.hpp`), each benchmark working on a copy of its own.

#include "BEN_KeptJobs.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Point.hpp"
#include "ODM_Transaction.hpp"

#include <string>

namespace BEN {

/// The name of the kept job of that many points, P1 to P<count>, as its import names it.
inline std::string GetSiteJobName(std::int64_t lPoints)
{
    return "points-" + std::to_string(lPoints);
}

/// The name of the point at that share of the list by age, from 0 to 1.
inline std::string GetPointAt(std::int64_t lPoints, double dShare)
{
    return "P" + std::to_string(1 + static_cast<std::int64_t>(static_cast<double>(lPoints - 1) * dShare));
}

/// Points stored by the job's writer after the import, P<first> on, as a measurement would store them.
inline void AddPoints(const ODM::DbDatabaseC& oJob, std::int64_t lFirst, std::int64_t lPoints)
{
    ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
    for (std::int64_t lPoint = lFirst; lPoint < lFirst + lPoints; ++lPoint)
        oJob.Add(ODM::DbPointC{.strName = "P" + std::to_string(lPoint),
                               .oPosition = SDI::PositionC::FromEastNorth(601000.0, 5201000.0, 410.0),
                               .eClass = ODM::PC_Measured});
    oTransaction.Commit();
}

/// A copy of the kept job in the current data directory, made the measurement job, as the surveyor takes it in Jobs.
/// False if it cannot be opened.
inline bool TakeSiteJob(std::int64_t lPoints)
{
    const StringC strPath = GetKeptJob(GetSiteJobName(lPoints), ODM::DbJobC::JSK_Survey, &WritePoints, lPoints);
    ODM::DbDatabaseC oJob;
    oJob.OpenFile(strPath);
    return QAF::AppSystemInfoC::Instance()->SetDatabase(oJob.GetInfo(), QAF::AppSystemInfoC::JM_MeasJob);
}

} // namespace BEN
