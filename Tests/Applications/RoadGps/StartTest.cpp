/*
 * Starts the stake and check applications with the receiver as active measuring system and looks
 * at the screen, method, line and chainage they open with. Each test fills the shared start
 * request first and then starts the application, which takes its code, line and place from there.
 * The simulated site supplies the reference station, from which a stake gets its first chainage.
 * An application has to be ended before the next case starts.
 */
#include "KVX_GpsRoadConfig.hpp"
#include "RoadFixture.hpp"
#include "SDI_SimulatedSite.hpp"
#include "SDI_SystemState.hpp"
#include "Shell/KVX_Application.hpp"

namespace KVX {
namespace {

/// The receiver's road, started by another application with a code and a line of the road job. The reference station,
/// whose position a start from the position takes, stands at E 1000, N 2040: at chainage 132, 24 left of CL.
class GnssStartCodeTest : public RoadFixtureC {
protected:
    GnssStartCodeTest()
    {
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
        // CL leaves E 1000, N 2000 at chainage 100 in the direction (0.6, 0.8). The station is 40
        // north of that start: 40 * 0.8 = 32 along, hence chainage 132, and 40 * 0.6 = 24 to the
        // left.
        SDI::SimulatedSiteC::Instance().SetStation(1000, 2040, 50, 1.5);
        SDI::SimulatedSiteC::Instance().SetPole(1031, 2038, 51);
        ConfigContainerC::Instance()->DestroyConfig(ODM::DbApplicationC::AT_Corvane);
        ConfigContainerC::Instance()->AddConfig(std::make_unique<GpsRoadConfigC>());
        // No road model is put back here, so a start does not meet one left over from the setup.
        ModelManagerC::Instance()->RemoveModel(MODEL_Road);
        m_oKerb = AddParallel("Kerb", 5, 0.1, 110, 290);
    }

    // A failed ASSERT leaves the test body before its own Shutdown, so an application still
    // running is ended here, ahead of the base fixture's teardown.
    ~GnssStartCodeTest() override { Desktop().Shutdown(); }

    // Replaces the whole shared request, so nothing of an earlier case survives. With bInRoadJob
    // false only the line's entry changes to the data job; the alignment job remains the road job.
    void Request(char cCode, const ODM::FeatureRefC& oLine, bool bInRoadJob = true) const
    {
        const ODM::DbDatabaseC oJob = bInRoadJob ? m_oRoadJob : QAF::GetDataJob();
        const auto eType = bInRoadJob ? QAF::StartRequestC::JT_Alignment : QAF::StartRequestC::JT_Data;
        QAF::StartRequestC::Current() = {.cCode = cCode,
                                         .aoEntries = {{oLine.GetUniqueId(), oJob, eType}},
                                         .bHasAlignmentJob = true,
                                         .strLayerName = "Top",
                                         .oPosition = SDI::PositionC::FromEastNorth(1031, 2038),
                                         .oAlignmentJob = m_oRoadJob};
    }

    static void StartApplication(bool bCheck)
    {
        if (bCheck)
            GUI::StartApplication(std::make_unique<RoadCheckApplicationC>());
        else
            GUI::StartApplication(std::make_unique<RoadStakeApplicationC>());
        Desktop().Settle();
    }

    static std::string Title() { return Desktop().BuildScreen().strTitle; }

    static bool HasKey(const std::string& strLabel)
    {
        return std::ranges::count(Desktop().BuildScreen().oKeys, strLabel, &GUI::ScreenKeyC::strLabel) > 0;
    }

    ODM::FeatureRefC m_oKerb;
};

TEST_F(GnssStartCodeTest, EachCodeOpensItsMethodOnTheLineHandedOver)
{
    const struct {
        char cCode;
        bool bCheck;
        int nMethodId;
        const char* szTitle;
        // False for the slope codes, which open on a definition screen: the checks of the Occupy
        // key and the stake chainage are then passed over.
        bool bMeasuring;
    } CASES[] = {
        {START_StakeStringline, false, SO_StakeStringline, "Stake stringline", true},
        {START_CheckStringline, true, SO_CheckStringline, "Check stringline", true},
        {START_StakeLocalLine, false, SO_StakeIndivStringline, "Stake local line", true},
        {START_CheckLocalLine, true, SO_CheckIndivStringline, "Check local line", true},
        {START_StakeManualSlope, false, SO_StakeManualSlope, "Define manual slope", false},
        {START_CheckManualSlope, true, SO_CheckManualSlope, "Define manual slope", false},
        {START_StakeLocalSlope, false, SO_StakeIndivManualSlope, "Define local slope", false},
        {START_CheckLocalSlope, true, SO_CheckIndivManualSlope, "Define local slope", false},
    };
    for (const auto& oCase : CASES) {
        SCOPED_TRACE(oCase.cCode);
        Request(oCase.cCode, m_oKerb);
        StartApplication(oCase.bCheck);
        ASSERT_EQ(Title(), oCase.szTitle);
        EXPECT_EQ(ActiveMethodId(), oCase.nMethodId);
        EXPECT_EQ(IsChecking(), oCase.bCheck);
        EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_Mid), FindLine("Kerb"));
        EXPECT_EQ(ActiveConfig().GetJobConfig()->GetJobInfo().strName, "Road") << "as the records name it";
        // A local method takes the line handed over as its own centreline and counts chainage from
        // that line's start. The others keep CL as centreline and have Kerb only as the selected
        // line.
        const bool bLocal = IsIndividualMethod(oCase.nMethodId);
        EXPECT_EQ(ActiveCentreline()->GetProperties().strName, bLocal ? "Kerb" : "CL");

