#include "AppBaseFixture.hpp"
#include "GMP_CircularArc.hpp"
#include "GUI_Config.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_LineStakeout.hpp"
#include "REF_Records.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_Stepper.hpp"
#include "REF_Texts.hpp"
#include "UTL_Units.hpp"

#include <numbers>
#include <optional>

namespace REF {
namespace {

class TestConfigModelC : public GUI::ModelC, public ConfigModelC {};

/// The reference line's half of a stake controller, with the stakeout's half reduced to the target it is given.
class TestStakeControllerC : public RefStakeoutControllerC {
public:
    explicit TestStakeControllerC(RefLineModelC& oModel) : RefStakeoutControllerC(&oModel), m_oStake(&oModel) {}

    StakeoutModelC* GetStakeoutModel() const override { return &m_oStake; }
    void SetStakeTarget(const GMP::Point3DC& oTarget) override { m_oTarget = oTarget; }
    /// A level terrain at the height given, where one is.
    bool GetDtmHeight(const GMP::Point3DC& oPlace, double& dHeight) override
    {
        if (!m_oTerrain)
            return RefStakeoutControllerC::GetDtmHeight(oPlace, dHeight);
        dHeight = *m_oTerrain;
        return true;
    }

    mutable StakeoutModelC m_oStake;
    GMP::Point3DC m_oTarget;
    std::optional<double> m_oTerrain;
};

/// L1 from E 1000 N 2000 H 100 to E 1060 N 2080 H 102, start chainage 1000, in the data job.
class StakeoutTest : public AppBaseFixtureC {
protected:
    using M = RefLineModelC;

    StakeoutTest()
        : m_poConfig(new TestConfigModelC), m_poModel(new RefLineModelC(m_poConfig)), m_oController(*m_poModel)
    {
        QAF::JobHelperC oJob;
        oJob.AttachDatabase(QAF::GetMeasJob());
        m_poModel->SetJobContext(oJob);
        m_poModel->SetTask(TSK_STAKE_TO_LINE);
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "L1", spLine); });
        m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
        m_poModel->SetItemVal(M::MI_LINE_START_CHAINAGE, 1000.0);
        m_poModel->SetItemVal(M::MI_LINE_LENGTH, 100.0);
    }

    void Define(double dAlong, double dOffset)
    {
        m_poModel->SetDefinedDistAlong(dAlong);
        m_poModel->SetDefinedChainage(1000 + dAlong);
        m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, dOffset);
        m_oController.ClassifyDefinedPoint();
        m_oController.ComputeDesignPoint();
    }

    void ExpectTarget(double dEast, double dNorth, double dHeight) const
    {
        EXPECT_NEAR(m_oController.m_oTarget.GetX(), dEast, 1e-9);
        EXPECT_NEAR(m_oController.m_oTarget.GetY(), dNorth, 1e-9);
        EXPECT_NEAR(m_oController.m_oTarget.GetZ(), dHeight, 1e-9);
    }

    void Measure(const GMP::Point3DC& oPoint)
    {
        m_oController.UpdateMeasuredValues(oPoint, &m_oController.m_oTarget);
        if (IsSlopeTask(m_poModel->GetTask()))
            m_oController.UpdateSlopeValues();
        m_oController.UpdateHeightDifference(oPoint);
    }

    double Item(int nItem) const { return m_poModel->GetItemDouble(nItem); }

    UTL::RefPtrC<TestConfigModelC> m_poConfig;
    UTL::RefPtrC<RefLineModelC> m_poModel;
    TestStakeControllerC m_oController;
};

