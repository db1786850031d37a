/*
 * Moves a position step by step between WGS84 and the grid of a job, in either direction. Convert
 * checks the input, settles its height and lets Walk apply StepUp or StepDown until the wanted
 * stage is reached. The stage is read from the system and datum stored in the position, so each
 * step must leave both correct. Projection, geoid and correction are built on first use and kept;
 * no method changes m_oSystem, so they never go stale. The const methods fill them without a lock,
 * so one pipeline serves one thread at a time.
 */
#include "CVT_Pipeline.hpp"

#include <cmath>
#include <numbers>

namespace CVT {
namespace {

bool IsFinite(const PositionC& oPosition)
{
    return std::isfinite(oPosition.dNorth) && std::isfinite(oPosition.dEast) && std::isfinite(oPosition.dHeight);
}

// The datum is carried over unchanged, so the caller must pass the ellipsoid that belongs to it.
// At a pole with height 0, Z becomes the semi-minor axis.
PositionC ToCartesian(const PositionC& oPosition, const EllipsoidC& oEllipsoid)
{
    const double dE2 = oEllipsoid.dFlattening * (2.0 - oEllipsoid.dFlattening);
    const double dSin = std::sin(oPosition.GetLatitude());
    const double dNormal = oEllipsoid.dSemiMajorAxis / std::sqrt(1.0 - dE2 * dSin * dSin);
    const double dAxisDistance = (dNormal + oPosition.dHeight) * std::cos(oPosition.GetLatitude());
    return PositionC::Cartesian(dAxisDistance * std::cos(oPosition.GetLongitude()),
                                dAxisDistance * std::sin(oPosition.GetLongitude()),
                                (dNormal * (1.0 - dE2) + oPosition.dHeight) * dSin, oPosition.eDatum);
}

// Latitude and height depend on each other, so the latitude is iterated first and the height taken
// from the result. As atan2 needs no division, a point on the polar axis works too.
PositionC ToGeodetic(const PositionC& oPosition, const EllipsoidC& oEllipsoid)
{
    constexpr int ROUNDS = 7; // each gains more than two digits on a start that is exact at height 0
    const double dAxis = oEllipsoid.dSemiMajorAxis;
    const double dE2 = oEllipsoid.dFlattening * (2.0 - oEllipsoid.dFlattening);
    const double dAxisDistance = std::hypot(oPosition.GetX(), oPosition.GetY());
    double dLatitude = std::atan2(oPosition.GetZ(), dAxisDistance * (1.0 - dE2));
    for (int i = 0; i < ROUNDS; ++i) {
        const double dSin = std::sin(dLatitude);
        dLatitude =
            std::atan2(oPosition.GetZ() + dE2 * dAxis * dSin / std::sqrt(1.0 - dE2 * dSin * dSin), dAxisDistance);
    }
    // This form of the height never divides by the cosine of the latitude, so it holds at the
    // poles as well as at the equator.
    const double dSin = std::sin(dLatitude);
    const double dHeight =
        dAxisDistance * std::cos(dLatitude) + oPosition.GetZ() * dSin - dAxis * std::sqrt(1.0 - dE2 * dSin * dSin);
    return PositionC::Geodetic(dLatitude, std::atan2(oPosition.GetY(), oPosition.GetX()), dHeight, oPosition.eDatum);
}

struct VectorC {
    double dX, dY, dZ;

