/*
 * Lets the user manage road jobs and edit a job's name, description and creator. The management
 * controller extends the general job list with keys for editing and for viewing job data, and the
 * edit controller works on its own copy of the job information until it is stored. Several
 * configurations may use the same job, so a rename or a deletion is also passed to those that
 * FindUsersOf returns. Choosing, editing and deleting go through MakeSelectedJobCurrent, which
 * keeps the current job of the mode in step with the list.
 */
#include "Shell/KVX_RoadJobManagement.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_Ids.hpp"
#include "KVX_ShellTexts.hpp"
#include "QAF_Texts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {
namespace {

constexpr int CTL_ID_EDIT_ROAD_JOB = 2027;
constexpr int ID_NAME = 1;
constexpr int LINE_LENGTH = ODM::DbJobC::MAX_NAME_SIZE;

int GetDialogOfDevice(CPI::DeviceT eDevice)
{
    // A device without a case of its own gets the dialog of the local memory.
    switch (eDevice) {
    case CPI::MD_Card: return DLG_JobMgmtPcCard;
    case CPI::MD_SD: return DLG_JobMgmtSDCard;
    case CPI::MD_USB: return DLG_JobMgmtUSB;
    default: return DLG_JobMgmtLocalMem;
    }
}

// Configurations without a job part return null and are skipped. The pointers still belong to the
// configurations, so use the list at once and don't keep it.
std::vector<JobConfigI*> FindUsersOf(const ODM::DbDatabaseInfoC& oInfo)
{
    std::vector<JobConfigI*> apoUsers;
    const ConfigContainerC& oConfigs = *ConfigContainerC::Instance();
    for (std::size_t i = 0; i < oConfigs.GetConfigCount(); ++i)
        if (JobConfigI* poUser = oConfigs.GetConfigByIndex(i)->GetJobConfig())
            if (poUser->GetJobInfo().IsSameJob(oInfo))
                apoUsers.push_back(poUser);
    return apoUsers;
}

} // namespace

// The lines are bound to the copy m_oInfo and to the split description, so leaving without storing
// changes nothing in the job. The device is shown as output and cannot be edited.
RoadJobEditControllerC::RoadJobEditControllerC(const ODM::DbDatabaseInfoC& oInfo)
    : m_oInfo(oInfo), m_astrDescription(SplitJobDescription(oInfo.strDescription))
{
    GUI::DialogC& oDialog = MakeDialog(DLG_RoadJobEdit, GetPanelInfoTitle(DLG_RoadJobEdit) + " " + oInfo.strName);
    oDialog.AddLine(ID_NAME, IC_String, P_KVX_PROJECT_NAME_TOK).MaxChars(LINE_LENGTH).FileName().Bind(m_oInfo.strName);
    oDialog.AddSpacer();
    oDialog.AddLine(IC_String, P_KVX_PROJECT_DESCRIPTION_TOK).MaxChars(LINE_LENGTH).Bind(m_astrDescription.first);
    oDialog.AddLine(IC_String, P_KVX_PROJECT_DESCRIPTION_2).MaxChars(LINE_LENGTH).Bind(m_astrDescription.second);
    oDialog.AddSpacer();
    oDialog.AddLine(IC_String, P_KVX_PROJECT_CREATOR_TOK).MaxChars(LINE_LENGTH).Bind(m_oInfo.strCreator);
    oDialog.AddOutput(IC_String, P_KVX_PROJECT_DEVICE_TOK).SetString(CPI::SensorC::GetDeviceName(oInfo.eDevice));
    SetKey(FK_F1, QAF::K_STORE_TOK);
}

void RoadJobEditControllerC::OnF1Pressed()
{
    // The order matters: Commit brings the input into the bound fields, CheckName tests them, and
    // only then is the job written. If a step fails, the dialog stays open.
    if (Commit() && CheckName() && StoreJobProperties())
        Close(EC_KEY_CONT);
}

// Finding a job of that name is no conflict if it is this job itself, as when just the description
// was changed. Trimming comes first, so a name of blanks counts as empty.
bool RoadJobEditControllerC::CheckName()
{
    m_oInfo.strName = m_oInfo.strName.Trimmed();
    const ODM::DbDatabaseInfoC oNamesake = QAF::FindJob(m_oInfo.eDevice, m_oInfo.eSubKind, m_oInfo.strName);
    if (!m_oInfo.strName.IsEmpty() && (oNamesake.IsEmpty() || oNamesake.IsSameJob(m_oInfo)))
        return true;

    m_oInfo.strName.IsEmpty() ? GUI::ShowNameEmpty(P_KVX_PROJECT_NAME_TOK) : GUI::ShowNameExists(m_oInfo.strName);
    GetActiveDialog()->SetFocus(ID_NAME);
    return false;
}

