#include "Model/STO_ApproachBeep.hpp"

#include "Config/STO_ConfigModel.hpp"

namespace STO {
namespace {

constexpr double TINY = 1e-10;
constexpr double SLOWEST_INTERVAL = 1000.0;
constexpr double INTERVAL_PER_PERCENT = 8.57;
/// Restarting the sound for less than this many milliseconds would only make it stutter.
constexpr int LEAST_CHANGE = 11;

struct ApproachC {
    double dDistance = UNDEFINED;
    double dLimit = 0.0;
};

ApproachC GetApproach(const SettingsC& oSettings, const DeltasC& oDeltas)
{
    const double dHeightLimit = oSettings.bHeightCheck ? oSettings.dHeightLimit : 0.0;
    const double dPosLimit = oSettings.bPosCheck ? oSettings.dPosLimit : 0.0;
    switch (oSettings.eBeepDistType) {
    case BEEP_Height: return {std::abs(oDeltas.dHeight), dHeightLimit};
    case BEEP_Position: return {oDeltas.dPlanDistance, dPosLimit};
    case BEEP_PositionAndHeight: {
        // Where the way to the target enters the cylinder of the two limits.
        const double dSlope = std::atan(std::abs(oDeltas.dHeight) / std::max(oDeltas.dPlanDistance, TINY));
        return {oDeltas.dSpatialDistance, std::min(dHeightLimit / std::max(std::sin(dSlope), TINY),
                                                   dPosLimit / std::max(std::cos(dSlope), TINY))};
    }
    }
    return {};
}

} // namespace

std::optional<int> ComputeBeepPercent(const SettingsC& oSettings, const DeltasC& oDeltas)
{
    const auto [dDistance, dLimit] = GetApproach(oSettings, oDeltas);
    if (IsUndefined(dDistance))
        return std::nullopt;
    if (dDistance < dLimit)
        return ApproachBeepC::ON_TARGET;
    const double dRange = oSettings.dBeepDist - dLimit;
    if (dRange < TINY || dDistance - dLimit >= dRange)
        return std::nullopt;
    return static_cast<int>((1.0 - (dDistance - dLimit) / dRange) * 100.0);
}

bool ApproachBeepC::Play(std::optional<int> oPercent)
{
    if (!oPercent || oPercent == ON_TARGET)
        return Stop() && oPercent.has_value();
    const int nInterval = static_cast<int>(SLOWEST_INTERVAL - *oPercent * INTERVAL_PER_PERCENT);
    if (m_nInterval == UTL::SoundC::STOP || std::abs(nInterval - m_nInterval) >= LEAST_CHANGE) {
        m_nInterval = nInterval;
        UTL::SoundC::Play(SOUND, nInterval);
    }
    return false;
}

bool ApproachBeepC::Stop()
{
    if (std::exchange(m_nInterval, UTL::SoundC::STOP) == UTL::SoundC::STOP)
        return false;
    UTL::SoundC::Play(SOUND, UTL::SoundC::STOP);
    return true;
}

} // namespace STO
