#pragma once

#include "GUI_ComboLineCtrl.hpp"

namespace KVX {

/// The line that shows an item of the active setout model on an info page; null for an item that has none.
/// All but that of MVI_3DCoordQuality are a RoadComboLineC, which can be given another setout model.
std::unique_ptr<GUI::ComboLineCtrlC> CreateInfoLine(int nItemId);

} // namespace KVX
