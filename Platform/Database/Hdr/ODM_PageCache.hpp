#pragma once

#include "ODM_Database.hpp"

namespace ODM {

/// What the page cache of a job holds at most, in KiB: the rows and indexes of 100,000 points.
inline constexpr int JOB_CACHE_KIB = 24000;
/// The same while a whole file is written into the job, such as an import: the point index of 3,000,000 points, which
/// the writes reach at random.
inline constexpr int LARGE_WRITE_CACHE_KIB = 200000;

/// While it lives, the job's page cache may hold `LARGE_WRITE_CACHE_KIB`; then it shrinks back. Nothing else changes.
class LargeWriteC {
public:
    explicit LargeWriteC(DbDatabaseC oJob);
    LargeWriteC(const LargeWriteC&) = delete;
    LargeWriteC& operator=(const LargeWriteC&) = delete;
    ~LargeWriteC();

private:
    DbDatabaseC m_oJob;
};

} // namespace ODM
