#include "REF_StakeoutController.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Records.hpp"
#include "REF_Stepper.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "SAO_Model.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <cmath>
#include <numbers>

namespace REF {
namespace {

using M = RefLineModelC;

OptionalValueC Difference(const OptionalValueC& oA, double dB)
{
    return {oA.m_dValue - dB, oA.m_bValid && std::isfinite(oA.m_dValue - dB)};
}

/// The place on a line nearest of its perpendicular feet.
KSN::ProjectionPtrC FindFoot(const KSN::StringlinePtrC& spLine, const GMP::Point3DC& oPoint)
{
    KSN::ProjectionPtrC spNearest;
    for (const KSN::ProjectionPtrC& spFoot : spLine->ProjectPointToCurve(GMP::Point3DC(oPoint.GetX(), oPoint.GetY())))
        if (spFoot && spFoot->GetOffset(KSN::ALN_Horizontal).IsValid() &&
            (!spNearest || std::abs(spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl()) <
                               std::abs(spNearest->GetOffset(KSN::ALN_Horizontal).GetDbl())))
            spNearest = spFoot;
    return spNearest;
}

} // namespace

RefStakeoutControllerC::RefStakeoutControllerC(RefLineModelC* poRefLineModel) : m_poRefLineModel(poRefLineModel)
{
    VERIFY(m_poRefLineModel != nullptr);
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
    oStake.SetDefinedHeight(oHeight);
}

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
    double dAlong = oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0);
    double dOffset = oModel.GetDefinedOffset();
    double dVertical = oModel.GetDefinedVerticalOffset();
    if (poStake->IsGridTask()) {
        dAlong = poStake->GetGridAlongBegin() + m_nGridPoint * poStake->GetGridIncrementAlong();
        dOffset = poStake->GetGridIncrementAcross() * m_nGridLine;
        dVertical = 0.0;
        oModel.SetDefinedDistAlong(dAlong);
        oModel.SetDefinedChainage(DistAlongToChainage(oModel, dAlong));
        VERIFY(oModel.SetItemVal(M::MI_DEFINED_OFFSET, dOffset));
    }
    double dShift = 0.0;
    if (poStake->GetApplyShifts()) {
        dOffset += poStake->GetLeftRightShift();
        dShift = poStake->GetVerticalShift();
    }
    if (oModel.IsLineReversed()) {
        const int nLength = IsSegmentTask(oModel.GetTask()) ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH;
        if (const GUI::ItemValueC oLength = oModel.GetItem(nLength); !oLength.IsEmpty())
            dAlong = oLength.GetOr(0.0) - dAlong;
        dOffset = -dOffset;
    }
    poStake->SetDesignHtOffset({});
    GMP::Point3DC oDesign;
    KSN::ProjectionPtrC spPlace;
    if (spActive && spLine) {
        spActive->SetExtensionsUsed(true);
        spPlace = spActive->Evaluate(dAlong, dOffset);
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
        const double dLineHeight = GetPointOrLineHeight(oDesign, spLine);
        switch (GetHeightMode()) {
        case HM_Line:
        case HM_LineChosen:
            if (!IsUndefined(dLineHeight))
                oHeight = {dLineHeight + dVertical + dShift, true};
            break;
        case HM_Entered: oHeight = poStake->GetDefinedHeight(); break;
        case HM_FirstPoint: {
            const auto& aoElements = spActive->GetElements(KSN::ALN_Horizontal);
            GMP::Point3DC oFirst;
            for (const KSN::ElementC& oElement : aoElements)
                if (oElement.eStatus == KSN::EXT_None && oElement.spSegment) {
                    if (oFirst.IsEmpty() || oModel.IsLineReversed())
                        oFirst = oModel.IsLineReversed() ? oElement.spSegment->GetToPoint()
                                                         : oElement.spSegment->GetFromPoint();
                    if (!oModel.IsLineReversed())
                        break;
                }
            const double dFirst = oFirst.IsEmpty()
                                      ? UNDEFINED
                                      : GetPointOrLineHeight(GMP::Point3DC(oFirst.GetX(), oFirst.GetY()), spLine);
            if (!IsUndefined(dFirst))
                oHeight = {dFirst + dVertical + dShift, true};
            break;
        }
        case HM_Dtm: {
            double dTerrain = UNDEFINED;
            if (GetDtmHeight(oDesign, dTerrain) && !IsUndefined(dTerrain))
                oHeight = {dTerrain + dVertical, true};
            break;
        }
        default: VERIFY(false); break;
        }
        oDesign.SetZ(oHeight.m_bValid ? oHeight.m_dValue : UNDEFINED);
        oModel.SetDesignPosition(oDesign.GetY(), oDesign.GetX());
    } else {
        poStake->SetDesignSegment({});
        oModel.ClearDesignPosition();
    }
    SetStakeTarget(oDesign);
    m_oLastTarget = oDesign;
    if (poStake->IsGridTask())
        poStake->SetStoredHeightValid(bComputed && oHeight.m_bValid);
    poStake->SetDefinedHeight(oHeight);
}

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
    OptionalValueC oAlong, oFromEnd, oOffset, oDeltaOffset, oToStart, oToEnd, oDesignDistance, oDesignDirection;
    OptionalValueC oLineHeightDiff, oHtToStart, oHtToEnd;
    GMP::Point3DC oFoot;
    const bool bHasPlan = !IsUndefined(oMeasured.GetX()) && !IsUndefined(oMeasured.GetY());
    if (m_spActive && bHasPlan) {
        m_spActive->SetExtensionsUsed(true);
        const auto& aoElements = m_spActive->GetElements(KSN::ALN_Horizontal);
        GMP::Point3DC oStart, oEnd;
        for (const KSN::ElementC& oElement : aoElements)
            if (oElement.eStatus == KSN::EXT_None && oElement.spSegment) {
                if (oStart.IsEmpty())
                    oStart = oElement.spSegment->GetFromPoint();
                oEnd = oElement.spSegment->GetToPoint();
            }
        double dLineHeight = UNDEFINED;
        if (const KSN::ProjectionPtrC spFoot = FindFoot(m_spActive, oMeasured)) {
            oFoot = spFoot->GetBasePt();
            dLineHeight = GetPointOrLineHeight(GMP::Point3DC(oFoot.GetX(), oFoot.GetY()), m_spLine);
            if (!IsUndefined(dLineHeight) && poStake->GetApplyShifts())
                dLineHeight += poStake->GetVerticalShift();
            oFoot.SetZ(dLineHeight);
            const double dDistance = spFoot->GetDistance2D().GetDbl();
            oAlong = {dDistance, true};
            oFromEnd = {dLength - dDistance, !IsUndefined(dLength)};
            double dOffset = spFoot->GetOffset(KSN::ALN_Horizontal).GetDbl();
            if (oModel.IsLineReversed())
                dOffset = -dOffset;
            if (poStake->GetApplyShifts())
                dOffset -= poStake->GetLeftRightShift();
            oOffset = {dOffset, true};
            oDeltaOffset = {oModel.GetDefinedOffset() - dOffset, true};
            const KSN::InfoPtrC& spInfo = spFoot->GetInfo();
            const auto& spSegment =
                spInfo ? spInfo->GetElement(KSN::ALN_Horizontal).spSegment : GMP::RefCountPtrC<const GMP::SegmentC>();
            poStake->SetStakeSegment(spSegment ? spSegment->Clone() : GMP::SegmentPtrC());
            if (!IsUndefined(oMeasured.GetZ())) {
                const double dStartHeight = GetPointOrLineHeight(GMP::Point3DC(oStart.GetX(), oStart.GetY()), m_spLine);
                const double dEndHeight = GetPointOrLineHeight(GMP::Point3DC(oEnd.GetX(), oEnd.GetY()), m_spLine);
                oHtToStart = {oMeasured.GetZ() - dStartHeight, !IsUndefined(dStartHeight)};
                oHtToEnd = {oMeasured.GetZ() - dEndHeight, !IsUndefined(dEndHeight)};
            }
        }
        if (!oStart.IsEmpty()) {
            oToStart = {std::hypot(oMeasured.GetX() - oStart.GetX(), oMeasured.GetY() - oStart.GetY()), true};
            oToEnd = {std::hypot(oMeasured.GetX() - oEnd.GetX(), oMeasured.GetY() - oEnd.GetY()), true};
        }
        if (poTarget != nullptr && !poTarget->IsEmpty()) {
            const double dDx = oMeasured.GetX() - poTarget->GetX();
            const double dDy = oMeasured.GetY() - poTarget->GetY();
            const double dDistance = std::hypot(dDx, dDy);
            if (dDistance > 0.0) {
                oDesignDistance = {dDistance, true};
                // A bearing, from the target to the measured position.
                oDesignDirection = {MAT::ConvertAngle(std::atan2(dDy, dDx)), true};
            }
        }
        oLineHeightDiff = Difference({oMeasured.GetZ(), !IsUndefined(oMeasured.GetZ())}, dLineHeight);
    }
    oModel.SetBasePoint(oFoot);
    const bool bReversed = oModel.IsLineReversed();
    const OptionalValueC& oSeenAlong = bReversed ? oFromEnd : oAlong;
    OptionalValueC oChainage;
    if (oSeenAlong.m_bValid)
        oChainage = {DistAlongToChainage(oModel, oSeenAlong.m_dValue), true};
    const OptionalValueC oDeltaAlong{oModel.GetDefinedChainage() - oChainage.m_dValue,
                                     oChainage.m_bValid && std::isfinite(oModel.GetDefinedChainage())};
    poStake->SetStakedDistStart(bReversed ? oFromEnd : oAlong);
    poStake->SetStakedDistEnd(bReversed ? oAlong : oFromEnd);
    poStake->SetDistToStartPoint(bReversed ? oToEnd : oToStart);
    poStake->SetDistToEndPoint(bReversed ? oToStart : oToEnd);
    poStake->SetDeltaHtStart(bReversed ? oHtToEnd : oHtToStart);
    // No distance along without a foot: an empty line, not 0.
    oModel.SetItemValue(M::MI_DIST_ALONG_LINE, oSeenAlong);
    poStake->SetDeltaDistAlong(oDeltaAlong);
    poStake->SetLineOffset(oOffset);
    poStake->SetDeltaOffset(oDeltaOffset);
    oModel.SetItemValue(M::MI_CHAINAGE, oChainage);
    oModel.SetItemValue(M::MI_DESIGN_DISTANCE, oDesignDistance);
    oModel.SetItemValue(M::MI_DESIGN_DIRECTION, oDesignDirection);
    poStake->SetLineHeightDiff(oLineHeightDiff);
    if (GetHeightMode() == HM_Dtm) {
        double dTerrain = UNDEFINED;
        OptionalValueC oDtm;
        if (!IsUndefined(oMeasured.GetZ()) && GetDtmHeight(oMeasured, dTerrain) && !IsUndefined(dTerrain))
            oDtm = {dTerrain, true};
        oModel.SetItemValue(M::MI_DTM_HEIGHT, oDtm);
        oModel.SetItemValue(M::MI_DTM_HEIGHT_DIFF, Difference({oMeasured.GetZ(), oDtm.m_bValid}, dTerrain));
    }
}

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
    if (bBoth && !IsZero(oOffsetToHinge.m_dValue))
        oMeasuredSlope = {std::atan2(std::abs(oHeightToHinge.m_dValue), std::abs(oOffsetToHinge.m_dValue)), true};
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

