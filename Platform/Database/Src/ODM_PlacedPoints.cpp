#include "CPI_File.hpp"
#include "ODM_Conditions.hpp"
#include "ODM_JobFile.hpp"
#include "ODM_Point.hpp"
#include "ODM_Records.hpp"
#include "UTL_Format.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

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

/// The search of one spread: which cells hold a record already, and how many records lie in the cells.
struct SpreadSearchC {
    ExtentC oBox;
    PlanGridC oGrid;
    std::vector<bool> abTaken;
    std::size_t nInGrid = 0;

    /// The cell, and whether the place lies within the cells or beyond them.
    std::pair<std::size_t, bool> GetCell(double dEast, double dNorth) const
    {
        const auto [nColumn, nRow, bWithin] = GetColumnAndRow(dEast, dNorth);
        return {nRow * static_cast<std::size_t>(oGrid.nColumns) + nColumn, bWithin};
    }

    std::tuple<std::size_t, std::size_t, bool> GetColumnAndRow(double dEast, double dNorth) const
    {
        const double dColumn = std::floor((dEast - oGrid.dEast) / oGrid.dWidth);
        const double dRow = std::floor((dNorth - oGrid.dNorth) / oGrid.dHeight);
        const bool bWithin = dColumn >= 0 && dColumn < oGrid.nColumns && dRow >= 0 && dRow < oGrid.nRows;
        const auto nColumn = static_cast<std::size_t>(std::clamp(dColumn, 0.0, oGrid.nColumns - 1.0));
        const auto nRow = static_cast<std::size_t>(std::clamp(dRow, 0.0, oGrid.nRows - 1.0));
        return {nColumn, nRow, bWithin};
    }

    /// Whether each cell that a box of the index reaches into holds a record already, so that no record within the
    /// box could be taken.
    bool IsTaken(const std::array<double, 4>& adBox) const
    {
        const auto [nWest, nSouth, bSouthWest] = GetColumnAndRow(adBox[0], adBox[2]);
        const auto [nEast, nNorth, bNorthEast] = GetColumnAndRow(adBox[1], adBox[3]);
        for (std::size_t nRow = std::min(nSouth, nNorth); nRow <= std::max(nSouth, nNorth); ++nRow)
            for (std::size_t nColumn = std::min(nWest, nEast); nColumn <= std::max(nWest, nEast); ++nColumn)
                if (!abTaken[nRow * static_cast<std::size_t>(oGrid.nColumns) + nColumn])
                    return false;
        return true;
    }

    /// Of a box of the index: min and max east, min and max north.
    bool Overlaps(const std::array<double, 4>& adBox) const
    {
        return adBox[1] >= oBox.dMinEast && adBox[0] <= oBox.dMaxEast && adBox[3] >= oBox.dMinNorth &&
               adBox[2] <= oBox.dMaxNorth;
    }
};

/// The first record of the point index in each cell of a spread, read from the nodes of the index as SQLite stores
/// them, in the order in which its own search of the index visits them: depth first, the entries of a node in their
/// order. A node begins with the depth of the tree (the root's alone) and its count of entries; an entry is the id
/// of a record, or the number of a node further down, and its box of floats, all big-endian. Reading them here
/// spares SQLite's search its cost for each of the million records that a site's map may cover.
class IndexWalkC {
public:
    IndexWalkC(JobFileC& oFile, SpreadSearchC& oSearch) : m_oFile(oFile), m_oSearch(oSearch) {}
    IndexWalkC(const IndexWalkC&) = delete;
    IndexWalkC& operator=(const IndexWalkC&) = delete;
    ~IndexWalkC() { sqlite3_blob_close(m_poNode); }

