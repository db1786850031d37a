#pragma once

#include "CPI_File.hpp"

#include <stdexcept>

namespace IO {

/// A file cannot be made or written. `what()` is fit for the surveyor, and says so when the device is full.
class IOException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Writes a UTF-8 file with a byte order mark. The file appears on Close, whole; a writer that is destroyed before
/// leaves nothing. Everything but the destructor may throw IOException.
class StreamWriterC {
public:
    explicit StreamWriterC(const StringC& strPath);

    void Write(std::string_view strBytes);
    /// The bytes of a file that another writer has closed, without its byte order mark.
    void AppendFile(const StringC& strPath);
    void Close();

private:
    void Flush();
    [[noreturn]] void Fail(const char* szWhat) const;

    CPI::FileWriterC m_oFile;
    std::string m_strBuffer;
};

/// Streams XML, without a declaration or indentation, each start tag on a line of its own. Texts are escaped and lose
/// the characters that XML forbids; numbers get six decimals.
class XmlStreamWriterC {
public:
    explicit XmlStreamWriterC(const StringC& strPath) : m_oStream(strPath) {}

    void StartElement(std::string_view strName);
    /// Only before the element's content.
    void AddAttribute(std::string_view strName, const StringC& strValue);
    void AddAttribute(std::string_view strName, double dValue);
    void WriteText(const StringC& strText);
    void WritePair(double dValue1, double dValue2);
    void EndElement();
    /// An element that holds only a text.
    void WriteElement(std::string_view strName, const StringC& strText);
    /// Another writer's document, as a child of the open element.
    void AppendFile(const StringC& strPath);
    /// Ends the open elements, then the file.
    void Close();

private:
    void CompleteStartTag(std::string_view strEnding);
    void WriteEscaped(std::string_view strText, bool bInAttribute);

    StreamWriterC m_oStream;
    std::vector<std::string> m_astrOpen;
    bool m_bInStartTag = false;
};

/// Appends a number with six decimals.
void AppendNumber(std::string& strText, double dValue);

} // namespace IO
