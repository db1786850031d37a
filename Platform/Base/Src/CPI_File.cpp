/*
 * Takes paths and file names apart, checks and matches names, and reads, copies and writes files.
 * New content is written to a ".part" file beside the target, which Commit renames over it, so the
 * target keeps its old content until the new is complete; CopyFile and WriteFile go this way. A
 * writer keeps its first error and then refuses more. LineReaderC hands out lines from one buffer
 * that it reuses.
 */
#include "CPI_File.hpp"

#include "CPI_Sensor.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace CPI {
namespace {

namespace fs = std::filesystem;

constexpr const char* SEPARATORS = "/\\";
/// Leaves room for an extension within the 255 bytes that file systems allow.
constexpr std::size_t LONGEST_NAME = 230;

bool IsForbiddenInName(char cByte)
{
    // The cast matters: the bytes of a UTF-8 character above ASCII are negative where char is
    // signed and would count as control characters.
    return static_cast<unsigned char>(cByte) < ' ' || std::strchr("/\\:*?\"<>|\x7F", cByte);
}

// On a mismatch the latest star takes one more character and the mask resumes behind it. "aab"
// against "*ab": the star first takes nothing, "b" fails at the second "a", the star takes one "a"
// and "ab" fits. Earlier stars need no second try.
bool Matches(std::u32string_view strName, std::u32string_view strMask)
{
    std::size_t nName = 0;
    std::size_t nMask = 0;
    std::optional<std::pair<std::size_t, std::size_t>> oAfterStar;
    while (nName < strName.size()) {
        if (nMask < strMask.size() && strMask[nMask] == U'*') {
            oAfterStar = {nName, ++nMask};
        } else if (nMask < strMask.size() && (strMask[nMask] == U'?' || strMask[nMask] == strName[nName])) {
            ++nName;
            ++nMask;
        } else if (oAfterStar) {
            nName = ++oAfterStar->first;
            nMask = oAfterStar->second;
        } else {
            return false;
        }
    }
    return strMask.find_first_not_of(U'*', nMask) == std::u32string_view::npos;
}

/// Hands the file to the function piece by piece, until that gives false.
bool ReadPieces(const StringC& strPath, const std::function<bool(std::string_view)>& fnTake)
{
    std::FILE* pFile = FileExists(strPath) ? std::fopen(strPath.c_str(), "rb") : nullptr;
    if (!pFile)
        return false;
    std::string strPiece(1 << 16, '\0');
    bool bGood = true;
    while (bGood && !std::feof(pFile)) {
        const std::size_t nRead = std::fread(strPiece.data(), 1, strPiece.size(), pFile);
        // The last piece can be empty: a file of 65536 bytes fills the first piece, and its end
        // shows only at the next read.
        bGood = !std::ferror(pFile) && fnTake({strPiece.data(), nRead});
    }
    std::fclose(pFile);
    return bGood;
}

} // namespace

StringC JoinPath(const StringC& strFolder, const StringC& strName)
{
    if (strFolder.IsEmpty() || strName.IsEmpty() || strFolder.EndsWith("/"))
        return strFolder + strName;
    return strFolder + "/" + strName;
}

StringC GetFolder(const StringC& strPath)
{
    const std::size_t nAt = strPath.Utf8().find_last_of(SEPARATORS);
    // "/data/a" gives "/data"; the minimum of 1 keeps the root, so "/a" gives "/".
    return nAt == std::string::npos ? "" : strPath.Utf8().substr(0, std::max<std::size_t>(nAt, 1));
}

StringC GetFileName(const StringC& strPath)
{
    // Without a separator npos + 1 wraps to 0 and the whole path is the name.
    return strPath.Utf8().substr(strPath.Utf8().find_last_of(SEPARATORS) + 1);
}

StringC GetBaseName(const StringC& strPath)
{
    const StringC strName = GetFileName(strPath);
    const int nPoint = strName.FindLast(".");
    // A point at the very start begins no extension: ".profile" stays whole, "a.tar.gz" gives
    // "a.tar".
    return nPoint > 0 ? strName.Left(nPoint) : strName;
}

StringC GetExtension(const StringC& strPath)
{
    return GetFileName(strPath).Mid(GetBaseName(strPath).GetLength() + 1);
}

// The narrower faults are asked first, as a tab is also a control character and a control
// character is also forbidden.
FileNameFaultE FindFileNameFault(const StringC& strName)
{
    const std::string& strBytes = strName.Utf8();
    if (strName.Trimmed().IsEmpty())
        return FNF_Blank;
    if (strName == "." || strName == "..")
        return FNF_Folder;
    if (strBytes.size() > LONGEST_NAME)
        return FNF_TooLong;
    if (strBytes.find('\t') != std::string::npos)
        return FNF_Tab;
    if (strBytes.find_first_of("\r\n") != std::string::npos)
        return FNF_LineBreak;
    if (std::ranges::any_of(strBytes, [](unsigned char c) { return c < ' ' || c == '\x7F'; }))
        return FNF_Control;
    return std::ranges::any_of(strBytes, IsForbiddenInName) ? FNF_Forbidden : FNF_None;
}

