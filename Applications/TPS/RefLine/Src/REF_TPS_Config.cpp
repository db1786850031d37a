/*
 * Keeps the total station's settings for the reference line, shows them on the general and
 * guidance pages, and reads and writes them in the archive. The controller loads the settings on
 * construction and creates the pages, which copy values from the model into their controls and
 * back. Changes are announced through the stakeout settings' subject, where the measuring
 * controller listens. The instrument check is kept the other way round, as a switch for off, so 0
 * means that it is carried out.
 */
#include "REF_TPS_Config.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Message.hpp"
#include "REF_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Verify.hpp"

namespace REF::TPS {
namespace {

/// Announced when the check of the instrument is switched.
constexpr int ITEM_SensorCheck = 5105;

} // namespace

ConfigModelC::ConfigModelC()
{
    SetArchiveKeys(APPLICATION, SET_NUMBER, VERSION);
    SetTitle(StringC(TT_SETTINGS));
    SetSensorKind(SDI::MS_Tps);
}

void ConfigModelC::SetDefaultValues()
{
    RefLineConfigC::SetSharedDefaults();
    SetTpsSettings({});
    SetSensorCheckOff(1);
}

void ConfigModelC::SetSensorCheckOff(int nOff)
{
    // Setting the same value again announces nothing, so observers react to real changes only.
    if (nOff == m_nSensorCheckOff)
        return;
    m_nSensorCheckOff = nOff;
    // The qualified name picks the stakeout settings' subject, the one that TpsSurveyControllerC
    // attaches to.
    STO::TPS::TpsConfigModelC::GetSubject().Notify(ITEM_SensorCheck);
}

// The general page

RefTpsGeneralPageDialogC::RefTpsGeneralPageDialogC(ConfigModelC& oModel) : GeneralPageDialogC(oModel), m_oModel(oModel)
{
}

void RefTpsGeneralPageDialogC::CreateCtrls()
{
    // The shared lines come first, so the total station's own follow below them.
    GeneralPageDialogC::CreateCtrls();
    AddCheckBox(ID_MeasOption, P_MEAS_OPTION);
    AddCheckBox(ID_AutoPos, P_AUTO_POS);
    AddChoice(ID_AutoPosMode, P_AUTO_POS_MODE,
              {{StringC(V_AUTO_POS_2D), STO::TPS::TpsSettingsC::AP_2D},
               {StringC(V_AUTO_POS_3D), STO::TPS::TpsSettingsC::AP_3D}})
        .Indent();
    AddCheckBox(ID_SensorCheck, P_SENSOR_CHECK);
}

void RefTpsGeneralPageDialogC::UpdateFromModel()
{
    const STO::TPS::TpsSettingsC& oTps = m_oModel.GetTpsSettings();
    GetCheckBox(ID_MeasOption)->SetChecked(oTps.bDistMode);
    GetCheckBox(ID_AutoPos)->SetChecked(oTps.bAutoPos);
    VERIFY(GetLine(ID_AutoPosMode)->SetSelectedId(oTps.eAutoPos));
    // The box says that the check is on, the model that it is off: 0 ticks the box, 1 clears it.
    GetCheckBox(ID_SensorCheck)->SetChecked(m_oModel.GetSensorCheckOff() == 0);
    GeneralPageDialogC::UpdateFromModel();
    // Has to follow the setting of the turning box, whose state decides whether the mode can be
    // edited.
    UpdateAutoPosState();
}

void RefTpsGeneralPageDialogC::UpdateModel()
{
    // Works on a copy, so that settings without a control on this page keep their values.
    STO::TPS::TpsSettingsC oTps = m_oModel.GetTpsSettings();
    const bool bMeasOption = GetCheckBox(ID_MeasOption)->IsChecked();
    const bool bAutoPos = GetCheckBox(ID_AutoPos)->IsChecked();
    const int eAutoPos = GetLine(ID_AutoPosMode)->GetSelectedId();
    // A negative id means that no mode is selected, and then the old one is kept. With turning
    // switched off and an id of -1, for example, bAutoPos becomes false and eAutoPos stays. When
    // nothing differs, the settings are not marked as changed here.
    if (bMeasOption != oTps.bDistMode || bAutoPos != oTps.bAutoPos || (eAutoPos >= 0 && eAutoPos != oTps.eAutoPos)) {
        oTps.bDistMode = bMeasOption;
        oTps.bAutoPos = bAutoPos;
        if (eAutoPos >= 0)
            oTps.eAutoPos = static_cast<STO::TPS::TpsSettingsC::AutoPosT>(eAutoPos);
        m_oModel.RefLineConfigC::SetChanged();
        m_oModel.SetTpsSettings(oTps);
    }
    // Turned round again on the way back: a ticked box gives 0, an empty one 1.
    if (const int nOff = GetCheckBox(ID_SensorCheck)->IsChecked() ? 0 : 1; nOff != m_oModel.GetSensorCheckOff()) {
        m_oModel.RefLineConfigC::SetChanged();
        m_oModel.SetSensorCheckOff(nOff);
    }
    GeneralPageDialogC::UpdateModel();
}

void RefTpsGeneralPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (GUI::IsValueChange(nEvent) && nCtrlId == ID_AutoPos)
        UpdateAutoPosState();
}

