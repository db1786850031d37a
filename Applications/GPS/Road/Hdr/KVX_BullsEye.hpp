#pragma once

#include "Measure/KVX_RoadGuide.hpp"
#include "Measure/QAF_BullsEyeDrawCtrl.hpp"

namespace KVX {

/// The bull's-eye of the stake page, which can also be oriented on the sun.
class BullsEyeC : public QGF::BullsEyeDrawCtrlC {
protected:
    void UpdateGuidance() override;

private:
    RoadGuideC m_oGuide{*this};
};

} // namespace KVX
