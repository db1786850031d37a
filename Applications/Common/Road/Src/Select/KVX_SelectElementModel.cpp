#include "Select/KVX_SelectElementModel.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"

namespace KVX {
namespace {

constexpr double CUT_LENGTH = 1000.0;
constexpr double CORRIDOR_IF_UNSET = 10000.0;

/// The roles that a list fills, from left to right, and which of them the selected item takes.
struct RolesC {
    std::vector<LineTypeT> aeLines;
    std::size_t iLeading = 0;
};

RolesC GetRoles(ListTypeT eListType)
{
    switch (eListType) {
    case LIST_Slope: return {{LINE_LftSlope, LINE_RgtSlope}};
    case LIST_XSlope: return {{LINE_LftXSlope, LINE_RgtXSlope}};
    case LIST_Crown: return {{LINE_LftCrown, LINE_MidCrown, LINE_RgtCrown}, 1};
    case LIST_2nd: return {{LINE_2nd}};
    default: return {{LINE_Mid}};
    }
}

ListTypeT GetFurtherListType(int nMethodId)
{
    switch (GetMethodKind(nMethodId)) {
    case KIND_Stringline:
    case KIND_XSlope:
    case KIND_Crown: return LIST_2nd;
    case KIND_Slope: return LIST_XSlope;
    case KIND_ManualSlope: return IsIndividualMethod(nMethodId) ? LIST_None : LIST_XSlope;
    default: return LIST_None;
    }
}

ElementIdentityC GetDesignCentreline(const KSN::LayerC& oLayer)
{
    return {oLayer.GetCentrelineId(), SD_RoadJob};
}

std::vector<ListItemC> ListLines(const RoadLayerC& oLayer)
{
    std::vector<ListItemC> aoItems;
    for (int nIndex = 0; const KSN::StringlinePtrC& spLine : oLayer.GetStringlines()) {
        const ElementIdentityC oIdentity(spLine->GetUniqueId(), SD_RoadJob);
        if (spLine->IsInLayerSurface() || oIdentity == GetDesignCentreline(oLayer))
            aoItems.push_back({oIdentity, nIndex, spLine->GetName()});
        ++nIndex;
    }
    return aoItems;
}

std::optional<GMP::LineC> GetNormalAt(const KSN::Project3DResultC* poPlace)
{
    if (!poPlace || poPlace->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return std::nullopt;
    const GMP::Point3DC& oBase = poPlace->GetBasePt();
    return GMP::LineC(oBase, KSN::GetPointAt(oBase, poPlace->GetDirection(KSN::ALN_Horizontal), 0.0, CUT_LENGTH));
}

std::optional<std::size_t> FindInnermost(const ListItemCollectionC& oList)
{
    const std::vector<ListItemC>& aoItems = oList.GetItems();
    const auto fnDistance = [&](std::size_t i) { return aoItems[i].m_oOffset.Abs().GetOr(INFINITY); };
    std::optional<std::size_t> iBest;
    for (std::size_t i = 0; i < aoItems.size(); ++i)
        if (oList.IsSelectable(i) && (!iBest || fnDistance(i) < fnDistance(*iBest)))
            iBest = i;
    return iBest;
}

template <class T>
std::optional<std::size_t> FindItem(const std::vector<ListItemC>& aoItems, T ListItemC::*pField, const T& oValue)
{
    const auto itItem = std::ranges::find(aoItems, oValue, pField);
    return itItem == aoItems.end() ? std::nullopt : std::optional<std::size_t>(itItem - aoItems.begin());
}

std::vector<ListItemC> ListChoosableNodes(const CrossSectionC& oSection, bool bWithHeight,
                                          const ElementIdentityC& oAlways)
{
    return ListNodes(oSection, bWithHeight, [&](const CrossSectionNodeC& oNode) {
        return oNode.IsInLayerSurface() || oNode.GetIdentity().IsEqual(SD_DataJob) || oNode.GetIdentity() == oAlways;
    });
}

} // namespace

std::optional<GMP::LineC> GetCut(const RoadLayerC& oLayer, const ChainageC& oChainage)
{
    // The chainage is that of the line that counts them, the cut square to the design's centreline.
    const RoadStringlinePtrC spCentreline = oLayer.GetChainageLine();
    if (!spCentreline || !oChainage.IsChainageValid())
        return std::nullopt;

    const std::optional<GMP::LineC> oCut =
        GetNormalAt(spCentreline->Evaluate(spCentreline->GetDistance(oChainage)).get());
    const RoadStringlinePtrC spOfDesign = oLayer.GetStringline(GetDesignCentreline(oLayer));
    if (!oCut || !spOfDesign || spOfDesign == spCentreline)
        return oCut;
    return GetNormalAt(spOfDesign->IntersectNearest(*oCut).get()).value_or(*oCut);
}

std::vector<ListItemC> ListNodes(const CrossSectionC& oSection, bool bWithHeight,
                                 const std::function<bool(const CrossSectionNodeC&)>& fnWanted)
{
    const double dCorridor = ValueC(GetWorkingCorridor()).GetOr(CORRIDOR_IF_UNSET);
    std::vector<ListItemC> aoItems;
    for (std::size_t i = 0; i < oSection.GetNodeCount(); ++i) {
        const CrossSectionNodePtrC spNode = GMP::DynamicCast<CrossSectionNodeC>(oSection.GetNode(i));
        if (!IsNodeUsable(spNode.get(), bWithHeight) || spNode->GetOffset().Abs() > dCorridor)
            continue;
        if (fnWanted(*spNode))
            aoItems.push_back({spNode->GetIdentity(), static_cast<int>(i), spNode->GetName(), spNode->GetOffset(),
                               IsNodeUsable(spNode.get(), true) ? spNode->GetHeight() : ValueC()});
    }
    return aoItems;
}

std::optional<std::size_t> ListItemCollectionC::GetIndexForUniqueIdentity(const ElementIdentityC& oIdentity) const
{
    return FindItem(m_aoItems, &ListItemC::m_oIdentity, oIdentity);
}

std::optional<std::size_t> ListItemCollectionC::GetIndexForItemId(int nItemId) const
{
    return FindItem(m_aoItems, &ListItemC::m_nItemId, nItemId);
}

bool ListItemCollectionC::IsSelectable(std::size_t iIndex) const
{
    const RolesC oRoles = GetRoles(m_eListType);
    return iIndex >= oRoles.iLeading && iIndex - oRoles.iLeading + oRoles.aeLines.size() <= m_aoItems.size();
}

SelectElementModelC::SelectElementModelC()
{
    for (const ListTypeT eListType : {GetListTypeForMethod(ActiveMethodId()), GetFurtherListType(ActiveMethodId())})
        if (eListType != LIST_None)
            m_aoCollections.emplace_back(eListType);
}

ListTypeT SelectElementModelC::GetListTypeForMethod(int nMethodId)
{
    switch (GetMethodKind(nMethodId)) {
    case KIND_Stringline:
    case KIND_ManualSlope: return LIST_Line;
    case KIND_Slope: return LIST_Slope;
    case KIND_XSlope: return LIST_XSlope;
    case KIND_Crown: return LIST_Crown;
    default: return LIST_None;
    }
}

const ListItemCollectionC* SelectElementModelC::GetItemCollection(ListTypeT eListType) const
{
    const auto itList = std::ranges::find(m_aoCollections, eListType, &ListItemCollectionC::GetListType);
    return itList == m_aoCollections.end() ? nullptr : &*itList;
}

bool SelectElementModelC::SetActiveListType(ListTypeT eListType)
{
    if (HasListType(eListType))
        m_eActiveListType = eListType;
    return HasListType(eListType);
}

void SelectElementModelC::SetWorkOnCopy(bool bOnCopy)
{
    m_oCopy.reset();
    if (bOnCopy)
        m_oCopy = CopyC{ActiveWizard().GetDefPlotChainage(), ActiveWizard().GetTaskData().m_aoLines};
}

void SelectElementModelC::StoreSelection()
{
    if (!m_oCopy)
        return;
    ObjectWizardModelC& oWizard = ActiveWizard();
    oWizard.SetDefPlotChainage(m_oCopy->oChainage);
    ChooseHingeLine(m_oCopy->aoLines[LINE_LftSlope], m_oCopy->aoLines[LINE_RgtSlope]);
    for (int nLine = 0; nLine < LINE_Count; ++nLine)
        oWizard.SetSelectedLine(m_oCopy->aoLines[nLine], static_cast<LineTypeT>(nLine));
}

const ChainageC& SelectElementModelC::GetChainage() const
{
    return m_oCopy ? m_oCopy->oChainage : ActiveWizard().GetDefPlotChainage();
}

void SelectElementModelC::SetChainage(const ChainageC& oChainage)
{
    if (m_oCopy)
        m_oCopy->oChainage = oChainage;
    else
        ActiveWizard().SetDefPlotChainage(oChainage);
}

ElementIdentityC SelectElementModelC::GetSelectedLineId(LineTypeT eLineType) const
{
    return m_oCopy ? m_oCopy->aoLines.at(eLineType) : ActiveWizard().GetSelectedLineId(eLineType);
}

bool SelectElementModelC::SetSelectedLineId(const ElementIdentityC& oIdentity, LineTypeT eLineType)
{
    if (!m_oCopy)
        return ActiveWizard().SetSelectedLine(oIdentity, eLineType);
    m_oCopy->aoLines.at(eLineType) = oIdentity;
    return true;
}

ElementIdentityC SelectElementModelC::GetSelectedLineIdForListType(ListTypeT eListType) const
{
    const RolesC oRoles = GetRoles(eListType);
    return eListType == LIST_None ? ElementIdentityC() : GetSelectedLineId(oRoles.aeLines[oRoles.iLeading]);
}

void SelectElementModelC::ChooseHingeLine(const ElementIdentityC& oLeft, const ElementIdentityC& oRight) const
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    const ListItemCollectionC* poList = GetItemCollection(LIST_Slope);
    if (!poList ||
        (oLeft == oWizard.GetSelectedLineId(LINE_LftSlope) && oRight == oWizard.GetSelectedLineId(LINE_RgtSlope)))
        return;
    const std::optional<std::size_t> iLeft = poList->GetIndexForUniqueIdentity(oLeft);
    const std::optional<std::size_t> iRight = poList->GetIndexForUniqueIdentity(oRight);
    if (!iLeft || !iRight)
        return;

