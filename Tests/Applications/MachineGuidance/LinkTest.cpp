// The link over a pseudo-terminal: how received bytes become messages, and how sequence numbers and answers go.
#include "PLK_ComLink.hpp"
#include "TST_Peer.hpp"
#include "UTL_Clock.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace PLK {
namespace {

using TST::FromHex;
using TST::ToHex;

const std::string TEST_1 = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 01 00 00 23 FE");
const std::string UNKNOWN_2 = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 0C 21 02 00 00 17 FE");

/// A link that answers every message with MID_E_MessageUnknown and notes its id.
class RecordingLinkC : public ComLinkC {
public:
    RecordingLinkC() : ComLinkC(10140) {}

    std::vector<std::uint16_t> aReceived;
    int nRetriesAsked = 0;
    /// Messages are taken and left unanswered.
    bool bSilent = false;
    using ComLinkC::Send;

protected:
    void ProcessMsg(ComMessageC& oMessage) override
    {
        aReceived.push_back(oMessage.GetMsgId());
        if (CheckMsgRepeat(oMessage) || bSilent)
            return;
        ComMessageC oAnswer(oMessage, true);
        oAnswer.SetMsgId(MID_E_MessageUnknown);
        SendAsync(oAnswer);
    }
    bool AskRetry() override { return ++nRetriesAsked < 2; }
};

class LinkTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(m_oPeer.IsOpen()); }

    /// Lets the link read what has come, as the device's event would.
    void Deliver(int nDevice = 0) { m_oLink.OnDataArrival(nDevice); }

    TST::PeerC m_oPeer;
    RecordingLinkC m_oLink;
};

TEST_F(LinkTest, NothingIsSentBeforeTheFirstFrame)
{
    ComMessageC oEvent;
    oEvent.SetMsgId(MID_V_PellockStartup);
    EXPECT_FALSE(m_oLink.SendAsync(oEvent));
    EXPECT_EQ(m_oPeer.Receive(50), "");
    EXPECT_EQ(m_oLink.GetActiveDevice(), nullptr);

    m_oPeer.Send(TEST_1);
    Deliver();
    ASSERT_NE(m_oLink.GetActiveDevice(), nullptr);
    EXPECT_EQ(m_oLink.GetActiveDevice()->GetName(), "RS232");
    // The lost event was numbered 17, so the answer is 18.
    EXPECT_EQ(ToHex(m_oPeer.Receive()), "9C AE 10 00 CC 03 9C 27 08 00 10 0B 15 12 01 00 13 FE");
}

TEST_F(LinkTest, EveryFrameOfOneReadIsTakenInOrder)
{
    m_oPeer.Send(TEST_1 + UNKNOWN_2);
    Deliver();
    EXPECT_EQ(m_oLink.aReceived, (std::vector<std::uint16_t>{0x2101, 0x210C}));
}

// A peer faster than the program (a pseudo-terminal, a fast adapter) does not keep the link reading: an event takes
// the frames of what it reads once, and the loop runs before the next event takes more.
TEST_F(LinkTest, APeerThatSendsWithoutPauseLetsTheLoopRunAfterEachRead)
{
    m_oLink.bSilent = true;
    constexpr std::size_t FRAMES = 200;
    std::string strFlood;
    for (std::size_t n = 0; n < FRAMES; ++n)
        strFlood += TEST_1;
    m_oPeer.Send(strFlood);
    Deliver();
    const std::size_t nFirst = m_oLink.aReceived.size();
    EXPECT_GT(nFirst, 0U);
    EXPECT_LT(nFirst, FRAMES);
    for (int nEvent = 0; nEvent < 20 && m_oLink.aReceived.size() < FRAMES; ++nEvent)
        Deliver();
    EXPECT_EQ(m_oLink.aReceived.size(), FRAMES);
}

TEST_F(LinkTest, NoiseBeforeAFrameIsSkippedAtAnyOffset)
{
    // One stray byte puts the frame at an odd offset; 300 bytes of noise pass the old 256-byte buffer.
    for (const std::size_t nNoise : {1, 3, 300}) {
        RecordingLinkC oLink;
        m_oPeer.Send(std::string(nNoise, char(0x9C)) + TEST_1);
        oLink.OnDataArrival(0);
        EXPECT_EQ(oLink.aReceived, std::vector<std::uint16_t>{0x2101}) << nNoise;
        m_oPeer.Receive(50);
    }
}

TEST_F(LinkTest, ASplitFrameIsTakenWhenItIsWhole)
{
    m_oPeer.Send(TEST_1.substr(0, 7));
    Deliver();
    EXPECT_TRUE(m_oLink.aReceived.empty());
    m_oPeer.Send(TEST_1.substr(7));
    Deliver();
    EXPECT_EQ(m_oLink.aReceived, std::vector<std::uint16_t>{0x2101});
}

