/*
 * Runs the instrument controllers and settings screens against a simulated site and checks two
 * things: how a dialog closes or what it shows, and the state the sensor is left in. A small
 * parent controller starts a child from a factory and records its exit codes, while the fixture
 * resets the site and steers the telescope. Time passes only as the tests advance the event queue,
 * so what is read before a wait shows a dialog still at work, and what is read after it shows the
 * outcome. The later tests open the station and instrument screens by command and compare their
 * lines with the settings held by the sensor or the jobs.
 */
#include "AppBaseFixture.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_MeasResult.hpp"
#include "Measure/QTF_ChangeFace.hpp"
#include "Measure/QTF_MeasErrorController.hpp"
#include "Measure/QTF_MeasErrorHandler.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "ODM_Point.hpp"
#include "SDI_SimulatedSite.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "Start/QAF_Platform.hpp"
#include "UTL_EventQueue.hpp"

namespace QTF {
namespace {

// Radians in one gon: a full circle is 400 gon, so 50 gon is pi / 4. The sensor takes and gives
// radians; tests multiply by this on the way in and divide on the way out.
constexpr double GON = MAT::PI / 200.0;

/// Runs one child and keeps the exit codes that it closes with.
class ParentC : public GUI::ControllerC {
public:
    // Takes a factory and not a finished controller, because ownership of the child passes on with
    // every run and a second run needs a new one.
    explicit ParentC(std::function<std::unique_ptr<GUI::ControllerC>()> fnMake) : m_fnMake(std::move(fnMake))
    {
        MakeDialog(0);
    }

    // May be called again once the child has closed; the exit codes of earlier runs stay in the
    // list.
    void Run() { RunController(1, m_fnMake()); }

    // Exit codes in the order of closing. Empty means that no child has closed yet, so back() may
    // only be asked after a close.
    std::vector<int> m_anExits;

protected:
    void OnControllerClosed(int /*nId*/, int nExitCode) override { m_anExits.push_back(nExitCode); }

private:
    std::function<std::unique_ptr<GUI::ControllerC>()> m_fnMake;
};

// Fixture that starts each test from a reset site and a reflector height of 1.5 m. The site is a
// single shared instance, so faults set by one test would otherwise reach the next.
class InstrumentControllers : public AppBaseFixtureC {
protected:
    InstrumentControllers()
    {
        m_oSite.Reset();
        TPI::MeasConfigC oConfig;
        // Reads the active configuration first, so that activating it changes the reflector height
        // and nothing else.
        oConfig.Get();
        oConfig.dReflectorHeight = 1.5;
        oConfig.Activate();
    }

    static void Wait(int nMs)
    {
        // Advances the queue before settling the desktop, so that the screens have caught up with
        // whatever fell due in that time.
        UTL::EventQueueC::Advance(nMs);
        Desktop().Settle();
    }

    // Starts a parent and its first child, and settles so that the child's dialog can be read
    // straight away. No time is advanced here: a test can still look at, or cancel, a search or
    // turn in progress.
    ParentC& StartParent(std::function<std::unique_ptr<GUI::ControllerC>()> fnMake)
    {
        ParentC& oParent = Start<ParentC>(std::move(fnMake));
        oParent.Run();
        Desktop().Settle();
        return oParent;
    }

    // Points the telescope directly, without any controller, and waits for the turn to end. Angles
    // are in radians; a vertical angle above 200 gon, as in 305, puts it in face two.
    static void Turn(double dHz, double dV)
    {
        TPI::Sensor()->StartTurn(dHz, dV);
        Wait(500);
    }

