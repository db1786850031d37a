#include "Corner.hpp"
#include "MAT_Angle.hpp"
#include "QPX_Reference.hpp"
#include "UTL_Verify.hpp"

#include <gtest/gtest.h>

namespace QPX {
namespace {

using GMP::Point3DC;
using MAT::PI;

testing::AssertionResult IsNear(const Point3DC& oPoint, double dX, double dY, double dTolerance = 0.0005)
{
    if (std::hypot(oPoint.GetX() - dX, oPoint.GetY() - dY) <= dTolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "(" << oPoint.GetX() << ", " << oPoint.GetY() << ")";
}

GMP::CircularArcC MakeArc(const Point3DC& oFrom, const Point3DC& oTo, double dRadius, bool bClockwise)
{
    GMP::CircularArcC oArc;
    EXPECT_EQ(oArc.Create(oFrom, oTo, dRadius, bClockwise), GMP::GMP_OK);
    return oArc;
}

/// From chainage 100: north from (0, 0) to (0, 100), then a clockwise quarter of radius 50 to (50, 150); with side
/// −1 its mirror image, turning left to (−50, 150).
QpxReference2DC MakeLineAndArc(double dSide = 1.0)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 100});
    const GMP::CircularArcC oArc = MakeArc({0, 100}, {50 * dSide, 150}, 50, dSide > 0);
    EXPECT_EQ(oReference.AddSegment(&oLine), 0);
    EXPECT_EQ(oReference.AddSegment(&oArc), 0);
    oReference.SetStartChainage(100);
    oReference.CreateExtensions();
    return oReference;
}

TEST(Reference, ChainageAndOffsetBothWays)
{
    QpxReference2DC oReference = MakeLineAndArc();
    EXPECT_NEAR(oReference.GetLength(), 100 + 25 * PI, 1e-9);
    EXPECT_NEAR(oReference.GetEndChainage(), 278.540, 0.0005);
    // The element at each chainage, and the chainage where it begins: at the end the arc from 200.
    for (const auto& [dChainage, usElement, dBegins] :
         {std::tuple{100.0, 0, 100.0}, {150.0, 0, 100.0}, {200.0, 1, 200.0}, {oReference.GetEndChainage(), 1, 200.0}}) {
        std::uint16_t usIndex = 99;
        double dStart = 0;
        ASSERT_NE(oReference.GetSegmentAtChainage(dChainage, &usIndex, &dStart), nullptr) << dChainage;
        EXPECT_EQ(usIndex, usElement) << dChainage;
        EXPECT_NEAR(dStart, dBegins, 1e-9) << dChainage;
    }

    // A quarter of the way round the arc is π/4 of its turn; 2 m right is towards the centre (50, 100).
    Point3DC oPoint;
    ASSERT_EQ(oReference.ComputePoint(100 + 100 + 12.5 * PI, 2, oPoint), 0);
    EXPECT_TRUE(IsNear(oPoint, 50 - 48 / std::sqrt(2.0), 100 + 48 / std::sqrt(2.0), 1e-6));
    EXPECT_TRUE(IsNear(oPoint, 16.059, 133.941));
    EXPECT_EQ(oReference.GetDesignPoint().m_eType, DPT_POC);

    struct CaseC {
        Point3DC oPosition;
        double dChainage;
        double dOffset;
        std::uint32_t eType;
    };
    for (const CaseC& oCase : {CaseC{{-3, 40}, 140, -3, DPT_POT}, CaseC{{1, -5}, 95, 1, DPT_EXT},
                               CaseC{{60, 155}, 278.540 + 10, -5, DPT_EXT}}) {
        double dAlong = 0;
        double dOffset = 0;
        Point3DC oFoot;
        ASSERT_EQ(oReference.ProjectPoint(oCase.oPosition, oFoot, &dAlong, &dOffset, 0.0), 0);
        EXPECT_NEAR(dAlong + oReference.GetStartChainage(), oCase.dChainage, 0.0005);
        EXPECT_NEAR(oReference.GetBasePoint().m_dChainage, oCase.dChainage, 0.0005);
        EXPECT_NEAR(dOffset, oCase.dOffset, 1e-9);
        EXPECT_EQ(oReference.GetBasePoint().m_eType, oCase.eType);
    }
    // A position without a plan place, after one on the arc's extension, keeps nothing of that foot: it stands at
    // the start chainage, 100, as the chainage counted from the start with nothing along.
    Point3DC oFoot;
    double dAlong = 0;
    EXPECT_NE(oReference.ProjectPoint(Point3DC(), oFoot, &dAlong, nullptr, 0.0), 0);
    EXPECT_EQ(oReference.GetBasePoint().m_dChainage, 100);
    EXPECT_EQ(oReference.GetBasePoint().m_eType, DPT_Undefined);
}

TEST(Reference, OutsideACornerBeforeAShortLastElementIsOutOfRange)
{
    // North 100 m, then east only 0.5 m. At (−0.3, 105), outside the corner, the position is past the first
    // element, before the second, and 0.8 m behind the end, less than the end extension's 1 m: on none of them.
    QpxReference2DC oReference = TEST::MakeCorner(1.0, 0.5);
    Point3DC oFoot;
    EXPECT_EQ(oReference.ProjectPoint(Point3DC(-0.3, 105), oFoot, nullptr, nullptr, 0.0), GMP::GMP_OutOfRange);
}

TEST(Reference, APositionTakesTheNearestElementOrExtension)
{
    // Up, across and down, from chainage 500, turning right, and mirrored, turning left. Below the start both
    // extensions run south, 3 m and 13 m away. Inside the U, 8 m from the up side and 5 m from the across side, the
    // down side is nearest, 2 m off, at 525: on either turn, so also where every offset is to the left.
    for (const double dSide : {1.0, -1.0}) {
        SCOPED_TRACE(dSide);
        QpxReference2DC oReference(RK_Polyline2D, false);
        for (const auto& [oFrom, oTo] : {std::pair<Point3DC, Point3DC>{{0, 0}, {0, 10}},
                                         {{0, 10}, {10 * dSide, 10}},
                                         {{10 * dSide, 10}, {10 * dSide, 0}}}) {
            const GMP::LineC oLine(oFrom, oTo);
            oReference.AddSegment(&oLine);
        }
        oReference.SetStartChainage(500);
        oReference.CreateExtensions();
        for (const auto& [oPosition, dChainage, dOffsetThere, poSegment] :
             {std::tuple{Point3DC(-3 * dSide, -20), 480.0, -3 * dSide,
                         static_cast<const GMP::SegmentC*>(&oReference.GetBeginExtension())},
              {Point3DC(8 * dSide, 5), 525.0, 2 * dSide, oReference.GetSegment(2)}}) {
            double dAlong = 0;
            double dOffset = 0;
            Point3DC oFoot;
            ASSERT_EQ(oReference.ProjectPoint(oPosition, oFoot, &dAlong, &dOffset, 0.0), 0);
            EXPECT_NEAR(oReference.GetBasePoint().m_dChainage, dChainage, 1e-9);
            EXPECT_NEAR(dOffset, dOffsetThere, 1e-9);
            EXPECT_EQ(oReference.GetBasePoint().m_poSegment, poSegment);
        }
    }
}

