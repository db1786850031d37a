/*
 * Checks that rail values survive being written and read again, in point records, task and header
 * records, and the stored configuration, and that info lines offer and announce the right ones. A
 * typical test calls Begin to make a method active, fills the model, the settings or a wizard by
 * hand, stores, and then reads through a newly made accessor or model, so that the result comes
 * from the store and not from memory. Begin, the settings and the wizard work on singletons that
 * the fixture destroys after the test, so a test starts from default settings unless it stores its
 * own. Tests that load extra rails must add them before Begin, which reads the layer.
 */
#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_InfoPageConfig.hpp"
#include "KVL_Cogo.hpp"
#include "KVL_Controls.hpp"
#include "KVL_RailRecords.hpp"
#include "Methods/KVX_MethodModels.hpp"
#include "RailFixture.hpp"
#include "SDI_SystemState.hpp"

namespace KVL {
namespace {

using RecordsTest = RailFixtureC;

// The values come from two sources: measured items from the active model, and gauge, base and
// modes from the settings at the moment of storing. Changing a setting later therefore shows only
// in points stored after it.
TEST_F(RecordsTest, APointKeepsItsRailValuesAndTheSettingsThatTheyCameFrom)
{
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    const ODM::PointRefC oBare = AddPoint("P1", 0, 0);
    ASSERT_TRUE(oModel.StoreSetoutPoint(oBare));
    const RailPointsAccessorC oRecord(oBare);
    // Nothing has been measured yet, so these model items are empty. An empty item leaves its
    // field out of the record instead of writing a zero that would read as a measurement.
    EXPECT_FALSE(oRecord.Has(oRecord.OffsetSltdRail) || oRecord.Has(oRecord.ActCant) ||
                 oRecord.Has(oRecord.SelectedRail));
    // The settings are recorded even for a point without rail values. Nothing has changed them
    // yet, so these are the defaults.
    EXPECT_DOUBLE_EQ(oRecord.GetDefNominalGauge(), 1.435);
    EXPECT_DOUBLE_EQ(oRecord.GetDefSuperElvBase(), 1.5);
    EXPECT_EQ(oRecord.GetReflectHtType(), StringC("Plumbline"));
    EXPECT_EQ(oRecord.GetChainCLMethod(), StringC("Indirect"));

    // A measured cant goes with a point only while it is compared, and not while a second head is awaited.
    oModel.SetDouble(MVI_DefMeasCant, 0.095);
    oModel.SetDouble(MVI_ActCantDiff, -0.005);
    Settings().SetItemVal(RailConfigModelC::MI_bCalcDirectChainage, true);
    Settings().SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.0);
    Settings().SetItemVal(RailConfigModelC::MI_dSuperElevationBase, 1.6);
    // Adds a new point for each call, so a field found in the returned record was put there by
    // this store and not by an earlier one.
    const auto Store = [&](const StringC& strId) {
        const ODM::PointRefC oPoint = AddPoint(strId, 0, 0);
        EXPECT_TRUE(oModel.StoreSetoutPoint(oPoint));
        return RailPointsAccessorC(oPoint);
    };
    // The model already holds a cant of 0.095, but the switch for comparing it is still off, so
    // the value must stay out of the record.
    EXPECT_FALSE(Store("P2").Has(RailPointsAccessorC::DefMeasCant));
    oModel.SetBool(MVI_UseMeasCant, true);
    const RailPointsAccessorC oCompared = Store("P3");
    EXPECT_DOUBLE_EQ(oCompared.GetDefMeasCant(), 0.095);
    EXPECT_DOUBLE_EQ(oCompared.GetActCantDiff(), -0.005);
    EXPECT_EQ(oCompared.GetChainCLMethod(), StringC("Direct"));
    EXPECT_DOUBLE_EQ(oCompared.GetDefNominalGauge(), 1.0);
    EXPECT_DOUBLE_EQ(oCompared.GetDefSuperElvBase(), 1.6);
    // The comparison is still switched on and 0.095 still in the model; the flag for the second
    // point alone is enough to hold the cant back.
    oModel.SetSecondPointFlag(true);
    EXPECT_FALSE(Store("P4").Has(RailPointsAccessorC::DefMeasCant));

