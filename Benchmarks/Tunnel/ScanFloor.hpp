#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

namespace BEN {

/// A scanned point as the floor reads it: its name, its height and its place across the axis, how far it lies
/// outside the design, and the two fields that the scan reads beside them (NaN where the point has none).
struct FloorScanPointC {
    std::string strName;
    double dOffset;
    double dHeight;
    double dOutside;
    double dCurrentChainage;
    double dStoredOutside;
};

/// The floor of the scan: one JOIN over the job for the points of the scan records (not deleted, at the defined
/// chainage asked for) with the five fields that the scan reads (the defined and the current chainage, the offset,
/// the axis's height and the distance outside as stored), each measured against the design section of the
/// benchmark in closed form (a half circle of radius `dRadius` whose centre lies `dCentre` above the axis, over
/// vertical walls), then ordered round the section from the left wall's foot. The job is opened once, with its own
/// pragmas, as ours keeps its job open.
class ScanFloorC {
public:
    explicit ScanFloorC(const std::string& strJob);
    ~ScanFloorC();
    ScanFloorC(const ScanFloorC&) = delete;
    ScanFloorC& operator=(const ScanFloorC&) = delete;

    std::vector<FloorScanPointC> Read(int nApplication, double dChainage, double dRadius, double dCentre) const;

private:
    sqlite3* m_poDb = nullptr;
    sqlite3_stmt* m_poScan = nullptr;
};

} // namespace BEN
