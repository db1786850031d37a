#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "REF_LineGeometry.hpp"
#include "REF_Tasks.hpp"
#include "REF_Utilities.hpp"

#include <gtest/gtest.h>

namespace REF {
namespace {

/// L1: from E 1000 N 2000 H 100 to E 1060 N 2080 H 102, 100 m long on the bearing atan(60 / 80).
KSN::StringlinePtrC MakeL1()
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    spCurve->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
    const auto spLine = GMP::MakeCounted<KSN::StringlineC>();
    EXPECT_TRUE(spLine->SetGeometry(spCurve));
    return spLine;
}

void ExpectPoint(const std::optional<LinePlaceC>& oPlace, double dEast, double dNorth, double dHeight)
{
    ASSERT_TRUE(oPlace.has_value());
    EXPECT_NEAR(oPlace->oPoint.GetX(), dEast, 1e-9);
    EXPECT_NEAR(oPlace->oPoint.GetY(), dNorth, 1e-9);
    EXPECT_NEAR(oPlace->oPoint.GetZ(), dHeight, 1e-9);
}

TEST(LineGeometry, StakesAPlaceAndMeasuresAgainstIt)
{
    RefLineGeometryC oLine(MakeL1());
    EXPECT_NEAR(oLine.GetLength(), 100, 1e-9);
    // Chainage 1025, offset 3 to the left.
    const auto oDefined = oLine.ComputePoint(25, -3);
    ExpectPoint(oDefined, 1012.6, 2021.8, 100.5);

    const GMP::Point3DC oMeasured(1012.626, 2021.818, 100.450);
    const auto oFoot = oLine.ProjectPoint(oMeasured);
    ASSERT_TRUE(oFoot.has_value());
    // Along 12.626 * 0.6 + 21.818 * 0.8, across 12.626 * 0.8 - 21.818 * 0.6.
    EXPECT_NEAR(oFoot->dAlong, 25.03, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, -2.99, 1e-9);
    const StakeDifferencesC oDifferences =
        ComputeStakeDifferences(*oDefined, oDefined->dLineHeight, *oFoot, oMeasured.GetZ());
    EXPECT_NEAR(oDifferences.dAlong, -0.030, 1e-9);
    EXPECT_NEAR(oDifferences.dAcross, -0.010, 1e-9);
    EXPECT_NEAR(oDifferences.dHeight, 0.050, 1e-9); // fill

    // Without a height the height difference is not 0 but missing.
    EXPECT_TRUE(IsUndefined(ComputeStakeDifferences(*oDefined, UNDEFINED, *oFoot, oMeasured.GetZ()).dHeight));
    EXPECT_FALSE(oLine.ComputePoint(UNDEFINED, 0).has_value());
}

TEST(LineGeometry, ReversalAndShiftsChangeTheLineAsTheSurveyorSeesIt)
{
    RefLineGeometryC oLine(MakeL1());
    const GMP::Point3DC oMeasured(1019.6, 2022.8, 100.85);
    auto oFoot = oLine.ProjectPoint(oMeasured);
    ASSERT_TRUE(oFoot.has_value());
    EXPECT_NEAR(oFoot->dAlong, 30, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, 2, 1e-9);
    EXPECT_NEAR(oMeasured.GetZ() - oFoot->dLineHeight, 0.25, 1e-9); // cut, measured above the line

    oLine.SetReversed(true);
    ExpectPoint(oLine.ComputePoint(30, 2), 1040.4, 2057.2, 101.4);
    oFoot = oLine.ProjectPoint(oMeasured);
    EXPECT_NEAR(oFoot->dAlong, 70, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, -2, 1e-9);

    oLine.SetReversed(false);
    oLine.SetShifts(0.5, 0.2);
    oFoot = oLine.ProjectPoint(oMeasured);
    EXPECT_NEAR(oFoot->dOffset, 1.5, 1e-9);
    EXPECT_NEAR(oMeasured.GetZ() - oFoot->dLineHeight, 0.05, 1e-9);
    // The target moves with the shifted line: 0.5 further right and 0.2 up.
    ExpectPoint(oLine.ComputePoint(25, -3), 1012.6 + 0.4, 2021.8 - 0.3, 100.7);

    // Reversed and shifted, right is the right of the reversed line: 70 along the stored line, 2.5 to its left.
    oLine.SetReversed(true);
    ExpectPoint(oLine.ComputePoint(30, 2), 1042 - 0.8 * 2.5, 2056 + 0.6 * 2.5, 101.6);
    oFoot = oLine.ProjectPoint(oMeasured);
    EXPECT_NEAR(oFoot->dAlong, 70, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, -2.5, 1e-9);
}

TEST(LineGeometry, AFootBeyondTheEndsAndOnALineWithoutHeights)
{
    // Beyond the end the line goes on along its end tangent: 10 m past it and 4 m to the left.
    RefLineGeometryC oLine(MakeL1());
    auto oFoot = oLine.ProjectPoint(GMP::Point3DC(1060 + 6 - 3.2, 2080 + 8 + 2.4, 99));
    ASSERT_TRUE(oFoot.has_value());
    EXPECT_NEAR(oFoot->dAlong, 110, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, -4, 1e-9);
    EXPECT_NEAR(oFoot->dLineHeight, 102.2, 1e-9);

    // Without heights the line height is missing, never 0.
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    spCurve->AddSegment(GMP::LineC(GMP::Point3DC(1000, 2000), GMP::Point3DC(1060, 2080)));
    const auto spFlat = GMP::MakeCounted<KSN::StringlineC>();
    ASSERT_TRUE(spFlat->SetGeometry(spCurve));
    oFoot = RefLineGeometryC(spFlat).ProjectPoint(GMP::Point3DC(1019.6, 2022.8, 100.85));
    ASSERT_TRUE(oFoot.has_value());
    EXPECT_NEAR(oFoot->dAlong, 30, 1e-9);
    EXPECT_NEAR(oFoot->dOffset, 2, 1e-9);
    EXPECT_TRUE(IsUndefined(oFoot->dLineHeight));
    EXPECT_FALSE(oFoot->oPoint.HasHeight());
    EXPECT_FALSE(RefLineGeometryC(spFlat).ProjectPoint(GMP::Point3DC(UNDEFINED, 2022.8)).has_value());

    // A line without geometry has no places at all.
    const RefLineGeometryC oEmpty(GMP::MakeCounted<KSN::StringlineC>());
    EXPECT_FALSE(oEmpty.ComputePoint(10, 0).has_value());
    EXPECT_FALSE(oEmpty.ProjectPoint(GMP::Point3DC(1019.6, 2022.8)).has_value());
}

TEST(LineGeometry, APointAgainstAHingedSlope)
{
    RefLineGeometryC oLine(MakeL1());
    const GMP::Point3DC oMeasured(1022, 2021, 102.1);
    const auto oFoot = oLine.ProjectPoint(oMeasured);
    ASSERT_TRUE(oFoot.has_value());
    EXPECT_NEAR(oFoot->dOffset, 5, 1e-9);
    // 1 in 2, hinged 1 m right at the line's height 100.6.
    const RefSlopeC oSlope{.dHingeOffset = 1, .dHingeHeight = oFoot->dLineHeight, .dAngleFromVertical = std::atan(2.0)};
    EXPECT_NEAR(oSlope.dAngleFromVertical, 1.107149, 1e-6);
    const SlopeValuesC oValues = ComputeSlopeValues(oSlope, oFoot->dOffset, oMeasured.GetZ());
    EXPECT_NEAR(oValues.dFromHinge, 4, 1e-9);
    EXPECT_NEAR(oValues.dToSlope, -0.5, 1e-9);
    EXPECT_NEAR(oValues.dSlopeDistance, std::hypot(4.0, 1.5), 1e-9);
    EXPECT_NEAR(oValues.dSlopeDistance, 4.272, 5e-4);

    RefSlopeC oFill = oSlope;
    oFill.bFalling = true;
    EXPECT_NEAR(ComputeSlopeValues(oFill, 5, 102.1).dToSlope, 102.1 - (100.6 - 2), 1e-9);
    // Across the line from the hinge, and between hinge and line: 4 m and 0.5 m from the hinge.
    EXPECT_NEAR(ComputeSlopeValues(oSlope, -3, 102.1).dFromHinge, 4, 1e-9);
    EXPECT_NEAR(ComputeSlopeValues(oSlope, -3, 102.1).dToSlope, -0.5, 1e-9);
    EXPECT_NEAR(ComputeSlopeValues(oSlope, 0.5, 100.6).dFromHinge, 0.5, 1e-9);
    EXPECT_NEAR(ComputeSlopeValues(oSlope, 0.5, 100.6).dToSlope, -0.25, 1e-9);
    EXPECT_TRUE(IsUndefined(ComputeSlopeValues(oSlope, 5, UNDEFINED).dToSlope));
    oFill.dAngleFromVertical = 0; // a vertical wall has no height at a distance
    EXPECT_TRUE(IsUndefined(ComputeSlopeValues(oFill, 5, 102.1).dToSlope));
}

TEST(LineGeometry, ASerpentineGridTurnsAtTheEndOfEachRow)
{
    RefLineGeometryC oLine(MakeL1());
    GridStepperC oGrid(10, 20, 5, 0, 2, 2, true);
    ASSERT_TRUE(oGrid.IsValid());
    std::vector<std::string> astrIds;
    do
        astrIds.push_back(oGrid.GetPointId().Utf8());
    while (astrIds.size() < 4 && oGrid.NextPoint());
    EXPECT_EQ(astrIds, (std::vector<std::string>{"+10.00/+0.00", "+15.00/+0.00", "+20.00/+0.00", "+20.00/+2.00"}));
    ExpectPoint(oLine.ComputePoint(oGrid.GetAlong(), oGrid.GetOffset()), 1013.6, 2014.8, 100.4);
    ASSERT_TRUE(oGrid.NextPoint());
    EXPECT_EQ(oGrid.GetPointId(), "+15.00/+2.00");
    ASSERT_TRUE(oGrid.NextPoint());
    EXPECT_FALSE(oGrid.NextPoint());

    // Rows in one direction start again at the first distance.
    GridStepperC oRows(10, 20, 5, 0, 2, 2, false);
    ASSERT_TRUE(oRows.NextRow());
    EXPECT_EQ(oRows.GetPointId(), "+10.00/+2.00");
    ExpectPoint(oLine.ComputePoint(10, 0), 1006, 2008, 100.2);
    ExpectPoint(oLine.ComputePoint(15, 0), 1009, 2012, 100.3);

    // One row along the line itself, and rows 0.1 m apart up to 0.3, which the doubles make 2.9999... steps: all
    // three points of the one, all four rows of the other.
    const auto fnPoints = [](GridStepperC oGrid) {
        std::vector<std::string> astrPoints;
        if (oGrid.IsValid())
            do
                astrPoints.push_back(oGrid.GetPointId().Utf8());
            while (oGrid.NextPoint());
        return astrPoints;
    };
    EXPECT_EQ(fnPoints(GridStepperC(10, 20, 5, 0, 0, 2, false)),
              (std::vector<std::string>{"+10.00/+0.00", "+15.00/+0.00", "+20.00/+0.00"}));
    EXPECT_EQ(fnPoints(GridStepperC(10, 10, 5, 0, 0.3, 0.1, false)),
              (std::vector<std::string>{"+10.00/+0.00", "+10.00/+0.10", "+10.00/+0.20", "+10.00/+0.30"}));

    for (const GridStepperC& oBad : {GridStepperC(10, 20, 0, 0, 2, 2, true), GridStepperC(10, 5, 5, 0, 2, 2, true),
                                     GridStepperC(10, 20, UNDEFINED, 0, 2, 2, false)})
        EXPECT_FALSE(oBad.IsValid());
}

TEST(Tasks, ClassesAndComparisons)
{
    const std::vector<std::tuple<int, bool, bool, bool>> aCases{
        {TSK_MEAS_TO_LINE, false, false, false},    {TSK_STAKE_TO_LINE, false, false, true},
        {TSK_GRIDSTAKE_LINE, true, false, true},    {TSK_MEAS_LINE_SLOPE, false, true, false},
        {TSK_MEAS_SEGMENT, true, false, false},     {TSK_MEAS_SEGMENT_SLOPE, true, true, false},
        {TSK_STAKE_LINE_SLOPE, false, true, true},  {TSK_STAKE_SEGMENT, true, false, true},
        {TSK_STAKE_SEGMENT_SLOPE, true, true, true}};
    for (const auto& [eTask, bSegment, bSlope, bStake] : aCases) {
        EXPECT_EQ(IsSegmentTask(eTask), bSegment) << eTask;
        EXPECT_EQ(IsSlopeTask(eTask), bSlope) << eTask;
        EXPECT_EQ(IsStakeTask(eTask), bStake) << eTask;
    }
    EXPECT_FALSE(IsEqual(UNDEFINED, UNDEFINED));
    EXPECT_TRUE(IsEqual(1.0, 1.0 + 5e-11));
    EXPECT_FALSE(IsZero(1e-10));
    EXPECT_TRUE(IsZero(-9e-11));
}

} // namespace
} // namespace REF
