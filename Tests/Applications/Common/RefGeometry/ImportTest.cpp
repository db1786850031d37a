#include <algorithm>
#include <cctype>
#include <filesystem>

#include "AppBaseFixture.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_FileComboLine.hpp"
#include "QPX_ImportReference.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "QPX_ReferencesList.hpp"
#include "QPX_Texts.hpp"
#include "QsrFiles.hpp"

namespace QPX {
namespace {

/// A job CONTROL with a line L1 from (0, 0, 10) to (0, 50, 12), and an import into the measurement job.
class ImportTest : public AppBaseFixtureC {
protected:
    ImportTest() : m_poModel(new QpxModelC)
    {
        const ODM::DbDatabaseInfoC oInfo = AddJob("CONTROL");
        ODM::DbDatabaseC oJob(oInfo);
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC({0, 0, 10}, {0, 50, 12}));
        QAF::WriteToJob([&] { QpxModelC::CreateFeature(oJob, "L1", spLine); });
        m_oControl = oJob;
        m_poModel->m_bExcludeAreas = false;
        m_poModel->m_nLastImportDataSource = DSC_JobLine;
        m_poModel->m_strRememberedJobName = "CONTROL";
        m_poModel->m_strRememberedReferenceName = "L1";
    }

    ODM::FeatureRefC FindInMeasJob(const StringC& strName) const
    {
        return QpxModelC::FindFeatureByName(strName, QAF::GetMeasJob());
    }

    /// From the selection, imports the remembered line (made 3D on Yes), then PAD (kept 2D on No).
    void ImportTheRememberedLineAndPad(const char* szRemembered)
    {
        Start<QpxReferenceSelectionControllerC>(m_poModel);
        Press("Import");
        EXPECT_EQ(Line("Line").strValue, szRemembered);
        m_astrAnswers = {"Yes"};
        Press("OK");
        Set("Line", "PAD");
        m_astrAnswers = {"No"};
        Press("OK");
        EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Imported, MSG_Imported}));
    }

    UTL::RefPtrC<QpxModelC> m_poModel;
    ODM::DbDatabaseC m_oControl;
};

