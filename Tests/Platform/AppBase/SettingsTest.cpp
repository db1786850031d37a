/*
 * Drives configuration pages through the fixture's desktop and checks what takes effect, what is
 * stored and what Back undoes. ModelC and ControllerC form a small configuration with one real
 * item; the controller shows it, archives it after the base class's data and loads the model while
 * it is being constructed. Load uses that to read the stored set into a fresh model, so a check on
 * Load() sees what was stored, while one on poModel sees the model in use. The tests fill lines by
 * their labels, leave with OK or Back, and compare. Later ones follow display masks through
 * renames and read the written log file back.
 */
#include "AppBaseFixture.hpp"
#include "CPI_File.hpp"
#include "GUI_Config.hpp"
#include "Settings/QAF_AppConfigController.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Settings/QAF_DataExchange.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Settings/QAF_DisplaySettings.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace {

using SettingsTest = AppBaseFixtureC;
// One number serves as the model's item and as the id of the page's line, which is what ties the
// Limit line to the value that the controller archives.
constexpr int MI_dLimit = 1;

class ModelC : public QAF::AppConfigModelC {
public:
    // The item must exist before a controller touches the model, so it is added here. The version
    // can be chosen so that a test can read a set stored by version 2 with a model of version 3 or
    // 4.
    explicit ModelC(std::uint32_t ulVersion = 2) : AppConfigModelC(4711, 9, ulVersion) { AddItem(MI_dLimit, VT_Real); }
    // The value a test sees when no stored limit was read; the page shows it as 0.020.
    void SetDefaultValues() override { SetItemVal(MI_dLimit, 0.02); }
};

class ControllerC : public QAF::AppConfigControllerC {
public:
    // Constructing the controller is enough to fill the model, and Load relies on that. The
    // loading is called from this constructor's body, where virtual calls already reach the
    // overrides below. A second controller on the same model leaves the model's values alone: the
    // log settings made between Load and Start are still there to be stored by OK.
    explicit ControllerC(ModelC* poModel) : AppConfigControllerC(poModel)
    {
        GUI::DialogC* poPage = AddPage(std::make_unique<GUI::DialogC>(), "General");
        poPage->AddLine(MI_dLimit, IC_Distance, "Limit");
        // The mask line has no item number; it is bound to the model's mask name instead.
        poPage->Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, poModel).BindToModel();
        AddPage(std::make_unique<QAF::AppConfigLogPageC>(poModel), "Log");
        LoadOnce();
    }

protected:
    // The archive is read in the order in which WriteConfigSet fills it: first the base class's
    // part, then one double. Swapping the two would read the limit from the wrong place. The
    // archive may be null, and then the limit is left as the base class leaves it.
    void ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive) override
    {
        AppConfigControllerC::ReadConfigSet(nSet, poArchive);
        if (poArchive)
            GetConfigModel()->SetItemVal(MI_dLimit, poArchive->ReadDouble());
    }

    // Whatever is added here must be read at the same position in ReadConfigSet, and calls for a
    // new version number if sets stored earlier are to be told apart.
    void WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive) override
    {
        AppConfigControllerC::WriteConfigSet(nSet, oArchive);
        oArchive.WriteDouble(GetConfigModel()->GetItemDouble(MI_dLimit));
    }

    // Accepts a set exactly one version older than the model. A set stored by version 2 is read by
    // version 3, as 2 + 1 = 3, but not by version 4, which stays at its default limit. An equal
    // version does not pass this test, yet Load() still reads such a set, so that case is not
    // decided here.
    bool IsVersionAccepted(std::uint32_t ulVersion) const override
    {
        return ulVersion + 1 == GetConfigModel()->GetVersionNumber();
    }
};

UTL::RefPtrC<ModelC> Load(std::uint32_t ulVersion = 2)
{
    const UTL::RefPtrC<ModelC> poModel = new ModelC(ulVersion);
    // Never shown; its constructor loads the model. It goes when the function returns, while the
    // counted reference keeps the model alive for the caller.
    const ControllerC oUnshown(poModel.get());
    return poModel;
}

