/*
 * Carries framed messages over one of three serial devices and pairs commands with their answers.
 * Arriving bytes gather in one buffer, from which `Receive` cuts whole frames; the device that
 * yields the first one becomes the active one, and sending needs it. Frames normally go to
 * `ProcessMsg`, but while `SendSync` waits they go to `TakeSyncFrames`, which looks for the
 * awaited answer number. Both ways of sending draw message numbers from one counter.
 */
#include "PLK_ComLink.hpp"

#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"

#include <cstring>

namespace PLK {
namespace {

constexpr const char* DEVICE_NAMES[] = {CPI::SerialDeviceC::RS232, CPI::SerialDeviceC::VARLO_S,
                                        CPI::SerialDeviceC::VARLO_L};
constexpr int DEVICE_SIZE = 1024;

} // namespace

ComLinkC::ComLinkC(std::uint16_t unApplication) : m_unApplication(unApplication)
{
    for (int nDevice = 0; nDevice < 3; ++nDevice) {
        m_apDevices[nDevice] = std::make_unique<CPI::SerialDeviceC>(DEVICE_NAMES[nDevice], DEVICE_SIZE);
        // The index is captured by value, so each observer goes on reporting its own device after
        // the loop has ended.
        m_apObservers.push_back(
            std::make_unique<OBS::ObserverC>([this, nDevice](int, int) { OnDataArrival(nDevice); }));
        m_apObservers.back()->Attach(m_apDevices[nDevice]->GetDataArrival());
    }
}

ComLinkC::~ComLinkC() = default;

void ComLinkC::TraceProtocol(const StringC& strText)
{
    TRACE_DETAIL("%s", strText);
}

std::uint16_t ComLinkC::GetFrameApplication(const ComMessageC& /*oMessage*/) const
{
    return m_unApplication;
}

void ComLinkC::OnDataArrival(int nDevice)
{
    TRACE_ERROR("Message event received\n");
    CPI::SerialDeviceC* poDevice = m_apDevices.at(nDevice).get();
    if (m_poActive && m_poActive != poDevice)
        return;
    // A synchronous call is waiting further up the stack: frames are matched against its number
    // here and do not reach `ProcessMsg`.
    if (m_poSyncAnswer) {
        TakeSyncFrames();
        return;
    }
    // What has arrived is read once, and its frames taken; the loop then runs, however fast the peer sends, and the
    // device's next event reads on.
    ComMessageC oMessage;
    for (bool bRead = true; Receive(poDevice, oMessage, bRead); bRead = false) {
        // Set before the handler runs, because `Send` refuses to work without an active device and
        // the handler may want to answer.
        if (!m_poActive)
            m_poActive = poDevice;
        ProcessMsg(oMessage);
        // The handler may have waited for an answer on the device: what is left is read on.
        if (m_poActive != poDevice)
            return;
    }
}

// Takes the first whole frame out of the buffer, reading from the device beforehand only if asked.
// A null device stands for the active one. False means that no whole frame is there yet; its
// beginning stays for the next call.
bool ComLinkC::Receive(CPI::SerialDeviceC* poDevice, ComMessageC& oMessage, bool bRead)
{
    if (!poDevice)
        poDevice = m_poActive;
    if (!poDevice)
        return false;
    if (bRead)
        m_nFill += poDevice->Read(m_aBuffer.data() + m_nFill, static_cast<int>(m_aBuffer.size()) - m_nFill);
    // Trying each offset skips noise in front of a frame. With 3 stray bytes and a block of 20,
    // `nEnd` is 23 plus the overhead, so the noise leaves the buffer together with the frame.
    for (int nOffset = 0; nOffset + FRAME_MIN <= m_nFill; ++nOffset) {
        if (!oMessage.ParseFrame(m_aBuffer.data() + nOffset, m_nFill - nOffset, m_unApplication, GetOtherApplication()))
            continue;
        const int nEnd = nOffset + oMessage.GetBlockLen() + FRAME_OVERHEAD;
        std::memmove(m_aBuffer.data(), m_aBuffer.data() + nEnd, static_cast<std::size_t>(m_nFill - nEnd));
        m_nFill -= nEnd;
        return true;
    }
    // Keep what could still be the start of the largest frame; drop what lies before it.
    if (m_nFill > FRAME_MAX - 1) {
        const int nDrop = m_nFill - (FRAME_MAX - 1);
        std::memmove(m_aBuffer.data(), m_aBuffer.data() + nDrop, static_cast<std::size_t>(m_nFill - nDrop));
        m_nFill -= nDrop;
    }
    return false;
}

bool ComLinkC::Send(const ComMessageC& oMessage)
{
    if (!m_poActive)
        return false;
    ComFrameC oFrame;
    oFrame.Build(oMessage, GetFrameApplication(oMessage));
    const std::span<const std::uint8_t> aBytes = oFrame.GetRawData();
    if (!m_poActive->Write(aBytes.data(), static_cast<int>(aBytes.size())))
        return false;
    TRACE_ERROR("Message sent\n");
    return true;
}

bool ComLinkC::SendAsync(ComMessageC& oMessage)
{
    // Numbers run up to 255 and go on at 16: 254 gives 255, 255 gives 16. Zero must not come up,
    // since an answer number of 0 means that a message answers nothing.
    m_ucCounter = m_ucCounter >= 255 ? 16 : static_cast<std::uint8_t>(m_ucCounter + 1);
    oMessage.SetMsgNo(m_ucCounter);
    if (!Send(oMessage)) {
        TraceProtocol("SendAsync: Could not send message to COM port\n");
        return false;
    }
    // Kept after numbering, so that `CheckMsgRepeat` can send the same answer again under the same
    // number.
    if (oMessage.GetAnswerNo() != 0 || oMessage.IsAnswer())
        m_oLastAnswer = oMessage;
    return true;
}

bool ComLinkC::SendSync(ComMessageC& oCommand, ComMessageC& oAnswer, int nTimeoutMs)
{
    m_ucCounter = m_ucCounter >= 255 ? 16 : static_cast<std::uint8_t>(m_ucCounter + 1);
    oCommand.SetMsgNo(m_ucCounter);
    if (!Send(oCommand)) {
        TraceProtocol("SendSync: Could not send message to COM port\n");
        return false;
    }
    m_poSyncAnswer = &oAnswer;
    // Kept apart from the counter, which moves on if something else is sent during the wait.
    m_ucSyncNumber = m_ucCounter;
    m_bSyncAnswered = false;
    const bool bAnswered = WaitForAnswer(nTimeoutMs);
    // The pointer refers to the caller's object, so it must not outlive this call; clearing it
    // also hands later frames back to `ProcessMsg`.
    m_poSyncAnswer = nullptr;
    if (!bAnswered)
        TraceProtocol("SendSync: timeout sendsync!\n");
    return bAnswered;
}

void ComLinkC::TakeSyncFrames()
{
    ComMessageC oMessage;
    // Stops at the answer: frames behind it stay in the buffer for the next reading.
    for (bool bRead = true; m_poSyncAnswer && !m_bSyncAnswered && Receive(nullptr, oMessage, bRead); bRead = false) {
        if (oMessage.GetAnswerNo() == 0 || oMessage.GetAnswerNo() != m_ucSyncNumber)
            continue;
        *m_poSyncAnswer = oMessage;
        m_bSyncAnswered = true;
        OnSyncAnswer();
    }
}

bool ComLinkC::WaitForAnswer(int nTimeoutMs)
{
    // One deadline for the attempt: a talkative peer does not prolong it.
    const std::int64_t lDeadline = UTL::ClockC::GetTicks() + nTimeoutMs;
    for (;;) {
        // Looks before it blocks, so an answer already buffered is found even with a timeout of 0.
        TakeSyncFrames();
        if (m_bSyncAnswered)
            return true;
        const std::int64_t lLeft = lDeadline - UTL::ClockC::GetTicks();
        if (lLeft <= 0 || !m_poActive->WaitForDataMs(static_cast<int>(lLeft)))
            return false;
    }
}

// Each attempt goes through `SendSync` and gets a new number, so a late answer to an earlier
// attempt no longer matches.
bool ComLinkC::SendSyncWithRetry(ComMessageC& oCommand, ComMessageC& oAnswer, int nTimeoutMs)
{
    for (;;) {
        if (SendSync(oCommand, oAnswer, nTimeoutMs))
            return true;
        if (!AskRetry())
            return false;
    }
}

// True means that the peer repeated its last message number and the kept answer was due again; the
// caller must then not carry out the command a second time.
bool ComLinkC::CheckMsgRepeat(const ComMessageC& oReceived)
{
    // Without an answer kept there is nothing to repeat: the command is carried out again.
    const bool bRepeated = m_ucLastReceived == oReceived.GetMsgNo() && m_oLastAnswer.GetMsgId() != 0;
    m_ucLastReceived = oReceived.GetMsgNo();
    if (!bRepeated)
        return false;
    TraceProtocol("CheckMsgRepeat: Repeat message\n");
    if (!Send(m_oLastAnswer))
        TraceProtocol("CheckMsgRepeat: Could not send message to COM port\n");
    return true;
}

bool ComLinkC::IsSyncAnswer(const ComMessageC& oReceived) const
{
    return oReceived.GetAnswerNo() != 0 && oReceived.GetAnswerNo() == m_ucCounter;
}

} // namespace PLK
