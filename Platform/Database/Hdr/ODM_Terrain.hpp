#pragma once

#include "ODM_Feature.hpp"

#include <memory>

namespace GMP {
class StoredTerrainC;
class TerrainModelC;
struct TriangleC;
} // namespace GMP

namespace ODM {

/// A feature's terrain model read where it lies in its job, a run of triangles at a time, for surfaces of millions of
/// triangles: what it holds does not grow with the surface. Once the job's features have changed it reads the model
/// anew. It answers as the model that `GetGeometry` loads.
class JobTerrainC {
public:
    JobTerrainC();
    /// Reads the model through once, as loading it does: throws where it is damaged.
    explicit JobTerrainC(const FeatureRefC& oFeature);
    JobTerrainC(JobTerrainC&&) noexcept;
    JobTerrainC& operator=(JobTerrainC&&) noexcept;
    ~JobTerrainC();

    /// False if the feature has no terrain model.
    bool IsLoaded() const;
    /// Under a guard of the job. Throws where the job cannot be read.
    std::optional<GMP::TriangleC> FindTriangle(double dX, double dY);

private:
    void Open();

    FeatureRefC m_oFeature;
    std::uint64_t m_ulRevision = 0;
    std::unique_ptr<GMP::StoredTerrainC> m_poStored;
    /// One that the job has not yet written, or that is not stored as a terrain model.
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spLoaded;
};

} // namespace ODM
