/*
 * Checks how commands, controllers and lines are created through registered factories, and what
 * happens when a factory is missing or its tester refuses. The small classes below stand for an
 * application, a controller and a rule on command ids. Factories are found from their construction
 * until their destruction, so the scope of each local factory is part of its test. Two further
 * tests cover start request entries and the search for a geoid file.
 */
#include "AppBaseFixture.hpp"
#include "CPI_File.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "Start/QAF_StartRequest.hpp"

#include <bit>

namespace {

using StartTest = AppBaseFixtureC;
constexpr UTL::TextC TEXT{"Test"};

class ScreenC : public GUI::ControllerC {
public:
    ScreenC() { MakeDialog(0); }
};

class ApplicationC : public GUI::ApplicationC {
public:
    // The application's own number, kept apart from the command ids 10 to 12 that start it.
    ApplicationC() : GUI::ApplicationC(77) { MakeDialog(0); }

    // Set by its initializer, before the constructor's body runs, so it shows what an application
    // can already learn while it is being constructed.
    bool m_bJobLocked = QAF::AppSystemInfoC::Instance()->IsJobLocked(QAF::AppSystemInfoC::JM_MeasJob);
};

class OddIdsOnlyC : public QAF::ExecuteTesterI {
public:
    // The command id must be known before the tester is asked: 5001 may run, 5002 and 10 may not.
    bool CanExecute() const override { return GetCommandId() % 2 == 1; }
};

ApplicationC& GetFront()
{
    // Throws std::bad_cast if another kind of application is in front, so call it only after a
    // successful start.
    return dynamic_cast<ApplicationC&>(*GUI::GetActiveApplication());
}

/// A line picked on a map lies in the data job, or the measurement job, unless it is an alignment's.
TEST(StartRequest, OnlyAnAlignmentsEntryLiesOutsideTheDataJob)
{
    using RequestC = QAF::StartRequestC;
    EXPECT_TRUE(RequestC::EntryC{.eJobType = RequestC::JT_Data}.IsInDataJob());
    EXPECT_TRUE(RequestC::EntryC{.eJobType = RequestC::JT_Measurement}.IsInDataJob());
    EXPECT_FALSE(RequestC::EntryC{.eJobType = RequestC::JT_Alignment}.IsInDataJob());
    // The current request is shared by the whole process; clearing it also keeps this entry out of
    // later tests.
    RequestC::Current().aoEntries = {{.nRecordId = 7}};
    RequestC::Clear();
    EXPECT_TRUE(RequestC::Current().aoEntries.empty());
}

TEST_F(StartTest, AnApplicationKnowsFromItsConstructionHowItWasStarted)
{
    // The extra parentheses keep the macro from splitting its arguments at the comma between the
    // template arguments.
    EXPECT_EQ((QAF::RunApplication<ApplicationC, OddIdsOnlyC>(10)), 0);
    ASSERT_EQ(QAF::RunApplication<ApplicationC>(11), 1);
    EXPECT_EQ(GetFront().GetApplicationNumber(), 77);
    EXPECT_FALSE(GetFront().m_bJobLocked);

    ASSERT_EQ(QAF::RunApplication<ApplicationC>(12), 1);
    EXPECT_TRUE(GetFront().m_bJobLocked);
    Desktop().Settle();
    Back();
}

TEST_F(StartTest, TheEndOfAControllerCommandIsAnnouncedToTheApplicationBeneath)
{
    QAF::ControllerCommandFactoryC<ScreenC, OddIdsOnlyC> oAllowed{5001, TEXT};
    QAF::ControllerCommandFactoryC<ScreenC, OddIdsOnlyC> oRefused{5002, TEXT};
    QAF::RunApplication<ApplicationC>(1);
    std::vector<std::pair<int, int>> aoEnds;
    // Attached to the application beneath before the command starts, so that it hears the
    // controller end.
    OBS::ObserverC oObserver([&](int nId, int nExitCode) { aoEnds.emplace_back(nId, nExitCode); });
    oObserver.Attach(GetFront().GetSubject());

    EXPECT_FALSE(oRefused.IsEnabled());
    EXPECT_FALSE(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(5002));
    StartCommand(5001);
    Back();
    // One entry only: the refused command announces no end, and Back ends the other with the
    // escape code.
    EXPECT_EQ(aoEnds, (std::vector<std::pair<int, int>>{{5001, GUI::EC_KEY_ESC}}));
}

TEST_F(StartTest, TheNewerOfTwoFactoriesCountsUntilItGoes)
{
    struct LineC : GUI::ComboLineCtrlC {
        LineC() : ComboLineCtrlC(IC_String) {}
    };
    const QAF::ComboLineFactoryC<LineC> oOlder{7, UTL::TextC{"Older"}, 10040};
    {
        // Same id and same last number as the older one, which it hides until the block ends.
        const QAF::ComboLineFactoryC<LineC> oNewer{7, UTL::TextC{"Newer"}, 10040};
        EXPECT_EQ(QAF::CreateComboLine(7, nullptr, 10040)->GetLabel(), "Newer");
    }
    EXPECT_EQ(QAF::CreateComboLine(7, nullptr, 10040)->GetLabel(), "Older");
    // Without the number 10040 neither registration applies, and no line is made.
    EXPECT_FALSE(QAF::CreateComboLine(7));
}

/// A geoid file that the surveyor has put in a device's Data folder is found there by its name alone.
TEST_F(StartTest, AGeoidFileIsFoundInTheDataFolderOfAnyDevice)
{
    // A whole-world grid of 3 by 3 nodes, the geoid 10 m above the ellipsoid everywhere, in big-endian numbers.
    std::string strGrid;
    // The argument's type sets the width written: 8 bytes for a double, 4 for an int32_t or a
    // float. The whole grid takes 32 + 8 + 36 = 76 bytes.
    const auto fnPut = [&](auto aValue) {
        auto aBytes = std::bit_cast<std::array<char, sizeof(aValue)>>(aValue);
        std::reverse(aBytes.begin(), aBytes.end());
        strGrid.append(aBytes.data(), aBytes.size());
    };
    // The south-west corner in latitude and longitude, then the steps: rows at -90, 0 and 90
    // degrees, columns at -180, 0 and 180.
    for (const double dValue : {-90.0, -180.0, 90.0, 180.0})
        fnPut(dValue);
    fnPut(std::int32_t{3});
    fnPut(std::int32_t{3});
    for (int nNode = 0; nNode < 9; ++nNode)
        fnPut(10.0F);
    ASSERT_TRUE(
        CPI::WriteFile(CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_USB, CPI::ftUserAscii), "site.gtx"), strGrid));

    CVT::CoordinateSystemC oSystem = CVT::CoordinateSystemC::Utm(31, CVT::HS_North);
    oSystem.oGeoidModel = CVT::GeoidModelC{"Site", "site.gtx"};
    const CVT::PositionC oGrid = CVT::ConverterC(oSystem).ToGridWithHeight(CVT::PositionC::Geodetic(0.0, 0.0, 100.0));
    // An ellipsoidal height of 100 m less the geoid's 10 m; without the grid it would not come to
    // 90.
    EXPECT_NEAR(oGrid.dHeight, 90.0, 1e-6);
}

