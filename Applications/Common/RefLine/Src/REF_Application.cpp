/*
 * Leads the surveyor through measuring or staking against a line as a chain of screens: job, task
 * and line, then segment, slope or grid where the task needs them, and last the point and the work
 * itself. A screen puts its choices into the shared RefLineModelC and closes;
 * RefLineApplC::OnControllerClosed picks the next one from the exit code and the task. A start on
 * a line that is already picked enters the chain further on. The settings are loaded before the
 * first screen opens, and stored whenever a screen is confirmed and when the application is left.
 */
#include "REF_Application.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CVT_Error.hpp"
#include "Config/STO_ConfigModel.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "ODM_Feature.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "REF_Computations.hpp"
#include "REF_Config.hpp"
#include "REF_Definition.hpp"
#include "REF_StakeoutController.hpp"
#include "REF_Stepper.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "SAO_CutSheet.hpp"
#include "SAO_Model.hpp"
#include "SAO_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Commands.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "UTL_Verify.hpp"

namespace REF {

namespace {

using M = RefLineModelC;

/// The getter and the setter of a line bound to an item of the model.
auto BindItem(RefLineModelC& oModel, int nItem)
{
    // Both functions hold the model by reference, so it must outlive the line they are bound to.
    return std::pair{[&oModel, nItem] { return oModel.GetItem(nItem); },
                     [&oModel, nItem](const GUI::ItemValueC& oValue) { oModel.SetItemVal(nItem, oValue); }};
}

// How the task list shows a task: its text, its prompt, and one picture each for total station and
// GNSS receiver.
struct TaskLookC {
    int eTask;
    UTL::TextC oValue, oPrompt;
    RSC::PictureT eTpsPicture, eGnssPicture;
};

// The order here is the order in the task list. Measuring and staking tasks stand together and are
// told apart by IsStakeTask. A task without a row is not offered, and GetTaskName has no name for
// it. Some texts serve a measuring and a staking task alike, so a name alone does not identify a
// task.
constexpr TaskLookC TASKS[] = {
    {TSK_MEAS_TO_LINE, V_TASK_MEAS_TO_LINE, P_TASK_MEAS_TO_LINE, RSC::PIC_RefTpsMeasToLine, RSC::PIC_RefGnssMeasToLine},
    {TSK_MEAS_LINE_SLOPE, V_TASK_LINE_AND_SLOPE, P_TASK_MEAS_LINE_SLOPE, RSC::PIC_RefTpsMeasToLineSlope,
     RSC::PIC_RefGnssMeasToLineSlope},
    {TSK_MEAS_SEGMENT, V_TASK_SEGMENT, P_TASK_MEAS_SEGMENT, RSC::PIC_RefTpsMeasToSegment,
     RSC::PIC_RefGnssMeasToSegment},
    {TSK_MEAS_SEGMENT_SLOPE, V_TASK_SEGMENT_AND_SLOPE, P_TASK_MEAS_SEGMENT_SLOPE, RSC::PIC_RefTpsMeasToSegmentSlope,
     RSC::PIC_RefGnssMeasToSegmentSlope},
    {TSK_STAKE_TO_LINE, V_TASK_STAKE_TO_LINE, P_TASK_STAKE_TO_LINE, RSC::PIC_RefTpsStakeToLine,
     RSC::PIC_RefGnssStakeToLine},
    {TSK_STAKE_LINE_SLOPE, V_TASK_LINE_AND_SLOPE, P_TASK_STAKE_LINE_SLOPE, RSC::PIC_RefTpsStakeToLineSlope,
     RSC::PIC_RefGnssStakeToLineSlope},
    {TSK_GRIDSTAKE_LINE, V_TASK_GRID, P_TASK_GRIDSTAKE, RSC::PIC_RefTpsStakeGrid, RSC::PIC_RefGnssStakeGrid},
    {TSK_STAKE_SEGMENT, V_TASK_SEGMENT, P_TASK_STAKE_SEGMENT, RSC::PIC_RefTpsStakeToSegment,
     RSC::PIC_RefGnssStakeToSegment},
    {TSK_STAKE_SEGMENT_SLOPE, V_TASK_SEGMENT_AND_SLOPE, P_TASK_STAKE_SEGMENT_SLOPE, RSC::PIC_RefTpsStakeToSegmentSlope,
     RSC::PIC_RefGnssStakeToSegmentSlope},
};

constexpr int SETTINGS_SET = 131;
constexpr std::uint32_t SETTINGS_VERSION = 1;
/// A place this far beyond an end of the line still counts as on it.
constexpr double BEYOND_TOLERANCE = 0.0005;

/// The start codes of a start on a picked line: the task they set (0 for the stored one) and the first screen.
struct PreselectedStartC {
    int nCode;
    int eTask;
    int nController;
};

// OnActivate lets the codes 58 to 63 through, so each of them needs a row here; StartWithLine
// refuses a code without one. 58 and 59 keep the stored task and open the task list. The others
// set the task themselves and go straight to the screen that follows the choice of the line.
constexpr PreselectedStartC PRESELECTED_STARTS[] = {
    {58, 0, CTL_SELECT_TASK},
    {59, 0, CTL_SELECT_TASK},
    {60, TSK_STAKE_TO_LINE, CTL_DEFINE_POINT},
    {61, TSK_STAKE_LINE_SLOPE, CTL_DEFINE_SLOPE},
    {62, TSK_MEAS_TO_LINE, CTL_MEASURE_LINE},
    {63, TSK_MEAS_LINE_SLOPE, CTL_DEFINE_SLOPE},
};

} // namespace

// A task is kept when both sides of the comparison agree: a staking task in the staking
// application, or a measuring task in the measuring one.
std::vector<int> GetOfferedTasks(int eApplKind)
{
    std::vector<int> aeTasks;
    for (const TaskLookC& oTask : TASKS)
        if (IsStakeTask(oTask.eTask) == (eApplKind == M::AK_Stake))
            aeTasks.push_back(oTask.eTask);
    return aeTasks;
}

// The text is empty for a task that has no row in TASKS.
StringC GetTaskName(int eTask)
{
    for (const TaskLookC& oTask : TASKS)
        if (oTask.eTask == eTask)
            return StringC(oTask.oValue);
    return StringC();
}

// The settings of a run

void RefLineConfigC::SetChanged()
{
    // The mark for changes is kept by the stakeout settings, as is the one for being loaded, so
    // both parts of the settings share one state.
    GetStakeConfig().SetChanged();
}

bool RefLineConfigC::IsLoaded() const
{
    return GetStakeConfig().IsLoaded();
}

// The stakeout settings are replaced as a whole by fresh ones; only the orientation is taken from
// this application's own default.
void RefLineConfigC::SetSharedDefaults()
{
    SetDefaults();
    STO::SettingsC oSettings;
    oSettings.eOrientation = static_cast<STO::OrientationT>(GetDefaultOrientation());
    GetStakeConfig().SetSettings(oSettings);
}

// The application

RefLineApplC::RefLineApplC(int nNumber, int eApplKind, RefLineConfigC* poConfig)
    : ApplicationC(nNumber), m_poConfigModel(&poConfig->GetStakeConfig()), m_poConfig(poConfig),
      m_poModel(new RefLineModelC(m_poConfigModel))
{
    // The kind decides which tasks are offered and which of the two stored tasks is the current
    // one, so it must be set before LoadApplConfig runs.
    m_poModel->SetApplKind(eApplKind);
    SetModel(m_poModel.get());
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

// The order matters. The start request is taken and cleared at once, so that a later activation
// does not serve it again. Then the settings are loaded, because a start on a picked line may use
// the stored task. The job is set before StartWithLine looks for the line in it.
void RefLineApplC::OnActivate()
{
    QAF::StartRequestC oRequest = QAF::StartRequestC::Current();
    QAF::StartRequestC::Clear();
    // The settings of the run, before any screen shows them.
    // The settings screen loads them when it is made.
    if (!m_poConfig->IsLoaded())
        CreateConfigController();
    VERIFY(LoadApplConfig());
    // The export's last choices, the station notation among them, which the points' annotations follow too.
    VERIFY(m_poModel->GetSaoModel().LoadSettings());
    QAF::JobHelperC oJob;
    oJob.AttachDatabase(QAF::GetDataJob());
    m_poModel->SetJobContext(oJob);
    m_poModel->GetQpxModel().SetDatabase(QAF::GetDataJob());
    // Code 0 is a plain start, which begins with the choice of the job.
    if (oRequest.cCode == 0) {
        Run(CTL_SELECT_JOB);
        return;
    }
    if (oRequest.cCode >= 58 && oRequest.cCode <= 63) {
        StartWithLine(oRequest);
        return;
    }
    // An unknown start would leave the surveyor without a screen.
    GUI::ShowError(M_UNKNOWN_START, MSG_UnknownStart);
    Close(EC_KEY_ESC);
}

// The settings are stored whatever the exit code, so choices made before a cancel are kept as
// well.
void RefLineApplC::OnLeave(int /*nExitCode*/)
{
    VERIFY(StoreApplConfig());
}

// Checks the request from the outside in: exactly one object of the data job, a known code, a task
// of this application's kind, a feature that exists, and a geometry that can be used. The first
// check that fails closes the application. When they all pass, the method sets what the skipped
// screens would have set and opens the first screen.
bool RefLineApplC::StartWithLine(const QAF::StartRequestC& oRequest)
{
    const int nCode = oRequest.cCode;
    const auto fnRefuse = [this](const UTL::TextC& oText, int nNumber) {
        GUI::ShowError(oText, nNumber);
        Close(EC_KEY_ESC);
        return false;
    };
    // A record id of 0 stands for no object.
    if (oRequest.aoEntries.size() != 1 || oRequest.aoEntries.front().nRecordId == 0 ||
        !oRequest.aoEntries.front().IsInDataJob())
        return fnRefuse(M_PICK_ONE_LINE, MSG_PickOneLine);
    const PreselectedStartC* poStart = nullptr;
    for (const PreselectedStartC& oStart : PRESELECTED_STARTS)
        if (oStart.nCode == nCode)
            poStart = &oStart;
    if (!VERIFY(poStart != nullptr))
        return fnRefuse(M_UNKNOWN_START, MSG_UnknownStart);
    // The task must be one of this application's.
    const int eTask = poStart->eTask != 0 ? poStart->eTask : m_poModel->GetTask();
    // A staking code such as 60 is refused in the measuring application, and 62 in the staking
    // one. Without this the run would have a task that its own task list does not offer.
    if (IsStakeTask(eTask) != (m_poModel->GetApplKind() == M::AK_Stake))
        return fnRefuse(M_UNKNOWN_START, MSG_UnknownStart);
    ODM::FeatureRefC oFeature;
    try {
        // A database error while reading counts as a line that was not found, so the surveyor gets
        // the same message for both.
        QAF::ReadFromJob(
            [&] { oFeature = m_poModel->GetDataJob().Find<ODM::FeatureRefC>(oRequest.aoEntries.front().nRecordId); });
    } catch (const ODM::DbErrorC&) {
        oFeature = {};
    }
    if (!oFeature)
        return fnRefuse(M_PICK_ONE_LINE, MSG_PickOneLine);
    QPX::QpxModelC& oQpx = m_poModel->GetQpxModel();
    if (!oQpx.CreateReferenceGeometry(oFeature) || !TakeChosenLine(*m_poModel)) {
        Close(EC_KEY_ESC);
        return false;
    }
    // The model and the settings each hold the task, so they are set together. The run starts in
    // the line's stored direction, on its first segment and at distance 0, and the chainage is set
    // to the line's start to match that distance.
    m_poModel->SetTask(eTask);
    m_poConfig->SetTask(eTask);
    m_poModel->SetLineReversed(false);
    VERIFY(m_poModel->SetItemVal(M::MI_SEGMENT_INDEX, std::int64_t{1}));
    VERIFY(m_poModel->SetItemVal(M::MI_DEFINED_DIST_ALONG_LINE, 0.0));
    m_poModel->SetDefinedChainage(m_poModel->GetItem(M::MI_LINE_START_CHAINAGE).GetOr(0.0));
    Run(poStart->nController);
    return true;
}

// The values carry no names in the archive, so they must be read in the order in which
// StoreApplConfig writes them: both tasks, the use of increments, the increment, the action after
// storing, the use of curve increments, the curve increment and the radius limit. Without a stored
// set the default tasks apply, which still counts as success.
bool RefLineApplC::LoadApplConfig()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET);
    const bool bStake = m_poModel->GetApplKind() == M::AK_Stake;
    if (!oArchive.Load()) {
        m_poModel->SetTask(bStake ? TSK_STAKE_TO_LINE : TSK_MEAS_TO_LINE);
        m_eOtherTask = bStake ? TSK_MEAS_TO_LINE : TSK_STAKE_TO_LINE;
        m_poConfig->SetTask(m_poModel->GetTask());
        return true;
    }
    const int eMeasTask = oArchive.ReadShort(TSK_MEAS_TO_LINE);
    const int eStakeTask = oArchive.ReadShort(TSK_STAKE_TO_LINE);
    // A task of the other kind, or none at all, would leave the task list without a choice.
    const auto fnValid = [](int eTask, bool bStakeTask, int eDefault) {
        return eTask >= TSK_MEAS_TO_LINE && eTask <= TSK_STAKE_SEGMENT_SLOPE && IsStakeTask(eTask) == bStakeTask
                   ? eTask
                   : eDefault;
    };
    m_poModel->SetTask(bStake ? fnValid(eStakeTask, true, TSK_STAKE_TO_LINE)
                              : fnValid(eMeasTask, false, TSK_MEAS_TO_LINE));
    // The task of the other kind is kept as it was read and handed back by StoreApplConfig. It is
    // checked when an application of that kind loads it.
    m_eOtherTask = bStake ? eMeasTask : eStakeTask;
    m_poConfig->SetTask(m_poModel->GetTask());
    VERIFY(m_poModel->SetItemVal(M::MI_USE_INCREMENTS, oArchive.ReadBool()));
    // The value is read before it is judged, so a rejected one still moves the archive on and
    // those behind it stay in step. A rejected value leaves the item as it is; the point screen
    // later fills in a default.
    const auto fnPositive = [&](int nItem) {
        const double dValue = oArchive.ReadDouble();
        if (std::isfinite(dValue) && dValue > 0.0)
            VERIFY(m_poModel->SetItemVal(nItem, dValue));
    };
    fnPositive(M::MI_INCREMENT_VALUE);
    VERIFY(m_poModel->SetItemVal(M::MI_ACTION_AFTER_STORING, oArchive.ReadShort()));
    VERIFY(m_poModel->SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, oArchive.ReadBool()));
    fnPositive(M::MI_CURVE_INCREMENT_VALUE);
    fnPositive(M::MI_RADIUS_LIMIT);
    return true;
}

