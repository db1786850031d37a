#include "CPI_ConfigSetArchive.hpp"
#include "KVI_Formats.hpp"
#include "KVI_ImporterModel.hpp"
#include "KVI_Texts.hpp"
#include "TST_Folders.hpp"

#include <gmock/gmock.h>

namespace {

using KVI::ImporterConfigModelC;

/// Writes the entry of one format's unit, as the importer stores it.
void StoreUnit(int nSet, int nUnit, std::uint32_t ulVersion = 3U)
{
    CPI::ConfigSetArchiveC oArchive(KVI::APPLICATION, nSet, ulVersion);
    oArchive.Write(nUnit);
    if (nSet == 3)
        oArchive.Write(StringC("Kerb_"));
    ASSERT_TRUE(oArchive.Store());
}

// The unit shown on the settings page is the one the files are read in: one that the page does not offer counts as
// missing, and metre stands; each of the offered ones is kept.
TEST(ImporterSettings, TakeAStoredUnitOnlyIfThePageOffersIt)
{
    const TST::DataDirectoryC oFolder;
    struct CaseC {
        int nStored;
        UTL::FileLengthUnitT eLoaded;
    };
    for (const CaseC& oCase :
         {CaseC{0, UTL::FLU_Metre}, CaseC{-1, UTL::FLU_Metre}, CaseC{9, UTL::FLU_Metre}, CaseC{32767, UTL::FLU_Metre},
          CaseC{1, UTL::FLU_Millimetre}, CaseC{8, UTL::FLU_Mile}, CaseC{6, UTL::FLU_UsSurveyFoot}}) {
        for (const int nSet : {2, 3, 5})
            StoreUnit(nSet, oCase.nStored);
        ImporterConfigModelC oConfig;
        oConfig.eMxGenioUnit = oConfig.eDxfUnit = oConfig.eCarlsonUnit = UTL::FLU_Foot;
        oConfig.LoadSets();
        EXPECT_EQ(oConfig.eMxGenioUnit, oCase.eLoaded) << oCase.nStored;
        EXPECT_EQ(oConfig.eDxfUnit, oCase.eLoaded) << oCase.nStored;
        EXPECT_EQ(oConfig.eCarlsonUnit, oCase.eLoaded) << oCase.nStored;
        EXPECT_EQ(oConfig.strDxfLineText, "Kerb_");
    }
    // The damaged entry of one format leaves the others as they are.
    StoreUnit(2, 5);
    StoreUnit(3, 77);
    ImporterConfigModelC oConfig;
    oConfig.LoadSets();
    EXPECT_EQ(oConfig.eMxGenioUnit, UTL::FLU_Foot);
    EXPECT_EQ(oConfig.eDxfUnit, UTL::FLU_Metre);
    EXPECT_EQ(oConfig.eCarlsonUnit, UTL::FLU_UsSurveyFoot);
}

// A later importer keeps the entries of this one where they stand and adds its own after them, so its settings are
// read; those of an earlier one, laid out otherwise, are not.
TEST(ImporterSettings, ReadTheEntriesOfALaterVersionButNotOfAnEarlierOne)
{
    const TST::DataDirectoryC oFolder;
    StoreUnit(2, 1, 4U);
    StoreUnit(5, 8, 2U);
    ImporterConfigModelC oConfig;
    oConfig.eCarlsonUnit = UTL::FLU_Foot;
    oConfig.LoadSets();
    EXPECT_EQ(oConfig.eMxGenioUnit, UTL::FLU_Millimetre);
    EXPECT_EQ(oConfig.eCarlsonUnit, UTL::FLU_Foot);
}

// The first set holds format, kind of job and the devices of the design, profile, section and job lines, in that
// order; one of version 4 or earlier is laid out otherwise and is not read.
TEST(ImporterSettings, ReadTheFirstSetInItsOrderFromVersion5)
{
    const TST::DataDirectoryC oFolder;
    for (const std::uint32_t ulVersion : {4U, 5U}) {
        CPI::ConfigSetArchiveC oArchive(KVI::APPLICATION, 1, ulVersion);
        oArchive.Write(KVI::IT_Carlson);
        oArchive.Write(CNV::J_Rail);
        for (const CPI::DeviceT eDevice : {CPI::MD_Card, CPI::MD_SD, CPI::MD_USB, CPI::MD_Card})
            oArchive.Write(eDevice);
        ASSERT_TRUE(oArchive.Store());
        ImporterConfigModelC oConfig;
        oConfig.LoadSets();
        const bool bRead = ulVersion == 5U;
        EXPECT_EQ(oConfig.eImporterType, bRead ? KVI::IT_Carlson : KVI::IT_MxGenio) << ulVersion;
        EXPECT_EQ(oConfig.eJobType, bRead ? CNV::J_Rail : CNV::J_Road) << ulVersion;
        EXPECT_EQ(oConfig.eFileDevice, bRead ? CPI::MD_Card : CPI::MD_Local) << ulVersion;
        EXPECT_EQ(oConfig.eFileVtDevice, bRead ? CPI::MD_SD : CPI::MD_Local) << ulVersion;
        EXPECT_EQ(oConfig.eFileSectionDevice, bRead ? CPI::MD_USB : CPI::MD_Local) << ulVersion;
        EXPECT_EQ(oConfig.eRoadJobDevice, bRead ? CPI::MD_Card : CPI::MD_Local) << ulVersion;
    }
}

// A stored format that this importer does not know, as from a damaged entry, is taken as the first one offered.
TEST(ImporterSettings, TakeTheFirstFormatForOneThatIsNotKnown)
{
    for (const KVI::ImporterTypeE eType :
         {KVI::IT_MxGenio, KVI::IT_Dxf, KVI::IT_LandXml, KVI::IT_Terramodel, KVI::IT_Carlson, KVI::IT_RoadGm})
        EXPECT_EQ(KVI::GetFormat(eType).eType, eType);
    for (const int nStored : {0, 7, -1})
        EXPECT_EQ(&KVI::GetFormat(static_cast<KVI::ImporterTypeE>(nStored)), &KVI::GetFormats().front()) << nStored;
}

} // namespace