TEST_F(StakeoutTest, StakesAChainageAndOffsetAndMeasuresAgainstIt)
{
    Define(25, -3);
    ExpectTarget(1012.6, 2021.8, 100.5);
    EXPECT_NEAR(Item(M::MI_DESIGN_EASTING), 1012.6, 1e-9);
    EXPECT_NEAR(Item(M::MI_DEFINED_HEIGHT), 100.5, 1e-9);

    const GMP::Point3DC oMeasured(1012.626, 2021.818, 100.450);
    Measure(oMeasured);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1025.030, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_DIST_ALONG_LINE), -0.030, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_CHAINAGE), -0.030, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_OFFSET), -0.010, 1e-9);
    EXPECT_NEAR(Item(M::MI_DELTA_HEIGHT), 0.050, 1e-9);
    EXPECT_EQ(m_poModel->GetItemString(M::MI_CUT_FILL), "F0.050");
    EXPECT_NEAR(Item(M::MI_DIST_TO_START_POINT), std::hypot(12.626, 21.818), 1e-9);
    EXPECT_NEAR(Item(M::MI_DESIGN_DISTANCE), std::hypot(0.026, 0.018), 1e-9);
    // A new target keeps none of the differences to the last one.
    m_oController.ResetTarget();
    for (const int nItem : {M::MI_DELTA_CHAINAGE, M::MI_DELTA_OFFSET, M::MI_DELTA_HEIGHT, M::MI_DESIGN_DISTANCE})
        EXPECT_TRUE(m_poModel->GetItem(nItem).IsEmpty()) << nItem;

    // On the design height it is cut, by nothing; a position without a height then leaves no difference behind.
    Measure(GMP::Point3DC(1012.626, 2021.818, 100.5));
    EXPECT_EQ(m_poModel->GetItemString(M::MI_CUT_FILL), "C0.000");
    Measure(GMP::Point3DC(1012.626, 2021.818, UNDEFINED));
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DELTA_HEIGHT).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_CUT_FILL).IsEmpty());

    // Reversed, the distance counts from the other end and the offset turns.
    m_poModel->SetLineReversed(true);
    Define(30, 2);
    ExpectTarget(1040.4, 2057.2, 101.4);
}

// The pole 0.030 beyond the place along the line and 0.010 to its right, on the line in either direction: the
// bull's-eye along the line says back and left, and its zone and band are those of the line's checks.
TEST_F(StakeoutTest, TheBullsEyeAlongTheLineShowsTheLinesDifferencesAndLimits)
{
    const GMP::Point3DC oMeasured(1012.626, 2021.818, 100.450);
    const auto fnGuide = [&](bool bReversed) {
        m_poModel->SetLineReversed(bReversed);
        // The same place seen from the other end: 75 along, 3 to the right.
        Define(bReversed ? 75 : 25, bReversed ? 3 : -3);
        Measure(oMeasured);
        auto poBullsEye = std::make_unique<QAF::BullsEyeDrawCtrlC>();
        poBullsEye->SetDesignPoint(m_oController.m_oTarget);
        poBullsEye->SetMeasuredPosition(oMeasured);
        AdjustLineBullsEye(*poBullsEye, *m_poModel, m_oController.m_oStake, GetActiveLine(*m_poModel));
        return poBullsEye;
    };
    for (const bool bReversed : {false, true}) {
        SCOPED_TRACE(bReversed ? "reversed" : "as stored");
        const auto poBullsEye = fnGuide(bReversed);
        EXPECT_EQ(poBullsEye->GetOrientation(), QAF::GuidanceC::OR_Alignment);
        EXPECT_NEAR(poBullsEye->GetOrientationBearing(), std::atan2(60.0, 80.0), 1e-9);
        EXPECT_NEAR(poBullsEye->GetDifferences().dInOut, -0.030, 1e-9);
        EXPECT_NEAR(poBullsEye->GetDifferences().dLeftRight, -0.010, 1e-9);
    }
    m_poModel->SetLineReversed(false);

    // Which zone and band each check draws: the box of 0.02 along and across misses 0.030 along, 0.031 takes it;
    // the circle of the position limit holds the 0.0316 of the pole; the band of 0.02 misses the 0.050 of fill.
    struct CaseC {
        bool bCheck;
        int eType;
        double dChainageLimit;
        bool bInPlan;
        bool bBand;
    };
    for (const CaseC& oCase : {CaseC{true, ConfigModelC::QC_ChainageOffsetHeight, 0.02, false, true},
                               CaseC{true, ConfigModelC::QC_ChainageOffset, 0.031, true, false},
                               CaseC{true, ConfigModelC::QC_Position, 0.02, true, false},
                               CaseC{true, ConfigModelC::QC_Height, 1.0, false, true},
                               CaseC{false, ConfigModelC::QC_ChainageOffsetHeight, 1.0, false, false}}) {
        SCOPED_TRACE(oCase.eType);
        m_poConfig->SetQualityCheck(oCase.bCheck);
        m_poConfig->SetQualityCheckType(oCase.eType);
        m_poConfig->m_dChainageLimit = oCase.dChainageLimit;
        m_poConfig->m_dPositionLimit = 0.032;
        EXPECT_EQ(fnGuide(false)->IsInPlanTolerance(), oCase.bInPlan);
        // The band of 0.02 misses the fill of 0.050, one of 0.06 takes it; without a band nothing is within.
        EXPECT_FALSE(fnGuide(false)->IsInHeightTolerance());
        m_poConfig->m_dHeightLimit = 0.06;
        EXPECT_EQ(fnGuide(false)->IsInHeightTolerance(), oCase.bBand);
        m_poConfig->m_dHeightLimit = 0.02;
    }

    // An unknown difference lies beyond every box.
    m_poConfig->SetQualityCheck(true);
    m_poConfig->SetQualityCheckType(ConfigModelC::QC_ChainageOffset);
    m_poConfig->m_dChainageLimit = 1.0;
    Define(25, -3);
    Measure(GMP::Point3DC());
    auto poBullsEye = std::make_unique<QAF::BullsEyeDrawCtrlC>();
    poBullsEye->SetDesignPoint(m_oController.m_oTarget);
    poBullsEye->SetMeasuredPosition(oMeasured);
    AdjustLineBullsEye(*poBullsEye, *m_poModel, m_oController.m_oStake, {});
    EXPECT_FALSE(poBullsEye->IsInPlanTolerance());
    EXPECT_NE(poBullsEye->GetOrientation(), QAF::GuidanceC::OR_Alignment);
}

