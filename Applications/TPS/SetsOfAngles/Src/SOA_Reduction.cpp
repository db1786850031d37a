/*
 * Reduces the measured sets to average directions, vertical angles and slope distances, and
 * derives their residuals and standard deviations. Calculate runs the steps in a fixed order: the
 * reference direction of each set, then the averages, then the statistics, each reading what the
 * one before stored in the targets and sets. Values that cannot be formed are marked as not
 * available, and the getters turn that mark into a false result. The method A1B1C1D1 differs: its
 * directions are not reduced to a reference target, and its deviations belong to single targets.
 */
#include "MAT_Angle.hpp"
#include "SOA_Model.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SOA {
namespace {

/// Into (−π, π].
double WrapResidual(double dAngle)
{
    return MAT::AngleDifference(dAngle, 0.0);
}

/// Average less observation, angles the short way round; undefined where the average is not available.
double AgainstAverage(double dAverage, double dObservation, bool bAngle)
{
    if (!IsAvailable(dAverage))
        return UNDEFINED;
    // An average of 0.5° and an observation of 359.5° differ by −359° as plain numbers; wrapped,
    // the residual is 1°.
    return bAngle ? WrapResidual(dAverage - dObservation) : dAverage - dObservation;
}

/// √(sum / divisor), or not available where the divisor leaves nothing to divide by.
double Deviation(double dSquareSum, double dDivisor)
{
    return dDivisor > 0.0 ? std::sqrt(dSquareSum / dDivisor) : NOT_AVAILABLE;
}

// Null marks a gap: the target has no record for this set, or one of its angles is not available.
// The distance is not tested, so callers that need it must do so. The pointer leads into the
// target's own vector and holds only while that is unchanged.
const MeasInfoC* MeasuredIn(const TargetC& oTarget, std::size_t nSet)
{
    if (nSet >= oTarget.m_vecMeasurements.size())
        return nullptr;
    const MeasInfoC& oMeas = oTarget.m_vecMeasurements[nSet];
    return IsAvailable(oMeas.m_dHorizAngle) && IsAvailable(oMeas.m_dVertAngle) ? &oMeas : nullptr;
}

} // namespace

// The kind is a bit mask, so angles and distances can be computed together or alone. It needs at
// least one target and two sets, and returns false before changing anything if these or the
// completeness check fail.
bool SetsModelC::Calculate(CalcKindT eKind)
{
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    if (m_vecTargets.empty() || m_vecSets.size() < 2 || !AreAllSetCompleted(unTarget, unSet, 1, 2))
        return false;
    // Must precede the averages, which subtract each set's reference from its directions.
    if (eKind & CALC_Angle)
        ComputeSetReferences();
    if (!ComputeAverages(eKind))
        return false;
    return ComputeStatistics(eKind);
}

void SetsModelC::ComputeSetReferences()
{
    // With a reference of 0 the directions of this method stay as they were read, and
    // ComputeTargetStatistics can compare them with the average directly.
    if (GetMeasMethod() == MM_A1B1C1D1) {
        for (SetInfoC& oSet : m_vecSets)
            oSet.m_dRefHorizAngle = 0.0;
        return;
    }
    // The first target used for angles gives every set its zero direction, which takes out
    // differences in circle orientation between sets. If no target is used, the old references
    // stay, but no target is then averaged by them either.
    const auto it = std::ranges::find_if(m_vecTargets, &TargetC::m_bAngleUsed);
    if (it == m_vecTargets.end())
        return;
    for (std::size_t nSet = 0; nSet < m_vecSets.size(); ++nSet) {
        const MeasInfoC* poMeas = MeasuredIn(*it, nSet);
        // A gap at the reference target makes the whole set unusable for angles: the averages skip
        // a set without a reference.
        m_vecSets[nSet].m_dRefHorizAngle = poMeas ? poMeas->m_dHorizAngle : NOT_AVAILABLE;
    }
}

