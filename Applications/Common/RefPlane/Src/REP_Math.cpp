/*
 * Builds a plane from the enabled points of a multipoint and converts points between job and plane
 * coordinates. Create finds the normal, a base point and an up vector, from which two rotations
 * follow: one for plane coordinates, with Y along the normal, and one for the map view, with Z
 * along it. SetPositiveSide may then turn the normal round, and SetLocalOrigin shifts both
 * transformations. This order matters, because the rotations are derived from the normal and the
 * shift from the rotations. Distances, flatness tests and the line of sight rest on the same
 * normal.
 */
#include "REP_Math.hpp"

#include "CTT_Compare.hpp"
#include "GUI_Message.hpp"
#include "MAT_Angle.hpp"
#include "REP_Texts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REP {

namespace {

constexpr double PI = std::numbers::pi;
constexpr double DEGREE = PI / 180.0;
/// Nearer than this, a point marks no side of the plane.
constexpr double SIDE_TOLERANCE = 1e-7;

const GMP::Vector3DC UP{0.0, 0.0, 1.0};

double Normalise(double dAngle)
{
    return MAT::WrapAngle(dAngle);
}

GMP::Vector3DC ToVector(const GMP::Point3DC& oPoint)
{
    return {oPoint.GetX(), oPoint.GetY(), oPoint.GetZ()};
}

GMP::Point3DC ToPoint(const GMP::Vector3DC& oVector)
{
    return {oVector.dX, oVector.dY, oVector.dZ};
}

/// Whether three points in a row are not on one line.
bool SpanPlane(const GMP::Vector3DC& oA, const GMP::Vector3DC& oB, const GMP::Vector3DC& oC)
{
    // The cross product vanishes when the points are on one line, and also when two neighbours
    // coincide. For (0,0,0), (1,0,0) and (1,1,0) its length is 1; with (2,0,0) as the third point
    // it is 0.
    return !CTT::IsEqual((oB - oA).Cross(oC - oB).GetLength(), 0.0);
}

GMP::TransformC MakeRotation(double dX, double dY, double dZ)
{
    GMP::TransformC oRotation;
    oRotation.SetRotation(dX, dY, dZ);
    return oRotation;
}

} // namespace

REP_PlaneC::~REP_PlaneC() = default;

// If the query fails, the caller gets whatever oNormal then holds. Methods that must tell the two
// cases apart call QueryNormal themselves, as GetViewDirection does.
GMP::Vector3DC REP_PlaneC::GetNormal() const
{
    GMP::Vector3DC oNormal;
    VERIFY(GMP::GMP_OK == QueryNormal(oNormal));
    return oNormal;
}

// With three or more points, one run of three neighbours off a common line is enough. Two points
// count as a vertical plane through both, so they must not lie one above the other; fewer define
// nothing.
bool REP_PlaneC::IsPlaneDefined(const std::vector<GMP::Vector3DC>& aoPoints)
{
    const std::size_t nCount = aoPoints.size();
    if (nCount > 2) {
        for (std::size_t i = 0; i + 2 < nCount; ++i)
            if (SpanPlane(aoPoints[i], aoPoints[i + 1], aoPoints[i + 2]))
                return true;
        return false;
    }
    if (nCount == 2)
        return !CTT::IsEqual((aoPoints[1] - aoPoints[0]).Cross(UP).GetLength(), 0.0);
    return false;
}

REP_PlaneC::EnabledPointsC REP_PlaneC::LookOver(const GMP::MultipointC& oPoints)
{
    // As IsPlaneDefined over the enabled points, without copying them: it stops at four points once a plane is
    // found, since the fit of four or more decides for itself.
    EnabledPointsC oEnabled;
    // A sliding window over the last three enabled points; disabled ones in between do not break a
    // run.
    GMP::Vector3DC aoLast[3];
    // Because of the early stop, nCount is exact up to three but may be too low from four on: with
    // ten enabled points and a bend among the first three, it ends at 4. Create relies only on
    // whether it is below two, two, three, or at least four.
    for (int i = 0; i < oPoints.GetPointCount() && !(oEnabled.bDefined && oEnabled.nCount >= 4); ++i) {
        if (!oPoints.IsEnabled(i))
            continue;
        const GMP::Vector3DC oPoint = ToVector(oPoints.GetPoint(i));
        if (oEnabled.nCount < 3)
            oEnabled.aoFirst[oEnabled.nCount] = oPoint;
        aoLast[0] = aoLast[1];
        aoLast[1] = aoLast[2];
        aoLast[2] = oPoint;
        ++oEnabled.nCount;
        oEnabled.bDefined = oEnabled.bDefined || (oEnabled.nCount >= 3 && SpanPlane(aoLast[0], aoLast[1], aoLast[2]));
    }
    if (oEnabled.nCount == 2)
        oEnabled.bDefined = !CTT::IsEqual((oEnabled.aoFirst[1] - oEnabled.aoFirst[0]).Cross(UP).GetLength(), 0.0);
    return oEnabled;
}

