/*
 * Builds the pictures of the key-in methods and menu entries as SVG text and registers them under
 * a name. Small helpers each return one element, the picture functions join these into a body, and
 * Sketch or Icon wraps the body in a frame of the right size. Elements are painted in the order
 * they are joined, so dots come after the lines whose ends they cover. Blue dots mark points that
 * are given, orange ones points that result. An id without a picture gives PIC_None.
 */
#include "DDN_Pictures.hpp"

#include "DDN_Application.hpp"
#include "DDN_Model.hpp"

#include <initializer_list>
#include <string>
#include <string_view>

namespace DDN {
namespace {

// The methods are drawn on 300 by 300 units, the menu's icons on 48 by 48, both with a round, dark pen.
constexpr std::string_view BLUE = "#0b5cc8";
constexpr std::string_view ORANGE = "#f07800";
// A whole attribute, for the style argument of Path, while BLUE and ORANGE are bare colours that
// Dot puts inside its fill attribute.
constexpr std::string_view BLUE_PEN = R"(stroke="#0b5cc8")";

// Copies the parts into a string of its own. The views may point to temporaries such as the
// results of std::to_string, which live only until the end of the calling expression, so a view
// must not be kept.
std::string Join(std::initializer_list<std::string_view> aParts)
{
    std::string strJoined;
    for (const std::string_view strPart : aParts)
        strJoined.append(strPart);
    return strJoined;
}

// The group sets the pen for everything inside, and an element's own attributes override it. Size
// 300 gets a pen of 6 units and size 48 one of 3; the view box equals the size, so coordinates run
// from 0 to it.
std::string Svg(int nSize, const std::string& strBody)
{
    const std::string strSize = std::to_string(nSize);
    return Join({R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 )", strSize, " ", strSize,
                 R"("><g fill="none" stroke="#14283c" stroke-width=")", nSize > 100 ? "6" : "3",
                 R"(" stroke-linecap="round" stroke-linejoin="round">)", strBody, "</g></svg>"});
}

std::string Path(std::string_view strPath, std::string_view strStyle = {})
{
    return Join({R"(<path d=")", strPath, R"(" )", strStyle, "/>"});
}

/// A dashed or plain measure in blue.
std::string Measure(std::string_view strPath, bool bDashed = false)
{
    // Half the width of a sketch's normal pen, so that measures stand back behind the line itself.
    return Path(strPath, bDashed ? R"(stroke="#0b5cc8" stroke-width="3" stroke-dasharray="10 8")"
                                 : R"(stroke="#0b5cc8" stroke-width="3")");
}

std::string Dot(int nX, int nY, std::string_view strColour, int nRadius = 10)
{
    return Join({R"(<circle cx=")", std::to_string(nX), R"(" cy=")", std::to_string(nY), R"(" r=")",
                 std::to_string(nRadius), R"(" stroke-width="3" fill=")", strColour, R"("/>)"});
}

/// A point of the job that the method takes.
std::string Known(int nX, int nY)
{
    return Dot(nX, nY, BLUE);
}

/// The point that the method computes and stores.
std::string Computed(int nX, int nY)
{
    return Dot(nX, nY, ORANGE);
}

std::string Label(int nX, int nY, std::string_view strText)
{
    // The stroke is switched off because the letters would otherwise inherit the group's thick pen
    // as an outline. The x is the middle of the text, the y its baseline.
    return Join({R"(<text stroke="none" fill="#14283c" font-family="sans-serif" font-size="30" text-anchor="middle" )",
                 R"(x=")", std::to_string(nX), R"(" y=")", std::to_string(nY), R"(">)", strText, "</text>"});
}

RSC::PictureT Sketch(const char* szName, const std::string& strBody)
{
    return RSC::AddPicture(szName, Svg(300, strBody));
}

RSC::PictureT Icon(const char* szName, const std::string& strBody)
{
    return RSC::AddPicture(szName, Svg(48, strBody));
}

// From the start point at the lower left, the north and the direction measured clockwise from it, to the end point
// that the direction and the horizontal distance give.
std::string ByDirection()
{
    // Screen y grows downwards, so north is the line from y 240 up to 50. The end lies 170 right
    // and 130 up, about 52.6 degrees clockwise from north. The angle's arc has radius 90 about the
    // start: it begins at 60,150 and ends on the line at 60 + 71.5 and 240 - 54.7, which is
    // 131.5,185.3. If the end point moves, the arc's end must be worked out again.
    return Measure("M60 240V50", true) + Path("M45 75l15-25 15 25") + Path("M60 240L230 110") +
           Measure("M60 150A90 90 0 0 1 131.5 185.3") + Known(60, 240) + Computed(230, 110);
}

} // namespace

RSC::PictureT GetMethodBackground()
{
    // The static makes the registration run once, at the first call; later calls return the same
    // picture.
    static const RSC::PictureT s_ePicture = RSC::AddPicture(
        "key-in method background",
        Svg(300, R"(<rect x="4" y="4" width="292" height="292" rx="24" fill="#eef4fb" stroke="none"/>)"
                 R"(<path d="M4 75h292M4 150h292M4 225h292M75 4v292M150 4v292M225 4v292" stroke="#d6e6fa" )"
                 R"(stroke-width="2"/>)"));
    return s_ePicture;
}

RSC::PictureT GetLinePicture(int nLineMethod)
{
    switch (nLineMethod) {
    case LM_TwoPoints: return Sketch("line by two points", Path("M50 230L250 70") + Known(50, 230) + Known(250, 70));
    // The arc has radius 45 about the end point 230,110. It runs from 275,110 on the horizontal to
    // 268,85.8 on the sloping line, whose rise is 35 over 55.
    case LM_DirectionAngle:
        // The vertical angle, up from the horizontal at the end.
        return Sketch("line by direction and vertical angle", ByDirection() + Measure("M230 110h60", true) +
                                                                  Path("M230 110l55-35", R"(stroke-width="3")") +
                                                                  Measure("M275 110A45 45 0 0 0 268 85.8"));
    case LM_DirectionHeight:
        // The height is drawn as a vertical from the end point, 80 units up to y 30, with an arrow
        // head and a level bar at its top.
        return Sketch("line by direction and height difference",
                      ByDirection() + Measure("M230 110V30") + Measure("M218 45l12-15 12 15M205 30h50"));
    default: return RSC::PIC_None;
    }
}

RSC::PictureT GetArcPicture(int nArcMethod)
{
    switch (nArcMethod) {
    case AM_ThreePoints:
        // The radius follows from the dots: half the chord is 100 and the height over it 130, so
        // (100 * 100 + 130 * 130) / (2 * 130) = 103.46. The height exceeds the radius, so this is
        // more than half a circle and needs the large-arc flag.
        return Sketch("arc by three points",
                      Path("M50 220A103.46 103.46 0 1 1 250 220") + Known(50, 220) + Known(150, 90) + Known(250, 220));
    case AM_Radius:
        // The radius from the centre to the mid point, which the arc stores as a point of its own.
        return Sketch("arc by two points and radius", Path("M50 200A128.06 128.06 0 0 1 250 200") +
                                                          Measure("M150 280V152", true) +
                                                          Measure("M140 270l20 20m0-20l-20 20") + Known(50, 200) +
                                                          Known(250, 200) + Computed(150, 152));
    default: return RSC::PIC_None;
    }
}

RSC::PictureT GetPolylinePicture(int nPolylineMethod)
{
    switch (nPolylineMethod) {
    case PM_Segments:
        // A straight, an arc and a straight, each keyed in on a screen of its own.
        return Sketch("polyline segment by segment", Path("M30 250L110 170") +
                                                         Path("M110 170A113 113 0 0 1 200 130", BLUE_PEN) +
                                                         Path("M200 130L270 50") + Known(30, 250) + Known(110, 170) +
                                                         Known(200, 130) + Known(270, 50));
    case PM_Sequence:
        // The sequence that the guide explains, 1.2(3)4.5: straight, arc through 3, straight.
        return Sketch("polyline from a point sequence", Path("M40 210H110A61 61 0 0 0 110 90H40") + Known(40, 210) +
                                                            Known(110, 210) + Known(160, 150) + Known(110, 90) +
                                                            Known(40, 90) + Label(40, 250, "1") + Label(110, 250, "2") +
                                                            Label(200, 160, "3") + Label(110, 70, "4") +
                                                            Label(40, 70, "5") + Label(150, 290, "1.2(3)4.5"));
    default: return RSC::PIC_None;
    }
}

RSC::PictureT GetMenuPicture(int nControllerId)
{
    using ApplC = DMDataNewApplC;
    switch (nControllerId) {
    case ApplC::CTL_POINT_NEW:
        return Icon("key-in new point", Dot(20, 28, ORANGE, 7) + Path("M38 4v14M31 11h14", BLUE_PEN));
    case ApplC::CTL_LINE_METHOD:
        return Icon("key-in new line", Path("M8 40L40 8") + Dot(8, 40, BLUE, 5) + Dot(40, 8, BLUE, 5));
    case ApplC::CTL_ARC_METHOD:
        return Icon("key-in new arc", Path("M6 40A24 24 0 0 1 42 40") + Dot(6, 40, BLUE, 5) + Dot(42, 40, BLUE, 5));
    case ApplC::CTL_POLYLINE_METHOD:
        // The path uses relative steps: 5,42 plus 12,-20 gives 17,22, and 14 further right is
        // 31,22. The dots repeat these corners in absolute numbers and must move with them.
        return Icon("key-in new polyline", Path("M5 42l12-20a12 12 0 0 1 14 0L43 6") + Dot(5, 42, BLUE, 4) +
                                               Dot(17, 22, BLUE, 4) + Dot(31, 22, BLUE, 4) + Dot(43, 6, BLUE, 4));
    case ApplC::CTL_EXTEND_LINE:
        // The solid half is the line as it stands and the dashed half its extension, meeting at
        // the orange dot.
        return Icon("key-in extend line", Path("M5 43L24 24") +
                                              Path("M24 24L43 5", R"(stroke="#0b5cc8" stroke-dasharray="4 5")") +
                                              Dot(24, 24, ORANGE, 5));
    default: return RSC::PIC_None;
    }
}

} // namespace DDN
