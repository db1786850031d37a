/*
 * Adds the tunnel's items to the road's settings, with their defaults, allowed ranges and archive
 * format. One table, ListTunnelItems, drives the constructor, the defaults, the reading and the
 * writing, so these agree on ids and order. An archive entry holds the road's data, then a marker,
 * then the tunnel's items, and ReadConfigData falls back to the tunnel's defaults when that second
 * part does not fit.
 */
#include "KVT_TunnelConfigModel.hpp"

#include "KVT_Ids.hpp"
#include "KVT_Texts.hpp"
#include "KVX_SettingsTexts.hpp"
#include "UTL_Verify.hpp"

namespace KVT {
namespace {

using ModelT = TunnelConfigModelC;

// One row of the table; the default has to suit the type, a whole number for VT_Short and a double
// for VT_Real.
struct TunnelSettingC {
    int nId;
    ModelT::ValueTypeT eType;
    GUI::ItemValueC oDefault;
};

// The order of the rows is the order in the archive. Moving, inserting or retyping a row makes
// existing entries of the same VERSION read into the wrong items.
std::vector<TunnelSettingC> ListTunnelItems()
{
    using enum ModelT::ValueTypeT;
    return {
        {ModelT::MI_nProfileDirectionType, VT_Short, ModelT::PD_CLOCKWISE},
        {ModelT::MI_nTunnelProfileType, VT_Short, ModelT::TP_Vertical},
        {ModelT::MI_dQualityProfileLimit, VT_Real, 0.02},
        {ModelT::MI_nScanRotationType, VT_Short, ModelT::SRM_Distance},
        {ModelT::MI_nScanTightBehaviourType, VT_Short, ModelT::STORE_ALL},
        {ModelT::MI_dScanTightTolerance, VT_Real, 0.5},
        {ModelT::MI_dScanTightIgnore, VT_Real, 0.0},
        {ModelT::MI_nScanAreaMethodType, VT_Short, ModelT::SAM_Chainage},
        {ModelT::MI_nJumboGuidanceType, VT_Short, ModelT::JQ_ParalellToAlign},
    };
}

} // namespace

TunnelConfigModelC::TunnelConfigModelC() : RoadConfigModelC(KVT_DbAppl, KVT_DbAppl, VERSION, TT_KVT_TUNNEL_CONFIG_TOK)
{
    for (const TunnelSettingC& oItem : ListTunnelItems())
        AddItem(oItem.nId, oItem.eType, oItem.oDefault);
    // What the pages take: the road's checks and a check against the profile, within its limit.
    SetItemAllowed(MI_nQualityCheckType, {.dLeast = KVX::QUAL_ChOffHt, .dMost = QUAL_Profile},
                   KVX::P_KVX_CFG_QUALITY_TYPE);
    SetItemAllowed(MI_dQualityProfileLimit, {.dLeast = LEAST_PROFILE_LIMIT, .dMost = MOST_PROFILE_LIMIT},
                   P_KVT_PROFILE_LIMIT_TOK);
    // Defaults go in before loading, so that loaded values replace them and not the other way
    // round.
    TunnelConfigModelC::SetDefaultValues();
    VERIFY(LoadConfigData());
}

void TunnelConfigModelC::SetDefaultValues()
{
    // Only the tunnel's items and the three road items below are set; the road's other items keep
    // their values, which ReadConfigData relies on.
    for (const TunnelSettingC& oItem : ListTunnelItems())
        SetItemVal(oItem.nId, oItem.oDefault);
    SetItemVal(MI_bAutoPosition, true);
    SetItemVal(MI_nAutoPositionType, KVX::AUTOPOS_Advanced);
    SetItemVal(MI_nAutoPositLayerOn, KVX::LASER_OnAtPoint);
}

bool TunnelConfigModelC::ReadConfigData(CPI::ConfigSetArchiveC& oArchive)
{
    if (!RoadConfigModelC::ReadConfigData(oArchive))
        return false;
    // An entry of another layout keeps the road's values and takes the tunnel's defaults.
    if (oArchive.GetVersionNumber() != VERSION || oArchive.ReadLong() != static_cast<std::int32_t>(MARKER) ||
        oArchive.HasReadFailed()) {
        TunnelConfigModelC::SetDefaultValues();
        return true;
    }
    // Reads in the order in which WriteTunnelData wrote.
    for (const TunnelSettingC& oItem : ListTunnelItems())
        ReadItem(oArchive, oItem.nId);
    if (oArchive.HasReadFailed()) {
        // A read that fails halfway leaves some items new and some old, so all of them go back to
        // their defaults. The result is still true, as the road's part was read.
        TunnelConfigModelC::SetDefaultValues();
        return true;
    }
    return true;
}

void TunnelConfigModelC::WriteTunnelData(CPI::ConfigSetArchiveC& oArchive) const
{
    WriteConfigData(oArchive);
    // ReadConfigData looks for this marker straight after the road's data, before it takes any
    // item.
    oArchive.WriteLong(static_cast<std::int32_t>(MARKER));
    for (const TunnelSettingC& oItem : ListTunnelItems()) {
        if (oItem.eType == ModelT::VT_Real)
            oArchive.WriteDouble(GetItemDouble(oItem.nId));
        else
            oArchive.Write(static_cast<std::int16_t>(GetItemInt(oItem.nId)));
    }
}

} // namespace KVT
