/*
 * Decides who answers a measurement error. Handlers that are switched on form a list, and the
 * newest one is active; when it is switched off, the one before it takes over again.
 */
#include "Measure/QTF_MeasErrorHandler.hpp"

#include "GUI_Message.hpp"
#include "QAF_SurveyTexts.hpp"
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"

namespace QTF {

using namespace QAF::SurveyTexts;

namespace {

// The codes that concern the distance.
constexpr int FIRST_DISTANCE_CODE = 2;
constexpr int LAST_DISTANCE_CODE = 13;

/// Oldest first.
std::vector<MeasErrorHandlerC*>& GetHandlers()
{
    static std::vector<MeasErrorHandlerC*> apoHandlers;
    return apoHandlers;
}

StringC DescribeError(int nCode)
{
    switch (nCode) {
    case TPI::ERR_NoPrism: return M_NO_PRISM;
    case TPI::ERR_NoSignal: return M_NO_SIGNAL;
    case TPI::ERR_Motor: return M_MOTOR_FAILED;
    default: return UTL::Format(M_INSTRUMENT_ERROR, nCode);
    }
}

} // namespace

MeasErrorHandlerC::~MeasErrorHandlerC()
{
    // The list holds plain pointers, so a handler has to leave it before it dies.
    SwitchOff();
}

void MeasErrorHandlerC::SwitchOn()
{
    // A handler that is already listed moves to the end instead of being listed twice.
    SwitchOff();
    GetHandlers().push_back(this);
}

void MeasErrorHandlerC::SwitchOff()
{
    std::erase(GetHandlers(), this);
}

MeasErrorHandlerC& MeasErrorHandlerC::GetActive()
{
    if (!GetHandlers().empty())
        return *GetHandlers().back();
    static MeasErrorHandlerC oDefault;
    return oDefault;
}

MeasErrorHandlerC::AnswerT MeasErrorHandlerC::HandleError(int nCode, KindT eKind, int /*nValue*/)
{
    // Errors are shown whatever their code. A warning is shown for codes 2 to 13, so a warning
    // with code 14 is left to the caller.
    if (eKind == EK_Information || (eKind == EK_Warning && (nCode < FIRST_DISTANCE_CODE || nCode > LAST_DISTANCE_CODE)))
        return EA_NotHandled;
    GUI::ShowError(DescribeError(nCode));
    return EA_Handled;
}

} // namespace QTF
