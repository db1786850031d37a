/*
 * Holds short labels, keys, titles and values for common use, each pairing a number under
 * UTL::TextC::PLATFORM with English words. The headers for jobs, maps, points and settings include
 * this one, so a changed text here shows wherever they use it. The same English word can stand
 * under several numbers, so choose a constant by its use and not by its wording. All but the last
 * are fixed words; M_POINT_STORED_TOK needs a value.
 */
#pragma once

#include "GUI_Texts.hpp"

namespace QAF {

// The platform's texts that many applications share.
constexpr UTL::TextC K_ABORT_TOK{UTL::TextC::PLATFORM, 5528, "Abort"};
constexpr UTL::TextC K_ABOUT_TOK{UTL::TextC::PLATFORM, 6468, "About"};
constexpr UTL::TextC K_ALL_TOK{UTL::TextC::PLATFORM, 5728, "All"};
constexpr UTL::TextC K_CALC_TOK{UTL::TextC::PLATFORM, 4791, "Compute"};
constexpr UTL::TextC K_CLEAR_TOK{UTL::TextC::PLATFORM, 5590, "Clear"};
constexpr UTL::TextC K_COORD_SYS_TOK{UTL::TextC::PLATFORM, 6423, "Coord sys"};
constexpr UTL::TextC K_DEFAULT_TOK{UTL::TextC::PLATFORM, 5591, "Default"};
constexpr UTL::TextC K_DELETE_TOK{UTL::TextC::PLATFORM, 5648, "Delete"};
constexpr UTL::TextC K_EDIT_TOK{UTL::TextC::PLATFORM, 5539, "Edit"};
constexpr UTL::TextC K_EDIT_MASK_TOK{UTL::TextC::PLATFORM, 6744, "Edit mask"};
constexpr UTL::TextC K_FILT_TOK{UTL::TextC::PLATFORM, 5623, "Filter"};
constexpr UTL::TextC K_INDIVIDUAL_ID_TOK{UTL::TextC::PLATFORM, 5732, "Individual ID"};
constexpr UTL::TextC K_NEW_TOK{UTL::TextC::PLATFORM, 5538, "New"};
// Reads like P_NONE_TOK but has a number of its own, 5218 against 5544, so the two should not be
// merged.
constexpr UTL::TextC K_NONE_TOK{UTL::TextC::PLATFORM, 5218, "None"};
constexpr UTL::TextC K_REMOV_TOK{UTL::TextC::PLATFORM, 5108, "Remove"};
constexpr UTL::TextC K_RUNNING_ID_TOK{UTL::TextC::PLATFORM, 5733, "Running ID"};
// Has the number and the words of K_STORE_OCCUPATION, while K_STORE_MEASUREMENT reads the same
// under 5730.
constexpr UTL::TextC K_STORE_TOK{UTL::TextC::PLATFORM, 5645, "Store"};
constexpr UTL::TextC K_USE_TOK{UTL::TextC::PLATFORM, 6701, "Use"};

// A separate entry from P_DATE_TOK, although both read "Date"; "Use" just below likewise has a
// different number from K_USE_TOK.
constexpr UTL::TextC P_COL_DATE_TOK{UTL::TextC::PLATFORM, 4057, "Date"};
constexpr UTL::TextC P_COL_USE_TOK{UTL::TextC::PLATFORM, 7264, "Use"};
constexpr UTL::TextC P_COORD_SYSTEM_TOK{UTL::TextC::PLATFORM, 6424, "Coordinate system"};
constexpr UTL::TextC P_CREATOR_TOK{UTL::TextC::PLATFORM, 6567, "Creator"};
constexpr UTL::TextC P_DATE_TOK{UTL::TextC::PLATFORM, 5567, "Date"};
constexpr UTL::TextC P_DESCRIPTION_TOK{UTL::TextC::PLATFORM, 6566, "Description"};
constexpr UTL::TextC P_DEVICE_TOK{UTL::TextC::PLATFORM, 6518, "Device"};
// SurveyTexts has the same words as P_QUALITY_3D without a number, so a new wording has to be made
// in both places to stay alike.
constexpr UTL::TextC P_DM_3D_CQ_TOK{UTL::TextC::PLATFORM, 5700, "3D quality"};
constexpr UTL::TextC P_DM_CLASS_TOK{UTL::TextC::PLATFORM, 5626, "Class"};
constexpr UTL::TextC P_EASTING_TOK{UTL::TextC::PLATFORM, 5631, "Easting"};
constexpr UTL::TextC P_HEIGHT_TOK{UTL::TextC::PLATFORM, 5718, "Height"};
constexpr UTL::TextC P_JOB_TOK{UTL::TextC::PLATFORM, 6422, "Job"};
constexpr UTL::TextC P_NAME_TOK{UTL::TextC::PLATFORM, 5044, "Name"};
constexpr UTL::TextC P_NONE_TOK{UTL::TextC::PLATFORM, 5544, "None"};
constexpr UTL::TextC P_NORTHING_TOK{UTL::TextC::PLATFORM, 5630, "Northing"};
constexpr UTL::TextC P_POINT_CODE_TOK{UTL::TextC::PLATFORM, 6038, "Code"};
constexpr UTL::TextC P_POINT_ID_TOK{UTL::TextC::PLATFORM, 6026, "Point ID"};
constexpr UTL::TextC P_SIZE_TOK{UTL::TextC::PLATFORM, 6555, "Size"};
constexpr UTL::TextC P_TIME_TOK{UTL::TextC::PLATFORM, 5562, "Time"};

constexpr UTL::TextC T_SELECT_POINT_TOK{UTL::TextC::PLATFORM, 4961, "Select point"};
// The third "Code" among these headers: P_POINT_CODE_TOK has the number 6038, and
// SurveyTexts::P_CODE has none.
constexpr UTL::TextC TT_CODE_TOK{UTL::TextC::PLATFORM, 6450, "Code"};
constexpr UTL::TextC TT_LOG_TOK{UTL::TextC::PLATFORM, 6470, "Log"};
constexpr UTL::TextC TT_MAP_TOK{UTL::TextC::PLATFORM, 4058, "Map"};

constexpr UTL::TextC V_LINE_SPACE_FULL_TOK{UTL::TextC::PLATFORM, 5618, "Empty line"};
// Describes a gap half as high as the one above; both are choices of spacing and not texts to
// print in the gap.
constexpr UTL::TextC V_LINE_SPACE_HALF_TOK{UTL::TextC::PLATFORM, 5617, "Half empty line"};
constexpr UTL::TextC V_NO_TOK{UTL::TextC::PLATFORM, 5588, "No"};
// Names the geodetic system in which GNSS gives its positions, as opposed to the grid coordinates
// of a job.
constexpr UTL::TextC V_WGS84_TOK{UTL::TextC::PLATFORM, 6128, "WGS 1984"};
constexpr UTL::TextC V_YES_TOK{UTL::TextC::PLATFORM, 5587, "Yes"};

// Takes the point's ID as text, so IDs with letters work too: "A12" gives "Point A12 stored."
constexpr UTL::TextC M_POINT_STORED_TOK{UTL::TextC::PLATFORM, 7649, "Point %s stored."};

} // namespace QAF
