/*
 * Checks the points of a plane scan as they are measured and sums the run up in a pass or fail
 * verdict. The constructor turns the setting's text into tolerances and registers a log sink.
 * ProcessScanPoint then compares each point with the plane and with its grid neighbours, feeds
 * three statistics and traces one table line, and TraceStatistics closes the table. The points
 * link up through m_aoRowPoints, so they have to arrive row after row. One bad point fails the
 * whole run.
 */
#include "REP_TPS_IntTestHelper.hpp"

#include "CPI_File.hpp"
#include "CPI_NamedSetting.hpp"
#include "CPI_Sensor.hpp"
#include "CTT_Compare.hpp"
#include "REP_TPS_ScanPointsMgmt.hpp"
#include "UTL_Trace.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string_view>

namespace REP::TPS {

namespace {

constexpr float DEFAULT_ANGLE_TOLERANCE = 5.0f; ///< milligon
constexpr float DEFAULT_DIST_TOLERANCE = 0.02f; ///< metres
/// Below what can be measured: a distance equal to its limit reaches it.
constexpr double LIMIT_TOLERANCE = 1e-9;
const char* const RULE = "============================================================\n";

// Gives nothing unless both positions have plan and height, so an incomplete neighbour leads to no
// statistic and no judgement.
std::optional<double> Distance3D(const SDI::PositionC& oFrom, const SDI::PositionC& oTo)
{
    if (!oFrom.HasPlan() || !oFrom.HasHeight() || !oTo.HasPlan() || !oTo.HasHeight())
        return std::nullopt;
    return std::sqrt(std::pow(oTo.dEast - oFrom.dEast, 2) + std::pow(oTo.dNorth - oFrom.dNorth, 2) +
                     std::pow(oTo.dHeight - oFrom.dHeight, 2));
}

StringC Column(const std::optional<double>& oValue, const char* szMissing)
{
    return oValue ? UTL::Format("%10.4f", *oValue) : StringC(szMissing);
}

/// Appends the diagnostic's own lines, of any level, to its file; the lines of the rest of the program stay out.
class LogFileC : public UTL::LogSinkI {
public:
    // Registers this very object for its lifetime. Copying is deleted because a copy would not be
    // registered, yet its destructor would call RemoveSink.
    LogFileC() { UTL::LogManagementC::AddSink(*this, UTL::TL_Detail); }
    ~LogFileC() override { UTL::LogManagementC::RemoveSink(*this); }
    LogFileC(const LogFileC&) = delete;
    LogFileC& operator=(const LogFileC&) = delete;

    void Write(const char* szFile, int /*nLine*/, UTL::TraceLevelT /*eLevel*/, const StringC& strText) override
    {
        // The null test must come first, as a string_view may not be built from a null pointer.
        // Without a local medium the line is dropped.
        if (!szFile || std::string_view(szFile) != __FILE_NAME__ || !CPI::Sensor()->IsPresent(CPI::MD_Local))
            return;
        // Opened for each line, so that the file can be read or taken away during the scan.
        const StringC strPath =
            CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii), IntegrationTestHelperC::LOG_FILE);
        if (std::FILE* pFile = std::fopen(strPath.c_str(), "a")) {
            std::fputs(strText.c_str(), pFile);
            std::fclose(pFile);
        }
    }
};

} // namespace

// The presence of the setting is enough; its value matters only for the tolerances.
bool IntegrationTestHelperC::IsIntegrationTestMode()
{
    return CPI::FindNamedSetting(SETTING).has_value();
}

IntegrationTestHelperC::IntegrationTestHelperC(double dSpacing1, double dSpacing2, const REP_PlaneC& oPlane,
                                               const std::optional<StringC>& oSetting)
    : m_dSpacing1(dSpacing1), m_dSpacing2(dSpacing2), m_oPlane(oPlane), m_poLogFile(std::make_unique<LogFileC>())
{
    // DBL_MAX marks a number as not read, since sscanf leaves unmatched arguments untouched. A
    // value of "3" gives 3 milligon and leaves the distance to its default of 0.02 m.
    double dAngle = DBL_MAX, dDistance = DBL_MAX;
    if (oSetting) {
        // The value follows the name and its separator.
        const std::string strText = oSetting->Utf8();
        const std::size_t nName = std::string(SETTING).size();
        if (strText.size() > nName + 1)
            std::sscanf(strText.c_str() + nName + 1, "%lf %lf", &dAngle, &dDistance);
    }
    // A number that is not read, not finite or beyond a float takes its default.
    if (!std::isfinite(dAngle) || std::fabs(dAngle) >= FLT_MAX)
        dAngle = DEFAULT_ANGLE_TOLERANCE;
    if (!std::isfinite(dDistance) || std::fabs(dDistance) >= FLT_MAX)
        dDistance = DEFAULT_DIST_TOLERANCE;
    // Milligon to radians: 5 / 1000 = 0.005 gon, and 200 gon are π, which gives about 7.85e-5 rad.
    m_dAngleTolerance = dAngle / 1000.0 / 200.0 * std::numbers::pi;
    m_dDistTolerance = dDistance;
    // The FLT_MAX checks above keep these casts within the range of a float. The judgements below
    // use the double values.
    m_fAngleTolerance = static_cast<float>(m_dAngleTolerance);
    m_fDistTolerance = static_cast<float>(m_dDistTolerance);
}

// Destroying m_poLogFile removes the sink, so later trace lines no longer reach the file.
IntegrationTestHelperC::~IntegrationTestHelperC() = default;

