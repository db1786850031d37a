/*
 * Checks that work stored as a setout task comes back when the task is loaded, and that the wizard
 * takes its layers, lines and centreline from the jobs in use. A typical test begins a method,
 * selects lines, sets model items and saves; it then reloads or alters the state, loads the task
 * and reads the same items again. The wizard, setout model and job selection are reached through
 * global accessors, so one step's changes are seen by the next. A data job and the start request
 * must be in place before a method begins, and lines are selected only after that.
 */
#include "RoadFixture.hpp"

#include "UTL_Format.hpp"

namespace KVX {
namespace {

class TaskTest : public RoadFixtureC {
protected:
    // Stores the work in hand as a new task and returns the id, which the wizard then holds as
    // current. The clock moves on first, so tasks saved one after another differ in time and their
    // order by last use is definite. EXPECT is used because a GoogleTest ASSERT cannot stand in a
    // function that returns a value.
    static std::uint32_t Save(const StringC& strName)
    {
        UTL::ClockC::Advance(1000);
        ActiveWizard().SetTaskName(strName);
        EXPECT_TRUE(ActiveWizard().StoreTask(false));
        return ActiveWizard().GetCurrentTaskId();
    }

    // Reads the tasks again for the method in use and joins their names in the order asked for; no
    // tasks give an empty string. The names are parted by blanks, so a test that compares this
    // list needs task names without blanks.
    static StringC List(ListKindT eKind = LIST_ByName)
    {
        EXPECT_TRUE(ActiveWizard().LoadAllTasks(true));
        std::vector<StringC> astrNames;
        // The count of names gathered so far is the next index, and the null returned past the
        // last task ends the loop.
        while (const TaskItemC* poItem = ActiveWizard().GetTaskItem(astrNames.size(), eKind))
            astrNames.push_back(poItem->m_strName);
        return UTL::Join(astrNames, " ");
    }

    // Reloads the library before beginning, so that values read after a load come from the stored
    // task and not from earlier work. Use the model returned here or ActiveSetoutModel()
    // afterwards, not a reference obtained before the call.
    static SetoutModelC& BeginAfresh(int nMethodId)
    {
        UnloadLibrary();
        LoadLibrary();
        return Begin(nMethodId);
    }

    // The data job has to be set before GetDataJob() can hand it out for the new line. That line
    // runs 10 to the right of the road's centreline from chainage 100 to 200, so its own chainage
    // 0 is the road's 100.
    static void UseDataJobWithLine(const StringC& strLine)
    {
        ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(AddJob("Data"), QAF::AppSystemInfoC::JM_DataJob));
        AddFeature(QAF::GetDataJob(), strLine, Through({At(100, 10, 0), At(200, 10, 0)}));
        JobSelectionInfoC::Instance()->SetUseDataJob(true);
    }

    // A terrain job in use with two level models: Ground at 48 and Rock at 45.
    static void UseTerrainJobOfTwoModels()
    {
        const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
        ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
        for (const auto& [strName, dHeight] : {std::pair{"Ground", 48.0}, {"Rock", 45.0}}) {
            const auto spSurface = GMP::MakeCounted<GMP::TerrainModelC>();
            spSurface->AddTriangle({{1000, 2000, dHeight}, {1200, 2000, dHeight}, {1000, 2200, dHeight}});
            AddFeature(QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob), strName,
                       spSurface, ODM::FR_TerrainModel);
        }
    }
};

