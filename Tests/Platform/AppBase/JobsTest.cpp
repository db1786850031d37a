#include "AppBaseFixture.hpp"
#include "CPI_File.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_FileChooser.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Feature.hpp"
#include "SDI_Conversion.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "TST_Journal.hpp"
#include "UTL_Format.hpp"
#include "UTL_Units.hpp"

#include <gmock/gmock.h>

namespace {

using JobsTest = AppBaseFixtureC;
using SystemC = QAF::AppSystemInfoC;

/// The first cells of the list's rows, and the selected row's, after them.
std::vector<std::string> ListedJobs()
{
    const GUI::ScreenListC oList = GUI::DesktopC::Instance().BuildScreen().oControls.front().oList;
    std::vector<std::string> astrNames;
    for (const GUI::ScreenRowC& oRow : oList.fnFetchRows(0, oList.nCount))
        astrNames.push_back(oRow.oCells.front());
    astrNames.push_back(oList.nSelected < 0 ? "" : astrNames[oList.nSelected]);
    return astrNames;
}

std::size_t CountPoints()
{
    return ODM::SelectPoints(QAF::GetMeasJob()).GetCount();
}

TEST_F(JobsTest, ANewJobIsChosenFromTheHomeMenuAndRemembered)
{
    StartCommand(QAF::CMD_JOBS);
    Press("New");
    Press("Store");
    Set("Name", "default");
    Press("Store");
    EXPECT_EQ(TakeMessages(), (std::vector{66, 65}));
    Set("Name", "Site");
    Set("Device", "USB");
    Press("Store");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Jobs (USB)");
    Press("OK");

    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Site");
    EXPECT_EQ(QAF::GetDataJob(), QAF::GetMeasJob());
    EXPECT_EQ(CVT::GetActiveSystem(), CVT::CoordinateSystemC::PlainLocal());
}

TEST_F(JobsTest, WithoutItsCardTheDefaultJobStandsInUntilItIsBack)
{
    SystemC::Instance()->SetDatabase(AddJob("Site", CPI::MD_Card), SystemC::JM_MeasJob);
    m_oPlatform.reset();
    ASSERT_TRUE(CPI::RenameFile(m_oData.GetPath("Card"), m_oData.GetPath("Pocket")));
    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Default");

    ASSERT_TRUE(CPI::RenameFile(m_oData.GetPath("Pocket"), m_oData.GetPath("Card")));
    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Site");
}

TEST_F(JobsTest, AnUnreadableJobIsRefusedAndTheCurrentOneStays)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("Broken");
    ASSERT_TRUE(CPI::WriteFile(oInfo.strPath, std::string(4096, 'x')));
    EXPECT_FALSE(SystemC::Instance()->SetDatabase(oInfo, SystemC::JM_MeasJob));
    EXPECT_EQ(SystemC::Instance()->GetJobState(SystemC::JM_MeasJob), SystemC::JS_Unreadable);
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Default");
}

// A card holds what others wrote: a journal beside a job there that names the measurement job as the file to delete
// after it has been played deletes nothing when the card is shown, and the job is listed as one that cannot be read.
TEST_F(JobsTest, AJournalOnACardThatNamesAnotherFileDeletesNothing)
{
    const ODM::DbDatabaseInfoC oSite = AddJob("Site");
    SystemC::Instance()->SetDatabase(oSite, SystemC::JM_MeasJob);
    AddPoint("P1", 1000, 2000);
    const ODM::DbDatabaseInfoC oForeign = AddJob("Foreign", CPI::MD_Card);
    ASSERT_TRUE(CPI::WriteFile(oForeign.strPath + "-journal", TST::MakeJournal(oSite.strPath.Utf8())));
    StartCommand(QAF::CMD_JOBS);
    Press("Card");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Jobs (Card)");
    EXPECT_EQ(ListedJobs(), (std::vector<std::string>{"Foreign (cannot be opened)", "Foreign (cannot be opened)"}));
    EXPECT_TRUE(CPI::FileExists(oSite.strPath));
    EXPECT_EQ(CountPoints(), 1U);
    Press("OK");
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_THAT(m_strLastMessage, testing::HasSubstr("names another file"));

    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Site");
    EXPECT_EQ(CountPoints(), 1U);
}

TEST_F(JobsTest, OnlyYesDeletesAJobAndNeverTheMeasurementJob)
{
    SystemC::Instance()->SetDatabase(AddJob("Other"), SystemC::JM_DataJob);
    StartCommand(QAF::CMD_JOBS);
    Press("Delete");
    SelectRow(1);
    Press("Delete");
    EXPECT_EQ(TakeMessages(), (std::vector{0, 67}));
    EXPECT_EQ(QAF::ListJobs(CPI::MD_Local, ODM::DbJobC::JSK_Survey).size(), 2U);

    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_EQ(QAF::ListJobs(CPI::MD_Local, ODM::DbJobC::JSK_Survey).size(), 1U);
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Default");
}

/// A device whose folder is gone is passed over, and a job that names it is looked for on the default one.
TEST_F(JobsTest, ADeviceThatIsNotThereIsPassedOver)
{
    EXPECT_EQ(SystemC::GetNextDevice(CPI::MD_Card), CPI::MD_SD);
    ASSERT_TRUE(CPI::RenameFile(m_oData.GetPath("SD"), m_oData.GetPath("Pocket")));
    EXPECT_EQ(SystemC::GetNextDevice(CPI::MD_Card), CPI::MD_USB);
    EXPECT_EQ(SystemC::GetNextDevice(CPI::MD_USB), CPI::MD_Local);
    EXPECT_EQ(SystemC::GetAvailableDevice(CPI::MD_SD), CPI::MD_Local);
    EXPECT_EQ(SystemC::GetAvailableDevice(CPI::MD_USB), CPI::MD_USB);
}

