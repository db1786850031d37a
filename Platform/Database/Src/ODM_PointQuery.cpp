/*
 * Turns a point filter into SQL conditions and answers with ids, counts, pages, places or
 * summaries of the matching points. MakeConditions gathers the conditions, which refer to
 * point_records by the alias p; the callers add their own and choose columns and order. For one
 * record per name, SelectPoints and CountPoints walk the name index once, and unrestricted counts
 * and places come from tables that the job keeps. The nearest point is sought through the spatial
 * index on the grid, or by angle where the position cannot be brought to the grid.
 */
#include "ODM_Conditions.hpp"
#include "ODM_Point.hpp"
#include "ODM_Records.hpp"
#include "SDI_Conversion.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ODM {

namespace {

// Has no FROM, so that callers can append further columns before it. The last column is the code
// at position 0 and is NULL for a point without one. The order of the columns is the order in
// which ReadSummary reads them, so the two change together.
constexpr const char* SELECT_SUMMARY =
    "SELECT p.id, p.name, p.east, p.north, p.height, p.class, p.source, p.flags, p.time, "
    "(SELECT name FROM code_instances WHERE owner_id = p.id AND position = 0)";
constexpr const char* SELECT_ID = "SELECT p.id FROM point_records AS p";

std::string SelectSummaries()
{
    std::string strSql = SELECT_SUMMARY;
    return strSql.append(" FROM point_records AS p");
}

// Takes the first ten columns of the row and leaves the reading position behind them. Callers with
// columns of their own, such as SearchGrid and the ReadPoints with fields, read those afterwards.
PointSummaryC ReadSummary(StatementC& oRow)
{
    PointSummaryC oPoint;
    oRow.Read(oPoint.nId, oPoint.strName, oPoint.dEast, oPoint.dNorth, oPoint.dHeight, oPoint.eClass, oPoint.eSource,
              oPoint.nFlags, oPoint.dTime, oPoint.strCode);
    return oPoint;
}

// Names are compared by the key that MakeNameKey builds, except under a mask, which is matched
// against the name as stored. The range from first to last name includes both ends.
void AddNameConditions(ConditionsC& oWhere, const PointFilterC& oFilter)
{
    if (oFilter.strName)
        oWhere.Add("p.name_key = ?", MakeNameKey(*oFilter.strName));
    if (oFilter.strNameMask)
        oWhere.Add("matches_mask(p.name, ?)", *oFilter.strNameMask);
    if (oFilter.strFirstName)
        oWhere.Add("p.name_key >= ?", MakeNameKey(*oFilter.strFirstName));
    if (oFilter.strLastName)
        oWhere.Add("p.name_key <= ?", MakeNameKey(*oFilter.strLastName));
    // Looks at all codes of the point, so a point can match by a code other than the one its
    // summary shows.
    if (oFilter.strCodeMask)
        oWhere.Add("EXISTS (SELECT 1 FROM code_instances WHERE owner_id = p.id AND matches_mask(name, ?))",
                   *oFilter.strCodeMask);
    // The first-ranking record has the lowest class and, within it, the highest id. The ranking
    // ignores the rest of the filter: if a name has record 7 of class 10 and record 9 of class 20,
    // record 7 ranks first, and a filter for class 20 alone finds nothing under that name.
    if (oFilter.bOnePerName)
        oWhere.Add("p.id = (SELECT id FROM point_records WHERE name_key = p.name_key AND flags & ? = 0 "
                   "ORDER BY class, id DESC LIMIT 1)",
                   PF_Deleted);
}

void AddOriginConditions(ConditionsC& oWhere, const PointFilterC& oFilter)
{
    // Classes are mapped to bits in steps of five from 10 up: class 20 gives (20 - 10) / 5 = 2 and
    // so bit value 4. Classes below 10 share bit 0 with class 10, because max keeps the shift from
    // going negative.
    if (oFilter.nClassMask != ALL_CLASSES)
        oWhere.Add("(1 << max(0, (p.class - 10) / 5)) & ? <> 0", oFilter.nClassMask);
    // Inverting the flags leaves the missing ones, so the result is 0 only if every required flag
    // is set: flags 5 pass for a required 4, but for 6 the bit 2 remains. In SQLite & binds more
    // tightly than =, unlike in C++, so no brackets are needed.
    if (oFilter.nRequiredFlags != 0)
        oWhere.Add("~p.flags & ? = 0", oFilter.nRequiredFlags);
    if (oFilter.nExcludedFlags != 0)
        oWhere.Add("p.flags & ? = 0", oFilter.nExcludedFlags);
    if (oFilter.oApplication)
        oWhere.Add("p.application_id = ?", *oFilter.oApplication);
    if (oFilter.eSensor == SDI::SENSOR_Tps)
        oWhere.Add("EXISTS (SELECT 1 FROM measurements WHERE point_id = p.id)");
    if (oFilter.eSensor == SDI::SENSOR_Gnss)
        oWhere.Add("EXISTS (SELECT 1 FROM gnss_observations WHERE point_id = p.id)");
    if (oFilter.dFirstTime)
        oWhere.Add("p.time >= ?", *oFilter.dFirstTime);
    if (oFilter.dLastTime)
        oWhere.Add("p.time <= ?", *oFilter.dLastTime);
}

void AddBoxCondition(ConditionsC& oWhere, const ExtentC& oBox)
{
    // The index holds single precision, rounded outwards; the columns decide.
    oWhere.Add("p.id IN (SELECT id FROM point_index WHERE max_east >= ? AND min_east <= ? AND max_north >= ? AND "
               "min_north <= ?)",
               oBox.dMinEast, oBox.dMaxEast, oBox.dMinNorth, oBox.dMaxNorth);
    oWhere.Add("p.east BETWEEN ? AND ? AND p.north BETWEEN ? AND ?", oBox.dMinEast, oBox.dMaxEast, oBox.dMinNorth,
               oBox.dMaxNorth);
}

void AddPlaceConditions(ConditionsC& oWhere, const PointFilterC& oFilter)
{
    if (oFilter.eDatum)
        oWhere.Add("p.datum = ?", *oFilter.eDatum);
    // The sum is NULL as soon as either coordinate is, so one test covers both.
    if (oFilter.bNeedsPlan)
        oWhere.Add("p.system NOT IN (?, ?) AND p.stored_east + p.stored_north IS NOT NULL", SDI::SK_None,
                   SDI::SK_Vertical);
    if (oFilter.bNeedsHeight)
        oWhere.Add("p.system <> ? AND p.height_kind <> ? AND p.stored_height IS NOT NULL", SDI::SK_None, SDI::HK_None);
    if (oFilter.oExtent)
        AddBoxCondition(oWhere, *oFilter.oExtent);
    if (oFilter.oCircle) {
        const auto [dEast, dNorth, dRadius] = *oFilter.oCircle;
        // The box lets the index narrow the candidates before the exact test, which compares
        // squares and needs no root. For centre 100, 200 and radius 5, the point 104, 204 lies in
        // the box but drops out, as 16 + 16 is more than 25. A point exactly on the circle counts.
        AddBoxCondition(oWhere, {dEast - dRadius, dNorth - dRadius, dEast + dRadius, dNorth + dRadius});
        oWhere.Add("(p.east - ?) * (p.east - ?) + (p.north - ?) * (p.north - ?) <= ?", dEast, dEast, dNorth, dNorth,
                   dRadius * dRadius);
    }
}

ConditionsC MakeConditions(const PointFilterC& oFilter)
{
    ConditionsC oWhere;
    AddNameConditions(oWhere, oFilter);
    AddOriginConditions(oWhere, oFilter);
    AddPlaceConditions(oWhere, oFilter);
    return oWhere;
}

// Each order ends with the id, so no two records tie and the sequence is the same every time.
// SelectPointPage builds the same orders for its pages, so a change here has to be made there too.
const char* GetOrderSql(PointOrderT eOrder)
{
    switch (eOrder) {
    case PO_NewestFirst: return "ORDER BY p.id DESC";
    case PO_Name: return "ORDER BY p.name_key, p.class, p.id DESC";
    case PO_NameDescending: return "ORDER BY p.name_key DESC, p.class, p.id DESC";
    default: return "ORDER BY p.id";
    }
}

/// Keeps the best of the points that it is offered.
class NearestC {
public:
    NearestC(const PointTestT& fnAccept, const AbortTestT& fnAbort) : m_fnAccept(fnAccept), m_fnAbort(fnAbort) {}