// The band of 0.06 about the design height of 100.5 takes 0.050 of cut as it takes 0.050 of fill, and neither 0.070.
TEST_F(StakeoutTest, TheHeightBandLiesOnBothSidesOfTheDesign)
{
    m_poConfig->SetQualityCheck(true);
    m_poConfig->SetQualityCheckType(ConfigModelC::QC_Height);
    m_poConfig->m_dHeightLimit = 0.06;
    Define(25, -3);
    for (const auto& [dHeight, bWithin] : {std::pair{100.55, true}, {100.57, false}, {100.45, true}, {100.43, false}}) {
        const GMP::Point3DC oMeasured(1012.626, 2021.818, dHeight);
        Measure(oMeasured);
        auto poBullsEye = std::make_unique<QAF::BullsEyeDrawCtrlC>();
        poBullsEye->SetDesignPoint(m_oController.m_oTarget);
        poBullsEye->SetMeasuredPosition(oMeasured);
        AdjustLineBullsEye(*poBullsEye, *m_poModel, m_oController.m_oStake, GetActiveLine(*m_poModel));
        EXPECT_EQ(poBullsEye->IsInHeightTolerance(), bWithin) << dHeight;
    }
}

TEST_F(StakeoutTest, TheCheckListsOnlyWhatItChecksAndTheStoreWritesBothSigns)
{
    m_poConfig->SetQualityCheck(true);
    m_poConfig->SetQualityCheckType(ConfigModelC::QC_ChainageOffset);
    Define(25, -3);
    Measure(GMP::Point3DC(1012.626, 2021.818, 100.450));
    m_astrAnswers = {"Cancel"};
    EXPECT_FALSE(m_oController.CheckQuality());
    EXPECT_NE(m_strLastMessage.find("Chainage: -0.030"), std::string::npos) << m_strLastMessage;
    EXPECT_EQ(m_strLastMessage.find("Offset"), std::string::npos) << m_strLastMessage;
    m_astrAnswers = {"OK"};
    EXPECT_TRUE(m_oController.CheckQuality());
    // Only the height, which is at its limit and so within it.
    m_poConfig->SetQualityCheckType(ConfigModelC::QC_Height);
    m_poConfig->m_dHeightLimit = 0.05;
    EXPECT_TRUE(m_oController.CheckQuality());
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_LimitsExceeded, MSG_LimitsExceeded}));
    // Position and height: the pole's 0.032 within the position's 0.05, its 0.050 of fill beyond the height's 0.02.
    m_poConfig->SetQualityCheckType(ConfigModelC::QC_PositionHeight);
    m_poConfig->m_dPositionLimit = 0.05;
    m_poConfig->m_dHeightLimit = 0.02;
    m_astrAnswers = {"OK"};
    EXPECT_TRUE(m_oController.CheckQuality());
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_LimitsExceeded});
    EXPECT_NE(m_strLastMessage.find("Height"), std::string::npos) << m_strLastMessage;
    EXPECT_EQ(m_strLastMessage.find("Position"), std::string::npos) << m_strLastMessage;

    const ODM::PointRefC oPoint = AddPoint("P1", 1012.626, 2021.818);
    ASSERT_TRUE(m_oController.StoreResult(oPoint, GMP::Point3DC(1012.626, 2021.818, 100.450)));
    DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    EXPECT_NEAR(oRecord.GetSAODeltaHt(), 0.050, 1e-9);
    EXPECT_NEAR(oRecord.GetStakedHtOffset(), -0.050, 1e-9);
    EXPECT_NEAR(*oRecord.GetChainage(false), 1025.030, 1e-9);
    EXPECT_NEAR(oRecord.GetDesignDistEnd(), 75, 1e-9);
    EXPECT_NEAR(oRecord.GetSAODOrthoHt(), 100.5, 1e-9);
    EXPECT_NEAR(*oRecord.GetBasePtEast(), 1000 + 0.6 * 25.03, 1e-9);
    // The design place beside the measured one: 25 along (0.6, 0.8) and 3 to the left of it.
    EXPECT_NEAR(*oRecord.Find(DbSurveyResultAccessorC::SAODEast), 1000 + 0.6 * 25 - 0.8 * 3, 1e-9);
    EXPECT_NEAR(*oRecord.Find(DbSurveyResultAccessorC::SAODNorth), 2000 + 0.8 * 25 + 0.6 * 3, 1e-9);
    EXPECT_NEAR(oRecord.GetEast(false), 1012.626, 1e-9);
}

