/*
 * Decides what a sets-of-angles run does when a measurement reports an error: ignore it, ask the
 * surveyor, or leave it to the platform's handler. HandleError filters by kind and code, looks the
 * code up in MESSAGES and turns the answer into a return value and the m_bStop flag. An instrument
 * failure also leaves a request behind, which GetErrorController later redeems once.
 */
#include "SOA_MeasError.hpp"

#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Measure/QTF_MeasErrorController.hpp"
#include "SOA_Texts.hpp"
#include "SOA_Util.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Trace.hpp"

#include <utility>

namespace SOA {
namespace {

// The codes of the distance meter, of which the instrument warns.
constexpr int FIRST_DISTANCE_CODE = 2;
constexpr int LAST_DISTANCE_CODE = 13;

/// The message of each error that the run handles itself.
struct ErrorMessageC {
    int nCode;
    int nNumber;
    UTL::TextC oText;
};

// The number is more than a label: HandleError treats each entry with 352 as a failure of the
// instrument, which stops the run. The search takes the first match, so a code may stand here
// once.
constexpr ErrorMessageC MESSAGES[] = {
    {TPI::ERR_NoSignal, 250, M_RUN_NO_SIGNAL},
    {6, 254, M_RUN_DISTANCE_FAILED},
    {7, 255, M_RUN_DISTANCE_FAILED},
    {8, 256, M_RUN_DISTANCE_FAILED},
    {9, 258, M_RUN_DISTANCE_FAILED},
    {10, 262, M_RUN_DISTANCE_FAILED},
    {TPI::ERR_Motor, 352, M_RUN_INSTRUMENT_FAILED},
    {15, 352, M_RUN_INSTRUMENT_FAILED},
    {16, 352, M_RUN_INSTRUMENT_FAILED},
    {TPI::ERR_NoPrism, 1454, M_RUN_NO_PRISM},
    {20, 1457, M_RUN_DISTANCE_FAILED},
    {24, 753, M_RUN_DISTANCE_FAILED},
};

} // namespace

// The configured time-out counts only while the run stops for all messages; otherwise the result
// is 0.
int SoaMeasErrorHandlerC::GetMessageTimeOut() const
{
    return m_eStopFor == SF_AllMessages ? GetTimeOutSeconds(m_eTimeOut) : 0;
}

QTF::MeasErrorHandlerC::AnswerT SoaMeasErrorHandlerC::HandleError(int nCode, KindT eKind, int nValue)
{
    TRACE_DETAIL("SoaMeasErrorHandlerC::HandleError(%d, %d)", nCode, static_cast<int>(eKind));
    m_bStop = false;
    // A warning with code 20 is ignored here because it lies outside 2 to 13, while an error with
    // code 20 goes on and shows message 1457. Information is dropped whatever its code.
    if (eKind == EK_Information || (eKind == EK_Warning && (nCode < FIRST_DISTANCE_CODE || nCode > LAST_DISTANCE_CODE)))
        return EA_Ignored;
    const auto* poMessage = std::ranges::find(MESSAGES, nCode, &ErrorMessageC::nCode);
    // What the run does not know the platform tells as it always does.
    if (poMessage == std::end(MESSAGES))
        return QTF::MeasErrorHandlerC::HandleError(nCode, eKind, nValue);

    GUI::MessageDialogC oMessage(GUI::MK_Error, poMessage->nNumber, poMessage->oText);
    const bool bInstrument = poMessage->nNumber == 352;
    const bool bNoPrism = nCode == TPI::ERR_NoPrism;
    if (bInstrument) {
        // The instrument's own failure stops the run whatever the surveyor answers, and waits for the answer.
        oMessage.SetKey(GUI::FK_F1, K_RUN_INSTRUMENT);
        oMessage.SetKey(GUI::FK_F4, GUI::K_OK_TOK).SetDefault(GUI::FK_F4).SetDeclining(GUI::FK_F4);
        // The error controller is not opened from within the handler; the wish is only noted. Each
        // instrument failure overwrites it, so F4 also cancels an earlier request that was not yet
        // fetched.
        m_bOpenErrorController = oMessage.SetTimeOut(-1).Run() == GUI::FK_F1;
        m_nInstrumentError = nCode;
        m_bStop = true;
        return EA_Handled;
    }
    if (bNoPrism)
        oMessage.SetKey(GUI::FK_F1, K_RUN_RETRY);
    oMessage.SetKey(bNoPrism ? GUI::FK_F2 : GUI::FK_F1, K_RUN_STOP);
    oMessage.SetKey(GUI::FK_F6, K_RUN_GO_ON).SetDefault(GUI::FK_F6).SetDeclining(GUI::FK_F6);
    const int nAnswer = oMessage.SetTimeOut(GetMessageTimeOut()).Run();
    m_bStop = nAnswer != GUI::FK_F6;
    if (bNoPrism)
        return nAnswer == GUI::FK_F1 ? EA_Retry : EA_Stopped;
    return EA_Handled;
}

// Fetching clears the request, so a second call returns null until F1 is chosen again. The caller
// owns the controller.
std::unique_ptr<GUI::ControllerC> SoaMeasErrorHandlerC::GetErrorController()
{
    if (!std::exchange(m_bOpenErrorController, false))
        return nullptr;
    return std::make_unique<QTF::MeasErrorControllerC>(m_nInstrumentError);
}

} // namespace SOA
