#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// Where the targets come from: learned anew, or those in hand. It closes with `EC_KEY_CONT` to measure sets.
class PointsSelectionControllerC : public GUI::ControllerC {
public:
    enum ChoiceT { DS_NewGroup = 2, DS_MeasureSets = 3 };
    enum ChildT { CTL_Config = 40, SOA_DefinePointList = 42 };

    explicit PointsSelectionControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poChoice = nullptr;
};

/// Learns the targets one by one: the surveyor names a target, aims and measures it; the learning survey measures
/// what else its measuring order asks for in set 1.
class DefinePointListControllerC : public GUI::ControllerC {
public:
    enum ChildT { SOA_Survey = 2 };

    explicit DefinePointListControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnEnter() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Learn();
    /// True when the list may be taken for sets.
    bool FinishLearning();
    void Refresh();

    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poLearned = nullptr;
    GUI::ComboLineCtrlC* m_poPointId = nullptr;
    GUI::CheckBoxCtrlC* m_poAutoMeasure = nullptr;
};

} // namespace SOA
