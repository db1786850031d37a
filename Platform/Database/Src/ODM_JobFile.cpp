#include "ODM_JobFile.hpp"

#include "CPI_File.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "GMP_Storage.hpp"
#include "ODM_GuardStack.hpp"
#include "ODM_PageCache.hpp"
#include "ODM_Schema.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <set>
#include <thread>
#include <tuple>

namespace ODM {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;
constexpr const char* JOURNAL_SUFFIX = "-journal";
constexpr const char* LOG_SUFFIX = "-wal";

int s_nWritesToSkip = 0;
int s_nWritesToFail = 0;
int s_nReadsToSkip = 0;
int s_nReadsToFail = 0;
std::uint64_t s_nStatementCount = 0;

/// Open files by device and inode, which tell the same file under any path.
using FileKeyT = std::pair<dev_t, ino_t>;

std::map<FileKeyT, std::weak_ptr<JobFileC>>& GetOpenFiles()
{
    static auto* const s_poFiles = new std::map<FileKeyT, std::weak_ptr<JobFileC>>;
    std::erase_if(*s_poFiles, [](const auto& oEntry) { return oEntry.second.expired(); });
    return *s_poFiles;
}

std::optional<struct stat> GetFileStatus(const StringC& strPath)
{
    struct stat oStatus {};
    if (stat(strPath.c_str(), &oStatus) != 0 || !S_ISREG(oStatus.st_mode))
        return std::nullopt;
    return oStatus;
}

/// What was last read of a job file that was not open, and the state of the file then.
struct ListEntryC {
    DbDatabaseInfoC oInfo;
    struct stat oStatus;