void IntegrationTestHelperC::ProcessScanPoint(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                              const SDI::PositionC& oPosition, unsigned nColumn, unsigned nRow)
{
    if (std::exchange(m_bFirstPoint, false)) {
        TRACE_DETAIL("%s", RULE);
        TRACE_DETAIL("RefPlane Integration Test started\n\n");
        TRACE_DETAIL("%10s %10s %10s %10s %10s %10s %10s !\n", "PointId", "Easting", "Northing", "Height", "HzDist",
                     "VDist", "Dist2Plane");
    }
    // Border points have no place in the grid. They are judged against the plane alone and are not
    // stored, so one lying between two grid points does not part these as neighbours.
    const bool bBorder = nColumn == ScanPointC::BORDER || nRow == ScanPointC::BORDER;
    std::optional<double> oHzDist, oVDist, oPlaneDist;
    // The tolerance of the grid distances: the angle tolerance seen at the point's distance. Without one there is
    // no tolerance, and the grid distances are shown but not judged.
    const bool bJudged = std::isfinite(oMeas.dSlopeDist);
    // With 5 milligon, a point 50 m away may deviate by just under 3.9 mm from the grid spacing.
    const double dTolerance = bJudged ? oMeas.dSlopeDist * std::tan(m_dAngleTolerance) : 0.0;
    if (!bJudged)
        ++m_nWithoutDistance;
    if (!bBorder && !m_aoRowPoints.empty()) {
        // The last stored point is the neighbour whichever way the row runs. At the start of a row
        // it still belongs to the row before, and there is no horizontal distance.
        const PointC& oLast = m_aoRowPoints.back();
        if (oLast.nRow == nRow)
            oHzDist = Distance3D(oPosition, oLast.oPosition);
        // The test for row 0 keeps the unsigned nRow - 1 from wrapping round to a huge row number.
        for (const PointC& oAbove : m_aoRowPoints)
            if (nRow > 0 && oAbove.nRow == nRow - 1 && oAbove.nColumn == nColumn) {
                oVDist = Distance3D(oPosition, oAbove.oPosition);
                break;
            }
        // The row two above is no neighbour of any point to come.
        if (m_aoRowPoints.front().nRow + 2 == nRow) {
            // Taken by value, because front() may be another point once erase_if moves elements.
            // The first point of row 2 drops row 0 and keeps row 1.
            const unsigned nOld = m_aoRowPoints.front().nRow;
            std::erase_if(m_aoRowPoints, [nOld](const PointC& oPoint) { return oPoint.nRow == nOld; });
        }
    }
    if (!bBorder)
        m_aoRowPoints.push_back({strPointId, oPosition, nColumn, nRow});
    double dToPlane = 0.0;
    if (oPosition.HasPlan() && oPosition.HasHeight() &&
        m_oPlane.GetClosestDistance(GMP::Point3DC(oPosition.dEast, oPosition.dNorth, oPosition.dHeight), dToPlane,
                                    GMP::PlaneC::e3D) == GMP::GMP_OK)
        oPlaneDist = dToPlane;

    bool bBad = false;
    if (oHzDist) {
        // The statistics also take distances that are not judged for want of a slope distance.
        m_oHorzDistStats.Add(*oHzDist);
        bBad |= bJudged && CTT::IsGreaterEqual(std::fabs(*oHzDist - m_dSpacing1), dTolerance, LIMIT_TOLERANCE);
    }
    if (oVDist) {
        m_oVertDistStats.Add(*oVDist);
        bBad |= bJudged && CTT::IsGreaterEqual(std::fabs(*oVDist - m_dSpacing2), dTolerance, LIMIT_TOLERANCE);
    }
    if (oPlaneDist) {
        m_oPlaneDistStats.Add(*oPlaneDist);
        bBad |= CTT::IsGreaterEqual(std::fabs(*oPlaneDist), m_dDistTolerance, LIMIT_TOLERANCE);
    } else {
        // A missing grid distance is normal, as in the first row, but a point without a plane
        // distance counts as bad and shows "Error".
        bBad = true;
    }
    m_bTestFailed |= bBad;
    TRACE_DETAIL("%10s %10.4f %10.4f %10.4f %10s %10s %10s %s %s\n", strPointId, oPosition.dEast, oPosition.dNorth,
                 oPosition.dHeight, Column(oHzDist, ""), Column(oVDist, ""), Column(oPlaneDist, "Error"),
                 bBad ? "*" : " ", bBorder ? "BoundaryPoint" : "");
}

StringC IntegrationTestHelperC::TraceStatistics() const
{
    TRACE_DETAIL("\nStatistical Data\n");
    TRACE_DETAIL("--------------\n");
    const std::pair<const char*, const GMAT::AverageAndStdDevCalculatorC*> STATISTICS[] = {
        {"Horizontal Grid Distance:\n", &m_oHorzDistStats},
        {"Vertical Grid Distance:\n", &m_oVertDistStats},
        {"Distance to plane:\n", &m_oPlaneDistStats}};
    for (const auto& [szHeading, poStatistic] : STATISTICS) {
        TRACE_DETAIL("%s", szHeading);
        TRACE_DETAIL("  Points count: %d\n", poStatistic->GetCount());
        TRACE_DETAIL("  Average: %f\n", poStatistic->GetMean());
        TRACE_DETAIL("  Standard Deviation: %f\n", poStatistic->GetStdDev());
    }
    if (m_nWithoutDistance > 0)
        TRACE_DETAIL("Points without a slope distance, whose grid distances are not judged: %d\n", m_nWithoutDistance);
    // The verdict rests on the flag gathered point by point; the averages and deviations above
    // have no say in it.
    const StringC strVerdict(m_bTestFailed ? "IntegrationTest failed" : "IntegrationTest passed");
    TRACE_DETAIL("\n%s\n\n", strVerdict);
    TRACE_DETAIL("%s", RULE);
    return strVerdict;
}

} // namespace REP::TPS
