/*
 * Turns measurements into grid positions and works out bearings, including that of the sun. A
 * measurement first has its target offsets reduced, is brought to face one and is then laid off
 * from the station with the setup's orientation and heights. The plane geometry is left to MAT,
 * for which positions are stripped to north, east and height. The functions keep no state; the sun
 * bearing also depends on the clock.
 */
#include "SDI_Survey.hpp"

#include "CVT_Error.hpp"
#include "MAT_Angle.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Clock.hpp"

namespace SDI {
namespace {

/// The clock tells local time, whose offset is not the same all year.
double GetUnixTime()
{
    // The first pass uses the offset that held at time zero, the second removes the error this
    // leaves. If the offset was 1 h then and is 2 h now, the first result is 3600 s too late;
    // converted back it lies 1 h past the clock, and subtracting that gives the true time.
    const UTL::TimeStampT dNow = UTL::ClockC::Now();
    const double dRoughly = (dNow - UTL::ClockC::FromUnixTime(0.0)) * UTL::SECONDS_PER_DAY;
    return dRoughly + (dNow - UTL::ClockC::FromUnixTime(dRoughly)) * UTL::SECONDS_PER_DAY;
}

/// Takes a short step along the azimuth and sees where it leads in the grid, which may be turned or mirrored. Without
/// a grid the azimuth stands.
double ToGridBearing(const PositionC& oPlace, double dAzimuth)
{
    constexpr double STEP = 1e-6;
    constexpr double ECCENTRICITY_SQUARED = 0.00669438;
    const double dLatitude = oPlace.GetLatitude();
    // Ratio of the two radii of curvature of the ellipsoid, about 1.0067 at the equator and 1 at
    // the poles. Without it the northward part of the step would be slightly too short and the
    // bearing off.
    const double dNormalToMeridian =
        (1.0 - ECCENTRICITY_SQUARED * std::pow(std::sin(dLatitude), 2)) / (1.0 - ECCENTRICITY_SQUARED);
    const auto fnInGrid = [&](double dStep) {
        return TryToGrid(
            PositionC::FromGeodetic(dLatitude + dStep * std::cos(dAzimuth) * dNormalToMeridian,
                                    oPlace.GetLongitude() + dStep * std::sin(dAzimuth) / std::cos(dLatitude), 0.0));
    };
    const std::optional<PositionC> oFrom = fnInGrid(0.0);
    const std::optional<PositionC> oTo = fnInGrid(STEP);
    return oFrom && oTo ? ComputeInverse(*oFrom, *oTo).dBearing : dAzimuth;
}

} // namespace

// A position outside the grid yields no plan coordinates, and its height counts only if it is a
// purely vertical one.
MAT::PositionC ToPlainPosition(const PositionC& oPosition)
{
    if (!oPosition.IsGrid())
        return {.dHeight = oPosition.eSystem == SK_Vertical ? oPosition.GetHeight() : UNDEFINED};
    return {.dNorth = oPosition.dNorth, .dEast = oPosition.dEast, .dHeight = oPosition.GetHeight()};
}

MAT::InverseC ComputeInverse(const PositionC& oFrom, const PositionC& oTo, double dFromHeight, double dToHeight)
{
    MAT::PositionC oRaised = ToPlainPosition(oTo);
    // Raises the target so that the line runs from instrument to reflector, then takes the same
    // amount off the height difference, which stays between the ground points. With heights 100
    // and 105, instrument 1.6 and reflector 2.0, the line rises 5.4 and the result is 5.0.
    oRaised.dHeight += dToHeight - dFromHeight;
    MAT::InverseC oInverse = MAT::ComputeInverse(ToPlainPosition(oFrom), oRaised);
    oInverse.dHeightDifference -= dToHeight - dFromHeight;
    return oInverse;
}

PositionC ComputePolar(const PositionC& oFrom, double dBearing, double dHorizDist)
{
    const MAT::PositionC oPoint = MAT::ComputePolarPoint(ToPlainPosition(oFrom), dBearing, dHorizDist);
    return PositionC::FromEastNorth(oPoint.dEast, oPoint.dNorth);
}

PositionC ComputePosition(const SetupDataC& oSetup, const TPSMeasDataC& oMeas)
{
    if (!oMeas.HasAngles() || !oMeas.HasDistance() || !oSetup.oStation.HasPlan())
        return {};

    const TPSMeasDataC oDirect = ReduceOffsets(oMeas).InFace1();
    PositionC oPosition =
        ComputePolar(oSetup.oStation, oSetup.ToBearing(oDirect.dHz), oDirect.dSlopeDist * std::sin(oDirect.dV));
    const double dRise = oDirect.dSlopeDist * std::cos(oDirect.dV);
    oPosition.SetHeight(oSetup.oStation.GetHeight() + oSetup.dInstrumentHeight + dRise - oDirect.dReflectorHeight,
                        oSetup.oStation.eHeightKind);
    oPosition.eSubclass = SC_Tps;
    return oPosition;
}

// If the reduction fails, the measurement comes back unchanged, with its offsets still set.
TPSMeasDataC ReduceOffsets(const TPSMeasDataC& oMeas)
{
    MAT::PolarC oPolar{oMeas.dHz, oMeas.dV, oMeas.dSlopeDist};
    if (!oMeas.HasOffsets() ||
        MAT::ReduceTargetOffsets(oPolar, {oMeas.dOffsetLength, oMeas.dOffsetRight, oMeas.dOffsetUp}) != MAT::MAT_OK)
        return oMeas;

    TPSMeasDataC oResult = oMeas;
    oResult.SetAngles(oPolar.dHz, oPolar.dV);
    oResult.dSlopeDist = oPolar.dSlopeDistance;
    // The sine is negative in face two, hence the absolute value.
    oResult.dHorizDist = std::abs(oPolar.dSlopeDistance * std::sin(oPolar.dV));
    oResult.dHeightDiff += oMeas.dOffsetUp;
    // Offsets and flag are cleared together, so they cannot be applied a second time.
    oResult.dOffsetLength = oResult.dOffsetRight = oResult.dOffsetUp = 0.0;
    oResult.uFlags &= ~TPSMeasDataC::MF_Offsets;
    return oResult;
}

std::optional<double> ComputeSunBearing(const PositionC& oPosition)
{
    try {
        // The sun's azimuth needs latitude and longitude. A position that cannot be converted
        // gives no bearing instead of an exception.
        const PositionC oPlace = Convert(oPosition, CVT::TG_Wgs84Geodetic);
        return ToGridBearing(oPlace,
                             MAT::ComputeSunBearing(oPlace.GetLatitude(), oPlace.GetLongitude(), GetUnixTime()));
    } catch (const CVT::ErrorC&) {
        return std::nullopt;
    }
}

} // namespace SDI
