/*
 * Carries the message traffic between the instrument and the machine computer in both directions.
 * ProcessMsg drops repeats and answers to synchronous commands and passes the rest to
 * InterpretMsg, whose handlers check parameters and state, act through the application or the
 * sensor and build their answers from the command. Stop and shutdown are answered later:
 * InterpretStop stores the answer and SendStoredAnswer completes it. In the other direction events
 * go out without waiting, while commands and shots wait for a reply. Shots share SendShot, and the
 * callers reduce its reply to a small result.
 */
#include "PLK_MachinePc.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Application.hpp"
#include "ODM_Survey.hpp"
#include "PLK_Application.hpp"
#include "PLK_Texts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Trace.hpp"
#include "UTL_Undefined.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace PLK {
namespace {

// Null until a MachinePcC has been constructed, which is why the screens test Instance() before
// they use the link.
MachinePcC* s_poInstance = nullptr;
// The link test waits one second for its answer; other commands and the shots wait three.
constexpr int TEST_TIMEOUT_MS = 1000;
constexpr int COMMAND_TIMEOUT_MS = 3000;

/// The set-up stores 0 for a deviation it did not compute, so only a positive, finite value is a deviation.
void TakeDeviation(double dValue, int nBit, double& dTarget, std::uint8_t& ucFlags)
{
    // A rejected value leaves both the target and its flag as they were, so the receiver can tell
    // a missing deviation from a real one.
    if (!std::isfinite(dValue) || dValue <= 0.0)
        return;
    dTarget = dValue;
    // Bit 2 adds 4, so flags of 3 become 7. The cast is needed because the OR yields a wider
    // integer type.
    ucFlags = static_cast<std::uint8_t>(ucFlags | (1U << nBit));
}

/// Adds the deviations of the newest set-up on the station in the measuring job, if it has a result. False when the
/// job could not be read; the error has then been shown.
bool ReadSetupDeviations(const StringC& strStationId, SetupResultsC& oResults)
{
    const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
    // Having no measuring job is not an error: the results go out without deviations.
    if (!oJob)
        return true;
    return QAF::ReadFromJob([&] {
        const ODM::SelectionC<ODM::ApplicationRefC> aoSetups = ODM::SelectSetupApplications(oJob);
        // Walks from the last set-up to the first. The decrement sits in the condition so that the
        // unsigned index ends cleanly at 0: three set-ups give 2, 1, 0, and an empty selection
        // never enters the body.
        for (std::size_t ulIndex = aoSetups.GetCount(); ulIndex-- > 0;) {
            const ODM::SetupRefC oSetupRef = aoSetups[ulIndex].Get().oSetup;
            if (oSetupRef.IsNull())
                continue;
            const ODM::PointRefC oStation = oSetupRef.Get().oStation;
            // Station names are compared without regard to case; set-ups on other stations, or
            // with no station, are passed over.
            if (oStation.IsNull() || !oStation.GetName().EqualsNoCase(strStationId))
                continue;
            const ODM::SetupResultRefC oResultRef = ODM::FindSetupResult(aoSetups[ulIndex]);
            // The search ends here even without a result, because deviations from an older set-up
            // would not describe the newest one. This return leaves the lambda, not the function.
            if (oResultRef.IsNull())
                return;
            const ODM::DbSetupResultC oResult = oResultRef.Get();
            TakeDeviation(oResult.dStdDevEast, 0, oResults.dStdDevEast, oResults.ucDeviations);
            TakeDeviation(oResult.dStdDevNorth, 1, oResults.dStdDevNorth, oResults.ucDeviations);
            TakeDeviation(oResult.dStdDevHeight, 2, oResults.dStdDevHeight, oResults.ucDeviations);
            // The general deviation of the result is sent as that of the orientation, under bit 3.
            TakeDeviation(oResult.dStdDev, 3, oResults.dStdDevOrientation, oResults.ucDeviations);
            return;
        }
    });
}

} // namespace

MachinePcC::MachinePcC(PellockApplC& oApplication) : ComLinkC(APPLICATION), m_oApplication(oApplication)
{
    // Should a second object be constructed, Instance() returns that one from then on.
    s_poInstance = this;
}

MachinePcC* MachinePcC::Instance()
{
    return s_poInstance;
}

