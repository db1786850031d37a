#include "KVL_FixPoints.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "RailFixture.hpp"

namespace KVL {
namespace {

using FixPointsTest = RailFixtureC;

FixPointC MakeFixPoint(const char* szId, int nRail, double dOffset, double dHeightDiff)
{
    FixPointC oFixPoint;
    oFixPoint.strId = szId;
    oFixPoint.nRail = nRail;
    oFixPoint.dOffset = dOffset;
    oFixPoint.dHeightDiff = dHeightDiff;
    return oFixPoint;
}

TEST_F(FixPointsTest, AreStoredUnderOneApplicationRecordAndReadBackByName)
{
    EXPECT_TRUE(ReadFixPoints(m_oRailJob).empty());
    FixPointC oSecond = MakeFixPoint("F2", RailLayerC::TRACK_LeftRail, -0.5, 0.1);
    FixPointC oFirst = MakeFixPoint(" F1 ", RailLayerC::TRACK_RightRail, 2.0, 0.3);
    ASSERT_TRUE(StoreFixPoint(m_oRailJob, oSecond));
    ASSERT_TRUE(StoreFixPoint(m_oRailJob, oFirst));
    EXPECT_EQ(ODM::SelectApplications(m_oRailJob, {ODM::DbApplicationC::AT_Rail}).GetCount(), 1U);
    EXPECT_EQ(ODM::FindApplication(m_oRailJob, {ODM::DbApplicationC::AT_Rail}).Get().strName, StringC("Morvane"));

    const std::vector<FixPointC> aoRead = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoRead.size(), 2U);
    EXPECT_EQ(aoRead[0].strId, StringC("F1"));
    EXPECT_EQ(aoRead[0].nRail, RailLayerC::TRACK_RightRail);
    EXPECT_DOUBLE_EQ(aoRead[0].dOffset, 2.0);
    EXPECT_DOUBLE_EQ(aoRead[0].dHeightDiff, 0.3);
    EXPECT_EQ(aoRead[1].strId, StringC("F2"));
    EXPECT_EQ(aoRead[0].oPoint.GetClass(), ODM::PC_Control);
    EXPECT_EQ(ODM::DbResultC(aoRead[0].oMarker.Get()).strName, StringC("RefRailFixPt"));

    // A side record without the reference rail reads as the track centre line.
    ODM::DbGenericResultC oBare;
    oBare.Set("KVLSelectFixPts", "_FixPtOffset", ODM::DbValueC(-0.5, ODM::UK_Length));
    aoRead[1].oMarker.SetGenericResult(oBare);
    EXPECT_EQ(ReadFixPoints(m_oRailJob)[1].nRail, RailLayerC::TRACK_CentreLine);

    // A fix point whose point the point list deleted is no fix point any more, and its id is free.
    ASSERT_EQ(QAF::DBCommonFunctionsC::DeletePoint(aoRead[0].oPoint), QAF::DBCommonFunctionsC::OD_DeleteSuccess);
    const std::vector<FixPointC> aoLeft = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoLeft.size(), 1U);
    EXPECT_EQ(aoLeft[0].strId, StringC("F2"));
    EXPECT_FALSE(IsFixPointIdTaken(m_oRailJob, "F1"));

    // They are listed by name, whatever the case of its letters.
    FixPointC oLower = MakeFixPoint("e3", RailLayerC::TRACK_CentreLine, 0.0, 0.0);
    ASSERT_TRUE(StoreFixPoint(m_oRailJob, oLower));
    const std::vector<FixPointC> aoSorted = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoSorted.size(), 2U);
    EXPECT_EQ(aoSorted[0].strId, StringC("e3"));
    EXPECT_EQ(aoSorted[1].strId, StringC("F2"));
}

TEST_F(FixPointsTest, AnIdThatAControlPointHasIsRefused)
{
    FixPointC oFirst = MakeFixPoint("F1", RailLayerC::TRACK_CentreLine, 0, 0);
    ASSERT_TRUE(StoreFixPoint(m_oRailJob, oFirst));
    EXPECT_EQ(ProposeFixPointId(m_oRailJob), StringC("F2"));
    m_oRailJob.Add(ODM::DbPointC{.strName = "CP1", .eClass = ODM::PC_Control});
    for (const char* szTaken : {"F1", "f1", "CP1"}) {
        FixPointC oAgain = MakeFixPoint(szTaken, RailLayerC::TRACK_LeftRail, 1, 1);
        EXPECT_FALSE(StoreFixPoint(m_oRailJob, oAgain)) << szTaken;
        EXPECT_TRUE(IsFixPointIdTaken(m_oRailJob, szTaken));
    }
    EXPECT_FALSE(IsFixPointIdTaken(m_oRailJob, "F1", oFirst.oPoint));
    EXPECT_EQ(ReadFixPoints(m_oRailJob).size(), 1U);
    TakeMessages();
}

