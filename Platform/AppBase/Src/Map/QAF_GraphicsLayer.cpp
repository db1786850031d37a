/*
 * Keeps map objects that live in memory: a selectable list of elements, and a set of tracked
 * objects that are replaced by id. Both go through Describe(), which drops what lies outside the
 * box and otherwise returns an object pointing into the element's own label and shape. Such an
 * object is therefore good only as long as the element exists and is not changed. In the list, the
 * key of a visited object is its index, which MakeItem() turns back into the element.
 */
#include "Map/QAF_GraphicsLayer.hpp"

#include "QAF_MapTexts.hpp"

#include <algorithm>
#include <unordered_set>

namespace QAF {

GraphicsElementC::GraphicsElementC(int nId, MapCategoryT eCategory, const MapGeometryC& oGeometry,
                                   const StringC& strLabel)
    : m_nId(nId), m_eCategory(eCategory), m_oShape(oGeometry.Get()), m_strLabel(strLabel)
{
}

// A null geometry is refused and the earlier shape stays.
bool GraphicsElementC::SetGeometry(const MapGeometryC& oGeometry)
{
    if (!oGeometry.Get())
        return false;
    m_oShape = MapShapeC(oGeometry.Get());
    return true;
}

std::optional<MapObjectC> GraphicsElementC::Describe(const GMP::ExtentC& oBox)
{
    // A variable element gets a new shape from its geometry on every call, so its extent follows a
    // geometry that was altered in place. Others keep the shape they were given.
    if (m_eCategory == MC_Variable)
        m_oShape = MapShapeC(m_oShape.GetGeometry());
    if (!Overlap(m_oShape.GetExtent(), oBox))
        return std::nullopt;
    return MapObjectC{
        .lKey = m_nId, .pstrName = &m_strLabel, .poShape = &m_oShape, .oSymbol = m_oSymbol, .oCurve = m_oCurve};
}

bool GraphicsMapItemC::IsSame(const MapItemC& oOther) const
{
    const auto* poOther = dynamic_cast<const GraphicsMapItemC*>(&oOther);
    // Compares the element and not its id, since Add() accepts the same id more than once.
    return poOther && poOther->m_spElement == m_spElement;
}

// The pointer returned belongs to the layer. It stays valid while further elements are added,
// because the vector holds shared pointers and not the elements themselves, but not beyond
// Clear().
GraphicsElementC* GraphicsLayerC::Add(int nId, MapCategoryT eCategory, const MapGeometryC& oGeometry,
                                      const StringC& strLabel)
{
    if (!oGeometry.Get())
        return nullptr;
    return m_aspElements.emplace_back(std::make_shared<GraphicsElementC>(nId, eCategory, oGeometry, strLabel)).get();
}

bool GraphicsLayerC::AddPoint(int nId, MapCategoryT eCategory, const MapGeometryC& oPoint,
                              const GUI::BitmapDrawingInfoC& oSymbol, const StringC& strLabel)
{
    GraphicsElementC* poElement = Add(nId, eCategory, oPoint, strLabel);
    if (poElement)
        poElement->SetSymbol(oSymbol);
    return poElement != nullptr;
}

bool GraphicsLayerC::AddCurve(int nId, MapCategoryT eCategory, const MapGeometryC& oCurve,
                              const GUI::CurveDrawingInfoC& oInfo, const StringC& strLabel)
{
    GraphicsElementC* poElement = Add(nId, eCategory, oCurve, strLabel);
    if (poElement)
        poElement->SetDrawingInfo(oInfo);
    return poElement != nullptr;
}

void GraphicsLayerC::Clear()
{
    m_aspElements.clear();
    // Selected items share ownership of their elements, so without this they would stay selected
    // after leaving the layer.
    GetSelection().Clear();
}

GraphicsElementPtrC GraphicsLayerC::GetElement(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetElementCount() ? m_aspElements[nIndex] : nullptr;
}

// Where an id occurs several times, the element added first is found.
GraphicsElementPtrC GraphicsLayerC::FindElement(int nId) const
{
    const auto itElement = std::ranges::find(m_aspElements, nId, &GraphicsElementC::GetId);
    return itElement == m_aspElements.end() ? nullptr : *itElement;
}

void GraphicsLayerC::Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit)
{
    // Gathered once per visit, so that each element needs just one lookup and not a walk through
    // the selection.
    std::unordered_set<const GraphicsElementC*> oSelected;
    for (const MapItemPtrC& spItem : GetSelection()) {
        if (const auto* poItem = dynamic_cast<const GraphicsMapItemC*>(spItem.get()))
            oSelected.insert(poItem->GetElement().get());
    }
    for (int nIndex = 0; nIndex < GetElementCount(); ++nIndex) {
        if (std::optional<MapObjectC> oObject = m_aspElements[nIndex]->Describe(oBox)) {
            // Replaces the id, which need not be unique, by the index: the third element with id
            // 70 gets key 2, and MakeItem(2) finds it again.
            oObject->lKey = nIndex;
            oObject->bSelected = oSelected.contains(m_aspElements[nIndex].get());
            fnVisit(*oObject);
        }
    }
}

MapItemPtrC GraphicsLayerC::MakeItem(MapIdT lKey)
{
    GraphicsElementPtrC spElement = GetElement(static_cast<int>(lKey));
    return spElement ? std::make_shared<GraphicsMapItemC>(std::move(spElement)) : nullptr;
}

bool TrackLayerC::SetTrackingObject(int nId, const MapGeometryC& oGeometry, const GUI::BitmapDrawingInfoC& oSymbol,
                                    const GUI::CurveDrawingInfoC& oStyle)
{
    if (!oGeometry.Get())
        return false;
    const StringC strName = nId == TRACK_Target ? StringC(MapTexts::V_TARGET) : RSC::GetPictureName(oSymbol.ePicture);
    GraphicsElementC oElement(nId, MC_Variable, oGeometry, strName);
    oElement.SetSymbol(oSymbol);
    oElement.SetDrawingInfo(oStyle);
    // An object with the same id is replaced as a whole, so a moving target does not leave its
    // earlier places behind.
    m_oObjects.insert_or_assign(nId, std::move(oElement));
    return true;
}

GMP::GeometryPtrC TrackLayerC::GetTrackingObject(int nId) const
{
    const auto itObject = m_oObjects.find(nId);
    return itObject != m_oObjects.end() ? itObject->second.GetGeometry() : nullptr;
}

// The key remains the id here, which is unique in the map.
void TrackLayerC::Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit)
{
    for (auto& [nId, oTracked] : m_oObjects)
        if (const std::optional<MapObjectC> oObject = oTracked.Describe(oBox))
            fnVisit(*oObject);
}

} // namespace QAF
