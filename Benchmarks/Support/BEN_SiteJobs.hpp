#pragma once

// The point jobs of a real site's size that the benchmarks of lists and of the start share: imported once from LandXML
// and kept (`BEN_KeptJobs.hpp`), each benchmark working on a copy of its own.

#include "BEN_KeptJobs.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "ODM_Application.hpp"
#include "ODM_Point.hpp"
#include "ODM_Survey.hpp"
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

/// How a kept site job was made.
enum SiteJobT : std::int64_t {
    SJ_Imported, ///< by an import of LandXML: every id a point
    SJ_Staked,   ///< by the job's own writer, as a stakeout writes it: `WriteStakedPoints`
};

/// The points P1 to P<count> as a stakeout stores them, in the job's own writer: each with its measurement and its
/// result in the stakeout's record, a set-up before every thousandth, a shot stored by mistake and deleted after every
/// hundredth, and every fiftieth stored again under its name as it is staked.
inline void WriteStakedPoints(const ODM::DbDatabaseC& oJob, std::int64_t lPoints)
{
    constexpr std::int64_t BATCH = 10'000;
    SequenceC oRandom;
    const ODM::ApplicationRefC oStakeout = oJob.Add(ODM::DbApplicationC{.strName = "Stakeout"});
    ODM::SetupRefC oSetup;
    const auto fnStore = [&](const std::string& strName, ODM::PointClassT eClass) {
        const double dEast = 600000 + oRandom.Next() * 3000;
        const double dNorth = 5200000 + oRandom.Next() * 2000;
        const ODM::PointRefC oPoint =
            oJob.Add(ODM::DbPointC{.strName = strName,
                                   .oPosition = SDI::PositionC::FromEastNorth(dEast, dNorth, 400 + oRandom.Next() * 20),
                                   .eClass = eClass});
        oJob.Add(ODM::DbMeasurementC{.oPoint = oPoint, .oSetup = oSetup, .oApplication = oStakeout});
        oJob.Add(ODM::DbResultC{.oParent = oStakeout, .oPoint = oPoint, .strName = "staked"});
        return oPoint;
    };
    for (std::int64_t lFirst = 1; lFirst <= lPoints; lFirst += BATCH) {
        ODM::DbTransactionC oTransaction(ODM::DbTransactionC::TM_Write);
        for (std::int64_t lPoint = lFirst; lPoint < std::min(lFirst + BATCH, lPoints + 1); ++lPoint) {
            if (lPoint % 1000 == 1)
                oSetup = oJob.Add(ODM::DbSetupC{});
            const std::string strName = "P" + std::to_string(lPoint);
            fnStore(strName, ODM::PC_Reference);
            if (lPoint % 50 == 0)
                fnStore(strName, ODM::PC_Measured);
            if (lPoint % 100 == 0)
                fnStore("X" + std::to_string(lPoint), ODM::PC_Measured).SetFlags(ODM::PF_Deleted);
        }
        oTransaction.Commit();
    }
}

/// The name of the kept job of that many points, P1 to P<count>, made that way.
inline std::string GetSiteJobName(std::int64_t lPoints, SiteJobT eMade)
{
    return eMade == SJ_Staked ? "staked-" + std::to_string(lPoints) : GetSiteJobName(lPoints);
}

/// A copy of the kept job in the current data directory, made the measurement job, as the surveyor takes it in Jobs.
/// False if it cannot be opened.
inline bool TakeSiteJob(std::int64_t lPoints, SiteJobT eMade = SJ_Imported)
{
    const StringC strPath = eMade == SJ_Staked
                                ? GetKeptJob(GetSiteJobName(lPoints, eMade), ODM::DbJobC::JSK_Survey,
                                             [&](const ODM::DbDatabaseInfoC& oInfo) {
                                                 WriteStakedPoints(ODM::DbDatabaseC(oInfo), lPoints);
                                             })
                                : GetKeptJob(GetSiteJobName(lPoints), ODM::DbJobC::JSK_Survey, &WritePoints, lPoints);
    ODM::DbDatabaseC oJob;
    oJob.OpenFile(strPath);
    return QAF::AppSystemInfoC::Instance()->SetDatabase(oJob.GetInfo(), QAF::AppSystemInfoC::JM_MeasJob);
}

} // namespace BEN
