#pragma once

#include "ODM_GenericResult.hpp"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct sqlite3_stmt;

namespace ODM {

/// Bound without a copy, as a terrain model's bytes can be many megabytes: only a statement that has run before its
/// arguments go may take one, so a query may not.
struct BlobC {
    std::string strBytes;
};

/// A prepared statement that stays with its job.
struct PreparedC {
    PreparedC(JobFileC& oFile, std::string_view strSql);
    PreparedC(const PreparedC&) = delete;
    PreparedC& operator=(const PreparedC&) = delete;
    ~PreparedC();

    sqlite3_stmt* poStatement = nullptr;
    bool bInUse = false;
};

/// One run of a statement. Parameters are bound and columns are read from left to right; every failure is a DbErrorC.
/// A double that is not finite and a null reference are NULL.
class StatementC {
public:
    StatementC(JobFileC& oFile, std::shared_ptr<PreparedC> spPrepared);
    StatementC(StatementC&&) = default;
    ~StatementC();

    void Bind(std::nullopt_t);
    void Bind(std::int64_t nValue);
    void Bind(double dValue);
    void Bind(std::string_view strValue);
    void Bind(const StringC& strValue) { Bind(std::string_view(strValue.Utf8())); }
    void Bind(const BlobC& oValue);
    /// Throws for a record of another job.
    void Bind(const DbRefC& oRef);
    /// Takes three parameters: type, unit and value.
    void Bind(const DbValueC& oValue);

    template <class T>
    requires(std::is_integral_v<T> || std::is_enum_v<T>) void Bind(T nValue)
    {
        Bind(static_cast<std::int64_t>(nValue));
    }

    /// False when there is no further row.
    bool Step();
    /// Steps to the end, and gives the number of rows changed.
    int Finish();

    template <class T>
    T Next()
    {
        if constexpr (std::is_same_v<T, double>)
            return NextDouble();
        else if constexpr (std::is_same_v<T, StringC> || std::is_same_v<T, std::string>)
            return T(NextBytes());
        else if constexpr (std::is_same_v<T, DbValueC>)
            return NextValue();
        else if constexpr (std::is_base_of_v<DbRefC, T>)
            return T(GetFile(), static_cast<UniqueIdT>(NextInteger()));
        else
            return static_cast<T>(NextInteger());
    }

    template <class... T>
    void Read(T&... aValues)
    {
        ((aValues = Next<T>()), ...);
    }

    void Skip() { ++m_nColumn; }

    /// A value's three columns, as `Next<DbValueC>` reads them; empty where the type is NULL, as a LEFT JOIN leaves a
    /// field that the owner lacks.
    std::optional<DbValueC> NextValueIfPresent();

    /// The first column of the first row, if there is one.
    template <class T>
    std::optional<T> First()
    {
        return Step() ? std::optional<T>(Next<T>()) : std::nullopt;
    }

    /// The first column of every row.
    template <class T = UniqueIdT>
    std::vector<T> All()
    {
        std::vector<T> aValues;
        while (Step())
            aValues.push_back(Next<T>());
        return aValues;
    }

private:
    std::shared_ptr<JobFileC> GetFile() const;
    /// The statement, standing on a row that has the column.
    sqlite3_stmt* AtColumn(int nColumn) const;
    void CheckBound(int nResult) const;
    bool NextIsNull() const;
    std::int64_t NextInteger();
    double NextDouble();
    std::string NextBytes();
    DbValueC NextValue();

    JobFileC& m_oFile;
    std::shared_ptr<PreparedC> m_spPrepared;
    sqlite3_stmt* m_poStatement;
    bool m_bDone = false; ///< stepped past the last row
    int m_nParameter = 0;
    int m_nColumn = 0;
};

} // namespace ODM
