#pragma once

#include "OBS_Observer.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <optional>

namespace CPI {

/// A serial device of the controller, addressed by its name: "RS232" (the cable), "Varlo S" and "Varlo L" (the two
/// radio modems). Which host path a name stands for is bound apart from the device, by the command line, a setting or
/// a script; in tests it is a pseudo-terminal. The bytes pass raw: the device sets no speed, parity or flow control of
/// its own. A device whose name is not bound, or whose path cannot be opened, reads nothing and refuses to write.
class SerialDeviceC {
public:
    static constexpr const char* RS232 = "RS232";
    static constexpr const char* VARLO_S = "Varlo S";
    static constexpr const char* VARLO_L = "Varlo L";

    /// The size is the room the device keeps for received bytes; the host's driver buffers them, so it is only noted.
    explicit SerialDeviceC(const StringC& strName, int nSize = 1024);
    ~SerialDeviceC();
    SerialDeviceC(const SerialDeviceC&) = delete;
    SerialDeviceC& operator=(const SerialDeviceC&) = delete;

    const StringC& GetName() const { return m_strName; }
    bool IsOpen() const { return m_nDescriptor >= 0; }

    /// Notified from the event loop while received bytes wait to be read; a poll on a short timer watches for them.
    const OBS::SubjectC& GetDataArrival() const { return m_oDataArrival; }

    /// What has arrived, at most nMax bytes, without waiting: 0 when nothing has.
    int Read(std::uint8_t* pDestination, int nMax);
    /// All n bytes, or false.
    bool Write(const std::uint8_t* pBytes, int nLength);
    /// Waits until bytes arrive or the seconds have passed; false on time-out. Under a virtual clock the clock moves
    /// by the time that really passed, or by the whole time-out when nothing came.
    bool WaitForData(int nSeconds) { return WaitForDataMs(nSeconds * 1000); }
    bool WaitForDataMs(int nMilliseconds);

    /// Binds a device name to a host path; devices of that name open it at once. An empty path unbinds it.
    static void Bind(const StringC& strName, const StringC& strPath);
    static std::optional<StringC> GetBinding(const StringC& strName);
    /// Whether any name is bound: a script then lets real time pass while it waits, so that a live peer can talk.
    static bool IsAnyBound();
    /// Whether the path opens as a device does open it.
    static bool CanOpen(const StringC& strPath);
    /// "RS232", "Varlo S" or "Varlo L", whatever the case; false for another name.
    static bool IsKnownName(const StringC& strName);

private:
    void Open();
    void CloseDescriptor();
    void Poll();

    StringC m_strName;
    int m_nDescriptor = -1;
    OBS::SubjectC m_oDataArrival;
    UTL::TimerC m_oPollTimer;
};

/// A pseudo-terminal pair: the program opens the slave's path as a serial device, and whoever plays the peer reads and
/// writes the master. Raw, byte for byte.
class PseudoTerminalC {
public:
    PseudoTerminalC();
    ~PseudoTerminalC();
    PseudoTerminalC(const PseudoTerminalC&) = delete;
    PseudoTerminalC& operator=(const PseudoTerminalC&) = delete;

    bool IsOpen() const { return m_nMaster >= 0; }
    const StringC& GetSlavePath() const { return m_strSlavePath; }

    bool Write(const std::uint8_t* pBytes, int nLength);
    /// What the program has written so far, waiting at most the milliseconds for the first byte.
    std::string Read(int nTimeoutMs = 0);

private:
    int m_nMaster = -1;
    /// Held open so that the master neither reports a hang-up nor loses bytes while no device has the slave open.
    int m_nSlave = -1;
    StringC m_strSlavePath;
};

} // namespace CPI