    /// False once the search is given up.
    bool Offer(const PointSummaryC& oPoint, double dDistance)
    {
        // Giving up also drops the best point so far, so that an aborted search does not pass off
        // a partial result as the nearest.
        if (m_fnAbort && m_fnAbort()) {
            m_nId = 0;
            return false;
        }
        // At equal distance the lower id wins, which makes the result independent of the order in
        // which points are offered. The caller's test runs only for a point that would take the
        // lead, so it is not called for every candidate.
        const bool bBetter = dDistance < m_dDistance || (dDistance == m_dDistance && oPoint.nId < m_nId);
        if (bBetter && (!m_fnAccept || m_fnAccept(oPoint))) {
            m_nId = oPoint.nId;
            m_dDistance = dDistance;
        }
        return true;
    }

    UniqueIdT GetId() const { return m_nId; }
    double GetDistance() const { return m_dDistance; }

private:
    // These are references, so both functions have to outlive the object; FindNearestPoint passes
    // on its own parameters, which do.
    const PointTestT& m_fnAccept;
    const AbortTestT& m_fnAbort;
    UniqueIdT m_nId = 0;
    double m_dDistance = std::numeric_limits<double>::infinity();
};

// Relies on nearest_to handing out the index boxes from near to far: once a box is farther away
// than the best point, the boxes after it cannot hold a better one and the search ends. The
// conditions come by value, as the search adds one of its own.
void SearchGrid(JobFileC& oFile, const SDI::PositionC& oFrom, ConditionsC oWhere, NearestC& oNearest)
{
    oWhere.Add("i.id MATCH nearest_to(?, ?)", oFrom.dEast, oFrom.dNorth);
    std::string strSelect = SELECT_SUMMARY;
    // In SQLite CROSS JOIN keeps the index as the outer loop, and the unary plus keeps the join
    // term from being used to look up the index by id. Both preserve the order by distance that
    // the early end depends on.
    strSelect.append(", i.min_east, i.min_north, i.max_east, i.max_north "
                     "FROM point_index AS i CROSS JOIN point_records AS p ON p.id = +i.id");
    auto oRows = oWhere.Query(oFile, strSelect);
    while (oRows.Step()) {
        const PointSummaryC oPoint = ReadSummary(oRows);
        ExtentC oBox;
        oRows.Read(oBox.dMinEast, oBox.dMinNorth, oBox.dMaxEast, oBox.dMaxNorth);
        // Strictly greater, so that a box at the same distance is still looked at and a lower id
        // can win the tie.
        if (GetDistance(oBox, oFrom.dEast, oFrom.dNorth) > oNearest.GetDistance() ||
            !oNearest.Offer(oPoint, std::hypot(oPoint.dEast - oFrom.dEast, oPoint.dNorth - oFrom.dNorth)))
            return;
    }
}

/// Latitude and longitude in the position's own datum; empty if it has none.
SDI::PositionC ToGeodetic(const SDI::PositionC& oPosition, const CVT::ConverterC& oConverter)
{
    try {
        return SDI::Convert(
            oPosition, oPosition.eDatum == SDI::DT_Wgs84 ? CVT::TG_Wgs84Geodetic : CVT::TG_LocalGeodetic, oConverter);
    } catch (const CVT::ErrorC&) {
        return {};
    }
}

/// For jobs without a grid. The angle between two places ranks them as their distance does.
void SearchGlobe(const DbDatabaseC& oJob, const SDI::PositionC& oFrom, ConditionsC oWhere, NearestC& oNearest)
{
    const CVT::ConverterC oConverter = oJob.GetFile()->GetConverter();
    const SDI::PositionC oCentre = ToGeodetic(oFrom, oConverter);
    // Latitudes and longitudes are compared only within one datum, so points stored in another are
    // left out.
    oWhere.Add("p.datum = ? AND p.system IN (?, ?)", oFrom.eDatum, SDI::SK_Cartesian, SDI::SK_Geodetic);
    auto oRows = oWhere.Query(*oJob.GetFile(), SelectSummaries());
    while (oRows.Step()) {
        const PointSummaryC oPoint = ReadSummary(oRows);
        const SDI::PositionC oPlace = ToGeodetic(PointRefC(oJob, oPoint.nId).GetPosition(), oConverter);
        // Haversine formula without its final arc sine and root: the value is the squared sine of
        // half the angle and grows with it from 0 to 1. Two places on the equator 90 degrees apart
        // give 0.5. It serves for ranking and is not a length.
        const double dAlong = std::sin((oPlace.GetLatitude() - oCentre.GetLatitude()) / 2);
        const double dAcross = std::sin((oPlace.GetLongitude() - oCentre.GetLongitude()) / 2);
        const double dNarrowing = std::cos(oPlace.GetLatitude()) * std::cos(oCentre.GetLatitude());
        if (!oNearest.Offer(oPoint, dAlong * dAlong + dNarrowing * dAcross * dAcross))
            return;
    }
}

/// `bOnePerName` in one walk of the name index, where the condition would search the index again for every record.
std::vector<UniqueIdT> SelectFirstOfNames(JobFileC& oFile, PointFilterC oFilter, PointOrderT eOrder)
{
    // The SQL below writes the flag as a literal 1, so the constant must not change without it.
    static_assert(PF_Deleted == 1);
    // Otherwise MakeConditions would add the very subquery that this walk replaces.
    oFilter.bOnePerName = false;
    // The filter is not part of the WHERE but comes back as a third column, because records that
    // fail it must still be seen: the first record of a name settles the name, whether it passes
    // or not.
    auto oRows = MakeConditions(oFilter).QueryTested(oFile, "SELECT p.id, p.name_key",
                                                     "FROM point_records AS p INDEXED BY point_records_by_name "
                                                     "WHERE p.flags & 1 = 0 ORDER BY p.name_key, p.class, p.id DESC");
    std::vector<UniqueIdT> anIds;
    std::string strLastName;
    bool bFirst = true;
    while (oRows.Step()) {
        UniqueIdT nId = 0;
        std::string strName;
        bool bTaken = false;
        oRows.Read(nId, strName, bTaken);
        // The flag lets the first row through even if its key is empty and so equals the initial
        // strLastName.
        if (!std::exchange(bFirst, false) && strName == strLastName)
            continue;
        strLastName = std::move(strName);
        if (bTaken)
            anIds.push_back(nId);
    }
    // Each name is here once, so that the orders by name differ only in the order of the names.
    switch (eOrder) {
    case PO_OldestFirst: std::ranges::sort(anIds); break;
    case PO_NewestFirst: std::ranges::sort(anIds, std::greater()); break;
    case PO_Name: break;
    case PO_NameDescending: std::ranges::reverse(anIds); break;
    }
    return anIds;
}

/// Whether the filter asks for nothing but what the job counts as it is written: its named points, or its records,
/// leaving out those flagged as deleted.
bool IsCounted(const PointFilterC& oFilter)
{
    const bool bNoCriteria =
        !oFilter.strName && !oFilter.strNameMask && !oFilter.strFirstName && !oFilter.strLastName &&
        !oFilter.strCodeMask && oFilter.nClassMask == ALL_CLASSES && oFilter.nRequiredFlags == 0 &&
        !oFilter.oApplication && oFilter.eSensor == SDI::SENSOR_None && !oFilter.eDatum && !oFilter.bNeedsPlan &&
        !oFilter.bNeedsHeight && !oFilter.dFirstTime && !oFilter.dLastTime && !oFilter.oExtent && !oFilter.oCircle;
    // The first-ranking record of a name is never one flagged as deleted.
    const std::uint32_t nExcluded = oFilter.bOnePerName ? oFilter.nExcludedFlags | PF_Deleted : oFilter.nExcludedFlags;
    return bNoCriteria && nExcluded == PF_Deleted;
}

/// Where a page of `PO_Name` or `PO_NameDescending` goes on from: past the record `nFrom` in the order, which runs by
/// name, then class, then newest first, and backwards by each of them with `bBackward`.
bool AddNameKeyCondition(JobFileC& oFile, ConditionsC& oWhere, UniqueIdT nFrom, bool bNamesUp, bool bBackward)
{
    // Class and key are read from the record itself, so it has to exist still; if it does not,
    // there is nothing to go on from and the page stays empty.
    auto oKey = oFile.Query("SELECT name_key, class FROM point_records WHERE id = ?", nFrom);
    if (!oKey.Step())
        return false;
    StringC strKey;
    int nClass = 0;
    oKey.Read(strKey, nClass);
    // This bound looks redundant beside the next condition but is needed: that one accepts any
    // other name, on either side, and this one keeps to the side being paged towards.
    oWhere.Add(bNamesUp ? "p.name_key >= ?" : "p.name_key <= ?", strKey);
    oWhere.Add(bBackward ? "(p.name_key <> ? OR p.class < ? OR (p.class = ? AND p.id > ?))"
                         : "(p.name_key <> ? OR p.class > ? OR (p.class = ? AND p.id < ?))",
               strKey, nClass, nClass, nFrom);
    return true;
}

/// Ids to a block of the job's register: the records of a block are counted in a tenth of a millisecond.
constexpr int BLOCK_BITS = 10;

/// The records not flagged as deleted before `nId`, which must be one of them; with `bFirstOfNames` only those that
/// rank first of their names. The job's register tells them block by block; those of `nId`'s own block are counted.
std::optional<std::size_t> CountRecordsBefore(JobFileC& oFile, UniqueIdT nId, bool bFirstOfNames)
{
    static_assert(PF_Deleted == 1 && BLOCK_BITS == 10);
    // For id 2500 the block is 2, which starts at 2048: blocks 0 and 1 come from the register and
    // ids 2048 to 2499 are counted. The id itself is not included.
    const std::int64_t nBlock = static_cast<std::int64_t>(nId) >> BLOCK_BITS;
    // In SQLite total() gives a floating-point 0 where no block matches, while sum() would give
    // NULL; hence the double. The -1 stands for no answer at all.
    const auto nBlocks = oFile
                             .Query(bFirstOfNames ? "SELECT total(firsts) FROM point_blocks WHERE block < ?"
                                                  : "SELECT total(records) FROM point_blocks WHERE block < ?",
                                    nBlock)
                             .First<double>()
                             .value_or(-1);
    const auto nInBlock =
        oFile
            .Query(bFirstOfNames
                       ? "SELECT count(*) FROM point_records AS p WHERE p.id >= ? AND p.id < ? AND p.flags & 1 = 0 "
                         "AND NOT EXISTS (SELECT 1 FROM point_records WHERE name_key = p.name_key AND flags & 1 = 0 "
                         "AND id <> p.id AND (class < p.class OR (class = p.class AND id > p.id)))"
                       : "SELECT count(*) FROM point_records WHERE id >= ? AND id < ? AND flags & 1 = 0",
                   nBlock << BLOCK_BITS, nId)
            .First<std::int64_t>()
            .value_or(-1);
    if (nBlocks < 0 || nInBlock < 0)
        return std::nullopt;
    return static_cast<std::size_t>(nBlocks) + static_cast<std::size_t>(nInBlock);
}

} // namespace

