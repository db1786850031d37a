#include "AppBaseFixture.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "MAT_Angle.hpp"
#include "Points/QAF_GeometryPointIterator.hpp"

namespace {

using GeometryPointIteratorTest = AppBaseFixtureC;

TEST_F(GeometryPointIteratorTest, WalksTheEntriesAndReachesTheirJobPoints)
{
    const ODM::PointRefC oA = AddPoint("A", 1000.0, 2000.0);
    const ODM::PointRefC oB = AddPoint("B", 1010.0, 2000.0);
    const ODM::PointRefC oC = AddPoint("C", 1010.0, 2010.0);
    GMP::MultipointC oMultipoint;
    QAF::GeometryPointIteratorC oIterator(&oMultipoint, QAF::GetMeasJob());
    EXPECT_TRUE(oIterator.IsEmpty());
    EXPECT_FALSE(oIterator.First());
    EXPECT_FALSE(oIterator.HasPoint(oA));

    for (const ODM::PointRefC& oPoint : {oA, oB, oC})
        ASSERT_TRUE(oIterator.InsertPoint(oPoint));
    EXPECT_EQ(oIterator.GetCurrentPointId(), "C");
    EXPECT_FALSE(oIterator.InsertPoint({}));
    EXPECT_TRUE(oIterator.HasPoint(oB));
    // The first entry counts as well as any other.
    EXPECT_TRUE(oIterator.HasPoint(oA));

    ASSERT_TRUE(oIterator.First());
    GMP::Point3DC oPoint;
    ASSERT_TRUE(oIterator.GetCurrentGeometryPoint(oPoint));
    EXPECT_EQ(oPoint, GMP::Point3DC(1000.0, 2000.0, 10.0));
    EXPECT_EQ(oPoint.GetJobPointId(), oA.GetUniqueId());
    EXPECT_EQ(oIterator.GetCurrentPointRef(), oA);
    EXPECT_TRUE(oIterator.IsCurrentEnabled());
    // An id that is not there leaves no entry current, not the one before.
    EXPECT_FALSE(oIterator.Find("Z"));
    EXPECT_FALSE(oIterator.HasCurrent());
    EXPECT_EQ(oIterator.GetCurrentPointId(), "");

    // An entry that has lost its position keeps its job point.
    ASSERT_TRUE(oIterator.Find("b"));
    ASSERT_TRUE(oIterator.UpdateCurrentGeometryPoint(GMP::Point3DC()));
    ASSERT_TRUE(oIterator.SetCurrentEnabled(false));
    EXPECT_EQ(oIterator.GetCurrentPointId(), "B");
    ASSERT_TRUE(oIterator.GetCurrentGeometryPoint(oPoint));
    EXPECT_TRUE(oPoint.IsEmpty());
    EXPECT_EQ(oMultipoint.GetEnabledPointCount(), 2);

    // Removing leaves the next entry current, and the job point in the job.
    ASSERT_TRUE(oIterator.RemovePoint());
    EXPECT_EQ(oIterator.GetCurrentPointId(), "C");
    EXPECT_FALSE(oIterator.HasPoint(oB));
    EXPECT_TRUE(oB.IsInDB());
    ASSERT_TRUE(oIterator.Delete());
    EXPECT_FALSE(oIterator.HasCurrent());
    EXPECT_FALSE(oIterator.Next());
    EXPECT_FALSE(oIterator.Find("C"));

    ASSERT_TRUE(oIterator.Last());
    EXPECT_EQ(oIterator.GetCurrentPointRef(), oA);
    EXPECT_FALSE(oIterator.Next());
}

TEST_F(GeometryPointIteratorTest, APointGoneFromTheJobOrOfAnotherJobHasNoReference)
{
    const ODM::PointRefC oA = AddPoint("A", 1000.0, 2000.0);
    const ODM::PointRefC oB = AddPoint("B", 1010.0, 2000.0);
    GMP::MultipointC oMultipoint;
    QAF::GeometryPointIteratorC oIterator(&oMultipoint, QAF::GetMeasJob());
    ASSERT_TRUE(oIterator.InsertPoint(oA));
    ASSERT_TRUE(oIterator.InsertPoint(oB));
    oB.Delete();
    ASSERT_TRUE(oIterator.Last());
    EXPECT_FALSE(oIterator.GetCurrentPointRef());
    EXPECT_EQ(oIterator.GetCurrentPointId(), "");
    EXPECT_FALSE(oIterator.Find("B"));

    QAF::JobHelperC oOther;
    ASSERT_TRUE(oOther.Open(AddJob("Other")));
    QAF::GeometryPointIteratorC oOtherIterator(&oMultipoint, oOther.GetDatabase());
    EXPECT_FALSE(oOtherIterator.InsertPoint(oA));
    EXPECT_FALSE(oOtherIterator.HasPoint(oA));
    // A WGS84 point of that job comes in its grid, not in the one of the measurement job: the equator on the central
    // meridian of the zone lies 500 km east of its origin.
    oOther.GetDatabase().SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    ODM::DbPointC oGnss;
    oGnss.strName = "G";
    oGnss.oPosition = SDI::PositionC::FromGeodetic(0, 9 * MAT::PI / 180, 100);
    ASSERT_TRUE(oOtherIterator.InsertPoint(oOther.GetDatabase().Add(oGnss)));
    GMP::Point3DC oGrid;
    ASSERT_TRUE(oOtherIterator.GetCurrentGeometryPoint(oGrid));
    EXPECT_NEAR(oGrid.GetX(), 500000, 1e-4);
    EXPECT_NEAR(oGrid.GetY(), 0, 1e-4);

    QAF::GeometryPointIteratorC oWithout(nullptr, QAF::GetMeasJob());
    EXPECT_TRUE(oWithout.IsEmpty());
    EXPECT_FALSE(oWithout.InsertPoint(oA));
}

} // namespace
