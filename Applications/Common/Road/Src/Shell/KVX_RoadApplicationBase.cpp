/*
 * Runs the road application as a chain of controllers: job selection, method menu, definition and
 * measuring. OnActivate begins with job selection or, if the start request carries a code, jumps
 * further along the chain or into the data view. Closed controllers arrive in OnControllerClosed,
 * where the exit code decides between quitting, going forward, going back and showing the same
 * screen again. The steps hand over their results through shared objects such as the job
 * selection, the wizard, the active method and the start request, so the order in which these are
 * set and reset matters.
 */
#include "Shell/KVX_RoadApplicationBase.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_JobConfig.hpp"
#include "Config/KVX_ModelManager.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ShellTexts.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_DefineWork.hpp"
#include "Shell/KVX_JobSelection.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {
namespace {

constexpr int MSG_NO_LAYERS = 6753;
constexpr int MSG_NO_DTM = 6755;

// START_ViewEditData also ends in the default branch, as it belongs to no method; EnterDirectly
// therefore tests for that code separately.
int GetMethodOf(char cStartCode)
{
    switch (cStartCode) {
    case START_StakeLocalLine: return SO_StakeIndivStringline;
    case START_StakeLocalSlope: return SO_StakeIndivManualSlope;
    case START_CheckLocalLine: return SO_CheckIndivStringline;
    case START_CheckLocalSlope: return SO_CheckIndivManualSlope;
    case START_StakeStringline: return SO_StakeStringline;
    case START_StakeManualSlope: return SO_StakeManualSlope;
    case START_CheckStringline: return SO_CheckStringline;
    case START_CheckManualSlope: return SO_CheckManualSlope;
    default: return SO_None;
    }
}

// Acts on the method that is active at the time of the call, so a new method has to be set first.
// Without an active method only the job part of the wizard is reset.
void ForgetPreviousWork()
{
    ActiveWizard().Reset(ObjectWizardModelC::RESET_JobPart);
    if (SetoutMethodI* poMethod = ActiveMethod()) {
        poMethod->Reset();
        poMethod->GetSetoutModel()->ClearSetoutData();
    }
}

/// False if the active method has nothing to work on.
bool LoadDesign()
{
    // Lives until the return expression has been evaluated, and so spans the whole load.
    const GUI::BusyGuardC oBusy;
    // Checking a DTM requires DTMs from the database. Other methods need a layer, but a failed
    // layer load counts as an error only if there is an alignment job database; without one the
    // result is true.
    return ActiveMethodId() == SO_CheckDTM
               ? ActiveWizard().GetDTMFromDb()
               : ActiveWizard().GetLayerFromDb() || !JobSelectionInfoC::Instance()->GetAlignJobDatabase();
}

void ShowDesignMissing()
{
    const bool bTerrain = ActiveMethodId() == SO_CheckDTM;
    GUI::ShowError(
        UTL::Format(M_KVX_JOB_NOT_VALID_TOK, bTerrain ? O_PATH_NOTVALID_DTMJOB_TOK : O_PATH_NOTVALID_ROADJOB_TOK),
        bTerrain ? MSG_NO_DTM : MSG_NO_LAYERS);
}

// Reads the first entry without a test, so the caller must have made sure that the request has
// one, as EnterDirectly does.
bool OpenRequestedJobs(const QAF::StartRequestC& oRequest)
{
    const bool bInDataJob = oRequest.aoEntries.front().IsInDataJob();
    JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    oJobs.SetUseDataJob(bInDataJob);
    // A line from the road job always needs the alignment job, a line from the data job only if
    // the request brings one. With a data job entry and bHasAlignmentJob false, no job is opened
    // below and the selection is just stored.
    oJobs.SetUseAlignJob(!bInDataJob || oRequest.bHasAlignmentJob);
    oJobs.SetUseDTMJob(oRequest.bHasDtmJob);
    if (oJobs.GetUseAlignJob() && !VERIFY(ActiveConfig().GetJobConfig()->Open()))
        return false;
    StoreJobSelection();
    return true;
}

// Names are compared without regard to case. If none matches, no selection is made here.
void SelectRequestedDtm(const QAF::StartRequestC& oRequest)
{
    ObjectWizardModelC& oWizard = ActiveWizard();
    oWizard.GetDTMFromDb();
    for (std::size_t i = 0; i < oWizard.GetDTMCount(); ++i)
        if (oWizard.GetDTMName(i).EqualsNoCase(oRequest.strDtmName))
            oWizard.SetSelectedDTM(i);
}

bool SelectRequestedLine(const QAF::StartRequestC& oRequest)
{
    const QAF::StartRequestC::EntryC& oEntry = oRequest.aoEntries.front();
    const ElementIdentityC oLineId(oEntry.nRecordId, oEntry.IsInDataJob() ? SD_DataJob : SD_RoadJob);
    // Only a road job line names its layer by index. The selection has to precede the
    // ActiveLayer() call below.
    if (!oEntry.IsInDataJob())
        ActiveWizard().SetSelectedLayer(oRequest.nLayerIndex);
    const RoadLayerPtrC poRoadLayer = ActiveLayer();
    if (!poRoadLayer)
        return false;

    // A data job line is not yet in the road layer. It is loaded as an additional stringline,
    // after earlier additions are removed, so that it can be selected by its id further down.
    if (oEntry.IsInDataJob()) {
        poRoadLayer->RemoveAllStringlinesAdditional();
        VERIFY(poRoadLayer->LoadStringlineFromDataJob(oLineId.GetUniqueId()));
    }
    // For the individual methods the requested line itself serves as the centreline.
    if (IsIndividualMethod(ActiveMethodId()))
        poRoadLayer->UseAsCentreline(oLineId);
    return ActiveWizard().SetSelectedLine(oLineId, LINE_Mid);
}

} // namespace

