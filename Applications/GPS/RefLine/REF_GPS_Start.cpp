/*
 * Ties both reference line applications to their number, title and picture through static
 * factories, and offers C entry points that run the same classes under the same numbers. The entry
 * points ignore their two arguments.
 */
#include "REF_GPS_Application.hpp"
#include "REF_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<REF::GPS::GpsRefLineSurveyApplC> s_oMeasure{
    REF::MEASURE_APPLICATION, REF::TT_MEASURE_TO_LINE, RSC::PIC_RefLineMeasure};
QAF::ApplicationCommandFactoryC<REF::GPS::GpsRefLineStakeoutApplC> s_oStake{
    REF::STAKE_APPLICATION, REF::TT_STAKE_TO_LINE, RSC::PIC_RefLineStake};

} // namespace

extern "C" int Start10011(int, int)
{
    return QAF::RunApplication<REF::GPS::GpsRefLineSurveyApplC>(REF::MEASURE_APPLICATION);
}

extern "C" int Start10012(int, int)
{
    return QAF::RunApplication<REF::GPS::GpsRefLineStakeoutApplC>(REF::STAKE_APPLICATION);
}
