/*
 * Checks how a measured point is turned into a cross-section of the road, and how nodes, edges and
 * crowns in it are selected. Most tests add lines parallel to the centreline, choose a line to
 * check and call Measure, which makes the cut that they then read through Section. Offsets count
 * negative to the left and positive to the right. The later tests cover how the work is cut down
 * when positions arrive faster than they can be computed, and which layers are cut.
 */
#include "RoadFixture.hpp"

#include "GMP_CircularArc.hpp"
#include "UTL_Format.hpp"

namespace KVX {
namespace {

class CrossSectionTest : public RoadFixtureC {
protected:
    // Needs a cut to exist, so call it only after Measure. Tests ask for it again after each
    // further measurement instead of keeping an earlier reference.
    static CrossSectionC& Section() { return *ActiveSetoutModel()->GetCurrentCrossSection(); }

    // The order matters: the method is begun, then its line chosen, and only then is a point
    // measured, 1 to the right of the centreline.
    static CrossSectionC& CutAt(double dChainage)
    {
        Begin(SO_CheckStringline);
        Select("CL", LINE_Mid);
        Measure(At(dChainage, 1, 0));
        return Section();
    }

    static KSN::UniqueIdT Id(const StringC& strName) { return FindLine(strName).GetUniqueId(); }

    // Gives the edges in the order of the collection, as in "L-CL CL-R", so one comparison covers
    // both their ends and their sequence.
    static StringC ListEdges(const KSN::EdgeCollectionC& aspEdges)
    {
        std::vector<StringC> astrEdges;
        for (const KSN::EdgePtrC& spEdge : aspEdges)
            astrEdges.push_back(spEdge->GetLeftNode()->GetName() + "-" + spEdge->GetRightNode()->GetName());
        return UTL::Join(astrEdges, " ");
    }

