/*
 * Reads and writes single fields of one table, which belongs either to a record in a job or to a
 * detached result in memory. Attaching to one kind of target lets go of the other. The first write
 * to a table that does not exist yet stores the table's defaults ahead of the field, all in one
 * transaction.
 */
#include "ODM_Accessor.hpp"

#include "ODM_JobFile.hpp"

#include <utility>

namespace ODM {

DbGenericResultAccessorC::~DbGenericResultAccessorC() = default;

void DbGenericResultAccessorC::Attach(const DbRefC& oOwner)
{
    m_oOwner = oOwner;
    m_poDetached = nullptr;
}

void DbGenericResultAccessorC::Attach(DbGenericResultC& oDetached)
{
    m_oOwner.Reset();
    // Only the address is kept, so the detached result must outlive its use through this accessor.
    m_poDetached = &oDetached;
}

bool DbGenericResultAccessorC::Exists() const
{
    const std::string_view strTable = GetTableName();
    if (m_poDetached)
        return m_poDetached->HasTable(strTable);
    return m_oOwner &&
           FileOf(m_oOwner)
               .Query("SELECT 1 FROM fields WHERE owner_id = ? AND table_name = ? LIMIT 1", m_oOwner, strTable)
               .Step();
}

void DbGenericResultAccessorC::WriteDefaults()
{
    // The setters run by `SetDefaultValues` come back through `WriteValue` while the table is
    // still empty; without this flag they would start the defaults again without end. The previous
    // value is put back on both ways out.
    const bool bWasWriting = std::exchange(m_bWritingDefaults, true);
    try {
        Transact([&] { SetDefaultValues(); });
    } catch (...) {
        m_bWritingDefaults = bWasWriting;
        throw;
    }
    m_bWritingDefaults = bWasWriting;
}

std::optional<DbValueC> DbGenericResultAccessorC::ReadValue(std::string_view strField) const
{
    const std::string_view strTable = GetTableName();
    if (m_poDetached) {
        const DbValueC* poValue = m_poDetached->Find(strTable, strField);
        return poValue ? std::optional(*poValue) : std::nullopt;
    }
    if (!m_oOwner)
        return std::nullopt;
    return FileOf(m_oOwner)
        .Query("SELECT type, unit, value FROM fields WHERE owner_id = ? AND table_name = ? AND field = ?", m_oOwner,
               strTable, strField)
        .First<DbValueC>();
}

void DbGenericResultAccessorC::WriteValue(std::string_view strField, const DbValueC& oValue)
{
    const std::string_view strTable = GetTableName();
    Transact([&] {
        // This must be asked before the field is stored, since a single row makes the table exist
        // and the defaults would then never be written.
        if (!m_bWritingDefaults && !Exists()) {
            if (!m_poDetached && !m_oOwner.IsInDB())
                ThrowNotFound();
            if (HasDefaults())
                WriteDefaults();
        }
        // Stored after the defaults, so that the caller's value replaces the default of the same
        // field.
        if (m_poDetached)
            m_poDetached->Set(strTable, strField, oValue);
        else
            FileOf(m_oOwner).Execute("REPLACE INTO fields VALUES (?, ?, ?, ?, ?, ?)", m_oOwner, strTable, strField,
                                     oValue);
    });
}

} // namespace ODM