bool SetsModelC::ComputeAverages(CalcKindT eKind)
{
    if (m_vecTargets.empty() || m_vecSets.size() < 2)
        return false;
    for (TargetC& oTarget : m_vecTargets) {
        if (eKind & CALC_Angle) {
            double dReducedSum = 0.0;
            double dUnreducedSum = 0.0;
            double dVSum = 0.0;
            double dFirst = 0.0;
            int nTaken = 0;
            // The target's own flag is part of the loop condition. A target that is not used takes
            // no readings and ends up with averages that are not available, rather than keeping
            // old ones.
            for (std::size_t nSet = 0; oTarget.m_bAngleUsed && nSet < m_vecSets.size(); ++nSet) {
                const MeasInfoC* poMeas = MeasuredIn(oTarget, nSet);
                const double dRef = m_vecSets[nSet].m_dRefHorizAngle;
                if (!m_vecSets[nSet].m_bAngleUsed || !poMeas || !IsAvailable(dRef))
                    continue;
                // Each direction is taken within half a turn of the first, so that a target near the zero of the
                // circle or of the reference does not average to its opposite.
                double dReduced = poMeas->m_dHorizAngle - dRef;
                double dUnreduced = poMeas->m_dHorizAngle;
                if (nTaken == 0) {
                    dReduced = MAT::WrapAngle(dReduced);
                    dFirst = dReduced;
                } else {
                    // With 359.9° first and 0.1° second, the second is taken as 360.1°. The mean
                    // is 360.0°, which is the zero direction, where a plain mean would give 180°.
                    dReduced = dFirst + WrapResidual(dReduced - dFirst);
                    // The unreduced direction is brought near the mean so far instead of the first
                    // reading. The divisor is at least 1, as this branch runs only after a reading
                    // has been taken.
                    const double dMean = dUnreducedSum / nTaken;
                    dUnreduced = dMean + WrapResidual(dUnreduced - dMean);
                }
                dReducedSum += dReduced;
                dUnreducedSum += dUnreduced;
                dVSum += poMeas->m_dVertAngle;
                ++nTaken;
            }
            if (nTaken > 0) {
                oTarget.m_dAvgHorizAngle = MAT::WrapAngle(dReducedSum / nTaken);
                oTarget.m_dAvgHzAngleNoRed = MAT::WrapAngle(dUnreducedSum / nTaken);
                oTarget.m_dAvgVertAngle = dVSum / nTaken;
            } else {
                oTarget.m_dAvgHorizAngle = oTarget.m_dAvgHzAngleNoRed = oTarget.m_dAvgVertAngle = NOT_AVAILABLE;
            }
        }
        // Distances have their own flags for target and set and do not go through MeasuredIn, so a
        // reading counts here even if its angles are not available.
        if (eKind & CALC_Distance) {
            double dSum = 0.0;
            int nCount = 0;
            for (std::size_t nSet = 0; oTarget.m_bDistUsed && oTarget.m_bHasDistance && nSet < m_vecSets.size();
                 ++nSet) {
                if (!m_vecSets[nSet].m_bDistUsed || nSet >= oTarget.m_vecMeasurements.size())
                    continue;
                const double dDist = oTarget.m_vecMeasurements[nSet].m_dSlopeDist;
                if (!IsAvailable(dDist))
                    continue;
                dSum += dDist;
                ++nCount;
            }
            oTarget.m_dAvgSlopeDist = nCount > 0 ? dSum / nCount : NOT_AVAILABLE;
        }
    }
    return true;
}

bool SetsModelC::ComputeStatistics(CalcKindT eKind)
{
    if (m_vecSets.size() < 2 || m_vecTargets.empty())
        return false;
    // This branch ignores the kind and leaves the deviations over all sets untouched; the results
    // go into the targets.
    if (GetMeasMethod() == MM_A1B1C1D1) {
        ComputeTargetStatistics();
        return true;
    }
    if (eKind & CALC_Angle)
        ComputeAngleStatistics();
    if (eKind & CALC_Distance)
        ComputeDistanceStatistics();
    return true;
}

// Works set by set in two passes. The first collects the horizontal residuals and their sum, the
// second removes their mean, which is known only once all targets of the set have been seen.
// Vertical residuals need no such correction and are squared at once.
void SetsModelC::ComputeAngleStatistics()
{
    const double dTargets = GetTargetCount(TK_AngleUsed);
    const double dSets = GetSetCount(SK_AngleUsed);
    double dSqrSumHzCorrection = 0.0;
    double dSqrSumVCorrection = 0.0;
    std::vector<double> adHzResiduals; // of one set
    adHzResiduals.reserve(m_vecTargets.size());
    for (std::size_t nSet = 0; nSet < m_vecSets.size(); ++nSet) {
        SetInfoC& oSet = m_vecSets[nSet];
        // Zeroed before the test for use, so that a set taken out of the reduction does not keep
        // sums from an earlier run.
        oSet.m_dSumHzResidual = 0.0;
        oSet.m_dSumVResidual = 0.0;
        if (!oSet.m_bAngleUsed)
            continue;
        adHzResiduals.clear();
        for (const TargetC& oTarget : m_vecTargets) {
            const MeasInfoC* poMeas = MeasuredIn(oTarget, nSet);
            if (!oTarget.m_bAngleUsed || !poMeas)
                continue;
            if (IsAvailable(oTarget.m_dAvgHorizAngle) && IsAvailable(oSet.m_dRefHorizAngle)) {
                const double dResidual =
                    WrapResidual(oTarget.m_dAvgHorizAngle - (poMeas->m_dHorizAngle - oSet.m_dRefHorizAngle));
                oSet.m_dSumHzResidual += dResidual;
                adHzResiduals.push_back(dResidual);
            }
            if (IsAvailable(oTarget.m_dAvgVertAngle)) {
                const double dResidual = oTarget.m_dAvgVertAngle - poMeas->m_dVertAngle;
                oSet.m_dSumVResidual += dResidual;
                dSqrSumVCorrection += dResidual * dResidual;
            }
        }
        // Freed from the orientation of the set.
        for (const double dResidual : adHzResiduals) {
            // Residuals of 2, 2 and 5 over three targets sum to 9, so 3 is taken off each. The
            // rest, −1, −1 and 2, adds 6 to the square sum.
            const double dCorrected = dResidual - oSet.m_dSumHzResidual / dTargets;
            dSqrSumHzCorrection += dCorrected * dCorrected;
        }
    }
    // Each set has a free orientation and each target a free direction, hence one less of both: 3
    // sets and 4 targets give 2 · 3 = 6. A single used set or target gives 0, and the deviation is
    // not available. Vertical angles have no orientation to lose, so the next divisor is 2 · 4 =
    // 8.
    m_dStdDevHz = Deviation(dSqrSumHzCorrection, (dSets - 1.0) * (dTargets - 1.0));
    m_dStdDevV = Deviation(dSqrSumVCorrection, (dSets - 1.0) * dTargets);
}

