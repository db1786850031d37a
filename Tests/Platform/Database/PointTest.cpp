#include "CVT_CoordinateSystem.hpp"
#include "JobFixture.hpp"
#include "ODM_Average.hpp"
#include "ODM_Survey.hpp"
#include "UTL_Clock.hpp"

#include <numbers>
#include <random>

namespace ODM {

using testing::ElementsAre;
using Points = JobFixtureC;

constexpr double DEGREE = std::numbers::pi / 180;

TEST_F(Points, ComeBackAsStored)
{
    DbPointC oPoint{
        "Süd 1/2", SDI::PositionC::FromGeodetic(0.8, 0.15, 412.3456789), PC_Measured, PS_Survey, PF_Staked, 60000.25,
        "Kerb"};
    oPoint.oPosition.eSubclass = SDI::SC_GnssPhase;
    oPoint.oPosition.oQuality = {{1e-4, 2e-5, 3e-5, 4e-4, 5e-5, 6e-4}, 0.007};
    oPoint.oApplication = m_oJob.Add(DbApplicationC{.nNumber = 10080});
    oPoint.aoCodes = {
        {{"Tree", "Oak", DbCodeC::CT_Point, "Plants", DbCodeC::LW_Line}, 60000.5, {{"Girth", 1.5}, {"Age", 80}}},
        {{"staked", "", DbCodeC::CT_Free}},
        {{"Tree", "", DbCodeC::CT_LineOrArea}}};

    const DbPointC oRead = m_oJob.Add(oPoint).Get();
    const auto fnTie = [](const DbPointC& o) {
        return std::tie(o.strName, o.oPosition, o.oPosition.eSubclass, o.oPosition.oQuality, o.eClass, o.eSource,
                        o.nFlags, o.dTime, o.strInformation, o.oApplication, o.aoCodes);
    };
    EXPECT_TRUE(fnTie(oRead) == fnTie(oPoint));
    // Each type has a list of its own, and a code used again is not listed twice.
    m_oJob.Add(oPoint);
    EXPECT_EQ(Names(SelectCodes(m_oJob, DbCodeC::CT_Point)), "Tree");
    EXPECT_EQ(Names(SelectCodes(m_oJob, DbCodeC::CT_Free)), "staked");
    EXPECT_EQ(Names(SelectCodes(m_oJob, DbCodeC::CT_LineOrArea)), "Tree");
    EXPECT_FALSE(FindCode(m_oJob, DbCodeC::CT_Free, "Tree"));
}

TEST_F(Points, TheViewFollowsTheCoordinateSystem)
{
    m_oJob.Add(DbPointC{"G", SDI::PositionC::FromGeodetic(0, 9 * DEGREE, 100)});
    m_oJob.Add(DbPointC{"K", SDI::PositionC::FromGeodetic(0, 9 * DEGREE, 100, SDI::DT_Local)});
    AddPoint("L", 21530000.0001, 5, UNDEFINED);
    AddPoint("Gone").SetFlags(PF_Deleted);
    constexpr const char* QUERY =
        "SELECT name, round(east, 4), round(north, 4), round(height, 4), class FROM points WHERE name <> 'K' ORDER BY "
        "name";
    // Without a system a WGS84 position has neither place nor height in the grid.
    EXPECT_THAT(ReadFromOutside(QUERY), ElementsAre("G||||15", "L|21530000.0001|5.0||15"));

    // The equator on the central meridian is the origin of the zone, 500 km east; the heights of the grid lie 2.5 m
    // above those of the ellipsoid.
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(32, CVT::HS_North);
    oSystem.oLocalTransformation = {"Heights", CVT::Approx1dC{.dParC = 2.5}};
    m_oJob.SetCoordinateSystem(oSystem);
    EXPECT_THAT(ReadFromOutside(QUERY), ElementsAre("G|500000.0|0.0|102.5|15", "L|21530000.0001|5.0||15"));
    EXPECT_EQ(FindNearestPoint(m_oJob, SDI::PositionC::FromEastNorth(499000, 0)).GetName(), "G");
    EXPECT_EQ(FindPoint(m_oJob, "G").GetPosition().GetLongitude(), 9 * DEGREE);
    // A place in the local datum, added before there was a grid, gets one too: the local datum of the zone is WGS84.
    EXPECT_THAT(ReadFromOutside("SELECT round(east, 4), round(north, 4) FROM points WHERE name = 'K'"),
                ElementsAre("500000.0|0.0"));

    // A change of system that is undone leaves the job converting with the one it keeps.
    {
        DbTransactionC oUndone(DbTransactionC::TM_Write);
        m_oJob.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_North));
    }
    m_oJob.Add(DbPointC{"H", SDI::PositionC::FromGeodetic(0, 9 * DEGREE, 50)});
    EXPECT_THAT(ReadFromOutside(QUERY),
                ElementsAre("G|500000.0|0.0|102.5|15", "H|500000.0|0.0|52.5|15", "L|21530000.0001|5.0||15"));
}

