/*
 * Asks for the format, the files, the job type and the job of an import. A change of format
 * rearranges the file lines and the job types, then runs the handler of the job type, which shows
 * either the road or the rail job line. These two choices go into the model at once, while
 * UpdateModel copies paths, job and devices. The checks look at the files first and open the job
 * only when these are good.
 */
#include "KVI_MainDialog.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVI_Formats.hpp"
#include "KVI_Texts.hpp"
#include "UTL_Format.hpp"

namespace KVI {
namespace {

using SystemC = QAF::AppSystemInfoC;

constexpr int OPTIONAL_FILE = QAF::FileChooserLineC::FC_AllDevices | QAF::FileChooserLineC::FC_NoneRow;

void Arrange(QAF::FileChooserLineC& oLine, const FileKindC& oKind)
{
    // A kind of file without a title does not belong to the format, and its line is hidden.
    oLine.SetVisible(!oKind.oTitle.IsNone());
    oLine.SetFilter(oKind.oTitle, oKind.szFilter);
}

} // namespace

void MainDialogC::CreateCtrls()
{
    const ImporterConfigModelC& oConfig = m_oModel.oConfig;
    m_pclImporterType = &AddChoice(P_FORMAT).OnChange([this] { OnImporterTypeChanged(); });
    for (const FormatC& oFormat : GetFormats())
        m_pclImporterType->AddItem(oFormat.oName, oFormat.eType);
    m_pclFile = &Add<QAF::FileChooserLineC>(GUI::NO_ID, P_DESIGN_FILE, oConfig.eFileDevice);
    m_pclFileVt = &Add<QAF::FileChooserLineC>(GUI::NO_ID, P_PROFILE_FILE, oConfig.eFileVtDevice, OPTIONAL_FILE);
    m_pclFileSection =
        &Add<QAF::FileChooserLineC>(GUI::NO_ID, P_SECTION_FILE, oConfig.eFileSectionDevice, OPTIONAL_FILE);
    AddSpacer();
    // Only road is fixed here. OnImporterTypeChanged adds rail for the formats that offer it.
    m_pclJobType = &AddChoice(P_JOB_TYPE, {{V_ROAD, CNV::J_Road}}).OnChange([this] { OnJobTypeChanged(); });
    m_pclJobRoad = &AddJobLine(SystemC::JM_RoadJob, P_TO_ROAD_JOB);
    m_pclJobRail = &AddJobLine(SystemC::JM_RailJob, P_TO_RAIL_JOB);

    // It has no label: only those who are asked for the intermediate file need to know it.
    SetKey(FK_ShiftF5, {}, [this] { OnServiceKey(); });

    // This must stay last, because the handler uses the controls made above. Calling it directly
    // arranges the page whether or not the selection reports a change.
    m_pclImporterType->SetSelectedId(oConfig.eImporterType);
    OnImporterTypeChanged();
}

QAF::JobComboLineC& MainDialogC::AddJobLine(SystemC::JobModeT eMode, const StringC& strLabel)
{
    auto& oLine = Add<QAF::JobComboLineC>(GUI::NO_ID, eMode);
    oLine.SetLabel(strLabel);
    // The change handler below keeps a reference to this box, so the box must live as long as the
    // line can report a change.
    QAF::JobComboBoxC& oBox = oLine.GetBox();
    // Quit in the list of jobs leaves the list, and the line shows the job it showed before.
    oBox.SetQuitLeavesList(true);
    oBox.GetJobs().SetDevice(SystemC::GetAvailableDevice(m_oModel.oConfig.eRoadJobDevice));
    oBox.SetNewJobDefaults(m_oModel.GetNewJobDefaults());
    // The job becomes the current one, so that the application that is started next opens on it.
    oLine.OnChange([&oBox] { oBox.Activate(); });
    return oLine;
}

void MainDialogC::OnImporterTypeChanged()
{
    const FormatC& oFormat = GetFormat(static_cast<ImporterTypeE>(m_pclImporterType->GetSelectedId()));
    m_oModel.oConfig.eImporterType = oFormat.eType;
    ShowKey(FK_F2, !oFormat.oSettingsTitle.IsNone());
    m_pclFile->SetLabel(oFormat.oFileLabel);
    Arrange(*m_pclFile, oFormat.oDesign);
    Arrange(*m_pclFileVt, oFormat.oProfile);
    Arrange(*m_pclFileSection, oFormat.oSections);

    // Rail is taken out first and added again if offered, so going from one rail format to another
    // does not list it twice.
    m_pclJobType->RemoveItem(CNV::J_Rail);
    if (oFormat.bOffersRail)
        m_pclJobType->AddItem(V_RAIL, CNV::J_Rail);
    // A format without rail falls back to road, and OnJobTypeChanged writes that into the
    // settings.
    m_pclJobType->SetSelectedId(oFormat.bOffersRail && m_oModel.IsRailJob() ? CNV::J_Rail : CNV::J_Road);
    OnJobTypeChanged();
}

void MainDialogC::OnJobTypeChanged()
{
    // The new type must be in the model before IsRailJob is asked which line to show.
    m_oModel.oConfig.eJobType = static_cast<CNV::JobTypeE>(m_pclJobType->GetSelectedId());
    m_pclJobRoad->SetVisible(!m_oModel.IsRailJob());
    m_pclJobRail->SetVisible(m_oModel.IsRailJob());
}

void MainDialogC::OnServiceKey()
{
    constexpr int PRESSES = 3;
    // The count runs on, so the third, sixth and ninth press act: 1 and 2 leave a remainder when
    // divided by 3, while 3 leaves none.
    if (++m_nServiceKeyPresses % PRESSES != 0)
        return;
    m_oModel.bDeleteTempFile = false;
    GUI::ShowStatus(I_KEEP_TEMP_FILE);
}

void MainDialogC::PrepareNextImport()
{
    // The hidden line gets the new defaults too, since the job type can still be changed before
    // the next import.
    for (QAF::JobComboLineC* poLine : {m_pclJobRoad, m_pclJobRail})
        poLine->GetBox().SetNewJobDefaults(m_oModel.GetNewJobDefaults());
    SetFocus(m_pclFile);
}

GUI::CheckResultC MainDialogC::CheckCtrls()
{
    if (const GUI::CheckResultC oFiles = CheckFiles(); !oFiles.IsGood())
        return oFiles;
    return CheckJob() ? GUI::CheckResultC() : GUI::CheckResultC{CHECK_Refused, &GetJobLine()};
}

GUI::CheckResultC MainDialogC::CheckFiles() const
{
    // Only the design file is required. The loop below skips a line with an empty path.
    if (m_pclFile->IsEmpty()) {
        GUI::ShowError(M_NO_FILE, MSG_NoFile);
        return {CHECK_Missing, m_pclFile};
    }
    for (QAF::FileChooserLineC* poLine : {m_pclFile, m_pclFileVt, m_pclFileSection}) {
        if (const StringC strPath = poLine->GetFullPath(); !strPath.IsEmpty() && !CPI::FileExists(strPath)) {
            GUI::ShowError(UTL::Format(M_FILE_GONE, poLine->GetString()), MSG_NoFile);
            // The message has taken the file name before Update, which may change what the line
            // shows.
            poLine->Update();
            return {CHECK_Refused, poLine};
        }
    }
    return {};
}

/// Only a job that is known to be empty will do.
bool MainDialogC::CheckJob() const
{
    const ODM::DbDatabaseInfoC oInfo = GetJobLine().GetBox().GetDatabaseInfo();
    if (oInfo.IsEmpty()) {
        GUI::ShowWarning(M_NO_JOB, MSG_NoJob);
        return false;
    }
    bool bEmpty = false;
    // If the job cannot be read, the check fails without a second warning here, as ReadFromJob has
    // its own message for that.
    if (!QAF::ReadFromJob([&] { bEmpty = ODM::DbDatabaseC(oInfo).IsEmpty(); }, MSG_JobUnreadable))
        return false;
    if (!bEmpty)
        GUI::ShowWarning(M_JOB_NOT_EMPTY, MSG_JobNotEmpty);
    return bEmpty;
}

void MainDialogC::UpdateModel()
{
    // Nothing is checked here, so the input must have passed CheckCtrls before.
    m_oModel.strFile = m_pclFile->GetFullPath();
    m_oModel.strFileVt = m_pclFileVt->GetFullPath();
    m_oModel.strFileSection = m_pclFileSection->GetFullPath();
    m_oModel.oRoadJob = GetJobLine().GetBox().GetDatabaseInfo();

    ImporterConfigModelC& oConfig = m_oModel.oConfig;
    oConfig.eFileDevice = m_pclFile->GetDevice();
    oConfig.eFileVtDevice = m_pclFileVt->GetDevice();
    oConfig.eFileSectionDevice = m_pclFileSection->GetDevice();
    // Taken from the job in the model, so oRoadJob must be set before this.
    oConfig.eRoadJobDevice = m_oModel.oRoadJob.eDevice;
}

} // namespace KVI
