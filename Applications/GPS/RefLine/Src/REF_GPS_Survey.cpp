/*
 * Surveys a line with the GNSS receiver. The page puts the antenna height where the base class
 * asks for a height line and reports its changes to the controller, which refreshes the
 * measurement. On a new position the controller takes the measured point back to its stored height
 * and computes the values of the line from it, while F1 moves the occupation on by one step per
 * press.
 */
#include "REF_GPS_Survey.hpp"

#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF::GPS {

int GpsSurveyPageDialogC::GetAddHtCtrlType() const
{
    return QAF::SMC_TYP_AntennaHeight;
}

void GpsSurveyPageDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    SurveyPageDialogC::OnCtrlEvent(nEvent, nCtrlId);
    if (nCtrlId == QAF::SMC_TYP_AntennaHeight && GUI::IsValueChange(nEvent))
        GetSurveyController().RefreshMeasurement();
}

GpsSurveyControllerC::GpsSurveyControllerC(RefLineModelC& oModel, RefGpsSurveyModelC& oSurvey)
    : GpsLineSurveyBaseC(oModel, oSurvey)
{
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    GetCorrectionLink().BindKey(*this);
}

std::unique_ptr<SurveyPageDialogC> GpsSurveyControllerC::CreateSurveyPage()
{
    return std::make_unique<GpsSurveyPageDialogC>(*this, m_oSurvey);
}

void GpsSurveyControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The panel holds the user's choice until RemoveController drops it, so the initialisation is
    // started first. With another exit code the panel is just removed.
    if (nId == CTL_Init) {
        if (nExitCode == EC_KEY_CONT)
            if (const auto* poPanel = GetController<QGF::InitMenuPanelControllerC>(CTL_Init); VERIFY(0 != poPanel))
                StartInitialisation(*poPanel);
        RemoveController(CTL_Init);
        return;
    }
    GpsLineSurveyBaseC::OnControllerClosed(nId, nExitCode);
}

void GpsSurveyControllerC::OnPosition()
{
    // The position as stored: lowered by what the antenna was raised since it was measured.
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_oSurvey.GetPointPosition());
    // A position that has no place in the grid shows no values, rather than those of the last one.
    ComputeMeasuredValues(&oMeasured);
}

void GpsSurveyControllerC::SetMeasKeys(int nState)
{
    MaskKeys(FK_F1, FK_F3);
    SetKey(FK_F1, GetOccupationKeyText(MeasStateT(nState)), [this] { AdvanceOccupation(); });
    SetKey(FK_ShiftF4, K_INIT, [this] { RunController(CTL_Init, std::make_unique<QGF::InitMenuPanelControllerC>()); });
    SetLineAndIdKeys();
    // F5, the initialisation and the averaging are available only in the ready state, not during
    // an occupation.
    for (const int nKey : {FK_F5, FK_ShiftF4})
        EnableKey(nKey, nState == MS_Ready);
    SetAverageKey(*this, nState == MS_Ready);
}

} // namespace REF::GPS
