#pragma once

#include "CVT_CoordinateSystem.hpp"

#include <memory>

namespace CVT {

/// Latitude and longitude to northing and easting, in place. Heights and kinds are left alone. Throws ErrorC.
class MapProjectionI {
public:
    virtual ~MapProjectionI() = default;
    virtual void Forward(PositionC& oPosition) const = 0;
    virtual void Inverse(PositionC& oPosition) const = 0;
};

std::unique_ptr<MapProjectionI> CreateMapProjection(const ProjectionC& oProjection, const EllipsoidC& oEllipsoid);

} // namespace CVT
