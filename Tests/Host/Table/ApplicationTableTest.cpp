#include "CPI_File.hpp"
#include "HOST_ApplicationTable.hpp"
#include "TST_Folders.hpp"

#include <gtest/gtest.h>

#include <set>

namespace HOST {
namespace {

// A row whose library is misspelt would hide its application for ever, as if it had not been built.
TEST(ApplicationTable, EveryRowNamesDeliverablesAndServesEachSensorOnce)
{
    std::set<std::pair<int, bool>> aServed;
    for (const ApplicationEntryC& oEntry : GetProductTable()) {
        SCOPED_TRACE(oEntry.nNumber);
        ASSERT_FALSE(oEntry.aLibraries.empty());
        for (const StringC& strLibrary : oEntry.aLibraries)
            EXPECT_TRUE(CPI::FileExists(TST::GetProjectPath("Deliverables/" + strLibrary + ".cmake"))) << strLibrary;
        if (!oEntry.strStartLibrary.IsEmpty()) {
            EXPECT_EQ(std::ranges::count(oEntry.aLibraries, oEntry.strStartLibrary), 1);
        }
        EXPECT_FALSE(RSC::GetPictureSvg(oEntry.ePicture).empty());
        EXPECT_FALSE(oEntry.strTitle.IsEmpty());
        for (const bool bGnss : {false, true})
            if (oEntry.eSensors != (bGnss ? TPS_ONLY : GNSS_ONLY)) {
                EXPECT_TRUE(aServed.insert({oEntry.nNumber, bGnss}).second) << "twice for one sensor";
            }
    }
}

} // namespace
} // namespace HOST
