#include "AppBaseFixture.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Records.hpp"
#include "REF_Survey.hpp"

#include <array>
#include <tuple>

namespace REF {
namespace {

class TestConfigModelC : public GUI::ModelC, public ConfigModelC {};

/// L1 from E 1000 N 2000 H 100 to E 1060 N 2080 H 102, start chainage 1000, measured to from E 1019.6 N 2022.8
/// H 100.85: 30 along, 2 to the right, 0.25 above the line.
class SurveyTest : public AppBaseFixtureC {
protected:
    using M = RefLineModelC;

    SurveyTest() : m_poConfig(new TestConfigModelC), m_poModel(new RefLineModelC(m_poConfig)), m_oSurvey(*m_poModel)
    {
        QAF::JobHelperC oJob;
        oJob.AttachDatabase(QAF::GetMeasJob());
        m_poModel->SetJobContext(oJob);
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "L1", spLine); });
        m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
        m_poModel->SetItemVal(M::MI_LINE_START_CHAINAGE, 1000.0);
        m_poModel->SetItemVal(M::MI_LINE_LENGTH, 100.0);
    }

    double Item(int nItem) const { return m_poModel->GetItemDouble(nItem); }

    const GMP::Point3DC m_oMeasured{1019.6, 2022.8, 100.85};
    UTL::RefPtrC<TestConfigModelC> m_poConfig;
    UTL::RefPtrC<RefLineModelC> m_poModel;
    SurveyComputationC m_oSurvey;
};

TEST_F(SurveyTest, ChainageOffsetAndCutOfAMeasuredPoint)
{
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1030, 1e-9);
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), 2, 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_ALONG_LINE_TO_END), 70, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_HEIGHT), 0.25, 1e-9);
    EXPECT_EQ(m_poModel->GetItemString(M::MI_CUT_FILL), "C0.250");
    EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), 100.6, 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_START_POINT), std::hypot(19.6, 22.8), 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_END_POINT), std::hypot(40.4, 57.2), 1e-9);

    m_poModel->SetLineReversed(true);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1070, 1e-9);
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), -2, 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_END_POINT), std::hypot(19.6, 22.8), 1e-9);

    m_poModel->SetLineReversed(false);
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(M::MI_LEFTRIGHT_SHIFT, 0.5);
    m_poModel->SetItemVal(M::MI_VERTICAL_SHIFT, 0.2);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), 1.5, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_HEIGHT), 0.05, 1e-9);

    // Walked the other way, the shift to the surveyor's right lies 0.5 to the left of the stored line, along
    // (-0.8, 0.6): the point is 2.5 to the left of it, and the shifted ends are E 1059.6 N 2080.3 at the start and
    // E 999.6 N 2000.3 at the end.
    m_poModel->SetLineReversed(true);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), -2.5, 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_START_POINT), std::hypot(40.0, 57.5), 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_END_POINT), std::hypot(20.0, 22.5), 1e-9);
}

TEST_F(SurveyTest, TheFirstPointsHeightIsTheDesignWithTheShiftInTheDifferenceOnly)
{
    // Height of the line's first point: 100.000 at E 1000 N 2000, or reversed 102.000 at its other end. The
    // vertical shift of 0.2 goes into the difference, not into the design height shown; the shift of 0.5 to the
    // right moves the first point aside, and changes neither.
    m_poConfig->SetHeightMode(3);
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(M::MI_VERTICAL_SHIFT, 0.2);
    m_poModel->SetItemVal(M::MI_LEFTRIGHT_SHIFT, 0.5);
    for (const auto& [bReversed, dDesign, dDelta] : {std::tuple{false, 100.0, 0.65}, {true, 102.0, -1.35}}) {
        m_poModel->SetLineReversed(bReversed);
        m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
        EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), dDesign, 1e-9) << bReversed;
        EXPECT_NEAR(Item(M::MI_DELTA_HEIGHT), dDelta, 1e-9) << bReversed;
        // Without a measurement the design height is there all the same.
        m_poModel->SetItemEmpty(M::MI_DEFINED_HEIGHT);
        m_oSurvey.ComputeMeasuredValues(nullptr);
        EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), dDesign, 1e-9) << bReversed;
    }
}

