/*
 * Supplies the job lists and the device choice for dialogs. The iterator works on a snapshot of
 * the jobs of one device and kind, optionally led by an empty entry for "none". When the snapshot
 * is read again for the same device, the selected job is looked up by identity, because its index
 * may have changed. The table draws its rows from this iterator, and the device control lists the
 * devices present.
 */
#include "Jobs/QAF_DatabaseList.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_JobTexts.hpp"
#include "QAF_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Texts.hpp"

namespace QAF {

DatabaseListIteratorC::DatabaseListIteratorC(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind, bool bWithNone)
    : m_eDevice(eDevice), m_eSubKind(eSubKind), m_bWithNone(bWithNone)
{
    ReadJobs();
}

// The same device is read again with the selection kept; a different one starts at its first
// entry.
void DatabaseListIteratorC::SetDevice(CPI::DeviceT eDevice)
{
    if (std::exchange(m_eDevice, eDevice) == eDevice) {
        Refresh();
        return;
    }
    ReadJobs();
    MoveToBegin();
}

void DatabaseListIteratorC::SetNoneEntry(bool bWithNone)
{
    m_bWithNone = bWithNone;
    // The empty entry shifts the others by one, so a job at index 2 moves to 3. Refresh finds it
    // again where ReadJobs alone would leave the index on its neighbour.
    Refresh();
}

// Empty both for an empty list and for the "none" entry.
ODM::DbDatabaseInfoC DatabaseListIteratorC::GetDatabaseInfo() const
{
    return IsEmpty() ? ODM::DbDatabaseInfoC() : m_aoJobs[GetIndex()];
}

bool DatabaseListIteratorC::SelectJob(const ODM::DbDatabaseInfoC& oInfo)
{
    // An empty info names no device to switch to, so the current one is kept.
    SetDevice(oInfo.IsEmpty() ? m_eDevice : oInfo.eDevice);
    MoveToBegin();
    return MoveToJob(oInfo);
}

StringC DatabaseListIteratorC::GetElementStr() const
{
    if (IsNoneSelected())
        return UTL::V_NONE;
    const ODM::DbDatabaseInfoC oInfo = GetDatabaseInfo();
    if (oInfo.strDamage.IsEmpty())
        return oInfo.strName;
    return UTL::Format(oInfo.bUnreadable ? L_UNREADABLE_JOB : L_DAMAGED_JOB, oInfo.strName);
}

// Deletes through AppSystemInfoC, which releases the job where it is in use or refuses if it is
// the measuring job. On an error the message is shown and the list stays as it was.
bool DatabaseListIteratorC::DeleteCurrent()
{
    if (!HasJob())
        return false;
    try {
        AppSystemInfoC::Instance()->DeleteJob(GetDatabaseInfo());
    } catch (const ODM::DbErrorC& oError) {
        ShowDbError(oError);
        return false;
    }
    return Refresh();
}

bool DatabaseListIteratorC::Refresh()
{
    // Copied before ReadJobs replaces the entries.
    const ODM::DbDatabaseInfoC oSelected = GetDatabaseInfo();
    ReadJobs();
    MoveToJob(oSelected);
    return true;
}

void DatabaseListIteratorC::ReadJobs()
{
    m_aoJobs = ListJobs(m_eDevice, m_eSubKind);
    // A file that cannot be opened may be a survey's: it stays in view, marked, so that it is not forgotten.
    if (m_eSubKind == ODM::DbJobC::JSK_Survey) {
        // Has its own handler, so that a failure here keeps the jobs already listed.
        try {
            if (CPI::Sensor()->IsPresent(m_eDevice))
                std::ranges::copy(ODM::DbConnectionC(m_eDevice).ListUnreadable(), std::back_inserter(m_aoJobs));
        } catch (const ODM::DbErrorC& oError) {
            ShowDbError(oError, MSG_Silent);
        }
    }
    // Added last but placed in front, where it takes index 0 as a default-constructed info.
    if (m_bWithNone)
        m_aoJobs.emplace(m_aoJobs.begin());
}

bool DatabaseListIteratorC::MoveToJob(const ODM::DbDatabaseInfoC& oInfo)
{
    // The condition reads GetIndex because MoveToFirst steps the iterator itself while testing.
    return MoveToFirst([&] { return m_aoJobs[GetIndex()].IsSameJob(oInfo); });
}

DatabaseDynListC::DatabaseDynListC(CPI::DeviceT eDevice, ODM::DbJobC::SubKindT eSubKind, bool bWithNone)
    : ListDynCtrlC(new DatabaseListIteratorC(eDevice, eSubKind, bWithNone))
{
    AddCol(P_NAME_TOK, colName, GUI::AL_LEFT, 3);
    AddCol(P_DESCRIPTION_TOK, colDescription, GUI::AL_LEFT, 4);
    AddCol(P_COL_DATE_TOK, colDate, GUI::AL_LEFT, 2);
}

void DatabaseDynListC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    const ODM::DbDatabaseInfoC oInfo = GetDatabaseInfo();
    oRow.SetItemText(colName, oIterator.GetElementStr());
    if (oInfo.IsEmpty())
        return;
    // Damage takes the place of the description. Line breaks become spaces to keep the text on one
    // line.
    oRow.SetItemText(
        colDescription,
        (oInfo.strDamage.IsEmpty() ? oInfo.strDescription : oInfo.strDamage).Replaced("\n", " ").Trimmed());
    oRow.SetItemValue(colDate, UTL::Q_Date, oInfo.dCreationTime);
}

MemoryDeviceCtrlC::MemoryDeviceCtrlC(const StringC& strLabel)
    : ComboLineCtrlC(IC_ComboBox, strLabel.IsEmpty() ? P_DEVICE_TOK : strLabel)
{
    ListDevices();
}

// The item ids are the devices themselves. An empty control answers with the default device.
CPI::DeviceT MemoryDeviceCtrlC::GetSelectedMemDevice() const
{
    return IsEmpty() ? AppSystemInfoC::GetDefaultDevice() : static_cast<CPI::DeviceT>(GetSelectedId());
}

bool MemoryDeviceCtrlC::SetSelectedMemDevice(CPI::DeviceT eDevice)
{
    // Listed anew first, so that a device inserted since the last listing can be selected.
    ListDevices();
    return SetSelectedId(eDevice);
}

void MemoryDeviceCtrlC::OnShown()
{
    ListDevices();
    ComboLineCtrlC::OnShown();
}

void MemoryDeviceCtrlC::ListDevices()
{
    // Must be read before the items are removed, as an empty control would report the default
    // device. During construction that is just what happens, and the default becomes the first
    // selection.
    const CPI::DeviceT eSelected = GetSelectedMemDevice();
    RemoveAllItems();
    for (const CPI::DeviceT eDevice : CPI::Sensor()->GetDevices())
        AddItem(CPI::SensorC::GetDeviceName(eDevice), eDevice);
    SetSelectedId(eSelected);
}

} // namespace QAF
