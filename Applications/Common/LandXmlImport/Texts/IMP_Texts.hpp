/*
 * Holds the texts of the LandXML import: titles, labels, values and messages, most of them with
 * the application number and a text number of their own. The dialog and the settings model both
 * draw on them, and the placeholders in the messages are filled by position.
 */
#pragma once

#include "GUI_Texts.hpp"

namespace IMP {

// Also the number under which LxmlConfigModelC loads and stores its settings, so another value
// here would make it look for them elsewhere.
constexpr int APPLICATION = 14003;

// No two texts below share a number under APPLICATION; a new one needs a number not yet taken.
constexpr UTL::TextC T_IMPORT_LANDXML{APPLICATION, 2, "Import LandXML"};
constexpr UTL::TextC P_FILE{APPLICATION, 4, "LandXML file"};
constexpr UTL::TextC T_LANDXML_FILES{"LandXML files"};
constexpr UTL::TextC P_IMPORT_POINTS{APPLICATION, 12, "Import points, lines and areas"};
constexpr UTL::TextC P_JOB{APPLICATION, 5, "To job"};
constexpr UTL::TextC P_IMPORT_ALIGNMENTS{APPLICATION, 13, "Import alignments"};
// Labels the choice in the dialog and is also passed to the archive when a stored kind is checked.
constexpr UTL::TextC P_JOB_KIND{APPLICATION, 10343, "Kind of job"};
constexpr UTL::TextC V_ROAD{APPLICATION, 10349, "Road"};
constexpr UTL::TextC V_RAIL{APPLICATION, 10350, "Rail"};
constexpr UTL::TextC V_TUNNEL{APPLICATION, 10351, "Tunnel"};
constexpr UTL::TextC P_ROAD_JOB{APPLICATION, 7, "To road job"};
constexpr UTL::TextC P_RAIL_JOB{APPLICATION, 8, "To rail job"};
constexpr UTL::TextC P_TUNNEL_JOB{APPLICATION, 9, "To tunnel job"};
constexpr UTL::TextC P_IMPORT_SURFACES{APPLICATION, 14, "Import surfaces"};
// Serves as the label of the name line and is handed to CheckNewJobName as well.
constexpr UTL::TextC P_NEW_JOB{APPLICATION, 10, "New DTM job"};
constexpr UTL::TextC P_TO_DEVICE{APPLICATION, 11, "To device"};

constexpr UTL::TextC T_IMPORTING_POINTS{APPLICATION, 22, "Importing points, lines and areas"};
constexpr UTL::TextC T_IMPORTING_ALIGNMENTS{APPLICATION, 23, "Importing alignments"};
constexpr UTL::TextC T_IMPORTING_SURFACES{APPLICATION, 24, "Importing surfaces"};

// CheckCtrls shows this when the file line is empty although something is ticked.
constexpr UTL::TextC M_NO_FILE{"There is no LandXML file in the Data folder of that device."};
constexpr UTL::TextC M_NO_JOB{APPLICATION, 25, "There is no job to import into. Open the job list and create one."};
constexpr UTL::TextC M_NO_NEW_JOB{APPLICATION, 15,
                                  "The DTM job could not be created. That device may already have one of this name."};
constexpr UTL::TextC M_POINTS_FAILED{APPLICATION, 17, "No points, lines or areas were imported."};
constexpr UTL::TextC M_ALIGNMENTS_FAILED{APPLICATION, 18, "No alignments were imported."};
constexpr UTL::TextC M_SURFACES_FAILED{APPLICATION, 19, "No surfaces were imported."};
constexpr UTL::TextC M_SECTION_CONFLICTS{
    APPLICATION, 20, "No alignments were imported: the points of the cross sections cannot be joined into lines."};
// Takes the file name first and the device name second, as CheckCtrls passes them.
constexpr UTL::TextC M_FILE_GONE{"The file %s is no longer on %s. Its list has been read again."};
constexpr UTL::TextC M_FAILED{"The import failed."};
constexpr UTL::TextC M_CANCELLED{"The import was cancelled."};
constexpr UTL::TextC M_NOTHING_KEPT{"Nothing was imported."};
// Has the same five placeholders in the same order as M_SUMMARY: points, lines, areas, alignments,
// surfaces. Reordering one of them alone would put counts behind the wrong words.
constexpr UTL::TextC M_KEPT{"Kept: points: %s, lines: %s, areas: %s, alignments: %s, surfaces: %s."};
constexpr UTL::TextC M_SUMMARY{APPLICATION, 16,
                               "Import finished.\nPoints: %s, lines: %s, areas: %s, alignments: %s, surfaces: %s."};

} // namespace IMP
