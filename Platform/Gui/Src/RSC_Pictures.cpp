/*
 * Supplies small SVG pictures by id, from a fixed table of stock icons and a list of pictures
 * added at run time. A stock icon is stored as its inner elements, put together from macros by
 * joining adjacent string literals, and GetPictureSvg wraps it in the frame of SVG_BEGIN and
 * SVG_END. AddPicture gives out ids by position in the added list, and the lookups ask the table
 * first and that list second. Elements later in a body are painted over earlier ones, so the order
 * of the macros in a row matters.
 */
#include "RSC_Pictures.hpp"

#include <algorithm>
#include <vector>

namespace RSC {
namespace {

// Stock pictures are drawn on 48 by 48 units, by default with a round, dark pen and no fill.
constexpr std::string_view SVG_BEGIN =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 48 48"><g fill="none" stroke="#14283c" )"
    R"(stroke-width="3" stroke-linecap="round" stroke-linejoin="round">)";
// Closes the group and the document that SVG_BEGIN opens, so a body has to close each element of
// its own.
constexpr std::string_view SVG_END = "</g></svg>";

// The three inks beside the pen, and the parts that several icons share.
#define ORANGE R"("#f07800")"
// The quotes belong to the value: an ink goes straight behind fill= or stroke= and makes a
// complete attribute. The inks are macros because adjacent literals join at compile time, which a
// string constant could not do.
#define BLUE R"("#0b5cc8")"
#define PALE R"("#d6e6fa")"
// The sheet spans 8 to 35 across and 4 to 42 down, with its upper right corner cut from 26,4 to
// 35,13. The second path runs over 26,13 between the same two points and makes the fold.
#define SHEET R"(<path d="M8 4h18l9 9v29H8z" fill="#fff"/><path d="M26 4v9h9"/>)"
// A round sign in the lower right corner with a white mark in it. Radius 11 and half of the 2 wide
// rim reach 12 units from 36,36, so it just touches the edge at 48. COLOUR has to bring its own
// quotes, as the inks do, while PATH is path data without them. Put it last in a body, or the
// picture covers it.
#define BADGE(COLOUR, PATH)                                                                                            \
    R"(<circle cx="36" cy="36" r="11" stroke="#fff" stroke-width="2" fill=)" COLOUR                                    \
    R"(/><path stroke="#fff" d=")" PATH R"("/>)"
// The shaft runs down from 36,30 to 36,42, and the head from 31,37 over the same tip to 41,37.
#define IMPORT BADGE(BLUE, "M36 30v12m-5-5l5 5 5-5")
// The arrow of IMPORT turned upwards, with its tip at 36,30, and in the other ink.
#define EXPORT BADGE(ORANGE, "M36 42V30m-5 5l5-5 5 5")
// Two angle brackets for the sheet. The right one turns at 29,23 and breaks off at 27,25, which
// leaves it clear of the badge.
#define TAGS R"(<path d="M18 18l-5 5 5 5m6-10l5 5-2 2" stroke-width="2.5"/>)"
// The road narrows from 34 units at the bottom to 10 at the top. The dashes on its axis at 20 are
// 3, 5 and 6 long from top to bottom, so they grow towards the viewer as well. The right side
// stays free at the top for a stake.
#define ROAD R"(<path d="M3 44L15 6h10l12 38z" fill=)" PALE R"(/><path d="M20 12v3m0 7v5m0 7v6"/>)"
// The tick goes from 31,36 down to 35,40 and up to 42,32. Its green is given in quotes, since
// BADGE adds none.
#define CHECKED BADGE(R"("#108840")", "M31 36l4 4 7-8")
// X is the left edge and has to be a string literal such as "35", because it is joined into the
// path data. The stake is 9 wide and its tip lies at X + 4.5, 32 down: "19.500" puts the tip at
// 24, the middle of the tunnel.
#define STAKE(X) R"(<path d="M)" X R"( 4h9v18l-4.5 10-4.5-10z" fill=)" ORANGE "/>"
// Falls 2 units for each 3 across, from 45,12 to 3,40. The segment, offsets and grid of the task
// pictures are laid out on this same slope, so a change here has to be carried into them.
#define REFERENCE_LINE R"(<path d="M3 40L45 12" stroke-width="4" stroke=)" BLUE "/>"
// Both rails lean inwards, from 4 and 44 at the bottom to 16 and 32 at the top. The sleepers
// between them are 32, 26, 21 and 16 long, each centred on 24, and lie closer together towards the
// top.
#define RAILS R"(<path d="M4 44L16 4m16 0l12 40M8 37h32M11 27h26M13.500 18h21M16 10h16" stroke-width="2.5"/>)"
// Two arches about the middle at 24: the outer one has radius 20 and its crown at 4, the inner one
// radius 13 and its crown at 12. That leaves a wall 7 thick at the sides and 8 at the crown.
#define TUNNEL R"(<path d="M4 44V24a20 20 0 0 1 40 0v20z" fill=)" PALE R"(/><path d="M11 44V25a13 13 0 0 1 26 0v19"/>)"
// The thin lines meet the outline at its corners 12,23 and 25,29 and 36,26, which makes a net of
// triangles. The middle corner is the place to stake: the peg that PIC_StakeTerrainAndPoints adds
// has its tip at 25,29, and the arrow of PIC_StakeTerrain points down at it.
#define TERRAIN                                                                                                        \
    R"(<path d="M3 42l9-19 13 6 11-3 9 16z" fill=)" PALE                                                               \
    R"(/><path d="M12 23l6 19 7-13 7 13 4-16" stroke-width="1.5"/>)"
// The pictures of the reference line's tasks: the line or one segment of it, a slope hinged beside it, and what is
// done there, with the sensor in the corner.
#define TASK_BACKGROUND R"(<rect x="1" y="1" width="46" height="46" rx="6" fill="#eef4fb" stroke="none"/>)"
// Draws the whole line thin and one part of it thick. The ends 14,32.7 and 34,19.3 lie on the
// line: at 14 across it has risen 11 * 2 / 3 = 7.3 from 40, which gives 32.7. Each end has a short
// tick across the line, centred on it. It takes the place of REFERENCE_LINE in a body, since it
// brings the line itself.
#define TASK_SEGMENT                                                                                                   \
    R"(<path d="M3 40L45 12" stroke-width="1.500" stroke=)" BLUE                                                       \
    R"(/><path d="M14 32.700L34 19.300" stroke-width="5" )"                                                            \
    R"(stroke=)" BLUE R"(/><path d="M12.300 30.200l3.400 5M32.300 16.800l3.400 5" stroke-width="2"/>)"
// A triangle below the line with its upper corner at 22,33. It ends at 33 across, which leaves
// room for the sensor from there on.
#define TASK_SLOPE R"(<path d="M22 33l11 8H22z" fill=)" PALE R"( stroke-width="2"/>)"
// The dashes leave the line near 22,28 and go 6 left and 9 up, at a right angle to its slope of 3
// across and 2 up. They lead to the measured point at 14,16.
#define TASK_MEASURE                                                                                                    \
    R"(<path d="M22 28l-6 -9" stroke-width="2" stroke-dasharray="3 3"/><circle cx="14" cy="16" r="4.500" fill=)" ORANGE \
    "/>"
// The tip at 14,28 stops just above the line, which passes 14 across at 32.7. The peg fills the
// same corner as the point of TASK_MEASURE, so a body takes one or the other.
#define TASK_PEG R"(<path d="M10 4h8v15l-4 9-4-9z" fill=)" ORANGE "/>"
// Two rows of three points, parallel to the line and about 5 units to either side of it. The first
// points of the rows, 10.2,29.2 and 15.8,37.5, have their middle at 13,33.35, which lies on the
// line.
#define TASK_GRID                                                                                                      \
    R"(<g stroke-width="2" fill=)" ORANGE                                                                              \
    R"(><circle cx="10.200" cy="29.200" r="2.500"/><circle cx="20.200" cy="22.500" )"                                  \
    R"(r="2.500"/><circle cx="30.200" cy="15.900" r="2.500"/><circle cx="15.800" cy="37.500" r="2.500"/>)"             \
    R"(<circle cx="25.700" cy="30.800" r="2.500"/><circle cx="35.700" cy="24.200" r="2.500"/></g>)"
// A box on two legs, from 35 to 43 across and 30 to 45 down, for the corner that the other task
// parts leave free.
#define TASK_TPS                                                                                                       \
    R"(<g stroke-width="2"><rect x="35" y="30" width="8" height="6" rx="1" fill=)" ORANGE                              \
    R"(/><path d="M39 36v3m0 0l-4 6m4-6l4 6"/></g>)"
// Stands on the same axis at 39 and the same foot at 45 as TASK_TPS, so the two can be exchanged
// without moving anything else.
#define TASK_GNSS R"(<g stroke-width="2"><path d="M33 37c1-7 11-7 12 0z" fill=)" BLUE R"(/><path d="M39 37v8"/></g>)"

// One row of the table. The pointers lead to string literals, so rows can be handed out by address
// and nothing has to be freed.
struct StockPictureC {
    // Rows are found by this id and not by position, so their order is free; of two rows with one
    // id the first would win.
    PictureT ePicture;
    const char* szName;
    // Holds just the elements inside the frame. The pen of SVG_BEGIN applies where an element
    // names no stroke of its own.
    const char* szBody;
};

// clang-format off
constexpr StockPictureC STOCK[] = {
    {PIC_Reflector, "reflector", R"(<circle cx="24" cy="24" r="18" stroke-width="4" fill=)" ORANGE R"(/><path d="M24 12l10.4 18H13.600z" fill="#fff" stroke="none"/>)"},
    {PIC_GnssTarget, "antenna", R"(<circle cx="24" cy="24" r="18" stroke-width="4" fill=)" BLUE R"(/><circle cx="24" cy="24" r="7" fill="#fff" stroke="none"/>)"},
    {PIC_MeasuredPoint, "measured point", R"(<circle cx="24" cy="24" r="13" fill="#fff" stroke-width="4"/><circle cx="24" cy="24" r="4" fill="#14283c"/>)"},
    {PIC_DesignPoint, "design point", R"(<path d="M24 8l16 16-16 16L8 24z" stroke="#fff" fill=)" BLUE "/>"},
    {PIC_Cross, "cross", R"(<path d="M12 12l24 24m0-24L12 36" stroke-width="5"/>)"},
    {PIC_Dot, "dot", R"(<circle cx="24" cy="24" r="9" fill="#14283c" stroke="#fff"/>)"},
    {PIC_Ring, "ring", R"(<circle cx="24" cy="24" r="14" stroke-width="5" stroke=)" BLUE "/>"},
    {PIC_Pointer, "pointer", R"(<path d="M18 3h12v18h9L24 42 9 21h9z" fill=)" ORANGE "/>"},
    {PIC_Peg, "peg", R"(<path d="M17 3h14v28l-7 15-7-15z" fill="#f2d3a0"/><path d="M17 3h14v12H17z" fill=)" ORANGE "/>"},
    {PIC_Target, "target", R"(<g stroke="#d02020" stroke-width="4"><circle cx="24" cy="24" r="14"/><path d="M24 3v14m0 14v14M3 24h14m14 0h14"/></g>)"},
    {PIC_ControlPoint, "control point", R"(<path d="M24 5l17 29H7z" fill="#fff" stroke-width="4"/><circle cx="24" cy="24" r="3" fill="#14283c"/>)"},
    {PIC_Station, "station", R"(<path d="M24 2l19 33H5z" fill="#ffc828" stroke-width="4"/><circle cx="24" cy="24" r="3" fill="#14283c"/>)"},

    {PIC_Fit, "fit", R"(<path d="M7 18V7h11m12 0h11v11m0 12v11H30m-12 0H7V30" stroke-width="4"/><rect x="18" y="18" width="12" height="12" rx="2" stroke="none" fill=)" BLUE "/>"},
    {PIC_ZoomIn, "zoom in", R"(<path d="M24 9v30M9 24h30" stroke-width="5"/>)"},
    {PIC_ZoomOut, "zoom out", R"(<path d="M9 24h30" stroke-width="5"/>)"},
    {PIC_Centre, "centre", R"(<g stroke-width="4"><circle cx="24" cy="24" r="13"/><path d="M24 4v7m0 26v7M4 24h7m26 0h7"/></g><circle cx="24" cy="24" r="5" stroke="none" fill=)" BLUE "/>"},
    {PIC_SwitchView, "switch view", R"(<path d="M8 16h31m-8-8l8 8-8 8M40 33H9m8-8l-8 8 8 8" stroke-width="4"/>)"},
    {PIC_Layers, "layers", R"(<path d="M24 6l19 10-19 10L5 16z" fill=)" PALE R"(/><path d="M5 25l19 10 19-10M5 33l19 10 19-10"/>)"},
    {PIC_Previous, "previous", R"(<path d="M30 10L16 24l14 14" stroke-width="5"/>)"},
    {PIC_Next, "next", R"(<path d="M18 10l14 14-14 14" stroke-width="5"/>)"},
    {PIC_Up, "up", R"(<path d="M10 30l14-14 14 14" stroke-width="5"/>)"},
    {PIC_Down, "down", R"(<path d="M10 18l14 14 14-14" stroke-width="5"/>)"},
    {PIC_More, "more", R"(<g fill="#14283c"><circle cx="10" cy="24" r="3"/><circle cx="24" cy="24" r="3"/><circle cx="38" cy="24" r="3"/></g>)"},

    {PIC_Error, "error", R"(<circle cx="24" cy="24" r="22" fill="#c01c1c" stroke="none"/><path d="M16 16l16 16m0-16L16 32" stroke="#fff" stroke-width="5"/>)"},
    {PIC_Warning, "warning", R"(<path d="M24 6l20 35H4z" fill="#ffc020" stroke="#ffc020" stroke-width="6"/><path d="M24 17v11m0 8v.1" stroke-width="5"/>)"},
    {PIC_Question, "question", R"(<circle cx="24" cy="24" r="22" stroke="none" fill=)" BLUE R"(/><path d="M17 18c0-9 14-9 14 0 0 5-7 5-7 10m0 8v.1" stroke="#fff" stroke-width="4.5"/>)"},
    {PIC_Information, "information", R"(<circle cx="24" cy="24" r="22" stroke="none" fill=)" BLUE R"(/><path d="M24 22v13m0-22v.1" stroke="#fff" stroke-width="5"/>)"},

    {PIC_Jobs, "jobs", R"(<path d="M4 40V8h14l4 5h19v7" fill=)" PALE R"(/><path d="M4 40l6-20h35l-5 20z" fill=)" ORANGE "/>"},
    {PIC_Points, "points", R"(<path d="M21 11h22M21 24h22M21 37h22"/><g stroke-width="2.5" fill=)" ORANGE R"(><circle cx="9" cy="11" r="4"/><circle cx="9" cy="24" r="4"/><circle cx="9" cy="37" r="4"/></g>)"},
    {PIC_Map, "map", R"(<path d="M4 11l13-5 14 5 13-5v31l-13 5-14-5-13 5z" fill=)" PALE R"(/><path d="M17 6v31m14-26v31" stroke-width="1.5"/><path d="M10 31l10-11 8 8 10-11" stroke=)" ORANGE "/>"},
    {PIC_TotalStation, "total station", R"(<path d="M19 8V3h10v5M24 28v17m-4-17L11 45m17-17l9 17M16 28h16"/><rect x="14" y="8" width="20" height="16" rx="3" fill=)" ORANGE R"(/><circle cx="24" cy="16" r="4" fill="#fff" stroke-width="2.5"/>)"},
    {PIC_Gnss, "GNSS", R"(<path d="M24 28v17"/><path d="M11 27c1-12 25-12 26 0z" fill=)" ORANGE R"(/><path d="M16 13c5-4 11-4 16 0M10 8c8-7 20-7 28 0" stroke=)" BLUE "/>"},
    {PIC_Measure, "measure", R"(<path d="M35 21v22M26 44h18"/><circle cx="35" cy="13" r="8" fill=)" ORANGE R"(/><circle cx="35" cy="13" r="2.5" fill="#fff" stroke="none"/><path d="M4 25l4-1.500m5-2l3-1.200m4.5-1.800l1.5-.6" stroke=)" BLUE "/>"},
    {PIC_Settings, "settings", R"(<path d="M5 11h38M5 24h38M5 37h38"/><g fill=)" ORANGE R"(><circle cx="16" cy="11" r="4.5"/><circle cx="33" cy="24" r="4.5"/><circle cx="21" cy="37" r="4.5"/></g>)"},
    {PIC_Units, "units", R"(<path d="M3 33L33 3l12 12-30 30z" fill=)" ORANGE R"(/><path d="M9 27l4 4m2-10l6 6m0-12l4 4m2-10l6 6" stroke-width="2.5"/>)"},
    {PIC_CoordinateSystem, "coordinate system", R"(<circle cx="24" cy="24" r="19" fill=)" PALE R"(/><ellipse cx="24" cy="24" rx="8" ry="19" stroke-width="2"/><path d="M7 17h34M7 31h34" stroke-width="2"/><circle cx="31" cy="17" r="4.5" stroke-width="2" fill=)" ORANGE "/>"},
    {PIC_HiddenPoint, "hidden point", R"(<path d="M3 44V26h17v18z" fill=)" PALE R"(/><path d="M42 5L25 42M3 44h42"/><g stroke-width="2.5" fill=)" ORANGE R"(><circle cx="40" cy="9" r="5"/><circle cx="33.5" cy="23" r="5"/></g>)"},
    {PIC_RoadStake, "road stake", ROAD R"(<path d="M36 4h9v18l-4.5 10L36 22z" fill=)" ORANGE "/>"},
    {PIC_RoadCheck, "road check", ROAD BADGE(R"("#108840")", "M31 36l4 4 7-8")},
    {PIC_StakePoints, "stake points", R"(<ellipse cx="24" cy="37" rx="19" ry="7" fill=)" PALE R"(/><path d="M19 4h10v23l-5 11-5-11z" fill=)" ORANGE "/>"},
    {PIC_StakeTerrain, "stake terrain", TERRAIN R"(<path d="M25 4v17m-6-6l6 6 6-6" stroke-width="4" stroke=)" ORANGE "/>"},
    {PIC_StakeTerrainAndPoints, "stake terrain and points", TERRAIN R"(<path d="M20.5 3h9v16L25 29l-4.5-10z" fill=)" ORANGE "/>"},
    {PIC_Volumes, "volumes", R"(<path d="M3 35L22 7l23 28-18 8z" fill=)" PALE R"(/><path d="M22 7l23 28-18 8z" fill=)" ORANGE "/>"},
    {PIC_ImportRoad, "import road", ROAD IMPORT},
    {PIC_ImportTerrain, "import terrain", R"(<path d="M3 37l11-30 13 12 9-6 8 24z" fill=)" PALE R"(/><path d="M14 7l4 30 9-18" stroke-width="1.5"/>)" IMPORT},
    {PIC_ImportXml, "import XML", SHEET TAGS IMPORT},
    {PIC_ExportXml, "export XML", SHEET TAGS EXPORT},
    {PIC_ExportAscii, "export text", SHEET R"(<path d="M14 19h14m-14 7h9m-9 7h6" stroke-width="2.5"/>)" EXPORT},
    {PIC_ExportStyleSheet, "export by style sheet", SHEET R"(<path d="M13 18h16v16H13zm0 6h16m-10-6v16" stroke-width="2" fill=)" PALE "/>" EXPORT},
    {PIC_Application, "application", R"(<rect x="6" y="6" width="36" height="36" rx="7" fill=)" PALE R"(/><path d="M19 15l14 9-14 9z" fill=)" ORANGE "/>"},
    {PIC_RefLineMeasure, "measure to line", REFERENCE_LINE R"(<path d="M22 28l8 11" stroke-width="2" stroke-dasharray="3 3"/><circle cx="32" cy="41" r="4.500" fill=)" ORANGE "/>"},
    {PIC_RefLineStake, "stake to line", REFERENCE_LINE STAKE("9")},
    {PIC_RefTaskBackground, "reference line task", TASK_BACKGROUND},
    {PIC_RefTpsMeasToLine, "measure to line, total station", TASK_BACKGROUND REFERENCE_LINE TASK_MEASURE TASK_TPS},
    {PIC_RefTpsMeasToSegment, "measure to segment, total station", TASK_BACKGROUND TASK_SEGMENT TASK_MEASURE TASK_TPS},
    {PIC_RefTpsMeasToLineSlope, "measure to line and slope, total station", TASK_BACKGROUND REFERENCE_LINE TASK_SLOPE TASK_MEASURE TASK_TPS},
    {PIC_RefTpsMeasToSegmentSlope, "measure to segment and slope, total station", TASK_BACKGROUND TASK_SEGMENT TASK_SLOPE TASK_MEASURE TASK_TPS},
    {PIC_RefTpsStakeToLine, "stake to line, total station", TASK_BACKGROUND REFERENCE_LINE TASK_PEG TASK_TPS},
    {PIC_RefTpsStakeToSegment, "stake to segment, total station", TASK_BACKGROUND TASK_SEGMENT TASK_PEG TASK_TPS},
    {PIC_RefTpsStakeToLineSlope, "stake to line and slope, total station", TASK_BACKGROUND REFERENCE_LINE TASK_SLOPE TASK_PEG TASK_TPS},
    {PIC_RefTpsStakeToSegmentSlope, "stake to segment and slope, total station", TASK_BACKGROUND TASK_SEGMENT TASK_SLOPE TASK_PEG TASK_TPS},
    {PIC_RefTpsStakeGrid, "stake a grid, total station", TASK_BACKGROUND TASK_SEGMENT TASK_GRID TASK_TPS},
    {PIC_RefGnssMeasToLine, "measure to line, GNSS", TASK_BACKGROUND REFERENCE_LINE TASK_MEASURE TASK_GNSS},
    {PIC_RefGnssMeasToSegment, "measure to segment, GNSS", TASK_BACKGROUND TASK_SEGMENT TASK_MEASURE TASK_GNSS},
    {PIC_RefGnssMeasToLineSlope, "measure to line and slope, GNSS", TASK_BACKGROUND REFERENCE_LINE TASK_SLOPE TASK_MEASURE TASK_GNSS},
    {PIC_RefGnssMeasToSegmentSlope, "measure to segment and slope, GNSS", TASK_BACKGROUND TASK_SEGMENT TASK_SLOPE TASK_MEASURE TASK_GNSS},
    {PIC_RefGnssStakeToLine, "stake to line, GNSS", TASK_BACKGROUND REFERENCE_LINE TASK_PEG TASK_GNSS},
    {PIC_RefGnssStakeToSegment, "stake to segment, GNSS", TASK_BACKGROUND TASK_SEGMENT TASK_PEG TASK_GNSS},
    {PIC_RefGnssStakeToLineSlope, "stake to line and slope, GNSS", TASK_BACKGROUND REFERENCE_LINE TASK_SLOPE TASK_PEG TASK_GNSS},
    {PIC_RefGnssStakeToSegmentSlope, "stake to segment and slope, GNSS", TASK_BACKGROUND TASK_SEGMENT TASK_SLOPE TASK_PEG TASK_GNSS},
    {PIC_RefGnssStakeGrid, "stake a grid, GNSS", TASK_BACKGROUND TASK_SEGMENT TASK_GRID TASK_GNSS},
    {PIC_RefPlane, "reference plane", R"(<path d="M4 38l10-22h30L34 38z" fill=)" PALE R"(/><path d="M24 27V5m-5 5l5-5 5 5" stroke=)" ORANGE "/>"},
    {PIC_RailStake, "rail stake", RAILS STAKE("35")},
    {PIC_RailCheck, "rail check", RAILS CHECKED},
    {PIC_TunnelStake, "tunnel stake", TUNNEL STAKE("19.500")},
    {PIC_TunnelCheck, "tunnel check", TUNNEL CHECKED},
    {PIC_SetsOfAngles, "sets of angles", R"(<path d="M6 40L42 40M6 40L36 10"/><path d="M20 40a14 14 0 0 0-4.100-9.900M29 40a23 23 0 0 0-6.700-16.300" stroke=)" ORANGE R"(/><circle cx="6" cy="40" r="3.500" fill="#14283c"/>)"},
    {PIC_AlignmentEditor, "alignment editor", R"(<path d="M4 40C14 40 14 12 24 12s10 28 20 28" stroke-width="3.500" stroke=)" BLUE R"(/><g stroke-width="2.500" fill=)" ORANGE R"(><circle cx="4.500" cy="40" r="3.500"/><circle cx="24" cy="12" r="3.500"/><circle cx="43.500" cy="40" r="3.500"/></g>)"},
    {PIC_MachineGuidance, "machine guidance", R"(<rect x="4" y="34" width="26" height="9" rx="4.500" fill=)" PALE R"(/><path d="M8 34V20h13l4 7v7z" fill=)" ORANGE R"(/><path d="M25 25l11-15 8 14" stroke-width="3.500"/><path d="M44 24l-5 6h8z" fill="#14283c"/>)"},
    {PIC_CombinedOperation, "combined operation", R"(<path d="M24 30v15m-4-15l-8 15m16-15l8 15"/><rect x="15" y="17" width="18" height="13" rx="3" fill=)" ORANGE R"(/><path d="M24 17v-4"/><path d="M15 13c1-10 17-10 18 0z" fill=)" BLUE "/>"},
    {PIC_CrossSection, "cross section", R"(<path d="M3 30l9-6h24l9 6" stroke-width="3.500"/><path d="M3 38c10-4 32-4 42 0" stroke=)" BLUE R"( stroke-dasharray="4 3"/><g stroke-width="2.500" fill=)" ORANGE R"(><circle cx="12" cy="24" r="3.500"/><circle cx="36" cy="24" r="3.500"/></g>)"},
    {PIC_KeyIn, "key in", R"(<rect x="3" y="12" width="42" height="26" rx="4" fill=)" PALE R"(/><path d="M10 20h2m6 0h2m6 0h2m6 0h2M10 27h2m6 0h2m6 0h2m6 0h2M14 33h20" stroke-width="3"/><circle cx="38" cy="10" r="6" fill=)" ORANGE "/>"},
    {PIC_KeyInPolyline, "key in polyline", R"(<path d="M5 40l10-22 14 10L43 8" stroke-width="3.500" stroke=)" BLUE R"(/><g stroke-width="2.500" fill=)" ORANGE R"(><circle cx="5" cy="40" r="3.500"/><circle cx="15" cy="18" r="3.500"/><circle cx="29" cy="28" r="3.500"/><circle cx="43" cy="8" r="3.500"/></g>)"},
};
// clang-format on

struct AddedPictureC {
    // The key of an added picture; AddPicture compares it exactly, with case.
    std::string strName;
    // A whole SVG document, unlike the body of a stock row: it is given back as it came, without
    // the frame.
    std::string strSvg;
};

// The first added picture gets this number and the next ones follow. Stock ids have to lie outside
// that run, because the table is asked first and would hide an added picture.
constexpr int FIRST_ADDED = PIC_None + 1;

// Positions in this list are ids already given out, so entries must not be removed or moved. The
// list is made on first use, so that a picture can be added while other static objects are still
// being set up.
std::vector<AddedPictureC>& AddedPictures()
{
    static std::vector<AddedPictureC> s_oPictures;
    return s_oPictures;
}

// Gives a pointer into the constant table, which stays valid, or null for an id that is not a
// stock one.
const StockPictureC* FindStock(PictureT ePicture)
{
    const auto* poFound = std::ranges::find(STOCK, ePicture, &StockPictureC::ePicture);
    return poFound == std::end(STOCK) ? nullptr : poFound;
}

// Returns a copy, since a later AddPicture may move the entries of the vector. An id that was not
// given out yields empty strings.
AddedPictureC GetAdded(PictureT ePicture)
{
    // The cast lets one comparison check both ends: PIC_None gives -1, which turns into a huge
    // index and fails like one past the end.
    const auto nIndex = static_cast<std::size_t>(ePicture - FIRST_ADDED);
    return nIndex < AddedPictures().size() ? AddedPictures()[nIndex] : AddedPictureC{};
}

} // namespace

// Gives the id for a name and adds the picture if the name is new. The first two names get
// PIC_None + 1 and PIC_None + 2; the first name once more gives PIC_None + 1 again and keeps its
// earlier drawing, even if strSvg differs.
PictureT AddPicture(std::string_view strName, std::string_view strSvg)
{
    auto& oPictures = AddedPictures();
    // For a new name the search stops at the end, so this is the old size and at the same time the
    // index of the entry added below.
    const auto nIndex = std::ranges::find(oPictures, strName, &AddedPictureC::strName) - oPictures.begin();
    if (nIndex == std::ssize(oPictures))
        oPictures.push_back({std::string(strName), std::string(strSvg)});
    return static_cast<PictureT>(FIRST_ADDED + nIndex);
}

std::string GetPictureSvg(PictureT ePicture)
{
    if (const StockPictureC* poStock = FindStock(ePicture))
        return std::string(SVG_BEGIN).append(poStock->szBody).append(SVG_END);
    // Neither PIC_None nor an unknown id is an error here; both give an empty string.
    return GetAdded(ePicture).strSvg;
}

std::string GetPictureName(PictureT ePicture)
{
    const StockPictureC* poStock = FindStock(ePicture);
    // The literal becomes a std::string here, so the caller owns the result in both cases; an
    // unknown id gives an empty name.
    return poStock ? poStock->szName : GetAdded(ePicture).strName;
}

} // namespace RSC
