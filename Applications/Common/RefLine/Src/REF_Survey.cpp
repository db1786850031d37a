/*
 * Works out where a measured point lies against the reference line, and later copies those results
 * into the point's job record. ComputeMeasuredValues refreshes the line, reads its shifts and
 * ends, projects the point, picks a design height and writes the differences to model items. Those
 * items are the hand-over between the steps: ComputeSlopeValues takes the line offset and height
 * difference from them, and StoreSurveyResult reads its values back, so the measurement has to be
 * computed first, then the slope, then stored. Plan distances along the line are held in the
 * stored direction and swapped for a reversed line when written out.
 */
#include "REF_Survey.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Records.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Model.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace REF {
namespace {

using M = RefLineModelC;

// The numbers are compared with the configuration's height mode, so they must keep their values.
// HK_Line and HK_LineChosen are handled alike here.
enum HeightKindE { HK_Line = 0, HK_LineChosen = 1, HK_Entered = 2, HK_FirstPoint = 3, HK_Dtm = 4 };

// Turns a NaN or infinite result into an invalid value, so that callers can calculate first and
// have the outcome checked once at the end.
OptionalValueC Valid(double dValue)
{
    return {dValue, std::isfinite(dValue)};
}

/// The line's own height at a distance along it; undefined where it has none.
double HeightAt(const KSN::StringlinePtrC& spActive, const KSN::StringlinePtrC& spLine, double dDistance)
{
    const KSN::ProjectionPtrC spAt = spActive->Evaluate(dDistance, 0.0);
    return spAt ? GetPointOrLineHeight(spAt->GetBasePt(), spLine) : UNDEFINED;
}

/// The length along the sloped line from its start to a distance along it in plan, summed over short chords.
double SpatialDistance(const KSN::StringlinePtrC& spActive, const KSN::StringlinePtrC& spLine, double dDistance)
{
    // One chord for each started unit of distance, but at least 1 and at most 200, which bounds
    // the number of line evaluations. A distance of 12.3 gives 13 chords of about 0.95; a distance
    // of 500 gives 200 chords of 2.5.
    const int nSteps = std::clamp(static_cast<int>(std::ceil(std::abs(dDistance))), 1, 200);
    const double dStep = dDistance / nSteps;
    double dSum = 0.0;
    double dLast = HeightAt(spActive, spLine, 0.0);
    for (int i = 1; i <= nSteps; ++i) {
        // Each position is computed from i rather than by adding up steps, so rounding does not
        // accumulate and the last chord ends at dDistance.
        const double dHeight = HeightAt(spActive, spLine, i * dStep);
        dSum += std::hypot(dStep, dHeight - dLast);
        dLast = dHeight;
    }
    return dSum;
}

/// The perpendicular from a measured point to the sloped line, which in plan meets it at the foot: the distance to
/// it, its height above the line's point beneath, and its foot's distance along the sloped line as the surveyor
/// sees it. Locally the line is taken as straight with the grade at the foot.
struct PerpendicularC {
    OptionalValueC oToPoint, oHeightDiff, oToStart;
};

// With a grade of 0.75, a point 2.0 above the line and 1.2 beside it, the shift up the slope is
// 2.0 * 0.75 / 1.25 = 1.2. The height part of the perpendicular is then sqrt(4.0 - 1.44) = 1.6,
// and the distance to the line is sqrt(1.44 + 4.0 - 1.44) = 2.0. dAlong and dOffset are in the
// stored line's direction; just the distance to the start is turned for a reversed line.
PerpendicularC ComputePerpendicular(const KSN::StringlinePtrC& spActive, const KSN::StringlinePtrC& spLine,
                                    double dAlong, double dLength, double dOffset, double dAbove, bool bReversed)
{
    constexpr double STEP = 0.5;
    // The grade is measured over half a unit to either side of the foot, cut off at the line's
    // ends. At 0.2 along a line of 100 the window runs from 0 to 0.7. A foot so far outside the
    // line that the window is empty gets grade 0.
    const double dFrom = std::max(0.0, dAlong - STEP);
    const double dTo = std::min(std::isfinite(dLength) ? dLength : dAlong + STEP, dAlong + STEP);
    const double dGrade =
        dTo > dFrom ? (HeightAt(spActive, spLine, dTo) - HeightAt(spActive, spLine, dFrom)) / (dTo - dFrom) : 0.0;
    // Without a usable height on both sides there is no slope to drop a perpendicular on, so all
    // three values stay unset.
    if (!std::isfinite(dGrade))
        return {};
    // The foot moves up the slope by the part of the height above that lies along the sloped line.
    const double dShift = dAbove * dGrade / std::hypot(1.0, dGrade);
    PerpendicularC oResult;
    // The shift is never longer than dAbove, so the differences can fall below 0 just through
    // rounding; the limit at 0 keeps the square roots from giving NaN then.
    oResult.oToPoint = Valid(std::sqrt(std::max(0.0, dOffset * dOffset + dAbove * dAbove - dShift * dShift)));
    oResult.oHeightDiff = Valid(std::sqrt(std::max(0.0, dAbove * dAbove - dShift * dShift)));
    // dShift is already a length along the slope, so it is added after the plan distance has been
    // converted, not before.
    const double dToStart = SpatialDistance(spActive, spLine, dAlong) + dShift;
    oResult.oToStart =
        Valid(bReversed && std::isfinite(dLength) ? SpatialDistance(spActive, spLine, dLength) - dToStart : dToStart);
    return oResult;
}

} // namespace

