#include "CPI_File.hpp"
#include "JobFixture.hpp"
#include "ODM_Application.hpp"
#include "ODM_Survey.hpp"
#include "ODM_Transaction.hpp"

#include <sys/stat.h>

#include <random>

namespace ODM {

namespace {

using PointCounts = JobFixtureC;
using PointPages = JobFixtureC;

const PointFilterC NAMED{.nExcludedFlags = PF_Deleted, .bOnePerName = true};
const PointFilterC LIVE{.nExcludedFlags = PF_Deleted};

/// What a list shows, page after page; with `bBackward` read from the end, and given in the list's order.
std::vector<UniqueIdT> ReadInPages(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder,
                                   std::size_t nPage, bool bBackward = false)
{
    std::vector<UniqueIdT> anIds;
    for (UniqueIdT nFrom = 0;;) {
        const std::vector<UniqueIdT> anPage = SelectPointPage(oJob, oFilter, eOrder, nFrom, nPage, bBackward);
        anIds.insert(anIds.end(), anPage.begin(), anPage.end());
        if (anPage.size() < nPage)
            break;
        nFrom = anPage.back();
    }
    if (bBackward)
        std::ranges::reverse(anIds);
    return anIds;
}

/// The named points and the records not flagged as deleted, as another program works them out from the records.
constexpr const char* OUTSIDE_COUNTS =
    "SELECT count(DISTINCT upper(name)) || ' ' || count(*) FROM point_records WHERE flags & 1 = 0";

std::string Counts(const DbDatabaseC& oJob)
{
    return std::to_string(CountPoints(oJob, NAMED)) + ' ' + std::to_string(CountPoints(oJob, LIVE));
}

TEST_F(PointCounts, FollowEveryWriteAndTheUndoingOfOne)
{
    const char* const aszNames[] = {"A", "a", "P1", "P01", "p1", "B"};
    std::mt19937 oRandom(11);
    const auto fnPick = [&](std::size_t nCount) {
        return std::uniform_int_distribution<std::size_t>(0, nCount - 1)(oRandom);
    };
    std::vector<PointRefC> aoRecords;
    const auto fnStep = [&] {
        const std::size_t nKind = aoRecords.empty() ? 0 : fnPick(5);
        if (nKind == 0) {
            aoRecords.push_back(AddPoint(aszNames[fnPick(6)], 0, 0, 0, fnPick(2) == 0 ? PC_Control : PC_Measured));
            return;
        }
        const std::size_t nAt = fnPick(aoRecords.size());
        const PointRefC oRecord = aoRecords[nAt];
        if (nKind == 1)
            oRecord.SetFlags(PF_Deleted);
        else if (nKind == 2)
            oRecord.SetFlags(PF_Staked, PF_Deleted);
        else if (nKind == 3)
            oRecord.Modify([&](DbPointC& oPoint) { oPoint.strName = aszNames[fnPick(6)]; });
        else {
            oRecord.Delete();
            aoRecords.erase(aoRecords.begin() + static_cast<std::ptrdiff_t>(nAt));
        }
    };
    for (int nStep = 0; nStep < 300; ++nStep) {
        if (nStep % 25 == 24) {
            // Several writes undone together leave the counts as they were.
            const auto aoKept = aoRecords;
            DbTransactionC oUndone(DbTransactionC::TM_Write);
            for (int n = 0; n < 5; ++n)
                fnStep();
            aoRecords = aoKept;
        } else {
            fnStep();
        }
        ASSERT_EQ(Counts(m_oJob), ReadFromOutside(OUTSIDE_COUNTS).at(0)) << nStep;
    }
    // Any other filter counts what it selects.
    const PointFilterC oMeasured{.nClassMask = ToMask(PC_Measured), .nExcludedFlags = PF_Deleted};
    EXPECT_EQ(CountPoints(m_oJob, oMeasured), SelectPoints(m_oJob, oMeasured).GetCount());
    EXPECT_EQ(CountPoints(m_oJob, {.nClassMask = ToMask(PC_Control), .bOnePerName = true}),
              SelectPoints(m_oJob, {.nClassMask = ToMask(PC_Control), .bOnePerName = true}).GetCount());
    EXPECT_EQ(CountPoints(m_oJob), SelectPoints(m_oJob).GetCount());
}

/// The register of blocks as another program works it out from the records: each block of 1,024 ids with the records
/// not flagged as deleted, and how many of them rank first of their names, by class and then the newest.
constexpr const char* OUTSIDE_BLOCKS =
    "SELECT id >> 10, count(*), sum(rank = 1) FROM (SELECT id, row_number() OVER (PARTITION BY upper(name) "
    "ORDER BY class, id DESC) AS rank FROM point_records WHERE flags & 1 = 0) GROUP BY id >> 10 ORDER BY 1";
constexpr const char* KEPT_BLOCKS =
    "SELECT block, records, firsts FROM point_blocks WHERE records <> 0 OR firsts <> 0 ORDER BY block";

TEST_F(PointCounts, AnOldJobGetsThemWhenOpenedForWritingAndIsCountedWhenOnlyRead)
{
    AddPoint("A");
    AddPoint("a", 0, 0, 0, PC_Measured);
    AddPoint("B").SetFlags(PF_Deleted);
    AddPoint("C");
    // Set-ups between, so that the newer record of the name, which ranks first, stands in the next block of ids.
    for (int n = 0; n < 1100; ++n)
        m_oJob.Add(DbSetupC{});
    const UniqueIdT nNewerC = AddPoint("c").GetUniqueId();
    m_oJob.Close();
    const std::string strNew = CPI::ReadFile(m_oInfo.strPath).value();
    // As the versions before the counts and before the blocks wrote it.
    for (const char* szDowngrade :
         {"DROP TRIGGER point_blocks_insert; DROP TRIGGER point_blocks_delete; DROP TRIGGER point_blocks_update; "
          "DROP TABLE point_blocks; DROP TRIGGER point_counts_insert; DROP TRIGGER point_counts_delete; "
          "DROP TRIGGER point_counts_update; DROP TABLE point_counts; PRAGMA user_version = 1",
          "DROP TRIGGER point_blocks_insert; DROP TRIGGER point_blocks_delete; DROP TRIGGER point_blocks_update; "
          "DROP TABLE point_blocks; PRAGMA user_version = 2"}) {
        CPI::WriteFile(m_oInfo.strPath, strNew);
        {
            SQLite::Database oFile(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
            oFile.exec(szDowngrade);
        }
        const std::string strOld = CPI::ReadFile(m_oInfo.strPath).value();
        const StringC strReadOnly = m_oData.Put("Local/Job/Old.job", strOld);
        chmod(strReadOnly.c_str(), S_IRUSR);

        DbDatabaseC oReadOnly;
        oReadOnly.OpenFile(strReadOnly);
        EXPECT_EQ(Counts(oReadOnly), "2 4");
        // Where it stands is not told, and the list reads up to it instead.
        EXPECT_FALSE(FindPlaceOfPoint(oReadOnly, LIVE, PO_OldestFirst, 4));
        EXPECT_EQ(ReadInPages(oReadOnly, NAMED, PO_NewestFirst, 1), (std::vector<UniqueIdT>{nNewerC, 1}));
        oReadOnly.Close();
        EXPECT_EQ(CPI::ReadFile(strReadOnly).value(), strOld);
        chmod(strReadOnly.c_str(), S_IRUSR | S_IWUSR);
        CPI::RemoveFile(strReadOnly);

        m_oJob.Open(m_oInfo);
        EXPECT_EQ(ReadFromOutside("PRAGMA user_version"), std::vector<std::string>{"3"}) << szDowngrade;
        EXPECT_EQ(ReadFromOutside("SELECT names, records FROM point_counts"), std::vector<std::string>{"2|4"});
        EXPECT_EQ(ReadFromOutside(KEPT_BLOCKS), (std::vector<std::string>{"0|3|1", "1|1|1"}));
        EXPECT_EQ(FindPlaceOfPoint(m_oJob, NAMED, PO_OldestFirst, nNewerC), 1U);
        AddPoint("b");
        EXPECT_EQ(Counts(m_oJob), "3 5");
        EXPECT_EQ(ReadFromOutside(KEPT_BLOCKS), ReadFromOutside(OUTSIDE_BLOCKS));
        EXPECT_EQ(FindPlaceOfPoint(m_oJob, LIVE, PO_NewestFirst, 4), 2U);
        m_oJob.Close();
    }
}

/// Ids 1 to 8: the records of four names, one flagged as deleted.
class PointPagesFixtureC : public JobFixtureC {
protected:
    void SetUp() override
    {
        AddPoint("K", 0, 0, 0, PC_Measured);
        AddPoint("k");
        AddPoint("M");
        AddPoint("M");
        AddPoint("N").SetFlags(PF_Deleted);
        AddPoint("n", 0, 0, 0, PC_Measured);
        AddPoint("B", 0, 0, 0, PC_Measured);
        AddPoint("b", 0, 0, 0, PC_Measured);
    }
};

using PointPageOrders = PointPagesFixtureC;

TEST_F(PointPageOrders, RunAsTheListWorkedOutByHandInEveryOrderAndFilter)
{
    const PointFilterC oMeasured{.nClassMask = ToMask(PC_Measured), .nExcludedFlags = PF_Deleted};
    const PointFilterC oFirstControl{.strNameMask = "?", .nClassMask = ToMask(PC_Control), .bOnePerName = true};
    const std::tuple<PointFilterC, PointOrderT, std::vector<UniqueIdT>> aoCases[] = {
        // By name the records of one name run by class, then newest first.
        {NAMED, PO_OldestFirst, {2, 4, 6, 8}},
        {NAMED, PO_NewestFirst, {8, 6, 4, 2}},
        {NAMED, PO_Name, {8, 2, 4, 6}},
        {NAMED, PO_NameDescending, {6, 4, 2, 8}},
        {LIVE, PO_OldestFirst, {1, 2, 3, 4, 6, 7, 8}},
        {LIVE, PO_NewestFirst, {8, 7, 6, 4, 3, 2, 1}},
        {LIVE, PO_Name, {8, 7, 2, 1, 4, 3, 6}},
        {LIVE, PO_NameDescending, {6, 4, 3, 2, 1, 8, 7}},
        {{}, PO_Name, {8, 7, 2, 1, 4, 3, 5, 6}},
        {{}, PO_NameDescending, {5, 6, 4, 3, 2, 1, 8, 7}},
        {oMeasured, PO_Name, {8, 7, 1, 6}},
        {oMeasured, PO_NewestFirst, {8, 7, 6, 1}},
        // A name whose first record fails another criterion is left out.
        {{.nClassMask = ToMask(PC_Measured), .bOnePerName = true}, PO_OldestFirst, {6, 8}},
        {oFirstControl, PO_Name, {2, 4}},
        {oFirstControl, PO_NameDescending, {4, 2}},
    };
    for (const auto& [oFilter, eOrder, anExpected] : aoCases) {
        for (const std::size_t nPage : {1U, 2U, 3U, 100U}) {
            EXPECT_EQ(ReadInPages(m_oJob, oFilter, eOrder, nPage), anExpected) << eOrder << " by " << nPage;
            EXPECT_EQ(ReadInPages(m_oJob, oFilter, eOrder, nPage, true), anExpected) << eOrder << " back by " << nPage;
        }
        EXPECT_EQ(CountPoints(m_oJob, oFilter), anExpected.size()) << eOrder;
        for (UniqueIdT nId = 1; nId <= 8; ++nId)
            EXPECT_EQ(IsSelected(m_oJob, oFilter, nId), std::ranges::count(anExpected, nId) == 1) << nId;
    }
}

TEST_F(PointPageOrders, ANameIsFoundAmongTheSelectedRecords)
{
    const std::tuple<PointFilterC, const char*, SearchModeT, std::vector<UniqueIdT>> aoCases[] = {
        {NAMED, "k", SM_Exact, {2}},
        {LIVE, "k", SM_Exact, {1, 2}},
        {NAMED, "N", SM_Exact, {6}},
        {{}, "N", SM_Exact, {5, 6}},
        {NAMED, "L", SM_Exact, {}},
        {NAMED, "L", SM_Nearest, {4}},
        {NAMED, "Z", SM_Nearest, {}},
        {{.nClassMask = ToMask(PC_Measured), .bOnePerName = true}, "K", SM_Nearest, {6}},
        {LIVE, "m", SM_Nearest, {3, 4}}, // the name itself, not the one that follows
    };
    for (const auto& [oFilter, szName, eMode, anExpected] : aoCases) {
        std::vector<UniqueIdT> anFound = SelectPointsOfName(m_oJob, oFilter, szName, eMode);
        std::ranges::sort(anFound);
        EXPECT_EQ(anFound, anExpected) << szName;
    }
}

TEST_F(PointPages, AgreeWithTheWholeListOnAJobOfManyRecordsOfEachName)
{
    std::mt19937 oRandom(5);
    const PointClassT aeClasses[] = {PC_Control, PC_Measured, PC_Averaged, PC_Measured};
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (int n = 0; n < 400; ++n) {
            const auto nName = oRandom() % 60;
            const PointRefC oPoint =
                AddPoint((oRandom() % 2 == 0 ? "p" : "P") + std::to_string(nName), 0, 0, 0, aeClasses[oRandom() % 4]);
            if (oRandom() % 5 == 0)
                oPoint.SetFlags(PF_Deleted);
        }
        oGuard.Commit();
    }
    for (const PointFilterC& oFilter : {NAMED, LIVE, PointFilterC{.strFirstName = "P20", .strLastName = "p4"}})
        for (const PointOrderT eOrder : {PO_OldestFirst, PO_NewestFirst, PO_Name, PO_NameDescending}) {
            const std::vector<UniqueIdT> anWhole = SelectPoints(m_oJob, oFilter, eOrder).GetIds();
            EXPECT_EQ(ReadInPages(m_oJob, oFilter, eOrder, 7), anWhole) << eOrder;
            EXPECT_EQ(ReadInPages(m_oJob, oFilter, eOrder, 7, true), anWhole) << eOrder;
            EXPECT_EQ(CountPoints(m_oJob, oFilter), anWhole.size());
        }
}

/// The lists by age that another program works out from the records: those not flagged as deleted, and the first of
/// each name among them, by class and then the newest.
constexpr const char* OUTSIDE_LIVE = "SELECT id FROM point_records WHERE flags & 1 = 0 ORDER BY id";
constexpr const char* OUTSIDE_NAMED =
    "SELECT id FROM (SELECT id, row_number() OVER (PARTITION BY upper(name) ORDER BY class, id DESC) AS rank "
    "FROM point_records WHERE flags & 1 = 0) WHERE rank = 1 ORDER BY id";

/// A job as a stakeout leaves it, written by the job's own writer: ids across many blocks of the job's register,
/// measurements, results and set-ups between the points, names with more than one record, some flagged as deleted.
class StakedJobFixtureC : public JobFixtureC {
protected:
    void SetUp() override
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (int n = 0; n < 3000; ++n) {
            Stake(Pick(3) == 0 ? PC_Measured : PC_Control);
            if (Pick(20) == 0)
                m_aoRecords.back().SetFlags(PF_Deleted);
        }
        oGuard.Commit();
    }