void MachinePcC::TraceProtocol(const StringC& strText)
{
    // The text is passed as an argument, so a percent sign in a job name or point id is not taken
    // for a format.
    TRACE_DETAIL("%s", strText);
}

bool MachinePcC::AskRetry()
{
    return GUI::Ask(M_NO_ANSWER, MSG_NoAnswer);
}

bool MachinePcC::WaitForAnswer(int nTimeoutMs)
{
    // Frames that have already arrived are taken first, so a quick answer is found without showing
    // the dialog.
    TakeSyncFrames();
    if (HasSyncAnswer())
        return true;
    GUI::MessageDialogC oWait(GUI::MK_Information, MSG_Waiting, M_WAITING, GUI::MB_Cancel);
    // Rounds up to whole seconds: 1000 gives 1, 1001 gives 2 and 3000 gives 3. Plain division
    // would turn a timeout below one second into 0.
    oWait.SetTimeOut((nTimeoutMs + 999) / 1000);
    // The dialog lives on this stack frame. The pointer is set just while it runs, so that
    // OnSyncAnswer can close it, and must be null again before the function returns.
    m_poWait = &oWait;
    oWait.Run();
    m_poWait = nullptr;
    // The button says nothing about success, since OnSyncAnswer closes the dialog with Cancel just
    // as the surveyor does. The link is asked instead.
    return HasSyncAnswer();
}

void MachinePcC::OnSyncAnswer()
{
    // An answer may also arrive while no dialog is up, for instance during the first look in
    // WaitForAnswer; then there is nothing to close.
    if (m_poWait)
        m_poWait->Answer(GUI::MB_Cancel);
}

void MachinePcC::ProcessMsg(ComMessageC& oMessage)
{
    TRACE_ERROR("Processing new message...\n");
    // The first message has just made its device the link's.
    m_oApplication.NotifyChanged();
    // This check comes before any interpretation, so a command that is received twice is carried
    // out once.
    if (CheckMsgRepeat(oMessage)) {
        TraceProtocol("Multiple received message discarded (ok, may happen)\n");
        return;
    }
    // Such a message belongs to a command sent from here. Passed on, an id like MID_A_MPCOk would
    // be answered as an unknown message.
    if (IsSyncAnswer(oMessage)) {
        TraceProtocol("Sync message discarded (this is ok)\n");
        return;
    }
    InterpretMsg(oMessage);
}

bool MachinePcC::Answer(ComMessageC& oAnswer, const char* szName)
{
    const bool bSent = SendAsync(oAnswer);
    TraceProtocol(UTL::Format("Response %s sent\n", szName));
    return bSent;
}

bool MachinePcC::AnswerId(const ComMessageC& oCommand, std::uint16_t unId)
{
    // Building the answer from the command ties it to that command; the id is then replaced by the
    // one to be sent.
    ComMessageC oAnswer(oCommand, true);
    oAnswer.SetMsgId(unId);
    return Answer(oAnswer, GetMessageName(unId));
}

void MachinePcC::AnswerOk(const ComMessageC& oCommand)
{
    ComMessageC oAnswer(oCommand, true);
    oAnswer.MakePellockOk(oCommand);
    Answer(oAnswer, "MID_A_PellockOk");
}

// True means that the command has been refused and the refusal already sent, so the caller must
// return without answering again. With {ST_Ready} as the list, a command that comes in during
// ST_Tracking gets MID_E_InstrumentNotReady.
bool MachinePcC::RefuseUnlessState(const ComMessageC& oCommand, std::initializer_list<int> anStates)
{
    const int nState = m_oApplication.GetState();
    if (std::ranges::find(anStates, nState) != anStates.end())
        return false;
    ComMessageC oAnswer(oCommand, true);
    // The present state travels with the refusal, so the machine computer learns why it was turned
    // down.
    oAnswer.MakeInstrumentNotReady(static_cast<std::uint8_t>(nState));
    Answer(oAnswer, "MID_E_InstrumentNotReady");
    return true;
}

