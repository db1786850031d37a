/*
 * Checks the named texts that a job keeps in its table job_properties, through the functions that
 * get, set, remove and restore them and by reading the table from outside. The second test covers
 * undoing: by restoring an earlier value, after a failed write and by a transaction left without a
 * commit.
 */
#include "JobFixture.hpp"
#include "ODM_JobProperty.hpp"
#include "ODM_Transaction.hpp"

namespace ODM {
namespace {

using JobProperty = JobFixtureC;

TEST_F(JobProperty, IsKeptInTheFileByNameAndReadsAsNoneWhenAbsent)
{
    EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), std::nullopt);
    SetJobProperty(m_oJob, "SecurityLevel", "LOW");
    SetJobProperty(m_oJob, "Operator", "Ånne");
    EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), StringC("LOW"));
    // Names of properties are told apart by case, unlike the names of features and jobs.
    EXPECT_EQ(GetJobProperty(m_oJob, "securitylevel"), std::nullopt);
    EXPECT_THAT(ReadFromOutside("SELECT name, value FROM job_properties ORDER BY name"),
                testing::ElementsAre("Operator|Ånne", "SecurityLevel|LOW"));

    // Another handle, after closing, sees what was written.
    m_oJob.Close();
    m_oJob.Open(m_oInfo);
    SetJobProperty(m_oJob, "SecurityLevel", "HIGH");
    // Read through a second handle while the first is still open.
    EXPECT_EQ(GetJobProperty(DbDatabaseC(m_oInfo), "SecurityLevel"), StringC("HIGH"));

    RemoveJobProperty(m_oJob, "SecurityLevel");
    // The second removal finds nothing and must pass without an error.
    RemoveJobProperty(m_oJob, "SecurityLevel");
    EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), std::nullopt);
    EXPECT_EQ(GetJobProperty(m_oJob, "Operator"), StringC("Ånne"));
    EXPECT_EQ(ErrorOf([&] { SetJobProperty(m_oJob, "", "x"); }), DbErrorC::DE_BadName);
    // A handle that was never opened refuses even to read, rather than answering that the property
    // is absent.
    EXPECT_EQ(ErrorOf([&] { GetJobProperty(DbDatabaseC(), "SecurityLevel"); }), DbErrorC::DE_NotOpen);
}

TEST_F(JobProperty, RestoringWhatWasReadLeavesTheJobAsItWasAndAFailedWriteChangesNothing)
{
    const std::optional<StringC> strBefore = GetJobProperty(m_oJob, "SecurityLevel");
    SetJobProperty(m_oJob, "SecurityLevel", "LOW");
    // strBefore is empty here, so restoring it has to remove the row; a row left with an empty
    // text would show in the table.
    RestoreJobProperty(m_oJob, "SecurityLevel", strBefore);
    EXPECT_TRUE(ReadFromOutside("SELECT * FROM job_properties").empty());

    SetJobProperty(m_oJob, "SecurityLevel", "HIGH");
    FailWrites(1);
    EXPECT_NE(ErrorOf([&] { SetJobProperty(m_oJob, "SecurityLevel", "LOW"); }), 0);
    // Switched off before going on, as the guard below needs its writes to work.
    FailWrites(0);
    EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), StringC("HIGH"));

    // Inside a guard that is undone, the property goes back with the rest.
    {
        DbTransactionC oGuard(DbTransactionC::TM_Write);
        SetJobProperty(m_oJob, "SecurityLevel", "LOW");
        // Within the transaction the job reads its own uncommitted write.
        EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), StringC("LOW"));
    }
    EXPECT_EQ(GetJobProperty(m_oJob, "SecurityLevel"), StringC("HIGH"));
}

} // namespace
} // namespace ODM
