#include "Measure/QAF_BullsEyeDrawCtrl.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_ApproachBeep.hpp"
#include "SDI_SimulatedSite.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

namespace {

using GMP::Point3DC;
using QAF::GuidanceC;

constexpr double GON = MAT::PI / 200.0;

class GuidanceTest : public testing::Test {
protected:
    GuidanceTest() { SDI::SimulatedSiteC::Instance().Reset(); }

    static std::map<std::string, std::string> Describe(QAF::BullsEyeDrawCtrlC& oCtrl)
    {
        GUI::ScreenControlC oScreen;
        oCtrl.Describe(oScreen);
        std::map<std::string, std::string> oValues;
        for (const GUI::ScreenValueC& oValue : oScreen.oValues)
            oValues[oValue.strLabel] = oValue.strValue;
        return oValues;
    }

    TST::DataDirectoryC m_oDirectory;
};

TEST_F(GuidanceTest, TurnsTheWayToGoIntoEachOrientation)
{
    // The pole stands due east of the station, and has to go 3 east and 4 north.
    QTF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetMeasuredPosition(Point3DC(1020.0, 2002.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1020.0, 2000.0, 100.0));
    oCtrl.SetDesignPoint(Point3DC(1023.0, 2004.0, 99.5));
    oCtrl.SetOrientationPoint(Point3DC(900.0, 2000.0), "W");
    ASSERT_TRUE(oCtrl.SetAlignment(GMP::LineC(Point3DC(0.0, 0.0), Point3DC(30.0, 40.0))));

    const std::tuple<GuidanceC::OrientationT, double, double> aCases[] = {
        {GuidanceC::OR_North, 4.0, 3.0},      {GuidanceC::OR_FromStation, 3.0, -4.0},
        {GuidanceC::OR_ToStation, -3.0, 4.0}, {GuidanceC::OR_Point, -3.0, 4.0},
        {GuidanceC::OR_Alignment, 5.0, 0.0},  {GuidanceC::OR_Arrow, -4.0, -3.0},
        {GuidanceC::OR_LastPoint, -3.0, 4.0}};
    for (const auto& [eOrientation, dInOut, dLeftRight] : aCases) {
        SCOPED_TRACE(eOrientation);
        oCtrl.SetOrientation(eOrientation);
        EXPECT_NEAR(oCtrl.GetDifferences().dInOut, dInOut, 1e-9);
        EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, dLeftRight, 1e-9);
    }

    const QAF::StakeDifferencesC oDifferences = oCtrl.GetDifferences();
    EXPECT_NEAR(oDifferences.dDirection, -std::atan(4.0 / 23.0), 1e-12);
    EXPECT_NEAR(oDifferences.dDistance, std::sqrt(545.0) - 20.0, 1e-9);
    EXPECT_NEAR(oDifferences.dHeight, -0.5, 1e-9);

    // A metre's walk east from where the last step ended: facing east, the point is 2 ahead and 4 left.
    oCtrl.SetOrientation(GuidanceC::OR_Arrow);
    oCtrl.SetMeasuredPosition(Point3DC(1021.0, 2000.0, 100.0));
    EXPECT_NEAR(oCtrl.GetDifferences().dInOut, 2.0, 1e-9);
    EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, -4.0, 1e-9);

    // A station given to the bull's-eye stands in for the set-up's: from one due south of the pole, facing north, the
    // point is 4 ahead and 2 right.
    oCtrl.SetStation(SDI::PositionC::FromEastNorth(1021.0, 1990.0, 100.0));
    oCtrl.SetOrientation(GuidanceC::OR_FromStation);
    EXPECT_NEAR(oCtrl.GetDifferences().dInOut, 4.0, 1e-9);
    EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, 2.0, 1e-9);
}

