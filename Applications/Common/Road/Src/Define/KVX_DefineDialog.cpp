/*
 * Builds the layer line of the define dialog and shows a chainage within the range of the selected
 * layer. The selection itself is held by the wizard model; the line only mirrors it and writes the
 * user's choice back. The choice ids are the wizard's layer indexes, which is why they pass
 * between the two without conversion.
 */
#include "Define/KVX_DefineDialog.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_DefineTexts.hpp"
#include "KVX_Routines.hpp"

namespace KVX {
namespace {

constexpr int MSG_LAYERS_SKIPPED = 6714;

std::unique_ptr<GUI::ComboLineCtrlC> CreateLayerLine()
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    std::vector<GUI::ChoiceC> aLayers;
    std::vector<StringC> astrSkipped;
    for (std::size_t i = 0; i < oWizard.GetLayerCount(); ++i) {
        // The id stays the layer index, not the place in the list. If only layer 1 of 0 to 2 lacks
        // a centreline, the ids are 0 and 2, and a selection of 1 moves to 0 below.
        if (IsIndividualMethodActive() || oWizard.HasLayerCentreline(i))
            aLayers.push_back({oWizard.GetLayerName(i), static_cast<int>(i)});
        else
            astrSkipped.push_back(oWizard.GetLayerName(i));
    }

    if (!astrSkipped.empty()) {
        GUI::ShowInformation(UTL::Format(M_KVX_DEF_LAYERS_SKIPPED, UTL::Join(astrSkipped, ", ")), MSG_LAYERS_SKIPPED);
        // With no layer left to offer, the selection stays as it was.
        if (!aLayers.empty() && !oWizard.HasLayerCentreline(oWizard.GetSelectedLayerIndex()))
            oWizard.SetSelectedLayer(aLayers.front().nId);
    }
    auto poLine = MakeChoiceLine(P_KVX_DEF_LAYER, aLayers);
    poLine->ReadOnly(aLayers.size() < 2);
    return poLine;
}

} // namespace

// Compares the unconverted chainage, allowing END_TOLERANCE at both ends, and converts only what
// is shown. Outside the range the line shows an undefined value and the caller gets false.
bool ShowChainageInRange(GUI::ComboLineCtrlC& oLine, const ChainageC& oChainage)
{
    const auto [dMin, dMax] = ActiveWizard().GetChainageMinMax(ActiveWizard().GetSelectedLayerIndex());
    const bool bInRange =
        oChainage.GetDbl() >= dMin - KSN::END_TOLERANCE && oChainage.GetDbl() <= dMax + KSN::END_TOLERANCE;
    oLine.Range(ToShownChainage(dMin), ToShownChainage(dMax));
    oLine.SetValue(bInRange ? ToShownChainage(oChainage.GetValue()) : UNDEFINED);
    return bInRange;
}

std::unique_ptr<GUI::BaseCtrlC> DefineDialogC::CreateLineCtrl(int nLineId)
{
    return nLineId == LID_Layer ? CreateLayerLine() : nullptr;
}

void DefineDialogC::UpdateLineCtrl(int nLineId)
{
    if (nLineId == LID_Layer)
        GetLine(nLineId)->SetSelectedId(static_cast<int>(ActiveWizard().GetSelectedLayerIndex()));
}

void DefineDialogC::OnLineChanged(int nEvent, int nLineId)
{
    if (nLineId == LID_Layer && nEvent == CE_ChoiceChanged)
        VERIFY(ActiveWizard().SetSelectedLayer(GetLine(nLineId)->GetSelectedId()));
}

void DefineDialogC::CreateCtrls()
{
    RoadBaseDialogC::CreateCtrls();
    OnLinesCreated();
    // Attached last, so that the lines exist before a change of settings is reported.
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
}

void DefineDialogC::UpdateFromModel()
{
    for (const int nLineId : GetLineIds())
        if (FindCtrl(nLineId))
            UpdateLineCtrl(nLineId);
}

} // namespace KVX
