/*
 * Lets the user choose the measurement, road, data and DTM jobs and accepts the choice only if the
 * jobs can be used together. The check boxes are bound to JobSelectionModelC, which the controller
 * owns and fills before it makes the dialog. On F1 the dialog activates the jobs and checks the
 * road job, and only then does the controller copy the switches to JobSelectionInfoC and save
 * them. The saved name and device come from the job configuration, which the road job line updates
 * during the check.
 */
#include "Shell/KVX_JobSelection.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "KVX_Active.hpp"
#include "KVX_ShellTexts.hpp"
#include "Shell/KVX_JobComboLine.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_StartRequest.hpp"

namespace KVX {
namespace {

using SystemC = QAF::AppSystemInfoC;

constexpr int SET_JOB_SELECTION = 23;
constexpr std::uint32_t VERSION = 2;
constexpr int MSG_JOB_SELECTION = 6752;

enum CtrlIdT { ID_MeasJob = 1, ID_UseDataJob, ID_DataJob, ID_UseDtmJob, ID_DtmJob, ID_UseRoadJob, ID_RoadJob };

// Returns false so that a check can show its message and fail in one return statement.
bool Refuse(const StringC& strMessage)
{
    GUI::ShowError(strMessage, MSG_JOB_SELECTION);
    return false;
}

bool RefuseJob(const StringC& strJob)
{
    return Refuse(UTL::Format(M_KVX_JOB_NOT_VALID_TOK, strJob));
}

} // namespace

JobSelectionDialogC::JobSelectionDialogC(JobSelectionModelC& oModel)
    : DialogC(GetPanelInfoTitle(DLG_JobSelection)), m_oModel(oModel)
{
    SetHelpId(DLG_JobSelection);
    // Returns the line by reference so that calls such as Indent and ReadOnly can be chained to
    // it.
    const auto fnAddJobLine = [this](QAF::StockLineT eLine, int nId, const UTL::TextC& oLabel) -> auto&
    {
        GUI::ComboLineCtrlC& oLine = QAF::AddStockLine(*this, eLine, nullptr, nId);
        oLine.SetLabel(oLabel);
        return oLine;
    };
    const SystemC& oSystem = *SystemC::Instance();
    const bool bRoad = IsRoadConfigActive();

    // The line is read-only only if the caller asked for the lock to be respected and the system
    // reports the job as locked.
    fnAddJobLine(QAF::SMC_TYP_MeasJob, ID_MeasJob, P_KVX_MEASUREMENT_JOB_TOK)
        .ReadOnly(oModel.m_bCheckIsMeasJobLocked && oSystem.IsJobLocked(SystemC::JM_MeasJob));
    AddSeparator();

    if (bRoad)
        AddCheckBox(ID_UseRoadJob, P_KVX_USE_ROAD_JOB_TOK).Bind(oModel.m_bUseAlignJob);
    // The road has a check box above this line, hence the indent. Elsewhere the line stands alone.
    if (const JobConfigI* poJobConfig = ActiveConfig().GetJobConfig())
        VERIFY(AddCtrl(poJobConfig->CreateJobComboLine(), ID_RoadJob, bRoad ? GUI::INDENT : 0));

    AddCheckBox(ID_UseDataJob, bRoad ? P_KVX_USE_DATA_JOB_LINES_TOK : P_KVX_USE_DATA_JOB_TOK)
        .Bind(oModel.m_bUseDataJob);
    fnAddJobLine(QAF::SMC_TYP_DataJob, ID_DataJob, P_KVX_DATA_JOB_TOK)
        .Indent()
        .ReadOnly(oModel.m_bCheckIsDataJobLocked && oSystem.IsJobLocked(SystemC::JM_DataJob));

    if (bRoad || ActiveConfig().GetConfigId() == ODM::DbApplicationC::AT_Rail) {
        AddCheckBox(ID_UseDtmJob, P_KVX_USE_DTM_JOB_TOK).Bind(oModel.m_bUseDTMJob);
        // The check box already says whether a DTM job is used, so the list needs no entry for
        // none.
        QAF::GetJobComboBox(&fnAddJobLine(QAF::SMC_TYP_DtmJob, ID_DtmJob, P_KVX_DTM_JOB_TOK).Indent())
            ->GetJobs()
            .SetNoneEntry(false);
    }
}

// Switches off a job line while its box is not ticked. Pairs that the constructor did not create
// for this configuration are skipped.
void JobSelectionDialogC::UpdateFromModel()
{
    for (const auto& [nBox, nLine] :
         {std::pair(ID_UseRoadJob, ID_RoadJob), {ID_UseDataJob, ID_DataJob}, {ID_UseDtmJob, ID_DtmJob}})
        if (GetCheckBox(nBox) && GetLine(nLine))
            GetLine(nLine)->SetSwitchedOff(!GetCheckBox(nBox)->IsChecked());
}

bool JobSelectionDialogC::CheckSelection()
{
    // Brings the model up to date first, because both checks read the switches from it and not
    // from the boxes.
    Store();
    return ActivateJobs() && CheckRoadJob();
}

// Activates the jobs in turn and stops at the first failure, so the user sees one message at a
// time. Jobs activated before the failure stay active.
bool JobSelectionDialogC::ActivateJobs()
{
    const auto fnActivate = [this](int nId, SystemC::JobModeT eMode, const UTL::TextC& oWhich) {
        if (QAF::GetJobComboBox(GetLine(nId))->Activate())
            return true;
        // Separates a job that the system cannot use in its present state from one that is not
        // valid, as the two get different messages.
        const bool bUnreadable = SystemC::Instance()->GetJobState(eMode) != SystemC::JS_Ok;
        return bUnreadable ? Refuse(M_KVX_ERROR_6756_TOK) : RefuseJob(oWhich);
    };
    const QAF::JobComboBoxC* poDtmJob = QAF::GetJobComboBox(GetLine(ID_DtmJob));
    // The line is missing in configurations without a DTM job, so the pointer is tested before
    // HasJob.
    const bool bHasDtmJob = m_oModel.m_bUseDTMJob && poDtmJob && poDtmJob->HasJob();

    return fnActivate(ID_MeasJob, SystemC::JM_MeasJob, O_PATH_NOTVAILD_MEASUREMENTJOB_TOK) &&
           (!m_oModel.m_bUseDataJob || fnActivate(ID_DataJob, SystemC::JM_DataJob, O_PATH_NOTVALID_DATAJOB_TOK)) &&
           (!bHasDtmJob || fnActivate(ID_DtmJob, SystemC::JM_DtmJob, O_PATH_NOTVALID_DTMJOB_TOK));
}

// Decides whether the work can go on with the road job or without it. When staking on the road
// with the road job off and the data job on, DescribeMissingRoadJob gives an empty text and the
// result is true. With both off, its message is shown and the result is false.
bool JobSelectionDialogC::CheckRoadJob()
{
    const JobConfigI* poJobConfig = ActiveConfig().GetJobConfig();
    const auto* poLine = GetCtrl<JobComboLineC>(ID_RoadJob);
    if (!VERIFY(poJobConfig && poLine))
        return false;

    const bool bUsed = m_oModel.m_bUseAlignJob;
    // Must run before the name is read, since it writes the chosen job into the configuration. A
    // job that is not used is left alone.
    const bool bOpened = bUsed && poLine->GetBox().ApplySelection();
    const bool bNamed = !poJobConfig->GetJobInfo().strName.IsEmpty();
    if (!bUsed || !bNamed || poJobConfig->GetDataFlag())
        if (const StringC strMessage = DescribeMissingRoadJob(); !strMessage.IsEmpty())
            return Refuse(strMessage);
    if (!bUsed)
        return true;
    if (!bNamed)
        return RefuseJob(O_PATH_NOTVALID_ROADJOB_TOK);

    // Only a changed selection resets the shifts; confirming the same job again keeps them.
    if (poJobConfig->IsModified())
        ActiveWizard().Reset(ObjectWizardModelC::RESET_Shifts);
    return bOpened || RefuseJob(poLine->GetString());
}

// Returns an empty text if the other jobs suffice without a road job, otherwise the message to
// show. Checking on the road needs a data or a DTM job, and staking on the road needs a data job.
// Checking elsewhere, except in a tunnel, needs a DTM job. The remaining cases have no substitute
// and always give a message.
StringC JobSelectionDialogC::DescribeMissingRoadJob()
{
    const bool bData = m_oModel.m_bUseDataJob;
    const bool bDtm = m_oModel.m_bUseDTMJob;
    if (IsRoadConfigActive() && IsChecking())
        return bData || bDtm ? StringC() : M_KVX_JOB_SELECTION_CHECK_INVALID_TOK;
    if (IsRoadConfigActive())
        return bData ? StringC() : M_KVX_JOB_SELECTION_STAKE_INVALID_TOK;
    if (IsChecking() && ActiveConfig().GetConfigId() != ODM::DbApplicationC::AT_Tunnel)
        return bDtm ? StringC() : M_KVX_SELECTION_INVALID_TOK;
    // Without a job chosen, the line's own name says which is missing.
    const GUI::ComboLineCtrlC& oLine = *GetLine(ID_RoadJob);
    return UTL::Format(M_KVX_JOB_NOT_VALID_TOK, oLine.GetString().IsEmpty() ? oLine.GetLabel() : oLine.GetString());
}

JobSelectionControllerC::JobSelectionControllerC(bool bCheckIsMeasJobLocked, bool bCheckIsDataJobLocked)
    : m_oModel{.m_bCheckIsMeasJobLocked = bCheckIsMeasJobLocked, .m_bCheckIsDataJobLocked = bCheckIsDataJobLocked}
{
    // Goes first, so that the current road job and the values of a start request can replace what
    // was saved.
    LoadCfgSetData();
    if (IsRoadConfigActive()) {
        // The road works on the platform's current road job, which an import may have changed since.
        JobConfigI& oJobConfig = *ActiveConfig().GetJobConfig();
        oJobConfig.SetJobName(SystemC::Instance()->GetJobInfo(SystemC::JM_RoadJob).strName);
        oJobConfig.SetDevice(SystemC::Instance()->GetJobDevice(SystemC::JM_RoadJob));
    }
    // With a start request the switches come from the shared job selection instead of the archive.
    if (QAF::StartRequestC::Current().cCode != 0) {
        const JobSelectionInfoC& oInfo = *JobSelectionInfoC::Instance();
        m_oModel.m_bUseAlignJob = oInfo.GetUseAlignJob();
        m_oModel.m_bUseDataJob = oInfo.GetUseDataJob();
        m_oModel.m_bUseDTMJob = oInfo.GetUseDTMJob();
    }
    // The dialog keeps a reference to the model and binds its boxes to it, so the switches must be
    // final by now.
    MakeDialog<JobSelectionDialogC>(DLG_JobSelection, m_oModel);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void JobSelectionControllerC::OnF1Pressed()
{
    // The failed check has already shown its message, and the dialog stays open for another
    // choice.
    if (!GetDialog<JobSelectionDialogC>(DLG_JobSelection)->CheckSelection())
        return;
    VERIFY(StoreCfgSetData());
    VERIFY(Close(EC_KEY_CONT));
}

bool JobSelectionControllerC::LoadCfgSetData()
{
    JobConfigI* poJobConfig = ActiveConfig().GetJobConfig();
    CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), SET_JOB_SELECTION);
    if (!VERIFY(poJobConfig) || !oArchive.Load() || oArchive.GetVersionNumber() != VERSION)
        return false;

