/*
 * Finds points by box or by id for the maps of a job and remembers the answers while the job stays
 * unchanged. Callers share one MapPointsC per open job through Of. Each look first follows the
 * job's revision, then tries a kept view with the same key, then filters a wider kept view, and
 * reads the job last. While the job is being written nothing new is read and nothing is thrown
 * away, so callers get what was known before. Views are sorted by id, which the search in Find
 * depends on.
 */
#include "Map/QAF_MapPoints.hpp"

#include "Jobs/QAF_WriteToJob.hpp"

#include <algorithm>

namespace QAF {

namespace {

/// With more records in a box than this a drawing reads a spread.
constexpr std::size_t MOST_READ_ONE_BY_ONE = 2000;
/// Views kept of one job: the map's, a tap's, and those just panned from.
constexpr std::size_t VIEWS_KEPT = 6;
/// Jobs whose views outlive their maps.
constexpr std::size_t JOBS_KEPT = 2;

// Weak entries let Of find an object that a map still holds after it has dropped out of the kept
// list, so that two maps of one job do not build separate views.
std::vector<std::weak_ptr<MapPointsC>>& GetInUse()
{
    static auto* const s_poInUse = new std::vector<std::weak_ptr<MapPointsC>>;
    return *s_poInUse;
}

std::list<std::shared_ptr<MapPointsC>>& GetKept()
{
    // Allocated once and not deleted, so no destructor runs for the list or its open jobs while
    // the program shuts down. ForgetAll is what empties it.
    static auto* const s_poKept = new std::list<std::shared_ptr<MapPointsC>>;
    return *s_poKept;
}

ODM::ExtentC ToJobBox(const GMP::ExtentC& oBox)
{
    // The order is minimum east, minimum north, maximum east, maximum north: X is east and Y is
    // north here.
    return {oBox.oMin.dX, oBox.oMin.dY, oBox.oMax.dX, oBox.oMax.dY};
}

bool IsSame(const ODM::PlanGridC& oOne, const ODM::PlanGridC& oOther)
{
    // Compared exactly: a grid shifted by a fraction of a cell would pick other points for its
    // spread, so it must count as a different grid.
    return oOne.dEast == oOther.dEast && oOne.dNorth == oOther.dNorth && oOne.dWidth == oOther.dWidth &&
           oOne.dHeight == oOther.dHeight && oOne.nColumns == oOther.nColumns && oOne.nRows == oOther.nRows;
}

} // namespace

bool IsJobBeingWritten()
{
    return ODM::DbTransactionC::Current() && ODM::DbTransactionC::Current()->IsWriting();
}

bool MapPointsC::KeyC::operator==(const KeyC& oOther) const
{
    const bool bSameBox = oBox.oMin.dX == oOther.oBox.oMin.dX && oBox.oMin.dY == oOther.oBox.oMin.dY &&
                          oBox.oMax.dX == oOther.oBox.oMax.dX && oBox.oMax.dY == oOther.oBox.oMax.dY;
    // Two keys without a grid match on the box alone. IsSame is reached only when both have a
    // grid, so neither optional is dereferenced while empty.
    return bSameBox && oGrid.has_value() == oOther.oGrid.has_value() && (!oGrid || IsSame(*oGrid, *oOther.oGrid));
}

std::shared_ptr<MapPointsC> MapPointsC::Of(const ODM::DbDatabaseC& oJob)
{
    // Closed jobs go first. Dropping the last strong reference here makes the weak entry expire,
    // and the next step then clears that too.
    std::erase_if(GetKept(), [](const auto& spPoints) { return !spPoints->m_oJob.IsOpen(); });
    auto& awpInUse = GetInUse();
    std::erase_if(awpInUse, [](const auto& wpPoints) { return wpPoints.expired(); });
    std::shared_ptr<MapPointsC> spFound;
    for (const auto& wpPoints : awpInUse) {
        if (auto spPoints = wpPoints.lock(); spPoints && spPoints->m_oJob == oJob)
            spFound = spPoints;
    }
    if (!spFound) {
        spFound = std::make_shared<MapPointsC>(oJob);
        awpInUse.push_back(spFound);
    }
    auto& aspKept = GetKept();
    // Moves the job to the front, whether it was kept before or not. With two jobs kept, opening
    // A, B and then C lets go of A, but a map that still holds A keeps its views alive.
    aspKept.remove(spFound);
    aspKept.push_front(spFound);
    if (aspKept.size() > JOBS_KEPT)
        aspKept.pop_back();
    return spFound;
}

void MapPointsC::ForgetAll()
{
    // Objects that a map still holds live on and can be found again through the weak list.
    GetKept().clear();
}

MapPointsC::MapPointsC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob)) {}

