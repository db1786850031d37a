/*
 * Defines the road settings and moves them between the model and its config set. ListItems is the
 * one table of ids, types, defaults and ranges; items are declared and reset from it, and
 * GetAllowed takes its limits there. Loading reads the archive in a fixed order of id ranges that
 * WriteConfigData repeats, and puts in the defaults when the version or the data do not fit. A
 * reload event makes the model load again. A model for another application starts from the stored
 * road settings.
 */
#include "Config/KVX_RoadConfigModel.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_InfoPageConfig.hpp"
#include "KVX_Active.hpp"
#include "KVX_SettingsTexts.hpp"
#include "KVX_Texts.hpp"
#include "ODM_Application.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Start/QAF_Events.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using ModelT = RoadConfigModelC;

struct SettingC {
    int nId;
    ModelT::ValueTypeT eType;
    GUI::ItemValueC oDefault;
    /// What the page takes; a text takes any, a flag 0 or 1.
    double dLeast = 0.0;
    double dMost = 0.0;
    // Names the item where its range is declared; null, as for the two point texts, leaves it
    // without one.
    const UTL::TextC* poName = nullptr;
};

/// The ranges are those of the pages, which take them from here; a list's are the values that it can hold.
std::vector<SettingC> ListItems()
{
    using enum ModelT::ValueTypeT;
    return {
        {ModelT::MI_nTPSOrientateType, VT_Short, ORIENTATE_Alignment, ORIENTATE_North, ORIENTATE_Alignment,
         &P_KVX_CFG_ORIENTATION},
        {ModelT::MI_nGPSOrientateType, VT_Short, ORIENTATE_Alignment, ORIENTATE_North, ORIENTATE_Alignment,
         &P_KVX_CFG_ORIENTATION},
        {ModelT::MI_strLastPoint, VT_WString, ""},
        {ModelT::MI_strKnowPoint, VT_WString, ""},
        {ModelT::MI_nStakeModeType, VT_Short, STAKE_ChainOffset, STAKE_Polar, STAKE_ChainOffset, &P_KVX_CFG_STAKE_MODE},
        {ModelT::MI_bBullsEyeNearestHalfMeter, VT_Boolean, true, 0, 1, &P_KVX_CFG_BULLS_EYE},
        {ModelT::MI_bBeepFaster, VT_Boolean, false, 0, 1, &P_KVX_CFG_BEEP},
        {ModelT::MI_nBeepFasterDistType, VT_Short, BEEPDISTANCE_2D, BEEPDISTANCE_1D, BEEPDISTANCE_3D,
         &P_KVX_CFG_BEEP_DISTANCE},
        {ModelT::MI_dBeepStartDistance, VT_Real, 0.5, 0.001, 500.0, &P_KVX_CFG_BEEP_START},
        {ModelT::MI_dWorkingCorridor, VT_Real, 200.0, 0.0, 10000.0, &P_KVX_CFG_CORRIDOR},
        {ModelT::MI_bShowTangetPoint, VT_Boolean, true, 0, 1, &P_KVX_CFG_TANGENT_POINTS},
        {ModelT::MI_nTangetsType, VT_Short, TANGPNT_Hz_Vt, TANGPNT_Hz, TANGPNT_Hz_Vt, &P_KVX_CFG_TANGENT_TYPE},
        {ModelT::MI_nSlopeSignsType, VT_Short, SLOPESI_RelFrom, SLOPESI_Mathematical, SLOPESI_RelFrom,
         &P_KVX_CFG_SLOPE_SIGNS},
        {ModelT::MI_bExtendLine, VT_Boolean, true, 0, 1, &P_KVX_CFG_EXTEND_LINES},
        {ModelT::MI_nExtendSlopesType, VT_Short, SLOPEEXP_Yes_Warning, SLOPEEXP_No, SLOPEEXP_Yes_Warning,
         &P_KVX_CFG_EXTEND_SLOPES},
        {ModelT::MI_bApplyScaleFactor, VT_Boolean, false, 0, 1, &P_KVX_CFG_APPLY_SCALE},
        {ModelT::MI_dScaleFactor, VT_Real, 1.0, 0.5, 1.999999, &P_KVX_CFG_SCALE_FACTOR},
        {ModelT::MI_bQualityCheck, VT_Boolean, false, 0, 1, &P_KVX_CFG_QUALITY_CHECK},
        {ModelT::MI_nQualityCheckType, VT_Short, QUAL_ChOffHt, QUAL_ChOffHt, QUAL_Ht, &P_KVX_CFG_QUALITY_TYPE},
        {ModelT::MI_dChainageLimit, VT_Real, 0.02, 0.001, 100.0, &P_KVX_CHK_CHAIN_TOL_TOK},
        {ModelT::MI_dOffsetLimit, VT_Real, 0.02, 0.001, 100.0, &P_KVX_CHK_OFFSET_TOL_TOK},
        {ModelT::MI_dPositionLimit, VT_Real, 0.02, 0.001, 100.0, &P_KVX_CHK_POSITION_LIMIT_TOK},
        {ModelT::MI_dHeightLimitUp, VT_Real, 0.02, -100.0, 100.0, &P_KVX_CHK_HEIGHT_PLUS_TOL_TOK},
        {ModelT::MI_dHeightLimitDown, VT_Real, -0.02, -100.0, 100.0, &P_KVX_CHK_HEIGHT_MINUS_TOL_TOK},
        {ModelT::MI_bShowDisplayMask, VT_Boolean, false, 0, 1, &P_KVX_CFG_SHOW_MASK},
        {ModelT::MI_bUpdateOnlyIsDistance, VT_Boolean, true, 0, 1, &P_KVX_CFG_UPDATE_ON_DISTANCE},
        {ModelT::MI_bAutoPosition, VT_Boolean, true, 0, 1, &P_KVX_CFG_AUTO_POSITION},
        {ModelT::MI_nAutoPositionType, VT_Short, AUTOPOS_3D, AUTOPOS_2D, AUTOPOS_Advanced,
         &P_KVX_CFG_AUTO_POSITION_TYPE},
        {ModelT::MI_dAutoPositLimit, VT_Real, 0.02, 0.001, 10.0, &P_KVX_CFG_TURN_POSITION_LIMIT},
        {ModelT::MI_dAutoPositHgtLimit, VT_Real, 0.005, 0.001, 10.0, &P_KVX_CFG_TURN_HEIGHT_LIMIT},
        {ModelT::MI_dAutoPositChainLimit, VT_Real, 0.02, 0.001, 10.0, &P_KVX_CFG_TURN_CHAINAGE_LIMIT},
        {ModelT::MI_dAutoPositOffsetLimit, VT_Real, 0.02, 0.001, 10.0, &P_KVX_CFG_TURN_OFFSET_LIMIT},
        {ModelT::MI_nAutoPositLayerOn, VT_Short, LASER_Off, LASER_Off, LASER_AlwaysOn, &P_KVX_CFG_LASER},
        {ModelT::MI_nAutoPositIterationsMax, VT_Short, MAXITE_Six, 0, MOST_ITERATIONS - ITERATIONS_BIAS,
         &P_KVX_CFG_ITERATIONS},
    };
}

