// Uses: Base SQLiteCpp
//
// Reads the input as a settings archive from outside, or, when its first byte is 'e', the rest as the content of one
// entry. Whatever it holds, opening the archive either succeeds or sets the file aside for an empty one; every entry
// either loads or counts as unreadable; the values of a loaded entry may be read as any kind; and an entry stored
// again loads back with as many values as it had.
#include "CPI_ConfigSetArchive.hpp"
#include "TST_Folders.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <cstdlib>

namespace {

enum class SampleT { First, Second, Third };

/// Reads every value of the entry, each as the kind that the input gives for it; the count of values found.
int ReadAll(CPI::ConfigSetArchiveC& oEntry, std::string_view strKinds)
{
    int nValues = 0;
    for (std::size_t nAt = 0; !oEntry.IsAtEnd(); ++nAt, ++nValues) {
        switch (strKinds.empty() ? nAt % 6 : static_cast<unsigned char>(strKinds[nAt % strKinds.size()]) % 6) {
        case 0: oEntry.ReadBool(); break;
        case 1: oEntry.ReadShort(); break;
        case 2: oEntry.ReadLong(); break;
        case 3: oEntry.ReadDouble(); break;
        case 4: oEntry.ReadString(); break;
        default: {
            SampleT eSample = SampleT::First;
            oEntry.Read(eSample);
        }
        }
    }
    return nValues;
}

std::vector<std::pair<int, int>> ListEntries(const StringC& strPath)
{
    std::vector<std::pair<int, int>> aEntries;
    try {
        SQLite::Database oArchive(strPath.Utf8(), SQLite::OPEN_READONLY);
        SQLite::Statement oQuery(oArchive, "SELECT application, set_number FROM entries LIMIT 100");
        while (oQuery.executeStep())
            aEntries.emplace_back(oQuery.getColumn(0).getInt(), oQuery.getColumn(1).getInt());
    } catch (const SQLite::Exception&) {
    }
    return aEntries;
}

void PutEntry(const StringC& strPath, std::string_view strContent)
{
    CPI::ConfigSetArchiveC::OpenArchive(strPath);
    CPI::ConfigSetArchiveC::CloseArchive();
    SQLite::Database oArchive(strPath.Utf8(), SQLite::OPEN_READWRITE);
    SQLite::Statement oInsert(oArchive, "INSERT INTO entries VALUES (1, 1, 1, ?)");
    oInsert.bindNoCopy(1, static_cast<const void*>(strContent.data()), static_cast<int>(strContent.size()));
    oInsert.exec();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const std::string_view strInput(reinterpret_cast<const char*>(pData), ulSize);
    const TST::DataDirectoryC oData;
    const bool bEntry = !strInput.empty() && strInput[0] == 'e';
    const StringC strPath =
        bEntry ? oData.GetPath("Local/outside.archive") : oData.Put("Local/outside.archive", strInput);
    if (bEntry)
        PutEntry(strPath, strInput.substr(1));

    CPI::ConfigSetArchiveC::OpenArchive(strPath);
    for (const auto& [nApplication, nSet] : ListEntries(strPath)) {
        CPI::ConfigSetArchiveC oEntry(nApplication, nSet);
        if (!oEntry.Load())
            continue;
        const int nValues = ReadAll(oEntry, strInput.substr(0, 16));
        if (!oEntry.Store())
            continue;
        CPI::ConfigSetArchiveC oAgain(nApplication, nSet);
        if (!oAgain.Load() || ReadAll(oAgain, {}) != nValues)
            std::abort();
    }
    CPI::ConfigSetArchiveC::CloseArchive();
    return 0;
}
