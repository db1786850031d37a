/*
 * Compares the differences between the measured and the design position with the configured limits
 * and asks the surveyor when one is exceeded. CheckTolerance turns each exceeded limit into a line
 * of text, using CheckLimit for the comparison, and picks the texts that the configured check type
 * calls for. CheckQuality joins those lines into one warning and returns the answer.
 */
#include "CTT_Compare.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int MSG_LIMITS_EXCEEDED = 6617;

StringC DescribeExcess(const UTL::TextC& oDifferenceLabel, const ValueC& oDifference, double dLimit)
{
    return UTL::Format(M_KVX_CHK_EXCESS, oDifferenceLabel, UTL::FormatDistance(oDifference.GetDbl()),
                       UTL::FormatDistance(dLimit));
}

} // namespace

// An empty value or an undefined limit counts as within. Lower and upper limits are compared with
// their sign, so 0.05 below design has to be stored as -0.05; the default mode ignores signs, so
// -0.03 exceeds 0.02.
bool SetoutModelC::CheckLimit(double dLimit, const ValueC& oValue, LimitModeT eMode)
{
    if (!oValue.IsValid() || IsUndefined(dLimit))
        return true;
    // A difference that equals its limit on paper stays within it, whatever the rounding of the coordinates.
    switch (eMode) {
    case LIMIT_Lower: return CTT::IsGreaterEqual(oValue.GetDbl(), dLimit);
    case LIMIT_Upper: return CTT::IsLessEqual(oValue.GetDbl(), dLimit);
    default: return CTT::IsLessEqual(std::abs(oValue.GetDbl()), std::abs(dLimit));
    }
}

// False means only that the check type is unknown. Whether a limit is exceeded shows in aTexts,
// where an empty text means within; with the check switched off, aTexts is left as it came.
bool SetoutModelC::CheckTolerance(ToleranceTextsT& aTexts) const
{
    using SettingsT = RoadConfigModelC;
    const SettingsT& oSettings = ActiveSettings();
    if (!oSettings.GetItemBool(SettingsT::MI_bQualityCheck))
        return true;

    // A terrain check has no chainage.
    const auto InPlan = [&](int nItemId, int nLimitId, const UTL::TextC& oLabel) {
        // HoldsDouble keeps an item that no group has from being reported; the empty difference
        // then passes CheckLimit.
        const ValueC oDifference = HoldsDouble(nItemId) ? ApplyScaleFactor(GetDouble(nItemId)) : ValueC();
        const double dLimit = oSettings.GetItemDouble(nLimitId);
        const bool bWithin = CheckLimit(dLimit, oDifference, LIMIT_Either);
        return bWithin ? StringC() : DescribeExcess(oLabel, oDifference, std::abs(dLimit));
    };
    const StringC strChainage = InPlan(MVI_DelSta, SettingsT::MI_dChainageLimit, V_KVX_CHK_CHAINAGE);
    const StringC strOffset = InPlan(MVI_DelHosPntStk, SettingsT::MI_dOffsetLimit, V_KVX_CHK_OFFSET);
    const StringC strPosition = InPlan(MVI_ActDstPntDefPnt, SettingsT::MI_dPositionLimit, V_KVX_CHK_POSITION);

    // MVI_BlsCutFil is design minus measured, so the sign is turned: -0.06 becomes 0.06 above
    // design.
    const ValueC oAboveDesign = -GetDouble(MVI_BlsCutFil);
    const auto InHeight = [&](int nLimitId, LimitModeT eMode) {
        const double dLimit = oSettings.GetItemDouble(nLimitId);
        const bool bWithin = CheckLimit(dLimit, oAboveDesign, eMode);
        return bWithin ? StringC() : DescribeExcess(V_KVX_CHK_HEIGHT, oAboveDesign, dLimit);
    };
    const StringC strAbove = InHeight(SettingsT::MI_dHeightLimitUp, LIMIT_Upper);
    const StringC strBelow = InHeight(SettingsT::MI_dHeightLimitDown, LIMIT_Lower);
    const StringC strHeight = strAbove.IsEmpty() ? strBelow : strAbove;

    switch (oSettings.GetItemInt(SettingsT::MI_nQualityCheckType)) {
    case QUAL_ChOffHt: aTexts = {strChainage, strOffset, strHeight}; return true;
    case QUAL_ChOff: aTexts = {strChainage, strOffset}; return true;
    case QUAL_PosHt: aTexts = {strPosition, strHeight}; return true;
    case QUAL_Pos: aTexts = {strPosition}; return true;
    case QUAL_Ht: aTexts = {strBelow.IsEmpty() ? strAbove : strBelow}; return true;
    default: return false;
    }
}

// True means that the surveyor was warned and answered No. Without an exceeded limit no message
// appears and the result is false.
bool SetoutModelC::CheckQuality()
{
    ToleranceTextsT aTexts;
    VERIFY(CheckTolerance(aTexts));
    std::vector<StringC> aExceeded(aTexts.begin(), aTexts.end());
    std::erase(aExceeded, StringC());
    if (aExceeded.empty())
        return false;

    const StringC strText = UTL::Format(M_KVX_LIMITS_EXCEEDED_TOK, UTL::Join(aExceeded, "\n"));
    return GUI::ShowMessage(GUI::MK_Warning, MSG_LIMITS_EXCEEDED, strText, GUI::MB_YesNo) == GUI::MB_No;
}

} // namespace KVX