void MachinePcC::InterpretMsg(const ComMessageC& oCommand)
{
    const std::uint16_t unId = oCommand.GetMsgId();
    // This range test decides on the trace line alone and relies on the numeric order of the ids.
    // What is carried out is decided by the switch, so a new command needs its case there, and a
    // look at these bounds.
    const bool bServed = (unId >= MID_C_TestPellock && unId <= MID_C_TiepointCheck) ||
                         (unId >= MID_C_SetTimeAndDate && unId <= MID_C_DownloadTrfSet);
    if (bServed)
        TraceProtocol(UTL::Format("Interpreting Command %s\n", unId == MID_C_StartTrackingAtPos
                                                                   ? "MID_C_TrackingStartAtPos"
                                                                   : GetMessageName(unId)));
    switch (unId) {
    case MID_C_TestPellock: return AnswerOk(oCommand);
    case MID_C_InitInstrument: return InterpretInitInstrument(oCommand);
    case MID_C_GetSetupResults: return InterpretGetSetupResults(oCommand);
    case MID_C_GetInstrumentInfo: return InterpretGetInstrumentInfo(oCommand);
    case MID_C_TrackingStart: return InterpretTrackingStart(oCommand);
    case MID_C_StartTrackingAtPos: return InterpretTrackingStartAtPos(oCommand);
    case MID_C_TrackingStop: return InterpretTrackingStop(oCommand);
    case MID_C_SetTimeAndDate: return InterpretSetTimeAndDate(oCommand);
    case MID_C_StartPellock: AnswerId(oCommand, MID_E_ApplAlreadyRunning); return;
    case MID_C_StopPellock: return InterpretStop(oCommand, false);
    case MID_C_ShutdownInstrument: return InterpretStop(oCommand, true);
    case MID_C_GetJobInfo: return InterpretGetJobInfo(oCommand);
    case MID_C_SetConfiguration: return InterpretSetConfiguration(oCommand);
    case MID_C_SearchManual: return InterpretSearchManual(oCommand);
    case MID_C_SearchManualInWin: return InterpretSearchManualInWin(oCommand);
    case MID_C_TiepointCheck: return InterpretTiepointCheck(oCommand);
    case MID_C_UploadJob:
    case MID_C_DownloadJob:
    case MID_C_UploadCnfSet:
    case MID_C_DownloadCnfSet:
    case MID_C_UploadTrfSet:
    case MID_C_DownloadTrfSet:
        // Transfers are never taken.
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    default:
        // An id of 0 gets the second trace line only, any other unlisted id both; the answer is
        // the same.
        if (unId != 0)
            TraceProtocol("InterpretMsg: Message ID not implemented\n");
        TraceProtocol("Interpreting Unknown Message\n");
        AnswerId(oCommand, MID_E_MessageUnknown);
        return;
    }
}

void MachinePcC::InterpretInitInstrument(const ComMessageC& oCommand)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // East and north are required. A missing height does not stop the answer and is passed on as
    // it is.
    if (IsUndefined(oSetup.oStation.dEast) || IsUndefined(oSetup.oStation.dNorth)) {
        AnswerId(oCommand, MID_E_InstrumentError);
        return;
    }
    ComMessageC oAnswer(oCommand, true);
    const SDI::InstrumentInfoC oInfo = TPI::Sensor()->GetInstrumentInfo();
    oAnswer.MakeInitInfo(oInfo.strSerial, oSetup.strStationId,
                         {oSetup.oStation.dEast, oSetup.oStation.dNorth, oSetup.oStation.dHeight}, oSetup.dOrientation);
    Answer(oAnswer, "MID_D_InitInfo");
}

void MachinePcC::InterpretGetSetupResults(const ComMessageC& oCommand)
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The same condition as for the initialisation, so both commands refuse a station without plan
    // coordinates.
    if (IsUndefined(oSetup.oStation.dEast) || IsUndefined(oSetup.oStation.dNorth)) {
        AnswerId(oCommand, MID_E_InstrumentError);
        return;
    }
    SetupResultsC oResults;
    oResults.ucMethod = static_cast<std::uint8_t>(oSetup.eMethod);
    oResults.strStationId = oSetup.strStationId;
    // A station without a height sends it undefined, as the initialisation does, never as 0.
    oResults.oStation = {oSetup.oStation.dEast, oSetup.oStation.dNorth, oSetup.oStation.dHeight};
    oResults.dFourth = oSetup.dOrientation;
    oResults.dInstrumentHeight = oSetup.dInstrumentHeight;
    // Only a job that fails to be read refuses the command; a job without a matching set-up still
    // sends the station, with no deviations added.
    if (!ReadSetupDeviations(oSetup.strStationId, oResults)) {
        VERIFY(false);
        AnswerId(oCommand, MID_E_InstrumentError);
        return;
    }
    ComMessageC oAnswer(oCommand, true);
    oAnswer.MakeSetupResultsData(oResults);
    Answer(oAnswer, "MID_D_SetupResults");
}