bool REP_PlaneC::Create(const GMP::MultipointC* poMultipoint, bool bShowMessages)
{
    // Cleared at the start, so that after a failed Create GetUpVector reports no vector instead of
    // that of the former plane.
    m_adUp.clear();
    if (!VERIFY(poMultipoint)) {
        SetEmpty();
        return false;
    }
    const EnabledPointsC oEnabled = LookOver(*poMultipoint);
    if (oEnabled.nCount < 2) {
        if (bShowMessages)
            GUI::ShowMessage(GUI::MK_Error, MSG_TooFewPoints, StringC(M_TOO_FEW_POINTS));
        SetEmpty();
        return false;
    }

    bool bDefined = oEnabled.bDefined;
    GMP::Vector3DC oNormal;
    GMP::Vector3DC oCentre = oEnabled.aoFirst[0];
    if (bDefined && oEnabled.nCount >= 4) {
        // The least-squares plane passes through the centroid.
        GMP::PlaneC oFit;
        // Both the fit and its normal must succeed; otherwise the points are treated as defining
        // no plane, with the same message as points on one line.
        bDefined = GMP::FitPlane(*poMultipoint, oFit) == GMP::GMP_OK && oFit.QueryNormal(oNormal) == GMP::GMP_OK;
        oCentre = ToVector(oFit.GetPlanePoint());
    } else if (bDefined) {
        const GMP::Vector3DC oU = oEnabled.aoFirst[1] - oEnabled.aoFirst[0];
        // With two points, the vertical stands in for the missing second direction. Points 10 m
        // apart to the north give (0,10,0) × (0,0,1) = (10,0,0), which becomes a vertical plane
        // with its normal (1,0,0) pointing east.
        const GMP::Vector3DC oV = oEnabled.nCount == 2 ? UP : oEnabled.aoFirst[2] - oEnabled.aoFirst[1];
        oNormal = oU.Cross(oV);
    }
    if (!bDefined) {
        if (bShowMessages)
            GUI::ShowMessage(GUI::MK_Error, MSG_PlaneNotDefined, StringC(M_PLANE_NOT_DEFINED));
        SetEmpty();
        return false;
    }
    oNormal = oNormal.Normalised();

    GMP::Point3DC oOriginPt = ToPoint(oCentre);
    VERIFY(GMP::GMP_OK == oOriginPt.SetSpatialReference(poMultipoint->GetSpatialReference()));
    // The base class has to hold the new plane before the steps below, since IsVertical and
    // UpdateTransformations read the normal from it.
    VERIFY(GMP::GMP_OK == GMP::PlaneC::Create(oOriginPt, oNormal));

    GMP::Vector3DC oUp;
    // Both results are perpendicular to the normal and so lie in the plane. For a vertical plane
    // with normal (1,0,0), the double product is (0,0,-1), which the sign test turns into (0,0,1).
    // For a flat plane with normal (0,0,1), the other branch gives (0,1,0), so north is up.
    if (IsVertical())
        oUp = oNormal.Cross(oNormal.Cross(UP));
    else
        oUp = oNormal.Cross({1.0, 0.0, 0.0});
    if (oUp.dZ < 0.0)
        oUp = -oUp;
    m_adUp = {oUp.dX, oUp.dY, oUp.dZ};

    UpdateTransformations();
    return true;
}

