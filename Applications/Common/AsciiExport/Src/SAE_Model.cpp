/*
 * Remembers the device, folder and filter in a configuration set apart from that of the columns,
 * and builds the path of the file. Loading must follow the order of storing. The job and the file
 * name are not stored.
 */
#include "SAE_Model.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "SAE_Texts.hpp"

namespace SAE {
namespace {

constexpr int SET_NUMBER = 1;
constexpr std::uint32_t VERSION = 1;

/// The settings hold a device as its place in this list.
constexpr std::array EXPORT_DEVICES{CPI::MD_Card, CPI::MD_Local, CPI::MD_SD, CPI::MD_USB};

} // namespace

void ExportModelC::LoadSettings()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
    if (!oArchive.Load() || oArchive.GetVersionNumber() > VERSION)
        return;
    // A negative place becomes a huge unsigned number, so the one comparison rejects it as well as
    // a place past the end; the device then stays as it was.
    const auto iDevice = static_cast<std::size_t>(oArchive.ReadLong(-1));
    if (iDevice < EXPORT_DEVICES.size() && CPI::Sensor()->IsPresent(EXPORT_DEVICES[iDevice]))
        eDevice = EXPORT_DEVICES[iDevice];
    oArchive.Read(eDirectory);
    oFilter.Read(oArchive);
}

bool ExportModelC::StoreSettings() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    // A device that is not in the list is stored as 4, its size, which LoadSettings rejects.
    oArchive.Write(std::ranges::find(EXPORT_DEVICES, eDevice) - EXPORT_DEVICES.begin());
    oArchive.Write(eDirectory);
    oFilter.Write(oArchive);
    return oArchive.Store();
}

StringC ExportModelC::GetOutputPath() const
{
    return CPI::JoinPath(QAF::GetExportFolder(eDirectory, eDevice, oJob), strFileName);
}

} // namespace SAE
