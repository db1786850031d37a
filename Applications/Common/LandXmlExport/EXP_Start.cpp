/*
 * Registers the LandXML export as a command during static initialisation, and provides two C entry
 * points that each run one export application and return its result.
 */
#include "EXP_Texts.hpp"
#include "Screens/EXP_Application.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

QAF::ApplicationCommandFactoryC<EXP::LxmlApplicationC> s_oCommand{EXP::APPLICATION, EXP::T_EXPORT_LANDXML,
                                                                  RSC::PIC_ExportXml};

} // namespace

extern "C" int Start14052(int, int)
{
    return QAF::RunApplication<EXP::LxmlApplicationC>(EXP::APPLICATION);
}

extern "C" int Start14056(int, int)
{
    return QAF::RunApplication<EXP::XlsApplicationC>(EXP::STYLE_SHEET_APPLICATION);
}
