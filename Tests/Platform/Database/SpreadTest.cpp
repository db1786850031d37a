// The spread of a crowded map, against SQLite's own search of the point index: the first record of the search in
// each cell, and the count of the records whose places lie in the cells.
#include "JobFixture.hpp"
#include "ODM_Transaction.hpp"

#include <sqlite3.h>

#include <random>
#include <set>

namespace ODM {
namespace {

/// The spread as SQLite's search of the index gives it, through a callback of the index on a connection of its own.
struct ExpectedSpreadC {
    PlanGridC oGrid;
    ExtentC oBox;
    std::vector<bool> abTaken;
    std::set<std::int64_t> anTaken;
    std::size_t nInGrid = 0;

    static int Search(sqlite3_rtree_query_info* poInfo)
    {
        auto& oSpread = *static_cast<ExpectedSpreadC*>(poInfo->pContext);
        const double* adBox = poInfo->aCoord;
        const ExtentC& oBox = oSpread.oBox;
        poInfo->rScore = 0;
        if (adBox[1] < oBox.dMinEast || adBox[0] > oBox.dMaxEast || adBox[3] < oBox.dMinNorth ||
            adBox[2] > oBox.dMaxNorth) {
            poInfo->eWithin = NOT_WITHIN;
            return SQLITE_OK;
        }
        if (poInfo->iLevel > 0) {
            poInfo->eWithin = PARTLY_WITHIN;
            return SQLITE_OK;
        }
        const PlanGridC& oGrid = oSpread.oGrid;
        const double dColumn = std::floor((adBox[0] - oGrid.dEast) / oGrid.dWidth);
        const double dRow = std::floor((adBox[2] - oGrid.dNorth) / oGrid.dHeight);
        oSpread.nInGrid += dColumn >= 0 && dColumn < oGrid.nColumns && dRow >= 0 && dRow < oGrid.nRows;
        const auto nCell = static_cast<std::size_t>(std::clamp(dRow, 0.0, oGrid.nRows - 1.0) * oGrid.nColumns +
                                                    std::clamp(dColumn, 0.0, oGrid.nColumns - 1.0));
        poInfo->eWithin = oSpread.abTaken[nCell] ? NOT_WITHIN : FULLY_WITHIN;
        oSpread.abTaken[nCell] = true;
        return SQLITE_OK;
    }

    ExpectedSpreadC(const StringC& strJob, const PlanGridC& oAcross, const ExtentC& oWithin)
        : oGrid(oAcross), oBox(oWithin), abTaken(static_cast<std::size_t>(oAcross.nColumns * oAcross.nRows))
    {
        sqlite3* poDb = nullptr;
        sqlite3_open_v2(strJob.Utf8().c_str(), &poDb, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_rtree_query_callback(poDb, "spread", &Search, this, nullptr);
        sqlite3_stmt* poQuery = nullptr;
        sqlite3_prepare_v2(poDb, "SELECT id FROM point_index WHERE id MATCH spread()", -1, &poQuery, nullptr);
        while (sqlite3_step(poQuery) == SQLITE_ROW)
            anTaken.insert(sqlite3_column_int64(poQuery, 0));
        sqlite3_finalize(poQuery);
        sqlite3_close(poDb);
    }
};

} // namespace

using Spreads = JobFixtureC;

// Points strewn over 2 km by 1 km, thick in one corner, so that the index is several nodes deep and some cells hold
// hundreds of records, others one or none. Every record is shown, and each place is on half metres, which the index
// holds exactly, so that the spread is the search's first records.
TEST_F(Spreads, TakeTheFirstRecordOfTheIndexInEachCellAndCountTheRecordsInTheCells)
{
    std::mt19937 oRandom(75);
    std::uniform_real_distribution<double> oUnit(0.0, 1.0);
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (int nPoint = 0; nPoint < 20000; ++nPoint) {
            const double dShrink = nPoint % 3 == 0 ? 0.05 : 1.0;
            AddPoint("P" + std::to_string(nPoint), std::round(1200000 + 4000 * dShrink * oUnit(oRandom)) / 2,
                     std::round(10400000 + 2000 * dShrink * oUnit(oRandom)) / 2);
        }
        oGuard.Commit();
    }
    const ExtentC oAll{599990, 5199990, 602010, 5201010};
    const ExtentC oPart{600500, 5200100, 601200, 5200700};
    const struct {
        ExtentC oBox;
        PlanGridC oGrid;
    } aoCases[] = {
        // The whole job in the cells, running east and north, and west and south from the other corner.
        {oAll, {599990, 5199990, 25, 25, 81, 41}},
        {oAll, {602010, 5201010, -12.5, -12.5, 162, 82}},
        // A part of the job in view, the cells reaching beyond it on one side.
        {oPart, {600500, 5200700, 10, -10, 71, 61}},
        {oPart, {600500, 5200100, 7.3, 7.3, 96, 83}},
        // The cells reach over the whole job, the view over a part.
        {oPart, {599990, 5199990, 25, 25, 81, 41}},
        // A part of the thick corner, where whole nodes lie in cells that are taken already.
        {{600000, 5200000, 600060, 5200030}, {600000, 5200000, 5, 5, 12, 6}},
    };
    for (const auto& [oBox, oGrid] : aoCases) {
        const ExpectedSpreadC oExpected(m_oInfo.strPath, oGrid, oBox);
        DbTransactionC oRead(DbTransactionC::TM_Read);
        const SpreadPointsC oSpread = ReadSpreadPoints(m_oJob, oBox, oGrid);
        std::set<std::int64_t> anTaken;
        for (const PlacedPointC& oPoint : oSpread.aoPoints)
            anTaken.insert(static_cast<std::int64_t>(oPoint.nId));
        EXPECT_EQ(anTaken, oExpected.anTaken) << oGrid.dWidth;
        EXPECT_EQ(oSpread.nInGrid, oExpected.nInGrid) << oGrid.dWidth;
        EXPECT_GT(oExpected.anTaken.size(), 70U);
    }
}

} // namespace ODM

namespace ODM {

// A node of the index that claims more entries than it holds, or one that leads back to the root, is damage, not a
// reason to read beyond the node or without end.
class DamagedSpreads : public JobFixtureC, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedSpreads, AreRefused)
{
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (int nPoint = 0; nPoint < 3000; ++nPoint)
            AddPoint("P" + std::to_string(nPoint), 1000 + nPoint % 60, 5000 + nPoint / 60);
        oGuard.Commit();
    }
    const auto fnSpread = [&] {
        DbTransactionC oRead(DbTransactionC::TM_Read);
        ReadSpreadPoints(m_oJob, ExtentC{990, 4990, 1070, 5060}, PlanGridC{990, 4990, 2, 2, 40, 35});
    };
    ASSERT_EQ(ErrorOf(fnSpread), 0);
    {
        SQLite::Database oFile(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
        ASSERT_GE(oFile.exec(GetParam()), 1);
    }
    EXPECT_EQ(ErrorOf(fnSpread), DbErrorC::DE_Damaged);
}

INSTANTIATE_TEST_SUITE_P(
    Nodes, DamagedSpreads,
    testing::Values("UPDATE point_index_node SET data = x'0000ffff' || substr(data, 5) WHERE nodeno > 1",
                    "UPDATE point_index_node SET data = substr(data, 1, 4) || x'0000000000000001' || substr(data, 13) "
                    "WHERE nodeno = 1"));

} // namespace ODM