    bool IsCurrent(const StringC& strPath, const struct stat& oNow) const
    {
        const auto fnSame = [](const timespec& oOne, const timespec& oOther) {
            return oOne.tv_sec == oOther.tv_sec && oOne.tv_nsec == oOther.tv_nsec;
        };
        return oInfo.strPath == strPath && oStatus.st_size == oNow.st_size && fnSame(oStatus.st_mtim, oNow.st_mtim) &&
               fnSame(oStatus.st_ctim, oNow.st_ctim);
    }
};

std::map<FileKeyT, ListEntryC>& GetListEntries()
{
    static auto* const s_poEntries = new std::map<FileKeyT, ListEntryC>;
    return *s_poEntries;
}

/// Whether a change to the file, after it was read, would show in its times. Memory cards keep them to two seconds,
/// and a time without a fraction of a second may be such a one; others to the tick of the system's clock. The
/// device's time is the real one, not the clock that scripts drive.
bool IsSettled(const struct stat& oStatus)
{
    const bool bCoarse = oStatus.st_mtim.tv_nsec == 0 && oStatus.st_ctim.tv_nsec == 0;
    const std::int64_t nGrainNs = bCoarse ? 2'000'000'000 : 100'000'000;
    timespec oNow{};
    clock_gettime(CLOCK_REALTIME, &oNow);
    const auto fnNs = [](const timespec& oTime) { return std::int64_t{oTime.tv_sec} * 1'000'000'000 + oTime.tv_nsec; };
    return fnNs(oNow) - std::max(fnNs(oStatus.st_mtim), fnNs(oStatus.st_ctim)) > nGrainNs;
}

[[noreturn]] void Throw(DbErrorC::CodeT eCode, const char* szFormat, const StringC& strPath)
{
    throw DbErrorC(eCode, UTL::Format(szFormat, CPI::GetFileName(strPath)).Utf8());
}

/// What SQLite would make of the rollback journal beside a job.
struct JournalC {
    bool bExists = false;
    /// SQLite plays a journal whose first byte is not zero, unless a program is writing it.
    bool bHot = false;
    /// A journal can end with the name of another file, a super-journal, which SQLite deletes once it has played the
    /// journal. Fieldstake writes no transaction across jobs, so such a journal is never its own.
    bool bNamesAnotherFile = false;
};

JournalC InspectJournal(const StringC& strJobPath)
{
    // The bytes that begin a journal's header, and that end the record that names a super-journal.
    static constexpr std::array<unsigned char, 8> JOURNAL_MAGIC{0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};
    static constexpr off_t HEADER_SIZE = 28;
    JournalC oJournal;
    const int nFile = open((strJobPath + JOURNAL_SUFFIX).c_str(), O_RDONLY | O_CLOEXEC);
    if (nFile < 0)
        return oJournal;
    oJournal.bExists = true;
    struct stat oStatus {};
    unsigned char cFirst = 0;
    std::array<unsigned char, 8> acEnd{};
    if (fstat(nFile, &oStatus) == 0 && pread(nFile, &cFirst, 1, 0) == 1) {
        oJournal.bHot = cFirst != 0;
        oJournal.bNamesAnotherFile = oStatus.st_size >= HEADER_SIZE + 8 &&
                                     pread(nFile, acEnd.data(), acEnd.size(), oStatus.st_size - 8) == 8 &&
                                     acEnd == JOURNAL_MAGIC;
    }
    close(nFile);
    return oJournal;
}

/// Refuses a job whose journal would delete another file when played; the job and its journal stay as they are.
void RefuseForeignJournal(const StringC& strJobPath)
{
    const JournalC oJournal = InspectJournal(strJobPath);
    if (oJournal.bHot && oJournal.bNamesAnotherFile)
        Throw(DbErrorC::DE_ForeignSchema,
              "The job \"%s\" is not opened: the journal beside it names another file, to be deleted, and Fieldstake "
              "writes no such journal.",
              strJobPath);
}

/// SQLite's own defences for files from elsewhere: the schema may not be written directly, no extension is loaded,
/// and until the schema is known to be this program's, nothing in it may call a function or a virtual table that
/// could have effects. The job's own triggers keep the point index, a virtual table, so they need that trust.
void Harden(sqlite3* poConnection, bool bTrusted)
{
    sqlite3_db_config(poConnection, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(poConnection, SQLITE_DBCONFIG_TRUSTED_SCHEMA, bTrusted ? 1 : 0, nullptr);
    sqlite3_db_config(poConnection, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

/// The name of a file for SQLite's URIs, in which these characters would end the path.
std::string ToUriPath(const std::string& strPath)
{
    static constexpr std::string_view DIGITS = "0123456789ABCDEF";
    std::string strUri;
    for (const char c : strPath) {
        if (c == '%' || c == '?' || c == '#')
            strUri += {'%', DIGITS[static_cast<unsigned char>(c) >> 4], DIGITS[c & 0xF]};
        else
            strUri += c;
    }
    return strUri;
}

/// matches_mask(text, mask)
void MatchesMask(sqlite3_context* poContext, int, sqlite3_value** apoArguments)
{
    const auto fnText = [&](int n) {
        return StringC(reinterpret_cast<const char*>(sqlite3_value_text(apoArguments[n])));
    };
    sqlite3_result_int(poContext, CPI::MatchesMask(fnText(0), fnText(1)));
}

/// `id MATCH nearest_to(east, north)` walks the point index by rising distance of its boxes.
int ScoreByDistance(sqlite3_rtree_query_info* poInfo)
{
    if (poInfo->nParam != 2 || poInfo->nCoord != 4)
        return SQLITE_ERROR;
    const auto* adBox = poInfo->aCoord;
    poInfo->rScore = GetDistance({adBox[0], adBox[2], adBox[1], adBox[3]}, poInfo->aParam[0], poInfo->aParam[1]);
    poInfo->eWithin = PARTLY_WITHIN;
    return SQLITE_OK;
}

/// How long the check for damage may take when a job is opened for work: a job of some 100,000 points is checked
/// whole, a larger one only as far as that goes. A listing does not look at the pages.
constexpr std::chrono::milliseconds CHECK_BUDGET{40};

/// Kind, name and statement of each table, index, view and trigger: what tells one layout from another.
using SchemaT = std::set<std::tuple<std::string, std::string, std::string>>;

SchemaT ReadSchema(sqlite3* poConnection)
{
    SchemaT oSchema;
    sqlite3_stmt* poStatement = nullptr;
    // SQLite's own objects too: a name that begins so does not make an object SQLite's.
    if (sqlite3_prepare_v2(poConnection, "SELECT type, name, sql FROM sqlite_master", -1, &poStatement, nullptr) !=
        SQLITE_OK)
        return oSchema;
    const auto fnText = [&](int nColumn) {
        const auto* szText = reinterpret_cast<const char*>(sqlite3_column_text(poStatement, nColumn));
        return std::string(szText ? szText : "");
    };
    while (sqlite3_step(poStatement) == SQLITE_ROW)
        oSchema.emplace(fnText(0), fnText(1), fnText(2));
    sqlite3_finalize(poStatement);
    return oSchema;
}

SchemaT MakeSchema(int nVersion)
{
    SQLite::Database oMemory(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    oMemory.exec(GetSchemaSql(nVersion));
    return ReadSchema(oMemory.getHandle());
}

/// The layout that this program writes, or wrote in that version, read from a job made in memory.
const SchemaT& GetOwnSchema(int nVersion = SCHEMA_VERSION)
{
    static const auto* const s_poSchemas = [] {
        auto* poSchemas = new std::map<int, SchemaT>;
        for (int nOld = 1; nOld <= SCHEMA_VERSION; ++nOld)
            poSchemas->emplace(nOld, MakeSchema(nOld));
        return poSchemas;
    }();
    return s_poSchemas->at(nVersion);
}

/// Stops what the connection is doing once the time is up, unless told first that it is done. SQLite looks at no
/// progress handler while it walks a tree, but stops at an interruption; interrupting is the one call that another
/// thread may make on the connection.
class DeadlineC {
public:
    DeadlineC(sqlite3* poConnection, std::chrono::milliseconds oTime)
        : m_oWatch([this, poConnection, oTime] {
              std::unique_lock oLock(m_oMutex);
              if (!m_oDone.wait_for(oLock, oTime, [this] { return m_bDone; }))
                  sqlite3_interrupt(poConnection);
          })
    {
    }
    ~DeadlineC()
    {
        {
            const std::lock_guard oLock(m_oMutex);
            m_bDone = true;
        }
        m_oDone.notify_one();
        m_oWatch.join();
    }
    DeadlineC(const DeadlineC&) = delete;
    DeadlineC& operator=(const DeadlineC&) = delete;

private:
    std::mutex m_oMutex;
    std::condition_variable m_oDone;
    bool m_bDone = false;
    std::thread m_oWatch;
};

/// Damage that a check found in a file that is no longer open, with the state of the file then, for its listing.
std::map<FileKeyT, ListEntryC>& GetFoundDamage()
{
    static auto* const s_poFound = new std::map<FileKeyT, ListEntryC>;
    return *s_poFound;
}

} // namespace

void FailWrites(int nCount, int nSkip)
{
    s_nWritesToFail = nCount;
    s_nWritesToSkip = nSkip;
}

void FailReads(int nCount, int nSkip)
{
    s_nReadsToFail = nCount;
    s_nReadsToSkip = nSkip;
}

std::uint64_t GetStatementCount()
{
    return s_nStatementCount;
}

void ThrowNotFound()
{
    throw DbErrorC(DbErrorC::DE_NotFound, "The record is not in the job.");
}

JobFileC& FileOf(const DbRefC& oRef)
{
    if (!oRef)
        ThrowNotFound();
    return *oRef.GetFile();
}

std::shared_ptr<JobFileC> JobFileC::Open(const StringC& strPath)
{
    const auto oStatus = GetFileStatus(strPath);
    if (!oStatus)
        Throw(DbErrorC::DE_NoSuchJob, "The job file \"%s\" does not exist.", strPath);

    const FileKeyT oKey{oStatus->st_dev, oStatus->st_ino};
    auto& wpOpen = GetOpenFiles()[oKey];
    if (auto spOpen = wpOpen.lock())
        return spOpen;
    // Whoever opens it may change it.
    GetListEntries().erase(oKey);
    RefuseForeignJournal(strPath);

    // The mode bits count even for a user whom the system would let write.
    const bool bWritable = (oStatus->st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
    auto spFile = std::make_shared<JobFileC>(strPath, bWritable ? SQLite::OPEN_READWRITE : SQLite::OPEN_READONLY);
    spFile->CheckFormat();
    // A killed program leaves its log beside the file: reading played it back, and folding it in lets the pages be
    // checked against the file's size.
    if (bWritable) {
        spFile->LeaveWriteAheadLog();
        spFile->RemoveStaleJournal();
    }
    spFile->CheckPages(*oStatus);
    if (!spFile->m_strDamage.IsEmpty() && bWritable) {
        // What is damaged is not written to, so that nothing more is lost; it can still be read and copied.
        StringC strDamage = spFile->m_strDamage;
        spFile = std::make_shared<JobFileC>(strPath, SQLite::OPEN_READONLY);
        spFile->m_strDamage = std::move(strDamage);
    }
    spFile->TrustSchema();
    spFile->Configure();
    if (bWritable && spFile->m_strDamage.IsEmpty())
        spFile->Upgrade();
    spFile->KeepFoundDamage(oKey);
    wpOpen = spFile;
    return spFile;
}

void JobFileC::Create(const StringC& strPath, const DbJobC& oJob)
{
    JobFileC oFile(strPath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    oFile.TrustSchema();
    oFile.Configure();
    oFile.Run("BEGIN");
    SQLite::Database& oConnection = oFile.GetConnection();
    if (oConnection.tryExec(GetSchemaSql()) != SQLITE_OK)
        oFile.Fail(oConnection.getExtendedErrorCode(), oConnection.getErrorMsg());
    oFile.Run("INSERT INTO job VALUES (?, ?, ?, ?, ?, ?, ?, '')", oJob.strName, oJob.eSubKind, oJob.strDescription,
              oJob.strCreator, oJob.strVersion, oJob.nNumber,
              oJob.dCreationTime != 0 ? oJob.dCreationTime : UTL::ClockC::Now());
    oFile.Run("COMMIT");
}

void JobFileC::Abandon(const StringC& strPath)
{
    const auto oStatus = GetFileStatus(strPath);
    if (!oStatus)
        return;
    GetListEntries().erase({oStatus->st_dev, oStatus->st_ino});
    if (const auto oEntry = GetOpenFiles().extract({oStatus->st_dev, oStatus->st_ino}))
        oEntry.mapped().lock()->Close();
}

DbDatabaseInfoC JobFileC::ReadListEntry(const StringC& strPath)
{
    const auto oStatus = GetFileStatus(strPath);
    if (!oStatus)
        Throw(DbErrorC::DE_NoSuchJob, "The job file \"%s\" does not exist.", strPath);
    const FileKeyT oKey{oStatus->st_dev, oStatus->st_ino};
    if (GetOpenFiles().contains(oKey))
        return DbDatabaseC(Open(strPath)).GetInfo();
    auto& oEntries = GetListEntries();
    if (const auto itKnown = oEntries.find(oKey);
        itKnown != oEntries.end() && itKnown->second.IsCurrent(strPath, *oStatus))
        return itKnown->second.oInfo;

    DbDatabaseInfoC oInfo = ReadForList(strPath, *oStatus);
    if (const auto itFound = GetFoundDamage().find(oKey); itFound != GetFoundDamage().end())
        oInfo.strDamage = itFound->second.IsCurrent(strPath, *oStatus) ? itFound->second.oInfo.strDamage : StringC();
    const auto oAfter = GetFileStatus(strPath);
    if (oAfter && FileKeyT{oAfter->st_dev, oAfter->st_ino} == oKey && !GetOpenFiles().contains(oKey) &&
        IsSettled(*oAfter))
        oEntries[oKey] = {oInfo, *oAfter};
    return oInfo;
}

DbDatabaseInfoC JobFileC::ReadForList(const StringC& strPath, const struct stat& oStatus)
{
    const JournalC oJournal = InspectJournal(strPath);
    RefuseForeignJournal(strPath);
    // A log that a kill left holds commits that the file lacks and may be needed to read it whole: it is read with
    // the file, which changes neither, though SQLite may make its index beside them. A journal is never played.
    const bool bWithLog = !oJournal.bHot && CPI::FileExists(strPath + LOG_SUFFIX);
    const auto spFile = std::make_shared<JobFileC>(strPath, SQLite::OPEN_READONLY, !bWithLog);
    spFile->CheckFormat();
    spFile->CheckSize(oStatus);
    return DbDatabaseC(spFile).GetInfo();
}

JobFileC::JobFileC(const StringC& strPath, int nOpenFlags, bool bAsItLies) : m_strPath(strPath)
{
    try {
        // A relative path could pass for one of SQLite's special names.
        std::string strFile = (strPath.StartsWith("/") ? strPath : "./" + strPath).Utf8();
        // An unchanging file has no journal or log for SQLite to play, nor locks to take.
        if (bAsItLies) {
            strFile = "file:" + ToUriPath(strFile) + "?immutable=1";
            nOpenFlags = SQLite::OPEN_READONLY | SQLite::OPEN_URI;
        }
        m_poConnection =
            std::make_unique<SQLite::Database>(strFile, nOpenFlags | SQLite::OPEN_NOMUTEX, BUSY_TIMEOUT_MS);
    } catch (const SQLite::Exception& oError) {
        Fail(oError.getErrorCode(), oError.what());
    }
    Harden(m_poConnection->getHandle(), false);
}

JobFileC::~JobFileC()
{
    Close();
}

void JobFileC::Close()
{
    m_oPrepared.clear();
    if (m_poConnection && m_bWriteAheadLog)
        LeaveWriteAheadLog();
    m_poConnection.reset();
    m_anLevels.clear();
    m_aoDeferred.clear();
    m_oEvents.clear();
}

void JobFileC::CheckFormat()
{
    if (Prepare("PRAGMA application_id").First<std::int64_t>() != APPLICATION_ID)
        Fail(SQLITE_NOTADB, "");
    const int nVersion = Prepare("PRAGMA user_version").First<int>().value_or(0);
    if (nVersion > SCHEMA_VERSION)
        Throw(DbErrorC::DE_NewerSchema, "The job \"%s\" was written by a newer version of Fieldstake.", m_strPath);
    if (nVersion < 1)
        Throw(DbErrorC::DE_ForeignSchema, "The job \"%s\" was not written by Fieldstake: it has no schema version.",
              m_strPath);
    m_nVersion = nVersion;
    CheckSchema();
}

bool JobFileC::HasPointCounts() const
{
    return m_nVersion >= COUNTED_VERSION;
}

bool JobFileC::HasPointBlocks() const
{
    return m_nVersion >= BLOCKS_VERSION;
}

void JobFileC::Upgrade() noexcept
{
    if (m_nVersion >= SCHEMA_VERSION)
        return;
    // A job that cannot take it now is counted by a pass, and gets it at a later opening.
    if (m_poConnection->tryExec("BEGIN IMMEDIATE; " + GetUpgradeSql(m_nVersion) + " COMMIT") == SQLITE_OK)
        m_nVersion = SCHEMA_VERSION;
    else
        m_poConnection->tryExec("ROLLBACK");
}

/// Another layout could make writes go astray, and a trigger of its own could do anything at all.
void JobFileC::CheckSchema()
{
    const SchemaT oFound = ReadSchema(m_poConnection->getHandle());
    const SchemaT& oOwn = GetOwnSchema(m_nVersion);
    const auto fnFirstMissing = [](const SchemaT& oFrom, const SchemaT& oIn) {
        return std::ranges::find_if(oFrom, [&](const auto& oObject) { return !oIn.contains(oObject); });
    };
    std::string strReason;
    if (const auto itMissing = fnFirstMissing(oOwn, oFound); itMissing != oOwn.end())
        strReason = "its " + std::get<0>(*itMissing) + " " + std::get<1>(*itMissing) + " is missing or differs";
    else if (const auto itExtra = fnFirstMissing(oFound, oOwn); itExtra != oFound.end())
        strReason =
            "it has the " + std::get<0>(*itExtra) + " " + std::get<1>(*itExtra) + ", which Fieldstake does not write";
    if (!strReason.empty())
        throw DbErrorC(DbErrorC::DE_ForeignSchema,
                       UTL::Format("The job \"%s\" was not written by Fieldstake, or has been changed: %s.",
                                   CPI::GetFileName(m_strPath), strReason)
                           .Utf8());
}

bool JobFileC::CheckSize(const struct stat& oStatus)
{
    const auto nPages = Prepare("PRAGMA page_count").First<std::int64_t>().value_or(0);
    const auto nPageSize = Prepare("PRAGMA page_size").First<std::int64_t>().value_or(0);
    // Reading the first page has rolled back what a killed program left in its journal: look at the file as it is now.
    struct stat oNow = oStatus;
    stat(m_strPath.c_str(), &oNow);
    if (oNow.st_size >= nPages * nPageSize)
        return true;
    m_strDamage = "its end has been cut off";
    return false;
}

void JobFileC::CheckPages(const struct stat& oStatus)
{
    if (!CheckSize(oStatus))
        return;
    sqlite3* poConnection = m_poConnection->getHandle();
    sqlite3_stmt* poStatement = nullptr;
    int nResult = sqlite3_prepare_v2(poConnection, "PRAGMA quick_check(1)", -1, &poStatement, nullptr);
    if (nResult == SQLITE_OK) {
        const DeadlineC oDeadline(poConnection, CHECK_BUDGET);
        nResult = sqlite3_step(poStatement);
    }
    if (nResult == SQLITE_ROW) {
        const auto* szText = reinterpret_cast<const char*>(sqlite3_column_text(poStatement, 0));
        if (szText && std::string_view(szText) != "ok")
            m_strDamage = szText;
    } else if ((nResult & 0xFF) == SQLITE_CORRUPT || (nResult & 0xFF) == SQLITE_NOTADB) {
        m_strDamage = sqlite3_errmsg(poConnection);
    }
    sqlite3_finalize(poStatement);
}

void JobFileC::KeepFoundDamage(const std::pair<dev_t, ino_t>& oKey) const
{
    GetFoundDamage().erase(oKey);
    struct stat oStatus {};
    if (!m_strDamage.IsEmpty() && stat(m_strPath.c_str(), &oStatus) == 0)
        GetFoundDamage()[oKey] = {{.strPath = m_strPath, .strDamage = m_strDamage}, oStatus};
}

void JobFileC::TrustSchema()
{
    Harden(m_poConnection->getHandle(), true);
}

void JobFileC::Configure()
{
    Run("PRAGMA foreign_keys = ON");
    Run("PRAGMA synchronous = FULL");
    Run("PRAGMA temp_store = MEMORY");
    Run("PRAGMA cache_size = " + std::to_string(-JOB_CACHE_KIB));
    m_poConnection->createFunction("matches_mask", 2, true, nullptr, &MatchesMask);
    sqlite3_rtree_query_callback(m_poConnection->getHandle(), "nearest_to", &ScoreByDistance, nullptr, nullptr);
    RegisterIndexSearches(m_poConnection->getHandle());
}

int JobFileC::CopyRowsTo(const StringC& strPath)
{
    sqlite3* poFrom = GetConnection().getHandle();
    SQLite::Database oTo(strPath.Utf8(), SQLite::OPEN_READWRITE);
    sqlite3* poTo = oTo.getHandle();
    Harden(poTo, true);
    oTo.exec("PRAGMA foreign_keys = OFF; BEGIN");

    // The new job keeps its own properties; the point index and the counts fill themselves from the points.
    int nRows = 0;
    for (const auto& [strType, strName, strSql] : GetOwnSchema()) {
        if (strType != "table" || strName == "job" || strName == "point_counts" || strName == "point_blocks" ||
            strName.starts_with("point_index") || strName.starts_with("sqlite_") ||
            strSql.starts_with("CREATE VIRTUAL"))
            continue;
        sqlite3_stmt* poRead = nullptr;
        sqlite3_stmt* poWrite = nullptr;
        if (sqlite3_prepare_v2(poFrom, ("SELECT * FROM \"" + strName + "\"").c_str(), -1, &poRead, nullptr) ==
            SQLITE_OK) {
            std::string strInsert = "INSERT INTO \"" + strName + "\" VALUES (";
            for (int n = 0; n < sqlite3_column_count(poRead); ++n)
                strInsert += n == 0 ? "?" : ", ?";
            sqlite3_prepare_v2(poTo, (strInsert + ")").c_str(), -1, &poWrite, nullptr);
        }
        while (poWrite && sqlite3_step(poRead) == SQLITE_ROW) {
            for (int n = 0; n < sqlite3_column_count(poRead); ++n)
                sqlite3_bind_value(poWrite, n + 1, sqlite3_column_value(poRead, n));
            nRows += sqlite3_step(poWrite) == SQLITE_DONE;
            sqlite3_reset(poWrite);
        }
        sqlite3_finalize(poRead);
        sqlite3_finalize(poWrite);
    }
    EndReading();

    // Rows whose record was lost would refer to nothing; removing one can orphan others.
    for (bool bRemoved = true; bRemoved;) {
        std::vector<std::pair<std::string, std::int64_t>> aoOrphans;
        SQLite::Statement oCheck(oTo, "PRAGMA foreign_key_check");
        while (oCheck.executeStep())
            aoOrphans.emplace_back(oCheck.getColumn(0).getString(), oCheck.getColumn(1).getInt64());
        for (const auto& [strTable, nRowId] : aoOrphans) {
            SQLite::Statement oDelete(oTo, "DELETE FROM \"" + strTable + "\" WHERE rowid = ?");
            oDelete.bind(1, nRowId);
            nRows -= oDelete.exec();
        }
        bRemoved = !aoOrphans.empty();
    }
    oTo.exec("COMMIT");
    return nRows;
}

SQLite::Database& JobFileC::GetConnection()
{
    if (!m_poConnection)
        Throw(DbErrorC::DE_NotOpen, "The job \"%s\" has been deleted.", m_strPath);
    return *m_poConnection;
}

void JobFileC::Fail(int nCode, const char* szDetail) const
{
    const int nSystemError = m_poConnection ? sqlite3_system_errno(m_poConnection->getHandle()) : 0;
    const int nPrimary = nCode & 0xFF;
    const bool bNoRoom = nSystemError == ENOSPC || nSystemError == EFBIG || nSystemError == EDQUOT;
    if (nPrimary == SQLITE_FULL || (bNoRoom && (nPrimary == SQLITE_IOERR || nPrimary == SQLITE_CANTOPEN)))
        Throw(DbErrorC::DE_DiskFull, "The memory device is full. Nothing was stored in \"%s\".", m_strPath);
    if (nCode == SQLITE_CONSTRAINT_FOREIGNKEY)
        Throw(DbErrorC::DE_BadReference, "The record refers to one that is no longer in the job \"%s\".", m_strPath);
    if (nCode == SQLITE_READONLY_DBMOVED)
        Throw(DbErrorC::DE_NoSuchJob, "The job file \"%s\" has been removed.", m_strPath);

    switch (nPrimary) {
    case SQLITE_READONLY:
    case SQLITE_PERM: Throw(DbErrorC::DE_ReadOnly, "The job \"%s\" is read-only.", m_strPath);
    case SQLITE_BUSY:
    case SQLITE_LOCKED: Throw(DbErrorC::DE_Busy, "The job \"%s\" is in use by another program.", m_strPath);
    case SQLITE_NOTADB: Throw(DbErrorC::DE_NotAJob, "The file \"%s\" is not a job.", m_strPath);
    case SQLITE_CORRUPT: Throw(DbErrorC::DE_Damaged, "The job \"%s\" is damaged.", m_strPath);
    default:
        throw DbErrorC(DbErrorC::DE_Failed,
                       UTL::Format("The job \"%s\" cannot be used: %s.", CPI::GetFileName(m_strPath), szDetail).Utf8());
    }
}

StatementC JobFileC::Prepare(std::string_view strSql)
{
    ++s_nStatementCount;
    const auto itKnown = m_oPrepared.find(strSql);
    if (itKnown != m_oPrepared.end() && !itKnown->second->bInUse)
        return {*this, itKnown->second};

    auto spPrepared = std::make_shared<PreparedC>(*this, strSql);
    m_oPrepared.emplace(strSql, spPrepared);
    return {*this, std::move(spPrepared)};
}

StatementC JobFileC::PrepareWrite(std::string_view strSql)
{
    JoinWriters();
    if (s_nWritesToFail > 0 && s_nWritesToSkip-- <= 0) {
        --s_nWritesToFail;
        Fail(SQLITE_FULL, "");
    }
    return Prepare(strSql);
}

UniqueIdT JobFileC::Register(RecordKindT eKind)
{
    JoinWriters();
    if (m_nLastId >= ID_MATCHING_NOTHING - 1)
        Throw(DbErrorC::DE_Failed, "The job \"%s\" cannot take more records.", m_strPath);
    Execute("INSERT INTO records (id, kind) VALUES (?, ?)", ++m_nLastId, eKind);
    return m_nLastId;
}

bool JobFileC::IsInTransaction() const
{
    return m_poConnection && !sqlite3_get_autocommit(m_poConnection->getHandle());
}

void JobFileC::CheckTransactionAlive() const
{
    if (!m_anLevels.empty() && !IsInTransaction())
        Throw(DbErrorC::DE_Failed, "After an earlier error nothing was stored in \"%s\".", m_strPath);
}

void JobFileC::JoinReaders()
{
    if (s_nReadsToFail > 0 && s_nReadsToSkip-- <= 0) {
        --s_nReadsToFail;
        Fail(SQLITE_CORRUPT, "");
    }
    GuardStackC& oStack = GuardStackC::Instance();
    if (!oStack.GetInnermost() || !m_anLevels.empty() || IsInTransaction())
        return;
    oStack.Join(*this);
    Run("BEGIN");
}

void JobFileC::JoinWriters()
{
    if (!m_strDamage.IsEmpty())
        throw DbErrorC(
            DbErrorC::DE_Damaged,
            UTL::Format("The job \"%s\" is damaged (%s), and open for reading only. Copy what it holds into a new job.",
                        CPI::GetFileName(m_strPath), m_strDamage)
                .Utf8());
    CheckTransactionAlive();
    GuardStackC& oStack = GuardStackC::Instance();
    while (const std::uint64_t nGuard = oStack.GetNextWriter(m_anLevels.empty() ? 0 : m_anLevels.back())) {
        if (m_anLevels.empty())
            BeginWriting();
        else
            Run("SAVEPOINT guard");
        m_anLevels.push_back(nGuard);
    }
    VERIFY(!m_anLevels.empty());
}

void JobFileC::BeginWriting()
{
    EndReading();
    UseWriteAheadLog();
    GuardStackC::Instance().Join(*this);
    Run("BEGIN IMMEDIATE");
    const auto nStored = Prepare("SELECT seq FROM sqlite_sequence WHERE name = 'records'").First<UniqueIdT>();
    m_nLastId = std::max(m_nLastId, nStored.value_or(0));
}

void JobFileC::UseWriteAheadLog() noexcept
{
    // With synchronous = FULL the log is flushed at every commit, so a commit that returned survives a crash of the
    // system too. Where the log cannot be made (a full device), the rollback journal goes on as before.
    if (m_bWriteAheadLog || IsInTransaction())
        return;
    sqlite3_stmt* poStatement = nullptr;
    if (sqlite3_prepare_v2(m_poConnection->getHandle(), "PRAGMA journal_mode = WAL", -1, &poStatement, nullptr) ==
            SQLITE_OK &&
        sqlite3_step(poStatement) == SQLITE_ROW) {
        const auto* szMode = reinterpret_cast<const char*>(sqlite3_column_text(poStatement, 0));
        m_bWriteAheadLog = szMode && std::string_view(szMode) == "wal";
    }
    sqlite3_finalize(poStatement);
}

void JobFileC::LeaveWriteAheadLog() noexcept
{
    // Another program that has the file open keeps the log; the next one to open it folds it in.
    m_bWriteAheadLog = m_poConnection->tryExec("PRAGMA journal_mode = DELETE") != SQLITE_OK;
}

void JobFileC::RemoveStaleJournal() noexcept
{
    // SQLite has played a journal whose header is whole; one that is zeroed or empty undoes nothing, and stays until
    // it is removed. It goes while this connection holds the lock that any program writing a journal would hold.
    if (m_bWriteAheadLog || !InspectJournal(m_strPath).bExists ||
        m_poConnection->tryExec("BEGIN IMMEDIATE") != SQLITE_OK)
        return;
    if (const JournalC oJournal = InspectJournal(m_strPath); oJournal.bExists && !oJournal.bHot)
        CPI::RemoveFile(m_strPath + JOURNAL_SUFFIX);
    m_poConnection->tryExec("ROLLBACK");
}

void JobFileC::EndReading() noexcept
{
    if (m_anLevels.empty() && IsInTransaction())
        m_poConnection->tryExec("COMMIT");
}

std::size_t JobFileC::CountLevelsOutside(std::uint64_t nGuard) const
{
    return std::ranges::lower_bound(m_anLevels, nGuard) - m_anLevels.begin();
}

JobFileC::EventsT JobFileC::Commit(std::uint64_t nGuard)
{
    const std::size_t nKept = CountLevelsOutside(nGuard);
    if (nKept == m_anLevels.size())
        return {};
    CheckTransactionAlive();

    if (nKept > 0) {
        for (; m_anLevels.size() > nKept; m_anLevels.pop_back())
            Run("RELEASE guard");
        for (DeferredC& oDeferred : m_aoDeferred)
            oDeferred.nGuard = std::min(oDeferred.nGuard, m_anLevels.back());
        return {};
    }

    WriteDeferredGeometry();
    Run("COMMIT");
    m_anLevels.clear();
    m_aoDeferred.clear();
    return std::exchange(m_oEvents, {});
}

void JobFileC::Rollback(std::uint64_t nGuard) noexcept
{
    const std::size_t nKept = CountLevelsOutside(nGuard);
    if (nKept == m_anLevels.size())
        return;

    // If a savepoint cannot be undone, the whole transaction must go; the outer guards then fail to commit.
    bool bKeepOuter = nKept > 0;
    for (; m_anLevels.size() > nKept; m_anLevels.pop_back())
        bKeepOuter = bKeepOuter && m_poConnection->tryExec("ROLLBACK TO guard; RELEASE guard") == SQLITE_OK;
    if (!bKeepOuter && IsInTransaction())
        m_poConnection->tryExec("ROLLBACK");

    std::erase_if(m_aoDeferred, [&](const DeferredC& oDeferred) { return oDeferred.nGuard >= nGuard; });
    for (auto& [eWhat, nId] : m_oEvents) {
        ++m_anRevisions[eWhat - DbDatabaseC::EV_PointsChanged];
        nId = 0;
    }
    if (m_oEvents.contains(DbDatabaseC::EV_JobChanged))
        ForgetConverter();
    if (nKept == 0)
        m_oEvents.clear();
}

void JobFileC::NoteChange(DbDatabaseC::EventT eWhat, UniqueIdT nId)
{
    ++m_anRevisions[eWhat - DbDatabaseC::EV_PointsChanged];
    UniqueIdT& nNoted = m_oEvents.try_emplace(eWhat, nId).first->second;
    if (nNoted != nId)
        nNoted = 0;
}

std::uint64_t JobFileC::GetRevision(DbDatabaseC::EventT eWhat) const
{
    return m_anRevisions[eWhat - DbDatabaseC::EV_PointsChanged];
}

void JobFileC::DeferGeometry(UniqueIdT nFeatureId, GMP::GeometryPtrC spGeometry)
{
    if (spGeometry || GetDeferredGeometry(nFeatureId))
        m_aoDeferred.push_back({nFeatureId, std::move(spGeometry), m_anLevels.back()});
}

GMP::GeometryPtrC JobFileC::GetDeferredGeometry(UniqueIdT nFeatureId) const
{
    const auto itLatest = std::find_if(m_aoDeferred.rbegin(), m_aoDeferred.rend(),
                                       [&](const DeferredC& oDeferred) { return oDeferred.nFeatureId == nFeatureId; });
    return itLatest == m_aoDeferred.rend() ? nullptr : itLatest->spGeometry;
}

void JobFileC::WriteDeferredGeometry()
{
    for (const DeferredC& oDeferred : m_aoDeferred) {
        if (!oDeferred.spGeometry || oDeferred.spGeometry != GetDeferredGeometry(oDeferred.nFeatureId))
            continue;
        Run("UPDATE geometries SET data = ? WHERE feature_id = ?", BlobC{GMP::Save(*oDeferred.spGeometry)},
            oDeferred.nFeatureId);
    }
}

const CVT::ConverterC& JobFileC::GetConverter()
{
    if (!m_oConverter)
        m_oConverter.emplace(DbDatabaseC(shared_from_this()).GetCoordinateSystem());
    return *m_oConverter;
}

} // namespace ODM
