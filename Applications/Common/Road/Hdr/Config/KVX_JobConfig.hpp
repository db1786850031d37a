#pragma once

#include "ODM_Database.hpp"

#include <utility>

namespace GUI {
class ComboLineCtrlC;
}

namespace KVX {

/// The road, rail or tunnel job that a configuration works on: which it is, where it lies, and its handle.
class JobConfigI {
public:
    JobConfigI();
    virtual ~JobConfigI();

    /// The line on which the surveyor chooses the job.
    virtual std::unique_ptr<GUI::ComboLineCtrlC> CreateJobComboLine() const = 0;
    virtual ODM::DbJobC::SubKindT GetJobSubKind() const = 0;

    /// Opens the job of that name on the device, or takes the one of a start request. Without a name it opens nothing
    /// and gives true. A job that is not there gives false silently, one that cannot be read with a message.
    bool Open();
    void Close() { m_oJob.Close(); }

    /// Empty while closed.
    const ODM::DbDatabaseC& GetJobDatabase() const { return m_oJob; }
    const ODM::DbDatabaseInfoC& GetJobInfo() const { return m_oInfo; }
    void SetJobName(const StringC& strName) { Change(m_oInfo.strName, strName); }
    CPI::DeviceT GetDevice() const { return m_eDevice; }
    void SetDevice(CPI::DeviceT eDevice) { Change(m_eDevice, eDevice); }
    /// Set while there is no usable job.
    bool GetDataFlag() const { return m_bUnusable; }
    void SetDataFlag(bool bUnusable) { Change(m_bUnusable, bUnusable); }

    bool IsModified() const { return m_bModified; }
    void ResetModified() { m_bModified = false; }

private:
    template <class T>
    void Change(T& oMember, const T& oValue)
    {
        m_bModified = std::exchange(oMember, oValue) != oValue || m_bModified;
    }

    ODM::DbDatabaseC m_oJob;
    ODM::DbDatabaseInfoC m_oInfo;
    CPI::DeviceT m_eDevice;
    bool m_bUnusable = false;
    bool m_bModified = false;
};

} // namespace KVX
