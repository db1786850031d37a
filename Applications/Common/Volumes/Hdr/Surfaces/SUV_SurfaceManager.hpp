#pragma once

#include "Surfaces/SUV_Surface.hpp"

namespace SUV {

/// The surfaces of one job, oldest first, and the current one. Names compare without case. A failure of the job is
/// shown to the surveyor.
class SurfaceManagerC {
public:
    static constexpr int NO_SURFACE = -1;

    /// The position of the current surface stays.
    void LoadSurfaces(const ODM::DbDatabaseC& oJob);
    /// Makes the new surface the current one.
    bool AddSurface(const StringC& strName, const StringC& strAppVersion, const StringC& strEngineVersion);
    /// Its points stay in the job, and so do its volumes.
    bool DeleteSurface(const StringC& strName);

    const ODM::DbDatabaseC& GetJob() const { return m_oJob; }
    int GetNoSurfaces() const { return static_cast<int>(m_apoSurfaces.size()); }
    const SurfaceC& GetSurface(int nIndex) const { return *m_apoSurfaces.at(nIndex); }
    int FindSurface(const StringC& strName) const;

    /// Null and `NO_SURFACE` only while there are no surfaces.
    SurfaceC* GetCurrentSurface() const;
    int GetCurrentSurfaceIndex() const { return std::min(m_nCurrent, GetNoSurfaces() - 1); }
    void SetCurrentSurface(int nIndex) { m_nCurrent = std::max(nIndex, 0); }

    /// The name that is kept from one run to the next.
    const StringC& GetLastSurfaceName() const { return m_strLastSurfaceName; }
    void SetLastSurfaceName(const StringC& strName) { m_strLastSurfaceName = strName; }
    /// Makes the surface of that name the current one, or else the newest.
    void SelectLastSurface();

private:
    ODM::DbDatabaseC m_oJob;
    std::vector<std::unique_ptr<SurfaceC>> m_apoSurfaces;
    int m_nCurrent = 0;
    StringC m_strLastSurfaceName;
};

} // namespace SUV
