#pragma once

#include "GUI_Controller.hpp"
#include "KVX_Values.hpp"

#include <optional>

namespace KVX {

/// Replaces the slope in use by one that the surveyor enters: its hinge, its direction, and its cut and fill.
class ManualSlopeControllerC : public GUI::ControllerC {
protected:
    void OnActivate() override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;
    /// Whether the page proposes the side to which the design slope runs, rather than the one in the model.
    virtual bool ProposesTheDesignSide() const { return true; }
};

/// Proposes the slope from the hinge to the pole. The proposal goes into the setout model as the page opens, so that
/// the page shows it; a page left without Continue gives the model back the slope that was in use.
class CurrentSlopeControllerC : public ManualSlopeControllerC {
protected:
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
    bool ProposesTheDesignSide() const override { return false; }

private:
    struct SlopeInUseC {
        int nDirection;
        ValueC oDesignRatio, oCutRatio, oFillRatio;
    };
    std::optional<SlopeInUseC> m_oReplaced;
};

} // namespace KVX
