/*
 * Guides the surveyor through a series of shots in two stages and sends each point to the machine
 * computer. The counter m_nCount holds the place in the series: 0 to 3 stand for A1 to A4, 4 and 5
 * for B1 and B2. Measure starts a shot, and OnShotDone sends it and lets the answer decide whether
 * the series goes on, starts again, shows the result page or ends. Activation saves the sensor's
 * measuring configuration and leaving restores it.
 */
#include "PLK_MachineConfig.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "PLK_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Format.hpp"
#include "UTL_Trace.hpp"

namespace PLK {
namespace {

constexpr int DLG_MachineConfig = 0;
constexpr int DLG_MachineConfigResult = 1;
// The count at which stage B begins, which is also the number of points in stage A.
constexpr int STAGE_B = 4;

} // namespace

MachineConfigControllerC::MachineConfigControllerC()
{
    SetTitle(T_MACHINE_CONFIG);
    m_poDialog = &MakeDialog<GUI::DialogC>(DLG_MachineConfig);
    m_poDialog->SetHelpId(HELP_MachineConfig);
    m_poDialog->AddSpacer();
    m_poDialog->AddOutput(GUI::IC_String, P_POINT_ID).Bind([this] { return GUI::ItemValueC(m_strPointId); });
    m_poDialog->AddLine(GUI::IC_Distance, P_REFLECTOR_HEIGHT).Range(-100.0, 100.0).Required().Bind(m_dReflectorHeight);
    m_poDialog->AddSpacer();
    m_poDialog->AddOutput(GUI::IC_String, P_REFLECTOR).Bind([] {
        return GUI::ItemValueC(TPI::Sensor()->GetMeasConfig().strReflector);
    });
    m_poDialog->SetKey(GUI::FK_F1, V_MEASURE, [this] { Measure(); });
    m_poDialog->SetKey(GUI::FK_F4, V_STAGE_B, [this] { GoToStageB(); });
    GUI::DialogC* poResult =
        AddDialog(DLG_MachineConfigResult, std::make_unique<GUI::DialogC>(T_MACHINE_CONFIG_RESULT));
    poResult->SetHelpId(HELP_MachineConfig);
    poResult->AddOutput(GUI::IC_String, P_POINT_ID).Bind([this] { return GUI::ItemValueC(m_strPointId); });
    poResult->AddOutput(GUI::IC_Float, P_CONFIG_RESULT).Bind([this] { return GUI::ItemValueC(m_oAnswer.dValue); });
}

void MachineConfigControllerC::OnActivate()
{
    m_oSavedConfig = TPI::Sensor()->GetMeasConfig();
    m_bEnding = false;
    Begin();
    // The machine computer hears that a series begins once the screen is up.
    UTL::EventQueueC::Post(
        [this] {
            MachinePcC* poLink = MachinePcC::Instance();
            if (!poLink || !poLink->SendSlipfConfigStart())
                SetInfo(M_NO_ANSWER_INFO);
        },
        this);
}

void MachineConfigControllerC::OnLeave(int /*nExitCode*/)
{
    // The start message posted by OnActivate captures this object, so one still waiting in the
    // queue must be dropped before the screen goes.
    UTL::EventQueueC::Cancel(this);
    EndShot();
    if (m_oSavedConfig)
        TPI::Sensor()->SetMeasConfig(*std::exchange(m_oSavedConfig, std::nullopt));
}

// Puts the series back to A1 with nothing counted. The entered reflector height stays, whereas
// GoToStageB sets it to zero.
void MachineConfigControllerC::Begin()
{
    SetTitle(T_MACHINE_CONFIG);
    m_strPointId = "A1";
    m_nCount = 0;
    SetInfo(V_STAGE_A_INFO);
}

void MachineConfigControllerC::SetInfo(const StringC& strText)
{
    m_poDialog->SetInfoText(strText);
    m_poDialog->Refresh();
}

// Asks the surveyor only when bAsked is set and no ending has been decided. EndSeries and
// OnDialogClosed set m_bEnding before they call Close, which keeps the question from coming up a
// second time.
bool MachineConfigControllerC::CanClose(bool bAsked)
{
    if (!bAsked || m_bEnding)
        return true;
    return GUI::ShowMessage(GUI::MK_Question, MSG_EndMachineConfig, M_END_MACHINE_CONFIG, GUI::MB_YesNo) == GUI::MB_Yes;
}

void MachineConfigControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId != DLG_MachineConfigResult || nExitCode == GUI::EC_KEY_CONT)
        return;
    // Back from the result: end, or measure the series again.
    if (CanClose(true)) {
        m_bEnding = true;
        Close(GUI::EC_KEY_CONT);
        return;
    }
    Begin();
}

