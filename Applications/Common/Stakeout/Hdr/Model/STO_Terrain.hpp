#pragma once

#include "GMP_TerrainModel.hpp"
#include "SDI_Position.hpp"

namespace STO {

/// The terrain model that is staked. It keeps the triangle last used, which the pole seldom leaves.
class TerrainC {
public:
    TerrainC() = default;
    explicit TerrainC(GMP::RefCountPtrC<GMP::TerrainModelC> spSurface) : m_spSurface(std::move(spSurface)) {}

    bool IsLoaded() const { return m_spSurface != nullptr; }

    /// Gives a grid position the terrain's height. Off the terrain it loses its height, and the answer is false.
    bool ComputeDtmHeight(SDI::PositionC& oPoint);

private:
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spSurface;
    std::optional<GMP::TriangleC> m_oTriangle;
};

} // namespace STO
