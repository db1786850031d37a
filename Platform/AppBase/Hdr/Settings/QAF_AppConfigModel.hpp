#pragma once

#include "GUI_Model.hpp"
#include "SDI_Instrument.hpp"
#include "UTL_Clock.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace QAF {

/// The version of a program.
struct AppVersionC {
    int nMajor = 1;
    int nMinor = 0;
    int nBuild = 0;

    /// "1.47.3"
    StringC ToText() const;
};

/// The settings of an application: typed items and whatever a subclass adds, with the key of their entry in the
/// settings archive. Every application has the choice of a display mask and the settings of its log.
class AppConfigModelC : public GUI::GModelC {
public:
    explicit AppConfigModelC(int nApplication = 0, int nSet = 0, std::uint32_t ulVersion = 0,
                             const StringC& strTitle = {});

    int GetApplicationId() const { return m_nApplication; }
    int GetSetNumber() const { return m_nSet; }
    /// Of the entry's layout.
    std::uint32_t GetVersionNumber() const { return m_ulVersion; }
    const StringC& GetTitle() const { return m_strTitle; }
    void SetTitle(const StringC& strTitle) { m_strTitle = strTitle; }
    /// The active sensor, unless one was set.
    SDI::MeasSysT GetSensorKind() const;
    void SetSensorKind(SDI::MeasSysT eSensor) { m_oSensor = eSensor; }
    /// Tells application records which settings they were made with; at first, a number made of application and set.
    std::uint32_t GetConfigId() const;
    void SetConfigId(std::uint32_t ulId) { m_oConfigId = ulId; }

    const AppVersionC& GetAppVersion() const { return m_oAppVersion; }
    void SetAppVersion(const AppVersionC& oVersion) { m_oAppVersion = oVersion; }
    UTL::TimeStampT GetVersionDate() const { return m_dVersionDate; }
    void SetVersionDate(UTL::TimeStampT dDate) { m_dVersionDate = dDate; }

    const StringC& GetDspMaskName() const { return m_strMaskName; }
    virtual void SetDspMaskName(const StringC& strName) { m_strMaskName = strName; }
    /// An empty name and "<None>" both mean none.
    bool HasDspMask() const;
    /// The editor has renamed the mask of that index from `strOldName`. Until the settings are stored again, the stored
    /// choice of that name follows the mask, however the settings are left.
    void NoteDspMaskRenamed(const StringC& strOldName, int nIndex);
    /// The index of the mask that had that name when the settings were last stored, if it has been renamed since.
    std::optional<int> FindRenamedDspMask(const StringC& strName) const;
    /// The settings as they are now are stored.
    void ForgetRenamedDspMasks() { m_aoRenamedMasks.clear(); }

    bool IsLogOn() const { return m_bLogOn; }
    virtual void SetLogOn(bool bOn) { m_bLogOn = bOn; }
    const StringC& GetLogFile() const { return m_strLogFile; }
    virtual void SetLogFile(const StringC& strName) { m_strLogFile = strName; }
    const StringC& GetFormatFile() const { return m_strFormatFile; }
    virtual void SetFormatFile(const StringC& strName) { m_strFormatFile = strName; }

    /// Sets the subclass's own values. The controller calls it when there is no entry, and for the Default key.
    virtual void SetDefaultValues() {}

protected:
    /// For a subclass that keeps its settings in an entry of its own, with a layout of its own.
    void SetArchiveKeys(int nApplication, int nSet, std::uint32_t ulVersion)
    {
        m_nApplication = nApplication;
        m_nSet = nSet;
        m_ulVersion = ulVersion;
    }

private:
    int m_nApplication;
    int m_nSet;
    std::uint32_t m_ulVersion;
    StringC m_strTitle;
    std::optional<SDI::MeasSysT> m_oSensor;
    std::optional<std::uint32_t> m_oConfigId;
    AppVersionC m_oAppVersion;
    UTL::TimeStampT m_dVersionDate = 0.0;
    StringC m_strMaskName;
    std::vector<std::pair<StringC, int>> m_aoRenamedMasks; ///< Old name and index, first rename first.
    bool m_bLogOn = false;
    StringC m_strLogFile;
    StringC m_strFormatFile;
};

} // namespace QAF
