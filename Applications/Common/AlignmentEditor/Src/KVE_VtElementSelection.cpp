/*
 * Offers the kinds of element a vertical profile can take and the entry methods for each, with a
 * picture of what the chosen method asks for. The kind, a GMP geometry type, is the key
 * throughout: it picks the method list, the name, the config field holding the remembered method
 * and the shape in the picture. On each draw the picture works out its places from the canvas
 * size, draws the element and then lays the method's marks over it.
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

// The straight and parabola lists match GetMethods of VtStraightControllerC and
// VtParabolaControllerC, so a method added in one place has to be added in the other.
// VM_LengthGrades and VM_ChainageGrades occur under both the arc and the parabola: a method number
// alone does not tell the kind. An unknown kind gives an empty list.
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

// Points at the shared text constant, so the caller owns nothing; null for a kind that has no name
// here.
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
        // Until both a kind and a method are set there is nothing to show, and the canvas is left
        // untouched.
        if (m_nKind <= 0 || m_nMethod <= 0)
            return;
        const double dW = oCanvas.GetWidth();
        const double dH = oCanvas.GetHeight();
        PlacesC oAt;
        oAt.dHeight = dH;
        oAt.oStart = {dW * 0.2, dH * 0.7};
        // All places are fractions of the canvas, so the picture scales with it. A straight ends
        // at 0.35 of the height, clearly apart from its start at 0.7; a curved element ends at
        // 0.6, near the level of its start, which leaves room for the bend towards the PI at 0.25.
        oAt.oEnd = {dW * 0.8, m_nKind == GT::GT_LineSegment ? dH * 0.35 : dH * 0.6};
        oAt.oPI = {dW * 0.5, dH * 0.25};
        const GUI::PixelC& oStart = oAt.oStart;
        const GUI::PixelC& oEnd = oAt.oEnd;
        std::vector<GUI::PixelC> aoCurve;
        // Steps 0 to 20 give 21 points with both ends included; dT runs from 0 at the start to 1
        // at the end.
        for (int nStep = 0; nStep <= 20; ++nStep) {
            const double dT = nStep / 20.0;
            if (m_nKind == GT::GT_LineSegment) {
                aoCurve.push_back({oStart.dX + dT * (oEnd.dX - oStart.dX), oStart.dY + dT * (oEnd.dY - oStart.dY)});
                continue;
            }
            // A quadratic between the ends with the PI as its control point; an arc looks the same at this size.
            const double dU = 1.0 - dT;
            aoCurve.push_back({dU * dU * oStart.dX + 2 * dU * dT * oAt.oPI.dX + dT * dT * oEnd.dX,
                               dU * dU * oStart.dY + 2 * dU * dT * oAt.oPI.dY + dT * dT * oEnd.dY});
        }
        // Index 10 is dT = 0.5 only because there are 20 steps; change both together. For a curve
        // this gives 0.25 * 0.7 + 0.5 * 0.25 + 0.25 * 0.6 = 0.45 of the height, at half the width.
        oAt.oMiddle = aoCurve[10];
        // The element goes first so that the coloured marks lie on top of it.
        DrawElement(oCanvas, aoCurve, {0.0, dH * 0.8});
        MarkMethod(oCanvas, oAt);
    }

private:
    /// Where the picture's element begins, ends and bends, its tangents' intersection, and the picture's height.
    struct PlacesC {
        GUI::PixelC oStart;
        GUI::PixelC oEnd;
        GUI::PixelC oPI;
        GUI::PixelC oMiddle;
        double dHeight = 0.0;
    };

    /// The marks of what a method asks for: the length, the end chainage, the end height, the grades (only the one
    /// of a straight), both grades, the radius or K value, the intersection of the tangents.
    enum MarkE { MK_Length, MK_Chainage, MK_Height, MK_Grades, MK_BothGrades, MK_Radius, MK_PI };

    /// What the method asks for, in colour, mark by mark.
    void MarkMethod(GUI::CanvasC& oCanvas, const PlacesC& oAt) const
    {
        // Built once, at the first draw, and shared by all pictures. Marks are drawn in the order
        // listed: MK_Height stands after MK_Chainage because the chainage line starts at the
        // element's end, where the height circle has to lie over it.
        static const struct {
            int nMethod;
            std::vector<MarkE> aeMarks;
        } METHODS[] = {
            {VM_LengthHeight, {MK_Length, MK_Height}},
            {VM_ChainageHeight, {MK_Chainage, MK_Height}},
            {VM_LengthGrade, {MK_Length, MK_Grades}},
            {VM_ChainageGrade, {MK_Chainage, MK_Grades}},
            {VM_KLengthHeight, {MK_Radius, MK_Length, MK_Height}},
            {VM_RadiusLength, {MK_Radius, MK_Length, MK_Height}},
            {VM_RadiusChainage, {MK_Radius, MK_Chainage, MK_Height}},
            {VM_RadiusGrades, {MK_Radius, MK_BothGrades}},
            {VM_Intersection, {MK_PI, MK_Chainage, MK_Height}},
        };
        for (const auto& oMethod : METHODS)
            if (oMethod.nMethod == m_nMethod)
                for (const MarkE eMark : oMethod.aeMarks)
                    DrawMark(oCanvas, oAt, eMark);
    }

    // Draws one mark from the places alone, so marks can be combined freely. The offsets of the
    // labels are fixed pixels and do not scale with the canvas.
    void DrawMark(GUI::CanvasC& oCanvas, const PlacesC& oAt, MarkE eMark) const
    {
        const GUI::PenC oGiven = GivenPen();
        const GUI::TextStyleC oLabel = LabelStyle();
        const GUI::PixelC& oStart = oAt.oStart;
        const GUI::PixelC& oEnd = oAt.oEnd;
        const double dH = oAt.dHeight;
        const bool bStraight = m_nKind == GT::GT_LineSegment;
        const auto fnText = [&](GUI::PixelC oPlace, const char* szText) { oCanvas.DrawText(oPlace, szText, oLabel); };
        switch (eMark) {
        case MK_Length:
            // The line is level and spans only the x range of the element, since the length is
            // measured horizontally and not along the slope. On a canvas 200 wide it runs from 40
            // to 160, with the label at 100.
            oCanvas.DrawLine({oStart.dX, dH * 0.9}, {oEnd.dX, dH * 0.9}, oGiven);
            fnText({(oStart.dX + oEnd.dX) / 2, dH * 0.9 - 12.0}, "L");
            break;
        case MK_Chainage:
            oCanvas.DrawLine({oEnd.dX, oEnd.dY}, {oEnd.dX, dH}, oGiven);
            fnText({oEnd.dX + 20.0, dH * 0.92}, "Ch");
            break;
        case MK_Height:
            oCanvas.DrawCircle(oEnd, 6.0, oGiven, GUI::COLOUR_WHITE);
            fnText({oEnd.dX + 18.0, oEnd.dY - 14.0}, "H");
            break;
        case MK_Grades:
        case MK_BothGrades:
            // A straight is its own tangent, so its single grade is marked from start to end. A
            // curved element has one tangent from the start to the PI and another from the PI to
            // the end, each with its own label.
            oCanvas.DrawLine(oStart, bStraight ? oEnd : oAt.oPI, oGiven);
            fnText({oStart.dX + 20.0, oStart.dY - 26.0}, "g");
            if (eMark == MK_BothGrades || !bStraight) {
                oCanvas.DrawLine(oAt.oPI, oEnd, oGiven);
                fnText({oEnd.dX - 16.0, oEnd.dY - 26.0}, "g");
            }
            break;
        case MK_Radius:
            // Parabola and arc share this mark, and only the letter tells them apart.
            fnText({oAt.oMiddle.dX, oAt.oMiddle.dY + 26.0}, m_nKind == GT::GT_Parabola2Segment ? "K" : "R");
            break;
        case MK_PI:
            oCanvas.DrawCircle(oAt.oPI, 6.0, oGiven, GUI::COLOUR_WHITE);
            fnText({oAt.oPI.dX, oAt.oPI.dY - 18.0}, "PI");
            break;
        }
    }
};

} // namespace

VtElementSelectionControllerC::VtElementSelectionControllerC(KVEditorModelC& oModel)
    : ElementSelectionControllerC(oModel,
                                  {T_VT_NEW_ELEMENT, T_VT_EDIT_ELEMENT, HLP_VtSelection, P_VT_ELEMENT, P_VT_METHOD})
{
}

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

// Returns a reference into the config model, so what the caller assigns is remembered there
// directly. The straight and parabola controllers use the same fields in GetMethodMemory, which
// keeps this choice and theirs in step. A kind without a case of its own shares the straight's
// field.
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
