/*
 * Runs the import from its start page: loads the settings, shows the main dialog, and on Continue
 * stores the settings and starts the importer. The main dialog, the settings page and the importer
 * share the settings of one model.
 */
#include "KVI_MainController.hpp"

#include "KVI_ConverterCfgController.hpp"
#include "KVI_Formats.hpp"
#include "KVI_ImporterController.hpp"
#include "KVI_MainDialog.hpp"
#include "KVI_Texts.hpp"

namespace KVI {
namespace {

constexpr int DID_Main = 1;
enum ChildT { CID_Config = 1, CID_Importer = 2 };

} // namespace

MainControllerC::MainControllerC()
{
    // Must come before the dialog is made, whose controls start from these settings.
    m_oModel.oConfig.LoadSets();
    SetTitle(T_IMPORT_ROAD);
    SetKey(FK_F1, GUI::K_CONT_TOK, [this] { OnContinue(); });
    MakeDialog<MainDialogC>(DID_Main, m_oModel).SetKey(FK_F2, GUI::K_CONF_TOK, [this] {
        RunController(CID_Config, std::make_unique<ConverterCfgControllerC>(m_oModel.oConfig));
    });
}

void MainControllerC::OnContinue()
{
    // If the dialog refuses its input, nothing is stored and no import starts.
    if (!Commit())
        return;
    m_oModel.oConfig.StoreSets();
    RunController(CID_Importer, std::make_unique<ImporterControllerC>(m_oModel));
}

void MainControllerC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
    else if (nId == CID_Importer)
        GetDialog<MainDialogC>(DID_Main)->PrepareNextImport();
}

} // namespace KVI
