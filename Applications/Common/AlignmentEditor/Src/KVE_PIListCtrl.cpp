/*
 * Fills the table of alignment points, in profile or in plan, and asks which value to keep when a
 * point needs a decision. The constructor defines the columns and column sets once, for the view
 * the iterator reports, and selects the set that fits the configured methods. For a row, FillRow
 * gets the row data from the iterator and passes it through FillCells to the vertical or the
 * horizontal filler. Both fillers first write dashes into the optional cells, then overwrite those
 * that the element type and method of the row define.
 */
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "KVE_PIEditor.hpp"
#include "KVE_PITexts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVE {
namespace {

using C = PIListCtrlC;

const StringC NO_VALUE = "----";

StringC Length(double dValue)
{
    return UTL::FormatValue(UTL::Q_Distance, dValue);
}

/// The parameters A as plain numbers with six decimals.
StringC Parameter(double dValue)
{
    // A NaN or infinite parameter shows as dashes instead of a number.
    return std::isfinite(dValue) ? UTL::Format("%lf", dValue) : NO_VALUE;
}

// This test and the three below do not overlap, and a plain arc or PIE_None matches none of them.
// A new transition type has to be added to one of them, or its optional cells stay dashes.
bool IsSingleTransition(PIElementTypeE eType)
{
    return eType == PIE_Clothoid || eType == PIE_Parabola3 || eType == PIE_Bloss;
}

bool IsEntryAndCurve(PIElementTypeE eType)
{
    return eType == PIE_ClothoidCurve || eType == PIE_Parabola3Curve || eType == PIE_BlossCurve;
}

bool IsCurveAndExit(PIElementTypeE eType)
{
    return eType == PIE_CurveClothoid || eType == PIE_CurveParabola3 || eType == PIE_CurveBloss;
}

bool IsTwoTransitions(PIElementTypeE eType)
{
    return eType == PIE_ClothoidClothoid || eType == PIE_ClothoidCurveClothoid || eType == PIE_Parabola3Parabola3 ||
           eType == PIE_Parabola3CurveParabola3 || eType == PIE_BlossBloss || eType == PIE_BlossCurveBloss;
}

// dKFactor scales the K value alone; lengths and radii do not depend on the K unit.
void FillVertical(const PIRowDataC& oRow, double dKFactor, GUI::RowC& oCells)
{
    oCells.SetItemText(C::COL_Station, UTL::FormatValue(UTL::Q_Chainage, oRow.m_dStation));
    oCells.SetItemText(C::COL_Height, Length(oRow.m_dHeight));
    // All four are set to dashes first, because the branches below write just the defining value.
    // A parabola by length shows its length and keeps dashes under K value, radius and curve
    // length.
    for (const int nColumn : {C::COL_ParabolaLength, C::COL_KValue, C::COL_Radius, C::COL_CurveLength})
        oCells.SetItemText(nColumn, NO_VALUE);
    // Without a known method no single value defines the element, so both are shown: length and K
    // value for a parabola, length and radius for an arc.
    const bool bUnknown = oRow.m_eMethod == PIM_Unknown;
    if (oRow.m_eType == PIE_Parabola) {
        if (bUnknown || oRow.m_eMethod == PIM_Length)
            oCells.SetItemText(C::COL_ParabolaLength, Length(oRow.m_dLength));
        if (bUnknown || oRow.m_eMethod == PIM_KValue)
            oCells.SetItemText(C::COL_KValue, Length(oRow.m_dKValue * dKFactor));
    } else if (oRow.m_eType == PIE_Curve) {
        if (bUnknown || oRow.m_eMethod == PIM_Length)
            oCells.SetItemText(C::COL_CurveLength, Length(oRow.m_dLength));
        if (bUnknown || oRow.m_eMethod == PIM_Radius)
            oCells.SetItemText(C::COL_Radius, Length(oRow.m_dRadius));
    }
}

/// The transition cells of a plan row, each written from the row's value.
struct TransitionCellsC {
    // Both members are references, so the struct must not outlive the row and the cells. The const
    // methods can still write, since constness does not reach through a reference.
    const PIRowDataC& oRow;
    GUI::RowC& oCells;

