/*
 * Checks that a job database keeps exactly the points whose storing was completed, through kills,
 * a full device and a failed creation. StorePoint writes one numbered point with all that belongs
 * to it in a single transaction, and CountWholePoints then reopens the job, checks it through a
 * separate SQLite connection and returns the count. Because point n holds n throughout, a gap, a
 * half-written point or a stray row shows up as a wrong number. One test forks a writer that
 * reports its progress through a pipe; the others shrink the file size limit of their own process.
 */
#include "CPI_File.hpp"
#include "ODM_Survey.hpp"
#include "TST_Folders.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <random>

namespace ODM {

namespace {

constexpr int FIELD_COUNT = 30;

/// Point number n lies at east n, and its result's fields hold n.
void StorePoint(const DbDatabaseC& oJob, int nNumber)
{
    // Everything below belongs to one transaction. If a write throws, Commit is not reached and
    // the tests expect no trace of the point.
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    const PointRefC oPoint =
        oJob.Add(DbPointC{std::to_string(nNumber), SDI::PositionC::FromEastNorth(nNumber, 0, 0), PC_Measured});
    oJob.Add(DbMeasurementC{oPoint});
    DbGenericResultAccessorC oRecord(oJob.Add(DbResultC{.oPoint = oPoint}));
    for (int n = 0; n < FIELD_COUNT; ++n)
        oRecord.WriteValue("_Field" + std::to_string(n), nNumber);
    oGuard.Commit();
}

// SQLite stores the numbers in its log's headers with the high byte first on every machine: 00 00
// 10 00 is 4096. Four bytes have to be readable at the pointer.
std::uint32_t ReadBigEndian(const unsigned char* pcBytes)
{
    return std::uint32_t{pcBytes[0]} << 24 | std::uint32_t{pcBytes[1]} << 16 | std::uint32_t{pcBytes[2]} << 8 |
           pcBytes[3];
}

/// Whether a killed program left a commit half written in the job's write-ahead log: its last frame of the log's
/// current round, which all carry the salts of the log's header, does not end a transaction.
bool IsCommitCutShort(const StringC& strJobPath)
{
    std::ifstream oLog(strJobPath.Utf8() + "-wal", std::ios::binary);
    std::vector<unsigned char> acLog{std::istreambuf_iterator<char>(oLog), {}};
    constexpr std::size_t HEADER = 32;
    constexpr std::size_t FRAME_HEADER = 24;
    if (acLog.size() < HEADER)
        return false;
    // The log's header gives the page size at byte 8, and each frame is its own header and one
    // page: 24 + 4096 = 4120 bytes for pages of 4096.
    const std::size_t nFrame = FRAME_HEADER + ReadBigEndian(&acLog[8]);
    std::optional<bool> obEndsTransaction;
    for (std::size_t nAt = HEADER; nAt + FRAME_HEADER <= acLog.size(); nAt += nFrame) {
        // SQLite changes the salts when it starts the log again from the beginning, so frames with
        // other salts are left over from an earlier round and say nothing about the last commit.
        if (!std::equal(&acLog[16], &acLog[24], &acLog[nAt + 8]))
            break;
        // Bytes 4 to 7 of a frame's header are nonzero only in the frame that commits. A last
        // frame whose page is cut off does not count as an end either.
        obEndsTransaction = ReadBigEndian(&acLog[nAt + 4]) != 0 && nAt + nFrame <= acLog.size();
    }
    // With no frame of the current round the optional is empty, which does not equal false, so an
    // empty log is not taken for a commit cut short.
    return obEndsTransaction == false;
}

/// Makes every write past a size fail, as on a full device.
class FileSizeLimitC {
public:
    // By default SIGXFSZ ends the process at the first write past the limit. With the signal
    // ignored, the write returns an error that the database can report.
    explicit FileSizeLimitC(rlim_t nBytes) : m_fnOldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_oOld);
        // Only the soft limit is lowered. An ordinary process could not raise the hard limit
        // again, and the destructor would be unable to restore it.
        const rlimit oLimit{nBytes, m_oOld.rlim_max};
        setrlimit(RLIMIT_FSIZE, &oLimit);
    }

