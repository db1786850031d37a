/*
 * Checks what survives on disk: the settings archive, files written through FileWriterC, file
 * names and masks, and the folders of the storage devices. An archive is opened for the program as
 * a whole with OpenArchive; a ConfigSetArchiveC then stores or loads one entry, picked by its two
 * leading numbers. An entry is a plain sequence, so it has to be read in the order it was written.
 * Each test that touches the disk first creates a DataDirectoryC and takes its paths from there or
 * from the sensor.
 */
#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "TST_Folders.hpp"
#include "UTL_Undefined.hpp"

#include <gtest/gtest.h>

using namespace CPI;

TEST(Archive, GivesBackWhatWasStoredAndNoticesAReadPastTheEnd)
{
    const TST::DataDirectoryC oData;
    ASSERT_TRUE(ConfigSetArchiveC::OpenArchive(oData.GetPath("settings")));
    // The third number is the version. The reader below leaves it out and gets it from the loaded
    // entry.
    ConfigSetArchiveC oWritten(10040, 1501, 4);
    oWritten.WriteShort(-3);
    oWritten.WriteDouble(UNDEFINED);
    oWritten.WriteString("Süd");
    ASSERT_TRUE(oWritten.Store());
    ASSERT_TRUE(ConfigSetArchiveC::OpenArchive(oData.GetPath("settings")));

    EXPECT_FALSE(ConfigSetArchiveC(10040, 1).Load());
    ConfigSetArchiveC oRead(10040, 1501);
    ASSERT_TRUE(oRead.Load());
    EXPECT_EQ(oRead.ReadShort(), -3);
    EXPECT_EQ(oRead.GetVersionNumber(), 4u);
    EXPECT_TRUE(IsUndefined(oRead.ReadDouble()));
    EXPECT_EQ(oRead.ReadString(), "Süd");
    EXPECT_FALSE(oRead.HasReadFailed());
    // Past the end the caller's fallback comes back and the failure flag goes up, so a reader can
    // check once after its last value.
    EXPECT_EQ(oRead.ReadLong(7), 7);
    EXPECT_TRUE(oRead.HasReadFailed());
}

TEST(Archive, AStoredValueIsCheckedAsItsPageChecksATypedOne)
{
    const TST::DataDirectoryC oData;
    // Empties the shared list of reset names, so that names left from earlier reads do not upset
    // the comparison at the end.
    ConfigSetArchiveC::TakeReset();
    ConfigSetArchiveC oWritten(10040, 9, 4);
    // The reads below take these values strictly in turn, so the order here must match theirs; a
    // value added on one side only shifts the rest.
    for (const double dValue : {0.0, UNDEFINED, 1e300, 0.5, 1.999999, -55.5})
        oWritten.WriteDouble(dValue);
    for (const std::int64_t llValue : {99LL, 3LL, 70000LL, 4LL})
        oWritten.Write(llValue);
    oWritten.WriteDouble(2.0);
    ASSERT_TRUE(oWritten.Store());

    ConfigSetArchiveC oRead(10040, 9);
    ASSERT_TRUE(oRead.Load());
    const ConfigSetArchiveC::AllowedC oFactor{.dLeast = 0.5, .dMost = 1.999999};
    EXPECT_EQ(oRead.ReadChecked(1.0, oFactor, "Zero"), 1.0);
    EXPECT_EQ(oRead.ReadChecked(1.0, oFactor, "Undefined"), 1.0);
    EXPECT_EQ(oRead.ReadChecked(1.0, oFactor, "Huge"), 1.0);
    // Both limits belong to the allowed range.
    EXPECT_EQ(oRead.ReadChecked(1.0, oFactor, "Least"), 0.5);
    EXPECT_EQ(oRead.ReadChecked(1.0, oFactor, "Most"), 1.999999);
    EXPECT_EQ(oRead.ReadChecked(200.0, {.dLeast = 0.0, .dMost = 10000.0}, "Zero"), 200.0);
    // A choice of a list is one of those that the page offers, also where the values leave gaps.
    EXPECT_EQ(oRead.ReadChoice(DeviceT::MD_Local, {MD_Local, MD_Card, MD_SD, MD_USB}, "Device"), MD_Local);
    EXPECT_EQ(oRead.ReadChoice(1, {1, 2, 3}, "Kept"), 3);
    // Beyond a short, before it is narrowed.
    EXPECT_EQ(oRead.ReadChecked<std::int16_t>(2, {.dLeast = 0.0, .dMost = 4.0}, "Wide"), 2);
    EXPECT_EQ(oRead.ReadChoice(MD_Local, {MD_Local, MD_Card, MD_SD, MD_USB}, "Device"), MD_Local);
    // A number of another kind, as an entry of another layout holds, and a value past the end take the fallback
    // without a word.
    EXPECT_EQ(oRead.ReadChecked<std::int16_t>(5, {}, "Other kind"), 5);
    EXPECT_EQ(oRead.ReadChecked(0.25, {}, "Past the end"), 0.25);

    // Names are listed once, in the order of their first reset: "Zero" was reset for 0.0 and again
    // for -55.5. Taking the list also empties it.
    const std::vector<StringC> astrReset{"Zero", "Undefined", "Huge", "Device", "Wide"};
    EXPECT_EQ(ConfigSetArchiveC::TakeReset(), astrReset);
    EXPECT_TRUE(ConfigSetArchiveC::TakeReset().empty());
}

