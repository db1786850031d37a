/*
 * Registers the application's command while the program's static objects are constructed, and
 * exports the entry point that runs the same application under the same number.
 */
#include "Start/QAF_Commands.hpp"
#include "ZPH_TPS_Application.hpp"
#include "ZPH_TPS_Texts.hpp"

namespace {

QAF::ApplicationCommandFactoryC<ZPH::TPS::ApplicationC> s_oCommand{ZPH::TPS::APPLICATION, ZPH::TPS::T_COMBINED,
                                                                   RSC::PIC_CombinedOperation};

} // namespace

extern "C" int Start10142(int, int)
{
    return QAF::RunApplication<ZPH::TPS::ApplicationC>(ZPH::TPS::APPLICATION);
}
