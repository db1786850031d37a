#pragma once

#include "Measure/KVX_BaseMeasDialog.hpp"

namespace KVX {

/// A short column of values beside the sensor's bull's-eye. A subclass says which lines it has.
class StakeMeasDialogC : public BaseMeasDialogC {
public:
    enum : int {
        LID_HalfGap = LID_Separator,
        LID_Chainage = LID_First,
        LID_Offset,
        LID_DeltaOne,
        LID_DeltaTwo,
        LID_DeltaThree,
        LID_DeltaFour,
        LID_Quality,
        LID_TangentPoint,
        LID_BullsEye,
    };

    StakeMeasDialogC();

protected:
    /// Places the lines and a new bull's-eye, in place of any that are there.
    virtual void LayoutPage();

    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void CreateCtrls() override;
    void UpdateFromModel() override;
};

class RoadStakeMeasDialogC : public StakeMeasDialogC {
protected:
    int GetLineId(int nPosition) const override;
};

} // namespace KVX
