#include "AppBaseFixture.hpp"

#include "GMP_Curves.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"

namespace QAF {
namespace {

using GUI::InputC;
using EventsT = std::vector<std::pair<int, int>>;
using NamesT = std::vector<std::string>;

class Map : public AppBaseFixtureC {
protected:
    MapDialogC& Show(MapDialogC::SelectionModeT eMode = MapDialogC::MS_Single)
    {
        auto poController = std::make_unique<GUI::ControllerC>();
        auto& oMap = poController->MakeDialog<MapDialogC>(0, eMode);
        m_oObserver.Attach(oMap.GetMapSubject());
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        return oMap;
    }

    static void Gesture(InputC::KindT eKind, double dX, double dY, double dFactor = 1.0)
    {
        Send({.eKind = eKind, .nHandle = Line("Map").nHandle, .oPixel = {dX, dY}, .dFactor = dFactor});
    }

    static std::vector<GUI::ShapeC> Draw(GUI::ShapeC::KindT eKind)
    {
        std::vector<GUI::ShapeC> aoShapes = Line("Map").oDrawing.oCanvas.GetShapes();
        std::erase_if(aoShapes, [&](const GUI::ShapeC& oShape) { return oShape.eKind != eKind; });
        return aoShapes;
    }

    static NamesT ListItems()
    {
        NamesT astrNames;
        for (const GUI::ScreenMapItemC& oItem : Line("Map").oDrawing.fnFetchItems())
            astrNames.push_back(oItem.strName + (oItem.bSelected ? "!" : ""));
        return astrNames;
    }

    EventsT TakeEvents() { return std::exchange(m_aoEvents, {}); }

private:
    EventsT m_aoEvents;
    OBS::ObserverC m_oObserver{[this](int nCode, int nValue) { m_aoEvents.emplace_back(nCode, nValue); }};
};

TEST_F(Map, DrawsAnArcWithinAFractionOfAPixelAtAnyZoom)
{
    constexpr double EAST = 30000000.0, NORTH = 5000000.0, RADIUS = 500.0;
    MapDialogC& oMap = Show();
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({EAST - RADIUS, NORTH}, {EAST, NORTH + RADIUS}, {EAST + RADIUS, NORTH}), GMP::GMP_OK);
    oMap.MakeLayer<GraphicsLayerC>(1).AddCurve(0, MC_Fix, oArc, {.oColour = GUI::COLOUR_RED});

    for (const double dScale : {0.3, 10.0, 1000.0}) {
        oMap.CentreOn({EAST + 300.0, NORTH + 400.0});
        oMap.SetScale(dScale, dScale);
        const GUI::ShapeC oLine = Draw(GUI::ShapeC::SK_Polyline).front();
        ASSERT_EQ(oLine.oPen.oColour, GUI::COLOUR_RED);
        for (std::size_t nVertex = 1; nVertex < oLine.oPoints.size(); ++nVertex) {
            const GUI::PixelC oFrom = oLine.oPoints[nVertex - 1], oTo = oLine.oPoints[nVertex];
            const GMP::CoordC oMiddle =
                oMap.GetView().ToMap(GUI::PixelC{(oFrom.dX + oTo.dX) / 2, (oFrom.dY + oTo.dY) / 2});
            EXPECT_NEAR(std::hypot(oMiddle.dX - EAST, oMiddle.dY - NORTH) * dScale, RADIUS * dScale, 0.25);
            EXPECT_LT(std::fabs(oTo.dX), 1000.0);
        }
    }
}

TEST_F(Map, PansZoomsMirrorsAndKeepsAViewForEachMode)
{
    MapDialogC& oMap = Show();
    EXPECT_FALSE(oMap.SetViewExtents({}));
    oMap.CentreOn({100.0, 200.0});
    oMap.SetScale(2.0, 2.0);
    Gesture(InputC::IK_Pan, 20.0, 10.0);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetCentre().dX, 90.0);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetCentre().dY, 205.0);
    const GMP::CoordC oCorner = oMap.GetView().ToMap(GUI::PixelC{});
    Gesture(InputC::IK_Zoom, 0.0, 0.0, 4.0);
    EXPECT_NEAR(oMap.GetViewExtents().oMin.dX, oCorner.dX, 1e-9);

    oMap.SetViewMode(MapDialogC::VM_Local);
    oMap.SetMirrored(true);
    oMap.FitTo({{0.0, 99.0}, {1000.0, 101.0}});
    EXPECT_DOUBLE_EQ(oMap.GetView().GetScaleY() / oMap.GetView().GetScaleX(), -10.0);
    const MapViewC oProfile = oMap.GetView();
    oMap.SetViewExtents(oMap.GetViewExtents());
    EXPECT_NEAR(oMap.GetView().GetScaleY(), oProfile.GetScaleY(), 1e-9);
    oMap.SetViewMode(MapDialogC::VM_Plan);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetScaleX(), 8.0);
}

