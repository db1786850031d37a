#include "REF_Application.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CVT_Error.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_MeasSys.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "ODM_Feature.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "REF_Computations.hpp"
#include "REF_Config.hpp"
#include "REF_Definition.hpp"
#include "REF_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SystemState.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_StartRequest.hpp"
#include "UTL_Verify.hpp"

namespace REF {

namespace {

using M = RefLineModelC;

struct TaskLookC {
    int eTask;
    UTL::TextC oValue, oPrompt;
    RSC::PictureT ePicture;
};

constexpr TaskLookC TASKS[] = {
    {TSK_MEAS_TO_LINE, V_TASK_MEAS_TO_LINE, P_TASK_MEAS_TO_LINE, RSC::PIC_RefLineMeasure},
    {TSK_MEAS_LINE_SLOPE, V_TASK_LINE_AND_SLOPE, P_TASK_MEAS_LINE_SLOPE, RSC::PIC_RefLineMeasure},
    {TSK_MEAS_SEGMENT, V_TASK_SEGMENT, P_TASK_MEAS_SEGMENT, RSC::PIC_RefLineMeasure},
    {TSK_MEAS_SEGMENT_SLOPE, V_TASK_SEGMENT_AND_SLOPE, P_TASK_MEAS_SEGMENT_SLOPE, RSC::PIC_RefLineMeasure},
    {TSK_STAKE_TO_LINE, V_TASK_STAKE_TO_LINE, P_TASK_STAKE_TO_LINE, RSC::PIC_RefLineStake},
    {TSK_STAKE_LINE_SLOPE, V_TASK_LINE_AND_SLOPE, P_TASK_STAKE_LINE_SLOPE, RSC::PIC_RefLineStake},
    {TSK_GRIDSTAKE_LINE, V_TASK_GRID, P_TASK_GRIDSTAKE, RSC::PIC_RefLineStake},
    {TSK_STAKE_SEGMENT, V_TASK_SEGMENT, P_TASK_STAKE_SEGMENT, RSC::PIC_RefLineStake},
    {TSK_STAKE_SEGMENT_SLOPE, V_TASK_SEGMENT_AND_SLOPE, P_TASK_STAKE_SEGMENT_SLOPE, RSC::PIC_RefLineStake},
};

constexpr int SETTINGS_SET = 131;
constexpr std::uint32_t SETTINGS_VERSION = 1;

/// The start codes of a start on a picked line: the task they set (0 for the stored one) and the first screen.
struct PreselectedStartC {
    int nCode;
    int eTask;
    int nController;
};

constexpr PreselectedStartC PRESELECTED_STARTS[] = {
    {58, 0, CTL_SELECT_TASK},
    {59, 0, CTL_SELECT_TASK},
    {60, TSK_STAKE_TO_LINE, CTL_DEFINE_POINT},
    {61, TSK_STAKE_LINE_SLOPE, CTL_DEFINE_SLOPE},
    {62, TSK_MEAS_TO_LINE, CTL_MEASURE_LINE},
    {63, TSK_MEAS_LINE_SLOPE, CTL_DEFINE_SLOPE},
};

} // namespace

std::vector<int> GetOfferedTasks(int eApplKind)
{
    std::vector<int> aeTasks;
    for (const TaskLookC& oTask : TASKS)
        if (IsStakeTask(oTask.eTask) == (eApplKind == M::AK_Stake))
            aeTasks.push_back(oTask.eTask);
    return aeTasks;
}

// The settings of a run

RefLineConfigC::RefLineConfigC()
    : AppConfigModelC(APPLICATION, SDI::SystemStateC::Instance().GetActiveMeasSys() == SDI::MS_Gnss ? 1 : 0, VERSION,
                      StringC(TT_SETTINGS))
{
}

void RefLineConfigC::SetDefaultValues()
{
    SetDefaults();
    m_nOrientation = 7;
    m_nStakeMode = 1;
    m_eBeepOn = NO;
    m_nBeepDistType = 1;
    m_dBeepDist = 0.5;
    m_eVisualOn = YES;
}

// The application

RefLineApplC::RefLineApplC(int nNumber, int eApplKind) : ApplicationC(nNumber), m_poModel(new RefLineModelC(m_poConfig))
{
    m_poModel->SetApplKind(eApplKind);
    SetModel(m_poModel.get());
    AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
}

std::unique_ptr<GUI::ControllerC> RefLineApplC::CreateConfigController()
{
    return std::make_unique<ConfigControllerC>(*m_poConfig);
}

void RefLineApplC::OnActivate()
{
    QAF::StartRequestC oRequest = QAF::StartRequestC::Current();
    QAF::StartRequestC::Clear();
    // The settings of the run, before any screen shows them.
    if (!m_poConfig->IsLoaded()) {
        ConfigControllerC oLoader(*m_poConfig);
        oLoader.LoadConfigData();
    }
    VERIFY(LoadApplConfig());
    QAF::JobHelperC oJob;
    oJob.AttachDatabase(QAF::GetDataJob());
    m_poModel->SetJobContext(oJob);
    m_poModel->GetQpxModel().SetDatabase(QAF::GetDataJob());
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

void RefLineApplC::OnLeave(int /*nExitCode*/)
{
    VERIFY(StoreApplConfig());
}

bool RefLineApplC::StartWithLine(const QAF::StartRequestC& oRequest)
{
    const int nCode = oRequest.cCode;
    const auto fnRefuse = [this](const UTL::TextC& oText, int nNumber) {
        GUI::ShowError(oText, nNumber);
        Close(EC_KEY_ESC);
        return false;
    };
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
    if (IsStakeTask(eTask) != (m_poModel->GetApplKind() == M::AK_Stake))
        return fnRefuse(M_UNKNOWN_START, MSG_UnknownStart);
    ODM::FeatureRefC oFeature;
    try {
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
    m_poModel->SetTask(eTask);
    m_poConfig->SetTask(eTask);
    m_poModel->SetLineReversed(false);
    VERIFY(m_poModel->SetItemVal(M::MI_SEGMENT_INDEX, std::int64_t{1}));
    VERIFY(m_poModel->SetItemVal(M::MI_DEFINED_DIST_ALONG_LINE, 0.0));
    m_poModel->SetDefinedChainage(m_poModel->GetItem(M::MI_LINE_START_CHAINAGE).GetOr(0.0));
    Run(poStart->nController);
    return true;
}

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
    m_eOtherTask = bStake ? eMeasTask : eStakeTask;
    m_poConfig->SetTask(m_poModel->GetTask());
    VERIFY(m_poModel->SetItemVal(M::MI_USE_INCREMENTS, oArchive.ReadBool()));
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

int RefLineApplC::PreviousOf(int nId) const
{
    const int eTask = m_poModel->GetTask();
    if (nId != CTL_DEFINE_SLOPE && IsSlopeTask(eTask))
        return CTL_DEFINE_SLOPE;
    return IsSegmentTask(eTask) ? CTL_SELECT_SEGMENT : CTL_SELECT_LINE;
}

void RefLineApplC::OnControllerClosed(int nId, int nExitCode)
{
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
        return;
    }
    const bool bOk = nExitCode == EC_KEY_CONT;
    const bool bBack = nExitCode == EC_KEY_ESC;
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
            RemoveController(CTL_SELECT_LINE);
            Run(CTL_SELECT_TASK);
        }
        break;
    case CTL_SELECT_SEGMENT: Run(bBack ? CTL_SELECT_LINE : NextAfter(CTL_SELECT_SEGMENT)); break;
    case CTL_DEFINE_SLOPE:
        if (bBack)
            Run(PreviousOf(CTL_DEFINE_SLOPE));
        else
            Run(IsStakeTask(m_poModel->GetTask()) ? CTL_DEFINE_POINT : CTL_MEASURE_LINE);
        break;
    case CTL_DEFINE_POINT: Run(bBack ? PreviousOf(CTL_DEFINE_POINT) : CTL_STAKE_LINE); break;
    case CTL_STAKE_LINE: Run(CTL_DEFINE_POINT); break;
    case CTL_MEASURE_LINE:
        VERIFY(bBack);
        Run(bBack ? PreviousOf(CTL_MEASURE_LINE) : CTL_MEASURE_LINE);
        break;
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
    for (const int eTask : GetOfferedTasks(oModel.GetApplKind()))
        for (const TaskLookC& oTask : TASKS)
            if (oTask.eTask == eTask)
                m_poTasks->AddItem(oTask.oValue, oTask.oPrompt, eTask, oTask.ePicture);
    SetKey(FK_F1, GUI::K_OK_TOK);
    SetKey(FK_ShiftF2, K_CONFIG, [this] {
        // The settings show the defaults of the task on show; the run keeps its task until OK.
        if (auto* poConfig = dynamic_cast<ConfigModelC*>(m_oModel.GetConfigModel()))
            poConfig->SetTask(m_poTasks->GetSelectedId());
        OpenConfiguration(*this);
    });
}

void SelectTaskControllerC::OnResume()
{
    m_poTasks->SetSelectedId(m_oModel.GetTask());
}

void SelectTaskControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId == CTL_Config)
        RemoveController(CTL_Config);
}

