/*
 * Connects serial port names to paths that can be opened, moves bytes through them, and provides a
 * pseudo terminal whose slave path can serve as such a path. A process-wide registry holds the
 * bindings and the living devices, so Bind can reopen a device that already exists. An open device
 * polls on a timer and notifies its observers, who then fetch the bytes with Read. A device
 * without a binding stays closed: reads give 0 and writes fail.
 */
#include "CPI_SerialDevice.hpp"

#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace CPI {
namespace {

/// Often enough for a machine that sends at 20 Hz; a poll that finds nothing costs one system call.
constexpr std::int32_t POLL_PERIOD_MS = 20;
/// How long a write waits for a full line to take its bytes.
constexpr int WRITE_TIMEOUT_MS = 1000;

struct RegistryC {
    /// By name in lower case.
    std::map<StringC, StringC> oBindings;
    // Not owned. The constructor adds a device and the destructor removes it, so Bind never
    // reaches a dead one.
    std::vector<SerialDeviceC*> aDevices;
};

RegistryC& GetRegistry()
{
    static auto& oRegistry = *new RegistryC; // Devices may outlive the statics of this file.
    return oRegistry;
}

StringC Key(const StringC& strName)
{
    return strName.ToLower();
}

// Without raw mode the terminal layer would echo bytes, translate line ends and hold input back
// until a line is complete.
void MakeRaw(int nDescriptor)
{
    termios oSettings{};
    if (tcgetattr(nDescriptor, &oSettings) != 0)
        return; // Not a terminal: a fifo or a file passes bytes as they are.
    cfmakeraw(&oSettings);
    tcsetattr(nDescriptor, TCSANOW, &oSettings);
}

// A timeout of 0 just looks. An interrupted poll starts again with the full timeout.
bool WaitUntil(int nDescriptor, short nEvents, int nTimeoutMs)
{
    pollfd oPoll{nDescriptor, nEvents, 0};
    int nResult = 0;
    do {
        nResult = poll(&oPoll, 1, nTimeoutMs);
    } while (nResult < 0 && errno == EINTR);
    // A hang-up or error alone also makes poll return, but without the wanted event, and counts as
    // not ready.
    return nResult > 0 && (oPoll.revents & nEvents) != 0;
}

} // namespace

SerialDeviceC::SerialDeviceC(const StringC& strName, int /*nSize*/)
    : m_strName(strName), m_oPollTimer([this] { Poll(); })
{
    GetRegistry().aDevices.push_back(this);
    Open();
}

SerialDeviceC::~SerialDeviceC()
{
    std::erase(GetRegistry().aDevices, this);
    CloseDescriptor();
}

