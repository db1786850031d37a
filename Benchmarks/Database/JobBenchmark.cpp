// What a surveyor does for every point must cost the same in a full job as in an empty one.
// Each benchmark's argument is the number of points that the job holds beforehand. Beside the store of a point stand
// its floor, the same rows committed to a job of the same schema and size on a connection set up as the job's own,
// and the floor of any durable write: one row committed to a bare SQLite file with full synchronisation, once with a
// rollback journal and once with a write-ahead log.

#include "BEN_Rows.hpp"
#include "CPI_File.hpp"
#include "ODM_Result.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <sqlite3.h>
#include <unistd.h>
#include <variant>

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

/// The rows that one store put into a job: those of every table that name one of its new records (in a column "id" or
/// "..._id"). Put in again, those ids move on, so that each copy makes records of its own.
class StoredRowsC {
public:
    StoredRowsC(sqlite3* poDb, std::int64_t lFirstId) : m_lFirstId(lFirstId)
    {
        sqlite3_stmt* poTables = Prepare(poDb, "SELECT name FROM sqlite_master WHERE type = 'table' AND sql NOT LIKE "
                                               "'CREATE VIRTUAL%' AND name NOT LIKE 'point_index%' AND name NOT IN "
                                               "('sqlite_sequence', 'point_counts', 'point_blocks', 'job')");
        while (sqlite3_step(poTables) == SQLITE_ROW)
            ReadTable(poDb, reinterpret_cast<const char*>(sqlite3_column_text(poTables, 0)));
        sqlite3_finalize(poTables);
    }

    /// The rows again, their new records' ids moved on by the copy's number times the records of a store.
    void Insert(sqlite3* poDb, std::int64_t lCopy) const
    {
        const std::int64_t lShift = lCopy * (m_lLastId - m_lFirstId + 1);
        for (const TableC& oTable : m_aoTables) {
            std::string strSql = "INSERT INTO \"" + oTable.strName + "\" VALUES (";
            for (std::size_t n = 0; n < oTable.abReferences.size(); ++n)
                strSql += n == 0 ? "?" : ", ?";
            sqlite3_stmt* poInsert = Prepare(poDb, strSql + ")");
            for (std::size_t ulValue = 0; ulValue < oTable.aoValues.size();) {
                for (std::size_t n = 0; n < oTable.abReferences.size(); ++n, ++ulValue)
                    Bind(poInsert, static_cast<int>(n + 1), oTable.aoValues[ulValue],
                         oTable.abReferences[n] ? lShift : 0);
                if (sqlite3_step(poInsert) != SQLITE_DONE)
                    throw std::runtime_error(sqlite3_errmsg(poDb));
                sqlite3_reset(poInsert);
            }
            sqlite3_finalize(poInsert);
        }
    }

    std::size_t GetRowCount() const
    {
        std::size_t ulRows = 0;
        for (const TableC& oTable : m_aoTables)
            ulRows += oTable.aoValues.size() / oTable.abReferences.size();
        return ulRows;
    }

private:
    using ValueT = std::variant<std::monostate, std::int64_t, double, std::string>;
    struct TableC {
        std::string strName;
        std::vector<bool> abReferences; ///< for each column, whether it may name a record of the store
        std::vector<ValueT> aoValues;   ///< row after row
    };

