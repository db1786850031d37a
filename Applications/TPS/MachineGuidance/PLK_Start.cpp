/*
 * Makes the machine guidance command known through a static factory object, and runs the
 * application from the exported entry point.
 */
#include "PLK_Application.hpp"
#include "PLK_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<PLK::PellockApplC> s_oCommand{PLK::APPLICATION, PLK::T_MACHINE_GUIDANCE,
                                                              RSC::PIC_MachineGuidance};

} // namespace

extern "C" int Start10140(int, int)
{
    return QAF::RunApplication<PLK::PellockApplC>(PLK::APPLICATION);
}
