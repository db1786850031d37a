#include "ODM_Ref.hpp"

#include "ODM_Records.hpp"

namespace ODM {

DbRefC::DbRefC(const DbDatabaseC& oJob, UniqueIdT nId) : DbRefC(oJob.IsOpen() ? oJob.GetFile() : nullptr, nId) {}

DbRefC::DbRefC(std::shared_ptr<JobFileC> spFile, UniqueIdT nId)
{
    if (!spFile || nId == 0)
        return;
    m_spFile = std::move(spFile);
    m_nId = nId;
}

StringC DbRefC::ToText() const
{
    return std::to_string(m_nId);
}

bool DbRefC::IsInDB(const DbDatabaseC& oJob) const
{
    return oJob.IsOpen() && oJob.GetFile() == m_spFile && IsInDB();
}

RecordKindT DbRefC::GetRecordKind() const
{
    if (IsNull() || m_spFile->IsAbandoned())
        return RK_None;
    return m_spFile->Query("SELECT kind FROM records WHERE id = ?", m_nId).First<RecordKindT>().value_or(RK_None);
}

DbDatabaseC DbRefC::GetDatabase() const
{
    return DbDatabaseC(m_spFile);
}

DbGenericResultC DbRefC::GetGenericResult() const
{
    DbGenericResultC oResult;
    auto oRows =
        FileOf(*this).Query("SELECT table_name, field, type, unit, value FROM fields WHERE owner_id = ?", m_nId);
    while (oRows.Step()) {
        const auto strTable = oRows.Next<std::string>();
        const auto strField = oRows.Next<std::string>();
        oResult.Set(strTable, strField, oRows.Next<DbValueC>());
    }
    return oResult;
}

void DbRefC::SetGenericResult(const DbGenericResultC& oResult) const
{
    JobFileC& oFile = FileOf(*this);
    Transact([&] {
        for (const auto& [strTable, oFields] : oResult.GetTables()) {
            const std::string_view strTableName = strTable;
            oFile.Execute("DELETE FROM fields WHERE owner_id = ? AND table_name = ?", m_nId, strTableName);
            for (const auto& [strField, oValue] : oFields)
                oFile.Execute("INSERT INTO fields VALUES (?, ?, ?, ?, ?, ?)", m_nId, strTableName,
                              std::string_view(strField), oValue);
        }
    });
}

void DbRefC::Delete() const
{
    const RecordKindT eKind = GetRecordKind();
    if (eKind == RK_None)
        return;

    const auto fnDelete = [&] {
        m_spFile->Execute("DELETE FROM records WHERE id = ?", m_nId);
        if (eKind == RK_Feature)
            m_spFile->NoteChange(DbDatabaseC::EV_FeaturesChanged, m_nId);
    };
    if (eKind == RK_Point)
        ChangePoint(*this, fnDelete);
    else
        Transact(fnDelete);
}

} // namespace ODM
