#include "RoadFixture.hpp"

#include "GMP_TerrainModel.hpp"
#include "MAT_Angle.hpp"
#include "Records/KVX_StringlineAccessor.hpp"

namespace KVX {
namespace {

using SettingsT = RoadConfigModelC;

constexpr int MSG_EXTEND_LINES = 6601;
constexpr int MSG_IN_GAP = 6611;
constexpr int MSG_OUTSIDE_CORRIDOR = 6615;
constexpr int MSG_NO_SHIFT = 6616;

/// At chainage 150.3, 3.2 right of the centreline.
const GMP::Point3DC POLE{1032.740, 2038.320, 50.800};

class SetoutTest : public RoadFixtureC {
protected:
    static SetoutModelC& StakeRightLine()
    {
        SetoutModelC& oModel = Begin(SO_StakeStringline);
        Select("R", LINE_Mid);
        EXPECT_EQ(Stake(150), KVX_OK);
        return oModel;
    }

    /// An undefined value stands for an empty item.
    static void ExpectItems(std::initializer_list<std::pair<int, double>> aExpected)
    {
        for (const auto& [nId, dValue] : aExpected) {
            if (IsUndefined(dValue))
                EXPECT_TRUE(IsUndefined(Item(nId))) << "item " << nId << " is " << Item(nId);
            else
                EXPECT_NEAR(Item(nId), dValue, 1e-6) << "item " << nId;
        }
    }

    static void AddTerrain(const StringC& strName, double dWest, double dEast)
    {
        const auto spSurface = GMP::MakeCounted<GMP::TerrainModelC>();
        spSurface->AddTriangle({{1000, 2000, dWest}, {1200, 2000, dEast}, {1000, 2200, dWest}});
        AddFeature(JobSelectionInfoC::Instance()->GetDTMJobDatabase(), strName, spSurface, ODM::FR_TerrainModel);
    }

    /// It is 48 high at E 1000, falls 1\u00A0% to the east, and ends before chainage 250. Rock, if asked for, lies
    /// level at 45 under the same triangle.
    static void UseTerrain(bool bWithRock = false)
    {
        const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
        ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
        JobSelectionInfoC::Instance()->SetUseDTMJob(true);
        AddTerrain("Ground", 48, 46);
        if (bWithRock)
            AddTerrain("Rock", 45, 45);
        ASSERT_TRUE(ActiveWizard().GetDTMFromDb());
    }

