#include "PLK_SerialPorts.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_SerialDevice.hpp"
#include "GUI_Message.hpp"
#include "PLK_LinkTexts.hpp"
#include "UTL_Format.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PLK {
namespace {

/// The archive entry of the ports; apart from the application's own settings.
constexpr int PORTS_SET = 3;
constexpr std::uint32_t PORTS_VERSION = 1;

} // namespace

const char* SerialPortsC::GetDeviceName(int nDevice)
{
    static constexpr const char* NAMES[] = {CPI::SerialDeviceC::RS232, CPI::SerialDeviceC::VARLO_S,
                                            CPI::SerialDeviceC::VARLO_L};
    return NAMES[nDevice];
}

void SerialPortsC::Load()
{
    m_astrPaths = {};
    CPI::ConfigSetArchiveC oArchive(m_nApplication, PORTS_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != PORTS_VERSION)
        return;
    for (StringC& strPath : m_astrPaths) {
        strPath = oArchive.ReadString();
        // An entry that was altered outside the program names no port.
        if (strPath.Left(1) != "/")
            strPath.Clear();
    }
}

bool SerialPortsC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(m_nApplication, PORTS_SET, PORTS_VERSION);
    for (const StringC& strPath : m_astrPaths)
        oArchive.WriteString(strPath);
    return oArchive.Store();
}

void SerialPortsC::Apply()
{
    Release();
    for (int nDevice = 0; nDevice < DEVICE_COUNT; ++nDevice) {
        const StringC& strPath = GetPath(nDevice);
        if (strPath.IsEmpty() || CPI::SerialDeviceC::GetBinding(GetDeviceName(nDevice)) || !IsAcceptable(strPath))
            continue;
        CPI::SerialDeviceC::Bind(GetDeviceName(nDevice), strPath);
        m_abBound[nDevice] = true;
    }
}

void SerialPortsC::Release()
{
    for (int nDevice = 0; nDevice < DEVICE_COUNT; ++nDevice) {
        if (!std::exchange(m_abBound[nDevice], false))
            continue;
        // Only our own binding goes; one that a script made since stays.
        if (CPI::SerialDeviceC::GetBinding(GetDeviceName(nDevice)) == GetPath(nDevice))
            CPI::SerialDeviceC::Bind(GetDeviceName(nDevice), "");
    }
}

bool SerialPortsC::IsAcceptable(const StringC& strPath)
{
    if (strPath.IsEmpty())
        return true;
    if (strPath.Left(1) != "/")
        return false;
    const int nDescriptor = open(strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (nDescriptor < 0)
        return false;
    struct stat oStat {};
    const bool bDevice = fstat(nDescriptor, &oStat) == 0 && S_ISCHR(oStat.st_mode);
    close(nDescriptor);
    return bDevice;
}

SerialPortsPageC::SerialPortsPageC(SerialPortsC& oPorts, int nHelpId) : m_oPorts(oPorts)
{
    SetHelpId(nHelpId);
}

void SerialPortsPageC::CreateCtrls()
{
    for (int nDevice = 0; nDevice < SerialPortsC::DEVICE_COUNT; ++nDevice)
        m_apLines[nDevice] =
            &AddLine(GUI::IC_String, UTL::Format(LinkTexts::P_PORT, SerialPortsC::GetDeviceName(nDevice)))
                 .Bind(m_oPorts.Path(nDevice));
    AddSpacer();
    AddText(LinkTexts::V_PORT_HINT);
}

GUI::CheckResultC SerialPortsPageC::CheckCtrls()
{
    for (GUI::ComboLineCtrlC* poLine : m_apLines) {
        const StringC strPath = poLine->GetItemValue().GetOr(StringC());
        if (SerialPortsC::IsAcceptable(strPath))
            continue;
        GUI::ShowError(UTL::Format(LinkTexts::M_NOT_A_PORT, strPath), LinkTexts::MSG_NotAPort);
        return {GUI::CHECK_Refused, poLine};
    }
    return DialogC::CheckCtrls();
}

} // namespace PLK
