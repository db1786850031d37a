#include "SOA_Util.hpp"

#include "SOA_Model.hpp"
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
    VERIFY(false);
    return 0;
}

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

} // namespace SOA
