/*
 * Takes a control measurement and shows what the machine computer makes of it. Activation saves
 * the application state and the sensor's measuring configuration and changes both; leaving puts
 * them back. Measure starts a shot, and OnShotDone sends it over the link and chooses between a
 * text for a missing answer, the result page and a tolerance message. The result page reads the
 * answer stored in its parent, and its OK key moves the parent on to the next point id.
 */
#include "PLK_ControlMeas.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "PLK_Application.hpp"
#include "PLK_Texts.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"

namespace PLK {
namespace {

constexpr int DLG_ControlMeas = 0;
constexpr int CTL_ControlMeasResult = 0;

/// The machine computer's results, read only; OK takes the next point id.
class ControlMeasResultControllerC : public GUI::ControllerC {
public:
    explicit ControlMeasResultControllerC(ControlMeasControllerC& oParent) : m_oParent(oParent)
    {
        SetTitle(T_CONTROL_RESULTS);
        GUI::DialogC& oDialog = MakeDialog<GUI::DialogC>(0);
        oDialog.SetHelpId(HELP_ControlResults);
        oDialog.SetInfoText(V_RESULTS_INFO);
        // This page is built once, together with its parent, so the outputs fetch the answer
        // through the parent; a copy taken here would miss the answers that OnShotDone stores
        // later.
        const auto Results = [this] { return m_oParent.GetAnswer().oResults; };
        oDialog.AddSpacer();
        oDialog.AddOutput(GUI::IC_Distance, P_RESULT_1).Bind([Results] { return Results().dResult1; });
        oDialog.AddOutput(GUI::IC_Distance, P_RESULT_2).Bind([Results] { return Results().dResult2; });
        oDialog.AddSpacer();
        oDialog.AddOutput(GUI::IC_String, P_RESULT_POINT).Bind([Results] {
            return GUI::ItemValueC(GetResultPointId(Results().strPointId));
        });
        oDialog.AddOutput(GUI::IC_Integer, P_RESULT_NUMBER).Bind([Results] {
            return GUI::ItemValueC(static_cast<int>(Results().nNumber));
        });
        oDialog.AddOutput(GUI::IC_Distance, P_RESULT_3).Bind([Results] { return Results().dResult3; });
        oDialog.AddOutput(GUI::IC_Distance, P_RESULT_4).Bind([Results] { return Results().dResult4; });
        // The id moves on before the page closes, so that the refresh in OnControllerClosed
        // already shows the new one.
        SetKey(GUI::FK_F4, GUI::K_OK_TOK, [this] {
            m_oParent.NextPointId();
            Close(GUI::EC_KEY_CONT);
        });
    }

private:
    ControlMeasControllerC& m_oParent;
};

} // namespace

// Drops the first character, which undoes the "C" that OnShotDone puts before the id: "C12" gives
// "12". A text of fewer than two characters, the empty one included, gives "0".
StringC GetResultPointId(const StringC& strSent)
{
    return strSent.GetLength() < 2 ? StringC("0") : strSent.Mid(1);
}

ControlMeasControllerC::ControlMeasControllerC(PellockApplC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_CONTROL_MEASUREMENT);
    m_poDialog = &MakeDialog<GUI::DialogC>(DLG_ControlMeas);
    m_poDialog->SetHelpId(HELP_ControlMeasurement);
    m_poDialog->AddSpacer();
    m_poDialog->AddLine(GUI::IC_String, P_POINT_ID).Required().Bind(m_strPointId);
    m_poDialog->AddLine(GUI::IC_Distance, P_REFLECTOR_HEIGHT).Range(-100.0, 100.0).Required().Bind(m_dReflectorHeight);
    m_poDialog->AddSpacer();
    m_poDialog->AddOutput(GUI::IC_String, P_REFLECTOR).Bind([] {
        return GUI::ItemValueC(TPI::Sensor()->GetMeasConfig().strReflector);
    });
    AddController(CTL_ControlMeasResult, std::make_unique<ControlMeasResultControllerC>(*this));
    SetKey(GUI::FK_F1, V_MEASURE, [this] { Measure(); });
}

void ControlMeasControllerC::OnActivate()
{
    m_nSavedState = m_oApplication.GetState();
    m_oApplication.SetState(ST_Dialog);
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    // Working on a copy leaves settings such as the reflector as they are; the saved original
    // stays untouched for OnLeave.
    SDI::TargetSettingsC oConfig = *m_oSavedConfig;
    oConfig.eAimMode = SDI::TargetSettingsC::AM_Lock;
    oConfig.dReflectorHeight = 0.0;
    TPI::Sensor()->SetMeasConfig(oConfig);
    m_dReflectorHeight = 0.0;
    m_poDialog->SetInfoText(V_CONTROL_INFO);
}

void ControlMeasControllerC::OnLeave(int /*nExitCode*/)
{
    // The shot ends before the configuration goes back, so the settings do not change under a
    // running measurement.
    EndShot();
    // The exchange empties the saved configuration, so a further call without a new activation
    // does not write it again.
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
    m_oApplication.SetState(m_nSavedState);
}

void ControlMeasControllerC::OnControllerClosed(int /*nId*/, int /*nExitCode*/)
{
    m_poDialog->Refresh();
}

void ControlMeasControllerC::NextPointId()
{
    m_strPointId = QAF::IncrementId(m_strPointId);
}

void ControlMeasControllerC::Measure()
{
    // A key press during a shot is ignored before Commit runs. Commit must succeed before the
    // bound height is read below.
    if (IsShooting() || !m_poDialog->Commit())
        return;
    StartShotWithReflectorHeight(m_dReflectorHeight);
}

void ControlMeasControllerC::OnShotDone(ShotDoneT eDone)
{
    if (eDone == SD_Failed) {
        TRACE_DETAIL("Search Prism Event: No Prism Found\n");
        return;
    }
    MachinePcC* poLink = MachinePcC::Instance();
    // Point "12" is sent as "C12". Without a link a default answer stands in for the reply.
    const CtrlMeasAnswerC oAnswer =
        poLink ? poLink->SendCtrlMeas("C" + m_strPointId, GetShotMeasurement(), GetShotPoint()) : CtrlMeasAnswerC{};
    if (!oAnswer.bReceived) {
        m_poDialog->SetInfoText(M_NO_ANSWER_INFO);
        m_poDialog->Refresh();
    } else if (oAnswer.unAnswerId == MID_D_CtrlMeasResults) {
        m_oAnswer = oAnswer;
        SetActiveController(CTL_ControlMeasResult);
    } else {
        GUI::ShowMessage(GUI::MK_Question, MSG_OutOfTolerance, M_OUT_OF_TOLERANCE, GUI::MB_Ok);
    }
    // Reached after each successful shot, whatever the answer was; a failed search has returned
    // above.
    QTF::LockOut();
}

} // namespace PLK
