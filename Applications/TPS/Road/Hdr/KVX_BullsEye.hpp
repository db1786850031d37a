#pragma once

#include "Measure/KVX_RoadGuide.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"

namespace KVX {

/// The bull's-eye of the stake page, which can also be oriented from and to the station.
class BullsEyeC : public QTF::BullsEyeDrawCtrlC {
protected:
    void UpdateGuidance() override { m_oGuide.Update(); }

private:
    RoadGuideC m_oGuide{*this};
};

} // namespace KVX
