/*
 * Compares the road records and the stored settings with expected tables: the samples that a
 * record's defaults write, what an empty or partly filled task gives back, and configuration
 * entries of several layouts. ExpectSamples writes one record into a result of its own and checks
 * it against a table in both directions; Joined builds most of those tables from the header and
 * point samples, so that a derived record states just its differences. The tests on stored entries
 * fill an archive, store it and then ask the library. Assertions gather until TakeAssertions
 * fetches them, so each expected count depends on where the last call was.
 */
#include "RoadFixture.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "ODM_GenericResult.hpp"
#include "Records/KVX_CrownAccessor.hpp"
#include "Records/KVX_DTMPointsAccessor.hpp"
#include "Records/KVX_LayerAccessor.hpp"
#include "Records/KVX_RoadTaskAccessor.hpp"
#include "Records/KVX_SlopeAccessor.hpp"
#include "Records/KVX_StringlineAccessor.hpp"
#include "Records/KVX_XSlopeAccessor.hpp"
#include "Settings/KVX_MethodsConfig.hpp"

#include <variant>

namespace KVX {
namespace {

using RecordsTest = RoadFixtureC;

TEST_F(RecordsTest, SamplesAreWrittenOnlyOnRequestAndNeverIntoFieldsThatAreOff)
{
    const ODM::PointRefC oPoint = AddPoint("P1", 0, 0);
    DbLayerPointsAccessorC oLayer(oPoint);
    oLayer.SetChainageInc(20);
    oLayer.SetSquareOffset(0.5);
    // ChainageInc is missing because the layer record has that field off, although it was set to
    // 20. LayerHeightDiff is missing because the square offset, an ordinary write, brings no
    // samples along with it.
    EXPECT_FALSE(oLayer.Has(oLayer.ChainageInc) || oLayer.Has(oLayer.LayerHeightDiff));
    EXPECT_TRUE(TakeAssertions().empty());

    DbDTMPointsAccessorC oTerrain(oPoint);
    oTerrain.SetDefaultValues();
    // One assertion for each of the 22 names in OFF_THE_ALIGNMENT. The ordinary setter above
    // passed over its switched-off field without one.
    EXPECT_EQ(TakeAssertions().size(), 22u);
    EXPECT_FALSE(oTerrain.Has(oTerrain.StakeOffset));
    EXPECT_EQ(oTerrain.GetStakeHeightDiff(), 1.5);
    EXPECT_EQ(oTerrain.GetDTMName(), "MyDTM");
}

/// The samples that a record's defaults write, field by field, as the records are documented.
using SamplesT = std::map<std::string, std::variant<double, std::string>>;

// oSamples is a copy, so the shared tables stay unchanged. insert keeps the entry already there
// when both tables have a name, so oMore can add a field but cannot give a base field another
// value. The names in aszOff go last, and one that is not there is passed over.
SamplesT Joined(SamplesT oSamples, const SamplesT& oMore, std::initializer_list<const char*> aszOff = {})
{
    oSamples.insert(oMore.begin(), oMore.end());
    for (const char* szField : aszOff)
        oSamples.erase(szField);
    return oSamples;
}

const SamplesT HEADER_SAMPLES = {
    {"_DTM_JobName", "MyDTMJob"},      {"_ProjectName", "MyProject"}, {"_RoadJobName", "MyRoadJob"},
    {"_TunnelJobName", "MyTunnelJob"}, {"_RailJobName", "MyRailJob"}, {"_CtrlJobName", "MyCtrlJob"},
    {"_TaskType", "Stake Centerline"}, {"_LayerName", "MyLayer"},
};

// The grade is pi/2 - atan(0.03); the heights 340, the lengths 12.45.
constexpr double GRADE = 1.5408053219380187;
// Numbers are written as doubles, even the 2.0 of _CLineType, since the variant holds a double or
// a text and does not accept an int. The derived point records below start from this table and add
// or drop names.
const SamplesT POINT_SAMPLES = {
    {"_CentreLineGrade", GRADE},    {"_CLineHeight", 340.0},     {"_CLineRadius", 950.0},
    {"_CLineTangent", 54.0},        {"_CLineType", 2.0},         {"_ChainageInc", 10.0},
    {"_CurrentChainage", 579.789},  {"_CutFill", "Cut"},         {"_DefinedChainage", 579.0},
    {"_DeltaChainage", 12.45},      {"_DeltaHeight", 0.053},     {"_DeltaOffset", 12.45},
    {"_DesignPtEasting", 750000.0}, {"_DesPtEllHeight", 297.0},  {"_DesPtNorthing", 250000.0},
    {"_DesPtOrtHeight", 340.0},     {"_HeightDiffCLine", 12.45}, {"_NearestTangPt", 12.45},
    {"_OffsetCLine", 12.45},        {"_StakeHeightDiff", 1.5},   {"_StakeOffset", 1.5},
    {"_StakeDiff1D", 0.323},        {"_StakeDiff2D", 0.234},     {"_StakeDiff3D", 0.323},
    {"_StakeDiffEast", 0.182},      {"_StakeDiffHeight", 0.102}, {"_StakeDiffNorth", 0.212},
    {"_CurrDesEast", 0.0},          {"_CurrDesNorth", 0.0},      {"_CurrDesHeight", 0.0},
    {"_DirToPoint", 0.0},           {"_DistToPoint", 0.0},       {"_SquSlopeDist", 0.0},
    {"_SqrOffVertAlign", 0.0},      {"_LenOnVertAlign", 0.0},    {"_RoadScaleFactor", 1.0},
};

// What a terrain record leaves out of the point's samples: where the point lies against the alignment.
const std::initializer_list<const char*> OFF_THE_ALIGNMENT = {
    "_CLineHeight",     "_CLineRadius",   "_CLineTangent",    "_CLineType",      "_ChainageInc",     "_CurrentChainage",
    "_DefinedChainage", "_DeltaChainage", "_DeltaHeight",     "_DeltaOffset",    "_DesignPtEasting", "_DesPtNorthing",
    "_HeightDiffCLine", "_NearestTangPt", "_OffsetCLine",     "_StakeOffset",    "_StakeDiff1D",     "_StakeDiff2D",
    "_StakeDiff3D",     "_StakeDiffEast", "_StakeDiffHeight", "_StakeDiffNorth",
};

// Each call works on a fresh result, so no field can come from a record checked before. The first
// loop goes through what was stored and finds extra fields and wrong values; the second goes
// through what was expected and finds missing ones. Neither alone would notice both.
template <class RecordT>
void ExpectSamples(const SamplesT& oExpected)
{
    ODM::DbGenericResultC oResult;
    RecordT oRecord(oResult);
    oRecord.SetDefaultValues();
    // The table is looked up after SetDefaultValues because the result starts out empty and it is
    // the writing that creates the table.
    const ODM::DbGenericResultC::FieldsT& oFields = oResult.GetTables().at(oRecord.GetTableName());
    EXPECT_EQ(oResult.GetTables().size(), 1u) << oRecord.GetTableName();
    for (const auto& [strField, oValue] : oFields) {
        const auto itSample = oExpected.find(strField);
        if (itSample == oExpected.end()) {
            // Tested first, because itSample must not be read at the end of the map. ADD_FAILURE
            // does not leave the loop, so one run lists each field without a sample.
            ADD_FAILURE() << oRecord.GetTableName() << " has no sample for " << strField;
        } else if (const auto* pdSample = std::get_if<double>(&itSample->second)) {
            // Equal within four units in the last place, which leaves room for values that the
            // record may compute in another way, such as 1.0 / 2.145 or the grade.
            EXPECT_DOUBLE_EQ(oValue.ToDouble(), *pdSample) << oRecord.GetTableName() << ' ' << strField;
        } else {
            EXPECT_EQ(oValue.ToText(), std::get<std::string>(itSample->second))
                << oRecord.GetTableName() << ' ' << strField;
        }
    }
    for (const auto& [strField, oSample] : oExpected)
        EXPECT_TRUE(oFields.contains(strField)) << oRecord.GetTableName() << " lacks " << strField;
}

// Nothing stores them unasked; they show a record's shape, and each record starts with those of its base.
TEST_F(RecordsTest, EachRecordsSamplesAreItsBasesAndItsOwn)
{
    ExpectSamples<DbHeaderAccessorC>(HEADER_SAMPLES);
    ExpectSamples<DbPointsAccessorC>(POINT_SAMPLES);
    // Built without Joined: this record holds these six fields and none of the point samples, so a
    // point field that turned up in it would be reported as having no sample.
    ExpectSamples<Db2ndLinePointsAccessorC>({{"_2nd_Lin_Name", ""},
                                             {"_2nd_Lin_Act_Ch", 0.0},
                                             {"_2nd_Lin_Act_Hos", 0.0},
                                             {"_2nd_Lin_Act_Vos", 0.0},
                                             {"_2nd_Lin_Def_Hos", 0.0},
                                             {"_2nd_Lin_Def_Vos", 0.0}});
    // Empties the list as well as checking it, so that the 22 below counts the terrain record
    // alone.
    EXPECT_TRUE(TakeAssertions().empty());
    // A terrain record says for each field that is off that it was asked to write it.
    ExpectSamples<DbDTMPointsAccessorC>(Joined(POINT_SAMPLES,
                                               {{"_DTMHeight", 340.0},
                                                {"_DTMHeightDiff", 12.45},
                                                {"_DTMName", "MyDTM"},
                                                {"_FlowDirection", 54.0},
                                                {"_FlowRatio", 1.0 / 2.145}},
                                               OFF_THE_ALIGNMENT));
    EXPECT_EQ(TakeAssertions().size(), 22u);
    const SamplesT oSecondTerrain = Joined(POINT_SAMPLES,
                                           {{"_2nd_DTM_Height", 340.0},
                                            {"_2nd_DTM_H_Diff", 12.45},
                                            {"_2nd_DTM_Name", "My2ndDTM"},
                                            {"_2nd_DTM_FlDir", 54.0},
                                            {"_2nd_DTM_FlRat", 1.0 / 2.145}},
                                           OFF_THE_ALIGNMENT);
    // An initializer_list cannot be extended, so the one further name to drop goes through a
    // second Joined that adds nothing.
    ExpectSamples<Db2ndDTMPointsAccessorC>(Joined(oSecondTerrain, {}, {"_StakeHeightDiff"}));
    // 22 for OFF_THE_ALIGNMENT and one for _StakeHeightDiff, which the first terrain record still
    // writes as 1.5.
    EXPECT_EQ(TakeAssertions().size(), 23u);

    ExpectSamples<DbCrownHeaderAccessorC>(Joined(HEADER_SAMPLES, {{"_LStrlineName", "MyLeftStringline"},
                                                                  {"_RStrlineName", "MyRightStringline"},
                                                                  {"_MStrlineName", "MyMiddleStringline"},
                                                                  {"_CrownTask", "MyCrown"}}));
    ExpectSamples<DbCrownPointsAccessorC>(Joined(POINT_SAMPLES, {{"_ActXSlope", "Left"},
                                                                 {"_ActXSlopeRatio", GRADE},
                                                                 {"_HDiffLStrline", 12.45},
                                                                 {"_HDiffRStrline", 12.45},
                                                                 {"_HDiffMStrline", 12.45},
                                                                 {"_HeightDiffCrown", 12.45},
                                                                 {"_LStrlineName", "MyLeftStringline"},
                                                                 {"_RStrlineName", "MyRightStringline"},
                                                                 {"_MStrlineName", "MyMiddleStringline"},
                                                                 {"_LXSlopeHDiff", 12.45},
                                                                 {"_LXSlopeRatio", GRADE},
                                                                 {"_LXSlopeWidth", 12.45},
                                                                 {"_RXSlopeHDiff", 12.45},
                                                                 {"_RXSlopeRatio", GRADE},
                                                                 {"_RXSlopeWidth", 12.45},
                                                                 {"_OffsetLStrline", 12.45},
                                                                 {"_OffsetRStrline", 12.45},
                                                                 {"_OffsetMStrline", 12.45}}));
    // _DTMJobName is a different name from the _DTM_JobName of the shared header samples, so the
    // record is expected to hold both.
    ExpectSamples<DbDTMHeaderAccessorC>(
        Joined(HEADER_SAMPLES, {{"_DTMJobName", "MyDTMJob"}, {"_DTMTask", "DTMTask"}}, {"_RoadJobName"}));
    ExpectSamples<DbLayerHeaderAccessorC>(Joined(
        HEADER_SAMPLES,
        {{"_LayerTask", "LayerTask"}, {"_LStrlineName", "MyLeftStringline"}, {"_RStrlineName", "MyRightStringline"}}));
    ExpectSamples<DbLayerPointsAccessorC>(Joined(POINT_SAMPLES,
                                                 {{"_HDiffLStrline", 12.45},
                                                  {"_HDiffRStrline", 12.45},
                                                  {"_LayerHeightDiff", 12.45},
                                                  {"_LStrlineName", "MyLeftStringline"},
                                                  {"_OffsetFromLayer", 12.45},
                                                  {"_OffsetLStrline", 12.45},
                                                  {"_OffsetRStrline", 12.45},
                                                  {"_RStrlineName", "MyRightStringline"},
                                                  {"_SquareOffset", 12.45},
                                                  {"_XSlopeRatio", GRADE}},
                                                 {"_ChainageInc"}));
    ExpectSamples<DbStringlineHeaderAccessorC>(
        Joined(HEADER_SAMPLES, {{"_StringlineName", "MyStringline"}, {"_StringlineTask", "MyStringline"}}));
    ExpectSamples<DbStringlinePointsAccessorC>(
        Joined(POINT_SAMPLES, {{"_HDiffStrline", 12.45}, {"_OffsetStrline", 12.45}, {"_StrlineName", "MyStringline"}}));
    ExpectSamples<DbSlopeHeaderAccessorC>(
        Joined(HEADER_SAMPLES,
               {{"_2ndLineName", "2ndStringline"}, {"_HingeName", "MyHingeStringline"}, {"_SlopeTask", "MySlope"}}));
    // The second line's name is spelt with a capital L in this record and with a small one in the
    // slope header. Texts are compared exactly, so the two tables must keep their different
    // spellings. The last list names the four design point fields that this record leaves out.
    ExpectSamples<DbSlopePointsAccessorC>(
        Joined(POINT_SAMPLES,
               {{"_2ndLineName", "2ndStringLine"},
                {"_CurrentRatio", 1.0 / 2.145},
                {"_HDiff2ndLine", 12.45},
                {"_HDiffSlope", 12.45},
                {"_HingeHDiff", 12.45},
                {"_HingeName", "MyHingeStringline"},
                {"_HingeOffset", 12.45},
                {"_OffsetSlope", 12.45},
                {"_SlopeDist2Hinge", 12.45},
                {"_SlopeTask", "MySlope"},
                {"_SlopeRatio", 0.5},
                {"_SquareOffset", 12.45},
                {"_TravelerHeights", 1.0},
                {"_Offset2ndLine", 12.45},
                {"_DefHngAbsOff", 1.234},
                {"_DefHngAbsHgt", 340.0},
                {"_DefHngRelHgt", 1.234},
                {"_SlpMan", "Design"},
                {"_SlopeType", 1.0}},
               {"_DesignPtEasting", "_DesPtNorthing", "_DesPtOrtHeight", "_DesPtEllHeight"}));
    ExpectSamples<DbXSlopeHeaderAccessorC>(Joined(
        HEADER_SAMPLES,
        {{"_LStrlineName", "MyLeftStringline"}, {"_RStrlineName", "MyRightStringline"}, {"_XSlopeTask", "MyXSlope"}}));
    // The right stringline's name is stored as _RtStrlineName here, while the crown and layer
    // records call it _RStrlineName; the left one is _LStrlineName in all three.
    ExpectSamples<DbXSlopePointsAccessorC>(Joined(POINT_SAMPLES, {{"_HDiffRefStrline", 12.45},
                                                                  {"_HDiffRStrline", 12.45},
                                                                  {"_HDiffLStrline", 12.45},
                                                                  {"_HDiffXSlope", 12.45},
                                                                  {"_OffsetXSlope", 12.45},
                                                                  {"_RefStrlineName", "MyStringline"},
                                                                  {"_XSlopeTask", "MyXSlope"},
                                                                  {"_XSlopeRatio", GRADE},
                                                                  {"_XSlopeWidth", 3.5},
                                                                  {"_LStrlineName", "MyLeftStringline"},
                                                                  {"_OffsetLStrline", 12.45},
                                                                  {"_OffsetRStrline", 12.45},
                                                                  {"_RtStrlineName", "MyRightStringline"},
                                                                  {"_SquareOffset", 12.45}}));
    // The layer and slope points also lack fields of their base, and the terrain header lacks the
    // road job, yet they leave them out without the assertions that the terrain points raise.
    EXPECT_TRUE(TakeAssertions().empty());
}

TEST_F(RecordsTest, ANewTaskHoldsItsDocumentedDefaults)
{
    // Each shift chainage of a new task is 0 without a scope; the manual slope's ratios are atan(2), 2 across to 1.
    constexpr double NO_SCOPE = 65535;
    constexpr double ATAN_2 = 1.1071487177940904;
    SamplesT oDefaults = {
        {"_TaskName", ""},
        {"_ShiftHorz", 1.0},
        {"_ShiftVert", 1.0},
        {"_Proj2ndLine", 0.0},
        {"_RefHingeLine", 0.0},
        {"_ExpandEndSlope", 0.0},
        {"_ApplyAdvSlope", 0.0},
        {"_SlopeMethod", 0.0},
        {"_RailOvBattCut", 0.0},
        {"_RailOvGrndCut", 0.0},
        {"_RailOvBattFill", 0.0},
        {"_RailOvGrndFill", 0.0},
        {"_RefOffset", 0.0},
        {"_TravellerHeight", 0.0},
        {"_ApplyShiftHoriz", 0.0},
        {"_ApplyShiftVert", 0.0},
        {"_BeforeAfterHorz", 0.0},
        {"_BeforeAfterVert", 0.0},
        {"_ChainageBegHorz", 0.0},
        {"_ChainageBegVert", 0.0},
        {"_ChainageEndHorz", 0.0},
        {"_ChainageEndVert", 0.0},
        {"_ChngBegHzScope", NO_SCOPE},
        {"_ChngBegVtScope", NO_SCOPE},
        {"_ChngEndHzScope", NO_SCOPE},
        {"_ChngEndVtScope", NO_SCOPE},
        {"_ShiftBeginHorz", 0.0},
        {"_ShiftBeginVert", 0.0},
        {"_ShiftEndHorz", 0.0},
        {"_ShiftEndVert", 0.0},
        {"_SelectedLayer", 0.0},
        {"_ManSlpDir", 0.0},
        {"_ManSlpCutRatio", ATAN_2},
        {"_ManSlpFillRatio", ATAN_2},
        {"_ManSlpHngApply", 0.0},
        {"_ManSlpHngType", 0.0},
        {"_ManSlpHngOff", 0.0},
        {"_ManSlpHngHgt", 0.0},
        {"_ManSlpHngHgtDif", 0.0},
        {"_ManSlpHngDtmLay", 0.0},
    };
    for (const char* szLine : {"_SelectLineMid", "_SelectLine2nd", "_LineLftSlope", "_LineRgtSlope", "_LineLftXSlope",
                               "_LineRgtXSlope", "_LineLftCrown", "_LineMidCrown", "_LineRgtCrown"})
        oDefaults[szLine] = 0.0;
    ExpectSamples<DbRoadTaskAccessorC>(oDefaults);
}

// Covers three matters in an order that counts: what the getters answer while the record does not
// exist, how a chainage's validity flag governs its number, and the fields of the lines. The first
// must come before any write, since a first write stores the defaults and would hide the getters'
// own fallbacks.
TEST_F(RecordsTest, AFieldThatATaskLacksReadsAsDocumented)
{
    constexpr double ATAN_2 = 1.1071487177940904;
    // A field that the record lacks (a first write would give it the defaults).
    ODM::DbGenericResultC oResult;
    DbRoadTaskAccessorC oTask(oResult);
    // The result is still empty, so these answers are the getters' own. For the ratios that is the
    // same atan(2), about 1.107, that a new task stores.
    EXPECT_EQ(oTask.GetShiftHorz(), SHIFT_Constant);
    EXPECT_EQ(oTask.GetShiftVert(), SHIFT_Constant);
    EXPECT_EQ(oTask.GetManSlpCutRatio(), ATAN_2);
    EXPECT_EQ(oTask.GetManSlpFillRatio(), ATAN_2);
    EXPECT_EQ(oTask.GetManSlpHngHgt(), 0.0);
    // These three have no fallback number. They must come back undefined and not as 0, which could
    // be taken for a real offset.
    for (const double dMissing : {oTask.GetDefStaInc(), oTask.GetDefHosStkRef(), oTask.GetDefVosStkRef()})
        EXPECT_FALSE(KSN::ValueC(dMissing).IsValid());
    for (const auto& oField : {oTask.ChainageBegHorz, oTask.ChainageEndVert, oTask.DefSta, oTask.DefPlotSta})
        EXPECT_FALSE(oTask.GetChainage(oField).IsChainageValid()) << oField.szValue;

    ASSERT_FALSE(oTask.Exists());

    // A defined chainage that was cleared keeps its number in the record, which is then not read.
    oTask.SetChainage(oTask.DefSta, KSN::ChainageC(120.0, 1));
    EXPECT_EQ(oTask.GetChainage(oTask.DefSta), KSN::ChainageC(120.0, 1));
    // Writes the flag by its field name and leaves the 120.0 in place, so an invalid answer can
    // come from nothing but the flag.
    oTask.Write(ODM::BoolFieldC{"_DefStaValid"}, false);
    EXPECT_FALSE(oTask.GetChainage(oTask.DefSta).IsChainageValid());
    oTask.SetChainage(oTask.DefPlotSta, KSN::ChainageC{});
    EXPECT_FALSE(oTask.Read(ODM::BoolFieldC{"_DefPlotStaValid", true}));

    // Each line has its own field, and every one comes back as a line of the road job.
    for (int n = 0; n < LINE_Count; ++n)
        oTask.SetSelectedLineId(100 + n, static_cast<LineTypeT>(n));
    // Reading starts once all lines have been written. If two types shared a field, the later
    // write would show in the earlier one: with types 2 and 3 on one field, type 2 would give 103
    // in place of 102.
    for (int n = 0; n < LINE_Count; ++n) {
        const ElementIdentityC oLine = oTask.GetSelectedLineId(static_cast<LineTypeT>(n));
        EXPECT_EQ(oLine.GetUniqueId(), 100u + n);
        // SetSelectedLineId was given a number alone, so the source has to be supplied on reading.
        EXPECT_EQ(oLine.GetSource(), SD_RoadJob);
    }
}

TEST_F(RecordsTest, StoredInfoLinesAreTakenConvertedOrIgnoredByTheirVersion)
{
    Begin(SO_StakeStringline);
    InfoPageConfigC& oLines = *ActiveMethod()->GetInfoPageConfig();
    const struct {
        std::uint32_t ulVersion;
        int nStored, nExpected;
    } aoCases[] = {{4, 14, 14}, {3, 14, 20}, {3, 196, 265}, {3, 0, 0}, {2, 14, oLines.GetDfltInfoLineId(0)}};
    for (const auto& oCase : aoCases) {
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SO_StakeStringline, oCase.ulVersion);
        for (std::size_t n = 0; n < oLines.LINE_COUNT; ++n)
            oArchive.WriteLong(oCase.nStored);
        // Without this stop, a failed store could leave the entry of the case before in place, and
        // the check below would test that one.
        ASSERT_TRUE(oArchive.Store());
        oLines.LoadInfoMask();
        EXPECT_EQ(oLines.GetInfoLineId(0), oCase.nExpected) << oCase.ulVersion << ' ' << oCase.nStored;
    }
}

// One method is off at a time and all 17 are asked each time, so a flag read from a neighbour's
// place shows twice: the method that is off seems on, and the neighbour seems off.
TEST_F(RecordsTest, EachMethodSwitchIsReadFromItsOwnPlaceOfTheStoredEntry)
{
    // The layout of the entry: a reserved number, then one flag for each method in this order.
    constexpr int STORED_ORDER[] = {501, 1, 502, 2, 503, 3, 504, 4, 505, 5, 506, 6, 508, 7, 507, 509, 8};
    for (const int nOff : STORED_ORDER) {
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, 16, 4);
        oArchive.WriteLong(0);
        // The flags do not go by rising number: near the end, 508 and 7 come before 507. That
        // order is the stored layout, so STORED_ORDER must not be sorted.
        for (const int nMethodId : STORED_ORDER)
            oArchive.WriteBool(nMethodId != nOff);
        ASSERT_TRUE(oArchive.Store());
        // Nothing is loaded between Store and this question, so the answer must follow the entry
        // just stored; one kept from the round before would still have the earlier method off.
        for (const int nMethodId : STORED_ORDER)
            EXPECT_EQ(IsSetoutMethodEnabled(nMethodId), nMethodId != nOff) << nMethodId << " with " << nOff << " off";
    }

    // An entry of another layout leaves every method on.
    CPI::ConfigSetArchiveC oOther(ODM::DbApplicationC::AT_Corvane, 16, 3);
    // The flags are written as false, so if this version 3 entry were read after all, the methods
    // would be off. The entry stored last in the loop had 8 off, which must no longer count
    // either.
    oOther.WriteLong(0);
    for (std::size_t n = 0; n < std::size(STORED_ORDER); ++n)
        oOther.WriteBool(false);
    ASSERT_TRUE(oOther.Store());
    for (const int nMethodId : STORED_ORDER)
        EXPECT_TRUE(IsSetoutMethodEnabled(nMethodId)) << nMethodId;
    // 0 is not among the stored methods, so the rule that leaves the others on does not reach it.
    EXPECT_FALSE(IsSetoutMethodEnabled(0));
}

} // namespace
} // namespace KVX
