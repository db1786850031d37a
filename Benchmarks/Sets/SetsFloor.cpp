#include "SetsFloor.hpp"

#include <cmath>
#include <numbers>

namespace BEN {

namespace {

constexpr double PI = std::numbers::pi;

/// Into [0, 2π).
double Wrap(double dAngle)
{
    dAngle = std::fmod(dAngle, 2.0 * PI);
    return dAngle < 0.0 ? dAngle + 2.0 * PI : dAngle;
}

/// Into (−π, π].
double Centred(double dAngle)
{
    dAngle = Wrap(dAngle);
    return dAngle > PI ? dAngle - 2.0 * PI : dAngle;
}

/// The two faces meaned in face one.
FloorReadingC Mean(const FloorReadingC& oOne, const FloorReadingC& oTwo)
{
    const double dHzOne = Wrap(oOne.dHz);
    const double dHzTwo = Wrap(oTwo.dHz + PI);
    return {Wrap(dHzOne + 0.5 * Centred(dHzTwo - dHzOne)), 0.5 * (oOne.dV + 2.0 * PI - oTwo.dV),
            0.5 * (oOne.dDistance + oTwo.dDistance)};
}

} // namespace

FloorSetsC ReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets)
{
    const std::size_t ulSets = aoReadings.size() / (2 * ulTargets);
    std::vector<FloorReadingC> aoSets(ulSets * ulTargets);
    for (std::size_t ul = 0; ul < aoSets.size(); ++ul)
        aoSets[ul] = Mean(aoReadings[2 * ul], aoReadings[2 * ul + 1]);
    FloorSetsC oResult{
        std::vector<double>(ulTargets), std::vector<double>(ulTargets), std::vector<double>(ulTargets), 0.0, 0.0, 0.0};
    for (std::size_t ulTarget = 0; ulTarget < ulTargets; ++ulTarget) {
        const double dFirst = Wrap(aoSets[ulTarget].dHz - aoSets[0].dHz);
        double dHz = 0.0;
        double dV = 0.0;
        double dDistance = 0.0;
        for (std::size_t ulSet = 0; ulSet < ulSets; ++ulSet) {
            const FloorReadingC& oSet = aoSets[ulSet * ulTargets + ulTarget];
            dHz += dFirst + Centred(oSet.dHz - aoSets[ulSet * ulTargets].dHz - dFirst);
            dV += oSet.dV;
            dDistance += oSet.dDistance;
        }
        oResult.adHz[ulTarget] = Wrap(dHz / static_cast<double>(ulSets));
        oResult.adV[ulTarget] = dV / static_cast<double>(ulSets);
        oResult.adDistance[ulTarget] = dDistance / static_cast<double>(ulSets);
    }
    double dSumHz = 0.0;
    double dSumV = 0.0;
    double dSumDistance = 0.0;
    for (std::size_t ulSet = 0; ulSet < ulSets; ++ulSet) {
        const FloorReadingC* poSet = &aoSets[ulSet * ulTargets];
        double dOrientation = 0.0;
        for (std::size_t ulTarget = 0; ulTarget < ulTargets; ++ulTarget)
            dOrientation += Centred(oResult.adHz[ulTarget] - (poSet[ulTarget].dHz - poSet[0].dHz));
        dOrientation /= static_cast<double>(ulTargets);
        for (std::size_t ulTarget = 0; ulTarget < ulTargets; ++ulTarget) {
            const double dHz = Centred(oResult.adHz[ulTarget] - (poSet[ulTarget].dHz - poSet[0].dHz)) - dOrientation;
            const double dV = oResult.adV[ulTarget] - poSet[ulTarget].dV;
            const double dDistance = oResult.adDistance[ulTarget] - poSet[ulTarget].dDistance;
            dSumHz += dHz * dHz;
            dSumV += dV * dV;
            dSumDistance += dDistance * dDistance;
        }
    }
    const double dSets = static_cast<double>(ulSets);
    const double dTargets = static_cast<double>(ulTargets);
    oResult.dStdDevHz = std::sqrt(dSumHz / ((dSets - 1.0) * (dTargets - 1.0)));
    oResult.dStdDevV = std::sqrt(dSumV / ((dSets - 1.0) * dTargets));
    oResult.dStdDevDistance = std::sqrt(dSumDistance / ((dSets - 1.0) * dTargets));
    return oResult;
}

} // namespace BEN