std::vector<StringC> RefStakeoutControllerC::FindExceededLimits() const
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_poRefLineModel->GetConfigModel());
    const StakeoutModelC* poStake = GetStakeoutModel();
    std::vector<StringC> astrLines;
    if (!VERIFY(poConfig != nullptr) || !VERIFY(poStake != nullptr) || !poConfig->IsQualityCheck())
        return astrLines;
    const int eType = poConfig->GetQualityCheckType();
    const auto fnCheck = [&](const OptionalValueC& oValue, double dLimit, const UTL::TextC& oText) {
        if (oValue.m_bValid && std::abs(oValue.m_dValue) > dLimit)
            astrLines.push_back(StringC(oText) + ": " + UTL::FormatValue(UTL::Q_Distance, oValue.m_dValue));
    };
    if (eType == ConfigModelC::QC_PositionHeight || eType == ConfigModelC::QC_Position)
        fnCheck(GetPositionDifference(), poConfig->m_dPositionLimit, P_POSITION_LIMIT);
    if (eType == ConfigModelC::QC_ChainageOffsetHeight || eType == ConfigModelC::QC_ChainageOffset) {
        fnCheck(poStake->GetDeltaDistAlong(), poConfig->m_dChainageLimit, P_CHAINAGE_LIMIT);
        fnCheck(poStake->GetDeltaOffset(), poConfig->m_dOffsetLimit, P_OFFSET_LIMIT);
    }
    if (eType == ConfigModelC::QC_ChainageOffsetHeight || eType == ConfigModelC::QC_PositionHeight ||
        eType == ConfigModelC::QC_Height)
        fnCheck(GetHeightDifference(), poConfig->m_dHeightLimit, P_HEIGHT_LIMIT);
    return astrLines;
}

