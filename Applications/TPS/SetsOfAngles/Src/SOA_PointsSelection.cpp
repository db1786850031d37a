/*
 * Leads the user to a group of targets for measuring sets: an existing list, newly learned points,
 * or the targets already in the model. Learning checks the id, fills the model's new-target record
 * and hands over to the survey controller. The result arrives later in OnControllerClosed, which
 * compares target counts to see whether one was added. The selection and learning controllers
 * share one SetsModelC, so targets, list name and learning flag pass between them through it.
 * While the learning screen is in front, it also keeps the target height in step with the
 * instrument's way of measuring.
 */
#include "SOA_PointsSelection.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QTF_ChangeFace.hpp"
#include "ODM_Point.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_SurveyTexts.hpp"
#include "QAF_Texts.hpp"
#include "SOA_ConfigController.hpp"
#include "SOA_Help.hpp"
#include "SOA_PointListScreens.hpp"
#include "SOA_Survey.hpp"
#include "SOA_Texts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "UTL_Sound.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int DLG_Selection = 20;
constexpr int DLG_SelectPoint = 0;

constexpr int MSG_TargetExists = 68;
constexpr int MSG_EndLearning = 5901;
constexpr int MSG_OneTargetOnly = 5919;
constexpr int MSG_TooManyTargets = 5920;
constexpr int MSG_NoTargetId = 66;
/// Heard as the target without an id is refused.
constexpr const char* NO_ID_SOUND = "ding";
/// A target's reflector lies no further above or below it, in metres.
constexpr double MAX_REFLECTOR_HEIGHT = 100.0;
constexpr int MSG_TwoTargetsNeeded = 5910;
constexpr int MSG_StoreAsList = 5921;
constexpr int MSG_AutoAimOff = 5917;

} // namespace

// ---- Points selection

PointsSelectionControllerC::PointsSelectionControllerC(SetsModelC& oModel)
    : m_oModel(oModel), m_poPointListModel(new PointsListsModelC(&oModel))
{
    SetModel(&oModel);
}

void PointsSelectionControllerC::OnInitialize()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Selection, StringC(T_POINTS_SELECTION));
    oDialog.SetHelpId(HELP_PointsSelection);
    oDialog.AddText(I_POINTS_SELECTION);
    m_poChoice = &oDialog.AddChoice(
        GUI::NO_ID, StringC(P_NEXT_STEP),
        {{V_OLD_GROUP, DS_PreviousGroup}, {V_NEW_GROUP, DS_NewGroup}, {V_MEASURE_SETS, DS_MeasureSets}});
    m_poChoice->SetSelectedId(DS_PreviousGroup);
    m_poChoice->OnChange([this] { UpdateTitle(); });
    SetKey(GUI::FK_F1, K_CONTINUE, [this] { OnF1Pressed(); });
    // The configuration controller is created on the first press and reused afterwards. Its
    // callback reads the set count whenever it is called, so it sees sets measured since the
    // creation.
    SetKey(GUI::FK_ShiftF2, GUI::K_CONF_TOK, [this] {
        if (!GetController(CTL_Config))
            AddController(CTL_Config, std::make_unique<ConfigControllerC>(
                                          *m_oModel.GetConfigModel(), [this] { return m_oModel.GetSetCount() > 0; }));
        SetActiveController(CTL_Config);
    });
}

void PointsSelectionControllerC::OnEnter()
{
    // Sets need targets.
    if (m_oModel.IsEmpty(LIST_Target) && m_poChoice->GetSelectedId() == DS_MeasureSets)
        m_poChoice->SetSelectedId(DS_PreviousGroup);
    UpdateTitle();
}

void PointsSelectionControllerC::UpdateTitle()
{
    GUI::DialogC* poDialog = GetDialog(DLG_Selection);
    if (!poDialog)
        return;
    const bool bNamed = m_poChoice->GetSelectedId() == DS_MeasureSets && !m_strListName.IsEmpty();
    poDialog->SetTitle(bNamed ? UTL::Format("%s %s", StringC(T_POINTS_SELECTION), m_strListName)
                              : StringC(T_POINTS_SELECTION));
}

