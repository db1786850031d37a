/*
 * Holds the words shown by the import dialog, its settings page and its messages. UTL::Format
 * fills the placeholders, so a change to their number, order or kind needs the same change in the
 * calls.
 */
#pragma once

#include "GUI_Texts.hpp"

namespace DTM {

// Also identifies the stored settings in DTM_Config.cpp, so under another value the saved ones
// would not be found.
constexpr int APPLICATION = 14002;

constexpr UTL::TextC T_IMPORT_DTM{APPLICATION, 33, "Import DTM"};
constexpr UTL::TextC P_FILE{APPLICATION, 3, "DXF file"};
constexpr UTL::TextC T_DXF_FILES{"DXF files"};
constexpr UTL::TextC P_JOB_NAME{APPLICATION, 4, "New DTM job"};
constexpr UTL::TextC P_TO_DEVICE{APPLICATION, 5, "To device"};

constexpr UTL::TextC T_DXF_SETTINGS{APPLICATION, 28, "Settings"};
constexpr UTL::TextC P_UNIT{APPLICATION, 16, "Unit of the drawing"};

constexpr UTL::TextC I_READING{APPLICATION, 37, "Reading the 3D faces..."};
constexpr UTL::TextC M_IMPORTED{APPLICATION, 19, "Import finished.\nFaces: %d."};
constexpr UTL::TextC M_FAILED{APPLICATION, 17, "The terrain could not be imported."};
constexpr UTL::TextC M_NO_FACES{APPLICATION, 20, "The drawing holds no 3D faces."};
constexpr UTL::TextC M_NO_FILE{APPLICATION, 36, "There is no DXF file in the Data folder of that device."};
// The file's name comes first, then the name of the device.
constexpr UTL::TextC M_FILE_GONE{"The file %s is no longer on %s. Its list has been read again."};
constexpr UTL::TextC M_DEVICE_FULL{APPLICATION, 38, "The memory device is full. Nothing was imported."};
constexpr UTL::TextC M_BAD_FACES{
    "Faces left out for a value that is missing, not a number or beyond a job's range: %d."};
constexpr UTL::TextC M_FLAT_FACES{"Faces left out for having no area: %d."};
constexpr UTL::TextC M_UNKNOWN_KINDS{"Entities of kinds that no DXF drawing holds, passed over: %d. See the log."};
constexpr UTL::TextC M_NOTHING_LEFT{"No face could be read. Nothing was imported."};
// Takes %s although it shows a number, because the error carries the position as text.
constexpr UTL::TextC M_BAD_DATA{APPLICATION, 54, "The drawing is cut short or damaged near byte %s."};

} // namespace DTM
