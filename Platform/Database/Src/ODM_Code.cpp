/*
 * Keeps the codes of an owning record as ordered rows and reads them back as one set, and looks
 * codes up in the job's own list. An instance is keyed by its owner and its index in the set. Its
 * attributes carry the same pair, which is how reading brings the two tables together again.
 * Writing a set also adds the codes that the job's list lacks.
 */
#include "ODM_Code.hpp"

#include "ODM_Records.hpp"

namespace ODM {

namespace {

std::vector<DbAttributeC> ReadAttributes(const DbRefC& oOwner, int nCodePosition)
{
    std::vector<DbAttributeC> aoAttributes;
    auto oRows = FileOf(oOwner).Query("SELECT name, type, unit, value FROM code_attributes WHERE owner_id = ? AND "
                                      "code_position = ? ORDER BY position",
                                      oOwner, nCodePosition);
    while (oRows.Step()) {
        DbAttributeC& oAttribute = aoAttributes.emplace_back();
        // The value takes the three columns after the name: type, unit and value.
        oRows.Read(oAttribute.strName, oAttribute.oValue);
    }
    return aoAttributes;
}

} // namespace

CodeSetT ReadCodes(const DbRefC& oOwner)
{
    CodeSetT aoCodes;
    auto oRows = FileOf(oOwner).Query("SELECT name, description, type, group_name, linework, time, position "
                                      "FROM code_instances WHERE owner_id = ? ORDER BY position",
                                      oOwner);
    while (oRows.Step()) {
        DbCodeInstanceC& oInstance = aoCodes.emplace_back();
        DbCodeC& oCode = oInstance.oCode;
        oRows.Read(oCode.strName, oCode.strDescription, oCode.eType, oCode.strGroup, oCode.eLinework, oInstance.dTime);
        // Read has taken the first six columns, so Next gives the seventh, the position under
        // which this code's attributes are stored.
        oInstance.aoAttributes = ReadAttributes(oOwner, oRows.Next<int>());
    }
    return aoCodes;
}

void InsertCodes(const DbRefC& oOwner, const CodeSetT& aoCodes)
{
    JobFileC& oFile = FileOf(oOwner);
    // Positions start at 0 on every call and nothing is cleared here, so an owner that already has
    // codes needs DeleteCodes first.
    for (std::size_t nCode = 0; nCode < aoCodes.size(); ++nCode) {
        const auto& [oCode, dTime, aoAttributes] = aoCodes[nCode];
        oFile.Execute("INSERT INTO code_instances VALUES (?, ?, ?, ?, ?, ?, ?, ?)", oOwner, nCode, oCode.strName,
                      oCode.strDescription, oCode.eType, oCode.strGroup, oCode.eLinework, dTime);
        for (std::size_t n = 0; n < aoAttributes.size(); ++n)
            oFile.Execute("INSERT INTO code_attributes VALUES (?, ?, ?, ?, ?, ?, ?)", oOwner, nCode, n,
                          aoAttributes[n].strName, aoAttributes[n].oValue);
        // A code without a name stays with its owner only. The lookup goes by type and name key,
        // so a known name under another type is still added.
        if (!oCode.strName.IsEmpty() && !FindCode(oOwner.GetDatabase(), oCode.eType, oCode.strName))
            oOwner.GetDatabase().Add(oCode);
    }
}

void DeleteCodes(const DbRefC& oOwner)
{
    FileOf(oOwner).Execute("DELETE FROM code_instances WHERE owner_id = ?", oOwner);
}

SelectionC<CodeRefC> SelectCodes(const DbDatabaseC& oJob, DbCodeC::TypeT eType)
{
    return oJob.GetFile()->Select<CodeRefC>("SELECT id FROM codes WHERE type = ? ORDER BY name_key, id", eType);
}

CodeRefC FindCode(const DbDatabaseC& oJob, DbCodeC::TypeT eType, const StringC& strName)
{
    // The order puts the lowest id first where several codes share type and key.
    return oJob.GetFile()->Find<CodeRefC>("SELECT id FROM codes WHERE type = ? AND name_key = ? ORDER BY id", eType,
                                          MakeNameKey(strName));
}

SelectionC<FreeCodeRefC> SelectFreeCodes(const DbDatabaseC& oJob)
{
    return oJob.GetFile()->Select<FreeCodeRefC>("SELECT id FROM free_codes ORDER BY time, id");
}

} // namespace ODM
