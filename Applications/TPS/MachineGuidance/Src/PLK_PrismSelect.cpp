/*
 * Lets the surveyor measure a prism of the machine and reports it to the machine computer as B1 or
 * B2. A key starts one shot through the inherited shot methods, and OnShotDone sends the result.
 * The application stays in the dialog state from activation until leaving.
 */
#include "PLK_PrismSelect.hpp"

#include "GUI_Message.hpp"
#include "Measure/QTF_PrismSearch.hpp"
#include "PLK_Application.hpp"
#include "PLK_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Trace.hpp"

namespace PLK {
namespace {

constexpr int DLG_PrismSelect = 0;

} // namespace

PrismSelectControllerC::PrismSelectControllerC(PellockApplC& oApplication) : m_oApplication(oApplication)
{
    SetTitle(T_PRISM_SELECTION);
    m_poDialog = &MakeDialog<GUI::DialogC>(DLG_PrismSelect);
    m_poDialog->SetHelpId(HELP_PrismSelection);
    m_poDialog->AddText(V_PRISM_HINT_1);
    m_poDialog->AddText(V_PRISM_HINT_2);
    m_poDialog->AddSpacer();
    m_poDialog->AddText(V_PRISM_HINT_3);
    SetKey(GUI::FK_F1, V_MEASURE_B1, [this] { Measure(0); });
    SetKey(GUI::FK_F3, V_MEASURE_B2, [this] { Measure(1); });
}

void PrismSelectControllerC::OnActivate()
{
    // Kept for OnLeave. The automatic start acts only in ST_Ready, so ST_Dialog also holds it
    // back.
    m_nSavedState = m_oApplication.GetState();
    m_oApplication.SetState(ST_Dialog);
    m_poDialog->SetInfoText(V_AIM_AT_PRISM);
}

void PrismSelectControllerC::OnLeave(int /*nExitCode*/)
{
    EndShot();
    m_oApplication.SetState(m_nSavedState);
}

void PrismSelectControllerC::Measure(int nPrism)
{
    // Set even while a shot runs, so the key pressed last names the prism.
    m_nPrism = nPrism;
    if (!IsShooting())
        StartShot();
}

void PrismSelectControllerC::OnShotDone(ShotDoneT eDone)
{
    if (eDone == SD_Failed) {
        TRACE_DETAIL("Search Prism Event: No Prism Found\n");
        return;
    }
    const StringC strPrism = m_nPrism == 1 ? "B2" : "B1";
    MachinePcC* poLink = MachinePcC::Instance();
    if (poLink && poLink->SendPrismSelection(strPrism, GetShotMeasurement(), GetShotPoint())) {
        GUI::ShowInformation(UTL::Format(M_PRISM_TAKEN, strPrism), MSG_PrismTaken);
        Close(GUI::EC_KEY_CONT);
        return;
    }
    // Without an answer the dialog stays open and the surveyor can measure again.
    m_poDialog->SetInfoText(M_NO_ANSWER_INFO);
    m_poDialog->Refresh();
    QTF::LockOut();
}

} // namespace PLK
