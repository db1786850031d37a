#include "GMP_Line.hpp"
#include "GMP_Storage.hpp"
#include "GMP_StoredTerrain.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace GMP {
namespace {

constexpr double EAST = 21530000.0;
constexpr double NORTH = 6782000.0;

CoordC OnPlane(double dX, double dY)
{
    return {EAST + dX, NORTH + dY, 0.03 * dX - 0.04 * dY};
}

/// The stored bytes in memory, handed over in pieces that cut the triangles anywhere. It counts what it is asked for.
class BytesC : public TerrainStoreI {
public:
    BytesC(std::string strBytes, std::size_t& ulRead, std::size_t ulPiece)
        : m_strBytes(std::move(strBytes)), m_ulRead(ulRead), m_ulPiece(ulPiece)
    {
    }

    std::size_t GetSize() const override { return m_strBytes.size(); }
    void Read(std::size_t ulOffset, std::span<char> acBuffer) override
    {
        std::memcpy(acBuffer.data(), m_strBytes.data() + ulOffset, acBuffer.size());
        m_ulRead += acBuffer.size();
    }
    void Scan(std::size_t /*ulPiece*/, const std::function<void(std::string_view)>& fnTake) override
    {
        for (std::size_t ulOffset = 0; ulOffset < m_strBytes.size(); ulOffset += m_ulPiece)
            fnTake(std::string_view(m_strBytes).substr(ulOffset, m_ulPiece));
        m_ulRead += m_strBytes.size();
    }

private:
    std::string m_strBytes;
    std::size_t& m_ulRead;
    std::size_t m_ulPiece;
};

/// Pieces of 1000 bytes unless told otherwise.
std::unique_ptr<StoredTerrainC> Open(const std::string& strBytes, std::size_t& ulRead, std::size_t ulPiece = 1000)
{
    return StoredTerrainC::Open(std::make_unique<BytesC>(strBytes, ulRead, ulPiece));
}

/// Rows of a plane 128 m by 40 m, two rows to a run, then a face over it 10 m higher, a sliver and a small face
/// beyond it, in the last run, which reaches across the model.
TerrainModelC MakeModel()
{
    TerrainModelC oModel;
    for (int nY = 0; nY < 40; ++nY)
        for (int nX = 0; nX < 128; ++nX) {
            oModel.AddTriangle({OnPlane(nX, nY), OnPlane(nX + 1, nY), OnPlane(nX + 1, nY + 1)});
            oModel.AddTriangle({OnPlane(nX, nY), OnPlane(nX + 1, nY + 1), OnPlane(nX, nY + 1)});
        }
    oModel.AddTriangle({{EAST + 10, NORTH + 10, 10}, {EAST + 30, NORTH + 10, 10}, {EAST + 10, NORTH + 20, 10}});
    oModel.AddTriangle({OnPlane(131, 0), OnPlane(160, 0.001), OnPlane(131, 0.002)});
    TriangleC oTagged{OnPlane(165, 5), OnPlane(165.1, 5), OnPlane(165.1, 5.1)};
    oTagged.aulTags = {7, 8, 9};
    oModel.AddTriangle(oTagged);
    return oModel;
}

TEST(StoredTerrain, AnswersAsTheLoadedModelWhereverThePositionLies)
{
    const std::string strBytes = Save(MakeModel());
    const auto spLoaded = DynamicCast<TerrainModelC>(Load(strBytes));
    std::size_t ulRead = 0;
    // Pieces that cut the head, the first triangle and every other one, and one piece of the whole.
    for (const std::size_t ulPiece : {std::size_t{5}, std::size_t{50}, strBytes.size()}) {
        const auto poCut = Open(strBytes, ulRead, ulPiece);
        ASSERT_TRUE(poCut) << ulPiece;
        EXPECT_EQ(poCut->GetTriangleCount(), 10243U);
        EXPECT_NEAR(poCut->FindTriangle(EAST + 0.2, NORTH + 0.1)->GetHeight(EAST + 0.2, NORTH + 0.1),
                    OnPlane(0.2, 0.1).dZ, 1e-9);
    }
    const auto poStored = Open(strBytes, ulRead);
    ASSERT_TRUE(poStored);
    EXPECT_EQ(poStored->GetTriangleCount(), 10243U);
    EXPECT_EQ(poStored->GetTriangleCount(), 20 * StoredTerrainC::RUN + 3);
    EXPECT_DOUBLE_EQ(poStored->GetExtent().oMin.dX, EAST);
    EXPECT_DOUBLE_EQ(poStored->GetExtent().oMax.dY, NORTH + 40);

    std::vector<std::pair<double, double>> aoPlaces;
    for (double dX = -1.13; dX < 167; dX += 0.37)
        for (double dY = -0.71; dY < 41; dY += 0.53)
            aoPlaces.emplace_back(EAST + dX, NORTH + dY);
    // Corners, edges and a twentieth of a micrometre off them; the sliver's tip and the small face's edges.
    for (const double dOff : {0.0, 5e-8, -5e-8, 2e-7})
        for (const auto& [dX, dY] : {std::pair{0.0, 0.0},
                                     {128.0, 40.0},
                                     {17.0, 3.5},
                                     {30.0, 10.0},
                                     {20.0, 15.0},
                                     {160.0, 0.001},
                                     {145.0, 0.001},
                                     {165.1, 5.05},
                                     {165.05, 5.0}})
            aoPlaces.emplace_back(EAST + dX + dOff, NORTH + dY + dOff);
    std::size_t ulFound = 0;
    for (const auto& [dX, dY] : aoPlaces) {
        const std::optional<TriangleC> oExpected = spLoaded->FindTriangle(dX, dY);
        const std::optional<TriangleC> oFound = poStored->FindTriangle(dX, dY);
        ASSERT_EQ(oFound.has_value(), oExpected.has_value()) << dX - EAST << " " << dY - NORTH;
        if (!oFound)
            continue;
        ++ulFound;
        for (std::size_t ulCorner = 0; ulCorner < 3; ++ulCorner) {
            const CoordC& oCorner = oFound->aoCorners[ulCorner];
            const CoordC& oExpectedCorner = oExpected->aoCorners[ulCorner];
            EXPECT_TRUE(oCorner.dX == oExpectedCorner.dX && oCorner.dY == oExpectedCorner.dY &&
                        oCorner.dZ == oExpectedCorner.dZ)
                << dX - EAST << " " << dY - NORTH;
        }
        EXPECT_EQ(oFound->aulTags, oExpected->aulTags);
    }
    EXPECT_GT(ulFound, aoPlaces.size() / 2);
    // The face added over the plane later hides nothing; the small face keeps its tags.
    const std::optional<TriangleC> oUnder = poStored->FindTriangle(EAST + 12, NORTH + 12);
    ASSERT_TRUE(oUnder);
    EXPECT_NEAR(oUnder->GetHeight(EAST + 12, NORTH + 12), OnPlane(12, 12).dZ, 1e-9);
    EXPECT_EQ(poStored->FindTriangle(EAST + 165.08, NORTH + 5.01).value().aulTags,
              (std::array<std::uint32_t, 3>{7, 8, 9}));
    EXPECT_FALSE(poStored->FindTriangle(UNDEFINED, NORTH));
    EXPECT_FALSE(poStored->FindTriangle(EAST + 1, UNDEFINED));
}

TEST(StoredTerrain, ReadsItAllOnceAndThenOnlyTheRunsThatMayHoldThePosition)
{
    const std::string strBytes = Save(MakeModel());
    std::size_t ulRead = 0;
    const auto poStored = Open(strBytes, ulRead);
    ASSERT_TRUE(poStored);
    EXPECT_GE(ulRead, strBytes.size());
    EXPECT_LT(ulRead, strBytes.size() + 100);

    // A place in the third row reads the second run alone, where the search ends; and then nothing more.
    const std::size_t ulRun = StoredTerrainC::RUN * StoredTrianglesC::TRIANGLE_SIZE;
    ulRead = 0;
    EXPECT_NEAR(poStored->FindTriangle(EAST + 40.5, NORTH + 2.5)->GetHeight(EAST + 40.5, NORTH + 2.5),
                OnPlane(40.5, 2.5).dZ, 1e-9);
    EXPECT_EQ(ulRead, ulRun);
    EXPECT_TRUE(poStored->FindTriangle(EAST + 41.5, NORTH + 3.7));
    EXPECT_EQ(ulRead, ulRun);
    // Off the plane, the last run alone.
    ulRead = 0;
    EXPECT_FALSE(poStored->FindTriangle(EAST + 129, NORTH + 1));
    EXPECT_EQ(ulRead, 3 * StoredTrianglesC::TRIANGLE_SIZE);
    // Walking over the whole plane and back, it keeps only a few runs, and still answers.
    for (int nY = 0; nY < 40; ++nY)
        EXPECT_TRUE(poStored->FindTriangle(EAST + 50.5, NORTH + nY + 0.5));
    ulRead = 0;
    EXPECT_NEAR(poStored->FindTriangle(EAST + 40.5, NORTH + 2.5)->GetHeight(EAST + 40.5, NORTH + 2.5),
                OnPlane(40.5, 2.5).dZ, 1e-9);
    EXPECT_GT(ulRead, 0U);
}

TEST(StoredTerrain, RefusesWhatLoadingRefuses)
{
    const std::string strBytes = Save(MakeModel());
    std::size_t ulRead = 0;
    const auto fnWith = [&](std::size_t ulTriangle, std::size_t ulCoordinate, double dValue) {
        std::string strDamaged = strBytes;
        const std::size_t ulAt = StoredTrianglesC::HEAD_SIZE + ulTriangle * StoredTrianglesC::TRIANGLE_SIZE;
        std::memcpy(strDamaged.data() + ulAt + ulCoordinate * sizeof(double), &dValue, sizeof dValue);
        return strDamaged;
    };
    const std::string astrDamaged[] = {fnWith(0, 0, UNDEFINED),
                                       fnWith(5000, 4, HUGE_VAL),
                                       fnWith(10242, 8, -1e101),
                                       strBytes.substr(0, 1000),
                                       strBytes + "x",
                                       strBytes.substr(0, strBytes.size() - 1),
                                       std::string()};
    for (const std::string& strDamaged : astrDamaged) {
        EXPECT_FALSE(Load(strDamaged)) << &strDamaged - astrDamaged;
        EXPECT_FALSE(Open(strDamaged, ulRead)) << &strDamaged - astrDamaged;
    }
    // A sound geometry of another kind is no terrain model either.
    EXPECT_FALSE(Open(Save(LineC({0, 0}, {1, 1})), ulRead));
    // Sound after all: a coordinate as large as a stored model may hold.
    EXPECT_TRUE(Load(fnWith(5, 2, 1e100)));
    EXPECT_TRUE(Open(fnWith(5, 2, 1e100), ulRead));

    const auto poEmpty = Open(Save(TerrainModelC()), ulRead);
    ASSERT_TRUE(poEmpty);
    EXPECT_EQ(poEmpty->GetTriangleCount(), 0U);
    EXPECT_FALSE(poEmpty->FindTriangle(EAST, NORTH));
}

} // namespace
} // namespace GMP
