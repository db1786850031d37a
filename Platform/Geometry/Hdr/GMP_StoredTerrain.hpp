#pragma once

#include "GMP_TerrainModel.hpp"

#include <functional>
#include <list>
#include <memory>
#include <span>
#include <string_view>

namespace GMP {

/// Where the stored form of a terrain model lies (the bytes of `Save`), to be read a piece at a time.
class TerrainStoreI {
public:
    virtual ~TerrainStoreI() = default;

    virtual std::size_t GetSize() const = 0;
    /// Fills the buffer with the bytes from the offset on. Throws where they cannot be read.
    virtual void Read(std::size_t ulOffset, std::span<char> acBuffer) = 0;
    /// Hands over all the bytes in order, in pieces of at most so many. Throws where they cannot be read.
    virtual void Scan(std::size_t ulPiece, const std::function<void(std::string_view)>& fnTake) = 0;
};

/// A terrain model that stays where it is stored, for a surface of millions of triangles. It holds the box of each
/// run of triangles and the runs read last, and so the less, the larger the surface. It answers as the model that
/// the bytes load into.
class StoredTerrainC {
public:
    /// Triangles read at once, and boxed together.
    static constexpr std::size_t RUN = 512;

    /// Reads all the bytes once, as a loading does. Null if they are not a sound terrain model.
    static std::unique_ptr<StoredTerrainC> Open(std::unique_ptr<TerrainStoreI> poStore);

    std::size_t GetTriangleCount() const { return m_ulCount; }
    ExtentC GetExtent() const { return m_oExtent; }
    /// As `TerrainModelC::FindTriangle`. Throws where the store cannot be read.
    std::optional<TriangleC> FindTriangle(double dX, double dY);

private:
    struct RunBoxC;
    class ScanC;

    StoredTerrainC(std::unique_ptr<TerrainStoreI> poStore, std::size_t ulOffset, std::size_t ulCount);
    const std::vector<TriangleC>& GetRun(std::size_t ulRun);

    std::unique_ptr<TerrainStoreI> m_poStore;
    std::size_t m_ulOffset = 0;
    std::size_t m_ulCount = 0;
    ExtentC m_oExtent;
    /// Floats from the model's corner, as the model's own search keeps them: min and max x, then y.
    std::vector<std::array<float, 4>> m_aafRunBoxes;
    /// The latest first.
    std::list<std::pair<std::size_t, std::vector<TriangleC>>> m_aoRuns;
};

} // namespace GMP
