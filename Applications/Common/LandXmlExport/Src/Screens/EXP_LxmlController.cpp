/*
 * Takes an export from the key press to the closing question. F1 stores the dialog in the model,
 * checks the job and the file name, saves the settings, runs the export under a progress dialog
 * and turns its report into a message. Success and a failed style sheet end in a question whose
 * answer can close the controller, while the other results show a message and leave the dialog
 * open. Style sheet mode has neither the settings controller nor the F2 key.
 */
#include "Screens/EXP_LxmlController.hpp"

#include "CPI_File.hpp"
#include "EXP_Texts.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Screens/EXP_LxmlConfigController.hpp"
#include "Screens/EXP_LxmlDialog.hpp"
#include "UTL_Format.hpp"

namespace EXP {
namespace {

bool Confirm(int nNumber, const StringC& strQuestion)
{
    return GUI::ShowMessage(GUI::MK_Warning, nNumber, strQuestion, GUI::MB_YesNo) == GUI::MB_Yes;
}

class ProgressScreenC : public ProgressC {
public:
    ProgressScreenC() { m_oDialog.SetPercent(0); }

    void OnProgress(int nPercent) override { m_oDialog.SetPercent(nPercent); }

    void OnImageProgress(int nPercent) override
    {
        m_oDialog.SetTitle(T_COPYING_IMAGES);
        m_oDialog.EnableCancel(false);
        m_oDialog.SetPercent(nPercent);
    }

    // Asks only after Cancel was pressed. The key is enabled again before the question, so that
    // after No the export goes on with Cancel at hand.
    bool IsConversionCanceled() override
    {
        if (!m_oDialog.WasCancelled())
            return false;
        m_oDialog.EnableCancel(true);
        return Confirm(R_Cancelled, M_ASK_CANCEL);
    }

private:
    GUI::ProgressDialogC m_oDialog{T_EXPORTING};
};

} // namespace

// The dialog and the settings controller are given references into this model, so it must exist
// before either of them is made.
LxmlControllerC::LxmlControllerC(ExportModeT eMode) : m_oModel(*new LxmlModelC(eMode))
{
    // The base keeps the model until the dialog and the children are gone.
    SetModel(&m_oModel);
    MakeDialog<LxmlDialogC>(DLG_Export, m_oModel);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    if (m_oModel.IsStyleSheetMode()) {
        m_oModel.GetConfigModel().SetStyleSheetDefaults();
        return;
    }
    AddController(CID_Config, std::make_unique<LxmlConfigControllerC>(m_oModel.GetConfigModel()));
    SetKey(FK_F2, GUI::K_CONF_TOK);
}

void LxmlControllerC::OnF1Pressed()
{
    // The checks and the request read the model, so the values of the dialog must get there first.
    GetExportDialog().Store();
    if (!CanExport())
        return;
    StoreConfigData();
    ShowReport(RunExport());
}

void LxmlControllerC::OnF2Pressed()
{
    // The settings pages work on the same model. This Store also sets bVersionEditable from the
    // chosen kind of job, and the LandXML page needs it to switch its lines on or off.
    GetExportDialog().Store();
    StoreConfigData();
    SetActiveController(CID_Config);
}

// The refresh shows or hides the line for the kind of job, which depends on the settings that were
// just edited.
void LxmlControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
    else
        GetExportDialog().Refresh();
}

// In style sheet mode there is no settings controller, and nothing is saved.
void LxmlControllerC::StoreConfigData() const
{
    if (auto* poConfig = GetController<LxmlConfigControllerC>(CID_Config))
        poConfig->StoreConfigData();
}

