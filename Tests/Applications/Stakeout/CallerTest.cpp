// The stakeout as other applications use it, and with sensor libraries missing.
#include "AppBaseFixture.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "MAT_Angle.hpp"
#include "Model/STO_Records.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DMPointFilterSetting.hpp"
#include "Reference/STO_ManageReferenceNewEdit.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "STO_Application.hpp"
#include "STO_ControllerFactory.hpp"
#include "STO_GpsStakeoutController.hpp"
#include "STO_TpsStakeoutController.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "UTL_Format.hpp"

namespace STO {
namespace {

using TpsFactoryC =
    SensorControllerFactoryC<SDI::MS_Tps, TPS::TpsConfigModelC, TPS::TpsConfigControllerC, TPS::TpsStakeoutControllerC>;

/// The time zone, for as long as it lives.
class ZoneC {
public:
    explicit ZoneC(const char* szZone)
    {
        if (const char* szOld = std::getenv("TZ"))
            m_strOld = szOld;
        setenv("TZ", szZone, 1);
        tzset();
    }

    ~ZoneC()
    {
        m_strOld ? setenv("TZ", m_strOld->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_strOld;
};

/// A caller that stakes with one controller again and again: it starts it once more each time it closes, up to a
/// number of runs.
class AgainAppC : public GUI::ApplicationC {
public:
    AgainAppC(std::unique_ptr<GUI::ControllerC> poController, std::vector<int>& anExitCodes, std::size_t nRuns)
        : m_anExitCodes(anExitCodes), m_nRuns(nRuns)
    {
        AddController(0, std::move(poController));
    }

protected:
    void OnActivate() override { SetActiveController(0); }

    void OnControllerClosed(int /*nId*/, int nExitCode) override
    {
        m_anExitCodes.push_back(nExitCode);
        if (m_anExitCodes.size() < m_nRuns)
            SetActiveController(0);
        else
            Close(nExitCode);
    }

private:
    std::vector<int>& m_anExitCodes;
    std::size_t m_nRuns;
};

class StakeCaller : public AppBaseFixtureC {
protected:
    StakeCaller()
    {
        UTL::ClockC::MakeVirtual();
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps);
        SDI::SimulatedSiteC::Instance().Reset();
        SDI::SimulatedSiteC::Instance().SetPole(1010, 2000, 10);
        AddPoint("P1", 1005, 2000);
        m_oP2 = AddPoint("P2", 1010, 2000);
        m_oP3 = AddPoint("P3", 1015, 2000);
    }

    /// The model, to preset before `Run`.
    template <class ControllerT>
    StakeoutModelC& Prepare(std::initializer_list<const char*> aszFlags, const StakeoutOptionsC& oOptions = {})
    {
        m_poController = std::make_unique<ControllerT>(nullptr, oOptions);
        m_poKeptModel = m_poController->GetModel();
        for (const char* szFlag : aszFlags)
            m_poController->GetStakeModel().SetValue(szFlag, true);
        return m_poController->GetStakeModel();
    }

    /// The total station staking a given position, E 1010.5 N 2000, under the id given, which is not to be stored.
    StakeoutModelC& PrepareUnstoredPosition(const StringC& strId)
    {
        StakeoutModelC& oModel =
            Prepare<TPS::TpsStakeoutControllerC>({Keys::STORE_CLOSE, Keys::MANUAL_STAKE, Keys::STAKE_POS});
        oModel.SetValue(Keys::MANUAL_STORE, false);
        oModel.SetValue(Keys::STAKE_POS_EAST, 1010.5);
        oModel.SetValue(Keys::STAKE_POS_NORTH, 2000.0);
        oModel.SetValue(Keys::STAKE_POS_SYSTEM, SDI::SK_Grid);
        oModel.SetValue(Keys::MANUAL_POINT_ID, strId);
        return oModel;
    }

    void Run()
    {
        auto poApplication = std::make_unique<GUI::SingleControllerAppC>(std::move(m_poController));
        m_oEndObserver.Attach(poApplication->GetSubject());
        GUI::StartApplication(std::move(poApplication));
        UTL::EventQueueC::Advance(500);
        Desktop().Settle();
    }

    static void PressInTurn(std::initializer_list<const char*> aszLabels)
    {
        for (const char* szLabel : aszLabels) {
            Press(szLabel);
            UTL::EventQueueC::Advance(500);
            Desktop().Settle();
        }
    }

    /// Turning to each new point in 3D, from a station that the caller gives: east, north and perhaps a height.
    StakeoutModelC& PrepareTurning(std::initializer_list<double> adStation)
    {
        StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({Keys::AUTO_POS_USE, Keys::STATION_POS});
        oModel.SetValue(Keys::AUTO_POS_TYPE, std::int32_t{TPS::TpsSettingsC::AP_3D});
        const char* const aszKeys[] = {Keys::STATION_POS_EAST, Keys::STATION_POS_NORTH, Keys::STATION_POS_HEIGHT};
        for (std::size_t nAxis = 0; nAxis < adStation.size(); ++nAxis)
            oModel.SetValue(aszKeys[nAxis], std::data(adStation)[nAxis]);
        return oModel;
    }

    /// By receiver, with the position check on at 0.05: P2 stored from a pole half a metre east of it, which the check
    /// stops.
    StakeoutModelC& StoreP2OffItsDesignByGnss()
    {
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
        StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
        oModel.GetConfigModel().Set(&SettingsC::bPosCheck, true);
        oModel.GetConfigModel().Set(&SettingsC::dPosLimit, 0.05);
        oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
        SDI::SimulatedSiteC::Instance().SetPole(1010.5, 2000, 10);
        Run();
        PressInTurn({"Occupy", "Stop", "Store"});
        return oModel;
    }

    /// The zenith angle to which the telescope turns for P2, with the reflector height in use kept.
    double RunTurningToP2()
    {
        StakeoutModelC& oModel = m_poController->GetStakeModel();
        Run();
        Set("Point ID", "P2");
        UTL::EventQueueC::Advance(10000);
        Desktop().Settle();
        m_dReflectorHeight = dynamic_cast<QTF::SurveyModelC&>(oModel.GetSurveyModel()).GetTargetHeight();
        return TPI::Sensor()->GetAngles().dV;
    }

    static std::string GetKeyLabel(int nPosition) { return Desktop().BuildScreen().oKeys[nPosition].strLabel; }

    void Present(GUI::ScreenC oScreen) override { m_strStatuses += oScreen.bBusy ? oScreen.strStatus : ""; }

    std::string m_strStatuses; ///< What was said while the screen was busy.
    double m_dReflectorHeight = UNDEFINED;
    ODM::PointRefC m_oP2;
    ODM::PointRefC m_oP3;
    std::unique_ptr<StakeoutControllerC> m_poController;
    UTL::RefPtrC<GUI::ModelC> m_poKeptModel;
    int m_nExitCode = 0;
    OBS::ObserverC m_oEndObserver{[this](int, int nExitCode) { m_nExitCode = nExitCode; }};
};

TEST_F(StakeCaller, GnssClosesAfterStoring)
{
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({Keys::STORE_CLOSE});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    PressInTurn({"Occupy", "Stop", "Store"});
    EXPECT_EQ(m_nExitCode, 1001);
    EXPECT_TRUE(oModel.IsSet(Keys::POINT_STORED));
    EXPECT_TRUE(m_oP2.GetFlags() & ODM::PF_Staked);
}

/// Back from the check of a point stored off its design ends the occupation: the next store needs a new one.
TEST_F(StakeCaller, GnssBackFromTheCheckEndsTheOccupation)
{
    StakeoutModelC& oModel = StoreP2OffItsDesignByGnss();
    ASSERT_EQ(Desktop().BuildScreen().strTitle, "Limit exceeded");
    Back();
    UTL::EventQueueC::Advance(500);
    Desktop().Settle();
    EXPECT_EQ(GetKeyLabel(GUI::FK_F1), "Occupy");
    EXPECT_FALSE(oModel.IsSet(Keys::POINT_STORED));
}

/// A second run after one that stored and closed is a run of its own: a distance that fails leaves it open.
TEST_F(StakeCaller, StartedAgainAfterStoringItClosesOnlyOnItsOwnStore)
{
    Prepare<TPS::TpsStakeoutControllerC>({Keys::STORE_CLOSE});
    std::vector<int> anExitCodes;
    GUI::StartApplication(std::make_unique<AgainAppC>(std::move(m_poController), anExitCodes, 2));
    UTL::EventQueueC::Advance(500);
    Desktop().Settle();
    PressInTurn({"Distance", "Store"});
    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_NoPrism);
    PressInTurn({"Distance"});
    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_None);
    EXPECT_FALSE(TakeMessages().empty());
    EXPECT_EQ(anExitCodes, std::vector{1004});
    PressInTurn({"Distance", "Store"});
    EXPECT_EQ(anExitCodes, (std::vector{1004, 1004}));
}

/// The height band of the bull's-eye lies on both sides of the design: 15 mm too high or too low is within the limit
/// of 20 mm, 25 mm is not. The position limit, wider, has no part in it.
TEST_F(StakeCaller, TheBullsEyesHeightBandLiesAboveAndBelowTheDesign)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.GetConfigModel().Set(&SettingsC::bHeightCheck, true);
    oModel.GetConfigModel().Set(&SettingsC::dPosLimit, 0.05);
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    const StakeoutControllerC& oController = *m_poController;
    Run();
    const auto& oFrame = *oController.GetDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT);
    const auto& oPage = dynamic_cast<StakePageDialogC&>(*oFrame.GetPage(0));
    for (const auto& [dPole, bGood] : {std::pair(10.015, true), {9.985, true}, {10.025, false}, {9.975, false}}) {
        SDI::SimulatedSiteC::Instance().SetPole(1010, 2000, dPole);
        PressInTurn({"Distance"});
        EXPECT_NEAR(oModel.GetDeltas().dHeight, 10.0 - dPole, 1e-6);
        EXPECT_EQ(oPage.GetBullsEyeCtrl().IsInHeightTolerance(), bGood) << dPole;
    }
}