    /// The layer Ends: its centreline Axis runs in plan from chainage 100 to 300 and has heights only to 250, the line
    /// Kerb beside it the other way round. Both rise 2 % from 50.
    void UseLinesThatEndApart() const
    {
        const auto MakeLine = [](double dOffset, double dPlanTo, double dProfileTo) {
            const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
            spCurve->AddSegment(GMP::LineC(At(100, dOffset, 0), At(dPlanTo, dOffset, 0)));
            spCurve->GetVerticalAlignment().AddSegment(
                GMP::LineC({0, 50}, {dProfileTo - 100, 50 + 0.02 * (dProfileTo - 100)}));
            return spCurve;
        };
        const ODM::FeatureRefC oAxis = AddFeature(m_oRoadJob, "Axis", MakeLine(0, 300, 250));
        ODM::SetStationing(oAxis, {ODM::ToStation(100)});
        const ODM::LayerRefC oLayer = m_oRoadJob.Add(ODM::DbLayerC{"Ends"});
        oLayer.AddLine(oAxis, ODM::DbLayerLineC::LF_Centreline);
        oLayer.AddLine(AddFeature(m_oRoadJob, "Kerb", MakeLine(3.5, 250, 300)), 0);
        Begin(SO_StakeStringline);
        ASSERT_TRUE(ActiveWizard().SetSelectedLayer(ActiveWizard().GetLayerName(0) == "Ends" ? 0 : 1));
    }
};

TEST_F(SetoutTest, APositionIsPlacedAgainstTheCentrelineAndThePointToStake)
{
    const SetoutModelC& oModel = StakeRightLine();
    Measure(POLE);
    EXPECT_NEAR(oModel.GetChainage(MVI_ActSta).GetDbl(), 150.3, 1e-9);
    ExpectItems({{MVI_DefEst, 1032.8},
                 {MVI_DefNor, 2037.9},
                 {MVI_DefHgt, 50.895},
                 {MVI_ActHosPntCtl, 3.2},
                 {MVI_ActHgtCtl, 51.006},
                 {MVI_ActVosPntCtl, -0.206},
                 {MVI_DelSta, -0.3},
                 {MVI_DelHosPntStk, 0.3},
                 {MVI_DelVosPntStk, 0.101},
                 {MVI_ActTngCtl, 0.643501},
                 {MVI_ActRatXslCtl, 1.550799},
                 {MVI_ActDstPntDefPnt, 0.424264},
                 {MVI_ActDirPntDefPnt, 2.999696},
                 {MVI_DelStaNeaHzTng, -50.3},
                 {MVI_DelStaNeaVtTng, -50.3},
                 {MVI_ActHgtEndVtlPnt, 50},
                 {MVI_ActSqrVosPntCtl, -0.205959}});

    Measure(At(280, 3, 0));
    ExpectItems({{MVI_DelStaNeaHzTng, 20}, {MVI_ActHgtEndVtlPnt, 54}, {MVI_DelHgtEndVtlPnt, 0.4}});
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(SetoutTest, ALevelGradeIsAQuarterTurnAndAFallingOneMore)
{
    const ODM::FeatureRefC oLine = AddFeature(m_oRoadJob, "Down", Through({{0, 0, 10}, {0, 100, 10}, {0, 200, 5}}));
    m_oRoadJob.Add(ODM::DbLayerC{"Under"}).AddLine(oLine, ODM::DbLayerLineC::LF_Centreline);
    Begin(SO_CheckStringline);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    Select("Down", LINE_Mid);

    Measure({-2, 40, 10});
    ExpectItems({{MVI_ActRatXslCtl, MAT::HALF_PI}, {MVI_ActHosPntCtl, -2}});
    Measure({-2, 140, 10});
    ExpectItems({{MVI_ActRatXslCtl, 1.620755}, {MVI_ActHgtCtl, 8}, {MVI_DelStaNeaVtTng, -40}});
}

TEST_F(SetoutTest, WhatCannotBeKnownIsEmpty)
{
    StakeRightLine();
    Measure({POLE.GetX(), POLE.GetY(), UNDEFINED});
    ExpectItems({{MVI_ActHosPntCtl, 3.2},
                 {MVI_ActHgt, UNDEFINED},
                 {MVI_ActVosPntCtl, UNDEFINED},
                 {MVI_DelVosPntStk, UNDEFINED}});

    Measure({Item(MVI_DefEst), Item(MVI_DefNor), 50.895});
    ExpectItems({{MVI_ActDstPntDefPnt, 0},
                 {MVI_BlsValAlg, 0},
                 {MVI_BlsValAcr, 0},
                 {MVI_ActDirPntDefPnt, UNDEFINED},
                 {MVI_BlsAngPnt, UNDEFINED}});
}

// Without a point to stake there is no way to it, also after there was one.
TEST_F(SetoutTest, GuidanceEndsWithThePointToStake)
{
    SetoutModelC& oModel = StakeRightLine();
    Measure(POLE);
    ASSERT_NEAR(Item(MVI_ActDstPntDefPnt), 0.424264, 1e-6);
    oModel.SetChainage(MVI_DefSta, {});
    ActiveMethod()->ComputeDesignPoint(true);
    Measure(POLE);
    ExpectItems({{MVI_ActDstPntDefPnt, UNDEFINED},
                 {MVI_ActDirPntDefPnt, UNDEFINED},
                 {MVI_BlsDelAlg, UNDEFINED},
                 {MVI_BlsDelAcr, UNDEFINED},
                 {MVI_BlsDirOri, UNDEFINED},
                 {MVI_BlsDstPnt, UNDEFINED}});
}

TEST_F(SetoutTest, ALostPositionLeavesNothingOfThePreviousOne)
{
    const SetoutModelC& oModel = Begin(SO_CheckXSlope);
    Select("CL", LINE_LftXSlope);
    Select("R", LINE_RgtXSlope);
    Select("L", LINE_2nd);
    ActiveWizard().SetProj2ndLine(true);
    Measure(POLE);
    ASSERT_FALSE(IsUndefined(Item(MVI_ActSquSlopeDist)));
    ASSERT_FALSE(IsUndefined(Item(MVI_ActXlsHgtDif)));
    ASSERT_FALSE(IsUndefined(Item(MVI_ActRatXslCtl)));
    ASSERT_NEAR(Item(MVI_ActHos2ndLin), 6.7, 1e-9);

    Measure({});
    EXPECT_FALSE(oModel.GetChainage(MVI_ActSta).IsChainageValid());
    EXPECT_FALSE(oModel.GetChainage(MVI_ActSta2ndLin).IsChainageValid());
    for (const int nId : {MVI_ActSquSlopeDist, MVI_ActEst, MVI_ActHosPntCtl, MVI_XslActVosPntXsl, MVI_ActWidXsl,
                          MVI_ActHos2ndLin, MVI_ActVos2ndLin, MVI_ActXlsHgtDif, MVI_ActRatXslCtl})
        ExpectItems({{nId, UNDEFINED}});

    // Nor of a layer or a crown.
    Begin(SO_CheckLayer);
    Measure(POLE);
    ASSERT_FALSE(IsUndefined(Item(MVI_ActVosPntLay)));
    Measure({});
    ExpectItems({{MVI_ActHosPntLay, UNDEFINED}, {MVI_ActVosPntLay, UNDEFINED}});

    Begin(SO_CheckCrown);
    Select("L", LINE_LftCrown);
    Select("CL", LINE_MidCrown);
    Select("R", LINE_RgtCrown);
    Measure(POLE);
    ASSERT_FALSE(IsUndefined(Item(MVI_ActVosPntCrn)));
    Measure({});
    ExpectItems({{MVI_ActVosPntCrn, UNDEFINED}, {MVI_ActRatXslCrnRht, UNDEFINED}, {MVI_ActWidXslLft, UNDEFINED}});

    // Nor the way from the last pole to the point to stake.
    StakeRightLine();
    Measure(POLE);
    ASSERT_FALSE(IsUndefined(Item(MVI_ActDstPntDefPnt)));
    ASSERT_FALSE(IsUndefined(Item(MVI_BlsValAcr)));
    Measure({});
    ExpectItems({{MVI_ActDstPntDefPnt, UNDEFINED},
                 {MVI_ActDirPntDefPnt, UNDEFINED},
                 {MVI_BlsValAcr, UNDEFINED},
                 {MVI_BlsValAlg, UNDEFINED}});
}

TEST_F(SetoutTest, ClearingForgetsTheWorkAndKeepsTheChosenTerrainModels)
{
    SetoutModelC& oModel = StakeRightLine();
    oModel.SetBool(MVI_ApplyDefOff, true);
    oModel.SetDouble(MVI_DefHosStkRef, 1.25);
    oModel.SetLong(MVI_Idx2ndDtm, 3);
    oModel.SetUse2ndDtm(true);
    oModel.SetUseManDtm(true);
    oModel.SetStr(MVI_ErrNamLin2, "R");
    Measure(At(150, 3, 0));
    Measure(POLE);
    ASSERT_NEAR(Item(MVI_ActHosPntCtl), 3.2, 1e-9);
    ASSERT_TRUE(oModel.GetPoint(MVI_ActPntPrv).HasPlanPosition());

    // The names of missing lines go alone, before a method looks for them again.
    oModel.ClearSetoutData(SDT_Error);
    EXPECT_EQ(oModel.GetStr(MVI_ErrNamLin2), StringC());
    ExpectItems({{MVI_ActHosPntCtl, 3.2}, {MVI_DefHosStkRef, 1.25}});
    EXPECT_TRUE(oModel.GetPoint(MVI_ActPnt).HasPlanPosition());

    oModel.SetStr(MVI_ErrNamLin3, "CL");
    oModel.ClearSetoutData();
    EXPECT_EQ(oModel.GetStr(MVI_ErrNamLin3), StringC());
    EXPECT_FALSE(oModel.GetChainage(MVI_ActSta).IsChainageValid());
    EXPECT_FALSE(oModel.GetChainage(MVI_DefSta).IsChainageValid());
    EXPECT_TRUE(oModel.GetPoint(MVI_ActPnt).IsEmpty());
    EXPECT_TRUE(oModel.GetPoint(MVI_ActPntPrv).IsEmpty()) << "the walk of an earlier run";
    EXPECT_FALSE(oModel.GetUse2ndDtm());
    EXPECT_FALSE(oModel.GetUseManDtm()) << "the terrain heights of an earlier run";
    EXPECT_EQ(oModel.GetLong(MVI_Idx2ndDtm), 3);
    ExpectItems({{MVI_ActHosPntCtl, UNDEFINED},
                 {MVI_ActEst, UNDEFINED},
                 {MVI_DefEst, UNDEFINED},
                 {MVI_DelVosPntStk, UNDEFINED},
                 {MVI_DefHosStkRef, 0},
                 {MVI_DefOffAngToCtl, MAT::HALF_PI}});
}

// Saved info lines may name an id that no group holds: it reads as empty, and the mistake is reported.
TEST_F(SetoutTest, AnItemThatNoGroupHoldsReadsEmptyAndIsReported)
{
    SetoutModelC& oModel = StakeRightLine();
    constexpr int UNHELD = 26;
    EXPECT_FALSE(oModel.GetDouble(UNHELD).IsValid());
    EXPECT_EQ(oModel.GetLong(UNHELD), 0);
    oModel.SetDouble(UNHELD, 1.5);
    EXPECT_EQ(TakeAssertions().size(), 3u);
    oModel.SetItemEmpty(UNHELD);
    EXPECT_TRUE(TakeAssertions().empty());
}

// Extended in height alone, a line that has no place in plan has no height there either.
TEST_F(SetoutTest, BeyondTheEndTheSurveyorChoosesOnceWhatToExtend)
{
    const struct {
        const char* szAnswer;
        double dOffset, dHeight;
    } aoCases[] = {{"Both", 3, 54.2},
                   {"In plan", 3, UNDEFINED},
                   {"In height", UNDEFINED, UNDEFINED},
                   {"No", UNDEFINED, UNDEFINED}};
    for (const auto& oCase : aoCases) {
        SCOPED_TRACE(oCase.szAnswer);
        ActiveWizard().Reset(ObjectWizardModelC::RESET_All);
        const SetoutModelC& oModel = StakeRightLine();
        m_astrAnswers = {oCase.szAnswer};
        Measure(At(305, 3, 0));
        Measure(At(310, 3, 0));
        EXPECT_EQ(TakeMessages(), std::vector{MSG_EXTEND_LINES});
        ExpectItems({{MVI_ActHosPntCtl, oCase.dOffset}, {MVI_ActHgtCtl, oCase.dHeight}});
        EXPECT_EQ(oModel.GetChainage(MVI_ActSta).IsChainageValid(), !IsUndefined(oCase.dOffset));
    }
}

// One question covers every line met beyond an end, and offers each extension that any of them needs.
TEST_F(SetoutTest, OneQuestionOffersEachExtensionThatAnyOfTheLinesNeeds)
{
    UseLinesThatEndApart();
    Select("Kerb", LINE_Mid);
    ASSERT_EQ(Stake(240), KVX_OK);

    // At chainage 270 Axis carries its 2 % grade on to 53.4; Kerb, not carried on in plan, has no place there.
    m_astrAnswers = {"In height"};
    Measure(At(270, 3.5, 0));
    EXPECT_EQ(TakeMessages(), std::vector{MSG_EXTEND_LINES});
    EXPECT_NE(m_strLastMessage.find("Kerb"), std::string::npos) << m_strLastMessage;
    ExpectItems({{MVI_ActHgtCtl, 53.4}, {MVI_StlActHosPntRef, UNDEFINED}});
}

// A second line is asked about beyond its own end: at chainage 270 Kerb, the second line, has ended in plan, and Axis,
// the line staked, only in height. Each question offers just the extensions that its lines need.
TEST_F(SetoutTest, TheSecondLineIsAskedAboutBeyondItsEnd)
{
    const auto OfferedKeys = [this] {
        std::vector<std::string> astrKeys;
        std::ranges::copy_if(m_astrLastKeys, std::back_inserter(astrKeys),
                             [](const auto& str) { return !str.empty(); });
        return astrKeys;
    };
    UseLinesThatEndApart();
    Select("Axis", LINE_Mid);
    Select("Kerb", LINE_2nd);
    ASSERT_EQ(Stake(240), KVX_OK);
    // Chosen but not projected onto, the second line is no concern of the question.
    m_astrAnswers = {"No"};
    Measure(At(270, 2, 0));
    EXPECT_EQ(TakeMessages(), std::vector{MSG_EXTEND_LINES});
    EXPECT_EQ(m_strLastMessage.find("Kerb"), std::string::npos) << m_strLastMessage;
    EXPECT_EQ(OfferedKeys(), (std::vector<std::string>{"In height", "No"}));

    ActiveWizard().SetProj2ndLine(true);
    m_astrAnswers = {"No"};
    Measure(At(270, 2, 0));
    EXPECT_EQ(TakeMessages(), std::vector{MSG_EXTEND_LINES});
    EXPECT_NE(m_strLastMessage.find("Kerb"), std::string::npos) << m_strLastMessage;
    EXPECT_EQ(OfferedKeys(), (std::vector<std::string>{"In plan", "No"}));
}

TEST_F(SetoutTest, AStreamOfPositionsIsWarnedOnceForEachTimeItLeavesTheCorridor)
{
    StakeRightLine();
    const struct {
        double dOffset;
        bool bStreaming, bWarned;
    } aoSteps[] = {{201, true, true}, {202, true, false}, {202, false, true}, {199, true, false}, {-201, true, true}};
    for (const auto& oStep : aoSteps) {
        Measure(At(150, oStep.dOffset, 0), oStep.bStreaming);
        EXPECT_EQ(TakeMessages(), std::vector(oStep.bWarned, MSG_OUTSIDE_CORRIDOR)) << oStep.dOffset;
    }
    // A method begun anew, as on another layer, has warned of nothing yet.
    ActiveMethod()->Reset();
    Measure(At(150, -202, 0), true);
    EXPECT_EQ(TakeMessages(), std::vector{MSG_OUTSIDE_CORRIDOR});
}

TEST_F(SetoutTest, AStreamInAGapOfTheCentrelineIsToldOfItOnce)
{
    // A layer of its own whose centreline runs as CL's from chainage 100 to 180, and again from 200.
    const auto spGapped = GMP::MakeCounted<GMP::Polyline2DC>();
    spGapped->AddSegment(GMP::LineC(At(100, 0, 0), At(180, 0, 0)));
    spGapped->AddSegment(GMP::LineC(At(200, 0, 0), At(300, 0, 0)));
    const ODM::FeatureRefC oLine = AddFeature(m_oRoadJob, "Gapped", spGapped);
    ODM::SetStationing(oLine, {ODM::ToStation(100)});
    m_oRoadJob.Add(ODM::DbLayerC{"Gaps"}).AddLine(oLine, ODM::DbLayerLineC::LF_Centreline);
    Begin(SO_StakeStringline);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(ActiveWizard().GetLayerName(0) == "Gaps" ? 0 : 1));
    Select("Gapped", LINE_Mid);
    ASSERT_EQ(Stake(150), KVX_OK);
    const struct {
        double dChainage;
        bool bStreaming, bTold;
    } aoSteps[] = {{190, true, true}, {191, true, false}, {192, true, false}, {193, false, true}};
    for (const auto& oStep : aoSteps) {
        Measure(At(oStep.dChainage, 2, 0), oStep.bStreaming);
        EXPECT_EQ(TakeMessages(), std::vector(oStep.bTold, MSG_IN_GAP)) << oStep.dChainage;
    }
}

TEST_F(SetoutTest, AShiftMovesTheLineAndIsMissedOutsideItsRange)
{
    StakeRightLine();
    const DesignShiftC oShift{.m_bApply = true,
                              .m_eKind = SHIFT_Linear,
                              .m_oChainageBegin = ActiveCentreline()->GetChainage(0.0),
                              .m_oChainageEnd = ActiveCentreline()->GetChainage(100.0),
                              .m_dShiftEnd = 1.0};
    ActiveWizard().GetShiftHoriz() = oShift;
    ActiveWizard().GetShiftVert() = oShift;
    Measure(At(125, 3.5, -0.105));
    ExpectItems({{MVI_DelHosPntStk, 0.25}, {MVI_DelVosPntStk, 0.25}});
    EXPECT_TRUE(TakeMessages().empty());

    Measure(At(250, 3.5, -0.105));
    EXPECT_EQ(TakeMessages(), std::vector{MSG_NO_SHIFT});
    ExpectItems({{MVI_DelHosPntStk, UNDEFINED}});

    // A stream of positions is warned once; after a new start of the method, once more.
    for (const bool bReset : {false, true, false}) {
        if (bReset)
            ActiveMethod()->Reset();
        Measure(At(250, 3.5, -0.105), true);
        EXPECT_EQ(TakeMessages(), std::vector(bReset, MSG_NO_SHIFT)) << bReset;
    }
}

// Past an equation at chainage 200, which goes on as 150, a shift runs by the length along the centreline: from 0
// at chainage 100 to 1 at chainage 250 after the equation, 200 along; at 240 after it, 190 along, it is 0.95.
TEST_F(SetoutTest, AShiftRunsByTheLengthAlongTheCentrelinePastAnEquation)
{
    ODM::SetStationing(m_oCentreline,
                       {.nStartStation = ODM::ToStation(100),
                        .aoEquations = {{.nAhead = ODM::ToStation(150), .nBack = ODM::ToStation(200), .nNumber = 1}}});
    Begin(SO_StakeStringline);
    Select("R", LINE_Mid);
    const DesignShiftC oShift{.m_bApply = true,
                              .m_eKind = SHIFT_Linear,
                              .m_oChainageBegin = ActiveCentreline()->GetChainage(0.0),
                              .m_oChainageEnd = ActiveCentreline()->GetChainage(200.0),
                              .m_dShiftEnd = 1.0};
    ActiveWizard().GetShiftHoriz() = oShift;
    ActiveWizard().GetShiftVert() = oShift;
    // The fixture counts its chainages by the length along, as if there were no equation: its 290 is 190 along.
    ASSERT_EQ(Stake(290), KVX_OK);
    Measure(At(290, 3.5, -0.105));
    ExpectItems({{MVI_DelHosPntStk, 0.95}, {MVI_DelVosPntStk, 0.95}});
}

TEST_F(SetoutTest, TheArrowFollowsTheWalkUnlessItIsSlowOrNearThePoint)
{
    StakeRightLine();
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_Arrow);
    const struct {
        double dEast, dNorth, dBearing;
    } aoSteps[] = {{1028.8, 2034.9, UNDEFINED},
                   {1029.8, 2034.9, MAT::HALF_PI},
                   {1029.8, 2034.95, MAT::HALF_PI},
                   {1032.8, 2037.5, MAT::HALF_PI},
                   {1032.8, 2039.0, 0}};
    for (const auto& oStep : aoSteps) {
        SCOPED_TRACE(oStep.dNorth);
        UTL::ClockC::Advance(1000);
        Measure({oStep.dEast, oStep.dNorth, 51});
        ExpectItems({{MVI_BlsDirOri, oStep.dBearing}});
    }
}

// Facing a point, forward is towards it: the point to stake lies 0.060 east and 0.420 south of the pole.
TEST_F(SetoutTest, GuidanceFacingAPointReadsForwardTowardsIt)
{
    SetoutModelC& oModel = StakeRightLine();
    const struct {
        OrientationT eType;
        double dEast, dNorth, dBearing, dForward, dRight;
        const char* szPoint;
    } aoCases[] = {{ORIENTATE_KnownPoint, 1100, 2038.32, MAT::HALF_PI, 0.06, 0.42, "K1"},
                   {ORIENTATE_LastPoint, 1032.74, 2000, MAT::PI, 0.42, -0.06, "S7"}};
    // Each names the point it faces.
    ActiveSettings().SetItemVal(SettingsT::MI_strKnowPoint, "K1");
    ActiveSettings().SetItemVal(SettingsT::MI_strLastPoint, "S7");
    for (const auto& oCase : aoCases) {
        SCOPED_TRACE(oCase.eType);
        ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, oCase.eType);
        oModel.SetCoordinates(MVI_LstEst, MVI_LstNor, MVI_LstHgt, {oCase.dEast, oCase.dNorth, 50});
        Measure(POLE);
        // The direction to the point is turned by the way the guide faces.
        ExpectItems({{MVI_BlsDirOri, oCase.dBearing},
                     {MVI_BlsDelAlg, oCase.dForward},
                     {MVI_BlsDelAcr, oCase.dRight},
                     {MVI_BlsDirPntOri, std::atan2(0.06, -0.42) - oCase.dBearing}});
        EXPECT_EQ(oModel.GetStr(MVI_BlsOriTxt), oCase.szPoint);
    }
}

