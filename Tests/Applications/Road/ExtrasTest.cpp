/*
 * Tests which extras a setout method offers and whether each may run. Both questions go to the
 * command factory registered under CMD_ID_DO_NOTHING plus the extra: IsAvailable tells whether the
 * row is shown for the active method, IsEnabled whether it can be chosen in the present state. The
 * offer tests walk METHODS and compare each answer with a set of method numbers, so a surplus
 * offer fails as a missing one does. The state test begins a method, brings wizard and model to a
 * common start, applies one change and then asks. Begin has to come first, since the wizard and
 * the model are those of the active method.
 */
#include "Extras/KVX_ExtrasCommands.hpp"
#include "KVX_Build.hpp"
#include "RoadFixture.hpp"
#include "Start/QAF_Commands.hpp"

#include <functional>
#include <set>

namespace KVX {
namespace {

// The loop in ExpectOffers visits just these ids. A number that stands in an expected set but not
// here is never compared, so a new method has to be added in both places.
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

// Reports a missing factory as a failure and answers false, so that the caller goes on to the next
// extra. EXPECT is used because ASSERT needs a function that returns void.
bool IsOffered(ExtraT eExtra)
{
    const QAF::CommandFactoryI* poFactory =
        QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_DO_NOTHING + eExtra);
    EXPECT_TRUE(poFactory) << "no command for extra " << eExtra;
    return poFactory && poFactory->IsAvailable();
}

// One row of an offer table. The set is complete: a method that is not in it must not offer the
// extra, and an empty set means that no method in METHODS does.
struct OfferC {
    ExtraT eExtra;
    std::set<int> anMethods;
};

class ExtrasTest : public RoadFixtureC {
protected:
    /// For each method, with the task's slope options, the extras offered are those named for it.
    static void ExpectOffers(const std::vector<OfferC>& aoOffers, const SlopeOptionsC& oOptions)
    {
        // Every method is begun anew and given the options before the first question, because
        // availability depends on both. With {EXTRA_ManualSlope, {2, 502}}, method 2 must answer
        // true, while for method 3 contains gives false and an offer would fail.
        for (const int nMethod : METHODS) {
            Begin(nMethod);
            ActiveWizard().GetSlopeOptions() = oOptions;
            for (const OfferC& oOffer : aoOffers)
                EXPECT_EQ(IsOffered(oOffer.eExtra), oOffer.anMethods.contains(nMethod))
                    << "extra " << oOffer.eExtra << ", method " << nMethod;
        }
    }

    // Constructed anew for each test, after the RoadFixtureC base and before the test body, and
    // destroyed before that base.
    const ExtrasCommandsC m_oExtras;
};

// The rows that each method's extras menu may show. Staking the measured chainage belongs to staking: no check method
// offers it.
TEST_F(ExtrasTest, EachMethodOffersItsOwnExtras)
{
    // The tables below use plain numbers for the ids in METHODS: 1 to 8 stake, 501 to 509 check.
    const std::set<int> STAKING = {1, 2, 3, 4, 5, 6, 7, 8};
    // Eight staking and nine checking numbers make 17, as many as METHODS has, so a row with this
    // set expects the extra from each method.
    std::set<int> EVERY = STAKING;
    EVERY.insert({501, 502, 503, 504, 505, 506, 507, 508, 509});
    // The closing {} passes value-initialised slope options. Under these neither peg is offered,
    // hence their two empty sets; the next test gives the options that bring them in.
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
    // The slope, manual slope and local manual slope methods, staking and checking alike. The
    // cross-slope methods 3 and 503 are not among them.
    const std::set<int> PEGGED = {2, 4, 8, 502, 504, 509};
    for (const int nWay : {SLOPEMETHOD_ReferencePeg, SLOPEMETHOD_TravellerPlumb, SLOPEMETHOD_TravellerSquare}) {
        // The message in ExpectOffers names the extra and the method but not the way, so the trace
        // adds it.
        SCOPED_TRACE(nWay);
        ExpectOffers({{EXTRA_ReferencePeg, PEGGED}, {EXTRA_SurfaceRefPeg, {}}},
                     {.m_bApplyAdvSlope = true, .m_nSlopeMethod = nWay});
    }
    // The advanced options are applied here too, yet a rail way brings neither peg: the flag is
    // not enough without a way that uses a peg.
    for (const int nWay : {SLOPEMETHOD_RailsPlumb, SLOPEMETHOD_RailsSquare})
        ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {}}},
                     {.m_bApplyAdvSlope = true, .m_nSlopeMethod = nWay});
    // The surface way swaps the pegs: the reference peg disappears, and the surface peg comes for
    // 2, 4 and 8 but not for their checks 502, 504 and 509.
    ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {2, 4, 8}}},
                 {.m_bApplyAdvSlope = true, .m_nSlopeMethod = SLOPEMETHOD_SurfacePeg});
    // The same way with the flag off offers nothing, so a way left in the options has no effect
    // until they are applied.
    ExpectOffers({{EXTRA_ReferencePeg, {}}, {EXTRA_SurfaceRefPeg, {}}},
                 {.m_bApplyAdvSlope = false, .m_nSlopeMethod = SLOPEMETHOD_SurfacePeg});
}