    SDI::SimulatedSiteC& m_oSite = SDI::SimulatedSiteC::Instance();
};

TEST_F(InstrumentControllers, ChangingFaceKeepsTheDirection)
{
    // The same direction in the other face is Hz + 200 and 400 - V: 40 and 95 gon become 240 and
    // 305.
    Turn(40.0 * GON, 95.0 * GON);
    ParentC& oParent = StartParent([] { return std::make_unique<ChangeFaceControllerC>(); });
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Changing the face");
    Wait(500);
    ASSERT_EQ(oParent.m_anExits, std::vector<int>{GUI::EC_KEY_CONT});
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    EXPECT_EQ(oAngles.eFace, SDI::TPSMeasDataC::FK_Face2);
    EXPECT_NEAR(oAngles.dHz / GON, 240.0, 1e-9);
    EXPECT_NEAR(oAngles.dV / GON, 305.0, 1e-9);

    // A second change brings the telescope back to face one: 400 - 305 = 95 gon.
    oParent.Run();
    Wait(500);
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dV / GON, 95.0, 1e-9);

    // With the motor at fault the change closes as if escaped. It is the third run, hence back()
    // and not a comparison of the whole list.
    ASSERT_TRUE(m_oSite.SetFault("motor"));
    oParent.Run();
    Wait(500);
    EXPECT_EQ(oParent.m_anExits.back(), GUI::EC_KEY_ESC);
    TakeMessages();
}

/// The face is the one the telescope is in now, not the one of the last measurement.
TEST_F(InstrumentControllers, TurningToAPointKeepsTheFaceTurnedToByHand)
{
    // Face two, reached without a measurement. The target below is given for face one, 50 and 100
    // gon, and has to be turned to as 250 and 300.
    Turn(240.0 * GON, 305.0 * GON);
    ParentC& oParent = StartParent([] {
        auto poTurn = std::make_unique<PositTelescopeControllerC>();
        poTurn->SetTarget(50.0 * GON, 100.0 * GON);
        return poTurn;
    });
    Wait(1000);
    ASSERT_EQ(oParent.m_anExits, std::vector<int>{GUI::EC_KEY_CONT});
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    EXPECT_EQ(oAngles.eFace, SDI::TPSMeasDataC::FK_Face2);
    EXPECT_NEAR(oAngles.dHz / GON, 250.0, 1e-9);
    EXPECT_NEAR(oAngles.dV / GON, 300.0, 1e-9);
}

TEST_F(InstrumentControllers, APrismSearchClosesWithItsOutcome)
{
    // The pole at (1010, 2010) lies at 50 gon, level with the instrument.
    Turn(45.0 * GON, 98.0 * GON);
    ParentC& oParent = StartParent([] { return std::make_unique<PrismSearchControllerC>(); });
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Searching for the prism");
    Wait(500);
    ASSERT_EQ(oParent.m_anExits, std::vector<int>{GUI::EC_KEY_CONT});
    // The telescope ends on the prism itself, 5 gon in Hz and 2 gon in V from where it started.
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dHz / GON, 50.0, 1e-9);
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dV / GON, 100.0, 1e-9);

    // 20 gon off, outside the fixed window; all round it is found.
    Turn(70.0 * GON, 100.0 * GON);
    oParent.Run();
    Wait(500);
    EXPECT_EQ(oParent.m_anExits.back(), PrismSearchControllerC::EC_NOT_FOUND);
    // A search that finds nothing leaves the telescope in the direction it had before.
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dHz / GON, 70.0, 1e-9);
}