TEST_F(JobsTest, AStockLineActivatesItsChoiceAndAPlainOneDoesNot)
{
    AddJob("Design");
    AddJob("A1", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
    AddJob("A2", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
    GUI::DialogC& oPage = StartPage();
    QAF::AddStockLine(oPage, QAF::SMC_TYP_DataJob);
    const auto& oRoad = oPage.Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_RoadJob);

    Set("Data job", "Design");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Design");
    Open("Data job");
    SelectRow(0);
    Back();
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Design");
    Open("Data job");
    SelectRow(0);
    Press("OK");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Default");

    Set("Road job", "A2");
    EXPECT_EQ(oRoad.GetBox().GetJobName(), "A2");
    EXPECT_FALSE(SystemC::Instance()->GetJobDatabase(SystemC::JM_RoadJob));
}

/// Until a data job of its own is chosen, the data job is the measurement job, and its line follows that one's changes.
TEST_F(JobsTest, TheDataJobLineFollowsTheMeasurementJobUntilOneIsChosen)
{
    AddJob("Site");
    AddJob("Design");
    ASSERT_TRUE(CPI::WriteFile(AddJob("Broken").strPath, std::string(4096, 'x')));
    GUI::DialogC& oPage = StartPage();
    QAF::AddStockLine(oPage, QAF::SMC_TYP_MeasJob);
    const GUI::ComboLineCtrlC& oData = QAF::AddStockLine(oPage, QAF::SMC_TYP_DataJob);
    EXPECT_EQ(oData.GetString(), "Default");

    Set("Measurement job", "Site");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Site");
    EXPECT_EQ(oData.GetString(), "Site");

    // A job that cannot be opened is refused, and the line goes back to the job in use.
    Set("Data job", "Broken (cannot be opened)");
    EXPECT_EQ(m_strLastMessage, "The job Broken cannot be opened.");
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(oData.GetString(), "Site");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Site");

    Set("Data job", "Design");
    Set("Measurement job", "Default");
    EXPECT_EQ(oData.GetString(), "Design");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Design");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});

    // Each kind's choice is remembered, with its device.
    ASSERT_TRUE(SystemC::Instance()->SetDatabase(AddJob("T1", CPI::MD_Card, ODM::DbJobC::JSK_Corvane_Tunnel),
                                                 SystemC::JM_TunnelJob));
    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Default");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Design");
    EXPECT_EQ(SystemC::Instance()->GetJobInfo(SystemC::JM_TunnelJob).strName, "T1");
    EXPECT_EQ(SystemC::Instance()->GetJobDevice(SystemC::JM_TunnelJob), CPI::MD_Card);
}

/// A stock line shows the job of its kind as it is changed elsewhere, and once that job is deleted, none or the
/// measurement job in its place.
TEST_F(JobsTest, AStockLineFollowsItsJobChangedOrDeletedElsewhere)
{
    using ODM::DbJobC;
    const ODM::DbDatabaseInfoC oGround = AddJob("Ground", CPI::MD_Local, DbJobC::JSK_Terrain);
    AddJob("Hill", CPI::MD_Local, DbJobC::JSK_Terrain);
    const ODM::DbDatabaseInfoC oDesign = AddJob("Design");
    GUI::DialogC& oPage = StartPage();
    const GUI::ComboLineCtrlC& oDtm = QAF::AddStockLine(oPage, QAF::SMC_TYP_DtmJob);
    const GUI::ComboLineCtrlC& oData = QAF::AddStockLine(oPage, QAF::SMC_TYP_DataJob);
    ASSERT_TRUE(SystemC::Instance()->SetDatabase(oGround, SystemC::JM_DtmJob));
    ASSERT_TRUE(SystemC::Instance()->SetDatabase(oDesign, SystemC::JM_DataJob));
    EXPECT_EQ(oDtm.GetString(), "Ground");
    EXPECT_EQ(oData.GetString(), "Design");

    SystemC::Instance()->DeleteJob(oGround);
    SystemC::Instance()->DeleteJob(oDesign);
    EXPECT_EQ(oDtm.GetString(), "<None>");
    EXPECT_EQ(oData.GetString(), "Default");
    EXPECT_EQ(QAF::GetDataJob().GetName(), "Default");
}

/// A road job's description has two lines of its own; edited under its own name, the job is stored, not refused.
TEST_F(JobsTest, ARoadJobKeepsItsTwoDescriptionLinesWhenEdited)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("A1", CPI::MD_Local, ODM::DbJobC::JSK_Corvane_Road);
    StartPage().Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_RoadJob);
    Open("Road job");
    Press("Edit");
    Set("Description", "Bypass north");
    Set("Description, line 2", "km 2 to 5");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    EXPECT_EQ(ODM::DbDatabaseC(oInfo).GetInfo().strDescription, "Bypass north\nkm 2 to 5");

    Press("Edit");
    EXPECT_EQ(Line("Description").strValue, "Bypass north");
    EXPECT_EQ(Line("Description, line 2").strValue, "km 2 to 5");
}

/// A list's rows give each job's description on one line; the none row has nothing beside it.
TEST_F(JobsTest, AJobListGivesEachDescriptionOnOneLine)
{
    ODM::DbJobC oJob;
    oJob.strName = "Ground";
    oJob.eSubKind = ODM::DbJobC::JSK_Terrain;
    oJob.strDescription = " Before\nexcavation ";
    QAF::CreateJob(CPI::MD_Local, oJob);
    QAF::AddStockLine(StartPage(), QAF::SMC_TYP_DtmJob);
    Open("DTM job");
    const GUI::ScreenListC oList = Desktop().BuildScreen().oControls.front().oList;
    const std::vector<GUI::ScreenRowC> aoRows = oList.fnFetchRows(0, oList.nCount);
    ASSERT_EQ(aoRows.size(), 2U);
    EXPECT_EQ(aoRows[0].oCells, (std::vector<std::string>{"<None>", "", ""}));
    EXPECT_EQ(aoRows[1].oCells.front(), "Ground");
    EXPECT_EQ(aoRows[1].oCells.at(1), "Before excavation");
}

