/*
 * Turns a place on a reference line into a target, compares measured positions with the line and
 * that target, and writes the outcome to the job. The target comes from a ready design point, a
 * grid place or the defined distance and offset, and has to be set before positions are compared
 * with it. The results go to the two models, from which the limit check, the titles and the stored
 * record take them. On a reversed line, distances and offsets are turned to the direction of the
 * geometry on the way in and back again on the way out.
 */
#include "REF_StakeoutController.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Records.hpp"
#include "REF_StakeTexts.hpp"
#include "REF_Stepper.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Model.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace REF {
namespace {

using M = RefLineModelC;

// Valid if the first value is valid and the difference is a finite number, so an infinite dB makes
// the result invalid without a test by the caller.
OptionalValueC Difference(const OptionalValueC& oA, double dB)
{
    return {oA.m_dValue - dB, oA.m_bValid && std::isfinite(oA.m_dValue - dB)};
}

/// The first point of the line as the surveyor walks it: the end of its last element where it is reversed.
GMP::Point3DC FindFirstPoint(const KSN::StringlineC& oLine, bool bReversed)
{
    // Forward, the loop stops at the first real element; reversed, it runs through all of them and
    // keeps the end of the last. Extensions and elements without a segment are skipped, and a line
    // with none left gives an empty point.
    GMP::Point3DC oFirst;
    for (const KSN::ElementC& oElement : oLine.GetElements(KSN::ALN_Horizontal))
        if (oElement.eStatus == KSN::EXT_None && oElement.spSegment) {
            if (oFirst.IsEmpty() || bReversed)
                oFirst = bReversed ? oElement.spSegment->GetToPoint() : oElement.spSegment->GetFromPoint();
            if (!bReversed)
                break;
        }
    return oFirst;
}

/// The distance and the bearing from the target to a measured position; empty where they coincide.
void MeasureToTarget(const GMP::Point3DC& oMeasured, const GMP::Point3DC& oTarget, OptionalValueC& oDistance,
                     OptionalValueC& oDirection)
{
    const double dDx = oMeasured.GetX() - oTarget.GetX();
    const double dDy = oMeasured.GetY() - oTarget.GetY();
    const double dDistance = std::hypot(dDx, dDy);
    // At distance 0 there is no bearing, so both outputs keep the empty state in which the caller
    // passes them.
    if (dDistance > 0.0) {
        oDistance = {dDistance, true};
        oDirection = {MAT::ConvertAngle(std::atan2(dDy, dDx)), true};
    }
}

/// Hands a value to a writer of the record, unless it is empty.
template <class WriteT>
void WriteIfValid(const OptionalValueC& oValue, const WriteT& fnWrite)
{
    if (oValue.m_bValid)
        fnWrite(oValue.m_dValue);
}

/// The design place, the staked place and the differences between them, in the record of a stored point.
void WritePlaces(DbStakeoutResultAccessorC& oRecord, const RefLineModelC& oModel, const StakeoutModelC& oStake,
                 bool bSlope)
{
    oRecord.SetPointType(static_cast<std::uint32_t>(oModel.GetItemInt(M::MI_DESIGN_PT_TYPE)), false);
    oRecord.SetPointType(static_cast<std::uint32_t>(oModel.GetItemInt(M::MI_DESIGN_PT_VTYPE)), true);
    WriteIfValid(oStake.GetDefinedOffset(), [&](double d) { oRecord.SetDesignOffset(d); });
    WriteIfValid(oStake.GetDefinedDistAlong(), [&](double d) { oRecord.SetDesignDistStart(d); });
    WriteIfValid(oStake.GetDefinedDistToEnd(), [&](double d) { oRecord.SetDesignDistEnd(d); });
    WriteIfValid(oStake.GetDesignHtOffset(), [&](double d) { oRecord.SetDesignHtOffset(d); });
    if (const double dDesign = oModel.GetDefinedChainage(); std::isfinite(dDesign))
        oRecord.SetChainage(dDesign, true);
    // A point without a chainage is stored without one, not at 0.
    if (const double dStaked = oModel.GetChainage(); std::isfinite(dStaked))
        oRecord.SetChainage(dStaked, false);
    WriteIfValid(oStake.GetLineOffset(), [&](double d) {
        oRecord.SetStakedOffset(d);
        if (bSlope)
            oRecord.SetMeasuredHDHing(d - oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
    });
    WriteIfValid(oStake.GetStakedDistStart(), [&](double d) { oRecord.SetStakedDistStart(d); });
    WriteIfValid(oStake.GetStakedDistEnd(), [&](double d) { oRecord.SetStakedDistEnd(d); });
    if (!oStake.GetDeltaHeight().m_bValid)
        oRecord.SetNoHeightDifference();
    WriteIfValid(oStake.GetDeltaHeight(), [&](double d) {
        oRecord.SetSAODeltaHt(d);
        // The sign turns because the difference is design minus measured: with 0.1 the point lies
        // 0.1 below its design height, so -0.1 is stored as its offset in height.
        oRecord.SetStakedHtOffset(-d);
        if (bSlope)
            WriteIfValid(oModel.GetItemValue(M::MI_MEAS_HT_DIFF_TO_HINGE),
                         [&](double dh) { oRecord.SetMeasHtDiffHing(dh); });
    });
}

/// The slope of a slope task as designed and as measured, in the record of a stored point.
void WriteSlope(DbStakeoutResultAccessorC& oRecord, const RefLineModelC& oModel)
{
    WriteIfValid(oModel.GetMeasSlopeAngle(), [&](double d) { oRecord.SetMeasuredSlope(d); });
    oRecord.SetDesignSlope(oModel.GetSlopeAngle());
    oRecord.SetDesignHingeH(oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
    oRecord.SetDesignHingeV(oModel.GetItem(M::MI_SLOPE_HINGE_VT_OFFSET).GetOr(0.0));
    WriteIfValid(oModel.GetSlopeDistHinge(), [&](double d) { oRecord.SetMeasuredSDHing(d); });
    // The height difference to the slope as shown.
    WriteIfValid(oModel.GetItemValue(M::MI_SLOPE_HEIGHT_DIFF), [&](double d) {
        oRecord.SetDeltaHtSlope(d);
        oRecord.SetSlopeCutFill(d);
    });
}

/// The design and measured positions and the foot on the line, in the record of a stored point.
void WritePositions(DbStakeoutResultAccessorC& oRecord, const RefLineModelC& oModel, const StakeoutModelC& oStake,
                    const GMP::Point3DC& oMeasured)
{
    oRecord.SetEast(oModel.GetItem(M::MI_DESIGN_EASTING).GetOr(0.0), true);
    oRecord.SetNorth(oModel.GetItem(M::MI_DESIGN_NORTHING).GetOr(0.0), true);
    // The defined height goes in as the reference height, which also sets the correction to 0 and
    // renews the record's design height.
    WriteIfValid(oStake.GetDefinedHeight(), [&](double d) { oRecord.SetSAORefOrthoHt(d); });
    if (!IsUndefined(oMeasured.GetX()) && !IsUndefined(oMeasured.GetY())) {
        oRecord.SetEast(oMeasured.GetX(), false);
        oRecord.SetNorth(oMeasured.GetY(), false);
    }
    if (!IsUndefined(oMeasured.GetZ()))
        oRecord.SetSAOOrthoHeight(oMeasured.GetZ());
    if (const GMP::Point3DC& oBase = oModel.GetBasePoint(); !oBase.IsEmpty()) {
        oRecord.SetBasePtEast(oBase.GetX());
        oRecord.SetBasePtNorth(oBase.GetY());
    }
}

/// The reference line's result of a stored point, inside the store's transaction.
void WriteStakeRecord(DbStakeoutResultAccessorC& oRecord, const RefLineModelC& oModel, const StakeoutModelC& oStake,
                      const GMP::Point3DC& oMeasured)
{
    const bool bSlope = IsSlopeTask(oModel.GetTask());
    WritePlaces(oRecord, oModel, oStake, bSlope);
    if (bSlope)
        WriteSlope(oRecord, oModel);
    oRecord.SetDeltaHtStart(oStake.GetDeltaHtStart().m_bValid ? oStake.GetDeltaHtStart().m_dValue : UNDEFINED);
    WritePositions(oRecord, oModel, oStake, oMeasured);
}

/// The kinds of place that the stake screen's title names; the others go without a word there.
StringC GetTitleTypeText(std::int64_t nCode, bool bVertical)
{
    static const std::map<std::int64_t, const UTL::TextC*> s_aoVertical{
        {0x10, &V_PT_VCURVE_START},  {0x20, &V_PT_VCURVE_END}, {0x80, &V_PT_ARC_MIDDLE},
        {0x200, &V_PT_VCURVE_POINT}, {0x4000000, &V_PT_LOW},   {0x8000000, &V_PT_HIGH}};
    if (bVertical) {
        const auto itText = s_aoVertical.find(nCode);
        return itText != s_aoVertical.end() ? StringC(*itText->second) : StringC();
    }
    static const std::set<std::int64_t> s_anPlan{0x2,   0x4,   0x8,   0x10,   0x20,   0x40,   0x80,
                                                 0x200, 0x400, 0x800, 0x1000, 0x2000, 0x4000, 0x20000000};
    return s_anPlan.contains(nCode) ? GetPointTypeText(static_cast<std::uint32_t>(nCode), false) : StringC();
}

} // namespace

RefStakeoutControllerC::RefStakeoutControllerC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    VERIFY(m_poRefLineModel != nullptr);
    // Adds the items that staking needs to a model that may already hold some of them; the HasItem
    // test lets another controller work on the same model without adding them twice.
    for (const auto& [nItem, eType] :
         std::initializer_list<std::pair<int, GUI::GModelC::ValueTypeT>>{{M::MI_LINE_OFFSET, M::VT_Real},
                                                                         {M::MI_DELTA_HEIGHT, M::VT_Real},
                                                                         {M::MI_CHAINAGE, M::VT_Real},
                                                                         {M::MI_DIST_ALONG_LINE, M::VT_Real},
                                                                         {M::MI_DESIGN_DIRECTION, M::VT_Real},
                                                                         {M::MI_DESIGN_DISTANCE, M::VT_Real},
                                                                         {M::MI_MEAS_EASTING, M::VT_Real},
                                                                         {M::MI_MEAS_NORTHING, M::VT_Real},
                                                                         {M::MI_MEAS_HEIGHT, M::VT_Real},
                                                                         {M::MI_MEAS_OFFSET_TO_HINGE, M::VT_Real},
                                                                         {M::MI_MEAS_HT_DIFF_TO_HINGE, M::VT_Real},
                                                                         {M::MI_SLOPE_HINGE_HZ_OFFSET, M::VT_Real},
                                                                         {M::MI_SLOPE_HINGE_VT_OFFSET, M::VT_Real},
                                                                         {M::MI_DESIGN_PT_TYPE, M::VT_Long},
                                                                         {M::MI_DESIGN_PT_VTYPE, M::VT_Long}})
        if (m_poRefLineModel != nullptr && !m_poRefLineModel->HasItem(nItem))
            VERIFY(m_poRefLineModel->AddItem(nItem, eType));
}

// Asks the settings on each call, so a change takes effect with the next computation. Without
// settings of this kind the height comes from the line.
int RefStakeoutControllerC::GetHeightMode() const
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_poRefLineModel->GetConfigModel());
    return poConfig != nullptr ? poConfig->GetHeightMode() : HM_Line;
}

