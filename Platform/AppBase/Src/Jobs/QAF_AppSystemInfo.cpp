/*
 * Holds at most one open job database per job mode, plus the name and display flag of the terrain
 * model, as the choice shared by the whole application. OpenJobs restores that choice from the
 * settings archive and falls back to a default measuring job. SetDatabase, ReleaseJob and
 * SetDtmName change it, store it and then notify, so listeners find the new state in place.
 * Opening the measuring job, or a change reported by it, also makes its coordinate system the
 * active one for conversions. The free functions at the end create, list and find jobs on a
 * device.
 */
#include "Jobs/QAF_AppSystemInfo.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Feature.hpp"
#include "QAF_JobTexts.hpp"
#include "Settings/QAF_PlatformSets.hpp"
#include "Start/QAF_Events.hpp"
#include "Start/QAF_Start.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace QAF {

namespace {

using JobC = ODM::DbJobC;

// Indexed by job mode, so the entries must stand in the order of JobModeT. Survey appears twice,
// which GetJobMode has to resolve.
constexpr std::array<JobC::SubKindT, AppSystemInfoC::JM_Count> SUB_KINDS{
    JobC::JSK_Survey,       JobC::JSK_Survey,       JobC::JSK_Terrain,
    JobC::JSK_Corvane_Road, JobC::JSK_Corvane_Rail, JobC::JSK_Corvane_Tunnel};

// A closed job and a read that fails both give the empty info, so callers have one case to test.
ODM::DbDatabaseInfoC ReadInfo(const ODM::DbDatabaseC& oJob)
{
    ODM::DbDatabaseInfoC oInfo;
    if (oJob)
        ReadFromJob([&] { oInfo = oJob.GetInfo(); }, MSG_Silent);
    return oInfo;
}

} // namespace

AppSystemInfoC* AppSystemInfoC::Instance()
{
    static AppSystemInfoC s_oInstance;
    return &s_oInstance;
}

// Without a data job of its own, the data mode answers with the measuring job. The other modes
// return their slot as it is, which may be closed.
ODM::DbDatabaseC AppSystemInfoC::GetJobDatabase(JobModeT eMode) const
{
    return eMode == JM_DataJob && !m_aoJobs[JM_DataJob] ? m_aoJobs[JM_MeasJob] : m_aoJobs[eMode];
}

ODM::DbDatabaseInfoC AppSystemInfoC::GetJobInfo(JobModeT eMode) const
{
    return ReadInfo(GetJobDatabase(eMode));
}

CPI::DeviceT AppSystemInfoC::GetJobDevice(JobModeT eMode) const
{
    return GetAvailableDevice(GetJobInfo(eMode).eDevice);
}

bool AppSystemInfoC::IsJobLocked(JobModeT eMode) const
{
    return (eMode == JM_MeasJob || eMode == JM_DataJob) && IsRunningOverApplication();
}

// Compares twice: the slot itself decides whether to store, the job seen through GetJobDatabase
// whether to announce. With A as measuring job and no data job, choosing A as data job fills the
// slot and is stored, but readers already got A, so if the handles compare equal no event is sent.
bool AppSystemInfoC::SetDatabase(const ODM::DbDatabaseInfoC& oInfo, JobModeT eMode)
{
    const ODM::DbDatabaseC oFormer = GetJobDatabase(eMode);
    const ODM::DbDatabaseC oFormerChoice = m_aoJobs[eMode];
    // A failed Open leaves the former job in its slot; only the state and the problem text change.
    if (!Open(oInfo.strPath, eMode))
        return false;
    if (m_aoJobs[eMode] == oFormerChoice)
        return true;

    // The name belongs to a model in the former job. It is cleared before StoreChoice so that it
    // is not saved beside the new job.
    if (eMode == JM_DtmJob)
        m_strDtmName.Clear();
    StoreChoice();
    if (!(m_aoJobs[eMode] == oFormer))
        Announce(eMode);
    return true;
}

// The measuring job can be replaced but not released, since the data mode falls back to it.
// Releasing an empty slot does nothing and sends no event.
void AppSystemInfoC::ReleaseJob(JobModeT eMode)
{
    if (!VERIFY(eMode != JM_MeasJob) || !m_aoJobs[eMode])
        return;
    m_aoJobs[eMode].Close();
    StoreChoice();
    Announce(eMode);
}

