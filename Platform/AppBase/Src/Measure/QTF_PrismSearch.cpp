/*
 * Searches for a prism while a dialog shows the area. Entering stops any running measurement,
 * attaches to the sensor and starts the search; the sensor event, a failed start or the cancel key
 * then closes the controller with its own exit code. m_bSearching tells whether the instrument
 * still has to be stopped.
 */
#include "Measure/QTF_PrismSearch.hpp"

#include "GUI_Texts.hpp"
#include "Measure/QTF_Measurement.hpp"
#include "QAF_SurveyTexts.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;
using TPI::Sensor;
using TPI::SensorC;

namespace {

constexpr int DLG_Searching = 0;

} // namespace

bool LockOut()
{
    Sensor()->ReleaseLock();
    // True also when there was no lock to release.
    return !Sensor()->IsLocked();
}

PrismSearchControllerC::PrismSearchControllerC(PrismSearchC::SearchKindT eKind) : m_eKind(eKind)
{
    GUI::DialogC& oDialog = MakeDialog(DLG_Searching, T_SEARCHING_PRISM);
    oDialog.AddOutput(GUI::IC_String, P_SEARCH_AREA).Bind([this]() -> GUI::ItemValueC {
        return StringC(m_eKind == PrismSearchC::SK_VL360Degree ? V_SEARCH_ALL_ROUND : V_SEARCH_WINDOW);
    });
    oDialog.AddOutput(GUI::IC_AngleHz, P_SEARCH_CENTRE_HZ).Bind([this] { return m_oWindow.dCentreHz; });
    oDialog.AddOutput(GUI::IC_AngleV, P_SEARCH_CENTRE_V).Bind([this] { return m_oWindow.dCentreV; });
    MaskKeys(GUI::FK_F1, GUI::FK_ShiftF5);
    SetKey(GUI::FK_F1, GUI::K_CANCEL, [this] { Cancel(); });
}

PrismSearchControllerC::~PrismSearchControllerC()
{
    // Covers a controller that is destroyed while its search is still running.
    if (m_bSearching)
        Sensor()->Stop();
}

void PrismSearchControllerC::OnEnter()
{
    MeasurementC::StopAnyMeasurement();
    m_oSensorObserver.Attach(Sensor()->GetSubject());
    const SDI::PrismSearchSettingsC& oConfig = Sensor()->GetPrismSearchConfig();
    // The window search uses the configured window, the other kinds take the sensor's own.
    m_oWindow = m_eKind == PrismSearchC::SK_VLWindow
                    ? TPI::SearchWindowC{oConfig.dCentreHz, oConfig.dCentreV, oConfig.dRangeHz, oConfig.dRangeV}
                    : Sensor()->GetSearchWindow();
    const bool bStarted =
        m_eKind == PrismSearchC::SK_VL360Degree ? Sensor()->StartSearch360() : Sensor()->StartSearch(m_oWindow);
    // An all-round search has no window; the present direction is filled in for the dialog to show
    // as the centre.
    if (m_eKind == PrismSearchC::SK_VL360Degree)
        m_oWindow = {Sensor()->GetAngles().dHz, Sensor()->GetAngles().dV};
    m_bSearching = bStarted;
    // A search that did not start ends the same way as one that found nothing.
    if (!bStarted)
        OnSearchResult(Sensor()->IsAvailable() ? TPI::ERR_NoPrism : TPI::ERR_Off);
}

void PrismSearchControllerC::OnLeave(int /*nExitCode*/)
{
    m_oSensorObserver.DetachAll();
    if (std::exchange(m_bSearching, false))
        Sensor()->Stop();
}

void PrismSearchControllerC::OnSearchResult(int nResult)
{
    // 1 means found, as passed by OnSensorEvent(); any other value is an error code.
    if (nResult == 1)
        Close(EC_KEY_CONT);
    else
        Close(m_bSearchAgain ? EC_SEARCH_AGAIN : EC_NOT_FOUND);
}

void PrismSearchControllerC::OnSensorEvent(int nCode, int nValue)
{
    if (!m_bSearching || (nCode != SensorC::EV_SearchDone && nCode != SensorC::EV_Failed))
        return;
    // Cleared before closing, so that OnLeave() does not stop a search that is already over.
    m_bSearching = false;
    OnSearchResult(nCode == SensorC::EV_SearchDone ? 1 : nValue);
}

void PrismSearchControllerC::Cancel()
{
    if (std::exchange(m_bSearching, false))
        Sensor()->Stop();
    Close(EC_KEY_ESC);
}

} // namespace QTF
