/*
 * Runs SQLite statements for a job file: binds parameters, steps through rows and turns columns
 * into typed values. A prepared statement is shared and can outlive its user, while a StatementC
 * borrows it, marks it as in use and hands it back clean. Parameters and columns are both taken
 * strictly in order through two counters, so callers name no positions. Step has to come before
 * the columns of a row are read, and it sets the column counter back to the first.
 */
#include "ODM_Statement.hpp"

#include "ODM_JobFile.hpp"
#include "UTL_Undefined.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace ODM {

// The statements are SQLite's own, not a wrapper's: a column object for every value read cost more than the value,
// over the million rows of an export.
PreparedC::PreparedC(JobFileC& oFile, std::string_view strSql)
{
    sqlite3* const poConnection = oFile.GetConnection().getHandle();
    if (sqlite3_prepare_v2(poConnection, strSql.data(), static_cast<int>(strSql.size()), &poStatement, nullptr) !=
        SQLITE_OK) {
        // The destructor does not run for an object whose constructor throws, so the statement is
        // given up before the error is reported.
        sqlite3_finalize(poStatement);
        poStatement = nullptr;
        oFile.Fail(sqlite3_extended_errcode(poConnection), sqlite3_errmsg(poConnection));
    }
}

PreparedC::~PreparedC()
{
    sqlite3_finalize(poStatement);
}

StatementC::StatementC(JobFileC& oFile, std::shared_ptr<PreparedC> spPrepared)
    : m_oFile(oFile), m_spPrepared(std::move(spPrepared)), m_poStatement(m_spPrepared->poStatement)
{
    m_spPrepared->bInUse = true;
}

// The reset ends a run that was left halfway, and clearing the bindings drops pointers to blobs
// that SQLite did not copy. The mark comes off last, when the statement is ready for its next
// user.
StatementC::~StatementC()
{
    // Empty once the pointer has been moved on to another object, which then does the handing
    // back.
    if (!m_spPrepared)
        return;
    sqlite3_reset(m_poStatement);
    sqlite3_clear_bindings(m_poStatement);
    m_spPrepared->bInUse = false;
}

void StatementC::CheckBound(int nResult) const
{
    if (nResult != SQLITE_OK) {
        sqlite3* const poConnection = sqlite3_db_handle(m_poStatement);
        m_oFile.Fail(sqlite3_extended_errcode(poConnection), sqlite3_errmsg(poConnection));
    }
}

void StatementC::Bind(std::nullopt_t)
{
    CheckBound(sqlite3_bind_null(m_poStatement, ++m_nParameter));
}

void StatementC::Bind(std::int64_t nValue)
{
    CheckBound(sqlite3_bind_int64(m_poStatement, ++m_nParameter, nValue));
}

// NaN and the infinities are stored as NULL, and NextDouble gives NULL back as UNDEFINED. An
// infinity therefore does not survive being written and read.
void StatementC::Bind(double dValue)
{
    if (IsFinite(dValue))
        CheckBound(sqlite3_bind_double(m_poStatement, ++m_nParameter, dValue));
    else
        Bind(std::nullopt);
}

// SQLite takes its own copy, so the text may be a temporary, such as a key made for one query.
void StatementC::Bind(std::string_view strValue)
{
    CheckBound(sqlite3_bind_text64(m_poStatement, ++m_nParameter, strValue.data(), strValue.size(), SQLITE_TRANSIENT,
                                   SQLITE_UTF8));
}

// The bytes are not copied, so the blob has to stay alive and unchanged until the statement has
// run. The limit on the size also keeps the cast to int within range.
void StatementC::Bind(const BlobC& oValue)
{
    constexpr std::size_t LARGEST_BLOB = 999'000'000;
    if (oValue.strBytes.size() > LARGEST_BLOB)
        throw DbErrorC(DbErrorC::DE_Failed, "The geometry is too large for a job.");
    CheckBound(sqlite3_bind_blob(m_poStatement, ++m_nParameter, oValue.strBytes.data(),
                                 static_cast<int>(oValue.strBytes.size()), SQLITE_STATIC));
}

// An id means something only within its own job. Written into another one, it could point to an
// unrelated record.
void StatementC::Bind(const DbRefC& oRef)
{
    if (!oRef)
        return Bind(std::nullopt);
    if (oRef.GetFile().get() != &m_oFile)
        throw DbErrorC(DbErrorC::DE_BadReference, "The record refers to a record of another job.");
    Bind(oRef.GetUniqueId());
}

