// Projecting onto and cutting a winding line of 100 km, beside GEOS on the same line's 1 m chords: its plain
// operations on the whole line, and its own index, an STRtree of the chords, then the exact step on what it finds.
// The projection also beside a boost::geometry R-tree of the chords, the strongest peer: its offsets are within 2 mm,
// since a chord of 1 m lies that close to the curve, where ours is exact on the clothoids and arcs.

#include "BEN_ChordTree.hpp"
#include "GMP_Curves.hpp"
#include "KSN_Stringline.hpp"
#include "MAT_Angle.hpp"

#include <benchmark/benchmark.h>
#include <geos_c.h>

#include <random>

namespace {

constexpr int BENDS = 750; // of four elements each
constexpr double CUT_REACH = 200000.0;
/// How far to either side the indexed cut looks: further than a cross section of a road reaches.
constexpr double CUT_WINDOW = 100.0;

void AddBend(GMP::Polyline3DC& oCurve, double dRadius)
{
    constexpr double ARC_LENGTH = 50.0;
    GMP::ClothoidC oTransition;
    oTransition.Create(oCurve.GetToPoint(), oCurve.GetEndDirection(), UNDEFINED, dRadius, 30.0, dRadius > 0.0);
    oCurve.AddSegment(oTransition);

    const double dHalfTurn = ARC_LENGTH / dRadius / 2.0;
    GMP::CircularArcC oArc;
    oArc.Create(
        oCurve.GetToPoint(),
        KSN::GetPointAt(oCurve.GetToPoint(), oCurve.GetEndDirection() - dHalfTurn, 2.0 * dRadius * std::sin(dHalfTurn)),
        dRadius, dRadius > 0.0);
    oCurve.AddSegment(oArc);
    oTransition.Create(oCurve.GetToPoint(), oCurve.GetEndDirection(), dRadius, UNDEFINED, 30.0, dRadius > 0.0);
    oCurve.AddSegment(oTransition);
}

/// The line swings up to about 60° to either side of east, over hills 500 m long.
GMP::RefCountPtrC<GMP::Polyline3DC> MakeCurve()
{
    const auto spCurve = GMP::MakeCounted<GMP::Polyline3DC>();
    std::mt19937 oRandom(1);
    std::uniform_real_distribution<double> oRadii(80.0, 400.0);
    for (int nBend = 0; nBend < BENDS; ++nBend) {
        const double dDirection = nBend == 0 ? 0.0 : MAT::AngleDifference(spCurve->GetEndDirection(), 0.0);
        spCurve->AddSegment(
            GMP::LineC(nBend == 0 ? GMP::Point3DC(21530000.0, 6782000.0) : spCurve->GetToPoint(), dDirection, 23.4));
        AddBend(*spCurve, std::copysign(oRadii(oRandom), dDirection));
    }
    for (int nHill = 0; nHill < 402; ++nHill) {
        const double dGrade = nHill % 2 == 0 ? 0.03 : -0.03;
        GMP::Parabola2C oHill;
        oHill.Create({nHill * 250.0, 100.0}, {nHill * 250.0 + 250.0, 100.0}, dGrade, -dGrade);
        spCurve->GetVerticalAlignment().AddSegment(oHill);
    }
    return spCurve;
}

struct SiteC {
    KSN::StringlineC oLine;
    std::vector<GMP::LineC> aoNormals; ///< each starts at a point beside the line
    GEOSContextHandle_t pContext = GEOS_init_r();
    GEOSGeometry* pChords = nullptr;
    std::vector<GEOSGeometry*> apChords; ///< one for each chord, in the tree
    GEOSSTRtree* pTree = nullptr;
    std::unique_ptr<BEN::ChordTreeC> poRTree;