/// The tolerance circle has the position limit of 50 mm, not the height limit of 20 mm: 30 mm off is within it.
TEST_F(StakeCaller, TheBullsEyesCircleHasThePositionLimit)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.GetConfigModel().Set(&SettingsC::bPosCheck, true);
    oModel.GetConfigModel().Set(&SettingsC::dPosLimit, 0.05);
    oModel.GetConfigModel().Set(&SettingsC::dHeightLimit, 0.02);
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    const StakeoutControllerC& oController = *m_poController;
    Run();
    const auto& oFrame = *oController.GetDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT);
    const auto& oPage = dynamic_cast<StakePageDialogC&>(*oFrame.GetPage(0));
    for (const auto& [dNorth, bGood] : {std::pair(2000.03, true), {1999.97, true}, {2000.06, false}}) {
        SDI::SimulatedSiteC::Instance().SetPole(1010, dNorth, 10);
        PressInTurn({"Distance"});
        EXPECT_EQ(oPage.GetBullsEyeCtrl().IsInPlanTolerance(), bGood) << dNorth;
    }
}

/// The height line shows the measured height and takes nothing typed, unless heights are keyed: then it is the design
/// height's, to be typed into.
TEST_F(StakeCaller, TheHeightLineIsTypedIntoOnlyWhenHeightsAreKeyed)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    PressInTurn({"Distance"});
    EXPECT_EQ(Line("Height").eAccess, GUI::ScreenControlC::CA_ReadOnly);
    oModel.GetConfigModel().Set(&SettingsC::bHeightEntry, true);
    PressInTurn({"Distance"});
    EXPECT_EQ(Line("Design height").eAccess, GUI::ScreenControlC::CA_Editable);
}

