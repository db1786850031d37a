/*
 * Tests the info page of the setout methods: which values a line may show, in what order, which
 * lines are shown by default, how a chosen set is stored, how earlier line numbers are converted
 * and how a value is written. Expected lists are kept in full for the stake methods; those of the
 * checks are derived by ForChecking, and Methods joins them with counts, defaults and titles. The
 * tests on choices and storage work on the InfoPageConfigC of a method. The tests on display write
 * a value into the active setout model and read it back as text through ShownLine, so a method
 * that holds the item has to be begun before.
 */
#include "RoadFixture.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Lines/KVX_InfoLines.hpp"
#include "Lines/KVX_RoadComboLine.hpp"
#include "MAT_Angle.hpp"
#include "SDI_SystemState.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

#include <algorithm>

namespace KVX {
namespace {

using IdsT = std::vector<int>;

// Takes the first list by value and so leaves the constant it is given unchanged. The lists are
// initialised in the order in which they stand here, so a list made from another has to follow it.
IdsT Then(IdsT anIds, const IdsT& anMore)
{
    anIds.insert(anIds.end(), anMore.begin(), anMore.end());
    return anIds;
}

/// The list with one value more, after the one given.
IdsT With(IdsT anIds, int nAfter, int nId)
{
    // nAfter has to be in the list, since the new value goes one place past the position found.
    // For the manual slope, MVI_ActOffAngToCtl thus lands between MVI_ActTngCtl and MVI_DefHgtTrv.
    anIds.insert(std::ranges::find(anIds, nAfter) + 1, nId);
    return anIds;
}

// What a stake method offers for an info line, in the order of its list; the coordinate quality and the two empty
// lines follow in every list. Written out whole, so that a value that goes missing or moves shows.
const IdsT STAKESTRINGLINE{MVI_NamTskStl,      MVI_DelHosPntStk,    MVI_DelVosPntStk,    MVI_DelSta,
                           MVI_ActSta,         MVI_DefStaOut,       MVI_StlActHosPntRef, MVI_StlActVosPntRef,
                           MVI_StlNamRef,      MVI_ActVosPntCtl,    MVI_ActHgtCtl,       MVI_ActRadCtl,
                           MVI_ActTypCtl,      MVI_ActHosPntCtl,    MVI_ActTngCtl,       MVI_ActOffAngToCtl,
                           MVI_DelStaNeaHzTng, MVI_DelStaNeaVtTng,  MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl,
                           MVI_ActRatXslCtl,   MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt, MVI_DefEst,
                           MVI_DefNor,         MVI_DefHgt,          MVI_ActEst,          MVI_ActNor,
                           MVI_ActHgt,         MVI_DesEst,          MVI_DesNor,          MVI_DesHgt};
// A local line also gives the height at the end of its vertical element.
const IdsT STAKEINDIVSTRINGLINE = Then(STAKESTRINGLINE, {MVI_ActHgtEndVtlPnt, MVI_DelHgtEndVtlPnt});
// Has 44 values, which the quality and the two empty lines bring to the 47 of the case table. Left
// and right stringline each give a name followed by two distances.
const IdsT STAKEXSLOPE{
    MVI_NamTskXsl,       MVI_DelHosPntStk,    MVI_DelVosPntStk,    MVI_DelSta,          MVI_ActSta,
    MVI_DefStaOut,       MVI_XslActHosPntXsl, MVI_XslActVosPntXsl, MVI_ActXlsHgtDif,    MVI_NamStlLft,
    MVI_ActHosPntStlLft, MVI_ActVosPntStlLft, MVI_NamStlRht,       MVI_ActHosPntStlRht, MVI_ActVosPntStlRht,
    MVI_ActRefXsl,       MVI_XslActHosPntRef, MVI_XslActVosPntRef, MVI_ActRatXsl,       MVI_ActSosPnt,
    MVI_ActSquSlopeDist, MVI_ActVosPntCtl,    MVI_ActHgtCtl,       MVI_ActRadCtl,       MVI_ActTypCtl,
    MVI_ActHosPntCtl,    MVI_ActTngCtl,       MVI_ActWidXsl,       MVI_DelStaNeaHzTng,  MVI_DelStaNeaVtTng,
    MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl, MVI_ActRatXslCtl,    MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt,
    MVI_DefEst,          MVI_DefNor,          MVI_DefHgt,          MVI_ActEst,          MVI_ActNor,
    MVI_ActHgt,          MVI_DesEst,          MVI_DesNor,          MVI_DesHgt};
// The source for all six slope cases: used directly for the slope and, with one value more, for
// the manual and the local slope. An edit here moves all their counts, now 49 and 50 for staking.
const IdsT STAKESLOPE{
    MVI_NamTskSlp,       MVI_DelHosPntStk,    MVI_DelVosPntStk,    MVI_DelSta,          MVI_ActSta,
    MVI_DefStaOut,       MVI_ActHosPntSlp,    MVI_ActVosPntSlp,    MVI_ActVosPntSlpRai, MVI_NamHng,
    MVI_ActHosPntHng,    MVI_ActVosPntHng,    MVI_Nam2nd,          MVI_ActHosPnt2nd,    MVI_ActVosPnt2nd,
    MVI_ActRatSlp,       MVI_ActSlpDstPntHng, MVI_ActRatSlpGon,    MVI_ActRatSlpDeg,    MVI_ActRatSlpPct,
    MVI_ActRatSlpPntHng, MVI_ActSosPnt,       MVI_ActSquSlopeDist, MVI_ActVosPntCtl,    MVI_ActHgtCtl,
    MVI_ActRadCtl,       MVI_ActTypCtl,       MVI_ActHosPntCtl,    MVI_ActTngCtl,       MVI_DefHgtTrv,
    MVI_DelStaNeaHzTng,  MVI_DelStaNeaVtTng,  MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl, MVI_ActRatXslCtl,
    MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt, MVI_DefEst,          MVI_DefNor,          MVI_DefHgt,
    MVI_ActEst,          MVI_ActNor,          MVI_ActHgt,          MVI_DesEst,          MVI_DesNor,
    MVI_DesHgt};
// A manual slope also gives the angle of the offset to the centreline.
const IdsT STAKEMANUALSLOPE = With(STAKESLOPE, MVI_ActTngCtl, MVI_ActOffAngToCtl);
// A crown has a cross slope on either side, so two height differences, left and right, take the
// place of the single MVI_DelVosPntStk of the other stake lists.
const IdsT STAKECROWN{MVI_NamTskCrn,
                      MVI_DelHosPntStk,
                      MVI_DelVosPntXslLft,
                      MVI_DelVosPntXslRht,
                      MVI_DelSta,
                      MVI_ActSta,
                      MVI_DefStaOut,
                      MVI_ActVosPntXslLft,
                      MVI_ActVosPntXslRht,
                      MVI_ActVosPntCrn,
                      MVI_ActLirPntCrn,
                      MVI_ActRatXslCrn,
                      MVI_NamStlLft,
                      MVI_ActHosPntStlLft,
                      MVI_ActVosPntStlLft,
                      MVI_NamStlRht,
                      MVI_ActHosPntStlRht,
                      MVI_ActVosPntStlRht,
                      MVI_NamCrnStlMid,
                      MVI_ActHosPntCrnStlMid,
                      MVI_ActVosPntCrnStlMid,
                      MVI_ActRatXslCrnLft,
                      MVI_ActRatXslCrnRht,
                      MVI_ActWidXslLft,
                      MVI_ActWidXslRht,
                      MVI_ActVosPntCtl,
                      MVI_ActHgtCtl,
                      MVI_ActRadCtl,
                      MVI_ActTypCtl,
                      MVI_ActHosPntCtl,
                      MVI_ActTngCtl,
                      MVI_DelStaNeaHzTng,
                      MVI_DelStaNeaVtTng,
                      MVI_ActSqrVosPntCtl,
                      MVI_ActVtlLenPntCtl,
                      MVI_ActRatXslCtl,
                      MVI_ActDirPntDefPnt,
                      MVI_ActDstPntDefPnt,
                      MVI_DefEst,
                      MVI_DefNor,
                      MVI_DefHgt,
                      MVI_ActEst,
                      MVI_ActNor,
                      MVI_ActHgt,
                      MVI_DesEst,
                      MVI_DesNor,
                      MVI_DesHgt};
// Differs from the other stake lists in more than its layer values: MVI_ActSta comes before
// MVI_DelSta, and MVI_DelHosPntStk and the direction and distance to the point to stake are
// absent. The comparison is by sequence, so the order counts.
const IdsT STAKELAYER{
    MVI_NamTskLay,       MVI_NamLay,          MVI_ActSta,          MVI_DelSta,          MVI_DefStaOut,
    MVI_ActHosPntLay,    MVI_ActVosPntLay,    MVI_DelVosPntStk,    MVI_NamStlLft,       MVI_ActHosPntStlLft,
    MVI_ActVosPntStlLft, MVI_NamStlRht,       MVI_ActHosPntStlRht, MVI_ActVosPntStlRht, MVI_ActRatSlp,
    MVI_ActRatXsl,       MVI_ActSosPnt,       MVI_ActVosPntCtl,    MVI_ActHgtCtl,       MVI_ActRadCtl,
    MVI_ActTypCtl,       MVI_ActHosPntCtl,    MVI_ActTngCtl,       MVI_DelStaNeaHzTng,  MVI_DelStaNeaVtTng,
    MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl, MVI_ActRatXslCtl,    MVI_DefEst,          MVI_DefNor,
    MVI_DefHgt,          MVI_ActEst,          MVI_ActNor,          MVI_ActHgt,          MVI_DesEst,
    MVI_DesNor,          MVI_DesHgt};
// The terrain model is checked but not staked, so this list is written directly and does not pass
// through ForChecking.
const IdsT CHECKDTM{MVI_NamTskDtm,    MVI_ActVosPntDtm, MVI_DelVosPntStk, MVI_ActHgtDtm, MVI_ActDirFlwDtm,
                    MVI_ActRatFlwDtm, MVI_NamDtm,       MVI_ActEst,       MVI_ActNor,    MVI_ActHgt,
                    MVI_DesEst,       MVI_DesNor,       MVI_DesHgt};

// HALF and FULL are choices in every list, and HALF also fills the lines for which a method has no
// default.
constexpr int HALF = QAF::SMC_TYP_LineSpaceHalf;
constexpr int FULL = QAF::SMC_TYP_LineSpaceFull;

/// A check offers neither the chainage to stake and to go nor the point to stake.
IdsT ForChecking(IdsT anIds)
{
    // Each stake list holds all five ids once, so a check comes out five shorter: 35 becomes 30
    // for the stringline, 50 becomes 45 for the crown. MVI_DefHgtTrv is not among the five and
    // stays offered when checking a slope.
    std::erase_if(anIds, [](int nId) {
        return nId == MVI_DelSta || nId == MVI_DefStaOut || nId == MVI_DefEst || nId == MVI_DefNor || nId == MVI_DefHgt;
    });
    return anIds;
}

// What is expected of one method. The count is written as a number and not computed, so that it
// checks the list on its own: a value dropped from both list and code would still show.
struct MethodCaseC {
    int nMethodId;
    IdsT anOffered;     ///< Without the coordinate quality and the empty lines.
    std::size_t nCount; ///< Of the whole list, quality and empty lines included.
    IdsT anDefaults;    ///< The lines that are not half empty, from line 1 on.
    const char* szTitle;
};

// Built on the first call and shared by the tests afterwards. A stake method and its check
// normally have the same defaults; the local line is the exception, with four lines when staked
// and the six of the stringline when checked.
const std::vector<MethodCaseC>& Methods()
{
    // Serves both stringline cases and the check of the local line.
    const IdsT anStringline{MVI_ActSta,          MVI_ActHosPntCtl, MVI_StlActHosPntRef,
                            MVI_StlActVosPntRef, MVI_ActVosPntCtl, MVI_ActHgtCtl};
    const IdsT anXSlope{MVI_ActSta,    MVI_ActHosPntCtl,    MVI_XslActVosPntXsl, MVI_ActRatXsl,
                        MVI_ActRefXsl, MVI_XslActHosPntRef, MVI_XslActVosPntRef};
    // Serves all six slope cases, none of whose defaults is a value that ForChecking removes.
    const IdsT anSlope{MVI_ActSta,          MVI_ActHosPntCtl, MVI_ActSosPnt,   MVI_ActRatSlp,
                       MVI_ActSlpDstPntHng, MVI_ActHosPntHng, MVI_ActVosPntHng};
    const IdsT anCrown{MVI_ActSta,       MVI_ActHosPntCtl,    MVI_ActVosPntCrn,
                       MVI_ActLirPntCrn, MVI_ActVosPntXslLft, MVI_ActVosPntXslRht};
    // The shortest list but one: three defaults, after which the page goes on with half empty
    // lines.
    const IdsT anLayer{MVI_ActSta, MVI_ActHosPntCtl, MVI_ActVosPntLay};
    // Holds 17 rows, eight pairs of staking and checking and the terrain check. The first test
    // compares this number with the methods in the container.
    static const std::vector<MethodCaseC> CASES{
        {SO_StakeStringline, STAKESTRINGLINE, 35, anStringline, "Stake stringline"},
        {SO_CheckStringline, ForChecking(STAKESTRINGLINE), 30, anStringline, "Check stringline"},
        {SO_StakeIndivStringline,
         STAKEINDIVSTRINGLINE,
         37,
         {MVI_ActSta, MVI_StlActHosPntRef, MVI_StlActVosPntRef, MVI_ActHgtCtl},
         "Stake local line"},
        {SO_CheckIndivStringline, ForChecking(STAKEINDIVSTRINGLINE), 32, anStringline, "Check local line"},
        {SO_StakeXSlope, STAKEXSLOPE, 47, anXSlope, "Stake cross slope"},
        {SO_CheckXSlope, ForChecking(STAKEXSLOPE), 42, anXSlope, "Check cross slope"},
        {SO_StakeSlope, STAKESLOPE, 49, anSlope, "Stake slope"},
        {SO_CheckSlope, ForChecking(STAKESLOPE), 44, anSlope, "Check slope"},
        {SO_StakeManualSlope, STAKEMANUALSLOPE, 50, anSlope, "Stake manual slope"},
        {SO_CheckManualSlope, ForChecking(STAKEMANUALSLOPE), 45, anSlope, "Check manual slope"},
        {SO_StakeIndivManualSlope, STAKEMANUALSLOPE, 50, anSlope, "Stake local slope"},
        {SO_CheckIndivManualSlope, ForChecking(STAKEMANUALSLOPE), 45, anSlope, "Check local slope"},
        {SO_StakeCrown, STAKECROWN, 50, anCrown, "Stake crown"},
        {SO_CheckCrown, ForChecking(STAKECROWN), 45, anCrown, "Check crown"},
        {SO_StakeLayer, STAKELAYER, 40, anLayer, "Stake layer"},
        {SO_CheckLayer, ForChecking(STAKELAYER), 35, anLayer, "Check layer"},
        {SO_CheckDTM, CHECKDTM, 16, {MVI_ActVosPntDtm, MVI_ActHgtDtm}, "Check terrain model"},
    };
    return CASES;
}

// Gives the tests two ways in: the configuration that a method holds, and the choices that a line
// made from it puts in its box.
class InfoPageConfigTest : public RoadFixtureC {
protected:
    // Returns a reference to the method's own configuration, not a copy. What a test sets or loads
    // through it therefore changes that method's page.
    static InfoPageConfigC& ConfigOf(int nMethodId)
    {
        SetoutMethodI* poMethod = ActiveConfig().GetSetoutMethodContainer()->GetSetoutMethod(nMethodId);
        EXPECT_NE(poMethod, nullptr) << nMethodId;
        return *poMethod->GetInfoPageConfig();
    }

