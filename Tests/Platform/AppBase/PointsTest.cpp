#include "AppBaseFixture.hpp"
#include "GMP_Curves.hpp"
#include "GUI_Config.hpp"
#include "Map/QAF_MapSettings.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Survey.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"
#include "Points/QAF_DMFilterController.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "Points/QAF_PositionLines.hpp"
#include "SDI_SimulatedSite.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Clock.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"

#include <cmath>
#include <numeric>
#include <random>

namespace {

using PointsTest = AppBaseFixtureC;
using SettingC = QAF::DMPointFilterSettingC;

StringC JoinIds(const ODM::SelectionC<ODM::PointRefC>& oPoints)
{
    StringC strIds;
    for (const ODM::PointRefC oPoint : oPoints)
        strIds += oPoint.GetName();
    return strIds;
}

ODM::PointRefC Find(const StringC& strId)
{
    return ODM::FindPoint(QAF::GetMeasJob(), strId);
}

TEST(IncrementIdTest, TheLastRunOfDigitsCountsUp)
{
    const std::pair<const char*, const char*> aoCases[] = {
        {"Scan0009", "Scan0010"},
        {"A99", "A100"},
        {"9", "10"},
        {"1-19a", "1-20a"},
        {"Bäume", "Bäume1"},
        {"ABCDEFGHIJKLMNO9", ""},
        // Of the longest length an id may have, 16 characters, still.
        {"ABCDEFGHIJKLMN9", "ABCDEFGHIJKLMN10"}};
    for (const auto& [szId, szNext] : aoCases)
        EXPECT_EQ(QAF::IncrementId(szId), szNext);
}

TEST_F(PointsTest, IdsRunOnFromTheOneStoredAndSkipThoseTaken)
{
    QAF::MapSettingsC oMap = QAF::MapSettingsC::Load();
    oMap.bShowCodes = true;
    oMap.Store();
    const UTL::RefPtrC<QAF::PointIdModelC> poModel = new QAF::PointIdModelC;
    QAF::IdGeneratorC oGenerator(QAF::IdGeneratorC::IK_TpsPoints, poModel.get());
    oGenerator.Refresh();
    EXPECT_EQ(poModel->GetPointId(), "TPS0001");

    AddPoint("p11", 0, 0);
    poModel->EnterPointId("P10");
    oGenerator.Refresh();
    oGenerator.GenerateNextPointIdAfterStore();
    EXPECT_EQ(poModel->GetPointId(), "P12");

    oGenerator.ToggleIndividual();
    poModel->EnterPointId("Mast");
    oGenerator.GenerateNextPointIdAfterStore();
    EXPECT_EQ(poModel->GetPointId(), "P12");
    EXPECT_FALSE(oGenerator.IsIndividual());
    EXPECT_EQ(QAF::IdGeneratorC(QAF::IdGeneratorC::IK_TpsPoints).GetNextPointId(), "P12");
    EXPECT_EQ(QAF::IdGeneratorC(QAF::IdGeneratorC::IK_AuxiliaryPoints).GetNextPointId(), "Aux0001");

    // For another job, the ids that job holds are skipped, not those of the measurement job.
    const ODM::DbDatabaseC oControl(AddJob("Control"));
    for (const char* szTaken : {"P11", "P12"}) {
        ODM::DbPointC oTaken;
        oTaken.strName = szTaken;
        oTaken.oPosition = SDI::PositionC::FromEastNorth(0.0, 0.0, 10.0);
        oControl.Add(oTaken);
    }
    EXPECT_EQ(QAF::IdGeneratorC(QAF::IdGeneratorC::IK_TpsPoints, nullptr, oControl).GetNextPointId(), "P13");

    // Lines skip the ids of lines, and a point of the next id takes none from them.
    QAF::GetMeasJob().Add(ODM::DbFeatureC{{"Line0001"}, GMP::MakeCounted<GMP::Polyline3DC>()});
    AddPoint("Line0002", 0, 0);
    EXPECT_EQ(QAF::IdGeneratorC(QAF::IdGeneratorC::IK_Lines).GetNextPointId(), "Line0002");

    // An id that the application has given stays when the screen comes back; a proposal gives way to the next.
    oGenerator.SetMode(QAF::IdGeneratorC::GM_Manual);
    poModel->SetPointId("Given");
    oGenerator.Refresh();
    EXPECT_EQ(poModel->GetPointId(), "Given");
    oGenerator.SetMode(QAF::IdGeneratorC::GM_Proposal);
    oGenerator.Refresh();
    EXPECT_EQ(poModel->GetPointId(), "P12");
    // A target without an id of its own: the mode proposes one as it is entered, in place of the one given before.
    oGenerator.SetMode(QAF::IdGeneratorC::GM_Manual);
    poModel->SetPointId("Given");
    oGenerator.SetMode(QAF::IdGeneratorC::GM_Stakeout);
    EXPECT_EQ(poModel->GetPointId(), "P12");
    // The running ids are kept apart from the other settings.
    EXPECT_TRUE(QAF::MapSettingsC::Load().bShowCodes);
}

/// An id typed on one page is the survey's, trimmed, on every page that shows it.
TEST_F(PointsTest, AnIdTypedIsShownTrimmedOnEveryLineOfTheSurvey)
{
    const UTL::RefPtrC<QTF::SurveyModelC> poModel = new QTF::SurveyModelC;
    GUI::DialogC& oPage = StartPage();
    QAF::AddStockLine(oPage, QAF::SMC_TYP_PointId, poModel.get());
    const GUI::ComboLineCtrlC& oOther = QAF::AddStockLine(oPage, QAF::SMC_TYP_PointId, poModel.get());
    Set("Point ID", " P5 ");
    EXPECT_EQ(poModel->GetPointId(), "P5");
    EXPECT_TRUE(poModel->IsEntered());
    EXPECT_EQ(Line("Point ID").strValue, "P5");
    EXPECT_EQ(oOther.GetString(), "P5");
}

TEST_F(PointsTest, EachKindOfFilterSelectsItsPoints)
{
    AddPoint("C", 0, 0);
    AddPoint("A", 30, 40).SetCodes({{.oCode = {.strName = "Tree"}}});
    AddPoint("B", 60, 80, ODM::PC_Measured).SetCodes({{.oCode = {.strName = "Mast"}}, {.oCode = {.strName = "Trig"}}});
    AddPoint("C", 0.01, 0, ODM::PC_Measured);
    AddPoint("D", 1, 1).SetFlags(ODM::PF_Deleted);
    const double dNow = UTL::ClockC::Now();

    const std::pair<SettingC, const char*> aoCases[] = {
        {{}, "CAB"},
        {{.eKind = SettingC::FK_All, .eOrder = ODM::PO_NewestFirst}, "CBAC"},
        {{.eKind = SettingC::FK_IdRange, .strLastId = "B"}, "AB"},
        {{.eKind = SettingC::FK_IdMask, .strIdMask = "b*"}, "B"},
        {{.eKind = SettingC::FK_Time, .dFirstDay = dNow, .dLastDay = dNow}, "CABC"},
        // The date fields give whole days: the last one runs to its end.
        {{.eKind = SettingC::FK_Time, .dFirstDay = std::floor(dNow), .dLastDay = std::floor(dNow)}, "CABC"},
        {{.eKind = SettingC::FK_Time, .dLastDay = dNow - 1}, ""},
        // Over several days the range ends with the last of them.
        {{.eKind = SettingC::FK_Time, .dFirstDay = dNow - 2, .dLastDay = dNow}, "CABC"},
        {{.eKind = SettingC::FK_Class, .eClass = ODM::PC_Measured}, "BC"},
        // Any of a point's codes may match.
        {{.eKind = SettingC::FK_Code, .strCodeMask = "tr*"}, "AB"},
        {{.eKind = SettingC::FK_Code, .strCodeMask = "M?st"}, "B"},
        {{.eKind = SettingC::FK_Radius, .strCentreId = "B", .dRadius = 51}, "AB"},
        {{.eKind = SettingC::FK_Radius, .strCentreId = "Absent"}, "CAB"},
    };
    for (const auto& [oSetting, szIds] : aoCases) {
        SettingC::SetCurrent(oSetting);
        EXPECT_EQ(JoinIds(SettingC::GetCurrent().Select(QAF::GetMeasJob())), szIds) << oSetting.eKind;
    }
    // A list that offers control points only offers none of the measured class.
    const SettingC oMeasured{.eKind = SettingC::FK_Class, .eClass = ODM::PC_Measured};
    const ODM::PointFilterC oControl{.nClassMask = ODM::ToMask(ODM::PC_Control)};
    EXPECT_EQ(JoinIds(ODM::SelectPoints(QAF::GetMeasJob(), oMeasured.GetFilter(QAF::GetMeasJob(), oControl))), "");
    // A list that hides the points already staked hides them beside the deleted ones.
    Find("A").SetFlags(ODM::PF_Staked);
    const ODM::PointFilterC oUnstaked{.nExcludedFlags = ODM::PF_Staked};
    EXPECT_EQ(JoinIds(ODM::SelectPoints(QAF::GetMeasJob(), SettingC().GetFilter(QAF::GetMeasJob(), oUnstaked))), "CB");
    // Of an id whose highest record is not on offer, the list shows the records that are.
    const ODM::PointFilterC oMeasuredOnly{.nClassMask = ODM::ToMask(ODM::PC_Measured)};
    EXPECT_EQ(JoinIds(ODM::SelectPoints(QAF::GetMeasJob(), SettingC().GetFilter(QAF::GetMeasJob(), oMeasuredOnly))),
              "BC");
    // A list that asks one record per id gets one from a circle too: C's measurement and its mean are one point.
    const SettingC oNearC{.eKind = SettingC::FK_Radius, .strCentreId = "C", .dRadius = 1};
    const ODM::PointFilterC oOnePerId{.bOnePerName = true};
    EXPECT_EQ(JoinIds(ODM::SelectPoints(QAF::GetMeasJob(), oNearC.GetFilter(QAF::GetMeasJob(), oOnePerId))), "C");
    // The last day runs to its last second.
    AddPoint("E", 0, 0).Modify([&](ODM::DbPointC& oPoint) { oPoint.dTime = std::floor(dNow) - 1.0 / 86400; });
    SettingC::SetCurrent({.eKind = SettingC::FK_Time, .dLastDay = dNow - 1});
    EXPECT_EQ(JoinIds(SettingC::GetCurrent().Select(QAF::GetMeasJob())), "E");
    // A day picked at noon runs from its first second to its last.
    AddPoint("F", 0, 0).Modify([&](ODM::DbPointC& oPoint) { oPoint.dTime = std::floor(dNow) - 1 + 1.0 / 86400; });
    const double dNoonBefore = std::floor(dNow) - 0.5;
    SettingC::SetCurrent({.eKind = SettingC::FK_Time, .dFirstDay = dNoonBefore, .dLastDay = dNoonBefore});
    EXPECT_EQ(JoinIds(SettingC::GetCurrent().Select(QAF::GetMeasJob())), "EF");
}

/// The filter's lines set the criteria that they name, each kind its own.
TEST_F(PointsTest, TheFilterScreenSetsTheCriterionOfEachKind)
{
    const auto fnFilter = [](const char* szKind, std::vector<std::pair<const char*, const char*>> aoLines) {
        SettingC oSetting;
        Start<QAF::DMFilterControllerC>(oSetting, QAF::GetMeasJob());
        Set("Sort by", "Point ID, descending");
        Set("Filter by", szKind);
        for (const auto& [szLine, szValue] : aoLines)
            Set(szLine, szValue);
        Press("OK");
        EXPECT_EQ(oSetting.eOrder, ODM::PO_NameDescending) << szKind;
        return oSetting;
    };
    const SettingC oCode = fnFilter("Code", {{"Code with * and ?", "Tr*"}});
    EXPECT_EQ(oCode.eKind, SettingC::FK_Code);
    EXPECT_EQ(oCode.strCodeMask, "Tr*");
    const SettingC oClass = fnFilter("Class", {{"Class", "Averaged"}});
    EXPECT_EQ(oClass.eKind, SettingC::FK_Class);
    EXPECT_EQ(oClass.eClass, ODM::PC_Averaged);
    const SettingC oTps = fnFilter("Instrument", {{"Instrument", "Total station"}});
    EXPECT_EQ(oTps.eKind, SettingC::FK_Instrument);
    EXPECT_EQ(oTps.eSensor, SDI::SENSOR_Tps);
    const SettingC oRange = fnFilter("Range of IDs", {{"First ID", "A2"}, {"Last ID", "A9"}});
    EXPECT_EQ(oRange.eKind, SettingC::FK_IdRange);
    EXPECT_EQ(oRange.strFirstId, "A2");
    EXPECT_EQ(oRange.strLastId, "A9");
}

TEST_F(PointsTest, APointIsKeyedInEditedAndDeleted)
{
    AddPoint("Taken", 0, 0);
    StartCommand(QAF::CMD_POINTS);
    Press("New");
    Set("Point ID", "taken");
    Set("Easting", "100");
    Press("Store");
    Set("Point ID", "P1");
    Press("Store");
    Set("Northing", "200");
    Press("Page");
    Set("Information", "Hedge");
    ODM::FailWrites();
    Press("Store");
    EXPECT_EQ(TakeMessages(), (std::vector{65, 0, 7777}));
    EXPECT_FALSE(Find("P1"));
    Press("Store");
    EXPECT_EQ(Find("P1").GetPosition(), SDI::PositionC::FromEastNorth(100, 200));
    EXPECT_EQ(Find("P1").Get().strInformation, "Hedge");

    // Of two codes the first is on show, and only that one is replaced.
    Find("P1").Modify([](ODM::DbPointC& oPoint) {
        oPoint.aoCodes = {{.oCode = {.strName = "Bush"}}, {.oCode = {.strName = "Mark"}}};
    });
    // A code of the job's list comes with what the list says of it.
    const ODM::DbCodeC oTree{.strName = "Tree", .strDescription = "Deciduous", .strGroup = "Plants"};
    QAF::GetMeasJob().Add(oTree);
    Press("Edit");
    // Spaces typed about an id are no part of it.
    Set("Point ID", " P2 ");
    Set("Height", "30");
    Press("Page");
    Set("Code", "Tree");
    Press("Store");
    EXPECT_EQ(Find("P2").GetPosition(), SDI::PositionC::FromEastNorth(100, 200, 30));
    EXPECT_EQ(Find("P2").GetSummary().strCode, "Tree");
    const ODM::CodeSetT aoCodes = Find("P2").Get().aoCodes;
    ASSERT_EQ(aoCodes.size(), 2U);
    EXPECT_EQ(aoCodes[0].oCode, oTree);
    EXPECT_EQ(aoCodes[1].oCode.strName, "Mark");
    // The information alone changed is stored as well.
    Press("Edit");
    Press("Page");
    Set("Information", "Oak");
    Press("Store");
    EXPECT_EQ(Find("P2").Get().strInformation, "Oak");
    // Its own id in other letters is no id taken.
    TakeMessages();
    Press("Edit");
    Set("Point ID", "p2");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    EXPECT_EQ(Find("P2").Get().strName, "p2");

    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_EQ(JoinIds(SettingC().Select(QAF::GetMeasJob())), "Taken");

    // A keyed height alone is changed as well, to one below the datum too.
    ODM::DbPointC oBench;
    oBench.strName = "BM";
    oBench.oPosition = SDI::PositionC::FromHeight(5.0);
    Start<QAF::DMPointEditControllerC>(QAF::GetMeasJob().Add(oBench));
    Set("Height", "-2.5");
    Press("Store");
    EXPECT_EQ(Find("BM").GetPosition(), SDI::PositionC::FromHeight(-2.5));
}

/// An estimated point is keyed as a control point is; north first, each line shows and takes its own coordinate.
TEST_F(PointsTest, AnEstimatedPointIsEditedInTheSurveyorsCoordinateOrder)
{
    const GUI::DisplaySettingsC oSaved = GUI::ConfigC::Get();
    GUI::DisplaySettingsC oNorthFirst = oSaved;
    oNorthFirst.eCoordinateOrder = GUI::CO_NorthEast;
    GUI::ConfigC::Set(oNorthFirst);
    AddPoint("E1", 30, 40, ODM::PC_Estimated);
    Start<QAF::DMPointEditControllerC>(Find("E1"));
    EXPECT_EQ(Line("Northing").strValue, "40.000");
    EXPECT_EQ(Line("Easting").strValue, "30.000");
    const auto fnLabels = [] {
        std::vector<std::string> astrLabels;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (oCtrl.strLabel == "Easting" || oCtrl.strLabel == "Northing" || oCtrl.strLabel == "Height")
                astrLabels.push_back(oCtrl.strLabel);
        return astrLabels;
    };
    EXPECT_EQ(fnLabels(), (std::vector<std::string>{"Northing", "Easting", "Height"}));
    Set("Northing", "45");
    Press("Store");
    GUI::ConfigC::Set(oSaved);
    EXPECT_EQ(Find("E1").GetPosition(), SDI::PositionC::FromEastNorth(30, 45, 10));
}

/// A result's position, each coordinate on its own line, read-only; a missing height is an empty line, never a 0.
TEST_F(PointsTest, PositionLinesShowEachCoordinateOfTheirPosition)
{
    GUI::DialogC& oPage = StartPage();
    const QAF::PositionLinesC oLines(oPage);
    oLines.Show(SDI::PositionC::FromEastNorth(-12.5, 5300000.125, 412.25));
    EXPECT_EQ(Line("Easting").strValue, "-12.500");
    EXPECT_EQ(Line("Northing").strValue, "5300000.125");
    EXPECT_EQ(Line("Height").strValue, "412.250");
    EXPECT_EQ(Line("Height").eAccess, GUI::ScreenControlC::CA_ReadOnly);
    oLines.Show(SDI::PositionC::FromEastNorth(3, 4));
    EXPECT_EQ(Line("Easting").strValue, "3.000");
    EXPECT_EQ(Line("Height").strValue, "");
}

/// The titles of the list's columns, then the cells of its rows, as the screen shows them now.
std::vector<std::vector<std::string>> ListedPoints()
{
    const GUI::ScreenListC oList = GUI::DesktopC::Instance().BuildScreen().oControls.front().oList;
    std::vector<std::vector<std::string>> aastrLines(1);
    for (const GUI::ScreenColumnC& oColumn : oList.oColumns)
        aastrLines.front().push_back(oColumn.strTitle);
    for (const GUI::ScreenRowC& oRow : oList.fnFetchRows(0, oList.nCount))
        aastrLines.push_back(oRow.oCells);
    return aastrLines;
}

/// North first, the list's coordinates follow that order; its other column sets name each point's class and quality.
TEST_F(PointsTest, ThePointListShowsEachColumnSetInTheSurveyorsOrder)
{
    const GUI::DisplaySettingsC oSaved = GUI::ConfigC::Get();
    GUI::DisplaySettingsC oNorthFirst = oSaved;
    oNorthFirst.eCoordinateOrder = GUI::CO_NorthEast;
    GUI::ConfigC::Set(oNorthFirst);
    AddPoint("C1", 30, 40, ODM::PC_Control, 10);
    ODM::DbPointC oFix;
    oFix.strName = "G1";
    oFix.eClass = ODM::PC_Navigated;
    oFix.oPosition = SDI::PositionC::FromEastNorth(-5, 7, 2.5);
    // Standard deviations of 1, 2 and 2 cm: 3 cm in space.
    oFix.oPosition.oQuality.adCovariance = {0.0001, 0, 0, 0.0004, 0, 0.0004};
    QAF::GetMeasJob().Add(oFix);

    StartCommand(QAF::CMD_POINTS);
    using LinesT = std::vector<std::vector<std::string>>;
    EXPECT_EQ(ListedPoints(), (LinesT{{"Point ID", "Northing", "Easting", "Height"},
                                      {"C1", "40.000", "30.000", "10.000"},
                                      {"G1", "7.000", "-5.000", "2.500"}}));
    Press("More");
    EXPECT_EQ(ListedPoints(), (LinesT{{"Point ID", "Code", "Class", "3D quality"},
                                      {"C1", "", "Control", "-----"},
                                      {"G1", "", "Navigated", "0.030"}}));
    GUI::ConfigC::Set(oSaved);
    Back();

    const std::pair<ODM::PointClassT, const char*> aoClasses[] = {
        {ODM::PC_Adjusted, "Adjusted"}, {ODM::PC_Reference, "Reference"}, {ODM::PC_Averaged, "Averaged"},
        {ODM::PC_Measured, "Measured"}, {ODM::PC_Estimated, "Estimated"}, {ODM::PC_AnglesOnly, "Angles only"}};
    for (const auto& [eClass, szClass] : aoClasses) {
        ODM::DbPointC oPoint;
        oPoint.strName = szClass;
        oPoint.eClass = eClass;
        QAF::GetMeasJob().Add(oPoint);
    }
    StartCommand(QAF::CMD_POINTS);
    Press("More");
    const LinesT aastrLines = ListedPoints();
    ASSERT_EQ(aastrLines.size(), 9U);
    for (std::size_t nRow = 3; nRow < aastrLines.size(); ++nRow)
        EXPECT_EQ(aastrLines[nRow][2], aastrLines[nRow][0]);
}

/// The lines page gives each line's length along all its sides and the areas page each area's size; a line deleted
/// there is gone from the job, and OK on the emptied page chooses nothing.
TEST_F(PointsTest, TheJobDataPagesGiveEachLinesLengthAndEachAreasSize)
{
    const auto spKerb = GMP::MakeCounted<GMP::Polyline3DC>();
    spKerb->AddSegment(GMP::LineC(GMP::Point3DC(0, 0, 1), GMP::Point3DC(30, 40, 1)));
    spKerb->AddSegment(GMP::LineC(GMP::Point3DC(30, 40, 1), GMP::Point3DC(30, 0, 1)));
    const auto spPlot = GMP::MakeCounted<GMP::Area3DC>();
    const GMP::Point3DC aoCorners[] = {{0, 0, 1}, {10, 0, 5}, {10, 20, 9}};
    for (std::size_t nCorner = 0; nCorner < std::size(aoCorners); ++nCorner)
        spPlot->AddSegment(GMP::LineC(aoCorners[nCorner], aoCorners[(nCorner + 1) % std::size(aoCorners)]));
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    oJob.Add(ODM::DbFeatureC{{"Kerb"}, spKerb});
    oJob.Add(ODM::DbFeatureC{{"Plot"}, spPlot});
    using ControllerC = QAF::DataManagementControllerC;
    Start<ControllerC>(new QAF::PointListIteratorC(oJob), ControllerC::MakeLineList(oJob),
                       ControllerC::MakeAreaList(oJob));

    using LinesT = std::vector<std::vector<std::string>>;
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(ListedPoints(), (LinesT{{"Line", "Length", "Code"}, {"Kerb", "90.000", ""}}));
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 2});
    // Half of 10 by 20, in plan.
    EXPECT_EQ(ListedPoints(), (LinesT{{"Area", "Size", "Code"}, {"Plot", "100.000", ""}}));

    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_EQ(ListedPoints(), (LinesT{{"Line", "Length", "Code"}}));
    EXPECT_FALSE(ODM::SelectFeatures(oJob, {.strName = "Kerb", .nExcludedFlags = ODM::FF_Deleted}).GetFirst());
    Press("OK");
    EXPECT_EQ(m_strLastMessage, "The list has no line to choose.");
}

