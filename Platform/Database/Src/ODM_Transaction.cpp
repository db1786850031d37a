/*
 * Keeps the active guards in one stack and, beside it, the job files that have joined. Begin()
 * puts a guard on the stack; Commit() or Rollback() takes it off, passing a writing guard's serial
 * to each joined file. When the last guard goes, the files end their reading.
 */
#include "ODM_Transaction.hpp"

#include "ODM_GuardStack.hpp"
#include "ODM_JobFile.hpp"
#include "UTL_EventQueue.hpp"

#include <algorithm>

namespace ODM {

namespace {

// The first guard gets 1, which leaves 0 free to mean "no writer" in GetNextWriter().
std::uint64_t s_nLastSerial = 0;

} // namespace

GuardStackC& GuardStackC::Instance()
{
    // Never destroyed: the destructors of other statics may still read a job.
    static auto* const s_poStack = new GuardStackC;
    return *s_poStack;
}

void GuardStackC::Push(DbTransactionC& oGuard)
{
    // Sorted by serial, not by time of beginning: with 1 and 3 active, a renewed 2 goes back
    // between them.
    const auto itInner = std::ranges::upper_bound(m_apoGuards, oGuard.m_nSerial, {}, &DbTransactionC::m_nSerial);
    m_apoGuards.insert(itInner, &oGuard);
    oGuard.m_bActive = true;
    if (oGuard.IsWriting())
        UTL::EventQueueC::Hold();
}

void GuardStackC::Pop(DbTransactionC& oGuard) noexcept
{
    if (oGuard.IsWriting())
        UTL::EventQueueC::Release();
    oGuard.m_bActive = false;
    std::erase(m_apoGuards, &oGuard);
    if (!m_apoGuards.empty())
        return;
    for (const auto& spFile : std::exchange(m_aspJoined, {}))
        spFile->EndReading();
}

void GuardStackC::Commit(DbTransactionC& oGuard)
{
    if (!oGuard.IsWriting())
        return Pop(oGuard);

    std::vector<std::pair<std::shared_ptr<JobFileC>, JobFileC::EventsT>> aoChanged;
    std::exception_ptr oFailure;
    try {
        for (const auto& spFile : m_aspJoined)
            if (auto oEvents = spFile->Commit(oGuard.m_nSerial); !oEvents.empty())
                aoChanged.emplace_back(spFile, std::move(oEvents));
        Pop(oGuard);
    } catch (...) {
        oFailure = std::current_exception();
        Rollback(oGuard);
    }

    // Observers are told after the guard is off the stack. If files A and B commit and C throws,
    // the events of A and B still go out before the exception does.
    for (const auto& [spFile, oEvents] : aoChanged)
        for (const auto& [eWhat, nId] : oEvents)
            spFile->GetSubject().Notify(eWhat, static_cast<int>(nId));
    if (oFailure)
        std::rethrow_exception(oFailure);
}

void GuardStackC::Rollback(DbTransactionC& oGuard) noexcept
{
    if (oGuard.IsWriting())
        for (const auto& spFile : m_aspJoined)
            spFile->Rollback(oGuard.m_nSerial);
    Pop(oGuard);
}

void GuardStackC::Join(JobFileC& oFile)
{
    // A file is listed once, so that a commit reaches it once; the shared pointer keeps it alive
    // until its reading ends.
    if (std::ranges::none_of(m_aspJoined, [&](const auto& spFile) { return spFile.get() == &oFile; }))
        m_aspJoined.push_back(oFile.shared_from_this());
}

std::uint64_t GuardStackC::GetNextWriter(std::uint64_t nOutside) const
{
    // The guards are in serial order, so the first hit is the nearest: with writers 3 and 5, 0
    // gives 3, 3 gives 5 and 5 gives 0.
    for (const DbTransactionC* poGuard : m_apoGuards)
        if (poGuard->m_nSerial > nOutside && poGuard->IsWriting())
            return poGuard->m_nSerial;
    return 0;
}

DbTransactionC::DbTransactionC() : m_nSerial(++s_nLastSerial) {}

DbTransactionC::DbTransactionC(ModeT eMode) : DbTransactionC()
{
    Begin(eMode);
}

DbTransactionC::~DbTransactionC()
{
    Rollback();
}

void DbTransactionC::Begin(ModeT eMode)
{
    // A guard that is already active keeps its mode, whatever `eMode` asks for.
    if (m_bActive)
        return;
    m_eMode = eMode;
    GuardStackC::Instance().Push(*this);
}

void DbTransactionC::Commit()
{
    if (m_bActive)
        GuardStackC::Instance().Commit(*this);
}

void DbTransactionC::Renew()
{
    // If this throws, the guard has been rolled back and does not begin again.
    Commit();
    Begin(m_eMode);
}

void DbTransactionC::Rollback()
{
    if (m_bActive)
        GuardStackC::Instance().Rollback(*this);
}

DbTransactionC* DbTransactionC::Current()
{
    return GuardStackC::Instance().GetInnermost();
}

} // namespace ODM
