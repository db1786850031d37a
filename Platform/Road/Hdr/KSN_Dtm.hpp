#pragma once

#include "GMP_TerrainModel.hpp"
#include "KSN_Collection.hpp"
#include "KSN_Value.hpp"
#include "UTL_String.hpp"

namespace KSN {

struct DtmResultC {
    ValueC oHeight;
    ValueC oFlowBearing; ///< where water runs, clockwise from north as it is shown and stored; empty on a level face
    ValueC oFlowRatio;   ///< the fall per metre
};

/// A named terrain model of a job.
class DtmC : public GMP::RefCountC {
public:
    DtmC(const StringC& strName, std::uint32_t ulUniqueId, GMP::RefCountPtrC<GMP::TerrainModelC> spModel);

    const StringC& GetName() const { return m_strName; }
    std::uint32_t GetUniqueId() const { return m_ulUniqueId; }
    /// Never null.
    const GMP::RefCountPtrC<GMP::TerrainModelC>& GetModel() const { return m_spModel; }
    std::size_t GetTriangleCount() const { return m_spModel->GetTriangleCount(); }

    /// None off the model.
    std::optional<DtmResultC> GetResult(const GMP::Point3DC& oPosition);
    /// The triangle that the last GetResult found.
    const std::optional<GMP::TriangleC>& GetCurrentTriangle() const { return m_oCurrentTriangle; }

private:
    StringC m_strName;
    std::uint32_t m_ulUniqueId;
    GMP::RefCountPtrC<GMP::TerrainModelC> m_spModel;
    std::optional<GMP::TriangleC> m_oCurrentTriangle;
};

using DtmPtrC = GMP::RefCountPtrC<DtmC>;
using DtmCollectionC = CollectionC<DtmPtrC>;

} // namespace KSN
