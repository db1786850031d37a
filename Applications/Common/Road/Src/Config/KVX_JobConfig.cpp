/*
 * Opens the job of a configuration, either the one passed with a start request or the one known by
 * name, and keeps its info and database together.
 */
#include "Config/KVX_JobConfig.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace KVX {
namespace {

constexpr int MSG_JOB_UNREADABLE = 9977;

} // namespace

JobConfigI::JobConfigI() : m_eDevice(QAF::AppSystemInfoC::GetDefaultDevice()) {}

JobConfigI::~JobConfigI() = default;

bool JobConfigI::Open()
{
    Close();
    const QAF::StartRequestC& oRequest = QAF::StartRequestC::Current();
    if (oRequest.cCode != 0) {
        m_oJob = oRequest.oAlignmentJob;
        return !m_oJob || QAF::ReadFromJob([&] { m_oInfo = m_oJob.GetInfo(); }, MSG_JOB_UNREADABLE);
    }
    // No name means that no job was chosen, which is no error; a name that FindJob does not find
    // is one.
    if (m_oInfo.strName.IsEmpty())
        return true;

    const ODM::DbDatabaseInfoC oFound = QAF::FindJob(m_eDevice, GetJobSubKind(), m_oInfo.strName);
    if (oFound.IsEmpty())
        return false;
    m_oInfo = oFound;
    return QAF::ReadFromJob([&] { m_oJob.Open(m_oInfo); }, MSG_JOB_UNREADABLE);
}

} // namespace KVX
