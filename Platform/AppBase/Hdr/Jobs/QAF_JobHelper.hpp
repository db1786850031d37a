#pragma once

#include "Jobs/QAF_AppSystemInfo.hpp"

namespace QAF {

/// Holds a job open, and answers false where a handle would throw. Copies share the job; closing twice is harmless.
class JobHelperC {
public:
    enum JobUsageT { JUT_Undefined = 0, JUT_MeasJob = 1, JUT_DataJob = 2 };

    JobHelperC() = default;
    explicit JobHelperC(JobUsageT eUsage) { Open(eUsage); }

    // A job that cannot be opened is traced, and leaves the helper closed.
    bool Open(JobUsageT eUsage);
    bool Open(const ODM::DbDatabaseInfoC& oInfo);
    bool Open(const StringC& strName, CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind = ODM::DbJobC::JSK_Survey);
    bool AttachDatabase(const ODM::DbDatabaseC& oJob);
    void Close() { m_oJob.Close(); }

    bool IsOpen() const { return m_oJob.IsOpen(); }
    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }
    /// Empty while closed.
    ODM::DbDatabaseInfoC GetInfo() const;
    CPI::DeviceT GetDevice() const { return GetInfo().eDevice; }
    StringC GetJobName() const { return GetInfo().strName; }
    StringC GetCoordSystemName() const;

private:
    ODM::DbDatabaseC m_oJob;
};

} // namespace QAF
