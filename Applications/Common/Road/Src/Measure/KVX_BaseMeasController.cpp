/*
 * Ties the tabbed measuring pages to the active setout method, the survey model and the storing of
 * points. Activation builds pages and keys, attaches the observers and then starts the method;
 * leaving detaches the observers before anything is shut down. In between, events from settings,
 * models and frame lead to new computations, key states and orientation. The link between road
 * model and survey model is cut while the settings or the extras are open and restored when a
 * child controller closes. Stored points belong to an application record, which is replaced once
 * it has points and the screen is resumed.
 */
#include "Measure/KVX_BaseMeasController.hpp"

#include "Config/KVX_ConfigContainer.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Extras/KVX_ExtrasMenu.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "KVX_MeasureTexts.hpp"
#include "Map/KVX_RoadMapMeasController.hpp"
#include "Measure/KVX_GeneralMeasDialog.hpp"
#include "Measure/KVX_OffsetsMeasDialog.hpp"
#include "Measure/KVX_RoadInfoMeasDialog.hpp"
#include "Measure/KVX_RoadTabbedDialog.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr const char* APPLICATION_RECORD = "ApplCorvane";
constexpr int POINT_SOURCE_ROAD = 110;

// The values count up from the first, so APPL_Crown is 10046. They go into the application record,
// and an entry put in between would shift the codes after it.
enum : int {
    APPL_Stringline = 10041,
    APPL_XSlope,
    APPL_Slope,
    APPL_Dtm,
    APPL_Layer,
    APPL_Crown,
};

constexpr int KEY_PREVIOUS = GUI::FK_F4;
constexpr int KEY_NEXT = GUI::FK_F5;
constexpr int KEY_SETTINGS = GUI::FK_ShiftF2;
constexpr int KEY_EXTRAS = GUI::FK_ShiftF5;

/// The flag of the reference peg that is being placed, if one is.
std::optional<int> FindPegFlag()
{
    // Only slope methods place pegs. Should both flags be set, MVI_ApplyPeg wins as the first in
    // the list.
    if (IsSlopeMethod(ActiveMethodId()))
        for (const int nItemId : {MVI_ApplyPeg, MVI_ApplySrfPeg})
            if (ActiveSetoutModel()->GetBool(nItemId))
                return nItemId;
    return std::nullopt;
}

} // namespace

BaseMeasControllerC::~BaseMeasControllerC() = default;

bool BaseMeasControllerC::SetModel(GUI::ModelC* poModel)
{
    // The cast gives null for a null pointer as well as for a model of another type, and both are
    // refused before any link is made.
    auto* poRoadModel = dynamic_cast<RoadModelC*>(poModel);
    if (!VERIFY(poRoadModel))
        return RefuseModel(poModel);
    VERIFY(poRoadModel->SetSurveyModel(GetSurveyModel()));
    return SelectScopeTabbedControllerC::SetModel(poModel);
}

// Needs a model that SetModel has accepted, so it must not be called before OnActivate has set
// one.
RoadModelC& BaseMeasControllerC::GetRoadModel() const
{
    return *GetModelAs<RoadModelC>();
}

// Gives -1 when there is no setout model, so it can be asked before a method is set up.
int BaseMeasControllerC::GetActiveDisplayDtmIndex()
{
    return ActiveSetoutModel() ? static_cast<int>(ActiveSetoutModel()->GetDisplayDtmIndex()) : -1;
}

void BaseMeasControllerC::OnInitialize()
{
    // The definition has computed the point to stake, but with the switches as they were before.
    if (ActiveSetoutModel()->LoadSettings())
        CheckDefinedChainage();
    GetSurveyModel()->SetMark(QAF::SurveyModelC::STAKED_MARK);
    GetMeasurement().GetMeasResult().SetSource(POINT_SOURCE_ROAD);
}