/// A line's list opens on the device of the job in use; a job made there is of the line's kind, on the list's device,
/// with what the line proposes for a new job.
TEST_F(JobsTest, ANewJobFromALineIsOfItsKindOnTheDeviceShown)
{
    using ODM::DbJobC;
    ASSERT_TRUE(
        SystemC::Instance()->SetDatabase(AddJob("A1", CPI::MD_Card, DbJobC::JSK_Corvane_Road), SystemC::JM_RoadJob));
    auto& oLine = StartPage().Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_RoadJob);
    DbJobC oDefaults;
    oDefaults.strName = "Bypass";
    oDefaults.strCreator = "JS";
    oLine.GetBox().SetNewJobDefaults(oDefaults);
    Open("Road job");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Road jobs (Card)");
    Press("SD");
    // Where there is no job, OK takes none and the list stays.
    Press("OK");
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Road jobs (SD)");
    EXPECT_EQ(SystemC::Instance()->GetJobInfo(SystemC::JM_RoadJob).strName, "A1");
    Press("New");
    EXPECT_EQ(Line("Name").strValue, "Bypass");
    EXPECT_EQ(Line("Creator").strValue, "JS");
    EXPECT_EQ(Line("Device").strValue, "SD");
    Press("Store");
    const ODM::DbDatabaseInfoC oMade = QAF::FindJob(CPI::MD_SD, DbJobC::JSK_Corvane_Road, "Bypass");
    ASSERT_FALSE(oMade.IsEmpty());
    EXPECT_EQ(oMade.strCreator, "JS");
    EXPECT_EQ(ListedJobs().back(), "Bypass");
    EXPECT_TRUE(QAF::FindJob(CPI::MD_SD, DbJobC::JSK_Survey, "Bypass").IsEmpty());
}

/// A survey or terrain job's description is one line; a road job's, kept in one piece, is split after the first
/// line's length.
TEST_F(JobsTest, AJobIsEditedWithItsCreatorAndItsDescriptionInItsOwnLines)
{
    ODM::DbJobC oJob;
    oJob.strName = "Pit";
    oJob.strDescription = "North bench\nlevel 3";
    oJob.strCreator = "JS";
    const ODM::DbDatabaseInfoC oPit = QAF::CreateJob(CPI::MD_Local, oJob);
    oJob.eSubKind = ODM::DbJobC::JSK_Terrain;
    QAF::CreateJob(CPI::MD_Local, oJob);
    oJob.strName = "A1";
    oJob.eSubKind = ODM::DbJobC::JSK_Corvane_Road;
    oJob.strDescription = "0123456789abcdefgh";
    const ODM::DbDatabaseInfoC oRoad = QAF::CreateJob(CPI::MD_Local, oJob);

    StartCommand(QAF::CMD_JOBS);
    SelectRow(1);
    Press("Edit");
    EXPECT_EQ(Line("Description").strValue, "North bench level 3");
    EXPECT_EQ(Line("Creator").strValue, "JS");
    EXPECT_EQ(Line("Device").eAccess, GUI::ScreenControlC::CA_ReadOnly);
    Set("Name", " Pit2 ");
    Set("Creator", "AB");
    Press("Store");
    const ODM::DbDatabaseInfoC oStored = ODM::DbDatabaseC(oPit).GetInfo();
    EXPECT_EQ(oStored.strName, "Pit2");
    EXPECT_EQ(oStored.strCreator, "AB");
    EXPECT_EQ(oStored.strDescription, "North bench level 3");
    Desktop().Shutdown();

    QAF::AddStockLine(StartPage(), QAF::SMC_TYP_DtmJob);
    Open("DTM job");
    SelectRow(1);
    Press("Edit");
    EXPECT_EQ(Line("Description").strValue, "North bench level 3");
    Desktop().Shutdown();

    StartPage().Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_RoadJob);
    Open("Road job");
    Press("Edit");
    EXPECT_EQ(Line("Description").strValue, "0123456789abcdef");
    EXPECT_EQ(Line("Description, line 2").strValue, "gh");
    Press("Store");
    EXPECT_EQ(ODM::DbDatabaseC(oRoad).GetInfo().strDescription, "0123456789abcdef\ngh");
}

