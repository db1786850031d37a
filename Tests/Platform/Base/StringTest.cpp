/*
 * Checks UTF-8 strings that count in characters, number parsing, and formatting that checks its
 * arguments against the format.
 */
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <gmock/gmock.h>

using namespace UTL;

TEST(String, CountsAndCutsByCharacter)
{
    // Six characters, though the euro sign takes three bytes and the clef four.
    const StringC strName = "Süd€𝄞x";
    EXPECT_EQ(strName.GetLength(), 6);
    EXPECT_EQ(strName.Left(2), "Sü");
    EXPECT_EQ(strName.Right(2), "𝄞x");
    EXPECT_EQ(strName.Right(20), strName);
    EXPECT_EQ(strName.Mid(3, 1), "€");
    EXPECT_EQ(strName.Find("x"), 5);
    EXPECT_EQ(strName.ToCharacters()[3], U'€');
    EXPECT_THAT(StringC("a,,b,").Split(','), testing::ElementsAre("a", "", "b", ""));
}

TEST(String, ComparesNamesWithoutCase)
{
    EXPECT_TRUE(StringC("BRÜCKE").EqualsNoCase("brücke"));
    EXPECT_NE(StringC("Road"), "road");
    EXPECT_LT(StringC("a").CompareNoCase("B"), 0);
    EXPECT_GT(StringC("ab").CompareNoCase("A"), 0);
}

TEST(String, ConvertsAtTheEdgeAndKeepsStrayBytes)
{
    // A lone FC byte is not valid UTF-8, so the text is taken as Latin-1.
    EXPECT_EQ(StringC::FromUtf8OrLatin1("S\xFC"), "Sü");
    EXPECT_EQ(StringC::FromUtf8OrLatin1("Sü"), "Sü");
    // Bytes that form no character pass through unchanged while the rest is lowered.
    EXPECT_EQ(StringC("A\xFC\xC3").ToLower().Utf8(), "a\xFC\xC3");
}

TEST(String, ParsesOnlyWholeFiniteNumbers)
{
    EXPECT_EQ(ParseDouble(" +1.5e2 "), 150.0);
    for (const char* szText : {"", "1,5", "1.5m", "INF", "nan", "+-1", "1e999"})
        EXPECT_FALSE(ParseDouble(szText)) << szText;
}

TEST(Format, IsTypeSafeAndNeverTreatsOneAsAFormat)
{
    constexpr TextC M_STORED{"%s stored in %d"};
    // The inserted text holds a %d of its own, which must not take the 7.
    EXPECT_EQ(Format(M_STORED, StringC("50%d"), 7), "50%d stored in 7");
    EXPECT_EQ(Format("%0.*lf|%ld|%c|%04x|%-3s|", 2, 1.256, -4, 'c', 255u, "a"), "1.26|-4|c|00ff|a  |");
    // Rounded to zero, the value loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.0004, 3), "0.000");

    // Has to exist before the faulty call, which raises one assertion and returns the format as it
    // stands.
    AssertionCaptureC oCapture;
    EXPECT_EQ(Format("%d of %d", 1), "%d of %d");
    EXPECT_EQ(oCapture.Take().size(), 1u);
}
