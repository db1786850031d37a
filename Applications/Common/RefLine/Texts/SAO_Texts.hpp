#pragma once

#include "GUI_Texts.hpp"

#include <array>

/// The staked points of a reference line: their list, map, cut sheet, export and results.
namespace SAO {

constexpr int APPLICATION = 10010;

// The words of a stored height difference. Measuring stores measured minus design height, staking design minus
// measured, so the word follows the point's application: a measured point above its design is cut, a staked one
// whose design lies above it is fill. Zero is cut when measuring and fill in the export of staked points.
constexpr UTL::TextC V_EXPORT_FILL{APPLICATION, 180, "Fill"};
constexpr UTL::TextC V_EXPORT_CUT{APPLICATION, 181, "Cut"};

/// Of the export, the map and the results screen: for staking a difference of 0 or more is fill, for measuring one
/// below 0.
constexpr bool IsFill(double dDeltaHt, int nApplication)
{
    return nApplication == 10011 ? dDeltaHt < 0.0 : dDeltaHt >= 0.0;
}

/// Of the list and the annotation: for staking above 0 is fill, for measuring below 0.
constexpr bool IsFillShown(double dDeltaHt, int nApplication)
{
    return nApplication == 10011 ? dDeltaHt < 0.0 : dDeltaHt > 0.0;
}

// The list of staked points.
constexpr UTL::TextC P_SET_OFFSET_CUT{APPLICATION, 127, "Offset and cut/fill"};
constexpr UTL::TextC P_SET_HEIGHTS{APPLICATION, 128, "Heights"};
constexpr UTL::TextC P_SET_POINT_CODE{APPLICATION, 129, "Point and code"};
constexpr UTL::TextC C_STATION{APPLICATION, 173, "Chainage"};
constexpr UTL::TextC C_OFFSET{APPLICATION, 174, "Offset"};
constexpr UTL::TextC C_CUT_FILL{APPLICATION, 175, "Cut/fill"};
constexpr UTL::TextC C_HEIGHT{APPLICATION, 176, "Height"};
constexpr UTL::TextC C_DESIGN_HEIGHT{APPLICATION, 177, "Design height"};
constexpr UTL::TextC C_POINT_ID{APPLICATION, 178, "Point ID"};
constexpr UTL::TextC C_CODE{APPLICATION, 179, "Code"};

// The map of staked points.
constexpr UTL::TextC K_PREVIOUS{APPLICATION, 183, "Previous"};
constexpr UTL::TextC K_NEXT{APPLICATION, 184, "Next"};

// The cut sheet.
constexpr UTL::TextC K_CUT_SHEET{APPLICATION, 182, "Staked"};
constexpr UTL::TextC TT_SAO_POINTS_TOK{APPLICATION, 185, "Points"};
constexpr UTL::TextC TT_CUT_SHEET{APPLICATION, 186, "Staked points"};
constexpr UTL::TextC K_EXPORT{APPLICATION, 187, "Export"};

// The export.
constexpr UTL::TextC M_NO_FILE_NAME{APPLICATION, 188, "Type a file name."};
constexpr UTL::TextC M_FILE_EXISTS{APPLICATION, 189, "%s exists already. Overwrite it?"};
constexpr UTL::TextC M_EXPORTED{APPLICATION, 190, "The staked points are exported to %s in %s."};
constexpr UTL::TextC M_EXPORT_FAILED{APPLICATION, 191, "%s could not be written."};
constexpr UTL::TextC M_EXPORT_FAILED_BECAUSE{APPLICATION, 231, "%s could not be written: %s"};
constexpr UTL::TextC TT_EXPORT{APPLICATION, 192, "Export staked points"};
constexpr UTL::TextC P_JOB{APPLICATION, 193, "Job"};
constexpr UTL::TextC P_LINE{APPLICATION, 194, "Line"};
constexpr UTL::TextC P_FOLDER{APPLICATION, 195, "Folder"};
constexpr UTL::TextC P_FORMAT{APPLICATION, 196, "Format"};
constexpr UTL::TextC V_FORMAT_CSV{APPLICATION, 197, "CSV table"};
constexpr UTL::TextC V_FORMAT_XML{APPLICATION, 198, "XML cut sheet"};
constexpr UTL::TextC P_FILE_NAME{APPLICATION, 199, "File name"};
constexpr UTL::TextC P_STATION_NOTATION{APPLICATION, 9254, "Chainage notation"};

/// The title line of the CSV table, column by column.
inline constexpr std::array<UTL::TextC, 31> CSV_TITLES{{
    {APPLICATION, 223, "Measured chainage"},
    {APPLICATION, 212, "Design chainage"},
    {APPLICATION, 207, "Chainage difference"},
    {APPLICATION, 226, "Measured offset"},
    {APPLICATION, 216, "Design offset"},
    {APPLICATION, 210, "Offset difference"},
    {APPLICATION, 222, "Measured orthometric height"},
    {APPLICATION, 221, "Measured ellipsoidal height"},
    {APPLICATION, 217, "Design orthometric height"},
    {APPLICATION, 214, "Design ellipsoidal height"},
    {APPLICATION, 204, "Height difference"},
    {APPLICATION, 205, "Cut or fill"},
    {APPLICATION, 219, "Design point type"},
    {APPLICATION, 229, "Vertical design point type"},
    {APPLICATION, 230, "Vertical shift"},
    {APPLICATION, 227, "Point ID"},
    {APPLICATION, 200, "3D coordinate quality"},
    {APPLICATION, 218, "Instrument group"},
    {APPLICATION, 225, "Measured north"},
    {APPLICATION, 215, "Design north"},
    {APPLICATION, 209, "North difference"},
    {APPLICATION, 224, "Measured east"},
    {APPLICATION, 213, "Design east"},
    {APPLICATION, 208, "East difference"},
    {APPLICATION, 203, "Code"},
    {APPLICATION, 211, "Code description"},
    {APPLICATION, 201, "Annotation 1"},
    {APPLICATION, 202, "Annotation 2"},
    {APPLICATION, 206, "Date"},
    {APPLICATION, 228, "Time"},
    {APPLICATION, 220, "Line"},
}};

// The results of one staked point.
constexpr UTL::TextC TT_SAO_GENERAL_TOK{APPLICATION, 240, "General"};
constexpr UTL::TextC TT_SAO_COORDINATES_TOK{APPLICATION, 241, "Coordinates"};
constexpr UTL::TextC K_EDIT_HEIGHT{APPLICATION, 242, "Height"};
constexpr UTL::TextC TT_RESULTS{APPLICATION, 243, "Staked point"};
constexpr UTL::TextC TT_RESULTS_EDIT{APPLICATION, 244, "Corrected point"};
constexpr UTL::TextC TT_RESULTS_MEASURED{APPLICATION, 9250, "Measured point"};
constexpr UTL::TextC M_DISCARD_CHANGES{APPLICATION, 245, "The changes are not saved. Leave without them?"};
constexpr UTL::TextC M_ID_IN_USE{APPLICATION, 246, "The job has a point %s already."};
constexpr UTL::TextC M_NO_HEIGHT_CHANGE{APPLICATION, 247, "Change the design height first."};
constexpr UTL::TextC M_NOT_SAVED{APPLICATION, 954, "The changes could not be saved."};
constexpr UTL::TextC P_DESIGN_NORTH{APPLICATION, 233, "Design northing"};
constexpr UTL::TextC P_DESIGN_EAST{APPLICATION, 234, "Design easting"};
/// Design minus measured, as the staked point stores it: positive is fill.
constexpr UTL::TextC P_HEIGHT_DIFFERENCE{APPLICATION, 235, "Height to go"};
constexpr UTL::TextC P_VERT_OFFSET_CORRECTION{APPLICATION, 236, "Height correction"};
constexpr UTL::TextC P_NEW_DESIGN_HEIGHT{APPLICATION, 237, "New design height"};
constexpr UTL::TextC P_MEASURED_NORTH{APPLICATION, 238, "Measured northing"};
constexpr UTL::TextC P_MEASURED_EAST{APPLICATION, 239, "Measured easting"};
// Design minus measured, as the staked point stores them: the way that was left to go.
constexpr UTL::TextC P_DELTA_NORTH{APPLICATION, 232, "Northing to go"};
constexpr UTL::TextC P_DELTA_EAST{APPLICATION, 953, "Easting to go"};
constexpr UTL::TextC P_ANNOTATION_1{APPLICATION, 951, "Annotation 1"};
constexpr UTL::TextC P_ANNOTATION_2{APPLICATION, 952, "Annotation 2"};

enum MessageE {
    MSG_FileExists = 8171,
    MSG_Exported = 8181,
    MSG_ExportFailed = 8191,
    MSG_NoFileName = 188,
    MSG_IdInUse = 8151,
    MSG_NoHeightChange = 8154,
    MSG_DiscardChanges = 8172,
    MSG_NotSaved = 8155
};

enum HelpE { HLP_CutSheet = 1420, HLP_CutSheetMap = 1421, HLP_Export = 1422, HLP_Results = 1423 };

} // namespace SAO