    SiteC()
    {
        oLine.SetGeometry(MakeCurve());
        std::mt19937 oRandom(2);
        std::uniform_real_distribution<double> oShares(0.0, 1.0);
        for (int n = 0; n < 1024; ++n) {
            const auto spPlace =
                oLine.Evaluate(oShares(oRandom) * oLine.GetLength(), oShares(oRandom) * 40.0 - 20.0, 1.0);
            aoNormals.emplace_back(spPlace->GetPoint(),
                                   spPlace->GetDirection(KSN::ALN_Horizontal).GetDbl() - MAT::HALF_PI, 10.0);
        }
        std::vector<GMP::Point3DC> aoVertices;
        for (int nMetre = 0; nMetre <= oLine.GetLength(); ++nMetre)
            aoVertices.push_back(oLine.Evaluate(nMetre)->GetBasePt());
        pChords = ToGeos(aoVertices);
        std::vector<double> adCorners;
        std::vector<double> adDistances;
        for (std::size_t i = 0; i < aoVertices.size(); ++i) {
            adCorners.insert(adCorners.end(), {aoVertices[i].GetX(), aoVertices[i].GetY()});
            adDistances.push_back(static_cast<double>(i));
        }
        poRTree = std::make_unique<BEN::ChordTreeC>(adCorners, adDistances);

        constexpr std::size_t NODE_CAPACITY = 10;
        pTree = GEOSSTRtree_create_r(pContext, NODE_CAPACITY);
        for (std::size_t i = 1; i < aoVertices.size(); ++i) {
            apChords.push_back(ToGeos({aoVertices[i - 1], aoVertices[i]}));
            GEOSSTRtree_insert_r(pContext, pTree, apChords.back(), apChords.back());
        }
        // The tree is built at its first query.
        GEOSGeometry* pPoint = GEOSGeom_createPointFromXY_r(pContext, aoVertices[0].GetX(), aoVertices[0].GetY());
        GEOSSTRtree_nearest_r(pContext, pTree, pPoint);
        GEOSGeom_destroy_r(pContext, pPoint);
    }

    ~SiteC()
    {
        GEOSSTRtree_destroy_r(pContext, pTree);
        for (GEOSGeometry* pChord : apChords)
            GEOSGeom_destroy_r(pContext, pChord);
        GEOSGeom_destroy_r(pContext, pChords);
        GEOS_finish_r(pContext);
    }

    GEOSGeometry* ToGeos(const std::vector<GMP::Point3DC>& aoVertices) const
    {
        GEOSCoordSequence* pSequence = GEOSCoordSeq_create_r(pContext, aoVertices.size(), 2);
        for (std::size_t i = 0; i < aoVertices.size(); ++i)
            GEOSCoordSeq_setXY_r(pContext, pSequence, i, aoVertices[i].GetX(), aoVertices[i].GetY());
        return GEOSGeom_createLineString_r(pContext, pSequence);
    }
};

template <class FunctionT>
void RunOnNormals(benchmark::State& oState, const FunctionT& fnQuery)
{
    const SiteC oSite;
    std::size_t ulNext = 0;
    for (auto _ : oState)
        fnQuery(oSite, oSite.aoNormals[ulNext++ % oSite.aoNormals.size()]);
}

/// One of our feet agrees with the R-tree's: its offset within the chords' sag, and its distance along within what a
/// chord's straight scale makes of it beside a bend (up to half a metre times the offset over the radius: 0.125 m).
bool IsTheRTrees(const SiteC& oSite)
{
    constexpr double SAG = 0.002;
    constexpr double ALONG = 0.15;
    for (const GMP::LineC& oNormal : oSite.aoNormals) {
        const GMP::Point3DC& oPoint = oNormal.GetFromPoint();
        const BEN::ChordPlaceC oTheirs = oSite.poRTree->Locate(oPoint.GetX(), oPoint.GetY());
        bool bFound = false;
        for (const KSN::ProjectionPtrC& spFoot : oSite.oLine.ProjectPointToCurve(oPoint))
            bFound = bFound || (std::abs(spFoot->GetDistance2D().GetDbl() - oTheirs.dAlong) < ALONG &&
                                std::abs(spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl() - oTheirs.dOffset) < SAG);
        if (!bFound)
            return false;
    }
    return true;
}

void Project(benchmark::State& oState)
{
    const SiteC oSite;
    if (!IsTheRTrees(oSite))
        oState.SkipWithError("the feet differ from the R-tree's");
    std::size_t ulNext = 0;
    for (auto _ : oState)
        benchmark::DoNotOptimize(
            oSite.oLine.ProjectPointToCurve(oSite.aoNormals[ulNext++ % oSite.aoNormals.size()].GetFromPoint()));
}

void ProjectRTree(benchmark::State& oState)
{
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        const GMP::Point3DC& oPoint = oNormal.GetFromPoint();
        benchmark::DoNotOptimize(oSite.poRTree->Locate(oPoint.GetX(), oPoint.GetY()));
    });
}

