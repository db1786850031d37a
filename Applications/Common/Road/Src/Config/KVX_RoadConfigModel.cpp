#include "Config/KVX_RoadConfigModel.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_InfoPageConfig.hpp"
#include "KVX_Active.hpp"
#include "KVX_Texts.hpp"
#include "ODM_Application.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Start/QAF_Events.hpp"

namespace KVX {
namespace {

using ModelT = RoadConfigModelC;

struct SettingC {
    int nId;
    ModelT::ValueTypeT eType;
    GUI::ItemValueC oDefault;
};

std::vector<SettingC> ListItems()
{
    using enum ModelT::ValueTypeT;
    return {
        {ModelT::MI_nTPSOrientateType, VT_Short, ORIENTATE_Alignment},
        {ModelT::MI_nGPSOrientateType, VT_Short, ORIENTATE_Alignment},
        {ModelT::MI_strLastPoint, VT_WString, ""},
        {ModelT::MI_strKnowPoint, VT_WString, ""},
        {ModelT::MI_nStakeModeType, VT_Short, STAKE_ChainOffset},
        {ModelT::MI_bBullsEyeNearestHalfMeter, VT_Boolean, true},
        {ModelT::MI_bBeepFaster, VT_Boolean, false},
        {ModelT::MI_nBeepFasterDistType, VT_Short, BEEPDISTANCE_2D},
        {ModelT::MI_dBeepStartDistance, VT_Real, 0.5},
        {ModelT::MI_dWorkingCorridor, VT_Real, 200.0},
        {ModelT::MI_bShowTangetPoint, VT_Boolean, true},
        {ModelT::MI_nTangetsType, VT_Short, TANGPNT_Hz_Vt},
        {ModelT::MI_nSlopeSignsType, VT_Short, SLOPESI_RelFrom},
        {ModelT::MI_bExtendLine, VT_Boolean, true},
        {ModelT::MI_nExtendSlopesType, VT_Short, SLOPEEXP_Yes_Warning},
        {ModelT::MI_bApplyScaleFactor, VT_Boolean, false},
        {ModelT::MI_dScaleFactor, VT_Real, 1.0},
        {ModelT::MI_bQualityCheck, VT_Boolean, false},
        {ModelT::MI_nQualityCheckType, VT_Short, QUAL_ChOffHt},
        {ModelT::MI_dChainageLimit, VT_Real, 0.02},
        {ModelT::MI_dOffsetLimit, VT_Real, 0.02},
        {ModelT::MI_dPositionLimit, VT_Real, 0.02},
        {ModelT::MI_dHeightLimitUp, VT_Real, 0.02},
        {ModelT::MI_dHeightLimitDown, VT_Real, -0.02},
        {ModelT::MI_bShowDisplayMask, VT_Boolean, false},
        {ModelT::MI_bUpdateOnlyIsDistance, VT_Boolean, true},
        {ModelT::MI_bAutoPosition, VT_Boolean, true},
        {ModelT::MI_nAutoPositionType, VT_Short, AUTOPOS_3D},
        {ModelT::MI_dAutoPositLimit, VT_Real, 0.02},
        {ModelT::MI_dAutoPositHgtLimit, VT_Real, 0.005},
        {ModelT::MI_dAutoPositChainLimit, VT_Real, 0.02},
        {ModelT::MI_dAutoPositOffsetLimit, VT_Real, 0.02},
        {ModelT::MI_nAutoPositLayerOn, VT_Short, LASER_Off},
        {ModelT::MI_nAutoPositIterationsMax, VT_Short, MAXITE_Six},
    };
}

} // namespace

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

bool BaseConfigModelC::LoadConfigData()
{
    CPI::ConfigSetArchiveC oArchive(GetApplicationId(), GetSetNumber());
    const std::uint32_t ulVersion = oArchive.Load() ? *oArchive.GetVersionNumber() : 0;
    const bool bReadable = ulVersion == GetVersionNumber() || IsVersionConvertible(ulVersion, GetVersionNumber());
    if (!bReadable || !ReadConfigData(oArchive)) {
        SetDefaultValues();
        SetDspMaskName({});
        SetLogOn(false);
    }
    SetLoaded();
    return true;
}

RoadConfigModelC::RoadConfigModelC() : BaseConfigModelC(SET_NUMBER, TT_KVX_ROAD_CONFIG_TOK)
{
    for (const SettingC& oItem : ListItems())
        AddItem(oItem.nId, oItem.eType, oItem.oDefault);
    RoadConfigModelC::LoadConfigData();
}

RoadConfigModelC::RoadConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle)
    : BaseConfigModelC(nApplication, nSet, ulVersion, strTitle)
{
    for (const SettingC& oItem : ListItems())
        AddItem(oItem.nId, oItem.eType, oItem.oDefault);
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_NUMBER);
    const bool bStored = oArchive.Load() && *oArchive.GetVersionNumber() == KVX_CNF_VERSION_NR;
    if (!bStored || !RoadConfigModelC::ReadConfigData(oArchive))
        RoadConfigModelC::SetDefaultValues();
}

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
    for (int nId = nFirst; nId <= nLast; ++nId) {
        if (GetItemType(nId) == VT_WString) {
            SetItemVal(nId, oArchive.ReadString());
        } else if (GetItemType(nId) == VT_Real) {
            const double dValue = oArchive.ReadDouble();
            SetItemVal(nId, IsUndefined(dValue) ? GUI::ItemValueC() : dValue);
        } else {
            SetItemVal(nId, oArchive.ReadShort());
        }
    }
}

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

OrientationT RoadConfigModelC::GetOrientation() const
{
    const int nStored = GetItemInt(IsGnssActive() ? MI_nGPSOrientateType : MI_nTPSOrientateType);
    return nStored >= ORIENTATE_North && nStored < ORIENTATE_Alignment ? static_cast<OrientationT>(nStored)
                                                                       : ORIENTATE_Alignment;
}

} // namespace KVX
