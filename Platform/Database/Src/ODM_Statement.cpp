#include "ODM_Statement.hpp"

#include "ODM_JobFile.hpp"
#include "UTL_Undefined.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace ODM {

PreparedC::PreparedC(JobFileC& oFile, std::string_view strSql)
{
    try {
        poStatement = std::make_unique<SQLite::Statement>(oFile.GetConnection(), std::string(strSql));
    } catch (const SQLite::Exception& oError) {
        oFile.Fail(oError.getExtendedErrorCode(), oError.what());
    }
}

PreparedC::~PreparedC() = default;

StatementC::StatementC(JobFileC& oFile, std::shared_ptr<PreparedC> spPrepared)
    : m_oFile(oFile), m_spPrepared(std::move(spPrepared)), m_oStatement(*m_spPrepared->poStatement)
{
    m_spPrepared->bInUse = true;
}

StatementC::~StatementC()
{
    if (!m_spPrepared)
        return;
    m_oStatement.tryReset();
    m_oStatement.clearBindings();
    m_spPrepared->bInUse = false;
}

void StatementC::Bind(std::nullopt_t)
{
    m_oStatement.bind(++m_nParameter);
}

void StatementC::Bind(std::int64_t nValue)
{
    m_oStatement.bind(++m_nParameter, nValue);
}

void StatementC::Bind(double dValue)
{
    if (IsFinite(dValue))
        m_oStatement.bind(++m_nParameter, dValue);
    else
        Bind(std::nullopt);
}

void StatementC::Bind(std::string_view strValue)
{
    m_oStatement.bind(++m_nParameter, std::string(strValue));
}

void StatementC::Bind(const BlobC& oValue)
{
    constexpr std::size_t LARGEST_BLOB = 999'000'000;
    if (oValue.strBytes.size() > LARGEST_BLOB)
        throw DbErrorC(DbErrorC::DE_Failed, "The geometry is too large for a job.");
    m_oStatement.bindNoCopy(++m_nParameter, oValue.strBytes.data(), static_cast<int>(oValue.strBytes.size()));
}

void StatementC::Bind(const DbRefC& oRef)
{
    if (!oRef)
        return Bind(std::nullopt);
    if (oRef.GetFile().get() != &m_oFile)
        throw DbErrorC(DbErrorC::DE_BadReference, "The record refers to a record of another job.");
    Bind(oRef.GetUniqueId());
}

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
    case VT_Reference: return Bind(oValue.ToRef().GetFile().get() == &m_oFile ? oValue.ToRef() : DbRefC());
    default: return Bind(oValue.ToInteger());
    }
}

bool StatementC::Step()
{
    m_nColumn = 0;
    const int nResult = m_oStatement.tryExecuteStep();
    if (nResult != SQLITE_ROW && nResult != SQLITE_DONE)
        m_oFile.Fail(m_oStatement.getExtendedErrorCode(), m_oStatement.getErrorMsg());
    return nResult == SQLITE_ROW;
}

int StatementC::Finish()
{
    while (Step()) {
    }
    return m_oStatement.getChanges();
}

std::shared_ptr<JobFileC> StatementC::GetFile() const
{
    return m_oFile.shared_from_this();
}

bool StatementC::NextIsNull() const
{
    return m_oStatement.isColumnNull(m_nColumn);
}

std::int64_t StatementC::NextInteger()
{
    return m_oStatement.getColumn(m_nColumn++).getInt64();
}

double StatementC::NextDouble()
{
    const SQLite::Column oColumn = m_oStatement.getColumn(m_nColumn++);
    return oColumn.isNull() ? UNDEFINED : oColumn.getDouble();
}

std::string StatementC::NextBytes()
{
    return m_oStatement.getColumn(m_nColumn++).getString();
}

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
    if (nType <= VT_Empty || nType > VT_Reference) {
        Skip();
        return {};
    }

    const auto eType = static_cast<ValueTypeT>(nType);
    switch (eType) {
    case VT_Float: return DbValueC::Float(static_cast<float>(NextDouble()), eUnit);
    case VT_Double: return {NextDouble(), eUnit};
    case VT_Text: return Next<StringC>();
    case VT_NarrowText: {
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
