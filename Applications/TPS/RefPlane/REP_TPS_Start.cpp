#include "REP_TPS_Application.hpp"
#include "REP_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<REP::TPS::RepTpsRefPlaneApplC> s_oCommand{REP::APPLICATION, REP::T_REFERENCE_PLANE,
                                                                          RSC::PIC_RefPlane};

} // namespace

extern "C" int Start10035(int, int)
{
    return QAF::RunApplication<REP::TPS::RepTpsRefPlaneApplC>(REP::APPLICATION);
}
