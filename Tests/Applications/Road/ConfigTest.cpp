/*
 * Checks the state that the road's screens share: the slots of the model manager, the settings,
 * the road job's configuration and the choice of jobs. The tests need no screen; they call these
 * objects directly and read back what they return. Much of it lives in single shared instances, so
 * several tests put back what they changed, and the order of change, reset and check matters.
 */
#include "RoadFixture.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"

#include "SDI_SystemState.hpp"
#include "Start/QAF_StartRequest.hpp"

#include <functional>

namespace KVX {
namespace {

using ConfigTest = RoadFixtureC;

TEST_F(ConfigTest, ModelsHaveTheSlotsOneToThirty)
{
    ModelManagerC& oModels = *ModelManagerC::Instance();
    // Both ends of the range are tried from either side: 0 and 31 are refused, 29 and 30 accepted.
    // Each round removes its model again and so leaves the slot free.
    for (const auto& [nId, bSlot] : {std::pair{0, false}, {29, true}, {30, true}, {31, false}}) {
        const UTL::RefPtrC<GUI::ModelC> poModel(new GUI::ModelC);
        EXPECT_EQ(oModels.AddModel(poModel, nId), bSlot) << nId;
        EXPECT_EQ(oModels.GetModel(nId), bSlot ? poModel.get() : nullptr) << nId;
        // For 29 and 30 this fails because the slot is taken. That refusal raises no assertion,
        // unlike one for an id outside the range, as the last check of the round shows.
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
        // GNSS and TPS each have a setting of their own. With the other one at Sun, reading the
        // wrong item would fail the rows for North and ToStation.
        oSettings.SetItemVal(nOther, ORIENTATE_Sun);
        // Values below and above the range, -1, 8 and 100, fall back to the alignment; those
        // within it come back as stored.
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
    // An empty name means that no job is wanted: Open succeeds and leaves no database. A name that
    // is not found also leaves none, but Open fails. The result alone therefore does not tell
    // whether a job is open.
    oJob.SetJobName({});
    EXPECT_TRUE(oJob.Open());
    EXPECT_FALSE(oJob.GetJobDatabase());

    oJob.SetJobName("Road");
    ASSERT_TRUE(oJob.Open());
    // This handle is kept to be handed over in the request below, after the configuration itself
    // has let go of the job.
    const ODM::DbDatabaseC oRoad = oJob.GetJobDatabase();
    oJob.SetJobName("Gone");
    EXPECT_FALSE(oJob.Open());
    EXPECT_FALSE(oJob.GetJobDatabase());

    // Started with a request, the job is the one handed over, whatever name was chosen, and closing gives it back open.
    QAF::StartRequestC::Current() = {.cCode = 1, .bHasAlignmentJob = true, .oAlignmentJob = oRoad};
    EXPECT_TRUE(oJob.Open());
    EXPECT_EQ(oJob.GetJobDatabase().GetFile(), oRoad.GetFile());
    EXPECT_EQ(oJob.GetJobInfo().strName, "Road");
    oJob.Close();
    EXPECT_FALSE(oJob.GetJobDatabase());
    EXPECT_TRUE(oRoad.IsOpen());
    // The request is shared, so it is emptied once the checks are done.
    QAF::StartRequestC::Current() = {};
}

TEST_F(ConfigTest, TheJobIsMarkedModifiedOnlyByAChangeAndTheMarkLastsUntilReset)
{
    JobConfigI& oJob = *ActiveConfig().GetJobConfig();
    const CPI::DeviceT eDevice = oJob.GetDevice();
    // Picked to differ from the current device, whichever that is, so that the change is a real
    // one.
    const CPI::DeviceT eOther = eDevice == CPI::MD_Card ? CPI::MD_Local : CPI::MD_Card;
    const StringC strName = oJob.GetJobInfo().strName;
    const bool bFlag = oJob.GetDataFlag();
    const struct {
        const char* szWhat;
        std::function<void()> fnChange;
        bool bModified;
    } aoCases[] = {
        {"the same device", [&] { oJob.SetDevice(eDevice); }, false},
        {"the same name", [&] { oJob.SetJobName(strName); }, false},
        {"the same flag", [&] { oJob.SetDataFlag(bFlag); }, false},
        {"another device", [&] { oJob.SetDevice(eOther); }, true},
        {"another name", [&] { oJob.SetJobName("Other"); }, true},
        {"the flag set", [&] { oJob.SetDataFlag(!bFlag); }, true},
    };
    // Puts back all three values. Doing so can itself set the mark, so ResetModified has to follow
    // before a case is tried.
    const auto fnBack = [&] {
        oJob.SetDevice(eDevice);
        oJob.SetJobName(strName);
        oJob.SetDataFlag(bFlag);
    };
    for (const auto& oCase : aoCases) {
        fnBack();
        oJob.ResetModified();
        oCase.fnChange();
        EXPECT_EQ(oJob.IsModified(), oCase.bModified) << oCase.szWhat;
        // A change back does not take the mark away, nor does a close.
        fnBack();
        oJob.Close();
        EXPECT_EQ(oJob.IsModified(), oCase.bModified) << oCase.szWhat << ", twice";
        oJob.ResetModified();
        EXPECT_FALSE(oJob.IsModified()) << oCase.szWhat;
    }
    // After the last round the job has its first name and device again, although Close was called
    // in each round.
    EXPECT_EQ(oJob.GetJobInfo().strName, strName);
    EXPECT_EQ(oJob.GetDevice(), eDevice);
}

// The road job is handed out only while it is open, in use and not marked as none chosen.
TEST_F(ConfigTest, TheRoadJobIsHandedOutOnlyWhileInUseAndNotMarkedNone)
{
    JobConfigI& oJob = *ActiveConfig().GetJobConfig();
    JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    ASSERT_TRUE(oJob.GetJobDatabase());
    oJobs.SetUseAlignJob(true);
    EXPECT_TRUE(oJobs.GetAlignJobDatabase());
    // One condition is broken at a time and put right before the next, so each refusal has a
    // single cause. Here the flag marks the job as none chosen while it is still open and in use.
    oJob.SetDataFlag(true);
    EXPECT_FALSE(oJobs.GetAlignJobDatabase());
    oJob.SetDataFlag(false);
    oJobs.SetUseAlignJob(false);
    EXPECT_FALSE(oJobs.GetAlignJobDatabase());
    oJobs.SetUseAlignJob(true);
}

} // namespace
} // namespace KVX