TEST_F(TaskTest, ComesBackWithItsLineShiftAndTheChainageThatWorkHadReached)
{
    Begin(SO_StakeStringline);
    Select("R", LINE_Mid);
    ActiveWizard().GetShiftHoriz() = {.m_bApply = true,
                                      .m_oChainageBegin = ActiveCentreline()->GetChainage(0.0),
                                      .m_oChainageEnd = ActiveCentreline()->GetChainage(200.0),
                                      .m_dShiftBegin = 0.25};
    const std::uint32_t ulTask = Save("Kerb");
    // Chainage and step are set after the task was saved, so only UpdateCurrentTask can bring 150
    // and 20 into its record.
    ASSERT_EQ(Stake(150), KVX_OK);
    ActiveSetoutModel()->SetDouble(MVI_DefStaInc, 20.0);
    ASSERT_TRUE(ActiveWizard().UpdateCurrentTask());

    const SetoutModelC& oModel = BeginAfresh(SO_StakeStringline);
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    EXPECT_EQ(oModel.GetStr(MVI_StlNamRef), "R");
    EXPECT_EQ(oModel.GetStr(MVI_NamTskStl), "Kerb");
    EXPECT_EQ(oModel.GetChainage(MVI_DefSta).GetDbl(), 150);
    EXPECT_EQ(oModel.GetChainage(MVI_DefStaAcc).GetDbl(), 150);
    EXPECT_EQ(oModel.GetChainage(MVI_DefStaPrv).GetDbl(), 150);
    EXPECT_EQ(Item(MVI_DefStaInc), 20);
    ASSERT_EQ(ActiveMethod()->ComputeDesignPoint(true), KVX_OK);
    // R lies 3.5 right of CL and the restored shift adds 0.25. From CL at 1030, 2040 the step of
    // 3.75 along 0.8, -0.6 gives 1033.000, 2037.750.
    EXPECT_NEAR(Item(MVI_DefEst), 1033.000, 1e-9);
    EXPECT_NEAR(Item(MVI_DefNor), 2037.750, 1e-9);

    // Loaded over other work, it keeps nothing of it: the pole level with CL is 0.105 above R, whatever manual
    // height was in use.
    ActiveSetoutModel()->SetBool(MVI_DefUseManualHeight, true);
    ActiveSetoutModel()->SetDouble(MVI_DefManualHeight, 60.0);
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    ASSERT_EQ(ActiveMethod()->ComputeDesignPoint(true), KVX_OK);
    Measure(At(150, 3.75, 0));
    // The design at 50.895 less the pole at 51 gives -0.105. A manual height left over from before
    // the load would give 60 - 51 = 9 instead.
    EXPECT_NEAR(Item(MVI_DelVosPntStk), -0.105, 1e-9);

    // Checking shares the tasks, but has no chainage to stake, nor a way along the road to step it.
    BeginAfresh(SO_CheckStringline);
    EXPECT_EQ(List(), "Kerb");
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    EXPECT_FALSE(ActiveSetoutModel()->GetChainage(MVI_DefSta).IsChainageValid());
    EXPECT_EQ(Item(MVI_DefStaInc), 0);

    // Tasks are listed by kind of method: staking and checking a stringline see the same ones, a
    // crown does not.
    BeginAfresh(SO_StakeCrown);
    EXPECT_EQ(List(), "");
}

TEST_F(TaskTest, AreListedByNameOrByLastUseAndNamedWithTheFirstFreeNumber)
{
    Begin(SO_StakeLayer);
    EXPECT_EQ(List(), "");
    EXPECT_EQ(ActiveWizard().GetDefaultTaskName(), "Layer1");

    const std::uint32_t ulSecond = Save("Layer2");
    const std::uint32_t ulTenth = Save("Layer10");
    Save("layer1");
    // Names compare without regard to case and character by character, so layer1 comes before
    // Layer10 and Layer10 before Layer2. Ordered by case, layer1 would come last.
    EXPECT_EQ(List(), "layer1 Layer10 Layer2");
    EXPECT_EQ(List(LIST_NewestFirst), "layer1 Layer10 Layer2");
    // Number 1 is taken by layer1 whatever its case, and 2 by Layer2, so 3 is the first free one;
    // the 10 in use does not push the number up to 11.
    EXPECT_EQ(ActiveWizard().GetDefaultTaskName(), "Layer3");

    // Loading counts as use. The clock has to move on first, or Layer2 would carry the same time
    // as the last save and its place at the front would not be certain.
    UTL::ClockC::Advance(1000);
    ASSERT_TRUE(ActiveWizard().LoadTask(ulSecond));
    EXPECT_EQ(List(LIST_NewestFirst), "Layer2 layer1 Layer10");

    ActiveWizard().SetTaskName("Base");
    // With true the current task, loaded as Layer2, is written over under its new name. No task is
    // added: the id in ulSecond now belongs to Base.
    EXPECT_TRUE(ActiveWizard().StoreTask(true));
    EXPECT_TRUE(ActiveWizard().DeleteTask(ulTenth));
    EXPECT_FALSE(ActiveWizard().DeleteTask(ulTenth));
    EXPECT_EQ(List(), "Base layer1");
    // With the task in use deleted the work goes on under none, and has no record to keep up to date.
    EXPECT_TRUE(ActiveWizard().DeleteTask(ulSecond));
    EXPECT_EQ(ActiveWizard().GetCurrentTaskId(), 0u);
    EXPECT_TRUE(ActiveWizard().UpdateCurrentTask());
    EXPECT_EQ(List(), "layer1");

    // A list that cannot be read keeps none of the tasks read before, in either order.
    ODM::FailReads(1);
    EXPECT_FALSE(ActiveWizard().LoadAllTasks(true));
    TakeMessages();
    EXPECT_EQ(ActiveWizard().GetTaskItem(0, LIST_ByName), nullptr);
    EXPECT_EQ(ActiveWizard().GetTaskItem(0, LIST_NewestFirst), nullptr);
}

