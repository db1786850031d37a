#include "AppBaseFixture.hpp"

#include "GMP_Curves.hpp"
#include "GMP_TerrainModel.hpp"
#include "GUI_Config.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "ODM_Transaction.hpp"
#include "Points/QAF_DBCommonFunctions.hpp"

#include <set>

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

    /// The dot of the selected point of a crowd is drawn at that place.
    static void ExpectSelectedDotAt(const MapViewC& oView, const GMP::CoordC& oPlace)
    {
        const std::vector<GUI::ShapeC> aoDots = Draw(GUI::ShapeC::SK_Circle);
        const auto itDot = std::ranges::find_if(aoDots, [](const GUI::ShapeC& oDot) { return oDot.dSize == 4.5; });
        ASSERT_NE(itDot, aoDots.end());
        EXPECT_NEAR(itDot->oPoints.front().dX, oView.ToPixel(oPlace).dX, 1e-6);
        EXPECT_NEAR(itDot->oPoints.front().dY, oView.ToPixel(oPlace).dY, 1e-6);
    }

    /// Moved in the job to that place, the selected point of a crowd is drawn there.
    static void ExpectMovedDotAt(const ODM::PointRefC& oPoint, const MapViewC& oView, const GMP::CoordC& oPlace)
    {
        oPoint.Modify(
            [&](ODM::DbPointC& oRecord) { oRecord.oPosition = SDI::PositionC::FromEastNorth(oPlace.dX, oPlace.dY); });
        ExpectSelectedDotAt(oView, oPlace);
    }

    /// Zoomed out on a crowd of the job's points, made as layer 1, a layer of one point draws its symbol and counts
    /// that point alone, whether it is drawn after the crowd or before it.
    void ExpectCrowdCountedWithOnePoint(MapDialogC& oMap, std::size_t nCrowd)
    {
        oMap.MakeLayer<GraphicsLayerC>(2).AddPoint(0, MC_Fix, GMP::Point3DC(10.0, 10.0), RSC::PIC_Dot, "Mast");
        const std::vector<GUI::ShapeC> aoPictures = Draw(GUI::ShapeC::SK_Picture);
        ASSERT_EQ(aoPictures.size(), 1U);
        EXPECT_NEAR(aoPictures.front().oPoints.front().dX, oMap.GetView().ToPixel({10.0, 10.0}).dX, 1e-6);
        EXPECT_EQ(Line("Map").oValues.at(3).strValue, std::to_string(nCrowd + 1));
        ASSERT_TRUE(oMap.RemoveLayer(1));
        oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
        EXPECT_EQ(Line("Map").oValues.at(3).strValue, std::to_string(nCrowd + 1));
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
    EXPECT_DOUBLE_EQ(oMap.GetView().GetCentre().dX, 500.0);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetCentre().dY, 100.0);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetScaleY() / oMap.GetView().GetScaleX(), -10.0);
    // The width on show is that of the ground in view, mirrored or not.
    const GMP::ExtentC oInView = oMap.GetViewExtents();
    const std::vector<GUI::ScreenValueC> aoValues = Line("Map").oValues;
    const auto itWidth = std::ranges::find(aoValues, "Map width", &GUI::ScreenValueC::strLabel);
    ASSERT_NE(itWidth, aoValues.end());
    EXPECT_NEAR(std::stod(itWidth->strValue), oInView.oMax.dX - oInView.oMin.dX, 1e-3);
    // The scale names the stretch of the heights, whichever way the profile looks.
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    EXPECT_TRUE(std::ranges::any_of(
        aoTexts, [](const GUI::ShapeC& oText) { return oText.strText.ends_with("   Heights × 10"); }));
    const MapViewC oProfile = oMap.GetView();
    oMap.SetViewExtents(oMap.GetViewExtents());
    EXPECT_NEAR(oMap.GetView().GetScaleY(), oProfile.GetScaleY(), 1e-9);
    // Dragged, the profile follows the finger: along by the scale across, up and down by that of the stretched heights.
    const GMP::CoordC oBefore = oMap.GetView().GetCentre();
    Gesture(InputC::IK_Pan, 20.0, 10.0);
    EXPECT_NEAR(oMap.GetView().GetCentre().dX, oBefore.dX - 20.0 / oProfile.GetScaleX(), 1e-9);
    EXPECT_NEAR(oMap.GetView().GetCentre().dY, oBefore.dY + 10.0 / oProfile.GetScaleY(), 1e-9);
    // Zoomed in past the limit, the heights stay stretched as they were.
    MapViewC oDeep = oMap.GetView();
    oDeep.Zoom(1e12, {});
    EXPECT_DOUBLE_EQ(oDeep.GetScaleY() / oDeep.GetScaleX(), -10.0);
    oMap.SetViewMode(MapDialogC::VM_Plan);
    EXPECT_DOUBLE_EQ(oMap.GetView().GetScaleX(), 8.0);
}

