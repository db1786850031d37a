#pragma once

#include "GMP_TerrainModel.hpp"
#include "ODM_Terrain.hpp"
#include "SDI_Position.hpp"

namespace STO {

/// The terrain model that is staked, read from its job as the pole walks over it. It keeps the triangle last used,
/// which the pole seldom leaves.
class TerrainC {
public:
    /// Under which a failure to read the terrain model is shown.
    static constexpr int MSG_LOAD = 10005016;

    TerrainC() = default;
    explicit TerrainC(ODM::JobTerrainC oSurface) : m_oSurface(std::move(oSurface)) {}

    bool IsLoaded() const { return m_oSurface.IsLoaded(); }

    /// Gives a grid position the terrain's height. Off the terrain it loses its height, and the answer is false.
    bool ComputeDtmHeight(SDI::PositionC& oPoint);

private:
    ODM::JobTerrainC m_oSurface;
    std::optional<GMP::TriangleC> m_oTriangle;
};

} // namespace STO
