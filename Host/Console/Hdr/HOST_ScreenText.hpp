#pragma once

#include "GUI_Screen.hpp"
#include "UTL_String.hpp"

namespace HOST {

/// The screen as the console prints it. Of a long list or a full map it gives only a part.
StringC DescribeScreen(const GUI::ScreenC& oScreen);

/// What a terminal would act on (ESC, NUL and the other control characters but the line break, and a byte that is no
/// UTF-8) as \x1B, \x00 or \xFF, and a control character of the upper range as \u009B, so that no text of a job or a
/// file can drive the terminal.
StringC EscapeForTerminal(const StringC& strText);

/// "F1" to "SHIFT+F6".
StringC GetKeyName(int nPosition);

} // namespace HOST