    /// The choices of a line of the display mask, as the active sensor offers them.
    static IdsT Offered(const InfoPageConfigC& oConfig)
    {
        // A new line is created on each call, so two calls with the sensor switched in between can
        // give different lists.
        IdsT anIds;
        // The line is held while its choices are read: they live in its box.
        const std::unique_ptr<GUI::ComboLineCtrlC> spLine = oConfig.CreateComboLine(0);
        for (const GUI::ChoiceC& oChoice : spLine->GetComboBoxInputCtrl()->GetItems())
            anIds.push_back(oChoice.nId);
        return anIds;
    }
};

TEST_F(InfoPageConfigTest, EachMethodOffersItsOwnValuesInItsOwnOrderWithEitherSensor)
{
    // A method that is missing from the table would go untested without notice; the equal sizes
    // rule that out before the loop starts.
    ASSERT_EQ(Methods().size(), ActiveConfig().GetSetoutMethodContainer()->GetSetoutMethods().size());
    for (const MethodCaseC& oCase : Methods()) {
        const InfoPageConfigC& oConfig = ConfigOf(oCase.nMethodId);
        EXPECT_EQ(oConfig.GetMethodId(), oCase.nMethodId);
        EXPECT_STREQ(oConfig.GetTitleTok().GetWording(), oCase.szTitle);

        // Only a receiver gives a coordinate quality to show.
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Gnss);
        // The quality stands between the method's own values and the empty lines, not at the end.
        // For the stringline that is 32 values, then three more, 35 in all.
        const IdsT anWithQuality = Then(oCase.anOffered, {MVI_3DCoordQuality, HALF, FULL});
        EXPECT_EQ(Offered(oConfig), anWithQuality) << oCase.szTitle;
        EXPECT_EQ(anWithQuality.size(), oCase.nCount) << oCase.szTitle;
        // With a total station the quality drops out and the two empty lines move up by one; the
        // rest keeps its order. The sensor is global state, so each turn of the loop sets it again
        // for both halves.
        SDI::SystemStateC::Instance().SetActiveMeasSys(SDI::MS_Tps);
        EXPECT_EQ(Offered(oConfig), Then(oCase.anOffered, {HALF, FULL})) << oCase.szTitle;
    }
}

TEST_F(InfoPageConfigTest, WithNothingStoredEachMethodShowsItsDefaultLinesThenHalfEmptyOnes)
{
    for (const MethodCaseC& oCase : Methods()) {
        InfoPageConfigC& oConfig = ConfigOf(oCase.nMethodId);
        // Loads with nothing stored, which has to give the defaults. The loop then compares both
        // the default and the current id of each line.
        oConfig.LoadInfoMask();
        for (std::size_t nLine = 0; nLine < InfoPageConfigC::LINE_COUNT; ++nLine) {
            // For the layer, indices 0 to 2 take the three defaults and from index 3 on HALF is
            // expected.
            const int nExpected = nLine < oCase.anDefaults.size() ? oCase.anDefaults[nLine] : HALF;
            EXPECT_EQ(oConfig.GetDfltInfoLineId(nLine), nExpected) << oCase.szTitle << " line " << nLine + 1;
            EXPECT_EQ(oConfig.GetInfoLineId(nLine), nExpected) << oCase.szTitle << " line " << nLine + 1;
        }
        // An index, not a count: with three defaults the last used line is 2. Trailing half empty
        // lines do not count as used.
        EXPECT_EQ(oConfig.GetLastUsedLine(), oCase.anDefaults.size() - 1) << oCase.szTitle;
    }
    // Finding nothing stored is an ordinary case and must not raise an assertion on the way to the
    // defaults.
    EXPECT_TRUE(TakeAssertions().empty());
}

TEST_F(InfoPageConfigTest, LinesStoredByAMethodStayItsOwn)
{
    InfoPageConfigC& oLayer = ConfigOf(SO_StakeLayer);
    InfoPageConfigC& oCheck = ConfigOf(SO_CheckLayer);
    ASSERT_TRUE(oLayer.SetInfoLineId(0, MVI_NamLay));
    // Index 15 is the last line of the page, so both ends of the stored set are covered.
    ASSERT_TRUE(oLayer.SetInfoLineId(15, FULL));
    ASSERT_TRUE(oLayer.StoreInfoMask());
    oLayer.LoadInfoMask();
    oCheck.LoadInfoMask();
    EXPECT_EQ(oLayer.GetInfoLineId(0), MVI_NamLay);
    // A line that was not changed keeps its default when its neighbours are stored.
    EXPECT_EQ(oLayer.GetInfoLineId(1), MVI_ActHosPntCtl);
    EXPECT_EQ(oLayer.GetInfoLineId(15), FULL);
    EXPECT_EQ(oCheck.GetInfoLineId(0), MVI_ActSta);

    // A check has no chainage to stake, so a line cannot be given one.
    EXPECT_FALSE(oCheck.SetInfoLineId(0, MVI_DefStaOut));
    // Index 16 is one past the last line. It is refused through the return value, even though the
    // layer does offer MVI_ActSta.
    EXPECT_FALSE(oLayer.SetInfoLineId(16, MVI_ActSta));
}

TEST_F(InfoPageConfigTest, TheEarlierNumberingIsConvertedRunByRun)
{
    // The first and the last number of every run of the earlier numbering, and the new numbers they have.
    const std::pair<int, int> CASES[] = {
        {-1, -1},   {0, 0},     {1, 1},     {13, 13},   {14, 20},   {34, 40},   {35, 45},   {62, 72},   {63, 80},
        {85, 102},  {86, 110},  {100, 124}, {101, 130}, {104, 133}, {105, 137}, {127, 159}, {128, 165}, {135, 172},
        {136, 177}, {156, 197}, {157, 203}, {170, 216}, {171, 218}, {177, 224}, {178, 230}, {180, 232}, {181, 237},
        {189, 245}, {190, 250}, {191, 251}, {192, 255}, {195, 258}, {196, 265}, {203, 272}, {204, 204}, {999, 999}};
    // Within a run the shift is constant: 14 to 20 and 34 to 40 are both 6 more, then 35 to 45
    // opens a run with 10 more. Testing both ends catches a boundary that is off by one. The last
    // converted number is 203; 204 and 999 come back unchanged, as does -1.
    for (const auto& [nThen, nNow] : CASES)
        EXPECT_EQ(InfoPageConfigC::ConvertInfoLineIdV3(nThen), nNow) << nThen;
}

/// What the info line of an item shows of the active method's value.
std::string ShownLine(int nId)
{
    // Creates a line of its own for each call, so nothing from an earlier value can remain in the
    // text.
    const std::unique_ptr<GUI::ComboLineCtrlC> poLine = CreateInfoLine(nId);
    // Refresh brings the model's value into the line and has to precede GetString. The cast is to
    // a reference, so a line of another type throws and fails the test instead of giving an empty
    // text.
    dynamic_cast<RoadComboLineC&>(*poLine).Refresh();
    return poLine->GetString().Utf8();
}

// With a scale factor, what an info line shows of a length in plan is on the ground; heights, and lengths along the
// grade, are as the design has them.
TEST_F(InfoPageConfigTest, InfoLinesScaleLengthsInPlanAndNoHeights)
{
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_bApplyScaleFactor, true);
    // Chosen so that scaling shows in the three decimals: 10.0 times 0.9996 is 9.996, while an
    // unscaled value reads 10.000.
    ActiveSettings().SetItemVal(RoadConfigModelC::MI_dScaleFactor, 0.9996);
    // Writes to the model that is active at the time of the call, so the same helper serves each
    // method begun below.
    const auto Shown = [](int nId) {
        ActiveSetoutModel()->SetDouble(nId, 10.0);
        return ShownLine(nId);
    };
    // Grouped by the expected result. Besides offsets and chainage differences, the radius and the
    // distances to a slope are scaled as well.
    const IdsT anInPlan{MVI_ActHosPntCtl,    MVI_DelSta,          MVI_DelStaNeaHzTng,  MVI_ActDstPntDefPnt,
                        MVI_ActHosPntHng,    MVI_ActHosPnt2nd,    MVI_ActSlpDstPntHng, MVI_StlActHosPntRef,
                        MVI_XslActHosPntRef, MVI_XslActHosPntXsl, MVI_ActHosPntStlLft, MVI_ActHosPntStlRht,
                        MVI_ActSosPnt,       MVI_ActSquSlopeDist, MVI_ActWidXsl,       MVI_ActHos2ndLin,
                        MVI_DelHosPntStk,    MVI_ActHosPntSlp,    MVI_ActHosPntLay,    MVI_ActRadCtl};
    // Not heights alone: coordinates such as MVI_DefEst and MVI_DesNor also have to come through
    // unscaled.
    const IdsT anHeights{MVI_ActVosPntCtl,    MVI_ActHgtCtl,       MVI_DelStaNeaVtTng,  MVI_ActSqrVosPntCtl,
                         MVI_ActVtlLenPntCtl, MVI_ActVosPntHng,    MVI_ActVosPnt2nd,    MVI_StlActVosPntRef,
                         MVI_XslActVosPntRef, MVI_XslActVosPntXsl, MVI_ActVosPntStlLft, MVI_ActVosPntStlRht,
                         MVI_ActXlsHgtDif,    MVI_ActVos2ndLin,    MVI_DelVosPntStk,    MVI_ActVosPntSlp,
                         MVI_ActVosPntLay,    MVI_DefHgtTrv,       MVI_DefEst,          MVI_DesNor,
                         MVI_DefHgt};
    Begin(SO_StakeLayer);
    for (const int nId : anInPlan)
        EXPECT_EQ(Shown(nId), "9.996") << nId;
    for (const int nId : anHeights)
        EXPECT_EQ(Shown(nId), "10.000") << nId;

