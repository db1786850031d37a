#pragma once

#include "GUI_Controller.hpp"
#include "SOA_Model.hpp"

#include <functional>

namespace SOA {

/// What the monitoring window holds, once its start and end are settled: runs at start + k × interval up to the end.
struct MonitWindowC {
    double dStart = 0.0; ///< days, as the clock counts them
    double dEnd = 0.0;
    double dInterval = 0.0;
};

/// The runs of the window, one set each; 0 for a window that ends before it starts or an interval under a second.
std::uint64_t CountMonitRuns(const MonitWindowC& oWindow);
/// The runs that are due at `dNow` or before, of those that start before the end.
std::uint64_t CountPassedMonitRuns(const MonitWindowC& oWindow, double dNow);
/// When run k is due.
double GetMonitRunTime(const MonitWindowC& oWindow, std::uint64_t ulRun);

/// The window of the monitoring timer, its interval and the run's messages. Accepting it works out the number of sets
/// and stores the settings; it closes with `EC_KEY_CONT`, also when the surveyor gives up the timer.
class DefMonitTimerControllerC : public GUI::ControllerC {
public:
    explicit DefMonitTimerControllerC(SetsModelC& oModel);

protected:
    void OnInitialize() override;
    void OnActivate() override;
    void OnF1Pressed() override;

private:
    /// True when the window is taken, or the timer given up.
    bool CheckValues();
    void CommitValues();

    SetsModelC& m_oModel;
    double m_dStartDate = 0.0;
    double m_dStartTime = 0.0;
    double m_dEndDate = 0.0;
    double m_dEndTime = 0.0;
    double m_dIntervalMinutes = 0.0;
    GUI::ComboLineCtrlC* m_poStartDate = nullptr;
    GUI::ComboLineCtrlC* m_poStartTime = nullptr;
    GUI::ComboLineCtrlC* m_poInterval = nullptr;
    GUI::ComboLineCtrlC* m_poStopFor = nullptr;
    GUI::ComboLineCtrlC* m_poTimeOut = nullptr;
};

} // namespace SOA