TEST_F(Points, AreSortedSearchedAndRankedByName)
{
    for (const char* szName : {"P10", "p2", "P02", "Ä", "P1 A", "P1"})
        AddPoint(szName, 0, 0, 0, PC_Measured);
    const PointRefC oControl = AddPoint("p10");
    const PointRefC oNewest = AddPoint("P10", 0, 0, 0, PC_Measured);

    auto oByName = SelectPoints(m_oJob, {}, PO_Name);
    EXPECT_EQ(Names(oByName), "P1 P1 A P02 p2 p10 P10 P10 Ä");
    EXPECT_TRUE(oByName.Search("ä"));
    EXPECT_FALSE(oByName.Search("P3"));
    EXPECT_EQ(oByName.GetCursor(), 7U);
    EXPECT_TRUE(oByName.Search("P3", SM_Nearest));
    EXPECT_EQ(oByName.GetElement(), oControl);

    EXPECT_EQ(FindPoint(m_oJob, "P10"), oControl);
    oControl.SetFlags(PF_Deleted);
    EXPECT_EQ(FindPoint(m_oJob, "p10"), oNewest);
    EXPECT_EQ(FindLastPoint(m_oJob), oNewest);
    oNewest.Rename("Q");
    EXPECT_EQ(SelectPoints(m_oJob, {.strName = "q"}).GetCount(), 3U);
}

