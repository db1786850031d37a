#include "GMP_StoredTerrain.hpp"

#include "GMP_Storage.hpp"
#include "GMP_TerrainBoxes.hpp"

#include <cmath>
#include <cstring>

namespace GMP {

namespace {

/// Runs kept after they were read: where the pole walks, it crosses a few.
constexpr std::size_t RUNS_KEPT = 8;
/// What a coordinate of a stored model may reach: beyond it, or undefined, the model is damaged.
constexpr double LARGEST_COORDINATE = 1e100;
/// Bytes handed over at once by the first reading.
constexpr std::size_t SCAN_PIECE = std::size_t{1} << 20;

} // namespace

/// The first reading: each triangle checked as a loading checks it, and the plan boxes of the runs.
class StoredTerrainC::ScanC {
public:
    explicit ScanC(const StoredTrianglesC& oAt) : m_oAt(oAt) {}

    /// False once the bytes have turned out to be no sound model.
    bool Take(std::string_view strPiece)
    {
        while (!strPiece.empty() && m_bSound) {
            const std::size_t ulMissing = Wanted() - m_strHeld.size();
            if (m_strHeld.empty() && m_ulSeen >= m_oAt.ulOffset && strPiece.size() >= ulMissing) {
                const std::size_t ulWhole = strPiece.size() / StoredTrianglesC::TRIANGLE_SIZE;
                Triangles(strPiece.data(), ulWhole);
                strPiece.remove_prefix(ulWhole * StoredTrianglesC::TRIANGLE_SIZE);
                continue;
            }
            // The head, or a triangle cut by the end of a piece.
            const std::size_t ulTaken = std::min(ulMissing, strPiece.size());
            m_strHeld.append(strPiece.substr(0, ulTaken));
            strPiece.remove_prefix(ulTaken);
            if (ulTaken < ulMissing)
                continue;
            if (m_ulSeen >= m_oAt.ulOffset)
                Triangles(m_strHeld.data(), 1);
            else
                m_ulSeen += m_strHeld.size();
            m_strHeld.clear();
        }
        return m_bSound;
    }

    bool IsSound() const { return m_bSound && m_ulTriangle == m_oAt.ulCount; }
    const ExtentC& GetExtent() const { return m_oExtent; }
    const std::vector<PlanBoxC>& GetRunBoxes() const { return m_aoRuns; }

private:
    /// The bytes up to the end of the head, or of the next triangle.
    std::size_t Wanted() const
    {
        return m_ulSeen < m_oAt.ulOffset ? m_oAt.ulOffset - m_ulSeen : StoredTrianglesC::TRIANGLE_SIZE;
    }

    /// As loading reads them, and their boxes as the model's own search makes them, without the cost of objects.
    void Triangles(const char* pcBytes, std::size_t ulCount)
    {
        m_ulSeen += ulCount * StoredTrianglesC::TRIANGLE_SIZE;
        ExtentC oExtent = m_oExtent;
        bool bSound = true;
        for (std::size_t ulTriangle = 0; ulTriangle < ulCount; ++ulTriangle) {
            std::array<double, 9> adCorners{};
            std::memcpy(adCorners.data(), pcBytes + ulTriangle * StoredTrianglesC::TRIANGLE_SIZE, sizeof adCorners);
            PlanBoxC oBox{adCorners[0], adCorners[1], adCorners[0], adCorners[1]};
            for (std::size_t ulCorner = 0; ulCorner < 9; ulCorner += 3) {
                const double dX = adCorners[ulCorner];
                const double dY = adCorners[ulCorner + 1];
                const double dZ = adCorners[ulCorner + 2];
                bSound &= std::abs(dX) <= LARGEST_COORDINATE && std::abs(dY) <= LARGEST_COORDINATE &&
                          std::abs(dZ) <= LARGEST_COORDINATE;
                oBox.Add({dX, dY, dX, dY});
                oExtent.oMin = {std::min(oExtent.oMin.dX, dX), std::min(oExtent.oMin.dY, dY),
                                std::min(oExtent.oMin.dZ, dZ)};
                oExtent.oMax = {std::max(oExtent.oMax.dX, dX), std::max(oExtent.oMax.dY, dY),
                                std::max(oExtent.oMax.dZ, dZ)};
            }
            oBox.Widen();
            if (m_ulTriangle++ % RUN == 0)
                m_aoRuns.push_back(oBox);
            else
                m_aoRuns.back().Add(oBox);
        }
        m_oExtent = oExtent;
        m_bSound = m_bSound && bSound;
    }