bool IsValidFileName(const StringC& strName)
{
    return FindFileNameFault(strName) == FNF_None;
}

StringC MakeValidFileName(const StringC& strName)
{
    constexpr int MOST_BYTES_PER_CHARACTER = 4;
    const bool bTooLong = strName.Utf8().size() > LONGEST_NAME;
    // 57 characters of at most 4 bytes make 228, within the limit, and cutting by character splits
    // none.
    std::string strBytes = (bTooLong ? strName.Left(LONGEST_NAME / MOST_BYTES_PER_CHARACTER) : strName).Utf8();
    std::ranges::replace_if(strBytes, IsForbiddenInName, '_');
    return IsValidFileName(strBytes) ? strBytes : "_";
}

bool MatchesMask(const StringC& strName, const StringC& strMask)
{
    return strMask == "*.*" || Matches(strName.ToLower().ToCharacters(), strMask.ToLower().ToCharacters());
}

bool FileExists(const StringC& strPath)
{
    std::error_code oError;
    return fs::is_regular_file(strPath.Utf8(), oError);
}

bool FolderExists(const StringC& strPath)
{
    std::error_code oError;
    return fs::is_directory(strPath.Utf8(), oError);
}

bool CopyFile(const StringC& strFrom, const StringC& strTo)
{
    FileWriterC oWriter(strTo);
    return ReadPieces(strFrom, [&](std::string_view strPiece) { return oWriter.Write(strPiece); }) && oWriter.Commit();
}

bool RenameFile(const StringC& strFrom, const StringC& strTo)
{
    if (std::rename(strFrom.c_str(), strTo.c_str()) == 0)
        return true;
    // rename cannot cross file systems; then the file is copied and the source removed. If only
    // the removal fails, both files are there and the result is false.
    return errno == EXDEV && CopyFile(strFrom, strTo) && RemoveFile(strFrom);
}

bool RemoveFile(const StringC& strPath)
{
    return unlink(strPath.c_str()) == 0;
}

bool CreateFolder(const StringC& strPath)
{
    std::error_code oError;
    fs::create_directories(strPath.Utf8(), oError);
    return FolderExists(strPath);
}

bool RemoveFolder(const StringC& strPath)
{
    std::error_code oError;
    // On an error remove_all gives the largest unsigned number, which is above 0 as well, so
    // oError must be asked too.
    return FolderExists(strPath) && fs::remove_all(strPath.Utf8(), oError) > 0 && !oError;
}

std::optional<std::string> ReadFile(const StringC& strPath)
{
    std::string strBytes;
    const bool bRead = ReadPieces(strPath, [&](std::string_view strPiece) {
        strBytes += strPiece;
        return true;
    });
    return bRead ? std::optional(std::move(strBytes)) : std::nullopt;
}

bool WriteFile(const StringC& strPath, std::string_view strBytes)
{
    FileWriterC oWriter(strPath);
    return oWriter.Write(strBytes) && oWriter.Commit();
}

std::optional<FileInfoC> GetFileInfo(const StringC& strPath)
{
    struct stat oStatus {};
    if (stat(strPath.c_str(), &oStatus) != 0)
        return std::nullopt;
    return FileInfoC{fs::path(strPath.Utf8()).filename().string(), strPath, static_cast<std::uint64_t>(oStatus.st_size),
                     UTL::ClockC::FromUnixTime(static_cast<double>(oStatus.st_mtime)), S_ISDIR(oStatus.st_mode)};
}

FileIteratorC::FileIteratorC(const StringC& strFolder, const StringC& strMask)
{
    std::error_code oError;
    // An error ends the walk: a missing folder gives an empty list, a later failure the entries
    // found so far.
    for (fs::directory_iterator itEntry(strFolder.Utf8(), oError), itEnd; itEntry != itEnd; itEntry.increment(oError)) {
        if (!MatchesMask(itEntry->path().filename().string(), strMask))
            continue;
        if (std::optional<FileInfoC> oInfo = GetFileInfo(itEntry->path().string()))
            m_aEntries.push_back(std::move(*oInfo));
    }
    std::ranges::sort(m_aEntries, UTL::LessNoCaseC(), &FileInfoC::strName);
}

FileWriterC::FileWriterC(const StringC& strPath) : m_strPath(strPath), m_strAside(strPath + ".part")
{
    const auto& oSimulated = Sensor()->m_oSimulatedFreeBytes;
    if (const auto itRoom = oSimulated.find(Sensor()->GetDeviceOf(strPath)); itRoom != oSimulated.end())
        m_ulRoom = itRoom->second;
    m_pFile = std::fopen(m_strAside.c_str(), "wb");
    // Exports write hundreds of megabytes in small pieces: they go to the system a megabyte at a time.
    if (Check(m_pFile != nullptr))
        std::setvbuf(m_pFile, nullptr, _IOFBF, std::size_t{1} << 20);
}