TEST_F(StakeoutTest, WithoutAHeightOrALineNothingIsZero)
{
    // Height mode 2 without an entered height: the target has none, and nothing shows as cut.
    m_poConfig->SetHeightMode(RefStakeoutControllerC::HM_Entered);
    Define(25, -3);
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DEFINED_HEIGHT).IsEmpty());
    EXPECT_TRUE(IsUndefined(m_oController.m_oTarget.GetZ()));
    Measure(GMP::Point3DC(1012.626, 2021.818, 100.450));
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DELTA_HEIGHT).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_CUT_FILL).IsEmpty());

    EXPECT_FALSE(m_poModel->GetItem(M::MI_DESIGN_EASTING).IsEmpty());

    // A line that cannot be loaded: no target, and the measured values are empty, distance included.
    m_poConfig->SetHeightMode(RefStakeoutControllerC::HM_Line);
    m_poModel->SetItemVal(M::MI_LINE_INDEX, 999999);
    Define(25, -3);
    EXPECT_TRUE(m_oController.m_oTarget.IsEmpty());
    // The last target's position is gone too.
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DESIGN_EASTING).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DESIGN_NORTHING).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DEFINED_HEIGHT).IsEmpty());
    Measure(GMP::Point3DC(1012.626, 2021.818, 100.450));
    EXPECT_TRUE(m_poModel->GetItem(M::MI_DIST_ALONG_LINE).IsEmpty());
    EXPECT_TRUE(m_poModel->GetItem(M::MI_CHAINAGE).IsEmpty());
    const ODM::PointRefC oPoint = AddPoint("P2", 1012.626, 2021.818);
    ASSERT_TRUE(m_oController.StoreResult(oPoint, GMP::Point3DC(1012.626, 2021.818, 100.450)));
    DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    EXPECT_FALSE(oRecord.GetChainage(false).has_value());
}

TEST_F(StakeoutTest, ShiftsMoveTheLineRightAndUp)
{
    // 30 along, 2 to the right of the line and 0.25 above its 100.6 there; shifts typed but switched off move nothing.
    m_oController.m_oStake.SetLeftRightShift(0.5);
    m_oController.m_oStake.SetVerticalShift(0.2);
    Measure(GMP::Point3DC(1019.6, 2022.8, 100.85));
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), 2.0, 1e-9);
    EXPECT_NEAR(Item(M::MI_LINE_HEIGHT_DIFF), 0.25, 1e-9);
    m_poModel->SetApplyShifts(true);
    Measure(GMP::Point3DC(1019.6, 2022.8, 100.85));
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), 1.5, 1e-9);
    EXPECT_NEAR(Item(M::MI_LINE_HEIGHT_DIFF), 0.05, 1e-9);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1030, 1e-9);
    // Walked the other way the point is 2 to the left, and the line shifted to the surveyor's right is further off.
    m_poModel->SetLineReversed(true);
    Measure(GMP::Point3DC(1019.6, 2022.8, 100.85));
    EXPECT_NEAR(Item(M::MI_LINE_OFFSET), -2.5, 1e-9);
    EXPECT_NEAR(Item(M::MI_CHAINAGE), 1070, 1e-9);
}

