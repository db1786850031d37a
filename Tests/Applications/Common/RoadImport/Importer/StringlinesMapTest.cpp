#include "AppBaseFixture.hpp"
#include "Builders/CNV_HorizontalAlignmentBuilder.hpp"
#include "GUI_Config.hpp"
#include "KVI_StringlinesMap.hpp"

#include <gmock/gmock.h>

namespace GUI {
void PrintTo(const PenC& oPen, std::ostream* poStream)
{
    const ColourC& o = oPen.oColour;
    *poStream << "colour " << int(o.nRed) << "," << int(o.nGreen) << "," << int(o.nBlue) << " width " << oPen.dWidth
              << " pattern " << std::hex << oPen.ulPattern << std::dec;
}
} // namespace GUI

namespace {

using testing::Contains;
using testing::Not;

class StringlinesMap : public AppBaseFixtureC {
protected:
    /// The names written on the map.
    static std::vector<std::string> DrawnTexts()
    {
        std::vector<std::string> astrTexts;
        const GUI::ScreenControlC oMap = Line("Map");
        for (const GUI::ShapeC& oShape : oMap.oDrawing.oCanvas.GetShapes()) {
            if (oShape.eKind == GUI::ShapeC::SK_Text)
                astrTexts.push_back(oShape.strText);
        }
        return astrTexts;
    }

    /// The pens of the lines drawn on the map.
    static std::vector<GUI::PenC> DrawnPens()
    {
        std::vector<GUI::PenC> aoPens;
        const GUI::ScreenControlC oMap = Line("Map");
        for (const GUI::ShapeC& oShape : oMap.oDrawing.oCanvas.GetShapes()) {
            if (oShape.eKind == GUI::ShapeC::SK_Polyline)
                aoPens.push_back(oShape.oPen);
        }
        return aoPens;
    }
};

// A line with a role is drawn twice as wide: the centreline of a track red, as the design's proposals are, that of a
// road lighter, so that it stands out from them, and a rail or the chainage centreline in the colour of the selection.
// A proposal is dashed,
// also when it is the centreline. A road's used lines are the map's selection; a line without a role stays thin.
TEST_F(StringlinesMap, DrawsEachLineAsItsRoleAndProposalSay)
{
    constexpr double WIDE = 2.5;  // a width of 2, as the map draws it
    constexpr double THIN = 1.25; // a width of 1
    for (const bool bRail : {false, true}) {
        CNV::AlignmentCollectionT aspLines;
        for (const double dNorth : {0.0, 10.0, 20.0, 30.0}) {
            const char* szName = dNorth == 0 ? "CL" : dNorth == 10 ? "EDGE" : dNorth == 20 ? "KERB" : "DTCH";
            auto& spLine = aspLines.emplace_back(GMP::MakeCounted<CNV::AlignmentElmC>(szName));
            CNV::HorizontalAlignmentBuilderC oPlan(*spLine, UTL::FLU_Metre);
            oPlan.AddFirstTangent({GMP::GeometryBaseC::GT_LineSegment, {0, dNorth}, 0});
            oPlan.AddTangent({GMP::GeometryBaseC::GT_Unknown, {100, dNorth}, 100});
        }
        CNV::LayerElmC oLayer("Layer");
        oLayer.SetRailLayer(bRail);
        for (const CNV::AlignmentPtrC& spLine : aspLines)
            oLayer.AddAlignment(spLine);
        oLayer.AddCenterlineCandidate(aspLines[0]);
        oLayer.AddCenterlineCandidate(aspLines[1]);
        oLayer.SetCenterline(aspLines[0]);
        if (bRail) {
            oLayer.SetRailLeft(aspLines[1]);
            oLayer.SetChainageCenterline(aspLines[2]);
        } else
            oLayer.SetAlignmentActive(aspLines[1], false);
        KVI::LayerHandler oHandler(oLayer, aspLines);

        auto poController = std::make_unique<GUI::ControllerC>();
        poController->MakeDialog<KVI::StringlinesMapC>(0, oHandler, [](const KVI::LayerHandler::LineT&) {});
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        const std::vector<GUI::PenC> aoPens = DrawnPens();
        if (bRail) {
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_RED, WIDE, GUI::PATTERN_DASHED}));
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_SELECTED, WIDE, GUI::PATTERN_DASHED}));
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_SELECTED, WIDE, GUI::PATTERN_SOLID}));
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_BLACK, THIN, GUI::PATTERN_SOLID}));
            EXPECT_THAT(aoPens, Not(Contains(testing::Field(&GUI::PenC::oColour, GUI::COLOUR_LIGHT_RED))));
        } else {
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_LIGHT_RED, WIDE, GUI::PATTERN_DASHED}));
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_RED, THIN, GUI::PATTERN_DASHED}));
            // Selected: the map's own pen, one and a half wider than the line's width of 1.
            EXPECT_THAT(aoPens, Contains(GUI::PenC{GUI::COLOUR_SELECTED, 3.5, GUI::PATTERN_SOLID}));
        }
        Desktop().Shutdown();
    }
}

// Every line of a track is named on the map, unless the display shows no names.
TEST_F(StringlinesMap, NamesEveryLineUnlessNamesAreOff)
{
    const GUI::DisplaySettingsC oBefore = GUI::ConfigC::Get();
    for (const bool bShowNames : {true, false}) {
        GUI::DisplaySettingsC oDisplay = oBefore;
        oDisplay.bShowNames = bShowNames;
        GUI::ConfigC::Set(oDisplay);
        CNV::AlignmentCollectionT aspLines;
        for (const char* szName : {"LEFT", "TRCK", "RGHT"}) {
            auto& spLine = aspLines.emplace_back(GMP::MakeCounted<CNV::AlignmentElmC>(szName));
            const double dNorth = 10.0 * static_cast<double>(aspLines.size());
            CNV::HorizontalAlignmentBuilderC oPlan(*spLine, UTL::FLU_Metre);
            oPlan.AddFirstTangent({GMP::GeometryBaseC::GT_LineSegment, {0, dNorth}, 0});
            oPlan.AddTangent({GMP::GeometryBaseC::GT_Unknown, {100, dNorth}, 100});
        }
        CNV::LayerElmC oLayer("Track");
        oLayer.SetRailLayer(true);
        oLayer.SetCenterline(aspLines[1]);
        KVI::LayerHandler oHandler(oLayer, aspLines);

        auto poController = std::make_unique<GUI::ControllerC>();
        poController->MakeDialog<KVI::StringlinesMapC>(0, oHandler, [](const KVI::LayerHandler::LineT&) {});
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        if (bShowNames)
            EXPECT_THAT(DrawnTexts(), testing::IsSupersetOf({"LEFT", "TRCK", "RGHT"}));
        else
            EXPECT_THAT(DrawnTexts(),
                        testing::AllOf(Not(Contains("LEFT")), Not(Contains("TRCK")), Not(Contains("RGHT"))));
        Desktop().Shutdown();
    }
    GUI::ConfigC::Set(oBefore);
}

} // namespace
