/*
 * Runs the road application on the test desktop the way another program would start it, and checks
 * which screen opens and what it shows. A test usually fills the shared start request through
 * Request, starts the application with StartStaking, then presses keys and reads the screen by its
 * title and lines. The request has to be in place before the start, and a run uses it up. Where a
 * request gives no place, the chainage comes from the fixed position of StationModelC, so that
 * expected values such as 132 are the same in each run.
 */
#include "GMP_TerrainModel.hpp"
#include "RoadFixture.hpp"
#include "Shell/KVX_RoadApplicationBase.hpp"
#include "Shell/KVX_RoadConfig.hpp"
#include "Start/QAF_Start.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {
namespace {

/// The road's screens, with an empty one for measuring.
class ScreensConfigC : public RoadConfigC {
public:
    // Measuring is replaced by a dialog with nothing but a title, so a test can tell that it was
    // reached without running it.
    std::unique_ptr<GUI::ControllerC> CreateMeasController() override
    {
        auto poController = std::make_unique<GUI::ControllerC>();
        poController->MakeDialog(0, "Measuring");
        return poController;
    }
};

// Stands for a station set up at a known place. Its position falls on chainage 132 of the
// centreline, the value that the tests expect wherever no other chainage was given.
class StationModelC : public TestRoadModelC {
public:
    bool GetCurrentPosition(GMP::Point3DC& oPosition) const override
    {
        oPosition = {1000, 2040, 50};
        return true;
    }
};

class ApplicationTest : public RoadFixtureC {
protected:
    ApplicationTest()
    {
        // The model manager refuses an id that is taken, so the fixture's road model must leave
        // its slot before an application can bring its own. The old configuration is likewise
        // destroyed before the one with the empty measuring screen is added.
        ModelManagerC::Instance()->RemoveModel(MODEL_Road);
        ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
        ConfigContainerC::Instance()->AddConfig(std::make_unique<ScreensConfigC>());
    }

    // This runs before the fixture's own destructor, so applications that a test left open end
    // while the fixture's members still exist.
    ~ApplicationTest() override { Desktop().Shutdown(); }

    // Builds a request for one line. A line of the road job is entered as alignment and brings
    // that job along as the alignment job; a line of another job is entered as data, without an
    // alignment job. The whole request is assigned anew, which resets fields not named here, so a
    // test sets a layer name, a position or a terrain model after this call.
    void Request(char cCode, const ODM::FeatureRefC& oLine, const ODM::DbDatabaseC& oJob)
    {
        const bool bRoad = oJob.GetInfo().IsSameJob(m_oRoadJob.GetInfo());
        const auto eType = bRoad ? QAF::StartRequestC::JT_Alignment : QAF::StartRequestC::JT_Data;
        QAF::StartRequestC::Current() = {.cCode = cCode,
                                         .aoEntries = {{oLine.GetUniqueId(), oJob, eType}},
                                         .bHasAlignmentJob = bRoad,
                                         .oAlignmentJob = bRoad ? oJob : ODM::DbDatabaseC()};
    }

    static void StartStaking()
    {
        GUI::StartApplication(std::make_unique<RoadApplicationBaseC>(false, new StationModelC));
        Desktop().Settle();
    }

    static std::string Title() { return Desktop().BuildScreen().strTitle; }
};

TEST_F(ApplicationTest, AStartCodeOpensMeasuringAndBackLeadsThroughAllScreens)
{
    Request(START_StakeStringline, AddParallel("Kerb", 5, 0), m_oRoadJob);
    StartStaking();
    EXPECT_EQ(Title(), "Measuring");
    EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_Mid), FindLine("Kerb"));
    // The request carries no chainage: 132 comes from the position of the station.
    EXPECT_NEAR(ActiveSetoutModel()->GetChainage(MVI_DefSta).GetDbl(), 132, 1e-6);

    // The screens that the start code jumped over are still there on the way back, in reverse
    // order.
    for (const char* szTitle : {"Define stringline", "Choose method", "Stake road"}) {
        Back();
        EXPECT_EQ(Title(), szTitle);
    }
    Back();
    EXPECT_EQ(ActiveRoadModel(), nullptr) << "a second start needs the id";
}

TEST_F(ApplicationTest, AStartRequestServesOneRunOnly)
{
    Request(START_StakeManualSlope, m_oCentreline, m_oRoadJob);
    StartStaking();
    ASSERT_EQ(Title(), "Define manual slope");
    // The answer must be waiting before Quit is pressed, as the question comes up while that key
    // is handled.
    m_astrAnswers = {"Yes"};
    Press("Quit");
    ASSERT_EQ(Desktop().GetApplicationCount(), 0);
    // No new request is made here. The first run used up the old one, so this start opens at the
    // choice of jobs and not at the slope.
    StartStaking();
    EXPECT_EQ(Title(), "Stake road");
}

