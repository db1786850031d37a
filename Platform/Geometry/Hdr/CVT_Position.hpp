#pragma once

namespace CVT {

enum SystemKindE : int { SK_None = 0, SK_Cartesian = 1, SK_Ellipsoidal = 2, SK_Grid = 3, SK_Vertical = 4 };
enum DatumKindE : int { DK_Wgs84 = 0, DK_Local = 1, DK_Local2 = 2 };
enum HeightKindE : int { HK_None = 0, HK_Ellipsoidal = 1, HK_Orthometric = 2 };

/// Which coordinates of a position mean something. The values are bits: plan and height make both.
enum DimensionE : int { DIM_None = 0, DIM_Height = 1, DIM_Plan = 2, DIM_Both = 3 };

/// A position in the system it was measured or entered in. Metres and radians.
/// The three coordinates are named after the grid; the other systems read them through the getters below.
struct PositionC {
    double dNorth = 0.0;  ///< also latitude, or X
    double dEast = 0.0;   ///< also longitude, or Y
    double dHeight = 0.0; ///< also Z
    SystemKindE eSystem = SK_None;
    DatumKindE eDatum = DK_Local;
    HeightKindE eHeightKind = HK_None;
    DimensionE eDimension = DIM_None;

    static constexpr PositionC Grid(double dEast, double dNorth)
    {
        return {dNorth, dEast, 0.0, SK_Grid, DK_Local, HK_None, DIM_Plan};
    }
    static constexpr PositionC Grid(double dEast, double dNorth, double dHeight, HeightKindE eKind = HK_Orthometric)
    {
        return {dNorth, dEast, dHeight, SK_Grid, DK_Local, eKind, DIM_Both};
    }
    static constexpr PositionC Geodetic(double dLatitude, double dLongitude, double dHeight,
                                        DatumKindE eDatum = DK_Wgs84)
    {
        return {dLatitude, dLongitude, dHeight, SK_Ellipsoidal, eDatum, HK_Ellipsoidal, DIM_Both};
    }
    static constexpr PositionC Cartesian(double dX, double dY, double dZ, DatumKindE eDatum = DK_Wgs84)
    {
        return {dX, dY, dZ, SK_Cartesian, eDatum, HK_Ellipsoidal, DIM_Both};
    }

    constexpr double GetLatitude() const { return dNorth; }
    constexpr double GetLongitude() const { return dEast; }
    constexpr double GetX() const { return dNorth; }
    constexpr double GetY() const { return dEast; }
    constexpr double GetZ() const { return dHeight; }

    constexpr bool HasPlan() const { return eDimension == DIM_Plan || eDimension == DIM_Both; }
    constexpr bool HasHeight() const { return eDimension == DIM_Height || eDimension == DIM_Both; }
    constexpr bool IsGrid() const { return eSystem == SK_Grid; }

    bool operator==(const PositionC&) const = default;
};

} // namespace CVT
