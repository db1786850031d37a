/*
 * Takes one import through its phases: activation opens the log and reads the design, a page may
 * let the surveyor choose, and the choice is then converted to a temporary file from which the job
 * is written. Reading and converting run inside RunPhase, which reports a failure or a
 * cancellation itself and returns false; the controller then closes with EC_KEY_ESC. Writing has
 * its own exception handling and ends in ReportSuccess or ReportFailure. The model carries the
 * design from phase to phase, and all of them share the one log.
 */
#include "KVI_ImporterController.hpp"

#include "CNV_Error.hpp"
#include "CPI_File.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVI_LayersController.hpp"
#include "KVI_ProgressDialog.hpp"
#include "KVI_StringlinesTabController.hpp"
#include "KVI_Texts.hpp"
#include "ODM_Feature.hpp"
#include "QAF_FileTexts.hpp"
#include "UTL_Log.hpp"

namespace KVI {
namespace {

using JobConverterT = LandXmlToKbz::ConverterI;

constexpr int CID_NextPage = 1;
constexpr double ROAD_TOLERANCE = 0.01;
constexpr double RAIL_TOLERANCE = 0.001;

/// Runs work that can fail or be cancelled, and tells the surveyor if it did not get to its end.
bool RunPhase(CNV::StatusE ePhase, const std::function<void(CNV::ProgressI&)>& fnWork)
{
    StringC strFailure;
    try {
        // Lives only inside the try block, so the progress dialog is gone before a message is
        // shown below.
        ProgressDialogC oProgress(ePhase);
        fnWork(oProgress);
        // A cancelled run leaves strFailure empty, which is how the code below tells it from a
        // failure.
        if (!oProgress.IsCancelled())
            return true;
    } catch (const CNV::ErrorC& oError) {
        strFailure = UTL::Log::Instance().LogError(oError);
    } catch (const std::exception& oException) {
        strFailure = UTL::Log::Instance().LogException(oException);
    }

    if (strFailure.IsEmpty())
        GUI::ShowStatus(I_CANCELLED);
    else
        GUI::ShowWarning(strFailure, MSG_ConversionError);
    return false;
}

} // namespace

// The parser is created through m_oFormat, so m_oFormat must stay declared before m_pParser in the
// class.
ImporterControllerC::ImporterControllerC(ImporterModelC& oModel)
    : m_oModel(oModel), m_oFormat(GetFormat(oModel.oConfig.eImporterType)), m_pParser(m_oFormat.fnCreateParser(oModel))
{
    SetTitle(T_IMPORT_ROAD);
}

void ImporterControllerC::OnActivate()
{
    UTL::Log::Instance().Open(ImporterModelC::GetLogFile());
    UTL::Log::Instance().Info("Start Logging");

    if (!Read())
        Close(EC_KEY_ESC);
    else if (m_oFormat.eNextPage == NP_None)
        Import();
    else
        ShowNextPage();
}

void ImporterControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // Only EC_KEY_CONT from the page starts the import; any other code is passed on as this
    // controller's own.
    if (nExitCode == EC_KEY_CONT)
        Import();
    else
        Close(nExitCode);
}

void ImporterControllerC::OnLeave(int /*nExitCode*/)
{
    UTL::Log::DestroyInstance();
}

bool ImporterControllerC::Read()
{
    // The reset comes first, so that the parser fills collections that hold nothing of an earlier
    // design.
    m_oModel.Reset();
    m_pParser->SetCollections(m_oModel.aspAlignments, m_oModel.aoLayers);
    if (!RunPhase(CNV::PS_Reading,
                  [this](CNV::ProgressI& oProgress) { m_pParser->Parse(m_oModel.oJobProperties, oProgress); }))
        return false;

    // all_of is also true for an empty collection, so a design without any lines counts as one
    // without geometry. A single line with geometry is enough to go on.
    const bool bNoGeometry =
        std::ranges::all_of(m_oModel.aspAlignments, [](const CNV::AlignmentPtrC& spLine) { return spLine->IsEmpty(); });
    // Missing layers matter only if a page follows, since that page works on them.
    if (bNoGeometry || (m_oFormat.eNextPage != NP_None && m_oModel.aoLayers.empty())) {
        // A value that could not be read says more than a question about the format.
        UTL::Log& oLog = UTL::Log::Instance();
        // The message is put together before M_NOTHING_READ is logged, because that entry is
        // itself an error and would hide whether there was an earlier one.
        const StringC strMessage = oLog.GetErrorCount() > 0
                                       ? UTL::Format("%s\n%s", oLog.GetFirstError(), M_NOTHING_LEFT)
                                       : StringC(M_NOTHING_READ);
        oLog.Error(M_NOTHING_READ);
        GUI::ShowError(strMessage, MSG_NothingRead);
        return false;
    }

    // The unit of the settings has done its work: what was read is in metres.
    if (m_oModel.oConfig.FindUnit())
        m_oModel.oJobProperties.eLinearUnit = UTL::FLU_Metre;
    m_oModel.SortCollections();
    return ProposeLayers();
}

