#pragma once

#include "GUI_ListCtrl.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"

namespace QAF {

/// The jobs of one kind on one device, by name, as they were at the last `Refresh`.
class DatabaseListIteratorC : public GUI::ListIteratorC {
public:
    /// With `bWithNone` the first row is "<None>".
    DatabaseListIteratorC(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind, bool bWithNone = false);

    CPI::DeviceT GetDevice() const { return m_eDevice; }
    /// Reads that device's jobs.
    void SetDevice(CPI::DeviceT eDevice);
    ODM::DbJobC::SubKindT GetSubKind() const { return m_eSubKind; }
    bool HasNoneEntry() const { return m_bWithNone; }
    void SetNoneEntry(bool bWithNone);

    /// The current job with its properties; an empty description on "<None>" and without rows.
    ODM::DbDatabaseInfoC GetDatabaseInfo() const;
    bool HasJob() const { return !GetDatabaseInfo().IsEmpty(); }
    bool IsNoneSelected() const { return m_bWithNone && IsAtBegin(); }
    /// Reads the job's device and moves to the job; if it is not there, to the first row, and answers false.
    bool SelectJob(const ODM::DbDatabaseInfoC& oInfo);

    int GetItemCount() const override { return static_cast<int>(m_aoJobs.size()); }
    StringC GetElementStr() const override;
    /// Deletes the job without asking. A failure is shown.
    bool DeleteCurrent() override;
    /// Stays on its job, also if that has been renamed.
    bool Refresh() override;

private:
    void ReadJobs();
    bool MoveToJob(const ODM::DbDatabaseInfoC& oInfo);

    CPI::DeviceT m_eDevice;
    ODM::DbJobC::SubKindT m_eSubKind;
    bool m_bWithNone;
    std::vector<ODM::DbDatabaseInfoC> m_aoJobs;
};

/// Shows those jobs with their descriptions and dates.
class DatabaseDynListC : public GUI::ListDynCtrlC {
public:
    enum ColumnT { colName, colDescription, colDate };

    DatabaseDynListC(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind, bool bWithNone = false);

    DatabaseListIteratorC& GetJobs() { return *GetIteratorAs<DatabaseListIteratorC>(); }
    ODM::DbDatabaseInfoC GetDatabaseInfo() { return GetJobs().GetDatabaseInfo(); }

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

/// The line that chooses among the memory devices present. Its item value is the device.
class MemoryDeviceCtrlC : public GUI::ComboLineCtrlC {
public:
    explicit MemoryDeviceCtrlC(const StringC& strLabel = {});

    CPI::DeviceT GetSelectedMemDevice() const;
    /// False, and nothing changes, if the device is absent.
    bool SetSelectedMemDevice(CPI::DeviceT eDevice);

protected:
    void OnShown() override;

private:
    void ListDevices();
};

} // namespace QAF
