/*
 * Measures points into the surface, either as surface or as boundary points, using the survey
 * controller of the active measuring system. The type is read from the model when the controller
 * is made and sets its titles, extra key and code. To change type, the controller therefore flips
 * the model's value and closes, instead of adjusting itself.
 */
#include "Screens/SUV_SurveyPoints.hpp"

#include "GUI_Gui.hpp"
#include "SUV_Texts.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace SUV {

namespace {

enum ExtraKeyT { KEY_Mode, KEY_Done };

constexpr int HELP_SURVEY = 369;

} // namespace

SurveyPointsControllerC::SurveyPointsControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    const bool bSurface = oModel.m_eSurveyPointType == PU_Surface;
    GUI::ControllerC* poGnss = AddController(CTL_Gnss, QAF::CreateController(QAF::CTL_GnssSurvey));
    GUI::ControllerC* poTps = AddController(CTL_Tps, QAF::CreateController(QAF::CTL_TpsSurvey));
    VERIFY(QAF::MeasSysUtilC::SetupMeasSysChange(poGnss, poTps));
    for (GUI::ControllerC* poSurvey : {poGnss, poTps}) {
        poSurvey->SetTitle(bSurface ? TT_MEASURE_SURFACE : TT_MEASURE_BOUNDARY);
        poSurvey->SetHelpId(HELP_SURVEY);
    }

    m_poSurveyModel = poTps->GetModelAs<QAF::SurveyModelC>();
    // The exit code names the mode being left, while the label names the one to come.
    m_poSurveyModel->SetExtraKey(KEY_Mode, bSurface ? K_TO_BOUNDARY : K_TO_SURFACE,
                                 bSurface ? EC_SurfaceMode : EC_BoundaryMode);
    m_poSurveyModel->SetExtraKey(KEY_Done, K_DONE, EC_Done);
    // Clears the bits of ALL_OPTIONS and keeps any others that are set.
    m_poSurveyModel->SetOptions(m_poSurveyModel->GetOptions() & ~QAF::SurveyModelC::ALL_OPTIONS);
    m_poSurveyModel->SetCode(GetSurface().GetPointCode(oModel.m_eSurveyPointType));
    m_oSurveyObserver.Attach(m_poSurveyModel->GetSurveySubject());
}

void SurveyPointsControllerC::OnActivate()
{
    SetActiveController(m_oSelector.GetGnssTpsCtrl());
    GUI::ShowStatus(GetSuvModel().m_eSurveyPointType == PU_Surface ? M_MEASURE_SURFACE : M_MEASURE_BOUNDARY);
}

void SurveyPointsControllerC::OnSurveyEvent(int nCode, int)
{
    if (nCode != QAF::SurveyModelC::EV_PointStored)
        return;
    const PointUseT eUse = GetSuvModel().m_eSurveyPointType;
    // A code changed during the survey is kept for this type of point, so the next controller of
    // that type starts with it.
    if (const StringC& strCode = m_poSurveyModel->GetCode().strName; strCode != GetSurface().GetPointCode(eUse))
        GetSurface().SetPointCode(eUse, strCode);
    ShowAddResult(GetSurface().AddPoint(m_poSurveyModel->GetLastStoredPoint(), eUse));
}

void SurveyPointsControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // A change of measuring system also arrives as a closed controller, so it must be handled
    // before anything ends the survey.
    if (m_oSelector.IsMeasSysChange(nId, nExitCode)) {
        SetActiveController(m_oSelector.GetCtrlMeasSysNew());
        return;
    }
    // Leaving surface mode selects boundary points next, and the other way round.
    if (nExitCode == EC_SurfaceMode || nExitCode == EC_BoundaryMode)
        GetSuvModel().m_eSurveyPointType = nExitCode == EC_SurfaceMode ? PU_Boundary : PU_Surface;
    const bool bEnds = nExitCode == EC_KEY_ESC || nExitCode == EC_KEY_QUIT || nExitCode == EC_Done;
    // A change of mode is reported as EC_KEY_CONT; only escape, quit and done keep their own
    // codes.
    Close(bEnds ? nExitCode : EC_KEY_CONT);
}

} // namespace SUV
