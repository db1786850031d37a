#pragma once

#include "Define/KVX_DefineController.hpp"
#include "Define/KVX_DefineDialog.hpp"
#include "Define/KVX_Shifts.hpp"
#include "KVT_Ids.hpp"

namespace KVT {

struct TunnelTaskDataC;

/// The tunnel layer, and the options of the method: the jumbo at the face, the reflector's radius when checking.
class TunnelDefineDialogC : public KVX::DefineDialogC {
public:
    enum : int {
        LID_ApplyReflRadius = LID_Chainage + 1,
        LID_ReflRadius,
        LID_ApplyJumbo,
        LID_DrilledLength,
        LID_ScanTask,
        LID_ScanInterval,
        LID_ScanMode,
        LID_ScanHandleOn,
        LID_ScanHandleType,
        LID_CheckJumbo,
        LID_JumboLength,
        LID_JumboTolerance,
        LID_JumboChoice,
        LID_AxisName,
    };
    static constexpr int HELP_ID = 760;

    TunnelDefineDialogC() { SetHelpId(HELP_ID); }

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateLineCtrl(int nLineId) override;
    void OnLineChanged(int nEvent, int nLineId) override;
    /// A change of the jumbo's guidance rebuilds the lines of the face.
    void OnConfigChanged(int nEvent, int nValue) override;

private:
    /// The name of the selected layer's axis.
    void UpdateAxisName();
    /// The tolerance of the jumbo's length is at most a tenth of it.
    void UpdateToleranceRange();
    /// A line of the jumbo's guidance or of the scan took a value; false for a line of neither.
    bool OnJumboLineChanged(int nEvent, int nLineId, TunnelTaskDataC& oTask);
    bool OnScanLineChanged(int nLineId, TunnelTaskDataC& oTask);
};

/// The definition of the tunnel's methods. A layer without an axis cannot be worked on.
class TunnelDefineControllerC : public KVX::DefineControllerC {
protected:
    std::unique_ptr<KVX::DefineDialogC> CreateDefineDialog() override;
    bool IsDefinitionValid() override;
    void ShowDefinitionError() override;
    bool UsesStakeChainage() const override { return false; }
    bool IsChainageKeyShown() const override { return false; }
    std::unique_ptr<GUI::ControllerC> CreateShiftController() override;
    bool IsShiftApplied() const override;
    /// The scan's station is set up on the way to measuring.
    void UpdateFromConfig() override;
};

/// The road's shift pages, linear or constant only, and a third that widens the profile by a constant offset.
class TunnelShiftTabbedControllerC : public KVX::ShiftTabbedControllerC {
protected:
    void CreatePages() override;
    std::unique_ptr<GUI::ControllerC> CreateHorizController() override;
    std::unique_ptr<GUI::ControllerC> CreateVertController() override;
};

} // namespace KVT