    // The crown's own items are tried with the crown method active, since Shown needs a model that
    // holds them.
    Begin(SO_StakeCrown);
    for (const int nId : {MVI_ActHosPntCrnStlMid, MVI_ActWidXslLft, MVI_ActWidXslRht})
        EXPECT_EQ(Shown(nId), "9.996") << nId;
    for (const int nId : {MVI_ActVosPntCrnStlMid, MVI_ActVosPntXslLft, MVI_ActVosPntXslRht, MVI_DelVosPntXslLft,
                          MVI_DelVosPntXslRht, MVI_ActVosPntCrn})
        EXPECT_EQ(Shown(nId), "10.000") << nId;

    // Heights of the terrains, the vertical alignment and the points, each where a method has them.
    for (const int nId :
         {MVI_ActHgtDtm, MVI_ActVosPntDtm, MVI_ActHgt2ndDtm, MVI_ActVosPnt2ndDtm, MVI_ActHgtEndVtlPnt,
          MVI_DelHgtEndVtlPnt, MVI_DefNor, MVI_DesEst, MVI_DesHgt, MVI_ActEst, MVI_ActNor, MVI_ActHgt}) {
        // No single method is assumed to hold all these items. The first whose model reports the
        // item as a double is begun and used.
        const auto& oMethods = ActiveConfig().GetSetoutMethodContainer()->GetSetoutMethods();
        const auto oHolder = std::ranges::find_if(
            oMethods, [nId](const auto& poMethod) { return poMethod->GetSetoutModel()->HoldsDouble(nId); });
        // Guards the dereference below, and names the item that no method holds.
        ASSERT_NE(oHolder, oMethods.end()) << nId;
        Begin((*oHolder)->GetMethodId());
        EXPECT_EQ(Shown(nId), "10.000") << nId;
    }
    // The loop above leaves the method of its last item active, so a known one is begun again for
    // the chainages.
    Begin(SO_StakeCrown);

