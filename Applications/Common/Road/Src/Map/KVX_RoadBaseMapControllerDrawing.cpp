/*
 * Draws the cross section and the profile into the graphics layer and keeps the moving symbols in
 * the track layer. Each drawing of a view clears the graphics layer and builds it anew, while
 * track objects are replaced or removed singly by their id. In the cross section the other layers
 * come first with their edges alone, and the current layer follows with edges and nodes.
 */
#include "GMP_Polycurve.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "Map/KVX_RoadBaseMapController.hpp"

namespace KVX {

namespace {

constexpr GUI::ColourC COLOUR_OTHER_LAYER = GUI::COLOUR_GREEN;
constexpr int WIDTH_NORMAL = 2;
constexpr int WIDTH_HIGHLIGHTED = 3;

/// A free point has no status at all.
bool IsOnDesignOrFree(const KSN::SectionNodeC& oNode)
{
    const KSN::ExtStatusE eStatus = oNode.GetExtStatus(KSN::ALN_Horizontal);
    // Both statuses must agree. None in plan and none in height is a point on the design, invalid
    // twice is a free point, but a point within the plan alignment and beyond the vertical one
    // fails.
    return eStatus == oNode.GetExtStatus(KSN::ALN_Vertical) &&
           (eStatus == KSN::EXT_None || eStatus == KSN::EXT_Invalid);
}

// The limit holds on both sides and belongs to the corridor: with a corridor of 50, offsets of -50
// and 50 are inside and 50.1 is not.
bool IsInCorridor(const KSN::SectionNodeC& oNode)
{
    return oNode.GetOffset().Abs() <= GetWorkingCorridor();
}

} // namespace

void RoadBaseMapControllerC::DrawCurve(const QAF::MapGeometryC& oCurve, int nWidth, GUI::ColourC oColour)
{
    GetGraphicsLayer().AddCurve(0, QAF::MC_Fix, oCurve, {.oColour = oColour, .nWidth = nWidth});
}

void RoadBaseMapControllerC::DrawProfileView()
{
    // Cleared before any test, so that a missing line or alignment leaves an empty view and not
    // the previous drawing.
    GetGraphicsLayer().Clear();
    const RoadLayerPtrC spLayer = GetLayer();
    const RoadStringlinePtrC spLine = spLayer ? spLayer->GetStringline(GetStringlineIdentity()) : nullptr;
    if (!spLine || !spLine->HasVerticalAlignment())
        return;
    for (const KSN::ElementC& oElement : spLine->GetElements(KSN::ALN_Vertical))
        if (oElement.spSegment)
            DrawCurve(oElement.spSegment, WIDTH_HIGHLIGHTED, GUI::COLOUR_SELECTED);
}

void RoadBaseMapControllerC::DrawCrossSectionView()
{
    GetGraphicsLayer().Clear();
    const CrossSectionPtrC spCurrent = GetCurrentCrossSection();
    if (!spCurrent)
        return;
    // The collection can be dereferenced here because GetCurrentCrossSection gives null without
    // one. Single entries may still be null.
    for (const CrossSectionPtrC& spSection : *m_paspSections)
        if (spSection && spSection != spCurrent)
            DrawCrossSection(*spSection, false);
    DrawCrossSection(*spCurrent, true);
}

void RoadBaseMapControllerC::DrawCrossSection(const CrossSectionC& oSection, bool bCurrent)
{
    for (const KSN::EdgePtrC& spEdge : oSection.GetEdges()) {
        const auto* poEdge = dynamic_cast<const CrossSectionEdgeC*>(spEdge.get());
        // An edge needs both ends inside the corridor; one that crosses the limit is left out
        // whole, not clipped.
        if (poEdge && IsInCorridor(*poEdge->GetLeftNode()) && IsInCorridor(*poEdge->GetRightNode()))
            DrawCrossSectionEdge(*poEdge, bCurrent ? poEdge->GetDrawColour() : COLOUR_OTHER_LAYER);
    }
    // The section's own edges skip the corridor test and keep their colour even when the section
    // belongs to another layer.
    for (const CrossSectionEdgePtrC& spEdge : oSection.GetSectionEdges())
        DrawCrossSectionEdge(*spEdge, spEdge->GetDrawColour());
    if (!bCurrent)
        return;

    for (const KSN::NodePtrC& spNode : oSection.GetNodes()) {
        const auto* poNode = dynamic_cast<const CrossSectionNodeC*>(spNode.get());
        if (poNode && (m_bShowAllNodes || poNode->IsInLayerSurface() || poNode->IsShown()))
            DrawCrossSectionNode(*poNode);
    }
    for (const CrossSectionNodePtrC& spNode : oSection.GetSectionNodes())
        DrawCrossSectionNode(*spNode);
}

void RoadBaseMapControllerC::DrawCrossSectionNode(const CrossSectionNodeC& oNode)
{
    const DisplayStateT eState = oNode.GetState();
    // This holds for the section's own nodes as well, so a node without a valid height or outside
    // the corridor is not drawn even when all nodes are wanted.
    if (eState == DS_Irregular || !IsOnDesignOrFree(oNode) || !oNode.GetHeight().IsValid() || !IsInCorridor(oNode))
        return;
    QAF::GraphicsLayerC& oGraphics = GetGraphicsLayer();
    if (eState == DS_Focus)
        oGraphics.AddPoint(0, QAF::MC_Fix, oNode.GetPoint(), {RSC::PIC_Pointer, GUI::BAP_BottomCentre},
                           oNode.GetName());
    // Every state left here other than DS_Normal gets the dot, so a focused node has a dot besides
    // the named pointer added above.
    oGraphics.AddPoint(0, QAF::MC_Fix, oNode.GetPoint(), eState == DS_Normal ? RSC::PIC_Ring : RSC::PIC_Dot);
}

void RoadBaseMapControllerC::DrawCrossSectionEdge(const CrossSectionEdgeC& oEdge, GUI::ColourC oColour)
{
    const GMP::SegmentPtrC spCurve = oEdge.CreateCurve();
    if (!spCurve)
        return;
    // Highlighting wins over the colour passed in, so a highlighted edge of another layer does not
    // appear in COLOUR_OTHER_LAYER.
    const bool bHighlighted = oEdge.GetState() == DS_Highlighted;
    DrawCurve(spCurve, bHighlighted ? WIDTH_HIGHLIGHTED : WIDTH_NORMAL, bHighlighted ? GUI::COLOUR_SELECTED : oColour);
    if (oEdge.IsFocused())
        GetGraphicsLayer().AddPoint(0, QAF::MC_Fix, GMP::Point3DC(QAF::MapShapeC(spCurve).GetMiddle()),
                                    {RSC::PIC_Pointer, GUI::BAP_BottomCentre});
}

// A point without a plan position takes the symbol off the map, so callers can hide one by passing
// a point that has no position.
void RoadBaseMapControllerC::SetTrackedPoint(int nId, const GMP::Point3DC& oPoint, RSC::PictureT eSymbol)
{
    if (oPoint.HasPlanPosition())
        GetTrackLayer().SetTrackingObject(nId, oPoint, {eSymbol, GUI::BAP_BottomCentre});
    else
        GetTrackLayer().RemoveTrackingObject(nId);
}

void RoadBaseMapControllerC::UpdateTargetTrackObject(const GMP::Point3DC& oPoint)
{
    SetTrackedPoint(TRACK_Target, oPoint, IsGnssActive() ? RSC::PIC_GnssTarget : RSC::PIC_Reflector);
}

void RoadBaseMapControllerC::UpdateDesignPegTrackObject(const GMP::Point3DC& oPoint)
{
    SetTrackedPoint(TRACK_DefPeg, oPoint, RSC::PIC_Peg);
}

void RoadBaseMapControllerC::UpdateDesignNormalTrackObject(const ChainageC& oChainage)
{
    // Removed before the place is looked up; otherwise the old normal would stay when the new
    // chainage has no place on the centreline.
    GetTrackLayer().RemoveTrackingObject(TRACK_DefLineNormalCL);
    const KSN::ProjectionPtrC spPlace = EvaluateCentreline(oChainage);
    if (!spPlace)
        return;
    const auto fnAt = [&](double dOffset) {
        return KSN::GetPointAt(spPlace->GetBasePt(), spPlace->GetDirection(KSN::ALN_Horizontal), 0.0, dOffset);
    };
    // The corridor width is shared between the two sides: a value of 40 gives a normal from offset
    // -20 to 20.
    const double dHalf = GetWorkingCorridor() / 2.0;
    if (const GMP::LineC oNormal(fnAt(-dHalf), fnAt(dHalf)); oNormal.IsValid())
        GetTrackLayer().SetTrackingObject(TRACK_DefLineNormalCL, oNormal, {},
                                          {.oColour = GUI::COLOUR_GREY, .nWidth = 2});
}

} // namespace KVX
