/*
 * Shows the computed crossings of two lines on the map and lets the user pick the one to stake, by
 * a tap or from a list. The crossings come from the setout model, and m_iSelectedPtIndex is their
 * common index in the results, the list and the map layer. Both ways of picking change that index
 * and then call UpdateInfoCtrls, which brings list and map into step. F1 hands the index to the
 * stringline method and starts the staking.
 */
#include "Map/KVX_IntersectionMapController.hpp"

#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_Routines.hpp"
#include "Map/KVX_DbLineLayer.hpp"
#include "Methods/KVX_SetoutStringline.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

namespace {

constexpr int LID_Crossings = 8;
constexpr int ID_CROSSING = 1;

} // namespace

IntersectionMapControllerC::IntersectionMapControllerC()
    : RoadBaseMapControllerC(DLG_IntersectionMap, JobSelectionInfoC::Instance()->GetAlignJobDatabase()),
      m_oCrossings(GetMap().MakeLayer<QAF::GraphicsLayerC>(LID_Crossings))
{
    GetMap().SetTitle(GetPanelInfoTitle(DLG_IntersectionMap));
    m_oCrossings.SetSelectable(true);
    // With the lines not selectable, a tap can pick only a crossing.
    for (DbLineLayerC* poLines : GetMap().GetLayers<DbLineLayerC>())
        poLines->SetSelectable(false);
    SetKey(FK_F1, GUI::K_OK_TOK);
}

ChainageC IntersectionMapControllerC::ComputeCentrelineChainage(const KSN::Intersect3DResultC& oCrossing) const
{
    const RoadStringlinePtrC spCentreline = GetCentreline();
    if (!spCentreline)
        return {};
    // If the centreline is itself the middle line, the distance of the crossing already runs along
    // it. Otherwise the centreline is cut at the crossing to find the distance. An invalid
    // chainage is returned if there is no centreline or no usable cut.
    if (spCentreline == ActiveWizard().GetSelectedLine(LINE_Mid))
        return spCentreline->GetChainage(oCrossing.GetDistance2D());
    const CrossSectionNodePtrC spNode =
        spCentreline->Cut({oCrossing.GetBasePt(), oCrossing.GetDirection(KSN::ALN_Horizontal).GetDbl(), 1.0});
    return IsNodeUsable(spNode.get(), false) ? spCentreline->GetChainage(spNode->GetDistance2D()) : ChainageC();
}

void IntersectionMapControllerC::CreateInfoCtrls()
{
    std::vector<GUI::ChoiceC> aNames;
    for (int nIndex = 0;
         const KSN::IntersectionPtrC& spCrossing : ActiveSetoutModel()->GetIntersectResults(MVI_ActIntRes)) {
        StringC strName;
        if (const ChainageC oChainage = ComputeCentrelineChainage(*spCrossing); oChainage.IsChainageValid()) {
            strName = UTL::Format(V_KVX_MAP_CROSSING_NAME,
                                  UTL::FormatValue(UTL::Q_Chainage, ToShownChainage(oChainage.GetValue())));
            aNames.push_back({strName, nIndex});
        }
        // The index moves on for unnamed crossings too, so it stays equal to the position in the
        // results. If the second of three has no chainage, the list holds the ids 0 and 2, while
        // the map shows all three.
        m_oCrossings.AddPoint(nIndex++, QAF::MC_Fix, spCrossing->GetBasePt(), RSC::PIC_Target, strName);
    }
    // With fewer than two names there is nothing to choose.
    GetMap().AddChoice(ID_CROSSING, P_KVX_MAP_CROSSING, aNames).ReadOnly(aNames.size() < 2);
    if (!aNames.empty())
        m_iSelectedPtIndex = aNames.front().nId;
}

void IntersectionMapControllerC::UpdateInfoCtrls()
{
    GetMap().GetLine(ID_CROSSING)->SetSelectedId(m_iSelectedPtIndex);
    m_oCrossings.GetSelection().Clear();
    m_oCrossings.SelectElement(m_iSelectedPtIndex);
}

void IntersectionMapControllerC::HighlightStringline()
{
    HighlightLines({ActiveWizard().GetSelectedLineId(LINE_Mid), ActiveWizard().GetSelectedLineId(LINE_2nd)});
}

GMP::Point3DC IntersectionMapControllerC::GetCentrePoint() const
{
    // Without a selected crossing the result is a default point.
    const QAF::MapItemPtrC spItem = m_oCrossings.GetSelection().GetItem(0);
    return spItem ? spItem->GetPoint() : GMP::Point3DC();
}

void IntersectionMapControllerC::OnMapEvent(int /*nEvent*/, int /*nValue*/)
{
    // A crossing without a chainage has no name, and cannot be staked.
    if (const QAF::MapItemPtrC spItem = m_oCrossings.GetSelection().GetItem(0); spItem && !spItem->GetName().IsEmpty())
        m_iSelectedPtIndex = static_cast<int>(spItem->GetId());
    // Also needed after a refused tap: it moves the selection back to the crossing chosen before.
    UpdateInfoCtrls();
}

void IntersectionMapControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int nCtrlId)
{
    if (nCtrlId != ID_CROSSING || nEvent != CE_ChoiceChanged)
        return;
    m_iSelectedPtIndex = GetMap().GetLine(ID_CROSSING)->GetSelectedId();
    UpdateInfoCtrls();
}

void IntersectionMapControllerC::OnF1Pressed()
{
    // The method is fetched and the map closed before anything is staked; if either fails, the
    // model stays untouched.
    auto* poMethod = dynamic_cast<StringlineSetoutMethodC*>(ActiveMethod());
    if (!VERIFY(poMethod) || !Close(EC_KEY_CONT))
        return;
    // The index has to be in the model before StakeIntersectionPoint is called.
    poMethod->GetSetoutModel()->SetLong(MVI_ActIntIdx, m_iSelectedPtIndex);
    if (m_oCrossings.GetElementCount() > 0)
        poMethod->StakeIntersectionPoint();
}

} // namespace KVX
