/*
 * Fills a missing or empty default data directory by running this same program on the sample
 * script and waiting for its end. The child is given --data, so it does not come back here.
 */
#include "HOST_DemoSite.hpp"

#include "HOST_DataDirectory.hpp"

#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace HOST {

bool PrepareDefaultDirectory()
{
    namespace fs = std::filesystem;
    const std::string strData = DataDirectoryC::GetDefaultPath().Utf8();
    if (fs::exists(strData) && !fs::is_empty(strData))
        return true;

    // A script runs on a virtual clock, so it gets a process of its own.
    const fs::path oProgram = fs::read_symlink("/proc/self/exe");
    // Two levels up from the program: /opt/demo/bin/fieldstake leads to
    // /opt/demo/Samples/Site/site.keys.
    const fs::path oScript = oProgram.parent_path().parent_path() / "Samples/Site/site.keys";
    const char* aszArguments[] = {oProgram.c_str(), "--data", strData.c_str(), "--script", oScript.c_str(), nullptr};
    pid_t nChild = 0;
    int nStatus = 0;
    // The raw wait status is 0 only after a normal exit with code 0; a child ended by a signal
    // counts as failed too.
    return posix_spawn(&nChild, oProgram.c_str(), nullptr, nullptr, const_cast<char**>(aszArguments), environ) == 0 &&
           waitpid(nChild, &nStatus, 0) == nChild && nStatus == 0;
}

} // namespace HOST
