/*
 * Computes a parabola of the profile from the values entered and builds its geometry.
 * ComputeVtParabola works on numbers alone and reports bad input through eCode; Build then turns
 * its result into a Parabola2C, which replaces the model's segment copy. The controller tells
 * which input lines each method shows, and these have to match the fields ComputeVtParabola reads
 * for that method.
 */
#include "CTT_Compare.hpp"
#include "GMP_Parabola2.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"

#include <cmath>

namespace KVE {
namespace {

using P = VtElementPageC;

} // namespace

// X is the chainage direction and Y the height, in the points returned as well. A result counts
// only if eCode reports no error.
VtResultC ComputeVtParabola(const VtInputC& oInput)
{
    VtResultC oResult;
    const double dS = oInput.dStartX;
    double dLength = oInput.dLength;
    switch (oInput.nMethod) {
    case VM_ChainageGrades:
        dLength = oInput.dEndX - dS;
        if (!CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH)) {
            oResult.eCode = VtResultC::VR_NotBeyondStart;
            return oResult;
        }
        // From here both grade methods are the same, as the length now comes from the two
        // chainages.
        [[fallthrough]];
    case VM_LengthGrades: {
        // Grades are angles from the vertical: HALF_PI is level and gives the ratio 0, a smaller
        // angle climbs.
        const double dT1 = std::tan(MAT::HALF_PI - oInput.dGrade);
        const double dT2 = std::tan(MAT::HALF_PI - oInput.dGradeOut);
        // Equal grades would make the divisor of K zero: that is a straight, not a parabola.
        if (CTT::IsEqual(dT2 - dT1, 0.0)) {
            oResult.eCode = VtResultC::VR_EqualGrades;
            return oResult;
        }
        // K is the horizontal length over the change of the grade ratio: negative on a crest.
        oResult.dK = dLength / (dT2 - dT1);
        oResult.bCrest = oResult.dK < 0.0;
        // The mean of both ratios gives the height change. With length 50 and ratios 0.02 and
        // -0.03, K is 50 / -0.05 = -1000, a crest, and the end lies 50 * -0.01 / 2 = 0.25 below
        // the start.
        oResult.oEnd = GMP::Point3DC(dS + dLength, oInput.dStartHeight + dLength * (dT1 + dT2) / 2.0);
        return oResult;
    }
    case VM_KLengthHeight:
        // The K value is entered without its sign and the sense supplies it: 1000 on a crest
        // becomes -1000, the same convention as for the grades.
        oResult.dK = oInput.bCrest ? -oInput.dKValue : oInput.dKValue;
        oResult.bCrest = oInput.bCrest;
        oResult.oEnd = GMP::Point3DC(dS + dLength, oInput.dEndHeight);
        return oResult;
    case VM_Intersection:
        if (!CTT::IsGreaterEqual(oInput.dEndX - dS, LEAST_ELEMENT_LENGTH)) {
            oResult.eCode = VtResultC::VR_NotBeyondStart;
            return oResult;
        }
        // K and the sense stay unset here, because this flag makes Build use the intersection
        // instead.
        oResult.bByIntersection = true;
        oResult.oPI = GMP::Point3DC(oInput.dPIX, oInput.dPIHeight);
        oResult.oEnd = GMP::Point3DC(oInput.dEndX, oInput.dEndHeight);
        return oResult;
    default: oResult.eCode = VtResultC::VR_EqualGrades; return oResult;
    }
}

VtParabolaControllerC::VtParabolaControllerC(KVEditorModelC& oModel)
    : VtElementControllerC(oModel, StringC(T_VT_PARABOLA), HLP_VtParabola)
{
}

std::vector<GUI::ChoiceC> VtParabolaControllerC::GetMethods() const
{
    return {{StringC(V_VT_LENGTH_GRADES), VM_LengthGrades},
            {StringC(V_VT_CHAINAGE_GRADES), VM_ChainageGrades},
            {StringC(V_VT_K_LENGTH), VM_KLengthHeight},
            {StringC(V_VT_INTERSECTION), VM_Intersection}};
}

int& VtParabolaControllerC::GetMethodMemory()
{
    return GetKVEModel()->GetConfigModel()->m_nVtParabolaMethod;
}

std::vector<int> VtParabolaControllerC::GetInputLines(int nMethod) const
{
    switch (nMethod) {
    case VM_LengthGrades: return {P::LN_Length, P::LN_GradeIn, P::LN_GradeOut};
    case VM_ChainageGrades: return {P::LN_EndChainage, P::LN_GradeIn, P::LN_GradeOut};
    case VM_KLengthHeight: return {P::LN_Sense, P::LN_KValue, P::LN_Length, P::LN_EndHeight};
    case VM_Intersection: return {P::LN_PIChainage, P::LN_PIHeight, P::LN_EndChainage, P::LN_EndHeight};
    default: return {};
    }
}

std::vector<int> VtParabolaControllerC::GetDetailLines() const
{
    return {P::LN_GradeIn, P::LN_GradeOut, P::LN_Length, P::LN_Sense, P::LN_KValue, P::LN_EndChainage, P::LN_EndHeight};
}

int VtParabolaControllerC::GetHeightLine(int nFocusId) const
{
    // Both the end height and the PI height can take a height; 0 says that the focus is on
    // neither.
    return nFocusId == P::LN_EndHeight || nFocusId == P::LN_PIHeight ? nFocusId : 0;
}

// Returns 0 on success and another value on failure. The new parabola is completed first and
// replaces the copy only then, so a failed Create leaves the model's segment as it was.
int VtParabolaControllerC::Build(const VtResultC& oResult)
{
    KVEditorModelC& oModel = *GetKVEModel();
    if (dynamic_cast<GMP::Parabola2C*>(oModel.m_pSegmentCopy.get()) == nullptr)
        return 1;
    const GMP::Point3DC oStart = GetStartPoint();
    auto spParabola = GMP::RefCountPtrC<GMP::Parabola2C>(new GMP::Parabola2C);
    const int nCode = oResult.bByIntersection
                          ? spParabola->Create(oStart, oResult.oPI, oResult.oEnd, oResult.oEnd.GetX() - oStart.GetX())
                          : spParabola->Create(oStart, oResult.oEnd, oResult.dK);
    if (nCode != GMP::GMP_OK)
        return nCode;
    oModel.m_pSegmentCopy = spParabola;
    return 0;
}

StringC VtParabolaControllerC::GetErrorText() const
{
    return READ_ERROR::INVALID_PARABOLA;
}

} // namespace KVE
