/*
 * Moves the chainage to stake along the centreline by the set increment, offering tangent points
 * passed on the way. IncrementChainage has StepChainage work out the new place, which asks about
 * each stop from FindStops in turn, and then gives the result to the active method.
 * DecrementChainage runs the same path with the increment negated, while EqualiseChainage takes
 * over the measured chainage instead.
 */
#include "CTT_Compare.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_Layer.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int MSG_TANGENT_POINT = 6609;

/// Places closer than this along the centreline are one.
constexpr double SAME_PLACE = 1e-4;
/// A tangent point is staked this far inside an element, so that it has that element's direction.
constexpr double NUDGE = 1e-5;

/// The start or the end of an element. At a joint there are two, and the surveyor may want either side of a kink.
struct StopC {
    double dDistance;
    bool bAtEnd;
    int nAlignments; ///< TangentPointsT
};

/// The stops on the way from one distance to another, in the order in which they are met.
std::vector<StopC> FindStops(const KSN::StringlineC& oCentreline, double dFrom, double dTo, int nAlignments)
{
    const double dSense = dTo < dFrom ? -1.0 : 1.0;
    const auto IsOnTheWay = [&](double dJoint, double dStop) {
        // At either end of the line the target must go at least SAME_PLACE beyond the joint. A
        // step that lands on the end itself gets there without a question, and one that overshoots
        // is offered the end.
        const bool bEndOfLine = dJoint < SAME_PLACE || dJoint > oCentreline.GetLength() - SAME_PLACE;
        const double dLeastBeyond = bEndOfLine ? SAME_PLACE : 0.0;
        // The 1.5 keeps the current stop from being offered again but lets the other side of the
        // joint through. From 99.99999, the end side of a joint at 100, the start side at
        // 100.00001 is 0.00002 ahead and passes the limit of 0.000015.
        if (dSense * (dStop - dFrom) < 1.5 * NUDGE || !CTT::IsGreaterEqual(dSense * (dTo - dJoint), dLeastBeyond))
            return false;
        const KSN::ProjectionPtrC spPlace = oCentreline.Evaluate(dStop);
        return spPlace && spPlace->GetExtStatus(KSN::ALN_Horizontal) == KSN::EXT_None;
    };

    std::vector<StopC> aoStops;
    const auto Add = [&](double dJoint, bool bAtEnd, int nAlignment) {
        const double dStop = dJoint + (bAtEnd ? -NUDGE : NUDGE);
        if (!IsOnTheWay(dJoint, dStop))
            return;
        // Horizontal and vertical stops at one place become one question with both bits set. Ends
        // at 100 and 100.00005 merge, while a start at 100 stays separate because its side
        // differs.
        const auto itSame = std::ranges::find_if(aoStops, [&](const StopC& oStop) {
            return oStop.bAtEnd == bAtEnd && std::abs(oStop.dDistance - dStop) < SAME_PLACE;
        });
        if (itSame == aoStops.end())
            aoStops.push_back({dStop, bAtEnd, nAlignment});
        else
            itSame->nAlignments |= nAlignment;
    };

    for (const auto& [eAlignment, nAlignment] :
         {std::pair(KSN::ALN_Horizontal, TANGPNT_Hz), {KSN::ALN_Vertical, TANGPNT_Vt}}) {
        for (const KSN::ElementC& oElement : oCentreline.GetElements(eAlignment)) {
            // With no wanted alignments every element is skipped, so the step goes ahead unasked.
            // Elements in an extension of the line are skipped too.
            if (!(nAlignments & nAlignment) || oElement.eStatus != KSN::EXT_None)
                continue;
            Add(oElement.dStart, false, nAlignment);
            Add(oElement.GetEnd(), true, nAlignment);
        }
    }
    // The sign puts the stops in travel order: going from 120 to 90, a stop at 110 sorts as -110
    // and comes before one at 100.
    std::ranges::sort(aoStops, {}, [&](const StopC& oStop) { return dSense * oStop.dDistance; });
    return aoStops;
}

bool AskToStake(const StopC& oStop, const StringC& strChainage)
{
    const UTL::TextC& oQuestion = oStop.nAlignments == TANGPNT_Hz   ? M_KVX_HZ_TANGENT_POINT_TOK
                                  : oStop.nAlignments == TANGPNT_Vt ? M_KVX_VT_TANGENT_POINT_TOK
                                                                    : M_KVX_HZ_VT_TANGENT_POINT_TOK;
    const UTL::TextC& oSide = oStop.bAtEnd ? V_KVX_TANGENT_POINT_END_TOK : V_KVX_TANGENT_POINT_START_TOK;
    return GUI::Ask(UTL::Format(oQuestion, strChainage, oSide), MSG_TANGENT_POINT);
}

int GetWantedTangentPoints()
{
    const RoadConfigModelC& oSettings = ActiveSettings();
    return oSettings.GetItemBool(oSettings.MI_bShowTangetPoint) ? oSettings.GetItemInt(oSettings.MI_nTangetsType) : 0;
}

} // namespace

