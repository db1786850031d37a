#pragma once

#include "GUI_Controller.hpp"
#include "Model/STO_StakeoutModel.hpp"

namespace STO {

/// Shows the differences of a point that is out of limits, and lets the surveyor change the id that it is stored under.
class DiffCheckControllerC : public GUI::ControllerC {
public:
    enum ExitT { EC_Back = 1000, EC_Store = 1001, EC_Skip = 1002 };

    /// How a sensor shows the polar differences.
    struct PolarLinesC {
        GUI::InputKindT eDirectionKind;
        UTL::TextC oDirectionLabel;
        UTL::TextC oDistanceLabel;
    };

    /// It shows the model as it is now.
    DiffCheckControllerC(StakeoutModelC& oModel, const PolarLinesC& oPolarLines);
};

} // namespace STO
