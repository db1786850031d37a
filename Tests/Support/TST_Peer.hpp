#pragma once

#include "CPI_SerialDevice.hpp"

#include <chrono>
#include <string>
#include <thread>

namespace TST {

/// Bytes from "9C AE 10 00", spaces optional.
inline std::string FromHex(const std::string& strHex)
{
    std::string strBytes;
    std::string strDigits;
    for (const char cDigit : strHex)
        if (cDigit != ' ')
            strDigits += cDigit;
    for (std::size_t nAt = 0; nAt + 1 < strDigits.size(); nAt += 2)
        strBytes += static_cast<char>(std::stoi(strDigits.substr(nAt, 2), nullptr, 16));
    return strBytes;
}

inline std::string ToHex(const std::string& strBytes)
{
    static constexpr char DIGITS[] = "0123456789ABCDEF";
    std::string strHex;
    for (const char cByte : strBytes) {
        if (!strHex.empty())
            strHex += ' ';
        strHex += DIGITS[static_cast<unsigned char>(cByte) >> 4];
        strHex += DIGITS[static_cast<unsigned char>(cByte) & 15];
    }
    return strHex;
}

/// The far end of a serial device: a pseudo-terminal whose slave the device of that name is bound to while it lives.
class PeerC {
public:
    explicit PeerC(const char* szDevice = CPI::SerialDeviceC::RS232) : m_strDevice(szDevice)
    {
        CPI::SerialDeviceC::Bind(m_strDevice, m_oTerminal.GetSlavePath());
    }
    ~PeerC() { CPI::SerialDeviceC::Bind(m_strDevice, ""); }

    bool IsOpen() const { return m_oTerminal.IsOpen(); }

    void Send(const std::string& strBytes)
    {
        m_oTerminal.Write(reinterpret_cast<const std::uint8_t*>(strBytes.data()), static_cast<int>(strBytes.size()));
    }
    /// In two writes, the second after a pause in which the program may read the first.
    void SendSplit(const std::string& strBytes, std::size_t nFirst, int nPauseMs = 50)
    {
        Send(strBytes.substr(0, nFirst));
        std::this_thread::sleep_for(std::chrono::milliseconds(nPauseMs));
        Send(strBytes.substr(nFirst));
    }
    /// All that the program has written, waiting up to the time-out for it to begin.
    std::string Receive(int nTimeoutMs = 200)
    {
        std::string strBytes = m_oTerminal.Read(nTimeoutMs);
        for (std::string strMore; !(strMore = m_oTerminal.Read(20)).empty();)
            strBytes += strMore;
        return strBytes;
    }

private:
    StringC m_strDevice;
    CPI::PseudoTerminalC m_oTerminal;
};

} // namespace TST
