// What a surveyor does for every point must cost the same in a full job as in an empty one.
// Each benchmark's argument is the number of points that the job holds beforehand. Beside the store of a point stands
// the floor of any durable write: one row committed to a bare SQLite file with full synchronisation, once with a
// rollback journal and once with a write-ahead log.

#include "CPI_File.hpp"
#include "ODM_Result.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <unistd.h>

namespace {

using namespace ODM;

constexpr int FIELD_COUNT = 30;
constexpr double POINT_SPACING = 5;

SDI::PositionC GetRandomPosition(std::int64_t nPointCount)
{
    static std::mt19937 s_oRandom(1);
    std::uniform_real_distribution<double> oSpread(0, POINT_SPACING * std::sqrt(nPointCount + 1.0));
    return SDI::PositionC::FromEastNorth(21'530'000 + oSpread(s_oRandom), 6'700'000 + oSpread(s_oRandom), 100);
}

void StorePoint(const DbDatabaseC& oJob, const StringC& strName, const SDI::PositionC& oPosition)
{
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    const PointRefC oPoint = oJob.Add(DbPointC{strName, oPosition, PC_Measured});
    DbGenericResultAccessorC oRecord(oJob.Add(DbResultC{.oPoint = oPoint}));
    for (int n = 0; n < FIELD_COUNT; ++n)
        oRecord.WriteValue("_Field" + std::to_string(n), {oPosition.dEast + n, UK_Length});
    oGuard.Commit();
}

/// Jobs in a temporary data directory, in which every point has its result.
class JobsC {
public:
    JobsC()
    {
        if (!mkdtemp(m_strRoot.data()) || !CPI::Sensor()->SetDataDirectory(m_strRoot))
            throw std::runtime_error("Cannot make " + m_strRoot);
    }

    ~JobsC() { CPI::RemoveFolder(m_strRoot); }

    const DbDatabaseC& Get(std::int64_t nPointCount)
    {
        DbDatabaseC& oJob = m_oJobs[nPointCount];
        if (oJob)
            return oJob;
        oJob.Open(DbConnectionC(CPI::MD_Local).Create({std::to_string(nPointCount)}));
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (std::int64_t n = 0; n < nPointCount; ++n)
            StorePoint(oJob, "P" + std::to_string(n), GetRandomPosition(nPointCount));
        oGuard.Commit();
        return oJob;
    }

private:
    std::string m_strRoot = std::filesystem::temp_directory_path() / "fieldstake-benchmark-XXXXXX";
    std::map<std::int64_t, DbDatabaseC> m_oJobs;
};

const DbDatabaseC& GetJob(const benchmark::State& oState)
{
    static JobsC s_oJobs;
    return s_oJobs.Get(oState.range(0));
}

void FindByName(benchmark::State& oState)
{
    const DbDatabaseC& oJob = GetJob(oState);
    std::mt19937 oRandom(2);
    for (auto _ : oState)
        benchmark::DoNotOptimize(FindPoint(oJob, "p" + std::to_string(oRandom() % oState.range(0))));
}

void FindNearest(benchmark::State& oState)
{
    const DbDatabaseC& oJob = GetJob(oState);
    for (auto _ : oState)
        benchmark::DoNotOptimize(
            FindNearestPoint(oJob, GetRandomPosition(oState.range(0)), {}, &PointSummaryC::IsTargetCandidate));
}

void StorePointWithResult(benchmark::State& oState)
{
    const DbDatabaseC& oJob = GetJob(oState);
    int nNumber = 0;
    for (auto _ : oState)
        StorePoint(oJob, "N" + std::to_string(++nNumber), GetRandomPosition(oState.range(0)));
}

/// One row of a point's size, committed.
void BareCommit(benchmark::State& oState, const char* szJournalMode)
{
    const std::string strPath = std::filesystem::temp_directory_path() /
                                ("fieldstake-bare-" + std::string(szJournalMode) + std::to_string(getpid()) + ".db");
    sqlite3* poDb = nullptr;
    sqlite3_open(strPath.c_str(), &poDb);
    sqlite3_exec(poDb, ("PRAGMA journal_mode = " + std::string(szJournalMode)).c_str(), nullptr, nullptr, nullptr);
    sqlite3_exec(poDb, "PRAGMA synchronous = FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(poDb, "CREATE TABLE points (id INTEGER PRIMARY KEY, name TEXT, east REAL, north REAL, height REAL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* poInsert = nullptr;
    sqlite3_prepare_v2(poDb, "INSERT INTO points (name, east, north, height) VALUES (?, ?, ?, ?)", -1, &poInsert,
                       nullptr);
    int nNumber = 0;
    for (auto _ : oState) {
        const SDI::PositionC oPosition = GetRandomPosition(0);
        const std::string strName = "N" + std::to_string(++nNumber);
        sqlite3_exec(poDb, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_bind_text(poInsert, 1, strName.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(poInsert, 2, oPosition.dEast);
        sqlite3_bind_double(poInsert, 3, oPosition.dNorth);
        sqlite3_bind_double(poInsert, 4, oPosition.dHeight);
        sqlite3_step(poInsert);
        sqlite3_reset(poInsert);
        sqlite3_exec(poDb, "COMMIT", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(poInsert);
    sqlite3_close(poDb);
    for (const char* szSuffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(strPath + szSuffix);
}

BENCHMARK(FindByName)->Arg(1'000)->Arg(100'000)->MinTime(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(FindNearest)->Arg(1'000)->Arg(100'000)->MinTime(2)->Unit(benchmark::kMicrosecond);
// Real time, as most of it is spent waiting for the device.
BENCHMARK(StorePointWithResult)->Arg(0)->Arg(100'000)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareCommit, RollbackJournal, "DELETE")->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareCommit, WriteAheadLog, "WAL")->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
