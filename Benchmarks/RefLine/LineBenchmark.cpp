#include "GMP_Line.hpp"
#include "QPX_Reference.hpp"
#include "REF_LineGeometry.hpp"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

/// The corners of a line that winds gently northwards, one every metre, so that no two chords are in line.
GMP::Point3DC Corner(std::int64_t lIndex)
{
    const double dNorth = static_cast<double>(lIndex);
    return {1000.0 + 20.0 * std::sin(dNorth / 150.0), 2000.0 + dNorth, 100.0};
}

/// A place 2 m east of the line, three quarters of the way along.
GMP::Point3DC Beside(std::int64_t lSegments)
{
    const GMP::Point3DC oOnLine = Corner(lSegments * 3 / 4);
    return {oOnLine.GetX() + 2.0, oOnLine.GetY(), 101.0};
}

/// The reference that the reference line's definition keeps, walked segment by segment for the nearest foot.
void ReferenceFootOfAPosition(benchmark::State& oState)
{
    QPX::QpxReference2DC oReference(QPX::RK_Polyline2D, false);
    for (std::int64_t lSegment = 0; lSegment < oState.range(); ++lSegment) {
        const GMP::LineC oChord(Corner(lSegment), Corner(lSegment + 1));
        if (oReference.AddSegment(&oChord) != 0)
            oState.SkipWithError("a segment was refused");
    }
    const GMP::Point3DC oPosition = Beside(oState.range());
    GMP::Point3DC oFoot;
    double dAlong = 0.0;
    double dOffset = 0.0;
    for (auto oRound : oState) {
        oReference.ProjectPoint(oPosition, oFoot, &dAlong, &dOffset, 0.0);
        benchmark::DoNotOptimize(dAlong);
    }
    if (std::abs(std::abs(dOffset) - 2.0) > 0.1)
        oState.SkipWithError("the foot is not beside the position");
    oState.SetComplexityN(oState.range());
}
BENCHMARK(ReferenceFootOfAPosition)
    ->Arg(650)
    ->Arg(6'500)
    ->Arg(65'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oN);

/// The same line as the staking pages see it, through the stringline's index.
void StakingFootOfAPosition(benchmark::State& oState)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    for (std::int64_t lSegment = 0; lSegment < oState.range(); ++lSegment)
        spCurve->AddSegment(GMP::LineC(Corner(lSegment), Corner(lSegment + 1)));
    const auto spLine = GMP::MakeCounted<KSN::StringlineC>();
    if (!spLine->SetGeometry(spCurve))
        oState.SkipWithError("the line was refused");
    const REF::RefLineGeometryC oLine(spLine);
    const GMP::Point3DC oPosition = Beside(oState.range());
    std::optional<REF::LinePlaceC> oFoot;
    for (auto oRound : oState) {
        oFoot = oLine.ProjectPoint(oPosition);
        benchmark::DoNotOptimize(oFoot);
    }
    if (!oFoot || std::abs(std::abs(oFoot->dOffset) - 2.0) > 0.1)
        oState.SkipWithError("the foot is not beside the position");
    oState.SetComplexityN(oState.range());
}
BENCHMARK(StakingFootOfAPosition)
    ->Arg(650)
    ->Arg(6'500)
    ->Arg(65'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oLogN);

} // namespace