void SelectTaskControllerC::OnF1Pressed()
{
    const int eTask = m_poTasks->GetSelectedId();
    if (!VERIFY(eTask >= 0))
        return;
    // Another task starts without the shifts and offsets of the last.
    if (eTask != m_oModel.GetTask()) {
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
    oModel.SetItemVal(M::MI_LINE_INDEX, static_cast<std::int64_t>(oFeature.GetUniqueId()));
    oModel.SetItemVal(M::MI_LINE_NAME, poReference->GetReferenceName());
    oModel.SetItemVal(M::MI_LINE_START_CHAINAGE, poReference->GetStartChainage());
    oModel.SetItemVal(M::MI_LINE_LENGTH, poReference->GetLength());
    oModel.SetItemVal(M::MI_NUMBER_OF_SEGMENTS, static_cast<std::int64_t>(poReference->GetSegmentCount()));
    return true;
}

class SelectLineControllerC::LineDialogC : public GUI::DialogC {
public:
    explicit LineDialogC(RefLineModelC& oModel) : m_oModel(oModel) { SetHelpId(HLP_Line); }

protected:
    void CreateCtrls() override
    {
        UTL::RefPtrC<QPX::QpxModelC> poQpx(&m_oModel.GetQpxModel());
        Add<QPX::QpxReferenceComboLineC>(ID_Line, poQpx, false, StringC(P_LINE));
        AddCheckBox(ID_Reverse, P_REVERSE_LINE)
            .Bind([this] { return GUI::ItemValueC(m_oModel.IsLineReversed()); },
                  [this](const GUI::ItemValueC& oValue) { m_oModel.SetLineReversed(oValue.GetOr(false)); });
        AddSpacer();
        AddOutput(ID_Start, IC_Chainage, P_START_CHAINAGE);
        AddOutput(ID_Length, IC_Distance, P_LENGTH);
    }

    void UpdateFromModel() override
    {
        const QPX::QpxReferenceGeometryC* poReference = m_oModel.GetQpxModel().GetReferenceGeometry();
        GetLine(ID_Start)->SetValue(poReference ? poReference->GetStartChainage() : UNDEFINED);
        GetLine(ID_Length)->SetValue(poReference ? poReference->GetLength() : UNDEFINED);
    }

    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        if (nCtrlId == ID_Line && GUI::IsValueChange(nEvent)) {
            BuildChosenLine();
            UpdateFromModel();
        }
    }

public:
    /// The row that the line stands on becomes the model's reference, unless it is that already.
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
    }