// Only the choice to measure sets can close the controller from here. The other two activate a
// child controller, whose end is handled in OnControllerClosed.
void PointsSelectionControllerC::OnF1Pressed()
{
    const int nChoice = m_poChoice->GetSelectedId();
    if (nChoice == DS_PreviousGroup) {
        if (!GetController(SOA_ManagePointList))
            AddController(SOA_ManagePointList, std::make_unique<ManagePointListControllerC>(*m_poPointListModel));
        VERIFY(SetActiveController(SOA_ManagePointList));
        return;
    }
    if (nChoice == DS_MeasureSets) {
        // Without targets there is nothing to measure sets with, and learning is the other choice, not this one.
        if (m_oModel.IsEmpty(LIST_Target))
            GUI::ShowError(M_LEARN_TWO_TARGETS, MSG_TwoTargetsNeeded);
        else if (TakeTargetsForSets())
            Close(GUI::EC_KEY_CONT);
        return;
    }
    // Read before the reset and handed back after it, so that the new group starts with the
    // present settings whatever the reset does to the model.
    TPI::MeasConfigC oConfig;
    VERIFY(oConfig.Get());
    m_oModel.Reset();
    m_oModel.SetMeasConfig(oConfig, false);
    // The name is held twice, here for the title and in the model. Both are emptied, because
    // OnControllerClosed copies the model's name back when the learning ends.
    m_strListName.Clear();
    m_oModel.SetPointListName({});
    if (!GetController(SOA_DefinePointList))
        AddController(SOA_DefinePointList, std::make_unique<DefinePointListControllerC>(m_oModel, *m_poPointListModel));
    SetActiveController(SOA_DefinePointList);
}

// A child that leaves targets behind moves the choice on to measuring sets, whatever its exit
// code. Only one left by the continue key goes straight on to the sets. Without targets the
// earlier choice stays.
void PointsSelectionControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if ((nId != SOA_DefinePointList && nId != SOA_ManagePointList) || m_oModel.IsEmpty(LIST_Target))
        return;
    m_poChoice->SetSelectedId(DS_MeasureSets);
    m_strListName = m_oModel.GetPointListName();
    UpdateTitle();
    if (nExitCode == GUI::EC_KEY_CONT && TakeTargetsForSets())
        Close(GUI::EC_KEY_CONT);
}

// Ends an unfinished learning if at least two targets exist. With one target it shows the error
// and leaves the learning flag set, so that more can be learned. Once learning has ended, the
// count is not tested again.
bool PointsSelectionControllerC::TakeTargetsForSets()
{
    // Targets whose learning was left unfinished are taken as they are, if there are enough.
    if (!m_oModel.IsLearning())
        return true;
    if (m_oModel.GetTargetCount() < 2) {
        GUI::ShowError(M_LEARN_TWO_TARGETS, MSG_TwoTargetsNeeded);
        return false;
    }
    m_oModel.SetLearning(false);
    return true;
}

// ---- Learning

DefinePointListControllerC::DefinePointListControllerC(SetsModelC& oModel, PointsListsModelC& oPointLists)
    : m_oModel(oModel), m_oPointLists(oPointLists)
{
    SetModel(&oModel);
    SetTitle(T_LEARN_TARGETS);
}