// Refuses the measuring job with DE_Busy. Other modes holding the job are released first, so that
// their slots do not keep it open while it is deleted.
void AppSystemInfoC::DeleteJob(const ODM::DbDatabaseInfoC& oInfo)
{
    if (oInfo.IsSameJob(GetJobInfo(JM_MeasJob)))
        throw ODM::DbErrorC(ODM::DbErrorC::DE_Busy, M_MEAS_JOB_IN_USE.GetWording());

    // One job may serve several modes, so the loop goes on after a match. It reads the slots
    // directly, because GetJobInfo would answer for an empty data slot with the measuring job.
    for (int nMode = JM_DataJob; nMode < JM_Count; ++nMode)
        if (oInfo.IsSameJob(ReadInfo(m_aoJobs[nMode])))
            ReleaseJob(static_cast<JobModeT>(nMode));
    ODM::DbConnectionC::Delete(oInfo);
}

// Looks for the remembered name first and then takes the first terrain model of the job, so an
// empty or outdated name still yields a model. The result is empty if no job is open, it has no
// model or the read fails.
ODM::FeatureRefC AppSystemInfoC::GetCurrentDtm() const
{
    const ODM::DbDatabaseC& oJob = m_aoJobs[JM_DtmJob];
    ODM::FeatureRefC oDtm;
    const auto fnFind = [&] {
        oDtm = ODM::FindFeature(oJob, m_strDtmName, ODM::FR_TerrainModel);
        if (!oDtm)
            oDtm = ODM::SelectFeatures(oJob, {.eRole = ODM::FR_TerrainModel}).GetFirst();
    };
    if (oJob)
        ReadFromJob(fnFind, MSG_Silent);
    return oDtm;
}

// The name of the model actually found, which can differ from m_strDtmName when the fallback was
// used.
StringC AppSystemInfoC::GetDtmName() const
{
    StringC strName;
    if (const ODM::FeatureRefC oDtm = GetCurrentDtm())
        ReadFromJob([&] { strName = oDtm.GetName(); }, MSG_Silent);
    return strName;
}

void AppSystemInfoC::SetDtmName(const StringC& strName)
{
    if (strName == m_strDtmName)
        return;
    m_strDtmName = strName;
    StoreChoice();
    Announce(JM_DtmJob);
}

// Stores only when the flag really flips; no event is sent.
void AppSystemInfoC::SetDtmDisplayed(bool bDisplayed)
{
    if (std::exchange(m_bDtmDisplayed, bDisplayed) != bDisplayed)
        StoreChoice();
}

CPI::DeviceT AppSystemInfoC::GetAvailableDevice(CPI::DeviceT eDevice)
{
    // One device, and a present one: a stored 99 shares a bit with Local, and is no device.
    return CPI::Sensor()->IsPresent(eDevice) ? eDevice : GetDefaultDevice();
}

// The binary search needs GetDevices in ascending order. With devices 1, 4 and 8, 4 leads to 8, 8
// wraps round to 1, and an absent 2 leads to 4. A single device leads to itself.
CPI::DeviceT AppSystemInfoC::GetNextDevice(CPI::DeviceT eDevice)
{
    const std::vector<CPI::DeviceT> aeDevices = CPI::Sensor()->GetDevices();
    if (aeDevices.empty())
        return eDevice;
    const auto itNext = std::ranges::upper_bound(aeDevices, eDevice);
    return itNext == aeDevices.end() ? aeDevices.front() : *itNext;
}

JobC::SubKindT AppSystemInfoC::GetSubKind(JobModeT eMode)
{
    return SUB_KINDS[eMode];
}

// The search starts at JM_DataJob, so a survey job maps to the data mode and not to the measuring
// mode. An unknown kind gives the data mode too.
AppSystemInfoC::JobModeT AppSystemInfoC::GetJobMode(JobC::SubKindT eSubKind)
{
    const auto itKind = std::find(SUB_KINDS.begin() + JM_DataJob, SUB_KINDS.end(), eSubKind);
    return itKind == SUB_KINDS.end() ? JM_DataJob : static_cast<JobModeT>(itKind - SUB_KINDS.begin());
}

