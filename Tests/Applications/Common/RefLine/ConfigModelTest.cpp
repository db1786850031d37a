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
    UTL::AssertionCaptureC oAssertions;
    ConfigModelC oConfig;
    EXPECT_EQ(oConfig.GetChainUse(), ConfigModelC::NO);
    EXPECT_EQ(oConfig.GetQualityCheckType(), ConfigModelC::QC_Position);
    EXPECT_EQ(oConfig.GetExtra6(), 0x01B86C3E);
    EXPECT_EQ(oConfig.GetInfoDescriptionCount(), 45);
    // Line 1 of every group names the line.
    for (const int eTask : {TSK_MEAS_TO_LINE, TSK_MEAS_LINE_SLOPE, TSK_STAKE_TO_LINE, TSK_STAKE_LINE_SLOPE}) {
        oConfig.SetTask(eTask);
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
    const auto aBefore = oConfig.GetInfoPages();
    ASSERT_TRUE(oConfig.SetInfoPageLineDescription(0, 13));
    oConfig.SetTask(TSK_MEAS_TO_LINE);
    ASSERT_TRUE(oConfig.SetInfoPageClear());
    ASSERT_TRUE(oConfig.SetInfoPageDefault());
    EXPECT_EQ(oConfig.GetInfoPages()[0], aBefore[0]);
    EXPECT_EQ(oConfig.GetInfoPages()[2][0], 13);

    // A stored index beyond the descriptions shows the first one.
    auto aPages = oConfig.GetInfoPages();
    aPages[1][4] = 45;
    oConfig.SetInfoPages(aPages);
    EXPECT_EQ(oConfig.GetInfoPages()[1][4], 0);
    EXPECT_EQ(oAssertions.Take().size(), 1u);

    oConfig.SetTask(0);
    unsigned unIndex = 0;
    EXPECT_FALSE(oConfig.GetInfoPageLineDescription(0, unIndex));
    EXPECT_FALSE(oConfig.SetInfoPageClear());
    EXPECT_EQ(oAssertions.Take().size(), 2u);

    oConfig.SetDspMask("ABCDEFGH");
    EXPECT_EQ(oConfig.GetDspMask(), "ABCDEF");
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
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps));
}

} // namespace
} // namespace REF