    VectorC operator+(const VectorC& o) const { return {dX + o.dX, dY + o.dY, dZ + o.dZ}; }
    VectorC operator-(const VectorC& o) const { return {dX - o.dX, dY - o.dY, dZ - o.dZ}; }
    VectorC operator*(double d) const { return {dX * d, dY * d, dZ * d}; }
    double Dot(const VectorC& o) const { return dX * o.dX + dY * o.dY + dZ * o.dZ; }
    VectorC Cross(const VectorC& o) const
    {
        return {dY * o.dZ - dZ * o.dY, dZ * o.dX - dX * o.dZ, dX * o.dY - dY * o.dX};
    }
};

// Bursa-Wolf turns about the centre of the earth, so its origin is zero; Molodensky turns about
// the given origin. dScale is the whole factor near 1, not a difference from 1.
VectorC ApplyHelmert(const Helmert3dC& o, const VectorC& oPoint, bool bForward)
{
    const VectorC oOrigin = o.eModel == TM_Molodensky ? VectorC{o.dOriginX, o.dOriginY, o.dOriginZ} : VectorC{};
    const VectorC oShift{o.dShiftX, o.dShiftY, o.dShiftZ};
    const VectorC oRotation{o.dRotationX, o.dRotationY, o.dRotationZ};
    if (bForward) {
        // A rotation of 0.001 about Z takes (1000, 0, 0) to (1000, -1, 0).
        const VectorC oLocal = oPoint - oOrigin;
        return oOrigin + oShift + (oLocal - oRotation.Cross(oLocal)) * o.dScale;
    }
    // The exact inverse of the small-angle matrix; reversing the signs would miss by millimetres.
    const VectorC oLocal = oPoint - oOrigin - oShift;
    // Taking (1000, -1, 0) back, the sum is (1000.001, 0, 0), and dividing by 1 + 0.001 * 0.001
    // restores 1000.
    return oOrigin + (oLocal + oRotation.Cross(oLocal) + oRotation * oRotation.Dot(oLocal)) *
                         (1.0 / (o.dScale * (1.0 + oRotation.Dot(oRotation))));
}

/// Any transformation of the grid: an affine map of the plan, then a plane added to the height.
struct PlaneStepC {
    Affine2dC oPlan;
    Approx1dC oHeight{.eHeightKind = HK_None};

    // Inverse divides by it, and a negative value means that the map mirrors the plan.
    double GetDeterminant() const { return oPlan.dA1 * oPlan.dB2 - oPlan.dA2 * oPlan.dB1; }

    double GetHeightShift(const PositionC& o) const
    {
        return oHeight.dParA * (o.dEast - oHeight.dX0) + oHeight.dParB * (o.dNorth - oHeight.dY0) + oHeight.dParC;
    }

    void Forward(PositionC& o) const
    {
        const double dX = o.dEast - oPlan.dX0;
        const double dY = o.dNorth - oPlan.dY0;
        o.dEast = oPlan.dA0 + oPlan.dA1 * dX + oPlan.dA2 * dY;
        o.dNorth = oPlan.dB0 + oPlan.dB1 * dX + oPlan.dB2 * dY;
        // The height plane is evaluated at the new easting and northing, so the plan has to be
        // mapped first.
        o.dHeight += GetHeightShift(o);
        if (oHeight.eHeightKind == HK_Orthometric)
            o.eHeightKind = HK_Orthometric;
    }

