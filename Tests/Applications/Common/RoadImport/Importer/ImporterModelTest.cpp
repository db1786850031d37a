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

} // namespace