    // The reflector height's type follows the pole's own setting, whatever the centre line's height method.
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Perpendicular);
    // "Perpendicular" and "Plumbline" are the texts stored for RH_Perpendicular and RH_Vertical.
    EXPECT_EQ(Store("P5").GetReflectHtType(), StringC("Perpendicular"));
    Settings().SetItemVal(RailConfigModelC::MI_nReflectorHeightMode, RailConfigModelC::RH_Vertical);
    Settings().SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, RailConfigModelC::CH_MeanOfRails);
    // Only the centre line's height method differs from the default pair of modes here, so a
    // record that followed it would not read "Plumbline".
    EXPECT_EQ(Store("P6").GetReflectHtType(), StringC("Plumbline"));
}

// A staked point keeps the design cant of the chainage staked and that of its own place, which differ where the cant
// changes along the track, and so do the pendulum's swing and angle there.
TEST_F(RecordsTest, AStakedPointKeepsBothDesignCants)
{
    // The items are set directly, without staking anything, so the test covers the mapping from
    // item to field and not the computation. Each Def value differs from its Act partner, 0.1
    // against 0.085 for instance, so that a swapped pair of fields fails. The angles agree with
    // the cants over a base of 1.5: 0.1 / 1.5 = 0.0667 and 0.085 / 1.5 = 0.0567.
    RailSetoutModelC& oModel = Begin(SO_StakeTrack);
    oModel.SetDouble(MVI_DefSuperElvDesign, 0.1);
    oModel.SetDouble(MVI_ActSuperElvDesign, 0.085);
    oModel.SetBool(MVI_UsePendulum, true);
    oModel.SetDouble(MVI_DefPendHzOffset, 0.107);
    oModel.SetDouble(MVI_ActPendHzOffset, 0.091);
    oModel.SetDouble(MVI_DefPendAngle, 0.0667);
    oModel.SetDouble(MVI_ActPendAngle, 0.0567);
    const ODM::PointRefC oPoint = AddPoint("S1", 0, 0);
    ASSERT_TRUE(oModel.StoreSetoutPoint(oPoint));
    const RailPointsAccessorC oRecord(oPoint);
    EXPECT_DOUBLE_EQ(oRecord.GetDefCantDesign(), 0.1);
    EXPECT_DOUBLE_EQ(oRecord.GetActCantDesign(), 0.085);
    EXPECT_DOUBLE_EQ(oRecord.GetDefPendHos(), 0.107);
    EXPECT_DOUBLE_EQ(oRecord.GetActPendHos(), 0.091);
    EXPECT_DOUBLE_EQ(oRecord.GetDefPendAngle(), 0.0667);
    EXPECT_DOUBLE_EQ(oRecord.GetActPendAngle(), 0.0567);
}

// A record that has never had a rail selected must still give a usable one, the centre line, and a
// value once set must be seen by another accessor on the same point.
TEST_F(RecordsTest, AbsentFieldsReadAsDocumented)
{
    const ODM::PointRefC oPoint = AddPoint("P1", 0, 0);
    TaskAccessorC oTask(oPoint);
    EXPECT_EQ(oTask.GetSelectedRail(), RailLayerC::TRACK_CentreLine);
    oTask.SetSelectedRail(RailLayerC::TRACK_RightRail);
    EXPECT_EQ(TaskAccessorC(oPoint).GetSelectedRail(), RailLayerC::TRACK_RightRail);

    // The header accessor is opened on a point here and on an application record in
    // TheHeaderNamesTheTaskOfThisRun; it needs just a record that can carry its fields.
    RailHeaderAccessorC oHeader(oPoint);
    oHeader.SetDefaultValues();
    EXPECT_EQ(oHeader.GetXRailTask(), StringC("MyRailSlope"));
    // Takes the assertions raised on the way without checking them; this test is about the values
    // read.
    TakeAssertions();
}

// Makes the reading and writing of the task's rail fields callable on their own, so a test can run
// them on any record without saving or loading a whole task.
class TaskWizardC : public TaskObjectWizardModelC {
public:
    using TaskObjectWizardModelC::ReadTaskExtension;
    using TaskObjectWizardModelC::WriteTaskExtension;
};

