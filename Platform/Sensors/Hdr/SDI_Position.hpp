#pragma once

#include "UTL_Undefined.hpp"

#include <array>

namespace SDI {

// The numbers of these enumerations are stored in jobs.

enum SystemKindT { SK_None = 0, SK_Cartesian = 1, SK_Geodetic = 2, SK_Grid = 3, SK_Vertical = 4 };
enum DatumT { DT_Wgs84 = 0, DT_Local = 1 };
/// Keyed and terrain heights count as orthometric.
enum HeightKindT { HK_None = 0, HK_Ellipsoidal = 1, HK_Orthometric = 2 };
/// Which coordinates a position carries.
enum CoordKindT { CK_None = 0, CK_Height = 1, CK_Plan = 2, CK_PlanAndHeight = 3 };

/// How a position came about.
enum SubclassT {
    SC_None = 0,
    SC_Tps = 1,
    SC_GnssCode = 2,
    SC_GnssFloat = 3,
    SC_GnssPhase = 4,
    SC_Level = 5,
    SC_GnssHiddenPoint = 6,
    SC_Cogo = 7,
    SC_HeightOnly = 8,
    SC_PositionOnly = 9,
    SC_PositionAndHeight = 10,
    SC_GnssPhaseBridged = 11
};

/// The precision of a position; all zero when it is not known.
struct QualityC {
    std::array<double, 6> adCovariance{}; ///< XX, XY, XZ, YY, YZ, ZZ in square metres.
    double dRms = 0.0;

    /// The standard deviation in space.
    double Get3D() const;
    bool operator==(const QualityC&) const = default;
};

/// A position in the system it was measured or keyed in. The default has no coordinates.
///
/// A geodetic position keeps its latitude in `dNorth` and its longitude in `dEast`, in radians; a Cartesian one keeps
/// X, Y and Z in `dNorth`, `dEast` and `dHeight`. SDI_Conversion.hpp converts between the systems.
struct PositionC {
    SystemKindT eSystem = SK_None;
    DatumT eDatum = DT_Local;
    HeightKindT eHeightKind = HK_None; ///< What `dHeight` is.
    double dNorth = UNDEFINED;
    double dEast = UNDEFINED;
    double dHeight = UNDEFINED;
    double dOtherHeight = UNDEFINED; ///< The height of the other kind, where both are known.
    SubclassT eSubclass = SC_None;
    QualityC oQuality;

    /// A local grid position with an orthometric height. An undefined value is a missing coordinate.
    static PositionC FromEastNorth(double dEast, double dNorth, double dHeight = UNDEFINED);
    static PositionC FromHeight(double dHeight);
    static PositionC FromGeodetic(double dLatitude, double dLongitude, double dEllipsoidalHeight,
                                  DatumT eDatum = DT_Wgs84);

    /// Follows from the system, the height kind and the values that are defined.
    CoordKindT GetCoordKind() const;
    bool HasPlan() const;
    bool HasHeight() const;
    bool IsEmpty() const { return GetCoordKind() == CK_None; }
    bool IsGrid() const { return eSystem == SK_Grid && eDatum == DT_Local; }

    /// Each is undefined when the position does not have it.
    double GetHeight() const { return HasHeight() ? dHeight : UNDEFINED; }
    double GetOrthometricHeight() const;
    double GetEllipsoidalHeight() const;
    /// Replaces both heights; an undefined value removes them.
    void SetHeight(double dValue, HeightKindT eKind = HK_Orthometric);
    /// Moves the heights that are there.
    void Raise(double dDifference);

    double GetLatitude() const { return dNorth; }
    double GetLongitude() const { return dEast; }
    double GetX() const { return dNorth; }
    double GetY() const { return dEast; }
    double GetZ() const { return dHeight; }

    /// The same system and exactly the same coordinates; subclass and quality do not count.
    bool operator==(const PositionC& oOther) const;
};

} // namespace SDI
