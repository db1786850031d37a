#pragma once

#include <cstdint>
#include <string>

namespace TST {

/// A rollback journal beside a job as SQLite writes it: a header with no pages, for a job of so many pages of 4096
/// bytes, and, if one is named, the super-journal that it belongs to, which SQLite deletes once it has played the
/// journal. Another program's card may hold such a one.
inline std::string MakeJournal(const std::string& strSuperJournal, std::uint32_t nJobPages = 2)
{
    const std::string strMagic = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
    const auto fnWord = [](std::uint32_t n) {
        return std::string{char(n >> 24), char(n >> 16 & 0xFF), char(n >> 8 & 0xFF), char(n & 0xFF)};
    };
    std::string strJournal = strMagic + fnWord(0) + fnWord(0x1234) + fnWord(nJobPages) + fnWord(512) + fnWord(4096);
    strJournal.resize(512, '\0');
    if (strSuperJournal.empty())
        return strJournal;
    std::uint32_t nSum = 0;
    for (const char c : strSuperJournal)
        nSum += static_cast<unsigned char>(c);
    return strJournal + fnWord(0x40000000 / 4096 + 1) + strSuperJournal +
           fnWord(static_cast<std::uint32_t>(strSuperJournal.size())) + fnWord(nSum) + strMagic;
}

} // namespace TST
