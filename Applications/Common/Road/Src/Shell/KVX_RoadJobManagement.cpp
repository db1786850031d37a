/*
 * Extends the general job management screen for road jobs with editing, a data view and deletion.
 * The job selected in the list and the system's current job can differ; MakeSelectedJobCurrent
 * brings them into line, and UpdateTitleAndKeys shows the result. Configurations that use a job
 * are looked up when it is renamed or deleted, so that they follow the change. The job that was
 * current on entry is kept so that leaving with escape can bring it back.
 */
#include "Shell/KVX_RoadJobManagement.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Ids.hpp"
#include "KVX_ShellTexts.hpp"
#include "QAF_Texts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {
namespace {

constexpr int CTL_ID_EDIT_ROAD_JOB = 2027;

int GetDialogOfDevice(CPI::DeviceT eDevice)
{
    switch (eDevice) {
    case CPI::MD_Card: return DLG_JobMgmtPcCard;
    case CPI::MD_SD: return DLG_JobMgmtSDCard;
    case CPI::MD_USB: return DLG_JobMgmtUSB;
    default: return DLG_JobMgmtLocalMem;
    }
}

// Searches all configurations, not just the active one, because several may use the same job. The
// pointers are borrowed from the configurations and are meant for immediate use.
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

RoadJobManagementControllerC::RoadJobManagementControllerC(JobConfigI& oJobConfig,
                                                           const QAF::DatabaseListIteratorC& oStart)
    : JobManagementControllerC(oStart.GetSubKind(), oStart.GetDatabaseInfo(), oStart.HasNoneEntry()),
      m_oJobConfig(oJobConfig), m_oCurrentAtEntry(QAF::AppSystemInfoC::Instance()->GetJobInfo(GetJobMode()))
{
    RemoveKey(FK_F2);
    SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditRoadJob(); });
    SetKey(FK_F5, K_KVX_JOB_DATA_TOK, [this] {
        VERIFY(RunController(CTL_ID_EDIT_VIEW_DATA, std::make_unique<ViewEditDataControllerC>(GetDatabaseInfo())));
    });
    ShowDevice(QAF::AppSystemInfoC::GetAvailableDevice(oStart.GetDevice()));
}

void RoadJobManagementControllerC::OnF1Pressed()
{
    if (GetJobs().IsEmpty())
        GUI::ShowInformation(M_KVX_NO_ROAD_JOB_ON_DEVICE);
    else
        JobManagementControllerC::OnF1Pressed();
}

QAF::AppSystemInfoC::JobModeT RoadJobManagementControllerC::GetJobMode() const
{
    return QAF::AppSystemInfoC::GetJobMode(m_oJobConfig.GetJobSubKind());
}

// The base class goes first, so that the title and key states set here prevail.
void RoadJobManagementControllerC::UpdateTitleAndKeys()
{
    JobManagementControllerC::UpdateTitleAndKeys();
    const CPI::DeviceT eDevice = GetJobs().GetDevice();
    const PanelInfoC& oPanels = *ConfigContainerC::Instance()->GetActiveJobMgmtConfig()->GetPanelInfo();
    SetTitle(
        UTL::Format("%s (%s)", oPanels.GetTitle(GetDialogOfDevice(eDevice)), CPI::SensorC::GetDeviceName(eDevice)));
    // F4 is offered only while the selected job is not the current one; after
    // MakeSelectedJobCurrent both are the same and the key disappears.
    ShowKey(FK_F4, !GetDatabaseInfo().IsSameJob(QAF::AppSystemInfoC::Instance()->GetJobInfo(GetJobMode())));
    EnableKey(FK_F5, GetJobs().HasJob());
}

void RoadJobManagementControllerC::MakeSelectedJobCurrent()
{
    SetDatabase(GetDatabaseInfo(), GetJobMode());
    UpdateTitleAndKeys();
}

// The job becomes current before it is edited, and stays so even if the edit is cancelled.
void RoadJobManagementControllerC::OnEditRoadJob()
{
    MakeSelectedJobCurrent();
    VERIFY(RunController(CTL_ID_EDIT_ROAD_JOB, std::make_unique<QAF::JobEditControllerC>(GetDatabaseInfo())));
}

void RoadJobManagementControllerC::OnRoadJobEdited(const ODM::DbDatabaseInfoC& oInfo)
{
    // The configurations that work with the job know it by name.
    for (JobConfigI* poUser : FindUsersOf(oInfo))
        poUser->SetJobName(oInfo.strName);
}

void RoadJobManagementControllerC::DeleteJob()
{
    if (!AskToDelete(GetDatabaseInfo()))
        return;
    // Users have to be found and closed before the deletion: afterwards the list no longer stands
    // on this job, and a configuration would still hold it open.
    for (JobConfigI* poUser : FindUsersOf(GetDatabaseInfo()))
        poUser->Close();
    GetJobs().DeleteCurrent();
    // Makes the job on which the list stands after the deletion the current one.
    MakeSelectedJobCurrent();
}

void RoadJobManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The edited job info belongs to the controller, so it is read before RemoveController. Only a
    // confirmed edit passes on the new name.
    if (nId == CTL_ID_EDIT_ROAD_JOB && nExitCode == EC_KEY_CONT)
        OnRoadJobEdited(GetController<QAF::JobEditControllerC>(nId)->GetDatabaseInfo());
    RemoveController(nId);
    GetJobs().Refresh();
    JobManagementControllerC::OnControllerClosed(nId, nExitCode);
}

void RoadJobManagementControllerC::OnLeave(int nExitCode)
{
    const QAF::AppSystemInfoC::JobModeT eMode = GetJobMode();
    QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance();
    // Only escape undoes the choice; with other exit codes, or if the current job is unchanged,
    // nothing is restored.
    if (nExitCode != EC_KEY_ESC || oSystem.GetJobInfo(eMode).IsSameJob(m_oCurrentAtEntry))
        return;
    // A job deleted here cannot come back; then the one chosen last stays.
    if (m_oCurrentAtEntry.IsEmpty())
        oSystem.ReleaseJob(eMode);
    else
        oSystem.SetDatabase(m_oCurrentAtEntry, eMode);
}

} // namespace KVX