TEST_F(Map, FollowsTheJobWithoutReadingItForAFrame)
{
    const ODM::PointRefC oFirst = AddPoint("A", 0.0, 0.0);
    MapDialogC& oMap = Show();
    auto& oPoints = oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
    oMap.MakeLayer<DbLineLayerC>(2, GetMeasJob());
    oMap.MakeLayer<DbPointLayerC>(3, ODM::DbDatabaseC());
    auto& oTrack = oMap.MakeLayer<TrackLayerC>(4);
    EXPECT_EQ(ListItems(), NamesT{"A"});

    const std::uint64_t ulStatements = ODM::GetStatementCount();
    oTrack.SetTrackingObject(0, GMP::Point3DC(500.0, 5.0), RSC::PIC_Reflector);
    EXPECT_EQ(Draw(GUI::ShapeC::SK_Picture).size(), 2U);
    EXPECT_EQ(ODM::GetStatementCount(), ulStatements);
    EXPECT_TRUE(oTrack.RemoveTrackingObject(0));

    // Two measurements and their average are one point on the map.
    const ODM::PointRefC oMeasured = AddPoint("B", 10.0, 0.0, ODM::PC_Measured);
    AddPoint("b", 10.01, 0.0, ODM::PC_Measured);
    EXPECT_EQ(ListItems().size(), 2U);
    AddPoint("C", 20.0, 0.0);
    DBCommonFunctionsC::DeletePoint(oFirst);
    EXPECT_EQ(ListItems().size(), 2U);
    EXPECT_EQ(ListItems().back(), "C");

    oPoints.SetFilter({oMeasured.GetUniqueId()});
    EXPECT_EQ(ListItems(), NamesT{"B"});
    oPoints.SetFilter({});
    EXPECT_EQ(ListItems(), NamesT{});
}

TEST_F(Map, PicksAPointBeforeTheLineItLiesOn)
{
    AddPoint("A", 50.0, 0.5);
    ODM::DbFeatureC oFeature;
    oFeature.strName = "Kerb";
    const auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({0.0, 0.0}, {100.0, 0.0}));
    oFeature.spGeometry = spLine;
    GetMeasJob().Add(oFeature);
    MapDialogC& oMap = Show();
    oMap.MakeLayer<DbLineLayerC>(7, GetMeasJob());
    oMap.MakeLayer<DbPointLayerC>(8, GetMeasJob());

    Gesture(InputC::IK_TapMap, 50.0, 0.0);
    EXPECT_EQ(ListItems(), (NamesT{"Kerb", "A!"}));
    Gesture(InputC::IK_TapMap, 20.0, 1.0);
    EXPECT_EQ(ListItems(), (NamesT{"Kerb!", "A"}));
    Gesture(InputC::IK_TapMap, 20.0, 15.0);
    EXPECT_EQ(ListItems(), (NamesT{"Kerb", "A"}));
    EXPECT_EQ(TakeEvents(), (EventsT{{0, 1}, {0, 2}, {4, 0}, {0, 0}}));
    EXPECT_EQ(oMap.GetTapPosition(), GMP::Point3DC(20.0, 15.0));
}