TEST_F(InstrumentControllers, SearchKindsChooseTheirWindowAndCancelStops)
{
    std::string strArea, strCentreHz;
    // Runs one search and returns its exit code, or 0 if it has not closed. The factory copies the
    // kind and the flag, since the parent keeps it after this call has returned.
    const auto Search = [&](PrismSearchC::SearchKindT eKind, bool bAgain = false) {
        ParentC& oParent = StartParent([=] {
            auto poSearch = std::make_unique<PrismSearchControllerC>(eKind);
            poSearch->SetSearchAgain(bAgain);
            return poSearch;
        });
        // Read before the wait: by the end of it the search has closed and its lines are gone.
        strArea = Line("Search").strValue;
        strCentreHz = Line("Window centre Hz").strValue;
        Wait(500);
        return oParent.m_anExits.empty() ? 0 : oParent.m_anExits.back();
    };
    // Directly opposite the prism at 50 gon, so a window around the telescope misses it and only
    // the search all round succeeds.
    Turn(250.0 * GON, 100.0 * GON);
    // With searching again switched on, a miss closes with its own code and not with EC_NOT_FOUND.
    EXPECT_EQ(Search(PrismSearchC::SK_QLXWindowStatic, true), PrismSearchControllerC::EC_SEARCH_AGAIN);
    EXPECT_EQ(strArea, "In the window");
    EXPECT_EQ(Search(PrismSearchC::SK_VL360Degree), GUI::EC_KEY_CONT);
    EXPECT_EQ(strArea, "All round");
    EXPECT_EQ(strCentreHz, "250.000");

    TPI::PrismSearchConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    // The window now lies around a configured centre, not around the telescope at 250 gon. The
    // prism is 10 gon from that centre and is found; with the centre at 80 it is 30 gon away and
    // is missed.
    oConfig.dCentreHz = 60.0 * GON;
    ASSERT_TRUE(oConfig.Activate());
    Turn(250.0 * GON, 100.0 * GON);
    EXPECT_EQ(Search(PrismSearchC::SK_VLWindow), GUI::EC_KEY_CONT);
    EXPECT_EQ(strArea, "In the window");
    EXPECT_EQ(strCentreHz, "60.000");
    oConfig.dCentreHz = 80.0 * GON;
    ASSERT_TRUE(oConfig.Activate());
    EXPECT_EQ(Search(PrismSearchC::SK_VLWindow), PrismSearchControllerC::EC_NOT_FOUND);

    // Cancel while it searches: nothing found afterwards moves the telescope.
    Turn(45.0 * GON, 100.0 * GON);
    ParentC& oParent = StartParent([] { return std::make_unique<PrismSearchControllerC>(); });
    Press("Cancel");
    EXPECT_EQ(oParent.m_anExits.back(), GUI::EC_KEY_ESC);
    // Twice the time in which the other searches finish, so a search still running would have
    // turned the telescope to 50 gon by now.
    Wait(1000);
    EXPECT_NEAR(TPI::Sensor()->GetAngles().dHz / GON, 45.0, 1e-9);
}

TEST_F(InstrumentControllers, LockOutReleasesTheLock)
{
    TPI::MeasConfigC oConfig;
    ASSERT_TRUE(oConfig.Get());
    // In this aim mode a successful search ends with the telescope locked on the prism, which
    // gives the test a lock to release.
    ASSERT_TRUE(oConfig.SetAimMode(SDI::TargetSettingsC::AM_Lock));
    ASSERT_TRUE(oConfig.Activate());
    Turn(45.0 * GON, 100.0 * GON);
    StartParent([] { return std::make_unique<PrismSearchControllerC>(); });
    Wait(500);
    // Without a lock at this point the checks after LockOut would pass without proving anything.
    ASSERT_TRUE(TPI::Sensor()->IsLocked());
    EXPECT_TRUE(LockOut());
    EXPECT_FALSE(TPI::Sensor()->IsLocked());
    EXPECT_EQ(TPI::Sensor()->GetAutomationState(), TPI::AS_Ready);
}

