#pragma once

#include "CVT_Converter.hpp"
#include "GMP_Geometry.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Database.hpp"
#include "ODM_Statement.hpp"

#include <array>
#include <map>
#include <sys/stat.h>
#include <unordered_map>

namespace SQLite {
class Database;
}
struct sqlite3;

namespace ODM {

/// Makes the searches of the point index that the queries of places use known to a connection.
void RegisterIndexSearches(sqlite3* poConnection);

/// The one connection to a job's file, and the job's part in the transactions.
class JobFileC : public std::enable_shared_from_this<JobFileC> {
public:
    /// The changes to announce, each with the id of the one record that changed, or 0.
    using EventsT = std::map<DbDatabaseC::EventT, UniqueIdT>;

    /// Shares the connection if the file is open already.
    static std::shared_ptr<JobFileC> Open(const StringC& strPath);
    /// Writes an empty job and closes it. No guard has a say in this.
    static void Create(const StringC& strPath, const DbJobC& oJob);
    /// Closes the file under all who hold it.
    static void Abandon(const StringC& strPath);
    /// What a list of jobs shows of the file. A file that is not open is read for reading only, playing no journal,
    /// once, and again only after it has been opened for work or has changed on the device, so that a device of several
    /// hundred jobs lists at once.
    static DbDatabaseInfoC ReadListEntry(const StringC& strPath);

    /// Opened as it lies, the file is read without its journal or log, and nothing beside it is played or changed.
    JobFileC(const StringC& strPath, int nOpenFlags, bool bAsItLies = false);
    ~JobFileC();

    const StringC& GetPath() const { return m_strPath; }
    bool IsAbandoned() const { return !m_poConnection; }
    /// What the check on opening found wrong; empty for a sound job. A damaged job is open for reading only.
    const StringC& GetDamage() const { return m_strDamage; }
    /// Whether the job keeps the counts of its points, which a job of version 1 gets when it is opened for writing.
    bool HasPointCounts() const;
    /// Whether it keeps them by block of ids too, which a job of an earlier version gets when it is opened for writing.
    bool HasPointBlocks() const;
    /// Copies what can be read into the empty job of that file, which must not be open; gives the number of rows.
    int CopyRowsTo(const StringC& strPath);
    SQLite::Database& GetConnection();
    /// Throws the DbErrorC that stands for an extended result code of SQLite.
    [[noreturn]] void Fail(int nCode, const char* szDetail) const;

    template <class... Arguments>
    StatementC Query(std::string_view strSql, const Arguments&... aArguments)
    {
        static_assert((!std::is_same_v<Arguments, BlobC> && ...), "A query outlives its arguments: it takes no blob.");
        JoinReaders();
        StatementC oStatement = Prepare(strSql);
        (oStatement.Bind(aArguments), ...);
        return oStatement;
    }

    template <class Ref, class... Arguments>
    SelectionC<Ref> Select(std::string_view strSql, const Arguments&... aArguments)
    {
        return {shared_from_this(), Query(strSql, aArguments...).All()};
    }

    /// Null if the query yields no row.
    template <class Ref, class... Arguments>
    Ref Find(std::string_view strSql, const Arguments&... aArguments)
    {
        return Query(strSql, aArguments...).template First<Ref>().value_or(Ref());
    }

    /// Only under a writing guard. Gives the number of rows changed.
    template <class... Arguments>
    int Execute(std::string_view strSql, const Arguments&... aArguments)
    {
        StatementC oStatement = PrepareWrite(strSql);
        (oStatement.Bind(aArguments), ...);
        return oStatement.Finish();
    }

    StatementC PrepareWrite(std::string_view strSql);
    /// Enters a new record in the job's register.
    UniqueIdT Register(RecordKindT eKind);

    /// Both concern the guard of that serial number and those inside it.
    EventsT Commit(std::uint64_t nGuard);
    void Rollback(std::uint64_t nGuard) noexcept;
    void EndReading() noexcept;

    void NoteChange(DbDatabaseC::EventT eWhat, UniqueIdT nId = 0);
    std::uint64_t GetRevision(DbDatabaseC::EventT eWhat) const;
    const OBS::SubjectC& GetSubject() const { return m_oSubject; }