/// What an import proposes as the new job's name, and what it refuses: names are unique for each kind, ignoring case.
TEST_F(JobsTest, ANewJobNameIsNumberedPastThoseTakenWithinSixteenCharacters)
{
    using ODM::DbJobC;
    AddJob("site");
    AddJob("Site2");
    AddJob("Bypass", CPI::MD_Local, DbJobC::JSK_Corvane_Road);
    AddJob("Northern_Quarry1");
    AddJob("Cardonly", CPI::MD_Card);
    const struct {
        const char* szStem;
        DbJobC::SubKindT eSubKind;
        const char* szProposed;
    } aoCases[] = {{"Site", DbJobC::JSK_Survey, "Site3"},
                   {"  Pit  ", DbJobC::JSK_Survey, "Pit"},
                   {"Bypass", DbJobC::JSK_Survey, "Bypass"},
                   {"Bypass", DbJobC::JSK_Corvane_Road, "Bypass2"},
                   {"Cardonly", DbJobC::JSK_Survey, "Cardonly"},
                   {"Northern_Quarry1", DbJobC::JSK_Survey, "Northern_Quarry2"},
                   {"Northern_Quarry12", DbJobC::JSK_Survey, "Northern_Quarry2"}};
    for (const auto& oCase : aoCases)
        EXPECT_EQ(QAF::ProposeNewJobName(oCase.szStem, CPI::MD_Local, oCase.eSubKind), oCase.szProposed)
            << oCase.szStem;

    EXPECT_TRUE(QAF::CheckNewJobName("Pit", CPI::MD_Local, DbJobC::JSK_Survey, "Job"));
    EXPECT_TRUE(QAF::CheckNewJobName("Bypass", CPI::MD_Local, DbJobC::JSK_Survey, "Job"));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_FALSE(QAF::CheckNewJobName(" SITE ", CPI::MD_Local, DbJobC::JSK_Survey, "Job"));
    EXPECT_EQ(m_strLastMessage, "Local already has a job called \"SITE\". Choose another name.");
    EXPECT_FALSE(QAF::CheckNewJobName("Cardonly", CPI::MD_Card, DbJobC::JSK_Survey, "Job"));
    EXPECT_FALSE(QAF::CheckNewJobName("a/b", CPI::MD_Local, DbJobC::JSK_Survey, "Job"));
    EXPECT_EQ(TakeMessages(), (std::vector{65, 65, 66}));
}

/// Where an export may go, and how a message names a place: within the data directory from its top, else whole.
TEST_F(JobsTest, ExportFoldersAndThePlacesThatMessagesName)
{
    const ODM::DbDatabaseInfoC oJob = AddJob("Pit", CPI::MD_Card);
    const StringC strData = CPI::Sensor()->GetDataDirectory();
    EXPECT_EQ(QAF::GetExportFolder(QAF::EF_Job, CPI::MD_Card, oJob), CPI::JoinPath(strData, "Card/Job/Pit.files"));
    EXPECT_EQ(QAF::GetExportFolder(QAF::EF_Root, CPI::MD_Card, oJob), CPI::JoinPath(strData, "Card"));
    EXPECT_EQ(QAF::GetExportFolder(QAF::EF_Data, CPI::MD_Card, oJob), CPI::JoinPath(strData, "Card/Data"));
    EXPECT_EQ(QAF::DescribeFilePlace(CPI::JoinPath(strData, "Card/Data/a.xml")), "Card/Data/a.xml");
    EXPECT_EQ(QAF::DescribeFilePlace(strData), strData);
    EXPECT_EQ(QAF::DescribeFilePlace("/elsewhere/a.xml"), "/elsewhere/a.xml");

    using ODM::DbJobC;
    EXPECT_EQ(SystemC::GetJobMode(DbJobC::JSK_Survey), SystemC::JM_DataJob);
    EXPECT_EQ(SystemC::GetJobMode(DbJobC::JSK_Terrain), SystemC::JM_DtmJob);
    EXPECT_EQ(SystemC::GetJobMode(DbJobC::JSK_Corvane_Rail), SystemC::JM_RailJob);
    EXPECT_EQ(SystemC::GetJobMode(DbJobC::JSK_Corvane_Tunnel), SystemC::JM_TunnelJob);
}

/// A damaged job at the start is named with its damage; Copy out makes a sound job of it beside it. One that cannot be
/// opened at all is named with where new points go meanwhile.
TEST_F(JobsTest, AMeasurementJobDamagedOrUnreadableAtTheStartIsNamed)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("North_Quarry_Pit");
    SystemC::Instance()->SetDatabase(oInfo, SystemC::JM_MeasJob);
    for (int nPoint = 0; nPoint < 200; ++nPoint)
        AddPoint(StringC("P") + StringC(std::to_string(nPoint).c_str()), nPoint, 2.0 * nPoint);
    EXPECT_EQ(SystemC::Instance()->DescribeStartProblem(), "");
    m_oPlatform.reset();
    const std::string strWhole = CPI::ReadFile(oInfo.strPath).value();
    ASSERT_TRUE(CPI::WriteFile(oInfo.strPath, strWhole.substr(0, strWhole.size() - 100)));
    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "North_Quarry_Pit");
    EXPECT_EQ(SystemC::Instance()->DescribeStartProblem(), "The job North_Quarry_Pit is damaged (its end has been cut "
                                                           "off). It is open for reading only: Copy out in the list "
                                                           "of jobs makes a new job of what can still be read.");

    StartCommand(QAF::CMD_JOBS);
    EXPECT_EQ(ListedJobs(),
              (std::vector<std::string>{"Default", "North_Quarry_Pit (damaged)", "North_Quarry_Pit (damaged)"}));
    Press("Copy out");
    EXPECT_THAT(m_strLastMessage,
                testing::EndsWith(" rows of North_Quarry_Pit were copied into the new job North_Quarr copy."));
    EXPECT_EQ(ListedJobs(), (std::vector<std::string>{"Default", "North_Quarr copy", "North_Quarry_Pit (damaged)",
                                                      "North_Quarr copy"}));
    const ODM::DbDatabaseInfoC oCopy = QAF::FindJob(CPI::MD_Local, ODM::DbJobC::JSK_Survey, "North_Quarr copy");
    ASSERT_FALSE(oCopy.IsEmpty());
    EXPECT_EQ(oCopy.strDamage, "");
    EXPECT_EQ(ODM::FindPoint(ODM::DbDatabaseC(oCopy), "P0").GetPosition().dNorth, 0.0);

    m_oPlatform.reset();
    ASSERT_TRUE(CPI::WriteFile(oInfo.strPath, std::string(4096, 'x')));
    Restart();
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Default");
    EXPECT_THAT(SystemC::Instance()->DescribeStartProblem().Utf8(),
                testing::EndsWith("\nIts file stays on the device, marked in the list of jobs. Until you choose a job "
                                  "there, new points go into Default."));
}