/// A motor test tells of its own turn, not of one that failed before it.
TEST_F(InstrumentControllers, AMotorTestPassesOnceTheMotorsWorkAgain)
{
    Turn(50.0 * GON, 100.0 * GON);
    ParentC& oParent = StartParent([] { return std::make_unique<MeasErrorControllerC>(TPI::ERR_Motor); });
    Wait(500);
    // No fault is set yet: the text and the code come from the error handed to the controller, not
    // from the state of the instrument.
    EXPECT_EQ(Line("Failure").strValue, "The telescope did not turn.");
    EXPECT_EQ(Line("Error code").strValue, "14");
    ASSERT_TRUE(m_oSite.SetFault("motor"));
    Press("Test motors");
    Wait(5000);
    EXPECT_EQ(Line("Motor test").strValue, "the telescope does not turn");
    // Told on the line, not again in a message.
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    ASSERT_TRUE(m_oSite.SetFault("none"));
    Press("Test motors");
    Wait(5000);
    EXPECT_EQ(Line("Motor test").strValue, "the telescope turns");
    Press("OK");
    // A single exit code: the dialog stayed open through both motor tests, and its OK closes it
    // with the escape code.
    EXPECT_EQ(oParent.m_anExits, std::vector<int>{GUI::EC_KEY_ESC});

    // Switched off, the instrument is named as that, in its own words.
    StartParent([] { return std::make_unique<MeasErrorControllerC>(TPI::ERR_Off); });
    EXPECT_EQ(Line("Failure").strValue, "The instrument is switched off.");
    StartParent([] { return std::make_unique<MeasErrorControllerC>(TPI::ERR_NoSignal); });
    // An error without a sentence of its own gets the general one, and the code line tells which
    // it was.
    EXPECT_EQ(Line("Failure").strValue, "The instrument reported a failure.");
    EXPECT_EQ(Line("Error code").strValue, "4");
}

/// Errors are told, warnings only of the distance's codes 2 to 13, information never; each in its own words.
TEST_F(InstrumentControllers, TheDefaultErrorHandlerTellsErrorsAndTheDistancesWarnings)
{
    using HandlerC = MeasErrorHandlerC;
    // The cases stand on both sides of each limit. As warnings, 1 is silent and 2 is told, 13 is
    // told and ERR_Motor, which is 14, is silent. ERR_NoSignal is 4, within the range, yet silent
    // as information.
    const struct {
        int nCode;
        HandlerC::KindT eKind;
        HandlerC::AnswerT eAnswer;
        const char* szMessage;
    } aoCases[] = {
        {TPI::ERR_NoSignal, HandlerC::EK_Error, HandlerC::EA_Handled,
         "The beam is not reflected, so no distance could be measured."},
        {TPI::ERR_NoPrism, HandlerC::EK_Error, HandlerC::EA_Handled,
         "No prism found. Check that the line of sight is clear, and measure again."},
        {TPI::ERR_Motor, HandlerC::EK_Error, HandlerC::EA_Handled, "The telescope could not be turned."},
        {40, HandlerC::EK_Error, HandlerC::EA_Handled, "The measurement failed: the instrument reports error 40."},
        {1, HandlerC::EK_Warning, HandlerC::EA_NotHandled, ""},
        {2, HandlerC::EK_Warning, HandlerC::EA_Handled, "The measurement failed: the instrument reports error 2."},
        {13, HandlerC::EK_Warning, HandlerC::EA_Handled, "The measurement failed: the instrument reports error 13."},
        {TPI::ERR_Motor, HandlerC::EK_Warning, HandlerC::EA_NotHandled, ""},
        {TPI::ERR_NoSignal, HandlerC::EK_Information, HandlerC::EA_NotHandled, ""},
    };
    for (const auto& oCase : aoCases) {
        // Cleared for each case, as a silent one expects an empty text and would otherwise see the
        // message of the case before.
        m_strLastMessage.clear();
        EXPECT_EQ(HandlerC::GetActive().HandleError(oCase.nCode, oCase.eKind, 0), oCase.eAnswer) << oCase.nCode;
        EXPECT_EQ(m_strLastMessage, oCase.szMessage) << oCase.nCode;
    }
    TakeMessages();
}