// Each item is added before its range is set. The constructors call this before they read or set a
// value, so that the items exist by then.
void DeclareItems(ModelT& oModel)
{
    for (const SettingC& oItem : ListItems()) {
        oModel.AddItem(oItem.nId, oItem.eType, oItem.oDefault);
        if (oItem.poName)
            oModel.SetItemAllowed(oItem.nId, {.dLeast = oItem.dLeast, .dMost = oItem.dMost}, *oItem.poName);
    }
}

} // namespace

// The observer loads the settings anew whenever the application announces a reload. It is attached
// only in the body, once all members of this class are built.
BaseConfigModelC::BaseConfigModelC(int nSet, const StringC& strTitle)
    : AppConfigModelC(ODM::DbApplicationC::AT_Corvane, nSet, KVX_CNF_VERSION_NR, strTitle),
      m_oReloadObserver([this](int nCode, int) {
          if (nCode == QAF::AE_ReloadSettings)
              LoadConfigData();
      })
{
    m_oReloadObserver.Attach(QAF::GetApplicationEvents());
}

BaseConfigModelC::BaseConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle)
    : AppConfigModelC(nApplication, nSet, ulVersion, strTitle), m_oReloadObserver([this](int nCode, int) {
          if (nCode == QAF::AE_ReloadSettings)
              LoadConfigData();
      })
{
    m_oReloadObserver.Attach(QAF::GetApplicationEvents());
}

