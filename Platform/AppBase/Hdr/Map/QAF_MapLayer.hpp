#pragma once

#include "Map/QAF_MapItem.hpp"
#include "Map/QAF_MapShape.hpp"
#include "Map/QAF_MapStyle.hpp"

#include <functional>

namespace QAF {

class MapPainterC;
struct MapSettingsC;

/// One thing on a layer, for the length of a visit.
struct MapObjectC {
    MapIdT lKey = 0; ///< What the layer's MakeItem and GetLabel take.
    const StringC* pstrName = nullptr;
    const MapShapeC* poShape = nullptr; ///< Null for a point that has only its place.
    GMP::CoordC oPlace{};
    GUI::BitmapDrawingInfoC oSymbol{};
    GUI::CurveDrawingInfoC oCurve{};
    bool bSelected = false;

    bool IsPoint() const { return !poShape || poShape->IsPoint(); }
    GMP::CoordC GetMiddle() const { return poShape ? poShape->GetMiddle() : oPlace; }
};

/// One sheet of a map. Whatever changes on it shows by itself: there is nothing to redraw.
class LayerC {
public:
    /// The value of a selection event.
    enum KindT { LK_Points = 1, LK_Lines = 2, LK_Areas = 4, LK_Graphics = 8, LK_Track = 16, LK_Cad = 32, LK_Dtm = 64 };
    using VisitorT = std::function<void(const MapObjectC&)>;

    LayerC(int nId, KindT eKind);
    LayerC(const LayerC&) = delete;
    LayerC& operator=(const LayerC&) = delete;
    virtual ~LayerC();

    int GetId() const { return m_nId; }
    KindT GetKind() const { return m_eKind; }

    bool IsVisible() const { return m_bVisible; }
    void SetVisible(bool bVisible) { m_bVisible = bVisible; }
    /// Whether the surveyor can pick on it; at first only on a job's points, lines and areas. A selection made by code
    /// shows either way.
    bool IsSelectable() const { return m_bSelectable; }
    void SetSelectable(bool bSelectable) { m_bSelectable = bSelectable; }
    bool CountsForFit() const { return m_bCountsForFit; }
    void SetCountsForFit(bool bCounts) { m_bCountsForFit = bCounts; }
    /// Labels are drawn even where they collide.
    void SetKeepAllLabels(bool bKeep) { m_bKeepAllLabels = bKeep; }

    MapItemCollectionC& GetSelection() { return m_oSelection; }
    const MapItemCollectionC& GetSelection() const { return m_oSelection; }

    /// May be empty.
    virtual GMP::ExtentC GetExtent();
    /// An override may change the selection for the length of the base's call.
    virtual void Draw(MapPainterC& oPainter);
    /// Calls the visitor for what reaches into the box.
    virtual void Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit) = 0;
    void VisitAll(const VisitorT& fnVisit);
    /// Null where the layer has nothing to select.
    virtual MapItemPtrC MakeItem(MapIdT /*lKey*/) { return {}; }

protected:
    virtual StringC GetLabel(const MapObjectC& oObject, const MapSettingsC& oSettings);

private:
    int m_nId;
    KindT m_eKind;
    bool m_bVisible = true;
    bool m_bSelectable;
    bool m_bCountsForFit = true;
    bool m_bKeepAllLabels = false;
    MapItemCollectionC m_oSelection;
};

} // namespace QAF