/// Oriented to the last point, after one stored half a metre north of its design P2, at L (1010, 2000.5): from a pole
/// 2 m short of L on the way from L to P3, facing L is facing P3, which lies 1.4 hypot(5, 0.5) ahead and nothing aside.
/// The bull's-eye names L by the id it was stored under, with the prefix, not by its design's.
TEST_F(StakeCaller, TheLastPointIsWhereItWasStaked)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    oModel.SetValue(Keys::ORIENTATION, ORI_LastPoint);
    oModel.GetConfigModel().Set(&SettingsC::eStorePtIDMethod, ID_Prefix);
    const StakeoutControllerC& oController = *m_poController;
    Run();
    SDI::SimulatedSiteC::Instance().SetPole(1010, 2000.5, 10);
    PressInTurn({"Distance", "Store"});
    Set("Point ID", "P3");
    SDI::SimulatedSiteC::Instance().SetPole(1010 - 0.4 * 5, 2000.5 + 0.4 * 0.5, 10);
    PressInTurn({"Distance"});
    EXPECT_NEAR(oModel.GetDeltas().dInOut, 1.4 * std::hypot(5.0, 0.5), 1e-3);
    EXPECT_NEAR(oModel.GetDeltas().dLeftRight, 0.0, 1e-3);
    const auto& oFrame = *oController.GetDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT);
    GUI::ScreenControlC oScreen;
    dynamic_cast<StakePageDialogC&>(*oFrame.GetPage(0)).GetBullsEyeCtrl().Describe(oScreen);
    EXPECT_TRUE(std::ranges::any_of(oScreen.oDrawing.oCanvas.GetShapes(),
                                    [](const GUI::ShapeC& oShape) { return oShape.strText == "Point STK_P2"; }));
}

/// The circle of a set-up oriented by 0.5 rad is not the grid: turning to P2, due east of the instrument, sets the
/// circle to 100 gon less 0.5 rad; a shot to it in face II, the circle half a turn further, is stored with the bearing
/// of the line of sight, 100 gon, all the same.
TEST_F(StakeCaller, TurnsAndStoresByTheCircleOfTheSetup)
{
    SDI::SimulatedSiteC::Instance().SetCircleOrientation(0.5);
    SDI::SimulatedSiteC::Instance().SetStation(1000.0, 2000.0, 100.0);
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    PressInTurn({"Turn 2D"});
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dHz, MAT::HALF_PI - 0.5, 1e-9);
    SDI::SimulatedSiteC::Instance().SetReading(MAT::HALF_PI - 0.5 + MAT::PI, 1.5 * MAT::PI, 10.0);
    PressInTurn({"Distance", "Store"});
    EXPECT_NEAR(DbStakeOutPointResultAccessorC(ODM::FindLastPoint(QAF::GetMeasJob())).GetAzimuth(), MAT::HALF_PI, 1e-9);
}

/// Back from the settings the target is the one left, with the design height keyed for it, also where its points are
/// stored under a prefix, so that the id to store differs from the design's.
TEST_F(StakeCaller, AKeyedDesignHeightOutlivesAVisitToTheSettings)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.GetConfigModel().Set(&SettingsC::eStorePtIDMethod, ID_Prefix);
    oModel.GetConfigModel().Set(&SettingsC::bHeightEntry, true);
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    Set("Design height", "12.5");
    PressInTurn({"Config"});
    Back();
    UTL::EventQueueC::Advance(500);
    Desktop().Settle();
    EXPECT_EQ(Line("Point ID").strValue, "P2");
    EXPECT_DOUBLE_EQ(oModel.GetStakePt().dHeight, 12.5);
}

/// A point skipped in the check is passed over by the next point sought, not by the one asked for: from the pole half
/// a metre east of P2, Nearest takes P2 again, though P3 has become the target.
TEST_F(StakeCaller, NearestTakesAPointSkippedInTheCheck)
{
    StoreP2OffItsDesignByGnss();
    ASSERT_EQ(Desktop().BuildScreen().strTitle, "Limit exceeded");
    PressInTurn({"Skip"});
    ASSERT_EQ(Line("Point ID").strValue, "P3");
    PressInTurn({"Nearest"});
    EXPECT_EQ(Line("Point ID").strValue, "P2");
}

/// A keyed target that the caller does not want stored may take a design point's id: nothing is stored under it but
/// the staked point, and no message says that the id is taken.
TEST_F(StakeCaller, AKeyedTargetNotStoredMayTakeADesignPointsId)
{
    StakeoutModelC& oModel = PrepareUnstoredPosition("P1");
    Run();
    PressInTurn({"Distance", "Store"});
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_TRUE(oModel.IsSet(Keys::POINT_STORED));
}

