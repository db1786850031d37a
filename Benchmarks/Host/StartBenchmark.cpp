#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs the console without input, so that it shows the home menu and ends. Gives its peak memory in megabytes.
double RunConsole(const std::string& strData, benchmark::State& oState)
{
    const pid_t nChild = fork();
    if (nChild == 0) {
        const int nNothing = open("/dev/null", O_RDWR);
        dup2(nNothing, STDIN_FILENO);
        dup2(nNothing, STDOUT_FILENO);
        execl(PROGRAM, PROGRAM, "--console", "--data", strData.c_str(), nullptr);
        _exit(1);
    }
    int nStatus = 0;
    rusage oUsage{};
    if (wait4(nChild, &nStatus, 0, &oUsage) != nChild || nStatus != 0)
        oState.SkipWithError("The program failed.");
    return static_cast<double>(oUsage.ru_maxrss) / 1024;
}

void ConsoleToHomeMenu(benchmark::State& oState, bool bFirstUse)
{
    const std::string strData =
        std::filesystem::temp_directory_path() / ("fieldstake-start-" + std::to_string(getpid()));
    RunConsole(strData, oState);
    for (auto _ : oState) {
        if (bFirstUse)
            std::filesystem::remove_all(strData);
        oState.counters["MB"] = RunConsole(strData, oState);
    }
    std::filesystem::remove_all(strData);
}

BENCHMARK_CAPTURE(ConsoleToHomeMenu, FirstUse, true)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ConsoleToHomeMenu, Again, false)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