    /// Has the feature's geometry written at the commit, as it is then. Null withdraws an earlier request.
    void DeferGeometry(UniqueIdT nFeatureId, GMP::GeometryPtrC spGeometry);
    GMP::GeometryPtrC GetDeferredGeometry(UniqueIdT nFeatureId) const;

    /// Whether a writing guard has joined the job.
    bool IsWriting() const { return !m_anLevels.empty(); }
    /// For the job's own coordinate system.
    const CVT::ConverterC& GetConverter();
    void ForgetConverter() { m_oConverter.reset(); }

private:
    struct DeferredC {
        UniqueIdT nFeatureId;
        GMP::GeometryPtrC spGeometry;
        std::uint64_t nGuard;
    };

    struct SqlHashC : std::hash<std::string_view> {
        using is_transparent = void;
    };

    StatementC Prepare(std::string_view strSql);

    /// Runs a statement without joining any guard.
    template <class... Arguments>
    void Run(std::string_view strSql, const Arguments&... aArguments)
    {
        StatementC oStatement = Prepare(strSql);
        (oStatement.Bind(aArguments), ...);
        oStatement.Finish();
    }

    /// What a list shows of a job that is not open, read without playing its journal or changing the job.
    static DbDatabaseInfoC ReadForList(const StringC& strPath, const struct stat& oStatus);
    void CheckFormat();
    void CheckSchema();
    void Upgrade() noexcept;
    /// Whether the file holds all its pages; what it lacks makes the job read-only.
    bool CheckSize(const struct stat& oStatus);
    /// Looks for damage, within a short time; what it finds makes the job read-only.
    void CheckPages(const struct stat& oStatus);
    /// So that its listing tells it once the job is closed, while the file is unchanged.
    void KeepFoundDamage(const std::pair<dev_t, ino_t>& oKey) const;
    /// Once the schema is known to be this program's, what it holds may use the point index.
    void TrustSchema();
    void Configure();
    void Close();
    bool IsInTransaction() const;
    /// SQLite rolls the whole transaction back by itself after some errors; what is left of it must not be committed.
    void CheckTransactionAlive() const;
    void JoinReaders();
    void JoinWriters();
    void BeginWriting();
    /// Writes go to a log beside the file while it is open: a commit then flushes once, not four times.
    void UseWriteAheadLog() noexcept;
    /// Folds the log into the file and removes it, so that the file alone is the whole job again.
    void LeaveWriteAheadLog() noexcept;
    /// Removes a journal that a kill left zeroed or empty, which SQLite would leave beside the job for ever.
    void RemoveStaleJournal() noexcept;
    std::size_t CountLevelsOutside(std::uint64_t nGuard) const;
    void WriteDeferredGeometry();

    StringC m_strPath;
    StringC m_strDamage;
    int m_nVersion = 0;
    bool m_bWriteAheadLog = false;
    std::unique_ptr<SQLite::Database> m_poConnection;
    std::unordered_map<std::string, std::shared_ptr<PreparedC>, SqlHashC, std::equal_to<>> m_oPrepared;
    /// The writing guards that this job has joined: the first is the transaction, each further one a savepoint.
    std::vector<std::uint64_t> m_anLevels;
    std::vector<DeferredC> m_aoDeferred;
    UniqueIdT m_nLastId = 0; ///< survives rollbacks, unlike the sequence in the file
    EventsT m_oEvents;
    std::array<std::uint64_t, 3> m_anRevisions{};
    OBS::SubjectC m_oSubject;
    std::optional<CVT::ConverterC> m_oConverter;
};

/// The job of a reference; throws `DE_NotFound` for the null reference.
JobFileC& FileOf(const DbRefC& oRef);
[[noreturn]] void ThrowNotFound();

/// The records that belong to an owner, which is the query's first parameter. The null reference has none.
template <class Ref, class... Arguments>
SelectionC<Ref> SelectOf(const DbRefC& oOwner, std::string_view strSql, const Arguments&... aArguments)
{
    return oOwner ? FileOf(oOwner).Select<Ref>(strSql, oOwner, aArguments...) : SelectionC<Ref>();
}

/// Makes several writes one.
template <class Work>
auto Transact(Work fnWork)
{
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    if constexpr (std::is_void_v<decltype(fnWork())>) {
        fnWork();
        oGuard.Commit();
    } else {
        auto oResult = fnWork();
        oGuard.Commit();
        return oResult;
    }
}

} // namespace ODM