TEST(Reference, KindsAtVerticesEndsAndExtensions)
{
    QpxReference2DC oReference = MakeLineAndArc();
    struct CaseC {
        double dChainage;
        std::uint32_t eType;
        std::uint16_t usIndex;
        double dX;
        double dY;
    };
    for (const CaseC& oCase :
         {CaseC{100.00005, DPT_BOP, 0, 2, 0}, CaseC{99, DPT_EXT, 0, 2, -1}, CaseC{150, DPT_POT, 0, 2, 50},
          CaseC{200, DPT_PC, 1, 2, 100}, CaseC{100 + 100 + 25 * PI, DPT_EOP, 1, 50, 148},
          CaseC{100 + 101 + 25 * PI, DPT_EXT, 0, 51, 148}}) {
        SCOPED_TRACE(oCase.dChainage);
        Point3DC oPoint;
        ASSERT_EQ(oReference.ComputePoint(oCase.dChainage, 2, oPoint), 0);
        EXPECT_EQ(oReference.GetDesignPoint().m_eType, oCase.eType);
        EXPECT_EQ(oReference.GetDesignPoint().m_nSegmentIndex, oCase.usIndex);
        EXPECT_TRUE(IsNear(oPoint, oCase.dX, oCase.dY, 1e-6));
    }
    std::uint16_t usIndex = 9;
    double dStart = 0;
    EXPECT_EQ(oReference.GetSegmentAtChainage(200, &usIndex, &dStart), oReference.GetSegment(1));
    EXPECT_EQ(usIndex, 1);
    EXPECT_EQ(dStart, 200);
    EXPECT_EQ(oReference.GetSegmentAtChainage(99, &usIndex, &dStart), nullptr);

    EXPECT_NEAR(oReference.GetBeginExtension().GetLength(), 1.0, 1e-12);
    EXPECT_TRUE(IsNear(oReference.GetBeginExtension().GetToPoint(), 0, 0, 1e-12));
    EXPECT_TRUE(IsNear(oReference.GetEndExtension().GetFromPoint(), 50, 150, 1e-9));
    EXPECT_NEAR(MAT::AngleDifference(oReference.GetDirection(oReference.GetSegment(1), false), PI / 2), 0, 1e-12);
}

