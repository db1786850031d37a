#include "REF_Stepper.hpp"

#include "GMP_CircularArc.hpp"
#include "GMP_Parabola2.hpp"
#include "MAT_Angle.hpp"
#include "REF_Computations.hpp"
#include "REF_ConfigModel.hpp"
#include "REF_Utilities.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace REF {
namespace {

constexpr double ANGLE_TOLERANCE = 0.01 / 2000;
constexpr double NO_RADIUS = 1000000.0;
enum KindE { KIND_None = 0, KIND_Straight = 8, KIND_Arc = 9 };

KSN::StringlinePtrC LoadStepLine(const RefLineModelC& oModel)
{
    if (!VERIFY(oModel.GetDataJob().IsOpen()))
        return {};
    const auto ulLineId = static_cast<std::uint32_t>(oModel.GetItem(RefLineModelC::MI_LINE_INDEX).GetOr(0));
    if (!VERIFY(ulLineId != 0))
        return {};
    KSN::StringlinePtrC spLine = ReflineLoaderC().LoadStringline(oModel.GetDataJob(), ulLineId);
    if (spLine)
        spLine->SetExtensionsUsed(true);
    return spLine;
}

int GetKind(const GMP::SegmentC& oSegment, int eKindBefore)
{
    switch (oSegment.GetGeometryType()) {
    case 2:
    case GMP::GeometryBaseC::GT_LineSegment:
    case 13: return KIND_Straight;
    case GMP::GeometryBaseC::GT_CircularArcSegment: return KIND_Arc;
    default: return eKindBefore;
    }
}

/// The element types at a station of the whole line, in its own direction.
void GetTypesAtStation(const KSN::StringlinePtrC& spLine, double dStation, bool bWithProfileKinds,
                       std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius)
{
    ulType = DPT_NO_TYPE;
    ulVType = DPT_NO_TYPE;
    const KSN::ProjectionPtrC spResult = spLine->Evaluate(dStation);
    if (!spResult)
        return;
    switch (spResult->GetElementType(KSN::ALN_Horizontal)) {
    case KSN::ET_Straight: ulType = DPT_ON_STRAIGHT; break;
    case KSN::ET_Arc:
        ulType = DPT_ON_ARC;
        dRadius = spResult->GetRadius(KSN::ALN_Horizontal).GetOr(NO_RADIUS);
        break;
    default: break;
    }
    switch (spResult->GetElementType(KSN::ALN_Vertical)) {
    case KSN::ET_Straight: ulVType = DPT_ON_STRAIGHT; break;
    case KSN::ET_Arc: ulVType = DPT_ON_ARC; break;
    case KSN::ET_Parabola:
        if (bWithProfileKinds)
            ulVType = DPT_ON_PARABOLA;
        break;
    default: break;
    }
}

void GetElementTypesOn(const RefLineModelC& oModel, const KSN::StringlinePtrC& spLine, double dDistAlong,
                       std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius)
{
    dRadius = NO_RADIUS;
    if (!VERIFY(spLine))
        return;
    const bool bReversed = oModel.IsLineReversed();
    const double dLength = oModel.GetItem(RefLineModelC::MI_LINE_LENGTH).GetOr(0.0);
    if (IsSegmentTask(oModel.GetTask())) {
        // The surveyor's distance, mirrored once onto the stored line.
        double dStation = oModel.GetItem(RefLineModelC::MI_SEGMENT_START_DIST).GetOr(0.0) + dDistAlong;
        if (bReversed)
            dStation = dLength - dStation;
        ulType = DPT_NO_TYPE;
        ulVType = DPT_NO_TYPE;
        if (dDistAlong >= 0.0 && dDistAlong <= oModel.GetItem(RefLineModelC::MI_SEGMENT_LENGTH).GetOr(0.0))
            GetTypesAtStation(spLine, dStation, false, ulType, ulVType, dRadius);
        return;
    }
    GetTypesAtStation(spLine, bReversed ? dLength - dDistAlong : dDistAlong, true, ulType, ulVType, dRadius);
}

/// Forward 1 to 4, backward 4 to 1; false past the last.
bool NextCornerState(int& nState, bool bBackward)
{
    if (nState < 0 || nState > 4)
        return false;
    if (!bBackward) {
        if (nState == 4)
            return false;
        ++nState;
        return true;
    }
    if (nState == 1)
        return false;
    nState = nState == 0 ? 4 : nState - 1;
    return true;
}

/// Whether the line turns towards the side of the offset, where the two normals' places would cross.
bool IsTurningToOffset(double dDirectionIn, double dDirectionOut, double dOffset)
{
    const double dDelta = MAT::AngleDifference(dDirectionOut, dDirectionIn);
    if (std::abs(dDelta) < ANGLE_TOLERANCE)
        return false;
    return (dOffset > 0) == (dDelta < 0);
}

/// The places round a corner at an offset, in the directions of the line's geometry, where the right-hand normal is
/// the direction minus π/2.
GMP::Point3DC ComputeCornerPoint(const GMP::Point3DC& oVertex, double dOffset, int nState, double dIn, double dOut,
                                 bool bReversed)
{
    const double dNormalIn = bReversed ? dOut + MAT::HALF_PI : dIn - MAT::HALF_PI;
    const double dNormalOut = bReversed ? dIn + MAT::HALF_PI : dOut - MAT::HALF_PI;
    const double dHalf = MAT::AngleDifference(dNormalOut, dNormalIn) / 2;
    const double dMean = dNormalIn + dHalf;
    const auto fnPolar = [&](double dDirection, double dDistance) {
        return GMP::Point3DC(oVertex.GetX() + dDistance * std::cos(dDirection),
                             oVertex.GetY() + dDistance * std::sin(dDirection), oVertex.GetZ());
    };
    switch (nState) {
    case 1: return fnPolar(dNormalIn, dOffset);
    case 2: return std::cos(dHalf) == 0.0 ? GMP::Point3DC() : fnPolar(dMean, dOffset / std::cos(dHalf));
    case 3: return fnPolar(dMean, dOffset);
    case 4: return fnPolar(dNormalOut, dOffset);
    default: return {};
    }
}

/// The distance of a profile element's high or low point from its start; false where it has none inside.
bool FindVerticalExtremum(const GMP::SegmentC& oElement, double& dX, bool& bHigh)
{
    const double dStart = oElement.GetFromPoint().GetX();
    const double dEnd = oElement.GetToPoint().GetX();
    if (const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oElement)) {
        const double dCentre = poArc->GetCentre().GetX();
        if (!IsBetween(dCentre, dStart, dEnd) || IsEqual(dCentre, dStart) || IsEqual(dCentre, dEnd))
            return false;
        dX = dCentre - dStart;
        bHigh = poArc->IsClockwise();
        return true;
    }
    if (const auto* poParabola = dynamic_cast<const GMP::Parabola2C*>(&oElement)) {
        // The arctangents of the grades, as the points have always been found.
        const double dA = std::atan(poParabola->GetStartGrade());
        const double dB = std::atan(poParabola->GetEndGrade());
        if ((dA > 0) == (dB > 0))
            return false;
        dX = -dA * (dEnd - dStart) / (dB - dA);
        bHigh = dA > dB;
        return true;
    }
    return false;
}

} // namespace

