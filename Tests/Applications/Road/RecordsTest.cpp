#include "RoadFixture.hpp"

#include "Config/KVX_InfoPageConfig.hpp"
#include "Records/KVX_DTMPointsAccessor.hpp"
#include "Records/KVX_LayerAccessor.hpp"
#include "Settings/KVX_MethodsConfig.hpp"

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

TEST_F(RecordsTest, EachMethodSwitchIsReadFromItsOwnPlaceOfTheStoredEntry)
{
    // The layout of the entry: a reserved number, then one flag for each method in this order.
    constexpr int STORED_ORDER[] = {501, 1, 502, 2, 503, 3, 504, 4, 505, 5, 506, 6, 508, 7, 507, 509, 8};
    for (const int nOff : STORED_ORDER) {
        CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, 16, 4);
        oArchive.WriteLong(0);
        for (const int nMethodId : STORED_ORDER)
            oArchive.WriteBool(nMethodId != nOff);
        ASSERT_TRUE(oArchive.Store());
        for (const int nMethodId : STORED_ORDER)
            EXPECT_EQ(IsSetoutMethodEnabled(nMethodId), nMethodId != nOff) << nMethodId << " with " << nOff << " off";
    }

    // An entry of another layout leaves every method on.
    CPI::ConfigSetArchiveC oOther(ODM::DbApplicationC::AT_Corvane, 16, 3);
    oOther.WriteLong(0);
    for (std::size_t n = 0; n < std::size(STORED_ORDER); ++n)
        oOther.WriteBool(false);
    ASSERT_TRUE(oOther.Store());
    for (const int nMethodId : STORED_ORDER)
        EXPECT_TRUE(IsSetoutMethodEnabled(nMethodId)) << nMethodId;
    EXPECT_FALSE(IsSetoutMethodEnabled(0));
}

} // namespace
} // namespace KVX
