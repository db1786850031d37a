#pragma once

#include "GUI_Controller.hpp"
#include "PLK_MachinePc.hpp"
#include "PLK_SingleMeasShot.hpp"

namespace PLK {

class PellockApplC;

/// A check point measured during machine guidance and handed to the machine computer, which evaluates it: the
/// surveyor measures with F1, and sees the machine computer's results, or hears that the point is out of its
/// tolerance. The point goes out as "C" and its id; the id counts on after each result.
class ControlMeasControllerC : public GUI::ControllerC, private SingleMeasShotC {
public:
    explicit ControlMeasControllerC(PellockApplC& oApplication);

    const CtrlMeasAnswerC& GetAnswer() const { return m_oAnswer; }
    /// The id of the next control point.
    void NextPointId();

protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void Measure();
    void OnShotDone(ShotDoneT eDone) override;

    PellockApplC& m_oApplication;
    GUI::DialogC* m_poDialog = nullptr;
    StringC m_strPointId = "1";
    double m_dReflectorHeight = 0.0;
    int m_nSavedState = 0;
    std::optional<SDI::TargetSettingsC> m_oSavedConfig;
    CtrlMeasAnswerC m_oAnswer;
};

/// Formats a control point's id as the results carry it: without the leading letter, or "0" where nothing is left.
StringC GetResultPointId(const StringC& strSent);

} // namespace PLK