// The height of the line's first point as the surveyor walks the line, raised by the vertical shift; the stored
// height difference is to the line's own start, L1's 100.000.
TEST_F(StakeoutTest, TheFirstPointsHeightTakesTheVerticalShift)
{
    m_poConfig->SetHeightMode(RefStakeoutControllerC::HM_FirstPoint);
    m_poModel->SetApplyShifts(true);
    m_oController.m_oStake.SetLeftRightShift(0.5);
    m_oController.m_oStake.SetVerticalShift(0.2);
    Define(25, -3);
    ExpectTarget(1013.0, 2021.5, 100.2);
    const GMP::Point3DC oMeasured(1013.0, 2021.5, 100.45);
    Measure(oMeasured);
    const ODM::PointRefC oPoint = AddPoint("P3", 1013.0, 2021.5);
    ASSERT_TRUE(m_oController.StoreResult(oPoint, oMeasured));
    DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    EXPECT_NEAR(oRecord.GetDeltaHtStart(), 0.45, 1e-9);

    // Walked the other way, the first point is the line's end, at 102.000; the place is 75 along the stored line and,
    // 3 to the surveyor's left less the shift of 0.5 to the right, 2.5 to the stored line's right, along (0.8, -0.6).
    m_poModel->SetLineReversed(true);
    Define(25, -3);
    ExpectTarget(1000 + 0.6 * 75 + 0.8 * 2.5, 2000 + 0.8 * 75 - 0.6 * 2.5, 102.2);
    // The stored height difference is then to that first point too.
    const GMP::Point3DC oReversed(m_oController.m_oTarget.GetX(), m_oController.m_oTarget.GetY(), 102.45);
    Measure(oReversed);
    const ODM::PointRefC oSecond = AddPoint("P4", oReversed.GetX(), oReversed.GetY());
    ASSERT_TRUE(m_oController.StoreResult(oSecond, oReversed));
    oRecord.Attach(oSecond);
    EXPECT_NEAR(oRecord.GetDeltaHtStart(), 0.45, 1e-9);
}

// Heights from a level terrain at 50.000, raised by a vertical offset of 0.3: the place on the line and the
// stepper's place beside it, an arc's centre, alike.
TEST_F(StakeoutTest, TheTerrainsHeightTakesTheVerticalOffsetAtEveryPlace)
{
    m_poConfig->SetHeightMode(RefStakeoutControllerC::HM_Dtm);
    m_oController.m_oTerrain = 50.0;
    m_poModel->SetItemVal(M::MI_DEFINED_VERTICAL_OFFSET, 0.3);
    Define(25, -3);
    ExpectTarget(1012.6, 2021.8, 50.3);
    m_poModel->SetDesignPoint(GMP::Point3DC(1030, 2010));
    m_oController.ComputeDesignPoint();
    ExpectTarget(1030, 2010, 50.3);
}

TEST_F(StakeoutTest, TheFirstPointOfALineOfTwoElementsEitherWayAlongIt)
{
    // L1 carried on east for 60 m to H 105.000: walked backwards its first point is the far end of the second
    // element, not of the first.
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1060, 2080, 102}));
    spLine->AddSegment(GMP::LineC({1060, 2080, 102}, {1120, 2080, 105}));
    ODM::FeatureRefC oFeature;
    QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "L3", spLine); });
    m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    m_poModel->SetItemVal(M::MI_LINE_LENGTH, 160.0);
    m_poConfig->SetHeightMode(RefStakeoutControllerC::HM_FirstPoint);
    for (const auto& [bReversed, dHeight] : {std::pair{false, 100.0}, {true, 105.0}}) {
        m_poModel->SetLineReversed(bReversed);
        Define(25, -3);
        EXPECT_NEAR(m_oController.m_oTarget.GetZ(), dHeight, 1e-9) << bReversed;
    }
}

