#include "CPI_ConfigSetArchive.hpp"
#include "KVT_StakeFaceAuto.hpp"
#include "TunnelFixture.hpp"

namespace KVT {
namespace {

class ReadableWizardC : public TunnelObjectWizardModelC {
public:
    using TunnelObjectWizardModelC::ReadTaskExtension;
    using TunnelObjectWizardModelC::WriteTaskExtension;
};

using TunnelTaskTest = TunnelFixtureC;

// A task of another method lacks the jumbo's fields: reading it must not turn the jumbo's length into 0.
TEST_F(TunnelTaskTest, AFieldThatATaskLacksKeepsItsValue)
{
    ReadableWizardC oWizard;
    oWizard.GetTunnelData().m_oJumboLength = 12.0;
    oWizard.GetTunnelData().m_oReflRadius = 0.05;
    oWizard.GetTunnelData().m_oShiftChainageBegin = ChainageC(12.5);
    TaskAccessorC oRecord;
    oRecord.Attach(AddPoint("Owner", 1000, 2000));
    oRecord.SetApplyShiftTun(true);
    oRecord.SetShiftTunnel(0.04);
    oWizard.ReadTaskExtension(oRecord);
    EXPECT_TRUE(oWizard.GetTunnelData().m_bApplyShift);
    EXPECT_DOUBLE_EQ(oWizard.GetTunnelData().m_dShiftValue, 0.04);
    EXPECT_DOUBLE_EQ(oWizard.GetTunnelData().m_oJumboLength.GetDbl(), 12.0);
    EXPECT_DOUBLE_EQ(oWizard.GetTunnelData().m_oReflRadius.GetDbl(), 0.05);
    EXPECT_DOUBLE_EQ(oWizard.GetTunnelData().m_oShiftChainageBegin.GetDbl(), 12.5);

    // What a task holds comes back whole.
    ReadableWizardC oOther;
    oWizard.WriteTaskExtension(oRecord);
    oOther.ReadTaskExtension(oRecord);
    EXPECT_DOUBLE_EQ(oOther.GetTunnelData().m_oJumboLength.GetDbl(), 12.0);
    EXPECT_TRUE(oOther.GetTunnelData().m_bApplyShift);
}

// Each of the tunnel's fields of a task, as the store writes it into the job, and again after an update that changes
// some and keeps the others; loading the task then gives them back. The values differ from the defaults and from each
// other, so that a field written into its neighbour's place, or not written at all, shows.
class TunnelTaskStoreTest : public TunnelTaskTest {
protected:
    std::uint32_t StoreWorked()
    {
        AddProfile(START, FixtureT());
        Begin(SO_StakeFace);
        Wizard().GetTunnelData() = {.m_bApplyShift = true,
                                    .m_lShiftMethod = TunnelTaskDataC::SHIFT_Linear,
                                    .m_dShiftValue = 0.04,
                                    .m_dShiftEndValue = 0.07,
                                    .m_oShiftChainageBegin = ChainageC(12.5),
                                    .m_oShiftChainageEnd = ChainageC(87.25),
                                    .m_bApplyJumboGuidance = true,
                                    .m_bCheckJumboPosition = true,
                                    .m_oJumboLength = 4.5,
                                    .m_oJumboLengthTol = 0.15,
                                    .m_oJumboDrilledLength = 3.2,
                                    .m_bJumboChoice = false,
                                    .m_bApplyReflRadius = true,
                                    .m_oReflRadius = 0.035,
                                    .m_nScanTask = 1,
                                    .m_nScanMode = 1,
                                    .m_oScanInterval = 0.3,
                                    .m_bScanHandleOn = true,
                                    .m_nScanHandleT = 1};
        Wizard().SetTaskName("Face 12");
        EXPECT_TRUE(Wizard().StoreTask(false));
        return Wizard().GetCurrentTaskId();
    }