TEST_F(Points, AreFiltered)
{
    const ApplicationRefC oRun = m_oJob.Add(DbApplicationC{});
    AddPoint("A1", 10, 10, 1).SetFlags(PF_Staked | PF_UsedByCogo);
    AddPoint("A2", 13, 14, UNDEFINED, PC_Reference).SetCodes({{{"Tree"}}});
    const PointRefC oMeasured = m_oJob.Add(DbPointC{.strName = "B",
                                                    .oPosition = SDI::PositionC::FromHeight(5),
                                                    .eClass = PC_Measured,
                                                    .dTime = 10,
                                                    .oApplication = oRun});
    m_oJob.Add(DbMeasurementC{oMeasured});
    AddPoint("a1", 14, 14, 1, PC_Navigated).SetFlags(PF_UsedByCogo);

    const std::pair<PointFilterC, const char*> aoCases[] = {
        {{.strNameMask = "a?"}, "A1 A2 a1"},
        {{.strFirstName = "a2", .strLastName = "b"}, "A2 B"},
        {{.strCodeMask = "t*"}, "A2"},
        {{.nClassMask = 0x60}, "B a1"},
        {{.nClassMask = 8}, "A2"},
        {{.nRequiredFlags = PF_Staked}, "A1"},
        // Of two flags required, a1 carries one.
        {{.nRequiredFlags = PF_Staked | PF_UsedByCogo}, "A1"},
        {{.nExcludedFlags = PF_Staked}, "A2 B a1"},
        {{.oApplication = oRun}, "B"},
        {{.eSensor = SDI::SENSOR_Tps}, "B"},
        {{.bNeedsPlan = true, .bNeedsHeight = true}, "A1 a1"},
        {{.dLastTime = 10}, "B"},
        {{.oExtent = ExtentC{13, 0, 20, 14}}, "A2 a1"},
        {{.oCircle = PointFilterC::CircleC{10, 10, 5}}, "A1 A2"},
        // A1 and a1 lie 4 m from the centre, A2 sqrt(1 + 16) m.
        {{.oCircle = PointFilterC::CircleC{14, 10, 4.1}}, "A1 a1"},
        // A1 lies 2 m south of the centre, A2 sqrt(9 + 4) m away.
        {{.oCircle = PointFilterC::CircleC{10, 12, 2.1}}, "A1"},
        {{.bOnePerName = true}, "A1 A2 B"},
    };
    for (const auto& [oFilter, szExpected] : aoCases) {
        EXPECT_EQ(Names(SelectPoints(m_oJob, oFilter)), szExpected);
        // With records flagged as deleted left out, as lists do, the count is that of what is selected.
        PointFilterC oLive = oFilter;
        oLive.nExcludedFlags |= PF_Deleted;
        EXPECT_EQ(CountPoints(m_oJob, oLive), std::ranges::count(std::string_view(szExpected), ' ') + 1U) << szExpected;
    }
    // A value stored as a height of no kind is no height.
    SDI::PositionC oNoKind = SDI::PositionC::FromEastNorth(11, 11, 2);
    oNoKind.eHeightKind = SDI::HK_None;
    m_oJob.Add(DbPointC{"C", oNoKind});
    EXPECT_EQ(Names(SelectPoints(m_oJob, {.bNeedsPlan = true, .bNeedsHeight = true})), "A1 a1");
}

TEST_F(Points, OnePerNameTakesTheFirstRankingRecordOfEachNameInEveryOrder)
{
    AddPoint("K", 0, 0, 0, PC_Measured);
    AddPoint("k"); // a control point outranks the measured K
    AddPoint("M");
    AddPoint("M");                      // of one class, the newer ranks first
    AddPoint("N").SetFlags(PF_Deleted); // left aside, so the measured n is first
    AddPoint("n", 0, 0, 0, PC_Measured);
    AddPoint("B", 0, 0, 0, PC_Measured);
    AddPoint("b", 0, 0, 0, PC_Measured);

    const std::pair<PointOrderT, const char*> aoOrders[] = {
        {PO_OldestFirst, "k M n b"}, {PO_NewestFirst, "b n M k"}, {PO_Name, "b k M n"}, {PO_NameDescending, "n M k b"}};
    for (const auto& [eOrder, szExpected] : aoOrders)
        EXPECT_EQ(Names(SelectPoints(m_oJob, {.bOnePerName = true}, eOrder)), szExpected) << eOrder;
    // A name whose first record fails another criterion is left out, though a record behind it would pass.
    EXPECT_EQ(Names(SelectPoints(m_oJob, {.nClassMask = ToMask(PC_Measured), .bOnePerName = true})), "n b");
    EXPECT_EQ(Names(SelectPoints(m_oJob, {.strNameMask = "?", .nClassMask = ToMask(PC_Control), .bOnePerName = true},
                                 PO_Name)),
              "k M");
    EXPECT_EQ(SelectPoints(m_oJob, {.strName = "m", .bOnePerName = true}).GetFirst().GetUniqueId(), 4U);
}