void RefTpsGeneralPageDialogC::UpdateAutoPosState()
{
    // The mode keeps its value while turning is off.
    GetLine(ID_AutoPosMode)
        ->SetCtrlState(GetCheckBox(ID_AutoPos)->IsChecked() ? GUI::BaseCtrlC::CS_ReadWrite
                                                            : GUI::BaseCtrlC::CS_Disabled);
}

// The guidance page

std::vector<GUI::ChoiceC> RefTpsGraphicsPageDialogC::GetOrientations() const
{
    return {{StringC(V_ORI_ALONG_LINE), STO::ORI_GivenLine},
            {StringC(V_ORI_TO_STATION), STO::ORI_ToStation},
            {StringC(V_ORI_FROM_STATION), STO::ORI_FromStation},
            {StringC(V_ORI_LAST_POINT), STO::ORI_LastPoint},
            {StringC(V_ORI_STAKE_POINT), STO::ORI_StakePoint},
            {StringC(V_ORI_STORE_POINT), STO::ORI_StorePoint},
            {StringC(V_ORI_ARROW), STO::ORI_Arrow}};
}

void RefTpsGraphicsPageDialogC::OnOrientationChanged(int eOrientation)
{
    GUI::ComboLineCtrlC* poStakeMode = GetLine(ID_StakeMode);
    if (!poStakeMode)
        return;
    // Read before the list is emptied, because the selection goes with the items.
    const int eSelected = poStakeMode->GetSelectedId();
    poStakeMode->RemoveAllItems();
    if (eOrientation == STO::ORI_FromStation || eOrientation == STO::ORI_ToStation) {
        poStakeMode->AddItem(StringC(V_STAKE_MODE_0), STO::SM_Polar);
        poStakeMode->AddItem(StringC(V_STAKE_MODE_1), STO::SM_Orthogonal);
        // Polar survives only a change between the two station orientations. Going from
        // ORI_FromStation to ORI_LastPoint forces orthogonal, and on the way back eSelected is
        // orthogonal, so polar has to be chosen again.
        poStakeMode->SetSelectedId(eSelected == STO::SM_Polar ? STO::SM_Polar : STO::SM_Orthogonal);
        poStakeMode->SetCtrlState(GUI::BaseCtrlC::CS_ReadWrite);
        return;
    }
    // Along and across is all that the other orientations can give.
    poStakeMode->AddItem(StringC(V_STAKE_MODE_1), STO::SM_Orthogonal);
    poStakeMode->SetSelectedId(STO::SM_Orthogonal);
    // With a single entry there is nothing to choose, so the line cannot take the focus.
    poStakeMode->SetCtrlState(GUI::BaseCtrlC::CS_FocusUnable);
}

// The controller

