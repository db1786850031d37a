#include "StringHelper.hpp"

#include <gtest/gtest.h>

TEST(StringHelper, NarrowsToOneByteForEachCharacter)
{
    StringHelperC oText("é☺", '_');
    oText.AppendNarrow("\xE9z");
    EXPECT_EQ(oText.GetText(), "é☺éz");
    EXPECT_EQ(oText.GetNarrow(), "\xE9_\xE9z");
    EXPECT_EQ(oText.Find("éz"), 2);
    EXPECT_EQ(oText.Mid(1, 100).GetNarrow(), "_\xE9z");
    EXPECT_TRUE(oText.Mid(4, 1).IsEmpty());
}

TEST(StringHelper, AssignmentKeepsTheTargetsReplacement)
{
    const StringHelperC oSource("☺", '_');
    StringHelperC oTarget;
    oTarget = oSource;
    EXPECT_EQ((oTarget + oSource).GetNarrow(), "  ");
    EXPECT_EQ((oSource + oTarget).GetNarrow(), "__");
}