/// A centre or scale that is not a place or not a scale leaves the view as it was, whichever of the two is wrong.
TEST(MapView, RefusesACentreOrScaleMissingOnEitherAxis)
{
    MapViewC oView;
    ASSERT_TRUE(oView.SetCentre({100.0, 200.0}));
    ASSERT_TRUE(oView.SetScale(2.0, 2.0));
    const double dNaN = std::numeric_limits<double>::quiet_NaN();
    for (const GMP::CoordC& oCentre : {GMP::CoordC{dNaN, 5.0}, GMP::CoordC{5.0, dNaN}, GMP::CoordC{5.0, UNDEFINED}})
        EXPECT_FALSE(oView.SetCentre(oCentre));
    EXPECT_EQ(oView.GetCentre().dX, 100.0);
    EXPECT_EQ(oView.GetCentre().dY, 200.0);
    for (const auto& [dX, dY] : {std::pair(dNaN, 1.0), {1.0, dNaN}, {0.0, 1.0}, {1.0, 0.0}, {1.0, -1.0}})
        EXPECT_FALSE(oView.SetScale(dX, dY)) << dX << " " << dY;
    // Mirrored across, a negative X scale is a view like another.
    EXPECT_TRUE(oView.SetScale(-3.0, 3.0));
    EXPECT_EQ(oView.GetScaleX(), -3.0);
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
    EXPECT_EQ(oPoints.GetExtent().oMax.dX, 0.0);

    const std::uint64_t ulStatements = ODM::GetStatementCount();
    oTrack.SetTrackingObject(0, GMP::Point3DC(500.0, 5.0), RSC::PIC_Reflector);
    EXPECT_EQ(Draw(GUI::ShapeC::SK_Picture).size(), 2U);
    EXPECT_EQ(ODM::GetStatementCount(), ulStatements);
    EXPECT_TRUE(oTrack.RemoveTrackingObject(0));

    // Two measurements and their average are one point on the map.
    const ODM::PointRefC oMeasured = AddPoint("B", 10.0, 0.0, ODM::PC_Measured);
    AddPoint("b", 10.01, 0.0, ODM::PC_Measured);
    EXPECT_EQ(ListItems().size(), 2U);
    // Picked from a list, one of the measurements shows beside the average.
    ASSERT_TRUE(oPoints.SelectOnly(oMeasured.GetUniqueId()));
    EXPECT_EQ(std::ranges::count(ListItems(), "B!"), 1);
    oPoints.GetSelection().Clear();
    AddPoint("C", 20.0, 0.0);
    DBCommonFunctionsC::DeletePoint(oFirst);
    EXPECT_EQ(ListItems().size(), 2U);
    EXPECT_EQ(ListItems().back(), "C");
    EXPECT_EQ(oPoints.GetExtent().oMin.dX, 10.0);
    EXPECT_EQ(oPoints.GetExtent().oMax.dX, 20.0);

    oPoints.SetFilter({oMeasured.GetUniqueId()});
    EXPECT_EQ(ListItems(), NamesT{"B"});
    // Named by the list, it is labelled as any point is, with its height where heights are shown.
    MapSettingsC oSettings = MapSettingsC::Load();
    oSettings.bShowHeights = true;
    oSettings.Store();
    oMap.FitTo({{0.0, -10.0}, {20.0, 10.0}});
    EXPECT_TRUE(std::ranges::any_of(Draw(GUI::ShapeC::SK_Text), [](const GUI::ShapeC& oText) {
        return oText.strText.find("10.000") != std::string::npos;
    }));
    oPoints.SetFilter({});
    EXPECT_EQ(ListItems(), NamesT{});
}

TEST_F(Map, EachSettingComesBackAsItWasStored)
{
    // One of them on at a time, so that any two stored in each other's place show.
    for (const int nOn : {0, 1, 2, 3}) {
        MapSettingsC oSettings = MapSettingsC::Load();
        oSettings.bShowNames = nOn == 0;
        oSettings.bShowCodes = nOn == 1;
        oSettings.bShowHeights = nOn == 2;
        oSettings.bAllLayers = nOn == 3;
        oSettings.Store();
        const MapSettingsC oLoaded = MapSettingsC::Load();
        EXPECT_EQ(oLoaded.bShowNames, nOn == 0) << nOn;
        EXPECT_EQ(oLoaded.bShowCodes, nOn == 1) << nOn;
        EXPECT_EQ(oLoaded.bShowHeights, nOn == 2) << nOn;
        EXPECT_EQ(oLoaded.bAllLayers, nOn == 3) << nOn;
    }

    // Switched on its screen, each line sets its own setting, on OK only.
    const char* aszLines[] = {"Show names on the map", "Show point codes", "Show point heights", "Use all road layers"};
    for (const int nOn : {0, 1, 2, 3})
        for (const bool bConfirmed : {false, true}) {
            MapSettingsC::Edit();
            Desktop().Settle();
            for (int nLine = 0; nLine < 4; ++nLine)
                Send({.eKind = InputC::IK_SetChoice, .nHandle = Line(aszLines[nLine]).nHandle, .nIndex = nLine == nOn});
            bConfirmed ? Press("OK") : Back();
            const MapSettingsC oLoaded = MapSettingsC::Load();
            const int nExpected = bConfirmed ? nOn : nOn == 0 ? 3 : nOn - 1;
            EXPECT_EQ(oLoaded.bShowNames, nExpected == 0) << nOn;
            EXPECT_EQ(oLoaded.bShowCodes, nExpected == 1) << nOn;
            EXPECT_EQ(oLoaded.bShowHeights, nExpected == 2) << nOn;
            EXPECT_EQ(oLoaded.bAllLayers, nExpected == 3) << nOn;
        }
}

TEST_F(Map, PannedAlongItShowsWhatLayBeyondTheEarlierView)
{
    MapDialogC& oMap = Show();
    oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
    oMap.CentreOn({0.0, 0.0});
    oMap.SetScale(2.0, 2.0);
    const double dWidth = oMap.GetViewExtents().oMax.dX - oMap.GetViewExtents().oMin.dX;
    const double dHeight = oMap.GetViewExtents().oMax.dY - oMap.GetViewExtents().oMin.dY;
    AddPoint("W", 0.1 * dWidth, 0.0);
    AddPoint("E", 0.75 * dWidth, 0.0);
    AddPoint("F", -0.75 * dWidth, 0.0);
    const auto fnDrawn = [] {
        std::set<std::string> oNames;
        for (const GUI::ShapeC& oText : Draw(GUI::ShapeC::SK_Text))
            if (oText.strText == "W" || oText.strText == "E" || oText.strText == "F")
                oNames.insert(oText.strText);
        return oNames;
    };
    EXPECT_EQ(fnDrawn(), std::set<std::string>{"W"});
    // Half a view east, the new view begins within the old one and ends past it, where E lies.
    oMap.CentreOn({0.5 * dWidth, 0.0});
    EXPECT_EQ(fnDrawn(), (std::set<std::string>{"W", "E"}));
    // Half a view west of the first and a little south, it ends within the first and begins past it, where F lies.
    oMap.CentreOn({-0.5 * dWidth, -0.1 * dHeight});
    EXPECT_EQ(fnDrawn(), std::set<std::string>{"F"});
}