TEST_F(StakeoutTest, APointAgainstTheSlope)
{
    m_poModel->SetTask(TSK_STAKE_LINE_SLOPE);
    m_poModel->SetSlopeGrade(std::atan(2.0)); // 1 in 2
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, 1.0);
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_VT_OFFSET, 0.0);
    Measure(GMP::Point3DC(1022, 2021, 102.1));
    EXPECT_NEAR(Item(M::MI_MEAS_OFFSET_TO_HINGE), 4, 1e-9);
    EXPECT_NEAR(Item(M::MI_SLOPE_HEIGHT_DIFF), -0.5, 1e-9);
    EXPECT_NEAR(Item(M::MI_SLOPE_DIST_HINGE), 4.272, 5e-4);
    EXPECT_NEAR(m_poModel->GetMeasSlopeAngle().m_dValue, std::atan2(1.5, 4.0), 1e-9);
    // Mirrored: 5 to the left (E 1014 N 2027), 4 beyond a hinge 1 to the left, against the slope up to the left.
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, -1.0);
    m_poModel->SetSlopeType(2);
    Measure(GMP::Point3DC(1014, 2027, 102.1));
    EXPECT_NEAR(Item(M::MI_MEAS_OFFSET_TO_HINGE), -4, 1e-9);
    EXPECT_NEAR(Item(M::MI_SLOPE_HEIGHT_DIFF), -0.5, 1e-9);
    m_poModel->SetSlopeType(0);

    // Types 1 and 2 turn the slope's part; on the hinge the measured slope is empty.
    // 1.0 below a hinge 2 out, where the slope's part is 2: -1.0 - 2.0 kept, -1.0 + 2.0 turned.
    m_poModel->SetSlopeGrade(std::numbers::pi / 4);
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, 3.0);
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_VT_OFFSET, 2.5);
    for (const auto& [nType, dExpected] : {std::pair{0, -3.0}, {3, -3.0}, {2, 1.0}, {1, 1.0}}) {
        m_poModel->SetSlopeType(nType);
        Measure(GMP::Point3DC(1022, 2021, 102.1));
        EXPECT_NEAR(Item(M::MI_SLOPE_HEIGHT_DIFF), dExpected, 1e-9) << nType;
    }
    m_poModel->SetItemVal(M::MI_SLOPE_HINGE_HZ_OFFSET, 5.0);
    Measure(GMP::Point3DC(1022, 2021, 102.1));
    EXPECT_TRUE(m_poModel->GetItem(M::MI_SLOPE_RATIO_MEAS).IsEmpty());
    EXPECT_FALSE(m_poModel->GetItem(M::MI_SLOPE_HEIGHT_DIFF).IsEmpty());

    m_oController.ClassifyDefinedPoint();
    const ODM::PointRefC oPoint = AddPoint("P3", 1022, 2021);
    ASSERT_TRUE(m_oController.StoreResult(oPoint, GMP::Point3DC(1022, 2021, 102.1)));
    DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    // On the hinge, 2.5 below it: 102.1 - 100.6 - 2.5 = -1.0, a point below the slope, to be filled.
    EXPECT_NEAR(oRecord.GetDeltaHtSlope(), -1.0, 1e-9);
    EXPECT_EQ(oRecord.GetSlopeCutFillText(), "Fill");
    EXPECT_NEAR(oRecord.GetDesignHingeH(), 5.0, 1e-9);
    EXPECT_NEAR(oRecord.GetDesignHingeV(), 2.5, 1e-9);
    EXPECT_NEAR(oRecord.GetDesignSlope(), std::numbers::pi / 4, 1e-12);
    // On the hinge: no way out from it, 1.0 straight below it, and no measured slope, which stays out of the record.
    EXPECT_NEAR(oRecord.GetMeasuredHDHing(), 0.0, 1e-9);
    EXPECT_NEAR(oRecord.GetMeasuredSDHing(), 1.0, 1e-9);
    EXPECT_FALSE(oRecord.Has(DbSurveyResultAccessorC::MeasuredSlope));
    // No place was defined, so there is no design height: no height difference, nor one to the hinge beside it.
    EXPECT_FALSE(oRecord.HasHeightDifference());
    EXPECT_FALSE(oRecord.Has(DbSurveyResultAccessorC::MeasHtDiffHing));

    // Staked again against a place 30 along, 100.6 high: the same point now has both.
    Define(30, 5);
    Measure(GMP::Point3DC(1022, 2021, 102.1));
    const ODM::PointRefC oSecond = AddPoint("P4", 1022, 2021);
    ASSERT_TRUE(m_oController.StoreResult(oSecond, GMP::Point3DC(1022, 2021, 102.1)));
    oRecord.Attach(oSecond);
    EXPECT_NEAR(oRecord.GetSAODeltaHt(), 100.6 - 102.1, 1e-9);
    EXPECT_NEAR(oRecord.GetMeasHtDiffHing(), -1.0, 1e-9);
    EXPECT_FALSE(oRecord.Has(DbSurveyResultAccessorC::MeasuredSlope));
}

} // namespace
} // namespace REF

