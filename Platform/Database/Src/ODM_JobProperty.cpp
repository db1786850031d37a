/*
 * Keeps a job's named text values as rows of job_properties; each change runs in a write
 * transaction that also notes EV_JobChanged.
 */
#include "ODM_JobProperty.hpp"

#include "ODM_JobFile.hpp"

namespace ODM {

// A name without a row gives nullopt, which is distinct from a stored empty value.
std::optional<StringC> GetJobProperty(const DbDatabaseC& oJob, const StringC& strName)
{
    return oJob.GetFile()->Query("SELECT value FROM job_properties WHERE name = ?", strName).First<StringC>();
}

void SetJobProperty(const DbDatabaseC& oJob, const StringC& strName, const StringC& strValue)
{
    if (strName.IsEmpty())
        throw DbErrorC(DbErrorC::DE_BadName, "A job property needs a name.");
    JobFileC& oFile = *oJob.GetFile();
    Transact([&] {
        oFile.Execute("REPLACE INTO job_properties VALUES (?, ?)", strName, strValue);
        oFile.NoteChange(DbDatabaseC::EV_JobChanged);
    });
}

void RemoveJobProperty(const DbDatabaseC& oJob, const StringC& strName)
{
    JobFileC& oFile = *oJob.GetFile();
    Transact([&] {
        // A name without a row deletes nothing, yet the change is still noted.
        oFile.Execute("DELETE FROM job_properties WHERE name = ?", strName);
        oFile.NoteChange(DbDatabaseC::EV_JobChanged);
    });
}

// Takes an earlier result of GetJobProperty: nullopt removes the row, an empty string is stored.
void RestoreJobProperty(const DbDatabaseC& oJob, const StringC& strName, const std::optional<StringC>& strValue)
{
    if (strValue)
        SetJobProperty(oJob, strName, *strValue);
    else
        RemoveJobProperty(oJob, strName);
}

} // namespace ODM