void DefinePointListControllerC::OnInitialize()
{
    // Both controllers are added up front because Learn, FinishLearning and
    // ChangeFaceForNextTarget activate them by id without checking that they exist.
    AddController(SOA_Survey, std::make_unique<PointSurveyControllerC>(m_oModel));
    AddController(SOA_ChangeFace, std::make_unique<QTF::ChangeFaceControllerC>());
    GUI::DialogC& oDialog = MakeDialog(DLG_SelectPoint, StringC(T_LEARN_TARGETS));
    oDialog.SetHelpId(HELP_LearnTargets);
    m_poLearned = &oDialog.AddOutput(GUI::IC_Integer, P_TARGETS_LEARNED);
    oDialog.AddSpacer();
    m_poPointId = &oDialog.AddLine(GUI::IC_String, QAF::P_POINT_ID_TOK).MaxChars(ODM::DbPointC::MAX_ID_SIZE);
    // The reflector that the target is learned with, as the instrument has it: each target keeps its own.
    QAF::AddStockLine(oDialog, QAF::SMC_TYP_ReflectorHeight, &m_oModel)
        .Range(-MAX_REFLECTOR_HEIGHT, MAX_REFLECTOR_HEIGHT);
    oDialog.AddSpacer();
    // What the instrument measures to; without a prism the height is 0 until it measures to one again.
    namespace ST = QAF::SurveyTexts;
    // The ids of the entries are the EDM kinds themselves. SetTargetKind casts the selected id
    // straight back and Refresh selects by kind, so another entry needs a kind as its id too.
    m_poTargetKind =
        &oDialog.AddChoice(StringC(ST::P_TARGET), {{StringC(ST::V_PRISM), TPI::MeasConfigC::EK_IR},
                                                   {StringC(ST::V_ANY_SURFACE), TPI::MeasConfigC::EK_RL},
                                                   {StringC(ST::V_LONG_RANGE), TPI::MeasConfigC::EK_LongRange}});
    m_poTargetKind->OnChange([this] { SetTargetKind(); });
    QAF::AddStockLine(oDialog, QAF::SMC_TYP_Reflector, &m_oModel).OnChange([this] { ShowAdditiveConstant(); });
    m_poAddConst = &oDialog.AddOutput(GUI::IC_Distance, StringC(P_ADDITIVE_CONSTANT));
    oDialog.AddSpacer();
    m_poAutoMeasure = &oDialog.AddCheckBox(P_AUTO_MEASURE);
    oDialog.SetInfoText(I_LEARN);
    SetKey(GUI::FK_F1, K_LEARN, [this] { Learn(); });
    // A false result keeps the screen open: the user declined, or a survey or the list screen has
    // taken over and OnControllerClosed does the closing.
    SetKey(GUI::FK_F5, K_DONE, [this] {
        if (FinishLearning())
            Close(GUI::EC_KEY_CONT);
    });
    SetKey(GUI::FK_ShiftF4, K_PICK_POINT, [this] { PickPoint(); });
    SetIdKey();
}

// The key is labelled with the mode it switches to, not the one in force, so each press sets it
// anew. Going back to running ids proposes one at once; going to individual ids leaves the field
// as it is.
void DefinePointListControllerC::SetIdKey()
{
    SetKey(GUI::FK_ShiftF5, StringC(m_bIndividualIds ? QAF::K_RUNNING_ID_TOK : QAF::K_INDIVIDUAL_ID_TOK), [this] {
        m_bIndividualIds = !m_bIndividualIds;
        SetIdKey();
        if (!m_bIndividualIds)
            ProposeNextId();
    });
}

// Empties the field for individual ids. With running ids it leaves the field alone until a first
// target has been learned, as there is nothing to count on from.
void DefinePointListControllerC::ProposeNextId()
{
    if (m_bIndividualIds) {
        m_poPointId->SetString(StringC());
        return;
    }
    if (m_strLearning.IsEmpty())
        return;
    // The id after the last one learned that is not a target yet.
    StringC strNext = QAF::IncrementId(m_strLearning);
    // If 7 was learned last and 8 is already a target, the field gets 9, given that the increment
    // counts up by one. The loop is bounded by the largest number of targets, and an increment
    // that yields an empty id ends it and empties the field.
    for (int i = 0; i < unMAX_TARGETS && !strNext.IsEmpty() && m_oModel.FindTarget(strNext); ++i)
        strNext = QAF::IncrementId(strNext);
    m_poPointId->SetString(strNext);
}

// This order measures both faces of a target before the next one, so the instrument can end in
// face two. It is then turned back for the next target. Without a set, motors or valid angles
// nothing happens.
void DefinePointListControllerC::ChangeFaceForNextTarget()
{
    if (m_oModel.GetSetCount() == 0 || m_oModel.GetMeasMethod() != MM_A1A2B1B2 ||
        !TPI::Sensor()->HasCapability(TPI::CAP_Motorised))
        return;
    const SDI::TPSMeasDataC oAngles = TPI::Sensor()->GetAngles();
    if (oAngles.HasAngles() && oAngles.eFace == SDI::TPSMeasDataC::FK_Face2)
        VERIFY(SetActiveController(SOA_ChangeFace));
}