TEST_F(Points, TheNearestAgreesWithAFullScanAtLargeCoordinates)
{
    // Here the index cannot tell points 2 m apart.
    constexpr double EAST = 29'000'000, NORTH = 6'000'000;
    std::mt19937 oRandom(7);
    std::uniform_real_distribution<double> oSpread(0, 60);
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    for (int n = 0; n < 800; ++n)
        AddPoint(std::to_string(n), EAST + oSpread(oRandom), NORTH + oSpread(oRandom))
            .SetFlags(n % 3 == 0 ? PF_Staked : 0U);
    oGuard.Commit();

    const auto aoCandidates = ReadPoints(m_oJob, {.nExcludedFlags = PF_Staked});
    for (int n = 0; n < 100; ++n) {
        const auto oFrom =
            SDI::PositionC::FromEastNorth(EAST - 30 + 2 * oSpread(oRandom), NORTH - 30 + 2 * oSpread(oRandom));
        const auto oExpected = std::ranges::min(aoCandidates, {}, [&](const PointSummaryC& oPoint) {
            return std::hypot(oPoint.dEast - oFrom.dEast, oPoint.dNorth - oFrom.dNorth);
        });
        ASSERT_EQ(FindNearestPoint(m_oJob, oFrom, {}, &PointSummaryC::IsTargetCandidate).GetUniqueId(), oExpected.nId);
        ASSERT_EQ(FindNearestPoint(m_oJob, oFrom, {.nExcludedFlags = PF_Staked}).GetUniqueId(), oExpected.nId);
    }
    const auto oOrigin = SDI::PositionC::FromEastNorth(0, 0);
    EXPECT_FALSE(FindNearestPoint(m_oJob, oOrigin, {}, {}, [] { return true; }));
    EXPECT_EQ(FindNearestPoint(m_oJob, oOrigin, {.strName = "17"}).GetName(), "17");
    EXPECT_TRUE(FindNearestPoint(m_oJob, oOrigin, {.oCircle = PointFilterC::CircleC{EAST, NORTH, 20}}));
}

// Of two points equally near, the older is the nearest; a point of any set-up's own kind is never a target.
TEST_F(Points, TheNearestOfTwoAsNearIsTheOlderAndNoSetUpPointIsATarget)
{
    const PointRefC oOlder = AddPoint("W", 990, 2000);
    AddPoint("E", 1010, 2000);
    EXPECT_EQ(FindNearestPoint(m_oJob, SDI::PositionC::FromEastNorth(1000, 2000)), oOlder);
    // Also where the index offers the newer first: the older has moved there since.
    const PointRefC oMoved = AddPoint("S", 0, 0);
    AddPoint("N", 3000, 4010);
    oMoved.Modify([](DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(3000, 3990); });
    EXPECT_EQ(FindNearestPoint(m_oJob, SDI::PositionC::FromEastNorth(3000, 4000)), oMoved);
    for (const PointSourceT eSource : {PS_SetupFirst, PS_SetupLast})
        EXPECT_FALSE(PointSummaryC{.eSource = eSource}.IsTargetCandidate()) << eSource;
    EXPECT_TRUE(PointSummaryC{.eSource = PS_Survey}.IsTargetCandidate());
}

TEST_F(Points, TheNearestFollowsMovesAndWorksWithoutAGrid)
{
    const auto oOrigin = SDI::PositionC::FromEastNorth(0, 0);
    const PointRefC oNear = AddPoint("Near", 1, 0);
    const PointRefC oFar = AddPoint("Far", 9, 0);
    oNear.Modify([](DbPointC& oPoint) { oPoint.oPosition.dEast = 500; });
    EXPECT_EQ(FindNearestPoint(m_oJob, oOrigin), oFar);
    // A move along one axis alone is followed on either.
    oFar.Modify([](DbPointC& oPoint) { oPoint.oPosition.dNorth = 40; });
    EXPECT_EQ(Names(SelectPoints(m_oJob, {.oExtent = ExtentC{0, 30, 20, 50}})), "Far");
    EXPECT_EQ(Names(SelectPoints(m_oJob, {.oCircle = PointFilterC::CircleC{9, 0, 5}})), "");
    oFar.Delete();
    EXPECT_EQ(FindNearestPoint(m_oJob, oOrigin), oNear);

    // At 60° a degree of longitude is half as long as one of latitude.
    m_oJob.Add(DbPointC{"North", SDI::PositionC::FromGeodetic(60.002 * DEGREE, 0, 0)});
    m_oJob.Add(DbPointC{"East", SDI::PositionC::FromGeodetic(60 * DEGREE, 0.003 * DEGREE, 0)});
    EXPECT_EQ(FindNearestPoint(m_oJob, SDI::PositionC::FromGeodetic(60 * DEGREE, 0, 0)).GetName(), "East");
    // From 70° N on the ellipsoid, 10° east along the parallel lie 381.4 km away, 1.5° north and 9.5° east 387.1 km:
    // the meridians narrow between the two latitudes, not at the point's alone.
    m_oJob.Add(DbPointC{"Poleward", SDI::PositionC::FromGeodetic(71.5 * DEGREE, 9.5 * DEGREE, 0)});
    m_oJob.Add(DbPointC{"Parallel", SDI::PositionC::FromGeodetic(70 * DEGREE, 10 * DEGREE, 0)});
    EXPECT_EQ(FindNearestPoint(m_oJob, SDI::PositionC::FromGeodetic(70 * DEGREE, 0, 0)).GetName(), "Parallel");
}

