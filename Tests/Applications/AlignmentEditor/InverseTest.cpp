/*
 * Checks the inverse between two points of a job: bearing, distance and height difference, as far
 * as the coordinates of both points allow. The fixture puts four points into the measurement job
 * and holds one model; a test computes through that model, then stores the result in a feature of
 * its own and reads the stored ones back from the job. Since the model is used again and again,
 * several tests run a full inverse first to show that nothing of it survives into the next. One
 * test drives the screen instead, and the last needs no job at all.
 */
#include "AppBaseFixture.hpp"
#include "Inverse/KVE_COG_Inverse.hpp"
#include "Inverse/KVE_COG_InverseGUI.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Clock.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace KVE_COG {
namespace {

/// The inverse between points of every kind the job holds: a position and a height, a position alone, a height alone.
class Inverse : public AppBaseFixtureC {
protected:
    // FULL and ABOVE share their plan position and differ in height by 5.25; PLAN has no height,
    // HEIGHT nothing but one. The expected values below follow from these four.
    Inverse()
    {
        AddPosition("FULL", SDI::PositionC::FromEastNorth(1012.5, 1987.25, 103.75));
        AddPosition("ABOVE", SDI::PositionC::FromEastNorth(1012.5, 1987.25, 98.5));
        AddPosition("PLAN", SDI::PositionC::FromEastNorth(1003.5, 1999.25));
        AddPosition("HEIGHT", SDI::PositionC::FromHeight(101.25));
    }

    static void AddPosition(const StringC& strName, const SDI::PositionC& oPosition)
    {
        ODM::DbPointC oPoint;
        oPoint.strName = strName;
        oPoint.oPosition = oPosition;
        oPoint.eClass = ODM::PC_Control;
        QAF::GetMeasJob().Add(oPoint);
    }

    // The reference returned is to the one model of the fixture, so a later call changes what an
    // earlier reference shows. The model keeps the last pair of names and its result, which is
    // what StoreAndRead then stores.
    InverseModelC& Compute(const StringC& strFrom, const StringC& strTo, int nExpected)
    {
        m_oModel.m_strFromId = strFrom;
        m_oModel.m_strToId = strTo;
        int nCode = -1;
        QAF::ReadFromJob([&] { nCode = m_oModel.ComputeInverse(QAF::GetMeasJob()); });
        EXPECT_EQ(nCode, nExpected) << strFrom << " to " << strTo;
        return m_oModel;
    }

    /// Stores the present result under a new showing and reads every stored one back.
    std::vector<StoredInverseC> StoreAndRead()
    {
        // The feature is created before the result is stored, within one write. The reading
        // afterwards returns what earlier calls stored as well, so a second call in a test finds
        // two.
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        EXPECT_TRUE(QAF::WriteToJob([&] {
            m_oModel.CreateFeature(oJob);
            EXPECT_TRUE(m_oModel.StoreInverse());
        }));
        std::vector<StoredInverseC> aoStored;
        QAF::ReadFromJob([&] { aoStored = ReadStoredInverses(oJob); });
        return aoStored;
    }

    InverseModelC m_oModel;
};

TEST_F(Inverse, APositionAgainstAHeightAloneGivesNothing)
{
    for (const auto& [szFrom, szTo] : {std::pair{"PLAN", "HEIGHT"}, std::pair{"HEIGHT", "PLAN"}}) {
        // Each after an inverse that gave a bearing and a distance, which it must not keep.
        Compute("FULL", "PLAN", IC_Done);
        const InverseModelC& oModel = Compute(szFrom, szTo, IC_PlanAgainstHeight);
        EXPECT_FALSE(oModel.m_bHorizValid || oModel.m_bHeightValid) << szFrom;
    }
    // An empty name and a name that the job lacks are told apart from points that exist but do not
    // go together, and the end at fault has its own code.
    Compute("", "FULL", IC_NoFrom);
    Compute("FULL", "NOWHERE", IC_NoTo);
}

TEST_F(Inverse, APointThatNoGridHoldsIsNamed)
{
    // No coordinate system takes a latitude beyond the pole.
    AddPosition("BEYOND", SDI::PositionC::FromGeodetic(std::numbers::pi, 0.2, 100.0));
    EXPECT_FALSE(Compute("BEYOND", "FULL", IC_Conversion).m_bHorizValid);
    // Both orders give the same code; this flag alone tells which of the two points could not be
    // converted, and the screen needs it to name the point and to place the focus.
    EXPECT_TRUE(m_oModel.m_bFromNotConverted);
    Compute("FULL", "BEYOND", IC_Conversion);
    EXPECT_FALSE(m_oModel.m_bFromNotConverted);

    // On the screen the point is named, the focus goes to its line, and nothing is stored.
    Start<InverseControllerC>();
    Set("From point", "BEYOND");
    Set("To point", "FULL");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NotInGrid});
    EXPECT_NE(m_strLastMessage.find("BEYOND"), std::string::npos);
    EXPECT_TRUE(Line("From point").bFocused);
    std::vector<StoredInverseC> aoStored;
    QAF::ReadFromJob([&] { aoStored = ReadStoredInverses(QAF::GetMeasJob()); });
    EXPECT_TRUE(aoStored.empty());
}

