/*
 * Gathers the texts of the ASCII export as constants. Some belong to this application and some to
 * the platform, each with its number there and its wording; others have a wording alone. Those
 * with %d or %s go through UTL::Format, so the arguments at each call must match them in number,
 * type and order.
 */
#pragma once

#include "QAF_Texts.hpp"

namespace SAE {

// The configuration sets are stored under this number too; with another one, LoadConfig and
// LoadSettings would no longer find what was stored.
constexpr int APPLICATION = 14055;

constexpr UTL::TextC T_EXPORT_ASCII{APPLICATION, 1, "Export ASCII"};
// Shown on the about page, while T_EXPORT_ASCII names the command and the dialog.
constexpr UTL::TextC V_APPLICATION_NAME{APPLICATION, 2, "Simple ASCII export"};
constexpr UTL::TextC T_EXPORTING{APPLICATION, 3, "Exporting points"};
constexpr UTL::TextC P_EXPORT_TO{APPLICATION, 5054, "Export to"};
constexpr UTL::TextC P_EXAMPLE{APPLICATION, 4909, "Example"};
constexpr UTL::TextC P_FILE_NAME{APPLICATION, 9126, "File name"};

constexpr UTL::TextC T_COLUMNS{UTL::TextC::PLATFORM, 6467, "Settings"};
// Labels the choice on the page and also goes to ReadChecked when the stored delimiter is loaded.
constexpr UTL::TextC P_DELIMITER{UTL::TextC::PLATFORM, 4917, "Delimiter"};
constexpr UTL::TextC V_COMMA_TOK{UTL::TextC::PLATFORM, 4902, "Comma"};
constexpr UTL::TextC V_SPACE_TOK{UTL::TextC::PLATFORM, 4906, "Space"};
constexpr UTL::TextC V_TAB_TOK{UTL::TextC::PLATFORM, 4905, "Tab"};
constexpr UTL::TextC V_SEMI_COLON_TOK{UTL::TextC::PLATFORM, 4903, "Semicolon"};
// Columns count from 1 here; ConfigControllerC and LoadConfig both add 1 to an index that starts
// at 0.
constexpr UTL::TextC P_COLUMN{"Column %d"};

// What a column can hold
constexpr UTL::TextC V_POINT_INFORMATION_TOK{UTL::TextC::PLATFORM, 10275, "Point information"};
constexpr UTL::TextC V_SAE_CODE_AND_POINT_INFO_TOK{APPLICATION, 28, "Code and information"};
constexpr UTL::TextC P_CODE_DESC_PT_TOK{UTL::TextC::PLATFORM, 5943, "Code description"};
// These four only label the choices. FindAttribute compares stored names with
// QAF::SurveyTexts::P_ATTRIBUTE, so a new wording here does not affect which attribute is
// exported.
constexpr UTL::TextC V_SAE_ATTRIBUTE_1_TOK{APPLICATION, 12, "Attribute 1"};
constexpr UTL::TextC V_SAE_ATTRIBUTE_2_TOK{APPLICATION, 13, "Attribute 2"};
constexpr UTL::TextC V_SAE_ATTRIBUTE_3_TOK{APPLICATION, 14, "Attribute 3"};
constexpr UTL::TextC V_SAE_ATTRIBUTE_4_TOK{APPLICATION, 15, "Attribute 4"};
constexpr UTL::TextC P_LINEWORK_TOK{UTL::TextC::PLATFORM, 7370, "Linework"};

// The same, short enough for the example line
constexpr UTL::TextC V_TITLE_ID{APPLICATION, 16, "ID"};
// A title belongs to its column through its place in the TITLES array of GetColumnTitle, not
// through its number here.
constexpr UTL::TextC V_TITLE_EASTING{APPLICATION, 17, "E"};
constexpr UTL::TextC V_TITLE_NORTHING{APPLICATION, 18, "N"};
constexpr UTL::TextC V_TITLE_HEIGHT{APPLICATION, 19, "H"};
constexpr UTL::TextC V_TITLE_CODE{APPLICATION, 20, "Code"};
constexpr UTL::TextC V_TITLE_DESCRIPTION{APPLICATION, 21, "Desc"};
constexpr UTL::TextC V_TITLE_ATTRIBUTE_1{APPLICATION, 22, "A1"};
constexpr UTL::TextC V_TITLE_ATTRIBUTE_2{APPLICATION, 23, "A2"};
constexpr UTL::TextC V_TITLE_ATTRIBUTE_3{APPLICATION, 24, "A3"};
constexpr UTL::TextC V_TITLE_ATTRIBUTE_4{APPLICATION, 25, "A4"};
constexpr UTL::TextC V_TITLE_LINEWORK{APPLICATION, 26, "Line"};
constexpr UTL::TextC V_TITLE_INFORMATION{APPLICATION, 27, "Info"};

// The points written come first, then those that failed: 97 and 3 for a selection of 100.
constexpr UTL::TextC M_SOME_FAILED{APPLICATION, 29,
                                   "%d points were exported. %d could not be brought into the grid and were left out."};
constexpr UTL::TextC M_NO_JOB{"There is no job to export."};
// Used when no point failed, which includes an empty selection: "Points: 0."
constexpr UTL::TextC M_POINTS_EXPORTED{"Points: %d."};
// Takes the file name first and the writer's error text second.
constexpr UTL::TextC M_NOT_WRITTEN{"The file \"%s\" could not be written, and nothing was exported.\n%s"};

} // namespace SAE
