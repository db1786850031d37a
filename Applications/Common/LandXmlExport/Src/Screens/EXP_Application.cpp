/*
 * Starts the same controller in two modes: plain LandXML, and a style sheet mode that also
 * installs a sample style sheet.
 */
#include "Screens/EXP_Application.hpp"

#include "EXP_Texts.hpp"
#include "Screens/EXP_LxmlController.hpp"

namespace EXP {

LxmlApplicationC::LxmlApplicationC() : SingleControllerAppC(std::make_unique<LxmlControllerC>(EM_LandXml), APPLICATION)
{
}

XlsApplicationC::XlsApplicationC() : SingleControllerAppC(std::make_unique<LxmlControllerC>(EM_StyleSheet), APPLICATION)
{
    InstallSampleStyleSheet();
}

} // namespace EXP
