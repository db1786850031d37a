#pragma once

#include "Map/QAF_MapLayer.hpp"

#include <map>

namespace QAF {

/// The geometry of a fixed element never changes once it is added. That of a variable one may start empty, be replaced
/// and be changed in place.
enum MapCategoryT { MC_Fix = 2, MC_Variable = 4 };

/// A geometry handed to a layer: a counted one is shared, any other is copied.
class MapGeometryC {
public:
    MapGeometryC(const GMP::GeometryC& oGeometry) : m_spGeometry(oGeometry.CloneGeometry()) {}
    template <class T>
    MapGeometryC(const GMP::RefCountPtrC<T>& spGeometry)
        : m_spGeometry(const_cast<std::remove_const_t<T>*>(spGeometry.get()))
    {
    }

    const GMP::GeometryPtrC& Get() const { return m_spGeometry; }

private:
    GMP::GeometryPtrC m_spGeometry;
};

/// A point or a curve of a graphics layer.
class GraphicsElementC {
public:
    GraphicsElementC(int nId, MapCategoryT eCategory, const MapGeometryC& oGeometry, const StringC& strLabel);

    int GetId() const { return m_nId; }
    const GMP::GeometryPtrC& GetGeometry() const { return m_oShape.GetGeometry(); }
    /// False for null.
    bool SetGeometry(const MapGeometryC& oGeometry);
    const StringC& GetLabel() const { return m_strLabel; }
    /// May hold line breaks.
    void SetLabel(const StringC& strLabel) { m_strLabel = strLabel; }

    void SetDrawingInfo(const GUI::CurveDrawingInfoC& oInfo) { m_oCurve = oInfo; }
    void SetSymbol(const GUI::BitmapDrawingInfoC& oSymbol) { m_oSymbol = oSymbol; }

    /// The element as a layer shows it; nothing if it is outside the box.
    std::optional<MapObjectC> Describe(const GMP::ExtentC& oBox);

private:
    int m_nId;
    MapCategoryT m_eCategory;
    MapShapeC m_oShape;
    StringC m_strLabel;
    GUI::CurveDrawingInfoC m_oCurve;
    GUI::BitmapDrawingInfoC m_oSymbol;
};

using GraphicsElementPtrC = std::shared_ptr<GraphicsElementC>;

class GraphicsMapItemC : public MapItemC {
public:
    explicit GraphicsMapItemC(GraphicsElementPtrC spElement) : m_spElement(std::move(spElement)) {}

    const GraphicsElementPtrC& GetElement() const { return m_spElement; }
    MapIdT GetId() const override { return m_spElement->GetId(); }
    StringC GetName() const override { return m_spElement->GetLabel(); }
    GMP::GeometryPtrC GetGeometry() const override { return m_spElement->GetGeometry(); }
    bool IsSame(const MapItemC& oOther) const override;

private:
    GraphicsElementPtrC m_spElement;
};

/// Points and curves of the caller's own, drawn in the order of adding. Ids need not be unique.
///
///     poLayer->AddCurve(0, MC_Fix, GMP::LineC(oFrom, oTo), {.oColour = GUI::COLOUR_RED, .nWidth = 2});
class GraphicsLayerC : public LayerC {
public:
    explicit GraphicsLayerC(int nId) : LayerC(nId, LK_Graphics) {}

    // Both refuse only a null geometry; an empty one draws nothing.
    bool AddPoint(int nId, MapCategoryT eCategory, const MapGeometryC& oPoint, const GUI::BitmapDrawingInfoC& oSymbol,
                  const StringC& strLabel = {});
    bool AddCurve(int nId, MapCategoryT eCategory, const MapGeometryC& oCurve, const GUI::CurveDrawingInfoC& oInfo = {},
                  const StringC& strLabel = {});
    /// Empties the selection too.
    void Clear();

    int GetElementCount() const { return static_cast<int>(m_aspElements.size()); }
    /// By order of adding; null beyond the ends.
    GraphicsElementPtrC GetElement(int nIndex) const;
    /// The first with that id, or null.
    GraphicsElementPtrC FindElement(int nId) const;
    /// Appends the element at that index to the selection.
    bool SelectElement(int nIndex) { return GetSelection().AddItem(MakeItem(nIndex)); }

    void Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit) override;
    MapItemPtrC MakeItem(MapIdT lKey) override;

private:
    GraphicsElementC* Add(int nId, MapCategoryT eCategory, const MapGeometryC& oGeometry, const StringC& strLabel);

    std::vector<GraphicsElementPtrC> m_aspElements;
};

/// The few things that move while the surveyor measures, by id; drawn above all other layers.
class TrackLayerC : public LayerC {
public:
    /// The measured position. The map's centre button goes there.
    static constexpr int TRACK_Target = 0;
    static constexpr GUI::CurveDrawingInfoC DEFAULT_STYLE{.oColour = GUI::COLOUR_ORANGE, .nWidth = 2};

    explicit TrackLayerC(int nId) : LayerC(nId, LK_Track) {}

    /// Adds the object, or replaces it.
    bool SetTrackingObject(int nId, const MapGeometryC& oGeometry, const GUI::BitmapDrawingInfoC& oSymbol = {},
                           const GUI::CurveDrawingInfoC& oStyle = DEFAULT_STYLE);
    /// Tells whether there was such an object.
    bool RemoveTrackingObject(int nId) { return m_oObjects.erase(nId) != 0; }
    /// Null if the object is absent.
    GMP::GeometryPtrC GetTrackingObject(int nId) const;

    void Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit) override;

protected:
    StringC GetLabel(const MapObjectC&, const MapSettingsC&) override { return {}; }

private:
    std::map<int, GraphicsElementC, std::greater<>> m_oObjects;
};

} // namespace QAF
