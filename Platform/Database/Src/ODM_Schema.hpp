#pragma once

#include "ODM_JobFile.hpp"
#include "UTL_Clock.hpp"

#include <functional>

// The layout of a job file. Docs/job-schema.md describes it; a change needs a new SCHEMA_VERSION.

namespace ODM {

inline constexpr std::int64_t APPLICATION_ID = 0x4653544B; // "FSTK"
inline constexpr int SCHEMA_VERSION = 3;
/// The first version that keeps the counts of its points, in `point_counts`.
inline constexpr int COUNTED_VERSION = 2;
/// The first version that keeps them by block of ids too, in `point_blocks`.
inline constexpr int BLOCKS_VERSION = 3;

/// The layout of a new job, or that of an older version, against which an older file is checked.
std::string GetSchemaSql(int nVersion = SCHEMA_VERSION);
/// Brings a job of that older version to `SCHEMA_VERSION`: a pass over its points, once.
std::string GetUpgradeSql(int nVersion);
const char* GetTableName(RecordKindT eKind);

/// Equal for names that differ only in case; sorts runs of digits by their value.
StringC MakeNameKey(const StringC& strName);

/// From a position to the nearest edge of the box; 0 inside.
double GetDistance(const ExtentC& oBox, double dEast, double dNorth);

/// Pairs the members of a value with the columns of its table. One such list for each kind of record serves to create
/// the table, to write a row and to read it.
class ColumnsC {
public:
    struct DefinitionC {
        std::string strName;
        std::string strType;
        bool bReference = false;
        bool bOwner = false;
        bool bDerived = false; ///< never read back, so a read asks for none
    };

    enum ModeT { CM_Define, CM_Write, CM_Read };

    ColumnsC() = default;
    ColumnsC(ModeT eMode, JobFileC& oFile, StatementC& oStatement)
        : m_eMode(eMode), m_poFile(&oFile), m_poStatement(&oStatement)
    {
    }

    template <class T>
    void operator()(const char* szName, T& oValue)
    {
        if (m_eMode == CM_Write)
            m_poStatement->Bind(oValue);
        else if (m_eMode == CM_Read)
            m_poStatement->Read(oValue);
        else if constexpr (std::is_base_of_v<DbRefC, T>)
            DefineReference<T>(szName, false);
        else
            m_aoDefinitions.push_back({szName, GetSqlType<T>()});
    }

    /// A reference to the record that this one cannot exist without.
    template <class Ref>
    void Owner(const char* szName, Ref& oRef)
    {
        if (m_eMode == CM_Define)
            DefineReference<Ref>(szName, true);
        else
            (*this)(szName, oRef);
    }

    /// A column that follows from others, and is never read back into the value.
    template <class T>
    void Derived(const char* szName, T oValue)
    {
        if (m_eMode == CM_Read) {
            m_poStatement->Skip();
            return;
        }
        (*this)(szName, oValue);
        if (m_eMode == CM_Define)
            m_aoDefinitions.back().bDerived = true;
    }

    void Name(StringC& strName);
    /// 0 is written as now.
    void Time(const char* szName, double& dTime);

    /// A column that tells whether the part is present, and the part's own columns.
    template <class T, class Map>
    void Optional(const char* szName, std::optional<T>& oPart, Map fnMap)
    {
        bool bPresent = oPart.has_value();
        T oValue = oPart.value_or(T{});
        (*this)(szName, bPresent);
        fnMap(oValue);
        oPart = bPresent ? std::optional(oValue) : std::nullopt;
    }

    /// Null unless a row is being written.
    JobFileC* GetTarget() const { return m_eMode == CM_Write ? m_poFile : nullptr; }
    const std::vector<DefinitionC>& GetDefinitions() const { return m_aoDefinitions; }

private:
    template <class T>
    static const char* GetSqlType()
    {
        if constexpr (std::is_same_v<T, double>)
            return "REAL";
        else
            return std::is_same_v<T, StringC> ? "TEXT NOT NULL" : "INTEGER NOT NULL";
    }

    template <class Ref>
    void DefineReference(const char* szName, bool bOwner)
    {
        if constexpr (std::is_same_v<Ref, DbRefC>)
            DefineReference(szName, RK_None, bOwner);
        else
            DefineReference(szName, Ref::KIND, bOwner);
    }

    void DefineReference(const char* szName, RecordKindT eTarget, bool bOwner);

    ModeT m_eMode = CM_Define;
    JobFileC* m_poFile = nullptr;
    StatementC* m_poStatement = nullptr;
    std::vector<DefinitionC> m_aoDefinitions;
};

using MapT = std::function<void(ColumnsC&)>;

/// The table of one kind of record.
struct TableLayoutC {
    RecordKindT eKind;
    const char* szName;
    void (*fnDefine)(ColumnsC&);
};

const std::vector<TableLayoutC>& GetTableLayouts();

/// These throw `DE_NotFound` for a record that is gone; the writing ones need a guard.
void ReadRow(const DbRefC& oRef, RecordKindT eKind, const MapT& fnMap);
/// Every row of the table in the order of ids: the id, then the columns that `ReadRow` maps, those named read as NULL.
StatementC QueryRowsById(JobFileC& oFile, RecordKindT eKind, std::initializer_list<std::string_view> astrAsNull = {});
void UpdateRow(const DbRefC& oRef, RecordKindT eKind, const MapT& fnMap);
UniqueIdT InsertRow(JobFileC& oFile, RecordKindT eKind, const MapT& fnMap);

} // namespace ODM
