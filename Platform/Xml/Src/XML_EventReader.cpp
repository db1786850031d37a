/*
 * Feeds a file to libxml2's push parser block by block and packs what its callbacks report into
 * one buffer of events, which are then handed out singly. When the buffer is used up, ReadQueue
 * calls ReadBlock until there is an event, an error or the end of the file. Each block's events
 * overwrite those of the block before. A fault is only noted in m_strError, which also silences
 * the callbacks that follow, and ReadQueue throws it once the events queued before it have been
 * taken.
 */
#include "XML_EventReader.hpp"

#include "XML_Diagnostics.hpp"
#include "XML_Error.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>

#include <libxml/SAX2.h>
#include <libxml/parserInternals.h>
#include <sys/stat.h>

namespace XML {
namespace {

constexpr std::size_t BLOCK_SIZE = 16 * 1024;
constexpr int MAX_DEPTH = 256;
/// The time that libxml2 takes for a tag grows with the square of its attributes.
constexpr std::ptrdiff_t MAX_TAG_SIZE = 256 * 1024;
/// A tag with few attributes may be longer: one attribute of a layer lists all its lines.
constexpr std::ptrdiff_t MAX_LIST_TAG_SIZE = 4 * 1024 * 1024;
// Measured by counting '=' in the raw bytes, so those within attribute values count too.
constexpr std::ptrdiff_t FEW_ATTRIBUTES = 1000;
/// The longest text between two tags. The longest of a design, a list of points along a line, stays far below, and a
/// longer one would be held whole by whoever reads it.
constexpr std::size_t MAX_TEXT_SIZE = 16 * 1024 * 1024;

/// A file that declares itself Latin-1 in these words is converted here: libxml2 would check for bytes left to convert
/// at every step of its push parser, which makes it a third slower. Any other declaration is left to libxml2.
bool DeclaresLatin1(std::string_view strStart)
{
    // Drops the word from the front when it matches, so the calls have to follow the order of the
    // declaration.
    const auto Take = [&](std::string_view strWord) {
        const bool bTaken = strStart.starts_with(strWord);
        if (bTaken)
            strStart.remove_prefix(strWord.size());
        return bTaken;
    };
    const auto TakeQuoted = [&](std::string_view strValue) {
        constexpr std::string_view QUOTES = "\"'";
        if (strStart.size() < strValue.size() + 2 || QUOTES.find(strStart[0]) == std::string_view::npos ||
            strStart[strValue.size() + 1] != strStart[0])
            return false;
        // Only the file's letters are raised, so the wanted value must be given in capitals;
        // "iso-8859-1" then matches too.
        const bool bSame = std::ranges::equal(strStart.substr(1, strValue.size()), strValue, [](char c, char cWanted) {
            return std::toupper(static_cast<unsigned char>(c)) == cWanted;
        });
        strStart.remove_prefix(strValue.size() + 2);
        return bSame;
    };
    return Take("<?xml version=") && TakeQuoted("1.0") && Take(" encoding=") && TakeQuoted("ISO-8859-1");
}

bool IsAscii(const char* pBegin, const char* pEnd)
{
    std::uint64_t ulBits = 0;
    for (; pEnd - pBegin >= 8; pBegin += 8) {
        // Copied rather than cast, since the text need not be aligned for a 64-bit read.
        std::uint64_t ulWord;
        std::memcpy(&ulWord, pBegin, 8);
        ulBits |= ulWord;
    }
    // The last seven bytes or fewer fall into the lowest byte, whose top bit the mask covers as
    // well.
    for (; pBegin < pEnd; ++pBegin)
        ulBits |= static_cast<unsigned char>(*pBegin);
    return (ulBits & 0x8080808080808080) == 0;
}

/// Latin-1 to UTF-8; `strUtf8` gets two bytes for each above 127.
void Latin1ToUtf8(std::string_view strLatin1, std::string& strUtf8)
{
    strUtf8.clear();
    for (const char c : strLatin1) {
        const auto uc = static_cast<unsigned char>(c);
        if (uc < 0x80) {
            strUtf8 += c;
            continue;
        }
        // The upper two bits go into the first byte and the lower six into the second: 0xE9
        // becomes 0xC3 0xA9.
        strUtf8 += static_cast<char>(0xC0 | (uc >> 6));
        strUtf8 += static_cast<char>(0x80 | (uc & 0x3F));
    }
}

// ReadBlock asks this of the bytes still unread when a block ends within a start tag. At 300 KB,
// 1000 equals signs pass and 1001 do not; beyond 4 MB the count no longer matters.
bool IsTagTooLong(const xmlChar* pBegin, const xmlChar* pEnd)
{
    const std::ptrdiff_t lSize = pEnd - pBegin;
    return lSize > MAX_LIST_TAG_SIZE || (lSize > MAX_TAG_SIZE && std::count(pBegin, pEnd, '=') > FEW_ATTRIBUTES);
}

const char* AsChars(const xmlChar* pText)
{
    return pText ? reinterpret_cast<const char*>(pText) : "";
}

// xmlFreeParserCtxt leaves the document alone, so it is freed first, while the context still
// points to it.
void FreeParser(xmlParserCtxt* poParser)
{
    xmlFreeDoc(poParser->myDoc); // libxml2 makes one to hold an entity declaration
    xmlFreeParserCtxt(poParser);
}

} // namespace

EventReaderC::EventReaderC(const StringC& strPath)
    : m_pFile(std::fopen(strPath.c_str(), "rbe"), std::fclose), m_poParser(nullptr, FreeParser)
{
    // fopen also opens a folder for reading, so the type of what was opened is checked, on the
    // open file itself.
    struct stat oStatus;
    if (!m_pFile || fstat(fileno(m_pFile.get()), &oStatus) != 0 || !S_ISREG(oStatus.st_mode))
        throw XmlErrorC("The file cannot be opened: " + strPath.Utf8());
    m_lFileSize = oStatus.st_size;

    // Callbacks left null are skipped. The parser copies the handler, so it may be a local.
    xmlSAXHandler oHandler{};
    oHandler.startElement = OnStart;
    oHandler.endElement = OnEnd;
    oHandler.characters = oHandler.ignorableWhitespace = oHandler.cdataBlock = OnText;
    oHandler.entityDecl = OnEntity;
    const DiagnosticsC oDiagnostics(m_strError);
    // The parser keeps this address and returns it as pSelf to the callbacks, so a reader has to
    // stay where it was built.
    m_poParser.reset(xmlCreatePushParserCtxt(&oHandler, this, nullptr, 0, nullptr));
    if (!m_poParser)
        throw std::bad_alloc();
    // Only the predefined entities can ever be replaced, since a declaration ends the read.
    xmlCtxtUseOptions(m_poParser.get(), XML_PARSE_NOENT | XML_PARSE_NONET);
}

void EventReaderC::ReadQueue()
{
    // A loop, since a block within a long tag may yield no event at all.
    while (m_ulNextEvent == m_ulQueued) {
        if (!m_strError.empty())
            throw XmlErrorC(m_strError);
        if (m_bAtEnd) {
            // The end of the file, again and again.
            m_ulQueued = m_ulNextEvent = 0;
            AddWord(EV_EndOfFile, 0);
            return;
        }
        ReadBlock();
    }
}

void EventReaderC::ReadBlock()
{
    // The callbacks append, so the queue is rewound before they run. Its memory is kept for the
    // next block.
    m_ulQueued = 0;
    m_ulNextEvent = 0;

    char acBlock[BLOCK_SIZE];
    const std::size_t ulCount = std::fread(acBlock, 1, BLOCK_SIZE, m_pFile.get());
    m_lBytesRead += static_cast<std::int64_t>(ulCount);
    // A short block is not yet the end; the empty read after it is, and tells libxml2 to finish.
    m_bAtEnd = ulCount == 0;
    if (std::ferror(m_pFile.get()))
        return Refuse("The file cannot be read.");

    std::string_view strChunk(acBlock, ulCount);
    // True for the first block only. The option must be set before libxml2 parses the declaration,
    // or it would convert the text a second time.
    if (m_lBytesRead == static_cast<std::int64_t>(ulCount) && DeclaresLatin1(strChunk)) {
        m_bLatin1 = true;
        xmlCtxtUseOptions(m_poParser.get(), XML_PARSE_NOENT | XML_PARSE_NONET | XML_PARSE_IGNORE_ENC);
    }
    // ASCII is the same in both encodings and needs no copy. Latin-1 has one byte for each
    // character, so the end of a block never splits one.
    if (m_bLatin1 && !IsAscii(acBlock, acBlock + ulCount)) {
        Latin1ToUtf8(strChunk, m_strConverted);
        strChunk = m_strConverted;
    }

    const DiagnosticsC oDiagnostics(m_strError);
    const bool bFailed =
        xmlParseChunk(m_poParser.get(), strChunk.data(), static_cast<int>(strChunk.size()), m_bAtEnd) != 0;
    // A position of 0 means that no start tag was seen, as OnStart sets at least 1. These two
    // cases come before the general one, which would call them malformed. There, the code alone is
    // not enough, since libxml2 also sets one for errors that leave a document well formed.
    if (m_bAtEnd && m_lLastPosition == 0)
        m_strError = "The file holds no XML.";
    else if (m_bAtEnd && m_nDepth > 0)
        m_strError = "The file ends before its last element does.";
    else if (bFailed && !m_poParser->wellFormed)
        Refuse("Malformed XML.");
    else if (m_poParser->instate == XML_PARSER_START_TAG &&
             IsTagTooLong(m_poParser->input->cur, m_poParser->input->end))
        Refuse("A tag is too long.");
}

void EventReaderC::Refuse(const char* szReason)
{
    // The first reason stays, as later faults may only follow from it.
    if (m_strError.empty())
        m_strError = "Line " + std::to_string(xmlSAX2GetLineNumber(m_poParser.get())) + ": " + szReason;
    xmlStopParser(m_poParser.get());
}

void EventReaderC::Grow(std::size_t ulBytes)
{
    // Doubling keeps the copying low over many events; the other term serves the first call, when
    // the capacity is 0, and events larger than the doubled buffer.
    const std::size_t ulCapacity = std::max(2 * m_ulCapacity, m_ulQueued + ulBytes);
    auto pcQueue = std::make_unique_for_overwrite<char[]>(ulCapacity);
    if (m_ulQueued > 0)
        std::memcpy(pcQueue.get(), m_pcQueue.get(), m_ulQueued);
    m_pcQueue = std::move(pcQueue);
    m_ulCapacity = ulCapacity;
}

inline char* EventReaderC::Reserve(std::size_t ulBytes)
{
    if (m_ulQueued + ulBytes > m_ulCapacity)
        Grow(ulBytes);
    // Good only until the next Reserve, which may move the buffer.
    char* pcFree = m_pcQueue.get() + m_ulQueued;
    m_ulQueued += ulBytes;
    return pcFree;
}

inline void EventReaderC::AddWord(EventE eKind, std::size_t ulCount)
{
    // A text of 5 bytes gives 5 << 2 | 1 = 21.
    const auto ulWord = static_cast<std::uint32_t>(ulCount << KIND_BITS | eKind);
    std::memcpy(Reserve(sizeof ulWord), &ulWord, sizeof ulWord);
}

void EventReaderC::AddStart(const xmlChar* szTag, const xmlChar** pszAttributes)
{
    // The tag, then each attribute's name and value.
    std::size_t ulStrings = 1;
    // libxml2 passes names and values in turn up to a null name, or a null array if there are
    // none. The loop looks at 0, 2, 4 and so on.
    while (pszAttributes && pszAttributes[ulStrings - 1])
        ulStrings += 2;
    const auto GetString = [&](std::size_t ulString) {
        return AsChars(ulString == 0 ? szTag : pszAttributes[ulString - 1]);
    };

    // Kept as an offset, since the second Reserve below may move the buffer and leave pcEvent
    // stale.
    const std::size_t ulFirst = m_ulQueued;
    const auto ulWord = static_cast<std::uint32_t>(ulStrings << KIND_BITS | EV_Start);
    constexpr std::size_t OFFSETS = sizeof ulWord + sizeof m_lLastPosition;
    char* pcEvent = Reserve(OFFSETS + (ulStrings + 1) * sizeof(std::uint32_t));
    std::memcpy(pcEvent, &ulWord, sizeof ulWord);
    std::memcpy(pcEvent + sizeof ulWord, &m_lLastPosition, sizeof m_lLastPosition);
    std::uint32_t ulOffset = 0;
    // Runs one past the strings to store the end of the last. For a tag "a" with x="10" the
    // offsets are 0, 1, 2 and 4.
    for (std::size_t ul = 0; ul <= ulStrings; ++ul) {
        std::memcpy(pcEvent + OFFSETS + ul * sizeof ulOffset, &ulOffset, sizeof ulOffset);
        if (ul < ulStrings)
            ulOffset += static_cast<std::uint32_t>(std::strlen(GetString(ul)));
    }

    char* pcBytes = Reserve(ulOffset);
    const char* pcOffsets = m_pcQueue.get() + ulFirst + OFFSETS;
    for (std::size_t ul = 0; ul < ulStrings; ++ul) {
        std::uint32_t aulOffsets[2];
        std::memcpy(aulOffsets, pcOffsets + ul * sizeof ulOffset, sizeof aulOffsets);
        std::memcpy(pcBytes + aulOffsets[0], GetString(ul), aulOffsets[1] - aulOffsets[0]);
    }
}

void EventReaderC::AddText(std::string_view strText)
{
    // The count has 30 bits, which suffice since OnText refuses more than 16 MB.
    const auto ulWord = static_cast<std::uint32_t>(strText.size() << KIND_BITS | EV_Text);
    char* pcEvent = Reserve(sizeof ulWord + strText.size());
    std::memcpy(pcEvent, &ulWord, sizeof ulWord);
    std::memcpy(pcEvent + sizeof ulWord, strText.data(), strText.size());
}

void EventReaderC::OnStart(void* pSelf, const xmlChar* szTag, const xmlChar** pszAttributes) noexcept
{
    EventReaderC& oSelf = *static_cast<EventReaderC*>(pSelf);
    // Counted before the test, so the 257th open element is refused and yields no event.
    if (++oSelf.m_nDepth > MAX_DEPTH)
        oSelf.Refuse("The elements are nested too deeply.");
    if (!oSelf.m_strError.empty())
        return;

    const xmlParserInput& oInput = *oSelf.m_poParser->input;
    // What was read less what the parser still holds: 16384 read and 384 left give 16000.
    // Converted text is longer than its source, which can push this back, so each position is at
    // least one above the last. AddStart stores it and must come after.
    oSelf.m_lLastPosition = std::max(oSelf.m_lLastPosition + 1, oSelf.m_lBytesRead - (oInput.end - oInput.cur));
    oSelf.AddStart(szTag, pszAttributes);
    oSelf.m_ulTextSize = 0;
}

void EventReaderC::OnEnd(void* pSelf, const xmlChar*) noexcept
{
    EventReaderC& oSelf = *static_cast<EventReaderC*>(pSelf);
    if (!oSelf.m_strError.empty())
        return;
    // libxml2 reports an end for empty elements too, so the depth returns to 0 in a complete file,
    // which ReadBlock checks.
    --oSelf.m_nDepth;
    oSelf.AddWord(EV_End, 0);
    oSelf.m_ulTextSize = 0;
}

void EventReaderC::OnText(void* pSelf, const xmlChar* pText, int nLength) noexcept
{
    EventReaderC& oSelf = *static_cast<EventReaderC*>(pSelf);
    // Summed over calls, since libxml2 hands over a long text in pieces, each of which becomes an
    // event.
    oSelf.m_ulTextSize += static_cast<std::size_t>(nLength);
    if (oSelf.m_ulTextSize > MAX_TEXT_SIZE)
        oSelf.Refuse("A text is too long: the file is damaged, or not one of a design.");
    if (!oSelf.m_strError.empty())
        return;
    oSelf.AddText({AsChars(pText), static_cast<std::size_t>(nLength)});
}

void EventReaderC::OnEntity(void* pSelf, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) noexcept
{
    static_cast<EventReaderC*>(pSelf)->Refuse("The file declares entities, which are not allowed.");
}

} // namespace XML