OptionalValueC RefStakeoutControllerC::GetPositionDifference() const
{
    return m_poRefLineModel->GetItemValue(M::MI_DESIGN_DISTANCE);
}

OptionalValueC RefStakeoutControllerC::GetHeightDifference() const
{
    return m_poRefLineModel->GetItemValue(M::MI_DELTA_HEIGHT);
}

// Finds the kind of place at the defined distance along, in plan and in profile, and drops the
// stepper's design point, so that the next ComputeDesignPoint works from distance and offset.
// Without a distance along it looks at 0.
void RefStakeoutControllerC::ClassifyDefinedPoint()
{
    std::uint32_t ulType = DPT_REGULAR;
    std::uint32_t ulVType = DPT_REGULAR;
    double dRadius = 0.0;
    GetElementTypesAt(*m_poRefLineModel, m_poRefLineModel->GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0), ulType,
                      ulVType, dRadius);
    VERIFY(m_poRefLineModel->SetItemVal(M::MI_DESIGN_PT_TYPE, ulType));
    VERIFY(m_poRefLineModel->SetItemVal(M::MI_DESIGN_PT_VTYPE, ulVType));
    m_poRefLineModel->ClearDesignPoint();
}

void RefStakeoutControllerC::NextDesignPoint()
{
    StepForward(*m_poRefLineModel);
    ComputeDesignPoint();
}

