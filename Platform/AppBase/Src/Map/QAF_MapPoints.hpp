#pragma once

#include "GMP_Types.hpp"
#include "ODM_Point.hpp"

#include <list>
#include <memory>
#include <unordered_map>

namespace QAF {

/// A progress screen may be drawn in the middle of a write that can still be undone; layers do not follow that.
bool IsJobBeingWritten();

/// What the maps of one job have looked at lately, found through the job's point index and shared by all layers that
/// show that job. Only what is in view is read, and of a crowded view one point of each cell of the canvas. A look
/// costs nothing while the job is unchanged, also after the map has been closed and opened again.
class MapPointsC {
public:
    using PointC = ODM::PlacedPointC;

    /// What one look at a box found.
    struct ViewC {
        std::vector<PointC> aoPoints; ///< oldest first
        /// One point stands for each cell of many: there are more in view than a map can tell apart.
        bool bSpread = false;
        /// Of a spread, how many records lie within the cells.
        std::size_t nInGrid = 0;
    };

    static std::shared_ptr<MapPointsC> Of(const ODM::DbDatabaseC& oJob);
    /// Lets go of what is kept for later openings, as the platform closes its jobs.
    static void ForgetAll();
    explicit MapPointsC(ODM::DbDatabaseC oJob);

    /// Every record with a place in the box, those flagged as deleted among them.
    const ViewC& Read(const GMP::ExtentC& oBox);
    /// The same, or a spread over the grid if the box holds more than a map shows one by one.
    const ViewC& ReadForDrawing(const GMP::ExtentC& oBox, const ODM::PlanGridC& oGrid);
    /// Null if the record is not a point with a place.
    const PointC* Find(ODM::UniqueIdT nId);
    /// Of the points that are not flagged as deleted.
    GMP::ExtentC GetExtent();

private:
    struct KeyC {
        GMP::ExtentC oBox;
        std::optional<ODM::PlanGridC> oGrid;

        bool operator==(const KeyC& oOther) const;
    };

    /// Forgets what it holds once the job has changed; false while the job cannot be read.
    bool FollowJob();
    const ViewC& Look(const KeyC& oKey);
    /// The part of a view kept of a wider box, where that answers the look.
    bool TakeFromWider(const KeyC& oKey, ViewC& oView) const;
    const ViewC& Keep(const KeyC& oKey, ViewC oView);

    ODM::DbDatabaseC m_oJob;
    std::optional<std::uint64_t> m_oRevision;
    /// The latest first.
    std::list<std::pair<KeyC, ViewC>> m_aoViews;
    std::unordered_map<ODM::UniqueIdT, std::optional<PointC>> m_oSingles;
    std::optional<GMP::ExtentC> m_oExtent;
};

} // namespace QAF