TEST_F(ImportTest, ALineWithHeightsComesInWithAProfileIfTheSurveyorWants)
{
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Job").strValue, "CONTROL");
    EXPECT_EQ(Line("Coordinate system").strValue, "Local grid");
    EXPECT_EQ(Line("Line").strValue, "L1");
    m_astrAnswers = {"Yes", "No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Make3D, MSG_Imported}));
    // Closed, and gone with its application.
    EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
    EXPECT_NE(m_strLastMessage.find("L1 is imported"), std::string::npos) << m_strLastMessage;
    const ODM::FeatureRefC oStored = FindInMeasJob("L1");
    ASSERT_TRUE(oStored);
    EXPECT_EQ(oStored.GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline3D);
    EXPECT_EQ(m_poModel->m_strRememberedJobName, "CONTROL");
    EXPECT_EQ(m_poModel->m_strRememberedReferenceName, "L1");
}

TEST_F(ImportTest, AnAreaWithHeightsIsOfferedAProfileAsALineIs)
{
    // A closed triangle whose corners stand at 10, 11 and 12 m; kept flat when the surveyor declines.
    auto spArea = GMP::MakeCounted<GMP::Area2DC>();
    spArea->AddSegment(GMP::LineC({0, 0, 10}, {30, 0, 11}));
    spArea->AddSegment(GMP::LineC({30, 0, 11}, {30, 40, 12}));
    spArea->AddSegment(GMP::LineC({30, 40, 12}, {0, 0, 10}));
    QAF::WriteToJob([&] { QpxModelC::CreateFeature(m_oControl, "PAD", spArea); });
    m_poModel->m_strRememberedReferenceName = "PAD";
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Line").strValue, "PAD");
    m_astrAnswers = {"No", "No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Make3D, MSG_Imported}));
    ASSERT_TRUE(FindInMeasJob("PAD"));
    EXPECT_EQ(FindInMeasJob("PAD").GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Area2D);
}

TEST_F(ImportTest, AnotherCoordinateSystemIsRefusedOnlyWhereTheLineIsStored)
{
    m_oControl.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    auto& oImport = Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_NE(Line("Coordinate system").strValue, "<None>");
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_OtherCoordSystem});
    EXPECT_TRUE(oImport.IsRunning());
    EXPECT_FALSE(FindInMeasJob("L1"));

    // The same system as the current one passes, whatever the case of its name.
    CVT::CoordinateSystemC oCurrent = CVT::CoordinateSystemC::Utm(32, CVT::HS_North);
    std::ranges::transform(oCurrent.strName, oCurrent.strName.begin(),
                           [](unsigned char cChar) { return static_cast<char>(std::tolower(cChar)); });
    ASSERT_NE(oCurrent.strName, CVT::CoordinateSystemC::Utm(32, CVT::HS_North).strName);
    CVT::SetActiveSystem(oCurrent);
    m_astrAnswers = {"No", "No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Make3D, MSG_Imported}));
    ASSERT_TRUE(FindInMeasJob("L1"));
    EXPECT_EQ(FindInMeasJob("L1").GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline2D);
    CVT::SetActiveSystem({});
}

TEST_F(ImportTest, WithoutUsageTheReferenceStaysInTheModelAndNothingIsStored)
{
    m_oControl.SetCoordinateSystem(CVT::CoordinateSystemC::Utm(32, CVT::HS_North));
    m_poModel->m_eJobUsage = QAF::JobHelperC::JUT_Undefined;
    Start<QpxImportReferenceControllerC>(m_poModel);
    m_astrAnswers = {"No"};
    Press("OK");
    EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
    ASSERT_NE(m_poModel->GetReferenceGeometry(), nullptr);
    EXPECT_NEAR(m_poModel->GetReferenceGeometry()->GetLength(), 50, 1e-9);
    EXPECT_FALSE(FindInMeasJob("L1"));
}

TEST_F(ImportTest, AnImportReadsTheSourceRecordAndNeverRenewsIt)
{
    // L1 of CONTROL from chainage 100 with a record of an older, 20 m long L1: an import takes its start chainage
    // and leaves the control job as it is.
    QpxFeatureAccessorC oSource;
    oSource.Attach(QpxModelC::FindFeatureByName("L1", m_oControl));
    QAF::WriteToJob([&] {
        oSource.SetStartChainage(100);
        oSource.SetLength(20);
        oSource.SetEndChainage(120);
        oSource.SetArea3D(false);
    });
    Start<QpxImportReferenceControllerC>(m_poModel);
    m_astrAnswers = {"No", "No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Make3D, MSG_Imported}));
    EXPECT_NEAR(oSource.GetStartChainage(), 100, 1e-9);
    EXPECT_NEAR(oSource.GetLength(), 20, 1e-9);
    EXPECT_NEAR(oSource.GetEndChainage(), 120, 1e-9);
    QpxFeatureAccessorC oStored;
    oStored.Attach(FindInMeasJob("L1"));
    EXPECT_NEAR(oStored.GetStartChainage(), 100, 1e-9);
    EXPECT_NEAR(oStored.GetLength(), 50, 1e-9);
    EXPECT_NEAR(oStored.GetEndChainage(), 150, 1e-9);
}

TEST_F(ImportTest, AJobWithoutALineOrThatCannotBeOpenedLeavesTheLineFieldEmptyUntilOneWithLinesIsChosen)
{
    AddJob("EMPTY");
    m_oData.Put("Local/Job/BROKEN.job", std::string(5000, 'x'));
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Line").strValue, "L1");
    EXPECT_EQ(Line("Line").eAccess, GUI::ScreenControlC::CA_Editable);
    // Each job without a line to take, after the one with L1 and after each other: nothing is shown or offered.
    for (const char* szJob : {"EMPTY", "CONTROL", "BROKEN (cannot be opened)", "CONTROL", "BROKEN (cannot be opened)",
                              "EMPTY", "CONTROL"}) {
        Set("Job", szJob);
        EXPECT_EQ(Line("Job").strValue, szJob);
        const bool bLines = std::string(szJob) == "CONTROL";
        EXPECT_EQ(Line("Coordinate system").strValue, szJob[0] == 'B' ? "<None>" : "Local grid") << szJob;
        EXPECT_EQ(Line("Line").strValue, bLines ? "L1" : "") << szJob;
        EXPECT_EQ(Line("Line").eAccess, bLines ? GUI::ScreenControlC::CA_Editable : GUI::ScreenControlC::CA_ReadOnly)
            << szJob;
    }
    Set("Job", "EMPTY");
    EXPECT_TRUE(TakeMessages().empty());
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NothingChosen});
    EXPECT_FALSE(FindInMeasJob("L1"));
}