/// The bull's-eye gives way to rings for the last half metre only while its switch is on; off, the arrow leads to the
/// peg 0.3 m away.
TEST_F(StakeCaller, TheRingsForTheLastHalfMetreFollowTheirSwitch)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    const StakeoutControllerC& oController = *m_poController;
    Run();
    const auto& oFrame = *oController.GetDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT);
    auto& oPage = dynamic_cast<StakePageDialogC&>(*oFrame.GetPage(0));
    SDI::SimulatedSiteC::Instance().SetPole(1010.3, 2000, 10);
    for (const bool bOn : {false, true}) {
        oModel.GetConfigModel().Set(&SettingsC::bBullsEye, bOn);
        PressInTurn({"Distance"});
        GUI::ScreenControlC oScreen;
        oPage.GetBullsEyeCtrl().Describe(oScreen);
        const auto fnShows = [&](std::string_view strStart) {
            return std::ranges::any_of(oScreen.oDrawing.oCanvas.GetShapes(),
                                       [&](const GUI::ShapeC& oShape) { return oShape.strText.starts_with(strStart); });
        };
        EXPECT_EQ(fnShows("Outer ring"), bOn);
        EXPECT_EQ(fnShows("0.300\u00A0m to go"), !bOn);
    }
}

/// The given id takes the prefix or the suffix once, however often the stake page is shown; the keyed target is
/// stored as a control point, marked as staked.
TEST_F(StakeCaller, TotalStationStakesAGivenPositionUnderAGivenId)
{
    for (const auto& [eMethod, szId] : {std::pair(ID_Prefix, "STK_Peg"), {ID_Suffix, "PegSTK_"}}) {
        StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>(
            {Keys::STORE_CLOSE, Keys::MANUAL_STAKE, Keys::STAKE_POS, Keys::INDIVIDUAL_PREFIX});
        oModel.SetValue(Keys::STAKE_POS_EAST, 1010.5);
        oModel.SetValue(Keys::STAKE_POS_NORTH, 2000.0);
        oModel.SetValue(Keys::STAKE_POS_HEIGHT, 10.25);
        oModel.SetValue(Keys::STAKE_POS_SYSTEM, SDI::SK_Grid);
        oModel.SetValue(Keys::STAKE_POS_HEIGHT_KIND, SDI::HK_Orthometric);
        oModel.SetValue(Keys::MANUAL_POINT_ID, StringC("Peg"));
        oModel.GetConfigModel().Set(&SettingsC::eStorePtIDMethod, eMethod);
        Run();
        PressInTurn({"Page", "Page", "Distance", "Store"});
        EXPECT_EQ(m_nExitCode, 1004);
        const DbStakeOutPointResultAccessorC oResult(ODM::FindLastPoint(QAF::GetMeasJob()));
        EXPECT_EQ(oResult.GetDesignPtID(), szId);
        EXPECT_NEAR(oResult.GetStakeDiffEast(), 0.5, 1e-6);
        // The pole's tip stands at 10.
        EXPECT_NEAR(oResult.GetStakeDiffHeight(), 0.25, 1e-6);
        EXPECT_DOUBLE_EQ(oResult.GetDesignPtOrthoHt(), 10.25);
        EXPECT_EQ(oResult.GetDesignPoint().GetClass(), ODM::PC_Control);
        EXPECT_TRUE(oResult.GetDesignPoint().GetFlags() & ODM::PF_Staked);
    }
}

/// A given position that is not stored as a point of its own, staked twice under one id: each result names the first
/// point staked under that id as its design, unless that one was deleted in between: then the second is its own.
TEST_F(StakeCaller, AGivenIdStakedAgainKeepsTheFirstStakedAsItsDesign)
{
    for (const auto& [szId, bDeleteFirst] : {std::pair("Peg", false), {"Stub", true}}) {
        PrepareUnstoredPosition(szId);
        std::vector<int> anExitCodes;
        GUI::StartApplication(std::make_unique<AgainAppC>(std::move(m_poController), anExitCodes, 2));
        UTL::EventQueueC::Advance(500);
        Desktop().Settle();
        PressInTurn({"Distance", "Store"});
        ASSERT_EQ(anExitCodes.size(), 1U);
        const ODM::PointRefC oFirst = ODM::FindLastPoint(QAF::GetMeasJob());
        if (bDeleteFirst)
            oFirst.SetFlags(ODM::PF_Deleted, 0);
        Set("Point ID", szId);
        PressInTurn({"Distance", "Store"});
        ASSERT_EQ(anExitCodes.size(), 2U);
        const ODM::PointRefC oSecond = ODM::FindLastPoint(QAF::GetMeasJob());
        ASSERT_NE(oSecond, oFirst);
        EXPECT_EQ(DbStakeOutPointResultAccessorC(oFirst).GetDesignPoint(), oFirst);
        EXPECT_EQ(DbStakeOutPointResultAccessorC(oSecond).GetDesignPoint(), bDeleteFirst ? oSecond : oFirst);
    }
}

/// A design point of several codes hands its first to the point to be stored.
TEST_F(StakeCaller, TheFirstOfTheDesignsCodesIsProposed)
{
    m_oP2.SetCodes({{{"Kerb"}}, {{"Tree"}}});
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    EXPECT_EQ(oModel.GetSurveyModel().GetCode().strName, "Kerb");
}

TEST_F(StakeCaller, StoringWithTheDistanceHasItsOwnExitCode)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({Keys::STORE_CLOSE});
    static_cast<TPS::TpsConfigModelC&>(oModel.GetConfigModel()).SetTpsSettings({.bAutoDist = true});
    Run();
    PressInTurn({"Store"});
    EXPECT_EQ(m_nExitCode, 1003);
}

TEST_F(StakeCaller, WithoutResultsTheTargetStillAdvances)
{
    Prepare<TPS::TpsStakeoutControllerC>({Keys::NO_RESULT_STORE});
    Run();
    PressInTurn({"Distance", "Store"});
    EXPECT_EQ(Line("Point ID").strValue, "P2");
    EXPECT_EQ(ODM::FindLastPoint(QAF::GetMeasJob()).GetName(), "P3");
}

