// How the measuring screen settles, checks and steps the chainage to stake.

#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Measure/KVX_BaseMeasController.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Format.hpp"

namespace KVX {
namespace {

// The range is that of the layer selected in the wizard. Both ends count, and so does a chainage
// up to KSN::END_TOLERANCE beyond either of them.
bool IsOnCentreline(const ChainageC& oChainage)
{
    const auto [dMin, dMax] = ActiveWizard().GetChainageMinMax(ActiveWizard().GetSelectedLayerIndex());
    return oChainage.GetDbl() >= dMin - KSN::END_TOLERANCE && oChainage.GetDbl() <= dMax + KSN::END_TOLERANCE;
}

/// Has the lines show the model's chainage again, in place of one that was typed but not taken.
void AnnounceChainage()
{
    ActiveSetoutModel()->GetNotifier().Notify(MVI_DefSta);
}

} // namespace

void BaseMeasControllerC::OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId)
{
    if (const auto* poLine = nEvent == EV_LineEdited ? oDialog.GetCtrl<DefStaComboLineC>(nCtrlId) : nullptr)
        OnChainageTyped(poLine->GetTypedChainage());
}

void BaseMeasControllerC::OnChainageTyped(ChainageC oChainage)
{
    // The range comes first, so a chainage off the layer gets the range message and never reaches
    // the scope check.
    if (!IsOnCentreline(oChainage))
        ShowChainageRange();
    else if (CheckChainageScope(oChainage) && oChainage.IsValid())
        OnScopeSelected(oChainage);
    // Runs on all three paths, also after a chainage that was taken, since the model may hold
    // another value than the one typed.
    AnnounceChainage();
}

void BaseMeasControllerC::OnScopeSelected(const ChainageC& oChainage)
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    // Must come before TryChainage, or the previous chainage would be lost once MVI_DefSta
    // changes.
    oModel.SetChainage(MVI_DefStaPrv, oModel.GetChainage(MVI_DefSta));
    // MVI_DefStaAcc follows on success alone and is read back from the model. The recomputation
    // below runs after a refusal too.
    if (ActiveMethod()->TryChainage(oChainage) == KVX_OK)
        oModel.SetChainage(MVI_DefStaAcc, oModel.GetChainage(MVI_DefSta));
    RecomputeActiveMethod();
}

void BaseMeasControllerC::CheckDefinedChainage()
{
    if (IsChecking() || m_bCheckingChainage)
        return;
    const ChainageC oChainage = ActiveSetoutModel()->GetChainage(MVI_DefSta);
    if (!oChainage.IsChainageValid())
        return;

    // Keeps a nested call from starting a second check while the method computes.
    m_bCheckingChainage = true;
    const ResultT eResult = ActiveMethod()->ComputeDesignPoint(false);
    // An off-centreline result is left as it is. After other failures the chainage read above is
    // tried again.
    if (eResult != KVX_OK && eResult != KVX_ChainageOffCentreline)
        ActiveMethod()->TryChainage(oChainage);
    m_bCheckingChainage = false;
}

void BaseMeasControllerC::StepChainage(bool bForward)
{
    SetoutMethodI& oMethod = *ActiveMethod();
    const ChainageC oBefore = oMethod.GetSetoutModel()->GetChainage(MVI_DefSta);
    // Without a valid chainage neither step is tried, and a step that returns false ends here with
    // no recomputation and no status text.
    if (!oBefore.IsChainageValid() || !(bForward ? oMethod.DefineDesignPoint() : oMethod.DefineMirroredDesignPoint()))
        return;
    RecomputeActiveMethod();

    const ChainageC oAfter = oMethod.GetSetoutModel()->GetChainage(MVI_DefSta);
    // A new scope id means that the step passed a chainage equation, which is then reported in
    // place of the new chainage.
    if (oAfter.GetScopeId() != oBefore.GetScopeId())
        GUI::ShowStatus(M_KVX_EQUATION_CROSSED);
    else
        GUI::ShowStatus(UTL::Format("%s %s", M_KVX_CHAINAGE_NOW, FormatRoadChainage(oAfter)));
}

} // namespace KVX