void BaseMeasControllerC::OnActivate()
{
    SetoutModelC& oModel = *ActiveSetoutModel();
    VERIFY(SetModel(ActiveRoadModel()));
    CreatePages();
    SetFunctionKeys();
    // Comes after the pages and keys are made, because ShowPegMode hides keys and sets the titles
    // of existing pages.
    if (FindPegFlag())
        ShowPegMode();

    // The chainage that the definition hands over counts as typed.
    if (!IsChecking() && oModel.GetChainage(MVI_DefSta).GetDbl() != oModel.GetChainage(MVI_DefStaPrv).GetDbl())
        for (const int nItemId : {MVI_DefStaPrv, MVI_DefStaAcc})
            oModel.SetChainage(nItemId, oModel.GetChainage(MVI_DefSta));

    // Attached after the chainages above are written, so that these writes do not come back
    // through the observers attached here.
    m_oConfigObserver.MoveTo(ActiveSettings().GetSubject());
    m_oSetoutObserver.MoveTo(oModel.GetNotifier());
    m_oSurveyObserver.MoveTo(GetSurveyModel()->GetSurveySubject());
    m_oFrameObserver.MoveTo(GetTabbedDialog()->GetSubject());
    m_oApplicationObserver.MoveTo(GetApplication()->GetSubject());
    // The method starts last, so that the events of its first computation find pages, keys and
    // observers in place.
    VERIFY(ActiveMethod()->Activate());
}

void BaseMeasControllerC::OnEnter()
{
    // With the record emptied, the next SetApplicationRecord creates a new one and does not go on
    // with that of an earlier session.
    GetMeasurement().GetMeasResult().SetApplication({});
    GetMeasurement().GetIdGenerator()->Refresh();
    GetMeasurement().ActivateMeasurement();
}

void BaseMeasControllerC::OnResume()
{
    // A record that already has points is closed here and a new one begun, so settings changed in
    // the meantime do not get mixed with points measured before.
    SetApplicationRecord();
    GetRoadModel().FollowSurveyModel();
    UpdateLastPointOrientation();
    UpdateKnownPointOrientation();
    // The settings or an extra may have changed what the inputs show.
    if (GUI::DialogC* poPage = GetPage(GetActivePageId()); poPage && poPage->IsShown())
        poPage->Refresh();
}

// A close request while a peg is being placed ends only the peg mode and keeps the screen open;
// the next request closes it. With bAsked false the screen closes at once.
bool BaseMeasControllerC::CanClose(bool bAsked)
{
    const std::optional<int> oPegFlag = FindPegFlag();
    if (!bAsked || !oPegFlag)
        return true;
    // The flag has to be cleared first, since ShowPegMode looks it up again to decide between peg
    // and normal display.
    ActiveSetoutModel()->SetBool(*oPegFlag, false);
    ShowPegMode();
    RecomputeActiveMethod();
    return false;
}

void BaseMeasControllerC::OnLeave(int /*nExitCode*/)
{
    // Detached before the rest, so that nothing done below calls a handler of a screen that is
    // closing.
    for (OBS::ObserverC* poObserver :
         {&m_oConfigObserver, &m_oSetoutObserver, &m_oSurveyObserver, &m_oFrameObserver, &m_oApplicationObserver})
        poObserver->DetachAll();
    GetRoadModel().StopFollowingSurveyModel();
    GetMeasurement().DeactivateMeasurement();
    SetBeep(std::nullopt);
    ActiveMethod()->Deactivate();

    ActiveWizard().UpdateCurrentTask();
    ActiveSetoutModel()->SaveSettings();
    // SetApplicationRecord logs a record when it replaces it; the last one is never replaced and
    // is logged here.
    QAF::LogConfiguration(ActiveSettings(), GetMeasurement().GetMeasResult().GetApplication());
}

// The index counts from 1, and beyond the end a default entry comes back, which CreatePages knows
// by its page id 0. When checking, the info page moves up from 4 to 3 because the stake page is
// left out.
BaseMeasControllerC::PageInfoC BaseMeasControllerC::GetPageInfo(int nIndex) const
{
    std::vector<PageInfoC> aoPages{{DLG_MeasGeneral, TT_KVX_GENERAL_TOK}, {DLG_MeasOffsets, TT_KVX_OFFSETS_TOK}};
    if (!IsChecking())
        aoPages.push_back({DLG_MeasStake, TT_KVX_STAKE_STRINGLINE_TOK});
    aoPages.push_back({DLG_MeasInfo, TT_KVX_INFO_TOK});
    return nIndex >= 1 && nIndex <= std::ssize(aoPages) ? aoPages[nIndex - 1] : PageInfoC();
}

// A page listed in GetPageInfo needs a case here too, otherwise CreatePages gets null and adds no
// tab for it.
std::unique_ptr<GUI::DialogC> BaseMeasControllerC::CreatePage(int nPageId)
{
    switch (nPageId) {
    case DLG_MeasGeneral: return std::make_unique<RoadGeneralMeasDialogC>();
    case DLG_MeasOffsets: return std::make_unique<RoadOffsetsMeasDialogC>();
    case DLG_MeasStake: return std::make_unique<RoadStakeMeasDialogC>();
    case DLG_MeasInfo: return std::make_unique<RoadInfoMeasDialogC>();
    default: return nullptr;
    }
}

