#include "GMP_CircularArc.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_Model.hpp"
#include "REF_Stepper.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

namespace {

using M = REF::RefLineModelC;

/// 99.9 m north, then a clockwise arc of radius 50: with the curve increment of 1 cm a step from the start walks
/// 9,990 candidates of the finer grid before one reaches the arc.
UTL::RefPtrC<M> MakeModel()
{
    UTL::RefPtrC<M> poModel(new M);
    QAF::JobHelperC oJob;
    oJob.AttachDatabase(QAF::GetMeasJob());
    poModel->SetJobContext(oJob);
    poModel->SetTask(REF::TSK_STAKE_TO_LINE);
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    spLine->AddSegment(GMP::LineC({0, 0}, {0, 99.9}));
    GMP::CircularArcC oArc;
    oArc.Create(GMP::Point3DC(0, 99.9), GMP::Point3DC(50, 149.9), 50, true);
    spLine->AddSegment(oArc);
    ODM::FeatureRefC oFeature;
    QAF::WriteToJob([&] { oFeature = QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), "ARC", spLine); });
    poModel->SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    poModel->SetItemVal(M::MI_LINE_LENGTH, 99.9 + 25 * 3.14159265358979);
    poModel->SetItemVal(M::MI_LINE_START_CHAINAGE, 0.0);
    for (const int nItem : {M::MI_BASE_DIST_ALONG_LINE})
        poModel->AddItem(nItem, GUI::GModelC::VT_Real);
    poModel->AddItem(M::MI_DESIGN_PT_TYPE, GUI::GModelC::VT_Long);
    poModel->AddItem(M::MI_DESIGN_PT_VTYPE, GUI::GModelC::VT_Long);
    poModel->SetItemVal(M::MI_USE_INCREMENTS, true);
    poModel->SetItemVal(M::MI_INCREMENT_VALUE, 100.0);
    poModel->SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, true);
    poModel->SetItemVal(M::MI_CURVE_INCREMENT_VALUE, 0.01);
    poModel->SetItemVal(M::MI_RADIUS_LIMIT, 300.0);
    return poModel;
}

/// One step from the start to the first point of the finer grid on the arc.
void StepOntoATightArc(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const UTL::RefPtrC<M> poModel = MakeModel();
    for (auto oRound : oState) {
        poModel->SetDefinedDistAlong(0.0);
        poModel->SetItemVal(M::MI_BASE_DIST_ALONG_LINE, 0.0);
        REF::StepForward(*poModel);
        if (std::abs(poModel->GetDefinedDistAlong() - 99.9) > 0.011)
            oState.SkipWithError("the step did not end on the arc");
    }
}
BENCHMARK(StepOntoATightArc)->Unit(benchmark::kMillisecond);

/// The kinds of element at one place, with the line read from the job for it: what each candidate of a step would
/// cost if the line were read afresh for every one.
void ElementKindsReadingTheLine(benchmark::State& oState)
{
    const TST::DataDirectoryC oData;
    const QAF::PlatformC oPlatform;
    const UTL::RefPtrC<M> poModel = MakeModel();
    std::uint32_t ulType = 0;
    std::uint32_t ulVType = 0;
    double dRadius = 0.0;
    for (auto oRound : oState) {
        REF::GetElementTypesAt(*poModel, 50.0, ulType, ulVType, dRadius);
        benchmark::DoNotOptimize(ulType);
    }
}
BENCHMARK(ElementKindsReadingTheLine)->Unit(benchmark::kMicrosecond);

} // namespace
