/*
 * Starts the program once for each pair of application and sensor, lets a RandomSurveyorC send it
 * random commands, and passes if the process ends with status 0. Each run takes place in a forked
 * child with a temporary folder, while the parent waits and reads the script that the child has
 * kept. ListCases supplies the pairs, and the environment variables RANDOM_SEED and RANDOM_INPUTS
 * change the course and length of a run.
 */
#include "CPI_File.hpp"
#include "HOST_Program.hpp"
#include "RandomSurveyor.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <sys/wait.h>

namespace {

// An application that is not built stays in the list with bBuilt false, so it shows as a failed
// test and does not drop out unnoticed.
struct CaseC {
    int nApplication;
    const char* szSensor;
    bool bBuilt;
};

// Also supplies the name of each test, in which GoogleTest allows only letters, digits and
// underscores: application 12 with "tps" becomes 12_tps.
std::ostream& operator<<(std::ostream& oStream, const CaseC& oCase)
{
    return oStream << oCase.nApplication << "_" << oCase.szSensor;
}

/// The platform's own screens and every application of the table, with each sensor that they serve.
std::vector<CaseC> ListCases()
{
    HOST::ApplicationTableT aTable = HOST::GetProductTable();
    // Walks the command numbers from the first to the last, both included, so the platform's
    // screens have to keep consecutive numbers.
    for (int nEntry = QAF::CMD_JOBS; nEntry <= QAF::CMD_INSTRUMENT; ++nEntry)
        aTable.push_back({nEntry, nEntry == QAF::CMD_STATION ? HOST::TPS_ONLY : HOST::BOTH_SENSORS});
    std::vector<CaseC> aCases;
    for (const HOST::ApplicationEntryC& oEntry : aTable) {
        // An entry for both sensors passes this test and the next one, and so gives two cases.
        if (oEntry.eSensors != HOST::GNSS_ONLY)
            aCases.push_back({oEntry.nNumber, "tps", HOST::LoaderC::IsBuilt(oEntry)});
        if (oEntry.eSensors != HOST::TPS_ONLY)
            aCases.push_back({oEntry.nNumber, "gnss", HOST::LoaderC::IsBuilt(oEntry)});
    }
    return aCases;
}

// The fallback is used when the text does not parse as an integer.
int GetSetting(const char* szVariable, int nFallback)
{
    return static_cast<int>(UTL::ParseInteger(StringC(std::getenv(szVariable)).Utf8()).value_or(nFallback));
}

/// An assertion fails the run too, unless the scenarios of some application expect it.
std::vector<std::string> ListExpectedAssertions()
{
    std::vector<std::string> aLists;
    for (const auto& oFolder : std::filesystem::directory_iterator(TST::GetProjectPath("Tests/Scenarios").Utf8()))
        if (std::filesystem::exists(oFolder.path() / "expected-assertions.txt"))
            aLists.push_back(oFolder.path() / "expected-assertions.txt");
    return aLists;
}

int Work(const CaseC& oCase, const std::string& strFolder, const StringC& strScript)
{
    // The seed depends only on the setting and the pair, so a run can be repeated. Application 12
    // with "tps" and RANDOM_SEED 1 gets 100000 + 12 + 116 = 100128, where 116 is the code of the
    // letter t.
    const auto nSeed =
        static_cast<unsigned>(GetSetting("RANDOM_SEED", 1) * 100000 + oCase.nApplication + oCase.szSensor[0]);
    HOST::ProgramC oProgram({.strDataDirectory = strFolder + "/data", .aAssertionLists = ListExpectedAssertions()},
                            HOST::GetProductTable());
    // The surveyor keeps a reference to oProgram, which therefore has to outlive it.
    return oProgram.RunCommands(std::make_unique<TST::RandomSurveyorC>(
        oProgram, TST::RandomSurveyorC::PlanC{oCase.nApplication, oCase.szSensor, nSeed,
                                              GetSetting("RANDOM_INPUTS", 1000), strScript}));
}

using RandomInputTest = testing::TestWithParam<CaseC>;

// In a process of its own, so that the script can be printed after a crash, a hang or a sanitizer's report.
TEST_P(RandomInputTest, Survives)
{
    // A pair that tried nothing must not pass as one that survived.
    ASSERT_TRUE(GetParam().bBuilt) << "The application has not been built: build its libraries, or the target "
                                      "product, before its random input.";
    std::string strFolder = std::filesystem::temp_directory_path() / "fieldstake-random-XXXXXX";
    // mkdtemp writes the final name over the six X's, so the paths built from strFolder have to
    // come after it.
    ASSERT_TRUE(mkdtemp(strFolder.data()));
    const StringC strScript = strFolder + "/failure.keys";

    // Output still in the buffers would be copied by the fork and printed by both processes.
    std::fflush(nullptr);
    const pid_t nChild = fork();
    // The child has to end here; if it returned, it would go on with the remaining tests as a
    // second runner.
    if (nChild == 0)
        std::exit(Work(GetParam(), strFolder, strScript));
    int nStatus = 0;
    ASSERT_EQ(waitpid(nChild, &nStatus, 0), nChild);

    // The status is 0 only after a normal exit with code 0. A failed assertion leaves the function
    // at this point, which keeps the folder and its script for a repeat.
    ASSERT_EQ(nStatus, 0) << CPI::ReadFile(strScript).value_or("") << "\n"
                          << (WIFSIGNALED(nStatus) ? strsignal(WTERMSIG(nStatus)) : "Failed")
                          << ". To repeat it, run the script above, which is kept as " << strScript
                          << ", in a new data directory.";
    CPI::RemoveFolder(strFolder);
}

INSTANTIATE_TEST_SUITE_P(Applications, RandomInputTest, testing::ValuesIn(ListCases()),
                         testing::PrintToStringParamName());

} // namespace