// Adds the items only where they are missing, so values already in the model, such as shifts or a
// defined height, survive the creation of this object.
SurveyComputationC::SurveyComputationC(RefLineModelC& oModel) : m_oModel(oModel)
{
    for (const int nItem : {M::MI_MEAS_EASTING,
                            M::MI_MEAS_NORTHING,
                            M::MI_MEAS_HEIGHT,
                            M::MI_DIST_ALONG_LINE,
                            M::MI_CHAINAGE,
                            M::MI_LINE_OFFSET,
                            M::MI_LINE_HEIGHT_DIFF,
                            M::MI_DEFINED_HEIGHT,
                            M::MI_DELTA_HEIGHT,
                            M::MI_SLOPE_HINGE_HZ_OFFSET,
                            M::MI_SLOPE_HINGE_VT_OFFSET,
                            M::MI_MEAS_HT_DIFF_TO_HINGE,
                            M::MI_MEAS_OFFSET_TO_HINGE,
                            M::MI_DELTA_DIST_ALONG_LINE,
                            M::MI_DIST_ALONG_LINE_TO_END,
                            M::MI_PERP_DIST_TO_POINT,
                            M::MI_PERP_LINE_HEIGHT_DIFF,
                            M::MI_PERP_DIST_TO_START,
                            M::MI_DIST_TO_START_POINT,
                            M::MI_DIST_TO_END_POINT,
                            M::MI_LEFTRIGHT_SHIFT,
                            M::MI_VERTICAL_SHIFT})
        if (!m_oModel.HasItem(nItem))
            VERIFY(m_oModel.AddItem(nItem, M::VT_Real));
    if (!m_oModel.HasItem(M::MI_APPLY_SHIFTS))
        VERIFY(m_oModel.AddItem(M::MI_APPLY_SHIFTS, M::VT_Boolean));
    if (!m_oModel.HasItem(M::MI_CUT_FILL))
        VERIFY(m_oModel.AddItem(M::MI_CUT_FILL, M::VT_WString));
}

/// What a measured position gives against the line, whose distances run in its own direction.
struct SurveyComputationC::ReductionC {
    // The sideways and vertical shifts, both 0 when shifts are not applied. dRight is to the right
    // as the surveyor walks the line, not as it is stored.
    double dRight = 0.0;
    double dUp = 0.0;
    bool bReversed = false;
    /// The ends of the line as shifted.
    GMP::Point3DC oStart, oEnd;
    // oAlong and oFromEnd run along the stored line. oToStart and oToEnd are straight plan
    // distances from the point to the shifted ends.
    OptionalValueC oAlong, oFromEnd, oToStart, oToEnd;
    PerpendicularC oPerpendicular;
    // Includes the vertical shift, unlike the height looked up from the line itself.
    double dLineHeight = UNDEFINED;
    // Lies on the line without its sideways shift, but carries the shifted height as Z.
    GMP::Point3DC oFoot;
    bool bProjected = false;
};

