/*
 * Lets a script play the far end of a serial device, or bind the device to a port. Opening a peer
 * creates a pseudo-terminal and binds the device's name to its slave path; what arrives is
 * gathered in one shared buffer, from which expect and find take bytes. The waiting commands do
 * not block: they look once, then queue a short wait and another look until a deadline. Apart from
 * close, the peer commands need an earlier open.
 */
#include "HOST_Commands.hpp"

#include "CPI_SerialDevice.hpp"
#include "UTL_Format.hpp"

#include <chrono>
#include <memory>
#include <optional>

namespace HOST {
namespace {

using SteadyT = std::chrono::steady_clock;

constexpr double DEFAULT_EXPECT_S = 2.0;
constexpr double LONGEST_EXPECT_S = 600.0;
// The pause between two looks at the terminal. A deadline is noticed at the next look, so a wait
// may overrun by about this much.
constexpr std::int64_t EXPECT_STEP_MS = 20;

/// The far end of a serial device, played by the script over a pseudo-terminal.
struct PeerC {
    // Null means that no peer is open, and the other members count only while it is set.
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

// For commands that make no sense without a peer. Some call it just for its error and ignore the
// result.
PeerC& GetOpenPeer()
{
    PeerC& oPeer = GetPeer();
    if (!oPeer.poTerminal)
        throw ScriptErrorC("no peer is open: \"peer open DEVICE\" comes first");
    return oPeer;
}

// Declared ahead because ParsePattern calls it before its definition.
std::string ParseHex(const StringC& strText);

/// Bytes to come, where a null mask byte takes any byte.
struct PatternC {
    std::string strBytes;
    // Has one entry for each entry of strBytes, so the two strings must grow together.
    std::string strMask;

