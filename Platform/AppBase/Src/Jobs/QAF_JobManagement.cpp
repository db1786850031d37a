/*
 * Runs the list of jobs of one kind on one device, and the dialog that creates or edits a job.
 * Changes of row, device or child dialog lead back to UpdateTitleAndKeys(), which fits the title
 * and keys to the selection. F1 passes the selected job to AcceptJob(), where a derived controller
 * decides what taking a job means; the home menu's controller makes it the measurement job. The
 * editor works on its own copy of the job's info, and after it has stored, the list selects the
 * job from that copy.
 */
#include "Jobs/QAF_JobManagement.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_JobTexts.hpp"
#include "Start/QAF_Platform.hpp"
#include "UTL_Format.hpp"

namespace QAF {

namespace {

using JobC = ODM::DbJobC;

constexpr int ID_NAME = 1;
constexpr int MSG_Delete = 67;
constexpr int LINE_LENGTH = JobC::MAX_NAME_SIZE;

UTL::TextC GetListTitle(JobC::SubKindT eSubKind)
{
    switch (eSubKind) {
    case JobC::JSK_Corvane_Road: return T_ROAD_JOBS;
    case JobC::JSK_Corvane_Rail: return T_RAIL_JOBS;
    case JobC::JSK_Corvane_Tunnel: return T_TUNNEL_JOBS;
    case JobC::JSK_Terrain: return T_DTM_JOBS;
    default: return T_SURVEY_JOBS;
    }
}

/// The home menu's list: the job taken becomes the measurement job.
class MeasJobControllerC : public JobManagementControllerC {
public:
    MeasJobControllerC()
        : JobManagementControllerC(JobC::JSK_Survey, AppSystemInfoC::Instance()->GetJobInfo(AppSystemInfoC::JM_MeasJob))
    {
        SetKey(FK_F5, K_COPY_OUT, [this] { CopyOut(); });
        // Called again because the base constructor's call cannot reach the override below: during
        // base construction a virtual call stays in the base class. Without it F5 would not be
        // fitted to the first selection.
        UpdateTitleAndKeys();
    }

protected:
    void UpdateTitleAndKeys() override
    {
        JobManagementControllerC::UpdateTitleAndKeys();
        const ODM::DbDatabaseInfoC oInfo = GetDatabaseInfo();
        // Copying out makes sense for a job that is damaged but can still be read, so both
        // conditions must hold.
        ShowKey(FK_F5, !oInfo.strDamage.IsEmpty() && !oInfo.bUnreadable);
    }

