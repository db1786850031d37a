/*
 * Checks that StringHelperC indexes by character and narrows to one Latin-1 byte each, with the
 * object's replacement standing in for characters Latin-1 lacks.
 */
#include "StringHelper.hpp"

#include <gtest/gtest.h>

TEST(StringHelper, NarrowsToOneByteForEachCharacter)
{
    StringHelperC oText("é☺", '_');
    oText.AppendNarrow("\xE9z");
    EXPECT_EQ(oText.GetText(), "é☺éz");
    EXPECT_EQ(oText.GetNarrow(), "\xE9_\xE9z");
    // In UTF-8 bytes the match would start at 5, after two for é and three for ☺.
    EXPECT_EQ(oText.Find("éz"), 2);
    EXPECT_EQ(oText.Mid(1, 100).GetNarrow(), "_\xE9z");
    EXPECT_TRUE(oText.Mid(4, 1).IsEmpty());
}

TEST(StringHelper, AssignmentKeepsTheTargetsReplacement)
{
    const StringHelperC oSource("☺", '_');
    StringHelperC oTarget;
    oTarget = oSource;
    // A sum narrows with its left operand's replacement, here the default space that the target
    // kept when it took the text.
    EXPECT_EQ((oTarget + oSource).GetNarrow(), "  ");
    EXPECT_EQ((oSource + oTarget).GetNarrow(), "__");
}

TEST(StringHelper, CutsAndSearchesByCharacterAndCopiesTakeTheSourcesReplacement)
{
    const StringHelperC oText("a☺cdé", '#');
    EXPECT_EQ(oText.Find(""), 0);
    EXPECT_EQ(oText.Find("a☺cdéf"), StringC::NOT_FOUND);
    EXPECT_EQ(oText.Find("cd"), 2);
    EXPECT_EQ(StringHelperC().Find("a"), StringC::NOT_FOUND);
    // A count past the end stops there, and a start equal to the length, 5, gives an empty text.
    for (const auto& [nStart, nCount, szNarrow] :
         {std::tuple{2, 100, "cd\xE9"}, {5, 1, ""}, {2, 0, ""}, {0, 2, "a#"}, {4, 1, "\xE9"}})
        EXPECT_EQ(oText.Mid(nStart, nCount).GetNarrow(), szNarrow) << nStart << ' ' << nCount;
    EXPECT_EQ(oText.Left(3).GetNarrow(), "a#c");
    const StringHelperC oCopy(oText);
    EXPECT_EQ(oCopy.GetNarrow(), "a#cd\xE9");
    // The last character that Latin-1 has, and the first it lacks.
    EXPECT_EQ(StringHelperC("ÿĀ", '#').GetNarrow(), "\xFF#");
}
