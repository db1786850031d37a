/*
 * Runs the built program through the shell and compares its exit status, output and error text.
 * Each test has its own data folder, and within a test the runs follow one another on the same
 * data, so a later run sees what an earlier one stored. The statuses expected are 0 for success, 1
 * for a failed start or command, 2 for bad usage and 77 when something required is absent.
 */
#include "CPI_File.hpp"
#include "TST_Folders.hpp"
#include "UTL_Format.hpp"

#include <gmock/gmock.h>

#include <sys/stat.h>
#include <sys/wait.h>

namespace {

using testing::HasSubstr;

class ProgramTest : public testing::Test {
protected:
    struct OutcomeC {
        int nStatus;
        std::string strOutput;
        std::string strErrors;
    };

    // The data directory "own" is relative to the test's folder because of the cd. A test that
    // passes --data itself gets no second one.
    StringC MakeCommand(const StringC& strArguments) const
    {
        return UTL::Format("cd '%s' && '%s' %s %s", m_oFolder.GetPath(""), PROGRAM,
                           strArguments.Contains("--data") ? "" : "--data own", strArguments);
    }

    // Writes the script to a.keys, replacing that of the run before, and feeds the same file to
    // standard input. With no script the input ends at once, so a console run does not wait.
    OutcomeC Run(const StringC& strArguments, const char* szScript = "") const
    {
        m_oFolder.Put("a.keys", szScript);
        // The redirections apply after the cd, so the files land in the test's folder. system
        // returns a wait status, from which WEXITSTATUS takes the exit code.
        const int nStatus = std::system(MakeCommand(strArguments + " <a.keys >output 2>errors").c_str());
        return {WEXITSTATUS(nStatus), *CPI::ReadFile(m_oFolder.GetPath("output")),
                *CPI::ReadFile(m_oFolder.GetPath("errors"))};
    }

    TST::DataDirectoryC m_oFolder;
};

TEST_F(ProgramTest, BadUsageAndAFailedStartGiveOneLine)
{
    // Status 2 stands for arguments that cannot be used, 1 for a start that fails. The path
    // a.keys/below cannot be made because a.keys is a file. Application 4 is in the table without
    // its library; 99 is not in the table.
    const std::tuple<const char*, int, const char*> CASES[] = {
        {"--frobnicate", 2, "--frobnicate"},
        {"--sensor sonar", 2, "sonar"},
        {"--script absent.keys", 2, "absent.keys"},
        {"--script a.keys --set NAME", 2, "NAME=VALUE"},
        {"--console --data a.keys/below", 1, "cannot write to the data directory"},
        {"--console --start 4", 1, "libProbeMissing.so is missing"},
        {"--console --start 99", 1, "no application 99"},
    };
    for (const auto& [szArguments, nStatus, szMessage] : CASES) {
        const OutcomeC oOutcome = Run(szArguments);
        EXPECT_EQ(oOutcome.nStatus, nStatus) << szArguments;
        EXPECT_THAT(oOutcome.strErrors, HasSubstr(szMessage));
        EXPECT_EQ(std::ranges::count(oOutcome.strErrors, '\n'), 1) << oOutcome.strErrors;
    }
}

TEST_F(ProgramTest, ACommandThatFailsGivesItsPlaceAndTheScreen)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"jump", "a.keys:1: there is no command \"jump\""},
        {"start 1\n\nset Width 3", "a.keys:3: there is no line \"Width\""},
        {"start 1\nset Starts 3", "a.keys:2: the line \"Starts\" cannot be changed"},
        {"start 1\nexpect Starts 2", "a.keys:2: Starts: expected \"2\", found \"1\""},
        {"start 1\nexpect not Starts 1", "a.keys:2: this should not hold"},
        {"start 1\npress Ask\nexpect not Width", "a.keys:3: a message waits"},
        {"start 4", "libProbeMissing.so is missing"},
        {"press Store", "there is no enabled key \"Store\""},
        {"pole 1 2", "incomplete"},
        {"pole 1 2 3 4", "one word too many"},
        {"pole 1 2 x", "\"x\" is not a number"},
        {"echo \"open", "quotation mark"},
        {"echo ${E}", "--set E="},
        {"include a.keys", "without end"},
        {"include b.keys", "cannot read the script"},
        {"remove Local/../..", "not a path inside the data directory"},
        {"start 1\npress Assert", "Probe.cpp: CountersC::Instance().nStarts < 0"},
    };
    m_oFolder.Put("none.txt", "");
    for (const auto& [szScript, szMessage] : CASES) {
        const OutcomeC oOutcome = Run("--script a.keys --assertions none.txt", szScript);
        EXPECT_EQ(oOutcome.nStatus, 1) << szScript;
        EXPECT_THAT(oOutcome.strErrors, HasSubstr(szMessage));
        EXPECT_THAT(oOutcome.strErrors, HasSubstr("total station, simulated"));
    }
}