// The measuring task always goes first and the staking task second, whichever application stores.
// While staking, the first is therefore m_eOtherTask and the second the model's task. This lets
// both applications share one set without losing each other's choice.
bool RefLineApplC::StoreApplConfig()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SETTINGS_SET, SETTINGS_VERSION);
    const bool bStake = m_poModel->GetApplKind() == M::AK_Stake;
    oArchive.WriteShort(static_cast<std::int16_t>(bStake ? m_eOtherTask : m_poModel->GetTask()));
    oArchive.WriteShort(static_cast<std::int16_t>(bStake ? m_poModel->GetTask() : m_eOtherTask));
    oArchive.WriteBool(m_poModel->GetItemBool(M::MI_USE_INCREMENTS));
    oArchive.WriteDouble(m_poModel->GetItem(M::MI_INCREMENT_VALUE).GetOr(0.0));
    oArchive.WriteShort(static_cast<std::int16_t>(m_poModel->GetItemInt(M::MI_ACTION_AFTER_STORING)));
    oArchive.WriteBool(m_poModel->GetItemBool(M::MI_USE_DIFFERENT_INCREMENTS));
    oArchive.WriteDouble(m_poModel->GetItem(M::MI_CURVE_INCREMENT_VALUE).GetOr(0.0));
    oArchive.WriteDouble(m_poModel->GetItem(M::MI_RADIUS_LIMIT).GetOr(0.0));
    return oArchive.Store();
}

