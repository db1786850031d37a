#pragma once

#include "GUI_Controller.hpp"
#include "REP_Model.hpp"

namespace GUI {
class BitmapTextSelectDialogC;
class RadioGroupCtrlC;
} // namespace GUI

namespace REP {

enum TaskKindT { TK_Main = 1, TK_MeasOnPlane = 2, TK_ScanOnPlane = 3 };

/// The three choices of what to do next. The main one puts the task in the model and closes with OK; the two that
/// follow a ready plane close with OK to measure or scan, with `EC_KEY_EDIT` to edit the plane, or back to end.
/// SHIFT F2 opens the settings from each.
class SelectTaskControllerC : public GUI::ControllerC {
public:
    SelectTaskControllerC(RefPlaneModelC& oModel, TaskKindT eKind);

    void OnF1Pressed() override;

protected:
    void OnEnter() override;
    void OnResume() override;

private:
    enum ChoiceT { CH_Edit = 1, CH_Go = 2, CH_End = 3 };
    enum { DLG_SELECT_TASK = 1, CTL_Config = 2 };

    RefPlaneModelC& m_oModel;
    TaskKindT m_eKind;
    GUI::BitmapTextSelectDialogC* m_poTasks = nullptr;
    GUI::RadioGroupCtrlC* m_poChoice = nullptr;
};

} // namespace REP
