#include "CVT_CoordinateSystem.hpp"
#include "KVX_GpsRoadConfig.hpp"
#include "KVX_GpsRoadModel.hpp"
#include "KVX_MeasController.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Measure/KVX_RoadTabbedDialog.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "ODM_Transaction.hpp"
#include "RoadFixture.hpp"
#include "SDI_Receiver.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "Shell/KVX_Application.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_EventQueue.hpp"

namespace KVX {
namespace {

/// Takes every position to lie a metre further east and 0.2 lower, as a target correction does, unless told otherwise.
class CorrectingMethodC : public StringlineSetoutMethodC {
public:
    CorrectingMethodC() : StringlineSetoutMethodC(SO_StakeStringline) {}

    bool CorrectPosition(const GMP::Point3DC& /*oMeasured*/, GMP::CoordC& oCorrection) override
    {
        oCorrection = m_oCorrection;
        return true;
    }

    GMP::CoordC m_oCorrection{1.0, 0.0, -0.2};
};

class CorrectingConfigC : public GpsRoadConfigC {
public:
    CorrectingConfigC() { m_oMethods.AddSetoutMethod(std::make_unique<CorrectingMethodC>()); }
    SetoutMethodContainerC* GetSetoutMethodContainer() override { return &m_oMethods; }

private:
    SetoutMethodContainerC m_oMethods;
};

/// The measuring screen of the receiver, on R at chainage 150, with a method that corrects every position.
class GnssStoreTest : public RoadFixtureC {
protected:
    GnssStoreTest()
    {
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
        ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
        ConfigContainerC::Instance()->AddConfig(std::make_unique<CorrectingConfigC>());
        ActiveConfig().GetJobConfig()->SetJobName("Road");
        EXPECT_TRUE(ActiveConfig().GetJobConfig()->Open());
        ModelManagerC::Instance()->RemoveModel(MODEL_Road);
        ModelManagerC::Instance()->AddModel(new GpsRoadModelC, MODEL_Road);
        Begin(SO_StakeStringline);
        Select("R", LINE_Mid);
        Stake(150);
        m_poScreen = &Start<MeasControllerC>();
    }

    ~GnssStoreTest() override { Desktop().Shutdown(); }

    void Occupy(double dEast, double dNorth, double dHeight) const
    {
        SDI::SimulatedSiteC::Instance().SetPole(dEast, dNorth, dHeight);
        UTL::EventQueueC::Advance(100);
        ASSERT_TRUE(m_poScreen->AdvanceOccupation());
        UTL::EventQueueC::Advance(1000);
        ASSERT_TRUE(m_poScreen->AdvanceOccupation());
    }

    MeasControllerC* m_poScreen = nullptr;
};

// Polar guidance with a receiver has no instrument to turn: the lines give the direction and the distance.
TEST_F(GnssStoreTest, PolarDeltaLinesNameADirectionAndADistance)
{
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_nStakeModeType, STAKE_Polar);
    DelValOneComboLineC oFirst;
    DelValTwoComboLineC oSecond;
    oFirst.Refresh();
    oSecond.Refresh();
    EXPECT_EQ(oFirst.GetLabel(), "Direction");
    EXPECT_EQ(oSecond.GetLabel(), "Distance");
}

// With a receiver the page key goes back from the first page to the last and times nothing on the way.
TEST_F(GnssStoreTest, GoingBackAPageTimesNoStakeComputation)
{
    TakeMessages();
    dynamic_cast<RoadTabbedDialogC&>(*m_poScreen->GetTabbedDialog()).PreviousPage();
    EXPECT_EQ(m_poScreen->GetActivePage(), m_poScreen->GetPageCount() - 1);
    EXPECT_TRUE(TakeMessages().empty());
}

// The map marks the receiver's position with the receiver's target, not the total station's reflector.
TEST_F(GnssStoreTest, TheMapMarksThePositionWithTheReceiversTarget)
{
    m_poScreen->SetActivePage(m_poScreen->GetTabbedDialog()->GetPageIndex(DLG_MeasMap));
    Occupy(1032.0, 2038.0, 51.0);
    std::vector<RSC::PictureT> aePictures;
    for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
        for (const GUI::ShapeC& oShape : oCtrl.oDrawing.oCanvas.GetShapes())
            if (oShape.eKind == GUI::ShapeC::SK_Picture)
                aePictures.push_back(oShape.ePicture);
    EXPECT_EQ(std::ranges::count(aePictures, RSC::PIC_GnssTarget), 1);
    EXPECT_EQ(std::ranges::count(aePictures, RSC::PIC_Reflector), 0);
}

TEST_F(GnssStoreTest, TheCorrectedPositionIsStoredAndTheMeasuredOneKept)
{
    Occupy(1032.0, 2038.0, 51.0);
    const SDI::PositionC oMeasured = m_poScreen->GetSurveyModel()->GetPosition();

    ODM::FailWrites(1);
    EXPECT_FALSE(m_poScreen->RunStore());
    ODM::FailWrites(0);
    EXPECT_EQ(m_poScreen->GetSurveyModel()->GetPosition(), oMeasured);
    EXPECT_TRUE(ActiveRoadModel()->IsFollowingSurveyModel());

    ASSERT_TRUE(m_poScreen->RunStore());
    const ODM::PointRefC oStored = m_poScreen->GetMeasResult().GetStoredPoint();
    EXPECT_EQ(oStored.GetPosition().eDatum, SDI::DT_Wgs84);
    EXPECT_NEAR(oStored.GetGridPosition().dEast, 1033.0, 1e-6);
    EXPECT_NEAR(oStored.GetGridPosition().dNorth, 2038.0, 1e-6);
    EXPECT_NEAR(oStored.GetGridPosition().GetHeight(), 50.8, 1e-6);
    // The correction moves the position, not how well it was measured.
    EXPECT_GT(oMeasured.oQuality.Get3D(), 0.0);
    EXPECT_EQ(oStored.GetPosition().oQuality, oMeasured.oQuality);
    EXPECT_NE(oMeasured.eSubclass, SDI::SC_None);
    EXPECT_EQ(oStored.GetPosition().eSubclass, oMeasured.eSubclass);
    EXPECT_EQ(m_poScreen->GetSurveyModel()->GetPosition(), oMeasured);
}

// A receiver that gives grid positions has the corrected point stored on the grid as it stands, not taken to WGS84.
TEST_F(GnssStoreTest, ACorrectedGridPositionIsStoredOnTheGrid)
{
    Occupy(1032.0, 2038.0, 51.0);
    SDI::PositionC oGrid = SDI::PositionC::FromEastNorth(1032.0, 2038.0, 51.0);
    oGrid.eSubclass = m_poScreen->GetSurveyModel()->GetPosition().eSubclass;
    m_poScreen->GetSurveyModel()->SetPosition(oGrid);

    ASSERT_TRUE(m_poScreen->RunStore());
    const ODM::PointRefC oStored = m_poScreen->GetMeasResult().GetStoredPoint();
    EXPECT_TRUE(oStored.GetPosition().IsGrid());
    EXPECT_NEAR(oStored.GetPosition().dEast, 1033.0, 1e-9);
    EXPECT_NEAR(oStored.GetPosition().dNorth, 2038.0, 1e-9);
    EXPECT_NEAR(oStored.GetPosition().GetHeight(), 50.8, 1e-9);
}

// Moved far out of its zone of UTM, the corrected position has no WGS84 form: the point is not stored, the surveyor is
// told why, and the receiver's own position stays on the screen.
TEST_F(GnssStoreTest, ACorrectedPositionThatCannotBeConvertedIsNotStored)
{
    QAF::GetMeasJob().SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    // Square to the road, so that the place still lies beside the line.
    constexpr double OUT = 2.0e7;
    dynamic_cast<CorrectingMethodC&>(*ActiveMethod()).m_oCorrection = {0.8 * OUT, -0.6 * OUT, 0.0};
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_dWorkingCorridor, 2.0 * OUT);
    Occupy(1032.0, 2038.0, 51.0);
    const SDI::PositionC oMeasured = m_poScreen->GetSurveyModel()->GetPosition();
    const std::size_t nPoints = ODM::CountPoints(QAF::GetMeasJob());