TpsConfigControllerC::TpsConfigControllerC(ConfigModelC& oModel, bool bStakePages)
    : ConfigControllerC(oModel, bStakePages), m_oModel(oModel)
{
    // Called in the body, when m_oModel is bound and this class's overrides are in force, so that
    // loading can reach ReadSensorValues.
    LoadSettings();
}

std::unique_ptr<GeneralPageDialogC> TpsConfigControllerC::CreateGeneralPage()
{
    return std::make_unique<RefTpsGeneralPageDialogC>(m_oModel);
}

std::unique_ptr<GraphicsPageDialogC> TpsConfigControllerC::CreateGraphicsPage()
{
    return std::make_unique<RefTpsGraphicsPageDialogC>(m_oModel);
}

// Without an archive the defaults are set. With one, the values are read by position, so their
// order must match WriteSensorValues exactly.
void TpsConfigControllerC::ReadSensorValues(CPI::ConfigSetArchiveC* poArchive)
{
    STO::TPS::TpsSettingsC oTps;
    int nSensorCheckOff = 1;
    // Starts from the current settings, so that only the two reference points, and without an
    // archive the orientation, are replaced here.
    STO::SettingsC oStake = m_oModel.GetSettings();
    if (poArchive) {
        oTps.bDistMode = poArchive->ReadShort(0) == 1;
        // Stored as the stakeout stores its switches: 0 for on.
        oTps.bAutoPos = poArchive->ReadShort(1) == 0;
        // Any stored value other than 3D is taken as 2D, so an unknown number never gets into the
        // settings.
        oTps.eAutoPos = poArchive->ReadShort(0) == STO::TPS::TpsSettingsC::AP_3D ? STO::TPS::TpsSettingsC::AP_3D
                                                                                 : STO::TPS::TpsSettingsC::AP_2D;
        // Any value but 0 counts as off, which keeps the model to 0 and 1.
        nSensorCheckOff = poArchive->ReadShort(1) == 0 ? 0 : 1;
        oStake.strOrientRefPtStake = poArchive->ReadString();
        oStake.strOrientRefPtStore = poArchive->ReadString();
    } else {
        oStake.strOrientRefPtStake = {};
        oStake.strOrientRefPtStore = {};
        oStake.eOrientation = STO::ORI_FromStation;
    }
    m_oModel.SetTpsSettings(oTps);
    m_oModel.SetSensorCheckOff(nSensorCheckOff);
    m_oModel.SetSettings(oStake);
}

// Four numbers and two strings, in the order in which they are read. The switches differ in sense:
// with refreshing, turning in 3D and the check all on, it writes 1, 0, AP_3D and 0.
void TpsConfigControllerC::WriteSensorValues(CPI::ConfigSetArchiveC& oArchive)
{
    const STO::TPS::TpsSettingsC& oTps = m_oModel.GetTpsSettings();
    oArchive.WriteShort(oTps.bDistMode ? 1 : 0);
    oArchive.WriteShort(oTps.bAutoPos ? 0 : 1);
    oArchive.WriteShort(static_cast<std::int16_t>(oTps.eAutoPos));
    oArchive.WriteShort(static_cast<std::int16_t>(m_oModel.GetSensorCheckOff()));
    oArchive.WriteString(m_oModel.GetSettings().strOrientRefPtStake);
    oArchive.WriteString(m_oModel.GetSettings().strOrientRefPtStore);
}

bool CheckInstrumentLevel(const ConfigModelC* poConfig)
{
    // Without settings, or with the check off, measuring is not held up and the sensor is not
    // asked.
    if (!poConfig || poConfig->GetSensorCheckOff() != 0)
        return true;
    // An instrument that gives no inclination passes too; only a reading that is out of range
    // stops the measurement.
    const std::optional<SDI::InclinationC> oInclination = TPI::Sensor()->GetInclination();
    if (!oInclination || oInclination->eStatus == SDI::InclinationC::CS_InRange)
        return true;
    GUI::ShowError(StringC(M_NOT_LEVEL), MSG_NotLevel);
    return false;
}

} // namespace REF::TPS