    // A chainage scales only from the start of the centreline, at chainage 100, and so does the second line's.
    for (const int nId : {MVI_ActSta, MVI_ActSta2ndLin}) {
        // The point lies 60 past the start, at chainage 160. Scaling that part gives 59.976 and so
        // 159.976; scaling the whole chainage would wrongly give 159.936.
        ActiveSetoutModel()->SetChainage(nId, ActiveCentreline()->GetChainage(60));
        EXPECT_EQ(ShownLine(nId), "159.976") << nId;
    }
    EXPECT_TRUE(TakeAssertions().empty());
}

// A bearing is a direction on the full circle: one a hair short of it reads as north, and it has no sign.
TEST_F(InfoPageConfigTest, InfoLinesShowBearingsOnTheFullCircle)
{
    Begin(SO_StakeStringline);
    for (const int nId : {MVI_ActTngCtl, MVI_ActDirPntDefPnt}) {
        // Falls short of 400 gon by far less than the three decimals can show. Plain rounding
        // would give 400.000, so the wrap to zero has to take the rounding into account.
        ActiveSetoutModel()->SetDouble(nId, 2.0 * MAT::PI - 1.0e-9);
        EXPECT_EQ(ShownLine(nId), "0.000") << nId;
        // A quarter turn to the left is -100 gon, and 400 is added to bring it onto the circle.
        ActiveSetoutModel()->SetDouble(nId, -MAT::PI / 2.0);
        EXPECT_EQ(ShownLine(nId), "300.000") << nId;
    }
}

