/*
 * Checks how nested transaction guards combine and what other connections see of them. The tests
 * open guards by scope, write points through the fixture's job and then look at the job, at the
 * file read from outside, and at the current guard and event queue. An inner guard's writes last
 * once the outer guard commits or is renewed.
 */
#include "JobFixture.hpp"
#include "OBS_Observer.hpp"
#include "UTL_EventQueue.hpp"

namespace ODM {

using testing::ElementsAre;
using testing::Pair;
using Transaction = JobFixtureC;

constexpr auto WRITE = DbTransactionC::TM_Write;
constexpr auto READ = DbTransactionC::TM_Read;

TEST_F(Transaction, AnInnerGuardUndoesOnlyItsOwnWrites)
{
    DbTransactionC oOuter(WRITE);
    AddPoint("A");
    UniqueIdT nUndone = 0;
    {
        DbTransactionC oInner(WRITE);
        nUndone = AddPoint("B").GetUniqueId();
        EXPECT_EQ(DbTransactionC::Current(), &oInner);
    }
    // B's number stays used up although B is undone, so a reference still held to B cannot come to
    // mean C.
    EXPECT_GT(AddPoint("C").GetUniqueId(), nUndone);
    EXPECT_TRUE(UTL::EventQueueC::IsHeld());
    EXPECT_THAT(ReadFromOutside("SELECT name FROM points"), testing::IsEmpty());

    oOuter.Commit();
    EXPECT_THAT(ReadFromOutside("SELECT name FROM points"), ElementsAre("A", "C"));
    EXPECT_EQ(DbTransactionC::Current(), nullptr);
    EXPECT_FALSE(UTL::EventQueueC::IsHeld());
}

TEST_F(Transaction, AnUncommittedOuterGuardUndoesEveryJob)
{
    const DbDatabaseC oOther(m_oLocal.Create({"Other"}));
    PointRefC oPoint;
    {
        DbTransactionC oOuter(WRITE);
        DbTransactionC oInner(WRITE);
        oPoint = AddPoint("A");
        CopyTechPoint(oPoint, oOther, "B");
        oInner.Commit();
    }
    EXPECT_TRUE(m_oJob.IsEmpty());
    EXPECT_TRUE(oOther.IsEmpty());
    EXPECT_FALSE(oPoint.IsInDB());
    EXPECT_NE(AddPoint("C"), oPoint);
}

TEST_F(Transaction, ReadingAndWritingGuardsNestEitherWay)
{
    {
        DbTransactionC oReader;
        oReader.Begin(0, 1);
        EXPECT_TRUE(m_oJob.IsEmpty());
        EXPECT_FALSE(UTL::EventQueueC::IsHeld());
        DbTransactionC oWriter;
        oWriter.Begin(1, 0);
        {
            DbTransactionC oInnerReader(READ);
            AddPoint("A");
        }
        oWriter.Commit();
        EXPECT_TRUE(FindPoint(m_oJob, "A"));
    }
    EXPECT_THAT(ReadFromOutside("SELECT name FROM points"), ElementsAre("A"));
    // SQLite refuses this statement while another connection holds a conflicting lock, so it shows
    // that the finished guards let go of the file.
    EXPECT_NO_THROW(SQLite::Database(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE).exec("BEGIN EXCLUSIVE"));
}

TEST_F(Transaction, AGuardCanBeRenewedFromAnInnerWalk)
{
    DbTransactionC oOuter(WRITE);
    {
        DbTransactionC oWalk(WRITE);
        AddPoint("A");
        // Renewing makes A lasting at once and leaves both guards open. B comes after it and is
        // undone with the walk, while C still goes with the outer commit.
        oOuter.Renew();
        AddPoint("B");
    }
    EXPECT_THAT(ReadFromOutside("SELECT name FROM points"), ElementsAre("A"));
    AddPoint("C");
    oOuter.Commit();
    EXPECT_THAT(ReadFromOutside("SELECT name FROM points"), ElementsAre("A", "C"));
}

TEST_F(Transaction, AFailedWriteAtAnyStepLeavesNothing)
{
    const DbPointC oPoint{.strName = "A", .aoCodes = {{{"Tree"}, 0, {{"Girth", 1.5}}}}};
    // Each round lets one more write pass before the failure. The loop ends when the failure lies
    // beyond the last write and the point is stored.
    for (int nSkip = 0;; ++nSkip) {
        FailWrites(1, nSkip);
        const int nError = ErrorOf([&] { m_oJob.Add(oPoint); });
        if (nError == 0)
            break;
        ASSERT_EQ(nError, DbErrorC::DE_DiskFull);
        ASSERT_TRUE(m_oJob.IsEmpty()) << nSkip;
    }
    FailWrites(0);
    EXPECT_EQ(Names(SelectPoints(m_oJob)), "A");
}

TEST_F(Transaction, ChangesAreAnnouncedOnceAfterTheCommit)
{
    std::vector<std::pair<int, int>> aoEvents;
    OBS::ObserverC oObserver([&](int nCode, int nValue) {
        EXPECT_EQ(DbTransactionC::Current(), nullptr);
        aoEvents.emplace_back(nCode, nValue);
    });
    oObserver.Attach(m_oJob.GetSubject());

    const PointRefC oFirst = AddPoint("A");
    DbTransactionC oGuard(WRITE);
    AddPoint("B");
    const auto nRevision = m_oJob.GetRevision(DbDatabaseC::EV_PointsChanged);
    oGuard.Rollback();
    // Undoing counts as a change too: whatever was read between the write and the rollback is out
    // of date.
    EXPECT_GT(m_oJob.GetRevision(DbDatabaseC::EV_PointsChanged), nRevision);
    oGuard.Begin(WRITE);
    const PointRefC oThird = AddPoint("C");
    oFirst.Delete();
    oGuard.Commit();

    // One changed record is announced by its number, several in one commit by a single 0. The
    // undone B is not announced.
    EXPECT_THAT(aoEvents, ElementsAre(Pair(10000, oFirst.GetUniqueId()), Pair(10000, 0)));

    // A name that two records share is renamed in both.
    const PointRefC oFourth = AddPoint("D");
    AddPoint("C");
    aoEvents.clear();
    oFourth.Rename("E");
    oThird.Rename("F");
    EXPECT_THAT(aoEvents, ElementsAre(Pair(10000, oFourth.GetUniqueId()), Pair(10000, 0)));
}

} // namespace ODM