TEST_F(TaskTest, AManualSlopeKeepsTheHeightOfItsHinge)
{
    struct CaseC {
        int nMethodId;
        HingeHeightT eType;
        int nHeightId;
    };
    // The hinge type decides which item carries the height: an absolute hinge uses MVI_DefHgtHng,
    // the relative ones MVI_DefVosHng.
    const CaseC aCases[] = {{SO_StakeManualSlope, SLOPEHT_ABSOLUTE, MVI_DefHgtHng},
                            {SO_StakeManualSlope, SLOPEHT_RELATIVE_TO_LINE, MVI_DefVosHng},
                            {SO_StakeIndivManualSlope, SLOPEHT_RELATIVE_SELECTED_SLOPE, MVI_DefVosHng}};
    for (const auto& [nMethodId, eType, nHeightId] : aCases) {
        SetoutModelC& oModel = BeginAfresh(nMethodId);
        Select("R", LINE_Mid);
        oModel.SetLong(MVI_SlpHngTyp, eType);
        oModel.SetDouble(nHeightId, 1.75);
        oModel.SetDouble(MVI_DefRatCut, 1.1);
        oModel.SetDouble(MVI_DefRatFil, 1.6);
        oModel.SetDouble(MVI_DefHosHng, 2.5);
        oModel.SetLong(MVI_DefSlpDir, DIRECTION_RIGHT);
        oModel.SetBool(MVI_ApplyDefHng, true);
        const std::uint32_t ulTask = Save("Batter");

        // Other values in hand before the load: each one shown after it comes from the task.
        SetoutModelC& oAfter = BeginAfresh(nMethodId);
        oAfter.SetDouble(MVI_DefRatCut, 3.0);
        oAfter.SetDouble(MVI_DefRatFil, 3.0);
        oAfter.SetDouble(MVI_DefHosHng, 9.0);
        ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
        EXPECT_EQ(oAfter.GetLong(MVI_SlpHngTyp), eType);
        EXPECT_EQ(Item(nHeightId), 1.75) << eType;
        // The comparison is exact, so the task has to keep the full double: 1.1 stored in single
        // precision would come back as a different number.
        EXPECT_EQ(Item(MVI_DefRatCut), 1.1) << eType;
        EXPECT_EQ(Item(MVI_DefRatFil), 1.6) << eType;
        EXPECT_EQ(Item(MVI_DefHosHng), 2.5) << eType;
        EXPECT_EQ(oAfter.GetLong(MVI_DefSlpDir), DIRECTION_RIGHT) << eType;
        EXPECT_TRUE(oAfter.GetBool(MVI_ApplyDefHng)) << eType;
    }
}

// A hinge on a terrain model comes back on that model while a terrain job is in use; without one the hinge is taken at
// the height typed.
TEST_F(TaskTest, AHingeOnATerrainModelNeedsATerrainJobInUse)
{
    UseTerrainJobOfTwoModels();
    // Has to follow each reload, and to run before LoadTask: the terrain models must have been
    // read for the saved one to be found among them.
    const auto UseTerrain = [] {
        JobSelectionInfoC::Instance()->SetUseDTMJob(true);
        EXPECT_TRUE(ActiveWizard().GetDTMFromDb());
    };

    SetoutModelC& oModel = BeginAfresh(SO_StakeManualSlope);
    UseTerrain();
    Select("R", LINE_Mid);
    ASSERT_TRUE(ActiveWizard().SetSelectedDTM(1));
    oModel.SetLong(MVI_SlpHngTyp, SLOPEHT_RELATIVE_TO_DTM);
    oModel.SetDouble(MVI_DefVosHng, -0.4);
    const std::uint32_t ulTask = Save("Cut");

    BeginAfresh(SO_StakeManualSlope);
    UseTerrain();
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_SlpHngTyp), SLOPEHT_RELATIVE_TO_DTM);
    EXPECT_EQ(ActiveWizard().GetSelectedDTMIndex(), 1u);
    EXPECT_EQ(Item(MVI_DefVosHng), -0.4);

    // UseTerrain is left out after this reload, so the load finds no terrain model and falls back
    // from the relative type to the absolute one.
    BeginAfresh(SO_StakeManualSlope);
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    EXPECT_EQ(ActiveSetoutModel()->GetLong(MVI_SlpHngTyp), SLOPEHT_ABSOLUTE);
}

