/*
 * Holds the simulated world that the total station and the receiver measure: the station, the
 * pole, named prisms, surfaces, faults and noise. A reading has one of three sources: the aimed
 * prism while m_oPointing is empty, a typed reading, or a beam cast from a freely pointed
 * telescope onto the surfaces. Moving targets are not stepped; their place is worked out from the
 * clock whenever it is asked for. Load and Store carry the setup, pole, prisms and surfaces from
 * one run to the next, and both must keep the same order of values. Changes are announced through
 * m_oSubject.
 */
#include "SDI_SimulatedSite.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "MAT_Angle.hpp"
#include "SDI_SimulatedInstruments.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

namespace SDI {

using MAT::PI;

namespace {

constexpr SimulatedSiteC::FaultNameC FAULT_NAMES[] = {
    {SimulatedSiteC::FT_None, "none"},
    {SimulatedSiteC::FT_NoPrism, "no-prism"},
    {SimulatedSiteC::FT_NoFix, "no-fix"},
    {SimulatedSiteC::FT_Conversion, "conversion"},
    {SimulatedSiteC::FT_NoHeight, "no-height"},
    {SimulatedSiteC::FT_Motor, "motor"},
    {SimulatedSiteC::FT_Slow, "slow"},
    {SimulatedSiteC::FT_NoDistance, "no-distance"},
    {SimulatedSiteC::FT_NoReflectorless, "no-reflectorless"},
    {SimulatedSiteC::FT_NoTracking, "no-tracking"},
};

// GetPrismKindName uses its search result without testing for the end, so each PrismKindT needs an
// entry here.
constexpr SimulatedSiteC::PrismKindNameC PRISM_KINDS[] = {
    {SimulatedSiteC::PK_Round, "round"}, {SimulatedSiteC::PK_360, "360"}, {SimulatedSiteC::PK_Foil, "foil"}};

// A full circle has 400 gon, so a right angle is 100 gon.
constexpr double GON = PI / 200.0;
/// How fast the motors follow a locked prism.
constexpr double FOLLOW_RATE = 50.0 * GON;
constexpr double COMPENSATOR_RANGE = 0.1 * GON;
/// A shot that meets a surface this much before the prism still reaches it.
constexpr double CLEARANCE = 1e-6;

/// A beam that would travel further than this to a surface misses it.
constexpr double REFLECTORLESS_RANGE = 1e6;

// Load and Store open the same archive entry by this pair. Load ignores an entry whose version
// differs from SITE_VERSION.
constexpr int SENSOR_SETTINGS = 101;
constexpr int SET_Site = 1;
constexpr std::uint32_t SITE_VERSION = 1;

/// What outlasts a run.
struct KeptC {
    // These initialisers read the live sensor, receiver and pole, so merely constructing a KeptC
    // takes a snapshot. Load overwrites that snapshot with archived values, Store writes it out.
    SetupDataC oSetup = TPI::Sensor()->GetSetup();
    TargetSettingsC oConfig = TPI::Sensor()->GetMeasConfig();
    AntennaHeightC oAntenna = Receiver()->GetAntenna();
    SimulatedSiteC::PointC oPole = SimulatedSiteC::Instance().GetPole();

    /// In the order of the archive.
    auto Tie()
    {
        // References, so that one list serves reading and writing. Adding, removing or reordering
        // an entry changes the stored layout and calls for a new SITE_VERSION. Members of the
        // setup and settings that are not listed are not archived.
        return std::tie(oSetup.strStationId, oSetup.oStation.dEast, oSetup.oStation.dNorth, oSetup.oStation.dHeight,
                        oSetup.dInstrumentHeight, oSetup.dOrientation, oSetup.eMethod, oSetup.dTime,
                        oConfig.dReflectorHeight, oAntenna.dHeight, oPole.dEast, oPole.dNorth, oPole.dHeight);
    }
};

using PointC = SimulatedSiteC::PointC;

PointC operator+(const PointC& oA, const PointC& oB)
{
    return {oA.dEast + oB.dEast, oA.dNorth + oB.dNorth, oA.dHeight + oB.dHeight};
}

PointC operator-(const PointC& oA, const PointC& oB)
{
    return {oA.dEast - oB.dEast, oA.dNorth - oB.dNorth, oA.dHeight - oB.dHeight};
}

PointC operator*(double dFactor, const PointC& oA)
{
    return {dFactor * oA.dEast, dFactor * oA.dNorth, dFactor * oA.dHeight};
}

double Dot(const PointC& oA, const PointC& oB)
{
    return oA.dEast * oB.dEast + oA.dNorth * oB.dNorth + oA.dHeight * oB.dHeight;
}

PointC Cross(const PointC& oA, const PointC& oB)
{
    return {oA.dNorth * oB.dHeight - oA.dHeight * oB.dNorth, oA.dHeight * oB.dEast - oA.dEast * oB.dHeight,
            oA.dEast * oB.dNorth - oA.dNorth * oB.dEast};
}

double Length(const PointC& oA)
{
    return std::sqrt(Dot(oA, oA));
}

bool IsFinitePoint(const PointC& oA)
{
    return IsFinite(oA.dEast) && IsFinite(oA.dNorth) && IsFinite(oA.dHeight);
}

/// The direction of a beam with this bearing and zenith angle.
PointC BeamDirection(double dBearing, double dV)
{
    return {std::sin(dV) * std::sin(dBearing), std::sin(dV) * std::cos(dBearing), std::cos(dV)};
}

/// The smallest positive root of a·λ² + b·λ + c = 0 that the test accepts.
template <class Accept>
std::optional<double> NearestRoot(double dA, double dB, double dC, Accept fnAccept)
{
    // With a positive dA the roots come in ascending order, so the first accepted one is the
    // nearest. A sphere of radius 1 whose centre lies 5 ahead gives 1, -10, 24: the discriminant
    // is 4 and the roots are 4 and 6. From inside a sphere the first root is negative and the
    // second is taken. A dA of zero, as for a beam along a tube's axis, yields nothing.
    const double dDiscriminant = dB * dB - 4.0 * dA * dC;
    if (dA == 0.0 || dDiscriminant < 0.0)
        return std::nullopt;
    const double dRoot = std::sqrt(dDiscriminant);
    for (const double dLambda : {(-dB - dRoot) / (2.0 * dA), (-dB + dRoot) / (2.0 * dA)})
        if (dLambda > 0.0 && fnAccept(dLambda))
            return dLambda;
    return std::nullopt;
}

/// Whether the angle lies on the arc that runs from the start angle through the sweep (counter-clockwise when
/// positive).
bool IsOnArc(double dAngle, double dStart, double dSweep)
{
    // The angle is measured from the start in the direction of the sweep, so one comparison with
    // the sweep's size serves both directions. The small allowance keeps the arc's end point on
    // the arc despite rounding.
    const double dFromStart = dSweep >= 0.0 ? MAT::WrapAngle(dAngle - dStart) : MAT::WrapAngle(dStart - dAngle);
    return dFromStart <= std::abs(dSweep) + 1e-12;
}

/// A splitmix64 step: the same numbers from the same seed on every machine.
std::uint64_t Mix(std::uint64_t uValue)
{
    // Unsigned arithmetic wraps modulo 2^64 by the rules of the language, which the result relies
    // on.
    uValue += 0x9E3779B97F4A7C15ULL;
    uValue = (uValue ^ (uValue >> 30)) * 0xBF58476D1CE4E5B9ULL;
    uValue = (uValue ^ (uValue >> 27)) * 0x94D049BB133111EBULL;
    return uValue ^ (uValue >> 31);
}

double Uniform(std::uint64_t uValue)
{
    // The shift keeps the top 53 bits, as many as a double holds exactly. The added half keeps the
    // result above zero, without which the logarithm in Normal could become infinite.
    return (static_cast<double>(Mix(uValue) >> 11) + 0.5) / 9007199254740992.0;
}

/// A standard normal number by Box and Muller, from two draws.
double Normal(std::uint64_t uFirst, std::uint64_t uSecond)
{
    return std::sqrt(-2.0 * std::log(Uniform(uFirst))) * std::cos(2.0 * PI * Uniform(uSecond));
}

} // namespace

/// A surface that a beam may hit. A tube's piece is the profile swept along one straight piece of its axis.
struct SimulatedSiteC::SurfaceC {
    // The numbers go into the archive as they are, so their order must stay. LoadSurfaces accepts
    // the range from SK_Plane to SK_Sphere; a kind added after the last one needs that check
    // widened.
    enum KindT { SK_Plane, SK_Patch, SK_TubePiece, SK_Sphere };

