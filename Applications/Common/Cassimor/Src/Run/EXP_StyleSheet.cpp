/*
 * Looks after the style sheets: their folder, a sample that is installed once, the extension and
 * description that a sheet declares, and the transformation of a document. The transformation is a
 * single call; its debug lines are made afterwards from the resulting status, as a list of steps
 * up to the one that failed.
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

struct StepC {
    const char* szName;
    // Empty for a step without a status of its own. An empty value equals no status, so such a
    // step is logged as "0" whenever the loop reaches it.
    std::optional<XML::TransformStatusE> eFailure;
};

// The order is that of the debug lines: a sheet that cannot be loaded gives four lines with "0",
// then "-1" with the error, and none for "transformNode:".
constexpr StepC STEPS[] = {{"CoInitialize:", {}},
                           {"Create Instance XML Document:", {}},
                           {"Load XML Document:", XML::TS_DocumentNotLoaded},
                           {"Create Instance XLS Document:", {}},
                           {"Load XLS Document:", XML::TS_SheetNotLoaded},
                           {"transformNode:", XML::TS_TransformFailed}};

} // namespace

StringC GetStyleSheetDirectory()
{
    return CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftStyleSheets);
}

void InstallSampleStyleSheet()
{
    constexpr int SET_SAMPLE_INSTALLED = 1;
    CPI::ConfigSetArchiveC oInstalled(STYLE_SHEET_APPLICATION, SET_SAMPLE_INSTALLED);
    // That the set exists is the whole mark; no value is written to it. A sample that the user
    // deletes later is therefore not put back.
    if (oInstalled.Load())
        return;
    const StringC strPath = CPI::JoinPath(GetStyleSheetDirectory(), SAMPLE_NAME);
    // A file of this name that is already there is kept and counts as installed. If the write
    // fails, no mark is stored and the next call tries again.
    if (CPI::FileExists(strPath) || CPI::WriteFile(strPath, SAMPLE_TEXT)) {
        oInstalled.BeginStore();
        oInstalled.Store();
    }
}

StyleSheetInfoC ReadStyleSheetInfo(const StringC& strPath)
{
    StyleSheetInfoC oInfo;
    for (const XML::SheetVariableC& oVariable : XML::ReadSheetVariables(strPath)) {
        // The select of a variable is an expression in which a text stands between single quotes:
        // 'csv' becomes csv.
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
    XML::TransformResultC oResult = XML::Transform(strDocumentPath, strSheetPath);
    for (const StepC& oStep : STEPS) {
        if (oStep.eFailure == oResult.eStatus) {
            // Line ends in the error become spaces, which keeps the step on one line.
            AppendDebugLine(oStep.szName, "-1 " + oResult.strError.Trimmed().Replaced("\n", " "));
            break;
        }
        AppendDebugLine(oStep.szName, "0");
    }
    return oResult;
}

} // namespace EXP
