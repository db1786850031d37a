/*
 * Holds the wording of shared buttons, labels and messages as compile-time constants. Some pair
 * their English text with PLATFORM and a number, the others carry the text alone. Texts with %
 * markers are patterns to be filled in before they are shown.
 */
#pragma once

#include "UTL_Text.hpp"

namespace GUI {

// Keys that many screens share.
constexpr UTL::TextC K_OK_TOK{UTL::TextC::PLATFORM, 5457, "OK"};
constexpr UTL::TextC K_CONT_TOK{UTL::TextC::PLATFORM, 5459, "Continue"};
constexpr UTL::TextC K_CONF_TOK{UTL::TextC::PLATFORM, 5116, "Config"};
constexpr UTL::TextC K_YES{"Yes"};
constexpr UTL::TextC K_NO{"No"};
constexpr UTL::TextC K_CANCEL{"Cancel"};
constexpr UTL::TextC K_PAGE{"Page"};
constexpr UTL::TextC K_QUIT{"Quit"};
constexpr UTL::TextC K_MORE{"More"};

constexpr UTL::TextC T_ABOUT{"About"};
constexpr UTL::TextC P_PROGRAM{"Program"};
constexpr UTL::TextC P_PICTURE{"Picture"};
constexpr UTL::TextC P_VERSION{"Version"};
constexpr UTL::TextC P_VERSION_DATE{"Date"};

// The % markers are filled by position, so changing their order, number or type means changing the
// callers too.
constexpr UTL::TextC M_NAME_EXISTS{"\"%s\" exists already. Choose another name."};
constexpr UTL::TextC M_NAME_EMPTY{"%s must not be empty."};
constexpr UTL::TextC M_ASK_DELETE{"Delete \"%s\"?"};
constexpr UTL::TextC M_INPUT_MISSING{"%s needs a value."};
// The refused entry comes first and the field's name second; both are %s, so the compiler would
// not notice a swap.
constexpr UTL::TextC M_INPUT_UNREADABLE{"\"%s\" is not a valid entry for %s."};
constexpr UTL::TextC M_INPUT_BETWEEN{"%s must be between %s and %s."};
constexpr UTL::TextC M_INPUT_TOO_LONG{"%s takes at most %d characters."};
// With the escapes resolved, the reader sees nine characters, among them one backslash and one
// quotation mark.
constexpr UTL::TextC M_INPUT_NO_FILE_NAME{"%s must be a name without any of / \\ : * ? \" < > |"};
constexpr UTL::TextC M_NAME_WITH_TAB{"%s cannot hold a tab."};
constexpr UTL::TextC M_NAME_WITH_LINE_BREAK{"%s cannot hold a line break."};
constexpr UTL::TextC M_NAME_WITH_CONTROL{"%s cannot hold a control character."};
constexpr UTL::TextC M_NAME_OF_FOLDER{"%s cannot be \".\" or \"..\": those name folders."};
constexpr UTL::TextC M_FILE_UNREADABLE{"The file %s cannot be read."};
constexpr UTL::TextC M_UNEXPECTED_ERROR{"This could not be completed: %s"};
constexpr UTL::TextC K_HELP_TOK{UTL::TextC::PLATFORM, 5458, "Help"};
constexpr UTL::TextC M_NO_GUIDE{"The guide %s cannot be found. It belongs in %s."};

} // namespace GUI
