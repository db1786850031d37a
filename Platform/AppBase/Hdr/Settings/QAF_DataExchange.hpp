#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <variant>

namespace QAF {

/// Named values that one application leaves for another. A delegating model overrides the two virtual operations.
///
///     oModel.SetValue("StoreClose", true);
///     if (const auto nMode = oModel.GetValue<int>("StakeMode"))
class DataExchangeC {
public:
    using ValueT = std::variant<double, std::int32_t, bool, StringC>;

    virtual ~DataExchangeC();

    virtual void SetExchangeValue(const std::string& strKey, const ValueT& oValue);
    /// Null for a key that was never set.
    virtual const ValueT* FindExchangeValue(const std::string& strKey) const;

    template <class T>
    void SetValue(const std::string& strKey, const T& oValue)
    {
        SetExchangeValue(strKey, ValueT(std::in_place_type<StoredT<T>>, static_cast<StoredT<T>>(oValue)));
    }

    /// Nothing if the key is absent or holds another kind. Integers of any width and enumerators are one kind.
    template <class T>
    std::optional<T> GetValue(const std::string& strKey) const
    {
        const auto* poValue = std::get_if<StoredT<T>>(FindExchangeValue(strKey));
        return poValue ? std::optional<T>(static_cast<T>(*poValue)) : std::nullopt;
    }

    /// False, with the variable left alone, where the other form gives nothing.
    template <class T>
    bool GetValue(const std::string& strKey, T& oValue) const
    {
        const std::optional<T> oFound = GetValue<T>(strKey);
        if (oFound)
            oValue = *oFound;
        return oFound.has_value();
    }

    /// Whether the key is present and true.
    bool IsSet(const std::string& strKey) const { return GetValue<bool>(strKey).value_or(false); }

private:
    template <class T>
    using StoredT =
        std::conditional_t<std::is_same_v<T, bool>, bool,
                           std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int32_t,
                                              std::conditional_t<std::is_floating_point_v<T>, double, StringC>>>;

    std::map<std::string, ValueT> m_oValues;
};

} // namespace QAF
