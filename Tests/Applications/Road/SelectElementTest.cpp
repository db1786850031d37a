#include "Data/KVX_JobSelectionInfo.hpp"
#include "RoadFixture.hpp"
#include "Select/KVX_SelectElementModel.hpp"
#include "Shell/KVX_RoadJobManagement.hpp"
#include "Shell/KVX_SelectTangentDirectionMsgDlg.hpp"

#include "UTL_Format.hpp"
#include "UTL_Units.hpp"

namespace KVX {
namespace {

using SelectElementTest = RoadFixtureC;

TEST_F(SelectElementTest, ACopyOfTheSelectionCountsOnlyOnceItIsStored)
{
    AddParallel("Ditch", -6, -1);
    Begin(SO_StakeSlope);
    SelectElementModelC oModel;
    oModel.SetChainage(ChainageC(150.0, 0));
    oModel.CreateItemsAtChainage();
    EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_LftSlope), FindLine("CL"));
    EXPECT_EQ(ActiveWizard().GetRefHingeLine(), RHL_Left);

    for (const bool bStore : {false, true}) {
        oModel.SetWorkOnCopy(true);
        ASSERT_TRUE(oModel.SelectItemAt(LIST_Slope, 0));
        if (bStore)
            oModel.StoreSelection();
        oModel.SetWorkOnCopy(false);
        EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_LftSlope), FindLine(bStore ? "Ditch" : "CL"));
        EXPECT_EQ(ActiveWizard().GetRefHingeLine(), bStore ? RHL_Right : RHL_Left);
    }
    EXPECT_FALSE(oModel.SelectItemAt(LIST_Slope, 3)) << "the last line begins no pair";
}

// A face whose two lines stand at one offset has its hinge on the side towards the centreline: the first line of a
// face right of it, the second of one left of it.
TEST_F(SelectElementTest, AVerticalFaceIsHingedOnTheSideOfTheCentreline)
{
    for (const double dSide : {1.0, -1.0}) {
        AddParallel(UTL::Format("Top%+g", dSide), dSide * 5, -0.1);
        AddParallel(UTL::Format("Foot%+g", dSide), dSide * 5, -1.1);
    }
    Begin(SO_StakeSlope);
    SelectElementModelC oModel;
    oModel.SetChainage(ChainageC(150.0, 0));
    oModel.CreateItemsAtChainage();
    // In order across: the left face, L, CL, R, the right face.
    ASSERT_TRUE(oModel.SelectItemAt(LIST_Slope, 5));
    EXPECT_EQ(ActiveWizard().GetRefHingeLine(), RHL_Left);
    ASSERT_TRUE(oModel.SelectItemAt(LIST_Slope, 0));
    EXPECT_EQ(ActiveWizard().GetRefHingeLine(), RHL_Right);
}

// A layer whose lines all lie left of its centreline, which so begins no slope: the nearest lines are a face 2 left of
// it, both at one offset, and of two equally near the first in the list is preselected.
TEST_F(SelectElementTest, OfTwoLinesEquallyNearTheFirstIsPreselected)
{
    const ODM::LayerRefC oVerge = m_oRoadJob.Add(ODM::DbLayerC{"Verge"});
    oVerge.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline);
    for (const auto& [strName, dAbove] : {std::pair<StringC, double>{"Crest", -0.1}, {"Foot", -1.1}})
        oVerge.AddLine(AddFeature(m_oRoadJob, strName, Through({At(100, -2, dAbove), At(300, -2, dAbove)})), 0);
    Begin(SO_StakeSlope);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    SelectElementModelC oModel;
    oModel.SetChainage(ChainageC(150.0, 0));
    oModel.CreateItemsAtChainage();
    const std::vector<ListItemC>& aoItems = oModel.GetItemCollection(LIST_Slope)->GetItems();
    ASSERT_EQ(aoItems.size(), 3u);
    ASSERT_EQ(aoItems[2].m_strName, "CL");
    EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_LftSlope), aoItems[0].m_oIdentity);
    EXPECT_EQ(ActiveWizard().GetSelectedLineId(LINE_RgtSlope), aoItems[1].m_oIdentity);
}

