/*
 * Writes small DXF drawings of 3DFACE entities, imports them into a terrain job and checks the
 * models found there: their scale, shape, names and mirrored axes, and when an import stops. Each
 * test passes text from a helper through the parser into the job, then reads the features back.
 * Import expects a finished run, while ImportFaces returns the result for cases that may stop
 * early. The axis settings and the simulated free space outlive the fixture, so they are put back
 * after use.
 */
#include "DTM_DxfParser.hpp"

#include "CPI_Sensor.hpp"
#include "GUI_Config.hpp"
#include "ODM_Feature.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <gmock/gmock.h>

namespace DTM {
namespace {

class DxfParser : public testing::Test {
protected:
    // The configuration is shared by the whole process; without this reset, a reversed axis would
    // carry over into the next test.
    void TearDown() override { GUI::ConfigC::Set({}); }

    /// The same face with four corners on each of the layers.
    void Import(const std::vector<std::string>& astrLayers, UTL::FileLengthUnitT eUnit = UTL::FLU_Metre)
    {
        // The group 999 comment of 1000 characters makes each import also get past a very long
        // line.
        std::string strDrawing = "0\nSECTION\n2\nENTITIES\n999\n" + std::string(1000, 'x') + "\n";
        for (const std::string& strLayer : astrLayers)
            strDrawing += "0\n3DFACE\n8\n" + strLayer +
                          "\n10\n100\n20\n200\n30\n30\n11\n110\n21\n200\n31\n30\n12\n110\n22\n210\n32\n31\n"
                          "13\n100\n23\n210\n33\n31\n";
        DxfParserC oParser(m_oData.Put("Local/Data/a.dxf", strDrawing + "0\nENDSEC\n0\nEOF\n"), m_oJob);
        CNV::ProgressC oProgress;
        EXPECT_EQ(oParser.Parse(eUnit, oProgress), DxfParserC::DONE);
    }

    /// One face on layer A for each set of corners, the fourth corner the same as the third.
    StringC WriteFaces(const std::vector<std::array<GMP::CoordC, 3>>& aaoFaces) const
    {
        std::string strDrawing = "0\nSECTION\n2\nENTITIES\n";
        for (const std::array<GMP::CoordC, 3>& aoCorners : aaoFaces) {
            strDrawing += "0\n3DFACE\n8\nA\n";
            for (int nCorner = 0; nCorner < 4; ++nCorner) {
                // Corners 0, 1, 2, 3 take entries 0, 1, 2, 2, which is how a 3DFACE states a
                // triangle.
                const GMP::CoordC& oCorner = aoCorners[std::min(nCorner, 2)];
                strDrawing += UTL::Format("1%d\n%.4f\n2%d\n%.4f\n3%d\n%.4f\n", nCorner, oCorner.dX, nCorner, oCorner.dY,
                                          nCorner, oCorner.dZ)
                                  .Utf8();
            }
        }
        return m_oData.Put("Local/Data/b.dxf", strDrawing + "0\nENDSEC\n0\nEOF\n");
    }

    DxfParserC::ResultT ImportFaces(const StringC& strPath)
    {
        // The parser is kept after the run so that a test can ask it for its face counts; a second
        // call replaces it.
        m_poParser.emplace(strPath, m_oJob);
        CNV::ProgressC oProgress;
        return m_poParser->Parse(UTL::FLU_Metre, oProgress);
    }

    std::vector<GMP::TriangleC> GetFirstModel() const
    {
        return m_oJob.SelectAll<ODM::FeatureRefC>().GetFirst().GetGeometry<GMP::TerrainModelC>()->GetTriangles();
    }

