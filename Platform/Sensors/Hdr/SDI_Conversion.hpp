#pragma once

#include "CVT_Converter.hpp"
#include "GMP_Geometry.hpp"
#include "SDI_Position.hpp"

#include <optional>

/// Coordinate conversion of sensor positions. Subclass and quality ride along.
namespace SDI {

CVT::PositionC ToConverterPosition(const PositionC& oPosition);
PositionC FromConverterPosition(const CVT::PositionC& oPosition);

/// Throws `CVT::ErrorC`. Without a converter the active coordinate system is used.
PositionC Convert(const PositionC& oPosition, CVT::TargetE eTarget, const CVT::ConverterC& oConverter = {});

/// The grid position that the surveyor is shown, with an orthometric height where the system gives one. A grid
/// position, a bare height and an empty position come back unchanged. Throws `CVT::ErrorC`.
PositionC ToGrid(const PositionC& oPosition, const CVT::ConverterC& oConverter = {});
/// The same, but nothing where that would throw.
std::optional<PositionC> TryToGrid(const PositionC& oPosition, const CVT::ConverterC& oConverter = {});

/// The grid point of a position, x east and y north; empty when it has no coordinates or cannot be converted.
GMP::Point3DC ToGeoPoint(const PositionC& oPosition);
/// A grid position with an orthometric height or, from a geographic point, one in WGS84.
PositionC FromGeoPoint(const GMP::Point3DC& oPoint);

/// Brings positions into the grid for screens that must go on when that fails. In a job without a grid it can lay
/// a plane of its own through the first GNSS position.
class GridConverterC {
public:
    bool IsSetUp() const { return m_oConverter.IsSetUp(); }
    /// True if this call set the converter up.
    bool SetUp(const PositionC& oFirstPosition) { return m_oConverter.SetUp(ToConverterPosition(oFirstPosition)); }
    /// In place. False, with nothing changed, for a position that is empty or cannot be converted.
    bool Convert(PositionC& oPosition) const;
    /// The orientation flag: the grid's angles run the other way.
    bool IsMirrored() const { return m_oConverter.IsMirrored(); }

private:
    CVT::GridConverterC m_oConverter;
};

} // namespace SDI