    std::size_t Pick(std::size_t nCount)
    {
        return std::uniform_int_distribution<std::size_t>(0, nCount - 1)(m_oRandom);
    }
    std::string PickName() { return (Pick(2) == 0 ? "p" : "P") + std::to_string(Pick(2500)); }

    /// As a stakeout stores: the point, its measurement and its result, and now and then a set-up before the point.
    void Stake(PointClassT eClass)
    {
        if (Pick(50) == 0)
            m_oJob.Add(DbSetupC{});
        const PointRefC oPoint = AddPoint(PickName(), 0, 0, 0, eClass);
        m_oJob.Add(DbMeasurementC{.oPoint = oPoint});
        m_oJob.Add(DbResultC{.oParent = m_oStakeout, .oPoint = oPoint, .strName = "staked"});
        m_aoRecords.push_back(oPoint);
    }

    /// A store, a deletion or its undoing, a rename, a change of class, or a record removed.
    void Write()
    {
        const PointRefC oRecord = m_aoRecords[Pick(m_aoRecords.size())];
        switch (Pick(7)) {
        case 0: Stake(Pick(2) == 0 ? PC_Control : PC_Measured); break;
        case 1: oRecord.SetFlags(PF_Deleted); break;
        case 2: oRecord.SetFlags(0, PF_Deleted); break;
        case 3: oRecord.Modify([&](DbPointC& oPoint) { oPoint.strName = PickName(); }); break;
        case 4: oRecord.Modify([&](DbPointC& oPoint) { oPoint.eClass = PC_Measured; }); break;
        case 5: oRecord.Modify([&](DbPointC& oPoint) { oPoint.eClass = PC_Control; }); break;
        default: oRecord.Delete(); std::erase(m_aoRecords, oRecord);
        }
    }

