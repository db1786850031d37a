#include "KVT_ProfilesContainer.hpp"
#include "KVT_Records.hpp"
#include "KVT_Scan.hpp"
#include "ODM_Application.hpp"
#include "TunnelFixture.hpp"
#include <map>

#include <cmath>
#include <map>

namespace KVT {
namespace {

constexpr double Gon(double dGon)
{
    return dGon * MAT::PI / 200.0;
}

class ScanTest : public TunnelFixtureC {
protected:
    explicit ScanTest(const ProfileT& aoProfile = FixtureT(), double dEndHeight = 100.0) : TunnelFixtureC(dEndHeight)
    {
        AddProfile(START, aoProfile);
        Begin(SO_ScanProfile);
    }

    static ScanModelC& Model() { return *ActiveScanModel(); }

    static void SetLimits(double dStation, double dBack, double dForward, double dBackInterval, double dForwardInterval)
    {
        Model().SetChainage(MVI_ScanStationSta, ChainageC(START + dStation));
        Model().SetChainage(MVI_ScanCurrentSta, ChainageC(START + dStation));
        Model().SetChainage(MVI_ScanBackSta, ChainageC(START + dBack));
        Model().SetChainage(MVI_ScanForwardSta, ChainageC(START + dForward));
        Model().SetDouble(MVI_ScanBackInterval, dBackInterval);
        Model().SetDouble(MVI_ScanForwardInterval, dForwardInterval);
        Model().SetLong(MVI_ScanProfileCount, 0);
    }

