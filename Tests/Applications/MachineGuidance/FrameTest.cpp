// Frames and data blocks of the machine-guidance link, checked against bytes worked out by hand from the wire format.
#include "PLK_ComMessage.hpp"
#include "TST_Peer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

namespace PLK {
namespace {

using TST::FromHex;
using TST::ToHex;

// On the wire the number goes low byte first: 10140 is 0x279C, so the frames below carry 9C 27 at
// bytes 6 and 7.
constexpr std::uint16_t MACHINE_GUIDANCE = 10140;

// The span owns no bytes, so they are copied into the string while the frame still lives. The size
// is given explicitly because frames contain zero bytes, at which a plain C string would end.
std::string FrameOf(const ComMessageC& oMessage, std::uint16_t unApplication = MACHINE_GUIDANCE)
{
    ComFrameC oFrame;
    oFrame.Build(oMessage, unApplication);
    const std::span<const std::uint8_t> aBytes = oFrame.GetRawData();
    return {reinterpret_cast<const char*>(aBytes.data()), aBytes.size()};
}

bool Parse(ComMessageC& oMessage, const std::string& strFrame, std::uint16_t unApplication = MACHINE_GUIDANCE)
{
    return oMessage.ParseFrame(reinterpret_cast<const std::uint8_t*>(strFrame.data()),
                               static_cast<int>(strFrame.size()), unApplication);
}

TEST(Frame, TheTestCommandIsAcknowledgedWithItsHeader)
{
    ComMessageC oCommand;
    // The last two bytes are a check sum, low byte first: the 16-bit negative of the sum of bytes
    // 2 to 15. Here these add up to 0x01DD, and 0x10000 - 0x01DD = 0xFE23, sent as 23 FE.
    ASSERT_TRUE(Parse(oCommand, FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 01 00 00 23 FE")));
    EXPECT_EQ(oCommand.GetMsgId(), MID_C_TestPellock);
    EXPECT_EQ(oCommand.GetMsgNo(), 1);
    EXPECT_EQ(oCommand.GetDataLen(), 0);

    // Building the answer from the command makes the command's number 1 its answer number, the 01
    // after the 12 in the expected bytes.
    ComMessageC oAnswer(oCommand, true);
    oAnswer.MakePellockOk(oCommand);
    oAnswer.SetMsgNo(0x12);
    // The payload repeats the command's eight header bytes, 08 00 10 01 21 01 00 00, so the length
    // grows from 16 to 24 (0x18) and the sum becomes 0xFDDC.
    EXPECT_EQ(ToHex(FrameOf(oAnswer)), "9C AE 18 00 CC 03 9C 27 08 00 10 01 13 12 01 00 08 00 10 01 21 01 00 00 DC FD");
    EXPECT_EQ(oAnswer.ReadAcknowledgedId(), MID_C_TestPellock);
}

TEST(Frame, TheCombinedOperationCarriesItsOwnNumber)
{
    const std::string strFrame = FromHex("9C AE 10 00 CC 03 9E 27 08 00 10 01 21 14 00 02 0C FE");
    ComMessageC oCommand;
    // The frame carries 9E 27, which is 10142. The same bytes must be refused for the default
    // number and taken for their own.
    EXPECT_FALSE(Parse(oCommand, strFrame));
    ASSERT_TRUE(Parse(oCommand, strFrame, 10142));
    EXPECT_EQ(oCommand.GetMsgId(), 0x2101);
    EXPECT_EQ(oCommand.GetMsgNo(), 0x14);
    // The answer number is byte 14. Byte 15 holds 2 here, so a reader that is one byte off would
    // show up.
    EXPECT_EQ(oCommand.GetAnswerNo(), 0x00);
}

TEST(Frame, WhatIsNotAFrameIsRefused)
{
    const std::string strGood = FromHex("9C AE 10 00 CC 03 9C 27 08 00 10 01 21 01 00 00 23 FE");
    struct CaseC {
        const char* szWhat;
        std::size_t nAt;
        char cByte;
        bool bTaken;
    };
    // The start bytes are outside the sum, so that case needs no mending. A length counts all but
    // two bytes of the frame: 0x12 asks for 20 bytes where 18 are there.
    const CaseC CASES[] = {
        {"checksum", 16, 0x24, false},       {"first start byte", 0, char(0x9D), false},
        {"marker", 4, char(0xCD), false},    {"application 10141", 6, char(0x9D), false},
        {"kind byte", 5, 0x07, true},        {"header length 7 ", 8, 0x07, false},
        {"length below 16", 2, 0x0F, false}, {"length past the bytes", 2, 0x12, false},
    };
    for (const CaseC& oCase : CASES) {
        std::string strFrame = strGood;
        strFrame[oCase.nAt] = oCase.cByte;
        // Changing a covered byte also changes the sum: mend it, so that only the field under test is wrong.
        if (oCase.nAt >= 2 && oCase.nAt < 16 && oCase.nAt != 2) {
            const int nDelta = static_cast<unsigned char>(oCase.cByte) - static_cast<unsigned char>(strGood[oCase.nAt]);
            // The sum is a negative, so a byte that grows by some amount lowers it by the same
            // amount. The kind byte going from 3 to 7 turns 0xFE23 into 0xFE1F.
            const auto unSum = static_cast<std::uint16_t>(0xFE23 - nDelta);
            strFrame[16] = static_cast<char>(unSum & 0xFF);
            strFrame[17] = static_cast<char>(unSum >> 8);
        }
        ComMessageC oMessage;
        EXPECT_EQ(Parse(oMessage, strFrame), oCase.bTaken) << oCase.szWhat;
    }
    ComMessageC oMessage;
    EXPECT_FALSE(Parse(oMessage, strGood.substr(0, 17))) << "incomplete";
}

TEST(Frame, ValuesTakeTheirEvenRoom)
{
    // Each value is filled up to an even size: the byte takes 2, "abc" with its zero 4, "abcd"
    // with its zero 5 and one more, and "xyz" 8 as three two-byte units and a zero unit.
    ComMessageC oMessage;
    oMessage.AppendByte(7);
    EXPECT_EQ(oMessage.GetDataLen(), 2);
    oMessage.AppendString("abc");
    EXPECT_EQ(oMessage.GetDataLen(), 6);
    oMessage.AppendString("abcd");
    EXPECT_EQ(oMessage.GetDataLen(), 12);
    oMessage.AppendWString("xyz");
    EXPECT_EQ(oMessage.GetDataLen(), 20);
    // The length 20 is given on both sides, as the zeros within the payload would otherwise end
    // the comparison early.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(oMessage.GetData()), 20),
              std::string("\x07\0abc\0abcd\0\0x\0y\0z\0\0\0", 20));

    // The values must be read in the order they were appended. Reading "abcd" must also skip its
    // filling byte, or the wide string would start one byte early.
    oMessage.Rewind();
    EXPECT_EQ(oMessage.NextByte(), 7);
    EXPECT_EQ(oMessage.NextString(), "abc");
    EXPECT_EQ(oMessage.NextString(), "abcd");
    EXPECT_EQ(oMessage.NextWString(), "xyz");
    EXPECT_TRUE(oMessage.IsReadValid());
}

TEST(Frame, AnEmptyPayloadMakesTheSmallestFrame)
{
    ComMessageC oMessage;
    oMessage.SetMsgId(MID_V_PellockShutdown);
    // 16 bytes up to the end of the header and 2 of check sum.
    EXPECT_EQ(FrameOf(oMessage).size(), 18U);
}

TEST(Frame, TrackingDataGoesInA66ByteFrame)
{
    ComMessageC oMessage;
    // Six doubles of 8 bytes make 48, and with the 18 bytes around the payload 66. The length
    // field leaves out two of them, hence 64.
    oMessage.MakeTrackingData({0.643501, 1.550799, 50.01}, {1030, 2040, 102.5});
    const std::string strFrame = FrameOf(oMessage);
    ASSERT_EQ(strFrame.size(), 66U);
    EXPECT_EQ(static_cast<unsigned char>(strFrame[2]), 64);

    ComMessageC oRead;
    ASSERT_TRUE(Parse(oRead, strFrame));
    PolarC oPolar;
    GridC oPoint;
    oRead.ReadTrackingData(oPolar, oPoint);
    EXPECT_EQ(oPolar.dSlope, 50.01);
    EXPECT_EQ(oPoint.dNorth, 2040);
    EXPECT_TRUE(oRead.IsReadValid());
}

TEST(Frame, NothingIsWrittenPastThePayload)
{
    ComMessageC oFull;
    // 62 doubles fill 496 of the 504 bytes. One more would end exactly at 504 and is refused, as
    // is "abcdefg", which needs 8 bytes with its zero.
    for (int nAt = 0; nAt < 62; ++nAt)
        ASSERT_TRUE(oFull.AppendDouble(nAt));
    EXPECT_FALSE(oFull.AppendDouble(62));
    EXPECT_FALSE(oFull.AppendByte(1));
    EXPECT_FALSE(oFull.AppendString("abcdefg"));
    // A refused append must leave the length as it was, so that later values still follow the last
    // good one. "abcde" then takes 6 bytes and fits, giving 502.
    EXPECT_EQ(oFull.GetDataLen(), 496);
    EXPECT_TRUE(oFull.AppendString("abcde"));
    EXPECT_EQ(oFull.GetDataLen(), 502);

    // The largest frame is a block that fills the payload.
    ComMessageC oBlock;
    // Unlike a string or a double, a block may reach the very end: 502 bytes and the 2 it adds
    // make 504, and the frame 522.
    ASSERT_TRUE(oBlock.AppendBlock(std::vector<std::uint8_t>(502, 0x55)));
    EXPECT_EQ(FrameOf(oBlock).size(), 522U);
    ComMessageC oRead;
    ASSERT_TRUE(Parse(oRead, FrameOf(oBlock)));
    oRead.Rewind();
    EXPECT_EQ(oRead.NextBlock(), std::string(502, 0x55));
}

TEST(Frame, AShortOrBrokenCommandIsNoValidReading)
{
    ComMessageC oShort;
    oShort.SetMsgId(MID_C_StartTrackingAtPos);
    oShort.AppendDouble(1000);
    oShort.AppendDouble(2000);
    // The returned value is of no interest here. A reader reports trouble through IsReadValid,
    // which has to be asked after the reading: two doubles are there and the third is missing.
    oShort.ReadStartTrackingAtPos();
    EXPECT_FALSE(oShort.IsReadValid());

    ComMessageC oNan;
    // This payload has its full length, so it is the value that is refused: a coordinate that is
    // not a number makes the reading invalid.
    oNan.MakeStartTrackingAtPos({1000, NAN, 100});
    oNan.ReadStartTrackingAtPos();
    EXPECT_FALSE(oNan.IsReadValid());

    ComMessageC oWhole;
    oWhole.MakeStartTrackingAtPos({1000, 2000, 100});
    EXPECT_EQ(oWhole.ReadStartTrackingAtPos().dHeight, 100);
    EXPECT_TRUE(oWhole.IsReadValid());

    ComMessageC oUnended;
    oUnended.SetMsgId(MID_C_GetJobInfo);
    // AppendRaw adds no ending of its own, so these are two wide characters without the zero unit
    // that must close them.
    oUnended.AppendRaw(std::vector<std::uint8_t>{'A', 0, 'B', 0});
    oUnended.ReadGetJobInfo();
    EXPECT_FALSE(oUnended.IsReadValid());
}

TEST(Frame, AStringAskedForPastAFullPayloadIsNoValidReading)
{
    ComMessageC oMessage;
    // A single string fills the payload to its last byte, 503 characters and the zero. Reading it
    // is still valid, and leaves the read position exactly at the end.
    std::vector<std::uint8_t> aPayload(unPROT_DATA_BLOCK_MAX, 'a');
    aPayload.back() = 0;
    ASSERT_TRUE(oMessage.AppendRaw(aPayload));
    oMessage.Rewind();
    EXPECT_EQ(oMessage.NextString().GetLength(), unPROT_DATA_BLOCK_MAX - 1);
    EXPECT_TRUE(oMessage.IsReadValid());
    // The block ends where the payload does: nothing past it may be touched.
    EXPECT_EQ(oMessage.NextString(), "");
    // Reads past the end give an empty string and 0 rather than leftovers, and the message
    // remembers that they failed.
    EXPECT_EQ(oMessage.NextU32(), 0U);
    EXPECT_FALSE(oMessage.IsReadValid());
}

TEST(Frame, ALongInstrumentMessageIsCutToFit)
{
    ComMessageC oMessage;
    // As wide characters the text would need 1024 bytes with its zero. At 247 characters the
    // payload is 6 + 496 = 502 bytes; one more would bring it to 504, where a string no longer
    // fits.
    oMessage.MakeInstrumentMessage(1, 42, StringC(std::string(511, 'x').c_str()));
    EXPECT_LE(oMessage.GetDataLen(), unPROT_DATA_BLOCK_MAX);
    std::uint8_t ucType = 0;
    std::uint32_t ulNumber = 0;
    StringC strText;
    oMessage.ReadInstrumentMessage(ucType, ulNumber, strText);
    EXPECT_EQ(ulNumber, 42U);
    // Type (2) and number (4) leave 498 bytes, and a string must end before the 504th: 247 characters and the zero.
    EXPECT_EQ(strText.GetLength(), 247);
}

TEST(Frame, WideStringsKeepTheirCharacters)
{
    ComMessageC oMessage;
    // U+1F4D0, beyond the basic plane, takes two units, the second holding all of the low ten bits (0x0D0).
    oMessage.MakeGetJobInfo("Böschung € \U0001F4D0");
    // Eleven characters of one unit, two units for the last one and the zero make 14 units, or 28
    // bytes.
    EXPECT_EQ(oMessage.GetDataLen(), 28);
    EXPECT_EQ(oMessage.ReadGetJobInfo(), "Böschung € \U0001F4D0");
}

TEST(Frame, TheInstrumentInfoKeepsTheSearchSettingApartFromTheStrategy)
{
    InstrumentInfoC oSent;
    oSent.strInstrumentId = "T12";
    // The two settings differ, so that a reader or writer that mixes them up cannot pass.
    oSent.ucSearchSetting = 1;
    oSent.ucSearchStrategy = 2;
    ComMessageC oMessage;
    oMessage.MakeInstrumentInfo(oSent);
    InstrumentInfoC oRead;
    oMessage.ReadInstrumentInfo(oRead);
    EXPECT_EQ(oRead.ucSearchSetting, 1);
    EXPECT_EQ(oRead.ucSearchStrategy, 2);
}

/// The set-up results carry the deviations in the order east, north, height, orientation, after the fourth value;
/// each of a different size, so that none can stand in for another.
TEST(Frame, TheSetupResultsKeepEachDeviationInItsPlace)
{
    SetupResultsC oSent;
    oSent.ucMethod = 3;
    oSent.ucDeviations = 0x0F;
    oSent.strStationId = "S1";
    oSent.oStation = {1200.0, 2300.0, 410.5};
    oSent.dFourth = 1.25;
    oSent.dStdDevEast = 0.003;
    oSent.dStdDevNorth = 0.005;
    oSent.dStdDevHeight = 0.007;
    oSent.dStdDevOrientation = 0.0001;
    oSent.dInstrumentHeight = 1.6;
    ComMessageC oMessage;
    oMessage.MakeSetupResultsData(oSent);

    // The payload is first read value by value, since a writer and a reader that swapped the same
    // two fields would still agree with each other.
    oMessage.Rewind();
    EXPECT_EQ(oMessage.NextByte(), 3);
    EXPECT_EQ(oMessage.NextByte(), 0x0F);
    EXPECT_EQ(oMessage.NextWString(), "S1");
    // A string that was never set still takes its place as a lone zero unit, and must be read to
    // reach the doubles.
    EXPECT_EQ(oMessage.NextWString(), "");
    const std::vector<double> adExpected{1200.0, 2300.0, 410.5, 1.25, 0.003, 0.005, 0.007, 0.0001, 1.6};
    std::vector<double> adWire;
    for (std::size_t n = 0; n < adExpected.size(); ++n)
        adWire.push_back(oMessage.NextDouble());
    EXPECT_EQ(adWire, adExpected);
    EXPECT_TRUE(oMessage.IsReadValid());

    SetupResultsC oRead;
    // The read position is at the end after the loop and nothing rewinds it here, so the reader
    // has to start from the beginning of the payload by itself.
    oMessage.ReadSetupResultsData(oRead);
    EXPECT_EQ(std::tuple(oRead.dStdDevEast, oRead.dStdDevNorth, oRead.dStdDevHeight, oRead.dStdDevOrientation),
              std::tuple(0.003, 0.005, 0.007, 0.0001));
}

} // namespace
} // namespace PLK
