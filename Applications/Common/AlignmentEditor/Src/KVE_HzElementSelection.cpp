/*
 * Offers the kinds of horizontal element and the methods for computing each, and draws a small
 * picture of what the chosen method asks for. The controller filters the fixed table of kinds by
 * HasHorizontalEditor, then picks a method list from the kind and from the model's segment copy:
 * no copy means a new element, and a partial spiral gets its own choices. The method remembered
 * for a kind lives in the config model, and GetMemory hands out a reference to it. The method
 * numbers in the choice lists are also the keys of the picture's table of marks, so a changed
 * number has to change in both.
 */
#include "GMP_TransitionCurve.hpp"
#include "GUI_Drawing.hpp"
#include "KVE_HzElement.hpp"
#include "KVE_Texts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVE {
namespace {

using GT = GMP::GeometryBaseC;

struct KindC {
    int nKind;
    const UTL::TextC& oName;
};

// The order of the rows is the order in which GetKinds offers the kinds. A kind without a row here
// can be neither chosen nor named.
const KindC KINDS[] = {
    {GT::GT_LineSegment, V_STRAIGHT},   {GT::GT_CircularArcSegment, V_ARC}, {GT::GT_ClothoidSegment, V_CLOTHOID},
    {GT::GT_Parabola3Segment, V_CUBIC}, {GT::GT_BlossSegment, V_BLOSS},
};

bool IsPartial(const GMP::SegmentC* poCopy)
{
    // The cast gives null for a null copy as well as for a segment that is no transition curve, so
    // a new element is never partial. An empty curve is turned away before its subtype is read.
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(poCopy);
    if (poSpiral == nullptr || poSpiral->IsEmpty())
        return false;
    const auto eSubType = poSpiral->GetSpiralSubType();
    return eSubType == GMP::TransitionCurveC::ST_PartialEntry || eSubType == GMP::TransitionCurveC::ST_PartialExit;
}

/// The methods of a kind, as the element's editor offers them.
std::vector<GUI::ChoiceC> MethodsOf(int nKind, bool bNew, bool bPartial)
{
    // Numbers are shared between kinds: 4 is by length and 6 by end chainage for the arc and for
    // the transition curves alike. The order in a list is the order shown, not the numeric one, as
    // 11 after 8 shows.
    switch (nKind) {
    case GT::GT_LineSegment: return {{V_BY_LENGTH, 1}, {V_BY_END_CHAINAGE, 2}, {V_BY_END_POINT, 3}};
    case GT::GT_CircularArcSegment:
        return {{V_ARC_BY_LENGTH, 4},     {V_ARC_BY_DEFLECTION, 5}, {V_ARC_BY_END_CHAINAGE, 6},
                {V_ARC_BY_RADIUS_END, 7}, {V_ARC_BY_CENTRE_END, 8}, {V_ARC_BY_MIDDLE_END, 11}};
    case GT::GT_ClothoidSegment:
        // A partial clothoid that already exists keeps only 4 and 6; the methods that use the
        // parameter A, which are 9, 10 and 13, are left out.
        if (!bNew && bPartial)
            return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
        return {{V_ARC_BY_LENGTH, 4},
                {V_ARC_BY_END_CHAINAGE, 6},
                {V_CLOTHOID_BY_A_LENGTH, 9},
                {V_CLOTHOID_BY_A_END, 10},
                {V_CLOTHOID_BY_R_A, 13}};
    case GT::GT_Parabola3Segment: return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
    case GT::GT_BlossSegment:
        // Three cases for a Bloss curve: a new one may use 4, 6 or 12, an existing partial one
        // only 12, and an existing whole one only 4 or 6.
        if (bNew)
            return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}, {V_BLOSS_CURVE, 12}};
        if (bPartial)
            return {{V_BLOSS_CURVE, 12}};
        return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
    default: return {};
    }
}

