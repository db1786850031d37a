/*
 * First page of the application, where the jobs are chosen and the configuration of the active
 * sensor can be opened. It closes with an exit code that the application uses to go on or to end.
 */
#include "STO_SelectJob.hpp"

#include "Config/STO_ConfigController.hpp"
#include "GUI_Gui.hpp"
#include "SDI_SystemState.hpp"
#include "STO_ControllerFactory.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace STO {
namespace {

constexpr int DLG_SelectJob = 0;
constexpr int HELP_SELECT_JOB = 2;
constexpr int CTL_Config = 0;
// Indexed by DtmModeT, so the entries must follow the order of its enumerators.
constexpr UTL::TextC TITLES[] = {T_SO_POINTS, T_SO_DTM, T_SO_DTM_AND_POINTS};

} // namespace

SelectJobControllerC::SelectJobControllerC(DtmModeT eDtmMode, ConfigModelC* poTpsConfig, ConfigModelC* poGnssConfig)
    : m_poTpsConfigModel(poTpsConfig), m_poGpsConfigModel(poGnssConfig)
{
    GUI::DialogC& oDialog = MakeDialog(DLG_SelectJob, TITLES[eDtmMode]);
    oDialog.SetHelpId(HELP_SELECT_JOB);
    // DTM_Only leaves out the stake job and DTM_None the DTM job; the remaining mode shows both.
    if (eDtmMode != DTM_Only) {
        QAF::AddStockLine(oDialog, QAF::SMC_TYP_DataJob).SetLabel(P_SO_STAKE_JOB);
        oDialog.AddSpacer();
    }
    if (eDtmMode != DTM_None)
        QAF::AddStockLine(oDialog, QAF::SMC_TYP_DtmJob);

    SetKey(FK_F1, K_SO_CONTINUE);
    SetKey(FK_ShiftF2, K_SO_CONFIG, [this] { Configure(); });
    SetKey(FK_ShiftF6, K_SO_QUIT, [this] { Close(EC_KEY_QUIT); });
}

void SelectJobControllerC::Configure()
{
    const SDI::MeasSysT eSensor = SDI::SystemStateC::Instance().GetActiveMeasSys();
    // Any sensor other than GNSS gets the TPS model. The factory lookup below decides whether the
    // sensor is supported.
    ConfigModelC* poConfig = (eSensor == SDI::MS_Gnss ? m_poGpsConfigModel : m_poTpsConfigModel).get();
    if (const ControllerFactoryI* poFactory = ControllerFactoryContainerC::Instance().GetFactory(eSensor))
        RunController(CTL_Config, poFactory->CreateConfigController(poConfig));
    else
        GUI::ShowError(M_SO_NO_SENSOR);
}

} // namespace STO