    static AngularSectorC Sector(const char* szId, double dStartGon, double dEndGon, bool bOn, double dIncrement)
    {
        return {.dAngleStart = Gon(dStartGon),
                .dAngleEnd = Gon(dEndGon),
                .bMeasure = bOn,
                .dDistIncrement = dIncrement,
                .strLimitId = szId};
    }
};

TEST(ScanAngleTest, ZenithAnglesFoldAboutTheZenith)
{
    for (const auto& [dAngle, dFolded] : std::initializer_list<std::pair<double, double>>{
             {MAT::PI, MAT::PI}, {1.5 * MAT::PI, -0.5 * MAT::PI}, {MAT::TWO_PI, 0.0}, {-1.0, -1.0}, {0.3, 0.3}})
        EXPECT_NEAR(NormaliseAngle(dAngle), dFolded, 1e-12) << dAngle;
}

// Back 90, station 100, forward 110, intervals 5 behind and 10 ahead: 90, 95, 100, 110, and no further. With the
// limits the other way round the steps are negative, and both ends still count.
TEST_F(ScanTest, TheProfilesBetweenTheBackAndTheForwardChainage)
{
    ScanMeasCtrlC oScan;
    for (const auto& [dBack, dForward, adExpected] :
         std::initializer_list<std::tuple<double, double, std::vector<double>>>{{90, 110, {90, 95, 100, 110}},
                                                                                {110, 90, {110, 100, 90}}}) {
        SetLimits(100, dBack, dForward, 5, 10);
        std::vector<double> adProfiles;
        while (oScan.StepToNextProfile() && adProfiles.size() < 10)
            adProfiles.push_back(Model().GetChainage(MVI_ScanCurrentSta).GetDbl() - START);
        ASSERT_EQ(adProfiles.size(), adExpected.size()) << dBack;
        for (std::size_t i = 0; i < adExpected.size(); ++i)
            EXPECT_NEAR(adProfiles[i], adExpected[i], 1e-9) << dBack << " " << i;
        EXPECT_NEAR(Model().GetChainage(KVX::MVI_DefSta).GetDbl(), START + adExpected.back(), 1e-9);
    }
    // A second scan with the same limits starts again at the back limit, 110, not on from the station, and in the
    // first pass, though the last one ended in the second; the offsets of the last target aimed at go, and the design
    // point stands on the axis at the station's profile again.
    Model().SetScanPass(2);
    Model().SetDouble(KVX::MVI_DefHosStkRef, 4.0);
    Model().SetDouble(KVX::MVI_DefVosStkRef, 6.0);
    Model().ResetScan();
    EXPECT_EQ(Model().GetScanPass(), 1);
    ASSERT_EQ(ActiveMethod()->ComputeDesignPoint(true), KVX::KVX_OK);
    EXPECT_NEAR(Model().GetDouble(KVX::MVI_DefEst).GetDbl(), 1000.0, 1e-9);
    EXPECT_NEAR(Model().GetDouble(KVX::MVI_DefNor).GetDbl(), 2100.0, 1e-9);
    EXPECT_NEAR(Model().GetDouble(KVX::MVI_DefHgt).GetDbl(), 100.0, 1e-9);
    std::vector<double> adAgain;
    while (oScan.StepToNextProfile() && adAgain.size() < 10)
        adAgain.push_back(Model().GetChainage(MVI_ScanCurrentSta).GetDbl() - START);
    EXPECT_EQ(adAgain, (std::vector<double>{110, 100, 90}));
    // Steps of 0.1 from 100 to 100.3 do not add up to 100.3 exactly in doubles: the forward limit still counts.
    SetLimits(100, 100, 100.3, 0.1, 0.1);
    std::vector<double> adTenths;
    while (oScan.StepToNextProfile() && adTenths.size() < 10)
        adTenths.push_back(Model().GetChainage(MVI_ScanCurrentSta).GetDbl() - START);
    ASSERT_EQ(adTenths.size(), 4u);
    EXPECT_NEAR(adTenths.back(), 100.3, 1e-9);
}

// Each incomplete definition refuses the start with its message; an interval of 0 would never reach the next profile.
TEST_F(ScanTest, AScanStartsOnlyWithCompleteLimits)
{
    ScanMeasCtrlC oScan;
    const double NONE = UNDEFINED;
    for (const auto& [dBack, dForward, dBackInterval, dForwardInterval, bStarts] :
         std::initializer_list<std::tuple<double, double, double, double, bool>>{{NONE, NONE, NONE, NONE, true},
                                                                                 {NONE, 55, 5, 5, false},
                                                                                 {45, NONE, 5, 5, false},
                                                                                 {45, 45, NONE, NONE, true},
                                                                                 {45, 55, 5, 5, true},
                                                                                 {45, 55, NONE, 5, false},
                                                                                 {45, 55, 5, NONE, false},
                                                                                 {45, 55, 0.0, 5, false},
                                                                                 {52, 55, NONE, 5, true},
                                                                                 {55, 45, 5, NONE, false},
                                                                                 {55, 45, NONE, 5, false}}) {
        SetLimits(50, dBack, dForward, dBackInterval, dForwardInterval);
        EXPECT_EQ(oScan.CheckScanChainages(), bStarts) << dBack << " " << dForward << " " << dBackInterval;
    }
    Model().SetItemEmpty(MVI_ScanStationSta);
    EXPECT_FALSE(oScan.CheckScanChainages());
}

// In a sector the one with the smaller spacing rules; one that is off wins where it overlaps; the end counts within
// 0.003 gon; below a sector the scan jumps to the next one that is on.
TEST_F(ScanTest, TheSectorThatHoldsADirection)
{
    Wizard().GetTunnelData().m_nScanTask = 1;
    // Where two overlap, the finer spacing counts, and a sector that is off wins over any that is on.
    Model().GetAngularLimitsModel().SetSectors({Sector("1", 100, 50, true, 1.0), Sector("2", 80, 60, true, 0.5),
                                                Sector("3", 40, 30, false, 1.0), Sector("4", 20, 10, true, 0.2),
                                                Sector("5", 95, 92, false, 1.0)});
    ScanMeasCtrlC oScan;
    for (const auto& [dVGon, szId, bJumped] :
         std::initializer_list<std::tuple<double, const char*, bool>>{{90, "1", false},
                                                                      {93, "5", false},
                                                                      {70, "2", false},
                                                                      {50 - 0.002, "1", false},
                                                                      {35, "3", false},
                                                                      {25, "4", true},
                                                                      {45, "", false}}) {
        AngularSectorC oSector;
        bool bWasJumped = false;
        const bool bFound = oScan.FindAngularSector(Gon(dVGon), oSector, bWasJumped);
        EXPECT_EQ(bFound, *szId != 0) << dVGon;
        if (bFound) {
            EXPECT_EQ(oSector.strLimitId, StringC(szId)) << dVGon;
            EXPECT_EQ(bWasJumped, bJumped) << dVGon;
        }
    }
    // The scan starts at the sector that begins highest as the zenith angles fold about the zenith: 350 gon is 50 on
    // the far side, below the start of one from 100, whichever was entered first.
    for (const bool bFarFirst : {false, true}) {
        const AngularSectorC oNear = Sector("1", 100, 50, true, 1.0);
        const AngularSectorC oFar = Sector("2", 350, 300, true, 1.0);
        Model().GetAngularLimitsModel().SetSectors(bFarFirst ? std::vector{oFar, oNear} : std::vector{oNear, oFar});
        Model().SetDouble(MVI_ScanProfileDirection, MAT::HALF_PI);
        double dHz = UNDEFINED;
        double dV = UNDEFINED;
        ASSERT_TRUE(oScan.ComputeStartDirection(dHz, dV)) << bFarFirst;
        EXPECT_NEAR(dV, Gon(99.997), 1e-9) << bFarFirst;
    }
    // The sector next below is the nearest, whatever the order in which the sectors were entered.
    Model().GetAngularLimitsModel().SetSectors({Sector("4", 20, 10, true, 0.2), Sector("1", 100, 50, true, 1.0)});
    AngularSectorC oBelow;
    bool bJumpedDown = false;
    ASSERT_TRUE(oScan.FindAngularSector(Gon(105), oBelow, bJumpedDown));
    EXPECT_EQ(oBelow.strLimitId, StringC("1"));
    EXPECT_TRUE(bJumpedDown);
    // The spacing of the sector, at the last distance: atan(1 / 5) = 12.567 gon down from 99.997.
    Model().SetDouble(MVI_ScanLastDist, 5.0);
    double dNext = UNDEFINED;
    ASSERT_TRUE(oScan.ComputeNextVerticalAngle(Gon(99.997), Sector("1", 100, 50, true, 1.0), dNext));
    EXPECT_NEAR(dNext, Gon(99.997) - std::atan(0.2), 1e-9);
    // A temporary spacing of 0.5 takes the sector's place while it is on.
    Model().SetBool(MVI_UseTempInterval, true);
    Model().SetDouble(MVI_TempInterval, 0.5);
    ASSERT_TRUE(oScan.ComputeNextVerticalAngle(Gon(99.997), Sector("1", 100, 50, true, 1.0), dNext));
    EXPECT_NEAR(dNext, Gon(99.997) - std::atan(0.1), 1e-9);
    Model().SetBool(MVI_UseTempInterval, false);
    // Below the sector's end the scan leaves it, 0.006 gon down.
    ASSERT_TRUE(oScan.ComputeNextVerticalAngle(Gon(55), Sector("1", 100, 50, true, 1.0), dNext));
    EXPECT_NEAR(dNext, Gon(50 - 0.006), 1e-9);
    // The direction to a point in a sector that is off is blocked; the angle is the zenith angle seen from the
    // station, whichever way round it is computed.
    double dV = UNDEFINED;
    EXPECT_TRUE(oScan.IsTargetDirectionBlocked({5.0, 5.0 / std::tan(Gon(35))}, {0, 0}, dV));
    EXPECT_NEAR(dV, Gon(35), 1e-9);
    EXPECT_FALSE(oScan.IsTargetDirectionBlocked({5.0, 5.0 / std::tan(Gon(90))}, {0, 0}, dV));
}

// All round: from 0.003 gon below the nadir zone over the zenith to the last direction above it; a mounted handle
// moves a direction out of the zenith zone.
TEST_F(ScanTest, TheDirectionsAllRound)
{
    Model().SetDouble(MVI_ScanProfileDirection, MAT::HALF_PI);
    ScanMeasCtrlC oScan;
    double dHz = UNDEFINED;
    double dV = UNDEFINED;
    ASSERT_TRUE(oScan.ComputeStartDirection(dHz, dV));
    EXPECT_NEAR(dV, Gon(159.997), 1e-9);
    Model().SetDouble(MVI_ScanLastDist, 0.0);
    Wizard().GetTunnelData().m_oScanInterval = 0.6;
    double dNext = UNDEFINED;
    // A last distance of 0 counts as 6.
    ASSERT_TRUE(oScan.ComputeNextVerticalAngle(Gon(10), {}, dNext));
    EXPECT_NEAR(dNext, Gon(10) - std::atan(0.1), 1e-9);
    EXPECT_FALSE(oScan.ComputeNextVerticalAngle(Gon(242), {}, dNext));
    Wizard().GetTunnelData().m_bScanHandleOn = true;
    dNext = Gon(3);
    EXPECT_TRUE(oScan.SkipZenithZone(dNext));
    EXPECT_NEAR(dNext, Gon(385.994), 1e-9);
    EXPECT_FALSE(oScan.IsInsidePhysicalLimits(Gon(5)));
    EXPECT_FALSE(oScan.IsInsidePhysicalLimits(Gon(165)));
    EXPECT_TRUE(oScan.IsInsidePhysicalLimits(Gon(100)));
    // A large handle keeps the scan from 380 to 25 gon off the zenith.
    Wizard().GetTunnelData().m_nScanHandleT = 1;
    EXPECT_NEAR(ScanPhysicalLimitsC::GetMaxZenithAngle(), Gon(380.0), 1e-12);
    EXPECT_NEAR(ScanPhysicalLimitsC::GetMinZenithAngle(), Gon(25.0), 1e-12);
    EXPECT_FALSE(oScan.IsInsidePhysicalLimits(Gon(20)));
    EXPECT_FALSE(oScan.IsInsidePhysicalLimits(Gon(385)));
    EXPECT_TRUE(oScan.IsInsidePhysicalLimits(Gon(30)));
    Wizard().GetTunnelData().m_nScanHandleT = 0;
    EXPECT_NEAR(ScanPhysicalLimitsC::GetMaxZenithAngle(), Gon(386.0), 1e-12);
    EXPECT_NEAR(ScanPhysicalLimitsC::GetMinZenithAngle(), Gon(7.0), 1e-12);
}

// In the target phase a point goes before the one that the list stands on, which it stays on; sorting orders the
// points by the angle about the station.
TEST_F(ScanTest, ThePointsOfAProfile)
{
    MeasPointsIteratorC& oPoints = Model().GetMeasPointsIterator();
    EXPECT_TRUE(oPoints.IsFirst() && oPoints.IsLast());
    EXPECT_FALSE(oPoints.Next() || oPoints.Prev());
    for (const double dOffset : {1.0, 2.0})
        EXPECT_TRUE(oPoints.AddPoint(START + 50.0, dOffset, 3.0));
    EXPECT_FALSE(oPoints.AddPoint(START + 50.0, ValueC(), 3.0));
    oPoints.First(false);
    Model().SetScanState(ScanModelC::SCAN_Targets, 0, false);
    for (const double dOffset : {7.0, 8.0, 9.0})
        oPoints.AddPoint(START + 50.0, dOffset, 3.0);
    ASSERT_EQ(oPoints.GetCount(), 5);
    EXPECT_EQ(oPoints.GetCurrent().dOffset, 1.0);
    for (const auto& [iIndex, dOffset] : {std::pair{0, 7.0}, {1, 8.0}, {2, 9.0}, {3, 1.0}})
        EXPECT_EQ(oPoints.GetPoints()[iIndex].dOffset, dOffset);

    // Without the station's height there is no centre to sort about.
    EXPECT_FALSE(oPoints.SortByAngle());
    EXPECT_EQ(TakeAssertions().size(), 1u);
    // The station stands 2 right of the axis: its points are sorted round it, not round the axis.
    Model().SetDouble(MVI_ScanStationOffset, 2.0);
    Model().SetDouble(MVI_ScanStationHeight, 0.0);
    oPoints.Clear();
    Model().ClearScanState();
    // Left, below, right and above the station: the angle is π/2 + the direction from the point to the station.
    for (const auto& [dX, dH] : {std::pair{1.0, 0.0}, {2.0, -1.0}, {3.0, 0.0}, {2.0, 1.0}})
        oPoints.AddPoint(START + 50.0, dX, dH);
    ASSERT_TRUE(oPoints.SortByAngle());
    EXPECT_TRUE(oPoints.IsSorted() && oPoints.IsFirst());
    const std::vector<ScanPointC>& aoSorted = oPoints.GetPoints();
    for (std::size_t i = 1; i < aoSorted.size(); ++i)
        EXPECT_LT(aoSorted[i - 1].dAngle, aoSorted[i].dAngle);
    EXPECT_NEAR(aoSorted[0].dAngle, 0.0, 1e-12);
    EXPECT_EQ(aoSorted[0].dOffset, 2.0);
    EXPECT_EQ(aoSorted[0].dHeight, 1.0);
    oPoints.Clear();
    EXPECT_FALSE(oPoints.IsSorted());
}

TEST_F(ScanTest, TheStateOfAScanAndItsInterval)
{
    int nAnnounced = 0;
    OBS::ObserverC oObserver([&](int, int) { ++nAnnounced; });
    oObserver.Attach(Model().GetStateNotifier());
    Model().SetScanState(ScanModelC::SCAN_BackDistance, 0);
    Model().SetScanState(0, ScanModelC::SCAN_BackDistance);
    EXPECT_EQ(nAnnounced, 1);
    Model().SetScanState(ScanModelC::SCAN_Angular, ScanModelC::SCAN_SinglePoint);
    EXPECT_EQ(nAnnounced, 2);
    EXPECT_TRUE(Model().IsScanStateSet(ScanModelC::SCAN_Angular));

    // The temporary interval outlives the run; an entry of another version, or one that is not positive, is not read.
    Model().SetDouble(MVI_TempInterval, 0.25);
    ASSERT_TRUE(Model().SaveSettings());
    Model().SetDouble(MVI_TempInterval, 0.5);
    EXPECT_TRUE(Model().LoadSettings());
    EXPECT_EQ(Model().GetDouble(MVI_TempInterval).GetDbl(), 0.25);
    for (const auto& [nVersion, dStored] : {std::pair{1u, 0.75}, {0u, 0.0}, {0u, -0.5}}) {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, ScanModelC::SCAN_SETTINGS_SET, nVersion);
        oArchive.WriteDouble(dStored);
        ASSERT_TRUE(oArchive.Store());
        Model().LoadSettings();
        EXPECT_EQ(Model().GetDouble(MVI_TempInterval).GetDbl(), 0.25) << nVersion;
    }