void MachinePcC::InterpretGetInstrumentInfo(const ComMessageC& oCommand)
{
    const SDI::InstrumentInfoC oInstrument = TPI::Sensor()->GetInstrumentInfo();
    InstrumentInfoC oInfo;
    oInfo.dDateTime = UTL::ClockC::Now();
    oInfo.strInstrumentId = oInstrument.strSerial;
    // The model name fills in when the instrument has no text of its own.
    oInfo.strInformation = oInstrument.strText.IsEmpty() ? oInstrument.strModel : oInstrument.strText;
    oInfo.ulFirmware = oInstrument.oFirmware.Pack();
    oInfo.ulApplication = APPLICATION_VERSION.Pack();
    // What the instrument is doing: ready, locked onto a prism, turning or searching.
    oInfo.dInstrumentState = static_cast<double>(TPI::Sensor()->GetAutomationState());
    oInfo.strJob = QAF::AppSystemInfoC::Instance()->GetJobInfo(QAF::AppSystemInfoC::JM_MeasJob).GetJobName();
    oInfo.bAutoConfig = m_oApplication.GetConfig().m_bAutoConfig;
    oInfo.bAutoTracking = m_oApplication.GetConfig().m_bAutoTracking;
    const SDI::PrismSearchSettingsC& oSearch = TPI::Sensor()->GetPrismSearchConfig();
    // Tells whether the user's window is in force; the strategy and the window itself are sent in
    // either case.
    oInfo.ucSearchSetting = oSearch.bUserWindow ? 1 : 0;
    oInfo.ucSearchStrategy = static_cast<std::uint8_t>(oSearch.nStrategy);
    oInfo.adSearchWindow = {oSearch.dCentreHz, oSearch.dCentreV, oSearch.dRangeHz, oSearch.dRangeV};
    // The flag follows the aim mode, so it is set, for example, while the control measurement
    // screen holds the sensor in AM_Lock.
    oInfo.bMeasurementFlag = TPI::Sensor()->GetMeasConfig().eAimMode == SDI::TargetSettingsC::AM_Lock;
    ComMessageC oAnswer(oCommand, true);
    oAnswer.MakeInstrumentInfo(oInfo);
    Answer(oAnswer, "MID_D_InstrumentInfo");
}

void MachinePcC::InterpretTrackingStart(const ComMessageC& oCommand)
{
    if (RefuseUnlessState(oCommand, {ST_Ready}))
        return;
    // The start is tried before anything is confirmed, so a failure is answered with
    // MID_E_TrackingFailed and no event follows.
    if (!m_oApplication.StartTracking(false)) {
        AnswerId(oCommand, MID_E_TrackingFailed);
        return;
    }
    AnswerOk(oCommand);
    // The event goes out after the answer, so the reply to the command is sent ahead of the news
    // that tracking runs.
    SendTrackingStarted();
}

void MachinePcC::InterpretTrackingStartAtPos(const ComMessageC& oCommand)
{
    ComMessageC oRead(oCommand, false);
    const GridC oPosition = oRead.ReadStartTrackingAtPos();
    // Parameters are checked ahead of the state: an unreadable position is reported as such even
    // while the instrument is not ready.
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_E_ParameterInvalid);
        return;
    }
    if (RefuseUnlessState(oCommand, {ST_Ready}))
        return;
    // The answer says that the telescope turns; tracking starts, and is announced, once it points there.
    if (!m_oApplication.StartTrackingAtPos(oPosition)) {
        AnswerId(oCommand, MID_E_TrackingFailed);
        return;
    }
    AnswerOk(oCommand);
}

void MachinePcC::InterpretTrackingStop(const ComMessageC& oCommand)
{
    const int nState = m_oApplication.GetState();
    // ST_Ready is accepted as well, so a stop with no tracking running is confirmed and changes
    // nothing. Other states are answered with MID_E_WrongState, not with the refusal of
    // RefuseUnlessState.
    if (nState != ST_Ready && nState != ST_Tracking) {
        AnswerId(oCommand, MID_E_WrongState);
        return;
    }
    // Only a running tracking is stopped: a stop never starts one.
    if (m_oApplication.IsTracking() && !m_oApplication.StopTracking()) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    AnswerOk(oCommand);
}

