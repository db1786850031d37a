#pragma once

#include "GUI_Application.hpp"
#include "SOA_Model.hpp"

namespace SOA {

/// The sets of angles. Its screens do not know each other: each closes with a code, and this class picks the next.
class SetsApplicationC : public GUI::ApplicationC {
public:
    enum ControllerT {
        SOA_PointsSelection = 40,
        SOA_MeasureSets = 41,
        SOA_SetsSurvey = 42,
        SOA_CalculationSelection = 43,
        SOA_SetsDefMonitTimer = 44,
        SOA_PositTelescope = 46
    };

    SetsApplicationC();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    bool CanClose(bool bAsked) override;

private:
    bool Run(ControllerT eId);
    std::unique_ptr<GUI::ControllerC> CreateController(ControllerT eId);
    bool PositTelescopeToFirstTarget();
    void RunAfterSets();

    UTL::RefPtrC<ConfigModelC> m_poConfig{new ConfigModelC};
    UTL::RefPtrC<SetsModelC> m_poModel{new SetsModelC(m_poConfig.get())};
};

} // namespace SOA
