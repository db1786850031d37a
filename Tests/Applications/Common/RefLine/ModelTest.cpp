#include "AppBaseFixture.hpp"
#include "GMP_CircularArc.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REF_Computations.hpp"
#include "REF_Model.hpp"
#include "REF_Records.hpp"
#include "REF_Utilities.hpp"

#include <numbers>
#include <tuple>

namespace REF {
namespace {

constexpr double PI = std::numbers::pi;

/// L1 from E 1000 N 2000 H 100 to E 1060 N 2080 H 102 in the data job, start chainage 1000, and L2 of 100 m north
/// and 50 m east from (0, 0).
class RefLineModelTest : public AppBaseFixtureC {
protected:
    RefLineModelTest() : m_poModel(new RefLineModelC)
    {
        QAF::JobHelperC oJob;
        oJob.AttachDatabase(QAF::GetMeasJob());
        m_poModel->SetJobContext(oJob);
        m_oL1 = Store("L1", {GMP::LineC({1000, 2000, 100}, {1060, 2080, 102})});
        m_oL2 = Store("L2", {GMP::LineC({0, 0, 5}, {0, 100, 5}), GMP::LineC({0, 100, 5}, {50, 100, 5})});
        Choose(m_oL1);
    }

    static ODM::FeatureRefC Store(const StringC& strName, const std::vector<GMP::LineC>& aoLines)
    {
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        for (const GMP::LineC& oLine : aoLines)
            spLine->AddSegment(oLine);
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), strName, spLine); });
        return oFeature;
    }

    void Choose(const ODM::FeatureRefC& oLine)
    {
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_INDEX, static_cast<std::int64_t>(oLine.GetUniqueId()));
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_NAME, oLine.GetName());
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_START_CHAINAGE, 1000.0);
        m_poModel->SetItemVal(RefLineModelC::MI_LINE_LENGTH, 100.0);
        m_poModel->SetLineReversed(false);
    }

    /// The model's settings record, stored under a new application record of staking to a line, as read back.
    DbApplSettingsAccessorC StoreSettings() const
    {
        ODM::DbApplicationC oData;
        oData.nNumber = ODM::DbApplicationC::AT_ReferenceLine + 2;
        ODM::ApplicationRefC oApplication;
        QAF::WriteToJob([&] { oApplication = QAF::GetMeasJob().Add(oData); });
        EXPECT_TRUE(CreateDbApplSettings(oApplication, *m_poModel));
        DbApplSettingsAccessorC oSettings;
        oSettings.Attach(ODM::SelectFreeRecords(oApplication).GetFirst());
        return oSettings;
    }

    UTL::RefPtrC<RefLineModelC> m_poModel;
    ODM::FeatureRefC m_oL1;
    ODM::FeatureRefC m_oL2;
};

