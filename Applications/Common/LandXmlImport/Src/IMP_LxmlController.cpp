/*
 * Runs up to three imports from one LandXML file: points and lines, alignments, and surfaces, each
 * with a converter of its own. OnF1Pressed clears what the last run left and calls RunImport for
 * the ticked kinds. RunImport updates the shared counts, failures and outcome, from which
 * ShowSummary builds its text. A failure lets the next import run, while a cancellation stops the
 * rest. The terrain job is created here; the other two jobs are chosen in the dialog.
 */
#include "IMP_LxmlController.hpp"

#include "CPI_File.hpp"
#include "IMP_LxmlDialog.hpp"
#include "IMP_Texts.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_FileTexts.hpp"
#include "UTL_Format.hpp"

namespace IMP {
namespace {

enum MessageT {
    MSG_PointsFailed = 9000,
    MSG_AlignmentsFailed,
    MSG_SurfacesFailed,
    MSG_NoNewJob,
    MSG_Summary,
    MSG_SectionConflicts,
    MSG_NoJob,
};

constexpr double TOLERANCE = 0.01;
constexpr double RAIL_TOLERANCE = 0.001;

// Any kind of job other than rail and tunnel is converted as a road.
ConverterT::KindE GetAlignmentKind(ODM::DbJobC::SubKindT eJobKind)
{
    return eJobKind == ODM::DbJobC::JSK_Corvane_Rail     ? ConverterT::CK_Rail
           : eJobKind == ODM::DbJobC::JSK_Corvane_Tunnel ? ConverterT::CK_Tunnel
                                                         : ConverterT::CK_Road;
}

} // namespace

// What differs from one import to the next. The text in oFailure is shown at once when the import
// fails, and again in the summary.
struct LxmlControllerC::RunC {
    ConverterT::KindE eKind;
    UTL::TextC oTitle;
    UTL::TextC oFailure;
    MessageT eFailure;
};

LxmlControllerC::LxmlControllerC()
{
    m_oModel.LoadCfgSetData();
    MakeDialog<LxmlDialogC>(DLG_Main, m_oModel);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void LxmlControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    m_oModel.StoreCfgSetData();
    // Only a ticked import needs its job. Surfaces are not checked here, because ImportSurfaces
    // makes their job later.
    if ((m_oModel.bImportPoints && m_oModel.oPointJob.IsEmpty()) ||
        (m_oModel.bImportAlignments && m_oModel.oAlignmentJob.IsEmpty())) {
        GUI::ShowWarning(M_NO_JOB, MSG_NoJob);
        return;
    }

    // The controller can stay open for another import, so values left from the last run would show
    // up in the next summary.
    m_oCounts = {};
    m_bLeftOut = false;
    m_bLogStarted = false;
    m_nDone = 0;
    m_aoFailed.clear();
    m_eOutcome = OC_Done;
    if (m_oModel.bImportPoints)
        RunImport({ConverterT::CK_PointsAndLines, T_IMPORTING_POINTS, M_POINTS_FAILED, MSG_PointsFailed},
                  m_oModel.oPointJob);
    if (m_oModel.bImportAlignments && m_eOutcome != OC_Cancelled)
        RunImport({GetAlignmentKind(m_oModel.eAlignmentKind), T_IMPORTING_ALIGNMENTS, M_ALIGNMENTS_FAILED,
                   MSG_AlignmentsFailed},
                  m_oModel.oAlignmentJob);
    if (!m_oModel.bImportSurfaces || m_eOutcome == OC_Cancelled || ImportSurfaces())
        ShowSummary();
}

bool LxmlControllerC::RunImport(const RunC& oRun, const ODM::DbDatabaseInfoC& oJob)
{
    try {
        const auto poConverter = LandXmlToKbz::CreateConverter();
        // The dialog counts on in a copy of its own, which is taken over only after success. If
        // 120 points are in and the alignments then fail after 2, the counts still say 120 points
        // and 0 alignments.
        LxmlProgressDialogC oProgress(oRun.oTitle, m_oCounts, *poConverter);
        oProgress.SetPercent(0);
        // Rail alignments are converted ten times finer than the rest, with 0.001 instead of 0.01.
        const double dTolerance = oRun.eKind == ConverterT::CK_Rail ? RAIL_TOLERANCE : TOLERANCE;
        poConverter->SetInputFile(m_oModel.strFilePath);
        poConverter->SetTargetJob(ODM::DbDatabaseC(oJob));
        poConverter->SetTolerances(dTolerance, dTolerance);
        poConverter->SetProgress(&oProgress, oRun.eKind);
        // The flag is set before the conversion runs, so an import that follows a failed one also
        // goes on with the same log.
        if (std::exchange(m_bLogStarted, true))
            poConverter->ContinueLog();
        oProgress.SetStepCount(poConverter->GetStepCount());
        // Cancel may already have been pressed during the preparation, and then the conversion is
        // not started at all.
        if (oProgress.WasCancelled() || !poConverter->RunConversion()) {
            m_eOutcome = OC_Cancelled;
            return false;
        }

        m_oCounts = oProgress.GetCounts();
        m_bLeftOut = m_bLeftOut || poConverter->GetWarningCount() > 0;
        ++m_nDone;
        return true;
    } catch (const std::runtime_error& oError) {
        m_eOutcome = OC_Failed;
        m_aoFailed.push_back(oRun.oFailure);
        // The cause is recognised by the text of the exception, so the converter must throw
        // SECTION_CONFLICTS unchanged to get the special message.
        if (oRun.eFailure == MSG_AlignmentsFailed && std::string_view(oError.what()) == LandXmlToKbz::SECTION_CONFLICTS)
            GUI::ShowError(M_SECTION_CONFLICTS, MSG_SectionConflicts);
        else
            GUI::ShowError(UTL::Format("%s\n%s", oRun.oFailure, oError.what()), oRun.eFailure);
        return false;
    }
}

/// False if there is no job to import into. A failed import takes the empty job away, so that its name is free again.
bool LxmlControllerC::ImportSurfaces()
{
    ODM::DbDatabaseInfoC oJob;
    try {
        oJob = QAF::CreateJob(m_oModel.eToDevice, {.strName = m_oModel.strNewJobName,
                                                   .eSubKind = ODM::DbJobC::JSK_Terrain,
                                                   .strCreator = "Cassimel",
                                                   .bBeingFilled = true});
        // Finish is called only after a successful import. A cancelled or failed one leaves the
        // filling unfinished, and the job is not kept.
        ODM::DbFillingC oFilling(oJob);
        if (RunImport({ConverterT::CK_Terrain, T_IMPORTING_SURFACES, M_SURFACES_FAILED, MSG_SurfacesFailed}, oJob))
            oFilling.Finish();
    } catch (const ODM::DbErrorC& oError) {
        QAF::ShowDbError(oError, QAF::MSG_Silent);
    }
    // Only CreateJob fills oJob, so it is empty here if that call threw. A failed import leaves it
    // set, and the summary still follows.
    if (oJob.IsEmpty())
        GUI::ShowWarning(M_NO_NEW_JOB, MSG_NoNewJob);
    return !oJob.IsEmpty();
}

/// After Cancel, or when every import failed, the summary says so, and what the earlier steps kept. When some
/// succeeded, it is that of what was imported, and names the kinds that were not.
void LxmlControllerC::ShowSummary()
{
    const auto Text = [](int nCount) { return UTL::Format("%d", nCount); };
    // M_SUMMARY and M_KEPT get the same five values as strings, so both texts must take them in
    // this order.
    const auto Counts = [&](const UTL::TextC& oText) {
        return UTL::Format(oText, Text(m_oCounts.nPoints), Text(m_oCounts.nLines), Text(m_oCounts.nAreas),
                           Text(m_oCounts.nAlignments), Text(m_oCounts.nSurfaces));
    };
    const bool bNothing =
        m_oCounts.nPoints + m_oCounts.nLines + m_oCounts.nAreas + m_oCounts.nAlignments + m_oCounts.nSurfaces == 0;
    StringC strText = Counts(M_SUMMARY);
    if (m_eOutcome == OC_Cancelled || (m_eOutcome == OC_Failed && m_nDone == 0))
        strText = UTL::Format("%s\n%s", m_eOutcome == OC_Failed ? M_FAILED : M_CANCELLED,
                              bNothing ? StringC(M_NOTHING_KEPT) : Counts(M_KEPT));
    else
        for (const UTL::TextC& oFailure : m_aoFailed)
            strText += "\n" + StringC(oFailure);
    if (m_bLeftOut)
        strText += "\n" + StringC(QAF::M_LEFT_OUT);
    // The path of the log is passed on only if a conversion gave warnings.
    if (!QAF::AskForAnotherImport(strText, MSG_Summary, m_bLeftOut ? LandXmlToKbz::GetLogPath() : StringC()))
        Close(EC_KEY_QUIT);
}

} // namespace IMP
