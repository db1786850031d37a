/*
 * Holds the words of the map: commands on a place, a point or the selection, then keys, settings
 * and the lines by which the console describes a view. The commands stand directly in QAF and
 * carry platform numbers, while the texts in MapTexts have English words alone. P_HEIGHT exists
 * both there and in SurveyTexts with different words, so code that opens both namespaces has to
 * qualify it.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace QAF {

constexpr UTL::TextC CM_CREATE_POINT_HERE_TOK{UTL::TextC::PLATFORM, 10029, "Create point here"};
constexpr UTL::TextC CM_TURN_TO_HERE_TOK{UTL::TextC::PLATFORM, 10030, "Turn to here"};
constexpr UTL::TextC CM_TURN_TO_POINT_TOK{UTL::TextC::PLATFORM, 10032, "Turn to point"};
constexpr UTL::TextC CM_EDIT_POINT_TOK{UTL::TextC::PLATFORM, 10039, "Edit point"};
constexpr UTL::TextC CM_DELETE_POINT_TOK{UTL::TextC::PLATFORM, 10040, "Delete point"};
constexpr UTL::TextC CM_CLEAR_SELECTED_OBJECTS_TOK{UTL::TextC::PLATFORM, 10041, "Clear selection"};
// Its name differs by one letter from the constant above, but the text does not mean the same:
// that one empties the whole selection, this one takes a single object out of it.
constexpr UTL::TextC CM_CLEAR_SELECTED_OBJECT_TOK{UTL::TextC::PLATFORM, 10047, "Deselect"};

namespace MapTexts {

constexpr UTL::TextC K_FIT{"Fit"};
constexpr UTL::TextC K_ZOOM_IN{"Zoom in"};
constexpr UTL::TextC K_ZOOM_OUT{"Zoom out"};
constexpr UTL::TextC K_SELECT_ALL{"Select all"};
constexpr UTL::TextC K_CENTRE{"Centre"};
constexpr UTL::TextC K_MENU{"Menu"};
constexpr UTL::TextC K_PREVIOUS{"Previous"};
constexpr UTL::TextC K_NEXT{"Next"};
constexpr UTL::TextC K_SWITCH_VIEW{"Switch view"};
constexpr UTL::TextC K_SETTINGS{"Map setup"};

constexpr UTL::TextC TT_SETTINGS{"Map setup"};
constexpr UTL::TextC P_SHOW_NAMES{"Show names on the map"};
constexpr UTL::TextC P_SHOW_CODES{"Show point codes"};
constexpr UTL::TextC P_SHOW_HEIGHTS{"Show point heights"};
constexpr UTL::TextC P_ALL_LAYERS{"Use all road layers"};

constexpr UTL::TextC V_NORTH{"N"};
// Prints at most three significant digits without trailing zeros: 2.5 gives "Heights × 2.5" and
// 12.34 gives "Heights × 12.3". From 1000 on, this format changes to an exponent, as in "1e+03".
constexpr UTL::TextC V_EXAGGERATION{"Heights × %.3g"};

// What the console says of a map.
constexpr UTL::TextC P_VIEW{"Map view"};
constexpr UTL::TextC V_PLAN{"Plan"};
constexpr UTL::TextC V_SECTION{"Section"};
constexpr UTL::TextC P_CENTRE{"Map centre"};
constexpr UTL::TextC P_WIDTH{"Map width"};
constexpr UTL::TextC P_STRETCHED{"Heights stretched"};
constexpr UTL::TextC P_POINTS{"Points in view"};
constexpr UTL::TextC P_LINES{"Lines in view"};
constexpr UTL::TextC P_SELECTED{"Selected"};
constexpr UTL::TextC V_SELECTED_COUNT{"%d items"};
constexpr UTL::TextC V_TARGET{"Target"};

constexpr UTL::TextC TT_JOB_MAP{"Map of %s"};
constexpr UTL::TextC P_POINT{"Point"};
// One letter for each coordinate, where SurveyTexts spells out the words for its wider lines.
constexpr UTL::TextC P_EAST{"E"};
constexpr UTL::TextC P_NORTH{"N"};
constexpr UTL::TextC P_HEIGHT{"H"};

constexpr UTL::TextC M_CANNOT_TURN{"The instrument cannot turn to this place."};

} // namespace MapTexts

} // namespace QAF
