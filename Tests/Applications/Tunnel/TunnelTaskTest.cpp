#include "CPI_ConfigSetArchive.hpp"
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

// Staking keeps how the point is given, and whether the offsets apply, from one run to the next.
TEST_F(TunnelTaskTest, TheStakeOptionsComeBackAsStored)
{
    AddProfile(0, FixtureT());
    Begin(SO_StakeProfile);
    KVX::SetoutModelC& oModel = *ActiveSetoutModel();
    oModel.SetBool(KVX::MVI_ApplyDefOff, true);
    oModel.SetLong(MVI_DefPointMode, OT_DistFromTop);
    ASSERT_TRUE(oModel.SaveSettings());
    oModel.SetBool(KVX::MVI_ApplyDefOff, false);
    oModel.SetLong(MVI_DefPointMode, OT_Height_Offset);
    ASSERT_TRUE(oModel.LoadSettings());
    EXPECT_TRUE(oModel.GetBool(KVX::MVI_ApplyDefOff));
    EXPECT_EQ(oModel.GetLong(MVI_DefPointMode), OT_DistFromTop);
}

// A reset of the options keeps the tunnel's shift, one of the shift keeps the options, and a fresh task has neither.
TEST_F(TunnelTaskTest, EachResetForgetsItsOwnPart)
{
    const auto Worked = [] {
        TunnelTaskDataC oTask;
        oTask.m_bApplyShift = true;
        oTask.m_dShiftValue = 0.04;
        oTask.m_bApplyReflRadius = true;
        oTask.m_oReflRadius = 0.05;
        return oTask;
    };
    TunnelTaskDataC oOptions = Worked();
    oOptions.Reset(TunnelTaskDataC::RESET_Options);
    EXPECT_TRUE(oOptions.m_bApplyShift);
    EXPECT_DOUBLE_EQ(oOptions.m_dShiftValue, 0.04);
    EXPECT_FALSE(oOptions.m_bApplyReflRadius);

    TunnelTaskDataC oShift = Worked();
    oShift.Reset(TunnelTaskDataC::RESET_Shift);
    EXPECT_FALSE(oShift.m_bApplyShift);
    EXPECT_DOUBLE_EQ(oShift.m_dShiftValue, TunnelTaskDataC().m_dShiftValue);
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
    oSettings.SetItemVal(TunnelConfigModelC::MI_dQualityProfileLimit, GUI::ItemValueC());
    {
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, KVT_DbAppl, TunnelConfigModelC::VERSION);
        oSettings.WriteTunnelData(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }
    TunnelConfigModelC oRead;
    EXPECT_EQ(oRead.GetItemDouble(TunnelConfigModelC::MI_dWorkingCorridor), 35.0);
    EXPECT_EQ(oRead.GetItemInt(TunnelConfigModelC::MI_nProfileDirectionType), TunnelConfigModelC::PD_COUNTERCLOCKWISE);
    EXPECT_TRUE(oRead.GetItem(TunnelConfigModelC::MI_dQualityProfileLimit).IsEmpty());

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