TEST_F(ImportTest, AnImportFromTheSelectionThatOverwritesALineTellsTheModelsListeners)
{
    auto spOld = GMP::MakeCounted<GMP::Polyline2DC>();
    spOld->AddSegment(GMP::LineC({5, 5, 0}, {25, 45, 0}));
    ODM::FeatureRefC oOld;
    QAF::WriteToJob([&] {
        QpxModelC::CreateFeature(QAF::GetMeasJob(), "A0", spOld);
        oOld = QpxModelC::CreateFeature(QAF::GetMeasJob(), "L1", spOld);
    });
    m_poModel->SetDatabase(QAF::GetMeasJob());
    std::vector<std::pair<int, int>> aHeard;
    OBS::ObserverC oObserver{[&](int nCode, int nValue) { aHeard.emplace_back(nCode, nValue); }};
    oObserver.Attach(m_poModel->GetSubject());

    Start<QpxReferenceSelectionControllerC>(m_poModel);
    Press("Import");
    EXPECT_EQ(Line("Line").strValue, "L1");
    m_astrAnswers = {"No", "Yes", "No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_Make3D, MSG_Overwrite, MSG_Imported}));
    EXPECT_EQ(aHeard, (std::vector<std::pair<int, int>>{{QpxModelC::NI_Overwritten, int(oOld.GetUniqueId())}}));
    EXPECT_NEAR(FindInMeasJob("L1").GetGeometry<GMP::PolycurveC>()->GetLength(), 50, 1e-9);
    // Back in the references, the imported line is the chosen one.
    EXPECT_EQ(m_poModel->m_poReferencesListIter->GetElementStr(), "L1");
}

TEST_F(ImportTest, AnImportThatStoresNothingStillLeavesItsChoicesForTheNext)
{
    // L2 of CONTROL differs from the L2 of the measurement job: declined, the import stores nothing and is left.
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({0, 0}, {50, 0}));
    auto spOther = GMP::MakeCounted<GMP::Polyline2DC>();
    spOther->AddSegment(GMP::LineC({5, 5}, {25, 45}));
    QAF::WriteToJob([&] {
        QpxModelC::CreateFeature(m_oControl, "L2", spLine);
        QpxModelC::CreateFeature(QAF::GetMeasJob(), "L2", spOther);
    });
    m_poModel->SetDatabase(QAF::GetMeasJob());
    Start<QpxReferenceSelectionControllerC>(m_poModel);
    Press("Import");
    Set("Line", "L2");
    m_astrAnswers = {"No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_Overwrite});
    Back();
    // The next import starts on that line again.
    Press("Import");
    EXPECT_EQ(Line("Job").strValue, "CONTROL");
    EXPECT_EQ(Line("Line").strValue, "L2");
}

TEST_F(ImportTest, AnImportFromTheSelectionTakesWhatItsApplicationCanUse)
{
    // The application takes transition curves and lists lines alone: the spiral S1 comes in as it is, and the area
    // PAD as a line, so that the list shows it and chooses it.
    auto spClothoid = GMP::MakeCounted<GMP::ClothoidC>();
    ASSERT_EQ(spClothoid->Create({0, 0}, 0.0, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    auto spSpiral = GMP::MakeCounted<GMP::Polyline2DC>();
    spSpiral->AddSegment(*spClothoid);
    auto spArea = GMP::MakeCounted<GMP::Area2DC>();
    for (const auto& [dX1, dY1, dX2, dY2] :
         {std::tuple{0.0, 0.0, 10.0, 0.0}, {10.0, 0.0, 10.0, 10.0}, {10.0, 10.0, 0.0, 0.0}})
        spArea->AddSegment(GMP::LineC({dX1, dY1}, {dX2, dY2}));
    QAF::WriteToJob([&] {
        QpxModelC::CreateFeature(m_oControl, "S1", spSpiral);
        QpxModelC::CreateFeature(m_oControl, "PAD", spArea);
    });
    m_poModel->m_bExcludeAreas = true;
    m_poModel->m_bLinesAndArcsOnly = false;
    m_poModel->m_strRememberedReferenceName = "S1";
    m_poModel->SetDatabase(QAF::GetMeasJob());

    ImportTheRememberedLineAndPad("S1");
    ASSERT_TRUE(FindInMeasJob("S1"));
    EXPECT_EQ(FindInMeasJob("S1").GetGeometry<GMP::PolycurveC>()->GetSegment(0)->GetGeometryType(),
              GMP::GeometryBaseC::GT_ClothoidSegment);
    ASSERT_TRUE(FindInMeasJob("PAD"));
    EXPECT_EQ(FindInMeasJob("PAD").GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline2D);
    EXPECT_EQ(m_poModel->m_poReferencesListIter->GetElementStr(), "PAD");
}

TEST_F(ImportTest, AnImportFromAListWithoutThreeDimensionalLinesOffersThemAndStoresAreasAsLines)
{
    // The list leaves out 3D lines and shows areas; the import still offers the 3D area BASIN and brings it, and the
    // flat area PAD, in as lines.
    // BASIN is a closed triangle of sides 30, 40 and 50 m, rising from 10 m to 12 m over its first 60 m and back down
    // over the rest, stored as this system stores a 3D area; PAD is the same triangle flat.
    const GMP::LineC oSouth({0, 0}, {30, 0});
    const GMP::LineC oEast({30, 0}, {30, 40});
    const GMP::LineC oBack({30, 40}, {0, 0});
    const GMP::LineC oRise({0, 10}, {60, 12});
    const GMP::LineC oFall({60, 12}, {120, 10});
    QpxModelC oSource;
    auto poBasin = std::make_unique<QpxReference3DC>(RK_Area3D);
    auto spPad = GMP::MakeCounted<GMP::Area2DC>();
    for (const GMP::LineC* poSide : {&oSouth, &oEast, &oBack}) {
        poBasin->AddSegment(poSide);
        spPad->AddSegment(*poSide);
    }
    poBasin->GetVerticalAlignment()->AddSegment(&oRise);
    poBasin->GetVerticalAlignment()->AddSegment(&oFall);
    poBasin->SetReferenceName("BASIN");
    oSource.SetReferenceGeometry(std::move(poBasin));
    ASSERT_TRUE(oSource.StoreReference(m_oControl, false));
    QAF::WriteToJob([&] { QpxModelC::CreateFeature(m_oControl, "PAD", spPad); });
    m_poModel->m_bExclude3D = true;
    m_poModel->m_bExcludeAreas = false;
    m_poModel->m_strRememberedReferenceName = "BASIN";
    m_poModel->SetDatabase(QAF::GetMeasJob());

    ImportTheRememberedLineAndPad("BASIN");
    const ODM::FeatureRefC oBasin = FindInMeasJob("BASIN");
    ASSERT_TRUE(oBasin);
    EXPECT_EQ(oBasin.GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline3D);
    QpxFeatureAccessorC oRecord;
    oRecord.Attach(oBasin);
    EXPECT_EQ(oRecord.Find(QpxFeatureAccessorC::Area3D), std::optional<bool>(false));
    ASSERT_TRUE(FindInMeasJob("PAD"));
    EXPECT_EQ(FindInMeasJob("PAD").GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline2D);
    // The list shows the flat line, not the 3D one it leaves out.
    EXPECT_EQ(m_poModel->m_poReferencesListIter->GetElementStr(), "PAD");
}

/// Road jobs of the same name on two devices, each with its own alignment.
ODM::DbDatabaseInfoC AddRoadJob(const StringC& strName, CPI::DeviceT eDevice, const StringC& strLine, double dEast)
{
    ODM::DbJobC oNew;
    oNew.strName = strName;
    oNew.eSubKind = ODM::DbJobC::JSK_Corvane_Road;
    const ODM::DbDatabaseInfoC oInfo = QAF::CreateJob(eDevice, oNew);
    ODM::DbDatabaseC oJob(oInfo);
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({dEast, 7.5, 0}, {dEast + 30, 47.5, 0}));
    QAF::WriteToJob([&] { QpxModelC::CreateFeature(oJob, strLine, spLine); });
    return oInfo;
}

TEST_F(ImportTest, TheRoadJobLineStartsOnTheLastImportsDeviceAndChoosingLeavesTheCurrentRoadJobAlone)
{
    AddRoadJob("ROAD", CPI::MD_Local, "LOCAL", 100);
    AddRoadJob("ROAD", CPI::MD_USB, "A7", 200);
    AddRoadJob("ZETA", CPI::MD_USB, "Z1", 300);
    const ODM::DbDatabaseInfoC oCurrent = QAF::AppSystemInfoC::Instance()->GetJobInfo(QAF::AppSystemInfoC::JM_RoadJob);
    m_poModel->m_nLastImportDataSource = DSC_RoadJob;
    m_poModel->m_strRememberedJobName = "ZETA";
    m_poModel->m_eRememberedDevice = CPI::MD_USB;
    m_poModel->m_strRememberedReferenceName = "Z1";
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Job").strValue, "ZETA");
    EXPECT_EQ(Line("Alignment").strValue, "Z1");

    // The list opens on that device; an import makes and deletes no road job.
    Open("Job");
    const GUI::ScreenC oList = Desktop().BuildScreen();
    EXPECT_EQ(oList.strTitle, "Road jobs (USB)");
    EXPECT_EQ(oList.oKeys.at(GUI::FK_F2).strLabel, "");
    EXPECT_EQ(oList.oKeys.at(GUI::FK_F4).strLabel, "");
    EXPECT_EQ(oList.oKeys.at(GUI::FK_F3).strLabel, "Edit");
    Back();
    EXPECT_EQ(Line("Job").strValue, "ZETA");

    // The other job of that device, not the one of the same name on the controller.
    Set("Job", "ROAD");
    EXPECT_EQ(Line("Alignment").strValue, "A7");
    EXPECT_EQ(QAF::AppSystemInfoC::Instance()->GetJobInfo(QAF::AppSystemInfoC::JM_RoadJob).strPath, oCurrent.strPath);
    m_astrAnswers = {"No"};
    Press("OK");
    EXPECT_EQ(m_poModel->m_eRememberedDevice, CPI::MD_USB);
    EXPECT_EQ(m_poModel->m_strRememberedJobName, "ROAD");
    ASSERT_TRUE(FindInMeasJob("A7"));
    EXPECT_EQ(QAF::AppSystemInfoC::Instance()->GetJobInfo(QAF::AppSystemInfoC::JM_RoadJob).strPath, oCurrent.strPath);

    // Again, with the road job of the same name chosen on the controller: that device is the one remembered.
    Start<QpxImportReferenceControllerC>(m_poModel);
    Open("Job");
    Press("Local");
    SelectRow(0);
    Press("OK");
    EXPECT_EQ(Line("Job").strValue, "ROAD");
    EXPECT_EQ(Line("Alignment").strValue, "LOCAL");
    m_astrAnswers = {"No"};
    Press("OK");
    ASSERT_TRUE(FindInMeasJob("LOCAL"));
    EXPECT_EQ(m_poModel->m_eRememberedDevice, CPI::MD_Local);
    EXPECT_EQ(m_poModel->m_strRememberedJobName, "ROAD");
}

TEST_F(ImportTest, AJobLineWhoseDeviceIsGoneStartsOnTheControllersOwn)
{
    AddRoadJob("ROAD", CPI::MD_Local, "LOCAL", 100);
    AddRoadJob("ROAD", CPI::MD_SD, "S1", 200);
    std::filesystem::remove_all(CPI::Sensor()->GetRoot(CPI::MD_SD).c_str());
    m_poModel->m_nLastImportDataSource = DSC_RoadJob;
    m_poModel->m_strRememberedJobName = "ROAD";
    m_poModel->m_eRememberedDevice = CPI::MD_SD;
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Job").strValue, "ROAD");
    EXPECT_EQ(Line("Alignment").strValue, "LOCAL");
    EXPECT_EQ(m_poModel->m_eRememberedDevice, CPI::MD_Local);
}

TEST_F(ImportTest, QsrFilesNeedAnAlignmentAndTheNextImportStartsOnTheFilesChosen)
{
    // The controller holds profiles alone; the card holds two of each, so that the chosen ones are not the first.
    m_oData.Put("Local/Data/PRFAAA.QSR", CREST);
    m_oData.Put("Local/Data/PRFSOUTH.QSR", CREST);
    for (const char* szName : {"ALNAAA.QSR", "ALNSOUTH.QSR"})
        m_oData.Put(StringC("Card/Data/") + szName, LINE_AND_ARC);
    for (const char* szName : {"PRFAAA.QSR", "PRFSOUTH.QSR"})
        m_oData.Put(StringC("Card/Data/") + szName, CREST);
    m_poModel->m_nLastImportDataSource = DSC_RoadQsr;
    m_poModel->m_eRememberedDevice = CPI::MD_Local;
    auto& oImport = Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Alignment file").strValue, "");
    EXPECT_EQ(Line("Profile file").strValue, "PRFAAA.QSR");
    // A profile alone is not enough.
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NothingChosen});
    EXPECT_TRUE(oImport.IsRunning());
    EXPECT_FALSE(FindInMeasJob("SOUTH"));

    for (const char* szLine : {"Alignment file", "Profile file"}) {
        Open(szLine);
        Press("Card");
        SelectRow(1);
        Press("OK");
    }
    EXPECT_EQ(Line("Alignment file").strValue, "ALNSOUTH.QSR");
    EXPECT_EQ(Line("Profile file").strValue, "PRFSOUTH.QSR");
    m_astrAnswers = {"No"};
    Press("OK");
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_Imported});
    ASSERT_TRUE(FindInMeasJob("SOUTH"));
    EXPECT_EQ(FindInMeasJob("SOUTH").GetGeometry<GMP::PolycurveC>()->GetGeometryType(), RK_Polyline3D);
    EXPECT_EQ(m_poModel->m_nLastImportDataSource, DSC_RoadQsr);
    EXPECT_EQ(m_poModel->m_eRememberedDevice, CPI::MD_Card);
    EXPECT_EQ(m_poModel->m_strRememberedAlignmentFile, "ALNSOUTH.QSR");
    EXPECT_EQ(m_poModel->m_strRememberedProfileFile, "PRFSOUTH.QSR");

    // Opened again, on the card with both files.
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("From").strValue, "QSR files");
    EXPECT_EQ(Line("Alignment file").strValue, "ALNSOUTH.QSR");
    EXPECT_EQ(Line("Profile file").strValue, "PRFSOUTH.QSR");
    Back();

    // With the card taken out, on the controller, where only the profile of that name is.
    std::filesystem::remove_all(CPI::Sensor()->GetRoot(CPI::MD_Card).c_str());
    Start<QpxImportReferenceControllerC>(m_poModel);
    EXPECT_EQ(Line("Alignment file").strValue, "");
    EXPECT_EQ(Line("Profile file").strValue, "PRFSOUTH.QSR");
    Open("Alignment file");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Alignment files (Local)");
    Back();
}