/// After Store the target is the next point of the list: at its start, in its middle and at its end, where it stays;
/// past a point deleted, with a point renamed in its place, with a point stored since, and by the surveyor's filter
/// and order.
TEST_F(StakeCaller, AfterStoreTheTargetIsTheNextPointOfTheListWhereverItIs)
{
    {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        for (int nPoint = 0; nPoint < 300; ++nPoint)
            AddPoint(UTL::Format("D%d", nPoint), 1100.0 + nPoint % 20, 2100.0 + nPoint / 20);
        oGuard.Commit();
    }
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    const StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
    Run();
    const auto fnStakeFrom = [&](const char* szTarget) {
        Set("Point ID", szTarget);
        SDI::SimulatedSiteC::Instance().SetPole(oModel.GetStakePt().dEast, oModel.GetStakePt().dNorth, 10);
        UTL::EventQueueC::Advance(500);
        PressInTurn({"Occupy", "Stop", "Store"});
        return Line("Point ID").strValue;
    };
    EXPECT_EQ(fnStakeFrom("P1"), "P2");
    EXPECT_EQ(fnStakeFrom("P3"), "D0");
    EXPECT_EQ(fnStakeFrom("D150"), "D151");
    EXPECT_EQ(fnStakeFrom("D151"), "D152");
    // The receiver's base, stored with the first point, follows the design points.
    EXPECT_EQ(fnStakeFrom("D298"), "D299");
    EXPECT_EQ(fnStakeFrom("D299"), "BASE1");
    ODM::FindPoint(QAF::GetMeasJob(), "D201").SetFlags(ODM::PF_Deleted);
    EXPECT_EQ(fnStakeFrom("D200"), "D202");
    ODM::FindPoint(QAF::GetMeasJob(), "D221").Rename("Z1");
    AddPoint("D999", 1000, 1000);
    EXPECT_EQ(fnStakeFrom("D220"), "Z1");
    EXPECT_EQ(fnStakeFrom("BASE1"), "D999");
    EXPECT_EQ(fnStakeFrom("D999"), "D999");

    // A filter of the surveyor's holds from the list's next reading, after the store: the next is the next of the
    // filtered list, wherever the target stood in the list before.
    QAF::DMPointFilterSettingC::SetCurrent({.eKind = QAF::DMPointFilterSettingC::FK_IdMask, .strIdMask = "D1?0"});
    EXPECT_EQ(fnStakeFrom("D120"), "D130");
    EXPECT_EQ(fnStakeFrom("D130"), "D140");
    QAF::DMPointFilterSettingC::SetCurrent({});
}

TEST_F(StakeCaller, PresetsKeysTitleAndStation)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>(
        {Keys::F1_CONTINUES, Keys::F4_TURNS_2D, Keys::F4_TURNS_3D, Keys::STATION_POS, "HideFK2", "HideSHFK2"});
    oModel.SetValue(Keys::MAIN_TITLE, StringC("Corner"));
    oModel.SetValue(Keys::STATION_POS_EAST, 1005.0);
    oModel.SetValue(Keys::STATION_POS_NORTH, 2010.0);
    oModel.SetValue(Keys::STATION_POS_HEIGHT, 10.0);
    Run();
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Corner");
    EXPECT_EQ(GetKeyLabel(GUI::FK_F2) + GetKeyLabel(GUI::FK_ShiftF2), "");
    EXPECT_EQ(GetKeyLabel(GUI::FK_F3), "Turn 2D");
    PressInTurn({"Turn 3D"});
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dHz, std::numbers::pi, 1e-9);
    PressInTurn({"Continue"});
    EXPECT_EQ(m_nExitCode, GUI::EC_KEY_CONT);
}

/// A caller that hides the store key, and hides the first key too or has it continue, leaves nothing to store by: no
/// application record is begun in the job. With the first key measuring still, one is.
TEST_F(StakeCaller, BeginsAnApplicationRecordOnlyWhenAPointCanBeStored)
{
    const std::pair<std::vector<const char*>, std::size_t> aCases[] = {
        {{"HideFK3", Keys::F1_CONTINUES}, 0}, {{"HideFK3", "HideFK1"}, 0}, {{"HideFK3"}, 1}};
    for (const auto& [aszFlags, nRecords] : aCases) {
        const std::size_t nBefore = ODM::SelectApplications(QAF::GetMeasJob(), {APPLICATION}).GetCount();
        StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
        for (const char* szFlag : aszFlags)
            oModel.SetValue(szFlag, true);
        Run();
        EXPECT_EQ(ODM::SelectApplications(QAF::GetMeasJob(), {APPLICATION}).GetCount() - nBefore, nRecords)
            << aszFlags.back();
        Back();
        Desktop().Settle();
    }
}

/// A caller's modes win over the settings for the run, each one apart from the defaults.
TEST_F(StakeCaller, PresetsTheTerrainTheStakeModeAndTheOrientation)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.SetValue(Keys::DTM_USE, DTM_AndPoints);
    oModel.SetValue(Keys::STAKE_MODE, SM_Polar);
    oModel.SetValue(Keys::ORIENTATION, ORI_LastPoint);
    Run();
    EXPECT_EQ(oModel.GetSettings().eDtmMode, DTM_AndPoints);
    EXPECT_EQ(oModel.GetSettings().eStakeMode, SM_Polar);
    EXPECT_EQ(oModel.GetSettings().eOrientation, ORI_LastPoint);
}

