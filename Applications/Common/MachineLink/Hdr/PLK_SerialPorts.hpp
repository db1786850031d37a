#pragma once

#include "GUI_Dialog.hpp"

#include <array>

namespace PLK {

/// Which host port each of the three serial devices stands for, as the surveyor set it for an application: an
/// absolute path to a character device, or empty for none. A port that the command line or a script named for the
/// run wins over the setting.
class SerialPortsC {
public:
    static constexpr int DEVICE_COUNT = 3;

    /// Kept in the settings archive under the application's number.
    explicit SerialPortsC(int nApplication) : m_nApplication(nApplication) {}
    ~SerialPortsC() { Release(); }
    SerialPortsC(const SerialPortsC&) = delete;
    SerialPortsC& operator=(const SerialPortsC&) = delete;

    static const char* GetDeviceName(int nDevice);
    StringC& Path(int nDevice) { return m_astrPaths.at(static_cast<std::size_t>(nDevice)); }
    const StringC& GetPath(int nDevice) const { return m_astrPaths.at(static_cast<std::size_t>(nDevice)); }

    void Load();
    bool Store() const;
    /// Binds each device that nothing else has bound to its port; a second call first lets go of what the first bound.
    void Apply();
    /// Unbinds what `Apply` bound.
    void Release();

    /// Empty, or an absolute path that opens as a character device; never an ordinary file.
    static bool IsAcceptable(const StringC& strPath);

private:
    int m_nApplication;
    std::array<StringC, DEVICE_COUNT> m_astrPaths;
    std::array<bool, DEVICE_COUNT> m_abBound{};
};

/// The three ports on a page of an application's settings. A port that is no serial device is refused.
class SerialPortsPageC : public GUI::DialogC {
public:
    SerialPortsPageC(SerialPortsC& oPorts, int nHelpId);

protected:
    void CreateCtrls() override;
    GUI::CheckResultC CheckCtrls() override;

private:
    SerialPortsC& m_oPorts;
    std::array<GUI::ComboLineCtrlC*, SerialPortsC::DEVICE_COUNT> m_apLines{};
};

} // namespace PLK
