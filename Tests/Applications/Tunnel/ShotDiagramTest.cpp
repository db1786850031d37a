#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVT_ShotDiagram.hpp"
#include "ODM_Transaction.hpp"
#include "TunnelFixture.hpp"

namespace KVT {
namespace {

using ShotDiagramTest = TunnelFixtureC;

std::vector<StringC> Names(const ShotDiagramContainerC& oDiagram)
{
    std::vector<StringC> astrNames;
    for (std::size_t i = 0; i < oDiagram.GetCount(); ++i)
        astrNames.push_back(oDiagram.GetPoint(i)->m_strPointId);
    return astrNames;
}

// Drill points lie within 1000 of the face's origin, by value: far left or below is of the face too. They are taken
// clockwise from the top: just right of the top first, then right, below, left, and the top itself last. Left was
// first stored right and below, and then again where it is: only its newest place counts.
TEST_F(ShotDiagramTest, TheDrillPointsOfTheFaceClockwiseFromTheTop)
{
    for (const auto& [szName, dX, dY] :
         std::initializer_list<std::tuple<const char*, double, double>>{{"Left", 3.0, -3.0},
                                                                        {"Top", 0.0, 5.0},
                                                                        {"Left", -4.0, 0.0},
                                                                        {"Below", 0.0, -3.0},
                                                                        {"Right", 999.999, 0.0},
                                                                        {"NearTop", 0.1, 5.0},
                                                                        {"FarDown", -1.0, -5000.0},
                                                                        {"FarLeft", -5000.0, 1.0},
                                                                        {"Site", 1000.0, 1.0},
                                                                        {"SiteToo", 1.0, 1000.0}})
        AddPoint(szName, dX, dY);
    // A point that the surveyor deleted is no drill point.
    AddPoint("Gone", 2.0, 2.0).SetFlags(ODM::PF_Deleted);
    ShotDiagramContainerC oDiagram;
    ASSERT_TRUE(oDiagram.ReadPointsFromKbz(QAF::GetMeasJob()));
    // FarDown lies a hair left of straight below: atan(1 / 5000) past π; FarLeft a hair above straight left.
    EXPECT_EQ(Names(oDiagram),
              (std::vector<StringC>{"NearTop", "Right", "Below", "FarDown", "Left", "FarLeft", "Top"}));
    EXPECT_NEAR(ShotDiagramContainerC::ComputeAngle(-1.0, 0.0), MAT::HALF_PI, 1e-12);
    EXPECT_NEAR(ShotDiagramContainerC::ComputeAngle(0.0, -1.0), MAT::PI, 1e-12);
    EXPECT_TRUE(oDiagram.IsAnyPointSelected());
}

TEST_F(ShotDiagramTest, MovingAboutTheDiagram)
{
    ShotDiagramContainerC oDiagram;
    ASSERT_TRUE(oDiagram.ReadPointsFromKbz(QAF::GetMeasJob()));
    EXPECT_TRUE(oDiagram.IsEmpty());
    EXPECT_EQ(oDiagram.MoveToEnd(true), 0u);
    EXPECT_FALSE(oDiagram.GetSelectedPoint());
    EXPECT_FALSE(oDiagram.IsAnyPointSelected());

    AddPoint("D1", 1.0, 1.0);
    ASSERT_TRUE(oDiagram.ReadPointsFromKbz(QAF::GetMeasJob()));
    EXPECT_TRUE(oDiagram.IsFirst() && oDiagram.IsLast());
    EXPECT_FALSE(oDiagram.MoveNext());
    EXPECT_FALSE(oDiagram.MovePrev());
    EXPECT_FALSE(oDiagram.SetCurrentIndex(1));
    EXPECT_EQ(oDiagram.GetCurrentIndex(), 0u);
    EXPECT_TRUE(oDiagram.SetCurrentIndex(0));
}

// The choice of a point is kept in the job; a job that refuses the write keeps the old choice, in memory too.
TEST_F(ShotDiagramTest, TheChoiceOfAPointIsKeptInTheJob)
{
    AddPoint("D1", 1.0, 2.0);
    AddPoint("D2", -1.0, 2.0);
    ShotDiagramContainerC oDiagram;
    int nNotices = 0;
    OBS::ObserverC oObserver{[&](int nCode, int) { nNotices += nCode == EV_DrillPointsSelected ? 1 : 0; }};
    oObserver.Attach(oDiagram.GetNotifier());
    ASSERT_TRUE(oDiagram.ReadPointsFromKbz(QAF::GetMeasJob()));
    ASSERT_EQ(Names(oDiagram), (std::vector<StringC>{"D1", "D2"}));
    EXPECT_TRUE(oDiagram.SwitchSelectionCurrentPoint(oDiagram.GetPoint(0), true));
    EXPECT_TRUE(oDiagram.SwitchSelectionCurrentPoint(oDiagram.GetPoint(1), false));
    EXPECT_EQ(nNotices, 1);
    // Each point's own record says it is left out; a point never chosen is in.
    AddPoint("D3", 2.0, 2.0);
    {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Read);
        EXPECT_FALSE(DrillPointAccessorC(oDiagram.GetPoint(0)->m_oPoint).GetStkFaceSelected());
        EXPECT_FALSE(DrillPointAccessorC(oDiagram.GetPoint(1)->m_oPoint).GetStkFaceSelected());
    }

    ShotDiagramContainerC oAgain;
    ASSERT_TRUE(oAgain.ReadPointsFromKbz(QAF::GetMeasJob()));
    ASSERT_EQ(Names(oAgain), (std::vector<StringC>{"D1", "D3", "D2"}));
    EXPECT_TRUE(oAgain.GetPoint(1)->m_bSelected);
    EXPECT_FALSE(oAgain.GetPoint(0)->m_bSelected || oAgain.GetPoint(2)->m_bSelected);
    oAgain.GetPoint(1)->m_oPoint.SetFlags(ODM::PF_Deleted);
    ASSERT_TRUE(oAgain.ReadPointsFromKbz(QAF::GetMeasJob()));
    EXPECT_FALSE(oAgain.IsAnyPointSelected());

    ODM::FailWrites();
    EXPECT_FALSE(oAgain.SwitchSelectionCurrentPoint(oAgain.GetPoint(0), true));
    EXPECT_FALSE(oAgain.GetPoint(0)->m_bSelected);
    TakeMessages();
    ASSERT_TRUE(oAgain.ReadPointsFromKbz(QAF::GetMeasJob()));
    EXPECT_FALSE(oAgain.GetPoint(0)->m_bSelected);
    EXPECT_TRUE(oAgain.SwitchSelectionCurrentPoint(oAgain.GetPoint(0), true));
    EXPECT_TRUE(oAgain.GetPoint(0)->m_bSelected);
}

} // namespace
} // namespace KVT
