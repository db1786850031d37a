#pragma once

#include "GUI_Controller.hpp"
#include "Model/STO_StakeoutModel.hpp"

namespace STO {

/// Shows the differences of a point that is out of limits, and lets the surveyor change the id that it is stored under.
class DiffCheckControllerC : public GUI::ControllerC {
public:
    enum ExitT { EC_Back = 1000, EC_Store = 1001, EC_Skip = 1002 };

    /// How a sensor shows the polar differences. A difference that has a word for its negative side is shown as its
    /// size under the word of its side, as the bull's-eye shows it; one without keeps its sign under its one label.
    struct PolarLinesC {
        GUI::InputKindT eDirectionKind;
        UTL::TextC oDirectionLabel;
        UTL::TextC oDirectionNegative;
        UTL::TextC oDistanceLabel;
        UTL::TextC oDistanceNegative;
    };

    /// It shows the model as it is now.
    DiffCheckControllerC(StakeoutModelC& oModel, const PolarLinesC& oPolarLines);
};

} // namespace STO