// A stake reference never given comes back as 0.0, except in a terrain check, which keeps it unset and comes back on
// the terrain model it was saved with.
TEST_F(TaskTest, ATerrainCheckKeepsItsTerrainModelAndAStakeReferenceNeverGiven)
{
    UseTerrainJobOfTwoModels();
    for (const auto& [nMethodId, bKeptUnset] : {std::pair{SO_CheckDTM, true}, {SO_CheckLayer, false}}) {
        UnloadLibrary();
        LoadLibrary();
        JobSelectionInfoC::Instance()->SetUseDTMJob(true);
        SetoutModelC& oModel = Begin(nMethodId);
        ASSERT_TRUE(ActiveWizard().GetDTMFromDb());
        ASSERT_TRUE(ActiveWizard().SetSelectedDTM(1));
        oModel.SetDouble(MVI_DefHosStkRef, UNDEFINED);
        const std::uint32_t ulTask = Save("Ground");
        ASSERT_TRUE(ActiveWizard().UpdateCurrentTask());

        // The offset and the terrain model are changed before the load, so that a value the task
        // restores can be told from one it leaves alone. For the layer check the index stays at
        // the 0 chosen here.
        oModel.SetDouble(MVI_DefHosStkRef, 0.7);
        ASSERT_TRUE(ActiveWizard().SetSelectedDTM(0));
        ASSERT_TRUE(ActiveWizard().LoadTask(ulTask)) << nMethodId;
        // The terrain check's task keeps its terrain model in the place where the others keep their layer.
        EXPECT_EQ(ActiveWizard().GetSelectedDTMIndex(), bKeptUnset ? 1u : 0u) << nMethodId;
        const double dShown = Item(MVI_DefHosStkRef);
        EXPECT_EQ(IsUndefined(dShown), bKeptUnset) << nMethodId;
        // For the layer check the value must be exactly 0.0, neither unset nor the 0.7 set before
        // the load.
        EXPECT_TRUE(bKeptUnset || dShown == 0.0) << dShown;
    }
}

TEST_F(TaskTest, OneWhoseLineOrLayerIsGoneLeavesTheWorkInHandAlone)
{
    const ODM::FeatureRefC oKerb = AddParallel("Kerb", 2, 0);
    const ODM::LayerRefC oUnder = m_oRoadJob.Add(ODM::DbLayerC{"Under"});
    oUnder.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline);
    Begin(SO_StakeStringline);
    Select("Kerb", LINE_Mid);
    const std::uint32_t ulOnKerb = Save("On kerb");
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    Select("CL", LINE_Mid);
    const std::uint32_t ulOnUnder = Save("On under");
    // The first task loses its line while its layer remains; the second loses its whole layer,
    // though its line CL still exists. Either loss must make the load fail.
    oKerb.Delete();
    oUnder.Delete();

    BeginAfresh(SO_StakeStringline);
    Select("L", LINE_Mid);
    // The second load runs on what the first failed one left, so a partly applied load would show
    // there as well.
    for (const std::uint32_t ulTask : {ulOnKerb, ulOnUnder}) {
        EXPECT_FALSE(ActiveWizard().LoadTask(ulTask));
        EXPECT_EQ(ActiveWizard().GetMethodLine()->GetName(), "L");
        EXPECT_EQ(ActiveWizard().GetCurrentTaskId(), 0u);
    }
}

TEST_F(TaskTest, NothingIsKeptOfOneThatFailsToBeSaved)
{
    Begin(SO_StakeLayer);
    for (const int nGoodWrites : {0, 1, 2, 5, 30}) {
        // One write fails after the given number of good ones, so the save breaks off at its
        // start, early on or far into its records. Whatever was written by then must be gone
        // again, or the count below would not be zero.
        ODM::FailWrites(1, nGoodWrites);
        EXPECT_FALSE(ActiveWizard().StoreTask(false)) << nGoodWrites;
        EXPECT_EQ(TakeMessages().size(), 1u);
        EXPECT_EQ(ActiveWizard().GetCurrentTaskId(), 0u);
        EXPECT_TRUE(ActiveWizard().LoadAllTasks(true));
        EXPECT_EQ(ActiveWizard().GetTaskItemCount(), 0u);
    }
}

