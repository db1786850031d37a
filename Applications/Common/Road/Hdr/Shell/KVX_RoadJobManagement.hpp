#pragma once

#include "Jobs/QAF_JobManagement.hpp"

namespace KVX {

class JobConfigI;

using QAF::SplitJobDescription;

/// Lists the jobs of a configuration, device by device, to choose, edit, view or delete one. Such jobs come from an
/// import, so none can be created here. A rename reaches every configuration that works with the job.
class RoadJobManagementControllerC : public QAF::JobManagementControllerC {
public:
    /// The configuration must be the one for job management. The list opens as the given one stands.
    RoadJobManagementControllerC(JobConfigI& oJobConfig, const QAF::DatabaseListIteratorC& oStart);

    void OnF1Pressed() override;

protected:
    void UpdateTitleAndKeys() override;
    void DeleteJob() override;
    void OnControllerClosed(int nId, int nExitCode) override;
    /// Back gives the road job that was current on opening back to the platform, should an edit have changed it.
    void OnLeave(int nExitCode) override;

private:
    void OnEditRoadJob();
    void OnRoadJobEdited(const ODM::DbDatabaseInfoC& oInfo);
    void MakeSelectedJobCurrent();
    QAF::AppSystemInfoC::JobModeT GetJobMode() const;

    JobConfigI& m_oJobConfig;
    /// The platform's road job on opening. A rename keeps a job's file, by which jobs are known.
    ODM::DbDatabaseInfoC m_oCurrentAtEntry;
};

} // namespace KVX
