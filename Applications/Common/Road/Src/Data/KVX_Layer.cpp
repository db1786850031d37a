/*
 * Cuts the stringlines of a road layer to fill a cross section, and manages the layer's centreline
 * and its additional lines from outside the road job. Normally every line is cut again; while the
 * road model is updating with a reduced detail factor, ComputeSection passes to RenewPartOf, which
 * cuts the urgent lines and a rotating share of the others. The place reached in that rotation is
 * kept in m_iCutPriorityIndex between calls.
 */
#include "Data/KVX_Layer.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Data/KVX_RoadLoader.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Active.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

/// A layer of no more lines than this is always cut whole, and a partial update cuts at least as many.
constexpr std::size_t LEAST_CUTS = 20;
constexpr std::size_t WINDOW_NODES = 9;

/// The lines that a partial update cuts every time: the selected ones and those around the pole.
std::set<KSN::UniqueIdT> FindUrgentLines(const CrossSectionC& oSection)
{
    std::set<KSN::UniqueIdT> aulLines;
    for (int n = 0; n < LINE_Count; ++n)
        if (const auto oLine = ActiveWizard().GetSelectedLineId(static_cast<LineTypeT>(n)); oLine.IsEqual(SD_RoadJob))
            aulLines.insert(oLine.GetUniqueId());

    const SetoutModelC* poModel = ActiveSetoutModel();
    const auto iEdge = poModel ? oSection.FindEdge(poModel->GetDouble(MVI_ActHosPntCtl), poModel->GetDouble(MVI_ActHgt))
                               : std::nullopt;
    if (!iEdge)
        return aulLines;
    const auto& aspNodes = oSection.GetNodes();
    const std::size_t iNode = std::ranges::find(aspNodes, oSection.GetEdge(*iEdge)->GetLeftNode()) - aspNodes.begin();
    // The window is centred on the node and pushed back inside the list at either end: with 30
    // nodes, node 2 gives 0 to 8 and node 28 gives 21 to 29. Fewer than nine nodes would make the
    // unsigned subtraction wrap; ComputeSection rules that out by asking for more than LEAST_CUTS.
    const std::size_t iFirst = std::min(iNode - std::min(iNode, WINDOW_NODES / 2), aspNodes.size() - WINDOW_NODES);
    for (std::size_t i = iFirst; i < iFirst + WINDOW_NODES; ++i)
        aulLines.insert(aspNodes[i]->GetUniqueId());
    return aulLines;
}

KSN::NodePtrC CutLine(const KSN::StringlinePtrC& spLine, const GMP::LineC& oCut)
{
    const auto* poLine = dynamic_cast<const RoadStringlineC*>(spLine.get());
    return poLine ? poLine->Cut(oCut) : nullptr;
}

} // namespace

void RoadLayerC::SetCentrelineId(const ElementIdentityC& oIdentity)
{
    if (GetStringline(oIdentity))
        m_oCentrelineId = oIdentity;
    else
        VERIFY(0 == LayerC::GetCentrelineId());
}

// The base class knows its centreline by unique id alone, so a line from another source must clear
// it there and is remembered only by its full identity.
void RoadLayerC::UseAsCentreline(const ElementIdentityC& oIdentity)
{
    if (!GetStringline(oIdentity))
        return;
    m_oCentrelineId = oIdentity;
    if (oIdentity.IsEqual(SD_RoadJob))
        SetCentreline(oIdentity.GetUniqueId());
    else
        ClearCentreline();
}

KSN::StringlinePtrC RoadLayerC::GetLayerCentreline() const
{
    const KSN::StringlinePtrC spOwn = LayerC::GetLayerCentreline();
    return spOwn && !m_oCentrelineId.IsValid() ? spOwn : GetCentreline();
}

RoadStringlinePtrC RoadLayerC::GetStringline(const ElementIdentityC& oIdentity) const
{
    if (oIdentity.IsEqual(SD_RoadJob))
        return GMP::DynamicCast<RoadStringlineC>(FindStringline(oIdentity.GetUniqueId()));
    const auto itLine = std::ranges::find(m_aspAdditional, oIdentity, &RoadStringlineC::GetIdentity);
    return itLine == m_aspAdditional.end() ? nullptr : *itLine;
}