TEST_F(RefLineModelTest, ANewModelAndItsItems)
{
    const RefLineModelC oModel;
    EXPECT_EQ(oModel.GetItemIds().size(), 26u);
    EXPECT_NEAR(oModel.GetSlopeGrade(), PI / 4, 1e-12);
    EXPECT_NEAR(oModel.GetSlopeAngle(), PI / 4, 1e-12);
    EXPECT_EQ(oModel.GetTask(), TSK_MEAS_TO_LINE);
    EXPECT_EQ(oModel.GetApplKind(), 0);
    EXPECT_FALSE(oModel.HasDesignPoint());
    EXPECT_FALSE(oModel.GetSlopeHtDiff().m_bValid);
    EXPECT_TRUE(oModel.GetItem(RefLineModelC::MI_LINE_INDEX).IsEmpty());

    // Segment 1 of a reversed line of 5 is the stored segment 4; without a count it stays unmirrored.
    RefLineModelC oSegments;
    for (const auto& [nNumber, bReversed, nCount, unIndex] :
         {std::tuple{3, false, 5, 2u}, {3, true, 5, 2u}, {1, true, 5, 4u}, {1, true, 0, 0u}}) {
        oSegments.SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, nNumber);
        oSegments.SetLineReversed(bReversed);
        if (nCount > 0)
            oSegments.SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, nCount);
        else
            oSegments.SetItemEmpty(RefLineModelC::MI_NUMBER_OF_SEGMENTS);
        EXPECT_EQ(oSegments.GetSegmentIndex(), unIndex) << nNumber << bReversed << nCount;
    }

    oSegments.SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, 0.0009);
    EXPECT_FALSE(oSegments.HasDefinedOffset());
    oSegments.SetItemVal(RefLineModelC::MI_DEFINED_OFFSET, -0.001);
    EXPECT_TRUE(oSegments.HasDefinedOffset());

    const OptionalValueC oAngle = oSegments.GetMeasSlopeAngle();
    EXPECT_FALSE(oAngle.m_bValid);
    EXPECT_NEAR(oAngle.m_dValue, PI / 2, 1e-12);
    oSegments.SetMeasSlopeAngle({PI / 6, true});
    EXPECT_NEAR(oSegments.GetMeasSlope().m_dValue, PI / 3, 1e-12);
    oSegments.SetMeasSlopeAngle({});
    EXPECT_TRUE(oSegments.GetItem(RefLineModelC::MI_SLOPE_RATIO_MEAS).IsEmpty());
    oSegments.SetItemFromValue(RefLineModelC::MI_DTM_HEIGHT, std::numeric_limits<double>::infinity());
    EXPECT_TRUE(oSegments.GetItem(RefLineModelC::MI_DTM_HEIGHT).IsEmpty());
}

TEST_F(RefLineModelTest, ChainagesAndTheReferenceOfTheTask)
{
    EXPECT_NEAR(DistAlongToChainage(*m_poModel, 25), 1025, 1e-12);
    EXPECT_NEAR(ChainageToDistAlong(*m_poModel, 1025), 25, 1e-12);
    m_poModel->SetTask(TSK_STAKE_SEGMENT);
    // The segment selection adds its items.
    EXPECT_FALSE(m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_START_DIST, 120.0));
    ASSERT_TRUE(m_poModel->AddItem(RefLineModelC::MI_SEGMENT_START_DIST, GUI::GModelC::VT_Real, 120.0));
    EXPECT_NEAR(DistAlongToChainage(*m_poModel, 5), 1125, 1e-12);
    m_poModel->SetItemEmpty(RefLineModelC::MI_LINE_START_CHAINAGE);
    EXPECT_NEAR(GetLineStartChainage(*m_poModel), 120, 1e-12);

    m_poModel->SetTask(TSK_STAKE_TO_LINE);
    KSN::StringlinePtrC spActive;
    KSN::StringlinePtrC spLine;
    std::uint32_t ulLine = 0;
    int eTask = 0;
    unsigned unSegment = 0;
    UpdateReferenceGeometry(*m_poModel, spActive, spLine, &ulLine, &eTask, &unSegment);
    ASSERT_TRUE(spLine);
    EXPECT_EQ(spActive.get(), spLine.get());
    EXPECT_NEAR(spLine->GetLength(), 100, 1e-9);
    // The same line again is not loaded again.
    const KSN::StringlineC* poLoaded = spLine.get();
    UpdateReferenceGeometry(*m_poModel, spActive, spLine, &ulLine, &eTask, &unSegment);
    EXPECT_EQ(spLine.get(), poLoaded);
    UpdateReferenceGeometry(*m_poModel, spActive, spLine);
    EXPECT_NE(spLine.get(), poLoaded);

    // A segment task works on its segment alone, the line's second one here.
    Choose(m_oL2);
    m_poModel->SetTask(TSK_MEAS_SEGMENT);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2);
    UpdateReferenceGeometry(*m_poModel, spActive, spLine, &ulLine, &eTask, &unSegment);
    ASSERT_TRUE(spActive);
    EXPECT_NEAR(spActive->GetLength(), 50, 1e-9);
    EXPECT_NEAR(spLine->GetLength(), 150, 1e-9);
    m_poModel->SetLineReversed(true);
    m_poModel->SetItemVal(RefLineModelC::MI_NUMBER_OF_SEGMENTS, 2);
    UpdateReferenceGeometry(*m_poModel, spActive, spLine, &ulLine, &eTask, &unSegment);
    EXPECT_NEAR(spActive->GetLength(), 100, 1e-9);
    // The same line in a task on the whole line: all of its 150 m again, not the segment of the last task.
    m_poModel->SetTask(TSK_MEAS_TO_LINE);
    UpdateReferenceGeometry(*m_poModel, spActive, spLine, &ulLine, &eTask, &unSegment);
    EXPECT_NEAR(spActive->GetLength(), 150, 1e-9);
    Choose(m_oL1);
    m_poModel->SetTask(TSK_STAKE_TO_LINE);
    UpdateReferenceGeometry(*m_poModel, spActive, spLine);

    // A point without a height takes the line's at its foot, one with a height keeps it.
    EXPECT_NEAR(GetPointOrLineHeight(GMP::Point3DC(1019.6, 2022.8), spLine), 100.6, 1e-9);
    EXPECT_EQ(GetPointOrLineHeight(GMP::Point3DC(1019.6, 2022.8, 7), spLine), 7);
    EXPECT_TRUE(IsUndefined(GetPointOrLineHeight(GMP::Point3DC(1019.6, 2022.8), {})));
}

