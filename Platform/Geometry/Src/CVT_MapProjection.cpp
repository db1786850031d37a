/*
 * Converts between latitude and longitude in radians and plane coordinates. CreateMapProjection
 * computes the double stereographic kind directly, takes a fixed national definition for
 * customized kinds, and writes a PROJ definition from the job's parameters for the others. Both
 * projection classes work in place: dNorth holds latitude or northing and dEast longitude or
 * easting, so inputs must be read before results are stored. A kind without a definition ends in
 * ERR_BadProjection.
 */
#include "CVT_MapProjection.hpp"

#include "CVT_ProjOperation.hpp"

#include <charconv>
#include <cmath>
#include <numbers>

namespace CVT {
namespace {

constexpr double PI = std::numbers::pi;

/// The ellipsoid is mapped onto Gauss's conformal sphere, and that onto the plane. It is the projection of every new
/// job, so it is computed here: without loading PROJ, and in vectors, which keeps it exact over the whole plane.
class DoubleStereographicC : public MapProjectionI {
public:
    DoubleStereographicC(const ProjectionC& oProjection, const EllipsoidC& oEllipsoid) : m_oProjection(oProjection)
    {
        const double dE2 = oEllipsoid.dFlattening * (2.0 - oEllipsoid.dFlattening);
        const double dSin = std::sin(oProjection.dPhi0);
        const double dCos = std::cos(oProjection.dPhi0);
        m_dEccentricity = std::sqrt(dE2);
        // Twice the sphere's radius, with the projection scale included. The radius is the
        // geometric mean of the ellipsoid's two radii of curvature at the origin latitude.
        m_dDiameter =
            2.0 * oProjection.dScale * oEllipsoid.dSemiMajorAxis * std::sqrt(1.0 - dE2) / (1.0 - dE2 * dSin * dSin);
        m_dExponent = std::sqrt(1.0 + dE2 * std::pow(dCos, 4) / (1.0 - dE2));
        m_dSin0 = dSin / m_dExponent;
        m_dCos0 = std::sqrt(1.0 - m_dSin0 * m_dSin0);
        // Chosen so that the origin latitude lands exactly on the sphere latitude whose sine is
        // m_dSin0.
        m_dShift = std::atanh(m_dSin0) - m_dExponent * IsometricLatitude(oProjection.dPhi0);
        // The negated comparison also catches NaN. An origin at a pole makes the atanh infinite
        // and is refused here.
        if (!(m_dDiameter > 0.0) || !std::isfinite(m_dShift))
            throw ErrorC(ERR_BadProjection);
    }

    void Forward(PositionC& oPosition) const override
    {
        const double dIsometric = m_dExponent * IsometricLatitude(oPosition.GetLatitude()) + m_dShift;
        // The difference is wrapped before it is multiplied, because a full turn times m_dExponent
        // is no longer a full turn. With the origin at 179 degrees and the point at -179, the raw
        // -358 becomes 2.
        const double dLongitude =
            m_dExponent * std::remainder(oPosition.GetLongitude() - m_oProjection.dLambda0, 2.0 * PI);
        // The point as a unit vector on the sphere. 1 / cosh is the cosine of the sphere latitude
        // and tanh its sine, so the latitude itself is never computed.
        const double dX = std::cos(dLongitude) / std::cosh(dIsometric);
        const double dY = std::sin(dLongitude) / std::cosh(dIsometric);
        const double dZ = std::tanh(dIsometric);
        // The divisor is 1 plus the cosine of the angle from the origin: 2 at the origin, 0 at the
        // opposite point, which has no image in the plane.
        const double dFactor = m_dDiameter / (1.0 + m_dCos0 * dX + m_dSin0 * dZ);
        if (!std::isfinite(dFactor))
            throw ErrorC(ERR_OutsideProjection);
        oPosition.dEast = m_oProjection.dFalseEast + dFactor * dY;
        oPosition.dNorth = m_oProjection.dFalseNorth + dFactor * (m_dCos0 * dZ - m_dSin0 * dX);
    }

    void Inverse(PositionC& oPosition) const override
    {
        const double dEast = (oPosition.dEast - m_oProjection.dFalseEast) / m_dDiameter;
        const double dNorth = (oPosition.dNorth - m_oProjection.dFalseNorth) / m_dDiameter;
        // Up, east and north are the unit vector times one common factor. That factor cancels in
        // the two quotients below, so it is never divided out.
        const double dUp = (1.0 - dEast * dEast - dNorth * dNorth) / 2.0;
        const double dX = m_dCos0 * dUp - m_dSin0 * dNorth;
        const double dZ = m_dSin0 * dUp + m_dCos0 * dNorth;
        oPosition.dNorth = Latitude((std::asinh(dZ / std::hypot(dX, dEast)) - m_dShift) / m_dExponent);
        // Wrapped again so that the longitude stays within half a turn: an origin at 179 degrees
        // plus 2 gives -179, not 181.
        oPosition.dEast = std::remainder(m_oProjection.dLambda0 + std::atan2(dEast, dX) / m_dExponent, 2.0 * PI);
    }

private:
    double EllipsoidTerm(double dLatitude) const
    {
        return m_dEccentricity * std::atanh(m_dEccentricity * std::sin(dLatitude));
    }

