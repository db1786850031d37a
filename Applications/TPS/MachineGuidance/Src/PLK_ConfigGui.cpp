/*
 * Builds the tabbed settings dialog, whose pages edit the configuration model and the serial ports
 * through bound controls, and runs the tie point check. User activity restarts an auto-close
 * timer, which stays off while a check runs or a sub-controller is open. The check borrows the
 * application's state and restores it when done, then its outcome goes to the machine computer and
 * to a result view. Loading and storing the main set also takes the extended set and the ports
 * along.
 */
#include "PLK_ConfigGui.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Point.hpp"
#include "PLK_Application.hpp"
#include "PLK_MachineConfig.hpp"
#include "PLK_Texts.hpp"

namespace PLK {
namespace {

// Milliseconds, so the dialog is given 15 seconds from the last restart of the timer.
constexpr int AUTO_CLOSE_MS = 15000;
// The ids under which the constructor registers the sub-controllers; SetActiveController must be
// called with the same ones.
constexpr int CTL_TiepointResult = 20;
constexpr int CTL_MachineConfig = 1;
constexpr double GON = MAT::PI / 200.0;
constexpr int ID_Tiepoint = 101;
constexpr int ID_MachineKey = 102;
/// The pages, in their order.
enum PageT { PAGE_Guidance, PAGE_Instrument, PAGE_Extended, PAGE_Ports };

/// A yes-no choice bound to a flag.
GUI::ComboLineCtrlC& AddYesNo(GUI::DialogC& oPage, const StringC& strLabel, std::function<bool()> fnGet,
                              std::function<void(bool)> fnSet)
{
    // Yes is 1 and No is 0; a control without a value is taken as No.
    return oPage.AddChoice(strLabel, {{GUI::K_YES, 1}, {GUI::K_NO, 0}})
        .Bind([fnGet] { return GUI::ItemValueC(fnGet() ? 1 : 0); },
              [fnSet](const GUI::ItemValueC& oValue) { fnSet(oValue.GetOr(0) != 0); });
}

// Both bindings hold a reference to the flag, so it has to outlive the page. The flags passed in
// this way are members of the configuration model.
GUI::ComboLineCtrlC& AddYesNo(GUI::DialogC& oPage, const StringC& strLabel, bool& bFlag)
{
    return AddYesNo(
        oPage, strLabel, [&bFlag] { return bFlag; }, [&bFlag](bool bOn) { bFlag = bOn; });
}

// Edits the guidance values of the main set. Its F2 key exists only while the machine
// configuration choice is Yes.
class PellockPageC : public GUI::DialogC {
public:
    PellockPageC(ConfigModelC& oConfig, ConfigControllerC& oController) : m_oConfig(oConfig), m_oController(oController)
    {
        SetHelpId(HELP_ConfigPellock);
    }

protected:
    void CreateCtrls() override
    {
        // The limits on this page repeat those in ConfigModelC::ReadMainSet. If they differ, a
        // value accepted here could be replaced by its default at the next load.
        AddLine(IC_Distance, P_WRONG_PRISM_TOLERANCE)
            .Range(0.05, 10.0)
            .Decimals(2)
            .Required()
            .Bind(m_oConfig.m_dWrongPrismTolerance);
        AddYesNo(*this, P_AUTO_TRACKING, m_oConfig.m_bAutoTracking);
        AddYesNo(*this, P_KEY_CONTROL, m_oConfig.m_bFncKeyContr);
        AddYesNo(*this, P_KEY_PRISM, m_oConfig.m_bFncKeyPrismSel);
        // Unlike the other yes-no choices this one needs an id and a kept pointer, because
        // OnCtrlEvent has to recognise it and read its current value.
        m_poMachineKey =
            &AddChoice(ID_MachineKey, P_KEY_MACHINE_CONFIG, {{GUI::K_YES, 1}, {GUI::K_NO, 0}})
                 .Bind([this] { return GUI::ItemValueC(m_oConfig.m_bFncKeyMConf ? 1 : 0); },
                       [this](const GUI::ItemValueC& oValue) { m_oConfig.m_bFncKeyMConf = oValue.GetOr(0) != 0; });
        AddLine(IC_Distance, P_MAX_DISTANCE).Range(50.0, 999.0).Decimals(0).Required().Bind(m_oConfig.m_dMaxDistance);
        AddLine(IC_Value, P_COMP_TIMEOUT)
            .Range(1.0, 999.0)
            .Decimals(0)
            .Unit(StringC(U_MINUTES))
            .Required()
            .Bind(m_oConfig.m_dCompTimeout);
    }

