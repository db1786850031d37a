#include "AppBaseFixture.hpp"
#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "KVI_StringlinesMap.hpp"

#include <gmock/gmock.h>

namespace {

class StringlinesMap : public AppBaseFixtureC {
protected:
    /// The colours of the lines drawn on the map.
    static std::vector<GUI::ColourC> DrawnColours()
    {
        std::vector<GUI::ColourC> aoColours;
        const GUI::ScreenControlC oMap = Line("Map");
        for (const GUI::ShapeC& oShape : oMap.oDrawing.oCanvas.GetShapes()) {
            if (oShape.eKind == GUI::ShapeC::SK_Polyline)
                aoColours.push_back(oShape.oPen.oColour);
        }
        return aoColours;
    }
};

// The centreline of a track shows red, as the design's proposals do; that of a road lighter, so that it stands out
// from them.
TEST_F(StringlinesMap, ShowsTheCentrelineOfATrackRedAndThatOfARoadLightRed)
{
    for (const bool bRail : {false, true}) {
        CNV::AlignmentCollectionT aspLines;
        for (const double dNorth : {0.0, 10.0}) {
            auto& spLine = aspLines.emplace_back(GMP::MakeCounted<CNV::AlignmentElmC>(dNorth == 0 ? "CL" : "EDGE"));
            CNV::HorizontalAlignmentBuilderC oPlan(*spLine, UTL::FLU_Metre);
            oPlan.AddFirstTangent({GMP::GeometryBaseC::GT_LineSegment, {0, dNorth}, 0});
            oPlan.AddTangent({GMP::GeometryBaseC::GT_Unknown, {100, dNorth}, 100});
        }
        CNV::LayerElmC oLayer("Layer");
        oLayer.SetRailLayer(bRail);
        for (const CNV::AlignmentPtrC& spLine : aspLines)
            oLayer.AddAlignment(spLine);
        oLayer.SetCenterline(aspLines[0]);
        KVI::LayerHandler oHandler(oLayer, aspLines);

        auto poController = std::make_unique<GUI::ControllerC>();
        poController->MakeDialog<KVI::StringlinesMapC>(0, oHandler, [](const KVI::LayerHandler::LineT&) {});
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        const GUI::ColourC oCentreline = bRail ? GUI::COLOUR_RED : GUI::COLOUR_LIGHT_RED;
        EXPECT_THAT(DrawnColours(), testing::Contains(oCentreline)) << bRail;
        EXPECT_THAT(DrawnColours(), testing::Not(testing::Contains(bRail ? GUI::COLOUR_LIGHT_RED : GUI::COLOUR_RED)))
            << bRail;
        Desktop().Shutdown();
    }
}

} // namespace
