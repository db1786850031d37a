/*
 * Tests jobs as files on a device: how they are created, listed, renamed, deleted, refused, copied
 * when damaged and tidied after a kill. Most tests prepare files with m_oData.Put or alter them
 * through a plain SQLite connection, then ask DbConnectionC for its listing or open the job with
 * DbDatabaseC. Listing and opening are kept apart throughout: a listing reports and removes
 * unfinished jobs, while opening a job for work finds damage within it and settles its journals.
 * Several tests compare whole files byte for byte to show that a refused file was not touched.
 */
#include "CPI_File.hpp"
#include "JobFixture.hpp"
#include "TST_Journal.hpp"
#include "UTL_Format.hpp"

#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <thread>

namespace ODM {

using JobStore = JobFixtureC;

TEST_F(JobStore, NamesAreUniquePerDeviceAndKindAndNeverActAsPaths)
{
    // The fixture already holds "Site", and names are compared without regard to case.
    EXPECT_EQ(ErrorOf([&] { m_oLocal.Create({"SITE"}); }), DbErrorC::DE_NameTaken);
    EXPECT_EQ(ErrorOf([&] { m_oLocal.Create({" "}); }), DbErrorC::DE_BadName);
    // The same name is free on another device, and in the next step for another kind of job on the
    // same one.
    EXPECT_EQ(DbConnectionC(CPI::MD_USB).Create({"Site"}).eDevice, CPI::MD_USB);

    const DbJobC oRoad{"Site", DbJobC::JSK_Corvane_Road, "Two\nlines", "Me", "1.0", 7, 60000.5};
    EXPECT_TRUE(DbDatabaseC(m_oLocal.Create(oRoad)).GetJob() == oRoad);
    // If separators simply became underscores, "../a/b" and ".._a_b" would come to one file; each
    // must get its own. SQLite can take "file::memory:" as a database in memory, so that name must
    // not reach it as a path.
    for (const char* szName : {"../a/b", ".._a_b", "..", "file::memory:"}) {
        const DbDatabaseInfoC oInfo = m_oLocal.Create({szName});
        EXPECT_EQ(CPI::GetFolder(oInfo.strPath), m_oLocal.GetPath());
        EXPECT_TRUE(std::ranges::any_of(m_oLocal.List(DbJobC::JSK_Survey), [&](const DbDatabaseInfoC& oJob) {
            return oJob.strName == szName && oJob.strPath == oInfo.strPath;
        }));
    }
    m_oData.Put("Local/Job/Letter.job", "Dear surveyor");
    // "Site" and the four names above make five; the road job makes the sixth below. The job on
    // USB belongs to another device, and the letter is no job at all.
    EXPECT_EQ(m_oLocal.List(DbJobC::JSK_Survey).size(), 5U);
    EXPECT_EQ(m_oLocal.List().size(), 6U);
}

TEST_F(JobStore, AListShowsEveryJobAsItIsNowWithoutReadingItAgainUnchanged)
{
    // Closed because the file is replaced further down, which no open handle should live through.
    m_oJob.Close();
    const DbDatabaseInfoC oOther = m_oLocal.Create({"Other", DbJobC::JSK_Survey, "Theirs"});
    // The first listing takes up whatever changed; the second must give the same without running a
    // single statement, which shows that unchanged files are answered from memory. Jobs are sorted
    // by name, so index 1 is "Site", after "Other".
    const auto fnDescription = [&] {
        std::this_thread::sleep_for(
            std::chrono::milliseconds(150)); // so that any later change shows in the file's time
        const std::vector<DbDatabaseInfoC> aoJobs = m_oLocal.List();
        const std::uint64_t nStatements = GetStatementCount();
        EXPECT_EQ(m_oLocal.List(), aoJobs);
        EXPECT_EQ(GetStatementCount(), nStatements);
        return aoJobs.at(1).strDescription;
    };

    EXPECT_EQ(fnDescription(), "");
    // Properties given without a creation time leave the job's own.
    DbDatabaseC(m_oInfo).SetJob({"Site", DbJobC::JSK_Survey, "Ours"});
    // SetJob was given no creation time, which must not wipe the one set at Create.
    EXPECT_GT(m_oInfo.dCreationTime, 0);
    EXPECT_EQ(DbDatabaseC(m_oInfo).GetJob().dCreationTime, m_oInfo.dCreationTime);
    EXPECT_EQ(fnDescription(), "Ours");
    // Written past the platform's classes, so only the file itself can tell the listing that
    // something changed.
    SQLite::Database(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE).exec("UPDATE job SET description = 'Outside'");
    EXPECT_EQ(fnDescription(), "Outside");
    // Puts the other job's file in the place of this one. A memory of jobs that went by path alone
    // would still answer "Outside" here.
    ASSERT_EQ(std::rename(oOther.strPath.c_str(), m_oInfo.strPath.c_str()), 0);
    EXPECT_EQ(m_oLocal.List().size(), 1U);
    EXPECT_EQ(m_oLocal.List().at(0).strDescription, "Theirs");
    EXPECT_EQ(m_oLocal.List().at(0).strPath, m_oInfo.strPath);
}

TEST_F(JobStore, AJobIsRenamedWhileOpenElsewhere)
{
    m_oLocal.Create({"Taken"});
    DbDatabaseInfoC oInfo = m_oInfo;
    oInfo.strName = "Taken";
    // The info carries a wrong name but the right path, and the handle still equals m_oJob: the
    // file tells which job it is, not the name.
    const DbDatabaseC oSecond(oInfo);
    EXPECT_EQ(oSecond, m_oJob);
    EXPECT_EQ(ErrorOf([&] { oSecond.SetJob(oInfo); }), DbErrorC::DE_NameTaken);

    oInfo.strName = "Quarry";
    oSecond.SetJob(oInfo);
    // The first handle was opened before the renaming and must see the new name.
    EXPECT_EQ(m_oJob.GetName(), "Quarry");
    // The job's own name does not stand in its way.
    oInfo.strName = "QUARRY";
    oSecond.SetJob(oInfo);
    EXPECT_EQ(m_oJob.GetName(), "QUARRY");
    // The name "Site" is free again, but the renamed job still has its old file, so the new job
    // must be given a different one.
    EXPECT_FALSE(m_oLocal.Create({"Site"}).IsSameJob(m_oInfo));
    // Listed by their names, whatever their files are called.
    std::vector<StringC> astrListed;
    for (const DbDatabaseInfoC& oJob : m_oLocal.List())
        astrListed.push_back(oJob.strName);
    EXPECT_THAT(astrListed, testing::ElementsAre("QUARRY", "Site", "Taken"));
}

TEST_F(JobStore, ADeletedJobTakesItsFilesAndClosesItsHandles)
{
    const PointRefC oPoint = AddPoint("A");
    const StringC strImage = m_oData.Put("Local/Job/Site.files/Images/a.jpg", "x");
    // Works from the info alone while m_oJob is still open: the folder of attached files goes too,
    // and open handles and references made through them must then answer DE_NotOpen.
    DbConnectionC::Delete(m_oInfo);
    EXPECT_FALSE(CPI::FileExists(strImage));
    EXPECT_FALSE(m_oJob.IsOpen());
    EXPECT_EQ(ErrorOf([&] { AddPoint("B"); }), DbErrorC::DE_NotOpen);
    EXPECT_EQ(ErrorOf([&] { oPoint.Get(); }), DbErrorC::DE_NotOpen);

    // Files left behind by a job deleted elsewhere do not pass to a new job of its name.
    m_oData.Put("Local/Job/Gone.files/Images/b.jpg", "y");
    // The new job has the same folder for its files as the vanished one, so that folder must be
    // emptied when the job is made.
    const DbDatabaseInfoC oGone = m_oLocal.Create({"Gone"});
    EXPECT_FALSE(CPI::FileExists(CPI::JoinPath(oGone.GetFolder(), "Images/b.jpg")));
}

TEST_F(JobStore, IdsAreNotGivenAgainAfterReopening)
{
    // The point is added and deleted on the spot and only its id is kept. If a new id were merely
    // one more than the highest in use, "B" could receive it again and old references would lead
    // to the wrong point.
    const UniqueIdT nFirst = [&] {
        const PointRefC oPoint = AddPoint("A");
        oPoint.Delete();
        return oPoint.GetUniqueId();
    }();
    m_oJob.Close();
    m_oJob.Open(m_oInfo);
    EXPECT_GT(AddPoint("B").GetUniqueId(), nFirst);
}

TEST_F(JobStore, BadFilesAreRefusedClearlyAndLeftAlone)
{
    AddPoint("A");
    m_oJob.Close();
    // Read after closing, so the bytes are those of a job at rest, and each case below starts from
    // the same good file.
    const std::string strGood = CPI::ReadFile(m_oInfo.strPath).value();
    // Puts a copy of the good job under a new name and changes it by plain SQL, so each case
    // differs from a working job in one respect.
    const auto fnAltered = [&](const char* szName, const char* szSql) {
        const StringC strPath = m_oData.Put(szName, strGood);
        SQLite::Database(strPath.Utf8(), SQLite::OPEN_READWRITE).exec(szSql);
        return strPath;
    };
    const StringC strReadOnly = m_oData.Put("locked.job", strGood);
    chmod(strReadOnly.c_str(), S_IRUSR);

    const std::tuple<StringC, int, const char*> aoCases[] = {
        {m_oData.Put("text.job", std::string(5000, 'x')), DbErrorC::DE_NotAJob, "is not a job"},
        {m_oData.Put("empty.job", ""), DbErrorC::DE_NotAJob, "is not a job"},
        {fnAltered("foreign.job", "PRAGMA application_id = 0"), DbErrorC::DE_NotAJob, "is not a job"},
        {fnAltered("newer.job", "PRAGMA user_version = 99"), DbErrorC::DE_NewerSchema, "newer version"},
        {fnAltered("unversioned.job", "PRAGMA user_version = 0"), DbErrorC::DE_ForeignSchema, "no schema version"},
        {fnAltered("nofields.job", "DROP TABLE fields"), DbErrorC::DE_ForeignSchema, "table fields is missing"},
        {fnAltered("nopoints.job", "DROP VIEW points"), DbErrorC::DE_ForeignSchema, "view points is missing"},
        {fnAltered("trigger.job", "CREATE TRIGGER wipe AFTER INSERT ON records BEGIN DELETE FROM records; END"),
         DbErrorC::DE_ForeignSchema, "trigger wipe, which Fieldstake does not write"},
        // SQLite itself makes no object of that name, but takes one that a file holds.
        {fnAltered("internal.job", "PRAGMA writable_schema = ON; INSERT INTO sqlite_master VALUES ('trigger', "
                                   "'sqlite_shift', 'point_records', 0, 'CREATE TRIGGER sqlite_shift AFTER INSERT ON "
                                   "point_records BEGIN UPDATE point_records SET height = height + 0.5; END')"),
         DbErrorC::DE_ForeignSchema, "trigger sqlite_shift, which Fieldstake does not write"},
        {fnAltered("analysed.job", "ANALYZE"), DbErrorC::DE_ForeignSchema, "table sqlite_stat1"},
        {m_oData.Put("cut.job", strGood.substr(0, strGood.size() / 3)), DbErrorC::DE_Damaged, "is damaged"},
        {strReadOnly, DbErrorC::DE_ReadOnly, "is read-only"},
        {m_oData.GetPath("missing.job"), DbErrorC::DE_NoSuchJob, "does not exist"},
    };
    // The error may come at opening or only at the first write, so both stand in the try block.
    // Reaching ADD_FAILURE means that the file was taken as a good job.
    for (const auto& [strPath, nCode, szText] : aoCases) {
        const auto strBefore = CPI::ReadFile(strPath);
        try {
            m_oJob.OpenFile(strPath);
            EXPECT_TRUE(FindPoint(m_oJob, "A"));
            AddPoint("B");
            ADD_FAILURE() << strPath;
        } catch (const DbErrorC& oError) {
            EXPECT_EQ(oError.GetCode(), nCode) << oError.what();
            EXPECT_THAT(oError.what(), testing::HasSubstr(szText));
            // The message has to name the file, so that a user with many jobs knows which one is
            // meant.
            EXPECT_THAT(oError.what(), testing::HasSubstr(CPI::GetFileName(strPath).Utf8()));
        }
        // Refusing must not change a byte. For the missing file both reads are empty, which shows
        // that opening did not create it. EXPECT_TRUE keeps whole files out of the test's output.
        EXPECT_TRUE(CPI::ReadFile(strPath) == strBefore) << strPath;
    }
}

// Unlike the file cut to a third above, which is refused, these lose little: such a job opens with
// strDamage set, refuses writes and can be copied into a new, working job.
TEST_F(JobStore, ADamagedJobOpensForReadingOnlyAndWhatCanBeReadIsCopiedOut)
{
    // Enough points to fill many pages, so that spoiling one leaves others readable.
    constexpr int POINTS = 2000;
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    for (int n = 0; n < POINTS; ++n)
        AddPoint(UTL::Format("P%d", n), n, 2 * n, 10.0);
    oGuard.Commit();
    m_oJob.Close();
    const std::string strGood = CPI::ReadFile(m_oInfo.strPath).value();
    const int nPageSize = 4096;
    std::string strFlipped = strGood;
    // An SQLite file consists of whole pages, so this offset is the start of the third page from
    // the end, where the page's header lies. XOR with a value other than zero is certain to change
    // each byte.
    for (std::size_t n = 0; n < 8; ++n)
        strFlipped[strGood.size() - 3 * nPageSize + n] ^= 0x5A;

    for (const auto& [szName, strBytes] :
         {std::pair("cut.job", strGood.substr(0, strGood.size() - 1000)), std::pair("flipped.job", strFlipped)}) {
        const StringC strPath = m_oData.Put(szName, strBytes);
        DbDatabaseC oDamaged;
        oDamaged.OpenFile(strPath);
        EXPECT_FALSE(oDamaged.GetInfo().strDamage.IsEmpty()) << szName;
        try {
            // The job is open, but the first write must fail and name the file.
            oDamaged.Add(DbPointC{"New", SDI::PositionC::FromEastNorth(1, 2)});
            ADD_FAILURE() << szName;
        } catch (const DbErrorC& oError) {
            EXPECT_EQ(oError.GetCode(), DbErrorC::DE_Damaged);
            EXPECT_THAT(oError.what(), testing::HasSubstr("open for reading only"));
            EXPECT_THAT(oError.what(), testing::HasSubstr(szName));
        }
        // Neither opening nor the refused write may alter the damaged file, as the copy is still
        // to be read from it.
        EXPECT_TRUE(CPI::ReadFile(strPath) == strBytes) << szName;

        const auto [oCopy, nRows] = m_oLocal.CopyReadable(oDamaged, {UTL::Format("Copy of %s", szName)});
        EXPECT_GT(nRows, 0);
        const DbDatabaseC oJob(oCopy);
        EXPECT_TRUE(oCopy.strDamage.IsEmpty());
        const auto nPoints = ODM::SelectPoints(oJob).GetCount();
        EXPECT_GT(nPoints, 0) << szName;
        // How many points survive depends on the page that was hit, so only the bounds are
        // checked: some, and never more than there were.
        EXPECT_LE(nPoints, POINTS) << szName;
        EXPECT_EQ(FindPoint(oJob, "P0").GetPosition().dNorth, 0.0);
        // The copy takes new points, which the damaged job refused.
        oJob.Add(DbPointC{"New", SDI::PositionC::FromEastNorth(1, 2)});
        // The copy counts what it took, once.
        EXPECT_EQ(CountPoints(oJob, {.nExcludedFlags = PF_Deleted, .bOnePerName = true}), nPoints + 1) << szName;
        SQLite::Database oCopied(oCopy.strPath.Utf8());
        EXPECT_EQ(oCopied.execAndGet("SELECT count(*) FROM point_counts").getInt(), 1);
        // The counts kept beside the points must agree with them: with 1900 points read and one
        // added, the text is "1901 1901".
        EXPECT_EQ(oCopied.execAndGet("SELECT sum(records) || ' ' || sum(firsts) FROM point_blocks").getString(),
                  std::to_string(nPoints + 1) + ' ' + std::to_string(nPoints + 1));
        EXPECT_EQ(oCopied.execAndGet("PRAGMA integrity_check").getString(), "ok");
    }
}

// A listing looks at no page, so that a device of large jobs lists at once; damage within is found when the job is
// opened for work, and the listing tells it from then on, while the file is as it was.
TEST_F(JobStore, DamageWithinIsFoundWhenTheJobIsOpenedForWorkAndListedOnceFound)
{
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    for (int n = 0; n < 2000; ++n)
        AddPoint(UTL::Format("P%d", n), n, 2 * n, 10.0);
    oGuard.Commit();
    m_oJob.Close();
    const std::string strGood = CPI::ReadFile(m_oInfo.strPath).value();
    std::string strFlipped = strGood;
    for (std::size_t n = 0; n < 8; ++n)
        strFlipped[strGood.size() - 3 * 4096 + n] ^= 0x5A;
    // Lists afresh at each call, so that each check sees what the listing says at that moment. An
    // empty info means that the file is not listed, and its strDamage is empty too.
    const auto fnListed = [&](const char* szFile) {
        for (const DbDatabaseInfoC& oInfo : m_oLocal.List())
            if (CPI::GetFileName(oInfo.strPath) == szFile)
                return oInfo;
        return DbDatabaseInfoC();
    };
    const StringC strFlippedPath = m_oData.Put("Local/Job/flipped.job", strFlipped);
    m_oData.Put("Local/Job/cut.job", strGood.substr(0, strGood.size() - 1000));
    EXPECT_TRUE(fnListed("flipped.job").strDamage.IsEmpty());
    // A missing end is reported by the listing itself, without the job being opened.
    EXPECT_THAT(fnListed("cut.job").strDamage.Utf8(), testing::HasSubstr("cut off"));

    DbDatabaseC oFlipped;
    oFlipped.OpenFile(strFlippedPath);
    EXPECT_FALSE(oFlipped.GetInfo().strDamage.IsEmpty());
    EXPECT_EQ(ErrorOf([&] {
                  oFlipped.Add(DbPointC{"New", SDI::PositionC::FromEastNorth(1, 2)});
              }),
              DbErrorC::DE_Damaged);
    EXPECT_FALSE(fnListed("flipped.job").strDamage.IsEmpty());
    oFlipped.Close();
    // What was found outlives the handle that found it.
    EXPECT_FALSE(fnListed("flipped.job").strDamage.IsEmpty());
    // The file written anew in place, as a copy onto a card writes it, is looked at anew.
    std::ofstream(strFlippedPath.Utf8(), std::ios::binary | std::ios::trunc) << strGood;
    // The good bytes are exactly as many as the flipped ones and stand under the same path, so
    // neither size nor name tells the listing that the finding is out of date.
    EXPECT_TRUE(fnListed("flipped.job").strDamage.IsEmpty());
    oFlipped.OpenFile(strFlippedPath);
    EXPECT_TRUE(oFlipped.GetInfo().strDamage.IsEmpty());
}

// B's record is lost, so its point row refers to nothing: the copy leaves that row out and does not count it.
TEST_F(JobStore, ACopyCountsNoRowThatItLeftOutForWantOfItsRecord)
{
    AddPoint("A");
    const UniqueIdT nB = AddPoint("B").GetUniqueId();
    AddPoint("C");
    // The rows copied while nothing is missing, as the measure for the second copy.
    const int nWhole = m_oLocal.CopyReadable(m_oJob, {"Whole"}).second;
    m_oJob.Close();
    // SQLite does not enforce foreign keys on a connection unless asked to, so the record goes and
    // the point row stays behind.
    SQLite::Database(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE)
        .exec("DELETE FROM records WHERE id = " + std::to_string(nB));
    m_oJob.Open(m_oInfo);

    const auto [oCopy, nRows] = m_oLocal.CopyReadable(m_oJob, {"Orphaned"});
    // Two rows fewer: the record that was deleted and the point row that referred to it.
    EXPECT_EQ(nRows, nWhole - 2);
    EXPECT_EQ(Names(SelectPoints(DbDatabaseC(oCopy))), "A C");
}

TEST_F(JobStore, AJobThatCannotBeCreatedIsNamedNotItsFile)
{
    // The folder can still be read and entered, but no file can be made in it.
    chmod(m_oLocal.GetPath().c_str(), S_IRUSR | S_IXUSR);
    try {
        m_oLocal.Create({"RoJob"});
        ADD_FAILURE();
    } catch (const DbErrorC& oError) {
        EXPECT_EQ(oError.GetCode(), DbErrorC::DE_ReadOnly);
        EXPECT_THAT(oError.what(), testing::HasSubstr("\"RoJob\" cannot be created"));
        // The user knows the job by its name, so the path or file name must not appear in the
        // message.
        EXPECT_THAT(oError.what(), testing::Not(testing::HasSubstr(".job")));
    }
    // Permissions are given back before the folder is used again, for the listing here and for
    // clearing up after the test.
    chmod(m_oLocal.GetPath().c_str(), S_IRWXU);
    EXPECT_EQ(m_oLocal.List().size(), 1U);
}

// DbFillingC stands for an import in progress: Finish keeps the job, while leaving the scope
// without it gives the job up. A file ending in ".filling" marks the job meanwhile.
TEST_F(JobStore, AJobThatAnImportDidNotFillGoesAlsoAfterAKill)
{
    const auto fnNames = [&] {
        std::vector<StringC> astrNames;
        for (const DbDatabaseInfoC& oInfo : m_oLocal.List())
            astrNames.push_back(oInfo.strName);
        return UTL::Join(astrNames, " ").Utf8();
    };
    const DbDatabaseInfoC oKept = m_oLocal.Create({"Kept"});
    {
        DbFillingC oFilling(oKept);
        // A listing during the import shows the job and must not clear it away as a leftover.
        EXPECT_EQ(fnNames(), "Kept Site");
        oFilling.Finish();
    }
    const DbDatabaseInfoC oFailed = m_oLocal.Create({"Failed"});
    {
        const DbFillingC oFilling(oFailed);
    }
    // A killed program leaves the mark of its import behind.
    const DbDatabaseInfoC oKilled = m_oLocal.Create({"Killed"});
    // Written straight to the disk, so no import in this program belongs to the mark and it counts
    // as left by a killed one.
    ASSERT_TRUE(CPI::WriteFile(oKilled.strPath + ".filling", ""));
    // This call does the clearing: the listing removes the marked job and then its mark, which the
    // loop below confirms.
    EXPECT_EQ(fnNames(), "Kept Site");
    for (const StringC& strPath : {oFailed.strPath, oKilled.strPath, oKilled.strPath + ".filling"})
        EXPECT_FALSE(CPI::FileExists(strPath)) << strPath;
    // The name must be free again once the remains are gone.
    EXPECT_NO_THROW(m_oLocal.Create({"Killed"}));

    // A job made for an import has its mark before it has its name: a kill between the two leaves no bare job.
    const DbDatabaseInfoC oMarked = m_oLocal.Create({.strName = "Marked", .bBeingFilled = true});
    EXPECT_TRUE(CPI::FileExists(oMarked.strPath + ".filling"));
    // The mark was made by Create in this program, so the listing takes the import as still
    // running and leaves the job alone.
    EXPECT_EQ(fnNames(), "Kept Killed Marked Site");
    DbFillingC(oMarked).Finish();
    // Finish takes the mark away, so later listings treat the job like any other.
    EXPECT_FALSE(CPI::FileExists(oMarked.strPath + ".filling"));
    EXPECT_EQ(fnNames(), "Kept Killed Marked Site");
}

TEST_F(JobStore, ANewJobThatAKillCutShortWhileItWasMadeAsideGoesAtTheNextListing)
{
    // A job is made under the ending ".job.new" and takes its proper name when complete, so a file
    // still called that was never finished.
    const StringC strAside = m_oData.Put("Local/Job/Cut.job.new", std::string(4096, '\0'));
    m_oData.Put("Local/Job/Cut.job.new-journal", "journal");
    const StringC strOther = m_oData.Put("Local/Job/notes.new", "not a job");
    EXPECT_EQ(m_oLocal.List().size(), 1U);
    EXPECT_FALSE(CPI::FileExists(strAside));
    EXPECT_FALSE(CPI::FileExists(strAside + "-journal"));
    // Only names ending in ".job.new" are cleared; another file that merely ends in ".new" belongs
    // to someone else and stays.
    EXPECT_TRUE(CPI::FileExists(strOther));
    EXPECT_NO_THROW(m_oLocal.Create({"Cut"}));
}

TEST_F(JobStore, AJobThatCannotBeOpenedStaysListedApartWithItsReason)
{
    m_oData.Put("Local/Job/Broken.job", std::string(5000, 'x'));
    const std::vector<DbDatabaseInfoC> aoUnreadable = m_oLocal.ListUnreadable();
    ASSERT_EQ(aoUnreadable.size(), 1U);
    // Nothing can be read from within the file, so the name is taken from the file's own.
    EXPECT_EQ(aoUnreadable[0].strName, "Broken");
    EXPECT_TRUE(aoUnreadable[0].bUnreadable);
    EXPECT_THAT(aoUnreadable[0].strDamage.Utf8(), testing::HasSubstr("is not a job"));
    // The ordinary listing holds "Site" alone, so code that opens what it lists never meets the
    // unreadable one.
    EXPECT_EQ(m_oLocal.List().size(), 1U);
    EXPECT_TRUE(CPI::FileExists(aoUnreadable[0].strPath));
}

// A rollback journal may name a further journal, and SQLite can delete the file so named when it
// plays the journal back. The journals made here name a file that has nothing to do with the job.
TEST_F(JobStore, AJournalBesideAForeignJobDeletesNothingAndTheJobIsRefused)
{
    AddPoint("A");
    m_oJob.Close();
    const std::string strVictim = CPI::ReadFile(m_oInfo.strPath).value();
    const StringC strNote = m_oData.Put("note.txt", "Keep me");
    DbConnectionC oCard(CPI::MD_Card);
    const StringC strForeign = m_oData.Put("Card/Job/Foreign.job", strVictim);
    // Tried with another job and with a plain text file, as neither may be lost, whatever kind of
    // file the journal names.
    for (const StringC& strTarget : {m_oInfo.strPath, strNote}) {
        const std::string strJournal = TST::MakeJournal(strTarget.Utf8());
        m_oData.Put("Card/Job/Foreign.job-journal", strJournal);
        EXPECT_TRUE(oCard.List().empty());
        const std::vector<DbDatabaseInfoC> aoUnreadable = oCard.ListUnreadable();
        ASSERT_EQ(aoUnreadable.size(), 1U);
        EXPECT_THAT(aoUnreadable[0].strDamage.Utf8(), testing::HasSubstr("names another file"));
        try {
            // Opening directly, without a listing first, has to refuse the job as well.
            DbDatabaseC().OpenFile(strForeign);
            ADD_FAILURE();
        } catch (const DbErrorC& oError) {
            EXPECT_EQ(oError.GetCode(), DbErrorC::DE_ForeignSchema);
            EXPECT_THAT(oError.what(), testing::HasSubstr("Foreign.job"));
        }
        EXPECT_TRUE(CPI::ReadFile(strTarget).has_value()) << strTarget;
        // The journal stays as it was too, since the job was refused before SQLite could play it.
        EXPECT_TRUE(CPI::ReadFile(strForeign + "-journal") == strJournal);
    }
    EXPECT_TRUE(CPI::ReadFile(m_oInfo.strPath) == strVictim);
    m_oJob.Open(m_oInfo);
    EXPECT_TRUE(FindPoint(m_oJob, "A"));
}

// What a kill leaves beside a job stays while its device is listed, which reads a log with its job; opening the job
// for use folds the log in and removes a journal that a kill left zeroed.
TEST_F(JobStore, AListingPlaysNothingAndOpeningTheJobCleansUpWhatAKillLeft)
{
    m_oJob.Close();
    const StringC strLogged = CPI::JoinPath(m_oLocal.GetPath(), "Logged.job");
    {
        SQLite::Database oWriter(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
        // Without automatic checkpoints the new description stays in the log and does not reach
        // the file. The copies must be taken while oWriter is open, as closing the last connection
        // folds the log in and deletes it.
        oWriter.exec("PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; UPDATE job SET description = 'Late'");
        // The copy is the file and the log as a kill leaves them.
        for (const char* szSuffix : {"", "-wal"})
            m_oData.Put("Local/Job/Logged.job" + StringC(szSuffix), CPI::ReadFile(m_oInfo.strPath + szSuffix).value());
        // Takes "Site" back out of WAL mode, so that only the copy has a log beside it.
        oWriter.exec("PRAGMA journal_mode = DELETE");
    }
    const std::string strZeroed(512, '\0');
    const StringC strJournal = m_oData.Put("Local/Job/Site.job-journal", strZeroed);
    const std::string strLog = CPI::ReadFile(strLogged + "-wal").value();

    const auto fnListed = [&](const char* szFile) {
        for (const DbDatabaseInfoC& oJob : m_oLocal.List())
            if (CPI::GetFileName(oJob.strPath) == szFile)
                return oJob;
        return DbDatabaseInfoC();
    };
    // "Late" stands only in the log, so the listing must have read the log along with the file.
    EXPECT_EQ(fnListed("Logged.job").strDescription, "Late");
    EXPECT_FALSE(fnListed("Site.job").IsEmpty());
    // Listing read the log and met the journal but changed neither; that is left to opening.
    EXPECT_TRUE(CPI::ReadFile(strLogged + "-wal") == strLog);
    EXPECT_TRUE(CPI::ReadFile(strJournal) == strZeroed);

    // Opening folds the log into the file: the text is still there and the log is gone.
    EXPECT_EQ(DbDatabaseC(fnListed("Logged.job")).GetJob().strDescription, "Late");
    EXPECT_FALSE(CPI::FileExists(strLogged + "-wal"));
    m_oJob.Open(m_oInfo);
    EXPECT_FALSE(CPI::FileExists(strJournal));
    AddPoint("A");
    // A journal whose header is whole is played as before: one of no pages changes nothing, and goes.
    m_oJob.Close();
    // The header states how many pages the file had, and playing a journal back cuts the file to
    // that number. It is therefore taken from the real size: 40960 bytes would be 10 pages.
    const std::string strWhole = TST::MakeJournal("", CPI::GetFileInfo(m_oInfo.strPath)->ulSize / 4096);
    m_oData.Put("Local/Job/Site.job-journal", strWhole);
    EXPECT_EQ(fnListed("Site.job").strName, "Site");
    EXPECT_TRUE(CPI::ReadFile(strJournal) == strWhole);
    m_oJob.Open(m_oInfo);
    EXPECT_FALSE(CPI::FileExists(strJournal));
    // The point added before the journal was laid beside the job is still there, so playing it
    // undid nothing.
    EXPECT_TRUE(FindPoint(m_oJob, "A"));
}

// A foreign job may hold texts of any length; each is read as far as one can be typed, and the job is listed.
TEST_F(JobStore, TheTextsOfAJobAreReadOnlyAsFarAsTheyCanBeTyped)
{
    m_oJob.Close();
    SQLite::Database oOutside(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
    SQLite::Statement oUpdate(oOutside, "UPDATE job SET name = ?, description = ?, creator = ?, version = ?");
    const std::string strLong(4'000'000, 'x');
    // Binds the four columns in order, n from 1 to 4; the name alone begins with "Site", so that
    // the kept part can be recognised.
    for (int n = 1; n <= 4; ++n)
        oUpdate.bind(n, std::string(n == 1 ? "Site" : "") + strLong);
    oUpdate.exec();
    const std::vector<DbDatabaseInfoC> aoJobs = m_oLocal.List();
    ASSERT_EQ(aoJobs.size(), 1U);
    // Sixteen characters are kept: the four of "Site" and twelve of the filling.
    EXPECT_EQ(aoJobs[0].strName, "Site" + std::string(12, 'x'));
    EXPECT_EQ(aoJobs[0].strDescription.GetLength(), 127);
    EXPECT_EQ(aoJobs[0].strCreator.GetLength(), 16);
    EXPECT_EQ(aoJobs[0].strVersion.GetLength(), 16);
    // What is written is cut alike, so that the names that a list compares are those stored.
    const DbJobC oLong{"ABCDEFGHIJKLMNOPQR", DbJobC::JSK_Survey, strLong};
    const DbDatabaseC oNew(m_oLocal.Create(oLong));
    EXPECT_EQ(oNew.GetName(), "ABCDEFGHIJKLMNOP");
    // Cut to sixteen characters this is the name just stored, so it must count as taken although
    // the full texts differ.
    EXPECT_EQ(ErrorOf([&] { m_oLocal.Create({"ABCDEFGHIJKLMNOPXY"}); }), DbErrorC::DE_NameTaken);
    // Seventeen letters, cut to sixteen, give the job's own name in small letters, which does not
    // stand in its way.
    oNew.SetJob({"abcdefghijklmnopq", DbJobC::JSK_Survey, strLong});
    EXPECT_EQ(ReadFromOutside("SELECT count(*) FROM job").size(), 1U);
    EXPECT_EQ(oNew.GetJob().strName, "abcdefghijklmnop");
    EXPECT_EQ(oNew.GetJob().strDescription.GetLength(), 127);
}

// Each table, view and column of a new job must appear in the document between backquotes, so a
// change of schema fails here until the document follows. SQLite's own tables are left out, and
// UNION drops repeated names. EXPECT lets one run report all the names that are missing.
TEST_F(JobStore, TheDocumentNamesEveryTableAndColumn)
{
    const std::string strDocument = CPI::ReadFile(TST::GetProjectPath("Docs/job-schema.md")).value();
    for (const std::string& strName :
         ReadFromOutside("WITH t AS (SELECT name FROM pragma_table_list WHERE type IN ('table', 'view') AND name NOT "
                         "LIKE 'sqlite%') "
                         "SELECT name FROM t UNION SELECT c.name FROM t, pragma_table_info(t.name) AS c"))
        EXPECT_NE(strDocument.find('`' + strName + '`'), std::string::npos) << strName;
}

} // namespace ODM
