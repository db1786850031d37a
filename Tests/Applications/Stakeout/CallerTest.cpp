// The stakeout as other applications use it, and with sensor libraries missing.
#include "AppBaseFixture.hpp"
#include "Model/STO_Records.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "STO_Application.hpp"
#include "STO_ControllerFactory.hpp"
#include "STO_GpsStakeoutController.hpp"
#include "STO_TpsStakeoutController.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace STO {
namespace {

using TpsFactoryC =
    SensorControllerFactoryC<SDI::MS_Tps, TPS::TpsConfigModelC, TPS::TpsConfigControllerC, TPS::TpsStakeoutControllerC>;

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
        AddPoint("P3", 1015, 2000);
    }

    /// The model, to preset before `Run`.
    template <class ControllerT>
    StakeoutModelC& Prepare(std::initializer_list<const char*> aszFlags)
    {
        m_poController = std::make_unique<ControllerT>();
        m_poKeptModel = m_poController->GetModel();
        for (const char* szFlag : aszFlags)
            m_poController->GetStakeModel().SetValue(szFlag, true);
        return m_poController->GetStakeModel();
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

    static std::string GetKeyLabel(int nPosition) { return Desktop().BuildScreen().oKeys[nPosition].strLabel; }

    ODM::PointRefC m_oP2;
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
    PressInTurn({"Measure", "Stop", "Store"});
    EXPECT_EQ(m_nExitCode, 1001);
    EXPECT_TRUE(oModel.IsSet(Keys::POINT_STORED));
    EXPECT_TRUE(m_oP2.GetFlags() & ODM::PF_Staked);
}

TEST_F(StakeCaller, TotalStationStakesAGivenPositionUnderAGivenId)
{
    StakeoutModelC& oModel = Prepare<TPS::TpsStakeoutControllerC>(
        {Keys::STORE_CLOSE, Keys::MANUAL_STAKE, Keys::STAKE_POS, Keys::INDIVIDUAL_PREFIX});
    oModel.SetValue(Keys::STAKE_POS_EAST, 1010.5);
    oModel.SetValue(Keys::STAKE_POS_NORTH, 2000.0);
    oModel.SetValue(Keys::STAKE_POS_SYSTEM, SDI::SK_Grid);
    oModel.SetValue(Keys::MANUAL_POINT_ID, StringC("Peg"));
    oModel.GetConfigModel().Set(&SettingsC::eStorePtIDMethod, ID_Prefix);
    Run();
    PressInTurn({"Page", "Page", "Distance", "Store"});
    EXPECT_EQ(m_nExitCode, 1004);
    const DbStakeOutPointResultAccessorC oResult(ODM::FindLastPoint(QAF::GetMeasJob()));
    EXPECT_EQ(oResult.GetDesignPtID(), "STK_Peg");
    EXPECT_NEAR(oResult.GetStakeDiffEast(), 0.5, 1e-6);
    EXPECT_EQ(oResult.GetDesignPoint().GetClass(), ODM::PC_Control);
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
    QAF::StartRequestC::Current().aoEntries = {{m_oP2.GetUniqueId()}};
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
