#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace CPI {

/// The memory devices. They are bits, and are stored in the settings as such.
enum DeviceT : std::uint16_t { MD_None = 0, MD_Local = 1, MD_Card = 2, MD_System = 4, MD_SD = 8, MD_USB = 16 };

/// The folders of a device.
enum FileTypeT {
    ftTemporary,      ///< Temp: intermediate files and the logs of imports.
    ftUserAscii,      ///< Data: design files and exports.
    ftAddJobs,        ///< Job: road, rail, tunnel and terrain jobs.
    ftPointRelatedDB, ///< Job: jobs of points.
    ftStyleSheets,    ///< Convert.
    ftLogs,           ///< Log.
};

/// The controller itself: its data directory and the memory devices in it.
class SensorC {
public:
    static SensorC* GetInstance();

    /// Makes the directory and, in a new one, the devices. False if it cannot be written.
    bool SetDataDirectory(const StringC& strPath);
    const StringC& GetDataDirectory() const { return m_strDataDirectory; }

    /// A device is present when its folder is, so this can change at any time. The system device is never offered.
    std::uint16_t GetDeviceMask() const;
    std::vector<DeviceT> GetDevices() const;
    bool IsPresent(DeviceT eDevice) const;
    DeviceT GetDefaultDevice() const { return MD_Local; }
    /// "Local", "Card", "SD", "USB": the name of its folder, and what the surveyor reads.
    static StringC GetDeviceName(DeviceT eDevice);

    StringC GetRoot(DeviceT eDevice) const;
    /// Without a separator at the end: use JoinPath. The folder is made if its device is present.
    StringC GetPath(DeviceT eDevice, FileTypeT eType) const;
    /// MD_None for a path outside the devices.
    DeviceT GetDeviceOf(const StringC& strPath) const;

    std::uint64_t GetFreeBytes(DeviceT eDevice) const;
    /// Pretends that a device has so much room: no FileWriterC can write more to it. Nothing ends the pretence.
    void SimulateFreeBytes(DeviceT eDevice, std::optional<std::uint64_t> ulBytes);

    /// Shows a text file, and returns when the surveyor has closed it.
    void DisplayFile(const StringC& strPath) const;
    /// The screens supply this.
    void SetFileViewer(std::function<void(const StringC& strPath)> fnViewer);

private:
    friend class FileWriterC;

    StringC m_strDataDirectory;
    std::map<DeviceT, std::uint64_t> m_oSimulatedFreeBytes;
    std::function<void(const StringC&)> m_fnViewer;
};

SensorC* Sensor();

} // namespace CPI