// Accepts null for no measurement. The position items such as offset and chainage are then left as
// they were, while the distances written by WriteDistances, the height difference and the cut or
// fill text are cleared. A design height that needs no point, entered or from the line's first
// point, is still found.
void SurveyComputationC::ComputeMeasuredValues(const GMP::Point3DC* poMeasured)
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
    const int eKind = poConfig != nullptr ? poConfig->GetHeightMode() : HK_Line;
    UpdateReferenceGeometry(m_oModel, m_spActive, m_spLine, &m_ulLineCache, &m_eTaskCache, &m_unSegmentCache);
    if (!VERIFY(m_spActive))
        return;
    m_spActive->SetExtensionsUsed(true);
    ReductionC oLine = ReadLine();
    if (poMeasured != nullptr)
        ReduceMeasured(*poMeasured, oLine);
    // Also done without a foot: the empty point replaces the previous one, so that
    // StoreSurveyResult does not write an old base point.
    m_oModel.SetBasePoint(oLine.oFoot);
    const OptionalValueC oDesign = ComputeDesignHeight(poMeasured, eKind, oLine);
    const OptionalValueC oDelta = WriteHeightDifference(poMeasured, oDesign);
    WriteDistances(oLine);
    if (eKind == HK_Dtm) {
        m_oModel.SetItemValue(M::MI_DTM_HEIGHT, oDesign);
        m_oModel.SetItemValue(M::MI_DTM_HEIGHT_DIFF, oDelta);
    }
}

// Needs m_spActive to be set, which the caller checks. If the line cannot be evaluated at a
// shifted end, that end keeps its unshifted place.
SurveyComputationC::ReductionC SurveyComputationC::ReadLine() const
{
    ReductionC oLine;
    const bool bShifts = m_oModel.GetApplyShifts();
    oLine.dRight = bShifts ? m_oModel.GetItem(M::MI_LEFTRIGHT_SHIFT).GetOr(0.0) : 0.0;
    oLine.dUp = bShifts ? m_oModel.GetItem(M::MI_VERTICAL_SHIFT).GetOr(0.0) : 0.0;
    FindLineEnds(*m_spActive, oLine.oStart, oLine.oEnd);
    oLine.bReversed = m_oModel.IsLineReversed();
    // The ends of the shifted line; the shift is to the surveyor's right, so walked backwards it lies to the stored
    // line's left.
    const double dStoredRight = oLine.bReversed ? -oLine.dRight : oLine.dRight;
    // For a reversed line and a shift of 2 to the right, dStoredRight is -2, and both ends move to
    // the stored line's left.
    if (!IsZero(oLine.dRight) && !oLine.oStart.IsEmpty()) {
        if (const auto spA = m_spActive->Evaluate(0.0, dStoredRight))
            oLine.oStart = spA->GetPoint();
        if (const auto spB = m_spActive->Evaluate(m_spActive->GetLength(), dStoredRight))
            oLine.oEnd = spB->GetPoint();
    }
    return oLine;
}