FileWriterC::~FileWriterC()
{
    if (!m_pFile)
        return;
    std::fclose(m_pFile);
    RemoveFile(m_strAside);
}

bool FileWriterC::Write(std::string_view strBytes)
{
    if (!IsGood() || !m_pFile)
        return false;
    m_ulSize += strBytes.size();
    // The size is counted before writing: with room for 100 and 90 written, a piece of 20 makes
    // 110 and none of it is written.
    if (m_ulSize > m_ulRoom)
        m_nError = ENOSPC;
    else if (!strBytes.empty())
        Check(std::fwrite(strBytes.data(), 1, strBytes.size(), m_pFile) == strBytes.size());
    return IsGood();
}

bool FileWriterC::IsDeviceFull() const
{
    return m_nError == ENOSPC || m_nError == EDQUOT;
}

StringC FileWriterC::GetErrorText() const
{
    return std::strerror(m_nError);
}

bool FileWriterC::Commit()
{
    // Without an open file, this gives the outcome of the earlier Commit again, or false if the
    // file never opened.
    if (!IsGood() || !m_pFile)
        return IsGood();
    // fflush hands the buffer to the system and fsync sends it on to the device. Both come before
    // the rename, or a power loss could leave the target's name on incomplete content.
    Check(std::fflush(m_pFile) == 0 && fsync(fileno(m_pFile)) == 0);
    Check(std::fclose(std::exchange(m_pFile, nullptr)) == 0);
    if (IsGood() && Check(std::rename(m_strAside.c_str(), m_strPath.c_str()) == 0))
        return true;
    RemoveFile(m_strAside);
    return false;
}

bool FileWriterC::Check(bool bDone)
{
    // Later failures do not replace the first, which GetErrorText names. EIO stands in where errno
    // says nothing.
    if (!bDone && IsGood())
        m_nError = errno != 0 ? errno : EIO;
    return bDone;
}

LineReaderC::LineReaderC(const StringC& strPath, std::size_t ulMaxLength) : m_ulMaxLength(ulMaxLength)
{
    const std::optional<FileInfoC> oInfo = GetFileInfo(strPath);
    if (!oInfo || oInfo->bIsFolder)
        return;
    m_pFile = std::fopen(strPath.c_str(), "rb");
    m_ulSize = oInfo->ulSize;
}

LineReaderC::~LineReaderC()
{
    if (m_pFile)
        std::fclose(m_pFile);
    std::free(m_pBuffer);
}

std::optional<std::string_view> LineReaderC::ReadLine()
{
    constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
    constexpr std::size_t FIRST_CAPACITY = 256;
    if (!m_pFile || m_bTooLong)
        return std::nullopt;

    std::size_t ulLength = 0;
    int nCharacter = 0;
    while ((nCharacter = getc_unlocked(m_pFile)) != EOF) {
        // The limit includes the line ending. With 5, "abcd" and its line feed pass; a sixth byte
        // stops the reader until Rewind.
        if (ulLength == m_ulMaxLength) {
            m_bTooLong = true;
            return std::nullopt;
        }
        if (ulLength + 1 >= m_nCapacity) {
            const std::size_t ulCapacity = std::max(FIRST_CAPACITY, m_nCapacity * 2);
            // A failed realloc leaves the old block alive, so m_pBuffer must keep it for the
            // destructor to free.
            char* pBuffer = static_cast<char*>(std::realloc(m_pBuffer, ulCapacity));
            if (!pBuffer)
                throw std::bad_alloc();
            m_pBuffer = pBuffer;
            m_nCapacity = ulCapacity;
        }
        m_pBuffer[ulLength++] = static_cast<char>(nCharacter);
        if (nCharacter == '\n')
            break;
    }
    // Only the end of the file or a read error gives no bytes: an empty line has its line feed,
    // and a last line without one is returned too.
    if (ulLength == 0)
        return std::nullopt;
    m_ulPosition += ulLength;

    std::string_view strLine(m_pBuffer, ulLength);
    if (++m_nLine == 1 && strLine.starts_with(BYTE_ORDER_MARK))
        strLine.remove_prefix(BYTE_ORDER_MARK.size());
    for (const char cEnding : {'\n', '\r'})
        if (strLine.ends_with(cEnding))
            strLine.remove_suffix(1);
    // Points into the buffer, which the next call overwrites; a caller who keeps the line must
    // copy it.
    return strLine;
}

bool LineReaderC::HasFailed() const
{
    return !m_pFile || m_bTooLong || std::ferror(m_pFile);
}

void LineReaderC::Rewind()
{
    if (m_pFile)
        std::rewind(m_pFile);
    // Back to 0 so that the byte order mark is taken off the first line again.
    m_nLine = 0;
    m_bTooLong = false;
    m_ulPosition = 0;
}

} // namespace CPI