TEST_F(Map, CentresOnThePoleWhereItIsNowAndShown)
{
    MapDialogC& oMap = Show();
    auto& oTrack = oMap.MakeLayer<TrackLayerC>(1);
    const auto fnCentre = [&] {
        Send({InputC::IK_Tool, Line("Map").nHandle, MTB_Centre});
        return oMap.GetView().GetCentre();
    };
    oTrack.SetTrackingObject(TrackLayerC::TRACK_Target, GMP::Point3DC(0.0, 0.0), RSC::PIC_Reflector);
    oTrack.SetTrackingObject(TrackLayerC::TRACK_Target, GMP::Point3DC(30.0, 40.0), RSC::PIC_Reflector);
    EXPECT_EQ(fnCentre().dX, 30.0);
    EXPECT_EQ(fnCentre().dY, 40.0);

    // With the pole's layer hidden, the centre is where the map was tapped last.
    Gesture(InputC::IK_TapMap, 5.0, 6.0);
    oTrack.SetVisible(false);
    EXPECT_EQ(fnCentre().dX, 5.0);
    EXPECT_EQ(fnCentre().dY, 6.0);
    EXPECT_EQ(SelectionInfoC(oMap).GetTapPosition(), GMP::Point3DC(5.0, 6.0));

    // A tap on a section is no place in plan, for a point to be made or the telescope turned to.
    oMap.SetViewMode(MapDialogC::VM_Local);
    Gesture(InputC::IK_TapMap, 5.0, 6.0);
    EXPECT_FALSE(SelectionInfoC(oMap).GetTapPosition().HasPlanPosition());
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

    // 18 pixels up and 18 across from the point is 25.5 pixels away: out of reach, though a point is picked before
    // a line nearer by 10 pixels. The line lies 28 pixels further down.
    oMap.CentreOn(GMP::Point3DC(50.0, 0.5));
    oMap.SetScale(20.0, 20.0);
    const GUI::PixelC oPoint = oMap.GetView().ToPixel({50.0, 0.5});
    const GMP::CoordC oBeside = oMap.GetView().ToMap(GUI::PixelC{oPoint.dX + 18.0, oPoint.dY - 18.0});
    Gesture(InputC::IK_TapMap, oBeside.dX, oBeside.dY);
    EXPECT_EQ(ListItems(), (NamesT{"Kerb", "A"}));
}

TEST_F(Map, PicksEachOfTwoPointsOneNorthOfTheOther)
{
    // The second tap's box has the east limits of the first: what it reads is still that of its own place.
    AddPoint("A", 0.0, 0.0);
    AddPoint("B", 0.0, 40.0);
    MapDialogC& oMap = Show();
    oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
    oMap.FitTo({{-50.0, -10.0}, {50.0, 50.0}});
    Gesture(InputC::IK_TapMap, 0.0, 0.0);
    EXPECT_EQ(ListItems(), (NamesT{"A!", "B"}));
    Gesture(InputC::IK_TapMap, 0.0, 40.0);
    EXPECT_EQ(ListItems(), (NamesT{"A", "B!"}));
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

TEST_F(Map, NamesTheSelectedPointWhenNamesAreSwitchedOff)
{
    AddPoint("A", 0.0, 0.0);
    AddPoint("B", 20.0, 10.0);
    GUI::DisplaySettingsC oDisplay = GUI::ConfigC::Get();
    oDisplay.bShowNames = false;
    GUI::ConfigC::Set(oDisplay);
    MapDialogC& oMap = Show();
    auto& oPoints = oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
    oMap.FitTo({{-10.0, -10.0}, {30.0, 20.0}});
    ASSERT_TRUE(oPoints.SelectOnly(ODM::FindPoint(GetMeasJob(), "A").GetUniqueId()));
    NamesT astrTexts;
    for (const GUI::ShapeC& oText : Draw(GUI::ShapeC::SK_Text))
        astrTexts.push_back(oText.strText);
    EXPECT_EQ(std::ranges::count(astrTexts, "A"), 1);
    EXPECT_EQ(std::ranges::count(astrTexts, "B"), 0);
    // Another point selected alone takes the name over.
    ASSERT_TRUE(oPoints.SelectOnly(ODM::FindPoint(GetMeasJob(), "B").GetUniqueId()));
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    EXPECT_EQ(std::ranges::count(aoTexts, "A", &GUI::ShapeC::strText), 0);
    EXPECT_EQ(std::ranges::count(aoTexts, "B", &GUI::ShapeC::strText), 1);
}

/// The arrows at the two ends of a line point away from it: the base of each lies between the two ends.
TEST_F(Map, PointsTheArrowsAtTheEndsOfALineOutwards)
{
    MapDialogC& oMap = Show();
    oMap.MakeLayer<GraphicsLayerC>(1).AddCurve(0, MC_Fix, GMP::LineC({0.0, 0.0}, {100.0, 0.0}),
                                               {.eCap = GUI::CAP_FromToPoint, .oColour = GUI::COLOUR_RED});
    oMap.FitTo({{-20.0, -50.0}, {120.0, 50.0}});
    const double dFrom = oMap.GetView().ToPixel({0.0, 0.0}).dX, dTo = oMap.GetView().ToPixel({100.0, 0.0}).dX;
    int nArrows = 0;
    for (const GUI::ShapeC& oArrow : Draw(GUI::ShapeC::SK_Polygon)) {
        if (oArrow.oFill != GUI::COLOUR_RED)
            continue;
        ++nArrows;
        const double dBase = (oArrow.oPoints[1].dX + oArrow.oPoints[2].dX) / 2;
        EXPECT_GT(dBase, dFrom);
        EXPECT_LT(dBase, dTo);
    }
    EXPECT_EQ(nArrows, 2);
}

TEST_F(Map, DrawsTheScaleBarInTheUnitItNames)
{
    // At a pixel a metre, a bar of N feet is 0.3048 N pixels long.
    GUI::DisplaySettingsC oDisplay = GUI::ConfigC::Get();
    oDisplay.eDistanceUnit = UTL::DU_IntFoot;
    GUI::ConfigC::Set(oDisplay);
    MapDialogC& oMap = Show();
    oMap.CentreOn({0.0, 0.0});
    oMap.SetScale(1.0, 1.0);
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    const auto itScale =
        std::ranges::find_if(aoTexts, [](const GUI::ShapeC& oShape) { return oShape.strText.ends_with(" ft"); });
    ASSERT_NE(itScale, aoTexts.end());
    const double dFeet = std::stod(itScale->strText);
    const std::vector<GUI::ShapeC> aoLines = Draw(GUI::ShapeC::SK_Polyline);
    const auto itBar = std::ranges::find_if(aoLines, [](const GUI::ShapeC& oShape) {
        return oShape.oPoints.size() == 4 && oShape.oPen.oColour == GUI::COLOUR_BLACK;
    });
    ASSERT_NE(itBar, aoLines.end());
    EXPECT_NEAR(itBar->oPoints[2].dX - itBar->oPoints[1].dX, dFeet * 0.3048, 1e-9);
    // Heights shrunk to half are named as much as heights stretched.
    oMap.SetScale(1.0, 0.5);
    EXPECT_TRUE(std::ranges::any_of(Draw(GUI::ShapeC::SK_Text), [](const GUI::ShapeC& oText) {
        return oText.strText.ends_with("   Heights × 0.5");
    }));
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

TEST_F(Map, NamesTwoPointsAtOnePlaceAndShowsTheSelectedOneInACrowd)
{
    // A station and a peg on the same mark: both are named.
    MapDialogC& oMap = Show();
    auto& oLayer = oMap.MakeLayer<GraphicsLayerC>(1);
    oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(0.0, 0.0), RSC::PIC_Dot, "Stn");
    oLayer.AddPoint(1, MC_Fix, GMP::Point3DC(0.0, 0.0), RSC::PIC_Dot, "Peg");
    oMap.FitTo({{-20.0, -20.0}, {20.0, 20.0}});
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    EXPECT_EQ(std::ranges::count(aoTexts, "Stn", &GUI::ShapeC::strText), 1);
    EXPECT_EQ(std::ranges::count(aoTexts, "Peg", &GUI::ShapeC::strText), 1);

    // Among 500 points, too many for symbols, one added last on the mark of the first is selected: it is shown.
    oLayer.Clear();
    for (int nPoint = 0; nPoint < 500; ++nPoint)
        oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(nPoint % 25, nPoint / 25), RSC::PIC_Dot);
    oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(0.0, 0.0), RSC::PIC_Dot, "Chosen");
    ASSERT_TRUE(oLayer.SelectElement(500));
    oMap.FitTo({{-1.0, -1.0}, {25.0, 21.0}});
    ExpectSelectedDotAt(oMap.GetView(), {0.0, 0.0});
}

