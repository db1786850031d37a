#pragma once

#include "ODM_Database.hpp"

namespace EXP {

/// Steps through the jobs of a device, or through those of one category. It is here for other libraries, which export
/// job after job. Throws `ODM::DbErrorC`.
class JobIteratorC {
public:
    enum CategoryT { JC_None = 0, JC_Survey = 1, JC_Design = 2, JC_Terrain = 3, JC_All = 4 };

    JobIteratorC(CPI::DeviceT eDevice, CategoryT eCategory) : m_eDevice(eDevice), m_eCategory(eCategory) {}

    static CategoryT GetJobCategory(int nSubKind);

    /// Moves to the first job, then to each next one; false after the last.
    bool NextJob();
    /// Empty unless `NextJob` has answered true.
    const ODM::DbDatabaseInfoC& GetJobInfo() const { return m_oInfo; }
    /// Opens the current job until the next step.
    const ODM::DbDatabaseC& GetDatabase();
    /// `NextJob` starts from the first job again.
    void Close();

private:
    CPI::DeviceT m_eDevice;
    CategoryT m_eCategory;
    std::optional<std::vector<ODM::DbDatabaseInfoC>> m_aoJobs;
    std::size_t m_nNext = 0;
    ODM::DbDatabaseInfoC m_oInfo;
    ODM::DbDatabaseC m_oDatabase;
};

} // namespace EXP
