#pragma once

#include <array>
#include <vector>

namespace BEN {

using SpacePointT = std::array<double, 3>;

struct FloorPlaneC {
    SpacePointT adCentre;
    SpacePointT adNormal;
    double dWorst; ///< the largest distance of a point from the plane
};

/// The least-squares plane through the points by one pass of sums about the first point and the eigenvector of the
/// smallest eigenvalue of the 3×3 scatter (cyclic Jacobi), then the distance of every point from it.
FloorPlaneC FitPlaneAndMeasure(const std::vector<SpacePointT>& aadPoints);

} // namespace BEN
