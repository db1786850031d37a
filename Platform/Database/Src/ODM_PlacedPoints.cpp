#include "ODM_Conditions.hpp"
#include "ODM_Point.hpp"
#include "ODM_Records.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

namespace ODM {

namespace {

/// The summary, and whether the record ranks first of its name among those on the plan.
#define FIELDSTAKE_PLACED_COLUMNS                                                                                      \
    "SELECT p.id, p.name, p.east, p.north, p.height, p.class, p.source, p.flags, p.time, "                             \
    "(SELECT name FROM code_instances WHERE owner_id = p.id AND position = 0), "                                       \
    "p.id = (SELECT q.id FROM point_records AS q WHERE q.name_key = p.name_key AND q.flags & 1 = 0 AND "               \
    "q.east + q.north IS NOT NULL ORDER BY q.class, q.id DESC LIMIT 1) "
constexpr const char* SELECT_PLACED =
    FIELDSTAKE_PLACED_COLUMNS "FROM point_index AS i CROSS JOIN point_records AS p ON p.id = +i.id";
constexpr const char* SELECT_PLACED_BY_ID = FIELDSTAKE_PLACED_COLUMNS "FROM point_records AS p";
#undef FIELDSTAKE_PLACED_COLUMNS

/// Ids asked for in one statement.
constexpr std::size_t IDS_AT_ONCE = 500;

PlacedPointC ReadPlaced(StatementC& oRow)
{
    PlacedPointC oPoint;
    oRow.Read(oPoint.nId, oPoint.strName, oPoint.dEast, oPoint.dNorth, oPoint.dHeight, oPoint.eClass, oPoint.eSource,
              oPoint.nFlags, oPoint.dTime, oPoint.strCode, oPoint.bFirstOfName);
    return oPoint;
}

bool IsShown(const PlacedPointC& oPoint)
{
    return oPoint.bFirstOfName && !(oPoint.nFlags & PF_Deleted);
}

bool Contains(const ExtentC& oBox, double dEast, double dNorth)
{
    return dEast >= oBox.dMinEast && dEast <= oBox.dMaxEast && dNorth >= oBox.dMinNorth && dNorth <= oBox.dMaxNorth;
}

/// The search of one spread: which cells hold a record already, and how many records lie in the cells. There is one
/// thread, and a search runs to its end inside the call that starts it.
struct SpreadSearchC {
    ExtentC oBox;
    PlanGridC oGrid;
    std::vector<bool> abTaken;
    std::size_t nInGrid = 0;

