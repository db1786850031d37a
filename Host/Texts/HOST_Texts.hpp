/*
 * Holds the wording that the host shows, as compile-time constants that the other sources convert
 * or format where they need them. Texts with placeholders go through UTL::Format, so the kind and
 * order of their placeholders must agree with the arguments at each call. Titles reach the screen
 * through the rows of the application table, and fault names through FAULTS, so their order on the
 * screen is decided there. V_FIX_STATES is the exception: it is read by index, and its order is
 * part of its meaning.
 */
#pragma once

#include "UTL_Text.hpp"

namespace HOST {

constexpr UTL::TextC TT_HOME{"Fieldstake"};
// The four group names are handed to AddGroup, which attaches them to each item of the group.
constexpr UTL::TextC L_GROUP_JOB{"Job"};
constexpr UTL::TextC L_GROUP_SURVEY{"Survey"};
constexpr UTL::TextC L_GROUP_STAKEOUT{"Stake"};
constexpr UTL::TextC L_GROUP_EXCHANGE{"Transfer"};
constexpr UTL::TextC K_OPEN{"Open"};
// The two labels of one key. Each names the sensor that pressing it would activate.
constexpr UTL::TextC K_USE_GNSS{"Use GNSS"};
constexpr UTL::TextC K_USE_TPS{"Use total station"};
constexpr UTL::TextC K_EXIT{"Exit"};
// Asked by CanClose, where a refusal keeps the home menu open.
constexpr UTL::TextC M_EXIT{"Close Fieldstake?"};

// The applications' titles in the home menu.
constexpr UTL::TextC T_KEY_IN{"Key in"};
constexpr UTL::TextC T_KEY_IN_POLYLINE{"Key in polyline"};
constexpr UTL::TextC T_HIDDEN_POINT{"Hidden point"};
constexpr UTL::TextC T_MACHINE_GUIDANCE{"Machine guidance"};
constexpr UTL::TextC T_GNSS_AND_TPS{"GNSS and total station"};
constexpr UTL::TextC T_VOLUMES{"Volumes"};
constexpr UTL::TextC T_STAKE_POINTS{"Stake points"};
constexpr UTL::TextC T_STAKE_DTM{"Stake DTM"};
constexpr UTL::TextC T_POINTS_AND_DTM{"Points + DTM"};
constexpr UTL::TextC T_STAKE_ROAD{"Stake road"};
constexpr UTL::TextC T_CHECK_ROAD{"Check road"};
constexpr UTL::TextC T_IMPORT_ROAD{"Import road"};
constexpr UTL::TextC T_IMPORT_DTM{"Import DTM"};
constexpr UTL::TextC T_IMPORT_LANDXML{"Import LandXML"};
constexpr UTL::TextC T_EXPORT_LANDXML{"Export LandXML"};
constexpr UTL::TextC T_EXPORT_ASCII{"Export ASCII"};
constexpr UTL::TextC T_EXPORT_CUSTOM{"Export custom"};
// Shared by the two rows of 10011, one for each sensor, as are several titles below; a change of
// wording shows with both.
constexpr UTL::TextC T_MEASURE_TO_LINE{"Measure to line"};
constexpr UTL::TextC T_STAKE_TO_LINE{"Stake to line"};
constexpr UTL::TextC T_REFERENCE_PLANE{"Reference plane"};
constexpr UTL::TextC T_STAKE_RAIL{"Stake track"};
constexpr UTL::TextC T_CHECK_RAIL{"Check track"};
constexpr UTL::TextC T_STAKE_TUNNEL{"Stake tunnel"};
constexpr UTL::TextC T_CHECK_TUNNEL{"Check tunnel"};
constexpr UTL::TextC T_SETS_OF_ANGLES{"Sets of angles"};
constexpr UTL::TextC T_ALIGNMENT_EDITOR{"Alignment editor"};
constexpr UTL::TextC T_COMBINED_OPERATION{"Total station + GNSS"};
constexpr UTL::TextC T_CROSS_SECTIONS{"Cross sections"};

// The one menu entry that the host adds itself, in the job group.
constexpr UTL::TextC L_UNITS{"Units"};

// Takes the number as an integer: 99 gives "There is no application 99."
constexpr UTL::TextC M_NO_SUCH_APPLICATION{"There is no application %d."};
// This and the next text take the application's title, so titles have to read well at the start of
// a sentence.
constexpr UTL::TextC M_NEEDS_TPS{"%s works with the total station only."};
constexpr UTL::TextC M_NEEDS_GNSS{"%s works with GNSS only."};
// Receives the full path of the file, so the message shows where the library was expected.
constexpr UTL::TextC M_LIBRARY_MISSING{"The library %s is missing."};
// Receives the library's name first and the loader's explanation from dlerror second. It serves
// both a library that does not load and one that lacks the wanted function.
constexpr UTL::TextC M_LIBRARY_UNUSABLE{"The library %s cannot be used: %s"};
// Shown as a status line when a switch of sensor from the window is refused.
constexpr UTL::TextC M_SENSOR_LOCKED{"The sensor cannot be changed on this screen."};

// The faults that the site panel offers.
constexpr UTL::TextC V_NO_FAULT{"No fault"};
// Paired with its fault in FAULTS; a new fault needs a text here and a row there.
constexpr UTL::TextC V_NO_PRISM{"No prism"};
constexpr UTL::TextC V_NO_FIX{"No GNSS fix"};
/// The receiver's fix in the header, by `SDI::ReceiverI::FixStateT`.
constexpr UTL::TextC V_FIX_STATES[] = {UTL::TextC("no fix"), UTL::TextC("code only"), UTL::TextC("RTK fixed")};
constexpr UTL::TextC V_CONVERSION_FAILS{"Conversion fails"};
constexpr UTL::TextC V_NO_HEIGHT{"No height"};
constexpr UTL::TextC V_MOTOR_BLOCKED{"Motor blocked"};
constexpr UTL::TextC V_SLOW_INSTRUMENT{"Slow instrument"};
constexpr UTL::TextC V_NO_DISTANCE{"No distance"};
// Given out after the home menu has started: on the error stream in a run of commands, as a
// warning on the screen in a window.
constexpr UTL::TextC M_ARCHIVE_DAMAGED{"The settings were damaged and have been set aside. Defaults apply."};

} // namespace HOST
