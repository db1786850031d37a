/*
 * Shows the road's own lines as selected by adding them to the selection for one drawing, then
 * removing them from its end, leaving the user's picks.
 */
#include "Map/KVX_DbLineLayer.hpp"

namespace KVX {

void DbLineLayerC::Draw(QAF::MapPainterC& oPainter)
{
    QAF::MapItemCollectionC& oSelection = GetSelection();
    const int nPicked = oSelection.GetItemCount();
    for (const QAF::MapItemPtrC& spItem : m_oRoadSelection)
        oSelection.AddItem(spItem);
    QAF::DbLineLayerC::Draw(oPainter);
    while (oSelection.GetItemCount() > nPicked)
        oSelection.RemoveItemByIndex(oSelection.GetItemCount() - 1);
}

} // namespace KVX
