#pragma once

#include "REP_Math.hpp"
#include "REP_Util.hpp"
#include "SDI_TpsData.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace UTL {
class LogSinkI;
}

namespace REP::TPS {

/// A diagnostic of the plane scan, on while the installation has the named setting
/// "REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST" (value: "ANGLE DISTANCE", the angle tolerance in milligon, 5 when
/// missing, and the tolerance of the distance to the plane in metres, 0.02 when missing). For every stored point it
/// writes to the log the distances to its neighbours in the grid and to the plane; a grid distance that differs from
/// its spacing by the angle tolerance seen at the point's distance, or more, and a distance to the plane of the
/// distance tolerance or more, mark the point bad. At the end it writes the statistics of the three distances and a
/// verdict. A point measured without a slope distance has no tolerance for its grid distances: they are shown but not
/// judged, and the statistics count such points apart.
///
/// The lines are traced at the detail level, and while the diagnostic lives they are also appended to
/// `LOG_FILE` in the Data folder of the Local device, whatever the level that the rest of the log keeps.
class IntegrationTestHelperC {
public:
    static constexpr const char* SETTING = "REP_SCAN_GRID_ON_PLANE_INTEGRATION_TEST";
    static constexpr const char* LOG_FILE = "PlaneScanCheck.log";

    /// Whether the installation has the setting.
    static bool IsIntegrationTestMode();

    /// The setting's text is the name, one separator and the value.
    IntegrationTestHelperC(double dSpacing1, double dSpacing2, const REP_PlaneC& oPlane,
                           const std::optional<StringC>& oSetting);
    ~IntegrationTestHelperC();
    IntegrationTestHelperC(const IntegrationTestHelperC&) = delete;
    IntegrationTestHelperC& operator=(const IntegrationTestHelperC&) = delete;

    /// A stored point of the scan, with its column and row in the grid; a border point has `ScanPointC::BORDER`.
    void ProcessScanPoint(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPosition,
                          unsigned nColumn, unsigned nRow);
    /// Writes the statistics and the verdict, which it returns.
    StringC TraceStatistics() const;

    bool HasFailed() const { return m_bTestFailed; }
    float GetAngleTolerance() const { return m_fAngleTolerance; }
    float GetDistTolerance() const { return m_fDistTolerance; }

private:
    struct PointC {
        StringC strPointId;
        SDI::PositionC oPosition;
        unsigned nColumn = 0;
        unsigned nRow = 0;
    };

    bool m_bTestFailed = false;
    bool m_bFirstPoint = true;
    std::vector<PointC> m_aoRowPoints;
    GMAT::AverageAndStdDevCalculatorC m_oVertDistStats;
    GMAT::AverageAndStdDevCalculatorC m_oHorzDistStats;
    GMAT::AverageAndStdDevCalculatorC m_oPlaneDistStats;
    double m_dSpacing1;
    double m_dSpacing2;
    float m_fAngleTolerance = 0.0f;
    float m_fDistTolerance = 0.0f;
    /// The tolerances as keyed: a distance equal to the keyed one reaches it, which the float's rounding would
    /// otherwise decide.
    double m_dAngleTolerance = 0.0;
    double m_dDistTolerance = 0.0;
    int m_nWithoutDistance = 0;
    REP_PlaneC m_oPlane;
    std::unique_ptr<UTL::LogSinkI> m_poLogFile;
};

} // namespace REP::TPS