private:
    enum { ID_Line = 1, ID_Reverse = 2, ID_Start = 3, ID_Length = 4 };

    RefLineModelC& m_oModel;
};

SelectLineControllerC::SelectLineControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(oModel.GetApplKind() == M::AK_Stake ? TT_STAKE_TO_LINE : TT_MEASURE_TO_LINE);
    m_poDialog = AddDialog(CTL_SELECT_LINE, std::make_unique<LineDialogC>(oModel), true);
    m_poDialog->SetTitle(TT_SELECT_LINE);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void SelectLineControllerC::OnInitialize()
{
    QPX::QpxReferencesListIteratorC oList(m_oModel.GetQpxModel());
    oList.Refresh(true);
    if (oList.GetItemCount() == 0) {
        GUI::ShowError(M_NO_LINE_IN_JOB, MSG_NoLineInJob);
        Close(EC_KEY_ESC);
    }
}

void SelectLineControllerC::OnResume()
{
    m_poDialog->BuildChosenLine();
    m_poDialog->Refresh();
}

void SelectLineControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    m_poDialog->BuildChosenLine();
    if (!TakeChosenLine(m_oModel))
        return;
    Close(EC_KEY_CONT);
}

// The point

void TakeDefinedChainage(RefLineModelC& oModel)
{
    oModel.ClearDesignPoint();
    oModel.m_nStepperState = 0;
    const double dAlong = ChainageToDistAlong(oModel, oModel.GetDefinedChainage());
    oModel.SetDefinedDistAlong(dAlong);
    // Stepping counts its increments from the place that the surveyor defined.
    VERIFY(oModel.SetItemVal(M::MI_BASE_DIST_ALONG_LINE, dAlong));
}