void ProjectGeos(benchmark::State& oState)
{
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        const GMP::Point3DC& oPoint = oNormal.GetFromPoint();
        GEOSGeometry* pPoint = GEOSGeom_createPointFromXY_r(oSite.pContext, oPoint.GetX(), oPoint.GetY());
        benchmark::DoNotOptimize(GEOSProject_r(oSite.pContext, oSite.pChords, pPoint));
        GEOSGeom_destroy_r(oSite.pContext, pPoint);
    });
}

/// The nearest chord by the tree, and the nearest point on it.
void ProjectGeosIndexed(benchmark::State& oState)
{
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        const GMP::Point3DC& oPoint = oNormal.GetFromPoint();
        GEOSGeometry* pPoint = GEOSGeom_createPointFromXY_r(oSite.pContext, oPoint.GetX(), oPoint.GetY());
        const GEOSGeometry* pNearest = GEOSSTRtree_nearest_r(oSite.pContext, oSite.pTree, pPoint);
        benchmark::DoNotOptimize(GEOSProject_r(oSite.pContext, pNearest, pPoint));
        GEOSGeom_destroy_r(oSite.pContext, pPoint);
    });
}

void Cut(benchmark::State& oState)
{
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        benchmark::DoNotOptimize(oSite.oLine.Intersect(oNormal));
    });
}

void CutGeos(benchmark::State& oState)
{
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        GEOSGeometry* pCut = oSite.ToGeos({KSN::GetPointAt(oNormal.GetFromPoint(), oNormal.GetDirection(), -CUT_REACH),
                                           KSN::GetPointAt(oNormal.GetFromPoint(), oNormal.GetDirection(), CUT_REACH)});
        GEOSGeom_destroy_r(oSite.pContext, GEOSIntersection_r(oSite.pContext, oSite.pChords, pCut));
        GEOSGeom_destroy_r(oSite.pContext, pCut);
    });
}

/// The chords whose boxes meet that of the cut, by the tree, and the crossings of those.
void CutGeosIndexed(benchmark::State& oState)
{
    struct QueryC {
        const SiteC* poSite;
        const GEOSGeometry* pCut;
        int nCrossings;
    };
    RunOnNormals(oState, [](const SiteC& oSite, const GMP::LineC& oNormal) {
        GEOSGeometry* pCut =
            oSite.ToGeos({KSN::GetPointAt(oNormal.GetFromPoint(), oNormal.GetDirection(), -CUT_WINDOW),
                          KSN::GetPointAt(oNormal.GetFromPoint(), oNormal.GetDirection(), CUT_WINDOW)});
        QueryC oQuery{&oSite, pCut, 0};
        GEOSSTRtree_query_r(
            oSite.pContext, oSite.pTree, pCut,
            [](void* pItem, void* pData) {
                auto& oFound = *static_cast<QueryC*>(pData);
                GEOSGeometry* pCrossing =
                    GEOSIntersection_r(oFound.poSite->pContext, static_cast<const GEOSGeometry*>(pItem), oFound.pCut);
                oFound.nCrossings += GEOSisEmpty_r(oFound.poSite->pContext, pCrossing) == 0 ? 1 : 0;
                GEOSGeom_destroy_r(oFound.poSite->pContext, pCrossing);
            },
            &oQuery);
        benchmark::DoNotOptimize(oQuery.nCrossings);
        GEOSGeom_destroy_r(oSite.pContext, pCut);
    });
}

BENCHMARK(Project)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProjectRTree)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProjectGeos)->Unit(benchmark::kMicrosecond);
BENCHMARK(ProjectGeosIndexed)->Unit(benchmark::kMicrosecond);
BENCHMARK(Cut)->Unit(benchmark::kMicrosecond);
BENCHMARK(CutGeos)->Unit(benchmark::kMicrosecond);
BENCHMARK(CutGeosIndexed)->Unit(benchmark::kMicrosecond);

} // namespace
