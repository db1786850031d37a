/*
 * Turns the stop and time-out settings of the model into the seconds a message waits, and asks the
 * surveyor about targets that are still missing.
 */
#include "SOA_Util.hpp"

#include "SOA_Model.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SOA {

int GetTimeOutSeconds(TimeOutT eTimeOut)
{
    switch (eTimeOut) {
    case TO_NoTimeOut: return -1;
    case TO_1sec: return 1;
    case TO_5sec: return 5;
    case TO_10sec: return 10;
    case TO_60sec: return 60;
    }
    // The switch has no default, so only a value outside the listed enumerators gets here.
    VERIFY(false);
    return 0;
}

// With TO_5sec, a tolerance message gets 5 unless the setting is SF_Never, and a run message gets
// 5 only with SF_AllMessages; otherwise both get 0. TMK_Always ignores the settings and gives -1,
// the value of TO_NoTimeOut.
int GetMessageTimeOut(const SetsModelC& oModel, TimedKindT eKind)
{
    const StopForT eStopFor = oModel.GetStopFor();
    switch (eKind) {
    case TMK_Tolerance: return eStopFor == SF_Never ? 0 : GetTimeOutSeconds(oModel.GetTimeOut());
    case TMK_Run: return eStopFor != SF_AllMessages ? 0 : GetTimeOutSeconds(oModel.GetTimeOut());
    case TMK_Always: break;
    }
    return -1;
}

int ShowTimedMessage(const SetsModelC& oModel, TimedKindT eKind, GUI::MessageKindT eLook, int nNumber,
                     const StringC& strText, int nButtons, int nDefault)
{
    return GUI::MessageDialogC(eLook, nNumber, strText, nButtons)
        .SetDefault(nDefault)
        .SetTimeOut(GetMessageTimeOut(oModel, eKind))
        .Run();
}

bool AskMeasureMissingAgain(const SetsModelC& oModel, std::uint16_t unTarget)
{
    constexpr int MSG_TargetStillMissing = 5902;
    StringC strText = UTL::Format(M_TARGET_STILL_MISSING, oModel.GetTargetId(unTarget));
    // Without the first target the directions are reduced to the next one: the surveyor is told so beforehand.
    if (unTarget == 1 && oModel.GetTargetCount() >= 2)
        strText += StringC("\n") + UTL::Format(M_REFERENCE_REMOVED, oModel.GetTargetId(2));
    GUI::MessageDialogC oQuestion(GUI::MK_Question, MSG_TargetStillMissing, strText);
    oQuestion.SetKey(GUI::FK_F1, K_MEASURE_AGAIN);
    oQuestion.SetKey(GUI::FK_F6, K_REMOVE_TARGET);
    oQuestion.SetDefault(GUI::FK_F1).SetDeclining(GUI::FK_F1);
    // Only F6 removes the target; any other result, declining included, measures again.
    return oQuestion.Run() != GUI::FK_F6;
}

} // namespace SOA
