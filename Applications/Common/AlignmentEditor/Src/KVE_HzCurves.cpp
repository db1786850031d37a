/*
 * Lets a surveyor enter arcs and transitions by several methods and turns the typed values into a
 * segment. In both controllers AddMethodLines lays out the input lines of the chosen method and
 * fills them from the model's segment copy, and ComputeElement later reads them back by the same
 * ids. ComputeElement checks the lines, derives the missing quantities and lets the geometry class
 * build the segment. The copy in the model is replaced as the last step, once the geometry has
 * reported success. Radii are shown unsigned, with the turn in a line of its own.
 */
#include "KVE_HzCurves.hpp"
#include "KVE_SegmentList.hpp"

#include "CTT_Compare.hpp"
#include "GMP_CircularArc.hpp"
#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "KVE_Texts.hpp"
#include "KVE_XMLManager.hpp"
#include "MAT_Angle.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace KVE {
namespace {

// Ids by which a line is added, found again and given the focus. The arc and transition editors
// share them, so one id may stand for a line in either. They begin at 1, which leaves 0 for the
// CheckLength calls that name no line.
enum LineE {
    LN_Bearing = 1,
    LN_Turn,
    LN_Radius,
    LN_Length,
    LN_Deflection,
    LN_EndChainage,
    LN_EndNorth,
    LN_EndEast,
    LN_CentreNorth,
    LN_CentreEast,
    LN_MiddleNorth,
    LN_MiddleEast,
    LN_SpiralType,
    LN_Parameter,
    LN_StartRadius,
    LN_EndRadius
};

enum TurnE { TURN_Right = 1, TURN_Left = 2 };
// Choice ids of the spiral type line. SpiralValuesC::eType holds the same values, so what is read
// from a spiral can be selected directly.
enum SpiralE { SPI_Entry = 5, SPI_Exit = 6, SPI_Partial = 7 };

// One length serves several tests: the smallest radius of the input lines, the distance within
// which points coincide, and the difference within which two radii count as equal. Changing it
// shifts all of these together.
constexpr double TOLERANCE = 0.0001;
constexpr double MAX_VALUE = 9999999999.0;
constexpr int PARAMETER_DECIMALS = 6;
constexpr double PI = std::numbers::pi;

using GT = GMP::GeometryBaseC;

/// Azimuths run clockwise from north.
GMP::Point3DC Polar(const GMP::Point3DC& oFrom, double dDistance, double dAzimuth)
{
    // X is the easting, so the sine goes with X and the cosine with Y. A distance of 100 at
    // azimuth PI / 2 adds 100 to the easting and nothing to the northing.
    return GMP::Point3DC(oFrom.GetX() + dDistance * std::sin(dAzimuth), oFrom.GetY() + dDistance * std::cos(dAzimuth));
}

double Azimuth(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    // The easting difference comes first in atan2, the reverse of the usual y, x order; that
    // measures the angle from north and clockwise, to match Polar. A target due east gives PI / 2.
    return MAT::WrapAngle(std::atan2(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()));
}

bool IsNorthFirst()
{
    return GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
}

/// A pair of point lines in the surveyor's order.
void AddPair(HzElementInputPageC& oPage, int nNorth, const UTL::TextC& oNorth, int nEast, const UTL::TextC& oEast,
             const GMP::Point3DC* poValue)
{
    // The line is added in any case, but gets a value only from a point that has a plan position.
    // Otherwise it stays without one, and the surveyor has to fill it.
    const auto fnAdd = [&](int nId, const UTL::TextC& oLabel, double dValue) {
        GUI::ComboLineCtrlC& oLine = oPage.AddValueLine(nId, GUI::IC_Distance, oLabel);
        if (poValue != nullptr && poValue->HasPlanPosition())
            oLine.SetValue(dValue);
    };
    // The zeros merely stand in when there is no point; fnAdd does not write them to a line.
    const double dNorth = poValue ? poValue->GetY() : 0.0;
    const double dEast = poValue ? poValue->GetX() : 0.0;
    if (IsNorthFirst()) {
        fnAdd(nNorth, oNorth, dNorth);
        fnAdd(nEast, oEast, dEast);
    } else {
        fnAdd(nEast, oEast, dEast);
        fnAdd(nNorth, oNorth, dNorth);
    }
}

GMP::Point3DC ReadPair(HzElementInputPageC& oPage, int nNorth, int nEast)
{
    // Lines are fetched by id, so the order on the page does not matter here. Both must have been
    // laid out for the current method, as the pointers are used without a test.
    return GMP::Point3DC(oPage.GetValueLine(nEast)->GetValue(), oPage.GetValueLine(nNorth)->GetValue());
}

bool IsStraightEnd(double dRadius)
{
    // Undefined, infinite and zero radius all mean no curvature. The test comes before a
    // neighbour's end radius is taken over, so that none of these ends up as the proposed radius
    // of a curve.
    return IsUndefined(dRadius) || !std::isfinite(dRadius) || dRadius == 0.0;
}

std::vector<GUI::ChoiceC> Turns()
{
    return {{StringC(V_RIGHT), TURN_Right}, {StringC(V_LEFT), TURN_Left}};
}

} // namespace

HzCurveControllerC::HzCurveControllerC(KVEditorModelC& oModel) : HzElementControllerC(oModel, StringC(T_ARC), HLP_Arc)
{
}

std::vector<GUI::ChoiceC> HzCurveControllerC::GetMethods() const
{
    return {{StringC(V_ARC_BY_LENGTH), MTH_Length},
            {StringC(V_ARC_BY_DEFLECTION), MTH_Deflection},
            {StringC(V_ARC_BY_END_CHAINAGE), MTH_EndChainage},
            {StringC(V_ARC_BY_RADIUS_END), MTH_EndPoint},
            {StringC(V_ARC_BY_CENTRE_END), MTH_Centre},
            {StringC(V_ARC_BY_MIDDLE_END), MTH_ThreePoints}};
}