bool IsBetween(double dX, double dA, double dB)
{
    if (IsEqual(dA, dB))
        return IsEqual(dX, dA);
    return dX >= std::min(dA, dB) - 1e-10 && dX <= std::max(dA, dB) + 1e-10;
}

void StepForward(RefLineModelC& oModel)
{
    StepDesignPoint(oModel, true);
}

void StepBackward(RefLineModelC& oModel)
{
    StepDesignPoint(oModel, false);
}

void GetElementTypesAt(const RefLineModelC& oModel, double dDistAlong, std::uint32_t& ulType, std::uint32_t& ulVType,
                       double& dRadius)
{
    dRadius = NO_RADIUS;
    const KSN::StringlinePtrC spLine = LoadStepLine(oModel);
    if (spLine)
        GetElementTypesOn(oModel, spLine, dDistAlong, ulType, ulVType, dRadius);
}

void StepDesignPoint(RefLineModelC& oModel, bool bForward)
{
    using M = RefLineModelC;
    const GMP::Point3DC oCurrentDesign = oModel.GetDesignPoint();
    oModel.ClearDesignPoint();
    const int nSavedState = std::exchange(oModel.m_nStepperState, 0);
    if (!VERIFY(oModel.GetItemBool(M::MI_USE_INCREMENTS)))
        return;
    const bool bReversed = oModel.IsLineReversed();
    double dCurrent = oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0);
    const GUI::ItemValueC oBase = oModel.GetItem(M::MI_BASE_DIST_ALONG_LINE);
    VERIFY(!oBase.IsEmpty());
    double dBase = oBase.GetOr(0.0);
    const GUI::ItemValueC oLength = oModel.GetItem(M::MI_LINE_LENGTH);
    if (!VERIFY(!oLength.IsEmpty()))
        return;
    const double dLength = oLength.GetOr(0.0);
    // All distances below run in the line's own direction.
    if (bReversed) {
        dCurrent = dLength - dCurrent;
        dBase = dLength - dBase;
    }
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(oModel.GetConfigModel());
    const ConfigModelC::DesignPointsC oFlags =
        poConfig != nullptr ? poConfig->GetDesignPoints() : ConfigModelC::DesignPointsC{};
    double dIncrement = oModel.GetItem(M::MI_INCREMENT_VALUE).GetOr(0.0);
    if (!VERIFY(dIncrement > 0.0) || !std::isfinite(dIncrement))
        return;
    double dCurveIncrement = dIncrement;
    double dRadiusLimit = 0.0;
    bool bDifferent = false;
    if (oModel.GetItemBool(M::MI_USE_DIFFERENT_INCREMENTS)) {
        dRadiusLimit = oModel.GetItem(M::MI_RADIUS_LIMIT).GetOr(0.0);
        VERIFY(dRadiusLimit > 0.0);
        dCurveIncrement = oModel.GetItem(M::MI_CURVE_INCREMENT_VALUE).GetOr(0.0);
        // Without a curve increment above 0 the finer grid would never end.
        bDifferent = VERIFY(dCurveIncrement > 0.0) && dCurveIncrement <= dIncrement && dRadiusLimit > 0.0;
    }
    if (bForward == bReversed) {
        dIncrement = -dIncrement;
        dCurveIncrement = -dCurveIncrement;
    }
    const KSN::StringlinePtrC spLine = LoadStepLine(oModel);
    const auto fnTypesAt = [&](double dPlace, std::uint32_t& ulType, std::uint32_t& ulVType, double& dRadius) {
        dRadius = NO_RADIUS;
        if (spLine)
            GetElementTypesOn(oModel, spLine, bReversed ? dLength - dPlace : dPlace, ulType, ulVType, dRadius);
    };

    double dGrid = dBase + dIncrement;
    // So far out that the increment no longer moves the place, no step can end: there is none to take.
    if (dGrid == dBase || (bDifferent && dBase + dCurveIncrement == dBase))
        return;
    if (!IsBetween(dCurrent, dBase, dGrid))
        dGrid = dBase;
    const auto fnBeyond = [&](double dPlace, double dBest) {
        return IsBetween(dPlace, dCurrent, dBest) && !IsEqual(dPlace, dCurrent);
    };
    if (bDifferent) {
        const double dEnd = dGrid;
        for (double dPlace = dBase; IsBetween(dPlace, dBase, dEnd); dPlace += dCurveIncrement) {
            if (!fnBeyond(dPlace, dGrid))
                continue;
            std::uint32_t ulType = DPT_REGULAR;
            std::uint32_t ulVType = DPT_REGULAR;
            double dRadius = NO_RADIUS;
            fnTypesAt(dPlace, ulType, ulVType, dRadius);
            if (ulType == DPT_ON_ARC && std::abs(dRadius) < dRadiusLimit) {
                dGrid = dPlace;
                break;
            }
        }
    }
    double dBest = dGrid;
    std::uint32_t ulType = DPT_REGULAR;
    std::uint32_t ulVType = DPT_REGULAR;
    if (fnBeyond(0.0, dBest)) {
        dBest = 0.0;
        ulType = bReversed ? DPT_LINE_END : DPT_LINE_START;
    }
    double dOffset = oModel.GetItem(M::MI_DEFINED_OFFSET).GetOr(0.0);
    if (oModel.GetItemBool(M::MI_APPLY_SHIFTS))
        dOffset += oModel.GetItem(M::MI_LEFTRIGHT_SHIFT).GetOr(0.0);
    const bool bOffset = !IsZero(dOffset);
    const bool bSegmentTask = IsSegmentTask(oModel.GetTask());

    if ((oFlags.bHorizPoints || oFlags.bCurveMidPoints) && !bSegmentTask) {
        if (!VERIFY(spLine))
            return;
        double dStart = 0.0;
        bool bFirst = true;
        double dDirectionBefore = 0.0;
        int eKindBefore = KIND_None;
        const double dOffsetSeen = bReversed ? -dOffset : dOffset;
        for (const KSN::ElementC& oElement : spLine->GetElements(KSN::ALN_Horizontal)) {
            if (oElement.eStatus != KSN::EXT_None || !oElement.spSegment)
                continue;
            const GMP::SegmentC& oSegment = *oElement.spSegment;
            const int eKind = GetKind(oSegment, eKindBefore);
            const double dDirection = oSegment.GetStartDirection();
            if (oFlags.bHorizPoints && !bFirst && IsBetween(dStart, dCurrent, dBest) && !IsEqual(dStart, dBest)) {
                const GMP::Point3DC& oVertex = oSegment.GetFromPoint();
                const int nFirstState = bForward ? 1 : 4;
                const bool bTurning = IsTurningToOffset(dDirectionBefore, dDirection, dOffsetSeen);
                bool bAtCurrent = IsEqual(dStart, dCurrent);
                int nSaved = nSavedState;
                if (!bAtCurrent && bOffset && bTurning) {
                    bAtCurrent = true;
                    nSaved = nFirstState;
                }
                int nAccepted = -1;
                GMP::Point3DC oCorner;
                if (!bAtCurrent) {
                    nAccepted = bOffset ? nFirstState : 0;
                } else if (bOffset) {
                    int nState = nSaved;
                    while (NextCornerState(nState, !bForward)) {
                        const GMP::Point3DC oPlace =
                            ComputeCornerPoint(oVertex, dOffset, nState, dDirectionBefore, dDirection, bReversed);
                        const bool bSame = !oCurrentDesign.IsEmpty() && !oPlace.IsEmpty() &&
                                           std::hypot(oPlace.GetX() - oCurrentDesign.GetX(),
                                                      oPlace.GetY() - oCurrentDesign.GetY()) < 0.01;
                        if (bSame || (nState == 2 && !oFlags.bOffsetBisectedPoints) ||
                            (nState == 3 && !oFlags.bOffsetAverageDirection) ||
                            ((nState == 1 || nState == 4) && bTurning))
                            continue;
                        nAccepted = nState;
                        oCorner = oPlace;
                        break;
                    }
                }
                if (nAccepted > 0) {
                    if (oCorner.IsEmpty())
                        oCorner =
                            ComputeCornerPoint(oVertex, dOffset, nAccepted, dDirectionBefore, dDirection, bReversed);
                    static constexpr std::uint32_t CORNER_TYPES[] = {0, DPT_CORNER_IN, DPT_CORNER_BISECTED,
                                                                     DPT_CORNER_AVERAGE, DPT_CORNER_OUT};
                    ulType = CORNER_TYPES[nAccepted];
                    oModel.m_nStepperState = nAccepted;
                    const bool bTangent =
                        std::abs(MAT::AngleDifference(dDirection, dDirectionBefore)) < ANGLE_TOLERANCE;
                    if (bTangent && (ulType == DPT_CORNER_IN || ulType == DPT_CORNER_OUT)) {
                        if (eKind == KIND_Arc)
                            ulType = !bReversed || eKindBefore == KIND_Arc ? DPT_CURVE_START : DPT_CURVE_END;
                        else if (eKindBefore == KIND_Arc)
                            ulType = bReversed ? DPT_CURVE_START : DPT_CURVE_END;
                    }
                    oModel.SetDesignPoint(oCorner);
                    dBest = dStart;
                } else if (nAccepted == 0) {
                    if (eKind == KIND_Arc)
                        ulType = bReversed && eKindBefore == KIND_Straight ? DPT_CURVE_END : DPT_CURVE_START;
                    else if (eKindBefore == KIND_Straight)
                        ulType = DPT_STRAIGHTS;
                    else
                        ulType = bReversed ? DPT_CURVE_START : DPT_CURVE_END;
                    oModel.ClearDesignPoint();
                    dBest = dStart;
                }
            }
            const double dElementLength = oSegment.GetLength();
            if (eKind == KIND_Arc) {
                const double dMiddle = dStart + dElementLength / 2;
                if (oFlags.bCurveMidPoints && fnBeyond(dMiddle, dBest)) {
                    dBest = dMiddle;
                    ulType = DPT_ARC_MIDDLE;
                    oModel.ClearDesignPoint();
                }
                // The centre is staked from just short of the middle.
                const double dCentrePlace = dMiddle - 0.001;
                const auto* poArc = dynamic_cast<const GMP::CircularArcC*>(&oSegment);
                if (oFlags.bCurveRadiusPoints && poArc != nullptr && fnBeyond(dCentrePlace, dBest)) {
                    dBest = dCentrePlace;
                    ulType = DPT_ARC_CENTRE;
                    oModel.SetDesignPoint(poArc->GetCentre());
                }
            }
            dStart += dElementLength;
            dDirectionBefore = oSegment.GetEndDirection();
            eKindBefore = eKind;
            bFirst = false;
        }
    }
    if (fnBeyond(dLength, dBest)) {
        dBest = dLength;
        ulType = bReversed ? DPT_LINE_START : DPT_LINE_END;
        oModel.ClearDesignPoint();
    }
    if (oFlags.bVertPoints && !bSegmentTask) {
        if (!VERIFY(spLine))
            return;
        double dStart = 0.0;
        for (const KSN::ElementC& oElement : spLine->GetElements(KSN::ALN_Vertical)) {
            if (oElement.eStatus != KSN::EXT_None || !oElement.spSegment)
                continue;
            const GMP::SegmentC& oSegment = *oElement.spSegment;
            const double dElementLength = std::abs(oSegment.GetToPoint().GetX() - oSegment.GetFromPoint().GetX());
            const bool bSkip = ulType != DPT_REGULAR && IsEqual(dStart, dBest);
            const auto fnCandidate = [&](double dPlace, std::uint32_t ulValue) {
                if (bSkip || !fnBeyond(dPlace, dBest))
                    return;
                dBest = dPlace;
                ulType = DPT_REGULAR;
                ulVType = ulValue;
                oModel.ClearDesignPoint();
            };
            const int eType = oSegment.GetGeometryType();
            if (eType == 2 || eType == GMP::GeometryBaseC::GT_LineSegment || eType == 13) {
                fnCandidate(dStart, DPT_STRAIGHTS);
            } else if (eType == GMP::GeometryBaseC::GT_CircularArcSegment ||
                       eType == GMP::GeometryBaseC::GT_Parabola2Segment) {
                fnCandidate(dStart, DPT_CURVE_START);
                fnCandidate(dStart + dElementLength, DPT_CURVE_END);
                double dX = 0.0;
                bool bHigh = false;
                if (FindVerticalExtremum(oSegment, dX, bHigh))
                    fnCandidate(dStart + dX, bHigh ? DPT_HIGH : DPT_LOW);
            }
            dStart += dElementLength;
        }
    }
    if (ulType == DPT_REGULAR || ulVType == DPT_REGULAR) {
        std::uint32_t ulFoundType = DPT_REGULAR;
        std::uint32_t ulFoundVType = DPT_REGULAR;
        double dRadius = NO_RADIUS;
        fnTypesAt(dBest, ulFoundType, ulFoundVType, dRadius);
        if (ulType == DPT_REGULAR)
            ulType = ulFoundType;
        if (ulVType == DPT_REGULAR)
            ulVType = ulFoundVType;
    }
    if (bReversed) {
        dBest = dLength - dBest;
        dGrid = dLength - dGrid;
    }
    oModel.SetDefinedDistAlong(dBest);
    oModel.SetDefinedChainage(DistAlongToChainage(oModel, dBest));
    if (IsEqual(dBest, dGrid))
        VERIFY(oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dGrid));
    VERIFY(oModel.SetItemVal(M::MI_DESIGN_PT_TYPE, ulType));
    VERIFY(oModel.SetItemVal(M::MI_DESIGN_PT_VTYPE, ulVType));
}

} // namespace REF
