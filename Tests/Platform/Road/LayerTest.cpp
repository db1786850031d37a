#include "RoadFixture.hpp"

#include "KSN_Loader.hpp"
#include "ODM_Database.hpp"
#include "ODM_Point.hpp"
#include "ODM_Road.hpp"
#include "TST_Folders.hpp"

namespace KSN {
namespace {

/// A road due north, stored in a job: a crown with a kerb on its right, a line that is excluded and one that is short.
class Layer : public testing::Test {
protected:
    Layer()
    {
        m_oJob.Open(ODM::DbConnectionC(CPI::MD_Local).Create({"Road", ODM::DbJobC::JSK_Corvane_Road}));
        m_oLayer = m_oJob.Add(ODM::DbLayerC{"Top"});
        AddLine("Right", 4, 9.9);
        AddLine("Short", -8, 9, 0, 20);
        const ODM::FeatureRefC oCentreline = AddLine("Centre", 0, 10, ODM::DbLayerLineC::LF_Centreline);
        AddLine("Cable", -2, 9, ODM::DbLayerLineC::LF_NotUsed);
        AddLine("Kerb", 4, 10.05);
        AddLine("Left", -4, 9.8);
        ODM::SetStationing(oCentreline, {ODM::ToStation(1000), {}, {{ODM::ToStation(2000), ODM::ToStation(1060), 1}}});
        ODM::DbStringlineAccessorC(oCentreline).SetStationShift(5);
    }

    ODM::FeatureRefC AddFeature(const StringC& strName, const GMP::GeometryPtrC& spGeometry,
                                ODM::RoleT eRole = ODM::FR_Plain) const
    {
        ODM::DbFeatureC oFeature;
        oFeature.strName = strName;
        oFeature.eRole = eRole;
        oFeature.spGeometry = spGeometry;
        return m_oJob.Add(oFeature);
    }

    ODM::FeatureRefC AddLine(const StringC& strName, double dOffset, double dHeight, std::uint32_t ulFlags = 0,
                             double dLength = 100) const
    {
        const ODM::FeatureRefC oLine =
            AddFeature(strName, Through({At(dOffset, 0, dHeight), At(dOffset, dLength, dHeight)}));
        m_oLayer.AddLine(oLine, ulFlags);
        return oLine;
    }

    SectionC CutAtFifty() const
    {
        SectionC oSection;
        LoaderC().LoadLayers(m_oJob).at(0)->ComputeSection({At(0, 50), 0.0, 10}, {}, oSection);
        return oSection;
    }

