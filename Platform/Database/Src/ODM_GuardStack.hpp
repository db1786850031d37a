#pragma once

#include "ODM_Transaction.hpp"

#include <memory>
#include <vector>

namespace ODM {

class JobFileC;

/// The active guards, outermost first, and the jobs that they have touched.
class GuardStackC {
public:
    static GuardStackC& Instance();

    void Push(DbTransactionC& oGuard);
    void Commit(DbTransactionC& oGuard);
    void Rollback(DbTransactionC& oGuard) noexcept;
    void Join(JobFileC& oFile);

    DbTransactionC* GetInnermost() const { return m_apoGuards.empty() ? nullptr : m_apoGuards.back(); }
    /// The serial number of the outermost writing guard inside the one given; 0 if there is none.
    std::uint64_t GetNextWriter(std::uint64_t nOutside) const;

private:
    void Pop(DbTransactionC& oGuard) noexcept;

    std::vector<DbTransactionC*> m_apoGuards;
    std::vector<std::shared_ptr<JobFileC>> m_aspJoined;
};

} // namespace ODM