TEST_F(LinkTest, AFrameLongerThan255BytesArrives)
{
    ComMessageC oMessage;
    oMessage.SetMsgId(MID_C_UploadJob);
    oMessage.SetMsgNo(5);
    oMessage.AppendBlock(std::vector<std::uint8_t>(400, 7));
    ComFrameC oFrame;
    oFrame.Build(oMessage, 10140);
    const auto aBytes = oFrame.GetRawData();
    m_oPeer.Send(std::string(reinterpret_cast<const char*>(aBytes.data()), aBytes.size()));
    Deliver();
    EXPECT_EQ(m_oLink.aReceived, std::vector<std::uint16_t>{MID_C_UploadJob});
}

TEST_F(LinkTest, TheLargestFrameSurvivesTheNoiseBeforeIt)
{
    // 504 bytes of payload make a frame of 522; behind a stray byte, all but its last byte come first.
    ComMessageC oMessage;
    oMessage.SetMsgId(MID_C_UploadJob);
    oMessage.SetMsgNo(5);
    oMessage.AppendBlock(std::vector<std::uint8_t>(502, 7));
    ComFrameC oFrame;
    oFrame.Build(oMessage, 10140);
    const auto aBytes = oFrame.GetRawData();
    ASSERT_EQ(aBytes.size(), 522U);
    const std::string strFrame(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    m_oPeer.Send(std::string(1, '\0') + strFrame.substr(0, 521));
    Deliver();
    EXPECT_TRUE(m_oLink.aReceived.empty());
    m_oPeer.Send(strFrame.substr(521));
    Deliver();
    EXPECT_EQ(m_oLink.aReceived, std::vector<std::uint16_t>{MID_C_UploadJob});
}

TEST_F(LinkTest, OnlyAnAnswerToTheLastMessageSentIsASyncAnswer)
{
    ComMessageC oEvent;
    oEvent.SetMsgId(MID_V_PellockStartup);
    m_oLink.SendAsync(oEvent); // numbered 17, though nobody listens yet
    ComMessageC oAnswer;
    oAnswer.SetMsgId(MID_A_MPCOk);
    for (const auto& [nAnswered, bLate] : {std::pair{17, true}, {0, false}, {16, false}, {18, false}}) {
        oAnswer.SetAnswerNo(static_cast<std::uint8_t>(nAnswered));
        EXPECT_EQ(m_oLink.IsSyncAnswer(oAnswer), bLate) << nAnswered;
    }
}

TEST_F(LinkTest, NumbersGoUpTo255AndBeginAgainAt16)
{
    // 0 answers nothing, so no message may carry it: after 255, a command and an event alike begin again at 16.
    ComMessageC oEvent;
    oEvent.SetMsgId(MID_V_PellockStartup);
    ComMessageC oCommand;
    oCommand.SetMsgId(MID_C_TestMPC);
    ComMessageC oAnswer;
    for (int nSent = 17; nSent <= 255; ++nSent)
        m_oLink.SendAsync(oEvent);
    EXPECT_EQ(oEvent.GetMsgNo(), 255);
    m_oLink.SendSync(oCommand, oAnswer, 10);
    EXPECT_EQ(oCommand.GetMsgNo(), 16);
    for (int nSent = 17; nSent <= 255; ++nSent)
        m_oLink.SendSync(oCommand, oAnswer, 10);
    EXPECT_EQ(oCommand.GetMsgNo(), 255);
    m_oLink.SendAsync(oEvent);
    EXPECT_EQ(oEvent.GetMsgNo(), 16);
}

TEST_F(LinkTest, AWriteThatFailsIsNoMessageSent)
{
    m_oPeer.Send(TEST_1);
    Deliver();
    m_oPeer.Receive();
    // The cable is pulled: the device has no port behind it any more.
    CPI::SerialDeviceC::Bind(CPI::SerialDeviceC::RS232, "");
    ComMessageC oEvent;
    oEvent.SetMsgId(MID_V_PellockStartup);
    EXPECT_FALSE(m_oLink.SendAsync(oEvent));
}

TEST_F(LinkTest, ARepeatedNumberGetsTheLastAnswerAgain)
{
    // A first message numbered 0 is no repetition, and is answered.
    const std::string strZero = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 00 00 00 24 FE");
    m_oPeer.Send(strZero);
    Deliver();
    const std::string strAnswer = m_oPeer.Receive();
    EXPECT_EQ(ToHex(strAnswer), "9C AE 10 00 CC 03 9C 27 08 00 10 0B 15 11 00 00 15 FE");
    // An event sent meanwhile answers nothing, and is not what the repetition gets.
    ComMessageC oEvent;
    oEvent.SetMsgId(MID_V_PellockStartup);
    ASSERT_TRUE(m_oLink.SendAsync(oEvent));
    m_oPeer.Receive();
    m_oPeer.Send(strZero);
    Deliver();
    EXPECT_EQ(m_oPeer.Receive(), strAnswer);
}

TEST_F(LinkTest, ARepeatedCommandThatWentUnansweredIsCarriedOutAgain)
{
    // Nothing was answered yet, so there is no answer to repeat: the command numbered 1 is taken again and answered,
    // with the link's first number, 17.
    m_oLink.bSilent = true;
    m_oPeer.Send(TEST_1);
    Deliver();
    EXPECT_EQ(m_oPeer.Receive(50), "");
    m_oLink.bSilent = false;
    m_oPeer.Send(TEST_1);
    Deliver();
    EXPECT_EQ(ToHex(m_oPeer.Receive()), "9C AE 10 00 CC 03 9C 27 08 00 10 0B 15 11 01 00 14 FE");
}

TEST_F(LinkTest, OtherDevicesAreIgnoredOnceOneIsActive)
{
    TST::PeerC oRadio(CPI::SerialDeviceC::VARLO_S);
    RecordingLinkC oLink;
    m_oPeer.Send(TEST_1);
    oLink.OnDataArrival(0);
    oRadio.Send(UNKNOWN_2);
    oLink.OnDataArrival(1);
    EXPECT_EQ(oLink.aReceived, std::vector<std::uint16_t>{0x2101});
    EXPECT_EQ(oRadio.Receive(50), "");
}

TEST_F(LinkTest, AnAnswerInTwoPiecesIsWaitedFor)
{
    m_oPeer.Send(TEST_1);
    Deliver();
    m_oPeer.Receive();
    // The command will be number 18; the peer acknowledges it in two writes, with an event of its own before and a
    // late answer to the message numbered 17, which answers nothing that is waited for.
    const auto Frame = [](std::uint16_t unId, std::uint8_t ucNumber, std::uint8_t ucAnswered) {
        ComMessageC oMessage;
        oMessage.SetMsgId(unId);
        oMessage.SetMsgNo(ucNumber);
        oMessage.SetAnswerNo(ucAnswered);
        ComFrameC oFrame;
        oFrame.Build(oMessage, 10140);
        const auto aBytes = oFrame.GetRawData();
        return std::string(reinterpret_cast<const char*>(aBytes.data()), aBytes.size());
    };
    const std::string strLate = Frame(MID_E_MessageUnknown, 8, 17);
    const std::string strAck = Frame(MID_A_MPCOk, 9, 18);
    std::thread oPeer([&] {
        m_oPeer.Receive(1000);
        m_oPeer.SendSplit(UNKNOWN_2 + strLate + strAck, UNKNOWN_2.size() + strLate.size() + 5, 100);
    });
    ComMessageC oCommand;
    oCommand.SetMsgId(MID_C_TestMPC);
    ComMessageC oAnswer;
    const bool bAnswered = m_oLink.SendSync(oCommand, oAnswer, 2000);
    oPeer.join();
    EXPECT_TRUE(bAnswered);
    EXPECT_EQ(oCommand.GetMsgNo(), 18);
    EXPECT_EQ(oAnswer.GetMsgId(), MID_A_MPCOk);
    EXPECT_EQ(m_oLink.aReceived, std::vector<std::uint16_t>{0x2101});
}

TEST_F(LinkTest, ASilentPeerEndsEachAttemptAtItsTimeOut)
{
    m_oPeer.Send(TEST_1);
    Deliver();
    m_oPeer.Receive();
    UTL::ClockC::MakeVirtual();
    const std::int64_t lStart = UTL::ClockC::GetTicks();
    ComMessageC oCommand;
    oCommand.SetMsgId(MID_C_TestMPC);
    ComMessageC oAnswer;
    EXPECT_FALSE(m_oLink.SendSyncWithRetry(oCommand, oAnswer, 300));
    // Two attempts, as the surveyor asked once for another, each with a new number.
    EXPECT_EQ(m_oLink.nRetriesAsked, 2);
    EXPECT_EQ(oCommand.GetMsgNo(), 19);
    EXPECT_GE(UTL::ClockC::GetTicks() - lStart, 600);
    EXPECT_EQ(m_oPeer.Receive().size(), 36U);
}

} // namespace
} // namespace PLK
