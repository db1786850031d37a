/*
 * Compares the differences of a staked point with the limits in the road settings and warns if
 * some are exceeded. CheckQuality asks CheckTolerance for one text per exceeded limit, drops the
 * empty ones and shows the rest in a single message. CheckLimit makes the comparison itself, and
 * an empty text means that a value is within its limit or could not be checked.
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

// Needs a valid difference, which holds because CheckLimit passes invalid ones as within.
StringC DescribeExcess(const UTL::TextC& oLimitLabel, const ValueC& oDifference)
{
    return UTL::Format("%s: %s", oLimitLabel, UTL::FormatDistance(oDifference.GetDbl()));
}

} // namespace

// A missing value or an undefined limit counts as within. Lower and upper limits keep their sign,
// so a lower limit of -0.02 passes -0.01 and fails -0.03; the remaining mode compares magnitudes,
// so the sign of the limit has no effect.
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

// The result does not say whether the point is within tolerance: it is false just for an unknown
// check type. The findings are in aTexts, which stays as it was when the quality check is off.
bool SetoutModelC::CheckTolerance(ToleranceTextsT& aTexts) const
{
    using SettingsT = RoadConfigModelC;
    const SettingsT& oSettings = ActiveSettings();
    if (!oSettings.GetItemBool(SettingsT::MI_bQualityCheck))
        return true;

    // A terrain check has no chainage.
    const auto InPlan = [&](int nItemId, int nLimitId, const UTL::TextC& oLabel) {
        const ValueC oDifference = HoldsDouble(nItemId) ? ApplyScaleFactor(GetDouble(nItemId)) : ValueC();
        const bool bWithin = CheckLimit(oSettings.GetItemDouble(nLimitId), oDifference, LIMIT_Either);
        return bWithin ? StringC() : DescribeExcess(oLabel, oDifference);
    };
    const StringC strChainage = InPlan(MVI_DelSta, SettingsT::MI_dChainageLimit, P_KVX_CHK_CHAIN_TOL_TOK);
    const StringC strOffset = InPlan(MVI_DelHosPntStk, SettingsT::MI_dOffsetLimit, P_KVX_CHK_OFFSET_TOL_TOK);
    const StringC strPosition = InPlan(MVI_ActDstPntDefPnt, SettingsT::MI_dPositionLimit, P_KVX_CHK_POSITION_LIMIT_TOK);

    // The sign is turned so that positive means above the design: a stored -0.03 becomes 0.03 and
    // breaks an upper limit of 0.02.
    const ValueC oAboveDesign = -GetDouble(MVI_BlsCutFil);
    const auto InHeight = [&](int nLimitId, LimitModeT eMode, const UTL::TextC& oLabel) {
        const bool bWithin = CheckLimit(oSettings.GetItemDouble(nLimitId), oAboveDesign, eMode);
        return bWithin ? StringC() : DescribeExcess(oLabel, oAboveDesign);
    };
    const StringC strAbove = InHeight(SettingsT::MI_dHeightLimitUp, LIMIT_Upper, P_KVX_CHK_HEIGHT_PLUS_TOL_TOK);
    const StringC strBelow = InHeight(SettingsT::MI_dHeightLimitDown, LIMIT_Lower, P_KVX_CHK_HEIGHT_MINUS_TOL_TOK);
    // One height text at most is passed on, and above design comes first.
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

// True means that the user saw the warning and pressed Cancel. With nothing exceeded, or after OK,
// it is false.
bool SetoutModelC::CheckQuality()
{
    ToleranceTextsT aTexts;
    VERIFY(CheckTolerance(aTexts));
    std::vector<StringC> aExceeded(aTexts.begin(), aTexts.end());
    std::erase(aExceeded, StringC());
    if (aExceeded.empty())
        return false;

    const StringC strText = UTL::Format(M_KVX_LIMITS_EXCEEDED_TOK, UTL::Join(aExceeded, "\n"));
    return GUI::ShowMessage(GUI::MK_Warning, MSG_LIMITS_EXCEEDED, strText, GUI::MB_OkCancel) == GUI::MB_Cancel;
}

} // namespace KVX