    ~FileSizeLimitC()
    {
        // The limit goes back first, so that no write can meet the small limit once the signal has
        // its old effect again.
        setrlimit(RLIMIT_FSIZE, &m_oOld);
        std::signal(SIGXFSZ, m_fnOldHandler);
    }

private:
    sighandler_t m_fnOldHandler;
    rlimit m_oOld{};
};

class JobSurvival : public testing::Test {
protected:
    /// Opens the job as the program does, then checks from outside that it holds the points 1 to n, whole. Gives n.
    int CountWholePoints() const
    {
        const auto nCount = static_cast<int>(SelectPoints(DbDatabaseC(m_oInfo)).GetCount());
        SQLite::Database oFile(m_oInfo.strPath.Utf8());
        const auto fnAsk = [&](const char* szSql) { return oFile.execAndGet(szSql).getInt(); };
        EXPECT_EQ(oFile.execAndGet("PRAGMA integrity_check").getString(), "ok");
        EXPECT_EQ(oFile.execAndGet("SELECT rtreecheck('point_index')").getString(), "ok");
        EXPECT_EQ(fnAsk("SELECT count(*) FROM pragma_foreign_key_check"), 0);
        EXPECT_EQ(fnAsk("SELECT count(DISTINCT east) FROM points WHERE east = name"), nCount);
        // Together with the distinct count this rules out gaps: points 1, 2 and 4 would give a
        // count of 3 but a maximum of 4. For an empty job max gives NULL, which is read as 0 and
        // matches.
        EXPECT_EQ(fnAsk("SELECT max(east) FROM points"), nCount);
        EXPECT_EQ(fnAsk("SELECT count(*) FROM point_index"), nCount);
        EXPECT_EQ(fnAsk("SELECT count(DISTINCT point_id) FROM measurements"), nCount);
        // Each point brings three records: its own, that of its measurement and that of its
        // result.
        EXPECT_EQ(fnAsk("SELECT count(*) FROM records"), 3 * nCount);
        EXPECT_EQ(fnAsk("SELECT count(*) FROM point_fields WHERE value = CAST(name AS INTEGER)"), FIELD_COUNT * nCount);
        return nCount;
    }

    [[noreturn]] void StoreUntilKilled(int nStored, int nPipe) const
    {
        try {
            const DbDatabaseC oJob(m_oInfo);
            // The count is sent before the next point is begun, so the first number says that the
            // job is open and each later one that the point of that number has been committed.
            while (write(nPipe, &nStored, sizeof nStored) > 0)
                StorePoint(oJob, ++nStored);
        } catch (const DbErrorC&) {
        }
        // The child is a copy of the test process, and _exit keeps it from running the test's
        // destructors and exit handlers. Ending this way also fails the parent's check that the
        // child died by a signal.
        _exit(EXIT_FAILURE);
    }

    TST::DataDirectoryC m_oData;
    DbDatabaseInfoC m_oInfo = DbConnectionC(CPI::MD_Local).Create({"Site"});
};

} // namespace

TEST_F(JobSurvival, AKillLosesNoAcknowledgedPointAndLeavesNoHalf)
{
    std::mt19937 oRandom(1);
    int nStored = 0;
    int nCutShort = 0;
    // Runs at least 100 rounds and goes on until some kill has landed inside a commit, since
    // otherwise the hardest case would not have been tried.
    for (int nRound = 0; (nRound < 100 || nCutShort == 0) && !HasFailure(); ++nRound) {
        ASSERT_LT(nRound, 1000) << "No kill ever met a transaction.";
        int anPipe[2];
        ASSERT_EQ(pipe(anPipe), 0);
        const pid_t nChild = fork();
        ASSERT_GE(nChild, 0);
        if (nChild == 0)
            StoreUntilKilled(nStored, anPipe[1]);
        // The parent has to give up its copy of the writing end, or the reading loop below would
        // wait forever for an end of file.
        close(anPipe[1]);

        // The first acknowledgement only says that the job is open.
        int nAcknowledged = 0;
        const auto fnRead = [&] { return read(anPipe[0], &nAcknowledged, sizeof nAcknowledged) > 0; };
        // Waits for one, two or three numbers in turn, so kills fall after the opening, after the
        // first point or after the second, plus a random delay below 20 ms.
        for (int n = 0; n <= nRound % 3; ++n)
            fnRead();
        usleep(oRandom() % 20000);
        kill(nChild, SIGKILL);
        int nStatus = 0;
        waitpid(nChild, &nStatus, 0);
        // Numbers that the child wrote before it died are still in the pipe; the last of them is
        // the one that counts.
        while (fnRead()) {
        }
        close(anPipe[0]);

        EXPECT_TRUE(WIFSIGNALED(nStatus));
        // Has to look before CountWholePoints, which opens the job and so recovers the log.
        nCutShort += IsCommitCutShort(m_oInfo.strPath);
        nStored = CountWholePoints();
        // The kill may fall between the commit and the message about it: after number 7, the job
        // may hold 7 points or 8, but never fewer than 7.
        EXPECT_THAT(nStored, testing::AnyOf(nAcknowledged, nAcknowledged + 1)) << "round " << nRound;
    }
    RecordProperty("KillsInsideCommits", nCutShort);
    // The next start folds the log into the file, which alone holds the job again.
    EXPECT_FALSE(CPI::FileExists(m_oInfo.strPath + "-wal"));
}

