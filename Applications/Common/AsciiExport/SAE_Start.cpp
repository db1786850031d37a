/*
 * Registers the ASCII export as a command of the platform and runs it from the entry point, both
 * under SAE::APPLICATION.
 */
#include "SAE_Export.hpp"
#include "SAE_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<SAE::NoctarisApplicationC> s_oCommand{SAE::APPLICATION, SAE::T_EXPORT_ASCII,
                                                                      RSC::PIC_ExportAscii};

} // namespace

extern "C" int Start14055(int, int)
{
    return QAF::RunApplication<SAE::NoctarisApplicationC>(SAE::APPLICATION);
}
