#pragma once

#include "GMP_Types.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Point.hpp"

#include <memory>
#include <unordered_map>

namespace QAF {

/// A progress screen may be drawn in the middle of a write that can still be undone; layers do not follow that.
bool IsJobBeingWritten();

/// The points of one job in memory, searchable by place, and shared by all layers that show that job. Storing a point
/// costs one read, not a reload.
class MapPointsC {
public:
    struct PointC : ODM::PointSummaryC {
        bool bFirstOfName = false;
    };

    static std::shared_ptr<MapPointsC> Of(const ODM::DbDatabaseC& oJob);
    explicit MapPointsC(ODM::DbDatabaseC oJob);
    ~MapPointsC();

    /// Catches up with the job; reads nothing if that has not changed.
    void FollowJob();

    /// Null if the point is deleted or has no place in the grid.
    const PointC* Find(ODM::UniqueIdT nId) const;
    /// Oldest first.
    std::vector<const PointC*> FindIn(const GMP::ExtentC& oBox) const;
    GMP::ExtentC GetExtent() const;

private:
    struct TreeC;

    void OnJobEvent(int nCode, int nValue);
    void Reload();
    void Reread(ODM::UniqueIdT nId);
    const PointC& Add(ODM::PointSummaryC oPoint);
    void Rank(const std::vector<PointC*>& apoOfName);

    ODM::DbDatabaseC m_oJob;
    std::optional<std::uint64_t> m_oRevision;
    /// The points that have changed since then; 0 stands for any.
    std::vector<ODM::UniqueIdT> m_anChanged;
    std::unordered_map<ODM::UniqueIdT, PointC> m_oPoints;
    std::unordered_map<StringC, std::vector<PointC*>> m_oByName;
    std::unique_ptr<TreeC> m_poTree;
    OBS::ObserverC m_oJobObserver{this, &MapPointsC::OnJobEvent};
};

} // namespace QAF