void SetsModelC::ComputeDistanceStatistics()
{
    const double dTargets = GetTargetCount(TK_DistUsed);
    const double dSets = GetSetCount(SK_DistUsed);
    double dSqrSum = 0.0;
    for (std::size_t nSet = 0; nSet < m_vecSets.size(); ++nSet) {
        SetInfoC& oSet = m_vecSets[nSet];
        oSet.m_dSumDistResidual = 0.0;
        if (!oSet.m_bDistUsed)
            continue;
        for (const TargetC& oTarget : m_vecTargets) {
            if (!oTarget.m_bDistUsed || !oTarget.m_bHasDistance || !IsAvailable(oTarget.m_dAvgSlopeDist) ||
                nSet >= oTarget.m_vecMeasurements.size() || !IsAvailable(oTarget.m_vecMeasurements[nSet].m_dSlopeDist))
                continue;
            const double dResidual = oTarget.m_dAvgSlopeDist - oTarget.m_vecMeasurements[nSet].m_dSlopeDist;
            oSet.m_dSumDistResidual += dResidual;
            dSqrSum += dResidual * dResidual;
        }
    }
    // Distances do not depend on the set's orientation, so only the number of sets is reduced by
    // one: 3 sets and 2 targets give a divisor of 4.
    m_dStdDevDist = Deviation(dSqrSum, (dSets - 1.0) * dTargets);
}

/// The single-face method: each target's scatter over all sets that measured it, used or not. A set that misses the
/// target (a gap in the first set of a point list's run) counts for neither its readings nor its degrees of freedom.
void SetsModelC::ComputeTargetStatistics()
{
    for (TargetC& oTarget : m_vecTargets) {
        const bool bAngles = IsAvailable(oTarget.m_dAvgHorizAngle) && IsAvailable(oTarget.m_dAvgVertAngle);
        const bool bDistance = oTarget.m_bHasDistance && IsAvailable(oTarget.m_dAvgSlopeDist);
        double dSumHz = 0.0;
        double dSumV = 0.0;
        double dSumDist = 0.0;
        int nAngles = 0;
        int nDist = 0;
        for (std::size_t nSet = 0; nSet < m_vecSets.size(); ++nSet) {
            const MeasInfoC* poMeas = MeasuredIn(oTarget, nSet);
            if (!poMeas)
                continue;
            const double dHz = WrapResidual(oTarget.m_dAvgHorizAngle - poMeas->m_dHorizAngle);
            const double dV = oTarget.m_dAvgVertAngle - poMeas->m_dVertAngle;
            dSumHz += dHz * dHz;
            dSumV += dV * dV;
            ++nAngles;
            // Reached only for sets with both angles, so distances have a count of their own,
            // which can be smaller than that of the angles.
            if (bDistance && IsAvailable(poMeas->m_dSlopeDist)) {
                const double dDist = oTarget.m_dAvgSlopeDist - poMeas->m_dSlopeDist;
                dSumDist += dDist * dDist;
                ++nDist;
            }
        }
        // Four readings give a divisor of 3. A single one gives 0, so its deviation is not
        // available instead of a misleading zero.
        oTarget.m_dStdDevHz = bAngles ? Deviation(dSumHz, nAngles - 1.0) : NOT_AVAILABLE;
        oTarget.m_dStdDevV = bAngles ? Deviation(dSumV, nAngles - 1.0) : NOT_AVAILABLE;
        oTarget.m_dStdDevDist = bDistance ? Deviation(dSumDist, nDist - 1.0) : NOT_AVAILABLE;
    }
}