// Takes three parameters, the type, the unit and the value, in the order in which NextValue reads
// them. An empty value still fills all three.
void StatementC::Bind(const DbValueC& oValue)
{
    Bind(oValue.GetType());
    Bind(oValue.GetUnit());
    if (oValue.IsEmpty())
        return Bind(std::nullopt);

    switch (oValue.GetType()) {
    case VT_Float:
    case VT_Double: return Bind(oValue.ToDouble());
    case VT_Text:
    case VT_NarrowText: return Bind(oValue.ToText());
    // A reference into another job is stored as NULL here, where binding the reference by itself
    // would throw.
    case VT_Reference: return Bind(oValue.ToRef().GetFile().get() == &m_oFile ? oValue.ToRef() : DbRefC());
    default: return Bind(oValue.ToInteger());
    }
}

bool StatementC::Step()
{
    m_nColumn = 0;
    // SQLite would run a statement again from its start when stepped past its end.
    const int nResult = m_bDone ? SQLITE_MISUSE : sqlite3_step(m_poStatement);
    // An error also ends the statement, so a further step is refused as well.
    m_bDone = nResult != SQLITE_ROW;
    if (nResult != SQLITE_ROW && nResult != SQLITE_DONE) {
        sqlite3* const poConnection = sqlite3_db_handle(m_poStatement);
        m_oFile.Fail(nResult == SQLITE_MISUSE ? SQLITE_MISUSE : sqlite3_extended_errcode(poConnection),
                     sqlite3_errmsg(poConnection));
    }
    return nResult == SQLITE_ROW;
}

// Any rows are passed over. The count belongs to the connection's latest INSERT, UPDATE or DELETE,
// so it tells something only after a statement that writes.
int StatementC::Finish()
{
    while (Step()) {
    }
    return sqlite3_changes(sqlite3_db_handle(m_poStatement));
}

std::shared_ptr<JobFileC> StatementC::GetFile() const
{
    return m_oFile.shared_from_this();
}

sqlite3_stmt* StatementC::AtColumn(int nColumn) const
{
    // SQLite counts 0 columns when there is no current row, so this also catches a read before the
    // first step or after the last row.
    if (nColumn >= sqlite3_data_count(m_poStatement))
        throw DbErrorC(DbErrorC::DE_Failed, "A column was read that the statement does not give.");
    return m_poStatement;
}

// Looks at the next column without moving past it.
bool StatementC::NextIsNull() const
{
    return sqlite3_column_type(AtColumn(m_nColumn), m_nColumn) == SQLITE_NULL;
}

// A NULL is read as 0, as SQLite converts it.
std::int64_t StatementC::NextInteger()
{
    const int nColumn = m_nColumn++;
    return sqlite3_column_int64(AtColumn(nColumn), nColumn);
}

double StatementC::NextDouble()
{
    const int nColumn = m_nColumn++;
    sqlite3_value* const poValue = sqlite3_column_value(AtColumn(nColumn), nColumn);
    return sqlite3_value_type(poValue) == SQLITE_NULL ? UNDEFINED : sqlite3_value_double(poValue);
}

// NULL and an empty value both give an empty string. A caller that must tell them apart has to ask
// NextIsNull first.
std::string StatementC::NextBytes()
{
    const int nColumn = m_nColumn++;
    sqlite3_stmt* const poStatement = AtColumn(nColumn);
    // The pointer first, then its length, as SQLite asks.
    const auto* const szBytes = static_cast<const char*>(sqlite3_column_blob(poStatement, nColumn));
    return szBytes ? std::string(szBytes, static_cast<std::size_t>(sqlite3_column_bytes(poStatement, nColumn)))
                   : std::string();
}

// A NULL type means there is no value at all, as in an outer join without a match. Its type, unit
// and value are then passed over together.
std::optional<DbValueC> StatementC::NextValueIfPresent()
{
    if (!NextIsNull())
        return NextValue();
    m_nColumn += 3;
    return std::nullopt;
}

DbValueC StatementC::NextValue()
{
    const auto nType = NextInteger();
    const auto eUnit = Next<UnitKindT>();
    // The number is checked before it becomes an enum. For a type out of range the value column is
    // still skipped, so that the next read starts at the right column.
    if (nType <= VT_Empty || nType > VT_Reference) {
        Skip();
        return {};
    }

    const auto eType = static_cast<ValueTypeT>(nType);
    switch (eType) {
    // The float was widened to a double for storage, so narrowing it gives back the same number.
    case VT_Float: return DbValueC::Float(static_cast<float>(NextDouble()), eUnit);
    case VT_Double: return {NextDouble(), eUnit};
    case VT_Text: return Next<StringC>();
    case VT_NarrowText: {
        // Has to be asked before the text is read, since reading moves on and turns NULL into an
        // empty string.
        const bool bNoText = NextIsNull();
        const auto strText = Next<StringC>();
        return bNoText ? DbValueC::NoText() : DbValueC::NarrowText(strText);
    }
    case VT_Bool: return Next<bool>();
    case VT_Reference: return Next<DbRefC>();
    default: return DbValueC::Integer(eType, NextInteger());
    }
}

} // namespace ODM