    /// The ids of the records taken, in the order of the search.
    std::vector<UniqueIdT> Walk()
    {
        // The query joins the guard's reading.
        const auto strRoot = m_oFile.Query("SELECT data FROM point_index_node WHERE nodeno = 1").First<std::string>();
        if (!strRoot || strRoot->size() < HEAD_SIZE)
            Damaged();
        const int nDepth = static_cast<int>(ReadBigEndian(strRoot->data(), 2));
        if (nDepth > MOST_DEPTH)
            Damaged();
        m_astrNodes.resize(static_cast<std::size_t>(nDepth) + 1);
        m_astrNodes[static_cast<std::size_t>(nDepth)] = *strRoot;
        m_aoNodes.resize(static_cast<std::size_t>(nDepth) + 1);
        m_aoNodes[static_cast<std::size_t>(nDepth)] = m_astrNodes[static_cast<std::size_t>(nDepth)];
        m_oSeen.insert(1);
        // Where view and grid hold every place of the job, as the map of a whole job does, each record counts, and the
        // walk passes over every node whose cells all hold a record already: it reads a few nodes for each cell, not
        // every node of the index.
        m_bWhole = HoldsAll(*strRoot);
        if (m_bWhole)
            m_oSearch.nInGrid =
                m_oFile.Query("SELECT count(*) FROM point_index_rowid").First<std::size_t>().value_or(0);
        Visit(nDepth);
        return std::move(m_anTaken);
    }

private:
    static constexpr std::size_t HEAD_SIZE = 4;
    static constexpr std::size_t ENTRY_SIZE = 24;
    /// As SQLite limits its trees.
    static constexpr int MOST_DEPTH = 40;

    [[noreturn]] void Damaged() const
    {
        throw DbErrorC(
            DbErrorC::DE_Damaged,
            UTL::Format("The point index of \"%s\" is damaged.", CPI::GetFileName(m_oFile.GetPath())).Utf8());
    }

    /// Whether the view and the cells hold the boxes of all entries of the root.
    bool HoldsAll(std::string_view strRoot) const
    {
        const std::size_t nCount = ReadBigEndian(strRoot.data() + 2, 2);
        for (std::size_t nEntry = 0; nEntry < nCount && HEAD_SIZE + (nEntry + 1) * ENTRY_SIZE <= strRoot.size();
             ++nEntry) {
            const std::array<double, 4> adBox = ReadBox(strRoot.data() + HEAD_SIZE + nEntry * ENTRY_SIZE);
            const ExtentC& oView = m_oSearch.oBox;
            if (adBox[0] < oView.dMinEast || adBox[1] > oView.dMaxEast || adBox[2] < oView.dMinNorth ||
                adBox[3] > oView.dMaxNorth || !m_oSearch.GetCell(adBox[0], adBox[2]).second ||
                !m_oSearch.GetCell(adBox[1], adBox[3]).second)
                return false;
        }
        return true;
    }

    /// The entries of the node that has been read for that depth.
    void Visit(int nDepth)
    {
        const std::string_view strNode = m_aoNodes[static_cast<std::size_t>(nDepth)];
        if (strNode.size() < HEAD_SIZE ||
            HEAD_SIZE + ReadBigEndian(strNode.data() + 2, 2) * ENTRY_SIZE > strNode.size())
            Damaged();
        const std::size_t nCount = ReadBigEndian(strNode.data() + 2, 2);
        for (std::size_t nEntry = 0; nEntry < nCount; ++nEntry) {
            const char* pcEntry = strNode.data() + HEAD_SIZE + nEntry * ENTRY_SIZE;
            const std::array<double, 4> adBox = ReadBox(pcEntry);
            if (!m_oSearch.Overlaps(adBox))
                continue;
            const auto nId = static_cast<sqlite3_int64>(ReadBigEndian(pcEntry, 8));
            if (nDepth == 0) {
                Take(nId, adBox);
                continue;
            }
            if (m_bWhole && m_oSearch.IsTaken(adBox))
                continue;
            Read(nId, nDepth - 1);
            Visit(nDepth - 1);
        }
    }

    static std::array<double, 4> ReadBox(const char* pcEntry)
    {
        std::array<double, 4> adBox{};
        for (std::size_t nSide = 0; nSide < 4; ++nSide)
            adBox[nSide] = std::bit_cast<float>(static_cast<std::uint32_t>(ReadBigEndian(pcEntry + 8 + 4 * nSide, 4)));
        return adBox;
    }

    void Take(sqlite3_int64 nId, const std::array<double, 4>& adBox)
    {
        const auto [nCell, bWithin] = m_oSearch.GetCell(adBox[0], adBox[2]);
        m_oSearch.nInGrid += bWithin && !m_bWhole;
        if (m_oSearch.abTaken[nCell])
            return;
        m_oSearch.abTaken[nCell] = true;
        m_anTaken.push_back(static_cast<UniqueIdT>(nId));
    }