void RefStakeoutControllerC::PreviousDesignPoint()
{
    StepBackward(*m_poRefLineModel);
    ComputeDesignPoint();
}

// Sets a target that is given as a ready point: the plan position is taken as it is, and the
// height is settled here. oPoint is a copy, so the change of its height does not touch the design
// point in the model.
void RefStakeoutControllerC::ComputeFromDesignPoint(GMP::Point3DC oPoint)
{
    StakeoutModelC& oStake = *GetStakeoutModel();
    oStake.SetDesignHtOffset({});
    OptionalValueC oHeight;
    if (GetHeightMode() == HM_Entered && oStake.GetDefinedHeight().m_bValid)
        oHeight = oStake.GetDefinedHeight();
    double dTerrain = UNDEFINED;
    if (GetHeightMode() == HM_Dtm && GetDtmHeight(oPoint, dTerrain) && !IsUndefined(dTerrain))
        oHeight = {dTerrain + m_poRefLineModel->GetDefinedVerticalOffset(), true};
    oPoint.SetZ(oHeight.m_bValid ? oHeight.m_dValue : UNDEFINED);
    SetStakeTarget(oPoint);
    m_oLastTarget = oPoint;
    m_poRefLineModel->SetDesignPosition(oPoint.GetY(), oPoint.GetX());
    // Written last, since a typed height is read from the same place above.
    oStake.SetDefinedHeight(oHeight);
}

/// A place to stake on the stored line, in its own direction.
struct RefStakeoutControllerC::PlaceC {
    double dAlong = 0.0;
    double dOffset = 0.0;
    double dVertical = 0.0;
    double dShift = 0.0;
};

// A design point in the model wins and ends the method early; otherwise the defined place is read,
// evaluated on the line and given a height. If no place can be computed, an empty target and an
// empty design position are set, so that no former target stays behind for the positions to come.
void RefStakeoutControllerC::ComputeDesignPoint()
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!VERIFY(poStake != nullptr))
        return;
    RefLineModelC& oModel = *m_poRefLineModel;
    if (oModel.HasDesignPoint()) {
        ComputeFromDesignPoint(oModel.GetDesignPoint());
        return;
    }
    KSN::StringlinePtrC spActive;
    KSN::StringlinePtrC spLine;
    UpdateReferenceGeometry(oModel, spActive, spLine);
    const PlaceC oPlace = ReadDefinedPlace(*poStake);
    poStake->SetDesignHtOffset({});
    GMP::Point3DC oDesign;
    KSN::ProjectionPtrC spPlace;
    if (spActive && spLine) {
        // Lets a place before the start or beyond the end of the line be evaluated as well.
        spActive->SetExtensionsUsed(true);
        spPlace = spActive->Evaluate(oPlace.dAlong, oPlace.dOffset);
    }
    const bool bComputed = spPlace && spPlace->GetDistance2D().IsValid();
    // Without a height from its source the target has none, never 0.
    OptionalValueC oHeight;
    if (bComputed) {
        const GMP::Point3DC oPoint = spPlace->GetPoint();
        oDesign = GMP::Point3DC(oPoint.GetX(), oPoint.GetY());
        const KSN::InfoPtrC& spInfo = spPlace->GetInfo();
        const auto& spSegment =
            spInfo ? spInfo->GetElement(KSN::ALN_Horizontal).spSegment : GMP::RefCountPtrC<const GMP::SegmentC>();
        poStake->SetDesignSegment(spSegment ? spSegment->Clone() : GMP::SegmentPtrC());
        oHeight = ComputeTargetHeight(oDesign, oPlace, spActive, spLine);
        oDesign.SetZ(oHeight.m_bValid ? oHeight.m_dValue : UNDEFINED);
        oModel.SetDesignPosition(oDesign.GetY(), oDesign.GetX());
    } else {
        poStake->SetDesignSegment({});
        oModel.ClearDesignPosition();
    }
    SetStakeTarget(oDesign);
    // Kept for the positions to come: UpdateLineValues compares them with it, and while it is
    // empty there is no distance to the target and no grid name.
    m_oLastTarget = oDesign;
    if (poStake->IsGridTask())
        poStake->SetStoredHeightValid(bComputed && oHeight.m_bValid);
    poStake->SetDefinedHeight(oHeight);
}