std::vector<RoadStringlinePtrC> RoadLayerC::GetAllStringlines() const
{
    std::vector<RoadStringlinePtrC> aspLines;
    for (const KSN::StringlinePtrC& spLine : GetStringlines())
        if (const auto spRoadLine = GMP::DynamicCast<RoadStringlineC>(spLine))
            aspLines.push_back(spRoadLine);
    aspLines.insert(aspLines.end(), m_aspAdditional.begin(), m_aspAdditional.end());
    return aspLines;
}

// Keeps identities unique in m_aspAdditional, which lets GetStringline take the first match. A
// null line is refused, so a failed search can be passed straight in.
bool RoadLayerC::AddStringlineAdditional(const RoadStringlinePtrC& spLine)
{
    if (!spLine || std::ranges::count(m_aspAdditional, spLine->GetIdentity(), &RoadStringlineC::GetIdentity) > 0)
        return false;
    m_aspAdditional.push_back(spLine);
    return true;
}

bool RoadLayerC::RemoveStringlineAdditional(const ElementIdentityC& oIdentity)
{
    return std::erase_if(m_aspAdditional, [&](const auto& spLine) { return spLine->GetIdentity() == oIdentity; }) > 0;
}

bool RoadLayerC::LoadStringlineFromDataJob(KSN::UniqueIdT ulUniqueId)
{
    const ODM::DbDatabaseC oJob = JobSelectionInfoC::Instance()->GetDataJobDataBase();
    return VERIFY(oJob) && QAF::ReadFromJob([&] {
               return AddStringlineAdditional(ActiveConfig().GetLoader()->FindDataJobStringline(oJob, ulUniqueId));
           });
}

void RoadLayerC::ComputeSection(const GMP::LineC& oCut, const ChainageC& /*oChainage*/, KSN::SectionC& oSection)
{
    if (!oCut.IsValid()) {
        oSection.Clear();
        return;
    }

    const RoadModelC* poRoadModel = ActiveRoadModel();
    const double dShare = poRoadModel && poRoadModel->IsUpdateInProgress() ? poRoadModel->GetDetailFactor() : 1.0;
    // Partial renewal replaces nodes in place and therefore needs one node for each line of the
    // layer. Extra nodes from additional lines make the counts differ and lead to a full cut.
    if (dShare < 1.0 && GetStringlineCount() > LEAST_CUTS && oSection.GetNodeCount() == GetStringlineCount()) {
        RenewPartOf(dynamic_cast<CrossSectionC&>(oSection), oCut, dShare);
    } else {
        oSection.Clear();
        for (const KSN::StringlinePtrC& spLine : GetStringlines())
            oSection.AddNode(CutLine(spLine, oCut));
    }

    // Sorting must come before BuildEdges, which joins neighbours in list order. The additional
    // lines are added last so that they get nodes but no edges.
    oSection.SortByOffset();
    oSection.BuildEdges();
    for (const RoadStringlinePtrC& spLine : m_aspAdditional)
        oSection.AddNode(spLine->Cut(oCut));
}

void RoadLayerC::RenewPartOf(CrossSectionC& oSection, const GMP::LineC& oCut, double dShare)
{
    const std::size_t nLines = GetStringlineCount();
    // With 200 lines and a share of 0.25 the budget is 50; with 40 lines it would be 10 and is
    // raised to 20.
    const std::size_t nBudget = std::max(static_cast<std::size_t>(static_cast<double>(nLines) * dShare), LEAST_CUTS);
    std::set<KSN::UniqueIdT> aulLines = FindUrgentLines(oSection);
    for (std::size_t n = 0; n < nLines && aulLines.size() < nBudget; ++n) {
        // Keeps the index in range when the layer has fewer lines than at the last call. A line
        // that is already urgent uses up a turn but none of the budget.
        m_iCutPriorityIndex %= nLines;
        aulLines.insert(GetStringlineAt(m_iCutPriorityIndex++)->GetUniqueId());
    }

    // Must come first, since unmarking reaches the nodes through edges that are cleared below.
    oSection.ClearSelection();
    oSection.ClearSectionNodes();
    oSection.ClearSectionEdges();
    oSection.ClearEdges();
    // Nodes of lines left out keep their place from an earlier cut until their turn comes.
    for (std::size_t i = 0; i < oSection.GetNodeCount(); ++i)
        if (const KSN::UniqueIdT ulLine = oSection.GetNode(i)->GetUniqueId(); aulLines.contains(ulLine))
            oSection.ReplaceNode(i, CutLine(FindStringline(ulLine), oCut));
}

} // namespace KVX
