#pragma once

// Everything that the source of a screen needs.
#include "GUI_Application.hpp"
#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_Config.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Tabs.hpp"
#include "GUI_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"
