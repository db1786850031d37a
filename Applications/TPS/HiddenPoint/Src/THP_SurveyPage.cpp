/*
 * Builds the tabbed dialog of the survey: a page with the measured values and the rod length, an
 * optional display mask and a map of the reflectors. The pages share one model, and the trigger
 * key is passed to the action given by the owner of the dialog.
 */
#include "THP_SurveyPage.hpp"

#include "GUI_Message.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "THP_ConfigController.hpp"
#include "THP_RodMap.hpp"
#include "THP_Texts.hpp"

namespace THP {

void HptSurveyPageDialogC::CreateCtrls()
{
    QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, &m_oModel).SetLabel(P_AUXILIARY_ID);
    AddSpacer();
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleHz, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleV, &m_oModel);
    AddSpacer();
    QAF::AddStockLine(*this, QAF::SMC_TYP_SlopeDist, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_HeightDiff, &m_oModel);
    m_poRodLengthCtrl =
        &AddLine(IC_Distance, P_ROD_LENGTH).Range(0.0, MAX_LENGTH).OnChange([this] { StoreRodLength(); });
}

void HptSurveyPageDialogC::UpdateFromModel()
{
    m_poRodLengthCtrl->SetValue(m_oModel.GetSettings().dRodLength);
}

void HptSurveyPageDialogC::StoreRodLength()
{
    RodC& oRod = m_oModel.GetSettings();
    // A rod length equal to R1-R2 is refused too, as the tip would then coincide with R2. A
    // refused value is replaced by the one in the model before the error is shown.
    if (m_poRodLengthCtrl->GetValue() > oRod.dDistR1R2) {
        oRod.dRodLength = m_poRodLengthCtrl->GetValue();
        return;
    }
    UpdateFromModel();
    GUI::ShowError(M_ROD_TOO_SHORT, MSG_RodTooShort);
}

HptSurveyDialogC::HptSurveyDialogC(THPModelC& oModel, GUI::ActionT fnOnTrigger)
    : m_oModel(oModel), m_fnOnTrigger(std::move(fnOnTrigger))
{
    AddPage(std::make_unique<HptSurveyPageDialogC>(oModel), TT_SURVEY, PAGE_Survey);
    RodMapC& oMap = *AddPage(std::make_unique<RodMapC>(oModel, RodMapC::MAP_Reflectors), TT_SURVEY_MAP, PAGE_Map);
    oMap.RemoveKey(FK_ShiftF2);
    oMap.RemoveKey(FK_ShiftF4);
}

void HptSurveyDialogC::OnShow()
{
    // The mask page is built afresh each time the dialog is shown, so the old one goes first;
    // otherwise a second would be added.
    RemovePage(GetPageIndex(PAGE_Mask));
    if (auto poPage = QAF::DisplayMaskDialogC::Create(m_oModel.GetConfigModel(), &m_oModel)) {
        // The name is read before the page is moved into the dialog, after which poPage is null.
        const StringC strName = poPage->GetMaskName();
        InsertPage(GetPageIndex(PAGE_Map), std::move(poPage), strName, PAGE_Mask);
    }
}

bool HptSurveyDialogC::OnKey(const GUI::InputC& oInput)
{
    if (!QAF::IsTriggerKey(oInput, *this))
        return false;
    m_fnOnTrigger();
    return true;
}

} // namespace THP
