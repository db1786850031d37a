/*
 * Averages GNSS positions over an occupation and passes the mean to the survey model, from which
 * it is stored. The state goes from ready to occupying to measured: StartOccupation opens it,
 * usable positions from the receiver are added as they arrive, StopOccupation forms the mean, and
 * CancelOccupation leads back to ready. SetState is the one place where the system lock, the
 * model's mode and the function keys follow the state. The receiver's stream runs only between
 * activation and deactivation. A small panel and a key binding for the correction link complete
 * the receiver's controls.
 */
#include "Measure/QGF_Measurement.hpp"

#include "GUI_Message.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_KnownPoint.hpp"
#include "QAF_MeasureKeys.hpp"
#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "SDI_SystemState.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

namespace QGF {

using namespace QAF::SurveyTexts;
using SDI::Receiver;
using SDI::ReceiverI;

namespace {

constexpr int DLG_Initialisation = 0;
constexpr int MSG_ASK_STORE = 1650;
constexpr int MSG_STOP_FIRST = 1651;

/// Why a position cannot be stored; "none" if it can. A job without a grid takes any place on the globe.
UTL::TextC FindFault(const SDI::PositionC& oPosition)
{
    if (!oPosition.HasPlan())
        return M_NO_FIX;
    const bool bConverts = CVT::ConverterC().HasGrid() ? SDI::TryToGrid(oPosition).has_value()
                                                       : std::abs(oPosition.GetLatitude()) <= MAT::HALF_PI;
    return bConverts ? UTL::TextC() : M_NOT_CONVERTED;
}

bool CheckPosition(const SDI::PositionC& oPosition)
{
    const UTL::TextC oFault = FindFault(oPosition);
    if (!oFault.IsNone())
        GUI::ShowError(oFault);
    return oFault.IsNone();
}

} // namespace

void CorrectionLinkC::BindKey(GUI::FunctionKeysC& oKeys, int nPosition)
{
    m_poKeys = &oKeys;
    m_nPosition = nPosition;
    oKeys.SetKey(nPosition, GetKeyText(), [this] { Toggle(); });
    // Attached last, because the event handler uses the key pointer and position set above. The
    // bound keys must exist for as long as events can arrive.
    m_oReceiverObserver.Attach(Receiver()->GetSubject());
}

void CorrectionLinkC::OnReceiverEvent(int nCode, int /*nValue*/)
{
    if (nCode == ReceiverI::EV_SettingsChanged)
        m_poKeys->SetKeyLabel(m_nPosition, GetKeyText());
}

UTL::TextC CorrectionLinkC::GetKeyText() const
{
    return IsOn() ? K_DISCONNECT : K_CONNECT;
}

InitMenuPanelControllerC::InitMenuPanelControllerC()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Initialisation, T_INITIALISATION);
    GUI::ComboLineCtrlC& oKind = oDialog.AddChoice(P_INITIALISE, {{V_WHILE_MOVING, ReceiverI::INIT_Moving},
                                                                  {V_WHILE_STATIC, ReceiverI::INIT_Static},
                                                                  {V_ON_KNOWN_POINT, ReceiverI::INIT_KnownPoint}});
    GUI::ComboLineCtrlC& oPoint = oDialog.AddLine(IC_String, P_KNOWN_POINT).Required().Bind(m_strKnownPointId);
    oPoint.SetVisible(false);
    // The captured references stand for lines of the dialog, not for locals of this constructor,
    // so the action can still use them later. The point line shows only while the known point is
    // chosen.
    oKind.Bind(m_eKind).OnChange(
        [&oKind, &oPoint] { oPoint.SetVisible(oKind.GetSelectedId() == ReceiverI::INIT_KnownPoint); });
    SetKey(FK_F1, K_INITIALISE);
}

void InitMenuPanelControllerC::OnF1Pressed()
{
    // Commit brings the entries into the bound members, so it has to come before they are read. If
    // it fails, or the known point is not found, the panel stays open.
    if (!Commit())
        return;
    if (m_eKind == ReceiverI::INIT_KnownPoint) {
        const std::optional<QAF::KnownPointC> oKnown = QAF::RequireKnownPoint(m_strKnownPointId);
        if (!oKnown)
            return;
        m_oKnownPoint = oKnown->oGridPosition;
    }
    Close(EC_KEY_CONT);
}

