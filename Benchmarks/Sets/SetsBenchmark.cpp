#include "MAT_Angle.hpp"
#include "SOA_Model.hpp"
#include "SetsFloor.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

constexpr double GON = MAT::PI / 200.0;
constexpr std::uint16_t TARGETS = 10;

/// Face one reads 0.6 mgon more than the target's direction in the set, face two as much less; the distances ±1 mm.
/// The directions drift by 0.1 mgon from set to set.
SDI::TPSMeasDataC MakeReading(std::uint16_t unTarget, std::uint16_t unSet, bool bFaceTwo)
{
    const double dSpread = (bFaceTwo ? -0.0006 : 0.0006) * GON;
    const double dHz = (37.0 * unTarget + 0.0001 * unSet) * GON + dSpread;
    const double dV = (99.0 + 0.1 * unTarget) * GON + dSpread;
    SDI::TPSMeasDataC oMeas;
    if (bFaceTwo)
        oMeas.SetAngles(MAT::WrapAngle(dHz + MAT::PI), MAT::TWO_PI - dV);
    else
        oMeas.SetAngles(MAT::WrapAngle(dHz), dV);
    oMeas.dSlopeDist = 40.0 + 10.0 * unTarget + (bFaceTwo ? -0.001 : 0.001);
    oMeas.uFlags |= SDI::TPSMeasDataC::MF_SlopeDist;
    return oMeas;
}

/// The readings of every set, target and face, made before the timing, as the instrument hands them over.
class ReadingsC {
public:
    explicit ReadingsC(std::uint16_t unSets)
    {
        for (std::uint16_t unSet = 1; unSet <= unSets; ++unSet)
            for (std::uint16_t unTarget = 1; unTarget <= TARGETS; ++unTarget)
                for (const bool bFaceTwo : {false, true})
                    m_aoReadings.push_back(MakeReading(unTarget, unSet, bFaceTwo));
    }

    /// Null beyond the sets made.
    const SDI::TPSMeasDataC* Find(const SOA::NextTargetC& oNext) const
    {
        const std::size_t nAt = ((oNext.m_unSetNumber - 1U) * TARGETS + oNext.m_unTargetNumber - 1U) * 2U +
                                (oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2 ? 1U : 0U);
        return oNext.m_unSetNumber >= 1 && oNext.m_unTargetNumber >= 1 && oNext.m_unTargetNumber <= TARGETS &&
                       nAt < m_aoReadings.size()
                   ? &m_aoReadings[nAt]
                   : nullptr;
    }

private:
    std::vector<SDI::TPSMeasDataC> m_aoReadings;
};

/// Measures what the sequence asks for until the set is done.
bool MeasureSet(SOA::SetsModelC& oModel, const ReadingsC& oReadings)
{
    for (int nGuard = 0; nGuard < 4 * TARGETS && oModel.GetNextTarget().m_bValid; ++nGuard) {
        const SDI::TPSMeasDataC* poReading = oReadings.Find(oModel.GetNextTarget());
        if (!poReading || !oModel.AddMeasurement(*poReading, true))
            return false;
    }
    return !oModel.GetNextTarget().m_bValid;
}

/// Ten targets learned in the first set, then the sets up to the count, each target in both faces: the measurements
/// registered as they come. Null if any step fails.
UTL::RefPtrC<SOA::SetsModelC> Measure(std::uint16_t unSets, const ReadingsC& oReadings)
{
    const UTL::RefPtrC<SOA::ConfigModelC> poConfig(new SOA::ConfigModelC);
    UTL::RefPtrC<SOA::SetsModelC> poModel(new SOA::SetsModelC(poConfig.get()));
    bool bMeasured = true;
    for (std::uint16_t unTarget = 1; unTarget <= TARGETS; ++unTarget) {
        poModel->GetNewTarget().m_strPointId = "T" + std::to_string(unTarget);
        bMeasured = bMeasured && poModel->AddTarget() && MeasureSet(*poModel, oReadings);
    }
    poModel->SetLearning(false);
    bMeasured = bMeasured && poModel->SetSetsToMeasure(unSets);
    while (bMeasured && poModel->AddSet())
        bMeasured = MeasureSet(*poModel, oReadings);
    if (!bMeasured || poModel->GetSetCount() != unSets)
        return {};
    return poModel;
}

/// The reduction of angles and distances.
bool Reduce(SOA::SetsModelC& oModel)
{
    return oModel.Calculate(SOA::CALC_Angle) && oModel.Calculate(SOA::CALC_Distance);
}

UTL::RefPtrC<SOA::SetsModelC> MeasureAndReduce(std::uint16_t unSets, const ReadingsC& oReadings)
{
    UTL::RefPtrC<SOA::SetsModelC> poModel = Measure(unSets, oReadings);
    return poModel && Reduce(*poModel) ? poModel : UTL::RefPtrC<SOA::SetsModelC>();
}