/// What becomes of a point measured again is kept as set; a setting of another version, or a mode no version has, is
/// not taken for one.
TEST_F(InstrumentControllers, RepeatedPointsSettingsComeBackOnlyFromTheirOwnVersion)
{
    QAF::SetAveragingSettings({ODM::AM_AbsoluteDifferences, 0.02, 0.03});
    EXPECT_EQ(QAF::GetAveragingSettings().eMode, ODM::AM_AbsoluteDifferences);
    EXPECT_EQ(QAF::GetAveragingSettings().dPlanLimit, 0.02);
    EXPECT_EQ(QAF::GetAveragingSettings().dHeightLimit, 0.03);

    // Writes a stored setting by hand: mode, plan limit, height limit, in the order in which they
    // are read back. The assertion inside leaves only this lambda, not the test.
    const auto fnWrite = [](std::uint32_t ulVersion, int nMode) {
        CPI::ConfigSetArchiveC oArchive(QAF::APP_BASE_SETTINGS, QAF::SET_Averaging, ulVersion);
        oArchive.Write(nMode);
        oArchive.Write(0.5);
        oArchive.Write(0.6);
        ASSERT_TRUE(oArchive.Store());
    };
    // The mode is valid and only the version is foreign, so the limits 0.5 and 0.6 must be dropped
    // along with it.
    fnWrite(2, ODM::AM_Off);
    const ODM::AveragingSettingsC oDefault;
    EXPECT_EQ(QAF::GetAveragingSettings().eMode, oDefault.eMode);
    EXPECT_EQ(QAF::GetAveragingSettings().dPlanLimit, oDefault.dPlanLimit);
    // A way that the list does not offer takes the default, not the nearest one.
    fnWrite(1, 9);
    EXPECT_EQ(QAF::GetAveragingSettings().eMode, oDefault.eMode);
    // Only the unknown mode is replaced; the limits stored with it under the right version are
    // kept.
    EXPECT_EQ(QAF::GetAveragingSettings().dHeightLimit, 0.6);
}

/// A set-up made elsewhere while the station screen stood open stays when that screen is left without storing.
TEST_F(InstrumentControllers, TheReflectorLinesFollowTheInstrument)
{
    // A reflector height set on the instrument meanwhile, by an application or the set-up, shows at once.
    StartCommand(QAF::CMD_INSTRUMENT);
    // The height that the fixture's constructor activated.
    EXPECT_EQ(Line("Reflector height").strValue, "1.500");
    TPI::MeasConfigC oConfig;
    oConfig.Get();
    oConfig.dReflectorHeight = 2.125;
    oConfig.strReflector = "Mini prism";
    oConfig.Activate();
    // The screen stays open throughout; settling lets it take up the change before its lines are
    // read.
    Desktop().Settle();
    EXPECT_EQ(Line("Reflector height").strValue, "2.125");
    EXPECT_EQ(Line("Reflector").strValue, "Mini prism");
}

/// Each target and distance mode chosen is the one that the instrument measures with, from OK on and not before.
TEST_F(InstrumentControllers, TheInstrumentTakesTheTargetAndModeChosenOnOk)
{
    using ConfigC = TPI::MeasConfigC;
    const std::pair<const char*, ConfigC::EdmKindT> aoTargets[] = {
        {"Any surface", ConfigC::EK_RL}, {"Prism, long range", ConfigC::EK_LongRange}, {"Prism", ConfigC::EK_IR}};
    const std::pair<const char*, ConfigC::EdmModeT> aoModes[] = {{"Fast", ConfigC::EM_Fast},
                                                                 {"Tracking", ConfigC::EM_Tracking},
                                                                 {"Averaging", ConfigC::EM_Averaging},
                                                                 {"Single", ConfigC::EM_Standard}};
    // Four modes share three targets, so the last round wraps around: 3 % 3 = 0 pairs "Single"
    // with "Any surface" again.
    for (std::size_t nRound = 0; nRound < std::size(aoModes); ++nRound) {
        const auto& [szTarget, eKind] = aoTargets[nRound % std::size(aoTargets)];
        const auto& [szMode, eMode] = aoModes[nRound];
        StartCommand(QAF::CMD_INSTRUMENT);
        Set("Measure to", szTarget);
        Set("Distance mode", szMode);
        // Taken with both choices already on the screen, to show that leaving with Back passes
        // neither of them on.
        const SDI::TargetSettingsC oBefore = TPI::Sensor()->GetMeasConfig();
        Back();
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eEdmKind, oBefore.eEdmKind);
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eEdmMode, oBefore.eEdmMode);
        // Back has closed the screen and dropped the choices, so they are made once more before
        // OK.
        StartCommand(QAF::CMD_INSTRUMENT);
        Set("Measure to", szTarget);
        Set("Distance mode", szMode);
        Press("OK");
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eEdmKind, eKind) << szTarget;
        EXPECT_EQ(TPI::Sensor()->GetMeasConfig().eEdmMode, eMode) << szMode;
    }
}

TEST_F(InstrumentControllers, LeavingTheStationUnstoredKeepsASetUpMadeMeanwhile)
{
    StartCommand(QAF::CMD_STATION);
    // The screen is already open and holds the older station; writing that back on leaving would
    // undo S7.
    SDI::SetupDataC oNewer = TPI::Sensor()->GetSetup();
    oNewer.strStationId = "S7";
    oNewer.oStation = SDI::PositionC::FromEastNorth(500.0, 600.0, 70.0);
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oNewer));
    Back();
    EXPECT_EQ(TPI::Sensor()->GetSetup().strStationId, "S7");
    EXPECT_EQ(TPI::Sensor()->GetSetup().oStation, oNewer.oStation);
}

/// Typed in after a computed set-up, a station has no accuracy of that computation, in plan or in height.
TEST_F(InstrumentControllers, ATypedStationDropsTheAccuracyOfTheSetUpBefore)
{
    // Starts from the current set-up and gives it accuracies other than zero, so that the zeros
    // checked below can only come from setting the typed station.
    SDI::SetupDataC oComputed = TPI::Sensor()->GetSetup();
    oComputed.dPlanAccuracy = 0.004;
    oComputed.dHeightAccuracy = 0.006;
    ASSERT_TRUE(TPI::Sensor()->SetSetup(oComputed));
    StartCommand(QAF::CMD_STATION);
    Set("Station ID", "S8");
    Set("Easting", "1200");
    Set("Northing", "2100");
    Set("Height", "50");
    Press("Set");
    Wait(500);
    const SDI::SetupDataC oSetup = TPI::Sensor()->GetSetup();
    EXPECT_EQ(oSetup.strStationId, "S8");
    EXPECT_EQ(oSetup.oStation, SDI::PositionC::FromEastNorth(1200.0, 2100.0, 50.0));
    EXPECT_EQ(oSetup.dPlanAccuracy, 0.0);
    EXPECT_EQ(oSetup.dHeightAccuracy, 0.0);
}

/// A data job's point of that id with a height alone gives way to the measurement job's point with coordinates.
TEST_F(InstrumentControllers, AStationIdWithAHeightAloneInTheDataJobIsTakenFromTheMeasurementJob)
{
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(AddJob("Data"), QAF::AppSystemInfoC::JM_DataJob));
    ODM::DbPointC oBench;
    oBench.strName = "K5";
    // A position with a height and no easting or northing. Its 31 differs from the 30 of the
    // measurement job's point, so the height line shows which job was used.
    oBench.oPosition = SDI::PositionC::FromHeight(31.0);
    QAF::GetDataJob().Add(oBench);
    AddPoint("K5", 1100.0, 2050.0, ODM::PC_Control, 30.0);
    StartCommand(QAF::CMD_STATION);
    Set("Station ID", "K5");
    EXPECT_EQ(Line("Easting").strValue, "1100.000");
    EXPECT_EQ(Line("Northing").strValue, "2050.000");
    // The height comes from the same point as the coordinates; the two jobs are not mixed.
    EXPECT_EQ(Line("Height").strValue, "30.000");
}

} // namespace
} // namespace QTF