    KindT eKind = SK_Plane;
    PointC oPoint;  ///< On the plane; the patch's first vertex; the piece's start on the axis; the centre.
    PointC oNormal; ///< Of plane and patch, unit length.
    // Of a sphere. The arcs of a tube's profile have their radii in the profile's vertices.
    double dRadius = 0.0;
    std::vector<PointC> aoVertices; ///< The patch's.
    /// The piece's axis of length `dLength`, and the section's right and up directions.
    PointC oAlong, oRight, oUp;
    double dLength = 0.0;
    std::vector<ProfileVertexC> aoProfile;

    /// The distance along the beam to the surface, if it meets it.
    std::optional<double> Hit(const PointC& oFrom, const PointC& oBeam) const;
    // Planes and tubes do not hide a prism from IsVisible, though CastBeam still measures to them.
    bool Hides() const { return eKind == SK_Patch || eKind == SK_Sphere; }
    /// Its kind and the values that the archive keeps of it, on one line.
    StringC Describe() const;

private:
    // Each of these expects a beam of unit length, as BeamDirection gives it, so that the factor
    // along the beam is also the distance in metres.
    std::optional<double> HitPlane(const PointC& oFrom, const PointC& oBeam) const;
    std::optional<double> HitPatch(const PointC& oFrom, const PointC& oBeam) const;
    std::optional<double> HitSphere(const PointC& oFrom, const PointC& oBeam) const;
    std::optional<double> HitTubePiece(const PointC& oFrom, const PointC& oBeam) const;
};

/// Where a point sent on a straight way at a speed (m/s) at a time (days) is now.
PointC GetMovingPoint(const PointC& oStart, const PointC& oBy, double dSpeed, double dSetOff)
{
    // Nothing to travel means the start itself; this also keeps the division by the length below
    // from meeting zero.
    const double dLength = Length(oBy);
    if (dSpeed <= 0.0 || dLength == 0.0)
        return oStart;
    // A way of 10 m at 2 m/s is 6 m done after 3 s, which gives 0.6 of oBy. From 5 s on the
    // minimum holds the point at its goal, and a clock set back before the start leaves it at the
    // start.
    const double dDone = std::min(dLength, dSpeed * (UTL::ClockC::Now() - dSetOff) * UTL::SECONDS_PER_DAY);
    return oStart + (std::max(dDone, 0.0) / dLength) * oBy;
}

/// A named prism, which may be on its way somewhere.
struct SimulatedSiteC::TargetC {
    // The oStart, oBy, dSpeed and dSetOff members describe the journey and stay fixed during it.
    // GetPoint derives the present place from them.
    StringC strName;
    PointC oStart;
    PrismKindT eKind = PK_Round;
    bool bBlocked = false;
    PointC oBy{0.0, 0.0, 0.0};
    double dSpeed = 0.0;
    double dSetOff = 0.0; ///< Days.

    PointC GetPoint() const { return GetMovingPoint(oStart, oBy, dSpeed, dSetOff); }

