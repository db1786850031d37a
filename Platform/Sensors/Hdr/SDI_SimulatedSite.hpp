#pragma once

#include "OBS_Observer.hpp"
#include "SDI_TpsData.hpp"

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace SDI {

/// The world that the simulated instruments measure: a station, a pole, and surfaces for reflectorless shots.
///
/// Coordinates are those of the measurement job's grid, angles are radians. The pole is always as long as the reflector
/// or antenna height says, and the instrument stands where its set-up says. Only the host and tests use this class.
class SimulatedSiteC {
public:
    /// A fault lasts until another one, or `FT_None`, replaces it.
    enum FaultT {
        FT_None,
        FT_NoPrism,    ///< Distances fail.
        FT_NoFix,      ///< The receiver has no position.
        FT_Conversion, ///< The receiver's positions lie outside every coordinate system.
        FT_NoHeight,   ///< Positions of either sensor come without a height.
        FT_Motor,      ///< The telescope does not turn.
        FT_Slow        ///< A distance or a turn takes ten seconds.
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

    static SimulatedSiteC& Instance();

    /// Back to the start: the station at (1000, 2000, 100), 1.5 high, the pole at (1010, 2010, 100), no fault, and
    /// both instruments as they came.
    void Reset();

    /// Set-up, pole and target heights last from one run to the next, in the settings archive, as a real instrument
    /// keeps them. Without an entry `Load` resets the site.
    void Load();
    bool Store() const;

    /// Moves the total station and sets it up there, correctly oriented. An undefined instrument height is kept.
    void SetStation(double dEast, double dNorth, double dHeight, double dInstrumentHeight = UNDEFINED);
    PointC GetStation() const { return m_oStation; }
    double GetInstrumentHeight() const { return m_dInstrumentHeight; }
    /// Turns the circle so that Hz 0 points along this bearing. The set-up does not learn of it.
    void SetCircleOrientation(double dBearing);

    /// Puts the pole's tip on a point and aims the telescope at its prism.
    void SetPole(double dEast, double dNorth, double dHeight);
    PointC GetPole() const { return m_oPole; }

    /// The total station reads just this until the pole moves or the telescope turns.
    void SetReading(double dHz, double dV, double dSlopeDist);
    /// Points the telescope by hand. A distance to a prism aims it at the pole again.
    void PointTelescope(double dHz, double dV);
    /// Where the telescope points, for drawing the line of sight.
    double GetTelescopeBearing() const;

    /// Adds an endless plane. With none, reflectorless shots hit level ground at the height of the pole's tip.
    void AddSurface(const PointC& oPoint, const PointC& oNormal);
    void ClearSurfaces();

    void SetFault(FaultT eFault);
    /// False for an unknown name.
    bool SetFault(std::string_view strName);
    FaultT GetFault() const { return m_eFault; }

    /// Notifies (0, 0) after every change.
    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    friend class SimulatedTotalStationC;

    struct SurfaceC {
        PointC oPoint;
        PointC oNormal;
    };

    SimulatedSiteC() = default;

    void PlaceInstrument(const SetupDataC& oSetup);
    void AimForDistance(bool bToPrism, double dReflectorHeight);
    ReadingC Read(double dReflectorHeight) const;
    ReadingC ReadPole(double dReflectorHeight) const;
    double CastBeam(double dHz, double dV) const;

    PointC m_oStation{1000.0, 2000.0, 100.0};
    double m_dInstrumentHeight = 1.5;
    double m_dCircleOrientation = 0.0;
    PointC m_oPole{1010.0, 2010.0, 100.0};
    std::optional<ReadingC> m_oPointing; ///< Empty while the telescope follows the pole.
    /// The reflector height of the last distance: correcting it afterwards must not move the telescope.
    std::optional<double> m_oAimedHeight;
    bool m_bReadingTyped = false;
    bool m_bFace2 = false;
    std::vector<SurfaceC> m_aoSurfaces;
    FaultT m_eFault = FT_None;
    OBS::SubjectC m_oSubject;
};

} // namespace SDI
