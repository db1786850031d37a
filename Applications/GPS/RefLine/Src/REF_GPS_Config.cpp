/*
 * Supplies the receiver's part of the reference line settings: the model with its own archive
 * keys, the orientation choices of the guidance page, and the reading and writing of two
 * orientation point ids. Those ids lie in the archive without names, so ReadSensorValues and
 * WriteSensorValues must keep the same order.
 */
#include "REF_GPS_Config.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "REF_Texts.hpp"

namespace REF::GPS {

// The configuration id is the application number times 10000 plus the set number: application 12
// with set 1 would give 120001. Set numbers must stay below 10000 to keep ids of different
// applications apart.
ConfigModelC::ConfigModelC()
{
    SetArchiveKeys(APPLICATION, SET_NUMBER, VERSION);
    SetTitle(StringC(TT_SETTINGS));
    SetSensorKind(SDI::MS_Gnss);
    // The stakeout's own number for its receiver settings is not the reference line's.
    SetConfigId(static_cast<std::uint32_t>(APPLICATION) * 10000 + SET_NUMBER);
}

// ORI_AlongLine is this class's own value beside those of the stakeout, so it must differ from all
// of them.
std::vector<GUI::ChoiceC> RefGpsGraphicsPageDialogC::GetOrientations() const
{
    return {{StringC(V_ORI_NORTH), STO::ORI_North},
            {StringC(V_ORI_SUN), STO::ORI_Sun},
            {StringC(V_ORI_LAST_POINT), STO::ORI_LastPoint},
            {StringC(V_ORI_STAKE_POINT), STO::ORI_StakePoint},
            {StringC(V_ORI_STORE_POINT), STO::ORI_StorePoint},
            {StringC(V_ORI_ALONG_LINE), ORI_AlongLine},
            {StringC(V_ORI_ARROW), STO::ORI_Arrow}};
}

GpsConfigControllerC::GpsConfigControllerC(ConfigModelC& oModel, bool bStakePages)
    : ConfigControllerC(oModel, bStakePages), m_oModel(oModel)
{
    // Loaded here because during the base's construction virtual calls would not reach this
    // class's overrides, and m_oModel would not be bound.
    LoadSettings();
}

std::unique_ptr<GraphicsPageDialogC> GpsConfigControllerC::CreateGraphicsPage()
{
    return std::make_unique<RefGpsGraphicsPageDialogC>(m_oModel);
}

// Without an archive both ids become empty and the orientation north. With one, the orientation is
// left as the model has it. The settings are copied, changed and set back whole, so the other
// values survive.
void GpsConfigControllerC::ReadSensorValues(CPI::ConfigSetArchiveC* poArchive)
{
    STO::SettingsC oStake = m_oModel.GetSettings();
    oStake.strOrientRefPtStake = poArchive ? poArchive->ReadString() : StringC();
    oStake.strOrientRefPtStore = poArchive ? poArchive->ReadString() : StringC();
    if (!poArchive)
        oStake.eOrientation = STO::ORI_North;
    m_oModel.SetSettings(oStake);
}

void GpsConfigControllerC::WriteSensorValues(CPI::ConfigSetArchiveC& oArchive)
{
    oArchive.WriteString(m_oModel.GetSettings().strOrientRefPtStake);
    oArchive.WriteString(m_oModel.GetSettings().strOrientRefPtStore);
}

} // namespace REF::GPS