/// A file line on a device goes through every device present, whether or not it may delete; only one that may
/// offers deleting.
TEST_F(ImportTest, AFileLineOnADeviceGoesThroughTheDevicesAndDeletesOnlyWhereAllowed)
{
    m_oData.Put("Local/Data/ALNAAA.QSR", LINE_AND_ARC);
    m_oData.Put("Local/Data/ALNBBB.QSR", LINE_AND_ARC);
    m_oData.Put("Card/Data/ALNCARD.QSR", LINE_AND_ARC);
    GUI::DialogC& oPage = StartPage();
    oPage.Add<QpxFileComboLineC>(GUI::NO_ID, "Kept", CPI::MD_Local, "QSR", "ALN*");
    oPage.Add<QpxFileComboLineC>(GUI::NO_ID, "Deletable", CPI::MD_Local, "QSR", "ALN*", true);
    const auto fnOffered = [](const std::string& strLabel) {
        return std::ranges::count_if(Desktop().BuildScreen().oKeys,
                                     [&](const GUI::ScreenKeyC& oKey) { return oKey.strLabel == strLabel; }) == 1;
    };
    for (const auto& [szLine, bDeletes] : {std::pair{"Kept", false}, {"Deletable", true}}) {
        SCOPED_TRACE(szLine);
        Open(szLine);
        EXPECT_EQ(fnOffered("Delete"), bDeletes);
        Press("Card");
        EXPECT_EQ(Desktop().BuildScreen().strTitle, StringC(szLine) + " (Card)");
        SelectRow(0);
        Press("OK");
        EXPECT_EQ(Line(szLine).strValue, "ALNCARD.QSR");
    }
    Open("Deletable");
    Press("SD");
    Press("USB");
    Press("Local");
    SelectRow(0);
    m_astrAnswers = {"Yes"};
    Press("Delete");
    EXPECT_FALSE(CPI::FileExists(m_oData.GetPath("Local/Data/ALNAAA.QSR")));
    EXPECT_TRUE(CPI::FileExists(m_oData.GetPath("Local/Data/ALNBBB.QSR")));
}

TEST(FileComboLine, MasksLoseDotsSlashesAndBlanks)
{
    for (const auto& [szGiven, szMask] :
         {std::pair{".qsr", "qsr"}, {" ALN* ", "ALN*"}, {"", "*"}, {"./\\", "*"}, {"a/b.c", "abc"}})
        EXPECT_EQ(QpxFileComboLineC::NormaliseMask(szGiven), szMask) << szGiven;
}

} // namespace
} // namespace QPX