    // Grows without bound towards the poles. Latitude is its inverse, so both must use the same
    // EllipsoidTerm.
    double IsometricLatitude(double dLatitude) const
    {
        return std::asinh(std::tan(dLatitude)) - EllipsoidTerm(dLatitude);
    }

    // Solves for the latitude by repeated substitution, since the ellipsoid term depends on the
    // latitude sought. A round shrinks the error by about the squared eccentricity, some 0.0067
    // for the earth, so a fixed count replaces a convergence test. An infinite input gives 90
    // degrees.
    double Latitude(double dIsometric) const
    {
        constexpr int ROUNDS = 9; // each gains more than two digits
        double dLatitude = 0.0;
        for (int i = 0; i < ROUNDS; ++i)
            dLatitude = std::atan(std::sinh(dIsometric + EllipsoidTerm(dLatitude)));
        return dLatitude;
    }

    ProjectionC m_oProjection;
    double m_dEccentricity, m_dDiameter, m_dExponent, m_dSin0, m_dCos0, m_dShift;
};

class ProjProjectionC : public MapProjectionI {
public:
    explicit ProjProjectionC(const std::string& strDefinition)
        : m_oOperation(strDefinition, ERR_BadProjection, ERR_OutsideProjection)
    {
    }

    void Forward(PositionC& oPosition) const override { m_oOperation.Forward(oPosition); }

    void Inverse(PositionC& oPosition) const override
    {
        // Far outside its zone a projection still answers, but with a place that does not project back.
        constexpr double MAX_MISCLOSURE = 0.01;
        // Kept because Inverse overwrites the position. A misclosure of 0.003 east and 0.004 north
        // makes 0.005 and passes.
        const PositionC oGrid = oPosition;
        m_oOperation.Inverse(oPosition);
        PositionC oCheck = oPosition;
        m_oOperation.Forward(oCheck);
        if (std::hypot(oCheck.dEast - oGrid.dEast, oCheck.dNorth - oGrid.dNorth) > MAX_MISCLOSURE)
            throw ErrorC(ERR_OutsideProjection);
    }

private:
    ProjOperationC m_oOperation;
};

std::string Number(const char* pszKey, double dValue)
{
    // The shortest form that reads back as the same double needs at most 24 characters, so the
    // buffer always suffices. It also ignores the locale, which could otherwise put a comma in the
    // definition.
    char szBuffer[32];
    std::string strValue(szBuffer, std::to_chars(szBuffer, std::end(szBuffer), dValue).ptr);
    // A plus sign introduces a parameter in a PROJ definition, so it must not appear in an
    // exponent: 500000 is written as 5e+05 and becomes 5e05.
    std::erase(strValue, '+');
    return std::string(" +") + pszKey + '=' + strValue;
}

std::string Angle(const char* pszKey, double dRadians)
{
    // The job keeps radians while PROJ reads plain numbers as degrees: half of PI gives 90.
    return Number(pszKey, dRadians / PI * 180.0);
}

// These definitions bring their own origin, scale and ellipsoid, so the job's projection
// parameters and ellipsoid do not enter them.
const char* NationalDefinition(CustomizedKindE eKind)
{
    switch (eKind) {
    case CK_Swiss:
        return "+proj=somerc +lat_0=46.9524055555556 +lon_0=7.43958333333333 +x_0=600000 +y_0=200000 +ellps=bessel";
    case CK_Swiss95:
        return "+proj=somerc +lat_0=46.9524055555556 +lon_0=7.43958333333333 +x_0=2600000 +y_0=1200000 +ellps=bessel";
    case CK_NewZealand: return "+proj=nzmg +lat_0=-41 +lon_0=173 +x_0=2510000 +y_0=6023150 +ellps=intl";
    case CK_MalayanRso:
        // The blank before the closing quote separates two parameters; without it the joined
        // literals would run together.
        return "+proj=omerc +no_uoff +lat_0=4 +lonc=102.25 +alpha=323.0257905 +gamma=323.130102361111 +k=0.99984 "
               "+x_0=804670.24 +a=6377295.664 +rf=300.8017";
    case CK_Hungarian:
        return "+proj=somerc +lat_0=47.1443937222222 +lon_0=19.0485717777778 +k_0=0.99993 +x_0=650000 +y_0=200000 "
               "+ellps=GRS67";
    case CK_Dutch:
        return "+proj=sterea +lat_0=52.1561605555556 +lon_0=5.38763888888889 +k=0.9999079 +x_0=155000 +y_0=463000 "
               "+ellps=bessel";
    case CK_FinnishKkj: return "+proj=tmerc +lon_0=27 +x_0=3500000 +ellps=intl";
    case CK_SkKrovak:
    case CK_CzechSJtsk: return "+proj=krovak +lat_0=49.5 +lon_0=24.8333333333333 +k=0.9999 +ellps=bessel";
    case CK_RomaniaSt70: return "+proj=sterea +lat_0=46 +lon_0=25 +k=0.99975 +x_0=500000 +y_0=500000 +ellps=krass";
    default: throw ErrorC(ERR_BadProjection);
    }
}

// The angle goes to PROJ under one of two names: gamma if the job chose it, alpha for any other
// choice.
std::string ObliqueDefinition(const ProjectionC& o)
{
    std::string strDefinition = "+proj=omerc" + Angle("lonc", o.dLambda0) + Angle("lat_0", o.dPhi0) +
                                Angle(o.eAngleChoice == AC_Gamma ? "gamma" : "alpha", o.dAngle) + Number("k", o.dScale);
    // Only this kind gets flags. Both forms use no_uoff, and an unrectified grid also gets no_rot,
    // which keeps PROJ from rotating the axes.
    if (o.eKind == PK_RectifiedSkewedOrtho)
        strDefinition += o.bRectify ? " +no_uoff" : " +no_uoff +no_rot";
    return strDefinition;
}

// Writes the part that depends on the kind. CreateMapProjection appends the false origin and
// ellipsoid, so they must not be added here.
std::string KindDefinition(const ProjectionC& o)
{
    const std::string strOrigin = Angle("lon_0", o.dLambda0) + Angle("lat_0", o.dPhi0);
    const std::string strScale = Number("k_0", o.dScale);
    switch (o.eKind) {
    case PK_TransverseMercator: return "+proj=tmerc" + strOrigin + strScale;
    // PROJ derives the central meridian from the zone, so no origin is written: zone 32 gives 32 *
    // 6 - 183 = 9 degrees.
    case PK_Utm: return "+proj=utm +zone=" + std::to_string(o.nZone) + (o.eHemisphere == HS_South ? " +south" : "");
    // With one standard parallel, a dPhi1 of zero means that the origin latitude serves as the
    // parallel.
    case PK_Lambert: return "+proj=lcc" + strOrigin + strScale + Angle("lat_1", o.dPhi1 != 0.0 ? o.dPhi1 : o.dPhi0);
    case PK_Lambert2: return "+proj=lcc" + strOrigin + Angle("lat_1", o.dPhi1) + Angle("lat_2", o.dPhi2);
    case PK_ObliqueMercator:
    case PK_RectifiedSkewedOrtho: return ObliqueDefinition(o);
    case PK_CassiniSoldner: return "+proj=cass" + strOrigin;
    case PK_Mercator: return "+proj=merc" + Angle("lon_0", o.dLambda0);
    // dPhi0 is the latitude of true scale, and its sign picks the pole: -71 degrees gives
    // lat_0=-90 and lat_ts=-71. The 90 is in degrees already, hence Number instead of Angle.
    case PK_PolarStereographic:
        return "+proj=stere" + Angle("lon_0", o.dLambda0) + Number("lat_0", std::copysign(90.0, o.dPhi0)) +
               Angle("lat_ts", o.dPhi0) + strScale;
    default: throw ErrorC(ERR_BadProjection);
    }
}

} // namespace

std::unique_ptr<MapProjectionI> CreateMapProjection(const ProjectionC& oProjection, const EllipsoidC& oEllipsoid)
{
    // This kind and the customized one must be taken out first, as KindDefinition throws for both.
    if (oProjection.eKind == PK_DoubleStereographic)
        return std::make_unique<DoubleStereographicC>(oProjection, oEllipsoid);
    if (oProjection.eKind == PK_Customized)
        return std::make_unique<ProjProjectionC>(NationalDefinition(oProjection.eCustomized));
    return std::make_unique<ProjProjectionC>(
        KindDefinition(oProjection) + Number("x_0", oProjection.dFalseEast) + Number("y_0", oProjection.dFalseNorth) +
        Number("a", oEllipsoid.dSemiMajorAxis) + Number("f", oEllipsoid.dFlattening));
}

} // namespace CVT
