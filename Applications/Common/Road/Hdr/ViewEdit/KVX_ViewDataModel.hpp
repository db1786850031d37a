#pragma once

#include "Select/KVX_SelectElementModel.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {

/// The selected layer cut at one chainage: the lines that cross there within the working corridor, and one of them
/// as selected. The layer must have a centreline.
class ViewDataModelC : public GUI::ModelC {
public:
    /// Starts at the chainage of the data, which it never changes.
    ViewDataModelC(ViewEditDataModelC& oData, KSN::UniqueIdT ulFirstLine);

    const ViewEditDataModelC& GetData() const { return *m_spData; }
    const ChainageC& GetChainage() const { return m_oChainage; }
    /// Cuts the layer there.
    void SetChainage(const ChainageC& oChainage);
    /// By a distance along the centreline, so across chainage equations. False if that would leave the line.
    bool MoveChainage(const ValueC& oDistance);
    /// Cuts the layer, or all if the map shows all, and lists the lines anew. A selected line that is not among them
    /// gives way to the centreline, else to the first.
    void IntersectLayer();

    const CrossSectionsT& GetCrossSectionCollection() const { return m_aspSections; }
    /// Of the selected layer; never null.
    CrossSectionPtrC GetCrossSection() const;
    /// From left to right.
    const std::vector<ListItemC>& GetLines() const { return m_oLines.GetItems(); }
    /// Empty where the centreline has none.
    ValueC GetCentrelineHeight() const;

    /// 0 if no line is listed.
    KSN::UniqueIdT GetSelectedStringline() const { return m_ulSelectedLine; }
    std::optional<std::size_t> GetSelectedIndex() const;
    /// False, with nothing changed, for a line that is not listed.
    bool SetSelectedStringline(KSN::UniqueIdT ulLineId);
    /// Null if no line is listed.
    CrossSectionNodePtrC GetSelectedNode() const;

private:
    UTL::RefPtrC<ViewEditDataModelC> m_spData;
    ChainageC m_oChainage;
    CrossSectionsT m_aspSections;
    ListItemCollectionC m_oLines{LIST_Line};
    KSN::UniqueIdT m_ulSelectedLine;
};

} // namespace KVX
