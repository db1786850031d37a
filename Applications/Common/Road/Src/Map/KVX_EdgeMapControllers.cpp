/*
 * Lets the user choose an edge of the current cross section on the map, by tapping it or by
 * stepping left and right with F2 and F3. EdgeMapControllerC keeps the choice as a pair of node
 * ids and sets it again in the section whenever the view is updated. One derived map shows slope,
 * distances and heights from the pole to the edge and remembers the edge for the next time. The
 * other picks the edge for a reference shift and restores the former one unless the user confirms.
 */
#include "Map/KVX_EdgeMapControllers.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Setout/KVX_ShiftedLine.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

namespace {

enum : int { ID_EDGE = 1, ID_LEFT, ID_RIGHT };
enum : int { VALUE_Name = 1, VALUE_Across, VALUE_Up };

// Outlives the controller, so the map opens with the edge that was used last.
EdgeIdC s_oRememberedEdge;

// The node ids identify an edge even after the section has been cut anew, when a pointer to the
// old edge would be of no use.
EdgeIdC GetEdgeId(const KSN::SectionEdgeC& oEdge)
{
    return {oEdge.GetLeftNode()->GetUniqueId(), oEdge.GetRightNode()->GetUniqueId()};
}

/// What the vertical shift and the height offset add to the design.
ValueC GetHeightCorrection(const SetoutModelC& oModel)
{
    // The shift counts only while the wizard applies it; a missing shift or offset counts as zero.
    // A shift of 0.10 and an offset of 0.05 give 0.15.
    const double dShift = ActiveWizard().GetShiftVert().m_bApply ? oModel.GetDouble(MVI_DefShfVos).GetOr(0.0) : 0.0;
    return dShift + oModel.GetDouble(MVI_DefVosStkRef).GetOr(0.0);
}

} // namespace

EdgeMapControllerC::EdgeMapControllerC(int nPanel, const EdgeIdC& oEdge, const EdgeIdC& oExcluded)
    : m_oEdge(oEdge), m_oExcluded(oExcluded)
{
    GetMap().SetTitle(GetPanelInfoTitle(nPanel));
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F2, K_KVX_GO_LEFT_TOK, [this] { Select(FindNeighbour(-1)); });
    SetKey(FK_F3, K_KVX_GO_RIGHT_TOK, [this] { Select(FindNeighbour(+1)); });
}

// The edges stay in the order of the section, which is what F2 and F3 step through. Without a
// section the list is empty.
std::vector<EdgeIdC> EdgeMapControllerC::GetOfferedEdges() const
{
    std::vector<EdgeIdC> aoEdges;
    if (const CrossSectionPtrC spSection = GetCurrentCrossSection())
        for (const KSN::EdgePtrC& spEdge : spSection->GetEdges())
            if (GetEdgeId(*spEdge) != m_oExcluded)
                aoEdges.push_back(GetEdgeId(*spEdge));
    return aoEdges;
}

std::optional<EdgeIdC> EdgeMapControllerC::FindNeighbour(int nDirection) const
{
    const std::vector<EdgeIdC> aoEdges = GetOfferedEdges();
    // At the last of three edges, a step to the right gives 2 + 1 = 3, which is outside and
    // returns nothing. The same test covers an empty list.
    const std::ptrdiff_t iNext = std::ranges::find(aoEdges, m_oEdge) - aoEdges.begin() + nDirection;
    return iNext >= 0 && iNext < std::ssize(aoEdges) ? std::optional(aoEdges[iNext]) : std::nullopt;
}

KSN::EdgePtrC EdgeMapControllerC::GetSelectedEdge() const
{
    const CrossSectionPtrC spSection = GetCurrentCrossSection();
    const KSN::EdgePtrC spEdge = spSection ? spSection->GetSelectedEdge() : nullptr;
    // The section may still have another edge selected, or none. Only the edge that matches
    // m_oEdge is returned, so callers must expect null.
    return spEdge && GetEdgeId(*spEdge) == m_oEdge ? spEdge : nullptr;
}

void EdgeMapControllerC::Select(const std::optional<EdgeIdC>& oEdge)
{
    // A tap can hit the excluded edge, as it searches the whole section and not the offered edges.
    if (!oEdge || oEdge == m_oExcluded)
        return;
    m_oEdge = *oEdge;
    UpdatePlotView();
}

void EdgeMapControllerC::UpdatePlotView()
{
    // Each computation cuts the section anew, which ends its selection.
    if (const std::vector<EdgeIdC> aoEdges = GetOfferedEdges(); !aoEdges.empty()) {
        // An edge that the new section lacks is replaced by the first one offered. If nothing is
        // offered, m_oEdge is kept and may be found again in a later section.
        if (std::ranges::count(aoEdges, m_oEdge) == 0)
            m_oEdge = aoEdges.front();
        GetCurrentCrossSection()->SelectEdge(m_oEdge.ulLeft, m_oEdge.ulRight);
    }
    EnableKey(FK_F2, FindNeighbour(-1).has_value());
    EnableKey(FK_F3, FindNeighbour(+1).has_value());
    RoadMapMeasControllerC::UpdatePlotView();
    // Comes last, since the info lines read the edge selected above.
    UpdateInfoCtrls();
}

void EdgeMapControllerC::OnMapEvent(int nEvent, int nValue)
{
    if (const std::optional<GMP::Point3DC> oTap = GetSectionTap(nEvent, nValue))
        if (const KSN::EdgePtrC spEdge = GetCurrentCrossSection()->HitEdge(*oTap))
            Select(GetEdgeId(*spEdge));
}

