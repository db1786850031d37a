/*
 * Writes a UTF-8 file in blocks, behind a byte order mark, and XML on top of that. Escaped text
 * collects in the stream's buffer, which goes to the file once it holds a block. A start tag stays
 * unfinished until content or the end follows, since only then is it known how it closes. Close
 * comes last: it ends the open elements, writes the rest of the buffer and commits the file.
 */
#include "IO_StreamWriter.hpp"

#include "CNV_Texts.hpp"
#include "UTL_Verify.hpp"

#include <charconv>
#include <fstream>

namespace IO {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
constexpr std::size_t BLOCK_SIZE = 1 << 16;
constexpr const char* CANNOT_WRITE = "Can't write to file.";

/// What stands for the ASCII character in a file; nothing if it stands for itself.
std::optional<std::string_view> GetReplacement(char c, bool bInAttribute)
{
    switch (c) {
    case '"': return "&quot;";
    case '&': return "&amp;";
    case '\'': return "&apos;";
    case '<': return "&lt;";
    case '>': return "&gt;";
    // Parsers turn a raw tab or line feed in an attribute into a space, hence the references. In
    // text both are returned as themselves, which keeps them out of the default case.
    case '\t': return bInAttribute ? "&#9;" : "\t";
    case '\n': return bInAttribute ? "&#10;" : "\n";
    case '\r': return "&#13;";
    // Without the cast, a signed char would put the bytes of multi-byte characters below the space
    // and drop them. The empty replacement removes control characters, which XML 1.0 cannot hold.
    default: return static_cast<unsigned char>(c) < ' ' ? std::optional<std::string_view>("") : std::nullopt;
    }
}

/// U+FFFE and U+FFFF
bool StartsWithNonCharacter(std::string_view strText)
{
    return strText.starts_with("\xEF\xBF\xBE") || strText.starts_with("\xEF\xBF\xBF");
}

} // namespace

void AppendNumber(std::string& strText, double dValue)
{
    constexpr int DECIMALS = 6;
    // The longest result has a sign, 309 digits, a point and 6 decimals: 317 of these 320
    // characters.
    char acDigits[std::numeric_limits<double>::max_exponent10 + 2 * DECIMALS];
    const char* pEnd = std::to_chars(acDigits, std::end(acDigits), dValue, std::chars_format::fixed, DECIMALS).ptr;
    const std::string_view strNumber(acDigits, pEnd);
    // A tiny negative value such as -0.0000001 rounds to "-0.000000" and loses its sign here.
    strText += strNumber == "-0.000000" ? strNumber.substr(1) : strNumber;
}

StreamWriterC::StreamWriterC(const StringC& strPath) : m_oFile(strPath)
{
    // Written past the buffer, so that a file that cannot be opened is reported at once and not at
    // the first flush.
    if (!m_oFile.Write(BYTE_ORDER_MARK))
        Fail("Opening file for writing failed.");
}

void StreamWriterC::Write(std::string_view strBytes)
{
    m_strBuffer += strBytes;
    if (m_strBuffer.size() >= BLOCK_SIZE)
        Flush();
}

void StreamWriterC::AppendFile(const StringC& strPath)
{
    std::ifstream oSource(strPath.Utf8(), std::ios::binary);
    std::string strBlock(BYTE_ORDER_MARK.size(), '\0');
    // The mark is checked and left behind, as it belongs only at the start of the written file. A
    // source that is missing or shorter than the mark fails here too.
    if (!oSource.read(strBlock.data(), std::ssize(strBlock)) || strBlock != BYTE_ORDER_MARK)
        throw IOException("Opening file for append failed.");

    strBlock.resize(BLOCK_SIZE);
    // The last, short read sets the fail state but still delivers bytes, so the count decides:
    // 70000 bytes come as 65536, then 4464, then 0.
    while (oSource.read(strBlock.data(), std::ssize(strBlock)).gcount() > 0)
        Write({strBlock.data(), static_cast<std::size_t>(oSource.gcount())});
    if (oSource.bad())
        throw IOException(CANNOT_WRITE);
}

void StreamWriterC::Flush()
{
    if (!m_oFile.Write(m_strBuffer))
        Fail(CANNOT_WRITE);
    m_strBuffer.clear();
}

