#pragma once

#include "GUI_Dialog.hpp"
#include "SDI_Position.hpp"

namespace QAF {

/// The lines Easting, Northing and Height of a page, which owns them.
struct PositionLinesC {
    /// Adds the lines in the order that the surveyor has chosen.
    explicit PositionLinesC(GUI::DialogC& oPage, bool bReadOnly = true);

    void Show(const SDI::PositionC& oGridPosition) const;

    GUI::ComboLineCtrlC* poEast;
    GUI::ComboLineCtrlC* poNorth;
    GUI::ComboLineCtrlC* poHeight;
};

} // namespace QAF