TEST_F(TaskTest, TheHingeSideDecidesWhichOfTwoLinesIsTheReference)
{
    const struct {
        int nMethodId;
        LineTypeT eLeft, eRight;
    } aoCases[] = {{SO_StakeSlope, LINE_LftSlope, LINE_RgtSlope},
                   {SO_CheckSlope, LINE_LftSlope, LINE_RgtSlope},
                   {SO_StakeXSlope, LINE_LftXSlope, LINE_RgtXSlope},
                   {SO_CheckXSlope, LINE_LftXSlope, LINE_RgtXSlope},
                   {SO_CheckCrown, LINE_LftCrown, LINE_RgtCrown}};
    // Joins the reference line's name and the other line's, so LR means that L is the reference
    // and R the second line.
    const auto Names = [](RefHingeLineT eSide) {
        ActiveWizard().SetRefHingeLine(eSide);
        return ActiveWizard().GetMethodLine()->GetName() + ActiveWizard().GetMethodSecondLine()->GetName();
    };
    for (const auto& oCase : aoCases) {
        BeginAfresh(oCase.nMethodId);
        Select("L", oCase.eLeft);
        Select("R", oCase.eRight);
        EXPECT_EQ(Names(RHL_Left), "LR") << oCase.nMethodId;
        EXPECT_EQ(Names(RHL_Right), "RL") << oCase.nMethodId;
    }
}

TEST_F(TaskTest, OnlyALayerOfTheJobIsSelectedAndATaskKeepsTheSecond)
{
    const ODM::LayerRefC oSecond = m_oRoadJob.Add(ODM::DbLayerC{"Sub-base"});
    oSecond.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline);
    oSecond.AddLine(AddFeature(m_oRoadJob, "Kerb", Through({At(100, 4, -0.1), At(300, 4, -0.1)})));
    Begin(SO_StakeStringline);
    ASSERT_EQ(ActiveWizard().GetLayerCount(), 2u);
    EXPECT_FALSE(ActiveWizard().SetSelectedLayer(2));
    EXPECT_EQ(ActiveWizard().GetSelectedLayerIndex(), 0u);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    // Refused again from layer 1: a refusal keeps the layer selected before it and does not fall
    // back to the first.
    EXPECT_FALSE(ActiveWizard().SetSelectedLayer(2));
    EXPECT_EQ(ActiveWizard().GetSelectedLayerIndex(), 1u);
    EXPECT_EQ(ActiveLayer()->GetName(), "Sub-base");

    Select("Kerb", LINE_Mid);
    const std::uint32_t ulTask = Save("Kerb");
    // Kerb belongs to the second layer only, so the load must first switch the layer back before
    // the line can be found.
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(0));
    ASSERT_TRUE(ActiveWizard().LoadTask(ulTask));
    EXPECT_EQ(ActiveWizard().GetSelectedLayerIndex(), 1u);
    EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_Mid), FindLine("Kerb"));
}

TEST_F(TaskTest, ADataJobAloneGivesOneLayerAroundItsLine)
{
    UseDataJobWithLine("Fence");
    JobSelectionInfoC::Instance()->SetUseAlignJob(false);
    Begin(SO_CheckIndivStringline);
    ASSERT_EQ(ActiveWizard().GetLayerCount(), 1u);
    EXPECT_EQ(ActiveWizard().GetLayerName(0), "DataJobLayer");
    EXPECT_EQ(ActiveCentreline()->GetName(), "Fence");

    Select("Fence", LINE_Mid);
    Measure(At(130, 11, 0));
    // Chainage and offset now count from the fence: 130 - 100 = 30 along it, and 11 - 10 = 1 to
    // its right.
    EXPECT_NEAR(ActiveSetoutModel()->GetChainage(MVI_ActSta).GetDbl(), 30, 1e-9);
    EXPECT_NEAR(Item(MVI_ActHosPntCtl), 1, 1e-9);
}