/// The caller asks for turning to each new point, horizontally and vertically: a chosen target gets the zenith angle
/// too, from the caller's station 3 m below it, to the design height raised by the offset in use; an offset typed but
/// switched off has no part in the turn, which aims at the design height itself.
TEST_F(StakeCaller, TurnsToEachNewPointAsTheCallerAsks)
{
    for (const auto& [bOffset, dDesignRise] : {std::pair{true, 10.25}, std::pair{false, 10.0}}) {
        StakeoutModelC& oModel = PrepareTurning({1005.0, 2010.0, 7.0});
        oModel.GetConfigModel().Set(&SettingsC::bHeightOffset, bOffset);
        oModel.GetConfigModel().Set(&SettingsC::dHeightOffset, 0.25);
        const double dZenith = RunTurningToP2();
        const double dRise = dDesignRise + m_dReflectorHeight - (7.0 + TPI::Sensor()->GetSetup().dInstrumentHeight);
        EXPECT_NEAR(dZenith, std::atan2(std::hypot(5.0, 10.0), dRise), 1e-9) << bOffset;
    }
}

/// A target keyed by bearing and distance lies from the caller's station, 5 m north-east of the instrument's: 100 gon
/// and 5 m from (1005, 2010) is (1010, 2010). A station passed with its switch off is not the caller's: the target
/// lies from the instrument's, at (1005, 2000). How much further the target lies than the pole is reckoned from that
/// station too: the target lies 5 m from it, the pole 10 m east of the instrument, hypot(5, 10) from the caller's
/// station and 10 m from the instrument's.
TEST_F(StakeCaller, AKeyedTargetLiesFromTheCallersStation)
{
    SDI::SimulatedSiteC::Instance().SetStation(1000.0, 2000.0, 10.0, 1.5);
    for (const auto& [bGiven, dNorth] : {std::pair(true, 2010.0), {false, 2000.0}}) {
        StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
        oModel.SetValue(Keys::STATION_POS, bGiven);
        oModel.SetValue(Keys::STATION_POS_EAST, 1005.0);
        oModel.SetValue(Keys::STATION_POS_NORTH, 2010.0);
        oModel.SetValue(Keys::STATION_POS_HEIGHT, 10.0);
        Run();
        PressInTurn({"Key in"});
        Set("Point ID", "K1");
        Set("Bearing", "100");
        Set("Horizontal distance", "5");
        PressInTurn({"Stake"});
        EXPECT_NEAR(oModel.GetStakePt().dEast, bGiven ? 1010.0 : 1005.0, 1e-6) << bGiven;
        EXPECT_NEAR(oModel.GetStakePt().dNorth, dNorth, 1e-6) << bGiven;
        PressInTurn({"Distance"});
        EXPECT_NEAR(oModel.GetDeltas().dDistance, bGiven ? 5.0 - std::hypot(5.0, 10.0) : 5.0 - 10.0, 1e-6) << bGiven;
    }
}

/// A station given without a height is not one at 0: the instrument's own, 90 m above the target, stays.
TEST_F(StakeCaller, AStationGivenWithoutAHeightLeavesTheInstrumentsOwn)
{
    SDI::SimulatedSiteC::Instance().SetStation(1000.0, 2000.0, 100.0, 1.5);
    PrepareTurning({1000.0, 2000.0});
    const double dZenith = RunTurningToP2();
    EXPECT_NEAR(dZenith, std::atan2(10.0, 10.0 + m_dReflectorHeight - 101.5), 1e-9);
}

TEST_F(StakeCaller, SaysThatItLooksForTheNearestPoint)
{
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    Prepare<GPS::GpsStakeoutControllerC>({});
    Run();
    PressInTurn({"Nearest"});
    EXPECT_NE(m_strStatuses.find("nearest point"), std::string::npos);
}

TEST_F(StakeCaller, DoesWithoutSettingsAndCheck)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({}, {.bConfiguration = false, .bDiffCheck = false});
    oModel.GetConfigModel().Set(&SettingsC::bPosCheck, true);
    Run();
    EXPECT_EQ(GetKeyLabel(GUI::FK_ShiftF2), "");
    PressInTurn({"Distance", "Store"});
    EXPECT_TRUE(oModel.IsSet(Keys::POINT_STORED));
}

TEST_F(StakeCaller, UsesTheCallersDialogSettingsAndCheck)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({}, {false, false, false});
    oModel.GetConfigModel().Set(&SettingsC::bPosCheck, true);
    const auto& oFrame = m_poController->MakeDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT, oModel);
    for (const auto& [eId, szTitle] : {std::pair{StakeoutControllerC::CTL_CONFIG, "Own settings"},
                                       std::pair{StakeoutControllerC::CTL_DIFF_CHECK, "Own check"}})
        m_poController->AddController(eId, std::make_unique<GUI::ControllerC>())->MakeDialog(0).SetTitle(szTitle);
    Run();
    EXPECT_EQ(oFrame.GetActivePageId(), StakeoutDialogC::PAGE_Stake);
    PressInTurn({"Config"});
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Own settings");
    Back();
    PressInTurn({"Distance", "Store"});
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Own check");
    EXPECT_FALSE(oModel.IsSet(Keys::POINT_STORED));
}