    // The line must have a node in the current cut, as the result of the search is used unchecked.
    static DisplayStateT StateOf(const StringC& strName) { return Section().FindNode(FindLine(strName))->GetState(); }
};

TEST_F(CrossSectionTest, HasANodeForEachLineAndEdgesWithinTheCorridor)
{
    AddParallel("Far", 250, 0);
    AddParallel("Short", 2, 0.5, 200, 300);
    AddParallel("FarLeft", -250, 0);
    const CrossSectionC& oSection = CutAt(150);

    // At 150 the centreline is at 51. The edges L and R are 0.105 lower at 3.5 to the side, a fall
    // of 3 percent, while the added lines keep the height of the centreline.
    const struct {
        const char* szLine;
        double dOffset, dHeight;
    } aoNodes[] = {{"L", -3.5, 50.895}, {"CL", 0, 51}, {"R", 3.5, 50.895}, {"Far", 250, 51}, {"FarLeft", -250, 51}};
    for (const auto& oExpected : aoNodes) {
        const CrossSectionNodePtrC spNode = oSection.FindNode(FindLine(oExpected.szLine));
        ASSERT_TRUE(spNode) << oExpected.szLine;
        EXPECT_NEAR(spNode->GetOffset().GetDbl(), oExpected.dOffset, 1e-9) << oExpected.szLine;
        EXPECT_NEAR(spNode->GetHeight().GetDbl(), oExpected.dHeight, 1e-9) << oExpected.szLine;
    }
    // Short runs from 200 to 300 only, so at 150 it has a node but no proper place. Such a node
    // takes no part in the edges, nor do those 250 away, which are outside the corridor.
    EXPECT_EQ(StateOf("Short"), DS_Irregular);
    EXPECT_EQ(ListEdges(oSection.GetEdges()), "L-CL CL-R");

    // A corridor of 260 takes in the lines at 250 on both sides. At chainage 250 Short exists too,
    // and its offset of 2 splits the edge from CL at 0 to R at 3.5.
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_dWorkingCorridor, 260.0);
    Measure(At(250, 1, 0));
    EXPECT_EQ(ListEdges(Section().GetEdges()), "FarLeft-L L-CL CL-Short Short-R R-Far");
}

// Over a chord of 8 an arc of radius 5 has its centre 3 from the chord: the sign of the radius says on which side.
TEST(CrossSectionEdgeTest, TheSignOfAnEdgesRadiusTurnsItsArcOver)
{
    const auto CentreOf = [](double dRadius) {
        const CrossSectionEdgeC oEdge({-4, 10, 0}, {4, 10, 0}, DS_Normal, GUI::COLOUR_BLACK, dRadius);
        const auto spArc = GMP::DynamicCast<GMP::CircularArcC>(oEdge.CreateCurve());
        return spArc ? spArc->GetCentre() : GMP::Point3DC();
    };
    const GMP::Point3DC oOneWay = CentreOf(5.0);
    const GMP::Point3DC oOther = CentreOf(-5.0);
    EXPECT_NEAR(oOneWay.GetX(), 0.0, 1e-9);
    EXPECT_NEAR(oOther.GetX(), 0.0, 1e-9);
    // Which side a positive radius gives is left open here; the next check only asks that the
    // other sign gives the opposite one.
    EXPECT_NEAR(std::abs(oOneWay.GetY() - 10.0), 3.0, 1e-9);
    EXPECT_NEAR(oOther.GetY() - 10.0, -(oOneWay.GetY() - 10.0), 1e-9);
}

TEST_F(CrossSectionTest, TheSelectedNodeStepsOverLinesThatCannotBeUsed)
{
    // Beyond the working corridor on either side.
    AddParallel("Far", 250, 0);
    AddParallel("FarLeft", -250, 0);
    AddParallel("Short", 2, 0.5, 200, 300);
    CrossSectionC& oSection = CutAt(150);

    ASSERT_TRUE(oSection.SelectNode(FindLine("CL")));
    // A node is known by its id together with the source of its line: the same id in the data job
    // is another line.
    EXPECT_FALSE(oSection.SelectNode({Id("L"), SD_DataJob}));
    // Short lies between CL and R but is not there at 150, so the step goes straight to R. Far is
    // beyond the corridor, which makes R the last.
    EXPECT_TRUE(oSection.SelectNext(true));
    EXPECT_EQ(oSection.GetSelectedNode()->GetName(), "R");
    EXPECT_EQ(StateOf("R"), DS_Focus);
    EXPECT_EQ(StateOf("CL"), DS_Normal);
    EXPECT_TRUE(oSection.IsLastItemSelected(true));
    EXPECT_FALSE(oSection.SelectNext(true));

    // The first step leads from R to CL, again over Short, and the second to L.
    EXPECT_TRUE(oSection.SelectPrevious(true) && oSection.SelectPrevious(true));
    EXPECT_EQ(oSection.GetSelectedNode()->GetName(), "L");
    EXPECT_TRUE(oSection.IsFirstItemSelected(true));
    EXPECT_FALSE(oSection.SelectPrevious(true));
}

TEST_F(CrossSectionTest, EdgesAndCrownsAreNamedFromLeftToRightAndMoveByOneEdge)
{
    AddParallel("Toe", 6, -1);
    CrossSectionC& oSection = CutAt(150);

    // The nodes must be named from left to right, so CL before L is refused. A crown needs
    // neighbouring edges, and between CL and Toe lies R.
    EXPECT_FALSE(oSection.SelectEdge(Id("CL"), Id("L")));
    EXPECT_FALSE(oSection.SelectCrown(Id("L"), Id("CL"), Id("Toe")));
    ASSERT_TRUE(oSection.SelectEdge(Id("L"), Id("CL")));
    EXPECT_FALSE(oSection.SelectPrevious(true));
    EXPECT_TRUE(oSection.SelectNext(true));
    EXPECT_EQ(ListEdges(oSection.GetSelectedEdges()), "CL-R");

    ASSERT_TRUE(oSection.SelectCrown(Id("L"), Id("CL"), Id("R")));
    EXPECT_TRUE(oSection.SelectNext(true));
    EXPECT_FALSE(oSection.SelectNext(true));
    EXPECT_EQ(ListEdges(oSection.GetSelectedEdges()), "CL-R R-Toe");
    // The crown is now CL, R, Toe: its middle node has the focus, the outer two are highlighted,
    // and L, which was left behind, is normal again.
    EXPECT_EQ((std::vector{StateOf("L"), StateOf("CL"), StateOf("R"), StateOf("Toe")}),
              (std::vector{DS_Normal, DS_Highlighted, DS_Focus, DS_Highlighted}));

    // A new cut drops the selection of the crown.
    Measure(At(160, 1, 0));
    EXPECT_EQ(Section().GetSelectionType(), CrossSectionC::SEL_None);
}

TEST_F(CrossSectionTest, ALargeLayerIsRenewedInPartsWhilePositionsStreamInTooFast)
{
    // Adds 57 lines beyond R at 3.5, which with L, CL and R makes 60 nodes and 59 edges.
    for (int n = 4; n < 61; ++n)
        AddParallel(UTL::Format("P%d", n), n, 0);
    Begin(SO_CheckStringline);
    Select("P60", LINE_Mid);
    Measure(At(150, 30.5, 0));

    const auto Stream = [] {
        // Each report of a slow position lowers the detail factor by a limited step, so several
        // are needed to bring it far down.
        for (int n = 0; n < 5; ++n)
            ActiveRoadModel()->AdaptDetailFactor(1000);
        Measure(At(200, 30.5, 0), true);
    };
    // At 150 no node is higher than 51, and at 200 they are above 51.5. The height thus tells
    // whether a node was renewed or kept from the earlier cut.
    const auto IsFresh = [](const KSN::NodePtrC& spNode) { return spNode->GetHeight() > 51.5; };

    // The edges are built anew, so a selection of one is dropped: the map selects again after every cut.
    ASSERT_TRUE(Section().SelectEdge(Id("P59"), Id("P60")));
    Stream();
    EXPECT_EQ(Section().GetSelectionType(), CrossSectionC::SEL_None);
    // A third of the 60 nodes is renewed at once. Among them must be the selected line P60 and the
    // four lines on either side of the position at 30.5, P27 to P34.
    EXPECT_EQ(std::ranges::count_if(Section().GetNodes(), IsFresh), 20);
    for (const char* szUrgent : {"P60", "P27", "P30", "P31", "P34"})
        EXPECT_TRUE(IsFresh(Section().FindNode(FindLine(szUrgent)))) << szUrgent;
    // Kept nodes still count, so the section has all its edges although most heights are old.
    EXPECT_EQ(Section().GetEdgeCount(), 59u);

    // The 40 nodes still old get their turn over the next cuts, so that none stays behind for
    // good.
    for (int n = 0; n < 5; ++n)
        Stream();
    EXPECT_TRUE(std::ranges::all_of(Section().GetNodes(), IsFresh));

    // A single measurement is always cut whole.
    Measure(At(150, 30.5, 0));
    EXPECT_TRUE(std::ranges::none_of(Section().GetNodes(), IsFresh));
}

TEST_F(CrossSectionTest, EachCutShowsItsPointOnTheLineOnceAndNoneOfEarlierCuts)
{
    CutAt(150);
    for (const double dChainage : {170.0, 190.0}) {
        Measure(At(dChainage, -2.5, 0));
        // If points of earlier cuts were kept, the count would grow with each measurement.
        EXPECT_EQ(Section().GetSectionNodes().size(), 1u) << dChainage;
    }
}

TEST_F(CrossSectionTest, TheDetailFactorFollowsTheTimeThatAPositionTakes)
{
    // The values fit a factor multiplied by 250 over the time taken, limited per step to between
    // 2/3 and 3/2 and never above 1. So 500 gives 2/3 and not 1/2, 300 gives 2/3 times 250/300 or
    // 5/9, 0 gives 5/9 times 3/2 or 5/6, and 100 ends at 1.
    const std::pair<int, double> aSteps[] = {{250, 1}, {500, 2.0 / 3}, {300, 5.0 / 9}, {0, 5.0 / 6}, {100, 1}};
    for (const auto& [nMs, dFactor] : aSteps) {
        ActiveRoadModel()->AdaptDetailFactor(nMs);
        EXPECT_NEAR(ActiveRoadModel()->GetDetailFactor(), dFactor, 1e-12) << nMs;
    }
}

// Positions that come faster than a quarter of a second are not all computed.
TEST_F(CrossSectionTest, AnUpdateIsDueAQuarterOfASecondAfterTheLast)
{
    RoadModelC& oRoadModel = *ActiveRoadModel();
    UTL::ClockC::Advance(86'400'000);
    oRoadModel.MarkUpdateTime();
    EXPECT_FALSE(oRoadModel.IsUpdateDue());
    // Stops one millisecond short, so that the next step shows the update to be due at exactly
    // 250.
    UTL::ClockC::Advance(249);
    EXPECT_FALSE(oRoadModel.IsUpdateDue());
    UTL::ClockC::Advance(1);
    EXPECT_TRUE(oRoadModel.IsUpdateDue());
}

TEST_F(CrossSectionTest, AllLayersAreCutOnlyWhileTheMapShowsThem)
{
    const ODM::LayerRefC oBase = m_oRoadJob.Add(ODM::DbLayerC{"Under"});
    // The second layer holds the centreline alone. It is the selected one, so its section has one
    // node whether or not the other layer is cut as well.
    oBase.AddLine(m_oCentreline, ODM::DbLayerLineC::LF_Centreline);
    SetoutModelC& oModel = Begin(SO_CheckStringline);
    ASSERT_TRUE(ActiveWizard().SetSelectedLayer(1));
    Select("CL", LINE_Mid);

    // The last round turns the map's layers off again, which must bring the collection back to one
    // section.
    for (const bool bAllLayers : {false, true, false}) {
        ActiveSettings().SetMapFlag(bAllLayers);
        Measure(At(150, 1, 0));
        EXPECT_EQ(oModel.GetCrossSectionCollection().size(), bAllLayers ? 2u : 1u);
        EXPECT_EQ(Section().GetNodeCount(), 1u);
    }
}

} // namespace
} // namespace KVX