/// A job that could not be stored is told of, and its screen stays with what was typed; an edit likewise.
TEST_F(JobsTest, AJobThatCannotBeStoredKeepsItsScreen)
{
    // Store fails on every write: one message is shown.
    const auto fnStoreFailing = [this] {
        ODM::FailWrites(100);
        Press("Store");
        ODM::FailWrites(0);
        EXPECT_EQ(TakeMessages().size(), 1U);
    };
    StartCommand(QAF::CMD_JOBS);
    Press("New");
    Set("Name", "Quarry");
    fnStoreFailing();
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "New job");
    EXPECT_EQ(Line("Name").strValue, "Quarry");
    EXPECT_TRUE(QAF::FindJob(CPI::MD_Local, ODM::DbJobC::JSK_Survey, "Quarry").IsEmpty());
    Press("Store");
    EXPECT_FALSE(QAF::FindJob(CPI::MD_Local, ODM::DbJobC::JSK_Survey, "Quarry").IsEmpty());

    Press("Edit");
    Set("Description", "North face");
    fnStoreFailing();
    EXPECT_EQ(Line("Description").strValue, "North face");
    Back();
}

/// A damaged job chosen in the list is taken, for reading, with a warning that names its damage; Copy out is offered
/// for it alone.
TEST_F(JobsTest, ADamagedJobChosenIsTakenWithAWarning)
{
    const ODM::DbDatabaseInfoC oInfo = AddJob("Pit");
    {
        const ODM::DbDatabaseC oPit(oInfo);
        for (int nPoint = 0; nPoint < 200; ++nPoint)
            oPit.Add(ODM::DbPointC{.strName = UTL::Format("P%d", nPoint),
                                   .oPosition = SDI::PositionC::FromEastNorth(nPoint, 0.0, 1.0)});
    }
    m_oPlatform.reset();
    const std::string strWhole = CPI::ReadFile(oInfo.strPath).value();
    ASSERT_TRUE(CPI::WriteFile(oInfo.strPath, strWhole.substr(0, strWhole.size() - 100)));
    m_oPlatform.emplace();

    const auto fnOffersCopy = [] {
        return std::ranges::any_of(Desktop().BuildScreen().oKeys,
                                   [](const GUI::ScreenKeyC& oKey) { return oKey.strLabel == "Copy out"; });
    };
    StartCommand(QAF::CMD_JOBS);
    EXPECT_EQ(ListedJobs().back(), "Default");
    EXPECT_FALSE(fnOffersCopy());
    SelectRow(1);
    EXPECT_TRUE(fnOffersCopy());
    Press("OK");
    EXPECT_EQ(m_strLastMessage, "The job Pit is damaged (its end has been cut off). It is open for reading only: Copy "
                                "out in the list of jobs makes a new job of what can still be read.");
    EXPECT_EQ(QAF::GetMeasJob().GetName(), "Pit");
}

TEST_F(JobsTest, TheDtmLineAsksForOneOfSeveralSurfaces)
{
    const ODM::DbDatabaseC oJob(AddJob("Ground", CPI::MD_Local, ODM::DbJobC::JSK_Terrain));
    for (const char* szName : {"Before", "After"}) {
        ODM::DbFeatureC oSurface;
        oSurface.strName = szName;
        oSurface.eRole = ODM::FR_TerrainModel;
        oJob.Add(oSurface);
    }
    const GUI::ComboLineCtrlC& oLine = QAF::AddStockLine(StartPage(), QAF::SMC_TYP_DtmJob);
    EXPECT_EQ(oLine.GetString(), "<None>");

    Open("DTM job");
    SelectRow(1);
    Press("OK");
    SelectRow(1);
    Press("OK");
    EXPECT_EQ(oLine.GetString(), "Ground");
    EXPECT_EQ(SystemC::Instance()->GetDtmName(), "After");
    // Asked again, the surface in use is the one offered.
    Open("DTM job");
    Press("OK");
    Press("OK");
    EXPECT_EQ(SystemC::Instance()->GetDtmName(), "After");

    // The surface and whether it is shown are remembered with the job.
    SystemC::Instance()->SetDtmDisplayed(true);
    Restart();
    EXPECT_EQ(SystemC::Instance()->GetDtmName(), "After");
    EXPECT_TRUE(SystemC::Instance()->IsDtmDisplayed());
    SystemC::Instance()->SetDtmDisplayed(false);
    Restart();
    EXPECT_FALSE(SystemC::Instance()->IsDtmDisplayed());

    const GUI::ComboLineCtrlC& oAgain = QAF::AddStockLine(StartPage(), QAF::SMC_TYP_DtmJob);
    EXPECT_EQ(oAgain.GetString(), "Ground");
    Set("DTM job", "<None>");
    EXPECT_FALSE(SystemC::Instance()->GetCurrentDtm());
    Restart();
    EXPECT_FALSE(SystemC::Instance()->GetJobDatabase(SystemC::JM_DtmJob));
}