    // The fields carry no names, so they must be read in the order in which StoreJobSelection
    // writes them: name, device, data, DTM, road. A change to either side needs a new VERSION, and
    // entries of another version are ignored.
    poJobConfig->SetJobName(oArchive.ReadString());
    poJobConfig->SetDevice(static_cast<CPI::DeviceT>(oArchive.ReadShort(CPI::MD_Local)));
    oArchive.Read(m_oModel.m_bUseDataJob);
    oArchive.Read(m_oModel.m_bUseDTMJob);
    return oArchive.Read(m_oModel.m_bUseAlignJob);
}

bool JobSelectionControllerC::StoreCfgSetData() const
{
    JobSelectionInfoC& oInfo = *JobSelectionInfoC::Instance();
    // StoreJobSelection takes the switches from the shared info and not from this model, so they
    // must be copied there first.
    oInfo.SetUseDataJob(m_oModel.m_bUseDataJob);
    oInfo.SetUseDTMJob(m_oModel.m_bUseDTMJob);
    oInfo.SetUseAlignJob(m_oModel.m_bUseAlignJob);
    return StoreJobSelection();
}

// Saves the selection as it stands in the job configuration and the shared info, so it needs no
// open dialog.
bool StoreJobSelection()
{
    const JobConfigI* poJobConfig = ActiveConfig().GetJobConfig();
    if (!VERIFY(poJobConfig))
        return false;

    const JobSelectionInfoC& oInfo = *JobSelectionInfoC::Instance();
    CPI::ConfigSetArchiveC oArchive(ActiveConfig().GetConfigId(), SET_JOB_SELECTION, VERSION);
    oArchive.WriteString(poJobConfig->GetJobInfo().strName);
    oArchive.Write(poJobConfig->GetDevice());
    oArchive.WriteBool(oInfo.GetUseDataJob());
    oArchive.WriteBool(oInfo.GetUseDTMJob());
    oArchive.WriteBool(oInfo.GetUseAlignJob());
    return oArchive.Store();
}

} // namespace KVX
