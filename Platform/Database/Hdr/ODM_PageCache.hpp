#pragma once

#include "ODM_Database.hpp"

namespace ODM {

/// What the page cache of a job holds at most, in KiB: the rows and indexes of 100,000 points.
inline constexpr int JOB_CACHE_KIB = 24000;
/// What the point index takes of each point, in bytes, with room to spare: its entry in a node, and the node's
/// entries in the index's own tables.
inline constexpr std::size_t INDEX_BYTES_PER_POINT = 64;

/// For a write of a whole file into the job, such as an import of so many points: while it lives, the job's page
/// cache may hold their point index too, which the writes reach at random; then it shrinks back. Nothing else changes.
class LargeWriteC {
public:
    LargeWriteC(DbDatabaseC oJob, std::size_t ulPoints);
    LargeWriteC(const LargeWriteC&) = delete;
    LargeWriteC& operator=(const LargeWriteC&) = delete;
    ~LargeWriteC();

private:
    DbDatabaseC m_oJob;
};

} // namespace ODM