TEST_F(RefLineModelTest, TheSettingsRecordOfAStraight)
{
    m_poModel->SetTask(TSK_STAKE_TO_LINE);
    DbApplSettingsAccessorC oSettings = StoreSettings();
    EXPECT_EQ(oSettings.GetMethod(), "Stakeout Points");
    EXPECT_EQ(oSettings.GetRefLineType(), "Line");
    EXPECT_EQ(oSettings.GetRefLineID(), "L1");
    EXPECT_NEAR(oSettings.GetLineLength(), 100, 1e-9);
    EXPECT_NEAR(oSettings.GetRefChainage(), 1000, 1e-9);
    // A bearing: atan(60 / 80), where the direction from east would be 0.927295.
    EXPECT_NEAR(oSettings.GetLineAzimuth(), 0.643501, 1e-6);
    EXPECT_NEAR(oSettings.GetLineGrade(), PI / 2 - std::atan2(2.0, 100.0), 1e-9);
    EXPECT_NEAR(oSettings.GetLineGrade(), 1.550799, 1e-6);
    EXPECT_NEAR(oSettings.GetLineStartEast(), 1000, 1e-9);
    EXPECT_NEAR(oSettings.GetLineEndNorth(), 2080, 1e-9);
    EXPECT_NEAR(oSettings.GetLineEndOrtHt(), 102, 1e-9);

    // Shifts entered but switched off shifted nothing, so the record names none; switched on, it names them.
    m_poModel->AddItem(RefLineModelC::MI_APPLY_SHIFTS, GUI::GModelC::VT_Boolean, false);
    for (const int nItem : {RefLineModelC::MI_LEFTRIGHT_SHIFT, RefLineModelC::MI_VERTICAL_SHIFT})
        m_poModel->AddItem(nItem, GUI::GModelC::VT_Real, 0.0);
    ASSERT_TRUE(m_poModel->SetItemVal(RefLineModelC::MI_LEFTRIGHT_SHIFT, 1.5));
    ASSERT_TRUE(m_poModel->SetItemVal(RefLineModelC::MI_VERTICAL_SHIFT, 0.25));
    for (const bool bApplied : {false, true}) {
        m_poModel->SetApplyShifts(bApplied);
        oSettings = StoreSettings();
        EXPECT_EQ(oSettings.GetRefOffset(), bApplied ? 1.5 : 0.0) << bApplied;
        EXPECT_EQ(oSettings.GetRefHtOffset(), bApplied ? 0.25 : 0.0) << bApplied;
    }
    m_poModel->SetApplyShifts(false);

    m_poModel->SetLineReversed(true);
    oSettings = StoreSettings();
    EXPECT_NEAR(oSettings.GetLineAzimuth(), 3.785094, 1e-6);
    EXPECT_NEAR(oSettings.GetLineStartEast(), 1060, 1e-9);
    EXPECT_NEAR(oSettings.GetLineStartOrtHt(), 102, 1e-9);
    EXPECT_NEAR(oSettings.GetLineEndNorth(), 2000, 1e-9);

    // A polyline names no ends.
    Choose(m_oL2);
    oSettings = StoreSettings();
    EXPECT_EQ(oSettings.GetRefLineType(), "RefLine");
    EXPECT_EQ(oSettings.GetLineStartEast(), 0.0);
    EXPECT_EQ(oSettings.GetLineAzimuth(), 0.0);
    // Its second segment alone, 100 m from its start: the length is the segment's, the chainage still the line's.
    m_poModel->SetTask(TSK_STAKE_SEGMENT);
    m_poModel->SetItemVal(RefLineModelC::MI_SEGMENT_INDEX, 2);
    m_poModel->AddItem(RefLineModelC::MI_SEGMENT_START_DIST, GUI::GModelC::VT_Real, 100.0);
    m_poModel->AddItem(RefLineModelC::MI_SEGMENT_LENGTH, GUI::GModelC::VT_Real, 50.0);
    oSettings = StoreSettings();
    EXPECT_NEAR(oSettings.GetLineLength(), 50, 1e-9);
    EXPECT_NEAR(oSettings.GetRefChainage(), 1000, 1e-9);

    m_poModel->SetTask(0);
    ODM::ApplicationRefC oApplication;
    QAF::WriteToJob([&] {
        oApplication = QAF::GetMeasJob().Add(ODM::DbApplicationC{.nNumber = ODM::DbApplicationC::AT_ReferenceLine + 2});
    });
    EXPECT_FALSE(CreateDbApplSettings(oApplication, *m_poModel));
    EXPECT_EQ(TakeAssertions().size(), 1u);
    EXPECT_TRUE(ODM::SelectFreeRecords(oApplication).IsEmpty());
}