TEST_F(SurveyTest, ALineOfTwoElementsEndsAtTheEndOfItsSecond)
{
    // L1 carried on east for 60 m to E 1120 N 2080 H 105.000: the end is there, and walked backwards the first point
    // is there too.
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
    spLine->AddSegment(GMP::LineC({1060, 2080, 102}, {1120, 2080, 105}));
    ODM::FeatureRefC oFeature;
    QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "L3", spLine); });
    m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    m_poModel->SetItemVal(M::MI_LINE_LENGTH, 160.0);
    m_poConfig->SetHeightMode(3);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_DIST_TO_START_POINT), std::hypot(19.6, 22.8), 1e-9);
    EXPECT_NEAR(Item(M::MI_DIST_TO_END_POINT), std::hypot(100.4, 57.2), 1e-9);
    EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), 100.0, 1e-9);
    m_poModel->SetLineReversed(true);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_DIST_TO_START_POINT), std::hypot(100.4, 57.2), 1e-9);
    EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), 105.0, 1e-9);
}

TEST_F(SurveyTest, ThePerpendicularMeetsTheSlopedLine)
{
    // The line rises 0.02 along; the point is 2 across and 0.25 above it. The foot on the sloped line lies
    // 0.25 * 0.02 / sqrt(1.0004) further on, so that 30 * sqrt(1.0004) + 0.0049990 = 30.011 lie before it.
    const double dShift = 0.25 * 0.02 / std::sqrt(1.0004);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_PERP_DIST_TO_POINT), std::sqrt(4.0 + 0.0625 - dShift * dShift), 1e-6);
    EXPECT_NEAR(Item(M::MI_PERP_LINE_HEIGHT_DIFF), std::sqrt(0.0625 - dShift * dShift), 1e-6);
    EXPECT_NEAR(Item(M::MI_PERP_DIST_TO_START), 30.0 * std::sqrt(1.0004) + dShift, 1e-6);
    // Reversed, the distance counts from the other end.
    m_poModel->SetLineReversed(true);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_PERP_DIST_TO_START), 70.0 * std::sqrt(1.0004) - dShift, 1e-6);
    // A line shifted sideways gives none.
    m_poModel->SetApplyShifts(true);
    m_poModel->SetItemVal(M::MI_LEFTRIGHT_SHIFT, 0.5);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_TRUE(m_poModel->GetItem(M::MI_PERP_DIST_TO_POINT).IsEmpty());

    // A line that rises as much as it runs, 50 m north-east by 3 to 4 from H 0: the point 30 along, 2 to the right
    // and 1 above it. The foot lies 1 / sqrt(2) up the slope, and the perpendicular is as long across as up.
    auto spSteep = GMP::MakeCounted<GMP::Polyline2DC>();
    spSteep->AddSegment(GMP::LineC({0, 0, 0}, {30, 40, 50}));
    ODM::FeatureRefC oSteep;
    QAF::WriteToJob([&] { oSteep = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "S1", spSteep); });
    m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oSteep.GetUniqueId()));
    m_poModel->SetItemVal(M::MI_LINE_LENGTH, 50.0);
    m_poModel->SetApplyShifts(false);
    m_poModel->SetLineReversed(false);
    const GMP::Point3DC oAbove(18 + 2 * 0.8, 24 - 2 * 0.6, 31);
    m_oSurvey.ComputeMeasuredValues(&oAbove);
    EXPECT_NEAR(Item(M::MI_PERP_DIST_TO_POINT), std::sqrt(4.5), 1e-3);
    EXPECT_NEAR(Item(M::MI_PERP_LINE_HEIGHT_DIFF), std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(Item(M::MI_PERP_DIST_TO_START), 30 * std::sqrt(2.0) + std::sqrt(0.5), 1e-3);
}

