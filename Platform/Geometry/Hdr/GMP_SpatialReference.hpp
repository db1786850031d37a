#pragma once

#include "GMP_RefCount.hpp"
#include "GMP_Types.hpp"

#include <memory>

namespace GMP {

/// Ties a grid to geographic coordinates (x longitude, y latitude, in radians). Both calls work in place.
class ProjectionI {
public:
    virtual ~ProjectionI();
    virtual bool ToGrid(CoordC& oPoint) const = 0;
    virtual bool ToGeographic(CoordC& oPoint) const = 0;
};

class SpatialReferenceC;
using SpatialReferencePtrC = RefCountPtrC<const SpatialReferenceC>;

/// Says what a geometry's coordinates mean. Immutable, so that any number of geometries can share one.
class SpatialReferenceC : public RefCountC {
public:
    enum KindE { SRK_Geographic = 2, SRK_Projected = 3 };

    SpatialReferenceC(KindE eKind, bool bLocal, int nDimension, std::shared_ptr<const ProjectionI> spProjection = {});

    /// The reference of every new geometry: the local grid, in three dimensions.
    static SpatialReferencePtrC GetDefault();

    KindE GetKind() const { return m_eKind; }
    bool IsGeographic() const { return m_eKind == SRK_Geographic; }
    bool IsLocal() const { return m_bLocal; }
    int GetDimension() const { return m_nDimension; }
    const std::shared_ptr<const ProjectionI>& GetProjection() const { return m_spProjection; }

    /// Whether coordinates stay as they are on the way to the other. A grid without a projection equals any grid.
    bool HasSameCoordinates(const SpatialReferenceC& oOther) const;
    /// False, with the point unchanged, if a projection is missing or fails.
    bool Convert(CoordC& oPoint, const SpatialReferenceC& oTarget) const;

private:
    KindE m_eKind;
    bool m_bLocal;
    int m_nDimension;
    std::shared_ptr<const ProjectionI> m_spProjection;
};

/// WGS84 longitude (x) and latitude (y) in radians.
class GeographicCoordinateSystemC : public SpatialReferenceC {
public:
    explicit GeographicCoordinateSystemC(int nDimension = 3) : SpatialReferenceC(SRK_Geographic, false, nDimension) {}
};

/// A grid. Without a projection it is local.
class ProjectedCoordinateSystemC : public SpatialReferenceC {
public:
    explicit ProjectedCoordinateSystemC(const std::shared_ptr<const ProjectionI>& spProjection = {}, int nDimension = 3)
        : SpatialReferenceC(SRK_Projected, !spProjection, nDimension, spProjection)
    {
    }
};

class ProjectionHelperC {
public:
    /// A temporary grid for constructions on geographic points: transverse Mercator, true to scale at the middle of
    /// the geographic box. Null if the box is empty or off the globe.
    static SpatialReferencePtrC CreateProjectedCoordinateSystem(const ExtentC& oBox);
};

} // namespace GMP