TEST_F(SelectElementTest, ACrownNeedsALineOnEachSide)
{
    AddParallel("Ditch", -6, -1);
    Begin(SO_StakeCrown);
    SelectElementModelC oModel;
    oModel.SetChainage(ChainageC(150.0, 0));
    oModel.CreateItemsAtChainage();
    const auto fnCrown = [] {
        return std::vector{ActiveWizard().GetSelectedLineId(LINE_LftCrown),
                           ActiveWizard().GetSelectedLineId(LINE_MidCrown),
                           ActiveWizard().GetSelectedLineId(LINE_RgtCrown)};
    };
    EXPECT_EQ(fnCrown(), (std::vector{FindLine("L"), FindLine("CL"), FindLine("R")}));

    ActiveWizard().SetSelectedLine(FindLine("L"), LINE_MidCrown);
    EXPECT_TRUE(oModel.SelectItem(LIST_Crown));
    EXPECT_EQ(fnCrown(), (std::vector{FindLine("Ditch"), FindLine("L"), FindLine("CL")}));

    // The outermost lines cannot be the crown: the centreline takes their place.
    for (const StringC strOutermost : {"Ditch", "R"}) {
        ActiveWizard().SetSelectedLine(FindLine(strOutermost), LINE_MidCrown);
        EXPECT_TRUE(oModel.SelectItem(LIST_Crown));
        EXPECT_EQ(fnCrown(), (std::vector{FindLine("L"), FindLine("CL"), FindLine("R")})) << strOutermost;
    }
}

/// The names of a list, in its order, with the offsets of its nodes to the millimetre.
std::vector<std::string> Listed(const SelectElementModelC& oModel, ListTypeT eListType)
{
    std::vector<std::string> astrListed;
    for (const ListItemC& oItem : oModel.GetItemCollection(eListType)->GetItems())
        astrListed.push_back(oItem.m_oOffset.IsValid()
                                 ? UTL::Format("%s %.3f", oItem.m_strName, oItem.m_oOffset.GetDbl()).Utf8()
                                 : oItem.m_strName.Utf8());
    return astrListed;
}

TEST_F(SelectElementTest, ALineLeftOutOfTheLayerIsNotOfferedForChoice)
{
    // Old crosses the road between L and CL, but the layer does not use it: no list offers it, at a chainage or not.
    AddLine("Old", {At(120, -1.75, 0.2), At(280, -1.75, 0.2)}, ODM::DbLayerLineC::LF_NotUsed);
    AddParallel("Kerb", 5.2, 0.15, 120, 280);

    Begin(SO_StakeStringline);
    SelectElementModelC oStringline;
    oStringline.SetChainage(ChainageC(150.0, 0));
    oStringline.CreateItemsAtChainage();
    using NamesT = std::vector<std::string>;
    EXPECT_EQ(Listed(oStringline, LIST_Line), (NamesT{"L -3.500", "CL 0.000", "R 3.500", "Kerb 5.200"}));
    EXPECT_EQ(Listed(oStringline, LIST_2nd), (NamesT{"L", "CL", "R", "Kerb"}));
    oStringline.SetChainage({});
    oStringline.CreateItemsAtChainage();
    EXPECT_EQ(Listed(oStringline, LIST_Line), (NamesT{"L", "CL", "R", "Kerb"}));

    Begin(SO_StakeSlope);
    SelectElementModelC oSlope;
    oSlope.SetChainage(ChainageC(150.0, 0));
    oSlope.CreateItemsAtChainage();
    EXPECT_EQ(Listed(oSlope, LIST_Slope), (NamesT{"L -3.500", "CL 0.000", "R 3.500", "Kerb 5.200"}));
}

