/*
 * Runs the program as a child process under a key script and plays the machine computer at the
 * other end of a pseudo terminal. The terminal is opened first because its slave path goes into
 * the command as PORT. Each command is then written as raw bytes, and the expected answer is
 * searched for in what comes back, until the stop command leads to the shutdown bytes and the exit
 * status is checked.
 */
#include "CPI_File.hpp"
#include "CPI_SerialDevice.hpp"
#include "TST_Folders.hpp"
#include "TST_Peer.hpp"
#include "UTL_Format.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <sys/wait.h>

namespace {

using TST::FromHex;
using TST::ToHex;

/// What the program wrote within the time, up to the first occurrence of the bytes.
std::string ReceiveUntil(CPI::PseudoTerminalC& oPeer, const std::string& strWanted, int nSeconds)
{
    std::string strReceived;
    const auto oEnd = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    // The search runs over everything received so far, so an answer split between two reads is
    // still found. When time runs out, the bytes that did come are returned, so callers must
    // search the result themselves.
    while (strReceived.find(strWanted) == std::string::npos && std::chrono::steady_clock::now() < oEnd)
        strReceived += oPeer.Read(100);
    return strReceived;
}

TEST(MachineGuidanceSample, ServesAMachineComputerOnThePort)
{
    TST::DataDirectoryC oFolder;
    CPI::PseudoTerminalC oPeer;
    ASSERT_TRUE(oPeer.IsOpen());
    const StringC strCommand =
        UTL::Format("'%s' --data '%s' --script '%s' --set PORT=%s --set 'PRISM=1030 2040 102.5' --set SECONDS=20 "
                    ">'%s' 2>&1",
                    PROGRAM, oFolder.GetPath("data"), TST::GetProjectPath("Samples/Scripts/machine-guidance.keys"),
                    oPeer.GetSlavePath(), oFolder.GetPath("output"));
    // The command sends both output streams to a file, so the pipe only feeds the program's input.
    std::FILE* pProgram = popen(strCommand.c_str(), "w");
    ASSERT_NE(pProgram, nullptr);

    // The test command, sent until the program has started and listens.
    const std::string strTest = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 01 00 00 23 FE");
    const std::string strAnswer =
        FromHex("9C AE 18 00 CC 03 9C 27 08 00 10 01 13 12 01 00 08 00 10 01 21 01 00 00 DC FD");
    std::string strReceived;
    for (int nTry = 0; nTry < 20 && strReceived.find(strAnswer) == std::string::npos; ++nTry) {
        oPeer.Write(reinterpret_cast<const std::uint8_t*>(strTest.data()), static_cast<int>(strTest.size()));
        strReceived += ReceiveUntil(oPeer, strAnswer, 1);
    }
    EXPECT_NE(strReceived.find(strAnswer), std::string::npos) << ToHex(strReceived);

    // Tracking brings the prism's position: E 1030 as a double.
    const std::string strTrack = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 06 21 02 00 00 1D FE");
    oPeer.Write(reinterpret_cast<const std::uint8_t*>(strTrack.data()), static_cast<int>(strTrack.size()));
    // Least significant byte first: 0x4090180000000000 is 1024 * 1.005859375 = 1030.
    const std::string strEast = FromHex("00 00 00 00 00 18 90 40");
    EXPECT_NE(ReceiveUntil(oPeer, strEast, 10).find(strEast), std::string::npos);

    // The stop ends machine guidance, and with it the script, long before its time.
    const std::string strStop = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 0F 21 03 00 00 13 FE");
    oPeer.Write(reinterpret_cast<const std::uint8_t*>(strStop.data()), static_cast<int>(strStop.size()));
    const std::string strShutdown = FromHex("CC 03 9C 27 08 00 10 12 14");
    // Taking at most the last 200 bytes keeps the start of the substring from wrapping below zero
    // when less arrived.
    const std::string strEnd = ReceiveUntil(oPeer, strShutdown, 10);
    EXPECT_NE(strEnd.find(strShutdown), std::string::npos)
        << ToHex(strEnd.substr(strEnd.size() - std::min<std::size_t>(strEnd.size(), 200)));
    // Waits for the program to end, so its output file is complete when a failure prints it.
    const int nStatus = pclose(pProgram);
    EXPECT_EQ(WEXITSTATUS(nStatus), 0) << *CPI::ReadFile(oFolder.GetPath("output"));
}

} // namespace
