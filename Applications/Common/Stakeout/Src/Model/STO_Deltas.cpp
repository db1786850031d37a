#include "Model/STO_Deltas.hpp"

#include "Config/STO_ConfigModel.hpp"
#include "MAT_Angle.hpp"

namespace STO {
namespace {

/// Differences of large coordinates carry rounding, which must not tip one that is exactly at its limit.
constexpr double ROUNDING = 1e-8;

} // namespace

bool DeltasC::IsHeightOutOfLimit(const SettingsC& oSettings) const
{
    return oSettings.bHeightCheck && std::abs(dHeight) > oSettings.dHeightLimit + ROUNDING;
}

bool DeltasC::IsPosOutOfLimit(const SettingsC& oSettings) const
{
    return oSettings.bPosCheck && oSettings.eDtmMode != DTM_Only && dPlanDistance > oSettings.dPosLimit + ROUNDING;
}

double ComputeAzimuth(const SDI::PositionC& oTarget, const SDI::PositionC& oOrigin, bool bMirrored)
{
    constexpr double NO_DIFFERENCE = 1e-10;
    if (!oTarget.IsGrid() || !oOrigin.IsGrid() || !oTarget.HasPlan() || !oOrigin.HasPlan())
        return UNDEFINED;
    const double dEast = oTarget.dEast - oOrigin.dEast;
    const double dNorth = oTarget.dNorth - oOrigin.dNorth;
    if (std::abs(dEast) <= NO_DIFFERENCE && std::abs(dNorth) <= NO_DIFFERENCE)
        return UNDEFINED;
    return MAT::WrapAngle(std::atan2(bMirrored ? -dEast : dEast, dNorth));
}

} // namespace STO
