/*
 * Builds the settings screen for sets of angles as three pages that edit one shared configuration
 * model. The controls are bound straight to the model's fields, so a value entered on a page lands
 * in the model without a separate copy step here. The controller and its pages keep only
 * references to that model, which therefore has to outlive them. Reading and writing the archive
 * are passed on to the model, but only for its own set number.
 */
#include "SOA_ConfigController.hpp"

#include "MAT_Angle.hpp"
#include "SOA_Texts.hpp"
#include "Settings/QAF_AppConfigLogPage.hpp"

namespace SOA {
namespace {

// Angles are in radians here. Two directions can differ by at most half a circle, so a larger
// tolerance would have no meaning.
constexpr double MOST_ANGLE_TOLERANCE = MAT::PI;
constexpr double MOST_DIST_TOLERANCE = 100.0;

// Ties a choice line to an enum field by its integer value: the first function supplies the shown
// value, the second stores the chosen one. An empty value is stored as the enumerator with value
// 0. Both functions hold the field by reference, so it must live as long as the control.
template <class EnumT>
GUI::ComboLineCtrlC& BindChoice(GUI::ComboLineCtrlC& oCtrl, EnumT& eValue)
{
    return oCtrl.Bind([&eValue] { return GUI::ItemValueC(static_cast<int>(eValue)); },
                      [&eValue](const GUI::ItemValueC& oValue) { eValue = static_cast<EnumT>(oValue.GetOr(0)); });
}

class SetsPageDialogC : public GUI::DialogC {
public:
    explicit SetsPageDialogC(ConfigModelC& oConfig) : m_oConfig(oConfig) {}

protected:
    void CreateCtrls() override
    {
        BindChoice(AddChoice(P_METHOD, GetMethodChoices()), m_oConfig.m_eMethod);
        AddSpacer();
        // Each text carries its enumerator, so lines can be reordered without changing what is
        // stored.
        BindChoice(AddChoice(P_REMEASURE, {{V_REMEASURE_NEVER, RM_Never},
                                           {V_REMEASURE_AUTO, RM_Automatic},
                                           {V_REMEASURE_MANUAL, RM_Manual}}),
                   m_oConfig.m_eReMeasure);
        BindChoice(
            AddChoice(P_STOP_FOR,
                      {{V_ALL_MESSAGES, SF_AllMessages}, {V_TOL_EXCEEDED_ONLY, SF_TolExceedOnly}, {V_NEVER, SF_Never}}),
            m_oConfig.m_eStopFor);
        BindChoice(AddChoice(P_TIME_OUT, {{V_NO_TIME_OUT, TO_NoTimeOut},
                                          {V_1_SEC, TO_1sec},
                                          {V_5_SEC, TO_5sec},
                                          {V_10_SEC, TO_10sec},
                                          {V_60_SEC, TO_60sec}}),
                   m_oConfig.m_eTimeOut);
    }

private:
    ConfigModelC& m_oConfig;
};

class TolerancePageDialogC : public GUI::DialogC {
public:
    explicit TolerancePageDialogC(ConfigModelC& oConfig) : m_oConfig(oConfig) {}

protected:
    void CreateCtrls() override
    {
        AddCheckBox(P_USE_TOLERANCE).Bind(m_oConfig.m_bUseTolerance);
        // Zero is within the range, while Required keeps the field from being left empty.
        AddLine(IC_Angle, P_HZ_TOLERANCE).Range(0.0, MOST_ANGLE_TOLERANCE).Required().Bind(m_oConfig.m_dHzTolerance);
        AddLine(IC_Angle, P_V_TOLERANCE).Range(0.0, MOST_ANGLE_TOLERANCE).Required().Bind(m_oConfig.m_dVTolerance);
        AddLine(IC_Distance, P_DIST_TOLERANCE)
            .Range(0.0, MOST_DIST_TOLERANCE)
            .Required()
            .Bind(m_oConfig.m_dDistTolerance);
    }

private:
    ConfigModelC& m_oConfig;
};

} // namespace

std::vector<GUI::ChoiceC> GetMethodChoices()
{
    return {{V_METHOD_A1A2B2B1, MM_A1A2B2B1},
            {V_METHOD_A1A2B1B2, MM_A1A2B1B2},
            {V_METHOD_A1B1A2B2, MM_A1B1A2B2},
            {V_METHOD_A1B1B2A2, MM_A1B1B2A2},
            {V_METHOD_A1B1C1D1, MM_A1B1C1D1}};
}

// LoadOnce stands in the body because m_oConfig is bound by then and virtual calls reach the
// overrides of this class; from the base constructor they would not.
ConfigControllerC::ConfigControllerC(ConfigModelC& oConfig) : AppConfigControllerC(&oConfig), m_oConfig(oConfig)
{
    SetTitle(T_CONFIGURATION);
    LoadOnce();
}

void ConfigControllerC::OnInitialize()
{
    AddPage(std::make_unique<SetsPageDialogC>(m_oConfig), TT_PARAMETERS);
    AddPage(std::make_unique<TolerancePageDialogC>(m_oConfig), TT_TOLERANCES);
    AddPage(std::make_unique<QAF::AppConfigLogPageC>(&m_oConfig), QAF::TT_LOG_TOK);
}

void ConfigControllerC::ReadConfigSet(int nSet, CPI::ConfigSetArchiveC* poArchive)
{
    if (nSet == ConfigModelC::SET_NUMBER)
        m_oConfig.ReadArchive(poArchive);
}

// The set number tested must stay the same as in ReadConfigSet, or the values written would not be
// read back.
void ConfigControllerC::WriteConfigSet(int nSet, CPI::ConfigSetArchiveC& oArchive)
{
    if (nSet == ConfigModelC::SET_NUMBER)
        m_oConfig.WriteArchive(oArchive);
}

} // namespace SOA
