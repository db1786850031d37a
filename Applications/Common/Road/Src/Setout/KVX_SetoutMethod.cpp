/*
 * Carries out a setout method's commands, tries chainages, works out the design shift, and keeps
 * the methods in a container that owns them. Results travel through the shared setout model: items
 * are set first and then announced through its notifier. A method takes its id from its info page
 * config, so that config has to be set before the container can find the method by id. The
 * container holds at most one active method, and Activate refuses unless ActiveMethod returns the
 * method itself.
 */
#include "Setout/KVX_SetoutMethod.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Config/KVX_MenuConfig.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr std::size_t MOST_METHODS = 20;
constexpr int MSG_LINES_NOT_AT_CHAINAGE = 6604;

/// The items that depend on the measured position, as ranges of ids.
constexpr std::pair<int, int> MEASURED_ITEMS[] = {
    {MVI_BlsDelAlg, MVI_BlsCutFil},
    {MVI_BlsDirPntOri, MVI_BlsValAlg},
    {MVI_ActHgtDtm, MVI_ActRatFlwDtm},
    {MVI_ActHgt2ndDtm, MVI_ActRatFlw2ndDtm},
    {MVI_ActHgtManDtm, MVI_ActRatFlwManDtm},
    {MVI_ActSta, MVI_ActSta},
    {MVI_ActHosPntCtl, MVI_DelStaNeaVtTng},
    {MVI_ActRatXslCtl, MVI_DelHgtEndVtlPnt},
    {MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt},
    {MVI_DesEst, MVI_ActHgt},
    {MVI_ActLirPntCrn, MVI_ActWidXslRht},
    {MVI_ActHosPntLay, MVI_ActVosPntLay},
    {MVI_ActHosPntSlp, MVI_ActRatSlp},
    {MVI_ActSlpDstPntHng, MVI_ActRatSlpPntHng},
    {MVI_ActHosPntCth, MVI_DefHgtPeg},
    {MVI_DesHosStlRef, MVI_StlActVosPntRef},
    {MVI_DefShfHos, MVI_DefShfVos},
    {MVI_ActOffAngToCtl, MVI_ActOffAngToCtl},
    {MVI_ActRatXsl, MVI_ActWidXsl},
    {MVI_ActXlsHgtDif, MVI_ActXlsHgtDif},
    {MVI_ErrNamLin1, MVI_ErrNamLin3},
    {MVI_ActSta2ndLin, MVI_ActPnt2ndLin},
};

void ShowLinesNotAtChainage(const SetoutModelC& oModel)
{
    std::vector aNames{oModel.GetStr(MVI_ErrNamLin1), oModel.GetStr(MVI_ErrNamLin2), oModel.GetStr(MVI_ErrNamLin3)};
    // Empty names go first, or Join would leave stray separators: "A", "", "C" becomes "A, C".
    std::erase(aNames, StringC());
    GUI::ShowError(UTL::Format(M_KVX_LINES_NOT_AT_CHAINAGE_TOK, UTL::Join(aNames, ", ")), MSG_LINES_NOT_AT_CHAINAGE);
}

// An unapplied shift is a valid 0.0, while an empty result means that the shift could not be
// worked out. ComputeShiftAtChainage relies on that difference.
ValueC EvaluateShift(const DesignShiftC& oShift, const ChainageC& oChainage)
{
    if (!oShift.m_bApply)
        return 0.0;
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    if (!spCentreline)
        return {};
    const ValueC oHere = spCentreline->GetDistance(oChainage);
    const ValueC oBegin = spCentreline->GetDistance(oShift.m_oChainageBegin);
    const ValueC oEnd = spCentreline->GetDistance(oShift.m_oChainageEnd);
    // The sum is valid only if all three distances are, so one test covers them.
    if (!(oHere + oBegin + oEnd).IsValid())
        return {};
    return oShift.GetShiftAt(oHere.GetDbl(), oBegin.GetDbl(), oEnd.GetDbl());
}

} // namespace

SetoutMethodI::SetoutMethodI() = default;

// Defined where both config headers are included, because a unique_ptr needs the complete type to
// delete its object.
SetoutMethodI::~SetoutMethodI() = default;

int SetoutMethodI::GetMethodId() const
{
    return m_poInfoPageConfig ? m_poInfoPageConfig->GetMethodId() : SO_None;
}

void SetoutMethodI::SetInfoPageConfig(std::unique_ptr<InfoPageConfigC> poConfig)
{
    m_poInfoPageConfig = std::move(poConfig);
}

void SetoutMethodI::SetExtraMenuConfig(std::unique_ptr<MenuConfigC> poConfig)
{
    m_poExtraMenuConfig = std::move(poConfig);
}

bool SetoutMethodI::Activate()
{
    if (ActiveMethod() != this || !ActiveRoadModel())
        return false;
    m_oCommandObserver.MoveTo(ActiveRoadModel()->GetSubject());
    return true;
}

void SetoutMethodI::Reset()
{
    // With the flags down, the next warning is shown again even in the middle of a stream.
    m_bCorridorWarningShown = false;
    m_bLineNamesShown = false;
    m_bShiftMessageShown = false;
    ClearCachedValues();
}