    void Radius() const { oCells.SetItemText(C::COL_Radius, Length(oRow.m_dRadius)); }
    void In() const { oCells.SetItemText(C::COL_LengthIn, Length(oRow.m_dLengthIn)); }
    void Out() const { oCells.SetItemText(C::COL_LengthOut, Length(oRow.m_dLengthOut)); }
    void ParamIn() const { oCells.SetItemText(C::COL_ParamIn, Parameter(oRow.m_dParamIn)); }
    void ParamOut() const { oCells.SetItemText(C::COL_ParamOut, Parameter(oRow.m_dParamOut)); }
    // True picks the cell on the way in, false the one on the way out.
    void LengthOf(bool bIn) const { bIn ? In() : Out(); }
    void ParamOf(bool bIn) const { bIn ? ParamIn() : ParamOut(); }
};

// The type of a single transition does not tell its direction, so m_bEntry decides between the in
// and out cells.
void FillSingleTransition(const TransitionCellsC& oFill)
{
    const PIRowDataC& oRow = oFill.oRow;
    const bool bEntry = oRow.m_bEntry;
    // A partial transition shows the radii at both ends and its length, whatever the method is.
    // The radius and parameter cells keep their dashes.
    if (oRow.m_bPartial) {
        oFill.oCells.SetItemText(C::COL_StartRadius, Length(oRow.m_dStartRadius));
        oFill.oCells.SetItemText(C::COL_EndRadius, Length(oRow.m_dEndRadius));
        oFill.LengthOf(bEntry);
        return;
    }
    const PIMethodE eMethod = oRow.m_eMethod;
    // The result of the check is not tested, so the switch fills the cells for another type as
    // well.
    if (eMethod == PIM_RadiusParam || eMethod == PIM_LengthParam)
        VERIFY(KVE::PIE_Clothoid == oRow.m_eType);
    switch (eMethod) {
    case PIM_Unknown:
        oFill.Radius();
        oFill.LengthOf(bEntry);
        if (oRow.m_eType == PIE_Clothoid)
            oFill.ParamOf(bEntry);
        break;
    case PIM_RadiusLength:
        oFill.Radius();
        oFill.LengthOf(bEntry);
        break;
    case PIM_RadiusParam:
        oFill.Radius();
        oFill.ParamOf(bEntry);
        break;
    case PIM_LengthParam:
        oFill.LengthOf(bEntry);
        oFill.ParamOf(bEntry);
        break;
    default: break;
    }
}

/// A transition with an arc, on the way in or out, or two transitions.
void FillTransitionGroup(const TransitionCellsC& oFill)
{
    const PIElementTypeE eType = oFill.oRow.m_eType;
    const PIMethodE eMethod = oFill.oRow.m_eMethod;
    const bool bEntryCurve = IsEntryAndCurve(eType);
    // The side of the arc gives the direction: bEntryCurve is false when the arc comes first. A
    // PIE_CurveBloss row by PIM_RadiusLength thus gets its radius and the length out, and the rest
    // stays dashes.
    if (bEntryCurve || IsCurveAndExit(eType)) {
        const bool bClothoid = eType == PIE_ClothoidCurve || eType == PIE_CurveClothoid;
        if (eMethod == PIM_Unknown || eMethod == PIM_RadiusLength || eMethod == PIM_RadiusParam)
            oFill.Radius();
        if (eMethod == PIM_Unknown || eMethod == PIM_RadiusLength)
            oFill.LengthOf(bEntryCurve);
        if (bClothoid && (eMethod == PIM_Unknown || eMethod == PIM_RadiusParam))
            oFill.ParamOf(bEntryCurve);
        return;
    }
    // PIE_None, for example, ends here with dashes in the optional cells.
    if (!IsTwoTransitions(eType))
        return;
    const bool bClothoid = eType == PIE_ClothoidClothoid || eType == PIE_ClothoidCurveClothoid;
    // Pairs use the plural methods, where one choice covers both sides. PIM_RadiusLength would
    // match nothing here.
    if (eMethod == PIM_Unknown || eMethod == PIM_RadiusLengths || eMethod == PIM_RadiusParams)
        oFill.Radius();
    if (eMethod == PIM_Unknown || eMethod == PIM_RadiusLengths) {
        oFill.In();
        oFill.Out();
    }
    if (bClothoid && (eMethod == PIM_Unknown || eMethod == PIM_RadiusParams)) {
        oFill.ParamIn();
        oFill.ParamOut();
    }
}

void FillHorizontal(const PIRowDataC& oRow, GUI::RowC& oCells)
{
    oCells.SetItemText(C::COL_East, Length(oRow.m_dEast));
    oCells.SetItemText(C::COL_North, Length(oRow.m_dNorth));
    // Has to run before the branches below, which write only the cells they have a value for.
    for (const int nColumn : {C::COL_Radius, C::COL_LengthIn, C::COL_LengthOut, C::COL_ParamIn, C::COL_ParamOut,
                              C::COL_StartRadius, C::COL_EndRadius})
        oCells.SetItemText(nColumn, NO_VALUE);
    const TransitionCellsC oFill{oRow, oCells};
    if (oRow.m_eType == PIE_Curve)
        oFill.Radius();
    else if (IsSingleTransition(oRow.m_eType))
        FillSingleTransition(oFill);
    else
        FillTransitionGroup(oFill);
}

} // namespace