// Stops at the first check that fails. The question about replacing a file comes last, because the
// output path depends on the job and on the file name that are checked before it.
bool LxmlControllerC::CanExport() const
{
    if (m_oModel.IsStyleSheetMode() && m_oModel.GetStyleSheetName().IsEmpty()) {
        GUI::ShowError(M_NO_STYLE_SHEET, MSG_NoStyleSheet);
        return false;
    }
    if (m_oModel.oJob.IsEmpty()) {
        GUI::ShowError(M_NO_JOB, MSG_NoJob);
        return false;
    }
    if (!QAF::CheckFileName(m_oModel.strOutputFileName, P_FILE_NAME)) {
        GetExportDialog().SetFocus(LxmlDialogC::ID_FileName);
        return false;
    }
    return QAF::MayReplaceFile(m_oModel.GetRequest().strOutputPath);
}

ReportC LxmlControllerC::RunExport() const
{
    const LxmlConfigModelC& oConfig = m_oModel.GetConfigModel();
    if (m_oModel.oJob.eDevice != CPI::MD_Local || oConfig.eExportDevice != CPI::MD_Local)
        GUI::ShowStatus(I_KEEP_DEVICE);
    // A job has no folder until something goes into it. Making one must not bring back a card that was taken out.
    if (oConfig.eDirectoryKind == QAF::EF_Job && CPI::FileExists(m_oModel.oJob.strPath))
        CPI::CreateFolder(m_oModel.GetOutputPath());
    ProgressScreenC oProgress;
    return Export(m_oModel.GetRequest(), oProgress);
}

void LxmlControllerC::ShowReport(const ReportC& oReport)
{
    constexpr int BYTES_PER_KB = 1024;
    switch (oReport.eResult) {
    case R_Done:
        // A design job without alignments, such as one that an import could not fill, gives a file without a design.
        if (m_oModel.oJob.eSubKind != ODM::DbJobC::JSK_Survey && !m_oModel.IsStyleSheetMode() &&
            oReport.nAlignments == 0)
            GUI::ShowWarning(UTL::Format(M_NO_ALIGNMENTS, m_oModel.oJob.strName), MSG_NoAlignments);
        return OfferAnotherExport(DescribeSuccess(oReport));
    case R_TransformFailed: return OfferAnotherAfterFailure(oReport.strReason);
    case R_CannotWrite: return GUI::ShowError(M_CANNOT_WRITE, oReport.eResult);
    case R_NoSpace: return GUI::ShowError(UTL::Format(M_NO_SPACE, MIN_FREE_BYTES / BYTES_PER_KB), oReport.eResult);
    case R_JobNotOpened:
    case R_DatabaseError: return GUI::ShowError(UTL::Format(M_JOB_UNREADABLE, oReport.strReason), oReport.eResult);
    case R_Cancelled: return GUI::ShowStatus(I_EXPORT_CANCELLED);
    }
}

StringC LxmlControllerC::DescribeSuccess(const ReportC& oReport) const
{
    if (m_oModel.IsStyleSheetMode())
        return {};
    if (m_oModel.oJob.eSubKind != ODM::DbJobC::JSK_Survey)
        return UTL::Format(M_DESIGN_EXPORTED, oReport.nAlignments);
    StringC strText = UTL::Format(M_EXPORTED, oReport.nPoints, oReport.nLines, oReport.nAreas, oReport.nImages);
    // With 10 points in 12 records, a second line gives the 12. With 10 points in 10 records it is
    // left out.
    if (oReport.nPointRecords != oReport.nPoints)
        strText += "\n" + UTL::Format(M_POINT_RECORDS, oReport.nPointRecords);
    return strText;
}

void LxmlControllerC::OfferAnotherExport(const StringC& strContents)
{
    if (!QAF::AskForAnotherExport(m_oModel.GetRequest().strOutputPath, strContents))
        Close(EC_KEY_QUIT);
}

void LxmlControllerC::OfferAnotherAfterFailure(const StringC& strReason)
{
    if (!Confirm(R_TransformFailed, UTL::Format(M_TRANSFORM_FAILED, strReason.Trimmed())))
        Close(EC_KEY_QUIT);
}

} // namespace EXP
