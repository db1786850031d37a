/*
 * Runs work in a database transaction and turns a DbErrorC into a false result and, as a rule, one
 * message. A failure inside a surrounding write is handed to that write, which then does not
 * commit and reports it; a silent one is just traced and leaves the outer write free to commit.
 */
#include "Jobs/QAF_WriteToJob.hpp"

#include "GUI_Message.hpp"
#include "UTL_Trace.hpp"

#include <optional>
#include <utility>

namespace QAF {

namespace {

using TransactionC = ODM::DbTransactionC;

/// Where the outermost writing call collects the first failure of the calls inside it; null outside such a call.
std::optional<ODM::DbErrorC>* s_poFailure = nullptr;

class FailureScopeC {
public:
    explicit FailureScopeC(std::optional<ODM::DbErrorC>* poFailure) : m_poOuter(std::exchange(s_poFailure, poFailure))
    {
    }
    ~FailureScopeC() { s_poFailure = m_poOuter; }

private:
    std::optional<ODM::DbErrorC>* m_poOuter;
};

} // namespace

void ShowDbError(const ODM::DbErrorC& oError, int nMessage)
{
    TRACE_ERROR("Exception catched (%d)\n", oError.GetCode());
    TRACE_ERROR("Error string: (%s)\n", oError.GetText());
    if (nMessage != MSG_Silent)
        GUI::ShowError(oError.GetText(), nMessage);
}

bool RunInTransaction(TransactionC::ModeT eMode, const std::function<bool()>& fnWork, int nMessage)
{
    std::optional<ODM::DbErrorC> oFailure;
    try {
        // A write collects failures in its own slot, while a read leaves the outer one in place.
        // The scope ends with the try block, so the reporting below sees the caller's slot again.
        const FailureScopeC oScope(eMode == TransactionC::TM_Write ? &oFailure : s_poFailure);
        TransactionC oTransaction(eMode);
        // The work may return true although a call inside it failed; the collected failure then
        // still prevents the commit.
        if (fnWork() && !oFailure) {
            oTransaction.Commit();
            return true;
        }
    } catch (const ODM::DbErrorC& oError) {
        if (!oFailure)
            oFailure = oError;
    }

    // Work that returns false without an error is a plain refusal and gets no message.
    if (!oFailure)
        return false;
    if (!s_poFailure || nMessage == MSG_Silent)
        ShowDbError(*oFailure, nMessage);
    else if (!*s_poFailure)
        *s_poFailure = oFailure;
    return false;
}

} // namespace QAF