int& HzCurveControllerC::GetMethodMemory()
{
    return GetKVEModel()->GetConfigModel()->m_nHzCurveMethod;
}

// Existing arcs supply their own values. A new one may borrow radius and turn from the element
// before it; failing that, the radius stays undefined and the turn is right.
void HzCurveControllerC::AddMethodLines(HzElementInputPageC& oPage, int nMethod)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(oModel.m_pSegmentCopy.get());
    const bool bEmpty = poArc == nullptr || poArc->IsEmpty();
    double dRadius = GetNullValue();
    bool bClockwise = true;
    if (!bEmpty) {
        dRadius = std::fabs(poArc->GetRadius());
        bClockwise = poArc->IsClockwise();
    } else if (oModel.m_poSegmentListIter != nullptr && oModel.m_bNewSegment) {
        // A new arc goes on with the radius with which the element before ends.
        const GMP::SegmentC* poBefore = oModel.m_poSegmentListIter->GetCurrentSegment();
        if (poBefore != nullptr && !IsStraightEnd(poBefore->GetEndRadius())) {
            dRadius = std::fabs(poBefore->GetEndRadius());
            // The sign of an end radius holds the turn, positive being clockwise. An element
            // ending with -300 proposes radius 300 and a left turn.
            bClockwise = poBefore->GetEndRadius() > 0.0;
        }
    }
    const auto fnTurnAndRadius = [&] {
        oPage.AddChoiceLine(LN_Turn, P_TURN, Turns()).SetSelectedId(bClockwise ? TURN_Right : TURN_Left);
        GUI::ComboLineCtrlC& oRadius = oPage.AddValueLine(LN_Radius, GUI::IC_Distance, P_RADIUS);
        oRadius.Range(TOLERANCE, MAX_VALUE);
        oRadius.SetValue(dRadius);
    };
    switch (nMethod) {
    case MTH_Length:
    case MTH_Deflection:
    case MTH_EndChainage: {
        oPage.AddValueLine(LN_Bearing, GUI::IC_Direction, P_START_DIRECTION).SetValue(GetStartBearing());
        fnTurnAndRadius();
        if (nMethod == MTH_Length) {
            GUI::ComboLineCtrlC& oLength = oPage.AddValueLine(LN_Length, GUI::IC_Distance, P_LENGTH);
            oLength.Range(LEAST_ELEMENT_LENGTH, MAX_VALUE);
            if (!bEmpty)
                oLength.SetValue(poArc->GetLength());
        } else if (nMethod == MTH_Deflection) {
            GUI::ComboLineCtrlC& oAngle = oPage.AddValueLine(LN_Deflection, GUI::IC_Angle, P_DEFLECTION);
            oAngle.Range(0.0, PI);
            if (!bEmpty)
                oAngle.SetValue(poArc->GetCentralAngle());
        } else {
            ChainageComboLineC& oEnd = oPage.AddChainageLine(LN_EndChainage, P_END_CHAINAGE);
            // The end chainage is not stored in the arc but formed from the start chainage and the
            // length: 1000 and 50 give 1050. ComputeElement goes the other way through
            // ReadLengthToEnd.
            if (!bEmpty)
                oEnd.SetChainage(GetStartChainage() + poArc->GetLength());
        }
        break;
    }
    case MTH_EndPoint:
        fnTurnAndRadius();
        AddPair(oPage, LN_EndNorth, P_END_NORTH, LN_EndEast, P_END_EAST, bEmpty ? nullptr : &poArc->GetToPoint());
        break;
    case MTH_Centre: {
        // Kept in a local because AddPair takes a pointer, which needs an object that lives
        // through the call.
        const GMP::Point3DC oCentre = bEmpty ? GMP::Point3DC() : poArc->GetCentre();
        AddPair(oPage, LN_CentreNorth, P_CENTRE_NORTH, LN_CentreEast, P_CENTRE_EAST, bEmpty ? nullptr : &oCentre);
        AddPair(oPage, LN_EndNorth, P_END_NORTH, LN_EndEast, P_END_EAST, bEmpty ? nullptr : &poArc->GetToPoint());
        break;
    }
    case MTH_ThreePoints:
        // No middle point is passed, even for an existing arc, so these two lines start without
        // values and must be entered again before the arc can be recomputed.
        AddPair(oPage, LN_MiddleNorth, P_MIDDLE_NORTH, LN_MiddleEast, P_MIDDLE_EAST, nullptr);
        AddPair(oPage, LN_EndNorth, P_END_NORTH, LN_EndEast, P_END_EAST, bEmpty ? nullptr : &poArc->GetToPoint());
        break;
    default: VERIFY(false); break;
    }
}

// Finds the coordinate pair to which the focused line belongs, whichever of its two lines has the
// focus. When the line belongs to no pair, the result is false and nNorth and nEast keep their
// former values.
bool HzCurveControllerC::GetPointLines(int nFocusId, int& nNorth, int& nEast) const
{
    for (const auto& [nPairNorth, nPairEast] :
         {std::pair{LN_EndNorth, LN_EndEast}, {LN_CentreNorth, LN_CentreEast}, {LN_MiddleNorth, LN_MiddleEast}})
        if (nFocusId == nPairNorth || nFocusId == nPairEast) {
            nNorth = nPairNorth;
            nEast = nPairEast;
            return true;
        }
    return false;
}