    EXPECT_FALSE(m_poScreen->RunStore());
    EXPECT_EQ(m_strLastMessage,
              "The corrected position cannot be converted to WGS84, so the point has not been stored.");
    EXPECT_EQ(ODM::CountPoints(QAF::GetMeasJob()), nPoints);
    EXPECT_EQ(m_poScreen->GetSurveyModel()->GetPosition(), oMeasured);
    EXPECT_TRUE(ActiveRoadModel()->IsFollowingSurveyModel());
}

// The antenna raised by 0.25 after the occupation: the ground lies that much lower than the corrected position.
TEST_F(GnssStoreTest, TheCorrectedPositionFollowsAnAntennaHeightChangedAfterTheOccupation)
{
    Occupy(1032.0, 2038.0, 51.0);
    SDI::AntennaHeightC oAntenna = SDI::Receiver()->GetAntenna();
    oAntenna.dHeight += 0.25;
    SDI::Receiver()->SetAntenna(oAntenna);

    ASSERT_TRUE(m_poScreen->RunStore());
    const ODM::PointRefC oStored = m_poScreen->GetMeasResult().GetStoredPoint();
    EXPECT_NEAR(oStored.GetGridPosition().dEast, 1033.0, 1e-6);
    EXPECT_NEAR(oStored.GetGridPosition().dNorth, 2038.0, 1e-6);
    EXPECT_NEAR(oStored.GetGridPosition().GetHeight(), 50.55, 1e-6);
}

// The reference station is the receiver's base; without one the place asked for stays as the caller had it.
TEST_F(GnssStoreTest, TheReferencePositionIsTheBaseWhileTheReceiverHasOne)
{
    const GMP::Point3DC oGiven(1.0, 2.0, 3.0);
    GMP::Point3DC oPosition = oGiven;
    ASSERT_TRUE(ActiveRoadModel()->GetCurrentPosition(oPosition));
    const SDI::SimulatedSiteC::PointC oStation = SDI::SimulatedSiteC::Instance().GetStation();
    EXPECT_NEAR(oPosition.GetX(), oStation.dEast, 1e-6);
    EXPECT_NEAR(oPosition.GetY(), oStation.dNorth, 1e-6);

    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_NoFix);
    oPosition = oGiven;
    EXPECT_FALSE(ActiveRoadModel()->GetCurrentPosition(oPosition));
    EXPECT_EQ(oPosition, oGiven);
    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_None);
}

using GnssStartTest = RoadFixtureC;

// Started from another application, the receiver's road leaves the choice of terrain model to the definition.
TEST_F(GnssStartTest, AStartFromAnotherApplicationPicksNoTerrainModel)
{
    SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
    ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
    ConfigContainerC::Instance()->AddConfig(std::make_unique<GpsRoadConfigC>());
    ModelManagerC::Instance()->RemoveModel(MODEL_Road);
    RequestSlopeOverFormation();
    GUI::StartApplication(std::make_unique<RoadApplicationC>());
    Desktop().Settle();
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Define manual slope");
    EXPECT_EQ(ActiveWizard().GetDTMCount(), 0u);
    Desktop().Shutdown();
}

} // namespace
} // namespace KVX