/// What a method asks for, drawn beside its name: the element in grey, the element before it dashed, and in colour the
/// quantities that are typed.
class HzElementMethodBitmapC : public MethodPictureC {
protected:
    void Draw(GUI::CanvasC& oCanvas) override
    {
        if (m_nKind <= 0)
            return;
        const double dW = oCanvas.GetWidth();
        const double dH = oCanvas.GetHeight();
        // The element runs from the lower left upwards and, but for a straight, bends to the right.
        PlacesC oAt;
        oAt.dHeight = dH;
        // Y grows downwards, so 0.85 of the height lies near the bottom. On a canvas of 100 by 100
        // the start is (25, 85), the centre (85, 85) and the radius 60.
        oAt.oStart = {dW * 0.25, dH * 0.85};
        oAt.oCentre = {dW * 0.85, oAt.oStart.dY};
        const double dRadius = oAt.oCentre.dX - oAt.oStart.dX;
        std::vector<GUI::PixelC> aoCurve;
        // Gives 21 points with dT from 0 to 1. For an arc dT is the angle in radians: on the 100
        // by 100 canvas the arc ends at about (52.6, 34.5).
        for (int nStep = 0; nStep <= 20; ++nStep) {
            const double dT = nStep / 20.0;
            if (m_nKind == GT::GT_CircularArcSegment) {
                aoCurve.push_back({oAt.oCentre.dX - dRadius * std::cos(dT), oAt.oCentre.dY - dRadius * std::sin(dT)});
                continue;
            }
            // The other kinds climb 0.7 of the height. The cubic term keeps the first part almost
            // straight and moves the end aside by 0.6 * 0.55 = 0.33 of the width, so on a 100 by
            // 100 canvas the curve ends at (58, 15) and a straight at (25, 15).
            const double dBend = m_nKind == GT::GT_LineSegment ? 0.0 : dT * dT * dT * 0.6;
            aoCurve.push_back({oAt.oStart.dX + dBend * dW * 0.55, oAt.oStart.dY - dT * dH * 0.7});
        }
        oAt.oEnd = aoCurve.back();
        // Index 10 is the point at dT = 0.5 only while the loop makes 20 steps; another step count
        // needs another index here.
        oAt.oMiddle = aoCurve[10];
        // The last point lies on the bottom edge directly below the start, in line with the
        // direction in which the curve sets off. The marks are drawn afterwards so that they lie
        // on top of the element.
        DrawElement(oCanvas, aoCurve, {oAt.oStart.dX, dH});
        MarkMethod(oCanvas, oAt);
    }

private:
    /// Where the picture's element begins, ends and bends, and the height of the picture.
    struct PlacesC {
        GUI::PixelC oStart;
        GUI::PixelC oCentre;
        GUI::PixelC oEnd;
        GUI::PixelC oMiddle;
        double dHeight = 0.0;
    };

    /// The marks of what a method asks for: the bearing, the length, the end chainage, the end point, the radius,
    /// the deflection, the centre, a point in the middle, the parameter with or without the length, the first radius.
    enum MarkE {
        MK_Bearing,
        MK_Length,
        MK_Chainage,
        MK_End,
        MK_Radius,
        MK_Deflection,
        MK_Centre,
        MK_Middle,
        MK_AL,
        MK_A,
        MK_R1
    };

    /// What the method asks for, in colour, mark by mark.
    void MarkMethod(GUI::CanvasC& oCanvas, const PlacesC& oAt) const
    {
        // The lookup goes by method number alone, whatever the kind. The marks are drawn in the
        // order listed, and a number without a row leaves the element unmarked.
        static const struct {
            int nMethod;
            std::vector<MarkE> aeMarks;
        } METHODS[] = {
            {1, {MK_Bearing, MK_Length}},
            {2, {MK_Bearing, MK_Chainage}},
            {3, {MK_End}},
            {4, {MK_Radius, MK_Length}},
            {5, {MK_Radius, MK_Deflection}},
            {6, {MK_Radius, MK_Chainage}},
            {7, {MK_Radius, MK_End}},
            {8, {MK_Centre, MK_End}},
            {11, {MK_Middle, MK_End}},
            {9, {MK_AL}},
            {10, {MK_A, MK_Chainage}},
            {12, {MK_Radius, MK_R1, MK_Length}},
            {13, {MK_Radius, MK_A}},
        };
        for (const auto& oMethod : METHODS)
            if (oMethod.nMethod == m_nMethod)
                for (const MarkE eMark : oMethod.aeMarks)
                    DrawMark(oCanvas, oAt, eMark);
    }