namespace {

/// The lines that a method of the arc needs; none for a method that the arc does not have.
std::vector<int> RequiredArcLines(int nMethod)
{
    using C = HzCurveControllerC;
    // Each list has to agree with the lines that AddMethodLines lays out for the same method. The
    // turn is left out because its line is given a selection when it is added. The centre method
    // needs no radius, as the distance from centre to start supplies it.
    switch (nMethod) {
    case C::MTH_Length: return {LN_Bearing, LN_Radius, LN_Length};
    case C::MTH_Deflection: return {LN_Bearing, LN_Radius, LN_Deflection};
    case C::MTH_EndChainage: return {LN_Bearing, LN_Radius, LN_EndChainage};
    case C::MTH_EndPoint: return {LN_Radius, LN_EndNorth, LN_EndEast};
    case C::MTH_Centre: return {LN_CentreNorth, LN_CentreEast, LN_EndNorth, LN_EndEast};
    case C::MTH_ThreePoints: return {LN_MiddleNorth, LN_MiddleEast, LN_EndNorth, LN_EndEast};
    default: return {};
    }
}

} // namespace

// Returns false in every case, so that a caller can report and leave in one statement. Callers
// pass 0 when their own test failed and there is no status from the geometry.
bool HzCurveControllerC::InvalidCurve(int nResult) const
{
    GetKVEModel()->HandleReadError(nResult, READ_ERROR::INVALID_CURVE);
    return false;
}

namespace {

/// An arc that the editor does not take, in the surveyor's terms.
std::nullopt_t RefuseArc(const StringC& strWhy)
{
    // The nullopt result lets functions returning an optional report and leave at once;
    // ComputeElement, which returns bool, discards it with a comma.
    GUI::ShowMessage(GUI::MK_Warning, MSG_ArcRefused, strWhy);
    return std::nullopt;
}

StringC Distance(double dValue)
{
    return UTL::FormatWithUnit(UTL::Q_Distance, dValue);
}

} // namespace

// Builds the arc from the start point and the tangent there: first the angle at the centre, then
// the centre, then the end point. An empty result means that the input was refused, and
// ComputeElement then adds no message; otherwise the result is the status of Create, good or bad.
std::optional<GMP::StatusE> HzCurveControllerC::ArcFromTangent(HzElementInputPageC& oPage, int nMethod,
                                                               GMP::CircularArcC& oArc)
{
    const GMP::Point3DC oStart = GetStartPoint();
    const double dBearing = oPage.GetValueLine(LN_Bearing)->GetValue();
    const double dRadius = oPage.GetValueLine(LN_Radius)->GetValue();
    const bool bRight = oPage.GetLine(LN_Turn)->GetSelectedId() == TURN_Right;
    double dAngle = 0.0;
    if (nMethod == MTH_Deflection) {
        dAngle = oPage.GetValueLine(LN_Deflection)->GetValue();
    } else {
        double dLength = 0.0;
        if (nMethod == MTH_EndChainage) {
            if (!ReadLengthToEnd(oPage, LN_EndChainage, dLength))
                return std::nullopt;
        } else {
            dLength = oPage.GetValueLine(LN_Length)->GetValue();
        }
        // Arc length over radius is the angle in radians: 157.08 on a radius of 100 gives about
        // 1.5708, a quarter circle.
        dAngle = dLength / dRadius;
    }
    // No arc of the editor exceeds a half circle.
    if (!CTT::IsLessEqual(dAngle, PI))
        return RefuseArc(UTL::Format(M_ARC_OVER_HALF, Distance(dRadius), Distance(PI * dRadius)));
    // The range of the deflection line limits the angle and not the length, so the arc length that
    // follows from it is checked here. Under that method the deflection line is named, since the
    // page has no length line.
    if (!CheckLength(oPage, dAngle * dRadius, nMethod == MTH_Deflection ? LN_Deflection : 0))
        return std::nullopt;
    // The centre lies at a right angle to the start direction, on the side of the turn. From (0,
    // 0) with bearing 0, radius 100 and a right turn, the azimuth is PI / 2 and the centre has
    // easting 100, northing 0.
    const double dToCentre = MAT::WrapAngle(dBearing + (bRight ? PI / 2 : -PI / 2));
    const GMP::Point3DC oCentre = Polar(oStart, dRadius, dToCentre);
    // Adding PI looks back from the centre to the start point; from there the radius swings by the
    // arc's angle, clockwise for a right turn. In the example above, a quarter circle gives PI / 2
    // + PI + PI / 2, a full turn and so north, and the end lies at easting 100, northing 100.
    const double dToEnd = MAT::WrapAngle(dToCentre + PI + (bRight ? dAngle : -dAngle));
    const GMP::Point3DC oEnd = Polar(oCentre, dRadius, dToEnd);
    return oArc.Create(oStart, oEnd, oCentre, bRight, TOLERANCE);
}