// Reads the place in the surveyor's direction and returns it in that of the geometry. The order
// matters: the sideways shift is added before the offset changes its sign, so it counts as seen
// along the reversed line. Example: length 100, along 30, offset 2 and shift 0.5, reversed, give
// along 70 and offset -2.5.
RefStakeoutControllerC::PlaceC RefStakeoutControllerC::ReadDefinedPlace(StakeoutModelC& oStake)
{
    RefLineModelC& oModel = *m_poRefLineModel;
    PlaceC oPlace{oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0), oModel.GetDefinedOffset(),
                  oModel.GetDefinedVerticalOffset()};
    if (oStake.IsGridTask()) {
        // Example: a begin of 10, an increment of 5 and point 3 give 10 + 3 * 5 = 25. The place is
        // written back to the model, so that the later differences in chainage and offset refer to
        // it.
        oPlace.dAlong = oStake.GetGridAlongBegin() + m_nGridPoint * oStake.GetGridIncrementAlong();
        oPlace.dOffset = oStake.GetGridIncrementAcross() * m_nGridLine;
        oPlace.dVertical = 0.0;
        oModel.SetDefinedDistAlong(oPlace.dAlong);
        oModel.SetDefinedChainage(DistAlongToChainage(oModel, oPlace.dAlong));
        VERIFY(oModel.SetItemVal(M::MI_DEFINED_OFFSET, oPlace.dOffset));
    }
    if (oStake.GetApplyShifts()) {
        oPlace.dOffset += oStake.GetLeftRightShift();
        oPlace.dShift = oStake.GetVerticalShift();
    }
    if (oModel.IsLineReversed()) {
        // A segment task counts along its segment, so the segment's own length is the one to turn
        // the distance with.
        const int nLength = IsSegmentTask(oModel.GetTask()) ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH;
        if (const GUI::ItemValueC oLength = oModel.GetItem(nLength); !oLength.IsEmpty())
            oPlace.dAlong = oLength.GetOr(0.0) - oPlace.dAlong;
        oPlace.dOffset = -oPlace.dOffset;
    }
    return oPlace;
}

// Gives the height from the source that the mode names, or an invalid value when that source has
// none here. Example: in the mode HM_Line a line height of 100.0, a vertical offset of 0.5 and a
// shift of -0.1 give 100.4.
OptionalValueC RefStakeoutControllerC::ComputeTargetHeight(const GMP::Point3DC& oDesign, const PlaceC& oPlace,
                                                           const KSN::StringlinePtrC& spActive,
                                                           const KSN::StringlinePtrC& spLine)
{
    switch (GetHeightMode()) {
    case HM_Line:
    case HM_LineChosen:
        if (const double dLineHeight = GetPointOrLineHeight(oDesign, spLine); !IsUndefined(dLineHeight))
            return {dLineHeight + oPlace.dVertical + oPlace.dShift, true};
        return {};
    case HM_Entered: return GetStakeoutModel()->GetDefinedHeight();
    // One height for the whole line, that of its first point as the surveyor walks it. spActive is
    // used without a test, since the caller comes here with a computed place, which needs the
    // line.
    case HM_FirstPoint: {
        const GMP::Point3DC oFirst = FindFirstPoint(*spActive, m_poRefLineModel->IsLineReversed());
        const double dFirst =
            oFirst.IsEmpty() ? UNDEFINED : GetPointOrLineHeight(GMP::Point3DC(oFirst.GetX(), oFirst.GetY()), spLine);
        if (!IsUndefined(dFirst))
            return {dFirst + oPlace.dVertical + oPlace.dShift, true};
        return {};
    }
    case HM_Dtm: {
        double dTerrain = UNDEFINED;
        if (GetDtmHeight(oDesign, dTerrain) && !IsUndefined(dTerrain))
            return {dTerrain + oPlace.dVertical, true};
        return {};
    }
    default: VERIFY(false); return {};
    }
}

/// What a measured position gives against the line, in the line's own direction.
struct RefStakeoutControllerC::MeasuredC {
    // A value stays invalid until MeasureAgainstLine has found it. The offsets already follow the
    // surveyor's direction, while start and end are swapped later, in WriteMeasuredValues.
    OptionalValueC oAlong, oFromEnd, oOffset, oDeltaOffset, oToStart, oToEnd, oDesignDistance, oDesignDirection;
    OptionalValueC oLineHeightDiff, oHtToStart, oHtToEnd;
    GMP::Point3DC oFoot;
};