/// Each unit and display choice sets the setting it names, and the lines of one page do not stand in for each other.
TEST_F(SettingsTest, EachUnitChosenIsTheUnitThatTakesEffect)
{
    using namespace UTL;
    // Each table pairs the text that a line offers with the unit it must set. This one is the
    // longest and so gives the number of rounds; a longer table elsewhere would not be gone
    // through completely.
    const std::vector<std::pair<const char*, DistanceUnitT>> aoDistances{
        {"Metre", DU_Metre},    {"International foot", DU_IntFoot}, {"International foot, inch", DU_IntFootInch},
        {"US foot", DU_UsFoot}, {"US foot, inch", DU_UsFootInch},   {"Kilometre", DU_Kilometre},
        {"US mile", DU_UsMile}};
    const std::vector<std::pair<const char*, AngleUnitT>> aoAngles{
        {"Gon", AU_Gon}, {"Degrees, minutes, seconds", AU_Dms}, {"Decimal degrees", AU_Degree}, {"Mil", AU_Mil}};
    const std::vector<std::pair<const char*, GradeUnitT>> aoGrades{{"h:v", GU_HorizontalToVertical},
                                                                   {"v:h", GU_VerticalToHorizontal},
                                                                   {"Per cent", GU_Percent},
                                                                   {"Elevation angle", GU_ElevationAngle}};
    const std::vector<std::pair<const char*, TemperatureUnitT>> aoTemperatures{{"Celsius", TU_Celsius},
                                                                               {"Fahrenheit", TU_Fahrenheit}};
    const std::vector<std::pair<const char*, PressureUnitT>> aoPressures{
        {"mbar", PU_Millibar}, {"mmHg", PU_MillimetreHg}, {"inHg", PU_InchHg}, {"hPa", PU_Hectopascal}};
    // A switch is a choice of two: index 1 is on and 0 is off.
    const auto Tick = [](const char* szLabel, bool bOn) {
        Send({.eKind = GUI::InputC::IK_SetChoice, .nHandle = Line(szLabel).nHandle, .nIndex = bOn ? 1 : 0});
    };

    // Seven rounds go through every choice; the switches take each of their four pairings.
    for (std::size_t nRound = 0; nRound < aoDistances.size(); ++nRound) {
        // Starts from the defaults and is filled in step with the page, so a setting that no line
        // below touches must still have its default value when the two are compared.
        GUI::DisplaySettingsC oExpected;
        StartCommand(QAF::CMD_CONF_DSP_AUDIO_TXT_ID);
        // Shorter tables start again from their beginning. Round 5 takes Kilometre from the seven
        // distances, entry 5 % 4 = 1 of the angles, which is degrees, minutes, seconds, and entry
        // 5 % 2 = 1 of the temperatures, Fahrenheit.
        const auto Choose = [&](const char* szLabel, const auto& aoChoices, auto& eField) {
            const auto& [szChoice, eUnit] = aoChoices[nRound % aoChoices.size()];
            Set(szLabel, szChoice);
            eField = eUnit;
        };
        Choose("Distance", aoDistances, oExpected.eDistanceUnit);
        Choose("Angle", aoAngles, oExpected.eAngleUnit);
        Choose("Slope", aoGrades, oExpected.eGradeUnit);
        Choose("Temperature", aoTemperatures, oExpected.eTemperatureUnit);
        Choose("Pressure", aoPressures, oExpected.ePressureUnit);
        oExpected.nDistanceDecimals = static_cast<int>(nRound % 6);
        // Runs against the distance decimals, so that the two always differ: round 2 gives 2 and
        // 3, round 6 gives 0 and 5. Lines that stood in for each other would therefore show.
        oExpected.nAngleDecimals = static_cast<int>(5 - nRound % 6);
        Set("Distance decimals", std::to_string(oExpected.nDistanceDecimals));
        Set("Angle decimals", std::to_string(oExpected.nAngleDecimals));

        Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
        oExpected.eCoordinateOrder = nRound % 2 == 0 ? GUI::CO_NorthEast : GUI::CO_EastNorth;
        Set("Coordinate order", nRound % 2 == 0 ? "Northing, easting" : "Easting, northing");
        oExpected.bReverseEasting = nRound % 2 == 1;
        // The second bit of the round, where the eastings use the lowest: round 2 reverses
        // northings only, round 3 both.
        oExpected.bReverseNorthing = nRound / 2 % 2 == 1;
        oExpected.bShowNames = nRound / 2 % 2 == 0;
        Tick("Reverse the sign of eastings", oExpected.bReverseEasting);
        Tick("Reverse the sign of northings", oExpected.bReverseNorthing);
        Tick("Show names on the map", oExpected.bShowNames);
        Send({.eKind = GUI::InputC::IK_Page, .nIndex = 2});
        oExpected.bSounds = nRound % 3 != 0;
        Tick("Sounds", oExpected.bSounds);
        Press("OK");
        // Comparing the whole settings also catches a line that changes a setting other than its
        // own.
        EXPECT_EQ(GUI::ConfigC::Get(), oExpected) << nRound;
    }
}

