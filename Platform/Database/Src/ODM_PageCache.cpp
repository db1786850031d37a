/*
 * Enlarges a job's SQLite page cache while a LargeWriteC lives, by the index size its points need,
 * then sets JOB_CACHE_KIB again.
 */
#include "ODM_PageCache.hpp"

#include "ODM_JobFile.hpp"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <climits>

namespace ODM {

namespace {

// The minus sign matters: SQLite takes a negative cache_size as KiB, a positive one as pages.
void SetCacheSize(const DbDatabaseC& oJob, int nKib) noexcept
{
    // A cache that cannot be set is only slower.
    if (oJob.IsOpen() && !oJob.GetFile()->IsAbandoned())
        oJob.GetFile()->GetConnection().tryExec("PRAGMA cache_size = " + std::to_string(-nKib));
}

} // namespace

LargeWriteC::LargeWriteC(DbDatabaseC oJob, std::size_t ulPoints) : m_oJob(std::move(oJob))
{
    const std::size_t ulIndexKib = ulPoints * INDEX_BYTES_PER_POINT / 1024;
    // The cap keeps the cast within int.
    if (ulIndexKib > 0)
        SetCacheSize(m_oJob, JOB_CACHE_KIB + static_cast<int>(std::min<std::size_t>(ulIndexKib, INT_MAX / 2)));
}

LargeWriteC::~LargeWriteC()
{
    SetCacheSize(m_oJob, JOB_CACHE_KIB);
}

} // namespace ODM
