#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "PLK_TrackingView.hpp"
#include "UTL_EventQueue.hpp"

namespace PLK {

class PellockApplC;

/// The tracking screen of machine guidance: the link, the state, the measurement rate and the last measurement that
/// went to the machine computer.
class MainTrackDialogC : public TrackingDialogC {
public:
    explicit MainTrackDialogC(PellockApplC& oApplication);

    /// The rate line shows the rate, or only whether measurements come.
    void ToggleRate()
    {
        m_bShowRate = !m_bShowRate;
        Refresh();
    }

protected:
    void AddStatusLines() override;

private:
    PellockApplC& m_oApplication;
    bool m_bShowRate = true;
};

/// Starts and stops tracking from F1, as the machine computer does with its commands; runs the prism searches of the
/// tracking, and opens the prism selection, the settings and the control measurement. With automatic tracking it
/// tries every 7 s to take up the prism while tracking is off.
class MainTrackControllerC : public GUI::ControllerC {
public:
    explicit MainTrackControllerC(PellockApplC& oApplication);

    /// False while a search runs.
    bool RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch);
    bool IsSearching() const;
    /// Asked before F1 stops tracking; the machine computer's stop never asks.
    bool ConfirmStop() const;
    void EnableAutoStart(bool bOn);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    /// The surveyor's first back or quit while it tracks only stops tracking, unasked.
    bool CanClose(bool bAsked) override;

private:
    void ToggleTracking();
    void OpenProcedure(int nId);
    void TestOrToggle();
    void OnAutoStartTimer();
    void OnApplicationChanged();
    void SetKeys();

    PellockApplC& m_oApplication;
    MainTrackDialogC* m_poDialog = nullptr;
    bool m_bLastTracking = false;
    UTL::TimerC m_oAutoStart{[this] { OnAutoStartTimer(); }};
    OBS::ObserverC m_oChangeObserver{[this](int, int) { OnApplicationChanged(); }};
};

} // namespace PLK
