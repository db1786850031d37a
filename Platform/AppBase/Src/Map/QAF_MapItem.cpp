/*
 * Map items give a name and a geometry for points and features in the job, and a collection holds
 * such items for a selection. The database items keep only a record reference and read the job
 * anew at each call, so an item whose record has gone yields an empty name or a null geometry. The
 * collection keeps its items twice, in a list that gives order and index and in a multimap by id.
 * Adding, removing and clearing must change both together.
 */
#include "Map/QAF_MapItem.hpp"

#include "Jobs/QAF_WriteToJob.hpp"

#include <algorithm>

namespace QAF {

namespace {

/// A selection may outlive its records, which is no error.
template <class ReadT>
auto ReadIfThere(const ODM::DbRefC& oRecord, ReadT fnRead)
{
    // Value-initialised, so this is the answer when the record is not in the database.
    decltype(fnRead()) oValue{};
    ReadFromJob(
        [&] {
            if (oRecord.IsInDB())
                oValue = fnRead();
        },
        MSG_Silent);
    return oValue;
}

} // namespace

GMP::Point3DC MapItemC::GetPoint() const
{
    const auto spPoint = GMP::DynamicCast<GMP::Point3DC>(GetGeometry());
    return spPoint ? *spPoint : GMP::Point3DC();
}

StringC DbPointMapItemC::GetName() const
{
    return ReadIfThere(m_oPoint, [this] { return m_oPoint.IsDeleted() ? StringC() : m_oPoint.GetName(); });
}

GMP::GeometryPtrC DbPointMapItemC::GetGeometry() const
{
    return ReadIfThere(m_oPoint, [this]() -> GMP::GeometryPtrC {
        const ODM::PointSummaryC oPoint = m_oPoint.GetSummary();
        if (oPoint.nFlags & ODM::PF_Deleted)
            return {};
        return GMP::MakeCounted<GMP::Point3DC>(oPoint.dEast, oPoint.dNorth, oPoint.dHeight);
    });
}

StringC DbFeatureMapItemC::GetName() const
{
    return ReadIfThere(m_oFeature, [this] { return m_oFeature.GetName(); });
}

GMP::GeometryPtrC DbFeatureMapItemC::GetGeometry() const
{
    return ReadIfThere(m_oFeature, [this] { return m_oFeature.GetGeometry(); });
}

MapItemPtrC MapItemCollectionC::GetItem(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetItemCount() ? m_aspItems[nIndex] : nullptr;
}

bool MapItemCollectionC::AddItem(MapItemPtrC spItem)
{
    if (!spItem)
        return false;
    // Filed by id first, because the next line moves the pointer away.
    m_oById.emplace(spItem->GetId(), spItem);
    m_aspItems.push_back(std::move(spItem));
    return true;
}

MapItemPtrC MapItemCollectionC::RemoveItemByIndex(int nIndex)
{
    MapItemPtrC spItem = GetItem(nIndex);
    if (!spItem)
        return nullptr;
    m_aspItems.erase(m_aspItems.begin() + nIndex);
    const auto [itFirst, itEnd] = m_oById.equal_range(spItem->GetId());
    // Several items may share an id, so the entry is matched by pointer. The item must still have
    // the id it was added with.
    m_oById.erase(std::find_if(itFirst, itEnd, [&](const auto& oEntry) { return oEntry.second == spItem; }));
    return spItem;
}

MapItemPtrC MapItemCollectionC::RemoveItem(const MapItemC& oLike)
{
    if (!HasId(oLike.GetId()))
        return nullptr;
    const auto itItem =
        std::ranges::find_if(m_aspItems, [&](const MapItemPtrC& spItem) { return spItem->IsSame(oLike); });
    // Without a match the index equals the item count, for which RemoveItemByIndex returns null.
    return RemoveItemByIndex(static_cast<int>(itItem - m_aspItems.begin()));
}

void MapItemCollectionC::Clear()
{
    m_aspItems.clear();
    m_oById.clear();
}

} // namespace QAF