TEST_F(SurveyTest, NoFootOrNoHeightLeavesValuesEmptyNotOld)
{
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    // A position without a plan place has no foot: nothing of the last one stays.
    const GMP::Point3DC oNowhere(UNDEFINED, UNDEFINED, 100);
    m_oSurvey.ComputeMeasuredValues(&oNowhere);
    for (const int nItem : {M::MI_DIST_ALONG_LINE, M::MI_CHAINAGE, M::MI_LINE_OFFSET, M::MI_LINE_HEIGHT_DIFF,
                            M::MI_DELTA_HEIGHT, M::MI_CUT_FILL})
        EXPECT_TRUE(m_poModel->GetItem(nItem).IsEmpty()) << nItem;

    // A refresh without a measurement keeps the measured values.
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    m_oSurvey.ComputeMeasuredValues(nullptr);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1030, 1e-9);

    const GMP::Point3DC oFlat(1019.6, 2022.8);
    m_oSurvey.ComputeMeasuredValues(&oFlat);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1030, 1e-9);
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DELTA_HEIGHT).IsEmpty());

    // The entered design height is kept, and compared with.
    m_oSurvey.SetHeightMode(SurveyComputationC::HM_Entered);
    m_poModel->SetItemVal(M::MI_DEFINED_HEIGHT, 100.0);
    m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
    EXPECT_NEAR(Item(M::MI_DELTA_HEIGHT), 0.85, 1e-9);
    EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), 100.0, 1e-12);

    // Measured on the design height is the cut form, as the map says; below it is fill.
    for (const auto& [dDesign, szText] : {std::pair{100.85, "C0.000"}, {101.1, "F0.250"}, {100.35, "C0.500"}}) {
        m_poModel->SetItemVal(M::MI_DEFINED_HEIGHT, dDesign);
        m_oSurvey.ComputeMeasuredValues(&m_oMeasured);
        EXPECT_EQ(m_poModel->GetItemString(M::MI_CUT_FILL), szText) << dDesign;
    }
}