bool MapPointsC::FollowJob()
{
    if (!m_oJob.IsOpen())
        return false;
    // The revision is not compared during a write, so the views from before it stay in place and
    // can still be shown.
    if (IsJobBeingWritten())
        return true;
    const std::uint64_t ulRevision = m_oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged);
    // On the first call the stored revision is empty and therefore differs, which clears caches
    // that are still empty. Afterwards any change of the points drops views, singles and extent
    // together, and with them the references and pointers handed out earlier.
    if (std::exchange(m_oRevision, ulRevision) != ulRevision) {
        m_aoViews.clear();
        m_oSingles.clear();
        m_oExtent.reset();
    }
    return true;
}

const MapPointsC::ViewC& MapPointsC::Look(const KeyC& oKey)
{
    static const ViewC s_oEmpty;
    if (!FollowJob())
        return s_oEmpty;
    if (const auto itView = std::ranges::find(m_aoViews, oKey, &std::pair<KeyC, ViewC>::first);
        itView != m_aoViews.end()) {
        // Splicing relinks the list node without copying its points, and makes this view the last
        // to be pushed out.
        m_aoViews.splice(m_aoViews.begin(), m_aoViews, itView);
        return m_aoViews.front().second;
    }
    // What is read in the middle of a write would show what may yet be undone.
    if (IsJobBeingWritten())
        return m_aoViews.empty() ? s_oEmpty : m_aoViews.front().second;

    ViewC oView;
    if (TakeFromWider(oKey, oView))
        return Keep(oKey, std::move(oView));
    ReadFromJob(
        [&] {
            const ODM::ExtentC oBox = ToJobBox(oKey.oBox);
            // Without a grid the limit is SIZE_MAX, as a plain read wants all records and has no
            // grid to spread over. With a grid, an empty result means too many records, and the
            // spread below is read instead.
            auto oPoints = ODM::ReadPlacedPoints(m_oJob, oBox, oKey.oGrid ? MOST_READ_ONE_BY_ONE : SIZE_MAX);
            if (oPoints) {
                oView.aoPoints = std::move(*oPoints);
                return;
            }
            ODM::SpreadPointsC oSpread = ODM::ReadSpreadPoints(m_oJob, oBox, *oKey.oGrid);
            oView = {std::move(oSpread.aoPoints), true, oSpread.nInGrid};
        },
        MSG_Silent);
    // Find does a binary search by id in each view, so this order must hold. Views cut from a
    // wider one inherit it, because filtering keeps the order.
    std::ranges::sort(oView.aoPoints, {}, &PointC::nId);
    return Keep(oKey, std::move(oView));
}

