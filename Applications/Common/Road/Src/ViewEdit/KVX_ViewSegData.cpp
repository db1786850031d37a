/*
 * Shows the start or end point of a segment of the selected line, on one page for the horizontal
 * and one for the vertical alignment. The model looks up both elements at the viewed place when it
 * is made. Stepping replaces the element of one alignment only, so the two pages move
 * independently although they share the model. After a step or a switch of ends the dialog
 * refreshes, and GetSegmentEnd works out the place anew from the current element.
 */
#include "ViewEdit/KVX_ViewSegData.hpp"

#include "GUI_Gui.hpp"
#include "KVX_DataTexts.hpp"
#include "ViewEdit/KVX_ViewDataDialogs.hpp"

namespace KVX {
namespace {

int s_nLastPage = 0;

/// Whether that end of a whole transition curve is the one on the straight.
bool IsStraightEnd(KSN::ElementTypeE eType, bool bStart)
{
    return bStart ? eType == KSN::ET_ClothoidIn || eType == KSN::ET_CubicIn || eType == KSN::ET_BlossIn
                  : eType == KSN::ET_ClothoidOut || eType == KSN::ET_CubicOut || eType == KSN::ET_BlossOut;
}

class ViewSegDataDialogC : public ViewDataPlaceDialogC {
public:
    ViewSegDataDialogC(ViewSegDataModelC& oSegments, KSN::AlignmentE eAlignment)
        : m_oSegments(oSegments), m_eAlignment(eAlignment)
    {
        SetModel(&oSegments);
        AddOutput(IC_String, P_KVX_VD_LINE_NAME_TOK).SetString(oSegments.GetStringlineName());
        m_poChainage = &AddOutput(IC_Chainage, P_KVX_VD_CHAINAGE);
        AddPlaceLines();
        SetKey(FK_F2, K_KVX_VD_PREVIOUS_SEGMENT, [this] { OnStepped(m_oSegments.PreviousSegment(m_eAlignment)); });
        SetKey(FK_F3, K_KVX_VD_NEXT_SEGMENT, [this] { OnStepped(m_oSegments.NextSegment(m_eAlignment)); });
        // The label is empty here because UpdateFromModel sets it on each refresh; it names the
        // end that is not shown.
        SetKey(FK_F4, {}, [this] {
            m_bShowStart = !m_bShowStart;
            Refresh();
        });
    }

protected:
    void UpdateFromModel() override
    {
        const SegmentEndC oEnd = m_oSegments.GetSegmentEnd(m_eAlignment, m_bShowStart);
        m_poChainage->SetValue(m_oSegments.GetData().ToShown(oEnd.oChainage));
        ShowPlace(oEnd.oPoint, m_eAlignment, oEnd.oValues);
        SetTitle(m_bShowStart ? T_KVX_VD_SEGMENT_START : T_KVX_VD_SEGMENT_END);
        SetKeyLabel(FK_F4, m_bShowStart ? K_KVX_VD_END_POINT : K_KVX_VD_START_POINT);

        const KSN::ExtStatusE eStatus = m_oSegments.GetExtStatus(m_eAlignment);
        EnableKey(FK_F2, eStatus != KSN::EXT_Invalid && m_oSegments.HasPreviousSegment(m_eAlignment));
        EnableKey(FK_F3, eStatus != KSN::EXT_Invalid && m_oSegments.HasNextSegment(m_eAlignment));
        SetInfoText(eStatus == KSN::EXT_Start ? M_KVX_VD_BEFORE_START
                    : eStatus == KSN::EXT_Gap ? M_KVX_VD_IN_GAP
                    : eStatus == KSN::EXT_End ? M_KVX_VD_BEYOND_END
                                              : UTL::TextC());
    }

private:
    void OnStepped(bool bMoved)
    {
        if (bMoved)
            Refresh();
    }

