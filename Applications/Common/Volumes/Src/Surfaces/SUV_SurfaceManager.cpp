/*
 * Holds the surfaces of one job and the choice of the current one. The list is filled from the
 * job's surface records, and changes to it follow only after the matching job write has succeeded.
 */
#include "Surfaces/SUV_SurfaceManager.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "Surfaces/SUV_Accessors.hpp"

namespace SUV {

void SurfaceManagerC::LoadSurfaces(const ODM::DbDatabaseC& oJob)
{
    m_oJob = oJob;
    // Destroys the surfaces of the previous job, so pointers from GetCurrentSurface do not outlive
    // this call.
    m_apoSurfaces.clear();
    QAF::ReadFromJob([this] {
        for (const ODM::ApplicationRefC& oRecord : ODM::SelectApplications(m_oJob, {RT_Surface}))
            m_apoSurfaces.push_back(std::make_unique<SurfaceC>(oRecord));
    });
}

bool SurfaceManagerC::AddSurface(const StringC& strName, const StringC& strAppVersion, const StringC& strEngineVersion)
{
    std::unique_ptr<SurfaceC> poSurface;
    const bool bStored = QAF::WriteToJob([&] {
        const ODM::ApplicationRefC oRecord = AddRecord(m_oJob, RT_Surface, strAppVersion);
        SurfaceAppResultsAccessorC oResults(oRecord);
        oResults.SetDTMEngineVersion(strEngineVersion);
        oResults.SetSurfaceName(strName);
        // The constructor reads the header back from the record, so the name has to be written
        // first.
        poSurface = std::make_unique<SurfaceC>(oRecord);
    });
    if (!bStored)
        return false;
    // The count before the new surface is appended is its index: with 2 surfaces, the new one gets
    // index 2.
    m_nCurrent = GetNoSurfaces();
    m_apoSurfaces.push_back(std::move(poSurface));
    return true;
}

bool SurfaceManagerC::DeleteSurface(const StringC& strName)
{
    const int nIndex = FindSurface(strName);
    if (nIndex == NO_SURFACE || !QAF::WriteToJob([&] { GetSurface(nIndex).GetRecord().Delete(); }))
        return false;
    m_apoSurfaces.erase(m_apoSurfaces.begin() + nIndex);
    return true;
}

// Ignores case, so "Pit" also finds "PIT".
int SurfaceManagerC::FindSurface(const StringC& strName) const
{
    for (int nIndex = 0; nIndex < GetNoSurfaces(); ++nIndex) {
        if (GetSurface(nIndex).GetName().EqualsNoCase(strName))
            return nIndex;
    }
    return NO_SURFACE;
}

SurfaceC* SurfaceManagerC::GetCurrentSurface() const
{
    return m_apoSurfaces.empty() ? nullptr : m_apoSurfaces[GetCurrentSurfaceIndex()].get();
}

void SurfaceManagerC::SelectLastSurface()
{
    const int nIndex = FindSurface(m_strLastSurfaceName);
    // Falls back to the last surface in the list if the remembered name is not found.
    SetCurrentSurface(nIndex == NO_SURFACE ? GetNoSurfaces() - 1 : nIndex);
}

} // namespace SUV