// The value is written only on success, so a caller's variable keeps its content on false. An
// unknown target counts as having no average. The horizontal average is the one reduced to the
// reference.
bool SetsModelC::GetAvg(double& dValue, ObservationT eKind, std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    double dAverage = NOT_AVAILABLE;
    switch (eKind) {
    case OBS_HorizAngle: dAverage = poTarget ? poTarget->m_dAvgHorizAngle : NOT_AVAILABLE; break;
    case OBS_VertAngle: dAverage = poTarget ? poTarget->m_dAvgVertAngle : NOT_AVAILABLE; break;
    case OBS_SlopeDist: dAverage = poTarget ? poTarget->m_dAvgSlopeDist : NOT_AVAILABLE; break;
    default: return VERIFY(false);
    }
    if (!IsAvailable(dAverage))
        return false;
    dValue = dAverage;
    return true;
}

bool SetsModelC::GetStdDev(double& dValue, ObservationT eKind, bool bMean) const
{
    double dDeviation = NOT_AVAILABLE;
    std::uint16_t unSets = 0;
    switch (eKind) {
    case OBS_HorizAngle:
        dDeviation = m_dStdDevHz;
        unSets = GetSetCount(SK_AngleUsed);
        break;
    case OBS_VertAngle:
        dDeviation = m_dStdDevV;
        unSets = GetSetCount(SK_AngleUsed);
        break;
    case OBS_SlopeDist:
        dDeviation = m_dStdDevDist;
        unSets = GetSetCount(SK_DistUsed);
        break;
    default: return VERIFY(false);
    }
    // Also keeps the division below from running with a count of zero.
    if (unSets == 0 || !IsAvailable(dDeviation))
        return false;
    // The deviation of the mean over the sets shrinks with the root of their number: with 4 sets,
    // a deviation of 2 becomes 1.
    dValue = bMean ? dDeviation / std::sqrt(static_cast<double>(unSets)) : dDeviation;
    return true;
}

bool SetsModelC::GetTargetStdDev(double& dValue, ObservationT eKind, std::uint16_t unTarget) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    if (!VERIFY(poTarget))
        return false;
    double dDeviation = NOT_AVAILABLE;
    switch (eKind) {
    case OBS_HorizAngle: dDeviation = poTarget->m_dStdDevHz; break;
    case OBS_VertAngle: dDeviation = poTarget->m_dStdDevV; break;
    case OBS_SlopeDist: dDeviation = poTarget->m_dStdDevDist; break;
    default: return VERIFY(false);
    }
    if (!IsAvailable(dDeviation))
        return false;
    dValue = dDeviation;
    return true;
}

// The result tells whether the observation is available, not the residual: on true the residual
// can still be undefined. With a valid target, measurement and set, both outputs are written even
// if the result is then false.
bool SetsModelC::GetResidual(double& dObservation, double& dResidual, ObservationT eKind, std::uint16_t unTarget,
                             std::uint16_t unSet) const
{
    const TargetC* poTarget = FindTargetRecord(unTarget);
    const MeasInfoC* poMeas = FindMeasRecord(unTarget, unSet);
    const SetInfoC* poSet = FindSetRecord(unSet);
    if (!poTarget || !poMeas || !poSet)
        return false;
    switch (eKind) {
    // A target left out of the reduction has no average, and so no residual, only its observation.
    case OBS_HorizAngle:
        // The shown and stored residual lacks the set's correction, which only the deviation uses.
        dObservation = MAT::WrapAngle(poMeas->m_dHorizAngle - poSet->m_dRefHorizAngle);
        dResidual = AgainstAverage(poTarget->m_dAvgHorizAngle, dObservation, true);
        return IsAvailable(poMeas->m_dHorizAngle) && IsAvailable(poSet->m_dRefHorizAngle);
    case OBS_VertAngle:
        dObservation = poMeas->m_dVertAngle;
        dResidual = AgainstAverage(poTarget->m_dAvgVertAngle, dObservation, true);
        return IsAvailable(poMeas->m_dVertAngle);
    case OBS_SlopeDist:
        dObservation = poMeas->m_dSlopeDist;
        dResidual = AgainstAverage(poTarget->m_dAvgSlopeDist, dObservation, false);
        // A target without distances gives false here even if the record holds a value.
        return poTarget->m_bHasDistance && IsAvailable(poMeas->m_dSlopeDist);
    }
    return VERIFY(false);
}

} // namespace SOA
