/*
 * Builds and takes apart the binary messages of a machine link, which travel low byte first in
 * checksummed frames. The Append calls add fields to a payload behind a fixed block header, and
 * ComFrameC::Build wraps that block in start bytes, length, application number and checksum.
 * ParseFrame goes the other way: it checks a received frame and copies its block in, after which
 * the Next calls must take the fields in the order in which they were appended. Apart from raw
 * bytes, fields fill an even number of bytes.
 */
#include "PLK_ComProtocol.hpp"

#include "ODM_JobRange.hpp"

#include <bit>
#include <cmath>
#include <cstring>

namespace PLK {
namespace {

constexpr std::uint8_t START_1 = 0x9C;
constexpr std::uint8_t START_2 = 0xAE;
constexpr std::uint8_t MARKER = 0xCC;
constexpr std::uint8_t KIND_SENT = 3;

std::uint16_t ReadU16(const std::uint8_t* pBytes)
{
    return static_cast<std::uint16_t>(pBytes[0] | pBytes[1] << 8);
}

void WriteU16(std::uint8_t* pBytes, std::uint16_t unValue)
{
    pBytes[0] = static_cast<std::uint8_t>(unValue);
    pBytes[1] = static_cast<std::uint8_t>(unValue >> 8);
}

// The sum starts behind the two start bytes and takes in the length field. Negated, it brings the
// 16-bit total to zero: bytes that add up to 0x0123 give 0xFEDD.
std::uint16_t Checksum(const std::uint8_t* pFrame, std::uint16_t unLength)
{
    std::uint16_t unSum = 0;
    for (std::uint16_t unAt = 2; unAt < unLength; ++unAt)
        unSum = static_cast<std::uint16_t>(unSum + pFrame[unAt]);
    return static_cast<std::uint16_t>(-unSum);
}

/// What has no Latin-1 character goes as a question mark.
std::string ToLatin1(const StringC& strText)
{
    std::string strBytes;
    const std::u16string strWide = ToUtf16(strText);
    // A character above U+FFFF is two codes here, so it leaves two question marks.
    for (const char16_t cCode : strWide)
        strBytes += cCode < 0x100 ? static_cast<char>(cCode) : '?';
    return strBytes;
}

} // namespace

// The message number is cleared along with the payload, so SetMsgId has to come after this call.
void ComProtocolC::Reset()
{
    m_aBlock.fill(0);
    // ParseFrame accepts only a block whose first byte holds this length.
    m_aBlock[0] = HEADER_LENGTH;
    m_aBlock[2] = 16;
    m_unDataLen = 0;
    m_unReadPos = 0;
    m_bReadValid = true;
}

void ComProtocolC::SetMsgId(std::uint16_t unId)
{
    WriteU16(&m_aBlock[3], unId);
}

void ComProtocolC::CopyFrom(const ComProtocolC& oOther)
{
    m_aBlock = oOther.m_aBlock;
    m_unDataLen = oOther.m_unDataLen;
    m_unReadPos = oOther.m_unReadPos;
    m_bReadValid = oOther.m_bReadValid;
}

// Does not check the space itself: a caller has to Reserve it first.
void ComProtocolC::PutBytes(const void* pBytes, int nBytes)
{
    // An empty block of a log comes with no bytes at all, and memcpy takes no null pointer even for none.
    if (nBytes <= 0)
        return;
    std::memcpy(m_aBlock.data() + HEADER_LENGTH + m_unDataLen, pBytes, static_cast<std::size_t>(nBytes));
    m_unDataLen = static_cast<std::uint16_t>(m_unDataLen + nBytes);
}

bool ComProtocolC::AppendScalar(std::span<const std::uint8_t> aBytes)
{
    // Whatever its size, no number goes behind offset 496.
    if (m_unDataLen + 8 >= unPROT_DATA_BLOCK_MAX)
        return false;
    return AppendRaw(aBytes);
}

// A byte travels as two, the value and a zero, to keep the payload even. NextByte takes both.
bool ComProtocolC::AppendByte(std::uint8_t ucValue)
{
    const std::uint8_t aBytes[2] = {ucValue, 0};
    return AppendScalar(aBytes);
}

bool ComProtocolC::AppendU16(std::uint16_t unValue)
{
    std::uint8_t aBytes[2];
    WriteU16(aBytes, unValue);
    return AppendScalar(aBytes);
}

bool ComProtocolC::AppendU32(std::uint32_t ulValue)
{
    const std::uint8_t aBytes[4] = {static_cast<std::uint8_t>(ulValue), static_cast<std::uint8_t>(ulValue >> 8),
                                    static_cast<std::uint8_t>(ulValue >> 16), static_cast<std::uint8_t>(ulValue >> 24)};
    return AppendScalar(aBytes);
}

bool ComProtocolC::AppendFloat(float fValue)
{
    return AppendU32(std::bit_cast<std::uint32_t>(fValue));
}

bool ComProtocolC::AppendDouble(double dValue)
{
    const auto ullBits = std::bit_cast<std::uint64_t>(dValue);
    std::uint8_t aBytes[8];
    for (int nAt = 0; nAt < 8; ++nAt)
        aBytes[nAt] = static_cast<std::uint8_t>(ullBits >> (8 * nAt));
    return AppendScalar(aBytes);
}

// The text ends with a zero byte and is padded to an even size: "AB" takes 2 + 1 + 1 = 4 bytes,
// "ABC" takes 3 + 1 = 4.
bool ComProtocolC::AppendString(const StringC& strValue)
{
    std::string strBytes = ToLatin1(strValue);
    strBytes += '\0';
    if (strBytes.size() % 2 != 0)
        strBytes += '\0';
    // A text that does not fit is refused whole, not shortened. One that would just reach the
    // limit is refused as well.
    if (m_unDataLen + strBytes.size() >= unPROT_DATA_BLOCK_MAX)
        return false;
    return AppendRaw({reinterpret_cast<const std::uint8_t*>(strBytes.data()), strBytes.size()});
}

bool ComProtocolC::AppendWString(const StringC& strValue)
{
    const std::u16string strWide = ToUtf16(strValue);
    std::basic_string<std::uint8_t> strBytes;
    for (const char16_t cCode : strWide) {
        strBytes += static_cast<std::uint8_t>(cCode);
        strBytes += static_cast<std::uint8_t>(cCode >> 8);
    }
    // The terminator is a whole 16-bit zero. The size is even already, so no padding follows.
    strBytes.append(2, 0);
    if (m_unDataLen + strBytes.size() >= unPROT_DATA_BLOCK_MAX)
        return false;
    return AppendRaw(strBytes);
}

bool ComProtocolC::AppendBlock(std::span<const std::uint8_t> aBytes)
{
    // A length word, the bytes and a padding byte if their number is odd: 5 bytes need 2 + 5 + 1 =
    // 8.
    const std::size_t nSize = 2 + aBytes.size() + aBytes.size() % 2;
    if (aBytes.size() > 0xFFFF || !Reserve(static_cast<int>(std::min<std::size_t>(nSize, 0xFFFF))))
        return false;
    // The length leaves out the padding, which NextBlock works out again from an odd length.
    AppendU16(static_cast<std::uint16_t>(aBytes.size()));
    PutBytes(aBytes.data(), static_cast<int>(aBytes.size()));
    if (aBytes.size() % 2 != 0)
        AppendRaw(std::array<std::uint8_t, 1>{0});
    return true;
}

bool ComProtocolC::AppendRaw(std::span<const std::uint8_t> aBytes)
{
    // The size is compared before the cast, so that a huge one cannot turn into a small or
    // negative int.
    if (aBytes.size() > unPROT_DATA_BLOCK_MAX || !Reserve(static_cast<int>(aBytes.size())))
        return false;
    PutBytes(aBytes.data(), static_cast<int>(aBytes.size()));
    return true;
}

void ComProtocolC::Rewind()
{
    m_unReadPos = 0;
    m_bReadValid = true;
}

// A read past the payload clears the valid flag and moves to the end, so later fields fail too and
// give zero or empty values. The flag stays down until Rewind, Reset or CopyFrom, which lets a
// caller read a whole message and check once.
const std::uint8_t* ComProtocolC::TakeBytes(int nBytes)
{
    if (nBytes < 0 || m_unReadPos + nBytes > m_unDataLen) {
        m_bReadValid = false;
        m_unReadPos = m_unDataLen;
        return nullptr;
    }
    const std::uint8_t* pBytes = m_aBlock.data() + HEADER_LENGTH + m_unReadPos;
    m_unReadPos = static_cast<std::uint16_t>(m_unReadPos + nBytes);
    return pBytes;
}

std::uint8_t ComProtocolC::NextByte()
{
    const std::uint8_t* pBytes = TakeBytes(2);
    return pBytes ? pBytes[0] : 0;
}

std::uint16_t ComProtocolC::NextU16()
{
    const std::uint8_t* pBytes = TakeBytes(2);
    return pBytes ? ReadU16(pBytes) : 0;
}

std::uint32_t ComProtocolC::NextU32()
{
    const std::uint8_t* pBytes = TakeBytes(4);
    if (!pBytes)
        return 0;
    return static_cast<std::uint32_t>(pBytes[0]) | static_cast<std::uint32_t>(pBytes[1]) << 8 |
           static_cast<std::uint32_t>(pBytes[2]) << 16 | static_cast<std::uint32_t>(pBytes[3]) << 24;
}

float ComProtocolC::NextFloat()
{
    const float fValue = std::bit_cast<float>(NextU32());
    if (std::isfinite(fValue))
        return fValue;
    // NaN and infinity count as a failed read, though the four bytes are consumed and the position
    // stays in step.
    m_bReadValid = false;
    return 0.0F;
}

double ComProtocolC::NextDouble()
{
    const std::uint8_t* pBytes = TakeBytes(8);
    if (!pBytes)
        return 0.0;
    std::uint64_t ullBits = 0;
    // Starts from the highest byte, the reverse of the order in AppendDouble.
    for (int nAt = 7; nAt >= 0; --nAt)
        ullBits = ullBits << 8 | pBytes[nAt];
    const double dValue = std::bit_cast<double>(ullBits);
    if (std::isfinite(dValue))
        return dValue;
    m_bReadValid = false;
    return 0.0;
}

// As NextDouble, but a finite number outside the job range fails the read as well.
double ComProtocolC::NextCoordinate()
{
    const double dValue = NextDouble();
    if (ODM::IsWithinJobRange(dValue))
        return dValue;
    m_bReadValid = false;
    return 0.0;
}

StringC ComProtocolC::NextString()
{
    const std::uint8_t* pStart = m_aBlock.data() + HEADER_LENGTH + m_unReadPos;
    const int nLeft = m_unDataLen - m_unReadPos;
    const auto* pEnd = static_cast<const std::uint8_t*>(std::memchr(pStart, 0, static_cast<std::size_t>(nLeft)));
    if (!pEnd) {
        // No terminator is left. Asking for one byte more than there is fails on purpose: it marks
        // the read invalid and moves to the end.
        TakeBytes(nLeft + 1);
        return {};
    }
    const int nLength = static_cast<int>(pEnd - pStart);
    const std::string strBytes(reinterpret_cast<const char*>(pStart), static_cast<std::size_t>(nLength));
    // Terminator and padding included, 2 characters give 2 + 1 + 1 = 4 and 3 characters give 3 + 1
    // + 0 = 4.
    const int nSize = nLength + 1 + (nLength + 1) % 2;
    // The padding byte of a string that ends the payload may be missing; the string is whole.
    TakeBytes(std::min(nSize, nLeft));
    return StringC::FromLatin1(strBytes);
}

// If the payload ends before the 16-bit zero, the characters read so far are dropped and the read
// is invalid.
StringC ComProtocolC::NextWString()
{
    std::u16string strWide;
    for (;;) {
        const std::uint8_t* pBytes = TakeBytes(2);
        if (!pBytes)
            return {};
        const auto cCode = static_cast<char16_t>(ReadU16(pBytes));
        if (cCode == 0)
            return FromUtf16(strWide);
        strWide += cCode;
    }
}

std::string ComProtocolC::NextBlock()
{
    // If the length itself is missing it reads as 0, and the result is an empty block with the
    // valid flag already down.
    const std::uint16_t unLength = NextU16();
    const std::uint8_t* pBytes = TakeBytes(unLength + unLength % 2);
    if (!pBytes)
        return {};
    return {reinterpret_cast<const char*>(pBytes), unLength};
}

// Takes one frame from the start of the buffer; bytes behind it are ignored. False stands for an
// incomplete frame as well as for a wrong one. An unOtherApplication of 0 means that only
// unApplication is accepted.
bool ComProtocolC::ParseFrame(const std::uint8_t* pFrame, int nAvailable, std::uint16_t unApplication,
                              std::uint16_t unOtherApplication)
{
    // Done before any check, so a refused frame leaves an empty message and not the previous one.
    Reset();
    if (nAvailable < FRAME_MIN || pFrame[0] != START_1 || pFrame[1] != START_2)
        return false;
    const std::uint16_t unLength = ReadU16(pFrame + 2);
    // The length is also the offset of the checksum, so the whole frame is two bytes longer. These
    // limits must hold before the checksum is looked up and the block is copied.
    if (unLength < FRAME_MIN - 2 || unLength > FRAME_MAX - 2 || unLength + 2 > nAvailable)
        return false;
    const std::uint16_t unFramed = ReadU16(pFrame + 6);
    if (pFrame[4] != MARKER ||
        (unFramed != unApplication && (unOtherApplication == 0 || unFramed != unOtherApplication)) ||
        pFrame[8] != HEADER_LENGTH)
        return false;
    if (!IsChecksumOk(pFrame))
        return false;
    std::memcpy(m_aBlock.data(), pFrame + 8, unLength - 8U);
    // The shortest length let through, FRAME_MIN - 2, gives a payload of 0 bytes.
    m_unDataLen = static_cast<std::uint16_t>(unLength - FRAME_MIN + 2);
    return true;
}

std::uint16_t ComProtocolC::CalcChecksum(const std::uint8_t* pFrame)
{
    return Checksum(pFrame, ReadU16(pFrame + 2));
}

// Finds the checksum through the frame's own length field, so that length must have been compared
// with the bytes at hand, as ParseFrame does.
bool ComProtocolC::IsChecksumOk(const std::uint8_t* pFrame)
{
    return ReadU16(pFrame + ReadU16(pFrame + 2)) == CalcChecksum(pFrame);
}

void ComFrameC::Build(const ComProtocolC& oMessage, std::uint16_t unApplication)
{
    m_aFrame[0] = START_1;
    m_aFrame[1] = START_2;
    m_aFrame[4] = MARKER;
    m_aFrame[5] = KIND_SENT;
    WriteU16(&m_aFrame[6], unApplication);
    const std::uint16_t unBlock = oMessage.GetBlockLen();
    std::memcpy(&m_aFrame[8], oMessage.GetBlock(), unBlock);
    // Eight bytes precede the block, and the checksum is not counted: a block of 30 bytes gives
    // length 38, checksum at offset 38 and 40 bytes to send.
    const auto unLength = static_cast<std::uint16_t>(8 + unBlock);
    WriteU16(&m_aFrame[2], unLength);
    // Has to come last, as it covers all fields from the length on.
    WriteU16(&m_aFrame[unLength], Checksum(m_aFrame.data(), unLength));
    m_unLength = static_cast<std::uint16_t>(unLength + 2);
}

std::u16string ToUtf16(const StringC& strText)
{
    std::u16string strWide;
    const std::string& strBytes = strText.Utf8();
    for (std::size_t nAt = 0; nAt < strBytes.size();) {
        const auto cLead = static_cast<unsigned char>(strBytes[nAt]);
        // The lead byte tells how many bytes follow, and the mask below keeps its payload bits: C3
        // A9 gives 3 << 6 | 0x29 = 0xE9.
        const int nMore = cLead < 0x80 ? 0 : cLead < 0xE0 ? 1 : cLead < 0xF0 ? 2 : 3;
        char32_t cCode = nMore == 0 ? cLead : cLead & (0x3F >> nMore);
        // A sequence cut off by the end of the text is decoded from the bytes that are there.
        for (int nNext = 1; nNext <= nMore && nAt + nNext < strBytes.size(); ++nNext)
            cCode = cCode << 6 | (static_cast<unsigned char>(strBytes[nAt + nNext]) & 0x3F);
        nAt += 1 + nMore;
        // Above U+FFFF a character needs two surrogates: 0x1F600 leaves 0xF600, which splits into
        // D83D and DE00.
        if (cCode >= 0x10000) {
            cCode -= 0x10000;
            strWide += static_cast<char16_t>(0xD800 + (cCode >> 10));
            strWide += static_cast<char16_t>(0xDC00 + (cCode & 0x3FF));
        } else {
            strWide += static_cast<char16_t>(cCode);
        }
    }
    return strWide;
}

StringC FromUtf16(std::u16string_view strText)
{
    std::string strBytes;
    for (std::size_t nAt = 0; nAt < strText.size(); ++nAt) {
        char32_t cCode = strText[nAt];
        // A high surrogate followed by a low one is one character, and the index steps over the
        // second half: D83D and DE00 give 0x1F600 again.
        if (cCode >= 0xD800 && cCode < 0xDC00 && nAt + 1 < strText.size() && strText[nAt + 1] >= 0xDC00 &&
            strText[nAt + 1] < 0xE000)
            cCode = 0x10000 + ((cCode - 0xD800) << 10) + (strText[++nAt] - 0xDC00);
        else if (cCode >= 0xD800 && cCode < 0xE000)
            cCode = 0xFFFD; // A lone surrogate is no character.
        // The shortest UTF-8 form is chosen by size: 0xE9 becomes C3 A9, 0x1F600 becomes F0 9F 98
        // 80.
        if (cCode < 0x80) {
            strBytes += static_cast<char>(cCode);
        } else if (cCode < 0x800) {
            strBytes += static_cast<char>(0xC0 | cCode >> 6);
            strBytes += static_cast<char>(0x80 | (cCode & 0x3F));
        } else if (cCode < 0x10000) {
            strBytes += static_cast<char>(0xE0 | cCode >> 12);
            strBytes += static_cast<char>(0x80 | (cCode >> 6 & 0x3F));
            strBytes += static_cast<char>(0x80 | (cCode & 0x3F));
        } else {
            strBytes += static_cast<char>(0xF0 | cCode >> 18);
            strBytes += static_cast<char>(0x80 | (cCode >> 12 & 0x3F));
            strBytes += static_cast<char>(0x80 | (cCode >> 6 & 0x3F));
            strBytes += static_cast<char>(0x80 | (cCode & 0x3F));
        }
    }
    // Passed on as a zero-terminated string, so a zero code in the text would end it there.
    // NextWString stops before one.
    return StringC(strBytes.c_str());
}

} // namespace PLK