// Facing north, the pole's place seen from the point reads the other way round from the way to go.
TEST_F(SetoutTest, GuidanceFacingNorthGivesThePolesPlaceFromThePoint)
{
    StakeRightLine();
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_North);
    Measure(POLE);
    ExpectItems({{MVI_BlsDirOri, 0.0},
                 {MVI_BlsDelAlg, -0.42},
                 {MVI_BlsDelAcr, 0.06},
                 {MVI_BlsValAlg, 0.42},
                 {MVI_BlsValAcr, -0.06}});
}

// Along the line the guide reads forward and right in the chainage's sense; walking the other way, both turn round.
TEST_F(SetoutTest, GuidanceAlongTheLineFacesTheWayTheChainageIsWalked)
{
    SetoutModelC& oModel = StakeRightLine();
    ActiveSettings().SetItemVal(SettingsT::MI_nTPSOrientateType, ORIENTATE_Alignment);
    // The line runs on a bearing of 0.643501; the point lies 0.3 back and 0.3 right of the pole, as the chainage runs.
    Measure(POLE);
    ExpectItems({{MVI_BlsValAlg, -0.3},
                 {MVI_BlsValAcr, 0.3},
                 {MVI_BlsDirOri, 0.643501},
                 {MVI_BlsDelAlg, -0.3},
                 {MVI_BlsDelAcr, 0.3}});
    oModel.SetDouble(MVI_DefStaInc, -10.0);
    Measure(POLE);
    ExpectItems({{MVI_BlsValAlg, 0.3},
                 {MVI_BlsValAcr, -0.3},
                 {MVI_BlsDirOri, 0.643501 + MAT::PI},
                 {MVI_BlsDelAlg, 0.3},
                 {MVI_BlsDelAcr, -0.3}});
}

