/*
 * Holds the words of the survey work, in a namespace of its own: measured values, codes, total
 * station, GNSS, station setup, instrument failures and instrument settings. The texts have
 * English words alone, without platform numbers. Messages fall into reasons why nothing was
 * stored, questions to the user and reports of success, and each reason has its own text so that
 * the user learns what to do next. Some messages quote a key by its label, and the reflector names
 * also go into job data, so those words are more than decoration.
 */
#pragma once

#include "UTL_Text.hpp"

namespace QAF::SurveyTexts {

// Lines on a survey model.
constexpr UTL::TextC P_POINT_ID{"Point ID"};
constexpr UTL::TextC P_QUALITY_3D{"3D quality"};
constexpr UTL::TextC P_ANTENNA_HEIGHT{"Antenna height"};
constexpr UTL::TextC P_REFLECTOR_HEIGHT{"Reflector height"};
constexpr UTL::TextC P_REFLECTOR{"Reflector"};
// The reflectors. A job stores the name as it stands here.
constexpr UTL::TextC V_ROUND_PRISM{"Round prism"};
// Because the name is stored, rewording it leaves existing jobs with a name that no longer equals
// this constant. The degree sign is part of that name and lies outside ASCII, so the file's
// encoding matters too.
constexpr UTL::TextC V_ALL_ROUND_PRISM{"360° prism"};
constexpr UTL::TextC V_MINI_PRISM{"Mini prism"};
constexpr UTL::TextC V_REFLECTIVE_TAPE{"Reflective tape"};
// Stands beside V as the horizontal direction of a total station; it is an angle, not a frequency.
constexpr UTL::TextC P_HZ{"Hz"};
constexpr UTL::TextC P_V{"V"};
constexpr UTL::TextC P_SLOPE_DISTANCE{"Slope distance"};
constexpr UTL::TextC P_HORIZONTAL_DISTANCE{"Horizontal distance"};
constexpr UTL::TextC P_HEIGHT_DIFFERENCE{"Height above station"};
constexpr UTL::TextC P_EASTING{"Easting"};
constexpr UTL::TextC P_NORTHING{"Northing"};
constexpr UTL::TextC P_HEIGHT{"Height"};
constexpr UTL::TextC P_CODE{"Code"};
constexpr UTL::TextC T_RECORD_FREE_CODE{"Record a free code"};
constexpr UTL::TextC T_FREE_CODE_WITH_POINT{"Free code for the next point"};
constexpr UTL::TextC I_FREE_CODE_RECORDED{"Free code %s recorded."};
// This code waits for a point that is still to come, whereas I_FREE_CODE_RECORDED reports one that
// is already recorded on its own.
constexpr UTL::TextC I_FREE_CODE_WITH_POINT{"Free code %s goes with the next point."};
constexpr UTL::TextC P_FREE_CODE{"Free code"};
constexpr UTL::TextC P_CODE_DESCRIPTION{"Description"};
constexpr UTL::TextC P_ATTRIBUTE{"Attribute %d"};

// Codes.
constexpr UTL::TextC T_CODES{"Codes"};
constexpr UTL::TextC T_NEW_CODE{"New code"};
constexpr UTL::TextC K_NEW_CODE{"New"};
// Attributes have no place of their own in the data, so the user has to choose a code for them or
// give them up.
constexpr UTL::TextC M_ATTRIBUTES_NEED_CODE{"Attributes are stored with a code. Choose a code or clear them."};
// Takes the point, the code it has and the code of the new measurement: 101, TREE and POLE give
// "Point 101 already has the code TREE. Store this measurement with the code POLE?" Swapping the
// codes would ask for the opposite.
constexpr UTL::TextC M_CODE_MISMATCH{"Point %s already has the code %s. Store this measurement with the code %s?"};

// The survey screens.
constexpr UTL::TextC T_SURVEY{"Survey"};
constexpr UTL::TextC T_SURVEY_PAGE{"Survey"};
constexpr UTL::TextC T_COORDINATES_PAGE{"Coordinates"};
constexpr UTL::TextC T_CODE_PAGE{"Code"};
constexpr UTL::TextC T_MAP_PAGE{"Map"};
constexpr UTL::TextC K_INITIALISE{"Initialise"};
// Has the same words as M_POINT_STORED_TOK, which carries a platform number; a change to one does
// not reach the other.
constexpr UTL::TextC M_POINT_STORED{"Point %s stored."};

// Why nothing was measured or stored.
constexpr UTL::TextC M_NO_JOB{"There is no measurement job. Choose or create one first."};
constexpr UTL::TextC M_NO_INSTRUMENT{"The total station does not answer."};
constexpr UTL::TextC M_NO_DISTANCE{"There is no distance to store. Measure a distance first."};
constexpr UTL::TextC M_NO_PRISM{"No prism found. Check that the line of sight is clear, and measure again."};
// Differs from M_NO_PRISM: there the prism was not found, here the beam does not come back, so the
// advice to clear the line of sight and repeat is given only there.
constexpr UTL::TextC M_NO_SIGNAL{"The beam is not reflected, so no distance could be measured."};
constexpr UTL::TextC M_MOTOR_FAILED{"The telescope could not be turned."};
constexpr UTL::TextC M_INSTRUMENT_ERROR{"The measurement failed: the instrument reports error %d."};
constexpr UTL::TextC M_NO_FIX{"There is no GNSS position. Wait until the receiver has a fix."};
// Here the receiver has a position and only the conversion fails, so waiting, as M_NO_FIX advises,
// would not help; the job's coordinate system is the place to look.
constexpr UTL::TextC M_NOT_CONVERTED{
    "The GNSS position cannot be converted to grid coordinates. Check the coordinate system of the job."};
constexpr UTL::TextC M_NOT_OCCUPIED{"There is no position to store. Measure the point first."};
constexpr UTL::TextC M_ASK_STORE{"The measured point has not been stored. Store it now?"};
constexpr UTL::TextC M_STOP_FIRST{"The receiver is occupying the point. Stop the occupation first."};

// Total station.
constexpr UTL::TextC T_AVERAGING_DISTANCE{"Averaging the distance"};
constexpr UTL::TextC P_DISTANCES_DONE{"Distances measured"};
constexpr UTL::TextC P_DISTANCES_WANTED{"Distances wanted"};
constexpr UTL::TextC P_MEAN_DISTANCE{"Mean slope distance"};
// A spread needs at least two distances; a single one has a mean but tells nothing about its
// scatter.
constexpr UTL::TextC P_STANDARD_DEVIATION{"Standard deviation"};
constexpr UTL::TextC T_TURNING{"Turning the telescope"};
constexpr UTL::TextC P_TARGET_HZ{"Turning to Hz"};
constexpr UTL::TextC P_TARGET_V{"Turning to V"};
constexpr UTL::TextC T_CHANGING_FACE{"Changing the face"};
constexpr UTL::TextC T_SEARCHING_PRISM{"Searching for the prism"};
constexpr UTL::TextC P_SEARCH_AREA{"Search"};
constexpr UTL::TextC V_SEARCH_WINDOW{"In the window"};
constexpr UTL::TextC V_SEARCH_ALL_ROUND{"All round"};
constexpr UTL::TextC P_SEARCH_CENTRE_HZ{"Window centre Hz"};
constexpr UTL::TextC P_SEARCH_CENTRE_V{"Window centre V"};

// GNSS.
// The correction link of the rover: a key that switches it.
constexpr UTL::TextC K_CONNECT{"RTK on"};
constexpr UTL::TextC K_DISCONNECT{"RTK off"};
constexpr UTL::TextC P_POSITIONS_TAKEN{"Positions taken"};
constexpr UTL::TextC T_INITIALISATION{"GNSS initialisation"};
constexpr UTL::TextC P_INITIALISE{"Initialise"};
constexpr UTL::TextC V_WHILE_MOVING{"While moving"};
constexpr UTL::TextC V_WHILE_STATIC{"While static"};
constexpr UTL::TextC V_ON_KNOWN_POINT{"On a known point"};
constexpr UTL::TextC P_KNOWN_POINT{"Known point"};
constexpr UTL::TextC M_INITIALISING{"Initialising..."};
constexpr UTL::TextC M_INITIALISED{"The receiver is initialised."};
/// Positions, seconds and the 3D quality of the worst of them, which the mean keeps.
constexpr UTL::TextC M_OCCUPYING{"Occupying: %d positions in %s s, 3D quality %s"};
constexpr UTL::TextC M_NOT_INITIALISED{
    "The initialisation failed. The receiver needs a fix and, for a known point, must stand on that point."};

// Setting up the station.
constexpr UTL::TextC T_STATION{"Set up station"};
constexpr UTL::TextC P_STATION_ID{"Station ID"};
constexpr UTL::TextC P_INSTRUMENT_HEIGHT{"Instrument height"};
// A known bearing is typed in, while a known backsight gives its bearing through coordinates: from
// a station at easting 1000, northing 1000 to a backsight at 1100, 1100 it is 45°, or 50 gon. Keep
// leaves the orientation as it is.
constexpr UTL::TextC P_ORIENTATION{"Orientation"};
constexpr UTL::TextC V_KEEP_ORIENTATION{"Keep"};
constexpr UTL::TextC V_KNOWN_BEARING{"Known bearing"};
constexpr UTL::TextC V_KNOWN_BACKSIGHT{"Known backsight"};
constexpr UTL::TextC P_BEARING{"Bearing to the pole"};
constexpr UTL::TextC P_BACKSIGHT_ID{"Backsight ID"};
constexpr UTL::TextC K_SET_STATION{"Set"};
// "Set" is the label of K_SET_STATION, here and in the next message; if the key is renamed, both
// have to follow.
constexpr UTL::TextC M_AIM_AT_BACKSIGHT{"Put the pole on the backsight, then press Set."};
constexpr UTL::TextC M_AIM_AT_BEARING{"Aim at the pole, type its bearing, then press Set."};
// The point has to have grid coordinates, so one that exists without them is reported in the same
// words.
constexpr UTL::TextC M_UNKNOWN_POINT{"There is no point %s with grid coordinates in the data or measurement job."};
// With equal eastings and northings both differences are 0, and no bearing can be computed from
// them.
constexpr UTL::TextC M_BACKSIGHT_ON_STATION{"The backsight lies on the station and gives no direction."};
// Takes the backsight and the difference with its unit. If the coordinates lie 30 m and 40 m
// apart, the distance should be 50 m; a measured 50.12 m differs by 0.12 m. It is a question, so
// the user may still go on.
constexpr UTL::TextC M_BACKSIGHT_MISFIT{
    "The distance measured to %s differs from its coordinates by %s. Set the station up all the same?"};
constexpr UTL::TextC M_STATION_SET{"Station %s is set up."};

// The screen of an instrument's failure.
constexpr UTL::TextC T_INSTRUMENT_ERROR{"Instrument error"};
constexpr UTL::TextC P_FAILURE{"Failure"};
constexpr UTL::TextC P_ERROR_CODE{"Error code"};
// The test aims at the present direction, so the telescope should end where it began. That is why
// V_MOTOR_TEST_IMPOSSIBLE names a missing direction as well as missing motors. The hint quotes the
// label of K_TEST_MOTORS.
constexpr UTL::TextC P_MOTOR_TEST_HINT{"Test motors turns the telescope to where it points now."};
constexpr UTL::TextC P_MOTOR_TEST{"Motor test"};
constexpr UTL::TextC K_TEST_MOTORS{"Test motors"};
constexpr UTL::TextC V_ERROR_MOTOR{"The telescope did not turn."};
constexpr UTL::TextC V_ERROR_OFF{"The instrument is switched off."};
constexpr UTL::TextC V_ERROR_INSTRUMENT{"The instrument reported a failure."};
constexpr UTL::TextC V_MOTOR_TEST_RUNNING{"turning"};
constexpr UTL::TextC V_MOTOR_TEST_PASSED{"the telescope turns"};
constexpr UTL::TextC V_MOTOR_TEST_FAILED{"the telescope does not turn"};
constexpr UTL::TextC V_MOTOR_TEST_IMPOSSIBLE{"not possible: no motors, or no direction"};

// Instrument settings.
constexpr UTL::TextC T_INSTRUMENT{"Instrument"};
constexpr UTL::TextC P_TARGET{"Measure to"};
constexpr UTL::TextC V_PRISM{"Prism"};
constexpr UTL::TextC V_ANY_SURFACE{"Any surface"};
constexpr UTL::TextC V_LONG_RANGE{"Prism, long range"};
constexpr UTL::TextC P_DISTANCE_MODE{"Distance mode"};
constexpr UTL::TextC V_SINGLE{"Single"};
constexpr UTL::TextC V_FAST{"Fast"};
constexpr UTL::TextC V_TRACKING{"Tracking"};
constexpr UTL::TextC V_AVERAGING{"Averaging"};
constexpr UTL::TextC P_REPEATED_POINTS{"Repeated points"};
constexpr UTL::TextC V_AVERAGE{"Average"};
constexpr UTL::TextC V_ABSOLUTE_DIFFERENCES{"Absolute differences"};
constexpr UTL::TextC V_KEEP_APART{"Keep apart"};
// Position and height have a limit each, so a repeated point can keep one and exceed the other.
constexpr UTL::TextC P_PLAN_LIMIT{"Position limit"};
constexpr UTL::TextC P_HEIGHT_LIMIT{"Height limit"};

} // namespace QAF::SurveyTexts
