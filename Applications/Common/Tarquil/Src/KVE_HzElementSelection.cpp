/*
 * Supplies the horizontal side of the element selection dialog: the kinds and their names, the
 * calculation methods of each kind, the configuration value that remembers the chosen method, and
 * a small picture of what a method asks for. Method numbers tie these parts together: MethodsOf
 * offers them, the configuration stores them and the picture switches on them. What is offered
 * also depends on the copy in the editor model, since no copy means a new element and a partial
 * spiral has methods of its own.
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

// Pairs a kind with its display text. The text is held by reference and turned into a StringC only
// when a name is asked for.
struct KindC {
    int nKind;
    const UTL::TextC& oName;
};

// The order here is the order in which GetKinds lists the kinds.
const KindC KINDS[] = {
    {GT::GT_LineSegment, V_STRAIGHT},   {GT::GT_CircularArcSegment, V_ARC}, {GT::GT_ClothoidSegment, V_CLOTHOID},
    {GT::GT_Parabola3Segment, V_CUBIC}, {GT::GT_BlossSegment, V_BLOSS},
};

// Tells whether the copy is a spiral that starts or ends on an arc instead of a straight. A null
// copy, another class of segment and a spiral without geometry all give false, so the subtype is
// read only from a filled spiral.
bool IsPartial(const GMP::SegmentC* poCopy)
{
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(poCopy);
    if (poSpiral == nullptr || poSpiral->IsEmpty())
        return false;
    const auto eSubType = poSpiral->GetSpiralSubType();
    return eSubType == GMP::TransitionCurveC::ST_PartialEntry || eSubType == GMP::TransitionCurveC::ST_PartialExit;
}

/// The methods of a kind, as the element's editor offers them.
std::vector<GUI::ChoiceC> MethodsOf(int nKind, bool bNew, bool bPartial)
{
    // The numbers are the identities of the methods: they select the case in Draw and go into the
    // configuration, so renumbering one here alone would pair it with the wrong picture. An
    // unknown kind gets an empty list.
    switch (nKind) {
    case GT::GT_LineSegment: return {{V_BY_LENGTH, 1}, {V_BY_END_CHAINAGE, 2}, {V_BY_END_POINT, 3}};
    case GT::GT_CircularArcSegment:
        return {{V_ARC_BY_LENGTH, 4},     {V_ARC_BY_DEFLECTION, 5}, {V_ARC_BY_END_CHAINAGE, 6},
                {V_ARC_BY_RADIUS_END, 7}, {V_ARC_BY_CENTRE_END, 8}, {V_ARC_BY_MIDDLE_END, 11}};
    case GT::GT_ClothoidSegment:
        // An existing partial clothoid is left with the two methods by radius; the three that take
        // A are offered for new and for full ones.
        if (!bNew && bPartial)
            return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
        return {{V_ARC_BY_LENGTH, 4},
                {V_ARC_BY_END_CHAINAGE, 6},
                {V_CLOTHOID_BY_A_LENGTH, 9},
                {V_CLOTHOID_BY_A_END, 10},
                {V_CLOTHOID_BY_R_A, 13}};
    case GT::GT_Parabola3Segment: return {{V_ARC_BY_LENGTH, 4}, {V_ARC_BY_END_CHAINAGE, 6}};
    case GT::GT_BlossSegment:
        // A new bloss has no subtype yet, so both forms are offered. Once it exists the form is
        // settled: a partial one keeps only method 12, a full one only 4 and 6.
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
        // No kind has been chosen yet, so the picture stays blank.
        if (m_nKind <= 0)
            return;
        const double dW = oCanvas.GetWidth();
        const double dH = oCanvas.GetHeight();
        const GUI::PenC oElement{GUI::COLOUR_GREY, 3.0};
        const GUI::PenC oGiven{GUI::COLOUR_BLUE, 2.0};
        const GUI::PenC oBefore{GUI::COLOUR_GREY, 1.0, GUI::PATTERN_DASHED};
        const GUI::TextStyleC oLabel{
            .dSize = 16.0, .oColour = GUI::COLOUR_BLUE, .eAnchor = GUI::AP_Centre, .bBold = true, .bHalo = true};
        // The element runs from the lower left upwards and, but for a straight, bends to the right.
        const GUI::PixelC oStart{dW * 0.25, dH * 0.85};
        const GUI::PixelC oCentre{dW * 0.85, oStart.dY};
        // The arc's centre lies level with its start, so the arc leaves the start vertically. On a
        // canvas 100 wide the start is at x = 25, the centre at 85 and the radius is 60.
        const double dRadius = oCentre.dX - oStart.dX;
        std::vector<GUI::PixelC> aoCurve;
        // Twenty steps give 21 points, so aoCurve[10] below is exactly the halfway point; a change
        // to the step count must move that index too.
        for (int nStep = 0; nStep <= 20; ++nStep) {
            const double dT = nStep / 20.0;
            // Here dT is an angle in radians, so the arc sweeps one radian, about 57 degrees, from
            // the start.
            if (m_nKind == GT::GT_CircularArcSegment) {
                aoCurve.push_back({oCentre.dX - dRadius * std::cos(dT), oCentre.dY - dRadius * std::sin(dT)});
                continue;
            }
            // The cubic term bends the line hardly at all at first and then ever more, like a
            // transition. At dT = 0.5 it is 0.075, a shift of about 4 % of the width; at dT = 1 it
            // is 0.6, a shift of 33 %.
            const double dBend = m_nKind == GT::GT_LineSegment ? 0.0 : dT * dT * dT * 0.6;
            aoCurve.push_back({oStart.dX + dBend * dW * 0.55, oStart.dY - dT * dH * 0.7});
        }
        const GUI::PixelC oEnd = aoCurve.back();
        const GUI::PixelC oMiddle = aoCurve[10];
        // The dashed line rises vertically into the start, the direction in which each of the
        // curves leaves it, so the two join without a kink.
        oCanvas.DrawLine({oStart.dX, dH}, oStart, oBefore);
        oCanvas.DrawPolyline(aoCurve, oElement);
        oCanvas.DrawCircle(oStart, 4.0, oElement, GUI::COLOUR_GREY);
        // The point is filled in white over the element, which is already drawn; the pieces below
        // rely on being called after the polyline.
        const auto fnPoint = [&](GUI::PixelC oPoint, const char* szText) {
            oCanvas.DrawCircle(oPoint, 6.0, oGiven, GUI::COLOUR_WHITE);
            oCanvas.DrawText({oPoint.dX - 22.0, oPoint.dY}, szText, oLabel);
        };
        const auto fnBearing = [&] {
            oCanvas.DrawArrow(oStart, {oStart.dX, oStart.dY - dH * 0.35}, oGiven);
            oCanvas.DrawText({oStart.dX - 20.0, oStart.dY - dH * 0.3}, "B", oLabel);
        };
        const auto fnLength = [&] { oCanvas.DrawText({oMiddle.dX + 18.0, oMiddle.dY}, "L", oLabel); };
        const auto fnRadius = [&] {
            oCanvas.DrawLine(oEnd, oCentre, oGiven);
            oCanvas.DrawText({(oEnd.dX + oCentre.dX) / 2, (oEnd.dY + oCentre.dY) / 2 - 12.0}, "R", oLabel);
        };
        const auto fnChainage = [&] { oCanvas.DrawText({oEnd.dX, oEnd.dY + 20.0}, "Ch", oLabel); };
        // Each case combines the pieces for the quantities its method takes. Method 6, for
        // instance, shows the radius and the end chainage. A number without a case leaves just the
        // grey element.
        switch (m_nMethod) {
        case 1:
            fnBearing();
            fnLength();
            break;
        case 2:
            fnBearing();
            fnChainage();
            break;
        case 3: fnPoint(oEnd, "E"); break;
        case 4:
            fnRadius();
            fnLength();
            break;
        case 5:
            fnRadius();
            oCanvas.DrawLine(oStart, oCentre, oGiven);
            oCanvas.DrawText({oCentre.dX - 30.0, oCentre.dY - 20.0}, "D", oLabel);
            break;
        case 6:
            fnRadius();
            fnChainage();
            break;
        case 7:
            fnRadius();
            fnPoint(oEnd, "E");
            break;
        case 8:
            fnPoint(oCentre, "C");
            fnPoint(oEnd, "E");
            break;
        case 11:
            fnPoint(oMiddle, "M");
            fnPoint(oEnd, "E");
            break;
        case 9: oCanvas.DrawText({oMiddle.dX + 18.0, oMiddle.dY}, "A, L", oLabel); break;
        case 10:
            oCanvas.DrawText({oMiddle.dX + 18.0, oMiddle.dY}, "A", oLabel);
            fnChainage();
            break;
        case 12:
            fnRadius();
            oCanvas.DrawText({oStart.dX + 22.0, oStart.dY - 8.0}, "R1", oLabel);
            fnLength();
            break;
        case 13:
            fnRadius();
            oCanvas.DrawText({oMiddle.dX + 18.0, oMiddle.dY}, "A", oLabel);
            break;
        default: break;
        }
    }
};

} // namespace

// Defined with the horizontal alignment controller and declared here by hand; the parameter list
// has to be kept in step with it, or the program no longer links.
bool HasHorizontalEditor(int nKind);

HzElementSelectionControllerC::HzElementSelectionControllerC(KVEditorModelC& oModel)
    : ElementSelectionControllerC(oModel, {T_NEW_ELEMENT, T_EDIT_ELEMENT, HLP_ElementSelection, P_KIND, P_METHOD})
{
}

std::vector<GUI::ChoiceC> HzElementSelectionControllerC::GetKinds() const
{
    std::vector<GUI::ChoiceC> aKinds;
    // A kind is offered only if the alignment controller can open an editor for it, so extending
    // KINDS alone does not make a new kind appear.
    for (const KindC& oKind : KINDS)
        if (HasHorizontalEditor(oKind.nKind))
            aKinds.push_back({StringC(oKind.oName), oKind.nKind});
    return aKinds;
}

StringC HzElementSelectionControllerC::GetKindName(int nKind) const
{
    for (const KindC& oKind : KINDS)
        if (oKind.nKind == nKind)
            return StringC(oKind.oName);
    return {};
}

std::vector<GUI::ChoiceC> HzElementSelectionControllerC::GetMethods(int nKind) const
{
    return MethodsOf(nKind, !m_oModel.m_pSegmentCopy, IsPartial(m_oModel.m_pSegmentCopy.get()));
}

// Returns a reference into the configuration, so a write through it changes the remembered method
// itself. Clothoid and bloss each have a second slot for partial elements, whose shorter lists
// could lack the method remembered for a full one.
int& HzElementSelectionControllerC::GetMemory(int nKind)
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const bool bPartial = IsPartial(m_oModel.m_pSegmentCopy.get());
    switch (nKind) {
    case GT::GT_LineSegment: return oConfig.m_nHzStraightMethod;
    case GT::GT_CircularArcSegment: return oConfig.m_nHzCurveMethod;
    case GT::GT_ClothoidSegment: return bPartial ? oConfig.m_nHzClothoidMethod2 : oConfig.m_nHzClothoidMethod;
    case GT::GT_Parabola3Segment: return oConfig.m_nHzParabolaMethod;
    case GT::GT_BlossSegment: return bPartial ? oConfig.m_nHzBlossCurveMethod : oConfig.m_nHzBlossMethod;
    default: VERIFY(false); return oConfig.m_nHzStraightMethod;
    }
}

MethodPictureC& HzElementSelectionControllerC::AddPicture(GUI::DialogC& oDialog)
{
    return oDialog.Add<HzElementMethodBitmapC>(GUI::NO_ID);
}

void HzElementSelectionControllerC::OnMethodChosen(int nKind, int nMethod)
{
    // For a new bloss the choice is also written to the slot for partial ones. GetMemory cannot
    // reach that slot at this point, as without a copy nothing counts as partial.
    if (!m_oModel.m_pSegmentCopy && nKind == GT::GT_BlossSegment)
        m_oModel.GetConfigModel()->m_nHzBlossCurveMethod = nMethod;
}

} // namespace KVE