    // No choice has been made yet when the page appears, so the key is set from the stored flag.
    void OnShow() override { SetMachineKey(m_oConfig.m_bFncKeyMConf); }
    /// The key follows the choice at once, before the settings are confirmed.
    void OnCtrlEvent(int /*nEvent*/, int nCtrlId) override
    {
        // Reads the control and not the model, which may still hold the old value. The pointer is
        // null until CreateCtrls has run.
        if (nCtrlId == ID_MachineKey && m_poMachineKey)
            SetMachineKey(m_poMachineKey->GetItemValue().GetOr(0) != 0);
    }

private:
    void SetMachineKey(bool bOn)
    {
        if (bOn)
            SetKey(GUI::FK_F2, V_MACHINE, [this] { m_oController.OpenMachineConfig(); });
        else
            RemoveKey(GUI::FK_F2);
    }

    ConfigModelC& m_oConfig;
    ConfigControllerC& m_oController;
    GUI::ComboLineCtrlC* m_poMachineKey = nullptr;
};

// Edits the tie point and its three tolerances. The choice of points works by index, so
// m_astrPoints must stay in step with the choices offered.
class InstrumentPageC : public GUI::DialogC {
public:
    InstrumentPageC(ConfigModelC& oConfig, ConfigControllerC& oController)
        : m_oConfig(oConfig), m_oController(oController)
    {
        SetHelpId(HELP_ConfigInstrument);
    }

protected:
    void CreateCtrls() override
    {
        // ListPoints also fills m_astrPoints, which the setter below uses. The getter supplies the
        // point's name, whereas the setter receives an index.
        AddChoice(ID_Tiepoint, P_TIEPOINT, ListPoints())
            .Bind([this] { return GUI::ItemValueC(m_oConfig.GetTiepoint().strPointId); },
                  [this](const GUI::ItemValueC& oValue) {
                      // The choice gives the index of the point in the list.
                      const int nIndex = oValue.GetOr(GUI::NO_ID);
                      // NO_ID or an index outside the list gives an empty name, which clears the
                      // tie point below. With three points, index 2 is the last valid one and 3
                      // counts as no choice.
                      const StringC strName =
                          nIndex >= 0 && nIndex < std::ssize(m_astrPoints) ? m_astrPoints[nIndex] : StringC();
                      // The set-up's tie point keeps its reflector while it stays chosen.
                      if (strName == m_oConfig.GetTiepoint().strPointId)
                          return;
                      m_oConfig.SetTiepoint(
                          strName.IsEmpty() ? TiepointInfoC{}
                                            : TiepointInfoC{.nMode = TiepointInfoC::TM_Chosen, .strPointId = strName});
                  });
        AddLine(IC_Distance, P_POS_TOLERANCE).Range(0.001, 100.0).Required().Bind(m_oConfig.m_dTiepointPosTolerance);
        AddLine(IC_Distance, P_HGT_TOLERANCE).Range(0.001, 100.0).Required().Bind(m_oConfig.m_dTiepointHgtTolerance);
        // The limits are in radians, 0.001 gon to 100 gon, as in ReadMainSet.
        AddLine(IC_Angle, P_ORI_TOLERANCE)
            .Range(0.001 * GON, 100.0 * GON)
            .Required()
            .Bind(m_oConfig.m_dTiepointOriTolerance);
        // Commit comes first because CheckTiepoint takes the tolerances from the model: without it
        // the check would use the values from before the typing. If Commit fails, no check starts.
        SetKey(GUI::FK_F2, V_CHECK, [this] {
            if (Commit())
                m_oController.CheckTiepoint();
        });
    }

private:
    /// The points of the data job, by name; the choice's id is the index of its name.
    std::vector<GUI::ChoiceC> ListPoints();