TEST_F(SettingsTest, OkStoresAndBackRestores)
{
    const UTL::RefPtrC<ModelC> poModel = Load();
    // These values have no line that the test fills in; they must reach the store through the
    // model alone.
    poModel->SetLogOn(true);
    poModel->SetLogFile("Site.txt");
    poModel->SetFormatFile("short.frt");
    Start<ControllerC>(poModel.get());
    EXPECT_EQ(Line("Limit").strValue, "0.020");
    Set("Limit", "0.5");
    Set("Display mask", "Coords");
    Press("OK");
    EXPECT_EQ(Load()->GetItemDouble(MI_dLimit), 0.5);
    EXPECT_EQ(Load()->GetDspMaskName(), "Coords");
    EXPECT_TRUE(Load()->IsLogOn());
    EXPECT_EQ(Load()->GetLogFile(), "Site.txt");
    EXPECT_EQ(Load()->GetFormatFile(), "short.frt");
    EXPECT_EQ(Load(3)->GetItemDouble(MI_dLimit), 0.5);
    EXPECT_EQ(Load(4)->GetItemDouble(MI_dLimit), 0.02);

    Start<ControllerC>(poModel.get());
    // Default changes what the page shows, and Back must then return the model to the 0.5 and the
    // mask that OK stored.
    Press("Default");
    EXPECT_EQ(Line("Limit").strValue, "0.020");
    EXPECT_EQ(Line("Display mask").strValue, "<None>");
    Back();
    EXPECT_EQ(poModel->GetItemDouble(MI_dLimit), 0.5);
    EXPECT_EQ(poModel->GetDspMaskName(), "Coords");
}

TEST_F(SettingsTest, ARenamedMaskStaysChosen)
{
    const UTL::RefPtrC<ModelC> poModel = Load();
    Start<ControllerC>(poModel.get());
    Set("Display mask", "Own");
    Press("Edit mask");
    // Differs from the existing mask Coords only in case and is refused with a message. The editor
    // stays open, so the next name is typed into the same dialog.
    Set("Name", "coords");
    Press("Store");
    EXPECT_EQ(TakeMessages(), std::vector{65});
    Set("Name", "Kerb");
    Press("Store");
    EXPECT_EQ(Line("Display mask").strValue, "Kerb");
    Press("OK");

    EXPECT_EQ(QAF::DisplayMaskDialogC::Create(*Load(), nullptr)->GetMaskName(), "Kerb");
    // Masks are kept for each sensor separately: the rename made in the model's own set does not
    // appear in the GNSS set of the same configuration number.
    EXPECT_EQ(QAF::DisplayMaskSetC(4711, SDI::MS_Gnss).Find("Kerb"), GUI::NO_ID);
}