// Line and grid staking get their screen from the same function, although they are kept under two
// ids. An unknown id gives null, on which Run closes the application.
std::unique_ptr<GUI::ControllerC> RefLineApplC::Create(int nId)
{
    switch (nId) {
    case CTL_SELECT_JOB: return std::make_unique<SelectJobControllerC>(*m_poModel);
    case CTL_SELECT_TASK: return std::make_unique<SelectTaskControllerC>(*m_poModel);
    case CTL_SELECT_LINE: return std::make_unique<SelectLineControllerC>(*m_poModel);
    case CTL_SELECT_SEGMENT: return std::make_unique<SelectSegmentControllerC>(*m_poModel);
    case CTL_DEFINE_SLOPE: return std::make_unique<DefRefSlopePageControllerC>(*m_poModel);
    case CTL_DEFINE_GRID: return std::make_unique<DefGridControllerC>(*m_poModel);
    case CTL_MEASURE_LINE: return CreateMeasureController();
    case CTL_DEFINE_POINT: return std::make_unique<DefinePointControllerC>(*m_poModel);
    case CTL_STAKE_LINE:
    case CTL_STAKE_GRID: return CreateStakeController();
    default: VERIFY(false); return nullptr;
    }
}

void RefLineApplC::Run(int nId)
{
    // The measuring and staking screens are made anew each time, so that they are built for the
    // task and the line of now. The other screens are kept and shown again until something removes
    // them.
    if (nId == CTL_MEASURE_LINE || nId == CTL_STAKE_LINE || nId == CTL_STAKE_GRID)
        RemoveController(nId);
    if (!GetController(nId)) {
        std::unique_ptr<GUI::ControllerC> poController = Create(nId);
        if (!VERIFY(poController)) {
            Close(EC_KEY_ESC);
            return;
        }
        AddController(nId, std::move(poController));
    }
    VERIFY(SetActiveController(nId));
}

// Steps through the optional screens in a fixed order: segment, then slope or grid, then the work.
// Staking to a segment with a slope goes line, segment, slope, point. The grid screen is reached
// only from the segment screen, so IsSegmentTask has to hold for the grid task too.
int RefLineApplC::NextAfter(int nId) const
{
    const int eTask = m_poModel->GetTask();
    if (nId == CTL_SELECT_LINE && IsSegmentTask(eTask))
        return CTL_SELECT_SEGMENT;
    if ((nId == CTL_SELECT_LINE || nId == CTL_SELECT_SEGMENT) && IsSlopeTask(eTask))
        return CTL_DEFINE_SLOPE;
    if (nId == CTL_SELECT_SEGMENT && eTask == TSK_GRIDSTAKE_LINE)
        return CTL_DEFINE_GRID;
    return IsStakeTask(eTask) ? CTL_DEFINE_POINT : CTL_MEASURE_LINE;
}

// The way back through the same chain. The slope screen is left out when it is the one that asks,
// since it would otherwise lead back to itself.
int RefLineApplC::PreviousOf(int nId) const
{
    const int eTask = m_poModel->GetTask();
    if (nId != CTL_DEFINE_SLOPE && IsSlopeTask(eTask))
        return CTL_DEFINE_SLOPE;
    return IsSegmentTask(eTask) ? CTL_SELECT_SEGMENT : CTL_SELECT_LINE;
}

void RefLineApplC::OnControllerClosed(int nId, int nExitCode)
{
    // Quit leaves the whole application from whichever screen it comes; the other codes only move
    // along the chain.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    const bool bOk = nExitCode == EC_KEY_CONT;
    const bool bBack = nExitCode == EC_KEY_ESC;
    // Stored at each confirmed screen, so the choices made so far do not depend on OnLeave being
    // reached.
    if (bOk)
        VERIFY(StoreApplConfig());
    switch (nId) {
    case CTL_SELECT_JOB:
        if (bOk)
            Run(CTL_SELECT_TASK);
        else if (bBack)
            Close(EC_KEY_ESC);
        break;
    case CTL_SELECT_TASK:
        if (bOk)
            Run(CTL_SELECT_LINE);
        else if (bBack) {
            // The next job gets screens of its own.
            for (const int nScreen : {CTL_MEASURE_LINE, CTL_STAKE_LINE, CTL_STAKE_GRID})
                RemoveController(nScreen);
            Run(CTL_SELECT_JOB);
        }
        break;
    case CTL_SELECT_LINE:
        if (bOk)
            Run(NextAfter(CTL_SELECT_LINE));
        else if (bBack) {
            // The line screen is made again next time, because the surveyor may return to it with
            // another task or another job.
            RemoveController(CTL_SELECT_LINE);
            Run(CTL_SELECT_TASK);
        }
        break;
    // Only Esc goes back here; any other code that reaches this point moves on. The slope and
    // point screens below work the same way.
    case CTL_SELECT_SEGMENT: Run(bBack ? CTL_SELECT_LINE : NextAfter(CTL_SELECT_SEGMENT)); break;
    case CTL_DEFINE_SLOPE:
        if (bBack)
            Run(PreviousOf(CTL_DEFINE_SLOPE));
        else
            Run(IsStakeTask(m_poModel->GetTask()) ? CTL_DEFINE_POINT : CTL_MEASURE_LINE);
        break;
    case CTL_DEFINE_POINT: Run(bBack ? PreviousOf(CTL_DEFINE_POINT) : CTL_STAKE_LINE); break;
    // However staking ends, apart from Quit, the surveyor is back at the point and can define the
    // next one.
    case CTL_STAKE_LINE: Run(CTL_DEFINE_POINT); break;
    case CTL_MEASURE_LINE:
        // Esc is the one code expected here. Any other opens the measuring screen again, so the
        // surveyor is not left without a screen.
        VERIFY(bBack);
        Run(bBack ? PreviousOf(CTL_MEASURE_LINE) : CTL_MEASURE_LINE);
        break;
    // Unlike the screens above, the grid goes on only when it was confirmed; every other code
    // returns to the segment.
    case CTL_DEFINE_GRID: Run(bOk ? CTL_STAKE_GRID : CTL_SELECT_SEGMENT); break;
    case CTL_STAKE_GRID: Run(CTL_DEFINE_GRID); break;
    default: VERIFY(false); Close(nExitCode);
    }
}

// The task

SelectTaskControllerC::SelectTaskControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    const bool bStake = oModel.GetApplKind() == M::AK_Stake;
    SetTitle(bStake ? TT_STAKE_TO_LINE : TT_MEASURE_TO_LINE);
    m_poTasks = AddDialog(CTL_SELECT_TASK,
                          std::make_unique<GUI::BitmapTextSelectDialogC>(StringC(P_SELECT_TASK), TT_SELECT_TASK), true);
    m_poTasks->SetHelpId(HLP_Tasks);
    // The pictures show the sensor in use.
    const bool bGnss = SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss;
    // The outer loop settles which tasks are listed, the inner one finds the texts and the
    // picture. The picture is chosen when the screen is made and stays the same for as long as
    // this screen lives.
    for (const int eTask : GetOfferedTasks(oModel.GetApplKind()))
        for (const TaskLookC& oTask : TASKS)
            if (oTask.eTask == eTask)
                m_poTasks->AddItem(oTask.oValue, oTask.oPrompt, eTask, bGnss ? oTask.eGnssPicture : oTask.eTpsPicture);
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] {
        // The settings show the defaults of the task on show; the run keeps its task until OK.
        if (auto* poConfig = dynamic_cast<ConfigModelC*>(m_oModel.GetConfigModel()))
            poConfig->SetTask(m_poTasks->GetSelectedId());
        OpenConfiguration(*this);
    });
}

void SelectTaskControllerC::OnActivate()
{
    // The list is set back to the task of the run, so a choice that was not confirmed is gone when
    // the screen opens again.
    m_poTasks->SetSelectedId(m_oModel.GetTask());
}

void SelectTaskControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    // The settings screen is removed once it closes, so the next call builds it from the settings
    // as they are then.
    if (nId == CTL_Config)
        RemoveController(CTL_Config);
}

void SelectTaskControllerC::OnF1Pressed()
{
    const int eTask = m_poTasks->GetSelectedId();
    // A negative id means that nothing is selected; the screen then stays open.
    if (!VERIFY(eTask >= 0))
        return;
    // Another task starts without the shifts and offsets of the last.
    if (eTask != m_oModel.GetTask()) {
        // Confirming the task that is already set does not come here, so its shifts and offsets
        // survive a walk back through the screens.
        m_oModel.SetTask(eTask);
        m_oModel.SetApplyShifts(false);
        VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_OFFSET, 0.0));
        VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_VERTICAL_OFFSET, 0.0));
    }
    if (auto* poConfig = dynamic_cast<ConfigModelC*>(m_oModel.GetConfigModel()))
        poConfig->SetTask(eTask);
    Close(EC_KEY_CONT);
}

// The line