TEST_F(PointsTest, TheMeanFollowsItsMeasurements)
{
    for (const auto& [dEast, dHeight] : {std::pair(10.0, 100.0), {10.02, 100.2}, {10.4, 104.0}})
        AddPoint("M", dEast, 0, ODM::PC_Measured, dHeight);
    Start<QAF::DMPointEditControllerC>(Find("M"), QAF::DMPointEditControllerC::VIEW_Mean);
    SelectRow(2);
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "Mean of 3 of 3 measurements");
    Press("Use");
    EXPECT_NEAR(Find("M").GetSummary().dEast, 10.01, 1e-9);
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "Mean of 2 of 3 measurements");
    // Pressed again, the key acts on the same measurement and takes it back into the mean.
    Press("Use");
    EXPECT_NEAR(Find("M").GetSummary().dEast, 10.14, 1e-9);
    Press("Use");
    EXPECT_NEAR(Find("M").GetSummary().dEast, 10.01, 1e-9);

    // The one measurement left in use stays in it.
    SelectRow(0);
    Press("Use");
    SelectRow(1);
    Press("Use");
    EXPECT_EQ(m_strLastMessage, "At least one measurement must stay in the mean.");
    Press("Page");
    EXPECT_EQ(Line("Easting").strValue, "10.020");
    EXPECT_EQ(Line("Height").strValue, "100.200");
    Press("Page");
    Press("Page");

    m_astrAnswers = {"Yes", "Yes"};
    SelectRow(2);
    Press("Delete");
    SelectRow(0);
    Press("Delete");
    Press("Page");
    EXPECT_EQ(Line("Easting").strValue, "10.020");
    Press("Store");
    EXPECT_EQ(TakeMessages(), (std::vector{0, 67, 67}));
    EXPECT_EQ(Desktop().GetApplicationCount(), 0);
    EXPECT_EQ(Find("M").GetClass(), ODM::PC_Measured);
}

