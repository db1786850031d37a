/*
 * Supplies the vertical side of the element selection dialog: three kinds of profile element,
 * their methods, the configuration value that remembers the method, and the picture drawn beside
 * it. The VM_ values link the parts, as MethodsOf offers them and the picture switches on them.
 * Unlike the horizontal selection, the lists depend on the kind alone and not on the element being
 * edited.
 */
#include "GUI_Drawing.hpp"
#include "KVE_PITexts.hpp"
#include "KVE_Texts.hpp"
#include "KVE_VtAlignment.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

// The values are shared between kinds: VM_LengthGrades and VM_ChainageGrades stand for both the
// arc and the parabola. A method is therefore identified only together with its kind, which is
// also why each kind is remembered separately. An unknown kind gets an empty list.
std::vector<GUI::ChoiceC> MethodsOf(int nKind)
{
    switch (nKind) {
    case GT::GT_LineSegment:
        return {{StringC(V_VT_LENGTH_HEIGHT), VM_LengthHeight},
                {StringC(V_VT_CHAINAGE_HEIGHT), VM_ChainageHeight},
                {StringC(V_VT_LENGTH_GRADE), VM_LengthGrade},
                {StringC(V_VT_CHAINAGE_GRADE), VM_ChainageGrade}};
    case GT::GT_CircularArcSegment:
        return {{StringC(V_VT_RADIUS_LENGTH), VM_RadiusLength},
                {StringC(V_VT_RADIUS_CHAINAGE), VM_RadiusChainage},
                {StringC(V_VT_RADIUS_GRADES), VM_RadiusGrades},
                {StringC(V_VT_LENGTH_GRADES), VM_LengthGrades},
                {StringC(V_VT_CHAINAGE_GRADES), VM_ChainageGrades}};
    case GT::GT_Parabola2Segment:
        return {{StringC(V_VT_LENGTH_GRADES), VM_LengthGrades},
                {StringC(V_VT_CHAINAGE_GRADES), VM_ChainageGrades},
                {StringC(V_VT_K_LENGTH), VM_KLengthHeight},
                {StringC(V_VT_INTERSECTION), VM_Intersection}};
    default: return {};
    }
}

// Gives a pointer, so that an unknown kind can be told by null; GetKindName turns that into a
// default StringC.
const UTL::TextC* NameOf(int nKind)
{
    switch (nKind) {
    case GT::GT_LineSegment: return &V_VT_STRAIGHT;
    case GT::GT_CircularArcSegment: return &V_VT_CURVE;
    case GT::GT_Parabola2Segment: return &V_VT_PARABOLA;
    default: return nullptr;
    }
}

