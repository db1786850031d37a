// Uses: RoadConverter ImportCommon JobImport
#include "DesignFuzzing.hpp"

// Parses the input as a lone design file; alignments found are converted, then that output is
// reread.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    return FUZZ::Import<LXML::XmlParserC>(FUZZ::Put("design", pData, ulSize));
}
