#pragma once

#include "Data/KVX_CrossSection.hpp"
#include "Data/KVX_Layer.hpp"
#include "Data/KVX_TaskData.hpp"
#include "GUI_Model.hpp"

namespace KVX {

enum ListTypeT {
    LIST_None,
    LIST_Line,   ///< One line: LINE_Mid.
    LIST_Slope,  ///< An item and the next: LINE_LftSlope and LINE_RgtSlope.
    LIST_XSlope, ///< Likewise LINE_LftXSlope and LINE_RgtXSlope.
    LIST_Crown,  ///< An item, LINE_MidCrown, and both its neighbours.
    LIST_2nd,    ///< One line, whatever the chainage: LINE_2nd.
};

/// A line that can be chosen.
struct ListItemC {
    ElementIdentityC m_oIdentity;
    /// The index of its node in the cross section, or of the line in its layer; those of a list may have gaps.
    int m_nItemId = -1;
    StringC m_strName;
    // Only for a node.
    ValueC m_oOffset{};
    ValueC m_oHeight{};
};

/// The straight along which a layer is cut: square to the centreline of the design, also where the chainage counts
/// along another line. None off the centreline.
std::optional<GMP::LineC> GetCut(const RoadLayerC& oLayer, const ChainageC& oChainage);
/// Those of the wanted nodes that lie on their lines, within the working corridor.
std::vector<ListItemC> ListNodes(const CrossSectionC& oSection, bool bWithHeight,
                                 const std::function<bool(const CrossSectionNodeC&)>& fnWanted);

/// The lines of one list type, from left to right if they come from a cross section.
class ListItemCollectionC {
public:
    explicit ListItemCollectionC(ListTypeT eListType) : m_eListType(eListType) {}

    ListTypeT GetListType() const { return m_eListType; }
    const std::vector<ListItemC>& GetItems() const { return m_aoItems; }
    std::vector<ListItemC>& GetItems() { return m_aoItems; }

    std::optional<std::size_t> GetIndexForUniqueIdentity(const ElementIdentityC& oIdentity) const;
    std::optional<std::size_t> GetIndexForItemId(int nItemId) const;
    /// Whether there is an item with the neighbours that the list type needs.
    bool IsSelectable(std::size_t iIndex) const;

private:
    ListTypeT m_eListType;
    std::vector<ListItemC> m_aoItems;
};

/// The lists from which the lines of the active method are chosen, and the choice. Another method needs a new model.
///
/// Chainage and lines are those of the object wizard model, except while it works on a copy, as it does for a screen
/// that can be left with back.
class SelectElementModelC : public GUI::ModelC {
public:
    SelectElementModelC();

    /// LIST_None for the methods without lines.
    static ListTypeT GetListTypeForMethod(int nMethodId);
    bool HasListType(ListTypeT eListType) const { return GetItemCollection(eListType) != nullptr; }
    /// Null if the method has no such list.
    const ListItemCollectionC* GetItemCollection(ListTypeT eListType) const;
    ListTypeT GetActiveListType() const { return m_eActiveListType; }
    /// False if the method has no such list.
    bool SetActiveListType(ListTypeT eListType);

    /// Switching on takes a fresh copy; switching off drops it.
    void SetWorkOnCopy(bool bOnCopy);
    /// Hands the copy to the object wizard model.
    void StoreSelection();

    const ChainageC& GetChainage() const;
    void SetChainage(const ChainageC& oChainage);
    ElementIdentityC GetSelectedLineId(LineTypeT eLineType) const;
    /// False if the object wizard model refuses a line that its layer does not have.
    bool SetSelectedLineId(const ElementIdentityC& oIdentity, LineTypeT eLineType);
    /// The line that a list shows as selected: the only one, the left one of a pair, the middle of a crown.
    ElementIdentityC GetSelectedLineIdForListType(ListTypeT eListType) const;

    /// Gives an item and its neighbours their roles. Of a new slope, the line nearer to the centreline is the hinge.
    bool SelectItemAt(ListTypeT eListType, std::size_t iIndex);
    /// Keeps the selection if it is listed; else takes the centreline, or what is nearest to it. False, with the roles
    /// emptied, if there is nothing to select; only a second line is then left as it is.
    bool SelectItem(ListTypeT eListType);
    /// Empties the roles of a list.
    void ClearSelection(ListTypeT eListType);
    /// Makes any line of the layer or the data job, or none, that of the active list, which is one of single lines.
    /// The data job's line before it leaves the layer if that is asked for and nothing else needs it.
    bool SelectSingleLine(const ElementIdentityC& oLine, bool bUnloadPrevious);
    /// Whether the active list's line should pass through the cross section, but does not.
    bool IsMissingAtChainage(bool bWithHeight = false) const;

    /// Lists the lines anew, from the cross section as it is. Without one, single lines come from the layer.
    void CreateLineItems(ListTypeT eListType);
    /// Cuts the cross sections at the chainage, and lists the lines of every list anew.
    void CreateItemsAtChainage(bool bApplySelection = true);

private:
    struct CopyC {
        ChainageC oChainage;
        std::array<ElementIdentityC, LINE_Count> aoLines{};
    };

    void ChooseHingeLine(const ElementIdentityC& oLeft, const ElementIdentityC& oRight) const;

    std::vector<ListItemCollectionC> m_aoCollections;
    ListTypeT m_eActiveListType = LIST_None;
    std::optional<CopyC> m_oCopy;
};

} // namespace KVX