// Each of nine cells, 10 m wide and 6 m high, holds a record between two flagged as deleted, so that whichever record
// the index offers first in a cell, some cells must look again for the one to show. The crowd lies twice, once north
// of east and once east of north, so that no edge of a cell can be taken from the other axis unseen.
TEST_F(Points, ACrowdedMapShowsTheRecordOfEveryCellWhereverTheGridLiesAndRuns)
{
    constexpr double WIDTH = 10, HEIGHT = 6;
    constexpr std::pair<double, double> CORNERS[] = {{1000, 5000}, {5000, 1000}};
    std::vector<std::string> aastrShown[2];
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        for (int nCrowd = 0; nCrowd < 2; ++nCrowd)
            for (int nColumn = 0; nColumn < 3; ++nColumn)
                for (int nRow = 0; nRow < 3; ++nRow) {
                    const double dEast = CORNERS[nCrowd].first + WIDTH * (nColumn + 0.5);
                    const double dNorth = CORNERS[nCrowd].second + HEIGHT * (nRow + 0.5);
                    const std::string strCell = std::to_string(nCrowd) + std::to_string(nColumn) + std::to_string(nRow);
                    AddPoint("D" + strCell, dEast - 1, dNorth - 1).SetFlags(PF_Deleted);
                    AddPoint("P" + strCell, dEast, dNorth);
                    AddPoint("E" + strCell, dEast + 1, dNorth + 1).SetFlags(PF_Deleted);
                    aastrShown[nCrowd].push_back("P" + strCell);
                }
        oGuard.Commit();
    }
    for (int nCrowd = 0; nCrowd < 2; ++nCrowd) {
        const auto [dWest, dSouth] = CORNERS[nCrowd];
        const ExtentC oBox{dWest, dSouth, dWest + 3 * WIDTH, dSouth + 3 * HEIGHT};
        // From the south-west corner running east and north, and from the north-east corner running west and south.
        for (const PlanGridC& oGrid : {PlanGridC{dWest, dSouth, WIDTH, HEIGHT, 3, 3},
                                       PlanGridC{dWest + 3 * WIDTH, dSouth + 3 * HEIGHT, -WIDTH, -HEIGHT, 3, 3}}) {
            const SpreadPointsC oSpread = ReadSpreadPoints(m_oJob, oBox, oGrid);
            std::vector<std::string> astrNames;
            for (const PlacedPointC& oPoint : oSpread.aoPoints)
                astrNames.push_back(oPoint.strName.Utf8());
            std::ranges::sort(astrNames);
            EXPECT_EQ(astrNames, aastrShown[nCrowd]) << dWest << " " << oGrid.dWidth;
            EXPECT_EQ(oSpread.nInGrid, 27U) << dWest << " " << oGrid.dWidth;
        }
    }
}

