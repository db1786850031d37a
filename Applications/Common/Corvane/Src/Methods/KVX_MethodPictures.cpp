/*
 * Draws the pictures of the stake-out methods as SVG text and registers them under a name. Small
 * helpers turn path data into styled elements, Icon and Section choose the canvas, and Add wraps
 * the result in a group whose stroke settings apply wherever an element sets none of its own. The
 * two public functions pick the drawing for a method id or for a slope method with its batter.
 * Coordinates are in view box units with y pointing down, so a smaller y is higher.
 */
#include "Methods/KVX_MethodPictures.hpp"

#include "KVX_Ids.hpp"

namespace KVX {
namespace {

// What is built is dark, what the surveyor stakes is orange, and measures are blue.

std::string Path(const char* szPath, const char* szStyle = "")
{
    // The strings go into the markup unescaped, so they must not hold quotes or angle brackets
    // beyond those of their own attributes.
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
    // Sets no stroke colour, so the line keeps the group's dark one.
    return Path(szPath, R"(stroke-width="1.5" stroke-dasharray="5 5")");
}

// The label has to undo the group's style: without its own fill the text would be invisible, and
// without stroke "none" its letters would get a thick outline. szPlace holds the x and y
// attributes.
std::string Measure(const char* szPath, const char* szPlace, const char* szLabel)
{
    return Path(szPath, R"(stroke="#0b5cc8" stroke-width="2")") +
           R"(<text stroke="none" fill="#0b5cc8" font-family="sans-serif" font-size="15" )" + szPlace + ">" + szLabel +
           "</text>";
}

// szSize is width and height in one string, as the view box wants them.
RSC::PictureT Add(const char* szName, const char* szSize, const std::string& strBody)
{
    return RSC::AddPicture(szName, std::string(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )") + szSize +
                                       R"("><g fill="none" stroke="#14283c" stroke-width="3" stroke-linecap="round" )"
                                       R"(stroke-linejoin="round">)" +
                                       strBody + "</g></svg>");
}

RSC::PictureT Icon(const char* szName, const std::string& strBody)
{
    return Add(szName, "48 48", strBody);
}

RSC::PictureT Section(const char* szName, const std::string& strBody)
{
    return Add(szName, "300 240", strBody);
}

// Both slopes run at 1 in 2 from the edge of the road.
std::string Fill()
{
    // The edge is at (50, 70); 180 across and 90 down reach (230, 160), just on the ground line at
    // y 160. The sight lines and measures below are computed from these points.
    return Path("M5 70h45l180 90") + Ground("M5 160h290");
}

std::string Cut()
{
    // Here the edge is at (40, 210), and the slope climbs 80 over 160 to meet the ground at (200,
    // 130).
    return Path("M5 210h35l160-80") + Ground("M5 130h290");
}

} // namespace

// The local and the general form of a method share a kind, and bLocal then selects between two
// drawings for stringlines and manual slopes. A kind without a drawing here gets the stock terrain
// picture.
RSC::PictureT GetMethodPicture(int nMethodId)
{
    const bool bLocal = IsIndividualMethod(nMethodId);
    const std::string strRoad = Path("M3 36l9-12 12-4 12 4 9 12");
    switch (GetMethodKind(nMethodId)) {
    case KIND_Stringline:
        return bLocal ? Icon("local line", Staked("M10 43C10 20 38 30 38 5"))
                      : Icon("stringline",
                             Path("M8 43Q8 18 22 5", R"(stroke-dasharray="7 6")") + Staked("M30 43Q30 24 41 12"));
    case KIND_XSlope: return Icon("cross slope", strRoad + Staked("M24 20l12 4"));
    case KIND_Crown: return Icon("crown", strRoad + Staked("M12 24l12-4 12 4"));
    case KIND_Layer: return Icon("layer", Staked("M3 36l9-12 12-4 12 4 9 12"));
    case KIND_Slope: return Icon("slope", Path("M3 14h16") + Ground("M24 38h21") + Staked("M19 14l20 24"));
    case KIND_ManualSlope:
        return bLocal ? Icon("local slope", Staked("M42 8L14 24l28 16") + Path("M14 16v16"))
                      : Icon("manual slope", Path("M3 24h17") + Staked("M43 8L20 24l23 16"));
    default: return RSC::PIC_StakeTerrain;
    }
}

// The batter matters for the rail methods alone, where anything but BATTER_Cut is drawn as fill.
// The surface peg is shown in a cut, and the traveller and reference peg in a fill.
RSC::PictureT GetSlopeMethodPicture(SlopeMethodT eMethod, BatterT eBatter)
{
    // The sight line falls 115 over 230, parallel to the slope and 40 above it: at x 80 the slope
    // is at y 190 and the sight at 150. The rail crosses the stake's top at (220, 80), which lies
    // on that line. Move one part and the others must follow.
    const std::string strCutRail = Cut() + Sight("M30 175l230-115") + Staked("M220 130V80m-25 12l50-25") +
                                   Measure("M256 130V80m-5 0h10", R"(x="200" y="152")", "over ground");
    const std::string strFillRail = Fill() + Sight("M50 20l230 115") + Staked("M240 160V115m-25-12l50 25") +
                                    Measure("M280 160V115m-5 0h10", R"(x="205" y="182")", "over ground");
    const std::string strPegOffset = Measure("M230 172v10h40v-10", R"(x="215" y="202")", "peg offset");
    // The sight runs 60 above the fill slope. The peg stands at x 270, 40 beyond the toe at 230,
    // which is the width the peg offset bracket spans.
    const std::string strTraveller =
        Fill() + Sight("M50 10l240 120") + Staked("M270 160V120m-18-9l36 18") + strPegOffset;

    switch (eMethod) {
    case SLOPEMETHOD_RailsPlumb:
        return eBatter == BATTER_Cut ? Section("rails, plumb, cut",
                                               strCutRail + Measure("M80 190V150", R"(x="70" y="215")", "over slope"))
                                     : Section("rails, plumb, fill",
                                               strFillRail + Measure("M130 110V60", R"(x="135" y="45")", "over slope"));
    // Square measures run at right angles to the slope: from (80, 190) the step of 16 left and 32
    // up ends at (64, 158), again on the sight line.
    case SLOPEMETHOD_RailsSquare:
        return eBatter == BATTER_Cut
                   ? Section("rails, square, cut",
                             strCutRail + Measure("M80 190l-16-32", R"(x="70" y="215")", "over slope"))
                   : Section("rails, square, fill",
                             strFillRail + Measure("M130 110l20-40", R"(x="145" y="50")", "over slope"));
    case SLOPEMETHOD_TravellerPlumb:
        return Section("traveller, plumb",
                       strTraveller + Measure("M130 110V50m-12-6l24 12", R"(x="140" y="38")", "traveller"));
    case SLOPEMETHOD_TravellerSquare:
        return Section("traveller, square",
                       strTraveller + Measure("M130 110l24-48m-12-6l24 12", R"(x="160" y="48")", "traveller"));
    case SLOPEMETHOD_SurfacePeg:
        // The dashed level starts at the hinge (60, 200). The measure rises 65 from it to y 135,
        // the height of the slope where the peg stands at x 145.
        return Section("surface peg", Path("M5 200h55l170-130") + Ground("M5 70h290") + Staked("M145 150v-35") +
                                          Sight("M60 200h125") +
                                          Measure("M175 200v-65m-5 0h10", R"(x="183" y="172")", "above hinge"));
    default: return Section("reference peg", Fill() + Staked("M270 160V115") + strPegOffset);
    }
}

} // namespace KVX