void MachinePcC::InterpretSetTimeAndDate(const ComMessageC& oCommand)
{
    ComMessageC oRead(oCommand, false);
    // The time is a signed 32-bit count of seconds, which reaches into January 2038; 86400 stands
    // for 2 January 1970.
    const std::int32_t lTime = oRead.ReadSetTimeAndDate();
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_E_ParameterInvalid);
        return;
    }
    // Seconds since 1970, as the machine computer's calendar counts them; they set the instrument's clock only, never
    // the controller's.
    const bool bSet = TPI::Sensor()->SetClock(UTL::ClockC::FromUnixTime(lTime));
    if (!bSet) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    AnswerOk(oCommand);
}

void MachinePcC::InterpretStop(const ComMessageC& oCommand, bool bShutdown)
{
    // A busy application refuses a shutdown only; a plain stop is passed on in any state.
    if (bShutdown && m_oApplication.GetState() == ST_Busy) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    (bShutdown ? m_oStoredShutdownAnswer : m_oStoredStopAnswer) = ComMessageC(oCommand, true);
    // Nothing is answered here, as the outcome is not known yet. The answer has to be stored
    // before this call, so that SendStoredAnswer finds it once the stop is decided.
    m_oApplication.StopApplication(bShutdown);
}

bool MachinePcC::SendStoredAnswer(std::uint16_t unCommand, bool bDone)
{
    // Just the two commands whose answers InterpretStop stores are accepted; any other id sends
    // nothing.
    if (!VERIFY(unCommand == MID_C_StopPellock || unCommand == MID_C_ShutdownInstrument))
        return false;
    // Stop and shutdown have a slot each, so a pending answer to one is not overwritten by the
    // other.
    ComMessageC& oAnswer = unCommand == MID_C_StopPellock ? m_oStoredStopAnswer : m_oStoredShutdownAnswer;
    const std::uint16_t unId = bDone ? MID_A_PellockOk : MID_E_CmdFailed;
    // The stored answer was made from the command and receives its id only now, when bDone tells
    // success from failure.
    oAnswer.SetMsgId(unId);
    const bool bSent = SendAsync(oAnswer);
    if (bSent)
        TraceProtocol(UTL::Format("Async response %s sent\n", GetMessageName(unId)));
    return bSent;
}

void MachinePcC::InterpretGetJobInfo(const ComMessageC& oCommand)
{
    ComMessageC oRead(oCommand, false);
    const StringC strJob = oRead.ReadGetJobInfo();
    // An empty name counts as an invalid parameter, so the search below has a name to look for.
    if (!oRead.IsReadValid() || strJob.IsEmpty()) {
        AnswerId(oCommand, MID_E_ParameterInvalid);
        return;
    }
    const CPI::DeviceT eDevice = QAF::AppSystemInfoC::Instance()->GetJobDevice(QAF::AppSystemInfoC::JM_MeasJob);
    // Looks among the survey jobs on the device set for the measuring job; a job of that name on
    // another device is not found.
    const ODM::DbDatabaseInfoC oJob = QAF::FindJob(eDevice, ODM::DbJobC::JSK_Survey, strJob);
    ComMessageC oAnswer(oCommand, true);
    // An unknown job is no error: the answer is still MID_D_JobInfo, with both flags false. The
    // name is filled in only when the job has a path.
    oAnswer.MakeJobInfo(!oJob.IsEmpty(), !oJob.IsEmpty(), oJob.strPath.IsEmpty() ? StringC() : oJob.strName,
                        oJob.dCreationTime);
    Answer(oAnswer, "MID_D_JobInfo");
}

bool MachinePcC::SendEvent(std::uint16_t unId)
{
    TraceProtocol(UTL::Format("Send event %s\n", GetMessageName(unId)));
    ComMessageC oEvent;
    oEvent.SetMsgId(unId);
    return SendAsync(oEvent);
}

