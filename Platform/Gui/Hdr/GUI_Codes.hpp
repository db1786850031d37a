#pragma once

// Inside a controller, dialog or control these names need no "GUI::".
namespace GUI {

inline constexpr int NO_ID = -1;

/// Any other integer is a valid exit code too, and passes unchanged.
enum ExitCodeT : int {
    EC_KEY_CONT = 1,
    EC_KEY_ESC = 2,
    EC_KEY_QUIT = 3,
    EC_PAGE_LEFT = -2 ///< Another page, or another main dialog, takes the screen.
};

enum KeyPositionT : int {
    FK_F1,
    FK_F2,
    FK_F3,
    FK_F4,
    FK_F5,
    FK_F6,
    FK_ShiftF1,
    FK_ShiftF2,
    FK_ShiftF3,
    FK_ShiftF4,
    FK_ShiftF5,
    FK_ShiftF6
};

/// A control notifies (event, control id). Only the surveyor's input raises these, never a value set from code.
enum CtrlEventT : int {
    CE_ChoiceChanged = 1,
    CE_RowConfirmed = 2,
    CE_ListRequested = 4,
    CE_EditBegins = 5,
    CE_ValueEntered = 6,
    CE_MenuRow = 7,
    CE_ColumnsSwitched = 8,
    CE_RowSelected = 9,
    CE_CheckBox = 12,
    CE_Radio = 13
};

constexpr bool IsValueChange(int nEvent)
{
    return nEvent == CE_ChoiceChanged || nEvent == CE_ValueEntered || nEvent == CE_CheckBox || nEvent == CE_Radio;
}

enum CtrlStateT : int { CS_Disabled = 0, CS_FocusUnable = 1, CS_ReadWrite = 3 };

enum CheckT : int { CHECK_Good = 0, CHECK_Missing = 1, CHECK_Refused = 2 };

/// What a line holds. Numbers are in metres and radians; times and dates are time stamps.
enum InputKindT : int {
    IC_String = 1,
    IC_Integer = 2,
    IC_Float = 3,
    IC_Value = 5, ///< A plain number with a unit text of the caller's.
    IC_Time = 6,
    IC_Date = 7,
    IC_Distance = 9,
    IC_Chainage = 10,
    IC_Angle = 11,
    IC_Direction = 14,
    IC_AngleHz = 15,
    IC_AngleV = 16,
    IC_Area = 19,
    IC_ComboBox = 24,
    IC_ComboBoxDyn = 25,
    // All five hold the angle from the upward vertical: π/2 is level.
    IC_Grade = 26,
    IC_Slope = 27,
    IC_CrossFall = 28,
    IC_Gradient = 29,
    IC_Percent = 30, ///< Always in per cent, whatever the unit of grades.
    IC_Volume = 31
};

} // namespace GUI