// Stores the measured coordinates, compares them with the line and writes the outcome even when
// there was nothing to compare. Without a line or a plan position the values are thus emptied and
// do not go on showing the former position. The difference to the design height is left to
// UpdateHeightDifference.
void RefStakeoutControllerC::UpdateMeasuredValues(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poTarget)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!VERIFY(poStake != nullptr))
        return;
    RefLineModelC& oModel = *m_poRefLineModel;
    oModel.SetItemFromValue(M::MI_MEAS_EASTING, oMeasured.GetX());
    oModel.SetItemFromValue(M::MI_MEAS_NORTHING, oMeasured.GetY());
    oModel.SetItemFromValue(M::MI_MEAS_HEIGHT, oMeasured.GetZ());
    const bool bSegmentTask = IsSegmentTask(oModel.GetTask());
    const double dLength = oModel.GetItem(bSegmentTask ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH).GetOr(UNDEFINED);
    UpdateReferenceGeometry(oModel, m_spActive, m_spLine, &m_ulLineCache, &m_eTaskCache, &m_unSegmentCache);
    MeasuredC oValues;
    const bool bHasPlan = !IsUndefined(oMeasured.GetX()) && !IsUndefined(oMeasured.GetY());
    if (m_spActive && bHasPlan)
        MeasureAgainstLine(oMeasured, poTarget, dLength, oValues);
    oModel.SetBasePoint(oValues.oFoot);
    WriteMeasuredValues(oValues);
    if (GetHeightMode() == HM_Dtm)
        WriteTerrainValues(oMeasured);
}

// Fills in what can be found and leaves the rest invalid: distance along, offset and line height
// need a foot on the line, the direct distances to the two ends do not, and the distance to the
// target needs a target.
void RefStakeoutControllerC::MeasureAgainstLine(const GMP::Point3DC& oMeasured, const GMP::Point3DC* poTarget,
                                                double dLength, MeasuredC& oValues)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    RefLineModelC& oModel = *m_poRefLineModel;
    m_spActive->SetExtensionsUsed(true);
    GMP::Point3DC oStart, oEnd;
    FindLineEnds(*m_spActive, oStart, oEnd);
    double dLineHeight = UNDEFINED;
    if (const KSN::ProjectionPtrC spFoot = FindNearestFoot(*m_spActive, oMeasured)) {
        oValues.oFoot = spFoot->GetBasePt();
        dLineHeight = GetPointOrLineHeight(GMP::Point3DC(oValues.oFoot.GetX(), oValues.oFoot.GetY()), m_spLine);
        if (!IsUndefined(dLineHeight) && poStake->GetApplyShifts())
            dLineHeight += poStake->GetVerticalShift();
        oValues.oFoot.SetZ(dLineHeight);
        const double dDistance = spFoot->GetDistance2D().GetDbl();
        oValues.oAlong = {dDistance, true};
        // Example: a foot at 30 on a line of 100 lies 70 from the end; one beyond the end, at 105,
        // gives -5.
        oValues.oFromEnd = {dLength - dDistance, !IsUndefined(dLength)};
        double dOffset = spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl();
        // The sign turns first and the shift comes off afterwards, the reverse of
        // ReadDefinedPlace. There a defined offset of 2 with a shift of 0.5 became -2.5; here -2.5
        // turns to 2.5 and then to 2, so the difference to the defined offset is 0.
        if (oModel.IsLineReversed())
            dOffset = -dOffset;
        if (poStake->GetApplyShifts())
            dOffset -= poStake->GetLeftRightShift();
        oValues.oOffset = {dOffset, true};
        oValues.oDeltaOffset = {oModel.GetDefinedOffset() - dOffset, true};
        const KSN::InfoPtrC& spInfo = spFoot->GetInfo();
        const auto& spSegment =
            spInfo ? spInfo->GetElement(KSN::ALN_Horizontal).spSegment : GMP::RefCountPtrC<const GMP::SegmentC>();
        poStake->SetStakeSegment(spSegment ? spSegment->Clone() : GMP::SegmentPtrC());
        if (!IsUndefined(oMeasured.GetZ())) {
            const double dStartHeight = GetPointOrLineHeight(GMP::Point3DC(oStart.GetX(), oStart.GetY()), m_spLine);
            const double dEndHeight = GetPointOrLineHeight(GMP::Point3DC(oEnd.GetX(), oEnd.GetY()), m_spLine);
            oValues.oHtToStart = {oMeasured.GetZ() - dStartHeight, !IsUndefined(dStartHeight)};
            oValues.oHtToEnd = {oMeasured.GetZ() - dEndHeight, !IsUndefined(dEndHeight)};
        }
    }
    if (!oStart.IsEmpty()) {
        oValues.oToStart = {std::hypot(oMeasured.GetX() - oStart.GetX(), oMeasured.GetY() - oStart.GetY()), true};
        oValues.oToEnd = {std::hypot(oMeasured.GetX() - oEnd.GetX(), oMeasured.GetY() - oEnd.GetY()), true};
    }
    if (poTarget != nullptr && !poTarget->IsEmpty())
        MeasureToTarget(oMeasured, *poTarget, oValues.oDesignDistance, oValues.oDesignDirection);
    // Measured minus line, the opposite order to the stakeout's height difference: a positive
    // value lies above the line.
    oValues.oLineHeightDiff = Difference({oMeasured.GetZ(), !IsUndefined(oMeasured.GetZ())}, dLineHeight);
}