bool RoadJobEditControllerC::StoreJobProperties()
{
    const GUI::BusyGuardC oBusy;
    // Both lines are joined into the one stored description. If the result is too long, its end is
    // cut, which shortens the second line first. The input lines stay untouched, so a second try
    // starts from the full text.
    const StringC strDescription = m_astrDescription.first + "\n" + m_astrDescription.second;
    m_oInfo.strDescription = strDescription.Left(ODM::DbJobC::MAX_DESCRIPTION_SIZE);
    ODM::DbDatabaseC oJob;
    if (!QAF::ReadFromJob([&] { oJob.Open(m_oInfo); }) || !QAF::WriteToJob([&] { oJob.SetJob(m_oInfo); }))
        return false;

    // Runs after the job was written, so a failed write leaves the users with the old name. By now
    // m_oInfo carries the new one.
    for (JobConfigI* poUser : FindUsersOf(m_oInfo))
        poUser->SetJobName(m_oInfo.strName);
    return true;
}

// Keeps a reference to the job configuration, which must outlive this controller. The start
// iterator supplies the sub kind, the selected job and whether there is a row for none.
RoadJobManagementControllerC::RoadJobManagementControllerC(JobConfigI& oJobConfig,
                                                           const QAF::DatabaseListIteratorC& oStart)
    : JobManagementControllerC(oStart.GetSubKind(), oStart.GetDatabaseInfo(), oStart.HasNoneEntry()),
      m_oJobConfig(oJobConfig)
{
    RemoveKey(FK_F2);
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditRoadJob(); });
    SetKey(FK_F5, K_KVX_JOB_DATA_TOK, [this] {
        VERIFY(RunController(CTL_ID_EDIT_VIEW_DATA, std::make_unique<ViewEditDataControllerC>(GetDatabaseInfo())));
    });
    // The wanted device may be absent, so an available one is asked for first.
    ShowDevice(QAF::AppSystemInfoC::GetAvailableDevice(oStart.GetDevice()));
}

QAF::AppSystemInfoC::JobModeT RoadJobManagementControllerC::GetJobMode() const
{
    return QAF::AppSystemInfoC::GetJobMode(m_oJobConfig.GetJobSubKind());
}

void RoadJobManagementControllerC::UpdateTitleAndKeys()
{
    // The base class goes first so that the title and key states set below have the last word.
    JobManagementControllerC::UpdateTitleAndKeys();
    const CPI::DeviceT eDevice = GetJobs().GetDevice();
    const PanelInfoC& oPanels = *ConfigContainerC::Instance()->GetActiveJobMgmtConfig()->GetPanelInfo();
    SetTitle(
        UTL::Format("%s (%s)", oPanels.GetTitle(GetDialogOfDevice(eDevice)), CPI::SensorC::GetDeviceName(eDevice)));
    // F4 is hidden while the selected job is already the current one of this mode.
    ShowKey(FK_F4, !GetDatabaseInfo().IsSameJob(QAF::AppSystemInfoC::Instance()->GetJobInfo(GetJobMode())));
    EnableKey(FK_F5, GetJobs().HasJob());
}

void RoadJobManagementControllerC::MakeSelectedJobCurrent()
{
    SetDatabase(GetDatabaseInfo(), GetJobMode());
    UpdateTitleAndKeys();
}

void RoadJobManagementControllerC::OnEditRoadJob()
{
    // The job becomes current before the editor opens and remains so if the editing is cancelled.
    MakeSelectedJobCurrent();
    VERIFY(RunController(CTL_ID_EDIT_ROAD_JOB, std::make_unique<RoadJobEditControllerC>(GetDatabaseInfo())));
}

void RoadJobManagementControllerC::DeleteJob()
{
    if (!GUI::AskDelete(GetDatabaseInfo().strName))
        return;
    // The users must let go of the job before it is deleted. Afterwards the job on which the list
    // then stands becomes current.
    for (JobConfigI* poUser : FindUsersOf(GetDatabaseInfo()))
        poUser->Close();
    GetJobs().DeleteCurrent();
    MakeSelectedJobCurrent();
}

void RoadJobManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    RemoveController(nId);
    // The editor may have renamed the job, so the list is read anew before the base class reacts.
    GetJobs().Refresh();
    JobManagementControllerC::OnControllerClosed(nId, nExitCode);
}

} // namespace KVX
