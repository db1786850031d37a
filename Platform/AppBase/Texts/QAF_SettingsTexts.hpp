/*
 * Holds the texts for settings pages: units, display, sound, the log file and display masks. The
 * messages about settings that were reset or not stored stand beside the labels. SayResetSettings
 * fills M_SETTINGS_RESET at an application's start; the unit names are plain labels and convert
 * nothing themselves.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace QAF {

constexpr UTL::TextC T_CONFIGURATION{"Settings"};
// These settings last as long as the application, whereas those of M_DISPLAY_NOT_STORED concern
// the whole controller and last until the program is closed.
constexpr UTL::TextC M_SETTINGS_NOT_STORED{"The settings could not be saved. They hold until the application ends."};
// The placeholder takes a list already joined with commas: "Units" and "Sound" give "(Units,
// Sound)". SayResetSettings shows nothing when the list is empty, so the brackets are never empty
// there.
constexpr UTL::TextC M_SETTINGS_RESET{
    "The stored settings hold values that cannot be used (%s): these settings are back "
    "at their defaults."};

// The units, display and sound settings of the whole controller.
constexpr UTL::TextC TT_DISPLAY_AUDIO_TEXT{"Units, display and sound"};
constexpr UTL::TextC TT_UNITS{"Units"};
constexpr UTL::TextC TT_DISPLAY{"Display"};
constexpr UTL::TextC P_DISTANCE_UNIT{"Distance"};
constexpr UTL::TextC P_DISTANCE_DECIMALS{"Distance decimals"};
constexpr UTL::TextC P_ANGLE_UNIT{"Angle"};
constexpr UTL::TextC P_ANGLE_DECIMALS{"Angle decimals"};
constexpr UTL::TextC P_GRADE_UNIT{"Slope"};
constexpr UTL::TextC P_TEMPERATURE_UNIT{"Temperature"};
constexpr UTL::TextC P_PRESSURE_UNIT{"Pressure"};
constexpr UTL::TextC P_COORDINATE_ORDER{"Coordinate order"};
constexpr UTL::TextC P_REVERSE_EASTING{"Reverse the sign of eastings"};
constexpr UTL::TextC P_REVERSE_NORTHING{"Reverse the sign of northings"};
constexpr UTL::TextC V_METRE{"Metre"};
constexpr UTL::TextC V_INTERNATIONAL_FOOT{"International foot"};
constexpr UTL::TextC V_INTERNATIONAL_FOOT_INCH{"International foot, inch"};
// The US foot is 1200/3937 m and the international foot 0.3048 m. They differ by two parts in a
// million, which is nothing in a distance but about 2 feet in a coordinate of 1,000,000 feet, so
// the two labels must stay distinct.
constexpr UTL::TextC V_US_FOOT{"US foot"};
constexpr UTL::TextC V_US_FOOT_INCH{"US foot, inch"};
constexpr UTL::TextC V_KILOMETRE{"Kilometre"};
constexpr UTL::TextC V_US_MILE{"US mile"};
constexpr UTL::TextC V_GON{"Gon"};
constexpr UTL::TextC V_DMS{"Degrees, minutes, seconds"};
// The same angle reads 12.5 here and 12° 30' 00" in degrees, minutes and seconds; in gon, with 400
// to the circle, it is 13.8889.
constexpr UTL::TextC V_DECIMAL_DEGREES{"Decimal degrees"};
constexpr UTL::TextC V_MIL{"Mil"};
// The same slope in the four forms: a rise of 1 over 2 is 2:1 as h:v, 1:2 as v:h, 50 per cent, and
// an elevation angle of 26.565°. Mixing up the first two turns a slope into its reciprocal.
constexpr UTL::TextC V_HORIZONTAL_TO_VERTICAL{"h:v"};
constexpr UTL::TextC V_VERTICAL_TO_HORIZONTAL{"v:h"};
constexpr UTL::TextC V_PER_CENT{"Per cent"};
constexpr UTL::TextC V_ELEVATION_ANGLE{"Elevation angle"};
constexpr UTL::TextC V_CELSIUS{"Celsius"};
constexpr UTL::TextC V_FAHRENHEIT{"Fahrenheit"};
constexpr UTL::TextC V_MILLIBAR{"mbar"};
constexpr UTL::TextC V_MM_MERCURY{"mmHg"};
constexpr UTL::TextC V_INCH_MERCURY{"inHg"};
constexpr UTL::TextC V_HECTOPASCAL{"hPa"};
constexpr UTL::TextC V_EASTING_NORTHING{"Easting, northing"};
constexpr UTL::TextC V_NORTHING_EASTING{"Northing, easting"};
constexpr UTL::TextC M_DISPLAY_NOT_STORED{"The settings could not be stored. They last until Fieldstake is closed."};

constexpr UTL::TextC TT_SOUND{"Sound"};
constexpr UTL::TextC P_SOUNDS{"Sounds"};

constexpr UTL::TextC P_WRITE_LOG{"Write log file"};
constexpr UTL::TextC P_LOG_FILE{"Log file"};
constexpr UTL::TextC P_LOG_FORMAT{"Format file"};
constexpr UTL::TextC V_STANDARD_FORMAT{"Standard"};
constexpr UTL::TextC M_LOG_NOT_WRITTEN{"The log file %s could not be written."};

constexpr UTL::TextC T_EDIT_MASK{"Edit display mask"};
constexpr UTL::TextC P_DISPLAY_MASK{"Display mask"};
constexpr UTL::TextC M_CHOOSE_MASK_TO_EDIT{"Choose a display mask to edit."};
constexpr UTL::TextC P_MASK_LINE{"Line %d"};
// Mask names have at most six characters.
constexpr UTL::TextC V_MASK_SURVEY{"Survey"};
// Shortened because "Coordinates" with its eleven letters would break the limit; "Survey" just
// fills it.
constexpr UTL::TextC V_MASK_COORDINATES{"Coords"};
constexpr UTL::TextC V_MASK_CODE{"Code"};
constexpr UTL::TextC V_MASK_OWN{"Own"};

} // namespace QAF
