/*
 * Gathers the texts and message numbers of both exports. An entry holds APPLICATION, a number and
 * an English text, or the text alone. UTL::Format fills placeholders such as %d and %s in the
 * screens, so their number, order and type must match the arguments that are passed there.
 */
#pragma once

#include "UTL_Text.hpp"

namespace EXP {

/// Both exports use the texts and the settings of the first.
constexpr int APPLICATION = 14052;
constexpr int STYLE_SHEET_APPLICATION = 14056;

constexpr UTL::TextC T_SETTINGS{APPLICATION, 1, "Settings"};
constexpr UTL::TextC T_EXPORT_LANDXML{APPLICATION, 2, "Export LandXML"};
constexpr UTL::TextC T_EXPORT_STYLE_SHEET{APPLICATION, 38, "Export with a style sheet"};
constexpr UTL::TextC T_STYLE_SHEETS{APPLICATION, 44, "Style sheets"};
constexpr UTL::TextC T_EXPORTING{APPLICATION, 8890, "Exporting the job"};
constexpr UTL::TextC T_COPYING_IMAGES{APPLICATION, 32, "Copying images"};

constexpr UTL::TextC P_EXPORT_TO{APPLICATION, 5054, "Export to"};
constexpr UTL::TextC P_JOB_TYPE{APPLICATION, 10343, "Kind of job"};
constexpr UTL::TextC V_MEASUREMENT_JOB{APPLICATION, 10342, "Points, lines, areas"};
constexpr UTL::TextC V_ROAD_JOB{APPLICATION, 10349, "Road"};
constexpr UTL::TextC V_RAIL_JOB{APPLICATION, 10350, "Rail"};
constexpr UTL::TextC V_TUNNEL_JOB{APPLICATION, 10351, "Tunnel"};
constexpr UTL::TextC P_FILE_NAME{APPLICATION, 4055, "File name"};
constexpr UTL::TextC P_STYLE_SHEET{APPLICATION, 39, "Style sheet"};
// LxmlDialogC cuts the description to 90 characters before it goes in here, and hides the line
// when there is none.
constexpr UTL::TextC P_DESCRIPTION{APPLICATION, 40, "Description: %s"};

constexpr UTL::TextC TT_EXPORT{APPLICATION, 19, "Export"};
constexpr UTL::TextC P_POINTS{APPLICATION, 16, "Points"};
constexpr UTL::TextC P_LINES{APPLICATION, 17, "Lines"};
constexpr UTL::TextC P_AREAS{APPLICATION, 18, "Areas"};
constexpr UTL::TextC P_IMAGES{APPLICATION, 31, "Images"};
constexpr UTL::TextC P_SETUPS{APPLICATION, 24, "Total station measurements"};
constexpr UTL::TextC P_SURVEY{APPLICATION, 25, "GNSS measurements"};
constexpr UTL::TextC P_FEATURE_CODES{APPLICATION, 29, "Codes and attributes"};
constexpr UTL::TextC P_FREE_CODES{APPLICATION, 30, "Free codes"};

constexpr UTL::TextC TT_LANDXML{APPLICATION, 27, "LandXML"};
constexpr UTL::TextC P_COORDINATES{APPLICATION, 20, "Coordinates"};
constexpr UTL::TextC V_WITHOUT_HEIGHTS{APPLICATION, 21, "Without heights"};
constexpr UTL::TextC V_WITH_HEIGHTS{APPLICATION, 22, "With heights"};
constexpr UTL::TextC P_LANDXML_VERSION{APPLICATION, 28, "LandXML version"};
// The box is visible only with LandXML 1.2, and can be changed only for a job of points, lines and
// areas.
constexpr UTL::TextC P_MAKER_DATA{APPLICATION, 34, "Olvane extension"};

// Shown when the job or the target of the export is on a device other than the local memory.
constexpr UTL::TextC I_KEEP_DEVICE{APPLICATION, 13, "Do not remove the memory device during the export."};

// Numbers for messages that have no export result of their own. The others are shown under the
// result itself, such as R_NoSpace.
enum MessageT { MSG_NoJob = 8012, MSG_NoStyleSheet = 8013, MSG_NoAlignments = 8014 };

constexpr UTL::TextC M_EXPORTED{APPLICATION, 6, "Points: %d, lines: %d, areas: %d, images: %d."};
// Follows M_EXPORTED on a new line, and only when the numbers of records and points differ.
constexpr UTL::TextC M_POINT_RECORDS{"The file holds %d point records: a point that was measured or computed more "
                                     "than once has one for each."};
// Takes the place of M_EXPORTED when the job is not of the survey kind.
constexpr UTL::TextC M_DESIGN_EXPORTED{APPLICATION, 35, "Alignments: %d."};
constexpr UTL::TextC M_NO_ALIGNMENTS{"The job %s has no alignments, so the file holds no design."};
// The reason is trimmed before it goes in, so that the question comes directly below it. Any
// answer but Yes closes the controller.
constexpr UTL::TextC M_TRANSFORM_FAILED{
    APPLICATION, 42, "The style sheet could not be applied, and no file was written.\n%s\nExport another file?"};
constexpr UTL::TextC I_EXPORT_CANCELLED{"Export cancelled: no file was written, and an older one is as it was."};
constexpr UTL::TextC M_CANNOT_WRITE{
    APPLICATION, 7, "The file cannot be written. Check that the memory device is in place and not write-protected."};
// The number is MIN_FREE_BYTES divided by 1024.
constexpr UTL::TextC M_NO_SPACE{
    APPLICATION, 12,
    "There is not enough room on the memory device: %d KB must stay free. The export was not completed."};
// Serves two results, R_JobNotOpened and R_DatabaseError, with the reason from the report on the
// second line.
constexpr UTL::TextC M_JOB_UNREADABLE{"The job cannot be read, and no file was written.\n%s"};
constexpr UTL::TextC M_ASK_CANCEL{APPLICATION, 14, "Cancel the export?"};
constexpr UTL::TextC M_NO_JOB{APPLICATION, 10358, "There is no job to export. Choose a job first."};
constexpr UTL::TextC M_NO_STYLE_SHEET{
    APPLICATION, 41, "There is no style sheet. Copy an XSL file into the Convert folder of the local memory."};

} // namespace EXP
