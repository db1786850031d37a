// Uses: AlignmentEditor RefGeometry RefGeometryMaths StringHelper
//
// Reads the input as a design file of the alignment editor with its own element classes. Whatever it is, the read may
// only succeed or throw a runtime error, and a centre line that it built must have a finite length.
#include "KVE_LandXml.hpp"
#include "KVE_XMLManager.hpp"
#include "QPX_Reference.hpp"
#include "XML_Controller.hpp"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    static const std::string s_strPath = std::filesystem::temp_directory_path() / "alignment-design-fuzz.xml";
    std::ofstream(s_strPath, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(pData), static_cast<std::streamsize>(ulSize));
    const StringC strPath(s_strPath);
    KVE::XMLManagerC& oManager = *KVE::XMLManagerC::Instance();
    oManager.Clear();
    oManager.SetUnitFactor(1.0);
    try {
        XML::ControllerC oController(strPath);
        KVE::RegisterDocumentCreators(oController);
        oController.GetRoot()->Process();
    } catch (const std::runtime_error&) {
        return 0;
    }
    oManager.EndAlignment();
    if (const QPX::QpxReference3DC* poCenterLine = oManager.GetReadCenterLine())
        if (!std::isfinite(poCenterLine->GetLength()))
            std::abort();
    return 0;
}