TEST_F(GuidanceTest, TheAlignmentIsFacedAlongWhereItPassesTheDesignPoint)
{
    // The alignment runs north to (1000, 2100), then east. The point lies beside the northward leg, the pole far along
    // the eastward one: facing north, the point is 84 back and 46 left.
    QGF::BullsEyeDrawCtrlC oCtrl;
    GMP::PathC oPath;
    ASSERT_EQ(oPath.AddSegment(GMP::LineC(Point3DC(1000.0, 2000.0), Point3DC(1000.0, 2100.0))), GMP::GMP_OK);
    ASSERT_EQ(oPath.AddSegment(GMP::LineC(Point3DC(1000.0, 2100.0), Point3DC(1100.0, 2100.0))), GMP::GMP_OK);
    ASSERT_TRUE(oCtrl.SetAlignment(oPath));
    oCtrl.SetOrientation(GuidanceC::OR_Alignment);
    oCtrl.SetDesignPoint(Point3DC(1004.0, 2020.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1050.0, 2104.0, 100.0));
    EXPECT_NEAR(oCtrl.GetDifferences().dInOut, -84.0, 1e-9);
    EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, -46.0, 1e-9);

    // Walked the other way round, south to (1000, 2000) and then east, the point lies left of both legs: 4 m beside
    // the southward one, 20 m beside the eastward one. Facing south, it is 84 ahead and 46 right.
    GMP::PathC oLeftOfBoth;
    ASSERT_EQ(oLeftOfBoth.AddSegment(GMP::LineC(Point3DC(1000.0, 2100.0), Point3DC(1000.0, 2000.0))), GMP::GMP_OK);
    ASSERT_EQ(oLeftOfBoth.AddSegment(GMP::LineC(Point3DC(1000.0, 2000.0), Point3DC(1100.0, 2000.0))), GMP::GMP_OK);
    ASSERT_TRUE(oCtrl.SetAlignment(oLeftOfBoth));
    oCtrl.SetMeasuredPosition(Point3DC(1050.0, 2104.0, 100.0));
    EXPECT_NEAR(oCtrl.GetDifferences().dInOut, 84.0, 1e-9);
    EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, 46.0, 1e-9);

    // A quarter circle about (1000, 2000) from (1100, 2000) round to (1000, 2100) sets off north and ends heading
    // west. The point lies past its end, nearest to it: facing west, the point is 10 ahead and 3 left of the pole.
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create(Point3DC(1100.0, 2000.0), Point3DC(1000.0, 2100.0), Point3DC(1000.0, 2000.0), false, 1e-9),
              GMP::GMP_OK);
    GMP::PathC oQuarter;
    ASSERT_EQ(oQuarter.AddSegment(oArc), GMP::GMP_OK);
    ASSERT_TRUE(oCtrl.SetAlignment(oQuarter));
    oCtrl.SetDesignPoint(Point3DC(950.0, 2110.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(960.0, 2113.0, 100.0));
    EXPECT_NEAR(oCtrl.GetDifferences().dInOut, 10.0, 1e-9);
    EXPECT_NEAR(oCtrl.GetDifferences().dLeftRight, -3.0, 1e-9);
}

TEST_F(GuidanceTest, AnglesAloneGiveTheDirectionInEitherFace)
{
    QTF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetDesignPoint(Point3DC(1010.0, 2010.0));
    for (const auto& [dHz, dV] : {std::pair(390.0, 100.0), std::pair(190.0, 300.0)}) {
        SDI::TPSMeasDataC oMeas;
        oMeas.SetAngles(dHz * GON, dV * GON);
        oCtrl.SetMeasurement(oMeas);
        EXPECT_EQ(Describe(oCtrl)["Turn right"], "60.000");
        EXPECT_TRUE(IsUndefined(oCtrl.GetDifferences().dDistance));
    }
}

