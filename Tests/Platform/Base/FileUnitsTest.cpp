/*
 * Pins the length units of files to their LandXML names and their size in metres, where an unset
 * unit counts as one metre.
 */
#include "UTL_FileUnits.hpp"

#include <gtest/gtest.h>

namespace UTL {
namespace {

TEST(FileUnits, ReadAndWriteLandXmlsNamesWithTheSizesThatItMeans)
{
    const std::tuple<FileLengthUnitT, const char*, double> UNITS[] = {
        {FLU_Millimetre, "millimeter", 0.001},
        {FLU_Metre, "meter", 1.0},
        {FLU_Foot, "foot", 0.3048},
        {FLU_UsSurveyFoot, "USSurveyFoot", 1200 / 3937.0},
        {FLU_Mile, "mile", 5280 * 1200 / 3937.0},
    };
    for (const auto& [eUnit, szName, dMetres] : UNITS) {
        EXPECT_STREQ(GetLandXmlUnitName(eUnit), szName);
        EXPECT_DOUBLE_EQ(GetMetresPerUnit(eUnit), dMetres) << szName;
    }
    // The lookup ignores case but is not the full inverse of GetLandXmlUnitName: "meter" is a name
    // given out, yet looking it up finds nothing.
    EXPECT_EQ(FindLandXmlUnit("ussurveyfoot"), FLU_UsSurveyFoot);
    EXPECT_EQ(FindLandXmlUnit("Foot"), FLU_Foot);
    EXPECT_EQ(FindLandXmlUnit("meter"), std::nullopt);
    EXPECT_EQ(FindLandXmlUnit("furlong"), std::nullopt);
    EXPECT_EQ(GetMetresPerUnit(FLU_NotSet), 1.0);
    EXPECT_TRUE(IsMetric(FLU_Kilometre));
    EXPECT_FALSE(IsMetric(FLU_Inch));
}

} // namespace
} // namespace UTL
