#pragma once

#include "GUI_Controller.hpp"
#include "PLK_MachinePc.hpp"
#include "PLK_SingleMeasShot.hpp"

namespace PLK {

/// Measures the points of the machine's configuration for the machine computer, which works the configuration out:
/// first A1 to A4, then B1 and, if the machine has it, B2, whose ids go out with a leading ".". Each point is sent as
/// it is measured; the machine computer's answer decides what comes next, and its result value is shown.
class MachineConfigControllerC : public GUI::ControllerC, private SingleMeasShotC {
public:
    MachineConfigControllerC();

    const SlipfConfigAnswerC& GetAnswer() const { return m_oAnswer; }
    const StringC& GetPointId() const { return m_strPointId; }

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    bool CanClose(bool bAsked) override;
    void OnDialogClosed(int nId, int nExitCode) override;

private:
    void Begin();
    void Measure();
    void GoToStageB();
    void OnShotDone(ShotDoneT eDone) override;
    void EndSeries();
    void SetInfo(const StringC& strText);

    GUI::DialogC* m_poDialog = nullptr;
    StringC m_strPointId = "A1";
    double m_dReflectorHeight = 0.0;
    /// How many points of the series have been measured: 0 to 3 in stage A, 4 and 5 for B1 and B2.
    int m_nCount = 0;
    bool m_bEnding = false;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    SlipfConfigAnswerC m_oAnswer;
};

} // namespace PLK
