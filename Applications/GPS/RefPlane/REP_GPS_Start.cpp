/*
 * Registers the plane application as a command while the library loads, and exports the entry
 * point that runs the same application type directly.
 */
#include "REP_GPS_Application.hpp"
#include "REP_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<REP::GPS::RepGpsRefPlaneApplC> s_oCommand{REP::APPLICATION, REP::T_REFERENCE_PLANE,
                                                                          RSC::PIC_RefPlane};

} // namespace

extern "C" int Start10035(int, int)
{
    return QAF::RunApplication<REP::GPS::RepGpsRefPlaneApplC>(REP::APPLICATION);
}
