/*
 * Computes a vertical arc from the input of one of five methods and turns the result into the arc
 * segment of the model. ComputeVtCurve works on plain numbers and reports a refusal as a code,
 * while VtCurveControllerC says which lines each method needs and, in Build, replaces the model's
 * copy. Grades are angles from the upward vertical, so level is π/2 and a climb is less.
 */
#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_VtAlignment.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"

#include <cmath>

namespace KVE {
namespace {

using P = VtElementPageC;

/// Brings an angle into [0, 2π).
double Wrap(double dAngle)
{
    return MAT::WrapAngle(dAngle);
}

} // namespace

VtResultC ComputeVtCurve(const VtInputC& oInput)
{
    VtResultC oResult;
    const double dS = oInput.dStartX;
    const double dH0 = oInput.dStartHeight;
    const double dG1 = oInput.dGrade;
    const double dG2 = oInput.dGradeOut;
    // Turns the grade angles into slopes, rise over run: level gives 0, an angle of π/4 gives 1
    // and 3π/4 gives -1. The slopes decide between crest and sag and whether the grades differ.
    const double dT1 = std::tan(MAT::HALF_PI - dG1);
    const double dT2 = std::tan(MAT::HALF_PI - dG2);
    double dLength = oInput.dLength;
    // The chainage methods give the end instead of the length, so the length is derived first; an
    // end before the start or too close to it is refused before anything divides or builds with
    // it.
    if (oInput.nMethod == VM_RadiusChainage || oInput.nMethod == VM_ChainageGrades) {
        dLength = oInput.dEndX - dS;
        if (!CTT::IsGreaterEqual(dLength, LEAST_ELEMENT_LENGTH)) {
            oResult.eCode = VtResultC::VR_NotBeyondStart;
            return oResult;
        }
    }
    switch (oInput.nMethod) {
    case VM_RadiusLength:
    case VM_RadiusChainage:
        // Radius, sense and end height are taken as typed. Whether an arc of that radius can join
        // the two points shows only when Build creates it.
        oResult.dRadius = oInput.dRadius;
        oResult.bCrest = oInput.bCrest;
        oResult.oEnd = GMP::Point3DC(dS + dLength, oInput.dEndHeight);
        return oResult;
    case VM_LengthGrades:
    case VM_ChainageGrades: {
        // Equal grades would make the two sines below equal and the radius a division by zero.
        if (CTT::IsEqual(dT2 - dT1, 0.0)) {
            oResult.eCode = VtResultC::VR_EqualGrades;
            return oResult;
        }
        // A crest where the grade does not rise. Directions from the centre to the ends, from the upward vertical.
        const bool bCrest = CTT::IsLessEqual(dT2, dT1);
        const double dA1 = Wrap(bCrest ? dG1 - MAT::HALF_PI : dG1 + MAT::HALF_PI);
        const double dA2 = Wrap(bCrest ? dG2 - MAT::HALF_PI : dG2 + MAT::HALF_PI);
        oResult.bCrest = bCrest;
        // The horizontal length is the radius times the difference of the sines. Slopes 1 and -1
        // over a length of 100 give directions of -π/4 and π/4, so the radius is 100 / 1.4142 =
        // 70.71 and the end is as high as the start.
        oResult.dRadius = dLength / (std::sin(dA2) - std::sin(dA1));
        oResult.oEnd = GMP::Point3DC(dS + dLength, dH0 + oResult.dRadius * (std::cos(dA2) - std::cos(dA1)));
        return oResult;
    }
    case VM_RadiusGrades: {
        if (CTT::IsEqual(dT2 - dT1, 0.0)) {
            oResult.eCode = VtResultC::VR_EqualGrades;
            return oResult;
        }
        const bool bCrest = CTT::IsLessEqual(dT2, dT1);
        const double dR = oInput.dRadius;
        // The centre lies opposite to the direction used for the end. With slopes 1 and -1 and a
        // radius of 70.71 it is 50 on and 50 below the start, and the end comes out 100 on at the
        // start height.
        const double dToCentre = Wrap(bCrest ? dG1 + MAT::HALF_PI : dG1 - MAT::HALF_PI);
        const double dCx = dS + dR * std::sin(dToCentre);
        const double dCy = dH0 + dR * std::cos(dToCentre);
        const double dToEnd = Wrap(bCrest ? dG2 - MAT::HALF_PI : dG2 + MAT::HALF_PI);
        oResult.bCrest = bCrest;
        oResult.dRadius = dR;
        oResult.oEnd = GMP::Point3DC(dCx + dR * std::sin(dToEnd), dCy + dR * std::cos(dToEnd));
        return oResult;
    }
    default: oResult.eCode = VtResultC::VR_EqualGrades; return oResult;
    }
}

VtCurveControllerC::VtCurveControllerC(KVEditorModelC& oModel)
    : VtElementControllerC(oModel, StringC(T_VT_CURVE), HLP_VtCurve)
{
}

std::vector<GUI::ChoiceC> VtCurveControllerC::GetMethods() const
{
    return {{StringC(V_VT_RADIUS_LENGTH), VM_RadiusLength},
            {StringC(V_VT_RADIUS_CHAINAGE), VM_RadiusChainage},
            {StringC(V_VT_RADIUS_GRADES), VM_RadiusGrades},
            {StringC(V_VT_LENGTH_GRADES), VM_LengthGrades},
            {StringC(V_VT_CHAINAGE_GRADES), VM_ChainageGrades}};
}

int& VtCurveControllerC::GetMethodMemory()
{
    // Returned by reference, so the input page both reads the remembered method and stores a new
    // choice through it.
    return GetKVEModel()->GetConfigModel()->m_nVtCurveMethod;
}

std::vector<int> VtCurveControllerC::GetInputLines(int nMethod) const
{
    // The order is the order of the lines on the page. ComputeElement also takes this list as the
    // inputs that must be filled, apart from the sense.
    switch (nMethod) {
    case VM_RadiusLength: return {P::LN_Sense, P::LN_Radius, P::LN_Length, P::LN_EndHeight};
    case VM_RadiusChainage: return {P::LN_Sense, P::LN_Radius, P::LN_EndChainage, P::LN_EndHeight};
    case VM_RadiusGrades: return {P::LN_Radius, P::LN_GradeIn, P::LN_GradeOut};
    case VM_LengthGrades: return {P::LN_Length, P::LN_GradeIn, P::LN_GradeOut};
    case VM_ChainageGrades: return {P::LN_EndChainage, P::LN_GradeIn, P::LN_GradeOut};
    default: return {};
    }
}

std::vector<int> VtCurveControllerC::GetDetailLines() const
{
    return {P::LN_GradeIn, P::LN_GradeOut, P::LN_Length, P::LN_Sense, P::LN_Radius, P::LN_EndChainage, P::LN_EndHeight};
}

int VtCurveControllerC::Build(const VtResultC& oResult)
{
    KVEditorModelC& oModel = *GetKVEModel();
    auto* poArc = dynamic_cast<GMP::CircularArcC*>(oModel.m_pSegmentCopy.get());
    if (poArc == nullptr)
        return 1;
    // A crest turns clockwise in the plane of chainage and height.
    const GMP::Point3DC oStart = GetStartPoint();
    if (!std::isfinite(oResult.dRadius) || oResult.dRadius <= 0.0)
        return 1;
    // A new arc is made instead of changing the old one, because ComputeElement still holds the
    // old segment to put it back if the new one is too short.
    auto spArc = GMP::RefCountPtrC<GMP::CircularArcC>(new GMP::CircularArcC);
    if (const int nCode = spArc->Create(oStart, oResult.oEnd, oResult.dRadius, oResult.bCrest); nCode != GMP::GMP_OK)
        return nCode;
    oModel.m_pSegmentCopy = spArc;
    return 0;
}

StringC VtCurveControllerC::GetErrorText() const
{
    return READ_ERROR::INVALID_CURVE;
}

} // namespace KVE