TEST_F(PointsTest, OpenedOnAMeasurementThatIsDeletedThePointPageShowsTheMean)
{
    const ODM::PointRefC oFirst = AddPoint("M", 10.0, 0, ODM::PC_Measured);
    AddPoint("M", 10.02, 0, ODM::PC_Measured);
    AddPoint("M", 10.4, 0, ODM::PC_Measured);
    oFirst.Modify([](ODM::DbPointC& oPoint) { oPoint.strInformation = "Fence"; });
    Find("M").Modify([](ODM::DbPointC& oPoint) { oPoint.strInformation = "Kerb"; });
    Start<QAF::DMPointEditControllerC>(oFirst, QAF::DMPointEditControllerC::VIEW_Mean);
    m_astrAnswers = {"Yes"};
    SelectRow(0);
    Press("Delete");
    Press("Page");
    // The mean of the two left, (10.02 + 10.4) / 2, not either of them.
    EXPECT_EQ(Line("Easting").strValue, "10.210");
    // And the mean's own information, not that of the measurement gone.
    Press("Page");
    EXPECT_EQ(Line("Information").strValue, "Kerb");
}

TEST_F(PointsTest, DeletingAnAverageLeavesNoneOfItsMeasurements)
{
    AddPoint("M", 10, 0, ODM::PC_Measured);
    AddPoint("M", 10.01, 0, ODM::PC_Measured);
    StartCommand(QAF::CMD_POINTS);
    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_EQ(m_strLastMessage, "Delete \"M\" with its 2 measurements?");
    EXPECT_FALSE(Find("M"));
}

