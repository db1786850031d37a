// Uses: MachineLink
//
// Reads the input as bytes from the machine computer's line, or from the GNSS receiver's in the combined operation. A
// frame may be found at any offset; a parsed one must lie within the input and hold a payload of at most 504 bytes, and
// every message read from it must stop within that payload, whatever its id claims.
#include "PLK_ComMessage.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    for (std::size_t ulOffset = 0; ulOffset < ulSize; ++ulOffset) {
        PLK::ComMessageC oMessage;
        const int nAvailable = static_cast<int>(ulSize - ulOffset);
        if (!oMessage.ParseFrame(pData + ulOffset, nAvailable, 10140) &&
            !oMessage.ParseFrame(pData + ulOffset, nAvailable, 10142, 13100))
            continue;
        if (oMessage.GetBlockLen() + PLK::FRAME_OVERHEAD > nAvailable ||
            oMessage.GetDataLen() > PLK::unPROT_DATA_BLOCK_MAX)
            std::abort();
        // Every reader, on whatever the payload holds: none may read past it.
        oMessage.Rewind();
        while (oMessage.IsReadValid()) {
            oMessage.NextWString();
            oMessage.NextString();
            oMessage.NextBlock();
            oMessage.NextDouble();
        }
        PLK::ComMessageC oCopy(oMessage, false);
        PLK::GridC oCorner1;
        PLK::GridC oCorner2;
        oCopy.SetMsgId(PLK::MID_C_SearchManualInWin);
        oCopy.ReadSearchManualInWin(oCorner1, oCorner2);
    }
    return 0;
}
