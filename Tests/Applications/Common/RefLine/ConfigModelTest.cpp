/*
 * Exercises ConfigModelC through its public interface: the information pages kept per task group,
 * the settings with the events they send, and the captions of the survey lines. The current task
 * decides which group the page calls act on, so the tests set a task before using them. Each test
 * builds its own model. The captions also depend on the system state singleton, which the last
 * test switches and puts back.
 */
#include "OBS_Observer.hpp"
#include "REF_Config.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Model.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

#include <gtest/gtest.h>

namespace REF {
namespace {

TEST(ConfigModel, DefaultsAndInformationPages)
{
    // Collects the assertions raised by refused calls, so that they can be counted. Take also
    // empties the collection: the second count below is 4, without the one taken before.
    UTL::AssertionCaptureC oAssertions;
    ConfigModelC oConfig;
    EXPECT_EQ(oConfig.GetChainUse(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetQualityCheckType(), ConfigModelC::QC_Position);
    EXPECT_EQ(oConfig.GetExtra6(), 0x01B86C3E);
    EXPECT_EQ(oConfig.GetInfoDescriptionCount(), 45);
    // Line 1 of every group names the line.
    for (const int eTask : {TSK_MEAS_TO_LINE, TSK_MEAS_LINE_SLOPE, TSK_STAKE_TO_LINE, TSK_STAKE_LINE_SLOPE}) {
        oConfig.SetTask(eTask);
        // Neither a valid result nor the expected 20, so a call that returned true without writing
        // the index would be noticed.
        unsigned unIndex = 99;
        ASSERT_TRUE(oConfig.GetInfoPageLineDescription(0, unIndex));
        EXPECT_EQ(unIndex, 20u);
        EXPECT_EQ(oConfig.GetInfoPages()[ConfigModelC::GetTaskGroup(eTask)].size(), 16u);
    }
    oConfig.SetTask(TSK_STAKE_TO_LINE);
    ConfigModelC::InfoDescriptionC oLine;
    ASSERT_TRUE(oConfig.GetInfoPageLineDescription(3, oLine));
    EXPECT_EQ(oLine.usItemId, RefLineModelC::MI_DELTA_DIST_ALONG_LINE);

    // The height difference of measuring and of staking are two descriptions of one item.
    for (const int eTask : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        // Both descriptions can be read in every task; only the flag differs. Task 4 gives true
        // for index 12 and false for 11, task 2 the reverse.
        oConfig.SetTask(eTask);
        ConfigModelC::InfoDescriptionC oDescription;
        bool bMeasured = false;
        bool bStaked = false;
        ASSERT_TRUE(oConfig.GetInfoDescription(12, oDescription, bMeasured));
        ASSERT_TRUE(oConfig.GetInfoDescription(11, oDescription, bStaked));
        EXPECT_EQ(bMeasured, eTask == 1 || eTask == 4 || eTask == 5 || eTask == 6) << eTask;
        EXPECT_NE(bMeasured, bStaked) << eTask;
    }

    // Clearing and restoring one group leaves the others.
    oConfig.SetTask(TSK_GRIDSTAKE_LINE);
    // A copy, so the changes below do not reach it.
    const auto aBefore = oConfig.GetInfoPages();
    ASSERT_TRUE(oConfig.SetInfoPageLineDescription(0, 13));
    // Clear and default act on the current task's group, here group 0. The 13 was written under
    // the grid task, to group 2, and must survive both.
    oConfig.SetTask(TSK_MEAS_TO_LINE);
    ASSERT_TRUE(oConfig.SetInfoPageClear());
    ASSERT_TRUE(oConfig.SetInfoPageDefault());
    EXPECT_EQ(oConfig.GetInfoPages()[0], aBefore[0]);
    EXPECT_EQ(oConfig.GetInfoPages()[2][0], 13);

    // A stored index beyond the descriptions shows the first one.
    auto aPages = oConfig.GetInfoPages();
    // With 45 descriptions the last valid index is 44, so 45 is the first one beyond them.
    aPages[1][4] = 45;
    oConfig.SetInfoPages(aPages);
    EXPECT_EQ(oConfig.GetInfoPages()[1][4], 0);
    EXPECT_EQ(oAssertions.Take().size(), 1u);

    // Task 0 has no page group, so the next three page calls are refused, with one assertion each.
    oConfig.SetTask(0);
    unsigned unIndex = 0;
    EXPECT_FALSE(oConfig.GetInfoPageLineDescription(0, unIndex));
    EXPECT_FALSE(oConfig.SetInfoPageClear());
    ConfigModelC::InfoDescriptionC oNone;
    EXPECT_FALSE(oConfig.GetInfoPageLineDescription(0, oNone));
    // With a valid task again only the line number can fail: a page has 16 lines, 0 to 15. This is
    // the fourth assertion.
    oConfig.SetTask(TSK_STAKE_SEGMENT);
    EXPECT_FALSE(oConfig.GetInfoPageLineDescription(16, oNone));
    EXPECT_EQ(oAssertions.Take().size(), 4u);

    // The mask keeps its first six characters; the rest is dropped without a failure.
    oConfig.SetDspMask("ABCDEFGH");
    EXPECT_EQ(oConfig.GetDspMask(), "ABCDEF");
}

TEST(ConfigModel, SettingsAnnounceTheirChangesAndReturnToTheirDefaults)
{
    ConfigModelC oConfig;
    std::vector<std::pair<int, int>> aEvents;
    // The callback writes to aEvents by reference, so the vector is declared first and outlives
    // the observer.
    OBS::ObserverC oObserver{[&](int nCode, int nValue) { aEvents.emplace_back(nCode, nValue); }};
    oObserver.Attach(oConfig.GetSubject());

    // Each setter announces on every call, the same value again included; some with the new value.
    oConfig.SetShowDspMask(ConfigModelC::YES);
    oConfig.SetDspMask("KERB");
    oConfig.SetChainUse(ConfigModelC::YES);
    oConfig.SetChainUse(ConfigModelC::YES);
    oConfig.SetAllowStakeDef(ConfigModelC::YES);
    oConfig.SetViewResultsPage(ConfigModelC::YES);
    oConfig.SetHeightMode(4);
    oConfig.SetExtra1(7);
    oConfig.SetExtra2(3);
    oConfig.SetExtra3(5);
    oConfig.SetExtra4(12.5);
    oConfig.SetExtra5(-0.75);
    oConfig.SetExtra6(17);
    oConfig.SetExtra7(-23);
    oConfig.SetQualityCheck(true);
    oConfig.SetQualityCheckType(ConfigModelC::QC_Position + 1);
    // Order and number count as well as content. The sixteen calls above yield fourteen events, so
    // not every call announces. The show flag and the mask share 5100; the quality check and its
    // type share 5107, told apart only by the value: 1 for switched on, then 3 + 1 = 4 for the
    // type.
    const std::vector<std::pair<int, int>> aSet{{5100, 0}, {5100, 0}, {5103, 0}, {5103, 0}, {5106, 0},
                                                {5101, 4}, {5134, 0}, {5130, 0}, {5131, 0}, {5132, 0},
                                                {5128, 0}, {5128, 0}, {5107, 1}, {5107, 4}};
    EXPECT_EQ(aEvents, aSet);

    // A public member written directly, unlike the settings above, which go through setters.
    oConfig.m_dHeightLimit = 0.005;
    oConfig.SetDesignPoints({true, false, true, false, true, true});
    oConfig.SetTask(TSK_STAKE_LINE_SLOPE);
    // Drops whatever the preceding calls announced, leaving only the events of SetDefaults.
    aEvents.clear();
    oConfig.SetDefaults();
    // Only the first settings announce; the height mode and the task are the running application's and stay.
    const std::vector<std::pair<int, int>> aDefaults{{5100, 0}, {5100, 0}, {5103, 1}, {5106, 1},
                                                     {5134, 0}, {5130, 0}, {5131, 0}, {5132, 0}};
    EXPECT_EQ(aEvents, aDefaults);
    EXPECT_EQ(oConfig.GetShowDspMask(), ConfigModelC::NO);
    EXPECT_TRUE(oConfig.GetDspMask().IsEmpty());
    EXPECT_EQ(oConfig.GetChainUse(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetAllowStakeDef(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetViewResultsPage(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetHeightMode(), 4);
    EXPECT_EQ(oConfig.GetTask(), TSK_STAKE_LINE_SLOPE);
    // Converted to double so that one comparison covers all seven. The sixth, 28863550, is the
    // 0x01B86C3E of a new model and is exact as a double.
    EXPECT_EQ((std::vector<double>{double(oConfig.GetExtra1()), double(oConfig.GetExtra2()),
                                   double(oConfig.GetExtra3()), oConfig.GetExtra4(), oConfig.GetExtra5(),
                                   double(oConfig.GetExtra6()), double(oConfig.GetExtra7())}),
              (std::vector<double>{2, 0, 1, 20.0, 5.0, 28863550, -1}));
    EXPECT_FALSE(oConfig.IsQualityCheck());
    EXPECT_EQ(oConfig.GetQualityCheckType(), 3);
    EXPECT_EQ(oConfig.m_dHeightLimit, 0.02);
    EXPECT_EQ(oConfig.GetDesignPoints(), ConfigModelC::DesignPointsC{});
}

TEST(ConfigModel, SurveyLinesAndTheirCaptions)
{
    ConfigModelC oConfig;
    // The survey model's lines after the two empty ones: point ID, pole height, code, its description and the
    // first two attributes.
    oConfig.SetTask(TSK_STAKE_TO_LINE);
    std::vector<int> anLines;
    for (unsigned unIndex = 2; unIndex < 8; ++unIndex) {
        ConfigModelC::InfoDescriptionC oDescription;
        bool bMeasured = false;
        ASSERT_TRUE(oConfig.GetInfoDescription(unIndex, oDescription, bMeasured));
        anLines.push_back(oDescription.usItemId);
    }
    EXPECT_EQ(anLines,
              (std::vector<int>{QAF::SMC_TYP_PointId, QAF::SMC_TYP_ReflectorHeight, QAF::SMC_TYP_ThematicCode,
                                QAF::SMC_TYP_CodeDescription, QAF::SMC_TYP_Attribute1, QAF::SMC_TYP_Attribute1 + 1}));

    // Their captions; the pole height is the antenna's with the receiver, and nothing else changes with it.
    for (const SDI::MeasSysT eSensor : {SDI::MS_Tps, SDI::MS_Gnss}) {
        // The model is not told of the switch; the descriptions and texts are fetched anew in each
        // pass and must follow the active system.
        ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(eSensor));
        std::vector<std::string> astrCaptions;
        for (unsigned unIndex = 2; unIndex < 6; ++unIndex) {
            ConfigModelC::InfoDescriptionC oDescription;
            bool bMeasured = false;
            ASSERT_TRUE(oConfig.GetInfoDescription(unIndex, oDescription, bMeasured));
            astrCaptions.push_back(GetInfoDescriptionText(oDescription).Utf8());
        }
        const std::string strPole = eSensor == SDI::MS_Gnss ? "Antenna height" : "Reflector height";
        EXPECT_EQ(astrCaptions, (std::vector<std::string>{"Point ID", strPole, "Code", "Description"}));
    }
    // The singleton outlives this test, so tests run later in the same process would otherwise
    // start with the receiver active.
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps));
}

} // namespace
} // namespace REF
