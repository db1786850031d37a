#include "PLK_ComLink.hpp"
#include "TST_Peer.hpp"

#include <benchmark/benchmark.h>

namespace {

/// The test command of the machine computer, numbered 1.
const std::string TEST_COMMAND = TST::FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 01 00 00 23 FE");
/// Frames that the machine computer sends in one go, which the terminal holds without a reader.
constexpr int FRAMES_AT_ONCE = 50;

/// Answers every message as unknown, and counts them.
class CountingLinkC : public PLK::ComLinkC {
public:
    CountingLinkC() : ComLinkC(10140) {}

    int nReceived = 0;

protected:
    void ProcessMsg(PLK::ComMessageC& oMessage) override
    {
        ++nReceived;
        PLK::ComMessageC oAnswer(oMessage, true);
        oAnswer.SetMsgId(PLK::MID_E_MessageUnknown);
        SendAsync(oAnswer);
    }
    bool AskRetry() override { return false; }
};

/// Frames that arrive back to back over the serial device: each read, checked, taken and answered. The time is of
/// one frame.
void FramesInAndAnswersOut(benchmark::State& oState)
{
    TST::PeerC oPeer;
    CountingLinkC oLink;
    std::string strBurst;
    for (int nFrame = 0; nFrame < FRAMES_AT_ONCE; ++nFrame)
        strBurst += TEST_COMMAND;
    for (auto oRound : oState) {
        oState.PauseTiming();
        oPeer.Send(strBurst);
        oState.ResumeTiming();
        oLink.OnDataArrival(0);
        oState.PauseTiming();
        oPeer.Receive(0);
        oState.ResumeTiming();
    }
    if (oLink.nReceived != FRAMES_AT_ONCE * static_cast<int>(oState.iterations()))
        oState.SkipWithError("frames were lost");
    oState.SetItemsProcessed(FRAMES_AT_ONCE * static_cast<std::int64_t>(oState.iterations()));
}
BENCHMARK(FramesInAndAnswersOut)->Unit(benchmark::kMicrosecond)->Iterations(200);

/// A frame's bytes checked and parsed, and its answer built, without the device.
void ParseAndBuild(benchmark::State& oState)
{
    const auto* pBytes = reinterpret_cast<const std::uint8_t*>(TEST_COMMAND.data());
    for (auto oRound : oState) {
        PLK::ComMessageC oCommand;
        if (!oCommand.ParseFrame(pBytes, static_cast<int>(TEST_COMMAND.size()), 10140))
            oState.SkipWithError("the frame was refused");
        PLK::ComMessageC oAnswer(oCommand, true);
        oAnswer.MakePellockOk(oCommand);
        PLK::ComFrameC oFrame;
        oFrame.Build(oAnswer, 10140);
        benchmark::DoNotOptimize(oFrame.GetRawData().data());
    }
    oState.SetItemsProcessed(static_cast<std::int64_t>(oState.iterations()));
}
BENCHMARK(ParseAndBuild)->Unit(benchmark::kMicrosecond);

} // namespace