void AppSystemInfoC::OpenJobs()
{
    LoadChoice();
    // The job that could not be opened stays the remembered choice; Default only stands in until another is chosen.
    if (!m_aoJobs[JM_MeasJob]) {
        // OpenDefaultJob goes through Open, which resets the state to JS_Ok. The copies bring back
        // why the remembered job failed, for DescribeStartProblem.
        const JobStateT eState = m_aeStates[JM_MeasJob];
        const StringC strProblem = m_astrProblems[JM_MeasJob];
        OpenDefaultJob();
        m_aeStates[JM_MeasJob] = eState;
        m_astrProblems[JM_MeasJob] = strProblem;
    }
}

// If the remembered job was unreadable, the text gives its problem and the name of the job opened
// instead. Otherwise it reports damage noted in the open job; an empty text means there is nothing
// to tell.
StringC AppSystemInfoC::DescribeStartProblem() const
{
    if (m_aeStates[JM_MeasJob] == JS_Unreadable)
        return UTL::Format(M_MEAS_JOB_UNREADABLE, m_astrProblems[JM_MeasJob], GetJobInfo(JM_MeasJob).strName);
    const ODM::DbDatabaseInfoC oInfo = GetJobInfo(JM_MeasJob);
    return oInfo.strDamage.IsEmpty() ? StringC() : UTL::Format(M_JOB_DAMAGED, oInfo.strName, oInfo.strDamage);
}

void AppSystemInfoC::CloseJobs()
{
    // Detached first, so that closing the databases cannot call back into OnMeasJobEvent. Nothing
    // is stored here, and the saved choice remains for the next OpenJobs.
    m_oMeasJobObserver.DetachAll();
    m_aoJobs = {};
    m_aeStates = {};
    m_astrProblems = {};
    m_strDtmName.Clear();
    m_bDtmDisplayed = false;
    CVT::SetActiveSystem({});
}

// Must read the fields in the order StoreChoice writes them: device and file for each mode, then
// model name and display flag.
void AppSystemInfoC::LoadChoice()
{
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_CurrentJobs);
    if (!oArchive.Load())
        return;

    for (int nMode = 0; nMode < JM_Count; ++nMode) {
        const auto eDevice = static_cast<CPI::DeviceT>(oArchive.ReadShort());
        const StringC strFile = oArchive.ReadString();
        // Both values are read before this test, so an unusable entry does not shift the fields
        // behind it. Open is called instead of SetDatabase, which would store a half-read choice
        // and send events.
        if (CPI::IsValidFileName(strFile) && CPI::Sensor()->IsPresent(eDevice))
            Open(CPI::JoinPath(CPI::Sensor()->GetPath(eDevice, CPI::ftPointRelatedDB), strFile),
                 static_cast<JobModeT>(nMode));
    }
    m_strDtmName = oArchive.ReadString();
    m_bDtmDisplayed = oArchive.ReadBool();
}

void AppSystemInfoC::StoreChoice() const
{
    // Device and file rather than the path, so that the data directory can be moved.
    CPI::ConfigSetArchiveC oArchive(APP_BASE_SETTINGS, SET_CurrentJobs, 1);
    // Takes the raw slots, so that a missing data job is saved as missing and not as the measuring
    // job.
    for (const ODM::DbDatabaseC& oJob : m_aoJobs) {
        const ODM::DbDatabaseInfoC oInfo = ReadInfo(oJob);
        oArchive.Write(oInfo.eDevice);
        oArchive.WriteString(CPI::GetFileName(oInfo.strPath));
    }
    oArchive.WriteString(m_strDtmName);
    oArchive.WriteBool(m_bDtmDisplayed);
    VERIFY(oArchive.Store());
}

void AppSystemInfoC::OpenDefaultJob()
{
    JobC oJob;
    oJob.strName = V_DEFAULT_JOB;
    // Search and creation use the same kind and name, so a default job created once is found again
    // at the next call.
    ODM::DbDatabaseInfoC oInfo = FindJob(GetDefaultDevice(), oJob.eSubKind, oJob.strName);
    if (oInfo.IsEmpty())
        oInfo = CreateJob(GetDefaultDevice(), oJob);

    // Not stored as the choice: the remembered job may be back with its card at the next start.
    if (!Open(oInfo.strPath, JM_MeasJob))
        throw ODM::DbErrorC(ODM::DbErrorC::DE_Failed, UTL::Format(M_JOB_NOT_OPENED, oJob.strName).Utf8());
}

