#pragma once

#include "ODM_Database.hpp"

namespace KVX {

/// Which of the optional jobs the surveyor chose to use in this run. A job that is not in use gives an empty handle.
class JobSelectionInfoC {
public:
    static JobSelectionInfoC* Instance();
    static void DestroyInstance();

    bool GetUseAlignJob() const { return m_bUseAlignJob; }
    bool GetUseDataJob() const { return m_bUseDataJob; }
    bool GetUseDTMJob() const { return m_bUseDTMJob; }
    void SetUseAlignJob(bool bUse) { m_bUseAlignJob = bUse; }
    void SetUseDataJob(bool bUse) { m_bUseDataJob = bUse; }
    void SetUseDTMJob(bool bUse) { m_bUseDTMJob = bUse; }

    static ODM::DbDatabaseC GetMeasJobDatabase();
    ODM::DbDatabaseC GetDataJobDataBase() const;
    ODM::DbDatabaseC GetDTMJobDatabase() const;
    /// The data job if it is in use, else the measurement job.
    ODM::DbDatabaseC GetJobOfKnownPoints() const { return m_bUseDataJob ? GetDataJobDataBase() : GetMeasJobDatabase(); }
    /// The job of the active configuration.
    ODM::DbDatabaseC GetAlignJobDatabase() const;

    /// Only for a job that is in use. The description includes the device.
    ODM::DbDatabaseInfoC GetDataJobInfo() const;
    ODM::DbDatabaseInfoC GetDTMJobInfo() const;

private:
    bool m_bUseAlignJob = false;
    bool m_bUseDataJob = false;
    bool m_bUseDTMJob = false;
};

} // namespace KVX