TEST_F(PointsTest, ThePointLineKeepsItsChoiceOnBackAndReportsChanges)
{
    AddPoint("A", 0, 0);
    const ODM::PointRefC oSecond = AddPoint("B", 1, 1, ODM::PC_Measured);
    auto& oLine = StartPage().Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, QAF::GetMeasJob());
    std::vector<int> anEvents;
    OBS::ObserverC oObserver([&](int nEvent, int) {
        if (nEvent == GUI::CE_ChoiceChanged || nEvent == oLine.EV_ListChanged)
            anEvents.push_back(nEvent);
    });
    oObserver.Attach(oLine.GetSubject());

    Open("Point ID");
    SelectRow(1);
    Back();
    EXPECT_EQ(oLine.GetSelectedPointId(), "A");
    EXPECT_TRUE(anEvents.empty());

    Open("Point ID");
    m_astrAnswers = {"Yes"};
    Press("Delete");
    Back();
    EXPECT_EQ(oLine.GetSelectedPointRef(), oSecond);
    EXPECT_EQ(anEvents, (std::vector<int>{oLine.EV_ListChanged, GUI::CE_ChoiceChanged}));

    AddPoint("C", 2, 2);
    AddPoint("B", 1.01, 1, ODM::PC_Measured);
    EXPECT_FALSE(oLine.SelectPointId("A"));
    EXPECT_EQ(oLine.GetSelectedPointRef().GetClass(), ODM::PC_Averaged);
    EXPECT_FALSE(oLine.SelectPointId("999999", true));
    EXPECT_TRUE(oLine.SelectPointId(Find("C").ToText(), true));
    EXPECT_TRUE(oLine.SelectedPointRef(oSecond));
    EXPECT_EQ(oLine.GetSelectedPointId(), "B");
}