bool ImporterControllerC::ProposeLayers()
{
    if (m_oModel.IsRailJob()) {
        // A rail job takes no cross section layers. The collection can become empty here although
        // Read has just checked it, hence the second check.
        std::erase_if(m_oModel.aoLayers, std::mem_fn(&CNV::LayerElmC::IsCrossSectionLayer));
        if (m_oModel.aoLayers.empty()) {
            GUI::ShowInformation(M_NO_RAIL_LAYERS, MSG_ConversionError);
            return false;
        }
    }
    // Prepares the proposal that the next page starts from: a DXF layer gets its first line as
    // centreline, and a layer without stringlines is switched off.
    for (CNV::LayerElmC& oLayer : m_oModel.aoLayers) {
        oLayer.SetRailLayer(m_oModel.IsRailJob());
        if (m_oFormat.eType == IT_Dxf)
            oLayer.SetCenterline(oLayer.GetFirstAlignment());
        if (oLayer.GetStringlineCount() == 0)
            oLayer.SetActive(false);
    }
    return true;
}

void ImporterControllerC::ShowNextPage()
{
    // Layers can be edited only if the parser found no cross sections. The other branch takes the
    // first layer, which exists because Read stops at an empty collection when a page follows.
    if (m_oFormat.eNextPage == NP_Layers)
        RunController(CID_NextPage, std::make_unique<LayersControllerC>(m_oModel, !m_pParser->HasCrossSections()));
    else
        RunController(CID_NextPage, std::make_unique<StringlinesTabController>(m_oModel.aoLayers.front(),
                                                                               m_oModel.aspAlignments, T_STRINGLINES));
}

void ImporterControllerC::Import()
{
    // A failure must never show the log of an earlier import.
    CPI::RemoveFile(LandXmlToKbz::GetLogPath());
    // RunPhase has already told the surveyor why. The temporary file may be incomplete, so it goes
    // whatever bDeleteTempFile says.
    if (!Convert()) {
        CPI::RemoveFile(ImporterModelC::GetTempFile());
        Close(EC_KEY_ESC);
        return;
    }

    // Stays empty if writing fails, which keeps a failure apart from a success with 0 warnings.
    std::optional<int> oWarnings;
    StringC strReason;
    try {
        oWarnings = WriteJob();
    } catch (const std::exception& oException) {
        strReason = oException.what();
        UTL::Log::Instance().LogException(oException);
    }
    if (m_oModel.bDeleteTempFile)
        CPI::RemoveFile(ImporterModelC::GetTempFile());

    if (oWarnings)
        ReportSuccess(*oWarnings);
    else
        ReportFailure(strReason);
}

bool ImporterControllerC::Convert()
{
    // Sets which lines are active. ReportSuccess counts by the same flags, so they must not change
    // in between.
    m_oModel.PrepareActiveElements();
    UTL::Log::Instance().LogJobProperties(m_oModel.oJobProperties);
    return RunPhase(CNV::PS_Converting, [this](CNV::ProgressI& oProgress) {
        // The converter exists only within this phase and is destroyed before WriteJob reads the
        // file that it wrote.
        const std::unique_ptr<CNV::ConverterC> poConverter = m_pParser->CreateConverter();
        poConverter->Begin(ImporterModelC::GetTempFile(), m_oModel.oJobProperties);
        poConverter->Convert(*m_pParser, oProgress);
        m_nConverted = poConverter->GetCount();
    });
}