// L1's plan with a profile of its own, from 98 at its start to 104 at its end over its 100 m: the ends take the
// profile's heights, not those of the plan's vertices (100 and 102), and so does the grade.
TEST_F(RefLineModelTest, TheSettingsRecordTakesTheEndsHeightsFromTheProfile)
{
    auto spProfiled = GMP::MakeCounted<GMP::Polyline3DC>();
    spProfiled->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
    spProfiled->GetVerticalAlignment().AddSegment(GMP::LineC(GMP::Point3DC(0, 98), GMP::Point3DC(100, 104)));
    ODM::FeatureRefC oProfiled;
    QAF::WriteToJob([&] { oProfiled = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "P1", spProfiled); });
    Choose(oProfiled);
    m_poModel->SetTask(TSK_STAKE_TO_LINE);
    const DbApplSettingsAccessorC oSettings = StoreSettings();
    EXPECT_NEAR(oSettings.GetLineStartOrtHt(), 98, 1e-9);
    EXPECT_NEAR(oSettings.GetLineEndOrtHt(), 104, 1e-9);
    EXPECT_NEAR(oSettings.GetLineGrade(), PI / 2 - std::atan2(6.0, 100.0), 1e-9);
}

// A quarter circle of 100 m from (0, 0) heading north. Clockwise, about (200 / pi, 0), it ends heading east, so that
// walked backwards it begins heading west, on a bearing of 3 pi / 2; anticlockwise, about (-200 / pi, 0), it ends
// heading west and walked backwards begins heading east, on pi / 2. The record holds the radius without its sense.
TEST_F(RefLineModelTest, TheSettingsRecordOfAnArcWalkedBackwards)
{
    const double dRadius = 200 / PI;
    for (const auto& [szName, bClockwise, bReversed, dAzimuth] : {std::tuple{"A1", true, false, 0.0},
                                                                  {"A2", true, true, 1.5 * PI},
                                                                  {"A3", false, false, 0.0},
                                                                  {"A4", false, true, 0.5 * PI}}) {
        GMP::CircularArcC oArc;
        const GMP::Point3DC oEnd(bClockwise ? dRadius : -dRadius, dRadius, 6);
        ASSERT_EQ(oArc.Create(GMP::Point3DC(0, 0, 5), oEnd, dRadius, bClockwise), GMP::GMP_OK);
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(oArc);
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), szName, spLine); });
        Choose(oFeature);
        m_poModel->SetTask(TSK_STAKE_TO_LINE);
        m_poModel->SetLineReversed(bReversed);
        const DbApplSettingsAccessorC oSettings = StoreSettings();
        EXPECT_EQ(oSettings.GetRefLineType(), "Arc");
        EXPECT_NEAR(oSettings.GetArcRadius(), dRadius, 1e-9) << bClockwise;
        EXPECT_NEAR(oSettings.GetLineAzimuth(), dAzimuth, 1e-9) << bClockwise << bReversed;
    }
}