PointSummaryC PointRefC::GetSummary() const
{
    // The conditions of a filter are not applied, so records flagged as deleted are found as well.
    auto oRow = FileOf(*this).Query(SelectSummaries() + " WHERE p.id = ?", *this);
    if (!oRow.Step())
        ThrowNotFound();
    return ReadSummary(oRow);
}

SelectionC<PointRefC> SelectPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder)
{
    if (oFilter.bOnePerName)
        return {oJob.GetFile(), SelectFirstOfNames(*oJob.GetFile(), oFilter, eOrder)};
    return {oJob.GetFile(), MakeConditions(oFilter).Query(*oJob.GetFile(), SELECT_ID, GetOrderSql(eOrder)).All()};
}

std::size_t CountPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter)
{
    JobFileC& oFile = *oJob.GetFile();
    if (oFile.HasPointCounts() && IsCounted(oFilter))
        return oFile.Query(oFilter.bOnePerName ? "SELECT names FROM point_counts" : "SELECT records FROM point_counts")
            .First<std::size_t>()
            .value_or(0);
    // PO_Name is the order of the walk itself, so no sorting is spent on a mere count.
    if (oFilter.bOnePerName)
        return SelectFirstOfNames(oFile, oFilter, PO_Name).size();
    return MakeConditions(oFilter)
        .Query(oFile, "SELECT count(*) FROM point_records AS p")
        .First<std::size_t>()
        .value_or(0);
}

