#pragma once

#include "GUI_ComboLineCtrl.hpp"

namespace EXP {

/// A line that shows the name of one file of a folder. It opens a table of them, where one can also be deleted.
/// The folder is read when the line is made, and again whenever the table opens.
class SelectFileComboLineC : public GUI::ComboLineCtrlC {
public:
    SelectFileComboLineC(const StringC& strLabel, const StringC& strFolder, const StringC& strMask);
};

} // namespace EXP
