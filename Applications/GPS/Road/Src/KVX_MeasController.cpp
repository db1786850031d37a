/*
 * Runs the road measuring screen with the receiver. The measurement calls back into SetMeasKeys
 * for its state and into Store for the point; Store has the setout model judge the point and then
 * writes it, either as measured or as the method corrected it. Closing needs the consent of both
 * the screen's base class and the measurement.
 */
#include "KVX_MeasController.hpp"

#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "KVX_MeasureTexts.hpp"
#include "QAF_MeasureKeys.hpp"
#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Verify.hpp"

namespace KVX {

MeasControllerC::MeasControllerC()
{
    VERIFY(AddGuardController(CTL_MeasStart, CreateMeasStartController()));
    GetCorrectionLink().BindKey(*this);
}

void MeasControllerC::SetFunctionKeys()
{
    BaseMeasControllerC::SetFunctionKeys();
    SetKey(FK_ShiftF4, QAF::SurveyTexts::K_INITIALISE,
           [this] { VERIFY(RunController(CTL_ID_INIT_GPS, std::make_unique<QGF::InitMenuPanelControllerC>())); });
}

void MeasControllerC::SetMeasKeys(int nState)
{
    SetKey(FK_F1, GetOccupationKeyText(MeasStateT(nState)), [this] { AdvanceOccupation(); });
    for (const int nKey : {FK_ShiftF2, FK_ShiftF4})
        EnableKey(nKey, nState == MS_Ready);
}

bool MeasControllerC::CanClose(bool bAsked)
{
    return BaseMeasControllerC::CanClose(bAsked) && CanCloseMeasurement(bAsked);
}

void MeasControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The panel is read before the base class handles the closing, since it may be gone
    // afterwards.
    if (nId == CTL_ID_INIT_GPS && nExitCode == EC_KEY_CONT)
        StartInitialisation(*GetController<QGF::InitMenuPanelControllerC>(nId));
    BaseMeasControllerC::OnControllerClosed(nId, nExitCode);
}

bool MeasControllerC::IsUpdateWanted()
{
    return !GetRoadModel().IsBusy() && GetRoadModel().IsUpdateDue();
}

bool MeasControllerC::Store()
{
    // With a held position the road values are computed anew, so that the checks below judge the
    // position that is about to be stored.
    if (GetSurveyModel()->IsPositionHeld())
        GetRoadModel().UpdatePosition();
    if (!CanStore())
        return false;
    // A true result means that the point is refused: the measurement is reset and nothing is
    // written.
    if (ActiveSetoutModel()->CheckQuality()) {
        ResetMeasurement();
        return false;
    }
    if (!CheckPointId() || !(GetRoadModel().IsOffsetApplied() ? WriteCorrectedPoint() : WritePoint()))
        return false;
    FinishPoint();
    return true;
}

// Storing takes the change of the antenna height off, so it is added to the corrected point first.
// With a change of 0.10 and a corrected height of 99.90 the position is raised to 100.00 and
// stored as 99.90. If the setout point has no plan position, the measured position is used
// unaltered.
bool MeasControllerC::WriteCorrectedPoint()
{
    QGF::SurveyModelC& oSurveyModel = *GetSurveyModel();
    const SDI::PositionC oMeasured = oSurveyModel.GetPosition();
    const GMP::Point3DC oPoint = ActiveSetoutModel()->GetPoint(MVI_ActPnt);
    SDI::PositionC oCorrected = oMeasured;
    if (oPoint.HasPlanPosition()) {
        // The method corrected the grid point of the position; the receiver's position is the same point in WGS84.
        SDI::PositionC oInGrid = SDI::PositionC::FromEastNorth(oPoint.GetX(), oPoint.GetY(), oPoint.GetZ());
        try {
            oCorrected = oMeasured.IsGrid() ? oInGrid : SDI::Convert(oInGrid, CVT::TG_Wgs84Geodetic);
        } catch (const CVT::ErrorC& oError) {
            TRACE_ERROR("%s\n", oError.what());
            GUI::ShowError(M_KVX_CORRECTED_NOT_CONVERTED);
            return false;
        }
        // The corrected position is a new object built from coordinates alone, so subclass and
        // quality are carried over from the measurement.
        oCorrected.eSubclass = oMeasured.eSubclass;
        oCorrected.oQuality = oMeasured.oQuality;
        // Stored is the position less the change of the antenna height since it was measured.
        oCorrected.Raise(oSurveyModel.GetAntennaHeightChange());
    }
    return GetRoadModel().WriteAtPosition(oSurveyModel, oCorrected, [this] { return WritePoint(); });
}

} // namespace KVX
