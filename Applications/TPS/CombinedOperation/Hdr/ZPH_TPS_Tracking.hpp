#pragma once

#include "GUI_Controller.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "PLK_TrackingView.hpp"

namespace ZPH::TPS {

class ApplicationC;

/// The live values: the link, the state, the operating range, the last measurement, and the station as a resection
/// or a benching height of the GNSS side leaves it.
class TrackingDialogC : public PLK::TrackingDialogC {
public:
    explicit TrackingDialogC(ApplicationC& oApplication);

protected:
    void AddStatusLines() override;
    void AddTrailingLines() override;

private:
    ApplicationC& m_oApplication;
};

/// F1 starts and stops tracking, as the GNSS side does.
class TrackingControllerC : public GUI::ControllerC {
public:
    explicit TrackingControllerC(ApplicationC& oApplication);

    /// False while a search runs.
    bool RunSearch(std::unique_ptr<QTF::PrismSearchControllerC> poSearch);
    bool IsSearching() const;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void SetKeys();

    ApplicationC& m_oApplication;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { SetKeys(); }};
};

} // namespace ZPH::TPS
