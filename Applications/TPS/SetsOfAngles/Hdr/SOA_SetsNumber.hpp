#pragma once

#include "GUI_Controller.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// How many more sets to measure, with the number of targets and the measuring order in view.
class SetsNumberInputControllerC : public GUI::ControllerC {
public:
    enum ChildT { CTL_Config = 50 };

    explicit SetsNumberInputControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Commit();
    void UpdateValues();

    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poNoOfSets = nullptr;
    GUI::ComboLineCtrlC* m_poNoOfPts = nullptr;
    GUI::ComboLineCtrlC* m_poMethod = nullptr;
};

} // namespace SOA