    // Refusing the profiles beside the station empties their limits.
    for (const int nId : {MVI_ScanBackDist, MVI_ScanBackInterval, MVI_ScanForwardDist, MVI_ScanForwardInterval})
        Model().SetDouble(nId, 3.0);
    Model().SetProfileSteppingAllowed(false);
    for (const int nId : {MVI_ScanBackDist, MVI_ScanBackInterval, MVI_ScanForwardDist, MVI_ScanForwardInterval})
        EXPECT_FALSE(Model().GetDouble(nId).IsValid()) << nId;
}

// While a scan runs only the profile's limit is checked, so that a scan is not stopped at each point by a road check;
// a single point measured meanwhile takes the check that is set. The answer to the warning refuses the point.
TEST_F(ScanTest, WhileScanningOnlyTheProfileIsChecked)
{
    TunnelConfigModelC& oSettings = Settings();
    oSettings.SetItemVal(KVX::RoadConfigModelC::MI_bQualityCheck, true);
    oSettings.SetItemVal(TunnelConfigModelC::MI_dQualityProfileLimit, 0.1);
    Model().SetDouble(MVI_ActProfileOffset, -0.25);
    struct CaseC {
        int nType;
        std::uint32_t nState;
        bool bChecked;
    };
    const int nOther = TunnelConfigModelC::QUAL_Profile - 1;
    for (const CaseC& oCase :
         {CaseC{TunnelConfigModelC::QUAL_Profile, ScanModelC::SCAN_Angular, true},
          CaseC{TunnelConfigModelC::QUAL_Profile, ScanModelC::SCAN_Targets, true},
          CaseC{TunnelConfigModelC::QUAL_Profile, ScanModelC::SCAN_Ready, true},
          CaseC{nOther, ScanModelC::SCAN_Angular, false}, CaseC{nOther, ScanModelC::SCAN_Targets, false}}) {
        oSettings.SetItemVal(KVX::RoadConfigModelC::MI_nQualityCheckType, oCase.nType);
        Model().ClearScanState();
        Model().SetScanState(oCase.nState, 0, false);
        TakeMessages();
        Model().CheckQuality();
        EXPECT_EQ(!TakeMessages().empty(), oCase.bChecked) << oCase.nType << " " << oCase.nState;
    }
    oSettings.SetItemVal(KVX::RoadConfigModelC::MI_bQualityCheck, false);
    Model().ClearScanState();
    Model().CheckQuality();
    EXPECT_TRUE(TakeMessages().empty());
}

// The station on the axis at chainage START + 50, 1.5 above it: the plane looks east, square to the axis due north.
TEST_F(ScanTest, TheStationIsSetUpOnTheAxis)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation.dEast = 1001.0;
    oSetup.oStation.dNorth = 2050.0;
    oSetup.oStation.SetHeight(100.0);
    oSetup.dInstrumentHeight = 1.5;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    auto& oMethod = dynamic_cast<ScanProfileMethodC&>(*ActiveMethod());
    ASSERT_TRUE(oMethod.SetUpScanStation());
    EXPECT_NEAR(Model().GetChainage(MVI_ScanStationSta).GetDbl(), START + 50.0, 1e-9);
    EXPECT_NEAR(Model().GetChainage(KVX::MVI_DefSta).GetDbl(), START + 50.0, 1e-9);
    EXPECT_NEAR(Model().GetDouble(MVI_ScanStationOffset).GetDbl(), 1.0, 1e-9);
    EXPECT_NEAR(Model().GetDouble(MVI_ScanStationHeight).GetDbl(), 1.5, 1e-9);
    EXPECT_NEAR(Model().GetDouble(MVI_ScanProfileDirection).GetDbl(), MAT::HALF_PI, 1e-9);
    EXPECT_TRUE(Model().IsProfileSteppingAllowed());

