#pragma once

#include "GUI_Application.hpp"
#include "THP_Model.hpp"

namespace THP {

/// The hidden point survey. Its screens do not know each other: each closes with a code, and this class picks the next.
class THPApplicationC : public GUI::ApplicationC {
public:
    THPApplicationC();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int /*nExitCode*/) override { m_poModel->RestoreReflectorHeight(); }

private:
    enum ControllerT { CTL_Config = 1, CTL_Survey = 2, CTL_Result = 5, CTL_ConfigSet = 6, CTL_Version = 7 };

    void OnConfigClosed(int nExitCode);
    void OnSurveyClosed(int nExitCode);
    void OnResultClosed(int nExitCode);
    void OnAppEvent(int nCode, int nValue);

    UTL::RefPtrC<THPModelC> m_poModel{new THPModelC};
    bool m_bReturnToSurvey = false;
    OBS::ObserverC m_oEventListener{this, &THPApplicationC::OnAppEvent};
};

} // namespace THP
