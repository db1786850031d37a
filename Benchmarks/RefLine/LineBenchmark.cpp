#include "BEN_ChordTree.hpp"
#include "GMP_Line.hpp"
#include "QPX_Reference.hpp"
#include "REF_LineGeometry.hpp"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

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

/// Positions up to 20 m to either side of the line, anywhere along it but within 30 m of its ends, beyond which the
/// line goes on along its end tangents and the R-tree's chords do not.
std::vector<GMP::Point3DC> ScatterBeside(std::int64_t lSegments)
{
    std::mt19937 oRandom(5);
    std::uniform_real_distribution<double> oShare(0.0, 1.0);
    std::vector<GMP::Point3DC> aoPositions;
    for (int n = 0; n < 4096; ++n) {
        const double dIndex = 30.0 + oShare(oRandom) * static_cast<double>(lSegments - 60);
        const GMP::Point3DC oOnLine = Corner(static_cast<std::int64_t>(dIndex));
        aoPositions.emplace_back(oOnLine.GetX() + 40.0 * oShare(oRandom) - 20.0,
                                 oOnLine.GetY() + dIndex - std::floor(dIndex), 101.0);
    }
    return aoPositions;
}

std::vector<double> GetCorners(std::int64_t lSegments)
{
    std::vector<double> adCorners;
    for (std::int64_t lCorner = 0; lCorner <= lSegments; ++lCorner) {
        adCorners.push_back(Corner(lCorner).GetX());
        adCorners.push_back(Corner(lCorner).GetY());
    }
    return adCorners;
}

REF::RefLineGeometryC MakeStakingLine(std::int64_t lSegments)
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline2DC>();
    for (std::int64_t lSegment = 0; lSegment < lSegments; ++lSegment)
        spCurve->AddSegment(GMP::LineC(Corner(lSegment), Corner(lSegment + 1)));
    const auto spLine = GMP::MakeCounted<KSN::StringlineC>();
    spLine->SetGeometry(spCurve);
    return REF::RefLineGeometryC(spLine);
}

/// The same line as the staking pages see it, through the stringline's index, asked for a new position each time.
/// Before the runs every answer is checked against the R-tree's.
void StakingFootOfAPosition(benchmark::State& oState)
{
    const REF::RefLineGeometryC oLine = MakeStakingLine(oState.range());
    const std::vector<GMP::Point3DC> aoPositions = ScatterBeside(oState.range());
    const BEN::ChordTreeC oPeer(GetCorners(oState.range()));
    for (const GMP::Point3DC& oPosition : aoPositions) {
        const std::optional<REF::LinePlaceC> oOurs = oLine.ProjectPoint(oPosition);
        const BEN::ChordPlaceC oTheirs = oPeer.Locate(oPosition.GetX(), oPosition.GetY());
        if (!oOurs || std::abs(oOurs->dAlong - oTheirs.dAlong) > 1e-9 ||
            std::abs(oOurs->dOffset - oTheirs.dOffset) > 1e-9) {
            oState.SkipWithError("the foot differs from the R-tree's");
            break;
        }
    }
    std::size_t ulNext = 0;
    for (auto oRound : oState)
        benchmark::DoNotOptimize(oLine.ProjectPoint(aoPositions[ulNext++ % aoPositions.size()]));
    oState.SetComplexityN(oState.range());
}
BENCHMARK(StakingFootOfAPosition)
    ->Arg(650)
    ->Arg(6'500)
    ->Arg(65'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oLogN);

/// The peer: a boost::geometry R-tree of the same chords, its nearest chord, and the foot on it.
void RTreeFootOfAPosition(benchmark::State& oState)
{
    const std::vector<GMP::Point3DC> aoPositions = ScatterBeside(oState.range());
    const BEN::ChordTreeC oPeer(GetCorners(oState.range()));
    std::size_t ulNext = 0;
    for (auto oRound : oState) {
        const GMP::Point3DC& oPosition = aoPositions[ulNext++ % aoPositions.size()];
        benchmark::DoNotOptimize(oPeer.Locate(oPosition.GetX(), oPosition.GetY()));
    }
    oState.SetComplexityN(oState.range());
}
BENCHMARK(RTreeFootOfAPosition)
    ->Arg(650)
    ->Arg(6'500)
    ->Arg(65'000)
    ->Unit(benchmark::kMicrosecond)
    ->Complexity(benchmark::oLogN);

} // namespace