TEST_F(JobsTest, AKeyedProjectionBecomesTheActiveSystem)
{
    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    Set("Coordinate system", "Transverse Mercator");
    Set("Name", "Site grid");
    // West of Greenwich and south of the equator: both below zero.
    Set("Central meridian", "-9");
    Set("Latitude of origin", "-48");
    Set("Scale factor", "0.9996");
    Set("False easting", "5000");
    Set("False northing", "7000");
    Press("OK");
    const CVT::CoordinateSystemC oKeyed = QAF::GetMeasJob().GetCoordinateSystem();
    EXPECT_EQ(oKeyed.strName, "Site grid");
    ASSERT_TRUE(oKeyed.oProjection);
    EXPECT_EQ(oKeyed.oProjection->dScale, 0.9996);
    EXPECT_EQ(oKeyed.oProjection->dFalseEast, 5000.0);
    EXPECT_EQ(oKeyed.oProjection->dFalseNorth, 7000.0);

    const SDI::PositionC oOrigin =
        SDI::ToGrid(SDI::PositionC::FromGeodetic(UTL::DegreesToRadians(-48), UTL::DegreesToRadians(-9), 0.0));
    EXPECT_NEAR(oOrigin.dEast, 5000.0, 1e-4);
    EXPECT_NEAR(oOrigin.dNorth, 7000.0, 1e-4);
    // Opened again, it shows what it keeps, in degrees.
    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    EXPECT_EQ(Line("Central meridian").strValue, "-9.00000000");
    EXPECT_EQ(Line("Latitude of origin").strValue, "-48.00000000");
    EXPECT_EQ(Line("Scale factor").strValue, "0.999600000");
    EXPECT_EQ(Line("False northing").strValue, "7000.000");
    Back();

    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    Set("Coordinate system", "UTM");
    ODM::FailWrites();
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector{7777});
    EXPECT_EQ(CVT::GetActiveSystem().strName, "Site grid");
    Press("OK");
    EXPECT_EQ(CVT::GetActiveSystem().strName, "UTM 32N");
}

/// UTM zones run from 1 to 60, both ends taken, the next beyond them refused.
TEST_F(JobsTest, AUtmZoneIsTakenFromOneToSixty)
{
    for (const int nZone : {1, 60}) {
        StartCommand(QAF::CMD_COORDINATE_SYSTEM);
        Set("Coordinate system", "UTM");
        Set("Zone", std::to_string(nZone));
        Press("OK");
        EXPECT_EQ(TakeMessages(), std::vector<int>{}) << nZone;
        EXPECT_EQ(QAF::GetMeasJob().GetCoordinateSystem(), CVT::CoordinateSystemC::Utm(nZone, CVT::HS_North));
    }
    for (const char* szZone : {"0", "61"}) {
        StartCommand(QAF::CMD_COORDINATE_SYSTEM);
        Set("Zone", szZone);
        EXPECT_EQ(TakeMessages().size(), 1U) << szZone;
        Back();
    }
    EXPECT_EQ(QAF::GetMeasJob().GetCoordinateSystem(), CVT::CoordinateSystemC::Utm(60, CVT::HS_North));
}

/// A system that the screen cannot key in is offered under its own name and kept on OK, unasked; once another is
/// chosen, it is no longer offered.
TEST_F(JobsTest, ASystemOfAnotherKindIsKeptUntilAnotherIsChosen)
{
    CVT::CoordinateSystemC oLambert = CVT::CoordinateSystemC::Utm(31, CVT::HS_North);
    oLambert.strName = "Lambert 93";
    oLambert.oProjection->eKind = CVT::PK_Lambert;
    oLambert.oProjection->dPhi1 = UTL::DegreesToRadians(44);
    oLambert.oProjection->dPhi2 = UTL::DegreesToRadians(49);
    QAF::GetMeasJob().SetCoordinateSystem(oLambert);
    ODM::DbPointC oGnss;
    oGnss.strName = "G1";
    oGnss.oPosition = SDI::PositionC::FromGeodetic(UTL::DegreesToRadians(46), UTL::DegreesToRadians(3), 400.0);
    QAF::GetMeasJob().Add(oGnss);

    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    EXPECT_EQ(Line("Coordinate system").strValue, "Lambert 93");
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    EXPECT_EQ(QAF::GetMeasJob().GetCoordinateSystem(), oLambert);

    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    Set("Coordinate system", "Local grid");
    m_astrAnswers = {"Yes"};
    Press("OK");
    EXPECT_EQ(TakeMessages().size(), 1U);
    EXPECT_EQ(QAF::GetMeasJob().GetCoordinateSystem(), CVT::CoordinateSystemC::PlainLocal());
    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    EXPECT_EQ(std::ranges::count(Line("Coordinate system").oChoices, "Lambert 93"), 0);
    Back();
}

/// A transverse Mercator is kept to the last bit of its radians on OK, unasked, though the screen shows its angles in
/// degrees, rounded to eight decimals: only a line the surveyor changed is taken back.
TEST_F(JobsTest, AStoredProjectionIsKeptUnroundedOnOk)
{
    CVT::CoordinateSystemC oSite;
    oSite.strName = "Site grid";
    oSite.eType = CVT::CST_Named;
    oSite.eKind = CVT::CSK_Classic;
    oSite.oEllipsoid = CVT::EllipsoidC::Wgs84();
    oSite.oProjection = CVT::ProjectionC{.strName = "Site grid",
                                         .eKind = CVT::PK_TransverseMercator,
                                         .dFalseEast = 600000.0,
                                         .dLambda0 = 0.049,
                                         .dPhi0 = -0.1,
                                         .dScale = 0.9999};
    QAF::GetMeasJob().SetCoordinateSystem(oSite);
    ODM::DbPointC oGnss;
    oGnss.strName = "G1";
    oGnss.oPosition = SDI::PositionC::FromGeodetic(0.8, 0.05, 400.0);
    QAF::GetMeasJob().Add(oGnss);

    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    EXPECT_EQ(Line("Coordinate system").strValue, "Transverse Mercator");
    // 0.049 rad is 8.82 / pi degrees.
    EXPECT_EQ(Line("Central meridian").strValue, "2.80749320");
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    EXPECT_EQ(QAF::GetMeasJob().GetCoordinateSystem(), oSite);
}