void SurveyComputationC::ReduceMeasured(const GMP::Point3DC& oPoint, ReductionC& oLine)
{
    const bool bReversed = oLine.bReversed;
    m_oModel.SetItemFromValue(M::MI_MEAS_EASTING, oPoint.GetX());
    m_oModel.SetItemFromValue(M::MI_MEAS_NORTHING, oPoint.GetY());
    m_oModel.SetItemFromValue(M::MI_MEAS_HEIGHT, oPoint.GetZ());
    const bool bSegment = IsSegmentTask(m_oModel.GetTask());
    // In a segment task distances to the end count to the end of the segment, not of the whole
    // line.
    const double dLength = m_oModel.GetItem(bSegment ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH).GetOr(UNDEFINED);
    const KSN::ProjectionPtrC spFoot = IsUndefined(oPoint.GetX()) || IsUndefined(oPoint.GetY())
                                           ? KSN::ProjectionPtrC()
                                           : FindNearestFoot(*m_spActive, oPoint);
    OptionalValueC oOffset;
    if (spFoot) {
        oLine.bProjected = true;
        const double dDistance = spFoot->GetDistance2D().GetDbl();
        oLine.oAlong = {dDistance, true};
        oLine.oFromEnd = Valid(dLength - dDistance);
        const double dOffset = spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl();
        // The offset is turned to the surveyor's side first and the shift taken off after that,
        // since dRight is already on that side. With a stored offset of 3, a reversed line and a
        // shift of 1, the result is -3 - 1 = -4.
        oOffset = Valid((bReversed ? -dOffset : dOffset) - oLine.dRight);
        oLine.oFoot = spFoot->GetBasePt();
        // Only the foot's plan position is passed on, so its own Z plays no part in the height
        // lookup.
        const double dHeight = GetPointOrLineHeight(GMP::Point3DC(oLine.oFoot.GetX(), oLine.oFoot.GetY()), m_spLine);
        if (!IsUndefined(dHeight))
            oLine.dLineHeight = dHeight + oLine.dUp;
        oLine.oFoot.SetZ(oLine.dLineHeight);
        // Only to the line as it lies: a line shifted sideways has no slope of its own here.
        if (IsZero(oLine.dRight) && !IsUndefined(oLine.dLineHeight) && !IsUndefined(oPoint.GetZ()))
            oLine.oPerpendicular = ComputePerpendicular(m_spActive, m_spLine, dDistance, dLength, dOffset,
                                                        oPoint.GetZ() - oLine.dLineHeight, bReversed);
    }
    // A measurement without a foot shows and stores none of the last one's values.
    const OptionalValueC& oSeen = bReversed ? oLine.oFromEnd : oLine.oAlong;
    // With a length of 100 and a foot at 30, a reversed line shows 70, and the chainage is derived
    // from that same 70.
    m_oModel.SetItemValue(M::MI_DIST_ALONG_LINE, oSeen);
    m_oModel.SetItemValue(M::MI_CHAINAGE, oSeen.m_bValid
                                              ? OptionalValueC(DistAlongToChainage(m_oModel, oSeen.m_dValue), true)
                                              : OptionalValueC());
    m_oModel.SetItemValue(M::MI_LINE_OFFSET, oOffset);
    m_oModel.SetItemValue(M::MI_LINE_HEIGHT_DIFF, Valid(oPoint.GetZ() - oLine.dLineHeight));
    if (!oLine.oStart.IsEmpty() && !IsUndefined(oPoint.GetX())) {
        oLine.oToStart = Valid(std::hypot(oPoint.GetX() - oLine.oStart.GetX(), oPoint.GetY() - oLine.oStart.GetY()));
        oLine.oToEnd = Valid(std::hypot(oPoint.GetX() - oLine.oEnd.GetX(), oPoint.GetY() - oLine.oEnd.GetY()));
    }
}

// Records in m_bOutsideTerrain whether the lookup failed. The flag changes just when this is
// called, so in other height modes it keeps its last state. dTerrain is meaningful only when the
// result is true.
bool SurveyComputationC::FindTerrainHeight(const GMP::Point3DC& oMeasured, double& dTerrain)
{
    const bool bFound = GetDtmHeight(oMeasured, dTerrain) && !IsUndefined(dTerrain);
    if (bFound)
        dTerrain += m_oModel.GetDefinedVerticalOffset();
    m_bOutsideTerrain = !bFound;
    return bFound;
}

