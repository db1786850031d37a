/*
 * Keeps sets of settings in one SQLite table, a row for each application and set number, with the
 * values packed into a blob. Load fetches a row and Decode unpacks it into a list, from which Next
 * hands out the values in order; Encode packs the list again for Store. All objects share one open
 * database, so OpenArchive and CloseArchive act on them all. Stored values that are refused go
 * into a second shared list, which TakeReset empties.
 */
#include "CPI_ConfigSetArchive.hpp"

#include "CPI_File.hpp"
#include "UTL_Trace.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <algorithm>
#include <bit>
#include <cstring>

namespace CPI {
namespace {

enum TagT : char { TAG_INTEGER = 'i', TAG_DOUBLE = 'd', TAG_TEXT = 't' };

std::unique_ptr<SQLite::Database> Open(const StringC& strPath)
{
    auto poArchive = std::make_unique<SQLite::Database>(strPath.Utf8(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    // quick_check answers "ok" for a sound file. Anything else is thrown, so that TryOpen treats
    // it like a file SQLite refuses to open.
    if (poArchive->execAndGet("PRAGMA quick_check").getString() != "ok")
        throw SQLite::Exception("the settings archive is damaged");
    poArchive->exec("CREATE TABLE IF NOT EXISTS entries (application INTEGER, set_number INTEGER, version INTEGER,"
                    " content BLOB, PRIMARY KEY (application, set_number))");
    return poArchive;
}

std::unique_ptr<SQLite::Database>& GetOpenArchive()
{
    static auto& poArchive = *new std::unique_ptr<SQLite::Database>; // Destructors of statics store settings.
    return poArchive;
}

SQLite::Database& GetArchive()
{
    // Without an opened archive the settings go to a database in memory: Load and Store work, but
    // the entries are gone once it is closed.
    if (!GetOpenArchive())
        GetOpenArchive() = Open(":memory:");
    return *GetOpenArchive();
}

bool TryOpen(const StringC& strPath)
{
    try {
        GetOpenArchive() = Open(strPath);
        return true;
    } catch (const SQLite::Exception& oError) {
        TRACE_ERROR("Cannot open %s: %s\n", strPath, oError.what());
        return false;
    }
}

/// A setting that took its default, and the entry it was read from (none: -1).
struct ResetNoteC {
    int nApplication;
    int nSet;
    StringC strName;
};

std::vector<ResetNoteC>& GetReset()
{
    static std::vector<ResetNoteC> s_aoReset;
    return s_aoReset;
}

// Counts on when TakeReset empties the list, so a caller can compare two totals to see whether a
// reset came between.
unsigned& GetResetTotal()
{
    static unsigned s_nTotal = 0;
    return s_nTotal;
}

/// Each value is a tag and a 64-bit word; that of a text is its length, and its bytes follow.
void AppendWord(std::string& strBytes, TagT eTag, std::uint64_t ulWord)
{
    strBytes += eTag;
    strBytes.append(reinterpret_cast<const char*>(&ulWord), sizeof ulWord);
}

} // namespace

ConfigSetArchiveC::ConfigSetArchiveC(int nApplication, int nSet) : m_nApplication(nApplication), m_nSet(nSet) {}

ConfigSetArchiveC::ConfigSetArchiveC(int nApplication, int nSet, std::uint32_t ulVersion)
    : m_nApplication(nApplication), m_nSet(nSet), m_ulVersion(ulVersion)
{
}

bool ConfigSetArchiveC::Load()
{
    // Decode appends, so the list has to be empty first.
    BeginStore();
    try {
        SQLite::Statement oQuery(GetArchive(),
                                 "SELECT version, content FROM entries WHERE application = ? AND set_number = ?");
        oQuery.bind(1, m_nApplication);
        oQuery.bind(2, m_nSet);
        if (!oQuery.executeStep()) {
            m_eState = AS_Missing;
            return false;
        }
        m_ulVersion = oQuery.getColumn(0).getUInt();
        m_eState = Decode(oQuery.getColumn(1).getString()) ? AS_Present : AS_Unreadable;
    } catch (const SQLite::Exception& oError) {
        TRACE_ERROR("Cannot read the settings (%d, %d): %s\n", m_nApplication, m_nSet, oError.what());
        m_eState = AS_Unreadable;
    }
    // A blob that breaks off midway has already left values in the list; they are dropped so that
    // they are not taken for a whole set.
    if (m_eState != AS_Present)
        BeginStore();
    return m_eState == AS_Present;
}

std::optional<std::uint32_t> ConfigSetArchiveC::GetVersionNumber() const
{
    return m_eState == AS_Present ? std::optional(m_ulVersion) : std::nullopt;
}

void ConfigSetArchiveC::BeginStore()
{
    m_ulVersion = 0;
    m_aValues.clear();
    m_nNext = 0;
    m_bReadFailed = false;
}

bool ConfigSetArchiveC::Store()
{
    try {
        const std::string strContent = Encode();
        SQLite::Statement oInsert(GetArchive(), "INSERT OR REPLACE INTO entries VALUES (?, ?, ?, ?)");
        oInsert.bind(1, m_nApplication);
        oInsert.bind(2, m_nSet);
        oInsert.bind(3, m_ulVersion);
        // Not copied, so strContent must outlive the statement; being declared first, it is
        // destroyed last.
        oInsert.bindNoCopy(4, static_cast<const void*>(strContent.data()), static_cast<int>(strContent.size()));
        oInsert.exec();
        m_eState = AS_Present;
        return true;
    } catch (const SQLite::Exception& oError) {
        TRACE_ERROR("Cannot store the settings (%d, %d): %s\n", m_nApplication, m_nSet, oError.what());
        return false;
    }
}

// True only if the file opened as it was. A file that fails is renamed and a new one started under
// its name, yet the result stays false, as the earlier settings are not in it. If that fails too,
// GetArchive turns to memory.
bool ConfigSetArchiveC::OpenArchive(const StringC& strPath)
{
    CloseArchive();
    if (TryOpen(strPath))
        return true;
    if (RenameFile(strPath, strPath + ".damaged"))
        TryOpen(strPath);
    return false;
}

void ConfigSetArchiveC::CloseArchive()
{
    GetOpenArchive().reset();
}

bool ConfigSetArchiveC::Forget(int nApplication)
{
    try {
        SQLite::Statement oDelete(GetArchive(), "DELETE FROM entries WHERE application = ?");
        oDelete.bind(1, nApplication);
        oDelete.exec();
        return true;
    } catch (const SQLite::Exception& oError) {
        TRACE_ERROR("Cannot forget the settings of %d: %s\n", nApplication, oError.what());
        return false;
    }
}

bool ConfigSetArchiveC::AllowedC::Allows(double dValue) const
{
    // Written as a negation so that NaN, for which both comparisons are false, is refused.
    if (!(dValue >= dLeast && dValue <= dMost))
        return false;
    return anChoices.empty() || std::ranges::count(anChoices, static_cast<std::int64_t>(dValue)) > 0;
}

// A missing value gives the fallback without a note here; only one that was read and then refused
// is noted.
StringC ConfigSetArchiveC::ReadString(const StringC& strFallback, bool (*fnAllowed)(const StringC&),
                                      const StringC& strName)
{
    StringC strStored;
    if (!Read(strStored))
        return strFallback;
    if (fnAllowed(strStored))
        return strStored;
    NoteResetOf(strName);
    return strFallback;
}

void ConfigSetArchiveC::NoteReset(const StringC& strName)
{
    Note(-1, -1, strName);
}

void ConfigSetArchiveC::NoteResetOf(const StringC& strName) const
{
    Note(m_nApplication, m_nSet, strName);
}

void ConfigSetArchiveC::Note(int nApplication, int nSet, const StringC& strName)
{
    if (strName.IsEmpty())
        return;
    ++GetResetTotal();
    TRACE_ERROR("A stored setting cannot be used and takes its default: %s\n", strName);
    GetReset().push_back({nApplication, nSet, strName});
}

unsigned ConfigSetArchiveC::GetResetCount()
{
    return GetResetTotal();
}

std::vector<StringC> ConfigSetArchiveC::TakeReset()
{
    std::vector<StringC> astrNames;
    // The exchange empties the shared list while its old content is walked. Notes of A, B, A give
    // the names A, B.
    for (const ResetNoteC& oNote : std::exchange(GetReset(), {}))
        if (std::ranges::find(astrNames, oNote.strName) == astrNames.end())
            astrNames.push_back(oNote.strName);
    return astrNames;
}

const ConfigSetArchiveC::ValueT* ConfigSetArchiveC::Next()
{
    return IsAtEnd() ? nullptr : &m_aValues[m_nNext++];
}

// No names or count are written, so values can be told apart only by their order: they must be
// read as they were stored. The text "abc" takes 1 + 8 + 3 = 12 bytes.
std::string ConfigSetArchiveC::Encode() const
{
    std::string strBytes;
    for (const ValueT& oValue : m_aValues) {
        if (const auto* plValue = std::get_if<std::int64_t>(&oValue)) {
            AppendWord(strBytes, TAG_INTEGER, *plValue);
        } else if (const auto* pdValue = std::get_if<double>(&oValue)) {
            AppendWord(strBytes, TAG_DOUBLE, std::bit_cast<std::uint64_t>(*pdValue));
        } else {
            const std::string& strText = std::get<StringC>(oValue).Utf8();
            AppendWord(strBytes, TAG_TEXT, strText.size());
            strBytes += strText;
        }
    }
    return strBytes;
}

bool ConfigSetArchiveC::Decode(std::string_view strBytes)
{
    // Runs while a tag and a whole word, 9 bytes, are left. A remainder of 1 to 8 bytes ends the
    // loop and fails the last test; an empty blob passes with no values.
    for (std::uint64_t ulWord = 0; strBytes.size() > sizeof ulWord;) {
        const char cTag = strBytes[0];
        std::memcpy(&ulWord, strBytes.data() + 1, sizeof ulWord);
        strBytes.remove_prefix(1 + sizeof ulWord);

        if (cTag == TAG_INTEGER) {
            m_aValues.emplace_back(static_cast<std::int64_t>(ulWord));
        } else if (cTag == TAG_DOUBLE) {
            m_aValues.emplace_back(std::bit_cast<double>(ulWord));
        } else if (cTag == TAG_TEXT && ulWord <= strBytes.size()) {
            // The length was checked against the bytes left: a text of 5 with 3 bytes remaining
            // makes the blob unreadable.
            m_aValues.emplace_back(StringC(strBytes.substr(0, ulWord)));
            strBytes.remove_prefix(ulWord);
        } else {
            return false;
        }
    }
    return strBytes.empty();
}

} // namespace CPI
