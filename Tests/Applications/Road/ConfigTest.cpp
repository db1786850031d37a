#include "RoadFixture.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"

#include "SDI_SystemState.hpp"

namespace KVX {
namespace {

using ConfigTest = RoadFixtureC;

TEST_F(ConfigTest, ModelsHaveTheSlotsOneToThirty)
{
    ModelManagerC& oModels = *ModelManagerC::Instance();
    for (const auto& [nId, bSlot] : {std::pair{0, false}, {29, true}, {30, true}, {31, false}}) {
        const UTL::RefPtrC<GUI::ModelC> poModel(new GUI::ModelC);
        EXPECT_EQ(oModels.AddModel(poModel, nId), bSlot) << nId;
        EXPECT_EQ(oModels.GetModel(nId), bSlot ? poModel.get() : nullptr) << nId;
        EXPECT_FALSE(oModels.AddModel(new GUI::ModelC, nId)) << nId << " is taken or no slot";
        EXPECT_EQ(oModels.RemoveModel(nId), bSlot) << nId;
        EXPECT_EQ(oModels.GetModel(nId), nullptr) << nId;
        // Each refusal of an id that has no slot is reported.
        EXPECT_EQ(TakeAssertions().empty(), bSlot) << nId;
    }
}

TEST_F(ConfigTest, AnOrientationStoredOutOfItsRangeGuidesAlongTheLine)
{
    RoadConfigModelC& oSettings = ActiveSettings();
    for (const bool bGnss : {false, true}) {
        SDI::SystemStateC::Instance().SetActiveMeasSys(bGnss ? SDI::MS_Gnss : SDI::MS_Tps);
        const int nItem = bGnss ? RoadConfigModelC::MI_nGPSOrientateType : RoadConfigModelC::MI_nTPSOrientateType;
        const int nOther = bGnss ? RoadConfigModelC::MI_nTPSOrientateType : RoadConfigModelC::MI_nGPSOrientateType;
        oSettings.SetItemVal(nOther, ORIENTATE_Sun);
        for (const auto& [nStored, eShown] : {std::pair{-1, ORIENTATE_Alignment},
                                              {ORIENTATE_North, ORIENTATE_North},
                                              {ORIENTATE_ToStation, ORIENTATE_ToStation},
                                              {ORIENTATE_Alignment, ORIENTATE_Alignment},
                                              {8, ORIENTATE_Alignment},
                                              {100, ORIENTATE_Alignment}}) {
            oSettings.SetItemVal(nItem, static_cast<short>(nStored));
            EXPECT_EQ(oSettings.GetOrientation(), eShown) << nStored << (bGnss ? " with GNSS" : " with TPS");
        }
    }
}

TEST_F(ConfigTest, AJobGivenUpOrNotFoundIsLeftClosed)
{
    JobConfigI& oJob = *ActiveConfig().GetJobConfig();
    ASSERT_TRUE(oJob.GetJobDatabase());
    oJob.SetJobName({});
    EXPECT_TRUE(oJob.Open());
    EXPECT_FALSE(oJob.GetJobDatabase());

    oJob.SetJobName("Road");
    ASSERT_TRUE(oJob.Open());
    oJob.SetJobName("Gone");
    EXPECT_FALSE(oJob.Open());
    EXPECT_FALSE(oJob.GetJobDatabase());
}

// The road job is handed out only while it is open, in use and not marked as none chosen.
TEST_F(ConfigTest, TheRoadJobIsHandedOutOnlyWhileInUseAndNotMarkedNone)
{
    JobConfigI& oJob = *ActiveConfig().GetJobConfig();
    JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    ASSERT_TRUE(oJob.GetJobDatabase());
    oJobs.SetUseAlignJob(true);
    EXPECT_TRUE(oJobs.GetAlignJobDatabase());
    oJob.SetDataFlag(true);
    EXPECT_FALSE(oJobs.GetAlignJobDatabase());
    oJob.SetDataFlag(false);
    oJobs.SetUseAlignJob(false);
    EXPECT_FALSE(oJobs.GetAlignJobDatabase());
    oJobs.SetUseAlignJob(true);
}

} // namespace
} // namespace KVX