/// The element in a profile, the element before it dashed, and in colour what the method asks for: L a length, Ch
/// an end chainage, H an end height, g the grades, R a radius, K the K value, PI the intersection of the tangents.
class VtElementMethodBitmapC : public MethodPictureC {
protected:
    void Draw(GUI::CanvasC& oCanvas) override
    {
        // Both the kind and the method must be chosen before anything is drawn.
        if (m_nKind <= 0 || m_nMethod <= 0)
            return;
        const double dW = oCanvas.GetWidth();
        const double dH = oCanvas.GetHeight();
        const GUI::PenC oElement{GUI::COLOUR_GREY, 3.0};
        const GUI::PenC oGiven{GUI::COLOUR_BLUE, 2.0};
        const GUI::PenC oBefore{GUI::COLOUR_GREY, 1.0, GUI::PATTERN_DASHED};
        const GUI::TextStyleC oLabel{
            .dSize = 16.0, .oColour = GUI::COLOUR_BLUE, .eAnchor = GUI::AP_Centre, .bBold = true, .bHalo = true};
        const GUI::PixelC oStart{dW * 0.2, dH * 0.7};
        // Y grows downwards on the canvas, so a smaller share of the height lies higher. The
        // straight climbs from 0.7 to 0.35; a curve ends at 0.6, which leaves room for its crest
        // under the PI.
        const GUI::PixelC oEnd{dW * 0.8, m_nKind == GT::GT_LineSegment ? dH * 0.35 : dH * 0.6};
        const GUI::PixelC oPI{dW * 0.5, dH * 0.25};
        std::vector<GUI::PixelC> aoCurve;
        // The 21 points run from dT = 0 to 1, which makes aoCurve[10] the point at dT = 0.5.
        for (int nStep = 0; nStep <= 20; ++nStep) {
            const double dT = nStep / 20.0;
            if (m_nKind == GT::GT_LineSegment) {
                aoCurve.push_back({oStart.dX + dT * (oEnd.dX - oStart.dX), oStart.dY + dT * (oEnd.dY - oStart.dY)});
                continue;
            }
            // A quadratic between the ends with the PI as its control point; an arc looks the same at this size.
            const double dU = 1.0 - dT;
            // The weights of start, PI and end add up to one. At dT = 0.5 they are 0.25, 0.5 and
            // 0.25, which puts the middle at half the width and 0.45 of the height, well below the
            // PI at 0.25. The curve touches the lines to the PI at both ends, so the grades drawn
            // along them are its true tangents.
            aoCurve.push_back({dU * dU * oStart.dX + 2 * dU * dT * oPI.dX + dT * dT * oEnd.dX,
                               dU * dU * oStart.dY + 2 * dU * dT * oPI.dY + dT * dT * oEnd.dY});
        }
        const GUI::PixelC oMiddle = aoCurve[10];
        oCanvas.DrawLine({0.0, dH * 0.8}, oStart, oBefore);
        oCanvas.DrawPolyline(aoCurve, oElement);
        oCanvas.DrawCircle(oStart, 4.0, oElement, GUI::COLOUR_GREY);
        const auto fnText = [&](GUI::PixelC oAt, const char* szText) { oCanvas.DrawText(oAt, szText, oLabel); };
        // The length is measured along the horizontal, as a line below the element from the
        // start's X to the end's X.
        const auto fnLength = [&] {
            oCanvas.DrawLine({oStart.dX, dH * 0.9}, {oEnd.dX, dH * 0.9}, oGiven);
            fnText({(oStart.dX + oEnd.dX) / 2, dH * 0.9 - 12.0}, "L");
        };
        const auto fnChainage = [&] {
            oCanvas.DrawLine({oEnd.dX, oEnd.dY}, {oEnd.dX, dH}, oGiven);
            fnText({oEnd.dX + 20.0, dH * 0.92}, "Ch");
        };
        const auto fnHeight = [&] {
            oCanvas.DrawCircle(oEnd, 6.0, oGiven, GUI::COLOUR_WHITE);
            fnText({oEnd.dX + 18.0, oEnd.dY - 14.0}, "H");
        };
        // A straight has a single grade, drawn along the element itself. For a curve the first
        // line runs from the start to the PI, and bOut adds the outgoing one from the PI to the
        // end.
        const auto fnGrades = [&](bool bOut) {
            oCanvas.DrawLine(oStart, m_nKind == GT::GT_LineSegment ? oEnd : oPI, oGiven);
            fnText({oStart.dX + 20.0, oStart.dY - 26.0}, "g");
            if (bOut) {
                oCanvas.DrawLine(oPI, oEnd, oGiven);
                fnText({oEnd.dX - 16.0, oEnd.dY - 26.0}, "g");
            }
        };
        // The same place is labelled K for a parabola and R for an arc, which lets methods of both
        // kinds share this piece.
        const auto fnRadius = [&] {
            fnText({oMiddle.dX, oMiddle.dY + 26.0}, m_nKind == GT::GT_Parabola2Segment ? "K" : "R");
        };
        const bool bStraight = m_nKind == GT::GT_LineSegment;
        // The element is already on the canvas at this point, so the cases only add blue marks on
        // top of it, and a method without a case shows the bare element.
        switch (m_nMethod) {
        case VM_LengthHeight:
            fnLength();
            fnHeight();
            break;
        case VM_ChainageHeight:
            fnChainage();
            fnHeight();
            break;
        case VM_LengthGrade:
            fnLength();
            // False for a straight, which has no outgoing grade to mark. MethodsOf offers this
            // method and VM_ChainageGrade for straights only.
            fnGrades(!bStraight);
            break;
        case VM_ChainageGrade:
            fnChainage();
            fnGrades(!bStraight);
            break;
        // One picture serves the parabola by K and the arc by radius; fnRadius picks the letter
        // from the kind.
        case VM_KLengthHeight:
        case VM_RadiusLength:
            fnRadius();
            fnLength();
            fnHeight();
            break;
        case VM_RadiusChainage:
            fnRadius();
            fnChainage();
            fnHeight();
            break;
        case VM_RadiusGrades:
            fnRadius();
            fnGrades(true);
            break;
        case VM_Intersection:
            oCanvas.DrawCircle(oPI, 6.0, oGiven, GUI::COLOUR_WHITE);
            fnText({oPI.dX, oPI.dY - 18.0}, "PI");
            fnHeight();
            break;
        default: break;
        }
    }
};

} // namespace

VtElementSelectionControllerC::VtElementSelectionControllerC(KVEditorModelC& oModel)
    : ElementSelectionControllerC(oModel,
                                  {T_VT_NEW_ELEMENT, T_VT_EDIT_ELEMENT, HLP_VtSelection, P_VT_ELEMENT, P_VT_METHOD})
{
}

// The parabola is listed before the arc. This order is independent of the switches above, which go
// by the kind's value.
std::vector<GUI::ChoiceC> VtElementSelectionControllerC::GetKinds() const
{
    return {{StringC(V_VT_STRAIGHT), GT::GT_LineSegment},
            {StringC(V_VT_PARABOLA), GT::GT_Parabola2Segment},
            {StringC(V_VT_CURVE), GT::GT_CircularArcSegment}};
}

StringC VtElementSelectionControllerC::GetKindName(int nKind) const
{
    const UTL::TextC* poName = NameOf(nKind);
    return poName != nullptr ? StringC(*poName) : StringC();
}

std::vector<GUI::ChoiceC> VtElementSelectionControllerC::GetMethods(int nKind) const
{
    return MethodsOf(nKind);
}

// The reference leads into the configuration model, so assigning to it stores the method for that
// kind. An unknown kind falls back to the straight's slot without a VERIFY, since a reference has
// to refer to something.
int& VtElementSelectionControllerC::GetMemory(int nKind)
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    switch (nKind) {
    case GT::GT_CircularArcSegment: return oConfig.m_nVtCurveMethod;
    case GT::GT_Parabola2Segment: return oConfig.m_nVtParabolaMethod;
    default: return oConfig.m_nVtStraightMethod;
    }
}

MethodPictureC& VtElementSelectionControllerC::AddPicture(GUI::DialogC& oDialog)
{
    return oDialog.Add<VtElementMethodBitmapC>(GUI::NO_ID);
}

} // namespace KVE
