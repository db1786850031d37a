// The settings file of the combined operation.
#include "ZPH_TPS_Application.hpp"

#include <gtest/gtest.h>

namespace ZPH::TPS {
namespace {

TEST(SettingsFile, KeysValuesAndLineEnds)
{
    struct CaseC {
        std::string strText;
        bool bSubpixel;
        bool bAutoTracking;
    };
    const CaseC aoCases[] = {
        {"", true, false},
        {"Subpixel=false", false, false},
        {"AutoTracking=true\r\nSubpixel=false\r\n", false, true},
        // A carriage return only ends a line: in the middle it is part of another line's value, and "true" stays true.
        {"Subpixel=off\r\nAutoTracking=true\n", false, true},
        {"AutoTracking=true\nSubpixel=false\r\n", false, true},
        {"AutoTracking=true\nAutoTracking=false\n", true, false},
        {"Other=true\nAUTOTRACKING=TRUE\n", true, true},
        // A line without "=" before the next one is skipped; text without any "=" ends the reading.
        {"comment\nAutoTracking=true\n\n", true, true},
        {std::string("AutoTracking=true\0Subpixel=false", 32), true, true},
    };
    for (const CaseC& oCase : aoCases) {
        bool bSubpixel = true;
        bool bAutoTracking = false;
        ReadSettingsText(oCase.strText, bSubpixel, bAutoTracking);
        EXPECT_EQ(bSubpixel, oCase.bSubpixel) << oCase.strText;
        EXPECT_EQ(bAutoTracking, oCase.bAutoTracking) << oCase.strText;
    }
}

TEST(SettingsFile, OnlyTheFirst256BytesAreRead)
{
    std::string strText(240, '#');
    strText.append("\nAutoTracking=true\n");
    bool bSubpixel = true;
    bool bAutoTracking = false;
    ReadSettingsText(strText, bSubpixel, bAutoTracking);
    // The key ends at byte 254, so its value is cut to "tr".
    EXPECT_FALSE(bAutoTracking);
    strText.assign(200, '#');
    strText.append("\nAutoTracking=true\n");
    ReadSettingsText(strText, bSubpixel, bAutoTracking);
    EXPECT_TRUE(bAutoTracking);
}

} // namespace
} // namespace ZPH::TPS