AdditionalLayerInfoMapControllerC::AdditionalLayerInfoMapControllerC()
    : EdgeMapControllerC(DLG_AdditionalLayerMap, s_oRememberedEdge)
{
    GetMap().RemoveKey(FK_ShiftF4);
}

void AdditionalLayerInfoMapControllerC::CreateInfoCtrls()
{
    auto& oEdge = GetMap().Add<GUI::MultiTextValueCtrlC>(ID_EDGE);
    oEdge.AddItem(VALUE_Across, IC_Slope, P_KVX_MAP_EDGE_SLOPE);
    oEdge.AddItem(VALUE_Up, IC_Distance, P_KVX_MAP_TO_EDGE);
    for (const int nId : {ID_LEFT, ID_RIGHT}) {
        auto& oEnd = GetMap().Add<GUI::MultiTextValueCtrlC>(nId);
        oEnd.AddItem(VALUE_Name, IC_String, nId == ID_LEFT ? P_KVX_DEF_LEFT_LINE : P_KVX_DEF_RIGHT_LINE);
        oEnd.AddItem(VALUE_Across, IC_Distance, P_KVX_MAP_ACROSS);
        oEnd.AddItem(VALUE_Up, IC_Distance, P_KVX_GO_HEIGHT);
    }
}

void AdditionalLayerInfoMapControllerC::UpdateInfoCtrls()
{
    // Without a selected edge the empty node stands in for both ends, so the fields are written
    // anyway and no old values remain.
    const KSN::EdgePtrC spEdge = GetSelectedEdge();
    const KSN::SectionNodeC oNone;
    const KSN::SectionNodeC& oLeft = spEdge ? *spEdge->GetLeftNode() : oNone;
    const KSN::SectionNodeC& oRight = spEdge ? *spEdge->GetRightNode() : oNone;
    const ValueC oOffset = GetSetoutModel().GetDouble(MVI_ActHosPntCtl);
    // Lowering the pole is raising the design.
    const ValueC oHeight = GetSetoutModel().GetDouble(MVI_ActHgt) - GetHeightCorrection(GetSetoutModel());

    const ShiftedLineC oLine(oLeft.GetOffset(), oLeft.GetHeight(), oRight.GetOffset(), oRight.GetHeight(), oOffset,
                             oHeight);
    auto& oStrip = *GetMap().GetCtrl<GUI::MultiTextValueCtrlC>(ID_EDGE);
    oStrip.SetValue(VALUE_Across, ApplySlopeSignConvention(oLine.GetLineAngle(), oOffset, true).GetDbl());
    oStrip.SetValue(VALUE_Up, oLine.GetHeightDifference().GetDbl());

    for (const int nId : {ID_LEFT, ID_RIGHT}) {
        const KSN::SectionNodeC& oNode = nId == ID_LEFT ? oLeft : oRight;
        auto& oEnd = *GetMap().GetCtrl<GUI::MultiTextValueCtrlC>(nId);
        oEnd.SetString(VALUE_Name, oNode.GetName());
        // Only the distance across takes the scale factor; the height difference below does not.
        oEnd.SetValue(VALUE_Across, ApplyScaleFactor(oNode.GetOffset() - oOffset).GetDbl());
        oEnd.SetValue(VALUE_Up, (oNode.GetHeight() - oHeight).GetDbl());
    }
}

void AdditionalLayerInfoMapControllerC::OnLeave(int nExitCode)
{
    EdgeMapControllerC::OnLeave(nExitCode);
    // The edge is remembered however the map is left, also when the user cancels.
    s_oRememberedEdge = GetEdge();
    // The method marks its own lines in the section again.
    RecomputeActiveMethod();
}

RefShiftMapControllerC::RefShiftMapControllerC(const CrossSectionsT& aspSections, const EdgeIdC& oEdge,
                                               const EdgeIdC& oOwnSlope)
    : EdgeMapControllerC(DLG_ReferenceShiftMap, oEdge, oOwnSlope), m_oOriginal(oEdge)
{
    SetCrossSectionCollection(&aspSections);
}

void RefShiftMapControllerC::CreateInfoCtrls()
{
    GetMap().AddOutput(ID_LEFT, IC_String, P_KVX_DEF_LEFT_LINE);
    GetMap().AddOutput(ID_RIGHT, IC_String, P_KVX_DEF_RIGHT_LINE);
}

void RefShiftMapControllerC::UpdateInfoCtrls()
{
    const KSN::EdgePtrC spEdge = GetSelectedEdge();
    GetMap().GetLine(ID_LEFT)->SetString(spEdge ? spEdge->GetLeftNode()->GetName() : StringC());
    GetMap().GetLine(ID_RIGHT)->SetString(spEdge ? spEdge->GetRightNode()->GetName() : StringC());
}

void RefShiftMapControllerC::OnLeave(int nExitCode)
{
    EdgeMapControllerC::OnLeave(nExitCode);
    // Stepping through the edges has already changed the selection in the caller's section. With
    // EC_KEY_CONT it stays as the user's choice; any other exit puts the original edge back.
    if (const CrossSectionPtrC spSection = GetCurrentCrossSection(); spSection && nExitCode != EC_KEY_CONT)
        spSection->SelectEdge(m_oOriginal.ulLeft, m_oOriginal.ulRight);
}

} // namespace KVX
