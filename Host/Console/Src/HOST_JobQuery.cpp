#include "HOST_Commands.hpp"

#include "ODM_Database.hpp"
#include "UTL_Format.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace HOST {

namespace {

std::vector<StringC> Query(const StringC& strPath, const StringC& strQuery, const std::vector<StringC>& aParameters)
{
    // A connection of its own sees what has been committed, and nothing else.
    const SQLite::Database oJob(strPath.Utf8(), SQLite::OPEN_READONLY);
    SQLite::Statement oStatement(oJob, strQuery.Utf8());
    for (int nIndex = 0; nIndex < std::ssize(aParameters); ++nIndex)
        oStatement.bind(nIndex + 1, aParameters[nIndex].Utf8());

    std::vector<StringC> aValues;
    while (oStatement.executeStep())
        for (int nColumn = 0; nColumn < oStatement.getColumnCount(); ++nColumn)
            aValues.emplace_back(oStatement.getColumn(nColumn).getText("NULL"));
    return aValues;
}

} // namespace

std::vector<StringC> QueryJob(const StringC& strPath, const StringC& strQuery, const std::vector<StringC>& aParameters)
{
    try {
        return Query(strPath, strQuery, aParameters);
    } catch (const SQLite::Exception& oError) {
        if (oError.getExtendedErrorCode() != SQLITE_READONLY_ROLLBACK)
            throw;
    }
    // What was committed lies behind the journal that a kill left, which only opening the job for use plays back, as
    // the program does.
    ODM::DbDatabaseC().OpenFile(strPath);
    return Query(strPath, strQuery, aParameters);
}

std::optional<StringC> SeekJobFile(const StringC& strName)
{
    for (const CPI::DeviceT eDevice : CPI::Sensor()->GetDevices())
        for (const ODM::DbDatabaseInfoC& oJob : ODM::DbConnectionC(eDevice).List())
            if (oJob.strName.EqualsNoCase(strName))
                return oJob.strPath;
    return std::nullopt;
}

StringC FindJobFile(const StringC& strName)
{
    if (const std::optional<StringC> strPath = SeekJobFile(strName))
        return *strPath;
    throw MismatchC(UTL::Format("there is no job \"%s\"", strName));
}

} // namespace HOST