TEST_F(PointsTest, ThePointLineSelectsWhatItHasMeasuredAndAlwaysReportsTheEnd)
{
    SDI::SimulatedSiteC::Instance().Reset();
    AddPoint("A", 0, 0);
    auto& oLine = StartPage().Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, QAF::GetMeasJob());
    oLine.EnableMeasureKey();
    int nEnds = 0;
    oLine.OnEvent(oLine.EV_MeasuringEnded, [&] { ++nEnds; });

    Press("Measure");
    Back();
    EXPECT_EQ(oLine.GetSelectedPointId(), "A");

    Press("Measure");
    Send({.eKind = GUI::InputC::IK_FunctionKey, .nIndex = GUI::FK_F1});
    UTL::EventQueueC::Advance(2000);
    Back();
    EXPECT_EQ(oLine.GetSelectedPointId(), "TPS0001");
    EXPECT_EQ(nEnds, 2);
}

TEST_F(PointsTest, AFeatureListIsSearchedPastItsNoneEntry)
{
    for (const char* szName : {"Kerb", "Axis"}) {
        ODM::DbFeatureC oLine;
        oLine.strName = szName;
        oLine.eRole = ODM::FR_ReferenceLine;
        QAF::GetMeasJob().Add(oLine);
    }
    QAF::FeatureListIteratorC oLines(QAF::GetMeasJob(), true, {.eRole = ODM::FR_ReferenceLine});
    EXPECT_EQ(oLines.GetElementStr(), "<None>");
    EXPECT_FALSE(oLines.DeleteCurrent());
    EXPECT_TRUE(oLines.Search("b", true));
    EXPECT_EQ(oLines.GetElementStr(), "Kerb");
    EXPECT_TRUE(oLines.DeleteCurrent());
    EXPECT_EQ(oLines.GetCurrentFeatureRef().GetName(), "Axis");
}

/// A kept list serves only the filter that it was read for: each criterion changed alone reads the list anew.
TEST_F(PointsTest, AKeptPointListIsNotTakenForAFilterThatDiffersInOneCriterion)
{
    AddPoint("A", 0, 0, ODM::PC_Control, 10).SetCodes({{.oCode = {.strName = "Tree"}}});
    Find("A").SetFlags(ODM::PF_Staked);
    AddPoint("B", 5, 0, ODM::PC_Control, UNDEFINED);
    ODM::DbPointC oBench;
    oBench.strName = "C";
    oBench.oPosition = SDI::PositionC::FromHeight(3);
    QAF::GetMeasJob().Add(oBench);
    // The surveyor's own filter, which these lists leave aside, would let none through.
    SettingC::SetCurrent({.eKind = SettingC::FK_IdMask, .strIdMask = "Z*"});
    const auto fnOpen = [](const ODM::PointFilterC& oFilter) {
        const UTL::RefPtrC<QAF::PointListIteratorC> poList =
            new QAF::PointListIteratorC(QAF::GetMeasJob(), {.oFilter = oFilter, .bUseSurveyorFilter = false});
        return JoinIds(poList->GetPoints());
    };
    const double dNow = UTL::ClockC::Now();
    using FilterC = ODM::PointFilterC;
    using CircleC = FilterC::CircleC;
    // Oldest first: A, coded and staked; B, without a height; C, a height alone. Each pair differs in one criterion.
    const std::tuple<FilterC, const char*, FilterC, const char*> aoPairs[] = {
        {{.strName = "A"}, "A", {.strName = "b"}, "B"},
        {{.strNameMask = "A*"}, "A", {.strNameMask = "B*"}, "B"},
        {{.strFirstName = "B"}, "BC", {.strFirstName = "C"}, "C"},
        {{.strLastName = "A"}, "A", {.strLastName = "B"}, "AB"},
        {{.strCodeMask = "Tree"}, "A", {.strCodeMask = "Bush"}, ""},
        {{.nRequiredFlags = ODM::PF_Staked}, "A", {}, "ABC"},
        {{.nExcludedFlags = ODM::PF_Staked}, "BC", {}, "ABC"},
        {{.bNeedsPlan = true}, "AB", {}, "ABC"},
        {{.bNeedsHeight = true}, "AC", {}, "ABC"},
        {{.dFirstTime = dNow - 1}, "ABC", {.dFirstTime = dNow + 1}, ""},
        {{.oExtent = ODM::ExtentC{-1, -1, 1, 1}}, "A", {.oExtent = ODM::ExtentC{4, -1, 6, 1}}, "B"},
        {{.oCircle = CircleC{0, 0, 1}}, "A", {.oCircle = CircleC{5, 0, 1}}, "B"},
    };
    for (const auto& [oFirst, szFirst, oSecond, szSecond] : aoPairs) {
        EXPECT_EQ(fnOpen(oFirst), szFirst) << szSecond;
        EXPECT_EQ(fnOpen(oSecond), szSecond) << szFirst;
    }
    SettingC::SetCurrent({});
}

/// A line's line finds lines stored after it was made, by name or by reference, and never an area or another job's.
TEST_F(PointsTest, ALineChoiceFindsLinesStoredSinceItWasMade)
{
    auto& oChoice = StartPage().Add<QAF::DataManagementLineCtrlC>(GUI::NO_ID, QAF::GetMeasJob());
    const auto fnAdd = [](const ODM::DbDatabaseC& oJob, const char* szName, bool bArea) {
        if (bArea)
            return oJob.Add(ODM::DbFeatureC{{szName}, GMP::MakeCounted<GMP::Area3DC>()});
        return oJob.Add(ODM::DbFeatureC{{szName}, GMP::MakeCounted<GMP::Polyline3DC>()});
    };
    EXPECT_FALSE(oChoice.GetSelectedLineRef());
    const ODM::FeatureRefC oKerb = fnAdd(QAF::GetMeasJob(), "Kerb", false);
    EXPECT_TRUE(oChoice.SelectedLineRef(oKerb));
    EXPECT_EQ(oChoice.GetSelectedLineRef(), oKerb);
    fnAdd(QAF::GetMeasJob(), "Axis", false);
    EXPECT_TRUE(oChoice.SelectLineId("axis"));
    EXPECT_EQ(oChoice.GetSelectedLineRef().GetName(), "Axis");

    EXPECT_FALSE(oChoice.SelectLineId("Plot"));
    EXPECT_FALSE(oChoice.SelectedLineRef(fnAdd(QAF::GetMeasJob(), "Plot", true)));
    EXPECT_FALSE(oChoice.SelectedLineRef(fnAdd(ODM::DbDatabaseC(AddJob("Other")), "Kerb", false)));
    EXPECT_FALSE(oChoice.SelectLineId(""));
    EXPECT_EQ(oChoice.GetSelectedLineRef().GetName(), "Axis");
}

