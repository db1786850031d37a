#include "Corner.hpp"
#include "MAT_Angle.hpp"
#include "QPX_BasePointCalculator.hpp"
#include "TST_CodesHeard.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace QPX {
namespace {

using GMP::Point3DC;
using TEST::MakeCorner;

bool IsNear(const Point3DC& oA, const Point3DC& oB)
{
    return std::abs(oA.GetX() - oB.GetX()) < 1e-9 && std::abs(oA.GetY() - oB.GetY()) < 1e-9;
}

struct BaseC {
    int nResult = -1;
    Point3DC oFoot;
    double dChainage = 0.0;
    double dOffset = 0.0;
};

BaseC Refer(QpxBasePointCalculatorC& oCalculator, const Point3DC& oPosition)
{
    BaseC oBase;
    oBase.nResult = oCalculator.CalculateBasePoint(oPosition, oBase.oFoot, oBase.dChainage, &oBase.dOffset, 0.0);
    return oBase;
}

/// North 10 m from (0, 0), then a tangent clockwise quarter of radius 10 about (10, 10), from the start chainage.
QpxReference2DC MakeBend(double dStartChainage)
{
    QpxReference2DC oReference(RK_Polyline2D, false);
    const GMP::LineC oNorth({0, 0}, {0, 10});
    GMP::CircularArcC oBend;
    EXPECT_EQ(oBend.Create({0, 10}, {10, 20}, 10, true), GMP::GMP_OK);
    oReference.AddSegment(&oNorth);
    oReference.AddSegment(&oBend);
    oReference.SetStartChainage(dStartChainage);
    oReference.CreateExtensions();
    return oReference;
}

TEST(BasePoint, EachKindOfPointIsReferredToItsElement)
{
    struct CaseC {
        const char* szCase;
        std::uint32_t eType;
        double dChainage;
        Point3DC oPosition;
        std::uint32_t eBaseType;
        double dBaseChainage;
        double dOffset;
        double dLine; ///< the length of the line drawn to the foot; 0 for none
    };
    const std::vector<CaseC> aoCases{
        {"on a straight", DPT_POT, 50, {3, 50}, DPT_POT, 50, 3, 0},
        {"past the straight's end, at a kink", DPT_POT, 50, {-3, 110}, DPT_POTX, 110, -3, 11},
        {"beyond the end", DPT_EOP, 200, {110, 103}, DPT_EXT, 210, -3, 11},
        {"behind the last straight, which follows a straight", DPT_EOP, 200, {-5, 97}, DPT_EOP, 95, 3, 6},
        {"before the start", DPT_BOP, 0, {-1, -4}, DPT_EXT, -4, -1, 5},
        {"on the extension before the start", DPT_EXT, -5, {2, -7}, DPT_EXT, -7, 2, 8},
        {"on the extension beyond the end", DPT_EXT, 205, {103, 107}, DPT_EXT, 203, -7, 4},
        {"behind the extension beyond the end, by the first straight", DPT_EXT, 205, {3, 50}, DPT_POT, 50, 3, 0},
        {"at the vertex, from the back", DPT_APB, 100, {2, 98}, DPT_APB, 98, 2, 4},
        {"at the vertex, forwards", DPT_APF, 100, {-5, 102}, DPT_APF, 95, -2, 7},
    };
    // The corner turning right from chainage 0, and mirrored, turning left, from chainage 1000: positions and
    // offsets change side, chainages move on by the start.
    for (const auto& [dSide, dStart] : {std::pair{1.0, 0.0}, {-1.0, 1000.0}}) {
        QpxReference2DC oReference = MakeCorner(dSide);
        oReference.SetStartChainage(dStart);
        QpxBasePointCalculatorC oCalculator(&oReference);
        for (const CaseC& oCase : aoCases) {
            SCOPED_TRACE(std::string(oCase.szCase) + (dSide > 0 ? ", turning right" : ", turning left"));
            oCalculator.SetDesignPoint({0, 0}, oCase.eType, dStart + oCase.dChainage, 0);
            const BaseC oBase = Refer(oCalculator, {dSide * oCase.oPosition.GetX(), oCase.oPosition.GetY()});
            ASSERT_EQ(oBase.nResult, 0);
            EXPECT_EQ(oCalculator.GetBasePoint().m_eType, oCase.eBaseType);
            EXPECT_NEAR(oBase.dChainage, dStart + oCase.dBaseChainage, 1e-9);
            EXPECT_NEAR(oBase.dOffset, dSide * oCase.dOffset, 1e-9);
            GMP::LineC oLine;
            ASSERT_EQ(oCalculator.GetBasePointExtensionLine(oLine), oCase.dLine > 0);
            if (oCase.dLine > 0) {
                EXPECT_NEAR(oLine.GetLength(), oCase.dLine, 1e-9);
            }
            // The end and what lies at it belong to the last straight.
            if (oCase.eType == DPT_EOP && oCase.eBaseType == DPT_EOP) {
                EXPECT_EQ(oCalculator.GetBasePoint().m_nSegmentIndex, 1);
            }
        }
        EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_eType, DPT_APF);
    }
    // A foot past a straight's end switches the current point to the kind for that, says so, and draws the line
    // there.
    QpxReference2DC oReference = MakeCorner();
    QpxBasePointCalculatorC oCalculator(&oReference);
    oCalculator.SetDesignPoint({0, 50}, DPT_POT, 50, 0);
    const TST::CodesHeardC oHeard(oCalculator.GetManager().GetSubject());
    Refer(oCalculator, {-3, 110});
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_eType, DPT_POTX);
    EXPECT_EQ(oHeard.Get(), std::vector<int>{QpxDesignPointsManagerC::EV_TypeSwitched});
    GMP::LineC oLine;
    ASSERT_TRUE(oCalculator.GetBasePointExtensionLine(oLine));
    EXPECT_NEAR(oLine.GetLength(), 11, 1e-9);
    // A foot within the straight draws none, and the last one is gone.
    oCalculator.SetDesignPoint({0, 50}, DPT_POT, 50, 0);
    Refer(oCalculator, {3, 60});
    EXPECT_FALSE(oCalculator.GetBasePointExtensionLine(oLine));
    EXPECT_TRUE(oLine.IsEmpty());
}

