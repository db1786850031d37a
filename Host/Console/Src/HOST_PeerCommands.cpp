#include "HOST_Commands.hpp"

#include "CPI_SerialDevice.hpp"
#include "UTL_Format.hpp"

#include <chrono>
#include <memory>

namespace HOST {
namespace {

using SteadyT = std::chrono::steady_clock;

constexpr double DEFAULT_EXPECT_S = 2.0;
constexpr double LONGEST_EXPECT_S = 600.0;
constexpr std::int64_t EXPECT_STEP_MS = 20;

/// The far end of a serial device, played by the script over a pseudo-terminal.
struct PeerC {
    std::unique_ptr<CPI::PseudoTerminalC> poTerminal;
    StringC strDevice;
    /// What the program sent that no `peer expect` has taken yet.
    std::string strReceived;
};

PeerC& GetPeer()
{
    static PeerC oPeer;
    return oPeer;
}

PeerC& GetOpenPeer()
{
    PeerC& oPeer = GetPeer();
    if (!oPeer.poTerminal)
        throw ScriptErrorC("no peer is open: \"peer open DEVICE\" comes first");
    return oPeer;
}

/// "9C AE 10 00", spaces optional.
std::string ParseHex(const StringC& strText)
{
    std::string strDigits;
    for (const char cCharacter : strText.Utf8())
        if (cCharacter != ' ')
            strDigits += cCharacter;
    if (strDigits.size() % 2 != 0 || strDigits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        throw ScriptErrorC(UTL::Format("\"%s\" is not bytes in hexadecimal, such as \"9C AE 10 00\"", strText));
    std::string strBytes;
    for (std::size_t nAt = 0; nAt < strDigits.size(); nAt += 2)
        strBytes += static_cast<char>(std::stoi(strDigits.substr(nAt, 2), nullptr, 16));
    return strBytes;
}

StringC ToHex(const std::string& strBytes)
{
    StringC strText;
    for (const char cByte : strBytes)
        strText +=
            UTL::Format(strText.IsEmpty() ? "%02X" : " %02X", static_cast<unsigned>(static_cast<unsigned char>(cByte)));
    return strText.IsEmpty() ? StringC("nothing") : strText;
}

StringC TakeDevice(WordsC& oWords)
{
    const StringC strName = oWords.Take();
    if (!CPI::SerialDeviceC::IsKnownName(strName))
        throw ScriptErrorC(
            UTL::Format("there is no serial device \"%s\"; they are RS232, \"Varlo S\" and \"Varlo L\"", strName));
    return strName;
}

void Expect(ScriptRunnerC& oRunner, std::string strExpected, bool bSkipOthers, SteadyT::time_point oDeadline)
{
    PeerC& oPeer = GetOpenPeer();
    oPeer.strReceived += oPeer.poTerminal->Read();
    const std::size_t nFound = oPeer.strReceived.find(strExpected);
    if (nFound == 0 || (bSkipOthers && nFound != std::string::npos)) {
        oPeer.strReceived.erase(0, nFound + strExpected.size());
        return;
    }
    const bool bStillPossible = bSkipOthers || strExpected.starts_with(oPeer.strReceived.substr(0, strExpected.size()));
    if (!bStillPossible || SteadyT::now() >= oDeadline)
        throw ScriptErrorC(
            UTL::Format("the peer expected %s, and received %s", ToHex(strExpected), ToHex(oPeer.strReceived)));
    oRunner.Wait(EXPECT_STEP_MS, true);
    oRunner.Then([&oRunner, strExpected = std::move(strExpected), bSkipOthers, oDeadline] {
        Expect(oRunner, strExpected, bSkipOthers, oDeadline);
    });
}

void Open(ScriptRunnerC& oRunner, WordsC& oWords)
{
    oRunner.Call([strDevice = TakeDevice(oWords)] {
        auto poTerminal = std::make_unique<CPI::PseudoTerminalC>();
        if (!poTerminal->IsOpen())
            throw ScriptErrorC("no pseudo-terminal could be opened for the peer");
        PeerC& oPeer = GetPeer();
        if (oPeer.poTerminal)
            CPI::SerialDeviceC::Bind(oPeer.strDevice, "");
        oPeer.strReceived.clear();
        oPeer.strDevice = strDevice;
        oPeer.poTerminal = std::move(poTerminal);
        CPI::SerialDeviceC::Bind(strDevice, oPeer.poTerminal->GetSlavePath());
    });
}

void Close(ScriptRunnerC& oRunner)
{
    oRunner.Call([] {
        PeerC& oPeer = GetPeer();
        if (oPeer.poTerminal)
            CPI::SerialDeviceC::Bind(oPeer.strDevice, "");
        oPeer.poTerminal.reset();
        oPeer.strReceived.clear();
    });
}

} // namespace

void Peer(ScriptRunnerC& oRunner, WordsC& oWords)
{
    if (oWords.Accept("open"))
        return Open(oRunner, oWords);
    if (oWords.Accept("close"))
        return Close(oRunner);
    if (oWords.Accept("send")) {
        std::string strBytes = ParseHex(UTL::Join(oWords.TakeAll(), " "));
        GetOpenPeer();
        return oRunner.Call([strBytes = std::move(strBytes)] {
            if (PeerC& oPeer = GetPeer(); oPeer.poTerminal)
                oPeer.poTerminal->Write(reinterpret_cast<const std::uint8_t*>(strBytes.data()),
                                        static_cast<int>(strBytes.size()));
        });
    }
    if (oWords.Accept("clear")) {
        PeerC& oPeer = GetOpenPeer();
        oPeer.poTerminal->Read();
        oPeer.strReceived.clear();
        return;
    }
    const bool bSkipOthers = oWords.Accept("find");
    if (!bSkipOthers && !oWords.Accept("expect"))
        throw ScriptErrorC(
            "peer takes open DEVICE, send HEX, expect HEX [SECONDS], find HEX [SECONDS], clear or close");
    std::string strExpected = ParseHex(oWords.Take());
    const double dSeconds =
        oWords.IsEmpty() ? DEFAULT_EXPECT_S : std::clamp(oWords.TakeNumber(), 0.0, LONGEST_EXPECT_S);
    GetOpenPeer();
    const auto oDeadline = SteadyT::now() + std::chrono::milliseconds(std::llround(dSeconds * 1000));
    Expect(oRunner, std::move(strExpected), bSkipOthers, oDeadline);
}

void Serial(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strDevice = TakeDevice(oWords);
    const StringC strPath = oWords.Take();
    oRunner.Call([=] { CPI::SerialDeviceC::Bind(strDevice, strPath == "none" ? StringC() : strPath); });
}

} // namespace HOST