    bool MatchesAt(const std::string& strReceived, std::size_t nAt, std::size_t nCount) const
    {
        // Nothing is checked against the ends of the strings, so the caller must keep the range
        // inside both. A count below the pattern's length compares just its beginning, and a count
        // of 0 matches.
        for (std::size_t nByte = 0; nByte < nCount; ++nByte)
            if (strMask[nByte] != 0 && strReceived[nAt + nByte] != strBytes[nByte])
                return false;
        return true;
    }
    /// Where the whole pattern lies in what was received, if anywhere.
    std::optional<std::size_t> Find(const std::string& strReceived) const
    {
        // Finds the leftmost match. The sum on the left avoids subtracting sizes, which would wrap
        // round when less has been received than the pattern is long.
        for (std::size_t nAt = 0; nAt + strBytes.size() <= strReceived.size(); ++nAt)
            if (MatchesAt(strReceived, nAt, strBytes.size()))
                return nAt;
        return std::nullopt;
    }
};

/// "9C AE ?? 00": spaces optional, ?? for any byte.
PatternC ParsePattern(const StringC& strText)
{
    std::string strDigits;
    for (const char cCharacter : strText.Utf8())
        if (cCharacter != ' ')
            strDigits += cCharacter;
    PatternC oPattern;
    for (std::size_t nAt = 0; nAt + 1 < strDigits.size(); nAt += 2) {
        const std::string strPair = strDigits.substr(nAt, 2);
        oPattern.strBytes += strPair == "??" ? '\0' : ParseHex(strPair)[0];
        oPattern.strMask += strPair == "??" ? '\0' : '\1';
    }
    // An odd digit left over by the loop, or an empty pattern, is reported through ParseHex: the
    // added "?" is no hexadecimal digit, so the call throws.
    if (strDigits.size() % 2 != 0 || oPattern.strBytes.empty())
        ParseHex(strDigits + "?");
    return oPattern;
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
    // The check above leaves an even number of hexadecimal digits, so each pair converts without
    // an error. Empty text gives no bytes.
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

StringC Describe(const PatternC& oPattern)
{
    StringC strText = ToHex(oPattern.strBytes);
    for (std::size_t nByte = 0; nByte < oPattern.strMask.size(); ++nByte)
        if (oPattern.strMask[nByte] == 0)
            strText = strText.Left(static_cast<int>(3 * nByte)) + "??" + strText.Mid(static_cast<int>(3 * nByte + 2));
    return strText;
}

void Expect(ScriptRunnerC& oRunner, PatternC oExpected, bool bSkipOthers, SteadyT::time_point oDeadline)
{
    PeerC& oPeer = GetOpenPeer();
    oPeer.strReceived += oPeer.poTerminal->Read();
    const std::size_t nLength = oExpected.strBytes.size();
    const std::size_t nHave = std::min(nLength, oPeer.strReceived.size());
    const std::optional<std::size_t> nFound = oExpected.Find(oPeer.strReceived);
    // Without bSkipOthers the pattern must come first. With it, the bytes before the match are
    // erased too, and what follows stays for the next command.
    if (nFound && (*nFound == 0 || bSkipOthers)) {
        oPeer.strReceived.erase(0, *nFound + nLength);
        return;
    }
    // Fails early when what has come cannot grow into the pattern: for "10 00", a received 10
    // keeps waiting, while 11 ends at once. The deadline is tested after the match, so even a wait
    // of 0 seconds gets one look.
    const bool bStillPossible = bSkipOthers || oExpected.MatchesAt(oPeer.strReceived, 0, nHave);
    if (!bStillPossible || SteadyT::now() >= oDeadline)
        throw ScriptErrorC(
            UTL::Format("the peer expected %s, and received %s", Describe(oExpected), ToHex(oPeer.strReceived)));
    oRunner.Wait(EXPECT_STEP_MS, true);
    // The deadline is a fixed point in time and is handed on unchanged, so repeated looks do not
    // prolong the wait. The runner is held by reference and has to outlive the step.
    oRunner.Then([&oRunner, oExpected = std::move(oExpected), bSkipOthers, oDeadline] {
        Expect(oRunner, oExpected, bSkipOthers, oDeadline);
    });
}

void ExpectSilence(ScriptRunnerC& oRunner, SteadyT::time_point oDeadline)
{
    // Bytes left over from earlier also break the silence, so a script that does not care about
    // them uses "peer clear" first.
    PeerC& oPeer = GetOpenPeer();
    oPeer.strReceived += oPeer.poTerminal->Read();
    if (!oPeer.strReceived.empty())
        throw ScriptErrorC(UTL::Format("the peer expected nothing, and received %s", ToHex(oPeer.strReceived)));
    if (SteadyT::now() >= oDeadline)
        return;
    oRunner.Wait(EXPECT_STEP_MS, true);
    oRunner.Then([&oRunner, oDeadline] { ExpectSilence(oRunner, oDeadline); });
}

void Open(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strDevice = TakeDevice(oWords);
    // `as NAME` keeps the terminal's path in a variable, for a script that names the port itself.
    const StringC strVariable = oWords.Accept("as") ? oWords.Take() : StringC();
    oRunner.Call([&oRunner, strDevice, strVariable] {
        // The new terminal is opened before the old peer is touched, so a failure here leaves the
        // old one in use.
        auto poTerminal = std::make_unique<CPI::PseudoTerminalC>();
        if (!poTerminal->IsOpen())
            throw ScriptErrorC("no pseudo-terminal could be opened for the peer");
        PeerC& oPeer = GetPeer();
        // The former peer may have played another device, so that one is rebound before the move
        // below destroys its terminal.
        if (oPeer.poTerminal)
            CPI::SerialDeviceC::Bind(oPeer.strDevice, "");
        oPeer.strReceived.clear();
        oPeer.strDevice = strDevice;
        oPeer.poTerminal = std::move(poTerminal);
        CPI::SerialDeviceC::Bind(strDevice, oPeer.poTerminal->GetSlavePath());
        if (!strVariable.IsEmpty())
            oRunner.GetReader().SetVariable(strVariable, oPeer.poTerminal->GetSlavePath());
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
        // All remaining words are joined, so the bytes need no quotes here. The patterns of expect
        // and find are one word and need them when they contain blanks.
        std::string strBytes = ParseHex(UTL::Join(oWords.TakeAll(), " "));
        GetOpenPeer();
        return oRunner.Call([strBytes = std::move(strBytes)] {
            // The peer was open when the command was read but may be closed by the time this step
            // runs, in which case nothing is sent.
            if (PeerC& oPeer = GetPeer(); oPeer.poTerminal)
                oPeer.poTerminal->Write(reinterpret_cast<const std::uint8_t*>(strBytes.data()),
                                        static_cast<int>(strBytes.size()));
        });
    }
    if (oWords.Accept("clear")) {
        PeerC& oPeer = GetOpenPeer();
        // Bytes still waiting in the terminal are read and thrown away; emptying the buffer alone
        // would let them turn up at the next look.
        oPeer.poTerminal->Read();
        oPeer.strReceived.clear();
        return;
    }
    if (oWords.Accept("silent")) {
        const double dSeconds =
            oWords.IsEmpty() ? DEFAULT_EXPECT_S : std::clamp(oWords.TakeNumber(), 0.0, LONGEST_EXPECT_S);
        GetOpenPeer();
        return ExpectSilence(oRunner, SteadyT::now() + std::chrono::milliseconds(std::llround(dSeconds * 1000)));
    }
    const bool bSkipOthers = oWords.Accept("find");
    if (!bSkipOthers && !oWords.Accept("expect"))
        throw ScriptErrorC("peer takes open DEVICE [as NAME], send HEX, expect HEX [SECONDS], find HEX [SECONDS], "
                           "silent [SECONDS], clear or close");
    PatternC oExpected = ParsePattern(oWords.Take());
    // Clamped to between 0 and 600 seconds, then rounded to whole milliseconds, so 0.25 gives 250.
    const double dSeconds =
        oWords.IsEmpty() ? DEFAULT_EXPECT_S : std::clamp(oWords.TakeNumber(), 0.0, LONGEST_EXPECT_S);
    GetOpenPeer();
    const auto oDeadline = SteadyT::now() + std::chrono::milliseconds(std::llround(dSeconds * 1000));
    Expect(oRunner, std::move(oExpected), bSkipOthers, oDeadline);
}

void Serial(ScriptRunnerC& oRunner, WordsC& oWords)
{
    const StringC strDevice = TakeDevice(oWords);
    const StringC strPath = oWords.Take();
    // The port is tried while the command is read, so a bad path fails before the binding changes.
    // "none" skips the trial.
    if (strPath != "none" && !CPI::SerialDeviceC::CanOpen(strPath))
        throw ScriptErrorC(UTL::Format("the port %s cannot be opened for %s", strPath, strDevice));
    oRunner.Call([=] { CPI::SerialDeviceC::Bind(strDevice, strPath == "none" ? StringC() : strPath); });
}

} // namespace HOST
