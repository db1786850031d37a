/*
 * Searches ITEM_LABELS for an item id; an unknown id gives an empty-initialised text.
 */
#include "Setout/KVX_SetoutItems.hpp"

#include "KVX_ItemTexts.hpp"

namespace KVX {

UTL::TextC GetItemLabel(int nItemId)
{
    for (const auto& [nId, oLabel] : ITEM_LABELS)
        if (nId == nItemId)
            return oLabel;
    return {};
}

} // namespace KVX