// A centreline the layer leaves out of its surface is still offered without a chainage: the lines stand off it.
TEST_F(SelectElementTest, TheCentrelineOfALayerIsOfferedThoughItIsNotInTheSurface)
{
    const ODM::LayerRefC oVerge = m_oRoadJob.Add(ODM::DbLayerC{"Verge"});
    oVerge.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline | ODM::DbLayerLineC::LF_NotUsed);
    oVerge.AddLine(AddFeature(m_oRoadJob, "Crest", Through({At(100, -2, -0.1), At(300, -2, -0.1)})), 0);
    Begin(SO_StakeStringline);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    SelectElementModelC oModel;
    oModel.SetChainage({});
    oModel.CreateItemsAtChainage();
    EXPECT_EQ(Listed(oModel, LIST_Line), (std::vector<std::string>{"CL", "Crest"}));
}

// A layer with no lines has nothing to offer: the main line is cleared, but the second line stays as it was.
TEST_F(SelectElementTest, ALayerWithoutLinesClearsTheMainLineAndKeepsTheSecond)
{
    m_oRoadJob.Add(ODM::DbLayerC{"Empty"});
    Begin(SO_StakeStringline);
    Select("L", LINE_Mid);
    Select("R", LINE_2nd);
    const ElementIdentityC oSecond = FindLine("R");
    SelectElementModelC oModel;
    oModel.SetWorkOnCopy(true);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    oModel.CreateItemsAtChainage();
    EXPECT_EQ(oModel.GetItemCollection(LIST_Line)->GetItems().size(), 0u);
    EXPECT_EQ(oModel.GetItemCollection(LIST_2nd)->GetItems().size(), 0u);
    EXPECT_FALSE(oModel.GetSelectedLineId(LINE_Mid).IsValid());
    EXPECT_EQ(oModel.GetSelectedLineId(LINE_2nd), oSecond);
}

// A line without heights cannot carry a slope, a cross slope or a crown; the cross slope of a manual slope needs none.
TEST_F(SelectElementTest, ALineWithoutHeightsIsOfferedOnlyWhereNoHeightIsNeeded)
{
    const GMP::Point3DC oFrom = At(100, 6, 0);
    const GMP::Point3DC oTo = At(300, 6, 0);
    m_oLayer.AddLine(
        AddFeature(m_oRoadJob, "Edge",
                   Through({GMP::Point3DC(oFrom.GetX(), oFrom.GetY()), GMP::Point3DC(oTo.GetX(), oTo.GetY())})),
        0);
    using NamesT = std::vector<std::string>;
    const NamesT WITHOUT = {"L -3.500", "CL 0.000", "R 3.500"};
    const NamesT WITH = {"L -3.500", "CL 0.000", "R 3.500", "Edge 6.000"};
    const struct {
        int nMethodId;
        ListTypeT eListType;
        NamesT astrListed;
    } CASES[] = {{SO_StakeSlope, LIST_Slope, WITHOUT},
                 {SO_CheckXSlope, LIST_XSlope, WITHOUT},
                 {SO_StakeCrown, LIST_Crown, WITHOUT},
                 {SO_StakeManualSlope, LIST_XSlope, WITH},
                 {SO_CheckManualSlope, LIST_XSlope, WITH}};
    for (const auto& oCase : CASES) {
        Begin(oCase.nMethodId);
        SelectElementModelC oModel;
        oModel.SetChainage(ChainageC(150.0, 0));
        oModel.CreateItemsAtChainage();
        EXPECT_EQ(Listed(oModel, oCase.eListType), oCase.astrListed) << oCase.nMethodId;
    }
}