void SetoutMethodI::ExecuteCommand(int nCommand)
{
    RoadModelC* poRoadModel = ActiveRoadModel();
    // Clearing needs no road model. In the other branches VERIFY stands after the command test, so
    // it is reached only by commands that need the model.
    if (nCommand == SMC_ClearCentrelineItems) {
        ClearCentrelineItems();
    } else if (nCommand == SMC_TakeCurrentPosition && VERIFY(poRoadModel)) {
        poRoadModel->UpdatePosition();
    } else if (nCommand == SMC_Recompute && VERIFY(poRoadModel) && !GetSetoutModel()->GetPoint(MVI_ActPnt).IsEmpty()) {
        // A warning runs the event loop, and no position may arrive in the middle of this one.
        const bool bFollowing = poRoadModel->IsFollowingSurveyModel();
        poRoadModel->StopFollowingSurveyModel();
        UpdateStakeValues();
        GetSetoutModel()->GetNotifier().Notify(EV_ValuesComputed);
        if (bFollowing)
            poRoadModel->FollowSurveyModel();
    }
}

void SetoutMethodI::ClearCentrelineItems()
{
    SetoutModelC& oModel = *GetSetoutModel();
    // Both ends of a range are included. The ranges rely on the order of the ids: an id inserted
    // between two ends is cleared as well.
    for (const auto& [nFirst, nLast] : MEASURED_ITEMS)
        for (int nId = nFirst; nId <= nLast; ++nId)
            oModel.SetItemEmpty(nId);
    oModel.GetNotifier().Notify(EV_ValuesComputed);
}

// Keeps a new chainage only if the design point can be computed there. On failure the last good
// chainage is put back and the design point is computed again for it. Observers are notified in
// both cases, and the caller gets the result of the first attempt.
ResultT SetoutMethodI::TryChainage(const ChainageC& oChainage)
{
    SetoutModelC& oModel = *GetSetoutModel();
    oModel.SetChainage(MVI_DefSta, oChainage);
    const ResultT eResult = ComputeDesignPoint(true);
    if (eResult == KVX_OK) {
        oModel.SetChainage(MVI_DefStaPrv, oModel.GetChainage(MVI_DefSta));
    } else {
        if (eResult == KVX_LineNotUsable)
            ShowLinesNotAtChainage(oModel);
        else if (oChainage.IsChainageValid())
            ShowChainageRange();
        oModel.SetChainage(MVI_DefSta, oModel.GetChainage(MVI_DefStaPrv));
        ComputeDesignPoint(true);
    }
    oModel.GetNotifier().Notify(MVI_DefSta);
    return eResult;
}

bool SetoutMethodI::DefineDesignPoint()
{
    return VERIFY(ActiveLayer()) && ActiveLayer()->IncrementChainage() == KVX_OK;
}

bool SetoutMethodI::DefineMirroredDesignPoint()
{
    return VERIFY(ActiveLayer()) && ActiveLayer()->DecrementChainage() == KVX_OK;
}

bool SetoutMethodI::EqualiseDefinedChainage()
{
    return VERIFY(ActiveLayer()) && ActiveLayer()->EqualiseChainage();
}

bool SetoutMethodI::IsStringlineMethod() const
{
    return GetMethodKind(ActiveMethodId()) == KIND_Stringline;
}

// If neither shift is applied, both are 0.0 and the chainage does not matter. If either is applied
// and the chainage is invalid, both are stored empty, even the one that is not applied, and the
// result is false.
bool SetoutMethodI::ComputeShiftAtChainage(ChainageC oChainage)
{
    const TaskDataC& oTask = ActiveWizard().GetTaskData();
    const bool bComputable =
        !(oTask.m_oShiftHoriz.m_bApply || oTask.m_oShiftVert.m_bApply) || IsChainageValid(oChainage);
    const ValueC oAcross = bComputable ? EvaluateShift(oTask.m_oShiftHoriz, oChainage) : ValueC();
    const ValueC oUp = bComputable ? EvaluateShift(oTask.m_oShiftVert, oChainage) : ValueC();
    GetSetoutModel()->SetDouble(MVI_DefShfHos, oAcross);
    GetSetoutModel()->SetDouble(MVI_DefShfVos, oUp);
    return oAcross.IsValid() && oUp.IsValid();
}

SetoutMethodContainerC::~SetoutMethodContainerC() = default;

// Takes ownership, so a refused method is destroyed on return. Null, an id already present and a
// 21st method are refused.
bool SetoutMethodContainerC::AddSetoutMethod(std::unique_ptr<SetoutMethodI> poMethod)
{
    if (!VERIFY(poMethod && !GetSetoutMethod(poMethod->GetMethodId()) && m_apoMethods.size() < MOST_METHODS))
        return false;
    m_apoMethods.push_back(std::move(poMethod));
    return true;
}

SetoutMethodI* SetoutMethodContainerC::GetSetoutMethod(int nMethodId) const
{
    const auto itMethod = std::ranges::find(m_apoMethods, nMethodId, &SetoutMethodI::GetMethodId);
    return itMethod == m_apoMethods.end() ? nullptr : itMethod->get();
}

bool SetoutMethodContainerC::SetActiveSetoutMethod(int nMethodId)
{
    SetoutMethodI* poMethod = GetSetoutMethod(nMethodId);
    // The old method is deactivated while it is still the active one, and choosing it again leaves
    // it running. An unknown id leaves no method active.
    if (m_poActive && m_poActive != poMethod)
        m_poActive->Deactivate();
    m_poActive = poMethod;
    return poMethod != nullptr;
}

} // namespace KVX
