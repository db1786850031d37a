#include "GMP_Polycurve.hpp"
#include "GMP_Storage.hpp"
#include "GMP_StoredTerrain.hpp"
#include "JobFixture.hpp"
#include "ODM_Terrain.hpp"
#include "ODM_Transaction.hpp"

#include <cstring>

namespace ODM {
namespace {

constexpr double EAST = 600000;
constexpr double NORTH = 5200000;

/// A plane of 50 m by 40 m, or as many metres as given, rising by so much, in rows of two faces to a square metre:
/// several runs.
GMP::RefCountPtrC<GMP::TerrainModelC> MakePlane(double dRise, int nColumns = 50, int nRows = 40)
{
    const auto spModel = GMP::MakeCounted<GMP::TerrainModelC>();
    const auto fnAt = [&](double dX, double dY) { return GMP::CoordC{EAST + dX, NORTH + dY, dRise + 0.01 * dX}; };
    for (int nY = 0; nY < nRows; ++nY)
        for (int nX = 0; nX < nColumns; ++nX) {
            spModel->AddTriangle({fnAt(nX, nY), fnAt(nX + 1, nY), fnAt(nX + 1, nY + 1)});
            spModel->AddTriangle({fnAt(nX, nY), fnAt(nX + 1, nY + 1), fnAt(nX, nY + 1)});
        }
    return spModel;
}

double HeightAt(JobTerrainC& oTerrain, double dX, double dY)
{
    DbTransactionC oRead(DbTransactionC::TM_Read);
    const std::optional<GMP::TriangleC> oTriangle = oTerrain.FindTriangle(EAST + dX, NORTH + dY);
    return oTriangle ? oTriangle->GetHeight(EAST + dX, NORTH + dY) : UNDEFINED;
}

} // namespace

using Terrains = JobFixtureC;

TEST_F(Terrains, AreReadWhereTheyLieAndFollowTheirJob)
{
    const FeatureRefC oGround = m_oJob.Add(DbFeatureC{{"Ground", FR_TerrainModel}, MakePlane(100)});
    ASSERT_GT(MakePlane(0)->GetTriangleCount(), 3 * GMP::StoredTerrainC::RUN);
    JobTerrainC oTerrain;
    {
        DbTransactionC oRead(DbTransactionC::TM_Read);
        oTerrain = JobTerrainC(oGround);
    }
    EXPECT_TRUE(oTerrain.IsLoaded());
    EXPECT_NEAR(HeightAt(oTerrain, 12.25, 31.5), 100.1225, 1e-9);
    EXPECT_NEAR(HeightAt(oTerrain, 49.75, 0.5), 100.4975, 1e-9);
    EXPECT_TRUE(IsUndefined(HeightAt(oTerrain, 50.5, 0.5)));

    // Replaced in the job, the model is read anew: one of other rows, the same size, and a larger one.
    oGround.SetGeometry(MakePlane(200, 40, 50));
    EXPECT_NEAR(HeightAt(oTerrain, 12.25, 31.5), 200.1225, 1e-9);
    EXPECT_TRUE(IsUndefined(HeightAt(oTerrain, 45.5, 0.5)));
    EXPECT_NEAR(HeightAt(oTerrain, 39.75, 45.5), 200.3975, 1e-9);
    oGround.SetGeometry(MakePlane(250, 60, 40));
    EXPECT_NEAR(HeightAt(oTerrain, 55.5, 0.5), 250.555, 1e-9);

    // One not yet written is answered from what the commit is to write.
    DbTransactionC oWrite(DbTransactionC::TM_Write);
    const FeatureRefC oPile = m_oJob.Add(DbFeatureC{{"Pile", FR_TerrainModel}, MakePlane(300)});
    JobTerrainC oUnwritten(oPile);
    EXPECT_NEAR(HeightAt(oUnwritten, 1.5, 1.25), 300.015, 1e-9);
    oWrite.Commit();
    EXPECT_NEAR(HeightAt(oUnwritten, 1.5, 1.25), 300.015, 1e-9);

    // A line is no terrain model.
    const FeatureRefC oLine = m_oJob.Add(DbFeatureC{{"Fence"}, GMP::MakeCounted<GMP::Polyline2DC>()});
    DbTransactionC oRead(DbTransactionC::TM_Read);
    EXPECT_FALSE(JobTerrainC(oLine).IsLoaded());
    EXPECT_FALSE(JobTerrainC(oLine).FindTriangle(EAST + 1, NORTH + 1));
}

// What another program writes leaves no revision behind: a model that is no longer as long as it was read is refused,
// not read in part.
TEST_F(Terrains, AModelChangedFromOutsideWhileItIsStakedIsRefused)
{
    const FeatureRefC oGround = m_oJob.Add(DbFeatureC{{"Ground", FR_TerrainModel}, MakePlane(100)});
    JobTerrainC oTerrain;
    {
        DbTransactionC oRead(DbTransactionC::TM_Read);
        oTerrain = JobTerrainC(oGround);
    }
    const std::string strLarger = GMP::Save(*MakePlane(300, 60, 40));
    {
        SQLite::Database oFile(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
        SQLite::Statement oUpdate(oFile, "UPDATE geometries SET data = ? WHERE feature_id = ?");
        oUpdate.bind(1, strLarger.data(), static_cast<int>(strLarger.size()));
        oUpdate.bind(2, static_cast<std::int64_t>(oGround.GetUniqueId()));
        ASSERT_EQ(oUpdate.exec(), 1);
    }
    EXPECT_EQ(ErrorOf([&] { HeightAt(oTerrain, 12.25, 31.5); }), DbErrorC::DE_Damaged);
}

TEST_F(Terrains, ADamagedModelIsRefusedAsLoadingRefusesIt)
{
    const FeatureRefC oGround = m_oJob.Add(DbFeatureC{{"Ground", FR_TerrainModel}, MakePlane(100)});
    std::string strBytes = GMP::Save(*MakePlane(100));
    const double dUndefined = UNDEFINED;
    std::memcpy(strBytes.data() + GMP::StoredTrianglesC::HEAD_SIZE + 2345 * GMP::StoredTrianglesC::TRIANGLE_SIZE,
                &dUndefined, sizeof dUndefined);
    {
        SQLite::Database oFile(m_oInfo.strPath.Utf8(), SQLite::OPEN_READWRITE);
        SQLite::Statement oUpdate(oFile, "UPDATE geometries SET data = ? WHERE feature_id = ?");
        oUpdate.bind(1, strBytes.data(), static_cast<int>(strBytes.size()));
        oUpdate.bind(2, static_cast<std::int64_t>(oGround.GetUniqueId()));
        ASSERT_EQ(oUpdate.exec(), 1);
    }
    DbTransactionC oRead(DbTransactionC::TM_Read);
    EXPECT_EQ(ErrorOf([&] { oGround.GetGeometry(); }), DbErrorC::DE_Damaged);
    EXPECT_EQ(ErrorOf([&] { JobTerrainC oTerrain(oGround); }), DbErrorC::DE_Damaged);
}

} // namespace ODM
