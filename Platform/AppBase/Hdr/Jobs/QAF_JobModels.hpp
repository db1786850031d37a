#pragma once

#include "GUI_Model.hpp"
#include "ODM_Database.hpp"

namespace QAF {

/// The choice that a job line and its job list share: what it was when the list opened, and what it is now.
class JobsModelC : public GUI::ModelC {
public:
    CPI::DeviceT GetCurrentDevice() const { return m_eDevice; }
    virtual void SetCurrentDevice(CPI::DeviceT eDevice) { m_eDevice = eDevice; }
    const StringC& GetCurrentJobName() const { return m_strName; }
    void SetCurrentJobName(const StringC& strName) { m_strName = strName; }
    const ODM::DbDatabaseInfoC& GetDatabaseInfo() const { return m_oInfo; }
    void SetDatabaseInfo(const ODM::DbDatabaseInfoC& oInfo) { m_oInfo = oInfo; }

    CPI::DeviceT GetInitialDevice() const { return m_eInitialDevice; }
    const StringC& GetInitialJobName() const { return m_strInitialName; }

    /// The list opens on this job: it becomes the initial and the current choice, and the model is unchanged.
    void Begin(CPI::DeviceT eDevice, const StringC& strName)
    {
        m_eInitialDevice = eDevice;
        m_strInitialName = strName;
        Revert();
    }

    /// Back to the initial choice.
    void Revert()
    {
        SetCurrentDevice(m_eInitialDevice);
        SetCurrentJobName(m_strInitialName);
        SetChanged(false);
    }

private:
    CPI::DeviceT m_eDevice = CPI::MD_None;
    StringC m_strName;
    ODM::DbDatabaseInfoC m_oInfo;
    CPI::DeviceT m_eInitialDevice = CPI::MD_None;
    StringC m_strInitialName;
};

/// A job while it is created or edited: a detached copy of its description, device and properties.
class JobModelC : public GUI::ModelC {
public:
    /// Starts afresh, from a job or from the values proposed for a new one.
    void SetDatabaseInfo(const ODM::DbDatabaseInfoC& oInfo)
    {
        m_oInfo = oInfo;
        m_strFormerName = oInfo.strName;
    }

    /// For editing in place.
    ODM::DbDatabaseInfoC& GetDatabaseInfo() { return m_oInfo; }
    const ODM::DbDatabaseInfoC& GetDatabaseInfo() const { return m_oInfo; }

    const StringC& GetFormerName() const { return m_strFormerName; }
    bool IsNameChanged() const { return !m_oInfo.strName.EqualsNoCase(m_strFormerName); }

private:
    ODM::DbDatabaseInfoC m_oInfo;
    StringC m_strFormerName;
};

} // namespace QAF