    StoredTrianglesC m_oAt;
    std::size_t m_ulSeen = 0;
    std::size_t m_ulTriangle = 0;
    std::string m_strHeld;
    bool m_bSound = true;
    /// Of finite corners, which every loaded triangle has.
    ExtentC m_oExtent{{HUGE_VAL, HUGE_VAL, HUGE_VAL}, {-HUGE_VAL, -HUGE_VAL, -HUGE_VAL}};
    std::vector<PlanBoxC> m_aoRuns;
};

std::unique_ptr<StoredTerrainC> StoredTerrainC::Open(std::unique_ptr<TerrainStoreI> poStore)
{
    const std::size_t ulSize = poStore->GetSize();
    std::string strHead(std::min(ulSize, StoredTrianglesC::HEAD_SIZE), '\0');
    poStore->Read(0, strHead);
    const std::optional<StoredTrianglesC> oAt = StoredTrianglesC::Locate(strHead, ulSize);
    if (!oAt)
        return nullptr;
    ScanC oScan(*oAt);
    poStore->Scan(SCAN_PIECE, [&](std::string_view strPiece) { oScan.Take(strPiece); });
    if (!oScan.IsSound())
        return nullptr;

    std::unique_ptr<StoredTerrainC> poTerrain(new StoredTerrainC(std::move(poStore), oAt->ulOffset, oAt->ulCount));
    if (oAt->ulCount > 0)
        poTerrain->m_oExtent = oScan.GetExtent();
    const CoordC& oOrigin = poTerrain->m_oExtent.oMin;
    for (const PlanBoxC& oRun : oScan.GetRunBoxes()) {
        const IndexBoxC oBox(oOrigin, oRun);
        poTerrain->m_aafRunBoxes.push_back({oBox.oMin.fX, oBox.oMax.fX, oBox.oMin.fY, oBox.oMax.fY});
    }
    return poTerrain;
}

StoredTerrainC::StoredTerrainC(std::unique_ptr<TerrainStoreI> poStore, std::size_t ulOffset, std::size_t ulCount)
    : m_poStore(std::move(poStore)), m_ulOffset(ulOffset), m_ulCount(ulCount)
{
}

const std::vector<TriangleC>& StoredTerrainC::GetRun(std::size_t ulRun)
{
    if (const auto itKept = std::ranges::find(m_aoRuns, ulRun, &std::pair<std::size_t, std::vector<TriangleC>>::first);
        itKept != m_aoRuns.end()) {
        m_aoRuns.splice(m_aoRuns.begin(), m_aoRuns, itKept);
        return m_aoRuns.front().second;
    }
    const std::size_t ulFirst = ulRun * RUN;
    const std::size_t ulCount = std::min(RUN, m_ulCount - ulFirst);
    std::string strBytes(ulCount * StoredTrianglesC::TRIANGLE_SIZE, '\0');
    m_poStore->Read(m_ulOffset + ulFirst * StoredTrianglesC::TRIANGLE_SIZE, strBytes);
    std::vector<TriangleC> aoTriangles;
    aoTriangles.reserve(ulCount);
    // Each was checked by the first reading, and the store answers for what it holds since.
    for (std::size_t ulTriangle = 0; ulTriangle < ulCount; ++ulTriangle) {
        const char* pcTriangle = strBytes.data() + ulTriangle * StoredTrianglesC::TRIANGLE_SIZE;
        aoTriangles.push_back(StoredTrianglesC::Read(pcTriangle).value_or(TriangleC()));
    }
    m_aoRuns.emplace_front(ulRun, std::move(aoTriangles));
    if (m_aoRuns.size() > RUNS_KEPT)
        m_aoRuns.pop_back();
    return m_aoRuns.front().second;
}

std::optional<TriangleC> StoredTerrainC::FindTriangle(double dX, double dY)
{
    if (m_ulCount == 0 || !IsFinite(dX) || !IsFinite(dY))
        return std::nullopt;
    const CoordC& oOrigin = m_oExtent.oMin;
    const IndexPointC oPoint(oOrigin, dX, dY);
    for (std::size_t ulRun = 0; ulRun < m_aafRunBoxes.size(); ++ulRun) {
        const auto& [fLeft, fRight, fLow, fHigh] = m_aafRunBoxes[ulRun];
        if (oPoint.fX < fLeft || oPoint.fX > fRight || oPoint.fY < fLow || oPoint.fY > fHigh)
            continue;
        for (const TriangleC& oTriangle : GetRun(ulRun)) {
            if (IndexBoxC(oOrigin, PlanBoxC::Of(oTriangle)).Contains(oPoint) && oTriangle.Contains(dX, dY))
                return oTriangle;
        }
    }
    return std::nullopt;
}

} // namespace GMP