DefinePointControllerC::DefinePointControllerC(RefLineModelC& oModel) : m_oModel(oModel)
{
    SetTitle(TT_STAKE_TO_LINE);
    // The items of stepping, which the model leaves to the screens that use them.
    for (const auto& [nItem, eType] : std::initializer_list<std::pair<int, GUI::GModelC::ValueTypeT>>{
             {M::MI_BASE_DIST_ALONG_LINE, GUI::GModelC::VT_Real},
             {M::MI_APPLY_SHIFTS, GUI::GModelC::VT_Boolean},
             {M::MI_LEFTRIGHT_SHIFT, GUI::GModelC::VT_Real},
             {M::MI_VERTICAL_SHIFT, GUI::GModelC::VT_Real},
             {M::MI_DESIGN_PT_TYPE, GUI::GModelC::VT_Long},
             {M::MI_DESIGN_PT_VTYPE, GUI::GModelC::VT_Long}})
        if (!oModel.HasItem(nItem))
            oModel.AddItem(nItem, eType);
    m_poDialog = &MakeDialog(CTL_DEFINE_POINT, TT_DEFINE_POINT);
    m_poDialog->SetHelpId(HLP_Point);
    const auto Bound = [this](int nItem) {
        return std::pair{[this, nItem] { return m_oModel.GetItem(nItem); },
                         [this, nItem](const GUI::ItemValueC& oValue) { m_oModel.SetItemVal(nItem, oValue); }};
    };
    const auto [fnGetChainage, fnSetChainage] = Bound(M::MI_DEFINED_CHAINAGE);
    m_poDialog->AddLine(M::MI_DEFINED_CHAINAGE, IC_Chainage, P_CHAINAGE).Required().Bind(fnGetChainage, fnSetChainage);
    const auto [fnGetOffset, fnSetOffset] = Bound(M::MI_DEFINED_OFFSET);
    m_poDialog->AddLine(M::MI_DEFINED_OFFSET, IC_Distance, P_OFFSET)
        .Range(-1000.0, 1000.0)
        .Bind(fnGetOffset, fnSetOffset);
    m_poDialog->AddSpacer();
    auto& oUse = m_poDialog->AddCheckBox(M::MI_USE_INCREMENTS, P_USE_INCREMENTS);
    oUse.Bind(
        [this] { return GUI::ItemValueC(m_oModel.GetItemBool(M::MI_USE_INCREMENTS)); },
        [this](const GUI::ItemValueC& oValue) { m_oModel.SetItemVal(M::MI_USE_INCREMENTS, oValue.GetOr(false)); });
    const auto [fnGetIncrement, fnSetIncrement] = Bound(M::MI_INCREMENT_VALUE);
    m_poDialog->AddLine(M::MI_INCREMENT_VALUE, IC_Distance, P_INCREMENT)
        .Range(0.01, 1000.0)
        .Required()
        .Bind(fnGetIncrement, fnSetIncrement);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    const auto Increment = [this] { return m_poDialog->GetLine(M::MI_INCREMENT_VALUE)->GetValueOr(0.0); };
    const auto Defined = [this] {
        return m_poDialog->GetLine(M::MI_DEFINED_CHAINAGE)->GetValueOr(GetLineStartChainage(m_oModel));
    };
    SetKey(FK_F4, K_MINUS_INCREMENT, [this, Increment, Defined] { Step(Defined() - Increment()); });
    SetKey(FK_F5, K_PLUS_INCREMENT, [this, Increment, Defined] { Step(Defined() + Increment()); });
    SetKey(FK_ShiftF4, K_LINE_START, [this] { Step(GetLineStartChainage(m_oModel)); });
    SetKey(FK_ShiftF5, K_LINE_END,
           [this] { Step(GetLineStartChainage(m_oModel) + m_oModel.GetItem(M::MI_LINE_LENGTH).GetOr(0.0)); });
}