// What grows without bound, on a level slope or a straight, shows empty from its limit on, whichever its sign.
TEST_F(InfoPageConfigTest, InfoLinesLeaveOutWhatPassesTheirLimitOnEitherSide)
{
    Begin(SO_StakeLayer);
    // The rows lie close to each limit. For MVI_ActVosPntLay 998.999 is shown and 999.0 is not, so
    // the limit itself already counts as passed; -999.0 shows that the size is compared and not
    // the signed value. The limit differs from item to item: a radius of -2000 is still shown,
    // while an offset to stake of -1000 is not.
    const struct {
        int nId;
        double dValue;
        const char* szShown;
    } aoCases[] = {
        {MVI_ActVosPntLay, 998.999, "998.999"},
        {MVI_ActVosPntLay, -999.0, ""},
        {MVI_ActVosPntLay, 999.0, ""},
        {MVI_ActHosPntLay, -999.9, "-999.900"},
        {MVI_ActHosPntLay, -999.9999, ""},
        {MVI_DelHosPntStk, -1000.0, ""},
        {MVI_ActRadCtl, -2000.0, "-2000.000"},
        {MVI_ActRadCtl, -1.0e6, ""},
        {MVI_ActRadCtl, 1.0e6, ""},
        // Without a limit of its own a line shows anything short of 1e10.
        {MVI_ActHosPntCtl, -9.0e9, "-9000000000.000"},
        {MVI_ActHosPntCtl, 1.0e10, ""},
        {MVI_ActHosPntCtl, -1.0e10, ""},
    };
    for (const auto& oCase : aoCases) {
        // No scale factor is set in this test, so the expected texts are the values as written.
        // The message gives the value next to the id because several rows share one id.
        ActiveSetoutModel()->SetDouble(oCase.nId, oCase.dValue);
        EXPECT_EQ(ShownLine(oCase.nId), oCase.szShown) << oCase.nId << ' ' << oCase.dValue;
    }
}

} // namespace
} // namespace KVX