// A name measured in one cell and held as a control point in the other is shown once, where the control point lies;
// once the control point is deleted, where the measurement lies.
TEST_F(Points, ACrowdedMapShowsOnlyTheFirstRankingRecordOfAName)
{
    const PointRefC oControl = AddPoint("Q", 1005, 5003);
    AddPoint("Q", 1015, 5003, UNDEFINED, PC_Measured);
    const auto fnShown = [&](unsigned nRecords = 2) {
        const SpreadPointsC oSpread =
            ReadSpreadPoints(m_oJob, ExtentC{1000, 5000, 1020, 5006}, PlanGridC{1000, 5000, 10, 6, 2, 1});
        EXPECT_EQ(oSpread.nInGrid, nRecords);
        std::vector<double> adEast;
        for (const PlacedPointC& oPoint : oSpread.aoPoints)
            adEast.push_back(oPoint.dEast);
        return adEast;
    };
    EXPECT_THAT(fnShown(), ElementsAre(1005));
    oControl.SetFlags(PF_Deleted);
    EXPECT_THAT(fnShown(), ElementsAre(1015));
    // Measured again in the first cell: the newer measurement of the name is the one shown.
    UTL::ClockC::Advance(1000);
    AddPoint("Q", 1005, 5004, UNDEFINED, PC_Measured);
    EXPECT_THAT(fnShown(3), ElementsAre(1005));
    // On the east edge of the box, and so beyond the two cells.
    AddPoint("R", 1020, 5003).SetFlags(PF_Deleted);
    EXPECT_THAT(fnShown(3), ElementsAre(1005));
}

// The extent of the job's points leaves out those deleted, however far away they lie.
TEST_F(Points, TheExtentLeavesOutDeletedPoints)
{
    AddPoint("A", 100, 200);
    AddPoint("B", 110, 230);
    AddPoint("Far", -5000, 9000).SetFlags(PF_Deleted);
    const std::optional<ExtentC> oExtent = GetPlacedExtent(m_oJob);
    ASSERT_TRUE(oExtent);
    EXPECT_EQ(std::tuple(oExtent->dMinEast, oExtent->dMinNorth, oExtent->dMaxEast, oExtent->dMaxNorth),
              std::tuple(100.0, 200.0, 110.0, 230.0));
}

// Near 29,000 km east single precision steps by 2 m, near 6,000 km north by 0.5 m: the index gives these three points
// one box, and only their own coordinates tell which lies furthest out on each side.
TEST_F(Points, TheExtentReachesTheFurthestOfPointsThatTheIndexCannotTellApart)
{
    AddPoint("A", 29'000'000.75, 6'000'000.30);
    AddPoint("B", 29'000'000.25, 6'000'000.45);
    AddPoint("C", 29'000'001.50, 6'000'000.05);
    const std::optional<ExtentC> oExtent = GetPlacedExtent(m_oJob);
    ASSERT_TRUE(oExtent);
    EXPECT_EQ(std::tuple(oExtent->dMinEast, oExtent->dMinNorth, oExtent->dMaxEast, oExtent->dMaxNorth),
              std::tuple(29'000'000.25, 6'000'000.05, 29'000'001.50, 6'000'000.45));
}

// A map reads the records of a box one by one while they are no more than its limit, those flagged as deleted among
// them; a record outside the box does not count.
TEST_F(Points, ABoxHoldingJustTheLimitIsReadAndOneMoreIsTooMany)
{
    AddPoint("A", 100, 200);
    AddPoint("B", 110, 210).SetFlags(PF_Deleted);
    AddPoint("C", 120, 220);
    AddPoint("Outside", 500, 200);
    const ExtentC oBox{90, 190, 130, 230};
    const auto oPoints = ReadPlacedPoints(m_oJob, oBox, 3);
    ASSERT_TRUE(oPoints.has_value());
    std::vector<std::string> astrNames;
    for (const PlacedPointC& oPoint : *oPoints)
        astrNames.push_back(oPoint.strName.Utf8());
    std::ranges::sort(astrNames);
    EXPECT_THAT(astrNames, ElementsAre("A", "B", "C"));
    EXPECT_FALSE(ReadPlacedPoints(m_oJob, oBox, 2).has_value());
    const auto oOne = ReadPlacedPoints(m_oJob, ExtentC{95, 195, 105, 205}, 1);
    ASSERT_TRUE(oOne.has_value());
    EXPECT_EQ(oOne->size(), 1U);
}

