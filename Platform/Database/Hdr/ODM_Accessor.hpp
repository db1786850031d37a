#pragma once

#include "ODM_GenericResult.hpp"

#include <optional>
#include <type_traits>

namespace ODM {

/// Declares a numeric field: its stored name, and what it reads while absent.
template <class Value, ValueTypeT eType, UnitKindT eUnit = UK_Plain>
struct NumberFieldC {
    using ValueT = Value;
    using ArgumentT = Value;

    const char* szName;
    Value oMissing{};

    Value GetMissing() const { return oMissing; }

    static DbValueC Pack(Value oValue)
    {
        if constexpr (eType == VT_Double)
            return {oValue, eUnit};
        else if constexpr (eType == VT_Float)
            return DbValueC::Float(oValue, eUnit);
        else if constexpr (eType == VT_Bool)
            return oValue;
        else
            return DbValueC::Integer(eType, static_cast<std::int64_t>(oValue));
    }

    static Value Unpack(const DbValueC& oValue)
    {
        if constexpr (std::is_floating_point_v<Value>)
            return static_cast<Value>(oValue.ToDouble());
        else if constexpr (eType == VT_Bool)
            return oValue.ToBool();
        else
            return static_cast<Value>(oValue.ToInteger());
    }
};

template <ValueTypeT eType>
struct StringFieldC {
    using ValueT = StringC;
    using ArgumentT = const StringC&;

    const char* szName;
    const char* szMissing = "";

    StringC GetMissing() const { return StringC(szMissing); }
    static DbValueC Pack(const StringC& str) { return eType == VT_Text ? DbValueC(str) : DbValueC::NarrowText(str); }
    static StringC Unpack(const DbValueC& oValue) { return oValue.ToText(); }
};

/// A reference to a record of the owner's job. One into another job is stored as null, as its id means nothing here.
template <class Ref>
struct RefFieldC {
    using ValueT = Ref;
    using ArgumentT = const Ref&;

    const char* szName;

    static Ref GetMissing() { return {}; }
    static DbValueC Pack(const DbRefC& oRef) { return oRef; }

    static Ref Unpack(const DbValueC& oValue)
    {
        const DbRefC oRef = oValue.ToRef();
        return {oRef.GetFile(), oRef.GetUniqueId()};
    }
};

using DoubleFieldC = NumberFieldC<double, VT_Double>;
using LengthFieldC = NumberFieldC<double, VT_Double, UK_Length>;
using AngleFieldC = NumberFieldC<double, VT_Double, UK_Angle>;
using TimeFieldC = NumberFieldC<double, VT_Double, UK_Time>;
using FloatFieldC = NumberFieldC<float, VT_Float>;
using BoolFieldC = NumberFieldC<bool, VT_Bool>;
using Int8FieldC = NumberFieldC<std::int8_t, VT_Int8>;
using UInt8FieldC = NumberFieldC<std::uint8_t, VT_UInt8>;
using Int16FieldC = NumberFieldC<std::int16_t, VT_Int16>;
using UInt16FieldC = NumberFieldC<std::uint16_t, VT_UInt16>;
using Int32FieldC = NumberFieldC<std::int32_t, VT_Int32>;
using UInt32FieldC = NumberFieldC<std::uint32_t, VT_UInt32>;
using TextFieldC = StringFieldC<VT_Text>;
using NarrowTextFieldC = StringFieldC<VT_NarrowText>;
using PointFieldC = RefFieldC<PointRefC>;

/// An enumeration, stored as the integer type `eType`.
template <class Enum, ValueTypeT eType = VT_UInt16>
using EnumFieldC = NumberFieldC<Enum, eType>;

/// Reads and writes one generic record: the fields that one owner holds under one table name.
///
///     class DbExamplePointsAccessorC : public ODM::DbGenericResultAccessorC {
///     public:
///         ODM_TABLE("ExamplePoints");
///         ODM_FIELD(Length, Chainage, "_Chainage"); // GetChainage(), SetChainage(d) and the field Chainage
///     };
///
/// Writes go through at once. Attaching and reading create nothing; the first write creates the record, defaults first.
/// Without an owner every field is absent, and a write throws `DE_NotFound`.
class DbGenericResultAccessorC {
public:
    DbGenericResultAccessorC() = default;
    explicit DbGenericResultAccessorC(const DbRefC& oOwner) : m_oOwner(oOwner) {}
    explicit DbGenericResultAccessorC(DbGenericResultC& oDetached) : m_poDetached(&oDetached) {}
    DbGenericResultAccessorC(const DbGenericResultAccessorC&) = default;
    DbGenericResultAccessorC& operator=(const DbGenericResultAccessorC&) = default;
    virtual ~DbGenericResultAccessorC();

