/*
 * Finds the directory of style sheets, puts a sample sheet there once, reads what a sheet says
 * about its output and applies it to a document. The marker in the configuration archive, not the
 * file, decides whether the sample was installed.
 */
#include "Run/EXP_StyleSheet.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "EXP_Texts.hpp"
#include "Run/EXP_Run.hpp"

namespace EXP {
namespace {

constexpr const char* SAMPLE_NAME = "PointsCSV.xsl";
constexpr const char* SAMPLE_TEXT =
#include "EXP_SampleSheet.inc"
    ;

} // namespace

StringC GetStyleSheetDirectory()
{
    return CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftStyleSheets);
}

void InstallSampleStyleSheet()
{
    constexpr int SET_SAMPLE_INSTALLED = 1;
    CPI::ConfigSetArchiveC oInstalled(STYLE_SHEET_APPLICATION, SET_SAMPLE_INSTALLED);
    if (oInstalled.Load())
        return;
    const StringC strPath = CPI::JoinPath(GetStyleSheetDirectory(), SAMPLE_NAME);
    // An existing file is kept and counts as installed. If writing fails, the marker stays unset
    // and the next call tries again.
    if (CPI::FileExists(strPath) || CPI::WriteFile(strPath, SAMPLE_TEXT)) {
        oInstalled.BeginStore();
        oInstalled.Store();
    }
}

StyleSheetInfoC ReadStyleSheetInfo(const StringC& strPath)
{
    StyleSheetInfoC oInfo;
    for (const XML::SheetVariableC& oVariable : XML::ReadSheetVariables(strPath)) {
        // The select text is a quoted XPath string: 'csv' becomes csv.
        const StringC strValue = oVariable.strSelect.Replaced("'", "");
        if (oVariable.strName == "fileExt" && CPI::IsValidFileName(strValue))
            oInfo.strExtension = strValue;
        else if (oVariable.strName == "fileDesc")
            oInfo.strDescription = strValue;
    }
    return oInfo;
}

XML::TransformResultC TransformWithStyleSheet(const StringC& strDocumentPath, const StringC& strSheetPath)
{
    return XML::Transform(strDocumentPath, strSheetPath);
}

} // namespace EXP
