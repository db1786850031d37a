#pragma once

#include "Define/KVX_DefineController.hpp"
#include "Define/KVX_DefineDialog.hpp"

namespace KVL {

/// The track, the chainage line that it counts along, the chainage and the line of the track to work on.
class RailDefineDialogC : public KVX::DefineDialogC {
public:
    enum : int { LID_ChainageLine = LID_Chainage + 1, LID_TrackLine };

    RailDefineDialogC();

    /// What the chainage line holds, in the scope of the definition's chainage.
    KVX::ChainageC GetEnteredChainage();

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateLineCtrl(int nLineId) override;
    void OnLineChanged(int nEvent, int nLineId) override;

private:
    void FillTrackLines();
};

/// The definition before rail stake and rail check.
class RailDefineControllerC : public KVX::DefineControllerC {
protected:
    std::unique_ptr<KVX::DefineDialogC> CreateDefineDialog() override;
    bool IsDefinitionValid() override;
    void ShowDefinitionError() override;
    bool UsesStakeChainage() const override;
    bool IsChainageKeyShown() const override { return false; }
    std::unique_ptr<GUI::ControllerC> CreateShiftController() override;
    bool TakesChainageFromPosition() const override { return true; }
    void UpdateFromConfig() override;
    void OnSubjectNotify(int nEvent, int nValue) override;
    void OnLineEvent(int nEvent, int nLineId) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    /// That of the layer when measuring was last left with back.
    std::size_t m_iMeasuredLayer = 0;
};

} // namespace KVL