// The task keeps the selected rail for the track's own methods, and for no other.
TEST_F(RecordsTest, ATaskKeepsTheRailOnlyForTheTracksMethods)
{
    // The rail is written and read only while one of the track's methods is active, so the active
    // method, and not the wizard, decides what happens in both halves of this test.
    Begin(SO_StakeTrack);
    const ODM::PointRefC oOwner = AddPoint("Owner", 0, 0);
    TaskAccessorC oTask(oOwner);
    TaskWizardC oWizard;
    oWizard.SetSelectedRail(RailLayerC::TRACK_LeftRail);
    oWizard.WriteTaskExtension(oTask);
    EXPECT_EQ(TaskAccessorC(oOwner).GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    // A new wizard starts on the centre line, so a left rail found in it can only have come from
    // the record.
    TaskWizardC oRead;
    oRead.ReadTaskExtension(TaskAccessorC(oOwner));
    EXPECT_EQ(oRead.GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    EXPECT_TRUE(TakeAssertions().empty());

    // From here on no method of the track is active. The same two calls must now leave both the
    // record and the reading wizard as they were.
    KVX::ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(0);
    oWizard.SetSelectedRail(RailLayerC::TRACK_RightRail);
    oWizard.WriteTaskExtension(oTask);
    TaskWizardC oOther;
    oOther.ReadTaskExtension(TaskAccessorC(oOwner));
    // The record keeps the left rail of the first write; the right rail now selected in oWizard
    // was not written.
    EXPECT_EQ(TaskAccessorC(oOwner).GetSelectedRail(), RailLayerC::TRACK_LeftRail);
    // The record does hold a left rail, yet the wizard stays on its initial centre line: reading
    // is held back as well as writing.
    EXPECT_EQ(oOther.GetSelectedRail(), RailLayerC::TRACK_CentreLine);
    // The write and the read under the other method are each outside what the extension supports,
    // and together they leave two assertions.
    EXPECT_EQ(TakeAssertions().size(), 2U);
}

// A task read back stakes its rail: the line to stake is the rail's, not the one chosen before.
TEST_F(RecordsTest, ATaskReadBackStakesItsRail)
{
    // The rails must be in the layer before Begin loads it, or there would be no line "R" to
    // select. 0.7175 is half of the gauge 1.435, so they lie that far to either side of the centre
    // line.
    AddRails(0.7175);
    Begin(SO_StakeTrack);
    TaskAccessorC oTask(AddPoint("Owner", 0, 0));
    oTask.SetSelectedRail(RailLayerC::TRACK_RightRail);
    TaskObjectWizardModelC& oWizard = *GetRailWizard();
    // The using-declaration in TaskWizardC makes the name accessible, while the pointer keeps the
    // type of a member of TaskObjectWizardModelC. It can therefore be applied to the wizard of the
    // model manager, which is not a TaskWizardC, without a cast.
    const auto pRead = &TaskWizardC::ReadTaskExtension;
    (oWizard.*pRead)(oTask);
    EXPECT_EQ(oWizard.GetSelectedRail(), RailLayerC::TRACK_RightRail);
    // Begin selected the centre line. Changing the rail number alone would leave that line as the
    // one staked, so the line itself is checked too; the ASSERT guards the dereference that
    // follows.
    ASSERT_TRUE(oWizard.GetSelectedLine(KVX::LINE_Mid));
    EXPECT_EQ(oWizard.GetSelectedLine(KVX::LINE_Mid)->GetName(), StringC("R"));
}

// A stored entry is used only if its version and marker are the expected ones and it can be read
// to its end; otherwise the rail defaults apply as a whole.
TEST_F(RecordsTest, TheSettingsOfAnotherLayoutGiveTheRailDefaults)
{
    // Cut short, the entry ends after the gauge.
    const auto Write = [](std::uint32_t ulVersion, std::int32_t lMarker, bool bWhole = true) {
        RailConfigModelC oWritten;
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, ODM::DbApplicationC::AT_Rail, ulVersion);
        // After this part the rail values are written one by one instead of through the model, so
        // the order and types below pin down the stored layout. A change of that layout must be
        // matched here.
        oWritten.WriteConfigData(oArchive);
        oArchive.WriteLong(lMarker);
        oArchive.WriteDouble(1.5);
        // The gauge, chosen unlike the default of 1.435 so that the value read tells whether the
        // entry was accepted.
        oArchive.WriteDouble(1.0);
        if (!bWhole) {
            // ASSERT_TRUE returns from the function it stands in, which is why the lambda returns
            // nothing. A failure here ends Write, not the test.
            ASSERT_TRUE(oArchive.Store());
            return;
        }
        for (int n = 0; n < 2; ++n)
            oArchive.WriteShort(0);
        oArchive.WriteBool(false);
        oArchive.WriteBool(false);
        // Stored as perpendicular in each whole entry, so that a vertical mode read back is the
        // reader's choice and not the stored value.
        oArchive.WriteShort(RailConfigModelC::RH_Perpendicular);
        ASSERT_TRUE(oArchive.Store());
    };
    struct CaseC {
        std::uint32_t ulVersion;
        std::int32_t lMarker;
        double dGauge;
    };
    // The first case matches in both version and marker and yields the stored 1.0. The second
    // differs in the version alone and the third in the marker alone, and either is enough to give
    // 1.435.
    for (const CaseC& oCase : {CaseC{5, 12050, 1.0}, CaseC{4, 12050, 1.435}, CaseC{5, 12051, 1.435}}) {
        Write(oCase.ulVersion, oCase.lMarker);
        // A newly made model brings the stored settings with it; no separate load call is needed.
        RailConfigModelC oRead;
        EXPECT_DOUBLE_EQ(oRead.GetItemDouble(RailConfigModelC::MI_dNominalGauge), oCase.dGauge) << oCase.ulVersion;
        // A total station has no pole square to the track.
        EXPECT_EQ(oRead.GetItemInt(RailConfigModelC::MI_nReflectorHeightMode), RailConfigModelC::RH_Vertical);
    }
    // Version, marker and gauge are all present and valid here, but the values after them are
    // missing. The gauge of 1.0 already read must not be kept, or the settings would be a mix of
    // stored values and defaults.
    Write(5, 12050, false);
    EXPECT_DOUBLE_EQ(RailConfigModelC().GetItemDouble(RailConfigModelC::MI_dNominalGauge), 1.435);

    Write(5, 12050);
    // Must come before the model is made, since the reflector height mode is settled against the
    // active measuring system. The same entry that gave a vertical pole on the total station now
    // gives the perpendicular one.
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss));
    RailConfigModelC oOnGnss;
    EXPECT_EQ(oOnGnss.GetItemInt(RailConfigModelC::MI_nReflectorHeightMode), RailConfigModelC::RH_Perpendicular);
    // The system state is a singleton that the rail fixture does not destroy, so the total station
    // is made active again for the tests that follow.
    ASSERT_TRUE(SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps));
}