TEST_F(StartTest, TheHostIsAskedOnlyForWhatIsNotRegistered)
{
    struct HostC : QAF::ApplicationHostI {
        bool StartApplication(int nNumber) override
        {
            anAsked.push_back(nNumber);
            return false;
        }
        void LoadController(int nId) override
        {
            anAsked.push_back(nId);
            // Registers the controller only when asked for it, as constructing the factory is what
            // registers it.
            if (nId == 1002)
                oFactory.emplace(nId);
        }

        std::vector<int> anAsked;
        std::optional<QAF::ControllerFactoryC<ScreenC>> oFactory;
    } oHost;
    m_oPlatform.emplace(&oHost);

    EXPECT_TRUE(QAF::CreateController(1002));
    // Now registered, so the host is not asked again and 1002 appears once in the list.
    EXPECT_TRUE(QAF::CreateController(1002));
    EXPECT_FALSE(QAF::CreateController(3001));
    // Looking up a factory does not ask the host, so 5003 is missing from the list; executing
    // 12302 does.
    EXPECT_FALSE(QAF::CommandFactoryContainerC::Instance()->GetFactory(5003));
    EXPECT_FALSE(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(12302));
    EXPECT_EQ(oHost.anAsked, (std::vector{1002, 3001, 12302}));
}

} // namespace