TEST(Archive, ADamagedOneIsSetAsideAndReplaced)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("settings", std::string(5000, 'x'));
    // False reports that the old contents were lost, yet a new archive is in place: the Store
    // below works without another opening.
    EXPECT_FALSE(ConfigSetArchiveC::OpenArchive(strPath));
    EXPECT_TRUE(FileExists(strPath + ".damaged"));
    EXPECT_TRUE(ConfigSetArchiveC(1, 1, 1).Store());
    EXPECT_TRUE(ConfigSetArchiveC::OpenArchive(strPath));
    EXPECT_TRUE(ConfigSetArchiveC(1, 1).Load());
}

TEST(File, AFailedWriteLeavesTheOldFileAndNothingElse)
{
    const TST::DataDirectoryC oData;
    const StringC strPath = oData.Put("Card/Data/points.txt", "old");
    // Four bytes free against thirteen to write makes the commit fail.
    Sensor()->SimulateFreeBytes(MD_Card, 4);
    {
        // The writer has to be destroyed before the folder is counted, as the single entry
        // expected there is the old file.
        FileWriterC oWriter(strPath);
        oWriter.Write("much too long");
        EXPECT_FALSE(oWriter.Commit());
        EXPECT_TRUE(oWriter.IsDeviceFull());
    }
    EXPECT_EQ(ReadFile(strPath), "old");
    EXPECT_EQ(std::ranges::distance(FileIteratorC(GetFolder(strPath))), 1);
}

TEST(File, NamesNeverActAsPathsAndMasksIgnoreCase)
{
    // Tab and line breaks are control characters too but have faults of their own. Only one or two
    // dots name a folder; three are an ordinary name.
    const std::pair<const char*, FileNameFaultE> FAULTS[] = {
        {" ", FNF_Blank},        {".", FNF_Folder},      {"..", FNF_Folder},     {"a\tb", FNF_Tab},
        {"a\nb", FNF_LineBreak}, {"a\r", FNF_LineBreak}, {"a\x01", FNF_Control}, {"a\x7F", FNF_Control},
        {"a/b", FNF_Forbidden},  {"a|b", FNF_Forbidden}, {"...", FNF_None},      {"Road 2.v1", FNF_None}};
    for (const auto& [szName, eFault] : FAULTS)
        EXPECT_EQ(FindFileNameFault(szName), eFault) << szName;
    EXPECT_EQ(FindFileNameFault(std::string(231, 'a')), FNF_TooLong);

    for (const char* szName : {"", " ", "..", "../job", "a\\b", "a:b", "a\nb"}) {
        EXPECT_FALSE(IsValidFileName(szName)) << szName;
        // Whatever comes in, even an empty name, the result has to pass the check itself.
        EXPECT_TRUE(IsValidFileName(MakeValidFileName(szName))) << szName;
    }
    EXPECT_TRUE(MatchesMask("Road.v2.XML", "*.xml"));
    // This mask also takes names without a dot, while a mask otherwise has to cover the whole
    // name, as the next check shows.
    EXPECT_TRUE(MatchesMask("README", "*.*"));
    EXPECT_FALSE(MatchesMask("road.xml.bak", "r?ad*.xml"));
    EXPECT_EQ(GetBaseName("Data\\road.v2.xml"), "road.v2");
    // A dot in a folder's name does not start an extension.
    EXPECT_EQ(GetExtension("my.folder/road"), "");
}

TEST(File, LinesLoseTheirEndingsAndTheByteOrderMark)
{
    const TST::DataDirectoryC oData;
    LineReaderC oReader(oData.Put("lines.txt", "\xEF\xBB\xBFone\r\n\ntwo"));
    for (const char* szLine : {"one", "", "two"})
        EXPECT_EQ(oReader.ReadLine(), szLine);
    // The end and a read error both give no line; HasFailed tells them apart.
    EXPECT_FALSE(oReader.ReadLine());
    EXPECT_FALSE(oReader.HasFailed());
}

TEST(Devices, OneThatIsTakenOutStaysOut)
{
    const TST::DataDirectoryC oData;
    ASSERT_TRUE(RemoveFolder(Sensor()->GetRoot(MD_USB)));
    // Setting the same directory again must not bring back the folder of the removed device.
    ASSERT_TRUE(Sensor()->SetDataDirectory(oData.GetPath("")));
    EXPECT_FALSE(FolderExists(Sensor()->GetPath(MD_USB, ftUserAscii)));
    EXPECT_EQ(Sensor()->GetDeviceMask(), MD_Local | MD_Card | MD_SD);
}
