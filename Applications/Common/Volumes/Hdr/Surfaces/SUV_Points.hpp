#pragma once

#include "ODM_Result.hpp"
#include "TRI_Primitives.hpp"

namespace SUV {

enum PointUseT { PU_Surface = 1, PU_Boundary = 2 };

/// A job point as a part of one surface: a copy of the point, and of the result record that ties it to the surface.
struct SuvPointC {
    ODM::ResultRefC oResult;
    PointUseT eUse = PU_Surface;
    double dTimeAdded = 0.0;
    ODM::PointSummaryC oJobPoint;
    /// The links of a boundary point as the job has them; nothing until they have been written.
    std::optional<std::pair<ODM::UniqueIdT, ODM::UniqueIdT>> oPreviousAndNext;

    /// The name of the result record of a use.
    static const char* GetResultName(PointUseT eUse) { return eUse == PU_Surface ? "Surface" : "Boundary"; }
    /// Nothing if the result has lost its point. Throws `ODM::DbErrorC`.
    static std::optional<SuvPointC> Read(const ODM::ResultRefC& oResult);

    ODM::UniqueIdT GetPointUniqueId() const { return oJobPoint.nId; }
    bool CoordsAreValid() const { return HasGridCoords(oJobPoint); }
    bool IsDeletedFromJob() const { return (oJobPoint.nFlags & ODM::PF_Deleted) != 0; }
    TRI::NodeC ToNode() const { return {oJobPoint.dEast, oJobPoint.dNorth, oJobPoint.dHeight}; }

    static bool HasGridCoords(const ODM::PointSummaryC& oPoint);
};

/// The boundary of a surface: a ring of its points, which the job holds as a chain of links between their results.
/// The operations change the order in memory; `Store` then writes the links that differ.
class BoundaryC {
public:
    using PointsT = std::vector<SuvPointC*>;

    const PointsT& GetPoints() const { return m_apoPoints; }
    int GetNoPoints() const { return static_cast<int>(m_apoPoints.size()); }
    /// The ring as it is computed and drawn: without the points that have lost their position.
    PointsT GetUsablePoints() const;

    /// At the end, unless the point to insert after is in the ring.
    void InsertPointAfter(SuvPointC& oPoint, const SuvPointC* poAfter = nullptr);
    void RemovePoint(const SuvPointC& oPoint) { std::erase(m_apoPoints, &oPoint); }
    void Clear() { m_apoPoints.clear(); }
    /// Swaps the point with its neighbour: -1 towards the start, 1 towards the end. False if there is none.
    bool MovePoint(const SuvPointC& oPoint, int nStep);

    /// Puts the points in the order of their stored links. False, with the order unchanged, unless these lead from a
    /// head through every point to an end.
    bool SortVector();
    // Both are false, and change nothing, with fewer than three points. Of equals the earlier in the ring is first.
    bool OrderByTimeAdded();
    bool OrderByNearestNeighbour();

    /// Whether no two sides of the usable ring cross. Sides that touch or overlap do not cross.
    bool IsSimplePolygon() const;

    /// Throws `ODM::DbErrorC`.
    void Store(const ODM::ApplicationRefC& oSurfaceRecord);

private:
    PointsT m_apoPoints;
};

} // namespace SUV
