#pragma once

#include "GUI_Tabs.hpp"
#include "KVT_ShotDiagram.hpp"

namespace KVT {

class StakeModelC;

/// Prepares the automatic face stakeout of the drill points in the job of known points: the settings of the run, the
/// points to stake, and a plot of the face. F1 starts: the controller closes with EC_KEY_CONT and
/// MVI_StakeFaceAutoActive is raised; the measuring screen then runs it. Any other close leaves the run stopped.
class StakeFaceAutoTabbedControllerC : public GUI::TabbedControllerC {
public:
    /// In the tunnel's archive: the page left last; the settings of the run; the table's columns.
    static constexpr int PAGE_SET = 12;
    static constexpr int GENERAL_SET = 13;
    static constexpr int TABLE_SET = 14;
    static constexpr std::uint32_t SETTINGS_VERSION = 0;
    enum : int { DLG_General = 1, DLG_Points = 2, DLG_Plot = 3 };
    enum : int { PAGE_General = 0, PAGE_Points = 1, PAGE_Plot = 2 };
    static constexpr int HELP_ID = 766;

    StakeFaceAutoTabbedControllerC();

    /// The settings of the run, as set 13 holds them; another version leaves the model as it is.
    static bool LoadSettings(StakeModelC& oModel);
    static bool StoreSettings(const StakeModelC& oModel);
    /// Whether the check point has all three coordinates, where the orientation is checked.
    static bool IsOrientationPointUsable(const StakeModelC& oModel);

protected:
    void OnInitialize() override;
    void OnLeave(int nExitCode) override;

private:
    void OnStart();
};

/// The stake model of the active method, if it is one.
StakeModelC* ActiveStakeModel();

} // namespace KVT
