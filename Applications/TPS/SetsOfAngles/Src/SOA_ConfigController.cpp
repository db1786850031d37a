/*
 * Shows the settings on tabbed pages and ties them to the archive. The controls are bound to the
 * fields of ConfigModelC, so the pages keep no copies. Constructing the controller already loads
 * the settings, which is why one that is never shown can serve as a loader. Reading and writing
 * are passed to the model by set number. While fnSetsExist answers true, the method, the display
 * mask, re-measuring and the tolerances are locked.
 */
#include "SOA_ConfigController.hpp"

#include "GUI_Message.hpp"
#include "QAF_SettingsTexts.hpp"
#include "SOA_Help.hpp"
#include "SOA_Texts.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "TPI_Sensor.hpp"

#include <array>

namespace SOA {
namespace {

constexpr int MSG_FaceOneOnly = 5915;
constexpr double MOST_ANGLE_TOLERANCE = ConfigModelC::MOST_ANGLE_TOLERANCE;
constexpr double MOST_DIST_TOLERANCE = ConfigModelC::MOST_DIST_TOLERANCE;

// The control deals in int, so the enum is cast both ways, and an empty value becomes 0. The
// functions hold eValue by reference: the field must live as long as the control.
template <class EnumT>
GUI::ComboLineCtrlC& BindChoice(GUI::ComboLineCtrlC& oCtrl, EnumT& eValue)
{
    return oCtrl.Bind([&eValue] { return GUI::ItemValueC(static_cast<int>(eValue)); },
                      [&eValue](const GUI::ItemValueC& oValue) { eValue = static_cast<EnumT>(oValue.GetOr(0)); });
}

class SetsPageDialogC : public GUI::DialogC {
public:
    SetsPageDialogC(ConfigModelC& oConfig, const std::function<bool()>& fnSetsExist)
        : m_oConfig(oConfig), m_fnSetsExist(fnSetsExist)
    {
        SetHelpId(HELP_Configuration);
    }

protected:
    void CreateCtrls() override
    {
        m_poMethod = &BindChoice(AddChoice(P_METHOD, GetMethodChoices()), m_oConfig.m_eMethod);
        m_poMask = &Add<QAF::DisplayMaskCtrlC>(GUI::NO_ID, &m_oConfig, QAF::P_DISPLAY_MASK).BindToModel();
        AddSpacer();
        m_poReMeasure = &BindChoice(AddChoice(P_REMEASURE, {{V_REMEASURE_NEVER, RM_Never},
                                                            {V_REMEASURE_AUTO, RM_Automatic},
                                                            {V_REMEASURE_MANUAL, RM_Manual}}),
                                    m_oConfig.m_eReMeasure);
        m_poStopFor = &BindChoice(
            AddChoice(P_STOP_FOR,
                      {{V_ALL_MESSAGES, SF_AllMessages}, {V_TOL_EXCEEDED_ONLY, SF_TolExceedOnly}, {V_NEVER, SF_Never}}),
            m_oConfig.m_eStopFor);
        // This covers a change made on the page; UpdateFromModel applies the same rule to values
        // that come from the model.
        m_poStopFor->OnChange([this] { ApplyStopForRule(); });
        m_poTimeOut = &BindChoice(AddChoice(P_TIME_OUT, GetTimeOutChoices()), m_oConfig.m_eTimeOut);
        AddSpacer();
        m_poMonitTimer = &AddCheckBox(P_MONITORING);
        m_poMonitTimer->Bind(m_oConfig.m_bMonitTimer);
    }

