// Uses: RoadConverter ImportCommon JobImport
//
// The input serves as each of the three files.
#include "DesignFuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const StringC strPath = FUZZ::Put("design", pData, ulSize);
    FUZZ::Import<CAR::CarlsonParser>(strPath);
    return FUZZ::Import<CAR::CarlsonParser>(FUZZ::GetSeed("Carlson/road.cl"), [&](CAR::CarlsonParser& oParser) {
        oParser.SetProfileFile(strPath);
        oParser.SetCrossSectionFile(strPath);
    });
}
