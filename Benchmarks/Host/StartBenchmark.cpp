#include "BEN_SiteJobs.hpp"
#include "Start/QAF_Platform.hpp"
#include "TST_Folders.hpp"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Runs the console without input, so that it shows the home menu and ends, or with a script. Gives its peak memory in
/// megabytes.
double RunConsole(const std::string& strData, benchmark::State& oState, const std::string& strScript = {})
{
    const pid_t nChild = fork();
    if (nChild == 0) {
        const int nNothing = open("/dev/null", O_RDWR);
        dup2(nNothing, STDIN_FILENO);
        dup2(nNothing, STDOUT_FILENO);
        if (strScript.empty())
            execl(PROGRAM, PROGRAM, "--console", "--data", strData.c_str(), nullptr);
        else
            execl(PROGRAM, PROGRAM, "--console", "--data", strData.c_str(), "--script", strScript.c_str(), nullptr);
        _exit(1);
    }
    int nStatus = 0;
    rusage oUsage{};
    if (wait4(nChild, &nStatus, 0, &oUsage) != nChild || nStatus != 0)
        oState.SkipWithError("The program failed.");
    return static_cast<double>(oUsage.ru_maxrss) / 1024;
}

std::string MakeDataPath(const char* szUse)
{
    return std::filesystem::temp_directory_path() /
           (std::string("fieldstake-") + szUse + "-" + std::to_string(getpid()));
}

void ConsoleToHomeMenu(benchmark::State& oState, bool bFirstUse)
{
    const std::string strData = MakeDataPath("start");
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

/// A data directory whose devices Local and Card each hold a job of 1,000,000 points and one of 3,000,000, the larger
/// one on Local being the measurement job. The jobs on Card are the kept ones, linked: nothing writes to them.
class SiteDataC {
public:
    SiteDataC() : m_strData(MakeDataPath("site"))
    {
        for (const char* szDevice : {"Local", "Card"})
            std::filesystem::create_directories(m_strData + "/" + szDevice + "/Job");
        {
            const TST::DataDirectoryC oMaking;
            const QAF::PlatformC oPlatform;
            for (const std::int64_t lPoints : {1'000'000, 3'000'000})
                BEN::GetKeptJob(BEN::GetSiteJobName(lPoints), ODM::DbJobC::JSK_Survey, &BEN::WritePoints, lPoints);
        }
        for (const std::int64_t lPoints : {1'000'000, 3'000'000}) {
            const std::string strName = BEN::GetSiteJobName(lPoints) + ".job";
            std::filesystem::copy_file(BEN::GetKeptFolder() / strName, m_strData + "/Local/Job/" + strName);
            std::filesystem::create_hard_link(BEN::GetKeptFolder() / strName, m_strData + "/Card/Job/" + strName);
        }
        WriteScript("take.keys", "choose \"Jobs\"\nchoose \"points-3000000\"\npress \"OK\"\nexpect home\n");
        WriteScript("card.keys", "choose \"Jobs\"\nkey F6\nexpect title \"Jobs (Card)\"\nexpect rows "
                                 "\"points-1000000\" \"points-3000000\"\n");
    }
    ~SiteDataC() { std::filesystem::remove_all(m_strData); }
    SiteDataC(const SiteDataC&) = delete;
    SiteDataC& operator=(const SiteDataC&) = delete;

    const std::string& GetPath() const { return m_strData; }
    std::string GetScript(const char* szName) const { return m_strData + "/" + szName; }

private:
    void WriteScript(const char* szName, const char* szText) const { std::ofstream(GetScript(szName)) << szText; }

    std::string m_strData;
};

/// From start to the home menu with those jobs on the device, the measurement job of 3,000,000 points among them;
/// with a script, to the list of the jobs on Card, through the home menu's Jobs and F6.
void StartWithSiteJobs(benchmark::State& oState, bool bToCard)
{
    const SiteDataC oData;
    RunConsole(oData.GetPath(), oState, oData.GetScript("take.keys"));
    RunConsole(oData.GetPath(), oState);
    for (auto _ : oState)
        oState.counters["MB"] = RunConsole(oData.GetPath(), oState, bToCard ? oData.GetScript("card.keys") : "");
}

BENCHMARK_CAPTURE(StartWithSiteJobs, HomeMenu, false)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartWithSiteJobs, JobsOnCard, true)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace
