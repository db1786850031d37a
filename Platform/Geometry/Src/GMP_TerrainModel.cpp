/*
 * Answers which triangle of a terrain lies under a plan position, and the height, slope and flow
 * direction there. AddTriangle gathers triangles and drops the search tree; the next FindTriangle
 * builds it again, with coordinates taken from the low corner of the extent. The tree merely
 * offers candidates by their widened boxes, and TriangleC::Contains decides. Contains and
 * GetHeight share GetWeights, so a triangle that was found at a position also has a height there.
 */
#include "GMP_TerrainModel.hpp"

#include "GMP_Numerics.hpp"
#include "GMP_TerrainBoxes.hpp"
#include "MAT_Angle.hpp"

#define BOOST_ALLOW_DEPRECATED_HEADERS // Boost.Geometry includes some itself
#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace GMP {
namespace {

namespace bg = boost::geometry;

/// The share of each corner in a plan position; none if the position lies outside.
std::optional<std::array<double, 3>> GetWeights(const TriangleC& oTriangle, double dX, double dY)
{
    const auto& aoCorners = oTriangle.aoCorners;
    // Twice the signed area, negative when the corners run clockwise; the factor below turns the
    // parts positive inside for either winding.
    const double dDoubleArea =
        VectorC::Between(aoCorners[0], aoCorners[1]).Cross(VectorC::Between(aoCorners[0], aoCorners[2]));
    if (dDoubleArea == 0.0)
        return std::nullopt;

    std::array<double, 3> adWeights{};
    double dSum = 0.0;
    for (std::size_t i = 0; i < 3; ++i) {
        const CoordC& oNext = aoCorners[(i + 1) % 3];
        const VectorC oEdge = VectorC::Between(oNext, aoCorners[(i + 2) % 3]);
        // Twice the area between the position and the edge opposite corner i. For (0,0), (4,0),
        // (0,4) and the position (1,1) the parts are 8, 4 and 4, so the weights become 0.5, 0.25
        // and 0.25.
        const double dPart = oEdge.Cross(VectorC::Between(oNext, {dX, dY})) * (dDoubleArea > 0.0 ? 1.0 : -1.0);
        // A part divided by its edge's length is the distance to that edge, so a position may lie
        // outside by the tolerance; comparing squares spares the root. Written as a negation, the
        // test also turns away a part that is not a number.
        if (!(dPart >= 0.0 || dPart * dPart <= POSITION_TOLERANCE * POSITION_TOLERANCE * oEdge.Dot(oEdge)))
            return std::nullopt;
        adWeights[i] = std::max(dPart, 0.0);
        dSum += adWeights[i];
    }
    for (double& dWeight : adWeights)
        dWeight /= dSum;

    // Beyond the tip of a sliver a point is near all three edge lines, yet far from the triangle.
    VectorC oMiss;
    for (std::size_t i = 0; i < 3; ++i)
        oMiss = oMiss + VectorC::Between({dX, dY}, aoCorners[i]) * adWeights[i];
    constexpr double MOST_MISS = 1e-4;
    return oMiss.Dot(oMiss) <= MOST_MISS * MOST_MISS ? std::optional(adWeights) : std::nullopt;
}

/// The rise per metre along x and along y.
VectorC GetGradient(const TriangleC& oTriangle)
{
    const auto& aoCorners = oTriangle.aoCorners;
    const VectorC oFirst = VectorC::Between(aoCorners[0], aoCorners[1]);
    const VectorC oSecond = VectorC::Between(aoCorners[0], aoCorners[2]);
    // Solves the plane through the corners. With edges (4,0) and (0,4) rising 4 and 8, this is
    // (-32,16), and the turned vector divided by the double area 16 gives the gradient (1,2).
    const VectorC oMixed = oSecond * (aoCorners[1].dZ - aoCorners[0].dZ) - oFirst * (aoCorners[2].dZ - aoCorners[0].dZ);
    const double dDoubleArea = oFirst.Cross(oSecond);
    return VectorC{oMixed.dY, -oMixed.dX} * (dDoubleArea == 0.0 ? UNDEFINED : 1.0 / dDoubleArea);
}

} // namespace

bool TriangleC::Contains(double dX, double dY) const
{
    return GetWeights(*this, dX, dY).has_value();
}

double TriangleC::GetHeight(double dX, double dY) const
{
    const auto oWeights = GetWeights(*this, dX, dY);
    if (!oWeights)
        return UNDEFINED;
    const double dBase = aoCorners[0].dZ;
    return dBase + (*oWeights)[1] * (aoCorners[1].dZ - dBase) + (*oWeights)[2] * (aoCorners[2].dZ - dBase);
}