PIListCtrlC::PIListCtrlC(UTL::RefPtrC<PIListIteratorC> poIterator, const ConfigModelC& oConfig)
    : ListDynCtrlC(poIterator), m_poIterator(poIterator), m_oConfig(oConfig)
{
    // Without an iterator the control gets neither columns nor column sets.
    if (!VERIFY(m_poIterator))
        return;
    if (m_poIterator->IsVertical()) {
        AddCol(StringC(C_PI_STATION), COL_Station);
        AddCol(StringC(C_PI_HEIGHT), COL_Height);
        AddCol(StringC(C_PI_PARABOLA_LENGTH), COL_ParabolaLength);
        AddCol(StringC(C_PI_K_VALUE), COL_KValue);
        AddCol(StringC(C_PI_VT_RADIUS), COL_Radius);
        AddCol(StringC(C_PI_CURVE_LENGTH), COL_CurveLength);
        // GetPVIConfig returns positions in this list, counted from 0, so both must change
        // together. The first set names its type so that the compiler can deduce it for the bare
        // braces that follow.
        for (const std::vector<int>& aSet : {std::vector<int>{COL_Station, COL_Height, COL_ParabolaLength, COL_Radius},
                                             {COL_Station, COL_Height, COL_ParabolaLength, COL_CurveLength},
                                             {COL_Station, COL_Height, COL_KValue, COL_Radius},
                                             {COL_Station, COL_Height, COL_KValue, COL_CurveLength}})
            AddConfig(aSet);
        VERIFY(SetConfig(GetPVIConfig(oConfig.m_nPVIParabolaMethod, oConfig.m_nPVICurveMethod)));
        return;
    }
    // The coordinates in the order of the display settings, as the platform reads them now.
    const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
    // Only the order of the columns changes. The ids stay tied to east and north, so
    // FillHorizontal need not know which comes first.
    const int nFirst = bNorthFirst ? COL_North : COL_East;
    const int nSecond = bNorthFirst ? COL_East : COL_North;
    AddCol(StringC(bNorthFirst ? C_PI_NORTH : C_PI_EAST), nFirst);
    AddCol(StringC(bNorthFirst ? C_PI_EAST : C_PI_NORTH), nSecond);
    AddCol(StringC(C_PI_RADIUS), COL_Radius);
    AddCol(StringC(C_PI_LENGTH_IN), COL_LengthIn);
    AddCol(StringC(C_PI_LENGTH_OUT), COL_LengthOut);
    AddCol(StringC(C_PI_PARAM_IN), COL_ParamIn);
    AddCol(StringC(C_PI_PARAM_OUT), COL_ParamOut);
    AddCol(StringC(C_PI_START_RADIUS), COL_StartRadius);
    AddCol(StringC(C_PI_END_RADIUS), COL_EndRadius);
    // These are sets 0 to 3, and the one with both end radii is set 4. GetPIConfig relies on this
    // order.
    for (const int nLast : {COL_LengthIn, COL_LengthOut, COL_ParamIn, COL_ParamOut})
        AddConfig({nFirst, nSecond, COL_Radius, nLast});
    AddConfig({nFirst, nSecond, COL_StartRadius, COL_EndRadius});
    // The array of methods starts at PIE_Curve, hence the subtraction.
    VERIFY(SetConfig(GetPIConfig(oConfig.m_anPIMethods[PIE_ClothoidCurveClothoid - PIE_Curve])));
}