    // A task shift of 0.3 to the right and 0.2 up moves the profile that the targets lie on: from its axis the
    // station stands 0.7 to the right and 1.3 up.
    const KVX::DesignShiftC oShift{.m_bApply = true,
                                   .m_oChainageBegin = ChainageC(START),
                                   .m_oChainageEnd = ChainageC(START + 200.0),
                                   .m_dShiftBegin = 0.3};
    ActiveWizard().GetShiftHoriz() = oShift;
    ActiveWizard().GetShiftVert() = oShift;
    ActiveWizard().GetShiftVert().m_dShiftBegin = 0.2;
    ASSERT_TRUE(oMethod.SetUpScanStation());
    EXPECT_NEAR(Model().GetDouble(MVI_ScanStationOffset).GetDbl(), 0.7, 1e-9);
    EXPECT_NEAR(Model().GetDouble(MVI_ScanStationHeight).GetDbl(), 1.3, 1e-9);

    // A station without a height stands on the axis all the same, but the profiles beside it cannot be found.
    oSetup.oStation.SetHeight(UNDEFINED);
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    ASSERT_TRUE(oMethod.SetUpScanStation());
    EXPECT_NEAR(Model().GetChainage(MVI_ScanStationSta).GetDbl(), START + 50.0, 1e-9);
    EXPECT_FALSE(Model().GetDouble(MVI_ScanStationHeight).IsValid());
    EXPECT_FALSE(Model().IsProfileSteppingAllowed());