/// The text of a line's type: an arc, a straight, or a polyline of several elements.
StringC GetLineTypeText(const QPX::QpxReferenceGeometryC& oReference)
{
    if (oReference.GetSegmentCount() != 1)
        return StringC(V_POLYLINE);
    // There is exactly one element here, so index 0 is valid. An element that cannot be had is
    // shown as a straight.
    const GMP::SegmentC* poSegment = oReference.GetSegment(0);
    return StringC(poSegment && poSegment->GetGeometryType() == GMP::GeometryBaseC::GT_CircularArcSegment ? V_ARC
                                                                                                          : V_STRAIGHT);
}

// Makes the reference geometry the line of the run by copying its data into the model's items. The
// geometry is traced back to its feature by name in the job. All checks come before the first item
// is set, so a refused line leaves the run with the line it had. The surveyor sees a message for
// the refusal, so callers need not show one.
bool TakeChosenLine(RefLineModelC& oModel)
{
    QPX::QpxModelC& oQpx = oModel.GetQpxModel();
    const QPX::QpxReferenceGeometryC* poReference = oQpx.GetReferenceGeometry();
    const ODM::FeatureRefC oFeature =
        poReference ? QPX::QpxModelC::FindFeatureByName(poReference->GetReferenceName(), oQpx.GetDatabase())
                    : ODM::FeatureRefC();
    if (!poReference || !oFeature || poReference->GetSegmentCount() == 0 || !std::isfinite(poReference->GetLength())) {
        GUI::ShowError(M_LINE_NOT_LOADED, MSG_LineNotLoaded);
        return false;
    }
    // The feature's id serves as the line's index; later comparisons use it to tell whether the
    // line has changed.
    oModel.SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    oModel.SetItemVal(M::MI_LINE_NAME, poReference->GetReferenceName());
    oModel.SetItemVal(M::MI_LINE_START_CHAINAGE, poReference->GetStartChainage());
    oModel.SetItemVal(M::MI_LINE_LENGTH, poReference->GetLength());
    oModel.SetItemVal(M::MI_NUMBER_OF_SEGMENTS, static_cast<std::int64_t>(poReference->GetSegmentCount()));
    oModel.SetItemVal(M::MI_LINE_TYPE, GetLineTypeText(*poReference));
    return true;
}

// The page on which a line is chosen from the list. The chosen row becomes the reference geometry
// through BuildChosenLine, and UpdateFromModel shows that geometry's data. The items of the run's
// line are not touched here: they follow when the screen is confirmed and TakeChosenLine runs.
// Until then the page can show one line while the run still has another.
class SelectLineControllerC::LineDialogC : public GUI::DialogC {
public:
    explicit LineDialogC(RefLineModelC& oModel) : m_oModel(oModel) { SetHelpId(HLP_Line); }

    /// Stands the line on the named line of the job; false when the job has none of that name.
    bool SelectLine(const StringC& strName)
    {
        auto* poLine = GetCtrl<QPX::QpxReferenceComboLineC>(ID_Line);
        if (!poLine || strName.IsEmpty())
            return false;
        // The list is read anew first, because the line asked for may have been keyed in a moment
        // ago and would not be among the old rows.
        if (auto* poList = poLine->GetBox().GetIteratorAs<QPX::QpxReferencesListIteratorC>())
            poList->Refresh(true);
        if (!poLine->GetBox().SetSelectedStr(strName))
            return false;
        BuildChosenLine();
        UpdateFromModel();
        return true;
    }

    /// The choice of heights into the settings.
    void StoreHeightMode()
    {
        auto* poConfig = dynamic_cast<ConfigModelC*>(m_oModel.GetConfigModel());
        // A negative id means no choice. The settings are touched only when the choice differs
        // from what they hold.
        GUI::ComboLineCtrlC* poMode = GetLine(ID_HeightMode);
        if (poConfig && poMode && poMode->GetSelectedId() >= 0 && poMode->GetSelectedId() != poConfig->GetHeightMode())
            poConfig->SetHeightMode(poMode->GetSelectedId());
    }

protected:
    void CreateCtrls() override
    {
        UTL::RefPtrC<QPX::QpxModelC> poQpx(&m_oModel.GetQpxModel());
        Add<QPX::QpxReferenceComboLineC>(ID_Line, poQpx, false, StringC(P_LINE));
        AddOutput(ID_Type, IC_String, P_LINE_TYPE);
        AddOutput(ID_Length, IC_Distance, P_LENGTH);
        AddCheckBox(ID_Reverse, P_REVERSE_LINE)
            .Bind([this] { return GUI::ItemValueC(m_oModel.IsLineReversed()); },
                  [this](const GUI::ItemValueC& oValue) { m_oModel.SetLineReversed(oValue.GetOr(false)); });
        AddSpacer();
        AddOutput(ID_Start, IC_Chainage, P_START_CHAINAGE);
        AddSpacer();
        AddChoice(ID_HeightMode, P_HEIGHTS);
    }

    void UpdateFromModel() override
    {
        // Without a reference geometry the type is empty and the numbers are undefined, so nothing
        // of the last line stays on show.
        const QPX::QpxReferenceGeometryC* poReference = m_oModel.GetQpxModel().GetReferenceGeometry();
        GetLine(ID_Type)->SetString(poReference ? GetLineTypeText(*poReference) : StringC());
        GetLine(ID_Start)->SetValue(poReference ? poReference->GetStartChainage() : UNDEFINED);
        GetLine(ID_Length)->SetValue(poReference ? poReference->GetLength() : UNDEFINED);
        const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
        GetLine(ID_Start)->SetSwitchedOff(poConfig && !poConfig->IsChainageUsed());
        GetCheckBox(ID_Reverse)->SetChecked(m_oModel.IsLineReversed());
        // Heights from a terrain model only when one was chosen with the jobs.
        GUI::ComboLineCtrlC* poMode = GetLine(ID_HeightMode);
        // The choices are rebuilt on every update, since the terrain model can come or go with the
        // jobs. Their ids must be the height modes of the settings, which are matched to them
        // directly below.
        poMode->RemoveAllItems();
        poMode->AddItem(StringC(V_HEIGHT_LINE), 1);
        poMode->AddItem(StringC(V_HEIGHT_ENTERED), 2);
        poMode->AddItem(StringC(V_HEIGHT_FIRST_POINT), 3);
        if (m_oModel.IsUseDtm())
            poMode->AddItem(StringC(V_HEIGHT_DTM), 4);
        const int nMode = poConfig ? poConfig->GetHeightMode() : 1;
        // Stored mode 4 without a terrain model finds no entry and falls back to 1, the height of
        // the line. StoreHeightMode then writes that 1 into the settings when the screen is
        // confirmed.
        if (!poMode->SetSelectedId(nMode))
            poMode->SetSelectedId(1);
    }

    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (nCtrlId == ID_Line && GUI::IsValueChange(nEvent)) {
            BuildChosenLine();
            UpdateFromModel();
        }
    }

public:
    /// The row that the line stands on becomes the model's reference, unless it is that already. Another line starts
    /// in its stored direction.
    void BuildChosenLine()
    {
        auto* poLine = GetCtrl<QPX::QpxReferenceComboLineC>(ID_Line);
        const auto* poList = poLine ? poLine->GetBox().GetIteratorAs<QPX::QpxReferencesListIteratorC>() : nullptr;
        const QPX::QpxReferenceRowDataC* poRow = poList ? poList->GetRowData() : nullptr;
        if (!poRow)
            return;
        QPX::QpxModelC& oQpx = m_oModel.GetQpxModel();
        if (const ODM::FeatureRefC oBuilt =
                m_oModel.GetQpxModel().GetReferenceGeometry()
                    ? QPX::QpxModelC::FindFeatureByName(oQpx.GetReferenceGeometry()->GetReferenceName(),
                                                        oQpx.GetDatabase())
                    : ODM::FeatureRefC();
            oBuilt && oBuilt.GetUniqueId() == poRow->m_oFeature.GetUniqueId())
            return;
        oQpx.CreateReferenceGeometry(poRow->m_oFeature);
        // The comparison is with the line last taken into the run, not with the one last shown.
        // Choosing the run's own line therefore does not reset the direction.
        if (static_cast<std::int64_t>(poRow->m_oFeature.GetUniqueId()) != m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(0))
            m_oModel.SetLineReversed(false);
    }

private:
    enum { ID_Line = 1, ID_Type = 2, ID_Length = 3, ID_Start = 4, ID_HeightMode = 5, ID_Reverse = 6 };

    RefLineModelC& m_oModel;
};

