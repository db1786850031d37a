/*
 * Checks which cells the alignment editor's list fills for a row, which column set the configured
 * methods select, how a kind and a transition number combine into a stored kind and back, and when
 * two rows count as equal. The list tests set fields of a PIRowDataC, pass it through FillCells
 * and compare the text of single columns. A value the row holds but its kind or method does not
 * call for must show as "----". Rows are often reused within a test, so later checks rely on
 * values set earlier in it.
 */
#include "AppBaseFixture.hpp"
#include "KVE_PIEditor.hpp"

#include <gtest/gtest.h>
#include <tuple>

namespace KVE {
namespace {

using C = PIListCtrlC;

/// The cells of a row as the list shows them, in metres with three decimals.
class PIListCells : public AppBaseFixtureC {
protected:
    // bVertical chooses between the plan columns and the height columns, and dKFactor scales the K
    // value alone in these tests.
    static GUI::RowC Fill(const PIRowDataC& oRow, bool bVertical, double dKFactor = 1.0)
    {
        GUI::RowC oCells;
        PIListCtrlC::FillCells(oRow, bVertical, dKFactor, oCells);
        return oCells;
    }
};

TEST_F(PIListCells, PlainPointsShowTheirPositionAlone)
{
    // Kind and method keep their defaults, which the list must treat as a plain point.
    PIRowDataC oRow;
    oRow.m_dEast = 1000.0;
    oRow.m_dNorth = 1200.0;
    oRow.m_dRadius = 100.0; // held, but a plain point has no curve
    const GUI::RowC oPI = Fill(oRow, false);
    EXPECT_EQ(oPI.GetItemText(C::COL_East), "1000.000");
    EXPECT_EQ(oPI.GetItemText(C::COL_North), "1200.000");
    for (const int nColumn : {C::COL_Radius, C::COL_LengthIn, C::COL_LengthOut, C::COL_ParamIn, C::COL_ParamOut,
                              C::COL_StartRadius, C::COL_EndRadius})
        EXPECT_EQ(oPI.GetItemText(nColumn), "----") << nColumn;

    // The same row goes on to the vertical form, so the radius of 100 is still held when its cell
    // is expected to be empty.
    oRow.m_dStation = 200.0;
    oRow.m_dHeight = 104.0;
    const GUI::RowC oPVI = Fill(oRow, true);
    EXPECT_EQ(oPVI.GetItemText(C::COL_Station), "200.000");
    EXPECT_EQ(oPVI.GetItemText(C::COL_Height), "104.000");
    for (const int nColumn : {C::COL_ParabolaLength, C::COL_KValue, C::COL_Radius, C::COL_CurveLength})
        EXPECT_EQ(oPVI.GetItemText(nColumn), "----") << nColumn;
}

TEST_F(PIListCells, CurvesShowTheValuesOfTheirMethod)
{
    // Read from an alignment (no method): every value of a clothoid-arc-clothoid, the parameters with six decimals.
    PIRowDataC oRow;
    oRow.m_eType = PIE_ClothoidCurveClothoid;
    oRow.m_dRadius = 300.0;
    oRow.m_dLengthIn = 60.0;
    oRow.m_dLengthOut = 50.0;
    // The parameter is the root of radius times length: 300 * 60 gives 134.164079 and 300 * 50
    // gives 122.474487. Unequal lengths keep the two sides apart, so swapped columns would fail.
    oRow.m_dParamIn = std::sqrt(300.0 * 60.0);
    oRow.m_dParamOut = std::sqrt(300.0 * 50.0);
    GUI::RowC oCells = Fill(oRow, false);
    EXPECT_EQ(oCells.GetItemText(C::COL_Radius), "300.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthIn), "60.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthOut), "50.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_ParamIn), "134.164079");
    EXPECT_EQ(oCells.GetItemText(C::COL_ParamOut), "122.474487");

    // Cubic parabolas have no parameter A.
    oRow.m_eType = PIE_Parabola3Parabola3;
    // The parameters set above are still in the row, so the empty cell follows from the kind and
    // not from a missing value.
    oCells = Fill(oRow, false);
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthIn), "60.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_ParamIn), "----");