// Covers the methods that work from given points and need no start bearing. The result follows the
// same convention as that of ArcFromTangent: empty when already refused, otherwise the status of
// Create.
std::optional<GMP::StatusE> HzCurveControllerC::ArcFromPoints(HzElementInputPageC& oPage, int nMethod,
                                                              GMP::CircularArcC& oArc)
{
    const GMP::Point3DC oStart = GetStartPoint();
    if (nMethod == MTH_EndPoint) {
        const GMP::Point3DC oEnd = ReadPair(oPage, LN_EndNorth, LN_EndEast);
        // Coinciding start and end points leave the chord without a direction, so radius and turn
        // could not fix the arc. InvalidCurve reports it, and the comma drops its bool in favour
        // of nullopt.
        if (CTT::IsLessEqual(std::fabs(oStart.GetX() - oEnd.GetX()), TOLERANCE) &&
            CTT::IsLessEqual(std::fabs(oStart.GetY() - oEnd.GetY()), TOLERANCE))
            return InvalidCurve(0), std::nullopt;
        const double dRadius = oPage.GetValueLine(LN_Radius)->GetValue();
        // A chord cannot be longer than the diameter: radius 50 reaches at most 100, so points 120
        // apart are refused with both distances in the message.
        const double dChord = oStart.GetClosestDistance(oEnd);
        if (!CTT::IsLessEqual(dChord, 2.0 * dRadius))
            return RefuseArc(UTL::Format(M_ARC_CHORD, Distance(dChord), Distance(2.0 * dRadius)));
        return oArc.Create(oStart, oEnd, dRadius, oPage.GetLine(LN_Turn)->GetSelectedId() == TURN_Right);
    }
    if (nMethod == MTH_Centre) {
        const GMP::Point3DC oCentre = ReadPair(oPage, LN_CentreNorth, LN_CentreEast);
        const GMP::Point3DC oEnd = ReadPair(oPage, LN_EndNorth, LN_EndEast);
        // Start and end must be equally far from the centre, within the tolerance, or no circle
        // passes through both. The second test refuses a centre lying on the start point, where
        // the radius would vanish and the azimuth from the centre would mean nothing.
        if (!CTT::IsLessEqual(std::fabs(oCentre.GetClosestDistance(oStart) - oCentre.GetClosestDistance(oEnd)),
                              TOLERANCE) ||
            !(oCentre.GetClosestDistance(oStart) > TOLERANCE))
            return InvalidCurve(0), std::nullopt;
        // The shorter way round the centre gives the turn.
        const double dTurn = MAT::AngleDifference(Azimuth(oCentre, oEnd), Azimuth(oCentre, oStart));
        // Azimuths grow clockwise, so a difference that is not negative means a right turn. With
        // the start at azimuth PI / 2 and the end at PI, seen from the centre, the difference is
        // PI / 2 and the arc turns right.
        return oArc.Create(oStart, oEnd, oCentre, dTurn >= 0.0, TOLERANCE);
    }
    // Three points need no turn line, as the middle point decides the side. Points through which
    // no arc can be made are left to the status of Create.
    return oArc.Create(oStart, ReadPair(oPage, LN_MiddleNorth, LN_MiddleEast),
                       ReadPair(oPage, LN_EndNorth, LN_EndEast));
}

bool HzCurveControllerC::ComputeElement(HzElementInputPageC& oPage, int nMethod)
{
    // An empty list marks a method that does not belong to the arc, which VERIFY treats as a
    // programming error and not as bad input.
    const std::vector<int> anRequired = RequiredArcLines(nMethod);
    if (!VERIFY(!anRequired.empty()) || !CheckFilled(oPage, anRequired))
        return false;
    auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    const bool bFromTangent = nMethod == MTH_Length || nMethod == MTH_Deflection || nMethod == MTH_EndChainage;
    // Three outcomes follow: an empty status was dealt with further down, a status other than
    // GMP_OK is reported here, and GMP_OK still has to pass the half circle test.
    const std::optional<GMP::StatusE> oStatus =
        bFromTangent ? ArcFromTangent(oPage, nMethod, *spArc) : ArcFromPoints(oPage, nMethod, *spArc);
    if (!oStatus)
        return false;
    if (*oStatus != GMP::GMP_OK)
        return InvalidCurve(*oStatus);
    // ArcFromTangent has tested its angle beforehand, but for arcs from points the central angle
    // is known only after Create, so the limit is applied to the finished arc as well.
    if (!CTT::IsLessEqual(spArc->GetCentralAngle(), PI))
        return RefuseArc(UTL::Format(M_ARC_OVER_HALF, Distance(std::fabs(spArc->GetRadius())),
                                     Distance(PI * std::fabs(spArc->GetRadius())))),
               false;
    GetKVEModel()->m_pSegmentCopy = spArc;
    return true;
}

// The choice between the two-radii editor and the ordinary one is made here, and it overrides the
// kind for title and help. m_bPartial, by contrast, later follows the spiral type line through
// FollowPartial.
HzTransitionControllerC::HzTransitionControllerC(KVEditorModelC& oModel, int nKind, bool bBetweenRadii)
    : HzElementControllerC(oModel,
                           StringC(bBetweenRadii                      ? T_BLOSS_CURVE
                                   : nKind == GT::GT_ClothoidSegment  ? T_CLOTHOID
                                   : nKind == GT::GT_Parabola3Segment ? T_CUBIC
                                                                      : T_BLOSS),
                           bBetweenRadii                      ? HLP_BlossCurve
                           : nKind == GT::GT_ClothoidSegment  ? HLP_Clothoid
                           : nKind == GT::GT_Parabola3Segment ? HLP_Cubic
                                                              : HLP_Bloss),
      m_nKind(nKind), m_bBetweenRadii(bBetweenRadii)
{
    // A new element is a full transition until the surveyor chooses otherwise.
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(oModel.m_pSegmentCopy.get());
    // GetMethods, GetMethodMemory and FollowPartial read this flag, so it has to match the segment
    // before the page is built. It stays false between two radii, where no spiral type line
    // exists.
    m_bPartial = !bBetweenRadii && poSpiral != nullptr && !poSpiral->IsEmpty() &&
                 (poSpiral->GetSpiralSubType() == GMP::TransitionCurveC::ST_PartialEntry ||
                  poSpiral->GetSpiralSubType() == GMP::TransitionCurveC::ST_PartialExit);
}

// A bloss has no partial title, since AddKindLines does not offer the partial type for it;
// bPartial therefore makes no difference in the default branch.
StringC HzTransitionControllerC::GetTitle(bool bPartial) const
{
    if (m_bBetweenRadii)
        return StringC(T_BLOSS_CURVE);
    switch (m_nKind) {
    case GT::GT_ClothoidSegment: return StringC(bPartial ? T_PARTIAL_CLOTHOID : T_CLOTHOID);
    case GT::GT_Parabola3Segment: return StringC(bPartial ? T_PARTIAL_CUBIC : T_CUBIC);
    default: return StringC(T_BLOSS);
    }
}