TEST_F(ApplicationTest, OverAnotherApplicationTheJobsInUseAreFixedOnlyAtTheFirstVisit)
{
    // Another application runs beneath, as when the road is started from within it: its jobs are in use.
    QAF::DefaultExecuteTesterC oTester;
    ASSERT_TRUE(QAF::RunApplication(
        [] {
            auto poBeneath = std::make_unique<GUI::ControllerC>();
            poBeneath->MakeDialog(0, "Beneath");
            return std::make_unique<GUI::SingleControllerAppC>(std::move(poBeneath));
        },
        oTester, 1));
    ASSERT_TRUE(QAF::RunApplication([] { return std::make_unique<RoadApplicationBaseC>(false, new StationModelC); },
                                    oTester, 10051));
    Desktop().Settle();
    Send({.eKind = GUI::InputC::IK_SetChoice, .nHandle = Line("Use a data job").nHandle, .nIndex = 1});
    // The line is looked up at each call, so the access read is that of the screen shown now, also
    // after leaving and coming back.
    const auto fnAccess = [](const char* szLine) { return Line(szLine).eAccess; };
    EXPECT_NE(fnAccess("Measurement job"), GUI::ScreenControlC::CA_Editable);
    EXPECT_NE(fnAccess("Data job"), GUI::ScreenControlC::CA_Editable);
    EXPECT_EQ(fnAccess("Road job"), GUI::ScreenControlC::CA_Editable);

    // Back from the method menu, the surveyor may choose again.
    Press("Continue");
    ASSERT_EQ(Title(), "Choose method");
    Back();
    EXPECT_EQ(fnAccess("Measurement job"), GUI::ScreenControlC::CA_Editable);
    EXPECT_EQ(fnAccess("Data job"), GUI::ScreenControlC::CA_Editable);
}

TEST_F(ApplicationTest, AStartCodeDefinesASlopeOnALineOfTheDataJob)
{
    // Hedge is added first so that taking just any line of the data job would show. Fence starts
    // at chainage 120, so the station at 132 is 12 along it; on Hedge, which starts at 100, it
    // would be 32.
    AddFeature(QAF::GetDataJob(), "Hedge", Through({At(100, -20, 0), At(300, -20, 0)}));
    const ODM::FeatureRefC oFence = AddFeature(QAF::GetDataJob(), "Fence", Through({At(120, -10, 0), At(300, -10, 0)}));
    Request(START_StakeLocalSlope, oFence, QAF::GetDataJob());
    StartStaking();
    EXPECT_EQ(Title(), "Define local slope");
    EXPECT_EQ(Line("Hinge line").strValue, "Fence");
    EXPECT_EQ(Line("Chainage on the line").strValue, "12.000");

    // Back at the jobs, the ticks are those of the request, not those stored from the last visit.
    while (Title() != "Stake road" && Desktop().GetApplicationCount() > 0)
        Back();
    // The request held one data entry and neither an alignment nor a terrain job, so only the data
    // job is ticked. The loop above also stops when no application is left, so a missing screen
    // fails the test instead of hanging it.
    EXPECT_FALSE(Line("Use a road job").bChecked);
    EXPECT_TRUE(Line("Use a data job").bChecked);
    EXPECT_FALSE(Line("Use a DTM job").bChecked);
}

TEST_F(ApplicationTest, ARequestToViewOpensAtItsLineAndPlaceAndEndsWithThatScreen)
{
    Request(START_ViewEditData, AddParallel("Kerb", 5, 0), m_oRoadJob);
    // Both fields are set after Request, which would otherwise reset them. The position is that of
    // the station, hence chainage 132 again.
    QAF::StartRequestC::Current().strLayerName = "Top";
    QAF::StartRequestC::Current().oPosition = SDI::PositionC::FromEastNorth(1000, 2040);
    StartStaking();
    Press("View");
    EXPECT_EQ(Title(), "View at chainage 132.000");
    EXPECT_EQ(Line("Line").strValue, "Kerb");
    // One step leaves the view and the next ends the application: a request to view has no job or
    // method screens beneath it.
    Back();
    Back();
    EXPECT_EQ(Desktop().GetApplicationCount(), 0);
}