// Asks in travel order and ends at the first stop accepted; declining them all, or having none,
// gives an empty result.
std::optional<double> AskForTangentPoint(const KSN::StringlineC& oLine, double dFrom, double dTo,
                                         const std::function<StringC(double)>& fnShownChainage)
{
    for (const StopC& oStop : FindStops(oLine, dFrom, dTo, GetWantedTangentPoints()))
        if (AskToStake(oStop, fnShownChainage(oStop.dDistance)))
            return oStop.dDistance;
    return std::nullopt;
}

// Returns false when there is no valid way on, for instance with less than SAME_PLACE left in the
// direction of travel. An increment of zero succeeds and leaves oChainage alone.
bool RoadLayerC::StepChainage(ChainageC& oChainage, const ValueC& oIncrement) const
{
    const KSN::StringlinePtrC spCentreline = GetLayerCentreline();
    const SetoutModelC* poModel = ActiveSetoutModel();
    if (!oIncrement.IsValid() || !oChainage.IsChainageValid() || !VERIFY(spCentreline && poModel))
        return false;
    if (oIncrement == 0.0)
        return true;

    const ValueC oFrom = spCentreline->GetDistance(oChainage);
    const ValueC oOrigin = spCentreline->GetDistance(poModel->GetChainage(MVI_DefStaAcc));
    const ValueC oLeft = oIncrement < 0.0 ? oFrom : spCentreline->GetLength() - oFrom;
    if (!oOrigin.IsValid() || !(oLeft >= SAME_PLACE))
        return false;

    // A tangent point taken on the grid is staked just inside its element: the step goes on to the next grid point.
    double dTarget = RoundToIncrement(oFrom.GetDbl(), oOrigin.GetDbl(), oIncrement.GetDbl());
    // Example with an increment of 20: from 99.99999, a rounded target of 100 is only 0.00001
    // away, so the target becomes 120. Without this the step would hardly move.
    if (std::abs(dTarget - oFrom.GetDbl()) < SAME_PLACE)
        dTarget += oIncrement.GetDbl();
    const auto fnShown = [&](double dDistance) { return FormatRoadChainage(spCentreline->GetChainage(dDistance)); };
    if (const auto oStop = AskForTangentPoint(*spCentreline, oFrom.GetDbl(), dTarget, fnShown)) {
        oChainage = spCentreline->GetChainage(*oStop);
        return true;
    }
    oChainage = spCentreline->GetChainage(dTarget);
    return oChainage.IsChainageValid();
}

ResultT RoadLayerC::IncrementChainage()
{
    SetoutMethodI* poMethod = ActiveMethod();
    if (!VERIFY(!IsChecking()))
        return KVX_OK;
    if (!VERIFY(poMethod && GetLayerCentreline()))
        return KVX_Missing;

    SetoutModelC& oModel = *poMethod->GetSetoutModel();
    ChainageC oChainage = oModel.GetChainage(MVI_DefSta);
    if (!StepChainage(oChainage, oModel.GetDouble(MVI_DefStaInc))) {
        ShowChainageRange();
        // A failed step may have left an invalid value in oChainage, so the previous chainage is
        // tried in its place.
        oChainage = oModel.GetChainage(MVI_DefStaPrv);
    }
    return poMethod->TryChainage(oChainage);
}

ResultT RoadLayerC::DecrementChainage()
{
    SetoutModelC* poModel = ActiveSetoutModel();
    if (IsChecking())
        return KVX_OK;
    if (!VERIFY(poModel))
        return KVX_Missing;

    const ValueC oIncrement = poModel->GetDouble(MVI_DefStaInc);
    // The increment stays negated in the model throughout the call, including while the method
    // tries the chainage, and is put back whatever the result.
    poModel->SetDouble(MVI_DefStaInc, -oIncrement);
    const ResultT eResult = IncrementChainage();
    poModel->SetDouble(MVI_DefStaInc, oIncrement);
    return eResult;
}

// While checking there is no chainage to take over, and the call succeeds without doing anything.
// A measured place beyond either end of the centreline shows the valid range and is refused.
bool RoadLayerC::EqualiseChainage()
{
    if (IsChecking())
        return true;
    SetoutMethodI* poMethod = ActiveMethod();
    const RoadStringlinePtrC spCentreline = GetCentreline();
    if (!poMethod || poMethod->GetSetoutModel()->GetPoint(MVI_ActPnt).IsEmpty() || !VERIFY(spCentreline))
        return false;

    const ChainageC oMeasured = poMethod->GetSetoutModel()->GetChainage(MVI_ActSta);
    const ValueC oDistance = spCentreline->GetDistance(oMeasured);
    if (oDistance < 0.0 || oDistance > spCentreline->GetLength()) {
        ShowChainageRange();
        return false;
    }
    if (!oDistance.IsValid() || poMethod->TryChainage(oMeasured) != KVX_OK)
        return false;
    // Runs only once the method has accepted the chainage, so a refused one triggers no
    // recomputation.
    poMethod->ExecuteCommand(SMC_Recompute);
    return true;
}

} // namespace KVX
