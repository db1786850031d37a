// Uses: CombinedOperationTps CombinedOperationLink MachineLink
//
// Reads the input as the combined operation's settings file on the card. Whatever it holds, only its first 256 bytes
// count; a switch that the file does not name keeps its value; and the reader never reads past the text.
#include "ZPH_TPS_Application.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const std::string_view strText(reinterpret_cast<const char*>(pData), ulSize);
    for (const bool bStart : {false, true}) {
        bool bSubpixel = bStart;
        bool bAutoTracking = bStart;
        ZPH::TPS::ReadSettingsText(strText, bSubpixel, bAutoTracking);
        bool bSubpixelCut = bStart;
        bool bAutoTrackingCut = bStart;
        ZPH::TPS::ReadSettingsText(strText.substr(0, std::min<std::size_t>(strText.size(), 256)), bSubpixelCut,
                                   bAutoTrackingCut);
        if (bSubpixel != bSubpixelCut || bAutoTracking != bAutoTrackingCut)
            std::abort();
        if (strText.find('=') == std::string_view::npos && (bSubpixel != bStart || bAutoTracking != bStart))
            std::abort();
    }
    return 0;
}