bool RefStakeoutControllerC::CheckQuality()
{
    std::vector<StringC> astrLines = FindExceededLimits();
    if (astrLines.empty())
        return true;
    astrLines.resize(3);
    const StringC strText =
        UTL::Format("%s\n\n%s\n%s\n%s", StringC(M_LIMITS_EXCEEDED), astrLines[0], astrLines[1], astrLines[2]);
    return GUI::MessageDialogC(GUI::MK_Warning, MSG_LimitsExceeded, strText, GUI::MB_OkCancel).Run() != GUI::MB_Cancel;
}

bool RefStakeoutControllerC::StoreResult(const ODM::PointRefC& oPoint, const GMP::Point3DC& oMeasured)
{
    StakeoutModelC* poStake = GetStakeoutModel();
    if (!oPoint || !VERIFY(poStake != nullptr) || !StoreStakeoutResult(oPoint))
        return false;
    RefLineModelC& oModel = *m_poRefLineModel;
    const bool bSlope = IsSlopeTask(oModel.GetTask());
    const bool bStored = QAF::WriteToJob([&] {
        DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oPoint);
        oRecord.SetPointType(static_cast<std::uint32_t>(oModel.GetItemInt(M::MI_DESIGN_PT_TYPE)), false);
        oRecord.SetPointType(static_cast<std::uint32_t>(oModel.GetItemInt(M::MI_DESIGN_PT_VTYPE)), true);
        const auto fnIf = [](const OptionalValueC& oValue, const auto& fnWrite) {
            if (oValue.m_bValid)
                fnWrite(oValue.m_dValue);
        };
        fnIf(poStake->GetDefinedOffset(), [&](double d) { oRecord.SetDesignOffset(d); });
        fnIf(poStake->GetDefinedDistAlong(), [&](double d) { oRecord.SetDesignDistStart(d); });
        fnIf(poStake->GetDefinedDistToEnd(), [&](double d) { oRecord.SetDesignDistEnd(d); });
        fnIf(poStake->GetDesignHtOffset(), [&](double d) { oRecord.SetDesignHtOffset(d); });
        if (const double dDesign = oModel.GetDefinedChainage(); std::isfinite(dDesign))
            oRecord.SetChainage(dDesign, true);
        // A point without a chainage is stored without one, not at 0.
        if (const double dStaked = oModel.GetChainage(); std::isfinite(dStaked))
            oRecord.SetChainage(dStaked, false);
        fnIf(poStake->GetLineOffset(), [&](double d) {
            oRecord.SetStakedOffset(d);
            if (bSlope)
                oRecord.SetMeasuredHDHing(d - oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
        });
        fnIf(poStake->GetStakedDistStart(), [&](double d) { oRecord.SetStakedDistStart(d); });
        fnIf(poStake->GetStakedDistEnd(), [&](double d) { oRecord.SetStakedDistEnd(d); });
        fnIf(poStake->GetDeltaHeight(), [&](double d) {
            oRecord.SetSAODeltaHt(d);
            oRecord.SetStakedHtOffset(-d);
            if (bSlope)
                fnIf(oModel.GetItemValue(M::MI_MEAS_HT_DIFF_TO_HINGE),
                     [&](double dh) { oRecord.SetMeasHtDiffHing(dh); });
        });
        if (bSlope) {
            fnIf(oModel.GetMeasSlopeAngle(), [&](double d) { oRecord.SetMeasuredSlope(d); });
            oRecord.SetDesignSlope(oModel.GetSlopeAngle());
            oRecord.SetDesignHingeH(oModel.GetItem(M::MI_SLOPE_HINGE_HZ_OFFSET).GetOr(0.0));
            oRecord.SetDesignHingeV(oModel.GetItem(M::MI_SLOPE_HINGE_VT_OFFSET).GetOr(0.0));
            fnIf(oModel.GetSlopeDistHinge(), [&](double d) { oRecord.SetMeasuredSDHing(d); });
            // The height difference to the slope as shown.
            fnIf(oModel.GetItemValue(M::MI_SLOPE_HEIGHT_DIFF), [&](double d) {
                oRecord.SetDeltaHtSlope(d);
                oRecord.SetSlopeCutFill(d);
            });
        }
        fnIf(poStake->GetDeltaHtStart(), [&](double d) { oRecord.SetDeltaHtStart(d); });
        oRecord.SetEast(oModel.GetItem(M::MI_DESIGN_EASTING).GetOr(0.0), true);
        oRecord.SetNorth(oModel.GetItem(M::MI_DESIGN_NORTHING).GetOr(0.0), true);
        fnIf(poStake->GetDefinedHeight(), [&](double d) { oRecord.SetSAORefOrthoHt(d); });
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

StringC RefStakeoutControllerC::GetGridPointId() const
{
    const StakeoutModelC* poStake = GetStakeoutModel();
    if (m_oLastTarget.IsEmpty() || !VERIFY(poStake != nullptr))
        return "---.-- ---.--";
    return UTL::Format("%+03.2f %+03.2f",
                       poStake->GetGridAlongBegin() + m_nGridPoint * poStake->GetGridIncrementAlong(),
                       poStake->GetGridIncrementAcross() * m_nGridLine);
}

void RefStakeoutControllerC::BeginTargets()
{
    if (m_poRefLineModel->GetTask() == TSK_GRIDSTAKE_LINE)
        StartGrid();
}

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

StringC RefStakeoutControllerC::GetTargetPointId() const
{
    if (m_poRefLineModel->GetTask() != TSK_GRIDSTAKE_LINE || m_poRefLineModel->GetGridPointIdMode() != 0)
        return {};
    return GetGridPointId();
}

void RefStakeoutControllerC::ResetTarget()
{
    ClassifyDefinedPoint();
    ComputeDesignPoint();
    for (const int nItem :
         {RefLineModelC::MI_DELTA_DIST_ALONG_LINE, RefLineModelC::MI_DELTA_CHAINAGE, RefLineModelC::MI_DELTA_OFFSET,
          RefLineModelC::MI_DELTA_HEIGHT, RefLineModelC::MI_CUT_FILL, RefLineModelC::MI_DESIGN_DISTANCE})
        GetRefLineModel()->SetItemEmpty(nItem);
}

} // namespace REF
