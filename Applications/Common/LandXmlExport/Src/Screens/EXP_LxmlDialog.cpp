/*
 * Lets the user choose a job, a place and a file name, and keeps these lines in step. Changes run
 * down a chain: another kind of job makes a new job line, another job proposes a file name, and
 * the folder decides whether the device can be chosen. UpdateModel hands the result to the model,
 * where the controller reads it. In style sheet mode a line for the sheet is added, and the sheet
 * supplies the file extension.
 */
#include "Screens/EXP_LxmlDialog.hpp"

#include "CPI_File.hpp"
#include "EXP_Texts.hpp"
#include "QAF_FileTexts.hpp"
#include "QAF_Texts.hpp"
#include "UTL_Format.hpp"

namespace EXP {
namespace {

using SystemC = QAF::AppSystemInfoC;

constexpr int MAX_FILE_NAME_SIZE = 64;
constexpr int MAX_DESCRIPTION_SIZE = 90;

} // namespace

LxmlDialogC::LxmlDialogC(LxmlModelC& oModel)
    : DialogC(oModel.IsStyleSheetMode() ? T_EXPORT_STYLE_SHEET : T_EXPORT_LANDXML), m_oModel(oModel)
{
    if (oModel.IsStyleSheetMode())
        SetHelpId(HELP_EXPORT_CUSTOM);
}

void LxmlDialogC::CreateCtrls()
{
    m_poDirectory = &AddChoice(QAF::P_FOLDER, QAF::ListExportFolders({QAF::EF_Data, QAF::EF_Job}));
    m_poDirectory->OnChange([this] { OnDirectoryChanged(); });
    m_poDevice = &Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, P_EXPORT_TO);
    AddSpacer();

    m_poJobKind = &AddChoice(P_JOB_TYPE, {{V_MEASUREMENT_JOB, SystemC::JM_MeasJob},
                                          {V_ROAD_JOB, SystemC::JM_RoadJob},
                                          {V_RAIL_JOB, SystemC::JM_RailJob},
                                          {V_TUNNEL_JOB, SystemC::JM_TunnelJob}});
    m_poJobKind->OnChange([this] { PlaceJobLine(); });
    m_poCoordSystem = &AddOutput(IC_String, QAF::P_COORD_SYSTEM_TOK);

    if (m_oModel.IsStyleSheetMode()) {
        m_poStyleSheet = &Add<QAF::FileChooserLineC>(GUI::NO_ID, P_STYLE_SHEET, GetStyleSheetDirectory(),
                                                     QAF::FileChooserLineC::FC_Delete);
        m_poStyleSheet->SetFilter(T_STYLE_SHEETS, "*.xsl");
        m_poStyleSheet->OnChange([this] { OnStyleSheetChanged(); });
        m_poDescription = &AddText({});
    } else {
        AddSpacer();
    }
    m_poFileName = &AddLine(ID_FileName, IC_String, P_FILE_NAME).MaxChars(MAX_FILE_NAME_SIZE).FileName();
    m_poFileName->OnChange([this] { m_poFileName->SetString(m_oModel.CompleteFileName(m_poFileName->GetString())); });

    // Comes after the file name line, because it ends in ProposeFileName, which writes to that
    // line. OnStyleSheetChanged may propose a name from the job, so it needs the job line and
    // comes last.
    PlaceJobLine();
    if (m_poStyleSheet)
        OnStyleSheetChanged();
}

void LxmlDialogC::UpdateFromModel()
{
    const LxmlConfigModelC& oConfig = m_oModel.GetConfigModel();
    m_poJobKind->SetVisible(oConfig.oSettings.HasMakerBlock() && !m_oModel.IsStyleSheetMode());
    m_poDirectory->SetSelectedId(oConfig.eDirectoryKind);
    m_poDevice->SetSelectedMemDevice(oConfig.eExportDevice);
    // Must follow the two selections: for the job's own folder it replaces the stored device by
    // that of the job.
    OnDirectoryChanged();
}

