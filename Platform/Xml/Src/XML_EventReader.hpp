#pragma once

#include "UTL_String.hpp"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <libxml/parser.h>
#include <memory>
#include <vector>

namespace XML {

/// A file as a series of start tags, texts and end tags. libxml2 is fed one block at a time and its callbacks only
/// fill a queue, so no exception ever crosses it. It runs without namespace processing, which gives tags as written
/// and declarations as attributes. What the getters give is good until the next call of Next.
class EventReaderC {
public:
    enum EventE { EV_Start, EV_Text, EV_End, EV_EndOfFile };

    explicit EventReaderC(const StringC& strPath);

    /// Throws XmlErrorC, again and again, once everything before the fault has been given.
    EventE Next()
    {
        if (m_ulNextEvent == m_ulQueued)
            ReadQueue();
        return TakeEvent();
    }

    std::string_view GetTag() const { return GetString(0); }
    std::string_view GetText() const { return {m_pcCurrent, m_ulCurrentSize}; }
    int GetAttributeCount() const { return static_cast<int>(m_ulCurrentSize / 2); }
    std::string_view GetAttributeName(int nIndex) const { return GetString(1 + 2 * nIndex); }
    std::string_view GetAttributeValue(int nIndex) const { return GetString(2 + 2 * nIndex); }
    std::int64_t GetPosition() const { return m_lPosition; }
    std::int64_t GetFileSize() const { return m_lFileSize; }

private:
    // The events of one block are kept end to end in one buffer. Each begins with a word that holds its kind in the
    // lowest two bits and a count in the others: a text's bytes follow, which it counts; a start tag's strings, which
    // it counts, follow the position and one offset more than there are strings, the last where they end.
    static constexpr unsigned KIND_BITS = 2;
    static constexpr std::uint32_t KIND_MASK = (1u << KIND_BITS) - 1;

    static void OnStart(void* pSelf, const xmlChar* szTag, const xmlChar** pszAttributes) noexcept;
    static void OnEnd(void* pSelf, const xmlChar* szTag) noexcept;
    static void OnText(void* pSelf, const xmlChar* pText, int nLength) noexcept;
    static void OnEntity(void* pSelf, const xmlChar*, int, const xmlChar*, const xmlChar*, xmlChar*) noexcept;

    void ReadQueue();
    void ReadBlock();
    void Refuse(const char* szReason);
    void AddStart(const xmlChar* szTag, const xmlChar** pszAttributes);
    void AddText(std::string_view strText);
    void AddWord(EventE eKind, std::size_t ulCount);
    char* Reserve(std::size_t ulBytes);
    void Grow(std::size_t ulBytes);

    EventE TakeEvent()
    {
        const char* pcEvent = m_pcQueue.get() + m_ulNextEvent;
        std::uint32_t ulWord;
        std::memcpy(&ulWord, pcEvent, sizeof ulWord);
        pcEvent += sizeof ulWord;
        const auto eKind = static_cast<EventE>(ulWord & KIND_MASK);
        m_ulCurrentSize = ulWord >> KIND_BITS;
        m_pcCurrent = pcEvent;
        if (eKind == EV_Text) {
            pcEvent += m_ulCurrentSize;
        } else if (eKind == EV_Start) {
            std::memcpy(&m_lPosition, pcEvent, sizeof m_lPosition);
            m_pcCurrent += sizeof m_lPosition;
            std::uint32_t ulBytes;
            std::memcpy(&ulBytes, m_pcCurrent + m_ulCurrentSize * sizeof ulBytes, sizeof ulBytes);
            pcEvent = m_pcCurrent + (m_ulCurrentSize + 1) * sizeof ulBytes + ulBytes;
        }
        m_ulNextEvent = static_cast<std::size_t>(pcEvent - m_pcQueue.get());
        return eKind;
    }

    /// Of the start tag that is current.
    std::string_view GetString(int nIndex) const
    {
        std::uint32_t aulOffsets[2];
        std::memcpy(aulOffsets, m_pcCurrent + nIndex * sizeof(std::uint32_t), sizeof aulOffsets);
        const char* pcBytes = m_pcCurrent + (m_ulCurrentSize + 1) * sizeof(std::uint32_t);
        return {pcBytes + aulOffsets[0], aulOffsets[1] - aulOffsets[0]};
    }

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

    std::unique_ptr<char[]> m_pcQueue;
    std::size_t m_ulQueued = 0;        ///< bytes
    std::size_t m_ulCapacity = 0;      ///< bytes
    std::size_t m_ulNextEvent = 0;     ///< where it begins
    const char* m_pcCurrent = nullptr; ///< what follows the word of the current event, or of a start its position
    std::size_t m_ulCurrentSize = 0;   ///< its count
    std::int64_t m_lPosition = 0;      ///< of the last start tag
};

} // namespace XML
