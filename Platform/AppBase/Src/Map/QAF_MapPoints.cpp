#include "Map/QAF_MapPoints.hpp"

#include "Jobs/QAF_WriteToJob.hpp"

#include <boost/geometry/algorithms/comparable_distance.hpp>
#include <boost/geometry/algorithms/covered_by.hpp>
#include <boost/geometry/algorithms/equals.hpp>
#include <boost/geometry/geometries/box.hpp>
#include <boost/geometry/geometries/point.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/geometry/strategies/strategies.hpp>

#include <algorithm>

namespace QAF {

namespace {

namespace BG = boost::geometry;
using PlaceT = BG::model::point<double, 2, BG::cs::cartesian>;
using EntryT = std::pair<PlaceT, const MapPointsC::PointC*>;

/// More single changes than this are not worth following one by one.
constexpr std::size_t MAX_CHANGES = 1000;

EntryT ToEntry(const MapPointsC::PointC& oPoint)
{
    return {{oPoint.dEast, oPoint.dNorth}, &oPoint};
}

bool IsOnMap(const ODM::PointSummaryC& oPoint)
{
    return !(oPoint.nFlags & ODM::PF_Deleted) && IsFinite(oPoint.dEast) && IsFinite(oPoint.dNorth);
}

} // namespace

bool IsJobBeingWritten()
{
    return ODM::DbTransactionC::Current() && ODM::DbTransactionC::Current()->IsWriting();
}

struct MapPointsC::TreeC : BG::index::rtree<EntryT, BG::index::quadratic<16>> {
    using rtree::rtree;
};

std::shared_ptr<MapPointsC> MapPointsC::Of(const ODM::DbDatabaseC& oJob)
{
    static std::vector<std::weak_ptr<MapPointsC>> s_awpInUse;
    std::erase_if(s_awpInUse, [](const auto& wpPoints) { return wpPoints.expired(); });
    for (const auto& wpPoints : s_awpInUse) {
        if (auto spPoints = wpPoints.lock(); spPoints->m_oJob == oJob)
            return spPoints;
    }
    auto spPoints = std::make_shared<MapPointsC>(oJob);
    s_awpInUse.push_back(spPoints);
    return spPoints;
}

MapPointsC::MapPointsC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob)), m_poTree(std::make_unique<TreeC>()) {}

MapPointsC::~MapPointsC() = default;

void MapPointsC::OnJobEvent(int nCode, int nValue)
{
    if (nCode == ODM::DbDatabaseC::EV_PointsChanged && m_anChanged.size() <= MAX_CHANGES)
        m_anChanged.push_back(m_anChanged.size() < MAX_CHANGES ? nValue : 0);
}

void MapPointsC::FollowJob()
{
    if (!m_oJob.IsOpen() || IsJobBeingWritten())
        return;
    const std::uint64_t ulRevision = m_oJob.GetRevision(ODM::DbDatabaseC::EV_PointsChanged);
    if (m_oRevision == ulRevision)
        return;
    const std::vector<ODM::UniqueIdT> anChanged = std::exchange(m_anChanged, {});
    const bool bOneByOne = m_oRevision && !anChanged.empty() && std::ranges::count(anChanged, 0U) == 0;
    m_oRevision = ulRevision;
    m_oJobObserver.MoveTo(m_oJob.GetSubject());
    ReadFromJob(
        [&] {
            if (!bOneByOne)
                return Reload();
            for (const ODM::UniqueIdT nId : anChanged)
                Reread(nId);
        },
        MSG_Silent);
}

void MapPointsC::Reload()
{
    m_poTree->clear();
    m_oByName.clear();
    m_oPoints.clear();
    std::vector<EntryT> aoEntries;
    for (ODM::PointSummaryC& oPoint : ODM::ReadPoints(m_oJob)) {
        if (IsOnMap(oPoint))
            aoEntries.push_back(ToEntry(Add(std::move(oPoint))));
    }
    for (const auto& [strName, apoOfName] : m_oByName)
        Rank(apoOfName);
    m_poTree = std::make_unique<TreeC>(aoEntries);
}

void MapPointsC::Reread(ODM::UniqueIdT nId)
{
    if (const PointC* poOld = Find(nId)) {
        std::vector<PointC*>& apoOfName = m_oByName[poOld->strName.ToLower()];
        std::erase(apoOfName, poOld);
        Rank(apoOfName);
        m_poTree->remove(ToEntry(*poOld));
        m_oPoints.erase(nId);
    }
    const auto oRecord = m_oJob.Find<ODM::PointRefC>(nId);
    if (!oRecord || !IsOnMap(oRecord.GetSummary()))
        return;
    const PointC& oPoint = Add(oRecord.GetSummary());
    Rank(m_oByName[oPoint.strName.ToLower()]);
    m_poTree->insert(ToEntry(oPoint));
}

const MapPointsC::PointC& MapPointsC::Add(ODM::PointSummaryC oPoint)
{
    PointC& oAdded = m_oPoints[oPoint.nId];
    oAdded = {std::move(oPoint)};
    m_oByName[oAdded.strName.ToLower()].push_back(&oAdded);
    return oAdded;
}

void MapPointsC::Rank(const std::vector<PointC*>& apoOfName)
{
    const auto itFirst = std::ranges::max_element(
        apoOfName, {}, [](const PointC* poPoint) { return std::pair(-poPoint->eClass, poPoint->nId); });
    for (PointC* poPoint : apoOfName)
        poPoint->bFirstOfName = poPoint == *itFirst;
}

const MapPointsC::PointC* MapPointsC::Find(ODM::UniqueIdT nId) const
{
    const auto itPoint = m_oPoints.find(nId);
    return itPoint == m_oPoints.end() ? nullptr : &itPoint->second;
}

std::vector<const MapPointsC::PointC*> MapPointsC::FindIn(const GMP::ExtentC& oBox) const
{
    std::vector<EntryT> aoEntries;
    const BG::model::box<PlaceT> oSearched({oBox.oMin.dX, oBox.oMin.dY}, {oBox.oMax.dX, oBox.oMax.dY});
    m_poTree->query(BG::index::intersects(oSearched), std::back_inserter(aoEntries));
    std::vector<const PointC*> apoPoints(aoEntries.size());
    std::ranges::transform(aoEntries, apoPoints.begin(), &EntryT::second);
    std::ranges::sort(apoPoints, {}, &PointC::nId);
    return apoPoints;
}

GMP::ExtentC MapPointsC::GetExtent() const
{
    if (m_poTree->empty())
        return {};
    const auto oBounds = m_poTree->bounds();
    return {{oBounds.min_corner().get<0>(), oBounds.min_corner().get<1>()},
            {oBounds.max_corner().get<0>(), oBounds.max_corner().get<1>()}};
}

} // namespace QAF
