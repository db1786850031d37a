/*
 * Cuts the road layers at one chainage and keeps the cross sections, the list of lines and the
 * selected line in step with each other. Setting or moving the chainage ends in IntersectLayer,
 * which rebuilds the sections first, then the lines, then the selection, since each is read from
 * the one before. The layers, the centreline and the first chainage come from the
 * ViewEditDataModelC it is given.
 */
#include "ViewEdit/KVX_ViewDataModel.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"

namespace KVX {

ViewDataModelC::ViewDataModelC(ViewEditDataModelC& oData, KSN::UniqueIdT ulFirstLine)
    : m_spData(&oData), m_ulSelectedLine(ulFirstLine)
{
    SetChainage(oData.GetChainage());
}

void ViewDataModelC::SetChainage(const ChainageC& oChainage)
{
    m_oChainage = oChainage;
    IntersectLayer();
}

bool ViewDataModelC::MoveChainage(const ValueC& oDistance)
{
    const RoadStringlinePtrC spCentreline = m_spData->GetCentreline();
    // The step is added to the distance along the centreline, not to the chainage value. On a
    // centreline 100 long, a step of 10 from distance 95 leads to 105, which is off the design, so
    // the method returns false and the chainage stays as it was.
    const ValueC oTarget = spCentreline->GetDistance(m_oChainage) + oDistance;
    const KSN::ProjectionPtrC spPlace = spCentreline->Evaluate(oTarget);
    if (!spPlace || spPlace->GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_None)
        return false;
    SetChainage(spCentreline->GetChainage(oTarget));
    return true;
}

void ViewDataModelC::IntersectLayer()
{
    const GUI::BusyGuardC oBusy;
    const RoadLayerPtrC spSelected = m_spData->GetSelectedLayer();
    const GMP::LineC oCut = GetCut(*spSelected, m_oChainage).value_or(GMP::LineC());
    m_aspSections.clear();
    for (const RoadLayerPtrC& spLayer : m_spData->GetLayers()) {
        if (spLayer != spSelected && !ActiveSettings().GetMapFlag())
            continue;
        m_aspSections.AddItem(GMP::MakeCounted<CrossSectionC>());
        spLayer->ComputeSection(oCut, m_oChainage, *m_aspSections.back());
    }

    // A tunnel and a track have lines that belong to no surface. A node of no line, such as a vertex of a tunnel's
    // profile, is no line to view.
    m_oLines.GetItems() = ListNodes(*GetCrossSection(), false, [](const CrossSectionNodeC& oNode) {
        return oNode.GetUniqueId() != 0 && (oNode.IsInLayerSurface() || !IsRoadConfigActive());
    });
    // The former line stays selected if the new section still has it; otherwise the centreline is
    // tried, then the first line. An ID of 0 stands for an empty list.
    if (!SetSelectedStringline(m_ulSelectedLine) && !SetSelectedStringline(spSelected->GetCentrelineId().GetUniqueId()))
        m_ulSelectedLine = GetLines().empty() ? 0 : GetLines().front().m_oIdentity.GetUniqueId();
    SetSelectedStringline(m_ulSelectedLine);
}

CrossSectionPtrC ViewDataModelC::GetCrossSection() const
{
    // With the map flag on, the sections run parallel to the layers; with it off, there is one
    // section at index 0. If the third of three layers is selected, the index is thus 2 or 0.
    return m_aspSections[m_aspSections.size() < 2 ? 0 : m_spData->GetSelectedLayerIndex()];
}

ValueC ViewDataModelC::GetCentrelineHeight() const
{
    const CrossSectionNodePtrC spNode = GetCrossSection()->FindNode(m_spData->GetSelectedLayer()->GetCentrelineId());
    return IsNodeUsable(spNode.get(), true) ? spNode->GetHeight() : ValueC();
}

std::optional<std::size_t> ViewDataModelC::GetSelectedIndex() const
{
    return m_oLines.GetIndexForUniqueIdentity({m_ulSelectedLine, SD_RoadJob});
}

bool ViewDataModelC::SetSelectedStringline(KSN::UniqueIdT ulLineId)
{
    if (!m_oLines.GetIndexForUniqueIdentity({ulLineId, SD_RoadJob}))
        return false;
    m_ulSelectedLine = ulLineId;
    GetCrossSection()->SelectNode({ulLineId, SD_RoadJob});
    return true;
}

CrossSectionNodePtrC ViewDataModelC::GetSelectedNode() const
{
    return GetCrossSection()->FindNode({m_ulSelectedLine, SD_RoadJob});
}

} // namespace KVX
