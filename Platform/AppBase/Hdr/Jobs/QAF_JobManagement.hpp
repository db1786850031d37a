#pragma once

#include "GUI_Controller.hpp"
#include "Jobs/QAF_DatabaseList.hpp"

namespace QAF {

/// The two lines in which a job's description is edited, each where it was, the first also when it is empty. Without
/// a line break, the first takes what fits.
std::pair<StringC, StringC> SplitJobDescription(const StringC& strDescription);

/// Creates a job or edits its properties; it closes with OK once the job has been stored. The description of a road,
/// rail or tunnel job has two lines, and always a line break between them.
class JobEditControllerC : public GUI::ControllerC {
public:
    /// A description without a path proposes the device, kind and properties of a new job.
    explicit JobEditControllerC(const ODM::DbDatabaseInfoC& oInfo);

    const ODM::DbDatabaseInfoC& GetDatabaseInfo() const { return m_oInfo; }

    void OnF1Pressed() override;

private:
    void AddDescription(GUI::DialogC& oDialog);
    bool CheckName(GUI::DialogC& oDialog) const;
    bool StoreJob();

    ODM::DbDatabaseInfoC m_oInfo;
    std::optional<std::pair<StringC, StringC>> m_oDescriptionLines;
};

/// Lists the jobs of one kind, device by device, to choose, create, edit or delete one. It activates nothing: read
/// `GetDatabaseInfo` after it has closed with OK.
class JobManagementControllerC : public GUI::ControllerC {
public:
    /// Opens on that job, or with an empty description on the default device. The list comes back to that job
    /// whenever its device is shown again.
    JobManagementControllerC(ODM::DbJobC::SubKindT eSubKind, const ODM::DbDatabaseInfoC& oSelected = {},
                             bool bWithNone = false);

    /// See `AppSystemInfoC::SetDatabase`.
    static bool SetDatabase(const ODM::DbDatabaseInfoC& oInfo, AppSystemInfoC::JobModeT eMode);

    /// Empty for "<None>".
    ODM::DbDatabaseInfoC GetDatabaseInfo() const { return GetJobs().GetDatabaseInfo(); }
    /// What the form for a new job starts with.
    void SetNewJobDefaults(const ODM::DbJobC& oDefaults) { m_oNewJob = oDefaults; }
    void ShowDevice(CPI::DeviceT eDevice);

    void OnF1Pressed() override;

protected:
    enum ChildT { CTL_Edit };

    DatabaseListIteratorC& GetJobs() const { return m_poList->GetJobs(); }

    /// The surveyor takes a job; false keeps the list open.
    virtual bool AcceptJob(const ODM::DbDatabaseInfoC& /*oInfo*/) { return true; }
    /// After every change of the device or the selection. The constructor of a subclass calls its own.
    virtual void UpdateTitleAndKeys();
    virtual void DeleteJob();
    void CopyOut();
    /// Asks whether the job may be deleted. If its own folder holds files, such as exports written "With the job",
    /// the question says that they go too.
    static bool AskToDelete(const ODM::DbDatabaseInfoC& oInfo);
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    void NewJob();

    DatabaseDynListC* m_poList;
    ODM::DbJobC m_oNewJob;
    /// The job that the list opened on; back on its device, the list shows it again.
    ODM::DbDatabaseInfoC m_oOpenedOn;
};

} // namespace QAF