    ConfigModelC& m_oConfig;
    ConfigControllerC& m_oController;
    std::vector<StringC> m_astrPoints;
};

std::vector<GUI::ChoiceC> InstrumentPageC::ListPoints()
{
    std::vector<GUI::ChoiceC> aoChoices;
    // Ids start again at 0 on each call, so names left from an earlier list would shift the
    // mapping. Without a data job both lists are empty.
    m_astrPoints.clear();
    const ODM::DbDatabaseC oJob = QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DataJob);
    if (!oJob)
        return aoChoices;
    ODM::PointFilterC oFilter;
    oFilter.nExcludedFlags = ODM::PF_Deleted;
    oFilter.bNeedsPlan = true;
    // The tie point is kept by name alone, so two entries with the same name could not be told
    // apart later.
    oFilter.bOnePerName = true;
    int nId = 0;
    for (const ODM::PointSummaryC& oPoint : ODM::ReadPoints(oJob, oFilter, ODM::PO_Name)) {
        // The id given here equals the position at which the name is appended next; skipping one
        // of the two steps for a point would make later choices select the wrong name.
        aoChoices.push_back({oPoint.strName, nId++});
        m_astrPoints.push_back(oPoint.strName);
    }
    return aoChoices;
}

// Edits the extended set. The log and subpixel choices use the model's setters, which notify
// observers; the others write the members directly.
class ExtendedPageC : public GUI::DialogC {
public:
    explicit ExtendedPageC(ConfigModelC& oConfig) : m_oConfig(oConfig) { SetHelpId(HELP_ConfigExtended); }

protected:
    void CreateCtrls() override
    {
        AddYesNo(*this, P_OUTPUT_WITH_ORI, m_oConfig.m_bOutputWithOri);
        AddYesNo(
            *this, P_LOG, [this] { return m_oConfig.GetPellockLog(); },
            [this](bool bOn) { m_oConfig.SetPellockLog(bOn); });
        AddYesNo(*this, P_RATE_REDUCTION, m_oConfig.m_bMeasRateReduction);
        AddLine(IC_Value, P_SEARCH_DELAY)
            .Range(0.0, 10.0)
            .Decimals(0)
            .Unit(StringC(U_SECONDS))
            .Required()
            .Bind([this] { return GUI::ItemValueC(static_cast<double>(m_oConfig.m_unSearchDelay)); },
                  [this](const GUI::ItemValueC& oValue) {
                      // Adding 0.5 before the cutting cast rounds to the nearest whole second: 3.7
                      // becomes 4.2 and is stored as 4. A missing value gives 0.
                      m_oConfig.m_unSearchDelay = static_cast<std::uint16_t>(oValue.GetOr(0.0) + 0.5);
                  });
        AddYesNo(
            *this, P_SUBPIXEL, [this] { return m_oConfig.GetSubpixelUse(); },
            [this](bool bOn) { m_oConfig.SetSubpixelUse(bOn); });
        AddYesNo(*this, P_PREDICTION_USE, m_oConfig.m_bPredictionUse);
        AddLine(IC_Integer, P_PREDICTION_SIZE)
            .Range(4, 50)
            .Required()
            .Bind([this] { return GUI::ItemValueC(static_cast<int>(m_oConfig.m_nPredictionSize)); },
                  [this](const GUI::ItemValueC& oValue) {
                      // The fallback 20, like the 2 for the degree below, is the value that
                      // SetExtendedDefaults sets.
                      m_oConfig.m_nPredictionSize = static_cast<std::int16_t>(oValue.GetOr(20));
                  });
        AddLine(IC_Integer, P_PREDICTION_DEGREE)
            .Range(1, 3)
            .Required()
            .Bind([this] { return GUI::ItemValueC(static_cast<int>(m_oConfig.m_nPredictionDegree)); },
                  [this](const GUI::ItemValueC& oValue) {
                      m_oConfig.m_nPredictionDegree = static_cast<std::int16_t>(oValue.GetOr(2));
                  });
    }

private:
    ConfigModelC& m_oConfig;
};

/// The last check's outcome.
class TiepointResultControllerC : public GUI::ControllerC {
public:
    // The bindings keep a reference to the model and read it whenever they are called, so the
    // model must outlive this controller and one instance serves check after check.
    explicit TiepointResultControllerC(ConfigModelC& oConfig)
    {
        SetTitle(T_TIEPOINT_RESULT);
        GUI::DialogC& oDialog = MakeDialog<GUI::DialogC>(0);
        oDialog.SetHelpId(HELP_TiepointResult);
        const auto Result = [&oConfig] { return oConfig.GetTiepointCheckResult(); };
        oDialog.AddOutput(GUI::IC_String, P_TIEPOINT).Bind([&oConfig] {
            return GUI::ItemValueC(oConfig.GetTiepoint().strPointId);
        });
        // A status other than the two named, TS_None included, is shown as no result.
        oDialog.AddOutput(GUI::IC_String, P_CHECK_STATUS).Bind([Result] {
            switch (Result().nStatus) {
            case TiepointCheckResultC::TS_WithinTolerance: return GUI::ItemValueC(V_WITHIN_TOLERANCE);
            case TiepointCheckResultC::TS_OutOfTolerance: return GUI::ItemValueC(V_OUT_OF_TOLERANCE);
            default: return GUI::ItemValueC(V_NO_RESULT);
            }
        });
        // Builds the binding for one difference from a member pointer, so the four outputs share
        // one rule: without a result they show UNDEFINED and not a number that looks measured. The
        // inner lambda copies its captures because it is called after this one has returned.
        const auto Shown = [Result](double TiepointCheckResultC::*pdValue) {
            return [Result, pdValue] {
                const TiepointCheckResultC oResult = Result();
                return GUI::ItemValueC(oResult.nStatus == TiepointCheckResultC::TS_None ? UNDEFINED : oResult.*pdValue);
            };
        };
        oDialog.AddOutput(GUI::IC_Distance, P_DELTA_EAST).Bind(Shown(&TiepointCheckResultC::dEast));
        oDialog.AddOutput(GUI::IC_Distance, P_DELTA_NORTH).Bind(Shown(&TiepointCheckResultC::dNorth));
        oDialog.AddOutput(GUI::IC_Distance, P_DELTA_HEIGHT).Bind(Shown(&TiepointCheckResultC::dHeight));
        oDialog.AddOutput(GUI::IC_Angle, P_DELTA_ORIENTATION).Bind(Shown(&TiepointCheckResultC::dOrientation));
        SetKey(GUI::FK_F1, GUI::K_CONT_TOK);
    }
};

} // namespace

