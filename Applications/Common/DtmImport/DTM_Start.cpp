#include "DTM_Application.hpp"
#include "DTM_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<DTM::ImportersApplicationC> s_oCommand{DTM::APPLICATION, DTM::T_IMPORT_DTM,
                                                                       RSC::PIC_ImportTerrain};

} // namespace

extern "C" int Start14002(int, int)
{
    return QAF::RunApplication<DTM::ImportersApplicationC>(DTM::APPLICATION);
}