TEST_F(Map, TogglesElementsThatShareAnId)
{
    auto& oLayer = Show(MapDialogC::MS_Multiple).MakeLayer<GraphicsLayerC>(1);
    oLayer.SetSelectable(true);
    for (const int nPoint : {0, 1, 2})
        oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(10.0 * nPoint, 0.0), RSC::PIC_Dot, std::to_string(nPoint));
    for (const double dEast : {20.0, 0.0, 10.0, 0.0})
        Gesture(InputC::IK_TapMap, dEast, 0.0);
    EXPECT_EQ(ListItems(), (NamesT{"0", "1!", "2!"}));
    EXPECT_EQ(oLayer.GetSelection().GetItem(1)->GetName(), "1");
    Send({InputC::IK_Tool, Line("Map").nHandle, MTB_SelectAll});
    EXPECT_EQ(oLayer.GetSelection().GetItemCount(), 3);
}

TEST_F(Map, KeepsLabelsApartAndACrowdBounded)
{
    auto& oLayer = Show().MakeLayer<GraphicsLayerC>(1);
    for (int nPoint = 0; nPoint < 200; ++nPoint)
        oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(nPoint % 20, nPoint / 20), RSC::PIC_Dot, "P" + std::to_string(nPoint));
    std::vector<GUI::RectC> aoTaken;
    for (const GUI::ShapeC& oText : Draw(GUI::ShapeC::SK_Text)) {
        const GUI::RectC oRect = GUI::MeasureText(oText.oPoints.front(), oText.strText, oText.oStyle);
        EXPECT_TRUE(std::ranges::none_of(aoTaken, [&](const GUI::RectC& oOther) { return oOther.Intersects(oRect); }));
        aoTaken.push_back(oRect);
    }
    EXPECT_GT(aoTaken.size(), 10U);

    for (int nLine = 0; nLine < 50000; ++nLine)
        oLayer.AddCurve(0, MC_Fix, GMP::LineC({nLine % 250 * 0.01, nLine / 250 * 0.01}, 1.0, 0.01));
    EXPECT_LT(Draw(GUI::ShapeC::SK_Polyline).size(), 1000U);
}

TEST_F(Map, CopiesACadEntityIntoTheDataJobOnce)
{
    AddPoint("Fence_2", 77.0, 77.0);
    AddCadEntity(GetDataJob(), "Fence", {{0.0, 0.0, 1.0}, {10.0, 0.0, 2.0}, {10.0, 10.0, 3.0}, {0.0, 0.0, 1.0}});
    MapDialogC& oMap = Show();
    oMap.MakeLayer<DbLineLayerC>(1, GetDataJob());
    oMap.MakeLayer<CadLayerC>(2, GetDataJob()).SetSelectable(true);
    EXPECT_EQ(ListItems(), NamesT{"Fence"});
    ImportCadEntityCommandC oVertices(oMap, ImportCadEntityCommandC::CEK_Vertices);
    EXPECT_FALSE(oVertices.IsEnabled());

    Gesture(InputC::IK_TapMap, 5.0, 0.0);
    EXPECT_FALSE(ImportCadEntityCommandC(oMap, ImportCadEntityCommandC::CEK_Point).IsEnabled());
    oVertices.Execute();
    oVertices.Execute();
    EXPECT_EQ(ODM::SelectPoints(GetDataJob()).GetCount(), 4U);
    EXPECT_EQ(ODM::FindPoint(GetDataJob(), "Fence_2").GetSummary().dEast, 77.0);
    EXPECT_EQ(ODM::FindPoint(GetDataJob(), "Fence_3").GetSummary().dHeight, 3.0);
}

} // namespace
} // namespace QAF