// The 3D distance has the sign of the side: positive where the normal points. For the vertical
// distance the sign tells above from below. If the status is not GMP_OK, dDistance is not to be
// used.
GMP::StatusE REP_PlaneC::GetClosestDistance(const GMP::Point3DC& oPoint, double& dDistance, DistanceModeE eMode) const
{
    if (eMode == e3D) {
        double dAlongNormal = 0.0;
        const GMP::StatusE eStatus = GetSignedDistance(oPoint, dAlongNormal);
        if (eStatus == GMP::GMP_OK)
            dDistance = dAlongNormal < 0.0 ? -std::fabs(dAlongNormal) : std::fabs(dAlongNormal);
        return eStatus;
    }
    const GMP::StatusE eStatus = GMP::PlaneC::GetClosestDistance(oPoint, dDistance, eMode);
    if (eStatus != GMP::GMP_OK)
        return eStatus;
    // Only the vertical distance comes this far.
    const double dMagnitude = std::fabs(dDistance);
    GMP::Point3DC oFoot;
    VERIFY(GMP::GMP_OK == ProjectPointToPlane(oPoint, oFoot));
    // The base distance supplies the size, and the foot on the plane decides the sign: a point
    // lower than its foot is below the plane. Equal heights count as positive.
    dDistance = oPoint.GetZ() < oFoot.GetZ() ? -dMagnitude : dMagnitude;
    return GMP::GMP_OK;
}

// Turns the normal so that the given point lies on the positive side. False means that the side
// could not be decided, as for a point within SIDE_TOLERANCE of the plane, and nothing is changed;
// true does not tell whether the normal was turned.
bool REP_PlaneC::SetPositiveSide(const GMP::Point3DC& oPoint)
{
    double dDistance = 0.0;
    if (GetClosestDistance(oPoint, dDistance, e3D) != GMP::GMP_OK)
        return false;
    if (std::fabs(dDistance) <= SIDE_TOLERANCE)
        return false;
    if (dDistance >= 0.0)
        return true;
    const GMP::Point3DC oFromPoint = GetPlanePoint();
    // The base point stays the same, so the plane does not move. The up vector remains valid too,
    // being perpendicular to either normal, but the rotations must be worked out again.
    VERIFY(GMP::GMP_OK == GMP::PlaneC::Create(oFromPoint, -GetNormal()));
    UpdateTransformations();
    return true;
}

// Makes the foot of oPoint the plane's base point and gives it the local coordinates (dX0, 0,
// dZ0). The shift is taken from the rotations as they are now, so the normal must be settled
// before this call.
void REP_PlaneC::SetLocalOrigin(const GMP::Point3DC& oPoint, double dX0, double dZ0)
{
    GMP::Point3DC oPtOrigin;
    VERIFY(GMP::GMP_OK == ProjectPointToPlane(oPoint, oPtOrigin));
    GMP::Vector3DC oNormal;
    VERIFY(GMP::GMP_OK == QueryNormal(oNormal));
    VERIFY(GMP::GMP_OK == GMP::PlaneC::Create(oPtOrigin, oNormal));

    GMP::Point3DC oPtOriginRot;
    VERIFY(GMP::GMP_OK == m_oTransformation.Rotate(1, &oPtOrigin, &oPtOriginRot));
    // The shift makes up the difference after rotation. If the foot rotates to (3, 7, 2) and
    // should lie at X 100 and Z 50, the shift is (97, -7, 48).
    m_oTransformation.SetTranslation(dX0 - oPtOriginRot.GetX(), -oPtOriginRot.GetY(), dZ0 - oPtOriginRot.GetZ());

    VERIFY(GMP::GMP_OK == m_oMapViewTrafo.Rotate(1, &oPtOrigin, &oPtOriginRot));
    // In the map view the third axis is the one along the normal, so dZ0 belongs to the second
    // axis and the third is brought to zero.
    m_oMapViewTrafo.SetTranslation(dX0 - oPtOriginRot.GetX(), dZ0 - oPtOriginRot.GetY(), -oPtOriginRot.GetZ());
    m_oMapViewTrafo.SetScale(1.0, -1.0, 1.0);
}

