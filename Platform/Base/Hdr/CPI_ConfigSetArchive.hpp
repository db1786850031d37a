#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

namespace CPI {

/// One entry of the settings archive: a version and a sequence of typed values without names.
///
/// Reading: Load, then the reads in the order written. Writing: BeginStore (or the constructor that takes a
/// version), the writes, Store. Each entry commits on its own.
class ConfigSetArchiveC {
public:
    enum StateT { AS_Missing, AS_Unreadable, AS_Present };

    ConfigSetArchiveC(int nApplication, int nSet);
    ConfigSetArchiveC(int nApplication, int nSet, std::uint32_t ulVersion);

    /// False when there is no entry, which is normal, or it cannot be read: GetState tells which.
    bool Load();
    StateT GetState() const { return m_eState; }
    /// Nothing without an entry; 0 if the version was never set.
    std::optional<std::uint32_t> GetVersionNumber() const;

    /// Takes the next value: a bool, an integer of up to 32 bits, an enumerator, a double or a StringC.
    /// Past the end, or when the next value is of another kind, it gives false and leaves the variable alone.
    template <class T>
    bool Read(T& oValue)
    {
        const auto* poStored = std::get_if<StoredT<T>>(Next());
        if (poStored)
            oValue = static_cast<T>(*poStored);
        else
            m_bReadFailed = true;
        return poStored != nullptr;
    }

    // The same by kind; they give the fallback where Read gives false.
    bool ReadBool(bool bFallback = false) { return ReadOr(bFallback); }
    std::int16_t ReadShort(std::int16_t nFallback = 0) { return ReadOr(nFallback); }
    std::int32_t ReadLong(std::int32_t lFallback = 0) { return ReadOr(lFallback); }
    double ReadDouble(double dFallback = 0.0) { return ReadOr(dFallback); }
    StringC ReadString(const StringC& strFallback = {}) { return ReadOr(strFallback); }

    bool IsAtEnd() const { return m_nNext >= m_aValues.size(); }
    /// Whether any read since Load found no value of its kind.
    bool HasReadFailed() const { return m_bReadFailed; }

    void BeginStore();

    template <class T>
    void Write(const T& oValue)
    {
        m_aValues.emplace_back(static_cast<StoredT<T>>(oValue));
    }

    void WriteBool(bool bValue) { Write(bValue); }
    void WriteShort(std::int16_t nValue) { Write(nValue); }
    void WriteLong(std::int32_t lValue) { Write(lValue); }
    void WriteDouble(double dValue) { Write(dValue); }
    void WriteString(const StringC& strValue) { Write(strValue); }

    bool Store();

    /// Opens the archive for all entries, or makes it; until then they are kept in memory. A damaged file is set
    /// aside and an empty one takes its place, which gives false.
    static bool OpenArchive(const StringC& strPath);
    static void CloseArchive();
    /// Removes every entry of the application, so that it starts again from its defaults. False if that failed.
    static bool Forget(int nApplication);

private:
    using ValueT = std::variant<std::int64_t, double, StringC>;

    template <class T>
    using StoredT = std::conditional_t<std::is_integral_v<T> || std::is_enum_v<T>, std::int64_t,
                                       std::conditional_t<std::is_floating_point_v<T>, double, StringC>>;

    template <class T>
    T ReadOr(T oValue)
    {
        Read(oValue);
        return oValue;
    }

    const ValueT* Next();
    std::string Encode() const;
    bool Decode(std::string_view strBytes);

    int m_nApplication;
    int m_nSet;
    StateT m_eState = AS_Missing;
    std::uint32_t m_ulVersion = 0;
    std::vector<ValueT> m_aValues;
    std::size_t m_nNext = 0;
    bool m_bReadFailed = false;
};

} // namespace CPI
