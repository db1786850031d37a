/*
 * Texts for file lists, folders, import and export, some with placeholders that take their values
 * in the order in which they stand.
 */
#pragma once

#include "UTL_Text.hpp"

namespace QAF {

/// A list's title and the device that it shows, as the job lists have it.
constexpr UTL::TextC T_FILES_ON_DEVICE{"%s (%s)"};
constexpr UTL::TextC V_FILE_SIZE{"%d KB"};
constexpr UTL::TextC P_FOLDER{"Folder"};
constexpr UTL::TextC V_DATA_FOLDER{"Data"};
constexpr UTL::TextC V_ROOT_FOLDER{"Root"};
constexpr UTL::TextC V_JOB_FOLDER{"With the job"};

constexpr UTL::TextC M_BAD_FILE_NAME{"\"%s\" cannot be used as a name. Leave out / \\ : * ? \" < > |"};
// The device comes first here and the job second, while M_FILE_EXISTS takes the file first and the
// device second; as both are text, a swap shows only on the screen.
constexpr UTL::TextC M_JOB_NAME_TAKEN{"%s already has a job called \"%s\". Choose another name."};
constexpr UTL::TextC M_FILE_EXISTS{"The file \"%s\" already exists on %s. Replace it?"};
constexpr UTL::TextC M_FILE_NOT_DELETED{"The file %s cannot be deleted."};
constexpr UTL::TextC K_LOG{"Log"};
constexpr UTL::TextC M_LEFT_OUT{"Something was left out or is doubtful: see the log."};
constexpr UTL::TextC M_IMPORT_ANOTHER{"Import another file?"};
// The middle line has room for a whole sentence, such as a filled M_EXPORTED_TO.
constexpr UTL::TextC M_EXPORTED{"Export finished.\n%s\nExport another file?"};
constexpr UTL::TextC M_EXPORTED_TO{"The file is %s."};

} // namespace QAF