TEST_F(GuidanceTest, PrintsSidesAndTestsTolerances)
{
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetDesignPoint(Point3DC(1000.0, 2000.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1000.03, 2000.04, 100.012));
    auto oValues = Describe(oCtrl);
    // Polar without a station, the distance is the way on the ground, whatever the height: 0.05, not the 0.0514 of a
    // slope.
    oCtrl.SetPolar(true);
    EXPECT_EQ(Describe(oCtrl)["Distance"], "0.050");
    oCtrl.SetPolar(false);
    EXPECT_EQ(oValues["Back"], "0.040");
    EXPECT_EQ(oValues["Left"], "0.030");
    EXPECT_EQ(oValues["Cut"], "0.012");
    EXPECT_EQ(oValues["Height to go"], "-0.012");
    // The point lies 0.03 west and 0.04 south, at a bearing of 180° + atan(0.75); looking south it is that much
    // right of ahead.
    oCtrl.SetReverseView(true);
    EXPECT_NEAR(oCtrl.GetDifferences().dDirection, std::atan(0.75), 1e-9);
    oCtrl.SetReverseView(false);

    oCtrl.SetToleranceFigure(GuidanceC::TF_Circle, 0.045);
    EXPECT_FALSE(oCtrl.IsInPlanTolerance());
    oCtrl.SetToleranceFigure(GuidanceC::TF_Box, 0.045, 0.035);
    EXPECT_TRUE(oCtrl.IsInPlanTolerance());
    // Facing north the pole is 0.03 left of the point, more than a box 0.025 across allows.
    oCtrl.SetToleranceFigure(GuidanceC::TF_Box, 0.045, 0.025);
    EXPECT_FALSE(oCtrl.IsInPlanTolerance());
    // On the rings the box stands as the surveyor faces: its 0.045 along runs up the dial, its 0.025 across sideways.
    GUI::ScreenControlC oRings;
    oCtrl.Describe(oRings);
    const std::vector<GUI::ShapeC>& aoShapes = oRings.oDrawing.oCanvas.GetShapes();
    const auto itBox = std::ranges::find_if(aoShapes, [](const GUI::ShapeC& oShape) {
        return oShape.eKind == GUI::ShapeC::SK_Polygon && oShape.oPen.oColour == GUI::COLOUR_GREEN;
    });
    ASSERT_NE(itBox, aoShapes.end());
    const double dWide = itBox->oPoints[2].dX - itBox->oPoints[0].dX,
                 dHigh = itBox->oPoints[2].dY - itBox->oPoints[0].dY;
    EXPECT_NEAR(dWide / dHigh, 0.025 / 0.045, 1e-9);
    // It is 0.04 back, more than a box 0.035 along allows either way.
    oCtrl.SetToleranceFigure(GuidanceC::TF_Box, 0.035, 0.035);
    EXPECT_FALSE(oCtrl.IsInPlanTolerance());
    oCtrl.SetBoxDifferences(10000.0, 10000.0);
    EXPECT_FALSE(oCtrl.IsInPlanTolerance());
    // Measured along a line it lies 0.01 along and 0.02 across, within the box, though facing north it is 0.04 back.
    oCtrl.SetBoxDifferences(0.01, -0.02);
    EXPECT_TRUE(oCtrl.IsInPlanTolerance());
    oCtrl.SetHeightLimits(true, 0.02, -0.01);
    EXPECT_FALSE(oCtrl.IsInHeightTolerance());
    // Typed the other way round, the limits still bound -0.02 to 0.01, and -0.012 lies within.
    oCtrl.SetHeightLimits(true, -0.02, 0.01);
    EXPECT_TRUE(oCtrl.IsInHeightTolerance());

    oCtrl.SetOrientation(GuidanceC::OR_Alignment);
    oCtrl.SetAlignmentDifferences(UNDEFINED, 1.25);
    EXPECT_EQ(Describe(oCtrl)["Right"], "1.250");
    // Looking back along the alignment, what lies to its right lies to the surveyor's left.
    oCtrl.SetReverseView(true);
    EXPECT_EQ(Describe(oCtrl)["Left"], "1.250");
    // Once the position is lost, the offset of the last one is no longer shown.
    oCtrl.SetMeasuredPosition(Point3DC());
    EXPECT_TRUE(IsUndefined(oCtrl.GetDifferences().dLeftRight));
}

TEST_F(GuidanceTest, TheArrowLeadsAlongWhereOnlyTheWayAlongIsGiven)
{
    // A layer is staked at a chainage and at whatever offset the pole has, here 3 m beside the design point's, 20.224 m
    // from it; the station lies well off to the side. Then an offset at any chainage: 3 m across is the way to go.
    QTF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetMeasurement(SDI::TPSMeasDataC());
    oCtrl.SetOrientation(GuidanceC::OR_Alignment);
    ASSERT_TRUE(oCtrl.SetAlignment(GMP::LineC(Point3DC(1000.0, 2000.0), Point3DC(1000.0, 2100.0))));
    oCtrl.SetDesignPoint(Point3DC(1004.0, 2020.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1001.0, 2040.0, 100.0));
    for (const auto& [dAlong, dAcross, szToGo] :
         {std::tuple(-20.0, UNDEFINED, "20.000\u00A0m to go"), std::tuple(UNDEFINED, 3.0, "3.000\u00A0m to go")}) {
        oCtrl.SetAlignmentDifferences(dAlong, dAcross);
        GUI::ScreenControlC oScreen;
        oCtrl.Describe(oScreen);
        const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
        EXPECT_TRUE(std::ranges::any_of(aoShapes, [&](const GUI::ShapeC& oShape) { return oShape.strText == szToGo; }))
            << szToGo;
    }
    EXPECT_EQ(Describe(oCtrl)["Right"], "3.000");
    oCtrl.SetAlignmentDifferences(-20.0, UNDEFINED);
    EXPECT_EQ(Describe(oCtrl)["Back"], "20.000");
}