/// Only GNSS points that the job still holds make a change of system ask first.
TEST_F(JobsTest, GnssPointsAllDeletedLetTheSystemChangeUnasked)
{
    ODM::DbPointC oGnss;
    oGnss.strName = "G1";
    oGnss.oPosition = SDI::PositionC::FromGeodetic(UTL::DegreesToRadians(47), UTL::DegreesToRadians(9), 400.0);
    QAF::GetMeasJob().Add(oGnss).SetFlags(ODM::PF_Deleted);
    StartCommand(QAF::CMD_COORDINATE_SYSTEM);
    Set("Coordinate system", "UTM");
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    const auto oStored = QAF::GetMeasJob().GetCoordinateSystem();
    ASSERT_TRUE(oStored.oProjection);
    EXPECT_EQ(oStored.oProjection->eKind, CVT::PK_Utm);
}

/// Files of one kind on each device in turn; only OK changes the choice, and a name chosen is looked for on the next.
TEST_F(JobsTest, AFileIsChosenOnAnyDeviceAndBackPutsTheFormerChoiceBack)
{
    const auto fnData = [](CPI::DeviceT eDevice, const char* szName) {
        return CPI::JoinPath(CPI::Sensor()->GetPath(eDevice, CPI::ftUserAscii), szName);
    };
    ASSERT_TRUE(CPI::WriteFile(fnData(CPI::MD_Local, "a.xml"), std::string(1500, 'a')));
    ASSERT_TRUE(CPI::WriteFile(fnData(CPI::MD_Local, "B.XML"), "b"));
    ASSERT_TRUE(CPI::WriteFile(fnData(CPI::MD_Local, "c.txt"), "c"));
    ASSERT_TRUE(CPI::WriteFile(fnData(CPI::MD_Card, "b.xml"), "b"));
    using LineC = QAF::FileChooserLineC;
    auto& oLine = StartPage().Add<LineC>(GUI::NO_ID, "File", CPI::MD_Local,
                                         LineC::FC_NoneRow | LineC::FC_AllDevices | LineC::FC_Delete);
    oLine.SetFilter("Designs", "*.xml");
    EXPECT_EQ(oLine.GetFullPath(), "");

    using NamesT = std::vector<std::string>;
    Open("File");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Designs (Local)");
    SelectRow(2);
    EXPECT_EQ(ListedJobs(), (NamesT{"<None>", "a.xml", "B.XML", "B.XML"}));
    Press("Card");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Designs (Card)");
    EXPECT_EQ(ListedJobs(), (NamesT{"<None>", "b.xml", "b.xml"}));
    Press("OK");
    EXPECT_EQ(oLine.GetDevice(), CPI::MD_Card);
    EXPECT_EQ(oLine.GetFullPath(), fnData(CPI::MD_Card, "b.xml"));

    Open("File");
    Press("SD");
    EXPECT_EQ(ListedJobs(), (NamesT{"<None>", "<None>"}));
    Back();
    EXPECT_EQ(oLine.GetDevice(), CPI::MD_Card);
    EXPECT_EQ(oLine.GetFullPath(), fnData(CPI::MD_Card, "b.xml"));

    Open("File");
    Press("SD");
    Press("USB");
    Press("Local");
    EXPECT_EQ(ListedJobs().back(), "B.XML");
    SelectRow(1);
    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_FALSE(CPI::FileExists(fnData(CPI::MD_Local, "a.xml")));
    EXPECT_TRUE(CPI::FileExists(fnData(CPI::MD_Local, "B.XML")));
    EXPECT_EQ(ListedJobs().at(1), "B.XML");
    EXPECT_EQ(ListedJobs().size(), 3U);
    SelectRow(1);
    Press("OK");
    EXPECT_EQ(oLine.GetFullPath(), fnData(CPI::MD_Local, "B.XML"));
    oLine.SetVisible(false);
    EXPECT_EQ(oLine.GetFullPath(), "");

    // Without a none row, the line shows the first file of its kind before its table is opened.
    ASSERT_TRUE(CPI::WriteFile(fnData(CPI::MD_Local, "0.txt"), "0"));
    auto& oPlain = StartPage().Add<LineC>(GUI::NO_ID, "Design", CPI::MD_Local, LineC::FC_Plain);
    oPlain.SetFilter("Designs", "*.xml");
    EXPECT_EQ(oPlain.GetFullPath(), fnData(CPI::MD_Local, "B.XML"));
    // Its table keeps to its device and offers no deleting.
    Open("Design");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Designs");
    EXPECT_TRUE(std::ranges::none_of(Desktop().BuildScreen().oKeys, [](const GUI::ScreenKeyC& oKey) {
        return oKey.strLabel == "Card" || oKey.strLabel == "Delete";
    }));
    Back();
}

/// Only files that one of the masks matches, folders never, each named as the line was told; its path is the file's.
TEST_F(JobsTest, AFileLineListsWhatItsMasksMatchUnderTheNamingChosen)
{
    const StringC strFolder = CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii);
    for (const char* szName : {"a.xml", "B.DXF", "c.txt"})
        ASSERT_TRUE(CPI::WriteFile(CPI::JoinPath(strFolder, szName), "x"));
    ASSERT_TRUE(CPI::CreateFolder(CPI::JoinPath(strFolder, "d.xml")));
    GUI::DialogC& oPage = StartPage();
    auto& oPlain = oPage.Add<QAF::FileComboLineC>(GUI::NO_ID, "Plain", QAF::FileComboLineC::FN_WithoutExtension);
    auto& oWhole = oPage.Add<QAF::FileComboLineC>(GUI::NO_ID, "Whole");
    oPlain.ListFiles(CPI::MD_Card, {"*.xml", "*.dxf"});
    oWhole.ListFiles(CPI::MD_Card, {"*.dxf"});
    EXPECT_EQ(Line("Plain").oChoices, (std::vector<std::string>{"a", "B"}));
    EXPECT_EQ(Line("Whole").oChoices, (std::vector<std::string>{"B.DXF"}));
    Set("Plain", "B");
    EXPECT_EQ(oPlain.GetPath(), CPI::JoinPath(strFolder, "B.DXF"));
    oWhole.ListFiles(CPI::MD_Card, {"*.las"});
    EXPECT_EQ(oWhole.GetPath(), "");
}