TEST_F(ProgramTest, OnlyWhatAScriptPrintsIsOnItsOutput)
{
    m_oFolder.Put("b.inc", "print ${LINE} ${AS:-Other}\n");
    // PAIR expands to two words, a line and its value, while the quoted TEXT stays one, with both
    // its spaces and its #. AS is not given, so "Other" stands in for it. A failing command after
    // try does not end the script, but "require absent" does, before the last echo.
    const OutcomeC oOutcome = Run("--script a.keys --set 'PAIR=Length 7' --set 'TEXT=a  \"b\"'",
                                  "start 1 # the first\nset ${PAIR}\nprint length\ninclude b.inc LINE=Starts\n"
                                  "if message then echo no\nif not message then echo \"${TEXT} #\"\n"
                                  "try press Store\nshot a.png site\nrequire absent\necho no\n");
    EXPECT_EQ(oOutcome.strOutput, "Length: 7.000\nOther: 1\na  \"b\" #\n");
    EXPECT_EQ(oOutcome.nStatus, 77) << oOutcome.strErrors;
    EXPECT_THAT(CPI::ReadFile(m_oFolder.GetPath("a.png")).value_or(""), testing::StartsWith("\x89PNG"));
}

TEST_F(ProgramTest, ARepeatedScriptTakesFileNamesThatNoFileHasAndIsSkippedOnlyForWhatIsAbsent)
{
    // Names compare whatever their case and extension; a folder's name counts too.
    const OutcomeC oOutcome = Run("--script a.keys", "write Local/Data/copy.xml x\nwrite Local/Data/COPY2.txt y\n"
                                                     "folder Local/Data/copy3\nwrite Local/Data/copy4x.xml z\n"
                                                     "filename N Local/Data/copy\nfilename M Local/Data/other\n"
                                                     "echo ${N} ${M}\nrequire a.keys\nrequire absent\necho no\n");
    // The file copy.xml takes "copy", COPY2.txt takes 2 and the folder takes 3. copy4x is a
    // different name, so copy4 is free. "other" is free as it stands and gets no number.
    EXPECT_EQ(oOutcome.strOutput, "copy4 other\n");
    EXPECT_EQ(oOutcome.nStatus, 77);
    EXPECT_EQ(oOutcome.strErrors, "Needs absent (a.keys:9)\n");
}

TEST_F(ProgramTest, ADamagedArchiveGivesDefaults)
{
    ASSERT_EQ(Run("--script a.keys", "choose Units\nset Angle Mil\npress OK").nStatus, 0);
    // Shows that Mil was really stored; otherwise Gon in the last run would prove nothing about
    // the damage.
    ASSERT_EQ(Run("--script a.keys", "choose Units\nexpect Angle Mil").nStatus, 0);
    m_oFolder.Put("own/settings.db", std::string(5000, 'x'));
    const OutcomeC oOutcome = Run("--script a.keys", "choose Units\nexpect Angle Gon");
    EXPECT_EQ(oOutcome.nStatus, 0);
    EXPECT_EQ(oOutcome.strErrors, "fieldstake: The settings were damaged and have been set aside. Defaults apply.\n");
}

TEST_F(ProgramTest, ASecondProgramOnTheSameDirectoryIsRefused)
{
    // The first one shows its home menu, and then waits for a pipe that stays open.
    ASSERT_EQ(mkfifo(m_oFolder.GetPath("pipe").c_str(), 0600), 0);
    // The shell's opening of the pipe for reading and the fopen below wait for each other, so
    // neither must be moved behind something that waits for the first program.
    std::FILE* pFirst = popen(MakeCommand("--console <pipe").c_str(), "r");
    // The "e" closes this end in programs started later. One that inherited it could keep the pipe
    // open after the fclose.
    std::FILE* pPipe = std::fopen(m_oFolder.GetPath("pipe").c_str(), "we");
    // Waits for the first character of the menu. Without it the second program might start before
    // the first has taken the directory.
    EXPECT_EQ(std::fgetc(pFirst), '=');

    const OutcomeC oSecond = Run("--console");
    EXPECT_EQ(oSecond.nStatus, 1);
    EXPECT_THAT(oSecond.strErrors, HasSubstr("another Fieldstake is using"));

    // Closing the only writer ends the first program's input, so it leaves, and pclose waits for
    // that. Only then can the last run find the directory free.
    std::fclose(pPipe);
    EXPECT_EQ(pclose(pFirst), 0);
    EXPECT_EQ(Run("--console").nStatus, 0);
}

} // namespace