/// At 48 N, 12 E on 21 June, 10:00 summer time: declination 23.44 and hour angle -48.45 degrees give the azimuth
/// 105.16. Grid north lies 2.23 degrees east of north there, so the sun stands at 102.93 in the grid.
TEST_F(StakeCaller, FacesTheSunInTheGridAndInSummerTime)
{
    const ZoneC oZone("CET-1CEST,M3.5.0,M10.5.0/3");
    const int nYear = UTL::DateTimeC::FromTimeStamp(UTL::ClockC::Now()).nYear + 1;
    // In two steps, as the first may pass the change to summer time.
    for (const int nDay : {20, 21})
        UTL::ClockC::Advance(std::llround((UTL::DateTimeC{nYear, 6, nDay, 10}.ToTimeStamp() - UTL::ClockC::Now()) *
                                          UTL::SECONDS_PER_DAY * 1000.0));
    const auto oSystem = CVT::CoordinateSystemC::Utm(32, CVT::HS_North);
    QAF::GetMeasJob().SetCoordinateSystem(oSystem);
    CVT::SetActiveSystem(oSystem);
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    SDI::SimulatedSiteC::Instance().SetPole(723776, 5320655, 10);
    AddPoint("North", 723776, 5320665);

    StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("North"));
    oModel.SetValue(Keys::ORIENTATION, ORI_Sun);
    Run();
    const double dSun = 102.93 * std::numbers::pi / 180.0;
    EXPECT_NEAR(oModel.GetDeltas().dInOut, 10.0 * std::cos(dSun), 0.03);
    EXPECT_NEAR(oModel.GetDeltas().dLeftRight, -10.0 * std::sin(dSun), 0.03);
}

/// A mirrored grid counts its bearings anticlockwise: the target 3 m east and 4 m north of the pole lies at
/// 400 gon less atan(3/4), not at atan(3/4).
TEST_F(StakeCaller, AMirroredGridCountsTheBearingToTheTargetTheOtherWay)
{
    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::PlainLocal();
    oSystem.oLocalTransformation = CVT::TransformationC{"Swap", CVT::Affine2dC{0, 0, 1, 0, 1, 0}};
    QAF::GetMeasJob().SetCoordinateSystem(oSystem);
    CVT::SetActiveSystem(oSystem);
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    SDI::SimulatedSiteC::Instance().SetPole(1010, 2000, 10);
    AddPoint("T", 1013, 2004);
    StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("T"));
    Run();
    EXPECT_NEAR(oModel.GetDeltas().dAzimuthToTarget, 2.0 * std::numbers::pi - std::atan2(3.0, 4.0), 1e-6);
}

/// A line made while its job had no grid keeps its ends in WGS84; once the job has a grid the stakeout faces the line
/// there. It runs north-east, so from the pole 10 m south of the target the way is 10 cos 45° along it and as much to
/// its left; in longitude and latitude its direction would be another.
TEST_F(StakeCaller, FacesALineWithGeographicEndsInTheGrid)
{
    const auto oSystem = CVT::CoordinateSystemC::Utm(32, CVT::HS_North);
    QAF::GetMeasJob().SetCoordinateSystem(CVT::CoordinateSystemC());
    CVT::SetActiveSystem(CVT::CoordinateSystemC());
    const auto fnAdd = [&](const char* szName, double dEast, double dNorth) {
        const SDI::PositionC oPlace = SDI::Convert(SDI::PositionC::FromEastNorth(dEast, dNorth, 10.0),
                                                   CVT::TG_Wgs84Geodetic, CVT::ConverterC(oSystem));
        return QAF::GetMeasJob().Add(ODM::DbPointC{.strName = szName, .oPosition = oPlace});
    };
    ManageReferenceNewEditModelC oLine(RK_Line, QAF::GetMeasJob());
    oLine.GetInput() = {.strName = "L", .nMethod = RLM_TwoPoints};
    oLine.GetInput().aoPoints[ManageReferenceNewEditModelC::PT_Start] = fnAdd("A", 723770.0, 5320650.0);
    oLine.GetInput().aoPoints[ManageReferenceNewEditModelC::PT_End] = fnAdd("B", 723780.0, 5320660.0);
    const GMP::SegmentPtrC spBuilt = oLine.BuildCurve();
    ASSERT_TRUE(spBuilt && spBuilt->IsGeographic());
    ASSERT_TRUE(oLine.Store());

    QAF::GetMeasJob().SetCoordinateSystem(oSystem);
    CVT::SetActiveSystem(oSystem);
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    SDI::SimulatedSiteC::Instance().SetPole(723776, 5320655, 10);
    AddPoint("North", 723776, 5320665);
    StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("North"));
    oModel.SetValue(Keys::ORIENTATION, ORI_StoreLine);
    oModel.GetConfigModel().Set(&SettingsC::strOrientRefLineStore, StringC("L"));
    Run();
    EXPECT_NEAR(oModel.GetDeltas().dInOut, 10.0 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(oModel.GetDeltas().dLeftRight, -10.0 * std::sqrt(0.5), 1e-3);
}

/// In a job without a grid the receiver's first position lays a plane of its own; a line with geographic ends, read
/// before that, is faced in that plane from then on: the way to the target 10 m north is again 10 cos 45° along the
/// line, which runs north-east, and as much to its left.
TEST_F(StakeCaller, FacesAGeographicLineInAJobWithoutAGrid)
{
    QAF::GetMeasJob().SetCoordinateSystem(CVT::CoordinateSystemC());
    CVT::SetActiveSystem(CVT::CoordinateSystemC());
    const CVT::ConverterC oSite(CVT::CoordinateSystemC::PlainLocal());
    const auto fnAdd = [&](const char* szName, double dEast, double dNorth) {
        const SDI::PositionC oPlace =
            SDI::Convert(SDI::PositionC::FromEastNorth(dEast, dNorth, 10.0), CVT::TG_Wgs84Geodetic, oSite);
        return QAF::GetMeasJob().Add(ODM::DbPointC{.strName = szName, .oPosition = oPlace});
    };
    ManageReferenceNewEditModelC oLine(RK_Line, QAF::GetMeasJob());
    oLine.GetInput() = {.strName = "L", .nMethod = RLM_TwoPoints};
    oLine.GetInput().aoPoints[ManageReferenceNewEditModelC::PT_Start] = fnAdd("A", 1004.0, 1995.0);
    oLine.GetInput().aoPoints[ManageReferenceNewEditModelC::PT_End] = fnAdd("B", 1014.0, 2005.0);
    ASSERT_TRUE(oLine.Store());
    fnAdd("North", 1010.0, 2010.0);

    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    StakeoutModelC& oModel = Prepare<GPS::GpsStakeoutControllerC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("North"));
    oModel.SetValue(Keys::ORIENTATION, ORI_StoreLine);
    oModel.GetConfigModel().Set(&SettingsC::strOrientRefLineStore, StringC("L"));
    Run();
    EXPECT_NEAR(oModel.GetDeltas().dInOut, 10.0 * std::sqrt(0.5), 1e-2);
    EXPECT_NEAR(oModel.GetDeltas().dLeftRight, -10.0 * std::sqrt(0.5), 1e-2);
}

