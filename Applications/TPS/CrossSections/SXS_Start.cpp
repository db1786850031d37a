/*
 * Exports the entry point that runs the cross-section survey application.
 */
#include "SXS_TpsSurvey.hpp"
#include "Start/QAF_Start.hpp"

extern "C" int Start12100(int, int)
{
    return QAF::RunApplication<SXS::TPS::TpsSxsSurveyApplC>(SXS::APPLICATION);
}