bool MapPointsC::TakeFromWider(const KeyC& oKey, ViewC& oView) const
{
    // A spread lacks most of its records and cannot answer for a smaller box, so it is passed
    // over. Both corners inside the wider box mean that the whole box is.
    const auto itWider = std::ranges::find_if(m_aoViews, [&](const auto& oKept) {
        const GMP::ExtentC& oBox = oKept.first.oBox;
        return !oKept.second.bSpread && oBox.Contains(oKey.oBox.oMin.dX, oKey.oBox.oMin.dY) &&
               oBox.Contains(oKey.oBox.oMax.dX, oKey.oBox.oMax.dY);
    });
    if (itWider == m_aoViews.end())
        return false;
    for (const PointC& oPoint : itWider->second.aoPoints) {
        if (oKey.oBox.Contains(oPoint.dEast, oPoint.dNorth))
            oView.aoPoints.push_back(oPoint);
    }
    // A drawing of more than can be told apart needs a spread, which only the job can give.
    return !oKey.oGrid || oView.aoPoints.size() <= MOST_READ_ONE_BY_ONE;
}

const MapPointsC::ViewC& MapPointsC::Keep(const KeyC& oKey, ViewC oView)
{
    // The new view goes in front, and the seventh pushes out the one unused for longest. The
    // reference returned lasts until that happens to this view or the job changes.
    m_aoViews.emplace_front(oKey, std::move(oView));
    if (m_aoViews.size() > VIEWS_KEPT)
        m_aoViews.pop_back();
    return m_aoViews.front().second;
}

const MapPointsC::ViewC& MapPointsC::Read(const GMP::ExtentC& oBox)
{
    return Look({oBox, std::nullopt});
}

const MapPointsC::ViewC& MapPointsC::ReadForDrawing(const GMP::ExtentC& oBox, const ODM::PlanGridC& oGrid)
{
    return Look({oBox, oGrid});
}

const MapPointsC::PointC* MapPointsC::Find(ODM::UniqueIdT nId)
{
    if (!FollowJob())
        return nullptr;
    // Points already in a view cost no read. The pointer returned leads into the cache, so it must
    // not be held across later looks.
    for (const auto& [oKey, oView] : m_aoViews) {
        const auto itPoint = std::ranges::lower_bound(oView.aoPoints, nId, {}, &PointC::nId);
        if (itPoint != oView.aoPoints.end() && itPoint->nId == nId)
            return &*itPoint;
    }
    // The entry is made before the read and stays empty if the record is missing or has no finite
    // place. Asking again for such an id then costs no second read until the job changes.
    auto [itSingle, bNew] = m_oSingles.try_emplace(nId);
    if (bNew && !IsJobBeingWritten()) {
        ReadFromJob(
            [&] {
                const auto oRecord = m_oJob.Find<ODM::PointRefC>(nId);
                if (!oRecord)
                    return;
                const ODM::PointSummaryC oSummary = oRecord.GetSummary();
                if (!IsFinite(oSummary.dEast) || !IsFinite(oSummary.dNorth))
                    return;
                // Its rank comes from the look at its own place.
                const GMP::ExtentC oAt{{oSummary.dEast, oSummary.dNorth}, {oSummary.dEast, oSummary.dNorth}};
                const auto oThere = ODM::ReadPlacedPoints(m_oJob, ToJobBox(oAt));
                const auto itFound =
                    oThere ? std::ranges::find(*oThere, nId, &PointC::nId) : std::vector<PointC>::const_iterator();
                if (oThere && itFound != oThere->end())
                    itSingle->second = *itFound;
            },
            MSG_Silent);
    }
    return itSingle->second ? &*itSingle->second : nullptr;
}

GMP::ExtentC MapPointsC::GetExtent()
{
    if (!FollowJob())
        return {};
    if (!m_oExtent && !IsJobBeingWritten()) {
        // Set to an empty extent before reading, so that a job without placed points is also
        // remembered and not read at each call.
        m_oExtent.emplace();
        ReadFromJob(
            [&] {
                if (const auto oBox = ODM::GetPlacedExtent(m_oJob))
                    *m_oExtent = {{oBox->dMinEast, oBox->dMinNorth}, {oBox->dMaxEast, oBox->dMaxNorth}};
            },
            MSG_Silent);
    }
    return m_oExtent.value_or(GMP::ExtentC());
}

} // namespace QAF