TEST_F(GuidanceTest, TheDistanceToGoIsThatToThePegOnACurve)
{
    // On an arc of radius 50 about (1000, 2000) the peg stands 5 right of chainage 0 at (1055, 2000); the pole is at
    // chainage 10 on the arc, 3 right of it. The way back and across is 10 and 2, which would make 10.198 m; the peg
    // is 10.964 m away.
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetOrientation(GuidanceC::OR_Alignment);
    const double dAngle = 10.0 / 50.0;
    oCtrl.SetDesignPoint(Point3DC(1055.0, 2000.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1000.0 + 53.0 * std::cos(dAngle), 2000.0 + 53.0 * std::sin(dAngle), 100.0));
    oCtrl.SetAlignmentDifferences(-10.0, 2.0);

    const auto fnThreeDecimals = [](double dValue) {
        std::array<char, 32> acText{};
        std::snprintf(acText.data(), acText.size(), "%.3f", dValue);
        return std::string(acText.data());
    };
    const double dToPeg = std::hypot(55.0 - 53.0 * std::cos(dAngle), 53.0 * std::sin(dAngle));
    const std::string strExpected = fnThreeDecimals(dToPeg) + "\u00A0m to go";
    ASSERT_NE(strExpected, fnThreeDecimals(std::hypot(10.0, 2.0)) + "\u00A0m to go");
    GUI::ScreenControlC oScreen;
    oCtrl.Describe(oScreen);
    const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
    EXPECT_TRUE(std::ranges::any_of(aoShapes, [&](const GUI::ShapeC& oShape) { return oShape.strText == strExpected; }))
        << strExpected;
    EXPECT_EQ(Describe(oCtrl)["Distance to go"], fnThreeDecimals(dToPeg));
    EXPECT_EQ(Describe(oCtrl)["Back"], "10.000");
}

TEST_F(GuidanceTest, AViewToAPointThatIsMissingFacesNorthAndSaysSo)
{
    // The point lies 3 east and 4 north of the pole: facing north, 4 ahead and 3 right.
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetMeasuredPosition(Point3DC(1020.0, 2000.0, 100.0));
    oCtrl.SetDesignPoint(Point3DC(1023.0, 2004.0, 100.0));
    const std::tuple<GuidanceC::OrientationT, std::string> aCases[] = {
        {GuidanceC::OR_LastPoint, "North, no last point yet"}, {GuidanceC::OR_Point, "North, no point to face"}};
    for (const auto& [eOrientation, strFacing] : aCases) {
        SCOPED_TRACE(eOrientation);
        oCtrl.SetOrientation(eOrientation);
        oCtrl.SetOrientationPoint(Point3DC(), "");
        EXPECT_EQ(Describe(oCtrl)["Facing"], strFacing);
        EXPECT_EQ(Describe(oCtrl)["Forward"], "4.000");
        EXPECT_EQ(Describe(oCtrl)["Right"], "3.000");
        // Once there is one, it is faced: from due west of the pole, the point is 3 back and 4 right.
        oCtrl.SetOrientationPoint(Point3DC(900.0, 2000.0), "W");
        EXPECT_EQ(Describe(oCtrl)["Facing"], "Point W");
        EXPECT_EQ(Describe(oCtrl)["Back"], "3.000");
        EXPECT_EQ(Describe(oCtrl)["Right"], "4.000");
    }
}

TEST_F(GuidanceTest, TheArrowPointsTheWayToGo)
{
    // Facing north, the point lies 3 east and 4 north: the arrow points along (0.6, 0.8) on the ground, which on the
    // screen, whose y runs down, is (0.6, -0.8) from the dial's centre (128, 176) of radius 116; to its right lies
    // (0.8, 0.6).
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetMeasuredPosition(Point3DC(1020.0, 2000.0, 100.0));
    oCtrl.SetDesignPoint(Point3DC(1023.0, 2004.0, 100.0));
    oCtrl.SetOrientation(GuidanceC::OR_North);
    GUI::ScreenControlC oScreen;
    oCtrl.Describe(oScreen);
    const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
    // The polygon of seven corners; the one of three above the dial marks what lies ahead.
    const auto itArrow = std::ranges::find_if(aoShapes, [](const GUI::ShapeC& oShape) {
        return oShape.eKind == GUI::ShapeC::SK_Polygon && oShape.oPoints.size() == 7;
    });
    ASSERT_NE(itArrow, aoShapes.end());
    // The outline along and across the arrow, as fractions of the radius: the tip, a barb, and the end of the shaft.
    const std::tuple<std::size_t, double, double> aCorners[] = {{0, 0.86, 0.0}, {1, 0.24, 0.46}, {4, -0.74, -0.18}};
    for (const auto& [nCorner, dAlong, dAcross] : aCorners) {
        SCOPED_TRACE(nCorner);
        EXPECT_NEAR(itArrow->oPoints[nCorner].dX, 128.0 + 116.0 * (dAlong * 0.6 + dAcross * 0.8), 1e-9);
        EXPECT_NEAR(itArrow->oPoints[nCorner].dY, 176.0 + 116.0 * (-dAlong * 0.8 + dAcross * 0.6), 1e-9);
    }
}

