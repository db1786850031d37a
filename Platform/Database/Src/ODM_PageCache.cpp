#include "ODM_PageCache.hpp"

#include "ODM_JobFile.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

namespace ODM {

namespace {

void SetCacheSize(const DbDatabaseC& oJob, int nKib) noexcept
{
    // A cache that cannot be set is only slower.
    if (oJob.IsOpen() && !oJob.GetFile()->IsAbandoned())
        oJob.GetFile()->GetConnection().tryExec("PRAGMA cache_size = " + std::to_string(-nKib));
}

} // namespace

LargeWriteC::LargeWriteC(DbDatabaseC oJob) : m_oJob(std::move(oJob))
{
    SetCacheSize(m_oJob, LARGE_WRITE_CACHE_KIB);
}

LargeWriteC::~LargeWriteC()
{
    SetCacheSize(m_oJob, JOB_CACHE_KIB);
}

} // namespace ODM
