/*
 * Holds the rail's settings on top of the road's and keeps both in one archive entry. One table
 * gives each rail setting its id, type, default and change flag; the constructor, the defaults,
 * reading, writing and the flag lookup all walk it, so a setting is added there.
 * WriteRailConfigData and ReadConfigData must agree on the layout: road values, marker, then the
 * rail values in table order.
 */
#include "KVL_RailConfigModel.hpp"

#include "Config/KVX_ModelManager.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Active.hpp"
#include "UTL_Verify.hpp"

namespace KVL {
namespace {

using ModelT = RailConfigModelC;

struct RailSettingC {
    int nId;
    ModelT::ValueTypeT eType;
    GUI::ItemValueC oDefault;
    std::uint32_t ulFlag;
};

// In the order of the archive entry
constexpr std::size_t RAIL_SETTINGS = 7;
const std::array<RailSettingC, RAIL_SETTINGS>& ListRailItems()
{
    using enum ModelT::ValueTypeT;
    // The order is the stored layout: moving or inserting a row makes entries written earlier read
    // back into the wrong items unless KVL_CNF_VERSION_NR changes with it.
    static const std::array<RailSettingC, RAIL_SETTINGS> s_aoItems{{
        {ModelT::MI_dSuperElevationBase, VT_Real, 1.500, ModelT::CF_SuperElevationBase},
        {ModelT::MI_dNominalGauge, VT_Real, 1.435, ModelT::CF_NominalGauge},
        {ModelT::MI_nSuperElevationMode, VT_Short, ModelT::SEM_Design, ModelT::CF_SuperElevationMode},
        {ModelT::MI_nCentreLineHeightMethod, VT_Short, ModelT::CH_CentreLineGeometry,
         ModelT::CF_CentreLineHeightMethod},
        {ModelT::MI_bCalcDirectChainage, VT_Boolean, false, ModelT::CF_CalcDirectChainage},
        {ModelT::MI_bDisableChainageCL, VT_Boolean, false, ModelT::CF_DisableChainageCL},
        {ModelT::MI_nReflectorHeightMode, VT_Short, ModelT::RH_Vertical, ModelT::CF_ReflectorHeightMode},
    }};
    return s_aoItems;
}

} // namespace

RailConfigModelC::RailConfigModelC()
{
    SetArchiveKeys(ODM::DbApplicationC::AT_Rail, ODM::DbApplicationC::AT_Rail, KVL_CNF_VERSION_NR);
    for (const RailSettingC& oItem : ListRailItems())
        VERIFY(AddItem(oItem.nId, oItem.eType, oItem.oDefault));
    const CPI::ConfigSetArchiveC::AllowedC oTrackLength{.dLeast = SHORTEST_TRACK_LENGTH, .dMost = LONGEST_TRACK_LENGTH};
    SetItemAllowed(MI_dSuperElevationBase, oTrackLength, P_KVL_SUPERELEVATION_BASE_TOK);
    SetItemAllowed(MI_dNominalGauge, oTrackLength, P_KVL_NOMINAL_GAUGE_TOK);
    VERIFY(LoadConfigData());
    // Whatever loading has set, the model starts with no change pending.
    m_ulChangeFlags = 0;
}

void RailConfigModelC::SetDefaultValues()
{
    for (const RailSettingC& oItem : ListRailItems())
        SetItemVal(oItem.nId, oItem.oDefault);
}

bool RailConfigModelC::ReadConfigData(CPI::ConfigSetArchiveC& oArchive)
{
    if (!RoadConfigModelC::ReadConfigData(oArchive))
        return false;
    // An entry of another version or without the marker counts as read: the road values stand, the
    // rail values fall back to their defaults.
    if (oArchive.GetVersionNumber() != KVL_CNF_VERSION_NR || oArchive.ReadLong() != ARCHIVE_MARKER ||
        oArchive.HasReadFailed()) {
        SetDefaultValues();
        return true;
    }
    for (const RailSettingC& oItem : ListRailItems())
        ReadItem(oArchive, oItem.nId);
    // A failure part way leaves some rail items overwritten, so all of them go back to their
    // defaults rather than stay a mixture.
    if (oArchive.HasReadFailed()) {
        SetDefaultValues();
        return true;
    }
    // A total station has no pole that stands square to the track.
    if (!KVX::IsGnssActive())
        SetItemVal(MI_nReflectorHeightMode, RH_Vertical);
    return true;
}

void RailConfigModelC::WriteRailConfigData(CPI::ConfigSetArchiveC& oArchive) const
{
    WriteConfigData(oArchive);
    oArchive.WriteLong(ARCHIVE_MARKER);
    for (const RailSettingC& oItem : ListRailItems()) {
        if (oItem.eType == VT_Real)
            oArchive.WriteDouble(GetItemDouble(oItem.nId));
        else if (oItem.eType == VT_Boolean)
            oArchive.WriteBool(GetItemBool(oItem.nId));
        else
            oArchive.WriteShort(static_cast<std::int16_t>(GetItemInt(oItem.nId)));
    }
}

void RailConfigModelC::SetChangeFlags(std::uint32_t ulSet, std::uint32_t ulClear)
{
    // A bit in both arguments ends up cleared: flags 1, set 2 and clear 3 give 0. Clearing alone
    // notifies nobody.
    m_ulChangeFlags = (m_ulChangeFlags | ulSet) & ~ulClear;
    if (ulSet != 0)
        GetSubject().Notify(1);
}

std::uint32_t RailConfigModelC::GetChangeFlag(int nItemId)
{
    for (const RailSettingC& oItem : ListRailItems())
        if (oItem.nId == nItemId)
            return oItem.ulFlag;
    // Not a rail setting; RailConfigControllerC takes 0 as nothing to flag.
    return 0;
}

RailConfigModelC* GetRailConfigModel()
{
    return KVX::ModelManagerC::Instance()->GetModelAs<RailConfigModelC>(MODEL_RailConfiguration);
}

} // namespace KVL
