#pragma once

#include "Surfaces/SUV_Points.hpp"

#include <unordered_map>

namespace TRI {
struct StatisticsC;
}

namespace SUV {

/// A named set of job points. Its record is read at once, its points when they are first needed.
///
/// Every change is one transaction that also writes the counts, the boundary's links and the mark that the
/// triangulation is out of date. A failure of the job is shown to the surveyor, and leaves the surface as the job has
/// it. Points are named by the unique id of their job point, which unlike a pointer survives that.
class SurfaceC {
public:
    using PointIdT = ODM::UniqueIdT;
    using PointsT = std::vector<std::unique_ptr<SuvPointC>>;

    enum AddResultT { AR_Added = 0, AR_InSurface = 1, AR_Not3D = 2, AR_NotInGrid = 3, AR_JobFailed };

    struct BatchResultC {
        int nAdded = 0;
        int nSkipped = 0;
    };

    /// Throws `ODM::DbErrorC`.
    explicit SurfaceC(ODM::ApplicationRefC oRecord);

    const ODM::ApplicationRefC& GetRecord() const { return m_oRecord; }
    const StringC& GetName() const { return m_oHeader.strName; }
    int GetNoSurfacePoints() const { return m_oHeader.nSurfacePoints; }
    int GetNoBoundaryPoints() const { return m_oHeader.nBoundaryPoints; }
    int GetNoTotalPoints() const { return GetNoSurfacePoints() + GetNoBoundaryPoints(); }
    const StringC& GetLastPointId() const { return m_oHeader.strLastPointId; }
    /// 0 without points.
    double GetLastPointTime() const { return m_oHeader.dLastPointTime; }
    bool IsTriangulationValid() const { return m_oHeader.bTriangulationValid; }
    /// Of the last triangulation.
    int GetNoTriangles() const { return m_oHeader.nTriangles; }

    bool SetName(const StringC& strName);
    /// The code with which points of that use were last measured.
    StringC GetPointCode(PointUseT eUse) const;
    bool SetPointCode(PointUseT eUse, const StringC& strCode);
    /// Writes the key figures of a triangulation, and marks it as valid.
    bool SetTriangulated(const TRI::StatisticsC& oStats);

    /// Reads the points, repairs a broken boundary and drops points that were deleted from the job. A point that has
    /// lost its grid position or its height stays, and is named, so that it can be mended or removed; nothing is
    /// computed from it. On failure the surface has no points in memory, and the surveyor has been told.
    bool LoadPoints();
    bool ArePointsLoaded() const { return m_bPointsLoaded; }
    bool EnsurePointsLoaded() { return m_bPointsLoaded || LoadPoints(); }
    /// Of both uses, in the order of adding.
    const PointsT& GetPoints() const { return m_apoPoints; }
    const BoundaryC& GetBoundary() const { return m_oBoundary; }
    /// Of both uses, those with a grid position and a height: what is computed.
    std::vector<const SuvPointC*> GetUsablePoints() const;
    /// The names of the others, in the order of adding.
    std::vector<StringC> GetUnusablePointNames() const;
    /// Names them to the surveyor, if there are any.
    void ShowUnusablePoints() const;
    const SuvPointC* FindPointByUniqueId(PointIdT nPoint) const { return Find(nPoint); }
    /// Nothing if there are no points, or they cannot be loaded.
    std::optional<double> GetMinElevation();

    /// A boundary point goes after the given one, or else to the end of the ring.
    AddResultT AddPoint(const ODM::PointRefC& oPoint, PointUseT eUse, PointIdT nAfter = 0);
    /// A commit of so many points costs about as much as their writing, and one of fewer costs more than they do.
    static constexpr int POINTS_PER_COMMIT = 5000;

    /// Commits every `POINTS_PER_COMMIT` points; after a failure those committed stay.
    BatchResultC AddSurfacePoints(const std::vector<ODM::PointRefC>& aoPoints);
    /// As one run after the given point, in their order. Surface points among them become boundary points.
    BatchResultC AddBoundaryPoints(const std::vector<ODM::PointRefC>& aoPoints, PointIdT nAfter);

    /// False if the point is not in the surface or has that use.
    bool ChangePointUse(PointIdT nPoint, PointUseT eUse, PointIdT nAfter = 0);
    /// These points become the ring; all others become surface points.
    bool SetBoundary(const std::vector<PointIdT>& anRing);
    bool MakeAllBoundaryPtsSurface() { return SetBoundary({}); }
    // As those of `BoundaryC`.
    bool MoveBoundaryPoint(PointIdT nPoint, int nStep);
    bool OrderByTimeAdded();
    bool OrderByNearestNeighbour();

    // The points stay in the job.
    bool DeletePoint(PointIdT nPoint);
    bool DeleteBoundary();
    bool DeleteAllPoints();

private:
    struct HeaderC {
        StringC strName;
        int nSurfacePoints = 0;
        int nBoundaryPoints = 0;
        StringC strLastPointId;
        double dLastPointTime = 0.0;
        bool bTriangulationValid = false;
        int nTriangles = 0;
    };

    void ReadSurfaceRecord();
    bool ReadPoints();
    void ClearPoints();
    SuvPointC* Find(PointIdT nPoint) const;
    SuvPointC& Append(SuvPointC oPoint);

    /// Runs an edit, which answers false if it found nothing to do.
    bool Change(const std::function<bool()>& fnEdit);
    void StoreHeader();
    // The edits.
    AddResultT Add(const ODM::PointRefC& oPoint, PointUseT eUse, PointIdT nAfter);
    void SetUse(SuvPointC& oPoint, PointUseT eUse);
    bool SwitchUse(PointIdT nPoint, PointUseT eUse, PointIdT nAfter);
    void DeleteWhere(const std::function<bool(const SuvPointC&)>& fnTest);

    ODM::ApplicationRefC m_oRecord;
    HeaderC m_oHeader;
    bool m_bPointsLoaded = false;
    PointsT m_apoPoints;
    std::unordered_map<PointIdT, SuvPointC*> m_oByPointId;
    BoundaryC m_oBoundary;
};

} // namespace SUV
