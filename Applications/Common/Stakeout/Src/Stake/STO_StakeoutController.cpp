// Starting and ending, keys and children.
#include "Stake/STO_StakeoutController.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Map/QAF_MapCommands.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace STO {
namespace {

constexpr int MSG_NoDtmJob = 5204;
enum CadCommandT { CM_StakeSelectedPoint = 100, CM_StakeVertices = 101 };

/// Copies the selected CAD entity into the data job, and stakes its first point.
class StakeCadEntityCommandC : public QAF::ImportCadEntityCommandC {
public:
    StakeCadEntityCommandC(QAF::MapDialogC& oMap, EntityKindT eKind, StakeoutControllerC& oController)
        : ImportCadEntityCommandC(oMap, eKind), m_oController(oController)
    {
    }

    /// Nothing is copied for a stakeout that cannot take the point as its target.
    void Execute() override
    {
        if (!m_oController.TakesPointTargets()) {
            GUI::ShowError(M_SO_CAD_ON_TERRAIN);
            return;
        }
        // The copy stays in the data job even if SelectPoint then refuses it, which is why the
        // message gives its name.
        const ODM::PointRefC oPoint = Import();
        if (oPoint && !m_oController.SelectPoint(oPoint))
            GUI::ShowError(UTL::Format(M_SO_CAD_NOT_LISTED, oPoint.GetName()));
    }

private:
    StakeoutControllerC& m_oController;
};

std::string GetHidingKey(int nPosition)
{
    // These two positions have no hiding key of their own. The others count from one: position 0
    // gives HIDE_KEY with "1", and the second position after F6 gives HIDE_SHIFT_KEY with "2".
    if (nPosition == GUI::FK_F6 || nPosition == GUI::FK_ShiftF1)
        return {};
    return nPosition < GUI::FK_F6 ? Keys::HIDE_KEY + std::to_string(nPosition + 1)
                                  : Keys::HIDE_SHIFT_KEY + std::to_string(nPosition - GUI::FK_F6);
}

} // namespace

// The order is fixed by what each step reads. The presets come before the dialog and its pages,
// which look at the settings; the data job comes before the stake page and the map, which are
// built on it; and the map commands need the map page that SetUpMap has filled.
void StakeoutControllerC::OnInitialize()
{
    ApplyPresets();
    OpenDataJob();
    m_poDialog = GetDialog<StakeoutDialogC>(DLG_STAKEOUT);
    // A dialog already registered under DLG_STAKEOUT is used unless the options ask for the
    // stakeout's own; if none is found, one is made after all, since the lines below need it.
    if (m_oOptions.bStakeoutDialog || !VERIFY(m_poDialog != nullptr))
        m_poDialog = &MakeDialog<StakeoutDialogC>(DLG_STAKEOUT, GetStakeModel());
    m_poStakePage = m_poDialog->AddPage(CreateStakePage(), TT_SO_STAKE_TOK, StakeoutDialogC::PAGE_Stake);
    SetUpMap(*m_poDialog->AddPage(std::make_unique<QAF::MapDialogC>(), TT_SO_MAP_TOK, StakeoutDialogC::PAGE_Map));
    AddMapCommands();
    m_oDialogObserver.Attach(m_poDialog->GetKeyNotifier());
}

void StakeoutControllerC::ApplyPresets()
{
    const StakeoutModelC& oModel = GetStakeModel();
    // The presets go into a copy that is handed over in one call, so the configuration model gets
    // them together. OnEnter attaches the configuration observer later, so the first start causes
    // no OnConfigChanged here.
    SettingsC oSettings = GetSettings();
    oModel.GetValue(Keys::DTM_USE, oSettings.eDtmMode);
    oModel.GetValue(Keys::STAKE_MODE, oSettings.eStakeMode);
    oModel.GetValue(Keys::ORIENTATION, oSettings.eOrientation);
    oModel.GetConfigModel().SetSettings(oSettings);
    if (const auto oMask = oModel.GetValue<StringC>(Keys::DISPLAY_MASK))
        oModel.GetConfigModel().SetDspMaskName(*oMask);
}