TEST(BasePoint, PlacingAPointOnItsElement)
{
    QpxReference2DC oReference = MakeCorner();
    QpxBasePointCalculatorC oCalculator(&oReference);
    EXPECT_FALSE(oCalculator.SetDesignPoint({0, 0}, DPT_Invalid, 10, 0));
    {
        UTL::AssertionCaptureC oAsserts;
        EXPECT_FALSE(oCalculator.SetDesignPoint({0, 50}, DPT_EXT, 50, 0));
    }
    // Without an element the position goes to the whole reference.
    EXPECT_EQ(Refer(oCalculator, {4, 50}).dChainage, 50);

    ASSERT_TRUE(oCalculator.SetDesignPoint({-2, 100}, DPT_APB, 100, -2));
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_nSegmentIndex, 0);
    ASSERT_TRUE(oCalculator.SetDesignPoint({100, 102}, DPT_APB, 200, -2));
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_nSegmentIndex, 1);

    // The bisected point of the outside corner at offset −2 lies 2 m beyond the vertex on the back straight.
    ASSERT_TRUE(oCalculator.SetDesignPoint({-2, 102}, DPT_BPB, 102, -2));
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_nSegmentIndex, 0);
    EXPECT_NEAR(oCalculator.GetManager().GetOffset(), -2, 1e-9);
    EXPECT_FALSE(oCalculator.SetDesignPoint({-2, 102}, DPT_BPB, 102, -3));
    // The forward one, 2 m before the vertex, goes to the first element of the tangent, though the next runs on it.
    QpxReference2DC oOnward = MakeCorner();
    const GMP::LineC oFurther({100, 100}, {150, 100});
    ASSERT_EQ(oOnward.AddSegment(&oFurther), 0);
    oOnward.CreateExtensions();
    QpxBasePointCalculatorC oForward(&oOnward);
    ASSERT_TRUE(oForward.SetDesignPoint({-2, 102}, DPT_BPF, 98, -2));
    EXPECT_EQ(oForward.GetManager().GetCurrentPoint().m_nSegmentIndex, 1);

    QpxReference2DC oCurves(RK_Polyline2D, false);
    GMP::CircularArcC oRight;
    ASSERT_EQ(oRight.Create({0, 0}, {150, 150}, 150, true), GMP::GMP_OK);
    oCurves.AddSegment(&oRight);
    QpxBasePointCalculatorC oOnArc(&oCurves);
    ASSERT_TRUE(oOnArc.SetDesignPoint(oRight.GetCentre(), DPT_RP, 0, 0));
    EXPECT_NEAR(oOnArc.GetManager().GetOffset(), 150, 1e-9);
    QpxReference2DC oLeft(RK_Polyline2D, false);
    GMP::CircularArcC oLeftArc;
    ASSERT_EQ(oLeftArc.Create({0, 0}, {-150, 150}, 150, false), GMP::GMP_OK);
    oLeft.AddSegment(&oLeftArc);
    QpxBasePointCalculatorC oOnLeft(&oLeft);
    ASSERT_TRUE(oOnLeft.SetDesignPoint(oLeftArc.GetCentre(), DPT_RP, 0, 0));
    EXPECT_NEAR(oOnLeft.GetManager().GetOffset(), -150, 1e-9);
    const BaseC oBase = Refer(oOnArc, {-1, -5});
    EXPECT_EQ(oOnArc.GetBasePoint().m_eType, DPT_RP);
    EXPECT_NEAR(oBase.dChainage, -5, 1e-9);
    GMP::LineC oLine;
    ASSERT_TRUE(oOnArc.GetBasePointExtensionLine(oLine));
    EXPECT_NEAR(oLine.GetLength(), 6, 1e-9);
}