// Returns up to nMost ids that follow nFrom in the order, or from its beginning if nFrom is 0.
// Backwards the whole order is reversed, so the ids nearest to nFrom come first and a caller who
// wants them in list order has to turn them round.
std::vector<UniqueIdT> SelectPointPage(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder,
                                       UniqueIdT nFrom, std::size_t nMost, bool bBackward)
{
    JobFileC& oFile = *oJob.GetFile();
    ConditionsC oWhere = MakeConditions(oFilter);
    std::string strOrder;
    if (eOrder == PO_OldestFirst || eOrder == PO_NewestFirst) {
        // Paging backwards through the oldest-first order runs down the ids, and backwards through
        // newest-first runs up them. Only the number is compared, so nFrom need not exist any
        // more.
        const bool bUp = (eOrder == PO_OldestFirst) != bBackward;
        if (nFrom != 0)
            oWhere.Add(bUp ? "p.id > ?" : "p.id < ?", nFrom);
        strOrder = bUp ? "ORDER BY p.id" : "ORDER BY p.id DESC";
    } else {
        const bool bNamesUp = (eOrder == PO_Name) != bBackward;
        if (nFrom != 0 && !AddNameKeyCondition(oFile, oWhere, nFrom, bNamesUp, bBackward))
            return {};
        strOrder = "ORDER BY p.name_key";
        // Class and id have to be reversed along with the name, or records sharing a name would be
        // repeated or skipped between pages.
        strOrder.append(bNamesUp ? "" : " DESC").append(bBackward ? ", p.class DESC, p.id" : ", p.class, p.id DESC");
    }
    // SQLite takes the limit as a signed 64-bit number, so a larger value, such as the highest
    // size_t for no limit, is cut to what fits.
    strOrder.append(" LIMIT ").append(std::to_string(std::min<std::size_t>(nMost, INT64_MAX)));
    return oWhere.Query(oFile, SELECT_ID, strOrder.c_str()).All();
}