/// The data job's lines on a map, with the chosen one drawn in its direction. A tap chooses a line.
class SelectLineControllerC::MapDialogC : public QAF::MapDialogC {
public:
    // The layers are made for the data job that is current at this moment. Points are there for
    // orientation and cannot be picked.
    explicit MapDialogC(RefLineModelC& oModel) : m_oModel(oModel)
    {
        SetHelpId(HLP_LineMap);
        const ODM::DbDatabaseC oJob = oModel.GetDataJob();
        MakeLayer<QAF::DbPointLayerC>(LID_Points, oJob).SetSelectable(false);
        m_poLines = &MakeLayer<QAF::DbLineLayerC>(LID_Lines, oJob);
        // Areas and drawings give the lines their surroundings; only a line of the job is a reference.
        MakeLayer<QAF::DbAreaLayerC>(LID_Areas, oJob).SetSelectable(false);
        MakeLayer<QAF::CadLayerC>(LID_Cad, oJob);
        m_poChosen = &MakeLayer<QAF::GraphicsLayerC>(LID_Chosen);
        // The highlighted copy must not take the tap that is meant for the line of the job, since
        // OnMapEvent asks the line layer for its selection.
        m_poChosen->SetSelectable(false);
        AddContextMenuItem(QAF::MakeCommand([this] { Reverse(); }), StringC(K_REVERSE), CM_Reverse);
        m_oMapObserver.Attach(GetMapSubject());
    }

    /// The chosen line, with an arrow at the end that the line runs to.
    void Redraw()
    {
        // Cleared first, so that without a chosen line nothing stays highlighted. The line is
        // loaded from the job by its id, inside a read of the job.
        m_poChosen->Clear();
        const auto ulLineId = ChosenLineId();
        KSN::StringlinePtrC spLine;
        if (ulLineId != 0)
            QAF::ReadFromJob([&] { spLine = ReflineLoaderC().LoadStringline(m_oModel.GetDataJob(), ulLineId); });
        // Reversing leaves the geometry as it is and only moves the arrow: it sits at the line's
        // start point when reversed and at its end point otherwise.
        if (spLine && spLine->GetGeometry())
            m_poChosen->AddCurve(0, QAF::MC_Fix, spLine->GetGeometry(),
                                 {.eCap = m_oModel.IsLineReversed() ? GUI::CAP_FromPoint : GUI::CAP_ToPoint,
                                  .oColour = GUI::COLOUR_RED,
                                  .nWidth = 3});
        const QPX::QpxReferenceGeometryC* poReference = m_oModel.GetQpxModel().GetReferenceGeometry();
        if (GUI::ComboLineCtrlC* poName = GetLine(ID_Name))
            poName->SetString(poReference ? poReference->GetReferenceName() : StringC("----"));
    }

    void Reverse()
    {
        // Only the model's mark is turned, and the drawing follows it.
        m_oModel.ToggleLineReversed();
        Redraw();
    }

protected:
    void CreateCtrls() override
    {
        QAF::MapDialogC::CreateCtrls();
        AddOutput(ID_Name, IC_String, P_LINE);
    }
    void OnShow() override { Redraw(); }

private:
    enum { LID_Points = 1, LID_Lines = 2, LID_Areas = 4, LID_Chosen = 8, LID_Cad = 32, CM_Reverse = 100 };
    enum { ID_Name = 3 };

    // The id in the job of the current reference geometry, or 0 when there is no geometry or the
    // job has no line of that name.
    std::uint32_t ChosenLineId() const
    {
        QPX::QpxModelC& oQpx = m_oModel.GetQpxModel();
        const QPX::QpxReferenceGeometryC* poReference = oQpx.GetReferenceGeometry();
        const ODM::FeatureRefC oFeature =
            poReference ? QPX::QpxModelC::FindFeatureByName(poReference->GetReferenceName(), oQpx.GetDatabase())
                        : ODM::FeatureRefC();
        return oFeature ? static_cast<std::uint32_t>(oFeature.GetUniqueId()) : 0;
    }

    void OnMapEvent(int nCode)
    {
        if (nCode != ME_Selected)
            return;
        const ODM::FeatureRefC oTapped = m_poLines->GetSelectedFeature();
        // A tap on the line that is already chosen does nothing, which keeps the direction the
        // surveyor gave it.
        if (!oTapped || oTapped.GetUniqueId() == ChosenLineId())
            return;
        if (m_oModel.GetQpxModel().CreateReferenceGeometry(oTapped))
            m_oModel.SetLineReversed(false);
        // Drawn again even if no geometry could be built, so that the map shows the reference the
        // model really has.
        Redraw();
    }

    RefLineModelC& m_oModel;
    // Both point to layers made in the constructor and held by the map; they are not to be deleted
    // here.
    QAF::DbLineLayerC* m_poLines = nullptr;
    QAF::GraphicsLayerC* m_poChosen = nullptr;
    // Its callback uses the members above. Being declared last, it is destroyed before them.
    OBS::ObserverC m_oMapObserver{[this](int nCode, int) { OnMapEvent(nCode); }};
};

SelectLineControllerC::SelectLineControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(oModel.GetApplKind() == M::AK_Stake ? TT_STAKE_TO_LINE : TT_MEASURE_TO_LINE);
    // The order of the two pages is fixed: SetKeys, OnPageChanged and the others take index 0 for
    // the line page and 1 for the map.
    m_poDialog = AddPage(std::make_unique<LineDialogC>(oModel), TT_SELECT_LINE);
    m_poMap = AddPage(std::make_unique<MapDialogC>(oModel), TT_MAP);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_F2, K_NEW_LINE, [this] { KeyInLine(); });
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
    SetKey(FK_ShiftF3, SAO::K_CUT_SHEET, [this] { OpenCutSheet(); });
    SetKeys();
}

void SelectLineControllerC::SetKeys()
{
    // F3 has three states. On the map it reverses the line, on the line page it opens the shifts,
    // and for a segment task it is removed there. The removal is needed because the key would
    // otherwise keep its meaning from the map.
    if (GetActivePage() == 1)
        SetKey(FK_F3, K_REVERSE, [this] { m_poMap->Reverse(); });
    else if (!IsSegmentTask(m_oModel.GetTask()))
        SetKey(FK_F3, K_SHIFTS, [this] { OpenShifts(*this, m_oModel); });
    else
        RemoveKey(FK_F3);
}

void SelectLineControllerC::OnPageChanged(int nNewIndex, int nOldIndex)
{
    SetKeys();
    // The line tapped on the map, in the direction given there, is the line page's line too.
    const QPX::QpxReferenceGeometryC* poReference = m_oModel.GetQpxModel().GetReferenceGeometry();
    if (nNewIndex == 0 && nOldIndex == 1 && poReference && m_poDialog->SelectLine(poReference->GetReferenceName()))
        return;
    // Reached when the surveyor does not come from the map, when there is no reference yet, or
    // when the list cannot stand on its name; the page then shows the model as it is.
    if (nNewIndex == 0)
        m_poDialog->Refresh();
    else
        GUI::ShowStatus(M_TAP_LINE);
}

void SelectLineControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_Config)
        m_poDialog->Refresh();
    if (nId != CTL_CutSheet)
        return;
    // Puts back the line of the run, which OpenCutSheet replaced for the time the cut sheet was
    // open. This comes before the test for Quit, so the run's line is restored on that way too.
    m_oModel.SetItemVal(M::MI_LINE_INDEX, m_oSavedLineIndex);
    m_oModel.SetItemVal(M::MI_LINE_NAME, m_oSavedLineName);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

void SelectLineControllerC::OnInitialize()
{
    // A job without lines still opens the screen, whose list can import one, and New keys one in.
}

void SelectLineControllerC::OpenCutSheet()
{
    // On the line page the row on show may not have been built yet. On the map the tapped line is
    // the reference already, and building from the list would replace it.
    if (GetActivePage() == 0)
        m_poDialog->BuildChosenLine();
    const QPX::QpxReferenceGeometryC* poReference = m_oModel.GetQpxModel().GetReferenceGeometry();
    const ODM::FeatureRefC oFeature =
        poReference ? QPX::QpxModelC::FindFeatureByName(poReference->GetReferenceName(), m_oModel.GetDataJob())
                    : ODM::FeatureRefC();
    if (!oFeature) {
        GUI::ShowError(M_NO_LINE_IN_JOB, MSG_NoLineInJob);
        return;
    }
    // The cut sheet shows the line chosen here; the line of the run comes back when it closes.
    m_oSavedLineIndex = m_oModel.GetItem(M::MI_LINE_INDEX);
    // The values are kept as items and not as number and text, so that an empty one comes back
    // empty.
    m_oSavedLineName = m_oModel.GetItem(M::MI_LINE_NAME);
    // From here until the cut sheet closes, the model's line items name the line chosen on the
    // screen, which may differ from the line of the run.
    VERIFY(m_oModel.SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId())));
    VERIFY(m_oModel.SetItemVal(M::MI_LINE_NAME, poReference->GetReferenceName()));
    SAO::OpenCutSheet(*this, CTL_CutSheet, m_oModel);
}