// Splits the way to the local axes into two turns: the first takes out the normal's X component,
// the second turns about X until the normal lies along Y, or along Z for the map view.
void REP_PlaneC::CalcRotations(GMP::TransformC& oFirst, GMP::TransformC& oSecond, bool bMapView) const
{
    const GMP::Vector3DC oNormal = GetNormal();
    oFirst = {};
    oSecond = {};
    if (IsHorizontal()) {
        // The azimuth of a nearly upright normal swings widely with tiny changes, so a flat plane
        // is turned about Y instead, using the normal's slope in the XZ plane. A normal tilted
        // 0.5° to the east gives 0.5°, one tilted to the west 359.5°. A downward normal stays
        // downward after this turn.
        const GMP::Vector3DC oProjected{oNormal.dX, 0.0, oNormal.dZ};
        const double dS = oProjected.GetZenithAngle();
        double dB = 0.0;
        if (oProjected.dX >= 0.0)
            dB = dS < PI / 2.0 ? dS : dS + PI;
        else
            dB = dS < PI / 2.0 ? 2.0 * PI - dS : PI - dS;
        oFirst = MakeRotation(0.0, dB, 0.0);
    } else {
        oFirst = MakeRotation(0.0, 0.0, 2.0 * PI - oNormal.GetAzimuth());
    }
    const GMP::Vector3DC oTurned = oFirst.Rotate(oNormal);
    const double dOffset = bMapView ? 0.0 : PI / 2.0;
    const double dZenith = oTurned.GetZenithAngle();
    // A vertical plane facing north has a zenith angle of 90°: the plane coordinates then need a
    // turn of 90° - 90° = 0°, the map view one of -90°.
    const double dTheta = oTurned.dY < 0.0 ? dZenith + dOffset : dOffset - dZenith;
    oSecond = MakeRotation(Normalise(dTheta), 0.0, 0.0);
}

// Reduces the two turns to one set of X, Y and Z angles, the form SetRotation takes. The second
// turn stands on the left because it is applied after the first.
bool REP_PlaneC::CombineRotations(const GMP::TransformC& oFirst, const GMP::TransformC& oSecond, AnglesC& oAngles)
{
    const MAT::MatrixC oM = oSecond.GetRotationMatrix() * oFirst.GetRotationMatrix();
    const double dY1 = Normalise(std::asin(oM(2, 0)));
    const double dC1 = std::cos(dY1);
    // With Y at a right angle, the X and Z turns share one axis and cannot be told apart, and the
    // divisions below would be by zero. The map view of a vertical plane facing due east is such a
    // case.
    if (CTT::IsEqual(dC1, 0.0))
        return false;
    // Of the two decompositions, Y and π − Y, the first is taken: both give the same matrix.
    oAngles.dY = dY1;
    oAngles.dX = Normalise(std::atan2(-oM(2, 1) / dC1, oM(2, 2) / dC1));
    oAngles.dZ = Normalise(std::atan2(-oM(1, 0) / dC1, oM(0, 0) / dC1));
    return true;
}

// Supplies the angles when CombineRotations gives up. Y is set to the right angle and Z to a fixed
// value, so for plane coordinates X alone takes up the normal's slope.
REP_PlaneC::AnglesC REP_PlaneC::CalcDegenerateRotations(bool bMapView) const
{
    if (bMapView)
        return {0.0, PI / 2.0, 0.0};
    const GMP::Vector3DC oNormal = GetNormal();
    const double dZenith = oNormal.GetZenithAngle();
    const double dX = oNormal.dY >= 0.0 ? PI / 2.0 - dZenith : dZenith + PI / 2.0;
    return {Normalise(dX), PI / 2.0, PI / 2.0};
}

// Must follow every change of the normal. It renews the rotation of both transformations; placing
// the local origin is left to SetLocalOrigin.
void REP_PlaneC::UpdateTransformations()
{
    for (const bool bMapView : {false, true}) {
        GMP::TransformC oFirst;
        GMP::TransformC oSecond;
        CalcRotations(oFirst, oSecond, bMapView);
        AnglesC oAngles;
        if (!CombineRotations(oFirst, oSecond, oAngles))
            oAngles = CalcDegenerateRotations(bMapView);
        GMP::TransformC& oTarget = bMapView ? m_oMapViewTrafo : m_oTransformation;
        oTarget.SetRotation(oAngles.dX, oAngles.dY, oAngles.dZ);
    }
}

// Converts in place by way of a second point, so that oPoint keeps its job coordinates if the
// transformation fails.
bool REP_PlaneC::TransformToPlane(GMP::Point3DC& oPoint) const
{
    GMP::Point3DC oPtOut;
    if (!VERIFY(GMP::GMP_OK == m_oTransformation.Transform(1, &oPoint, &oPtOut)))
        return false;
    oPoint = oPtOut;
    return true;
}