// True only if the slot now holds the job. An empty path or absent file gives false with JS_Ok, a
// file that fails to open gives false with JS_Unreadable and its error text.
bool AppSystemInfoC::Open(const StringC& strPath, JobModeT eMode)
{
    m_aeStates[eMode] = JS_Ok;
    if (strPath.IsEmpty() || !CPI::FileExists(strPath))
        return false;

    ODM::DbDatabaseC oJob;
    StringC strProblem;
    const auto fnOpen = [&] {
        // Caught only to copy the text; the rethrow lets ReadFromJob see the failure and return
        // false.
        try {
            oJob.OpenFile(strPath);
        } catch (const ODM::DbErrorC& oError) {
            strProblem = oError.GetText();
            throw;
        }
    };
    if (!ReadFromJob(fnOpen, MSG_Silent)) {
        m_aeStates[eMode] = JS_Unreadable;
        m_astrProblems[eMode] = strProblem;
        return false;
    }

    m_aoJobs[eMode] = oJob;
    if (eMode == JM_MeasJob) {
        m_oMeasJobObserver.MoveTo(oJob.GetSubject());
        // Called by hand to load the system of the job just opened. It runs before SetDatabase
        // announces the job, so listeners already convert with the right system.
        OnMeasJobEvent(ODM::DbDatabaseC::EV_JobChanged, 0);
    }
    return true;
}

// Relies on the event numbers following the job modes in the same order. A new measuring job is
// also a new data job as long as the data slot is empty.
void AppSystemInfoC::Announce(JobModeT eMode)
{
    GetApplicationEvents().Notify(AE_MeasJobChanged + static_cast<int>(eMode));
    if (eMode == JM_MeasJob && !m_aoJobs[JM_DataJob])
        GetApplicationEvents().Notify(AE_DataJobChanged);
}

void AppSystemInfoC::OnMeasJobEvent(int nCode, int /*nValue*/)
{
    if (nCode != ODM::DbDatabaseC::EV_JobChanged)
        return;

    // An unreadable system gives none, never the one of the job before.
    CVT::CoordinateSystemC oSystem;
    ReadFromJob([&] { oSystem = m_aoJobs[JM_MeasJob].GetCoordinateSystem(); }, MSG_Silent);
    CVT::SetActiveSystem(oSystem);
}

ODM::DbDatabaseC GetMeasJob()
{
    return AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_MeasJob);
}

ODM::DbDatabaseC GetDataJob()
{
    return AppSystemInfoC::Instance()->GetJobDatabase(AppSystemInfoC::JM_DataJob);
}

// Either a job with a coordinate system results or none at all: if setting the system fails, the
// new job is deleted and the error passed on. The temporary database has been destroyed by the
// time the handler runs.
ODM::DbDatabaseInfoC CreateJob(CPI::DeviceT eDevice, const JobC& oJob)
{
    const ODM::DbDatabaseInfoC oInfo = ODM::DbConnectionC(eDevice).Create(oJob);
    try {
        ODM::DbDatabaseC(oInfo).SetCoordinateSystem(CVT::CoordinateSystemC::PlainLocal());
    } catch (const ODM::DbErrorC&) {
        ODM::DbConnectionC::Delete(oInfo);
        throw;
    }
    return oInfo;
}

// An absent device and a failed listing both give an empty list, so an empty result does not prove
// that there are no jobs.
std::vector<ODM::DbDatabaseInfoC> ListJobs(CPI::DeviceT eDevice, JobC::SubKindT eSubKind)
{
    try {
        if (CPI::Sensor()->IsPresent(eDevice))
            return ODM::DbConnectionC(eDevice).List(eSubKind);
    } catch (const ODM::DbErrorC& oError) {
        ShowDbError(oError, MSG_Silent);
    }
    return {};
}

// Ignores case, so "bridge" finds "Bridge". No match gives the empty info.
ODM::DbDatabaseInfoC FindJob(CPI::DeviceT eDevice, JobC::SubKindT eSubKind, const StringC& strName)
{
    for (const ODM::DbDatabaseInfoC& oInfo : ListJobs(eDevice, eSubKind))
        if (oInfo.strName.EqualsNoCase(strName))
            return oInfo;
    return {};
}

} // namespace QAF