TEST_F(ApplicationTest, AJobWithoutLayersCanBeNeitherViewedNorEdited)
{
    m_oLayer.Delete();
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(
        std::make_unique<ViewEditDataControllerC>(m_oRoadJob.GetInfo()), CTL_ID_EDIT_VIEW_DATA));
    Desktop().Settle();
    for (const char* szKey : {"View", "Edit"}) {
        // Cleared for each key, so that Edit cannot pass on the message that View left behind.
        m_strLastMessage.clear();
        Press(szKey);
        EXPECT_TRUE(StringC(m_strLastMessage).Contains("no layers"));
        EXPECT_EQ(Title(), "View and edit data");
    }
}

TEST_F(ApplicationTest, ATaskWhoseLineIsGoneIsNotLoaded)
{
    const ODM::FeatureRefC oKerb = AddParallel("Kerb", 5, 0);
    Request(START_StakeManualSlope, oKerb, m_oRoadJob);
    StartStaking();
    Press("Save");
    Press("OK");
    oKerb.Delete();
    // The wizard still holds the layer as read before the deletion. It is reset and reads the
    // layer again, so that the saved task refers to a line that it can no longer find.
    ActiveWizard().Reset(ObjectWizardModelC::RESET_JobPart);
    ActiveWizard().GetLayerFromDb();
    Press("Load");
    Press("OK");
    EXPECT_TRUE(StringC(m_strLastMessage).Contains("cannot be loaded"));
    EXPECT_EQ(Title(), "Tasks");
}

TEST_F(ApplicationTest, ARoadJobWithoutLayersIsRefusedAtTheMethodMenu)
{
    constexpr int MSG_NO_LAYERS = 6753;
    m_oLayer.Delete();
    StartStaking();
    Press("Continue");
    // The first Continue leaves the choice of jobs; this one is refused, and the method menu
    // stays.
    Press("Continue");
    EXPECT_EQ(TakeMessages(), std::vector{MSG_NO_LAYERS});
    EXPECT_EQ(Title(), "Choose method");
    EXPECT_TRUE(TakeAssertions().empty()) << "a first visit finds no stored method, which is no fault";
}

TEST_F(ApplicationTest, ABadStartRequestEndsTheApplication)
{
    // Two ways to be wrong: a code that is not known, and a known code without the line that it
    // needs. Either way the application ends and reports one assertion.
    for (const bool bUnknownCode : {true, false}) {
        Request(bUnknownCode ? '?' : char{START_StakeStringline}, m_oCentreline, m_oRoadJob);
        if (!bUnknownCode)
            QAF::StartRequestC::Current().aoEntries.clear();
        StartStaking();
        EXPECT_EQ(Desktop().GetApplicationCount(), 0);
        EXPECT_EQ(TakeAssertions().size(), 1u);
    }
}

TEST_F(ApplicationTest, AStartRequestChoosesTheTerrainModelThatItNamesTheLastOfTwoNamesakes)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
    // The terrain job has to be set before its database can be fetched from the system information
    // below.
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
    const ODM::DbDatabaseC oTerrainJob =
        QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
    for (const double dHeight : {48.0, 46.5, 45.25}) {
        const auto spSurface = GMP::MakeCounted<GMP::TerrainModelC>();
        spSurface->AddTriangle({{1000, 2000, dHeight}, {1200, 2000, dHeight}, {1000, 2200, dHeight}});
        AddFeature(oTerrainJob, dHeight == 48.0 ? "Ground" : "Formation", spSurface, ODM::FR_TerrainModel);
    }
    Request(START_StakeManualSlope, m_oCentreline, m_oRoadJob);
    QAF::StartRequestC::Current().bHasDtmJob = true;
    QAF::StartRequestC::Current().strDtmName = "Formation";
    StartStaking();
    EXPECT_EQ(Title(), "Define manual slope");
    EXPECT_TRUE(JobSelectionInfoC::Instance()->GetUseDTMJob());
    EXPECT_EQ(ActiveWizard().GetDTMCount(), 3u);
    // The surfaces are listed in the order added: Ground at 0, the Formation of height 46.5 at 1
    // and that of 45.25 at 2. The name fits two of them and the later one wins.
    EXPECT_EQ(ActiveWizard().GetSelectedDTMIndex(), 2u);
}

TEST_F(ApplicationTest, TheDefinitionFollowsTheChainageToStake)
{
    Request(START_StakeManualSlope, m_oCentreline, m_oRoadJob);
    StartStaking();
    // Replaces the 132 proposed from the station. Staking at 170 then moves the definition along,
    // so going back shows 170 and not the 150 typed here.
    Set("Chainage", "150");
    Press("Continue");
    EXPECT_NEAR(ActiveSetoutModel()->GetChainage(MVI_DefSta).GetDbl(), 150, 1e-6);
    Stake(170);
    Back();
    EXPECT_EQ(Line("Chainage").strValue, "170.000");
}

} // namespace
} // namespace KVX