bool REP_PlaneC::TransformToJob(GMP::Point3DC& oPoint) const
{
    GMP::Point3DC oPtOut;
    if (!VERIFY(GMP::GMP_OK == m_oTransformation.TransformInverse(1, &oPoint, &oPtOut)))
        return false;
    oPoint = oPtOut;
    return true;
}

bool REP_PlaneC::GetOrigin(double& dX, double& dY, double& dZ) const
{
    if (IsEmpty())
        return false;
    dX = GetPlanePoint().GetX();
    dY = GetPlanePoint().GetY();
    dZ = GetPlanePoint().GetZ();
    return true;
}

// Looks against the normal, that is, from the positive side towards the plane.
bool REP_PlaneC::GetViewDirection(double& dX, double& dY, double& dZ) const
{
    GMP::Vector3DC oNormal;
    if (QueryNormal(oNormal) != GMP::GMP_OK)
        return false;
    dX = -oNormal.dX;
    dY = -oNormal.dY;
    dZ = -oNormal.dZ;
    return true;
}

bool REP_PlaneC::GetUpVector(double& dX, double& dY, double& dZ) const
{
    // Three entries are present only after a successful Create.
    if (m_adUp.size() != 3)
        return false;
    dX = m_adUp[0];
    dY = m_adUp[1];
    dZ = m_adUp[2];
    return true;
}

bool REP_PlaneC::IsHorizontal() const
{
    GMP::Vector3DC oNormal;
    if (!VERIFY(GMP::GMP_OK == QueryNormal(oNormal)))
        return false;
    const double dZenith = std::fabs(oNormal.GetZenithAngle());
    // Flat means within 1° of level, whether the normal points up or down: zenith angles of 0.5°
    // and 179.5° both qualify.
    return dZenith < DEGREE || dZenith > 179.0 * DEGREE;
}

bool REP_PlaneC::IsVertical() const
{
    GMP::Vector3DC oNormal;
    if (!VERIFY(GMP::GMP_OK == QueryNormal(oNormal)))
        return false;
    const double dZenith = std::fabs(oNormal.GetZenithAngle());
    // Vertical means a normal within 1° of level, limits included, so planes between the two tests
    // are neither horizontal nor vertical.
    return dZenith >= 89.0 * DEGREE && dZenith <= 91.0 * DEGREE;
}

// Finds where a sight in direction dHz and zenith angle dV, taken from the instrument's height
// above the station, meets the plane. If it returns false, oPosition is left empty.
bool REP_PlaneC::IntersectLineOfSight(double dHz, double dV, const SDI::PositionC& oStation, double dInstrumentHeight,
                                      SDI::PositionC& oPosition) const
{
    oPosition = {};
    // A unit vector with dHz counted from north towards east: 90° for both angles gives (1, 0, 0),
    // a level sight to the east.
    const GMP::Vector3DC oDirection{std::sin(dHz) * std::sin(dV), std::cos(dHz) * std::sin(dV), std::cos(dV)};
    GMP::Vector3DC oNormal;
    if (QueryNormal(oNormal) != GMP::GMP_OK)
        return false;
    const double dAlong = oDirection.Dot(oNormal);
    // Zero means that the sight runs parallel to the plane, so there is no single point of
    // intersection and the division below would fail.
    if (dAlong == 0.0 || IsEmpty())
        return false;
    const GMP::Vector3DC oCentre{oStation.dEast, oStation.dNorth, oStation.dHeight + dInstrumentHeight};
    if (!oCentre.IsDefined())
        return false;
    // The distance along the sight. Straight down from height 100 with the instrument at 1.5, onto
    // a level plane at 90, it is (90 - 101.5) / -1 = 11.5. A negative value would put the plane
    // behind the instrument, which is refused.
    const double dT = oNormal.Dot(ToVector(GetPlanePoint()) - oCentre) / dAlong;
    if (dT < 0.0)
        return false;
    const GMP::Vector3DC oHit = oCentre + oDirection * dT;
    oPosition = SDI::PositionC::FromEastNorth(oHit.dX, oHit.dY, oHit.dZ);
    return true;
}

} // namespace REP