    // On arrival the factor in GetMovingPoint is exactly 1, so the present point equals the goal
    // bit for bit and a comparison with zero is enough.
    bool IsMoving() const { return dSpeed > 0.0 && Length(GetPoint() - (oStart + oBy)) > 0.0; }
};

// What Store writes, taken at one moment. PushState stacks such states, and one that is popped
// waits in m_oNextRun.
struct SimulatedSiteC::StateC {
    KeptC oKept;
    std::vector<PrismC> aoPrisms;
    std::vector<SurfaceC> aoSurfaces;
};

namespace {

// The order must match that of ReadPoint.
void WritePoint(CPI::ConfigSetArchiveC& oArchive, const PointC& oPoint)
{
    oArchive.Write(oPoint.dEast);
    oArchive.Write(oPoint.dNorth);
    oArchive.Write(oPoint.dHeight);
}

bool ReadPoint(CPI::ConfigSetArchiveC& oArchive, PointC& oPoint)
{
    // Stops at the first value that is missing; the point may then be filled only in part.
    return oArchive.Read(oPoint.dEast) && oArchive.Read(oPoint.dNorth) && oArchive.Read(oPoint.dHeight);
}

} // namespace

std::optional<double> SimulatedSiteC::SurfaceC::Hit(const PointC& oFrom, const PointC& oBeam) const
{
    switch (eKind) {
    case SK_Plane: return HitPlane(oFrom, oBeam);
    case SK_Patch: return HitPatch(oFrom, oBeam);
    case SK_Sphere: return HitSphere(oFrom, oBeam);
    case SK_TubePiece: return HitTubePiece(oFrom, oBeam);
    }
    return std::nullopt;
}

std::optional<double> SimulatedSiteC::SurfaceC::HitPlane(const PointC& oFrom, const PointC& oBeam) const
{
    // The offset to the plane along its normal, divided by the beam's share in that direction.
    // From 1.5 m above level ground a beam at 135 degrees gives -1.5 / -0.7071 = 2.12 m.
    const double dDistance = Dot(oPoint - oFrom, oNormal) / Dot(oBeam, oNormal);
    // A beam parallel to the plane divides by zero and gives infinity or NaN. Written as a negated
    // test, the condition turns away both, along with planes behind the instrument.
    if (!(dDistance > 0.0 && dDistance < REFLECTORLESS_RANGE))
        return std::nullopt;
    return dDistance;
}

std::optional<double> SimulatedSiteC::SurfaceC::HitPatch(const PointC& oFrom, const PointC& oBeam) const
{
    const std::optional<double> oDistance = HitPlane(oFrom, oBeam);
    if (!oDistance)
        return std::nullopt;
    // Even-odd test in the plane, in two axes of its own.
    const PointC oHit = oFrom + *oDistance * oBeam - oPoint;
    const PointC oU = (1.0 / Length(aoVertices[1] - oPoint)) * (aoVertices[1] - oPoint);
    // Normal and first edge are perpendicular unit vectors, so their cross product completes a
    // square pair of axes and the test can work in two dimensions.
    const PointC oW = Cross(oNormal, oU);
    const double dX = Dot(oHit, oU);
    const double dY = Dot(oHit, oW);
    bool bInside = false;
    for (std::size_t i = 0, j = aoVertices.size() - 1; i < aoVertices.size(); j = i++) {
        const double dXi = Dot(aoVertices[i] - oPoint, oU), dYi = Dot(aoVertices[i] - oPoint, oW);
        const double dXj = Dot(aoVertices[j] - oPoint, oU), dYj = Dot(aoVertices[j] - oPoint, oW);
        // An edge counts if its ends lie on different sides of the hit's height dY and it crosses
        // that height to the right of dX. In a square from 0 to 4 the point (1, 1) has one such
        // edge and is inside, (5, 1) has none and is outside. The first condition also rules out a
        // zero divisor.
        if ((dYi > dY) != (dYj > dY) && dX < (dXj - dXi) * (dY - dYi) / (dYj - dYi) + dXi)
            bInside = !bInside;
    }
    return bInside ? oDistance : std::nullopt;
}

std::optional<double> SimulatedSiteC::SurfaceC::HitSphere(const PointC& oFrom, const PointC& oBeam) const
{
    // Seen from the centre, the squared length of offset plus λ times beam must equal the squared
    // radius, which is the quadratic solved here. An instrument inside the sphere gets the far
    // wall.
    const PointC oOffset = oFrom - oPoint;
    return NearestRoot(Dot(oBeam, oBeam), 2.0 * Dot(oBeam, oOffset), Dot(oOffset, oOffset) - dRadius * dRadius,
                       [](double) { return true; });
}

std::optional<double> SimulatedSiteC::SurfaceC::HitTubePiece(const PointC& oFrom, const PointC& oBeam) const
{
    // In the piece's frame the beam runs straight: (x, y, s) = start + λ · rate, s along the axis.
    const PointC oStart = oFrom - oPoint;
    // Positions and rates are split along right, up and axis. The profile can then be met in the
    // two-dimensional section, and the axis is checked separately.
    const double dX0 = Dot(oStart, oRight), dY0 = Dot(oStart, oUp), dS0 = Dot(oStart, oAlong);
    const double dXr = Dot(oBeam, oRight), dYr = Dot(oBeam, oUp), dSr = Dot(oBeam, oAlong);
    // Limits a hit to this piece's stretch of the axis. The piece has no end caps: a beam that
    // enters through the open end can only meet the wall from inside.
    const auto IsWithinPiece = [&](double dLambda) {
        const double dS = dS0 + dLambda * dSr;
        return dS >= 0.0 && dS <= dLength;
    };

    std::optional<double> oNearest;
    // Profile elements come in the order of the profile, not of distance, so each one is tried and
    // the smallest factor kept.
    const auto Take = [&](std::optional<double> oLambda) {
        if (oLambda && (!oNearest || *oLambda < *oNearest))
            oNearest = oLambda;
    };
    for (std::size_t i = 1; i < aoProfile.size(); ++i) {
        // The radius stored at oB describes the element that ends there; zero makes it a straight
        // line. The radius of the first vertex is not used.
        const ProfileVertexC& oA = aoProfile[i - 1];
        const ProfileVertexC& oB = aoProfile[i];
        const double dChordX = oB.dRight - oA.dRight, dChordY = oB.dUp - oA.dUp;
        const double dChord = std::hypot(dChordX, dChordY);
        // Equal end points have no direction to work with. A full circle therefore has to be given
        // as at least two arcs.
        if (dChord == 0.0)
            continue;
        if (oB.dRadius == 0.0) {
            // Beam against the line: x0 + λ·xr = ax + μ·cx, y0 + λ·yr = ay + μ·cy.
            const double dDeterminant = dXr * -dChordY + dChordX * dYr;
            // The beam's projection into the section runs parallel to the line or shrinks to a
            // point, so there is no single crossing.
            if (dDeterminant == 0.0)
                continue;
            const double dPx = oA.dRight - dX0, dPy = oA.dUp - dY0;
            // Cramer's rule. For the line from (-1, 0) to (1, 0) and a beam from (0, 5) straight
            // down, the determinant is -2, λ = -10 / -2 = 5 and μ = -1 / -2 = 0.5: a hit in the
            // middle of the line after 5 m.
            const double dLambda = (dPx * -dChordY + dChordX * dPy) / dDeterminant;
            const double dMu = (dXr * dPy - dYr * dPx) / dDeterminant;
            if (dLambda > 0.0 && dMu >= 0.0 && dMu <= 1.0 && IsWithinPiece(dLambda))
                Take(dLambda);
            continue;
        }
        // An arc: its centre lies on the chord's perpendicular, to the right of A→B when it turns clockwise.
        const double dRadius = std::max(std::abs(oB.dRadius), dChord / 2.0);
        // The distance from the middle of the chord to the centre: chord 6 and radius 5 give
        // sqrt(25 - 9) = 4. A radius shorter than half the chord has been raised to that half,
        // which gives 0 and thus a half circle.
        const double dRise = std::sqrt(std::max(0.0, dRadius * dRadius - dChord * dChord / 4.0));
        // The sign of the stored radius carries the direction: positive turns clockwise.
        const double dSide = oB.dRadius > 0.0 ? 1.0 : -1.0;
        // The chord from (0, 0) to (6, 0) with radius 5 puts the centre at (3, -4), with radius -5
        // at (3, 4).
        const double dCx = (oA.dRight + oB.dRight) / 2.0 + dSide * dRise * dChordY / dChord;
        const double dCy = (oA.dUp + oB.dUp) / 2.0 - dSide * dRise * dChordX / dChord;
        const double dStart = std::atan2(oA.dUp - dCy, oA.dRight - dCx);
        const double dEnd = std::atan2(oB.dUp - dCy, oB.dRight - dCx);
        // Clockwise arcs sweep negatively; the shorter way, at most half a turn.
        const double dSweep = dSide > 0.0 ? -MAT::WrapAngle(dStart - dEnd) : MAT::WrapAngle(dEnd - dStart);
        // The beam's start as seen from the arc's centre, so that the quadratic and the angles
        // refer to the centre.
        const double dOx = dX0 - dCx, dOy = dY0 - dCy;
        Take(NearestRoot(dXr * dXr + dYr * dYr, 2.0 * (dXr * dOx + dYr * dOy),
                         dOx * dOx + dOy * dOy - dRadius * dRadius, [&](double dLambda) {
                             // The quadratic finds the whole endless cylinder. The test keeps a
                             // root only where this piece and this arc really exist, so the
                             // farther root can win if the nearer one falls in a gap.
                             const double dAngle = std::atan2(dOy + dLambda * dYr, dOx + dLambda * dXr);
                             return IsWithinPiece(dLambda) && IsOnArc(dAngle, dStart, dSweep);
                         }));
    }
    return oNearest;
}

SimulatedSiteC::SimulatedSiteC() = default;

SimulatedSiteC& SimulatedSiteC::Instance()
{
    static SimulatedSiteC oInstance;
    return oInstance;
}

void SimulatedSiteC::Reset()
{
    *this = SimulatedSiteC();
    // The instruments are reset before the site's own notification, so that its observers find all
    // three back at their defaults.
    SimulatedTotalStationC::Instance().Reset();
    SimulatedReceiverC::Instance().Reset();
    m_oSubject.Notify();
}

void SimulatedSiteC::Load()
{
    // Comes first, so an absent or unusable entry leaves the site at its defaults.
    Reset();
    CPI::ConfigSetArchiveC oArchive(SENSOR_SETTINGS, SET_Site);
    // Built after the reset, so whatever Tie leaves out comes from the reset state and not from
    // the previous one.
    KeptC oKept;
    // The fold stops at the first value that cannot be read. Nothing has been applied by then, so
    // a short entry does not leave a half-restored setup.
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SITE_VERSION ||
        !std::apply([&](auto&... aValues) { return (oArchive.Read(aValues) && ...); }, oKept.Tie()))
        return;
    TPI::Sensor()->SetSetup(oKept.oSetup);
    TPI::Sensor()->SetMeasConfig(oKept.oConfig);
    Receiver()->SetAntenna(oKept.oAntenna);
    // This also aims the telescope at the pole and drops lock and pointing.
    SetPole(oKept.oPole.dEast, oKept.oPole.dNorth, oKept.oPole.dHeight);
    // The prisms stand where they were left; an entry written before they were kept has none.
    std::int32_t lPrisms = 0;
    if (!oArchive.Read(lPrisms))
        return;
    for (std::int32_t l = 0; l < lPrisms; ++l) {
        StringC strName;
        PointC oPoint;
        std::int32_t lKind = PK_Round;
        // A list that breaks off ends the load; the prisms set so far stay, and the surfaces are
        // not read, since their place in the archive is lost.
        if (!oArchive.Read(strName) || !oArchive.Read(oPoint.dEast) || !oArchive.Read(oPoint.dNorth) ||
            !oArchive.Read(oPoint.dHeight) || !oArchive.Read(lKind))
            return;
        // An unknown kind drops this prism only. Its values have been consumed, so the next prism
        // is still read from the right place.
        if (lKind >= PK_Round && lKind <= PK_Foil)
            SetPrism(strName, oPoint, static_cast<PrismKindT>(lKind));
    }
    // An entry written before the surfaces were kept has none.
    std::vector<SurfaceC> aoSurfaces;
    // The surfaces are taken over only if the whole list could be read; a partial list is
    // discarded with the local vector.
    if (LoadSurfaces(oArchive, aoSurfaces))
        m_aoSurfaces = std::move(aoSurfaces);
    m_oSubject.Notify();
}

bool SimulatedSiteC::LoadSurfaces(CPI::ConfigSetArchiveC& oArchive, std::vector<SurfaceC>& aoSurfaces)
{
    // Reads in the order in which StoreSurfaces writes. On failure aoSurfaces may hold the
    // surfaces read so far, so the caller must not use it.
    std::int32_t lSurfaces = 0;
    if (!oArchive.Read(lSurfaces) || lSurfaces < 0)
        return false;
    for (std::int32_t l = 0; l < lSurfaces; ++l) {
        SurfaceC oSurface;
        std::int32_t lKind = 0, lVertices = 0, lProfile = 0;
        // The kind is checked as a number before it is cast, because a value outside the
        // enumeration would match no case in Hit.
        if (!oArchive.Read(lKind) || lKind < SurfaceC::SK_Plane || lKind > SurfaceC::SK_Sphere ||
            !ReadPoint(oArchive, oSurface.oPoint) || !ReadPoint(oArchive, oSurface.oNormal) ||
            !oArchive.Read(oSurface.dRadius) || !ReadPoint(oArchive, oSurface.oAlong) ||
            !ReadPoint(oArchive, oSurface.oRight) || !ReadPoint(oArchive, oSurface.oUp) ||
            !oArchive.Read(oSurface.dLength) || !oArchive.Read(lVertices) || lVertices < 0)
            return false;
        oSurface.eKind = static_cast<SurfaceC::KindT>(lKind);
        // A count is believed only as far as values follow it.
        for (PointC oVertex; std::ssize(oSurface.aoVertices) < lVertices; oSurface.aoVertices.push_back(oVertex))
            if (!ReadPoint(oArchive, oVertex))
                return false;
        // The profile follows the vertices for each kind of surface; where a kind has none, the
        // count is zero.
        if (!oArchive.Read(lProfile) || lProfile < 0)
            return false;
        for (ProfileVertexC oVertex; std::ssize(oSurface.aoProfile) < lProfile; oSurface.aoProfile.push_back(oVertex))
            if (!oArchive.Read(oVertex.dRight) || !oArchive.Read(oVertex.dUp) || !oArchive.Read(oVertex.dRadius))
                return false;
        aoSurfaces.push_back(std::move(oSurface));
    }
    return true;
}

void SimulatedSiteC::StoreSurfaces(CPI::ConfigSetArchiveC& oArchive, const std::vector<SurfaceC>& aoSurfaces)
{
    // Each surface is written with the full set of fields, including those its kind does not use.
    // The reader can thus treat all kinds alike, and only the two counted lists vary in length.
    oArchive.Write(static_cast<std::int32_t>(aoSurfaces.size()));
    for (const SurfaceC& oSurface : aoSurfaces) {
        oArchive.Write(static_cast<std::int32_t>(oSurface.eKind));
        WritePoint(oArchive, oSurface.oPoint);
        WritePoint(oArchive, oSurface.oNormal);
        oArchive.Write(oSurface.dRadius);
        WritePoint(oArchive, oSurface.oAlong);
        WritePoint(oArchive, oSurface.oRight);
        WritePoint(oArchive, oSurface.oUp);
        oArchive.Write(oSurface.dLength);
        oArchive.Write(static_cast<std::int32_t>(oSurface.aoVertices.size()));
        for (const PointC& oVertex : oSurface.aoVertices)
            WritePoint(oArchive, oVertex);
        oArchive.Write(static_cast<std::int32_t>(oSurface.aoProfile.size()));
        for (const ProfileVertexC& oVertex : oSurface.aoProfile) {
            oArchive.Write(oVertex.dRight);
            oArchive.Write(oVertex.dUp);
            oArchive.Write(oVertex.dRadius);
        }
    }
}

bool SimulatedSiteC::Store() const
{
    // A state popped for the next run takes precedence over the present one. Otherwise the present
    // state is gathered here, with moving prisms at the place they have reached.
    const StateC oState = m_oNextRun ? *m_oNextRun : StateC{KeptC(), GetPrisms(), m_aoSurfaces};
    CPI::ConfigSetArchiveC oArchive(SENSOR_SETTINGS, SET_Site, SITE_VERSION);
    // A copy, because Tie hands out references that can be written to and oState is constant.
    KeptC oKept = oState.oKept;
    std::apply([&](const auto&... aValues) { (oArchive.Write(aValues), ...); }, oKept.Tie());
    oArchive.Write(static_cast<std::int32_t>(oState.aoPrisms.size()));
    // Whether a prism is blocked or on its way is not written; after a load it stands still where
    // it was.
    for (const PrismC& oPrism : oState.aoPrisms) {
        oArchive.Write(oPrism.strName);
        WritePoint(oArchive, oPrism.oPoint);
        oArchive.Write(static_cast<std::int32_t>(oPrism.eKind));
    }
    StoreSurfaces(oArchive, oState.aoSurfaces);
    return oArchive.Store();
}

namespace {

/// A value with three decimals, or "----" where there is none.
StringC Metres(double dValue)
{
    return IsFinite(dValue) ? UTL::FormatFixed(dValue, 3) : StringC("----");
}

StringC Place(const PointC& oPoint)
{
    return UTL::Format("%s %s %s", Metres(oPoint.dEast), Metres(oPoint.dNorth), Metres(oPoint.dHeight));
}

StringC DescribeSetup(const SetupDataC& oSetup)
{
    // Radians to gon: π / 2 becomes 100.0000.
    const StringC strOrientation =
        IsFinite(oSetup.dOrientation) ? UTL::FormatFixed(oSetup.dOrientation * 200.0 / PI, 4) : StringC("----");
    const UTL::DateTimeC oTime = UTL::DateTimeC::FromTimeStamp(oSetup.dTime);
    return UTL::Format("Station: %s at %s, instrument height %s, orientation %s gon, method %d, set up "
                       "%04d-%02d-%02d %02d:%02d:%02d.%03d",
                       oSetup.strStationId.IsEmpty() ? StringC("----") : oSetup.strStationId,
                       Place({oSetup.oStation.dEast, oSetup.oStation.dNorth, oSetup.oStation.dHeight}),
                       Metres(oSetup.dInstrumentHeight), strOrientation, static_cast<int>(oSetup.eMethod), oTime.nYear,
                       oTime.nMonth, oTime.nDay, oTime.nHour, oTime.nMinute, oTime.nSecond, oTime.nMillisecond);
}

} // namespace

StringC SimulatedSiteC::SurfaceC::Describe() const
{
    switch (eKind) {
    case SK_Plane: return UTL::Format("plane through %s, normal %s", Place(oPoint), Place(oNormal));
    case SK_Sphere: return UTL::Format("sphere about %s, radius %s", Place(oPoint), Metres(dRadius));
    case SK_Patch: {
        std::vector<StringC> aCorners;
        for (const PointC& oVertex : aoVertices)
            aCorners.push_back(Place(oVertex));
        return "patch " + UTL::Join(aCorners, "; ");
    }
    case SK_TubePiece: {
        std::vector<StringC> aProfile;
        for (const ProfileVertexC& oVertex : aoProfile)
            aProfile.push_back(
                UTL::Format("%s %s %s", Metres(oVertex.dRight), Metres(oVertex.dUp), Metres(oVertex.dRadius)));
        return UTL::Format("tube from %s along %s for %s, profile %s", Place(oPoint), Place(oAlong), Metres(dLength),
                           UTL::Join(aProfile, "; "));
    }
    }
    return {};
}

std::vector<StringC> SimulatedSiteC::DescribeKept() const
{
    // Describes the live state, even while a popped state is waiting to be stored.
    KeptC oKept;
    std::vector<StringC> aLines{
        DescribeSetup(oKept.oSetup), UTL::Format("Reflector height: %s", Metres(oKept.oConfig.dReflectorHeight)),
        UTL::Format("Antenna height: %s", Metres(oKept.oAntenna.dHeight)), UTL::Format("Pole: %s", Place(oKept.oPole))};
    for (const PrismC& oPrism : GetPrisms())
        aLines.push_back(
            UTL::Format("Prism %s: %s, %s", oPrism.strName, Place(oPrism.oPoint), GetPrismKindName(oPrism.eKind)));
    for (const SurfaceC& oSurface : m_aoSurfaces)
        aLines.push_back("Surface: " + oSurface.Describe());
    return aLines;
}

void SimulatedSiteC::PushState()
{
    // GetPrisms fixes moving prisms at their present place; the journey itself is not part of the
    // state.
    m_aoStates.push_back({KeptC(), GetPrisms(), m_aoSurfaces});
}

bool SimulatedSiteC::PopStateForNextRun()
{
    if (m_aoStates.empty())
        return false;
    // The running site is left alone. The popped state only replaces what Store writes.
    m_oNextRun = std::make_shared<const StateC>(std::move(m_aoStates.back()));
    m_aoStates.pop_back();
    return true;
}

bool SimulatedSiteC::PopAllStatesForNextRun()
{
    if (m_aoStates.empty())
        return false;
    // The front is the oldest state. After pushes of A, B and C, PopStateForNextRun would choose
    // C, while this chooses A and forgets the others.
    m_oNextRun = std::make_shared<const StateC>(std::move(m_aoStates.front()));
    m_aoStates.clear();
    return true;
}

void SimulatedSiteC::SetStation(double dEast, double dNorth, double dHeight, double dInstrumentHeight)
{
    // Starts from the present setup, so that what is not set below, such as the station's name, is
    // kept. The change goes to the sensor; m_oStation is set by PlaceInstrument.
    SetupDataC oSetup = TPI::Sensor()->GetSetup();
    oSetup.oStation = PositionC::FromEastNorth(dEast, dNorth, dHeight);
    // An undefined instrument height means that the one in the setup stays.
    if (!IsUndefined(dInstrumentHeight))
        oSetup.dInstrumentHeight = dInstrumentHeight;
    // The setup gets the circle's true orientation, so circle readings plus this value are true
    // bearings.
    oSetup.dOrientation = m_dCircleOrientation;
    oSetup.eMethod = SetupDataC::SM_KnownAzimuth;
    oSetup.dTime = UTL::ClockC::Now();
    oSetup.dPlanAccuracy = 0.0;
    oSetup.dHeightAccuracy = 0.0;
    TPI::Sensor()->SetSetup(oSetup);
}

void SimulatedSiteC::PlaceInstrument(const SetupDataC& oSetup)
{
    m_oStation.dEast = oSetup.oStation.dEast;
    m_oStation.dNorth = oSetup.oStation.dNorth;
    // A station without a height leaves the instrument at the height it had.
    if (oSetup.oStation.HasHeight())
        m_oStation.dHeight = oSetup.oStation.dHeight;
    m_dInstrumentHeight = oSetup.dInstrumentHeight;
    m_oSubject.Notify();
}

void SimulatedSiteC::SetCircleOrientation(double dBearing)
{
    // The bearing at which the horizontal circle reads zero. With 30 degrees here, a target at a
    // bearing of 100 degrees reads 70.
    m_dCircleOrientation = dBearing;
    m_oSubject.Notify();
}

void SimulatedSiteC::SetPole(double dEast, double dNorth, double dHeight)
{
    m_oPole = {dEast, dNorth, dHeight};
    // Without speed GetMovingPoint returns m_oPole itself, so an earlier journey ends here.
    m_dPoleSpeed = 0.0;
    m_strAimed = StringC(POLE);
    m_bLocked = false;
    // From here on the reflector height passed in by the caller counts again, until AimForDistance
    // sets one.
    m_oAimedHeight.reset();
    m_bReadingTyped = false;
    m_oPointing.reset();
    m_oSubject.Notify();
}

void SimulatedSiteC::SetReading(double dHz, double dV, double dSlopeDist)
{
    m_oPointing = ReadingC{dHz, dV, dSlopeDist};
    // Set only together with m_oPointing, and false wherever m_oPointing is cleared. Read returns
    // a typed reading as it is, without offsets, noise or surfaces.
    m_bReadingTyped = true;
    m_bLocked = false;
    m_oSubject.Notify();
}

void SimulatedSiteC::PointTelescope(double dHz, double dV)
{
    // Without a distance: Read casts a beam in this direction to find one.
    m_oPointing = ReadingC{dHz, dV};
    m_bReadingTyped = false;
    m_bLocked = false;
    // A zenith angle beyond half a turn belongs to the second face: 100 gon is face 1, 300 gon is
    // face 2.
    m_bFace2 = MAT::WrapAngle(dV) > PI;
    m_oSubject.Notify();
}

double SimulatedSiteC::GetTelescopeBearing() const
{
    // Both faces are reduced to the first, since the raw horizontal angle of face 2 points half a
    // turn away.
    return MAT::WrapAngle(TPI::Sensor()->GetAngles().InFace1().dHz + m_dCircleOrientation);
}

SimulatedSiteC::ReadingC SimulatedSiteC::Read(double dReflectorHeight) const
{
    // An empty m_oPointing means that the telescope is on the aimed prism and follows it. The
    // height remembered by AimForDistance goes before the caller's.
    if (!m_oPointing)
        return ReadPrism(m_strAimed, m_oAimedHeight.value_or(dReflectorHeight));
    if (m_bReadingTyped)
        return *m_oPointing;
    // The distance is undefined where the beam meets no surface.
    return {m_oPointing->dHz, m_oPointing->dV, CastBeam(m_oPointing->dHz, m_oPointing->dV)};
}

SimulatedSiteC::PointC SimulatedSiteC::GetTargetPoint(const StringC& strPrism) const
{
    if (strPrism.EqualsNoCase(StringC(POLE)))
        return GetPole();
    const auto itPrism =
        std::ranges::find_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strPrism); });
    // An unknown name yields the pole. Callers that must tell the two apart check the name
    // themselves, as GetSight does, or rely on IsBlocked, which counts an unknown prism as
    // blocked.
    return itPrism == m_aoPrisms.end() ? GetPole() : itPrism->GetPoint();
}

SimulatedSiteC::ReadingC SimulatedSiteC::SightPrism(const StringC& strPrism, double dReflectorHeight) const
{
    const PointC oPoint = GetTargetPoint(strPrism);
    const double dEast = oPoint.dEast - m_oStation.dEast;
    const double dNorth = oPoint.dNorth - m_oStation.dNorth;
    // Points lie on the ground, so the heights of reflector and instrument come on top. From
    // height 100 to 102 with reflector 2.0 and instrument 1.5 the rise is 2 + 0.5 = 2.5.
    const double dRise = (oPoint.dHeight - m_oStation.dHeight) + (dReflectorHeight - m_dInstrumentHeight);
    // East before north makes the angle a bearing, clockwise from north. The zenith angle lies
    // between 0 and π because the horizontal distance is not negative, so a sight is always in
    // face 1, without offsets or noise.
    return {MAT::WrapAngle(std::atan2(dEast, dNorth) - m_dCircleOrientation),
            std::atan2(std::hypot(dEast, dNorth), dRise), std::hypot(dEast, dNorth, dRise)};
}

SimulatedSiteC::ReadingC SimulatedSiteC::ReadPrism(const StringC& strPrism, double dReflectorHeight) const
{
    ReadingC oReading = SightPrism(strPrism, dReflectorHeight);
    // The other face reads half a turn further and the zenith angle from the other side: 80 gon
    // becomes 320 gon.
    if (m_bFace2)
        oReading = {oReading.dHz + PI, 2.0 * PI - oReading.dV, oReading.dSlopeDist};
    // The key must be built as in SetReadingOffset, from the lower-case name and the face.
    // Separate entries let the two faces disagree, as those of a real instrument do.
    if (const auto itOffset = m_aoOffsets.find({strPrism.ToLower(), m_bFace2 ? 2 : 1}); itOffset != m_aoOffsets.end()) {
        oReading.dHz += itOffset->second.dHz;
        oReading.dV += itOffset->second.dV;
        oReading.dSlopeDist += itOffset->second.dSlopeDist;
    }
    return AddNoise(oReading);
}

double SimulatedSiteC::CastBeam(double dHz, double dV) const
{
    const PointC oEye{m_oStation.dEast, m_oStation.dNorth, m_oStation.dHeight + m_dInstrumentHeight};
    const PointC oBeam = BeamDirection(dHz + m_dCircleOrientation, dV);
    // Level ground through the pole, at the place the pole has reached now.
    SurfaceC oGround;
    oGround.oPoint = GetPole();
    oGround.oNormal = {0.0, 0.0, 1.0};

    double dNearest = UNDEFINED;
    // The ground is used only while there are no surfaces. Once one is added, a beam that misses
    // it gets no distance from the ground.
    for (const SurfaceC& oSurface : m_aoSurfaces.empty() ? std::span(&oGround, 1) : std::span(m_aoSurfaces))
        if (const std::optional<double> oDistance = oSurface.Hit(oEye, oBeam);
            oDistance && *oDistance < REFLECTORLESS_RANGE)
            dNearest = std::fmin(dNearest, *oDistance);
    return dNearest;
}

bool SimulatedSiteC::IsVisible(const StringC& strPrism, double dReflectorHeight) const
{
    // The beam is built from the exact sight, not from a reading, so that offsets and noise cannot
    // make it miss the prism.
    const ReadingC oSight = SightPrism(strPrism, dReflectorHeight);
    const PointC oEye{m_oStation.dEast, m_oStation.dNorth, m_oStation.dHeight + m_dInstrumentHeight};
    const PointC oBeam = BeamDirection(oSight.dHz + m_dCircleOrientation, oSight.dV);
    return std::ranges::none_of(m_aoSurfaces, [&](const SurfaceC& oSurface) {
        if (!oSurface.Hides())
            return false;
        const std::optional<double> oDistance = oSurface.Hit(oEye, oBeam);
        // A prism mounted on a surface is hit at almost its own distance and must stay visible. At
        // 50 m a surface at 49.9 m hides it, one at 50 m does not.
        return oDistance && *oDistance < oSight.dSlopeDist - CLEARANCE;
    });
}

bool SimulatedSiteC::IsBlocked(const StringC& strPrism) const
{
    if (strPrism.EqualsNoCase(StringC(POLE)))
        return m_bPoleBlocked;
    const auto itPrism =
        std::ranges::find_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strPrism); });
    // An unknown name counts as blocked, so a prism removed under a lock is lost at the next
    // CheckLock.
    return itPrism == m_aoPrisms.end() || itPrism->bBlocked;
}

std::vector<StringC> SimulatedSiteC::GetTargetNames() const
{
    // The pole comes first; in the searches that keep the first of equal candidates it wins a tie.
    std::vector<StringC> astrNames{StringC(POLE)};
    for (const TargetC& oPrism : m_aoPrisms)
        astrNames.push_back(oPrism.strName);
    return astrNames;
}

std::optional<StringC> SimulatedSiteC::FindInWindow(double dCentreHz, double dCentreV, double dRangeHz, double dRangeV,
                                                    double dReflectorHeight) const
{
    // Sights are always in face 1, so a window centred in face 2 is turned over first: 50 and 320
    // gon become 250 and 80 gon.
    if (dCentreV > PI) {
        dCentreHz += PI;
        dCentreV = 2.0 * PI - dCentreV;
    }
    std::optional<StringC> oFound;
    double dBest = INFINITY;
    for (const StringC& strName : GetTargetNames()) {
        const ReadingC oSight = SightPrism(strName, dReflectorHeight);
        const double dOffHz = MAT::AngleDifference(oSight.dHz, dCentreHz);
        const double dOffV = oSight.dV - dCentreV;
        // The ranges are full widths, so half of each lies on either side of the centre.
        if (std::abs(dOffHz) > dRangeHz / 2.0 || std::abs(dOffV) > dRangeV / 2.0 || IsBlocked(strName) ||
            !IsVisible(strName, dReflectorHeight))
            continue;
        // Horizontal circles shrink towards the zenith. At a zenith angle of 30 degrees the sine
        // is 0.5, so 2 degrees on the circle count as 1 degree of true offset.
        if (const double dOff = std::hypot(dOffHz * std::sin(oSight.dV), dOffV); dOff < dBest) {
            dBest = dOff;
            oFound = strName;
        }
    }
    return oFound;
}

bool SimulatedSiteC::AimForDistance(bool bToPrism, double dReflectorHeight)
{
    // Kept even if nothing is aimed, because Read, Lock, Unlock and CheckLock use this height from
    // now on.
    m_oAimedHeight = dReflectorHeight;
    // Without a prism the beam's own direction counts, and a typed reading brings its distance
    // with it.
    if (!bToPrism || m_bReadingTyped)
        return true;
    if (m_oPointing) {
        // The prism nearest the line of sight, whether it can be seen or not.
        double dHz = m_oPointing->dHz, dV = m_oPointing->dV;
        if (dV > PI) {
            dHz += PI;
            dV = 2.0 * PI - dV;
        }
        double dBest = INFINITY;
        for (const StringC& strName : GetTargetNames()) {
            const ReadingC oTo = SightPrism(strName, dReflectorHeight);
            // Both directions are in circle readings. Leaving out the orientation turns them alike
            // and does not change the angle between them.
            const PointC oA = BeamDirection(dHz, dV);
            const PointC oB = BeamDirection(oTo.dHz, oTo.dV);
            // Rounding can take the product of two unit vectors slightly beyond 1, for which the
            // arc cosine is not defined.
            if (const double dAngle = std::acos(std::clamp(Dot(oA, oB), -1.0, 1.0)); dAngle < dBest) {
                dBest = dAngle;
                m_strAimed = strName;
            }
        }
        // From here on the telescope is on the prism: readings come from it, not from the old
        // direction.
        m_oPointing.reset();
        m_oSubject.Notify();
    }
    // The aim stays changed even if the prism turns out to be blocked or hidden.
    return !IsBlocked(m_strAimed) && IsVisible(m_strAimed, dReflectorHeight);
}

void SimulatedSiteC::AimAt(const StringC& strPrism)
{
    // Lock, face and remembered reflector height stay as they are.
    m_strAimed = strPrism;
    m_oPointing.reset();
    m_bReadingTyped = false;
    m_oSubject.Notify();
}

std::optional<SimulatedSiteC::ReadingC> SimulatedSiteC::GetSight(const StringC& strPrism) const
{
    // Checked first, because SightPrism would answer an unknown name with the pole.
    const bool bKnown = strPrism.EqualsNoCase(StringC(POLE)) || std::ranges::any_of(m_aoPrisms, [&](const TargetC& o) {
                            return o.strName.EqualsNoCase(strPrism);
                        });
    if (!bKnown)
        return std::nullopt;
    return SightPrism(strPrism, TPI::Sensor()->GetMeasConfig().dReflectorHeight);
}

StringC SimulatedSiteC::GetAimedPrism() const
{
    // A telescope that points freely has no prism, although m_strAimed still holds the last one.
    return m_oPointing ? StringC() : m_strAimed;
}

void SimulatedSiteC::Lock()
{
    // Only a telescope that is on a prism can lock.
    if (m_oPointing)
        return;
    m_bLocked = true;
    // The reference for the first CheckLock. It is a bare sight, so that noise does not pass for
    // movement.
    m_oLockReading = SightPrism(m_strAimed, m_oAimedHeight.value_or(0.0));
    m_dLockTime = UTL::ClockC::Now();
}

void SimulatedSiteC::Unlock()
{
    if (!m_bLocked)
        return;
    m_bLocked = false;
    if (!m_oPointing) {
        // The telescope stays where it points; a prism that moves on leaves it.
        const ReadingC oNow = ReadPrism(m_strAimed, m_oAimedHeight.value_or(0.0));
        m_oPointing = ReadingC{oNow.dHz, oNow.dV};
    }
}

bool SimulatedSiteC::CheckLock(double dReflectorHeight)
{
    if (!m_bLocked)
        return true;
    const double dHeight = m_oAimedHeight.value_or(dReflectorHeight);
    const ReadingC oNow = SightPrism(m_strAimed, dHeight);
    const double dNow = UTL::ClockC::Now();
    // The clock counts in days.
    const double dSeconds = (dNow - m_dLockTime) * UTL::SECONDS_PER_DAY;
    // The two motors turn at the same time, so the axis with the longer way decides.
    const double dTurned =
        std::max(std::abs(MAT::AngleDifference(oNow.dHz, m_oLockReading.dHz)), std::abs(oNow.dV - m_oLockReading.dV));
    // The motors manage 50 gon per second: a prism that has moved 8 gon in 0.2 s is still held,
    // one that has moved 12 gon is lost. The tiny addition absorbs rounding when no time has
    // passed.
    const bool bGone = IsBlocked(m_strAimed) || !IsVisible(m_strAimed, dHeight) ||
                       dTurned > FOLLOW_RATE * std::max(dSeconds, 0.0) + 1e-9;
    if (!bGone) {
        // Reference and time move on with each successful check, so the rate is judged between two
        // checks and not over the whole lock.
        m_oLockReading = oNow;
        m_dLockTime = dNow;
        return true;
    }
    // Where it last had the prism.
    m_bLocked = false;
    const ReadingC oLast = m_bFace2 ? ReadingC{m_oLockReading.dHz + PI, 2.0 * PI - m_oLockReading.dV} : m_oLockReading;
    // The distance is left out; the next Read casts a beam in this direction.
    m_oPointing = ReadingC{oLast.dHz, oLast.dV};
    m_oSubject.Notify();
    return false;
}

bool SimulatedSiteC::SetPrism(const StringC& strName, const PointC& oPoint, PrismKindT eKind)
{
    // The pole's name is reserved, in any case of letters, because lookups test it before the
    // list.
    if (strName.IsEmpty() || strName.EqualsNoCase(StringC(POLE)) || !IsFinitePoint(oPoint))
        return false;
    // An existing prism is moved: it keeps its spelling and its blocked state, and any journey
    // ends.
    auto itPrism = std::ranges::find_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strName); });
    if (itPrism == m_aoPrisms.end())
        itPrism = m_aoPrisms.insert(m_aoPrisms.end(), TargetC{.strName = strName});
    itPrism->oStart = oPoint;
    itPrism->eKind = eKind;
    itPrism->dSpeed = 0.0;
    itPrism->oBy = {0.0, 0.0, 0.0};
    m_oSubject.Notify();
    return true;
}

SimulatedSiteC::PointC SimulatedSiteC::GetPole() const
{
    return GetMovingPoint(m_oPole, m_oPoleBy, m_dPoleSpeed, m_dPoleSetOff);
}

bool SimulatedSiteC::MovePrism(const StringC& strName, const PointC& oBy, double dSpeed)
{
    const bool bPole = strName.EqualsNoCase(StringC(POLE));
    const auto itPrism =
        std::ranges::find_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strName); });
    // The negated comparison also refuses a speed that is NaN.
    if ((itPrism == m_aoPrisms.end() && !bPole) || !IsFinitePoint(oBy) || !(dSpeed > 0.0) || !IsFinite(dSpeed))
        return false;
    // A telescope that only points at the prism stays behind.
    if (!m_bLocked && !m_oPointing && m_strAimed.EqualsNoCase(strName)) {
        // Taken before the journey is set, while the prism is still at its old place.
        const ReadingC oNow = ReadPrism(m_strAimed, m_oAimedHeight.value_or(0.0));
        m_oPointing = ReadingC{oNow.dHz, oNow.dV};
    }
    if (bPole) {
        // A new order during a journey starts from the place reached so far. The old journey must
        // be evaluated before its values are overwritten below.
        m_oPole = GetPole();
        m_oPoleBy = oBy;
        m_dPoleSpeed = dSpeed;
        m_dPoleSetOff = UTL::ClockC::Now();
    } else {
        // GetPoint needs the old oBy, dSpeed and dSetOff, so this line has to stay first.
        itPrism->oStart = itPrism->GetPoint();
        itPrism->oBy = oBy;
        itPrism->dSpeed = dSpeed;
        itPrism->dSetOff = UTL::ClockC::Now();
    }
    m_oSubject.Notify();
    return true;
}

bool SimulatedSiteC::RemovePrism(const StringC& strName)
{
    const auto nRemoved = std::erase_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strName); });
    // Offsets go with the prism, so a later one of the same name starts without them.
    std::erase_if(m_aoOffsets, [&](const auto& oEntry) { return oEntry.first.first == strName.ToLower(); });
    if (nRemoved == 0)
        return false;
    // Under a lock the name is kept on purpose of the check: IsBlocked reports the unknown prism
    // as blocked and CheckLock then ends the lock at the last direction.
    if (!m_oPointing && m_strAimed.EqualsNoCase(strName) && !m_bLocked)
        m_strAimed = StringC(POLE);
    m_oSubject.Notify();
    return true;
}

bool SimulatedSiteC::BlockPrism(const StringC& strName, bool bBlocked)
{
    if (strName.EqualsNoCase(StringC(POLE))) {
        m_bPoleBlocked = bBlocked;
    } else {
        const auto itPrism =
            std::ranges::find_if(m_aoPrisms, [&](const TargetC& o) { return o.strName.EqualsNoCase(strName); });
        if (itPrism == m_aoPrisms.end())
            return false;
        itPrism->bBlocked = bBlocked;
    }
    m_oSubject.Notify();
    return true;
}

std::vector<SimulatedSiteC::PrismC> SimulatedSiteC::GetPrisms() const
{
    std::vector<PrismC> aoPrisms;
    // The list holds the places reached at this moment. The pole is not in it.
    for (const TargetC& oPrism : m_aoPrisms)
        aoPrisms.push_back({oPrism.strName, oPrism.GetPoint(), oPrism.eKind, oPrism.bBlocked, oPrism.IsMoving()});
    return aoPrisms;
}

std::optional<SimulatedSiteC::PrismKindT> SimulatedSiteC::FindPrismKind(std::string_view strName)
{
    // The comparison is exact, so the case of letters counts here, unlike in prism names.
    const auto itKind = std::ranges::find(PRISM_KINDS, strName, &PrismKindNameC::strName);
    if (itKind == std::end(PRISM_KINDS))
        return std::nullopt;
    return itKind->eKind;
}

std::string_view SimulatedSiteC::GetPrismKindName(PrismKindT eKind)
{
    return std::ranges::find(PRISM_KINDS, eKind, &PrismKindNameC::eKind)->strName;
}

bool SimulatedSiteC::SetReadingOffset(const StringC& strPrism, int nFace, double dHz, double dV, double dSlopeDist)
{
    // The pole may have offsets too, since GetTargetNames includes it.
    if ((nFace != 1 && nFace != 2) || !IsFinite(dHz) || !IsFinite(dV) || !IsFinite(dSlopeDist) ||
        !std::ranges::any_of(GetTargetNames(), [&](const StringC& o) { return o.EqualsNoCase(strPrism); }))
        return false;
    // Replaces an earlier offset for this prism and face; offsets do not add up.
    m_aoOffsets[{strPrism.ToLower(), nFace}] = ReadingC{dHz, dV, dSlopeDist};
    m_oSubject.Notify();
    return true;
}

void SimulatedSiteC::SetNoise(std::uint64_t uSeed, double dAngleSigma, double dDistanceSigma)
{
    m_uNoiseSeed = uSeed;
    // Counting starts again, so the same seed repeats the same series of readings.
    m_uNoiseDraw = 0;
    m_dAngleSigma = IsFinite(dAngleSigma) ? std::abs(dAngleSigma) : 0.0;
    m_dDistanceSigma = IsFinite(dDistanceSigma) ? std::abs(dDistanceSigma) : 0.0;
    // Cleared explicitly, because DrawNoise returns early when both deviations are zero and would
    // leave the old noise in place.
    m_oNoise = {0.0, 0.0, 0.0};
    DrawNoise();
}

void SimulatedSiteC::DrawNoise()
{
    if (m_dAngleSigma == 0.0 && m_dDistanceSigma == 0.0)
        return;
    // One draw uses six numbers, two for each of three values. The first draw takes base + 0 to 5,
    // the next base + 6 to 11, so no number serves twice in a row.
    const std::uint64_t uBase = Mix(m_uNoiseSeed) + 6 * m_uNoiseDraw++;
    m_oNoise = {m_dAngleSigma * Normal(uBase, uBase + 1), m_dAngleSigma * Normal(uBase + 2, uBase + 3),
                m_dDistanceSigma * Normal(uBase + 4, uBase + 5)};
}

SimulatedSiteC::ReadingC SimulatedSiteC::AddNoise(const ReadingC& oReading) const
{
    // Adds the values of the last draw, so repeated reads agree until DrawNoise is called again.
    return {oReading.dHz + m_oNoise.dHz, oReading.dV + m_oNoise.dV, oReading.dSlopeDist + m_oNoise.dSlopeDist};
}

void SimulatedSiteC::AddSurface(const PointC& oPoint, const PointC& oNormal)
{
    SurfaceC oSurface;
    oSurface.oPoint = oPoint;
    // The kind stays SK_Plane by default. The normal's length cancels out in HitPlane, so it is
    // not scaled here.
    oSurface.oNormal = oNormal;
    m_aoSurfaces.push_back(std::move(oSurface));
    m_oSubject.Notify();
}

bool SimulatedSiteC::AddPatch(std::span<const PointC> aoVertices)
{
    if (aoVertices.size() < 3 || !std::ranges::all_of(aoVertices, IsFinitePoint))
        return false;
    // Newell's normal: the polygon's area vector.
    PointC oNormal{0.0, 0.0, 0.0};
    // The sum does not depend on the origin, and its length is twice the area: a square with sides
    // of 4 gives 32.
    for (std::size_t i = 0; i < aoVertices.size(); ++i)
        oNormal = oNormal + Cross(aoVertices[i], aoVertices[(i + 1) % aoVertices.size()]);
    const double dArea = Length(oNormal);
    // Corners on one line span no area and have no normal. The first edge needs a length because
    // HitPatch scales its axis by it.
    if (!(dArea > 1e-12) || Length(aoVertices[1] - aoVertices[0]) == 0.0)
        return false;
    SurfaceC oSurface;
    oSurface.eKind = SurfaceC::SK_Patch;
    oSurface.oPoint = aoVertices[0];
    oSurface.oNormal = (1.0 / dArea) * oNormal;
    oSurface.aoVertices.assign(aoVertices.begin(), aoVertices.end());
    m_aoSurfaces.push_back(std::move(oSurface));
    m_oSubject.Notify();
    return true;
}

bool SimulatedSiteC::AddTube(std::span<const PointC> aoAxis, std::span<const ProfileVertexC> aoProfile)
{
    const auto IsGoodVertex = [](const ProfileVertexC& o) {
        return IsFinite(o.dRight) && IsFinite(o.dUp) && IsFinite(o.dRadius);
    };
    if (aoAxis.size() < 2 || aoProfile.size() < 2 || !std::ranges::all_of(aoAxis, IsFinitePoint) ||
        !std::ranges::all_of(aoProfile, IsGoodVertex))
        return false;
    // Collected separately, so that the surfaces are untouched unless the tube as a whole is
    // accepted.
    std::vector<SurfaceC> aoPieces;
    for (std::size_t i = 1; i < aoAxis.size(); ++i) {
        const PointC oAxis = aoAxis[i] - aoAxis[i - 1];
        const double dLength = Length(oAxis);
        // A repeated axis point gives no direction and is passed over; the pieces on either side
        // still join.
        if (dLength == 0.0)
            continue;
        SurfaceC oPiece;
        oPiece.eKind = SurfaceC::SK_TubePiece;
        oPiece.oPoint = aoAxis[i - 1];
        oPiece.oAlong = (1.0 / dLength) * oAxis;
        oPiece.dLength = dLength;
        // Right is level and across the axis; a plumb axis takes east as its right.
        const PointC oLevel = Cross(oPiece.oAlong, {0.0, 0.0, 1.0});
        // An axis to the north gives east as right and, below, the zenith as up. For a plumb axis
        // the cross product vanishes and could not be scaled to unit length.
        oPiece.oRight = Length(oLevel) > 1e-12 ? (1.0 / Length(oLevel)) * oLevel : PointC{1.0, 0.0, 0.0};
        oPiece.oUp = Cross(oPiece.oRight, oPiece.oAlong);
        oPiece.aoProfile.assign(aoProfile.begin(), aoProfile.end());
        aoPieces.push_back(std::move(oPiece));
    }
    if (aoPieces.empty())
        return false;
    std::ranges::move(aoPieces, std::back_inserter(m_aoSurfaces));
    m_oSubject.Notify();
    return true;
}

bool SimulatedSiteC::AddTube(const PointC& oFrom, const PointC& oTo, double dRadius)
{
    if (!(dRadius > 0.0) || !IsFinite(dRadius))
        return false;
    // One arc cannot close on itself, as its chord would be zero and be skipped, hence two halves.
    // The radius equals half the chord, which puts the centre on the axis.
    const PointC aoAxis[] = {oFrom, oTo};
    // Two half circles, clockwise from the crown.
    const ProfileVertexC aoCircle[] = {{0.0, dRadius, 0.0}, {0.0, -dRadius, dRadius}, {0.0, dRadius, dRadius}};
    return AddTube(aoAxis, aoCircle);
}

bool SimulatedSiteC::AddSphere(const PointC& oCentre, double dRadius)
{
    if (!(dRadius > 0.0) || !IsFinite(dRadius) || !IsFinitePoint(oCentre))
        return false;
    SurfaceC oSurface;
    oSurface.eKind = SurfaceC::SK_Sphere;
    oSurface.oPoint = oCentre;
    oSurface.dRadius = dRadius;
    m_aoSurfaces.push_back(std::move(oSurface));
    m_oSubject.Notify();
    return true;
}

void SimulatedSiteC::ClearSurfaces()
{
    // With no surfaces left, CastBeam falls back on level ground through the pole.
    m_aoSurfaces.clear();
    m_oSubject.Notify();
}

void SimulatedSiteC::SetFault(FaultT eFault)
{
    m_eFault = eFault;
    // A new fault, even none, cancels distances still due to fail from FailDistances.
    m_nDistancesToFail = 0;
    m_oSubject.Notify();
}

bool SimulatedSiteC::SetFault(std::string_view strName)
{
    const auto itFault = std::ranges::find(FAULT_NAMES, strName, &FaultNameC::strName);
    if (itFault == std::end(FAULT_NAMES))
        return false;
    SetFault(itFault->eFault);
    return true;
}

void SimulatedSiteC::FailDistances(int nCount)
{
    // A negative count means none; TakeFailedDistance tests for zero only and relies on this.
    m_nDistancesToFail = std::max(nCount, 0);
    m_oSubject.Notify();
}

bool SimulatedSiteC::TakeFailedDistance()
{
    if (m_nDistancesToFail == 0)
        return false;
    // Uses up one failure per call and notifies with the last one. After FailDistances(2) the
    // calls return true, true with a notification, then false.
    if (--m_nDistancesToFail == 0)
        m_oSubject.Notify();
    return true;
}

void SimulatedSiteC::SetInclination(double dAlong, double dAcross)
{
    if (!IsFinite(dAlong) || !IsFinite(dAcross))
        return;
    m_oInclination.dAlong = dAlong;
    m_oInclination.dAcross = dAcross;
    // A stopped compensator keeps its status while the tilt changes. Otherwise the call judges the
    // new tilt against the range and notifies.
    if (m_oInclination.eStatus != InclinationC::CS_OldValues)
        StopCompensator(false);
}

void SimulatedSiteC::StopCompensator(bool bStopped)
{
    // Each axis is judged by itself, limit included: 0.08 gon along and 0.08 gon across are in
    // range, although together they tilt by 0.113 gon.
    const bool bLevel =
        std::abs(m_oInclination.dAlong) <= COMPENSATOR_RANGE && std::abs(m_oInclination.dAcross) <= COMPENSATOR_RANGE;
    m_oInclination.eStatus = bStopped ? InclinationC::CS_OldValues
                             : bLevel ? InclinationC::CS_InRange
                                      : InclinationC::CS_OutOfRange;
    // The total station hears of the status before the site's observers do.
    SimulatedTotalStationC::Instance().OnCompensator(m_oInclination.eStatus);
    m_oSubject.Notify();
}

InclinationC SimulatedSiteC::GetInclination() const
{
    return m_oInclination;
}

void SimulatedSiteC::SwitchTotalStationOn()
{
    SimulatedTotalStationC::Instance().SwitchOn();
    m_oSubject.Notify();
}

} // namespace SDI