TEST_F(RecordsTest, OnlyChangesSetTheChangeFlagsAndClearingAnnouncesNothing)
{
    RailConfigModelC& oSettings = Settings();
    int nAnnounced = 0;
    OBS::ObserverC oObserver([&](int, int) { ++nAnnounced; });
    oObserver.Attach(oSettings.GetSubject());
    // The first argument holds the flags to set, the second those to clear. Setting 2 and 64 in
    // one call gives 66 and a single announcement.
    oSettings.SetChangeFlags(RailConfigModelC::CF_NominalGauge | RailConfigModelC::CF_DisableChainageCL, 0);
    EXPECT_EQ(oSettings.GetChangeFlags(), 66u);
    EXPECT_EQ(nAnnounced, 1);
    // Clearing 64 leaves 66 - 64 = 2 and the count at 1, so an observer that clears the flags it
    // has handled does not call itself again.
    oSettings.SetChangeFlags(0, RailConfigModelC::CF_DisableChainageCL);
    EXPECT_EQ(oSettings.GetChangeFlags(), 2u);
    EXPECT_EQ(nAnnounced, 1);

    // Each setting that the measuring follows has its own flag; the others have none.
    for (const auto& [nItem, ulFlag] : {std::pair{int(RailConfigModelC::MI_dSuperElevationBase), 1u},
                                        std::pair{int(RailConfigModelC::MI_dNominalGauge), 2u},
                                        std::pair{int(RailConfigModelC::MI_bCalcDirectChainage), 4u},
                                        std::pair{int(RailConfigModelC::MI_nSuperElevationMode), 16u},
                                        std::pair{int(RailConfigModelC::MI_nCentreLineHeightMethod), 32u},
                                        std::pair{int(RailConfigModelC::MI_bDisableChainageCL), 64u},
                                        std::pair{int(RailConfigModelC::MI_nReflectorHeightMode), 512u},
                                        std::pair{int(RailConfigModelC::MI_dWorkingCorridor), 0u}})
        EXPECT_EQ(RailConfigModelC::GetChangeFlag(nItem), ulFlag) << nItem;
}