void LxmlDialogC::UpdateModel()
{
    LxmlConfigModelC& oConfig = m_oModel.GetConfigModel();
    oConfig.eDirectoryKind = static_cast<QAF::ExportFolderT>(m_poDirectory->GetSelectedId());
    oConfig.eExportDevice = m_poDevice->GetSelectedMemDevice();
    // The settings page locks the version and the maker's data for road, rail and tunnel jobs. The
    // line for the kind of job is shown only with the maker's block, so a change of those two
    // settings cannot hide it while such a kind is chosen.
    oConfig.bVersionEditable = GetJobMode() == SystemC::JM_MeasJob;
    m_oModel.oJob = m_poJob->GetBox().GetDatabaseInfo();
    m_oModel.strOutputFileName = m_poFileName->GetString();
}

SystemC::JobModeT LxmlDialogC::GetJobMode() const
{
    return static_cast<SystemC::JobModeT>(m_poJobKind->GetSelectedId());
}

// A job line gets its kind when it is made, so another kind needs a new line. The old one is
// deleted first, as both use ID_Job; on the first call there is none.
void LxmlDialogC::PlaceJobLine()
{
    if (m_poJob)
        DeleteCtrl(m_poJob);
    m_poJob = OwnCtrl(std::make_unique<QAF::JobComboLineC>(GetJobMode()), ID_Job);
    m_poJob->SetLabel(QAF::P_JOB_TOK);
    m_poJob->OnChange([this] { OnJobChanged(); });
    PlaceCtrl(m_poJob, m_poCoordSystem);
    m_poCoordSystem->SetSwitchedOff(GetJobMode() != SystemC::JM_MeasJob);
    OnJobChanged();
}

void LxmlDialogC::OnJobChanged()
{
    const QAF::JobComboBoxC& oJobs = m_poJob->GetBox();
    m_poCoordSystem->SetString(oJobs.HasJob() ? oJobs.GetCoordSystemName() : StringC());
    ProposeFileName();
    OnDirectoryChanged();
}

/// The job's own folder is on the job's device.
void LxmlDialogC::OnDirectoryChanged()
{
    const bool bWithJob = m_poDirectory->GetSelectedId() == QAF::EF_Job;
    if (bWithJob)
        m_poDevice->SetSelectedMemDevice(m_poJob->GetBox().GetDevice());
    m_poDevice->ReadOnly(bWithJob);
}

void LxmlDialogC::OnStyleSheetChanged()
{
    // Must be read before SetStyleSheetName changes the answer. If the previous sheet had an
    // extension, the name in the line is kept and only completed anew; otherwise, as at the start,
    // a name is proposed from the job.
    const bool bHadExtension = !m_oModel.GetFileExtension().IsEmpty();
    m_oModel.SetStyleSheetName(m_poStyleSheet->GetString());
    const StringC& strDescription = m_oModel.GetStyleSheetDescription();
    m_poDescription->SetText(UTL::Format(P_DESCRIPTION, strDescription.Left(MAX_DESCRIPTION_SIZE)));
    m_poDescription->SetVisible(!strDescription.IsEmpty());
    if (bHadExtension)
        m_poFileName->SetString(m_oModel.CompleteFileName(m_poFileName->GetString()));
    else
        ProposeFileName();
}

// Overwrites what the line holds. A job called Site gives Site.xml, or just Site while no
// extension is known, and without a job the line becomes empty.
void LxmlDialogC::ProposeFileName()
{
    const QAF::JobComboBoxC& oJobs = m_poJob->GetBox();
    const StringC strExtension = m_oModel.GetFileExtension();
    const StringC strSuffix = strExtension.IsEmpty() ? StringC() : "." + strExtension;
    m_poFileName->SetString(oJobs.HasJob() ? CPI::MakeValidFileName(oJobs.GetJobName()) + strSuffix : StringC());
}

} // namespace EXP