RoadApplicationBaseC::RoadApplicationBaseC(bool bCheck, RoadModelC* poRoadModel)
{
    ConfigContainerC::Instance()->SetCheckSetoutActive(bCheck);
    SetModel(poRoadModel);
    // Remembers whether registration succeeded, so that the destructor removes MODEL_Road only if
    // this object added it.
    m_bOwnsRoadModel = VERIFY(ModelManagerC::Instance()->AddModel(poRoadModel, MODEL_Road));
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

// The job selection and the start request outlive single controllers, so they are dropped here and
// do not reach the next application run.
RoadApplicationBaseC::~RoadApplicationBaseC()
{
    if (m_bOwnsRoadModel)
        ModelManagerC::Instance()->RemoveModel(MODEL_Road);
    JobSelectionInfoC::DestroyInstance();
    QAF::StartRequestC::Clear();
}

void RoadApplicationBaseC::OnActivate()
{
    const QAF::StartRequestC& oRequest = QAF::StartRequestC::Current();
    const bool bConfigured = ConfigContainerC::Instance()->GetActiveConfig() != nullptr;
    // Code 0 means an ordinary start with job selection. The configuration is tested first because
    // EnterDirectly uses ActiveConfig() throughout. If the first screen cannot be shown, the
    // application closes.
    if (!bConfigured || !(oRequest.cCode == 0 ? ShowJobSelection(true) : EnterDirectly(oRequest)))
        VERIFY(Close(EC_KEY_QUIT));
}

void RoadApplicationBaseC::OnControllerClosed(int nId, int nExitCode)
{
    // A data view that was requested directly has no screen before or after it, so closing it ends
    // the application with any exit code.
    if (nExitCode == EC_KEY_QUIT || QAF::StartRequestC::Current().cCode == START_ViewEditData)
        VERIFY(Close(nExitCode));
    else if (nExitCode == EC_KEY_CONT ? OnControllerOk(nId) : nExitCode == EC_KEY_ESC && OnControllerBack(nId))
        RemoveController(nId);
    else
        VERIFY(SetActiveController(nId, true));
}

bool RoadApplicationBaseC::OnControllerOk(int nId)
{
    if (nId != CTL_ID_JOB_SELECTION && nId != CTL_ID_DEFINE_WORK)
        return false;

    // With the menu hidden, the configuration is expected to offer exactly one method, which is
    // activated without asking. With the menu shown, job selection leads to the menu first, and
    // only closing the menu gets to the loading below.
    if (!ActiveConfig().IsMethodMenuShown()) {
        const MenuConfigC* poMenuConfig = &GetMethodMenu();
        VERIFY(poMenuConfig->GetItemCount() == 1);
        if (poMenuConfig->GetItemCount() > 0)
            ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(
                poMenuConfig->GetItems()[0].m_lControllerId);
    } else if (nId == CTL_ID_JOB_SELECTION) {
        return ShowMethodMenu();
    }

    ForgetPreviousWork();
    if (!ActiveMethod())
        return false;
    if (LoadDesign())
        return ShowDefinition();
    // The screen that chose stays behind the message, and stays when it is answered.
    VERIFY(SetActiveController(nId, true));
    ShowDesignMissing();
    return false;
}

bool RoadApplicationBaseC::OnControllerBack(int nId)
{
    switch (nId) {
    case CTL_ID_ROAD_TABBED: return ShowDefinition();
    case CTL_ID_JOB_SELECTION: return Close(EC_KEY_ESC);
    case CTL_ID_DEFINE:
    case CTL_ID_DEFINE_WORK: {
        // Going back from the definition leads to the menu if there is one; going back from the
        // menu always leads to job selection.
        const bool bToMenu = nId == CTL_ID_DEFINE && ActiveConfig().IsMethodMenuShown();
        const bool bShown = bToMenu ? ShowMethodMenu() : ShowJobSelection(false);
        // Once the user has stepped back, the run goes on as an ordinary one and the request must
        // no longer steer it.
        QAF::StartRequestC::Clear();
        return bShown;
    }
    default: return false;
    }
}

// The flag is true for the first display after activation and false when the user returns to this
// screen.
bool RoadApplicationBaseC::ShowJobSelection(bool bCheckLocks)
{
    return RunController(CTL_ID_JOB_SELECTION, std::make_unique<JobSelectionControllerC>(bCheckLocks, bCheckLocks));
}

bool RoadApplicationBaseC::ShowMethodMenu()
{
    return RunController(CTL_ID_DEFINE_WORK, std::make_unique<DefineWorkControllerC>());
}

bool RoadApplicationBaseC::ShowDefinition()
{
    return RunController(CTL_ID_DEFINE, ActiveConfig().CreateDefineController());
}

// The order is fixed: open the jobs, set the method, clear old work, load the layers, then select
// the line. Clearing acts on the active method, so it follows the method change; it also resets
// the wizard's job part, so it has to precede loading.
bool RoadApplicationBaseC::EnterDirectly(const QAF::StartRequestC& oRequest)
{
    const int nMethodId = GetMethodOf(oRequest.cCode);
    const bool bView = oRequest.cCode == START_ViewEditData;
    if (!VERIFY(bView || nMethodId != SO_None) || !VERIFY(!oRequest.aoEntries.empty()) || !OpenRequestedJobs(oRequest))
        return false;

    if (!bView)
        ActiveConfig().GetSetoutMethodContainer()->SetActiveSetoutMethod(nMethodId);
    ForgetPreviousWork();
    ActiveWizard().GetLayerFromDb();
    if (IsDtmPreselected())
        SelectRequestedDtm(oRequest);
    const bool bLineFound = SelectRequestedLine(oRequest);

    if (bView)
        return EnterViewEditData(oRequest);
    // A stringline method with its line found has what it needs and goes straight to measuring.
    // Other methods, or a line that was not found, lead to the definition screen.
    return bLineFound && GetMethodKind(nMethodId) == KIND_Stringline ? EnterMeasuring() : ShowDefinition();
}

bool RoadApplicationBaseC::EnterMeasuring()
{
    // Staking needs a target before the measuring screen opens. The chainage is taken from the
    // projected current position first, and the design point is computed after it.
    if (!IsChecking()) {
        ActiveSetoutModel()->SetChainage(MVI_DefSta, ActiveMethod()->ProjectCurrentPosition());
        ActiveMethod()->ComputeDesignPoint(false);
    }
    return VERIFY(RunController(CTL_ID_ROAD_TABBED, ActiveConfig().CreateMeasController()));
}

bool RoadApplicationBaseC::EnterViewEditData(const QAF::StartRequestC& oRequest)
{
    const ODM::DbDatabaseC oJob = ActiveConfig().GetJobConfig()->GetJobDatabase();
    if (!VERIFY(oJob) || !VERIFY(ConfigContainerC::Instance()->SetActiveJobMgmtConfig(ActiveConfig().GetConfigId())))
        return false;
    // Layer, position and stringline are set before the move into RunController, after which
    // poController is empty.
    auto poController = std::make_unique<ViewEditDataControllerC>(oJob.GetInfo());
    VERIFY(poController->SetLayer(oRequest.strLayerName));
    poController->SetPosition(QAF::MapDialogC::ToMapPoint(oRequest.oPosition));
    poController->SetStringline(oRequest.aoEntries.front().nRecordId);
    return RunController(CTL_ID_EDIT_VIEW_DATA, std::move(poController));
}

} // namespace KVX
