/*
 * Looks up application records, free records and attachments with SQL on the job's tables, and
 * stamps an application record with the time of its last change.
 */
#include "ODM_Application.hpp"

#include "ODM_Schema.hpp"

#include <algorithm>

namespace ODM {

void ApplicationRefC::Touch() const
{
    Modify([](DbApplicationC& oApplication) { oApplication.dChangeTime = UTL::ClockC::Now(); });
}

SelectionC<ApplicationRefC> SelectApplications(const DbDatabaseC& oJob, const std::vector<int>& anNumbers)
{
    std::vector<UniqueIdT> anIds;
    for (const int nNumber : anNumbers)
        std::ranges::copy(oJob.GetFile()->Query("SELECT id FROM applications WHERE number = ?", nNumber).All(),
                          std::back_inserter(anIds));
    // Ids arrive grouped by number, and a number listed twice brings its ids twice. If 7 has the
    // ids 5 and 9 and 3 has the id 2, then {7, 3, 7} collects 5 9 2 5 9, which becomes 2 5 9.
    std::ranges::sort(anIds);
    anIds.erase(std::unique(anIds.begin(), anIds.end()), anIds.end());
    return {oJob.GetFile(), std::move(anIds)};
}

ApplicationRefC FindApplication(const DbDatabaseC& oJob, const std::vector<int>& anNumbers)
{
    // Ids only grow, so the last is the newest record; an empty selection gives the null
    // reference.
    return SelectApplications(oJob, anNumbers).GetLast();
}

SelectionC<FreeRecordRefC> SelectFreeRecords(const ApplicationRefC& oOwner, const StringC& strPrefix)
{
    // Comparing with `substr` takes the prefix literally, whereas `LIKE` would treat % and _ in it
    // as wildcards.
    return SelectOf<FreeRecordRefC>(
        oOwner,
        "SELECT id FROM free_records WHERE application_id = ?1 AND substr(code, 1, length(?2)) = ?2 ORDER BY code, id",
        strPrefix);
}

AttachmentRefC FindAttachment(const DbDatabaseC& oJob, const StringC& strName)
{
    const std::vector<UniqueIdT> anIds =
        oJob.GetFile()->Query("SELECT id FROM attachments WHERE name = ? ORDER BY id LIMIT 1", strName).All();
    return anIds.empty() ? AttachmentRefC() : AttachmentRefC(oJob, anIds.front());
}

} // namespace ODM
