/*
 * Asks how many sets to add to the measurement and shows the number of targets and the measuring
 * method beside it. OnEnter gives the model a suggestion and the input its range, and Commit
 * carries the entry back as the sets to add and as the new total. The configuration can be opened
 * from here, and the values are read again when it closes.
 */
#include "SOA_SetsNumber.hpp"

#include "SOA_ConfigController.hpp"
#include "SOA_Help.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Verify.hpp"

namespace SOA {
namespace {

constexpr int DLG_SetNumberInput = 0;

} // namespace

SetsNumberInputControllerC::SetsNumberInputControllerC(SetsModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void SetsNumberInputControllerC::OnInitialize()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_SetNumberInput, StringC(T_NUMBER_OF_SETS));
    oDialog.SetHelpId(HELP_NumberOfSets);
    oDialog.AddText(I_ENTER_SETS);
    oDialog.AddSpacer();
    m_poNoOfSets = &oDialog.AddLine(GUI::IC_Integer, P_SETS).Required();
    m_poNoOfPts = &oDialog.AddOutput(GUI::IC_Integer, P_TARGETS);
    m_poMethod = &oDialog.AddOutput(GUI::IC_String, P_METHOD);
    // An entry that fails the check keeps the dialog open, and nothing is committed.
    SetKey(GUI::FK_F1, K_CONTINUE, [this] {
        if (!GetDialog(DLG_SetNumberInput)->Check())
            return;
        Commit();
        Close(GUI::EC_KEY_CONT);
    });
    SetKey(GUI::FK_ShiftF2, GUI::K_CONF_TOK, [this] {
        // Committed before the configuration opens, because UpdateValues refills the input from
        // the model on the return.
        Commit();
        if (!GetController(CTL_Config))
            AddController(CTL_Config, std::make_unique<ConfigControllerC>(
                                          *m_oModel.GetConfigModel(), [this] { return m_oModel.GetSetCount() > 0; }));
        SetActiveController(CTL_Config);
    });
}

void SetsNumberInputControllerC::OnEnter()
{
    const std::uint16_t unSetCount = m_oModel.GetSetCount();
    // Results need two sets: with none yet, the first two are asked for at least.
    const std::uint16_t unMinSet = unSetCount == 0 ? 2 : 1;
    m_oModel.SetSetsToAdd(unSetCount > unMAX_SETS ? 0 : unMinSet);
    const bool bRoom = unMAX_SETS > unSetCount;
    // With three sets present the range is 1 to unMAX_SETS - 3; with no room left both limits are
    // 0.
    m_poNoOfSets->Range(bRoom ? unMinSet : 0, bRoom ? unMAX_SETS - unSetCount : 0);
    UpdateValues();
}

void SetsNumberInputControllerC::UpdateValues()
{
    m_poNoOfSets->SetValue(m_oModel.GetSetsToAdd());
    m_poNoOfPts->SetValue(m_oModel.GetTargetCount());
    for (const GUI::ChoiceC& oChoice : GetMethodChoices())
        if (oChoice.nId == m_oModel.GetMeasMethod())
            m_poMethod->SetString(oChoice.strText);
}

void SetsNumberInputControllerC::Commit()
{
    const auto unSets = static_cast<std::uint16_t>(m_poNoOfSets->GetValueOr(0));
    m_oModel.SetSetsToAdd(unSets);
    // Two sets entered with three present give a total of 5. The sum is an int, so it cannot wrap
    // around before the limit is tested.
    const int nTotal = unSets + m_oModel.GetSetCount();
    // A total beyond the limit is refused by the model, which keeps its number.
    if (nTotal >= 1 && nTotal <= unMAX_SETS)
        m_oModel.SetSetsToMeasure(static_cast<std::uint16_t>(nTotal));
}

void SetsNumberInputControllerC::OnControllerClosed(int nId, int /*nExitCode*/)
{
    if (nId == CTL_Config)
        UpdateValues();
}

} // namespace SOA
