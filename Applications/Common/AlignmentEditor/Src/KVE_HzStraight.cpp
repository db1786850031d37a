/*
 * Builds a straight from the start point by length, by end chainage or by end point.
 * AddMethodLines sets up the input lines of the chosen method and fills them from the model's
 * segment copy, and ComputeElement reads them back through the same line ids. Each method is
 * reduced to an end point, from which the new line is created. The line replaces the segment copy
 * only when everything has succeeded.
 */
#include "KVE_HzStraight.hpp"

#include "CTT_Compare.hpp"
#include "GMP_Line.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

enum LineE { LN_Direction = 1, LN_Length, LN_EndChainage, LN_EndNorth, LN_EndEast };

// Closer end points make a straight of no length.
constexpr double MIN_LENGTH = 0.0001;
constexpr double MAX_LENGTH = 9999999999.0;

} // namespace

HzStraightControllerC::HzStraightControllerC(KVEditorModelC& oModel)
    : HzElementControllerC(oModel, StringC(T_STRAIGHT), HLP_Straight)
{
}

std::vector<GUI::ChoiceC> HzStraightControllerC::GetMethods() const
{
    return {{StringC(V_BY_LENGTH), MTH_Length},
            {StringC(V_BY_END_CHAINAGE), MTH_EndChainage},
            {StringC(V_BY_END_POINT), MTH_EndPoint}};
}

int& HzStraightControllerC::GetMethodMemory()
{
    // The same setting that HzElementSelectionControllerC uses for a line segment, so both share
    // one remembered method.
    return GetKVEModel()->GetConfigModel()->m_nHzStraightMethod;
}

void HzStraightControllerC::AddMethodLines(HzElementInputPageC& oPage, int nMethod)
{
    const GMP::SegmentC* poCopy = GetKVEModel()->m_pSegmentCopy.get();
    // Without a usable copy the lines for end point, length and end chainage get no value here.
    const bool bEmpty = poCopy == nullptr || poCopy->IsEmpty();
    if (nMethod == MTH_EndPoint) {
        const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
        const std::array<int, 2> anLines =
            bNorthFirst ? std::array<int, 2>{LN_EndNorth, LN_EndEast} : std::array<int, 2>{LN_EndEast, LN_EndNorth};
        for (const int nLine : anLines) {
            GUI::ComboLineCtrlC& oLine =
                oPage.AddValueLine(nLine, GUI::IC_Distance, nLine == LN_EndNorth ? P_END_NORTH : P_END_EAST);
            if (!bEmpty)
                oLine.SetValue(nLine == LN_EndNorth ? poCopy->GetToPoint().GetY() : poCopy->GetToPoint().GetX());
        }
        return;
    }
    GUI::ComboLineCtrlC& oDirection = oPage.AddValueLine(LN_Direction, GUI::IC_Direction, P_DIRECTION);
    // Comes from the start bearing even when a copy exists; the copy's own direction is not read.
    oDirection.SetValue(GetStartBearing());
    if (nMethod == MTH_EndChainage) {
        ChainageComboLineC& oEnd = oPage.AddChainageLine(LN_EndChainage, P_END_CHAINAGE);
        if (!bEmpty)
            oEnd.SetChainage(GetStartChainage() + poCopy->GetLength());
        return;
    }
    GUI::ComboLineCtrlC& oLength = oPage.AddValueLine(LN_Length, GUI::IC_Distance, P_LENGTH);
    oLength.Range(LEAST_ELEMENT_LENGTH, MAX_LENGTH);
    if (!bEmpty)
        oLength.SetValue(poCopy->GetLength());
}

bool HzStraightControllerC::GetPointLines(int nFocusId, int& nNorth, int& nEast) const
{
    // Both ids are set whatever the result; the return value only tells whether the focus is on
    // one of the two lines.
    nNorth = LN_EndNorth;
    nEast = LN_EndEast;
    return nFocusId == LN_EndNorth || nFocusId == LN_EndEast;
}

bool HzStraightControllerC::ComputeElement(HzElementInputPageC& oPage, int nMethod)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const GMP::Point3DC oStart = GetStartPoint();
    if (!VERIFY(oStart.HasPlanPosition()))
        return false;
    GMP::Point3DC oEnd;
    if (nMethod == MTH_EndPoint) {
        if (!CheckFilled(oPage, {LN_EndEast, LN_EndNorth}))
            return false;
        oEnd = GMP::Point3DC(oPage.GetValueLine(LN_EndEast)->GetValue(), oPage.GetValueLine(LN_EndNorth)->GetValue());
        // Both differences have to be within the limit for the straight to be refused: 0 east and
        // 0.5 north is accepted.
        if (CTT::IsLessEqual(std::fabs(oStart.GetX() - oEnd.GetX()), MIN_LENGTH) &&
            CTT::IsLessEqual(std::fabs(oStart.GetY() - oEnd.GetY()), MIN_LENGTH)) {
            GUI::ShowError(StringC(M_STRAIGHT_NO_LENGTH), MSG_StraightNoLength);
            return false;
        }
    } else {
        // Checked before any value is read, and only for the lines that the method has put on the
        // page.
        if (!CheckFilled(oPage, {LN_Direction, nMethod == MTH_EndChainage ? LN_EndChainage : LN_Length}))
            return false;
        double dLength = 0.0;
        if (nMethod == MTH_EndChainage) {
            if (!ReadLengthToEnd(oPage, LN_EndChainage, dLength))
                return false;
        } else {
            dLength = oPage.GetValueLine(LN_Length)->GetValue();
        }
        const double dBearing = oPage.GetValueLine(LN_Direction)->GetValue();
        // The bearing is in radians, clockwise from north, hence sine for east and cosine for
        // north. A length of 100 at a bearing of pi/2 adds 100 to the east and nothing to the
        // north.
        oEnd =
            GMP::Point3DC(oStart.GetX() + dLength * std::sin(dBearing), oStart.GetY() + dLength * std::cos(dBearing));
    }
    auto spLine = GMP::RefCountPtrC<GMP::LineC>(new GMP::LineC);
    if (spLine->Create(oStart, oEnd) != GMP::GMP_OK) {
        GUI::ShowError(StringC(M_STRAIGHT_NO_LENGTH), MSG_StraightNoLength);
        return false;
    }
    // Assigned last, so each failure above leaves the previous copy in the model.
    oModel.m_pSegmentCopy = spLine;
    return true;
}

} // namespace KVE