    void DrawMark(GUI::CanvasC& oCanvas, const PlacesC& oAt, MarkE eMark) const
    {
        const GUI::PenC oGiven = GivenPen();
        const GUI::TextStyleC oLabel = LabelStyle();
        const auto fnText = [&](GUI::PixelC oPlace, const char* szText) { oCanvas.DrawText(oPlace, szText, oLabel); };
        const auto fnPoint = [&](GUI::PixelC oPoint, const char* szText) {
            oCanvas.DrawCircle(oPoint, 6.0, oGiven, GUI::COLOUR_WHITE);
            fnText({oPoint.dX - 22.0, oPoint.dY}, szText);
        };
        // These labels share one place beside the middle of the curve, so two of them in one
        // method would overprint. That is why method 9 has the joint mark MK_AL instead of MK_A
        // and MK_Length.
        const auto fnAlong = [&](const char* szText) { fnText({oAt.oMiddle.dX + 18.0, oAt.oMiddle.dY}, szText); };
        switch (eMark) {
        case MK_Bearing:
            oCanvas.DrawArrow(oAt.oStart, {oAt.oStart.dX, oAt.oStart.dY - oAt.dHeight * 0.35}, oGiven);
            fnText({oAt.oStart.dX - 20.0, oAt.oStart.dY - oAt.dHeight * 0.3}, "B");
            break;
        case MK_Length: fnAlong("L"); break;
        case MK_Chainage: fnText({oAt.oEnd.dX, oAt.oEnd.dY + 20.0}, "Ch"); break;
        case MK_End: fnPoint(oAt.oEnd, "E"); break;
        case MK_Radius:
            oCanvas.DrawLine(oAt.oEnd, oAt.oCentre, oGiven);
            fnText({(oAt.oEnd.dX + oAt.oCentre.dX) / 2, (oAt.oEnd.dY + oAt.oCentre.dY) / 2 - 12.0}, "R");
            break;
        case MK_Deflection:
            // With the radius line of method 5 this closes the angle at the centre, and the offset
            // of the letter puts it between the two lines.
            oCanvas.DrawLine(oAt.oStart, oAt.oCentre, oGiven);
            fnText({oAt.oCentre.dX - 30.0, oAt.oCentre.dY - 20.0}, "D");
            break;
        case MK_Centre: fnPoint(oAt.oCentre, "C"); break;
        case MK_Middle: fnPoint(oAt.oMiddle, "M"); break;
        case MK_AL: fnAlong("A, L"); break;
        case MK_A: fnAlong("A"); break;
        case MK_R1: fnText({oAt.oStart.dX + 22.0, oAt.oStart.dY - 8.0}, "R1"); break;
        }
    }
};

} // namespace

bool HasHorizontalEditor(int nKind);

HzElementSelectionControllerC::HzElementSelectionControllerC(KVEditorModelC& oModel)
    : ElementSelectionControllerC(oModel, {T_NEW_ELEMENT, T_EDIT_ELEMENT, HLP_ElementSelection, P_KIND, P_METHOD})
{
}

std::vector<GUI::ChoiceC> HzElementSelectionControllerC::GetKinds() const
{
    std::vector<GUI::ChoiceC> aKinds;
    for (const KindC& oKind : KINDS)
        if (HasHorizontalEditor(oKind.nKind))
            aKinds.push_back({StringC(oKind.oName), oKind.nKind});
    return aKinds;
}

StringC HzElementSelectionControllerC::GetKindName(int nKind) const
{
    // Unlike GetKinds this does not ask for an editor, so a kind that cannot be chosen still has a
    // name. An unknown kind gives an empty string.
    for (const KindC& oKind : KINDS)
        if (oKind.nKind == nKind)
            return StringC(oKind.oName);
    return {};
}

std::vector<GUI::ChoiceC> HzElementSelectionControllerC::GetMethods(int nKind) const
{
    return MethodsOf(nKind, !m_oModel.m_pSegmentCopy, IsPartial(m_oModel.m_pSegmentCopy.get()));
}

int& HzElementSelectionControllerC::GetMemory(int nKind)
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // Partial spirals have a memory of their own because their list can be shorter: a remembered 9
    // for a whole clothoid would not be among the 4 and 6 of a partial one.
    const bool bPartial = IsPartial(m_oModel.m_pSegmentCopy.get());
    switch (nKind) {
    case GT::GT_LineSegment: return oConfig.m_nHzStraightMethod;
    case GT::GT_CircularArcSegment: return oConfig.m_nHzCurveMethod;
    case GT::GT_ClothoidSegment: return bPartial ? oConfig.m_nHzClothoidMethod2 : oConfig.m_nHzClothoidMethod;
    case GT::GT_Parabola3Segment: return bPartial ? oConfig.m_nHzParabolaMethod2 : oConfig.m_nHzParabolaMethod;
    case GT::GT_BlossSegment: return bPartial ? oConfig.m_nHzBlossCurveMethod : oConfig.m_nHzBlossMethod;
    // A reference has to refer to something, so an unexpected kind falls back to the memory of the
    // straight after the VERIFY.
    default: VERIFY(false); return oConfig.m_nHzStraightMethod;
    }
}

MethodPictureC& HzElementSelectionControllerC::AddPicture(GUI::DialogC& oDialog)
{
    return oDialog.Add<HzElementMethodBitmapC>(GUI::NO_ID);
}

void HzElementSelectionControllerC::OnMethodChosen(int nKind, int nMethod)
{
    // Without a copy GetMemory refers to m_nHzBlossMethod, so the choice for a new Bloss curve is
    // also written to the memory that is read for partial ones.
    if (!m_oModel.m_pSegmentCopy && nKind == GT::GT_BlossSegment)
        m_oModel.GetConfigModel()->m_nHzBlossCurveMethod = nMethod;
}

} // namespace KVE
