#include "KVL_RailCalculations.hpp"

#include "KVL_Layer.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

/// A position closer than this to an end of the chainage centre line cannot step beyond it.
constexpr double SAME_PLACE = 1e-4;

} // namespace

bool ComputeNextChainage(KVX::ChainageC& oChainage, const KVX::ValueC& oIncrement)
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const KVX::RoadStringlinePtrC spLine = spLayer ? spLayer->GetChainageCentreline() : nullptr;
    const KVX::RoadStringlinePtrC spTrack = spLayer ? spLayer->GetTrackCentreline() : nullptr;
    const KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel();
    if (!VERIFY(spLine && spTrack && poModel) || !oIncrement.IsValid() || !oChainage.IsChainageValid())
        return false;
    if (oIncrement == 0.0)
        return true;

    const KVX::ValueC oFrom = spLine->GetDistance(oChainage);
    const KVX::ValueC oOrigin = spLine->GetDistance(poModel->GetChainage(KVX::MVI_DefStaAcc));
    const KVX::ValueC oLeft = oIncrement < 0.0 ? oFrom : spLine->GetLength() - oFrom;
    if (!oOrigin.IsValid() || !(oLeft >= SAME_PLACE))
        return false;
    // A tangent point taken on the grid is staked just inside its element: the step goes on to the next grid point.
    double dTarget = KVX::RoundToIncrement(oFrom.GetDbl(), oOrigin.GetDbl(), oIncrement.GetDbl());
    if (std::abs(dTarget - oFrom.GetDbl()) < SAME_PLACE)
        dTarget += oIncrement.GetDbl();
    // A step that would leave the line has no next chainage: its range is what the surveyor needs to hear, not that
    // a place beyond it lies off the track.
    if (!(dTarget > -SAME_PLACE) || !(dTarget < spLine->GetLength() + SAME_PLACE))
        return false;
    const KVX::ChainageC oTarget = spLine->GetChainage(dTarget);

    // The tangent points lie on the track centre line, between the two places there.
    KVX::ChainageC oFromOnTrack = oChainage;
    KVX::ChainageC oTargetOnTrack = oTarget;
    const bool bOnTrack = spLayer->ConvertToTrackChainage(oFromOnTrack);
    const KVX::ValueC oTrackFrom = bOnTrack ? spTrack->GetDistance(oFromOnTrack) : KVX::ValueC();
    const KVX::ValueC oTrackTo = oTarget.IsChainageValid() && spLayer->ConvertToTrackChainage(oTargetOnTrack)
                                     ? spTrack->GetDistance(oTargetOnTrack)
                                     : KVX::ValueC(oIncrement > 0.0 ? spTrack->GetLength() : 0.0);
    if (oTrackFrom.IsValid() && oTrackTo.IsValid()) {
        const auto ChainageAt = [&](double dOnTrack) {
            const KSN::ProjectionPtrC spPlace = spTrack->Evaluate(dOnTrack);
            return spPlace ? spLayer->ComputeChainageOnChainageCL(spPlace->GetBasePt()) : std::nullopt;
        };
        const auto fnShown = [&](double dOnTrack) {
            const auto oAt = ChainageAt(dOnTrack);
            return oAt ? KVX::FormatRoadChainage(*oAt) : StringC();
        };
        if (const auto oStop = KVX::AskForTangentPoint(*spTrack, oTrackFrom.GetDbl(), oTrackTo.GetDbl(), fnShown)) {
            const auto oAt = ChainageAt(*oStop);
            if (!VERIFY(oAt))
                return false;
            oChainage = *oAt;
            return true;
        }
    }
    oChainage = oTarget;
    return oChainage.IsChainageValid();
}

} // namespace KVL
