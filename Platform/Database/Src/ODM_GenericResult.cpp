#include "ODM_GenericResult.hpp"

#include "UTL_Undefined.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace ODM {

namespace {

// Wraps rather than clamps: 300 as VT_UInt8 becomes 44, and 200 as VT_Int8 becomes -56. A type not
// listed is cut to 32 signed bits.
std::int64_t CutToWidth(ValueTypeT eType, std::int64_t nValue)
{
    switch (eType) {
    case VT_Int8: return static_cast<std::int8_t>(nValue);
    case VT_UInt8: return static_cast<std::uint8_t>(nValue);
    case VT_Int16: return static_cast<std::int16_t>(nValue);
    case VT_UInt16: return static_cast<std::uint16_t>(nValue);
    case VT_UInt32: return static_cast<std::uint32_t>(nValue);
    default: return static_cast<std::int32_t>(nValue);
    }
}

/// The shortest text that reads back as the same number.
template <class Number>
StringC Print(Number nValue)
{
    std::array<char, 32> acText{};
    return std::string(acText.data(), std::to_chars(acText.data(), acText.data() + acText.size(), nValue).ptr);
}

} // namespace

DbValueC::DbValueC(double dValue, UnitKindT eUnit)
    : m_eType(VT_Double), m_eUnit(eUnit), m_oValue(IsFinite(dValue) ? dValue : UNDEFINED)
{
}

DbValueC DbValueC::Integer(ValueTypeT eType, std::int64_t nValue)
{
    DbValueC oValue;
    oValue.m_eType = eType;
    oValue.m_oValue = CutToWidth(eType, nValue);
    return oValue;
}

DbValueC DbValueC::Float(float fValue, UnitKindT eUnit)
{
    DbValueC oValue(fValue, eUnit);
    oValue.m_eType = VT_Float;
    return oValue;
}

DbValueC DbValueC::NarrowText(const StringC& strValue)
{
    DbValueC oValue(strValue);
    oValue.m_eType = VT_NarrowText;
    return oValue;
}

DbValueC DbValueC::NoText()
{
    DbValueC oValue;
    oValue.m_eType = VT_NarrowText;
    return oValue;
}

bool DbValueC::ToBool() const
{
    const double dValue = ToDouble();
    return !IsUndefined(dValue) && dValue != 0;
}

std::int64_t DbValueC::ToInteger() const
{
    // Lies below 2^63, about 9.22e18, so llround cannot overflow; NaN fails the comparison too and
    // gives 0. Halves round away from zero: 2.5 becomes 3.
    constexpr double LARGEST = 9e18;
    const double dValue = ToDouble();
    return std::abs(dValue) < LARGEST ? std::llround(dValue) : 0;
}

double DbValueC::ToDouble() const
{
    if (const auto* pdValue = std::get_if<double>(&m_oValue))
        return *pdValue;
    if (const auto* pnValue = std::get_if<std::int64_t>(&m_oValue))
        return static_cast<double>(*pnValue);
    // Text that does not parse as a number counts as 0, so ToBool gives false for it.
    if (const auto* pstrValue = std::get_if<StringC>(&m_oValue))
        return UTL::ParseDouble(pstrValue->Utf8()).value_or(0);
    return ToRef().GetUniqueId();
}

StringC DbValueC::ToText() const
{
    if (const auto* pstrValue = std::get_if<StringC>(&m_oValue))
        return *pstrValue;
    const double dValue = ToDouble();
    if (IsEmpty() || IsUndefined(dValue))
        return {};
    // Widening a float is exact, so narrowing it again restores the short form: 0.1, not
    // 0.10000000149011612.
    if (m_eType == VT_Float)
        return Print(static_cast<float>(dValue));
    return m_eType == VT_Double ? Print(dValue) : Print(ToInteger());
}

DbRefC DbValueC::ToRef() const
{
    const auto* poRef = std::get_if<DbRefC>(&m_oValue);
    return poRef ? *poRef : DbRefC();
}

bool DbValueC::operator==(const DbValueC& oOther) const
{
    if (m_eType != oOther.m_eType || m_eUnit != oOther.m_eUnit)
        return false;
    // Two undefined values match even where the stored ones compare unequal, as NaN does with
    // itself.
    return m_oValue == oOther.m_oValue || (IsUndefined(ToDouble()) && IsUndefined(oOther.ToDouble()));
}

const DbValueC* DbGenericResultC::Find(std::string_view strTable, std::string_view strField) const
{
    const auto itTable = m_oTables.find(strTable);
    if (itTable == m_oTables.end())
        return nullptr;
    const auto itField = itTable->second.find(strField);
    return itField == itTable->second.end() ? nullptr : &itField->second;
}

void DbGenericResultC::Set(std::string_view strTable, std::string_view strField, const DbValueC& oValue)
{
    // Adds the table on first use and replaces an earlier value of the same field.
    m_oTables[std::string(strTable)][std::string(strField)] = oValue;
}

} // namespace ODM
