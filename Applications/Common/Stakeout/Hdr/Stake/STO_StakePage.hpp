#pragma once

#include "GUI_Dialog.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_EventQueue.hpp"

namespace STO {

class StakeoutControllerC;

/// The point to stake, the height, the length of the pole, and the bull's-eye.
class StakePageDialogC : public GUI::DialogC {
public:
    /// The controller must know its data job.
    StakePageDialogC(StakeoutControllerC& oController, std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye,
                     QAF::StockLineT ePoleLine, const UTL::TextC& oPoleLabel);

    QAF::DataManagementPointCtrlC& GetDMPtCtrl() const { return *m_poPtIdCtrl; }
    QAF::BullsEyeDrawCtrlC& GetBullsEyeCtrl() const { return *m_poBullsEyeCtrl; }

    /// Shows the model, and the lines that its mode asks for.
    void RefreshCtrls(double dMeasuredHeight);

    /// Starts or ends a test of the bull's-eye, in which a pole walks a circle through a target. The stakeout gives it
    /// no key.
    void ToggleAutoRefresh();
    bool IsAutoRefresh() const { return m_oTimer.IsRunning(); }
    void OnShiftF5Pressed() override { ToggleAutoRefresh(); }

protected:
    /// The height line, which shows the design height or the measured one as the settings say.
    GUI::ComboLineCtrlC& GetHeightCtrl() const { return *m_poHtCtrl; }
    GUI::ComboLineCtrlC& GetManualPointIdCtrl() const { return *m_poManPtIdCtrl; }
    StakeoutControllerC& GetStakeController() const { return m_oController; }

    void OnShow() override;
    void OnClose(int /*nExitCode*/) override { m_oTimer.Stop(); }
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    void OnModelNotify(int nItem, int nValue);
    void OnTimer();

    StakeoutControllerC& m_oController;
    QAF::DataManagementPointCtrlC* m_poPtIdCtrl;
    GUI::ComboLineCtrlC* m_poManPtIdCtrl;
    GUI::ComboLineCtrlC* m_poHtCtrl;
    QAF::BullsEyeDrawCtrlC* m_poBullsEyeCtrl;
    double m_dTestAngle = 0.0;
    UTL::TimerC m_oTimer{[this] { OnTimer(); }};
    OBS::ObserverC m_oModelObserver{this, &StakePageDialogC::OnModelNotify};
};

} // namespace STO