void MachineConfigControllerC::Measure()
{
    if (IsShooting() || !m_poDialog->Commit())
        return;
    StartShotWithReflectorHeight(m_dReflectorHeight);
}

// Sets the count straight to 4, so stage B can be entered from any point of stage A, even before
// A1 is measured.
void MachineConfigControllerC::GoToStageB()
{
    if (IsShooting())
        return;
    SetActiveDialog(DLG_MachineConfig);
    m_strPointId = "B1";
    m_nCount = STAGE_B;
    m_dReflectorHeight = 0.0;
    SetTitle(T_MACHINE_CONFIG_B);
    SetInfo(V_STAGE_B_INFO);
}

void MachineConfigControllerC::OnShotDone(ShotDoneT eDone)
{
    if (eDone == SD_Failed) {
        TRACE_DETAIL("Search Prism Event: No Prism Found\n");
        return;
    }
    MachinePcC* poLink = MachinePcC::Instance();
    const int nMeasured = m_nCount;
    // Count 5 is B2, the last point; from 6 on a shot is not sent.
    if (!poLink || nMeasured > STAGE_B + 1)
        return;
    // Points of stage B travel with a leading dot, B1 as ".B1", while A1 goes out unchanged.
    const StringC strSent = nMeasured >= STAGE_B ? "." + m_strPointId : m_strPointId;
    m_oAnswer = poLink->SendSlipfConfig(strSent, GetShotMeasurement(), GetShotPoint());
    QTF::LockOut();
    // The count and the point id have not moved yet, so the same point can be measured again.
    if (!m_oAnswer.bReceived) {
        SetInfo(M_NO_ANSWER_INFO);
        return;
    }
    // The branches below test nMeasured, the place of the point just sent, because m_nCount now
    // names the next one: after A4 they are 3 and 4.
    m_nCount = nMeasured + 1;
    if (nMeasured < STAGE_B) {
        switch (m_oAnswer.unAnswerId) {
        case MID_A_MPCOk:
            // After A4 the series of stage A begins again.
            if (m_nCount == STAGE_B)
                m_nCount = 0;
            // After A1 the count is 1 and the next id is "A2"; after A4 it is back at 0 and gives
            // "A1".
            m_strPointId = UTL::Format("A%d", m_nCount + 1);
            SetInfo(UTL::Format(M_POINT_TAKEN, strSent));
            return;
        case MID_D_SlipfConfigResults:
            SetTitle(T_MACHINE_CONFIG_RESULT);
            SetActiveDialog(DLG_MachineConfigResult);
            return;
        // Any other answer in stage A, out of tolerance among them, discards the series and begins
        // again at A1.
        default:
            GUI::ShowMessage(GUI::MK_Question, MSG_MachineOutOfTolerance, M_MACHINE_OUT_OF_TOLERANCE, GUI::MB_Ok);
            Begin();
            return;
        }
    }
    if (m_oAnswer.unAnswerId != MID_A_MPCOk)
        return;
    if (nMeasured == STAGE_B) {
        m_strPointId = "B2";
        SetInfo(UTL::Format(M_POINT_TAKEN, strSent));
        // Yes measures B2 next; No ends the series.
        if (GUI::ShowMessage(GUI::MK_Question, MSG_AskB2, M_ASK_B2, GUI::MB_YesNo) != GUI::MB_No)
            return;
    }
    // Reached after B2 was accepted, or after B1 when the surveyor declined a second point.
    GUI::ShowMessage(GUI::MK_Information, MSG_MachineConfigDone, M_MACHINE_CONFIG_DONE, GUI::MB_Ok);
    EndSeries();
}

void MachineConfigControllerC::EndSeries()
{
    MachinePcC* poLink = MachinePcC::Instance();
    // The screen closes only after the end of the series was sent successfully; otherwise it stays
    // open and shows that no answer came.
    if (!poLink || !poLink->SendSlipfConfigEnd()) {
        SetInfo(M_NO_ANSWER_INFO);
        return;
    }
    m_bEnding = true;
    Close(GUI::EC_KEY_CONT);
}

} // namespace PLK