// Every rail setting comes back from the archive as it was stored, the switches among them.
TEST_F(RecordsTest, TheRailSettingsComeBackAsStored)
{
    // The values are chosen away from the defaults, 1.507 against a base of 1.5 and 1.067 against
    // a gauge of 1.435, so that an entry that was refused or a field that was skipped shows up.
    RailConfigModelC& oSettings = Settings();
    oSettings.SetItemVal(RailConfigModelC::MI_dSuperElevationBase, 1.507);
    oSettings.SetItemVal(RailConfigModelC::MI_dNominalGauge, 1.067);
    oSettings.SetItemVal(RailConfigModelC::MI_nSuperElevationMode, RailConfigModelC::SEM_Entered);
    oSettings.SetItemVal(RailConfigModelC::MI_nCentreLineHeightMethod, 2);
    oSettings.SetItemVal(RailConfigModelC::MI_bCalcDirectChainage, true);
    oSettings.SetItemVal(RailConfigModelC::MI_bDisableChainageCL, true);
    {
        // Written with the current version number; an entry of a different version would be passed
        // over for the defaults on reading. The block ends the archive's life before the settings
        // are read back.
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Rail, ODM::DbApplicationC::AT_Rail, KVL_CNF_VERSION_NR);
        oSettings.WriteRailConfigData(oArchive);
        ASSERT_TRUE(oArchive.Store());
    }
    RailConfigModelC oRead;
    EXPECT_DOUBLE_EQ(oRead.GetItemDouble(RailConfigModelC::MI_dSuperElevationBase), 1.507);
    EXPECT_DOUBLE_EQ(oRead.GetItemDouble(RailConfigModelC::MI_dNominalGauge), 1.067);
    EXPECT_EQ(oRead.GetItemInt(RailConfigModelC::MI_nSuperElevationMode), RailConfigModelC::SEM_Entered);
    EXPECT_EQ(oRead.GetItemInt(RailConfigModelC::MI_nCentreLineHeightMethod), 2);
    EXPECT_TRUE(oRead.GetItemBool(RailConfigModelC::MI_bCalcDirectChainage));
    EXPECT_TRUE(oRead.GetItemBool(RailConfigModelC::MI_bDisableChainageCL));
}

// The measuring keeps its offsets and pendulum between runs; the source of the offsets is kept while they are off.
TEST_F(RecordsTest, TheMeasuringSwitchesComeBackAsStored)
{
    // Both passes store to the same place. The second must therefore overwrite what the first
    // left, including the length of 2.35, which it clears.
    RailSetoutModelC& oModel = Begin(SO_StakeTrack);
    // A length cleared stays cleared: no pendulum hangs until one is keyed in.
    for (const auto& [bOffsets, dLength] : {std::pair{true, 2.35}, std::pair{false, UNDEFINED}}) {
        oModel.SetBool(KVX::MVI_ApplyDefOff, bOffsets);
        oModel.SetLong(MVI_OffsetType, 1);
        oModel.SetBool(MVI_UsePendulum, true);
        // UNDEFINED only marks the case in the list above; the model is given an empty value for
        // it.
        oModel.SetDouble(MVI_DefPendLength, IsUndefined(dLength) ? KVX::ValueC() : KVX::ValueC(dLength));
        ASSERT_TRUE(oModel.SaveSettings());
        // A separate model, so that what it holds comes from LoadSettings and not from the items
        // just set on oModel.
        StakeTrackModelC oRead;
        ASSERT_TRUE(oRead.LoadSettings());
        EXPECT_EQ(oRead.GetBool(KVX::MVI_ApplyDefOff), bOffsets);
        // In the second pass the offsets are off, and their source must still come back as 1,
        // ready for when they are switched on again.
        EXPECT_EQ(oRead.GetLong(MVI_OffsetType), 1) << bOffsets;
        EXPECT_TRUE(oRead.GetBool(MVI_UsePendulum));
        if (IsUndefined(dLength))
            EXPECT_FALSE(oRead.GetDouble(MVI_DefPendLength).IsValid()) << oRead.GetDouble(MVI_DefPendLength).GetDbl();
        else
            EXPECT_DOUBLE_EQ(oRead.GetDouble(MVI_DefPendLength).GetDbl(), dLength);
    }
}

// The header of a run names the task now chosen, not the one that the model still names from the run before.
TEST_F(RecordsTest, TheHeaderNamesTheTaskOfThisRun)
{
    // The model is given the old name and the wizard the new one. The record has to be set before
    // StoreApplSettings, since that is where the header is written.
    RailSetoutModelC& oModel = Begin(SO_StakeTrack);
    oModel.SetStr(MVI_NameTskRail, "Main line");
    GetRailWizard()->SetTaskName("Siding");
    oModel.SetApplRecord(QAF::GetMeasJob().Add(ODM::DbApplicationC{.strName = "ApplCorvane"}));
    ASSERT_TRUE(oModel.StoreApplSettings());
    EXPECT_EQ(RailHeaderAccessorC(oModel.GetApplRecord()).GetXRailTask(), StringC("Siding"));
}