// A line that does not reach the chainage is missing there, except for the individual methods, which run along the
// line itself, and for the second line, which is chosen by its name alone.
TEST_F(SelectElementTest, ALineThatDoesNotReachTheChainageIsMissingWhereTheSectionCounts)
{
    AddParallel("Kerb", 5.0, 0.15, 200, 300);
    const struct {
        int nMethodId;
        ListTypeT eListType;
        bool bMissing;
    } CASES[] = {{SO_StakeStringline, LIST_Line, true},       {SO_CheckStringline, LIST_Line, true},
                 {SO_StakeManualSlope, LIST_Line, true},      {SO_StakeIndivStringline, LIST_Line, false},
                 {SO_CheckIndivStringline, LIST_Line, false}, {SO_StakeIndivManualSlope, LIST_Line, false},
                 {SO_StakeStringline, LIST_2nd, false}};
    for (const auto& oCase : CASES) {
        Begin(oCase.nMethodId);
        SelectElementModelC oModel;
        ASSERT_TRUE(oModel.SetActiveListType(oCase.eListType));
        oModel.SetWorkOnCopy(true);
        oModel.SetChainage(ChainageC(150.0, 0));
        oModel.CreateItemsAtChainage(false);
        oModel.SetSelectedLineId(FindLine("Kerb"), oCase.eListType == LIST_2nd ? LINE_2nd : LINE_Mid);
        EXPECT_EQ(oModel.IsMissingAtChainage(), oCase.bMissing) << oCase.nMethodId << " " << oCase.eListType;
        oModel.SetSelectedLineId(FindLine("R"), oCase.eListType == LIST_2nd ? LINE_2nd : LINE_Mid);
        EXPECT_FALSE(oModel.IsMissingAtChainage()) << oCase.nMethodId;
    }
}

// Lines of the data job join the list after every node of the section, the skipped ones too, so that no two rows share
// an id; a line taken from it stays loaded while the layer counts along it.
TEST_F(SelectElementTest, LinesOfTheDataJobAreListedAfterTheSectionAndKeptWhileCountedAlong)
{
    AddLine("Old", {At(120, -1.75, 0.2), At(280, -1.75, 0.2)}, ODM::DbLayerLineC::LF_NotUsed);
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(AddJob("Data"), QAF::AppSystemInfoC::JM_DataJob));
    const ElementIdentityC oFence(
        AddFeature(QAF::GetDataJob(), "Fence", Through({At(100, 8, 0), At(300, 8, 0)})).GetUniqueId(), SD_DataJob);
    const ElementIdentityC oHedge(
        AddFeature(QAF::GetDataJob(), "Hedge", Through({At(200, 12, 0), At(300, 12, 0)})).GetUniqueId(), SD_DataJob);
    const ElementIdentityC oWall(
        AddFeature(QAF::GetDataJob(), "Wall", Through({At(100, 15, 0), At(300, 15, 0)})).GetUniqueId(), SD_DataJob);
    JobSelectionInfoC::Instance()->SetUseDataJob(true);
    Begin(SO_StakeIndivStringline);
    SelectElementModelC oModel;
    ASSERT_TRUE(oModel.SetActiveListType(LIST_Line));
    oModel.SetChainage(ChainageC(150.0, 0));
    ASSERT_TRUE(oModel.SelectSingleLine(oFence, true));
    ASSERT_TRUE(oModel.SelectSingleLine(oHedge, false));

    // The section at 150 has a node for each of L, Old (not in the surface), CL, R, Fence and Hedge, which begins at
    // 200 and so gives none that can be used: Hedge follows as the seventh.
    std::vector<std::pair<std::string, int>> aoRows;
    for (const ListItemC& oItem : oModel.GetItemCollection(LIST_Line)->GetItems())
        aoRows.emplace_back(oItem.m_strName.Utf8(), oItem.m_nItemId);
    EXPECT_EQ(aoRows,
              (std::vector<std::pair<std::string, int>>{{"L", 0}, {"CL", 2}, {"R", 3}, {"Fence", 4}, {"Hedge", 6}}));

    // The layer now counts along Hedge: another line taken in its place leaves it loaded, but not the one after.
    ActiveLayer()->UseAsCentreline(oHedge);
    ASSERT_TRUE(oModel.SelectSingleLine(oWall, true));
    EXPECT_TRUE(ActiveLayer()->GetStringline(oHedge));
    ASSERT_TRUE(oModel.SelectSingleLine(oFence, true));
    EXPECT_FALSE(ActiveLayer()->GetStringline(oWall));
}

