#pragma once

#include "ODM_Ref.hpp"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ODM {

/// Stored with each value.
enum ValueTypeT {
    VT_Empty = 0,
    VT_Int8 = 1,
    VT_UInt8 = 2,
    VT_Int16 = 3,
    VT_UInt16 = 4,
    VT_Int32 = 5,
    VT_UInt32 = 6,
    VT_Float = 7,
    VT_Double = 8,
    VT_Text = 9,
    VT_NarrowText = 10,
    VT_Bool = 11,
    VT_Reference = 12,
};

/// What a double measures. Stored with it.
enum UnitKindT { UK_Plain = 0, UK_Length = 1, UK_Time = 4, UK_Angle = 9 };

/// A typed value of a field or an attribute. Every getter converts: numbers round, texts are parsed or printed with a
/// point, and what cannot be converted gives 0, false or the empty text.
class DbValueC {
public:
    DbValueC() = default;
    DbValueC(bool bValue) : m_eType(VT_Bool), m_oValue(std::int64_t{bValue}) {}
    DbValueC(std::int32_t nValue) : DbValueC(Integer(VT_Int32, nValue)) {}
    /// Infinity becomes the undefined double.
    DbValueC(double dValue, UnitKindT eUnit = UK_Plain);
    DbValueC(const StringC& strValue) : m_eType(VT_Text), m_oValue(strValue) {}
    DbValueC(const char* szValue) : DbValueC(StringC(szValue)) {}
    DbValueC(const DbRefC& oRef) : m_eType(VT_Reference), m_oValue(oRef) {}

    /// `eType` is one of the six integer types; the value is cut to its width.
    static DbValueC Integer(ValueTypeT eType, std::int64_t nValue);
    static DbValueC Float(float fValue, UnitKindT eUnit = UK_Plain);
    static DbValueC NarrowText(const StringC& strValue);
    /// An 8-bit text that is not even empty.
    static DbValueC NoText();

    ValueTypeT GetType() const { return m_eType; }
    UnitKindT GetUnit() const { return m_eUnit; }
    /// True for `VT_Empty` and for `NoText`.
    bool IsEmpty() const { return std::holds_alternative<std::monostate>(m_oValue); }

    bool ToBool() const;
    std::int64_t ToInteger() const;
    double ToDouble() const;
    StringC ToText() const;
    DbRefC ToRef() const;

    /// Same type, unit and value; two undefined doubles are equal here.
    bool operator==(const DbValueC& oOther) const;

private:
    ValueTypeT m_eType = VT_Empty;
    UnitKindT m_eUnit = UK_Plain;
    std::variant<std::monostate, std::int64_t, double, StringC, DbRefC> m_oValue;
};

/// Generic records that have no owner yet, by table name. Accessors fill it; `DbRefC::SetGenericResult` stores it.
class DbGenericResultC {
public:
    using FieldsT = std::map<std::string, DbValueC, std::less<>>;
    using TablesT = std::map<std::string, FieldsT, std::less<>>;

    bool IsEmpty() const { return m_oTables.empty(); }
    void Clear() { m_oTables.clear(); }
    const TablesT& GetTables() const { return m_oTables; }
    bool HasTable(std::string_view strTable) const { return m_oTables.contains(strTable); }

    /// Null if the field is absent.
    const DbValueC* Find(std::string_view strTable, std::string_view strField) const;
    void Set(std::string_view strTable, std::string_view strField, const DbValueC& oValue);

    bool operator==(const DbGenericResultC&) const = default;

private:
    TablesT m_oTables;
};

} // namespace ODM