// Gives a new, still empty curve of the edited kind, owned by the returned counted pointer. It
// needs a successful Create before it may go into the model.
GMP::RefCountPtrC<GMP::TransitionCurveC> HzTransitionControllerC::Make() const
{
    switch (m_nKind) {
    case GT::GT_ClothoidSegment: return new GMP::ClothoidC;
    case GT::GT_Parabola3Segment: return new GMP::Parabola3C;
    default: return new GMP::BlossC;
    }
}

// The list depends on m_bPartial, which is why FollowPartial has to reload the method line
// whenever that flag changes.
std::vector<GUI::ChoiceC> HzTransitionControllerC::GetMethods() const
{
    if (m_bBetweenRadii)
        return {{StringC(V_BLOSS_CURVE), MTH_BetweenRadii}};
    std::vector<GUI::ChoiceC> aMethods = {{StringC(V_ARC_BY_LENGTH), MTH_Length},
                                          {StringC(V_ARC_BY_END_CHAINAGE), MTH_EndChainage}};
    // The parameter A belongs to a full clothoid.
    if (m_nKind == GT::GT_ClothoidSegment && !m_bPartial) {
        aMethods.push_back({StringC(V_CLOTHOID_BY_A_LENGTH), MTH_ParameterLength});
        aMethods.push_back({StringC(V_CLOTHOID_BY_A_END), MTH_ParameterEnd});
        aMethods.push_back({StringC(V_CLOTHOID_BY_R_A), MTH_RadiusParameter});
    }
    return aMethods;
}

// Full and partial clothoids and parabolas keep separate method memories, because their method
// lists can differ. The result is a reference into the config, so writing to it changes the stored
// choice.
int& HzTransitionControllerC::GetMethodMemory()
{
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    if (m_bBetweenRadii)
        return oConfig.m_nHzBlossCurveMethod;
    switch (m_nKind) {
    case GT::GT_ClothoidSegment: return m_bPartial ? oConfig.m_nHzClothoidMethod2 : oConfig.m_nHzClothoidMethod;
    case GT::GT_Parabola3Segment: return m_bPartial ? oConfig.m_nHzParabolaMethod2 : oConfig.m_nHzParabolaMethod;
    default: return oConfig.m_nHzBlossMethod;
    }
}

// Brings the method line and the stored methods into step with the spiral type. An unchanged type
// returns at once, so repeated calls neither reload the list nor mark the config as modified.
void HzTransitionControllerC::FollowPartial(HzElementInputPageC& oPage, bool bPartial)
{
    if (bPartial == m_bPartial)
        return;
    m_bPartial = bPartial;
    GUI::ComboLineCtrlC* poMethod = oPage.GetMethodLine();
    ConfigModelC& oConfig = *GetKVEModel()->GetConfigModel();
    if (!VERIFY(poMethod != nullptr))
        return;
    // The next transition, full or partial, starts with the method used here.
    const int nMethod = poMethod->GetSelectedId();
    // The clothoid's pair is the default, and a parabola replaces both entries. Full and partial
    // memory are written together, whichever one was in use before.
    int* apnMemories[] = {&oConfig.m_nHzClothoidMethod, &oConfig.m_nHzClothoidMethod2};
    if (m_nKind == GT::GT_Parabola3Segment)
        apnMemories[0] = &oConfig.m_nHzParabolaMethod, apnMemories[1] = &oConfig.m_nHzParabolaMethod2;
    for (int* pnMemory : apnMemories)
        *pnMemory = nMethod;
    oConfig.SetModified();
    // GetMethods already sees the new m_bPartial. The selected method survives the reload because
    // the partial type is offered only with MTH_Length and MTH_EndChainage, which are in both
    // lists; what comes or goes is a clothoid's three parameter methods.
    poMethod->RemoveAllItems();
    poMethod->Items(GetMethods());
    poMethod->SetSelectedId(nMethod);
}

// Partial here means that both radii are entered. The method between two radii has no spiral type
// line, so it is answered first. The const_cast is there for GetLine; the line itself is only
// read.
bool HzTransitionControllerC::IsPartial(const HzElementInputPageC& oPage, int nMethod) const
{
    if (nMethod == MTH_BetweenRadii)
        return true;
    const GUI::ComboLineCtrlC* poType = const_cast<HzElementInputPageC&>(oPage).GetLine(LN_SpiralType);
    return poType != nullptr && poType->GetSelectedId() == SPI_Partial;
}

namespace {

GUI::ComboLineCtrlC* AddRadiusLine(HzElementInputPageC& oPage, int nId, const UTL::TextC& oLabel, double dValue)
{
    GUI::ComboLineCtrlC& oLine = oPage.AddValueLine(nId, GUI::IC_Distance, oLabel);
    oLine.Range(TOLERANCE, MAX_VALUE);
    oLine.SetValue(dValue);
    return &oLine;
}

} // namespace

// Starting values for the lines of a transition, with unsigned radii and the turn kept apart in
// bClockwise. dRadius is the radius at the curved end of a full spiral; it stays undefined for a
// partial one, which uses the start and end radius.
struct HzTransitionControllerC::SpiralValuesC {
    int eType = SPI_Entry;
    double dRadius = GetNullValue();
    double dStartRadius = GetNullValue();
    double dEndRadius = GetNullValue();
    bool bClockwise = true;
};