// Hands the values on as the surveyor sees them: on a reversed line start and end change places,
// for distances as well as heights. Example: a foot at 30 on a line of 100 is then 70 from the
// start and 30 from the end.
void RefStakeoutControllerC::WriteMeasuredValues(const MeasuredC& oValues)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    RefLineModelC& oModel = *m_poRefLineModel;
    const bool bReversed = oModel.IsLineReversed();
    const OptionalValueC& oSeenAlong = bReversed ? oValues.oFromEnd : oValues.oAlong;
    OptionalValueC oChainage;
    if (oSeenAlong.m_bValid)
        oChainage = {DistAlongToChainage(oModel, oSeenAlong.m_dValue), true};
    const OptionalValueC oDeltaAlong{oModel.GetDefinedChainage() - oChainage.m_dValue,
                                     oChainage.m_bValid && std::isfinite(oModel.GetDefinedChainage())};
    poStake->SetStakedDistStart(bReversed ? oValues.oFromEnd : oValues.oAlong);
    poStake->SetStakedDistEnd(bReversed ? oValues.oAlong : oValues.oFromEnd);
    poStake->SetDistToStartPoint(bReversed ? oValues.oToEnd : oValues.oToStart);
    poStake->SetDistToEndPoint(bReversed ? oValues.oToStart : oValues.oToEnd);
    poStake->SetDeltaHtStart(bReversed ? oValues.oHtToEnd : oValues.oHtToStart);
    // No distance along without a foot: an empty line, not 0.
    oModel.SetItemValue(M::MI_DIST_ALONG_LINE, oSeenAlong);
    poStake->SetDeltaDistAlong(oDeltaAlong);
    poStake->SetLineOffset(oValues.oOffset);
    poStake->SetDeltaOffset(oValues.oDeltaOffset);
    oModel.SetItemValue(M::MI_CHAINAGE, oChainage);
    oModel.SetItemValue(M::MI_DESIGN_DISTANCE, oValues.oDesignDistance);
    oModel.SetItemValue(M::MI_DESIGN_DIRECTION, oValues.oDesignDirection);
    poStake->SetLineHeightDiff(oValues.oLineHeightDiff);
}

// Takes the terrain at the measured position, not at the target. Both items are emptied when the
// height or the terrain is missing, so that no former value remains.
void RefStakeoutControllerC::WriteTerrainValues(const GMP::Point3DC& oMeasured)
{
    double dTerrain = UNDEFINED;
    OptionalValueC oDtm;
    if (!IsUndefined(oMeasured.GetZ()) && GetDtmHeight(oMeasured, dTerrain) && !IsUndefined(dTerrain))
        oDtm = {dTerrain, true};
    m_poRefLineModel->SetItemValue(M::MI_DTM_HEIGHT, oDtm);
    m_poRefLineModel->SetItemValue(M::MI_DTM_HEIGHT_DIFF, Difference({oMeasured.GetZ(), oDtm.m_bValid}, dTerrain));
}

// The slope step reads the line offset and the line height difference that the first call has
// written, so it must come after it.
void RefStakeoutControllerC::UpdateLineValues(const GMP::Point3DC& oMeasured)
{
    UpdateMeasuredValues(oMeasured, &m_oLastTarget);
    if (IsSlopeTask(m_poRefLineModel->GetTask()))
        UpdateSlopeValues();
    UpdateHeightDifference(oMeasured);
}

void RefStakeoutControllerC::UpdateSlopeValues()
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!VERIFY(poStake != nullptr))
        return;
    RefLineModelC& oModel = *m_poRefLineModel;
    const double dAngle = oModel.GetSlopeAngle();
    const OptionalValueC oLineHeight = poStake->GetLineHeightDiff();
    const OptionalValueC oLineOffset = poStake->GetLineOffset();
    const OptionalValueC oHeightToHinge =
        Difference(oLineHeight, oModel.GetItem(M::MI_SLOPE_HINGE_VT_OFFSET).GetOr(0.0));
    const OptionalValueC oOffsetToHinge =
        Difference(oLineOffset, oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
    const bool bBoth = oHeightToHinge.m_bValid && oOffsetToHinge.m_bValid;
    OptionalValueC oMeasuredSlope;
    // Straight above or below the hinge there is no slope to state, so it stays empty. The
    // absolute values keep the angle between 0 and pi/2, whichever side the point is on.
    if (bBoth && !IsZero(oOffsetToHinge.m_dValue))
        oMeasuredSlope = {std::atan2(std::abs(oHeightToHinge.m_dValue), std::abs(oOffsetToHinge.m_dValue)), true};
    // The height of the slope over the hinge at the point's offset. For a point 4.0 across and 2.0
    // above the hinge and a slope of 45 degrees the rise is 4.0, so the point lies 2.0 - 4.0 =
    // -2.0, below the slope. With type 1 or 2 the rise is -4.0 and the result 6.0.
    double dRise = std::tan(dAngle) * oOffsetToHinge.m_dValue;
    if (oModel.GetSlopeType() == 1 || oModel.GetSlopeType() == 2)
        dRise = -dRise;
    const OptionalValueC oToSlope{oHeightToHinge.m_dValue - dRise, bBoth};
    const OptionalValueC oDistHinge{std::hypot(oOffsetToHinge.m_dValue, oHeightToHinge.m_dValue), bBoth};
    const OptionalValueC oDistLine{std::hypot(oLineHeight.m_dValue, oLineOffset.m_dValue),
                                   oLineOffset.m_bValid && oLineHeight.m_bValid};
    oModel.SetMeasSlopeAngle(oMeasuredSlope);
    oModel.SetItemValue(M::MI_SLOPE_HEIGHT_DIFF, oToSlope);
    oModel.SetSlopeDistHinge(oDistHinge);
    oModel.SetSlopeDistLine(oDistLine);
    oModel.SetItemValue(M::MI_MEAS_HT_DIFF_TO_HINGE, oHeightToHinge);
    oModel.SetItemValue(M::MI_MEAS_OFFSET_TO_HINGE, oOffsetToHinge);
}