/// The mask is stored as soon as the editor stores it, so the stored choice follows its renames even when the settings
/// are left with Back, which still brings back everything else; a name given up is free for another mask, and a rename
/// of another mask leaves the choice alone.
TEST_F(SettingsTest, BackKeepsTheStoredMaskChosenUnderItsNewName)
{
    const UTL::RefPtrC<ModelC> poModel = Load();
    Start<ControllerC>(poModel.get());
    Set("Limit", "0.5");
    Set("Display mask", "Code");
    Press("OK");

    Start<ControllerC>(poModel.get());
    Set("Limit", "0.7");
    Set("Display mask", "Code");
    Press("Edit mask");
    Set("Name", "Kerb");
    Press("Store");
    // A second rename in the same visit: the stored choice has to go from Code to Kerb and on to
    // Edge, although OK is never pressed.
    Press("Edit mask");
    Set("Name", "Edge");
    Press("Store");
    Set("Display mask", "Survey");
    Press("Edit mask");
    // Takes the name that the chosen mask has given up. A choice still stored as Code would now
    // point to this mask instead of Edge.
    Set("Name", "Code");
    Press("Store");
    Back();

    // Survey, renamed to Code, was the mask on the page when Back was pressed; that choice is
    // dropped like the limit of 0.7.
    EXPECT_EQ(poModel->GetDspMaskName(), "Edge");
    EXPECT_EQ(poModel->GetItemDouble(MI_dLimit), 0.5);
    EXPECT_EQ(Load()->GetDspMaskName(), "Edge");
    EXPECT_EQ(Load()->GetItemDouble(MI_dLimit), 0.5);

    // Another mask renamed leaves the choice alone.
    Start<ControllerC>(poModel.get());
    Set("Display mask", "Own");
    Press("Edit mask");
    Set("Name", "Top");
    Press("Store");
    Back();
    EXPECT_EQ(poModel->GetDspMaskName(), "Edge");
    EXPECT_EQ(Load()->GetDspMaskName(), "Edge");
}

/// The editor of the mask in use, opened where no mask line shows: Clear and Default change the lines and keep the name
/// typed; the mask is stored again under its own name, and under a new one that the application then uses.
TEST_F(SettingsTest, TheMaskEditorKeepsTheNameTypedAndTellsTheApplicationANewOne)
{
    const UTL::RefPtrC<ModelC> poModel = Load();
    poModel->SetDspMaskName("Own");
    const QAF::DisplayMaskSetC oMasks(*poModel);
    // The mask named Own is the last of the set.
    constexpr int OWN = QAF::DisplayMaskSetC::MASK_COUNT - 1;
    using LinesT = std::array<int, QAF::DisplayMaskC::LINE_COUNT>;
    // Two lines are put in first, so that Clear has something to remove.
    ASSERT_TRUE(oMasks.Set(OWN, {"Own", {QAF::SMC_TYP_Easting, QAF::SMC_TYP_Northing}}));

    ASSERT_TRUE(QAF::EditDisplayMask(*poModel, "Own"));
    Press("Clear");
    EXPECT_EQ(Line("Name").strValue, "Own");
    Press("Store");
    // No message: a mask's own name does not count as taken when it is stored again.
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    EXPECT_EQ(oMasks.Get(OWN).anLines, LinesT{});

    ASSERT_TRUE(QAF::EditDisplayMask(*poModel, "Own"));
    Set("Name", "Kerb");
    Press("Default");
    EXPECT_EQ(Line("Name").strValue, "Kerb");
    Press("Store");
    EXPECT_EQ(oMasks.Get(OWN).strName, "Kerb");
    // The entries not named are zero, so this expects the point ID followed by empty lines only.
    EXPECT_EQ(oMasks.Get(OWN).anLines, LinesT{QAF::SMC_TYP_PointId});
    EXPECT_EQ(poModel->GetDspMaskName(), "Kerb");
}

/// A page made from a mask shows its lines but not the spaces it ends with; stored again, under a new name, the mask
/// makes the page anew under that name, while a change of another mask leaves the page as it is.
TEST_F(SettingsTest, AMaskPageIsMadeAgainWhenItsOwnMaskIsStored)
{
    const UTL::RefPtrC<ModelC> poModel = Load();
    poModel->SetDspMaskName("Own");
    const QAF::DisplayMaskSetC oMasks(*poModel);
    constexpr int OWN = QAF::DisplayMaskSetC::MASK_COUNT - 1;
    // The half space stands between two lines and is shown; the empty entries after Easting are
    // not.
    ASSERT_TRUE(oMasks.Set(OWN, {"Own", {QAF::SMC_TYP_PointId, QAF::SMC_TYP_LineSpaceHalf, QAF::SMC_TYP_Easting}}));
    auto poController = std::make_unique<GUI::TabbedControllerC>();
    std::unique_ptr<QAF::DisplayMaskDialogC> poPage = QAF::DisplayMaskDialogC::Create(*poModel, nullptr);
    ASSERT_TRUE(poPage);
    // Read while poPage still owns the page. Inside the AddPage call the order in which the
    // arguments are evaluated is not fixed, and the pointer is given away there.
    const StringC strName = poPage->GetMaskName();
    poController->AddPage(std::move(poPage), strName);
    GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
    Desktop().Settle();
    // Lists the tabs first and then the controls, with a dash for each spacer, so one comparison
    // covers the page's name and its lines.
    const auto fnShown = [] {
        const GUI::ScreenC oScreen = Desktop().BuildScreen();
        std::vector<std::string> astrShown = oScreen.oTabs;
        for (const GUI::ScreenControlC& oCtrl : oScreen.oControls)
            astrShown.push_back(oCtrl.eKind == GUI::ScreenControlC::CK_Spacer ? "-" : oCtrl.strLabel);
        return astrShown;
    };
    using ShownT = std::vector<std::string>;
    EXPECT_EQ(fnShown(), (ShownT{"Own", "Point ID", "-", "Easting"}));

    ASSERT_TRUE(oMasks.Set(0, {"Survey", {QAF::SMC_TYP_Height}}));
    Desktop().Settle();
    EXPECT_EQ(fnShown(), (ShownT{"Own", "Point ID", "-", "Easting"}));
    // A space at the beginning is kept, unlike those at the end.
    ASSERT_TRUE(oMasks.Set(OWN, {"Kerb", {QAF::SMC_TYP_LineSpaceFull, QAF::SMC_TYP_Northing}}));
    Desktop().Settle();
    EXPECT_EQ(fnShown(), (ShownT{"Kerb", "-", "Northing"}));
}

TEST_F(SettingsTest, EveryLineThatAMaskOffersCanBeMadeAndToldApart)
{
    for (const SDI::MeasSysT eSensor : {SDI::MS_Tps, SDI::MS_Gnss}) {
        std::set<StringC> oTexts;
        const QAF::DisplayMaskSetC oMasks(4711, eSensor);
        const std::vector<int> anOffered = oMasks.GetOfferedLines();
        for (const int nLine : anOffered) {
            EXPECT_TRUE(QAF::CreateLineOrSpacer(nLine)) << nLine;
            // insert reports false for a text already in the set, so two lines with the same text
            // fail here.
            EXPECT_TRUE(oTexts.insert(QAF::GetLineText(nLine)).second) << nLine;
        }
        // A mask that comes filled can be put together again by hand.
        for (int nMask = 0; nMask < QAF::DisplayMaskSetC::MASK_COUNT; ++nMask)
            for (const int nLine : oMasks.GetDefault(nMask).anLines)
                EXPECT_NE(std::ranges::find(anOffered, nLine), anOffered.end()) << nMask << " " << nLine;
    }
}

