/*
 * Supplies the combo lines that show and edit tunnel values of the setout model: whole element
 * numbers, percentages and the way a point is given. A line reads its item from the model in
 * Refresh, writes it back in OnInputChanged and then announces the change, so that other listeners
 * follow. CreateTunnelLine maps a model item to the fitting line, and pages get their lines
 * through it.
 */
#include "KVT_Lines.hpp"

#include "KVT_Ids.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_Texts.hpp"
#include "KVX_Active.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace KVT {
namespace {

constexpr int MOST_ELEMENTS = 1000;

} // namespace

// An input line accepts 1 to MOST_ELEMENTS, while an output line is read-only. The same flag later
// decides which model events refresh the line.
LongComboLineC::LongComboLineC(const StringC& strLabel, int nItemId, bool bInput)
    : RoadComboLineC(GUI::IC_Integer, strLabel, nItemId), m_bInput(bInput)
{
    if (bInput)
        Range(1, MOST_ELEMENTS);
    else
        ReadOnly();
}

void LongComboLineC::Refresh()
{
    // Elements count from 1: anything less is no element.
    const int nValue = GetSetoutModel().GetLong(GetItemId());
    if (nValue < 1)
        SetEmpty();
    else
        SetValue(nValue);
}

// An output line also refreshes after each computation. An input line does not, so a computation
// in the background does not reload what is being typed.
void LongComboLineC::OnModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == GetItemId() || (!m_bInput && nCode == KVX::EV_ValuesComputed))
        Refresh();
}

// An invalid entry is not passed on; the line goes back to the number in the model.
void LongComboLineC::OnInputChanged()
{
    const ValueC oValue = GetValue();
    if (!oValue.IsValid())
        return Refresh();
    // The line hands over a floating-point value. Rounding, instead of cutting off, turns 2.9999
    // into 3 and not into 2.
    GetSetoutModel().SetLong(GetItemId(), static_cast<int>(std::lround(oValue.GetDbl())));
    AnnounceItem();
}

// The model holds a fraction and the line shows a percentage: 0.375 in the model appears as 37.50,
// and 45 typed in is stored as 0.45. Both conversions have to stay in this class, or a value would
// be scaled twice.
PercentComboLineC::PercentComboLineC(const StringC& strLabel, int nItemId, bool bInput)
    : RoadComboLineC(GUI::IC_Float, strLabel, nItemId), m_bInput(bInput)
{
    Unit("%");
    if (!bInput)
        ReadOnly();
}

void PercentComboLineC::Refresh()
{
    Decimals(2);
    const ValueC oFraction = GetSetoutModel().GetDouble(GetItemId());
    if (oFraction.IsValid())
        SetValue(oFraction.GetDbl() * 100.0);
    else
        SetEmpty();
}

void PercentComboLineC::OnModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == GetItemId() || (!m_bInput && nCode == KVX::EV_ValuesComputed))
        Refresh();
}

// Unlike the element line, an emptied percentage is passed on, and the model's item becomes empty
// too.
void PercentComboLineC::OnInputChanged()
{
    const ValueC oValue = GetValue();
    GetSetoutModel().SetDouble(GetItemId(), oValue.IsValid() ? oValue / 100.0 : ValueC());
    AnnounceItem();
}

// The choices are fixed when the line is made, from the layer selected at that time. A different
// layer needs a new line.
PointModeComboLineC::PointModeComboLineC() : RoadComboLineC(GUI::IC_ComboBox, P_KVT_POINT_MODE_TOK, MVI_DefPointMode)
{
    AddItem(V_KVT_MODE_OFFSETS_TOK, OT_Height_Offset);
    AddItem(V_KVT_MODE_FROM_JOB_TOK, OT_FromJob);
    // A layer without profiles has no place on a profile to give.
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    if (poWizard && poWizard->IsTunnelLayerWithProfiles()) {
        AddItem(V_KVT_MODE_ALONG_TOK, OT_DistAlongProfile);
        AddItem(V_KVT_MODE_FROM_TOP_TOK, OT_DistFromTop);
        AddItem(V_KVT_MODE_ELEMENT_TOK, OT_ElementAndPercent);
    }
    OnEvent(CE_ChoiceChanged, [this] { OnInputChanged(); });
}