TEST_F(PointsTest, APointListIsKeptAcrossOpeningsWhileItsJobIsUnchanged)
{
    for (const char* szId : {"A", "B", "C"})
        AddPoint(szId, 0.0, 0.0);
    const auto fnOpen = [](QAF::DMSettingsC oSettings = {}) {
        const UTL::RefPtrC<QAF::PointListIteratorC> poList = new QAF::PointListIteratorC(QAF::GetMeasJob(), oSettings);
        return JoinIds(poList->GetPoints());
    };
    EXPECT_EQ(fnOpen(), "ABC");
    const std::uint64_t ulStatements = ODM::GetStatementCount();
    EXPECT_EQ(UTL::RefPtrC<QAF::PointListIteratorC>(new QAF::PointListIteratorC(QAF::GetMeasJob()))->GetItemCount(), 3);
    EXPECT_EQ(ODM::GetStatementCount(), ulStatements);

    AddPoint("D", 0.0, 0.0, ODM::PC_Measured);
    EXPECT_EQ(fnOpen(), "ABCD");
    EXPECT_EQ(fnOpen({.oFilter = {.nClassMask = ODM::ToMask(ODM::PC_Measured)}}), "D");
    EXPECT_EQ(fnOpen({.eOrder = ODM::PO_NewestFirst}), "DCBA");
    {
        // What a write that is undone has shown is not kept.
        ODM::DbTransactionC oWrite(ODM::DbTransactionC::TM_Write);
        AddPoint("E", 0.0, 0.0);
        EXPECT_EQ(fnOpen(), "ABCDE");
    }
    EXPECT_EQ(fnOpen(), "ABCD");

    // F lies 10 m east of the others: a circle about them takes it in once its radius reaches it.
    AddPoint("F", 10.0, 0.0);
    using CircleC = ODM::PointFilterC::CircleC;
    EXPECT_EQ(fnOpen({.oFilter = {.oCircle = CircleC{0.0, 0.0, 5.0}}}), "ABCD");
    EXPECT_EQ(fnOpen({.oFilter = {.oCircle = CircleC{0.0, 0.0, 15.0}}}), "ABCDF");

    // A time range that ends before the points were stored, then one that ends after: only the end differs.
    const double dNow = UTL::ClockC::Now();
    EXPECT_EQ(fnOpen({.oFilter = {.dFirstTime = dNow - 2, .dLastTime = dNow - 1}}), "");
    EXPECT_EQ(fnOpen({.oFilter = {.dFirstTime = dNow - 2, .dLastTime = dNow + 1}}), "ABCDF");
}

/// Each filter differs from the one before it in one field alone, and lets other points through: neither the list nor
/// its count is that of the filter before.
TEST_F(PointsTest, AKeptPointListIsNeverTakenForAFilterThatDiffersInOneField)
{
    const auto fnAdd = [](const char* szId, const SDI::PositionC& oPosition, const char* szCode,
                          ODM::PointClassT eClass = ODM::PC_Control) {
        ODM::DbPointC oPoint;
        oPoint.strName = szId;
        oPoint.oPosition = oPosition;
        oPoint.eClass = eClass;
        if (*szCode)
            oPoint.aoCodes = {{.oCode = {.strName = szCode}}};
        return QAF::GetMeasJob().Add(oPoint);
    };
    fnAdd("A1", SDI::PositionC::FromEastNorth(0, 0, 10), "Kerb");
    fnAdd("A2", SDI::PositionC::FromEastNorth(5, 5), "Wall").SetFlags(ODM::PF_Staked);
    fnAdd("B1", SDI::PositionC::FromEastNorth(50, 50, 10), "");
    fnAdd("H1", SDI::PositionC::FromHeight(12), "");
    fnAdd("A1", SDI::PositionC::FromEastNorth(0.01, 0, 10), "", ODM::PC_Estimated);
    const double dNow = UTL::ClockC::Now();
    SettingC::SetCurrent({.eKind = SettingC::FK_All});

    using FilterC = ODM::PointFilterC;
    const struct {
        FilterC oFilter;
        const char* szIds;
    } aoCases[] = {
        {{}, "A1A2B1H1A1"},
        {{.strNameMask = "A*"}, "A1A2A1"},
        {{.strNameMask = "B*"}, "B1"},
        {{.strName = "A2"}, "A2"},
        {{.strName = "B1"}, "B1"},
        {{.strFirstName = "A2", .strLastName = "B1"}, "A2B1"},
        {{.strFirstName = "A1", .strLastName = "B1"}, "A1A2B1A1"},
        {{.strFirstName = "A1", .strLastName = "A2"}, "A1A2A1"},
        {{.strCodeMask = "K*"}, "A1"},
        {{.strCodeMask = "W*"}, "A2"},
        {{}, "A1A2B1H1A1"},
        {{.nRequiredFlags = ODM::PF_Staked}, "A2"},
        {{.nExcludedFlags = ODM::PF_Staked}, "A1B1H1A1"},
        {{.bNeedsPlan = true}, "A1A2B1A1"},
        {{.bNeedsHeight = true}, "A1B1H1A1"},
        {{}, "A1A2B1H1A1"},
        {{.bOnePerName = true}, "A1A2B1H1"},
        {{.oExtent = ODM::ExtentC{-1, -1, 10, 10}}, "A1A2A1"},
        {{.oExtent = ODM::ExtentC{-1, -1, 60, 60}}, "A1A2B1A1"},
        {{.oExtent = ODM::ExtentC{40, 40, 60, 60}}, "B1"},
        {{.dFirstTime = dNow - 1}, "A1A2B1H1A1"},
        {{.dFirstTime = dNow + 1}, ""},
    };
    for (const auto& oCase : aoCases) {
        using ListC = QAF::PointListIteratorC;
        const QAF::DMSettingsC oSettings{.oFilter = oCase.oFilter};
        EXPECT_EQ(UTL::RefPtrC<ListC>(new ListC(QAF::GetMeasJob(), oSettings))->GetItemCount(),
                  StringC(oCase.szIds).GetLength() / 2)
            << oCase.szIds;
        EXPECT_EQ(JoinIds(UTL::RefPtrC<ListC>(new ListC(QAF::GetMeasJob(), oSettings))->GetPoints()), oCase.szIds);
    }
    SettingC::SetCurrent({});
}