namespace REF {
namespace {

/// A grid from 10 m along in steps of 5 m, its rows 2 m apart, on the line's only segment.
void UseGrid(RefLineModelC& oModel)
{
    using M = RefLineModelC;
    oModel.SetTask(TSK_GRIDSTAKE_LINE);
    oModel.SetItemVal(M::MI_SEGMENT_INDEX, 1);
    oModel.AddItem(M::MI_SEGMENT_START_DIST, GUI::GModelC::VT_Real, 0.0);
    oModel.AddItem(M::MI_SEGMENT_LENGTH, GUI::GModelC::VT_Real, 100.0);
    for (const int nItem : {M::MI_GRID_ALONG_BEGIN, M::MI_GRID_INCREMENT_ALONG, M::MI_GRID_INCREMENT_ACROSS})
        oModel.AddItem(nItem, GUI::GModelC::VT_Real);
    for (const int nItem : {M::MI_GRID_NEXT_LINE_MODE, M::MI_GRID_POINTID_MODE})
        oModel.AddItem(nItem, GUI::GModelC::VT_Short, 0);
    oModel.SetItemVal(M::MI_GRID_ALONG_BEGIN, 10.0);
    oModel.SetItemVal(M::MI_GRID_INCREMENT_ALONG, 5.0);
    oModel.SetItemVal(M::MI_GRID_INCREMENT_ACROSS, 2.0);
}

TEST_F(StakeoutTest, ASerpentineGridComesBackFromTheLastStoredPoint)
{
    // A grid lies on one segment, here the line's only one.
    UseGrid(*m_poModel);
    m_oController.StartGrid();
    m_oController.ComputeDesignPoint();
    EXPECT_EQ(m_oController.GetGridPointId(), "+10.00/+0.00");
    ExpectTarget(1006, 2008, 100.2);
    // Three points stored, each followed by the next point.
    for (int nStored = 0; nStored < 3; ++nStored)
        m_oController.GridNextPoint();
    m_oController.GridNextLine();
    EXPECT_EQ(m_oController.GetGridPointId(), "+20.00/+2.00");
    EXPECT_NEAR(m_oController.m_oTarget.GetX(), 1013.6, 1e-9);
    EXPECT_NEAR(m_oController.m_oTarget.GetY(), 2014.8, 1e-9);
    EXPECT_NEAR(Item(M::MI_DEFINED_CHAINAGE), 1020, 1e-9);
    m_oController.GridNextPoint();
    EXPECT_EQ(m_oController.GetGridPointId(), "+15.00/+2.00");

    // Every line from the start.
    m_poModel->SetGridNextLineMode(1);
    m_oController.GridNextLine();
    EXPECT_EQ(m_oController.GetGridPointId(), "+10.00/+4.00");
    EXPECT_EQ(m_oController.GetTargetTitle(), "Grid point +10.00 +4.00");

    // In the unit on the screen, on the third row: 120 m along and 50 m to the left in kilometres, then 10 m and
    // 2 m in feet.
    m_poModel->SetItemVal(M::MI_GRID_ALONG_BEGIN, 120.0);
    m_poModel->SetItemVal(M::MI_GRID_INCREMENT_ACROSS, -25.0);
    GUI::ConfigC::Set({.eDistanceUnit = UTL::DU_Kilometre});
    m_oController.ComputeDesignPoint();
    EXPECT_EQ(m_oController.GetGridPointId(), "+0.12/-0.05");
    m_poModel->SetItemVal(M::MI_GRID_ALONG_BEGIN, 10.0);
    m_poModel->SetItemVal(M::MI_GRID_INCREMENT_ACROSS, 1.0);
    GUI::ConfigC::Set({.eDistanceUnit = UTL::DU_IntFoot});
    EXPECT_EQ(m_oController.GetTargetTitle(), "Grid point +32.81 +6.56");
    GUI::ConfigC::Set({});

    // A grid point on a line that cannot be loaded has no place to be named by.
    m_poModel->SetItemVal(M::MI_LINE_INDEX, 999999);
    m_oController.ComputeDesignPoint();
    EXPECT_EQ(m_oController.GetGridPointId(), "---.--/---.--");
    EXPECT_EQ(m_oController.GetTargetTitle(), "Grid point ---.-- ---.--");
}

TEST_F(StakeoutTest, ASerpentineGridTurnsForwardAgainOnItsThirdRow)
{
    // 10 and 15 stored on the first row, back from 15 to 10 on the second; the third begins at 15 and runs forward.
    UseGrid(*m_poModel);
    m_oController.StartGrid();
    m_oController.GridNextPoint();
    m_oController.GridNextPoint();
    m_oController.GridNextLine();
    EXPECT_EQ(m_oController.GetGridPointId(), "+15.00/+2.00");
    m_oController.GridNextPoint();
    m_oController.GridNextLine();
    EXPECT_EQ(m_oController.GetGridPointId(), "+15.00/+4.00");
    m_oController.GridNextPoint();
    EXPECT_EQ(m_oController.GetGridPointId(), "+20.00/+4.00");
    // 20 along (0.6, 0.8) and 4 to the right of it, on the line's height there.
    ExpectTarget(1000 + 0.6 * 20 + 0.8 * 4, 2000 + 0.8 * 20 - 0.6 * 4, 100.4);
}

// L4: 100 m north from E 1000 N 2000 H 100, then a quarter circle of 50 m clockwise about E 1000 + 100 / pi N 2100,
// rising from 101 to 101.5. The arc is segment 2, from 100 along the line; 25 along it lies pi / 4 round the centre.
TEST_F(StakeoutTest, ASegmentCountsFromItsOwnStartToItsOwnEnd)
{
    const double dRadius = 100 / std::numbers::pi;
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({1000, 2000, 100}, {1000, 2100, 101}));
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({1000, 2100, 101}, {1000 + dRadius, 2100 + dRadius, 101.5}, dRadius, true), GMP::GMP_OK);
    spLine->AddSegment(oArc);
    ODM::FeatureRefC oFeature;
    QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "L4", spLine); });
    m_poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    m_poModel->SetItemVal(M::MI_LINE_LENGTH, 150.0);
    m_poModel->SetTask(TSK_STAKE_SEGMENT);
    m_poModel->SetItemVal(M::MI_SEGMENT_INDEX, 2);
    m_poModel->AddItem(M::MI_SEGMENT_START_DIST, GUI::GModelC::VT_Real, 100.0);
    m_poModel->AddItem(M::MI_SEGMENT_LENGTH, GUI::GModelC::VT_Real, 50.0);
    m_poModel->SetDefinedDistAlong(25);
    m_poModel->SetDefinedChainage(1125);
    m_poModel->SetItemVal(M::MI_DEFINED_OFFSET, 0.0);
    m_oController.ClassifyDefinedPoint();
    m_oController.ComputeDesignPoint();
    EXPECT_EQ(m_poModel->GetItemInt(M::MI_DESIGN_PT_TYPE), DPT_ON_ARC);
    const double dInward = dRadius * std::sqrt(0.5);
    ExpectTarget(1000 + dRadius - dInward, 2100 + dInward, 101.25);

    const GMP::Point3DC oMeasured = m_oController.m_oTarget;
    Measure(oMeasured);
    const ODM::PointRefC oPoint = AddPoint("P5", oMeasured.GetX(), oMeasured.GetY());
    ASSERT_TRUE(m_oController.StoreResult(oPoint, oMeasured));
    DbStakeoutResultAccessorC oRecord;
    oRecord.Attach(oPoint);
    EXPECT_NEAR(oRecord.GetDesignDistStart(), 25, 1e-9);
    EXPECT_NEAR(oRecord.GetDesignDistEnd(), 25, 1e-9);
    // With a slope the end is the segment's too.
    m_poModel->SetTask(TSK_STAKE_SEGMENT_SLOPE);
    EXPECT_NEAR(m_oController.m_oStake.GetDefinedDistToEnd().m_dValue, 25, 1e-9);
    m_poModel->SetTask(TSK_STAKE_SEGMENT);

    // Walked the other way the arc is the first segment, from the line's start; 10 along it is 40 from the arc's own
    // start, 0.4 pi round the centre.
    m_poModel->SetLineReversed(true);
    m_poModel->SetItemVal(M::MI_NUMBER_OF_SEGMENTS, 2);
    m_poModel->SetItemVal(M::MI_SEGMENT_INDEX, 1);
    m_poModel->SetItemVal(M::MI_SEGMENT_START_DIST, 0.0);
    Define(10, 0);
    const double dTurn = 0.4 * std::numbers::pi;
    ExpectTarget(1000 + dRadius - dRadius * std::cos(dTurn), 2100 + dRadius * std::sin(dTurn), 101.4);
}

