#include "MAT_Angle.hpp"
#include "SOA_Model.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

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

/// Measures what the sequence asks for until the set is done.
bool MeasureSet(SOA::SetsModelC& oModel)
{
    for (int nGuard = 0; nGuard < 4 * TARGETS && oModel.GetNextTarget().m_bValid; ++nGuard) {
        const SOA::NextTargetC& oNext = oModel.GetNextTarget();
        if (!oModel.AddMeasurement(
                MakeReading(oNext.m_unTargetNumber, oNext.m_unSetNumber, oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2),
                true))
            return false;
    }
    return !oModel.GetNextTarget().m_bValid;
}

/// Ten targets learned in the first set, then the sets up to the count, each target in both faces: the measurements
/// registered as they come, and the reduction of angles and distances.
void MeasureAndReduceSets(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const auto unSets = static_cast<std::uint16_t>(oState.range());
    double dAverage = 0.0;
    for (auto oRound : oState) {
        const UTL::RefPtrC<SOA::ConfigModelC> poConfig(new SOA::ConfigModelC);
        const UTL::RefPtrC<SOA::SetsModelC> poModel(new SOA::SetsModelC(poConfig.get()));
        bool bMeasured = true;
        for (std::uint16_t unTarget = 1; unTarget <= TARGETS; ++unTarget) {
            poModel->GetNewTarget().m_strPointId = "T" + std::to_string(unTarget);
            bMeasured = bMeasured && poModel->AddTarget() && MeasureSet(*poModel);
        }
        poModel->SetLearning(false);
        bMeasured = bMeasured && poModel->SetSetsToMeasure(unSets);
        while (bMeasured && poModel->AddSet())
            bMeasured = MeasureSet(*poModel);
        if (!bMeasured || poModel->GetSetCount() != unSets || !poModel->Calculate(SOA::CALC_Angle) ||
            !poModel->Calculate(SOA::CALC_Distance) || !poModel->GetAvg(dAverage, SOA::OBS_HorizAngle, 2))
            oState.SkipWithError("the sets were not measured and reduced");
        benchmark::DoNotOptimize(dAverage);
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(MeasureAndReduceSets)->Arg(2)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

} // namespace
