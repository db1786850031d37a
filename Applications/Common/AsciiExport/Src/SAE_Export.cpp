/*
 * Takes the export from the key press to the finished file. RunExport commits the dialog, opens
 * the job, has WritePoints write the lines and commits the file after that. The controller owns
 * the one ExportModelC: the dialog works on it by reference, and the pages for columns and filter
 * receive its oConfig and oFilter. Failures are collected by message number, so that many points
 * with the same trouble give one message.
 */
#include "SAE_Export.hpp"

#include "CPI_File.hpp"
#include "CVT_Error.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_CoordSystemController.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Points/QAF_DMFilterController.hpp"
#include "SAE_Config.hpp"
#include "SAE_PointValues.hpp"
#include "SAE_Texts.hpp"
#include "UTL_Format.hpp"

namespace SAE {
namespace {

constexpr int MSG_SomeFailed = 1920;

// Codes without a case of their own share 1694, so their points are reported together under one
// reason.
int GetMessageNumber(CVT::ErrorCodeE eCode)
{
    switch (eCode) {
    case CVT::ERR_TransformationFailed: return 5511;
    case CVT::ERR_OutsideProjection: return 5512;
    case CVT::ERR_OutsideGeoid: return 6202;
    case CVT::ERR_OutsideCorrection: return 5513;
    default: return 1694;
    }
}

} // namespace

OutcomeC WritePoints(const ODM::DbDatabaseC& oJob, const ExportModelC& oModel, CPI::FileWriterC& oFile)
{
    GUI::ProgressDialogC oProgress(T_EXPORTING, false);
    // Made before the loop because each PointValuesC keeps a reference to it.
    const CVT::ConverterC oConverter(oJob.GetCoordinateSystem());
    const ODM::SelectionC<ODM::PointRefC> oPoints = oModel.oFilter.Select(oJob);

    OutcomeC oOutcome;
    for (const ODM::PointRefC& oPoint : oPoints) {
        try {
            PointValuesC oValues(oPoint, oConverter);
            // The line is complete before the write, so a coordinate that fails to convert leaves
            // no part of a line in the file.
            const StringC strLine =
                oModel.oConfig.BuildLine([&](PointDataT eContent) { return oValues.GetColumnValue(eContent); });
            // The outcome carries no sign of this; RunExport goes by the result of oFile.Commit().
            if (!oFile.Write(strLine.Utf8() + '\n'))
                break;
            ++oOutcome.nWritten;
        } catch (const CVT::ErrorC& oError) {
            ++oOutcome.nFailed;
            oOutcome.oReasons.emplace(GetMessageNumber(oError.GetCode()), oError.what());
        }
        // Failed points count too, so the bar also gets to its end when some are left out.
        oProgress.SetFraction(oOutcome.nWritten + oOutcome.nFailed, oPoints.GetCount());
    }
    return oOutcome;
}

ExportControllerC::ExportControllerC() : m_poDialog(&MakeDialog<ExportDialogC>(DLG_Main, m_oModel))
{
    m_oModel.LoadSettings();
    m_oModel.oConfig.LoadConfig();

    SetKey(FK_F1, GUI::K_CONT_TOK, [this] { RunExport(); });
    SetKey(FK_F2, GUI::K_CONF_TOK,
           [this] { RunController(CTL_Config, std::make_unique<ConfigControllerC>(m_oModel.oConfig)); });
    SetKey(FK_F4, QAF::K_FILT_TOK, [this] {
        // An empty job ends the key press here, as OpenJob has already shown the message.
        if (const ODM::DbDatabaseC oJob = OpenJob())
            RunController(CTL_Filter, std::make_unique<QAF::DMFilterControllerC>(m_oModel.oFilter, oJob));
    });
    SetKey(FK_F6, QAF::K_COORD_SYS_TOK, [this] {
        if (const ODM::DbDatabaseC oJob = OpenJob())
            RunController(CTL_CoordSystem, std::make_unique<QAF::CoordSystemControllerC>(oJob));
    });
}

void ExportControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The column page stores its own settings in OnLeave, so only the filter is left to do here.
    // StoreSettings writes the device and the folder along with it.
    if (nId == CTL_Filter && nExitCode == EC_KEY_CONT)
        m_oModel.StoreSettings();
    RemoveController(nId);
    // The example line and the name of the coordinate system may have changed on the page that
    // closed.
    m_poDialog->Refresh();
}

ODM::DbDatabaseC ExportControllerC::OpenJob()
{
    // The job is taken from the model below, so what the dialog shows has to be stored there
    // first.
    m_poDialog->Store();
    ODM::DbDatabaseC oJob;
    if (m_oModel.oJob.IsEmpty())
        GUI::ShowError(M_NO_JOB);
    else
        QAF::ReadFromJob([&] { oJob.Open(m_oModel.oJob); });
    return oJob;
}

void ExportControllerC::RunExport()
{
    const ODM::DbDatabaseC oJob = Commit() ? OpenJob() : ODM::DbDatabaseC();
    if (!oJob)
        return;
    const StringC strPath = m_oModel.GetOutputPath();
    if (!QAF::MayReplaceFile(strPath)) {
        m_poDialog->FocusFileName();
        return;
    }
    m_oModel.StoreSettings();

    // Has to happen before the writer gets the path, as GetOutputPath does not see to it that the
    // folder exists.
    if (m_oModel.eDirectory == QAF::EF_Job)
        CPI::CreateFolder(CPI::GetFolder(strPath));
    CPI::FileWriterC oFile(strPath);
    OutcomeC oOutcome;
    if (!QAF::ReadFromJob([&] { oOutcome = WritePoints(oJob, m_oModel, oFile); }))
        return;
    if (!oFile.Commit()) {
        GUI::ShowError(UTL::Format(M_NOT_WRITTEN, m_oModel.strFileName, oFile.GetErrorText()));
        return;
    }

    // The map gives the reasons in the order of their numbers, before the totals: if three points
    // fail outside the geoid and one outside the projection, 5512 comes first, then 6202, then the
    // warning that four were left out.
    for (const auto& [nNumber, strReason] : oOutcome.oReasons)
        GUI::ShowError(strReason, nNumber);
    // After failures the dialog stays open and no further export is offered; without any, it
    // closes unless the user wants another.
    if (oOutcome.nFailed > 0)
        GUI::ShowWarning(UTL::Format(M_SOME_FAILED, oOutcome.nWritten, oOutcome.nFailed), MSG_SomeFailed);
    else if (!QAF::AskForAnotherExport(strPath, UTL::Format(M_POINTS_EXPORTED, oOutcome.nWritten)))
        Close(EC_KEY_CONT);
}

} // namespace SAE
