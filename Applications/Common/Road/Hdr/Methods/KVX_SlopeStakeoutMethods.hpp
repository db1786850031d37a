#pragma once

#include "Data/KVX_TaskData.hpp"
#include "GUI_Controller.hpp"
#include "Shell/KVX_RoadBaseDialog.hpp"

namespace KVX {

/// Which slope stakeout methods the surveyor wants to be offered, by SlopeMethodT.
using SlopeTypeSelectionT = std::array<bool, SLOPEMETHOD_Count>;

/// All of them at first, and never none.
SlopeTypeSelectionT LoadSlopeTypeSelection();
bool StoreSlopeTypeSelection(const SlopeTypeSelectionT& abSelected);

/// Edits the wizard's slope options in place.
class SlopeStakeoutMethodsDialogC : public RoadBaseDialogC {
public:
    SlopeStakeoutMethodsDialogC() : RoadBaseDialogC(DLG_SlopeStakeoutMethods) {}

protected:
    enum : int {
        LID_Apply = LID_First,
        LID_Method,
        LID_Batter,
        LID_RailOverBatter,
        LID_RefOffset,
        LID_RailOverGround,
        LID_TravellerHeight,
        LID_Picture,
    };

    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateFromModel() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    void FillMethodList(SlopeOptionsC& oOptions);
};

/// OK keeps the options for later runs too; back undoes the edits.
class SlopeStakeoutMethodsControllerC : public GUI::ControllerC {
public:
    SlopeStakeoutMethodsControllerC();

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    void OnLeave(int nExitCode) override;
};

/// Chooses the methods on offer.
class SlopeStakeoutTypesConfigControllerC : public GUI::ControllerC {
public:
    SlopeStakeoutTypesConfigControllerC();

    void OnF1Pressed() override;

private:
    SlopeTypeSelectionT m_abSelected = LoadSlopeTypeSelection();
};

} // namespace KVX
