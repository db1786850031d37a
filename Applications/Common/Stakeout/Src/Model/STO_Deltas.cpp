/*
 * Judges the differences to a target against the limits set and computes the azimuth between two
 * grid positions.
 */
#include "Model/STO_Deltas.hpp"

#include "CTT_Compare.hpp"
#include "Config/STO_ConfigModel.hpp"
#include "MAT_Angle.hpp"

namespace STO {

// The tolerance lets a difference that equals the limit pass despite rounding.
bool DeltasC::IsHeightOutOfLimit(const SettingsC& oSettings) const
{
    return oSettings.bHeightCheck && std::abs(dHeight) > oSettings.dHeightLimit + CTT::TOLERANCE;
}

bool DeltasC::IsPosOutOfLimit(const SettingsC& oSettings) const
{
    return oSettings.bPosCheck && oSettings.eDtmMode != DTM_Only &&
           dPlanDistance > oSettings.dPosLimit + CTT::TOLERANCE;
}

double ComputeAzimuth(const SDI::PositionC& oTarget, const SDI::PositionC& oOrigin, bool bMirrored)
{
    constexpr double NO_DIFFERENCE = 1e-10;
    if (!oTarget.IsGrid() || !oOrigin.IsGrid() || !oTarget.HasPlan() || !oOrigin.HasPlan())
        return UNDEFINED;
    const double dEast = oTarget.dEast - oOrigin.dEast;
    const double dNorth = oTarget.dNorth - oOrigin.dNorth;
    // Points that coincide have no direction, while atan2 of two zeros would give 0 and read as
    // north.
    if (std::abs(dEast) <= NO_DIFFERENCE && std::abs(dNorth) <= NO_DIFFERENCE)
        return UNDEFINED;
    // East comes first, so angles count from north towards east: 1 east and 0 north give a quarter
    // turn.
    return MAT::WrapAngle(std::atan2(bMirrored ? -dEast : dEast, dNorth));
}

} // namespace STO
