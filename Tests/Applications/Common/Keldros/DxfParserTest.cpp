/*
 * Writes a small DXF drawing with one four-cornered face for each layer name it is given, has the
 * parser read it into a new terrain job, and checks the terrain models found there. Import does
 * the writing and parsing, and must come before GetFirstModel, which reads the job's first model.
 */
#include "DTM_DxfParser.hpp"

#include "GUI_Config.hpp"
#include "ODM_Feature.hpp"
#include "TST_Folders.hpp"

#include <gmock/gmock.h>

namespace DTM {
namespace {

class DxfParser : public testing::Test {
protected:
    /// The same face with four corners on each of the layers.
    void Import(const std::vector<std::string>& astrLayers, UTL::FileLengthUnitT eUnit = UTL::FLU_Metre)
    {
        // 999 is DXF's code for a comment, so the thousand x's are text that the parser has to
        // pass over.
        std::string strDrawing = "0\nSECTION\n2\nENTITIES\n999\n" + std::string(1000, 'x') + "\n";
        for (const std::string& strLayer : astrLayers)
            strDrawing += "0\n3DFACE\n8\n" + strLayer +
                          "\n10\n100\n20\n200\n30\n30\n11\n110\n21\n200\n31\n30\n12\n110\n22\n210\n32\n31\n"
                          "13\n100\n23\n210\n33\n31\n";
        DxfParserC oParser(m_oData.Put("Local/Data/a.dxf", strDrawing + "0\nENDSEC\n0\nEOF\n"), m_oJob);
        CNV::ProgressC oProgress;
        EXPECT_EQ(oParser.Parse(eUnit, oProgress), DxfParserC::DONE);
    }

    std::vector<GMP::TriangleC> GetFirstModel() const
    {
        return m_oJob.SelectAll<ODM::FeatureRefC>().GetFirst().GetGeometry<GMP::TerrainModelC>()->GetTriangles();
    }

    TST::DataDirectoryC m_oData;
    ODM::DbDatabaseC m_oJob{ODM::DbConnectionC(CPI::MD_Local).Create({"Site", ODM::DbJobC::JSK_Terrain})};
};

TEST_F(DxfParser, ScalesTheFirstThreeCornersOfEachFace)
{
    Import({"A", "A", "B"}, UTL::FLU_Foot);
    // The two neighbouring faces on A make one model, with one triangle each.
    ASSERT_EQ(GetFirstModel().size(), 2U);
    const GMP::CoordC oCorner = GetFirstModel().front().aoCorners.front();
    // 100 ft × 0.3048 = 30.48 m; the height is scaled in the same way.
    EXPECT_NEAR(oCorner.dX, 30.480, 1e-9);
    EXPECT_NEAR(oCorner.dY, 60.960, 1e-9);
    EXPECT_NEAR(oCorner.dZ, 9.144, 1e-9);
}

TEST_F(DxfParser, MirrorsAReversedAxis)
{
    GUI::ConfigC::Set({.bReverseEasting = true});
    Import({"A"});
    EXPECT_EQ(GetFirstModel().front().GetHeight(-100, 200), 30.0);
}

TEST_F(DxfParser, NamesEachRunOfALayerApart)
{
    const std::string strLong = "Existing ground 2020";
    Import({"Hill", strLong, "Hill", strLong, "HILL", strLong, "Hill"});
    std::vector<StringC> astrNames;
    for (const ODM::FeatureRefC& oModel : m_oJob.SelectAll<ODM::FeatureRefC>())
        astrNames.push_back(oModel.GetSummary().strName);
    // A name is cut to 16 characters, and a number then takes the place of its last two. Hill has
    // room, so its numbers pile up: 01, 0102, 010203, with HILL counted as the same name.
    EXPECT_THAT(astrNames, testing::ElementsAre("Hill", "Existing ground ", "Hill01", "Existing groun01", "HILL0102",
                                                "Existing groun02", "Hill010203"));
}

} // namespace
} // namespace DTM