/// A caller that fixes the target leaves its point id to be read, not chosen.
TEST_F(StakeCaller, ACallerMayFixThePointId)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({Keys::POINT_READ_ONLY});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    Run();
    EXPECT_EQ(Line("Point ID").eAccess, GUI::ScreenControlC::CA_ReadOnly);
}

/// The point under check is stored as it was measured, 0.5 m east of its design P2, however the pole moves on while
/// the check is open: the design less the staked point is -0.5 east and nothing north.
TEST_F(StakeCaller, ThePointUnderCheckIsStoredAsMeasured)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>({});
    oModel.GetConfigModel().Set(&SettingsC::bPosCheck, true);
    oModel.GetConfigModel().Set(&SettingsC::dPosLimit, 0.05);
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    SDI::SimulatedSiteC::Instance().SetPole(1010.5, 2000, 10);
    Run();
    PressInTurn({"Distance", "Store"});
    ASSERT_EQ(Desktop().BuildScreen().strTitle, "Limit exceeded");
    SDI::SimulatedSiteC::Instance().SetPole(1010, 2000.5, 10);
    UTL::EventQueueC::Advance(2000);
    Desktop().Settle();
    PressInTurn({"Store"});
    const DbStakeOutPointResultAccessorC oResult(ODM::FindLastPoint(QAF::GetMeasJob()));
    EXPECT_NEAR(oResult.GetStakeDiffEast(), -0.5, 1e-3);
    EXPECT_NEAR(oResult.GetStakeDiffNorth(), 0.0, 1e-3);
}

/// Close to the peg the map shows pole and peg in its middle: from 0.2 m east and 0.3 m north of P2 at (1010, 2000)
/// the view is centred on (1010.1, 2000.15).
TEST_F(StakeCaller, NearThePegTheMapCentresBetweenPoleAndPeg)
{
    struct MapShownC : TPS::TpsStakeoutControllerC {
        using TpsStakeoutControllerC::TpsStakeoutControllerC;
        QAF::MapDialogC& GetMap() const { return GetMapDialog(); }
    };
    StakeoutModelC& oModel = Prepare<MapShownC>({});
    oModel.SetValue(Keys::POINT_SELECT, StringC("P2"));
    const auto& oController = dynamic_cast<const MapShownC&>(*m_poController);
    SDI::SimulatedSiteC::Instance().SetPole(1010.2, 2000.3, 10);
    Run();
    PressInTurn({"Distance"});
    const GMP::ExtentC oView = oController.GetMap().GetViewExtents();
    EXPECT_NEAR((oView.oMin.dX + oView.oMax.dX) / 2.0, 1010.1, 1e-3);
    EXPECT_NEAR((oView.oMin.dY + oView.oMax.dY) / 2.0, 2000.15, 1e-3);
}

TEST_F(StakeCaller, TheBullsEyeTestLeavesThePoleOut)
{
    Prepare<TPS::TpsStakeoutControllerC>({});
    const StakeoutControllerC& oController = *m_poController;
    Run();
    const auto& oFrame = *oController.GetDialog<StakeoutDialogC>(StakeoutControllerC::DLG_STAKEOUT);
    auto& oPage = dynamic_cast<StakePageDialogC&>(*oFrame.GetPage(0));
    oPage.ToggleAutoRefresh();
    UTL::EventQueueC::Advance(500);
    EXPECT_NEAR(oPage.GetBullsEyeCtrl().GetDifferences().dPlanDistance, 2.0 * std::sin(0.05), 1e-9);
    oPage.ToggleAutoRefresh();
    EXPECT_TRUE(IsUndefined(oPage.GetBullsEyeCtrl().GetDifferences().dPlanDistance));
}

TEST_F(StakeCaller, AStartRequestSkipsJobSelectionAndOnlyLoadedSensorsGetAController)
{
    const TpsFactoryC oFactory;
    // A selection of several points begins with its first.
    QAF::StartRequestC::Current().aoEntries = {{m_oP2.GetUniqueId()}, {m_oP3.GetUniqueId()}};
    GUI::StartApplication(std::make_unique<StakeoutNoDtmApplC>());
    Desktop().Settle();
    EXPECT_EQ(Line("Point ID").strValue, "P2");
    EXPECT_EQ(GUI::GetActiveApplication()->GetController(StakeoutApplC::CTL_Palmviro), nullptr);
    EXPECT_TRUE(QAF::StartRequestC::Current().aoEntries.empty());
}

TEST_F(StakeCaller, AnUnloadedSensorLeavesNoFactory)
{
    TpsFactoryC{};
    EXPECT_EQ(ControllerFactoryContainerC::Instance().GetFactory(SDI::MS_Tps), nullptr);
    GUI::StartApplication(std::make_unique<StakeoutNoDtmApplC>());
    Desktop().Settle();
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
}

} // namespace
} // namespace STO
