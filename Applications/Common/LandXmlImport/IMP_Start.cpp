/*
 * Sets up a command object with title and picture for the import, and an entry point with C
 * linkage that runs it.
 */
#include "IMP_LxmlController.hpp"
#include "IMP_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<IMP::LxmlApplicationC> s_oCommand{IMP::APPLICATION, IMP::T_IMPORT_LANDXML,
                                                                  RSC::PIC_ImportXml};

} // namespace

extern "C" int Start14003(int, int)
{
    return QAF::RunApplication<IMP::LxmlApplicationC>(IMP::APPLICATION);
}