std::unique_ptr<GUI::ControllerC> BaseMeasControllerC::CreateMapController()
{
    return std::make_unique<RoadMapMeasControllerC>();
}

void BaseMeasControllerC::CreatePages()
{
    SetTabbedDialog(std::make_unique<RoadTabbedDialogC>())->SetTitle(GetPanelInfoTitle(DLG_MeasTabbed));
    for (int nIndex = 1; GetPageInfo(nIndex).nPageId != 0; ++nIndex) {
        const PageInfoC oInfo = GetPageInfo(nIndex);
        if (std::unique_ptr<GUI::DialogC> poDlg = CreatePage(oInfo.nPageId); VERIFY(poDlg))
            VERIFY(AddPage(std::move(poDlg), oInfo.strTitle, oInfo.nPageId));
    }
    // The map is optional: without a controller its tab is simply left out.
    if (std::unique_ptr<GUI::ControllerC> poMap = CreateMapController())
        VERIFY(AddPage(std::move(poMap), TT_KVX_MEAS_MAP, DLG_MeasMap));
    RebuildDisplayMaskPage();
}

void BaseMeasControllerC::RebuildDisplayMaskPage()
{
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    const int nIndex = oFrame.GetPageIndex(DLG_MeasDisplayMask);
    std::unique_ptr<QAF::DisplayMaskDialogC> poPage;
    if (ActiveSettings().GetItemBool(RoadConfigModelC::MI_bShowDisplayMask))
        poPage = QAF::DisplayMaskDialogC::Create(ActiveSettings(), GetSurveyModel());

    // The name is fetched now because the page is moved away in the calls below, and the order in
    // which arguments are evaluated is not fixed.
    const StringC strName = poPage ? poPage->GetMaskName() : StringC();
    // An existing page is replaced at its index, so the tab keeps its place; it is removed only
    // when no new page was made.
    if (poPage && nIndex == GUI::NO_ID)
        oFrame.AddPage(std::move(poPage), strName, DLG_MeasDisplayMask);
    else if (poPage)
        oFrame.ReplacePage(nIndex, std::move(poPage), strName, DLG_MeasDisplayMask);
    else if (nIndex != GUI::NO_ID)
        oFrame.RemovePage(nIndex);
}

void BaseMeasControllerC::SetFunctionKeys()
{
    SetKey(KEY_SETTINGS, GUI::K_CONF_TOK, [this] { OnSettingsKey(); });
    UpdateSettingsKey();
    SetKey(KEY_EXTRAS, K_KVX_MEAS_EXTRAS,
           [this] { RunWhilePaused(CTL_ID_EXTRAS, std::make_unique<ExtrasMenuControllerC>()); });
    // There is nothing to step through when checking, so the two chainage keys are not set, and
    // UpdateStepKeys returns early for the same reason.
    if (IsChecking())
        return;
    SetKey(KEY_PREVIOUS, K_KVX_MEAS_PREVIOUS, [this] { StepChainage(false); });
    SetKey(KEY_NEXT, K_KVX_MEAS_NEXT, [this] { StepChainage(true); });
    UpdateStepKeys();
}

void BaseMeasControllerC::UpdateStepKeys()
{
    if (IsChecking())
        return;
    const SetoutModelC& oModel = *ActiveSetoutModel();
    // Stepping needs a valid chainage and an increment other than zero. An increment of -20 will
    // do, while a missing one counts as 0.0 and disables both keys.
    const bool bSteps =
        oModel.GetChainage(MVI_DefSta).IsChainageValid() && oModel.GetDouble(MVI_DefStaInc).GetOr(0.0) != 0.0;
    EnableKey(KEY_PREVIOUS, bSteps);
    EnableKey(KEY_NEXT, bSteps);
}

// The label has to match what OnSettingsKey does, so this is called wherever averaging may have
// begun or ended.
void BaseMeasControllerC::UpdateSettingsKey()
{
    const UTL::TextC oAveraging = GetMeasurement().GetAveragingKeyText();
    SetKeyLabel(KEY_SETTINGS, oAveraging.IsNone() ? GUI::K_CONF_TOK : oAveraging);
}