    // Entered by radius and parameters: the lengths are not the surveyor's.
    oRow.m_eType = PIE_ClothoidClothoid;
    oRow.m_eMethod = PIM_RadiusParams;
    oCells = Fill(oRow, false);
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthIn), "----");
    EXPECT_EQ(oCells.GetItemText(C::COL_ParamOut), "122.474487");

    // A clothoid and an arc by radius and parameter show the parameter on the clothoid's side alone.
    for (const auto& [eType, nShown, nEmpty] : {std::tuple{PIE_ClothoidCurve, C::COL_ParamIn, C::COL_ParamOut},
                                                std::tuple{PIE_CurveClothoid, C::COL_ParamOut, C::COL_ParamIn}}) {
        oRow.m_eType = eType;
        oRow.m_eMethod = PIM_RadiusParam;
        oCells = Fill(oRow, false);
        EXPECT_EQ(oCells.GetItemText(C::COL_Radius), "300.000") << eType;
        // The clothoid before the arc must show the incoming value and the one after it the
        // outgoing value, though the row holds both each time.
        EXPECT_EQ(oCells.GetItemText(nShown), eType == PIE_ClothoidCurve ? "134.164079" : "122.474487") << eType;
        EXPECT_EQ(oCells.GetItemText(nEmpty), "----") << eType;
        EXPECT_EQ(oCells.GetItemText(C::COL_LengthIn), "----") << eType;
    }

    // A partial transition shows its radii and its one length.
    PIRowDataC oPartial;
    oPartial.m_eType = PIE_Clothoid;
    oPartial.m_eMethod = PIM_RadiusLength;
    oPartial.m_bPartial = true;
    // With the entry flag off, the single length is held in m_dLengthOut and must appear in the
    // outgoing column only.
    oPartial.m_bEntry = false;
    oPartial.m_dStartRadius = 300.0;
    oPartial.m_dEndRadius = 500.0;
    oPartial.m_dLengthOut = 40.0;
    oCells = Fill(oPartial, false);
    EXPECT_EQ(oCells.GetItemText(C::COL_StartRadius), "300.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_EndRadius), "500.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthOut), "40.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_LengthIn), "----");
    EXPECT_EQ(oCells.GetItemText(C::COL_Radius), "----");
}

TEST_F(PIListCells, KValuesShowPerPerCentInTheSecondForm)
{
    PIRowDataC oRow;
    oRow.m_eType = PIE_Parabola;
    oRow.m_eMethod = PIM_KValue;
    oRow.m_dKValue = 3000.0;
    oRow.m_dLength = 90.0;
    EXPECT_EQ(Fill(oRow, true).GetItemText(C::COL_KValue), "3000.000");
    // The factor multiplies the stored value: 3000 * 0.01 shows as 30.000.
    EXPECT_EQ(Fill(oRow, true, 0.01).GetItemText(C::COL_KValue), "30.000");
    EXPECT_EQ(Fill(oRow, true).GetItemText(C::COL_ParabolaLength), "----");
    // The length of 90 that was hidden for the parabola by K value now has to appear, in the arc's
    // own length column, while the K value still held must disappear.
    oRow.m_eType = PIE_Curve;
    oRow.m_eMethod = PIM_Length;
    oRow.m_dRadius = 3333.833;
    const GUI::RowC oCells = Fill(oRow, true);
    EXPECT_EQ(oCells.GetItemText(C::COL_CurveLength), "90.000");
    EXPECT_EQ(oCells.GetItemText(C::COL_Radius), "----");
    EXPECT_EQ(oCells.GetItemText(C::COL_KValue), "----");
}

TEST(PIListColumns, TheFirstSetFollowsTheConfiguredMethods)
{
    // Entering the parabola by K value adds 2 to the set number and entering the arc by length
    // adds 1, so both together give 3.
    struct {
        int nParabola, nCurve, nSet;
    } const aCases[] = {{PIM_Length, PIM_Radius, 0},
                        {PIM_Length, PIM_Length, 1},
                        {PIM_KValue, PIM_Radius, 2},
                        {PIM_KValue, PIM_Length, 3}};
    for (const auto& oCase : aCases)
        EXPECT_EQ(PIListCtrlC::GetPVIConfig(oCase.nParabola, oCase.nCurve), oCase.nSet)
            << oCase.nParabola << " " << oCase.nCurve;
    EXPECT_EQ(PIListCtrlC::GetPIConfig(PIM_RadiusParams), 2);
    EXPECT_EQ(PIListCtrlC::GetPIConfig(PIM_RadiusLengths), 0);
}