/// The job is written in one transaction, so a failure leaves it empty.
int ImporterControllerC::WriteJob() const
{
    ProgressDialogC oProgress(CNV::PS_WritingJob);
    const double dTolerance = m_oModel.IsRailJob() ? RAIL_TOLERANCE : ROAD_TOLERANCE;
    const std::unique_ptr<JobConverterT> poConverter = LandXmlToKbz::CreateConverter();
    poConverter->SetInputFile(ImporterModelC::GetTempFile());
    poConverter->SetTargetJob(ODM::DbDatabaseC(m_oModel.oRoadJob));
    poConverter->SetProgress(&oProgress, m_oModel.IsRailJob() ? JobConverterT::CK_Rail : JobConverterT::CK_Road);
    poConverter->SetTolerances(dTolerance, dTolerance);
    // Needs the converter set up with its input, and must come before the run. The dialog doubles
    // the count, as each thing is read and stored: 10 steps make 20 events.
    oProgress.SetStepCount(poConverter->GetStepCount());
    // A run that stops without an exception is turned into one here, so that Import treats it as a
    // failure and shows this wording as the reason.
    if (!poConverter->RunConversion())
        throw std::runtime_error(I_CANCELLED.GetWording());
    return poConverter->GetWarningCount();
}

void ImporterControllerC::ReportSuccess(int nJobWarnings)
{
    UTL::Log& oLog = UTL::Log::Instance();
    // Copies the job converter's log into this one, so that the surveyor is offered a single file.
    // If it cannot be read, an empty text is logged, and the warning still counts.
    if (nJobWarnings > 0)
        oLog.Warning(CPI::ReadFile(LandXmlToKbz::GetLogPath()).value_or(""));

    // What the job received, not what the converter wrote: the job may leave out what it cannot build.
    const int nChosen = CNV::CountActive(m_oModel.aspAlignments);
    std::vector<StringC> astrLeftOut;
    QAF::ReadFromJob([&] {
        const ODM::DbDatabaseC oJob(m_oModel.oRoadJob);
        for (const CNV::AlignmentPtrC& spLine : m_oModel.aspAlignments)
            if (spLine->IsActive() && !ODM::FindFeature(oJob, spLine->GetName()))
                astrLeftOut.push_back(spLine->GetName());
    });
    // With 12 lines chosen and 2 not found in the job, 10 were received. LOG_NOT_CONVERTED takes
    // 10 before 12, M_IMPORTED takes 12 before 10.
    const int nReceived = nChosen - static_cast<int>(astrLeftOut.size());
    if (nChosen != nReceived)
        oLog.Warning(UTL::Format(LOG_NOT_CONVERTED, nReceived, nChosen));
    StringC strResult =
        m_oModel.IsCrossSectionImport() ? StringC(M_SECTIONS_IMPORTED) : UTL::Format(M_IMPORTED, nChosen, nReceived);
    // For a cross section import the names are not listed; the log still has the two counts.
    if (!astrLeftOut.empty() && !m_oModel.IsCrossSectionImport())
        strResult += "\n" + UTL::Format(M_LINES_LEFT_OUT, UTL::Join(astrLeftOut, ", "));
    if (m_pParser->IsSectionFileEmpty())
        strResult += "\n" + StringC(M_NO_SECTIONS);
    // Comes after the last warning is logged, as the counts decide whether a log is offered.
    // Errors go before warnings, and the first one is quoted.
    if (oLog.GetWarningCount() == 0 && oLog.GetErrorCount() == 0)
        AskForAnother(MSG_Imported, strResult, {});
    else if (oLog.GetErrorCount() > 0)
        AskForAnother(MSG_Imported, UTL::Format("%s\n%s\n%s", strResult, oLog.GetFirstError(), QAF::M_LEFT_OUT),
                      ImporterModelC::GetLogFile());
    else
        AskForAnother(MSG_Imported, strResult + "\n" + QAF::M_LEFT_OUT, ImporterModelC::GetLogFile());
}

void ImporterControllerC::ReportFailure(const StringC& strReason)
{
    // Import removed the old job log at its start, so a file found here belongs to this import.
    // Without one, the importer's own log is offered.
    const StringC strJobLog = LandXmlToKbz::GetLogPath();
    AskForAnother(MSG_WriteFailed, UTL::Format("%s\n%s", M_WRITE_FAILED, strReason),
                  CPI::FileExists(strJobLog) ? strJobLog : ImporterModelC::GetLogFile());
}

void ImporterControllerC::AskForAnother(int nMessage, const StringC& strText, const StringC& strLogFile)
{
    // Writes out what is still buffered before the surveyor can open the log.
    UTL::Log::Instance().Flush();
    Close(QAF::AskForAnotherImport(strText, nMessage, strLogFile) ? EC_KEY_ESC : EC_KEY_QUIT);
}

} // namespace KVI
