#pragma once

#include "UTL_String.hpp"

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace PLK {

/// The most payload that a data block carries: 512 bytes less the header.
constexpr std::uint16_t unPROT_DATA_BLOCK_MAX = 504;
constexpr std::uint16_t HEADER_LENGTH = 8;
constexpr std::uint16_t BLOCK_SIZE = 512;
/// Start bytes, length, marker, kind, application number; then the block and two bytes of checksum.
constexpr std::uint16_t FRAME_OVERHEAD = 10;
constexpr std::uint16_t FRAME_MIN = HEADER_LENGTH + FRAME_OVERHEAD;
constexpr std::uint16_t FRAME_MAX = BLOCK_SIZE + FRAME_OVERHEAD;

/// One data block of the link: an 8-byte header (header length, 0, 16, message id, sequence number, answered sequence
/// number, 0) and a payload of typed values, each at an even offset. All numbers are little-endian on the line.
///
/// Writers that would pass the 504 bytes of payload write nothing; numbers and strings stop short of it, so that
/// only a byte block fills the payload to its end. Readers go through the payload from its start;
/// one that finds too few bytes, or a number that is not finite, yields zero and marks the reading as failed, so that a
/// handler can refuse a short or broken command instead of acting on zeros.
class ComProtocolC {
public:
    ComProtocolC() { Reset(); }
    virtual ~ComProtocolC() = default;

    void Reset();

    std::uint16_t GetMsgId() const { return static_cast<std::uint16_t>(m_aBlock[3] | m_aBlock[4] << 8); }
    void SetMsgId(std::uint16_t unId);
    std::uint8_t GetMsgNo() const { return m_aBlock[5]; }
    void SetMsgNo(std::uint8_t ucNumber) { m_aBlock[5] = ucNumber; }
    std::uint8_t GetAnswerNo() const { return m_aBlock[6]; }
    void SetAnswerNo(std::uint8_t ucNumber) { m_aBlock[6] = ucNumber; }
    /// Header byte 7: 0 in machine guidance; in the combined operation the party that sent a command.
    std::uint8_t GetRoutingByte() const { return m_aBlock[7]; }
    void SetRoutingByte(std::uint8_t ucRouting) { m_aBlock[7] = ucRouting; }

    std::uint8_t GetHeaderLen() const { return m_aBlock[0]; }
    std::uint16_t GetDataLen() const { return m_unDataLen; }
    std::uint16_t GetBlockLen() const { return static_cast<std::uint16_t>(HEADER_LENGTH + m_unDataLen); }
    const std::uint8_t* GetBlock() const { return m_aBlock.data(); }
    const std::uint8_t* GetData() const { return m_aBlock.data() + HEADER_LENGTH; }

    // Writers, behind what the payload holds. False, and nothing written, when the value does not fit.
    bool AppendByte(std::uint8_t ucValue);
    bool AppendShort(std::int16_t nValue) { return AppendU16(static_cast<std::uint16_t>(nValue)); }
    bool AppendU16(std::uint16_t unValue);
    bool AppendLong(std::int32_t lValue) { return AppendU32(static_cast<std::uint32_t>(lValue)); }
    bool AppendU32(std::uint32_t ulValue);
    bool AppendFloat(float fValue);
    bool AppendDouble(double dValue);
    /// Narrow: the bytes, a zero, and one more zero when that count is odd. Latin-1 on the line.
    bool AppendString(const StringC& strValue);
    /// UTF-16 and a terminating zero.
    bool AppendWString(const StringC& strValue);
    /// A 2-byte length, the bytes, and a zero when the length is odd.
    bool AppendBlock(std::span<const std::uint8_t> aBytes);
    /// Raw bytes, as the acknowledgements copy a header; false when they do not fit.
    bool AppendRaw(std::span<const std::uint8_t> aBytes);

    // Readers, from the start of the payload on (Rewind) or on from the last value read.
    void Rewind();
    std::uint8_t NextByte();
    std::int16_t NextShort() { return static_cast<std::int16_t>(NextU16()); }
    std::uint16_t NextU16();
    std::int32_t NextLong() { return static_cast<std::int32_t>(NextU32()); }
    std::uint32_t NextU32();
    float NextFloat();
    double NextDouble();
    /// A coordinate in metres: beyond a job's range it is a digit too many, not a place, and the read is not valid.
    double NextCoordinate();
    StringC NextString();
    StringC NextWString();
    std::string NextBlock();
    /// False once a reader found too few bytes, a number that is not finite or a coordinate beyond a job's range.
    bool IsReadValid() const { return m_bReadValid; }

    /// Whether a valid frame of the given application starts at the bytes; the message then holds its block. A frame
    /// whose block does not begin with the header length 8 is refused: its payload would lie elsewhere.
    /// A second application number, if not 0, is accepted as well.
    bool ParseFrame(const std::uint8_t* pFrame, int nAvailable, std::uint16_t unApplication,
                    std::uint16_t unOtherApplication = 0);
    /// The two's complement of the 16-bit sum of the frame's bytes from offset 2 to the length field's value.
    static std::uint16_t CalcChecksum(const std::uint8_t* pFrame);
    static bool IsChecksumOk(const std::uint8_t* pFrame);

protected:
    /// Copies every byte of the other, with its length and read position.
    void CopyFrom(const ComProtocolC& oOther);

private:
    bool AppendScalar(std::span<const std::uint8_t> aBytes);
    bool Reserve(int nBytes) const { return m_unDataLen + nBytes <= unPROT_DATA_BLOCK_MAX; }
    void PutBytes(const void* pBytes, int nBytes);
    /// Null, and the reading failed, when the payload does not hold so many more bytes.
    const std::uint8_t* TakeBytes(int nBytes);

    std::uint16_t m_unDataLen = 0;
    std::uint16_t m_unReadPos = 0;
    bool m_bReadValid = true;
    std::array<std::uint8_t, BLOCK_SIZE> m_aBlock{};
};

/// The bytes of one frame, built for sending.
class ComFrameC {
public:
    /// The frame of a message for the given application number (10140 for machine guidance).
    void Build(const ComProtocolC& oMessage, std::uint16_t unApplication);
    std::span<const std::uint8_t> GetRawData() const { return {m_aFrame.data(), m_unLength}; }

private:
    std::uint16_t m_unLength = 0;
    std::array<std::uint8_t, FRAME_MAX> m_aFrame{};
};

/// UTF-8 to and from the UTF-16 of wide strings on the line.
std::u16string ToUtf16(const StringC& strText);
StringC FromUtf16(std::u16string_view strText);

} // namespace PLK