    bool AcceptJob(const ODM::DbDatabaseInfoC& oInfo) override
    {
        // Damage does not stop a job from being taken: if it opens, the user is warned and the
        // list closes. A refusal returns false, which keeps the list open for another choice.
        if (SetDatabase(oInfo, AppSystemInfoC::JM_MeasJob)) {
            // Opened for work, its pages have been looked at too, which its listing does not do.
            const ODM::DbDatabaseInfoC oOpened = AppSystemInfoC::Instance()->GetJobInfo(AppSystemInfoC::JM_MeasJob);
            if (!oOpened.strDamage.IsEmpty())
                GUI::ShowWarning(UTL::Format(M_JOB_DAMAGED, oOpened.strName, oOpened.strDamage));
            return true;
        }
        const StringC strText = UTL::Format(M_JOB_NOT_OPENED, oInfo.strName);
        GUI::ShowError(oInfo.bUnreadable ? UTL::Format("%s\n%s", strText, oInfo.strDamage) : strText);
        return false;
    }
};

// Built during static initialisation, so it holds just a function; the controller, which asks
// AppSystemInfoC for the current job, is made when that function is called.
HomeEntryC s_oHomeEntry{CMD_JOBS, T_JOBS, RSC::PIC_Jobs,
                        []() -> std::unique_ptr<GUI::ControllerC> { return std::make_unique<MeasJobControllerC>(); }};

} // namespace

// Splits at the first line break, so "AB\nCD" has its break at 2 and gives "AB" and "CD"; further
// breaks stay in the second part. A text without a break is cut at LINE_LENGTH, which leaves the
// second part empty if the text is no longer than that.
std::pair<StringC, StringC> SplitJobDescription(const StringC& strDescription)
{
    const int nBreak = strDescription.Find("\n");
    if (nBreak == StringC::NOT_FOUND)
        return {strDescription.Left(LINE_LENGTH), strDescription.Mid(LINE_LENGTH)};
    return {strDescription.Left(nBreak), strDescription.Mid(nBreak + 1)};
}

// An empty info means a new job, any other an existing one to edit. The fields are bound to the
// copy in m_oInfo, so the caller's info stays unchanged.
JobEditControllerC::JobEditControllerC(const ODM::DbDatabaseInfoC& oInfo) : m_oInfo(oInfo)
{
    GUI::DialogC& oDialog =
        MakeDialog(DLG_Main, oInfo.IsEmpty() ? StringC(T_NEW_JOB) : StringC(T_EDIT_JOB) + " " + oInfo.strName);
    oDialog.AddLine(ID_NAME, IC_String, P_NAME_TOK).MaxChars(JobC::MAX_NAME_SIZE).FileName().Bind(m_oInfo.strName);
    AddDescription(oDialog);
    oDialog.AddLine(IC_String, P_CREATOR_TOK).MaxChars(JobC::MAX_NAME_SIZE).Bind(m_oInfo.strCreator);
    oDialog.AddSpacer();
    // The device can be chosen for a new job only; an existing one is updated where it lies.
    oDialog.Add<MemoryDeviceCtrlC>(GUI::NO_ID).ReadOnly(!oInfo.IsEmpty()).Bind(m_oInfo.eDevice);
    SetKey(FK_F1, K_STORE_TOK);
}

void JobEditControllerC::AddDescription(GUI::DialogC& oDialog)
{
    GUI::ComboLineCtrlC& oLine = oDialog.AddLine(IC_String, P_DESCRIPTION_TOK);
    if (m_oInfo.eSubKind == JobC::JSK_Survey || m_oInfo.eSubKind == JobC::JSK_Terrain) {
        // These kinds have a single line, so a break turns into a space: "Site\nNorth" becomes
        // "Site North". Trimming matters for a text of nothing but a break, which would otherwise
        // show as a space.
        m_oInfo.strDescription = m_oInfo.strDescription.Replaced("\n", " ").Trimmed();
        oLine.MaxChars(JobC::MAX_DESCRIPTION_SIZE).Bind(m_oInfo.strDescription);
        return;
    }
    // Kept in a member because the two fields are bound to its halves beyond this call. That it
    // has a value also tells OnF1Pressed() to join the halves again.
    m_oDescriptionLines = SplitJobDescription(m_oInfo.strDescription);
    oLine.MaxChars(LINE_LENGTH).Bind(m_oDescriptionLines->first);
    oDialog.AddLine(IC_String, P_DESCRIPTION_2).MaxChars(LINE_LENGTH).Bind(m_oDescriptionLines->second);
}

void JobEditControllerC::OnF1Pressed()
{
    if (!Commit())
        return;
    // Trimmed before CheckName(), so that a name of spaces counts as empty and one with spaces
    // around it is compared as it will be stored.
    m_oInfo.strName = m_oInfo.strName.Trimmed();
    // The break is written even if the second line is empty: "Main\n" splits again into "Main" and
    // an empty text, without the cut by length.
    if (m_oDescriptionLines)
        m_oInfo.strDescription = m_oDescriptionLines->first + "\n" + m_oDescriptionLines->second;
    if (CheckName(*GetDialog(DLG_Main)) && StoreJob())
        Close(EC_KEY_CONT);
}

bool JobEditControllerC::CheckName(GUI::DialogC& oDialog) const
{
    // Looks among jobs of the same kind on the same device, so the name may occur elsewhere.
    // Finding the edited job itself is no clash, or it could not be stored without renaming it.
    const ODM::DbDatabaseInfoC oNamesake = FindJob(m_oInfo.eDevice, m_oInfo.eSubKind, m_oInfo.strName);
    if (m_oInfo.strName.IsEmpty())
        GUI::ShowNameEmpty(P_NAME_TOK);
    else if (!oNamesake.IsEmpty() && !oNamesake.IsSameJob(m_oInfo))
        GUI::ShowNameExists(m_oInfo.strName);
    else
        return true;
    oDialog.SetFocus(ID_NAME);
    return false;
}

bool JobEditControllerC::StoreJob()
{
    try {
        // The info that CreateJob() returns replaces the entered one, since the list later fetches
        // it through GetDatabaseInfo() to select the new job. On an error the dialog stays open
        // with the input.
        if (m_oInfo.IsEmpty())
            m_oInfo = CreateJob(m_oInfo.eDevice, m_oInfo);
        else
            ODM::DbDatabaseC(m_oInfo).SetJob(m_oInfo);
        return true;
    } catch (const ODM::DbErrorC& oError) {
        ShowDbError(oError);
        return false;
    }
}

JobManagementControllerC::JobManagementControllerC(JobC::SubKindT eSubKind, const ODM::DbDatabaseInfoC& oSelected,
                                                   bool bWithNone)
    : m_poList(&MakeDialog<GUI::TableDialogC>(DLG_Main).MakeList<DatabaseDynListC>(
          AppSystemInfoC::GetAvailableDevice(oSelected.eDevice), eSubKind, bWithNone)),
      m_oOpenedOn(oSelected)
{
    if (!oSelected.IsEmpty())
        GetJobs().SelectJob(oSelected);
    m_poList->ConfirmWithKey();
    m_poList->OnEvent(CE_RowSelected, [this] { UpdateTitleAndKeys(); });

    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_F2, K_NEW_TOK, [this] { NewJob(); });
    SetKey(FK_F3, K_EDIT_TOK,
           [this] { RunController(CTL_Edit, std::make_unique<JobEditControllerC>(GetDatabaseInfo())); });
    SetKey(FK_F4, K_DELETE_TOK, [this] { DeleteJob(); });
    UpdateTitleAndKeys();
}

