#include "AppBaseFixture.hpp"
#include "CPI_ConfigSetArchive.hpp"
#include "MAT_Angle.hpp"
#include "Model/STO_ApproachBeep.hpp"
#include "Model/STO_Records.hpp"
#include "STO_GpsConfig.hpp"
#include "STO_TpsConfig.hpp"

namespace STO {
namespace {

using SDI::PositionC;

DeltasC MakeDeltas(double dPlan, double dHeight)
{
    DeltasC oDeltas;
    oDeltas.dPlanDistance = dPlan;
    oDeltas.dHeight = dHeight;
    oDeltas.dSpatialDistance = std::hypot(dPlan, dHeight);
    return oDeltas;
}

TEST(StakeDeltas, AzimuthFailsOnlyOnTheTarget)
{
    // From a station far out in the grid, so that the differences, not the coordinates, make the bearing.
    constexpr double EAST = 512345.678;
    constexpr double NORTH = 5412345.321;
    const auto fnGon = [&](double dEast, double dNorth, bool bMirrored = false) {
        return ComputeAzimuth(PositionC::FromEastNorth(EAST + dEast, NORTH + dNorth),
                              PositionC::FromEastNorth(EAST, NORTH), bMirrored) *
               200.0 / MAT::PI;
    };
    EXPECT_NEAR(fnGon(30, 40), 40.9666, 1e-4);
    EXPECT_NEAR(fnGon(30, 40, true), 359.0334, 1e-4);
    EXPECT_NEAR(fnGon(0, 5), 0.0, 1e-9);
    EXPECT_NEAR(fnGon(5, 0), 100.0, 1e-9);
    EXPECT_NEAR(fnGon(0, -5), 200.0, 1e-9);
    EXPECT_NEAR(fnGon(-5, 0), 300.0, 1e-9);
    EXPECT_TRUE(IsUndefined(fnGon(0, 0)));
    // A position that could not be brought into the grid gives no bearing, whichever end it is.
    const PositionC oGrid = PositionC::FromEastNorth(EAST, NORTH);
    const PositionC oGeodetic = PositionC::FromGeodetic(0.8, 0.2, 312.5);
    EXPECT_TRUE(IsUndefined(ComputeAzimuth(oGrid, oGeodetic)));
    EXPECT_TRUE(IsUndefined(ComputeAzimuth(oGeodetic, oGrid)));
}

TEST(StakeDeltas, TheLimitItselfIsGood)
{
    SettingsC oSettings;
    EXPECT_FALSE(MakeDeltas(9, 9).IsPosOutOfLimit(oSettings) || MakeDeltas(9, 9).IsHeightOutOfLimit(oSettings));
    oSettings.bPosCheck = oSettings.bHeightCheck = true;
    EXPECT_FALSE(MakeDeltas(0, 100.0 - 100.02).IsHeightOutOfLimit(oSettings));
    EXPECT_TRUE(MakeDeltas(0, -0.021).IsHeightOutOfLimit(oSettings));
    EXPECT_FALSE(MakeDeltas(UNDEFINED, UNDEFINED).IsPosOutOfLimit(oSettings));
    EXPECT_TRUE(MakeDeltas(0.021, 0).IsPosOutOfLimit(oSettings));
    // Each difference against its own limit: 0.03 off in plan and in height, with limits of 0.05 and 0.01 and the other
    // way round.
    oSettings.dPosLimit = 0.05;
    oSettings.dHeightLimit = 0.01;
    EXPECT_FALSE(MakeDeltas(0.03, 0).IsPosOutOfLimit(oSettings));
    EXPECT_TRUE(MakeDeltas(0, 0.03).IsHeightOutOfLimit(oSettings));
    std::swap(oSettings.dPosLimit, oSettings.dHeightLimit);
    EXPECT_TRUE(MakeDeltas(0.03, 0).IsPosOutOfLimit(oSettings));
    EXPECT_FALSE(MakeDeltas(0, 0.03).IsHeightOutOfLimit(oSettings));
    oSettings.eDtmMode = DTM_Only;
    EXPECT_FALSE(MakeDeltas(9, 0).IsPosOutOfLimit(oSettings));
}

TEST(StakeBeep, PercentOfTheWayToTheLimit)
{
    const struct {
        BeepDistTypeT eType;
        bool bHeightCheck;
        double dPlan, dHeight;
        std::optional<int> oPercent;
        double dPosLimit = 0.02;
        bool bPosCheck = true;
    } CASES[] = {
        {BEEP_Position, false, 0.01, 0, 100},
        {BEEP_Position, false, 0.26, 0, 49},
        {BEEP_Position, false, 0.37, 0, 27},
        {BEEP_Position, false, 0.49, 0, 2},
        {BEEP_Position, false, 0.5, 0, {}},
        {BEEP_Height, true, 9, -0.13, 77},
        {BEEP_Height, true, 0, UNDEFINED, {}},
        // 0.015 away. The limit along that way is 0.025 with both checks, and 0 with one.
        {BEEP_PositionAndHeight, true, 0.009, 0.012, 100},
        {BEEP_PositionAndHeight, false, 0.0093, 0.0124, 96},
        // 0.05 away, rising 4 in 5: the height limit of 0.02 is met 0.02 / 0.8 = 0.025 along the way, the plan limit
        // only at 0.02 / 0.6; so 94 % of the 0.475 from the beep's 0.5 to 0.025.
        {BEEP_PositionAndHeight, true, 0.03, 0.04, 94},
        // And as far below, where the pole stands too high: the height limit binds on the side of cut too.
        {BEEP_PositionAndHeight, true, 0.03, -0.04, 94},
        // Level with the target the way runs in plan: 0.04 off is within a plan limit of 0.05, though not within the
        // height limit of 0.02.
        {BEEP_PositionAndHeight, true, 0.04, 0, 100, 0.05},
        // With the position check off there is no plan limit to be within: the beep counts down to the point itself,
        // 0.012 of its 0.5 still to go.
        {BEEP_Position, false, 0.012, 0, 97, 0.02, false},
    };
    for (const auto& oCase : CASES) {
        SettingsC oSettings;
        oSettings.bPosCheck = oCase.bPosCheck;
        oSettings.dPosLimit = oCase.dPosLimit;
        oSettings.bHeightCheck = oCase.bHeightCheck;
        oSettings.eBeepDistType = oCase.eType;
        EXPECT_EQ(ComputeBeepPercent(oSettings, MakeDeltas(oCase.dPlan, oCase.dHeight)), oCase.oPercent) << oCase.dPlan;
    }
}

/// Arriving is said once, on the target: a pole that walks out of the beep distance while the beep sounds has not
/// arrived, though the beep falls silent there too.
TEST(StakeBeep, ArrivesOnTheTargetAloneAndOnce)
{
    ApproachBeepC oBeep;
    EXPECT_FALSE(oBeep.Play(40));
    EXPECT_FALSE(oBeep.Play(std::nullopt));
    EXPECT_FALSE(oBeep.Play(ApproachBeepC::ON_TARGET));
    EXPECT_FALSE(oBeep.Play(60));
    EXPECT_TRUE(oBeep.Play(ApproachBeepC::ON_TARGET));
    EXPECT_FALSE(oBeep.Play(ApproachBeepC::ON_TARGET));
}

/// The other sensor takes everything but the orientation, the checks, the display mask and the bull's-eye.
TEST(StakeSettings, TheOtherSensorTakesAllButItsOwn)
{
    SettingsC oOther;
    oOther.bDisplayMask = true;
    oOther.bNearestNextPt = true;
    oOther.bPosCheck = oOther.bHeightCheck = true;
    oOther.dPosLimit = 0.031;
    oOther.dHeightLimit = 0.047;
    oOther.bHeightOffset = true;
    oOther.dHeightOffset = -0.25;
    oOther.bHeightEntry = true;
    oOther.eDtmMode = DTM_AndPoints;
    oOther.bBullsEye = false;
    oOther.eStorePtIDMethod = ID_Suffix;
    oOther.strPrefixOrSuffix = "_b";
    oOther.eStakeMode = SM_Polar;
    oOther.eOrientation = ORI_StakePoint;
    oOther.strOrientRefPtStake = "K1";
    oOther.strOrientRefPtStore = "K2";
    oOther.strOrientRefLineStake = "L1";
    oOther.strOrientRefLineStore = "L2";
    oOther.bBeep = true;
    oOther.eBeepDistType = BEEP_Height;
    oOther.dBeepDist = 1.5;

    const SettingsC oOwn;
    SettingsC oTaken = oOwn;
    oTaken.TakeShared(oOther);
    SettingsC oExpected = oOther;
    oExpected.bDisplayMask = oOwn.bDisplayMask;
    oExpected.bPosCheck = oOwn.bPosCheck;
    oExpected.bHeightCheck = oOwn.bHeightCheck;
    oExpected.dPosLimit = oOwn.dPosLimit;
    oExpected.dHeightLimit = oOwn.dHeightLimit;
    oExpected.bBullsEye = oOwn.bBullsEye;
    oExpected.eOrientation = oOwn.eOrientation;
    oExpected.strOrientRefPtStake = oOwn.strOrientRefPtStake;
    oExpected.strOrientRefPtStore = oOwn.strOrientRefPtStore;
    oExpected.strOrientRefLineStake = oOwn.strOrientRefLineStake;
    oExpected.strOrientRefLineStore = oOwn.strOrientRefLineStore;
    EXPECT_EQ(oTaken, oExpected);
}

/// A change of any value of a setting is announced as that setting, not only a change of its switch.
TEST(StakeSettings, EachValueAnnouncesItsSetting)
{
    const struct {
        void (*fnChange)(SettingsC&);
        ItemT eItem;
    } CASES[] = {
        {[](SettingsC& o) { o.strPrefixOrSuffix = "_b"; }, ITEM_StorePtId},
        {[](SettingsC& o) { o.eStorePtIDMethod = ID_Prefix; }, ITEM_StorePtId},
        {[](SettingsC& o) { o.bNearestNextPt = true; }, ITEM_NextPt},
        {[](SettingsC& o) { o.dBeepDist = 2; }, ITEM_Beep},
        {[](SettingsC& o) { o.dHeightOffset = 0.1; }, ITEM_HeightOffset},
        {[](SettingsC& o) { o.dHeightLimit = 0.01; }, ITEM_HeightCheck},
        {[](SettingsC& o) { o.dPosLimit = 0.01; }, ITEM_PosCheck},
        {[](SettingsC& o) { o.strOrientRefPtStore = "K2"; }, ITEM_OrientRefPt},
        {[](SettingsC& o) { o.strOrientRefLineStore = "L2"; }, ITEM_OrientRefLine},
    };
    for (const auto& oCase : CASES) {
        TPS::TpsConfigModelC oModel;
        std::vector<int> anItems;
        OBS::ObserverC oObserver([&](int nItem, int) { anItems.push_back(nItem); });
        oObserver.Attach(oModel.GetSubject());
        SettingsC oSettings = oModel.GetSettings();
        oCase.fnChange(oSettings);
        oModel.SetSettings(oSettings);
        EXPECT_EQ(anItems, std::vector<int>{oCase.eItem}) << oCase.eItem;
    }
}

TEST(StakeSettings, ALongIdLosesItsStart)
{
    SettingsC oSettings;
    EXPECT_EQ(oSettings.ApplyPrefixOrSuffix("123456789012345"), "123456789012345");
    oSettings.eStorePtIDMethod = ID_Prefix;
    EXPECT_EQ(oSettings.ApplyPrefixOrSuffix("123456789012345"), "STK_456789012345");
    oSettings.eStorePtIDMethod = ID_Suffix;
    EXPECT_EQ(oSettings.ApplyPrefixOrSuffix("123456789012345"), "456789012345STK_");
}

TEST(StakeRecord, NoHeightDifferenceIsFillAndAnUnknownOneNothing)
{
    for (const auto& [dHeight, szCutFill] : {std::pair(0.0, "Fill"), {-0.001, "Cut"}, {UNDEFINED, ""}}) {
        ODM::DbGenericResultC oRecord;
        DbStakeOutPointResultAccessorC oResult(oRecord);
        oResult.SetDeltas(MakeDeltas(0.5, dHeight));
        EXPECT_EQ(oResult.GetCutFill(), szCutFill);
        EXPECT_EQ(oResult.GetStakeDiffHeight(), IsUndefined(dHeight) ? 0.0 : dHeight);
        EXPECT_EQ(oResult.Has(DbStakeOutPointResultAccessorC::CoordDiff1d), !IsUndefined(dHeight));
    }
}

/// A design point held with both heights keeps each in its field; one without a height leaves both absent.
TEST(StakeRecord, TheDesignsTwoHeightsApartAndNoneAbsent)
{
    PositionC oBoth = PositionC::FromEastNorth(1260.123, 5701.456, 98.765);
    oBoth.dOtherHeight = 46.21;
    ODM::DbGenericResultC oRecord;
    DbStakeOutPointResultAccessorC oResult(oRecord);
    oResult.SetDesign("P7", oBoth);
    EXPECT_EQ(oResult.GetDesignPtEast(), 1260.123);
    EXPECT_EQ(oResult.GetDesignPtNorh(), 5701.456);
    EXPECT_EQ(oResult.GetDesignPtOrthoHt(), 98.765);
    EXPECT_EQ(oResult.GetDesignPtEllHt(), 46.21);

    ODM::DbGenericResultC oPlanOnly;
    DbStakeOutPointResultAccessorC oNoHeight(oPlanOnly);
    oNoHeight.SetDesign("Q3", PositionC::FromEastNorth(1260.123, 5701.456));
    EXPECT_FALSE(oNoHeight.Has(DbStakeOutPointResultAccessorC::DesignPtOrthoHt));
    EXPECT_FALSE(oNoHeight.Has(DbStakeOutPointResultAccessorC::DesignPtEllHt));
    EXPECT_EQ(oNoHeight.GetHeightKind(), SDI::HK_None);

    // A target that could not be brought into the grid is held as its point is, and says in which datum.
    ODM::DbGenericResultC oGeodetic;
    DbStakeOutPointResultAccessorC oInWgs84(oGeodetic);
    oInWgs84.SetDesign("G5", PositionC::FromGeodetic(0.8, 0.2, 312.5));
    EXPECT_EQ(oInWgs84.GetCrsKind(), SDI::SK_Geodetic);
    EXPECT_EQ(oInWgs84.GetGeodeticDatum(), SDI::DT_Wgs84);
}

using StakeArchive = AppBaseFixtureC;

TEST_F(StakeArchive, HoldsSwitchesAsZeroForOnAndTheSensorsValuesLast)
{
    TPS::TpsConfigControllerC oTps;
    oTps.GetStakeConfig().SetLogOn(true);
    oTps.GetStakeConfig().SetLogFile("Stake log.txt");
    oTps.GetStakeConfig().SetFormatFile("Stake.frt");
    oTps.StoreConfigData();
    GPS::GpsConfigControllerC().StoreConfigData();
    const struct {
        int nSet;
        const char* szExpected;
        bool bLog;
        const char *szLogFile, *szFormatFile;
    } SETS[] = {{0, "1 s 1 1 d 1 d 1 d 1 0 0 0 s 1 7 s s s s 1 1 d 0 1 0 0 1 0 1 ", true, "Stake log.txt", "Stake.frt"},
                {1, "1 s 1 1 d 1 d 1 d 1 0 0 0 s 1 0 s s s s 1 1 d 0 ", false, "", ""}};
    for (const auto& [nSet, szExpected, bLog, szLogFile, szFormatFile] : SETS) {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, nSet);
        ASSERT_TRUE(oArchive.Load());
        for (const char* pcValue = szExpected; *pcValue; pcValue += 2) {
            if (*pcValue == 's')
                oArchive.ReadString();
            else if (*pcValue == 'd')
                oArchive.ReadDouble();
            else
                EXPECT_EQ(oArchive.ReadShort(), *pcValue - '0') << pcValue;
        }
        // The log's settings come last.
        EXPECT_EQ(oArchive.ReadBool(), bLog);
        EXPECT_EQ(oArchive.ReadString(), szLogFile);
        EXPECT_EQ(oArchive.ReadString(), szFormatFile);
        EXPECT_FALSE(oArchive.HasReadFailed());
    }
}

} // namespace
} // namespace STO