TEST_F(Inverse, AHeightAloneGivesTheHeightDifferenceAlone)
{
    // 103.75 - 101.25, and the other way round; each after an inverse in plan, of which nothing is kept.
    for (const auto& [szFrom, szTo, dDifference] :
         {std::tuple{"HEIGHT", "FULL", 2.5}, std::tuple{"FULL", "HEIGHT", -2.5}}) {
        Compute("FULL", "PLAN", IC_Done);
        const InverseModelC& oModel = Compute(szFrom, szTo, IC_Done);
        EXPECT_TRUE(oModel.m_bHeightValid) << szFrom;
        EXPECT_FALSE(oModel.m_bHorizValid) << szFrom;
        EXPECT_DOUBLE_EQ(oModel.m_dDiffHeight, dDifference) << szFrom;
    }
    // The last pair computed is FULL to HEIGHT, so it is the difference of -2.5 that is stored,
    // with neither a plan nor a vertical mark.
    const std::vector<StoredInverseC> aoStored = StoreAndRead();
    ASSERT_EQ(aoStored.size(), 1U);
    EXPECT_EQ(aoStored[0].strFrom, "FULL");
    EXPECT_EQ(aoStored[0].strTo, "HEIGHT");
    EXPECT_TRUE(aoStored[0].bHeight);
    EXPECT_FALSE(aoStored[0].bHoriz);
    EXPECT_FALSE(aoStored[0].bVertical);
    EXPECT_DOUBLE_EQ(aoStored[0].dDiffHeight, -2.5);
}

TEST_F(Inverse, APositionWithoutHeightGivesThePlanAlone)
{
    // From E 1012.5 N 1987.25 to E 1003.5 N 1999.25: 9 west and 12 north, 15 m, on 360 - atan(9/12) degrees.
    const InverseModelC& oModel = Compute("FULL", "PLAN", IC_Done);
    EXPECT_TRUE(oModel.m_bHorizValid);
    EXPECT_FALSE(oModel.m_bHeightValid);
    EXPECT_NEAR(oModel.m_dHorizDist, 15.0, 1e-9);
    EXPECT_NEAR(oModel.m_dBearing, 2 * std::numbers::pi - std::atan2(9.0, 12.0), 1e-12);
    EXPECT_DOUBLE_EQ(oModel.m_dDiffEasting, -9.0);
    EXPECT_DOUBLE_EQ(oModel.m_dDiffNorthing, 12.0);
    // The bearing is 2 pi - 0.6435 = 5.6397, beyond 3 pi / 2 and so in the last quarter.
    EXPECT_EQ(GetQuadrant(oModel.m_dBearing), "NW");
    const std::vector<StoredInverseC> aoStored = StoreAndRead();
    ASSERT_EQ(aoStored.size(), 1U);
    EXPECT_TRUE(aoStored[0].bHoriz);
    EXPECT_FALSE(aoStored[0].bHeight);
    EXPECT_NEAR(aoStored[0].dHorizDist, 15.0, 1e-9);
    // Stored now, as the list's date and time say.
    EXPECT_NEAR(aoStored[0].dCreationTime, UTL::ClockC::Now(), 1.0 / 86400);
}

TEST_F(Inverse, PointsOnOneVerticalHaveNoBearing)
{
    // The grade is a quarter circle upwards although ABOVE lies 5.25 below FULL; the sign of the
    // fall is found in the height difference only. In the stored record the bearing, which has no
    // meaning here, reads 0.
    const InverseModelC& oModel = Compute("FULL", "ABOVE", IC_Done);
    EXPECT_TRUE(oModel.m_bVertical);
    EXPECT_DOUBLE_EQ(oModel.m_dDiffHeight, 98.5 - 103.75);
    EXPECT_DOUBLE_EQ(oModel.m_dGrade, std::numbers::pi / 2);
    const std::vector<StoredInverseC> aoStored = StoreAndRead();
    ASSERT_EQ(aoStored.size(), 1U);
    EXPECT_TRUE(aoStored[0].bVertical);
    EXPECT_DOUBLE_EQ(aoStored[0].dGrade, std::numbers::pi / 2);
    EXPECT_DOUBLE_EQ(aoStored[0].dBearing, 0.0);
}

TEST_F(Inverse, EachShowingIsARecordOfItsOwnThatAStoredResultMarks)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    // Reads the record that the model refers to at the time of the call, so the same call gives
    // another record once a new feature has been created.
    const auto fnFeature = [&] {
        ODM::DbApplicationC oFeature;
        QAF::ReadFromJob([&] { oFeature = m_oModel.m_oInverseFeature.Get(); });
        return oFeature;
    };
    // Shown and left: the record says that it holds no result.
    ASSERT_TRUE(QAF::WriteToJob([&] { m_oModel.CreateFeature(oJob); }));
    // Kept as a reference of its own, because StoreAndRead below creates a new feature and the
    // model then refers to that one.
    const ODM::ApplicationRefC oLeft = m_oModel.m_oInverseFeature;
    ODM::DbApplicationC oFeature = fnFeature();
    EXPECT_EQ(oFeature.strName, "Fiorant");
    EXPECT_EQ(oFeature.nNumber, 10021);
    EXPECT_EQ(oFeature.strVersion, "1");
    EXPECT_EQ(oFeature.nFlags, 1);
    QAF::ReadFromJob([&] {
        DbCogoInverseApplSettingsAccessorC oSettings;
        oSettings.Attach(oLeft);
        EXPECT_EQ(oSettings.GetTask(), "Inverse");
        EXPECT_EQ(oSettings.GetPlanificationMode(), "");
        EXPECT_DOUBLE_EQ(oSettings.GetHeightReduction(), 0.0);
    });

    Compute("PLAN", "FULL", IC_Done);
    ASSERT_EQ(StoreAndRead().size(), 1U);
    EXPECT_EQ(fnFeature().nFlags, 0);
    // The result went into the new record, whose flag is cleared; the record of the first showing
    // must still say that it holds none.
    QAF::ReadFromJob([&] { EXPECT_EQ(oLeft.Get().nFlags, 1); });
}

TEST_F(Inverse, AnInverseToADeletedPointIsNotListed)
{
    Compute("FULL", "PLAN", IC_Done);
    ASSERT_EQ(StoreAndRead().size(), 1U);
    // A failed inverse between the two stored ones adds no record: the count below is two, not
    // three.
    Compute("PLAN", "HEIGHT", IC_PlanAgainstHeight);
    Compute("HEIGHT", "FULL", IC_Done);
    ASSERT_EQ(StoreAndRead().size(), 2U);
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    std::vector<StoredInverseC> aoStored;
    // Marked deleted, the point stays in the job; removed, its inverse points nowhere.
    ASSERT_TRUE(QAF::WriteToJob([&] { ODM::FindPoint(oJob, "PLAN").SetFlags(ODM::PF_Deleted); }));
    // FULL to PLAN drops out with its end point, and HEIGHT to FULL is left until FULL too is
    // removed.
    QAF::ReadFromJob([&] { aoStored = ReadStoredInverses(oJob); });
    ASSERT_EQ(aoStored.size(), 1U);
    EXPECT_EQ(aoStored[0].strTo, "FULL");
    ASSERT_TRUE(QAF::WriteToJob([&] { ODM::FindPoint(oJob, "FULL").Delete(); }));
    QAF::ReadFromJob([&] { aoStored = ReadStoredInverses(oJob); });
    EXPECT_TRUE(aoStored.empty());
}

TEST(InverseQuadrant, TheEdgesBelongToTheQuarterThatFollows)
{
    // A bearing exactly on an axis counts to the quarter that begins there, clockwise. A negative
    // one is first brought into the circle: -0.25 is 2 pi - 0.25, in the north-west.
    const double dPi = std::numbers::pi;
    for (const auto& [dBearing, szQuadrant] : {std::pair{0.0, "NE"}, std::pair{dPi / 2, "SE"}, std::pair{dPi, "SW"},
                                               std::pair{3 * dPi / 2, "NW"}, std::pair{-0.25, "NW"}})
        EXPECT_EQ(GetQuadrant(dBearing), szQuadrant) << dBearing;
    EXPECT_EQ(GetQuadrant(GetNullValue()), "");
}

} // namespace
} // namespace KVE_COG
