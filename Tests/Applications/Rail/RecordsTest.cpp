#include "CPI_ConfigSetArchive.hpp"
#include "KVL_RailRecords.hpp"
#include "RailFixture.hpp"
#include "SDI_SystemState.hpp"

namespace KVL {
namespace {

using RecordsTest = RailFixtureC;

TEST_F(RecordsTest, APointKeepsItsRailValuesAndTheSettingsThatTheyCameFrom)
{
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    const ODM::PointRefC oBare = AddPoint("P1", 0, 0);
    ASSERT_TRUE(oModel.StoreSetoutPoint(oBare));
    const RailPointsAccessorC oRecord(oBare);
    EXPECT_FALSE(oRecord.Has(oRecord.OffsetSltdRail) || oRecord.Has(oRecord.ActCant) ||
                 oRecord.Has(oRecord.SelectedRail));
    EXPECT_DOUBLE_EQ(oRecord.GetDefNominalGauge(), 1.435);
    EXPECT_DOUBLE_EQ(oRecord.GetDefSuperElvBase(), 1.5);
    EXPECT_EQ(oRecord.GetReflectHtType(), StringC("Plumbline"));
    EXPECT_EQ(oRecord.GetChainCLMethod(), StringC("Indirect"));

    // A measured cant goes with a point only while it is compared, and not while a second head is awaited.
    oModel.SetDouble(MVI_DefMeasCant, 0.095);
    oModel.SetDouble(MVI_ActCantDiff, -0.005);
    Settings().SetItemVal(RailConfigModelC::MI_bCalcDirectChainage, true);
    const auto Store = [&](const StringC& strId) {
        const ODM::PointRefC oPoint = AddPoint(strId, 0, 0);
        EXPECT_TRUE(oModel.StoreSetoutPoint(oPoint));
        return RailPointsAccessorC(oPoint);
    };
    EXPECT_FALSE(Store("P2").Has(RailPointsAccessorC::DefMeasCant));
    oModel.SetBool(MVI_UseMeasCant, true);
    const RailPointsAccessorC oCompared = Store("P3");
    EXPECT_DOUBLE_EQ(oCompared.GetDefMeasCant(), 0.095);
    EXPECT_DOUBLE_EQ(oCompared.GetActCantDiff(), -0.005);
    EXPECT_EQ(oCompared.GetChainCLMethod(), StringC("Direct"));
    oModel.SetSecondPointFlag(true);
    EXPECT_FALSE(Store("P4").Has(RailPointsAccessorC::DefMeasCant));
}

TEST_F(RecordsTest, AbsentFieldsReadAsDocumented)
{
    const ODM::PointRefC oPoint = AddPoint("P1", 0, 0);
    TaskAccessorC oTask(oPoint);
    EXPECT_EQ(oTask.GetSelectedRail(), RailLayerC::TRACK_CentreLine);
    oTask.SetSelectedRail(RailLayerC::TRACK_RightRail);
    EXPECT_EQ(TaskAccessorC(oPoint).GetSelectedRail(), RailLayerC::TRACK_RightRail);

    RailHeaderAccessorC oHeader(oPoint);
    oHeader.SetDefaultValues();
    EXPECT_EQ(oHeader.GetXRailTask(), StringC("MyRailSlope"));
    TakeAssertions();
}

class TaskWizardC : public TaskObjectWizardModelC {
public:
    using TaskObjectWizardModelC::ReadTaskExtension;
    using TaskObjectWizardModelC::WriteTaskExtension;
};

// The task keeps the selected rail for the track's own methods, and for no other.
TEST_F(RecordsTest, ATaskKeepsTheRailOnlyForTheTracksMethods)
{
    Begin(SO_StakeTrack);
    const ODM::PointRefC oOwner = AddPoint("Owner", 0, 0);
    TaskAccessorC oTask(oOwner);
    TaskWizardC oWizard;
    oWizard.SetSelectedRail(RailLayerC::TRACK_LeftRail);
    oWizard.WriteTaskExtension(oTask);
    EXPECT_EQ(TaskAccessorC(oOwner).GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    TaskWizardC oRead;
    oRead.ReadTaskExtension(TaskAccessorC(oOwner));
    EXPECT_EQ(oRead.GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    EXPECT_TRUE(TakeAssertions().empty());

    KVX::ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    oWizard.SetSelectedRail(RailLayerC::TRACK_RightRail);
    oWizard.WriteTaskExtension(oTask);
    TaskWizardC oOther;
    oOther.ReadTaskExtension(TaskAccessorC(oOwner));
    EXPECT_EQ(TaskAccessorC(oOwner).GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    EXPECT_EQ(oOther.GetSelectedRail(), RailLayerC::TRACK_CentreLine);
    EXPECT_EQ(TakeAssertions().size(), 2U);
}

TEST_F(RecordsTest, TheSettingsOfAnotherLayoutGiveTheRailDefaults)
{
    const auto Write = [](std::uint32_t ulVersion, std::int32_t lMarker) {
        RailConfigModelC oWritten;
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, ODM::DbApplicationC::AT_Rail, ulVersion);
        oWritten.WriteConfigData(oArchive);
        oArchive.WriteLong(lMarker);
        oArchive.WriteDouble(1.5);
        oArchive.WriteDouble(1.0);
        for (int n = 0; n < 2; ++n)
            oArchive.WriteShort(0);
        oArchive.WriteBool(false);
        oArchive.WriteBool(false);
        oArchive.WriteShort(RailConfigModelC::RH_Perpendicular);
        ASSERT_TRUE(oArchive.Store());
    };
    struct CaseC {
        std::uint32_t ulVersion;
        std::int32_t lMarker;
        double dGauge;
    };
    for (const CaseC& oCase : {CaseC{5, 12050, 1.0}, CaseC{4, 12050, 1.435}, CaseC{5, 12051, 1.435}}) {
        Write(oCase.ulVersion, oCase.lMarker);
        RailConfigModelC oRead;
        EXPECT_DOUBLE_EQ(oRead.GetItemDouble(RailConfigModelC::MI_dNominalGauge), oCase.dGauge) << oCase.ulVersion;
        // A total station has no pole square to the track.
        EXPECT_EQ(oRead.GetItemInt(RailConfigModelC::MI_nReflectorHeightMode), RailConfigModelC::RH_Vertical);
    }

    Write(5, 12050);
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss));
    RailConfigModelC oOnGnss;
    EXPECT_EQ(oOnGnss.GetItemInt(RailConfigModelC::MI_nReflectorHeightMode), RailConfigModelC::RH_Perpendicular);
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps));
}

TEST_F(RecordsTest, OnlyChangesSetTheChangeFlagsAndClearingAnnouncesNothing)
{
    RailConfigModelC& oSettings = Settings();
    int nAnnounced = 0;
    OBS::ObserverC oObserver([&](int, int) { ++nAnnounced; });
    oObserver.Attach(oSettings.GetSubject());
    oSettings.SetChangeFlags(RailConfigModelC::CF_NominalGauge | RailConfigModelC::CF_DisableChainageCL, 0);
    EXPECT_EQ(oSettings.GetChangeFlags(), 66u);
    oSettings.SetChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
    EXPECT_EQ(oSettings.GetChangeFlags(), 2u);
    EXPECT_EQ(nAnnounced, 1);
}

} // namespace
} // namespace KVL
