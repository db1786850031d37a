/*
 * Tells whether an extras command can run at this moment, judged by the active setout model, the
 * method and the slope options. Whether a method offers the command at all is a separate question,
 * answered by the conditions in the table of commands. The helpers describe states that several
 * commands depend on, above all a peg being placed, which blocks changes to the slope.
 */
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Extras/KVX_ExtrasCommands.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_Ids.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {
namespace {

/// The slope and its chainage must stay as they are until the peg is in.
bool IsPlacingPeg(const SetoutModelC& oModel)
{
    const SlopeOptionsC& oOptions = ActiveWizard().GetSlopeOptions();
    // All the conditions must hold together. With SLOPEMETHOD_ReferencePeg and MVI_ApplyPeg on,
    // the slope is locked; with SLOPEMETHOD_RailsPlumb and the same switch it is not.
    return IsSlopeMethod(ActiveMethodId()) && oOptions.m_bApplyAdvSlope &&
           oOptions.m_nSlopeMethod != SLOPEMETHOD_RailsPlumb && oOptions.m_nSlopeMethod != SLOPEMETHOD_RailsSquare &&
           oModel.GetBool(MVI_ApplyPeg);
}

bool IsSkew(const SetoutModelC& oModel)
{
    // The angle counts only together with the offset; its own switch alone makes no skew.
    return oModel.GetBool(MVI_ApplyDefOff) && oModel.GetBool(MVI_ApplyDefOffAngToCtl);
}

bool AreMethodLinesInSection(const SetoutModelC& oModel)
{
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    // Without a current cross section the answer is false for either side, so the callers below
    // need no null check of their own.
    const auto fnInSection = [&](LineTypeT eLine) {
        return spSection && spSection->FindNode(ActiveWizard().GetSelectedLineId(eLine));
    };
    // Left and right line must both be in the section; one alone is not enough for a shift. Kinds
    // without such a pair give false.
    switch (GetMethodKind(ActiveMethodId())) {
    case KIND_Slope: return fnInSection(LINE_LftSlope) && fnInSection(LINE_RgtSlope);
    case KIND_XSlope: return fnInSection(LINE_LftXSlope) && fnInSection(LINE_RgtXSlope);
    default: return false;
    }
}

bool HasMeasuredSection(const SetoutModelC& oModel)
{
    const CrossSectionPtrC spSection = oModel.GetCurrentCrossSection();
    return spSection && spSection->GetNodeCount() > 0 && oModel.GetChainage(MVI_ActSta).IsChainageValid();
}

} // namespace

bool ExtraMenuExecTesterC::CanExecute() const
{
    // This test comes before everything else, even the rail command, because the model is
    // dereferenced below.
    if (!ActiveSetoutModel())
        return false;
    // This id is not made from an ExtraT value, so it has to be caught before the subtraction.
    if (GetCommandId() == CMD_ID_COGO_RAIL)
        return true;

    const SetoutModelC& oModel = *ActiveSetoutModel();
    // ExtrasCommandsC forms the ids as CMD_ID_DO_NOTHING plus the ExtraT value; the subtraction
    // gets that value back.
    switch (GetCommandId() - CMD_ID_DO_NOTHING) {
    case EXTRA_DtmHeights: return static_cast<bool>(JobSelectionInfoC::Instance()->GetDTMJobDatabase());
    case EXTRA_ManualSlope: return !IsPlacingPeg(oModel);
    case EXTRA_CurrentSlope: return !oModel.GetPoint(MVI_ActPnt).IsEmpty() && !IsPlacingPeg(oModel);
    case EXTRA_ResetSlopeToDesign: return oModel.GetBool(MVI_ApplyManSlp) && !IsPlacingPeg(oModel);
    case EXTRA_SurfaceRefPeg: return !oModel.GetBool(MVI_ApplySrfPeg) && oModel.GetDouble(MVI_ActVosPntHng).IsValid();
    case EXTRA_ReferencePeg:
        // PlaceReferencePeg uses the measured height and offset without testing them, so both must
        // be valid here.
        return oModel.GetDouble(MVI_ActHgt).IsValid() && oModel.GetDouble(MVI_ActHosPntCth).IsValid() &&
               !oModel.GetBool(MVI_ApplyPeg);
    case EXTRA_EqualiseChainage:
        // When checking, a peg does not stand in the way.
        return oModel.GetChainage(MVI_ActSta).IsChainageValid() && (IsChecking() || !IsPlacingPeg(oModel));
    case EXTRA_ReferenceShift: return AreMethodLinesInSection(oModel);
    case EXTRA_AdditionalLayerInfo: return HasMeasuredSection(oModel);
    case EXTRA_CurrentAngleToAlign:
        // Taking over the measured angle needs a chainage to compute the design point from, and a
        // skew offset in use.
        return !IsChecking() && oModel.GetChainage(MVI_DefSta).IsChainageValid() && IsSkew(oModel);
    // After an intersection its offset counts along the second line; the next one takes it back to the square one.
    case EXTRA_Intersection: return ActiveWizard().GetProj2ndLine();
    case EXTRA_IndividualPoint:
    case EXTRA_ReinitialiseSearch:
    case EXTRA_BoxSetout:
    case EXTRA_Cogo: return true;
    default: return false;
    }
}

} // namespace KVX