    virtual const char* GetTableName() const { return ""; }
    /// Writes the fields of a new record. It never runs unasked on an existing one.
    virtual void SetDefaultValues() {}
    /// False opts out of the defaults at the first write.
    virtual bool HasDefaults() const { return true; }

    void Attach(const DbRefC& oOwner);
    void Attach(const DbDatabaseC& oJob, UniqueIdT nOwnerId) { Attach(DbRefC(oJob, nOwnerId)); }
    /// `oDetached` must outlive the accessor's use.
    void Attach(DbGenericResultC& oDetached);
    bool IsAttached() const { return m_poDetached || m_oOwner; }

    /// Whether the owner has any field under this table name.
    bool Exists() const;
    /// Runs `SetDefaultValues` now, all or nothing.
    void WriteDefaults();

    template <class Field>
    typename Field::ValueT Read(const Field& oField) const
    {
        const auto oValue = ReadValue(oField.szName);
        return oValue ? Field::Unpack(*oValue) : oField.GetMissing();
    }

    /// Empty while the field is absent.
    template <class Field>
    std::optional<typename Field::ValueT> Find(const Field& oField) const
    {
        const auto oValue = ReadValue(oField.szName);
        return oValue ? std::optional(Field::Unpack(*oValue)) : std::nullopt;
    }

    template <class Field>
    bool Has(const Field& oField) const
    {
        return ReadValue(oField.szName).has_value();
    }

    template <class Field>
    void Write(const Field& oField, typename Field::ArgumentT oValue)
    {
        WriteValue(oField.szName, Field::Pack(oValue));
    }

    /// Writes nothing for an empty optional.
    template <class Field, class Optional>
    void WriteIf(const Field& oField, const Optional& oValue)
    {
        if (oValue)
            Write(oField, *oValue);
    }

    /// By name, for fields whose names are made at run time.
    std::optional<DbValueC> ReadValue(std::string_view strField) const;
    void WriteValue(std::string_view strField, const DbValueC& oValue);

private:
    DbRefC m_oOwner;
    DbGenericResultC* m_poDetached = nullptr;
    bool m_bWritingDefaults = false;
};

} // namespace ODM

/// Names an accessor's table.
#define ODM_TABLE(szTable)                                                                                             \
    const char* GetTableName() const override                                                                          \
    {                                                                                                                  \
        return szTable;                                                                                                \
    }                                                                                                                  \
    static_assert(true)

/// Declares the field `Name` with `GetName()` and `SetName(value)`. `Type` is a field class without its "FieldC":
/// Length, Angle, Double, Time, Float, Bool, UInt8, Int16, UInt16, Int32, UInt32, Text, NarrowText, Point. The stored
/// name follows, then optionally what the field reads while absent.
#define ODM_FIELD(Type, Name, ...) ODM_TYPED_FIELD(ODM::Type##FieldC, Name, __VA_ARGS__)

/// The same for any field class, such as `ODM::EnumFieldC<MethodT>` or `ODM::RefFieldC<ODM::FeatureRefC>`.
#define ODM_TYPED_FIELD(Field, Name, ...)                                                                              \
    Field::ValueT Get##Name() const                                                                                    \
    {                                                                                                                  \
        return Read(Name);                                                                                             \
    }                                                                                                                  \
    void Set##Name(Field::ArgumentT oValue)                                                                            \
    {                                                                                                                  \
        Write(Name, oValue);                                                                                           \
    }                                                                                                                  \
    static constexpr Field Name                                                                                        \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }
