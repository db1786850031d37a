#pragma once

#include "GUI_Drawing.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What is on show, as plain data; all texts are UTF-8. The few functions in it fetch what may be too large to copy. A
// front end calls them only between Present and the return of the NextInput that follows.
namespace GUI {

/// Nominal geometry in pixels, of the landscape display. The client area is what a page has below its tabs and above
/// the keys.
inline constexpr int SCREEN_WIDTH = 800;
inline constexpr int SCREEN_HEIGHT = 480;
inline constexpr int CLIENT_WIDTH = 800;
inline constexpr int CLIENT_HEIGHT = 330;
/// The portrait display: narrower, and the keys take two rows.
inline constexpr int PORTRAIT_WIDTH = 480;
inline constexpr int PORTRAIT_HEIGHT = 800;
inline constexpr int PORTRAIT_CLIENT_HEIGHT = 591;

/// Whether the display stands upright. Screens made afterwards lay themselves out for it; the front ends draw by it.
bool IsPortrait();
void SetPortrait(bool bPortrait);
int GetScreenWidth();
int GetScreenHeight();
int GetClientHeight();
inline constexpr int LINE_HEIGHT = 46;
inline constexpr int TOOL_BAR_WIDTH = 56; ///< At the right edge of a drawing with tools, outside its canvas.

inline constexpr int FUNCTION_KEYS = 12; ///< 0 to 5 are F1 to F6, 6 to 11 the shifted ones.

/// A hidden key is a disabled one without a label.
struct ScreenKeyC {
    std::string strLabel{};
    bool bEnabled = false;
};

/// A labelled value that is only read. Scripts find it by its label, like a line.
struct ScreenValueC {
    std::string strLabel{};
    std::string strValue{};
    std::string strUnit{};
};

struct ScreenRowC {
    std::vector<std::string> oCells{}; ///< A menu row has its text and, if it likes, a line of explanation.
    RSC::PictureT ePicture = RSC::PIC_None;
    bool bEnabled = true;
    std::string strGroup{}; ///< In a menu, the heading above the first of the rows that share it.
};

struct ScreenColumnC {
    std::string strTitle{};
    int nWeight = 1; ///< Its share of the width.
    bool bAlignRight = false;
};

/// The rows of a list or a menu. The front end does the scrolling and fetches what it shows.
struct ScreenListC {
    std::vector<ScreenColumnC> oColumns{};
    int nCount = 0;
    int nSelected = -1;
    std::function<std::vector<ScreenRowC>(int nFirst, int nRows)> fnFetchRows{};
};

/// A tool bar button or an entry of a context menu, where an empty label is a separator.
struct ScreenCommandC {
    int nId = 0;
    std::string strLabel{}; ///< Buttons need one too: scripts press them by it.
    RSC::PictureT ePicture = RSC::PIC_None;
    bool bEnabled = true;
    bool bSelected = false;
};

struct ScreenMapItemC {
    std::string strLayer{};
    std::string strKind{}; ///< "point", "line" or "area".
    std::string strName{};
    double dX = 0.0; ///< In map coordinates; for a line, a point on it.
    double dY = 0.0;
    bool bSelected = false;
};

struct ScreenDrawingC {
    CanvasC oCanvas{}; ///< Scaled to fit the room that the control gets.
    bool bMap = false; ///< Takes IK_Pan, IK_Zoom, IK_ContextMenu and the other map inputs.
    std::vector<ScreenCommandC> oTools{};
    std::function<std::vector<ScreenMapItemC>()> fnFetchItems{}; ///< Of the visible layers, in view or not.
};

/// One control. Its kind says which of the fields count.
struct ScreenControlC {
    enum KindT {
        CK_Text,      ///< strLabel across the page, wrapped; may hold line breaks
        CK_Spacer,    ///< nHeight pixels of nothing
        CK_Separator, ///< a rule, with strLabel as a heading if it has one
        CK_Edit,      ///< strLabel, strValue, strUnit; typed into unless read-only
        CK_Choice,    ///< strLabel, strValue, oChoices, nChoice; the front end drops the list down
        CK_Lookup,    ///< strLabel, strValue; IK_Open starts its own screen
        CK_CheckBox,  ///< strLabel, bChecked
        CK_Radio,     ///< strLabel (may be empty), oChoices, nChoice
        CK_List,      ///< oList; takes the height that the other controls leave
        CK_Menu,      ///< oList; one tap confirms a row
        CK_Tiles,     ///< oList; a menu of large icons
        CK_Drawing,   ///< oDrawing; oValues says in words what it shows, and only the console prints them
        CK_Values     ///< oValues side by side in a strip
    };
    enum AccessT { CA_Disabled, CA_ReadOnly, CA_Editable };
    /// Flowing controls are stacked in order, in what the others leave, and scroll.
    enum PlaceT {
        CP_Flow,  ///< A drawing is as high as its canvas.
        CP_Left,  ///< Beside the flow, as wide as its canvas.
        CP_Right, ///< Likewise.
        CP_Fill,  ///< All that the flow leaves; flowing controls go above or below it, by their order.
        CP_Fixed  ///< At oRect of the client area, on top.
    };

    KindT eKind = CK_Text;
    int nHandle = -1; ///< Names the control in an input; unique on its screen.
    AccessT eAccess = CA_ReadOnly;
    bool bFocused = false;
    PlaceT ePlace = CP_Flow;
    RectC oRect{};
    int nIndent = 0;
    int nHeight = 0;

    std::string strLabel{};
    std::string strValue{}; ///< Without the unit.
    std::string strUnit{};
    RSC::PictureT ePicture = RSC::PIC_None; ///< Before the label.
    bool bAlert = false;                    ///< Shown in the warning colour.
    bool bNumeric = false;                  ///< Asks for the number pad.
    int nMaxLength = 0;                     ///< In characters; 0 is no limit.
    bool bChecked = false;
    std::vector<std::string> oChoices{};
    int nChoice = -1;

    ScreenListC oList{};
    ScreenDrawingC oDrawing{};
    std::vector<ScreenValueC> oValues{};
};

/// A message on top of the page. Its answers are the screen's keys.
struct ScreenMessageC {
    enum KindT { MK_Error, MK_Warning, MK_Question, MK_Information };

    KindT eKind = MK_Information;
    int nNumber = 0;
    std::string strText{};
    int nDefaultKey = -1; ///< The position of the key that Enter stands for.
};

struct ScreenProgressC {
    std::string strTitle{};
    std::string strText{};
    int nPercent = -1; ///< Negative if unknown.
    bool bCancellable = true;
};

struct ScreenC {
    std::string strTitle{};
    std::string strStatus{}; ///< The message line: a hint or a result that needs no answer.
    bool bBusy = false;
    std::vector<std::string> oTabs{};
    int nActiveTab = -1;
    std::vector<ScreenControlC> oControls{};
    std::array<ScreenKeyC, FUNCTION_KEYS> oKeys{};
    std::vector<ScreenCommandC> oContextMenu{}; ///< Open if not empty; IK_Command chooses, IK_Back closes.
    std::optional<ScreenMessageC> oMessage{};
    std::optional<ScreenProgressC> oProgress{};
};

} // namespace GUI