TEST_F(SetoutTest, ATerrainModelGivesTheDesignHeightOrASecondDifference)
{
    UseTerrain();
    SetoutModelC& oModel = StakeRightLine();
    oModel.SetUse2ndDtm(true);
    Measure(POLE);
    ExpectItems({{MVI_DelVosPntStk, 0.101},
                 {MVI_ActHgt2ndDtm, 47.6726},
                 {MVI_ActVosPnt2ndDtm, 3.1274},
                 {MVI_ActDirFlw2ndDtm, MAT::HALF_PI}});

    // The section leaves the centreline at E 1030.18, N 2040.24 along (0.8, -0.6). It meets the triangle's south side
    // 67.0667 right of the centreline, at E 1083.833 and 47.16167 high, and its west side 37.725 left, at 48.
    const auto& aspTraces = oModel.GetCurrentCrossSection()->GetSectionEdges();
    ASSERT_EQ(aspTraces.size(), 1u);
    std::vector aoEnds{aspTraces[0]->GetLeftNode()->GetPoint(), aspTraces[0]->GetRightNode()->GetPoint()};
    std::ranges::sort(aoEnds, {}, &GMP::Point3DC::GetX);
    EXPECT_NEAR(aoEnds[0].GetX(), -37.725, 1e-6);
    EXPECT_NEAR(aoEnds[0].GetY(), 48, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetX(), 67.066667, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetY(), 47.161667, 1e-6);

    oModel.SetUseManDtm(true);
    oModel.SetDouble(MVI_DefVosStkRef, 0.5);
    Measure(POLE);
    ExpectItems({{MVI_DesHgt, 47.6726}, {MVI_DelVosPntStk, -2.6274}, {MVI_BlsCutFil, -2.6274}});
    ExpectItems({{MVI_ActHgtManDtm, 47.6726}});
    // A lost position keeps the height of neither terrain.
    Measure({});
    ExpectItems({{MVI_ActHgtManDtm, UNDEFINED}, {MVI_ActHgt2ndDtm, UNDEFINED}});

    Measure(At(280, 3, 0));
    ExpectItems({{MVI_DelHosPntStk, 0.5}, {MVI_DelVosPntStk, UNDEFINED}, {MVI_ActVosPnt2ndDtm, UNDEFINED}});

    // A manual height goes before the terrain: R lies at 50.901 under the pole, and the peg 0.5 above 52.
    oModel.SetBool(MVI_DefUseManualHeight, true);
    oModel.SetDouble(MVI_DefManualHeight, 52.0);
    Measure(POLE);
    ExpectItems({{MVI_DesHgt, 50.901}, {MVI_DelVosPntStk, 1.7}});
}