/// The task stakes its slopes with a reference peg, and one has been placed.
void PlacePeg(SetoutModelC& oModel)
{
    // Replaces the whole set of options. A caller that wants another way has to change it after
    // this call.
    ActiveWizard().GetSlopeOptions() = {.m_bApplyAdvSlope = true, .m_nSlopeMethod = SLOPEMETHOD_ReferencePeg};
    // The flag counts as a placed peg for the manual slope only together with the options above; a
    // row below sets it alone and expects the extra to stay enabled.
    oModel.SetBool(MVI_ApplyPeg, true);
}

// One row of the state table: the method to begin, the extra to ask about, the change to make and
// the expected answer. The case name goes into the trace, since the comparison itself shows just
// two booleans.
struct StateC {
    const char* szCase;
    int nMethod;
    ExtraT eExtra;
    // Runs last, after the common start has been set and a point measured, so it can also take
    // away what the measurement gave.
    std::function<void(SetoutModelC&)> fnSet;
    bool bEnabled;
};

// Whether an offered extra may run now follows the state of the measurement: greyed rows are those whose state is not
// there yet, or that would disturb a reference peg while it is being placed.
TEST_F(ExtrasTest, EachExtraRunsOnlyInItsOwnState)
{
    // Leaves the common start as it is: a measured point, a chainage to stake, default slope
    // options and no second line.
    const auto Nothing = [](SetoutModelC&) {};
    // A skew offset takes both flags. Two rows below set one of them each and expect the current
    // angle to stay greyed.
    const auto Skew = [](SetoutModelC& oModel) {
        oModel.SetBool(MVI_ApplyDefOff, true);
        oModel.SetBool(MVI_ApplyDefOffAngToCtl, true);
    };
    // Rows that expect false mostly first supply what the extra needs and then spoil one thing, so
    // that the answer can be traced to that one cause.
    const std::vector<StateC> aoStates = {
        {"manual slope", 2, EXTRA_ManualSlope, Nothing, true},
        {"manual slope, peg placed", 2, EXTRA_ManualSlope, PlacePeg, false},
        {"manual slope, peg flag without the advanced options", 2, EXTRA_ManualSlope,
         [](SetoutModelC& oModel) { oModel.SetBool(MVI_ApplyPeg, true); }, true},
        {"manual slope, peg flag of a rail way", 2, EXTRA_ManualSlope,
         [](SetoutModelC& oModel) {
             // The order matters: PlacePeg writes the options as a whole and would put the
             // reference way back if it came second.
             PlacePeg(oModel);
             ActiveWizard().GetSlopeOptions().m_nSlopeMethod = SLOPEMETHOD_RailsSquare;
         },
         true},
        {"current slope", 2, EXTRA_CurrentSlope, Nothing, true},
        {"current slope, nothing measured", 2, EXTRA_CurrentSlope,
         [](SetoutModelC& oModel) { oModel.SetItemEmpty(MVI_ActPnt); }, false},
        {"current slope, peg placed", 2, EXTRA_CurrentSlope, PlacePeg, false},
        {"reset slope, design slope in force", 2, EXTRA_ResetSlopeToDesign, Nothing, false},
        {"reset slope, manual slope in force", 2, EXTRA_ResetSlopeToDesign,
         [](SetoutModelC& oModel) { oModel.SetBool(MVI_ApplyManSlp, true); }, true},
        {"reset slope, manual slope and peg placed", 2, EXTRA_ResetSlopeToDesign,
         [](SetoutModelC& oModel) {
             // A manual slope in force would enable the reset, as the row before shows; the placed
             // peg takes that away again.
             oModel.SetBool(MVI_ApplyManSlp, true);
             PlacePeg(oModel);
         },
         false},
        {"surface peg", 2, EXTRA_SurfaceRefPeg, [](SetoutModelC& oModel) { oModel.SetDouble(MVI_ActVosPntHng, 0.4); },
         true},
        {"surface peg, no height to the hinge", 2, EXTRA_SurfaceRefPeg,
         [](SetoutModelC& oModel) { oModel.SetItemEmpty(MVI_ActVosPntHng); }, false},
        {"surface peg, one in force", 2, EXTRA_SurfaceRefPeg,
         [](SetoutModelC& oModel) {
             // The height to the hinge is given although the row expects false, so that the flag
             // of a peg in force is the reason and not a missing height.
             oModel.SetDouble(MVI_ActVosPntHng, 0.4);
             oModel.SetBool(MVI_ApplySrfPeg, true);
         },
         false},
        {"reference peg", 2, EXTRA_ReferencePeg, [](SetoutModelC& oModel) { oModel.SetDouble(MVI_ActHosPntCth, 6.2); },
         true},
        {"reference peg, no catch point", 2, EXTRA_ReferencePeg,
         [](SetoutModelC& oModel) { oModel.SetItemEmpty(MVI_ActHosPntCth); }, false},
        {"reference peg, no height", 2, EXTRA_ReferencePeg,
         [](SetoutModelC& oModel) {
             // With the catch point present, the missing height alone has to grey the row.
             oModel.SetDouble(MVI_ActHosPntCth, 6.2);
             oModel.SetItemEmpty(MVI_ActHgt);
         },
         false},
        {"reference peg, one placed", 2, EXTRA_ReferencePeg,
         [](SetoutModelC& oModel) {
             // The flag is set without the advanced options, and that already greys this extra.
             // The manual slope, in the same state, stays enabled.
             oModel.SetDouble(MVI_ActHosPntCth, 6.2);
             oModel.SetBool(MVI_ApplyPeg, true);
         },
         false},
        {"equalise", 1, EXTRA_EqualiseChainage, Nothing, true},
        {"equalise, no measured chainage", 1, EXTRA_EqualiseChainage,
         [](SetoutModelC& oModel) { oModel.SetItemEmpty(MVI_ActSta); }, false},
        {"equalise a slope, peg placed", 2, EXTRA_EqualiseChainage, PlacePeg, false},
        {"equalise a manual slope, peg placed", 4, EXTRA_EqualiseChainage, PlacePeg, false},
        {"equalise an individual manual slope, peg placed", 8, EXTRA_EqualiseChainage, PlacePeg, false},
        {"equalise a checked slope, peg placed", 502, EXTRA_EqualiseChainage, PlacePeg, true},
        {"equalise a line, the task's options staking slopes with a peg", 1, EXTRA_EqualiseChainage,
         [](SetoutModelC&) {
             // Sets the options without the peg flag, for a line method. Equalising must not be
             // held back by a way of staking slopes that the method does not use.
             ActiveWizard().GetSlopeOptions() = {.m_bApplyAdvSlope = true, .m_nSlopeMethod = SLOPEMETHOD_ReferencePeg};
         },
         true},
        {"layer view", 1, EXTRA_AdditionalLayerInfo, Nothing, true},
        {"layer view, no measured chainage", 1, EXTRA_AdditionalLayerInfo,
         [](SetoutModelC& oModel) { oModel.SetItemEmpty(MVI_ActSta); }, false},
        {"current angle, skew offset", 1, EXTRA_CurrentAngleToAlign, Skew, true},
        {"current angle, offset without its angle", 1, EXTRA_CurrentAngleToAlign,
         [](SetoutModelC& oModel) { oModel.SetBool(MVI_ApplyDefOff, true); }, false},
        {"current angle, angle without its offset", 1, EXTRA_CurrentAngleToAlign,
         [](SetoutModelC& oModel) { oModel.SetBool(MVI_ApplyDefOffAngToCtl, true); }, false},
        {"current angle, no chainage to stake", 1, EXTRA_CurrentAngleToAlign,
         [&](SetoutModelC& oModel) {
             // First the state in which the extra would run, then the chainage is removed. Skew is
             // captured by reference, which holds because the table and the lambda live in the
             // same test body.
             Skew(oModel);
             oModel.SetItemEmpty(MVI_DefSta);
         },
         false},
        {"current angle, checking", 501, EXTRA_CurrentAngleToAlign, Skew, false},
        {"intersection, no second line", 1, EXTRA_Intersection, Nothing, false},
        {"intersection", 1, EXTRA_Intersection, [](SetoutModelC&) { ActiveWizard().SetProj2ndLine(true); }, true},
        {"intersection after one, skew", 1, EXTRA_Intersection,
         [&](SetoutModelC& oModel) {
             ActiveWizard().SetProj2ndLine(true);
             Skew(oModel);
         },
         true},
        {"reference shift, slope lines", 2, EXTRA_ReferenceShift,
         [](SetoutModelC&) {
             // Both sides are needed. The two rows that follow select one side each and expect
             // false.
             Select("L", LINE_LftSlope);
             Select("R", LINE_RgtSlope);
         },
         true},
        {"reference shift, no right slope line", 2, EXTRA_ReferenceShift,
         [](SetoutModelC&) { Select("L", LINE_LftSlope); }, false},
        {"reference shift, no left slope line", 2, EXTRA_ReferenceShift,
         [](SetoutModelC&) { Select("R", LINE_RgtSlope); }, false},
        {"reference shift, checked slope lines", 502, EXTRA_ReferenceShift,
         [](SetoutModelC&) {
             Select("L", LINE_LftSlope);
             Select("R", LINE_RgtSlope);
         },
         true},
        {"reference shift, cross-slope lines", 3, EXTRA_ReferenceShift,
         [](SetoutModelC&) {
             // A cross-slope method looks for lines of the cross-slope types. The row after this
             // one selects both slope lines in the same method and expects false.
             Select("L", LINE_LftXSlope);
             Select("CL", LINE_RgtXSlope);
         },
         true},
        {"reference shift, slope lines in a cross-slope method", 3, EXTRA_ReferenceShift,
         [](SetoutModelC&) {
             Select("L", LINE_LftSlope);
             Select("R", LINE_RgtSlope);
         },
         false},
    };
    for (const StateC& oState : aoStates) {
        SCOPED_TRACE(oState.szCase);
        // All rows share one test, so the steps from here to the measurement undo what an earlier
        // row may have set.
        SetoutModelC& oModel = Begin(oState.nMethod);
        ActiveWizard().GetSlopeOptions() = {};
        ActiveWizard().SetProj2ndLine(false);
        for (const int nItemId : {MVI_ApplyDefOff, MVI_ApplyDefOffAngToCtl})
            oModel.SetBool(nItemId, false);
        // These three flags are reset for slope methods alone. A row for another method cannot
        // count on their value.
        if (IsSlopeMethod(oState.nMethod))
            for (const int nItemId : {MVI_ApplyPeg, MVI_ApplySrfPeg, MVI_ApplyManSlp})
                oModel.SetBool(nItemId, false);
        // An empty name clears the selection, so the reference shift rows begin with no line on
        // either side.
        for (const LineTypeT eLine : {LINE_LftSlope, LINE_RgtSlope, LINE_LftXSlope, LINE_RgtXSlope})
            ActiveWizard().SetSelectedLine({}, eLine);
        Measure(At(160, 1, 0));
        oModel.SetChainage(MVI_DefSta, ActiveCentreline()->GetChainage(60));
        oState.fnSet(oModel);
        const QAF::CommandFactoryI* poFactory =
            QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_DO_NOTHING + oState.eExtra);
        // Stops the test at the first missing factory, as the next line dereferences the pointer.
        ASSERT_TRUE(poFactory);
        EXPECT_EQ(poFactory->IsEnabled(), oState.bEnabled);
    }
}

// The terrain heights need a terrain job that the job selection uses.
TEST_F(ExtrasTest, TerrainHeightsNeedATerrainJobInUse)
{
    // The factory is fetched once and asked three times. Its answer has to follow the present
    // state and not the one at the time of the fetch.
    Begin(SO_StakeStringline);
    const QAF::CommandFactoryI* poFactory =
        QAF::CommandFactoryContainerC::Instance()->GetFactory(CMD_ID_DO_NOTHING + EXTRA_DtmHeights);
    ASSERT_TRUE(poFactory);
    EXPECT_FALSE(poFactory->IsEnabled());
    const ODM::DbDatabaseInfoC oInfo = AddJob("Site", CPI::MD_Local, ODM::DbJobC::JSK_Terrain);
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oInfo, QAF::AppSystemInfoC::JM_DtmJob));
    // The job is now set as the terrain job, but the selection does not use it yet. This keeps the
    // two conditions apart: either one missing greys the extra.
    EXPECT_FALSE(poFactory->IsEnabled());
    JobSelectionInfoC::Instance()->SetUseDTMJob(true);
    EXPECT_TRUE(poFactory->IsEnabled());
}

} // namespace
} // namespace KVX
