/*
 * Walks the jobs on one device that match a category. NextJob lists them at its first call, closes
 * the previous database and picks the next match; GetDatabase opens that job only when asked.
 */
#include "Run/EXP_JobIterator.hpp"

namespace EXP {

JobIteratorC::CategoryT JobIteratorC::GetJobCategory(int nSubKind)
{
    if (nSubKind == ODM::DbJobC::JSK_Survey)
        return JC_Survey;
    if (nSubKind == ODM::DbJobC::JSK_Terrain)
        return JC_Terrain;
    return nSubKind > ODM::DbJobC::JSK_Survey && nSubKind < ODM::DbJobC::JSK_Terrain ? JC_Design : JC_None;
}

bool JobIteratorC::NextJob()
{
    m_oDatabase.Close();
    if (!m_aoJobs)
        m_aoJobs = ODM::DbConnectionC(m_eDevice).List();
    while (m_nNext < m_aoJobs->size()) {
        m_oInfo = (*m_aoJobs)[m_nNext++];
        if (m_eCategory == JC_All || GetJobCategory(m_oInfo.eSubKind) == m_eCategory)
            return true;
    }
    m_oInfo = {};
    return false;
}

const ODM::DbDatabaseC& JobIteratorC::GetDatabase()
{
    if (!m_oDatabase && !m_oInfo.IsEmpty())
        m_oDatabase.Open(m_oInfo);
    return m_oDatabase;
}

// Starts over: the list is dropped, so the next NextJob reads the device again.
void JobIteratorC::Close()
{
    *this = JobIteratorC(m_eDevice, m_eCategory);
}

} // namespace EXP
