/*
 * Holds the points once as CGAL's own type, then builds a fresh triangulation from them on every
 * call, so each Triangulate pays for the whole construction and nothing carries over between
 * calls.
 */
#include "CgalPeer.hpp"

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

namespace BEN {
namespace {

using KernelT = CGAL::Exact_predicates_inexact_constructions_kernel;
using PeerT = CGAL::Delaunay_triangulation_2<KernelT>;

} // namespace

struct CgalSiteC::PointsC {
    std::vector<KernelT::Point_2> aoPoints;
};

CgalSiteC::CgalSiteC(const std::vector<std::pair<double, double>>& aoPoints) : m_poPoints(std::make_unique<PointsC>())
{
    for (const auto& [dX, dY] : aoPoints)
        m_poPoints->aoPoints.emplace_back(dX, dY);
}

// Defaulted here, where PointsC is complete, because the unique_ptr must be able to delete it.
CgalSiteC::~CgalSiteC() = default;

int CgalSiteC::Triangulate() const
{
    return PeerT(m_poPoints->aoPoints.begin(), m_poPoints->aoPoints.end()).dimension();
}

TriangleSumC CgalSiteC::GetTriangleSum() const
{
    const PeerT oTriangulation(m_poPoints->aoPoints.begin(), m_poPoints->aoPoints.end());
    TriangleSumC oSum;
    // Finite faces leave out those that CGAL joins to its infinite vertex; with all points on one
    // line there are none, and the sum stays empty.
    for (auto itFace = oTriangulation.finite_faces_begin(); itFace != oTriangulation.finite_faces_end(); ++itFace) {
        std::array<std::pair<double, double>, 3> aCorners;
        for (int nCorner = 0; nCorner < 3; ++nCorner) {
            const KernelT::Point_2& oPoint = itFace->vertex(nCorner)->point();
            aCorners[nCorner] = {oPoint.x(), oPoint.y()};
        }
        oSum.Add(aCorners);
    }
    return oSum;
}

} // namespace BEN