// m_eHeightMode decides first: an entered height is returned untouched, and a mode other than
// configured gives none. Only in the configured mode does eKind choose the source.
OptionalValueC SurveyComputationC::ComputeDesignHeight(const GMP::Point3DC* poMeasured, int eKind,
                                                       const ReductionC& oLine)
{
    double dTerrain = UNDEFINED;
    const bool bFound = poMeasured != nullptr && m_eHeightMode == HM_Configured && eKind == HK_Dtm &&
                        FindTerrainHeight(*poMeasured, dTerrain);
    if (m_eHeightMode == HM_Entered)
        return m_oModel.GetItemValue(M::MI_DEFINED_HEIGHT);
    if (m_eHeightMode != HM_Configured)
        return {};
    OptionalValueC oDesign;
    switch (eKind) {
    case HK_Line:
    case HK_LineChosen:
        // Without a foot there is no line height to compare with, and the design height stays
        // unset.
        if (oLine.bProjected)
            oDesign = Valid(oLine.dLineHeight);
        break;
    case HK_FirstPoint: {
        // The height of the line's first point as the surveyor sees it.
        const GMP::Point3DC& oFirst = oLine.bReversed ? oLine.oEnd : oLine.oStart;
        // The height is looked up at the end's plan position. With a sideways shift that is the
        // shifted end, as ReadLine left it.
        oDesign = Valid(oFirst.IsEmpty() ? UNDEFINED
                                         : GetPointOrLineHeight(GMP::Point3DC(oFirst.GetX(), oFirst.GetY()), m_spLine));
        break;
    }
    case HK_Dtm:
        if (bFound)
            oDesign = {dTerrain, true};
        break;
    case HK_Entered: oDesign = m_oModel.GetItemValue(M::MI_DEFINED_HEIGHT); break;
    default: VERIFY(false); break;
    }
    // An entered height is input and must not be overwritten. For the other kinds the item shows
    // the height found, or is cleared where none was.
    if (eKind != HK_Entered)
        m_oModel.SetItemValue(M::MI_DEFINED_HEIGHT, oDesign);
    // Added after the item is written, so the item holds the height without the vertical shift
    // while the comparison uses it with the shift. A first point at 100.0 with a shift of 0.5
    // shows 100.0, and a point measured at 101.0 differs by 0.5. The line kinds already have the
    // shift in dLineHeight.
    if (eKind == HK_FirstPoint && oDesign.m_bValid)
        oDesign.m_dValue += oLine.dUp;
    return oDesign;
}

OptionalValueC SurveyComputationC::WriteHeightDifference(const GMP::Point3DC* poMeasured, const OptionalValueC& oDesign)
{
    OptionalValueC oDelta;
    const double dMeasuredHeight = poMeasured != nullptr ? poMeasured->GetZ() : UNDEFINED;
    if (poMeasured != nullptr && !IsUndefined(dMeasuredHeight) && m_eHeightMode != HM_None && oDesign.m_bValid)
        oDelta = Valid(dMeasuredHeight - oDesign.m_dValue);
    m_oModel.SetItemValue(M::MI_DELTA_HEIGHT, oDelta);
    if (oDelta.m_bValid)
        // Measured above the design is cut; on the design too, as the map's line says.
        VERIFY(m_oModel.SetItemVal(M::MI_CUT_FILL, StringC(oDelta.m_dValue < 0.0 ? "F" : "C") +
                                                       UTL::FormatValue(UTL::Q_Distance, std::abs(oDelta.m_dValue))));
    else
        VERIFY(m_oModel.SetItemEmpty(M::MI_CUT_FILL));
    return oDelta;
}

// Start and end change places for a reversed line. The perpendicular values are written as they
// are, because ComputePerpendicular has already allowed for the direction. Unset values are
// written too, which clears those of the previous point.
void SurveyComputationC::WriteDistances(const ReductionC& oLine)
{
    const bool bReversed = oLine.bReversed;
    m_oModel.SetItemValue(M::MI_DELTA_DIST_ALONG_LINE, bReversed ? oLine.oFromEnd : oLine.oAlong);
    m_oModel.SetItemValue(M::MI_DIST_ALONG_LINE_TO_END, bReversed ? oLine.oAlong : oLine.oFromEnd);
    m_oModel.SetItemValue(M::MI_DIST_TO_START_POINT, bReversed ? oLine.oToEnd : oLine.oToStart);
    m_oModel.SetItemValue(M::MI_DIST_TO_END_POINT, bReversed ? oLine.oToStart : oLine.oToEnd);
    m_oModel.SetItemValue(M::MI_PERP_DIST_TO_POINT, oLine.oPerpendicular.oToPoint);
    m_oModel.SetItemValue(M::MI_PERP_LINE_HEIGHT_DIFF, oLine.oPerpendicular.oHeightDiff);
    m_oModel.SetItemValue(M::MI_PERP_DIST_TO_START, oLine.oPerpendicular.oToStart);
}

