// Uses: CombinedOperationLink MachineLink
//
// Sends the input to the link of machine guidance or of the combined operation over a pseudo-terminal, in pieces of
// one size, as a peer on the serial line would: the first byte chooses the link and the size. Whatever comes, the link
// takes frames out of what has arrived without reading or writing outside its buffer, hands on no more messages than
// whole frames could fit into the bytes, each with a payload of at most 504 bytes, and answers them.
#include "CPI_SerialDevice.hpp"
#include "PLK_ComLink.hpp"
#include "ZPH_ComLink.hpp"

#include <cstdlib>

namespace {

/// Answers every message as one of an unknown id, as the applications do with those they do not know.
template <class LinkT>
class AnsweringLinkC : public LinkT {
public:
    template <class... ArgumentsT>
    explicit AnsweringLinkC(ArgumentsT... aArguments) : LinkT(aArguments...)
    {
    }

    int nReceived = 0;

protected:
    void ProcessMsg(PLK::ComMessageC& oMessage) override
    {
        ++nReceived;
        if (oMessage.GetDataLen() > PLK::unPROT_DATA_BLOCK_MAX)
            std::abort();
        if (this->CheckMsgRepeat(oMessage))
            return;
        PLK::ComMessageC oAnswer(oMessage, true);
        oAnswer.SetMsgId(PLK::MID_E_MessageUnknown);
        this->SendAsync(oAnswer);
    }
    bool AskRetry() override { return false; }
};

template <class LinkT>
void Deliver(LinkT& oLink, CPI::PseudoTerminalC& oPeer, std::string_view strBytes, std::size_t nPiece)
{
    for (std::size_t nAt = 0; nAt < strBytes.size(); nAt += nPiece) {
        const std::string_view strPiece = strBytes.substr(nAt, nPiece);
        oPeer.Write(reinterpret_cast<const std::uint8_t*>(strPiece.data()), static_cast<int>(strPiece.size()));
        oLink.OnDataArrival(0);
        oPeer.Read(0);
    }
    if (static_cast<std::size_t>(oLink.nReceived) > strBytes.size() / PLK::FRAME_MIN)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    constexpr std::size_t LONGEST = 4096;
    if (ulSize < 1 || ulSize > LONGEST)
        return 0;
    // One line for all inputs: opening a pseudo-terminal for each would leave little time for the rest. What the
    // link answered to the input before is read off first.
    static CPI::PseudoTerminalC s_oPeer;
    if (!CPI::SerialDeviceC::GetBinding(CPI::SerialDeviceC::RS232))
        CPI::SerialDeviceC::Bind(CPI::SerialDeviceC::RS232, s_oPeer.GetSlavePath());
    CPI::PseudoTerminalC& oPeer = s_oPeer;
    oPeer.Read(0);
    const std::string_view strBytes(reinterpret_cast<const char*>(pData + 1), ulSize - 1);
    const std::size_t nPiece = 1 + pData[0] / 2 % 64;
    if (pData[0] % 2 == 0) {
        AnsweringLinkC<PLK::ComLinkC> oLink(std::uint16_t{10140});
        Deliver(oLink, oPeer, strBytes, nPiece);
    } else {
        AnsweringLinkC<ZPH::ComLinkC> oLink;
        Deliver(oLink, oPeer, strBytes, nPiece);
    }
    return 0;
}