/// A job of 300 named points stored in a shuffled order, P5 flagged as deleted, and a measured second record of every
/// tenth; with the names of what each list shows, worked out from the numbers.
class PagedListTest : public AppBaseFixtureC {
protected:
    void SetUp() override
    {
        AppBaseFixtureC::SetUp();
        std::vector<int> anNumbers(300);
        std::iota(anNumbers.begin(), anNumbers.end(), 1);
        std::ranges::shuffle(anNumbers, std::mt19937(3));
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        for (const int nNumber : anNumbers) {
            const ODM::PointRefC oPoint = Store(UTL::Format("P%d", nNumber), nNumber, 0);
            if (nNumber == 5)
                oPoint.SetFlags(ODM::PF_Deleted);
            else
                m_astrStored.push_back(oPoint.GetName());
            // Staked, a point is stored again under its name as it is staked.
            if (m_bAsStaked && nNumber % 10 == 0)
                m_astrMeasured.push_back(Store(UTL::Format("P%d", nNumber), nNumber, 1, ODM::PC_Measured).GetName());
        }
        for (int nNumber = 10; nNumber <= 300 && !m_bAsStaked; nNumber += 10)
            m_astrMeasured.push_back(Store(UTL::Format("P%d", nNumber), nNumber, 1, ODM::PC_Measured).GetName());
        oGuard.Commit();
    }

    /// A point as the job's writer stores it: with `m_bAsStaked` as a stakeout does, with its measurement and result,
    /// and now and then a set-up, so that the points lie in several of the job's blocks of ids.
    ODM::PointRefC Store(const StringC& strName, double dEast, double dNorth,
                         ODM::PointClassT eClass = ODM::PC_Control) const
    {
        if (!m_bAsStaked)
            return AddPoint(strName, dEast, dNorth, eClass);
        for (int n = 0; n < 40; ++n)
            QAF::GetMeasJob().Add(ODM::DbSetupC{});
        const ODM::PointRefC oPoint = AddPoint(strName, dEast, dNorth, eClass);
        QAF::GetMeasJob().Add(ODM::DbMeasurementC{.oPoint = oPoint});
        QAF::GetMeasJob().Add(ODM::DbResultC{.oPoint = oPoint, .strName = "staked"});
        return oPoint;
    }

    void CheckAPointFarDownThroughWrites();

    std::vector<StringC> Expected(const SettingC& oSetting, ODM::PointOrderT eOrder) const
    {
        std::vector<StringC> astrNames = oSetting.eKind == SettingC::FK_Class ? m_astrMeasured : m_astrStored;
        if (eOrder == ODM::PO_Name || eOrder == ODM::PO_NameDescending)
            std::ranges::sort(astrNames, {},
                              [](const StringC& strName) { return std::stoi(strName.Utf8().substr(1)); });
        if (eOrder == ODM::PO_NewestFirst || eOrder == ODM::PO_NameDescending)
            std::ranges::reverse(astrNames);
        return astrNames;
    }

    static UTL::RefPtrC<QAF::PointListIteratorC> Open(const SettingC& oSetting, ODM::PointOrderT eOrder)
    {
        SettingC::SetCurrent(oSetting);
        return new QAF::PointListIteratorC(QAF::GetMeasJob(), {.eOrder = eOrder});
    }

    static StringC NameAt(QAF::PointListIteratorC& oList, int nIndex)
    {
        return oList.MoveTo(nIndex) ? oList.GetCurrentPoint().GetName() : StringC("-");
    }

    bool m_bAsStaked = false;
    std::vector<StringC> m_astrStored;
    std::vector<StringC> m_astrMeasured;
};

class StakedListTest : public PagedListTest {
protected:
    void SetUp() override
    {
        m_bAsStaked = true;
        PagedListTest::SetUp();
    }
};

TEST_F(PagedListTest, RowsReadAsTheyAreShownRunAsTheWholeListInEveryOrderAndFilter)
{
    for (const SettingC& oSetting : {SettingC{}, SettingC{.eKind = SettingC::FK_Class, .eClass = ODM::PC_Measured}})
        for (const ODM::PointOrderT eOrder :
             {ODM::PO_OldestFirst, ODM::PO_NewestFirst, ODM::PO_Name, ODM::PO_NameDescending}) {
            const std::vector<StringC> astrExpected = Expected(oSetting, eOrder);
            const auto nCount = static_cast<int>(astrExpected.size());
            const auto poList = Open(oSetting, eOrder);
            ASSERT_EQ(poList->GetItemCount(), nCount);
            // The first screen, the end, then the middle from either side, then every row.
            std::vector<StringC> astrRead(astrExpected.size());
            std::vector<int> anVisits{0, 1, 2, nCount - 1, nCount / 2, nCount / 2 - 1, nCount / 2 + 1};
            std::vector<int> anAll(astrExpected.size());
            std::iota(anAll.begin(), anAll.end(), 0);
            std::ranges::shuffle(anAll, std::mt19937(eOrder));
            anVisits.insert(anVisits.end(), anAll.begin(), anAll.end());
            for (const int nIndex : anVisits)
                astrRead[nIndex] = NameAt(*poList, nIndex);
            EXPECT_EQ(astrRead, astrExpected) << oSetting.eKind << " " << eOrder;
            EXPECT_EQ(NameAt(*poList, nCount), "-");
            EXPECT_EQ(poList->GetItemCount(), nCount);
        }
}