TEST_F(SurveyTest, TheStoredResultOfASlopeTask)
{
    // The hinge lies 1 to the right of the line and 0.3 above it; the point is 5 to the right, 1.5 above the line
    // and so 1.2 above the hinge, 4 out from it. The slope gains 2 over those 4.
    m_poModel->SetTask(TSK_MEAS_LINE_SLOPE);
    m_poModel->SetSlopeGrade(std::atan(2.0));
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, 1.0);
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_VT_OFFSET, 0.3);
    const GMP::Point3DC oMeasured(1022, 2021, 102.1);
    m_oSurvey.ComputeMeasuredValues(&oMeasured);
    m_oSurvey.ComputeSlopeValues();
    EXPECT_NEAR(Item(M::MI_SLOPE_HEIGHT_DIFF), 1.2 - 2.0, 1e-9);
    EXPECT_NEAR(Item(M::MI_SLOPE_DIST_HINGE), std::hypot(4.0, 1.2), 1e-9);

    const ODM::PointRefC oPoint = AddPoint("M1", 1022, 2021);
    ASSERT_TRUE(m_oSurvey.StoreSurveyResult(oPoint, oMeasured));
    DbSurveyResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    EXPECT_NEAR(oRecord.GetSAODeltaHt(), 1.5, 1e-9);
    EXPECT_NEAR(oRecord.GetDeltaHtSlope(), -0.8, 1e-9);
    // 0.8 below the slope: fill, as the measuring screen says of a point below its design.
    EXPECT_EQ(oRecord.GetSlopeCutFillText(), "Fill");
    EXPECT_NEAR(oRecord.GetMeasHtDiffHing(), 1.2, 1e-9);
    EXPECT_NEAR(oRecord.GetMeasuredHDHing(), 4, 1e-9);
    EXPECT_NEAR(oRecord.GetMeasuredSDHing(), std::hypot(4.0, 1.2), 1e-9);
    // The slopes from the horizontal: measured from the hinge, 1.2 up over 4 out; designed, 1 up over 2 out.
    EXPECT_NEAR(oRecord.GetMeasuredSlope(), std::atan2(1.2, 4.0), 1e-9);
    EXPECT_NEAR(oRecord.GetDesignSlope(), std::atan2(1.0, 2.0), 1e-9);
    EXPECT_NEAR(oRecord.GetDesignHingeH(), 1.0, 1e-12);
    EXPECT_NEAR(oRecord.GetDesignHingeV(), 0.3, 1e-12);
    EXPECT_NEAR(*oRecord.GetChainage(false), 1030, 1e-9);
    // Nothing was defined, so no design chainage, and the measured position has no design beside it.
    EXPECT_FALSE(oRecord.GetChainage(true).has_value());
    EXPECT_NEAR(oRecord.GetSAODeltaEast(), -1022, 1e-9);
    // A measured point holds none of a staked point's design position, design values or kind of place.
    using S = DbStakeoutResultAccessorC;
    for (const ODM::DoubleFieldC* poField : {&S::SAODNorth, &S::SAODEast, &S::DesignOffset, &S::DesignDistStart,
                                             &S::DesignDistEnd, &S::DesignHtOffset, &S::SAODeltaOffset})
        EXPECT_FALSE(oRecord.Has(*poField)) << poField->szName;
    EXPECT_FALSE(oRecord.Has(S::SAODPtTypStr) || oRecord.Has(S::SAODPtVTypStr));
    EXPECT_FALSE(oRecord.Has(S::SAODPtTypEnum) || oRecord.Has(S::SAODPtVTypEnum));
    EXPECT_FALSE(m_oSurvey.StoreSurveyResult({}, oMeasured));

    // A position without a height has neither a measured slope nor a height to the slope.
    const GMP::Point3DC oFlat(1022, 2021);
    m_oSurvey.ComputeMeasuredValues(&oFlat);
    m_oSurvey.ComputeSlopeValues();
    EXPECT_TRUE(m_poModel->GetItem(M::MI_SLOPE_RATIO_MEAS).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_SLOPE_HEIGHT_DIFF).IsEmpty());
}

TEST_F(SurveyTest, SlopeTypesOneAndTwoTurnTheSlopesPart)
{
    // 4 m out from the hinge, 1.5 m above it; the slope gains 2 m over those 4 m. Types 1 and 2 turn that part
    // (1.5 + 2), types 0 and 3 keep it (1.5 - 2). Mirrored, the point 5 m left of the line (E 1014 N 2027) and 4 m
    // beyond a hinge 1 m left of it: the slope up to the left rises 2 m there as the slope up to the right did on
    // the right, and the two sides trade their figures.
    m_poModel->SetTask(TSK_MEAS_LINE_SLOPE);
    m_poModel->SetSlopeGrade(std::atan(2.0));
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_VT_OFFSET, 0.0);
    for (const auto& [dHinge, oMeasured, adExpected] :
         {std::tuple{1.0, GMP::Point3DC(1022, 2021, 102.1), std::array{-0.5, 3.5, 3.5, -0.5}},
          {-1.0, GMP::Point3DC(1014, 2027, 102.1), std::array{3.5, -0.5, -0.5, 3.5}}}) {
        m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, dHinge);
        for (int nType = 0; nType < 4; ++nType) {
            m_poModel->SetSlopeType(nType);
            m_oSurvey.ComputeMeasuredValues(&oMeasured);
            m_oSurvey.ComputeSlopeValues();
            EXPECT_NEAR(Item(M::MI_SLOPE_HEIGHT_DIFF), adExpected[nType], 1e-9) << dHinge << " " << nType;
            EXPECT_NEAR(Item(M::MI_SLOPE_DIST_HINGE), std::hypot(4.0, 1.5), 1e-9) << dHinge << " " << nType;
        }
    }
}

} // namespace
} // namespace REF