// Design minus measured, so a positive value means that the point is too low. If either height is
// missing an invalid value is written, which replaces the former difference.
void RefStakeoutControllerC::UpdateHeightDifference(const GMP::Point3DC& oMeasured)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!VERIFY(poStake != nullptr))
        return;
    OptionalValueC oDelta;
    if (!oMeasured.IsEmpty() && !IsUndefined(oMeasured.GetZ()))
        oDelta = Difference(poStake->GetDefinedHeight(), oMeasured.GetZ());
    poStake->SetDeltaHeight(oDelta);
}

// Tests just the limits that the chosen kind of check covers. At most three can be exceeded at
// once: chainage, offset and height.
RefStakeoutControllerC::ExceededC RefStakeoutControllerC::FindExceeded() const
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_poRefLineModel->GetConfigModel());
    const StakeoutModelC* poStake = GetStakeoutModel();
    ExceededC oExceeded;
    if (!VERIFY(poConfig != nullptr) || !VERIFY(poStake != nullptr) || !poConfig->IsQualityCheck())
        return oExceeded;
    const int eType = poConfig->GetQualityCheckType();
    // A difference equal to its limit is within it.
    const auto fnBeyond = [](const OptionalValueC& oValue, double dLimit) {
        // An unknown difference does not count as exceeded. The absolute value makes a limit work
        // to both sides: with 0.05, a difference of -0.06 is beyond it.
        return oValue.m_bValid && std::abs(oValue.m_dValue) > dLimit;
    };
    if (eType == ConfigModelC::QC_PositionHeight || eType == ConfigModelC::QC_Position)
        oExceeded.bPosition = fnBeyond(GetPositionDifference(), poConfig->m_dPositionLimit);
    if (eType == ConfigModelC::QC_ChainageOffsetHeight || eType == ConfigModelC::QC_ChainageOffset) {
        oExceeded.bChainage = fnBeyond(poStake->GetDeltaDistAlong(), poConfig->m_dChainageLimit);
        oExceeded.bOffset = fnBeyond(poStake->GetDeltaOffset(), poConfig->m_dOffsetLimit);
    }
    if (eType == ConfigModelC::QC_ChainageOffsetHeight || eType == ConfigModelC::QC_PositionHeight ||
        eType == ConfigModelC::QC_Height)
        oExceeded.bHeight = fnBeyond(GetHeightDifference(), poConfig->m_dHeightLimit);
    return oExceeded;
}

std::vector<StringC> RefStakeoutControllerC::FindExceededLimits() const
{
    const ExceededC oExceeded = FindExceeded();
    const StakeoutModelC* poStake = GetStakeoutModel();
    std::vector<StringC> astrLines;
    const auto fnLine = [&](bool bBeyond, const OptionalValueC& oValue, const UTL::TextC& oText) {
        if (bBeyond)
            astrLines.push_back(StringC(oText) + ": " + UTL::FormatValue(UTL::Q_Distance, oValue.m_dValue));
    };
    fnLine(oExceeded.bPosition, GetPositionDifference(), P_POSITION_LIMIT);
    if (poStake != nullptr) {
        fnLine(oExceeded.bChainage, poStake->GetDeltaDistAlong(), P_CHAINAGE_LIMIT);
        fnLine(oExceeded.bOffset, poStake->GetDeltaOffset(), P_OFFSET_LIMIT);
    }
    fnLine(oExceeded.bHeight, GetHeightDifference(), P_HEIGHT_LIMIT);
    return astrLines;
}

// Returns true when storing may go on: nothing is exceeded, or the surveyor has answered the
// warning with anything but Cancel.
bool RefStakeoutControllerC::CheckQuality()
{
    std::vector<StringC> astrLines = FindExceededLimits();
    if (astrLines.empty())
        return true;
    // The message has three places, so missing lines are filled up with empty texts. No kind of
    // check yields more than three, so none is cut off.
    astrLines.resize(3);
    const StringC strText =
        UTL::Format("%s\n\n%s\n%s\n%s", StringC(M_LIMITS_EXCEEDED), astrLines[0], astrLines[1], astrLines[2]);
    return GUI::MessageDialogC(GUI::MK_Warning, MSG_LimitsExceeded, strText, GUI::MB_OkCancel).Run() != GUI::MB_Cancel;
}

// Works in three steps: the general result, the line's own record and the annotation. If one
// fails, the method returns false and leaves out the steps after it.
bool RefStakeoutControllerC::StoreResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!oPoint || !VERIFY(poStake != nullptr) || !StoreStakeoutResult(oPoint))
        return false;
    RefLineModelC& oModel = *m_poRefLineModel;
    const bool bStored = QAF::WriteToJob([&] {
        DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        WriteStakeRecord(oRecord, oModel, *poStake, oMeasured);
        oRecord.SetInstrumentAndQuality(oPoint);
        return true;
    });
    // The point's first annotation names where it was staked.
    return bStored && oModel.GetSaoModel().AnnotateStoredPoint(oPoint, 10012);
}