    /// The places of the first, the middle, the last and a few others in both lists by age, and the job's register.
    void CheckPlaces(int nStep)
    {
        for (const auto& [oFilter, szOutside] : {std::pair(NAMED, OUTSIDE_NAMED), std::pair(LIVE, OUTSIDE_LIVE)}) {
            const std::vector<std::string> astrIds = ReadFromOutside(szOutside);
            const std::size_t nCount = astrIds.size();
            for (const std::size_t nAt : {std::size_t{0}, nCount / 2, nCount - 1, Pick(nCount), Pick(nCount)}) {
                const auto nId = static_cast<UniqueIdT>(std::stoul(astrIds[nAt]));
                ASSERT_EQ(FindPlaceOfPoint(m_oJob, oFilter, PO_OldestFirst, nId), nAt) << nStep << " " << nId;
                ASSERT_EQ(FindPlaceOfPoint(m_oJob, oFilter, PO_NewestFirst, nId), nCount - 1 - nAt) << nStep;
            }
        }
        ASSERT_EQ(ReadFromOutside(KEPT_BLOCKS), ReadFromOutside(OUTSIDE_BLOCKS)) << nStep;
    }

    std::mt19937 m_oRandom{17};
    const ApplicationRefC m_oStakeout = m_oJob.Add(DbApplicationC{.strName = "Stakeout"});
    std::vector<PointRefC> m_aoRecords;
};

using StakedPointPages = StakedJobFixtureC;

TEST_F(StakedPointPages, PlacesFollowEveryWriteTheUndoingOfOneAndAnotherProgramsWrite)
{
    std::vector<PointRefC>& aoRecords = m_aoRecords;
    CheckPlaces(-2);
    aoRecords[5].SetFlags(PF_Deleted);
    CheckPlaces(-1);
    for (int nStep = 0; nStep < 150; ++nStep) {
        if (nStep % 25 == 24) {
            const auto aoKept = aoRecords;
            DbTransactionC oUndone(DbTransactionC::TM_Write);
            for (int n = 0; n < 5; ++n)
                Write();
            // While a write is open nothing is told.
            EXPECT_FALSE(FindPlaceOfPoint(m_oJob, LIVE, PO_OldestFirst, aoKept.front().GetUniqueId()));
            aoRecords = aoKept;
        } else if (nStep % 25 == 12) {
            SQLite::Database oOther(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
            oOther.exec("UPDATE point_records SET flags = flags | 1 WHERE id IN (SELECT id FROM point_records "
                        "WHERE flags & 1 = 0 ORDER BY id LIMIT 3 OFFSET 200)");
            oOther.exec("UPDATE point_records SET class = 50 - class WHERE id IN (SELECT id FROM point_records "
                        "WHERE flags & 1 = 0 ORDER BY id LIMIT 40 OFFSET 1000)");
        } else {
            Write();
        }
        CheckPlaces(nStep);
    }
    // Another filter, or an order by name, is not told.
    const UniqueIdT nLast = aoRecords.back().GetUniqueId();
    EXPECT_FALSE(FindPlaceOfPoint(m_oJob, LIVE, PO_Name, nLast));
    EXPECT_FALSE(FindPlaceOfPoint(m_oJob, NAMED, PO_NameDescending, nLast));
    EXPECT_FALSE(FindPlaceOfPoint(m_oJob, {.nClassMask = ToMask(PC_Measured), .nExcludedFlags = PF_Deleted},
                                  PO_OldestFirst, nLast));
}

} // namespace

} // namespace ODM
