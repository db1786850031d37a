/*
 * Reads scan points from an SQLite job with one statement, prepared in the constructor and run
 * again by each Read with new bindings. Each row becomes a point, which Measure completes with its
 * distance outside the section while returning its place along the outline. Read sorts by that
 * place. Since all calls share the one statement, Reads must not overlap.
 */
#include "ScanFloor.hpp"

#include "BEN_Rows.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace BEN {

namespace {

// The inner joins drop a point that lacks its defined chainage, offset or axis height; the left
// joins keep one without the last two fields, which then come back as NULL.
constexpr const char* SCAN_SQL = R"(
SELECT p.name, p.height, o.value, h.value, m.value, d.value
FROM applications AS a
JOIN point_records AS p ON p.application_id = a.id AND p.flags & 1 = 0
JOIN fields AS c ON c.owner_id = p.id AND c.table_name = 'KVXPoints' AND c.field = '_DefinedChainage'
JOIN fields AS o ON o.owner_id = p.id AND o.table_name = 'KVXPoints' AND o.field = '_OffsetCLine'
JOIN fields AS h ON h.owner_id = p.id AND h.table_name = 'KVXPoints' AND h.field = '_CLineHeight'
LEFT JOIN fields AS m ON m.owner_id = p.id AND m.table_name = 'KVXPoints' AND m.field = '_CurrentChainage'
LEFT JOIN fields AS d ON d.owner_id = p.id AND d.table_name = 'KVXPoints' AND d.field = '_DeltaTunnelSurf'
WHERE a.number = ?1 AND abs(c.value - ?2) < 0.0005
ORDER BY p.id)";

double ColumnOrNan(sqlite3_stmt* poRow, int nColumn)
{
    return sqlite3_column_type(poRow, nColumn) == SQLITE_NULL ? std::nan("") : sqlite3_column_double(poRow, nColumn);
}

/// How far the point lies outside the section, and where round it: up the left wall, over the arc, down the right.
double Measure(FloorScanPointC& oPoint, double dAbove, double dRadius, double dCentre)
{
    const double dUp = dAbove - dCentre;
    if (dUp >= 0.0) {
        oPoint.dOutside = std::hypot(oPoint.dOffset, dUp) - dRadius;
        // The negated offset makes the angle 0 at the left springing and pi at the right. With
        // radius 5 and centre 2 the arc runs from 2 to 17.708, and the right wall goes on from
        // there to 19.708 at its foot.
        return dCentre + dRadius * std::atan2(dUp, -oPoint.dOffset);
    }
    oPoint.dOutside = std::abs(oPoint.dOffset) - dRadius;
    return oPoint.dOffset < 0.0 ? dAbove : 2.0 * dCentre + dRadius * 3.141592653589793 - dAbove;
}

} // namespace

ScanFloorC::ScanFloorC(const std::string& strJob)
{
    if (sqlite3_open_v2(strJob.c_str(), &m_poDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(m_poDb, JOB_PRAGMAS, nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(m_poDb, SCAN_SQL, -1, &m_poScan, nullptr) != SQLITE_OK) {
        // Copied before the close, which frees the connection that owns the message.
        const std::string strError = sqlite3_errmsg(m_poDb);
        sqlite3_close(m_poDb);
        throw std::runtime_error(strError);
    }
}

ScanFloorC::~ScanFloorC()
{
    // The statement goes first, as sqlite3_close refuses a connection that still has one.
    sqlite3_finalize(m_poScan);
    sqlite3_close(m_poDb);
}

std::vector<FloorScanPointC> ScanFloorC::Read(int nApplication, double dChainage, double dRadius, double dCentre) const
{
    sqlite3_stmt* poScan = m_poScan;
    // SQLite rejects new bindings on a statement that is still being stepped.
    sqlite3_reset(poScan);
    sqlite3_bind_int(poScan, 1, nApplication);
    sqlite3_bind_double(poScan, 2, dChainage);
    std::vector<FloorScanPointC> aoPoints;
    std::vector<std::pair<double, std::size_t>> aoRound;
    while (sqlite3_step(poScan) == SQLITE_ROW) {
        FloorScanPointC oPoint{reinterpret_cast<const char*>(sqlite3_column_text(poScan, 0)),
                               sqlite3_column_double(poScan, 2),
                               sqlite3_column_double(poScan, 1),
                               0.0,
                               ColumnOrNan(poScan, 4),
                               ColumnOrNan(poScan, 5)};
        const double dRound = Measure(oPoint, oPoint.dHeight - sqlite3_column_double(poScan, 3), dRadius, dCentre);
        // Sorting these small pairs spares moving whole points about; equal places fall back on
        // the index, so they keep the order of p.id.
        aoRound.emplace_back(dRound, aoPoints.size());
        aoPoints.push_back(std::move(oPoint));
    }
    sqlite3_reset(poScan);
    std::ranges::sort(aoRound);
    std::vector<FloorScanPointC> aoOrdered;
    aoOrdered.reserve(aoPoints.size());
    for (const auto& [dRound, ulPoint] : aoRound)
        aoOrdered.push_back(std::move(aoPoints[ulPoint]));
    return aoOrdered;
}

} // namespace BEN
