#pragma once

#include "GMP_Multipoint.hpp"
#include "GMP_Plane.hpp"
#include "GMP_Transform.hpp"
#include "SDI_Position.hpp"

#include <vector>

namespace REP {

/// A reference plane in job coordinates (x east, y north, z height) with the plane coordinate system in which the
/// surveyor works:
/// - Y is the signed perpendicular distance, positive on the side the normal points to;
/// - X runs horizontally in the plane, 90° clockwise from the normal's bearing, so that seen from the positive side
///   it runs to the left; a wall facing north has X east;
/// - Z runs up the line of steepest slope; a floor facing up has X east and Z south, a ceiling X east and Z north;
/// - the origin point's foot gets (X0, 0, Z0).
/// The map view maps X to +x, the slope downwards to +y and the normal to +z.
///
/// Distances are signed: along the normal in 3D, by height in the vertical mode. Moving the plane point along the
/// normal (an offset) changes the distances but not the plane coordinates, which keep their origin.
class REP_PlaneC : public GMP::PlaneC {
public:
    REP_PlaneC() = default;
    REP_PlaneC(const REP_PlaneC&) = default;
    REP_PlaneC& operator=(const REP_PlaneC&) = default;
    ~REP_PlaneC() override;

    /// Fits the plane to the enabled points: two give the vertical plane through them, three the exact plane, more
    /// the least-squares one through their centroid. The sign of the normal is the fit's. False, with the plane
    /// empty, for fewer than two enabled points or points that define no plane; the surveyor is told when asked.
    bool Create(const GMP::MultipointC* poMultipoint, bool bShowMessages);

    /// Signed, see the class comment.
    GMP::StatusE GetClosestDistance(const GMP::Point3DC& oPoint, double& dDistance, DistanceModeE eMode) const override;

    /// Turns the normal towards the point. False, with the plane unchanged, for a point within 1e-7 m of it.
    bool SetPositiveSide(const GMP::Point3DC& oPoint);
    /// Moves the plane point to the foot of the point, which gets the plane coordinates (X0, 0, Z0).
    void SetLocalOrigin(const GMP::Point3DC& oPoint, double dX0, double dZ0);
    /// The rotations of both transformations from the current normal; the translations stay.
    void UpdateTransformations();

    bool TransformToPlane(GMP::Point3DC& oPoint) const;
    bool TransformToJob(GMP::Point3DC& oPoint) const;
    const GMP::TransformC& GetMapViewTrafo() const { return m_oMapViewTrafo; }
    const GMP::TransformC& GetTransformation() const { return m_oTransformation; }

    bool GetOrigin(double& dX, double& dY, double& dZ) const;
    /// The negated normal.
    bool GetViewDirection(double& dX, double& dY, double& dZ) const;
    /// Upwards in the plane; of unit length for a vertical plane, else √(ny² + nz²).
    bool GetUpVector(double& dX, double& dY, double& dZ) const;

    /// The normal within 1° of the plumb line (1° itself is not).
    bool IsHorizontal() const;
    /// The normal within 1° of the horizon, 1° included.
    bool IsVertical() const;

    /// Where the line of sight from the instrument centre (station height plus instrument height) meets the plane, as
    /// a grid position. False where it runs parallel to the plane or meets it behind the instrument.
    bool IntersectLineOfSight(double dHz, double dV, const SDI::PositionC& oStation, double dInstrumentHeight,
                              SDI::PositionC& oPosition) const;

    /// Whether the points, in this order, define a plane: some consecutive triple is not collinear, or two points are
    /// not one above the other.
    static bool IsPlaneDefined(const std::vector<GMP::Vector3DC>& aoPoints);

private:
    /// What Create needs to know of the enabled points before it fits: how many there are (counted up to four once a
    /// plane is found), the first three, and whether IsPlaneDefined holds for them.
    struct EnabledPointsC {
        int nCount = 0;
        GMP::Vector3DC aoFirst[3];
        bool bDefined = false;
    };

    static EnabledPointsC LookOver(const GMP::MultipointC& oPoints);

    struct AnglesC {
        double dX = 0.0;
        double dY = 0.0;
        double dZ = 0.0;
    };

    void CalcRotations(GMP::TransformC& oFirst, GMP::TransformC& oSecond, bool bMapView) const;
    static bool CombineRotations(const GMP::TransformC& oFirst, const GMP::TransformC& oSecond, AnglesC& oAngles);
    AnglesC CalcDegenerateRotations(bool bMapView) const;
    GMP::Vector3DC GetNormal() const;

    GMP::TransformC m_oTransformation;
    GMP::TransformC m_oMapViewTrafo;
    std::vector<double> m_adUp;
};

} // namespace REP