// The line the application was started on becomes the centreline of the data job's layer, though it is not the job's
// first; an entry of the road job or of the measurement job names no line of the data job, and the layer has none.
TEST_F(TaskTest, ADataJobLayerIsBuiltAroundTheLinePickedAtStart)
{
    UseDataJobWithLine("Fence");
    const ODM::FeatureRefC oKerb = AddFeature(QAF::GetDataJob(), "Kerb", Through({At(100, 20, 0), At(200, 20, 0)}));
    for (const auto& [eType, strCentreline] : {std::pair{QAF::StartRequestC::JT_Data, "Kerb"},
                                               {QAF::StartRequestC::JT_Alignment, ""},
                                               {QAF::StartRequestC::JT_Measurement, ""}}) {
        UnloadLibrary();
        LoadLibrary();
        JobSelectionInfoC::Instance()->SetUseDataJob(true);
        JobSelectionInfoC::Instance()->SetUseAlignJob(false);
        const bool bMeasJob = eType == QAF::StartRequestC::JT_Measurement;
        // The entry carries the kerb's id in all three passes; only its type, and for a
        // measurement its job, differ. A matching id alone must therefore not make the kerb the
        // centreline. It is set before Begin, which builds the layer.
        QAF::StartRequestC::Current() = {
            .aoEntries = {{oKerb.GetUniqueId(), bMeasJob ? QAF::GetMeasJob() : QAF::GetDataJob(), eType}}};
        Begin(SO_StakeIndivStringline);
        ASSERT_EQ(ActiveWizard().GetLayerCount(), 1u) << eType;
        // A missing centreline is turned into an empty name, so one comparison covers both
        // outcomes.
        EXPECT_EQ(ActiveCentreline() ? ActiveCentreline()->GetName() : StringC(), strCentreline) << eType;
    }
    // The request is global and would otherwise still name the kerb for whatever begins next.
    QAF::StartRequestC::Current() = {};
}

// Without a picked line the first line of the data job that is not deleted is the centreline, and it is extended
// beyond its ends only as the settings say.
TEST_F(TaskTest, ADataJobLayerTakesTheFirstLineNotDeletedExtendedAsSet)
{
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(AddJob("Data"), QAF::AppSystemInfoC::JM_DataJob));
    // The deleted line is added first, so taking the job's first line without looking at its flags
    // would give Old.
    AddFeature(QAF::GetDataJob(), "Old", Through({At(100, -10, 0), At(200, -10, 0)})).SetFlags(ODM::FF_Deleted);
    AddFeature(QAF::GetDataJob(), "Fence", Through({At(100, 10, 0), At(200, 10, 0)}));
    for (const bool bExtend : {false, true}) {
        UnloadLibrary();
        LoadLibrary();
        JobSelectionInfoC::Instance()->SetUseDataJob(true);
        JobSelectionInfoC::Instance()->SetUseAlignJob(false);
        ActiveSettings().SetItemVal(RoadConfigModelC::MI_bExtendLine, bExtend);
        Begin(SO_CheckIndivStringline);
        ASSERT_TRUE(ActiveCentreline());
        EXPECT_EQ(ActiveCentreline()->GetName(), "Fence");
        EXPECT_EQ(ActiveCentreline()->AreExtensionsUsed(), bExtend);
        // 30 past the fence's end the line is met only when extended.
        EXPECT_EQ(ActiveCentreline()->ProjectPointToNearest(At(230, 11, 0)) != nullptr, bExtend);
    }
}

TEST_F(TaskTest, OnlyAnIndividualMethodMakesDoWithoutACentreline)
{
    m_oLayer.Delete();
    EXPECT_FALSE(ActiveWizard().GetLayerFromDb());

    // The line is added with no flags, so the layer contains CL but does not mark it as its
    // centreline.
    m_oRoadJob.Add(ODM::DbLayerC{"Loose"}).AddLine(m_oCentreline, 0);
    BeginAfresh(SO_StakeStringline);
    EXPECT_FALSE(ActiveWizard().AllLayersHaveCentreline());
    EXPECT_FALSE(ActiveCentreline());

    // The individual method accepts the same layer and takes its unmarked line as the centreline.
    BeginAfresh(SO_StakeIndivStringline);
    ASSERT_TRUE(ActiveCentreline());
    EXPECT_EQ(ActiveCentreline()->GetName(), "CL");
    // The road computations of the layer take that line as its centreline too.
    const KSN::LayerC& oLayer = *ActiveWizard().GetSelectedLayer();
    EXPECT_EQ(oLayer.GetCentrelineId(), m_oCentreline.GetUniqueId());
}

} // namespace
} // namespace KVX
