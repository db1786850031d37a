#pragma once

#include "ODM_Database.hpp"

#include <optional>

/// Named texts of a job, kept in its file beside the job's own fields, such as the "SecurityLevel" that a scan lowers
/// while it runs. Names are compared exactly. They have no effect of their own here.
namespace ODM {

/// None if the job has no property of that name. Throws `DE_NotOpen` and the errors of a damaged file.
std::optional<StringC> GetJobProperty(const DbDatabaseC& oJob, const StringC& strName);
/// Adds or replaces the property. An empty name is refused with `DE_BadName`.
void SetJobProperty(const DbDatabaseC& oJob, const StringC& strName, const StringC& strValue);
/// Afterwards the job has none of that name; removing what is not there does nothing.
void RemoveJobProperty(const DbDatabaseC& oJob, const StringC& strName);
/// Sets the value, or removes the property for none: what `GetJobProperty` gave restores the job as it was.
void RestoreJobProperty(const DbDatabaseC& oJob, const StringC& strName, const std::optional<StringC>& strValue);

} // namespace ODM