TEST_F(GuidanceTest, TheNorthBadgeKeepsClearOfTheHeightBar)
{
    // Facing a point due west, north lies to the right of the dial, on the side of the height bar: at the rim the
    // badge, of radius 11 about x = 128 + 115, would touch the bar's mark of radius 8 at x = 262.
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetMeasuredPosition(Point3DC(1020.0, 2000.0, 100.0));
    oCtrl.SetDesignPoint(Point3DC(1019.9, 2000.0, 100.0));
    oCtrl.SetOrientationPoint(Point3DC(900.0, 2000.0), "W");
    oCtrl.SetOrientation(GuidanceC::OR_Point);
    GUI::ScreenControlC oScreen;
    oCtrl.Describe(oScreen);
    const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
    const auto itBadge = std::ranges::find_if(aoShapes, [](const GUI::ShapeC& oShape) {
        return oShape.eKind == GUI::ShapeC::SK_Circle && oShape.oFill == GUI::COLOUR_RED;
    });
    ASSERT_NE(itBadge, aoShapes.end());
    EXPECT_GT(itBadge->oPoints.front().dX, 128.0);
    EXPECT_LE(itBadge->oPoints.front().dX + itBadge->dSize, 262.0 - 8.0 - 4.0);
    EXPECT_NEAR(itBadge->oPoints.front().dY, 176.0, 1e-9);
}

