/*
 * Offers the jobs of one configuration in a combo box and carries the choice over into that
 * configuration. The list comes from CreateIterator, OpenList starts the job management for it,
 * and ApplySelection finally writes the chosen job to the configuration and opens it. Until then a
 * selection lives only in the list.
 */
#include "Shell/KVX_JobComboLine.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Shell/KVX_RoadJobManagement.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int CTRL_JobMgmt = 0;

} // namespace

JobConfigI* JobComboBoxC::GetJobConfig() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetConfig(m_nConfigId);
    return poConfig ? poConfig->GetJobConfig() : nullptr;
}

void JobComboBoxC::SetNoneEntry(bool bWithNone)
{
    if (GetJobs())
        GetJobs()->SetNoneEntry(bWithNone);
}

GUI::ListIteratorPtrC JobComboBoxC::CreateIterator()
{
    JobConfigI* poJobConfig = GetJobConfig();
    if (!poJobConfig)
        return {};
    // If the job's storage device is gone, the list moves to an available one. The job name is
    // cleared as well, since it referred to a job on the missing device.
    if (!CPI::Sensor()->IsPresent(poJobConfig->GetDevice())) {
        poJobConfig->SetDevice(QAF::AppSystemInfoC::GetAvailableDevice(poJobConfig->GetDevice()));
        poJobConfig->SetJobName({});
    }
    return new QAF::DatabaseListIteratorC(poJobConfig->GetDevice(), poJobConfig->GetJobSubKind());
}

void JobComboBoxC::SelectInitialEntry(GUI::ListIteratorC& oIterator)
{
    oIterator.Search(GetJobConfig()->GetJobInfo().strName);
}

void JobComboBoxC::OpenList()
{
    if (VERIFY(GetJobs()) && ConfigContainerC::Instance()->SetActiveJobMgmtConfig(m_nConfigId))
        VERIFY(
            RunController(CTRL_JobMgmt, std::make_unique<RoadJobManagementControllerC>(*GetJobConfig(), *GetJobs())));
}

// After a cancel the list is still refreshed, because jobs may have changed in the job management.
void JobComboBoxC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_CONT)
        GetJobs()->SelectJob(GetController<RoadJobManagementControllerC>(nId)->GetDatabaseInfo());
    else
        GetJobs()->Refresh();
}

bool JobComboBoxC::ApplySelection()
{
    const QAF::DatabaseListIteratorC* poJobs = GetJobs();
    if (!poJobs)
        return true;

    JobConfigI& oJobConfig = *GetJobConfig();
    // Must come before the setters, so that IsModified afterwards tells about this selection
    // alone. CheckRoadJob relies on that.
    oJobConfig.ResetModified();
    oJobConfig.SetDevice(poJobs->GetDevice());
    oJobConfig.SetDataFlag(poJobs->IsNoneSelected());
    oJobConfig.SetJobName(poJobs->GetDatabaseInfo().strName);
    if (!oJobConfig.Open())
        return false;
    // Without a database there is nothing to hand to the platform, and the selection still
    // succeeds.
    if (oJobConfig.GetJobDatabase())
        QAF::JobManagementControllerC::SetDatabase(oJobConfig.GetJobInfo(),
                                                   QAF::AppSystemInfoC::GetJobMode(oJobConfig.GetJobSubKind()));
    return true;
}

JobComboLineC::JobComboLineC(int nConfigId, const StringC& strLabel)
    : ComboLineCtrlC(IC_ComboBoxDyn, strLabel), m_poBox(SetInputCtrl(std::make_unique<JobComboBoxC>(nConfigId)))
{
}

} // namespace KVX