    ViewSegDataModelC& m_oSegments;
    KSN::AlignmentE m_eAlignment;
    bool m_bShowStart = true;
    GUI::ComboLineCtrlC* m_poChainage;
};

} // namespace

ViewSegDataModelC::ViewSegDataModelC(ViewDataModelC& oView) : m_spView(&oView)
{
    const CrossSectionNodePtrC spNode = oView.GetSelectedNode();
    if (!spNode || !spNode->GetCrossing().GetInfo())
        return;
    m_oLine = *GetData().GetSelectedLayer()->FindStringline(spNode->GetUniqueId());
    m_oLine.SetExtensionsUsed(true);
    // The order matters: the array is indexed by alignment, with the horizontal element first and
    // the vertical one second.
    m_aoElements = {spNode->GetCrossing().GetInfo()->GetElement(KSN::ALN_Horizontal),
                    m_oLine.Evaluate(spNode->GetDistance2D())->GetInfo()->GetElement(KSN::ALN_Vertical)};
}

SegmentEndC ViewSegDataModelC::GetSegmentEnd(KSN::AlignmentE eAlignment, bool bStart) const
{
    const KSN::ElementC& oElement = m_aoElements[eAlignment];
    // The stretch before the alignment has no start, and the one beyond it has no end. With
    // EXT_Start, asking for the start gives an empty result, while the end is where the alignment
    // begins.
    if (oElement.eStatus == KSN::EXT_Invalid || oElement.eStatus == (bStart ? KSN::EXT_Start : KSN::EXT_End))
        return {};

    // At a joint the segment's own values count. A gap has none, and leaves the place to the segment beside it.
    const bool bOnDesign = oElement.eStatus == KSN::EXT_None;
    // Where segments run from 0 to 50 and from 50 to 80, the end of the first and the start of the
    // second are both evaluated at 50; the info passed along tells them apart.
    const KSN::ProjectionPtrC spPlace = m_oLine.Evaluate(
        bStart ? oElement.dStart : oElement.GetEnd(),
        bOnDesign ? GMP::MakeCounted<KSN::Polyline3DInfoI>(m_aoElements[0], m_aoElements[1]) : KSN::InfoPtrC());
    if (!spPlace)
        return {};

    // Both ends of a gap in the plan may have one distance.
    if (const GMP::CoordC& oCorner = bStart ? oElement.oFrom : oElement.oTo; eAlignment == KSN::ALN_Horizontal)
        spPlace->GetPosition().oBasePt.Set(oCorner.dX, oCorner.dY, spPlace->GetBasePt().GetZ());

    // Has to follow the setting of the corner, since ComputeChainage projects the base point when
    // the line is not the centreline.
    SegmentEndC oEnd{ComputeChainage(*spPlace), spPlace->GetBasePt()};
    // Where the vertical alignment does not reach, the point keeps its plan position but has no
    // height.
    if (spPlace->GetExtStatus(KSN::ALN_Vertical) != KSN::EXT_None)
        oEnd.oPoint.SetZ(UNDEFINED);
    if (bOnDesign)
        oEnd.oValues = spPlace->GetValues(eAlignment);
    // The curve meets a straight here, which has no finite radius, so none is given.
    if (IsStraightEnd(oElement.eType, bStart))
        oEnd.oValues.oRadius.SetEmpty();
    return oEnd;
}

ChainageC ViewSegDataModelC::ComputeChainage(const KSN::Project3DResultC& oPlace) const
{
    const RoadStringlinePtrC spCentreline = GetData().GetCentreline();
    // On the centreline itself the distance converts directly. For another line the foot on the
    // centreline is used, and a foot off its design gives an empty chainage.
    if (spCentreline->GetUniqueId() == m_oLine.GetUniqueId())
        return spCentreline->GetChainage(oPlace.GetDistance2D());
    const KSN::ProjectionPtrC spFoot = spCentreline->Project(oPlace.GetBasePt());
    return spFoot->GetExtStatus(KSN::ALN_Horizontal) == KSN::EXT_None
               ? spCentreline->GetChainage(spFoot->GetDistance2D())
               : ChainageC();
}

bool ViewSegDataModelC::NextSegment(KSN::AlignmentE eAlignment)
{
    KSN::ElementC& oElement = m_aoElements[eAlignment];
    if (!oElement.bHasSuccessor)
        return false;
    // The stretch before the start carries the index of the segment that follows it, so from index
    // 0 it leads to 0, while segment 3 leads to 4. The test of bHasSuccessor keeps the index
    // within the list.
    oElement = m_oLine.GetElements(eAlignment)[oElement.ulIndex + (oElement.eStatus == KSN::EXT_Start ? 0 : 1)];
    return true;
}

bool ViewSegDataModelC::PreviousSegment(KSN::AlignmentE eAlignment)
{
    KSN::ElementC& oElement = m_aoElements[eAlignment];
    if (!oElement.bHasPredecessor)
        return false;
    // Mirrors NextSegment: beyond the end, the index is already that of the segment to go back to.
    // The test of bHasPredecessor keeps an index of 0 from being lowered.
    oElement = m_oLine.GetElements(eAlignment)[oElement.ulIndex - (oElement.eStatus == KSN::EXT_End ? 0 : 1)];
    return true;
}

ViewSegDataControllerC::ViewSegDataControllerC(ViewDataModelC& oView)
{
    SetModel(new ViewSegDataModelC(oView));
    ViewSegDataModelC& oSegments = *GetModelAs<ViewSegDataModelC>();
    AddPage(std::make_unique<ViewSegDataDialogC>(oSegments, KSN::ALN_Horizontal), TT_KVX_VD_HZ_ALIGNMENT_TOK);
    AddPage(std::make_unique<ViewSegDataDialogC>(oSegments, KSN::ALN_Vertical), TT_KVX_VD_VT_ALIGNMENT_TOK);
    SetActivePage(s_nLastPage);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void ViewSegDataControllerC::OnLeave(int /*nExitCode*/)
{
    // Kept outside the controller, so that the next one opens on the page that was left last.
    s_nLastPage = GetActivePage();
}

} // namespace KVX