// Falls back to the defaults as a whole: when the version is neither current nor convertible, or a
// read fails midway, items already read are overwritten. The result is true either way, since the
// model then holds usable values.
bool BaseConfigModelC::LoadConfigData()
{
    // The count is static and not tied to one archive, so only its change during this load tells
    // whether a value was reset here.
    const unsigned nResetBefore = CPI::ConfigSetArchiveC::GetResetCount();
    CPI::ConfigSetArchiveC oArchive(GetApplicationId(), GetSetNumber());
    // The version is fetched only after a successful load; without one, 0 stands in for it.
    const std::uint32_t ulVersion = oArchive.Load() ? *oArchive.GetVersionNumber() : 0;
    const bool bReadable = ulVersion == GetVersionNumber() || IsVersionConvertible(ulVersion, GetVersionNumber());
    if (!bReadable || !ReadConfigData(oArchive)) {
        SetDefaultValues();
        SetDspMaskName({});
        SetLogOn(false);
    }
    // Values that took their defaults count as a change, so that OK stores the sound ones.
    if (CPI::ConfigSetArchiveC::GetResetCount() != nResetBefore)
        SetChanged();
    SetLoaded();
    return true;
}

RoadConfigModelC::RoadConfigModelC() : BaseConfigModelC(SET_NUMBER, TT_KVX_ROAD_CONFIG_TOK)
{
    DeclareItems(*this);
    // The explicit class name shows which version runs: inside a constructor, an override in a
    // derived class is not reached.
    RoadConfigModelC::LoadConfigData();
}

// Takes the stored road settings of AT_Corvane as a starting point, not the set that the arguments
// name; LoadConfigData reads that one. Here only the exact version is accepted, without
// conversion, and otherwise the defaults apply.
RoadConfigModelC::RoadConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle)
    : BaseConfigModelC(nApplication, nSet, ulVersion, strTitle)
{
    DeclareItems(*this);
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_NUMBER);
    const bool bStored = oArchive.Load() && *oArchive.GetVersionNumber() == KVX_CNF_VERSION_NR;
    if (!bStored || !RoadConfigModelC::ReadConfigData(oArchive))
        RoadConfigModelC::SetDefaultValues();
}

// The info pages of the configuration's setout methods are reloaded together with the settings. If
// the container has no configuration with this application id, only the settings are loaded.
bool RoadConfigModelC::LoadConfigData()
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetConfig(GetApplicationId());
    if (const SetoutMethodContainerC* poMethods = poConfig ? poConfig->GetSetoutMethodContainer() : nullptr)
        for (const auto& poMethod : poMethods->GetSetoutMethods())
            if (poMethod->GetInfoPageConfig())
                poMethod->GetInfoPageConfig()->LoadInfoMask();
    return BaseConfigModelC::LoadConfigData();
}

void RoadConfigModelC::SetDefaultValues()
{
    for (const SettingC& oItem : ListItems())
        SetItemVal(oItem.nId, oItem.oDefault);
}

