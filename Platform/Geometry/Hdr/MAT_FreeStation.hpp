#pragma once

#include <span>
#include <vector>

namespace MAT {

/// A known point and what the total station measured to it: the circle reading Hz, the zenith angle V and the slope
/// distance, in radians and metres.
struct FreeStationObservationC {
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHz = 0.0;
    double dV = 0.0;
    double dSlopeDistance = 0.0;
};

enum FreeStationStatusT {
    FS_TooFewPoints = 1, ///< fewer than three points, or a value that is not finite
    FS_Singular = 2,     ///< the points give no station: they coincide, or lie on the station or in one line through it
    FS_NotConverged = 3,
    FS_Ok = 7,
};

/// How a point fits the station: its position from the station and the measurement less its known position, and the
/// measured horizontal distance less the computed one, in metres.
struct FreeStationResidualC {
    double dEast = 0.0;
    double dNorth = 0.0;
    double dDistance = 0.0;
    /// Of all the distances' residuals, this one is the largest against the standard deviation that the points'
    /// accuracy gives it, and more than three times that. At most one point is flagged in a computation.
    bool bDistanceOutlier = false;
};

/// The station in plan and its orientation, bearing = Hz + orientation; the variances in m² and rad².
struct FreeStationResultC {
    FreeStationStatusT eStatus = FS_TooFewPoints;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dOrientation = 0.0;
    double dVarianceEast = 0.0;
    double dVarianceNorth = 0.0;
    double dVarianceOrientation = 0.0;
    /// The standard deviation of unit weight after the adjustment; 1 when the points fit as well as they were expected
    /// to.
    double dSigma0 = 0.0;
    std::vector<FreeStationResidualC> aResiduals;
};

/// A resection in plan by least squares, from the directions and horizontal distances to three or more known points.
/// Each point's position is taken to have the standard deviation given (metres, in both axes); directions and distances
/// are weighted by it. The variances are those of the adjustment, scaled by its sigma0 where the points fit worse than
/// that accuracy: never smaller than the accuracy promises.
FreeStationResultC ComputeFreeStation(std::span<const FreeStationObservationC> aObservations, double dPointAccuracy);

} // namespace MAT