// A line shows a rail value as soon as it changes: the model announces the items that lines show, and only those.
TEST_F(RecordsTest, TheShownRailValuesAreAnnounced)
{
    RailSetoutModelC& oModel = Begin(SO_CheckTrack);
    std::vector<int> anAnnounced;
    OBS::ObserverC oObserver([&](int nCode, int) { anAnnounced.push_back(nCode); });
    // Attached after Begin, so that announcements made while the method is loaded are not counted.
    oObserver.Attach(oModel.GetNotifier());
    oModel.SetDouble(MVI_ActRailOffset, 0.012);
    // Emptying an item must be announced like setting it, or a line would go on showing the old
    // value.
    oModel.SetItemEmpty(MVI_ActSuperElevation);
    oModel.SetStr(MVI_NameSelectedRail, "Left rail");
    oModel.SetLong(MVI_OffsetType, 1);
    // The offset to the left rail is stored in the model but must not be announced, which is why
    // it is missing from the expected list.
    oModel.SetDouble(MVI_ActOffsetLRail, 0.3);
    EXPECT_EQ(anAnnounced,
              (std::vector<int>{MVI_ActRailOffset, MVI_ActSuperElevation, MVI_NameSelectedRail, MVI_OffsetType}));
}

// The COGO tool and the measuring pages show each rail value under its own caption, as a distance, an angle or a
// text; the COGO tool's lines are only read, and the rail task has no line there.
TEST_F(RecordsTest, EachRailValueHasItsCaptionAndKind)
{
    struct LineC {
        int nId;
        const char* szLabel;
        GUI::InputKindT eKind;
    };
    const LineC LINES[] = {
        {MVI_ActSuperElevation, "Measured cant", GUI::IC_Distance},
        {MVI_ActSuperElvDesign, "Design cant", GUI::IC_Distance},
        {MVI_ActHgtLowerRail, "Lower rail height", GUI::IC_Distance},
        {MVI_ActDiffHgtLowerRail, "Height above lower rail", GUI::IC_Distance},
        {MVI_ActRailOffset, "Offset from line", GUI::IC_Distance},
        {MVI_ActRailHtDiff, "Height above line", GUI::IC_Distance},
        {MVI_ActCantOffset, "Offset along cant plane", GUI::IC_Distance},
        {MVI_ActCantHtDiff, "Height above cant plane", GUI::IC_Distance},
        {MVI_NameSelectedRail, "Line", GUI::IC_String},
        {MVI_DefSuperElvDesign, "Cant to stake", GUI::IC_Distance},
        {MVI_DefPendLength, "Pendulum length", GUI::IC_Distance},
        {MVI_DefPendHzOffset, "Pendulum shift to stake", GUI::IC_Distance},
        {MVI_DefPendAngle, "Pendulum angle to stake", GUI::IC_Angle},
        {MVI_ActPendHzOffset, "Pendulum shift", GUI::IC_Distance},
        {MVI_ActPendAngle, "Pendulum angle", GUI::IC_Angle},
        {MVI_DefMeasCant, "Cant to compare", GUI::IC_Distance},
        {MVI_ActCantDiff, "Cant difference", GUI::IC_Distance},
    };
    Begin(SO_StakeTrack);
    const CogoRailUtilsC oUtils;
    for (const LineC& oLine : LINES) {
        const std::unique_ptr<GUI::ComboLineCtrlC> poCogo = oUtils.CreateInfoCtrl(oLine.nId);
        const std::unique_ptr<GUI::ComboLineCtrlC> poPage = CreateRailInfoLine(oLine.nId);
        // Both factories return null for an item that has no line, so the pointers are checked
        // before they are used.
        ASSERT_TRUE(poCogo && poPage) << oLine.nId;
        EXPECT_EQ(poCogo->GetLabel(), StringC(oLine.szLabel)) << oLine.nId;
        EXPECT_EQ(poPage->GetLabel(), StringC(oLine.szLabel)) << oLine.nId;
        EXPECT_EQ(poCogo->GetInputKind(), oLine.eKind) << oLine.nId;
        EXPECT_EQ(poPage->GetInputKind(), oLine.eKind) << oLine.nId;
        EXPECT_FALSE(poCogo->IsEditable()) << oLine.nId;
    }
    EXPECT_FALSE(oUtils.CreateInfoCtrl(MVI_NameTskRail));
    ASSERT_TRUE(CreateRailInfoLine(MVI_NameTskRail));
    EXPECT_EQ(CreateRailInfoLine(MVI_NameTskRail)->GetLabel(), StringC("Rail task"));
    // The pendulum switch is neither a distance, an angle nor a text, and has no line in either
    // place.
    EXPECT_FALSE(oUtils.CreateInfoCtrl(MVI_UsePendulum));
    EXPECT_FALSE(CreateRailInfoLine(MVI_UsePendulum));
}

