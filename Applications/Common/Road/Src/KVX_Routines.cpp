#include "KVX_Routines.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Texts.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Texts.hpp"

namespace KVX {
namespace {

using SettingsT = RoadConfigModelC;

constexpr int MSG_CHAINAGE_RANGE = 6603;
constexpr int MSG_REFERENCE_SHIFT = 6626;
constexpr double WIDEST_CORRIDOR = 10000.0;

double GetSelectedChainageBegin()
{
    return ActiveWizard().GetChainageBegin(ActiveWizard().GetSelectedLayerIndex());
}

bool IsUsable(const KSN::SectionNodeC* poNode, bool bWithHeight, KSN::ExtStatusE eAlsoInPlan,
              KSN::ExtStatusE eAlsoInHeight)
{
    const auto IsOnLine = [&](KSN::AlignmentE eAlignment, KSN::ExtStatusE eAlso) {
        return poNode->GetExtStatus(eAlignment) == KSN::EXT_None || poNode->GetExtStatus(eAlignment) == eAlso;
    };
    return poNode && poNode->GetOffset().IsValid() && IsOnLine(KSN::ALN_Horizontal, eAlsoInPlan) &&
           (!bWithHeight || (poNode->GetHeight().IsValid() && IsOnLine(KSN::ALN_Vertical, eAlsoInHeight)));
}

void ShowReferenceLinesMissing(const ElementIdentityC& oFirst, const ElementIdentityC& oSecond)
{
    const RoadLayerPtrC spLayer = ActiveLayer();
    if (!spLayer)
        return;
    const auto GetName = [&](const ElementIdentityC& oLine) {
        return spLayer->GetStringline(oLine) ? spLayer->GetStringline(oLine)->GetName() : StringC();
    };
    GUI::ShowError(UTL::Format(M_KVX_REFERENCE_SHIFT_LINES_TOK, GetName(oFirst), GetName(oSecond)),
                   MSG_REFERENCE_SHIFT);
}

} // namespace

double GetScaleFactor()
{
    if (!IsRoadConfigActive() || !ActiveSettings().GetItemBool(SettingsT::MI_bApplyScaleFactor))
        return 1.0;
    return ActiveSettings().GetItem(SettingsT::MI_dScaleFactor).GetOr(1.0);
}

ValueC ApplyScaleFactor(const ValueC& oStored)
{
    return oStored * GetScaleFactor();
}

ValueC RemoveScaleFactor(const ValueC& oShown)
{
    return oShown / GetScaleFactor();
}

ValueC ApplyScaleFactorAbout(const ValueC& oStored, const ValueC& oReference)
{
    const double dFactor = GetScaleFactor();
    return oReference.IsValid() && dFactor != 1.0 ? (oStored - oReference) * dFactor + oReference : oStored;
}

ValueC RemoveScaleFactorAbout(const ValueC& oShown, const ValueC& oReference)
{
    const double dFactor = GetScaleFactor();
    return oReference.IsValid() && dFactor != 1.0 ? (oShown - oReference) / dFactor + oReference : oShown;
}

double ToShownChainage(const ValueC& oStored)
{
    return ApplyScaleFactorAbout(oStored, GetSelectedChainageBegin()).GetDbl();
}

ChainageC FromShownChainage(double dShown)
{
    return ChainageC(RemoveScaleFactorAbout(dShown, GetSelectedChainageBegin()));
}

StringC FormatRoadChainage(const ChainageC& oStored)
{
    return UTL::FormatChainage(ToShownChainage(oStored.GetValue()));
}

double GetWorkingCorridor()
{
    return RemoveScaleFactor(ActiveSettings().GetItemDouble(SettingsT::MI_dWorkingCorridor)).GetOr(WIDEST_CORRIDOR);
}

AutoPositInfoC GetAutoPositInfo()
{
    const SettingsT& oSettings = ActiveSettings();
    return {oSettings.GetItemInt(SettingsT::MI_nAutoPositionType),
            oSettings.GetItem(SettingsT::MI_dAutoPositLimit).GetOr(0.005),
            oSettings.GetItem(SettingsT::MI_dAutoPositHgtLimit).GetOr(0.002),
            RemoveScaleFactor(oSettings.GetItemDouble(SettingsT::MI_dAutoPositChainLimit)).GetOr(0.005),
            RemoveScaleFactor(oSettings.GetItemDouble(SettingsT::MI_dAutoPositOffsetLimit)).GetOr(0.005),
            oSettings.GetItemInt(SettingsT::MI_nAutoPositLayerOn),
            oSettings.GetItemInt(SettingsT::MI_nAutoPositIterationsMax)};
}

GMP::StatusE GetDirectionAndDistance(double dEast1, double dNorth1, double dEast2, double dNorth2, double& dBearing,
                                     double& dDistance)
{
    dBearing = UNDEFINED;
    dDistance = UNDEFINED;
    const GMP::Point3DC oFrom(dEast1, dNorth1);
    const GMP::Point3DC oTo(dEast2, dNorth2);
    if (!oFrom.HasPlanPosition() || !oTo.HasPlanPosition())
        return GMP::GMP_InvalidArgument;
    const KSN::InverseC oInverse = KSN::ComputeInverse(oFrom, oTo);
    dDistance = oInverse.oDistance.GetDbl();
    if (oInverse.oDirection.IsValid())
        dBearing = MAT::ConvertAngle(oInverse.oDirection.GetDbl());
    return GMP::GMP_OK;
}

void ComputePlaneBearing(double dX1, double dY1, double dX2, double dY2, double& dBearing)
{
    double dDistance = UNDEFINED;
    GetDirectionAndDistance(dX1, dY1, dX2, dY2, dBearing, dDistance);
}

ValueC ReduceToAcuteAngle(const ValueC& oAngle)
{
    return oAngle > MAT::HALF_PI ? MAT::PI - oAngle : oAngle;
}

double RoundToIncrement(double dValue, double dOrigin, double dIncrement)
{
    constexpr double ON_GRID = 1e-6;
    const double dSteps = (dValue - dOrigin) / dIncrement + ON_GRID / std::abs(dIncrement);
    return dOrigin + (std::floor(dSteps) + 1.0) * dIncrement;
}

ValueC ApplySlopeSignConvention(const ValueC& oSlope, const ValueC& oOffset, bool bAngleForm)
{
    const int nSigns = ActiveSettings().GetItemInt(SettingsT::MI_nSlopeSignsType);
    if (nSigns == SLOPESI_Mathematical)
        return oSlope;
    if (!oOffset.IsValid() || (nSigns != SLOPESI_RelTo && nSigns != SLOPESI_RelFrom))
        return {};
    // A point on the centreline counts as on its right, as it does for a crown's side.
    if (nSigns == SLOPESI_RelTo ? oOffset < 0.0 : oOffset >= 0.0)
        return oSlope;
    return bAngleForm ? MAT::PI - oSlope : -oSlope;
}

bool IsNodeUsable(const KSN::SectionNodeC* poNode, bool bWithHeight)
{
    return IsUsable(poNode, bWithHeight, KSN::EXT_None, KSN::EXT_None);
}

bool IsNodeUsable(const KSN::SectionNodeC* poNode, const RoadStringlineC& oLine, bool bWithHeight)
{
    return IsUsable(poNode, bWithHeight, oLine.GetAcceptedExtStatus(KSN::ALN_Horizontal),
                    oLine.GetAcceptedExtStatus(KSN::ALN_Vertical));
}

KSN::ProjectionPtrC ReduceToBestProjectionResult(const KSN::ProjectionCollectionC& aspResults,
                                                 const ValueC& oNearDistance)
{
    const auto Rank = [&](const KSN::ProjectionPtrC& spResult) {
        if (oNearDistance.IsValid())
            return std::pair(0, (spResult->GetDistance2D() - oNearDistance).Abs().GetOr(HUGE_VAL));
        const KSN::ExtStatusE eStatus = spResult->GetExtStatus(KSN::ALN_Horizontal);
        const int nClass = eStatus == KSN::EXT_Invalid ? 2 : IsOnExtension(eStatus) ? 1 : 0;
        return std::pair(nClass, spResult->GetOffset(KSN::ALN_Horizontal).Abs().GetOr(HUGE_VAL));
    };
    return aspResults.empty() ? nullptr : *std::ranges::min_element(aspResults, {}, Rank);
}

KSN::ProjectionCollectionC GetProjectResultCollection(const IntersectionsT& aspCrossings)
{
    return {aspCrossings.begin(), aspCrossings.end()};
}

StringC GetSegmentTypeText(int nElementType)
{
    static constexpr UTL::TextC TEXTS[] = {
        UTL::V_MISSING_VALUE,
        V_KVX_STRAIGHT_TOK,
        V_KVX_ARC_TOK,
        V_KVX_CLOTHOID_IN_TOK,
        V_KVX_CLOTHOID_OUT_TOK,
        V_KVX_PARTIAL_CLOTHOID_IN_TOK,
        V_KVX_PARTIAL_CLOTHOID_OUT_TOK,
        V_KVX_CUBIC_IN_TOK,
        V_KVX_CUBIC_OUT_TOK,
        V_KVX_PARTIAL_CUBIC_IN_TOK,
        V_KVX_PARTIAL_CUBIC_OUT_TOK,
        V_KVX_MULTIPOINT_TOK,
        V_KVX_PARABOLA_TOK,
        V_KVX_BLOSS_IN_TOK,
        V_KVX_BLOSS_OUT_TOK,
        V_KVX_PARTIAL_BLOSS_IN_TOK,
        V_KVX_PARTIAL_BLOSS_OUT_TOK,
    };
    if (nElementType >= 0 && nElementType < std::ssize(TEXTS))
        return TEXTS[nElementType];
    return nElementType == KSN::ET_Complex ? V_KVX_UNKNOWN_ELEMENT_TOK : UTL::V_MISSING_VALUE;
}

bool IsIndividualMethodActive()
{
    return IsIndividualMethod(ActiveMethodId());
}

bool IsDataJobLineMethodActive()
{
    return JobSelectionInfoC::Instance()->GetDataJobDataBase() && IsSingleLineMethod(ActiveMethodId());
}

bool IsStreaming()
{
    return ActiveRoadModel() && ActiveRoadModel()->IsFullUpdate();
}

void ShowChainageRange()
{
    const RoadStringlinePtrC spCentreline = ActiveCentreline();
    const auto oInfo = (spCentreline ? spCentreline->GetChainageInfo() : std::nullopt).value_or(KSN::ChainageInfoC());
    GUI::ShowError(
        UTL::Format(M_KVX_CHAINAGE_RANGE_TOK, FormatRoadChainage(oInfo.oBegin), FormatRoadChainage(oInfo.oEnd)),
        MSG_CHAINAGE_RANGE);
}

bool ComputeReferenceShiftLine()
{
    SetoutModelC* poModel = ActiveSetoutModel();
    if (!poModel)
        return false;
    poModel->SetItemsEmpty({MVI_RefShfHosNod1, MVI_RefShfHgtNod1, MVI_RefShfHosNod2, MVI_RefShfHgtNod2});

    const CrossSectionPtrC spSection = poModel->GetCurrentCrossSection();
    const ElementIdentityC oFirstLine(poModel->GetLong(MVI_RefShfNod1), SD_RoadJob);
    const ElementIdentityC oSecondLine(poModel->GetLong(MVI_RefShfNod2), SD_RoadJob);
    if (!spSection || !oFirstLine.IsValid() || !oSecondLine.IsValid())
        return false;
    const CrossSectionNodePtrC spFirst = spSection->FindNode(oFirstLine);
    const CrossSectionNodePtrC spSecond = spSection->FindNode(oSecondLine);
    if (!IsNodeUsable(spFirst.get(), true) || !IsNodeUsable(spSecond.get(), true)) {
        ShowReferenceLinesMissing(oFirstLine, oSecondLine);
        return false;
    }

    // A perpendicular shift goes to the left of the way from the first node to the second: upwards.
    const bool bPlumb = poModel->GetLong(MVI_RefShfTyp) == REFSHIFT_Plumb;
    const double dEdgeDirection = bPlumb ? 0.0 : spFirst->GetPoint().GetDirectionTo(spSecond->GetPoint());
    const ValueC oAcross = -poModel->GetDouble(MVI_DefRefShf) * std::sin(dEdgeDirection);
    const ValueC oUp = poModel->GetDouble(MVI_DefRefShf) * std::cos(dEdgeDirection);
    poModel->SetDouble(MVI_RefShfHosNod1, spFirst->GetOffset() + oAcross);
    poModel->SetDouble(MVI_RefShfHgtNod1, spFirst->GetHeight() + oUp);
    poModel->SetDouble(MVI_RefShfHosNod2, spSecond->GetOffset() + oAcross);
    poModel->SetDouble(MVI_RefShfHgtNod2, spSecond->GetHeight() + oUp);
    return true;
}

} // namespace KVX