TEST_F(PagedListTest, APointIsFoundSelectedAndKeptThroughStoresAndDeletes)
{
    const std::vector<StringC> astrByName = Expected({}, ODM::PO_Name);
    const auto fnIndexOf = [&](const char* szName) {
        return static_cast<int>(std::ranges::find(astrByName, szName) - astrByName.begin());
    };
    const auto poByName = Open({}, ODM::PO_Name);
    ASSERT_TRUE(poByName->SelectRef(Find("P150")));
    EXPECT_EQ(poByName->GetIndex(), fnIndexOf("P150"));
    // The measured record of P10 is outranked by its control point.
    EXPECT_FALSE(poByName->SelectRef(ODM::FindPoint(QAF::GetMeasJob(), "P10", ODM::ToMask(ODM::PC_Measured))));
    EXPECT_EQ(poByName->GetIndex(), fnIndexOf("P150"));
    EXPECT_TRUE(Open({}, ODM::PO_Name)->Search("p200"));
    const auto poSearched = Open({}, ODM::PO_Name);
    ASSERT_TRUE(poSearched->Search("P5", true));
    EXPECT_EQ(poSearched->GetCurrentPoint().GetName(), "P6");
    EXPECT_EQ(poSearched->GetIndex(), fnIndexOf("P6"));
    // Of a name's records, the search takes the one listed first.
    const auto poAll = Open({.eKind = SettingC::FK_All}, ODM::PO_NewestFirst);
    ASSERT_TRUE(poAll->Search("P10"));
    EXPECT_EQ(poAll->GetCurrentPoint().GetClass(), ODM::PC_Measured);

    // A point stored while the list is open: the selection stays on its record, and the new point is listed.
    const std::vector<StringC> astrByAge = Expected({}, ODM::PO_OldestFirst);
    const auto poByAge = Open({}, ODM::PO_OldestFirst);
    ASSERT_TRUE(poByAge->MoveTo(120));
    const ODM::PointRefC oSelected = poByAge->GetCurrentPoint();
    AddPoint("P1000", 0, 0);
    EXPECT_TRUE(poByAge->RefreshIfStale());
    EXPECT_FALSE(poByAge->RefreshIfStale());
    EXPECT_EQ(poByAge->GetCurrentPoint(), oSelected);
    EXPECT_EQ(poByAge->GetItemCount(), static_cast<int>(astrByAge.size()) + 1);
    EXPECT_TRUE(Open({}, ODM::PO_OldestFirst)->SelectRef(Find("P1000")));
    const auto poNew = Open({}, ODM::PO_OldestFirst);
    ASSERT_TRUE(poNew->SelectRef(Find("P1000")));
    EXPECT_EQ(poNew->GetIndex(), static_cast<int>(astrByAge.size()));

    // Deleting the selected point leaves the selection at its place, on the next one.
    ASSERT_TRUE(poByAge->MoveTo(10));
    EXPECT_TRUE(poByAge->DeleteCurrent());
    EXPECT_EQ(poByAge->GetItemCount(), static_cast<int>(astrByAge.size()));
    EXPECT_EQ(poByAge->GetIndex(), 10);
    EXPECT_EQ(poByAge->GetCurrentPoint().GetName(), astrByAge[11]);
}

void PagedListTest::CheckAPointFarDownThroughWrites()
{
    const auto fnCheck = [&](const SettingC& oSetting, ODM::PointOrderT eOrder, const char* szWhen) {
        const std::vector<StringC> astrExpected = Expected(oSetting, eOrder);
        const auto nCount = static_cast<int>(astrExpected.size());
        for (const int nAt : {0, 1, nCount / 2, nCount - 2, nCount - 1}) {
            const auto poList = Open(oSetting, eOrder);
            const ODM::PointRefC oPoint =
                ODM::FindPoint(QAF::GetMeasJob(), astrExpected[nAt],
                               oSetting.eKind == SettingC::FK_Class ? ODM::ToMask(oSetting.eClass) : ODM::ALL_CLASSES);
            ASSERT_TRUE(poList->SelectRef(oPoint)) << szWhen << " " << nAt;
            EXPECT_EQ(poList->GetIndex(), nAt) << szWhen << " " << eOrder;
            // The rows that a screen shows round it, and on past those read with it, both ways.
            for (int nIndex = std::max(0, nAt - 100); nIndex < std::min(nCount, nAt + 100); ++nIndex)
                ASSERT_EQ(NameAt(*poList, nIndex), astrExpected[nIndex]) << szWhen << " " << nAt << " " << nIndex;
            EXPECT_EQ(poList->GetItemCount(), nCount);
            const auto poSearched = Open(oSetting, eOrder);
            ASSERT_TRUE(poSearched->Search(astrExpected[nAt]));
            EXPECT_EQ(poSearched->GetIndex(), nAt) << szWhen;
        }
    };
    const auto fnCheckAll = [&](const char* szWhen) {
        for (const ODM::PointOrderT eOrder :
             {ODM::PO_OldestFirst, ODM::PO_NewestFirst, ODM::PO_Name, ODM::PO_NameDescending})
            for (const SettingC& oSetting :
                 {SettingC{}, SettingC{.eKind = SettingC::FK_Class, .eClass = ODM::PC_Measured}})
                fnCheck(oSetting, eOrder, szWhen);
    };
    fnCheckAll("at first");

    // A point stored, one deleted and one renamed to a name that comes first, none of them with a measured record.
    const auto fnUnmeasured = [&](std::size_t nFrom) {
        while (std::stoi(m_astrStored[nFrom].Utf8().substr(1)) % 10 == 0)
            ++nFrom;
        return m_astrStored.begin() + static_cast<std::ptrdiff_t>(nFrom);
    };
    Store("P1000", 0, 0);
    m_astrStored.push_back("P1000");
    const auto itDeleted = fnUnmeasured(150);
    ASSERT_EQ(QAF::DBCommonFunctionsC::DeletePoint(Find(*itDeleted)), QAF::DBCommonFunctionsC::OD_DeleteSuccess);
    m_astrStored.erase(itDeleted);
    const auto itRenamed = fnUnmeasured(200);
    Find(*itRenamed).Rename("P0");
    *itRenamed = "P0";
    fnCheckAll("after writes");
}

TEST_F(PagedListTest, APointFarDownIsSelectedAtItsRowAndTheRowsRoundItRunAsTheList)
{
    CheckAPointFarDownThroughWrites();
}

// Set-ups, measurements and results between the points, as after a stakeout.
TEST_F(StakedListTest, APointFarDownIsSelectedAtItsRowAndTheRowsRoundItRunAsTheList)
{
    CheckAPointFarDownThroughWrites();
}

TEST_F(PagedListTest, TheMapPageShowsWhatTheListHolds)
{
    for (const SettingC& oSetting : {SettingC{}, SettingC{.eKind = SettingC::FK_Class, .eClass = ODM::PC_Measured}}) {
        auto& oList = Start<QAF::DataManagementControllerC>(Open(oSetting, ODM::PO_OldestFirst));
        ASSERT_TRUE(oList.SetActivePage(1));
        Desktop().Settle();
        std::vector<StringC> astrShown;
        for (const GUI::ScreenMapItemC& oItem : Line("Map").oDrawing.fnFetchItems())
            astrShown.emplace_back(oItem.strName);
        std::vector<StringC> astrExpected = Expected(oSetting, ODM::PO_OldestFirst);
        std::ranges::sort(astrShown);
        std::ranges::sort(astrExpected);
        EXPECT_EQ(astrShown, astrExpected) << oSetting.eKind;
        Desktop().Shutdown();
    }
}

TEST_F(PointsTest, AKeptPointListDoesNotHoldItsJobOpen)
{
    std::weak_ptr<ODM::JobFileC> wpJob;
    {
        const ODM::DbDatabaseC oJob(ODM::DbConnectionC(CPI::MD_Local).Create({"Other"}));
        const ODM::ApplicationRefC oRun = oJob.Add(ODM::DbApplicationC{});
        oJob.Add(ODM::DbPointC{.strName = "A", .oApplication = oRun});
        wpJob = oJob.GetFile();
        for (const QAF::DMSettingsC& oSettings :
             {QAF::DMSettingsC{}, QAF::DMSettingsC{.oFilter = {.oApplication = oRun}}})
            EXPECT_EQ(
                UTL::RefPtrC<QAF::PointListIteratorC>(new QAF::PointListIteratorC(oJob, oSettings))->GetItemCount(), 1);
    }
    EXPECT_TRUE(wpJob.expired());
}

} // namespace