void PointModeComboLineC::Refresh()
{
    SetSelectedId(GetSetoutModel().GetLong(GetItemId()));
}

void PointModeComboLineC::OnModelChanged(int nCode, int /*nValue*/)
{
    if (nCode == GetItemId())
        Refresh();
}

// The model is set before the announcement, because listeners read the new mode from the model.
void PointModeComboLineC::OnInputChanged()
{
    GetSetoutModel().SetLong(GetItemId(), GetSelectedId());
    AnnounceItem();
}

// Items measured or computed get output lines, and the MVI_Def items get lines for input. An
// unknown item gives null, so a caller that uses the result without a test has to pass one of the
// ids listed here.
std::unique_ptr<GUI::ComboLineCtrlC> CreateTunnelLine(int nItemId)
{
    using KVX::DistanceInComboLineC;
    using KVX::DistanceOutComboLineC;
    switch (nItemId) {
    case MVI_ActProfileOffset: return std::make_unique<DistanceOutComboLineC>(P_KVT_ACT_PROFILE_OFFSET_TOK, nItemId);
    case MVI_ActDistAlongProfile:
        return std::make_unique<DistanceOutComboLineC>(P_KVT_ACT_DIST_ALONG_PROFILE_TOK, nItemId);
    case MVI_ActDistFromTop: return std::make_unique<DistanceOutComboLineC>(P_KVT_ACT_DIST_FROM_TOP_TOK, nItemId);
    case MVI_ActHosRotPntCtl: return std::make_unique<DistanceOutComboLineC>(P_KVT_ACT_HOS_ROT_TOK, nItemId);
    case MVI_ActVosRotPntCtl: return std::make_unique<DistanceOutComboLineC>(P_KVT_ACT_VOS_ROT_TOK, nItemId);
    case MVI_GuidanceJumboAlpha:
    case MVI_GuidanceJumboBeta:
        return std::make_unique<KVX::AngleOutComboLineC>(
            nItemId == MVI_GuidanceJumboAlpha ? P_KVT_JUMBO_ALPHA_TOK : P_KVT_JUMBO_BETA_TOK, nItemId);
    case MVI_ActTunnelElement: return std::make_unique<LongComboLineC>(P_KVT_ACT_TUNNEL_ELEMENT_TOK, nItemId, false);
    case MVI_ActPercentAlongElement:
        return std::make_unique<PercentComboLineC>(P_KVT_ACT_PERCENT_ALONG_ELEMENT_TOK, nItemId, false);
    case MVI_DefDistAlongProfile:
        return std::make_unique<DistanceInComboLineC>(P_KVT_DEF_DIST_ALONG_PROFILE_TOK, nItemId);
    case MVI_DefProfileOffset: return std::make_unique<DistanceInComboLineC>(P_KVT_DEF_PROFILE_OFFSET_TOK, nItemId);
    case MVI_DefDistFromTop: return std::make_unique<DistanceInComboLineC>(P_KVT_DEF_DIST_FROM_TOP_TOK, nItemId);
    case MVI_DefTunnelElement: return std::make_unique<LongComboLineC>(P_KVT_DEF_TUNNEL_ELEMENT_TOK, nItemId, true);
    case MVI_DefPercentAlongElement:
        return std::make_unique<PercentComboLineC>(P_KVT_DEF_PERCENT_ALONG_ELEMENT_TOK, nItemId, true);
    case MVI_DefPointMode: return std::make_unique<PointModeComboLineC>();
    // The limits of a profile scan.
    case MVI_ScanBackSta: return std::make_unique<KVX::ChainageOutComboLineC>(P_KVT_SCAN_BACK_STA_TOK, nItemId);
    case MVI_ScanForwardSta: return std::make_unique<KVX::ChainageOutComboLineC>(P_KVT_SCAN_FORWARD_STA_TOK, nItemId);
    case MVI_ScanBackDist: return std::make_unique<DistanceOutComboLineC>(P_KVT_SCAN_BACK_DIST_TOK, nItemId);
    case MVI_ScanForwardDist: return std::make_unique<DistanceOutComboLineC>(P_KVT_SCAN_FORWARD_DIST_TOK, nItemId);
    default: return nullptr;
    }
}

} // namespace KVT
