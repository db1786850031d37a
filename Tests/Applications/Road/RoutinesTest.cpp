/*
 * Checks the road library's free routines, its settings, the container of configurations and the
 * geometry of shifts and lines, mostly against tables of worked cases. The tests named Routines
 * run on the road fixture, which is built anew for each of them, so they can change settings and
 * the active method freely. Those on settings follow one path: change the values, store an entry
 * or none, load or reset, and compare. The tests after them need no road and call the library
 * directly.
 */
#include "RoadFixture.hpp"

#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_ShiftedLine.hpp"
#include "Start/QAF_Events.hpp"
#include "UTL_Format.hpp"

#include <set>

namespace KVX {
namespace {

using Routines = RoadFixtureC;

TEST_F(Routines, ChainagesScaleAboutTheStartOfTheCentreline)
{
    ASSERT_TRUE(ActiveWizard().GetLayerFromDb());
    RoadConfigModelC& oSettings = ActiveSettings();
    oSettings.SetItemVal(oSettings.MI_dScaleFactor, 0.9996);
    EXPECT_EQ(ToShownChainage(300.0), 300.0);

    oSettings.SetItemVal(oSettings.MI_bApplyScaleFactor, true);
    // The start, chainage 100, stays fixed and the 200 beyond it shrink: 100 + 200 x 0.9996 =
    // 299.92. The other way, 150 becomes 100 + 50 / 0.9996.
    EXPECT_NEAR(ToShownChainage(300.0), 299.920, 1e-9);
    EXPECT_NEAR(FromShownChainage(150.0).GetDbl(), 150.020008, 1e-6);
    // A width has no origin to take off, so the whole default of 200 is divided by 0.9996.
    EXPECT_NEAR(GetWorkingCorridor(), 200.080032, 1e-6);
    // The turning limits along and across the road are shown distances too; the one in position is not.
    oSettings.SetItemVal(oSettings.MI_dAutoPositChainLimit, 0.5);
    oSettings.SetItemVal(oSettings.MI_dAutoPositOffsetLimit, 0.25);
    EXPECT_NEAR(GetAutoPositInfo().m_dChainageTol, 0.5 / 0.9996, 1e-9);
    EXPECT_NEAR(GetAutoPositInfo().m_dOffsetTol, 0.25 / 0.9996, 1e-9);

    struct TunnelConfigC : TestConfigC {
        int GetConfigId() const override { return ODM::DbApplicationC::AT_Tunnel; }
    };
    // The configuration added last becomes the active one. The factor is then 1 although the
    // road's setting is still 0.9996 and switched on.
    ASSERT_TRUE(ConfigContainerC::Instance()->AddConfig(std::make_unique<TunnelConfigC>()));
    EXPECT_EQ(GetScaleFactor(), 1.0);
}

TEST_F(Routines, SlopeSignsRelativeToTheCentrelineCountAPointOnItAsOnTheRight)
{
    RoadConfigModelC& oSettings = ActiveSettings();
    // With SLOPESI_RelTo a point on the right has its slope reversed and one on the left keeps it;
    // SLOPESI_RelFrom does the opposite. Offset 0 goes with the right in both.
    // SLOPESI_Mathematical keeps the sign even on the left.
    const struct {
        SlopeSignsT eSigns;
        double dOffset, dSlope, dAngle;
    } aoCases[] = {{SLOPESI_RelTo, 0.0, -0.5, MAT::PI - 0.3},    {SLOPESI_RelTo, -2.0, 0.5, 0.3},
                   {SLOPESI_RelTo, 2.0, -0.5, MAT::PI - 0.3},    {SLOPESI_RelFrom, 0.0, 0.5, 0.3},
                   {SLOPESI_RelFrom, -2.0, -0.5, MAT::PI - 0.3}, {SLOPESI_Mathematical, -2.0, 0.5, 0.3}};
    for (const auto& oCase : aoCases) {
        oSettings.SetItemVal(oSettings.MI_nSlopeSignsType, static_cast<std::int16_t>(oCase.eSigns));
        EXPECT_NEAR(ApplySlopeSignConvention(0.5, oCase.dOffset, false).GetDbl(), oCase.dSlope, 1e-12)
            << oCase.eSigns << " at " << oCase.dOffset;
        // The last argument marks the value as an angle, which is reversed by taking it from pi:
        // 0.3 becomes about 2.842, not -0.3.
        EXPECT_NEAR(ApplySlopeSignConvention(0.3, oCase.dOffset, true).GetDbl(), oCase.dAngle, 1e-12)
            << oCase.eSigns << " at " << oCase.dOffset;
    }
    oSettings.SetItemVal(oSettings.MI_nSlopeSignsType, static_cast<std::int16_t>(SLOPESI_RelTo));
    // The kind is set again because the loop ended with the mathematical one. Without an offset
    // there is no side to go by, so no slope can be given.
    EXPECT_FALSE(ApplySlopeSignConvention(0.5, UNDEFINED, false).IsValid());
}

TEST_F(Routines, OfSeveralFeetTheOneNearestAlongTheLineWins)
{
    // A hairpin with legs 20 apart. Its chainages start far from its distances.
    const ODM::FeatureRefC oLine = AddLine("Hairpin", {{0, 0, 0}, {0, 100, 0}, {20, 100, 0}, {20, 0, 0}});
    // Keeps chainages and distances apart: the feet below are 30 and 190 along, but at chainages
    // 1030 and 1190. A hint of 185 compared with chainages would pick the wrong one.
    ODM::SetStationing(oLine, {ODM::ToStation(1000)});
    ASSERT_TRUE(ActiveWizard().GetLayerFromDb());
    const RoadStringlinePtrC spLine = ActiveLayer()->GetStringline(FindLine("Hairpin"));

    EXPECT_NEAR(spLine->Project({8, 30, 0})->GetDistance2D().GetDbl(), 30, 1e-9);
    // The point is 8 from the first leg, with its foot at 30, and 12 from the last, with its foot
    // at 100 + 20 + 70 = 190. Without a hint the closer leg wins; near 185 the foot at 190 does,
    // although it is farther away.
    EXPECT_NEAR(spLine->Project({8, 30, 0}, 185.0)->GetDistance2D().GetDbl(), 190, 1e-9);
}

TEST_F(Routines, SettingsThatAreShortOrOfAnotherVersionGiveTheDefaults)
{
    RoadConfigModelC& oSettings = ActiveSettings();
    // A complete entry of the current version brings back the 35 that was stored. A current one
    // that holds a single number, and a complete one of version 3, must both give the default of
    // 200.
    const struct {
        std::uint32_t ulVersion;
        bool bComplete;
        double dCorridor;
    } aoCases[] = {{KVX_CNF_VERSION_NR, true, 35}, {KVX_CNF_VERSION_NR, false, 200}, {3, true, 200}};
    for (const auto& oCase : aoCases) {
        oSettings.SetItemVal(oSettings.MI_dWorkingCorridor, 35.0);
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, oSettings.SET_NUMBER, oCase.ulVersion);
        if (oCase.bComplete)
            oSettings.WriteConfigData(oArchive);
        else
            oArchive.WriteShort(ORIENTATE_Sun);
        ASSERT_TRUE(oArchive.Store());

        // Neither 35 nor 200, so a load that leaves the setting alone is noticed.
        oSettings.SetItemVal(oSettings.MI_dWorkingCorridor, 1.0);
        oSettings.LoadConfigData();
        EXPECT_EQ(GetWorkingCorridor(), oCase.dCorridor);
        // The short entry begins with ORIENTATE_Sun, which can be read before the entry runs out.
        // It must not stay behind as a half-loaded setting.
        EXPECT_EQ(oSettings.GetOrientation(), ORIENTATE_Alignment);
    }
}

TEST_F(Routines, WithNothingStoredEverySettingTakesItsDocumentedDefault)
{
    using M = RoadConfigModelC;
    RoadConfigModelC& oSettings = ActiveSettings();
    // The defaults as documented, by number: a list's entry counts from 0 (the quality check's from 1), and the
    // iterations are stored as the count less two.
    const std::map<int, double> oNumbers = {
        {M::MI_nTPSOrientateType, 7},      {M::MI_nGPSOrientateType, 7},       {M::MI_nStakeModeType, 2},
        {M::MI_nBeepFasterDistType, 1},    {M::MI_dBeepStartDistance, 0.5},    {M::MI_dWorkingCorridor, 200.0},
        {M::MI_nTangetsType, 3},           {M::MI_nSlopeSignsType, 2},         {M::MI_nExtendSlopesType, 2},
        {M::MI_dScaleFactor, 1.0},         {M::MI_nQualityCheckType, 1},       {M::MI_dChainageLimit, 0.02},
        {M::MI_dOffsetLimit, 0.02},        {M::MI_dPositionLimit, 0.02},       {M::MI_dHeightLimitUp, 0.02},
        {M::MI_dHeightLimitDown, -0.02},   {M::MI_nAutoPositionType, 1},       {M::MI_dAutoPositLimit, 0.02},
        {M::MI_dAutoPositHgtLimit, 0.005}, {M::MI_dAutoPositChainLimit, 0.02}, {M::MI_dAutoPositOffsetLimit, 0.02},
        {M::MI_nAutoPositLayerOn, 0},      {M::MI_nAutoPositIterationsMax, 4},
    };
    const std::map<int, bool> oFlags = {
        {M::MI_bBullsEyeNearestHalfMeter, true},
        {M::MI_bBeepFaster, false},
        {M::MI_bShowTangetPoint, true},
        {M::MI_bExtendLine, true},
        {M::MI_bApplyScaleFactor, false},
        {M::MI_bQualityCheck, false},
        {M::MI_bShowDisplayMask, false},
        {M::MI_bUpdateOnlyIsDistance, true},
        {M::MI_bAutoPosition, true},
    };
    // The item numbers run without gaps, so 23 numbers, 9 flags and 2 texts must fill the range. A
    // new setting without an expected default fails here.
    ASSERT_EQ(oNumbers.size() + oFlags.size() + 2, static_cast<std::size_t>(M::MI_Next - M::MI_nTPSOrientateType));

    // Once from a load that finds no entry, once after every setting was changed and the defaults set again.
    for (const bool bLoad : {true, false}) {
        // Moves each setting off its default, so that a default found afterwards was really set. A
        // flag is turned over; a list takes its highest entry, or its lowest where the highest is
        // the default. The two texts have no range, so GetAllowed is not asked for them.
        for (int nId = M::MI_nTPSOrientateType; nId < M::MI_Next; ++nId) {
            const CPI::ConfigSetArchiveC::AllowedC oAllowed = nId == M::MI_strLastPoint || nId == M::MI_strKnowPoint
                                                                  ? CPI::ConfigSetArchiveC::AllowedC{}
                                                                  : RoadConfigModelC::GetAllowed(nId);
            if (oFlags.contains(nId))
                oSettings.SetItemVal(nId, !oFlags.at(nId));
            else if (oSettings.GetItemType(nId) == GUI::GModelC::VT_Real)
                oSettings.SetItemVal(nId, oAllowed.dMost);
            else if (oSettings.GetItemType(nId) == GUI::GModelC::VT_Short)
                oSettings.SetItemVal(nId, oNumbers.at(nId) == oAllowed.dMost ? static_cast<int>(oAllowed.dLeast)
                                                                             : static_cast<int>(oAllowed.dMost));
            else
                oSettings.SetItemVal(nId, "P7");
        }
        if (bLoad)
            EXPECT_TRUE(oSettings.LoadConfigData());
        else
            oSettings.SetDefaultValues();
        for (const auto& [nId, dValue] : oNumbers) {
            if (oSettings.GetItemType(nId) == GUI::GModelC::VT_Real)
                EXPECT_EQ(oSettings.GetItemDouble(nId), dValue) << "item " << nId << (bLoad ? " loaded" : "");
            else
                EXPECT_EQ(oSettings.GetItemInt(nId), static_cast<int>(dValue)) << "item " << nId;
        }
        for (const auto& [nId, bValue] : oFlags)
            EXPECT_EQ(oSettings.GetItemBool(nId), bValue) << "item " << nId << (bLoad ? " loaded" : "");
        EXPECT_EQ(oSettings.GetItemString(M::MI_strKnowPoint), "");
        EXPECT_EQ(oSettings.GetItemString(M::MI_strLastPoint), "");
    }
}

TEST_F(Routines, OnlyTheSingleLineMethodsTakeALineOfTheDataJobAndOnlyTheIndividualOnesTheirOwnCentreline)
{
    // The stringline and manual slope methods, and of them those in which the line is its own centreline.
    const std::set<int> oSingleLine = {1, 4, 7, 8, 501, 504, 508, 509};
    const std::set<int> oIndividual = {7, 8, 508, 509};
    // Without a data job the first of the two conditions below could not be met, and the expected
    // answers would be wrong.
    ASSERT_TRUE(QAF::GetDataJob());
    for (const int nMethodId : {1, 2, 3, 4, 5, 6, 7, 8, 501, 502, 503, 504, 505, 506, 507, 508, 509}) {
        ConfigContainerC::Instance()->SetCheckSetoutActive(nMethodId > 500);
        ASSERT_TRUE(ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(nMethodId));
        EXPECT_EQ(IsIndividualMethodActive(), oIndividual.contains(nMethodId)) << nMethodId;
        for (const bool bDataJob : {true, false}) {
            // Both values are tried on each method, so neither the data job nor the kind of method
            // is enough by itself.
            JobSelectionInfoC::Instance()->SetUseDataJob(bDataJob);
            EXPECT_EQ(IsDataJobLineMethodActive(), bDataJob && oSingleLine.contains(nMethodId))
                << nMethodId << (bDataJob ? " with" : " without") << " a data job";
        }
    }
}

TEST_F(Routines, EachApplicationHasOneConfigurationAndTheLastOneRegisteredIsActive)
{
    struct OtherConfigC : TestConfigC {
        explicit OtherConfigC(int nId) : m_nId(nId) {}
        int GetConfigId() const override { return m_nId; }
        int m_nId;
    };
    ConfigContainerC& oConfigs = *ConfigContainerC::Instance();
    ASSERT_EQ(oConfigs.GetConfigCount(), 1u);
    EXPECT_FALSE(oConfigs.AddConfig(std::make_unique<OtherConfigC>(ODM::DbApplicationC::AT_Corvane)));
    ASSERT_TRUE(oConfigs.AddConfig(std::make_unique<OtherConfigC>(ODM::DbApplicationC::AT_Tunnel)));
    EXPECT_FALSE(oConfigs.AddConfig(std::make_unique<OtherConfigC>(ODM::DbApplicationC::AT_Tunnel)));
    EXPECT_EQ(oConfigs.GetConfigCount(), 2u);
    EXPECT_EQ(oConfigs.GetActiveConfig()->GetConfigId(), ODM::DbApplicationC::AT_Tunnel);
    // A number that is already taken is refused quietly, unlike the sixth configuration further
    // down, which raises an assertion.
    EXPECT_TRUE(TakeAssertions().empty()) << "a refused namesake is no fault";

    for (const int nId : {12050, 90001, 90002})
        ASSERT_TRUE(oConfigs.AddConfig(std::make_unique<OtherConfigC>(nId)));
    // Five are the limit: the road, the tunnel and the three just added. The refused one must not
    // become active either, so 90002 stays so.
    EXPECT_FALSE(oConfigs.AddConfig(std::make_unique<OtherConfigC>(90003)));
    EXPECT_EQ(TakeAssertions().size(), 1u);
    EXPECT_EQ(oConfigs.GetConfigCount(), 5u);
    EXPECT_EQ(oConfigs.GetActiveConfig()->GetConfigId(), 90002);

    EXPECT_FALSE(oConfigs.SetActiveConfig(90003));
    ASSERT_TRUE(oConfigs.SetActiveConfig(ODM::DbApplicationC::AT_Corvane));
    EXPECT_TRUE(oConfigs.DestroyConfig(ODM::DbApplicationC::AT_Tunnel));
    // The tunnel was at index 1. Removing it moves the later ones up, so 12050 takes its place,
    // and with four left index 4 is past the end.
    EXPECT_EQ(oConfigs.GetConfigByIndex(1)->GetConfigId(), 12050);
    EXPECT_EQ(oConfigs.GetConfigByIndex(4), nullptr);
    EXPECT_EQ(&ActiveConfig(), oConfigs.GetConfig(ODM::DbApplicationC::AT_Corvane));
}

TEST_F(Routines, EverySettingComesBackAsStoredButTheLastPointWhichIsNotStored)
{
    RoadConfigModelC& oSettings = ActiveSettings();
    std::map<int, GUI::ItemValueC> oStored;
    for (int nId = RoadConfigModelC::MI_nTPSOrientateType; nId < RoadConfigModelC::MI_Next; ++nId) {
        // A value that the page takes and the default is not, and for a number one that no neighbour has either,
        // so that one read in the wrong place shows.
        const CPI::ConfigSetArchiveC::AllowedC oAllowed =
            nId == oSettings.MI_strLastPoint || nId == oSettings.MI_strKnowPoint ? CPI::ConfigSetArchiveC::AllowedC{}
                                                                                 : RoadConfigModelC::GetAllowed(nId);
        const int nOther = oSettings.GetItemInt(nId) == oAllowed.dMost ? static_cast<int>(oAllowed.dLeast)
                                                                       : static_cast<int>(oAllowed.dMost);
        // An item without a type is treated as VT_Long, which has no case here, so it is reported
        // as a failure and not passed over.
        switch (oSettings.GetItemType(nId).value_or(GUI::GModelC::VT_Long)) {
        case GUI::GModelC::VT_Boolean: oStored[nId] = !oSettings.GetItemBool(nId); break;
        case GUI::GModelC::VT_Short: oStored[nId] = nOther; break;
        case GUI::GModelC::VT_Real:
            // The item's number sets how far into its range the value lies: item 16 gets a quarter
            // of the way. The value stays within the range as long as no number exceeds 64.
            oStored[nId] = oAllowed.dLeast + (oAllowed.dMost - oAllowed.dLeast) * nId / 64.0;
            break;
        case GUI::GModelC::VT_WString: oStored[nId] = UTL::Format("K%d", nId); break;
        default: ADD_FAILURE() << "item " << nId;
        }
        oSettings.SetItemVal(nId, oStored[nId]);
    }
    oSettings.SetDspMaskName("Kerbs");
    oSettings.SetLogOn(true);
    oSettings.SetLogFile("Kerbs.log");
    oSettings.SetFormatFile("Kerbs.frt");
    {
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, oSettings.SET_NUMBER, KVX_CNF_VERSION_NR);
        oSettings.WriteConfigData(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }

    // Undoes all that was set, including the four values that are not numbered items, so that what
    // is found after the load must have come from the entry.
    oSettings.SetDefaultValues();
    oSettings.SetDspMaskName({});
    oSettings.SetLogOn(false);
    oSettings.SetLogFile({});
    oSettings.SetFormatFile({});
    // Set after the reset and just before the load, which has to leave it alone. Its value in
    // oStored is dropped below for the same reason.
    oSettings.SetItemVal(oSettings.MI_strLastPoint, "P9");
    oSettings.LoadConfigData();
    oStored.erase(oSettings.MI_strLastPoint);
    for (const auto& [nId, oValue] : oStored)
        EXPECT_TRUE(oSettings.GetItem(nId) == oValue) << "item " << nId;
    EXPECT_EQ(oSettings.GetItemString(oSettings.MI_strLastPoint), "P9");
    EXPECT_EQ(oSettings.GetDspMaskName(), "Kerbs");
    EXPECT_TRUE(oSettings.IsLogOn());
    EXPECT_EQ(oSettings.GetLogFile(), "Kerbs.log");
    EXPECT_EQ(oSettings.GetFormatFile(), "Kerbs.frt");
}

TEST_F(Routines, TheSettingsAreReadAgainWhenTheStoredOnesChangeAndOnlyThen)
{
    // The road's, and those of an extension, which keeps the road's values in an entry of its own.
    struct ExtensionSettingsC : RoadConfigModelC {
        ExtensionSettingsC() : RoadConfigModelC(ODM::DbApplicationC::AT_Tunnel, 3, 1, "Tunnel") {}
    };
    // It is not added to the model manager, so it has to receive the events on its own.
    ExtensionSettingsC oExtension;
    for (RoadConfigModelC* poSettings : {&ActiveSettings(), static_cast<RoadConfigModelC*>(&oExtension)}) {
        // Set in memory but not stored. A reload therefore shows at once: it finds no entry and
        // puts back 200.
        poSettings->SetItemVal(poSettings->MI_dWorkingCorridor, 35.0);
        for (const int nEvent : {QAF::AE_MeasJobChanged, QAF::AE_PointStored, QAF::AE_DisplayMaskChanged})
            QAF::GetApplicationEvents().Notify(nEvent, 0);
        EXPECT_EQ(poSettings->GetItemDouble(poSettings->MI_dWorkingCorridor), 35.0);
        QAF::GetApplicationEvents().Notify(QAF::AE_ReloadSettings, 0);
        EXPECT_EQ(poSettings->GetItemDouble(poSettings->MI_dWorkingCorridor), 200.0);
    }
}

TEST(SegmentTypes, AreNamedAndAGapHasNoName)
{
    // The numbers lie at the edges of the named ones: 16 has a name and 17 has none, 1000 has none
    // and 1001 has one.
    const std::pair<int, const char*> aCases[] = {
        {0, "-----"},  {1, "Straight"}, {2, "Arc"},        {16, "Partial Bloss curve out"},
        {17, "-----"}, {1000, "-----"}, {1001, "Unknown"}, {-1, "-----"}};
    for (const auto& [nType, szText] : aCases)
        EXPECT_EQ(GetSegmentTypeText(nType), szText) << nType;
}

TEST(Increments, LeadToTheNextGridPointInTheirDirection)
{
    // A value on a grid point moves on to the next: 160 by 20 gives 180. One within a tiny
    // distance of a grid point counts as on it, so 159.9999999 also gives 180 and not 160. The
    // increment's sign gives the direction, even below the origin: -35 goes to -20 or -40.
    const struct {
        double dValue, dOrigin, dIncrement, dExpected;
    } aoCases[] = {{160, 100, 20, 180},         {160, 100, -20, 140}, {163.25, 100, 20, 180},
                   {163.25, 100, -20, 160},     {-35, 0, 20, -20},    {-35, 0, -20, -40},
                   {159.9999999, 100, 20, 180}, {95, 100, 20, 100},   {160.0000001, 100, -20, 140}};
    for (const auto& oCase : aoCases)
        EXPECT_NEAR(RoundToIncrement(oCase.dValue, oCase.dOrigin, oCase.dIncrement), oCase.dExpected, 1e-9)
            << oCase.dValue << " by " << oCase.dIncrement;
}

TEST(Inverse, GivesBearingsClockwiseFromNorth)
{
    constexpr double EAST = 21530000.0;
    constexpr double NORTH = 5300000.0;
    // The bearing is atan2 of east over north, so (3, 4) gives about 0.6435, due west 1.5 pi and
    // due south pi. Two equal points have a distance of 0 but no bearing, and still return GMP_OK.
    const struct {
        double dEast, dNorth, dBearing, dDistance;
    } aoCases[] = {
        {3, 4, std::atan2(3.0, 4.0), 5}, {-2, 0, 1.5 * MAT::PI, 2}, {0, -1, MAT::PI, 1}, {0, 0, UNDEFINED, 0}};
    for (const auto& oCase : aoCases) {
        double dBearing = 0.0;
        double dDistance = 0.0;
        EXPECT_EQ(GetDirectionAndDistance(EAST, NORTH, EAST + oCase.dEast, NORTH + oCase.dNorth, dBearing, dDistance),
                  GMP::GMP_OK);
        EXPECT_NEAR(dDistance, oCase.dDistance, 1e-9);
        // Captures dBearing by reference, so each call checks what the routine just before it
        // wrote.
        const auto ExpectBearing = [&] {
            if (IsUndefined(oCase.dBearing))
                EXPECT_TRUE(IsUndefined(dBearing));
            else
                EXPECT_NEAR(dBearing, oCase.dBearing, 1e-12);
        };
        ExpectBearing();
        ComputePlaneBearing(1.0, 2.0, 1.0 + oCase.dEast, 2.0 + oCase.dNorth, dBearing);
        ExpectBearing();
    }
    double dBearing = 0.0;
    double dDistance = 0.0;
    // An undefined coordinate is an error, and both results must become undefined, not keep the
    // 0.0 they started with.
    EXPECT_EQ(GetDirectionAndDistance(EAST, UNDEFINED, EAST, NORTH, dBearing, dDistance), GMP::GMP_InvalidArgument);
    EXPECT_TRUE(IsUndefined(dBearing) && IsUndefined(dDistance));
}

TEST(DesignShift, FollowsItsKindInsideTheRangeAndItsRuleOutside)
{
    // The range starts away from the road's start, so that each kind counts from where it begins.
    constexpr double BEGIN = 1200.0;
    // Unless told otherwise, the shift goes from 0 to 1 over the 100 after BEGIN, so a distance
    // can be read as a percentage of the way.
    const auto ShiftAt = [](double dDistance, ShiftKindT eKind, BeforeAfterT eOutside = BEAF_None,
                            double dAtBegin = 0.0) {
        return DesignShiftC{.m_bApply = true,
                            .m_eKind = eKind,
                            .m_dShiftBegin = dAtBegin,
                            .m_dShiftEnd = 1.0,
                            .m_eBeforeAfter = eOutside}
            .GetShiftAt(BEGIN + dDistance, BEGIN, BEGIN + 100);
    };
    EXPECT_NEAR(ShiftAt(25, SHIFT_Linear).GetDbl(), 0.25, 1e-9);
    // With t = 0.25 the curve 3t² - 2t³ gives 0.1875 - 0.03125 = 0.15625.
    EXPECT_NEAR(ShiftAt(25, SHIFT_Parabolic).GetDbl(), 0.15625, 1e-9);
    // Two equal arcs share the rise of 1. Their radius is (100² + 1²) / 4 = 2500.25, and 25 along
    // the first has risen 25² / (2 x 2500.25), about 0.124988, and some 0.000003 more because it
    // is an arc. At 75 the rest to 1 is the same amount.
    EXPECT_NEAR(ShiftAt(25, SHIFT_ReverseCurve).GetDbl(), 0.124991, 1e-6);
    EXPECT_NEAR(ShiftAt(75, SHIFT_ReverseCurve).GetDbl(), 0.875009, 1e-6);
    // From 0.5 to 1: the arcs' radius is (100² + 0.5²) / 2, and 25 along the first one has risen 0.0625 less a hair.
    EXPECT_NEAR(ShiftAt(25, SHIFT_ReverseCurve, BEAF_None, 0.5).GetDbl(), 0.562499, 1e-6);
    // Falling from 2 to 1 mirrors the rise from 0 to 1: 25 along, it has fallen as far as that one rose.
    EXPECT_NEAR(ShiftAt(25, SHIFT_ReverseCurve, BEAF_None, 2.0).GetDbl(), 2.0 - 0.124991, 1e-6);
    // Outside the range, BEAF_Parallel carries on with the value of the nearer end, BEAF_Step
    // falls to 0, and BEAF_None gives no value at all.
    EXPECT_EQ(ShiftAt(150, SHIFT_Linear, BEAF_Parallel).GetDbl(), 1.0);
    EXPECT_EQ(ShiftAt(-50, SHIFT_Linear, BEAF_Parallel, 0.5).GetDbl(), 0.5);
    // A constant shift has one value, whatever end value an earlier kind left behind.
    EXPECT_EQ(ShiftAt(150, SHIFT_Constant, BEAF_Parallel, 0.5).GetDbl(), 0.5);
    EXPECT_EQ(ShiftAt(150, SHIFT_Linear, BEAF_Step).GetDbl(), 0.0);
    EXPECT_FALSE(ShiftAt(150, SHIFT_Linear).IsValid());
}

TEST(ShiftedLine, MeasuresFromItsFirstEndWithAbovePositive)
{
    // The line rises 3 in 4. The point lies 5 along it and 1.25 square above it.
    const ShiftedLineC oRising(1.0, 10.0, 9.0, 16.0, 4.25, 14.0);
    // The ends are (1, 10) and (9, 16), so the direction is (0.8, 0.6), and the point is (3.25, 4)
    // from the first end. Along: 3.25 x 0.8 + 4 x 0.6 = 5. Square to it: 4 x 0.8 - 3.25 x 0.6 =
    // 1.25.
    EXPECT_NEAR(oRising.GetAlongDistance().GetDbl(), 5.0, 1e-12);
    EXPECT_NEAR(oRising.GetPerpendicularDistance().GetDbl(), 1.25, 1e-12);
    EXPECT_NEAR(oRising.GetLineHeight().GetDbl(), 12.4375, 1e-12);
    // Line less point, 12.4375 - 14, so it is negative where the perpendicular distance is
    // positive.
    EXPECT_NEAR(oRising.GetHeightDifference().GetDbl(), -1.5625, 1e-12);

    // Along the line from the point's offset back to the first end: 3.25 by 5 / 4.
    EXPECT_NEAR(oRising.GetSlopeDistance().GetDbl(), -4.0625, 1e-12);
    // An offset before the first end, 4 short of it, turns the sign: 4 x 5 / 4 = 5.
    EXPECT_NEAR(ShiftedLineC(1.0, 10.0, 9.0, 16.0, -3.0, 14.0).GetSlopeDistance().GetDbl(), 5.0, 1e-12);

    const ShiftedLineC oLevel(0.0, 10.0, 4.0, 10.0, 2.0, 9.5);
    // The angle is counted from the vertical, so a level line has a right angle and not 0.
    EXPECT_NEAR(oLevel.GetLineAngle().GetDbl(), MAT::PI / 2, 1e-12);
    EXPECT_EQ(oLevel.GetGradientPercent().GetDbl(), 0.0);
    EXPECT_NEAR(oLevel.GetPerpendicularDistance().GetDbl(), -0.5, 1e-12);
}

} // namespace
} // namespace KVX
