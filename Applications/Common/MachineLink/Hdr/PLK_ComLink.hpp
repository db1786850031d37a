#pragma once

#include "CPI_SerialDevice.hpp"
#include "PLK_ComMessage.hpp"

#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace PLK {

/// The lower half of a link to a peer on one of the three serial devices: it listens to all of them until one brings a
/// valid frame, and from then on to that one only. It turns received bytes into messages, numbers what it sends,
/// answers a command that comes again with the answer it gave, and can wait for the answer to a command of its own.
///
/// The sequence numbers of sent messages run 17 to 255 and then from 16 again. A received message whose number is that
/// of the message before it is a repetition; the first message received is none.
class ComLinkC {
public:
    /// The application number that every frame carries: 10140 or 10142.
    explicit ComLinkC(std::uint16_t unApplication);
    virtual ~ComLinkC();
    ComLinkC(const ComLinkC&) = delete;
    ComLinkC& operator=(const ComLinkC&) = delete;

    /// Null until the peer has sent its first valid frame.
    const CPI::SerialDeviceC* GetActiveDevice() const { return m_poActive; }

    /// Numbers the message and sends it; an answer is kept, to be sent again for a repeated command.
    bool SendAsync(ComMessageC& oMessage);
    /// Numbers the command, sends it and waits up to the time-out for its answer; what else comes meanwhile is dropped.
    bool SendSync(ComMessageC& oCommand, ComMessageC& oAnswer, int nTimeoutMs);
    /// Whether a command sent with `SendSync` waits for its answer.
    bool IsWaitingForAnswer() const { return m_poSyncAnswer != nullptr; }
    /// SendSync, again with a new number for as long as the surveyor asks for another attempt.
    bool SendSyncWithRetry(ComMessageC& oCommand, ComMessageC& oAnswer, int nTimeoutMs);

    /// Whether the message repeats the one before; it is then answered again here.
    bool CheckMsgRepeat(const ComMessageC& oReceived);
    /// Whether the message answers the last message sent (an answer that came too late for SendSync).
    bool IsSyncAnswer(const ComMessageC& oReceived) const;

    /// Reads what has arrived on a device and hands on every complete frame in it; for tests and for the device events.
    void OnDataArrival(int nDevice);

protected:
    /// Called once for each message received, in the order of arrival.
    virtual void ProcessMsg(ComMessageC& oMessage) = 0;
    /// Asks the surveyor whether to try a command again that the peer did not answer.
    virtual bool AskRetry() = 0;
    /// A line for the protocol log.
    virtual void TraceProtocol(const StringC& strText);
    /// The application number of a message's frame; the one given at construction unless a link says otherwise.
    virtual std::uint16_t GetFrameApplication(const ComMessageC& oMessage) const;
    /// Frames with this number are taken too; 0 for none.
    virtual std::uint16_t GetOtherApplication() const { return 0; }

    /// Waits up to the time-out for the answer to the command that `SendSync` has just sent; true once it is there.
    /// This one blocks on the device. A link with a screen may let the event loop run instead: the answer then comes
    /// through `OnDataArrival`, which calls `OnSyncAnswer`.
    virtual bool WaitForAnswer(int nTimeoutMs);
    virtual void OnSyncAnswer() {}
    /// Reads what has arrived while a command waits and takes its complete frames: the answer, and drops the others.
    void TakeSyncFrames();
    bool HasSyncAnswer() const { return m_bSyncAnswered; }

    bool Send(const ComMessageC& oMessage);
    /// Reads the device (or the active one), unless told not to, and takes at most one frame out of what has come.
    bool Receive(CPI::SerialDeviceC* poDevice, ComMessageC& oMessage, bool bRead = true);

private:
    std::uint16_t m_unApplication;
    std::array<std::unique_ptr<CPI::SerialDeviceC>, 3> m_apDevices;
    std::vector<std::unique_ptr<OBS::ObserverC>> m_apObservers;
    CPI::SerialDeviceC* m_poActive = nullptr;
    ComMessageC* m_poSyncAnswer = nullptr;
    std::uint8_t m_ucSyncNumber = 0;
    bool m_bSyncAnswered = false;
    /// Room for two of the largest frames, so that one is never dropped for want of room.
    std::array<std::uint8_t, 2 * FRAME_MAX> m_aBuffer{};
    int m_nFill = 0;
    std::uint8_t m_ucCounter = 16;
    std::optional<std::uint8_t> m_ucLastReceived;
    ComMessageC m_oLastAnswer;
};

} // namespace PLK
