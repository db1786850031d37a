/*
 * Keeps the import settings in two archive sets, one for the importer type and devices and one for
 * the drawing's unit, and builds the page that edits the unit.
 */
#include "DTM_Config.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "DTM_Texts.hpp"
#include "KVI_UnitLinearCtrl.hpp"

namespace DTM {
namespace {

enum SetT { SET_Importer = 1, SET_Dxf = 2 };
constexpr std::uint32_t VERSION = 1;

} // namespace

void ImporterConfigModelC::LoadCfgSetData()
{
    // If a set does not load or has version 0, its members keep the values they had.
    if (CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_Importer);
        oArchive.Load() && oArchive.GetVersionNumber() != 0U) {
        // The calls name no fields, so the order must match the writes in StoreCfgSetData.
        oArchive.Read(nImporterType);
        oArchive.Read(eFromDevice);
        oArchive.Read(eToDevice);
    }
    if (CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_Dxf); oArchive.Load() && oArchive.GetVersionNumber() != 0U)
        oArchive.Read(eUnit);
    // A unit that the settings page does not offer, as from a damaged entry, counts as missing.
    if (!KVI::UnitLinearComboLineCtrlC::IsOffered(eUnit))
        eUnit = ImporterConfigModelC{}.eUnit;
}

bool ImporterConfigModelC::StoreCfgSetData() const
{
    CPI::ConfigSetArchiveC oImporter(APPLICATION, SET_Importer, VERSION);
    oImporter.Write(nImporterType);
    oImporter.Write(eFromDevice);
    oImporter.Write(eToDevice);
    CPI::ConfigSetArchiveC oDxf(APPLICATION, SET_Dxf, VERSION);
    oDxf.Write(eUnit);
    return oImporter.Store() && oDxf.Store();
}

ConverterCfgControllerC::ConverterCfgControllerC(ImporterConfigModelC& oConfig)
{
    GUI::DialogC& oPage = MakeDialog(DLG_Main, T_DXF_SETTINGS);
    oPage.AddSpacer();
    oPage.Add<KVI::UnitLinearComboLineCtrlC>(GUI::NO_ID, P_UNIT).Bind(oConfig.eUnit);
    // The handler keeps a reference to the caller's model, which must therefore outlive this
    // controller. The settings are stored only if Close succeeds.
    SetKey(FK_F1, GUI::K_OK_TOK, [this, &oConfig] {
        if (Close(EC_KEY_CONT))
            oConfig.StoreCfgSetData();
    });
}

} // namespace DTM
