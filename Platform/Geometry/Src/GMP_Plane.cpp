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

bool IsComplete(const CoordC& oCoord)
{
    return !IsUndefined(oCoord.dX) && !IsUndefined(oCoord.dY) && !IsUndefined(oCoord.dZ);
}

/// The least-squares plane of the coordinates that the walk hands to its visitor, in two passes: their mean as
/// differences from the first, then their scatter about it. The centre takes all else from the first point.
template <class WalkT>
StatusE FitWalkedPoints(const WalkT& fnWalk, const Point3DC* poFirst, PlaneC& oPlane)
{
    if (!poFirst)
        return GMP_InvalidArgument;
    const CoordC oBase = poFirst->GetCoord();
    std::size_t ulCount = 0;
    bool bComplete = true;
    double adSum[3] = {};
    fnWalk([&](const CoordC& oCoord) {
        ++ulCount;
        bComplete = bComplete && IsComplete(oCoord);
        adSum[0] += oCoord.dX - oBase.dX;
        adSum[1] += oCoord.dY - oBase.dY;
        adSum[2] += oCoord.dZ - oBase.dZ;
    });
    if (ulCount < 3 || !bComplete)
        return GMP_InvalidArgument;
    const double dShare = 1.0 / static_cast<double>(ulCount);
    const Vector3DC oMean{adSum[0] * dShare, adSum[1] * dShare, adSum[2] * dShare};

    double adScatter[6] = {}; // xx, xy, xz, yy, yz, zz
    fnWalk([&](const CoordC& oCoord) {
        const double dX = (oCoord.dX - oBase.dX) - oMean.dX;
        const double dY = (oCoord.dY - oBase.dY) - oMean.dY;
        const double dZ = (oCoord.dZ - oBase.dZ) - oMean.dZ;
        adScatter[0] += dX * dX;
        adScatter[1] += dX * dY;
        adScatter[2] += dX * dZ;
        adScatter[3] += dY * dY;
        adScatter[4] += dY * dZ;
        adScatter[5] += dZ * dZ;
    });
    constexpr int UPPER[3][3] = {{0, 1, 2}, {1, 3, 4}, {2, 4, 5}};
    MAT::MatrixC oScatter(3, 3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            oScatter(i, j) = adScatter[UPPER[i][j]];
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
                fnVisit(oPoint.GetCoord());
        },
        aoPoints.empty() ? nullptr : &aoPoints.front(), oPlane);
}

StatusE FitPlane(const MultipointC& oPoints, PlaneC& oPlane)
{
    return FitWalkedPoints([&](const auto& fnVisit) { oPoints.VisitEnabledCoords(fnVisit); }, oPoints.GetFirstEnabled(),
                           oPlane);
}

} // namespace GMP