// An existing spiral is described by its own subtype and radii. A new one after a curved element
// becomes an exit with that element's radius: an end radius of -250 yields exit, 250 and a left
// turn. In the remaining cases the defaults hold, an entry to the right without radii.
HzTransitionControllerC::SpiralValuesC HzTransitionControllerC::ReadSpiralValues(const KVEditorModelC& oModel,
                                                                                 const GMP::TransitionCurveC* poSpiral)
{
    SpiralValuesC oValues;
    if (poSpiral != nullptr && !poSpiral->IsEmpty()) {
        const auto eSubType = poSpiral->GetSpiralSubType();
        oValues.bClockwise = poSpiral->IsClockwise();
        oValues.dStartRadius = std::fabs(poSpiral->GetStartRadius());
        oValues.dEndRadius = std::fabs(poSpiral->GetEndRadius());
        // A full entry reaches its curve at the end and a full exit leaves it at the start, so the
        // single radius is taken from that side.
        if (eSubType == GMP::TransitionCurveC::ST_FullEntry) {
            oValues.dRadius = oValues.dEndRadius;
        } else if (eSubType == GMP::TransitionCurveC::ST_FullExit) {
            oValues.eType = SPI_Exit;
            oValues.dRadius = oValues.dStartRadius;
        } else {
            oValues.eType = SPI_Partial;
        }
    } else if (oModel.m_bNewSegment && oModel.m_poSegmentListIter != nullptr) {
        // After a curve a transition leads out of it.
        const GMP::SegmentC* poBefore = oModel.m_poSegmentListIter->GetCurrentSegment();
        if (poBefore != nullptr && !IsStraightEnd(poBefore->GetEndRadius())) {
            oValues.eType = SPI_Exit;
            oValues.dRadius = std::fabs(poBefore->GetEndRadius());
            oValues.dStartRadius = oValues.dRadius;
            oValues.bClockwise = poBefore->GetEndRadius() > 0.0;
        }
    }
    return oValues;
}

// Adds the spiral type and the radius lines for the methods other than the one between two radii.
// Lines for the single radius and for both radii can be on the page together, and the chosen type
// decides which are visible.
void HzTransitionControllerC::AddKindLines(HzElementInputPageC& oPage, int nMethod, const SpiralValuesC& oValues)
{
    const bool bPartialOffered = nMethod == MTH_Length || nMethod == MTH_EndChainage;
    std::vector<GUI::ChoiceC> aTypes = {{StringC(V_ENTRY), SPI_Entry}, {StringC(V_EXIT), SPI_Exit}};
    if (bPartialOffered && m_nKind != GT::GT_BlossSegment)
        aTypes.push_back({StringC(P_PARTIAL), SPI_Partial});
    GUI::ComboLineCtrlC& oType = oPage.AddChoiceLine(LN_SpiralType, P_SPIRAL_TYPE, aTypes);
    // A partial spiral may be shown under a method that does not offer the partial type. Entry is
    // then selected, as the stored type would not be among the choices.
    oType.SetSelectedId(oValues.eType == SPI_Partial && !bPartialOffered ? SPI_Entry : oValues.eType);
    GUI::ComboLineCtrlC* poRadius = nullptr;
    GUI::ComboLineCtrlC* poStart = nullptr;
    GUI::ComboLineCtrlC* poEnd = nullptr;
    // These two methods derive the radius from parameter and length, so they get no radius line,
    // and ComputeElement has to cope with its absence.
    if (nMethod != MTH_ParameterLength && nMethod != MTH_ParameterEnd)
        poRadius = AddRadiusLine(oPage, LN_Radius, P_RADIUS, oValues.dRadius);
    if (bPartialOffered) {
        poStart = AddRadiusLine(oPage, LN_StartRadius, P_START_RADIUS, oValues.dStartRadius);
        poEnd = AddRadiusLine(oPage, LN_EndRadius, P_END_RADIUS, oValues.dEndRadius);
    }
    // The line pointers are copied because the change handler runs after this method has returned.
    // The page is held by reference and must outlive the handler. FollowPartial comes first, so
    // that the method line fits the type before title and visibility change.
    const auto fnShow = [this, &oPage, poRadius, poStart, poEnd] {
        const GUI::ComboLineCtrlC* poTypeLine = oPage.GetLine(LN_SpiralType);
        const bool bPartial = poTypeLine != nullptr && poTypeLine->GetSelectedId() == SPI_Partial;
        FollowPartial(oPage, bPartial);
        SetEditorTitle(GetTitle(bPartial));
        if (poRadius != nullptr)
            poRadius->SetVisible(!bPartial);
        if (poStart != nullptr)
            poStart->SetVisible(bPartial);
        if (poEnd != nullptr)
            poEnd->SetVisible(bPartial);
    };
    // The first call sets up the page for the initial type. It stands outside the handler so that
    // merely laying out the lines does not call the controller's SetModified.
    fnShow();
    oType.OnChange([this, fnShow] {
        fnShow();
        SetModified();
    });
}