    void OnShow() override
    {
        // Asked at each showing, since sets may have been measured in between. An empty function
        // counts as no sets and locks nothing.
        const bool bLocked = m_fnSetsExist && m_fnSetsExist();
        // The casts give the list one common type, as the pointers differ. The stop rule, the
        // time-out and the monitoring are not in it and can still be changed while sets exist.
        for (GUI::BaseCtrlC* poCtrl : {static_cast<GUI::BaseCtrlC*>(m_poMethod), static_cast<GUI::BaseCtrlC*>(m_poMask),
                                       static_cast<GUI::BaseCtrlC*>(m_poReMeasure)})
            poCtrl->SetCtrlState(bLocked ? GUI::CS_Disabled : GUI::CS_ReadWrite);
        // The timer needs an instrument that turns by itself.
        if (!TPI::Sensor()->HasCapability(TPI::CAP_Motorised)) {
            // The setting is cleared as well as locked: one saved as on would otherwise stay on,
            // with no way to switch it off at this instrument.
            m_oConfig.m_bMonitTimer = false;
            m_poMonitTimer->SetCtrlState(GUI::CS_Disabled);
        }
    }

    void UpdateFromModel() override { ApplyStopForRule(); }

private:
    // A run that never stops for messages has no use for a time-out, so the choice is set to none
    // and locked. Choosing another stop rule unlocks it but does not bring back the earlier
    // time-out.
    void ApplyStopForRule()
    {
        const bool bNever = m_poStopFor->GetSelectedId() == SF_Never;
        if (bNever)
            m_poTimeOut->SetSelectedId(TO_NoTimeOut);
        m_poTimeOut->SetCtrlState(bNever ? GUI::CS_Disabled : GUI::CS_ReadWrite);
    }

    ConfigModelC& m_oConfig;
    // A reference to the controller's own member, not a copy; the controller has to outlive the
    // page. The same holds for the tolerance page.
    const std::function<bool()>& m_fnSetsExist;
    GUI::ComboLineCtrlC* m_poMethod = nullptr;
    QAF::DisplayMaskCtrlC* m_poMask = nullptr;
    GUI::ComboLineCtrlC* m_poReMeasure = nullptr;
    GUI::ComboLineCtrlC* m_poStopFor = nullptr;
    GUI::ComboLineCtrlC* m_poTimeOut = nullptr;
    GUI::CheckBoxCtrlC* m_poMonitTimer = nullptr;
};

class TolerancePageDialogC : public GUI::DialogC {
public:
    TolerancePageDialogC(ConfigModelC& oConfig, const std::function<bool()>& fnSetsExist)
        : m_oConfig(oConfig), m_fnSetsExist(fnSetsExist)
    {
        SetHelpId(HELP_Tolerances);
    }

protected:
    void CreateCtrls() override
    {
        // The order counts: the check box must stay at index 0, because ShowTolerances casts that
        // entry without a test and hides those from index 1 on. The bindings below go by the same
        // positions.
        m_apoCtrls = {
            &AddCheckBox(P_USE_TOLERANCE),
            &AddLine(IC_Angle, P_HZ_TOLERANCE).Range(0.0, MOST_ANGLE_TOLERANCE).Required(),
            &AddLine(IC_Angle, P_V_TOLERANCE).Range(0.0, MOST_ANGLE_TOLERANCE).Required(),
            &AddLine(IC_Distance, P_DIST_TOLERANCE).Range(0.0, MOST_DIST_TOLERANCE).Required(),
        };
        m_apoCtrls[0]->Bind(m_oConfig.m_bUseTolerance);
        m_apoCtrls[1]->Bind(m_oConfig.m_dHzTolerance);
        m_apoCtrls[2]->Bind(m_oConfig.m_dVTolerance);
        m_apoCtrls[3]->Bind(m_oConfig.m_dDistTolerance);
        m_apoCtrls[0]->OnChange([this] { ShowTolerances(); });
    }

    void UpdateFromModel() override { ShowTolerances(); }