TEST_F(GuidanceTest, TheOuterRingHoldsThePoleAndTheToleranceDrawn)
{
    // The pole stands 0.01 from the point, which a ring of 0.05 holds. A circle of 0.045 fits within it too, and one of
    // 0.2 within 0.25; a box of 0.045 by 0.025 reaches 0.0515 at its corners; a limit that is switched off takes none.
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetDesignPoint(Point3DC(1000.0, 2000.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(1000.006, 2000.008, 100.0));
    const std::tuple<GuidanceC::ToleranceFigureT, double, double, std::string> aCases[] = {
        {GuidanceC::TF_Circle, 0.045, 0.0, "0.050"},
        {GuidanceC::TF_Circle, 0.2, 0.0, "0.250"},
        {GuidanceC::TF_Box, 0.045, 0.025, "0.100"},
        {GuidanceC::TF_None, 0.3, 0.3, "0.050"}};
    for (const auto& [eFigure, dFirst, dSecond, strRing] : aCases) {
        oCtrl.SetToleranceFigure(eFigure, dFirst, dSecond);
        GUI::ScreenControlC oScreen;
        oCtrl.Describe(oScreen);
        const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
        const std::string strExpected = "Outer ring " + strRing + "\u00A0m";
        EXPECT_TRUE(std::ranges::any_of(aoShapes, [&](const GUI::ShapeC& oShape) {
            return oShape.strText == strExpected;
        })) << strExpected;
    }
}

/// The height bar, 116 either side of y = 176, spans 0.1 either way or twice the wider limit; the mark is the tip,
/// above the middle where it stands above the design, at the bar's end beyond it, green within the limits.
TEST_F(GuidanceTest, TheHeightBarMarksTheTipAgainstTheDesignHeight)
{
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetDesignPoint(Point3DC(1000.0, 2000.0, 100.0));
    const auto fnMark = [&](double dTip) {
        oCtrl.SetMeasuredPosition(Point3DC(1000.02, 2000.0, dTip));
        GUI::ScreenControlC oScreen;
        oCtrl.Describe(oScreen);
        const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
        const auto itMark = std::ranges::find_if(aoShapes, [](const GUI::ShapeC& oShape) {
            return oShape.eKind == GUI::ShapeC::SK_Circle && oShape.dSize == 8.0 && oShape.oPoints.front().dX == 262.0;
        });
        return itMark == aoShapes.end() ? std::pair(0.0, GUI::COLOUR_NONE)
                                        : std::pair(itMark->oPoints.front().dY, itMark->oFill);
    };
    EXPECT_NEAR(fnMark(100.012).first, 176.0 - 0.12 * 116.0, 1e-9);
    EXPECT_NEAR(fnMark(99.5).first, 176.0 + 116.0, 1e-9);
    // Limits of -0.05 and -0.1 make the bar 0.2 either way; the tip 0.012 above lies outside them.
    oCtrl.SetHeightLimits(true, -0.05, -0.1);
    EXPECT_NEAR(fnMark(100.012).first, 176.0 - 0.06 * 116.0, 1e-9);
    EXPECT_EQ(fnMark(100.012).second, GUI::COLOUR_BLUE);
    oCtrl.SetHeightLimits(true, 0.01, -0.03);
    EXPECT_NEAR(fnMark(100.012).first, 176.0 - 0.12 * 116.0, 1e-9);
    EXPECT_EQ(fnMark(100.012).second, GUI::COLOUR_GREEN);
    // The band of the limits runs from 0.03 above the middle to 0.01 below it.
    GUI::ScreenControlC oScreen;
    oCtrl.Describe(oScreen);
    const std::vector<GUI::ShapeC>& aoShapes = oScreen.oDrawing.oCanvas.GetShapes();
    const auto itBand = std::ranges::find(aoShapes, GUI::COLOUR_GREEN.WithAlpha(110), &GUI::ShapeC::oFill);
    ASSERT_NE(itBand, aoShapes.end());
    const auto [itTop, itBottom] = std::ranges::minmax_element(itBand->oPoints, {}, &GUI::PixelC::dY);
    EXPECT_NEAR(itTop->dY, 176.0 - 0.3 * 116.0, 1e-9);
    EXPECT_NEAR(itBottom->dY, 176.0 + 0.1 * 116.0, 1e-9);
}

TEST_F(GuidanceTest, ADifferenceThatEqualsItsLimitIsWithinIt)
{
    // Far out in the grid the subtraction leaves 0.0500000002 of what is 0.05 on paper.
    QGF::BullsEyeDrawCtrlC oCtrl;
    oCtrl.SetDesignPoint(Point3DC(5000000.0, 2000000.0, 100.0));
    oCtrl.SetMeasuredPosition(Point3DC(5000000.03, 2000000.04, 100.02));
    oCtrl.SetToleranceFigure(GuidanceC::TF_Circle, 0.05);
    EXPECT_TRUE(oCtrl.IsInPlanTolerance());
    oCtrl.SetToleranceFigure(GuidanceC::TF_Circle, 0.0499);
    EXPECT_FALSE(oCtrl.IsInPlanTolerance());
    oCtrl.SetHeightLimits(true, 0.02, -0.02);
    EXPECT_TRUE(oCtrl.IsInHeightTolerance());
}

TEST(ApproachBeep, QuickensAsThePoleNearsAndSlowsAsItLeaves)
{
    // Once a second at the start of the approach, every 143 ms at its end.
    QAF::ApproachBeepC oBeep;
    const StringC strSound(QAF::ApproachBeepC::SOUND);
    for (const auto& [nPercent, nInterval] : {std::pair(0, 1000), {100, 143}, {0, 1000}}) {
        oBeep.Sound(nPercent);
        EXPECT_EQ(UTL::SoundC::GetInterval(strSound), nInterval) << nPercent;
    }
    // Stopped as the pole leaves the range, it sounds again when the pole comes back at the same distance.
    EXPECT_TRUE(oBeep.Stop());
    EXPECT_EQ(UTL::SoundC::GetInterval(strSound), UTL::SoundC::STOP);
    EXPECT_FALSE(oBeep.Stop());
    oBeep.Sound(0);
    EXPECT_EQ(UTL::SoundC::GetInterval(strSound), 1000);
}

TEST(GuidanceSides, OnlyWhatPrintsBelowZeroTakesTheNegativeWord)
{
    // Three decimals: -0.0004 prints as zero and has no side.
    for (const auto& [dValue, bNegative] :
         {std::pair(-0.0006, true), {-0.0004, false}, {-0.0, false}, {0.2, false}, {UNDEFINED, false}})
        EXPECT_EQ(QAF::IsShownNegative(UTL::Q_Distance, dValue), bNegative) << dValue;
}

} // namespace
