/*
 * Hands out the job databases that road work reads from, each optional one only while its use flag
 * is set. A job that is not in use comes back as an empty database, which callers test before
 * reading.
 */
#include "Data/KVX_JobSelectionInfo.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

using SystemT = QAF::AppSystemInfoC;

JobSelectionInfoC g_oInstance;

} // namespace

JobSelectionInfoC* JobSelectionInfoC::Instance()
{
    return &g_oInstance;
}

// Resets the one static object in place, so pointers obtained from Instance stay valid but see
// default values.
void JobSelectionInfoC::DestroyInstance()
{
    g_oInstance = {};
}

ODM::DbDatabaseC JobSelectionInfoC::GetMeasJobDatabase()
{
    return QAF::GetMeasJob();
}

ODM::DbDatabaseC JobSelectionInfoC::GetDataJobDataBase() const
{
    return m_bUseDataJob ? QAF::GetDataJob() : ODM::DbDatabaseC();
}

ODM::DbDatabaseC JobSelectionInfoC::GetDTMJobDatabase() const
{
    return m_bUseDTMJob ? SystemT::Instance()->GetJobDatabase(SystemT::JM_DtmJob) : ODM::DbDatabaseC();
}

// Empty as well when no configuration is active or its data flag is set.
ODM::DbDatabaseC JobSelectionInfoC::GetAlignJobDatabase() const
{
    ConfigI* poConfig = ConfigContainerC::Instance()->GetActiveConfig();
    const JobConfigI* poJobConfig = poConfig ? poConfig->GetJobConfig() : nullptr;
    if (!m_bUseAlignJob || !poJobConfig || poJobConfig->GetDataFlag())
        return {};
    return poJobConfig->GetJobDatabase();
}

ODM::DbDatabaseInfoC JobSelectionInfoC::GetDataJobInfo() const
{
    VERIFY(m_bUseDataJob);
    return SystemT::Instance()->GetJobInfo(SystemT::JM_DataJob);
}

ODM::DbDatabaseInfoC JobSelectionInfoC::GetDTMJobInfo() const
{
    VERIFY(m_bUseDTMJob);
    return SystemT::Instance()->GetJobInfo(SystemT::JM_DtmJob);
}

} // namespace KVX