std::optional<std::size_t> FindPlaceOfPoint(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder,
                                            UniqueIdT nId)
{
    JobFileC& oFile = *oJob.GetFile();
    // The register goes by ranges of ids, so it can answer only for the orders by id.
    if ((eOrder != PO_OldestFirst && eOrder != PO_NewestFirst) || !IsCounted(oFilter) || !oFile.HasPointBlocks() ||
        oFile.IsWriting())
        return std::nullopt;
    const std::optional<std::size_t> oPlace = CountRecordsBefore(oFile, nId, oFilter.bOnePerName);
    const std::size_t nCount = CountPoints(oJob, oFilter);
    // A place at or beyond the count does not fit the job's counts, and the subtraction below
    // would wrap around. With 10 records and 3 before the point, its place is 3 from the oldest
    // and 10 - 1 - 3 = 6 from the newest.
    if (!oPlace || *oPlace >= nCount)
        return std::nullopt;
    return eOrder == PO_OldestFirst ? *oPlace : nCount - 1 - *oPlace;
}

bool IsSelected(const DbDatabaseC& oJob, const PointFilterC& oFilter, UniqueIdT nId)
{
    ConditionsC oWhere = MakeConditions(oFilter);
    oWhere.Add("p.id = ?", nId);
    return oWhere.Query(*oJob.GetFile(), SELECT_ID).Step();
}