// The section crosses Rock's triangle from 37.725 left of the centreline to 67.0667 right of it, level at 45.
TEST_F(SetoutTest, TheSecondTerrainModelDrawsItsOwnTrace)
{
    UseTerrain(true);
    SetoutModelC& oModel = StakeRightLine();
    ASSERT_EQ(ActiveWizard().GetDTMName(1), "Rock");
    oModel.SetLong(MVI_Idx2ndDtm, 1);
    oModel.SetUse2ndDtm(true);
    Measure(POLE);
    ExpectItems({{MVI_ActHgt2ndDtm, 45}});

    const auto& aspTraces = oModel.GetCurrentCrossSection()->GetSectionEdges();
    ASSERT_EQ(aspTraces.size(), 1u);
    std::vector aoEnds{aspTraces[0]->GetLeftNode()->GetPoint(), aspTraces[0]->GetRightNode()->GetPoint()};
    std::ranges::sort(aoEnds, {}, &GMP::Point3DC::GetX);
    EXPECT_NEAR(aoEnds[0].GetX(), -37.725, 1e-6);
    EXPECT_NEAR(aoEnds[0].GetY(), 45, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetX(), 67.066667, 1e-6);
    EXPECT_NEAR(aoEnds[1].GetY(), 45, 1e-6);
}