// Which lines appear depends on what the method leaves to be derived. Lines for values that
// ComputeElement calculates itself are not added, and it recognises such values by the missing
// line.
void HzTransitionControllerC::AddMethodLines(HzElementInputPageC& oPage, int nMethod)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const auto* poSpiral = dynamic_cast<const GMP::TransitionCurveC*>(oModel.m_pSegmentCopy.get());
    const bool bEmpty = poSpiral == nullptr || poSpiral->IsEmpty();
    const SpiralValuesC oValues = ReadSpiralValues(oModel, poSpiral);
    GUI::ComboLineCtrlC& oBearing = oPage.AddValueLine(LN_Bearing, GUI::IC_Direction, P_START_DIRECTION);
    oBearing.SetValue(GetStartBearing());
    // Between two radii the curve is fitted to its end point, and its start direction follows.
    if (nMethod == MTH_BetweenRadii)
        oBearing.ReadOnly();
    oPage.AddChoiceLine(LN_Turn, P_TURN, Turns()).SetSelectedId(oValues.bClockwise ? TURN_Right : TURN_Left);
    if (nMethod == MTH_BetweenRadii) {
        AddRadiusLine(oPage, LN_StartRadius, P_START_RADIUS, oValues.dStartRadius);
        AddRadiusLine(oPage, LN_EndRadius, P_END_RADIUS, oValues.dEndRadius);
    } else {
        AddKindLines(oPage, nMethod, oValues);
    }
    const double dLength = bEmpty ? GetNullValue() : poSpiral->GetLength();
    if (nMethod == MTH_ParameterLength || nMethod == MTH_ParameterEnd || nMethod == MTH_RadiusParameter) {
        GUI::ComboLineCtrlC& oParameter = oPage.AddValueLine(LN_Parameter, GUI::IC_Distance, P_PARAMETER);
        oParameter.Range(0.0, MAX_VALUE).Decimals(PARAMETER_DECIMALS);
        // The parameter is the square root of radius times length: radius 400 and length 100 give
        // 200. A partial spiral has no single radius, so the line then gets no value.
        if (!bEmpty && !IsUndefined(oValues.dRadius))
            oParameter.SetValue(std::sqrt(oValues.dRadius * dLength));
    }
    if (nMethod == MTH_EndChainage || nMethod == MTH_ParameterEnd) {
        ChainageComboLineC& oEndLine = oPage.AddChainageLine(LN_EndChainage, P_END_CHAINAGE);
        if (!bEmpty)
            oEndLine.SetChainage(GetStartChainage() + dLength);
    } else if (nMethod != MTH_RadiusParameter) {
        GUI::ComboLineCtrlC& oLength = oPage.AddValueLine(LN_Length, GUI::IC_Distance, P_LENGTH);
        oLength.Range(LEAST_ELEMENT_LENGTH, MAX_VALUE);
        oLength.SetValue(dLength);
    }
    if (nMethod == MTH_BetweenRadii)
        AddPair(oPage, LN_EndNorth, P_END_NORTH, LN_EndEast, P_END_EAST, bEmpty ? nullptr : &poSpiral->GetToPoint());
}

// Unlike the arc's version, this one writes both ids even when it returns false, so only the
// result tells whether the focused line belongs to the end point.
bool HzTransitionControllerC::GetPointLines(int nFocusId, int& nNorth, int& nEast) const
{
    nNorth = LN_EndNorth;
    nEast = LN_EndEast;
    return m_bBetweenRadii && (nFocusId == LN_EndNorth || nFocusId == LN_EndEast);
}

// Checks that the lines needed by the method are filled, group by group, stopping at the first
// group that fails. The line ids have to match those that AddMethodLines and AddKindLines lay out.
bool HzTransitionControllerC::CheckTransitionLines(HzElementInputPageC& oPage, int nMethod, bool bPartial)
{
    const auto fnRadiiFilled = [&] {
        return bPartial ? CheckFilled(oPage, {LN_StartRadius, LN_EndRadius}) : CheckFilled(oPage, {LN_Radius});
    };
    bool bFilled = false;
    switch (nMethod) {
    case MTH_Length: bFilled = fnRadiiFilled() && CheckFilled(oPage, {LN_Length}); break;
    // Returns directly and so skips the bearing check below: the bearing is read-only here and
    // follows from the fit. IsPartial is true for this method, so both radii are required.
    case MTH_BetweenRadii: return fnRadiiFilled() && CheckFilled(oPage, {LN_Length, LN_EndNorth, LN_EndEast});
    case MTH_EndChainage: bFilled = fnRadiiFilled() && CheckFilled(oPage, {LN_EndChainage}); break;
    case MTH_ParameterLength: bFilled = CheckFilled(oPage, {LN_Parameter, LN_Length}); break;
    case MTH_ParameterEnd: bFilled = CheckFilled(oPage, {LN_Parameter, LN_EndChainage}); break;
    case MTH_RadiusParameter: bFilled = CheckFilled(oPage, {LN_Radius, LN_Parameter}); break;
    default: VERIFY(false); return false;
    }
    return bFilled && CheckFilled(oPage, {LN_Bearing});
}

bool HzTransitionControllerC::CheckParameter(HzElementInputPageC& oPage, int nMethod, double dParameter, double dLength,
                                             double dRadius) const
{
    if (nMethod != MTH_ParameterLength && nMethod != MTH_ParameterEnd && nMethod != MTH_RadiusParameter)
        return true;
    StringC strWhy;
    if (!(dParameter > 0.0))
        strWhy = StringC(M_PARAMETER_ZERO);
    else if (nMethod != MTH_RadiusParameter && !(std::isfinite(dRadius) && dRadius >= TOLERANCE))
        strWhy = UTL::Format(M_PARAMETER_RADIUS, UTL::FormatWithUnit(UTL::Q_Distance, dParameter, PARAMETER_DECIMALS),
                             Distance(dLength), UTL::FormatWithUnit(UTL::Q_Distance, dRadius, PARAMETER_DECIMALS),
                             UTL::FormatWithUnit(UTL::Q_Distance, TOLERANCE, 4));
    if (strWhy.IsEmpty())
        return true;
    GUI::ShowMessage(GUI::MK_Warning, MSG_InvalidSpiral, strWhy);
    oPage.SetFocus(oPage.GetValueLine(LN_Parameter));
    return false;
}

