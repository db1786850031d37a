#pragma once

#include "GUI_ComboLineCtrl.hpp"
#include "UTL_FileUnits.hpp"

namespace KVI {

/// Chooses the unit of a design's coordinates. Its ids are those of UTL::FileLengthUnitT.
class UnitLinearComboLineCtrlC : public GUI::ComboLineCtrlC {
public:
    explicit UnitLinearComboLineCtrlC(const StringC& strLabel);

    /// Whether the list offers the unit. A stored unit that it does not (a damaged entry) is to be taken as missing,
    /// so that the page shows the unit that the files are read in.
    static bool IsOffered(UTL::FileLengthUnitT eUnit);
};

} // namespace KVI