/// The log page's switch, file and format are what the configuration keeps; the standard format is no file.
TEST_F(SettingsTest, TheLogPageSetsTheLogThatIsWritten)
{
    m_oData.Put("Local/Convert/short.frt", "{id}\n");
    const UTL::RefPtrC<ModelC> poModel = Load();
    Start<ControllerC>(poModel.get());
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    // The handle is looked up only after the page has been turned, since the line belongs to the
    // second page.
    Send({.eKind = GUI::InputC::IK_SetChoice, .nHandle = Line("Write log file").nHandle, .nIndex = 1});
    Set("Log file", "Site.txt");
    Set("Format file", "short.frt");
    Press("OK");
    EXPECT_TRUE(Load()->IsLogOn());
    EXPECT_EQ(Load()->GetLogFile(), "Site.txt");
    EXPECT_EQ(Load()->GetFormatFile(), "short.frt");

    Start<ControllerC>(poModel.get());
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(Line("Format file").strValue, "short.frt");
    Set("Format file", "Standard");
    Send({.eKind = GUI::InputC::IK_SetChoice, .nHandle = Line("Write log file").nHandle, .nIndex = 0});
    Press("OK");
    EXPECT_FALSE(Load()->IsLogOn());
    // Switching the log off keeps the file name for the next time it is switched on.
    EXPECT_EQ(Load()->GetLogFile(), "Site.txt");
    EXPECT_EQ(Load()->GetFormatFile(), "");
}

TEST_F(SettingsTest, TheLogGetsEachPointOnce)
{
    // The last placeholder is not one that the log fills in; it is expected to come out unchanged.
    m_oData.Put("Local/Convert/short.frt", "{id};{east};{north};{height};{other}\n");
    const UTL::RefPtrC<ModelC> poModel = Load();
    poModel->SetLogOn(true);
    // A name that leads out of the log folder is not followed: the entries are read below from
    // Logfile.txt in Local/Log.
    poModel->SetLogFile("../outside.txt");
    poModel->SetFormatFile("short.frt");
    const ODM::ApplicationRefC oRecord = QAF::GetMeasJob().Add(ODM::DbApplicationC{"ApplTest"});

    // Two points stored before the first entry, one before the second.
    for (const std::vector<const char*>& aszIds : {std::vector{"{east}", "B"}, std::vector{"C"}}) {
        // The first point is named like a placeholder. Its name must appear as typed and not be
        // replaced by 1.500, so text that has been filled in is not searched again.
        for (const char* szId : aszIds)
            AddPoint(szId, 1.5, 2).Modify([&](ODM::DbPointC& oPoint) { oPoint.oApplication = oRecord; });
        EXPECT_TRUE(QAF::LogConfiguration(*poModel, oRecord));
    }

    std::vector<StringC> astrLines =
        StringC(CPI::ReadFile(m_oData.GetPath("Local/Log/Logfile.txt")).value()).Split('\n');
    // Only lines made by the format contain semicolons here; the rest of each entry is dropped
    // before comparing.
    std::erase_if(astrLines, [](const StringC& strLine) { return !strLine.Contains(";"); });
    EXPECT_EQ(astrLines, (std::vector<StringC>{"{east};1.500;2.000;10.000;{other}", "B;1.500;2.000;10.000;{other}",
                                               "C;1.500;2.000;10.000;{other}"}));
    // The configuration is also kept in the application's record, where the limit is found under
    // its item number, 1.
    EXPECT_EQ(oRecord.GetGenericResult().Find("ConfigLog", "_Item1")->ToDouble(), 0.02);
}

TEST(DataExchangeTest, AGetterTellsWhetherItsKindIsThere)
{
    QAF::DataExchangeC oExchange;
    // Stored as a 16-bit integer and read as int: integers of different widths count as the same
    // kind.
    oExchange.SetValue("Mode", std::int16_t{3});
    oExchange.SetValue("Title", "Stake");
    EXPECT_EQ(oExchange.GetValue<int>("Mode"), 3);
    EXPECT_EQ(oExchange.GetValue<StringC>("Title"), StringC("Stake"));
    // Tests whether a value is there, not whether it is true: a text is not handed out as a bool.
    EXPECT_FALSE(oExchange.GetValue<bool>("Title"));
    EXPECT_FALSE(oExchange.GetValue<double>("Absent"));
}

} // namespace
