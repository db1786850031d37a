#include "AppBaseFixture.hpp"
#include "IMP_LxmlProgressDialog.hpp"

namespace IMP {
namespace {

using JobC = ODM::DbJobC;

/// What the bar shows after each event of a conversion.
class WatchedProgressC : public LxmlProgressDialogC {
public:
    using LxmlProgressDialogC::LxmlProgressDialogC;

    void Step(ConverterT::EventE eEvent, int nValue) override
    {
        LxmlProgressDialogC::Step(eEvent, nValue);
        const std::optional<GUI::ScreenProgressC> oShown = GUI::DesktopC::Instance().BuildScreen().oProgress;
        m_anPercents.push_back(oShown ? oShown->nPercent : -1);
    }

    std::vector<int> m_anPercents;
};

class ProgressTest : public AppBaseFixtureC {};

/// The bar of each kind of import rises to its end with the last item, and not before, cross sections included.
TEST_F(ProgressTest, TheBarReachesItsEndWithTheLastItem)
{
    const std::tuple<const char*, JobC::SubKindT, ConverterT::KindE, CountsC> CASES[] = {
        {"road-with-sections.xml", JobC::JSK_Corvane_Road, ConverterT::CK_Road, {.nAlignments = 1}},
        {"track.xml", JobC::JSK_Corvane_Rail, ConverterT::CK_Rail, {.nAlignments = 4}},
        {"tunnel.xml", JobC::JSK_Corvane_Tunnel, ConverterT::CK_Tunnel, {.nAlignments = 1}},
        {"survey.xml", JobC::JSK_Survey, ConverterT::CK_PointsAndLines, {.nLines = 1, .nAreas = 1}}};
    for (const auto& [szFile, eJobKind, eKind, oCounts] : CASES) {
        SCOPED_TRACE(szFile);
        const ODM::DbDatabaseC oJob(QAF::CreateJob(CPI::MD_Local, {szFile, eJobKind}));
        const auto poConverter = LandXmlToKbz::CreateConverter();
        WatchedProgressC oProgress("Import", {.nPoints = 7}, *poConverter);
        poConverter->SetInputFile(TST::GetProjectPath(std::string("Tests/Fuzz/Seeds/LandXml/") + szFile));
        poConverter->SetTargetJob(oJob);
        poConverter->SetProgress(&oProgress, eKind);
        oProgress.SetStepCount(poConverter->GetStepCount());
        ASSERT_TRUE(poConverter->RunConversion());

        const std::vector<int>& anPercents = oProgress.m_anPercents;
        ASSERT_GE(anPercents.size(), 2U);
        EXPECT_TRUE(std::ranges::is_sorted(anPercents)) << testing::PrintToString(anPercents);
        EXPECT_EQ(anPercents.back(), 100);
        // Only the last item read, and the storing of it, may show the end.
        EXPECT_GE(std::ranges::find(anPercents, 100) - anPercents.begin(), std::ssize(anPercents) - 2)
            << testing::PrintToString(anPercents);
        // The counts go on from those it was given.
        const CountsC& oFound = oProgress.GetCounts();
        if (eKind == ConverterT::CK_PointsAndLines)
            EXPECT_GT(oFound.nPoints, 7);
        else
            EXPECT_EQ(oFound.nPoints, 7);
        EXPECT_EQ(std::tuple(oFound.nLines, oFound.nAreas, oFound.nAlignments),
                  std::tuple(oCounts.nLines, oCounts.nAreas, oCounts.nAlignments));
    }
}

} // namespace
} // namespace IMP