    static sqlite3_stmt* Prepare(sqlite3* poDb, const std::string& strSql)
    {
        sqlite3_stmt* poStatement = nullptr;
        if (sqlite3_prepare_v2(poDb, strSql.c_str(), -1, &poStatement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(poDb));
        return poStatement;
    }

    void ReadTable(sqlite3* poDb, const std::string& strName)
    {
        sqlite3_stmt* poRead = Prepare(poDb, "SELECT * FROM \"" + strName + "\"");
        TableC oTable{strName};
        std::string strWhere;
        for (int n = 0; n < sqlite3_column_count(poRead); ++n) {
            const std::string strColumn = sqlite3_column_name(poRead, n);
            oTable.abReferences.push_back(strColumn == "id" || strColumn.ends_with("_id"));
            if (oTable.abReferences.back())
                strWhere += (strWhere.empty() ? " WHERE " : " OR ") + strColumn + " >= " + std::to_string(m_lFirstId);
        }
        sqlite3_finalize(poRead);
        if (strWhere.empty())
            return;
        poRead = Prepare(poDb, "SELECT * FROM \"" + strName + "\"" + strWhere);
        while (sqlite3_step(poRead) == SQLITE_ROW)
            for (int n = 0; n < static_cast<int>(oTable.abReferences.size()); ++n)
                oTable.aoValues.push_back(Read(poRead, n, oTable.abReferences[n]));
        sqlite3_finalize(poRead);
        if (!oTable.aoValues.empty())
            m_aoTables.push_back(std::move(oTable));
    }

    ValueT Read(sqlite3_stmt* poRead, int nColumn, bool bReference)
    {
        switch (sqlite3_column_type(poRead, nColumn)) {
        case SQLITE_INTEGER: {
            const std::int64_t lValue = sqlite3_column_int64(poRead, nColumn);
            if (bReference && lValue >= m_lFirstId)
                m_lLastId = std::max(m_lLastId, lValue);
            return lValue;
        }
        case SQLITE_FLOAT: return sqlite3_column_double(poRead, nColumn);
        case SQLITE_NULL: return std::monostate();
        default: {
            const auto* pBytes = static_cast<const char*>(sqlite3_column_blob(poRead, nColumn));
            return std::string(pBytes ? pBytes : "", static_cast<std::size_t>(sqlite3_column_bytes(poRead, nColumn)));
        }
        }
    }

    void Bind(sqlite3_stmt* poInsert, int nParameter, const ValueT& oValue, std::int64_t lShift) const
    {
        if (const auto* plValue = std::get_if<std::int64_t>(&oValue))
            sqlite3_bind_int64(poInsert, nParameter, *plValue >= m_lFirstId ? *plValue + lShift : *plValue);
        else if (const auto* pdValue = std::get_if<double>(&oValue))
            sqlite3_bind_double(poInsert, nParameter, *pdValue);
        else if (const auto* pstrValue = std::get_if<std::string>(&oValue))
            sqlite3_bind_blob(poInsert, nParameter, pstrValue->data(), static_cast<int>(pstrValue->size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_null(poInsert, nParameter);
    }

    std::int64_t m_lFirstId;
    std::int64_t m_lLastId = 0;
    std::vector<TableC> m_aoTables;
};

void Run(sqlite3* poDb, const char* szSql)
{
    if (sqlite3_exec(poDb, szSql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw std::runtime_error(sqlite3_errmsg(poDb));
}

/// The floor of a store: in a new job of as many points, one point stored as the benchmark above stores it, its rows
/// read back, then those rows committed again and again, each copy in a transaction of its own, on a connection set
/// up as the job's own.
void StoredRowsCommit(benchmark::State& oState)
{
    GetJob(oState); // the data directory
    // A job of its own for every repetition, as a repeated run asks for the floor again.
    static int s_nRepetition = 0;
    const DbDatabaseInfoC oInfo =
        DbConnectionC(CPI::MD_Local)
            .Create({"floor-" + std::to_string(oState.range(0)) + "-" + std::to_string(++s_nRepetition)});
    {
        const DbDatabaseC oJob(oInfo);
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (std::int64_t n = 0; n < oState.range(0); ++n)
            StorePoint(oJob, "P" + std::to_string(n), GetRandomPosition(oState.range(0)));
        oGuard.Commit();
        StorePoint(oJob, "Learned", GetRandomPosition(oState.range(0)));
    }
    sqlite3* poDb = nullptr;
    sqlite3_open(oInfo.strPath.Utf8().c_str(), &poDb);
    Run(poDb, BEN::JOB_PRAGMAS);
    sqlite3_stmt* poFirst = nullptr;
    sqlite3_prepare_v2(poDb, "SELECT id FROM point_records WHERE name = 'Learned'", -1, &poFirst, nullptr);
    sqlite3_step(poFirst);
    const StoredRowsC oRows(poDb, sqlite3_column_int64(poFirst, 0));
    sqlite3_finalize(poFirst);
    oState.counters["rows"] = static_cast<double>(oRows.GetRowCount());
    // The point, its result and the result's fields at least.
    if (oRows.GetRowCount() < FIELD_COUNT + 2)
        oState.SkipWithError("the store's rows were not found");
    std::int64_t lCopy = 0;
    for (auto _ : oState) {
        Run(poDb, "BEGIN");
        oRows.Insert(poDb, ++lCopy);
        Run(poDb, "COMMIT");
    }
    sqlite3_close(poDb);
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
BENCHMARK(StoredRowsCommit)->Arg(0)->Arg(100'000)->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareCommit, RollbackJournal, "DELETE")->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BareCommit, WriteAheadLog, "WAL")->Iterations(300)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace
