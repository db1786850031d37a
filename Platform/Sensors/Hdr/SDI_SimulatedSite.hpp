#pragma once

#include "OBS_Observer.hpp"
#include "SDI_TpsData.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace CPI {
class ConfigSetArchiveC;
}

namespace SDI {

/// The world that the simulated instruments measure: a station, a pole and named prisms, and surfaces for
/// reflectorless shots.
///
/// Coordinates are those of the measurement job's grid, angles are radians. The pole, and every named prism, stands
/// on its point as high as the reflector or antenna height says, so that a measurement gives back that point; the
/// instrument stands where its set-up says. Distances to a prism and the target recognition take the prism nearest
/// the line of sight. Only the host and tests use this class.
class SimulatedSiteC {
public:
    /// A fault lasts until another one, or `FT_None`, replaces it.
    enum FaultT {
        FT_None,
        FT_NoPrism,         ///< Distances fail.
        FT_NoFix,           ///< The receiver has no position.
        FT_Conversion,      ///< The receiver's positions lie outside every coordinate system.
        FT_NoHeight,        ///< Positions of either sensor come without a height.
        FT_Motor,           ///< The telescope does not turn.
        FT_Slow,            ///< A distance or a turn takes ten seconds.
        FT_NoDistance,      ///< Distances fail; tracking goes on with angles only.
        FT_NoReflectorless, ///< The total station is one that measures to prisms only.
        FT_NoTracking       ///< The total station is one that cannot track.
    };

    enum PrismKindT { PK_Round, PK_360, PK_Foil };

    struct PrismKindNameC {
        PrismKindT eKind;
        std::string_view strName;
    };

    struct FaultNameC {
        FaultT eFault;
        std::string_view strName;
    };

    struct PointC {
        double dEast = 0.0;
        double dNorth = 0.0;
        double dHeight = 0.0;
    };

    /// What the total station reads. The distance is undefined when the beam hits nothing.
    struct ReadingC {
        double dHz = 0.0;
        double dV = 0.0;
        double dSlopeDist = UNDEFINED;
    };

    /// A named prism as it stands now.
    struct PrismC {
        StringC strName;
        PointC oPoint;
        PrismKindT eKind = PK_Round;
        bool bBlocked = false;
        bool bMoving = false;
    };

    /// A vertex of a tube's profile, across the axis: `dRight` to the right of it, `dUp` above it (perpendicular to
    /// the axis, in its vertical plane). A radius makes the way from the vertex before an arc, the shorter one, that
    /// turns clockwise when positive; 0 is a straight line.
    struct ProfileVertexC {
        double dRight = 0.0;
        double dUp = 0.0;
        double dRadius = 0.0;
    };

    /// The pole's name wherever a prism is named.
    static constexpr std::string_view POLE = "pole";

    static SimulatedSiteC& Instance();

    /// Back to the start: the station at (1000, 2000, 100), 1.5 high, the pole at (1010, 2010, 100), no fault, and
    /// both instruments as they came.
    void Reset();

    /// Set-up, pole and target heights last from one run to the next, in the settings archive, as a real instrument
    /// keeps them, and so do the named prisms, each where it stands, neither blocked nor moving, and the surfaces.
    /// Without an entry `Load` resets the site.
    void Load();
    bool Store() const;

    /// Remembers what `Store` keeps. `PopStateForNextRun` takes the last state remembered, and from then on `Store`
    /// keeps that one, whatever changes after: so a script that moves the station leaves the site to the next run as
    /// it found it, while its own checks still see what it did. The two nest; the pop is false with nothing
    /// remembered.
    void PushState();
    bool PopStateForNextRun();
    /// Makes the first state remembered the one that `Store` keeps, and forgets the others: however a script ends,
    /// it leaves the site to the next run as it was before its first `PushState`. False with nothing remembered.
    bool PopAllStatesForNextRun();
    /// What `Store` keeps of the site as it is now, a line for each thing: the set-up, the reflector and antenna
    /// heights, the pole, each prism and each surface. "----" stands for a value that is undefined.
    std::vector<StringC> DescribeKept() const;

    /// Moves the total station and sets it up there, correctly oriented. An undefined instrument height is kept.
    void SetStation(double dEast, double dNorth, double dHeight, double dInstrumentHeight = UNDEFINED);
    PointC GetStation() const { return m_oStation; }
    double GetInstrumentHeight() const { return m_dInstrumentHeight; }
    /// Turns the circle so that Hz 0 points along this bearing. The set-up does not learn of it.
    void SetCircleOrientation(double dBearing);

    /// Puts the pole's tip on a point and aims the telescope at its prism.
    void SetPole(double dEast, double dNorth, double dHeight);
    /// Where the pole's tip is now, on its way if it has been sent on one.
    PointC GetPole() const;

    /// The total station reads just this until the pole moves or the telescope turns.
    void SetReading(double dHz, double dV, double dSlopeDist);
    /// Points the telescope by hand. A distance to a prism aims it at the pole again.
    void PointTelescope(double dHz, double dV);
    /// Where the telescope points, for drawing the line of sight.
    double GetTelescopeBearing() const;

    /// Places a prism, or moves one there at once; the name is not `POLE`. The telescope does not move.
    bool SetPrism(const StringC& strName, const PointC& oPoint, PrismKindT eKind = PK_Round);
    /// Starts the prism, or the pole, on a straight way by (dEast, dNorth, dHeight) at a speed in m/s, on the clock;
    /// it stops at the end. False for an unknown prism or a speed that is not positive.
    bool MovePrism(const StringC& strName, const PointC& oBy, double dSpeed);
    bool RemovePrism(const StringC& strName);
    /// Shots to a blocked prism fail as though it were not there, until it is freed. `POLE` names the pole.
    bool BlockPrism(const StringC& strName, bool bBlocked);
    std::vector<PrismC> GetPrisms() const;
    /// The face 1 direction to a prism (or `POLE`) at the configured reflector height, without offsets or noise.
    std::optional<ReadingC> GetSight(const StringC& strPrism) const;
    /// Which prism the telescope follows: `POLE`, a prism's name, or empty while it points by hand.
    StringC GetAimedPrism() const;
    /// False for an unknown name or kind.
    static std::optional<PrismKindT> FindPrismKind(std::string_view strName);
    static std::string_view GetPrismKindName(PrismKindT eKind);

    /// Adds this much to what the total station reads of one prism in one face (1 or 2), until it is changed.
    bool SetReadingOffset(const StringC& strPrism, int nFace, double dHz, double dV, double dSlopeDist = 0.0);
    /// Normal noise of these standard deviations on every reading of a prism, drawn from a generator with this seed.
    /// Zeros end it.
    void SetNoise(std::uint64_t uSeed, double dAngleSigma, double dDistanceSigma);

    /// Adds an endless plane. With no surface at all, reflectorless shots hit level ground at the height of the pole's
    /// tip.
    void AddSurface(const PointC& oPoint, const PointC& oNormal);
    /// A flat patch bounded by a polygon of three or more vertices, which should lie in one plane. Like a sphere, it
    /// hides the prisms behind it. False for fewer vertices, or ones in a line.
    bool AddPatch(std::span<const PointC> aoVertices);
    /// A profile swept along an axis polyline; each straight piece of the axis sweeps it on its own, so the corners
    /// leave a wedge open on their outer side. False for an axis of fewer than two points or a profile of fewer than
    /// two vertices.
    bool AddTube(std::span<const PointC> aoAxis, std::span<const ProfileVertexC> aoProfile);
    /// The simple case: a round tube of this radius about a straight axis from A to B.
    bool AddTube(const PointC& oFrom, const PointC& oTo, double dRadius);
    bool AddSphere(const PointC& oCentre, double dRadius);
    void ClearSurfaces();

    void SetFault(FaultT eFault);
    /// False for an unknown name.
    bool SetFault(std::string_view strName);
    FaultT GetFault() const { return m_eFault; }
    /// The next so many distances fail as though there were no prism; then that ends by itself.
    void FailDistances(int nCount);

    /// The compensator reads these inclinations (radians) and reports them as in range up to 0.1 gon, else as out of
    /// range.
    void SetInclination(double dAlong, double dAcross);
    /// Stopped, it reports its last values as old ones, and sends no updates until it is started again.
    void StopCompensator(bool bStopped);
    InclinationC GetInclination() const;

    /// The total station is switched off through its interface, and on again only here, as by hand.
    void SwitchTotalStationOn();

    /// Notifies (0, 0) after every change.
    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    friend class SimulatedTotalStationC;

    struct SurfaceC;
    struct TargetC;
    struct StateC;

    SimulatedSiteC();

    void PlaceInstrument(const SetupDataC& oSetup);
    /// Aims at the prism nearest the line of sight; false if there is none to aim at.
    bool AimForDistance(bool bToPrism, double dReflectorHeight);
    /// Points at a prism found in a search and follows it.
    void AimAt(const StringC& strPrism);
    ReadingC Read(double dReflectorHeight) const;
    /// What the station reads of a prism, offsets included, as the telescope's face says.
    ReadingC ReadPrism(const StringC& strPrism, double dReflectorHeight) const;
    /// The face 1 direction to a prism, without offsets.
    ReadingC SightPrism(const StringC& strPrism, double dReflectorHeight) const;
    double CastBeam(double dHz, double dV) const;
    /// Whether a shot to the prism at that distance meets no patch or sphere first.
    bool IsVisible(const StringC& strPrism, double dReflectorHeight) const;
    /// The prisms, the pole first, with their names; blocked ones only when asked for.
    std::vector<StringC> GetTargetNames() const;
    PointC GetTargetPoint(const StringC& strPrism) const;
    bool IsBlocked(const StringC& strPrism) const;
    /// The unblocked visible prism whose direction lies within the window and nearest its centre, if any.
    std::optional<StringC> FindInWindow(double dCentreHz, double dCentreV, double dRangeHz, double dRangeV,
                                        double dReflectorHeight) const;
    /// Locks onto what the telescope follows. The lock is lost on the next check after the prism has gone, has been
    /// hidden, or has moved faster than the motors turn; the telescope then stays where it last pointed.
    void Lock();
    void Unlock();
    bool IsLocked() const { return m_bLocked; }
    /// False when the lock has just been lost.
    bool CheckLock(double dReflectorHeight);
    /// True once for each distance that the counted fault fails.
    bool TakeFailedDistance();
    ReadingC AddNoise(const ReadingC& oReading) const;
    void DrawNoise();
    /// False, and nothing taken, where the entry ends before its surfaces or holds a broken one.
    static bool LoadSurfaces(CPI::ConfigSetArchiveC& oArchive, std::vector<SurfaceC>& aoSurfaces);
    static void StoreSurfaces(CPI::ConfigSetArchiveC& oArchive, const std::vector<SurfaceC>& aoSurfaces);

    PointC m_oStation{1000.0, 2000.0, 100.0};
    double m_dInstrumentHeight = 1.5;
    double m_dCircleOrientation = 0.0;
    PointC m_oPole{1010.0, 2010.0, 100.0}; ///< Where it started from, if it moves.
    PointC m_oPoleBy{0.0, 0.0, 0.0};
    double m_dPoleSpeed = 0.0;
    double m_dPoleSetOff = 0.0;
    std::optional<ReadingC> m_oPointing; ///< Empty while the telescope follows the pole.
    /// The reflector height of the last distance: correcting it afterwards must not move the telescope.
    std::optional<double> m_oAimedHeight;
    bool m_bReadingTyped = false;
    bool m_bFace2 = false;
    StringC m_strAimed{POLE}; ///< What the telescope follows while `m_oPointing` is empty.
    std::vector<TargetC> m_aoPrisms;
    std::map<std::pair<StringC, int>, ReadingC> m_aoOffsets; ///< By lower-case prism name and face.
    std::uint64_t m_uNoiseSeed = 0;
    std::uint64_t m_uNoiseDraw = 0;
    double m_dAngleSigma = 0.0;
    double m_dDistanceSigma = 0.0;
    ReadingC m_oNoise{0.0, 0.0, 0.0}; ///< The sample that the current reading carries.
    std::vector<SurfaceC> m_aoSurfaces;
    std::vector<StateC> m_aoStates;           ///< Those that `PushState` remembered, the last at the back.
    std::shared_ptr<const StateC> m_oNextRun; ///< What `Store` keeps instead of the site as it is now.
    FaultT m_eFault = FT_None;
    int m_nDistancesToFail = 0;
    bool m_bPoleBlocked = false;
    bool m_bLocked = false;
    ReadingC m_oLockReading;  ///< Where the locked prism was at the last check, in face 1.
    double m_dLockTime = 0.0; ///< When that was, in days.
    InclinationC m_oInclination;
    OBS::SubjectC m_oSubject;
};

} // namespace SDI