// Ids are read in batches: 1001 of them make two full ones and a last of one.
TEST_F(Points, ManyIdsAreReadEachOnce)
{
    std::vector<UniqueIdT> anIds;
    DbTransactionC oGuard(DbTransactionC::TM_Write);
    for (int n = 0; n < 1001; ++n)
        anIds.push_back(AddPoint(std::to_string(n), n, 2 * n).GetUniqueId());
    oGuard.Commit();
    std::vector<UniqueIdT> anRead;
    for (const PlacedPointC& oPoint : ReadPlacedPoints(m_oJob, anIds))
        anRead.push_back(oPoint.nId);
    std::ranges::sort(anRead);
    std::ranges::sort(anIds);
    EXPECT_EQ(anRead, anIds);
}

TEST_F(Points, TheAverageFollowsItsMeasurements)
{
    const auto fnMeasure = [&](double dEast, double dHeight, AveragingModeT eMode = AM_Average) {
        return UpdateAverage(AddPoint("A", dEast, 0, dHeight, PC_Measured), {eMode, 0.05, 0.05});
    };
    EXPECT_FALSE(fnMeasure(10.00, 1.00).oAverage);
    // A measurement without a height counts in the plan only.
    EXPECT_FALSE(fnMeasure(10.06, UNDEFINED).ExceedsLimits());
    // The last point is the last measured, though its average was written after it.
    EXPECT_EQ(FindLastPoint(m_oJob).GetSummary().dEast, 10.06);
    const AveragingSetC oSet = fnMeasure(10.03, 1.02, AM_AbsoluteDifferences);
    ASSERT_EQ(oSet.GetCount(), 3);
    EXPECT_TRUE(oSet.ExceedsLimits());
    EXPECT_EQ(FindPoint(m_oJob, "A"), oSet.oAverage);
    EXPECT_NEAR(oSet.oAverage.GetSummary().dEast, 10.03, 1e-12);
    EXPECT_NEAR(oSet.oAverage.GetSummary().dHeight, 1.01, 1e-12);

    oSet.aoMembers[1].oPoint.SetFlags(PF_NotAveraged);
    EXPECT_NEAR(oSet.oAverage.GetSummary().dEast, 10.015, 1e-12);
    EXPECT_EQ(GetAveragingSet(oSet.oAverage).GetUsedCount(), 2);
    EXPECT_FALSE(GetAveragingSet(oSet.oAverage).ExceedsLimits());

    oSet.aoMembers[0].oPoint.Delete();
    EXPECT_NEAR(oSet.oAverage.GetSummary().dEast, 10.03, 1e-12);
    oSet.aoMembers[1].oPoint.Modify([](DbPointC& oPoint) { oPoint.strName = "B"; });
    EXPECT_FALSE(oSet.oAverage.IsInDB());

    EXPECT_TRUE(fnMeasure(10.04, 1).oAverage);
    EXPECT_FALSE(fnMeasure(12, 1, AM_Off).oAverage);
    EXPECT_EQ(FindPoint(m_oJob, "A").GetSummary().dEast, 12);
}

