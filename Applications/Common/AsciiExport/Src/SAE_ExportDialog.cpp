/*
 * Presents the folder, device, job and file name of an export, with the coordinate system and an
 * example line for information. Folder and device start from the model, UpdateFromModel fills what
 * depends on the job and the layout, and UpdateModel carries the choices back. A change of device
 * or job proposes a new file name over whatever was typed; a change of folder only refreshes.
 */
#include "SAE_ExportDialog.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "QAF_FileTexts.hpp"
#include "SAE_Texts.hpp"

namespace SAE {
namespace {

constexpr int MAX_FILE_NAME_SIZE = 20;
constexpr std::string_view EXTENSION = ".txt";

} // namespace

ExportDialogC::ExportDialogC(ExportModelC& oModel) : DialogC(T_EXPORT_ASCII), m_oModel(oModel) {}

void ExportDialogC::CreateCtrls()
{
    m_poDirectory = &AddChoice(QAF::P_FOLDER, QAF::ListExportFolders({QAF::EF_Data, QAF::EF_Root, QAF::EF_Job}));
    m_poExportToCtrl = &Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, P_EXPORT_TO);
    AddSpacer();
    auto& oJobLine = Add<QAF::JobComboLineC>(GUI::NO_ID, QAF::AppSystemInfoC::JM_MeasJob);
    oJobLine.SetLabel(QAF::P_JOB_TOK);
    m_poJob = &oJobLine.GetBox();
    m_poCoordSysCtrl = &AddOutput(IC_String, QAF::P_COORD_SYSTEM_TOK);
    AddSpacer();
    m_poExampleCtrl = &AddOutput(IC_String, P_EXAMPLE);
    AddSpacer();
    m_poFileName = &AddLine(IC_String, P_FILE_NAME).MaxChars(MAX_FILE_NAME_SIZE);

    // Folder and device are selected before their OnChange handlers are attached, so the handlers
    // do not run for the initial values.
    m_poDirectory->SetSelectedId(m_oModel.eDirectory);
    m_poExportToCtrl->SetSelectedMemDevice(m_oModel.eDevice);
    m_poDirectory->OnChange([this] { Refresh(); });
    m_poExportToCtrl->OnChange([this] { ProposeFileName(); });
    oJobLine.OnChange([this] {
        ProposeFileName();
        Refresh();
    });
    ProposeFileName();
}

void ExportDialogC::ProposeFileName()
{
    // The limit includes the extension: 20 less the four characters of ".txt" leaves 16 for the
    // job name.
    const StringC strStem = m_poJob->GetJobName().Left(MAX_FILE_NAME_SIZE - static_cast<int>(EXTENSION.size()));
    m_poFileName->SetString(CPI::MakeValidFileName(strStem + StringC(EXTENSION)));
}

void ExportDialogC::UpdateFromModel()
{
    m_poCoordSysCtrl->SetString(m_poJob->GetCoordSystemName());
    m_poExampleCtrl->SetString(m_oModel.oConfig.BuildExample());

    // A file beside the job lies on the job's device, so that device is shown and cannot be
    // changed. Choosing another folder afterwards unlocks the line but does not bring the earlier
    // device back.
    const bool bBesideJob = m_poDirectory->GetSelectedId() == QAF::EF_Job;
    m_poExportToCtrl->ReadOnly(bBesideJob);
    if (bBesideJob)
        m_poExportToCtrl->SetSelectedMemDevice(m_poJob->GetDevice());
}

GUI::CheckResultC ExportDialogC::CheckCtrls()
{
    if (!m_poJob->HasJob()) {
        GUI::ShowError(M_NO_JOB);
        return {CHECK_Missing};
    }
    if (!QAF::CheckFileName(m_poFileName->GetString(), P_FILE_NAME))
        return {CHECK_Refused, m_poFileName};
    return {};
}

void ExportDialogC::UpdateModel()
{
    // GetOutputPath builds the path from these four values, so they have to be in the model before
    // it is called.
    m_oModel.eDirectory = static_cast<QAF::ExportFolderT>(m_poDirectory->GetSelectedId());
    m_oModel.eDevice = m_poExportToCtrl->GetSelectedMemDevice();
    m_oModel.oJob = m_poJob->GetDatabaseInfo();
    m_oModel.strFileName = m_poFileName->GetString();
}

} // namespace SAE
