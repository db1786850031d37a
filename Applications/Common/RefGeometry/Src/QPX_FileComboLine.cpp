#include "QPX_FileComboLine.hpp"

#include "GUI_ComboBoxDynCtrl.hpp"

#include <algorithm>

namespace QPX {
StringC QpxFileComboLineC::NormaliseMask(const StringC& strText)
{
    std::string strKept;
    const StringC strTrimmed = strText.Trimmed();
    for (const char cChar : strTrimmed.Utf8())
        if (cChar != '/' && cChar != '\\' && cChar != '.')
            strKept += cChar;
    return strKept.empty() ? StringC("*") : StringC(strKept);
}

StringC QpxFileComboLineC::GetSubFolderPath(CPI::DeviceT eDevice, const StringC& strSubFolder)
{
    std::string strFolder = strSubFolder.Trimmed().Utf8();
    std::ranges::replace(strFolder, '\\', '/');
    return CPI::JoinPath(CPI::Sensor()->GetPath(eDevice, CPI::ftUserAscii), strFolder);
}

QpxFileComboLineC::QpxFileComboLineC(const StringC& strLabel, CPI::DeviceT eDevice, const StringC& strExtension,
                                     const StringC& strNameMask, bool bAllowDelete)
    : FileChooserLineC(strLabel, eDevice, FC_AllDevices | (bAllowDelete ? FC_Delete : FC_Plain)),
      m_strExtension(NormaliseMask(strExtension)), m_strNameMask(NormaliseMask(strNameMask))
{
    SetTitle(strLabel);
}

QpxFileComboLineC::QpxFileComboLineC(const StringC& strLabel, const StringC& strFolder, const StringC& strExtension,
                                     const StringC& strNameMask, bool bAllowDelete)
    : FileChooserLineC(strLabel, strFolder, bAllowDelete ? FC_Delete : FC_Plain),
      m_strExtension(NormaliseMask(strExtension)), m_strNameMask(NormaliseMask(strNameMask))
{
    SetTitle(strLabel);
}

void QpxFileComboLineC::SetTitle(const StringC& strTitle)
{
    SetFilter(strTitle, GetFilter());
}

bool QpxFileComboLineC::SetFileName(const StringC& strName)
{
    return !strName.IsEmpty() && GetComboBoxDynInputCtrl()->SetSelectedStr(strName);
}

StringC QpxFileComboLineC::GetSelectedName() const
{
    return GetSelectedPath().IsEmpty() ? StringC() : GetString();
}

} // namespace QPX