TEST(BasePoint, AnAnglePointAfterAnArcIsReferredToTheArcsEndTangent)
{
    // A quarter circle of radius 10 from north to east, then a straight north: a kink of 90° left at (10, 10), at
    // chainage 5π. The arc ends heading east, so a position 2 m back along that tangent and 3 m north of it lies 2 m
    // before the vertex, 3 m to the left.
    QpxReference2DC oReference(RK_Polyline2D, false);
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({0, 0}, {10, 10}, 10, true), GMP::GMP_OK);
    const GMP::LineC oNorth({10, 10}, {10, 30});
    oReference.AddSegment(&oArc);
    oReference.AddSegment(&oNorth);
    oReference.CreateExtensions();
    QpxBasePointCalculatorC oCalculator(&oReference);
    const double dVertex = 5.0 * MAT::PI;
    ASSERT_TRUE(oCalculator.SetDesignPoint({10, 10}, DPT_APB, dVertex, 0));
    const BaseC oBase = Refer(oCalculator, {8, 13});
    ASSERT_EQ(oBase.nResult, 0);
    EXPECT_EQ(oCalculator.GetBasePoint().m_eType, DPT_APB);
    EXPECT_NEAR(oBase.oFoot.GetX(), 8, 1e-9);
    EXPECT_NEAR(oBase.oFoot.GetY(), 10, 1e-9);
    EXPECT_NEAR(oBase.dChainage, dVertex - 2, 1e-9);
    EXPECT_NEAR(oBase.dOffset, -3, 1e-9);

    // 2 m right, outside the kink, the offset lines meet at (12, 8): the back bisected point, 2 m on along the arc's
    // end tangent, belongs to the arc.
    ASSERT_TRUE(oCalculator.SetDesignPoint({12, 8}, DPT_BPB, dVertex + 2, 2));
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_poSegment, oReference.GetSegment(0));
    EXPECT_NEAR(oCalculator.GetManager().GetOffset(), 2, 1e-9);

    // The arc's middle current, a position 3 m beyond the arc's end on its end tangent and 1 m to the right of it:
    // the kink lets the piece beyond the arc carry the foot, at (13, 10), 3 m past chainage 5π.
    ASSERT_TRUE(oCalculator.SetDesignPoint({10 - 5 * std::sqrt(2.0), 5 * std::sqrt(2.0)}, DPT_MP, dVertex / 2, 0));
    const BaseC oBeyond = Refer(oCalculator, {13, 9});
    ASSERT_EQ(oBeyond.nResult, 0);
    EXPECT_EQ(oCalculator.GetBasePoint().m_eType, DPT_MPX);
    EXPECT_TRUE(IsNear(oBeyond.oFoot, {13, 10}));
    EXPECT_NEAR(oBeyond.dChainage, dVertex + 3, 1e-9);
    EXPECT_NEAR(oBeyond.dOffset, 1, 1e-9);
}

