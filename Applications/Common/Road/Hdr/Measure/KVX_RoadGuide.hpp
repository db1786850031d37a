#pragma once

#include "Measure/QAF_Guidance.hpp"
#include "OBS_Observer.hpp"

namespace KVX {

class SetoutModelC;

/// Feeds a bull's-eye from the settings and the active setout model: all of it that is the same for both sensors.
class RoadGuideC {
public:
    /// The bull's-eye must outlive this object.
    explicit RoadGuideC(QAF::GuidanceC& oGuidance);

    /// Runs by itself at first, and whenever settings are confirmed.
    void ReadConfiguration();
    /// For each drawing.
    void Update();

private:
    void ReadTolerances();
    void UpdateOrientationPoint(const SetoutModelC& oModel);
    void UpdateAlignment(const SetoutModelC& oModel);

    QAF::GuidanceC& m_oGuidance;
    OBS::ObserverC m_oConfigObserver;
};

} // namespace KVX
