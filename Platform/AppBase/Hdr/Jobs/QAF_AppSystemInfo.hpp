#pragma once

#include "OBS_Observer.hpp"
#include "ODM_Database.hpp"

#include <array>

namespace QAF {

/// The current jobs, one of each kind. They are remembered from one run of the program to the next.
///
/// There is always a measurement job, and its coordinate system is the active one. Until the surveyor chooses a data
/// job, the measurement job serves as such.
class AppSystemInfoC {
public:
    enum JobModeT { JM_MeasJob, JM_DataJob, JM_DtmJob, JM_RoadJob, JM_RailJob, JM_TunnelJob, JM_Count };

    /// Why the last job offered for a kind was not taken.
    enum JobStateT { JS_Ok = 0, JS_Unreadable = 1 };

    static AppSystemInfoC* Instance();

    /// An empty handle, an empty description and the default device where there is no job of the kind.
    ODM::DbDatabaseC GetJobDatabase(JobModeT eMode) const;
    ODM::DbDatabaseInfoC GetJobInfo(JobModeT eMode) const;
    CPI::DeviceT GetJobDevice(JobModeT eMode) const;
    JobStateT GetJobState(JobModeT eMode) const { return m_aeStates[eMode]; }
    /// What the surveyor must hear at the start: the remembered measurement job could not be opened, or is damaged.
    /// Empty if all is well.
    StringC DescribeStartProblem() const;
    /// The measurement job and the data job are locked while an application runs beneath the one in front.
    bool IsJobLocked(JobModeT eMode) const;

    /// Makes a job the current one of a kind, and announces a change as `AE_MeasJobChanged` plus the kind. False, with
    /// nothing changed or shown, if the description is empty or the job cannot be opened.
    bool SetDatabase(const ODM::DbDatabaseInfoC& oInfo, JobModeT eMode);
    /// Lets the job of a kind go. The measurement job can only be replaced.
    void ReleaseJob(JobModeT eMode);
    /// Deletes a job, which stops being the current one of any kind. Throws `ODM::DbErrorC`, also for the measurement
    /// job.
    void DeleteJob(const ODM::DbDatabaseInfoC& oInfo);

    /// The terrain model chosen in the DTM job, or else its first; null if there is none.
    ODM::FeatureRefC GetCurrentDtm() const;
    StringC GetDtmName() const;
    void SetDtmName(const StringC& strName);
    bool IsDtmDisplayed() const { return m_bDtmDisplayed; }
    void SetDtmDisplayed(bool bDisplayed);

    static std::uint16_t GetDeviceMask() { return CPI::Sensor()->GetDeviceMask(); }
    static CPI::DeviceT GetDefaultDevice() { return CPI::Sensor()->GetDefaultDevice(); }
    /// The device itself if it is present, else the default one.
    static CPI::DeviceT GetAvailableDevice(CPI::DeviceT eDevice);
    /// The next device present in the cycle Local, Card, SD, USB; the same one if there is no other.
    static CPI::DeviceT GetNextDevice(CPI::DeviceT eDevice);

    static ODM::DbJobC::SubKindT GetSubKind(JobModeT eMode);
    /// The data job for jobs of points.
    static JobModeT GetJobMode(ODM::DbJobC::SubKindT eSubKind);

private:
    friend class PlatformC;

    AppSystemInfoC() = default;

    void OpenJobs();
    void CloseJobs();
    void LoadChoice();
    void StoreChoice() const;
    void OpenDefaultJob();
    bool Open(const StringC& strPath, JobModeT eMode);
    void Announce(JobModeT eMode);
    void OnMeasJobEvent(int nCode, int nValue);

    std::array<ODM::DbDatabaseC, JM_Count> m_aoJobs;
    std::array<JobStateT, JM_Count> m_aeStates{};
    std::array<StringC, JM_Count> m_astrProblems; ///< why the job of the state JS_Unreadable could not be opened
    StringC m_strDtmName;
    bool m_bDtmDisplayed = false;
    OBS::ObserverC m_oMeasJobObserver{this, &AppSystemInfoC::OnMeasJobEvent};
};

ODM::DbDatabaseC GetMeasJob();
ODM::DbDatabaseC GetDataJob();

/// Creates a job with the plain local coordinate system, so that GNSS works in it at once. Throws `ODM::DbErrorC`.
ODM::DbDatabaseInfoC CreateJob(CPI::DeviceT eDevice, const ODM::DbJobC& oJob);

/// The jobs of a kind, by name; none if the device is absent.
std::vector<ODM::DbDatabaseInfoC> ListJobs(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind);
/// An empty description if there is no such job.
ODM::DbDatabaseInfoC FindJob(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind, const StringC& strName);

} // namespace QAF