// Sums offsets from the first position, not whole coordinates, which keeps the sums small. Plain
// subtraction of longitudes would give almost a full turn for positions on both sides of the 180
// degree meridian. The member oFirst ends up mixed: plan position from the first fix, quality from
// the worst, observation from the latest.
void MeasurementC::OccupationC::Add(const SDI::GnssFixC& oFix)
{
    if (nCount++ == 0) {
        oFirst = oFix;
        dStart = UTL::ClockC::Now();
    }
    const SDI::PositionC& oPosition = oFix.oPosition;
    dLatitudeSum += oPosition.GetLatitude() - oFirst.oPosition.GetLatitude();
    dLongitudeSum += MAT::AngleDifference(oPosition.GetLongitude(), oFirst.oPosition.GetLongitude());
    // Heights have their own count, since a position may lack one: with 100.0, none and 100.2 the
    // mean height is 100.1 from two values, while the plan mean uses three.
    if (oPosition.HasHeight()) {
        ++nHeightCount;
        dHeightSum += oPosition.dHeight;
    }
    // The mean is no better than the worst of its positions.
    if (oPosition.oQuality.dRms > oFirst.oPosition.oQuality.dRms) {
        oFirst.oPosition.oQuality = oPosition.oQuality;
        oFirst.oPosition.eSubclass = oPosition.eSubclass;
    }
    // The heights refer to the antenna height that the occupation ends with.
    oFirst.oObservation = oFix.oObservation;
}

// Needs at least one added position, as it divides by the count; StopOccupation sees to that. With
// two positions whose latitudes differ by d, the sum is d and the mean lies d/2 from the first.
SDI::GnssFixC MeasurementC::OccupationC::GetMean() const
{
    SDI::GnssFixC oMean = oFirst;
    oMean.oPosition.dNorth += dLatitudeSum / nCount;
    oMean.oPosition.dEast += dLongitudeSum / nCount;
    oMean.oPosition.SetHeight(nHeightCount > 0 ? dHeightSum / nHeightCount : UNDEFINED, SDI::HK_Ellipsoidal);
    if (oMean.oObservation.oRtk)
        oMean.oObservation.oRtk->nPositionsUsed = nCount;
    return oMean;
}

MeasurementC::MeasurementC(SurveyModelC* poModel) : MeasurementBaseC(SDI::MS_Gnss, QAF::IdGeneratorC::IK_GnssPoints)
{
    SetSurveyModel(poModel);
}

MeasurementC::~MeasurementC()
{
    // The lock and the stream are released directly. SetState would call the virtual SetMeasKeys,
    // which no longer reaches a derived class during destruction.
    if (IsBusy())
        SDI::SystemStateC::Instance().Unlock();
    if (m_bActive)
        Receiver()->StopStream();
}

void MeasurementC::SetSurveyModel(SurveyModelC* poModel)
{
    SetBaseModel(poModel ? poModel : new SurveyModelC);
}

void MeasurementC::ActivateMeasurement()
{
    // The exchange lets a repeated call pass without a second StartStream, so starts and stops
    // stay paired. The keys are set in either case.
    if (!std::exchange(m_bActive, true)) {
        m_oReceiverObserver.Attach(Receiver()->GetSubject());
        Receiver()->StartStream();
        GetSurveyModel()->SetMode(SurveyModelC::MODE_Ready);
    }
    SetMeasKeys(m_eState);
}

void MeasurementC::DeactivateMeasurement()
{
    // Comes before the mode is switched off, because the change back to ready sets the model's
    // mode itself.
    CancelOccupation();
    if (std::exchange(m_bActive, false)) {
        m_oReceiverObserver.DetachAll();
        Receiver()->StopStream();
        GetSurveyModel()->SetMode(SurveyModelC::MODE_Off);
    }
}

bool MeasurementC::StartOccupation()
{
    // The present fix is only tested, not added; the count begins with the next position event. A
    // poor fix is reported to the user, the other two refusals are silent.
    if (!m_bActive || IsBusy() || !CheckPosition(Receiver()->GetFix().oPosition))
        return false;
    m_oOccupation = {};
    SetState(MS_Occupying);
    return true;
}

bool MeasurementC::StopOccupation()
{
    if (m_eState != MS_Occupying)
        return false;
    m_bStoreNextPosition = false;
    // Stopping before any position has arrived falls back on the receiver's present fix, which
    // gives a mean of one position. If that is unusable, the occupation is cancelled first and
    // CheckPosition then shows the reason and returns false.
    if (m_oOccupation.nCount == 0) {
        const SDI::GnssFixC oFix = Receiver()->GetFix();
        if (!FindFault(oFix.oPosition).IsNone()) {
            CancelOccupation();
            return CheckPosition(oFix.oPosition);
        }
        m_oOccupation.Add(oFix);
    }
    SetState(MS_Measured);
    GetSurveyModel()->SetFix(m_oOccupation.GetMean());
    UpdateTrackVisible();
    return true;
}

void MeasurementC::CancelOccupation()
{
    m_bStoreNextPosition = false;
    m_oOccupation = {};
    SetState(MS_Ready);
}

bool MeasurementC::MeasureAndStore()
{
    // With the flag set, OnPosition stops and stores at the next position event. A refused start
    // leaves it cleared.
    m_bStoreNextPosition = StartOccupation();
    return m_bStoreNextPosition;
}