TEST(PIEntryKinds, BaseKindAndTransitionGiveTheStoredKindAndBack)
{
    // Base kinds are written with clothoids, and the transition number decides what replaces them:
    // 10 keeps them, 12 gives Parabola3 and 19 gives Bloss. PIE_CurveClothoid with 12 is therefore
    // stored as PIE_CurveParabola3.
    struct {
        PIElementTypeE eBase;
        int nTransition;
        PIElementTypeE eStored;
    } const aCases[] = {
        {PIE_Clothoid, 10, PIE_Clothoid},
        {PIE_Clothoid, 12, PIE_Parabola3},
        {PIE_Clothoid, 19, PIE_Bloss},
        {PIE_CurveClothoid, 12, PIE_CurveParabola3},
        {PIE_ClothoidCurve, 19, PIE_BlossCurve},
        {PIE_ClothoidClothoid, 12, PIE_Parabola3Parabola3},
        {PIE_ClothoidClothoid, 19, PIE_BlossBloss},
        {PIE_ClothoidCurveClothoid, 12, PIE_Parabola3CurveParabola3},
    };
    for (const auto& oCase : aCases) {
        EXPECT_EQ(PIDialogC::GetStoredKind(oCase.eBase, oCase.nTransition), oCase.eStored) << oCase.eStored;
        // GetBaseKind returns the transition through this argument. No case uses 0, so a call that
        // left it untouched would fail below.
        int nTransition = 0;
        EXPECT_EQ(PIDialogC::GetBaseKind(oCase.eStored, nTransition), oCase.eBase) << oCase.eStored;
        EXPECT_EQ(nTransition, oCase.nTransition) << oCase.eStored;
    }
    // An arc alone has no transition to replace, so its kind must pass unchanged both ways, even
    // when 12 is given.
    int nTransition = 0;
    EXPECT_EQ(PIDialogC::GetBaseKind(PIE_Curve, nTransition), PIE_Curve);
    EXPECT_EQ(PIDialogC::GetStoredKind(PIE_Curve, 12), PIE_Curve);
}

// An edit that changes any one value the surveyor can type is a change of the row, so the list is computed again.
TEST(PIRow, AnyTypedValueChangedMakesAnotherRow)
{
    PIRowDataC oBase;
    oBase.m_eType = PIE_ClothoidCurveClothoid;
    oBase.m_eMethod = PIM_Radius;
    // Member pointers let one loop fill and edit the fields by index. A value added to the row is
    // covered only once it is listed here.
    double PIRowDataC::*const apdFields[] = {
        &PIRowDataC::m_dStation,   &PIRowDataC::m_dHeight,  &PIRowDataC::m_dLength,   &PIRowDataC::m_dRadius,
        &PIRowDataC::m_dKValue,    &PIRowDataC::m_dNorth,   &PIRowDataC::m_dEast,     &PIRowDataC::m_dLengthIn,
        &PIRowDataC::m_dLengthOut, &PIRowDataC::m_dParamIn, &PIRowDataC::m_dParamOut, &PIRowDataC::m_dStartRadius,
        &PIRowDataC::m_dEndRadius,
    };
    // The fields get distinct values, 10 to 22, so an equality that compared two different fields
    // would already reject the copy.
    double dValue = 10.0;
    for (double PIRowDataC::*pdField : apdFields)
        oBase.*pdField = dValue++;
    // Without this check, an equality that always answered false would pass everything below.
    EXPECT_TRUE(oBase == PIRowDataC(oBase));
    for (std::size_t ulIndex = 0; ulIndex < std::size(apdFields); ++ulIndex) {
        // A fresh copy each round leaves exactly one field different, and the index printed on
        // failure tells which.
        PIRowDataC oEdited(oBase);
        oEdited.*apdFields[ulIndex] += 1.0;
        EXPECT_FALSE(oBase == oEdited) << ulIndex;
    }
    PIRowDataC oOther(oBase);
    oOther.m_eType = PIE_CurveClothoid;
    EXPECT_FALSE(oBase == oOther);
    // Going back to the base before each change keeps the previous difference from hiding a member
    // the comparison misses.
    oOther = oBase;
    oOther.m_eMethod = PIM_Length;
    EXPECT_FALSE(oBase == oOther);
    oOther = oBase;
    // Negating the flag makes the rows differ whatever its default is.
    oOther.m_bPartial = !oBase.m_bPartial;
    EXPECT_FALSE(oBase == oOther);
    oOther = oBase;
    oOther.m_bEntry = !oBase.m_bEntry;
    EXPECT_FALSE(oBase == oOther);
}

} // namespace
} // namespace KVE
