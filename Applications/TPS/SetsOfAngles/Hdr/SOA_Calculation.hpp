#pragma once

#include "GUI_Tabs.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// What to do with the sets measured: measure more, calculate and store angles or distances, compute points, or end.
/// Each choice moves the suggestion one step on.
class CalculationSelectionControllerC : public GUI::ControllerC {
public:
    enum ChoiceT {
        DS_MeasureMoreSets = 1,
        DS_CalculateAngles = 2,
        DS_CalculateDistances = 3,
        DS_ComputePoints = 4,
        DS_Exit = 5
    };
    enum ChildT {
        SOA_CalculateAngle = 1,
        SOA_CalculateDistance = 2,
        SOA_ComputePoints = 3,
        SOA_MeasureSets = 4,
        SOA_SetsSurvey = 5
    };

    explicit CalculationSelectionControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnF1Pressed() override;

private:
    void RunChild(ChildT eId, std::unique_ptr<GUI::ControllerC> poChild);
    void UpdateSetsInfo();

    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poChoice = nullptr;
    GUI::ComboLineCtrlC* m_poSetsInfo = nullptr;
};

/// The results of angles or of distances: counts and deviations, and each target's averages. Store keeps them in the
/// job in place of those stored before.
class ResultsControllerC : public GUI::TabbedControllerC {
public:
    ResultsControllerC(SetsModelC& oModel, CalcKindT eKind);

protected:
    bool CanClose(bool bAsked) override;

    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_ResultsPerSet = 1 };

    bool StoreResults();

    SetsModelC& m_oModel;
    CalcKindT m_eKind;
    bool m_bStored = false;
};

/// Points from the targets' averages, named by the target id with a prefix or suffix.
class ComputePointsControllerC : public GUI::TabbedControllerC {
public:
    explicit ComputePointsControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;

private:
    void OnCompute();

    SetsModelC& m_oModel;
    GUI::ComboLineCtrlC* m_poAffix = nullptr;
    GUI::ComboLineCtrlC* m_poPlace = nullptr;
};

} // namespace SOA
