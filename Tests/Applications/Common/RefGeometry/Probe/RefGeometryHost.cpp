/*
 * Hands the command line to the host with one application entry, RefGeometryProbe, number 1.
 */
#include "HOST_Program.hpp"

int main(int nArguments, char** pszArguments)
{
    using namespace HOST;
    return RunCommandLine(nArguments, pszArguments,
                          {{1, BOTH_SENSORS, "References", MG_Survey, RSC::PIC_Application, {"RefGeometryProbe"}}});
}
