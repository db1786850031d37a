#pragma once

#include "Measure/KVX_BaseMeasDialog.hpp"

namespace KVX {

/// The first page of the measuring screen: point id, target height, the chainage to stake and the manual height.
/// A subclass says which of these it has.
class GeneralMeasDialogC : public BaseMeasDialogC {
public:
    enum : int {
        LID_PointId = LID_First,
        LID_TargetHeight,
        LID_Chainage,
        LID_Increment,
        LID_UseManualHeight,
        LID_ManualHeight,
    };

    GeneralMeasDialogC();

    /// False if the page has no such line.
    bool GreyOutDefinedChainage(bool bGrey);

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void OnSetoutModelChanged(int nCode, int nValue) override;
    void UpdateCtrlStates() override;
    void UpdateFromModel() override;
};

class RoadGeneralMeasDialogC : public GeneralMeasDialogC {
protected:
    int GetLineId(int nPosition) const override;
};

} // namespace KVX