bool HzTransitionControllerC::ComputeElement(HzElementInputPageC& oPage, int nMethod)
{
    KVEditorModelC& oModel = *GetKVEModel();
    const bool bPartial = IsPartial(oPage, nMethod);
    if (!CheckTransitionLines(oPage, nMethod, bPartial))
        return false;
    // Length, radius and parameter start as undefined and are read only where the method has a
    // line for them. MTH_RadiusParameter, for one, has no length line, so its length stays
    // undefined until it is derived below.
    double dLength = GetNullValue();
    if (nMethod == MTH_EndChainage || nMethod == MTH_ParameterEnd) {
        if (!ReadLengthToEnd(oPage, LN_EndChainage, dLength))
            return false;
    } else if (GUI::ComboLineCtrlC* poLength = oPage.GetValueLine(LN_Length)) {
        dLength = poLength->GetValue();
    }
    double dRadius = oPage.GetValueLine(LN_Radius) ? oPage.GetValueLine(LN_Radius)->GetValue() : GetNullValue();
    const double dParameter =
        oPage.GetValueLine(LN_Parameter) ? oPage.GetValueLine(LN_Parameter)->GetValue() : GetNullValue();
    // Radius times length equals the parameter squared. Parameter 200 with length 100 gives radius
    // 400, and with radius 400 it gives length 100.
    if (nMethod == MTH_ParameterLength || nMethod == MTH_ParameterEnd)
        dRadius = dParameter * dParameter / dLength;
    else if (nMethod == MTH_RadiusParameter)
        dLength = dParameter * dParameter / dRadius;
    const auto fnInvalid = [&](int nResult) {
        oModel.HandleReadError(nResult, READ_ERROR::INVALID_SPIRAL);
        return false;
    };
    // The parameter is checked before the length, so that a zero parameter is explained as such
    // and not as a length of zero. With MTH_RadiusParameter the length comes from the parameter,
    // so that line is named for a bad length.
    if (!CheckParameter(oPage, nMethod, dParameter, dLength, dRadius) ||
        !CheckLength(oPage, dLength, nMethod == MTH_RadiusParameter ? LN_Parameter : 0))
        return false;
    if (!bPartial && !(std::isfinite(dRadius) && dRadius > TOLERANCE))
        return fnInvalid(0);
    // The radius left undefined marks the straight end: an entry sets only the end radius, an exit
    // only the start radius, and a partial spiral sets both.
    double dStart = GetNullValue();
    double dEnd = GetNullValue();
    if (bPartial) {
        dStart = oPage.GetValueLine(LN_StartRadius)->GetValue();
        dEnd = oPage.GetValueLine(LN_EndRadius)->GetValue();
    } else if (oPage.GetLine(LN_SpiralType)->GetSelectedId() == SPI_Exit) {
        dStart = dRadius;
    } else {
        dEnd = dRadius;
    }
    // Between two equal radii the curvature does not change: that is an arc.
    if (bPartial && CTT::IsEqual(dStart, dEnd, TOLERANCE)) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_InvalidSpiral, StringC(M_EQUAL_RADII));
        oPage.SetFocus(oPage.GetValueLine(LN_EndRadius));
        return false;
    }
    const bool bClockwise = oPage.GetLine(LN_Turn)->GetSelectedId() == TURN_Right;
    // The fit takes its direction from the end point, so this branch leaves before the bearing is
    // read. FitBetweenPoints has already reported a failure when it returns an empty pointer.
    if (nMethod == MTH_BetweenRadii) {
        GMP::RefCountPtrC<GMP::TransitionCurveC> spFitted = FitBetweenPoints(oPage, dStart, dEnd, dLength, bClockwise);
        if (!spFitted)
            return false;
        oModel.m_pSegmentCopy = spFitted;
        return true;
    }
    // Create receives the bearing through ConvertAngle, whereas the arc code feeds the azimuth of
    // the line straight into Polar. The two forms must not be mixed.
    const double dDirection = MAT::ConvertAngle(oPage.GetValueLine(LN_Bearing)->GetValue());
    GMP::RefCountPtrC<GMP::TransitionCurveC> spSpiral = Make();
    if (const GMP::StatusE eStatus = spSpiral->Create(GetStartPoint(), dDirection, dStart, dEnd, dLength, bClockwise);
        eStatus != GMP::GMP_OK)
        return fnInvalid(eStatus);
    oModel.m_pSegmentCopy = spSpiral;
    return true;
}

// Builds the curve from both end points, radii and length, which together leave no freedom for the
// start direction. An empty result means that a message or read error has been raised, so the
// caller just returns false.
GMP::RefCountPtrC<GMP::TransitionCurveC> HzTransitionControllerC::FitBetweenPoints(HzElementInputPageC& oPage,
                                                                                   double dStartRadius,
                                                                                   double dEndRadius, double dLength,
                                                                                   bool bClockwise)
{
    const GMP::Point3DC oStart = GetStartPoint();
    const GMP::Point3DC oEnd = ReadPair(oPage, LN_EndNorth, LN_EndEast);
    GMP::RefCountPtrC<GMP::TransitionCurveC> spSpiral = Make();
    const GMP::StatusE eStatus = spSpiral->Create(oStart, oEnd, dStartRadius, dEndRadius, dLength, bClockwise);
    if (eStatus == GMP::GMP_OK)
        return spSpiral;
    // The curve's own span, laid out in any direction, against the distance of the two points.
    GMP::RefCountPtrC<GMP::TransitionCurveC> spOwn = Make();
    // On a misfit the same curve is built again from the start point alone. The distance between
    // its ends does not depend on the direction, so 0.0 will do, and the message can set that
    // distance against the one between the entered points.
    if (eStatus == GMP::GMP_Misfit &&
        spOwn->Create(oStart, 0.0, dStartRadius, dEndRadius, dLength, bClockwise) == GMP::GMP_OK) {
        GUI::ShowMessage(GUI::MK_Warning, MSG_BlossMisfit,
                         UTL::Format(M_BLOSS_MISFIT, Distance(oStart.GetClosestDistance(oEnd)),
                                     Distance(oStart.GetClosestDistance(spOwn->GetToPoint()))));
        oPage.SetFocus(oPage.GetValueLine(LN_EndNorth));
        return {};
    }
    // Reached by failures other than a misfit, and by a misfit whose curve could not be built on
    // its own either. The status reported is that of the first attempt.
    GetKVEModel()->HandleReadError(eStatus, READ_ERROR::INVALID_SPIRAL);
    return {};
}

} // namespace KVE
