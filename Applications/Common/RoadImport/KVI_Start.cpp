/*
 * Makes the importer startable through a static command object and through a C function, both for
 * the same application class.
 */
#include "KVI_MainController.hpp"
#include "KVI_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<KVI::ImportersApplicationC> s_oCommand{KVI::APPLICATION, KVI::T_IMPORT_ROAD,
                                                                       RSC::PIC_ImportRoad};

} // namespace

// C linkage keeps the name unmangled.
extern "C" int Start14001(int, int)
{
    return QAF::RunApplication<KVI::ImportersApplicationC>(KVI::APPLICATION);
}