TEST_F(Map, KeepsLongNamesAFewPixelsApart)
{
    // Points in a row, each name longer than the room to the next: the names go above and below, or are left out,
    // and never touch, so that one is not read into the other.
    MapDialogC& oMap = Show();
    auto& oLayer = oMap.MakeLayer<GraphicsLayerC>(1);
    for (int nPoint = 0; nPoint < 10; ++nPoint)
        oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(nPoint, 0.0), RSC::PIC_Dot, "Manhole " + std::to_string(nPoint));
    oMap.FitTo({{-1.0, -1.0}, {10.0, 1.0}});
    std::vector<GUI::RectC> aoTaken;
    for (const GUI::ShapeC& oText : Draw(GUI::ShapeC::SK_Text)) {
        if (!oText.strText.starts_with("Manhole"))
            continue;
        const GUI::RectC oRect = GUI::MeasureText(oText.oPoints.front(), oText.strText, oText.oStyle);
        const GUI::RectC oAround{oRect.dLeft - 2.9, oRect.dTop - 2.9, oRect.dWidth + 5.8, oRect.dHeight + 5.8};
        EXPECT_TRUE(std::ranges::none_of(aoTaken, [&](const GUI::RectC& oOther) { return oOther.Intersects(oAround); }))
            << oText.strText;
        aoTaken.push_back(oRect);
    }
    EXPECT_GE(aoTaken.size(), 5U);
}

TEST_F(Map, ALabelKeepsOffThePole)
{
    // A point stored where the pole stands: its name goes where the round symbol of the pole, 32 pixels across, is not,
    // or is left out where it finds no room beside it.
    MapDialogC& oMap = Show();
    auto& oLayer = oMap.MakeLayer<GraphicsLayerC>(1);
    oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(0.0, 0.0), RSC::PIC_Dot, "TPS0001");
    oLayer.AddPoint(1, MC_Fix, GMP::Point3DC(20.0, 10.0), RSC::PIC_Dot, "B");
    oMap.MakeLayer<TrackLayerC>(2).SetTrackingObject(0, GMP::Point3DC(0.0, 0.0), RSC::PIC_Reflector);
    const std::vector<GUI::ShapeC> aoPictures = Draw(GUI::ShapeC::SK_Picture);
    const auto itPole = std::ranges::find_if(
        aoPictures, [](const GUI::ShapeC& oShape) { return oShape.ePicture == RSC::PIC_Reflector; });
    ASSERT_NE(itPole, aoPictures.end());
    const GUI::PixelC oPole = itPole->oPoints.front();
    const GUI::RectC oPoleBox{oPole.dX - 16.0, oPole.dY - 16.0, 32.0, 32.0};
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    const auto itLabel =
        std::ranges::find_if(aoTexts, [](const GUI::ShapeC& oShape) { return oShape.strText == "TPS0001"; });
    EXPECT_TRUE(std::ranges::any_of(aoTexts, [](const GUI::ShapeC& oShape) { return oShape.strText == "B"; }));
    if (itLabel != aoTexts.end()) {
        EXPECT_FALSE(
            GUI::MeasureText(itLabel->oPoints.front(), itLabel->strText, itLabel->oStyle).Intersects(oPoleBox));
    }
}

TEST_F(Map, TheScaleKeepsOffThePointsInTheCorners)
{
    // A point in the lower left corner, where the scale would stand, as the toe node of a cross section or a control
    // point at the edge of the site can lie: the scale and its text go to a corner where they hide none of them.
    MapDialogC& oMap = Show();
    oMap.CentreOn({0.0, 0.0});
    oMap.SetScale(1.0, 1.0);
    const GUI::RectC oCanvas = oMap.GetView().GetCanvas();
    auto& oLayer = oMap.MakeLayer<GraphicsLayerC>(1);
    const GMP::CoordC oCorner = oMap.GetView().ToMap(GUI::PixelC{30.0, oCanvas.GetBottom() - 20.0});
    oLayer.AddPoint(0, MC_Fix, GMP::Point3DC(oCorner.dX, oCorner.dY), RSC::PIC_Dot, "L");
    oLayer.AddPoint(1, MC_Fix, GMP::Point3DC(0.0, 0.0), RSC::PIC_Dot, "M");
    const std::vector<GUI::ShapeC> aoTexts = Draw(GUI::ShapeC::SK_Text);
    const auto itScale =
        std::ranges::find_if(aoTexts, [](const GUI::ShapeC& oShape) { return oShape.strText.ends_with(" m"); });
    ASSERT_NE(itScale, aoTexts.end());
    const GUI::RectC oScale = GUI::MeasureText(itScale->oPoints.front(), itScale->strText, itScale->oStyle);
    const std::vector<GUI::ShapeC> aoPictures = Draw(GUI::ShapeC::SK_Picture);
    ASSERT_EQ(aoPictures.size(), 2u);
    for (const GUI::ShapeC& oPicture : aoPictures) {
        const GUI::PixelC oPlace = oPicture.oPoints.front();
        EXPECT_FALSE(oScale.Intersects({oPlace.dX - 8.0, oPlace.dY - 8.0, 16.0, 16.0}))
            << oPlace.dX << " " << oPlace.dY << " under " << itScale->strText;
    }
    // It went to the lower right, the next corner.
    EXPECT_GT(oScale.dLeft, oCanvas.GetCentre().dX);
    EXPECT_GT(oScale.dTop, oCanvas.GetCentre().dY);
}

