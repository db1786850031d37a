/*
 * Adds a home entry that opens a dialog for distance measurement, the reflector and repeated
 * points. OnShow loads the instrument configuration and the averaging settings into members, the
 * bound lines edit those, and OnClose puts them into effect. The reflector lines work through the
 * survey model instead.
 */
#include "GUI_Texts.hpp"
#include "Measure/QAF_MeasResult.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "QAF_SurveyTexts.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Platform.hpp"

namespace QAF {

using namespace SurveyTexts;
using TPI::MeasConfigC;

namespace {

/// How the total station measures distances, and what becomes of a point that is measured again.
class InstrumentDialogC : public GUI::DialogC {
public:
    InstrumentDialogC() : DialogC(T_INSTRUMENT)
    {
        // CreateCtrls hands this model to the two reflector lines, so it has to be set before the
        // lines are made.
        SetModel(new QTF::SurveyModelC);
        SetKey(FK_F1, GUI::K_OK_TOK);
    }

protected:
    void CreateCtrls() override
    {
        AddChoice(P_TARGET, {{V_PRISM, MeasConfigC::EK_IR},
                             {V_ANY_SURFACE, MeasConfigC::EK_RL},
                             {V_LONG_RANGE, MeasConfigC::EK_LongRange}})
            .Bind(m_oConfig.eEdmKind);
        AddChoice(P_DISTANCE_MODE, {{V_SINGLE, MeasConfigC::EM_Standard},
                                    {V_FAST, MeasConfigC::EM_Fast},
                                    {V_TRACKING, MeasConfigC::EM_Tracking},
                                    {V_AVERAGING, MeasConfigC::EM_Averaging}})
            .Bind(m_oConfig.eEdmMode);
        AddStockLine(*this, SMC_TYP_Reflector, GetModel());
        AddStockLine(*this, SMC_TYP_ReflectorHeight, GetModel());
        AddChoice(P_REPEATED_POINTS, {{V_AVERAGE, ODM::AM_Average},
                                      {V_ABSOLUTE_DIFFERENCES, ODM::AM_AbsoluteDifferences},
                                      {V_KEEP_APART, ODM::AM_Off}})
            .Bind(m_oAveraging.eMode);
        AddLine(IC_Distance, P_PLAN_LIMIT).Range(0.0, MAX_AVERAGING_LIMIT).Indent().Bind(m_oAveraging.dPlanLimit);
        AddLine(IC_Distance, P_HEIGHT_LIMIT).Range(0.0, MAX_AVERAGING_LIMIT).Indent().Bind(m_oAveraging.dHeightLimit);
    }

    void OnShow() override
    {
        // Loaded at each showing, so the dialog starts from what is in force and OnClose has a
        // state to go back to.
        m_oConfig.Get();
        m_oAveraging = GetAveragingSettings();
    }

    void OnClose(int nExitCode) override
    {
        // The reflector's lines act on the instrument at once: OK keeps that, and anything else takes it back.
        MeasConfigC oConfig = m_oConfig;
        if (nExitCode == EC_KEY_CONT) {
            // Reads the active configuration again, because m_oConfig still has the reflector from
            // when the dialog was shown. Without this, activating it would undo a reflector chosen
            // here. The target and the mode are then put on top.
            oConfig.Get();
            oConfig.SetEDMKind(m_oConfig.eEdmKind);
            oConfig.SetEDMMode(m_oConfig.eEdmMode);
            SetAveragingSettings(m_oAveraging);
        }
        oConfig.Activate();
    }

private:
    MeasConfigC m_oConfig;
    ODM::AveragingSettingsC m_oAveraging;
};

std::unique_ptr<GUI::ControllerC> MakeInstrumentController()
{
    auto poController = std::make_unique<GUI::ControllerC>();
    poController->MakeDialog<InstrumentDialogC>(0);
    return poController;
}

// Takes the function and not a finished controller, so no dialog is built during static
// initialisation.
HomeEntryC g_oInstrumentEntry(CMD_INSTRUMENT, T_INSTRUMENT, RSC::PIC_Settings, MakeInstrumentController);

} // namespace

} // namespace QAF