void SelectLineControllerC::OnResume()
{
    // Comes first, so that a line just keyed in is chosen before either page is drawn.
    TakeCreatedLine();
    // Back on the map, the line tapped there stays the choice.
    if (GetActivePage() == 1) {
        m_poMap->Redraw();
        return;
    }
    m_poDialog->BuildChosenLine();
    m_poDialog->Refresh();
}

void SelectLineControllerC::KeyInLine()
{
    std::int64_t nNewest = 0;
    QAF::ReadFromJob([&] {
        for (const ODM::FeatureRefC oFeature : ODM::SelectFeatures(m_oModel.GetDataJob()))
            nNewest = std::max<std::int64_t>(nNewest, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    });
    m_oKeyInAfter = nNewest;
    // If the command did not start there is nothing to wait for, and the next resume must not look
    // for a new line.
    if (!QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(KEY_IN_LINE_COMMAND))
        m_oKeyInAfter.reset();
}

void SelectLineControllerC::TakeCreatedLine()
{
    if (!m_oKeyInAfter)
        return;
    // Copied before the reset, which makes sure that one key-in is looked up once; a later resume
    // leaves the surveyor's choice alone.
    const std::int64_t nAfter = *m_oKeyInAfter;
    m_oKeyInAfter.reset();
    // The first line that the key-in stored is the new reference.
    StringC strName;
    QAF::ReadFromJob([&] {
        for (const ODM::FeatureRefC oFeature : ODM::SelectFeatures(m_oModel.GetDataJob()))
            if (static_cast<std::int64_t>(oFeature.GetUniqueId()) > nAfter && strName.IsEmpty())
                strName = oFeature.GetName();
    });
    if (!strName.IsEmpty())
        m_poDialog->SelectLine(strName);
}

// Takes the chosen line into the run. The steps go from the entries on the page to the geometry,
// to the model's items and to the place on the line. An error on the way returns and leaves the
// screen open.
void SelectLineControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    if (GetActivePage() == 0)
        m_poDialog->BuildChosenLine();
    if (!m_oModel.GetQpxModel().GetReferenceGeometry()) {
        GUI::ShowError(M_NO_LINE_IN_JOB, MSG_NoLineInJob);
        return;
    }
    // Read before TakeChosenLine, which overwrites the line's index.
    const std::int64_t nOldLine = m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t{0});
    const double dOldAlong = m_oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).GetOr(0.0);
    if (!TakeChosenLine(m_oModel))
        return;
    // The height choice is stored only once the line has been accepted.
    m_poDialog->StoreHeightMode();
    // The same line keeps the place defined on it; another starts at its beginning.
    double dAlong = dOldAlong;
    if (m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t{0}) != nOldLine) {
        dAlong = 0.0;
        VERIFY(m_oModel.SetItemVal(M::MI_SEGMENT_INDEX, std::int64_t{1}));
        VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_OFFSET, 0.0));
        VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_VERTICAL_OFFSET, 0.0));
        VERIFY(m_oModel.SetItemVal(M::MI_DEFINED_DIST_ALONG_LINE, 0.0));
    }
    // The chainage is worked out anew from the line's start, which may have changed even for the
    // same line. With a start of 1000 and a place kept at 25 it is 1025; on another line it is the
    // start itself.
    m_oModel.SetDefinedChainage(m_oModel.GetItem(M::MI_LINE_START_CHAINAGE).GetOr(0.0) + dAlong);
    Close(EC_KEY_CONT);
}

// The point

void TakeDefinedChainage(RefLineModelC& oModel)
{
    // The design point and the state of the stepper belong to the former place, so they are
    // dropped before the new one is set.
    oModel.ClearDesignPoint();
    oModel.m_nStepperState = 0;
    // The chainage leads here and the distance along the line follows from it, so callers must
    // have the chainage up to date.
    const double dAlong = ChainageToDistAlong(oModel, oModel.GetDefinedChainage());
    oModel.SetDefinedDistAlong(dAlong);
    // Stepping counts its increments from the place that the surveyor defined.
    VERIFY(oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dAlong));
}

// Makes the screen on which a place on the line, its offsets and the increments are defined. The
// model's stepping items are added only where they are missing, so making the screen a second time
// for the same model keeps their values.
DefinePointControllerC::DefinePointControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_STAKE_TO_LINE);
    // The items of stepping, which the model leaves to the screens that use them.
    for (const auto& [nItem, eType] : std::initializer_list<std::pair<int, GUI::GModelC::ValueTypeT>>{
             {M::MI_BASE_DIST_ALONG_LINE, GUI::GModelC::VT_Real},
             {M::MI_APPLY_SHIFTS, GUI::GModelC::VT_Boolean},
             {M::MI_LEFTRIGHT_SHIFT, GUI::GModelC::VT_Real},
             {M::MI_VERTICAL_SHIFT, GUI::GModelC::VT_Real},
             {M::MI_DEFINED_HEIGHT, GUI::GModelC::VT_Real},
             {M::MI_DESIGN_PT_TYPE, GUI::GModelC::VT_Long},
             {M::MI_DESIGN_PT_VTYPE, GUI::GModelC::VT_Long}})
        if (!oModel.HasItem(nItem))
            oModel.AddItem(nItem, eType);
    m_poDialog = &MakeDialog(CTL_DEFINE_POINT, TT_DEFINE_POINT);
    m_poDialog->SetHelpId(HLP_Point);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] { OpenConfiguration(*this); });
    SetKey(FK_ShiftF4, K_LINE_START, [this] { MoveTo(0.0); });
    SetKey(FK_ShiftF5, K_LINE_END, [this] {
        // For a segment task the end is that of the segment, since distances are then compared
        // with the segment's length.
        const int nLength = IsSegmentTask(m_oModel.GetTask()) ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH;
        MoveTo(m_oModel.GetItem(nLength).GetOr(0.0));
    });
    SetKey(FK_ShiftF3, SAO::K_CUT_SHEET, [this] { SAO::OpenCutSheet(*this, CTL_CutSheet, m_oModel); });
    BuildLines();
}

// Without settings of the expected type the screen works with distances.
bool DefinePointControllerC::IsChainageMode() const
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
    return poConfig && poConfig->IsChainageUsed();
}

int DefinePointControllerC::GetHeightMode() const
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
    return poConfig ? poConfig->GetHeightMode() : 0;
}

// Makes the lines of the screen for the current settings and remembers the two modes they were
// made for; OnResume compares these to see whether a rebuild is due. ShowIncrements must come
// after Refresh, since it reads the check boxes that Refresh fills from the model.
void DefinePointControllerC::BuildLines()
{
    m_poDialog->DeleteAllCtrls();
    m_bChainageMode = IsChainageMode();
    m_nHeightMode = GetHeightMode();
    AddPlaceLines();
    m_poDialog->AddSpacer();
    AddIncrementLines();
    m_poDialog->Refresh();
    ShowIncrements();
}

