#pragma once

#include "UTL_Clock.hpp"
#include "UTL_String.hpp"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

/// Paths and files. Nothing here throws. Both '/' and '\' separate when a path is taken apart.
namespace CPI {

StringC JoinPath(const StringC& strFolder, const StringC& strName);
/// Of "Data/road.v2.xml": "Data", "road.v2.xml", "road.v2" and "xml".
StringC GetFolder(const StringC& strPath);
StringC GetFileName(const StringC& strPath);
StringC GetBaseName(const StringC& strPath);
StringC GetExtension(const StringC& strPath);

/// What makes a typed name unfit for a file or a job, the first that applies.
enum FileNameFaultE {
    FNF_None,
    FNF_Blank,
    FNF_Folder,  ///< "." or "..", which name folders
    FNF_TooLong, ///< beyond 230 bytes, which leaves room for an extension
    FNF_Tab,
    FNF_LineBreak,
    FNF_Control,   ///< another control character, DEL included
    FNF_Forbidden, ///< a separator, or one of : * ? " < > |, which the file systems of memory cards refuse
};
FileNameFaultE FindFileNameFault(const StringC& strName);
/// The check for typed names of files and jobs: no fault at all.
bool IsValidFileName(const StringC& strName);
/// A valid file name that resembles an imported name. Different names may give the same.
StringC MakeValidFileName(const StringC& strName);
/// With * and ?, ignoring case. "*.*" also matches names without a point.
bool MatchesMask(const StringC& strName, const StringC& strMask);

bool FileExists(const StringC& strPath);
bool FolderExists(const StringC& strPath);
/// Replaces the target safely.
bool CopyFile(const StringC& strFrom, const StringC& strTo);
/// Replaces the target.
bool RenameFile(const StringC& strFrom, const StringC& strTo);
bool RemoveFile(const StringC& strPath);
/// With its parents; true if it is there already.
bool CreateFolder(const StringC& strPath);
/// With all that it holds.
bool RemoveFolder(const StringC& strPath);

std::optional<std::string> ReadFile(const StringC& strPath);
/// Replaces the file safely; see FileWriterC.
bool WriteFile(const StringC& strPath, std::string_view strBytes);

struct FileInfoC {
    StringC strName;
    StringC strPath;
    std::uint64_t ulSize = 0;
    UTL::TimeStampT dTime = 0.0;
    bool bIsFolder = false;
};

std::optional<FileInfoC> GetFileInfo(const StringC& strPath);

/// The files and folders in a folder that match a mask, by name, as they were when it was made.
///
///     for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(strFolder, "*.xml"))
class FileIteratorC {
public:
    FileIteratorC(const StringC& strFolder, const StringC& strMask = "*");

    auto begin() const { return m_aEntries.begin(); }
    auto end() const { return m_aEntries.end(); }
    bool IsEmpty() const { return m_aEntries.empty(); }

private:
    std::vector<FileInfoC> m_aEntries;
};

/// Writes a file aside and puts it in place on Commit, so that a failure leaves the old file, or none, never half.
///
/// After a failed write the others do nothing, so it is enough to check Commit.
class FileWriterC {
public:
    explicit FileWriterC(const StringC& strPath);
    /// Discards what was not committed.
    ~FileWriterC();
    FileWriterC(const FileWriterC&) = delete;
    FileWriterC& operator=(const FileWriterC&) = delete;

    bool Write(std::string_view strBytes);
    bool IsGood() const { return m_nError == 0; }
    bool IsDeviceFull() const;
    /// The system's words for what went wrong.
    StringC GetErrorText() const;
    std::uint64_t GetSize() const { return m_ulSize; }
    bool Commit();

private:
    bool Check(bool bDone);

    StringC m_strPath;
    StringC m_strAside;
    std::FILE* m_pFile = nullptr;
    int m_nError = 0;
    std::uint64_t m_ulSize = 0;
    std::uint64_t m_ulRoom = UINT64_MAX;
};

/// Reads a text file line by line, as bytes. Lines end in LF or CR LF; a UTF-8 byte order mark is dropped.
/// A line longer than the limit ends the reading, holding no more of it than the limit in memory.
class LineReaderC {
public:
    explicit LineReaderC(const StringC& strPath, std::size_t ulMaxLength = SIZE_MAX);
    ~LineReaderC();
    LineReaderC(const LineReaderC&) = delete;
    LineReaderC& operator=(const LineReaderC&) = delete;

    bool IsOpen() const { return m_pFile != nullptr; }
    /// Nothing at the end of the file. The view is good until the next call.
    std::optional<std::string_view> ReadLine();
    /// Tells a read error, or a line over the limit, from the end.
    bool HasFailed() const;
    bool IsTooLong() const { return m_bTooLong; }
    void Rewind();

    /// Of the line last read, counting from 1.
    int GetLineNumber() const { return m_nLine; }

    std::uint64_t GetPosition() const { return m_ulPosition; }
    std::uint64_t GetSize() const { return m_ulSize; }

private:
    std::FILE* m_pFile = nullptr;
    char* m_pBuffer = nullptr;
    std::size_t m_nCapacity = 0;
    std::size_t m_ulMaxLength;
    int m_nLine = 0;
    bool m_bTooLong = false;
    std::uint64_t m_ulPosition = 0;
    std::uint64_t m_ulSize = 0;
};

} // namespace CPI