        if (oCase.bMeasuring) {
            EXPECT_TRUE(HasKey("Occupy"));
            // A stake begins at the chainage of the reference station: 132 on CL, 22 from the start of Kerb,
            // which begins at chainage 110. A check has no chainage to stake.
            const ChainageC oStake = ActiveSetoutModel()->GetChainage(MVI_DefSta);
            EXPECT_EQ(oStake.IsValid(), !oCase.bCheck);
            if (!oCase.bCheck) {
                EXPECT_NEAR(oStake.GetDbl(), bLocal ? 22.0 : 132.0, 1e-6);
                EXPECT_EQ(Line("Chainage to stake").strValue, bLocal ? "22.000" : "132.000");
            }
        }
        Desktop().Shutdown();
    }
}

TEST_F(GnssStartCodeTest, ALocalLineOfTheDataJobIsStakedByItsOwnChainages)
{
    // From E 990, N 2020 north-east: the reference station at E 1000, N 2040 lies 30 / sqrt(2) = 21.213 along it, and
    // 7.071 to its left.
    const ODM::FeatureRefC oFence =
        AddFeature(QAF::GetDataJob(), "Fence", Through({{990, 2020, 50}, {1060, 2090, 51}}));
    for (const auto& [cCode, szTitle] :
         {std::pair{START_StakeLocalLine, "Stake local line"}, std::pair{START_CheckLocalLine, "Check local line"}}) {
        Request(cCode, oFence, false);
        StartApplication(cCode == START_CheckLocalLine);
        ASSERT_EQ(Title(), szTitle);
        EXPECT_EQ(ActiveCentreline()->GetProperties().strName, "Fence");
        // The source shows that the line was picked from the data job, although the request names
        // the road job as alignment job.
        EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_Mid).GetSource(), SD_DataJob);
        const ChainageC oStake = ActiveSetoutModel()->GetChainage(MVI_DefSta);
        if (cCode == START_StakeLocalLine)
            EXPECT_NEAR(oStake.GetDbl(), 30 / std::sqrt(2.0), 1e-6);
        else
            EXPECT_FALSE(oStake.IsValid());
        Desktop().Shutdown();
    }
}

// Not at chainage 0, which would send the surveyor to the start of the road.
TEST_F(GnssStartCodeTest, WithoutAReferenceStationAStakeBeginsWithoutAChainage)
{
    // Set before the start, because the opening screen already carries the chainage derived from
    // the station.
    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_NoFix);
    Request(START_StakeStringline, m_oKerb);
    StartApplication(false);
    ASSERT_EQ(Title(), "Stake stringline");
    EXPECT_FALSE(ActiveSetoutModel()->GetChainage(MVI_DefSta).IsValid());
    EXPECT_EQ(Line("Chainage to stake").strValue, "");
    SDI::SimulatedSiteC::Instance().SetFault(SDI::SimulatedSiteC::FT_None);
}

TEST_F(GnssStartCodeTest, DataEditingOpensAtThePlaceHandedOverAndItsEndEndsTheApplication)
{
    const struct {
        bool bCheck;
        // Null stands for leaving with Back instead of a labelled key.
        const char* szKey; ///< That ends the data editing.
        int nExitCode;
    } CASES[] = {{false, nullptr, GUI::EC_KEY_ESC}, {true, "OK", GUI::EC_KEY_CONT}, {false, "Quit", GUI::EC_KEY_QUIT}};
    for (const auto& oCase : CASES) {
        SCOPED_TRACE(oCase.szKey ? oCase.szKey : "Back");
        Request(START_ViewEditData, m_oKerb);
        // The first arm is converted to the base pointer explicitly, since pointers to the two
        // sibling applications have no common type for the conditional.
        auto poApplication = oCase.bCheck ? std::unique_ptr<RoadApplicationC>(std::make_unique<RoadCheckApplicationC>())
                                          : std::make_unique<RoadStakeApplicationC>();
        int nEnded = 0;
        OBS::ObserverC oEnd([&nEnded](int, int nExitCode) { nEnded = nExitCode; });
        // Attached before the application is moved into the desktop, after which poApplication is
        // empty. The observer writes to nEnded by reference and is declared after it, so it is
        // destroyed first.
        oEnd.Attach(poApplication->GetSubject());
        GUI::StartApplication(std::move(poApplication));
        Desktop().Settle();
        ASSERT_EQ(Title(), "View and edit data");
        // Data editing runs without a setout method, yet the application still knows whether it is
        // checking.
        EXPECT_EQ(ActiveMethodId(), SO_None);
        EXPECT_EQ(IsChecking(), oCase.bCheck);

        // The place of the request, E 1031, N 2038, is 49 along CL from its start at chainage 100, and 2 right of it.
        Press("View");
        EXPECT_EQ(Title(), "View at chainage 149.000");
        EXPECT_EQ(Line("Line").strValue, "Kerb");
        Back();
        // The screens the data editing opens itself lead back to it.
        Press("Config");
        Back();
        ASSERT_EQ(Title(), "View and edit data");
        ASSERT_EQ(Desktop().GetApplicationCount(), 1);

        // Laid ready before the key is pressed, for a question put while the application is
        // ending.
        m_astrAnswers = {"Yes"};
        if (oCase.szKey)
            Press(oCase.szKey);
        else
            Back();
        // No Shutdown is called in this loop: leaving the data editing must itself bring the count
        // to zero, which also clears the way for the next case.
        EXPECT_EQ(Desktop().GetApplicationCount(), 0);
        EXPECT_EQ(nEnded, oCase.nExitCode);
        EXPECT_EQ(QAF::StartRequestC::Current().cCode, 0) << "a second start begins afresh";
    }
}

} // namespace
} // namespace KVX