    void Read(sqlite3_int64 nNode, int nDepth)
    {
        // A node reached twice would be read without end.
        if (!m_oSeen.insert(nNode).second)
            Damaged();
        std::string_view& strView = m_aoNodes[static_cast<std::size_t>(nDepth)];
        sqlite3* poConnection = m_oFile.GetConnection().getHandle();
        const int nOpened =
            m_poNode ? sqlite3_blob_reopen(m_poNode, nNode)
                     : sqlite3_blob_open(poConnection, "main", "point_index_node", "data", nNode, 0, &m_poNode);
        if (nOpened != SQLITE_OK)
            (nOpened & 0xFF) == SQLITE_ERROR ? Damaged() : m_oFile.Fail(nOpened, sqlite3_errstr(nOpened));
        std::string& strNode = m_astrNodes[static_cast<std::size_t>(nDepth)];
        strNode.resize(static_cast<std::size_t>(sqlite3_blob_bytes(m_poNode)));
        const int nRead = sqlite3_blob_read(m_poNode, strNode.data(), static_cast<int>(strNode.size()), 0);
        if (nRead != SQLITE_OK)
            m_oFile.Fail(nRead, sqlite3_errstr(nRead));
        strView = strNode;
    }

    static std::uint64_t ReadBigEndian(const char* pcBytes, std::size_t nSize)
    {
        std::uint64_t nValue = 0;
        for (std::size_t n = 0; n < nSize; ++n)
            nValue = nValue << 8 | static_cast<unsigned char>(pcBytes[n]);
        return nValue;
    }

    JobFileC& m_oFile;
    SpreadSearchC& m_oSearch;
    sqlite3_blob* m_poNode = nullptr;
    /// One node of each depth at a time, as the walk goes down, read by itself or taken from all.
    std::vector<std::string> m_astrNodes;
    std::vector<std::string_view> m_aoNodes;
    /// The grid holds every place of the job.
    bool m_bWhole = false;
    std::unordered_set<sqlite3_int64> m_oSeen;
    std::vector<UniqueIdT> m_anTaken;
};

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
    SpreadSearchC oSearch{oBox, oGrid};
    oSearch.abTaken.assign(static_cast<std::size_t>(std::max(oGrid.nColumns, 1)) * std::max(oGrid.nRows, 1), false);

    SpreadPointsC oSpread;
    std::vector<std::size_t> anHiddenCells;
    {
        const std::vector<UniqueIdT> anTaken = IndexWalkC(*oJob.GetFile(), oSearch).Walk();
        // In the order of the search, as the index gave them.
        std::vector<PlacedPointC> aoTaken = ReadPlacedPoints(oJob, anTaken);
        std::unordered_map<UniqueIdT, std::size_t> oOrder;
        for (std::size_t nTaken = 0; nTaken < anTaken.size(); ++nTaken)
            oOrder.emplace(anTaken[nTaken], nTaken);
        std::ranges::sort(aoTaken, {}, [&](const PlacedPointC& oPoint) { return oOrder.at(oPoint.nId); });
        for (PlacedPointC& oPoint : aoTaken) {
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

bool IsEachNameOneRecord(const DbDatabaseC& oJob)
{
    JobFileC& oFile = *oJob.GetFile();
    return oFile.HasPointCounts() &&
           oFile.Query("SELECT names = records FROM point_counts").First<bool>().value_or(false);
}

std::vector<StringC> FindSharedPointNames(const DbDatabaseC& oJob)
{
    auto oRows = oJob.GetFile()->Query("SELECT DISTINCT name FROM point_records WHERE name_key IN "
                                       "(SELECT name_key FROM point_records GROUP BY name_key HAVING count(*) > 1)");
    std::vector<StringC> astrNames;
    while (oRows.Step()) {
        StringC strName;
        oRows.Read(strName);
        astrNames.push_back(std::move(strName));
    }
    return astrNames;
}

namespace {

std::vector<UniqueIdT> ListOwners(const DbDatabaseC& oJob, const char* szQuery)
{
    auto oRows = oJob.GetFile()->Query(szQuery);
    std::vector<UniqueIdT> anOwners;
    while (oRows.Step())
        anOwners.push_back(oRows.Next<UniqueIdT>());
    return anOwners;
}

} // namespace

DetailOwnersC ListDetailOwners(const DbDatabaseC& oJob)
{
    return {ListOwners(oJob, "SELECT DISTINCT owner_id FROM code_instances"),
            ListOwners(oJob, "SELECT DISTINCT owner_id FROM fields"),
            ListOwners(oJob, "SELECT DISTINCT owner_id FROM images")};
}

} // namespace ODM