void StreamWriterC::Close()
{
    Flush();
    if (!m_oFile.Commit())
        Fail(CANNOT_WRITE);
}

void StreamWriterC::Fail(const char* szWhat) const
{
    const StringC strReason = m_oFile.IsDeviceFull() ? StringC(CNV::M_DEVICE_FULL) : m_oFile.GetErrorText() + ".";
    throw IOException(szWhat + (" " + strReason.Utf8()));
}

void XmlStreamWriterC::StartElement(std::string_view strName)
{
    CompleteStartTag(">\n");
    m_oStream.Write("<");
    m_oStream.Write(strName);
    m_astrOpen.emplace_back(strName);
    m_bInStartTag = true;
}

void XmlStreamWriterC::AddAttribute(std::string_view strName, const StringC& strValue)
{
    if (!VERIFY(m_bInStartTag))
        return;
    m_oStream.Write(" ");
    m_oStream.Write(strName);
    m_oStream.Write("=\"");
    WriteEscaped(strValue.Utf8(), true);
    m_oStream.Write("\"");
}

void XmlStreamWriterC::AddAttribute(std::string_view strName, double dValue)
{
    std::string strNumber;
    AppendNumber(strNumber, dValue);
    AddAttribute(strName, StringC(std::move(strNumber)));
}

void XmlStreamWriterC::WriteText(const StringC& strText)
{
    CompleteStartTag(">");
    WriteEscaped(strText.Utf8(), false);
}

void XmlStreamWriterC::WritePair(double dValue1, double dValue2)
{
    std::string strPair;
    AppendNumber(strPair, dValue1);
    strPair += ' ';
    AppendNumber(strPair, dValue2);
    CompleteStartTag(">");
    m_oStream.Write(strPair);
}

void XmlStreamWriterC::EndElement()
{
    if (!VERIFY(!m_astrOpen.empty()))
        return;
    // Nothing came after the attributes, so the short form will do. WriteText finishes the start
    // tag even for an empty text, which then gets a separate end tag.
    if (m_bInStartTag) {
        CompleteStartTag(" />\n");
    } else {
        m_oStream.Write("</");
        m_oStream.Write(m_astrOpen.back());
        m_oStream.Write(">\n");
    }
    m_astrOpen.pop_back();
}

void XmlStreamWriterC::WriteElement(std::string_view strName, const StringC& strText)
{
    StartElement(strName);
    WriteText(strText);
    EndElement();
}

void XmlStreamWriterC::AppendFile(const StringC& strPath)
{
    CompleteStartTag(">\n");
    m_oStream.AppendFile(strPath);
}

void XmlStreamWriterC::Close()
{
    while (!m_astrOpen.empty())
        EndElement();
    m_oStream.Close();
}

void XmlStreamWriterC::CompleteStartTag(std::string_view strEnding)
{
    if (std::exchange(m_bInStartTag, false))
        m_oStream.Write(strEnding);
}

void XmlStreamWriterC::WriteEscaped(std::string_view strText, bool bInAttribute)
{
    const bool bAscii = std::ranges::all_of(strText, [](unsigned char c) { return c < 0x80; });
    // Bytes that are not valid UTF-8 are taken as Latin-1. The converted text is valid, so this
    // calls itself only once.
    if (!bAscii && !UTL::IsValidUtf8(strText))
        return WriteEscaped(StringC::FromLatin1(strText).Utf8(), bInAttribute);

    std::size_t ulWritten = 0;
    for (std::size_t i = 0; i < strText.size(); ++i) {
        const bool bNonCharacter = !bAscii && StartsWithNonCharacter(strText.substr(i));
        const std::optional<std::string_view> oReplacement = GetReplacement(strText[i], bInAttribute);
        if (!oReplacement && !bNonCharacter)
            continue;
        m_oStream.Write(strText.substr(ulWritten, i - ulWritten));
        m_oStream.Write(oReplacement.value_or(""));
        // Everything before this index is written or dropped. For "a<b", the "a" and the
        // replacement go out at i = 1, this becomes 2, and the "b" follows after the loop.
        ulWritten = i + (bNonCharacter ? 3 : 1);
    }
    m_oStream.Write(strText.substr(ulWritten));
}

} // namespace IO
