/*
 * Computes the hidden tip of a straight rod from the measured positions of its two or three
 * reflectors, by extending the line through them to the rod length. The known spacings serve to
 * check each new reflector and to predict R3. The tip estimates divide by measured spacings, so
 * callers first rule out coinciding positions with IsMeasuredTwice.
 */
#include "THP_Rod.hpp"

#include <cmath>

namespace THP {
namespace {

/// No two prisms are as close as this.
constexpr double SAME_PRISM = 0.001;

double GetSpacing(const SDI::PositionC& oA, const SDI::PositionC& oB)
{
    return std::hypot(oB.dEast - oA.dEast, oB.dNorth - oA.dNorth, oB.dHeight - oA.dHeight);
}

/// 0 is the first position, 1 the second.
SDI::PositionC Interpolate(const SDI::PositionC& oFrom, const SDI::PositionC& oTo, double dShare)
{
    return SDI::PositionC::FromEastNorth(std::lerp(oFrom.dEast, oTo.dEast, dShare),
                                         std::lerp(oFrom.dNorth, oTo.dNorth, dShare),
                                         std::lerp(oFrom.dHeight, oTo.dHeight, dShare));
}

SDI::PositionC EstimateTipFromR1(const ReflectorsT& aoAt, double dRodLength)
{
    // The share exceeds 1, so the interpolation runs on past R2: a rod of 1.5 m with R1 and R2
    // measured 1.0 m apart gives 1.5, a tip 0.5 m beyond R2.
    return Interpolate(aoAt[R1], aoAt[R2], dRodLength / GetSpacing(aoAt[R1], aoAt[R2]));
}

SDI::PositionC EstimateTipFromR3(const ReflectorsT& aoAt, double dRodLength)
{
    // The rod length counts from R1, so the measured R1-R3 comes off first: 1.5 m less 0.4 m
    // leaves 1.1 m to go from R3.
    const double dToTip = dRodLength - GetSpacing(aoAt[R1], aoAt[R3]);
    return Interpolate(aoAt[R3], aoAt[R2], dToTip / GetSpacing(aoAt[R3], aoAt[R2]));
}

} // namespace

bool RodC::IsComplete() const
{
    return dMeasTolerance > 0.0 && dRodLength != 0.0 && dDistR1R2 != 0.0 && (!HasR3() || dDistR1R3 != 0.0);
}

// Checks only the spacings that end at the reflector just measured: none for R1, R1-R2 for R2, and
// R1-R3 before R2-R3 for R3. The first one out by more than the tolerance is returned; a
// difference equal to it passes.
std::optional<SpacingErrorC> RodC::CheckSpacings(const ReflectorsT& aoAt, ReflectorT eMeasured) const
{
    const struct {
        SpacingErrorC::PairT ePair;
        ReflectorT eEarlier, eLater;
        double dOnRod;
    } aoSpacings[] = {{SpacingErrorC::R1_R2, R1, R2, dDistR1R2},
                      {SpacingErrorC::R1_R3, R1, R3, dDistR1R3},
                      {SpacingErrorC::R2_R3, R2, R3, dDistR1R2 - dDistR1R3}};

    for (const auto& oSpacing : aoSpacings) {
        if (oSpacing.eLater != eMeasured || eMeasured > GetLastReflector())
            continue;
        const double dDifference = std::abs(oSpacing.dOnRod - GetSpacing(aoAt[oSpacing.eEarlier], aoAt[eMeasured]));
        if (dDifference > dMeasTolerance)
            return SpacingErrorC{oSpacing.ePair, dDifference};
    }
    return std::nullopt;
}

bool RodC::CheckRodConsistency(const ReflectorsT& aoAt) const
{
    return GetSpacing(EstimateTipFromR1(aoAt, dRodLength), EstimateTipFromR3(aoAt, dRodLength)) <= dMeasTolerance;
}

SDI::PositionC RodC::PredictR3(const ReflectorsT& aoAt) const
{
    return Interpolate(aoAt[R1], aoAt[R2], dDistR1R3 / dDistR1R2);
}

SDI::PositionC RodC::ComputeHiddenPoint(const ReflectorsT& aoAt) const
{
    // Each reflector gives an estimate, and the tip is their mean. That of R2 is always the same as that of R1.
    const SDI::PositionC oFromR1 = EstimateTipFromR1(aoAt, dRodLength);
    // A share of one third weights the R1 estimate twice, once for R2, and the R3 estimate once.
    return HasR3() ? Interpolate(oFromR1, EstimateTipFromR3(aoAt, dRodLength), 1.0 / 3.0) : oFromR1;
}

bool IsMeasuredTwice(const ReflectorsT& aoAt, ReflectorT eMeasured)
{
    return eMeasured != R1 && GetSpacing(aoAt[eMeasured - 1], aoAt[eMeasured]) < SAME_PRISM;
}

SDI::TPSMeasDataC ComputeMeasValues(const SDI::PositionC& oPoint, const SDI::SetupDataC& oSetup,
                                    const SDI::CorrectionDataC& oCorrection)
{
    const double dEast = oPoint.dEast - oSetup.oStation.dEast;
    const double dNorth = oPoint.dNorth - oSetup.oStation.dNorth;
    const double dUp = oPoint.dHeight - oSetup.oStation.dHeight - oSetup.dInstrumentHeight;
    const double dPpm = oCorrection.dProjectionPpm + oCorrection.dHeightReductionPpm + oCorrection.dIndividualPpm;

    SDI::TPSMeasDataC oMeas;
    oMeas.eKind = SDI::TPSMeasDataC::MK_Computed;
    oMeas.eReflectorHeightKind = SDI::TPSMeasDataC::RH_Computed;
    // The second angle counts from the zenith: 0 is straight up, and a point level with the
    // instrument gives a quarter turn.
    oMeas.SetAngles(oSetup.ToHz(std::atan2(dEast, dNorth)), std::atan2(std::hypot(dEast, dNorth), dUp));
    oMeas.SetDistance(std::hypot(dEast, dNorth, dUp), oSetup.dInstrumentHeight);
    oMeas.dHorizDist *= 1.0 + dPpm * 1e-6;
    return oMeas;
}

} // namespace THP