    /// The cell, and whether the place lies within the cells or beyond them.
    std::pair<std::size_t, bool> GetCell(double dEast, double dNorth) const
    {
        const double dColumn = std::floor((dEast - oGrid.dEast) / oGrid.dWidth);
        const double dRow = std::floor((dNorth - oGrid.dNorth) / oGrid.dHeight);
        const bool bWithin = dColumn >= 0 && dColumn < oGrid.nColumns && dRow >= 0 && dRow < oGrid.nRows;
        const auto nColumn = static_cast<std::size_t>(std::clamp(dColumn, 0.0, oGrid.nColumns - 1.0));
        const auto nRow = static_cast<std::size_t>(std::clamp(dRow, 0.0, oGrid.nRows - 1.0));
        return {nRow * static_cast<std::size_t>(oGrid.nColumns) + nColumn, bWithin};
    }
};

SpreadSearchC& GetSpreadSearch()
{
    static auto* const s_poSearch = new SpreadSearchC;
    return *s_poSearch;
}

/// `id MATCH spread_over_grid()` gives the first record of the index in each cell of the current spread search.
int SpreadOverGrid(sqlite3_rtree_query_info* poInfo)
{
    if (poInfo->nCoord != 4)
        return SQLITE_ERROR;
    SpreadSearchC& oSearch = GetSpreadSearch();
    const double* adBox = poInfo->aCoord; // min and max east, min and max north
    poInfo->rScore = 0.0;
    if (adBox[1] < oSearch.oBox.dMinEast || adBox[0] > oSearch.oBox.dMaxEast || adBox[3] < oSearch.oBox.dMinNorth ||
        adBox[2] > oSearch.oBox.dMaxNorth) {
        poInfo->eWithin = NOT_WITHIN;
        return SQLITE_OK;
    }
    if (poInfo->iLevel > 0) {
        poInfo->eWithin = PARTLY_WITHIN;
        return SQLITE_OK;
    }
    const auto [nCell, bWithin] = oSearch.GetCell(adBox[0], adBox[2]);
    oSearch.nInGrid += bWithin;
    poInfo->eWithin = oSearch.abTaken[nCell] ? NOT_WITHIN : FULLY_WITHIN;
    oSearch.abTaken[nCell] = true;
    return SQLITE_OK;
}

/// `id MATCH lowest_first(k)` walks the index from one side of the plan: 0 from the west, 1 from the east, 2 from the
/// south, 3 from the north.
int LowestFirst(sqlite3_rtree_query_info* poInfo)
{
    if (poInfo->nParam != 1 || poInfo->nCoord != 4)
        return SQLITE_ERROR;
    const int nSide = std::clamp(static_cast<int>(poInfo->aParam[0]), 0, 3);
    const double dValue = poInfo->aCoord[nSide];
    // The index takes no score below zero; places lie well within the offset.
    constexpr double OFFSET = 1e12;
    poInfo->rScore = OFFSET + (nSide % 2 == 0 ? dValue : -dValue);
    poInfo->eWithin = PARTLY_WITHIN;
    return SQLITE_OK;
}

} // namespace

void RegisterIndexSearches(sqlite3* poConnection)
{
    sqlite3_rtree_query_callback(poConnection, "spread_over_grid", &SpreadOverGrid, nullptr, nullptr);
    sqlite3_rtree_query_callback(poConnection, "lowest_first", &LowestFirst, nullptr, nullptr);
}

std::optional<std::vector<PlacedPointC>> ReadPlacedPoints(const DbDatabaseC& oJob, const ExtentC& oBox,
                                                          std::size_t nMost)
{
    // The index holds single precision, rounded outwards; the columns decide.
    ConditionsC oWhere;
    oWhere.Add("i.max_east >= ? AND i.min_east <= ? AND i.max_north >= ? AND i.min_north <= ?", oBox.dMinEast,
               oBox.dMaxEast, oBox.dMinNorth, oBox.dMaxNorth);
    const bool bBounded = nMost < SIZE_MAX;
    auto oRows =
        oWhere.Query(*oJob.GetFile(), SELECT_PLACED, bBounded ? ("LIMIT " + std::to_string(nMost + 1)).c_str() : "");
    std::vector<PlacedPointC> aoPoints;
    std::size_t nIndexed = 0;
    while (oRows.Step()) {
        if (++nIndexed > nMost)
            return std::nullopt;
        PlacedPointC oPoint = ReadPlaced(oRows);
        if (Contains(oBox, oPoint.dEast, oPoint.dNorth))
            aoPoints.push_back(std::move(oPoint));
    }
    return aoPoints;
}

std::vector<PlacedPointC> ReadPlacedPoints(const DbDatabaseC& oJob, const std::vector<UniqueIdT>& anIds)
{
    std::vector<PlacedPointC> aoPoints;
    for (std::size_t nFirst = 0; nFirst < anIds.size(); nFirst += IDS_AT_ONCE) {
        const std::size_t nCount = std::min(IDS_AT_ONCE, anIds.size() - nFirst);
        std::string strSql(SELECT_PLACED_BY_ID);
        strSql.append(" WHERE p.east + p.north IS NOT NULL AND p.id IN (?");
        for (std::size_t n = 1; n < nCount; ++n)
            strSql.append(", ?");
        strSql.append(")");
        auto oRows = oJob.GetFile()->Query(strSql);
        for (std::size_t n = 0; n < nCount; ++n)
            oRows.Bind(static_cast<std::int64_t>(anIds[nFirst + n]));
        while (oRows.Step())
            aoPoints.push_back(ReadPlaced(oRows));
    }
    return aoPoints;
}

SpreadPointsC ReadSpreadPoints(const DbDatabaseC& oJob, const ExtentC& oBox, const PlanGridC& oGrid)
{
    SpreadSearchC& oSearch = GetSpreadSearch();
    oSearch.oBox = oBox;
    oSearch.oGrid = oGrid;
    oSearch.abTaken.assign(static_cast<std::size_t>(std::max(oGrid.nColumns, 1)) * std::max(oGrid.nRows, 1), false);
    oSearch.nInGrid = 0;

    SpreadPointsC oSpread;
    std::vector<std::size_t> anHiddenCells;
    {
        ConditionsC oWhere;
        oWhere.Add("i.id MATCH spread_over_grid()");
        auto oRows = oWhere.Query(*oJob.GetFile(), SELECT_PLACED);
        while (oRows.Step()) {
            PlacedPointC oPoint = ReadPlaced(oRows);
            if (IsShown(oPoint) && Contains(oBox, oPoint.dEast, oPoint.dNorth))
                oSpread.aoPoints.push_back(std::move(oPoint));
            else
                anHiddenCells.push_back(oSearch.GetCell(oPoint.dEast, oPoint.dNorth).first);
        }
    }
    oSpread.nInGrid = oSearch.nInGrid;

    // Where the first record of a cell is not shown, another may be.
    for (const std::size_t nCell : anHiddenCells) {
        const auto nColumn = static_cast<double>(nCell % oGrid.nColumns);
        const auto nRow = static_cast<double>(nCell / oGrid.nColumns);
        const auto fnEdge = [](double dOrigin, double dSize, double dIndex, int nCount, double dLow, double dHigh) {
            // The outermost cells reach to the edges of the box.
            const double dFrom = dIndex == 0 ? (dSize > 0 ? dLow : dHigh) : dOrigin + dIndex * dSize;
            const double dTo = dIndex == nCount - 1 ? (dSize > 0 ? dHigh : dLow) : dOrigin + (dIndex + 1) * dSize;
            return std::pair(std::min(dFrom, dTo), std::max(dFrom, dTo));
        };
        const auto [dWest, dEast] =
            fnEdge(oGrid.dEast, oGrid.dWidth, nColumn, oGrid.nColumns, oBox.dMinEast, oBox.dMaxEast);
        const auto [dSouth, dNorth] =
            fnEdge(oGrid.dNorth, oGrid.dHeight, nRow, oGrid.nRows, oBox.dMinNorth, oBox.dMaxNorth);
        const ExtentC oCell{std::max(dWest, oBox.dMinEast), std::max(dSouth, oBox.dMinNorth),
                            std::min(dEast, oBox.dMaxEast), std::min(dNorth, oBox.dMaxNorth)};
        ConditionsC oWhere;
        oWhere.Add("i.max_east >= ? AND i.min_east <= ? AND i.max_north >= ? AND i.min_north <= ?", oCell.dMinEast,
                   oCell.dMaxEast, oCell.dMinNorth, oCell.dMaxNorth);
        oWhere.Add("p.flags & ? = 0", PF_Deleted);
        auto oRows = oWhere.Query(*oJob.GetFile(), SELECT_PLACED);
        while (oRows.Step()) {
            PlacedPointC oPoint = ReadPlaced(oRows);
            if (IsShown(oPoint) && Contains(oCell, oPoint.dEast, oPoint.dNorth)) {
                oSpread.aoPoints.push_back(std::move(oPoint));
                break;
            }
        }
    }
    return oSpread;
}

std::optional<ExtentC> GetPlacedExtent(const DbDatabaseC& oJob)
{
    // The index's boxes are of single precision and rounded outwards: the walk goes on until no later box can hold a
    // place beyond the best one found.
    constexpr const char* COLUMNS[] = {"p.east, i.min_east", "p.east, i.max_east", "p.north, i.min_north",
                                       "p.north, i.max_north"};
    const auto fnFurthest = [&](int nSide) -> std::optional<double> {
        ConditionsC oWhere;
        oWhere.Add("i.id MATCH lowest_first(?)", nSide);
        oWhere.Add("p.flags & ? = 0", PF_Deleted);
        auto oRows =
            oWhere.Query(*oJob.GetFile(), std::string("SELECT ") + COLUMNS[nSide] +
                                              " FROM point_index AS i CROSS JOIN point_records AS p ON p.id = +i.id");
        const bool bLeast = nSide % 2 == 0;
        std::optional<double> oBest;
        while (oRows.Step()) {
            double dValue = 0;
            double dIndexed = 0;
            oRows.Read(dValue, dIndexed);
            if (oBest && (bLeast ? dIndexed >= *oBest : dIndexed <= *oBest))
                break;
            if (!oBest || (bLeast ? dValue < *oBest : dValue > *oBest))
                oBest = dValue;
        }
        return oBest;
    };
    const auto dWest = fnFurthest(0);
    if (!dWest)
        return std::nullopt;
    return ExtentC{*dWest, fnFurthest(2).value_or(0), fnFurthest(1).value_or(0), fnFurthest(3).value_or(0)};
}

} // namespace ODM
