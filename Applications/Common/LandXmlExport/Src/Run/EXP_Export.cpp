/*
 * Runs a whole export: it writes the job as LandXML, optionally transforms that with a style
 * sheet, copies the images and returns a report. With a style sheet the LandXML goes to an
 * intermediate file beside the output; without one it is written straight to the output path. The
 * images come last, because they are collected while the LandXML is written. Failures of the steps
 * travel as `FailureC` and end up in the report.
 */
#include "Run/EXP_Export.hpp"

#include "CPI_File.hpp"

#include "LandXml/EXP_LxmlConverter.hpp"
#include "Run/EXP_StyleSheet.hpp"

namespace EXP {
namespace {

ODM::DbDatabaseC OpenJobDataBase(const ODM::DbDatabaseInfoC& oInfo)
{
    try {
        return ODM::DbDatabaseC(oInfo);
    } catch (const ODM::DbErrorC& oError) {
        // Translated here, so that a job that cannot be opened is reported as such and not as the
        // `R_DatabaseError` of a later read.
        throw FailureC{R_JobNotOpened, oError.GetText()};
    }
}

void Commit(CPI::FileWriterC& oFile)
{
    // The file is checked after the commit, so that an error which shows only then still fails the
    // export.
    oFile.Commit();
    CheckFile(oFile);
}

/// An export from the opening of its file to the copying of its images. Its steps throw `FailureC`.
class ExportC {
public:
    ExportC(const RequestC& oRequest, ProgressC& oProgress)
        : m_oRequest(oRequest), m_oProgress(oProgress), m_oImages(oRequest.oJob, oRequest.strOutputPath),
          m_strLandXmlPath(oRequest.strOutputPath + (HasStyleSheet() ? ".landxml" : ""))
    {
    }

    ReportC Run()
    {
        RemoveLeftovers();
        // The first failure skips the remaining steps, so no images are copied after a failed
        // transformation. Only `FailureC` is turned into a report; a step has to convert other
        // errors itself, as `WriteLandXml` does for the database.
        try {
            WriteLandXml();
            if (HasStyleSheet())
                Transform();
            CopyImages();
        } catch (const FailureC& oFailure) {
            m_oReport.eResult = oFailure.eResult;
            m_oReport.strReason = oFailure.strReason;
        }
        // The intermediate file goes after success and failure alike. By then `Transform` may
        // already have removed or renamed it.
        if (HasStyleSheet())
            CPI::RemoveFile(m_strLandXmlPath);
        return m_oReport;
    }

private:
    bool HasStyleSheet() const { return !m_oRequest.strStyleSheetPath.IsEmpty(); }

    /// A killed export leaves the file that it was writing aside; nothing else writes such files there.
    void RemoveLeftovers() const
    {
        const StringC strFolder = CPI::GetFolder(m_oRequest.strOutputPath);
        for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, "*.part"))
            CPI::RemoveFile(oFile.strPath);
    }

    void WriteLandXml()
    {
        CPI::FileWriterC oFile(m_strLandXmlPath);
        CheckFile(oFile);
        CheckFreeSpace(m_strLandXmlPath);
        try {
            // The run lives only inside this block and is gone before the file is committed.
            RunC oRun(m_oRequest, OpenJobDataBase(m_oRequest.oJob), oFile, m_oImages, m_oProgress, m_oReport);
            LxmlConverterC(oRun).Convert();
        } catch (const ODM::DbErrorC& oError) {
            throw FailureC{R_DatabaseError, oError.GetText()};
        }
        Commit(oFile);
    }

    bool PutLandXmlInPlace() const { return CPI::RenameFile(m_strLandXmlPath, m_oRequest.strOutputPath); }

    /// A sheet that yields nothing leaves the LandXML itself.
    void Transform() const
    {
        const XML::TransformResultC oResult = TransformWithStyleSheet(m_strLandXmlPath, m_oRequest.strStyleSheetPath);
        if (oResult.eStatus != XML::TS_Done)
            throw FailureC{R_TransformFailed, oResult.strError};
        if (oResult.strOutput.empty()) {
            if (!PutLandXmlInPlace())
                throw FailureC{R_CannotWrite};
            return;
        }
        // The transformed text is already in memory, so the intermediate file can go first, which
        // frees its space for the output.
        CPI::RemoveFile(m_strLandXmlPath);
        CPI::FileWriterC oFile(m_oRequest.strOutputPath);
        oFile.Write(oResult.strOutput);
        Commit(oFile);
    }

    void CopyImages()
    {
        if (m_oImages.IsEmpty())
            return;
        CheckFreeSpace(m_oRequest.strOutputPath, m_oImages.GetTotalSize());
        m_oReport.nImages = m_oImages.CopyImages([this](int nPercent) { m_oProgress.OnImageProgress(nPercent); });
    }

    // The order of these members matters: `m_strLandXmlPath` is initialised through
    // `HasStyleSheet`, which reads `m_oRequest`. The request and the progress are references and
    // must outlive the export.
    const RequestC& m_oRequest;
    ProgressC& m_oProgress;
    ImageCollectorC m_oImages;
    StringC m_strLandXmlPath;
    ReportC m_oReport;
};

} // namespace

ReportC Export(const RequestC& oRequest, ProgressC& oProgress)
{
    return ExportC(oRequest, oProgress).Run();
}

} // namespace EXP
