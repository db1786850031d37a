#pragma once

#include "ODM_Error.hpp"

#include <cstdint>

namespace ODM {

/// Makes a series of writes all-or-nothing. It names no job: each job joins at first touch.
///
/// The outermost writing guard is the real transaction and inner ones are savepoints. A guard that ends uncommitted
/// undoes what was written under it. A reading guard only makes reads consistent and cheap; it undoes nothing. A write
/// outside any writing guard commits by itself. Timers are held while a writing guard is active.
class DbTransactionC {
public:
    enum ModeT { TM_Read, TM_Write };

    /// An inactive guard.
    DbTransactionC();
    /// A guard that has begun.
    explicit DbTransactionC(ModeT eMode);
    DbTransactionC(const DbTransactionC&) = delete;
    DbTransactionC& operator=(const DbTransactionC&) = delete;
    ~DbTransactionC();

    /// Does nothing while the guard is active.
    void Begin(ModeT eMode);
    /// (1, 0) writes, (0, 1) reads.
    void Begin(bool bWrite, bool bReadOnly) { Begin(bReadOnly && !bWrite ? TM_Read : TM_Write); }
    /// Ends the guard and keeps its writes. If it throws, they are undone in the job that failed and in those after it.
    void Commit();
    /// Commits and begins again in the same mode.
    void Renew();
    /// Ends the guard and undoes its writes.
    void Rollback();

    bool IsWriting() const { return m_bActive && m_eMode == TM_Write; }

    /// The innermost active guard; null between operations.
    static DbTransactionC* Current();

private:
    friend class GuardStackC;

    std::uint64_t m_nSerial; ///< nesting follows the order of construction, however often a guard begins again
    ModeT m_eMode = TM_Read;
    bool m_bActive = false;
};

/// Fault injection: lets `nSkip` writing statements pass, in any job, then fails the next `nCount` as a full disk does.
void FailWrites(int nCount = 1, int nSkip = 0);
/// The same for queries, which fail as in a damaged job.
void FailReads(int nCount = 1, int nSkip = 0);

/// The number of SQL statements run so far in all jobs, for proving that something does not touch a job.
std::uint64_t GetStatementCount();

} // namespace ODM
