/*
 * Paints the stake-out guidance: a dial with the way to go, a bar for the height and three values
 * beside them. The constructor takes the differences from the guidance once and fills in a missing
 * component for the picture, while the values shown keep it undefined. Paint draws the dial first
 * and then, depending on what is known and how near the pole is, an arrow, rings or a reason why
 * there is neither. Describe gives the same values and some more as text, through the same
 * GetValues.
 */
#include "Measure/QAF_BullsEyePainter.hpp"

#include "MAT_Angle.hpp"
#include "QAF_BullsEyeTexts.hpp"
#include "UTL_Format.hpp"

namespace QAF {

using namespace BullsEyeTexts;
using namespace GUI;

namespace {

// The layout is fixed in pixels and its parts depend on each other: the dial ends at 128 + 116 =
// 244, the height bar stands at 262 and the values begin at 284. Moving one means checking the
// others.
constexpr PixelC CENTRE{128.0, 176.0};
constexpr double RADIUS = 116.0;
constexpr double BAR_X = 262.0;
constexpr double VALUES_LEFT = 284.0;
constexpr double VALUES_TOP = 34.0;
constexpr double VALUE_PITCH = 94.0;
constexpr double VALUE_WIDTH = 132.0;
constexpr double HEIGHT_MARK_RADIUS = 8.0;
constexpr double NORTH_BADGE_RADIUS = 11.0;
/// The farthest right that the north badge's centre goes: a gap of 8 from the height bar's mark.
constexpr double NORTH_BADGE_RIGHT = BAR_X - HEIGHT_MARK_RADIUS - 8.0 - NORTH_BADGE_RADIUS;

/// The radius of the dial in metres: the smallest that holds the pole and the tolerance.
constexpr double RING_RANGES[] = {0.05, 0.1, 0.25, 0.5};
// The least difference in metres that the height bar covers on either side; wide tolerances
// enlarge it.
constexpr double HEIGHT_BAR_RANGE = 0.1;

constexpr ColourC DIAL_FILL{243, 246, 249};

/// Angles run clockwise from the top of the dial.
PixelC OnDial(double dAngle, double dAhead, double dRight = 0.0)
{
    // Canvas Y runs downwards, so at angle 0 ahead goes up and right goes right. At a quarter turn
    // ahead points right and dRight points down.
    return {CENTRE.dX + dAhead * std::sin(dAngle) + dRight * std::cos(dAngle),
            CENTRE.dY - dAhead * std::cos(dAngle) + dRight * std::sin(dAngle)};
}

ScreenValueC ToScreenValue(const UTL::TextC& oLabel, UTL::QuantityT eQuantity, double dValue)
{
    // A value that is not finite gets no unit, so that no unit stands behind a missing number.
    return {oLabel.GetWording(), UTL::FormatValue(eQuantity, dValue).Utf8(),
            IsFinite(dValue) ? UTL::GetUnitText(eQuantity).Utf8() : std::string()};
}

} // namespace

BullsEyePainterC::BullsEyePainterC(const GuidanceC& oGuidance)
    : m_oGuidance(oGuidance), m_oDifferences(oGuidance.GetDifferences()), m_dAhead(m_oDifferences.dInOut),
      m_dRight(m_oDifferences.dLeftRight), m_dToGo(m_oDifferences.dPlanDistance),
      m_bPlanGood(oGuidance.IsInPlanTolerance())
{
    // Staking an offset at any chainage leaves only the way across, and a chainage at any offset only the way along:
    // that way is then the distance to go. With both, it is the distance to the design point, as along a curved line
    // the way along and the way across do not add up to a distance on the ground.
    const bool bOneWay = IsUndefined(m_dAhead) != IsUndefined(m_dRight);
    // With only 0.30 to the right known, ahead becomes 0 and the distance to go 0.30. If both are
    // missing they stay undefined, by which Paint knows that there is no way to picture. bOneWay
    // has to be worked out before this filling in.
    if (IsUndefined(m_dAhead) && !IsUndefined(m_dRight))
        m_dAhead = 0.0;
    else if (IsUndefined(m_dRight) && !IsUndefined(m_dAhead))
        m_dRight = 0.0;
    if (bOneWay || IsUndefined(m_dToGo))
        m_dToGo = std::hypot(m_dAhead, m_dRight);
}

// Turns a signed difference into a label, a pointer and a size without sign. A height difference
// of -0.12 becomes the cut label, a pointer down and 0.12.
BullsEyePainterC::ValueC BullsEyePainterC::Sided(double dValue, const ValueC& oPositive, const ValueC& oNegative,
                                                 bool bGood)
{
    ValueC oResult = IsShownNegative(oPositive.eQuantity, dValue) ? oNegative : oPositive;
    oResult.dValue = std::abs(dValue);
    oResult.bGood = bGood;
    // A value that reads as zero asks for no move, so it gets no pointer, even if a rest too small
    // to be shown remains.
    if (UTL::FormatValue(oPositive.eQuantity, dValue) == UTL::FormatValue(oPositive.eQuantity, 0.0) ||
        IsUndefined(dValue))
        oResult.ePointer = PT_None;
    return oResult;
}

// Chooses the first two values by what the guidance can offer; the third is the height in each
// case. Pairs with a side are relative moves, and those without are absolute.
std::array<BullsEyePainterC::ValueC, 3> BullsEyePainterC::GetValues() const
{
    const auto fnSide = [](const UTL::TextC& oLabel, PointerT ePointer, UTL::QuantityT eQuantity = UTL::Q_Distance) {
        return ValueC{oLabel, eQuantity, UNDEFINED, ePointer};
    };
    const StakeDifferencesC& oDiff = m_oDifferences;
    // While the height difference is undefined its sign is too, so a label for both cases is
    // shown.
    const ValueC oHeight = Sided(oDiff.dHeight, fnSide(IsUndefined(oDiff.dHeight) ? L_CUT_OR_FILL : L_FILL, PT_Up),
                                 fnSide(L_CUT, PT_Down), m_oGuidance.IsInHeightTolerance());

    // A direction without a plan distance still lets the user turn the instrument, so turning is
    // shown even if polar values were not chosen.
    const bool bAnglesOnly = IsUndefined(oDiff.dPlanDistance) && !IsUndefined(oDiff.dDirection);
    if (m_oGuidance.GetSight() && (m_oGuidance.IsPolar() || bAnglesOnly))
        return {Sided(oDiff.dDirection, fnSide(L_TURN_RIGHT, PT_Right, UTL::Q_Angle),
                      fnSide(L_TURN_LEFT, PT_Left, UTL::Q_Angle), m_bPlanGood),
                Sided(oDiff.dDistance, fnSide(L_FURTHER, PT_Up), fnSide(L_NEARER, PT_Down), m_bPlanGood), oHeight};
    // Without a sight there is nothing to turn from, so the direction and distance are given as
    // they are, without pointers.
    if (m_oGuidance.IsPolar())
        return {ValueC{L_DIRECTION, UTL::Q_Direction, oDiff.dDirection, PT_None, m_bPlanGood},
                ValueC{L_DISTANCE, UTL::Q_Distance, oDiff.dDistance, PT_None, m_bPlanGood}, oHeight};
    return {Sided(oDiff.dInOut, fnSide(L_FORWARD, PT_Up), fnSide(L_BACK, PT_Down), m_bPlanGood),
            Sided(oDiff.dLeftRight, fnSide(L_RIGHT, PT_Right), fnSide(L_LEFT, PT_Left), m_bPlanGood), oHeight};
}

StringC BullsEyePainterC::GetOrientationCaption() const
{
    const auto fnName = [this]() -> StringC {
        switch (m_oGuidance.GetOrientation()) {
        case GuidanceC::OR_FromStation: return V_FROM_STATION;
        case GuidanceC::OR_ToStation: return V_TO_STATION;
        case GuidanceC::OR_North: return V_TO_NORTH;
        case GuidanceC::OR_Instrument: return V_ALONG_SIGHT;
        case GuidanceC::OR_Point:
        case GuidanceC::OR_LastPoint:
            // Without its point the view falls back to north, and the caption says so and tells
            // the last point from a chosen one.
            if (m_oGuidance.LacksOrientationPoint())
                return m_oGuidance.GetOrientation() == GuidanceC::OR_LastPoint ? V_NORTH_NO_LAST_POINT
                                                                               : V_NORTH_NO_POINT;
            return UTL::Format(V_TO_POINT, m_oGuidance.GetOrientationName()).Trimmed();
        case GuidanceC::OR_Alignment: return V_ALONG_LINE;
        case GuidanceC::OR_Arrow: return V_AS_WALKING;
        case GuidanceC::OR_Sun: return V_TO_SUN;
        }
        return {};
    };
    // Looking in reverse is added around the name, whichever orientation applies.
    return m_oGuidance.m_bReverseView ? UTL::Format(V_REVERSED, fnName()) : fnName();
}

// The values of the panel come first, without sign as their labels tell the side. The ones after
// them keep the sign of the differences.
std::vector<ScreenValueC> BullsEyePainterC::Describe() const
{
    std::vector<ScreenValueC> aoValues{{L_FACING.GetWording(), GetOrientationCaption().Utf8()}};
    for (const ValueC& oValue : GetValues())
        aoValues.push_back(ToScreenValue(oValue.oLabel, oValue.eQuantity, oValue.dValue));
    aoValues.push_back(ToScreenValue(L_DISTANCE_TO_GO, UTL::Q_Distance, m_oDifferences.dPlanDistance));
    aoValues.push_back(ToScreenValue(L_FORWARD_TO_GO, UTL::Q_Distance, m_oDifferences.dInOut));
    aoValues.push_back(ToScreenValue(L_RIGHT_TO_GO, UTL::Q_Distance, m_oDifferences.dLeftRight));
    aoValues.push_back(ToScreenValue(L_EAST_TO_GO, UTL::Q_Distance, m_oDifferences.dEast));
    aoValues.push_back(ToScreenValue(L_NORTH_TO_GO, UTL::Q_Distance, m_oDifferences.dNorth));
    aoValues.push_back(ToScreenValue(L_HEIGHT_TO_GO, UTL::Q_Distance, m_oDifferences.dHeight));
    return aoValues;
}

void BullsEyePainterC::Paint(CanvasC& oCanvas) const
{
    PaintDial(oCanvas);

    // The length of the way as drawn. It can differ from m_dToGo along a curved line, so it
    // decides the picture but is not the distance written below.
    const double dPictured = std::hypot(m_dAhead, m_dRight);
    // Only the angle to turn is known here, so the arrow shows the turn and no distance is
    // written; the light blue sets it apart from a full way to go.
    if (IsUndefined(dPictured) && m_oGuidance.GetSight() && !IsUndefined(m_oDifferences.dDirection)) {
        PaintArrow(oCanvas, m_oDifferences.dDirection, COLOUR_LIGHT_BLUE);
    } else if (IsUndefined(dPictured)) {
        // The order matters: a missing position is named before a missing target, and only if both
        // are there can the orientation be the cause.
        const UTL::TextC& oReason = !m_oGuidance.m_oMeasured.HasPlanPosition() ? V_NO_POSITION
                                    : !m_oGuidance.m_oDesign.HasPlanPosition() ? V_NO_TARGET
                                                                               : V_NO_ORIENTATION;
        oCanvas.DrawText(CENTRE, oReason.GetWording(), {20.0, COLOUR_GREY, AP_Centre});
    } else if (m_oGuidance.m_bNearestHalfMetre && dPictured <= std::end(RING_RANGES)[-1]) {
        PaintRings(oCanvas);
    } else {
        // With right as the first argument the angle runs clockwise from the top: 1 ahead and 1
        // right give 45 degrees.
        PaintArrow(oCanvas, std::atan2(m_dRight, m_dAhead), m_bPlanGood ? COLOUR_GREEN : COLOUR_BLUE);
        oCanvas.DrawText(OnDial(0.0, -RADIUS - 3.0), UTL::Format(V_TO_GO, UTL::FormatDistance(m_dToGo)).Utf8(),
                         {19.0, COLOUR_BLACK, AP_TopCentre, true});
    }

    PaintHeightBar(oCanvas);
    double dTop = VALUES_TOP;
    // Hands over the present top and moves on by one pitch, so the three values start at 34, 128
    // and 222.
    for (const ValueC& oValue : GetValues())
        PaintValue(oCanvas, oValue, std::exchange(dTop, dTop + VALUE_PITCH));
}

void BullsEyePainterC::PaintDial(CanvasC& oCanvas) const
{
    const PenC oRim = m_bPlanGood ? PenC{COLOUR_GREEN, 4.0} : PenC{COLOUR_GREY, 2.0};
    oCanvas.DrawCircle(CENTRE, RADIUS, oRim, DIAL_FILL);
    oCanvas.DrawArrowHead(CENTRE, OnDial(0.0, RADIUS + 20.0), 16.0, COLOUR_BLACK);
    oCanvas.DrawText(OnDial(0.0, RADIUS + 24.0), GetOrientationCaption().Utf8(),
                     {17.0, COLOUR_BLACK, AP_BottomCentre, true});

    // On the rim, but where that lies by the height bar, in from it, clear of the bar's mark.
    const double dNorth = -m_oGuidance.GetOrientationBearing();
    PixelC oNorth = OnDial(dNorth, RADIUS - 1.0);
    // Pulls the badge in along its own direction until its centre is at 235. With north straight
    // to the right it moves from 115 to 107 pixels from the centre. The sine cannot be zero here,
    // as the badge is far to the right.
    if (oNorth.dX > NORTH_BADGE_RIGHT)
        oNorth = OnDial(dNorth, (NORTH_BADGE_RIGHT - CENTRE.dX) / std::sin(dNorth));
    oCanvas.DrawCircle(oNorth, NORTH_BADGE_RADIUS, PEN_NONE, COLOUR_RED);
    oCanvas.DrawText(oNorth, V_NORTH_MARK.GetWording(), {14.0, COLOUR_WHITE, AP_Centre, true});
}

void BullsEyePainterC::PaintArrow(CanvasC& oCanvas, double dAngle, ColourC oColour) const
{
    // Along the arrow and across it, as fractions of the dial's radius.
    static constexpr PixelC OUTLINE[] = {{0.86, 0.0},    {0.24, 0.46},  {0.24, 0.18}, {-0.74, 0.18},
                                         {-0.74, -0.18}, {0.24, -0.18}, {0.24, -0.46}};
    std::vector<PixelC> aoCorners;
    // The first number of a corner goes along the arrow and the second across it, so the tip lies
    // about 100 pixels from the centre.
    for (const PixelC& oCorner : OUTLINE)
        aoCorners.push_back(OnDial(dAngle, oCorner.dX * RADIUS, oCorner.dY * RADIUS));
    oCanvas.DrawPolygon(std::move(aoCorners), PEN_NONE, oColour);
}

/// The design point is in the middle, and the pole has to be brought there.
void BullsEyePainterC::PaintRings(CanvasC& oCanvas) const
{
    const GuidanceC::AlongAcrossC& oFigure = m_oGuidance.m_oFigureSize;
    // A circle reaches out as far as its radius, a box to its corners; a tolerance that is not drawn needs no room.
    const double dFigure = m_oGuidance.m_eFigure == GuidanceC::TF_Circle ? oFigure.dAlong
                           : m_oGuidance.m_eFigure == GuidanceC::TF_Box  ? std::hypot(oFigure.dAlong, oFigure.dAcross)
                                                                         : 0.0;
    // The tenth added keeps the pole off the rim where a larger range is left to choose.
    const double dNeeded = std::max(std::hypot(m_dAhead, m_dRight) * 1.1, dFigure);
    // The search stops before the last range, so 0.5 is the answer when none is large enough. A
    // pole 0.08 away needs 0.088 and gets 0.1, but a box tolerance of 0.1 by 0.1 needs 0.141 and
    // gets 0.25.
    const double dRange = *std::lower_bound(std::begin(RING_RANGES), std::end(RING_RANGES) - 1, dNeeded);
    const double dScale = RADIUS / dRange;

    const PenC oGrid{COLOUR_LIGHT_GREY, 1.5};
    oCanvas.DrawCircle(CENTRE, RADIUS / 2.0, oGrid);
    oCanvas.DrawLine(OnDial(0.0, RADIUS - 13.0), OnDial(0.0, 13.0 - RADIUS), oGrid);
    oCanvas.DrawLine(OnDial(0.0, 0.0, RADIUS - 13.0), OnDial(0.0, 0.0, 13.0 - RADIUS), oGrid);
    oCanvas.DrawText(OnDial(0.0, -RADIUS - 5.0), UTL::Format(V_RING_RADIUS, UTL::FormatDistance(dRange)).Utf8(),
                     {15.0, COLOUR_GREY, AP_TopCentre});

    const PenC oLimit{COLOUR_GREEN, 2.0};
    const ColourC oLimitFill = COLOUR_GREEN.WithAlpha(m_bPlanGood ? 90 : 35);
    // Cut off at the rim, as a tolerance beyond the largest range would otherwise be drawn out
    // over the dial.
    const double dAlong = std::min(oFigure.dAlong * dScale, RADIUS);
    const double dAcross = std::min(oFigure.dAcross * dScale, RADIUS);
    if (m_oGuidance.m_eFigure == GuidanceC::TF_Circle)
        oCanvas.DrawCircle(CENTRE, dAlong, oLimit, oLimitFill);
    // The width is the tolerance across and the height the one along, since ahead is up on the
    // dial. Both are doubled because they count from the centre.
    if (m_oGuidance.m_eFigure == GuidanceC::TF_Box)
        oCanvas.DrawRect(PlaceBox(CENTRE, 2.0 * dAcross, 2.0 * dAlong, AP_Centre), oLimit, oLimitFill);

    // The differences lead from the pole to the design point, so the pole is drawn the opposite
    // way: if it has to go ahead, it appears below the centre.
    const PixelC oPole = OnDial(0.0, -m_dAhead * dScale, -m_dRight * dScale);
    const ColourC oColour = m_bPlanGood ? COLOUR_GREEN : COLOUR_BLUE;
    oCanvas.DrawCircle(CENTRE, 3.5, PEN_NONE, COLOUR_BLACK);
    // Nearer than this the pole's disc of radius 10 would hide most of the arrow. At a range of
    // 0.1 m, 26 pixels are about 22 mm.
    if (std::hypot(m_dAhead, m_dRight) * dScale > 26.0)
        oCanvas.DrawArrow(oPole, CENTRE, {oColour, 3.0});
    // Drawn last, so that it covers the start of the arrow.
    oCanvas.DrawCircle(oPole, 10.0, {COLOUR_WHITE, 2.5}, oColour);
}

/// The design height is in the middle, and the mark is the pole's tip.
void BullsEyePainterC::PaintHeightBar(CanvasC& oCanvas) const
{
    const GuidanceC& oGuidance = m_oGuidance;
    // Twice the larger limit puts that limit halfway along the bar at most. With limits of 0.08
    // and -0.03 the range is 0.16. The lower limit counts as a negative number, hence the factor
    // of -2.
    const double dRange = std::max({HEIGHT_BAR_RANGE, 2.0 * oGuidance.m_dHeightUpper, -2.0 * oGuidance.m_dHeightLower});
    const auto fnY = [&](double dDifference) {
        // A positive difference means that the pole has to go up, so its mark lies below the
        // middle. Larger differences stop at the ends of the bar.
        return CENTRE.dY + std::clamp(dDifference / dRange, -1.0, 1.0) * RADIUS;
    };

    oCanvas.DrawRect(PlaceBox({BAR_X, CENTRE.dY}, 10.0, 2.0 * RADIUS, AP_Centre), {COLOUR_LIGHT_GREY}, DIAL_FILL);
    if (oGuidance.m_bHeightLimits) {
        // The lower limit gives the upper edge, because negative differences lie above the middle.
        // With 0.08 and -0.03 the band runs from about 154 down to 234.
        const double dTop = fnY(oGuidance.m_dHeightLower);
        oCanvas.DrawRect({BAR_X - 5.0, dTop, 10.0, fnY(oGuidance.m_dHeightUpper) - dTop}, PEN_NONE,
                         COLOUR_GREEN.WithAlpha(110));
    }
    oCanvas.DrawLine({BAR_X - 9.0, CENTRE.dY}, {BAR_X + 9.0, CENTRE.dY}, {COLOUR_BLACK, 2.0});
    oCanvas.DrawCircle({BAR_X, fnY(m_oDifferences.dHeight)}, HEIGHT_MARK_RADIUS, {COLOUR_WHITE, 2.0},
                       oGuidance.IsInHeightTolerance() ? COLOUR_GREEN : COLOUR_BLUE);
}

void BullsEyePainterC::PaintValue(CanvasC& oCanvas, const ValueC& oValue, double dTop)
{
    const ColourC oColour = oValue.bGood ? COLOUR_GREEN : COLOUR_BLACK;
    double dLabelLeft = VALUES_LEFT;
    if (oValue.ePointer != PT_None) {
        // At most one of the four comparisons holds, so dX and dY give a step of 9 pixels towards
        // the side pointed to.
        const double dX = 9.0 * ((oValue.ePointer == PT_Right) - (oValue.ePointer == PT_Left));
        const double dY = 9.0 * ((oValue.ePointer == PT_Down) - (oValue.ePointer == PT_Up));
        const PixelC oMiddle{VALUES_LEFT + 10.0, dTop + 14.0};
        // The first corner is the tip; the other two lie behind it, found by turning the same step
        // to either side. For up these are (0, -9), (-9, 9) and (9, 9) from the middle.
        oCanvas.DrawPolygon({{oMiddle.dX + dX, oMiddle.dY + dY},
                             {oMiddle.dX - dX + dY, oMiddle.dY - dY - dX},
                             {oMiddle.dX - dX - dY, oMiddle.dY - dY + dX}},
                            PEN_NONE, oValue.bGood ? COLOUR_GREEN : COLOUR_BLUE);
        dLabelLeft += 27.0;
    }
    oCanvas.DrawText({dLabelLeft, dTop + 14.0}, oValue.oLabel.GetWording(), {19.0, oColour, AP_Left});

    const std::string strValue = UTL::FormatWithUnit(oValue.eQuantity, oValue.dValue).Utf8();
    TextStyleC oStyle{32.0, oColour, AP_Left, true};
    // Shrinks a value that is too wide for its column but does not enlarge a short one: a text 176
    // pixels wide is drawn at 24 instead of 32.
    oStyle.dSize *= std::min(1.0, VALUE_WIDTH / MeasureText({}, strValue, oStyle).dWidth);
    oCanvas.DrawText({VALUES_LEFT, dTop + 48.0}, strValue, oStyle);
}

} // namespace QAF