    // Off the end of the axis there is no station: its items are emptied.
    oSetup.oStation.SetHeight(100.0);
    oSetup.oStation.dNorth = 2300.0;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    EXPECT_FALSE(oMethod.SetUpScanStation());
    EXPECT_FALSE(Model().GetChainage(MVI_ScanStationSta).IsChainageValid());
    EXPECT_FALSE(Model().GetDouble(MVI_ScanProfileDirection).IsValid());
}

// The targets of the station's profile lie every 0.5 along fixture T, on it: on a wall 5 from the axis, or on the arc 5
// from its centre (0, 2). A constant shift typed in the task moves them outwards only while the shift is on.
TEST_F(ScanTest, TheTargetsLieOnTheProfileUnlessAShiftIsOn)
{
    SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation.dEast = 1000.0;
    oSetup.oStation.dNorth = 2050.0;
    oSetup.oStation.SetHeight(100.0);
    oSetup.dInstrumentHeight = 1.5;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oSetup));
    ASSERT_TRUE(dynamic_cast<ScanProfileMethodC&>(*ActiveMethod()).SetUpScanStation());
    TunnelTaskDataC& oTask = Wizard().GetTunnelData();
    oTask.m_lShiftMethod = TunnelTaskDataC::SHIFT_Constant;
    oTask.m_dShiftValue = 0.5;
    for (const auto& [bApply, dRadius] : {std::pair{false, 5.0}, {true, 5.5}}) {
        oTask.m_bApplyShift = bApply;
        Model().GetMeasPointsIterator().Clear();
        ScanMeasCtrlC oScan;
        ASSERT_TRUE(oScan.CreateStationProfileFromXSection()) << bApply;
        const std::vector<ScanPointC>& aoPoints = Model().GetMeasPointsIterator().GetPoints();
        ASSERT_GE(aoPoints.size(), 30u) << bApply;
        for (const ScanPointC& oPoint : aoPoints) {
            const double dOff = oPoint.dHeight <= 2.0 ? std::abs(oPoint.dOffset) - dRadius
                                                      : std::hypot(oPoint.dOffset, oPoint.dHeight - 2.0) - dRadius;
            EXPECT_NEAR(dOff, 0.0, 1e-6) << bApply << " " << oPoint.dOffset << " " << oPoint.dHeight;
        }
    }
}

class ProfilesTest : public ScanTest {
protected:
    using ScanTest::ScanTest;

    /// A scanned point of the measurement job under a scan's record.
    ODM::PointRefC AddScanned(const ODM::ApplicationRefC& oRecord, const char* szName, double dDefined, double dOffset,
                              double dHeight)
    {
        const ODM::DbDatabaseC oJob = KVX::JobSelectionInfoC::GetMeasJobDatabase();
        ODM::DbPointC oData{.strName = szName};
        oData.oPosition.dEast = 1000.0 + dOffset;
        oData.oPosition.dNorth = 2000.0 + dDefined - START;
        oData.oPosition.SetHeight(dHeight);
        oData.oApplication = oRecord;
        const ODM::PointRefC oPoint = oJob.Add(oData);
        PointsAccessorC oFields(oPoint);
        oFields.SetDefinedChainage(dDefined);
        oFields.SetOffsetCLine(dOffset);
        oFields.SetCLineHeight(100.0);
        return oPoint;
    }

    static ODM::ApplicationRefC AddRecord()
    {
        return KVX::JobSelectionInfoC::GetMeasJobDatabase().Add(
            ODM::DbApplicationC{.strName = "Scan", .nNumber = APPL_TunnelScan});
    }
};

// A tunnel layer without profiles has no design section: what the section held before is gone.
using DesignSectionTest = TunnelFixtureC;

TEST_F(DesignSectionTest, ALayerWithoutProfilesLeavesTheSectionEmpty)
{
    Begin(SO_ScanProfile);
    KVX::CrossSectionC oSection;
    oSection.AddSectionNode(GMP::MakeCounted<KVX::CrossSectionNodeC>(ValueC(1.25), ValueC(102.5), KVX::DS_Normal));
    ValueC oRotation;
    EXPECT_TRUE(ProfilesContainerC::ComputeDesignSection(START + 50.0, oSection, oRotation));
    EXPECT_TRUE(oSection.GetSectionNodes().empty());
}

