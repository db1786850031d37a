/*
 * A layer hands its objects to a visitor, and drawing, labelling and measuring its extent are all
 * built on that visit. Draw brackets the visit between the painter's BeginLayer and EndLayer, and
 * offers a label for an object only if the painter returned places for it. The painter keeps those
 * labels for later.
 */
#include "Map/QAF_MapLayer.hpp"

#include "Map/QAF_MapPainter.hpp"

namespace QAF {

LayerC::LayerC(int nId, KindT eKind)
    : m_nId(nId), m_eKind(eKind), m_bSelectable(eKind == LK_Points || eKind == LK_Lines || eKind == LK_Areas)
{
}

LayerC::~LayerC() = default;

void LayerC::VisitAll(const VisitorT& fnVisit)
{
    constexpr double FAR = std::numeric_limits<double>::max();
    Visit({{-FAR, -FAR}, {FAR, FAR}}, fnVisit);
}

GMP::ExtentC LayerC::GetExtent()
{
    GMP::ExtentC oExtent;
    VisitAll([&](const MapObjectC& oObject) {
        if (oObject.poShape)
            oExtent.Add(oObject.poShape->GetExtent());
        else
            oExtent.Add(oObject.oPlace);
    });
    return oExtent;
}

void LayerC::Draw(MapPainterC& oPainter)
{
    // A few selected things are always named; a whole selection of them would bury the map.
    constexpr int FEW = 8;
    // Counts the whole selection, not just the part in view: with 9 selected, none is forced, even
    // if one shows.
    const bool bNameSelected = m_oSelection.GetItemCount() <= FEW;
    oPainter.BeginLayer();
    Visit(oPainter.GetBox(), [&](const MapObjectC& oObject) {
        const std::optional<MapPainterC::LabelPlacesC> oPlace = oPainter.Draw(oObject);
        const bool bMustName = oObject.bSelected && bNameSelected;
        if (oPlace && (bMustName || oPainter.HasRoomForLabels()))
            oPainter.AddLabel(*oPlace, GetLabel(oObject, oPainter.GetSettings()), oObject.bSelected,
                              bMustName || m_bKeepAllLabels);
    });
    oPainter.EndLayer();
}

StringC LayerC::GetLabel(const MapObjectC& oObject, const MapSettingsC&)
{
    return *oObject.pstrName;
}

} // namespace QAF