/// What can still be read of a damaged job goes into a new one beside it; the damaged file stays as it is.
void JobManagementControllerC::CopyOut()
{
    const ODM::DbDatabaseInfoC oInfo = GetDatabaseInfo();
    ODM::DbJobC oCopy = oInfo;
    // The name is shortened to leave room for the suffix: if that had 5 characters, at most
    // MAX_NAME_SIZE - 5 of the old name would remain, and the whole still fits the limit.
    oCopy.strName = oInfo.strName.Left(JobC::MAX_NAME_SIZE - StringC(V_COPY_SUFFIX).GetLength()) + V_COPY_SUFFIX;
    try {
        const auto [oNew, nRows] = ODM::DbConnectionC(oInfo.eDevice).CopyReadable(ODM::DbDatabaseC(oInfo), oCopy);
        // The list was read before the copy existed, so it is refreshed before the new job can be
        // selected.
        GetJobs().Refresh();
        GetJobs().SelectJob(oNew);
        GUI::ShowInformation(UTL::Format(M_COPIED_OUT, nRows, oInfo.strName, oNew.strName));
    } catch (const ODM::DbErrorC& oError) {
        ShowDbError(oError);
    }
    UpdateTitleAndKeys();
}

bool JobManagementControllerC::SetDatabase(const ODM::DbDatabaseInfoC& oInfo, AppSystemInfoC::JobModeT eMode)
{
    return AppSystemInfoC::Instance()->SetDatabase(oInfo, eMode);
}