bool MeasurementC::AdvanceOccupation()
{
    switch (m_eState) {
    case MS_Ready: return StartOccupation();
    case MS_Occupying: return StopOccupation();
    case MS_Measured: return RunStore();
    }
    return false;
}

UTL::TextC MeasurementC::GetOccupationKeyText(MeasStateT eState)
{
    switch (eState) {
    case MS_Ready: return QAF::K_START_OCCUPATION;
    case MS_Occupying: return QAF::K_STOP_MEASURING;
    case MS_Measured: break;
    }
    return QAF::K_STORE_OCCUPATION;
}

bool MeasurementC::CanStore()
{
    if (m_eState == MS_Measured)
        return CheckPosition(GetSurveyModel()->GetPosition());
    GUI::ShowError(M_NOT_OCCUPIED);
    return false;
}

bool MeasurementC::CanCloseMeasurement(bool bAsked)
{
    // A close without a question discards the occupation, so the state is ready and the result is
    // true. With a measured point the user is asked, and the result is false whatever the answer:
    // the point is stored or dropped, and the screen stays open.
    if (!bAsked)
        CancelOccupation();
    // Back and Quit stay on offer while the receiver occupies; they say why they do not leave.
    if (m_eState == MS_Occupying)
        GUI::ShowInformation(M_STOP_FIRST, MSG_STOP_FIRST);
    if (m_eState != MS_Measured)
        return !IsBusy();

    if (GUI::Ask(M_ASK_STORE, MSG_ASK_STORE))
        RunStore();
    else
        CancelOccupation();
    return false;
}

void MeasurementC::StartInitialisation(const InitMenuPanelControllerC& oPanel)
{
    // Set before the call, so that a result reported during it is not missed.
    m_bInitialising = true;
    GUI::ShowStatus(M_INITIALISING);
    Receiver()->StartInitialisation(oPanel.GetInitKind(), oPanel.GetKnownPoint());
}

void MeasurementC::OnReceiverEvent(int nCode, int nValue)
{
    // Results of an initialisation that was not started here are ignored, and each start is
    // reported once.
    if (nCode == ReceiverI::EV_Initialised && std::exchange(m_bInitialising, false))
        OnInitialised(nValue != 0);
    else if (nCode == ReceiverI::EV_Position && !IsInHook())
        OnPosition();
}

void MeasurementC::OnPosition()
{
    // Storing can open messages during which further positions arrive; OnReceiverEvent drops those
    // while the hook is active, so this method does not nest.
    const HookScopeC oScope(*this);
    const SDI::GnssFixC oFix = Receiver()->GetFix();
    if (m_eState == MS_Occupying && FindFault(oFix.oPosition).IsNone()) {
        m_oOccupation.Add(oFix);
        ShowOccupation();
    }

    if (m_bStoreNextPosition) {
        if (StopOccupation() && !Store())
            CancelOccupation();
    } else if (IsUpdateWanted()) {
        // A held position is announced again, since the antenna height may have changed.
        SurveyModelC& oModel = *GetSurveyModel();
        // In the measured state the model gets its own values back, since the live fix would
        // overwrite the mean.
        oModel.SetFix(m_eState == MS_Measured ? SDI::GnssFixC{oModel.GetPosition(), oModel.GetMeasData()} : oFix);
        UpdateTrackVisible();
    }
}

void MeasurementC::ShowOccupation() const
{
    const OccupationC& oOccupation = m_oOccupation;
    // The clock counts in days: a difference of 0.0001 is 8.64 seconds.
    const double dSeconds = (UTL::ClockC::Now() - oOccupation.dStart) * UTL::SECONDS_PER_DAY;
    GUI::ShowStatus(UTL::Format(M_OCCUPYING, oOccupation.nCount, UTL::FormatFixed(dSeconds, 1),
                                UTL::FormatDistance(oOccupation.oFirst.oPosition.oQuality.Get3D())));
}

void MeasurementC::OnInitialised(bool bSucceeded)
{
    if (bSucceeded)
        GUI::ShowStatus(M_INITIALISED);
    else
        GUI::ShowError(M_NOT_INITIALISED);
}

void MeasurementC::SetState(MeasStateT eState)
{
    const bool bWasBusy = IsBusy();
    if (std::exchange(m_eState, eState) == eState)
        return;
    // The lock is held from leaving ready until the return to it. Ready to occupying locks,
    // occupying to measured does neither, and measured to ready unlocks. The early return above
    // keeps a repeated state from locking or unlocking twice.
    if (!bWasBusy)
        SDI::SystemStateC::Instance().Lock();
    if (!IsBusy())
        SDI::SystemStateC::Instance().Unlock();
    // The cast relies on both enumerations using the same values for the same states.
    GetSurveyModel()->SetMode(static_cast<SurveyModelC::ModeT>(eState));
    SetMeasKeys(eState);
}

} // namespace QGF