TEST_F(SetoutTest, TheTerrainCheckRaisesTheTerrainByTheVerticalShiftOnlyWhileItIsApplied)
{
    UseTerrain();
    Begin(SO_CheckDTM);
    // Under the pole the terrain lies 0.3274 below 48.
    DesignShiftC& oShift = ActiveWizard().GetShiftVert();
    oShift = {.m_bApply = true, .m_dShiftBegin = 0.3, .m_dShiftEnd = 0.3};
    Measure(POLE);
    ExpectItems({{MVI_ActHgtDtm, 47.9726}});
    // The design that the info lines show is the raised terrain under the pole.
    ExpectItems({{MVI_DesEst, POLE.GetX()}, {MVI_DesNor, POLE.GetY()}, {MVI_DesHgt, 47.9726}});
    oShift.m_bApply = false;
    Measure(POLE);
    ExpectItems({{MVI_ActHgtDtm, 47.6726}});
}

TEST_F(SetoutTest, TheQualityCheckNamesTheLimitsOfItsTypeThatAreExceeded)
{
    SetoutModelC& oModel = StakeRightLine();
    ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, true);
    const struct {
        QualityCheckT eType;
        GMP::Point3DC oPole;
        SetoutModelC::ToleranceTextsT aTexts;
    } aoCases[] = {
        {QUAL_ChOffHt,
         POLE,
         {"Chainage -0.300\u00A0m (limit 0.020\u00A0m)", "Offset 0.300\u00A0m (limit 0.020\u00A0m)",
          "Height above design -0.101\u00A0m (limit -0.020\u00A0m)"}},
        {QUAL_ChOff, At(150.019, 3.521, 1), {"", "Offset -0.021\u00A0m (limit 0.020\u00A0m)"}},
        {QUAL_PosHt,
         At(150.015, 3.515, -0.084),
         {"Position 0.021\u00A0m (limit 0.020\u00A0m)", "Height above design 0.021\u00A0m (limit 0.020\u00A0m)"}},
        {QUAL_PosHt,
         At(150.015, 3.515, -0.126),
         {"Position 0.021\u00A0m (limit 0.020\u00A0m)", "Height above design -0.021\u00A0m (limit -0.020\u00A0m)"}},
        {QUAL_Pos, At(150.01, 3.51, 1), {}},
        {QUAL_Ht, POLE, {"Height above design -0.101\u00A0m (limit -0.020\u00A0m)"}},
        {QUAL_Ht, At(150.015, 3.515, -0.084), {"Height above design 0.021\u00A0m (limit 0.020\u00A0m)"}},
        {QUAL_Ht, {POLE.GetX(), POLE.GetY(), UNDEFINED}, {}},
    };
    for (const auto& oCase : aoCases) {
        ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, oCase.eType);
        Measure(oCase.oPole);
        SetoutModelC::ToleranceTextsT aTexts;
        EXPECT_TRUE(oModel.CheckTolerance(aTexts));
        EXPECT_EQ(aTexts, oCase.aTexts) << oCase.eType;
    }

    // The position has its own limit: 0.03 along and 0.04 across are 0.05 off, within 0.06 but beyond 0.04.
    ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, QUAL_Pos);
    for (const auto& [dLimit, strText] :
         {std::pair<double, StringC>{0.06, ""}, {0.04, "Position 0.050\u00A0m (limit 0.040\u00A0m)"}}) {
        ActiveSettings().SetItemVal(SettingsT::MI_dPositionLimit, dLimit);
        Measure(At(150.03, 3.54, 1));
        SetoutModelC::ToleranceTextsT aTexts;
        EXPECT_TRUE(oModel.CheckTolerance(aTexts));
        EXPECT_EQ(aTexts, SetoutModelC::ToleranceTextsT{strText}) << dLimit;
    }
    ActiveSettings().SetItemVal(SettingsT::MI_dPositionLimit, 0.02);

    // The limits are distances on the ground: 20.005 mm along and across on the grid are 19.997 mm there.
    ActiveSettings().SetItemVal(SettingsT::MI_bApplyScaleFactor, true);
    ActiveSettings().SetItemVal(SettingsT::MI_dScaleFactor, 0.9996);
    ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, QUAL_ChOff);
    Measure(At(150.020005, 3.520005, 1));
    SetoutModelC::ToleranceTextsT aTexts;
    EXPECT_TRUE(oModel.CheckTolerance(aTexts));
    EXPECT_EQ(aTexts, SetoutModelC::ToleranceTextsT{});
}