void JobManagementControllerC::ShowDevice(CPI::DeviceT eDevice)
{
    GetJobs().SetDevice(eDevice);
    // Paging back to the device of the job the list was opened on selects that job again.
    if (!m_oOpenedOn.IsEmpty() && m_oOpenedOn.eDevice == eDevice)
        GetJobs().SelectJob(m_oOpenedOn);
    UpdateTitleAndKeys();
}

void JobManagementControllerC::OnF1Pressed()
{
    // If AcceptJob() returns false, the list stays open; it has told the user why where the
    // derived class does so.
    if (GetJobs().IsEmpty())
        GUI::ShowInformation(M_NO_JOB_ON_DEVICE);
    else if (AcceptJob(GetDatabaseInfo()))
        Close(EC_KEY_CONT);
}

void JobManagementControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Quitting a child dialog quits this list as well. After a stored edit the job is selected
    // from the editor's info, as its name may have changed.
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
    else if (nId == CTL_Edit && nExitCode == EC_KEY_CONT)
        GetJobs().SelectJob(GetController<JobEditControllerC>(CTL_Edit)->GetDatabaseInfo());
    UpdateTitleAndKeys();
}

void JobManagementControllerC::UpdateTitleAndKeys()
{
    const CPI::DeviceT eDevice = GetJobs().GetDevice();
    const CPI::DeviceT eNext = AppSystemInfoC::GetNextDevice(eDevice);
    SetTitle(UTL::Format(GetListTitle(GetJobs().GetSubKind()), CPI::SensorC::GetDeviceName(eDevice)));
    const ODM::DbDatabaseInfoC oInfo = GetJobs().GetDatabaseInfo();
    // An unreadable job cannot be edited, but F4 stays enabled for it so that it can be deleted.
    EnableKey(FK_F3, GetJobs().HasJob() && !oInfo.bUnreadable);
    EnableKey(FK_F4, GetJobs().HasJob());
    // Set anew on each update, because both the label and the captured device depend on the device
    // shown. If the next device is the same one, there is nothing to switch to and the key is
    // hidden.
    SetKey(FK_F6, CPI::SensorC::GetDeviceName(eNext), [this, eNext] { ShowDevice(eNext); });
    ShowKey(FK_F6, eNext != eDevice);
}

void JobManagementControllerC::NewJob()
{
    // The proposal has to count as empty, or the editor would update a job instead of creating
    // one.
    ODM::DbDatabaseInfoC oProposal{m_oNewJob, GetJobs().GetDevice(), {}};
    oProposal.eSubKind = GetJobs().GetSubKind();
    RunController(CTL_Edit, std::make_unique<JobEditControllerC>(oProposal));
}

bool JobManagementControllerC::AskToDelete(const ODM::DbDatabaseInfoC& oInfo)
{
    const StringC strFolder = oInfo.GetFolder();
    // The question mentions files only if the job has a folder and something lies in it.
    const bool bWithFiles = !strFolder.IsEmpty() && !CPI::FileIteratorC(strFolder).IsEmpty();
    return GUI::Ask(bWithFiles ? UTL::Format(M_ASK_DELETE_JOB_AND_FILES, oInfo.strName, DescribeFilePlace(strFolder))
                               : UTL::Format(M_ASK_DELETE_JOB, oInfo.strName),
                    MSG_Delete);
}

void JobManagementControllerC::DeleteJob()
{
    const ODM::DbDatabaseInfoC oInfo = GetDatabaseInfo();
    // The measurement job in use is refused before the user is asked anything.
    if (oInfo.IsSameJob(AppSystemInfoC::Instance()->GetJobInfo(AppSystemInfoC::JM_MeasJob)))
        GUI::ShowError(M_MEAS_JOB_IN_USE);
    else if (AskToDelete(oInfo))
        GetJobs().DeleteCurrent();
    UpdateTitleAndKeys();
}

} // namespace QAF
