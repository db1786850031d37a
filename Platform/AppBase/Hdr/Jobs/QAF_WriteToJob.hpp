#pragma once

#include "ODM_Transaction.hpp"

#include <functional>
#include <type_traits>

namespace QAF {

/// The numbers under which database errors are shown.
enum DbMessageT { MSG_Silent = 0, MSG_WriteFailed = 7777, MSG_DatabaseError = 9997 };

/// Traces the error and, unless the number is `MSG_Silent`, shows it to the surveyor.
void ShowDbError(const ODM::DbErrorC& oError, int nMessage = MSG_DatabaseError);

/// Runs the work under a guard of that mode and commits if it answers true. See `WriteToJob`.
bool RunInTransaction(ODM::DbTransactionC::ModeT eMode, const std::function<bool()>& fnWork, int nMessage);

template <class WorkT>
bool RunInTransactionAs(ODM::DbTransactionC::ModeT eMode, WorkT& fnWork, int nMessage)
{
    return RunInTransaction(
        eMode,
        [&fnWork]() -> bool {
            if constexpr (std::is_void_v<std::invoke_result_t<WorkT&>>) {
                fnWork();
                return true;
            } else
                return fnWork();
        },
        nMessage);
}

/// Makes the writes of `fnWork` all or nothing, and tells whether they were kept. Work that returns a bool undoes its
/// writes by answering false. A database error undoes them too, and is traced and shown once the guard has ended.
///
/// Calls nest. An inner failure is shown by the outermost call, which then fails as a whole: a point is never kept
/// without its results. A silent inner call only undoes its own writes.
template <class WorkT>
bool WriteToJob(WorkT&& fnWork, int nMessage = MSG_WriteFailed)
{
    return RunInTransactionAs(ODM::DbTransactionC::TM_Write, fnWork, nMessage);
}

/// The same for work that only reads.
template <class WorkT>
bool ReadFromJob(WorkT&& fnWork, int nMessage = MSG_DatabaseError)
{
    return RunInTransactionAs(ODM::DbTransactionC::TM_Read, fnWork, nMessage);
}

} // namespace QAF