TEST_F(SetoutTest, TheOffsetSwitchesAreKeptForTheNextStakeout)
{
    SetoutModelC& oModel = StakeRightLine();
    constexpr int SWITCHES[] = {MVI_ApplyDefOff, MVI_ApplyDefOffAngToCtl, MVI_ApplyDefOff2ndLine};
    // Each switch in turn is the one that differs from the others, so none can stand in for another.
    for (const int nOdd : SWITCHES) {
        for (const int nId : SWITCHES)
            oModel.SetBool(nId, nId == nOdd);
        ASSERT_TRUE(oModel.SaveSettings());
        for (const int nId : SWITCHES)
            oModel.SetBool(nId, nId != nOdd);
        ASSERT_TRUE(oModel.LoadSettings());
        for (const int nId : SWITCHES)
            EXPECT_EQ(oModel.GetBool(nId), nId == nOdd) << "item " << nId << ", odd one " << nOdd;
    }

    // Checking keeps switches of its own: it neither stores them for staking nor reads those of staking.
    ConfigContainerC::Instance()->SetCheckSetoutActive(true);
    for (const int nId : SWITCHES)
        oModel.SetBool(nId, true);
    EXPECT_FALSE(oModel.SaveSettings());
    EXPECT_FALSE(oModel.LoadSettings());
    ConfigContainerC::Instance()->SetCheckSetoutActive(false);
    ASSERT_TRUE(oModel.LoadSettings());
    for (const int nId : SWITCHES)
        EXPECT_EQ(oModel.GetBool(nId), nId == MVI_ApplyDefOff2ndLine) << "item " << nId;
}

TEST_F(SetoutTest, ADifferenceThatEqualsItsLimitIsWithinIt)
{
    StakeRightLine();
    ActiveSettings().SetItemVal(SettingsT::MI_bQualityCheck, true);
    // The peg lies at chainage 150, 3.5 right and 0.105 below the centreline; every limit is 0.02.
    const struct {
        QualityCheckT eType;
        GMP::Point3DC oPole;
    } aoCases[] = {
        {QUAL_ChOffHt, At(150.02, 3.52, -0.125)}, {QUAL_ChOffHt, At(149.98, 3.48, -0.085)},
        {QUAL_ChOff, At(149.98, 3.52, 1)},        {QUAL_Pos, At(150.012, 3.516, 1)},
        {QUAL_PosHt, At(149.988, 3.484, -0.085)}, {QUAL_Ht, At(150.3, 0, -0.125)},
    };
    for (const auto& oCase : aoCases) {
        ActiveSettings().SetItemVal(SettingsT::MI_nQualityCheckType, oCase.eType);
        Measure(oCase.oPole);
        SetoutModelC::ToleranceTextsT aTexts;
        EXPECT_TRUE(ActiveSetoutModel()->CheckTolerance(aTexts));
        EXPECT_TRUE(std::ranges::all_of(aTexts, &StringC::IsEmpty))
            << oCase.eType << ": " << UTL::Join({aTexts.begin(), aTexts.end()}, ", ");
    }
}

TEST_F(SetoutTest, TheRecordsOfAPointAreKeptAllOrNone)
{
    UseTerrain();
    SetoutModelC& oModel = StakeRightLine();
    Select("L", LINE_2nd);
    ActiveWizard().SetProj2ndLine(true);
    oModel.SetUse2ndDtm(true);
    oModel.SetBool(MVI_ApplyDefOff2ndLine, true);
    oModel.SetDouble(MVI_DefHos2ndLin, 0.5);
    oModel.SetDouble(MVI_DefVos2ndLin, 0.15);
    Measure(POLE);

    const ODM::PointRefC oPoint = AddPoint("P1", POLE.GetX(), POLE.GetY());
    const DbStringlinePointsAccessorC oStake(oPoint);
    const Db2ndDTMPointsAccessorC oTerrain(oPoint);
    const Db2ndLinePointsAccessorC oLine(oPoint);
    int nGoodWrites = 0;
    for (ODM::FailWrites(); !oModel.StoreSetoutPoint(oPoint); ODM::FailWrites(1, ++nGoodWrites))
        ASSERT_FALSE(oStake.Exists() || oTerrain.Exists() || oLine.Exists()) << nGoodWrites;
    EXPECT_GT(nGoodWrites, 2);

    EXPECT_EQ(oStake.GetCutFill(), "Fill");
    EXPECT_NEAR(oStake.GetDeltaChainage(), -0.3, 1e-9);
    EXPECT_NEAR(oStake.GetStakeDiffHeight(), -0.095, 1e-9);
    EXPECT_NEAR(oTerrain.GetSecondDTMHDiff(), 3.1274, 1e-9);
    EXPECT_EQ(oLine.GetSecondLinName(), "L");
    EXPECT_NEAR(oLine.GetSecondLinActCh(), 50.3, 1e-9);
    EXPECT_NEAR(oLine.GetSecondLinActHos(), 6.2, 1e-9);
    // The pole is 0.101 under L, and so 0.251 under the height defined 0.15 above it.
    EXPECT_NEAR(oLine.GetSecondLinActVos(), -0.251, 1e-9);
    EXPECT_NEAR(oLine.GetSecondLinDefHos(), 0.5, 1e-9);
    EXPECT_NEAR(oLine.GetSecondLinDefVos(), 0.15, 1e-9);
}

