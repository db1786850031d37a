/*
 * Computes the end of a straight in the profile from a length or end chainage and a height or
 * grade, then builds it as a LineC. ComputeVtStraight first settles the horizontal length and then
 * the end height; Build creates the line from the current start point to that end and puts it in
 * the model as the segment copy.
 */
#include "CTT_Compare.hpp"
#include "GMP_Line.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"

#include <cmath>

namespace KVE {
namespace {

using P = VtElementPageC;

} // namespace

VtResultC ComputeVtStraight(const VtInputC& oInput)
{
    VtResultC oResult;
    double dLength = oInput.dLength;
    // Chainage methods derive the length and refuse an end too close to the start or before it:
    // from 100 to 150 gives 50.
    if (oInput.nMethod == VM_ChainageHeight || oInput.nMethod == VM_ChainageGrade) {
        dLength = oInput.dEndX - oInput.dStartX;
        if (!CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH)) {
            oResult.eCode = VtResultC::VR_NotBeyondStart;
            return oResult;
        }
    }
    // The height is given, so the grade plays no part.
    if (oInput.nMethod == VM_LengthHeight || oInput.nMethod == VM_ChainageHeight) {
        oResult.oEnd = GMP::Point3DC(oInput.dStartX + dLength, oInput.dEndHeight);
        return oResult;
    }
    // The height changes by L / tan(grade); straight up there is no horizontal run to rise over.
    const double dTan = std::tan(oInput.dGrade);
    // The grade is an angle from the vertical: 45 degrees over a length of 50 rises 50, and beyond
    // 90 degrees the tangent is negative and the straight falls.
    const double dRise = CTT::IsEqual(dTan, 0.0) ? 0.0 : dLength / dTan;
    oResult.oEnd = GMP::Point3DC(oInput.dStartX + dLength, oInput.dStartHeight + dRise);
    return oResult;
}

VtStraightControllerC::VtStraightControllerC(KVEditorModelC& oModel)
    : VtElementControllerC(oModel, StringC(T_VT_STRAIGHT), HLP_VtStraight)
{
}

std::vector<GUI::ChoiceC> VtStraightControllerC::GetMethods() const
{
    return {{StringC(V_VT_LENGTH_HEIGHT), VM_LengthHeight},
            {StringC(V_VT_CHAINAGE_HEIGHT), VM_ChainageHeight},
            {StringC(V_VT_LENGTH_GRADE), VM_LengthGrade},
            {StringC(V_VT_CHAINAGE_GRADE), VM_ChainageGrade}};
}

int& VtStraightControllerC::GetMethodMemory()
{
    return GetKVEModel()->GetConfigModel()->m_nVtStraightMethod;
}

// Each pair of lines matches the two values ComputeVtStraight reads for that method; change both
// together.
std::vector<int> VtStraightControllerC::GetInputLines(int nMethod) const
{
    switch (nMethod) {
    case VM_LengthHeight: return {P::LN_Length, P::LN_EndHeight};
    case VM_ChainageHeight: return {P::LN_EndChainage, P::LN_EndHeight};
    case VM_LengthGrade: return {P::LN_Length, P::LN_Grade};
    case VM_ChainageGrade: return {P::LN_EndChainage, P::LN_Grade};
    default: return {};
    }
}

std::vector<int> VtStraightControllerC::GetDetailLines() const
{
    return {P::LN_Length, P::LN_Grade, P::LN_EndChainage, P::LN_EndHeight};
}

int VtStraightControllerC::Build(const VtResultC& oResult)
{
    KVEditorModelC& oModel = *GetKVEModel();
    auto spLine = GMP::RefCountPtrC<GMP::LineC>(new GMP::LineC);
    // A failed Create returns its code before the model is touched, so the former segment copy
    // stays.
    if (const int nCode = spLine->Create(GetStartPoint(), oResult.oEnd); nCode != GMP::GMP_OK)
        return nCode;
    oModel.m_pSegmentCopy = spLine;
    return 0;
}

StringC VtStraightControllerC::GetErrorText() const
{
    return READ_ERROR::EMPTY_LINE;
}

} // namespace KVE