void DefinePointListControllerC::PickPoint()
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (oJob)
        RunController(SOA_DataManager, std::make_unique<SOADataManagementControllerC>(oJob));
}

// Has to run while the picker still exists, since the selection is read from it. Only the point's
// id is taken over; Learn looks the point up again by that id.
void DefinePointListControllerC::TakePickedPoint()
{
    const auto* poPicker = GetController<SOADataManagementControllerC>(SOA_DataManager);
    const ODM::PointRefC oPoint = poPicker ? poPicker->GetSelectedPointRef() : ODM::PointRefC();
    if (!oPoint) {
        GUI::ShowError(M_NO_POINT_PICKED);
        return;
    }
    StringC strId;
    if (!QAF::ReadFromJob([&] { strId = oPoint.GetName(); }, QAF::MSG_WriteFailed))
        return;
    m_poPointId->SetString(strId);
}

// True means that the list screen is running and that its end closes the learning. On false, after
// a No or when the screen could not be run, the caller has to close.
bool DefinePointListControllerC::OfferToStoreAsPointList()
{
    if (GUI::ShowMessage(GUI::MK_Question, MSG_StoreAsList, M_STORE_AS_LIST, GUI::MB_YesNo) != GUI::MB_Yes)
        return false;
    m_oPointLists.TakeOverTargets(&m_oModel);
    return RunController(SOA_PointList, std::make_unique<PointListTabbedControllerC>(
                                            m_oPointLists, PointListTabbedControllerC::T_Learned));
}

void DefinePointListControllerC::OnEnter()
{
    // The run's record in the job, which each measurement of the run names as it is stored.
    m_oModel.CreateApplRecord();
    m_poAutoMeasure->SetChecked(true);
    // Left without a prism, the learning still holds the height that it took away. It comes back with a prism only
    // while the instrument measures without one at the height of 0 that the learning gave it: what was set meanwhile
    // holds.
    TPI::MeasConfigC oConfig;
    if (!oConfig.Get() || oConfig.eEdmKind != TPI::MeasConfigC::EK_RL || oConfig.dReflectorHeight != 0.0)
        m_oSavedReflectorHeight.reset();
    Refresh();
}

void DefinePointListControllerC::OnResume()
{
    // The instrument's settings may have been changed on a screen that covered this one.
    FollowTargetKind();
    m_oSensorObserver.Attach(TPI::Sensor()->GetSubject());
}

void DefinePointListControllerC::OnSuspend()
{
    m_oSensorObserver.DetachAll();
}

void DefinePointListControllerC::OnLeave(int /*nExitCode*/)
{
    m_oSensorObserver.DetachAll();
}

// The saved height doubles as the sign that the height was taken away, so repeated calls change it
// only once. With 1.5 m set, a switch to EK_RL saves 1.5 and sets 0; the switch back sets 1.5 and
// empties the saved value. Long range counts as measuring to a prism here and keeps its height.
void DefinePointListControllerC::FollowTargetKind()
{
    TPI::MeasConfigC oConfig;
    if (!oConfig.Get())
        return;
    const bool bReflectorless = oConfig.eEdmKind == TPI::MeasConfigC::EK_RL;
    if (bReflectorless && !m_oSavedReflectorHeight) {
        m_oSavedReflectorHeight = m_oModel.GetTargetHeight();
        m_oModel.SetTargetHeight(0.0);
    } else if (!bReflectorless && m_oSavedReflectorHeight) {
        const double dHeight = *m_oSavedReflectorHeight;
        // Emptied before the height is set, so that a call back into this method during the
        // setting finds nothing left to restore.
        m_oSavedReflectorHeight.reset();
        m_oModel.SetTargetHeight(dHeight);
    }
    Refresh();
}