bool MachinePcC::SendTrackingData(const PolarC& oPolar, const GridC& oPoint)
{
    // The machine computer takes every frame as a point in three dimensions: one without a height is left out.
    if (!IsFinite(oPoint.dEast) || !IsFinite(oPoint.dNorth) || !IsFinite(oPoint.dHeight))
        return false;
    TraceProtocol(UTL::Format("Send event MID_V_TrackingData (Az=%f V=%f SD=%f E=%f N=%f H=%f)\n", oPolar.dAz,
                              oPolar.dV, oPolar.dSlope, oPoint.dEast, oPoint.dNorth, oPoint.dHeight));
    ComMessageC oEvent;
    oEvent.MakeTrackingData(oPolar, oPoint);
    return SendAsync(oEvent);
}

bool MachinePcC::SendInstrumentMessage(std::uint8_t ucType, std::uint32_t ulNumber, const StringC& strText)
{
    // Shortens the trace alone: a text of 255 characters is written out, one of 256 becomes "Long
    // Message". The event carries the full text in both cases.
    TraceProtocol(UTL::Format("Send event MID_V_InstrumentMessage Type=%d, No=%d, '%s'\n", ucType, ulNumber,
                              strText.GetLength() >= 256 ? StringC("Long Message") : strText));
    ComMessageC oEvent;
    oEvent.MakeInstrumentMessage(ucType, ulNumber, strText);
    return SendAsync(oEvent);
}

} // namespace PLK

