#pragma once

#include "CVT_Error.hpp"
#include "CVT_Position.hpp"

#include <memory>
#include <string>
#include <vector>

namespace CVT {

struct CoordinateSystemC;
class PipelineC;

/// The system of the measurement job, which converters use unless they are given another. At first it is "none".
void SetActiveSystem(const CoordinateSystemC& oSystem);
const CoordinateSystemC& GetActiveSystem();

/// Where geoid and correction files are looked for, before those that come with PROJ.
void SetModelFolders(std::vector<std::string> oFolders);

enum TargetE {
    TG_Wgs84Cartesian = 0,
    TG_Wgs84Geodetic = 1,
    TG_Grid = 2,
    TG_LocalCartesian = 3,
    TG_LocalGeodetic = 4,
};

/// Converts positions between WGS84 and a local system. Cheap to make and to copy.
///
/// A position that is already in the form asked for comes back unchanged, so grid points work without a system, as
/// do the two forms of WGS84. A position without a height stays without. An orthometric height goes through the geoid,
/// or counts as ellipsoidal where there is none. Whatever cannot be converted throws ErrorC.
class ConverterC {
public:
    /// Uses the system that is active at each call.
    ConverterC() = default;
    explicit ConverterC(const CoordinateSystemC& oSystem);

    PositionC Convert(const PositionC& oPosition, TargetE eTarget) const;
    PositionC ToWgs84(const PositionC& oPosition) const { return Convert(oPosition, TG_Wgs84Geodetic); }
    PositionC ToGrid(const PositionC& oPosition) const { return Convert(oPosition, TG_Grid); }

    /// What the surveyor is shown: the grid position, with its height orthometric if the system allows.
    /// A grid position or a bare height comes back unchanged.
    PositionC ToGridWithHeight(const PositionC& oPosition) const;

    /// Changes the kind of the height in place. False, with nothing changed, without a height or without a geoid.
    bool ConvertHeight(PositionC& oPosition, HeightKindE eKind) const;

    const CoordinateSystemC& GetSystem() const;

    /// Whether the system has a grid at all: not so for "none" and WGS84.
    bool HasGrid() const;

    /// Whether the grid is the mirror image of the ground, so that its angles run the other way.
    bool IsMirrored() const;

private:
    const PipelineC& GetPipeline() const;

    std::shared_ptr<const PipelineC> m_poPipeline;
};

/// Brings positions into the grid for screens that must go on when that fails. In a job without a grid it can lay
/// a plane of its own through the first GNSS position, so that WGS84 points can still be staked.
class GridConverterC {
public:
    bool IsSetUp() const { return m_oConverter.HasGrid(); }

    /// True if this call set the converter up: it was not yet, and the position is one in WGS84.
    bool SetUp(const PositionC& oFirstPosition);

    /// ConverterC::ToGridWithHeight in place. False leaves the position as it was.
    bool Convert(PositionC& oPosition) const;

    /// The orientation flag: see ConverterC::IsMirrored.
    bool IsMirrored() const { return m_oConverter.IsMirrored(); }

private:
    ConverterC m_oConverter;
};

} // namespace CVT
