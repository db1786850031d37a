/*
 * Ties measuring to the line and staking to it to their numbers, titles and pictures through
 * static factory objects, and gives each a C entry point that runs the same class under the same
 * number.
 */
#include "REF_TPS_Application.hpp"
#include "REF_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<REF::TPS::TpsRefLineSurveyApplC> s_oMeasure{
    REF::MEASURE_APPLICATION, REF::TT_MEASURE_TO_LINE, RSC::PIC_RefLineMeasure};
QAF::ApplicationCommandFactoryC<REF::TPS::TpsRefLineStakeoutApplC> s_oStake{
    REF::STAKE_APPLICATION, REF::TT_STAKE_TO_LINE, RSC::PIC_RefLineStake};

} // namespace

// C linkage keeps the name undecorated, so it can be found by name; both arguments are ignored.
extern "C" int Start10011(int, int)
{
    return QAF::RunApplication<REF::TPS::TpsRefLineSurveyApplC>(REF::MEASURE_APPLICATION);
}

extern "C" int Start10012(int, int)
{
    return QAF::RunApplication<REF::TPS::TpsRefLineStakeoutApplC>(REF::STAKE_APPLICATION);
}
