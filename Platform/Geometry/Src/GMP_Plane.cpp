#include "GMP_Plane.hpp"

#include "GMP_Multipoint.hpp"
#include "MAT_Matrix.hpp"

#include <algorithm>
#include <cmath>

namespace GMP {
namespace {

/// The sine of the angle between a plane and the plumb line below which it counts as vertical.
constexpr double VERTICAL_TOLERANCE = 1e-12;

bool HasAllCoordinates(const Point3DC& oPoint)
{
    return oPoint.HasPlanPosition() && oPoint.HasHeight();
}

/// Vector3DC::Between, where the loops over many points can see it.
Vector3DC Difference(const CoordC& oFrom, const CoordC& oTo)
{
    return {oTo.dX - oFrom.dX, oTo.dY - oFrom.dY, oTo.dZ - oFrom.dZ};
}

} // namespace

PlaneC::~PlaneC() = default;

StatusE PlaneC::Create(const Point3DC& oPoint, const Vector3DC& oNormal)
{
    const Vector3DC oUnit = oNormal.Normalised();
    if (!HasAllCoordinates(oPoint) || !oUnit.IsDefined())
        return GMP_InvalidArgument;
    m_oPoint = oPoint;
    m_oNormal = oUnit;
    return SetSpatialReference(oPoint.GetSpatialReference());
}

StatusE PlaneC::QueryNormal(Vector3DC& oNormal) const
{
    if (IsEmpty())
        return GMP_Empty;
    oNormal = m_oNormal;
    return GMP_OK;
}

StatusE PlaneC::ProjectPointToPlane(const Point3DC& oPoint, Point3DC& oFoot) const
{
    if (IsEmpty())
        return GMP_Empty;
    if (!HasAllCoordinates(oPoint))
        return GMP_InvalidArgument;
    const double dDistance = Vector3DC::Between(m_oPoint, oPoint).Dot(m_oNormal);
    oFoot = oPoint;
    oFoot.Set(oPoint.GetX() - dDistance * m_oNormal.dX, oPoint.GetY() - dDistance * m_oNormal.dY,
              oPoint.GetZ() - dDistance * m_oNormal.dZ);
    return GMP_OK;
}

StatusE PlaneC::GetClosestDistance(const Point3DC& oPoint, double& dDistance, DistanceModeE eMode) const
{
    if (IsEmpty())
        return GMP_Empty;
    if (!HasAllCoordinates(oPoint) || (eMode != eVertical && eMode != e3D))
        return GMP_InvalidArgument;
    const double dAlongNormal = Vector3DC::Between(m_oPoint, oPoint).Dot(m_oNormal);
    if (eMode == e3D) {
        dDistance = std::abs(dAlongNormal);
        return GMP_OK;
    }
    if (std::abs(m_oNormal.dZ) < VERTICAL_TOLERANCE)
        return GMP_Misfit;
    dDistance = std::abs(dAlongNormal / m_oNormal.dZ);
    return GMP_OK;
}

void PlaneC::SetEmpty()
{
    m_oPoint.SetEmpty();
    m_oNormal = {};
}

ExtentC PlaneC::GetExtent() const
{
    return m_oPoint.GetExtent();
}

GeometryPtrC PlaneC::CloneGeometry() const
{
    return MakeCounted<PlaneC>(*this);
}

namespace {

/// The least-squares plane of the points that the walk hands to its visitor, in two passes: their mean as differences
/// from the first, then their scatter about it.
template <class WalkT>
StatusE FitWalkedPoints(const WalkT& fnWalk, PlaneC& oPlane)
{
    const Point3DC* poFirst = nullptr;
    std::size_t ulCount = 0;
    bool bComplete = true;
    Vector3DC oMean;
    fnWalk([&](const Point3DC& oPoint) {
        if (!poFirst)
            poFirst = &oPoint;
        ++ulCount;
        bComplete = bComplete && HasAllCoordinates(oPoint);
        oMean = oMean + Difference(poFirst->GetCoord(), oPoint.GetCoord());
    });
    if (ulCount < 3 || !bComplete)
        return GMP_InvalidArgument;
    const CoordC oBase = poFirst->GetCoord();
    oMean = oMean * (1.0 / static_cast<double>(ulCount));

    double adScatter[3][3] = {};
    fnWalk([&](const Point3DC& oPoint) {
        const Vector3DC oStep = Difference(oBase, oPoint.GetCoord()) - oMean;
        const double adStep[] = {oStep.dX, oStep.dY, oStep.dZ};
        for (int i = 0; i < 3; ++i)
            for (int j = i; j < 3; ++j)
                adScatter[i][j] += adStep[i] * adStep[j];
    });
    MAT::MatrixC oScatter(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            oScatter(i, j) = adScatter[std::min(i, j)][std::max(i, j)];
    MAT::MatrixC oVectors;
    MAT::MatrixC oValues;
    if (!oScatter.CalcEigenvalueSym(oVectors, oValues))
        return GMP_InvalidArgument;
    // The two smaller eigenvalues add up to the squared distances from the best line: with the middle one near 0
    // the points lie on one line, and the plane could turn about it.
    if (std::sqrt(std::max(oValues(1, 0), 0.0)) <= POSITION_TOLERANCE)
        return GMP_Misfit;

    Point3DC oCentre = *poFirst;
    oCentre.SetJobPointId(0);
    oCentre.Set(oBase.dX + oMean.dX, oBase.dY + oMean.dY, oBase.dZ + oMean.dZ);
    return oPlane.Create(oCentre, {oVectors(0, 0), oVectors(1, 0), oVectors(2, 0)});
}

} // namespace

StatusE FitPlane(const std::vector<Point3DC>& aoPoints, PlaneC& oPlane)
{
    return FitWalkedPoints(
        [&](const auto& fnVisit) {
            for (const Point3DC& oPoint : aoPoints)
                fnVisit(oPoint);
        },
        oPlane);
}

StatusE FitPlane(const MultipointC& oPoints, PlaneC& oPlane)
{
    return FitWalkedPoints([&](const auto& fnVisit) { oPoints.VisitEnabled(fnVisit); }, oPlane);
}

} // namespace GMP
