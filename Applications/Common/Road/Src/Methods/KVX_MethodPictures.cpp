/*
 * Draws the small help pictures for the setout methods and the slope methods as SVG text. Helpers
 * wrap path data in the colours and strokes of the legend below, and Sketch puts the joined parts
 * into a common frame and registers them under a name. Parts are painted in the order they are
 * joined, so a later one covers an earlier one. Coordinates lie in a field of 300 by 240, with y
 * growing downwards.
 */
#include "Methods/KVX_MethodPictures.hpp"

#include "KVX_Ids.hpp"
#include "KVX_MethodTexts.hpp"

namespace KVX {
namespace {

// What is built is dark, what the surveyor stakes is orange, and measures are blue.

std::string Path(const char* szPath, const char* szStyle = "")
{
    // Without a style the path takes the dark stroke of the group that Sketch puts around it; a
    // style overrides just what it names.
    return std::string(R"(<path d=")") + szPath + R"(" )" + szStyle + "/>";
}

std::string Staked(const char* szPath)
{
    return Path(szPath, R"(stroke="#f07800" stroke-width="5")");
}

std::string Ground(const char* szPath)
{
    return Path(szPath, R"(stroke="#6b8e3a")");
}

std::string Sight(const char* szPath)
{
    return Path(szPath, R"(stroke-width="1.5" stroke-dasharray="5 5")");
}

std::string Label(int nX, int nY, const UTL::TextC& oText)
{
    // The stroke is switched off because the group's outline would otherwise thicken the letters.
    // The text goes between the tags as it is, so a label must not contain markup characters such
    // as < or &.
    return R"(<text stroke="none" fill="#0b5cc8" font-family="sans-serif" font-size="15" x=")" + std::to_string(nX) +
           R"(" y=")" + std::to_string(nY) + R"(">)" + StringC(oText).Utf8() + "</text>";
}

std::string Measure(const char* szPath, int nX, int nY, const UTL::TextC& oLabel)
{
    return Path(szPath, R"(stroke="#0b5cc8" stroke-width="2")") + Label(nX, nY, oLabel);
}

RSC::PictureT Sketch(const char* szName, const std::string& strBody)
{
    // The group's fill of none matters: SVG fills paths with black by default, even open ones.
    return RSC::AddPicture(szName, R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 240">)"
                                   R"(<g fill="none" stroke="#14283c" stroke-width="3" stroke-linecap="round" )"
                                   R"(stroke-linejoin="round">)" +
                                       strBody + "</g></svg>");
}

// Both slopes run at 1 in 2 from the edge of the road.
std::string Fill()
{
    // The road edge is at 50,70 and the slope ends 180 further and 90 lower at 230,160, exactly on
    // the ground line at 160.
    return Path("M5 70h45l180 90") + Ground("M5 160h290");
}

std::string Cut()
{
    // From the edge at 40,210 the slope rises 80 over 160 and meets the ground at 200,130.
    return Path("M5 210h35l160-80") + Ground("M5 130h290");
}

} // namespace

RSC::PictureT GetMethodPicture(int nMethodId)
{
    // Makes a difference for stringlines and manual slopes; the other kinds have one picture for
    // both.
    const bool bLocal = IsIndividualMethod(nMethodId);
    // Edges at 65,115 and 235,115 with the crown at 150,95. The staked parts of the cross slope
    // and crown pictures repeat these points, so change them together.
    const char* szRoad = "M10 170l55-55 85-20 85 20 55 55";
    switch (GetMethodKind(nMethodId)) {
    case KIND_Stringline:
        if (bLocal)
            return Sketch("local line",
                          Staked("M110 230C110 120 190 130 190 10") +
                              Measure("M105 186l20 4m15-71l18 12m19-71l20 4", 172, 145, V_KVX_PIC_OWN_CHAINAGES));
        return Sketch("stringline", Sight("M110 230Q110 100 160 10") + Staked("M190 230Q190 120 232 45") +
                                        Measure("M102 190h20m-13-65l20 4m-2-66l19 7", 25, 130, V_KVX_PIC_CHAINAGES) +
                                        Label(70, 25, V_KVX_PIC_CENTRELINE) + Label(212, 150, V_KVX_PIC_LINE));
    case KIND_XSlope:
        return Sketch("cross slope", Path(szRoad) + Staked("M150 95l85 20") +
                                         Measure("M150 85V65m85 40V85", 120, 57, V_KVX_PIC_LEFT_LINE) +
                                         Label(205, 77, V_KVX_PIC_RIGHT_LINE));
    case KIND_Crown:
        return Sketch("crown", Path(szRoad) + Staked("M65 115l85-20 85 20") +
                                   Measure("M150 85V65", 112, 57, V_KVX_PIC_CROWN_LINE));
    case KIND_Layer: return Sketch("layer", Staked(szRoad));
    case KIND_Slope:
        // The orange line runs over the same points as the slope in Fill and hides it, so it has
        // to come second.
        return Sketch("slope", Fill() + Staked("M50 70l180 90") + Label(30, 55, V_KVX_PIC_HINGE) +
                                   Label(190, 185, V_KVX_PIC_CATCH_POINT));
    case KIND_ManualSlope:
        // Both staked slopes meet at the hinge, 90,120. A local slope has just a short upright
        // mark there, while a manual slope has the road leading up to it.
        return Sketch(bLocal ? "local slope" : "manual slope",
                      Path(bLocal ? "M90 105v30" : "M10 120h80") + Staked("M270 30L90 120l180 90") +
                          Label(40, 100, V_KVX_PIC_HINGE) + Label(215, 85, V_KVX_PIC_CUT) +
                          Label(215, 165, V_KVX_PIC_FILL));
    default:
        return Sketch("terrain model",
                      Ground("M10 190l70-100 110-30 100 90-130 50zM80 90l80 110 30-140") + Staked("M145 120V30"));
    }
}

RSC::PictureT GetSlopeMethodPicture(SlopeMethodT eMethod, BatterT eBatter)
{
    // The sight line runs parallel to the slope, 115 up over 230. At x = 80 the slope is at 190
    // and the sight at 150, which is where the plumb measure in the switch starts and ends. Moving
    // one line means moving the measures too.
    const std::string strCutRail = Cut() + Sight("M30 175l230-115") + Staked("M220 130V80m-25 12l50-25") +
                                   Measure("M256 130V80m-5 0h10", 200, 152, V_KVX_PIC_OVER_GROUND);
    const std::string strFillRail = Fill() + Sight("M50 20l230 115") + Staked("M240 160V115m-25-12l50 25") +
                                    Measure("M280 160V115m-5 0h10", 205, 182, V_KVX_PIC_OVER_GROUND);
    // Spans from the foot of the fill at x = 230 to the peg at x = 270.
    const std::string strPegOffset = Measure("M230 172v10h40v-10", 215, 202, V_KVX_PIC_PEG_OFFSET);
    const std::string strTraveller =
        Fill() + Sight("M50 10l240 120") + Staked("M270 160V120m-18-9l36 18") + strPegOffset;

    switch (eMethod) {
    case SLOPEMETHOD_RailsPlumb:
        return eBatter == BATTER_Cut
                   ? Sketch("rails, plumb, cut", strCutRail + Measure("M80 190V150", 70, 215, V_KVX_PIC_OVER_SLOPE))
                   : Sketch("rails, plumb, fill", strFillRail + Measure("M130 110V60", 135, 45, V_KVX_PIC_OVER_SLOPE));
    // Square measures stand at right angles to the slope: 16 across and 32 up against a slope of 2
    // across to 1 up. In the cut the measure ends at 64,158, again on the sight line.
    case SLOPEMETHOD_RailsSquare:
        return eBatter == BATTER_Cut
                   ? Sketch("rails, square, cut", strCutRail + Measure("M80 190l-16-32", 70, 215, V_KVX_PIC_OVER_SLOPE))
                   : Sketch("rails, square, fill",
                            strFillRail + Measure("M130 110l20-40", 145, 50, V_KVX_PIC_OVER_SLOPE));
    // Travellers are drawn on a fill whatever the batter.
    case SLOPEMETHOD_TravellerPlumb:
        return Sketch("traveller, plumb",
                      strTraveller + Measure("M130 110V50m-12-6l24 12", 140, 38, V_KVX_PIC_TRAVELLER));
    case SLOPEMETHOD_TravellerSquare:
        return Sketch("traveller, square",
                      strTraveller + Measure("M130 110l24-48m-12-6l24 12", 160, 48, V_KVX_PIC_TRAVELLER));
    case SLOPEMETHOD_SurfacePeg:
        // The slope passes the peg at 145,135, and the measure runs from the hinge level at 200 up
        // to that same height.
        return Sketch("surface peg", Path("M5 200h55l170-130") + Ground("M5 70h290") + Staked("M145 150v-35") +
                                         Sight("M60 200h125") +
                                         Measure("M175 200v-65m-5 0h10", 183, 172, V_KVX_PIC_ABOVE_HINGE));
    default: return Sketch("reference peg", Fill() + Staked("M270 160V115") + strPegOffset);
    }
}

} // namespace KVX