TEST(BasePoint, TheStartAndAnAnglePointAreOnTheirElementsWhateverTheLengths)
{
    // North 100 m, then east 40 m, from chainage 1000: positions beside the first straight are measured from the
    // reference's start, whether the start or the angle point at the vertex is current.
    QpxReference2DC oReference = MakeCorner(1.0, 40);
    oReference.SetStartChainage(1000);
    QpxBasePointCalculatorC oCalculator(&oReference);
    for (const auto& [eType, dChainage, oPosition, dBase, dOffset] :
         {std::tuple{DPT_BOP, 1000.0, Point3DC(3, 20), 1020.0, 3.0}, {DPT_APB, 1100.0, Point3DC(2, 98), 1098.0, 2.0}}) {
        SCOPED_TRACE(eType);
        ASSERT_TRUE(oCalculator.SetDesignPoint({0, 0}, eType, dChainage, 0));
        EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_nSegmentIndex, 0);
        const BaseC oBase = Refer(oCalculator, oPosition);
        ASSERT_EQ(oBase.nResult, 0);
        EXPECT_NEAR(oBase.dChainage, dBase, 1e-9);
        EXPECT_NEAR(oBase.dOffset, dOffset, 1e-9);
    }
}

TEST(BasePoint, AStraightsEndKindIsGivenUpWhenTheFootLeavesTheStraight)
{
    // North 10 m from (0, 0) at the start, then a tangent clockwise quarter of radius 10: the straight reaches back
    // before its start, not on beyond its end. A foot behind the start takes the kind for a straight's end; a foot
    // past the end, where the arc carries it, gives that kind up again, and says so.
    QpxReference2DC oReference = MakeBend(0);
    QpxBasePointCalculatorC oCalculator(&oReference);
    ASSERT_TRUE(oCalculator.SetDesignPoint({0, 5}, DPT_POT, 5, 0));
    ASSERT_EQ(Refer(oCalculator, {-3, -2}).nResult, 0);
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_eType, DPT_POTX);
    const TST::CodesHeardC oHeard(oCalculator.GetManager().GetSubject());
    Refer(oCalculator, {-3, 12});
    EXPECT_EQ(oCalculator.GetManager().GetCurrentPoint().m_eType, DPT_POT);
    EXPECT_EQ(oHeard.Get(), std::vector<int>{QpxDesignPointsManagerC::EV_TypeSwitched});
}

TEST(BasePoint, ACurvesStartTakesAFootBeforeItOnTheStraight)
{
    // From chainage 1000, north 10 m from (0, 0), then a clockwise quarter of radius 10 about (10, 10). With the
    // arc's start current, a position 3 m left of the straight, 4 m from its start, finds no foot on the arc: the
    // straight carries it, at chainage 1004.
    QpxReference2DC oReference = MakeBend(1000);
    QpxBasePointCalculatorC oCalculator(&oReference);
    ASSERT_TRUE(oCalculator.SetDesignPoint({0, 10}, DPT_PC, 1010, 0));
    const BaseC oBase = Refer(oCalculator, {-3, 4});
    ASSERT_EQ(oBase.nResult, 0);
    EXPECT_EQ(oCalculator.GetBasePoint().m_eType, DPT_PC);
    EXPECT_TRUE(IsNear(oBase.oFoot, {0, 4}));
    EXPECT_NEAR(oBase.dChainage, 1004, 1e-9);
    EXPECT_NEAR(oBase.dOffset, -3, 1e-9);
}