void BaseMeasControllerC::OnSettingsKey()
{
    // While points are being averaged the key leads to the averaging and the settings are out of
    // reach. This way does not stop the road model from following the survey model.
    if (GetMeasurement().GetMeasResult().IsAveraging())
        OpenPointAveraging();
    else
        RunWhilePaused(CTL_ID_CONFIGURATION, ActiveConfig().CreateConfigurationController());
}

void BaseMeasControllerC::RunWhilePaused(int nId, std::unique_ptr<GUI::ControllerC> poController)
{
    // The link is restored in OnControllerClosed, so a child started here has to report its end
    // there.
    GetRoadModel().StopFollowingSurveyModel();
    VERIFY(RunController(nId, std::move(poController)));
}

void BaseMeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTL_ID_EXTRAS) {
        OnExtrasClosed(nExitCode);
    } else if (nId == CTL_ID_POINT_AVERAGING) {
        GetMeasurement().GetMeasResult().ReloadAveraging();
        UpdateSettingsKey();
    }
    // Runs for every child, also for averaging, which was opened without cutting the link.
    // FollowSurveyModel is therefore also called while already following.
    GetRoadModel().FollowSurveyModel();
}

// Both ends of the command range count. CMD_ID_DO_NOTHING is passed as exit code so that
// OnExtrasClosed runs no further command but still looks for a peg.
void BaseMeasControllerC::OnApplicationEvent(int nEvent, int /*nValue*/)
{
    // An extra that has screens of its own has ended.
    if (nEvent >= CMD_ID_ENGINEERING_FIRST && nEvent <= CMD_ID_ENGINEERING_LAST)
        OnControllerClosed(CTL_ID_EXTRAS, CMD_ID_DO_NOTHING);
}

void BaseMeasControllerC::OnExtrasClosed(int nExitCode)
{
    // Apart from the three codes excluded here, the exit code is taken as the id of the chosen
    // command. An id without a factory is ignored.
    if (nExitCode != EC_KEY_ESC && nExitCode != EC_KEY_QUIT && nExitCode != CMD_ID_DO_NOTHING)
        if (QAF::CommandFactoryI* poCommand = QAF::CommandFactoryContainerC::Instance()->GetFactory(nExitCode))
            poCommand->Execute();

    // The extra may have set a peg flag, in which case the screen has to change over and the
    // values be computed for the peg.
    if (FindPegFlag()) {
        ShowPegMode();
        RecomputeActiveMethod();
    }
}

// Switches the peg display on as well as off, depending on the flag found, so it must be called
// after each change of a peg flag.
void BaseMeasControllerC::ShowPegMode()
{
    const std::optional<int> oPegFlag = FindPegFlag();
    for (const int nKey : {KEY_PREVIOUS, KEY_NEXT, KEY_SETTINGS, KEY_EXTRAS})
        ShowKey(nKey, !oPegFlag);
    if (auto* poGeneralDlg = dynamic_cast<GeneralMeasDialogC*>(GetPage(DLG_MeasGeneral)))
        poGeneralDlg->GreyOutDefinedChainage(oPegFlag.has_value());

    // Without a flag this comparison is false and yields the surface title, but the title is then
    // not used, as both places below test the flag first.
    const StringC strPegTitle = oPegFlag == MVI_ApplyPeg ? T_KVX_MEAS_REFERENCE_PEG : T_KVX_MEAS_SURFACE_PEG;
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    oFrame.SetTitle(oPegFlag ? strPegTitle : GetPanelInfoTitle(DLG_MeasTabbed));
    // Frame indices count from 0, unlike those of GetPageInfo, and take in the map and display
    // mask tabs as well.
    for (int nIndex = 0; nIndex < oFrame.GetPageCount(); ++nIndex)
        if (GUI::DialogC* poPage = oFrame.GetPage(nIndex))
            poPage->SetTitle(oPegFlag ? strPegTitle : GetPanelInfoTitle(oFrame.GetPageId(nIndex)));
}

void BaseMeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    switch (nEvent) {
    case EV_ExtendLines:
        ActiveWizard().SetExtendLines(nValue == 1);
        // The cached values were computed with the lines extended the other way, so they must go
        // before the design point is computed again.
        ActiveMethod()->ClearCachedValues();
        ActiveMethod()->ComputeDesignPoint(false);
        break;
    case EV_DisplayMask: RebuildDisplayMaskPage(); break;
    case EV_Orientation:
    case EV_KnownPointWanted:
        // Both events renew only the orientation that is chosen; with any other choice nothing
        // happens.
        if (ActiveSettings().GetOrientation() == ORIENTATE_LastPoint)
            UpdateLastPointOrientation();
        else if (ActiveSettings().GetOrientation() == ORIENTATE_KnownPoint)
            UpdateKnownPointOrientation();
        break;
    case EV_Beep: UpdateBeep(true); break;
    case EV_SettingsConfirmed: RecomputeActiveMethod(); break;
    default: break;
    }
}