/// A file that is not there is written unasked; one that is there only if the surveyor says so.
TEST_F(JobsTest, AFileIsReplacedOnlyWhenTheSurveyorSaysSo)
{
    const StringC strPath = CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii), "out.csv");
    EXPECT_TRUE(QAF::MayReplaceFile(strPath));
    EXPECT_TRUE(TakeMessages().empty());
    ASSERT_TRUE(CPI::WriteFile(strPath, "x"));
    m_astrAnswers = {"No"};
    EXPECT_FALSE(QAF::MayReplaceFile(strPath));
    EXPECT_EQ(m_strLastMessage, "The file \"out.csv\" already exists on Card. Replace it?");
    m_astrAnswers = {"Yes"};
    EXPECT_TRUE(QAF::MayReplaceFile(strPath));
    EXPECT_EQ(TakeMessages(), (std::vector{1060, 1060}));
}

/// The summary of an import offers its log as often as the surveyor asks, then the answer counts.
TEST_F(JobsTest, AnImportsLogIsShownEachTimeItIsAskedFor)
{
    std::vector<StringC> astrShown;
    CPI::Sensor()->SetFileViewer([&](const StringC& strPath) { astrShown.push_back(strPath); });
    m_astrAnswers = {"Log", "Log", "No"};
    EXPECT_FALSE(QAF::AskForAnotherImport("12 points", 1100, "/x/import.log"));
    EXPECT_EQ(astrShown, (std::vector<StringC>{"/x/import.log", "/x/import.log"}));
    m_astrAnswers = {"Yes"};
    EXPECT_TRUE(QAF::AskForAnotherImport("12 points", 1100));
    EXPECT_EQ(m_strLastMessage, "12 points\nImport another file?");
}

/// A helper opens the job of the use it is given, or one by name, kind and device, and tells its name and system.
TEST_F(JobsTest, AJobHelperOpensTheJobOfItsUse)
{
    using ODM::DbJobC;
    const ODM::DbDatabaseInfoC oDesign = AddJob("Design", CPI::MD_Card);
    ODM::DbDatabaseC(oDesign).SetCoordinateSystem(CVT::CoordinateSystemC::Utm(33, CVT::HS_South));
    AddJob("Design", CPI::MD_Card, DbJobC::JSK_Corvane_Road);
    ASSERT_TRUE(SystemC::Instance()->SetDatabase(oDesign, SystemC::JM_DataJob));

    QAF::JobHelperC oJob(QAF::JobHelperC::JUT_DataJob);
    EXPECT_EQ(oJob.GetJobName(), "Design");
    EXPECT_EQ(oJob.GetDevice(), CPI::MD_Card);
    EXPECT_EQ(oJob.GetCoordSystemName(), "UTM 33S");
    EXPECT_TRUE(oJob.Open(QAF::JobHelperC::JUT_MeasJob));
    EXPECT_EQ(oJob.GetJobName(), "Default");
    EXPECT_EQ(oJob.GetCoordSystemName(), "Local grid");
    EXPECT_FALSE(oJob.Open(QAF::JobHelperC::JUT_Undefined));
    EXPECT_EQ(oJob.GetJobName(), "");

    EXPECT_TRUE(oJob.Open("design", CPI::MD_Card, DbJobC::JSK_Corvane_Road));
    EXPECT_EQ(oJob.GetInfo().eSubKind, DbJobC::JSK_Corvane_Road);
    EXPECT_FALSE(oJob.Open("Design", CPI::MD_Local));
    EXPECT_FALSE(oJob.IsOpen());
}

TEST_F(JobsTest, AFailedInnerWriteFailsTheWholeWithOneMessage)
{
    const auto fnStore = [](int nInnerMessage) {
        return QAF::WriteToJob([&] {
            AddPoint("P", 1, 2);
            ODM::FailWrites();
            QAF::WriteToJob([] { AddPoint("Q", 3, 4); }, nInnerMessage);
        });
    };
    EXPECT_FALSE(fnStore(QAF::MSG_DatabaseError));
    EXPECT_EQ(TakeMessages(), std::vector{7777});
    EXPECT_EQ(CountPoints(), 0U);

    EXPECT_FALSE(QAF::WriteToJob([] { return AddPoint("P", 1, 2).IsNull(); }));
    EXPECT_EQ(CountPoints(), 0U);

    EXPECT_TRUE(fnStore(QAF::MSG_Silent));
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(CountPoints(), 1U);

    // A read that fails within a write fails the write too; alone, it is shown as a read.
    EXPECT_FALSE(QAF::WriteToJob([] {
        AddPoint("R", 5, 6);
        ODM::FailReads();
        QAF::ReadFromJob([] { ODM::FindPoint(QAF::GetMeasJob(), "P"); });
    }));
    EXPECT_EQ(TakeMessages(), std::vector{7777});
    EXPECT_EQ(CountPoints(), 1U);
    ODM::FailReads();
    EXPECT_FALSE(QAF::ReadFromJob([] { ODM::FindPoint(QAF::GetMeasJob(), "P"); }));
    EXPECT_EQ(TakeMessages(), std::vector{9997});
}

} // namespace
