/*
 * Drives the total station's measuring screen, joining the shared road screen to the measurement
 * engine. Each measurement passes IsUpdateWanted before it reaches MeasurementC, and Store brings
 * the road model up to date before it checks and writes the point. The position key settles the
 * side of the offset and then runs a child controller that turns the telescope. The settings are
 * read afresh at each use, so a change takes effect without reopening the screen.
 */
#include "KVX_MeasController.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_PositionTps.hpp"
#include "SDI_Conversion.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Verify.hpp"

namespace KVX {
namespace {

constexpr int KEY_POSITION = GUI::FK_ShiftF3;
constexpr int MSG_WHICH_SIDE = 6622;

bool UpdatesOnlyWithDistance()
{
    return ActiveSettings().GetItemBool(RoadConfigModelC::MI_bUpdateOnlyIsDistance);
}

bool IsPositioningOn()
{
    return ActiveSettings().GetItemBool(RoadConfigModelC::MI_bAutoPosition);
}

/// An offset that follows the pole has no side before the pole is there, so the surveyor names it. False if there is
/// no point to turn to.
bool SettleSide()
{
    const int nMethodId = ActiveMethodId();
    const MethodKindT eKind = GetMethodKind(nMethodId);
    const bool bHasSides =
        eKind == KIND_XSlope || eKind == KIND_Crown || (eKind == KIND_Stringline && !IsIndividualMethod(nMethodId));
    SetoutModelC& oModel = *ActiveSetoutModel();
    // The question comes up only if the method has sides and both flags are set; otherwise the
    // design point stays as computed and turning may go on.
    if (!bHasSides || !oModel.GetBool(MVI_ApplyTogHos) || !oModel.GetBool(MVI_ApplyDefOff))
        return true;

    const int nKey = GUI::MessageDialogC(GUI::MK_Question, MSG_WHICH_SIDE, M_KVX_AUTOPOS_SIDE)
                         .SetKey(GUI::FK_F1, K_KVX_AUTOPOS_LEFT)
                         .SetKey(GUI::FK_F4, K_KVX_AUTOPOS_RIGHT)
                         .SetKey(GUI::FK_F6, GUI::K_CANCEL)
                         .Run();
    if (nKey == GUI::FK_F6)
        return false;
    // F4 (right) stores true and F1 (left) false, and the design point is then computed again for
    // that side.
    oModel.SetBool(MVI_ActSidPntRef, nKey == GUI::FK_F4);
    return ActiveMethod()->ComputeDesignPoint(false) == KVX_OK;
}

} // namespace

MeasControllerC::MeasControllerC()
{
    VERIFY(AddGuardController(CTL_ID_MEAS_START, CreateMeasStartController()));
}

void MeasControllerC::MeasureOrStore()
{
    const int nPosition = IsBusy() ? FK_F3 : FK_F1;
    // Goes through the key itself, so a disabled key blocks this route as well: F3 when busy, F1
    // when idle.
    if (const GUI::KeyC* poKey = GetKey(nPosition); poKey && poKey->bEnabled)
        poKey->Press(nPosition);
}

void MeasControllerC::SetSensorSignal(bool bOn)
{
    // Switching on always passes, but switching off is dropped unless the state is MS_Measuring.
    if (bOn || GetMeasState() == MS_Measuring)
        SetSignal(bOn);
}

void MeasControllerC::SetFunctionKeys()
{
    BaseMeasControllerC::SetFunctionKeys();
    if (IsChecking())
        return;
    SetKey(KEY_POSITION, K_KVX_MEAS_TURN, [this] { OnPositionKey(); });
    EnableKey(KEY_POSITION, IsPositioningOn());
}

void MeasControllerC::OnConfigEvent(int nEvent, int nValue)
{
    if (nEvent == EV_AutoPosition)
        EnableKey(KEY_POSITION, IsPositioningOn());
    BaseMeasControllerC::OnConfigEvent(nEvent, nValue);
}

bool MeasControllerC::CanClose(bool bAsked)
{
    // The short circuit matters: measuring is stopped only after the base class has agreed to
    // close.
    return BaseMeasControllerC::CanClose(bAsked) && StopBeforeClosing(bAsked);
}

bool MeasControllerC::IsUpdateWanted(const SDI::TPSMeasDataC& oMeas) const
{
    // A changed reflector height passes even with bare angles. Going from 1.500 to 1.600 without a
    // distance still updates, as the heights differ.
    if (oMeas.HasDistance() || oMeas.dReflectorHeight != GetSurveyModel()->GetMeasurement().dReflectorHeight)
        return true;
    // With the setting on, bare angles count only while tracking; with it off, they wait until the
    // road model is idle and an update is due.
    if (UpdatesOnlyWithDistance())
        return IsTracking();
    return !GetRoadModel().IsBusy() && GetRoadModel().IsUpdateDue();
}

void MeasControllerC::OnMeasUpdate(TPI::MeasHandleT nHandle)
{
    const std::optional<SDI::TPSMeasDataC> oMeas = TPI::Sensor()->GetMeasurement(nHandle);
    if (!oMeas || !IsUpdateWanted(*oMeas))
        return;
    // Set before the base class handles the measurement, so that both work to the same setting.
    SetUpdateOnlyWithDistance(UpdatesOnlyWithDistance());
    MeasurementC::OnMeasUpdate(nHandle);
}

void MeasControllerC::OnMeasurementEvent(MeasEventT eEvent)
{
    if (eEvent == ME_Failed)
        GetRoadModel().ClearMeasuredValues();
}

bool MeasControllerC::Store()
{
    // The distance may have come while the settings or an extra kept the values still.
    GetRoadModel().UpdatePosition();
    // A true result from CheckQuality blocks storing, and the point id is checked last, only when
    // the rest has passed.
    if (!CanStore() || ActiveSetoutModel()->CheckQuality() || !CheckPointId())
        return false;
    if (!(GetRoadModel().IsOffsetApplied() ? WriteCorrectedPoint() : WritePoint()))
        return false;
    FinishPoint();
    return true;
}

bool MeasControllerC::WriteCorrectedPoint()
{
    QTF::SurveyModelC& oSurveyModel = *GetSurveyModel();
    const SDI::PositionC oMeasured = oSurveyModel.GetPosition();
    const GMP::Point3DC oPoint = ActiveSetoutModel()->GetPoint(MVI_ActPnt);
    // Starting from a copy keeps the other fields as measured. If the method has no point, the
    // measured position is written unchanged.
    SDI::PositionC oCorrected = oMeasured;
    if (!oPoint.IsEmpty()) {
        oCorrected.dEast = oPoint.GetX();
        oCorrected.dNorth = oPoint.GetY();
        oCorrected.SetHeight(oPoint.GetZ());
    }
    return GetRoadModel().WriteAtPosition(oSurveyModel, oCorrected, [this] { return WritePoint(); });
}

void MeasControllerC::OnPositionKey()
{
    // Positions that come in during the question would settle the side again.
    GetRoadModel().StopFollowingSurveyModel();
    // Cancelling, or a design point that can't be computed, starts no turn, so following resumes
    // here.
    if (!SettleSide())
        return GetRoadModel().FollowSurveyModel();

    const auto eMode = static_cast<AutoPositionT>(ActiveSettings().GetItemInt(RoadConfigModelC::MI_nAutoPositionType));
    if (eMode == AUTOPOS_Advanced)
        RunWhilePaused(CTL_ID_AUTOPOS_ADVANCED, std::make_unique<AutoposAdvancedMenuControllerC>());
    else
        RunWhilePaused(CTL_ID_POS_TELESCOPE, std::make_unique<PositTelescopeControllerC>(eMode));
}

} // namespace KVX