// Each method offers the rail values that it computes among its info lines: the point to stake's cant and pendulum
// when staking, the measured and the compared cant when checking, and the rest to both.
TEST_F(RecordsTest, EachMethodOffersItsOwnRailInfoLines)
{
    const int STAKING[] = {MVI_DefSuperElvDesign, MVI_DefPendHzOffset, MVI_DefPendAngle};
    const int CHECKING[] = {MVI_ActSuperElevation, MVI_DefMeasCant, MVI_ActCantDiff};
    const int BOTH[] = {MVI_ActSuperElvDesign, MVI_ActHgtLowerRail, MVI_ActDiffHgtLowerRail, MVI_ActRailOffset,
                        MVI_ActRailHtDiff,     MVI_ActCantOffset,   MVI_ActCantHtDiff,       MVI_NameTskRail,
                        MVI_NameSelectedRail,  MVI_DefPendLength,   MVI_ActPendHzOffset,     MVI_ActPendAngle};
    for (const int nMethod : {int(SO_StakeTrack), int(SO_CheckTrack)}) {
        Begin(nMethod);
        // The configuration belongs to the active method, so it is fetched anew after each Begin.
        KVX::InfoPageConfigC& oLines = *KVX::ActiveMethod()->GetInfoPageConfig();
        // Tries the item in the last line; the result tells whether the method accepts it. An
        // accepted trial changes that line.
        const auto Offers = [&](int nId) { return oLines.SetInfoLineId(KVX::InfoPageConfigC::LINE_COUNT - 1, nId); };
        for (const int nId : STAKING)
            EXPECT_EQ(Offers(nId), nMethod == SO_StakeTrack) << nMethod << ' ' << nId;
        for (const int nId : CHECKING)
            EXPECT_EQ(Offers(nId), nMethod == SO_CheckTrack) << nMethod << ' ' << nId;
        for (const int nId : BOTH)
            EXPECT_TRUE(Offers(nId)) << nMethod << ' ' << nId;
        EXPECT_FALSE(Offers(MVI_UsePendulum)) << nMethod;
        // Loads the lines again so that the trials above do not remain in the configuration.
        oLines.LoadInfoMask();
    }
}

// Without lines of the surveyor's own, each method's info page shows its own set, in order, and half spaces after.
TEST_F(RecordsTest, EachMethodStartsWithItsOwnInfoLines)
{
    // Vectors, because the two sets differ in length, 12 lines when staking and 15 when checking,
    // and are walked by the same loop. Staking ends with the design coordinates, checking with the
    // measured ones.
    const std::vector<int> STAKING{MVI_NameSelectedRail,  KVX::MVI_ActSta,         MVI_ActRailOffset,
                                   MVI_ActRailHtDiff,     MVI_ActDiffHgtLowerRail, MVI_ActHgtLowerRail,
                                   MVI_ActSuperElvDesign, MVI_ActCantOffset,       MVI_ActCantHtDiff,
                                   KVX::MVI_DefEst,       KVX::MVI_DefNor,         KVX::MVI_DefHgt};
    const std::vector<int> CHECKING{
        MVI_NameSelectedRail, KVX::MVI_ActSta,       MVI_ActRailOffset,     MVI_ActRailHtDiff, MVI_ActDiffHgtLowerRail,
        MVI_ActHgtLowerRail,  MVI_ActSuperElevation, MVI_ActSuperElvDesign, MVI_DefMeasCant,   MVI_ActCantDiff,
        MVI_ActCantOffset,    MVI_ActCantHtDiff,     KVX::MVI_ActEst,       KVX::MVI_ActNor,   KVX::MVI_ActHgt};
    for (const auto& [nMethod, anLines] :
         {std::pair{int(SO_StakeTrack), STAKING}, std::pair{int(SO_CheckTrack), CHECKING}}) {
        Begin(nMethod);
        const KVX::InfoPageConfigC& oLines = *KVX::ActiveMethod()->GetInfoPageConfig();
        // Runs over the whole page and not just the set, so the filler is checked too: from index
        // 12 on when staking and from 15 on when checking.
        for (std::size_t n = 0; n < KVX::InfoPageConfigC::LINE_COUNT; ++n)
            EXPECT_EQ(oLines.GetDfltInfoLineId(n), n < anLines.size() ? anLines[n] : int(QAF::SMC_TYP_LineSpaceHalf))
                << nMethod << " line " << n;
    }
}

