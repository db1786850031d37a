#pragma once

#include "GUI_Controller.hpp"
#include "Model/STO_StakeoutModel.hpp"
#include "Points/QAF_IdGenerator.hpp"

namespace STO::TPS {

/// Keys in a target by its bearing and distance from the station, and its height if it has one. OK makes it the
/// model's target. The values are offered again for as long as the library stays loaded.
class ManualEntryControllerC : public GUI::ControllerC {
public:
    ManualEntryControllerC(StakeoutModelC& oModel, const SDI::PositionC& oStation);

    void OnF1Pressed() override;

private:
    void SetIdKey();

    StakeoutModelC& m_oModel;
    SDI::PositionC m_oStation;
    GUI::ComboLineCtrlC* m_poPtIdCtrl;
    GUI::ComboLineCtrlC* m_poDirection;
    GUI::ComboLineCtrlC* m_poDistance;
    GUI::ComboLineCtrlC* m_poHeight;
    QAF::IdGeneratorC m_oIdGenerator;
};

} // namespace STO::TPS