// The title names what the place is on the line: the plan's kind always, the profile's where it is a kind that the
// title names; 0x2000 in the profile is on a grade, which it does not.
TEST_F(StakeoutTest, TheTitleNamesTheKindOfPlace)
{
    const struct {
        int nType, nVType;
        const char* pszTitle;
    } aoCases[] = {{0x4000, 0x2000, "Stake to line: On an arc"},
                   {0x10, 0x8000000, "Stake to line: Start of curve, High point"},
                   {0x2000, 0x200, "Stake to line: On a straight, On a vertical curve"},
                   {0x20000000, 0x4000000, "Stake to line: Corner, average direction, Low point"},
                   {0x100, 0x10, "Stake to line"},
                   {0x1, 0x1, "Stake to line"}};
    for (const auto& oCase : aoCases) {
        m_poModel->SetItemVal(M::MI_DESIGN_PT_TYPE, oCase.nType);
        m_poModel->SetItemVal(M::MI_DESIGN_PT_VTYPE, oCase.nVType);
        EXPECT_EQ(m_oController.GetTargetTitle(), oCase.pszTitle) << oCase.nType;
    }
    // A place on the line, classified from the line itself: on its straight and on its grade.
    Define(25, 1.5);
    EXPECT_EQ(m_oController.GetTargetTitle(), "Stake to line: On a straight");
}

} // namespace
} // namespace REF