// Returns the records of a single name. With SM_Exact it is the name given, otherwise the first
// key at or after it: among the keys A1, B2, B2 and C3, a search for B1 gives both records of B2.
// The order of the ids within the name is not defined.
std::vector<UniqueIdT> SelectPointsOfName(const DbDatabaseC& oJob, const PointFilterC& oFilter, const StringC& strName,
                                          SearchModeT eMode)
{
    ConditionsC oWhere = MakeConditions(oFilter);
    oWhere.Add(eMode == SM_Exact ? "p.name_key = ?" : "p.name_key >= ?", MakeNameKey(strName));
    auto oRows =
        oWhere.Query(*oJob.GetFile(), "SELECT p.id, p.name_key FROM point_records AS p", "ORDER BY p.name_key");
    std::vector<UniqueIdT> anIds;
    std::string strFound;
    while (oRows.Step()) {
        const auto nId = oRows.Next<UniqueIdT>();
        auto strKey = oRows.Next<std::string>();
        // Rows come sorted by key, so the first different key ends the name.
        if (!anIds.empty() && strKey != strFound)
            break;
        strFound = std::move(strKey);
        anIds.push_back(nId);
    }
    return anIds;
}

std::vector<PointSummaryC> ReadPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter, PointOrderT eOrder)
{
    std::vector<PointSummaryC> aoPoints;
    auto oRows = MakeConditions(oFilter).Query(*oJob.GetFile(), SelectSummaries(), GetOrderSql(eOrder));
    while (oRows.Step())
        aoPoints.push_back(ReadSummary(oRows));
    return aoPoints;
}