/// Whether the chord passes through the rectangle, tried every tenth of a pixel.
bool Crosses(GUI::PixelC oFrom, GUI::PixelC oTo, const GUI::RectC& oRect)
{
    const double dLength = std::hypot(oTo.dX - oFrom.dX, oTo.dY - oFrom.dY);
    for (double dAt = 0.0; dAt <= dLength; dAt += 0.1) {
        const double dShare = dLength > 0.0 ? dAt / dLength : 0.0;
        if (oRect.Contains({oFrom.dX + dShare * (oTo.dX - oFrom.dX), oFrom.dY + dShare * (oTo.dY - oFrom.dY)}))
            return true;
    }
    return false;
}

bool Crosses(const GUI::ShapeC& oPolyline, const GUI::RectC& oRect)
{
    for (std::size_t nVertex = 1; nVertex < oPolyline.oPoints.size(); ++nVertex)
        if (Crosses(oPolyline.oPoints[nVertex - 1], oPolyline.oPoints[nVertex], oRect))
            return true;
    return false;
}

GUI::RectC GetTextBox(const GUI::ShapeC& oText)
{
    // The text's box errs on the wide side; what a pen merely grazes is not struck through.
    const GUI::RectC oBox = GUI::MeasureText(oText.oPoints.front(), oText.strText, oText.oStyle);
    return {oBox.dLeft + 1.0, oBox.dTop + 1.0, oBox.dWidth - 2.0, oBox.dHeight - 2.0};
}

double GetDistance(GUI::PixelC oPixel, const GUI::ShapeC& oPolyline)
{
    double dNearest = std::numeric_limits<double>::infinity();
    for (std::size_t nVertex = 1; nVertex < oPolyline.oPoints.size(); ++nVertex) {
        const GUI::PixelC oFrom = oPolyline.oPoints[nVertex - 1];
        const GUI::PixelC oTo = oPolyline.oPoints[nVertex];
        const double dX = oTo.dX - oFrom.dX, dY = oTo.dY - oFrom.dY;
        const double dShare =
            std::clamp(((oPixel.dX - oFrom.dX) * dX + (oPixel.dY - oFrom.dY) * dY) / (dX * dX + dY * dY), 0.0, 1.0);
        dNearest =
            std::min(dNearest, std::hypot(oFrom.dX + dShare * dX - oPixel.dX, oFrom.dY + dShare * dY - oPixel.dY));
    }
    return dNearest;
}

/// From the nearest point of the rectangle's rim, every pixel tried.
double GetDistance(const GUI::RectC& oRect, const GUI::ShapeC& oPolyline)
{
    double dNearest = std::numeric_limits<double>::infinity();
    for (double dX = oRect.dLeft; dX <= oRect.GetRight(); dX += 1.0)
        for (const double dY : {oRect.dTop, oRect.GetBottom()})
            dNearest = std::min(dNearest, GetDistance(GUI::PixelC{dX, dY}, oPolyline));
    for (double dY = oRect.dTop; dY <= oRect.GetBottom(); dY += 1.0)
        for (const double dX : {oRect.dLeft, oRect.GetRight()})
            dNearest = std::min(dNearest, GetDistance(GUI::PixelC{dX, dY}, oPolyline));
    return dNearest;
}

TEST_F(Map, NamesALineOnlyWhereNoOtherLineComesBetween)
{
    // Five stringlines that rise to the north-east, all of whose names are to be shown, as the importer's map asks; LA
    // lies furthest south. Far apart they all have room; a few pixels apart only the outer
    // two.
    for (const auto& [dSpacing, oExpected] : {std::pair(25.0, NamesT{"LA", "LB", "LC", "LD", "LE"}),
                                              std::pair(6.0, NamesT{"LA", "LE"}), std::pair(0.6, NamesT{"LA", "LE"})}) {
        MapDialogC& oMap = Show();
        auto& oLayer = oMap.MakeLayer<GraphicsLayerC>(1);
        oLayer.SetKeepAllLabels(true);
        const NamesT astrNames{"LA", "LB", "LC", "LD", "LE"};
        for (int nLine = 0; nLine < 5; ++nLine)
            oLayer.AddCurve(nLine, MC_Fix, GMP::LineC({0.0, nLine * dSpacing}, {100.0, nLine * dSpacing + 40.0}), {},
                            astrNames[nLine]);
        oMap.FitTo({{0.0, -20.0}, {100.0, 160.0}});

        std::vector<GUI::ShapeC> aoLines = Draw(GUI::ShapeC::SK_Polyline);
        // Not the scale bar.
        std::erase_if(aoLines, [](const GUI::ShapeC& oLine) { return oLine.oPoints.size() != 2; });
        ASSERT_EQ(aoLines.size(), 5U);
        // Down the canvas is south, so the last is LA.
        std::ranges::sort(aoLines, std::greater(), [](const GUI::ShapeC& oLine) { return oLine.oPoints.front().dY; });
        NamesT astrShown;
        for (const GUI::ShapeC& oText : Draw(GUI::ShapeC::SK_Text)) {
            if (!oText.strText.starts_with("L"))
                continue; // the scale bar and the north arrow
            astrShown.push_back(oText.strText);
            const GUI::RectC oBox = GetTextBox(oText);
            for (const GUI::ShapeC& oLine : aoLines)
                EXPECT_FALSE(Crosses(oLine, oBox)) << oText.strText << " at " << dSpacing;
            // Its own line is the nearest, and near.
            const auto itNearest = std::ranges::min_element(
                aoLines, {}, [&](const GUI::ShapeC& oLine) { return GetDistance(oBox, oLine); });
            EXPECT_EQ(astrNames[itNearest - aoLines.begin()], oText.strText) << "at " << dSpacing;
            EXPECT_LT(GetDistance(oBox, *itNearest), 10.0) << oText.strText << " at " << dSpacing;
        }
        std::ranges::sort(astrShown);
        // Lines closer than a pen are one smear: the outer two may be named, or neither.
        NamesT astrExpected = oExpected;
        if (dSpacing < 1.0)
            std::erase_if(astrExpected,
                          [&](const std::string& strName) { return !std::ranges::count(astrShown, strName); });
        EXPECT_EQ(astrShown, astrExpected) << "at " << dSpacing;
    }
}

