/*
 * Collects the texts that the conversion uses for its log and messages, as compile-time constants
 * with printf-style placeholders. The texts in the upper part carry ROAD_IMPORTER and a number
 * beside their wording, the others the wording alone. The placeholders fix the number, order and
 * type of the values that a caller has to pass, so a change of wording that moves one also affects
 * its callers.
 */
#pragma once

#include "CNV_Texts.hpp"

namespace CNV {

constexpr UTL::TextC LOG_INPUT_FILE{ROAD_IMPORTER, 95, "Reading file %s"};
constexpr UTL::TextC LOG_ALIGNMENT_READ{ROAD_IMPORTER, 96, "Stringline read: %s"};
constexpr UTL::TextC LOG_LAYER_READ{ROAD_IMPORTER, 97, "Layer read: %s"};
constexpr UTL::TextC LOG_SURFACE_READ{ROAD_IMPORTER, 98, "Cross section surface read: %s"};
constexpr UTL::TextC LOG_ELEMENT_COUNT{ROAD_IMPORTER, 99, "Stringlines read: %d"};
constexpr UTL::TextC LOG_SEGMENT_COUNT{ROAD_IMPORTER, 100, "Centreline elements read: %d"};
constexpr UTL::TextC LOG_SECTION_COUNT{ROAD_IMPORTER, 101, "Cross sections read: %d"};
constexpr UTL::TextC LOG_ALIGNMENT_WRITTEN{ROAD_IMPORTER, 102, "Converting stringline %s"};
constexpr UTL::TextC LOG_LAYER_WRITTEN{ROAD_IMPORTER, 103, "Converting layer %s"};
// The numbers have gaps (104 is followed by 106, then 113), so a text's place in the list does not
// give its number.
constexpr UTL::TextC LOG_BAD_DATA{ROAD_IMPORTER, 104, "The data near byte %d cannot be read."};
constexpr UTL::TextC LOG_ZERO_STEP{ROAD_IMPORTER, 106, "Two tangent points have the chainage %.3f."};
constexpr UTL::TextC LOG_NO_INTERSECTION{ROAD_IMPORTER, 113, "The tangents of a curve do not meet; it is left out."};
constexpr UTL::TextC LOG_BAD_SEGMENT_KIND{ROAD_IMPORTER, 115, "An element of kind %d cannot be converted."};
constexpr UTL::TextC LOG_BAD_ARC_STEP{ROAD_IMPORTER, 117, "The chainage runs backwards on the arc at %.3f."};
constexpr UTL::TextC LOG_SEGMENT_FAILED{ROAD_IMPORTER, 118, "The element that ends at chainage %.3f cannot be built."};
constexpr UTL::TextC LOG_NO_GEOMETRY{ROAD_IMPORTER, 120, "The stringline has no plan geometry and is left out."};
// Takes the name, then the chainage, then the difference. Both numbers print with three decimals,
// so a difference of 0.0004 shows as 0.000.
constexpr UTL::TextC LOG_LENGTH_DIFFERS{
    ROAD_IMPORTER, 121, "%s: the length of the element at chainage %.3f differs from its chainages by %.3f."};
constexpr UTL::TextC LOG_TOO_FEW_POINTS{ROAD_IMPORTER, 122,
                                        "The string %s has fewer than two different points; it is left out."};
// Both placeholders are strings, so swapped arguments still print: the long name goes first, the
// short one second.
constexpr UTL::TextC LOG_NAME_SHORTENED{ROAD_IMPORTER, 123, "The name %s is shortened to %s."};
constexpr UTL::TextC LOG_POINT_REPEATED{ROAD_IMPORTER, 124, "A repeated cross section point is left out."};
// The first value is the message itself; this text only adds the position to it.
constexpr UTL::TextC LOG_COPY_FAILED{ROAD_IMPORTER, 125, "%s (near byte %d)"};
// A plain %f prints six decimals, so 12.5 shows as 12.500000, where the other chainages here have
// three.
constexpr UTL::TextC M_KVI_LOG_ERR_CANT_READ_DESIGN_AT_CH_TOK{ROAD_IMPORTER, 143,
                                                              "The design cannot be read at chainage %f"};

// Begins with "Its", so it reads properly only after a text that names the record.
constexpr UTL::TextC M_BAD_CHAINAGE{"Its %s is not a number: \"%s\"."};

constexpr UTL::TextC LOG_CURVE_FAILED{"The vertical curve at chainage %.3f cannot be built; the grades meet there."};
constexpr UTL::TextC LOG_LATE_UNIT{
    "The unit of length follows the alignments: the file is read again, in that unit from its start."};
constexpr UTL::TextC LOG_SECOND_HORIZONTAL{
    "The alignment \"%s\" has a plan named %s, as an alignment before it has; it is left out."};
constexpr UTL::TextC LOG_SECOND_ALIGNMENT{"A second alignment is named %s; only the first is read."};
constexpr UTL::TextC LOG_CENTRELINE_CUT{"Line %d: \"%s\" is no record of a centreline. The centreline ends before it."};
constexpr UTL::TextC LOG_PROFILE_LINE_LEFT_OUT{"Line %d: \"%s\" is no record of a profile. Its PVI is left out."};
constexpr UTL::TextC LOG_NO_VERTEX{"Line %d: \"%s\" is no point of a cross section."};
// The value in front must be a whole sentence with its own full stop, as LOG_NO_VERTEX gives once
// it is filled in.
constexpr UTL::TextC LOG_LINE_PASSED_OVER{"%s No cross section lies at its chainage: the line is passed over."};
constexpr UTL::TextC M_NO_FORMAT{
    "No format line (001FORMAT) before the string %s gives its fields their widths, so its records cannot be read."};
constexpr UTL::TextC M_FIELD_WITHOUT_WIDTH{
    "The format %s gives field %d of the string %s no width, so its records cannot be read."};
constexpr UTL::TextC LOG_NO_PROFILE{"The file holds no profile."};
constexpr UTL::TextC LOG_SECOND_PROFILE{"The further profile %s is left out."};
constexpr UTL::TextC LOG_MISSING_LINE{"Layer %s names the stringline %s, which is not in the design."};
constexpr UTL::TextC LOG_VERTEX_NAMES_DIFFER{"The cross section at %.3f has %d points, but %d names."};
constexpr UTL::TextC LOG_SECTION_LEFT_OUT{"The cross section %s at %.3f lacks a centre point or a profile height."};
// A fragment without capital or full stop, to go inside another text. LOG_SECTION_AT_UNKNOWN is
// its counterpart without a chainage.
constexpr UTL::TextC LOG_SECTION_AT{"cross section at chainage %.3f"};
constexpr UTL::TextC LOG_SECTION_AT_UNKNOWN{"cross section"};
constexpr UTL::TextC LOG_SECTIONS_LEFT_OUT{
    "The cross sections of %s are left out: they are a further set, or lack a profile."};

} // namespace CNV