TEST_F(JobSurvival, AFullDiskIsReportedAndTheJobGoesOnAfterwards)
{
    const DbDatabaseC oJob(m_oInfo);
    int nStored = 0;
    // First there is no room even for the journal; then the job's own file cannot grow.
    for (const std::uint64_t nLimit : {std::uint64_t{6000}, CPI::GetFileInfo(m_oInfo.strPath)->ulSize + 20000}) {
        std::optional<DbErrorC> oError;
        try {
            // The limit is declared inside the try block, so it is lifted before the handler runs,
            // and the checks and the next point have room again.
            const FileSizeLimitC oLimit(nLimit);
            // The count goes up only after StorePoint has returned, so after an exception it is
            // the number of points committed.
            for (; nStored < 1000; ++nStored)
                StorePoint(oJob, nStored + 1);
        } catch (const DbErrorC& oCaught) {
            oError = oCaught;
        }
        ASSERT_TRUE(oError);
        EXPECT_EQ(oError->GetCode(), DbErrorC::DE_DiskFull) << oError->what();
        EXPECT_EQ(CountWholePoints(), nStored);
        // The same open connection has to work again without being reopened.
        StorePoint(oJob, ++nStored);
    }
    EXPECT_EQ(CountWholePoints(), nStored);
}

TEST_F(JobSurvival, AnOuterGuardCannotCommitWhatAFullDiskHasUndone)
{
    const DbDatabaseC oJob(m_oInfo);
    DbTransactionC oOuter(DbTransactionC::TM_Write);
    // StorePoint commits its own guard here, but inside the outer one, so point 1 is not final
    // until the outer guard commits.
    StorePoint(oJob, 1);
    {
        const FileSizeLimitC oLimit(1);
        // The value is large enough to meet the limit while it is being written, before the outer
        // guard gets to commit.
        const auto WriteLarge = [&] {
            DbGenericResultAccessorC oRecord(oJob.Add(DbResultC{.oPoint = FindLastPoint(oJob)}));
            oRecord.WriteValue("_Large", StringC(std::string(40'000'000, 'x')));
        };
        EXPECT_THROW(WriteLarge(), DbErrorC);
    }
    // There is room again by now, yet the store has to be refused: the transaction it would join
    // is undone, and point 2 would otherwise be kept without point 1.
    EXPECT_THROW(StorePoint(oJob, 2), DbErrorC);
    EXPECT_THROW(oOuter.Commit(), DbErrorC);
    EXPECT_EQ(CountWholePoints(), 0);
}

TEST_F(JobSurvival, AJobThatFindsNoRoomLeavesNoFile)
{
    const DbConnectionC oCard(CPI::MD_Card);
    {
        const FileSizeLimitC oLimit(20000);
        EXPECT_THROW(oCard.Create({"Site"}), DbErrorC);
    }
    // The folder has to be empty, with no partial job and no journal or log beside it.
    EXPECT_TRUE(CPI::FileIteratorC(oCard.GetPath()).IsEmpty());
}

} // namespace ODM
