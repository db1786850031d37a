/*
 * Shows the target and face that come next in the survey, with the angles, slope distance and
 * reflector height below. The controls are created once, and each update refills target and face
 * from the model. The dialog rebuilds its display mask page whenever it is shown.
 */
#include "SOA_SurveyPage.hpp"

#include "SOA_Help.hpp"
#include "SOA_Texts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

namespace SOA {

void SurveyPageDialogC::CreateCtrls()
{
    m_poTarget = &AddOutput(GUI::IC_String, P_TARGET);
    m_poFace = &AddOutput(GUI::IC_String, P_FACE);
    AddSpacer();
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleHz, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleV, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_SlopeDist, &m_oModel);
    AddSpacer();
    QAF::AddStockLine(*this, QAF::SMC_TYP_ReflectorHeight, &m_oModel);
}

void SurveyPageDialogC::UpdateFromModel()
{
    const NextTargetC& oNext = m_oModel.GetNextTarget();
    // Without a valid next target both lines go blank, so no stale name or face remains.
    m_poTarget->SetString(oNext.m_bValid ? oNext.m_strPointId : StringC());
    const bool bFaceTwo = oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2;
    m_poFace->SetString(oNext.m_bValid ? StringC(bFaceTwo ? V_FACE_2 : V_FACE_1) : StringC());
}

SurveyDialogC::SurveyDialogC(SetsModelC& oModel) : m_oModel(oModel)
{
    AddPage(std::make_unique<SurveyPageDialogC>(oModel), TT_SURVEY, PAGE_Survey)->SetHelpId(HELP_Survey);
}

void SurveyDialogC::OnShow()
{
    // Removing the earlier mask page first keeps repeated shows from piling up pages.
    RemovePage(GetPageIndex(PAGE_Mask));
    if (auto poPage = QAF::DisplayMaskDialogC::Create(*m_oModel.GetConfigModel(), &m_oModel)) {
        // The name is read before the page is moved away, as poPage is null afterwards.
        const StringC strName = poPage->GetMaskName();
        AddPage(std::move(poPage), strName, PAGE_Mask)->SetHelpId(HELP_DisplayMask);
    }
}

} // namespace SOA
