// The settings of the combined operation in the settings archive and in the settings file on the card.
#include "AppBaseFixture.hpp"
#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "ZPH_TPS_Application.hpp"

#include <utility>

namespace ZPH::TPS {
namespace {

// Checks that the settings survive two separate routes: the archive entry 10142, 0 and the text
// file zphs.ini in the card's user folder. The archive tests either store through SettingsC and
// read the raw entry back, or write a raw entry by hand and load it through SettingsC. The file
// test goes through Load, with the helper here putting the text on the card.
class CombinedSettings : public AppBaseFixtureC {
protected:
    // Returns void because ASSERT_TRUE needs it; a failed write leaves only this helper, and the
    // calling test runs on.
    static void WriteSettingsFile(const StringC& strText)
    {
        const StringC strFolder = CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii);
        CPI::CreateFolder(strFolder);
        ASSERT_TRUE(CPI::WriteFile(CPI::JoinPath(strFolder, "zphs.ini"), strText.Utf8()));
    }
};

TEST_F(CombinedSettings, TheRangeComesFirstThenTheHeightThenTheLog)
{
    const SettingsC oStored{.dReflectorHeight = 1.234, .unMinimumRange = 17, .unMaximumRange = 333, .bLogging = true};
    ASSERT_TRUE(oStored.Store());
    CPI::ConfigSetArchiveC oArchive(10142, 0);
    ASSERT_TRUE(oArchive.Load());
    EXPECT_EQ(oArchive.GetVersionNumber(), 4U);
    // Reads take the values in sequence, so these calls must keep the stored order.
    EXPECT_EQ(oArchive.ReadLong(), 17);
    EXPECT_EQ(oArchive.ReadLong(), 333);
    EXPECT_EQ(oArchive.ReadDouble(), 1.234);
    EXPECT_EQ(oArchive.ReadLong(), 1);
    // Being at the end shows that nothing follows the four values.
    EXPECT_TRUE(oArchive.IsAtEnd());
    EXPECT_FALSE(oArchive.HasReadFailed());

    const SettingsC oRead = SettingsC::LoadArchive();
    EXPECT_EQ(oRead.dReflectorHeight, 1.234);
    EXPECT_EQ(oRead.unMinimumRange, 17);
    EXPECT_EQ(oRead.unMaximumRange, 333);
    EXPECT_TRUE(oRead.bLogging);
}

TEST_F(CombinedSettings, AnEntryWithTheHeightFirstIsStillRead)
{
    // The 4 equals the version number that Store leaves, so the version does not tell the two
    // layouts apart.
    CPI::ConfigSetArchiveC oOld(10142, 0, 4);
    oOld.WriteDouble(0.75);
    oOld.WriteLong(12);
    oOld.WriteLong(480);
    oOld.WriteShort(0);
    ASSERT_TRUE(oOld.Store());
    const SettingsC oRead = SettingsC::LoadArchive();
    EXPECT_EQ(oRead.dReflectorHeight, 0.75);
    EXPECT_EQ(oRead.unMinimumRange, 12);
    EXPECT_EQ(oRead.unMaximumRange, 480);
    EXPECT_FALSE(oRead.bLogging);
}

TEST_F(CombinedSettings, WhatTheGnssSideCouldNotHaveSetGivesTheDefaults)
{
    // The GNSS side refuses a range whose first limit is not below its second, equal limits too.
    const std::pair<std::int16_t, std::int16_t> aoRanges[] = {{300, 20}, {40, 40}};
    for (const auto& [nMinimum, nMaximum] : aoRanges) {
        CPI::ConfigSetArchiveC oEmpty(10142, 0, 4);
        oEmpty.WriteShort(nMinimum);
        oEmpty.WriteShort(nMaximum);
        oEmpty.WriteDouble(0.5);
        oEmpty.WriteShort(1);
        ASSERT_TRUE(oEmpty.Store());
        const SettingsC oRead = SettingsC::LoadArchive();
        EXPECT_EQ(oRead.unMinimumRange, 10) << nMinimum << " " << nMaximum;
        EXPECT_EQ(oRead.unMaximumRange, 250) << nMinimum << " " << nMaximum;
        // The height 0.5 and the logging flag 1 are dropped along with the bad range: the entry
        // counts as a whole or not at all.
        EXPECT_EQ(oRead.dReflectorHeight, 0.0) << nMinimum << " " << nMaximum;
        EXPECT_FALSE(oRead.bLogging) << nMinimum << " " << nMaximum;
    }
}

TEST_F(CombinedSettings, TheSettingsFileIsReadFromTheCardsUserFolder)
{
    // With no file yet, these are the defaults; the text written next reverses both, so neither
    // later check can pass on a default.
    EXPECT_TRUE(SettingsC::Load().bSubpixel);
    EXPECT_FALSE(SettingsC::Load().bAutoTracking);
    WriteSettingsFile("AutoTracking=true\r\nSubpixel=false\r\n");
    const SettingsC oRead = SettingsC::Load();
    EXPECT_TRUE(oRead.bAutoTracking);
    EXPECT_FALSE(oRead.bSubpixel);
    // Elsewhere it is not read.
    const StringC strLocal = CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii);
    CPI::CreateFolder(strLocal);
    // The card's file must go first, as its AutoTracking=true would otherwise still be read and
    // fail the last check.
    ASSERT_TRUE(CPI::RemoveFile(CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Card, CPI::ftUserAscii), "zphs.ini")));
    ASSERT_TRUE(CPI::WriteFile(CPI::JoinPath(strLocal, "zphs.ini"), "AutoTracking=true\n"));
    EXPECT_FALSE(SettingsC::Load().bAutoTracking);
}

} // namespace
} // namespace ZPH::TPS