void DefinePointControllerC::AddPlaceLines()
{
    m_poDialog->AddOutput(M::MI_LINE_NAME, IC_String, P_LINE).Bind([this] {
        return m_oModel.GetItem(M::MI_LINE_NAME);
    });
    m_poDialog->AddSpacer();
    // Chainage and distance always stay together; the settings say which of them the surveyor types.
    if (m_bChainageMode) {
        // The start chainage is shown for reference and cannot be edited; it has a getter but no
        // setter.
        m_poDialog->AddOutput(M::MI_LINE_START_CHAINAGE, IC_Chainage, P_START_CHAINAGE).Bind([this] {
            return GUI::ItemValueC(GetLineStartChainage(m_oModel));
        });
        m_poDialog->AddLine(M::MI_DEFINED_CHAINAGE, IC_Chainage, P_CHAINAGE)
            .Range(-MAX_CHAINAGE, MAX_CHAINAGE)
            .Required()
            .Bind([this] { return m_oModel.GetItem(M::MI_DEFINED_CHAINAGE); },
                  [this](const GUI::ItemValueC& oValue) {
                      // A typed chainage is turned into a distance and goes the same way as a
                      // typed distance, so TypePlace keeps the two in step. An empty entry is
                      // ignored and the place stays.
                      if (!oValue.IsEmpty())
                          TypePlace(ChainageToDistAlong(m_oModel, oValue.GetOr(0.0)));
                  });
    } else
        m_poDialog->AddLine(M::MI_DEFINED_DIST_ALONG_LINE, IC_Distance, P_DIST_ALONG)
            .Range(-MAX_DIST_ALONG, MAX_DIST_ALONG)
            .Required()
            .Bind([this] { return m_oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE); },
                  [this](const GUI::ItemValueC& oValue) {
                      if (!oValue.IsEmpty())
                          TypePlace(oValue.GetOr(0.0));
                  });
    const auto [fnGetOffset, fnSetOffset] = BindItem(m_oModel, M::MI_DEFINED_OFFSET);
    m_poDialog->AddLine(M::MI_DEFINED_OFFSET, IC_Distance, P_OFFSET)
        .Range(-1000.0, 1000.0)
        .Bind(fnGetOffset, fnSetOffset);
    // When heights are entered, the surveyor gives the height itself; in the other modes an offset
    // to the height that the mode supplies.
    if (m_nHeightMode == RefStakeoutControllerC::HM_Entered) {
        const auto [fnGet, fnSet] = BindItem(m_oModel, M::MI_DEFINED_HEIGHT);
        m_poDialog->AddLine(M::MI_DEFINED_HEIGHT, IC_Distance, P_LINE_HEIGHT).Required().Bind(fnGet, fnSet);
    } else {
        const auto [fnGet, fnSet] = BindItem(m_oModel, M::MI_DEFINED_VERTICAL_OFFSET);
        m_poDialog->AddLine(M::MI_DEFINED_VERTICAL_OFFSET, IC_Distance, P_HEIGHT_OFFSET)
            .Range(-1000.0, 1000.0)
            .Bind(fnGet, fnSet);
    }
}

// All lines are created whether or not they apply now. ShowIncrements only hides or shows them, so
// ticking a box does not rebuild the screen and loses no entry.
void DefinePointControllerC::AddIncrementLines()
{
    auto& oUse =
        m_poDialog->AddCheckBox(M::MI_USE_INCREMENTS, m_bChainageMode ? P_USE_INCREMENTS : P_USE_DIST_INCREMENTS);
    oUse.Bind(
        [this] { return GUI::ItemValueC(m_oModel.GetItemBool(M::MI_USE_INCREMENTS)); },
        [this](const GUI::ItemValueC& oValue) { m_oModel.SetItemVal(M::MI_USE_INCREMENTS, oValue.GetOr(false)); });
    oUse.OnChange([this] { ShowIncrements(); });
    const auto [fnGetIncrement, fnSetIncrement] = BindItem(m_oModel, M::MI_INCREMENT_VALUE);
    m_poDialog->AddLine(M::MI_INCREMENT_VALUE, IC_Distance, P_INCREMENT)
        .Range(0.01, 1000.0)
        .Required()
        .Indent()
        .Bind(fnGetIncrement, fnSetIncrement);
    m_poDialog
        ->AddChoice(M::MI_ACTION_AFTER_STORING, P_AFTER_STORING,
                    {{StringC(V_AFTER_STAY), 0}, {StringC(V_AFTER_FORWARD), 1}, {StringC(V_AFTER_BACKWARD), 2}})
        .Indent()
        .Bind([this] { return GUI::ItemValueC(m_oModel.GetItemInt(M::MI_ACTION_AFTER_STORING)); },
              [this](const GUI::ItemValueC& oValue) {
                  // Without a choice the action is 1, which steps forward after storing; 0 stays
                  // and 2 steps backward.
                  m_oModel.SetItemVal(M::MI_ACTION_AFTER_STORING, oValue.GetOr(1));
              });
    auto& oDifferent = m_poDialog->AddCheckBox(M::MI_USE_DIFFERENT_INCREMENTS, P_CURVE_INCREMENTS);
    oDifferent.SetIndent();
    oDifferent.Bind([this] { return GUI::ItemValueC(m_oModel.GetItemBool(M::MI_USE_DIFFERENT_INCREMENTS)); },
                    [this](const GUI::ItemValueC& oValue) {
                        m_oModel.SetItemVal(M::MI_USE_DIFFERENT_INCREMENTS, oValue.GetOr(false));
                    });
    oDifferent.OnChange([this] { ShowIncrements(); });
    const auto [fnGetCurve, fnSetCurve] = BindItem(m_oModel, M::MI_CURVE_INCREMENT_VALUE);
    m_poDialog->AddLine(M::MI_CURVE_INCREMENT_VALUE, IC_Distance, P_INCREMENT)
        .Range(0.01, 1000.0)
        .Required()
        .Indent(2 * GUI::INDENT)
        .Bind(fnGetCurve, fnSetCurve);
    const auto [fnGetRadius, fnSetRadius] = BindItem(m_oModel, M::MI_RADIUS_LIMIT);
    m_poDialog->AddLine(M::MI_RADIUS_LIMIT, IC_Distance, P_RADIUS_LIMIT)
        .Range(0.01, 1000000.0)
        .Required()
        .Indent(2 * GUI::INDENT)
        .Bind(fnGetRadius, fnSetRadius);
}

// The curve's increment and radius limit need both boxes ticked, so clearing the first one hides
// them even if the second stays ticked.
void DefinePointControllerC::ShowIncrements()
{
    const bool bUse = m_poDialog->GetCheckBox(M::MI_USE_INCREMENTS)->IsChecked();
    const bool bDifferent = bUse && m_poDialog->GetCheckBox(M::MI_USE_DIFFERENT_INCREMENTS)->IsChecked();
    for (const int nId : {M::MI_INCREMENT_VALUE, M::MI_ACTION_AFTER_STORING})
        m_poDialog->GetLine(nId)->SetVisible(bUse);
    m_poDialog->GetCheckBox(M::MI_USE_DIFFERENT_INCREMENTS)->SetVisible(bUse);
    for (const int nId : {M::MI_CURVE_INCREMENT_VALUE, M::MI_RADIUS_LIMIT})
        m_poDialog->GetLine(nId)->SetVisible(bDifferent);
    // Stepping by the increment only while increments are used.
    if (bUse) {
        SetKey(FK_F4, m_bChainageMode ? K_MINUS_INCREMENT : K_MINUS_DIST_INCREMENT, [this] { Step(false); });
        SetKey(FK_F5, m_bChainageMode ? K_PLUS_INCREMENT : K_PLUS_DIST_INCREMENT, [this] { Step(true); });
    } else {
        // The keys are taken away and not just left idle, since they would otherwise still step
        // with an increment that is not on show.
        RemoveKey(FK_F4);
        RemoveKey(FK_F5);
    }
}

void DefinePointControllerC::OnResume()
{
    // The settings may have been changed elsewhere while this screen was not active.
    if (m_bChainageMode != IsChainageMode() || m_nHeightMode != GetHeightMode())
        BuildLines();
    // On the first visit the place is the start of the line. Later the same distance is set again,
    // which brings the chainage and the base of the steps back in line with it, for example after
    // the line was changed.
    if (m_oModel.GetItem(M::MI_DEFINED_DIST_ALONG_LINE).IsEmpty())
        SetPlace(0.0);
    else
        SetPlace(m_oModel.GetDefinedDistAlong());
    if (m_oModel.GetItem(M::MI_DEFINED_OFFSET).IsEmpty())
        m_oModel.SetItemVal(M::MI_DEFINED_OFFSET, 0.0);
    if (m_oModel.GetItem(M::MI_DEFINED_VERTICAL_OFFSET).IsEmpty())
        m_oModel.SetItemVal(M::MI_DEFINED_VERTICAL_OFFSET, 0.0);
    // A stored value of 0 or less leaves the defaults.
    for (const auto& [nItem, dDefault] :
         {std::pair{int(M::MI_INCREMENT_VALUE), 10.0}, std::pair{int(M::MI_CURVE_INCREMENT_VALUE), 5.0},
          std::pair{int(M::MI_RADIUS_LIMIT), 20.0}})
        if (!(m_oModel.GetItem(nItem).GetOr(0.0) > 0.0))
            m_oModel.SetItemVal(nItem, dDefault);
    // Staying, which is 0, is a valid choice and is kept; only a missing or negative value becomes
    // 1.
    if (m_oModel.GetItemInt(M::MI_ACTION_AFTER_STORING) < 0 || m_oModel.GetItem(M::MI_ACTION_AFTER_STORING).IsEmpty())
        m_oModel.SetItemVal(M::MI_ACTION_AFTER_STORING, 1);
    m_poDialog->Refresh();
    ShowIncrements();
}

void DefinePointControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId == CTL_Config) {
        // The typed values go into the model first, because BuildLines deletes the controls that
        // hold them.
        m_poDialog->Store();
        BuildLines();
    }
}

// Sets the distance, the base of the steps and the chainage together. Setting one of them alone
// would let the screen show a place that stepping does not start from.
void DefinePointControllerC::SetPlace(double dDistAlong)
{
    m_oModel.SetDefinedDistAlong(dDistAlong);
    VERIFY(m_oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dDistAlong));
    m_oModel.SetDefinedChainage(DistAlongToChainage(m_oModel, dDistAlong));
}

void DefinePointControllerC::TypePlace(double dDistAlong)
{
    // A place stepped to and stored again unchanged keeps the base of the steps.
    if (!IsEqual(dDistAlong, m_oModel.GetDefinedDistAlong()))
        SetPlace(dDistAlong);
}

void DefinePointControllerC::MoveTo(double dDistAlong)
{
    // Stored first so that Refresh does not wipe out an offset just typed. A place typed along
    // with it is replaced by the line below.
    m_poDialog->Store();
    SetPlace(dDistAlong);
    m_poDialog->Refresh();
}

void DefinePointControllerC::Step(bool bForward)
{
    // The step has to start from what is typed on the screen, not from the last stored place. The
    // design point belongs to the old place and is dropped before the step.
    m_poDialog->Store();
    m_oModel.ClearDesignPoint();
    if (bForward)
        StepForward(m_oModel);
    else
        StepBackward(m_oModel);
    // The stepper moves the base only to the increments' own places, as on the stake page.
    m_poDialog->Refresh();
}

void DefinePointControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    // Beyond its ends the line is extended, which the surveyor is to agree to.
    const int nLength = IsSegmentTask(m_oModel.GetTask()) ? M::MI_SEGMENT_LENGTH : M::MI_LINE_LENGTH;
    // If the length is not known the question below is left out, as there is no end to compare
    // with.
    const double dLength = m_oModel.GetItem(nLength).GetOr(UNDEFINED);
    const double dAlong = m_oModel.GetDefinedDistAlong();
    // Half a millimetre is allowed at either end. On a line of 100 m a place at 100.0004 passes
    // unasked, while 100.001 brings up the question. If the surveyor declines, the screen stays
    // open with the entries as they are.
    if (std::isfinite(dLength) && std::isfinite(dAlong) &&
        (dAlong < -BEYOND_TOLERANCE || dAlong > dLength + BEYOND_TOLERANCE) &&
        !GUI::Ask(StringC(dAlong < 0.0 ? M_BEFORE_LINE : M_BEYOND_LINE), MSG_BeyondLine))
        return;
    // Done last, so a declined question leaves the design point and the steps untouched.
    TakeDefinedChainage(m_oModel);
    Close(EC_KEY_CONT);
}

// Turns a position from any sensor into east, north and height in the grid of the line. The point
// is empty when there is no plan position or the conversion fails, so callers must check it. A
// good plan position without a usable height is still returned, with the height undefined.
GMP::Point3DC ToMeasuredPoint(const SDI::PositionC& oPosition)
{
    if (!oPosition.HasPlan())
        return {};
    try {
        // A receiver's position is geodetic; the line lies in the grid, with orthometric heights.
        const CVT::ConverterC oConverter;
        SDI::PositionC oGrid = SDI::ToGrid(oPosition, oConverter);
        if (!oGrid.IsGrid() || !oGrid.HasPlan())
            return {};
        // An ellipsoidal height differs from an orthometric one by the geoid's height, often tens
        // of metres, so it must not be compared with the line as it is. If it cannot be converted
        // it is dropped and the plan position is kept.
        if (oGrid.HasHeight() && oGrid.eHeightKind != SDI::HK_Orthometric) {
            CVT::PositionC oConverted = SDI::ToConverterPosition(oGrid);
            const bool bHeight = oConverter.ConvertHeight(oConverted, CVT::HK_Orthometric);
            oGrid = SDI::FromConverterPosition(oConverted);
            if (!bHeight)
                oGrid.dHeight = UNDEFINED;
        }
        return {oGrid.dEast, oGrid.dNorth, oGrid.HasHeight() ? oGrid.dHeight : UNDEFINED};
    } catch (const CVT::ErrorC&) {
        return {};
    }
}

// The information page

InfoDialogC::InfoDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey) : m_oModel(oModel), m_oSurvey(oSurvey)
{
    SetHelpId(HLP_Info);
}

void InfoDialogC::Rebuild()
{
    // A page that was never shown has no lines to replace.
    if (!IsShown() && GetCtrls().empty())
        return;
    // The old lines go first, as CreateCtrls only adds.
    DeleteAllCtrls();
    CreateCtrls();
    Refresh();
}

// Builds the page from the lines chosen in the settings. A line is one of three sorts: a value of
// this application's model, an empty space, or a value of the survey system, which is made by
// QAF::CreateComboLine. The heights of a terrain model follow at the end when that mode is set.
void InfoDialogC::CreateCtrls()
{
    const auto* poConfig = dynamic_cast<const ConfigModelC*>(m_oModel.GetConfigModel());
    if (!VERIFY(poConfig != nullptr))
        return;
    // The surveyor may choose a value twice, so the lines go without ids.
    const auto fnAddValue = [this, poConfig](int nItem, GUI::InputKindT eKind, const StringC& strLabel) {
        GUI::ComboLineCtrlC& oLine = AddOutput(GUI::NO_ID, eKind, strLabel);
        // Bound to a getter alone: the value is taken from the model at each refresh and cannot be
        // edited.
        oLine.Bind([this, nItem] { return m_oModel.GetItem(nItem); });
        // Chainages are greyed while places are given as distances along the line.
        if (nItem == M::MI_DEFINED_CHAINAGE || nItem == M::MI_DELTA_CHAINAGE || nItem == M::MI_CHAINAGE)
            oLine.SetSwitchedOff(!poConfig->IsChainageUsed());
    };
    for (unsigned unLine = 0; unLine < ConfigModelC::INFO_PAGE_LINES; ++unLine) {
        ConfigModelC::InfoDescriptionC oLine{};
        // A line without a description leaves no gap; the next one moves up.
        if (!poConfig->GetInfoPageLineDescription(unLine, oLine))
            continue;
        if (oLine.eItemType == ConfigModelC::IT_USER_TYPE) {
            // An item that the model does not have is left out, since there would be nothing to
            // show for it.
            if (m_oModel.HasItem(oLine.usItemId))
                fnAddValue(oLine.usItemId, static_cast<GUI::InputKindT>(oLine.usInputKind),
                           GetInfoDescriptionText(oLine));
            continue;
        }
        if (oLine.usItemId == ConfigModelC::SMC_LineSpaceFull || oLine.usItemId == ConfigModelC::SMC_LineSpaceHalf) {
            AddSpacer(oLine.usItemId == ConfigModelC::SMC_LineSpaceFull ? GUI::SpacerCtrlC::GAP
                                                                        : GUI::SpacerCtrlC::GAP / 2);
            continue;
        }
        int nId = oLine.usItemId;
        // The settings hold the reflector height; with a GNSS receiver in use the antenna height
        // is shown in its place.
        if (nId == QAF::SMC_TYP_ReflectorHeight && m_oSurvey.GetMeasSys() == SDI::MS_Gnss)
            nId = QAF::SMC_TYP_AntennaHeight;
        // A line that this system does not offer is left out.
        if (std::unique_ptr<GUI::ComboLineCtrlC> poLine = QAF::CreateComboLine(nId, &m_oSurvey))
            AddCtrl(std::move(poLine));
    }
    // These three lines are added whatever the surveyor chose for the page.
    if (poConfig->GetHeightMode() == RefStakeoutControllerC::HM_Dtm) {
        fnAddValue(M::MI_DTM_HEIGHT, IC_Distance, P_DTM_HEIGHT);
        fnAddValue(M::MI_DTM_HEIGHT_DIFF, IC_Distance, P_DTM_HEIGHT_DIFF);
        fnAddValue(M::MI_DTM_LAYER, IC_String, P_DTM_LAYER);
    }
}

} // namespace REF
