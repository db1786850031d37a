#pragma once

#include "ODM_Database.hpp"
#include "ODM_GenericResult.hpp"

namespace ODM {

/// An entry of the job's code list. Using a code on a record adds it to the list.
struct DbCodeC {
    using RefT = CodeRefC;

    enum TypeT { CT_Point = 1, CT_Free = 2, CT_LineOrArea = 3 };
    enum LineworkT { LW_None = 0, LW_Line = 1, LW_Area = 2 };

    StringC strName{};
    StringC strDescription{};
    TypeT eType = CT_Point;
    StringC strGroup{};
    LineworkT eLinework = LW_None;

    bool operator==(const DbCodeC&) const = default;
};

struct DbAttributeC {
    StringC strName{};
    DbValueC oValue{};

    bool operator==(const DbAttributeC&) const = default;
};

/// A code as it was given to one record.
struct DbCodeInstanceC {
    DbCodeC oCode{};
    double dTime = 0;
    std::vector<DbAttributeC> aoAttributes{};

    bool operator==(const DbCodeInstanceC&) const = default;
};

using CodeSetT = std::vector<DbCodeInstanceC>;

/// Codes recorded between points, tied to them only by their time.
struct DbFreeCodeC {
    using RefT = FreeCodeRefC;

    double dTime = 0;
    CodeSetT aoCodes{};
};

/// By name.
SelectionC<CodeRefC> SelectCodes(const DbDatabaseC& oJob, DbCodeC::TypeT eType);
CodeRefC FindCode(const DbDatabaseC& oJob, DbCodeC::TypeT eType, const StringC& strName);
/// By time.
SelectionC<FreeCodeRefC> SelectFreeCodes(const DbDatabaseC& oJob);

} // namespace ODM
