/*
 * Defines the command for the hidden-point application and the C entry point that runs it, both
 * under the number APPLICATION.
 */
#include "Start/QAF_Commands.hpp"
#include "THP_Application.hpp"
#include "THP_Texts.hpp"

namespace {

QAF::ApplicationCommandFactoryC<THP::THPApplicationC> s_oCommand{THP::APPLICATION, THP::T_HIDDEN_POINT,
                                                                 RSC::PIC_HiddenPoint};

} // namespace

extern "C" int Start10160(int, int)
{
    return QAF::RunApplication<THP::THPApplicationC>(THP::APPLICATION);
}
