/*
 * Builds the home menu in four groups from the platform's commands, the units entry and the
 * applications that the loader offers for the active sensor. Fill does the whole job and clears
 * the menu first, so it can be repeated whenever the offer changes. Each item carries its own
 * action, which executes a command or starts an application through the loader.
 */
#include "HOST_HomeMenu.hpp"

#include "GUI_Message.hpp"
#include "HOST_Texts.hpp"
#include "SDI_SystemState.hpp"
#include "Settings/QAF_DisplaySettings.hpp"
#include "Start/QAF_Commands.hpp"

namespace HOST {
namespace {

constexpr int DLG_Menu = 0;

// Whatever is not named here falls to the job group, so platform commands do not appear under
// stakeout or exchange.
MenuGroupT GetGroup(const QAF::CommandFactoryI& oEntry)
{
    const int nId = oEntry.GetId();
    return nId == QAF::CMD_STATION || nId == QAF::CMD_MEASURE || nId == QAF::CMD_INSTRUMENT ? MG_Survey : MG_Job;
}

void ShowUnits()
{
    QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(QAF::CMD_CONF_DSP_AUDIO_TXT_ID);
}

} // namespace

HomeMenuC::HomeMenuC(LoaderC& oLoader) : m_oLoader(oLoader), m_oMenu(MakeDialog<GUI::MenuDialogC>(DLG_Menu, TT_HOME))
{
    m_oMenu.SetTiles();
    m_oMenu.SetKey(FK_F1, K_OPEN);
    m_oMenu.SetKey(FK_ShiftF6, K_EXIT, [this] { Close(EC_KEY_QUIT, true); });
    m_oSensorObserver.Attach(SDI::SystemStateC::Instance().GetSubject());
    Fill();
}

void HomeMenuC::Fill()
{
    // Read before the items go and restored once the new ones exist, so that the selection
    // survives a refill by its id.
    const int nSelected = m_oMenu.GetSelectedId();
    m_oMenu.RemoveAllItems();
    AddGroup(MG_Job, L_GROUP_JOB);
    AddGroup(MG_Survey, L_GROUP_SURVEY);
    AddGroup(MG_Stakeout, L_GROUP_STAKEOUT);
    AddGroup(MG_Exchange, L_GROUP_EXCHANGE);
    m_oMenu.SetSelectedId(nSelected);

    const bool bGnss = SDI::SystemStateC::Instance().IsActive(SDI::MS_Gnss);
    // The key names the sensor to change to, not the active one. Label and action come from the
    // same bGnss: with GNSS active the key reads "Use total station" and sets MS_Tps.
    m_oMenu.SetKey(FK_F5, bGnss ? K_USE_TPS : K_USE_GNSS,
                   [bGnss] { SDI::SystemStateC::Instance().SetActiveMeasSys(bGnss ? SDI::MS_Tps : SDI::MS_Gnss); });
}

void HomeMenuC::AddGroup(MenuGroupT eGroup, const StringC& strGroup)
{
    const auto Add = [&](int nId, const StringC& strText, RSC::PictureT ePicture, GUI::ActionT fnAction) {
        m_oMenu.AddItem({.strText = strText,
                         .nId = nId,
                         .fnAction = std::move(fnAction),
                         .ePicture = ePicture,
                         .strGroup = strGroup});
    };
    // The action keeps the plain pointer, so a command entry has to live as long as the menu item.
    for (QAF::CommandFactoryI* poEntry : QAF::GetHomeEntries())
        if (GetGroup(*poEntry) == eGroup)
            Add(poEntry->GetId(), poEntry->GetMenuTok(), poEntry->GetPicture(), [poEntry] { poEntry->Execute(); });
    if (eGroup == MG_Job)
        Add(QAF::CMD_CONF_DSP_AUDIO_TXT_ID, L_UNITS, RSC::PIC_Units, ShowUnits);
    // The pointers lead into the loader's table, not into the temporary vector, and so stay good
    // after this loop.
    for (const ApplicationEntryC* poEntry : m_oLoader.GetAvailable())
        if (poEntry->eGroup == eGroup)
            Add(poEntry->nNumber, poEntry->strTitle, poEntry->ePicture,
                [this, poEntry] { m_oLoader.StartApplication(poEntry->nNumber); });
}

bool HomeMenuC::CanClose(bool bAsked)
{
    // Only a close with bAsked set puts the question; otherwise the menu gives way at once.
    return !bAsked || GUI::Ask(M_EXIT);
}

} // namespace HOST