    TST::DataDirectoryC m_oDirectory;
    ODM::DbDatabaseC m_oJob;
    ODM::LayerRefC m_oLayer;
};

TEST_F(Layer, ALineMarkedAsARailLoadsAsOneAndTheOthersDoNot)
{
    AddLine("Rail", 2, 10, ODM::DbLayerLineC::LF_Rail);
    const LayerPtrC spLayer = LoaderC().LoadLayers(m_oJob).at(0);
    std::vector<std::string> astrRails;
    for (const StringlinePtrC& spLine : spLayer->GetStringlines())
        if (spLine->GetProperties().bRail)
            astrRails.push_back(spLine->GetName().Utf8());
    EXPECT_EQ(astrRails, std::vector<std::string>{"Rail"});
}

TEST_F(Layer, LoadsLinesWithTheirRolesAndChainages)
{
    const LayerPtrC spLayer = LoaderC().LoadLayers(m_oJob).at(0);
    EXPECT_EQ(spLayer->GetName(), "Top");
    EXPECT_EQ(spLayer->GetStringlineCount(), 6U);
    EXPECT_EQ(spLayer->GetStringlineCount(false), 5U);
    const StringlinePtrC spCentreline = spLayer->GetLayerCentreline();
    ASSERT_TRUE(spCentreline);
    EXPECT_EQ(spCentreline->GetUniqueId(), m_oLayer.GetCentreline().GetUniqueId());
    EXPECT_EQ(spCentreline->GetChainage(10), ChainageC(1015, 0));
    EXPECT_EQ(spCentreline->GetChainage(70), ChainageC(2015, 1));
    EXPECT_FALSE(spCentreline->GetProperties().bSorted);

    // A layer stored as sorted from left to right says so on each of its lines.
    const ODM::LayerRefC oSorted = m_oJob.Add(ODM::DbLayerC{"Sorted", true});
    oSorted.AddLine(m_oLayer.GetCentreline(), ODM::DbLayerLineC::LF_Centreline);
    const LayerPtrC spSorted = LoaderC().LoadLayers(m_oJob).at(1);
    ASSERT_EQ(spSorted->GetName(), "Sorted");
    EXPECT_TRUE(spSorted->GetLayerCentreline()->GetProperties().bSorted);
}

// A line of the job drawn 3 wide, from the job point S1 to E1: it keeps its width, and follows E1 moved 20 on.
TEST_F(Layer, ALineOfTheJobKeepsItsWidthAndFollowsItsMovedPoint)
{
    std::vector<GMP::Point3DC> aoVertices;
    std::vector<ODM::PointRefC> aoPoints;
    for (const auto& [szName, dNorth] : {std::pair{"S1", 0.0}, std::pair{"E1", 100.0}}) {
        aoPoints.push_back(m_oJob.Add(ODM::DbPointC{
            .strName = szName, .oPosition = SDI::PositionC::FromEastNorth(EAST + 6, NORTH + dNorth, 10)}));
        aoVertices.push_back(At(6, dNorth, 10));
        aoVertices.back().SetJobPointId(aoPoints.back().GetUniqueId());
    }
    ODM::DbFeatureC oFeature;
    oFeature.strName = "Wall";
    oFeature.oDisplay = {0x00FF00, ODM::DbDisplayC::LS_Solid, 3};
    oFeature.spGeometry = Through(aoVertices);
    m_oLayer.AddLine(m_oJob.Add(oFeature), 0);
    aoPoints[1].Modify(
        [](ODM::DbPointC& oPoint) { oPoint.oPosition = SDI::PositionC::FromEastNorth(EAST + 6, NORTH + 120, 10); });
    const LayerPtrC spLayer = LoaderC().LoadLayers(m_oJob).at(0);
    const auto itWall = std::ranges::find(spLayer->GetStringlines(), StringC("Wall"),
                                          [](const StringlinePtrC& spLine) { return spLine->GetName(); });
    ASSERT_NE(itWall, spLayer->GetStringlines().end());
    EXPECT_EQ((*itWall)->GetProperties().nWidth, 3);
    EXPECT_NEAR((*itWall)->GetLength(), 120, 1e-9);
}

TEST_F(Layer, ASubclassGetsItsOwnObjects)
{
    struct OwnLineC : StringlineC {};
    struct OwnLoaderC : LoaderC {
        StringlinePtrC CreateStringline() const override { return GMP::MakeCounted<OwnLineC>(); }
    };
    EXPECT_TRUE(GMP::DynamicCast<OwnLineC>(OwnLoaderC().LoadLayers(m_oJob).at(0)->GetLayerCentreline()));
}

TEST_F(Layer, TheSectionRunsFromLeftToRight)
{
    const SectionC oSection = CutAtFifty();
    std::vector<StringC> astrNames;
    for (const NodePtrC& spNode : oSection.GetNodes())
        astrNames.push_back(spNode->GetName());
    EXPECT_EQ(UTL::Join(astrNames, " "), "Left Cable Centre Right Kerb Short");
    EXPECT_EQ(oSection.GetNode(0)->GetPoint(), GMP::Point3DC(-4, 9.8));
    EXPECT_EQ(oSection.GetNode(2)->GetOffset(), 0.0);
    EXPECT_EQ(oSection.GetNode(5)->GetExtStatus(ALN_Horizontal), EXT_Invalid);
    ASSERT_EQ(oSection.GetEdgeCount(), 3U);
    EXPECT_EQ(oSection.GetEdge(0)->GetRightNode()->GetName(), "Centre");
}

TEST_F(Layer, FindsEdgesAndAnswersTaps)
{
    const SectionC oSection = CutAtFifty();
    EXPECT_EQ(oSection.FindEdge(-1, 0.0), 0U);
    EXPECT_EQ(oSection.FindEdge(1, {}), 1U);
    EXPECT_EQ(oSection.FindEdge(-50, 10), 0U);
    EXPECT_EQ(oSection.FindEdge(50, 10), 1U); // an upright kerb has no slope to extend
    EXPECT_FALSE(oSection.FindEdge({}, 10));

    EXPECT_EQ(oSection.HitNode({3.8, 10.2})->GetName(), "Kerb");
    EXPECT_EQ(oSection.HitEdge({2, 10.3}), oSection.GetEdge(1));
    // Just above the crossfall and half a metre left of the kerb: the crossfall, the nearer. Above or below an edge,
    // a tap beyond the reach (a quarter of the width, 2 m) hits nothing.
    EXPECT_EQ(oSection.HitEdge({3.5, 10}), oSection.GetEdge(1));
    EXPECT_FALSE(oSection.HitEdge({-2, 12.5}));
    EXPECT_FALSE(oSection.HitEdge({-2, 7.5}));
    EXPECT_FALSE(oSection.HitNode({0, 30}));
    EXPECT_FALSE(oSection.HitEdge({0, 30}));
    // A reach given narrower than the default holds: the kerb lies 0.25 m from this tap.
    EXPECT_EQ(oSection.HitNode({3.8, 10.2}, 0.3)->GetName(), "Kerb");
    EXPECT_FALSE(oSection.HitNode({3.8, 10.2}, 0.2));
    // The crossfall from (0, 10) to (4, 9.9) passes 1.4 / 4.00125 = 0.35 m below this tap.
    EXPECT_EQ(oSection.HitEdge({2, 10.3}, 0.4), oSection.GetEdge(1));
    EXPECT_FALSE(oSection.HitEdge({2, 10.3}, 0.3));
}

TEST_F(Layer, ATapReachesAQuarterOfTheWidthAndTakesTheFirstOfEquals)
{
    // The section runs from -4 to 4 m: 1.5 m above the left crossfall is within its reach of 2 m.
    const SectionC oPlain = CutAtFifty();
    EXPECT_EQ(oPlain.HitEdge({-2, 11.4}), oPlain.GetEdge(0));
    // Two lines 6 m right, at 9.5 and 10.5 m: a tap level between them lies as near to each, and takes the first.
    AddLine("Ditch", 6, 9.5);
    AddLine("Post", 6, 10.5);
    const SectionC oSection = CutAtFifty();
    const NodePtrC spTapped = oSection.HitNode({6.5, 10});
    ASSERT_TRUE(spTapped);
    const auto& aspNodes = oSection.GetNodes();
    const auto itFirst = std::ranges::find_if(
        aspNodes, [](const NodePtrC& spNode) { return spNode->GetName() == "Ditch" || spNode->GetName() == "Post"; });
    ASSERT_NE(itFirst, aspNodes.end());
    EXPECT_EQ(spTapped, *itFirst);
}

// A tunnel profile's node is not shown in its section, and a result whose plan values are dropped has no distance left.
TEST(Section, AHiddenLineIsHiddenInItsNodeAndDroppedValuesLeaveNoDistance)
{
    const StringlinePtrC spProfile = MakeLine(Through({At(0, 0, 10), At(0, 100, 10)}));
    spProfile->GetProperties().bTunnelProfile = true;
    EXPECT_FALSE(SectionNodeC(*spProfile, nullptr).IsShown());
    EXPECT_TRUE(SectionNodeC(*MakeLine(Through({At(1, 0, 10), At(1, 100, 10)})), nullptr).IsShown());

    const ProjectionPtrC spPlace = MakeLine(Through({At(0, 0, 10), At(0, 100, 10)}))->Evaluate(40);
    ASSERT_TRUE(spPlace->GetDistance2D().IsValid());
    spPlace->DropValues(ALN_Horizontal, BAS_Plumb);
    EXPECT_FALSE(spPlace->GetDistance2D().IsValid());
    EXPECT_FALSE(spPlace->GetBasePt().HasPlanPosition());
}

// Four lines 5 m apart running north; the last has heights only over its first 20 m. Cut at 50 m it is crossed in
// plan but has no height there, and joins no edge; a cut that cannot be made empties the section.
TEST(Section, ALineWithoutAHeightThereJoinsNoEdge)
{
    LayerC oLayer;
    for (const double dOffset : {-5.0, 0.0, 5.0})
        oLayer.AddStringline(MakeLine(Through({At(dOffset, 0, 10), At(dOffset, 100, 10)})));
    const auto spShortProfile = GMP::MakeCounted<GMP::Polyline3DC>();
    spShortProfile->AddSegment(GMP::LineC(At(10, 0), At(10, 100)));
    spShortProfile->GetVerticalAlignment().AddSegment(GMP::LineC({0, 10}, {20, 10.2}));
    oLayer.AddStringline(MakeLine(spShortProfile));
    SectionC oSection;
    oLayer.ComputeSection({At(-20, 50), 0.0, 40}, {}, oSection);
    ASSERT_EQ(oSection.GetNodeCount(), 4U);
    EXPECT_EQ(oSection.GetNode(3)->GetExtStatus(ALN_Horizontal), EXT_None);
    EXPECT_NE(oSection.GetNode(3)->GetExtStatus(ALN_Vertical), EXT_None);
    EXPECT_EQ(oSection.GetEdgeCount(), 2U);
    oLayer.ComputeSection(GMP::LineC(), {}, oSection);
    EXPECT_TRUE(oSection.IsEmpty());

    // A free point keyed without a height, or without an offset, has no value on that axis.
    EXPECT_EQ(SectionNodeC(2.0, {}).GetExtStatus(ALN_Horizontal), EXT_None);
    EXPECT_EQ(SectionNodeC(2.0, {}).GetExtStatus(ALN_Vertical), EXT_Invalid);
    EXPECT_EQ(SectionNodeC({}, 10.0).GetExtStatus(ALN_Horizontal), EXT_Invalid);
    EXPECT_EQ(SectionNodeC({}, 10.0).GetExtStatus(ALN_Vertical), EXT_None);
}

/// An overhang: a ledge below a wider deck. Over the ledge, a point takes the edge nearer in height, below or above.
TEST(Section, UnderAnOverhangTheNearerEdgeInHeightFits)
{
    SectionC oSection;
    const auto fnEdge = [&](double dLeft, double dRight, double dHeight) {
        oSection.AddEdge(GMP::MakeCounted<SectionEdgeC>(GMP::MakeCounted<SectionNodeC>(dLeft, dHeight),
                                                        GMP::MakeCounted<SectionNodeC>(dRight, dHeight)));
    };
    fnEdge(0, 4, 10);
    fnEdge(1, 3, 8);
    const struct {
        double dHeight;
        std::size_t ulEdge;
    } aCases[] = {{8.2, 1}, {7.5, 1}, {9.1, 0}, {10.5, 0}};
    for (const auto& oCase : aCases)
        EXPECT_EQ(oSection.FindEdge(2, oCase.dHeight), oCase.ulEdge) << oCase.dHeight;
    EXPECT_EQ(oSection.FindEdge(3.5, 8.2), 0U);
}

TEST_F(Layer, ATunnelProfileIsNeverCut)
{
    const ODM::FeatureRefC oProfile = AddLine("Profile", 1, 0);
    m_oJob.Add(ODM::DbProfileAssignmentC{oProfile, m_oLayer.GetCentreline(), 0});
    const NodeCollectionC aspNodes = CutAtFifty().FindNodes(oProfile.GetUniqueId());
    EXPECT_FALSE(aspNodes.at(0)->GetOffset().IsValid());
    EXPECT_FALSE(aspNodes.at(0)->IsInLayerSurface());
}

TEST_F(Layer, ATerrainModelRemembersItsLastTriangle)
{
    const auto spModel = GMP::MakeCounted<GMP::TerrainModelC>();
    spModel->AddTriangle({{0, 0, 10}, {10, 0, 9}, {0, 10, 10}});
    AddFeature("Ground", spModel, ODM::FR_TerrainModel);
    AddFeature("Old ground", spModel, ODM::FR_TerrainModel).SetFlags(ODM::FF_Deleted);
    ASSERT_EQ(LoaderC().LoadDtms(m_oJob).size(), 1U);
    const DtmPtrC spDtm = LoaderC().LoadDtms(m_oJob).at(0);
    EXPECT_EQ(spDtm->GetName(), "Ground");

    const DtmResultC oResult = spDtm->GetResult({5, 1}).value();
    EXPECT_NEAR(oResult.oHeight.GetDbl(), 9.5, 1e-12);
    EXPECT_NEAR(oResult.oFlowBearing.GetDbl(), MAT::HALF_PI, 1e-12);
    EXPECT_NEAR(oResult.oFlowRatio.GetDbl(), 0.1, 1e-12);
    EXPECT_TRUE(spDtm->GetCurrentTriangle());
    EXPECT_FALSE(spDtm->GetResult({9, 9}));
    EXPECT_FALSE(spDtm->GetCurrentTriangle());
}

} // namespace
} // namespace KSN