    const ValueC oLeftOffset = poList->GetItems()[*iLeft].m_oOffset;
    const ValueC oRightOffset = poList->GetItems()[*iRight].m_oOffset;
    if (oLeftOffset.Abs() != oRightOffset.Abs())
        oWizard.SetRefHingeLine(oLeftOffset.Abs() < oRightOffset.Abs() ? RHL_Left : RHL_Right);
    else if (oLeftOffset != 0.0)
        oWizard.SetRefHingeLine(oLeftOffset > 0.0 ? RHL_Left : RHL_Right);
}

bool SelectElementModelC::SelectItemAt(ListTypeT eListType, std::size_t iIndex)
{
    const ListItemCollectionC* poList = GetItemCollection(eListType);
    if (!poList || !poList->IsSelectable(iIndex))
        return false;

    const std::vector<ListItemC>& aoItems = poList->GetItems();
    if (eListType == LIST_Slope && !m_oCopy)
        ChooseHingeLine(aoItems[iIndex].m_oIdentity, aoItems[iIndex + 1].m_oIdentity);
    const RolesC oRoles = GetRoles(eListType);
    for (std::size_t i = iIndex - oRoles.iLeading; const LineTypeT eLine : oRoles.aeLines)
        SetSelectedLineId(aoItems[i++].m_oIdentity, eLine);
    return true;
}

bool SelectElementModelC::SelectItem(ListTypeT eListType)
{
    const ListItemCollectionC* poList = GetItemCollection(eListType);
    const RoadLayerPtrC spLayer = ActiveLayer();
    if (!poList || !spLayer)
        return false;

    for (const std::optional<std::size_t> iIndex :
         {poList->GetIndexForUniqueIdentity(GetSelectedLineIdForListType(eListType)),
          poList->GetIndexForUniqueIdentity(GetDesignCentreline(*spLayer)), FindInnermost(*poList)})
        if (iIndex && SelectItemAt(eListType, *iIndex))
            return true;

    if (eListType != LIST_2nd)
        ClearSelection(eListType);
    return false;
}

void SelectElementModelC::ClearSelection(ListTypeT eListType)
{
    for (const LineTypeT eLine : GetRoles(eListType).aeLines)
        SetSelectedLineId({}, eLine);
}

bool SelectElementModelC::SelectSingleLine(const ElementIdentityC& oLine, bool bUnloadPrevious)
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    if (oLine.IsEqual(SD_DataJob) && !spLayer->GetStringline(oLine))
        spLayer->LoadStringlineFromDataJob(oLine.GetUniqueId());
    if (oLine.IsValid() && !spLayer->GetStringline(oLine))
        return false;

