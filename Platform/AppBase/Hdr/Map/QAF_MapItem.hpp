#pragma once

#include "GMP_Geometry.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"

#include <memory>
#include <unordered_map>

namespace QAF {

/// The id of something on a layer: the unique id of a job's record, or the caller's own number.
using MapIdT = std::int64_t;

/// Something that is, or can be, selected on a layer.
class MapItemC {
public:
    virtual ~MapItemC() = default;

    virtual MapIdT GetId() const = 0;
    /// Empty and null once the thing is gone.
    virtual StringC GetName() const = 0;
    virtual GMP::GeometryPtrC GetGeometry() const = 0;
    virtual bool IsSame(const MapItemC& oOther) const { return GetId() == oOther.GetId(); }

    /// Empty unless the item is a point.
    GMP::Point3DC GetPoint() const;
};

using MapItemPtrC = std::shared_ptr<MapItemC>;

class DbPointMapItemC : public MapItemC {
public:
    explicit DbPointMapItemC(ODM::PointRefC oPoint) : m_oPoint(std::move(oPoint)) {}

    const ODM::PointRefC& GetPointRef() const { return m_oPoint; }
    MapIdT GetId() const override { return m_oPoint.GetUniqueId(); }
    StringC GetName() const override;
    GMP::GeometryPtrC GetGeometry() const override;

private:
    ODM::PointRefC m_oPoint;
};

/// A line, an area, a terrain model or a CAD entity.
class DbFeatureMapItemC : public MapItemC {
public:
    explicit DbFeatureMapItemC(ODM::FeatureRefC oFeature) : m_oFeature(std::move(oFeature)) {}

    const ODM::FeatureRefC& GetFeatureRef() const { return m_oFeature; }
    MapIdT GetId() const override { return m_oFeature.GetUniqueId(); }
    StringC GetName() const override;
    GMP::GeometryPtrC GetGeometry() const override;

private:
    ODM::FeatureRefC m_oFeature;
};

/// A selection: items in the order of adding, duplicates allowed. Finding by id takes constant time. Changing it raises
/// no event.
class MapItemCollectionC {
public:
    int GetItemCount() const { return static_cast<int>(m_aspItems.size()); }
    bool IsEmpty() const { return m_aspItems.empty(); }
    auto begin() const { return m_aspItems.begin(); }
    auto end() const { return m_aspItems.end(); }

    /// Null beyond the ends.
    MapItemPtrC GetItem(int nIndex) const;
    /// Null also for an item of another class.
    template <class T>
    std::shared_ptr<T> GetItem(int nIndex = 0) const
    {
        return std::dynamic_pointer_cast<T>(GetItem(nIndex));
    }
    bool HasId(MapIdT lId) const { return m_oById.contains(lId); }

    /// False for null.
    bool AddItem(MapItemPtrC spItem);
    // Each removes one item and gives it, or null if there is none.
    MapItemPtrC RemoveItemByIndex(int nIndex);
    MapItemPtrC RemoveItem(const MapItemC& oLike);
    void Clear();

private:
    std::vector<MapItemPtrC> m_aspItems;
    std::unordered_multimap<MapIdT, MapItemPtrC> m_oById;
};

} // namespace QAF
