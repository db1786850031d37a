/*
 * Holds the texts for lists of points, lines and areas, for editing a point and its mean, and for
 * sorting and filtering. The words stand in the code without a platform number; the numbered ones
 * for common labels come in with QAF_Texts.hpp. Counts are whole numbers and names are text, and
 * each text takes them in the order of its placeholders.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace QAF {

constexpr UTL::TextC T_POINTS{"Points"};
constexpr UTL::TextC T_JOB_POINTS{"Points of %s"};
constexpr UTL::TextC T_NEW_POINT{"New point"};
constexpr UTL::TextC T_EDIT_POINT{"Edit point"};
constexpr UTL::TextC T_POINT_FILTER{"Point filter"};
constexpr UTL::TextC TT_COORDINATES{"Coordinates"};
constexpr UTL::TextC TT_MEAN{"Mean"};
constexpr UTL::TextC K_MEASURE_POINT{"Measure"};
constexpr UTL::TextC P_LINE_ID{"Line"};
constexpr UTL::TextC T_DATA_MANAGEMENT{"Job data"};
constexpr UTL::TextC T_LINES{"Lines"};
constexpr UTL::TextC T_AREAS{"Areas"};
constexpr UTL::TextC P_AREA_ID{"Area"};
constexpr UTL::TextC P_LINE_LENGTH{"Length"};
constexpr UTL::TextC P_AREA_SIZE{"Size"};
constexpr UTL::TextC I_LINE_COUNT{"Lines: %d"};
constexpr UTL::TextC I_AREA_COUNT{"Areas: %d"};
constexpr UTL::TextC M_NO_LINE_LISTED{"The list has no line to choose."};
constexpr UTL::TextC M_NO_AREA_LISTED{"The list has no area to choose."};

constexpr UTL::TextC P_POINT_INFORMATION{"Information"};
// The Δ lies outside ASCII, so the file has to be saved and compiled in an encoding that keeps it,
// or the label prints wrongly.
constexpr UTL::TextC P_DELTA_POSITION{"ΔPosition"};
constexpr UTL::TextC P_DELTA_HEIGHT{"ΔHeight"};
constexpr UTL::TextC P_AVERAGE_LIMITS{"Limits"};
constexpr UTL::TextC V_LIMITS_KEPT{"OK"};
constexpr UTL::TextC V_LIMITS_EXCEEDED{"Exceeded"};
constexpr UTL::TextC I_POINT_COUNT{"Points: %d"};
constexpr UTL::TextC I_FILTERED_POINT_COUNT{"Points that pass the filter: %d"};
// Takes the measurements used and then all there are: 2 and 3 give "Mean of 2 of 3 measurements".
// Both are integers, so the compiler cannot notice a swap.
constexpr UTL::TextC I_AVERAGE_OF{"Mean of %d of %d measurements"};
constexpr UTL::TextC M_NO_POINT_LISTED{"The list has no point to choose."};
// Easting 500 with northing 200 is enough, and so is height 45 alone, but easting 500 alone is
// not: half a position places nothing.
constexpr UTL::TextC M_NO_COORDINATES{"A point needs both easting and northing, or a height alone."};
constexpr UTL::TextC M_ASK_DELETE_AVERAGE{"Delete \"%s\" with its %d measurements?"};
// A mean of no values does not exist, so the last measurement in use cannot be taken out; another
// has to be put in first.
constexpr UTL::TextC M_LAST_USED_MEASUREMENT{"At least one measurement must stay in the mean."};

constexpr UTL::TextC V_CLASS_CONTROL{"Control"};
constexpr UTL::TextC V_CLASS_ADJUSTED{"Adjusted"};
constexpr UTL::TextC V_CLASS_REFERENCE{"Reference"};
constexpr UTL::TextC V_CLASS_AVERAGED{"Averaged"};
constexpr UTL::TextC V_CLASS_MEASURED{"Measured"};
constexpr UTL::TextC V_CLASS_NAVIGATED{"Navigated"};
constexpr UTL::TextC V_CLASS_ESTIMATED{"Estimated"};
// Angles without a distance give a direction from the station but no position.
constexpr UTL::TextC V_CLASS_ANGLES_ONLY{"Angles only"};

constexpr UTL::TextC P_SORT_BY{"Sort by"};
constexpr UTL::TextC P_FILTER_BY{"Filter by"};
constexpr UTL::TextC P_FIRST_ID{"First ID"};
constexpr UTL::TextC P_LAST_ID{"Last ID"};
// In the usual meaning of these signs, * stands for any run of characters and ? for exactly one:
// "A1*" finds "A1" and "A12", "A1?" finds only the second.
constexpr UTL::TextC P_ID_MASK{"ID with * and ?"};
constexpr UTL::TextC P_FIRST_DAY{"From date"};
constexpr UTL::TextC P_LAST_DAY{"To date"};
constexpr UTL::TextC P_FILTER_INSTRUMENT{"Instrument"};
constexpr UTL::TextC P_CODE_MASK{"Code with * and ?"};
constexpr UTL::TextC P_CENTRE_POINT{"Centre point"};
constexpr UTL::TextC P_FILTER_RADIUS{"Radius"};
constexpr UTL::TextC V_OLDEST_FIRST{"Oldest first"};
constexpr UTL::TextC V_NEWEST_FIRST{"Newest first"};
constexpr UTL::TextC V_ID_ASCENDING{"Point ID, ascending"};
constexpr UTL::TextC V_ID_DESCENDING{"Point ID, descending"};
constexpr UTL::TextC V_FILTER_HIGHEST_CLASS{"Highest class"};
constexpr UTL::TextC V_FILTER_ALL{"No filter"};
constexpr UTL::TextC V_FILTER_ID_RANGE{"Range of IDs"};
constexpr UTL::TextC V_FILTER_ID_MASK{"ID pattern"};
// Names the kind of filter, while P_FILTER_RADIUS labels the length that goes with it; the two
// constants differ only in their first letter.
constexpr UTL::TextC V_FILTER_RADIUS{"Radius from point"};
constexpr UTL::TextC V_FILTER_TPS{"Total station"};
constexpr UTL::TextC V_FILTER_GNSS{"GNSS"};
// Covers two cases, a point that does not exist and one without a position. A point with a height
// alone, which M_NO_COORDINATES allows, cannot be the centre of a circle.
constexpr UTL::TextC M_NO_CENTRE_POINT{"The job has no point \"%s\" with a position."};

} // namespace QAF
