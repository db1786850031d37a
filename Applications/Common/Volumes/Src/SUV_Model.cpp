/*
 * Keeps the application's settings between runs, brings scanned points into the current surface
 * and reports how adding points went. LoadConfigData and StoreConfigData handle the same entries
 * in the same order, so a change to one needs the matching change in the other. ImportScanResult
 * collects the points within a read of the job and adds them after that read has ended.
 */
#include "SUV_Model.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "SUV_Texts.hpp"
#include "Surfaces/SUV_Accessors.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SUV {

namespace {

/// The configuration model has the entry under the application's own number.
constexpr int SETTINGS_NUMBER = 16003;
constexpr int SETTINGS_SET = 0;
constexpr std::uint32_t SETTINGS_VERSION = 1;
/// How the settings hold the folder of a DXF file.
enum StoredDxfFolderT : std::int16_t { STORED_Data = 1, STORED_Root = 2 };

} // namespace

SurVolModelC::SurVolModelC()
    : m_poConfigModel(new QAF::AppConfigModelC(APPLICATION, SETTINGS_SET, SETTINGS_VERSION, TT_CONFIGURATION))
{
}

void SurVolModelC::LoadConfigData()
{
    CPI::ConfigSetArchiveC oArchive(SETTINGS_NUMBER, SETTINGS_SET);
    // Without a stored set the members keep the values they were constructed with.
    if (!oArchive.Load())
        return;
    m_oSurfaceManager.SetLastSurfaceName(oArchive.ReadString());
    // A method that the menu does not offer takes the default, and the start names it.
    m_eVolumeMethod = oArchive.ReadChecked(
        m_eVolumeMethod, {.dLeast = VolumeC::VM_Stockpile, .dMost = VolumeC::VM_SurfaceToPoint}, P_METHOD);
    // A stored number other than STORED_Root, even an unknown one, gives the data folder.
    m_eDxfFolder = oArchive.ReadShort() == STORED_Root ? QAF::EF_Root : QAF::EF_Data;
}

bool SurVolModelC::StoreConfigData() const
{
    CPI::ConfigSetArchiveC oArchive(SETTINGS_NUMBER, SETTINGS_SET, SETTINGS_VERSION);
    oArchive.WriteString(m_oSurfaceManager.GetLastSurfaceName());
    oArchive.WriteShort(m_eVolumeMethod);
    // The folder is translated to its own stored numbers, so renumbering the QAF values would not
    // change the meaning of saved settings.
    oArchive.WriteShort(m_eDxfFolder == QAF::EF_Root ? STORED_Root : STORED_Data);
    return oArchive.Store();
}

void SurVolModelC::ImportScanResult()
{
    const GUI::BusyGuardC oBusy;
    std::vector<ODM::PointRefC> aoPoints;
    const bool bFound = QAF::ReadFromJob([&] {
        const ODM::DbDatabaseC& oJob = m_oSurfaceManager.GetJob();
        const ODM::ApplicationRefC oScan = ODM::FindApplication(oJob, {RT_SurfaceScan});
        // A job without the scan application ends the read with false, and then nothing is added
        // or reported.
        if (!VERIFY(oScan))
            return false;
        for (const ODM::PointRefC& oPoint :
             ODM::SelectPoints(oJob, {.nExcludedFlags = ODM::PF_Deleted, .oApplication = oScan}))
            aoPoints.push_back(oPoint);
        return true;
    });
    if (SurfaceC* poSurface = m_oSurfaceManager.GetCurrentSurface(); bFound && poSurface)
        ShowBatchResult(poSurface->AddSurfacePoints(aoPoints));
}

// AR_Added gets no message here, because the callers show their own text for a point that was
// added.
void ShowAddResult(SurfaceC::AddResultT eResult)
{
    if (eResult == SurfaceC::AR_InSurface)
        GUI::ShowWarning(M_ALREADY_IN_SURFACE, MSG_AlreadyInSurface);
    else if (eResult == SurfaceC::AR_Not3D)
        GUI::ShowError(M_POINT_NOT_3D, MSG_PointNot3D);
    else if (eResult == SurfaceC::AR_NotInGrid)
        GUI::ShowError(M_POINT_NOT_IN_GRID, MSG_PointNotInGrid);
}

// With 1 point added, 2 skipped and 3 stations left out, an error first names the 2, then the
// status line wraps the singular text for the added point in the one that names the 3 stations.
void ShowBatchResult(const SurfaceC::BatchResultC& oResult, int nStationsLeftOut)
{
    if (oResult.nSkipped != 0)
        GUI::ShowError(UTL::Format(M_POINTS_SKIPPED, oResult.nSkipped), MSG_PointsSkipped);
    const StringC strAdded =
        oResult.nAdded == 1 ? StringC(M_ONE_POINT_ADDED) : UTL::Format(M_POINTS_ADDED, oResult.nAdded);
    GUI::ShowStatus(nStationsLeftOut == 0 ? strAdded : UTL::Format(M_STATIONS_LEFT_OUT, strAdded, nStationsLeftOut));
}

} // namespace SUV
