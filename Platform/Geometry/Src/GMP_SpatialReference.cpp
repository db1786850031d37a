/*
 * Decides whether two spatial references share coordinates and converts points between them, with
 * geographic longitude and latitude in radians as the common middle step. A source projection
 * undoes the grid, then the target's projection applies its own. The projections made here are
 * transverse Mercator ones centred on a box and run by PROJ, whose exceptions end here as false or
 * null.
 */
#include "GMP_SpatialReference.hpp"

#include "CVT_ProjOperation.hpp"
#include "MAT_Angle.hpp"

#include <cmath>
#include <string>

namespace GMP {
namespace {

/// Its origin is rounded to whole microdegrees, which can be written without regard to the locale.
class TransverseMercatorC : public ProjectionI {
public:
    TransverseMercatorC(double dLongitude, double dLatitude)
        : m_oOperation("+proj=tmerc +ellps=WGS84 +lon_0=" + ToDegrees(dLongitude) + " +lat_0=" + ToDegrees(dLatitude),
                       CVT::ERR_BadProjection, CVT::ERR_OutsideProjection)
    {
    }

    bool ToGrid(CoordC& oPoint) const override { return Apply(oPoint, &CVT::ProjOperationC::Forward); }
    bool ToGeographic(CoordC& oPoint) const override { return Apply(oPoint, &CVT::ProjOperationC::Inverse); }

private:
    static std::string ToDegrees(double dAngle)
    {
        // 0.5 radians is 28.64788976 degrees and becomes "28647890e-6". A full turn gives
        // 360000000, which still fits a 32-bit long.
        return std::to_string(std::lround(dAngle * 180.0 / MAT::PI * 1e6)) + "e-6";
    }

    bool Apply(CoordC& oPoint, void (CVT::ProjOperationC::*fnStep)(CVT::PositionC&) const) const
    {
        // Both directions use the same two fields: X is the easting or the longitude, Y the
        // northing or the latitude. The height is left alone, and a failed step leaves the point
        // unchanged.
        CVT::PositionC oPosition = CVT::PositionC::Grid(oPoint.dX, oPoint.dY);
        try {
            (m_oOperation.*fnStep)(oPosition);
        } catch (const CVT::ErrorC&) {
            return false;
        }
        oPoint.dX = oPosition.dEast;
        oPoint.dY = oPosition.dNorth;
        return true;
    }

    CVT::ProjOperationC m_oOperation;
};

} // namespace

ProjectionI::~ProjectionI() = default;

SpatialReferenceC::SpatialReferenceC(KindE eKind, bool bLocal, int nDimension,
                                     std::shared_ptr<const ProjectionI> spProjection)
    : m_eKind(eKind), m_bLocal(bLocal), m_nDimension(nDimension), m_spProjection(std::move(spProjection))
{
}

SpatialReferencePtrC SpatialReferenceC::GetDefault()
{
    static const SpatialReferencePtrC spDefault = MakeCounted<ProjectedCoordinateSystemC>();
    return spDefault;
}

bool SpatialReferenceC::HasSameCoordinates(const SpatialReferenceC& oOther) const
{
    if (m_eKind != oOther.m_eKind)
        return false;
    // A reference without a projection matches any other of its kind, so the relation is not
    // transitive. Projections are compared by identity: two built from the same box still count as
    // different.
    return !m_spProjection || !oOther.m_spProjection || m_spProjection == oOther.m_spProjection;
}

bool SpatialReferenceC::Convert(CoordC& oPoint, const SpatialReferenceC& oTarget) const
{
    if (HasSameCoordinates(oTarget))
        return true;
    // Work on a copy, because the second step can fail after the first has already turned the
    // point into longitude and latitude.
    CoordC oWork = oPoint;
    if (!IsGeographic() && !(m_spProjection && m_spProjection->ToGeographic(oWork)))
        return false;
    if (!oTarget.IsGeographic() && !(oTarget.m_spProjection && oTarget.m_spProjection->ToGrid(oWork)))
        return false;
    oPoint = oWork;
    return true;
}

SpatialReferencePtrC ProjectionHelperC::CreateProjectedCoordinateSystem(const ExtentC& oBox)
{
    const double dLongitude = (oBox.oMin.dX + oBox.oMax.dX) / 2.0;
    const double dLatitude = (oBox.oMin.dY + oBox.oMax.dY) / 2.0;
    // Written as a negated test so that a NaN centre is refused too.
    if (!(std::abs(dLongitude) <= MAT::TWO_PI && std::abs(dLatitude) <= MAT::HALF_PI))
        return {};
    try {
        return MakeCounted<ProjectedCoordinateSystemC>(std::make_shared<TransverseMercatorC>(dLongitude, dLatitude));
    } catch (const CVT::ErrorC&) {
        return {};
    }
}

} // namespace GMP