    TaskAccessorC Stored(std::uint32_t ulTask) const
    {
        TaskAccessorC oRecord;
        oRecord.Attach(m_oJob.Find<ODM::FreeRecordRefC>(ulTask));
        return oRecord;
    }
};

TEST_F(TunnelTaskStoreTest, EachFieldOfTheTaskIsStoredAsEntered)
{
    const std::uint32_t ulTask = StoreWorked();
    {
        const TaskAccessorC oRecord = Stored(ulTask);
        EXPECT_EQ(oRecord.GetTaskTypeTunnel(), 0); // a layer with profiles
        EXPECT_TRUE(oRecord.GetApplyShiftTun());
        EXPECT_EQ(oRecord.GetShiftTunMethod(), TunnelTaskDataC::SHIFT_Linear);
        EXPECT_DOUBLE_EQ(oRecord.GetShiftTunnel(), 0.04);
        EXPECT_DOUBLE_EQ(oRecord.GetShiftEndTunnel(), 0.07);
        EXPECT_DOUBLE_EQ(oRecord.GetChBegShfTunnel(), 12.5);
        EXPECT_DOUBLE_EQ(oRecord.GetChEndShfTunnel(), 87.25);
        EXPECT_TRUE(oRecord.GetApplyJumboGuid());
        EXPECT_DOUBLE_EQ(oRecord.GetJumboLength(), 4.5);
        EXPECT_DOUBLE_EQ(oRecord.GetJumboLenghtTol(), 0.15);
        EXPECT_DOUBLE_EQ(oRecord.GetJumboDriLength(), 3.2);
        EXPECT_TRUE(oRecord.GetCheckJumboPos());
        EXPECT_TRUE(oRecord.GetApplyReflRadius());
        EXPECT_DOUBLE_EQ(oRecord.GetReflRadius(), 0.035);
        EXPECT_EQ(oRecord.GetScanTask(), 1);
        EXPECT_EQ(oRecord.GetScanMode(), 1);
        EXPECT_DOUBLE_EQ(oRecord.GetScanInterval(), 0.3);
        EXPECT_TRUE(oRecord.GetScanHandleOn());
        EXPECT_EQ(oRecord.GetScanHandleT(), 1);
    }

    // Without profiles the layer's task is marked as such.
    ReadableWizardC oPlain;
    TaskAccessorC oPlainRecord;
    oPlainRecord.Attach(AddPoint("Owner", 1000, 2000));
    oPlain.WriteTaskExtension(oPlainRecord);
    EXPECT_EQ(oPlainRecord.GetTaskTypeTunnel(), 1);
}

// The second store, over the first: what changed is written, what did not is kept; loading gives back the task.
TEST_F(TunnelTaskStoreTest, AnUpdateWritesWhatChangedAndLoadingGivesBackTheTask)
{
    const std::uint32_t ulTask = StoreWorked();
    TunnelTaskDataC& oData = Wizard().GetTunnelData();
    oData.m_bApplyShift = false;
    oData.m_lShiftMethod = TunnelTaskDataC::SHIFT_Constant;
    oData.m_bCheckJumboPosition = false;
    oData.m_bScanHandleOn = false;
    oData.m_nScanHandleT = 0;
    oData.m_oJumboLengthTol = 0.25;
    ASSERT_TRUE(Wizard().StoreTask(true));
    ASSERT_EQ(Wizard().GetCurrentTaskId(), ulTask);
    {
        const TaskAccessorC oRecord = Stored(ulTask);
        EXPECT_FALSE(oRecord.GetApplyShiftTun());
        EXPECT_EQ(oRecord.GetShiftTunMethod(), TunnelTaskDataC::SHIFT_Constant);
        EXPECT_DOUBLE_EQ(oRecord.GetShiftTunnel(), 0.04);
        EXPECT_TRUE(oRecord.GetApplyJumboGuid());
        EXPECT_FALSE(oRecord.GetCheckJumboPos());
        EXPECT_DOUBLE_EQ(oRecord.GetJumboLenghtTol(), 0.25);
        EXPECT_DOUBLE_EQ(oRecord.GetJumboLength(), 4.5);
        EXPECT_TRUE(oRecord.GetApplyReflRadius());
        EXPECT_FALSE(oRecord.GetScanHandleOn());
        EXPECT_EQ(oRecord.GetScanHandleT(), 0);
        EXPECT_EQ(oRecord.GetScanTask(), 1);
    }

    // The session holds the other value of each field that the update turned off, so that one not read back shows.
    oData = TunnelTaskDataC();
    oData.m_bApplyShift = true;
    oData.m_lShiftMethod = TunnelTaskDataC::SHIFT_Linear;
    oData.m_bCheckJumboPosition = true;
    oData.m_bScanHandleOn = true;
    oData.m_nScanHandleT = 1;
    ASSERT_TRUE(Wizard().LoadTask(ulTask));
    const TunnelTaskDataC& oLoaded = Wizard().GetTunnelData();
    EXPECT_FALSE(oLoaded.m_bApplyShift);
    EXPECT_EQ(oLoaded.m_lShiftMethod, TunnelTaskDataC::SHIFT_Constant);
    EXPECT_DOUBLE_EQ(oLoaded.m_dShiftValue, 0.04);
    EXPECT_DOUBLE_EQ(oLoaded.m_dShiftEndValue, 0.07);
    EXPECT_DOUBLE_EQ(oLoaded.m_oShiftChainageBegin.GetDbl(), 12.5);
    EXPECT_DOUBLE_EQ(oLoaded.m_oShiftChainageEnd.GetDbl(), 87.25);
    EXPECT_TRUE(oLoaded.m_bApplyJumboGuidance);
    EXPECT_FALSE(oLoaded.m_bCheckJumboPosition);
    EXPECT_DOUBLE_EQ(oLoaded.m_oJumboLength.GetDbl(), 4.5);
    EXPECT_DOUBLE_EQ(oLoaded.m_oJumboLengthTol.GetDbl(), 0.25);
    EXPECT_DOUBLE_EQ(oLoaded.m_oJumboDrilledLength.GetDbl(), 3.2);
    EXPECT_TRUE(oLoaded.m_bApplyReflRadius);
    EXPECT_DOUBLE_EQ(oLoaded.m_oReflRadius.GetDbl(), 0.035);
    EXPECT_EQ(oLoaded.m_nScanTask, 1);
    EXPECT_EQ(oLoaded.m_nScanMode, 1);
    EXPECT_DOUBLE_EQ(oLoaded.m_oScanInterval.GetDbl(), 0.3);
    EXPECT_FALSE(oLoaded.m_bScanHandleOn);
    EXPECT_EQ(oLoaded.m_nScanHandleT, 0);
}

// Staking keeps how the point is given, every one of the ways, and whether the offsets apply, from one run to the
// next.
TEST_F(TunnelTaskTest, TheStakeOptionsComeBackAsStored)
{
    AddProfile(START, FixtureT());
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    for (const int nMode : {OT_Height_Offset, OT_DistAlongProfile, OT_ElementAndPercent, OT_DistFromTop, OT_FromJob}) {
        oModel.SetBool(KVX::MVI_ApplyDefOff, true);
        oModel.SetLong(MVI_DefPointMode, nMode);
        ASSERT_TRUE(oModel.SaveSettings()) << nMode;
        oModel.SetBool(KVX::MVI_ApplyDefOff, false);
        oModel.SetLong(MVI_DefPointMode, nMode == OT_DistFromTop ? OT_Height_Offset : OT_DistFromTop);
        ASSERT_TRUE(oModel.LoadSettings()) << nMode;
        EXPECT_TRUE(oModel.GetBool(KVX::MVI_ApplyDefOff)) << nMode;
        EXPECT_EQ(oModel.GetLong(MVI_DefPointMode), nMode);
    }
    // A way of giving the point that there is none of leaves the one chosen.
    for (const std::int16_t nStored : {std::int16_t(-1), std::int16_t(OT_FromJob + 1)}) {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, TunnelSetoutModelC::SETTINGS_SET,
                                        TunnelSetoutModelC::SETTINGS_VERSION);
        oArchive.WriteBool(true);
        oArchive.WriteShort(nStored);
        ASSERT_TRUE(oArchive.Store());
        oModel.SetLong(MVI_DefPointMode, OT_DistFromTop);
        ASSERT_TRUE(oModel.LoadSettings()) << nStored;
        EXPECT_EQ(oModel.GetLong(MVI_DefPointMode), OT_DistFromTop) << nStored;
    }
}

// The settings of the automatic face run come back from the archive only within their ranges: a wait of 1 to 120 s,
// a check every 1 to 1440 min, a tolerance of 0 to 100 gon: below 0 no check could pass. A value out of range leaves
// the one that the model holds.
TEST_F(TunnelTaskTest, TheAutomaticRunsSettingsComeBackWithinTheirRanges)
{
    AddProfile(START, FixtureT());
    Begin(SO_StakeFace);
    auto& oModel = dynamic_cast<StakeModelC&>(*ActiveSetoutModel());
    const double dHeld = 0.002;
    for (const auto& [dTolerance, bTaken] : std::initializer_list<std::pair<double, bool>>{
             {0.0001, true}, {0.0, true}, {-0.0001, false}, {MAT::HALF_PI, true}, {MAT::HALF_PI + 0.001, false}}) {
        oModel.SetDouble(MVI_OrientationTolerance, dTolerance);
        ASSERT_TRUE(StakeFaceAutoTabbedControllerC::StoreSettings(oModel));
        oModel.SetDouble(MVI_OrientationTolerance, dHeld);
        ASSERT_TRUE(StakeFaceAutoTabbedControllerC::LoadSettings(oModel));
        EXPECT_DOUBLE_EQ(oModel.GetDouble(MVI_OrientationTolerance).GetDbl(), bTaken ? dTolerance : dHeld)
            << dTolerance;
    }
    for (const auto& [nValue, bWaitTaken, bIntervalTaken] :
         std::initializer_list<std::tuple<int, bool, bool>>{{0, false, false},
                                                            {1, true, true},
                                                            {120, true, true},
                                                            {121, false, true},
                                                            {1440, false, true},
                                                            {1441, false, false},
                                                            {-5, false, false}}) {
        oModel.SetLong(MVI_StakeFaceAutoWaitTime, nValue);
        oModel.SetLong(MVI_OrientationInterval, nValue);
        ASSERT_TRUE(StakeFaceAutoTabbedControllerC::StoreSettings(oModel));
        oModel.SetLong(MVI_StakeFaceAutoWaitTime, 7);
        oModel.SetLong(MVI_OrientationInterval, 45);
        ASSERT_TRUE(StakeFaceAutoTabbedControllerC::LoadSettings(oModel));
        EXPECT_EQ(oModel.GetLong(MVI_StakeFaceAutoWaitTime), bWaitTaken ? nValue : 7) << nValue;
        EXPECT_EQ(oModel.GetLong(MVI_OrientationInterval), bIntervalTaken ? nValue : 45) << nValue;
    }
}

// A reset of the options keeps the tunnel's shift, one of the shift keeps the options, and a fresh task has neither.
TEST_F(TunnelTaskTest, EachResetForgetsItsOwnPart)
{
    const auto Worked = [] {
        TunnelTaskDataC oTask;
        oTask.m_bApplyShift = true;
        oTask.m_lShiftMethod = TunnelTaskDataC::SHIFT_Linear;
        oTask.m_dShiftValue = 0.04;
        oTask.m_dShiftEndValue = 0.07;
        oTask.m_oShiftChainageBegin = ChainageC(12.5);
        oTask.m_oShiftChainageEnd = ChainageC(87.25);
        oTask.m_bApplyReflRadius = true;
        oTask.m_oReflRadius = 0.05;
        return oTask;
    };
    TunnelTaskDataC oOptions = Worked();
    oOptions.Reset(TunnelTaskDataC::RESET_Options);
    EXPECT_TRUE(oOptions.m_bApplyShift);
    EXPECT_EQ(oOptions.m_lShiftMethod, TunnelTaskDataC::SHIFT_Linear);
    EXPECT_DOUBLE_EQ(oOptions.m_dShiftValue, 0.04);
    EXPECT_DOUBLE_EQ(oOptions.m_dShiftEndValue, 0.07);
    EXPECT_DOUBLE_EQ(oOptions.m_oShiftChainageBegin.GetDbl(), 12.5);
    EXPECT_DOUBLE_EQ(oOptions.m_oShiftChainageEnd.GetDbl(), 87.25);
    EXPECT_FALSE(oOptions.m_bApplyReflRadius);

    TunnelTaskDataC oShift = Worked();
    oShift.Reset(TunnelTaskDataC::RESET_Shift);
    EXPECT_FALSE(oShift.m_bApplyShift);
    EXPECT_DOUBLE_EQ(oShift.m_dShiftValue, TunnelTaskDataC().m_dShiftValue);
    // Both ends of a linear shift go: the next one set up does not run to the old end.
    EXPECT_DOUBLE_EQ(oShift.m_oShiftChainageBegin.GetDbl(), 0.0);
    EXPECT_DOUBLE_EQ(oShift.m_oShiftChainageEnd.GetDbl(), 0.0);
    EXPECT_TRUE(oShift.m_bApplyReflRadius);
    EXPECT_DOUBLE_EQ(oShift.m_oReflRadius.GetDbl(), 0.05);

    TunnelTaskDataC oAll = Worked();
    oAll.Reset(TunnelTaskDataC::RESET_All);
    EXPECT_FALSE(oAll.m_bApplyShift || oAll.m_bApplyReflRadius);
}

// The tunnel's entry holds the road's values, a marker and its own. One of another layout keeps the road's values
// and takes the tunnel's defaults.
TEST_F(TunnelTaskTest, SettingsOfAnotherLayoutTakeTheDefaults)
{
    TunnelConfigModelC& oSettings = Settings();
    oSettings.SetItemVal(TunnelConfigModelC::MI_dWorkingCorridor, 35.0);
    oSettings.SetItemVal(TunnelConfigModelC::MI_nProfileDirectionType, TunnelConfigModelC::PD_COUNTERCLOCKWISE);
    oSettings.SetItemVal(TunnelConfigModelC::MI_dQualityProfileLimit, 0.05);
    {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, KVT_DbAppl, TunnelConfigModelC::VERSION);
        oSettings.WriteTunnelData(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }
    TunnelConfigModelC oRead;
    EXPECT_EQ(oRead.GetItemDouble(TunnelConfigModelC::MI_dWorkingCorridor), 35.0);
    EXPECT_EQ(oRead.GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType), TunnelConfigModelC::PD_COUNTERCLOCKWISE);
    EXPECT_EQ(oRead.GetItemDouble(TunnelConfigModelC::MI_dQualityProfileLimit), 0.05);