void RefStakeoutControllerC::StartGrid()
{
    m_nGridLine = 0;
    m_nGridPoint = 0;
    m_nGridStep = 1;
}

void RefStakeoutControllerC::GridNextPoint()
{
    m_nGridPoint += m_nGridStep;
    ComputeDesignPoint();
}

// Mode 1 starts each line at point 0; otherwise the lines are walked to and fro. Example: after
// point 5 was stored, StepAfterStore has moved on to 6; here the step turns to -1 and the point
// goes back to 5, beside the one stored last.
void RefStakeoutControllerC::GridNextLine()
{
    ++m_nGridLine;
    if (m_poRefLineModel->GetGridNextLineMode() == 1) {
        m_nGridPoint = 0;
    } else {
        // The point ahead of the last stored one is where the way back begins.
        const int nOldStep = m_nGridStep;
        m_nGridStep = -nOldStep;
        m_nGridPoint -= nOldStep;
    }
    ComputeDesignPoint();
}

// Gives the two parts of a grid place with a sign and two decimals, such as +25.00 for 25 units
// along. Without a target it returns false and leaves the texts alone, and callers show dashes.
bool RefStakeoutControllerC::FormatGridPlace(StringC& strAlong, StringC& strAcross) const
{
    const StakeoutModelC* poStake = GetStakeoutModel();
    if (m_oLastTarget.IsEmpty() || !VERIFY(poStake != nullptr))
        return false;
    // Named in the unit that the surveyor reads on the screen.
    const double dUnit = UTL::GetMetresPerUnit();
    strAlong = UTL::Format("%+03.2f",
                           (poStake->GetGridAlongBegin() + m_nGridPoint * poStake->GetGridIncrementAlong()) / dUnit);
    strAcross = UTL::Format("%+03.2f", poStake->GetGridIncrementAcross() * m_nGridLine / dUnit);
    return true;
}

StringC RefStakeoutControllerC::GetGridPointId() const
{
    StringC strAlong, strAcross;
    if (!FormatGridPlace(strAlong, strAcross))
        return "---.--/---.--";
    return strAlong + "/" + strAcross;
}

// A grid is named by its numbers, other tasks by the kind of place. The kind in profile is added
// after the one in plan, and left out if plan has no word.
StringC RefStakeoutControllerC::GetTargetTitle() const
{
    if (m_poRefLineModel->GetTask() == TSK_GRIDSTAKE_LINE) {
        StringC strAlong, strAcross;
        if (!FormatGridPlace(strAlong, strAcross))
            return StringC(TT_GRID_POINT) + " ---.-- ---.--";
        return UTL::Format("%s %s %s", TT_GRID_POINT, strAlong, strAcross);
    }
    StringC strTitle(TT_STAKE_PLACE);
    const StringC strType = GetTitleTypeText(m_poRefLineModel->GetItemInt(M::MI_DESIGN_PT_TYPE), false);
    if (strType.IsEmpty())
        return strTitle;
    strTitle += ": " + strType;
    if (const StringC strVertical = GetTitleTypeText(m_poRefLineModel->GetItemInt(M::MI_DESIGN_PT_VTYPE), true);
        !strVertical.IsEmpty())
        strTitle += ", " + strVertical;
    return strTitle;
}

void RefStakeoutControllerC::BeginTargets()
{
    if (m_poRefLineModel->GetTask() == TSK_GRIDSTAKE_LINE)
        StartGrid();
}

// Returns true when the task handles the next target itself, even if the action is to stay on the
// point. In a grid it moves along the current line; a change of line is left to GridNextLine.
bool RefStakeoutControllerC::StepAfterStore()
{
    if (m_poRefLineModel->GetTask() == TSK_GRIDSTAKE_LINE) {
        GridNextPoint();
        return true;
    }
    if (!m_poRefLineModel->GetItemBool(RefLineModelC::MI_USE_INCREMENTS))
        return false;
    // 0 stays on the point, 2 steps back, and 1 forward.
    const GUI::ItemValueC oAction = m_poRefLineModel->GetItem(RefLineModelC::MI_ACTION_AFTER_STORING);
    if (oAction.GetOr(1) == 2)
        PreviousDesignPoint();
    else if (oAction.GetOr(1) != 0)
        NextDesignPoint();
    return true;
}

// An empty text means that no point ID is given from here: in other tasks, and in a grid whose ID
// mode is not 0.
StringC RefStakeoutControllerC::GetTargetPointId() const
{
    if (m_poRefLineModel->GetTask() != TSK_GRIDSTAKE_LINE || m_poRefLineModel->GetGridPointIdMode() != 0)
        return {};
    return GetGridPointId();
}

// Classifying comes first because it clears the stepper's design point, which ComputeDesignPoint
// would otherwise take. With bClassify false that point stays the target.
void RefStakeoutControllerC::ResetTarget(bool bClassify)
{
    if (bClassify)
        ClassifyDefinedPoint();
    ComputeDesignPoint();
    // These differences belong to the former target, so they are emptied until a measured position
    // has been compared with the new one.
    for (const int nItem :
         {RefLineModelC::MI_DELTA_DIST_ALONG_LINE, RefLineModelC::MI_DELTA_CHAINAGE, RefLineModelC::MI_DELTA_OFFSET,
          RefLineModelC::MI_DELTA_HEIGHT, RefLineModelC::MI_CUT_FILL, RefLineModelC::MI_DESIGN_DISTANCE})
        GetRefLineModel()->SetItemEmpty(nItem);
}

} // namespace REF