    TST::DataDirectoryC m_oData;
    std::optional<DxfParserC> m_poParser;
    ODM::DbDatabaseC m_oJob{ODM::DbConnectionC(CPI::MD_Local).Create({"Site", ODM::DbJobC::JSK_Terrain})};
};

TEST_F(DxfParser, ScalesTheFirstThreeCornersOfEachFace)
{
    Import({"A", "A", "B"}, UTL::FLU_Foot);
    ASSERT_EQ(GetFirstModel().size(), 2U);
    const GMP::CoordC oCorner = GetFirstModel().front().aoCorners.front();
    // 100, 200 and 30 ft times 0.3048 give 30.48, 60.96 and 9.144 m.
    EXPECT_NEAR(oCorner.dX, 30.480, 1e-9);
    EXPECT_NEAR(oCorner.dY, 60.960, 1e-9);
    EXPECT_NEAR(oCorner.dZ, 9.144, 1e-9);
}

TEST_F(DxfParser, ScalesByEveryUnitOfTheDrawing)
{
    // The first corner is at X 100: factors from the units' definitions, the US ones by 1200 / 3937 m to the foot.
    const std::pair<UTL::FileLengthUnitT, double> UNITS[] = {
        {UTL::FLU_Millimetre, 0.1},      {UTL::FLU_Centimetre, 1.0},         {UTL::FLU_Metre, 100.0},
        {UTL::FLU_Kilometre, 100'000.0}, {UTL::FLU_UsSurveyFoot, 30.480061}, {UTL::FLU_Inch, 2.54},
        {UTL::FLU_Mile, 160'934.7219}};
    for (const auto& [eUnit, dX] : UNITS) {
        // A new job for each unit, as GetFirstModel would otherwise keep returning the model of
        // the first unit.
        m_oJob = ODM::DbDatabaseC(
            ODM::DbConnectionC(CPI::MD_Local).Create({UTL::Format("Unit%d", eUnit), ODM::DbJobC::JSK_Terrain}));
        Import({"A"}, eUnit);
        EXPECT_NEAR(GetFirstModel().front().aoCorners.front().dX, dX, 1e-4) << eUnit;
    }
}

TEST_F(DxfParser, TakesTheTriangleOfTheFirstThreeCorners)
{
    Import({"A"});
    // Corners 1 to 3 rise 1 m to the north over (100, 200), (110, 200), (110, 210); the fourth is (100, 210).
    const GMP::TriangleC oFace = GetFirstModel().front();
    // 2 m north of the lower edge the face has risen 2 / 10 m, to 30.2. The point (102, 208) lies
    // beyond the diagonal from (100, 200) to (110, 210), where only the fourth corner would reach.
    EXPECT_NEAR(oFace.GetHeight(108, 202), 30.2, 1e-9);
    EXPECT_TRUE(IsUndefined(oFace.GetHeight(102, 208)));
}

TEST_F(DxfParser, LeavesOutFacesWithoutAreaInPlan)
{
    // Grid coordinates keep a face of 1 cm; a face whose corners lie on one line is left out wherever it lies.
    constexpr double E = 30'000'000;
    constexpr double N = 5'000'000;
    ImportFaces(WriteFaces({{{{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}},
                            {{{0, 0, 1}, {10, 10, 2}, {30, 30, 3}}},
                            {{{E, N, 1}, {E + 20, N + 20, 2}, {E + 10, N + 10, 3}}},
                            {{{0, 0, 1}, {100, 0, 1}, {50, 0.001, 1}}},
                            {{{E, N, 1}, {E + 0.01, N, 1}, {E, N + 0.01, 1}}}}));
    // The first three faces are flat: one point, then two lines, whose differing heights do not
    // count. The sliver 1 mm deep and the 1 cm face stay.
    EXPECT_EQ(m_poParser->GetFlatFaceCount(), 3);
    EXPECT_EQ(m_poParser->GetFaceCount(), 2);
    EXPECT_EQ(GetFirstModel().size(), 2U);
}

TEST_F(DxfParser, StopsWhenTheJobsOwnDeviceIsFull)
{
    // The free space is looked at every few hundred faces, so the drawing has more than that.
    const StringC strPath =
        WriteFaces(std::vector(2000, std::array<GMP::CoordC, 3>{{{0, 0, 1}, {10, 0, 1}, {0, 10, 1}}}));
    // Each row holds the job's device, the full device and the expected result.
    const std::tuple<CPI::DeviceT, CPI::DeviceT, DxfParserC::ResultT> CASES[] = {
        {CPI::MD_SD, CPI::MD_SD, DxfParserC::DEVICE_FULL},
        {CPI::MD_SD, CPI::MD_Local, DxfParserC::DONE},
        {CPI::MD_Local, CPI::MD_Local, DxfParserC::DEVICE_FULL}};
    for (const auto& [eJobDevice, eFullDevice, eResult] : CASES) {
        m_oJob =
            ODM::DbDatabaseC(ODM::DbConnectionC(eJobDevice)
                                 .Create({UTL::Format("Full%d%d", eJobDevice, eFullDevice), ODM::DbJobC::JSK_Terrain}));
        // Set only after the job exists, so that creating it does not meet a full device.
        CPI::Sensor()->SimulateFreeBytes(eFullDevice, 0);
        EXPECT_EQ(ImportFaces(strPath), eResult) << eJobDevice << " " << eFullDevice;
        // The sensor is shared, so the simulation must end before the next case. The check above
        // is an EXPECT, so this line is reached even when it fails.
        CPI::Sensor()->SimulateFreeBytes(eFullDevice, std::nullopt);
    }
}

TEST_F(DxfParser, MirrorsAReversedEasting)
{
    GUI::ConfigC::Set({.bReverseEasting = true});
    Import({"A"});
    EXPECT_EQ(GetFirstModel().front().GetHeight(-100, 200), 30.0);
}

TEST_F(DxfParser, MirrorsAReversedNorthing)
{
    GUI::ConfigC::Set({.bReverseNorthing = true});
    Import({"A"});
    EXPECT_EQ(GetFirstModel().front().GetHeight(100, -200), 30.0);
    // Mirroring one axis reverses the turning sense of the corners, and heights inside the face
    // must still come out.
    EXPECT_NEAR(GetFirstModel().front().GetHeight(108, -202), 30.2, 1e-9);
}

TEST_F(DxfParser, NamesEachRunOfALayerApart)
{
    const std::string strLong = "Existing ground 2020";
    Import({"Hill", strLong, "Hill", strLong, "HILL", strLong, "Hill"});
    std::vector<StringC> astrNames;
    for (const ODM::FeatureRefC& oModel : m_oJob.SelectAll<ODM::FeatureRefC>())
        astrNames.push_back(oModel.GetSummary().strName);
    // Names are cut to 16 characters and compared without regard to case. A taken name gets the
    // next number added to the last attempt: Hill, Hill01 and Hill0102 (as HILL0102) are taken, so
    // the last run becomes Hill010203. A long name gives up its end for the number.
    EXPECT_THAT(astrNames, testing::ElementsAre("Hill", "Existing ground ", "Hill01", "Existing groun01", "HILL0102",
                                                "Existing groun02", "Hill010203"));
}

} // namespace
} // namespace DTM
