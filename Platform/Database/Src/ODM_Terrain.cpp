/*
 * Finds the triangle of a feature's terrain model at a position, preferably by reading parts of
 * the stored bytes, otherwise from the geometry loaded whole. Opening picks one of the two forms
 * and remembers the job's feature revision. A lookup compares that revision first and opens again
 * when it has moved on.
 */
#include "ODM_Terrain.hpp"

#include "GMP_StoredTerrain.hpp"
#include "ODM_JobFile.hpp"
#include "UTL_Format.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace ODM {

namespace {

/// The bytes of a feature's geometry, read through SQLite's handle of one value, without taking it whole.
class GeometryStoreC : public GMP::TerrainStoreI {
public:
    GeometryStoreC(FeatureRefC oFeature, std::size_t ulSize) : m_oFeature(std::move(oFeature)), m_ulSize(ulSize) {}

    std::size_t GetSize() const override { return m_ulSize; }

    void Read(std::size_t ulOffset, std::span<char> acBuffer) override
    {
        const HandleC oHandle(*this);
        oHandle.Read(ulOffset, acBuffer);
    }

    void Scan(std::size_t ulPiece, const std::function<void(std::string_view)>& fnTake) override
    {
        // One handle serves the whole scan, so the length is checked once and the pieces come from
        // the same value.
        const HandleC oHandle(*this);
        std::string strPiece(std::min(ulPiece, m_ulSize), '\0');
        for (std::size_t ulOffset = 0; ulOffset < m_ulSize; ulOffset += strPiece.size()) {
            // The last piece shrinks to what is left: 10 bytes in pieces of 4 give 4, 4 and 2. The
            // loop advances by the piece's length, so `ulPiece` must be above 0. The buffer is
            // used again, so `fnTake` may not keep the view.
            strPiece.resize(std::min(strPiece.size(), m_ulSize - ulOffset));
            oHandle.Read(ulOffset, strPiece);
            fnTake(strPiece);
        }
    }

private:
    class HandleC {
    public:
        explicit HandleC(const GeometryStoreC& oStore) : m_oFile(FileOf(oStore.m_oFeature))
        {
            // The query joins the guard's reading, and the value must still be as long as it was.
            const auto lSize =
                m_oFile.Query("SELECT length(data) FROM geometries WHERE feature_id = ?", oStore.m_oFeature)
                    .First<std::int64_t>();
            // Offsets were worked out for the old length. A row that has gone ends here too.
            if (!lSize || static_cast<std::size_t>(*lSize) != oStore.m_ulSize)
                throw DbErrorC(DbErrorC::DE_Damaged, "The terrain model has changed while it was read.");
            sqlite3* poConnection = m_oFile.GetConnection().getHandle();
            // SQLite finds the value by row id, so the feature's id has to be the row id in
            // `geometries`. The 0 opens it for reading only.
            const int nResult = sqlite3_blob_open(poConnection, "main", "geometries", "data",
                                                  oStore.m_oFeature.GetUniqueId(), 0, &m_poBlob);
            if (nResult != SQLITE_OK)
                m_oFile.Fail(sqlite3_extended_errcode(poConnection), sqlite3_errmsg(poConnection));
        }
        HandleC(const HandleC&) = delete;
        HandleC& operator=(const HandleC&) = delete;
        ~HandleC() { sqlite3_blob_close(m_poBlob); }

        void Read(std::size_t ulOffset, std::span<char> acBuffer) const
        {
            const int nResult = sqlite3_blob_read(m_poBlob, acBuffer.data(), static_cast<int>(acBuffer.size()),
                                                  static_cast<int>(ulOffset));
            if (nResult != SQLITE_OK)
                m_oFile.Fail(nResult, sqlite3_errstr(nResult));
        }

    private:
        JobFileC& m_oFile;
        sqlite3_blob* m_poBlob = nullptr;
    };

    FeatureRefC m_oFeature;
    std::size_t m_ulSize;
};

} // namespace

JobTerrainC::JobTerrainC() = default;
JobTerrainC::JobTerrainC(JobTerrainC&&) noexcept = default;
JobTerrainC& JobTerrainC::operator=(JobTerrainC&&) noexcept = default;
JobTerrainC::~JobTerrainC() = default;

JobTerrainC::JobTerrainC(const FeatureRefC& oFeature) : m_oFeature(oFeature)
{
    Open();
}

void JobTerrainC::Open()
{
    // Both forms go first: if a later step throws, IsLoaded() is false and FindTriangle() finds
    // nothing.
    m_poStored.reset();
    m_spLoaded.reset();
    JobFileC& oFile = FileOf(m_oFeature);
    // Taken before the data is read, so that a change in between shows as a newer revision at the
    // next lookup instead of going unnoticed.
    m_ulRevision = oFile.GetRevision(DbDatabaseC::EV_FeaturesChanged);
    const auto lSize =
        oFile.Query("SELECT length(data) FROM geometries WHERE feature_id = ?", m_oFeature).First<std::int64_t>();
    if (lSize && *lSize > 0)
        m_poStored =
            GMP::StoredTerrainC::Open(std::make_unique<GeometryStoreC>(m_oFeature, static_cast<std::size_t>(*lSize)));
    // Damaged, or no terrain model, or not yet written: loading tells which.
    if (!m_poStored)
        m_spLoaded = m_oFeature.GetGeometry<GMP::TerrainModelC>();
}

bool JobTerrainC::IsLoaded() const
{
    return m_poStored || m_spLoaded;
}

std::optional<GMP::TriangleC> JobTerrainC::FindTriangle(double dX, double dY)
{
    // Comes before FileOf(), as a default-constructed object has no feature to ask for its file.
    if (!IsLoaded())
        return std::nullopt;
    if (m_ulRevision != FileOf(m_oFeature).GetRevision(DbDatabaseC::EV_FeaturesChanged))
        Open();
    if (m_poStored)
        return m_poStored->FindTriangle(dX, dY);
    // Opening again may have left neither form, for instance when the geometry is gone.
    return m_spLoaded ? m_spLoaded->FindTriangle(dX, dY) : std::nullopt;
}

} // namespace ODM