// A manual slope leans on a cross slope of the road, which has a second list to choose it; a local one does not.
TEST_F(SelectElementTest, OnlyAManualSlopeOfTheRoadOffersACrossSlope)
{
    const struct {
        int nMethodId;
        bool bCrossSlope;
    } CASES[] = {{SO_StakeManualSlope, true},
                 {SO_CheckManualSlope, true},
                 {SO_StakeIndivManualSlope, false},
                 {SO_CheckIndivManualSlope, false}};
    for (const auto& oCase : CASES) {
        Begin(oCase.nMethodId);
        SelectElementModelC oModel;
        EXPECT_EQ(oModel.GetItemCollection(LIST_XSlope) != nullptr, oCase.bCrossSlope) << oCase.nMethodId;
    }
}

/// Two straights of 100 m with these bearings, in gon.
KSN::StringlineC MakeKink(double dBack, double dAhead)
{
    const auto fnGo = [](const GMP::Point3DC& oFrom, double dGon) {
        const double dBearing = UTL::GonToRadians(dGon);
        return GMP::Point3DC(oFrom.GetX() + 100 * std::sin(dBearing), oFrom.GetY() + 100 * std::cos(dBearing));
    };
    const GMP::Point3DC oStart(1000, 2000);
    const GMP::Point3DC oKink = fnGo(oStart, dBack);
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    spCurve->AddSegment(GMP::LineC(oStart, oKink));
    spCurve->AddSegment(GMP::LineC(oKink, fnGo(oKink, dAhead)));
    KSN::StringlineC oLine;
    oLine.SetGeometry(spCurve);
    return oLine;
}

TEST_F(SelectElementTest, AKinkAsksForItsDirection)
{
    SelectTangentDirectionMsgDlgC oQuestion;
    for (const double dDistance : {0.001, 99.997, 100.003, 199.999})
        EXPECT_FALSE(oQuestion.DetermineDirections(MakeKink(50, 70), dDistance)) << dDistance;
    EXPECT_FALSE(oQuestion.DetermineDirections(MakeKink(50, 50), 100));

    ASSERT_TRUE(oQuestion.DetermineDirections(MakeKink(390, 10), 99.999));
    EXPECT_NEAR(oQuestion.GetMeanDirection(), UTL::PI / 2, 1e-9) << "north";
    // A hairpin turning 120 gon: the mean bearing is 110 gon, between the legs, not behind them.
    ASSERT_TRUE(oQuestion.DetermineDirections(MakeKink(50, 170), 100.001));
    EXPECT_NEAR(oQuestion.GetMeanDirection(), UTL::GonToRadians(390), 1e-9);

    Begin(SO_StakeStringline);
    ASSERT_TRUE(oQuestion.DetermineDirections(MakeKink(50, 70), 100.001));
    for (const auto& [szKey, dGon] : {std::pair("Back", 50), {"Mean", 60}, {"Ahead", 70}}) {
        m_astrAnswers = {szKey};
        oQuestion.ShowAndApply();
        EXPECT_NEAR(Item(MVI_DefTngDir), UTL::GonToRadians(100 - dGon), 1e-9);
        EXPECT_TRUE(StringC(m_strLastMessage).Contains(UTL::Format("%s: %d.000", szKey, dGon))) << m_strLastMessage;
    }
    // Declined, the question leaves the direction that was chosen before.
    m_astrAnswers.clear();
    oQuestion.ShowAndApply();
    EXPECT_NEAR(Item(MVI_DefTngDir), UTL::GonToRadians(30), 1e-9);
}

TEST(RoadJobTest, ADescriptionIsEditedInTwoLines)
{
    using LinesT = std::pair<StringC, StringC>;
    EXPECT_EQ(SplitJobDescription("abc"), LinesT("abc", ""));
    EXPECT_EQ(SplitJobDescription("0123456789abcdefgh"), LinesT("0123456789abcdef", "gh"));
    EXPECT_EQ(SplitJobDescription("ab\ncd"), LinesT("ab", "cd"));
    // An empty line stays where it was.
    EXPECT_EQ(SplitJobDescription("\ncd"), LinesT("", "cd"));
    EXPECT_EQ(SplitJobDescription("ab\n"), LinesT("ab", ""));
}

} // namespace
} // namespace KVX