void BaseMeasControllerC::OnSetoutModelEvent(int nEvent, int /*nValue*/)
{
    switch (nEvent) {
    case EV_ValuesComputed: UpdateStepKeys(); return UpdateBeep(false);
    case MVI_DefSta:
    case MVI_DefStaInc: return UpdateStepKeys();
    // Each of these offsets and switches bears on the point to stake, so the defined chainage has
    // to be checked again.
    case MVI_DefHosStkRef:
    case MVI_DefVosStkRef:
    case MVI_DefOffAngToCtl:
    case MVI_ApplyDefOff:
    case MVI_ApplyDefOffAngToCtl:
    case MVI_ApplyDefHosStkRef:
    case MVI_ApplyTogHos: return CheckDefinedChainage();
    default: return;
    }
}

// The event code is not looked at: whatever the survey subject reports makes the method take the
// current position.
void BaseMeasControllerC::OnSurveyEvent(int /*nEvent*/, int /*nValue*/)
{
    ActiveMethod()->ExecuteCommand(SMC_TakeCurrentPosition);
}

void BaseMeasControllerC::OnTabbedDialogEvent(int nEvent, int /*nValue*/)
{
    if (nEvent == RoadTabbedDialogC::EV_Trigger)
        MeasureOrStore();
}

// The two slope kinds share one code. A kind without a case trips the check and gives 0.
int BaseMeasControllerC::GetApplicationCode() const
{
    switch (GetMethodKind(ActiveMethodId())) {
    case KIND_Stringline: return APPL_Stringline;
    case KIND_XSlope: return APPL_XSlope;
    case KIND_Slope:
    case KIND_ManualSlope: return APPL_Slope;
    case KIND_Dtm: return APPL_Dtm;
    case KIND_Layer: return APPL_Layer;
    case KIND_Crown: return APPL_Crown;
    default: VERIFY(false); return 0;
    }
}

void BaseMeasControllerC::SetApplicationRecord()
{
    QAF::MeasurementBaseC& oMeasurement = GetMeasurement();
    ODM::ApplicationRefC oRecord = oMeasurement.GetMeasResult().GetApplication();
    // The exchange comes first in the condition, so the flag is reset even without a record. A
    // record with points is logged and taken out of oRecord, which makes the next step create a
    // new one; a record without points is kept and only gets its settings stored again.
    if (std::exchange(m_bRecordHasPoints, false) && oRecord)
        QAF::LogConfiguration(ActiveSettings(), std::exchange(oRecord, {}));
    if (!oRecord)
        oRecord = oMeasurement.CreateApplicationRecord(APPLICATION_RECORD, GetApplicationCode(),
                                                       ActiveSettings().GetConfigId());

    ActiveSetoutModel()->SetApplRecord(oRecord);
    // Creating the record can fail, and settings are stored only when there is one to hold them.
    if (oRecord)
        ActiveSetoutModel()->StoreApplSettings();
}

bool BaseMeasControllerC::WritePoint()
{
    QAF::MeasResultC& oResult = GetMeasurement().GetMeasResult();
    // Usually the record is there from resuming; this makes up for a missing one. If that fails
    // too, the point is not stored and the result is false.
    if (!oResult.GetApplication())
        SetApplicationRecord();
    return oResult.GetApplication() &&
           oResult.Store([](const ODM::PointRefC& oPoint) { return ActiveSetoutModel()->StoreSetoutPoint(oPoint); });
}

void BaseMeasControllerC::FinishPoint()
{
    // Makes the next SetApplicationRecord start a new record, so this may be set only once a point
    // has been stored.
    m_bRecordHasPoints = true;
    UpdateLastPointOrientation();
    GetMeasurement().FinishStore();
    UpdateSettingsKey();
}

void BaseMeasControllerC::ShowAveragingResult()
{
    if (GetMeasurement().ShowAveragingStatus())
        OpenPointAveraging();
}

void BaseMeasControllerC::OpenPointAveraging()
{
    // The id lets OnControllerClosed reload the averaging and renew the key label when this
    // controller ends.
    VERIFY(RunController(CTL_ID_POINT_AVERAGING, GetMeasurement().CreatePntAverageController()));
}

} // namespace KVX
