/*
 * Builds the dialog that guides the surveyor to the next target of the sets and compares what is
 * measured with what is expected. The survey, map and mask pages are all given the same model, so
 * they show one state without passing values to each other. The survey page listens to the model's
 * position subject from being shown to being closed. The mask page is made afresh at each showing.
 * Typed text goes to the quick code processor, which exists only if there was a measuring job at
 * construction.
 */
#include "SOA_SurveyPage.hpp"

#include "GUI_FrontEnd.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "QAF_Texts.hpp"
#include "SOA_Help.hpp"
#include "SOA_MapView.hpp"
#include "SOA_Texts.hpp"
#include "Settings/QAF_DisplayMask.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Undefined.hpp"

#include <cmath>
#include <numbers>

namespace SOA {

void SurveyPageDialogC::CreateCtrls()
{
    // These pointers and those of the three difference lines are kept, because UpdateFromModel and
    // ShowDifferences write through them later.
    m_poTarget = &AddOutput(GUI::IC_String, P_TARGET);
    m_poFace = &AddOutput(GUI::IC_String, P_FACE);
    // The one line to type in comes beside the target, so that the focus on it keeps the target and face in view.
    QAF::AddStockLine(*this, QAF::SMC_TYP_ReflectorHeight, &m_oModel);
    AddSpacer();
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleHz, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_AngleV, &m_oModel);
    QAF::AddStockLine(*this, QAF::SMC_TYP_SlopeDist, &m_oModel);
    AddSpacer();
    m_poDeltaHz = &AddOutput(GUI::IC_Angle, P_DELTA_HZ);
    m_poDeltaV = &AddOutput(GUI::IC_Angle, P_DELTA_V);
    m_poDeltaDist = &AddOutput(GUI::IC_Distance, P_DELTA_DIST);
}

void SurveyPageDialogC::OnShow()
{
    m_oPositionObserver.Attach(m_oModel.GetPositionSubject());
}

void SurveyPageDialogC::OnClose(int /*nExitCode*/)
{
    m_oPositionObserver.DetachAll();
}

void SurveyPageDialogC::UpdateFromModel()
{
    const NextTargetC& oNext = m_oModel.GetNextTarget();
    m_poTarget->SetString(oNext.m_bValid ? oNext.m_strPointId : StringC());
    const bool bFaceTwo = oNext.m_eFace == SDI::TPSMeasDataC::FK_Face2;
    m_poFace->SetString(oNext.m_bValid ? StringC(bFaceTwo ? V_FACE_2 : V_FACE_1) : StringC());
    ShowDifferences();
}

void SurveyPageDialogC::ShowDifferences()
{
    // One test stands for all three difference lines, since CreateCtrls sets them together.
    if (!m_poDeltaHz)
        return;
    const NextTargetC& oNext = m_oModel.GetNextTarget();
    if (!oNext.m_bValid)
        return;
    const bool bAimOnly =
        oNext.m_bNewTarget || (m_oModel.IsKnownPoint(oNext.m_unTargetNumber) && oNext.m_unSetNumber == 1 &&
                               oNext.m_eFace == SDI::TPSMeasDataC::FK_Face1);
    const SDI::TPSMeasDataC& oMeas = m_oModel.GetMeasurement();
    const MeasInfoC& oExpected = oNext.m_vMeasInfo;
    // An expected value below 0 is not available.
    const auto Difference = [bAimOnly](double dExpected, double dMeasured) {
        return bAimOnly || dExpected < 0.0 || IsUndefined(dMeasured) ? UNDEFINED : dExpected - dMeasured;
    };
    const double dDeltaHz = Difference(oExpected.m_dHorizAngle, oMeas.dHz);
    // The difference is brought into -π to π, as directions on either side of zero are close
    // together: 0.01 expected and 6.27 measured give -6.26, shown as about 0.023. UNDEFINED is
    // kept out of the remainder, which would turn it into an ordinary angle.
    m_poDeltaHz->SetValue(IsUndefined(dDeltaHz) ? UNDEFINED : std::remainder(dDeltaHz, 2.0 * std::numbers::pi));
    m_poDeltaV->SetValue(Difference(oExpected.m_dVertAngle, oMeas.dV));
    // A point known by its directions alone is aimed at with a distance of 0: there is none to compare with.
    m_poDeltaDist->SetValue(oExpected.m_dSlopeDist > 0.0 ? Difference(oExpected.m_dSlopeDist, oMeas.dSlopeDist)
                                                         : UNDEFINED);
}

SurveyDialogC::SurveyDialogC(SetsModelC& oModel) : m_oModel(oModel)
{
    if (QAF::GetMeasJob())
        m_poQuickCode = std::make_unique<QAF::QuickCodeProcessorC>(oModel);
    AddPage(std::make_unique<SurveyPageDialogC>(oModel), TT_SURVEY, PAGE_Survey)->SetHelpId(HELP_Survey);
    AddPage(std::make_unique<MapViewControllerC>(oModel), QAF::TT_MAP_TOK, PAGE_Map)->SetHelpId(HELP_Map);
}

SurveyDialogC::~SurveyDialogC() = default;

void SurveyDialogC::OnShow()
{
    if (m_poQuickCode)
        m_poQuickCode->Activate();
    // The mask page of the last showing goes first, or each further showing would add another one.
    RemovePage(GetPageIndex(PAGE_Mask));
    if (auto poPage = QAF::DisplayMaskDialogC::Create(*m_oModel.GetConfigModel(), &m_oModel)) {
        // The name is read before the page is moved into InsertPage, as the pointer is empty
        // afterwards. Index 1 puts the mask between survey and map.
        const StringC strName = poPage->GetMaskName();
        InsertPage(1, std::move(poPage), strName, PAGE_Mask)->SetHelpId(HELP_DisplayMask);
    }
}

bool SurveyDialogC::OnKey(const GUI::InputC& oInput)
{
    if (oInput.eKind != GUI::InputC::IK_Type || !m_poQuickCode || !m_poQuickCode->IsReady())
        return false;
    bool bGoOn = true;
    const StringC strTyped(oInput.strText);
    // The processor takes one character at a time. The first one it answers with true ends the
    // loop, and the rest of the text is dropped.
    for (int nIndex = 0; nIndex < strTyped.GetLength(); ++nIndex)
        if (m_poQuickCode->OnKey(strTyped.Mid(nIndex, 1), bGoOn)) {
            m_oQuickCodeSubject.Notify(0);
            return true;
        }
    return !bGoOn;
}

} // namespace SOA
