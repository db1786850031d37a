/*
 * Ties one application class to a static command object and to a C entry point that runs it.
 */
#include "SUV_Application.hpp"
#include "SUV_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<SUV::SurVolApplicationC> s_oCommand{SUV::APPLICATION, SUV::TT_WELCOME,
                                                                    RSC::PIC_Volumes};

} // namespace

// C linkage leaves the symbol name unmangled.
extern "C" int Start16002(int, int)
{
    return QAF::RunApplication<SUV::SurVolApplicationC>(SUV::APPLICATION);
}