void StakeoutControllerC::AddMapCommands()
{
    QAF::MapDialogC& oMap = GetMapDialog();
    if (m_bCadCommands) {
        using CommandC = StakeCadEntityCommandC;
        oMap.AddContextMenuItem(std::make_shared<CommandC>(oMap, CommandC::CEK_Point, *this), CM_STAKE_THIS_POINT_TOK,
                                CM_StakeSelectedPoint);
        oMap.AddContextMenuItem(std::make_shared<CommandC>(oMap, CommandC::CEK_Vertices, *this), CM_STAKE_VERTICES_TOK,
                                CM_StakeVertices);
        oMap.AddStockCommands({QAF::CMD_SEPARATOR});
    }
    oMap.AddStockCommands({QAF::CMD_TURN_TO_POINT, QAF::CMD_CREATE_POINT_HERE, QAF::CMD_SEPARATOR, QAF::CMD_EDIT_POINT,
                           QAF::CMD_DELETE_POINT});
}

void StakeoutControllerC::OnEnter()
{
    StakeoutModelC& oModel = GetStakeModel();
    // Kept in a member because StoreStakeResult reads it when it notes whether a terrain height
    // was in use.
    m_bDtmUnavailable = !QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
    if (oModel.IsDtmOnly() && m_bDtmUnavailable) {
        GUI::ShowError(M_SO_NO_DTM_JOB, MSG_NoDtmJob);
        Close(EC_KEY_ESC);
        return;
    }
    // A stakeout entered again may still carry the flag from its last store, and OnDiffCheckClosed
    // would close on it.
    m_bDone = false;
    LoadDtm();
    PrepareMeasurementRecord();
    GetMeasurement().ActivateMeasurement();
    ResumeTarget();
    RefreshReferenceData();
    // The observers are attached after target and reference data are set up, so that a
    // notification from those steps cannot start an update on half the data.
    m_oConfigObserver.Attach(oModel.GetConfigModel().GetSubject());
    m_oPositionObserver.Attach(oModel.GetSurveyModel().GetPositionSubject());
    LayOutKeys();
    if (GetSettings().IsOrientedToLine() && !HasOwnOrientationLine() && oModel.GetData().oOriLine.IsEmpty())
        ShowOrientationMissing(GetSettings());
}

bool StakeoutControllerC::CanClose(bool /*bAsked*/)
{
    // Averaging has to end first; OnControllerClosed then reloads the averaged values.
    return GetActiveControllerId() != CTL_AVERAGE;
}

void StakeoutControllerC::OnLeave(int /*nExitCode*/)
{
    // Detached before the rest, since a late position would reach UpdateBeep and could start the
    // beep again after its Stop.
    m_oPositionObserver.DetachAll();
    m_oConfigObserver.DetachAll();
    m_oDtmTimer.Stop();
    m_oBeep.Stop();
    GetMeasurement().DeactivateMeasurement();
    QAF::LogConfiguration(GetStakeModel().GetConfigModel(), GetMeasurement().GetMeasResult().GetApplication());
}

void StakeoutControllerC::OnMeasSysChange(GUI::ControllerC& oOther)
{
    // The other controller must be a stakeout too: the cast to a reference throws std::bad_cast
    // otherwise.
    GetStakeModel().ShareStakeoutModels(dynamic_cast<StakeoutControllerC&>(oOther).GetStakeModel());
}

void StakeoutControllerC::OnConfigChanged(int nItem, int /*nValue*/)
{
    // This comes before UpdateStakeout, because SetUpBullsEye reads the reference point and line.
    if (nItem == ITEM_Orientation || nItem == ITEM_OrientRefPt || nItem == ITEM_OrientRefLine)
        RefreshReferenceData();
    // The id is built anew from the target's own id, not from the current one, so a changed prefix
    // replaces the old one instead of being added to it.
    if (nItem == ITEM_StorePtId && IsStakingFromList())
        GetStakeModel().GetSurveyModel().SetPointId(
            GetSettings().ApplyPrefixOrSuffix(GetStakeModel().GetData().strStakePtId));
    UpdateStakeout();
    UpdateBeep();
    LayOutKeys();
}

void StakeoutControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // Quit is tested before the child's id, so it goes through to the stakeout whichever child was
    // left by it.
    if (nExitCode == EC_KEY_QUIT) {
        Close(EC_KEY_QUIT);
    } else if (nId == CTL_DIFF_CHECK) {
        OnDiffCheckClosed(nExitCode);
    } else if (nId == CTL_AVERAGE) {
        GetMeasurement().GetMeasResult().ReloadAveraging();
        // The averaging key's text may have changed, and SetSideKeys reads it when the keys are
        // laid out.
        LayOutKeys();
    } else if (nId == CTL_SURVEY) {
        // The survey may have stored points that the list does not show yet.
        GetStakePage().GetDMPtCtrl().Reload();
        if (GetStakeModel().IsDtmOnly())
            GetMeasurement().GetIdGenerator()->Refresh();
        RefreshReferenceData();
    }
}

