#pragma once

#include "Jobs/QAF_FileChooser.hpp"
#include "UTL_String.hpp"

namespace QPX {

/// A line that chooses one file of a device's Data folder, or of a folder below it, whose name matches a mask and
/// an extension. Its table goes through the devices that are present, and may delete files.
class QpxFileComboLineC : public QAF::FileChooserLineC {
public:
    /// Blanks, dots and slashes are dropped from extension and mask, and either is "*" when nothing is left.
    QpxFileComboLineC(const StringC& strLabel, CPI::DeviceT eDevice, const StringC& strExtension,
                      const StringC& strNameMask, bool bAllowDelete = false);
    /// The files of one folder, such as GetSubFolderPath gives, on one device only.
    QpxFileComboLineC(const StringC& strLabel, const StringC& strFolder, const StringC& strExtension,
                      const StringC& strNameMask, bool bAllowDelete = false);

    /// The folder below the device's Data folder; "a/b" and "a\b" are the same, and blanks at the ends go.
    static StringC GetSubFolderPath(CPI::DeviceT eDevice, const StringC& strSubFolder);
    static StringC NormaliseMask(const StringC& strText);

    /// Names the table, followed by the device's name.
    void SetTitle(const StringC& strTitle);
    /// Chooses the file of that name, if it is listed.
    bool SetFileName(const StringC& strName);
    /// Empty when no file is chosen.
    StringC GetSelectedPath() const { return GetFullPath(); }
    StringC GetSelectedName() const;
    StringC GetFilter() const { return m_strNameMask + "." + m_strExtension; }

private:
    StringC m_strExtension;
    StringC m_strNameMask;
};

} // namespace QPX