namespace PLK {

void MachinePcC::InterpretSetConfiguration(const ComMessageC& oCommand)
{
    // The setting is tested first, so with automatic configuration off neither the state nor the
    // name matters.
    if (!m_oApplication.GetConfig().m_bAutoConfig) {
        AnswerId(oCommand, MID_E_AutoConfigOff);
        return;
    }
    if (RefuseUnlessState(oCommand, {ST_Ready}))
        return;
    ComMessageC oRead(oCommand, false);
    const StringC strName = oRead.ReadSetConfiguration();
    if (!oRead.IsReadValid() || strName.IsEmpty()) {
        AnswerId(oCommand, MID_E_ParameterInvalid);
        return;
    }
    // The controller keeps no configuration sets of its own that a name could choose: the set is refused, not the
    // command, and the surveyor sees which.
    GUI::ShowStatus(UTL::Format(M_CONFIG_INVALID, strName));
    AnswerId(oCommand, MID_E_ConfigInvalid);
}

void MachinePcC::InterpretSearchManual(const ComMessageC& oCommand)
{
    // A search is also allowed during tracking, unlike the start of tracking or the tie point
    // check, which require ST_Ready.
    if (RefuseUnlessState(oCommand, {ST_Ready, ST_Tracking}))
        return;
    if (!m_oApplication.SearchManual()) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    AnswerOk(oCommand);
}

void MachinePcC::InterpretSearchManualInWin(const ComMessageC& oCommand)
{
    ComMessageC oRead(oCommand, false);
    GridC oCorner1;
    GridC oCorner2;
    // Both corners are filled by one read, and its validity covers the pair; they must not be used
    // before the check below.
    oRead.ReadSearchManualInWin(oCorner1, oCorner2);
    if (!oRead.IsReadValid()) {
        AnswerId(oCommand, MID_E_ParameterInvalid);
        return;
    }
    // Unlike the plain manual search, the search in a window depends on the automatic
    // configuration setting.
    if (!m_oApplication.GetConfig().m_bAutoConfig) {
        AnswerId(oCommand, MID_E_AutoConfigOff);
        return;
    }
    if (RefuseUnlessState(oCommand, {ST_Ready, ST_Tracking}))
        return;
    if (!m_oApplication.SearchManualInWindow(oCorner1, oCorner2)) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    AnswerOk(oCommand);
}

void MachinePcC::InterpretTiepointCheck(const ComMessageC& oCommand)
{
    if (RefuseUnlessState(oCommand, {ST_Ready}))
        return;
    // The confirmation says that the check has started; its outcome travels separately, through
    // SendTiepointResults.
    if (!m_oApplication.StartTiepointCheck()) {
        AnswerId(oCommand, MID_E_CmdFailed);
        return;
    }
    AnswerOk(oCommand);
}

bool MachinePcC::SendSearchEvent(int nKind)
{
    // The kind is an index into this table: 0 prediction, 1 QLX, 2 Scavlo. A new kind needs an
    // entry here and a higher bound in the check below.
    static constexpr std::uint16_t KINDS[] = {MID_V_PredictionSearch, MID_V_QLXSearch, MID_V_Scavlo};
    if (!VERIFY(nKind >= 0 && nKind < 3))
        return false;
    return SendEvent(KINDS[nKind]);
}

bool MachinePcC::SendCompStatus()
{
    // The machine computer gets an event either way: without an inclination it is told that there
    // is no update.
    const std::optional<SDI::InclinationC> oInclination = TPI::Sensor()->GetInclination();
    if (!oInclination)
        return SendEvent(MID_V_CompNotUpdated);
    TraceProtocol(UTL::Format("Send event MID_V_CompUpdated (InclLength=%f InclCross=%f)\n", oInclination->dAlong,
                              oInclination->dAcross));
    ComMessageC oEvent;
    oEvent.MakeCompUpdated(oInclination->dAlong, oInclination->dAcross);
    return SendAsync(oEvent);
}

bool MachinePcC::SendTiepointResults(const TiepointInfoC& oTiepoint, const TiepointCheckResultC& oResult)
{
    TraceProtocol("Send event MID_V_TiepointResults\n");
    TiepointResultsC oResults;
    oResults.ucStatus = static_cast<std::uint8_t>(oResult.nStatus);
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // A station without plan coordinates is not named; the id in the message then keeps its
    // initial value.
    if (oSetup.oStation.HasPlan())
        oResults.strStationId = oSetup.strStationId;
    oResults.strTiepointId = oTiepoint.strPointId;
    oResults.dEast = oResult.dEast;
    oResults.dNorth = oResult.dNorth;
    oResults.dHeight = oResult.dHeight;
    oResults.dOrientation = oResult.dOrientation;
    ComMessageC oEvent;
    oEvent.MakeTiepointResults(oResults);
    return SendAsync(oEvent);
}

bool MachinePcC::SendCommand(std::uint16_t unId)
{
    TraceProtocol(UTL::Format("Send command %s\n", GetMessageName(unId)));
    ComMessageC oCommand;
    oCommand.SetMsgId(unId);
    ComMessageC oAnswer;
    // The return value tells whether the exchange brought an answer. Which answer it was affects
    // the trace only, so a caller cannot read an MPC OK from it.
    const bool bAnswered =
        SendSyncWithRetry(oCommand, oAnswer, unId == MID_C_TestMPC ? TEST_TIMEOUT_MS : COMMAND_TIMEOUT_MS);
    if (bAnswered)
        TraceIfOk(oAnswer);
    return bAnswered;
}

void MachinePcC::TraceIfOk(const ComMessageC& oAnswer)
{
    if (oAnswer.GetMsgId() == MID_A_MPCOk)
        TraceProtocol("Received response MID_A_MPCOk\n");
}

bool MachinePcC::SendTestMPC()
{
    return SendCommand(MID_C_TestMPC);
}

ShotC MachinePcC::MakeShot(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                           const SDI::PositionC& oPoint) const
{
    const SDI::SetupDataC& oSetup = TPI::Sensor()->GetSetup();
    // The horizontal direction is turned into a bearing through the current set-up. The reflector
    // height comes from the sensor's configuration at this moment, so a shot must be sent before
    // that configuration is restored.
    return {.oPolar = {oSetup.ToBearing(oMeas.dHz), oMeas.dV, oMeas.dSlopeDist},
            .dReflectorHeight = TPI::Sensor()->GetMeasConfig().dReflectorHeight,
            .strPointId = strPointId,
            .oPoint = {oPoint.dEast, oPoint.dNorth, oPoint.dHeight}};
}

namespace {

// Asks for more than the distance flag: the slope distance must be finite and the point must have
// plan coordinates and a height. One missing part keeps the shot from being sent.
bool HasHorizontalDistance(const SDI::TPSMeasDataC& oMeas, const SDI::PositionC& oPoint)
{
    return (oMeas.uFlags & SDI::TPSMeasDataC::MF_HorizDist) != 0 && std::isfinite(oMeas.dSlopeDist) &&
           oPoint.HasPlan() && oPoint.HasHeight();
}

} // namespace

bool MachinePcC::SendShot(MakeShotT pfnMake, const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                          const SDI::PositionC& oPoint, ComMessageC& oAnswer)
{
    // False here means that nothing was sent; the callers treat it just like a missing answer.
    if (!HasHorizontalDistance(oMeas, oPoint))
        return false;
    const ShotC oShot = MakeShot(strPointId, oMeas, oPoint);
    // The caller chooses the message by passing a pointer to one of the builder methods of
    // ComMessageC. The builder also sets the id, which is why the id is read back only after the
    // call.
    ComMessageC oCommand;
    (oCommand.*pfnMake)(oShot);
    const std::uint16_t unId = oCommand.GetMsgId();
    // The prism selection carries no reflector height.
    const StringC strHeight = unId == MID_C_PrismSelection ? StringC() : UTL::Format(" Rh=%f", oShot.dReflectorHeight);
    TraceProtocol(UTL::Format("Send command %s (Point ID = %s Az=%f V=%f SD=%f%s)\n", GetMessageName(unId), strPointId,
                              oShot.oPolar.dAz, oShot.oPolar.dV, oShot.oPolar.dSlope, strHeight));
    // The reply is handed out unread, because its layout depends on the command; the caller
    // interprets it by its id.
    return SendSyncWithRetry(oCommand, oAnswer, COMMAND_TIMEOUT_MS);
}

bool MachinePcC::SendPrismSelection(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                    const SDI::PositionC& oPoint)
{
    ComMessageC oAnswer;
    const bool bAnswered = SendShot(&ComMessageC::MakePrismSelection, strPointId, oMeas, oPoint, oAnswer);
    if (bAnswered)
        TraceIfOk(oAnswer);
    return bAnswered;
}

CtrlMeasAnswerC MachinePcC::SendCtrlMeas(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                         const SDI::PositionC& oPoint)
{
    CtrlMeasAnswerC oResult;
    ComMessageC oAnswer;
    if (!SendShot(&ComMessageC::MakeCtrlMeas, strPointId, oMeas, oPoint, oAnswer))
        return oResult;
    if (oAnswer.GetMsgId() == MID_D_CtrlMeasResults) {
        CtrlMeasResultsC oResults;
        oAnswer.ReadCtrlMeasResults(oResults);
        // Results that cannot be read are no answer: the surveyor hears that none came.
        if (oAnswer.IsReadValid())
            oResult = {.bReceived = true, .unAnswerId = MID_D_CtrlMeasResults, .oResults = oResults};
    } else if (oAnswer.GetMsgId() == MID_D_CtrlMeasOutOfTol) {
        // The value is read first because the validity check reports on that read; an unreadable
        // value is dropped.
        const double dValue = oAnswer.ReadCtrlMeasOutOfTol();
        if (oAnswer.IsReadValid())
            oResult = {.bReceived = true, .unAnswerId = MID_D_CtrlMeasOutOfTol, .dOutOfTolerance = dValue};
    }
    // Any other id ends here with the default result, and the screen then says that no answer
    // came.
    return oResult;
}

SlipfConfigAnswerC MachinePcC::SendSlipfConfig(const StringC& strPointId, const SDI::TPSMeasDataC& oMeas,
                                               const SDI::PositionC& oPoint)
{
    SlipfConfigAnswerC oResult;
    ComMessageC oAnswer;
    if (!SendShot(&ComMessageC::MakeSlipfConfig, strPointId, oMeas, oPoint, oAnswer))
        return oResult;
    // Results, out of tolerance and OK count as received, and the id tells them apart. A value is
    // carried by the results only; the other two set 0.0.
    switch (oAnswer.GetMsgId()) {
    case MID_D_SlipfConfigResults: {
        TraceProtocol("Received response MID_D_SlipfConfigRes\n");
        const double dValue = oAnswer.ReadSlipfConfigResults();
        // Unreadable results leave the default, so the configuration screen keeps its count and
        // the point can be measured again.
        if (oAnswer.IsReadValid())
            oResult = {true, MID_D_SlipfConfigResults, dValue};
        break;
    }
    case MID_D_SlipfOutOfTol:
        TraceProtocol("Received response MID_D_SlipfOutOfTol\n");
        oResult = {true, MID_D_SlipfOutOfTol, 0.0};
        break;
    case MID_A_MPCOk:
        TraceProtocol("Received response MID_A_MPCOk\n");
        oResult = {true, MID_A_MPCOk, 0.0};
        break;
    default: break;
    }
    return oResult;
}

} // namespace PLK