TEST_F(Map, KeepsTheEdgesOfATerrainModelOffThePointNames)
{
    // A model of 1 m squares cut into two triangles each, a point at every fourth corner. Every place beside a point
    // lies over edges: a name that an edge would strike through is put on a plate of its own, drawn just before it.
    MapDialogC& oMap = Show();
    GMP::TerrainModelC oModel;
    auto& oPoints = oMap.MakeLayer<GraphicsLayerC>(2);
    for (int nColumn = 0; nColumn < 24; ++nColumn) {
        for (int nRow = 0; nRow < 12; ++nRow) {
            const double dX = nColumn, dY = nRow;
            if (nColumn % 4 == 0 && nRow % 4 == 0)
                oPoints.AddPoint(0, MC_Fix, GMP::Point3DC(dX, dY), RSC::PIC_Dot,
                                 "P" + std::to_string(nColumn) + "." + std::to_string(nRow));
            const GMP::CoordC oA{dX, dY, 0.0}, oB{dX + 1, dY, 0.0}, oC{dX + 1, dY + 1, 0.0}, oD{dX, dY + 1, 0.0};
            ASSERT_EQ(oModel.AddTriangle({oA, oB, oC}), GMP::GMP_OK);
            ASSERT_EQ(oModel.AddTriangle({oA, oC, oD}), GMP::GMP_OK);
        }
    }
    ASSERT_TRUE(oMap.MakeLayer<GraphicsLayerC>(1).AddCurve(0, MC_Fix, oModel));
    // At this scale a square is 25 pixels across, narrower than a name.
    oMap.FitTo({{0.0, 0.0}, {30.0, 12.0}});

    const std::vector<GUI::ShapeC> aoShapes = Line("Map").oDrawing.oCanvas.GetShapes();
    int nNames = 0;
    int nPlates = 0;
    for (std::size_t nShape = 0; nShape < aoShapes.size(); ++nShape) {
        const GUI::ShapeC& oText = aoShapes[nShape];
        if (oText.eKind != GUI::ShapeC::SK_Text || !oText.strText.starts_with("P"))
            continue;
        ++nNames;
        const GUI::RectC oBox = GetTextBox(oText);
        const bool bStruck = std::ranges::any_of(aoShapes, [&](const GUI::ShapeC& oEdge) {
            return oEdge.eKind == GUI::ShapeC::SK_Polyline && Crosses(oEdge, oBox);
        });
        if (!bStruck)
            continue;
        ASSERT_GT(nShape, 0U);
        ++nPlates;
        const GUI::ShapeC& oPlate = aoShapes[nShape - 1];
        ASSERT_EQ(oPlate.eKind, GUI::ShapeC::SK_Polygon) << oText.strText;
        EXPECT_EQ(oPlate.oFill.nRed, 255) << oText.strText;
        EXPECT_LE(oPlate.oPoints[0].dX, oBox.dLeft);
        EXPECT_LE(oPlate.oPoints[0].dY, oBox.dTop);
        EXPECT_GE(oPlate.oPoints[2].dX, oBox.GetRight());
        EXPECT_GE(oPlate.oPoints[2].dY, oBox.GetBottom());
    }
    // Here every point has room for its name, and some of them need a plate.
    EXPECT_EQ(nNames, 18);
    EXPECT_GT(nPlates, 0);
}

/// The cells of the canvas in which a crowded map draws one dot, as the painter lays them.
std::set<std::pair<int, int>> GetCells(const std::vector<GUI::PixelC>& aoPixels, const GUI::RectC& oCanvas)
{
    constexpr double CELL = 5.0;
    std::set<std::pair<int, int>> oCells;
    for (const GUI::PixelC& oPixel : aoPixels) {
        if (oCanvas.Contains(oPixel))
            oCells.emplace(static_cast<int>(oPixel.dX / CELL), static_cast<int>(oPixel.dY / CELL));
    }
    return oCells;
}

/// Where the view draws each of the places.
std::vector<GUI::PixelC> ToPixels(const MapViewC& oView, const std::vector<GMP::CoordC>& aoPlaces)
{
    std::vector<GUI::PixelC> aoPixels;
    for (const GMP::CoordC& oPlace : aoPlaces)
        aoPixels.push_back(oView.ToPixel(oPlace));
    return aoPixels;
}