void MeasureAndReduceSets(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const auto unSets = static_cast<std::uint16_t>(oState.range());
    const ReadingsC oReadings(unSets);
    double dAverage = 0.0;
    for (auto oRound : oState) {
        const UTL::RefPtrC<SOA::SetsModelC> poModel = MeasureAndReduce(unSets, oReadings);
        if (!poModel || !poModel->GetAvg(dAverage, SOA::OBS_HorizAngle, 2))
            oState.SkipWithError("the sets were not measured and reduced");
        benchmark::DoNotOptimize(dAverage);
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(MeasureAndReduceSets)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// The reduction alone, of sets measured before the timing: the work that the floor does.
void ReduceMeasuredSets(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const auto unSets = static_cast<std::uint16_t>(oState.range());
    const UTL::RefPtrC<SOA::SetsModelC> poModel = Measure(unSets, ReadingsC(unSets));
    double dAverage = 0.0;
    for (auto oRound : oState) {
        if (!poModel || !Reduce(*poModel) || !poModel->GetAvg(dAverage, SOA::OBS_HorizAngle, 2))
            oState.SkipWithError("the sets were not measured and reduced");
        benchmark::DoNotOptimize(dAverage);
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ReduceMeasuredSets)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// Whether the floor's averages and scatters are ours to 1e-12 (radians and metres).
bool SameAsOurs(const SOA::SetsModelC& oModel, const BEN::FloorSetsC& oFloor)
{
    // Ours is read through the reference once the getter has filled it.
    const auto Same = [](bool bHave, const double& dOurs, double dFloor) {
        return bHave && std::abs(dOurs - dFloor) < 1e-12;
    };
    bool bSame = true;
    double dOurs = 0.0;
    for (std::uint16_t unTarget = 1; unTarget <= TARGETS; ++unTarget) {
        bSame = bSame && Same(oModel.GetAvg(dOurs, SOA::OBS_HorizAngle, unTarget), dOurs, oFloor.adHz[unTarget - 1]);
        bSame = bSame && Same(oModel.GetAvg(dOurs, SOA::OBS_VertAngle, unTarget), dOurs, oFloor.adV[unTarget - 1]);
        bSame =
            bSame && Same(oModel.GetAvg(dOurs, SOA::OBS_SlopeDist, unTarget), dOurs, oFloor.adDistance[unTarget - 1]);
    }
    return bSame && Same(oModel.GetStdDev(dOurs, SOA::OBS_HorizAngle, false), dOurs, oFloor.dStdDevHz) &&
           Same(oModel.GetStdDev(dOurs, SOA::OBS_VertAngle, false), dOurs, oFloor.dStdDevV) &&
           Same(oModel.GetStdDev(dOurs, SOA::OBS_SlopeDist, false), dOurs, oFloor.dStdDevDistance);
}

/// The readings of every set, target and face for the floors, in the order of `BEN::ReduceSets`.
std::vector<BEN::FloorReadingC> MakeFloorReadings(std::uint16_t unSets)
{
    std::vector<BEN::FloorReadingC> aoReadings;
    for (std::uint16_t unSet = 1; unSet <= unSets; ++unSet)
        for (std::uint16_t unTarget = 1; unTarget <= TARGETS; ++unTarget)
            for (const bool bFaceTwo : {false, true}) {
                const SDI::TPSMeasDataC oMeas = MakeReading(unTarget, unSet, bFaceTwo);
                aoReadings.push_back({oMeas.dHz, oMeas.dV, oMeas.dSlopeDist});
            }
    return aoReadings;
}

/// Times a floor after checking that it gives our averages and scatters.
void TimeFloor(benchmark::State& oState,
               BEN::FloorSetsC (*fnFloor)(const std::vector<BEN::FloorReadingC>&, std::size_t))
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const auto unSets = static_cast<std::uint16_t>(oState.range());
    const std::vector<BEN::FloorReadingC> aoReadings = MakeFloorReadings(unSets);
    const UTL::RefPtrC<SOA::SetsModelC> poModel = MeasureAndReduce(unSets, ReadingsC(unSets));
    if (!poModel || !SameAsOurs(*poModel, fnFloor(aoReadings, TARGETS)))
        oState.SkipWithError("the floor does not give our averages and scatters");
    for (auto oRound : oState) {
        const BEN::FloorSetsC oFloor = fnFloor(aoReadings, TARGETS);
        benchmark::DoNotOptimize(oFloor.dStdDevHz);
        benchmark::DoNotOptimize(oFloor.dAimed);
    }
    oState.SetComplexityN(oState.range());
}

/// The floor of the reduction alone: the same readings, set after set, reduced plainly.
void ReduceSetsFloor(benchmark::State& oState)
{
    TimeFloor(oState, BEN::ReduceSets);
}
BENCHMARK(ReduceSetsFloor)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

/// The floor of the whole work: each reading registered as the sequence asks for it, then the same reduction.
void MeasureAndReduceSetsFloor(benchmark::State& oState)
{
    TimeFloor(oState, BEN::MeasureAndReduceSets);
}
BENCHMARK(MeasureAndReduceSetsFloor)
    ->Arg(2)
    ->Arg(10)
    ->Arg(100)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
