#pragma once

#include "GUI_Screen.hpp"
#include "UTL_String.hpp"

namespace HOST {

/// The screen as the console prints it. Of a long list or a full map it gives only a part.
StringC DescribeScreen(const GUI::ScreenC& oScreen);

/// "F1" to "SHIFT+F6".
StringC GetKeyName(int nPosition);

} // namespace HOST
