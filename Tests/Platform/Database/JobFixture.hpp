/*
 * Gives each test a fresh job named "Site" in a data directory of its own, with helpers to add
 * points, to read the file past the platform's own classes and to turn selections and errors into
 * values that compare easily.
 */
#pragma once

#include "ODM_Point.hpp"
#include "TST_Folders.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gmock/gmock.h>

namespace ODM {

class JobFixtureC : public testing::Test {
protected:
    PointRefC AddPoint(const StringC& strName, double dEast = 0, double dNorth = 0, double dHeight = UNDEFINED,
                       PointClassT eClass = PC_Control) const
    {
        return m_oJob.Add(DbPointC{strName, SDI::PositionC::FromEastNorth(dEast, dNorth, dHeight), eClass});
    }

    /// The rows that another program sees, with "|" between their columns.
    std::vector<std::string> ReadFromOutside(const char* szSql) const
    {
        // A separate connection, read-only by default in SQLiteCpp, so it sees what has been
        // committed and nothing of a transaction still open.
        SQLite::Database oFile(m_oInfo.strPath.Utf8());
        std::vector<std::string> astrRows;
        for (SQLite::Statement oQuery(oFile, szSql); oQuery.executeStep();) {
            std::string& strRow = astrRows.emplace_back();
            for (int n = 0; n < oQuery.getColumnCount(); ++n)
                strRow += (n > 0 ? "|" : "") + oQuery.getColumn(n).getString();
        }
        return astrRows;
    }

    // Keeps the order of the selection, so a test checks content and order at once, as in "axis
    // Ref"; an empty selection gives "".
    template <class Ref>
    static std::string Names(const SelectionC<Ref>& oSelection)
    {
        std::vector<StringC> astrNames;
        for (const Ref& oRef : oSelection)
            astrNames.push_back(oRef.Get().strName);
        return UTL::Join(astrNames, " ").Utf8();
    }

    // The order of these members matters: the directory must stand before the connection, the
    // connection creates the job, and the job is then opened. They are destroyed in reverse.
    TST::DataDirectoryC m_oData;
    DbConnectionC m_oLocal{CPI::MD_Local};
    DbDatabaseInfoC m_oInfo = m_oLocal.Create({"Site"});
    DbDatabaseC m_oJob{m_oInfo};
};

/// The code of the error that the work throws; 0 if it throws none.
template <class Work>
int ErrorOf(Work fnWork)
{
    // Other exceptions pass through and fail the test.
    try {
        fnWork();
    } catch (const DbErrorC& oError) {
        return oError.GetCode();
    }
    return 0;
}

} // namespace ODM