// Asked only before the first target, and only if the instrument can aim by itself, has this
// switched off and does not measure in EK_RL. Learning goes on whatever the answer.
void DefinePointListControllerC::OfferAutomaticAiming() const
{
    TPI::MeasConfigC oConfig;
    if (m_oModel.GetTargetCount() > 0 || !TPI::Sensor()->HasCapability(TPI::CAP_AutoAim) || !oConfig.Get() ||
        oConfig.eAimMode != TPI::MeasConfigC::AM_Off || oConfig.eEdmKind == TPI::MeasConfigC::EK_RL)
        return;
    const int nAnswer =
        GUI::MessageDialogC(GUI::MK_Information, MSG_AutoAimOff, StringC(M_AUTO_AIM_OFF) + StringC(M_AUTO_AIM_OFFER))
            .SetKey(GUI::FK_F1, StringC(K_SWITCH_ON))
            .SetKey(GUI::FK_F4, StringC(GUI::K_OK_TOK))
            .Run();
    if (nAnswer == GUI::FK_F1 && VERIFY(oConfig.SetAimMode(TPI::MeasConfigC::AM_On)))
        VERIFY(oConfig.Activate());
}

void DefinePointListControllerC::ShowAdditiveConstant()
{
    TPI::MeasConfigC oConfig;
    m_poAddConst->SetValue(oConfig.Get() ? oConfig.dReflectorConstant : UNDEFINED);
}

void DefinePointListControllerC::SetTargetKind()
{
    TPI::MeasConfigC oConfig;
    const auto eKind = static_cast<TPI::MeasConfigC::EdmKindT>(m_poTargetKind->GetSelectedId());
    // If any of the three steps fails, the refresh sets the choice back to the kind that the
    // configuration reports.
    if (!oConfig.Get() || !oConfig.SetEDMKind(eKind) || !oConfig.Activate()) {
        GUI::ShowError(M_TARGET_KIND_REFUSED);
        Refresh();
    }
}

void DefinePointListControllerC::Refresh()
{
    m_poLearned->SetValue(m_oModel.GetTargetCount());
    if (TPI::MeasConfigC oConfig; oConfig.Get())
        m_poTargetKind->SetSelectedId(oConfig.eEdmKind);
    ShowAdditiveConstant();
    if (GUI::DialogC* poDialog = GetDialog(DLG_SelectPoint))
        poDialog->Refresh();
}

// The checks come first and can each end the learning of this target. After them the new-target
// record is filled and the survey takes over, so this method returns before anything has been
// measured.
void DefinePointListControllerC::Learn()
{
    if (m_oModel.GetTargetCount() >= unMAX_TARGETS) {
        GUI::ShowMessage(GUI::MK_Information, MSG_TooManyTargets, M_TOO_MANY_TARGETS);
        return;
    }
    const StringC strId = m_poPointId->GetString().Trimmed();
    if (strId.IsEmpty()) {
        UTL::SoundC::Play(NO_ID_SOUND);
        GUI::ShowError(M_TARGET_ID_EMPTY, MSG_NoTargetId);
        return;
    }
    // FindTarget gives 0 for an unknown id, otherwise the number under which the target can be
    // deleted. An existing target goes only after a Yes.
    if (const std::uint16_t unFound = m_oModel.FindTarget(strId)) {
        const StringC strText = UTL::Format(M_TARGET_EXISTS, strId);
        if (GUI::ShowMessage(GUI::MK_Warning, MSG_TargetExists, strText, GUI::MB_YesNo) != GUI::MB_Yes)
            return;
        if (!VERIFY(m_oModel.Delete(LIST_Target, unFound)))
            return;
    }
    // Has to come before the configuration is read below, so that automatic aiming switched on
    // here is stored with this target.
    OfferAutomaticAiming();
    NewTargetC& oNew = m_oModel.GetNewTarget();
    // Cleared first, so that no point reference or setting of the previous target survives where a
    // read below fails or the id is not in the job.
    oNew = {};
    oNew.m_strPointId = strId;
    // Counted after a replaced target has been deleted. With 5 targets, learning one again drops
    // the count to 4, and the survey's 5 then shows as an addition.
    m_unTargetsBefore = m_oModel.GetTargetCount();
    oNew.m_bAutoMeasure = m_poAutoMeasure->IsChecked();
    TPI::MeasConfigC oConfig;
    if (oConfig.Get())
        oNew.m_oConfig.oMeasConfig = oConfig;
    TPI::PrismSearchConfigC oSearch;
    if (oSearch.Get())
        oNew.m_oConfig.oPrismSearch = oSearch;
    // A point of the job with coordinates gives the direction to turn to in the later sets.
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    if (const ODM::PointRefC oPoint = oJob ? ODM::FindPoint(oJob, strId) : ODM::PointRefC()) {
        oNew.m_ulUniqueId = static_cast<std::uint32_t>(oPoint.GetUniqueId());
        oNew.m_bKnownPoint = oPoint.GetGridPosition().HasPlan();
    }
    oNew.m_bAddTarget = true;
    SetActiveController(SOA_Survey);
}

