#pragma once

#include "GUI_Screen.hpp"

namespace GUI {

/// One thing that the surveyor did. Typing into a line, dropping a fixed list down, scrolling and the shift key stay
/// inside the front end, which reports only the outcome.
struct InputC {
    enum KindT {
        IK_None, ///< The time is up, or the front end has changed the world: run timers and events, present again.
        IK_Quit, ///< The program is to end. Repeated until it has: decline messages, close everything unasked.
        IK_Call, ///< Run fnCall from the loop.

        IK_FunctionKey, ///< nIndex is the position, 0 to 11.
        IK_Back,
        IK_Enter,
        IK_Up,
        IK_Down,
        IK_Left,
        IK_Right,
        IK_Page, ///< nIndex is the tab.
        IK_Help, ///< Opens the guide at the section of the screen in front.
        IK_Type, ///< strText holds characters, in order, typed where no line or list took them: quick codes.

        // These go to the control nHandle, and give it the focus first if it can take it.
        IK_Focus,
        IK_SetValue,   ///< strText is a whole edit, in display units; on a look-up line, the entry to select.
        IK_SetChoice,  ///< nIndex is the index into oChoices; on a check box 0 or 1.
        IK_Open,       ///< Opens a look-up line.
        IK_SelectRow,  ///< nIndex
        IK_ConfirmRow, ///< Selects row nIndex and confirms it.
        IK_Search,     ///< Type-ahead: strText is all that has been typed.

        // These go to the drawing nHandle; oPixel is on its canvas.
        IK_Tap,
        IK_TapMap,      ///< oPixel holds map coordinates instead, in view or not.
        IK_PickItem,    ///< As a tap on item nIndex of fnFetchItems.
        IK_Pan,         ///< The content was dragged by oPixel.
        IK_Zoom,        ///< Enlarges by dFactor around oPixel.
        IK_Tool,        ///< nIndex is the button's id.
        IK_ContextMenu, ///< Opens the menu for the selection and the place of the last tap.
        IK_Command      ///< nIndex is the id of an entry of the open context menu.
    };

    KindT eKind = IK_None;
    int nHandle = -1;
    int nIndex = 0;
    std::string strText{};
    PixelC oPixel{};
    double dFactor = 1.0;
    std::function<void()> fnCall{};
};

/// Shows screens and gives input: the console, a script, the window. The event loop, at any depth, repeats: run posted
/// events and due timers; Present, if IsWatching; NextInput; deliver the input.
class FrontEndI {
public:
    static constexpr int WAIT_FOR_EVER = -1;

    virtual ~FrontEndI() = default;

    /// False while a script only lets time pass, so that no screen need be built.
    virtual bool IsWatching() const { return true; }

    /// Also called from inside a handler, for progress and busy marks; the picture is up when it returns.
    virtual void Present(ScreenC oScreen) = 0;

    /// Waits for input, at most until the next timer is due. On the virtual clock it is the front end that moves time.
    virtual InputC NextInput(int nTimeoutMs) = 0;

    /// Whether Cancel was pressed on the progress on show. Cheap enough to ask for every record of a file.
    virtual bool PollCancel() = 0;

    /// The last input could not be carried out, and no message says so. A script fails on it.
    virtual void Refuse(const std::string& /*strReason*/) {}
};

} // namespace GUI