// The check reports back through a callback that holds this controller, so the controller must
// stay in place while a check can still finish.
ConfigControllerC::ConfigControllerC(ConfigModelC& oConfig, SerialPortsC& oPorts)
    : AppConfigControllerC(&oConfig), m_oConfig(oConfig), m_oPorts(oPorts),
      m_oCheck(oConfig, [this] { OnTiepointCheckDone(); })
{
    SetTitle(T_CONFIGURATION);
    AddController(CTL_TiepointResult, std::make_unique<TiepointResultControllerC>(oConfig));
    AddController(CTL_MachineConfig, std::make_unique<MachineConfigControllerC>());
}

// The pages must be added in the order of PageT, since OnF5Pressed compares the active page's
// index with those values.
void ConfigControllerC::OnInitialize()
{
    AddPage(std::make_unique<PellockPageC>(m_oConfig, *this), TT_PELLOCK);
    AddPage(std::make_unique<InstrumentPageC>(m_oConfig, *this), TT_INSTRUMENT);
    AddPage(std::make_unique<ExtendedPageC>(m_oConfig), TT_EXTENDED);
    AddPage(std::make_unique<SerialPortsPageC>(m_oPorts, HELP_ConfigPorts), LinkTexts::TT_PORTS);
}

// Resets the active page alone: on the instrument page the three tie point tolerances return to
// their defaults, while the chosen tie point stays.
void ConfigControllerC::OnF5Pressed()
{
    switch (GetActivePage()) {
    case PAGE_Guidance: m_oConfig.SetGuidanceDefaults(); break;
    case PAGE_Instrument: m_oConfig.SetInstrumentDefaults(); break;
    case PAGE_Extended: m_oConfig.SetExtendedDefaults(); break;
    // The ports page ends up here; its default is an empty path for each device.
    default:
        for (int nDevice = 0; nDevice < SerialPortsC::DEVICE_COUNT; ++nDevice)
            m_oPorts.Path(nDevice).Clear();
        break;
    }
    // The defaults were written past the controls, so the change has to be reported and the pages
    // refreshed by hand.
    m_oConfig.SetChanged();
    GetTabbedDialog()->Refresh();
    RenewAutoClose();
}

void ConfigControllerC::OnActivate()
{
    // The machine computer waits while the surveyor is in the settings.
    if (PellockApplC* poApplication = PellockApplC::Get())
        poApplication->SetState(ST_Dialog);
    RenewAutoClose();
}

// Returns the application from ST_Dialog to ST_Ready and stops the timer before the base class
// closes the dialog, so that it cannot fire afterwards.
void ConfigControllerC::OnLeave(int nExitCode)
{
    if (PellockApplC* poApplication = PellockApplC::Get())
        poApplication->SetState(ST_Ready);
    m_oAutoClose.Stop();
    AppConfigControllerC::OnLeave(nExitCode);
}