// Points less than 1 mm apart in their defined chainage form one profile; reading again adds only what is new.
TEST_F(ProfilesTest, TheScannedProfilesOfTheJob)
{
    const ODM::ApplicationRefC oRecord = AddRecord();
    AddScanned(oRecord, "A", START + 100.0, 5.0, 102.0);
    AddScanned(oRecord, "B", START + 100.0005, -5.0, 102.0);
    AddScanned(oRecord, "C", START + 100.002, 0.0, 107.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_EQ(oProfiles.GetProfileCount(), 2u);
    EXPECT_EQ(oProfiles.GetProfile(0)->GetPointCount(), 2u);
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    EXPECT_EQ(oProfiles.GetProfile(0)->GetPointCount(), 2u);
    EXPECT_EQ(oProfiles.GetProfile(1)->GetPointCount(), 1u);
    AddScanned(oRecord, "D", START + 100.0, 0.0, 107.0);
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    EXPECT_EQ(oProfiles.GetProfile(0)->GetPointCount(), 3u);
    EXPECT_EQ(oProfiles.GetProfile(1)->GetPointCount(), 1u);

    // Beyond the last profile, or a profile's last point, there is none.
    EXPECT_FALSE(oProfiles.GetProfile(oProfiles.GetProfileCount()));
    EXPECT_FALSE(oProfiles.GetProfile(0)->GetPoint(3));
    EXPECT_FALSE(oProfiles.SelectProfile(oProfiles.GetProfileCount()));

    // The design profile of fixture T at the profile's chainage: the top lies on it.
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 100.0, false));
    const ProfileInfoPtrC spProfile = oProfiles.GetSelectedProfile();
    ASSERT_TRUE(spProfile->IsSorted());
    // Largest angle about their centre first.
    for (std::size_t i = 1; i < spProfile->GetPointCount(); ++i)
        EXPECT_GE(spProfile->GetPoint(i - 1)->dAngle, spProfile->GetPoint(i)->dAngle);
    for (std::size_t i = 0; i < spProfile->GetPointCount(); ++i)
        EXPECT_NEAR(spProfile->GetPoint(i)->oProfileOffset.GetDbl(), 0.0, 1e-9) << i;

    // Without an exact match the nearest; of two as near, the later.
    EXPECT_FALSE(oProfiles.SetSelectedProfile(START + 100.001, false));
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 100.001, true));
    EXPECT_EQ(oProfiles.GetSelectedIndex(), 1u);

    // A deleted profile's points are marked deleted in the job, and are not read again.
    ASSERT_TRUE(oProfiles.DeleteProfile(0));
    EXPECT_EQ(oProfiles.GetSelectedIndex(), 0u);
    EXPECT_EQ(
        ODM::SelectPoints(KVX::JobSelectionInfoC::GetMeasJobDatabase(), {.nExcludedFlags = ODM::PF_Deleted}).GetCount(),
        1u);
    oProfiles.Clear();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_EQ(oProfiles.GetProfileCount(), 1u);
    EXPECT_NEAR(oProfiles.GetProfile(0)->GetChainage(), START + 100.002, 1e-9);

    // A profile without points has no point to give.
    const ProfileInfoC oEmpty(7, START + 120.0, 0.0, "Lining");
    EXPECT_FALSE(oEmpty.GetPoint(0));
    EXPECT_FALSE(oEmpty.GetCurrentPoint());

    // Its only point deleted, the profile stays, without a current point.
    const ProfileInfoPtrC spLast = oProfiles.GetProfile(0);
    ASSERT_TRUE(spLast->DeletePoint(0, true));
    EXPECT_EQ(spLast->GetPointCount(), 0u);
    EXPECT_FALSE(spLast->GetCurrentPoint());
    EXPECT_FALSE(spLast->GetPoint(0));
    EXPECT_FALSE(spLast->DeletePoint(0, true));
    EXPECT_EQ(oProfiles.GetProfileCount(), 1u);
    // The last profile deleted, none is selected.
    ASSERT_TRUE(oProfiles.DeleteProfile(0));
    EXPECT_EQ(oProfiles.GetProfileCount(), 0u);
    EXPECT_FALSE(oProfiles.GetSelectedProfile());
    EXPECT_FALSE(oProfiles.DeleteProfile(0));
    EXPECT_EQ(
        ODM::SelectPoints(KVX::JobSelectionInfoC::GetMeasJobDatabase(), {.nExcludedFlags = ODM::PF_Deleted}).GetCount(),
        0u);
}

// A scan off the axis is ordered around its own points' centre, E 1006, H 104: going round, each point is followed by
// one beside it, 2.83 away (the side of the square), never by the one across, 4 away. About the axis line the two at
// H 104 would lie in one direction, and the outline through them would cross itself.
TEST_F(ProfilesTest, AScanOffTheAxisIsOrderedAroundItsOwnCentre)
{
    const ODM::ApplicationRefC oRecord = AddRecord();
    AddScanned(oRecord, "R", START + 60.0, 8.0, 104.0);
    AddScanned(oRecord, "L", START + 60.0, 4.0, 104.0);
    AddScanned(oRecord, "T", START + 60.0, 6.0, 106.0);
    AddScanned(oRecord, "B", START + 60.0, 6.0, 102.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 60.0, false));
    const ProfileInfoPtrC spProfile = oProfiles.GetSelectedProfile();
    ASSERT_EQ(spProfile->GetPointCount(), 4u);
    for (std::size_t i = 1; i < spProfile->GetPointCount(); ++i) {
        const ProfilePointC& oBefore = *spProfile->GetPoint(i - 1);
        const ProfilePointC& oAfter = *spProfile->GetPoint(i);
        EXPECT_NEAR(std::hypot(oAfter.oOffset.GetDbl() - oBefore.oOffset.GetDbl(),
                               oAfter.oHeight.GetDbl() - oBefore.oHeight.GetDbl()),
                    2.0 * std::sqrt(2.0), 1e-9)
            << oBefore.m_strPointId << " " << oAfter.m_strPointId;
    }
}

// The same profile selected again is no change; read again, as when the editor opens a second time, it is.
TEST_F(ProfilesTest, ProfilesReadAgainAnnounceTheSelectedOneAnew)
{
    AddScanned(AddRecord(), "A", START + 100.0, 5.0, 102.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 100.0, false));
    int nAnnounced = 0;
    OBS::ObserverC oObserver([&](int, int) { ++nAnnounced; });
    oObserver.Attach(oProfiles.GetNotifier());
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 100.0, false));
    EXPECT_EQ(nAnnounced, 0);
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 100.0, false));
    EXPECT_EQ(nAnnounced, 1);
}

