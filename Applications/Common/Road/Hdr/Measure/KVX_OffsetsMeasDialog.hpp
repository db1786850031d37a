#pragma once

#include "Measure/KVX_BaseMeasDialog.hpp"

namespace KVX {

/// The page of the offsets from the reference line and from the second line. A subclass says which lines it has.
class OffsetsMeasDialogC : public BaseMeasDialogC {
public:
    enum : int {
        LID_Apply = LID_First,
        LID_ApplyOffset,
        LID_Offset,
        LID_HeightOffset,
        LID_PoleSide,
        LID_ApplyAngle,
        LID_Angle,
        LID_Apply2ndLine,
        LID_2ndLineOffset,
        LID_2ndLineHeightOffset,
    };

    OffsetsMeasDialogC();

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;
    void UpdateFromModel() override;
};

class RoadOffsetsMeasDialogC : public OffsetsMeasDialogC {
protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
};

} // namespace KVX