// The extended set follows the base class's load because ReadMainSet empties the list of replaced
// values, which is evaluated below for both sets. The result speaks for the base class's load
// alone.
bool ConfigControllerC::LoadConfigData()
{
    const bool bLoaded = AppConfigControllerC::LoadConfigData();
    m_oConfig.LoadExtendedSet();
    m_oPorts.Load();
    // Values that took their defaults count as a change, so that OK stores the sound ones.
    if (!m_oConfig.GetReplaced().empty())
        m_oConfig.SetChanged();
    return bLoaded;
}

// A null archive is passed on and makes the model take its defaults. Other set numbers are
// ignored.
void ConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    if (nSet == ConfigModelC::MAIN_SET)
        m_oConfig.ReadMainSet(poArchive);
}

// The main set serves as the trigger: the extended set and the ports are stored with it, and the
// ports are then applied. Other set numbers write nothing.
void ConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive)
{
    if (nSet != ConfigModelC::MAIN_SET)
        return;
    m_oConfig.WriteMainSet(oArchive);
    m_oConfig.StoreExtendedSet();
    m_oPorts.Store();
    m_oPorts.Apply();
}

// Stops first and starts again only if nothing is in progress. A control event after 14 seconds
// therefore gives another full 15, while during a check or with a sub-controller open the timer
// stays off.
void ConfigControllerC::RenewAutoClose()
{
    m_oAutoClose.Stop();
    if (!m_oCheck.IsRunning() && !GetActiveController())
        m_oAutoClose.Start(AUTO_CLOSE_MS);
}

void ConfigControllerC::OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId)
{
    AppConfigControllerC::OnCtrlEvent(oDialog, nEvent, nCtrlId);
    RenewAutoClose();
}

void ConfigControllerC::OnPageChanged(int /*nNewIndex*/, int /*nOldIndex*/)
{
    RenewAutoClose();
}

// Closing the result view or the machine configuration brings the timer back, which was off while
// it was open.
void ConfigControllerC::OnControllerClosed(int /*nId*/, int /*nExitCode*/)
{
    RenewAutoClose();
}

void ConfigControllerC::OpenMachineConfig()
{
    // The timer must not close the dialog while the question waits for its answer. After Yes it
    // stays off until OnControllerClosed; after any other answer it starts again at once.
    m_oAutoClose.Stop();
    if (GUI::ShowMessage(GUI::MK_Question, MSG_StartMachineConfig, M_START_MACHINE_CONFIG, GUI::MB_YesNo) ==
        GUI::MB_Yes)
        SetActiveController(CTL_MachineConfig);
    else
        RenewAutoClose();
}

void ConfigControllerC::CheckTiepoint()
{
    PellockApplC* poApplication = PellockApplC::Get();
    // Pressing the key again during a check does nothing, so the saved state below is not
    // overwritten with ST_TiepointCheck.
    if (m_oCheck.IsRunning() || !poApplication)
        return;
    m_oAutoClose.Stop();
    // The check is given its tolerances before it starts, taken from the model and not from the
    // controls.
    m_oCheck.SetTolerances(m_oConfig.m_dTiepointPosTolerance, m_oConfig.m_dTiepointHgtTolerance,
                           m_oConfig.m_dTiepointOriTolerance);
    // The state has to be saved before it is changed; OnTiepointCheckDone and the failure path
    // below both return to it.
    m_nStateBeforeCheck = poApplication->GetState();
    poApplication->SetState(ST_TiepointCheck);
    // After a successful start the timer stays off; it resumes when the result view is closed.
    if (m_oCheck.Start(true))
        return;
    // If the state has changed during Start, it is left alone: putting the saved one back would
    // undo that change. The error message is skipped as well.
    if (poApplication->GetState() == ST_TiepointCheck) {
        poApplication->SetState(m_nStateBeforeCheck);
        GUI::ShowError(M_NO_TIEPOINT, MSG_NoTiepoint);
    }
    RenewAutoClose();
}

// Called by the check when it ends. The results are sent and the state from before the check
// restored, then the result view opens, reading its values from the model.
void ConfigControllerC::OnTiepointCheckDone()
{
    // The machine computer hears of every check.
    if (MachinePcC* poLink = MachinePcC::Instance()) {
        poLink->SendTiepointResults(m_oConfig.GetTiepoint(), m_oConfig.GetTiepointCheckResult());
        poLink->SendCompStatus();
    }
    if (PellockApplC* poApplication = PellockApplC::Get())
        poApplication->SetState(m_nStateBeforeCheck);
    SetActiveController(CTL_TiepointResult);
}

} // namespace PLK