// Relies on the line offset and height difference that ReduceMeasured left in the model, so it
// belongs after ComputeMeasuredValues for the same point.
void SurveyComputationC::ComputeSlopeValues()
{
    const double dAngle = m_oModel.GetSlopeAngle();
    const OptionalValueC oLineHeight = m_oModel.GetItemValue(M::MI_LINE_HEIGHT_DIFF);
    const OptionalValueC oLineOffset = m_oModel.GetItemValue(M::MI_LINE_OFFSET);
    const OptionalValueC oToHinge{oLineHeight.m_dValue - m_oModel.GetHingeVtOffset(),
                                  oLineHeight.m_bValid && std::isfinite(m_oModel.GetHingeVtOffset())};
    // A missing sideways hinge offset counts as 0, whereas a vertical one that is not finite makes
    // the height to the hinge invalid.
    const double dHingeOffset = m_oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0);
    const OptionalValueC oFromHinge{oLineOffset.m_dValue - dHingeOffset, oLineOffset.m_bValid};
    OptionalValueC oSlope;
    // Exactly above or below the hinge no angle is given. Otherwise it comes from absolute values,
    // so it lies from 0 to below π/2 and does not tell up from down.
    if (oToHinge.m_bValid && oFromHinge.m_bValid && !IsZero(oFromHinge.m_dValue))
        oSlope = {std::atan2(std::abs(oToHinge.m_dValue), std::abs(oFromHinge.m_dValue)), true};
    // The design slope's height at the point, relative to the hinge. With a tangent of 0.5 and a
    // point 4 from the hinge the rise is 2, or -2 for slope types 1 and 2. A point 2.5 above the
    // hinge is then 0.5 or 4.5 above the slope.
    double dRise = std::tan(dAngle) * oFromHinge.m_dValue;
    if (m_oModel.GetSlopeType() == 1 || m_oModel.GetSlopeType() == 2)
        dRise = -dRise;
    // The sums below are calculated even from invalid inputs; this flag is what marks their
    // results as unusable.
    const bool bBoth = oToHinge.m_bValid && oFromHinge.m_bValid;
    m_oModel.SetMeasSlopeAngle(oSlope);
    m_oModel.SetItemValue(M::MI_SLOPE_HEIGHT_DIFF, {oToHinge.m_dValue - dRise, bBoth});
    m_oModel.SetSlopeDistHinge({std::hypot(oToHinge.m_dValue, oFromHinge.m_dValue), bBoth});
    m_oModel.SetSlopeDistLine(
        {std::hypot(oLineOffset.m_dValue, oLineHeight.m_dValue), oLineOffset.m_bValid && oLineHeight.m_bValid});
    m_oModel.SetItemValue(M::MI_MEAS_HT_DIFF_TO_HINGE, oToHinge);
    m_oModel.SetItemValue(M::MI_MEAS_OFFSET_TO_HINGE, oFromHinge);
}