void DefinePointControllerC::OnResume()
{
    if (m_oModel.GetItem(M::MI_DEFINED_CHAINAGE).IsEmpty())
        m_oModel.SetDefinedChainage(GetLineStartChainage(m_oModel));
    if (m_oModel.GetItem(M::MI_DEFINED_OFFSET).IsEmpty())
        m_oModel.SetItemVal(M::MI_DEFINED_OFFSET, 0.0);
    if (m_oModel.GetItem(M::MI_INCREMENT_VALUE).IsEmpty())
        m_oModel.SetItemVal(M::MI_INCREMENT_VALUE, 10.0);
    m_poDialog->Refresh();
}

void DefinePointControllerC::Step(double dChainage)
{
    m_poDialog->GetLine(M::MI_DEFINED_CHAINAGE)->SetValue(dChainage);
}

void DefinePointControllerC::OnF1Pressed()
{
    if (!m_poDialog->Commit())
        return;
    TakeDefinedChainage(m_oModel);
    Close(EC_KEY_CONT);
}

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

void AddSensorLines(GUI::DialogC& oDialog, QAF::SurveyModelC& oSurvey)
{
    QAF::AddStockLine(oDialog, QAF::SMC_TYP_PointId, &oSurvey);
    QAF::AddStockLine(oDialog,
                      oSurvey.GetMeasSys() == SDI::MS_Gnss ? QAF::SMC_TYP_AntennaHeight : QAF::SMC_TYP_ReflectorHeight,
                      &oSurvey);
    oDialog.AddSpacer();
}

StakeValuesDialogC::StakeValuesDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey)
    : m_oModel(oModel), m_oSurvey(oSurvey)
{
    SetHelpId(HLP_Survey);
}

void StakeValuesDialogC::CreateCtrls()
{
    AddSensorLines(*this, m_oSurvey);
    const auto Value = [this](int nItem, GUI::InputKindT eKind, const StringC& strLabel) {
        AddOutput(nItem, eKind, strLabel).Bind([this, nItem] { return m_oModel.GetItem(nItem); });
    };
    Value(M::MI_DEFINED_CHAINAGE, IC_Chainage, P_CHAINAGE);
    Value(M::MI_DEFINED_OFFSET, IC_Distance, P_OFFSET);
    Value(M::MI_DEFINED_HEIGHT, IC_Distance, P_LINE_HEIGHT);
    AddSpacer();
    Value(M::MI_DELTA_DIST_ALONG_LINE, IC_Distance, P_ALONG_DIFF);
    Value(M::MI_DELTA_OFFSET, IC_Distance, P_ACROSS_DIFF);
    Value(M::MI_DELTA_HEIGHT, IC_Distance, P_HEIGHT_DIFF);
    Value(M::MI_CUT_FILL, IC_String, P_CUT_FILL);
    Value(M::MI_DESIGN_DISTANCE, IC_Distance, P_TO_TARGET);
}

// The measured values

LineValuesDialogC::LineValuesDialogC(RefLineModelC& oModel, QAF::SurveyModelC& oSurvey)
    : m_oModel(oModel), m_oSurvey(oSurvey)
{
    SetHelpId(HLP_Survey);
}

void LineValuesDialogC::AddValue(int nItem, GUI::InputKindT eKind, const StringC& strLabel)
{
    AddOutput(nItem, eKind, strLabel).Bind([this, nItem] { return m_oModel.GetItem(nItem); });
}

void LineValuesDialogC::CreateCtrls()
{
    AddSensorLines(*this, m_oSurvey);
    AddValue(M::MI_CHAINAGE, IC_Chainage, P_CHAINAGE);
    AddValue(M::MI_LINE_OFFSET, IC_Distance, P_OFFSET);
    AddValue(M::MI_DELTA_HEIGHT, IC_Distance, P_HEIGHT_DIFF);
    AddValue(M::MI_CUT_FILL, IC_String, P_CUT_FILL);
    AddValue(M::MI_DEFINED_HEIGHT, IC_Distance, P_LINE_HEIGHT);
    AddSpacer();
    AddValue(M::MI_DIST_ALONG_LINE, IC_Distance, P_DIST_ALONG);
    AddValue(M::MI_DIST_ALONG_LINE_TO_END, IC_Distance, P_DIST_TO_END);
    AddValue(M::MI_DIST_TO_START_POINT, IC_Distance, P_DIST_TO_START_POINT);
    AddValue(M::MI_DIST_TO_END_POINT, IC_Distance, P_DIST_TO_END_POINT);
}

} // namespace REF
