/*
 * Derives the dependent values of a measurement and converts between horizontal angles and
 * bearings, wrapping angles to the circle. SetAngles must come before SetDistance, which computes
 * from the stored vertical angle.
 */
#include "SDI_TpsData.hpp"

#include "SDI_Instrument.hpp"

#include "MAT_Angle.hpp"

#include <cmath>
#include <tuple>

namespace SDI {

using MAT::PI;

unsigned VersionC::Pack() const
{
    // Version 2.5 release 3 gives 0x02050003. Higher bits of a number too large for its field are
    // cut off.
    return (static_cast<unsigned>(nMajor & 0xFF) << 24) | (static_cast<unsigned>(nMinor & 0xFF) << 16) |
           static_cast<unsigned>(nRelease & 0xFFFF);
}

bool TargetSettingsC::IsTracking() const
{
    return eEdmMode == EM_Tracking || eEdmMode == EM_RapidTracking || eEdmMode == EM_SyncedTracking;
}

void TPSMeasDataC::SetAngles(double dNewHz, double dNewV)
{
    dHz = MAT::WrapAngle(dNewHz);
    dV = MAT::WrapAngle(dNewV);
    eFace = dV > PI ? FK_Face2 : FK_Face1;
    uFlags |= MF_Hz | MF_V;
}

void TPSMeasDataC::SetDistance(double dNewSlopeDist, double dInstrumentHeight)
{
    dSlopeDist = dNewSlopeDist;
    // The sine is negative in face 2, hence the absolute value.
    dHorizDist = std::abs(dSlopeDist * std::sin(dV));
    dHeightDiff = dSlopeDist * std::cos(dV) + dInstrumentHeight - dReflectorHeight;
    uFlags |= MF_SlopeDist | MF_HorizDist;
}

TPSMeasDataC TPSMeasDataC::InFace1() const
{
    TPSMeasDataC oResult = *this;
    // A dV of 1.5 PI becomes 0.5 PI and dHz turns by half a circle. The stored distances stay
    // right, since the cosine is the same and the sine only changes its sign.
    if (HasAngles() && dV > PI)
        oResult.SetAngles(dHz + PI, 2.0 * PI - dV);
    return oResult;
}

double SetupDataC::ToBearing(double dHz) const
{
    return MAT::WrapAngle(dHz + dOrientation);
}

double SetupDataC::ToHz(double dBearing) const
{
    return MAT::WrapAngle(dBearing - dOrientation);
}

bool SetupDataC::operator==(const SetupDataC& oOther) const
{
    const auto Tie = [](const SetupDataC& o) {
        return std::tie(o.strStationId, o.oStation, o.dInstrumentHeight, o.dOrientation, o.eMethod, o.uStateFlags,
                        o.dTime);
    };
    return Tie(*this) == Tie(oOther);
}

} // namespace SDI
