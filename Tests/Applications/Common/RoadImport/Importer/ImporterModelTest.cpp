#include "KVI_ImporterModel.hpp"

#include <gmock/gmock.h>

namespace {

// A line that a layer lists only as excluded belongs to it all the same, and goes into the job with it; what only an
// unused layer lists, or no layer at all, stays out.
TEST(ImporterModel, ImportsTheLinesThatAUsedLayerIncludesOrExcludes)
{
    KVI::ImporterModelC oModel;
    for (const char* szName : {"A", "B", "C", "D", "E"})
        oModel.aspAlignments.push_back(GMP::MakeCounted<CNV::AlignmentElmC>(szName));
    const auto Line = [&](const char* szName) { return CNV::FindAlignment(szName, oModel.aspAlignments); };
    CNV::LayerElmC& oTop = oModel.aoLayers.emplace_back("Top");
    oTop.AddAlignment(Line("A"));
    oTop.AddExcluded(Line("B"));
    oTop.AddExcluded(Line("E"));
    oTop.SetAlignmentActive(Line("E"), false);
    CNV::LayerElmC& oOld = oModel.aoLayers.emplace_back("Old");
    oOld.AddAlignment(Line("C"));
    oOld.AddExcluded(Line("D"));
    oOld.SetActive(false);

    oModel.PrepareActiveElements();
    std::vector<std::string> astrActive;
    for (const CNV::AlignmentPtrC& spLine : oModel.aspAlignments) {
        if (spLine->IsActive())
            astrActive.push_back(spLine->GetName().Utf8());
    }
    EXPECT_THAT(astrActive, testing::ElementsAre("A", "B"));
}

// A line with sections goes in for them only while a layer of sections is used: switched off, that layer takes its
// lines out with it, and what a string-line layer lists still goes in.
TEST(ImporterModel, LinesWithSectionsFollowTheLayerOfSections)
{
    for (const bool bSectionsOn : {true, false}) {
        KVI::ImporterModelC oModel;
        for (const char* szName : {"Edge", "Kerb"})
            oModel.aspAlignments.push_back(GMP::MakeCounted<CNV::AlignmentElmC>(szName));
        const auto Line = [&](const char* szName) { return CNV::FindAlignment(szName, oModel.aspAlignments); };
        Line("Kerb")->CrossSections().AddCrossSection({.dChainage = 0.0, .aoVertices = {{"CL", 0.0, 100.0}}}, "Top");
        oModel.aoLayers.emplace_back("Lines").AddAlignment(Line("Edge"));
        CNV::LayerElmC& oSections = oModel.aoLayers.emplace_back("Sections");
        oSections.SetCrossSectionLayer(true);
        oSections.SetActive(bSectionsOn);

        oModel.PrepareActiveElements();
        EXPECT_TRUE(Line("Edge")->IsActive()) << bSectionsOn;
        EXPECT_EQ(Line("Kerb")->IsActive(), bSectionsOn);
    }
    // A design whose first layer is made of sections goes in with its sections, that layer used or not.
    for (const bool bSectionsOn : {true, false}) {
        KVI::ImporterModelC oModel;
        const auto& spLine = oModel.aspAlignments.emplace_back(GMP::MakeCounted<CNV::AlignmentElmC>("Main"));
        spLine->CrossSections().AddCrossSection({.dChainage = 0.0, .aoVertices = {{"CL", 0.0, 100.0}}}, "Top");
        CNV::LayerElmC& oSections = oModel.aoLayers.emplace_back("Top");
        oSections.SetCrossSectionLayer(true);
        oSections.SetActive(bSectionsOn);
        oModel.PrepareActiveElements();
        EXPECT_TRUE(spLine->IsActive()) << bSectionsOn;
    }
}

// A new import starts as the settings say: a job of the type and in the unit chosen there.
TEST(ImporterModel, ANewImportTakesTheJobTypeAndUnitOfTheSettings)
{
    KVI::ImporterModelC oModel;
    oModel.oConfig.eJobType = CNV::J_Rail;
    oModel.oConfig.eImporterType = KVI::IT_Carlson;
    oModel.oConfig.eCarlsonUnit = UTL::FLU_Foot;
    oModel.Reset();
    EXPECT_EQ(oModel.oJobProperties.eJobType, CNV::J_Rail);
    EXPECT_EQ(oModel.oJobProperties.eLinearUnit, UTL::FLU_Foot);
}

// The job proposed for a design is named after it, with what a file name cannot hold replaced; a design without a
// name proposes none.
TEST(ImporterModel, ProposesAJobNamedAfterTheDesign)
{
    KVI::ImporterModelC oModel;
    for (const auto& [szDesign, szJob] :
         {std::pair{"Km 2/3: east", "Km 2_3_ east"}, {"Ring road 12345 east", "Ring road 12345"}, {"", ""}}) {
        oModel.oJobProperties.strName = szDesign;
        EXPECT_EQ(oModel.GetNewJobDefaults().strName, szJob) << szDesign;
    }
}

// An import of sections is one into a road job whose first layer is made of sections; a rail job takes none.
TEST(ImporterModel, ImportsSectionsOnlyIntoARoadJobWhoseFirstLayerHoldsThem)
{
    struct CaseC {
        CNV::JobTypeE eJob;
        std::vector<bool> abSections;
        bool bOfSections;
    };
    for (const CaseC& oCase : {CaseC{CNV::J_Road, {true, false}, true}, CaseC{CNV::J_Rail, {true, false}, false},
                               CaseC{CNV::J_Road, {false, true}, false}, CaseC{CNV::J_Road, {}, false}}) {
        KVI::ImporterModelC oModel;
        oModel.oConfig.eJobType = oCase.eJob;
        for (const bool bSections : oCase.abSections)
            oModel.aoLayers.emplace_back(bSections ? "Sections" : "Lines").SetCrossSectionLayer(bSections);
        EXPECT_EQ(oModel.IsCrossSectionImport(), oCase.bOfSections)
            << oCase.eJob << " " << oCase.abSections.size() << " " << oModel.aoLayers.size();
    }
}

} // namespace