// Returns true if the screen may close now. No targets close it without a question; a declined
// question keeps it open.
bool DefinePointListControllerC::FinishLearning()
{
    const std::uint16_t unTargets = m_oModel.GetTargetCount();
    if (unTargets == 0)
        return true;
    if (unTargets == 1) {
        if (GUI::ShowMessage(GUI::MK_Question, MSG_OneTargetOnly, M_ONE_TARGET_ONLY, GUI::MB_YesNo) != GUI::MB_Yes)
            return false;
        // With learning still on, the selection controller's TakeTargetsForSets refuses to go on
        // to the sets, and the single target is kept for more to be added.
        m_oModel.SetLearning(true);
        return true;
    }
    if (GUI::ShowMessage(GUI::MK_Question, MSG_EndLearning, M_END_LEARNING, GUI::MB_YesNo) != GUI::MB_Yes)
        return false;
    // Cleared before a survey is started below, because OnControllerClosed tells by this flag
    // whether a survey learned a target or completed set 1.
    m_oModel.SetLearning(false);
    std::uint16_t unTarget = 0;
    std::uint16_t unSet = 0;
    const MethodT eMethod = m_oModel.GetMeasMethod();
    // Orders that measure face two of set 1 after all targets have been learned measure it now.
    if (eMethod == MM_A1B1A2B2 || eMethod == MM_A1B1B2A2 || !m_oModel.AreAllSetCompleted(unTarget, unSet, 1, 1)) {
        // Remeasuring is requested only if no next target is waiting. If neither gives the survey
        // anything to do, the list is offered at once.
        if (m_oModel.GetNextTarget().m_bValid || m_oModel.RemeasureAllSets()) {
            SetActiveController(SOA_Survey);
            return false;
        }
    }
    return !OfferToStoreAsPointList();
}

void DefinePointListControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == SOA_DataManager) {
        if (nExitCode == GUI::EC_KEY_CONT)
            TakePickedPoint();
        RemoveController(SOA_DataManager);
        Refresh();
        return;
    }
    if (nId == SOA_PointList) {
        RemoveController(SOA_PointList);
        // The list screen is the last step of learning, so its end closes this one too, whatever
        // its exit code.
        VERIFY(Close(GUI::EC_KEY_CONT));
        return;
    }
    Refresh();
    // The count decides, not the exit code, so a target that was stored is noticed even if the
    // survey was left another way. Moving the base count up keeps a later close from taking the
    // same target as new again.
    if (nId == SOA_Survey && m_oModel.GetTargetCount() > m_unTargetsBefore) {
        m_strLearning = m_oModel.GetNewTarget().m_strPointId;
        m_unTargetsBefore = m_oModel.GetTargetCount();
        ProposeNextId();
    }
    if (nId != SOA_Survey || nExitCode != GUI::EC_KEY_CONT)
        return;
    if (m_oModel.IsLearning()) {
        ChangeFaceForNextTarget();
        return;
    }
    // After learning, the survey closes once set 1 is complete, or the targets were discarded.
    if (m_oModel.IsEmpty(LIST_Target)) {
        Close(GUI::EC_KEY_ESC);
        return;
    }
    if (!OfferToStoreAsPointList())
        Close(GUI::EC_KEY_CONT);
}

} // namespace SOA