// A job that refuses the new fix point, at its point, its marker or its values, keeps none of it, and the store says
// so: the fix point stays unstored and its id free.
TEST_F(FixPointsTest, ARefusedStoreLeavesNothing)
{
    const StringC strProposed = ProposeFixPointId(m_oRailJob);
    for (const int nSkip : {0, 2, 4}) {
        FixPointC oFixPoint = MakeFixPoint("F1", RailLayerC::TRACK_RightRail, 2.0, 0.3);
        ODM::FailWrites(1, nSkip);
        EXPECT_FALSE(StoreFixPoint(m_oRailJob, oFixPoint)) << nSkip;
        ODM::FailWrites(0);
        TakeMessages();
        EXPECT_TRUE(oFixPoint.oPoint.IsNull()) << nSkip;
        EXPECT_TRUE(ReadFixPoints(m_oRailJob).empty()) << nSkip;
        EXPECT_FALSE(ODM::FindPoint(m_oRailJob, "F1")) << nSkip;
        EXPECT_EQ(ProposeFixPointId(m_oRailJob), strProposed) << nSkip;
    }
    FixPointC oFixPoint = MakeFixPoint("F1", RailLayerC::TRACK_RightRail, 2.0, 0.3);
    EXPECT_TRUE(StoreFixPoint(m_oRailJob, oFixPoint));
    EXPECT_EQ(ReadFixPoints(m_oRailJob).size(), 1U);
    EXPECT_NE(ProposeFixPointId(m_oRailJob), StringC("F1"));
}

TEST_F(FixPointsTest, AFailedUpdateKeepsTheOldFixPointWhole)
{
    FixPointC oFixPoint = MakeFixPoint("F1", RailLayerC::TRACK_RightRail, 2.0, 0.3);
    ASSERT_TRUE(StoreFixPoint(m_oRailJob, oFixPoint));
    FixPointC oChanged = oFixPoint;
    oChanged.strId = "F7";
    oChanged.dOffset = 2.5;
    oChanged.nRail = RailLayerC::TRACK_LeftRail;
    // The rename passes, and the values fail.
    ODM::FailWrites(1, 1);
    EXPECT_FALSE(UpdateFixPoint(m_oRailJob, oChanged));
    ODM::FailWrites(0);
    TakeMessages();
    std::vector<FixPointC> aoRead = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoRead.size(), 1U);
    EXPECT_EQ(aoRead[0].strId, StringC("F1"));
    EXPECT_DOUBLE_EQ(aoRead[0].dOffset, 2.0);
    EXPECT_EQ(aoRead[0].nRail, RailLayerC::TRACK_RightRail);

    ASSERT_TRUE(UpdateFixPoint(m_oRailJob, oChanged));
    aoRead = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoRead.size(), 1U);
    EXPECT_EQ(aoRead[0].strId, StringC("F7"));
    EXPECT_DOUBLE_EQ(aoRead[0].dOffset, 2.5);
    EXPECT_EQ(aoRead[0].nRail, RailLayerC::TRACK_LeftRail);
    EXPECT_FALSE(ODM::FindPoint(m_oRailJob, "F1"));
    // Renamed again in its case alone, f7: the fix point is not in its own way, and takes the new name.
    oChanged = aoRead[0];
    oChanged.strId = "f7";
    ASSERT_TRUE(UpdateFixPoint(m_oRailJob, oChanged));
    aoRead = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoRead.size(), 1U);
    EXPECT_EQ(aoRead[0].strId, StringC("f7"));
    // Edited again under the name it has: the new offset, height difference and rail are kept all the same.
    oChanged = aoRead[0];
    oChanged.strId = " f7 ";
    oChanged.dOffset = -1.25;
    oChanged.dHeightDiff = 0.05;
    oChanged.nRail = RailLayerC::TRACK_CentreLine;
    ASSERT_TRUE(UpdateFixPoint(m_oRailJob, oChanged));
    aoRead = ReadFixPoints(m_oRailJob);
    ASSERT_EQ(aoRead.size(), 1U);
    EXPECT_EQ(aoRead[0].strId, StringC("f7"));
    EXPECT_DOUBLE_EQ(aoRead[0].dOffset, -1.25);
    EXPECT_DOUBLE_EQ(aoRead[0].dHeightDiff, 0.05);
    EXPECT_EQ(aoRead[0].nRail, RailLayerC::TRACK_CentreLine);

    ASSERT_TRUE(DeleteFixPoint(aoRead[0]));
    EXPECT_TRUE(ReadFixPoints(m_oRailJob).empty());
    EXPECT_FALSE(ODM::FindPoint(m_oRailJob, "f7"));
}

} // namespace
} // namespace KVL
