#include "Extras/KVX_ExtrasCommands.hpp"
#include "KVX_Build.hpp"
#include "RoadFixture.hpp"
#include "Start/QAF_Commands.hpp"

#include <set>

namespace KVX {
namespace {

constexpr int METHODS[] = {SO_StakeStringline,
                           SO_StakeSlope,
                           SO_StakeXSlope,
                           SO_StakeManualSlope,
                           SO_StakeCrown,
                           SO_StakeLayer,
                           SO_StakeIndivStringline,
                           SO_StakeIndivManualSlope,
                           SO_CheckStringline,
                           SO_CheckSlope,
                           SO_CheckXSlope,
                           SO_CheckManualSlope,
                           SO_CheckCrown,
                           SO_CheckLayer,
                           SO_CheckDTM,
                           SO_CheckIndivStringline,
                           SO_CheckIndivManualSlope};

bool IsOffered(ExtraT eExtra)
{
    const QAF::CommandFactoryI* poFactory =
        QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_DO_NOTHING + eExtra);
    EXPECT_TRUE(poFactory) << "no command for extra " << eExtra;
    return poFactory && poFactory->IsAvailable();
}

struct OfferC {
    ExtraT eExtra;
    std::set<int> anMethods;
};

class ExtrasTest : public RoadFixtureC {
protected:
    /// For each method, with the task's slope options, the extras offered are those named for it.
    static void ExpectOffers(const std::vector<OfferC>& aoOffers, const SlopeOptionsC& oOptions)
    {
        for (const int nMethod : METHODS) {
            Begin(nMethod);
            ActiveWizard().GetSlopeOptions() = oOptions;
            for (const OfferC& oOffer : aoOffers)
                EXPECT_EQ(IsOffered(oOffer.eExtra), oOffer.anMethods.contains(nMethod))
                    << "extra " << oOffer.eExtra << ", method " << nMethod;
        }
    }

    const ExtrasCommandsC m_oExtras;
};

// The rows that each method's extras menu may show. Staking the measured chainage belongs to staking: no check method
// offers it.
TEST_F(ExtrasTest, EachMethodOffersItsOwnExtras)
{
    const std::set<int> STAKING = {1, 2, 3, 4, 5, 6, 7, 8};
    std::set<int> EVERY = STAKING;
    EVERY.insert({501, 502, 503, 504, 505, 506, 507, 508, 509});
    ExpectOffers({{EXTRA_DtmHeights, {1, 3, 5, 6, 7, 501, 503, 505, 506, 507, 508}},
                  {EXTRA_ManualSlope, {2, 502}},
                  {EXTRA_CurrentSlope, {2, 4, 8, 502, 504, 509}},
                  {EXTRA_ResetSlopeToDesign, {2, 502}},
                  {EXTRA_SurfaceRefPeg, {}},
                  {EXTRA_ReferencePeg, {}},
                  {EXTRA_EqualiseChainage, STAKING},
                  {EXTRA_ReinitialiseSearch, EVERY},
                  {EXTRA_ReferenceShift, {2, 3, 502, 503}},
                  {EXTRA_AdditionalLayerInfo, {1, 2, 3, 4, 5, 6, 501, 502, 503, 504, 505, 506, 507}},
                  {EXTRA_BoxSetout, {1, 7}},
                  {EXTRA_CurrentAngleToAlign, {1, 4, 7, 8, 501, 504, 508, 509}},
                  {EXTRA_Intersection, {1, 7, 501, 508}}},
                 {});
}

// The two pegs are offered for the slopes only when the task applies its advanced slope options, each for its own
// ways of staking a slope; the surface peg only while staking.
TEST_F(ExtrasTest, ThePegsFollowTheTasksWayOfStakingSlopes)
{
    const std::set<int> PEGGED = {2, 4, 8, 502, 504, 509};
    for (const int nWay : {SLOPEMETHOD_ReferencePeg, SLOPEMETHOD_TravellerPlumb, SLOPEMETHOD_TravellerSquare}) {
        SCOPED_TRACE(nWay);
        ExpectOffers({{EXTRA_ReferencePeg, PEGGED}, {EXTRA_SurfaceRefPeg, {}}},
                     {.m_bApplyAdvSlope = true, .m_nSlopeMethod = nWay});
    }
    for (const int nWay : {SLOPEMETHOD_RailsPlumb, SLOPEMETHOD_RailsSquare})
        ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {}}},
                     {.m_bApplyAdvSlope = true, .m_nSlopeMethod = nWay});
    ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {2, 4, 8}}},
                 {.m_bApplyAdvSlope = true, .m_nSlopeMethod = SLOPEMETHOD_SurfacePeg});
    ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {}}},
                 {.m_bApplyAdvSlope = false, .m_nSlopeMethod = SLOPEMETHOD_SurfacePeg});
}

} // namespace
} // namespace KVX
