#include "RoadFixture.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Records/KVX_DTMPointsAccessor.hpp"
#include "Records/KVX_LayerAccessor.hpp"

namespace KVX {
namespace {

using RecordsTest = RoadFixtureC;

TEST_F(RecordsTest, SamplesAreWrittenOnlyOnRequestAndNeverIntoFieldsThatAreOff)
{
    const ODM::PointRefC oPoint = AddPoint("P1", 0, 0);
    DbLayerPointsAccessorC oLayer(oPoint);
    oLayer.SetChainageInc(20);
    oLayer.SetSquareOffset(0.5);
    EXPECT_FALSE(oLayer.Has(oLayer.ChainageInc) || oLayer.Has(oLayer.LayerHeightDiff));
    EXPECT_TRUE(TakeAssertions().empty());

    DbDTMPointsAccessorC oTerrain(oPoint);
    oTerrain.SetDefaultValues();
    EXPECT_EQ(TakeAssertions().size(), 22u);
    EXPECT_FALSE(oTerrain.Has(oTerrain.StakeOffset));
    EXPECT_EQ(oTerrain.GetStakeHeightDiff(), 1.5);
    EXPECT_EQ(oTerrain.GetDTMName(), "MyDTM");
}

TEST_F(RecordsTest, StoredInfoLinesAreTakenConvertedOrIgnoredByTheirVersion)
{
    Begin(SO_StakeStringline);
    InfoPageConfigC& oLines = *ActiveMethod()->GetInfoPageConfig();
    const struct {
        std::uint32_t ulVersion;
        int nStored, nExpected;
    } aoCases[] = {{4, 14, 14}, {3, 14, 20}, {3, 196, 265}, {3, 0, 0}, {2, 14, oLines.GetDfltInfoLineId(0)}};
    for (const auto& oCase : aoCases) {
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SO_StakeStringline, oCase.ulVersion);
        for (std::size_t n = 0; n < oLines.LINE_COUNT; ++n)
            oArchive.WriteLong(oCase.nStored);
        ASSERT_TRUE(oArchive.Store());
        oLines.LoadInfoMask();
        EXPECT_EQ(oLines.GetInfoLineId(0), oCase.nExpected) << oCase.ulVersion << ' ' << oCase.nStored;
    }
}

} // namespace
} // namespace KVX