void StakeoutControllerC::OnDialogEvent(int nEvent, int /*nValue*/)
{
    if (nEvent == StakeoutDialogC::EV_Trigger) {
        OnTrigger();
        return;
    }
    if (nEvent == StakeoutDialogC::EV_QuickCode) {
        CheckMeasuredRecord();
        return;
    }
    // Every event other than the two above ends here and brings target, guidance and keys up to
    // date.
    ShowTargetOnMap();
    UpdateStakeout();
    LayOutKeys();
}

void StakeoutControllerC::ShowPage(StakeoutDialogC::PageT ePage)
{
    if (!IsPageActive(ePage))
        m_poDialog->SetActivePage(m_poDialog->GetPageIndex(ePage));
}

void StakeoutControllerC::SetFunctionKey(int nPosition, UTL::TextC oLabel, GUI::ActionT fnAction, bool bEnabled)
{
    const StakeoutModelC& oModel = GetStakeModel();
    // An empty label is the callers' way to switch a key off, and the calling application can hide
    // one through the model; both leave the position masked.
    if (oLabel.IsNone() || oModel.IsSet(GetHidingKey(nPosition))) {
        MaskKey(nPosition);
        return;
    }
    if (nPosition == FK_F1 && oModel.IsSet(Keys::F1_CONTINUES))
        oLabel = K_SO_CONTINUE;
    if (nPosition == FK_F3 && oModel.IsSet(Keys::F4_TURNS_2D))
        oLabel = K_SO_TURN_2D;
    SetKey(nPosition, oLabel, std::move(fnAction));
    EnableKey(nPosition, bEnabled);
}

// Shift+F2 serves two uses, and averaging goes first. Configuration gets the key only if the
// options allow it or a controller is already registered as CTL_CONFIG; otherwise the key is
// masked. With bVisible false, fnSet passes an empty label, which SetFunctionKey masks.
void StakeoutControllerC::SetSideKeys(bool bVisible, bool bEnabled)
{
    const auto fnSet = [&](int nPosition, const UTL::TextC& oLabel, GUI::ActionT fnAction) {
        SetFunctionKey(nPosition, bVisible ? oLabel : UTL::TextC(), std::move(fnAction), bEnabled);
    };
    fnSet(FK_F5, K_SO_SURVEY, [this] { RunSurvey(); });
    if (const UTL::TextC oAverage = GetMeasurement().GetAveragingKeyText(); !oAverage.IsNone())
        fnSet(FK_ShiftF2, oAverage, [this] { ShowAverage(); });
    else if (m_oOptions.bConfiguration || GetController(CTL_CONFIG))
        fnSet(FK_ShiftF2, K_SO_CONFIG, [this] { RunConfiguration(); });
    else
        MaskKey(FK_ShiftF2);
    // Quit follows bVisible but not bEnabled.
    SetFunctionKey(FK_ShiftF6, bVisible ? K_SO_QUIT : UTL::TextC(), [this] { Close(EC_KEY_QUIT); });
}

void StakeoutControllerC::SetIdKey()
{
    SetFunctionKey(FK_ShiftF5, GetMeasurement().GetIdGenerator()->GetToggleKeyText(), [this] {
        GetMeasurement().GetIdGenerator()->ToggleIndividual();
        // The key's text comes from the generator's state, so it has to be laid out again after
        // the toggle.
        LayOutKeys();
    });
}

void StakeoutControllerC::RunSurvey()
{
    const bool bGnss = GetStakeModel().GetSurveyModel().GetMeasSys() == SDI::MS_Gnss;
    auto poSurvey = QAF::CreateController(bGnss ? QAF::CTL_GnssSurvey : QAF::CTL_TpsSurvey);
    // The listener has to be in place before RunController starts the survey.
    poSurvey->AddActivateListener(std::make_unique<QAF::LockActiveMeasSysC>());
    RunController(CTL_SURVEY, std::move(poSurvey));
}

void StakeoutControllerC::RunConfiguration()
{
    // Without the option the registered controller is activated again; with it, a new one is made
    // for each run.
    if (!m_oOptions.bConfiguration) {
        SetActiveController(CTL_CONFIG);
        return;
    }
    std::unique_ptr<ConfigControllerC> poConfig = CreateConfigController();
    poConfig->RemoveKey(FK_F5);
    RunController(CTL_CONFIG, std::move(poConfig));
}

void StakeoutControllerC::ShowAverage()
{
    RunController(CTL_AVERAGE, GetMeasurement().CreatePntAverageController());
}

} // namespace STO