    // A wrong marker
    {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, KVT_DbAppl, TunnelConfigModelC::VERSION);
        oSettings.WriteConfigData(oArchive);
        oArchive.WriteLong(4711);
        ASSERT_TRUE(oArchive.Store());
    }
    TunnelConfigModelC oMarked;
    EXPECT_EQ(oMarked.GetItemDouble(TunnelConfigModelC::MI_dWorkingCorridor), 35.0);
    EXPECT_EQ(oMarked.GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType), TunnelConfigModelC::PD_CLOCKWISE);
    EXPECT_EQ(oMarked.GetItemDouble(TunnelConfigModelC::MI_dQualityProfileLimit), 0.02);

    // The tunnel's part cut short: the road's values and the display mask stay, and the tunnel's take their defaults.
    oSettings.SetDspMaskName("Kerbs");
    {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, KVT_DbAppl, TunnelConfigModelC::VERSION);
        oSettings.WriteConfigData(oArchive);
        oArchive.WriteLong(static_cast<std::int32_t>(TunnelConfigModelC::MARKER));
        oArchive.Write(TunnelConfigModelC::PD_COUNTERCLOCKWISE);
        ASSERT_TRUE(oArchive.Store());
    }
    TunnelConfigModelC oShort;
    EXPECT_EQ(oShort.GetItemDouble(TunnelConfigModelC::MI_dWorkingCorridor), 35.0);
    EXPECT_EQ(oShort.GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType), TunnelConfigModelC::PD_CLOCKWISE);
    EXPECT_EQ(oShort.GetDspMaskName(), "Kerbs");
    oSettings.SetDspMaskName({});

    // Another version: nothing of the entry is read, and the road's own values stand.
    {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, KVT_DbAppl, TunnelConfigModelC::VERSION + 1);
        oSettings.WriteTunnelData(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }
    TunnelConfigModelC oOther;
    EXPECT_EQ(oOther.GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType), TunnelConfigModelC::PD_CLOCKWISE);
    EXPECT_EQ(oOther.GetItemDouble(TunnelConfigModelC::MI_dWorkingCorridor), 200.0);
    EXPECT_TRUE(oOther.GetItemBool(TunnelConfigModelC::MI_bAutoPosition));
}

} // namespace
} // namespace KVT