// Three heights of 1.000, 1.000 and 1.030 average to 1.010, and a fourth of 0.900 to 0.9825: that one lies 0.0825 below
// the mean, beyond the height limit of 0.05, while the plan limit is 0.01.
TEST_F(Points, TheAverageWeighsEveryMeasurementAlikeAndLooksBelowTheMeanToo)
{
    const AveragingSettingsC oSettings{AM_Average, 0.01, 0.05};
    for (const double dHeight : {1.0, 1.0, 1.03})
        UpdateAverage(AddPoint("M", 5, 0, dHeight, PC_Measured), oSettings);
    const AveragingSetC oThree = GetAveragingSet(FindPoint(m_oJob, "M"));
    EXPECT_NEAR(oThree.oAverage.GetSummary().dHeight, 1.01, 1e-12);
    EXPECT_NEAR(oThree.aoMembers[0].dHeightDiff, -0.01, 1e-12);
    EXPECT_NEAR(oThree.aoMembers[2].dHeightDiff, 0.02, 1e-12);
    EXPECT_EQ(oThree.oSettings.dPlanLimit, 0.01);
    EXPECT_EQ(oThree.oSettings.dHeightLimit, 0.05);
    EXPECT_FALSE(oThree.ExceedsLimits());

    const AveragingSetC oFour = UpdateAverage(AddPoint("M", 5, 0, 0.9, PC_Measured), oSettings);
    EXPECT_NEAR(oFour.oAverage.GetSummary().dHeight, 0.9825, 1e-12);
    ASSERT_EQ(oFour.GetCount(), 4);
    EXPECT_TRUE(oFour.aoMembers[3].bExceedsLimits);
    EXPECT_FALSE(oFour.aoMembers[2].bExceedsLimits);
}

// Measurements 0.03 m east and 0.04 m north of each other lie 0.05 m apart, beyond a plan limit of 0.045.
TEST_F(Points, ThePlanLimitHoldsForTheDistanceAndNotForEachAxis)
{
    const AveragingSettingsC oSettings{AM_AbsoluteDifferences, 0.045, 0.05};
    UpdateAverage(AddPoint("D", 30, 40, 1, PC_Measured), oSettings);
    EXPECT_TRUE(UpdateAverage(AddPoint("D", 30.03, 40.04, 1, PC_Measured), oSettings).ExceedsLimits());
}

TEST_F(Points, AMeasurementRenamedIntoAnAveragedNameJoinsItsAverage)
{
    const AveragingSettingsC oSettings{AM_Average, 0.05, 0.05};
    UpdateAverage(AddPoint("B", 20.00, 0, 1, PC_Measured), oSettings);
    // The average takes the codes of the measurement that makes it.
    const CodeSetT aoKerb{{{"Kerb", "", DbCodeC::CT_Point}, 60000.5}};
    const DbPointC oSecond{.strName = "B",
                           .oPosition = SDI::PositionC::FromEastNorth(20.02, 0, 1),
                           .eClass = PC_Measured,
                           .aoCodes = aoKerb};
    const PointRefC oAverage = UpdateAverage(m_oJob.Add(oSecond), oSettings).oAverage;
    EXPECT_EQ(oAverage.Get().aoCodes, aoKerb);
    const PointRefC oOther = AddPoint("C", 20.06, 0, 1, PC_Measured);
    EXPECT_NEAR(oAverage.GetSummary().dEast, 20.01, 1e-12);
    oOther.Modify([](DbPointC& oPoint) { oPoint.strName = "B"; });
    EXPECT_NEAR(oAverage.GetSummary().dEast, (20.00 + 20.02 + 20.06) / 3, 1e-12);

    // A name with an average of its own renamed into B: the older average, B's, stays with its settings, over all five.
    const AveragingSettingsC oOthers{AM_AbsoluteDifferences, 0.2, 0.3};
    UpdateAverage(AddPoint("D", 20.04, 0, 1, PC_Measured), oOthers);
    UpdateAverage(AddPoint("D", 20.08, 0, 1, PC_Measured), oOthers);
    FindPoint(m_oJob, "D").Rename("B");
    EXPECT_EQ(FindPoint(m_oJob, "B"), oAverage);
    EXPECT_EQ(SelectPoints(m_oJob, {.nClassMask = ToMask(PC_Averaged)}).GetCount(), 1U);
    const AveragingSetC oSet = GetAveragingSet(oAverage);
    EXPECT_EQ(oSet.GetCount(), 5);
    EXPECT_EQ(std::tuple(oSet.oSettings.eMode, oSet.oSettings.dPlanLimit, oSet.oSettings.dHeightLimit),
              std::tuple(AM_Average, 0.05, 0.05));
    EXPECT_NEAR(oAverage.GetSummary().dEast, (20.00 + 20.02 + 20.06 + 20.04 + 20.08) / 5, 1e-12);
}

} // namespace ODM