TEST(BasePoint, AnArcsMiddleTakesItsTangentOnlyAtAKink)
{
    // North 10 m from (0, 0), then a clockwise quarter of radius 10; the middle of the arc is current, and the
    // position lies 3 m before the arc's start on its tangent, 1 m to the left. All of it also turned a quarter left,
    // so that the tangent runs south to north: chainages and offsets stay as they are.
    const double dMiddle = 10 + 2.5 * MAT::PI;
    for (const bool bTurned : {false, true}) {
        SCOPED_TRACE(bTurned ? "turned" : "as drawn");
        const auto fnAt = [bTurned](double dX, double dY) { return bTurned ? Point3DC(-dY, dX) : Point3DC(dX, dY); };
        const auto fnRefer = [&](const Point3DC& oArcEnd, const Point3DC& oPosition) {
            QpxReference2DC oReference(RK_Polyline2D, false);
            const GMP::LineC oNorth(fnAt(0, 0), fnAt(0, 10));
            GMP::CircularArcC oArc;
            EXPECT_EQ(oArc.Create(fnAt(0, 10), oArcEnd, 10, true), GMP::GMP_OK);
            oReference.AddSegment(&oNorth);
            oReference.AddSegment(&oArc);
            oReference.CreateExtensions();
            QpxBasePointCalculatorC oCalculator(&oReference);
            EXPECT_TRUE(oCalculator.SetDesignPoint(fnAt(0, 0), DPT_MP, dMiddle, 0));
            const BaseC oBase = Refer(oCalculator, oPosition);
            GMP::LineC oLine;
            const bool bLine = oCalculator.GetBasePointExtensionLine(oLine);
            return std::tuple{oBase, oCalculator.GetBasePoint().m_eType,
                              oCalculator.GetManager().GetCurrentPoint().m_eType, bLine ? oLine.GetLength() : 0.0};
        };
        // Turning east at (0, 10), about (0, 0): a kink, so the piece behind the arc's start carries the foot, and
        // the line drawn runs from 1 m behind the foot to the arc.
        const auto [oKinked, eKindBase, eKindNow, dKindLine] = fnRefer(fnAt(10, 0), fnAt(-3, 11));
        ASSERT_EQ(oKinked.nResult, 0);
        EXPECT_EQ(eKindBase, DPT_MPX);
        EXPECT_EQ(eKindNow, DPT_MPX);
        EXPECT_NEAR(oKinked.dChainage, 7, 1e-9);
        EXPECT_NEAR(oKinked.dOffset, -1, 1e-9);
        EXPECT_TRUE(IsNear(oKinked.oFoot, fnAt(-3, 10)));
        EXPECT_NEAR(dKindLine, 4, 1e-9);
        // Going on north into the arc, about (10, 10): no kink, so the whole line takes the position, on the
        // straight.
        const auto [oSmooth, eSmoothBase, eSmoothNow, dSmoothLine] = fnRefer(fnAt(10, 20), fnAt(-1, 7));
        ASSERT_EQ(oSmooth.nResult, 0);
        EXPECT_EQ(eSmoothBase, DPT_POT);
        EXPECT_EQ(eSmoothNow, DPT_MP);
        EXPECT_NEAR(oSmooth.dChainage, 7, 1e-9);
        EXPECT_NEAR(oSmooth.dOffset, -1, 1e-9);
        EXPECT_EQ(dSmoothLine, 0.0);
    }
}

} // namespace
} // namespace QPX