// Profiles come in chainage order, whatever the order in which they were scanned.
TEST_F(ProfilesTest, TheProfilesComeInChainageOrder)
{
    const ODM::ApplicationRefC oRecord = AddRecord();
    AddScanned(oRecord, "F", START + 130.0, 5.0, 102.0);
    AddScanned(oRecord, "E", START + 110.0, 5.0, 102.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_EQ(oProfiles.GetProfileCount(), 2u);
    EXPECT_NEAR(oProfiles.GetProfile(0)->GetChainage(), START + 110.0, 1e-9);
    EXPECT_NEAR(oProfiles.GetProfile(1)->GetChainage(), START + 130.0, 1e-9);
}

// Cleared, as for another job, the profiles are read again from every scan of the job, not from the last one only.
TEST_F(ProfilesTest, ClearedTheProfilesOfEveryScanAreReadAgain)
{
    AddScanned(AddRecord(), "E", START + 110.0, 5.0, 102.0);
    AddScanned(AddRecord(), "F", START + 130.0, 5.0, 102.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_EQ(oProfiles.GetProfileCount(), 2u);
    oProfiles.Clear();
    EXPECT_EQ(oProfiles.GetProfileCount(), 0u);
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_EQ(oProfiles.GetProfileCount(), 2u);
    EXPECT_NEAR(oProfiles.GetProfile(0)->GetChainage(), START + 110.0, 1e-9);
    EXPECT_NEAR(oProfiles.GetProfile(1)->GetChainage(), START + 130.0, 1e-9);
    EXPECT_EQ(oProfiles.GetProfile(0)->GetPointCount(), 1u);
    EXPECT_EQ(oProfiles.GetProfile(1)->GetPointCount(), 1u);
}

// A profile that is not the same on both sides: the right wall slants out from (5, 2) to (6, 0). The offsets to it
// are those of its own side: a point on the slanted wall lies on the profile, one at (6, 1) lies
// |(1)(-2) - (-1)(1)| / sqrt(5) = 0.447 outside it, and one on the left wall on it.
class SlantedProfilesTest : public ProfilesTest {
protected:
    SlantedProfilesTest() : ProfilesTest({{{-5, 0}, {-5, 2}}, {{-5, 2}, {5, 2}, 5.0}, {{5, 2}, {6, 0}}}) {}
};

TEST_F(SlantedProfilesTest, EachSideOfTheProfileHasItsOwnOffsets)
{
    const ODM::ApplicationRefC oRecord = AddRecord();
    AddScanned(oRecord, "ON", START + 150.0, 5.5, 101.0);
    AddScanned(oRecord, "OUT", START + 150.0, 6.0, 101.0);
    AddScanned(oRecord, "LEFT", START + 150.0, -5.0, 101.0);
    ProfilesContainerC& oProfiles = *Model().GetProfilesContainer();
    ASSERT_TRUE(oProfiles.ReadProfilesFromKbz());
    ASSERT_TRUE(oProfiles.SetSelectedProfile(START + 150.0, false));
    const ProfileInfoPtrC spProfile = oProfiles.GetSelectedProfile();
    const std::map<StringC, double> EXPECTED = {{"ON", 0.0}, {"OUT", 1.0 / std::sqrt(5.0)}, {"LEFT", 0.0}};
    ASSERT_EQ(spProfile->GetPointCount(), EXPECTED.size());
    for (std::size_t i = 0; i < spProfile->GetPointCount(); ++i) {
        const ProfilePointPtrC spPoint = spProfile->GetPoint(i);
        EXPECT_NEAR(spPoint->oProfileOffset.GetDbl(), EXPECTED.at(spPoint->m_strPointId), 1e-6)
            << spPoint->m_strPointId;
    }
}

// On an axis that rises 5 %, the design profile at chainage START + 100 stands on the axis there, at 105, and the
// wall's top at 107: its place is found from the chainage, never from a chainage taken for the distance along.
class RisingProfilesTest : public ProfilesTest {
protected:
    RisingProfilesTest() : ProfilesTest(FixtureT(), 110.0) {}
};

TEST_F(RisingProfilesTest, TheDesignStandsOnTheAxisAtItsChainage)
{
    KVX::CrossSectionC oSection;
    ValueC oRotation;
    ASSERT_TRUE(ProfilesContainerC::ComputeDesignSection(START + 100.0, oSection, oRotation));
    const std::vector<GMP::SegmentPtrC> aspElements = TunnelCalcC::GetElements(oSection);
    ASSERT_EQ(aspElements.size(), 3u);
    EXPECT_NEAR(aspElements[0]->GetFromPoint().GetX(), -5.0, 1e-9);
    EXPECT_NEAR(aspElements[0]->GetFromPoint().GetY(), 105.0, 1e-9);
    EXPECT_NEAR(aspElements[2]->GetFromPoint().GetY(), 107.0, 1e-9);
}

// A sector's record, field by field.
void ExpectStored(const AngularSectorC& oSector, const char* szId, double dStartGon, double dEndGon, bool bOn,
                  double dIncrement)
{
    const AngularLimitsAccessorC oRecord(oSector.oRecord);
    EXPECT_EQ(oRecord.GetLimitId(), StringC(szId));
    EXPECT_NEAR(oRecord.GetAngleStart(), Gon(dStartGon), 1e-12);
    EXPECT_NEAR(oRecord.GetAngleEnd(), Gon(dEndGon), 1e-12);
    EXPECT_EQ(oRecord.GetMeasStatus(), bOn);
    EXPECT_EQ(oRecord.GetDistIncrement(), dIncrement);
}

// The sectors of the tunnel job: what is kept is read back; a sector whose record has gone does not change.
TEST_F(ScanTest, TheSectorsOfTheTunnelJob)
{
    AngularLimitsModelC& oLimits = Model().GetAngularLimitsModel();
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    EXPECT_TRUE(oLimits.GetSectors().empty());
    EXPECT_TRUE(oLimits.DeleteAllAngularLimits());
    for (const auto& oSector : {Sector("1", 100, 50, true, 1.0), Sector("2", 40, 30, false, 0.25)}) {
        oLimits.SetEditValues(oSector);
        ASSERT_TRUE(oLimits.AddAngLimit());
    }
    // A new sector after an edit starts blank, with the usual increment, not from the sector edited.
    oLimits.SetEditMode(AngularLimitsModelC::EM_Edit);
    oLimits.ResetEditValues();
    const AngularSectorC& oBlank = oLimits.GetEditValues();
    EXPECT_TRUE(oBlank.strLimitId.IsEmpty());
    EXPECT_TRUE(oBlank.oRecord.IsNull());
    EXPECT_EQ(oBlank.dAngleStart, 0.0);
    EXPECT_EQ(oBlank.dAngleEnd, 0.0);
    EXPECT_FALSE(oBlank.bMeasure);
    EXPECT_EQ(oBlank.dDistIncrement, 0.5);
    EXPECT_EQ(oLimits.GetEditMode(), AngularLimitsModelC::EM_New);
    oLimits.SetSectors({});
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    ASSERT_EQ(oLimits.GetSectors().size(), 2u);
    const AngularSectorC& oSecond = oLimits.GetSectors()[1];
    EXPECT_EQ(oSecond.strLimitId, StringC("2"));
    EXPECT_NEAR(oSecond.dAngleStart, Gon(40), 1e-12);
    EXPECT_NEAR(oSecond.dAngleEnd, Gon(30), 1e-12);
    EXPECT_FALSE(oSecond.bMeasure);
    EXPECT_EQ(oSecond.dDistIncrement, 0.25);
    // The job's own fields, as a reader of the job finds them.
    ExpectStored(oLimits.GetSectors()[0], "1", 100, 50, true, 1.0);
    ExpectStored(oSecond, "2", 40, 30, false, 0.25);

    // An edit writes each field it changes into the record, and keeps the others.
    AngularSectorC oChanged = oSecond;
    oChanged.bMeasure = true;
    oChanged.dAngleEnd = Gon(20);
    oChanged.dDistIncrement = 0.75;
    ASSERT_TRUE(oLimits.UpdateAngLimitResult(oChanged, 1));
    ExpectStored(oChanged, "2", 40, 20, true, 0.75);
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    EXPECT_TRUE(oLimits.GetSectors()[1].bMeasure);
    EXPECT_NEAR(oLimits.GetSectors()[1].dAngleEnd, Gon(20), 1e-12);
    // A sector whose record has gone is not taken for stored, in the job or in the list.
    oChanged.bMeasure = false;
    oLimits.GetSectors()[1].oRecord.Delete();
    EXPECT_FALSE(oLimits.UpdateAngLimitResult(oChanged, 1));
    EXPECT_TRUE(oLimits.GetSectors()[1].bMeasure);
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    EXPECT_EQ(oLimits.GetSectors().size(), 1u);

    // Deleting all leaves one sector all round.
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    ASSERT_TRUE(oLimits.DeleteAllAngularLimits());
    ASSERT_TRUE(oLimits.CreateDefaultAngLimit());
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    ASSERT_EQ(oLimits.GetSectors().size(), 1u);
    EXPECT_EQ(oLimits.GetSectors()[0].strLimitId, StringC("1"));
    EXPECT_NEAR(oLimits.GetSectors()[0].dAngleStart, Gon(160), 1e-12);
    EXPECT_NEAR(oLimits.GetSectors()[0].dAngleEnd, Gon(240), 1e-12);
    EXPECT_EQ(oLimits.GetSectors()[0].dDistIncrement, 0.5);
    // The sector all round is measured, in the list and in the job.
    EXPECT_TRUE(oLimits.GetSectors()[0].bMeasure);
    ExpectStored(oLimits.GetSectors()[0], "1", 160, 240, true, 0.5);
}

// A record of another kind under the sectors' name is no sector; a sector without an id fails the read.
TEST_F(ScanTest, OnlySectorsWithAnIdAreRead)
{
    AngularLimitsModelC& oLimits = Model().GetAngularLimitsModel();
    oLimits.SetEditValues(Sector("1", 100, 50, true, 1.0));
    ASSERT_TRUE(oLimits.AddAngLimit());
    {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        AngularLimitsModelC::GetTunnelJob().Add(
            ODM::DbAttachmentC{AngularLimitsAccessorC::RECORD_NAME, AngularLimitsAccessorC::RECORD_KIND + 1});
        oGuard.Commit();
    }
    ASSERT_TRUE(oLimits.ReadAngLimitsFromKbz());
    ASSERT_EQ(oLimits.GetSectors().size(), 1u);
    EXPECT_EQ(oLimits.GetSectors()[0].strLimitId, StringC("1"));

    oLimits.SetEditValues(Sector("", 40, 30, false, 0.25));
    ASSERT_TRUE(oLimits.AddAngLimit());
    EXPECT_FALSE(oLimits.ReadAngLimitsFromKbz());
}

// The search of a sector goes to the smallest id not below the text, or else to the first.
TEST_F(ScanTest, TheSearchOfASectorGoesToTheSmallestIdNotBelowTheText)
{
    AngularLimitsModelC& oLimits = Model().GetAngularLimitsModel();
    oLimits.SetSectors({Sector("1", 1, 0, true, 1), Sector("2", 1, 0, true, 1), Sector("5", 1, 0, true, 1)});
    AngularLimitsIteratorC oIterator(oLimits);
    EXPECT_TRUE(oIterator.Search("3", true));
    EXPECT_EQ(oIterator.GetElementStr(), StringC("5"));
    EXPECT_FALSE(oIterator.Search("3", false));
    EXPECT_EQ(oIterator.GetElementStr(), StringC("5"));
    // An id that is there is itself the smallest not below it.
    EXPECT_TRUE(oIterator.Search("2", true));
    EXPECT_EQ(oIterator.GetElementStr(), StringC("2"));
    oLimits.SetSectors({Sector("1", 1, 0, true, 1), Sector("2", 1, 0, true, 1)});
    EXPECT_TRUE(oIterator.Search("3", true));
    EXPECT_EQ(oIterator.GetElementStr(), StringC("1"));
    // Whatever the order of the table: a smaller id after the one found does not take its place.
    oLimits.SetSectors({Sector("5", 1, 0, true, 1), Sector("1", 1, 0, true, 1)});
    EXPECT_TRUE(oIterator.Search("3", true));
    EXPECT_EQ(oIterator.GetElementStr(), StringC("5"));
}

} // namespace
} // namespace KVT
