#pragma once

#include "QAF_Texts.hpp"

namespace QAF {

constexpr UTL::TextC T_CONFIGURATION{"Configuration"};
constexpr UTL::TextC M_SETTINGS_NOT_STORED{"The settings could not be saved. They hold until the application ends."};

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
constexpr UTL::TextC V_MASK_COORDINATES{"Coords"};
constexpr UTL::TextC V_MASK_CODE{"Code"};
constexpr UTL::TextC V_MASK_OWN{"Own"};

} // namespace QAF