double TriangleC::GetFlowDirection() const
{
    const VectorC oGradient = GetGradient(*this);
    // Water runs against the gradient; a level triangle has no direction to give.
    return oGradient.GetLength() > 0.0 ? MAT::WrapAngle((oGradient * -1.0).GetDirection()) : UNDEFINED;
}

double TriangleC::GetFlowRatio() const
{
    return GetGradient(*this).GetLength();
}

/// A packed R-tree of the triangles' boxes, as the search keeps them.
class TerrainModelC::IndexC {
public:
    IndexC(const std::vector<TriangleC>& aoTriangles, const CoordC& oOrigin)
        : m_oOrigin(oOrigin), m_oTree(MakeEntries(aoTriangles))
    {
    }

    template <class FunctionT>
    void VisitCandidates(double dX, double dY, const FunctionT& fnVisit) const
    {
        // Must go through the same rounding and origin as the boxes, or a position on a box edge
        // could miss its triangle.
        const IndexPointC oPoint(m_oOrigin, dX, dY);
        m_oTree.query(bg::index::intersects(PointT(oPoint.fX, oPoint.fY)),
                      boost::make_function_output_iterator([&](const EntryT& oEntry) { fnVisit(oEntry.second); }));
    }

private:
    using PointT = bg::model::point<float, 2, bg::cs::cartesian>;
    using EntryT = std::pair<bg::model::box<PointT>, std::uint32_t>;

    std::vector<EntryT> MakeEntries(const std::vector<TriangleC>& aoTriangles) const
    {
        std::vector<EntryT> aoEntries;
        aoEntries.reserve(aoTriangles.size());
        for (const TriangleC& oTriangle : aoTriangles) {
            const IndexBoxC oBox(m_oOrigin, PlanBoxC::Of(oTriangle));
            // The number stored is the triangle's place in the model, read before the entry is
            // added.
            aoEntries.push_back({{{oBox.oMin.fX, oBox.oMin.fY}, {oBox.oMax.fX, oBox.oMax.fY}},
                                 static_cast<std::uint32_t>(aoEntries.size())});
        }
        return aoEntries;
    }

    // Must stay declared before the tree: MakeEntries reads it while the tree is being
    // initialised.
    CoordC m_oOrigin;
    bg::index::rtree<EntryT, bg::index::linear<16>> m_oTree;
};

StatusE TerrainModelC::AddTriangle(const TriangleC& oTriangle)
{
    // All corners are checked before anything is stored, so a refused triangle leaves the model as
    // it was.
    for (const CoordC& oCorner : oTriangle.aoCorners)
        if (!IsFinite(oCorner.dX) || !IsFinite(oCorner.dY) || !IsFinite(oCorner.dZ))
            return GMP_InvalidArgument;
    m_aoTriangles.push_back(oTriangle);
    for (const CoordC& oCorner : m_aoTriangles.back().aoCorners)
        m_oExtent.Add(oCorner);
    m_spIndex.reset();
    return GMP_OK;
}

std::optional<TriangleC> TerrainModelC::FindTriangle(double dX, double dY) const
{
    if (IsEmpty() || !IsFinite(dX) || !IsFinite(dY))
        return std::nullopt;
    if (!m_spIndex)
        m_spIndex = std::make_shared<IndexC>(m_aoTriangles, m_oExtent.oMin);

    // The tree promises no order, so the lowest number wins where triangles overlap or share an
    // edge. If 7, 3 and 5 all contain the position, 3 is returned, as a walk in order of adding
    // would find. The size stands for none found.
    std::size_t ulFirst = m_aoTriangles.size();
    m_spIndex->VisitCandidates(dX, dY, [&](std::size_t ulIndex) {
        if (ulIndex < ulFirst && m_aoTriangles[ulIndex].Contains(dX, dY))
            ulFirst = ulIndex;
    });
    return ulFirst < m_aoTriangles.size() ? std::optional(m_aoTriangles[ulFirst]) : std::nullopt;
}

double TerrainModelC::GetHeight(double dX, double dY) const
{
    const std::optional<TriangleC> oTriangle = FindTriangle(dX, dY);
    return oTriangle ? oTriangle->GetHeight(dX, dY) : UNDEFINED;
}

void TerrainModelC::SetEmpty()
{
    m_aoTriangles.clear();
    m_oExtent = {};
    m_spIndex.reset();
}

GeometryPtrC TerrainModelC::CloneGeometry() const
{
    return MakeCounted<TerrainModelC>(*this);
}

} // namespace GMP