TEST_F(SetoutTest, TheSecondLinesDefinedOffsetsCountOnlyWhileApplied)
{
    SetoutModelC& oModel = StakeRightLine();
    ActiveWizard().SetProj2ndLine(true);
    // Until a second line is chosen there is nothing to measure against.
    Measure(POLE);
    ExpectItems({{MVI_ActHos2ndLin, UNDEFINED}, {MVI_ActVos2ndLin, UNDEFINED}});

    Select("L", LINE_2nd);
    oModel.SetDouble(MVI_DefHos2ndLin, 0.5);
    oModel.SetDouble(MVI_DefVos2ndLin, 0.15);
    // The pole stands 6.7 right of L and 0.101 under it.
    for (const auto& [bApplied, dAcross, dAbove] : {std::tuple{false, 6.7, -0.101}, {true, 6.2, -0.251}}) {
        oModel.SetBool(MVI_ApplyDefOff2ndLine, bApplied);
        Measure(POLE);
        ExpectItems({{MVI_ActHos2ndLin, dAcross}, {MVI_ActVos2ndLin, dAbove}});
    }
}

TEST_F(SetoutTest, ARecordLeavesOutWhatIsNotKnown)
{
    SetoutModelC& oModel = StakeRightLine();
    Measure({POLE.GetX(), POLE.GetY(), UNDEFINED});
    const ODM::PointRefC oPoint = AddPoint("P1", POLE.GetX(), POLE.GetY());
    ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));

    const DbStringlinePointsAccessorC oStake(oPoint);
    EXPECT_NEAR(oStake.GetStakeDiff2D(), 0.424264, 1e-6);
    for (const ODM::LengthFieldC& oField :
         {oStake.StakeDiff1D, oStake.StakeDiff3D, oStake.HeightDiffCLine, oStake.DeltaHeight, oStake.DesPtEllHeight})
        EXPECT_FALSE(oStake.Has(oField)) << oField.szName;
    EXPECT_FALSE(Db2ndDTMPointsAccessorC(oPoint).Exists());
    EXPECT_TRUE(Db2ndLinePointsAccessorC(oPoint).Exists());
}

// The angle of an offset counts only while offsets are applied, also when its own switch was left on: the position is
// placed square to the centreline, with no angle to it.
TEST_F(SetoutTest, ARecordTellsOfAnOffsetAngleOnlyWhileOffsetsAreApplied)
{
    SetoutModelC& oModel = StakeRightLine();
    oModel.SetBool(MVI_ApplyDefOffAngToCtl, true);
    oModel.SetDouble(MVI_DefOffAngToCtl, MAT::PI / 3);
    oModel.SetBool(MVI_ApplyDefOff, false);
    ASSERT_EQ(Stake(150), KVX_OK);
    Measure(POLE);
    EXPECT_NEAR(oModel.GetChainage(MVI_ActSta).GetDbl(), 150.3, 1e-9);
    ExpectItems({{MVI_ActHosPntCtl, 3.2}, {MVI_ActOffAngToCtl, UNDEFINED}});
    const ODM::PointRefC oPoint = AddPoint("P1", POLE.GetX(), POLE.GetY());
    ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));

    const DbStringlinePointsAccessorC oStake(oPoint);
    EXPECT_EQ(oStake.GetOffDirMethod(), 0);
    EXPECT_FALSE(oStake.Has(oStake.DefAngleToAlgn));
    EXPECT_FALSE(oStake.Has(oStake.ActAngleToAlgn));
}

/// Another application on the road library, with a job of its own.
template <int CONFIG_ID>
class OtherConfigC : public TestConfigC {
public:
    int GetConfigId() const override { return CONFIG_ID; }
};

TEST_F(SetoutTest, TheHeaderNamesTheJobsInUse)
{
    UseTerrain();
    SetoutModelC& oModel = StakeRightLine();
    // The jobs of the tunnel and the track that run on the same library are named each in its own field.
    for (auto poOther : std::initializer_list<std::pair<ConfigI*, const char*>>{
             {new OtherConfigC<ODM::DbApplicationC::AT_Tunnel>(), "Bore"},
             {new OtherConfigC<ODM::DbApplicationC::AT_Rail>(), "Track"}}) {
        poOther.first->GetJobConfig()->SetJobName(poOther.second);
        ASSERT_TRUE(ConfigContainerC::Instance()->AddConfig(std::unique_ptr<ConfigI>(poOther.first)));
    }
    oModel.SetApplRecord(QAF::GetMeasJob().Add(ODM::DbApplicationC{.strName = "ApplCorvane"}));
    ASSERT_TRUE(oModel.StoreApplSettings());

    const DbStringlineHeaderAccessorC oHeader(oModel.GetApplRecord());
    EXPECT_EQ(oHeader.GetRoadJobName(), "Road");
    EXPECT_EQ(oHeader.GetDTM_JobName(), "Site");
    EXPECT_EQ(oHeader.GetLayerName(), "Top");
    EXPECT_EQ(oHeader.GetStringlineName(), "R");
    EXPECT_FALSE(oHeader.Has(oHeader.CtrlJobName));
    EXPECT_EQ(oHeader.GetTunnelJobName(), "Bore");
    EXPECT_EQ(oHeader.GetRailJobName(), "Track");

    // Started on a line picked in the road job, the header names the picked line.
    QAF::StartRequestC::Current().aoEntries = {
        {m_oCentreline.GetUniqueId(), m_oRoadJob, QAF::StartRequestC::JT_Alignment}};
    ASSERT_TRUE(oModel.StoreApplSettings());
    EXPECT_EQ(DbStringlineHeaderAccessorC(oModel.GetApplRecord()).GetStringlineName(), "CL");
}

} // namespace
} // namespace KVX
