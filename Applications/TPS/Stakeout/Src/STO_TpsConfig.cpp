/*
 * Carries the total station's own stakeout settings between the configuration archive, the model
 * and the general page. The page edits a copy, and both the page and the archive reader hand their
 * values over through SetTpsSettings. That setter compares old with new and notifies the model's
 * subject of what changed.
 */
#include "STO_TpsConfig.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "STO_TpsTexts.hpp"

namespace STO::TPS {
namespace {

// Edits m_oTps, a copy, so the model keeps its settings until UpdateModel runs.
class TpsGeneralPageDialogC : public GeneralPageDialogC {
public:
    explicit TpsGeneralPageDialogC(TpsConfigModelC& oConfig) : GeneralPageDialogC(oConfig), m_oTpsConfig(oConfig) {}

protected:
    void CreateCtrls() override
    {
        GeneralPageDialogC::CreateCtrls();
        AddSpacer();
        AddSwitch(P_SO_DIST_MODE, m_oTps.bDistMode);
        AddSwitch(P_SO_AUTO_POSITION, m_oTps.bAutoPos);
        DependOn(m_oTps.bAutoPos,
                 Tie(AddChoice(P_SO_AUTO_POSITION_TYPE, {{V_SO_TURN_2D}, {V_SO_TURN_3D}}), m_oTps.eAutoPos));
        AddSwitch(P_SO_MESSAGE_LINE, m_oTps.bMsgLine);
        DependOn(m_oTps.bMsgLine,
                 Tie(AddChoice(P_SO_MESSAGE_LINE_FROM, {{V_SO_STATION}, {V_SO_LAST_POINT}}), m_oTps.eMsgLineInfo));
        AddSwitch(P_SO_AUTO_DISTANCE, m_oTps.bAutoDist);
    }

    void UpdateFromModel() override
    {
        // The controls are tied to the copy, so it is filled before the base class updates the
        // page.
        m_oTps = m_oTpsConfig.GetTpsSettings();
        GeneralPageDialogC::UpdateFromModel();
    }

    void UpdateModel() override
    {
        m_oTpsConfig.SetTpsSettings(m_oTps);
        GeneralPageDialogC::UpdateModel();
    }

private:
    TpsConfigModelC& m_oTpsConfig;
    TpsSettingsC m_oTps;
};

} // namespace

// The new values are in place before any listener runs, so a listener that asks GetTpsSettings
// gets them. A change to the message line alone raises no notice. Turning bAutoPos on and eAutoPos
// to AP_3D in one call gives one ITEM_AutoPos notice, not two.
void TpsConfigModelC::SetTpsSettings(const TpsSettingsC& oSettings)
{
    const TpsSettingsC oOld = std::exchange(m_oTpsSettings, oSettings);
    if (oOld.bAutoPos != oSettings.bAutoPos || oOld.eAutoPos != oSettings.eAutoPos)
        GetSubject().Notify(ITEM_AutoPos);
    if (oOld.bDistMode != oSettings.bDistMode)
        GetSubject().Notify(ITEM_DistMode);
    if (oOld.bAutoDist != oSettings.bAutoDist)
        GetSubject().Notify(ITEM_AutoDist);
}

/// Of all switches, the distance mode alone is stored as 1 for on.
void TpsConfigModelC::ReadSensorValues(CPI::ConfigSetArchiveC* poArchive)
{
    // Starts from the defaults, not from the current settings, so a null archive resets the model
    // to them.
    TpsSettingsC oSettings;
    if (poArchive) {
        ReadSwitch(*poArchive, oSettings.bAutoPos);
        oSettings.eAutoPos = poArchive->ReadChoice(oSettings.eAutoPos, {TpsSettingsC::AP_2D, TpsSettingsC::AP_3D},
                                                   P_SO_AUTO_POSITION_TYPE);
        poArchive->Read(oSettings.bDistMode);
        ReadSwitch(*poArchive, oSettings.bMsgLine);
        oSettings.eMsgLineInfo = poArchive->ReadChoice(oSettings.eMsgLineInfo,
                                                       {TpsSettingsC::ML_FromStation, TpsSettingsC::ML_FromLastPoint},
                                                       P_SO_MESSAGE_LINE_FROM);
        ReadSwitch(*poArchive, oSettings.bAutoDist);
    }
    SetTpsSettings(oSettings);
}

void TpsConfigModelC::WriteSensorValues(CPI::ConfigSetArchiveC& oArchive) const
{
    // The archive is read back by position: a field added or moved here needs the same change in
    // ReadSensorValues, or the later fields take each other's values.
    WriteSwitch(oArchive, m_oTpsSettings.bAutoPos);
    oArchive.Write(m_oTpsSettings.eAutoPos);
    oArchive.Write(m_oTpsSettings.bDistMode);
    WriteSwitch(oArchive, m_oTpsSettings.bMsgLine);
    oArchive.Write(m_oTpsSettings.eMsgLineInfo);
    WriteSwitch(oArchive, m_oTpsSettings.bAutoDist);
}

std::unique_ptr<GeneralPageDialogC> TpsConfigControllerC::CreateGeneralPage() const
{
    return std::make_unique<TpsGeneralPageDialogC>(*GetModelAs<TpsConfigModelC>());
}

std::vector<GUI::ChoiceC> TpsConfigControllerC::GetOrientations() const
{
    std::vector<GUI::ChoiceC> aoChoices = GetJobOrientations();
    // The choices tied to the instrument go ahead of the job's own, in the order given here.
    aoChoices.insert(aoChoices.begin(), {{V_SO_FROM_STATION, ORI_FromStation},
                                         {V_SO_TO_STATION, ORI_ToStation},
                                         {V_SO_INSTRUMENT, ORI_Instrument},
                                         {V_SO_NORTH, ORI_North},
                                         {V_SO_TO_ARROW, ORI_Arrow}});
    return aoChoices;
}

} // namespace STO::TPS
