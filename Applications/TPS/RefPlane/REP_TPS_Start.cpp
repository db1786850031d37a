/*
 * Makes the total-station application and the stand-alone surface scan available through two
 * static objects, set up before any code here is called, and runs the application from an entry
 * point with C linkage.
 */
#include "REP_TPS_Application.hpp"
#include "REP_Texts.hpp"
#include "Start/QAF_Commands.hpp"
#include "Start/QAF_ControllerFactory.hpp"

namespace {

QAF::ApplicationCommandFactoryC<REP::TPS::RepTpsRefPlaneApplC> s_oCommand{REP::APPLICATION, REP::T_REFERENCE_PLANE,
                                                                          RSC::PIC_RefPlane};
const QAF::ControllerFactoryC<REP::TPS::SurfaceScanControllerC> s_oSurfaceScan{
    REP::TPS::SurfaceScanControllerC::CONTROLLER_ID};

} // namespace

extern "C" int Start10035(int, int)
{
    return QAF::RunApplication<REP::TPS::RepTpsRefPlaneApplC>(REP::APPLICATION);
}