TEST_F(Map, DrawsACrowdOfPointsAsTheWholeJobWouldShowIt)
{
    // 3,000 points on a grid of 1 m; far away, a point that has been deleted, which the view must not take in.
    constexpr int COLUMNS = 60, ROWS = 50;
    std::vector<GMP::CoordC> aoShown;
    {
        ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
        for (int nPoint = 0; nPoint < COLUMNS * ROWS; ++nPoint) {
            AddPoint("P" + std::to_string(nPoint), nPoint % COLUMNS, nPoint / COLUMNS);
            aoShown.push_back({static_cast<double>(nPoint % COLUMNS), static_cast<double>(nPoint / COLUMNS)});
        }
        AddPoint("Far", 5000.0, 5000.0).SetFlags(ODM::PF_Deleted);
        // Above the grid, alone in their cells: a deleted record before a point, and a record outranked by P5.
        AddPoint("Gone", 20.0, 55.0).SetFlags(ODM::PF_Deleted);
        AddPoint("Here", 20.0, 55.0);
        aoShown.push_back({20.0, 55.0});
        AddPoint("P5", 40.0, 55.0, ODM::PC_Reference);
        oGuard.Commit();
    }
    MapDialogC& oMap = Show();
    auto& oPoints = oMap.MakeLayer<DbPointLayerC>(1, GetMeasJob());
    Draw(GUI::ShapeC::SK_Circle);
    const MapViewC& oView = oMap.GetView();
    EXPECT_LT(oMap.GetViewExtents().oMax.dX, 100.0);

    std::vector<GUI::PixelC> aoExpected = ToPixels(oView, aoShown);
    const auto fnDrawnCells = [&](double dRadius) {
        std::vector<GUI::PixelC> aoDots;
        for (const GUI::ShapeC& oDot : Draw(GUI::ShapeC::SK_Circle)) {
            if (oDot.dSize == dRadius)
                aoDots.push_back(oDot.oPoints.front());
        }
        return std::pair(GetCells(aoDots, oView.GetCanvas()), aoDots.size());
    };
    const auto [oCells, nDots] = fnDrawnCells(1.6);
    EXPECT_EQ(oCells, GetCells(aoExpected, oView.GetCanvas()));
    EXPECT_LE(nDots, oCells.size() + 2 * (oView.GetCanvas().dWidth + oView.GetCanvas().dHeight) / 5.0);
    // So too zoomed out with the heights stretched threefold, where the rows of points come closer than the dots.
    const MapViewC oPlan = oView;
    oMap.SetScale(oPlan.GetScaleX() / 4, 3 * oPlan.GetScaleY() / 4);
    EXPECT_EQ(fnDrawnCells(1.6).first, GetCells(ToPixels(oView, aoShown), oView.GetCanvas()));
    oMap.SetScale(oPlan.GetScaleX(), oPlan.GetScaleY());
    // The records in view, as the index has them: the deleted and the outranked among them.
    EXPECT_EQ(Line("Map").oValues.at(3).strValue, std::to_string(COLUMNS * ROWS + 3));

    // What is selected is drawn as such however crowded the view.
    const ODM::PointRefC oChosen = ODM::FindPoint(GetMeasJob(), "P1234");
    ASSERT_TRUE(oPoints.SelectOnly(oChosen.GetUniqueId()));
    ExpectSelectedDotAt(oView, {34.0, 20.0});

    // Zoomed out, the crowd is drawn as a few dots, and the selected point where it lies now, moved once and again;
    // zoomed in on a part of it, every point there has its symbol, not just those that stood for the crowd.
    oMap.SetScale(0.5, 0.5);
    ASSERT_LT(Draw(GUI::ShapeC::SK_Circle).size(), 100U);
    ExpectMovedDotAt(oChosen, oView, {36.0, 23.0});
    ExpectMovedDotAt(oChosen, oView, {30.0, 25.0});
    oMap.CentreOn({10.0, 10.0});
    oMap.SetScale(40.0, 40.0);
    aoExpected = ToPixels(oView, aoShown);
    const std::set<std::pair<int, int>> oNear = GetCells(aoExpected, oView.GetCanvas());
    EXPECT_GT(oNear.size(), 20U);
    std::vector<GUI::PixelC> aoSymbols;
    for (const GUI::ShapeC& oSymbol : Draw(GUI::ShapeC::SK_Picture))
        aoSymbols.push_back(oSymbol.oPoints.front());
    EXPECT_EQ(GetCells(aoSymbols, oView.GetCanvas()), oNear);

    oMap.SetScale(0.5, 0.5);
    ExpectCrowdCountedWithOnePoint(oMap, COLUMNS * ROWS + 3);
}

TEST_F(Map, OpensAgainWithoutReadingAnUnchangedJob)
{
    // A grid of 1 m with a gap at 50, 25.
    ODM::DbTransactionC oGuard(ODM::DbTransactionC::TM_Write);
    for (int nPoint = 0; nPoint < 5000; ++nPoint) {
        if (nPoint != 2550)
            AddPoint("P" + std::to_string(nPoint), nPoint % 100, nPoint / 100);
    }
    oGuard.Commit();
    const auto fnOpen = [&] {
        Desktop().Shutdown();
        Show().MakeLayer<DbPointLayerC>(1, GetMeasJob());
        return Draw(GUI::ShapeC::SK_Circle).size();
    };
    const std::size_t nDots = fnOpen();
    EXPECT_GT(nDots, 400U);
    const std::uint64_t ulStatements = ODM::GetStatementCount();
    EXPECT_EQ(fnOpen(), nDots);
    EXPECT_EQ(ODM::GetStatementCount(), ulStatements);

    // A point stored since shows at the next opening.
    AddPoint("New", 50.0, 25.0);
    EXPECT_EQ(fnOpen(), nDots + 1);
}

TEST_F(Map, CopiesACadEntityIntoTheDataJobOnce)
{
    // The data job is apart from the measurement job, which gets none of the points.
    ASSERT_TRUE(AppSystemInfoC::Instance()->SetDatabase(AddJob("Design"), AppSystemInfoC::JM_DataJob));
    // A point of another name's vertex, at its easting but elsewhere: the vertex takes another name.
    ODM::DbPointC oOther;
    oOther.strName = "Fence_2";
    oOther.oPosition = SDI::PositionC::FromEastNorth(10.0, 77.0, 10.0);
    GetDataJob().Add(oOther);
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
    EXPECT_EQ(ODM::FindPoint(GetDataJob(), "Fence_2").GetSummary().dNorth, 77.0);
    EXPECT_EQ(ODM::FindPoint(GetDataJob(), "Fence_3").GetSummary().dHeight, 3.0);

    // An entity of one point gives a point of its own name.
    AddCadEntity(GetDataJob(), "Mast", {{50.0, 50.0, 5.0}});
    Gesture(InputC::IK_TapMap, 50.0, 50.0);
    ImportCadEntityCommandC oPoint(oMap, ImportCadEntityCommandC::CEK_Point);
    ASSERT_TRUE(oPoint.IsEnabled());
    // Where any kind will do, a point is taken as well.
    EXPECT_TRUE(ImportCadEntityCommandC(oMap).IsEnabled());
    oPoint.Execute();
    EXPECT_EQ(ODM::FindPoint(GetDataJob(), "Mast").GetSummary().dHeight, 5.0);
    EXPECT_EQ(ODM::SelectPoints(GetDataJob()).GetCount(), 5U);
    EXPECT_TRUE(ODM::SelectPoints(GetMeasJob()).IsEmpty());
}

