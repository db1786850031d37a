#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <cstdio>
#include <libxml/parser.h>
#include <memory>

namespace XML {

/// A file as a series of start tags, texts and end tags. libxml2 is fed one block at a time and its callbacks only
/// fill a queue, so no exception ever crosses it. It runs without namespace processing, which gives tags as written
/// and declarations as attributes. What the getters give is good until the next call of Next.
class EventReaderC {
public:
    enum EventE { EV_Start, EV_Text, EV_End, EV_EndOfFile };

    explicit EventReaderC(const StringC& strPath);

    /// Throws XmlErrorC, again and again, once everything before the fault has been given.
    EventE Next();

    std::string_view GetTag() const { return GetString(0); }
    std::string_view GetText() const { return GetString(0); }
    int GetAttributeCount() const { return m_oCurrent.nAttributes; }
    std::string_view GetAttributeName(int nIndex) const { return GetString(1 + 2 * nIndex); }
    std::string_view GetAttributeValue(int nIndex) const { return GetString(2 + 2 * nIndex); }
    std::int64_t GetPosition() const { return m_oCurrent.lPosition; }
    std::int64_t GetFileSize() const { return m_lFileSize; }

private:
    struct EventC {
        EventE eKind = EV_EndOfFile;
        std::size_t ulFirstString = 0;
        int nAttributes = 0;
        std::int64_t lPosition = 0;
    };

    static void OnStart(void* pSelf, const xmlChar* szTag, const xmlChar** pszAttributes) noexcept;
    static void OnEnd(void* pSelf, const xmlChar* szTag) noexcept;
    static void OnText(void* pSelf, const xmlChar* pText, int nLength) noexcept;
    static void OnEntity(void* pSelf, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) noexcept;

    void ReadBlock();
    void Refuse(const char* szReason);
    void AddString(std::string_view strText);
    std::string_view GetString(int nIndex) const;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> m_pFile;
    std::unique_ptr<xmlParserCtxt, void (*)(xmlParserCtxt*)> m_poParser;
    std::int64_t m_lFileSize = 0;
    std::int64_t m_lBytesRead = 0;
    std::int64_t m_lLastPosition = 0;
    int m_nDepth = 0;
    std::size_t m_ulTextSize = 0; ///< of the text since the last tag
    bool m_bAtEnd = false;
    bool m_bLatin1 = false;     ///< converted before libxml2 sees it
    std::string m_strConverted; ///< the last block so converted
    std::string m_strError;

    std::vector<EventC> m_aoEvents;
    std::size_t m_ulNextEvent = 0;
    EventC m_oCurrent;
    std::string m_strStrings;             ///< the strings of the queued events, end to end
    std::vector<std::size_t> m_aulStarts; ///< where each begins
};

} // namespace XML
