#pragma once

#include "GUI_ComboLineCtrl.hpp"

namespace KVI {

/// Chooses the unit of a design's coordinates. Its ids are those of UTL::FileLengthUnitT.
class UnitLinearComboLineCtrlC : public GUI::ComboLineCtrlC {
public:
    explicit UnitLinearComboLineCtrlC(const StringC& strLabel);
};

} // namespace KVI
