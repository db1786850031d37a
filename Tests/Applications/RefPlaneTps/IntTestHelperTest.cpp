/*
 * Feeds hand-made scan points on and near a wall to the integration test helper and checks its
 * verdict, its log lines and its statistics. A log sink collects the detail lines while a test
 * runs, so it is created before the helper whose output it has to catch. Points go in one at a
 * time with a grid column and row, and a point is compared with neighbours already fed, so the
 * order of the calls decides which distances appear. The closing statistics sum up what was fed
 * before.
 */
#include "REP_Math.hpp"
#include "REP_TPS_IntTestHelper.hpp"
#include "REP_TPS_ScanPointsMgmt.hpp"
#include "UTL_Trace.hpp"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace REP::TPS {
namespace {

/// The lines of the log at the detail level.
class LogLinesC : public UTL::LogSinkI {
public:
    // The sink registers its own address, so it has to stay in place until the destructor takes it
    // out again.
    LogLinesC() { UTL::LogManagementC::AddSink(*this, UTL::TL_Detail); }
    ~LogLinesC() override { UTL::LogManagementC::RemoveSink(*this); }
    void Write(const char* /*szFile*/, int /*nLine*/, UTL::TraceLevelT eLevel, const StringC& strText) override
    {
        // The texts are joined as they come; the line breaks that LineOf searches for are those
        // within the texts.
        if (eLevel == UTL::TL_Detail)
            m_strAll += strText.Utf8();
    }
    bool Has(const std::string& strPart) const { return m_strAll.find(strPart) != std::string::npos; }
    /// The log line that holds the part.
    std::string LineOf(const std::string& strPart) const
    {
        const std::size_t nAt = m_strAll.find(strPart);
        if (nAt == std::string::npos)
            return {};
        const std::size_t nStart = m_strAll.rfind('\n', nAt);
        const std::size_t nEnd = m_strAll.find('\n', nAt);
        // For a part in the first line nStart is npos, and nStart + 1 wraps to 0, so the length is
        // still nEnd. Without a closing line break substr stops at the end of the text.
        return m_strAll.substr(nStart == std::string::npos ? 0 : nStart + 1, nEnd - (nStart + 1));
    }

private:
    std::string m_strAll;
};

/// The wall at N = 10, facing the station in the south.
REP_PlaneC MakeWall()
{
    GMP::MultipointC oPoints;
    for (const auto& oPoint : {GMP::Point3DC(-5, 10, 0), GMP::Point3DC(5, 10, 0), GMP::Point3DC(0, 10, 5)})
        oPoints.AddPoint(oPoint);
    REP_PlaneC oPlane;
    EXPECT_TRUE(oPlane.Create(&oPoints, false));
    // The station at the origin sets the side, so the normal points south whatever the order of
    // the three points gave.
    EXPECT_TRUE(oPlane.SetPositiveSide(GMP::Point3DC(0, 0, 0)));
    return oPlane;
}

SDI::TPSMeasDataC AtDistance(double dDistance)
{
    SDI::TPSMeasDataC oMeas;
    oMeas.dSlopeDist = dDistance;
    return oMeas;
}

const StringC SETTING_TEXT(std::string(IntegrationTestHelperC::SETTING) + "=5 0.02");

TEST(ScanDiagnostic, ReadsItsTolerancesFromTheSettingAndTakesTheDefaultsForWhatIsMissing)
{
    const REP_PlaneC oWall = MakeWall();
    const std::string strName = IntegrationTestHelperC::SETTING;
    const struct {
        // Each number falls back on its own when it is left out, as in "=2". An unreadable first
        // number ends the reading, so "=x 0.1" yields the default 0.02 and not 0.1.
        std::string strValue;
        double dMilligon, dDistance;
    } CASES[] = {{"=5 0.02", 5, 0.02}, {"=", 5, 0.02}, {"=1 0.5", 1, 0.5}, {"=2", 2, 0.02}, {"=x 0.1", 5, 0.02}};
    for (const auto& oCase : CASES) {
        const IntegrationTestHelperC oHelper(0.5, 0.5, oWall, StringC(strName + oCase.strValue));
        // Milligon to radians: 5 / 1000 / 200 * pi is about 7.854e-5.
        EXPECT_FLOAT_EQ(static_cast<float>(oCase.dMilligon / 1000.0 / 200.0 * std::numbers::pi),
                        oHelper.GetAngleTolerance())
            << oCase.strValue;
        EXPECT_FLOAT_EQ(static_cast<float>(oCase.dDistance), oHelper.GetDistTolerance()) << oCase.strValue;
    }
}

TEST(ScanDiagnostic, JudgesEachPointByItsNeighboursInTheGridAndItsDistanceToThePlane)
{
    LogLinesC oLog;
    IntegrationTestHelperC oHelper(0.5, 0.5, MakeWall(), SETTING_TEXT);
    // At 10 m the angle tolerance of 5 mgon is 10 tan(5 mgon) = 0.785 mm.
    oHelper.ProcessScanPoint(StringC("S1"), AtDistance(10), SDI::PositionC::FromEastNorth(-1, 10, 2.6), 0, 0);
    // Column 1, row 0 lies 0.5 m east of S1, exactly the grid spacing.
    oHelper.ProcessScanPoint(StringC("S2"), AtDistance(10), SDI::PositionC::FromEastNorth(-0.5, 10, 2.6), 1, 0);
    // Rows count downwards: row 1 is 0.5 m below S2. Nothing has been fed at column 0, row 1 yet,
    // so the horizontal column of S3 stays blank.
    oHelper.ProcessScanPoint(StringC("S3"), AtDistance(10), SDI::PositionC::FromEastNorth(-0.5, 10, 2.1), 1, 1);
    EXPECT_FALSE(oHelper.HasFailed());
    EXPECT_TRUE(oLog.Has("RefPlane Integration Test started"));
    EXPECT_TRUE(oLog.Has("   PointId    Easting   Northing     Height     HzDist      VDist Dist2Plane !"));
    // The first point has no neighbours; the second one on its left, the third one above.
    EXPECT_EQ("        S1    -1.0000    10.0000     2.6000                           0.0000   ", oLog.LineOf("S1 "));
    EXPECT_EQ("        S2    -0.5000    10.0000     2.6000     0.5000                0.0000   ", oLog.LineOf("S2 "));
    EXPECT_EQ("        S3    -0.5000    10.0000     2.1000                0.5000     0.0000   ", oLog.LineOf("S3 "));

    // A border point is judged by its distance to the plane alone, and is nobody's neighbour.
    oHelper.ProcessScanPoint(StringC("B1"), AtDistance(10), SDI::PositionC::FromEastNorth(-0.8, 10, 2.1),
                             ScanPointC::BORDER, ScanPointC::BORDER);
    EXPECT_NE(std::string::npos, oLog.LineOf("B1 ").find("BoundaryPoint"));
    EXPECT_FALSE(oHelper.HasFailed());

    // 0.9 mm off its spacing on the left and 30 mm in front of the plane: bad on both counts.
    oHelper.ProcessScanPoint(StringC("S4"), AtDistance(10), SDI::PositionC::FromEastNorth(-1, 9.97, 2.1), 0, 1);
    EXPECT_TRUE(oHelper.HasFailed());
    const std::string strS4 = oLog.LineOf("S4 ");
    EXPECT_NE(std::string::npos, strS4.find("0.5009")) << strS4;
    EXPECT_NE(std::string::npos, strS4.find("0.0300 *")) << strS4;

    EXPECT_EQ(StringC("IntegrationTest failed"), oHelper.TraceStatistics());
    // All five points count here, the border point included. S2 and S4 have a horizontal
    // neighbour, S3 and S4 a vertical one.
    EXPECT_TRUE(oLog.Has("Distance to plane:\n  Points count: 5\n"));
    EXPECT_TRUE(oLog.Has("Horizontal Grid Distance:\n  Points count: 2\n"));
    EXPECT_TRUE(oLog.Has("Vertical Grid Distance:\n  Points count: 2\n"));
}

TEST(ScanDiagnostic, APointAtItsToleranceOrWithoutADistanceToThePlaneIsBad)
{
    // The tolerance is 0.02 m: 10 mm off passes and 20 mm off fails on either side of the wall.
    // Without a height no distance can be computed, and that counts as bad too.
    const struct {
        SDI::PositionC oPosition;
        bool bBad;
    } CASES[] = {{SDI::PositionC::FromEastNorth(0, 9.99, 2), false},
                 {SDI::PositionC::FromEastNorth(0, 9.98, 2), true},
                 // Behind the wall, away from the station, as far.
                 {SDI::PositionC::FromEastNorth(0, 10.01, 2), false},
                 {SDI::PositionC::FromEastNorth(0, 10.02, 2), true},
                 {SDI::PositionC::FromEastNorth(0, 10, UNDEFINED), true}};
    for (const auto& oCase : CASES) {
        // A new log and helper for each case keep one failure from showing up in the next verdict.
        LogLinesC oLog;
        IntegrationTestHelperC oHelper(0.5, 0.5, MakeWall(), SETTING_TEXT);
        oHelper.ProcessScanPoint(StringC("P"), AtDistance(10), oCase.oPosition, 0, 0);
        EXPECT_EQ(oCase.bBad, oHelper.HasFailed()) << oCase.oPosition.dNorth;
        EXPECT_EQ(StringC(oCase.bBad ? "IntegrationTest failed" : "IntegrationTest passed"), oHelper.TraceStatistics());
    }
    LogLinesC oLog;
    IntegrationTestHelperC oHelper(0.5, 0.5, MakeWall(), SETTING_TEXT);
    oHelper.ProcessScanPoint(StringC("P"), AtDistance(10), SDI::PositionC::FromEastNorth(0, 10, UNDEFINED), 0, 0);
    EXPECT_NE(std::string::npos, oLog.LineOf("P ").find("Error *"));
}

TEST(ScanDiagnostic, ExactlyAtTheKeyedDistanceToleranceIsBadWhateverItsFloatRounding)
{
    // A float holds 0.1 and 0.2 a little above them, 0.05 a little below.
    const struct {
        // The second distance is 0.1 mm inside the limit and must pass, so any allowance for
        // rounding has to stay smaller than that.
        const char* szValue;
        double dOff, dJustInside;
    } CASES[] = {{"=5 0.05", 0.05, 0.0499}, {"=5 0.1", 0.1, 0.0999}, {"=5 0.2", 0.2, 0.1999}};
    for (const auto& oCase : CASES) {
        const StringC strSetting(std::string(IntegrationTestHelperC::SETTING) + oCase.szValue);
        for (const double dOff : {oCase.dOff, oCase.dJustInside}) {
            LogLinesC oLog;
            IntegrationTestHelperC oHelper(0.5, 0.5, MakeWall(), strSetting);
            oHelper.ProcessScanPoint(StringC("P"), AtDistance(10), SDI::PositionC::FromEastNorth(0, 10 - dOff, 2), 0,
                                     0);
            // Comparing doubles with == is sound here, since dOff is a copy of the very member it
            // is compared with.
            EXPECT_EQ(dOff == oCase.dOff, oHelper.HasFailed()) << oCase.szValue << " at " << dOff;
        }
    }
}

TEST(ScanDiagnostic, WithoutASlopeDistanceTheGridDistancesAreShownButNotJudged)
{
    LogLinesC oLog;
    IntegrationTestHelperC oHelper(0.5, 0.5, MakeWall(), SETTING_TEXT);
    oHelper.ProcessScanPoint(StringC("S1"), AtDistance(10), SDI::PositionC::FromEastNorth(-1, 10, 2.6), 0, 0);
    // 0.5 m from its neighbour, as the grid has it, but with no distance there is no tolerance to hold it to.
    oHelper.ProcessScanPoint(StringC("S2"), AtDistance(UNDEFINED), SDI::PositionC::FromEastNorth(-0.5, 10, 2.6), 1, 0);
    EXPECT_FALSE(oHelper.HasFailed());
    EXPECT_EQ("        S2    -0.5000    10.0000     2.6000     0.5000                0.0000   ", oLog.LineOf("S2 "));
    // Nor is one 0.6 m below its neighbour.
    oHelper.ProcessScanPoint(StringC("S4"), AtDistance(UNDEFINED), SDI::PositionC::FromEastNorth(-1, 10, 2.0), 0, 1);
    EXPECT_FALSE(oHelper.HasFailed());
    EXPECT_EQ("        S4    -1.0000    10.0000     2.0000                0.6000     0.0000   ", oLog.LineOf("S4 "));
    // Its distance to the plane is judged all the same.
    oHelper.ProcessScanPoint(StringC("S3"), AtDistance(UNDEFINED), SDI::PositionC::FromEastNorth(0, 9.9, 2.0), 1, 1);
    EXPECT_TRUE(oHelper.HasFailed());
    oHelper.TraceStatistics();
    // S2, S4 and S3 are the three; S1 has a slope distance.
    EXPECT_TRUE(oLog.Has("Points without a slope distance, whose grid distances are not judged: 3\n"));
}

} // namespace
} // namespace REP::TPS