TEST(MapSymbols, EachClassOfPointHasItsOwn)
{
    // An average is of measurements, and drawn as one.
    const std::tuple<ODM::PointClassT, ODM::PointSourceT, RSC::PictureT> aoCases[] = {
        {ODM::PC_Control, ODM::PS_Keyed, RSC::PIC_ControlPoint},
        {ODM::PC_Control, ODM::PS_Imported, RSC::PIC_DesignPoint},
        {ODM::PC_Estimated, ODM::PS_Computed, RSC::PIC_DesignPoint},
        {ODM::PC_Reference, ODM::PS_SetupFirst, RSC::PIC_Station},
        {ODM::PC_Averaged, ODM::PS_Survey, RSC::PIC_MeasuredPoint},
        {ODM::PC_Measured, ODM::PS_Survey, RSC::PIC_MeasuredPoint},
        {ODM::PC_Navigated, ODM::PS_Survey, RSC::PIC_MeasuredPoint},
    };
    for (const auto& [eClass, eSource, eSymbol] : aoCases) {
        ODM::PointSummaryC oPoint;
        oPoint.eClass = eClass;
        oPoint.eSource = eSource;
        EXPECT_EQ(GetPointClassSymbol(oPoint), eSymbol) << eClass;
    }
}

TEST_F(Map, DrawsLinesAndAreasWhereTheirPointsLieNow)
{
    // A line and an area on three job points; while the map is open, one of the points is moved from 10, 0 to 20, 0.
    std::vector<GMP::Point3DC> aoCorners;
    for (const auto& [szId, dEast, dNorth] :
         {std::tuple("A", 0.0, 0.0), std::tuple("B", 10.0, 0.0), std::tuple("C", 0.0, 10.0)}) {
        aoCorners.emplace_back(dEast, dNorth, 10.0);
        aoCorners.back().SetJobPointId(AddPoint(szId, dEast, dNorth).GetUniqueId());
    }
    const auto spLine = GMP::MakeCounted<GMP::Polyline3DC>();
    const auto spArea = GMP::MakeCounted<GMP::Area3DC>();
    for (std::size_t nCorner = 0; nCorner < aoCorners.size(); ++nCorner) {
        const GMP::LineC oSide(aoCorners[nCorner], aoCorners[(nCorner + 1) % aoCorners.size()]);
        spArea->AddSegment(oSide);
        if (nCorner == 0)
            spLine->AddSegment(oSide);
    }
    ODM::DbFeatureC oKerb{{"Kerb"}, spLine};
    oKerb.oDisplay = {0xFF8000, ODM::DbDisplayC::LS_Dash, 3};
    GetMeasJob().Add(oKerb);
    GetMeasJob().Add(ODM::DbFeatureC{{"Plot"}, spArea});
    MapDialogC& oMap = Show();
    oMap.MakeLayer<DbLineLayerC>(1, GetMeasJob());
    oMap.MakeLayer<DbAreaLayerC>(2, GetMeasJob());
    oMap.FitTo({{-5.0, -5.0}, {25.0, 15.0}});
    Draw(GUI::ShapeC::SK_Polyline);
    ODM::FindPoint(GetMeasJob(), "B").Modify([](ODM::DbPointC& oPoint) {
        oPoint.oPosition = SDI::PositionC::FromEastNorth(20.0, 0.0, 10.0);
    });
    const std::vector<GUI::ShapeC> aoLines = Draw(GUI::ShapeC::SK_Polyline), aoAreas = Draw(GUI::ShapeC::SK_Polygon);
    const GUI::PixelC oNow = oMap.GetView().ToPixel({20.0, 0.0}), oBefore = oMap.GetView().ToPixel({10.0, 0.0});
    int nAtNow = 0;
    for (const std::vector<GUI::ShapeC>* paoShapes : {&aoLines, &aoAreas}) {
        for (const GUI::ShapeC& oShape : *paoShapes) {
            for (const GUI::PixelC& oVertex : oShape.oPoints) {
                EXPECT_FALSE(std::hypot(oVertex.dX - oBefore.dX, oVertex.dY - oBefore.dY) < 0.5);
                nAtNow += std::hypot(oVertex.dX - oNow.dX, oVertex.dY - oNow.dY) < 0.5 ? 1 : 0;
            }
        }
    }
    // The line ends there, and the area's outline turns there.
    EXPECT_GE(nAtNow, 2);

    // The line is drawn as stored: orange, dashed, three widths of 1.25 pixels. The area is named, though unselected.
    const auto itKerb = std::ranges::find(aoLines, GUI::ColourC{255, 128, 0},
                                          [](const GUI::ShapeC& oLine) { return oLine.oPen.oColour; });
    ASSERT_NE(itKerb, aoLines.end());
    EXPECT_EQ(itKerb->oPen.dWidth, 3.75);
    EXPECT_EQ(itKerb->oPen.ulPattern, GUI::PATTERN_DASHED);
    EXPECT_EQ(std::ranges::count(Draw(GUI::ShapeC::SK_Text), "Plot", &GUI::ShapeC::strText), 1);
}

/// The job map of the home menu holds the data job's points beneath the measurement job's, each job once, and the
/// station of the total station.
TEST_F(Map, TheJobMapHoldsTheDataJobOnceBesideTheMeasurementJob)
{
    AddPoint("M1", 30, 40);
    const auto fnItems = [] {
        StartCommand(CMD_MAP);
        std::multiset<std::string> oNames;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (oCtrl.oDrawing.fnFetchItems)
                for (const GUI::ScreenMapItemC& oItem : oCtrl.oDrawing.fnFetchItems())
                    oNames.insert(oItem.strKind + " " + oItem.strName);
        Back();
        return oNames;
    };
    EXPECT_EQ(fnItems(), (std::multiset<std::string>{"point ", "point M1"}));

    ASSERT_TRUE(AppSystemInfoC::Instance()->SetDatabase(AddJob("Design"), AppSystemInfoC::JM_DataJob));
    ODM::DbPointC oDesign;
    oDesign.strName = "D1";
    oDesign.oPosition = SDI::PositionC::FromEastNorth(10, 20, 5);
    GetDataJob().Add(oDesign);
    EXPECT_EQ(fnItems(), (std::multiset<std::string>{"point ", "point D1", "point M1"}));
}

} // namespace
} // namespace QAF