// Maps the configured methods to a column set of the vertical view: length with radius gives 0, K
// value with curve length gives 3.
int PIListCtrlC::GetPVIConfig(int nParabolaMethod, int nCurveMethod)
{
    const bool bByK = nParabolaMethod == PIM_KValue;
    if (!bByK && !VERIFY(nParabolaMethod == PIM_Length))
        return 0;
    if (nCurveMethod == PIM_Radius)
        return bByK ? 2 : 0;
    if (nCurveMethod == PIM_Length)
        return bByK ? 3 : 1;
    // An unexpected curve method fails the check, but the parabola choice is kept and paired with
    // the radius column.
    VERIFY(false);
    return bByK ? 2 : 0;
}

// Set 2 shows the parameter in and set 0 the length in. Methods other than PIM_RadiusParams fall
// back to set 0.
int PIListCtrlC::GetPIConfig(int nClothoidCurveClothoidMethod)
{
    return nClothoidCurveClothoidMethod == PIM_RadiusParams ? 2 : 0;
}

void PIListCtrlC::FillCells(const PIRowDataC& oRow, bool bVertical, double dKFactor, GUI::RowC& oCells)
{
    if (bVertical)
        FillVertical(oRow, dKFactor, oCells);
    else
        FillHorizontal(oRow, oCells);
}

void PIListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // The data comes from the iterator passed in, not from m_poIterator. If it has another type or
    // no row data, the cells are left untouched.
    auto* poList = dynamic_cast<PIListIteratorC*>(&oIterator);
    if (!VERIFY(poList != nullptr))
        return;
    PIRowDataC* poRow = poList->GetRowData();
    if (!VERIFY(poRow != nullptr))
        return;
    // The row holds the K value unscaled; with unit 2 a K of 5000 is shown as 50.
    FillCells(*poRow, poList->IsVertical(), m_oConfig.m_nKValueUnit == 2 ? 0.01 : 1.0, oRow);
}

// Returns 1 to 5 for the keys F1 to F5. bParabola selects the text and the labels of the first two
// keys; the other three are the same for both kinds.
int AskPIMethod(const PIRowDataC& oRow, bool bParabola)
{
    const StringC strStation = oRow.GetStationText();
    const StringC strText =
        bParabola ? UTL::Format(M_PI_ASK_PARABOLA, strStation, UTL::FormatValue(UTL::Q_Distance, oRow.m_dKValue),
                                UTL::FormatValue(UTL::Q_Distance, oRow.m_dLength))
                  : UTL::Format(M_PI_ASK_CURVE, strStation, UTL::FormatValue(UTL::Q_Distance, oRow.m_dRadius),
                                UTL::FormatValue(UTL::Q_Distance, oRow.m_dLength));
    GUI::MessageDialogC oQuestion(GUI::MK_Question, bParabola ? MSG_PIAskParabola : MSG_PIAskCurve, strText);
    oQuestion.SetKey(GUI::FK_F1, StringC(bParabola ? K_PI_KEEP_K : K_PI_KEEP_RADIUS));
    oQuestion.SetKey(GUI::FK_F2, StringC(bParabola ? K_PI_KEEP_KS : K_PI_KEEP_RADII));
    oQuestion.SetKey(GUI::FK_F3, StringC(K_PI_KEEP_LENGTH));
    oQuestion.SetKey(GUI::FK_F4, StringC(K_PI_KEEP_LENGTHS));
    oQuestion.SetKey(GUI::FK_F5, StringC(K_PI_ABORT));
    // F5 and any result without a case of its own give 5, the abort answer.
    switch (oQuestion.Run()) {
    case GUI::FK_F1: return 1;
    case GUI::FK_F2: return 2;
    case GUI::FK_F3: return 3;
    case GUI::FK_F4: return 4;
    default: return 5;
    }
}

} // namespace KVE