// A COGO point keeps the rail values of its place, read back whole.
TEST_F(RecordsTest, ACogoPointKeepsItsRailValues)
{
    Begin(SO_StakeTrack);
    // The point info takes ownership of the RailDataC, which gives it the rail items set below.
    KVX::PointInfoC oInfo(std::make_unique<RailDataC>());
    oInfo.SetStr(MVI_NameTskRail, "Siding");
    oInfo.SetStr(MVI_NameSelectedRail, "Right rail");
    // The numbers describe one place beside the right rail: the offsets to the two rails differ by
    // 1.456 - 0.021 = 1.435, the gauge, and the values for the selected rail repeat those of the
    // right one. The signs are mixed so that a lost sign shows.
    const std::pair<int, double> VALUES[] = {
        {MVI_ActPendHzOffset, -0.107}, {MVI_ActRailOffset, 0.021},    {MVI_ActRailHtDiff, -0.013},
        {MVI_ActOffsetLRail, 1.456},   {MVI_ActHtDiffLRail, -0.093},  {MVI_ActOffsetRRail, 0.021},
        {MVI_ActHtDiffRRail, -0.013},  {MVI_ActHgtLowerRail, 100.04}, {MVI_ActDiffHgtLowerRail, 0.027},
        {MVI_ActCantDiff, 0.004},      {MVI_ActCantOffset, 0.733},    {MVI_ActCantHtDiff, -0.011},
        {MVI_ActPendAngle, -0.0667}};
    for (const auto& [nId, dValue] : VALUES)
        oInfo.SetDouble(nId, dValue);
    const ODM::PointRefC oPoint = AddPoint("C1", 1001, 2050);
    {
        // The writing accessor ends with this block, so the checks below go through one opened
        // afterwards on the same point.
        RailPointsAccessorC oRecord(oPoint);
        CogoRailPointStorerC().StoreExtra(oRecord, oInfo);
    }
    const RailPointsAccessorC oRead(oPoint);
    EXPECT_EQ(oRead.GetRailTask(), StringC("Siding"));
    EXPECT_EQ(oRead.GetSelectedRail(), StringC("Right rail"));
    EXPECT_DOUBLE_EQ(oRead.GetActPendHos(), -0.107);
    EXPECT_DOUBLE_EQ(oRead.GetOffsetSltdRail(), 0.021);
    EXPECT_DOUBLE_EQ(oRead.GetHDiffSltdRail(), -0.013);
    EXPECT_DOUBLE_EQ(oRead.GetOffsetLRail(), 1.456);
    EXPECT_DOUBLE_EQ(oRead.GetHDiffLRail(), -0.093);
    EXPECT_DOUBLE_EQ(oRead.GetOffsetRRail(), 0.021);
    EXPECT_DOUBLE_EQ(oRead.GetHDiffRRail(), -0.013);
    // The measured item MVI_ActHgtLowerRail is kept in a field with Def in its name; there is no
    // separate field for it to be looked for under Act here.
    EXPECT_DOUBLE_EQ(oRead.GetDefHgtLowerRail(), 100.04);
    EXPECT_DOUBLE_EQ(oRead.GetHtDiffLowerRail(), 0.027);
    EXPECT_DOUBLE_EQ(oRead.GetActCantDiff(), 0.004);
    EXPECT_DOUBLE_EQ(oRead.GetActCantOffset(), 0.733);
    EXPECT_DOUBLE_EQ(oRead.GetActCantHgtDiff(), -0.011);
    EXPECT_DOUBLE_EQ(oRead.GetActPendAngle(), -0.0667);
    // No cant, design value or setting goes with a COGO point.
    EXPECT_FALSE(oRead.Has(RailPointsAccessorC::ActCant) || oRead.Has(RailPointsAccessorC::DefPendHos) ||
                 oRead.Has(RailPointsAccessorC::DefNominalGauge));
}

} // namespace
} // namespace KVL