// A point without one of the fields is still returned, because of the left joins, and aoFields
// keeps one entry per requested field in the order asked. SQLite joins at most 64 tables in a
// statement, which bounds the number of fields.
std::vector<PointFieldsC> ReadPoints(const DbDatabaseC& oJob, const PointFilterC& oFilter, const char* szTable,
                                     const std::vector<const char*>& aszFields, PointOrderT eOrder)
{
    // Each field is a join of its own on the fields' primary key, its table and name bound.
    std::string strSelect = SELECT_SUMMARY;
    std::string strJoins;
    for (std::size_t i = 0; i < aszFields.size(); ++i) {
        const std::string strAlias = "f" + std::to_string(i);
        strSelect.append(", ").append(strAlias).append(".type, ").append(strAlias).append(".unit, ");
        strSelect.append(strAlias).append(".value");
        strJoins.append(" LEFT JOIN fields AS ").append(strAlias).append(" ON ").append(strAlias);
        strJoins.append(".owner_id = p.id AND ").append(strAlias).append(".table_name = ? AND ");
        strJoins.append(strAlias).append(".field = ?");
    }
    strSelect.append(" FROM point_records AS p").append(strJoins);
    // The placeholders of the joins stand before those of the WHERE in the text, so their values
    // are supplied here, table then field for every join, in the order the joins were appended.
    auto oRows = MakeConditions(oFilter).Query(*oJob.GetFile(), strSelect, GetOrderSql(eOrder), [&](StatementC& oRow) {
        for (const char* szField : aszFields) {
            oRow.Bind(std::string_view(szTable));
            oRow.Bind(std::string_view(szField));
        }
    });
    std::vector<PointFieldsC> aoPoints;
    while (oRows.Step()) {
        PointFieldsC& oPoint = aoPoints.emplace_back();
        static_cast<PointSummaryC&>(oPoint) = ReadSummary(oRows);
        oPoint.aoFields.reserve(aszFields.size());
        for (std::size_t i = 0; i < aszFields.size(); ++i)
            oPoint.aoFields.push_back(oRows.NextValueIfPresent());
    }
    return aoPoints;
}

// Of several records the one with the lowest class wins, then the highest id. Here the class mask
// applies before the ranking, unlike with bOnePerName, so a lower-ranking record is found if the
// mask leaves out the first. Without a match the reference is a default one.
PointRefC FindPoint(const DbDatabaseC& oJob, const StringC& strName, std::uint32_t nClassMask)
{
    const ConditionsC oWhere =
        MakeConditions({.strName = strName, .nClassMask = nClassMask, .nExcludedFlags = PF_Deleted});
    return oWhere.Query(*oJob.GetFile(), SELECT_ID, GetOrderSql(PO_Name)).First<PointRefC>().value_or(PointRefC());
}

PointRefC FindLastPoint(const DbDatabaseC& oJob)
{
    return oJob.GetFile()->Find<PointRefC>(
        "SELECT id FROM point_records WHERE class <> ? AND flags & ? = 0 ORDER BY id DESC", PC_Averaged, PF_Deleted);
}

PointRefC FindNearestPoint(const DbDatabaseC& oJob, const SDI::PositionC& oFrom, const PointFilterC& oFilter,
                           const PointTestT& fnAccept, const AbortTestT& fnAbort)
{
    if (!oFrom.HasPlan())
        return {};

    ConditionsC oWhere = MakeConditions(oFilter);
    // Added whatever the filter says, so a record flagged as deleted is not found even if the
    // filter allows it.
    oWhere.Add("p.flags & ? = 0", PF_Deleted);
    NearestC oNearest(fnAccept, fnAbort);
    // If the conversion fails, the position is empty and the search goes by angle from the
    // original one.
    if (const SDI::PositionC oGrid = ToJobGrid(*oJob.GetFile(), oFrom); oGrid.HasPlan())
        SearchGrid(*oJob.GetFile(), oGrid, oWhere, oNearest);
    else
        SearchGlobe(oJob, oFrom, oWhere, oNearest);
    // The id is 0 if nothing was accepted or the search was aborted; the two cases look alike to
    // the caller.
    return {oJob, oNearest.GetId()};
}

} // namespace ODM
