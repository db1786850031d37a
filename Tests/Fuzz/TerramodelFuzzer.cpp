// Uses: RoadConverter ImportCommon JobImport
//
// The input serves as each of the two files.
#include "DesignFuzzing.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const StringC strPath = FUZZ::Put("design", pData, ulSize);
    const auto Import = [](const StringC& strDesign, const StringC& strSections) {
        return FUZZ::Import<TER::TerramodelParser>(
            strDesign, [&](TER::TerramodelParser& oParser) { oParser.SetCrossSectionFile(strSections); });
    };
    Import(strPath, FUZZ::GetSeed("Terramodel/sec.txt"));
    return Import(FUZZ::GetSeed("Terramodel/design.xml"), strPath);
}
