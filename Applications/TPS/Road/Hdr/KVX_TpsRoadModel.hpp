#pragma once

#include "Setout/KVX_RoadModel.hpp"

namespace QTF {
class SurveyModelC;
}

namespace KVX {

/// Computes for each measurement that has a distance. Bare angles leave the last values on the screen.
class TpsRoadModelC : public RoadModelC {
public:
    /// Null until measuring has started.
    QTF::SurveyModelC* GetTpsSurveyModel() const;

    void UpdatePosition() override;
    bool GetCurrentPosition(GMP::Point3DC& oPosition) const override;
    std::unique_ptr<QAF::BullsEyeDrawCtrlC> CreateBullsEye() const override;
    double GetReflectorHeight() const override;
};

} // namespace KVX
