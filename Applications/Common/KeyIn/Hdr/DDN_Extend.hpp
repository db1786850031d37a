#pragma once

#include "DDN_Model.hpp"
#include "GUI_Tabs.hpp"
#include "Points/QAF_DataManagement.hpp"

namespace DDN {

/// The input tab of extend line: the line, its length and the job point at its end.
class ExtendLineDlgC : public GUI::DialogC {
public:
    explicit ExtendLineDlgC(DMDataNewModelC& oModel) : m_oModel(oModel) {}

    /// False, after a message, unless the line can be continued from a job point at its end.
    bool CheckExtendInput();

protected:
    void CreateCtrls() override;
    /// Takes over the line of the model, which the map may have chosen.
    void OnShow() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    void OnLineSelected();

    DMDataNewModelC& m_oModel;
    QAF::DataManagementLineCtrlC* m_poLineCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poLengthCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEndCtrl = nullptr;
};

/// Chooses the line to extend, in a list or on the map. It closes with OK when the line can be continued.
class ExtendLineControllerC : public GUI::TabbedControllerC {
public:
    explicit ExtendLineControllerC(DMDataNewModelC& oModel);

    void OnF1Pressed() override;

private:
    enum PageT { PAGE_Input, PAGE_Map };

    ExtendLineDlgC* m_poPage;
};

} // namespace DDN
