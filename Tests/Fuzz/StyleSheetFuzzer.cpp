// Uses: Xml
//
// Applies the input as a style sheet to the demonstration site's points. Whatever the sheet, the transform may only
// succeed or fail, and it may leave no file behind in the sheet's folder.
#include "CPI_File.hpp"
#include "TST_Folders.hpp"
#include "XML_StyleSheet.hpp"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    static const TST::DataDirectoryC s_oFolder;
    static const StringC s_strDocument = TST::GetProjectPath("Samples/Site/points.xml");
    static const bool s_bFolder = CPI::CreateFolder(s_oFolder.GetPath("Sheets"));
    if (!s_bFolder)
        std::abort();
    const StringC strSheet = s_oFolder.Put("Sheets/points.xsl", {reinterpret_cast<const char*>(pData), ulSize});

    XML::ReadSheetVariables(strSheet);
    XML::Transform(s_strDocument, strSheet);
    const std::filesystem::path oFolder = s_oFolder.GetPath("Sheets").Utf8();
    if (std::distance(std::filesystem::directory_iterator(oFolder), {}) != 1)
        std::abort();
    return 0;
}