    const LineTypeT eRole = m_eActiveListType == LIST_2nd ? LINE_2nd : LINE_Mid;
    const ElementIdentityC oPrevious = GetSelectedLineId(eRole);
    SetSelectedLineId(oLine, eRole);
    const bool bNeeded = oPrevious == GetSelectedLineId(LINE_Mid) || oPrevious == GetSelectedLineId(LINE_2nd) ||
                         oPrevious == spLayer->GetCentrelineId();
    if (bUnloadPrevious && !bNeeded)
        spLayer->RemoveStringlineAdditional(oPrevious);
    if (oLine.IsEqual(SD_DataJob) || oPrevious.IsEqual(SD_DataJob))
        CreateItemsAtChainage(false);
    return true;
}

bool SelectElementModelC::IsMissingAtChainage(bool bWithHeight) const
{
    const ListItemCollectionC* poList = GetItemCollection(m_eActiveListType);
    if (!poList || m_eActiveListType == LIST_2nd || IsIndividualMethodActive() || !GetChainage().IsChainageValid())
        return false;
    const auto iItem = poList->GetIndexForUniqueIdentity(GetSelectedLineIdForListType(m_eActiveListType));
    return !iItem ||
           !(bWithHeight ? poList->GetItems()[*iItem].m_oHeight : poList->GetItems()[*iItem].m_oOffset).IsValid();
}