    // The check box is locked along with the three values, so checking cannot be switched on or
    // off either while sets exist.
    void OnShow() override
    {
        const bool bLocked = m_fnSetsExist && m_fnSetsExist();
        for (GUI::BaseCtrlC* poCtrl : m_apoCtrls)
            poCtrl->SetCtrlState(bLocked ? GUI::CS_Disabled : GUI::CS_ReadWrite);
    }

private:
    /// The tolerances are shown only while they are checked; they keep their values meanwhile.
    void ShowTolerances()
    {
        const bool bChecked = static_cast<GUI::CheckBoxCtrlC*>(m_apoCtrls[0])->IsChecked();
        for (std::size_t nIndex = 1; nIndex < m_apoCtrls.size(); ++nIndex)
            m_apoCtrls[nIndex]->SetVisible(bChecked);
    }

    ConfigModelC& m_oConfig;
    const std::function<bool()>& m_fnSetsExist;
    std::array<GUI::BaseCtrlC*, 4> m_apoCtrls{};
};

} // namespace

// Each line carries its enumerator, and that is what gets bound and saved; the order here is only
// that of the list on the screen.
std::vector<GUI::ChoiceC> GetTimeOutChoices()
{
    return {{V_NO_TIME_OUT, TO_NoTimeOut},
            {V_1_SEC, TO_1sec},
            {V_5_SEC, TO_5sec},
            {V_10_SEC, TO_10sec},
            {V_60_SEC, TO_60sec}};
}

// A method added here with a value above MM_A1B1C1D1 also needs a new upper bound in
// ConfigModelC::ReadArchive; otherwise it would fall back to the default at the next load.
std::vector<GUI::ChoiceC> GetMethodChoices()
{
    return {{V_METHOD_A1A2B2B1, MM_A1A2B2B1},
            {V_METHOD_A1A2B1B2, MM_A1A2B1B2},
            {V_METHOD_A1B1A2B2, MM_A1B1A2B2},
            {V_METHOD_A1B1B2A2, MM_A1B1B2A2},
            {V_METHOD_A1B1C1D1, MM_A1B1C1D1}};
}

ConfigControllerC::ConfigControllerC(ConfigModelC& oConfig, std::function<bool()> fnSetsExist)
    : AppConfigControllerC(&oConfig), m_oConfig(oConfig), m_fnSetsExist(std::move(fnSetsExist))
{
    SetTitle(T_CONFIGURATION);
    // Loading has to wait for this body: only now is m_oConfig set, and only now do virtual calls
    // reach the overrides of this class.
    LoadOnce();
}

void ConfigControllerC::OnInitialize()
{
    AddPage(std::make_unique<SetsPageDialogC>(m_oConfig, m_fnSetsExist), TT_PARAMETERS);
    AddPage(std::make_unique<TolerancePageDialogC>(m_oConfig, m_fnSetsExist), TT_TOLERANCES);
    AddPage(std::make_unique<QAF::AppConfigLogPageC>(&m_oConfig), QAF::TT_LOG_TOK);
}

// The notice about the method comes only when the settings were confirmed; leaving in another way
// stays silent.
void ConfigControllerC::OnLeave(int nExitCode)
{
    AppConfigControllerC::OnLeave(nExitCode);
    if (nExitCode == GUI::EC_KEY_CONT && m_oConfig.m_eMethod == MM_A1B1C1D1)
        GUI::ShowMessage(GUI::MK_Information, MSG_FaceOneOnly, M_FACE_ONE_ONLY);
}

// After a replacement the model no longer matches the archive, so it is marked as changed. The
// result is still that of the base class and does not tell of replaced values.
bool ConfigControllerC::LoadConfigData()
{
    const bool bLoaded = AppConfigControllerC::LoadConfigData();
    if (!m_oConfig.GetReplaced().empty())
        m_oConfig.SetChanged();
    return bLoaded;
}

// Sets with another number are passed over. The archive may be null; ReadArchive then takes the
// defaults.
void ConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    if (nSet == ConfigModelC::SET_NUMBER)
        m_oConfig.ReadArchive(poArchive);
}

void ConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive)
{
    if (nSet == ConfigModelC::SET_NUMBER)
        m_oConfig.WriteArchive(oArchive);
}

} // namespace SOA