// Stores what the model holds at the time of the call, apart from the measured coordinates, which
// come from oMeasured; both must belong to the same measurement. Returns false for an empty
// reference, a failed write or a failed annotation, and the annotation is tried only after the
// write succeeded.
bool SurveyComputationC::StoreSurveyResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured)
{
    if (!oPoint)
        return false;
    const bool bSlope = IsSlopeTask(m_oModel.GetTask());
    const bool bStored = QAF::WriteToJob([&] {
        DbSurveyResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        // Skips the setter for an invalid value, so a missing result leaves its field alone
        // instead of storing a number that means nothing.
        const auto fnIf = [&](int nItem, const auto& fnWrite) {
            if (const OptionalValueC oValue = m_oModel.GetItemValue(nItem); oValue.m_bValid)
                fnWrite(oValue.m_dValue);
        };
        fnIf(M::MI_LINE_OFFSET, [&](double d) { oRecord.SetStakedOffset(d); });
        fnIf(M::MI_DELTA_DIST_ALONG_LINE, [&](double d) { oRecord.SetStakedDistStart(d); });
        fnIf(M::MI_DIST_ALONG_LINE_TO_END, [&](double d) { oRecord.SetStakedDistEnd(d); });
        if (!m_oModel.GetItemValue(M::MI_DELTA_HEIGHT).m_bValid)
            oRecord.SetNoHeightDifference();
        fnIf(M::MI_DELTA_HEIGHT, [&](double d) {
            oRecord.SetSAODeltaHt(d);
            oRecord.SetStakedHtOffset(d);
        });
        // Measuring holds no height difference to the line's start.
        oRecord.SetDeltaHtStart(UNDEFINED);
        // The same setter takes both chainages: true marks the defined one here, false the
        // measured one below.
        fnIf(M::MI_DEFINED_CHAINAGE, [&](double d) { oRecord.SetChainage(d, true); });
        // The height that the point was compared with, so that its results can show it.
        if (m_oModel.GetItemValue(M::MI_DELTA_HEIGHT).m_bValid)
            fnIf(M::MI_DEFINED_HEIGHT, [&](double d) { oRecord.SetSAORefOrthoHt(d); });
        // Without a chainage the field stays out rather than reading 0.
        fnIf(M::MI_CHAINAGE, [&](double d) { oRecord.SetChainage(d, false); });
        // The hinge and slope fields are written for slope tasks only, so values left in the model
        // by an earlier slope task do not reach other records.
        if (bSlope) {
            fnIf(M::MI_MEAS_OFFSET_TO_HINGE, [&](double d) { oRecord.SetMeasuredHDHing(d); });
            fnIf(M::MI_MEAS_HT_DIFF_TO_HINGE, [&](double d) { oRecord.SetMeasHtDiffHing(d); });
            if (const OptionalValueC oSlope = m_oModel.GetMeasSlopeAngle(); oSlope.m_bValid)
                oRecord.SetMeasuredSlope(oSlope.m_dValue);
            oRecord.SetDesignSlope(m_oModel.GetSlopeAngle());
            oRecord.SetDesignHingeH(m_oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
            oRecord.SetDesignHingeV(m_oModel.GetItem(M::MI_SLOPE_HINGE_VT_OFFSET).GetOr(0.0));
            fnIf(M::MI_SLOPE_DIST_HINGE, [&](double d) { oRecord.SetMeasuredSDHing(d); });
            fnIf(M::MI_SLOPE_HEIGHT_DIFF, [&](double d) {
                oRecord.SetDeltaHtSlope(d);
                oRecord.SetSlopeCutFill(d);
            });
        }
        fnIf(M::MI_PERP_DIST_TO_POINT, [&](double d) { oRecord.SetDeltaPerpDist(d); });
        fnIf(M::MI_PERP_DIST_TO_START, [&](double d) { oRecord.SetDeltaSpatDist(d); });
        fnIf(M::MI_PERP_LINE_HEIGHT_DIFF, [&](double d) { oRecord.SetDeltaPerpHtLine(d); });
        // East and north are stored only as a pair, while the height is independent of them: a
        // point with just a height still stores it.
        if (!IsUndefined(oMeasured.GetX()) && !IsUndefined(oMeasured.GetY())) {
            oRecord.SetEast(oMeasured.GetX(), false);
            oRecord.SetNorth(oMeasured.GetY(), false);
        }
        if (!IsUndefined(oMeasured.GetZ()))
            oRecord.SetSAOOrthoHeight(oMeasured.GetZ());
        oRecord.SetInstrumentAndQuality(oPoint);
        if (const GMP::Point3DC& oBase = m_oModel.GetBasePoint(); !oBase.IsEmpty()) {
            oRecord.SetBasePtEast(oBase.GetX());
            oRecord.SetBasePtNorth(oBase.GetY());
        }
        return true;
    });
    // The point's first annotation names where it was measured.
    return bStored && m_oModel.GetSaoModel().AnnotateStoredPoint(oPoint, 10011);
}

} // namespace REF
