#include "SetsFloor.hpp"

#include <cmath>
#include <numbers>

namespace BEN {

namespace {

constexpr double PI = std::numbers::pi;

/// Into [0, 2π).
double Wrap(double dAngle)
{
    if (dAngle >= 0.0 && dAngle < 2.0 * PI)
        return dAngle;
    if (dAngle >= 2.0 * PI && dAngle < 4.0 * PI)
        return dAngle - 2.0 * PI;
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

/// A target's record in one set: the first face until the other comes, then their mean in face one.
struct RecordC {
    FloorReadingC oValue;
    bool bFaceOne = false;
    bool bFaceTwo = false;
};

/// Where the sequence stands: the target (from 0), the face and the set.
struct NextC {
    std::size_t ulTarget = 0;
    bool bFaceTwo = false;
    std::size_t ulSet = 0;
};

/// The next position: the other face of an odd target after its first, of an even one after its second, else the next
/// target in the same face, else the next set from its first target in face one.
void Step(NextC& oNext, std::size_t ulTargets)
{
    const bool bOdd = oNext.ulTarget % 2 == 0;
    if (bOdd != oNext.bFaceTwo) {
        oNext.bFaceTwo = !oNext.bFaceTwo;
    } else if (oNext.ulTarget + 1 < ulTargets) {
        ++oNext.ulTarget;
    } else {
        ++oNext.ulSet;
        oNext.ulTarget = 0;
        oNext.bFaceTwo = false;
    }
}

/// Where to aim: the first set's record in face one, turned to the face to measure. Negative without one.
FloorReadingC Aim(const RecordC& oFirst, bool bFaceTwo)
{
    if (!oFirst.bFaceOne && !oFirst.bFaceTwo)
        return {-1.0, -1.0, -1.0};
    FloorReadingC oAim = oFirst.oValue;
    if (oAim.dV >= PI)
        oAim = {Wrap(oAim.dHz + PI), 2.0 * PI - oAim.dV, oAim.dDistance};
    return bFaceTwo ? FloorReadingC{Wrap(oAim.dHz + PI), 2.0 * PI - oAim.dV, oAim.dDistance} : oAim;
}

/// False for a reading in the wrong face, or of a face that the record has.
bool Register(RecordC& oRecord, const FloorReadingC& oReading, bool bFaceTwo)
{
    if ((oReading.dV >= PI) != bFaceTwo || (bFaceTwo ? oRecord.bFaceTwo : oRecord.bFaceOne))
        return false;
    if (oRecord.bFaceOne || oRecord.bFaceTwo)
        oRecord.oValue = bFaceTwo ? Mean(oRecord.oValue, oReading) : Mean(oReading, oRecord.oValue);
    else
        oRecord.oValue = oReading;
    (bFaceTwo ? oRecord.bFaceTwo : oRecord.bFaceOne) = true;
    return true;
}

FloorSetsC ReduceMeans(const std::vector<FloorReadingC>& aoSets, std::size_t ulTargets)
{
    const std::size_t ulSets = aoSets.size() / ulTargets;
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

} // namespace

FloorSetsC ReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets)
{
    std::vector<FloorReadingC> aoSets(aoReadings.size() / 2);
    for (std::size_t ul = 0; ul < aoSets.size(); ++ul)
        aoSets[ul] = Mean(aoReadings[2 * ul], aoReadings[2 * ul + 1]);
    return ReduceMeans(aoSets, ulTargets);
}

FloorSetsC MeasureAndReduceSets(const std::vector<FloorReadingC>& aoReadings, std::size_t ulTargets)
{
    const std::size_t ulSets = aoReadings.size() / (2 * ulTargets);
    std::vector<RecordC> aoRecords(ulSets * ulTargets);
    double dAimed = 0.0;
    for (NextC oNext; oNext.ulSet < ulSets; Step(oNext, ulTargets)) {
        RecordC& oRecord = aoRecords[oNext.ulSet * ulTargets + oNext.ulTarget];
        dAimed += Aim(aoRecords[oNext.ulTarget], oNext.bFaceTwo).dHz;
        const std::size_t ulReading = (oNext.ulSet * ulTargets + oNext.ulTarget) * 2 + (oNext.bFaceTwo ? 1 : 0);
        if (!Register(oRecord, aoReadings[ulReading], oNext.bFaceTwo))
            return {};
    }
    std::vector<FloorReadingC> aoSets(aoRecords.size());
    for (std::size_t ul = 0; ul < aoSets.size(); ++ul) {
        if (!aoRecords[ul].bFaceOne || !aoRecords[ul].bFaceTwo)
            return {};
        aoSets[ul] = aoRecords[ul].oValue;
    }
    FloorSetsC oResult = ReduceMeans(aoSets, ulTargets);
    oResult.dAimed = dAimed;
    return oResult;
}

} // namespace BEN
