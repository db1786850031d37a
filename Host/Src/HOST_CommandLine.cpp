/*
 * Turns the command line into OptionsC and chooses how the program runs: on a script, on console
 * commands or in a window. The checks attached to the options run inside the parse, so a bad value
 * ends the run before any directory or device is touched by ProgramC. Portrait mode and serial
 * bindings are global settings and are made before ProgramC exists. Errors from there on arrive as
 * exceptions and become one line on the error stream and ES_Failure.
 */
#include "CPI_SerialDevice.hpp"
#include "GUI_Screen.hpp"
#include "HOST_DataDirectory.hpp"
#include "HOST_DemoSite.hpp"
#include "HOST_Program.hpp"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

namespace HOST {
namespace {

// Either an X11 or a Wayland session will do. Without one, RunCommandLine reads commands from the
// console even if --console was not given.
bool HasDisplay()
{
    return !StringC(std::getenv("DISPLAY")).IsEmpty() || !StringC(std::getenv("WAYLAND_DISPLAY")).IsEmpty();
}

// An empty result means valid to CLI11; other text becomes the error. The name must have at least
// one character but the value may be empty: "A=" passes, "=5" does not.
std::string CheckAssignment(const std::string& strAssignment)
{
    return StringC(strAssignment).Find("=") > 0 ? "" : strAssignment + " is not NAME=VALUE";
}

// Tests the name before the port, so an unknown device is reported without any attempt to open its
// path.
std::string CheckSerial(const std::string& strBinding)
{
    const int nEquals = StringC(strBinding).Find("=");
    if (nEquals <= 0 || !CPI::SerialDeviceC::IsKnownName(StringC(strBinding.substr(0, nEquals))))
        return strBinding + " is not DEVICE=PATH with a device RS232, \"Varlo S\" or \"Varlo L\"";
    if (!CPI::SerialDeviceC::CanOpen(StringC(strBinding.substr(nEquals + 1))))
        return "the port of " + strBinding + " cannot be opened";
    return "";
}

// Returns the status it is given, so that a caller can report and return in one statement.
ExitStatusT Complain(const char* szReason, ExitStatusT eStatus)
{
    std::cerr << "fieldstake: " << szReason << "\n";
    return eStatus;
}

} // namespace

int RunCommandLine(int nArguments, char** pszArguments, ApplicationTableT aTable)
{
    OptionsC oOptions;
    std::string strSensor;
    std::string strScript;
    bool bConsole = false;

    CLI::App oParser("A surveyor's field controller, with simulated instruments.", "fieldstake");
    oParser.add_option("--data", oOptions.strDataDirectory, "The directory of jobs, files and settings")
        ->type_name("DIR");
    oParser.add_option("--sensor", strSensor, "The sensor to begin with")->check(CLI::IsMember({"tps", "gnss"}));
    oParser.add_option("--start", oOptions.nStartNumber, "Starts this application at once")->type_name("NUMBER");
    oParser.add_flag("--console", bConsole, "Shows the screens as text, and reads commands");
    bool bPortrait = false;
    oParser.add_flag("--portrait", bPortrait, "Stands the display upright, 480 by 800");
    oParser.add_option("--script", strScript, "Runs the commands of a file")->check(CLI::ExistingFile);
    oParser.add_option("--set", oOptions.aAssignments, "Gives ${NAME} a value")
        ->type_name("NAME=VALUE")
        ->check(CheckAssignment);
    oParser
        .add_option("--assertions", oOptions.aAssertionLists,
                    "Fails the script on any assertion that this file does not list")
        ->check(CLI::ExistingFile);
    std::vector<std::string> aSerialBindings;
    oParser.add_option("--serial", aSerialBindings, "Connects a serial device to a port, such as RS232=/dev/ttyUSB0")
        ->type_name("DEVICE=PATH")
        ->check(CheckSerial);
    try {
        oParser.parse(nArguments, pszArguments);
    } catch (const CLI::ParseError& oError) {
        // CLI11 also throws for --help, with exit code 0; its own exit then prints the help. Real
        // mistakes give one line and ES_BadUsage.
        return oError.get_exit_code() == 0 ? oParser.exit(oError) : Complain(oError.what(), ES_BadUsage);
    }
    oOptions.bGnss = strSensor == "gnss";
    GUI::SetPortrait(bPortrait);
    for (const std::string& strBinding : aSerialBindings) {
        // CheckSerial has made sure that there is an equals sign, so find cannot fail.
        // RS232=/dev/ttyUSB0 is split at index 5 into RS232 and /dev/ttyUSB0.
        const std::size_t nEquals = strBinding.find('=');
        CPI::SerialDeviceC::Bind(StringC(strBinding.substr(0, nEquals)), StringC(strBinding.substr(nEquals + 1)));
    }

    try {
        // Only the default directory is filled with the demonstration site. If that fails, the
        // status from Complain is dropped and the program starts all the same.
        if (oOptions.strDataDirectory.empty() && !PrepareDefaultDirectory())
            Complain(("the demonstration site could not be loaded in full: remove " +
                      DataDirectoryC::GetDefaultPath().Utf8() + " to try again")
                         .c_str(),
                     ES_Failure);
        ProgramC oProgram(std::move(oOptions), std::move(aTable));
        // A script wins over --console. The window is the last choice and needs a display.
        if (!strScript.empty())
            return oProgram.RunCommands(OpenScript(strScript));
        if (bConsole || !HasDisplay())
            return oProgram.RunCommands(OpenConsole());
        oProgram.RunWindow();
        return ES_Success;
    } catch (const std::exception& oError) {
        return Complain(oError.what(), ES_Failure);
    }
}

} // namespace HOST
