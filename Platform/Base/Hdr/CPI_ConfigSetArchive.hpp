#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <initializer_list>
#include <limits>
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

    /// What a stored value may be, as its page takes it typed: a number within the range, ends included, and, where
    /// there are choices, one of them.
    struct AllowedC {
        double dLeast = -std::numeric_limits<double>::max();
        double dMost = std::numeric_limits<double>::max();
        std::vector<std::int64_t> anChoices;

        bool Allows(double dValue) const;
    };

    /// Takes the next value as Read does, checked as its page checks a typed one. A value that is not allowed (beyond
    /// the range, not a number, a choice that the page does not offer) gives the fallback, and the name of the setting
    /// is kept for the start of the application to say (`TakeReset`). A value that is missing, as in an entry of an
    /// older layout, or of another kind, gives the fallback without a word.
    template <class T>
    T ReadChecked(T oFallback, const AllowedC& oAllowed, const StringC& strName)
    {
        static_assert(std::is_arithmetic_v<T> || std::is_enum_v<T>);
        using WideT = std::conditional_t<std::is_floating_point_v<T>, double, std::int64_t>;
        WideT oStored{};
        if (!Read(oStored))
            return oFallback;
        return Check(oStored, oFallback, oAllowed, strName);
    }
    /// The same rule for a value that a reader took from this entry on its own: one that is not allowed gives the
    /// fallback, and is noted.
    template <class T, class StoredT>
    T Check(StoredT oStored, T oFallback, const AllowedC& oAllowed, const StringC& strName) const
    {
        if (oAllowed.Allows(static_cast<double>(oStored)))
            return static_cast<T>(oStored);
        NoteResetOf(strName);
        return oFallback;
    }
    /// A choice of a list, by the values that the page offers.
    template <class T>
    T ReadChoice(T eFallback, std::initializer_list<T> aeChoices, const StringC& strName)
    {
        AllowedC oAllowed;
        for (const T eChoice : aeChoices)
            oAllowed.anChoices.push_back(static_cast<std::int64_t>(eChoice));
        return ReadChecked(eFallback, oAllowed, strName);
    }
    /// A text that its page refuses (`bAllowed` false, as the caller judged it) counts as a value not allowed.
    StringC ReadString(const StringC& strFallback, bool (*fnAllowed)(const StringC&), const StringC& strName);

    /// Notes a setting that took its default because its stored value could not be used, for `TakeReset`.
    static void NoteReset(const StringC& strName);
    /// The same of a setting of this entry.
    void NoteResetOf(const StringC& strName) const;
    /// The settings noted since the last call, each once, in the order met.
    static std::vector<StringC> TakeReset();
    /// How many settings were noted so far in this run: a reader that sees it grow knows that it took defaults for
    /// some, so that storing again makes the entry sound.
    static unsigned GetResetCount();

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

    static void Note(int nApplication, int nSet, const StringC& strName);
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