TEST_F(RefLineModelTest, ResultRecordsKeepTheirDerivedFields)
{
    const ODM::PointRefC oPoint = AddPoint("P1", 1, 2);
    QAF::WriteToJob([&] {
        DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        EXPECT_FALSE(oRecord.GetChainage(true).has_value());
        EXPECT_EQ(oRecord.GetPointType(false), 0u);
        oRecord.SetChainage(1025, true);
        EXPECT_FALSE(oRecord.GetSAODeltaChain().has_value());
        EXPECT_FALSE(oRecord.GetSAODChainStr().IsEmpty());
        EXPECT_TRUE(oRecord.GetSAODeltaChStr().IsEmpty());
        oRecord.SetChainage(1025.03, false);
        EXPECT_NEAR(*oRecord.GetSAODeltaChain(), -0.03, 1e-9);
        EXPECT_FALSE(oRecord.GetSAODeltaChStr().IsEmpty());

        oRecord.SetNorth(2021.818, false);
        EXPECT_NEAR(oRecord.GetSAODeltaNorth(), -2021.818, 1e-9);
        oRecord.SetNorth(2021.8, true);
        EXPECT_NEAR(oRecord.GetSAODeltaNorth(), -0.018, 1e-9);

        oRecord.SetSAOVertOffCor(0.3);
        EXPECT_NEAR(oRecord.GetSAODOrthoHt(), 0.3, 1e-12);
        oRecord.SetSAORefOrthoHt(100.5);
        double dCorrection = 1;
        EXPECT_TRUE(oRecord.GetSAOVertOffCor(dCorrection));
        EXPECT_EQ(dCorrection, 0.0);
        EXPECT_NEAR(oRecord.GetSAODOrthoHt(), 100.5, 1e-12);
        oRecord.SetSAOVertOffCor(-0.1);
        EXPECT_NEAR(oRecord.GetSAODOrthoHt(), 100.4, 1e-12);

        oRecord.SetSAODeltaHt(-0.25);
        EXPECT_NEAR(oRecord.GetSAOAbsDeltaHt(), 0.25, 1e-12);
        // Measured minus design: below the slope is fill.
        oRecord.SetSlopeCutFill(0.0);
        EXPECT_EQ(oRecord.GetSlopeCutFillText(), "Cut");
        oRecord.SetSlopeCutFill(-0.001);
        EXPECT_EQ(oRecord.GetSlopeCutFillText(), "Fill");

        oRecord.SetStakedOffset(-2.99);
        oRecord.SetDesignOffset(-3);
        EXPECT_NEAR(oRecord.GetSAODeltaOffset(), -0.01, 1e-12);

        oRecord.SetPointType(0x100, true);
        oRecord.SetPointType(0x100, false);
        EXPECT_NE(oRecord.GetPointTypeText(true), oRecord.GetPointTypeText(false));
        oRecord.SetPointType(0x200, true);
        EXPECT_EQ(oRecord.GetPointTypeText(true), GetPointTypeText(0x200, false));
        oRecord.SetPointType(3, false);
        EXPECT_EQ(oRecord.GetPointType(false), 3u);
        EXPECT_EQ(oRecord.GetPointTypeText(false), GetPointTypeText(1, false));
        oRecord.SetPointType(0x8000000, false);
        EXPECT_EQ(oRecord.GetPointTypeText(false), GetPointTypeText(0x8000000, true));
        return true;
    });
    // The unknown code and the profile's own code given for the plan.
    EXPECT_EQ(TakeAssertions().size(), 2u);
}

} // namespace
} // namespace REF
