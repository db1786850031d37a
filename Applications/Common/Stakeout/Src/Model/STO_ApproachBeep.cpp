/*
 * Turns the differences to the target into a beep: GetApproach picks a distance and its limit by
 * beep type, ComputeBeepPercent scales them to a percentage, and Play sounds it or stops.
 */
#include "Model/STO_ApproachBeep.hpp"

#include "Config/STO_ConfigModel.hpp"

namespace STO {
namespace {

constexpr double TINY = 1e-10;

struct ApproachC {
    double dDistance = UNDEFINED;
    double dLimit = 0.0;
};

ApproachC GetApproach(const SettingsC& oSettings, const DeltasC& oDeltas)
{
    // A check that is off gives a limit of 0, which no distance can be below, so ON_TARGET is not
    // reached through it.
    const double dHeightLimit = oSettings.bHeightCheck ? oSettings.dHeightLimit : 0.0;
    const double dPosLimit = oSettings.bPosCheck ? oSettings.dPosLimit : 0.0;
    switch (oSettings.eBeepDistType) {
    case BEEP_Height: return {std::abs(oDeltas.dHeight), dHeightLimit};
    case BEEP_Position: return {oDeltas.dPlanDistance, dPosLimit};
    case BEEP_PositionAndHeight: {
        // Where the way to the target enters the cylinder of the two limits.
        const double dSlope = std::atan(std::abs(oDeltas.dHeight) / std::max(oDeltas.dPlanDistance, TINY));
        // With a height difference of 3 and a plan distance of 4, sine and cosine are 0.6 and 0.8.
        // Limits of 0.03 and 0.08 give 0.05 and 0.1, and the smaller counts. TINY prevents a
        // division by 0.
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
    // With a beep distance of 10, a limit of 2 and a distance of 4, the range is 8 and the result
    // 75.
    return static_cast<int>((1.0 - (dDistance - dLimit) / dRange) * 100.0);
}

bool ApproachBeepC::Play(std::optional<int> oPercent)
{
    // Stop comes first so that it also runs without a percentage; the result is true only when
    // Stop returns true on the target.
    if (!oPercent || oPercent == ON_TARGET)
        return Stop() && oPercent.has_value();
    Sound(*oPercent);
    return false;
}

} // namespace STO
