/*
 * Holds the wording and the message numbers of an application that imports road and rail designs
 * into a job. Nothing runs here: these are compile-time constants for pages, keys, menus and
 * messages. Most texts carry the application's number and one of their own, while a few are made
 * from their words alone. Those with %s or %d are patterns, so whoever fills them must pass values
 * that match in count, type and order.
 */
#pragma once

#include "CNV_Texts.hpp"
#include "QAF_Texts.hpp"

namespace KVI {

// Every numbered text below passes this first and its own number second. Those numbers follow no
// order and have gaps, and none occurs twice. The highest is 146, in the file chooser's group and
// not at the end, so search all groups before taking a new one.
constexpr int APPLICATION = CNV::ROAD_IMPORTER;

/// The numbers under which messages are shown.
enum MessageT {
    // These numbers are a series apart from the text numbers below: MSG_NoJob is 8652, while the
    // text M_NO_JOB has number 75. Each value is written out, so an entry put in between does not
    // shift the later ones.
    MSG_JobUnreadable = 8650,
    MSG_JobNotEmpty = 8651,
    MSG_NoJob = 8652,
    MSG_ConversionError = 8653,
    MSG_NoFile = 8654,
    MSG_WriteFailed = 8655,
    MSG_NothingRead = 8656,
    MSG_NoCenterline = 8657,
    MSG_NameTaken = 8658,
    MSG_BadName = 8659,
    MSG_Imported = 8660,
};

// The main page.
constexpr UTL::TextC T_IMPORT_ROAD{APPLICATION, 58, "Import road or rail design"};
constexpr UTL::TextC P_FORMAT{APPLICATION, 42, "Format"};
constexpr UTL::TextC V_DXF{APPLICATION, 44, "DXF"};
constexpr UTL::TextC V_LANDXML{APPLICATION, 45, "LandXML"};
constexpr UTL::TextC V_GENIO{APPLICATION, 46, "GENIO"};
constexpr UTL::TextC V_TERRAMODEL{APPLICATION, 78, "Terramodel"};
constexpr UTL::TextC V_CARLSON{APPLICATION, 79, "Carlson"};
constexpr UTL::TextC V_ROADGM{APPLICATION, 145, "RoadGM"};
constexpr UTL::TextC P_DESIGN_FILE{APPLICATION, 2, "Design file"};
constexpr UTL::TextC P_CENTERLINE_FILE{APPLICATION, 86, "Centreline file"};
constexpr UTL::TextC P_PROFILE_FILE{APPLICATION, 87, "Profile file"};
constexpr UTL::TextC P_SECTION_FILE{APPLICATION, 80, "Cross section file"};
constexpr UTL::TextC P_JOB_TYPE{APPLICATION, 43, "Kind of job"};
constexpr UTL::TextC V_ROAD{APPLICATION, 47, "Road"};
constexpr UTL::TextC V_RAIL{APPLICATION, 48, "Rail"};
// The target job has two labels, one for each kind of job, so the label has to change together
// with the choice between V_ROAD and V_RAIL.
constexpr UTL::TextC P_TO_ROAD_JOB{APPLICATION, 3, "To road job"};
constexpr UTL::TextC P_TO_RAIL_JOB{APPLICATION, 73, "To rail job"};
constexpr UTL::TextC M_NO_JOB{APPLICATION, 75, "There is no job to import into. Open the job line and create one."};
constexpr UTL::TextC M_JOB_NOT_EMPTY{APPLICATION, 60, "The job is not empty. Create a new job for this design."};
// This text has neither application nor number, only its words.
constexpr UTL::TextC M_NO_FILE{
    "There is no file of this format in the Data folder. Open the line to look on another device."};
constexpr UTL::TextC M_FILE_GONE{"The file %s is no longer there. Has its device been removed?"};
constexpr UTL::TextC I_KEEP_TEMP_FILE{"The temporary file is not deleted."};

// The file chooser.
constexpr UTL::TextC T_GENIO_FILES{APPLICATION, 4, "GENIO files"};
constexpr UTL::TextC T_DXF_FILES{APPLICATION, 53, "DXF files"};
constexpr UTL::TextC T_LANDXML_FILES{APPLICATION, 54, "LandXML files"};
constexpr UTL::TextC T_TERRAMODEL_SECTION_FILES{APPLICATION, 81, "Terramodel cross sections"};
constexpr UTL::TextC T_CARLSON_SECTION_FILES{APPLICATION, 82, "Carlson cross sections"};
// Covers the centrelines only, despite its general name; Carlson's profiles and cross sections
// have titles of their own.
constexpr UTL::TextC T_CARLSON_FILES{APPLICATION, 88, "Carlson centrelines"};
constexpr UTL::TextC T_CARLSON_PROFILE_FILES{APPLICATION, 127, "Carlson profiles"};
constexpr UTL::TextC T_ROADGM_FILES{APPLICATION, 146, "RoadGM files"};

// Settings: each format that has some titles them so, as every application's settings are.
constexpr UTL::TextC T_GENIO_SETTINGS{APPLICATION, 50, "Settings"};
// The same word as for GENIO, yet under its own number, so the titles stay separate texts even
// while they read alike.
constexpr UTL::TextC T_DXF_SETTINGS{APPLICATION, 51, "Settings"};
constexpr UTL::TextC T_CARLSON_SETTINGS{APPLICATION, 84, "Settings"};
constexpr UTL::TextC P_UNIT{APPLICATION, 12, "Unit of the design"};
constexpr UTL::TextC P_NAME_PREFIX{APPLICATION, 49, "Line name prefix"};

// The run.
constexpr UTL::TextC I_READING{APPLICATION, 5, "Reading the design..."};
constexpr UTL::TextC I_CONVERTING{APPLICATION, 6, "Converting the design..."};
constexpr UTL::TextC I_WRITING_JOB{APPLICATION, 7, "Writing the job..."};
constexpr UTL::TextC I_READING_SECTIONS{APPLICATION, 83, "Reading the cross sections..."};
constexpr UTL::TextC I_LINKING_VERTICES{APPLICATION, 85, "Linking the cross sections..."};
// Promises an unchanged job, so it is true only if cancelling leaves nothing written.
constexpr UTL::TextC I_CANCELLED{"The import was cancelled. The job is unchanged."};
// Suggests a wrong format as the cause, which M_NOTHING_LEFT does not.
constexpr UTL::TextC M_NOTHING_READ{APPLICATION, 37, "No stringline was found. Is the file of the chosen format?"};
constexpr UTL::TextC M_NOTHING_LEFT{"No stringline could be read."};
constexpr UTL::TextC M_NO_RAIL_LAYERS{APPLICATION, 144, "A design made of cross sections cannot become a rail job."};
// Takes the chosen count first, then the converted one: 12 and 10 give "Stringlines chosen: 12,
// converted: 10."
constexpr UTL::TextC M_IMPORTED{APPLICATION, 36, "The design was imported.\nStringlines chosen: %d, converted: %d."};
constexpr UTL::TextC M_SECTIONS_IMPORTED{APPLICATION, 77, "The design was imported with its cross sections."};
// Tells the user that the job is still empty, which holds only if a failed write leaves no part of
// the design behind.
constexpr UTL::TextC M_WRITE_FAILED{APPLICATION, 34, "The job could not be written, and is still empty."};
// The order is the reverse of M_IMPORTED, converted before chosen: 10 and 12 give "Only 10 of the
// 12 stringlines were converted." Both values are integers, so a swap would go unnoticed by the
// compiler.
constexpr UTL::TextC LOG_NOT_CONVERTED{"Only %d of the %d stringlines were converted."};
// There is one placeholder, so several names must be joined into a single string first.
constexpr UTL::TextC M_LINES_LEFT_OUT{"Left out: %s."};
constexpr UTL::TextC M_NO_SECTIONS{"The cross section file gives no cross section."};

// Layers.
constexpr UTL::TextC T_LAYERS{APPLICATION, 59, "Layers to import"};
constexpr UTL::TextC P_KVI_COL_LAYER_NAME_TOK{APPLICATION, 57, "Layer"};
constexpr UTL::TextC P_KVI_COL_LINESCOUNT_TOK{APPLICATION, 142, "Lines"};
constexpr UTL::TextC K_ALL{APPLICATION, 27, "All"};
constexpr UTL::TextC K_NONE{APPLICATION, 28, "None"};
constexpr UTL::TextC I_NO_LAYER_USED{"Use at least one layer."};
constexpr UTL::TextC M_LAYER_WITHOUT_TRACK{"Layer %s has no track centreline. Edit the layer, or do not use it."};

// Stringlines.
constexpr UTL::TextC T_STRINGLINES{APPLICATION, 74, "Stringlines to import"};
constexpr UTL::TextC T_STRINGLINES_OF{APPLICATION, 61, "Stringlines of layer %s"};
constexpr UTL::TextC T_RAIL_LINES{APPLICATION, 71, "Track and rails"};
constexpr UTL::TextC TT_LINES{APPLICATION, 128, "Lines"};
constexpr UTL::TextC P_KVI_COL_LINE_NAME_TOK{APPLICATION, 23, "Stringline"};
constexpr UTL::TextC P_KVI_COL_CL_TOK{APPLICATION, 24, "Centreline"};
constexpr UTL::TextC P_KVI_COL_USEAS_TOK{APPLICATION, 63, "Use as"};
// The short form of the heading above it; the key K_CENTERLINE has the full word under another
// number.
constexpr UTL::TextC V_KVI_COL_CL_TOK{APPLICATION, 25, "CL"};
constexpr UTL::TextC V_KVI_AS_RAIL_LEFT_TOK{APPLICATION, 64, "Left rail"};
constexpr UTL::TextC V_KVI_AS_RAIL_RIGHT_TOK{APPLICATION, 65, "Right rail"};
constexpr UTL::TextC V_KVI_AS_TRACKCL_TOK{APPLICATION, 66, "Track CL"};
constexpr UTL::TextC V_KVI_CH_CL_TOK{APPLICATION, 76, "Chainage CL"};
constexpr UTL::TextC K_CENTERLINE{APPLICATION, 26, "Centreline"};
constexpr UTL::TextC K_CHAINAGE_CL{APPLICATION, 67, "Chainage CL"};
constexpr UTL::TextC K_TRACK_CL{APPLICATION, 68, "Track CL"};
constexpr UTL::TextC K_RAIL_LEFT{APPLICATION, 69, "Left rail"};
constexpr UTL::TextC K_RAIL_RIGHT{APPLICATION, 70, "Right rail"};
constexpr UTL::TextC K_PROPERTIES{APPLICATION, 138, "Properties"};
constexpr UTL::TextC M_NO_CENTERLINE{APPLICATION, 39, "Choose one of the stringlines as the centreline."};
// The first %s is the key that makes the choice, the second the key to press afterwards. Passing
// the labels themselves keeps the message in step with the keys.
constexpr UTL::TextC M_NO_TRACK_CL{APPLICATION, 72, "Choose the track centreline with \"%s\" before you press \"%s\"."};
// The six texts from here to CM_KVI_PROPERTIES_TOK name the same actions as the six from
// K_CENTERLINE to K_PROPERTIES, in longer words and a slightly different order. Reword or extend
// both sets together.
constexpr UTL::TextC CM_KVI_USEAS_CL_TOK{APPLICATION, 129, "Use as centreline"};
constexpr UTL::TextC CM_KVI_USEAS_TRACK_CL_TOK{APPLICATION, 130, "Use as track centreline"};
constexpr UTL::TextC CM_KVI_USEAS_CH_CL_TOK{APPLICATION, 131, "Use as chainage centreline"};
constexpr UTL::TextC CM_KVI_USEAS_RAIL_LEFT_TOK{APPLICATION, 132, "Use as left rail"};
constexpr UTL::TextC CM_KVI_USEAS_RAIL_RIGHT_TOK{APPLICATION, 133, "Use as right rail"};
constexpr UTL::TextC CM_KVI_PROPERTIES_TOK{APPLICATION, 134, "Properties"};

constexpr UTL::TextC T_PROPERTIES{APPLICATION, 135, "Stringline properties"};
constexpr UTL::TextC P_LINE_NAME{APPLICATION, 136, "Name"};
constexpr UTL::TextC P_START_CHAINAGE{APPLICATION, 141, "Start chainage"};
constexpr UTL::TextC P_LENGTH{APPLICATION, 137, "Length"};
constexpr UTL::TextC M_NAME_TAKEN{APPLICATION, 139, "A stringline is already named \"%s\"."};
// The quotes around the name make the blanks visible: "Kerb  2" is such a name, "Kerb 2" is not.
constexpr UTL::TextC M_TWO_BLANKS{APPLICATION, 140, "\"%s\" has two blanks in a row. Leave one out."};
constexpr UTL::TextC M_COMMA{"\"%s\" has a comma, which cannot be part of a stringline's name."};

} // namespace KVI
