/*
 * Keeps one orientation flag for the whole program and picks each screen measure by it, so a
 * change shows in the very next size asked for.
 */
#include "GUI_Screen.hpp"

namespace GUI {
namespace {

bool& PortraitSetting()
{
    static bool s_bPortrait = false;
    return s_bPortrait;
}

} // namespace

bool IsPortrait()
{
    return PortraitSetting();
}

void SetPortrait(bool bPortrait)
{
    PortraitSetting() = bPortrait;
}

int GetScreenWidth()
{
    return IsPortrait() ? PORTRAIT_WIDTH : SCREEN_WIDTH;
}

int GetScreenHeight()
{
    return IsPortrait() ? PORTRAIT_HEIGHT : SCREEN_HEIGHT;
}

int GetClientHeight()
{
    return IsPortrait() ? PORTRAIT_CLIENT_HEIGHT : CLIENT_HEIGHT;
}

} // namespace GUI
