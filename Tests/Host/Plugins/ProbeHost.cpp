/*
 * Runs the host's command line on a table of four probe applications instead of the product's own.
 * ProgramTest starts number 4 to see how an absent library is reported.
 */
#include "HOST_Program.hpp"
#include "Probe.hpp"

int main(int nArguments, char** pszArguments)
{
    using namespace HOST;
    using namespace PROBE;
    // Extended has two libraries, so its last field names the one to start from, which must be
    // among them.
    return RunCommandLine(nArguments, pszArguments,
                          {{APP_First, BOTH_SENSORS, "First", MG_Survey, RSC::PIC_Application, {"ProbeFirst"}},
                           {APP_Second, TPS_ONLY, "Second", MG_Survey, RSC::PIC_Application, {"ProbeSecond"}},
                           {APP_Extended,
                            BOTH_SENSORS,
                            "Extended",
                            MG_Survey,
                            RSC::PIC_Application,
                            {"ProbeFirst", "ProbeExtension"},
                            "ProbeFirst"},
                           {APP_Missing, BOTH_SENSORS, "Missing", MG_Survey, RSC::PIC_Application, {"ProbeMissing"}}});
}