void SelectElementModelC::CreateLineItems(ListTypeT eListType)
{
    const auto itList = std::ranges::find(m_aoCollections, eListType, &ListItemCollectionC::GetListType);
    if (itList == m_aoCollections.end())
        return;
    std::vector<ListItemC>& aoItems = itList->GetItems();
    aoItems.clear();
    const RoadLayerPtrC spLayer = ActiveLayer();
    if (!spLayer)
        return;

    const CrossSectionPtrC spSection = ActiveWizard().GetSelectedCrossSection();
    if (eListType != LIST_Line && eListType != LIST_2nd) {
        if (spSection)
            aoItems = ListChoosableNodes(*spSection, !IsSingleLineMethod(ActiveMethodId()), {});
        return;
    }

    const bool bFromSection = eListType == LIST_Line && spSection && GetChainage().IsChainageValid();
    aoItems = bFromSection ? ListChoosableNodes(*spSection, false, GetDesignCentreline(*spLayer)) : ListLines(*spLayer);
    int nNextId = static_cast<int>(bFromSection ? spSection->GetNodeCount() : spLayer->GetStringlineCount());
    for (const RoadStringlinePtrC& spLine : spLayer->GetStringlinesAdditional())
        if (!itList->GetIndexForUniqueIdentity(spLine->GetIdentity()))
            aoItems.push_back({spLine->GetIdentity(), nNextId++, spLine->GetName()});
}

void SelectElementModelC::CreateItemsAtChainage(bool bApplySelection)
{
    const GUI::BusyGuardC oBusy;
    ObjectWizardModelC& oWizard = ActiveWizard();
    CrossSectionsT& aspSections = oWizard.GetCrossSectionCollection();
    aspSections.clear();
    if (const RoadLayerPtrC spLayer = ActiveLayer())
        if (const std::optional<GMP::LineC> oCut = GetCut(*spLayer, GetChainage()))
            oWizard.ComputeSections(aspSections, *oCut, GetChainage(), ActiveSettings().GetMapFlag());

    for (const ListItemCollectionC& oList : m_aoCollections) {
        CreateLineItems(oList.GetListType());
        if (bApplySelection)
            SelectItem(oList.GetListType());
    }
}

} // namespace KVX