TEST(Reference, ATransitionsVerticesHaveNoKindAndItsEndsTheirRadii)
{
    // Out of a transition from radius 100 to none into a straight, 20 m on: the vertex is computed, it is no end
    // of an arc. A transition from none to radius 100 has no radius at its start and 100 at its end.
    QpxReference2DC oSpiralled(RK_Polyline2D, false);
    GMP::ClothoidC oExit;
    ASSERT_EQ(oExit.Create({0, 0}, 0, 100, UNDEFINED, 20, true), GMP::GMP_OK);
    ASSERT_EQ(oSpiralled.AddSegment(&oExit), 0);
    const double dOut = oSpiralled.GetDirection(&oExit, false);
    const Point3DC& oJoint = oExit.GetToPoint();
    const GMP::LineC oStraight(oJoint, {oJoint.GetX() + 10 * std::sin(dOut), oJoint.GetY() + 10 * std::cos(dOut)});
    ASSERT_EQ(oSpiralled.AddSegment(&oStraight), 0);
    oSpiralled.CreateExtensions();
    Point3DC oAtJoint;
    ASSERT_EQ(oSpiralled.ComputePoint(20, 0, oAtJoint), 0);
    EXPECT_EQ(oSpiralled.GetDesignPoint().m_eType, DPT_Invalid);
    EXPECT_EQ(oSpiralled.GetDesignPoint().m_nSegmentIndex, 1);
    GMP::ClothoidC oEntry;
    ASSERT_EQ(oEntry.Create({0, 0}, 0, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    // Out of a 10 m straight into that transition: the vertex starts the transition, it is no angle point.
    QpxReference2DC oIntoSpiral(RK_Polyline2D, false);
    const GMP::LineC oLead({0, -10}, {0, 0});
    ASSERT_EQ(oIntoSpiral.AddSegment(&oLead), 0);
    ASSERT_EQ(oIntoSpiral.AddSegment(&oEntry), 0);
    oIntoSpiral.CreateExtensions();
    ASSERT_EQ(oIntoSpiral.ComputePoint(10, 0, oAtJoint), 0);
    EXPECT_EQ(oIntoSpiral.GetDesignPoint().m_eType, DPT_Invalid);
    EXPECT_EQ(oIntoSpiral.GetDesignPoint().m_nSegmentIndex, 1);
    // Out of a clockwise quarter of radius 100 into a transition on to none: the vertex ends the arc, but no
    // straight follows, so it is no end of a curve either.
    QpxReference2DC oArcIntoSpiral(RK_Polyline2D, false);
    const GMP::CircularArcC oQuarter = MakeArc({0, 0}, {100, 100}, 100, true);
    GMP::ClothoidC oOut;
    ASSERT_EQ(oOut.Create(oQuarter.GetToPoint(), oQuarter.GetEndDirection(), 100, UNDEFINED, 20, true), GMP::GMP_OK);
    ASSERT_EQ(oArcIntoSpiral.AddSegment(&oQuarter), 0);
    ASSERT_EQ(oArcIntoSpiral.AddSegment(&oOut), 0);
    oArcIntoSpiral.CreateExtensions();
    ASSERT_EQ(oArcIntoSpiral.ComputePoint(50 * PI, 0, oAtJoint), 0);
    EXPECT_EQ(oArcIntoSpiral.GetDesignPoint().m_eType, DPT_Invalid);
    EXPECT_EQ(oArcIntoSpiral.GetDesignPoint().m_nSegmentIndex, 1);
    double dRadius = -1;
    EXPECT_FALSE(oSpiralled.GetRadius(&oEntry, &dRadius, nullptr, false));
    EXPECT_EQ(dRadius, 0);
    EXPECT_TRUE(oSpiralled.GetRadius(&oEntry, &dRadius, nullptr, true));
    EXPECT_NEAR(dRadius, 100, 1e-9);
    // The transition out of the arc, the other way round: radius 100 at its start, none where it ends.
    EXPECT_TRUE(oSpiralled.GetRadius(&oOut, &dRadius, nullptr, false));
    EXPECT_NEAR(dRadius, 100, 1e-9);
    EXPECT_FALSE(oSpiralled.GetRadius(&oOut, &dRadius, nullptr, true));
    EXPECT_EQ(dRadius, 0);
    // A transition between radii 200 and 100 has one at each end.
    GMP::ClothoidC oPartial;
    ASSERT_EQ(oPartial.Create({0, 0}, 0, 200, 100, 30, true), GMP::GMP_OK);
    for (const auto& [bAtEnd, dThere] : {std::pair{false, 200.0}, {true, 100.0}}) {
        EXPECT_TRUE(oSpiralled.GetRadius(&oPartial, &dRadius, nullptr, bAtEnd));
        EXPECT_NEAR(dRadius, dThere, 1e-9) << bAtEnd;
    }
}

TEST(Reference, AnOffsetThatReachesTheCentre)
{
    // The arc turning right, then turning left: 50 m to the inside of its turn is its centre, (±50, 100).
    for (const double dSide : {1.0, -1.0}) {
        SCOPED_TRACE(dSide);
        QpxReference2DC oReference = MakeLineAndArc(dSide);
        Point3DC oPoint;
        EXPECT_EQ(oReference.ComputePoint(239.270, 50 * dSide, oPoint), 1);
        EXPECT_EQ(oReference.GetDesignPoint().m_eError, DPE_CurveOffsetRadius);
        EXPECT_EQ(oReference.GetDesignPoint().m_eType, DPT_Invalid);
        ASSERT_EQ(oReference.ComputePoint(239.270, -50 * dSide, oPoint), 0);

        // At the curve's start the point moves to the end of the line, which carries it.
        ASSERT_EQ(oReference.ComputePoint(200, 50 * dSide, oPoint), 0);
        EXPECT_EQ(oReference.GetDesignPoint().m_eType, DPT_PCB);
        EXPECT_EQ(oReference.GetDesignPoint().m_nSegmentIndex, 0);
        EXPECT_TRUE(IsNear(oPoint, 50 * dSide, 100, 1e-9));
        EXPECT_NEAR(dSide * (dSide > 0 ? oReference.GetMaxOffset() : oReference.GetMinOffset()), 49.9999, 1e-9);
        EXPECT_EQ(dSide * (dSide > 0 ? oReference.GetMinOffset() : oReference.GetMaxOffset()), -2000);
    }

    // An arc first: its start moves onto the begin extension, on the start tangent.
    QpxReference2DC oArcFirst(RK_Polyline2D, false);
    const GMP::CircularArcC oArc = MakeArc({0, 0}, {5, 5}, 5, true);
    oArcFirst.AddSegment(&oArc);
    oArcFirst.CreateExtensions();
    Point3DC oPoint;
    ASSERT_EQ(oArcFirst.ComputePoint(0, 6, oPoint), 0);
    EXPECT_EQ(oArcFirst.GetDesignPoint().m_eType, DPT_BOPX);
    EXPECT_TRUE(IsNear(oPoint, 6, 0, 1e-9));
    // The same from chainage 500: the point stays 6 m right of the start.
    QpxReference2DC oArcFirstLater(oArcFirst);
    oArcFirstLater.SetStartChainage(500);
    ASSERT_EQ(oArcFirstLater.ComputePoint(500, 6, oPoint), 0);
    EXPECT_EQ(oArcFirstLater.GetDesignPoint().m_eType, DPT_BOPX);
    EXPECT_TRUE(IsNear(oPoint, 6, 0, 1e-9));
    // Its end, reached after a quarter of radius 5 heading east, moves onto the end extension: 6 m right of (5, 5)
    // is (5, −1), at the very start of the extension.
    ASSERT_EQ(oArcFirst.ComputePoint(2.5 * PI, 6, oPoint), 0);
    EXPECT_EQ(oArcFirst.GetDesignPoint().m_eType, DPT_EOPX);
    EXPECT_TRUE(IsNear(oPoint, 5, -1, 1e-9));

    // A clockwise quarter of radius 100 about (100, 0) into one of radius 50 about (100, 50), at chainage 50π: 50 m
    // to the right there reaches only the second's centre, and the end of the first carries it; 100 m reaches both.
    QpxReference2DC oCompound(RK_Polyline2D, false);
    const GMP::CircularArcC oWide = MakeArc({0, 0}, {100, 100}, 100, true);
    const GMP::CircularArcC oTight = MakeArc({100, 100}, {150, 50}, 50, true);
    oCompound.AddSegment(&oWide);
    oCompound.AddSegment(&oTight);
    oCompound.CreateExtensions();
    ASSERT_EQ(oCompound.ComputePoint(50 * PI, 50, oPoint), 0);
    EXPECT_EQ(oCompound.GetDesignPoint().m_eType, DPT_PCB);
    EXPECT_EQ(oCompound.GetDesignPoint().m_nSegmentIndex, 0);
    EXPECT_TRUE(IsNear(oPoint, 100, 50, 1e-6));
    EXPECT_EQ(oCompound.ComputePoint(50 * PI, 100, oPoint), 1);
    EXPECT_EQ(oCompound.GetDesignPoint().m_eError, DPE_CurveOffsetRadius);
}

TEST(Reference, BuildsFromAPolylineAndCompares)
{
    GMP::Polyline2DC oStored;
    oStored.AddSegment(GMP::LineC({0, 0, 0}, {0, 50, 0}));
    oStored.AddSegment(GMP::LineC({0, 50, 0}, {0, 50.00005, 0}));
    oStored.AddSegment(MakeArc({0, 50.00005, 0}, {20, 70, 0.0002}, 20, true));
    QpxReference2DC oReference(RK_Polyline2D, false);
    ASSERT_EQ(oReference.SetFromPolyline(&oStored, {}, false), 0);
    EXPECT_EQ(oReference.GetSegmentCount(), 2);
    EXPECT_EQ(oReference.GetSkippedSegmentCount(), 1);
    EXPECT_TRUE(oReference.Is3D());
    QpxGapInfo oGap;
    oReference.FindGap(TOLERANCE, oGap);
    EXPECT_FALSE(oGap.bFound);
    oReference.CheckClosure(TOLERANCE, oGap);
    EXPECT_TRUE(oGap.bFound);
    // Open between the last element's end (20, 70) and the start (0, 0), after the last element.
    EXPECT_EQ(oGap.usSegmentIndex, 1);
    EXPECT_NEAR(oGap.dWidth, std::hypot(20.0, 70.0), 1e-9);
    EXPECT_EQ(oReference.CompareWithPolyline(&oStored, {}), CR_Same);

    GMP::Polyline2DC oShorter;
    oShorter.AddSegment(GMP::LineC({0, 0, 0}, {0, 50, 0}));
    EXPECT_EQ(oReference.CompareWithPolyline(&oShorter, {}), CR_Prefix);
    GMP::Polyline2DC oOtherWay;
    oOtherWay.AddSegment(GMP::LineC({0, 0, 0}, {0, 50, 0}));
    oOtherWay.AddSegment(MakeArc({0, 50}, {20, 70}, 20, false));
    EXPECT_EQ(oReference.CompareWithPolyline(&oOtherWay, {}), CR_Different);
    // The other way round about the same centre, through the same ends: three quarters of a circle, not one.
    GMP::CircularArcC oLongArc;
    ASSERT_EQ(oLongArc.Create({0, 50}, {20, 70}, {20, 50}, false, TOLERANCE), GMP::GMP_OK);
    GMP::Polyline2DC oLongWay = oShorter;
    oLongWay.AddSegment(oLongArc);
    EXPECT_EQ(oReference.CompareWithPolyline(&oLongWay, {}), CR_Different);
    GMP::Polyline2DC oOtherRadius;
    oOtherRadius.AddSegment(GMP::LineC({0, 0, 0}, {0, 50, 0}));
    oOtherRadius.AddSegment(MakeArc({0, 50}, {20, 70}, 30, true));
    EXPECT_EQ(oReference.CompareWithPolyline(&oOtherRadius, {}), CR_Different);
    GMP::Area2DC oArea;
    EXPECT_EQ(oReference.CompareWithPolyline(&oArea, {}), CR_Different);

    oStored.AddSegment(GMP::LineC({20, 70}, {40, 70}));
    EXPECT_EQ(oReference.CompareWithPolyline(&oStored, {}), CR_Different);
    // Built again from a line with no empty element, it is the same as that line, not only its start.
    ASSERT_EQ(oReference.SetFromPolyline(&oShorter, {}, false), 0);
    EXPECT_EQ(oReference.GetSkippedSegmentCount(), 0);
    EXPECT_EQ(oReference.CompareWithPolyline(&oShorter, {}), CR_Same);

    // A profile closes on its heights alone: from H 10 to H 9, it is open by 1 m.
    QpxReference2DC oProfile(RK_Polyline2D, true);
    const GMP::LineC oUp({0, 10}, {50, 12});
    const GMP::LineC oDown({50, 12}, {100, 9});
    ASSERT_EQ(oProfile.AddSegment(&oUp), 0);
    ASSERT_EQ(oProfile.AddSegment(&oDown), 0);
    oProfile.CheckClosure(TOLERANCE, oGap);
    EXPECT_TRUE(oGap.bFound);
    EXPECT_NEAR(oGap.dWidth, 1, 1e-9);

    // A transition curve is the same by its radii and length: from the tangent to radius 100 over 20 m.
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create({10, 5}, 0.3, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    GMP::Polyline2DC oWithSpiral;
    oWithSpiral.AddSegment(oSpiral);
    QpxReference2DC oSpiralled(RK_Polyline2D, false);
    ASSERT_EQ(oSpiralled.SetFromPolyline(&oWithSpiral, {}, false), 0);
    EXPECT_EQ(oSpiralled.CompareWithPolyline(&oWithSpiral, {}), CR_Same);
    EXPECT_FALSE(oSpiralled.HasBlossElement());
    GMP::BlossC oBloss;
    ASSERT_EQ(oBloss.Create(oSpiral.GetToPoint(), 0.8, 100, UNDEFINED, 30, true), GMP::GMP_OK);
    EXPECT_EQ(oSpiralled.AddSegment(&oBloss), 0);
    EXPECT_TRUE(oSpiralled.HasBlossElement());
}

TEST(Reference, ASecondSearchFindsTheGapRightAtItsElement)
{
    // North 10 m three times, each a metre east of the one before: gaps before the second and the third element.
    // Searching again from the element after the first gap finds the second, right there.
    GMP::Polyline2DC oStaggered;
    for (const double dX : {0.0, 1.0, 2.0})
        oStaggered.AddSegment(GMP::LineC({dX, 10 * dX}, {dX, 10 * dX + 10}));
    QpxReference2DC oReference(RK_Polyline2D, false);
    ASSERT_EQ(oReference.SetFromPolyline(&oStaggered, {}, false), 0);
    QpxGapInfo oGap;
    oReference.FindGap(TOLERANCE, oGap);
    ASSERT_TRUE(oGap.bFound);
    EXPECT_EQ(oGap.usSegmentIndex, 1);
    oReference.FindGap(TOLERANCE, oGap, 2);
    ASSERT_TRUE(oGap.bFound);
    EXPECT_EQ(oGap.usSegmentIndex, 2);
    EXPECT_NEAR(oGap.dWidth, 1, 1e-9);
}

TEST(Reference, AProfileOfOneLevelGradeIsClosed)
{
    // A profile closes on its heights alone, so one level grade closes it; a profile of none is not closed.
    QpxReference2DC oLevel(RK_Polyline2D, true);
    QpxGapInfo oGap;
    oLevel.CheckClosure(TOLERANCE, oGap);
    EXPECT_TRUE(oGap.bFound);
    const GMP::LineC oFlat({0, 10}, {100, 10});
    ASSERT_EQ(oLevel.AddSegment(&oFlat), 0);
    oLevel.CheckClosure(TOLERANCE, oGap);
    EXPECT_FALSE(oGap.bFound);
}

TEST(Reference, ATransitionCurveTurningTheOtherWayBetweenTheSameEndsIsNotTheSame)
{
    // From the tangent to radius 100 over 20 m, to the right; and between the same ends, over the same length, to
    // the left: the start radius and the length agree, the signed end radius does not.
    GMP::ClothoidC oRight;
    ASSERT_EQ(oRight.Create({10, 5}, 0.3, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    GMP::ClothoidC oLeft;
    ASSERT_EQ(oLeft.Create({10, 5}, oRight.GetToPoint(), UNDEFINED, 100, 20, false), GMP::GMP_OK);
    GMP::Polyline2DC oStoredRight;
    oStoredRight.AddSegment(oRight);
    GMP::Polyline2DC oStoredLeft;
    oStoredLeft.AddSegment(oLeft);
    QpxReference2DC oReference(RK_Polyline2D, false);
    ASSERT_EQ(oReference.SetFromPolyline(&oStoredRight, {}, false), 0);
    EXPECT_EQ(oReference.CompareWithPolyline(&oStoredRight, {}), CR_Same);
    EXPECT_EQ(oReference.CompareWithPolyline(&oStoredLeft, {}), CR_Different);
}

TEST(Reference, GivenAnotherLineItKeepsNoneOfItsOwnLeftOutElements)
{
    // North 50 m with a step of 0.05 mm after it, which is left out; then the same 50 m alone. The first, given the
    // second by assignment or by a copy, is the same as the second line: its count went with its elements.
    GMP::Polyline2DC oStepped;
    oStepped.AddSegment(GMP::LineC({0, 0}, {0, 50}));
    oStepped.AddSegment(GMP::LineC({0, 50}, {0, 50.00005}));
    GMP::Polyline2DC oPlain;
    oPlain.AddSegment(GMP::LineC({0, 0}, {0, 50}));
    QpxReference2DC oWithStep(RK_Polyline2D, false);
    ASSERT_EQ(oWithStep.SetFromPolyline(&oStepped, {}, false), 0);
    ASSERT_EQ(oWithStep.GetSkippedSegmentCount(), 1);
    QpxReference2DC oClean(RK_Polyline2D, false);
    ASSERT_EQ(oClean.SetFromPolyline(&oPlain, {}, false), 0);
    QpxReference2DC oAssigned = oWithStep;
    oAssigned = oClean;
    EXPECT_EQ(oAssigned.CompareWithPolyline(&oPlain, {}), CR_Same);
    QpxReference2DC oCopied = oWithStep;
    ASSERT_EQ(oCopied.CopyReference(&oClean, true), 0);
    EXPECT_EQ(oCopied.CompareWithPolyline(&oPlain, {}), CR_Same);
}

TEST(Reference, HeightsMakeItThreeDimensionalOnlyWhereTheyAreNotZero)
{
    // One reference built again each time: nothing of the line before carries over, not even its start chainage.
    QpxReference2DC oReference(RK_Polyline2D, false);
    for (const auto& [dStart, dHeight, bThreeD] : {std::tuple{0.0, 0.0002, true},
                                                   {0.0, 0.0, false},
                                                   {0.0, -3.5, true},
                                                   {0.0, UNDEFINED, false},
                                                   {5.0, UNDEFINED, false}}) {
        GMP::Polyline2DC oStored;
        oStored.AddSegment(GMP::LineC({0, 0, dStart}, {0, 50, dHeight}));
        oReference.SetStartChainage(100);
        ASSERT_EQ(oReference.SetFromPolyline(&oStored, {}, false), 0);
        EXPECT_EQ(oReference.Is3D(), bThreeD) << dStart << " " << dHeight;
        EXPECT_EQ(oReference.GetStartChainage(), 0);
    }
}

/// Lines from (0, 0) north by 10, 20 and 30, at chainage 0.
QpxReference2DC MakeThreeLines()
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    for (const auto& [dFrom, dTo] : {std::pair{0.0, 10.0}, {10.0, 30.0}, {30.0, 60.0}}) {
        const GMP::LineC oLine({0, dFrom}, {0, dTo});
        oReference.AddSegment(&oLine);
    }
    return oReference;
}

TEST(ReferenceEditing, RemovesReplacesAndInserts)
{
    QpxReference2DC oLast = MakeThreeLines();
    ASSERT_EQ(oLast.RemoveSegment(2, true), 0);
    EXPECT_EQ(oLast.GetSegmentCount(), 2);
    EXPECT_TRUE(IsNear(*oLast.GetEndPoint(), 0, 30, 1e-12));
    // A line from its end is appended.
    const GMP::LineC oOnward({0, 30}, {0, 45});
    ASSERT_EQ(oLast.AppendSegment(&oOnward), 0);
    EXPECT_EQ(oLast.GetSegmentCount(), 3);
    EXPECT_TRUE(IsNear(*oLast.GetEndPoint(), 0, 45, 1e-12));

    QpxReference2DC oFirst = MakeThreeLines();
    ASSERT_EQ(oFirst.RemoveSegment(0, true), 0);
    EXPECT_TRUE(IsNear(*oFirst.GetStartPoint(), 0, 0, 1e-9));
    EXPECT_TRUE(IsNear(*oFirst.GetEndPoint(), 0, 50, 1e-9));

    // The second of three lines starts 2 m past the end of the first: deleting it moves the third, 30 m long, to
    // the first one's end at (0, 10).
    QpxReference2DC oGapped(RK_Polyline2D, false);
    for (const auto& [dFrom, dTo] : {std::pair{0.0, 10.0}, {12.0, 30.0}, {30.0, 60.0}}) {
        const GMP::LineC oLine({0, dFrom}, {0, dTo});
        oGapped.AddSegment(&oLine);
    }
    ASSERT_EQ(oGapped.RemoveSegment(1, true), 0);
    EXPECT_TRUE(IsNear(oGapped.GetSegment(1)->GetFromPoint(), 0, 10, 1e-9));
    EXPECT_TRUE(IsNear(*oGapped.GetEndPoint(), 0, 40, 1e-9));

    // The first line turned to run east: the rest moves to its end and turns a right angle clockwise with it.
    QpxReference2DC oTurned = MakeThreeLines();
    const GMP::LineC oEastFirst({0, 0}, {10, 0});
    ASSERT_EQ(oTurned.UpdateSegment(0, &oEastFirst, true), 0);
    EXPECT_TRUE(IsNear(oTurned.GetSegment(1)->GetFromPoint(), 10, 0, 1e-9));
    EXPECT_TRUE(IsNear(*oTurned.GetEndPoint(), 60, 0, 1e-9));

    // A line of 10 to the east, put first: the next line starts at its end and keeps its own end.
    QpxReference2DC oAdjusted = MakeThreeLines();
    const GMP::LineC oEast({0, 0}, {10, 0});
    ASSERT_EQ(oAdjusted.InsertSegment(&oEast, 0, false), 0);
    ASSERT_EQ(oAdjusted.GetSegmentCount(), 4);
    EXPECT_TRUE(IsNear(oAdjusted.GetSegment(1)->GetFromPoint(), 10, 0, 1e-12));
    EXPECT_TRUE(IsNear(oAdjusted.GetSegment(1)->GetToPoint(), 0, 10, 1e-12));

    // Moving the rest instead turns it to leave eastwards.
    QpxReference2DC oMoved = MakeThreeLines();
    ASSERT_EQ(oMoved.InsertSegment(&oEast, 0, true), 0);
    EXPECT_TRUE(IsNear(*oMoved.GetEndPoint(), 70, 0, 1e-9));
    EXPECT_NEAR(oMoved.GetLength(), 70, 1e-9);

    EXPECT_EQ(oMoved.InsertSegment(&oEast, oMoved.GetSegmentCount(), false), 1);

    // A transition put first with the rest adjusted: what follows is a line, which can start anywhere, so it is
    // remade from the transition's end to its own end at (0, 10), and nothing beyond it moves.
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create({0, 0}, 0, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    QpxReference2DC oBeforeLine = MakeThreeLines();
    ASSERT_EQ(oBeforeLine.InsertSegment(&oSpiral, 0, QpxReference2DC::FOL_Adjust), 0);
    ASSERT_EQ(oBeforeLine.GetSegmentCount(), 4);
    EXPECT_EQ(oBeforeLine.GetSegment(0)->GetGeometryType(), GMP::GeometryBaseC::GT_ClothoidSegment);
    EXPECT_TRUE(IsNear(oBeforeLine.GetSegment(1)->GetFromPoint(), oSpiral.GetToPoint().GetX(),
                       oSpiral.GetToPoint().GetY(), 1e-9));
    EXPECT_TRUE(IsNear(oBeforeLine.GetSegment(1)->GetToPoint(), 0, 10, 1e-9));
    EXPECT_TRUE(IsNear(*oBeforeLine.GetEndPoint(), 0, 60, 1e-9));

    // A clockwise quarter of radius 10 from (0, 0) to (10, 10), leaving east; east to (20, 10); north to (20, 30).
    // Without the middle line the last one starts at the arc's end and turns with it to run east, to (30, 10).
    QpxReference2DC oAfterArc(RK_Polyline2D, false);
    const GMP::CircularArcC oQuarter = MakeArc({0, 0}, {10, 10}, 10, true);
    const GMP::LineC oMiddle({10, 10}, {20, 10});
    const GMP::LineC oNorth({20, 10}, {20, 30});
    for (const GMP::SegmentC* poSegment : std::initializer_list<const GMP::SegmentC*>{&oQuarter, &oMiddle, &oNorth})
        ASSERT_EQ(oAfterArc.AddSegment(poSegment), 0);
    ASSERT_EQ(oAfterArc.RemoveSegment(1, true), 0);
    EXPECT_TRUE(IsNear(oAfterArc.GetSegment(1)->GetFromPoint(), 10, 10, 1e-9));
    EXPECT_TRUE(IsNear(*oAfterArc.GetEndPoint(), 30, 10, 1e-9));
    EXPECT_EQ(oMoved.GetSegmentCount(), 4);
}

TEST(ReferenceEditing, WhatFollowsAnArcTurnsWithItsEndAndAFirstArcKeepsItsStartDirection)
{
    // A clockwise quarter of radius 10 put first, from (0, 0) to (10, 10): the three lines north, moved to its end,
    // turn with it to run east, to (70, 10).
    QpxReference2DC oInserted = MakeThreeLines();
    const GMP::CircularArcC oQuarter = MakeArc({0, 0}, {10, 10}, 10, true);
    ASSERT_EQ(oInserted.InsertSegment(&oQuarter, 0, true), 0);
    EXPECT_TRUE(IsNear(oInserted.GetSegment(1)->GetFromPoint(), 10, 10, 1e-9));
    EXPECT_TRUE(IsNear(*oInserted.GetEndPoint(), 70, 10, 1e-9));

    // The quarter, then east to (20, 10). The arc made a quarter of radius 20, to (20, 20): the line moves to its
    // end and still runs east, to (30, 20).
    QpxReference2DC oUpdated(RK_Polyline2D, false);
    const GMP::LineC oEast({10, 10}, {20, 10});
    ASSERT_EQ(oUpdated.AddSegment(&oQuarter), 0);
    ASSERT_EQ(oUpdated.AddSegment(&oEast), 0);
    const GMP::CircularArcC oWider = MakeArc({0, 0}, {20, 20}, 20, true);
    ASSERT_EQ(oUpdated.UpdateSegment(0, &oWider, true), 0);
    EXPECT_TRUE(IsNear(oUpdated.GetSegment(1)->GetFromPoint(), 20, 20, 1e-9));
    EXPECT_TRUE(IsNear(*oUpdated.GetEndPoint(), 30, 20, 1e-9));

    // The quarter's start moved 10 m south, to (0, −10): it still leaves northwards and ends at (10, 10), so its
    // centre lies at (25, −10), 25 from both.
    QpxReference2DC oMoved(RK_Polyline2D, false);
    ASSERT_EQ(oMoved.AddSegment(&oQuarter), 0);
    ASSERT_EQ(oMoved.MoveStartKeepDirection({0, -10}), 0);
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oMoved.GetSegment(0));
    ASSERT_NE(poArc, nullptr);
    EXPECT_TRUE(IsNear(poArc->GetFromPoint(), 0, -10, 1e-9));
    EXPECT_TRUE(IsNear(poArc->GetToPoint(), 10, 10, 1e-9));
    EXPECT_TRUE(IsNear(poArc->GetCentre(), 25, -10, 1e-9));
    EXPECT_NEAR(oMoved.GetDirection(poArc, true), 0, 1e-9);

    // A transition first cannot bend: the whole reference moves, 3 m east and 4 m south.
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create({0, 0}, 0, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    QpxReference2DC oSpiralMoved(RK_Polyline2D, false);
    ASSERT_EQ(oSpiralMoved.AddSegment(&oSpiral), 0);
    ASSERT_EQ(oSpiralMoved.MoveStartKeepDirection({3, -4}), 0);
    EXPECT_TRUE(IsNear(oSpiralMoved.GetSegment(0)->GetFromPoint(), 3, -4, 1e-9));
    EXPECT_TRUE(
        IsNear(*oSpiralMoved.GetEndPoint(), oSpiral.GetToPoint().GetX() + 3, oSpiral.GetToPoint().GetY() - 4, 1e-9));
}

TEST(ReferenceEditing, AnArcFollowsTangentiallyAndARefusedEditChangesNothing)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 10});
    const GMP::CircularArcC oArc = MakeArc({0, 10}, {20, 30}, 20, true);
    oReference.AddSegment(&oLine);
    oReference.AddSegment(&oArc);
    // A line turning 45° to the right before the arc: the arc moves and turns to leave at bearing 45°.
    const GMP::LineC oSlant({0, 0}, {5, 5});
    ASSERT_EQ(oReference.InsertSegment(&oSlant, 1, true), 0);
    const GMP::SegmentC* poArc = oReference.GetSegment(2);
    EXPECT_NEAR(poArc->GetLength(), oArc.GetLength(), 1e-9);
    EXPECT_NEAR(static_cast<const GMP::CircularArcC*>(poArc)->GetRadius(), 20, 1e-9);
    EXPECT_TRUE(IsNear(poArc->GetFromPoint(), 5, 5, 1e-9));
    EXPECT_NEAR(oReference.GetDirection(poArc, true), PI / 4, 1e-9);

    UTL::AssertionCaptureC oAsserts;
    const QpxReference2DC oBefore(oReference);
    const GMP::CircularArcC oOther = MakeArc({0, 0}, {10, 10}, 10, true);
    EXPECT_NE(oReference.UpdateSegment(0, &oOther, false), 0);
    ASSERT_EQ(oReference.GetSegmentCount(), oBefore.GetSegmentCount());
    for (std::uint16_t usIndex = 0; usIndex < oBefore.GetSegmentCount(); ++usIndex)
        EXPECT_TRUE(IsNear(oReference.GetSegment(usIndex)->GetToPoint(),
                           oBefore.GetSegment(usIndex)->GetToPoint().GetX(),
                           oBefore.GetSegment(usIndex)->GetToPoint().GetY(), 0.0));

    // A transition curve cannot be re-created at a new start: only moving it works.
    QpxReference2DC oSpiral(RK_Polyline2D, false);
    GMP::ClothoidC oClothoid;
    ASSERT_EQ(oClothoid.Create({0, 10}, MAT::HALF_PI, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    oSpiral.AddSegment(&oLine);
    oSpiral.AddSegment(&oClothoid);
    const GMP::LineC oLonger({0, 0}, {0, 12});
    EXPECT_NE(oSpiral.UpdateSegment(0, &oLonger, false), 0);
    EXPECT_TRUE(IsNear(oSpiral.GetSegment(0)->GetToPoint(), 0, 10, 0.0));
    EXPECT_EQ(oSpiral.UpdateSegment(0, &oLonger, true), 0);
    EXPECT_TRUE(IsNear(oSpiral.GetSegment(1)->GetFromPoint(), 0, 12, 1e-9));
}

TEST(ReferenceEditing, TakenSegmentsKeepTheNameAndARefusalChangesNothing)
{
    QpxReference2DC oReference = MakeLineAndArc();
    oReference.SetReferenceName("CL 7");
    const GMP::LineC oLine({5, -3}, {25, 7});
    const GMP::CircularArcC oArc = MakeArc({25, 7}, {40, 40}, 30, false);
    QpxReference2DC oSource(RK_Polyline2D, false);
    oSource.AddSegment(&oLine);
    oSource.AddSegment(&oArc);
    ASSERT_EQ(oReference.TakeSegments(std::move(oSource)), 0);
    EXPECT_EQ(oReference.GetReferenceName(), "CL 7");
    EXPECT_EQ(oReference.GetStartChainage(), 100);
    ASSERT_EQ(oReference.GetSegmentCount(), 2);
    EXPECT_TRUE(IsNear(oReference.GetSegment(0)->GetFromPoint(), 5, -3, 0.0));
    EXPECT_TRUE(IsNear(oReference.GetSegment(1)->GetToPoint(), 40, 40, 0.0));
    // The old arc's limit to the right is gone; the new arc's to the left holds.
    EXPECT_EQ(oReference.GetMaxOffset(), 2000);
    EXPECT_NEAR(oReference.GetMinOffset(), -(30 - TOLERANCE), 1e-12);
    EXPECT_TRUE(oSource.IsEmpty());

    // A plan takes no vertical curve: it keeps what it had.
    QpxReference2DC oProfile(RK_Polyline2D, true);
    const GMP::LineC oGrade({0, 10}, {50, 11});
    GMP::Parabola2C oCrest;
    ASSERT_EQ(oCrest.Create({50, 11}, {80, 11}, 0.02, -0.02), GMP::GMP_OK);
    oProfile.AddSegment(&oGrade);
    oProfile.AddSegment(&oCrest);
    UTL::AssertionCaptureC oAsserts;
    EXPECT_NE(oReference.TakeSegments(std::move(oProfile)), 0);
    EXPECT_EQ(oAsserts.Take().size(), 1U);
    EXPECT_EQ(oReference.GetReferenceName(), "CL 7");
    ASSERT_EQ(oReference.GetSegmentCount(), 2);
    EXPECT_TRUE(IsNear(oReference.GetSegment(0)->GetToPoint(), 25, 7, 0.0));
    EXPECT_EQ(oReference.GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_CircularArcSegment);
    EXPECT_NEAR(oReference.GetMinOffset(), -(30 - TOLERANCE), 1e-12);
    EXPECT_EQ(oReference.GetMaxOffset(), 2000);
}

TEST(ReferenceEditing, ASegmentTakenOverIsKeptItselfAndCountsAsAnAddedOne)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const auto spLine = GMP::MakeCounted<GMP::LineC>(Point3DC{5, -3}, Point3DC{25, 7});
    const auto spArc = GMP::MakeCounted<GMP::CircularArcC>(MakeArc({25, 7}, {40, 40}, 30, false));
    auto spCubic = GMP::MakeCounted<GMP::Parabola3C>();
    ASSERT_EQ(spCubic->Create({40, 40}, 0.3, UNDEFINED, 80, 25, true), GMP::GMP_OK);
    ASSERT_EQ(oReference.TakeSegment(spLine), 0);
    ASSERT_EQ(oReference.TakeSegment(spArc), 0);
    ASSERT_EQ(oReference.TakeSegment(spCubic), 0);
    ASSERT_EQ(oReference.GetSegmentCount(), 3);
    EXPECT_EQ(oReference.GetSegment(0), spLine.get());
    EXPECT_EQ(oReference.GetSegment(1), spArc.get());
    EXPECT_EQ(oReference.GetSegment(2), spCubic.get());
    // As AddSegment: the arc to the left bounds the offsets there, the cubic parabola names the transitions.
    EXPECT_NEAR(oReference.GetMinOffset(), -(30 - TOLERANCE), 1e-12);
    EXPECT_EQ(oReference.GetMaxOffset(), 2000);
    EXPECT_EQ(oReference.GetTransitionCurveType(), 2);

    // An empty segment is skipped and counted; a vertical curve has no place in a plan.
    EXPECT_EQ(oReference.TakeSegment(GMP::MakeCounted<GMP::LineC>()), 0);
    EXPECT_EQ(oReference.GetSkippedSegmentCount(), 1);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(oCrest.Create({50, 11}, {80, 11}, 0.02, -0.02), GMP::GMP_OK);
    UTL::AssertionCaptureC oAsserts;
    EXPECT_NE(oReference.TakeSegment(GMP::MakeCounted<GMP::Parabola2C>(oCrest)), 0);
    EXPECT_EQ(oAsserts.Take().size(), 1U);
    EXPECT_EQ(oReference.GetSegmentCount(), 3);
    EXPECT_NEAR(oReference.GetLength(), std::hypot(20, 10) + spArc->GetLength() + 25, 1e-9);
}

TEST(ReferenceEditing, AProfileRefusesAStartBeyondTheEnd)
{
    QpxReference2DC oProfile(RK_Polyline2D, true);
    const GMP::LineC oFirst({0, 10}, {50, 11});
    const GMP::LineC oSecond({50, 11}, {80, 10});
    oProfile.AddSegment(&oFirst);
    oProfile.AddSegment(&oSecond);
    const GMP::LineC oTooLong({0, 10}, {90, 12});
    EXPECT_NE(oProfile.UpdateSegment(0, &oTooLong, false), 0);
    EXPECT_NEAR(oProfile.GetLength(), 80, 1e-12);
}

TEST(ReferenceEditing, AVerticalCurveAfterAnEditIsRemadeFromTheNewJointToItsOwnEnd)
{
    // A grade of 2 % to (50, 11), then a crest to (150, 11): the grade lengthened to (60, 11.2) leaves the crest
    // running from there to the end it had, and the profile still ends at (150, 11). Mirrored, a grade of −2 % into a
    // sag that ends climbing at 2 %, the new grade below that end grade.
    for (const double dSign : {1.0, -1.0}) {
        SCOPED_TRACE(dSign);
        const auto fnAt = [dSign](double dX, double dRise) { return GMP::Point3DC(dX, 10 + dSign * dRise); };
        QpxReference2DC oProfile(RK_Polyline2D, true);
        const GMP::LineC oGrade(fnAt(0, 0), fnAt(50, 1));
        GMP::Parabola2C oCurve;
        ASSERT_EQ(oCurve.Create(fnAt(50, 1), fnAt(150, 1), 0.02 * dSign, -0.02 * dSign), GMP::GMP_OK);
        oProfile.AddSegment(&oGrade);
        oProfile.AddSegment(&oCurve);
        const GMP::LineC oLonger(fnAt(0, 0), fnAt(60, 1.2));
        ASSERT_EQ(oProfile.ReplaceSegment(0, &oLonger, QpxReference2DC::FOL_Adjust), 0);
        ASSERT_EQ(oProfile.GetSegmentCount(), 2);
        EXPECT_EQ(oProfile.GetSegment(1)->GetGeometryType(), GMP::GeometryBaseC::GT_Parabola2Segment);
        EXPECT_TRUE(IsNear(oProfile.GetSegment(1)->GetFromPoint(), 60, 10 + dSign * 1.2, 1e-9));
        EXPECT_TRUE(IsNear(*oProfile.GetEndPoint(), 150, 10 + dSign, 1e-9));
    }
}

TEST(ReferenceEditing, AKinkIsFoundWhicheverWayItTurns)
{
    // North 10 m, then 1 m to the side over the next 10 m: a kink of atan(0.1) to the right, and to the left; then
    // north again, a kink back at the very next joint, found by a check that goes on from the element after the first.
    for (const double dSide : {1.0, -1.0}) {
        SCOPED_TRACE(dSide);
        QpxReference2DC oReference(RK_Polyline2D, false);
        const GMP::LineC oNorth({0, 0}, {0, 10});
        const GMP::LineC oAside({0, 10}, {dSide, 20});
        const GMP::LineC oOnward({dSide, 20}, {dSide, 30});
        oReference.AddSegment(&oNorth);
        oReference.AddSegment(&oAside);
        oReference.AddSegment(&oOnward);
        for (const std::uint16_t usFrom : {0, 2}) {
            QpxGapInfo oBreak;
            oReference.CheckTangency(0.01, oBreak, usFrom);
            EXPECT_TRUE(oBreak.bFound) << usFrom;
            EXPECT_EQ(oBreak.usSegmentIndex, std::max<std::uint16_t>(usFrom, 1)) << usFrom;
            EXPECT_NEAR(oBreak.dWidth, std::atan(0.1), 1e-9) << usFrom;
        }
    }
}

TEST(Reference3D, HeightsAndVerticalKinds)
{
    // Start chainage 100; a crest from 100 at H 10 to 200 at H 9.5 with K −2000, then a grade to 300.
    QpxReference3DC oReference(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 300});
    oReference.AddSegment(&oPlan);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(oCrest.Create({0, 10}, {100, 9.5}, -2000), GMP::GMP_OK);
    const GMP::LineC oGrade({100, 9.5}, {200, 8.5});
    oReference.GetVerticalAlignment()->AddSegment(&oCrest);
    oReference.GetVerticalAlignment()->AddSegment(&oGrade);
    oReference.SetStartChainage(100);
    EXPECT_EQ(oReference.GetVerticalStartChainage(), 100);

    double dHeight = 0;
    ASSERT_TRUE(oReference.GetHeight(100, 150, &dHeight));
    EXPECT_NEAR(dHeight, 10.375, 1e-9);
    ASSERT_TRUE(oReference.GetHeight(100, 300.00009, &dHeight));
    EXPECT_NEAR(dHeight, 8.5, 1e-9);
    dHeight = 42;
    EXPECT_FALSE(oReference.GetHeight(100, 99, &dHeight));
    EXPECT_FALSE(oReference.GetHeight(100, 301, &dHeight));
    EXPECT_EQ(dHeight, 42);

    const GMP::SegmentC* poElement = nullptr;
    EXPECT_EQ(oReference.GetVerticalPointType(100, &poElement), DPT_BOP);
    EXPECT_EQ(oReference.GetVerticalPointType(150, &poElement), DPT_POP);
    EXPECT_EQ(oReference.GetVerticalPointType(200, &poElement), DPT_PT);
    EXPECT_EQ(poElement, oReference.GetVerticalAlignment()->GetSegment(1));
    EXPECT_EQ(oReference.GetVerticalPointType(250, &poElement), DPT_POT);
    EXPECT_EQ(oReference.GetVerticalPointType(300, &poElement), DPT_EOP);
    EXPECT_EQ(oReference.GetVerticalPointType(301, &poElement), DPT_Undefined);
    EXPECT_EQ(oReference.GetVerticalPointType(99, &poElement), DPT_Undefined);

    // A copy carries the profile; one without a profile has no height to give and invents none.
    QpxReference3DC oCopy(RK_Area3D);
    oCopy = oReference;
    EXPECT_EQ(oCopy.GetKind(), RK_Polyline3D);
    ASSERT_TRUE(oCopy.GetHeight(100, 150, &dHeight));
    EXPECT_NEAR(dHeight, 10.375, 1e-9);
    GMP::Polyline3DC oStored;
    oCopy.CopyToPolyline3D(&oStored);
    EXPECT_EQ(oStored.GetSegmentCount(), 1u);
    EXPECT_EQ(oStored.GetVerticalAlignment().GetSegmentCount(), 2u);
    QpxReference3DC oFlat(RK_Polyline3D);
    oFlat.AddSegment(&oPlan);
    dHeight = 42;
    EXPECT_FALSE(oFlat.GetHeight(0, 150, &dHeight));
    EXPECT_EQ(dHeight, 42);

    // A plan from chainage 0 whose profile begins 20 m along it, at H 10, rising 1 m in 50 m: the profile counts
    // from chainage 20, and before that it has no kind and no height.
    QpxReference3DC oLater(RK_Polyline3D);
    oLater.AddSegment(&oPlan);
    const GMP::LineC oRise({20, 10}, {70, 11});
    oLater.GetVerticalAlignment()->AddSegment(&oRise);
    oLater.SetStartChainage(0);
    EXPECT_EQ(oLater.GetVerticalAlignment()->GetStartChainage(), 20);
    EXPECT_EQ(oLater.GetVerticalPointType(10, &poElement), DPT_Undefined);
    EXPECT_EQ(oLater.GetVerticalPointType(20, &poElement), DPT_BOP);
    ASSERT_TRUE(oLater.GetHeight(0, 45, &dHeight));
    EXPECT_NEAR(dHeight, 10.5, 1e-9);
    EXPECT_FALSE(oLater.GetHeight(0, 10, &dHeight));
    // The same line stored and read back keeps its profile 20 m into the plan.
    GMP::Polyline3DC oStoredLater;
    oLater.CopyToPolyline3D(&oStoredLater);
    QpxReference3DC oReadBack(RK_Polyline3D);
    ASSERT_EQ(oReadBack.SetFromPolyline3D(&oStoredLater, {}), 0);
    EXPECT_EQ(oReadBack.GetVerticalAlignment()->GetStartChainage(), 20);
    ASSERT_TRUE(oReadBack.GetHeight(0, 45, &dHeight));
    EXPECT_NEAR(dHeight, 10.5, 1e-9);
}

TEST(Reference3D, AVerticalCurveIsTheSameOnlyWithItsKAndItsPoint)
{
    // One crest over the whole line: K -2000 from H 10 to H 9.5, against crests of the same K or the same ends.
    QpxReference3DC oReference(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 100});
    oReference.AddSegment(&oPlan);
    GMP::Parabola2C oCrest;
    ASSERT_EQ(oCrest.Create({0, 10}, {100, 9.5}, -2000), GMP::GMP_OK);
    oReference.GetVerticalAlignment()->AddSegment(&oCrest);
    GMP::Polyline3DC oSame;
    oReference.CopyToPolyline(&oSame);
    EXPECT_EQ(oReference.CompareWithPolyline(&oSame, {}), CR_Same);
    const auto fnWithCrest = [&](double dEndHeight, double dK) {
        GMP::Polyline3DC oStored = oSame;
        GMP::Parabola2C oOther;
        EXPECT_EQ(oOther.Create({0, 10}, {100, dEndHeight}, dK), GMP::GMP_OK);
        oStored.GetVerticalAlignment().SetEmpty();
        oStored.GetVerticalAlignment().AddSegment(oOther);
        return oReference.CompareWithPolyline(&oStored, {});
    };
    // The same K through other heights: its point of intersection lies elsewhere.
    EXPECT_EQ(fnWithCrest(9.6, -2000), CR_Different);
    EXPECT_EQ(fnWithCrest(9.5, -2500), CR_Different);
    // K a tenth larger or smaller either way moves the point of intersection by only 0.06 mm, within the tolerance
    // of a place: the K alone tells them apart.
    EXPECT_EQ(fnWithCrest(9.5, -2000.1), CR_Different);
    EXPECT_EQ(fnWithCrest(9.5, -1999.9), CR_Different);
}

TEST(Reference3D, ConvertsFromTwoDimensionsAndComparesBothParts)
{
    GMP::Polyline2DC oStored;
    oStored.AddSegment(GMP::LineC({0, 0, 10}, {0, 50, 12}));
    oStored.AddSegment(GMP::LineC({0, 50, 12}, {30, 50, 11}));
    QpxReference2DC oFlat(RK_Polyline2D, false);
    ASSERT_EQ(oFlat.SetFromPolyline(&oStored, {}, false), 0);
    oFlat.SetStartChainage(100);
    QpxReference3DC oReference(RK_Polyline3D);
    ASSERT_EQ(oReference.ConvertFrom2D(&oFlat), 0);
    EXPECT_EQ(oReference.GetKind(), RK_Polyline3D);
    // The profile counts from the line's start at chainage 100: 25 m along, half-way up the first grade.
    EXPECT_EQ(oReference.GetStartChainage(), 100);
    double dHeight = 0;
    ASSERT_TRUE(oReference.GetHeight(100, 125, &dHeight));
    EXPECT_NEAR(dHeight, 11, 1e-9);
    const QpxReference2DC& oProfile = *oReference.GetVerticalAlignment();
    EXPECT_EQ(oProfile.GetStartChainage(), 100);
    ASSERT_EQ(oProfile.GetSegmentCount(), 2);
    EXPECT_TRUE(IsNear(oProfile.GetSegment(1)->GetFromPoint(), 50, 12, 1e-12));
    EXPECT_TRUE(IsNear(oProfile.GetSegment(1)->GetToPoint(), 80, 11, 1e-12));
    QpxReference3DC oAgain(RK_Polyline3D);
    EXPECT_EQ(oAgain.ConvertFrom2D(&oReference), 1);
    // A flat area stays an area, now with heights.
    QpxReference2DC oFlatArea(RK_Area2D, false);
    const GMP::LineC oOut({0, 0}, {0, 50});
    const GMP::LineC oAcross({0, 50}, {30, 50});
    const GMP::LineC oBack({30, 50}, {0, 0});
    for (const GMP::LineC* poSide : {&oOut, &oAcross, &oBack})
        ASSERT_EQ(oFlatArea.AddSegment(poSide), 0);
    QpxReference3DC oArea(RK_Area3D);
    ASSERT_EQ(oArea.ConvertFrom2D(&oFlatArea), 0);
    EXPECT_EQ(oArea.GetKind(), RK_Area3D);
    // Stored, a three-dimensional area is a three-dimensional line, and the same as the area.
    GMP::Polyline3DC oAreaStored;
    oArea.CopyToPolyline(&oAreaStored);
    EXPECT_EQ(oArea.CompareWithPolyline(&oAreaStored, {}), CR_Same);
    // Converted a second time, the line has its own two grades again, not four.
    ASSERT_EQ(oReference.ConvertFrom2D(&oFlat), 0);
    EXPECT_EQ(oReference.GetVerticalAlignment()->GetSegmentCount(), 2);
    ASSERT_TRUE(oReference.GetHeight(100, 125, &dHeight));
    EXPECT_NEAR(dHeight, 11, 1e-9);

    GMP::Polyline3DC oSame;
    oReference.CopyToPolyline(&oSame);
    EXPECT_EQ(oReference.CompareWithPolyline(&oSame, {}), CR_Same);
    // A shorter plan with the same profile is only a prefix, not the same.
    GMP::Polyline3DC oShorterPlan = oSame;
    oShorterPlan.SetEmpty();
    oShorterPlan.AddSegment(GMP::LineC({0, 0, 10}, {0, 50, 12}));
    EXPECT_EQ(oReference.CompareWithPolyline(&oShorterPlan, {}), CR_Prefix);
    // So is the same plan with only the first grade of the profile.
    GMP::Polyline3DC oShorterProfile = oSame;
    oShorterProfile.GetVerticalAlignment().SetEmpty();
    oShorterProfile.GetVerticalAlignment().AddSegment(GMP::LineC({0, 10}, {50, 12}));
    EXPECT_EQ(oReference.CompareWithPolyline(&oShorterProfile, {}), CR_Prefix);
    GMP::Polyline3DC oOtherGrade = oSame;
    oOtherGrade.GetVerticalAlignment().SetEmpty();
    oOtherGrade.GetVerticalAlignment().AddSegment(GMP::LineC({0, 10}, {50, 13}));
    oOtherGrade.GetVerticalAlignment().AddSegment(GMP::LineC({50, 13}, {80, 11}));
    EXPECT_EQ(oReference.CompareWithPolyline(&oOtherGrade, {}), CR_Different);
    // A stored line without a profile differs from one with a profile, without a failed assertion.
    UTL::AssertionCaptureC oAssertions;
    EXPECT_EQ(oReference.CompareWithPolyline(&oStored, {}), CR_Different);
    EXPECT_TRUE(oAssertions.Take().empty());
}

TEST(Reference3D, TheCentreLineTakesTheImportedLinesStartChainage)
{
    // A centre line from chainage 0, with a profile, takes a flat line from chainage 250: its plan, its start, its
    // name, and no profile.
    QpxReference3DC oCentreLine(RK_Polyline3D);
    const GMP::LineC oGrade({0, 10}, {100, 12});
    ASSERT_EQ(oCentreLine.GetVerticalAlignment()->AddSegment(&oGrade), 0);
    ASSERT_FALSE(oCentreLine.GetVerticalAlignment()->IsEmpty());
    // Its plan alone is empty; the whole design is not.
    EXPECT_TRUE(oCentreLine.IsDesignEmpty(true));
    EXPECT_FALSE(oCentreLine.IsDesignEmpty(false));
    QpxReference2DC oImported = MakeLineAndArc();
    oImported.SetStartChainage(250);
    oImported.SetReferenceName("SOUTH");
    ASSERT_EQ(oCentreLine.ImportIntoCenterLine(&oImported), 0);
    EXPECT_EQ(oCentreLine.GetReferenceName(), "SOUTH");
    EXPECT_EQ(oCentreLine.GetKind(), RK_Polyline3D);
    EXPECT_EQ(oCentreLine.GetSegmentCount(), 2);
    EXPECT_EQ(oCentreLine.GetStartChainage(), 250);
    EXPECT_NEAR(oCentreLine.GetEndChainage(), 350 + 25 * PI, 1e-9);
    EXPECT_TRUE(oCentreLine.GetVerticalAlignment()->IsEmpty());
    // A flat area comes in as an area, a three-dimensional one, under its own name.
    QpxReference2DC oArea(RK_Area2D, false);
    oArea.SetReferenceName("PAD");
    for (const auto& [dX1, dY1, dX2, dY2] :
         {std::tuple{0.0, 0.0, 30.0, 0.0}, {30.0, 0.0, 0.0, 40.0}, {0.0, 40.0, 0.0, 0.0}}) {
        const GMP::LineC oSide({dX1, dY1}, {dX2, dY2});
        ASSERT_EQ(oArea.AddSegment(&oSide), 0);
    }
    ASSERT_EQ(oCentreLine.ImportIntoCenterLine(&oArea), 0);
    EXPECT_EQ(oCentreLine.GetKind(), RK_Area3D);
    EXPECT_EQ(oCentreLine.GetSegmentCount(), 3);
    EXPECT_EQ(oCentreLine.GetReferenceName(), "PAD");
    // A line with heights, after the area, comes in as a line again, with its profile.
    QpxReference3DC oRising(RK_Polyline3D);
    const GMP::LineC oPlan({0, 0}, {0, 100});
    ASSERT_EQ(oRising.AddSegment(&oPlan), 0);
    ASSERT_EQ(oRising.GetVerticalAlignment()->AddSegment(&oGrade), 0);
    ASSERT_EQ(oCentreLine.ImportIntoCenterLine(&oRising), 0);
    EXPECT_EQ(oCentreLine.GetKind(), RK_Polyline3D);
    EXPECT_EQ(oCentreLine.GetVerticalAlignment()->GetSegmentCount(), 1);
}

} // namespace
} // namespace QPX