// The order of these calls is the storage format, and WriteConfigData has to match it step by
// step. Each range covers all ids from first to last, so an id inserted within one shifts
// everything stored after it and needs a new version number. Failure is checked once at the end,
// which is enough because the callers then overwrite the items with their defaults.
bool RoadConfigModelC::ReadConfigData(CPI::ConfigSetArchiveC& oArchive)
{
    ReadItems(oArchive, MI_nTPSOrientateType, MI_nGPSOrientateType);
    ReadItems(oArchive, MI_strKnowPoint, MI_nExtendSlopesType);
    ReadItems(oArchive, MI_bQualityCheck, MI_bShowDisplayMask);
    SetDspMaskName(oArchive.ReadString());
    ReadItems(oArchive, MI_bUpdateOnlyIsDistance, MI_nAutoPositIterationsMax);
    SetLogOn(oArchive.ReadBool());
    SetLogFile(oArchive.ReadString());
    SetFormatFile(oArchive.ReadString());
    ReadItems(oArchive, MI_bApplyScaleFactor, MI_dScaleFactor);
    return !oArchive.HasReadFailed();
}

void RoadConfigModelC::WriteConfigData(CPI::ConfigSetArchiveC& oArchive) const
{
    WriteItems(oArchive, MI_nTPSOrientateType, MI_nGPSOrientateType);
    WriteItems(oArchive, MI_strKnowPoint, MI_nExtendSlopesType);
    WriteItems(oArchive, MI_bQualityCheck, MI_bShowDisplayMask);
    oArchive.WriteString(GetDspMaskName());
    WriteItems(oArchive, MI_bUpdateOnlyIsDistance, MI_nAutoPositIterationsMax);
    oArchive.WriteBool(IsLogOn());
    oArchive.WriteString(GetLogFile());
    oArchive.WriteString(GetFormatFile());
    WriteItems(oArchive, MI_bApplyScaleFactor, MI_dScaleFactor);
}

void RoadConfigModelC::ReadItems(CPI::ConfigSetArchiveC& oArchive, int nFirst, int nLast)
{
    for (int nId = nFirst; nId <= nLast; ++nId)
        ReadItem(oArchive, nId);
}

// Texts and reals have writers of their own; the other types, shorts and flags, both go out as
// integers.
void RoadConfigModelC::WriteItems(CPI::ConfigSetArchiveC& oArchive, int nFirst, int nLast) const
{
    for (int nId = nFirst; nId <= nLast; ++nId) {
        if (GetItemType(nId) == VT_WString)
            oArchive.WriteString(GetItemString(nId));
        else if (GetItemType(nId) == VT_Real)
            oArchive.WriteDouble(GetItemDouble(nId));
        else
            oArchive.Write(GetItemInt(nId));
    }
}

// Looks the range up in the table that also feeds DeclareItems, so both give the same limits. An
// id outside the table trips VERIFY and gets an AllowedC with its initial values.
CPI::ConfigSetArchiveC::AllowedC RoadConfigModelC::GetAllowed(int nId)
{
    for (const SettingC& oItem : ListItems())
        if (oItem.nId == nId)
            return {.dLeast = oItem.dLeast, .dMost = oItem.dMost};
    VERIFY(!"the item is one of the road's settings");
    return {};
}

// GNSS and total station keep separate orientations. The stored value is cast only if it lies from
// ORIENTATE_North to just below ORIENTATE_Alignment; that last one and anything out of range end
// as ORIENTATE_Alignment.
OrientationT RoadConfigModelC::GetOrientation() const
{
    const int nStored = GetItemInt(IsGnssActive() ? MI_nGPSOrientateType : MI_nTPSOrientateType);
    return nStored >= ORIENTATE_North && nStored < ORIENTATE_Alignment ? static_cast<OrientationT>(nStored)
                                                                       : ORIENTATE_Alignment;
}

} // namespace KVX
