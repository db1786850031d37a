#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "Jobs/QAF_DatabaseList.hpp"

namespace QAF {

/// The input of a job line. It starts on the current job of its kind, and opens the job list of all devices.
class JobComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    using JobModeT = AppSystemInfoC::JobModeT;

    explicit JobComboBoxC(JobModeT eMode, bool bWithNone = false);

    /// See `AppSystemInfoC::SetDatabase`.
    static bool ActivateJob(const ODM::DbDatabaseInfoC& oInfo, JobModeT eMode);

    /// Whether the surveyor's choice becomes the current job at once, and the box follows the current job.
    void SetActivating(bool bActivating);
    /// Makes the job on show the current one; "<None>" lets the current one go. False if there is nothing to open.
    bool Activate();

    DatabaseListIteratorC& GetJobs() const { return *GetIteratorAs<DatabaseListIteratorC>(); }
    /// Empty on "<None>" and without jobs.
    ODM::DbDatabaseInfoC GetDatabaseInfo() const { return GetJobs().GetDatabaseInfo(); }
    bool HasJob() const { return GetJobs().HasJob(); }
    CPI::DeviceT GetDevice() const { return GetJobs().GetDevice(); }
    StringC GetJobName() const { return GetDatabaseInfo().strName; }
    StringC GetCoordSystemName() const;
    /// What the form for a new job starts with.
    void SetNewJobDefaults(const ODM::DbJobC& oDefaults) { m_oNewJob = oDefaults; }
    /// Whether Quit in the list, or in its forms, leaves only the list, which shows again the job it showed before,
    /// rather than the application.
    void SetQuitLeavesList(bool bLeavesList) { m_bQuitLeavesList = bLeavesList; }

    void Fire(int nEvent) override;

protected:
    enum ChildT { CTL_Jobs, CTL_Surfaces };

    void OpenList() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void ShowCurrentJob();
    void OnApplicationEvent(int nCode, int nValue);

    JobModeT m_eMode;
    ODM::DbJobC m_oNewJob;
    bool m_bQuitLeavesList = false;
    OBS::ObserverC m_oEventObserver{this, &JobComboBoxC::OnApplicationEvent};
};

/// The input of the stock line for the DTM job. Where the job holds several surfaces, the surveyor also chooses one,
/// after the job list.
class DTMJobComboBoxC : public JobComboBoxC {
public:
    DTMJobComboBoxC();

protected:
    void OnControllerClosed(int nId, int nExitCode) override;
};

/// A line for a job of any kind, labelled for its kind. Choosing leaves the current jobs alone; the stock lines 60 to
/// 62 are of this class too, and activate.
class JobComboLineC : public GUI::ComboLineCtrlC {
public:
    explicit JobComboLineC(AppSystemInfoC::JobModeT eMode, bool bWithNone = false);
    explicit JobComboLineC(std::unique_ptr<JobComboBoxC> poBox);

    JobComboBoxC& GetBox() const { return *m_poBox; }

private:
    JobComboBoxC* m_poBox;
};

/// The box of a job line; null for any other line.
JobComboBoxC* GetJobComboBox(const GUI::ComboLineCtrlC* poLine);

} // namespace QAF
