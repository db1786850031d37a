#pragma once

#include "UTL_String.hpp"

#include <sqlite3.h>

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

/// The floor of an import: the rows that it put into a job, put into a new job of the same schema by the least that
/// SQLite needs. That is one transaction of prepared statements, on a connection set up as the job's own (foreign keys,
/// full synchronisation, its cache, temporary tables in memory, the write-ahead log), with the indexes and triggers of
/// the schema doing their work.
namespace BEN {

/// What a job sets on the connection that writes to it.
inline constexpr const char* JOB_PRAGMAS = "PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL; "
                                           "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -24000; "
                                           "PRAGMA journal_mode = WAL";

class RowsC {
public:
    /// Reads all rows of the job but those of the job's own table and of the point index, which fills itself.
    explicit RowsC(const StringC& strJob)
    {
        sqlite3* poDb = Open(strJob);
        sqlite3_stmt* poTables = Prepare(poDb, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT IN "
                                               "('job', 'sqlite_sequence') AND name NOT LIKE 'point_index%' "
                                               "AND sql NOT LIKE 'CREATE VIRTUAL%' ORDER BY rowid");
        while (sqlite3_step(poTables) == SQLITE_ROW)
            ReadTable(poDb, reinterpret_cast<const char*>(sqlite3_column_text(poTables, 0)));
        sqlite3_finalize(poTables);
        sqlite3_close(poDb);
    }

    /// Puts the rows into the job, which must hold none of them.
    void InsertInto(const StringC& strJob) const
    {
        sqlite3* poDb = Open(strJob);
        Run(poDb, JOB_PRAGMAS);
        Run(poDb, "BEGIN");
        for (const TableC& oTable : m_aoTables) {
            std::string strSql = "INSERT INTO \"" + oTable.strName + "\" VALUES (";
            for (int n = 0; n < oTable.nColumns; ++n)
                strSql += n == 0 ? "?" : ", ?";
            sqlite3_stmt* poInsert = Prepare(poDb, strSql + ")");
            for (std::size_t ulValue = 0; ulValue < oTable.aoValues.size();) {
                for (int n = 1; n <= oTable.nColumns; ++n)
                    Bind(poInsert, n, oTable.aoValues[ulValue++]);
                if (sqlite3_step(poInsert) != SQLITE_DONE)
                    throw std::runtime_error(sqlite3_errmsg(poDb));
                sqlite3_reset(poInsert);
            }
            sqlite3_finalize(poInsert);
        }
        Run(poDb, "COMMIT");
        sqlite3_close(poDb);
    }

    std::size_t GetRowCount() const
    {
        std::size_t ulRows = 0;
        for (const TableC& oTable : m_aoTables)
            ulRows += oTable.aoValues.size() / static_cast<std::size_t>(oTable.nColumns);
        return ulRows;
    }

private:
    struct BlobC {
        std::string strBytes;
    };
    using ValueT = std::variant<std::monostate, std::int64_t, double, std::string, BlobC>;

    struct TableC {
        std::string strName;
        int nColumns = 0;
        std::vector<ValueT> aoValues; ///< row after row
    };

    static sqlite3* Open(const StringC& strJob)
    {
        sqlite3* poDb = nullptr;
        if (sqlite3_open_v2(strJob.Utf8().c_str(), &poDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + strJob.Utf8());
        return poDb;
    }

    static void Run(sqlite3* poDb, const char* szSql)
    {
        if (sqlite3_exec(poDb, szSql, nullptr, nullptr, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(poDb));
    }

    static sqlite3_stmt* Prepare(sqlite3* poDb, const std::string& strSql)
    {
        sqlite3_stmt* poStatement = nullptr;
        if (sqlite3_prepare_v2(poDb, strSql.c_str(), -1, &poStatement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sqlite3_errmsg(poDb));
        return poStatement;
    }

    void ReadTable(sqlite3* poDb, const std::string& strName)
    {
        sqlite3_stmt* poRead = Prepare(poDb, "SELECT * FROM \"" + strName + "\"");
        TableC oTable{strName, sqlite3_column_count(poRead)};
        while (sqlite3_step(poRead) == SQLITE_ROW) {
            for (int n = 0; n < oTable.nColumns; ++n)
                oTable.aoValues.push_back(Read(poRead, n));
        }
        sqlite3_finalize(poRead);
        if (!oTable.aoValues.empty())
            m_aoTables.push_back(std::move(oTable));
    }

    static ValueT Read(sqlite3_stmt* poRead, int nColumn)
    {
        const auto Bytes = [&] {
            const auto* pBytes = static_cast<const char*>(sqlite3_column_blob(poRead, nColumn));
            return std::string(pBytes ? pBytes : "", static_cast<std::size_t>(sqlite3_column_bytes(poRead, nColumn)));
        };
        switch (sqlite3_column_type(poRead, nColumn)) {
        case SQLITE_INTEGER: return sqlite3_column_int64(poRead, nColumn);
        case SQLITE_FLOAT: return sqlite3_column_double(poRead, nColumn);
        case SQLITE_TEXT: return Bytes();
        case SQLITE_BLOB: return BlobC{Bytes()};
        default: return std::monostate();
        }
    }

    static void Bind(sqlite3_stmt* poInsert, int nParameter, const ValueT& oValue)
    {
        if (const auto* plValue = std::get_if<std::int64_t>(&oValue))
            sqlite3_bind_int64(poInsert, nParameter, *plValue);
        else if (const auto* pdValue = std::get_if<double>(&oValue))
            sqlite3_bind_double(poInsert, nParameter, *pdValue);
        else if (const auto* pstrText = std::get_if<std::string>(&oValue))
            sqlite3_bind_text(poInsert, nParameter, pstrText->data(), static_cast<int>(pstrText->size()),
                              SQLITE_STATIC);
        else if (const auto* poBlob = std::get_if<BlobC>(&oValue))
            sqlite3_bind_blob(poInsert, nParameter, poBlob->strBytes.data(), static_cast<int>(poBlob->strBytes.size()),
                              SQLITE_STATIC);
        else
            sqlite3_bind_null(poInsert, nParameter);
    }

    std::vector<TableC> m_aoTables;
};

} // namespace BEN