    void Inverse(PositionC& o) const
    {
        // An orthometric plane also acts as the geoid: with dParC = -48 and no slope, an
        // ellipsoidal 500 became 452. A grid height marked ellipsoidal never received that shift,
        // so nothing is taken off it.
        const bool bOrthometric = oHeight.eHeightKind == HK_Orthometric;
        if (!bOrthometric || o.eHeightKind == HK_Orthometric)
            o.dHeight -= GetHeightShift(o);
        if (bOrthometric)
            o.eHeightKind = HK_Ellipsoidal;
        // The plan is undone only after the height, because GetHeightShift needs the grid
        // coordinates that Forward used.
        const double dX = o.dEast - oPlan.dA0;
        const double dY = o.dNorth - oPlan.dB0;
        o.dEast = oPlan.dX0 + (oPlan.dB2 * dX - oPlan.dA2 * dY) / GetDeterminant();
        o.dNorth = oPlan.dY0 + (oPlan.dA1 * dY - oPlan.dB1 * dX) / GetDeterminant();
    }
};

// A positive rotation turns clockwise: at 90 degrees and scale 1, a point 10 north of the origin
// moves 10 east of it. The returned values are positional and must follow the member order of
// Affine2dC.
Affine2dC ToAffine(const Helmert2dC& o)
{
    const double dX0 = o.eModel == TM_BursaWolf ? 0.0 : o.dOriginX;
    const double dY0 = o.eModel == TM_BursaWolf ? 0.0 : o.dOriginY;
    const double dCos = o.dScale * std::cos(o.dRotation);
    const double dSin = o.dScale * std::sin(o.dRotation);
    return {dX0 + o.dShiftX, dCos, dSin, dY0 + o.dShiftY, -dSin, dCos, dX0, dY0};
}

// Brings the transformations of the grid into one form, so that Project and Unproject need not
// know the kinds. A missing one gives the default step, and a kind that does not fit the plane,
// such as Helmert3dC, is refused.
PlaneStepC ToPlaneStep(const std::optional<TransformationC>& oTransformation)
{
    PlaneStepC oStep;
    if (!oTransformation || oTransformation->GetKind() == TK_None)
        return oStep;
    if (const auto* poHelmert = oTransformation->Get<Helmert2dC>()) {
        oStep.oPlan = ToAffine(*poHelmert);
    } else if (const auto* poAffine = oTransformation->Get<Affine2dC>()) {
        oStep.oPlan = *poAffine;
    } else if (const auto* poApprox = oTransformation->Get<Approx1dC>()) {
        oStep.oHeight = *poApprox;
    } else if (const auto* poHybrid = oTransformation->Get<Hybrid3dC>()) {
        // Either half of a hybrid may be absent; the default then takes its place.
        oStep.oPlan = ToAffine(poHybrid->oLocation.value_or(Helmert2dC{}));
        oStep.oHeight = poHybrid->oHeight.value_or(oStep.oHeight);
    } else {
        throw ErrorC(ERR_BadTransformation);
    }
    // Refuses zero, infinite, NaN and denormal determinants, so Inverse can divide. A Helmert
    // scale of 0 fails here.
    if (!std::isnormal(oStep.GetDeterminant()))
        throw ErrorC(ERR_BadTransformation);
    return oStep;
}

} // namespace

// Walk compares stages by their order in StageE. The datum is not looked at for a grid position.
PipelineC::StageE PipelineC::GetStage(const PositionC& oPosition)
{
    const bool bWgs84 = oPosition.eDatum == DK_Wgs84;
    switch (oPosition.eSystem) {
    case SK_Ellipsoidal: return bWgs84 ? ST_Wgs84Geodetic : ST_LocalGeodetic;
    case SK_Cartesian: return bWgs84 ? ST_Wgs84Cartesian : ST_LocalCartesian;
    case SK_Grid: return ST_Grid;
    default: throw ErrorC(ERR_NoPosition);
    }
}

PipelineC::StageE PipelineC::GetStage(TargetE eTarget)
{
    switch (eTarget) {
    case TG_Wgs84Cartesian: return ST_Wgs84Cartesian;
    case TG_Wgs84Geodetic: return ST_Wgs84Geodetic;
    case TG_LocalCartesian: return ST_LocalCartesian;
    case TG_LocalGeodetic: return ST_LocalGeodetic;
    default: return ST_Grid;
    }
}

PositionC PipelineC::Convert(const PositionC& oPosition, TargetE eTarget) const
{
    // A position already at the target goes back untouched, even if it is incomplete.
    if (GetStage(oPosition) == GetStage(eTarget))
        return oPosition;

    PositionC oResult = oPosition;
    // The Cartesian steps need some height, so a position without one travels on the ellipsoid.
    if (!oResult.HasHeight()) {
        oResult.dHeight = 0.0;
        oResult.eHeightKind = HK_Ellipsoidal;
    }
    if (!oResult.HasPlan() || !IsFinite(oResult) ||
        (oResult.eSystem == SK_Ellipsoidal && std::abs(oResult.GetLatitude()) > std::numbers::pi / 2.0))
        throw ErrorC(ERR_NoPosition);
    // The steps reckon with ellipsoidal heights. The exception is a grid whose own height plane is
    // orthometric, as PlaneStepC::Inverse removes that shift itself.
    if (oResult.eHeightKind == HK_Orthometric && !(oResult.IsGrid() && HasOrthometricGrid()))
        ConvertHeight(oResult, HK_Ellipsoidal);

    oResult = Walk(oResult, GetStage(eTarget));
    if (!IsFinite(oResult))
        throw ErrorC(ERR_TransformationFailed);
    // The steps create new positions, so the dimension of the input is restored before HasHeight
    // is asked again. The height used along the way is then dropped, except for Cartesian
    // positions, whose third number is Z.
    oResult.eDimension = oPosition.eDimension;
    if (!oResult.HasHeight() && oResult.eSystem != SK_Cartesian) {
        oResult.dHeight = 0.0;
        oResult.eHeightKind = HK_None;
    }
    return oResult;
}

// Returns false and leaves the position alone if the height cannot be converted, and true if it
// already has the wanted kind. A geoid that cannot be set up throws instead.
bool PipelineC::ConvertHeight(PositionC& oPosition, HeightKindE eKind) const
{
    if (!oPosition.HasHeight() || oPosition.eHeightKind == HK_None || eKind == HK_None)
        return false;
    if (oPosition.eHeightKind == eKind)
        return true;
    if (!oPosition.HasPlan() || oPosition.eSystem == SK_Cartesian || !m_oSystem.oGeoidModel)
        return false;
    // The ellipsoidal height is the orthometric height plus the geoid height: 500 over a geoid at
    // 48 gives 548.
    oPosition.dHeight += (eKind == HK_Ellipsoidal ? 1.0 : -1.0) * GetGeoidHeight(oPosition);
    oPosition.eHeightKind = eKind;
    return true;
}

// Only an affine map can mirror, as the determinant of a Helmert map is its scale squared. Two
// mirrorings cancel out, hence the comparison for inequality.
bool PipelineC::IsMirrored() const
{
    const auto Mirrors = [](const std::optional<TransformationC>& oTransformation) {
        return oTransformation && oTransformation->Get<Affine2dC>() &&
               PlaneStepC{*oTransformation->Get<Affine2dC>()}.GetDeterminant() < 0.0;
    };
    return Mirrors(m_oSystem.oProjectedTransformation) != Mirrors(m_oSystem.oLocalTransformation);
}

PositionC PipelineC::Walk(PositionC oPosition, StageE eTarget) const
{
    // Each pass moves the position by one stage towards the target, so the loop ends after at most
    // four steps.
    while (GetStage(oPosition) != eTarget)
        oPosition = GetStage(oPosition) < eTarget ? StepUp(oPosition) : StepDown(oPosition);
    return oPosition;
}

PositionC PipelineC::StepUp(const PositionC& oPosition) const
{
    switch (GetStage(oPosition)) {
    case ST_Wgs84Geodetic: return ToCartesian(oPosition, EllipsoidC::Wgs84());
    case ST_Wgs84Cartesian: return ShiftDatum(oPosition, DK_Local);
    case ST_LocalCartesian: return ToGeodetic(oPosition, GetEllipsoid());
    // Only local geodetic positions get here, since Walk never steps up from the grid.
    default: return Project(oPosition);
    }
}

PositionC PipelineC::StepDown(const PositionC& oPosition) const
{
    switch (GetStage(oPosition)) {
    case ST_Grid: return Unproject(oPosition);
    case ST_LocalGeodetic: return ToCartesian(oPosition, GetEllipsoid());
    case ST_LocalCartesian: return ShiftDatum(oPosition, DK_Wgs84);
    default: return ToGeodetic(oPosition, EllipsoidC::Wgs84());
    }
}

// The correction applies to latitude and longitude, so it comes before the projection; the grid
// transformations follow it. Unproject must mirror this order exactly.
PositionC PipelineC::Project(PositionC oPosition) const
{
    if (m_oSystem.oCorrectionModel)
        GetCorrection().Forward(oPosition);
    GetProjection().Forward(oPosition);
    ToPlaneStep(m_oSystem.oProjectedTransformation).Forward(oPosition);
    ToPlaneStep(m_oSystem.oLocalTransformation).Forward(oPosition);
    oPosition.eSystem = SK_Grid;
    return oPosition;
}

PositionC PipelineC::Unproject(PositionC oPosition) const
{
    ToPlaneStep(m_oSystem.oLocalTransformation).Inverse(oPosition);
    ToPlaneStep(m_oSystem.oProjectedTransformation).Inverse(oPosition);
    GetProjection().Inverse(oPosition);
    if (m_oSystem.oCorrectionModel)
        GetCorrection().Inverse(oPosition);
    oPosition.eSystem = SK_Ellipsoidal;
    // A grid position may carry any datum. Without this line one marked WGS84 would count as WGS84
    // geodetic and skip the datum shift.
    oPosition.eDatum = DK_Local;
    return oPosition;
}

PositionC PipelineC::ShiftDatum(const PositionC& oPosition, DatumKindE eDatum) const
{
    if (m_oSystem.IsNone())
        throw ErrorC(ERR_NoSystem);
    VectorC oPoint{oPosition.GetX(), oPosition.GetY(), oPosition.GetZ()};
    const std::optional<TransformationC>& oTransformation = m_oSystem.oDatumTransformation;
    // Without a datum transformation the numbers stay as they are and only the datum changes.
    if (oTransformation && oTransformation->GetKind() != TK_None) {
        const Helmert3dC* poHelmert = oTransformation->Get<Helmert3dC>();
        if (!poHelmert || !(poHelmert->dScale > 0.0))
            throw ErrorC(ERR_BadTransformation);
        // The parameters are defined from WGS84 to local, so the way to WGS84 takes the inverse.
        oPoint = ApplyHelmert(*poHelmert, oPoint, eDatum == DK_Local);
    }
    return PositionC::Cartesian(oPoint.dX, oPoint.dY, oPoint.dZ, eDatum);
}

/// The height of the geoid above the ellipsoid that the position refers to.
double PipelineC::GetGeoidHeight(const PositionC& oPosition) const
{
    const GeoidModelC& oModel = *m_oSystem.oGeoidModel;
    // A model without a file counts as a geoid height of 0: the height kind changes but the number
    // does not.
    if (oModel.strFileName.empty())
        return 0.0;
    if (!m_poGeoid)
        m_poGeoid = std::make_unique<ProjOperationC>("+proj=vgridshift +multiplier=-1" +
                                                         GridArgument(oModel.strFileName, ERR_NoGeoidFile),
                                                     ERR_NoGeoidFile, ERR_OutsideGeoid);
    // The copy is marked ellipsoidal so that an orthometric height plane is not taken off on the
    // way down from the grid.
    PositionC oPlace = oPosition;
    oPlace.eHeightKind = HK_Ellipsoidal;
    oPlace = Walk(oPlace, oModel.eDatum == DK_Wgs84 ? ST_Wgs84Geodetic : ST_LocalGeodetic);
    m_poGeoid->Forward(oPlace);
    // The difference also holds the offset between the ellipsoids. If a local 500 is 549 on WGS84
    // and the grid value is 48, oPlace ends at 501 and the result is -1.
    return oPosition.dHeight - oPlace.dHeight;
}

bool PipelineC::HasOrthometricGrid() const
{
    return ToPlaneStep(m_oSystem.oProjectedTransformation).oHeight.eHeightKind == HK_Orthometric ||
           ToPlaneStep(m_oSystem.oLocalTransformation).oHeight.eHeightKind == HK_Orthometric;
}

EllipsoidC PipelineC::GetEllipsoid() const
{
    constexpr double MAX_FLATTENING = 0.01; // the iterations count on an ellipsoid like the earth's
    if (m_oSystem.IsNone())
        throw ErrorC(ERR_NoSystem);
    const EllipsoidC oEllipsoid = m_oSystem.oEllipsoid.value_or(EllipsoidC::Wgs84());
    // Written as what must hold, so NaN fails too. A flattening of 0, a sphere, is allowed, and
    // the earth's 0.0034 is well inside the limit.
    if (!(oEllipsoid.dSemiMajorAxis > 0.0 && oEllipsoid.dFlattening >= 0.0 && oEllipsoid.dFlattening < MAX_FLATTENING))
        throw ErrorC(ERR_BadEllipsoid);
    return oEllipsoid;
}

const MapProjectionI& PipelineC::GetProjection() const
{
    // A pure WGS84 system has no grid, so it is treated here like a missing system.
    if (m_oSystem.IsNone() || m_oSystem.eType == CST_Wgs84)
        throw ErrorC(ERR_NoSystem);
    if (!m_oSystem.oProjection)
        throw ErrorC(ERR_BadProjection);
    // If creation throws, the pointer stays empty and the next call tries again. The reference
    // returned below lives as long as the pipeline.
    if (!m_poProjection)
        m_poProjection = CreateMapProjection(*m_oSystem.oProjection, GetEllipsoid());
    return *m_poProjection;
}

const ProjOperationC& PipelineC::GetCorrection() const
{
    // Callers must have checked that a correction model exists. Kinds other than the geodetic one
    // are refused before a file is looked for.
    const CorrectionModelC& oModel = *m_oSystem.oCorrectionModel;
    if (oModel.eKind != CM_Geodetic)
        throw ErrorC(ERR_NoCorrectionFile);
    if (!m_poCorrection)
        m_poCorrection = std::make_unique<ProjOperationC>("+proj=hgridshift" +
                                                              GridArgument(oModel.strFileName, ERR_NoCorrectionFile),
                                                          ERR_NoCorrectionFile, ERR_OutsideCorrection);
    return *m_poCorrection;
}

} // namespace CVT
