/*
 * Maps each offered device to a folder below one data directory and tells which are present, where
 * their files go and how much room is left. SetDataDirectory comes first, since the roots and
 * paths are built from what it stores. Presence is not remembered: a device is there as long as
 * its folder exists, so deleting the folder takes it out.
 */
#include "CPI_Sensor.hpp"

#include "CPI_File.hpp"
#include "UTL_Verify.hpp"

#include <filesystem>
#include <unistd.h>

namespace CPI {
namespace {

constexpr DeviceT OFFERED_DEVICES[] = {MD_Local, MD_Card, MD_SD, MD_USB};

const char* GetFolderName(FileTypeT eType)
{
    switch (eType) {
    case ftTemporary: return "Temp";
    case ftUserAscii: return "Data";
    case ftStyleSheets: return "Convert";
    case ftLogs: return "Log";
    default: return "Job";
    }
}

} // namespace

SensorC* SensorC::GetInstance()
{
    static auto* poSensor = new SensorC; // Destructors of statics use the devices.
    return poSensor;
}

SensorC* Sensor()
{
    return SensorC::GetInstance();
}

bool SensorC::SetDataDirectory(const StringC& strPath)
{
    if (!CreateFolder(strPath) || access(strPath.c_str(), W_OK) != 0)
        return false;
    std::error_code oError;
    // Resolves links and relative parts. On an error the result is empty, and IsPresent then
    // reports no device.
    m_strDataDirectory = std::filesystem::canonical(strPath.Utf8(), oError).string();
    m_oSimulatedFreeBytes.clear();

    // The others can be taken out, and then stay out.
    if (IsPresent(MD_Local))
        return true;
    // GetPath creates the folder as a side effect once the root exists; FolderExists then checks
    // that this worked.
    return std::ranges::all_of(OFFERED_DEVICES, [this](DeviceT eDevice) {
        return CreateFolder(GetRoot(eDevice)) && FolderExists(GetPath(eDevice, ftPointRelatedDB)) &&
               FolderExists(GetPath(eDevice, ftUserAscii));
    });
}

std::uint16_t SensorC::GetDeviceMask() const
{
    std::uint16_t nMask = MD_None;
    for (const DeviceT eDevice : GetDevices())
        nMask |= eDevice;
    return nMask;
}

std::vector<DeviceT> SensorC::GetDevices() const
{
    std::vector<DeviceT> aDevices;
    for (const DeviceT eDevice : OFFERED_DEVICES)
        if (IsPresent(eDevice))
            aDevices.push_back(eDevice);
    return aDevices;
}

bool SensorC::IsPresent(DeviceT eDevice) const
{
    // A device outside the offered list, such as one that GetDeviceName calls "System", is never
    // present.
    return !m_strDataDirectory.IsEmpty() && std::ranges::count(OFFERED_DEVICES, eDevice) > 0 &&
           FolderExists(GetRoot(eDevice));
}

StringC SensorC::GetDeviceName(DeviceT eDevice)
{
    switch (eDevice) {
    case MD_Local: return "Local";
    case MD_Card: return "Card";
    case MD_SD: return "SD";
    case MD_USB: return "USB";
    default: return "System";
    }
}

StringC SensorC::GetRoot(DeviceT eDevice) const
{
    return JoinPath(m_strDataDirectory, GetDeviceName(eDevice));
}

StringC SensorC::GetPath(DeviceT eDevice, FileTypeT eType) const
{
    const StringC strFolder = JoinPath(GetRoot(eDevice), GetFolderName(eType));
    // Asking for a path must not bring back a device that was taken out, so its folder is created
    // just while the device is present.
    if (IsPresent(eDevice))
        CreateFolder(strFolder);
    return strFolder;
}

DeviceT SensorC::GetDeviceOf(const StringC& strPath) const
{
    // The added slashes keep "Card2/x" from counting as part of "Card", and let the root itself
    // match.
    for (const DeviceT eDevice : OFFERED_DEVICES)
        if ((strPath + "/").StartsWith(GetRoot(eDevice) + "/"))
            return eDevice;
    return MD_None;
}

std::uint64_t SensorC::GetFreeBytes(DeviceT eDevice) const
{
    // A simulated amount wins over the real one until it is erased or the data directory is set
    // again.
    if (const auto itSimulated = m_oSimulatedFreeBytes.find(eDevice); itSimulated != m_oSimulatedFreeBytes.end())
        return itSimulated->second;
    std::error_code oError;
    const std::filesystem::space_info oSpace = std::filesystem::space(GetRoot(eDevice).Utf8(), oError);
    return oError ? 0 : oSpace.available;
}

void SensorC::SimulateFreeBytes(DeviceT eDevice, std::optional<std::uint64_t> ulBytes)
{
    if (ulBytes)
        m_oSimulatedFreeBytes[eDevice] = *ulBytes;
    else
        m_oSimulatedFreeBytes.erase(eDevice);
}

void SensorC::DisplayFile(const StringC& strPath) const
{
    if (VERIFY(m_fnViewer))
        m_fnViewer(strPath);
}

void SensorC::SetFileViewer(std::function<void(const StringC& strPath)> fnViewer)
{
    m_fnViewer = std::move(fnViewer);
}

} // namespace CPI