void SerialDeviceC::Open()
{
    // Closing first lets Open serve for a changed or removed binding too; if no path is found, the
    // device simply stays closed.
    CloseDescriptor();
    const std::optional<StringC> strPath = GetBinding(m_strName);
    if (!strPath)
        return;
    m_nDescriptor = open(strPath->c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (m_nDescriptor < 0) {
        TRACE_ERROR("Serial device %s: cannot open %s\n", m_strName, *strPath);
        return;
    }
    MakeRaw(m_nDescriptor);
    // The timer starts just after a successful open, and CloseDescriptor stops it, so a closed
    // device costs no polls.
    m_oPollTimer.Start(POLL_PERIOD_MS, POLL_PERIOD_MS);
}

void SerialDeviceC::CloseDescriptor()
{
    m_oPollTimer.Stop();
    if (m_nDescriptor >= 0)
        close(m_nDescriptor);
    m_nDescriptor = -1;
}

void SerialDeviceC::Poll()
{
    // Bytes left unread cause another notification at the next poll, so an observer need not empty
    // the line in one call.
    if (m_nDescriptor >= 0 && WaitUntil(m_nDescriptor, POLLIN, 0))
        m_oDataArrival.Notify();
}

int SerialDeviceC::Read(std::uint8_t* pDestination, int nMax)
{
    if (m_nDescriptor < 0 || nMax <= 0)
        return 0;
    ssize_t nRead = 0;
    do {
        nRead = read(m_nDescriptor, pDestination, static_cast<std::size_t>(nMax));
    } while (nRead < 0 && errno == EINTR);
    // Nothing waiting, end of file and an error all give 0.
    return nRead > 0 ? static_cast<int>(nRead) : 0;
}

// Returns true once all bytes are handed over. On false, some of them may already have gone out.
bool SerialDeviceC::Write(const std::uint8_t* pBytes, int nLength)
{
    if (m_nDescriptor < 0 || nLength < 0)
        return false;
    int nWritten = 0;
    while (nWritten < nLength) {
        const ssize_t nStep = write(m_nDescriptor, pBytes + nWritten, static_cast<std::size_t>(nLength - nWritten));
        if (nStep > 0) {
            nWritten += static_cast<int>(nStep);
        } else if (nStep < 0 && errno == EINTR) {
            continue;
        } else if (nStep < 0 && errno == EAGAIN) {
            // The descriptor does not block, so a full line shows as EAGAIN. The timeout applies
            // anew to each such wait, not to the whole write.
            if (!WaitUntil(m_nDescriptor, POLLOUT, WRITE_TIMEOUT_MS))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

bool SerialDeviceC::WaitForDataMs(int nMilliseconds)
{
    if (m_nDescriptor < 0)
        return false;
    const auto oStart = std::chrono::steady_clock::now();
    const bool bArrived = WaitUntil(m_nDescriptor, POLLIN, std::max(nMilliseconds, 0));
    if (UTL::ClockC::IsVirtual()) {
        const auto lElapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - oStart).count();
        // The virtual clock must move as if the wait had really passed. If data comes 12 ms into a
        // wait of 50 ms, it moves by 12; without data it moves by at least 50, even if poll
        // returned early.
        UTL::ClockC::Advance(bArrived ? lElapsed : std::max<std::int64_t>(lElapsed, nMilliseconds));
    }
    return bArrived;
}

void SerialDeviceC::Bind(const StringC& strName, const StringC& strPath)
{
    RegistryC& oRegistry = GetRegistry();
    // An empty path removes the binding, and the Open calls below then close the devices of that
    // name.
    if (strPath.IsEmpty())
        oRegistry.oBindings.erase(Key(strName));
    else
        oRegistry.oBindings[Key(strName)] = strPath;
    for (SerialDeviceC* poDevice : oRegistry.aDevices)
        if (Key(poDevice->m_strName) == Key(strName))
            poDevice->Open();
}

std::optional<StringC> SerialDeviceC::GetBinding(const StringC& strName)
{
    const RegistryC& oRegistry = GetRegistry();
    const auto itBinding = oRegistry.oBindings.find(Key(strName));
    if (itBinding == oRegistry.oBindings.end())
        return std::nullopt;
    return itBinding->second;
}

bool SerialDeviceC::IsAnyBound()
{
    return !GetRegistry().oBindings.empty();
}

bool SerialDeviceC::CanOpen(const StringC& strPath)
{
    // The same flags as in SerialDeviceC::Open, so a path that can be read but not written is
    // refused here as well.
    const int nDescriptor = open(strPath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (nDescriptor < 0)
        return false;
    close(nDescriptor);
    return true;
}

bool SerialDeviceC::IsKnownName(const StringC& strName)
{
    return std::ranges::any_of(std::initializer_list<const char*>{RS232, VARLO_S, VARLO_L},
                               [&](const char* szName) { return Key(szName) == Key(strName); });
}

PseudoTerminalC::PseudoTerminalC()
{
    m_nMaster = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_nMaster < 0)
        return;
    char szName[128] = {};
    // On failure m_nMaster goes back to -1, which Read, Write and the destructor take as "no
    // terminal".
    if (grantpt(m_nMaster) != 0 || unlockpt(m_nMaster) != 0 || ptsname_r(m_nMaster, szName, sizeof szName) != 0) {
        close(m_nMaster);
        m_nMaster = -1;
        return;
    }
    m_strSlavePath = szName;
    // While this end is held open, the master does not see a hang-up each time another user of the
    // slave path closes it.
    m_nSlave = open(szName, O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (m_nSlave >= 0)
        MakeRaw(m_nSlave);
    MakeRaw(m_nMaster);
    // Read loops until nothing is left, so it needs a master that returns at once instead of
    // blocking.
    fcntl(m_nMaster, F_SETFL, fcntl(m_nMaster, F_GETFL) | O_NONBLOCK);
}

PseudoTerminalC::~PseudoTerminalC()
{
    if (m_nSlave >= 0)
        close(m_nSlave);
    if (m_nMaster >= 0)
        close(m_nMaster);
}

bool PseudoTerminalC::Write(const std::uint8_t* pBytes, int nLength)
{
    int nWritten = 0;
    while (m_nMaster >= 0 && nWritten < nLength) {
        const ssize_t nStep = write(m_nMaster, pBytes + nWritten, static_cast<std::size_t>(nLength - nWritten));
        if (nStep > 0)
            nWritten += static_cast<int>(nStep);
        else if (nStep < 0 && errno == EAGAIN && WaitUntil(m_nMaster, POLLOUT, WRITE_TIMEOUT_MS))
            continue;
        else if (!(nStep < 0 && errno == EINTR))
            return false;
    }
    // Without a master the loop never runs, and the result is false even for a length of 0.
    return m_nMaster >= 0;
}

std::string PseudoTerminalC::Read(int nTimeoutMs)
{
    std::string strBytes;
    // The timeout covers the wait for the first byte; after that, whatever is there is taken
    // without waiting.
    if (m_nMaster < 0 || !WaitUntil(m_nMaster, POLLIN, nTimeoutMs))
        return strBytes;
    char aBuffer[1024];
    for (;;) {
        const ssize_t nRead = read(m_nMaster, aBuffer, sizeof aBuffer);
        if (nRead > 0)
            strBytes.append(aBuffer, static_cast<std::size_t>(nRead));
        else if (!(nRead < 0 && errno == EINTR))
            break;
    }
    return strBytes;
}

} // namespace CPI
