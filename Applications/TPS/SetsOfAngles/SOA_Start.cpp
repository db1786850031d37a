/*
 * Registers the application with a command factory under its title and picture, and runs it
 * through an entry point with C linkage.
 */
#include "SOA_Application.hpp"
#include "SOA_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<SOA::SetsApplicationC> s_oCommand{SOA::APPLICATION, SOA::T_SETS_OF_ANGLES,
                                                                  RSC::PIC_SetsOfAngles};

} // namespace

extern "C" int Start10090(int, int)
{
    return QAF::RunApplication<SOA::SetsApplicationC>(SOA::APPLICATION);
}
